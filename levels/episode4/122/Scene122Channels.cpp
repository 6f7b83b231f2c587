#include "levels/episode4/122/Level122.h"
#include "levels/episode4/122/Scene122.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

// The channels' terraces south of the second crossing: slabs of granite down whose faces a spring runs in carved
// channels, where bronze stoppers set in the right sockets send the water to the flower at the outlet before the
// spring has given all it has.
namespace tolvane::garden122 {

using namespace solids;
using namespace episode4;
using L = Level122;

namespace {

constexpr float Cross2Z = Layout::Cross2Z, Cross3Z = Layout::Cross3Z;
/// The vines' gate south of the third crossing, the second slab beyond it and the dry bed at the upper terrace's foot.
constexpr float VinesZ = Cross3Z - 30, A2Z = VinesZ - 24, S1Z = A2Z - 16;
/// The width of a channel's bed and of its water.
constexpr float Bed = 0.9f, Stream = 0.6f;
/// The face of each slab stands out of it by this much, and the water lies on the face.
constexpr float Face = -0.6f;
constexpr Color Water = Color::hex(0x5ab4d6);
/// How far apart the depths of pieces that meet lie, a little more than the water is thick.
constexpr float WaterStep = 0.13f;

/// One piece of a channel on a slab's face, from where the water enters it to where it leaves.
struct Run {
    Vec2 from, to;
};

/// A socket on a slab's face, and, where its plug governs a second piece away from it, a gold line to that piece.
struct Socket {
    Vec2 at;
    std::optional<Vec2> link = {};
    /// Where the line bends on its way, for one that would otherwise cross the slab over its channels.
    std::span<const Vec2> bends = {};
};

/// A slab's channels: its pieces in the order of the logic's list, the socket of each slot, and where its spring, its
/// button and its flower stand on its face.
struct ChannelFace {
    std::string_view water, puzzle, plug, button, flower;
    std::span<const Run> runs;
    std::span<const Socket> slots;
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
constexpr Socket A1Slots[] = {{{-3.8f, 4.2f}}, {{-2.8f, 1.7f}}};

/// The second slab: a branch down the left and one down the right, both to the outlet at the foot, with dead ends
/// off the junction over it; its first two sockets lie beside the spring, on no channel.
constexpr Run A2Runs[] = {{{0, 5}, {0, 4}},
                          {{0, 4}, {-4, 4}},
                          {{-4, 4}, {-4, 2.2f}},
                          {{-1.2f, -0.6f}, {-1.2f, 1}},
                          {{-4, 2.2f}, {-4, 0.4f}},
                          {{-4, 0.4f}, {-4, -1.4f}},
                          {{-4, -1.4f}, {-2, -1.4f}},
                          {{-2, -1.4f}, {-2, -3.5f}},
                          {{-2, -3.5f}, {0, -3.5f}},
                          {{0, -3.5f}, {0, -5.2f}},
                          {{0, 4}, {4, 4}},
                          {{4, 4}, {4, 2.4f}},
                          {{4, 2.4f}, {4, 0.8f}},
                          {{4, 0.8f}, {4, -0.6f}},
                          {{4, -0.6f}, {4, -2}},
                          {{4, -2}, {2.4f, -3.5f}},
                          {{2.4f, -3.5f}, {0, -3.5f}},
                          {{0, -3.5f}, {1.2f, -2.3f}},
                          {{1.2f, -2.3f}, {1.2f, -0.6f}},
                          {{1.2f, -0.6f}, {1.2f, 1}},
                          {{0, -3.5f}, {-1.2f, -2.3f}},
                          {{-1.2f, -2.3f}, {-1.2f, -0.6f}}};
constexpr Socket A2Slots[] = {
    {{-5.4f, 5.6f}}, {{-4, 5.6f}}, {{4, -1.3f}, Vec2{-1.2f, -1.45f}}, {{4, 0.8f}}, {{-3, -1.4f}, Vec2{1.2f, -1.45f}},
    {{-4, 1.3f}}};

/// A key of the seed chest: a bronze bar whose bow bears its number of pips.
Model chestKey(int number) {
    return props::key(polygon(4, 0.9f), glyphs::pips(number, theme().ink).scaled(0.6f));
}

/// The third slab: two like branches, one down either side, that meet over the outlet at its foot, with cross-links
/// from their meeting back up to the other side and a dead chain off each; its first three sockets lie beside the
/// spring, on no channel.
constexpr Vec2 A3Meet{0, -4.2f}, A3LeftFork{-3, 1.6f}, A3RightFork{3, 1.6f};
constexpr Run A3Runs[] = {{{0, 6.2f}, {0, 5.2f}},
                          {{0, 5.2f}, {-3, 5.2f}},
                          {{-3, 3.4f}, A3LeftFork},
                          {A3LeftFork, {-5.2f, 1.6f}},
                          {{-5.2f, 1.6f}, {-5.2f, 0}},
                          {{-5.2f, 0}, {-5.2f, -1.6f}},
                          {{-5.2f, -1.6f}, {-5.2f, -3.2f}},
                          {{-5.2f, -3.2f}, {-5.2f, -4.8f}},
                          {{-3, -0.4f}, {-3, -2.4f}},
                          {{-3, -2.4f}, A3Meet},
                          {A3Meet, {0, -5.8f}},
                          {A3Meet, {1.2f, -2}},
                          {{1.2f, -2}, A3RightFork},
                          {{0, 5.2f}, {3, 5.2f}},
                          {{-3, 5.2f}, {-3, 3.4f}},
                          {{3, 5.2f}, {3, 3.4f}},
                          {{3, 3.4f}, A3RightFork},
                          {{3, -0.4f}, {3, -2.4f}},
                          {{3, -2.4f}, A3Meet},
                          {A3Meet, {-1.2f, -2}},
                          {{-1.2f, -2}, A3LeftFork},
                          {A3RightFork, {5.2f, 1.6f}},
                          {{5.2f, 1.6f}, {5.2f, 0}},
                          {{5.2f, 0}, {5.2f, -1.6f}},
                          {{5.2f, -1.6f}, {5.2f, -3.2f}},
                          {{5.2f, -3.2f}, {5.2f, -4.8f}},
                          {A3LeftFork, {-3, -0.4f}},
                          {A3RightFork, {2, 2.6f}},
                          {A3RightFork, {3, -0.4f}},
                          {A3LeftFork, {-2, 2.6f}}};
/// The lines from each outer chain's socket to the other side's run round under the flower, one inside the other,
/// so that they cross no channel and each other only once, square at the slab's edge.
constexpr Vec2 A3RightToLeft[] = {{6.0f, 0.8f}, {6.0f, -6.6f}, {-6.0f, -6.6f}, {-6.0f, -2.4f}};
constexpr Vec2 A3LeftToRight[] = {{-6.4f, 0.8f}, {-6.4f, -7.0f}, {6.4f, -7.0f}, {6.4f, -2.4f}};
constexpr Socket A3Slots[] = {{{-5.8f, 6.8f}},
                              {{-4.1f, 6.8f}},
                              {{-2.4f, 6.8f}},
                              {{3, -1.4f}, Vec2{0.6f, -3.1f}},
                              {{-3, -1.4f}, Vec2{-0.6f, -3.1f}},
                              {{5.2f, 0.8f}, Vec2{-5.2f, -2.4f}, A3RightToLeft},
                              {{-5.2f, 0.8f}, Vec2{5.2f, -2.4f}, A3LeftToRight},
                              {{3, 4.3f}},
                              {{-3, 4.3f}}};

/// The pose on the face of a piece that runs from `from` to `to`: its own z along the run, its y out of the face.
Spot alongRun(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return Pose{{from.x, from.y, Face - 0.15f}, Quat::lookRotation({way.x, way.y, 0}, towardsViewer)};
}

/// A stopper, which keeps the water out of the channel whose socket it stands in, or an open plug, a ring that lets it
/// through.
/// Each stands on a bronze sleeve that reaches down into its socket's gold ring, so that it is seen seated there
/// from wherever the slab is looked at, clear of the water under it.
constexpr float PlugProud = 0.5f;
Model plugModel(bool stopper) {
    const Shape sleeve = ring(0.3f, 0.55f, PlugProud, shining(Bronze), 14).at(0, 0, PlugProud);
    if (stopper)
        return touchable(disc(0.55f, 0.5f, Accent, 14) + disc(0.3f, 0.7f, shining(Bronze), 10) + sleeve, 0.05f);
    return touchable(ring(0.3f, 0.6f, 0.4f, Accent, 14) + sleeve, 0.05f);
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
        const float length = std::sqrt(way.x * way.x + way.y * way.y);
        frame.decorate(box({Bed, 0.12f, length + Bed}, theme().panel.shaded(0.6f), 0).at(0, 0, length / 2),
                       alongRun(run.from, run.to).moved(0, 0, 0.02f));
        frame.decorate(box({Bed + 0.4f, 0.16f, 0.14f}, Gold, 0), alongRun(run.from, run.to).moved(0, 0, 0));
    }
    // The spring: a bronze mouth at the head of the first piece, with a pip for each piece's worth that it gives.
    frame.decorate(disc(0.8f, 0.3f, shining(Bronze), 12) + disc(0.4f, 0.4f, theme().panel, 10),
                   {face.spring.x, face.spring.y + 0.6f, Face});
    // The pips stand in one row, a gap after every five, so that a long spring's dozen is counted at a glance.
    constexpr float Pip = 0.4f, Pitch = 0.48f, Gap = 0.3f;
    const float width = Pitch * float(face.gives - 1) + Gap * float((face.gives - 1) / 5);
    Shape pips;
    for (int i = 0; i < face.gives; ++i)
        pips += glyphs::dot(Gold).scaled(Pip).at(Pitch * float(i) + Gap * float(i / 5) - width / 2, 0);
    frame.decorate(pips, {face.spring.x, face.spring.y + 1.9f, Face});
    // The sockets, a ring of gold round each, the stoppers' and plugs' places.
    for (const Socket& slot : face.slots) {
        frame.decorate(ring(0.7f, 0.9f, 0.1f, Gold, 16), {slot.at.x, slot.at.y, Face - 0.05f});
        if (slot.link) {
            std::vector<Vec2> line{slot.at};
            line.insert(line.end(), slot.bends.begin(), slot.bends.end());
            line.push_back(*slot.link);
            frame.decorate(stroke(line, 0.12f, 0.04f, Gold), {0, 0, Face + 0.04f});
            frame.decorate(ring(0.5f, 0.7f, 0.1f, Gold, 16), {slot.link->x, slot.link->y, Face - 0.05f});
        }
    }

    // Where pieces meet, they lie at depths of their own, so that the water of two never fills one place: each takes
    // the first depth that none of the pieces sharing an end with it has taken.
    const auto meets = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.05f && std::abs(a.y - b.y) < 0.05f; };
    std::vector<int> depth(face.runs.size(), 0);
    for (std::size_t i = 0; i < face.runs.size(); ++i) {
        const Run& run = face.runs[i];
        for (bool taken = true; taken;) {
            taken = false;
            for (std::size_t j = 0; j < i; ++j) {
                const Run& other = face.runs[j];
                const bool touches = meets(run.from, other.from) || meets(run.from, other.to) ||
                                     meets(run.to, other.from) || meets(run.to, other.to);
                if (touches && depth[j] == depth[i]) {
                    ++depth[i];
                    taken = true;
                }
            }
        }
    }
    for (std::size_t i = 0; i < face.runs.size(); ++i) {
        const Run& run = face.runs[i];
        const Vec2 way = run.to - run.from;
        const float length = std::sqrt(way.x * way.x + way.y * way.y);
        // The piece fills at a pace that keeps to its length, between one and three of the logic's lengths.
        const float pace = std::clamp(length / 1.5f, 1.0f, 3.0f);
        // Each piece stops short of the joint where the next begins, under its notch, and of the flower's cup.
        const Vec2 toBloom = run.to - face.bloom;
        const float clear =
            std::max(Stream / 2 + 0.08f, 1.5f - std::sqrt(toBloom.x * toBloom.x + toBloom.y * toBloom.y));
        const float shown = std::max(length - clear, 0.2f);
        frame
            .place(numbered(std::string(face.water), int(i), face.runs.size() > 10 ? 2 : 1),
                   box({Stream, 0.12f, shown}, Water, 0).at(0, 0, shown / 2),
                   alongRun(run.from, run.to).moved(0, WaterStep * float(depth[i]), 0))
            .unit(100 * pace)
            .castsNoShadow()
            .untouchable();
    }
    // The stoppers and plugs stand proud of the water, and leave the face towards the viewer as they change places,
    // over the others.
    Prop& puzzle = frame.place(face.puzzle, {}, {0, 0, Face});
    puzzle.orient(Vec3::down, towardsViewer).untouchable();
    for (std::size_t i = 0; i < face.slots.size(); ++i)
        puzzle
            .place(numbered(std::string(face.plug), int(i)), plugModel(values[i] == 0),
                   {face.slots[i].at.x, face.slots[i].at.y, -PlugProud})
            .from(close)
            // Standing proud, a box round each would be seen over its neighbours: each is touched by its shape.
            .untouchable()
            .touchShape();
    frame.place(face.button, props::button(0.7f), {face.press.x, face.press.y, Face}).from(close);
    Prop& flower = frame.place(face.flower, bud(), {face.bloom.x, face.bloom.y, Face + 0.5f});
    flower.glides({0, 0, -1.2f}).untouchable();
    frame.decorate(ring(1, 1.3f, 0.4f, theme().stone.shaded(0.7f), 12), {face.bloom.x, face.bloom.y, Face});
}

/// The slab of a channel puzzle on its plinth under a little roof, leaning back a little, with its close-up.
Prop& slab(Scene& scene, std::string_view name, const Spot& at, Vec2 size, std::string_view camera, View*& close) {
    scene.decorate(capped(block({size.x + 2, 1.2f, 5}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f) +
                       roof(size.x + 2, 4, 1.8f).at(0, size.y + 2.8f),
                   at);
    Prop& frame = scene.place(name, block({size.x, size.y, 1}, theme().stone).at(0, -size.y / 2),
                              at.moved(0, 1.2f + size.y / 2, 0).tilted(-8));
    frame.untouchable();
    close = &frame.closeUp(camera, {size.x + 1, size.y - 1}, Spot(0, 0.2f, 0));
    return frame;
}

/// The vines that close the way south, which the sword cuts, the second slab beyond them, and the dry bed at the foot
/// of the upper terrace's wall, whose vines grow up it once watered.
void buildVines(Scene& scene, View& cross3) {
    View& gate = scene.view("camVines", ahead(0, 0, VinesZ + 16), ahead(0, 8, VinesZ));
    cross3.zoom("zoomVines", ahead(0, 0, VinesZ + 16));
    scene.via("zoomVines", 0, ahead(-3, View::EyeHeight, Cross3Z - 6), ahead(0, 8, VinesZ));
    scene.decorate(gateway(12, 16) + (wall(30, 9, 3).at(21, 0)).withMirror(), onWay(0, 0, VinesZ));
    Prop& vines = scene.place("vines", {}, onWay(0, 0, VinesZ - 0.6f));
    vines.untouchable();
    const char* names[] = {"vines_0", "vines_1", "vines_02", "vines_3", "vines_4", "vines_5"};
    for (int i = 0; i < 6; ++i)
        vines.place(names[i], dressing::creeper(2.4f, 15, 11 + i, Crimson).at(0, 15.5f), {-5 + 2 * float(i), 0, 0})
            .glides({0, -15.5f, 0})
            .untouchable();
    // Where the sword cuts: the vines across the whole opening.
    scene.place("vinesCol", {}, onWay(0, 8, VinesZ - 0.6f)).from(gate).touch({12, 15, 2});

    // The second slab, beyond the vines on the left of the way.
    View* close = nullptr;
    Prop& frame = slab(scene, "A2frame", onWay(-2, 0, A2Z).yawed(10), {13, 15}, "camA2", close);
    gate.zoom("zoomA2");
    const ChannelFace a2{.water = "A2water",
                         .puzzle = "A2puzzle",
                         .plug = "A2plug",
                         .button = "A2button",
                         .flower = "A2flower",
                         .runs = A2Runs,
                         .slots = A2Slots,
                         .spring = {0, 5},
                         .press = {2.4f, 5.4f},
                         .bloom = {0, -6},
                         .gives = int(L::A2PuzzleMaxLength)};
    buildFace(frame, *close, a2, L::A2PuzzleValues);
    scene["A2flower"]
        .place("keyPickup01", chestKey(1), Spot(0, 0, -0.5f))
        .from(*close)
        .item(L::itemKinds[L::Items::Key1]);

    // The dry bed at the foot of the upper terrace's wall, right of the way.
    const Spot bedAt = onWay(10, 0, S1Z).yawed(-20);
    View& bedView = scene.view("camS1", ahead(8, 0, S1Z + 14), ahead(10, 6, S1Z));
    // Seen through the gate once the vines are cut, right of the second slab.
    gate.zoom("zoomS1", ahead(5, 0, A2Z + 3));
    // Round the right of the second slab, which stands between.
    scene.via("zoomS1", 0, ahead(9, View::EyeHeight, A2Z + 4), ahead(10, 6, S1Z));
    scene.decorate(wall(40, 10, 4).at(0, 0, 4) +
                       capped(block({12, 1, 5}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f).at(0, 0, -1) +
                       box({11, 0.3f, 4}, Color::hex(0x3a2a1c), 0).at(0, 1, -1),
                   bedAt);
    scene.place("S1gardenCol", {}, bedAt.moved(0, 2, -1)).from(bedView).touch({12, 4, 6});
    // The vines grow out of the bed up the wall's face, until they hang from the terrace above.
    scene.place("vinesWall", dressing::creeper(10, 9.6f, 21, Crimson), bedAt.moved(0, 0.4f, 1.9f))
        .glides({0, 9.6f, 0})
        .untouchable();
    bedView.zoom("zoomA3", ahead(10, 10, S1Z - 6));

    // The upper terrace behind the wall, and the third slab on it.
    scene.decorate(block({40, 10, 40}, theme().rock.shaded(0.8f)).at(0, 0, 24) +
                       capped(box({40, 0.4f, 40}, theme().ground, 0), Moss, -Infinity, 0.5f).at(0, 10, 24),
                   bedAt);
    scene.via("zoomA3", 0, ahead(8, 6 + View::EyeHeight, S1Z + 2), ahead(12, 12, S1Z - 20));
    scene.via("zoomA3", 1, ahead(10, 10 + View::EyeHeight, S1Z - 6), ahead(12, 14, S1Z - 24));
    Prop& frame3 = slab(scene, "A3frame", onWay(12, 10, S1Z - 26).yawed(-10), {14, 17}, "camA3", close);
    const ChannelFace a3{.water = "A3water",
                         .puzzle = "A3puzzle",
                         .plug = "A3plug",
                         .button = "A3button",
                         .flower = "A3flower",
                         .runs = A3Runs,
                         .slots = A3Slots,
                         .spring = {0, 6.2f},
                         .press = {2.6f, 6.6f},
                         .bloom = {0, -6.6f},
                         .gives = int(L::A3PuzzleMaxLength)};
    buildFace(frame3, *close, a3, L::A3PuzzleValues);
    scene["A3flower"]
        .place("keyLeafPickup0", props::key(leafOutline(2.1f), leafMark(1.4f, Gold)), Spot(0, 0, -0.5f))
        .from(*close)
        .item(L::itemKinds[L::Items::Leaf1]);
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
        .touch(0.3f)
        .item(L::itemKinds[L::Items::Sword]);

    buildVines(scene, cross3);
}

} // namespace tolvane::garden122
