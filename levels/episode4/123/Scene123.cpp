#include "levels/episode4/123/Scene123.h"
#include "levels/episode4/123/Level123.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Fixtures.h"

// The acropolis of the sum plates under a blue evening after rain, laid out place by place by the files beside this
// one.
namespace tolvane {

using namespace acropolis123;

template <>
void buildLevelScene<123>() {
    Scene scene(123, Level123::bindings, Level123::zooms, eveningAfterRain());
    buildLand(scene);
    View& crossroad = buildCrossroad(scene);
    buildRiver(scene, crossroad);
    buildTeleport(scene, crossroad);
    View& court = buildAcropolis(scene);
    buildLift(scene, court);
    buildSumRoom(scene);
    buildPrismRoom(scene);
    buildBasement(scene);
    scene.finish();
}

} // namespace tolvane
