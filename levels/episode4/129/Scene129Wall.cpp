#include "levels/episode4/129/Level129.h"
#include "levels/episode4/129/Scene129.h"
#include "scenery/Accent.h"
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

constexpr float PanelY = 7, WireWidth = 0.22f, ButtonRadius = 0.5f;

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
constexpr float SliderY = -4.5f, TriangleX = 8.6f;

/// A wire's run from one point to another, across and then along, turning at the midway.
Shape run(Vec2 from, Vec2 to) {
    const float middle = (from.x + to.x) / 2;
    return stroke({from, {middle, from.y}, {middle, to.y}, to}, WireWidth, 0.08f, Bronze.shaded(0.8f));
}

} // namespace

void buildWall(Scene& scene, View& basement) {
    const Spot at = onWay(0, Layout::FloorB, Layout::BoardZ);
    Prop& base = scene.place("puzzleBigBase", frame({22, 14}), at);
    base.untouchable();
    View& close = base.closeUp("camPuzzleBig", {24, 15}, Spot(0, PanelY, 0));
    basement.zoom("zoomPuzzleBig");
    Prop& panel = base.place("puzzleBigPanel", plate(21, 13, 0.4f, theme().panel).at(0, PanelY, 0));
    panel.untouchable();

    // The slider's three stops at the foot of the board, as far apart as the finger takes it.
    const float travel = panel.fingerTravel(1, Spot(0, SliderY, -0.6f), Vec3::right);
    std::array<Vec2, 3> contacts{};
    for (int k = 0; k < 3; ++k) {
        contacts[std::size_t(k)] = {float(k - 1) * travel / 2, SliderY + PanelY};
        panel
            .place("puzzleBigSliderPos" + std::to_string(k), {},
                   Spot(contacts[std::size_t(k)].x, SliderY + PanelY, -0.5f))
            .untouchable();
    }
    Prop& slider = panel.place("puzzleBigSlider", touchable(block({1.6f, 1.6f, 0.6f}, theme().trim), 0.2f),
                               Spot(-travel / 2, SliderY + PanelY, -0.6f));
    slider.slides({travel, 0, 0}).from(close);
    slider.place("puzzleBigSliderActive", props::light(0.3f), Spot(0, 0, -0.35f)).untouchable();
    panel.decorate(box({travel + 2, 0.3f, 0.2f}, theme().trim.shaded(0.6f), 0.05f), Spot(0, SliderY + PanelY, -0.25f));

    // Every wire runs from what lights it to what it feeds, as the logic's rules say.
    const auto node = [&](int button) { return Buttons[std::size_t(button)] + Vec2{0, PanelY}; };
    const Vec2 source = Source + Vec2{0, PanelY};
    std::array<Shape, 15> wires;
    for (int w = 0; w < 15; ++w) {
        // Where the wire starts: at the lamp, at a stop of the slider, or at the button of its rule.
        std::vector<Vec2> starts;
        for (std::size_t stop = 0; stop < 3; ++stop)
            if (L::basementPuzzleSliderWire[stop][1] == w) starts.push_back(contacts[stop] + Vec2{0, -0.9f});
        for (const auto [feed, button] : L::basementPuzzleWireButton[std::size_t(w)])
            starts.push_back(button < 0 ? source : node(button) + Vec2{ButtonRadius, 0});
        // Where it leads: to the buttons of the rules that it feeds, to the stops that read it, to its triangle.
        std::vector<Vec2> ends;
        for (int other = 0; other < 15; ++other)
            for (const auto [feed, button] : L::basementPuzzleWireButton[std::size_t(other)])
                if (feed == w && button >= 0) ends.push_back(node(button) - Vec2{ButtonRadius, 0});
        for (std::size_t stop = 0; stop < 3; ++stop)
            if (L::basementPuzzleSliderWire[stop][0] == w) ends.push_back(contacts[stop] + Vec2{0, 0.9f});
        for (std::size_t t = 0; t < 6; ++t)
            if (L::basementPuzzleOrder[t] == w) ends.push_back({TriangleX - 0.8f, 4.5f - 1.5f * float(t) + PanelY});
        for (const Vec2 from : starts)
            for (const Vec2 to : ends) wires[std::size_t(w)] += run(from, to);
    }
    for (int w = 0; w < 15; ++w) {
        const std::string name = "puzleBigWire" + std::string(w < 10 ? "0" : "") + std::to_string(w);
        // The wires of the triangles lie on the base behind the board's right edge, the rest on the board.
        Place& on = w >= 9 ? static_cast<Place&>(base) : static_cast<Place&>(panel);
        on.place(name, wires[std::size_t(w)], Spot(0, 0, -0.3f)).untouchable();
    }
    panel.decorate(props::light(0.5f, Energy).at(source.x, source.y, -0.3f));

    for (int b = 0; b < 12; ++b) {
        const Vec2 spot = node(b);
        panel.decorate(props::buttonFrame(ButtonRadius), Spot(spot.x, spot.y, -0.25f));
        panel
            .place("puzzleBigButton" + std::string(b < 10 ? "0" : "") + std::to_string(b), props::button(ButtonRadius),
                   Spot(spot.x, spot.y, -0.35f))
            .slides({0, 0, 0.2f})
            .from(close)
            .touch(0.05f);
    }
    // The triangles, each with its pips: the order in which they must light.
    for (int t = 0; t < 6; ++t) {
        const float y = 4.5f - 1.5f * float(t) + PanelY;
        panel
            .place("puzleBigTriangle" + std::to_string(t + 1),
                   glyphs::triangle(theme().stone.shaded(1.2f)).scaled(0.9f), Spot(TriangleX, y, -0.35f))
            .from(close)
            .touch(0.1f);
        panel.decorate(glyphs::pips(t + 1, Gold).scaled(0.35f), Spot(TriangleX + 1.2f, y, -0.3f));
    }

    // The little panel at the board's left, which slides aside from the third note.
    const Spot note = Spot(-12.6f, PanelY - 4, -0.4f);
    base.place("puzzleBigPanelNote", plate(2.8f, 3.6f, 0.3f, theme().trim), note.moved(0, 0, -0.3f))
        .glides({0, 4, 0})
        .untouchable();
    scene.place("note3", props::note(), base.world(note).rolled(90)).from(close);
    props::pot(scene, "Pot41", onWay(-10, Layout::FloorB, Layout::TempleZ + 6)).from(basement);
}

} // namespace tolvane::ridge129
