/*
 * Ties the path of each scene object to the static pointer that level code uses, then groups the
 * numbered pointers into lists.
 */
#include "levels/episode4/130/LevelBase130.h"

namespace tolvane {

// A dotted path puts an object under its parent, as the scene places SSSlot_1 on portalStepMover.
const Bindings LevelBase130::bindings = [] {
    static constexpr Binding table[] = {
        {"portalStepMover", &portalStepMover},
        {"portalStepMover.SupaSecretButton", &SupaSecretButton},
        {"portalStepMover.SSSlot_1", &SSSlot_1},
        {"portalStepMover.SSSlot_2", &SSSlot_2},
        {"portalStepMover.SSSlot_3", &SSSlot_3},
        {"portalStepMover.SSSymbol_3", &SSSymbol_3},
        {"portalStepMover.SSSymbol_2", &SSSymbol_2},
        {"portalStepMover.SSSymbol_1", &SSSymbol_1},
        {"portalStep", &portalStep},
        {"Plane", &Plane},
        {"FirstTeleportZoom", &FirstTeleportZoom},
        {"camMain", &camMain},
        {"camThroughPortal", &camThroughPortal},
        {"portal", &portal},
        {"portal.portalKeyTarget", &portalKeyTarget},
        {"portal.portalEnergy", &portalEnergy},
        {"portal.portalKeyPlaced", &portalKeyPlaced},
    };
    return Bindings(table);
}();

void LevelBase130::initLevel() {
    // Must run before the lists are filled: they copy the pointers, which start out null.
    registerElements(bindings);
    // The leaves are bound from the last to the first, and listed from the first.
    SSSlot_List = {SSSlot_1, SSSlot_2, SSSlot_3};
    SSSymbol_List = {SSSymbol_1, SSSymbol_2, SSSymbol_3};
}

} // namespace tolvane
