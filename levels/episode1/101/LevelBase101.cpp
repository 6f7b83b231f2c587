/*
 * Ties scene paths to static pointers and registers them when the level starts.
 */
#include "levels/episode1/101/LevelBase101.h"

namespace tolvane {

const Bindings LevelBase101::bindings = [] {
    static constexpr Binding table[] = {
        {"Plane", &Plane},
        {"Lamp", &Lamp},
        {"Camera", &Camera},
        {"portalGate", &portalGate},
        {"portalGate.camThroughPortal", &camThroughPortal},
        {"portalGate.chestKey", &chestKey},
        {"portalGate.placeKey", &placeKey},
        {"portalGate.portal", &portal},
        {"portalGate.portalEnergy", &portalEnergy},
        {"camChest", &camChest},
        {"note1", &note1},
    };
    return Bindings(table);
}();

void LevelBase101::initLevel() {
    registerElements(bindings);
    // Must follow the registration: the list takes whatever `note1` holds at this moment, which
    // before the first registration is still null.
    noteList = {note1};
}

} // namespace tolvane
