#include "scenery/episodes/Episode1.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Clues.h"
#include "scenery/shapes/Glyphs.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

namespace tolvane::episode1 {
namespace {

using namespace solids;

constexpr float CourseEvery = 3.2f;

/// Thin rust bands that stand proud of a face `width` wide, from `bottom` up to `top`.
Shape courses(float width, float bottom, float top, float front) {
    Shape shape;
    for (float y = bottom + CourseEvery; y < top - 1; y += CourseEvery)
        shape += box({width + 0.3f, 0.45f, 0.3f}, theme().trim.shaded(0.95f), 0).at(0, y, front);
    return shape;
}

Shape parapet(float width, float depth, float top) {
    const int merlons = std::max(2, int(width / 3.4f));
    const float pitch = width / float(merlons);
    Shape shape = box({width + 0.8f, 0.7f, depth + 0.8f}, theme().trim, 0.15f).at(0, top + 0.35f, 0);
    for (int i = 0; i < merlons; i += 2)
        shape += block({pitch * 0.9f, 1.6f, depth + 0.2f}, theme().stone)
                     .at(-width / 2 + pitch * (float(i) + 0.5f), top + 0.7f, 0);
    return shape;
}

} // namespace

Shape meander(Color color) {
    // A square spiral that winds in from the lower left, like the carvings over the valley's doors.
    const std::vector<Vec2> turns{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f},  {-0.3f, 0.5f},  {-0.3f, -0.3f},
                                  {0.3f, -0.3f},  {0.3f, 0.3f},  {-0.1f, 0.3f}, {-0.1f, -0.1f}, {0.1f, -0.1f}};
    return stroke(turns, 0.12f, 0.08f, color);
}

Shape meanderBand(float width, Color color) {
    const int count = std::max(1, int(width / 1.5f));
    Shape band = plate(width, 1.6f, 0.12f, theme().trim, 0);
    for (int i = 0; i < count; ++i)
        band += meander(color).at(-width / 2 + width * (float(i) + 0.5f) / float(count), 0, -0.1f);
    return band;
}

Shape wall(float width, float height, float depth) {
    return taperedBlock({width, height, depth}, 0.97f, theme().stone) + courses(width * 0.99f, 0, height, -depth / 2) +
           parapet(width, depth, height);
}

Shape steppedTower(float width, float height) {
    Shape shape;
    float y = 0, w = width;
    for (float share : {0.5f, 0.3f, 0.2f}) {
        const float h = height * share;
        shape += taperedBlock({w, h, w}, 0.96f, theme().stone).at(0, y) + courses(w * 0.97f, y, y + h, -w / 2);
        shape += box({w + 0.6f, 0.6f, w + 0.6f}, theme().trim, 0.15f).at(0, y + h);
        shape += plate(1, 2.4f, 0.3f, shining(Glaze.shaded(0.6f)), 0).at(0, y + h * 0.6f, -w / 2 - 0.05f);
        y += h;
        w *= 0.76f;
    }
    return shape + parapet(w / 0.76f * 0.9f, w / 0.76f * 0.9f, y);
}

Shape gateway(float width, float height) {
    const float pier = 3.2f, lintel = 3.6f;
    const Shape side = block({pier, height, 4.4f}, theme().stone).at(width / 2 + pier / 2, 0) +
                       courses(pier, 0, height, -2.2f).at(width / 2 + pier / 2, 0);
    const float span = width + 2 * pier + 1.4f;
    return side.withMirror() + block({span, lintel, 5}, theme().stone).at(0, height) +
           meanderBand(span - 1.6f).at(0, height + lintel / 2, -2.55f) +
           box({span + 0.6f, 0.6f, 5.6f}, theme().trim, 0.15f).at(0, height + lintel + 0.3f);
}

Shape stele(float width, float height) {
    return block({width + 1.2f, 0.8f, 2.4f}, theme().trim) +
           taperedBlock({width, height, 1.4f}, 0.9f, theme().stone).at(0, 0.8f) +
           box({width * 0.98f, 0.6f, 1.8f}, theme().trim, 0.15f).at(0, height + 1.1f);
}

Shape terraceSteps(float width, float rise, float run) {
    return buildings::stairs(width, rise, run);
}

Shape banner(float width, float drop, Color color) {
    const float tail = width * 0.6f;
    // Wound from the notch of the tail, so that every corner can be seen from it.
    const Outline cloth{{0, -drop + tail}, {width / 2, -drop}, {width / 2, 0}, {-width / 2, 0}, {-width / 2, -drop}};
    return rod({-width / 2 - 0.6f, 0.3f, -0.5f}, {width / 2 + 0.6f, 0.3f, -0.5f}, 0.22f, theme().wood) +
           plate(cloth, 0.15f, color, 0).at(0, 0, -0.35f) +
           meander().scaled(width * 0.55f).at(0, -drop * 0.35f, -0.5f) +
           box({width, 0.35f, 0.2f}, Glaze, 0).at(0, -drop * 0.62f, -0.48f);
}

Shape stall(float width, int seed) {
    Random random{std::uint64_t(seed) * 104729};
    Shape shape = block({width, 3.4f, 3}, theme().stone).at(0, 0, -1.6f) +
                  box({width + 0.4f, 0.4f, 3.4f}, theme().trim, 0.1f).at(0, 3.6f, -1.6f) +
                  dressing::awning(width + 1, 5, theme().trim).at(0, 10, 0);
    for (float x : {-width / 2 + 0.3f, width / 2 - 0.3f})
        shape += rod({x, 0, -4.3f}, {x, 7.6f, -4.3f}, 0.22f, theme().wood);
    const int jars = std::max(1, int(width / 2.6f));
    for (int i = 0; i < jars; ++i) {
        const float x = -width / 2 + width * (float(i) + 0.5f) / float(jars), r = random.range(0.55f, 0.8f);
        const Color glaze = i % 2 ? Glaze : theme().trim.shaded(random.range(0.9f, 1.15f));
        shape += lathe(8, {{0.6f, 0}, {1, 0.45f}, {0.75f, 1}, {0.45f, 1.25f}, {0.5f, 1.45f}}, glaze)
                     .scaled({r, r * 1.6f, r})
                     .at(x, 3.8f, -1.6f + random.range(-0.5f, 0.5f));
    }
    return shape;
}

Shape juniper(int seed) {
    Random random{std::uint64_t(seed) * 7919};
    Shape shape = rod({0, 0, 0}, {0, 4, 0}, 0.6f, theme().wood);
    for (int i = 0; i < 3; ++i) {
        const float r = random.range(2.6f, 4);
        const float shade = random.range(0.85f, 1.05f);
        const float x = random.range(-1, 1);
        const float z = random.range(-1, 1);
        shape += ball(r * (1 - 0.18f * float(i)), theme().foliage.shaded(shade))
                     .scaled({1, 1.25f, 1})
                     .at(x, 4 + float(i) * 2.6f + r * 0.6f, z);
    }
    return roughened(shape, {0.25f, 0.2f, 0.25f}, seed);
}

Shape butte(float radius, float height, int seed) {
    return landforms::mesa(radius, height, seed, theme().ground);
}

/// How deep the well in the key stand's top reaches: the back of a pushed-in key rests 0.3 behind the socket's edge.
constexpr float PortalKeyWell = 0.4f;

Spot portalKeySocket() {
    return Spot(0, 5.6f, -11.8f).tilted(40);
}

Shape portalKeyStand() {
    return block({5, 0.7f, 4}, theme().trim).at(0, 0, -11) +
           taperedBlock({3.4f, 5.2f, 2.6f}, 0.8f, theme().stone).at(0, 0, -11) +
           plate(polygon(6, 2.2f), 1.2f, theme().stone, 0.2f).at(portalKeySocket().moved(0, 0, 1.2f));
}

Shape recessedPortalKeyStand() {
    const Spot top = portalKeySocket();
    // The column stops under the well's floor, where the stand's head covers it, so that its top shows in no well.
    constexpr float ColumnHeight = 4.5f;
    return block({5, 0.7f, 4}, theme().trim).at(0, 0, -11) +
           taperedBlock({3.4f, ColumnHeight, 2.6f}, 0.8f, theme().stone).at(0, 0, -11) +
           rim(polygon(6, 2.2f), 0.53f, PortalKeyWell, theme().stone).at(top.moved(0, 0, PortalKeyWell)) +
           plate(polygon(6, 2.2f), 1.2f - PortalKeyWell, theme().stone, 0.2f).at(top.moved(0, 0, 1.2f));
}

Prop& portalRing(View& from, const Spot& at, const PortalParts& parts) {
    constexpr float InnerRadius = 8, EffectDrop = 0.21f;
    Scene& scene = from.scene();
    Prop& gate = scene.place("portalGate", {}, at);
    props::touchedOnItsGate(gate.place("portal", props::portalGate()).from(from));
    const Shape energy = props::portalEnergy().at(0, InnerRadius, 0);
    const float energyY = props::PortalCentre.y - InnerRadius;
    Prop& lit = parts.carried ? gate.place("portalEnergy", energy, {0, energyY, 0})
                              : scene.place("portalEnergy", energy, at.moved(0, energyY, 0));
    lit.unit(InnerRadius / EffectDrop).castsNoShadow();
    scene.via("camThroughPortal", at.moved(0, props::PortalCentre.y, 0.9f));
    const Spot socket = portalKeySocket();
    // The key comes to rest with its back half inside the stand, in a well behind the socket's edge.
    gate.decorate(recessedPortalKeyStand());
    // Touched where it is drawn, so that what stands before the stand, as a chest's lid does, keeps its own edges.
    gate.place(parts.socket, props::recessedSocket(polygon(6, 1.25f), PortalKeyWell), socket)
        .from(from)
        .untouchable()
        .touchShape();
    const auto key = props::portalKey().shape;
    Prop& placed = parts.carried ? gate.place(parts.placedKey, key, socket.moved(0, 0, -1))
                                 : scene.place(parts.placedKey, key, gate.world(socket.moved(0, 0, -1)));
    // Once it is in, the key is part of the portal: a tap on it goes through, as one on the ring does.
    placed.glides({0, 0, 0.8f}).from(from).touchShape().forwardsTo("portal");
    return gate;
}

Prop& standingPortalRing(Scene& scene, const Spot& at) {
    Prop& ring = scene.attach("ring", {}, at);
    ring.place("portal", props::portalGate());
    ring.place("portalEnergy", props::portalEnergy().at(props::PortalCentre)).castsNoShadow();
    scene.via("camThroughPortal", at.moved(0, props::PortalCentre.y, 0.9f));
    ring.decorate(portalKeyStand());
    const Spot socket = portalKeySocket();
    ring.place("placeKey", props::socket(polygon(6, 1.25f)), socket);
    ring.place("chestKey", props::portalKey().shape, socket.moved(0, 0, -1));
    return ring;
}

ParticleSettings fallingSand(float width, float seconds, float rate) {
    return effects::lintelDust(width, seconds, rate, 0.4f, theme().path, theme().path);
}

Shape gorgeWall(float width, float depth, int seed) {
    // Darker than the buttes, for the face is in its own shadow, and banded as the valley's rock is everywhere.
    const Shape face =
        roughened(box({width, depth, 12}, theme().rock.shaded(0.5f), 0).at(0, -depth / 2, 6), {0.5f, 0.3f, 1}, seed);
    const Shape lip = box({width, 0.8f, 2.4f}, theme().ground.shaded(1.08f), 0.3f).at(0, 0.2f, 0.4f);
    return layered(face, 3.6f, seed) + lip;
}

Terrain ground(Vec2 center, float radius, int seed) {
    return Terrain({.center = center, .radius = radius, .roughness = 2, .hills = 70, .seed = seed});
}

Shape dress(const Terrain& land, int trees) {
    return land.shape() + land.meadow(0.6f) + land.stones(0.8f) +
           land.woods({juniper(1), juniper(2), juniper(3), nature::agave(1), nature::bush(2)}, trees);
}

void sky(Scene& scene, float heading, int seed) {
    scene.decorate(landforms::skyline(landforms::Skyline::Mesas, seed));
    // The valley's landmark: a great arch of stone on the southern horizon, where the road leads.
    const Shape leg = layered(roughened(taperedBlock({80, 250, 90}, 0.7f, theme().rock), {6, 4, 6}, seed), 14, seed);
    const Shape arch = leg.at(-170, 0) + leg.at(170, 0) +
                       layered(roughened(box({440, 60, 80}, theme().rock, 0).at(0, 262), {8, 6, 6}, seed), 14, seed);
    scene.decorate(mottled(arch), Spot(0, -20, 0).facing(heading).moved(0, 0, 1250));
    for (int i = 0; i < 5; ++i) {
        const float angle = 200 + 32 * float(i);
        const Vec2 at = Vec2{maths::sin(radians(angle)), maths::cos(radians(angle))} * (520 + 40 * float(i % 2));
        scene.decorate(butte(40 + 9 * float(i), 90 + 25 * float(i % 3), seed + i), {at.x, -10, at.y});
    }
}

Shape knightFigure(Color color) {
    return cone(12, 0.55f, 0.35f, 0.3f, color) + prism(10, 0.3f, 0.7f, color).at(0, 0.3f) +
           block({0.44f, 0.5f, 0.8f}, color).tilted(-25).at(0, 1.1f, -0.15f) +
           block({0.2f, 0.3f, 0.2f}, color).at(0, 1.45f, 0.15f);
}

namespace {

/// The knight's outline in profile, flat in the frame of the target that is due: the knight is to stand here next. A
/// glow on the same square covers it, so that what to tap stays plain.
Shape knightShadow() {
    return knightFigure(Energy.shaded(0.8f)).yawed(90).scaled({1, 0.85f, 0.06f}).at(0, -0.7f, 0.04f);
}

/// A target not due yet: a dim frame of the target's colour with its turn counted in it.
Shape dueLater(int turn) {
    const Color dim = Energy.shaded(0.5f);
    return rim(rectangle(2, 2), 0.1f, 0.08f, dim) + glyphs::numeral(turn, dim).scaled(1.05f).at(0, 0, -0.02f);
}

} // namespace

View& knightBoard(Scene& scene, const KnightBoardLayout& layout, const Spot& face) {
    constexpr float Pitch = 2.3f;
    constexpr int Columns = 5, Rows = 4;
    const auto listed = [](std::span<const int> squares, int square) {
        for (int n : squares) {
            if (n == 0) return false;
            if (n == square) return true;
        }
        return false;
    };
    const std::string k = "k" + std::to_string(layout.number);
    Prop& board = scene.place(k, plate(Columns * Pitch + 1.2f, Rows * Pitch + 1.2f, 0.6f, theme().panel, 0.2f), face)
                      .untouchable();
    View& view = board.closeUp(layout.camera, {Columns * Pitch + 2, Rows * Pitch + 2}, {0, 0, -0.3f});
    const auto column = [](int square) { return (square - 1) % Columns; };
    const auto cell = [&column](int square) {
        return Vec3{Pitch * float(column(square) - 2), Pitch * (1.5f - float((square - 1) / Columns)), 0};
    };
    for (int n = 1; n <= Columns * Rows; ++n) {
        const Vec3 at = cell(n);
        if (listed(layout.holes, n)) {
            board.decorate(box({Pitch - 0.3f, Pitch - 0.3f, 0.2f}, layout.hole, 0).at(at + Vec3{0, 0, -0.55f}));
            continue;
        }
        const bool light = ((column(n) + 1 + (n - 1) / Columns) % 2) == 0;
        board.decorate(box({Pitch - 0.15f, Pitch - 0.15f, 0.12f}, light ? theme().stone : theme().trim, 0.04f)
                           .at(at + Vec3{0, 0, -0.66f}));
        const Shape figure = layout.inFloor ? knightFigure(theme().ink).tilted(-90)
                                            : knightFigure(theme().ink).scaled({1, 1, 0.4f}).at(0, -0.8f, 0);
        board.place(k + "o" + std::to_string(n), figure, at + Vec3{0, 0, -0.8f}).untouchable();
        // A square that the knight may step onto lights up whole, a slab on it to press: a ring there was taken for
        // something to pick up.
        board.place(layout.glow(n), box({1.5f, 1.5f, 0.1f}, Accent, 0.04f), at + Vec3{0, 0, -0.78f})
            .from(view)
            .touch({Pitch - 0.2f, Pitch - 0.2f, 1.6f});
    }
    for (std::size_t j = 0; j < layout.targets.size() && layout.targets[j] > 0; ++j) {
        const Vec3 at = cell(layout.targets[j]) + Vec3{0, 0, -0.8f};
        const std::string target = k + "Target" + std::to_string(j + 1);
        const Shape frame = rim(rectangle(Pitch - 0.2f, Pitch - 0.2f), 0.18f, 0.1f, Energy);
        board.place(target, layout.countedTargets ? frame + knightShadow() : frame, at).untouchable();
        if (j > 0 && scene.has(target + "Inactive"))
            board
                .place(target + "Inactive",
                       layout.countedTargets ? dueLater(int(j) + 1)
                                             : (block({1.9f, 0.3f, 0.14f}, theme().panel, 0).rolled(45) +
                                                block({1.9f, 0.3f, 0.14f}, theme().panel, 0).rolled(-45))
                                                   .at(0, 0, -0.1f),
                       at)
                .untouchable();
        board.decorate(glyphs::pips(int(j) + 1).scaled(0.5f), at + Vec3{0.8f, 0.85f, 0.3f});
    }
    board.decorate(
        rim(rectangle(Columns * Pitch + 1.2f, Rows * Pitch + 1.2f), 0.4f, 0.5f, theme().trim).at(0, 0, -0.3f));
    return view;
}

} // namespace tolvane::episode1
