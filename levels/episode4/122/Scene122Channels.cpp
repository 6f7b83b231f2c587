#include "levels/episode4/122/Level122.h"
#include "levels/episode4/122/Scene122.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <span>

// The channels' terraces south of the second crossing: slabs of granite down whose faces a spring runs in carved
// channels, where bronze stoppers set in the right sockets send the water to the flower at the outlet before the
// spring has given all it has.
namespace tolvane::garden122 {

using namespace solids;
using namespace episode4;
using L = Level122;

namespace {

constexpr float Cross2Z = Layout::Cross2Z, Cross3Z = Layout::Cross3Z;
/// The width of a channel's bed and of its water.
constexpr float Bed = 0.9f, Stream = 0.6f;
/// The face of each slab stands out of it by this much, and the water lies on the face.
constexpr float Face = -0.6f;
constexpr Color Water = Color::hex(0x5ab4d6);

/// One piece of a channel on a slab's face, from where the water enters it to where it leaves.
struct Run {
    Vec2 from, to;
};

/// A slab's channels: its pieces in the order of the logic's list, the socket of each slot, and where its spring, its
/// button and its flower stand on its face.
struct ChannelFace {
    std::string_view water, puzzle, plug, button, flower;
    std::span<const Run> runs;
    std::span<const Vec2> slots;
    Vec2 spring, press, bloom;
    /// How many pieces' worth the spring gives before it runs dry, shown as pips over it.
    int gives;
};

/// The first slab: the spring at the top, a dead branch to the left and the way to the flower on the right; its
/// second slot lies at the head of the left branch, and its first to the side of the spring, on no channel.
constexpr Run A1Runs[] = {{{0, 4.2f}, {0, 2.8f}},           {{0, 2.8f}, {-2.8f, 2.8f}},
                          {{-2.8f, 2.8f}, {-2.8f, 0.6f}},   {{-2.8f, 0.6f}, {-2.8f, -1.6f}},
                          {{-2.8f, -1.6f}, {-0.8f, -1.6f}}, {{-0.8f, -1.6f}, {-0.8f, -3.4f}},
                          {{0, 2.8f}, {2.8f, 2.8f}},        {{2.8f, 2.8f}, {2.8f, 0.6f}},
                          {{2.8f, 0.6f}, {2.8f, -1.6f}},    {{2.8f, -1.6f}, {2.8f, -3.6f}}};
constexpr Vec2 A1Slots[] = {{-3.8f, 4.2f}, {-2.8f, 1.7f}};

/// The pose on the face of a piece that runs from `from` to `to`: its own z along the run, its y out of the face.
Spot alongRun(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return Pose{{from.x, from.y, Face - 0.15f}, Quat::lookRotation({way.x, way.y, 0}, towardsViewer)};
}

/// A stopper, which keeps the water out of the channel whose socket it stands in, or an open plug, a ring that lets it
/// through.
Model plugModel(bool stopper) {
    if (stopper) return touchable(disc(0.55f, 0.5f, Accent, 14) + disc(0.3f, 0.7f, shining(Bronze), 10), 0.2f);
    return touchable(ring(0.3f, 0.6f, 0.4f, Accent, 14), 0.2f);
}

/// The flower that opens at a channel's outlet: a bronze bud that rises out of its cup with what it keeps.
Shape bud() {
    Shape shape = disc(0.9f, 0.6f, shining(Bronze), 12);
    for (int i = 0; i < 6; ++i) {
        const Vec2 at = polar(0.9f, 60 * float(i));
        shape += leafMark(0.9f, Gold).rolled(60 * float(i)).at(at.x, at.y, -0.35f);
    }
    return shape;
}

/// Lays out a slab's channels on the face of `frame`, seen from `close`.
void buildFace(Prop& frame, const View& close, const ChannelFace& face, std::span<const int> values) {
    // The beds, carved into the face, each joint marked by a notch so that the pieces can be counted.
    for (const Run& run : face.runs) {
        const Vec2 way = run.to - run.from;
        const float length = std::hypot(way.x, way.y);
        frame.decorate(box({Bed, 0.12f, length + Bed}, theme().panel.shaded(0.6f), 0).at(0, 0, length / 2),
                       alongRun(run.from, run.to).moved(0, 0, 0.02f));
        frame.decorate(box({Bed + 0.4f, 0.16f, 0.14f}, Gold, 0), alongRun(run.from, run.to).moved(0, 0, 0));
    }
    // The spring: a bronze mouth at the head of the first piece, with a pip for each piece's worth that it gives.
    frame.decorate(disc(0.8f, 0.3f, shining(Bronze), 12) + disc(0.4f, 0.4f, theme().panel, 10),
                   {face.spring.x, face.spring.y + 0.6f, Face});
    frame.decorate(glyphs::pips(face.gives, Gold).scaled(1.1f), {face.spring.x, face.spring.y + 1.9f, Face});
    // The sockets, a ring of gold round each, the stoppers' and plugs' places.
    for (const Vec2 slot : face.slots) frame.decorate(ring(0.7f, 0.9f, 0.1f, Gold, 16), {slot.x, slot.y, Face - 0.05f});

    for (std::size_t i = 0; i < face.runs.size(); ++i) {
        const Run& run = face.runs[i];
        const Vec2 way = run.to - run.from;
        const float length = std::hypot(way.x, way.y);
        // The piece fills at a pace that keeps to its length, between one and three of the logic's lengths.
        const float pace = std::clamp(length / 1.5f, 1.0f, 3.0f);
        frame
            .place(numbered(std::string(face.water), int(i), face.runs.size() > 10 ? 2 : 1),
                   box({Stream, 0.12f, length}, Water, 0).at(0, 0, length / 2), alongRun(run.from, run.to))
            .unit(100 * pace)
            .castsNoShadow()
            .untouchable();
    }
    Prop& puzzle = frame.place(face.puzzle, {}, {0, 0, Face});
    puzzle.untouchable();
    for (std::size_t i = 0; i < face.slots.size(); ++i)
        puzzle
            .place(numbered(std::string(face.plug), int(i)), plugModel(values[i] == 0),
                   {face.slots[i].x, face.slots[i].y, -0.2f})
            .from(close);
    frame.place(face.button, props::button(0.7f), {face.press.x, face.press.y, Face}).from(close);
    Prop& flower = frame.place(face.flower, bud(), {face.bloom.x, face.bloom.y, Face + 0.5f});
    flower.glides({0, 0, -1.2f}).untouchable();
    frame.decorate(ring(1, 1.3f, 0.4f, theme().stone.shaded(0.7f), 12), {face.bloom.x, face.bloom.y, Face});
}

} // namespace

void buildChannels(Scene& scene) {
    View& cross3 = scene.view("camCross3", ahead(0, 0, Cross3Z + 8), ahead(0, 6, Cross3Z - 30));
    scene.via("zoomCross3", 0, ahead(0, View::EyeHeight, Cross2Z - 14), ahead(0, 8, Cross3Z - 20));
    scene.decorate(lantern(6), onWay(-8, 0, Cross3Z + 2));

    // The first slab stands to the right of the way, leaning back a little on its plinth.
    const Spot at = onWay(8, 0, Cross3Z - 18).yawed(-25);
    scene.decorate(capped(block({13, 1.2f, 5}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f) +
                       roof(13, 4, 1.8f).at(0, 14.6f),
                   at);
    Prop& frame =
        scene.place("A1frame", block({11, 13.4f, 1}, theme().stone).at(0, -6.7f), at.moved(0, 8, 0).tilted(-8));
    frame.untouchable();
    View& close = frame.closeUp("camA1", {12, 11.5f}, Spot(0, 0.2f, 0));
    scene.via("zoomA1", 0, ahead(6, View::EyeHeight, Cross3Z + 2), frame.world(Spot(0, 0, 0)).position);
    cross3.zoom("zoomA1");
    const ChannelFace a1{.water = "A1water",
                         .puzzle = "A1puzzle",
                         .plug = "A1plug",
                         .button = "A1button",
                         .flower = "A1flower",
                         .runs = A1Runs,
                         .slots = A1Slots,
                         .spring = {0, 4.2f},
                         .press = {2.2f, 4.4f},
                         .bloom = {2.8f, -4.5f},
                         .gives = int(L::A1PuzzleMaxLength)};
    buildFace(frame, close, a1, L::A1PuzzleValues);
    // The sword lies across the flower, to be lifted with it.
    scene["A1flower"]
        .place("sword",
               rod({0, -2.2f, 0}, {0, 2.2f, 0}, 0.18f, shining(theme().metal)) +
                   box({1.4f, 0.3f, 0.3f}, Bronze, 0.05f).at(0, -1.6f) +
                   rod({0, -1.6f, 0}, {0, -2.8f, 0}, 0.22f, theme().trim),
               Spot(0, 0, -0.5f).rolled(90))
        .from(close)
        .item(L::itemKinds[L::Items::Sword]);
}

} // namespace tolvane::garden122
