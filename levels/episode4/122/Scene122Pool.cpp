#include "levels/episode4/122/Level122.h"
#include "levels/episode4/122/Scene122.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/world/Weathering.h"

// The pool's terrace east of the second crossing: the sunk pool that a lever by its edge drains, the portal standing
// on its floor under the water, the keeper's house where the well's crank hangs, and the well whose bucket the crank
// winds up and down.
namespace tolvane::garden122 {

using namespace solids;
using namespace episode4;
using L = Level122;

namespace {

constexpr float Cross2Z = Layout::Cross2Z, PoolX = Layout::PoolX;
/// The pool, east of the crossing: its middle, its size and how deep its floor lies.
constexpr float PoolMiddleX = Layout::PoolMiddleX, PoolWidth = Layout::PoolWidth, PoolLength = Layout::PoolLength,
                PoolDepth = Layout::PoolDepth;
/// The water stands this far under the rim when full, and sinks to the floor once drained.
constexpr float WaterTop = -1.2f;
/// The keeper's house north of the pool, and the well south of it.
constexpr float HouseZ = Cross2Z + 44, WellZ = Cross2Z - 42, WellX = PoolX - 22;
/// The well's axle stands this high over its rim, and the bucket hangs from it.
constexpr float AxleHeight = 11, RopeLength = 8;
/// The well's shaft, and its winding wheel on the front of the axle, with the crank's socket near its rim.
constexpr float ShaftRadius = 3.6f, Rim = 3, WheelRadius = 3, CrankAt = 2.2f;
/// The lever by the pool's edge.
constexpr float LeverArm = 6.35f;

Vec3 poolAt(float x, float y, float z) {
    return ahead(PoolMiddleX + x, y, Cross2Z + z);
}

/// The pool's walls of granite round its floor, with steps down at the side nearest the crossing.
void buildBasin(Scene& scene) {
    const Spot middle = Spot(poolAt(0, 0, 0)).facing(east);
    Shape basin = block({PoolLength, 1, PoolWidth}, theme().stone.shaded(0.7f)).at(0, -PoolDepth - 1);
    for (const float side : {-1.0f, 1.0f}) {
        basin += capped(block({PoolLength + 4, PoolDepth + 1, 2}, theme().stone.shaded(0.9f)), Moss, -Infinity, 0.9f)
                     .at(0, -PoolDepth, side * (PoolWidth / 2 + 1));
        basin += capped(block({2, PoolDepth + 1, PoolWidth}, theme().stone.shaded(0.9f)), Moss, -Infinity, 0.9f)
                     .at(side * (PoolLength / 2 + 1), -PoolDepth, 0);
    }
    // Lanterns at its corners, and a drain's grating in the floor under the lever.
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f})
            basin += lantern(5).at(x * (PoolLength / 2 + 1), 0, z * (PoolWidth / 2 + 1));
    basin += plate(rectangle(4, 4), 0.2f, theme().trim, 0.05f).tilted(90).at(PoolLength / 2 - 4, -PoolDepth + 0.05f, 8);
    scene.decorate(basin, middle);
    scene.decorate(steps(8, PoolDepth, 12), Spot(poolAt(PoolLength / 2 - 12, -PoolDepth, 0)).facing(east));
}

/// The keeper's house: a small hall of timber whose door stands open, and on its bench the well's crank.
void buildHouse(Scene& scene, View& cross) {
    View& inside = scene.view("camHouse", ahead(PoolX - 20, 0, HouseZ - 18), ahead(PoolX - 20, 4, HouseZ));
    scene.via("zoomHouse", 0, ahead(PoolX - 8, View::EyeHeight, Cross2Z + 14), ahead(PoolX - 20, 6, HouseZ));
    scene.via("zoomHouse", 1, ahead(PoolX - 16, View::EyeHeight, HouseZ - 26), ahead(PoolX - 20, 5, HouseZ));
    // The marks of the ways to the house and the well stand on the rim path, where the crossing's view reaches.
    cross.zoom("zoomHouse", ahead(PoolX - 8, 0, Cross2Z + 9));
    const Spot at = Spot(ahead(PoolX - 20, 0, HouseZ + 4)).facing(north);
    scene.place("hall", hut(20, 14, 16), at).untouchable();
    scene.place("hallWalls", (wall(16, 5, 2).yawed(90).at(16, 0, -4)).withMirror(), at).untouchable();
    const Spot bench = Spot(ahead(PoolX - 20, 0, HouseZ - 4)).seenFrom(inside.eye());
    scene.decorate(episode4::bench(), bench);
    scene
        .place("wellHandlePickup",
               rod({0, 0, 0}, {0, 2.2f, 0}, 0.35f, theme().trim) +
                   rod({0, 2.2f, 0}, {0, 2.2f, -1.8f}, 0.3f, theme().trim) +
                   touchable(ball(0.7f, Accent)).shape.at(0, 2.2f, -2.2f),
               bench.moved(-0.6f, 1.8f, 0).rolled(-70))
        .from(inside)
        .touch(0.4f)
        .item(L::itemKinds[L::Items::Handle]);
}

/// A wooden bucket bound in bronze, hanging from its handle's top at the origin.
Shape bucket() {
    return cone(10, 1.1f, 1.4f, 2.2f, theme().wood).at(0, -3.4f) +
           ring(1.3f, 1.5f, 0.3f, Bronze, 12).tilted(90).at(0, -2.2f) +
           ring(1.05f, 1.3f, 0.3f, Bronze, 12).tilted(90).at(0, -3.2f) +
           ring(1.45f, 1.6f, 0.12f, theme().trim, 16, 270, 450).yawed(90).at(0, -1.6f);
}

/// The pool's well: a round shaft of granite under a little roof on two posts, its axle running back from the winding
/// wheel that faces whoever stands before it, the rope wound on the axle and the bucket at the rope's end. A turn of
/// the crank on the wheel winds the bucket from the water up to the mouth.
View& buildWell(Scene& scene, View& cross) {
    const Vec3 at = ahead(WellX, 0, WellZ);
    View& close = scene.view("camWell1handle", ahead(WellX + 3, 0, WellZ + 22), ahead(WellX + 3, 5, WellZ));
    scene.via("zoomWell1Handle", 0, ahead(PoolX - 4, View::EyeHeight, Cross2Z - 14), at + Vec3{0, 6, 0});
    scene.via("zoomWell1Handle", 1, ahead(WellX + 4, View::EyeHeight, WellZ + 24), at + Vec3{0, 6, 0});
    cross.zoom("zoomWell1Handle", ahead(PoolX - 10, 0, Cross2Z - 9));
    const Spot frame = Spot(at).seenFrom(close.eye());
    Prop& well = scene.place("wellPool",
                             capped(prism(12, ShaftRadius, Rim, theme().stone), Moss, -Infinity, 0.9f) +
                                 disc(ShaftRadius - 0.6f, 0.1f, Color::hex(0x141416), 16).tilted(90).at(0, Rim - 0.2f) +
                                 (post(AxleHeight + 3, 1.2f).at(ShaftRadius + 0.8f, 0)).withMirror() +
                                 roof(2 * ShaftRadius + 6, 6, 2).at(0, AxleHeight + 3.2f),
                             frame);
    well.untouchable();
    // The axle and its drum over the shaft, with the wheel at its front.
    const Spot axleAt = Spot(0, AxleHeight, -ShaftRadius - 0.6f);
    Prop& axle = well.place("wellPoolAxle",
                            rod({0, 0, 0}, {0, 0, 2 * ShaftRadius + 1.6f}, 0.35f, theme().trim) +
                                prism(10, 0.9f, 3, theme().wood).tilted(90).at(0, 0, ShaftRadius - 0.9f) +
                                disc(WheelRadius, 0.5f, theme().wood, 16) +
                                ring(WheelRadius - 0.3f, WheelRadius + 0.1f, 0.6f, Bronze, 16) +
                                rod({-WheelRadius, 0, -0.3f}, {WheelRadius, 0, -0.3f}, 0.2f, theme().trim) +
                                rod({0, -WheelRadius, -0.3f}, {0, WheelRadius, -0.3f}, 0.2f, theme().trim),
                            axleAt);
    // Wound up against the finger's circle: a turn to the left raises the bucket.
    axle.swings(-360, towardsViewer).untouchable();
    const Spot crank = Spot(0, CrankAt, -0.5f);
    axle.place("wellHandleTarget", props::socket(polygon(6, 0.6f)), crank).from(close);
    axle.place("wellHandlePlaced",
               rod({0, 0, 0}, {0, 0, -1.6f}, 0.3f, theme().trim) + touchable(ball(0.7f, Accent)).shape.at(0, 0, -1.8f),
               crank)
        .from(close)
        .touch({2, 2, 2.6f}, {0, 0, -1.1f});
    // The rope runs from the drum down to the bucket; the logic lengthens it along its own z as the bucket goes down.
    const Spot drum = well.world(Spot(0, AxleHeight - 0.9f, 0));
    scene.place("wellPoolRope", rod({0, 0, 0}, {0, -RopeLength, 0}, 0.12f, Color::hex(0xb59a6a), 5), drum)
        .orient(Vec3::forward, Vec3::down)
        .untouchable();
    const Spot up = drum.moved(0, -0.7f * RopeLength, 0), down = drum.moved(0, -2.3345f * RopeLength, 0);
    Prop& hanging = well.place("bucket1Placed", bucket(), well.local(up));
    hanging.follows({{0, down}, {1, up}}).untouchable();
    hanging.place("bucket1PlacedWater", disc(1.25f, 0.1f, theme().water, 12).tilted(90), Spot(0, -1.5f, 0))
        .untouchable();
    // The bucket is taken from the mouth of the well, above its rim.
    well.place("bucket1Target", {}, Spot(0, Rim + 3, 0)).from(close).touch({2 * ShaftRadius, 6, 2 * ShaftRadius});
    // The pick-ups wait deep in the shaft, out of sight and touch, until the logic brings one up with the bucket.
    for (const auto& [name, item] :
         {std::pair{"bucketEmptyPickup", L::Items::BucketEmpty}, std::pair{"bucketFullPickup", L::Items::BucketFull}})
        well.place(name, bucket(), Spot(0, -30, 0)).untouchable().item(L::itemKinds[item]);
    return close;
}

} // namespace

void buildPool(Scene& scene) {
    View& cross = scene.view("camCrossPool", ahead(PoolX + 6, 0, Cross2Z), poolAt(0, 0, 0) + Vec3{0, 2, 0});
    buildBasin(scene);

    // The water, which sinks to the floor while the lever stands drained.
    scene
        .place("poolWater", box({PoolLength, 0.4f, PoolWidth}, theme().water, 0),
               Spot(poolAt(0, WaterTop, 0)).facing(east))
        .glides({0, -(PoolDepth + WaterTop) + 0.4f, 0})
        .untouchable();

    // Down the steps to the pool's floor, where the portal stands once the water has gone.
    const Vec3 floor = poolAt(PoolLength / 2 - 9, -PoolDepth + 1.5f, 0);
    scene.via("zoomPool", 0, poolAt(PoolLength / 2 + 2, View::EyeHeight - PoolDepth / 2, 0),
              poolAt(0, -PoolDepth + 4, 0));
    View& pool = scene.view("camPool", floor, poolAt(-10, -PoolDepth + 6, 0));
    cross.zoom("zoomPool", floor);
    View& portalView = scene.view("camPortal", poolAt(8, -PoolDepth, 0), poolAt(-16, -PoolDepth + 10, 0));
    pool.zoom("zoomPortal", poolAt(-6, -PoolDepth, 0));
    portal(portalView, Spot(poolAt(-16, -PoolDepth, 0)).facing(east));

    buildHouse(scene, cross);
    View& well = buildWell(scene, cross);

    // The lever on a granite post beside the well, which opens the pool's drain: a view that looks round would take
    // its drag for a turn of the head, so it stands where the well is seen from.
    const Spot post = Spot(ahead(WellX + 7, 0, WellZ + 6)).seenFrom(well.eye());
    scene.decorate(block({4, 6, 2.4f}, theme().stone) + box({4.6f, 0.5f, 3}, theme().trim, 0.05f).at(0, 6.2f), post);
    Prop& base = scene.place("leverBase", disc(0.9f, 0.8f, theme().trim, 10), post.moved(0, 3.6f, -1.2f));
    base.from(well).untouchable();
    const float swing = base.fingerSwing(-1.4f, LeverArm);
    Prop& lever = base.place("handle", props::leverArm(LeverArm) + props::leverGrip().at(0, LeverArm),
                             Spot(0, 0, -0.5f).rolled(-swing / 2));
    // Taken anywhere along its arm, the lever turns so that the point taken keeps up with the finger.
    lever.swings(swing, towardsViewer).heldAnywhere(LeverArm, towardsViewer).from(well).touchShape();
    lever.place("handleFw", {}, {0, LeverArm, -0.6f}).untouchable();
    scene.decorate(props::swingGroove(LeverArm - 0.6f, -swing / 2, swing / 2), post.moved(0, 3.6f, -1.25f));
    // Over the groove, waves at the lever's left, where the pool is full, and a bare floor at its right.
    const Shape wave = stroke({{-0.9f, 0}, {-0.45f, 0.3f}, {0, 0}, {0.45f, 0.3f}, {0.9f, 0}}, 0.18f, 0.05f, Gold);
    scene.decorate(wave.at(0, 0.35f) + wave.at(0, -0.35f), post.moved(-1.6f, 5.2f, -1.25f));
    scene.decorate(box({1.8f, 0.2f, 0.05f}, Gold, 0), post.moved(1.6f, 5.2f, -1.25f));
}

} // namespace tolvane::garden122
