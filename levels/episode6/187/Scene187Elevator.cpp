/*
 * Builds the elevator that climbs the crag to the terrace: the tower with its three gongs, the
 * car, the ring lock that guards the call buttons, and the gate at the car's far end. The gongs
 * and the lock draw their stops and rings with the same helpers, so that what a gong shows can be
 * set on the lock as it stands. buildElevator places the car first, as the view is measured from
 * it and the lock, the controls and the gate are all mounted on it.
 */
#include "levels/episode6/187/Scene187.h"

namespace tolvane::mistTemple {
namespace {

/// The car's frame lies under its camera, this far before the crag's face.
constexpr float Reach = 34;
constexpr float HalfWidth = 19;
constexpr float StopAngle = 360.0f / Level187::SpinnerSteps;

/// Clockwise from the top. The second handle's stops are the same places, counted from the other end.
float stopAngle(int stop) {
    // The half step leaves the top free between the first stop and the last. With 12 steps, for
    // instance, stop 0 would be at 15 degrees and stop 11 at 345, and the mark at 0 sits midway
    // between them.
    return StopAngle * (float(stop) + 0.5f);
}

/// Round a circle of radius 1, with a mark in the gap that no handle crosses.
Shape stopMarks(Paint paint) {
    Shape marks = glyphs::triangle(paint).rolled(180).scaled(0.16f).at(0, 1.1f);
    for (int stop = 0; stop < Level187::SpinnerSteps; ++stop)
        marks += disc(0.055f, 0.02f, paint, 10).at(Spot(onCircle(1, stopAngle(stop))));
    return marks;
}

Shape phaseRing(int phase, Paint paint) {
    // The three rings span 0.95 to 1.19, 1.37 to 1.61 and 1.79 to 2.03, and so stay inside the
    // lock's track, which begins at 2.3. A fourth would run into it.
    const float inner = 0.95f + 0.42f * float(phase);
    return ring(inner, inner + 0.24f, 0.03f, paint, 28);
}

/// A gong that shows the arc which one of the three rings wants.
Shape gong(int phase) {
    // The second handle counts from the other end, so its value is turned into a stop before
    // drawing: with 12 steps, a value of 2 would be stop 11 - 2 = 9.
    const int from = Level187::I1Correct[2 * phase],
              to = Level187::SpinnerSteps - 1 - Level187::I1Correct[2 * phase + 1];
    Shape face = ring(2.55f, 3.15f, 0.05f, theme().trim, 40, stopAngle(from), stopAngle(to)) +
                 stopMarks(theme().panel).scaled(3.6f);
    for (int stop : {from, to}) face += disc(0.36f, 0.1f, theme().trim, 12).at(Spot(onCircle(3.6f, stopAngle(stop))));
    for (int i = 0; i < Level187::RingCount; ++i)
        face += phaseRing(i, i == phase ? theme().panel : theme().stone.shaded(0.78f));
    return disc(4.5f, 0.3f, theme().ink, 32) + ring(4.4f, 4.8f, 0.5f, Slate, 32) + face.at(0, 0, -0.3f);
}

/// The paved face of the crag, and the frame in which the car runs up it.
void buildTower(Scene& scene) {
    const float height = Terrace.y + 20;
    Shape tower = block({2 * HalfWidth + 8, Terrace.y, 4}, Slate.shaded(1.25f), 0).at(0, 0, 1.9f);
    for (float z : {-2.0f, -Reach - 2})
        tower += (block({2.2f, height, 2.2f}, theme().trim) + roof(5, 5, 2).at(0, height))
                     .at(HalfWidth + 1.4f, 0, z)
                     .withMirror();
    for (float y = 17; y < height; y += 19)
        tower += block({1.3f, 1.6f, Reach}, theme().trim).at(HalfWidth + 1.4f, y, -Reach / 2 - 2).withMirror();
    for (float y : {17.5f, 33.0f, 48.0f, 63.0f, 78.0f})
        tower += block({2 * HalfWidth + 2, 1.2f, 0.8f}, theme().trim).at(0, y, -0.2f);
    for (float y : {41, 54, 69}) tower += buildings::lantern().scaled(1.4f).at(7, y, 0.4f).withMirror();
    // From left to right the gongs show the rings 1, 2 and 0, so their places do not give the
    // rings' order; the dark ring on each gong tells which one it means.
    constexpr int Order[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) tower += gong(Order[i]).at(10.2f * float(i - 1), 25.5f, -0.1f);
    scene.decorate(tower, {Terrace.x, 0, Terrace.z});
}

void buildRingLock(Prop& car, View& view) {
    constexpr float HandleRadius = 3.3f;
    const props::Stand stand = props::stand(car, {"I1Stand", "I1Slab", "I1Panel", "camI1", "I1Door"},
                                            Spot(-10.4f, 0, 27.5f).yawed(-16), {8.2f, 8.2f});
    view.zoom("zoomI1");
    stand.panel.place("I1ButtonBase", props::buttonFrame(0.62f))
        .place("I1Button", props::button(0.62f, glyphs::turnArrow(true, theme().panel).scaled(0.75f)));
    for (int i = 0; i < Level187::RingCount; ++i) {
        stand.panel.decorate(phaseRing(i, theme().metal));
        addLight(stand.panel.place(numbered("I1Ring", i)), phaseRing(i, Energy));
    }

    const Shape track =
        ring(2.3f, 2.7f, 0.02f, theme().panel.shaded(0.5f), 44) + stopMarks(theme().ink).scaled(HandleRadius);
    Prop& wheel = stand.panel.place("SpinnerWheel0", track);
    constexpr int Lights = 44;
    for (int i = 0; i < Lights; ++i) {
        // The lights fill only 1 / ArcStretch of the circle, centred on the bottom: light 22 is at
        // 180 degrees and light 0 at 180 - 180 / ArcStretch.
        const float angle = 180 + (float(i) / Lights - 0.5f) * 360 / Level187::ArcStretch;
        addLight(wheel.place(numbered("I1Highlight", i, 2)),
                 plate(0.26f, 0.36f, 0.03f, Energy, 0).at(0, 2.5f).rolled(angle));
    }
    // The pointer's tip is 1 below the knob's middle and so touches the track's inner edge at 3.3
    // - 1 = 2.3. The knob is moved out before it is rolled, which keeps the handle's origin at the
    // wheel's centre, where it has to turn.
    const Shape knob = plate(polygon(12, 0.56f), 0.45f, Accent, 0.12f) +
                       plate({{-0.3f, -0.4f}, {0.3f, -0.4f}, {0, -1}}, 0.25f, Accent, 0);
    for (int i = 0; i < 2; ++i)
        wheel
            .place(numbered("SpinnerHandle", i), knob.at(0, HandleRadius).rolled(i == 0 ? stopAngle(0) : -stopAngle(0)))
            .touchShape();
}

/// Two shutters part over the call buttons. Beside them a mark climbs a scale as the car does.
void buildControls(Prop& car) {
    constexpr float Climb = 3.6f;
    Prop& console =
        car.place("ElevatorCtrl", block({5.4f, 0.8f, 3.4f}, Slate) + block({4.4f, 5.4f, 2.4f}, theme().stone),
                  Spot(5.6f, 0, 18).yawed(16));
    const Shape housing = block({3.6f, 7.4f, 1.6f}, theme().trim).at(0, -4.6f, 0.9f);
    Prop& head = console.place("ElevatorPanel", housing, {0, 8.2f, -0.9f}).glides({0, 1.2f, 0});
    Prop& face = head.place("EPanel", props::panel({2.6f, 4.6f}));
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1 : 1;
        face.place(numbered("EButtonBase", i), props::buttonFrame(0.8f), {0, 1.1f * side})
            .place(numbered("EButton", i), props::button(0.8f, glyphs::arrow(theme().panel).rolled(i == 0 ? 180 : 0)));
        // Each shutter carries half a ring on its inner edge, the left one from 180 to 360 degrees
        // and the right one from 0 to 180, so that they make a whole ring while shut. They swing
        // about their outer edges.
        const Shape shutter =
            plate(1.45f, 4.9f, 0.2f, theme().metal) +
            ring(0.5f, 0.7f, 0.26f, theme().panel, 16, 90 - 90 * side, 270 - 90 * side).at(-0.72f * side, 0);
        head.place(numbered("ElevatorTrap", i + 1), shutter, {0.73f * side, 0, -0.5f})
            .swings(-115 * side, Vec3::up, {0.73f * side, 0, 0});
    }
    console.decorate(plate(1.2f, Climb + 0.8f, 0.05f, theme().panel, 0) + plate(0.1f, Climb, 0.08f, theme().metal, 0),
                     {0, 3, -1.2f});
    // The mark starts at 3 - 1.8 = 1.2 and slides up by 3.6 to 4.8, which are the two ends of the
    // scale behind it.
    console.place("ElevatorMark", glyphs::diamond(shining(Energy)).scaled(0.7f), {0, 3 - Climb / 2, -1.3f})
        .slides({0, Climb, 0});
    car.scene().via("camI1Cinema", console.world({-3, 12, -12}).position, console.world({0, 8}).position);
}

Shape carBody() {
    // Twelve planks over a length of 33 lie 3 apart, and at 2.9 deep they leave a gap of 0.1.
    const Shape floor = rowOf(block({2 * HalfWidth, 0.5f, 2.9f}, theme().wood.shaded(1.25f), 0.08f), 12,
                              {0, -0.5f, -1.2f}, {0, -0.5f, Reach - 2.2f});
    const Shape rail = buildings::railing(
        {{HalfWidth - 0.6f, 0, -2}, {HalfWidth - 0.6f, 0, Reach - 2}, {6, 0, Reach - 2}}, theme().trim);
    return mottled(floor) + box({2 * HalfWidth, 1.2f, Reach + 2}, theme().trim).at(0, -1.1f, Reach / 2 - 1.8f) +
           rail.withMirror();
}

} // namespace

void buildElevator(Scene& scene) {
    buildTower(scene);
    Prop& car = scene.place("Elevator", carBody(), {Terrace.x, 0.3f, Terrace.z - Reach}).glides({0, Terrace.y, 0});
    View& view = scene.view("camElevator", car.world({0, 12, 0}).tilted(-2));
    car.from(view);
    buildRingLock(car, view);
    buildControls(car);

    // The top bar ends at 8.6 + 0.6 = 9.2, so the gate's glide of -9.3 takes all of it below the
    // floor. Taller bars need a longer glide.
    Shape bars = rowOf(block({0.35f, 9, 0.35f}, theme().stone, 0), 9, {-4.8f, 0, 0}, {4.8f, 0, 0});
    for (float y : {1.0f, 6.5f, 8.6f}) bars += block({10.6f, 0.6f, 0.6f}, theme().trim).at(0, y);
    const Shape post = block({1.2f, 10.5f, 1.2f}, theme().trim) + block({1.7f, 0.6f, 1.7f}, Slate).at(0, 10.5f);
    car.place("DoorFooterElevator", post.at(5.8f, 0).withMirror(), {0, 0, Reach - 2})
        .place("DoorElevator", bars)
        .glides({0, -9.3f, 0});
    view.zoom("zoomElevatorExit", car.world({0, 0, Reach + 8}).position);
    props::pot(car, "Pot30", {14, 0, 27});
}

} // namespace tolvane::mistTemple
