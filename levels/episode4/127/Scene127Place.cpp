#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

// The island of the four houses, laid out along its way south from the landing: the first track's stone and the main
// switch's pedestal, then the two crossings between the houses, which stand on their two great bases.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;

Theme mistyMorning() {
    return islesUnder({.zenith = Color::hex(0x71839a),
                       .horizon = Color::hex(0xdcd8cf),
                       .sun = {0.92f, 0.86f, 0.74f},
                       .skyLight = {0.6f, 0.63f, 0.7f},
                       .groundLight = {0.44f, 0.42f, 0.38f},
                       .sunDirection = {-0.55f, 0.38f, 0.74f},
                       .fogDensity = 0.0065f,
                       .clouds = 0.55f});
}

void buildPlace(Scene& scene) {
    buildLand(scene);
    View& landing = buildLanding(scene);
    buildTrackX1(scene, landing, onWay(-8, 0, TrackX1Z).yawed(35));
    buildPanel(scene, landing);
    View& cross00 = buildCrossing(scene, "camCross00", Cross00Z, Cross01Z);
    View& cross01 = buildCrossing(scene, "camCross01", Cross01Z, Cross01Z - 40);
    // The way on to the houses is taken from the landing, past the switch's pedestal, which hides it from the
    // pedestal's own view.
    landing.zoom("zoomCross00", ahead(0, 0, Cross00Z + 10));
    cross00.zoom("zoomCross01", ahead(0, 0, Cross01Z + 10));
    buildHouses(scene, cross00, cross01);
    buildPortal(scene, cross01);
    buildDressing(scene, landing, cross00, cross01);
}

void buildLand(Scene& scene) {
    Terrain land = ground({0, 0}, 200, 127);
    land.pad(ahead(0, 0, StartZ - 6), 44, 34)
        .pad(ahead(0, 0, PanelZ), 50, 30)
        // The houses' bases sink into pits of their own; no tree grows over them.
        .pad(ahead(0, 0, 0), 2 * HouseX + 40, Cross00Z - Cross01Z + 44)
        .pad(ahead(HouseX - 10, 0, PortalZ + 14), 60, 50);
    // The pits in which the two bases rise and sink, on either side of the way between the houses.
    for (const float side : {-1.0f, 1.0f})
        // Wide enough that the close views of the rooms inside, which stand back from their balances, keep out of
        // the rock while the houses are down.
        land.pit(ahead(side * HouseX, -2 * HouseRise, (Cross00Z + Cross01Z) / 2), 32, Cross00Z - Cross01Z + 26, 2);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, PanelZ), ahead(0, 0, Cross00Z), ahead(0, 0, Cross01Z - 10)});
    scene.decorate(dress(land, 28));
    scene.place("waterLevel", landforms::water(1400, 300), onWay(0, Water, StartZ + 170)).untouchable();
    for (const Vec3 patch :
         {ahead(0, 0, StartZ - 8), ahead(6, 0, PanelZ - 4), ahead(-4, 0, Cross00Z), ahead(3, 0, Cross01Z)})
        scene.decorate(leafLitter(14, 50, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    for (const Vec3 tree : {ahead(-30, 0, StartZ - 4), ahead(18, 0, StartZ - 18), ahead(-36, 0, PanelZ + 10),
                            ahead(34, 0, PanelZ + 6), ahead(-30, 0, Cross01Z - 36), ahead(-22, 0, PortalZ - 20)})
        scene.decorate(maple(int(tree.x * 5 + tree.z) & 7, 0.9f), Spot(tree).yawed(tree.z * 13));
    sky(scene, south, Water - 1, 27);
    scene.emit(fallingLeaves(55), onWay(0, 30, PanelZ));
    scene.emit(fallingLeaves(60, Gold), onWay(0, 36, 0));
    ambience::birds(scene, onWay(0, 70, Cross01Z - 60), 20, theme().ink);
}

View& buildLanding(Scene& scene) {
    View& start = scene.view("camMain", ahead(2, 0, StartZ), ahead(-2, 8, PanelZ));
    scene.decorate(pontoon(10, 26, 6), onWay(-2, 0.2f, StartZ + 30).yawed(180));
    scene.decorate(boat(13).yawed(75), onWay(-15, Water + 0.8f, StartZ + 22));
    // Two lanterns stand where the way leaves the landing, still lit in the mist.
    for (const float side : {-1.0f, 1.0f}) scene.decorate(lantern(6), onWay(side * 6, 0, StartZ - 8));
    return start;
}

} // namespace tolvane::houses127
