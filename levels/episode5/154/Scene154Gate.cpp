#include "engine/math/Functions.h"
#include "levels/episode5/154/Scene154.h"
#include "scenery/Accent.h"

namespace tolvane {

using namespace solids;
using namespace episode5;
using namespace scene154;

namespace {

constexpr float GateX = -16, GateZ = -12, WingWidth = 8, WingHeight = 18;
constexpr float WheelRadius = 2.8f, RingInner = 3.05f, RingOuter = 3.7f, WheelHeight = 8.4f;
/// Where the wheel sits on its wing, from the wing's hinge.
constexpr float WheelX = -4.3f;

/// A lamp's base shows the marks at which the wheel's arrow and the ring's notch light it: both at the same turn.
Shape lampFace(float turns) {
    const float angle = turns * 360;
    return disc(1.5f, 0.3f, Shell.shaded(0.92f), 24) + ring(1.3f, 1.5f, 0.4f, Brass, 24).at(0, 0, -0.1f) +
           glyphs::arrow(theme().ink).scaled(1.3f).at(0, 0.1f, -0.45f).rolled(angle) +
           glyphs::triangle(theme().ink).rolled(180).scaled(0.5f).at(0, 1.0f, -0.45f).rolled(angle);
}

/// A lamp: its base with the marks, and the light that comes out through the base as the lamp is lit.
void placeLamp(Prop& wing, int number, float turns, const Spot& spot) {
    Prop& base = wing.place(numbered("RudderHintBase_", number), lampFace(turns), spot);
    base.untouchable();
    // Unlit, the halo lies hidden behind the face; lit, it stands round it.
    Prop& light = base.place(numbered("RudderHint_", number), {}, Spot(0, 0, 0.9f));
    light.slides({0, 0, -1.2f}).untouchable();
    light.attach("Light", ring(1.55f, 1.85f, 0.3f, shining(Energy), 24)).castsNoShadow();
}

} // namespace

View& scene154::buildGate(Scene& scene, View& beach2) {
    const Spot gate = onWay(GateX, 0, GateZ);
    View& before = scene.view("camGate", ahead(GateX + 1, 0, GateZ + 17), ahead(GateX + 1.5f, 9, GateZ));
    beach2.zoom("zoomGate", ahead(GateX + 2, 0, GateZ + 18));
    // The gate closes a court between the cliffs and a wall on its right, in which the barrel stands.
    scene.place("Gate", gateway(WingWidth * 2 + 3, WingHeight + 2), gate).untouchable();
    scene.decorate(episode5::wall(14, 14, 3).at(-WingWidth - 8.5f, 0), gate);
    scene.decorate(episode5::wall(6, 14, 3).at(WingWidth + 4.5f, 0), gate);
    scene.decorate(episode5::wall(40, 14, 3).yawed(90).at(WingWidth + 7.5f, 0, 20), gate);
    scene.decorate(episode5::wall(40, 14, 3).yawed(90).at(-WingWidth - 15, 0, 20), gate);

    Prop& right = scene.place("GateDoorR",
                              block({WingWidth, WingHeight, 1}, theme().wood).at(-WingWidth / 2, 0, 0) +
                                  box({WingWidth, 0.5f, 1.3f}, Brass, 0.05f).at(-WingWidth / 2, 3) +
                                  box({WingWidth, 0.5f, 1.3f}, Brass, 0.05f).at(-WingWidth / 2, WingHeight - 3),
                              gate.moved(WingWidth, 0, 0));
    right.swings(-95, Vec3::up).untouchable();
    Prop& left = scene.place("GateDoorL",
                             block({WingWidth, WingHeight, 1}, theme().wood).at(WingWidth / 2, 0, 0) +
                                 box({WingWidth, 0.5f, 1.3f}, Brass, 0.05f).at(WingWidth / 2, 3) +
                                 box({WingWidth, 0.5f, 1.3f}, Brass, 0.05f).at(WingWidth / 2, WingHeight - 3),
                             gate.moved(-WingWidth, 0, 0));
    left.swings(95, Vec3::up).untouchable();

    // The ship's wheel on the right wing, and round it a ring with a notch, which only a turn back carries along.
    const Spot hub(WheelX, WheelHeight, -0.8f);
    Shape spokes;
    for (int spoke = 0; spoke < 8; ++spoke)
        spokes += box({0.35f, WheelRadius * 2 + 1.6f, 0.35f}, theme().wood, 0.05f).rolled(22.5f * float(spoke));
    Prop& wheel = right.place("Rudder",
                              ring(WheelRadius - 0.5f, WheelRadius, 0.5f, Accent, 24) + spokes +
                                  disc(0.9f, 0.6f, Accent.shaded(0.8f), 16),
                              hub);
    wheel.orient(Vec3::forward, towardsViewer)
        .from(before)
        .touchUpright({2 * WheelRadius + 1.6f, 2 * WheelRadius + 1.6f, 1});
    wheel.place("RudderEmblem", glyphs::arrow(Shell).scaled(2.2f).at(0, 0.4f, -0.9f), Spot(0, 0, -0.1f)).untouchable();
    Prop& ringProp =
        right.place("RudderRing",
                    ring(RingInner, RingOuter, 0.3f, Brass, 32) +
                        glyphs::triangle(theme().ink).rolled(180).scaled(1.0f).at(0, RingOuter + 0.45f, -0.3f),
                    hub.moved(0, 0, 0.35f));
    ringProp.orient(Vec3::forward, towardsViewer).untouchable();
    right.decorate(disc(RingOuter + 0.4f, 0.2f, theme().wood.shaded(0.7f), 32), hub.moved(0, 0, 0.55f));
    placeLamp(right, 0, L::lamps[1].wheel, Spot(-2.1f, WingHeight - 2.4f, -0.7f));
    placeLamp(right, 1, L::lamps[2].wheel, Spot(-5.9f, WingHeight - 2.4f, -0.7f));
    placeLamp(left, 2, L::lamps[0].wheel, Spot(WingWidth / 2, WingHeight - 2.4f, -0.7f));

    // Behind the gate, the barrel that holds the arrow, and the way on to the portal.
    View& court = scene.view("camBarrel", ahead(GateX, 0, GateZ - 12), ahead(GateX, 3, GateZ - 24));
    before.zoom("zoomBarrel", ahead(GateX, 0, GateZ - 8));
    scene.via("zoomBarrel", 0, ahead(GateX, 12, GateZ + 2), ahead(GateX, 4, GateZ - 20));
    const Spot cask = onWay(GateX, 0, GateZ - 22);
    props::barrel(scene, "barrel23", cask).from(court);
    scene
        .place("BoltPickUp",
               rod({0, 0, 0}, {0, 6, 0}, 0.14f, theme().wood, 6) + cone(4, 0.4f, 0, 0.9f, Brass).at(0, 6, 0) +
                   box({0.05f, 1, 0.6f}, Shell, 0).at(0, 0.6f, 0),
               cask.moved(0.4f, 3.2f, 0).rolled(8))
        .untouchable()
        .item(L::itemKinds[L::Items::Arrow]);
    scene
        .place("BoltBarellTarget",
               ring(0.7f, 1.5f, 0.3f, Accent, 16).laidFlat() + box({1.2f, 4.4f, 1.2f}, Accent, 0.1f).at(0.4f, 2.6f, 0),
               cask.moved(0, 4.75f, 0))
        .from(court)
        .touchShape();
    for (const auto& [name, x, z] :
         {std::tuple{"barrel21", -5.0f, 6.0f}, {"barrel22", 4.5f, 2.0f}, {"barrel24", 0.5f, 8.0f}})
        props::barrel(scene, name, cask.moved(x, 0, z)).from(court);

    View& portalCourt = scene.view("camPortal", ahead(GateX, 0, GateZ - 40), ahead(GateX, 9, GateZ - 58));
    court.zoom("zoomPortal", ahead(GateX, 0, GateZ - 32));
    scene.via("zoomPortal", 0, ahead(GateX, 12, GateZ - 26), ahead(GateX, 6, GateZ - 50));
    episode5::portal(portalCourt, onWay(GateX, 0, GateZ - 58));
    return before;
}

} // namespace tolvane
