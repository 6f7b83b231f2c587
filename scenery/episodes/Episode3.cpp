#include "scenery/episodes/Episode3.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "scenery/Accent.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Clues.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

namespace tolvane::episode3 {
namespace {

using namespace solids;

} // namespace

Shape pips(int count, float scale, Paint paint) {
    return clues::pattern(count, 1, std::vector<int>(std::size_t(count), 1), paint).scaled(scale);
}

Shape copperBand(float width) {
    Shape band = box({width, 1, 0.25f}, Verdigris, 0.05f);
    const int rivets = std::max(2, int(width / 1.6f));
    for (int i = 0; i < rivets; ++i)
        band += disc(0.14f, 0.12f, shining(Brass), 8)
                    .at(-width / 2 + width * (float(i) + 0.5f) / float(rivets), 0.5f, -0.15f);
    return band;
}

Shape gear(float radius, int teeth, float depth, Color color, float bore) {
    Shape shape = bore > 0 ? ring(bore, radius * 0.84f, depth, color, teeth)
                           : disc(radius * 0.84f, depth, color, teeth) +
                                 ring(radius * 0.38f, radius * 0.62f, depth + 0.08f, color.shaded(0.78f), teeth) +
                                 disc(radius * 0.26f, depth + 0.22f, shining(Brass), 10);
    const Shape tooth = box({radius * 0.24f, radius * 0.24f, depth}, color, 0.03f).at(0, radius * 0.9f, -depth / 2);
    for (int i = 0; i < teeth; ++i) shape += tooth.rolled(360 * float(i) / float(teeth));
    return shape;
}

Shape drift(float width, int seed) {
    return roughened(ball(1, Snow, 1).scaled({width / 2, 1.4f, 2.6f}), {0.5f, 0.3f, 0.4f}, seed);
}

Shape wall(float width, float height, float depth) {
    Random random{std::uint64_t(width * 13 + height * 7)};
    Shape shape = block({width, height * 0.6f, depth * 0.7f}, theme().trim);
    float x = -width / 2;
    for (int i = 0; x < width / 2 - 0.6f; ++i) {
        const float drawn = random.range(2.4f, 4.4f);
        const float w = std::min(drawn, width / 2 - x);
        const float h = height * random.range(0.7f, 1.1f);
        const float lean = random.range(-4.0f, 4.0f);
        const float shade = random.range(0.8f, 1.08f);
        const Shape slab = roughened(taperedBlock({w - 0.2f, h, depth}, 0.62f, theme().stone.shaded(shade)),
                                     {0.2f, 0.7f, 0.25f}, i + int(width));
        shape += slab.rolled(lean).at(x + w / 2, 0);
        // Every other joint is clamped across with copper.
        if (i % 2 && x + w < width / 2 - 1) shape += copperBand(1.8f).at(x + w, h * 0.55f, -depth / 2 - 0.1f);
        x += w;
    }
    for (float at = -width / 2 + 3; at < width / 2; at += 9)
        shape += drift(7, int(at * 3)).at(at, 0, -depth / 2 - 0.6f);
    return capped(shape, Snow, height * 0.5f, 0.65f);
}

Shape drumTower(float radius, float height) {
    constexpr int Sides = 12;
    Shape shape = layered(prism(Sides, radius, height, theme().stone), 1.4f, int(radius * 10));
    for (float share : {0.12f, 0.58f, 0.9f})
        shape += prism(Sides, radius + 0.22f, 0.8f, Verdigris, 0.08f).at(0, height * share);
    shape += prism(Sides, radius + 0.7f, 0.9f, theme().trim, 0.1f).at(0, height);
    const float roof = radius * 1.7f;
    shape += capped(cone(Sides, radius + 1, 0.25f, roof, Verdigris.shaded(0.92f)), Snow, roof * 0.55f, 0.5f)
                 .at(0, height + 0.9f);
    shape += ball(0.45f, shining(Brass)).at(0, height + 1.1f + roof);
    return capped(shape, Snow, 0, 0.7f);
}

Shape gateway(float width, float height) {
    constexpr float Radius = 3.4f;
    const float x = width / 2 + Radius - 0.4f, beamY = height + 0.6f;
    Shape shape = drumTower(Radius, height + 5).at(x, 0).withMirror();
    // The beam across holds the axle whose two wheels wind the gate up and down.
    shape += box({2 * x, 2.4f, 2.8f}, theme().trim, 0.15f).at(0, beamY + 1.2f) +
             copperBand(2 * x - 2 * Radius).at(0, beamY + 0.7f, -1.5f) +
             rod({-x, beamY + 1.2f, -Radius - 0.4f}, {x, beamY + 1.2f, -Radius - 0.4f}, 0.3f, shining(Brass), 8);
    shape += gear(2.4f, 12).at(x, beamY + 1.2f, -Radius - 0.2f).withMirror();
    shape += box({width + 1, 0.6f, 3.4f}, theme().trim, 0.1f).at(0, 0.3f);
    return capped(shape, Snow, beamY, 0.7f);
}

Shape stele(float width, float height) {
    const float face = height * 0.62f, frameY = 0.8f + height * 0.55f;
    Shape shape =
        drift(width + 3, int(width)).scaled({1, 0.7f, 1}).at(0, 0, 0.4f) +
        roughened(taperedBlock({width, height, 1.2f}, 0.78f, theme().stone), {0.25f, 0.4f, 0.1f}, int(width * 7))
            .at(0, 0.5f);
    // A copper frame round the sunk face, riveted at its corners.
    const Shape side = box({0.4f, face, 0.3f}, Verdigris, 0.05f),
                rail = box({width * 0.86f, 0.4f, 0.3f}, Verdigris, 0.05f);
    shape += side.at(width * 0.43f - 0.2f, frameY, -0.68f).withMirror() + rail.at(0, frameY + face / 2, -0.68f) +
             rail.at(0, frameY - face / 2, -0.68f);
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            shape +=
                disc(0.18f, 0.12f, shining(Brass), 8).at(sx * (width * 0.43f - 0.2f), frameY + sy * face / 2, -0.83f);
    return capped(shape, Snow, height * 0.6f, 0.6f);
}

Shape column(float height, float width) {
    const float radius = width / 2 / maths::cos(Pi / 8);
    Shape shape = prism(8, radius * 1.35f, 1, theme().trim, 0.15f) +
                  layered(prism(8, radius, height - 2.4f, theme().stone), 1.3f, int(height)).at(0, 1);
    for (float share : {0.3f, 0.7f}) shape += prism(8, radius + 0.2f, 0.7f, Verdigris, 0.08f).at(0, height * share);
    shape += prism(8, radius * 1.25f, 0.8f, Verdigris.shaded(0.8f), 0.1f).at(0, height - 1.4f) +
             cone(8, radius * 1.2f, 0.2f, radius * 1.3f, Verdigris.shaded(0.9f)).at(0, height - 0.6f) +
             ball(0.35f, shining(Brass)).at(0, height - 0.5f + radius * 1.3f);
    return capped(shape, Snow, height * 0.5f, 0.7f);
}

Shape temple(float width, float height) {
    constexpr int Sides = 16;
    const float radius = width * 0.3f, drum = height * 0.45f;
    Shape shape = layered(prism(Sides, radius, drum, theme().stone), 1.6f, int(width));
    shape += ringOf(
        roughened(taperedBlock({2.6f, drum * 0.92f, 3.4f}, 0.7f, theme().stone.shaded(0.86f)), {0.2f, 0.3f, 0.2f}, 3)
            .at(0, 0, -radius - 0.6f),
        8);
    shape += prism(Sides, radius + 0.3f, 1, Verdigris, 0.1f).at(0, drum * 0.6f) +
             prism(Sides, radius + 1.2f, 1.6f, theme().trim, 0.15f).at(0, drum);
    // The dome: copper panels on brass ribs, under a small lantern.
    const float rise = radius * 0.9f, base = drum + 1.6f;
    std::vector<Vec2> profile;
    for (int i = 0; i <= 6; ++i) {
        const float a = Pi / 2 * float(i) / 6;
        profile.push_back({(radius + 0.6f) * maths::cos(a) + 0.3f, rise * maths::sin(a)});
    }
    shape += capped(lathe(Sides, profile, Verdigris.shaded(0.95f)), Snow, rise * 0.6f, 0.75f).at(0, base);
    std::vector<Vec3> rib;
    for (const Vec2& p : profile) rib.push_back({0, base + p.y + 0.15f, -(p.x + 0.15f)});
    shape += ringOf(tube(rib, 0.3f, Brass.shaded(0.85f), 5), 8);
    shape += prism(8, 2.6f, 3.2f, theme().stone).at(0, base + rise) +
             cone(8, 3.2f, 0.2f, 3.6f, Verdigris.shaded(0.9f)).at(0, base + rise + 3.2f) +
             ball(0.7f, shining(Brass)).at(0, base + rise + 7);
    // Two towers stand on the drum's flanks, piped into it.
    const float towerX = radius + 4;
    shape += drumTower(4.2f, height * 0.6f).at(towerX, 0, -radius * 0.4f).withMirror();
    shape += tube({{towerX - 3, height * 0.42f, -radius * 0.4f}, {radius * 0.75f, height * 0.42f, -radius * 0.55f}},
                  0.9f, Verdigris.shaded(0.85f), 8)
                 .withMirror();
    return capped(mottled(shape), Snow, drum * 0.9f, 0.8f);
}

Shape winch(float side) {
    Shape shape =
        block({4.6f, 1, 3.8f}, theme().trim) +
        prism(10, 1.7f, 3.4f, Verdigris.shaded(0.9f), 0.1f).at(0, -1.7f).rolled(90).at(0, 2.7f) +
        prism(10, 1.9f, 0.4f, Verdigris.shaded(0.7f), 0.05f).at(0, -0.2f).rolled(90).at(1.7f, 2.7f).withMirror();
    shape += gear(1.7f, 10, 0.4f, Brass.shaded(0.9f)).yawed(90 * side).at(side * 2.1f, 2.7f);
    return capped(shape, Snow, 2.5f, 0.7f);
}

Model key(float radius) {
    constexpr float Proud = 1.5f;
    // Touched just where it is drawn: keys stand close in their pads, and a box round a key that stands proud of
    // its face reaches over its neighbour's face when the pad is seen from below or aside.
    Model model(plate(polygon(8, radius), Proud, Accent, radius * 0.12f) +
                disc(radius * 0.45f, 0.08f, Accent, 8).at(0, 0, -Proud));
    model.touchedByShape = true;
    // Pressed in, only its face stays out of the sleeve.
    model.travel = {0, 0, Proud - 0.2f};
    return model;
}

void pageInPot(Prop& page) {
    page.decorate(props::note().shape.scaled(0.7f));
    page.touch({1.4f, 1.4f, 1.6f});
}

Shape keySleeve(float radius) {
    return ring(radius * 1.02f, radius * 1.22f, 0.35f, shining(Brass.shaded(0.8f)), 8) +
           disc(radius * 1.05f, 0.05f, theme().panel.shaded(0.4f), 8);
}

Shape iceBlock(Vec3 size) {
    // The ice lies round the origin as a box does, where every level has set it; its frost lies on its top.
    constexpr float Frost = 0.25f;
    return box(size, glass(Ice, 0.7f), 0.3f) +
           box({size.x - 0.4f, Frost, size.z - 0.4f}, Snow, 0.1f).at(0, (size.y + Frost) / 2);
}

Shape frozenFall(float width, float height, int seed) {
    Random random{std::uint64_t(seed) * 4421};
    Shape shape = box({width, 1.2f, 3}, Snow, 0.3f);
    for (float x = -width / 2 + 0.8f; x < width / 2;) {
        const float drop = height * random.range(0.55f, 1);
        const float radius = random.range(0.5f, 1.1f);
        const float shade = random.range(0.85f, 1);
        const float aside = random.range(-0.6f, 0.6f);
        const float step = random.range(1, 2.2f);
        shape += cone(6, radius, 0.05f, drop, shining(Ice.shaded(shade))).rolled(180).at(x, 0, aside);
        x += step;
    }
    return shape + ball(width * 0.35f, Ice.shaded(0.95f), 1).scaled({1.4f, 0.4f, 1}).at(0, -height, -1);
}

Shape iceWall(float width, float height, float depth, int seed) {
    Random random{std::uint64_t(seed) * 7919 + std::uint64_t(width * 5)};
    Shape shape =
        box({width, height * 0.5f, depth * 0.6f}, GlacierBlue.shaded(0.7f), 0.2f).at(0, height * 0.25f, depth * 0.2f);
    float x = -width / 2;
    for (int i = 0; x < width / 2 - 0.5f; ++i) {
        const float drawn = random.range(2.6f, 5.2f);
        const float w = std::min(drawn, width / 2 - x);
        const float h = height * random.range(0.78f, 1.04f);
        // Deeper slabs hold darker blue; the thin ones glow where the light comes through.
        const float shade = random.range(0.78f, 1.12f);
        const Shape slab = roughened(taperedBlock({w - 0.15f, h, depth}, 0.8f, shining(GlacierBlue.shaded(shade))),
                                     {0.25f, 0.5f, 0.3f}, i + seed * 31);
        shape += slab.at(x + w / 2, 0);
        if (i % 3 == 1)
            shape += box({w * 0.5f, h * 0.6f, 0.2f}, glow(Ice, 0.18f), 0.1f).at(x + w / 2, h * 0.3f, -depth / 2 - 0.1f);
        x += w;
    }
    shape = capped(shape, Snow, height * 0.6f, 0.65f);
    // Icicles hang from the lip of the ice over the wall's face.
    for (float at = -width / 2 + 0.8f; at < width / 2 - 0.5f;) {
        const float drop = height * random.range(0.08f, 0.2f);
        const float radius = random.range(0.3f, 0.7f);
        shape += cone(6, radius, 0.04f, drop, shining(Ice)).rolled(180).at(at, height * 0.8f, -depth / 2 - 0.3f);
        at += random.range(1.2f, 2.6f);
    }
    return shape;
}

Shape iceSeal(float width, float height, float depth) {
    Shape shape = box({width, height, depth}, glass(GlacierBlue.shaded(1.2f), 0.62f), 0.15f).at(0, 0, -depth / 2);
    shape += box({width - 0.3f, 0.3f, depth + 0.2f}, Snow, 0.08f).at(0, height / 2 - 0.3f, -depth / 2);
    // Frost creeps in from the edges; a crack runs across where the ice was last struck.
    for (float side : {-1.0f, 1.0f})
        shape += box({width * 0.08f, height * 0.8f, 0.12f}, glass(Ice, 0.8f), 0.05f)
                     .at(side * width * 0.44f, 0, -depth - 0.02f);
    // The crack breaks its way across in short dark runs, as a crack in ice does, and is not taken for a rod laid on
    // the seal.
    constexpr Vec2 Crack[] = {{-0.3f, 0.3f},   {-0.16f, 0.17f}, {-0.1f, 0.2f},
                              {0.05f, -0.05f}, {0.14f, -0.02f}, {0.32f, -0.28f}};
    const Paint dark = GlacierBlue.shaded(0.5f);
    for (std::size_t i = 0; i + 1 < std::size(Crack); ++i)
        shape += rod({width * Crack[i].x, height * Crack[i].y, -depth - 0.05f},
                     {width * Crack[i + 1].x, height * Crack[i + 1].y, -depth - 0.05f}, 0.04f, dark, 3);
    return shape;
}

Shape fir(int seed) {
    return capped(nature::pine(seed, theme().foliage), Snow, -Infinity, 0.55f);
}

namespace {

/// The coast's portal ring: an open wheel of green copper with a brass lip round the light, clamped with slate at
/// its eight points, the same from behind, on two slate feet.
Shape portalWheel(float inner, float outer) {
    Shape face = gear(outer, 28, 0.9f, Verdigris.shaded(0.85f), inner - 0.2f) +
                 ring(inner - 0.35f, inner + 0.9f, 1.4f, shining(Brass.shaded(0.85f)), 28);
    const Shape clamp = plate(rectangle(1.8f, 2.6f, 0.3f), 1.5f, theme().stone, 0.2f).at(0, (inner + outer) / 2 + 0.3f);
    for (int i = 0; i < 8; ++i) face += clamp.rolled(45 * float(i));
    const Shape front = face.at(props::PortalCentre);
    const Shape feet =
        taperedBlock({5, props::PortalCentre.y - outer + 1.6f, 3}, 0.7f, theme().trim).at(6, 0).withMirror();
    return front + front.yawed(180) + feet;
}

} // namespace

namespace {

constexpr float InnerRadius = 8, Wheel = 12.4f;

/// The dais and the two slate drums that carry the wheel's axle.
Shape portalDrums(bool drift) {
    const Vec3 centre = props::PortalCentre;
    Shape dais = prism(8, 14, PortalDais, theme().trim, 0.3f);
    if (drift) dais += episode3::drift(16, 5).at(-9, 0, -9);
    return dais + (layered(prism(10, 2.4f, centre.y + 2, theme().stone), 1.4f, 4) +
                   gear(1.8f, 10, 0.5f, Brass).yawed(90).at(0, centre.y, 0) +
                   prism(10, 3, 0.9f, Verdigris, 0.1f).at(0, centre.y + 2))
                      .at(Wheel + 1.6f, PortalDais)
                      .withMirror();
}

/// The ring in its wheel between its drums, with its decor on `carrier`: the scene, or a prop that moves it.
Prop& ringOn(Place& carrier, View& from, const Spot& at, const PortalParts& parts, bool drift) {
    constexpr float Dais = PortalDais;
    const Spot lifted = at.moved(0, Dais, 0);
    // The ring turns in a great wheel of copper, held up between two slate drums that carry its axle.
    carrier.decorate(portalDrums(drift), at);
    Prop& gate = carrier.place(parts.portal, portalWheel(InnerRadius, Wheel), lifted);
    props::touchedOnItsGate(gate.from(from));
    const float energyY = props::PortalCentre.y - InnerRadius;
    carrier.place(parts.energy, props::portalEnergy().at(0, InnerRadius, 0), lifted.moved(0, energyY, -0.05f))
        .castsNoShadow();
    return gate;
}

/// Where the way through the ring at `at` leads: just behind the middle of its opening.
Spot throughRing(const Spot& at) {
    return at.moved(0, PortalDais, 0).moved(0, props::PortalCentre.y, 0.9f);
}

} // namespace

Prop& portalRing(View& from, const Spot& at, const PortalParts& parts) {
    Prop& gate = ringOn(from.scene(), from, at, parts, true);
    from.scene().via(parts.through, throughRing(at));
    return gate;
}

Prop& portalRingOn(Prop& carrier, View& from, const Spot& at, const PortalParts& parts) {
    Prop& gate = ringOn(carrier, from, at, parts, false);
    // The player steps through once the carrier has brought the ring to the end of its way.
    from.scene().via(parts.through, carrier.worldAtEnd(throughRing(at)));
    return gate;
}

Prop& portal(View& from, const Spot& at, const PortalParts& parts) {
    Prop& gate = portalRing(from, at, parts);
    Scene& scene = from.scene();
    const Spot lifted = at.moved(0, PortalDais, 0);

    // Before the ring, a slate post bound in copper, with the key's socket in its slanted top.
    const Spot post = lifted.moved(0, -PortalDais, PortalPostAt.z);
    scene.decorate(portalPost(), post);
    const Spot socket = post * PortalSocketOnPost;
    Prop& hole = scene.place(parts.socket, props::closeSocket(polygon(6, 1.25f)), socket).from(from);
    Prop& key = scene.place(parts.placedKey, props::portalKey().shape, socket.moved(0, 0, -1)).glides({0, 0, 0.8f});
    // Once it is in, the key is part of the portal: a tap on it goes through, as one on the ring does.
    key.from(from).touchShape().forwardsTo(parts.portal);
    accentSpentOnceShown(hole, key);
    return gate;
}

ParticleSettings snowDrop(float width, float seconds) {
    return effects::lintelDust(width, seconds, 70, 0.3f, Snow, theme().horizon);
}

ParticleSettings snowfall(float radius) {
    return effects::flakes(radius, Snow);
}

Terrain ground(Vec2 center, float radius, int seed) {
    return Terrain({.center = center, .radius = radius, .roughness = 1.2f, .hills = 36, .seed = seed});
}

Shape dress(const Terrain& land, int trees) {
    return land.shape() + land.stones(0.7f) + land.woods({fir(1), fir(2), fir(3), nature::rock(4)}, trees);
}

void sky(Scene& scene, float heading, int seed) {
    horizon(scene, heading, seed);
}

} // namespace tolvane::episode3

namespace tolvane::episode3 {

void horizon(Place& place, float heading, int seed) {
    place.decorate(landforms::skyline(landforms::Skyline::SnowyMountains, seed, 720, 210));
    // The coast's landmark: a great peak ahead, where the road leads, with a glacier falling from it to the sea.
    const Spot far = Spot(0, -30, 0).facing(heading).moved(0, 0, 1100);
    place.decorate(landforms::mountain(260, 460, seed, true), far);
    place.decorate(frozenFall(60, 260, seed), far.moved(-70, 300, -160));
    place.decorate(landforms::water(3000, theme().water), {0, -28, 0});
}

Shape portalPost() {
    return block({5, 0.8f, 4}, theme().trim) + layered(taperedBlock({3.2f, 5.2f, 2.6f}, 0.8f, theme().stone), 1.2f, 2) +
           copperBand(3).at(0, 3.4f, -1.35f) + gear(1.1f, 9, 0.3f, Brass).at(0, 1.9f, -1.3f);
}

Shape portalDais() {
    return portalDrums(true);
}

Shape portalRingShape() {
    return portalWheel(InnerRadius, Wheel);
}

} // namespace tolvane::episode3

namespace tolvane::episode3 {

Shape drawbridge(float width, float span) {
    Shape shape = box({width, 0.8f, span}, theme().wood, 0.2f).at(0, 0, span / 2);
    for (float z = 1.6f; z < span - 1; z += 1.6f)
        shape += box({width - 0.8f, 0.06f, 0.14f}, theme().wood.shaded(0.55f), 0).at(0, 0.42f, z);
    for (float z : {0.5f, span - 0.5f}) shape += box({width + 0.2f, 1, 0.7f}, Verdigris, 0.05f).at(0, 0.1f, z);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (width / 2 - 0.3f);
        shape += box({0.5f, 1.2f, span}, Verdigris, 0.08f).at(side * (width / 2 - 0.25f), -0.3f, span / 2) +
                 box({0.25f, 0.25f, span - 1}, Verdigris, 0.05f).at(x, 1.7f, span / 2);
        for (int post = 0; post < 6; ++post)
            shape += box({0.3f, 1.4f, 0.3f}, Verdigris, 0.05f).at(x, 1, 0.5f + (span - 1) * float(post) / 5);
    }
    return shape;
}

} // namespace tolvane::episode3

namespace tolvane::episode3 {

Shape snowHeap(float width, float height, int seed) {
    constexpr Color Flank = Color::hex(0xb4c8dc), Trodden = Color::hex(0x9fb6cc);
    const Shape heap = roughened(ball(1, Flank, 1).scaled({width / 2, height, width * 0.4f}),
                                 {width * 0.06f, height * 0.1f, width * 0.05f}, seed);
    return capped(heap, Snow, height * 0.35f, 0.55f) +
           roughened(disc(width * 0.62f, 0.2f, Trodden, 12).tilted(90), {0.3f, 0.05f, 0.3f}, seed + 1);
}

Shape stores(float width, int seed) {
    Random random{std::uint64_t(seed) * 7 + 3};
    Shape shape;
    for (float y : {5.0f, 9.5f}) {
        shape += box({width, 0.4f, 3}, theme().stone.shaded(0.85f), 0.08f).at(0, y, -1.6f);
        for (float x = -width / 2 + 1; x <= width / 2 - 1 + 0.01f; x += (width - 2) / 2)
            shape += box({0.4f, 1.4f, 2.4f}, Verdigris, 0.05f).at(x, y - 0.9f, -1.3f);
    }
    // On the shelves: chests banded in copper, stone jars and coiled rope.
    for (float y : {5.2f, 9.7f}) {
        for (float x = -width / 2 + 1.4f; x < width / 2 - 1.2f;) {
            const int kind = int(random.range(0.0f, 2.99f));
            if (kind == 0) {
                shape += block({2.2f, 1.6f, 1.8f}, theme().wood, 0.1f).at(x + 1.1f, y, -1.6f) +
                         box({2.3f, 0.3f, 1.9f}, Verdigris, 0.04f).at(x + 1.1f, y + 1.2f, -1.6f);
                x += 2.8f;
            } else if (kind == 1) {
                shape += lathe(8, {{0.5f, 0}, {0.75f, 0.8f}, {0.55f, 1.8f}, {0.35f, 2.1f}}, theme().trim.shaded(1.2f))
                             .at(x + 0.8f, y, -1.6f);
                x += 1.8f;
            } else {
                shape +=
                    ring(0.3f, 0.8f, 0.7f, theme().wood.shaded(1.3f), 10).tilted(90).at(x + 0.9f, y + 0.35f, -1.6f);
                x += 2;
            }
        }
    }
    shape += buildings::crate(3).at(-width / 2 + 2, 0, -2.2f) +
             buildings::crate(2.4f).yawed(12).at(-width / 2 + 2.2f, 3, -2.2f);
    shape += buildings::barrel().scaled(0.6f).at(width / 2 - 2, 0, -2.2f);
    return shape;
}

Shape upturnedBoat(float length, int seed) {
    Random random{std::uint64_t(seed) * 131 + 17};
    const float beam = length * 0.34f, depth = length * 0.2f, legs = length * 0.1f;
    const Color tar = theme().wood.shaded(random.range(0.75f, 0.95f));
    // The hull, keel down, in stations from stern to bow: full amidships, fine at the ends, its sheer rising to them,
    // and its top strake painted in copper green.
    constexpr int Stations = 10, Around = 8;
    constexpr float Strake = 0.22f;
    const float cut = maths::asin(Strake);
    std::vector<Section> lower, strake;
    for (int i = 0; i <= Stations; ++i) {
        // At the bow the sine comes out a hair below nothing, whose fractional power has no value.
        const float t = float(i) / Stations, fullness = std::max(0.0f, maths::sin(Pi * t)), end = 1 - fullness;
        const float half = beam / 2 * std::max(maths::pow(fullness, 0.8f), 0.04f);
        const float keel = depth * 0.65f * end * end, top = depth * (1 + 0.35f * end * end),
                    z = length / 2 - t * length;
        const float shade = 0.85f + 0.15f * fullness;
        const auto at = [&](float angle) {
            return Vec3{half * maths::cos(angle), top - (top - keel) * maths::sin(angle), z};
        };
        Section below{.shade = shade};
        for (int k = 0; k <= Around; ++k) below.points.push_back(at(cut + (Pi - 2 * cut) * float(k) / Around));
        lower.push_back(below);
        strake.push_back({.points = {{-half, top, z}, {half, top, z}, at(cut), at(Pi - cut)}, .shade = shade});
    }
    const Shape hull =
        loft(lower, tar) + loft(strake, Verdigris.shaded(0.8f)) +
        rod({0, -0.1f, -length * 0.3f}, {0, -0.1f, length * 0.3f}, std::max(length * 0.015f, 0.12f), Verdigris);
    Shape shape = hull.rolled(180).at(0, legs + depth);
    // Laid up bottom to the sky on two trestles, clear of the snow.
    for (float z : {-length * 0.26f, length * 0.26f}) {
        shape += box({beam * 0.95f, 0.4f, 0.5f}, theme().wood.shaded(1.2f), 0.05f).at(0, legs - 0.2f, z);
        for (float side : {-1.0f, 1.0f})
            shape += rod({side * beam * 0.42f, 0, z}, {side * beam * 0.3f, legs, z}, 0.16f, theme().wood.shaded(1.2f));
    }
    return capped(shape, Snow, legs + depth * 0.75f, 0.85f);
}

Shape brazier() {
    Shape shape =
        lathe(8, {{0.4f, 0}, {1.6f, 0.5f}, {1.9f, 1.3f}, {1.7f, 1.3f}, {1.4f, 0.6f}, {0.4f, 0.3f}}, shining(Verdigris))
            .at(0, 3.2f, 0);
    for (int leg = 0; leg < 3; ++leg)
        shape += rod({0, 3.4f, 0}, {1.4f, 0, 0}, 0.14f, Verdigris).yawed(120 * float(leg));
    // Coals heaped in the bowl, and the low flame over them.
    shape +=
        roughened(ball(1.3f, Color::hex(0x8a3a22), 1).scaled({1, 0.4f, 1}), {0.2f, 0.15f, 0.2f}, 5).at(0, 4.4f, 0) +
        cone(5, 0.8f, 0, 1.5f, shining(buildings::Lamplight)).at(0, 4.5f, 0) +
        ball(1.6f, glow(Color::hex(0xffc27a), 0.04f)).at(0, 5.2f, 0);
    return shape;
}

} // namespace tolvane::episode3

namespace tolvane::episode3 {

using namespace solids;

Shape bastion(float width, float height) {
    Shape shape =
        taperedBlock({width + 1.6f, 2.2f, width + 1.6f}, 0.86f, theme().trim) +
        layered(taperedBlock({width, height - 2.2f, width}, 0.9f, theme().stone), 1.5f, int(width * 10)).at(0, 2.2f);
    for (float share : {0.35f, 0.7f})
        shape += box({width * 0.94f + 0.4f, 0.8f, width * 0.94f + 0.4f}, Verdigris, 0.06f).at(0, height * share);
    // The parapet stands out on a corbel course, its merlons capped in copper.
    shape += box({width + 1.4f, 1, width + 1.4f}, theme().trim, 0.1f).at(0, height);
    const float edge = (width + 1.4f) / 2 - 0.5f;
    for (float along : {-1.0f, 0.0f, 1.0f})
        for (int side = 0; side < 4; ++side) {
            const Shape merlon =
                box({1.3f, 1.8f, 1}, theme().stone, 0.08f).at(along * edge * 0.75f, height + 1, -edge) +
                box({1.5f, 0.3f, 1.2f}, Verdigris, 0.04f).at(along * edge * 0.75f, height + 2.8f, -edge);
            shape += merlon.yawed(90 * float(side));
        }
    // A brass cage on a copper post, where a fire was lit for the boats.
    shape += prism(6, 0.35f, 3, Verdigris.shaded(0.8f)).at(0, height + 1) +
             prism(6, 1.1f, 1.6f, shining(Brass), 0.1f).at(0, height + 4) +
             cone(6, 1.3f, 0.1f, 1, Verdigris.shaded(0.9f)).at(0, height + 5.6f);
    return capped(mottled(shape), Snow, height * 0.5f, 0.7f);
}

Shape bastionGate(float width, float height) {
    constexpr float Side = 6;
    const float x = width / 2 + Side / 2 - 0.2f, lintelY = height + 0.6f;
    Shape shape = bastion(Side, height + 6).at(x, 0).withMirror();
    shape += block({2 * x, 3.4f, 4}, theme().trim).at(0, lintelY) + copperBand(2 * x).at(0, lintelY + 0.2f, -2.1f);
    // One great wheel set in the lintel's face winds the gate, under a brass hub.
    shape += gear(2.1f, 16, 0.7f, Verdigris, 0).at(0, lintelY + 1.8f, -2);
    shape += box({width + 1, 0.6f, 3.4f}, theme().trim, 0.1f).at(0, 0.3f);
    return capped(shape, Snow, lintelY, 0.7f);
}

Shape slabGate(float width, float height, int seed) {
    const float slabW = 5, lean = 4, lintelY = height + 0.4f;
    const Shape slab = roughened(taperedBlock({slabW, height + 1.5f, 3.6f}, 0.7f, theme().stone.shaded(0.9f)),
                                 {0.3f, 0.6f, 0.3f}, seed);
    // The slabs lean in, but their feet stand clear of the opening so that their tops still do.
    const float x = width / 2 + slabW / 2 + 1.2f;
    Shape shape = slab.rolled(lean).at(x, 0) + slab.rolled(-lean).at(-x, 0);
    shape +=
        roughened(block({width + 2 * slabW + 3, 3.2f, 4.2f}, theme().stone.shaded(0.8f)), {0.4f, 0.4f, 0.3f}, seed + 7)
            .at(0, lintelY);
    shape += copperBand(width + 4).at(0, lintelY + 1.1f, -2.2f);
    // Icicles hang short from the lintel's face, clear of whatever closes the opening.
    Random random{std::uint64_t(seed) * 613};
    for (float x = -width / 2 - 3; x < width / 2 + 3; x += random.range(0.8f, 1.6f)) {
        const float radius = random.range(0.3f, 0.6f);
        const float drop = random.range(0.6f, 1.3f);
        const float out = random.range(0, 0.3f);
        shape += cone(6, radius, 0.04f, drop, shining(Ice)).rolled(180).at(x, lintelY, -2 - out);
    }
    shape += drift(width + 14, seed).at(0, 0, -2.4f);
    return capped(shape, Snow, lintelY + 2, 0.6f);
}

Shape bellGate(float width, float height) {
    constexpr float Side = 6, Deep = 7.2f;
    const float x = width / 2 + Side / 2 - 0.2f, lintelY = height + 0.4f, cote = lintelY + 3;
    Shape pier = layered(taperedBlock({Side, cote + 1.2f, Deep}, 0.92f, theme().stone), 1.5f, int(height * 10));
    for (float share : {0.3f, 0.72f})
        pier += box({Side + 0.3f, 0.8f, Deep + 0.3f}, Verdigris, 0.06f).at(0, (cote + 1.2f) * share);
    Shape shape = pier.at(x, 0).withMirror();
    shape += block({2 * x + Side, 3, 5}, theme().trim).at(0, lintelY) + copperBand(2 * x).at(0, lintelY + 1.2f, -2.6f);
    // The bell-cote: two slate posts under a little copper roof, the bell hung from a beam between them.
    shape += box({1.2f, 6, 1.6f}, theme().stone, 0.1f).at(2.8f, cote + 3).withMirror() +
             buildings::gableRoof(8, 3.6f, 2.6f, Verdigris.shaded(0.9f)).at(0, cote + 6) +
             box({6.8f, 0.6f, 0.8f}, theme().wood, 0.1f).at(0, cote + 5.2f);
    shape += lathe(14, {{1.5f, 0}, {1.4f, 0.3f}, {0.95f, 1.2f}, {0.85f, 2.3f}, {0.45f, 2.8f}, {0.05f, 2.9f}}, Brass)
                 .at(0, cote + 1.9f) +
             rod({0, cote + 4.7f, 0}, {0, cote + 5.2f, 0}, 0.2f, Verdigris);
    shape += box({width + 1, 0.6f, 3.4f}, theme().trim, 0.1f).at(0, 0.3f);
    return capped(mottled(shape), Snow, lintelY, 0.7f);
}

Shape columnGate(float width, float height) {
    constexpr float Width = 3.2f;
    const float x = width / 2 + Width / 2 + 0.3f, top = height + 3;
    Shape shape = column(top, Width).at(x, 0).withMirror();
    // The stepped pediment: two courses of slate, then the gable, with the sun of brass in it.
    shape += block({2 * x + 5, 1.6f, 4}, theme().trim).at(0, top) +
             block({2 * x + 2.5f, 1.4f, 3.4f}, theme().stone).at(0, top + 1.6f) +
             copperBand(2 * x + 2).at(0, top + 0.3f, -2.1f);
    shape += taperedBlock({2 * x + 1.5f, 3.4f, 3}, 0.2f, theme().stone.shaded(0.9f)).at(0, top + 3);
    shape += disc(1.6f, 0.4f, shining(Brass), 16).at(0, top + 4.4f, -1.8f) +
             ring(1.9f, 2.4f, 0.3f, Verdigris, 16).at(0, top + 4.4f, -1.8f);
    shape += box({width + 1, 0.6f, 3.4f}, theme().trim, 0.1f).at(0, 0.3f);
    return capped(mottled(shape), Snow, top, 0.7f);
}

} // namespace tolvane::episode3
