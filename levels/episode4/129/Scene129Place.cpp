#include "levels/episode4/129/Level129.h"
#include "levels/episode4/129/Scene129.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

// The shore of the start and the ridge across the lake. On the shore a teleporter's ring, a mini tower with two
// spheres whose marks must stand straight under their notches, and a great sphere of three bronze rings that the
// tower's button sets turning; across the water the ridge, where the teleporter sets the player down before the
// temple's door.
namespace tolvane::ridge129 {

using namespace solids;
using namespace episode4;
using L = Level129;

namespace {

constexpr float R = Layout::Ridge;
/// The teleporters' rings, and the light in them.
constexpr float RingInner = 4, RingOuter = 5.4f, RingHeight = 6.5f;
/// The mini tower's spheres, their heights on its face, and the notch over each.
constexpr float SphereRadius = 1.7f, SphereLow = 5, SphereHigh = 10;

Shape teleporterRing() {
    return capped(prism(8, RingOuter + 2, 1, theme().stone, 0.2f), Moss, -Infinity, 0.9f) +
           ring(RingInner, RingOuter, 1.2f, Bronze, 24).at(0, RingHeight + 1, 0) +
           lantern(4).at(RingOuter + 2.5f, 0, 0).withMirror();
}

/// The light in a teleporter's ring, which the ring's tap target stands before.
Shape teleporterLight() {
    return disc(RingInner - 0.1f, 0.1f, Energy.withAlpha(0.55f), 24).tilted(90).at(0, RingHeight + 1, 0);
}

/// A sphere of the mini tower, to be turned, with a bronze mark that points up its face when it stands straight.
Shape towerSphere() {
    return ball(SphereRadius, Accent, 2) +
           box({0.5f, SphereRadius * 0.9f, 0.4f}, Bronze, 0.05f).at(0, SphereRadius * 0.5f, SphereRadius * 0.85f) +
           glyphs::chevron(Gold).scaled(0.7f).yawed(180).at(0, SphereRadius * 0.95f, SphereRadius * 0.9f);
}

} // namespace

Theme frostyMorning() {
    return islesUnder({.zenith = Color::hex(0x5a78a8),
                       .horizon = Color::hex(0xf0d8c0),
                       .sun = {0.95f, 0.85f, 0.7f},
                       .skyLight = {0.55f, 0.58f, 0.68f},
                       .groundLight = {0.5f, 0.45f, 0.38f},
                       .sunDirection = {0.6f, 0.3f, -0.74f},
                       .fogDensity = 0.0032f,
                       .clouds = 0.35f});
}

void buildLand(Scene& scene) {
    constexpr float LakeNear = 8, LakeFar = -46;
    Terrain land = ground({0, 0}, 230, 129);
    land.chasm({ahead(-500, Layout::Water - 12, (LakeNear + LakeFar) / 2), ahead(0, Layout::Water - 12, -18),
                ahead(500, Layout::Water - 12, (LakeNear + LakeFar) / 2 + 8)},
               LakeNear - LakeFar);
    land.pad(ahead(0, 0, Layout::StartZ - 14), 56, 44);
    land.plateau(ahead(0, R, Layout::TempleZ + 20), 56);
    land.path({ahead(0, 0, Layout::StartZ + 10), ahead(-8, 0, Layout::TowerZ + 4)})
        .path({ahead(0, 0, Layout::StartZ + 10), ahead(10, 0, Layout::TeleportZ + 4)})
        .path({ahead(14, R, Layout::RidgeZ), ahead(0, R, Layout::DoorZ + Layout::TerraceDepth + Layout::StairsRun)});
    scene.decorate(dress(land, 40));
    sky(scene, south, Layout::Water - 1, 9);
    for (const Vec3 patch : {ahead(0, 0, Layout::StartZ - 8), ahead(6, R, Layout::RidgeZ - 8)})
        scene.decorate(leafLitter(18, 70, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    scene.emit(fallingLeaves(60), onWay(0, 30, Layout::StartZ - 10));
    scene.emit(fallingLeaves(50, Gold), onWay(0, R + 30, Layout::RidgeZ - 20));
    ambience::birds(scene, onWay(0, 90, Layout::TempleZ), 30, theme().ink);

    // The ridge's cliff over the lake, and the stream that falls from it.
    const Spot cliff = onWay(-24, Layout::Water, -50);
    scene.place("BigCliff01", mossyRock(3, 3.4f).scaled({1.4f, 1.1f, 0.8f}), cliff).untouchable();
    scene.place("river", block({5, 0.3f, 40}, theme().water.shaded(1.2f)), onWay(-30, R + 0.1f, -74)).untouchable();
    scene
        .place("WaterfallAnimatedShort", block({4, R + 2, 0.6f}, theme().water.shaded(1.4f)),
               onWay(-30, Layout::Water, -53))
        .untouchable();
    scene.place("landMass02", mossyRock(7, 2.6f), onWay(40, Layout::Water - 2, -30)).untouchable();
    scene.place("landMass05", mossyRock(8, 2.2f), onWay(-52, Layout::Water - 2, -10)).untouchable();
}

View& buildShore(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, Layout::StartZ + 8), ahead(0, 7, Layout::TowerZ - 6));
    scene.decorate(pontoon(10, 28, 6), onWay(-2, 0.2f, 14).yawed(180));
    scene.decorate(boat(14).yawed(70), onWay(-14, Layout::Water + 0.8f, 4));
    // The maples of the shore, the first visitors' bench and its page, and the spade by a heap of raked leaves.
    scene.place("treeWhite04", maple(1, 0.9f), onWay(-26, 0, Layout::StartZ + 2)).untouchable();
    scene.place("treeWhite10", maple(2, 0.8f), onWay(30, 0, Layout::StartZ - 6)).untouchable();
    scene.place("treeWhiteL11", maple(3, 1.1f), onWay(-36, 0, Layout::TowerZ - 14)).untouchable();
    scene.place("treeWhite04Decimate", maple(4, 1.2f), onWay(44, 0, Layout::TowerZ - 20)).untouchable();
    scene.place("treeWhite10Decimate", maple(5, 1), onWay(28, R, Layout::RidgeZ - 10)).untouchable();
    scene.place("treeWhiteL11Decimate", maple(6, 1.1f), onWay(-30, R, Layout::TempleZ + 12)).untouchable();
    const Spot seat = onWay(7, 0, Layout::StartZ - 6).yawed(-20);
    scene.decorate(bench(), seat);
    scene.place("note1", props::note(), seat.moved(1, 1.45f, 0).tilted(80).yawed(12)).from(start);
    const Spot heap = onWay(-9, 0, Layout::StartZ - 4);
    scene.place("heap0", leafLitter(3, 40, 3).scaled({1, 10, 1}), heap).untouchable();
    scene.place("SpadeInventory", spade(), heap.moved(1.8f, 1, 0).rolled(-25)).untouchable();
    scene.place("rock0", mossyRock(1, 1.2f), onWay(-18, 0, Layout::StartZ - 12)).untouchable();
    scene.place("rockSmall", mossyRock(2, 0.6f), onWay(18, 0, Layout::StartZ - 2)).untouchable();
    scene.place("PaintGrassLP0", leafLitter(4, 30, 5), onWay(4, 0.06f, Layout::TowerZ + 8)).untouchable();
    scene.place("PaintGrass0", leafLitter(5, 30, 6), onWay(-4, 0.06f, Layout::TeleportZ + 10)).untouchable();
    scene.place("leaves1", leafLitter(6, 50, 7), onWay(0, 0.07f, Layout::StartZ - 16)).untouchable();
    scene.place("SpearPlantPot0", basin(1.6f, 1.8f), onWay(-5, 0, Layout::StartZ - 10)).untouchable();
    scene.place("SpearPlant0", mapleShrub(4).scaled(0.5f), onWay(-5, 1.8f, Layout::StartZ - 10)).untouchable();
    scene.place("ForestBall1", mossyRock(9, 0.9f), onWay(24, 0, Layout::TeleportZ + 6)).untouchable();
    scene.place("ground", block({30, 0.4f, 20}, theme().path.shaded(0.9f)), onWay(0, -0.35f, Layout::StartZ - 6))
        .untouchable();
    scene.place("Cylinder", prism(12, 1.2f, 9, theme().stone), onWay(20, 0, Layout::StartZ - 20)).untouchable();
    props::pot(scene, "Pot11", onWay(-7, 0, Layout::StartZ - 12)).from(start);
    props::pot(scene, "Pot12", onWay(-17, 0, Layout::StartZ - 8)).from(start);

    // The teleporter, which carries the player up to the ridge across the lake.
    View& teleporter = scene.view("camTeleporter", ahead(Layout::TeleportX - 2, 0, Layout::TeleportZ + 17),
                                  ahead(Layout::TeleportX, RingHeight, Layout::TeleportZ));
    const Spot ringAt = onWay(Layout::TeleportX, 0, Layout::TeleportZ);
    scene.place("Teleport1", teleporterRing() + teleporterLight(), ringAt).untouchable();
    teleporter.zoomArea("zoomRidge", ringAt.moved(0, RingHeight + 1, -0.5f), {2 * RingInner, 2 * RingInner, 1});
    start.zoom("zoomTeleporter", ahead(Layout::TeleportX - 2, 0, Layout::TeleportZ + 8));
    scene.via("viaRidge0", ringAt.moved(0, RingHeight + 1, 0).position, ahead(0, R + 8, Layout::DoorZ));
    props::pot(scene, "Pot21", onWay(Layout::TeleportX - 6, 0, Layout::TeleportZ + 4)).from(teleporter);

    // The great sphere: three bronze rings round a granite ball on a plinth, which turn one after another once the
    // mini tower's button is down.
    const Spot sphereAt = onWay(Layout::SphereX, 0, Layout::SphereZ);
    scene.decorate(capped(prism(8, 7, 2, theme().stone, 0.3f), Moss, -Infinity, 0.95f) +
                       ball(3.2f, theme().stone.shaded(0.9f), 2).at(0, 9, 0) +
                       block({1, 2, 1}, theme().trim).at(0, 2, 0),
                   sphereAt);
    Prop& great = scene.place("bigSphere", {}, sphereAt.moved(0, 9, 0));
    great.untouchable();
    const struct {
        const char* name;
        float radius;
        Vec3 axis;
        Spot pose;
    } rings[] = {
        {"bigSphere1", 5.2f, Vec3::up, Spot{}},
        {"bigSphere2", 4.6f, Vec3::right, Spot{}.yawed(90)},
        {"bigSphere3", 4, Vec3::forward, Spot{}.tilted(90)},
    };
    for (const auto& [name, radius, axis, pose] : rings)
        great.place(name, ring(radius - 0.5f, radius, 0.5f, Bronze, 28), pose).swings(360, axis).untouchable();
    scene.via("camMiniTowerCinema", ahead(Layout::SphereX + 14, 6, Layout::SphereZ + 22),
              ahead(Layout::SphereX, 9, Layout::SphereZ));
    props::pot(scene, "Pot22", onWay(Layout::SphereX + 8, 0, Layout::SphereZ + 6)).from(start);
    return start;
}

void buildMiniTower(Scene& scene, View& shore) {
    View& view = scene.view("camMiniTower", ahead(Layout::TowerX + 1, 0, Layout::TowerZ + 14),
                            ahead(Layout::TowerX, 7.5f, Layout::TowerZ));
    shore.zoom("zoomMiniTower", ahead(Layout::TowerX + 1, 0, Layout::TowerZ + 7));
    const Spot at = onWay(Layout::TowerX, 0, Layout::TowerZ);
    // The tower: a granite pillar under a little roof, a gold notch over each sphere, where its mark must point.
    scene
        .place("miniTower",
               block({5, 13, 3}, theme().stone) + roof(7, 5, 2).at(0, 13.2f, 0) +
                   glyphs::chevron(Gold).scaled(0.8f).rolled(180).at(0, SphereLow + SphereRadius + 0.9f, -1.6f) +
                   glyphs::chevron(Gold).scaled(0.8f).rolled(180).at(0, SphereHigh + SphereRadius + 0.9f, -1.6f),
               at)
        .untouchable();
    // The spheres stand in the world's own frame, so that their marks point up at an angle of 0.
    for (const auto& [name, height] :
         {std::pair{"miniTowerSphere1", SphereLow}, std::pair{"miniTowerSphere2", SphereHigh}}) {
        Prop& sphere = scene.place(name, towerSphere(), Spot(at.moved(0, height, -1.2f).position));
        sphere.from(view).touchShape();
    }
    // The button at the tower's foot, bound under the top board, which it answers to nowhere else.
    Prop& board = scene["A4"];
    const Spot button = at.moved(0, 2.4f, -1.6f);
    board.place("miniTowerFrame", props::buttonFrame(0.9f), board.local(button.moved(0, 0, 0.45f))).untouchable();
    board.place("miniTowerButton", props::button(0.9f, glyphs::dot(Gold).scaled(0.6f)), board.local(button))
        .slides({0, 0, 0.3f})
        .from(view)
        .touch(0.2f);
    props::pot(scene, "Pot13", onWay(Layout::TowerX - 4, 0, Layout::TowerZ - 2)).from(view);
    props::pot(scene, "Pot14", onWay(Layout::TowerX + 4.5f, 0, Layout::TowerZ - 3)).from(view);
}

void buildRidge(Scene& scene) {
    constexpr float F0 = Layout::Floor0, TerraceFront = Layout::DoorZ + Layout::TerraceDepth;
    View& ridge = scene.view("camRidge", ahead(4, R, Layout::RidgeZ), ahead(0, R + 16, Layout::TempleZ));
    scene
        .place("Teleport2", teleporterRing() + teleporterLight(),
               onWay(Layout::TeleportX + 4, R, Layout::RidgeZ - 4).yawed(150))
        .untouchable();
    // The plinth's terrace before the door, and the broad stairs up to it from the ridge.
    scene.decorate(capped(block({26, F0 - R, Layout::TerraceDepth}, theme().stone), Moss, -Infinity, 0.95f),
                   onWay(0, R, Layout::DoorZ + Layout::TerraceDepth / 2));
    scene.decorate(steps(16, F0 - R, Layout::StairsRun).yawed(180), onWay(0, R, TerraceFront + Layout::StairsRun));
    for (float side : {-1.0f, 1.0f}) scene.decorate(lantern(6), onWay(side * 10, R, TerraceFront + Layout::StairsRun));
    ridge.zoom("zoomTempleEntrance", ahead(0, F0, Layout::DoorZ + 12));
    View& entrance = scene.view("camTempleEntrance", ahead(0, F0, Layout::DoorZ + 19), ahead(0, F0 + 6, Layout::DoorZ));
    props::pot(scene, "Pot30", onWay(-5.5f, F0, Layout::DoorZ + 5)).from(entrance);
    props::pot(scene, "Pot31", onWay(6, F0, Layout::DoorZ + 6)).from(entrance);
    props::pot(scene, "Pot32", onWay(-12, R, Layout::RidgeZ - 6)).from(ridge);
}

} // namespace tolvane::ridge129
