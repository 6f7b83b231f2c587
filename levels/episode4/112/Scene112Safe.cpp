#include "levels/episode4/112/Level112.h"
#include "levels/episode4/112/Scene112.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/shapes/Glyphs.h"

#include <numbers>

// The dial safe on the middle span, near its north end: a chest of granite whose front rises once its code is in,
// baring the portal's key. Its dial carries the eight numbers as pips, none to seven, read at the notch above it; three
// bronze pistons on its lid rise one for each number entered right.
namespace tolvane::bridge112 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float SafeZ = 30, SafeX = -2.5f, DialRadius = 1.9f;

/// The dial's face: a bronze disc with, for each stop, its number in pips, running the way the dial turns from the
/// notch, so that the number turned to the notch is the one entered.
Shape dialFace() {
    Shape face = disc(DialRadius, 0.4f, Bronze, 32) + rod({0, 0, -0.4f}, {0, 0.7f, -0.4f}, 0.16f, Accent, 6);
    for (int number = 0; number < 8; ++number) {
        const float angle = float(number) * std::numbers::pi_v<float> / 4;
        const Shape mark =
            number == 0 ? ring(0.16f, 0.3f, 0.05f, theme().ink, 12) : glyphs::pips(number, theme().ink).scaled(0.3f);
        face += mark.at(maths::sin(angle) * 1.35f, maths::cos(angle) * 1.35f, -0.45f);
    }
    return face;
}

} // namespace

void buildSafe(Scene& scene, Prop& centre, View& nearKey) {
    // The view stands before the safe's front, a little off the middle of the span, and looks at its dial.
    const float frontZ = Layout::CentreNorthZ - SafeZ + 1.5f;
    View& close = scene.view("camBridge_C_02", Spot(ahead(SafeX, Layout::CentreLow + 5.5f, frontZ + 8))
                                                   .lookingAt(ahead(SafeX, Layout::CentreLow + 3.6f, frontZ)));
    // The mark rides the span with the view, and is reached from the span's north end too once it has risen.
    nearKey.zoom("BridgeC02", ahead(SafeX - 1.8f, Layout::CentreLow, frontZ + 3));
    // The chest is hollow behind its front: a back, two sides, a lid and a floor round the key.
    centre.decorate(block({5, 4.4f, 0.6f}, theme().stone, 0.1f).at(0, 0, 1.9f) +
                        block({0.6f, 4.4f, 3.6f}, theme().stone, 0.1f).at(2.2f, 0, 0.4f).withMirror() +
                        block({5, 0.6f, 3.6f}, theme().stone, 0.1f).at(0, 3.8f, 0.4f) +
                        block({5, 0.5f, 3.6f}, theme().stone.shaded(0.8f), 0.1f).at(0, 0, 0.4f),
                    Spot(SafeX, 0, SafeZ));
    centre.place("portalKeyFound", props::portalKey(), Spot(SafeX, 1.2f, SafeZ).tilted(-30))
        .from(close)
        .item(Level112::itemKinds[Level112::Items::PortalKey]);
    Prop& front =
        centre.place("Gate_safe", plate(5.2f, 4.8f, 0.5f, theme().stone).at(0, 2.4f), {SafeX, 0, SafeZ - 1.5f});
    front.glides({0, 3.6f, 0}).untouchable();
    // The logic turns the dial about its own back and counts a turn against the clock, as the finger circles, as
    // positive: its axis points away from the viewer.
    front.place("SafeLock", dialFace(), {0, 2.3f, -0.5f}).orient(Vec3::back, Vec3::forward).from(close).touchShape();
    front
        .place("SafeLockHint", plate(polygon(3, 0.3f), 0.1f, Gold, 0).rolled(180), {0, 2.3f + DialRadius + 0.3f, -0.5f})
        .untouchable();
    for (int k = 0; k < 3; ++k)
        front.place(numbered("SafePistons_", k), rod({}, {0, 1.4f, 0}, 0.3f, Bronze, 8), {float(k - 1) * 1.2f, 3.6f, 1})
            .slides({0, 1.2f, 0})
            .untouchable();
}

} // namespace tolvane::bridge112
