#include "scenery/episodes/Episode2.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "scenery/Accent.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

namespace tolvane::episode2 {
namespace {

using namespace solids;

constexpr float CourseHeight = 2.6f;
const Color Moss = Color::hex(0x557a36);
/// The pale heart of the jade fire, where it leaves the coals.
const Color FlameHeart = Color::hex(0xeafff0);

/// A dressed stone of a wall's face, 0.4 deep round `front`: only the edges that face out are bevelled, for its back
/// lies buried in the wall's core, and the forest's walls hold thousands of them.
Shape facingStone(Vec2 size, Color color) {
    return plate(size.x, size.y, 0.4f, color, 0.12f).at(0, 0, 0.2f);
}

/// The blocks of a face `width` wide, in courses from `bottom` to `top`, each a little proud of the last or sunk
/// behind it, as old basalt settles.
Shape blocks(float width, float bottom, float top, float front, int seed) {
    Random random{std::uint64_t(seed) * 6151};
    Shape shape;
    int course = 0;
    for (float y = bottom; y < top - 0.5f; y += CourseHeight, ++course) {
        const float height = std::min(CourseHeight, top - y) - 0.15f;
        float x = -width / 2 + (course % 2 ? 0 : 1.6f);
        const float firstShade = random.range(0.88f, 1.05f);
        shape +=
            facingStone({x + width / 2, height}, theme().stone.shaded(firstShade)).at((x - width / 2) / 2, y, front);
        while (x < width / 2 - 0.3f) {
            const float drawn = random.range(3, 5.5f);
            const float length = std::min(drawn, width / 2 - x);
            const float shade = random.range(0.84f, 1.08f);
            const float sunk = random.range(0, 0.12f);
            shape +=
                facingStone({length - 0.15f, height}, theme().stone.shaded(shade)).at(x + length / 2, y, front - sunk);
            x += length;
        }
    }
    return shape;
}

/// A coping stone along a wall's top, furred with moss.
Shape coping(float width, float depth, float top) {
    return box({width + 0.8f, 0.8f, depth + 0.8f}, theme().trim, 0.2f).at(0, top) +
           roughened(box({width + 0.6f, 0.35f, depth + 0.5f}, Moss, 0.15f), {0.2f, 0.12f, 0.2f}, int(width))
               .at(0, top + 0.8f);
}

/// An almond eye with its round pupil, over two waves: the pools watch whoever crosses them. Its curves are drawn
/// in `steps` straight strokes each: a band of eyes seen from across a pool needs far fewer than one carving.
Shape carvedEye(Color color, int steps) {
    const float n = float(steps);
    std::vector<Vec2> lid;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / n;
        lid.push_back({t - 0.5f, 0.2f * maths::sin(t * Pi) + 0.1f});
    }
    for (int i = steps; i >= 0; --i) {
        const float t = float(i) / n;
        lid.push_back({t - 0.5f, -0.16f * maths::sin(t * Pi) + 0.1f});
    }
    Shape shape = stroke(lid, 0.08f, 0.08f, color, true) + disc(0.1f, 0.08f, color, steps + 2).at(0, 0.1f);
    for (float y : {-0.2f, -0.38f}) {
        std::vector<Vec2> wave;
        for (int i = 0; i <= steps; ++i) {
            const float t = float(i) / n;
            wave.push_back({t - 0.5f, y + 0.06f * maths::sin(t * 2 * Pi)});
        }
        shape += stroke(wave, 0.07f, 0.08f, color);
    }
    return shape;
}

} // namespace

Shape waterEye(Color color) {
    return carvedEye(color, 8);
}

Shape eyeBand(float width, Color color) {
    const int count = std::max(1, int(width / 1.8f));
    Shape band = plate(width, 1.5f, 0.12f, theme().trim, 0);
    for (int i = 0; i < count; ++i)
        band += carvedEye(color, 4).scaled(1.1f).at(-width / 2 + width * (float(i) + 0.5f) / float(count), 0, -0.1f);
    return band;
}

Shape wall(float width, float height, float depth) {
    const int seed = int(width * 7 + height);
    return block({width, height, depth}, theme().trim) + blocks(width, 0, height, -depth / 2 - 0.05f, seed) +
           box({width + 0.3f, 0.5f, 0.3f}, Jade.shaded(0.8f), 0).at(0, height * 0.62f, -depth / 2 - 0.2f) +
           coping(width, depth, height);
}

Shape shrine(float width, float height) {
    Shape shape;
    float y = 0, w = width;
    for (float share : {0.45f, 0.33f, 0.22f}) {
        const float h = height * share;
        shape += block({w, h, w * 0.8f}, theme().stone.shaded(0.92f)) + blocks(w, y, y + h, -w * 0.4f - 0.05f, int(w));
        shape += box({w + 0.8f, 0.7f, w * 0.8f + 0.8f}, theme().trim, 0.15f).at(0, y + h);
        shape += box({w + 0.4f, 0.4f, 0.2f}, Jade.shaded(0.75f), 0).at(0, y + h * 0.7f, -w * 0.4f - 0.3f);
        shape += plate(w * 0.22f, h * 0.55f, 0.3f, theme().panel, 0).at(0, y + h * 0.1f, -w * 0.4f - 0.3f);
        y += h;
        w *= 0.72f;
    }
    return mottled(shape + coping(w / 0.72f * 0.5f, w / 0.72f * 0.4f, y));
}

Shape gateway(float width, float height) {
    const float pier = 3.4f, lintel = 4.2f;
    const Shape side =
        block({pier, height, 5}, theme().stone) + blocks(pier, 0, height, -2.55f, int(height)).at(0, 0, 0);
    const float span = width + 2 * pier;
    Shape shape = side.at(width / 2 + pier / 2, 0).withMirror();
    // The lintel steps out over the opening in three corbels, as the forest's builders spanned every door.
    for (int k = 0; k < 3; ++k)
        shape += block({span + 1.2f * float(k), 1.4f, 5.4f + 0.4f * float(k)}, theme().stone.shaded(0.95f))
                     .at(0, height + 1.4f * float(k));
    return shape + eyeBand(span - 1.6f).at(0, height + 2.1f, -2.9f) + coping(span + 2.4f, 6, height + lintel);
}

Shape stele(float width, float height) {
    return block({width + 1.4f, 0.9f, 2.6f}, theme().trim) +
           taperedBlock({width, height, 1.5f}, 0.92f, theme().stone).at(0, 0.9f) +
           coping(width * 0.9f, 1.4f, height + 0.9f);
}

Shape sunShaft(float width, float height, float lean) {
    const Color light = Color::hex(0xfff0c8);
    const Vec3 top{lean, height, 0};
    Shape shape =
        plate(width * 1.2f, width * 1.2f, 0.05f, {light.withAlpha(0.22f), Surface::Veil}, 0).tilted(90).at(0, 0.12f);
    // The shaft thins towards the floor, as light does that comes through leaves.
    for (int k = 0; k < 3; ++k) {
        const float spread = width * (0.3f - 0.08f * float(k));
        shape += rod({0, 0, 0}, top, spread, {light.withAlpha(0.07f), Surface::Veil}, 8);
    }
    return shape;
}

Shape roots(float width, float drop, int seed) {
    Random random{std::uint64_t(seed) * 7919};
    Shape shape;
    const int count = std::max(2, int(width / 2.5f));
    for (int k = 0; k < count; ++k) {
        Vec3 at{-width / 2 + width * (float(k) + random.range(0.2f, 0.8f)) / float(count), 0.3f, -0.4f};
        float thickness = random.range(0.35f, 0.6f);
        // Over the coping first, then down the face, wandering as it finds the joints between the blocks.
        const float length = drop * random.range(0.55f, 1.0f);
        const int bends = 4;
        for (int b = 0; b < bends; ++b) {
            const float wander = random.range(-1.2f, 1.2f);
            const float off = random.range(0.05f, 0.25f);
            const Vec3 next = at + Vec3{wander, -length / float(bends), -off};
            shape += rod(at, next, thickness, theme().wood.shaded(random.range(0.8f, 1.05f)), 6);
            at = next;
            thickness *= 0.72f;
        }
    }
    return shape;
}

Shape runner(float width, float length) {
    return buildings::paving(width, length, theme().path.shaded(0.85f)).at(0, 0.12f);
}

Shape fireBowl(float scale, float raised) {
    // A tongue of flame: round at its foot, drawn up to a point, pale where it rises out of the coals.
    const auto tongue = [&](float width, float height, Color inner) {
        return graded(lathe(6, {{0, 0}, {width, height * 0.2f}, {width * 0.7f, height * 0.55f}, {0, height}},
                            shining(Jade.shaded(1.25f))),
                      inner, Jade.shaded(1.1f));
    };
    Shape fire = tongue(0.9f, 3.2f, FlameHeart);
    for (int k = 0; k < 3; ++k) {
        const Vec2 at = onCircle(0.55f, 40 + 120 * float(k));
        fire += tongue(0.45f, 1.6f + 0.3f * float(k), Jade.shaded(1.5f))
                    .tilted(14)
                    .yawed(40 + 120 * float(k))
                    .at(at.x, 0, at.y);
    }
    const Paint pool{Jade.withAlpha(0.2f), Surface::Veil};
    Shape bowl = cone(8, 0.7f, 0.5f, 3, theme().trim) + cone(8, 0.9f, 1.8f, 1.2f, Bronze).at(0, 3) +
                 disc(1.5f, 0.2f, Jade.shaded(0.55f), 8).laidFlat().at(0, FireBowlCoals + 0.05f) +
                 fire.at(0, FireBowlCoals);
    // The halo fades outwards in shells, so that it reads as light round the flame and not as a ball of glass.
    for (auto [radius, strength] : {std::pair{1.4f, 0.2f}, std::pair{2.3f, 0.09f}, std::pair{3.3f, 0.045f}})
        bowl += ball(radius, glow(Jade, strength), 1).scaled({1, 1.25f, 1}).at(0, FireBowlCoals + 1.4f);
    return bowl.scaled(scale) + disc(4.5f * scale, 0.05f, pool, 16).laidFlat().at(0, 0.08f - raised);
}

ParticleSettings jadeFlames(float scale) {
    return {.rate = 18,
            .prewarm = true,
            .lifetime = 0.8f,
            .area = Vec3{0.5f, 0.1f, 0.5f} * scale,
            .velocity = {0, 3.2f * scale, 0},
            .scatter = 0.5f * scale,
            .startSize = 1.5f * scale,
            .endSize = 0.3f * scale,
            .startColor = FlameHeart.withAlpha(0.7f),
            .endColor = Jade.withAlpha(0),
            .additive = true};
}

Shape lampStand() {
    return block({2.4f, 1.2f, 2.4f}, theme().trim) + fireBowl(0.8f, 1.2f).at(0, 1.2f);
}

void lampStand(Scene& scene, const Spot& at) {
    scene.decorate(lampStand(), at);
    scene.emit(jadeFlames(0.8f), at.moved(0, LampStandCoals, 0));
}

Shape litHall(float width, float depth, float height, int seed) {
    const Paint line = glow(Jade, 0.5f);
    Shape shape = box({width - 1, 0.3f, 0.3f}, line, 0).at(0, 0.4f, depth - 0.2f);
    for (float x : {-1.0f, 1.0f}) {
        shape += box({0.3f, 0.3f, depth - 1}, line, 0).at(x * (width / 2 - 0.2f), 0.4f, depth / 2);
        shape += roots(6, height * 0.45f, seed + int(x)).at(x * width * 0.3f, height, depth);
    }
    return shape;
}

Shape column(float height, float radius) {
    Shape shape = box({radius * 2.6f, 1, radius * 2.6f}, theme().trim, 0.2f);
    const int drums = std::max(2, int(height / 4));
    const float drum = (height - 2.2f) / float(drums);
    for (int k = 0; k < drums; ++k)
        shape +=
            prism(10, radius * (1 - 0.02f * float(k)), drum - 0.12f, theme().stone.shaded(k % 2 ? 0.95f : 1.03f), 0.15f)
                .at(0, 1 + drum * float(k));
    return shape + box({radius * 2.8f, 1.2f, radius * 2.8f}, theme().trim, 0.2f).at(0, height - 1.2f) +
           box({radius * 2.2f, 0.4f, 0.2f}, Jade.shaded(0.8f), 0).at(0, height - 0.6f, -radius * 1.45f);
}

Shape fallenColumn(float length, int seed) {
    Random random{std::uint64_t(seed) * 3323};
    Shape shape;
    for (float x = -length / 2; x < length / 2 - 1;) {
        const float drum = random.range(2.6f, 3.6f);
        const float shade = random.range(0.85f, 1);
        const float turn = random.range(-8, 8);
        const float sink = random.range(-0.6f, 0.2f);
        const float aside = random.range(-0.5f, 0.5f);
        const float gap = random.range(0.2f, 1.4f);
        shape += prism(10, 1.6f, drum - 0.2f, theme().stone.shaded(shade), 0.15f)
                     .rolled(90)
                     .yawed(turn)
                     .at(x + drum / 2, sink, aside);
        x += drum + gap;
    }
    return shape;
}

Shape vines(float width, float drop, int seed) {
    // Not every creeper is in flower at once: some hang in leaf alone, some wear the pale orchids of the shade, and
    // only some the forest's orange, so that no two walls in a row are dressed alike.
    constexpr Color Orchid = Color::hex(0xe4d8c4);
    const Color bloom = seed % 3 == 0 ? theme().blossom : seed % 3 == 1 ? theme().foliage.shaded(1.12f) : Orchid;
    return dressing::creeper(width, drop, seed, bloom);
}

Shape canopyTree(int seed) {
    Random random{std::uint64_t(seed) * 4099};
    Shape shape = rod({0, 0, 0}, {0.6f, 24, 0.3f}, 1.4f, theme().wood, 8);
    // Buttress roots spread from the foot, for the ground here is wet and soft.
    for (int k = 0; k < 4; ++k) {
        const float spread = random.range(-20, 20);
        const Vec2 out = onCircle(3.4f, 90 * float(k) + spread);
        shape += taperedBlock({0.6f, 4, 3.4f}, 0.2f, theme().wood.shaded(0.9f))
                     .yawed(90 * float(k))
                     .at(out.x * 0.5f, 0, out.y * 0.5f);
    }
    for (int i = 0; i < 5; ++i) {
        const float out = random.range(2, 7);
        const float bearing = random.range(0, 360);
        const float r = random.range(5, 8);
        const float shade = random.range(0.7f, 1.05f);
        const float rise = random.range(0, 8);
        const Vec2 at = onCircle(out, bearing);
        shape += ball(r, theme().foliage.shaded(shade)).scaled({1.3f, 0.55f, 1.3f}).at(at.x, 22 + rise, at.y);
    }
    return roughened(shape, {0.4f, 0.3f, 0.4f}, seed);
}

Shape waterfall(float width, float height) {
    return landforms::waterfall(width, height) +
           ball(width * 0.4f, shining(theme().ink.shaded(0.92f)), 1).scaled({1.4f, 0.5f, 1}).at(0, -height, -3);
}

Prop& portal(View& from, const Spot& at, const PortalParts& parts) {
    constexpr float InnerRadius = 8, EffectDrop = 0.21f, Dais = 1.6f;
    Scene& scene = from.scene();
    scene.decorate(prism(8, 14, Dais, theme().trim, 0.3f) +
                       ring(13.2f, 14, 0.3f, Jade.shaded(0.8f), 24).laidFlat().at(0, Dais + 0.05f),
                   at);
    const Spot ring = at.moved(0, Dais, 0);
    Prop& gate = scene.place(parts.portal, props::portalGate(), ring);
    // Where the light leads out its faces of energy, which the levels make touchable, take the touches across the
    // ring; where the ring does, the ring takes them, lit or not.
    props::touchedOnItsGate(gate.from(from), parts.ringLeadsOut);
    gate.decorate(vines(10, 6, 3).at(-3, props::PortalCentre.y + InnerRadius + 1.5f, -0.8f));
    // The energy has a face to each side of the ring, so that it shows from the dais and from beyond it alike.
    const Shape energy = props::portalEnergy().at(0, InnerRadius, 0);
    const float energyY = props::PortalCentre.y - InnerRadius;
    scene.place(parts.front, energy, ring.moved(0, energyY, -0.05f)).unit(InnerRadius / EffectDrop).castsNoShadow();
    scene.place(parts.back, energy.yawed(180), ring.moved(0, energyY, 0.05f)).castsNoShadow();
    scene.via(parts.through, ring.moved(0, props::PortalCentre.y, 0.9f));

    // Before the ring, a post of basalt with the key's socket in its slanted top.
    const Spot post = ring.moved(0, -Dais, -11);
    scene.decorate(block({5, 0.8f, 4}, theme().trim) + taperedBlock({3.4f, 5.2f, 2.6f}, 0.8f, theme().stone), post);
    const Spot socket = post.moved(0, 5.6f, -0.8f).tilted(40);
    Prop& hole = scene.place(parts.socket, props::closeSocket(polygon(6, 1.25f)), socket).from(from);
    Prop& key = scene.place(parts.placedKey, props::portalKey().shape, socket.moved(0, 0, -1)).glides({0, 0, 0.8f});
    accentSpentOnceShown(hole, key);
    return gate;
}

ParticleSettings fallingGrit(float width, float seconds, float rate) {
    return effects::lintelDust(width, seconds, rate, 0.35f, Moss.shaded(1.2f), theme().path);
}

ParticleSettings mist(Vec3 reach) {
    return {.rate = 6,
            .prewarm = true,
            .lifetime = 14,
            .area = reach,
            .velocity = {0.6f, 0.05f, 0},
            .scatter = 0.2f,
            .startSize = 14,
            .endSize = 22,
            .startColor = theme().horizon.withAlpha(0.12f),
            .endColor = theme().horizon.withAlpha(0)};
}

Terrain ground(Vec2 center, float radius, int seed) {
    return Terrain({.center = center, .radius = radius, .roughness = 1.6f, .hills = 40, .seed = seed});
}

Shape dress(const Terrain& land, int trees) {
    return land.shape() + land.meadow(0.9f) + land.stones(0.5f) +
           land.woods({canopyTree(1), canopyTree(2), nature::palm(3), nature::bamboo(4), nature::fern(5),
                       nature::fern(6), nature::bush(7)},
                      trees);
}

void sky(Scene& scene, float heading, int seed, Vec2 middle) {
    scene.decorate(landforms::skyline(landforms::Skyline::Spires, seed, 700, 230));
    // The forest's landmark: a tall tower of rock in the haze ahead, where the road leads, and the river that falls
    // from its shoulder into the drowned land.
    const Shape tower =
        layered(roughened(taperedBlock({150, 420, 130}, 0.55f, theme().rock), {10, 8, 10}, seed), 18, seed) +
        capped(roughened(ball(70, theme().foliage.shaded(0.8f)), {12, 8, 12}, seed), Moss)
            .scaled({1.1f, 0.4f, 1})
            .at(0, 415);
    const Spot far = Spot(0, -30, 0).facing(heading).moved(0, 0, 1150);
    scene.decorate(mottled(tower), far);
    scene.decorate(waterfall(34, 300), far.moved(40, 330, -70));
    for (int i = 0; i < 6; ++i) {
        const float angle = 150 + 45 * float(i);
        const Vec2 at =
            middle + Vec2{maths::sin(radians(angle)), maths::cos(radians(angle))} * (480 + 50 * float(i % 2));
        scene.decorate(landforms::spire(30 + 6 * float(i), 150 + 40 * float(i % 3), seed + i), {at.x, -20, at.y});
    }
}

Shape stoneLantern(float height, int seed) {
    const float chamber = height - 4;
    Shape shape = block({2.8f, 0.8f, 2.8f}, theme().trim) + prism(6, 0.62f, chamber - 0.8f, theme().stone).at(0, 0.8f);
    shape += box({2.6f, 0.45f, 2.6f}, theme().trim, 0.12f).at(0, chamber);
    for (const Vec2 corner : {Vec2{-0.95f, -0.95f}, {0.95f, -0.95f}, {-0.95f, 0.95f}, {0.95f, 0.95f}})
        shape += box({0.42f, 2.1f, 0.42f}, theme().stone, 0.08f).at(corner.x, chamber + 0.45f, corner.y);
    shape += box({1.4f, 1.6f, 1.4f}, shining(Jade.shaded(1.2f)), 0.1f).at(0, chamber + 0.7f);
    const Shape roof = taperedBlock({3.4f, 1.2f, 3.4f}, 0.35f, theme().trim).at(0, chamber + 2.55f);
    shape += capped(roughened(roof, {0.12f, 0.06f, 0.12f}, seed), Moss);
    shape += cone(8, 0.35f, 0.05f, 0.7f, Bronze).at(0, chamber + 3.75f) + ball(0.3f, Bronze).at(0, chamber + 3.7f);
    // The light in the chamber spills out between the posts.
    for (auto [radius, strength] : {std::pair{1.9f, 0.07f}, std::pair{3.0f, 0.03f}})
        shape += ball(radius, glow(Jade, strength), 1).at(0, chamber + 1.5f);
    return shape;
}

} // namespace tolvane::episode2
