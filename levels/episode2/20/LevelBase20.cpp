/*
 * Ties scene names, with a dot between parent and child, to this level's static element pointers;
 * initLevel registers the table, and the scene builder takes the same one.
 */
#include "levels/episode2/20/LevelBase20.h"

namespace tolvane {

const Bindings LevelBase20::bindings = [] {
    // Static storage keeps the entries alive after the lambda returns.
    static constexpr Binding table[] = {
        {"Cube", &Cube},
        {"camGrave", &camGrave},
        {"graveZoom", &graveZoom},
        {"empKeyConnectorRight.001.keyConnectorRight", &keyConnectorRight},
        {"empKeyConnectorLeft.001.keyConnectorLeft", &keyConnectorLeft},
        {"empKeyConnectorBottom.001.keyConnectorBottom", &keyConnectorBottom},
        {"Empty", &Empty},
        {"Empty.Camera", &Camera},
        {"Cylinder", &Cylinder},
        {"camLanterns", &camLanterns},
        {"camMain", &camMain},
        {"lanternZoom", &lanternZoom},
    };
    return Bindings(table);
}();

void LevelBase20::initLevel() {
    registerElements(bindings);
}

} // namespace tolvane
