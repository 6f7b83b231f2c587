/*
 * Ties the level's static Element pointers to their paths in the scene through one constant table.
 * The scene builder and initLevel both read that table, so renaming an object in the scene means
 * changing its path here too.
 */
#include "levels/episode2/40/LevelBase40.h"

namespace tolvane {

const Bindings LevelBase40::bindings = [] {
    static constexpr Binding table[] = {
        {"Text", &Text},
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

void LevelBase40::initLevel() {
    registerElements(bindings);
}

} // namespace tolvane
