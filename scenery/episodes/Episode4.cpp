#include "scenery/episodes/Episode4.h"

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

namespace tolvane::episode4 {
namespace {

using namespace solids;

/// The dark tiles of the roofs, a little bluer than the timber under them.
constexpr Color Tiles = Color::hex(0x33343c);

Color mapleColour(int seed) {
    constexpr Color colours[] = {Crimson, Gold, Crimson.shaded(0.85f), Rust, Color::hex(0xc2482e)};
    return colours[std::size_t(seed) % std::size(colours)];
}

} // namespace

Shape maple(int seed, float scale) {
    const Color leaves = mapleColour(seed);
    // A low, broad crown of several lobes over a dark, leaning trunk, as a maple that has grown in the open.
    Random random{std::uint64_t(seed) * 977 + 5};
    Shape shape = tube({{0, 0, 0}, {0.8f, 6, 0.3f}, {0.2f, 11, -0.4f}}, 1.1f, theme().trim.shaded(0.9f), 7);
    for (int lobe = 0; lobe < 6; ++lobe) {
        const float angle = 60 * float(lobe) + random.range(-15.0f, 15.0f);
        const float reach = random.range(5.0f, 8.0f);
        const float radius = random.range(5.5f, 7.5f);
        const float y = random.range(12.0f, 16.0f);
        const float shade = random.range(0.85f, 1.1f);
        const Vec2 at = polar(reach, angle);
        shape += roughened(ball(radius, leaves.shaded(shade), 1).scaled({1, 0.7f, 1}), {1.2f, 0.8f, 1.2f}, lobe + seed)
                     .at(at.x, y, at.y);
        shape += rod({0.4f, 9, 0}, {at.x * 0.8f, y - 1.5f, at.y * 0.8f}, 0.35f, theme().trim, 5);
    }
    shape += roughened(ball(6.5f, leaves.shaded(1.08f), 1).scaled({1, 0.65f, 1}), {1, 0.6f, 1}, seed + 9).at(0, 18);
    return shape.scaled(scale);
}

Shape mapleShrub(int seed) {
    return roughened(ball(3, mapleColour(seed + 1), 1).scaled({1, 0.6f, 1}), {0.6f, 0.4f, 0.6f}, seed).at(0, 1.2f) +
           roughened(ball(2, mapleColour(seed + 2).shaded(0.9f), 1).scaled({1, 0.7f, 1}), {0.4f, 0.3f, 0.4f}, seed + 3)
               .at(2, 1.4f, 1);
}

Shape leafLitter(float radius, int count, int seed) {
    Random random{std::uint64_t(seed) * 131 + 7};
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const float angle = random.range(0.0f, 360.0f);
        const float distance = radius * std::sqrt(random.range(0.0f, 1.0f));
        const float turn = random.range(0.0f, 360.0f);
        const int kind = int(random.range(0.0f, 4.99f));
        const float size = random.range(0.5f, 0.9f);
        const Vec2 at = polar(distance, angle);
        shape += leafMark(size, mapleColour(kind).shaded(0.9f)).tilted(90).yawed(turn).at(at.x, 0.05f, at.y);
    }
    return shape;
}

Shape mossyRock(int seed, float scale) {
    return capped(nature::rock(seed, theme().rock), Moss, -Infinity, 0.55f).scaled(scale);
}

Shape wall(float width, float height, float depth) {
    Random random{std::uint64_t(width * 11 + height * 5)};
    Shape shape = block({width, height, depth * 0.8f}, theme().rock.shaded(0.8f));
    // Courses of dressed granite, each block a little different in size and shade.
    constexpr float Course = 1.6f;
    for (float y = 0; y < height - 0.1f; y += Course) {
        float x = -width / 2 + (int(y / Course) % 2 ? 0.8f : 0);
        const float h = std::min(Course, height - y);
        for (int i = 0; x < width / 2 - 0.2f; ++i) {
            const float drawn = random.range(2.2f, 3.8f);
            const float w = std::min(drawn, width / 2 - x);
            const float shade = random.range(0.86f, 1.06f);
            shape += box({w - 0.12f, h - 0.12f, depth}, theme().stone.shaded(shade), 0.12f).at(x + w / 2, y + h / 2, 0);
            x += w;
        }
    }
    // A coping of dark tiles on a timber beam keeps the rain off it.
    shape += box({width + 0.6f, 0.5f, depth + 0.6f}, theme().trim, 0.08f).at(0, height + 0.25f) +
             roof(width + 1.4f, depth + 1.8f, 1.4f).at(0, height + 0.5f);
    return capped(mottled(shape), Moss, -Infinity, 0.8f);
}

Shape roof(float width, float depth, float height) {
    // Four slopes that dip and then sweep up to a lifted lip, as the islands' builders shaped their eaves.
    const Shape slopes =
        lathe(4, {{1, 0.12f}, {0.94f, 0}, {0.74f, 0.12f}, {0.48f, 0.48f}, {0.22f, 0.84f}, {0.02f, 1}}, Tiles).yawed(45);
    const Shape ridge = box({width * 0.2f, height * 0.1f, 0.5f}, Tiles.shaded(0.8f), 0.1f).at(0, height * 0.98f);
    return slopes.scaled({width / std::sqrt(2.0f), height, depth / std::sqrt(2.0f)}) + ridge;
}

Shape post(float height, float width) {
    return block({width * 1.5f, 0.8f, width * 1.5f}, theme().stone) +
           block({width, height - 0.8f, width}, theme().trim, 0.1f).at(0, 0.8f) +
           box({width * 1.1f, 0.4f, width * 1.1f}, Bronze, 0.05f).at(0, 1.3f);
}

Shape steps(float width, float rise, float run) {
    const int count = std::max(1, int(rise / 0.8f + 0.5f));
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const float y = rise * float(i) / float(count);
        const float z = -run * float(i) / float(count);
        shape += block({width, rise / float(count) + 0.02f, run - run * float(i) / float(count)}, theme().stone, 0.1f)
                     .at(0, y, z - (run - run * float(i) / float(count)) / 2);
    }
    return capped(mottled(shape), Moss, -Infinity, 0.9f);
}

Shape hall(float width, float depth, float height) {
    const float plinth = 2.4f, eaves = height * 0.5f;
    Shape shape = block({width + 4, plinth, depth + 4}, theme().stone) +
                  steps(width * 0.4f, plinth, 4).yawed(180).at(0, 0, -(depth + 4) / 2);
    // Dark timber posts all round, a beam over them and lattice screens of lacquered timber between the outer posts.
    const int across = std::max(3, int(width / 6) | 1), deep = std::max(2, int(depth / 6));
    for (int i = 0; i < across; ++i) {
        const float x = -width / 2 + width * float(i) / float(across - 1);
        for (float z : {-depth / 2, depth / 2})
            shape += block({1.2f, eaves - plinth, 1.2f}, theme().trim, 0.1f).at(x, plinth, z);
    }
    for (int i = 1; i < deep; ++i) {
        const float z = -depth / 2 + depth * float(i) / float(deep);
        shape += block({1.2f, eaves - plinth, 1.2f}, theme().trim, 0.1f).at(width / 2, plinth, z).withMirror();
    }
    shape += block({width - 1, eaves - plinth - 1, depth - 1}, Lacquer.shaded(0.55f), 0.05f).at(0, plinth);
    for (float x = -width / 2 + 2; x < width / 2 - 1; x += 1.5f)
        shape += box({0.18f, eaves - plinth - 3, 0.2f}, theme().trim.shaded(1.3f), 0)
                     .at(x, (eaves + plinth) / 2 + 0.5f, -depth / 2 + 0.3f);
    shape += box({width + 1.4f, 1, depth + 1.4f}, theme().trim, 0.1f).at(0, eaves + 0.5f) +
             box({width + 1.6f, 0.3f, depth + 1.6f}, Lacquer, 0.05f).at(0, eaves - 0.2f);
    shape += roof(width + 10, depth + 10, height - eaves - 1).at(0, eaves + 1);
    return capped(mottled(shape), Moss, -Infinity, 0.92f);
}

Shape pagoda(int storeys, float width) {
    Shape shape = block({width + 3, 1.6f, width + 3}, theme().stone);
    float y = 1.6f, w = width;
    for (int storey = 0; storey < storeys; ++storey) {
        const float h = w * 0.55f;
        shape += block({w * 0.7f, h, w * 0.7f}, storey % 2 ? theme().trim : Lacquer.shaded(0.7f), 0.1f).at(0, y);
        shape += box({w * 0.8f, 0.5f, w * 0.8f}, theme().trim, 0.05f).at(0, y + h);
        shape += roof(w * 1.5f, w * 1.5f, w * 0.35f).at(0, y + h + 0.3f);
        y += h + w * 0.3f;
        w *= 0.8f;
    }
    shape += rod({0, y, 0}, {0, y + width * 0.9f, 0}, width * 0.04f, Bronze, 6);
    for (int ring = 0; ring < 5; ++ring)
        shape += ring == 4
                     ? ball(width * 0.08f, shining(Bronze)).at(0, y + width * 0.9f)
                     : disc(width * 0.09f, 0.2f, Bronze, 10).tilted(90).at(0, y + width * (0.2f + 0.15f * float(ring)));
    return mottled(shape);
}

Shape gateway(float width, float height) {
    const float x = width / 2 + 0.9f;
    Shape shape =
        (block({2.8f, 1.4f, 2.8f}, theme().stone) + block({1.8f, height + 3, 1.8f}, Lacquer, 0.1f).at(0, 1.4f))
            .at(x, 0)
            .withMirror();
    // The lower beam runs between the posts; the upper one reaches past them and sweeps up at its ends.
    shape += box({2 * x + 1, 1, 1.2f}, Lacquer, 0.08f).at(0, height + 1);
    shape +=
        tube({{-x - 4, height + 4.6f, 0}, {-x, height + 3.9f, 0}, {x, height + 3.9f, 0}, {x + 4, height + 4.6f, 0}},
             0.8f, theme().trim, 6);
    shape += box({1.2f, 2.6f, 0.6f}, theme().trim, 0.05f).at(0, height + 2.1f, -0.4f) +
             leafMark(1.6f, shining(Bronze)).at(0, height + 2.5f, -0.75f);
    shape += roof(2 * x + 10, 5, 2.2f).at(0, height + 4.7f);
    return shape;
}

Shape stele(float width, float height) {
    const float face = height * 0.64f, faceY = 1 + height * 0.52f;
    Shape shape =
        block({width + 1.2f, 1, 2.2f}, theme().stone.shaded(0.85f)) +
        roughened(taperedBlock({width, height, 1.2f}, 0.9f, theme().stone), {0.15f, 0.25f, 0.08f}, int(width * 5))
            .at(0, 1);
    // A timber frame round its sunk face, and a little roof of tiles over its head.
    const Shape side = box({0.35f, face + 0.35f, 0.3f}, theme().trim, 0.05f),
                rail = box({width * 0.84f + 0.35f, 0.35f, 0.3f}, theme().trim, 0.05f);
    shape += side.at(width * 0.42f, faceY, -0.68f).withMirror() + rail.at(0, faceY + face / 2, -0.68f) +
             rail.at(0, faceY - face / 2, -0.68f);
    shape += roof(width + 2, 3, 1.4f).at(0, height + 1.1f);
    return capped(shape, Moss, -Infinity, 0.85f);
}

Shape lantern(float height) {
    const float box3 = height * 0.55f;
    Shape shape = prism(6, 1.3f, 0.6f, theme().stone) + prism(6, 0.5f, box3 - 0.6f, theme().stone).at(0, 0.6f) +
                  prism(6, 1.1f, 0.4f, theme().stone).at(0, box3);
    shape += prism(6, 0.8f, 1.6f, theme().stone.shaded(0.9f)).at(0, box3 + 0.4f) +
             box({1.7f, 0.8f, 0.2f}, glow(buildings::Lamplight, 0.8f), 0.05f).at(0, box3 + 1.2f, -0.62f);
    shape += cone(6, 1.6f, 0.15f, 1.3f, theme().stone.shaded(0.95f)).at(0, box3 + 2) +
             ball(0.3f, theme().stone).at(0, box3 + 3.4f);
    return capped(shape.scaled(height / 6), Moss, -Infinity, 0.75f);
}

Shape pontoon(float width, float length, float depth) {
    Shape shape;
    for (float z = 0.6f; z < length; z += 1.2f)
        shape += box({width, 0.35f, 1.1f}, theme().wood.shaded(z / 1.2f == float(int(z / 1.2f)) ? 0.95f : 1.05f), 0.05f)
                     .at(0, -0.18f, -z);
    for (float z = 1; z < length; z += 6)
        shape += rod({width / 2 - 0.4f, -depth, -z}, {width / 2 - 0.4f, 0.8f, -z}, 0.35f, theme().trim, 6).withMirror();
    shape += box({0.5f, 0.5f, length}, theme().trim, 0.05f).at(width / 2 - 0.25f, -0.5f, -length / 2).withMirror();
    return shape;
}

Shape hut(float width, float depth, float height) {
    const float eaves = height * 0.45f;
    Shape shape = block({width, eaves, depth}, theme().wood);
    for (float x = -width / 2 + 0.4f; x < width / 2; x += 2.4f)
        shape += box({0.3f, eaves, 0.3f}, theme().trim, 0).at(x, eaves / 2, -depth / 2 - 0.1f);
    shape +=
        box({width * 0.3f, eaves * 0.7f, 0.2f}, theme().trim.shaded(0.5f), 0).at(0, eaves * 0.35f, -depth / 2 - 0.12f);
    // Thatch of reeds, steep and shaggy, with a timber ridge.
    constexpr Color Thatch = Color::hex(0x8a7448);
    shape += roughened(lathe(4, {{1, 0}, {0.6f, 0.5f}, {0.05f, 1}}, Thatch)
                           .yawed(45)
                           .scaled({(width + 3) / std::sqrt(2.0f), height - eaves, (depth + 3) / std::sqrt(2.0f)}),
                       {0.3f, 0.2f, 0.3f}, int(width))
                 .at(0, eaves);
    return shape;
}

Shape boat(float length) {
    return boat(length, length * 0.3f);
}

Shape boat(float length, float beam) {
    std::vector<Section> sections;
    for (int i = 0; i <= 6; ++i) {
        const float t = float(i) / 6, z = length * (0.5f - t);
        const float half = beam / 2 * std::max(0.08f, maths::sin(Pi * std::min(1.0f, t * 1.1f)));
        const float keel = -beam * 0.4f * (0.5f + 0.5f * maths::sin(Pi * t));
        sections.push_back({{{-half, 0, z}, {half, 0, z}, {half * 0.5f, keel, z}, {-half * 0.5f, keel, z}}, 1});
    }
    Shape shape = loft(sections, theme().wood);
    // Seen from the seat the deck fills half the view: its planks keep it from reading as a block. They stand no higher
    // than the gunwale, on which the levels set what the boat carries.
    const Color plank = theme().wood.shaded(1.3f);
    const float run = length * 0.62f;
    for (int i = -2; i <= 2; ++i)
        shape += box({beam * 0.13f, 0.05f, run - float(std::abs(i)) * length * 0.12f}, plank, 0.02f)
                     .at(float(i) * beam * 0.16f, 0.02f, length * 0.04f);
    shape += box({beam * 0.8f, 0.25f, 1}, theme().trim, 0.05f).at(0, -0.3f, length * 0.1f) +
             box({beam * 0.7f, 0.25f, 1}, theme().trim, 0.05f).at(0, -0.3f, -length * 0.2f);
    return shape;
}

Shape gear(float radius, int teeth, float depth) {
    Shape shape = disc(radius * 0.84f, depth, theme().trim, teeth) +
                  ring(radius * 0.7f, radius * 0.84f, depth + 0.1f, Bronze, teeth) +
                  disc(radius * 0.22f, depth + 0.25f, shining(Bronze), 10);
    for (int spoke = 0; spoke < 4; ++spoke)
        shape += box({radius * 0.12f, radius * 1.3f, 0.1f}, theme().trim.shaded(1.3f), 0)
                     .rolled(45 * float(spoke))
                     .at(0, 0, -depth - 0.05f);
    const Shape tooth =
        box({radius * 0.22f, radius * 0.22f, depth}, theme().trim, 0.03f).at(0, radius * 0.9f, -depth / 2);
    for (int i = 0; i < teeth; ++i) shape += tooth.rolled(360 * float(i) / float(teeth));
    return shape;
}

Shape basin(float radius, float height) {
    return capped(ring(radius - 1.2f, radius, height, theme().stone, 24).tilted(-90), Moss, -Infinity, 0.9f) +
           disc(radius - 1.1f, 0.1f, shining(theme().water), 24).tilted(-90).at(0, height - 0.4f) +
           disc(radius - 1, 0.2f, theme().stone.shaded(0.7f), 24).tilted(-90).at(0, 0.2f);
}

Shape frame(Vec2 size) {
    const Shape side = box({0.8f, size.y + 1.6f, 1}, theme().trim, 0.08f),
                rail = box({size.x + 2.4f, 0.8f, 1}, theme().trim, 0.08f);
    return side.at(size.x / 2 + 0.4f, 0, 0.2f).withMirror() + rail.at(0, size.y / 2 + 0.4f, 0.2f) +
           rail.at(0, -size.y / 2 - 0.4f, 0.2f) + roof(size.x + 4, 3, 1.2f).at(0, size.y / 2 + 0.8f, 0.2f);
}

Shape bench() {
    const Shape foot = block({1, 1.4f, 2}, theme().stone.shaded(0.8f));
    return block({6, 1.4f, 2.2f}, theme().stone) + foot.at(2.4f, 0) + foot.at(-2.4f, 0);
}

Shape spade() {
    return rod({0, 0, 0}, {0, 5.5f, 0}, 0.15f, theme().wood) +
           box({1.1f, 1.6f, 0.1f}, theme().metal, 0.05f).at(0, -0.6f);
}

Shape leafMark(float size, Paint paint) {
    // Five pointed lobes from one stem, the middle one the longest, as a maple leaf is.
    Outline outline;
    constexpr float lobes[] = {0.62f, 0.85f, 1, 0.85f, 0.62f};
    for (int i = 0; i < 5; ++i) {
        const float angle = -100 + 50 * float(i);
        outline.push_back(polar(0.22f, angle - 25));
        outline.push_back(polar(lobes[i] * 0.5f, angle));
    }
    outline.push_back(polar(0.22f, 155));
    outline.push_back({0.04f, -0.5f});
    outline.push_back({-0.04f, -0.5f});
    outline.push_back(polar(0.22f, -155));
    return plate(outline, 0.08f, paint, 0.01f).scaled(size);
}

namespace {

/// The islands' portal ring: a wide band of dark timber bound at its eight points with bronze, on two granite feet.
Shape portalRing(float inner, float outer) {
    // The bronze and lacquer bands stand a little proud of the timber behind as well as before it, so that no face
    // of theirs lies in the plane of the timber's back, where the two would flicker in stripes seen from behind.
    constexpr float Proud = 0.15f;
    Shape face = ring(inner, outer, 1.2f, theme().trim, 32) +
                 ring(inner - 0.3f, inner + 0.5f, 1.5f + Proud, shining(Bronze), 32).at(0, 0, Proud) +
                 ring(outer - 0.4f, outer + 0.1f, 1.4f + Proud, Lacquer, 32).at(0, 0, Proud);
    // The clamps stand before the bands too, rather than flush with the bronze one.
    const Shape clamp = box({1.2f, outer - inner + 0.8f, 2}, Bronze, 0.1f).at(0, (inner + outer) / 2, -0.7f);
    for (int i = 0; i < 8; ++i) face += clamp.rolled(45 * float(i) + 22.5f);
    face += leafMark(2.4f, shining(Bronze)).at(0, outer - 0.6f, -1.3f);
    const Shape front = face.at(props::PortalCentre);
    const Shape feet =
        taperedBlock({4, props::PortalCentre.y - outer + 1.6f, 3.4f}, 0.8f, theme().stone).at(6.5f, 0).withMirror();
    return front + feet;
}

constexpr float InnerRadius = 8, OuterRadius = 11;
/// How far before the socket's floor the placed key's middle stands: half the key's thickness, gem and all, and the
/// socket's floor.
constexpr float KeySeat = 0.55f;

} // namespace

Shape portalSocketBlock() {
    return taperedBlock({5, PortalDais + PortalSocket.position.y - 0.1f, 3.6f}, 0.85f, theme().stone)
        .at(0, 0, PortalSocket.position.z);
}

Prop& portal(View& from, const Spot& at, const PortalParts& parts) {
    Scene& scene = from.scene();
    // The dais of granite, mossed at its edges, with a lantern on either hand.
    Place& base = parts.carriedBy ? *parts.carriedBy : static_cast<Place&>(scene);
    if (parts.dais)
        base.decorate(capped(prism(8, 14, PortalDais, theme().stone, 0.3f), Moss, -Infinity, 0.95f) +
                          lantern(7).at(13, PortalDais, -3).withMirror() +
                          (parts.socket.empty() ? Shape() : portalSocketBlock()),
                      base.local(at));
    const Spot lifted = at.moved(0, PortalDais, 0);
    Prop& gate = scene.place(parts.portal, portalRing(InnerRadius, OuterRadius), lifted);
    props::touchedOnItsGate(gate.from(from));
    // The light's frame is the ring's centre, where the islands' effect is laid.
    gate.place(parts.energy, props::portalEnergy(), Spot(props::PortalCentre + Vec3{0, 0, -0.05f})).castsNoShadow();
    // The socket is set in a granite block before the ring's foot, tipped up to whoever stands before the portal.
    if (!parts.socket.empty()) {
        const Spot socket = PortalSocket;
        Prop& hole = gate.place(parts.socket, props::closeSocket(polygon(6, 1.25f)), socket).from(from);
        // Once it is in, the key is part of the portal: a tap on it goes through, as one on the ring does. It sits in
        // the socket, its back on the socket's floor and its edge within the ring, so that its gem is the socket's
        // middle from wherever the portal is seen.
        Prop& key = gate.place(parts.placedKey, props::portalKey().shape, socket.moved(0, 0, -KeySeat));
        key.from(from).touchShape().forwardsTo(parts.portal);
        accentSpentOnceShown(hole, key);
    }
    if (parts.way) scene.via(parts.through, gate.world(Spot(0, props::PortalCentre.y, 2)));
    return gate;
}

ParticleSettings fallingLeaves(float radius, Color color) {
    return {.rate = 6,
            .prewarm = true,
            .lifetime = 9,
            .area = {radius, 4, radius},
            .velocity = {1.2f, -2.2f, 0.4f},
            .scatter = 0.8f,
            .startSize = 0.7f,
            .endSize = 0.6f,
            .startColor = color,
            .endColor = color.withAlpha(0)};
}

Terrain ground(Vec2 center, float radius, int seed) {
    return Terrain({.center = center, .radius = radius, .roughness = 0.8f, .hills = 18, .seed = seed});
}

Shape dress(const Terrain& land, int trees) {
    return land.shape() + land.stones(0.5f) +
           land.woods({maple(1), maple(2), maple(3, 0.8f), maple(4), mapleShrub(5), mossyRock(6)}, trees);
}

void sky(Scene& scene, float heading, float level, int seed) {
    scene.decorate(landforms::water(3000, theme().water), {0, level, 0});
    scene.decorate(landforms::skyline(landforms::Skyline::Hills, seed, 760, 120));
    // The islands' landmark: a far island with a tall pagoda on it, where the road leads, under the low sun.
    const Spot far = Spot(0, level - 2, 0).facing(heading).moved(0, 0, 620);
    scene.decorate(landforms::mesa(90, 14, seed, Moss) + pagoda(5, 26).at(0, 14, 10) + maple(2, 2.4f).at(-46, 12, -6) +
                       maple(1, 2).at(50, 12, 4) + maple(3, 2.2f).at(-20, 12, 40),
                   far);
    Random random{std::uint64_t(seed) * 17 + 3};
    for (int i = 0; i < 7; ++i) {
        const float angle = heading + 40 + 40 * float(i);
        const float distance = random.range(380.0f, 560.0f);
        const float size = random.range(30.0f, 60.0f);
        const int tree = i + seed;
        const Vec2 at = polar(distance, angle);
        scene.decorate(landforms::mesa(size, 8, tree, Moss) + maple(tree, size / 20).at(0, 8, 0) +
                           maple(tree + 1, size / 26).at(size * 0.4f, 8, size * 0.2f),
                       {at.x, level - 2, at.y});
    }
}

} // namespace tolvane::episode4
