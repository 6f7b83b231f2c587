/*
 * Ties the names of the scene's objects to the static pointers of level 192.
 */
#include "levels/episode6/192/LevelBase192.h"

namespace tolvane {

const Bindings LevelBase192::bindings = [] {
    static constexpr Binding table[] = {
        {"Portal", &Portal},
        {"Portal.camThroughPortal", &camThroughPortal},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"camMain", &camMain},
        {"Tree3", &Tree3},
    };
    return Bindings(table);
}();

void LevelBase192::initLevel() {
    registerElements(bindings);
    // The list copies the pointer as it stands, so registration has to come first.
    TreeList = {Tree3};
}

} // namespace tolvane
