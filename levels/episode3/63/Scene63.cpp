#include "engine/math/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "levels/episode3/63/Level63.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

#include <cmath>

// The end of the coast: a last fjord under the great glacier, frozen from shore to shore. A snowfield runs down to a
// fork. To the left a way leads to a door in the cliff, and through the cleft behind it to the coast beyond; to the
// right it climbs past a lookout to the builders' great lamp on its shelf of ice, whose beam crosses the fjord into a
// screen of ice before a copper dish, and down onto the ice to a copper wedge driven into it. Struck seven times, the
// wedge breaks the fjord, and the whole shore comes down.
namespace tolvane {
namespace {

using namespace solids;
using L = Level63;

/// The fjord's ice, and the water under it.
constexpr float IceY = -5, WaterY = -7;
/// The fjord runs north from the snowfield, between the shelter's cliff on the left and the lamp's shore on the right.
constexpr float FjordNear = 100, FjordFar = 330, FjordWest = -30, FjordEast = 100;
/// The cliffs that wall the fjord beyond the lamp, with the builders' colonnade at their feet and firs on their tops.
constexpr float CliffsFrom = 150, CliffTop = 30, WestCliff = FjordWest - 18, EastCliff = FjordEast + 18;
/// The cleft runs west through the cliff along this line, from the door to the far mouth.
constexpr float CleftZ = 70, DoorX = -52, MouthX = -166;
constexpr float DoorWidth = 9, DoorHeight = 14;
/// The lamp on its shelf, the wedge in the ice and the dish on the far shore that the beam seeks.
constexpr Vec3 Lamp{54, IceY + 9.4f, 122}, Wedge{60, IceY, 176}, Dish{4, IceY + 10, 262};
/// Where the way down onto the ice ends, before the wedge.
constexpr Vec3 OnTheIce{57, IceY, 153};
/// How far the fjord's ice sinks as it breaks.
constexpr float IceSinks = 3;
/// Below this, what has fallen is out of sight.
constexpr float Gone = -48;

/// The coast's end in the cold blue air of a northern afternoon, clearer than the coast's haze, under a deep blue sky:
/// the air already has the colour from which it goes dark as the fjord breaks, so that the collapse changes nothing of
/// it but to darken it.
Theme clearAir() {
    Theme colors = episode3::frost;
    colors.horizon = L::ClearAir;
    colors.zenith = Color::hex(0x2e5a86);
    colors.sun = {0.92f, 0.86f, 0.74f};
    colors.skyLight = {0.5f, 0.62f, 0.76f};
    colors.fogDensity = 0.0028f;
    colors.clouds = 0.1f;
    return colors;
}

Color copper() {
    return episode3::Verdigris;
}

Quat aimedAt(Vec3 from, Vec3 to) {
    return Quat::lookRotation(to - from);
}

/// The wedge's cracks, each a dark seam through the ice from near the wedge outwards, and the blow that opens it.
struct Crack {
    float heading, from, length;
};
constexpr Crack Cracks[] = {
    {20, 2, 16},  {200, 2, 14},  {95, 3, 18}, {275, 3, 20},  {140, 2, 22},  {320, 2, 18}, {60, 3, 26},
    {240, 3, 24}, {170, 10, 28}, {5, 12, 30}, {115, 14, 34}, {295, 16, 32}, {45, 18, 30},
};

Shape crackShape(const Crack& crack, int seed) {
    Random random{std::uint64_t(seed)};
    std::vector<Vec2> points;
    float x = 0;
    for (float along = crack.from; along <= crack.from + crack.length; along += 3) {
        points.push_back({x, along});
        x += random.range(-1.2f, 1.2f);
    }
    return stroke(points, 0.45f, 0.06f, theme().panel.shaded(0.7f)).laidFlat().yawed(crack.heading);
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({-20, 40}, 320, 63);
    constexpr float Middle = (FjordWest + FjordEast) / 2;
    land.chasm({{Middle, WaterY - 6, FjordNear - 10}, {Middle, WaterY - 6, FjordFar + 80}}, FjordEast - FjordWest);
    land.pad({0, 0, -40}, 40, 80).pad({0, 0, 20}, 40, 30).pad({-30, 0, 50}, 30, 30).pad({36, 0, 52}, 30, 26);
    land.pad({60, 0, 84}, 26, 20).pad({(DoorX + MouthX) / 2, 0, CleftZ}, DoorX - MouthX + 20, 26);
    // Beyond the cleft's far mouth the coast falls to a bay of open water.
    land.chasm({{MouthX - 120, WaterY - 10, CleftZ - 260}, {MouthX - 130, WaterY - 10, CleftZ + 260}}, 150);
    land.path({{0, 0, -120}, {0, 0, -40}, {0, 0, 0}})
        .path({{0, 0, 0}, {-24, 0, 36}, {-40, 0, 60}, {DoorX, 0, CleftZ}})
        .path({{0, 0, 0}, {12, 0, 44}, {60, 0, 84}});
    land.keepClear({0, -160}, {0, 0}, 16);
    scene.decorate(episode3::dress(land, 34));
    scene.decorate(landforms::water(1400, theme().water), {0, WaterY, 0});
    episode3::sky(scene, north, 63);
    ambience::birds(scene, {-60, 90, 120}, 50, theme().ink);
}

/// A page of Marta's log where it lies, touched from `view`.
void note(Place& place, std::string_view name, const Spot& at, const View& view) {
    place.scene().place(name, props::note(), place.world(at)).from(view);
}

/// The snowfield above the fjord, where the glide from the sky ends, and the fork below it.
void buildStart(Scene& scene, View& start) {
    start.zoom("startZoom");
    // Where the glide sets Marta down, a builders' lantern on its post at the way's side, cold now, with the first
    // page left on the slate of its foot; further on, across the way, a milestone and the copper drum by it.
    const Spot lantern = Spot(-5, 0, -24).yawed(20);
    scene.decorate(taperedBlock({3, 1.3f, 3}, 0.85f, theme().stone) +
                       box({0.6f, 9, 0.6f}, theme().trim, 0.1f).at(0, 5.8f, 0.6f) +
                       box({2.8f, 0.4f, 0.4f}, theme().trim, 0.05f).at(1.2f, 10.1f, 0.6f) +
                       prism(6, 0.8f, 1.8f, copper(), 0.1f).at(2.4f, 7.9f, 0.6f) +
                       cone(6, 1.1f, 0.2f, 0.9f, copper()).at(2.4f, 9.7f, 0.6f) +
                       episode3::drift(5, 3).scaled(0.4f).at(0.4f, 0, 1.6f),
                   lantern);
    note(scene, "note1", lantern.moved(-0.6f, 1.32f, -0.4f).yawed(-20).tilted(80), start);
    const Spot stone{11, 0, -6};
    scene
        .place("Cube",
               taperedBlock({3.4f, 4.6f, 2.4f}, 0.8f, theme().stone) + episode3::copperBand(3.4f).at(0, 3.6f, -1.3f),
               stone.yawed(25))
        .untouchable();
    scene
        .place("Cylinder",
               prism(10, 1.6f, 2.6f, copper(), 0.2f) + disc(1.7f, 0.3f, episode3::Brass, 10).tilted(-90).at(0, 2.6f),
               stone.moved(-3.6f, 0, -1.8f))
        .untouchable();
    // The way's fork: a slate post with two copper arms, the left one low, pointing down to the cliff, the right one
    // pointing up to the lamp.
    const Spot post{2, 0, 30};
    scene.decorate(taperedBlock({1.4f, 9, 1.4f}, 0.7f, theme().stone) +
                       box({5, 0.7f, 0.3f}, copper(), 0.1f).rolled(-12).at(-2.6f, 6.4f, -0.8f) +
                       box({5, 0.7f, 0.3f}, copper(), 0.1f).rolled(16).at(2.6f, 7.8f, -0.8f),
                   post);
    scene.place("Plane", episode3::drift(26, 4).scaled({1, 0.5f, 1}), Spot{-4, 0, -60}).untouchable();
    scene.decorate(episode3::fir(5).at(-22, 0, -14) + episode3::fir(6).at(26, 0, -30) +
                   episode3::drift(14, 5).at(16, 0, 6) + nature::boulders(6).at(-28, 0, 10));
}

/// The left way: a door cut into the cliff, which sinks into its sill once the page pinned to it is taken, and the
/// cleft behind it, through to the coast beyond.
void buildShelter(Scene& scene, View& fork) {
    View& survives = scene.view("camSurvives", {-12, 0, 42}, {-38, 7, 76});
    View& door = scene.view("camYouAlive", {DoorX + 21, 0, CleftZ}, {DoorX, 8, CleftZ});
    fork.zoom("surviveZoom");
    survives.zoom("youAliveZoom");
    scene.via("youAliveZoom", 0, {-18, View::EyeHeight, 57}, {DoorX, 9, CleftZ});

    // The cliff either side of the cleft, with the falls frozen on it.
    const Spot face = Spot(DoorX, 0, CleftZ).facing(west);
    scene.decorate(landforms::cliff(60, 46, 631).at(-36, 0, 0) + landforms::cliff(60, 46, 632).at(36, 0, 0),
                   face.moved(0, 0, 3));
    scene.decorate(episode3::frozenFall(10, 30, 4), face.moved(-20, 40, -1));
    scene.decorate(episode3::frozenFall(8, 26, 5), face.moved(22, 38, -1));
    // The door: a slab of slate in a copper frame, set in a builders' portal of two slabs and a lintel.
    scene.decorate(box({3, DoorHeight + 4, 4}, theme().trim, 0.3f).at(-DoorWidth / 2 - 1.5f, 0, 0).withMirror() +
                       box({DoorWidth + 6, 3, 4.4f}, theme().trim, 0.3f).at(0, DoorHeight, 0) +
                       episode3::copperBand(DoorWidth + 6).at(0, DoorHeight + 1, -2.3f),
                   face);
    const float pull = door.fingerTravel(L::DoorGain, door.local(face.moved(0, DoorHeight * 0.6f, 0)));
    Prop& slab = scene.place("doorEntrance",
                             block({DoorWidth, DoorHeight, 1.2f}, theme().stone) +
                                 episode3::copperBand(DoorWidth).at(0, DoorHeight - 1.4f, -0.7f) +
                                 episode3::copperBand(DoorWidth).at(0, 0.6f, -0.7f) +
                                 ring(0.6f, 1, 0.4f, Accent, 14).at(0, DoorHeight * 0.62f, -0.8f),
                             face.moved(0, 0, 0.6f));
    slab.from(door)
        .slidesThenRuns({0, -DoorHeight - 0.4f, 0}, pull, L::DoorOpensAt)
        .touch({DoorWidth, DoorHeight, 3}, {0, DoorHeight / 2, 0});
    for (float y : {DoorHeight * 0.45f, DoorHeight * 0.3f, DoorHeight * 0.15f})
        slab.decorate(glyphs::chevron(copper()).rolled(180).scaled(1.3f), {0, y, -0.7f});
    note(scene, "note4", face.moved(2.6f, DoorHeight * 0.78f, -0.4f), door);

    // The cleft: walls of slate either side, snow on its floor, and three stands along it.
    const Spot in = Spot(DoorX, 0, CleftZ).facing(west);
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode3::wall(DoorX - MouthX, 30, 8).at(0, 0, 0),
                       in.moved(side * 9, 0, (DoorX - MouthX) / 2).yawed(90));
    View& safe1 = scene.view("camSafe1", {DoorX - 12, 0, CleftZ}, {MouthX, 8, CleftZ});
    View& safe2 = scene.view("camSafe2", {DoorX - 46, 0, CleftZ}, {MouthX, 8, CleftZ});
    View& safe3 = scene.view("camSafe3", {DoorX - 80, 0, CleftZ}, {MouthX - 20, 7, CleftZ + 4});
    scene.view("camSafe4", {MouthX - 6, 0, CleftZ}, {MouthX - 200, -10, CleftZ + 30});
    door.zoom("youAlive1Zoom");
    safe1.zoom("youAlive2Zoom");
    safe2.zoom("youAlive3Zoom");
    safe3.zoom("youAlive4Zoom");
    scene.via("youAlive2Zoom", 0, {DoorX - 28, View::EyeHeight, CleftZ + 2}, {MouthX, 8, CleftZ});
    scene.via("youAlive3Zoom", 0, {DoorX - 62, View::EyeHeight, CleftZ - 1}, {MouthX, 8, CleftZ});
    scene.via("youAlive4Zoom", 0, {DoorX - 98, View::EyeHeight, CleftZ}, {MouthX - 20, 8, CleftZ});
    // In the chamber halfway through, a ledge in the wall where the fifth page waits.
    scene.decorate(box({4, 3.4f, 2.4f}, theme().stone, 0.3f), {DoorX - 96, 0, CleftZ + 6});
    note(scene, "note5", Spot(DoorX - 96, 3.5f, CleftZ + 6).facing(west).tilted(80), safe3);
    // Beyond the far mouth the coast goes on, calm and sunlit, down to open water.
    scene.decorate(episode3::fir(7).at(MouthX - 30, 0, CleftZ + 24) + episode3::fir(8).at(MouthX - 40, 0, CleftZ - 20) +
                   episode3::drift(16, 9).at(MouthX - 20, 0, CleftZ - 8));
    Random random{634};
    for (int i = 0; i < 9; ++i) {
        const float x = random.range(MouthX - 200, MouthX - 110);
        const float z = random.range(CleftZ - 120, CleftZ + 140);
        const float size = random.range(8, 20);
        scene.decorate(episode3::iceBlock({size, 2, size * 0.7f}).yawed(float(i) * 37), {x, WaterY - 1.2f, z});
    }
}

/// The right way: a lookout over the fjord, the builders' lamp on its shelf of ice, and down on the ice the wedge.
void buildLampShore(Scene& scene, View& fork) {
    View& look = scene.view("camLook", {12, 0, 44}, {60, 2, 118});
    View& lamp = scene.view("camLaser", {58, 0, 94}, {57, 2, 130});
    View& wedge = scene.view("camConstant", OnTheIce, Wedge + Vec3{0, 4, 0});
    fork.zoom("dieZoom");
    look.zoom("up1Zoom");
    lamp.zoom("up2Zoom");

    // The lookout: a slate parapet at the snowfield's lip.
    scene.decorate((block({16, 2.4f, 1.6f}, theme().stone) + episode3::copperBand(16).at(0, 1.5f, -0.85f) +
                    episode3::drift(6, 8).scaled(0.5f).at(-5, 0, -1.2f))
                       .yawed(-30),
                   {24, 0, 64});

    // The lamp's shelf: a great floe frozen to the shore, on which the builders set the lamp in its copper drum.
    const Spot shelf = Spot(Lamp.x, IceY, Lamp.z).facing(west);
    Prop& floe =
        scene.place("object12",
                    episode3::iceBlock({22, 5, 18}).at(0, -1) + prism(12, 2.6f, 3, theme().trim, 0.3f).at(0, 4) +
                        ring(2.2f, 2.9f, 0.6f, copper(), 12).laidFlat().at(0, 7.2f),
                    shelf);
    floe.moves([](float v) { return Spot(0, 26 * v, 10 * v).tilted(-30 * v).rolled(12 * v); }).untouchable();
    const Quat aim = aimedAt(Lamp, Dish);
    const Spot head(Pose{Lamp, aim});
    scene
        .place("laserRightSphere",
               ball(2.4f, shining(episode3::Brass), 2) +
                   disc(1.3f, 0.4f, glow(Color::hex(0xfff4c8)), 12).at(0, 0, 2.3f),
               head)
        .untouchable();
    scene.place("laser", props::laser(Color::hex(0xfff0c0), 0.7f), head.moved(0, 0, 2.5f))
        .untouchable()
        .castsNoShadow();
    note(scene, "note2", Spot(52, IceY + 4.1f, 115).facing(north).tilted(70), lamp);
    // Two beams that the lamp shakes out as the dish takes its light; they are never seen themselves.
    scene.place("laserP1", props::laser(), Spot(Pose{Lamp + Vec3{0, 2, 0}, aim})).untouchable();
    scene.place("laserP2", props::laser(), Spot(Pose{Lamp + Vec3{0, -2, 0}, aim})).untouchable();

    // The screen of ice blocks between the beam and the dish, where the beam ends until the fjord breaks.
    const Vec3 screenAt = Lamp + (Dish - Lamp) * 0.58f;
    const Spot screen =
        Spot(screenAt.x, IceY, screenAt.z).facing(degrees(maths::atan2(Lamp.x - screenAt.x, Lamp.z - screenAt.z)));
    scene.place("empBobo", {}, screen).untouchable();
    Random random{631};
    for (int i = 0; i < 27; ++i) {
        const int column = i % 9, row = i / 9;
        const float height = random.range(4.5f, 6);
        const Vec3 size{3, height, 2.6f};
        Prop& block = scene.place(numbered("bobo", i + 1), episode3::iceBlock(size),
                                  screen.moved((float(column) - 4) * 3.1f, float(row) * 4.6f, 0));
        const float drift = random.range(-1, 1);
        block.moves([=](float v) { return Spot(drift * v, -2 * v, 0); }).untouchable();
    }
    // The dish on its drum tower on the far shore.
    const Spot tower = Spot(Dish.x, IceY, Dish.z).facing(degrees(maths::atan2(Dish.x - Lamp.x, Dish.z - Lamp.z)));
    scene.place("laserHiter3", episode3::drumTower(4, 12), tower).untouchable();
    scene
        .place("doorReciver", disc(4, 0.6f, shining(episode3::Brass), 16) + ring(4, 4.8f, 0.8f, copper(), 16),
               tower.moved(0, 15, -4.6f))
        .untouchable();

    // The wedge: a copper spike driven into the ice, Bram's satchel hung on it with a page in it.
    const Spot at = Spot(Wedge).facing(north);
    Prop& spike = scene.place("breakGuy",
                              cone(6, 1.6f, 0.4f, 7, Accent).at(0, 0) + prism(6, 2.2f, 1.6f, Accent, 0.2f).at(0, 7) +
                                  disc(2.6f, 0.4f, episode3::Brass, 12).tilted(-90).at(0, 8.8f),
                              at.moved(0, -1.5f, 0));
    spike.from(wedge).touch({6, 11, 6}, {0, 4.5f, 0});
    scene.decorate(
        ring(2.8f, 3.6f, 0.3f, theme().trim, 16).laidFlat() + episode3::drift(8, 11).scaled(0.4f).at(3, 0, 2), at);
    Prop& satchel = scene.place("noeGuy",
                                block({3.2f, 2.6f, 1.2f}, Color::hex(0x8a5a3a)) +
                                    box({3.4f, 0.9f, 1.4f}, Color::hex(0x6e4630), 0.1f).at(0, 2) +
                                    box({0.7f, 0.8f, 0.2f}, Accent, 0.05f).at(0, 1.9f, -0.8f) +
                                    box({0.3f, 3.6f, 0.2f}, Color::hex(0x6e4630), 0.05f).at(0, 2.6f, 0.2f).rolled(30),
                                at.moved(-3.4f, 2.2f, -2.2f).yawed(15));
    satchel.from(wedge).touch({4, 3.6f, 2.4f}, {0, 1.4f, 0});
    scene.place("note3", props::note(), at.moved(-3.2f, 5.1f, -2.4f).yawed(15).tilted(-15)).from(wedge).untouchable();
    // The cracks that each blow opens in the ice round it.
    for (int i = 0; i < 13; ++i)
        scene.place(numbered("crack", i + 1), crackShape(Cracks[i], 640 + i), at.moved(0, 0.08f, 0)).untouchable();

    // The great column by the wedge, which cracks loose at its foot and then falls.
    const Spot foot{Wedge.x + 18, IceY, Wedge.z + 14};
    Prop& tall = scene.place("empColumn1", {}, foot).untouchable();
    tall.moves([](float v) { return Spot(0, (Gone - IceY) * v * v * 0.6f, 0).rolled(-80 * v); });
    scene.place("column1", episode3::column(30, 4), foot)
        .moves([](float v) { return Spot(0, -0.6f * v, 0).rolled(-8 * v); })
        .untouchable();
}

/// What the collapse brings down, seen from its own view over the fjord.
void buildCollapse(Scene& scene) {
    // The view, carried on the shakes of the breaking ground and drawn slowly back and up over the fjord. It stands
    // low at the shore behind the lamp's floe, so that the floe that rises to end it is near and whole, the fjord
    // breaks all round it and the ranges sink behind: on a tall screen too the ending fills the picture, where from
    // high over the shore it was a thin band between sky and snow.
    const Spot eye = Spot(Vec3{46, 14, 90}).lookingAt({54, -6, 220});
    Prop& shaker2 = scene.place("bigShaker2", {}, eye).untouchable();
    shaker2.moves([](float v) {
        const float fade = 1 - v;
        return Spot(1.6f * fade * maths::sin(v * 40), 1.2f * fade * maths::sin(v * 53), 0);
    });
    Prop& shaker = scene.place("bigShaker", {}, eye).untouchable();
    shaker.moves([](float v) {
        const float fade = 1 - v;
        return Spot(2.4f * fade * maths::sin(v * 47), 2 * fade * maths::sin(v * 61), 0);
    });
    Prop& tremble = scene.place("empShaker", {}, eye).untouchable();
    tremble.moves([](float v) {
        const float a = 6.2831853f * v;
        return Spot(0.3f * maths::sin(a * 3), 0.25f * maths::sin(a * 5), 0);
    });
    Prop& dolly = scene.place("empAnimationCamera", {}, eye).untouchable();
    dolly.moves([](float v) { return Spot(0, 6 * v, -16 * v).tilted(-3 * v); });
    scene.view("camConstant2", eye);

    // The fjord's ice, which sinks as it breaks, and the shock that runs across it from the wedge.
    Prop& ice = scene.place(
        "iceFloor",
        box({FjordEast - FjordWest + 70, 1.4f, FjordFar - FjordNear + 40}, glass(episode3::Ice, 0.85f), 0.2f)
            .at(0, -1.4f),
        Spot((FjordWest + FjordEast) / 2, IceY, (FjordNear - 40 + FjordFar) / 2));
    ice.moves([](float v) { return Spot(0, -IceSinks * v, 0).rolled(1.5f * v); }).untouchable();
    // Fully grown it has passed beyond the view, so that it is seen only as it sweeps outwards.
    scene
        .place("planeBig", ring(2.1f, 2.6f, 0.05f, {episode3::Snow.withAlpha(0.8f), Surface::Veil}, 40).laidFlat(),
               Spot(Wedge + Vec3{0, 0.6f, 0}))
        .untouchable()
        .castsNoShadow();

    // The floes that heave up out of the fjord as it breaks, and sink again.
    Random random{632};
    for (int i = 1; i <= 11; ++i) {
        float x = random.range(FjordWest + 16, FjordEast - 16);
        const float z = random.range(FjordNear + 40, FjordFar - 30);
        // None comes up under the wedge.
        if (std::abs(x - Wedge.x) < 24 && std::abs(z - Wedge.z) < 24) x += x < Wedge.x ? -24 : 24;
        const float size = random.range(16, 28);
        const float turn = random.range(0, 90);
        const float lean = random.range(-55, 55);
        Prop& floe = scene.place(numbered("object", i), episode3::iceBlock({size, 4, size * 0.8f}).yawed(turn),
                                 Spot(x, Gone, z));
        floe.moves([=](float v) {
                const float up = maths::sin(3.1415927f * v);
                return Spot(0, (IceY + 8 - Gone) * up, 0).tilted(lean * up).rolled(lean * 0.5f * up);
            })
            .untouchable();
    }

    // The builders' colonnade along both shores at the cliffs' feet, each column falling into the fjord and sinking.
    for (int i = 1; i <= 13; ++i) {
        const bool west = i % 2 == 1;
        const float toward = west ? 1.0f : -1.0f;
        const Spot at{west ? FjordWest - 4 : FjordEast + 4, 0, CliffsFrom + float(i - 1) * 13};
        scene.place(numbered("columns", i), episode3::column(16 + float(i % 3) * 3, 3), at)
            .moves([=](float v) {
                const float fall = std::min(v * 1.6f, 1.0f), sink = std::max(v * 2.5f - 1.5f, 0.0f);
                return Spot(toward * 8 * fall, (Gone - 10) * sink, 0).rolled(toward * 95 * fall);
            })
            .untouchable();
    }

    // Boulders on both cliffs' tops, and two great crags beside the glacier, that tumble down into the fjord.
    for (int i = 1; i <= 13; ++i) {
        // The fifth is the boulder over the builders' stage.
        if (i == 5) continue;
        const bool west = i % 2 == 1;
        const float toward = west ? 1.0f : -1.0f;
        const Vec3 top{west ? WestCliff - 4 : EastCliff + 4, CliffTop, CliffsFrom + float(i) * 13};
        scene.place(numbered("rock", i), nature::rock(i % 5 + 1).scaled(2), Spot(top))
            .moves(
                [=](float v) { return Spot(toward * 36 * v, (Gone - CliffTop) * v * v, 0).rolled(toward * 300 * v); })
            .untouchable();
    }
    for (int i = 1; i <= 2; ++i) {
        const Spot at{i == 1 ? WestCliff - 10 : EastCliff + 10, 0, FjordFar - 10};
        const float toward = i == 1 ? 1.0f : -1.0f;
        scene.place(numbered("bigRock", i), landforms::spire(10, 70, i), at)
            .moves([=](float v) { return Spot(toward * 20 * v, (Gone - 70) * v * v, 0).rolled(toward * 50 * v); })
            .untouchable();
    }
    // The cliffs themselves stand.
    for (float z = CliffsFrom - 20; z < FjordFar; z += 58) {
        scene.decorate(landforms::cliff(60, CliffTop, int(z)).yawed(90), {WestCliff - 16, 0, z + 29});
        scene.decorate(landforms::cliff(60, CliffTop, int(z) + 1).yawed(-90), {EastCliff + 16, 0, z + 29});
    }

    // The ranges behind the glacier tremble and sink.
    Prop& ranges = scene.place("empMountShaker", {}, Spot(0, 0, 0)).untouchable();
    ranges.moves([](float v) {
        const float a = 6.2831853f * v;
        return Spot(1.5f * maths::sin(a * 4), 0.8f * maths::sin(a * 6), 0);
    });
    for (int i = 1; i <= 7; ++i) {
        const float heading = -45 + float(i - 1) * 15;
        const float distance = 420 + float(i % 3) * 40, height = 130 + float((i * 37) % 5) * 20;
        const Spot at = Spot(0, -20, 0).facing(heading).moved(0, 0, distance);
        scene.place(numbered("mountain", i), landforms::mountain(height * 0.7f, height, 640 + i, true), at)
            .moves([=](float v) { return Spot(0, -(height + 30) * v, 0).rolled(6 * v); })
            .untouchable();
    }
}

/// Firs on both shores: each leans as the ground gives, and then goes down the slope with its clump.
void buildFirs(Scene& scene) {
    struct Clump {
        int clump, fir;
        Vec3 at;
    };
    const auto onCliff = [](bool west, float z) { return Vec3{west ? WestCliff - 10 : EastCliff + 10, CliffTop, z}; };
    const Clump clumps[] = {
        {1, 1, onCliff(true, 160)},  {2, 2, onCliff(true, 200)},   {3, 3, onCliff(true, 240)},
        {4, 4, onCliff(true, 280)},  {10, 5, onCliff(false, 170)}, {11, 6, onCliff(false, 210)},
        {9, 7, onCliff(false, 250)}, {8, 8, onCliff(false, 290)},  {7, 9, onCliff(false, 320)},
    };
    for (const Clump& clump : clumps) {
        const float toward = clump.at.x < 0 ? 1.0f : -1.0f;
        Prop& ground = scene.place(numbered("empB", clump.clump), {}, Spot(clump.at)).untouchable();
        ground.moves([=](float v) { return Spot(toward * 30 * v, (Gone - CliffTop) * v, 0).rolled(toward * 50 * v); });
        ground.decorate(episode3::drift(10, clump.fir).at(0, 0, 3) + episode3::fir(clump.fir + 3).at(5, 0, 4));
        scene.place(numbered("bor", clump.fir), episode3::fir(clump.fir), Spot(clump.at))
            .moves([=](float v) { return Spot{}.rolled(toward * 25 * v); })
            .untouchable();
    }
    // Two clumps that slide down whole, and two firs alone.
    for (const auto& [clump, at] : {std::pair{5, onCliff(true, 310)}, std::pair{6, onCliff(false, 140)}}) {
        const float toward = at.x < 0 ? 1.0f : -1.0f;
        Prop& ground = scene.place(numbered("empB", clump), {}, Spot(at)).untouchable();
        ground.decorate(episode3::fir(clump + 6) + episode3::fir(clump + 7).at(6, 0, 4) + episode3::drift(12, clump));
        ground.moves([=](float v) { return Spot(toward * 32 * v, (Gone - CliffTop) * v, 0).rolled(toward * 40 * v); });
    }
    for (const auto& [number, at] : {std::pair{10, onCliff(true, 180)}, std::pair{11, onCliff(false, 230)}}) {
        const float toward = at.x < 0 ? 1.0f : -1.0f;
        scene.place(numbered("bor", number), episode3::fir(number), Spot(at))
            .moves([=](float v) { return Spot(toward * 26 * v, (Gone - CliffTop) * v * v, 0).rolled(toward * 90 * v); })
            .untouchable();
    }
}

/// The builders' timber stage under the lamp's shore, the copper racks on the rock above it, and the boulder that
/// comes down on both; and the icicles along the glacier's front.
void buildScaffold(Scene& scene) {
    const Vec3 stage{FjordEast - 10, 0, 140};
    scene.place("rock5", nature::boulders(7), Spot(stage + Vec3{14, 30, 6}))
        .moves([](float v) { return Spot(-18 * v, -34 * v * v, 0).rolled(-200 * v); })
        .untouchable();
    Random random{633};
    for (int i = 1; i <= 17; ++i) {
        const bool post = i <= 8;
        const Vec3 at = stage + (post ? Vec3{float((i - 1) % 4) * 6 - 9, 0, float((i - 1) / 4) * 10 - 5}
                                      : Vec3{float(i - 12) * 2.2f, 8, float(i % 3) * 3 - 3});
        const Shape timber = post ? box({1, 8, 1}, theme().wood, 0.1f) : box({1, 0.8f, 14}, theme().wood, 0.1f);
        Vec3 flight;
        flight.x = random.range(-20, 10);
        flight.y = random.range(6, 14);
        flight.z = random.range(-10, 10);
        const float spin = random.range(-200, 200);
        scene.place(numbered("wood", i), timber, Spot(at))
            .moves(
                [=](float v) { return Spot(flight.x * v, flight.y * v - 30 * v * v, flight.z * v).rolled(spin * v); })
            .untouchable();
    }
    scene.place("empRacks2", {}, Spot(stage + Vec3{28, 18, 0})).untouchable();
    for (int i = 1; i <= 16; ++i) {
        const Vec3 at = stage + Vec3{27 + float(i % 2) * 1.5f, 14 + float((i - 1) / 4) * 4, float((i - 1) % 4) * 5 - 8};
        scene
            .place(numbered("wallRack", i),
                   box({0.6f, 0.6f, 4}, copper(), 0.1f) + episode3::iceBlock({1.6f, 1.6f, 1.6f}).at(0, 0.3f), Spot(at))
            .moves([=](float v) { return Spot(-6 * v, -(at.y + 6) * v * v, 0).rolled(120 * v); })
            .untouchable();
    }
    scene.place("empRacks", {}, Spot(0, 0, FjordFar)).untouchable();
    for (int i = 1; i <= 16; ++i) {
        const float x = FjordWest + 10 + float(i - 1) * 11;
        const float length = 8 + float((i * 7) % 5) * 3;
        scene
            .place(numbered("iceRack", i), cone(5, 1.6f, 0.1f, length, glass(episode3::Ice, 0.9f)).rolled(180),
                   Spot(x, 34, FjordFar + 2))
            .moves([=](float v) { return Spot(0, (WaterY - 40) * v * v, 0); })
            .untouchable();
    }
    // The glacier's front, where the fjord ends.
    scene.decorate(episode3::iceWall(FjordEast - FjordWest + 80, 40, 16, 63), {50, IceY, FjordFar + 14});
}

/// The great glacier over the fjord's head: a tongue of ice that comes down between the shoulders of the massif that
/// feeds it to its front over the fjord, and stands through the collapse, high over the ranges that sink behind it.
void buildGlacier(Scene& scene) {
    /// A reach of the tongue: where it lies, how high its crown stands over the ice, how wide it is, and how far it
    /// drops at each side to the next reach down.
    struct Reach {
        float z, top, width, dropLeft, dropRight;
    };
    constexpr Reach reaches[] = {
        {FjordFar + 24, 34, 190, 0, 0}, {392, 66, 164, 16, 9},  {452, 104, 142, 8, 18},
        {531, 158, 120, 14, 11},        {598, 197, 100, 19, 8}, {690, 240, 80, 10, 16},
    };
    // Across, the tongue swells in the middle as a glacier does; along, it breaks in steps, whose blue faces are the
    // seracs where the ice tears as it falls.
    const auto across = [](const Reach& reach, float left, float right) {
        const float half = reach.width / 2, y = IceY + reach.top;
        return Section{{{half, y - right - 40, reach.z},
                        {half, y - right, reach.z},
                        {half * 0.5f, y - right * 0.7f + 7, reach.z},
                        {0, y - (left + right) * 0.5f + 9, reach.z},
                        {-half * 0.5f, y - left * 0.7f + 7, reach.z},
                        {-half, y - left, reach.z},
                        {-half, y - left - 40, reach.z}}};
    };
    for (std::size_t i = 0; i + 1 < std::size(reaches); ++i) {
        const Reach& next = reaches[i + 1];
        const Shape step = loft({across(reaches[i], 0, 0), across(next, next.dropLeft, next.dropRight)},
                                Paint(episode3::GlacierBlue.shaded(1.25f)));
        scene.decorate(capped(roughened(step, {2.5f, 3, 2}, 652 + int(i)), episode3::Snow, -Infinity, 0.6f),
                       {40, 0, 0});
    }
    // It comes down from under the massif's peak, between two shoulders.
    scene.decorate(landforms::mountain(270, 480, 651, true), {20, -30, 820});
    scene.decorate(landforms::mountain(220, 400, 655, true), {230, -30, 800});
    scene.decorate(landforms::mountain(160, 270, 653, true), {-100, -30, 500});
    scene.decorate(landforms::mountain(170, 300, 654, true), {190, -30, 530});
}

/// The northern lights, which come out over the glacier as the air goes dark over the breaking coast, and waver.
class NorthernLights : public Component {
public:
    explicit NorthernLights(float phase) : phase(phase) {}

    void onStart() override {
        lights = object().get<MeshRenderer>();
        // They hang far beyond the glacier, where the fog would take all of them.
        lights->ownMaterial().fog = 0;
    }
    void onFrame() override {
        // As dark as the air has gone from clear, and none while it is clearer still, before the fjord breaks.
        const float dark = clamp01(inverseLerp(L::ClearAir.g, L::DarkAir.g, Environment::current().fogColor.g));
        lights->setEnabled(dark > 0);
        const float waver = 0.75f + 0.25f * maths::sin(LevelTime::time * 0.8f + phase);
        lights->ownMaterial().tint = Color::white.shaded(dark * waver);
    }

private:
    float phase;
    MeshRenderer* lights = nullptr;
};

/// A curtain of the northern lights along an arc `distance` away between two headings, folded as it runs: bright
/// green along its foot, fading to nothing at its top.
Shape curtain(float distance, float from, float to, float foot, float height, int seed) {
    constexpr int Folds = 16;
    constexpr Color Foot{0.3f, 0.86f, 0.56f}, Top{0.06f, 0.22f, 0.4f, 0};
    Random random{std::uint64_t(seed)};
    std::vector<Vec3> feet, tops;
    for (int i = 0; i <= Folds; ++i) {
        const float heading = (from + (to - from) * float(i) / Folds) * Pi / 180;
        const float reach = distance + random.range(-0.06f, 0.06f) * distance;
        const float y = foot + height * 0.12f * maths::sin(float(i) * 0.9f + float(seed));
        const float tall = height * random.range(0.7f, 1.1f);
        feet.push_back({reach * maths::sin(heading), y, reach * maths::cos(heading)});
        tops.push_back(feet.back() + Vec3{0, tall, 0});
    }
    Shape shape;
    for (int i = 0; i < Folds; ++i) shape.addQuad(feet[i], tops[i], tops[i + 1], feet[i + 1], glow(Foot));
    for (Shape::Triangle& face : shape.triangles())
        for (int corner = 0; corner < 3; ++corner)
            face.colors[corner] = Color32::from(face.corners[corner].y > foot + height * 0.4f ? Top : Foot);
    return shape;
}

void buildNorthernLights(Scene& scene) {
    struct Curtain {
        float distance, from, to, foot, height;
    };
    constexpr Curtain curtains[] = {
        {1500, -38, 6, 560, 520},
        {1700, -8, 40, 700, 600},
        {1400, 18, 52, 420, 380},
    };
    for (std::size_t i = 0; i < std::size(curtains); ++i) {
        const Curtain& c = curtains[i];
        scene
            .attach("NorthernLights", curtain(c.distance, c.from, c.to, c.foot, c.height, 661 + int(i)),
                    Spot(46, 0, 90))
            .castsNoShadow()
            .object()
            .add<NorthernLights>(float(i) * 2.1f);
    }
}

/// A low cloud of snow that spreads over `spread` and swells as it thins.
ParticleSettings snowCloud(float spread, float size) {
    ParticleSettings settings;
    settings.rate = 40;
    settings.lifetime = 3;
    settings.area = {spread, 1, spread};
    settings.velocity = {0, 1.5f, 0};
    settings.scatter = spread * 0.5f;
    settings.startSize = size;
    settings.endSize = size * 3;
    settings.startColor = episode3::Snow.withAlpha(0.7f);
    settings.endColor = episode3::Snow.withAlpha(0);
    return settings;
}

/// Snow that streams off the shores once the collapse has begun, and the bursts that the breaking fjord throws up.
void buildSnow(Scene& scene) {
    ParticleSettings drift = episode3::snowfall(40);
    drift.rate = 80;
    drift.velocity = {-14, 2, 0};
    drift.scatter = 3;
    for (int i : {1, 3, 4, 5, 6, 7}) {
        const Vec3 at{float(i * 24 - 60), 14, float(110 + i * 22)};
        scene.attach("T3Drag (" + std::to_string(i) + ")", {}, Spot(at)).object().add<ParticleSystem>(drift);
    }
    // The blows' snow, thrown up off the ice and rolling outwards low over it.
    ParticleSettings burst = snowCloud(12, 5);
    burst.loop = false;
    burst.rate = 0;
    burst.burst = 90;
    burst.scatter = 30;
    scene.attach("ShockWave", {}, Spot(Wedge + Vec3{0, 2, 0})).object().add<ParticleSystem>(burst);
    scene.attach("ShockWave (1)", {}, Spot(Dish)).object().add<ParticleSystem>(burst);
    ParticleSettings edge = effects::flakes(60, episode3::Snow);
    edge.rate = 200;
    scene.attach("T3SnowEdge", {}, Spot(Wedge + Vec3{0, 30, 0})).object().add<ParticleSystem>(edge);
    scene.attach("T3Drag", {}, Spot(Wedge + Vec3{0, 1, 0})).object().add<ParticleSystem>(snowCloud(30, 8));
}

} // namespace

template <>
void buildLevelScene<63>() {
    Scene scene(63, Level63::bindings, Level63::zooms, clearAir());
    buildLand(scene);
    scene.view("camStartAnimation", Spot(Vec3{30, 70, -170}).lookingAt({20, 0, 120}));
    View& start = scene.view("camStart", {0, 0, -44}, {0, 8, 60});
    View& fork = scene.view("camFork", {0, 0, 4}, {0, 6, 80});
    buildStart(scene, start);
    buildShelter(scene, fork);
    buildLampShore(scene, fork);
    buildCollapse(scene);
    buildFirs(scene);
    buildScaffold(scene);
    buildGlacier(scene);
    buildNorthernLights(scene);
    buildSnow(scene);
    scene.unseen({"youAlive5Zoom", "empHelp1"});
    scene.finish();
}

} // namespace tolvane
