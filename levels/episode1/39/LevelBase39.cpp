/*
 * Pairs scene object names with the static element pointers of LevelBase39, a table that initLevel
 * hands to registerElements.
 */
#include "levels/episode1/39/LevelBase39.h"

namespace tolvane {

const Bindings LevelBase39::bindings = [] {
    // Entries hold the addresses of the pointers, not their values, so the table can exist before
    // the elements do.
    static constexpr Binding table[] = {
        {"key", &key},
        {"Plane", &Plane},
        {"Lamp", &Lamp},
        {"Camera", &Camera},
        {"camThroughPortal", &camThroughPortal},
        {"chestKey", &chestKey},
        {"placeKey", &placeKey},
        {"portal", &portal},
        {"portalEnergy", &portalEnergy},
        {"SceneCamera", &SceneCamera},
        {"Portal", &portalArch},
        {"prednji", &prednji},
        {"zadnji", &zadnji},
    };
    return Bindings(table);
}();

void LevelBase39::initLevel() {
    registerElements(bindings);
}

} // namespace tolvane
