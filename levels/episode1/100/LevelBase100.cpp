/*
 * Ties scene paths to the level's static pointers; `initLevel` registers the same table that the
 * scene is built with. A dotted path such as `portalGate.portal` must match its string here,
 * whatever the pointer is called.
 */
#include "levels/episode1/100/LevelBase100.h"

namespace tolvane {

const Bindings LevelBase100::bindings = [] {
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
    };
    return Bindings(table);
}();

void LevelBase100::initLevel() {
    registerElements(bindings);
}

} // namespace tolvane
