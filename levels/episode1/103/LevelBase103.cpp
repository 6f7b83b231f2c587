/*
 * Binds scene paths to static pointers and registers them; here the ring's parts have top-level
 * paths, without a `portalGate.` prefix.
 */
#include "levels/episode1/103/LevelBase103.h"

namespace tolvane {

const Bindings LevelBase103::bindings = [] {
    // Paths are case-sensitive: `portal` and `Portal` are two objects.
    static constexpr Binding table[] = {
        {"Plane", &Plane},       {"Lamp", &Lamp},
        {"Camera", &Camera},     {"camThroughPortal", &camThroughPortal},
        {"chestKey", &chestKey}, {"placeKey", &placeKey},
        {"portal", &portal},     {"portalEnergy", &portalEnergy},
        {"camChest", &camChest}, {"Portal", &portalArch},
        {"prednji", &prednji},
    };
    return Bindings(table);
}();

void LevelBase103::initLevel() {
    registerElements(bindings);
}

} // namespace tolvane
