#include "levels/episode4/129/Level129.h"
#include "levels/episode4/129/Scene129.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

// The wall of wires in the basement: bronze wires on a dark board from a lamp that always burns at the left, through
// buttons and a three-stop slider, to six triangles at the right, numbered by pips in the order in which they must
// light. A wire glows while current runs in it, and the whole board can be read from what glows. At its left a small
// panel hides the third note.
namespace tolvane::ridge129 {

using namespace solids;
using namespace episode4;
using L = Level129;

namespace {

constexpr float PanelY = 7, WireWidth = 0.16f, ButtonRadius = 0.38f;
/// How far a button's face stands out from where it is placed.
constexpr float ButtonFace = 0.56f;
/// The board is drawn on a grid of 20 by 12 and laid on a face half as wide and nine tenths as high.
constexpr Vec2 Squeeze{0.5f, 0.9f};

/// Where each button stands on the board: the two that take the lamp's current at the left, the one between their
/// wires, three in the middle column and six in the column before the triangles, each on its triangle's row.
constexpr std::array<Vec2, 12> Buttons{{{-7, -1},
                                        {-7, 3},
                                        {3.3f, 4.5f},
                                        {3.3f, 0},
                                        {3.3f, -1.5f},
                                        {-5.7f, 1},
                                        {6.3f, -3},
                                        {6.3f, 1.5f},
                                        {6.3f, -1.5f},
                                        {6.3f, 4.5f},
                                        {6.3f, 3},
                                        {6.3f, 0}}};
constexpr Vec2 Source{-9.6f, 1};
constexpr float SliderX = -2, SliderY = -4.3f, TriangleX = 9, TriangleStep = 1.5f;
/// A wire stops this far short of a button's middle, across and along, so that the button fills the gap it closes.
constexpr Vec2 Gap{0.95f, 0.6f};
/// The contacts of each stop lie this far above and below the slider's track, where its block touches both.
constexpr float ContactReach = 0.95f;
/// The lanes under the slider that carry its stops' current to the right.
constexpr float LaneA = -5.35f, LaneB = -5.75f, LaneC = -6.15f;
/// How far a wire bows over another that it crosses without touching it.
constexpr float Hop = 0.3f;

/// The grid sits a little left of the board's middle, to leave room for the triangles' pips at its right.
constexpr float GridShift = -1.0f;

Vec2 onFace(Vec2 grid) {
    return {(grid.x + GridShift) * Squeeze.x, grid.y * Squeeze.y + PanelY};
}

Vec2 button(int b) {
    return Buttons[std::size_t(b)];
}
Vec2 leftOf(int b) {
    return button(b) - Vec2{Gap.x, 0};
}
Vec2 rightOf(int b) {
    return button(b) + Vec2{Gap.x, 0};
}

/// One run of a wire on the board's grid, with square turns.
struct Run {
    int wire;
    std::vector<Vec2> points;
};

/// The wall's wiring as the logic's rules have it: each button sits in a gap of the wire that it lets through, and
/// each stop of the slider has a contact for the wire that it reads above the track and one for the wire that it
/// drives below.
std::vector<Run> wiring(const std::array<float, 3>& stop) {
    const Vec2 top0{stop[0], SliderY + ContactReach}, top1{stop[1], SliderY + ContactReach},
        top2{stop[2], SliderY + ContactReach};
    const Vec2 low0{stop[0], SliderY - ContactReach}, low1{stop[1], SliderY - ContactReach},
        low2{stop[2], SliderY - ContactReach};
    const float triangleEnd = TriangleX - 1.1f;
    const auto toTriangle = [&](int wire, int b) { return Run{wire, {rightOf(b), {triangleEnd, button(b).y}}}; };
    return {
        // The lamp feeds the two buttons at the left.
        {5, {Source + Vec2{0.9f, 0}, {-8.4f, 1}, {-8.4f, 3}, leftOf(1)}},
        {5, {{-8.4f, 1}, {-8.4f, -1}, leftOf(0)}},
        // Button 1 lets the lamp into the upper wire, which runs to the right and down to the slider's right stop.
        {3, {rightOf(1), leftOf(10)}},
        {3, {{-5.7f, 3}, button(5) + Vec2{0, Gap.y}}},
        {3, {{stop[2], 3}, top2}},
        // Button 0 lets it into the lower wire, which reaches the two left stops and the middle column.
        {4, {rightOf(0), {1.2f, -1}, {1.2f, 0}, leftOf(3)}},
        {4, {{-5.7f, -1}, button(5) - Vec2{0, Gap.y}}},
        {4, {{stop[0], -1}, top0}},
        {4, {{stop[1], -1}, top1}},
        // What the stops drive leaves below the track.
        {0, {low2, {stop[2], LaneA}, {2, LaneA}, {2, 4.5f}, leftOf(2)}},
        {0, {{2, -1.5f}, leftOf(4)}},
        {8, {low1, {stop[1], LaneB}, {4.75f, LaneB}, {4.75f, 1.5f}, leftOf(7)}},
        {6, {low0, {stop[0], LaneC}, {5.15f, LaneC}, {5.15f, -3}, leftOf(6)}},
        // The middle column to the last.
        {2, {rightOf(2), leftOf(9)}},
        {7, {rightOf(3), leftOf(11)}},
        {1, {rightOf(4), leftOf(8)}},
        // The last column to the triangles.
        toTriangle(9, 9),
        toTriangle(10, 10),
        toTriangle(11, 7),
        toTriangle(12, 11),
        toTriangle(13, 8),
        toTriangle(14, 6),
    };
}

bool within(float value, float from, float to) {
    constexpr float Margin = 0.05f;
    return value > std::min(from, to) + Margin && value < std::max(from, to) - Margin;
}

/// A run as it is laid on the face: where an upright stretch crosses another wire's level stretch it bows over it, so
/// that a crossing never reads as a join.
std::vector<Vec2> laid(const Run& run, const std::vector<Run>& all) {
    std::vector<Vec2> points{onFace(run.points.front())};
    for (std::size_t k = 1; k < run.points.size(); ++k) {
        const Vec2 a = run.points[k - 1], b = run.points[k];
        if (a.x == b.x) {
            std::vector<float> crossings;
            for (const Run& other : all) {
                if (other.wire == run.wire) continue;
                for (std::size_t j = 1; j < other.points.size(); ++j) {
                    const Vec2 c = other.points[j - 1], d = other.points[j];
                    if (c.y == d.y && within(a.x, c.x, d.x) && within(c.y, a.y, b.y)) crossings.push_back(c.y);
                }
            }
            const float way = b.y > a.y ? 1.f : -1.f;
            std::ranges::sort(crossings, [way](float p, float q) { return p * way < q * way; });
            for (const float y : crossings) {
                const Vec2 at = onFace({a.x, y});
                // Half a circle, in steps of thirty degrees.
                constexpr float Half = 0.5f, Most = 0.866f;
                for (const Vec2 bow : {Vec2{0, -1}, Vec2{Half, -Most}, Vec2{Most, -Half}, Vec2{1, 0}, Vec2{Most, Half},
                                       Vec2{Half, Most}, Vec2{0, 1}})
                    points.push_back(at + Vec2{bow.x * Hop, bow.y * way * Hop});
            }
        }
        points.push_back(onFace(b));
    }
    return points;
}

/// Where a run of a wire branches from another run of the same wire: a join, marked with a dot.
std::vector<std::pair<int, Vec2>> joins(const std::vector<Run>& all) {
    std::vector<std::pair<int, Vec2>> dots;
    for (const Run& run : all)
        for (const Vec2 end : {run.points.front(), run.points.back()})
            for (const Run& other : all) {
                if (&other == &run || other.wire != run.wire) continue;
                for (std::size_t j = 1; j < other.points.size(); ++j) {
                    const Vec2 c = other.points[j - 1], d = other.points[j];
                    const bool onLevel = c.y == d.y && end.y == c.y && within(end.x, c.x, d.x);
                    const bool onUpright = c.x == d.x && end.x == c.x && within(end.y, c.y, d.y);
                    const bool atCorner = j < other.points.size() - 1 && end.x == d.x && end.y == d.y;
                    if (onLevel || onUpright || atCorner) dots.emplace_back(run.wire, onFace(end));
                }
            }
    return dots;
}

/// Whether the wall's element is on, as the logic counts it.
std::function<bool()> onWhile(const ElementList& list, std::size_t k) {
    return [&list, k] { return k < list.size() && list[k] && L::isOn(list[k]); };
}

/// A button's bar, drawn from whether it is pressed: up, it stands raised and dark across the gap in its wire, and
/// current stops there; pressed in, it lies sunk along the wire, glowing, and bridges the gap. `upright` is for a
/// button in an upright wire.
Vec3 barAcross(bool upright) {
    return upright ? Vec3{0.72f, 0.2f, 0.18f} : Vec3{0.2f, 0.72f, 0.18f};
}
Vec3 barAlong(bool upright) {
    return upright ? Vec3{0.17f, 0.95f, 0.06f} : Vec3{0.95f, 0.17f, 0.06f};
}
/// How far the raised bar of a button that is up stands out before its face.
constexpr float BarRaised = 0.04f;

/// The plate of signs in the board's empty upper left corner, which says how current goes, in the board's own parts.
/// Twice a lamp's current runs along a wire to a button and on to a triangle: past a button that is up, its dark bar
/// standing across the gap, the wire beyond stays dark and so does the triangle; past one pressed in, its bar sunk
/// along the wire and glowing, the wire beyond glows and the triangle lights. Beside them an upright button, pressed,
/// joins the wire above it to the wire below.
Shape currentSigns() {
    const Paint dark = theme().stone.shaded(0.8f), glowing = shining(Energy);
    constexpr float Small = 0.3f, Scale = Small / ButtonRadius;
    const auto wire = [](Vec2 from, Vec2 to, Paint paint) { return stroke({from, to}, WireWidth, 0.08f, paint); };
    const auto sign = [&](bool upright, bool pressed) {
        // The disc stands out from `face` by its depth, and the bar lies on its front.
        const float face = pressed ? -0.1f : -0.25f, front = face - 0.12f;
        Shape shape = props::buttonFrame(Small) + disc(Small - 0.06f, 0.12f, Bronze.shaded(1.6f), 16).at(0, 0, face);
        if (pressed) return shape + box(barAlong(upright) * Scale, glowing, 0.01f).at(0, 0, front - 0.03f);
        const Vec3 bar = barAcross(upright) * Scale;
        return shape + box(bar, theme().stone.shaded(0.35f), 0.02f).at(0, 0, front - bar.z / 2 - BarRaised * Scale);
    };
    Shape signs = plate(6, 2.6f, 0.05f, theme().panel.shaded(1.25f), 0.02f).at(0, 0, 0.02f);
    for (const bool pressed : {false, true}) {
        const float y = pressed ? -0.55f : 0.55f;
        signs += glyphs::dot(glowing).scaled(0.45f).at(-2.55f, y, -0.1f);
        signs += wire({-2.3f, y}, {-1.45f, y}, glowing);
        signs += sign(false, pressed).at(-1.1f, y);
        signs += wire({-0.75f, y}, {0.1f, y}, pressed ? glowing : dark);
        signs += glyphs::triangle(pressed ? shining(Gold) : Paint(theme().stone.shaded(1.2f)))
                     .scaled(0.45f)
                     .at(0.45f, y, -0.1f);
    }
    signs += wire({1.9f, 1.15f}, {1.9f, 0.35f}, glowing);
    signs += sign(true, true).at(1.9f, 0);
    signs += wire({1.9f, -0.35f}, {1.9f, -1.15f}, glowing);
    return signs;
}

} // namespace

void buildWall(Scene& scene, View& basement) {
    // Right of the shaft, so that the beam stands clear of the board.
    const Spot at = onWay(7, Layout::FloorB, Layout::BoardZ);
    Prop& base = scene.place("puzzleBigBase", frame({14, 13}).at(0, PanelY, 0.3f), at);
    base.untouchable();
    View& close = base.closeUp("camPuzzleBig", {15, 13}, Spot(-1, PanelY, 0));
    basement.zoom("zoomPuzzleBig");
    Prop& panel = base.place("puzzleBigPanel", plate(11.5f, 11.5f, 0.4f, theme().panel).at(0, PanelY, 0));
    panel.untouchable();

    // The slider's three stops at the foot of the board, as far apart as the finger takes it. Its block rides in a
    // sunk groove from end to end, with a brass notch in the groove's rim over and under each stop where it can rest.
    const float sliderX = onFace({SliderX, 0}).x, trackY = SliderY * Squeeze.y + PanelY;
    const float travel = panel.fingerTravel(1, Spot(sliderX, trackY, -0.6f), Vec3::right);
    const float grooveLength = travel + 1.9f;
    panel.decorate(plate(grooveLength + 0.3f, 0.72f, 0.06f, theme().trim.shaded(1.3f), 0.02f),
                   Spot(sliderX, trackY, -0.4f));
    panel.decorate(box({grooveLength, 0.42f, 0.1f}, theme().stone.shaded(0.25f), 0.02f), Spot(sliderX, trackY, -0.43f));
    std::array<float, 3> stops{};
    for (int k = 0; k < 3; ++k) {
        const float x = sliderX + float(k - 1) * travel / 2;
        stops[std::size_t(k)] = x / Squeeze.x - GridShift;
        panel.place("puzzleBigSliderPos" + std::to_string(k), {}, Spot(x, trackY, -0.5f)).untouchable();
        for (const float side : {-1.f, 1.f})
            panel.decorate(box({0.14f, 0.14f, 0.04f}, shining(Gold), 0.01f), Spot(x, trackY + side * 0.29f, -0.45f));
    }
    Prop& slider = panel.place("puzzleBigSlider", touchable(block({1.2f, 1.2f, 0.6f}, theme().trim.shaded(1.8f)), 0.2f),
                               Spot(sliderX - travel / 2, trackY - 0.6f, -0.6f));
    slider.slides({travel, 0, 0}).from(close);
    // The block carries a bar from the contact above the track to the one below, as its lamp shows.
    slider.decorate(box({0.16f, 1.85f, 0.1f}, theme().stone.shaded(0.8f), 0.02f), Spot(0, 0.6f, -0.32f));
    // Ribs for the finger either side of the bar, across the way the block slides.
    for (const float x : {-0.45f, -0.3f, 0.3f, 0.45f})
        slider.decorate(box({0.07f, 0.85f, 0.06f}, theme().trim.shaded(0.9f), 0.02f), Spot(x, 0.6f, -0.32f));
    slider.place("puzzleBigSliderActive", props::light(0.3f), Spot(0, 0.6f, -0.35f)).untouchable();
    showWhile(slider.attach("puzzleBigSliderLit", glyphs::dot(shining(Energy)).scaled(0.5f), Spot(0, 0.6f, -0.75f)),
              [] { return L::puzzleBigSliderActive && L::isOn(L::puzzleBigSliderActive); });

    // Every wire runs from what lights it to what it feeds, as the logic's rules say.
    const std::vector<Run> runs = wiring(stops);
    std::array<Shape, 15> wires, lit;
    for (const Run& run : runs) {
        const std::vector<Vec2> points = laid(run, runs);
        wires[std::size_t(run.wire)] += stroke(points, WireWidth, 0.08f, theme().stone.shaded(0.8f));
        lit[std::size_t(run.wire)] += stroke(points, WireWidth, 0.08f, shining(Energy));
    }
    // A contact pad at both ends of each stop, on the wire that reaches it.
    for (std::size_t stop = 0; stop < 3; ++stop)
        for (const auto& [wire, y] : {std::pair{L::basementPuzzleSliderWire[stop][0], SliderY + ContactReach},
                                      std::pair{L::basementPuzzleSliderWire[stop][1], SliderY - ContactReach}}) {
            const Vec2 pad = onFace({stops[stop], y});
            wires[std::size_t(wire)] += box({0.42f, 0.16f, 0.08f}, theme().stone.shaded(0.8f)).at(pad.x, pad.y, 0);
            lit[std::size_t(wire)] += box({0.42f, 0.16f, 0.08f}, shining(Energy)).at(pad.x, pad.y, 0);
        }
    for (const auto& [wire, dot] : joins(runs)) {
        wires[std::size_t(wire)] += glyphs::dot(theme().stone.shaded(0.8f)).scaled(0.42f).at(dot.x, dot.y, -0.05f);
        lit[std::size_t(wire)] += glyphs::dot(shining(Energy)).scaled(0.42f).at(dot.x, dot.y, -0.05f);
    }
    for (int w = 0; w < 15; ++w) {
        const std::string name = "puzleBigWire" + std::string(w < 10 ? "0" : "") + std::to_string(w);
        // The wires of the triangles lie on the base behind the board's right edge, the rest on the board.
        Place& on = w >= 9 ? static_cast<Place&>(base) : static_cast<Place&>(panel);
        Prop& wire = on.place(name, wires[std::size_t(w)], Spot(0, 0, -0.45f));
        wire.untouchable();
        // A wire glows along its whole run while current is in it.
        showWhile(wire.attach(name + "Lit", lit[std::size_t(w)].scaled({1, 1, 1.5f}), Spot(0, 0, -0.03f)),
                  onWhile(L::puzleBigWireList, std::size_t(w)));
    }
    panel.decorate(currentSigns(), Spot(-2.6f, 11.45f, -0.4f));
    const Vec2 source = onFace(Source);
    panel.decorate(glyphs::dot(shining(Energy)).scaled(0.65f).at(source.x, source.y, -0.55f));

    for (int b = 0; b < 12; ++b) {
        const Vec2 spot = onFace(button(b));
        panel.decorate(props::buttonFrame(ButtonRadius), Spot(spot.x, spot.y, -0.4f));
        const std::string name = "puzzleBigButton" + std::string(b < 10 ? "0" : "") + std::to_string(b);
        // Up, a button's dark bar stands raised across the gap in its wire; pressed in, a glowing bar lies along the
        // wire and closes the gap. The button between the two left wires sits in an upright wire.
        const bool upright = b == 5;
        Prop& pressed = panel.place(name, props::button(ButtonRadius), Spot(spot.x, spot.y, -0.35f));
        pressed.slides({0, 0, 0.2f}).from(close).touch(0.05f);
        const Vec3 across = barAcross(upright);
        const auto on = onWhile(L::puzzleBigButtonList, std::size_t(b));
        showWhile(pressed.attach(name + "Up", box(across, theme().stone.shaded(0.35f), 0.02f),
                                 Spot(0, 0, -ButtonFace - across.z / 2 - BarRaised)),
                  [on] { return !on(); });
        showWhile(pressed.attach(name + "Lit", box(barAlong(upright), shining(Energy), 0.01f), Spot(0, 0, -ButtonFace)),
                  on);
    }
    // The triangles, each with its pips: the order in which they must light.
    const auto triangle = [](std::size_t t) { return onFace({TriangleX, 4.5f - TriangleStep * float(t)}); };
    for (std::size_t t = 0; t < 6; ++t) {
        const Vec2 at = triangle(t);
        Prop& triangle =
            panel.place("puzleBigTriangle" + std::to_string(t + 1),
                        glyphs::triangle(theme().stone.shaded(1.2f)).scaled(0.6f), Spot(at.x, at.y, -0.5f));
        triangle.from(close).touch(0.05f);
        showWhile(triangle.attach("puzleBigTriangleLit" + std::to_string(t + 1),
                                  glyphs::triangle(shining(Gold)).scaled(0.6f), Spot(0, 0, -0.05f)),
                  onWhile(L::puzleBigTriangleList, t));
        // Large, on a die's face of their own, so that the count reads at a glance.
        panel.decorate(plate(1.06f, 1.06f, 0.08f, theme().trim.shaded(0.75f), 0.03f) +
                           glyphs::pips(int(t) + 1, shining(Gold)).scaled(0.92f).at(0, 0, -0.06f),
                       Spot(at.x + 1.05f, at.y, -0.45f));
        // An arrow down to the next face: the count runs down the column.
        if (t < 5)
            panel.decorate(glyphs::arrow(Gold).scaled(0.26f).rolled(180),
                           Spot(at.x + 1.05f, at.y - TriangleStep * Squeeze.y / 2, -0.5f));
    }
    // Under them a plaque reads the dice as the order of lighting: the faces one to six in two lines, an arrow between
    // each and the next, as a line of signs is read.
    Shape order;
    for (int n = 1; n <= 6; ++n) {
        const float x = float((n - 1) % 3 - 1) * 1.08f, y = n <= 3 ? 0.52f : -0.52f;
        order += plate(0.84f, 0.84f, 0.06f, theme().trim.shaded(0.75f), 0.02f).at(x, y) +
                 glyphs::pips(n, shining(Gold)).scaled(0.76f).at(x, y, -0.05f);
        if (n % 3 != 0) order += glyphs::arrow(Gold).scaled(0.22f).rolled(90).at(x + 0.54f, y, -0.05f);
    }
    panel.decorate(plate(3.3f, 2.1f, 0.05f, theme().panel.shaded(1.25f), 0.02f) + order.at(0, 0, -0.04f),
                   Spot(3.95f, 2.45f, -0.4f));

    // The little panel at the board's left, which slides down out of its frame from the third note. Over it, in the
    // same bronze frame, the builders carved on a tablet which triangles open it, and in what order: under a dark
    // triangle, as the wall's stand before they light, one pip, three, four, and an arrow down into the little panel.
    const Spot note = Spot(-6.4f, PanelY - 3.2f, -0.4f);
    base.place("puzzleBigPanelNote", plate(1.3f, 2, 0.3f, theme().trim), note.moved(0, 0, -0.3f))
        .glides({0, -2.3f, 0})
        .untouchable();
    scene.place("note3", props::note(), base.world(note)).from(close);
    const Spot tablet = note.moved(0, 2.95f, -0.15f);
    base.decorate(stroke({{-0.78f, -4.2f}, {0.78f, -4.2f}, {0.78f, 2.05f}, {-0.78f, 2.05f}}, 0.12f, 0.1f,
                         Bronze.shaded(1.3f), true),
                  tablet.moved(0, 0, -0.02f));
    base.decorate(plate(1.35f, 3.7f, 0.12f, theme().trim.shaded(0.7f)), tablet);
    const Shape opens =
        glyphs::triangle(theme().stone.shaded(1.2f)).scaled(0.55f).at(0, 1.45f) +
        glyphs::pips(1, Gold).scaled(0.78f).at(0, 0.65f) + glyphs::pips(3, Gold).scaled(0.78f).at(0, -0.2f) +
        glyphs::pips(4, Gold).scaled(0.78f).at(0, -1.05f) + glyphs::arrow(Gold).scaled(0.5f).rolled(180).at(0, -1.6f);
    base.decorate(opens, tablet.moved(0, 0, -0.14f));
    props::pot(scene, "Pot41", onWay(-10, Layout::FloorB, Layout::TempleZ + 6)).from(basement);
}

} // namespace tolvane::ridge129
