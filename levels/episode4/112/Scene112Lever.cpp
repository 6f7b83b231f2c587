#include "levels/episode4/112/Level112.h"
#include "levels/episode4/112/Scene112.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

// The lever's place on the landing before the top of the stairs, reached by a path round through the shrubs on the
// walker's left: a pedestal of granite sunk to its shoulders, with the lever on its top, which the two far beams lit
// together raise to bare the niche of its note. From here the middle span, once risen, is stepped onto over the lever.
namespace tolvane::bridge112 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float ShoreZ = Layout::ShoreZ, LandingZ = Layout::LandingZ;
constexpr float LeverX = -2, LeverZ = ShoreZ + 8;
/// How far the pedestal stands sunk until it rises.
constexpr float Sunk = 3;

} // namespace

View& buildLever(Scene& scene, View& start) {
    View& lever = scene.view("camBridge01", ahead(LeverX - 2, 0, LeverZ + 10), ahead(LeverX + 1, 3, LeverZ - 14));
    // The path from the landing bends round the pots and the shrubs on the walker's left.
    const Vec3 path[] = {ahead(-9, 0, LandingZ + 2), ahead(-13, 0, LandingZ - 2), ahead(-12, 0, LandingZ - 6),
                         ahead(-7, 0, LandingZ - 4)};
    for (int i = 0; i < 4; ++i)
        scene.via("GroundPath", i, path[i] + Vec3{0, 12, 0},
                  i < 3 ? path[i + 1] + Vec3{0, 10, 0} : ahead(LeverX, 4, LeverZ));
    start.zoomArea("GroundPath", onWay(-10, 2, LandingZ - 1), {4, 5, 4});
    for (const Vec3 at : {ahead(-16, 0, LandingZ - 4), ahead(-15, 0, LandingZ + 3), ahead(-11, 0, LandingZ - 10)})
        scene.decorate(mapleShrub(int(at.z) & 3), Spot(at).yawed(at.z * 11));

    Prop& pedestal = scene.place("LeverPedestal", block({4, 6, 4}, theme().stone, 0.3f), onWay(LeverX, -Sunk, LeverZ));
    pedestal.slides({0, Sunk, 0}).untouchable();
    pedestal.decorate(block({4.6f, 0.6f, 4.6f}, theme().trim, 0.1f), {0, 6, 0});
    // The note's niche, on the face towards the lever's view, under the ground until the pedestal rises.
    pedestal.decorate(plate(2.4f, 2.8f, 0.2f, theme().panel), {0, 1.7f, -2.05f});
    pedestal.place("note3", props::note(), Spot(0, 1.7f, -2.2f).yawed(180)).from(lever);
    pedestal.place("Lever", props::leverArm(3), {0, 6.6f, 0}).swings(-80, Vec3::right).from(lever);

    // Over the lever and onto the middle span, once it has risen level with the shore.
    scene.via("camBridgeLever", ahead(LeverX + 4, 13, LeverZ - 2), ahead(0, 8, ShoreZ - 30));
    View& onSpan = scene.view("camBridge03", ahead(0, 0, Layout::SpanNorthZ - 6), ahead(0, 4, Layout::SpanSouthZ));
    lever.zoomArea("Bridge03Zoom", onWay(0, 2, Layout::SpanNorthZ - 2), {8, 5, 8});
    return onSpan;
}

} // namespace tolvane::bridge112
