#include "levels/episode4/129/Level129.h"
#include "levels/episode4/129/Scene129.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"

#include <array>
#include <string>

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
/// The board is drawn on a grid of 20 by 12 and laid on a face half as wide and nine tenths as high.
constexpr Vec2 Squeeze{0.5f, 0.9f};

/// Where each button stands on the board.
constexpr std::array<Vec2, 12> Buttons{{{-7, 3},
                                        {-7, -1},
                                        {2.5f, 4.5f},
                                        {2.5f, 1.5f},
                                        {2.5f, -1.5f},
                                        {-4.6f, 1},
                                        {5.6f, -3},
                                        {5.6f, 1.5f},
                                        {5.6f, -1.5f},
                                        {5.6f, 4.5f},
                                        {5.6f, 3},
                                        {5.6f, 0}}};
constexpr Vec2 Source{-9.6f, 1};
constexpr float SliderY = -4.5f, TriangleX = 8.6f, TriangleStep = 1.5f;

Vec2 onFace(Vec2 grid) {
    return {grid.x * Squeeze.x, grid.y * Squeeze.y + PanelY};
}

/// A wire's run from one point to another, across and then along, turning at the midway.
Shape run(Vec2 from, Vec2 to, Paint paint) {
    const float middle = (from.x + to.x) / 2;
    return stroke({from, {middle, from.y}, {middle, to.y}, to}, WireWidth, 0.08f, paint);
}

/// Whether the wall's element is on, as the logic counts it.
std::function<bool()> onWhile(const ElementList& list, std::size_t k) {
    return [&list, k] { return k < list.size() && list[k] && L::isOn(list[k]); };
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

    // The slider's three stops at the foot of the board, as far apart as the finger takes it.
    const float travel = panel.fingerTravel(1, Spot(0, SliderY, -0.6f), Vec3::right);
    std::array<Vec2, 3> contacts{};
    for (int k = 0; k < 3; ++k) {
        contacts[std::size_t(k)] = {float(k - 1) * travel / 2, SliderY * Squeeze.y + PanelY};
        panel
            .place("puzzleBigSliderPos" + std::to_string(k), {},
                   Spot(contacts[std::size_t(k)].x, SliderY + PanelY, -0.5f))
            .untouchable();
    }
    Prop& slider = panel.place("puzzleBigSlider", touchable(block({1.2f, 1.2f, 0.6f}, theme().trim), 0.2f),
                               Spot(-travel / 2, contacts[0].y, -0.6f));
    slider.slides({travel, 0, 0}).from(close);
    slider.place("puzzleBigSliderActive", props::light(0.3f), Spot(0, 0, -0.35f)).untouchable();
    panel.decorate(box({travel + 2, 0.3f, 0.2f}, theme().trim.shaded(0.6f), 0.05f), Spot(0, contacts[0].y, -0.25f));

    // Every wire runs from what lights it to what it feeds, as the logic's rules say.
    const auto node = [&](int button) { return onFace(Buttons[std::size_t(button)]); };
    const Vec2 source = onFace(Source);
    const auto triangle = [](std::size_t t) { return onFace({TriangleX, 4.5f - TriangleStep * float(t)}); };
    std::array<Shape, 15> wires, lit;
    for (int w = 0; w < 15; ++w) {
        // Where the wire starts: at the lamp, at a stop of the slider, or at the button of its rule.
        std::vector<Vec2> starts;
        for (std::size_t stop = 0; stop < 3; ++stop)
            if (L::basementPuzzleSliderWire[stop][1] == w) starts.push_back(contacts[stop] + Vec2{0, -0.7f});
        for (const auto [feed, button] : L::basementPuzzleWireButton[std::size_t(w)])
            starts.push_back(button < 0 ? source : node(button) + Vec2{ButtonRadius, 0});
        // Where it leads: to the buttons of the rules that it feeds, to the stops that read it, to its triangle.
        std::vector<Vec2> ends;
        for (int other = 0; other < 15; ++other)
            for (const auto [feed, button] : L::basementPuzzleWireButton[std::size_t(other)])
                if (feed == w && button >= 0) ends.push_back(node(button) - Vec2{ButtonRadius, 0});
        for (std::size_t stop = 0; stop < 3; ++stop)
            if (L::basementPuzzleSliderWire[stop][0] == w) ends.push_back(contacts[stop] + Vec2{0, 0.7f});
        for (std::size_t t = 0; t < 6; ++t)
            if (L::basementPuzzleOrder[t] == w) ends.push_back(triangle(t) - Vec2{0.5f, 0});
        for (const Vec2 from : starts)
            for (const Vec2 to : ends) {
                wires[std::size_t(w)] += run(from, to, theme().stone.shaded(0.8f));
                lit[std::size_t(w)] += run(from, to, shining(Energy));
            }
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
    panel.decorate(disc(0.45f, 0.2f, shining(Energy), 16).tilted(90).at(source.x, source.y, -0.5f));

    for (int b = 0; b < 12; ++b) {
        const Vec2 spot = node(b);
        panel.decorate(props::buttonFrame(ButtonRadius), Spot(spot.x, spot.y, -0.4f));
        panel
            .place("puzzleBigButton" + std::string(b < 10 ? "0" : "") + std::to_string(b), props::button(ButtonRadius),
                   Spot(spot.x, spot.y, -0.35f))
            .slides({0, 0, 0.2f})
            .from(close)
            .touch(0.05f);
    }
    // The triangles, each with its pips: the order in which they must light.
    for (std::size_t t = 0; t < 6; ++t) {
        const Vec2 at = triangle(t);
        Prop& triangle =
            panel.place("puzleBigTriangle" + std::to_string(t + 1),
                        glyphs::triangle(theme().stone.shaded(1.2f)).scaled(0.6f), Spot(at.x, at.y, -0.5f));
        triangle.from(close).touch(0.05f);
        showWhile(triangle.attach("puzleBigTriangleLit" + std::to_string(t + 1),
                                  glyphs::triangle(shining(Gold)).scaled(0.6f), Spot(0, 0, -0.05f)),
                  onWhile(L::puzleBigTriangleList, t));
        panel.decorate(glyphs::pips(int(t) + 1, Gold).scaled(0.5f), Spot(at.x + 0.9f, at.y, -0.5f));
    }

    // The little panel at the board's left, which slides aside from the third note.
    const Spot note = Spot(-6.4f, PanelY - 3, -0.4f);
    base.place("puzzleBigPanelNote", plate(1.3f, 2, 0.3f, theme().trim), note.moved(0, 0, -0.3f))
        .glides({0, 2.4f, 0})
        .untouchable();
    scene.place("note3", props::note(), base.world(note)).from(close);
    // Over it the builders carved which triangles open it, and in what order: one pip, three, four.
    const Shape order =
        glyphs::pips(1, Gold).scaled(0.55f).at(0, 1.9f) + glyphs::pips(3, Gold).scaled(0.55f).at(0, 0.9f) +
        glyphs::pips(4, Gold).scaled(0.55f).at(0, -0.1f) + glyphs::triangle(Gold).scaled(0.45f).at(0, -1.1f);
    base.decorate(order, note.moved(0, 3.2f, -0.2f));
    props::pot(scene, "Pot41", onWay(-10, Layout::FloorB, Layout::TempleZ + 6)).from(basement);
}

} // namespace tolvane::ridge129
