#include "engine/math/Functions.h"
#include "levels/episode2/25/Level25.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <fmt/core.h>

#include <numbers>

// The last place of the forest's first stretch: a stepped pyramid that rises out of a lagoon above the canopy. Its four
// storeys turn on a fixed heart, each driven by a column that stands out in the water: a storey shows its stair, a
// blank wall or its door to the front, and the climb up the front goes past every stair to the first door. Inside
// the three lower storeys a board of stones copies the layouts that a panel tells over, and the crown's shrine hides
// the gravity halls, whose machines lift stones and turn the water upward, and above them the portal.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartZ = 150, PyrZ = -100, WaterLevel = -3;
constexpr float PlinthTop = 4, PlinthWidth = 180;
/// Each storey's foot, height and width; each stands on the one below, and the top of the fourth is the crown.
struct Storey {
    float bottom, height, width;
};
constexpr Storey Storeys[4] = {{PlinthTop, 24, 160}, {28, 24, 128}, {52, 24, 100}, {76, 20, 76}};
constexpr float CrownTop = 96, WallThick = 4, DoorWidth = 14, DoorHeight = 17;
/// The shrine on the crown: its front and back, and its width.
constexpr float ShrineFront = PyrZ + 16, ShrineBack = PyrZ - 30, ShrineWidth = 44, ShrineHeight = 26;
constexpr float ShrineRoof = CrownTop + ShrineHeight + 1.5f;
/// The hole of the shrine's stair in the crown's roof, ahead of the pyramid's middle by these distances, and its
/// half width.
constexpr float StairHoleNear = 14, StairHoleFar = -2, StairHoleHalf = 7;
/// The gravity hall's hatch, and the shaft over it up to the shrine's roof: right of the stair, ahead of the middle.
constexpr float HatchLeft = 12, HatchRight = 20, HatchNear = 12, HatchFar = 4;

/// The little pyramid that marks which storey a thing belongs to: four tiers, the one counted from the foot in jade.
Shape tierSign(int tier) {
    Shape sign;
    for (int k = 0; k < 4; ++k)
        sign += box({2.4f - 0.5f * float(k), 0.5f, 0.2f}, k == tier ? episode2::Jade : theme().ink.shaded(0.6f), 0)
                    .at(0, 0.3f + 0.6f * float(k));
    return sign;
}

/// What a storey shows to the front at each quarter: its stair at home, a blank wall, its door at a half, a wall.
Shape stairGlyph(Paint paint) {
    Shape glyph;
    for (int k = 0; k < 4; ++k) glyph += box({1.0f - 0.25f * float(k), 0.25f, 0.1f}, paint, 0).at(0, 0.25f * float(k));
    return glyph.at(0, -0.4f);
}
Shape doorGlyph(Paint paint) {
    return stroke({{-0.35f, -0.5f}, {-0.35f, 0.3f}, {0, 0.5f}, {0.35f, 0.3f}, {0.35f, -0.5f}}, 0.14f, 0.1f, paint);
}

// The pyramid.

/// One storey, about its own vertical axis: four walls round a hollow, the stair up its home face, the door in the
/// face opposite, and the water eyes and jade courses of the forest's builders on the two faces between.
Shape storeyShape(int n) {
    const Storey& s = Storeys[n];
    const float w = s.width, h = s.height, half = w / 2;
    const Shape side = episode2::wall(w, h, WallThick);
    Shape shape = side.at(0, 0, -half + WallThick / 2) + side.yawed(90).at(half - WallThick / 2, 0, 0) +
                  side.yawed(-90).at(-half + WallThick / 2, 0, 0);
    // The door's face, in three parts round its opening. The crown has no door: nothing is entered from its front.
    const float beside = (w - DoorWidth) / 2;
    if (n == 3) shape += side.yawed(180).at(0, 0, half - WallThick / 2);
    const Shape pier = episode2::wall(beside, h, WallThick).yawed(180);
    if (n < 3)
        shape += pier.at(DoorWidth / 2 + beside / 2, 0, half - WallThick / 2) +
                 pier.at(-DoorWidth / 2 - beside / 2, 0, half - WallThick / 2) +
                 block({DoorWidth, h - DoorHeight, WallThick}, theme().stone).at(0, DoorHeight, half - WallThick / 2) +
                 episode2::gateway(DoorWidth, DoorHeight).yawed(180).at(0, 0, half + 0.2f);
    // The roof on which the next storey stands. The crown's has two holes: the shrine's stair, and the gravity
    // hall's hatch under the shaft at the shrine's right front.
    const auto roof = [&](float x0, float x1, float z0, float z1) {
        return box({x1 - x0, 1.6f, z1 - z0}, theme().trim, 0.1f).at((x0 + x1) / 2, h - 0.8f, (z0 + z1) / 2);
    };
    if (n < 3) {
        shape += roof(-half, half, -half, half);
    } else {
        // In the storey's own frame z runs away from the front, so the holes' distances ahead of the middle are
        // negative here.
        const float stairNear = -StairHoleNear, stairFar = -StairHoleFar, hatchNear = -HatchNear, hatchFar = -HatchFar;
        const float sx = StairHoleHalf;
        shape += roof(-half, half, -half, stairNear) + roof(-half, half, stairFar, half);
        shape += roof(-half, -sx, stairNear, stairFar) + roof(sx, HatchLeft, stairNear, stairFar) +
                 roof(HatchRight, half, stairNear, stairFar) + roof(HatchLeft, HatchRight, stairNear, hatchNear) +
                 roof(HatchLeft, HatchRight, hatchFar, stairFar);
    }
    // The stair up the home face, standing on the terrace below.
    const float run = n == 0 ? 10 : 12;
    shape += buildings::stairs(16, h, run).at(0, 0, -half - run);
    // A jade course under the roof all round, and the water eyes on the faces between stair and door.
    shape += episode2::eyeBand(w - 12).at(0, h - 3.2f, -half - 0.1f);
    shape += (episode2::eyeBand(w - 12).yawed(90).at(half + 0.1f, h - 3.2f, 0)).withMirror();
    for (int k = 0; k <= n; ++k)
        shape += (disc(1.2f, 0.4f, episode2::Jade, 12).at(-6 + 3.0f * float(k) - 1.5f * float(n), h / 2, -0.2f))
                     .yawed(90)
                     .at(half + 0.1f, 0, 0);
    for (int k = 0; k <= n; ++k)
        shape += (disc(1.2f, 0.4f, episode2::Jade, 12).at(-6 + 3.0f * float(k) - 1.5f * float(n), h / 2, -0.2f))
                     .yawed(-90)
                     .at(-half - 0.1f, 0, 0);
    shape += episode2::vines(12, 7, 3 + n).at(-half + 14, h - 0.5f, -half - 0.3f);
    shape += episode2::vines(10, 6, 7 + n).yawed(90).at(half + 0.3f, h - 0.5f, half - 16);
    return shape;
}

/// The pyramid's four storeys on their plinth, with the bars that climb up their home faces, and the shrine on the
/// crown with its door and the key holders either side of it.
void buildPyramid(Scene& scene) {
    const Spot centre = onWay(0, 0, PyrZ);
    scene.decorate(block({PlinthWidth, PlinthTop, PlinthWidth}, theme().trim) +
                       episode2::eyeBand(PlinthWidth - 20).at(0, 2, -PlinthWidth / 2 - 0.1f),
                   centre);
    // The fixed heart on which the storeys turn shows between them as a dark collar.
    for (const Storey& s : Storeys)
        scene.decorate(prism(16, s.width / 2 - 3, 0.8f, theme().panel, 0.1f), centre.moved(0, s.bottom - 0.2f, 0));

    // The bar on the plinth's front, and one on each storey's home face beside its stair.
    const auto bar = [&](Place& on, std::string_view name, const Spot& at) {
        on.decorate(plate(1.6f, 9, 0.3f, theme().panel, 0.05f), at.moved(0, 4.5f, 0.2f));
        on.place(name, box({1.0f, 2, 0.5f}, episode2::Jade.shaded(0.7f), 0.1f).at(0, 1), at.moved(0, 0.2f, -0.1f))
            .slides({0, 6.6f, 0})
            .untouchable();
    };
    bar(scene, "bar0", onWay(12, 0.2f, PyrZ + PlinthWidth / 2 + 0.2f));
    for (int n = 0; n < 4; ++n) {
        const Storey& s = Storeys[n];
        const Spot at = onWay(0, s.bottom, PyrZ);
        scene.place(numbered("empPyramidLevel", n + 1), {}, at).untouchable();
        Prop& storey = scene.place(numbered("pyramidLevel", n + 1), storeyShape(n), at);
        storey.orient(Vec3::forward, Vec3::up).untouchable();
        bar(storey, numbered("bar", n + 1), at.moved(12, 5, -s.width / 2 - 0.1f));
    }

    // The shrine on the crown, fixed on the heart: the door and the hall of the stair down into the crown, the shaft
    // that rises from the gravity hall's hatch at its right front, and the portal on its roof.
    const Spot front = onWay(0, CrownTop, ShrineFront);
    const float depth = ShrineFront - ShrineBack, w = ShrineWidth;
    const auto roof = [](float x0, float x1, float z0, float z1) {
        return box({x1 - x0, 1.5f, z1 - z0}, theme().trim, 0.1f).at((x0 + x1) / 2, ShrineHeight, (z0 + z1) / 2);
    };
    const float hatchNear = ShrineFront - PyrZ - HatchNear, hatchFar = ShrineFront - PyrZ - HatchFar;
    scene.decorate(episode2::wall(depth, ShrineHeight, 3).yawed(90).at(w / 2, 0, depth / 2) +
                       episode2::wall(depth, ShrineHeight, 3).yawed(90).at(-w / 2, 0, depth / 2) +
                       episode2::wall(w, ShrineHeight, 3).at(0, 0, depth) +
                       episode2::wall((w - DoorWidth) / 2, ShrineHeight, 3).at((w + DoorWidth) / 4, 0).withMirror() +
                       block({DoorWidth, ShrineHeight - DoorHeight, 3}, theme().stone).at(0, DoorHeight) +
                       episode2::gateway(DoorWidth, DoorHeight).at(0, 0, -1.7f) +
                       roof(-w / 2 - 1.5f, w / 2 + 1.5f, -1.5f, hatchNear) +
                       roof(-w / 2 - 1.5f, w / 2 + 1.5f, hatchFar, depth + 1.5f) +
                       roof(-w / 2 - 1.5f, HatchLeft, hatchNear, hatchFar) +
                       roof(HatchRight, w / 2 + 1.5f, hatchNear, hatchFar) +
                       episode2::eyeBand(w - 6).at(0, ShrineHeight - 2.4f, -1.6f) +
                       episode2::vines(12, 8, 5).at(-10, ShrineHeight - 0.5f, -1.8f) +
                       episode2::vines(9, 6, 6).at(12, ShrineHeight - 0.5f, -1.8f),
                   front);
    scene.place("empDoorPyramidCenter", {}, front).untouchable();
    scene.place("doorPyramidCenter", props::door(DoorWidth, DoorHeight), front.moved(0, 0, -0.2f))
        .glides({0, -DoorHeight + 0.4f, 0})
        .untouchable();
    Prop& sand = scene.attach("FallingSand", {}, front.moved(0, DoorHeight + 0.4f, -1.6f));
    sand.object().add<ParticleSystem>(episode2::fallingGrit(DoorWidth, 3));
    // The stair down from the door into the crown's storey, with jade laid along the tops of its side walls to light
    // the way down. The walls climb from 2 over the foot to 1.6 over the last tread, and run level over it.
    const float drop = CrownTop - Storeys[3].bottom, run = 20, tread = run / std::max(1.0f, std::round(drop / 1.25f));
    Shape rails;
    constexpr int Lengths = 100;
    for (int i = 0; i < Lengths; ++i) {
        const float z = run * (float(i) + 0.5f) / float(Lengths);
        const float top = z < run - tread ? 2 + (z + 1) * (drop - 0.4f) / (run - tread + 1) : drop + 1.6f;
        rails +=
            box({0.5f, 0.3f, run / float(Lengths) + 0.1f}, glow(episode2::Jade, 0.45f), 0).at(6.75f, top + 0.1f, z);
    }
    scene.decorate(buildings::stairs(12, -drop, run) + rails.withMirror().yawed(180).at(0, -drop, run),
                   onWay(0, CrownTop, ShrineFront - 3));
    scene.place("empDoorOutsideTemple", {}, front.moved(0, 0, -8)).untouchable();
}

/// The top of the crown: the two key holders either side of the shrine's door, the door and its stair.
void buildCrownTerrace(Scene& scene) {
    View& top =
        scene.view("camTempleTopLevel", ahead(0, CrownTop, PyrZ + 37.5f), ahead(0, CrownTop + 7, ShrineFront - 4));
    scene.decorate(buildings::paving(60, 20), onWay(0, CrownTop, PyrZ + 27));
    const char* bodies[] = {"keyHolder1", "keyHolder2"};
    const char* holders[] = {"keyHolderLeft", "keyHolderRight"};
    const char* placed[] = {"key1InPlace", "key2InPlace"};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -4.5f : 4.5f;
        const Spot post = onWay(x, CrownTop, ShrineFront + 7);
        scene
            .place(bodies[side],
                   block({3, 6, 3}, theme().trim) + box({3.6f, 0.6f, 3.6f}, episode2::Bronze, 0.1f).at(0, 6) +
                       tierSign(side == 0 ? 1 : 2).at(0, 2, -1.6f),
                   post)
            .untouchable();
        const Spot keyhole = post.moved(0, 4, -1.6f);
        scene.place(holders[side], props::socket(rectangle(1.2f, 2.4f)), keyhole).from(top);
        // The gate key turns home as it is pushed up to its slot, and comes to rest just before the slot's edge, so
        // that it turns clear of the edge and of the stone behind.
        scene.place(placed[side], props::key(rectangle(1.2f, 2.4f)).shape, keyhole.moved(0, 0, -0.82f))
            .moves([](float value) { return Spot().rolled(90 * value).moved(0, 0, 0.3f * value); })
            .untouchable();
    }
    top.zoomArea("insideTopFloorZoom", onWay(0, CrownTop + DoorHeight / 2, ShrineFront - 2),
                 {DoorWidth - 2, DoorHeight - 1, 2});
    props::pot(scene, "pot70", onWay(20, CrownTop, PyrZ + 22)).from(top);
    scene.via("camTempleTopFloorDownstairsInside", ahead(0, CrownTop + 10, ShrineFront - 4),
              ahead(0, CrownTop - 4, ShrineFront - 22));
    scene.via("camTempleTopFloorUpstairsInside", ahead(0, Storeys[3].bottom + 12, ShrineFront - 22),
              ahead(0, Storeys[3].bottom + 9, PyrZ + 24));
}

// The columns that turn the storeys.

/// A column in the water with the turning drum that drives storey `n` (0 to 3) near its head: the drum shows what
/// the storey shows to the front, a stair at home, walls at the quarters and the door at a half.
void buildColumn(Scene& scene, int n, const Spot& at, std::string_view empty, View& view) {
    constexpr float Height = 26, DrumY = 11, Radius = 2.6f;
    scene.decorate(episode2::column(Height, 2.2f) + prism(8, 4, 1.4f, theme().trim, 0.2f).at(0, -1) +
                       tierSign(n).scaled(1.2f).at(0, DrumY + 4.6f, -2.3f),
                   at);
    Prop& holder = scene.place(empty, {}, at.moved(0, DrumY, 0));
    holder.untouchable();
    Shape drum = prism(16, Radius, 3.2f, Accent, 0.2f).at(0, -1.6f);
    // Round the drum the four faces: the stair at the front at home, then walls, the door at a half.
    for (int q = 0; q < 4; ++q) {
        const Shape mark = q == 0   ? stairGlyph(episode2::Jade).scaled(1.4f)
                           : q == 2 ? doorGlyph(episode2::Jade).scaled(1.4f)
                                    : box({1.2f, 0.2f, 0.1f}, theme().ink.shaded(0.5f), 0);
        drum += mark.at(0, 0, -Radius - 0.05f).yawed(-90.0f * float(q));
    }
    Prop& rotator = holder.place(numbered("columnFloorRotate", n + 1), Model(drum));
    rotator.orient(Vec3::forward, Vec3::up).from(view).touch(0.4f);
    // A bronze tooth over the drum marks the front.
    scene.decorate(box({0.5f, 0.8f, 0.6f}, episode2::Bronze, 0.1f), at.moved(0, DrumY + 2.2f, -Radius - 0.3f));
}

void buildColumns(Scene& scene, View& start, View& across) {
    View& first = scene.view("camColumn1", ahead(-6, 0, 128), ahead(-18, 10, 106));
    buildColumn(scene, 0, onWay(-18, 0, 108).yawed(-25), "empty89", first);
    scene.place("empColumnFloor1Rotate", {}, onWay(-18, 0, 108)).untouchable();
    start.zoom("column1Zoom", ahead(-4, 0, 128));
    props::pot(scene, "pot61", onWay(-12, 0, 111)).from(first);

    View& second = scene.view("camColumn2", ahead(34, 0, 66), ahead(44, 10, 40));
    buildColumn(scene, 1, onWay(44, 0, 44).yawed(18), "empColumnFloor2Rotate", second);
    start.zoom("rightBridgeZoom");
    props::pot(scene, "pot22", onWay(38, 0, 52)).from(second);
    // By the second column a carving: four storeys, the second turned a hair off true, and the sign of a letter.
    const Spot carving = onWay(36, 0, 47).yawed(30);
    scene.decorate(episode2::stele(6, 9), carving);
    Shape hint;
    for (int k = 0; k < 4; ++k)
        hint += box({4.4f - 0.8f * float(k), 1.0f, 0.2f}, theme().ink.shaded(0.8f), 0)
                    .rolled(k == 1 ? 7 : 0)
                    .at(0, 1.2f * float(k));
    scene.decorate(hint.at(0, 3, -0.9f) + props::noteSign().scaled(1.2f).at(0, 8, -0.9f), carving);

    // The last two stand in the court, beyond the circle that the first storey's corners sweep as it turns.
    const float z = PyrZ + Storeys[0].width / 2 * std::numbers::sqrt2_v<float> + 4;
    View& third = scene.view("camColumn3", ahead(-18, 0, z + 30), ahead(-19, 10, z + 2));
    buildColumn(scene, 2, onWay(-24, 0, z + 4), "empColumnFloor3Rotate", third);
    buildColumn(scene, 3, onWay(-13, 0, z), "empColumnFloor4Rotate", third);
    across.zoom("column3Zoom", ahead(-17, 7, z + 8));
    // The lid at the third column's foot, over the third note.
    const Spot caseAt = onWay(-19, 0, z + 13);
    scene.decorate(block({5, 2.4f, 4}, theme().trim) + props::noteSign().scaled(0.8f).at(0, 1.2f, -2.05f), caseAt);
    scene.place("note3", props::note(), caseAt.moved(0, 2.5f, 0).tilted(80)).from(third);
    scene.place("note3Lid", block({5, 0.8f, 4}, theme().stone.shaded(1.1f)), caseAt.moved(0, 2.4f, 0))
        .glides({5.4f, 0, 0})
        .untouchable();
}

// The land and the water.

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, -20}, 330, 25);
    land.chasm({ahead(-600, -14, 72), ahead(0, -14, 70), ahead(600, -14, 66)}, 50);
    land.pad(ahead(0, 0, StartZ - 10), 110, 60).pad(ahead(0, 0, 10), 200, 60).pad(ahead(44, 0, 48), 22, 20);
    land.pad(ahead(0, 0, PyrZ), 220, 220);
    land.path({ahead(4, 0, StartZ + 30), ahead(0, 0, StartZ), ahead(-22, 0, 104)});
    scene.decorate(episode2::dress(land, 60));
    scene.decorate(landforms::water(1400, 60), onWay(0, WaterLevel, 70));
    episode2::sky(scene, south, 9);
    scene.emit(episode2::mist({160, 4, 30}), onWay(0, WaterLevel + 3, 70));
    scene.emit(effects::motes({90, 40, 90}, Color::hex(0xfff0c0)), onWay(0, 40, PyrZ + 40));
    ambience::birds(scene, onWay(0, 140, PyrZ), 90, theme().blossom);
    ambience::butterflies(scene, onWay(4, 5, StartZ - 16), 12, theme().blossom);
    // The canopy crowds the lagoon's shores, its crowns as high as the first storeys.
    scene.decorate(episode2::canopyTree(3).scaled(1.5f).at(-80, 0, 150) +
                       episode2::canopyTree(5).scaled(1.4f).at(86, 0, 140) +
                       episode2::canopyTree(7).scaled(1.8f).at(-120, 0, 10) +
                       episode2::canopyTree(8).scaled(1.7f).at(124, 0, -20) +
                       episode2::canopyTree(10).scaled(1.6f).at(-118, 0, -170) +
                       episode2::canopyTree(11).scaled(1.6f).at(120, 0, -190) +
                       episode2::fallenColumn(12, 4).yawed(30).at(18, WaterLevel + 0.6f, 60) +
                       episode2::fallenColumn(9, 6).yawed(-40).at(-70, WaterLevel + 0.6f, 76),
                   onWay(0, 0, 0));
}

/// The two bridges over the lagoon: the left to the pyramid's court, the right to the second column's islet.
void buildBridges(Scene& scene) {
    scene.decorate(buildings::bridge(56, 10), onWay(-12, 0, 70));
    scene.decorate(buildings::bridge(34, 8), onWay(40, 0, 76));
    scene.via("camRightBridge", ahead(40, 12, 96), ahead(44, 10, 40));
}

// The floors inside the storeys.

/// The names of one floor's parts.
struct FloorParts {
    int n;
    std::string mid, left, right, leftZoom, rightZoom, via;
};

/// The room inside a storey, fixed on the heart while the storey turns round it.
constexpr float RoomWidth = 50, RoomDepth = 34;
/// How far the room's outer faces and corner blocks stand out from its inner faces.
constexpr float RoomShell = buildings::WallThickness + 0.7f;
/// A turning storey's inner walls sweep a circle round the heart; what is fixed inside it keeps this far within.
constexpr float SweepClearance = 1;
/// The radius within which a storey's inner walls leave room for what is fixed inside it.
float sweptRadius(int n) {
    return Storeys[n].width / 2 - WallThick - SweepClearance;
}
/// The room's front: as near the storey's door as its corners can stand without the turning walls passing into them.
float floorFront(int n) {
    const float r = sweptRadius(n), half = RoomWidth / 2 + RoomShell;
    return PyrZ + std::sqrt(r * r - half * half) - RoomShell;
}
float floorBack(int n) {
    return floorFront(n) - RoomDepth;
}
/// The storey's door, in the outer face of its front at home.
float doorZ(int n) {
    return PyrZ + Storeys[n].width / 2;
}

/// The short way from the storey's door to the room's, paved and walled, narrow enough that the turning walls pass
/// clear of its end.
void buildDoorPassage(Scene& scene, int n) {
    constexpr float Side = 1.5f, Height = DoorHeight + 1;
    const float half = DoorWidth / 2 + Side, r = sweptRadius(n);
    const float from = floorFront(n) + RoomShell, to = PyrZ + std::sqrt(r * r - half * half);
    const float length = to - from;
    const Shape side = block({Side, Height, length}, theme().stone);
    scene.decorate(buildings::paving(DoorWidth, length) + side.at(DoorWidth / 2 + Side / 2, 0, 0).withMirror() +
                       block({DoorWidth + 2 * Side, 1.2f, length}, theme().trim).at(0, Height, 0),
                   onWay(0, Storeys[n].bottom, (from + to) / 2));
}

/// A machine's centre piece: a jade star on a bronze hub.
Shape machinePiece() {
    Shape star;
    for (int k = 0; k < 6; ++k)
        star += box({0.5f, 2.2f, 0.4f}, episode2::Jade, 0.1f).at(0, 1.1f).rolled(60.0f * float(k));
    return star + disc(0.8f, 0.6f, episode2::Bronze, 12);
}

/// A gate key, modelled round its middle: its bow wears the sign of the storey that keeps it.
Shape gateKey(int n) {
    return ring(0.5f, 1.0f, 0.35f, episode2::Bronze, 14).at(0, 1.4f) + tierSign(n).scaled(0.3f).at(0, 1.1f, -0.2f) +
           box({0.45f, 2.4f, 0.35f}, episode2::Bronze, 0.08f).at(0, -0.6f) +
           box({0.9f, 0.35f, 0.35f}, episode2::Bronze, 0.05f).at(0.4f, -1.5f);
}

std::string capitalised(std::string_view name) {
    std::string out(name);
    out[0] = char(std::toupper(out[0]));
    return out;
}

/// A board of nine stones with its slider and its stops, on a wall facing the viewer, and the sign of the storey whose
/// panel it copies.
void buildBoard(Scene& scene, const Spot& face, int floor, int stops, int copies, View& view) {
    constexpr float Pitch = 2.6f;
    scene.decorate(props::panel({12, 15}) + tierSign(copies).at(-4.6f, 5.6f, -0.1f) +
                       tierSign(floor).scaled(0.6f).at(4.6f, 5.6f, -0.1f),
                   face.moved(0, 1.5f, 0));
    for (int k = 0; k < 9; ++k) {
        const Vec2 cell = gridCell(k, 3, 3, {Pitch, Pitch});
        const Spot at = face.moved(cell.x, cell.y + 2.6f, -0.1f);
        scene.decorate(props::tileBed(rectangle(2.2f, 2.2f)), at);
        scene.place(fmt::format("empG{}Floor{}", k + 1, floor + 1), {}, at).untouchable();
        scene.place(fmt::format("floor{}g{}", floor + 1, k + 1), props::tile(2.0f), at)
            .slides({0, 0, -0.9f})
            .from(view)
            .touch(0.1f);
    }
    // The slider under the board, with a notch at each stop.
    const Spot groove = face.moved(-4, -4.2f, -0.1f);
    const float travel = props::fingerTravel(0.3f, 12);
    scene.decorate(props::groove({travel, 0}, stops), groove);
    scene.place(fmt::format("empSliderFloor{}", floor + 1), {}, groove).untouchable();
    scene.place(fmt::format("sliderFloor{}", floor + 1), props::handle({travel, 0}, {1.4f, 1.4f}), groove)
        .slides({travel, 0, 0})
        .from(view);
    if (floor == 2)
        for (int k = 0; k < 4; ++k)
            scene
                .place(numbered("floor3ActivePuzzle", k + 1), props::light(0.3f, episode2::Jade),
                       groove.moved(travel * float(k) / 3, -1.4f, 0))
                .untouchable();
}

/// A panel of stone studs that rise and sink as it tells its layouts over, with the storey's sign. Panel 2 has lost
/// the two studs of its right column's upper half; their sockets stand empty.
void buildPanel(Scene& scene, const Spot& face, int panel) {
    constexpr float Pitch = 2.6f;
    scene.decorate(props::panel({11, 13}) + tierSign(panel).at(0, 5.2f, -0.1f), face);
    // Over the panel that has lost two studs the builders carved the way its corner stone goes round.
    if (panel == 1) scene.decorate(glyphs::turnArrow(true, episode2::Jade).scaled(1.4f).at(4, 5.2f, -0.1f), face);
    for (int k = 0; k < 9; ++k) {
        const Vec2 cell = gridCell(k, 3, 3, {Pitch, Pitch});
        const Spot at = face.moved(cell.x, cell.y - 0.6f, -0.1f);
        scene.decorate(ring(0.9f, 1.2f, 0.2f, theme().trim, 12), at);
        if (panel == 1 && (k == 2 || k == 5)) {
            scene.decorate(disc(0.5f, 0.3f, theme().rock.shaded(0.7f), 6), at);
            continue;
        }
        scene
            .place(fmt::format("level{}HintPanelButton{}", panel + 1, k + 1),
                   prism(12, 0.85f, 0.5f, episode2::Jade.shaded(0.7f), 0.1f).tilted(-90), at)
            .slides({0, 0, -0.8f})
            .untouchable();
    }
}

/// Each floor's stone: the lowest warm with its lamps, the middle cool with its jade, the highest pale under its wells.
Color floorStone(int n) {
    constexpr Color tints[3] = {Color::hex(0x9a8c6e), Color::hex(0x6a9080), Color::hex(0x9aa69a)};
    return tints[n];
}

/// Daylight let down through a well in the ceiling, slanting with the sun, to a bright patch on the floor.
Shape lightShaft(float height, float lean) {
    const Paint air{buildings::Lamplight.withAlpha(0.1f), Surface::Veil};
    const float length = height / maths::cos(radians(lean));
    return box({4, length, 4}, air, 0).at(0, length / 2).tilted(lean) +
           plate(4.6f, 4.6f, 0.05f, {buildings::Lamplight.withAlpha(0.3f), Surface::Veil}, 0).tilted(90).at(0, 0.08f) +
           plate(4.4f, 4.4f, 0.3f, shining(buildings::Lamplight), 0)
               .tilted(90)
               .at(0, height - 0.1f, height * maths::tan(radians(lean)));
}

/// What lights a floor and makes it its own: lanterns on the lowest, jade on the middle, wells of daylight on the
/// highest.
void lightFloor(Scene& scene, int n, float y, float frontZ, float backZ) {
    const float height = Storeys[n].height - 4;
    // A line of light along the foot of each wall, where the paving meets it.
    const Color line = n == 1 ? episode2::Jade : buildings::Lamplight;
    for (float x : {-RoomWidth / 2 + 0.3f, RoomWidth / 2 - 0.3f})
        scene.decorate(box({0.3f, 0.3f, RoomDepth - 4}, glow(line, 0.5f), 0), onWay(x, y + 0.5f, (frontZ + backZ) / 2));
    scene.decorate(box({RoomWidth - 4, 0.3f, 0.3f}, glow(line, 0.5f), 0), onWay(0, y + 0.5f, backZ + 0.3f));
    // The back wall's reward is flanked by what lights the floor, where whoever stands at the door sees it.
    if (n == 0) {
        // The builders' own lanterns, basalt with jade burning in their chambers, tall enough to stand over the reward.
        int seed = 1;
        for (float x : {-8.5f, 8.5f}) scene.decorate(episode2::stoneLantern(11, seed++), onWay(x, y, backZ + 3));
        for (float x : {-21.5f, 21.5f}) scene.decorate(episode2::stoneLantern(13, seed++), onWay(x, y, frontZ - 3));
    } else if (n == 1) {
        for (float x : {-8.5f, 8.5f}) scene.decorate(episode2::fireBowl(), onWay(x, y, backZ + 3));
        for (float x : {-21.5f, 21.5f}) scene.decorate(episode2::fireBowl(), onWay(x, y, frontZ - 3));
        // The eye band on the back wall is inlaid with jade that glows.
        for (float up : {height - 3.2f, height - 0.8f})
            scene.decorate(box({RoomWidth - 6, 0.35f, 0.1f}, glow(episode2::Jade, 0.7f), 0),
                           onWay(0, y + up, backZ + 0.15f));
    } else {
        for (float x : {-11.0f, 11.0f}) {
            scene.decorate(lightShaft(height, 12), onWay(x, y, backZ + 9));
            scene.decorate(lightShaft(height, 12), onWay(x, y, frontZ - 9));
        }
    }
}

View& buildFloor(Scene& scene, const FloorParts& parts) {
    const Storey& s = Storeys[parts.n];
    const float y = s.bottom, frontZ = floorFront(parts.n), backZ = floorBack(parts.n);
    // The room behind the door, fixed on the heart while the storey turns round it.
    // Its ceiling stays under the storey's roof, which turns over it.
    buildings::Room plan{
        .width = RoomWidth, .depth = RoomDepth, .height = s.height - 4, .ceiling = buildings::Ceiling::Closed};
    plan.front = {buildings::Opening{0, DoorWidth - 1, DoorHeight - 1, 0}};
    plan.color = floorStone(parts.n);
    scene.decorate(buildings::room(plan) + episode2::eyeBand(46).at(0, s.height - 6, 15.9f),
                   onWay(0, y, (frontZ + backZ) / 2));
    buildDoorPassage(scene, parts.n);
    lightFloor(scene, parts.n, y, frontZ, backZ);
    View& mid = scene.view(parts.mid, ahead(0, y, frontZ - 3), ahead(0, y + 8, backZ));
    // Whoever climbs to a door looks in at it from out beyond the foot of the storey's stair: the climb is only made
    // with the door turned to the front, but nearer in the stair's treads would fill the view whenever it stands there.
    scene.via(parts.via, ahead(0, y + 11, doorZ(parts.n) + 20), ahead(0, y + 8, backZ));

    // The board on the left wall, the panel on the right, the reward in the back's middle.
    const Spot board = Spot(ahead(-24.9f, y + 8, (frontZ + backZ) / 2 - 2)).facing(east);
    const Spot panel = Spot(ahead(24.9f, y + 8, (frontZ + backZ) / 2 - 2)).facing(west);
    const int copies = parts.n == 0 ? 0 : parts.n == 1 ? 2 : 1;
    const int stops = parts.n == 0 ? 3 : 4;
    Prop& boardAnchor = scene.attach(fmt::format("board{}", parts.n + 1), {}, board);
    View& boardView = boardAnchor.closeUp(parts.left, {14, 17}, Spot(0, 1, 0));
    buildBoard(scene, board, parts.n, stops, copies, boardView);
    mid.zoom(parts.leftZoom);
    Prop& panelAnchor = scene.attach(fmt::format("panel{}", parts.n + 1), {}, panel);
    panelAnchor.closeUp(parts.right, {13, 15});
    buildPanel(scene, panel, parts.n);
    mid.zoom(parts.rightZoom);
    return mid;
}

/// Floor 1's reward: a column in the back wall's niche that sinks into the floor and bares the first machine's piece.
void buildFloor1(Scene& scene) {
    View& mid =
        buildFloor(scene, {0, "camTempleFloor1InsideMid", "camTempleFloor1InsideLeft", "camTempleFloor1InsideRight",
                           "floor1InsideLeftZoom", "floor1InsideRightZoom", "camTempleFloor1"});
    const float y = Storeys[0].bottom, backZ = floorBack(0);
    const Spot niche = onWay(0, y, backZ + 1.2f);
    scene.decorate(plate(8, 12, 0.4f, theme().panel, 0.05f).at(0, 6, 0.8f) + props::pedestal(4, 1.6f).at(0, 0, 0.2f),
                   niche);
    Prop& anchor = scene.attach("niche1", {}, niche.moved(0, 6, 0));
    View& column = anchor.closeUp("camTempleFloor1InsideColumn", {10, 12});
    scene.place("item_gravityMachinePiecePickup1", machinePiece(), niche.moved(0, 5.2f, -0.4f).tilted(-20))
        .from(column)
        .touch(0.4f)
        .item(Level25::itemKinds[Level25::Items::CenterPiece1]);
    scene.place("empFloor1ColumnRevealer", {}, niche.moved(0, 0, -1.6f)).untouchable();
    scene.place("floor1ColumnRevealer", episode2::column(13, 2.4f), niche.moved(0, 0, -1.6f))
        .glides({0, -13.4f, 0})
        .untouchable();
    scene.via("camActionColumn", ahead(10, y + 12, backZ + 22), ahead(0, y + 6, backZ));
    mid.zoomArea("floor1InsideMiddleZoom", niche.moved(0, 6.5f, -2), {7, 13, 2});
    props::pot(scene, "pot42", onWay(18, y, backZ + 6)).from(mid);
}

/// Floors 2 and 3: a stone case in the back wall's middle that rises with a gate key in its top.
void buildKeyFloor(Scene& scene, int n) {
    const std::string f = std::to_string(n + 1);
    const std::string mid = "camTempleFloor" + f + "InsideMid";
    // Floor 2's panel answers floor 3's board and floor 3's floor 2's: each board wears the sign of the other.
    const char* middleZoom = n == 1 ? "floor2InsideMidZoom" : "floor3InsideMiddleZoom";
    View& view =
        buildFloor(scene, {n, mid, "camTempleFloor" + f + "InsideLeft", "camTempleFloor" + f + "InsideRight",
                           "floor" + f + "InsideLeftZoom", "floor" + f + "InsideRightZoom", "camTempleFloor" + f});
    const float y = Storeys[n].bottom, backZ = floorBack(n);
    const Spot caseAt = onWay(0, y, backZ + 5);
    scene.decorate(plate(9, 4, 0.3f, theme().panel, 0) + rim(rectangle(9, 4), 0.5f, 0.6f, theme().trim),
                   caseAt.moved(0, 0.1f, 0).tilted(90));
    scene.decorate(episode2::stele(8, 12).at(0, 0, 4), caseAt);
    const std::string riser = "level" + f + "KeyRiser";
    // At rest the case and its key lie under the floor.
    constexpr float Sunk = 8;
    scene.place("empLevel" + f + "KeyRiser", {}, caseAt.moved(0, -Sunk, 0)).untouchable();
    Prop& kase = scene.place(
        riser, block({6, 6, 3}, theme().stone.shaded(1.1f)) + box({6.6f, 0.5f, 3.6f}, episode2::Bronze, 0.1f).at(0, 6),
        caseAt.moved(0, -Sunk, 0));
    kase.glides({0, Sunk, 0}).untouchable();
    Prop& anchor = scene.attach("case" + f, {}, caseAt.moved(0, 7, 0));
    View& close = anchor.closeUp(n == 1 ? "camTempleFloor2InsideMidKey" : "camTempleFloor3InsideMidKey", {12, 13},
                                 Spot(0, -2, 0));
    scene.place(n == 1 ? "key1" : "key2", gateKey(n), caseAt.moved(0, 6.8f - Sunk, -0.2f).tilted(-25))
        .from(close)
        .touch(0.5f)
        .item(Level25::itemKinds[n == 1 ? Level25::Items::GateKey1 : Level25::Items::GateKey2]);
    view.zoomArea(middleZoom, caseAt.moved(0, 6, -1), {9, 12, 2});
    scene.via(n == 1 ? "camTempleFloor2InsideLeftAction" : "camTempleFloor3InsideLeftAction",
              ahead(-14, y + 12, backZ + 24), ahead(0, y + 5, backZ));
    props::pot(scene, n == 1 ? "pot41" : "pot68", onWay(-18, y, backZ + 6)).from(view);
}

/// Before the pyramid: the court at its foot, from which its front is climbed.
void buildCourt(Scene& scene, View& across) {
    View& court = scene.view("camInfrontTemple", ahead(0, 0, PyrZ + 112), ahead(0, 30, PyrZ));
    across.zoom("templeInFrontZoom");
    scene.decorate(buildings::paving(40, 20), onWay(0, 0.05f, PyrZ + 100));
    // The climb starts at the foot of the front's middle, where the first storey's stair comes down at home.
    court.zoomArea("templeClimbZoom", onWay(0, PlinthTop + 12, PyrZ + Storeys[0].width / 2 + 2), {18, 24, 4});
    scene.decorate(episode2::stele(5, 8) + stairGlyph(episode2::Jade).scaled(2).at(0, 5.4f, -0.8f) +
                       doorGlyph(episode2::Jade).scaled(2).at(0, 2.6f, -0.8f),
                   onWay(-9, 0, PyrZ + 96).yawed(-20));
    props::pot(scene, "pot54", onWay(8, 0, PyrZ + 98)).from(court);
    props::pot(scene, "pot10", onWay(12, 0, PyrZ + 94)).from(court);
    scene.place("Cube", block({4, 3, 4}, theme().trim), onWay(-15, 0, PyrZ + 95)).untouchable();
}

// The gravity hall inside the crown.

/// A gravity machine: a ring that turns over a pedestal with a seat for its centre piece, and a console beside it with
/// its start and stop buttons under their covers.
void buildMachine(Scene& scene, int m, const Spot& at, View& room, View& running) {
    const std::string k = std::to_string(m);
    const std::string g = "gravityMachine" + k;
    scene.decorate(
        prism(8, 4.5f, 5, theme().trim, 0.3f) + ring(4.8f, 5.4f, 0.5f, episode2::Bronze, 16).laidFlat().at(0, 5), at);
    scene.place(g + "Parent", {}, at.moved(0, 6, 0)).untouchable();
    scene
        .place(g + "CenterPiece1",
               ring(5, 6.2f, 0.8f, episode2::Bronze.shaded(0.8f), 16).laidFlat() +
                   box({12.6f, 0.4f, 0.6f}, episode2::Bronze, 0.1f),
               at.moved(0, 8, 0))
        .orient(Vec3::forward, Vec3::up)
        .untouchable();
    scene.place(g + "CenterPiece2", machinePiece().scaled(1.6f).laidFlat(), at.moved(0, 8, 0))
        .orient(Vec3::forward, Vec3::up)
        .untouchable();
    scene.place(g + "CenterPiecePosition", {}, at.moved(0, 6.5f, 0)).from(room).touch({7, 4, 7});
    // The console with its two buttons.
    // The rooms are seen from the hall's middle, looking back towards the pyramid's front: the console faces that way.
    const Spot console = at.moved(m == 1 ? 7.5f : -7.5f, 0, 2).yawed(m == 1 ? 160.0f : 200.0f);
    scene.decorate(block({6, 7, 3}, theme().trim) + box({6.6f, 0.6f, 3.6f}, episode2::Bronze, 0.1f).at(0, 7) +
                       glyphs::arrow(episode2::Jade).rolled(90).at(-1.4f, 6.2f, -1.6f) +
                       glyphs::arrow(episode2::Jade).rolled(-90).at(1.4f, 6.2f, -1.6f),
                   console);
    const char* roles[] = {"Normal", "Reverse"};
    for (int b = 0; b < 2; ++b) {
        const Spot key = console.moved(b == 0 ? -1.4f : 1.4f, 4.2f, -1.6f);
        const std::string button = g + "Button" + roles[b];
        scene.place("emp" + capitalised(button), {}, key).untouchable();
        scene.place(button, props::button(0.9f, b == 0 ? glyphs::triangle().rolled(-90) : glyphs::square(), 12), key)
            .from(b == 0 ? room : running);
        const std::string reveal = g + "ButtonReveal" + std::to_string(b + 1);
        scene.place("emp" + capitalised(reveal), {}, key).untouchable();
        scene.place(reveal, plate(2.4f, 2.4f, 0.3f, theme().stone.shaded(1.1f), 0.1f), key.moved(0, 0, -0.7f))
            .glides({0, -2.8f, 0})
            .untouchable();
    }
    Prop& glow = scene.attach(m == 1 ? "L25ParticlesOrange1" : "L25ParticlesRed1", {}, at.moved(0, 9, 0));
    glow.object().add<ParticleSystem>(effects::motes({8, 4, 8}, m == 1 ? Color::hex(0xffa040) : Color::hex(0xff5040)));
    Prop& rise = scene.attach(m == 1 ? "L25ParticlesOrange2" : "L25ParticlesRed2", {}, at.moved(0, 2, 0));
    rise.object().add<ParticleSystem>(
        effects::motes({14, 12, 14}, m == 1 ? Color::hex(0xffc070) : Color::hex(0xff8060)));
}

/// A stone that lies on the floor and floats up to `height` while its machine runs, tipping as it goes.
void floatingStone(Scene& scene, int n, const Spot& at, float height, float tip) {
    scene.place(numbered("empGravityStone", n), {}, at).untouchable();
    scene.place(numbered("gravityStone", n), block({5, 1.8f, 4}, theme().stone.shaded(1.05f)), at)
        .moves([height, tip](float value) {
            const float t = value * value * (3 - 2 * value);
            return Spot(0, height * t, 0).rolled(tip * t);
        })
        .untouchable();
}

View& buildGravityHall(Scene& scene) {
    const float y = Storeys[3].bottom;
    const auto at = [&](float x, float dz) { return onWay(x, y, PyrZ + dz); };
    const auto eye = [&](float x, float dz) { return ahead(x, y, PyrZ + dz); };
    const auto look = [&](float x, float h, float dz) { return ahead(x, y + h, PyrZ + dz); };
    // The hall is paved over the dark collar of the heart on which the storeys turn, which would leave its floor black.
    scene.decorate(buildings::paving(56, 56, Color::hex(0x9aa49a)), onWay(0, y + 0.62f, PyrZ));
    for (float x : {-10.0f, 10.0f}) scene.decorate(episode2::column(18.4f, 1.4f), at(x, -31));
    // Jade burns between the columns at the back, the first light that whoever comes down the stair sees.
    for (float x : {-5.0f, 5.0f}) scene.decorate(episode2::fireBowl(), at(x, -30));
    // More burns at the stair's foot and before the machines' rooms, and a line of jade is inlaid round the edge of
    // the paving, so that the hall is lit to its corners as the floors above are.
    for (float x : {-9.5f, 9.5f}) scene.decorate(episode2::fireBowl(), at(x, -10));
    const Paint inlay = glow(episode2::Jade, 0.5f);
    Shape edge;
    for (float side : {-27.6f, 27.6f})
        edge += box({0.4f, 0.3f, 55}, inlay, 0).at(side, 0.8f, 0) + box({55, 0.3f, 0.4f}, inlay, 0).at(0, 0.8f, side);
    scene.decorate(edge, at(0, 0));

    View& entrance = scene.view("cam1GravityRoom2", eye(0, -9), look(0, 7, -30));
    View& hub = scene.view("cam1GravityRoom5", eye(0, -24), look(0, 6, 10));
    entrance.zoom("gravityRoom5Zoom", look(0, 0, -24));
    // The first bay, on the left at the back: the handle that raises the portal's key.
    View& first = scene.view("camGravityRoom1", eye(-12, -16), look(-24, 6, -26));
    scene.via("gravityRoom1Zoom", 0, look(-6, 12, -14), look(-20, 8, -24));
    entrance.zoomArea("gravityRoom1Zoom", onWay(-15, y + 7, PyrZ - 22), {10, 14, 4});
    const Spot riser = at(-22, -26).facing(south - 30);
    scene.decorate(block({7, 4, 4}, theme().trim) + plate(4, 4, 0.2f, theme().panel, 0).laidFlat().at(0, 4.05f), riser);
    scene.place("empPortalKeyRiser", {}, riser.moved(0, 4, 0)).untouchable();
    scene.place("portalKeyRiser", prism(6, 1.6f, 3, theme().stone.shaded(1.15f), 0.1f), riser.moved(0, 1, 0))
        .glides({0, 3.6f, 0})
        .untouchable();
    scene.place("item_portalKey", props::portalKey(), riser.moved(0, 5.6f, 0).tilted(-30))
        .from(first)
        .touch(0.4f)
        .item(Level25::itemKinds[Level25::Items::Key]);
    // The handle's slot faces whoever stands in the bay, so that its grip keeps up with the finger.
    const Spot slot = Spot(riser.moved(-6, 6, 0.5f).position).seenFrom(first.eye());
    const float travel = props::fingerTravel(0.75f, distance(first.eye(), slot.position));
    scene.decorate(props::panel({travel + 3, 3}).at(travel / 2, 0, 0.3f) + props::groove({travel, 0}, 2), slot);
    scene.place("handle", props::handle({travel, 0}, {1.4f, 1.4f}), slot).slides({travel, 0, 0}).from(first);
    scene.place("handleFw", {}, slot.moved(travel, 0, 0)).untouchable();
    props::pot(scene, "pot2", at(-16, -26)).from(first);

    // The second bay, on the right at the back: the builders' carving of the machines at work.
    View& third = scene.view("cam1GravityRoom3", eye(12, -16), look(24, 7, -26));
    scene.via("gravityRoom3Zoom", 0, look(6, 12, -14), look(20, 8, -24));
    entrance.zoomArea("gravityRoom3Zoom", onWay(15, y + 7, PyrZ - 22), {10, 14, 4});
    const Spot mural = at(24, -26.5f).facing(south + 30);
    scene.decorate(episode2::stele(10, 14), mural);
    Shape carving = ring(1.6f, 2.2f, 0.2f, theme().ink, 12).at(-2.4f, 4.4f) +
                    disc(1.2f, 0.2f, episode2::Jade, 8).at(-2.4f, 4.4f) +
                    glyphs::arrow(theme().ink).rolled(90).at(0, 4.4f) +
                    box({2.4f, 0.8f, 0.2f}, theme().ink, 0).at(2.6f, 3).rolled(-10) +
                    box({2.4f, 0.8f, 0.2f}, theme().ink, 0).at(2.2f, 6).rolled(14) +
                    glyphs::turnArrow(true, episode2::Jade).at(-2.4f, 8);
    scene.decorate(carving.at(0, 2, -0.9f), mural);
    props::pot(scene, "pot4", at(16, -26)).from(third);

    // The room beside, on the right: where the builders left a letter.
    View& sixth = scene.view("cam1GravityRoom6", eye(16, -4), look(28, 6, 2));
    scene.via("gravityRoom6Zoom", 0, look(10, 12, -12), look(24, 8, 0));
    hub.zoomArea("gravityRoom6Zoom", onWay(25, y + 7, PyrZ - 2), {6, 12, 6});
    scene.decorate(props::pedestal(4, 1.6f), at(25, 0));
    scene.place("note2", props::note(), at(25, 0).moved(0, 4.6f, 0).tilted(-60)).from(sixth);
    props::pot(scene, "pot69", at(25, 6)).from(sixth);

    // The first machine's room, at the left front, with its stones and the ledge that they reach.
    View& room4 = scene.view("cam1GravityRoom4", eye(-16, 0), look(-17, 6, 18));
    View& run4 = scene.view("cam2GravityRoom4", Spot(ahead(-8, y + 9, PyrZ - 2)).lookingAt(look(-22, 4, 20)));
    hub.zoomArea("gravityRoom4Zoom", onWay(-18, y + 8, PyrZ + 16), {12, 14, 6});
    room4.zoomArea("gravityRoom4BackZoom", onWay(-6, y + 6, PyrZ - 8), {6, 10, 4});
    buildMachine(scene, 1, at(-18, 18), room4, run4);
    floatingStone(scene, 1, at(-27.5f, 8), 4, 8);
    floatingStone(scene, 2, at(-28.5f, 14), 7, -6);
    floatingStone(scene, 3, at(-27.5f, 20), 10, 5);
    scene.decorate(block({8, 10, 8}, theme().trim) + box({8.6f, 0.6f, 8.6f}, episode2::Bronze, 0.1f).at(0, 10),
                   at(-24, 26));
    View& ledge = scene.view("cam3GravityRoom4", Spot(ahead(-25, y + 17, PyrZ + 18)).lookingAt(look(-24, 10.5f, 26)));
    scene.via("gravityRoom7Zoom", 0, look(-26, 10, 16), look(-24, 10, 26));
    run4.zoomArea("gravityRoom7Zoom", onWay(-26, y + 10, PyrZ + 20), {6, 4, 6});
    scene.place("item_gravityMachinePiecePickup2", machinePiece(), at(-24, 26).moved(0, 10.8f, 0).tilted(-30))
        .from(ledge)
        .touch(0.5f)
        .item(Level25::itemKinds[Level25::Items::CenterPiece2]);
    props::pot(scene, "pot9", at(-4, 24)).from(room4);

    // The second machine's room, at the right front, under the hatch to the shaft and the roof.
    View& room8 = scene.view("cam1GravityRoom8", eye(20, 0), look(19, 6, 18));
    View& run8 = scene.view("cam2GravityRoom8", Spot(ahead(12, y + 8, PyrZ + 2)).lookingAt(look(21, 11, 14)));
    hub.zoomArea("gravityRoom8Zoom", onWay(18, y + 8, PyrZ + 16), {12, 14, 6});
    room8.zoomArea("gravityRoom8BackZoom", onWay(4, y + 6, PyrZ - 8), {6, 10, 4});
    buildMachine(scene, 2, at(22, 20), room8, run8);
    scene.place("empGravityMachine2MiddlePiece", prism(8, 3, 1, theme().trim, 0.2f), at(22, 20).moved(0, 5, 0))
        .untouchable();
    scene.place("empGravityMachine2SmallPiece", prism(8, 1.2f, 2, episode2::Bronze, 0.2f), at(22, 20).moved(0, 11, 0))
        .untouchable();
    scene.place("empGravityMachine2BottomPiece", prism(8, 5.4f, 0.6f, theme().trim, 0.2f), at(22, 20)).untouchable();
    floatingStone(scene, 4, at(23, 4), 7, 10);
    floatingStone(scene, 5, at(28, 10), 11, -8);
    // The hatch's four leaves slide out from its middle to its corners.
    for (int d = 0; d < 4; ++d) {
        const float sx = d % 2 ? 1.0f : -1.0f, sz = d / 2 ? 1.0f : -1.0f;
        const Spot leaf =
            onWay((HatchLeft + HatchRight) / 2 + sx * 2, CrownTop - 1.8f, PyrZ + (HatchNear + HatchFar) / 2 + sz * 2);
        const Spot open = leaf.moved(sx * 4.4f, 0, -sz * 4.4f);
        scene.place(numbered("empCellinngDoor", d + 1), {}, open).untouchable();
        scene.place(numbered("cellinngDoor", d + 1), box({4, 0.4f, 4}, theme().stone.shaded(1.1f), 0.05f), open)
            .glides({-sx * 4.4f, 0, sz * 4.4f})
            .untouchable();
    }
    // The water that the machine sends up, and the pools that it gathers on the ceiling.
    for (int k = 0; k < 2; ++k) {
        Prop& fall = scene.attach(k == 0 ? "Waterfall35 (2)" : "Waterfall35 (3)", {},
                                  at(k == 0 ? 27 : 16, k == 0 ? 8 : 26).moved(0, 0.4f, 0));
        fall.decorate(episode2::waterfall(3, CrownTop - y - 2).rolled(180));
    }
    scene.place("celingPortalPools", landforms::water(10, 10).rolled(180), at(18, 14).moved(0, CrownTop - y - 2.2f, 0))
        .untouchable();
    View& roofTop = scene.view(
        "camGravityRoom9", Spot(ahead(16, ShrineRoof + 12, PyrZ + 8)).lookingAt(ahead(2, ShrineRoof + 5, PyrZ - 14)));
    scene.via("gravityRoom9Zoom", 0, ahead(17, ShrineRoof - 14, PyrZ + 10), ahead(16, ShrineRoof, PyrZ + 2));
    run8.zoomArea("gravityRoom9Zoom", onWay(16, CrownTop - 2, PyrZ + 8), {8, 4, 8});
    props::pot(scene, "pot58", at(6, 16)).from(room8);
    scene.via("gravityRoom4BackZoom", 0, look(-10, 12, -10), look(0, 8, -24));
    return roofTop;
}

/// The portal on the shrine's roof, above the shaft.
void buildPortal(Scene& scene, View& roofTop) {
    View& view = scene.view("camPortal", ahead(0, ShrineRoof, PyrZ + 8), ahead(0, ShrineRoof + 10, PyrZ - 14));
    roofTop.zoom("portalZoom", ahead(9.5f, ShrineRoof, PyrZ - 2));
    episode2::portal(view, onWay(0, ShrineRoof, PyrZ - 14));
    // Once the key is in, the light in the ring is what takes the last step.
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(view).touchShape();
}

} // namespace

template <>
void buildLevelScene<25>() {
    Scene scene(25, Level25::bindings, Level25::zooms, episode2::jungle);
    buildLand(scene);
    buildBridges(scene);
    View& start = scene.view("camMain", ahead(2, 0, StartZ), ahead(0, 30, PyrZ));
    scene.place("note1", props::note(), onWay(7, 4, StartZ - 22).yawed(-20)).from(start);
    scene.decorate(episode2::stele(3, 6), onWay(7, 0, StartZ - 23).yawed(-20));
    props::pot(scene, "pot63", onWay(-9, 0, StartZ - 32)).from(start);
    props::pot(scene, "pot44", onWay(13, 0, StartZ - 36)).from(start);

    View& across = scene.view("camLeftBridgeAcross", ahead(-12, 0, 46), ahead(-10, 26, PyrZ));
    start.zoom("leftBridgeZoom");
    scene.via("leftBridgeZoom", 0, ahead(-12, 12, 100), ahead(-12, 10, 40));
    props::pot(scene, "pot39", onWay(-2, 0, 20)).from(across);
    buildPyramid(scene);
    buildCrownTerrace(scene);
    buildColumns(scene, start, across);
    buildCourt(scene, across);
    buildFloor1(scene);
    buildKeyFloor(scene, 1);
    buildKeyFloor(scene, 2);
    buildPortal(scene, buildGravityHall(scene));
    scene.unseen({"pot6_1", "pot6_2", "pot6_3", "pot6_4", "Empty", "column2Zoom", "leftBridgeAcrossZoom"});
    scene.finish();
}

} // namespace tolvane
