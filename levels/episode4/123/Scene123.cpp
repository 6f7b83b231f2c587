#include "levels/episode4/123/Scene123.h"
#include "levels/episode4/123/Level123.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Fixtures.h"

#include <string>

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
    // A solved board's plates, an opened door's switches and a solved panel's buttons answer, but change nothing.
    using L = Level123;
    accentSpentOnceOpened(scene, {namesNumbered("SuPlate1_", 0, 4)}, L::Sudoku2_Base);
    accentSpentOnceOpened(scene, {namesNumbered("SuPlate2_", 0, 9)}, L::Sudoku3_Base);
    accentSpentOnceOpened(scene, {namesNumbered("SuPlate3_", 0, 12, 2)}, L::Sudoku2Panel);
    accentSpentOnceOpened(scene, {namesNumbered("DoorLSwitch", 1, 8)}, L::AcroDoorL);
    accentSpentOnceOpened(scene, {namesNumbered("DoorRSwitch", 1, 8)}, L::AcroDoorR);
    accentSpentOnceOpened(scene, {namesNumbered("MButton2_", 0, 4), {"MButton2Reset"}}, L::Mirror3_Base);
    accentSpentOnceOpened(scene, {namesNumbered("MButton3_", 0, 6), {"MButton3Reset"}}, L::Mirror3_Panel);
    // A pedestal that holds a key takes no other.
    for (const char* stem : {"ElevatorKey", "WaterKey"})
        accentSpentOnceShown(scene[std::string(stem) + "Base"], scene[std::string(stem) + "Placed"]);
    scene.finish();
}

} // namespace tolvane
