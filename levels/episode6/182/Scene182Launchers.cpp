/*
 * Builds the launchers from pad to landing, and defines the striped and balloon shapes. A
 * launcher's flight is a chain of nested links: the sled hangs on the second, and the rider's view
 * on the last. The landing's view must already have its place, as the pad's bearing, the path and
 * the final turn of the head are measured from it. The lid and the high note find parts of
 * launchers 2 and 4 by name, so they must be built after those launchers.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/182/Scene182.h"
#include "scenery/world/Weathering.h"

// The launchers: a sled on a spring, the lectern from which it is pumped, and its flight through a hoop.
namespace tolvane::harbour {
namespace {

using namespace solids;

// The dish reaches 0.8 below the sled's origin, so its underside rests at 2.8, just within the top
// of the coil at 0.8 + 0.06 * 36 = 2.96.
constexpr float SledHeight = 3.6f, ArcHeight = 26;
constexpr Vec2 ConsoleSize{6.6f, 5.2f};
constexpr float GaugeHeight = 3.6f;

// The lectern's backing and the panel are both placed by this spot, which keeps them at one tilt.
Spot consoleFace() {
    return Spot(0, 8, 9.3f).tilted(32);
}

/// The pad with its spring, and two swept wings with a pressure tank at the foot of each.
Shape launchPad() {
    std::vector<Vec3> coil;
    for (int step = 0; step <= 36; ++step) {
        const Vec2 point = onCircle(2.3f, 30 * float(step));
        coil.push_back({point.x, 0.8f + 0.06f * float(step), point.y});
    }
    const Shape blade = plate({{-3, 0}, {2.5f, 0}, {5, 9}, {9.5f, 19}, {2, 12}}, 0.5f, Coral, 0.15f) +
                        stroke({{0, 1.5f}, {3.2f, 10}, {6.6f, 15}}, 0.6f, 0.56f, Cream);
    const Shape wing = (blade + blade.scaled({1, 1, -1})).yawed(-90);
    const Shape tank = lathe(10, {{1.5f, 0}, {1.5f, 4}, {1.1f, 5}, {0, 5.4f}}, Cream) +
                       prism(10, 1.6f, 0.8f, Navy).at(0, 2.4f) +
                       tube({{0, 1, 0}, {-2, 1, -1}, {-5, 1, -1}}, 0.3f, theme().metal);
    return prism(16, 6.6f, 0.8f, Navy) + slab(rectangle(18, 13, 2), 0.6f, Navy.shaded(1.2f)).at(0, 0, 6) +
           tube(coil, 0.32f, theme().metal) + (wing.at(7.4f, 0.5f, 6) + tank.at(7, 0.5f, 1.4f)).withMirror();
}

Shape sled() {
    const Shape dish = striped(12, {{0, -0.8f}, {3, -0.6f}, {4.3f, 0.2f}, {4.3f, 0.6f}, {3.6f, 0.6f}}, Coral);
    return dish + prism(12, 3.7f, 0.3f, Navy) + glyphs::chevron(Cream).scaled(3).laidFlat().at(0, 0.31f);
}

Shape lectern() {
    return taperedBlock({4.4f, 7.6f, 2.4f}, 0.7f, Cream).at(0, 0.3f, 10.3f) +
           box({ConsoleSize.x + 1.1f, ConsoleSize.y + 1.1f, 1}, Cream, 0.25f).at(consoleFace().moved(0, 0, 0.6f));
}

Shape hoop() {
    constexpr int Segments = 12;
    Shape half;
    for (int i = 0; i < Segments; ++i)
        half +=
            ring(9.5f, 11, 0.6f, i % 2 ? Cream : Coral, 2, 0, 360.0f / Segments).rolled(360.0f / Segments * float(i));
    return half + half.scaled({1, 1, -1}) + rod({0, 11, 0}, {0, 15, 0}, 0.15f, Navy);
}

// `filled` runs from 0 to 1. The bar is lowered by half of what it loses, to keep its foot at
// -0.36: at 0.5 it is 0.36 high and centred at -0.18.
Shape gaugeSign(float filled) {
    return rim(rectangle(0.4f, 0.9f), 0.05f, 0.04f, theme().ink) +
           plate(0.22f, 0.72f * filled, 0.04f, shining(Energy), 0).at(0, 0.36f * (filled - 1));
}

/// As many gauges as must be pumped, and the note that they buy.
Shape noteClue() {
    std::vector<Shape> signs;
    // A full sign for each whole bar of pressure, then one for what is left: 2.5 would give 1, 1
    // and 0.5.
    for (float left = Level182::Note3Pressure; left > 0; --left) signs.push_back(gaugeSign(std::min(left, 1.0f)));
    signs.push_back(glyphs::arrow().rolled(90).scaled(0.45f));
    signs.push_back(props::noteSign().scaled(0.7f));
    return clues::plaque(glyphs::row(signs, 0.62f), 0.3f);
}

/// A pipe leads from the foot of the pump to the gauge, and from the top of the gauge to the button's cover.
void buildControls(Prop& panel, const std::string& prefix, const std::string& bar) {
    constexpr Vec2 Pump{-2.1f, 1.6f}, Button{1.9f, -1.1f};
    constexpr float GaugeX = -0.25f;
    // Groove and handle share this vector, so their travel agrees. It hides the function of the
    // same name, hence the qualified call for the pipe.
    const Vec2 stroke{0, -props::fingerTravel(Level182::PumpDrag)};
    panel.decorate(
        solids::stroke({{Pump.x, -1.6f}, {Pump.x, -2.2f}, {GaugeX, -2.2f}, {GaugeX, 2.2f}, {Button.x, 2.2f}, Button},
                       0.12f, 0.02f, theme().metal));
    panel.decorate(props::groove(stroke), Pump);
    for (float y : {0.4f, -0.4f}) panel.decorate(glyphs::chevron().rolled(180).scaled(0.8f), {Pump.x, y, -0.03f});
    panel.place(prefix + "Handle", props::handle(stroke, {1.7f, 1}), Pump);

    const Outline gauge = rectangle(1.05f, GaugeHeight + 0.35f, 0.15f);
    panel.decorate(plate(gauge, 0.05f, theme().panel.shaded(0.5f), 0) + rim(gauge, 0.1f, 0.2f, Cream), {GaugeX, 0});
    // The plate is raised by half its height, which puts the bar's origin at its foot, on the
    // bottom of the gauge.
    panel
        .place(bar, plate(0.65f, GaugeHeight, 0.15f, shining(Energy), 0).at(0, GaugeHeight / 2),
               {GaugeX, -GaugeHeight / 2})
        .orient(Vec3::forward, Vec3::up)
        .castsNoShadow();

    panel.place(prefix + "ButtB", props::buttonFrame(0.8f), Button)
        .place(prefix + "Button", props::button(0.8f, glyphs::arrow(theme().panel)));
    const Shape cover = plate(rectangle(2.15f, 2.15f, 0.3f), 0.55f, Coral) + gaugeSign(1).scaled(1.4f).at(0, 0, -0.55f);
    panel.place(prefix + "Safety", cover, Button).glides({0, 2.25f, 0});
}

/// The sled's way is split between three links: along the ground, up and down, and the turn of the rider's head.
View& buildFlight(Prop& pad, int number, const View& landing) {
    const std::string prefix = numbered("J", number) + "Anim_";
    const Spot eye = Spot(0, View::EyeHeight).tilted(6);
    // Both are measured in the pad's space, where the links hang. `turn` is what separates the
    // eye's first rotation from the landing camera's, so the ride ends facing as the landing view
    // does.
    const Vec3 way = pad.local(landing.world()).position;
    const Quat turn = eye.rotation.inverse() * pad.local(landing.camera().world()).rotation;

    Prop& along = pad.place(prefix + "0").glides(way);
    // A parabola that is zero at both ends: 4 * 26 * 0.25 = 26 at 0.5, and 19.5 at 0.25. It adds
    // to the glide of the link above.
    Prop& arc = along.place(prefix + "1", sled(), {0, SledHeight}).moves([](float value) {
        return Vec3::up * (4 * ArcHeight * value * (1 - value));
    });
    // The eye starts where a rider on the pad would have it. It nods by 14 degrees halfway, by 7
    // at a quarter and not at all at the ends, while the turn is spread from 0.45 to 1.
    Prop& head = arc.place(prefix + "2", {}, arc.local(pad.world(eye))).moves([&](float value) {
        const float nod = maths::sin(value * Pi);
        return Spot()
            .turned(slerp(Quat{}, turn, smoothStep(0, 1, inverseLerp(0.45f, 1, value))))
            .tilted(14 * nod * nod);
    });

    const Color colors[] = {Coral, Navy};
    // Halfway, the sled's origin is 3.6 + 26 = 29.6 above the line from pad to landing and the
    // hoop's centre 35, so the sled passes 5.4 below the centre, within the inner radius of 9.5.
    pad.scene().decorate(hoop() + balloon(6.5f, colors[number % 2]).at(0, 15),
                         pad.world(way / 2 + Vec3::up * (ArcHeight + 9)));
    return pad.scene().view(numbered("camJump", number), head.world());
}

/// A target on the ground, with a cushion that gives as the sled comes down.
void buildLanding(View& landing, int number) {
    const Shape target = prism(16, 8, 0.5f, Navy) + ring(6, 7, 0.05f, Cream, 16).laidFlat().at(0, 0.5f);
    const Shape cushion = lathe(12, {{4.4f, 0}, {5.2f, 1.4f}, {5.2f, 3}, {4.2f, 4.2f}, {0, 4.2f}}, Coral);
    // The last launcher's name ends in `land`, the others' in `Land`. The cushion's top sinks from
    // 4.2 to 2.8, where the sled's underside comes to rest.
    landing.place(numbered("J", number) + (number == Level182::LauncherCount ? "land" : "Land"), target)
        .place(numbered("J", number) + "Anim_3", cushion)
        .moves([](float value) { return Vec3::down * (1.4f * inverseLerp(0.95f, 1, value)); });
}

} // namespace

// Each stripe is one flat side, so 12 stripes span 30 degrees each. An odd count would put two
// stripes of the first colour side by side. The profile gives radius and height, and its direction
// matters: reversed, it turns the triangles inside out.
Shape striped(int stripes, const std::vector<Vec2>& profile, Color first, Color second) {
    Shape shape;
    for (int i = 0; i < stripes; ++i) {
        const auto corner = [&](Vec2 point, int edge) {
            const Vec2 flat = onCircle(point.x, 360 * float(i + edge) / float(stripes));
            return Vec3{flat.x, point.y, flat.y};
        };
        for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
            const Vec2 low = profile[k], high = profile[k + 1];
            const Color color = i % 2 ? second : first;
            // On the axis both corners of an edge coincide, so the triangle that would have no
            // area is left out.
            if (low.x > 0) shape.addTriangle(corner(low, 0), corner(low, 1), corner(high, 0), color);
            if (high.x > 0) shape.addTriangle(corner(low, 1), corner(high, 1), corner(high, 0), color);
        }
    }
    return shape;
}

Shape balloon(float radius, Color color) {
    const std::vector<Vec2> skin{{0, 0.8f},      {0.25f, 0.8f}, {0.75f, 1.5f}, {1, 2.1f},
                                 {0.95f, 2.65f}, {0.6f, 3.2f},  {0, 3.4f}};
    return (striped(12, skin, color) + ringOf(rod({}, {0.24f, 0.82f, 0}, 0.02f, Navy, 3), 4)).scaled(radius);
}

void buildLauncher(Scene& scene, int number, Vec3 ground, View& landing) {
    const std::string prefix = numbered("J", number);
    // Only the angle about the upright is used, so the pad stays level even if the landing is
    // higher or lower.
    const Spot spot = Spot(ground).facing(Spot(landing.world().position).seenFrom(ground).rotation.eulerAngles().y);
    Prop& pad = scene.place(numbered("Jump", number), launchPad(), spot);
    View& rider = buildFlight(pad, number, landing);
    buildLanding(landing, number);

    Prop& slab = pad.place(prefix + "Slab", lectern()).from(rider);
    Prop& panel = slab.place(prefix + "Panel", props::panel(ConsoleSize), consoleFace());
    buildControls(panel, prefix, prefix + (number == Level182::LauncherCount ? "bar" : "Bar"));
}

void buildLid(Scene& scene) {
    const Outline outline = rectangle(ConsoleSize.x + 0.8f, ConsoleSize.y + 0.8f, 0.4f);
    const Shape lid = plate(outline, 0.75f, Navy) + rim(inset(outline, 0.4f), 0.15f, 0.8f, Cream) +
                      glyphs::padlock().scaled(2.4f).at(0, 0, -0.75f) + plate(outline, 0.02f, Navy, 0).yawed(180);
    scene["Jump2"].place("J2Stand");
    scene["J2Panel"].place("J2Door", lid, {0, 0, -0.1f}).swings(285, Vec3::right, {0, ConsoleSize.y / 2 + 0.6f, 0.5f});
}

void buildHighNote(Scene& scene) {
    constexpr float Rise = 34;
    scene["J4Panel"].decorate(noteClue(), {0, ConsoleSize.y / 2 + 1.05f, 0.3f});

    // It lingers at the top, long enough for a tap, and ends where it began.
    const Spot eye = scene["camJump4"].world();
    scene.place("note3Anim_2", {}, eye).moves([&](float value) {
        // From 0.3 to 0.7 this is 0, which holds the full height of 34. At 0.15 it is 0.5, and the
        // height 34 * 0.75 = 25.5.
        const float toEnd = std::max(0.0f, std::abs(2 * value - 1) - 0.4f) / 0.6f;
        // The motion is in the eye's tilted axes, so the tilt is undone to make the ride go
        // straight up.
        return eye.rotation.inverse() * Vec3::up * (Rise * (1 - toEnd * toEnd));
    });
    View& aloft = scene.view("camNote3", eye);
    // With Rise included, the note hangs 1 below the eye when the ride is at its top.
    const Spot hook{0, View::EyeHeight + Rise - 1, 8};
    aloft.place("note3", props::note(), hook).touch(1.5f);
    aloft.decorate(balloon(2, Coral).at(0, 2) + rod({0, 1.2f, 0}, {0, 2.1f, 0}, 0.04f, Navy), hook);
}

} // namespace tolvane::harbour
