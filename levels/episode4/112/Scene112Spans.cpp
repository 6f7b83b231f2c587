#include "levels/episode4/112/Level112.h"
#include "levels/episode4/112/Scene112.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

// The bridge across the strait: a base of granite at the foot of the stairs from the landing, and three spans on piers
// from it to the south. The side spans carry the gates of the two kinds of panel and end in a platform with a laser
// that looks back north; the middle span lies a step lower until it rises level with the shore.
namespace tolvane::bridge112 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float Water = Layout::Water, Deck = Layout::Deck, SpanX = Layout::SpanX;
constexpr float NorthZ = Layout::SpanNorthZ, SouthZ = Layout::SpanSouthZ, ShoreZ = Layout::ShoreZ;
constexpr float SpanWidth = 8, CentreWidth = 10, Length = NorthZ - SouthZ;
/// The base across the spans' north ends.
constexpr float BaseZ = NorthZ + 4, BaseDepth = 8;
/// The far lasers stand on platforms past the spans' ends.
constexpr float FarLaserZ = SouthZ - 6, FarLaserHeight = Deck + 6;
/// At rest each far laser looks a little in from its span, so that its beam crosses the strait clear of the gates.
constexpr float RestTurn = 8;

/// A deck of granite flags on a timber frame, laid along the way from its north end.
Shape deck(float width, float length) {
    return box({width, 1, length}, theme().stone, 0.15f).at(0, -0.5f, length / 2) +
           box({width + 0.6f, 0.6f, length}, theme().trim, 0.1f).at(0, -1.3f, length / 2);
}

/// Square piers of granite from below the water to under a deck, every so far along it.
Shape piers(float width, float length, float top, float every = 24) {
    Shape all;
    for (float z = 4; z < length; z += every)
        all +=
            block({3, top - Water + 4, 3}, theme().rock, 0.2f).at(width / 2 - 1.5f, -(top - Water + 4), z).withMirror();
    return all;
}

void buildFarLaser(Scene& scene, bool left) {
    const float x = left ? -SpanX : SpanX;
    scene
        .place(left ? "LaserPlatformL02" : "LaserPlatformR02",
               block({10, FarLaserHeight - Water + 2, 10}, theme().rock, 0.3f), onWay(x, Water - 2, FarLaserZ))
        .untouchable();
    scene
        .place(left ? "LaserPlatoeL02" : "LaserPlatoeR02", box({12, 0.8f, 12}, theme().stone, 0.2f),
               onWay(x, FarLaserHeight, FarLaserZ))
        .untouchable();
    scene.decorate(props::pedestal(2.5f, 2.2f), onWay(x, FarLaserHeight + 0.4f, FarLaserZ));
    // The laser's view stands south of the ball, looking back over the strait, and turns with it.
    const Vec3 ballAt = ahead(x, FarLaserHeight + 5, FarLaserZ);
    View& aiming =
        scene.view(left ? "camLaserL2" : "camLaserR2", ballAt + Vec3{0, 6, -12}, ahead(x * 0.5f, Deck - 11, -20));
    const Shape grip = rod({2.2f, 0, -1.6f}, {2.2f, 0, 1.6f}, 0.4f, Accent, 8);
    Prop& ball = scene.place(left ? "LaserSphereL02" : "LaserSphereR02",
                             solids::ball(2.2f, theme().stone, 2) + rod({}, {0, 0, 4}, 0.7f, Bronze, 10) +
                                 grip.withMirror() + box({2.6f, 2.4f, 1.6f}, theme().trim).at(0, 0, -1.6f),
                             Spot(ballAt).facing(north).yawed(left ? -RestTurn : RestTurn));
    ball.from(aiming);
    ball.place(left ? "laserBeamL02" : "laserBeamR02", props::laser(Gold, 0.18f), {0, 0, 4}).castsNoShadow();
    // Over its back, to the eye that aims it, and over its barrel, to one who comes to it, the sign that its glass
    // carries too.
    const Shape sign = laserSign(left ? Laser::FarLeft : Laser::FarRight);
    ball.decorate(sign.tilted(45).at(0, 1.7f, -1.7f) + sign.tilted(-45).at(0, 1.7f, 1.7f));
}

} // namespace

View& buildSpans(Scene& scene) {
    // The stairs from the shore's edge down to the base, and the base itself on its piers.
    scene.decorate(steps(10, -Deck, ShoreZ - BaseZ).yawed(180), onWay(0, Deck, BaseZ));
    scene.via("camViaStairs", ahead(0, Deck / 2 + 12, (ShoreZ + BaseZ) / 2), ahead(0, Deck + 6, NorthZ - 30));
    View& base = scene.view("camBase", ahead(0, Deck, BaseZ - 2), ahead(0, Deck + 6, NorthZ - 40));
    Prop& platform = scene.place("BridgeSegment_static",
                                 deck(2 * SpanX + SpanWidth, BaseDepth) + piers(2 * SpanX, BaseDepth, Deck, 5),
                                 onWay(0, Deck, BaseZ + BaseDepth / 2 - 2));
    platform.untouchable();

    for (const bool left : {true, false}) {
        const float x = left ? -SpanX : SpanX;
        scene
            .place(left ? "BridgeSegment_left" : "BridgeSegment_right",
                   deck(SpanWidth, Length) + piers(SpanWidth, Length, Deck), onWay(x, Deck, NorthZ))
            .untouchable();
        buildFarLaser(scene, left);
    }

    // The middle span lies a step below the base until the near lasers raise it level with the shore.
    Prop& centre = scene.place("BridgeSegment_center", deck(CentreWidth, Layout::CentreNorthZ - SouthZ),
                               onWay(0, Layout::CentreLow, Layout::CentreNorthZ));
    centre.untouchable();
    centre.slides({0, -Layout::CentreLow, 0});
    // The key base rises out of a well in the deck between its two hatches, which swing up and aside.
    constexpr float KeyZ = 9;
    Prop& keyBase = centre.place("keyBase01", block({2.4f, 4, 2.4f}, theme().stone, 0.2f), {0, -4.6f, KeyZ});
    keyBase.slides({0, 5, 0}).untouchable();
    View& nearKey =
        scene.view("camBridge_C_01", ahead(0, Deck, BaseZ - 4), ahead(0, Deck - 1, Layout::CentreNorthZ - KeyZ - 8));
    keyBase.place("keyPickUp", props::key(rectangle(1, 1)), Spot(0, 4.25f, 0).tilted(-30))
        .from(nearKey)
        .item(Level112::itemKinds[Level112::Items::Key]);
    for (const bool left : {true, false}) {
        const float side = left ? -1.0f : 1.0f;
        centre
            .place(left ? "BridgeHatchL" : "BridgeHatchR", plate(1.5f, 3.2f, 0.3f, theme().trim).at(-side * 0.75f, 0),
                   Spot(side * 1.6f, 0.05f, KeyZ).tilted(90))
            .swings(side * 100, Vec3::up)
            .untouchable();
    }
    buildSafe(scene, centre, nearKey);
    base.zoom("BridgeC01", ahead(0, Layout::CentreLow, NorthZ - 16));

    // Half way along, a board of sixteen bronze targets faces the far lasers; two of them lit together raise the
    // lever's pedestal. They are numbered row by row from the top left, as the far lasers see them.
    constexpr float PanelZ = 39, PanelHeight = 5, Pitch = 2.2f;
    centre.decorate(block({0.8f, PanelHeight, 0.8f}, theme().trim), {0, 0, PanelZ + 0.6f});
    Prop& panel = centre.place("NotePanel", plate(4 * Pitch + 1, 4 * Pitch + 1, 0.5f, theme().panel),
                               Spot(0, PanelHeight, PanelZ).yawed(180));
    panel.untouchable();
    for (int k = 0; k < 16; ++k) {
        const float x = (float(k % 4) - 1.5f) * Pitch, y = (1.5f - float(k / 4)) * Pitch;
        panel.place(numbered("NoteTarget_", k, 2), disc(0.8f, 0.25f, Bronze, 16), {x, y, -0.6f})
            .touch({1.8f, 1.8f, 0.6f})
            .from({});
    }
    return base;
}

} // namespace tolvane::bridge112
