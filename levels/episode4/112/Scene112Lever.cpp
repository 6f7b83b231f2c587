#include "engine/math/Functions.h"
#include "levels/episode4/112/Level112.h"
#include "levels/episode4/112/Scene112.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <algorithm>

// The lever's place on the landing before the top of the stairs, reached by a path round through the shrubs on the
// walker's left: a pedestal of granite sunk to its shoulders, with the lever on its top, which the two far beams lit
// together raise to bare the niche of its note. From here the middle span, once risen, is stepped onto over the lever.
namespace tolvane::bridge112 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float ShoreZ = Layout::ShoreZ, LandingZ = Layout::LandingZ;
constexpr float LeverX = -1.5f, LeverZ = ShoreZ + 8, LeverArm = 3.5f;
/// How far the pedestal stands sunk until it rises.
constexpr float Sunk = 3;
constexpr float LeverYaw = 40;

} // namespace

View& buildLever(Scene& scene, View& start) {
    View& lever = scene.view("camBridge01", ahead(LeverX - 2, 0, LeverZ + 10), ahead(LeverX + 1, 3, LeverZ - 14));
    // The path from the landing bends round the pots and the shrubs on the walker's left.
    const Vec3 path[] = {ahead(-9, 0, LandingZ + 2), ahead(-13, 0, LandingZ - 2), ahead(-12, 0, LandingZ - 6),
                         ahead(-7, 0, LandingZ - 4)};
    for (int i = 0; i < 4; ++i)
        scene.via("GroundPath", i, path[i] + Vec3{0, 12, 0},
                  i < 3 ? path[i + 1] + Vec3{0, 10, 0} : ahead(LeverX, 4, LeverZ));
    start.zoom("GroundPath", ahead(-12, 0, LandingZ - 4));
    for (const Vec3 at : {ahead(-16, 0, LandingZ - 4), ahead(-15, 0, LandingZ + 3), ahead(-11, 0, LandingZ - 10)})
        scene.decorate(mapleShrub(int(at.z) & 3), Spot(at).yawed(at.z * 11));

    Prop& pedestal = scene.place("LeverPedestal", block({3, 6, 3}, theme().stone, 0.3f),
                                 onWay(LeverX, -Sunk, LeverZ).yawed(LeverYaw));
    pedestal.slides({0, Sunk, 0}).untouchable();
    pedestal.decorate(block({3.6f, 0.6f, 3.6f}, theme().trim, 0.1f), {0, 6, 0});
    // The note's niche, on the face towards the lever's view, under the ground until the pedestal rises.
    pedestal.decorate(plate(2.4f, 2.8f, 0.2f, theme().panel), {0, 1.7f, -1.55f});
    pedestal.place("note3", props::note(), Spot(0, 1.7f, -1.7f).yawed(180)).from(lever);
    // The lever leans towards the viewer at rest and is drawn up and over, its grip under the finger all the way.
    // Turned across the view, its grip is seen to rise by the cosine of that turn for what it would rise square on, and
    // swings the further for it.
    const float swing = std::min(pedestal.from(lever).fingerSwing(Level112::LeverGain, LeverArm, Spot(0, 6.6f, 0)) /
                                     maths::cos(radians(LeverYaw)),
                                 80.0f);
    pedestal
        .place("Lever", props::leverArm(LeverArm) + props::leverGrip().at(0, LeverArm), Spot(0, 6.6f, 0).tilted(-75))
        .swings(swing, Vec3::right)
        .from(lever)
        .touchShape();

    // Over the lever and onto the middle span, once it has risen level with the shore.
    scene.via("camBridgeLever", ahead(LeverX + 4, 13, LeverZ - 2), ahead(0, 8, ShoreZ - 30));
    View& onSpan = scene.view("camBridge03", ahead(0, 0, Layout::CentreNorthZ - 2), ahead(0, 0, -30));
    lever.zoom("Bridge03Zoom", ahead(0, 0, Layout::CentreNorthZ - 2));
    return onSpan;
}

} // namespace tolvane::bridge112
