#include "scenery/episodes/Episode3.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

namespace tolvane::episode3 {
namespace {

using namespace solids;

constexpr float CourseHeight = 1.3f;

/// Thin courses of slate across a face `width` wide, from `bottom` to `top`, each split into long stones.
Shape courses(float width, float bottom, float top, float front, int seed) {
    Random random{std::uint64_t(seed) * 7919};
    Shape shape;
    for (float y = bottom; y < top - 0.3f; y += CourseHeight) {
        const float height = std::min(CourseHeight, top - y) - 0.1f;
        for (float x = -width / 2; x < width / 2 - 0.2f;) {
            const float drawn = random.range(3, 7);
            const float length = std::min(drawn, width / 2 - x);
            const float shade = random.range(0.86f, 1.06f);
            const float sunk = random.range(0, 0.08f);
            shape += box({length - 0.1f, height, 0.3f}, theme().stone.shaded(shade), 0.06f)
                         .at(x + length / 2, y, front - sunk);
            x += length;
        }
    }
    return shape;
}

/// A coping of dark slate along a top, with the snow that lies on it.
Shape snowCap(float width, float depth, float top) {
    return box({width + 0.8f, 0.7f, depth + 0.8f}, theme().trim, 0.15f).at(0, top) +
           roughened(box({width + 0.5f, 0.5f, depth + 0.5f}, Snow, 0.2f), {0.2f, 0.15f, 0.2f}, int(width * 3))
               .at(0, top + 0.7f);
}

} // namespace

Shape copperBand(float width) {
    Shape band = box({width, 1, 0.25f}, Verdigris, 0.05f);
    const int rivets = std::max(2, int(width / 1.6f));
    for (int i = 0; i < rivets; ++i)
        band += disc(0.14f, 0.12f, shining(Brass), 8)
                    .at(-width / 2 + width * (float(i) + 0.5f) / float(rivets), 0.5f, -0.15f);
    return band;
}

Shape wall(float width, float height, float depth) {
    return block({width, height, depth}, theme().trim) +
           courses(width, 0, height, -depth / 2 - 0.05f, int(width * 5 + height)) +
           copperBand(width + 0.2f).at(0, height * 0.7f, -depth / 2 - 0.2f) + snowCap(width, depth, height);
}

Shape gateway(float width, float height) {
    constexpr float Pier = 3, Lintel = 3;
    const Shape side = block({Pier, height, 5}, theme().stone) + courses(Pier, 0, height, -2.55f, int(height));
    const float span = width + 2 * Pier;
    return side.at(width / 2 + Pier / 2, 0).withMirror() +
           block({span + 1, Lintel, 5.6f}, theme().stone).at(0, height) + copperBand(span).at(0, height + 1, -2.95f) +
           snowCap(span + 1, 5.6f, height + Lintel);
}

Shape stele(float width, float height) {
    return block({width + 1.2f, 0.8f, 2.4f}, theme().trim) +
           taperedBlock({width, height, 1.2f}, 0.9f, theme().stone).at(0, 0.8f) +
           snowCap(width * 0.9f, 1.2f, height + 0.8f);
}

Shape column(float height, float width) {
    return box({width * 1.4f, 1, width * 1.4f}, theme().trim, 0.15f) +
           block({width, height - 2.2f, width}, theme().stone).at(0, 1) +
           box({width + 0.3f, 0.8f, width + 0.3f}, Verdigris, 0.1f).at(0, height * 0.55f) +
           box({width * 1.5f, 1.2f, width * 1.5f}, Verdigris.shaded(0.8f), 0.15f).at(0, height - 1.2f) +
           snowCap(width * 1.3f, width * 1.3f, height - 0.2f).scaled({1, 0.6f, 1});
}

Shape temple(float width, float height) {
    Shape shape;
    float y = 0, w = width;
    for (float share : {0.5f, 0.3f, 0.2f}) {
        const float h = height * share;
        shape += block({w, h, w * 0.6f}, theme().stone.shaded(0.94f)) + courses(w, y, y + h, -w * 0.3f - 0.05f, int(w));
        shape += copperBand(w + 0.4f).at(0, y + h - 1.2f, -w * 0.3f - 0.2f) + snowCap(w, w * 0.6f, y + h);
        y += h;
        w *= 0.7f;
    }
    return mottled(shape + prism(4, w * 0.5f, height * 0.18f, Verdigris, 0.1f).at(0, y + 1.2f));
}

Shape iceBlock(Vec3 size) {
    return box(size, glass(Ice, 0.7f), 0.3f) + box({size.x - 0.4f, 0.25f, size.z - 0.4f}, Snow, 0.1f).at(0, size.y);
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

Shape fir(int seed) {
    return capped(nature::pine(seed, theme().foliage), Snow, -Infinity, 0.55f);
}

Prop& portal(View& from, const Spot& at, const PortalParts& parts) {
    constexpr float InnerRadius = 8, Dais = 1.4f;
    Scene& scene = from.scene();
    scene.decorate(prism(8, 13, Dais, theme().trim, 0.3f) +
                       ring(12.2f, 13, 0.3f, Verdigris, 24).laidFlat().at(0, Dais + 0.05f),
                   at);
    const Spot ring = at.moved(0, Dais, 0);
    Prop& gate = scene.place(parts.portal, props::portalGate(), ring);
    gate.from(from).touch({InnerRadius * 1.8f, InnerRadius * 1.8f, 1}, props::PortalCentre);
    const float energyY = props::PortalCentre.y - InnerRadius;
    scene.place(parts.energy, props::portalEnergy().at(0, InnerRadius, 0), ring.moved(0, energyY, -0.05f))
        .castsNoShadow();
    scene.via(parts.through, ring.moved(0, props::PortalCentre.y, 0.9f));

    // Before the ring, a slate post banded in copper, with the key's socket in its slanted top.
    const Spot post = ring.moved(0, -Dais, -11);
    scene.decorate(block({5, 0.8f, 4}, theme().trim) + taperedBlock({3.2f, 5.2f, 2.6f}, 0.8f, theme().stone) +
                       copperBand(3).at(0, 3.4f, -1.35f),
                   post);
    const Spot socket = post.moved(0, 5.6f, -0.8f).tilted(40);
    scene.place(parts.socket, props::socket(polygon(6, 1.25f)), socket).from(from);
    scene.place(parts.placedKey, props::portalKey().shape, socket.moved(0, 0, -1)).glides({0, 0, 0.8f});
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
    scene.decorate(landforms::skyline(landforms::Skyline::SnowyMountains, seed, 720, 210));
    // The coast's landmark: a great peak ahead, where the road leads, with a glacier falling from it to the sea.
    const Spot far = Spot(0, -30, 0).facing(heading).moved(0, 0, 1100);
    scene.decorate(landforms::mountain(260, 460, seed, true), far);
    scene.decorate(frozenFall(60, 260, seed), far.moved(-70, 300, -160));
    scene.decorate(landforms::water(3000, theme().water), {0, -28, 0});
}

} // namespace tolvane::episode3
