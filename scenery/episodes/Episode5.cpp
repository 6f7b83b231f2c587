#include "scenery/episodes/Episode5.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "scenery/Accent.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

namespace tolvane::episode5 {
namespace {

using namespace solids;

/// The palms' greens, from the young fronds to the sun-dried.
Color frondColour(int seed) {
    constexpr Color colours[] = {Color::hex(0x3c9a48), Color::hex(0x4fae3e), Color::hex(0x2f8446),
                                 Color::hex(0x7aa640)};
    return colours[std::size_t(seed) % std::size(colours)];
}

/// Courses of dressed stone over `width` by `height`, each block a little different in size and shade, the course
/// at `band` of red stone.
Shape courses(float width, float height, float depth, int seed, int band = 2) {
    Random random{std::uint64_t(seed) * 31 + 11};
    constexpr float Course = 1.8f;
    Shape shape = block({width - 0.2f, height, depth * 0.8f}, Sandstone.shaded(0.8f));
    int row = 0;
    for (float y = 0; y < height - 0.1f; y += Course, ++row) {
        float x = -width / 2 + (row % 2 ? 0.9f : 0);
        const float h = std::min(Course, height - y);
        const Color stone = row == band ? Coral : Sandstone;
        while (x < width / 2 - 0.2f) {
            const float drawn = random.range(2.4f, 4.2f);
            const float w = std::min(drawn, width / 2 - x);
            shape += box({w - 0.14f, h - 0.14f, depth}, stone.shaded(random.range(0.9f, 1.06f)), 0.14f)
                         .at(x + w / 2, y + h / 2, 0);
            x += w;
        }
    }
    return shape;
}

} // namespace

Shape palm(int seed, float scale) {
    Shape shape = nature::palm(seed, frondColour(seed));
    // A cluster of coconuts under the crown.
    const Vec3 top{(seed % 3 - 1) * 1.5f + 4.5f, 26.2f, 0};
    for (int i = 0; i < 4; ++i)
        shape += ball(0.9f, Color::hex(0x7a5a2c), 0)
                     .at(top + Vec3{polar(1, 90.0f * float(i)).x, 0, polar(1, 90.0f * float(i)).y});
    return shape.scaled(scale);
}

Shape shrub(int seed) {
    return nature::grass(seed, theme().foliage) + nature::grass(seed + 1, frondColour(seed)).at(1.4f, 0, 0.8f) +
           nature::flowers(seed, theme().blossom).at(-1, 0, -0.6f);
}

Shape shells(float radius, int count, int seed) {
    Random random{std::uint64_t(seed) * 131 + 7};
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const float distance = radius * std::sqrt(random.range(0.0f, 1.0f));
        const float angle = random.range(0.0f, 360.0f);
        const float turn = random.range(0.0f, 360.0f);
        const float size = random.range(0.5f, 1.0f);
        const bool coral = random.range(0.0f, 1.0f) < 0.3f;
        const Vec2 at = polar(distance, angle);
        shape += (coral ? shellMark(size, Coral.shaded(1.2f)) : shellMark(size, Shell.shaded(random.range(0.9f, 1.0f))))
                     .tilted(90)
                     .yawed(turn)
                     .at(at.x, 0.05f, at.y);
    }
    return shape;
}

Shape seaRock(int seed, float scale) {
    return layered(nature::rock(seed, Coral), 1.2f, seed).scaled(scale);
}

Shape cliff(float width, float height, float depth, int seed) {
    // Ledges of red sandstone in ochre bands, each a little set back from the one below, with sand on their tops.
    Random random{std::uint64_t(seed) * 53 + 3};
    Shape shape;
    constexpr float Band = 3.4f;
    int band = 0;
    for (float y = 0; y < height - 0.1f; y += Band, ++band) {
        const float h = std::min(Band, height - y);
        const float setBack = random.range(-0.6f, 0.8f) + y * 0.05f;
        const Color colour = band % 3 == 1 ? Ochre : Coral.shaded(random.range(0.9f, 1.08f));
        shape += roughened(box({width - y * 0.1f, h, depth}, colour, 0.3f), {0.6f, 0.2f, 0.5f}, seed + band)
                     .at(0, y + h / 2, setBack + depth / 2);
    }
    return capped(shape, theme().ground, -Infinity, 0.85f);
}

Shape wall(float width, float height, float depth, int redCourse) {
    Shape shape = courses(width, height, depth, int(width * 7 + height), redCourse);
    shape += box({width + 0.6f, 0.6f, depth + 0.6f}, SeaGreen, 0.08f).at(0, height + 0.3f);
    return mottled(shape);
}

Shape thatchRoof(float width, float depth, float height) {
    const Shape rafters = box({width * 0.9f, 0.4f, depth * 0.9f}, SeaGreen, 0.05f);
    const Shape thatch =
        roughened(lathe(4, {{1, 0}, {0.85f, 0.2f}, {0.5f, 0.6f}, {0.05f, 1}}, Thatch).yawed(45), {0.1f, 0.05f, 0.1f}, 3)
            .scaled({width / std::sqrt(2.0f), height, depth / std::sqrt(2.0f)});
    return rafters + thatch.at(0, 0.2f);
}

Shape temple(float width, float depth, float height) {
    // Three terraces, each smaller than the one below, with a stair up the middle of their fronts.
    constexpr int Terraces = 3;
    const float terrace = height * 0.14f;
    Shape shape;
    for (int i = 0; i < Terraces; ++i) {
        const float shrink = 1 - 0.12f * float(i);
        shape += courses(width * shrink, terrace, depth * shrink, i + 5, 1).at(0, terrace * float(i), 0);
        shape += box({width * shrink + 0.4f, 0.4f, depth * shrink + 0.4f}, Coral, 0.05f).at(0, terrace * float(i + 1));
    }
    const float top = terrace * Terraces, inner = width * (1 - 0.12f * (Terraces - 1));
    shape += buildings::stairs(width * 0.22f, top, top * 1.2f).at(0, 0, -depth / 2);
    // Columns round the top, a flat roof of sea-green timber, and a thatched crest over it.
    const float columns = height * 0.34f;
    for (int i = 0; i < 5; ++i) {
        const float x = lerp(-inner * 0.42f, inner * 0.42f, float(i) / 4);
        const Shape column = prism(8, 0.9f, columns, Sandstone, 0.1f) + box({2.2f, 0.6f, 2.2f}, Coral, 0.05f);
        shape += column.at(x, top, -depth * 0.3f) + column.at(x, top, depth * 0.3f);
    }
    shape += box({inner + 1, 1, depth * 0.78f}, SeaGreen, 0.1f).at(0, top + columns + 0.5f);
    shape += shellMark(inner * 0.18f, Brass).at(0, top + columns + 0.5f, -depth * 0.39f - 0.1f);
    shape += thatchRoof(inner * 0.8f, depth * 0.6f, height - top - columns - 1).at(0, top + columns + 1);
    return mottled(shape);
}

Shape gateway(float width, float height) {
    const Shape pylon = taperedBlock({3.4f, height + 1, 3.6f}, 0.85f, Sandstone) +
                        box({3.6f, 1, 3.8f}, Coral, 0.08f).at(0, height * 0.55f) +
                        box({3.8f, 0.8f, 4}, SeaGreen, 0.08f).at(0, height + 1);
    return pylon.at(width / 2 + 1.7f, 0).withMirror() +
           box({width + 8, 2, 3.4f}, Sandstone, 0.12f).at(0, height + 1.8f) +
           box({width + 8.6f, 0.6f, 3.8f}, SeaGreen, 0.06f).at(0, height + 3.1f) +
           shellMark(2.4f).at(0, height + 1.8f, -1.8f);
}

Shape stele(float width, float height) {
    return block({width + 1.4f, 1.2f, 2.4f}, Coral.shaded(0.9f)) +
           box({width, height, 1}, Sandstone, 0.12f).at(0, 1.2f + height / 2) +
           rim(rectangle(width - 0.5f, height - 0.6f), 0.3f, 0.3f, SeaGreen).at(0, 1.2f + height / 2, -0.55f) +
           box({width + 0.8f, 0.7f, 1.6f}, SeaGreen, 0.08f).at(0, 1.2f + height + 0.35f);
}

Shape axeHead(float length) {
    // Narrow where it grips the haft and flaring to a wide edge, so that it reads as an axe and not as a flag.
    const Outline head{{0, -0.25f * length},    {0, 0.25f * length},      {0.9f * length, 0.62f * length},
                       {length, 0.2f * length}, {length, -0.2f * length}, {0.9f * length, -0.62f * length}};
    return slab(head, 0.2f, Brass).tilted(-90).at(0, 0, 0.1f);
}

Shape jetty(float width, float length, float depth) {
    Shape shape;
    // Planks across, a little uneven, on posts down into the water.
    Random random{std::uint64_t(width * 13 + length)};
    for (float z = 0.6f; z < length; z += 1.3f)
        shape += box({width, 0.35f, 1.15f}, theme().wood.shaded(random.range(0.85f, 1.08f)), 0.04f).at(0, -0.18f, -z);
    for (float z = 2; z < length; z += 8)
        shape += rod({0, 1.2f, 0}, {0, -depth, 0}, 0.45f, theme().wood.shaded(0.7f), 6)
                     .at(width / 2 - 0.4f, 0, -z)
                     .withMirror();
    for (float z = 2; z < length; z += 8) shape += mooring(2.5f).at(width / 2 - 0.4f, 0, -z).withMirror();
    shape +=
        tube(
            {{width / 2 - 0.4f, 2.2f, -2}, {width / 2 - 0.4f, 1.8f, -length / 2}, {width / 2 - 0.4f, 2.2f, 2 - length}},
            0.12f, Thatch, 5)
            .withMirror();
    return shape;
}

Shape ferry(float length, float beam) {
    Shape shape = taperedBlock({beam, 1.6f, length}, 0.9f, theme().wood.shaded(0.75f), 0.2f).at(0, -1.6f);
    for (float z = -length / 2 + 0.7f; z < length / 2; z += 1.4f)
        shape += box({beam - 0.4f, 0.2f, 1.25f}, theme().wood.shaded(z > 0 ? 1 : 0.93f), 0.03f).at(0, -0.1f, z);
    // A sea-green rail on posts along both sides, and a bench across the stern.
    for (float z = -length / 2 + 1; z < length / 2; z += 3)
        shape += box({0.3f, 2, 0.3f}, SeaGreen, 0.03f).at(beam / 2 - 0.3f, 1, z).withMirror();
    shape += box({0.35f, 0.35f, length - 1}, SeaGreen, 0.05f).at(beam / 2 - 0.3f, 2, 0).withMirror();
    shape += box({beam - 1.2f, 0.4f, 1.6f}, theme().wood.shaded(1.1f), 0.05f).at(0, 1.2f, 1.6f - length / 2) +
             box({0.5f, 1.2f, 1.2f}, SeaGreen, 0.03f).at(beam / 2 - 1.2f, 0, 1.6f - length / 2).withMirror();
    return shape;
}

Shape stiltHut(float width, float depth, float height) {
    Shape shape;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            shape += rod({x * (width / 2 - 0.5f), -3, z * (depth / 2 - 0.5f)},
                         {x * (width / 2 - 0.5f), height, z * (depth / 2 - 0.5f)}, 0.4f, theme().wood.shaded(0.7f));
    shape += box({width, 0.5f, depth}, theme().wood, 0.05f).at(0, height);
    shape +=
        box({width - 1.4f, height * 1.3f, depth - 1.4f}, Thatch.shaded(0.85f), 0.1f).at(0, height + height * 0.65f);
    shape += box({2, 3, 0.2f}, SeaGreen.shaded(0.7f), 0.02f).at(0, height + 1.7f, -depth / 2 + 0.6f);
    shape += thatchRoof(width + 2, depth + 2, height).at(0, height * 2.3f);
    return shape;
}

Shape mooring(float height) {
    return prism(8, 0.45f, height, SeaGreen, 0.05f) + prism(8, 0.55f, 0.7f, Thatch, 0.02f).at(0, height * 0.6f) +
           prism(8, 0.55f, 0.5f, Thatch, 0.02f).at(0, height * 0.35f);
}

Shape shellMark(float size, Paint paint) {
    // A fan of ribs from a hinge at its foot, its rim scalloped between them, as a scallop shell is.
    const Vec2 hinge{0, -0.45f};
    Outline outline{{-0.14f, -0.5f}};
    for (int i = 0; i <= 12; ++i) outline.push_back(hinge + polar(i % 2 ? 0.84f : 0.95f, -62 + 124 * float(i) / 12));
    outline.push_back({0.14f, -0.5f});
    Shape shape = plate(outline, 0.08f, paint, 0.01f);
    for (int i = 1; i < 12; i += 2)
        shape += stroke({hinge, hinge + polar(0.8f, -62 + 124 * float(i) / 12)}, 0.05f, 0.1f,
                        Paint{paint.color.shaded(0.8f), paint.surface})
                     .at(0, 0, -0.02f);
    return shape.scaled(size);
}

namespace {

/// The lagoon's portal ring: a wide band of pale sandstone bound in sea-green and brass, with its shell at the crown.
Shape portalRing(float inner, float outer) {
    Shape face = ring(inner, outer, 1.4f, Sandstone, 32) + ring(inner - 0.3f, inner + 0.5f, 1.7f, shining(Brass), 32) +
                 ring(outer - 0.5f, outer + 0.1f, 1.6f, SeaGreen, 32);
    const Shape stud = box({1, outer - inner, 1.8f}, Coral, 0.1f).at(0, (inner + outer) / 2, -0.4f);
    for (int i = 0; i < 6; ++i) face += stud.rolled(60 * float(i) + 30);
    face += shellMark(3, shining(Brass)).at(0, outer - 0.8f, -1.1f);
    const Shape feet =
        taperedBlock({4.4f, props::PortalCentre.y - outer + 1.6f, 3.6f}, 0.8f, Sandstone).at(6.5f, 0).withMirror();
    return face.at(props::PortalCentre) + feet;
}

constexpr float InnerRadius = 8, OuterRadius = 11;

} // namespace

/// The key's socket, and how far below its middle the block under it stops, so that none of it sinks into the stone.
constexpr float SocketRadius = 1.25f, SocketBelow = 1.1f;

Prop& portal(View& from, const Spot& at, const PortalParts& parts, Prop* carrier) {
    Scene& scene = from.scene();
    Place& dais = carrier ? static_cast<Place&>(*carrier) : scene;
    // A dais of two steps with a palm in a pot on either hand, and the socket's block before the ring.
    const Shape pot = lathe(10, {{1.4f, 0}, {2, 1.6f}, {1.8f, 2.6f}}, Coral) + palm(3, 0.35f).at(0, 2.4f);
    const bool keyed = !parts.socket.empty();
    dais.decorate(
        courses(30, PortalDais / 2, 18, 9, -1) + courses(24, PortalDais / 2, 14, 10, -1).at(0, PortalDais / 2) +
            pot.at(13, PortalDais, -2).withMirror() +
            (keyed ? taperedBlock({5, PortalDais + PortalSocket.position.y - SocketBelow, 3.6f}, 0.85f, Sandstone)
                         .at(0, 0, PortalSocket.position.z)
                   : Shape()),
        dais.local(at));
    const Spot lifted = at.moved(0, PortalDais, 0);
    Prop& gate = scene.place(parts.portal, portalRing(InnerRadius, OuterRadius), lifted);
    props::touchedOnItsGate(gate.from(from));
    gate.place(parts.energy, props::portalEnergy(), Spot(props::PortalCentre + Vec3{0, 0, -0.05f})).castsNoShadow();
    // A portal that wakes without a key has no socket before it.
    if (keyed) {
        // The socket is let into a slanted stone on the block, which shows the key's whole outline round it.
        gate.decorate(plate(polygon(6, SocketRadius + 0.5f), 0.5f, Sandstone, 0.1f).at(0, 0, 0.55f), PortalSocket);
        Prop& hole = gate.place(parts.socket, props::closeSocket(polygon(6, SocketRadius)), PortalSocket).from(from);
        Prop& key = gate.place(parts.placedKey, props::portalKey().shape, PortalSocket.moved(0, 0, -0.9f));
        key.from(from).touchShape().forwardsTo(parts.portal);
        accentSpentOnceShown(hole, key);
    }
    const Spot through = gate.world(Spot(0, props::PortalCentre.y, 2));
    scene.via(parts.through, carrier ? carrier->worldAtEnd(carrier->local(through)) : through);
    return gate;
}

Shape starfish(float size, Color color) {
    Outline arms;
    for (int i = 0; i < 10; ++i) arms.push_back(polar(i % 2 == 0 ? size / 2 : size / 5, 36 * float(i)));
    return slab(arms, size / 10, color) + ball(size / 10, color.shaded(0.85f)).at(0, size / 14);
}

ParticleSettings spray(float radius) {
    return {.rate = 5,
            .prewarm = true,
            .lifetime = 5,
            .area = {radius, 1, radius},
            .velocity = {0.6f, 0.8f, 0.2f},
            .scatter = 0.5f,
            .startSize = 0.6f,
            .endSize = 1.2f,
            .startColor = Shell.withAlpha(0.5f),
            .endColor = Shell.withAlpha(0)};
}

Terrain ground(Vec2 center, float radius, int seed) {
    return Terrain({.center = center, .radius = radius, .roughness = 0.6f, .hills = 14, .seed = seed});
}

Shape dress(const Terrain& land, int trees) {
    return land.shape() + land.stones(0.3f) +
           land.woods({palm(1), palm(2, 0.9f), palm(3, 1.1f), shrub(4), seaRock(5, 0.6f), palm(6, 0.8f)}, trees);
}

void sky(Scene& scene, float heading, float level, int seed) {
    scene.decorate(landforms::water(3000, theme().water.shaded(0.8f)), {0, level - 0.3f, 0});
    // The shallows: a pale ring of turquoise over the sand round the isles, and the reef's surf further out.
    scene.decorate(disc(320, 0.2f, Shallows, 40).laidFlat(), {0, level - 0.05f, 0});
    scene.decorate(ring(330, 336, 0.5f, Shell.withAlpha(0.9f), 48).laidFlat(), {0, level, 0});
    // The lagoon's landmark: a high isle of red cliffs, crowned by the builders' great stepped temple, at the road's
    // end, and sea stacks of the same red stone all round.
    const Spot far = Spot(0, level - 2, 0).facing(heading).moved(0, 0, 640);
    scene.decorate(cliff(200, 60, 120, seed).at(0, 0, -60) + temple(90, 70, 70).at(0, 60, 0) +
                       palm(1, 2.6f).at(-80, 60, -20) + palm(2, 2.4f).at(84, 60, -10),
                   far);
    Random random{std::uint64_t(seed) * 17 + 3};
    for (int i = 0; i < 8; ++i) {
        const float angle = heading + 35 + 36 * float(i);
        const float distance = random.range(360.0f, 560.0f);
        const float width = random.range(18.0f, 40.0f), height = random.range(24.0f, 70.0f);
        const Vec2 at = polar(distance, angle);
        scene.decorate(cliff(width, height, width * 0.8f, seed + i) + palm(i, width / 24).at(0, height, width * 0.4f),
                       Spot(at.x, level - 2, at.y).yawed(random.range(0.0f, 360.0f)));
    }
}

} // namespace tolvane::episode5
