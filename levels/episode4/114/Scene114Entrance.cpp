#include "levels/episode4/114/Level114.h"
#include "levels/episode4/114/Scene114.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

// The shore of the grove's island, its gateway of timber, and the broad stairs of granite up to the landing from which
// the side flights climb left and right and the way runs on to the crossroad.
namespace tolvane::grove114 {

using namespace solids;
using namespace episode4;
using namespace at;

namespace {

constexpr float Water = -3;
constexpr float GateWidth = 12, GateHeight = 15;
/// The main stairs' width, and the landing's size at their head.
constexpr float StairsWidth = 16;

} // namespace

Theme thunderyAfternoon() {
    return islesUnder({.zenith = Color::hex(0x3c4256),
                       .horizon = Color::hex(0xe0a868),
                       .sun = {1.0f, 0.74f, 0.46f},
                       .skyLight = {0.44f, 0.46f, 0.56f},
                       .groundLight = {0.5f, 0.38f, 0.3f},
                       .sunDirection = {0.62f, 0.3f, 0.72f},
                       .fogDensity = 0.005f,
                       .clouds = 0.7f});
}

void buildLand(Scene& scene) {
    Terrain land = ground({0, 0}, 190, 114);
    land.pad(ahead(0, 0, StartZ), 44, 30)
        .pad(ahead(0, 0, EntranceZ - 8), 50, 30)
        .pad(ahead(0, 0, LandingZ - 20), 120, 80);
    // The side flights run out over level ground, so that no hillside rises before their walls.
    land.pad(ahead(0, 0, LandingZ + 6), 190, 30);
    // No tree grows under the terrace, where the underground hall lies.
    land.pad(ahead(0, 0, -86), 70, 80);
    land.path({ahead(0, 0, StartZ + 12), ahead(0, 0, EntranceZ), ahead(0, 0, StairsFootZ + 2)});
    scene.decorate(dress(land, 30));
    scene.place("Plane", landforms::water(1400, 300), onWay(0, Water, StartZ + 170)).untouchable();
    for (const Vec3 patch : {ahead(0, 0, StartZ - 4), ahead(-6, 0, EntranceZ - 10), ahead(4, Landing, LandingZ - 6)})
        scene.decorate(leafLitter(14, 50, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    for (const Vec3 tree : {ahead(-18, 0, StartZ - 10), ahead(16, 0, StartZ - 16), ahead(-20, 0, EntranceZ - 12),
                            ahead(22, 0, EntranceZ - 6), ahead(-26, 0, StairsFootZ + 4), ahead(27, 0, StairsFootZ)})
        scene.decorate(maple(int(tree.x * 3 + tree.z) & 7, 0.95f), Spot(tree).yawed(tree.z * 11));
    sky(scene, south, Water - 1, 14);
    scene.emit(fallingLeaves(50), onWay(0, 30, EntranceZ));
    scene.emit(fallingLeaves(50, Gold), onWay(0, 36, LandingZ));
    ambience::birds(scene, onWay(0, 70, LandingZ - 60), 24, theme().ink);
}

View& buildEntrance(Scene& scene) {
    View& start = scene.view("camMain", ahead(2, 0, StartZ), ahead(0, 9, EntranceZ));
    scene.decorate(pontoon(10, 26, 6), onWay(-3, 0.2f, StartZ + 30).yawed(180));
    scene.decorate(boat(13).yawed(70), onWay(-15, Water + 0.8f, StartZ + 22));

    // The gateway of the grove: a lacquered frame between low walls of granite, open, with a bronze magnet of the
    // grove's kind, a horseshoe, hung under its lintel.
    const Spot gate = onWay(0, 0, EntranceZ);
    scene.decorate(gateway(GateWidth, GateHeight) + (wall(18, 7, 3).at(GateWidth / 2 + 10, 0)).withMirror(), gate);
    const Shape horseshoe = ring(0.75f, 1.3f, 0.5f, Crimson, 20, -90, 90) +
                            box({0.55f, 1.2f, 0.5f}, Granite, 0.05f).at(1.02f, -0.6f).withMirror();
    scene.decorate(horseshoe, gate.moved(0, GateHeight - 3.5f, -0.4f));
    scene.decorate(lantern(6), onWay(GateWidth / 2 + 3, 0, EntranceZ + 4));
    scene.decorate(lantern(6), onWay(-GateWidth / 2 - 3, 0, EntranceZ + 4));
    start.zoomArea("Entrance", onWay(0, GateHeight / 2 - 1, EntranceZ), {GateWidth - 1, GateHeight - 2, 2});
    scene.via("Entrance", 0, ahead(0, View::EyeHeight, EntranceZ + 2), ahead(0, Landing + 6, StairsFootZ - 10));
    View& entrance = scene.view("camEntrance", ahead(0, 0, EntranceZ - 6), ahead(0, Landing + 5, LandingZ));

    // The main stairs, broad and mossy, up to the landing; their stones are bound as one.
    const float run = StairsFootZ - (LandingZ + LandingDepth / 2);
    // They rise ahead, away from the shore.
    scene.place("StairsMain", steps(StairsWidth, Landing, run).yawed(180), onWay(0, 0, StairsFootZ)).untouchable();
    scene
        .place("Stairs", capped(block({LandingWidth, Landing, LandingDepth}, theme().stone), Moss, -Infinity, 0.9f),
               onWay(0, 0, LandingZ))
        .untouchable();
    for (float side : {-1.0f, 1.0f})
        scene.decorate(lantern(4), onWay(side * (StairsWidth / 2 + 1.5f), 0, StairsFootZ + 1));
    entrance.zoom("StairsZoom", ahead(0, Landing, LandingZ + LandingDepth / 2 - 3));
    View& landing =
        scene.view("camStairs", ahead(2, Landing, LandingZ + LandingDepth / 2 - 4), ahead(-3, Landing + 7, LandingZ));
    props::pot(scene, "Pot11", onWay(-9, 0, EntranceZ - 6)).from(entrance);
    // By the pontoon a pot holds the first page.
    props::potWithFind(scene, "Pot41", onWay(5, 0, StartZ - 16)).from(start);
    Prop& note1 = scene["note1"];
    // Folded small enough to lie inside the pot's foot, clear of the wall as it flies off.
    note1.decorate(props::note().shape.scaled(0.55f));
    note1.from(start).touchShape();
    scene.unseen({"SpadeInventory"});
    props::pot(scene, "Pot12", onWay(StairsWidth / 2 + 4, 0, StairsFootZ + 4)).from(entrance);
    return landing;
}

} // namespace tolvane::grove114
