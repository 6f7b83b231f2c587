#include "levels/episode1/104/LevelBase104.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

// Where the valley's road ends: a stair from the last terrace down into a court cut in the cliff, a great door in the
// rock with a niche over it, a stand of twenty-five carved stones, and the ring waiting on its dais. Nothing here
// answers a touch; it is seen from the top of the stair.
namespace tolvane {
namespace {

using namespace solids;

constexpr float CliffZ = 70, TerraceY = 6, TerraceZ = -34;
constexpr Vec3 Eye{4, View::EyeHeight, -18}, LookAt{2, 9, 44};

Theme lastLight() {
    Theme colors = episode1::valley;
    colors.horizon = Color::hex(0xf7c890);
    colors.sunDirection = {0.62f, 0.3f, -0.72f};
    colors.sun = {0.66f, 0.48f, 0.32f};
    return colors;
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 0}, 170, 104);
    land.pad({0, 0, 30}, 110, 90);
    scene.decorate(episode1::dress(land, 30));
    episode1::sky(scene, 0, 104);
    // The court lies at the foot of the valley's last cliff, under the terrace from which the road comes down.
    scene.decorate(landforms::cliff(220, 60, 104).at(0, 0, CliffZ + 4) + episode1::butte(50, 120, 3).at(-90, 0, 40) +
                   episode1::butte(40, 100, 8).at(100, 0, 30));
    scene.place("Cube", buildings::paving(100, 80), {0, 0.05f, 30});
    // The road comes down into the court from a last terrace, behind the traveller.
    scene.decorate(buildings::platform(40, 24, TerraceY).at(0, 0, TerraceZ - 12));
}

void buildDoor(Scene& scene) {
    const Spot front(0, 0, CliffZ);
    scene.decorate(episode1::gateway(16, 24) + episode1::banner(4, 12).at(14, 26, -2.4f).withMirror(), front);
    Prop& door = scene.place("finalDoor", props::door(16, 24), front.moved(0, 0, 0.4f));
    door.place("nis", plate(5, 6, 0.8f, theme().panel, 0.2f) + episode1::meander().scaled(3).at(0, 0, -0.9f),
               {0, 19, -0.8f});
}

void buildStand(Scene& scene) {
    const Spot at = Spot(-24, 0, 44).yawed(-25);
    Prop& stand = scene.place("stand", block({12.4f, 13.4f, 4}, theme().stone), at);
    stand.decorate(box({13, 0.8f, 4.6f}, theme().trim, 0.2f).at(0, 13.4f) +
                   plate(10.4f, 10.4f, 0.3f, theme().panel, 0.2f).at(0, 7.6f, -2.05f));
    for (int i = 0; i < 25; ++i) {
        const Vec2 cell = gridCell(i, 5, 5, {1.9f, 1.9f});
        Model stone = props::button(0.78f, glyphs::symbol(i % 12).scaled(0.55f).rolled(-45), 4);
        stone.shape = stone.shape.rolled(45);
        stand.place(numbered("g", i + 1), std::move(stone), {cell.x, 7.6f + cell.y, -2.35f});
    }
}

void buildPortal(Scene& scene) {
    const Spot at(24, 0, 40);
    scene.place("Portal", props::portalGate(), at.yawed(20));
    scene.decorate(props::portalEnergy().at(props::PortalCentre), at.yawed(20));
    scene.place("prednji", block({16, 1, 5}, theme().stone), at.yawed(20).moved(0, 0, -6));
    scene.place("zadnji", block({16, 1, 5}, theme().trim), at.yawed(20).moved(0, 0, 6));
    const Spot socket = at.yawed(20).moved(0, 0, -10);
    scene.decorate(props::pedestal(4, 1.8f), socket);
    scene.place("portalKeyHit", props::socket(polygon(6, 1.25f)), socket.moved(0, 4.3f, 0).tilted(-90));
    scene.place("item_portalKeyPlaced", props::portalKey().shape, socket.moved(0, 4.6f, 0).tilted(-90));
    // The key that the traveller would carry through lies on the chest in the court's corner, beside the page.
    const Spot chest = Spot(34, 0, 8).yawed(40);
    scene.decorate(block({6, 3.6f, 4}, theme().stone) + episode1::meanderBand(5).at(0, 1.8f, -2.05f), chest);
    scene.place("note3Lid", block({6.4f, 0.6f, 4.4f}, theme().trim), chest.moved(0, 3.6f, 0));
    scene.place("note3", props::note(), chest.moved(-1, 4.25f, 0).tilted(85));
    scene.place("item_portalKey", props::portalKey().shape, chest.moved(1.8f, 4.5f, 0).tilted(-80));
}

void buildPots(Scene& scene) {
    const std::pair<const char*, Spot> pots[] = {{"pot5", Spot(-14, 0, 60)},
                                                 {"pot9", Spot(-9, 0, 62)},
                                                 {"pot23", Spot(12, 0, 61)},
                                                 {"pot28", Spot(40, 0, 20)},
                                                 {"pot234", Spot(-40, 0, 12)}};
    for (const auto& [name, at] : pots) props::pot(scene, name, at);
}

/// The ways that a player would walk here, were the place a level: down the stair, in at the door and out again.
void buildWays(Scene& scene) {
    scene.via("camMain", Eye, LookAt);
    scene.via("camStartVia", Eye + Vec3{0, 6, -12}, LookAt);
    scene.via("camStart", Eye + Vec3{0, 4, -4}, LookAt);
    for (int i = 1; i <= 3; ++i)
        scene.via(numbered("camGoDownVia", i), Vec3{0, View::EyeHeight, Eye.z + 8 * float(i)}, LookAt);
    scene.via("camGoDown", {0, View::EyeHeight, 14}, LookAt);
    scene.via("camGoIn", {0, View::EyeHeight, CliffZ - 14}, {0, 12, CliffZ});
    scene.via("camGoOut", {0, View::EyeHeight, CliffZ - 30}, {0, 8, -40});
    scene.via("camTop", {0, 40, -20}, {0, 0, 30});
    scene.via("camWallLeft", {-10, View::EyeHeight, 26}, {-24, 8, 44});
    scene.via("camGateAction", {0, View::EyeHeight, 40}, {0, 12, CliffZ});
    scene.via("camPortalFinish", {14, View::EyeHeight, 22}, {24, 13, 40});
    scene.unseen({"deviceZoom", "doorZoom", "symbolsZoom", "goStart", "goDown", "goIn", "goOut"});
}

} // namespace

template <>
void buildLevelScene<104>() {
    Scene scene(104, LevelBase104::bindings, lastLight());
    buildLand(scene);
    buildDoor(scene);
    buildStand(scene);
    buildPortal(scene);
    buildPots(scene);
    buildWays(scene);
    scene.seenFrom(Eye, LookAt);
    scene.emit(effects::motes({60, 12, 60}, Color::hex(0xfff0c8)), {0, 8, 30});
    scene.finish();
}

} // namespace tolvane
