#include "levels/episode4/129/Scene129.h"
#include "levels/episode4/129/Level129.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"

// The ridge temple under a frosty morning, laid out place by place by the files beside this one.
namespace tolvane {

using namespace ridge129;

template <>
void buildLevelScene<129>() {
    Scene scene(129, Level129::bindings, Level129::zooms, frostyMorning());
    buildLand(scene);
    View& shore = buildShore(scene);
    buildRidge(scene);
    const std::vector<View*> floors = buildTemple(scene);
    buildBoards(scene, floors);
    buildMiniTower(scene, shore);
    buildWall(scene, *floors[0]);
    buildPortal(scene, *floors[5]);
    scene.finish();
}

} // namespace tolvane
