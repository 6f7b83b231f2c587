#include "levels/episode4/122/Level122.h"
#include "levels/episode4/122/Scene122.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/world/Weathering.h"

// The seed garden at the west end of the boards' path: the chest of seeds that the three keys open, the first bed where
// the seedling is planted and watered, the garden's well, and the winch of the second bed, which raises its plants as
// stairs once its pointer is wound round to the leaf at its top.
namespace tolvane::garden122 {

using namespace solids;
using namespace episode4;
using L = Level122;

namespace {

constexpr float Cross1Z = Layout::Cross1Z, GardenX = 86;
constexpr float ChestX = GardenX + 22, BedZ = Cross1Z - 16, WellZ = Cross1Z + 13, WinchX = GardenX + 24,
                WinchZ = Cross1Z - 22;
/// The garden well's axle over its rim, and the rope, which the logic lengthens from once to three times as long.
constexpr float AxleHeight = 11, RopeLength = 5, ShaftRadius = 3.2f, WheelRadius = 2.6f;

Shape bucket() {
    return cone(10, 1.1f, 1.4f, 2.2f, theme().wood).at(0, -3.4f) +
           ring(1.3f, 1.5f, 0.3f, Bronze, 12).tilted(90).at(0, -2.2f) +
           ring(1.45f, 1.6f, 0.12f, theme().trim, 16, 270, 450).yawed(90).at(0, -1.6f);
}

/// A plant of the garden: a stem and broad leaves, `height` tall, its leaves `leaf` long.
Shape plant(float height, Color leaves, float leaf) {
    Shape shape = rod({0, 0, 0}, {0, height, 0}, 0.25f, Moss.shaded(0.7f));
    for (int i = 0; i < 4; ++i)
        shape += leafMark(leaf, leaves).tilted(70).yawed(90 * float(i)).at(0, height * (0.4f + 0.15f * float(i)));
    return shape;
}
Shape plant(float height, Color leaves) {
    return plant(height, leaves, height * 0.45f);
}

/// A plant of the second bed, which grows into a step of the stairs: a stout stem, a pair of leaves half way up and
/// another higher, both turned across the row so that they clear the neighbours, and at its top a broad rosette of
/// leaves laid nearly flat, the tread.
Shape stairPlant(float height, Color leaves, float acrossRow) {
    // Each leaf springs from the stem at its foot: a leaf tilted by 55 or 80 degrees from upright reaches out by its
    // length times these.
    constexpr Vec2 rising{0.574f, 0.819f}, flat{0.174f, 0.985f};
    const auto leaf = [&](float length, Vec2 lean, float tilt, float yaw, float at) {
        return leafMark(length, leaves)
            .tilted(tilt)
            .at(0, lean.x * length / 2, lean.y * length / 2)
            .yawed(yaw)
            .at(0, at);
    };
    Shape shape = cone(8, 0.55f, 0.28f, height, Moss.shaded(0.7f)) + cone(8, 0.75f, 0.45f, 0.6f, Moss.shaded(0.55f));
    for (int side = 0; side < 2; ++side) {
        const float yaw = acrossRow + 180 * float(side);
        shape += leaf(2.3f, rising, 55, yaw, height * 0.3f);
        shape += leaf(2.1f, rising, 55, yaw + 180 + 30, height * 0.5f);
        shape += leaf(1.9f, rising, 55, yaw - 30, height * 0.7f);
    }
    // The tread's leaves keep forty degrees off the row, so that none reaches a neighbour's stem.
    for (const float off : {0.0f, 50.0f, 130.0f, 180.0f, 230.0f, 310.0f})
        shape += leaf(1.7f, flat, 80, acrossRow + off, height - 0.2f);
    return shape;
}

void buildChest(Scene& scene, View& cross) {
    const Vec3 at = ahead(ChestX, 0, Cross1Z);
    View& close = scene.view("camSeeds", ahead(ChestX - 14, 0, Cross1Z), at + Vec3{0, 5, 0});
    cross.zoom("zoomSeeds", ahead(ChestX - 4, 0, Cross1Z));
    const Spot spot = Spot(at).seenFrom(close.eye());
    // A chest of granite open at its front, behind a shutter of timber.
    const Shape chestStone = block({10, 1.2f, 5}, theme().stone) + block({10, 1.2f, 5}, theme().stone).at(0, 6.8f) +
                             (block({1.8f, 5.6f, 5}, theme().stone).at(4.1f, 1.2f)).withMirror() +
                             box({6.4f, 5.6f, 0.8f}, theme().stone.shaded(0.6f), 0).at(0, 4, 2.1f) +
                             roof(12, 7, 2).at(0, 8.2f);
    Prop& chest = scene.place("seedChest", chestStone, spot);
    chest.untouchable();
    // The chest's shutter rolls up into its lintel once all three keys are in.
    chest
        .place("seedChestDoor",
               box({6.4f, 5.6f, 0.3f}, theme().wood, 0.05f).at(0, -2.8f) +
                   box({6.4f, 0.4f, 0.4f}, Bronze, 0.05f).at(0, -5.4f),
               {0, 6.8f, -2.7f})
        .untouchable();
    scene.place("seedChestFloor", box({6, 0.3f, 3}, theme().trim, 0), chest.world(Spot(0, 1.3f, -1))).untouchable();
    scene
        .place("seedling", plant(1.6f, Moss.shaded(1.4f)) + cone(8, 0.7f, 0.9f, 0.9f, Rust),
               chest.world(Spot(0, 1.45f, -0.6f)))
        .from(close)
        .touch(0.3f)
        .item(L::itemKinds[L::Items::LeafSeed]);
    // Three keyholes across the chest's top rail; any of the three keys fits any of them.
    for (int i = 0; i < 3; ++i) {
        const Spot hole = chest.world(Spot(-3 + 3 * float(i), 7.4f, -2.6f));
        Prop& target = scene.place(numbered("keyTarget", i + 1, 2), props::socket(polygon(4, 0.9f)), hole);
        target.from(close);
        Prop& placed =
            target.place(numbered("keyPlaced", i + 1, 2), props::key(polygon(4, 0.9f)).shape, Spot(0, 0, -0.3f));
        placed.untouchable();
        accentSpentOnceShown(target, placed);
    }
}

void buildBed(Scene& scene, View& cross) {
    const Vec3 at = ahead(GardenX + 12, 0, BedZ);
    // The bed is looked at from the crossing: a square of dark earth in a granite kerb, the seedling's hole in its
    // middle.
    const Spot spot = Spot(at).seenFrom(cross.eye());
    scene.decorate(capped(block({10, 0.8f, 8}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f) +
                       box({9, 0.3f, 7}, Color::hex(0x3a2a1c), 0).at(0, 0.8f),
                   spot);
    // The hole takes the seedling and the water, in either order; once it holds both, its ring goes grey, and the
    // bucket that watered it has come back empty for good.
    Prop& hole = scene.place("garden1seedsWater",
                             disc(1.2f, 0.1f, Color::hex(0x24180e), 12).tilted(90) +
                                 ring(1.2f, 1.5f, 0.15f, Accent, 16).tilted(90).at(0, 0.05f),
                             spot.moved(0, 1, 0));
    hole.from(cross).touch({5, 3, 5}, {0, 1, 0});
    accentSpentWhen(hole, [] { return L::garden1Plant1->visible && L::wasStamped(L::garden1water); });
    // The water rises in the earth, under the seedling's hole and the plants' feet.
    scene.place("garden1water", box({8.6f, 0.1f, 6.6f}, theme().water.shaded(1.3f), 0), spot.moved(0, 0.6f, 0))
        .glides({0, 0.24f, 0})
        .untouchable();
    Prop& garden = scene.place("garden1", {}, spot.moved(0, 0.95f, 0));
    garden.untouchable();
    const Vec2 plots[] = {{-2.6f, 1}, {0, -1.2f}, {2.6f, 1}};
    for (int i = 0; i < 3; ++i) {
        Prop& grown =
            garden.place(numbered("garden1Plant", i + 1), plant(4 + float(i), Crimson), {plots[i].x, 0, plots[i].y});
        grown.untouchable();
    }
}

void buildWell(Scene& scene, View& cross) {
    // The well stands north of the way, near enough the crossing to be seen from it.
    const Vec3 at = ahead(GardenX + 16, 0, WellZ);
    View& near = scene.view("camCrossWell", ahead(GardenX + 8, 0, WellZ - 4), at + Vec3{0, 4, 0});
    cross.zoom("zoomCrossWell", ahead(GardenX + 8, 0, WellZ - 4));
    View& close = scene.view("camWell2handle", ahead(GardenX + 6, 0, WellZ - 2), at + Vec3{0, AxleHeight, 0});
    cross.zoomArea("zoomWell2handle", Spot(at).moved(0, AxleHeight, 0), {6, 6, 4});
    const Spot frame = Spot(at).seenFrom(close.eye());
    // The dark of the shaft, seen down its mouth.
    scene.decorate(disc(ShaftRadius - 0.6f, 0.1f, Color::hex(0x141416), 16).tilted(90).at(0, 0.1f), frame);
    Prop& well = scene.place("wellGarden",
                             // A shaft open down the middle, where the rope and the bucket go down.
                             ring(ShaftRadius - 0.6f, ShaftRadius, 3, theme().stone, 12).tilted(90).at(0, 3) +
                                 (post(AxleHeight + 3, 1.2f).at(ShaftRadius + 0.8f, 0)).withMirror() +
                                 roof(2 * ShaftRadius + 6, 6, 2).at(0, AxleHeight + 3.2f),
                             frame);
    well.untouchable();
    Prop& axle = well.place("wellGardenAxle",
                            rod({0, 0, 0}, {0, 0, 2 * ShaftRadius + 1.6f}, 0.35f, theme().trim) +
                                disc(WheelRadius, 0.5f, theme().wood, 16) +
                                ring(WheelRadius - 0.3f, WheelRadius + 0.1f, 0.6f, Bronze, 16),
                            Spot(0, AxleHeight, -ShaftRadius - 0.6f));
    axle.swings(-360, towardsViewer).untouchable();
    axle.place("wellGardenHandle",
               rod({0, 0, 0}, {0, 0, -1.6f}, 0.3f, theme().trim) + touchable(ball(0.7f, Accent)).shape.at(0, 0, -1.8f),
               Spot(0, WheelRadius - 0.6f, -0.5f))
        .from(close)
        .touch({2, 2, 2.6f}, {0, 0, -1.1f});
    const Spot drum = well.world(Spot(0, AxleHeight - 0.9f, 0));
    scene.place("wellGardenRope", rod({0, 0, 0}, {0, -RopeLength, 0}, 0.12f, Color::hex(0xb59a6a), 5), drum)
        .orient(Vec3::forward, Vec3::down)
        .untouchable();
    const Spot up = drum.moved(0, -RopeLength, 0), down = drum.moved(0, -3 * RopeLength, 0);
    Prop& hanging = well.place("bucket2Placed", bucket(), well.local(up));
    hanging.follows({{0, up}, {1, down}}).untouchable();
    hanging.place("bucket2PlacedWater", disc(1.25f, 0.1f, theme().water, 12).tilted(90), Spot(0, -1.5f, 0))
        .untouchable();
    well.place("bucket2Target", {}, Spot(0, 5.5f, 0)).from(near).touch({2 * ShaftRadius, 5, 2 * ShaftRadius});
}

void buildWinch(Scene& scene, View& cross) {
    const Vec3 at = ahead(WinchX, 0, WinchZ);
    View& stairs = scene.view("camPlantStairs", ahead(WinchX - 20, 0, WinchZ + 2), at + Vec3{0, 6, 0});
    // Right of the bed, so that its hole takes no touch meant for the way.
    cross.zoom("zoomPlantStairs", ahead(WinchX - 4, 0, WinchZ + 8));
    const Spot spot = Spot(at).seenFrom(stairs.eye());
    // The winch's wheel on a granite post, its pointer to be wound round to the leaf at its top.
    Prop& puzzle = scene.place("garden2Puzzle", block({6, 9, 2}, theme().stone) + roof(7, 3, 1.4f).at(0, 9.2f),
                               spot.moved(-5, 0, 0));
    puzzle.untouchable();
    puzzle.decorate(leafMark(1.4f, shining(Gold)), {0, 8.1f, -1.05f});
    puzzle.decorate(ring(2.5f, 2.8f, 0.1f, Gold, 24), {0, 5, -1.05f});
    Prop& wheel = puzzle.place("garden2Rotate",
                               disc(2.3f, 0.4f, theme().wood, 20) + box({0.4f, 2, 0.2f}, Gold, 0).at(0, 1.1f, -0.45f),
                               {0, 5, -1.2f});
    wheel.swings(360, towardsViewer).untouchable();
    wheel.place("winchGarden2", touchable(ball(0.6f, Accent)), Spot(0, -1.6f, -0.6f))
        .from(stairs)
        .touch({1.8f, 1.8f, 1.6f});
    // Under the wheel, a hatch that opens on the third note when the winch is wound on and on one way.
    Prop& hatch = scene.place("NoteHatch", plate(rectangle(2.6f, 2), 0.3f, theme().trim, 0.05f),
                              puzzle.world(Spot(0, 1.6f, -1.1f)));
    hatch.slides({0, -2.2f, 0}).untouchable();
    hatch.place("note3", props::note(), Spot(0, 0, 0.2f).rolled(90)).from(stairs).touchShape();
    // The second bed: the plants that grow into stairs up to the third board's terrace.
    Prop& bed = scene.place("garden2", capped(block({10, 1, 8}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f),
                            spot.moved(5, 0, 2));
    bed.untouchable();
    // The row runs 2 to the right for 1.3 back; their leaves turn across it.
    constexpr float AcrossRow = 33;
    for (int i = 0; i < 4; ++i)
        // Their rosettes are the steps, each short enough to clear the next plant's as they grow.
        bed.place(numbered("garden2Plant", i + 1), stairPlant(5 + 2.5f * float(i), i % 2 ? Gold : Crimson, AcrossRow),
                  {-3 + 2 * float(i), 1, 2 - 1.3f * float(i)})
            .untouchable();
    scene.decorate(plant(6, Rust), spot.moved(12, 0, 4));
    scene.place("garden3Plant1", plant(7, Crimson), spot.moved(14, 0, -2)).untouchable();
    // The terrace above the second bed, up the stairs that its plants become, and the third board on it.
    const Spot terrace = spot.moved(6, 0, 14);
    scene.decorate(block({34, 10, 14}, theme().rock.shaded(0.8f)) +
                       capped(box({34, 0.4f, 14}, theme().ground, 0), Moss, -Infinity, 0.5f).at(0, 10),
                   terrace);
    buildThirdBoard(scene, stairs, terrace.moved(4, 10.2f, 0));
}

} // namespace

View& buildGarden(Scene& scene) {
    View& cross = scene.view("camCrossGarden", ahead(GardenX, 0, Cross1Z), ahead(GardenX + 30, 6, Cross1Z));
    scene.decorate(lantern(6), onWay(GardenX + 4, 0, Cross1Z - 6));
    scene.decorate(maple(2, 0.8f), onWay(GardenX + 30, 0, Cross1Z + 30));
    buildChest(scene, cross);
    buildBed(scene, cross);
    buildWell(scene, cross);
    buildWinch(scene, cross);
    return cross;
}

} // namespace tolvane::garden122
