#include "levels/episode4/114/Scene114.h"

// The magnet grove, laid out place by place along its way: the shore and the stairs, the arrow grids on the left and
// the magnet grids on the right, the crossroad with the pool, the grove, the big magnet, the hall under the terrace,
// and the channel to the portal and the garden.
namespace tolvane::grove114 {

void buildPlace(Scene& scene) {
    buildLand(scene);
    View& landing = buildEntrance(scene);
    buildLeftFlights(scene, landing);
    buildRightFlights(scene, landing);
    View& cross = buildCrossroad(scene, landing);
    buildGroveGate(scene, cross);
    buildGrove(scene);
    buildMachine(scene, cross);
    buildUnderground(scene, cross);
    buildPortal(scene, cross);
}

} // namespace tolvane::grove114
