/*
 * Makes rock, water, clouds and distant scenery, each as a single Shape. Mesas and islands share
 * one path: a profile of layers, given foot first, becomes rings of points, which are joined into
 * rock under a lid of turf, and a wide lid is split into facets. Cliffs and skylines repeat
 * simpler forms with varied seeds. Moons and planets have their light painted in, so they must
 * keep the attitude in which they are built.
 */
#include "scenery/world/Landforms.h"

#include "engine/math/Random.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

namespace tolvane::landforms {
namespace {

using namespace solids;

constexpr float WaterAlpha = 0.8f;
constexpr float SkyDistance = 2200;

/// Layers of rock from a profile of (radius, height) points. Buttresses run up through all the layers.
Shape strata(int sides, const std::vector<Vec2>& profile, int seed, Color color) {
    std::vector<Section> sections;
    for (Vec2 layer : profile) {
        Section section{{}, 0.95f + 0.1f * speckle({0, layer.y, 0}, seed)};
        for (int i = 0; i < sides; ++i) {
            // The buttress depends on the side alone, so it is the same in each layer and forms an
            // upright rib, while the chip changes with height too. With both between -1 and 1, a
            // corner lies 1.035 to 1.245 times the profile's radius out.
            const float buttress = speckle({float(i), 0, 0}, seed), chip = speckle({float(i), layer.y, 1}, seed);
            const Vec2 point = polar(layer.x * (1.14f + 0.07f * buttress + 0.035f * chip),
                                     360 * (float(i) + 0.25f * buttress) / float(sides));
            section.points.push_back({point.x, layer.y, point.y});
        }
        sections.push_back(section);
    }
    return loft(sections, color);
}

int sidesFor(float radius) {
    return int(clamp(radius / 3, 9, 26));
}

// Splits a triangle at the middle of its longest side until that is shorter than 13, so a side of
// 40 is halved to 20 and then to 10.
void addDapples(Shape& shape, Vec3 a, Vec3 b, Vec3 c, Color color, int seed) {
    constexpr float largest = 13;
    const float ab = distance(a, b), bc = distance(b, c), ca = distance(c, a);
    // Passing the corners round brings the longest side to ab without changing which way the face
    // looks. The test is strict, so equal sides end the turning.
    if (ab < bc || ab < ca) return addDapples(shape, b, c, a, color, seed);
    if (ab < largest) {
        const Vec3 middle = (a + b + c) / 3;
        const float patch = noise(Vec2{middle.x, middle.z} / 22, seed);
        return shape.addTriangle(a, b, c, color.shaded(1 + 0.05f * patch + 0.018f * speckle(middle, seed)));
    }
    addDapples(shape, a, (a + b) / 2, c, color, seed);
    addDapples(shape, (a + b) / 2, b, c, color, seed);
}

/// Breaks a wide, level top at y = 0 into facets of slightly different shades.
Shape dappled(const Shape& turf, int seed) {
    Shape shape;
    for (const Shape::Triangle& face : turf.triangles()) {
        const auto& [a, b, c] = face.corners;
        // Finds the slope faces by their corner order, with b and c on the rim and a below. Each
        // yields one slice of the new top, from the origin to that edge, with c before b so that
        // it faces up. The old lid has no corner below 0 and is dropped. The exact test for 0
        // relies on heights that come unchanged from the profile, so the turf must not be moved
        // before this.
        const bool isOnRim = b.y == 0 && c.y == 0 && a.y < 0;
        if (isOnRim) addDapples(shape, {}, c, b, face.colors[0].toColor(), seed);
        if (a.y < 0 || b.y < 0 || c.y < 0) shape.add(face);
    }
    return shape;
}

/// Rock under a lip of turf whose top is at y = 0.
Shape turfed(float radius, const std::vector<Vec2>& profile, int seed, Color top) {
    const int sides = sidesFor(radius);
    const Shape rock = mottled(strata(sides, profile, seed, theme().rock));
    // Rock and turf share the sides, the seed and the layer at profile.back(), so their edges
    // meet. That layer has to lie deeper than 0.9, where the turf's next ring is.
    const Shape turf = strata(sides, {profile.back(), {radius * 1.03f, -0.9f}, {radius, 0}}, seed, top).painted(top);
    if (radius < 20) return rock + turf;
    return layered(rock, std::max(5.0f, -profile.front().y / 12), seed) + dappled(turf, seed);
}

Shape hill(float radius, float height, int seed) {
    const Shape dome = lathe(11, {{1, 0}, {0.72f, 0.45f}, {0.45f, 0.8f}, {0.2f, 0.96f}, {0, 1}}, theme().ground);
    return roughened(dome, {0.07f, 0.05f, 0.07f}, seed).scaled({radius, height, radius});
}

Shape peak(Skyline kind, float height, int seed) {
    switch (kind) {
    case Skyline::Hills: return hill(height * 2.2f, height * 0.65f, seed);
    case Skyline::Mesas: {
        const float radius = height * (0.24f + 0.15f * speckle({}, seed));
        return strata(8,
                      {{radius + height * 0.55f, 0},
                       {radius * 1.12f, height * 0.42f},
                       {radius, height * 0.72f},
                       {radius * 0.9f, height * 0.76f}},
                      seed, theme().rock);
    }
    case Skyline::Spires: return spire(height * 0.24f, height * 1.2f, seed);
    default: return mountain(height * 1.2f, height, seed, kind == Skyline::SnowyMountains);
    }
}

/// Lights a ball once and for all, from the side, since no sun or fog reaches it.
template <class ColorAt>
Shape heavenlyBody(float radius, ColorAt colorAt) {
    // A facet is all night where its dot product with this is -0.14 or less, and all day from 0.58
    // up. Night is a mix of the sky's own colours, which lets the dark side vanish into it.
    const Vec3 light = normalized(Vec3{sign(theme().sunDirection.x) * 0.8f, 0.35f, -0.5f});
    const Color sky = lerp(theme().horizon, theme().zenith, 0.7f);
    Shape body = ball(1, {Color::white, Surface::Celestial}, 3);
    for (Shape::Triangle& face : body.triangles()) {
        const Vec3 normal = normalized(face.corners[0] + face.corners[1] + face.corners[2]);
        const float day = smoothStep(0.16f, 0.88f, 0.3f + dot(normal, light));
        std::ranges::fill(face.colors, Color32::from(lerp(sky, colorAt(normal), day)));
    }
    return body.scaled(radius);
}

float blotches(Vec3 normal, int seed) {
    return noise(Vec2{normal.x, normal.y} * 2.6f, seed) +
           0.7f * noise(Vec2{normal.z, normal.y + normal.x} * 3.7f, seed + 1);
}

Shape sheet(const Outline& outline, Color color) {
    Shape shape;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        shape.addTriangle({}, {a.x, 0, a.y}, {b.x, 0, b.y}, {color.withAlpha(WaterAlpha), Surface::Water});
    }
    return shape;
}

Shape vapour(const Shape& shape) {
    return graded(shape.painted(shining({})), lerp(theme().horizon, theme().zenith, 0.3f),
                  lerp(theme().horizon, Color::white, 0.75f));
}

} // namespace

Shape mesa(float radius, float height, int seed, Color top) {
    // The added 0.9 keeps the lip below the turf's edge. Radius 40 and height 30 give a flare of
    // 15, a lip of 2 + 0.9 = 2.9 and a foot 40 + 1.2 * 15 = 58 out, before the rock is made
    // ragged.
    const float flare = std::min(radius, height) * 0.5f, lip = std::min(2.0f, height * 0.1f) + 0.9f;
    std::vector<Vec2> profile;
    for (Vec2 layer :
         {Vec2{1.2f, 1}, {0.55f, 0.76f}, {0.42f, 0.55f}, {0.26f, 0.52f}, {0.22f, 0.28f}, {0.08f, 0.25f}, {0, 0}})
        profile.push_back({radius + flare * layer.x, -lerp(lip, height, layer.y)});
    return turfed(radius, profile, seed, top);
}

Shape floatingIsland(float radius, float height, int seed, Color top) {
    std::vector<Vec2> profile;
    for (Vec2 layer : {Vec2{0.03f, 1}, {0.25f, 0.72f}, {0.5f, 0.56f}, {0.62f, 0.34f}, {0.88f, 0.22f}, {0.98f, 0}})
        profile.push_back({radius * layer.x, -lerp(2, height, layer.y)});
    return turfed(radius, profile, seed, top);
}

Shape cliff(float width, float height, int seed, Color top) {
    Random random{std::uint64_t(seed)};
    const float radius = std::min(height * 0.2f, width / 3);
    // The radius is at most a third of the width, so there are at least 3 columns and count - 1 is
    // never zero. A cliff of 100 by 60 has a radius of 12 and 6 columns.
    const int count = int(std::ceil(width / radius / 1.4f));
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const float x = lerp(radius - width / 2, width / 2 - radius, float(i) / float(count - 1));
        const float back = height * random.range(0.93f, 1.05f), front = height * random.range(0.25f, 0.85f);
        // A mesa hangs down from its top, so raising it by its own height sets its foot on y = 0.
        shape += mesa(radius, back, seed + i, top).at(x, back, radius * 2);
        shape += mesa(radius * 0.6f, front, seed - i, top).at(x + radius * random.range(-0.5f, 0.5f), front, radius);
    }
    return shape;
}

Shape mountain(float radius, float height, int seed, bool snowy) {
    Shape shape = lathe(9, {{1, 0}, {0.68f, 0.24f}, {0.42f, 0.52f}, {0.2f, 0.76f}, {0, 1}}, theme().rock);
    // The foot is sunk by a twentieth of the height, since roughening moves it up in places and
    // would leave gaps above the ground.
    shape = roughened(shape, {0.11f, 0.07f, 0.11f}, seed).at(0, -0.05f);
    if (snowy) shape = capped(shape, Color::hex(0xf6f8fc), 0.48f, 0);
    return mottled(shape.scaled({radius, height, radius}));
}

Shape spire(float radius, float height, int seed) {
    const Shape shape =
        strata(6, {{1, 0}, {0.62f, 0.2f}, {0.55f, 0.5f}, {0.4f, 0.56f}, {0.3f, 0.88f}, {0.1f, 1}}, seed, theme().rock);
    return mottled(roughened(shape, {0.08f, 0, 0.08f}, seed).scaled({radius, height, radius}));
}

Shape crater(float radius, int seed) {
    const Shape wall = lathe(13, {{1.4f, -0.04f}, {1.05f, 0.11f}, {0.92f, 0.12f}, {0.65f, -0.04f}}, theme().ground);
    return mottled(roughened(wall.painted(theme().ground), {0.05f, 0.025f, 0.05f}, seed).scaled(radius));
}

Shape water(float radius, Color color) {
    return sheet(polygon(24, radius), color);
}

Shape water(float width, float depth, Color color) {
    return sheet(rectangle(width, depth), color);
}

Shape waterfall(float width, float height, Color color) {
    constexpr float reach = 4, strandWidth = 1.4f;
    const int strands = int(std::ceil(width / strandWidth));
    const float step = width / float(strands);
    Shape shape;
    for (int i = 0; i < strands; ++i) {
        const float x = step * float(i) - width / 2, chance = speckle({x, height, 0}, 1);
        std::vector<Section> sections;
        for (float t : {0.0f, 0.12f, 0.25f, 0.5f, 1.0f}) {
            // The drop grows with the square of t and the reach with its root. At t = 0.25 a
            // strand has fallen a sixteenth of the height but is already halfway out, so it leaves
            // the lip almost level and ends steep.
            const float y = -height * t * t, z = -std::sqrt(t) * (reach + 0.5f * chance);
            sections.push_back({{{x, y, z}, {x + step, y, z}, {x + step / 2, y - 0.2f, z + 0.6f}}});
        }
        shape += graded(loft(sections, shining({})), lerp(color, theme().ink, 0.8f),
                        lerp(color, theme().ink, 0.35f + 0.2f * chance));
        shape += ball(1.5f + 0.6f * chance, shining(theme().ink.shaded(0.95f + 0.04f * chance)), 0)
                     .at(x + step / 2, -height, chance - reach);
    }
    return shape;
}

Shape cloud(float radius, int seed) {
    Random random{std::uint64_t(seed)};
    Shape shape;
    for (float x : {-0.68f, -0.3f, 0.12f, 0.6f}) {
        const float size = (0.55f - 0.35f * std::abs(x)) * random.range(0.85f, 1.15f);
        shape += ball(size, {}).at(x, size * 0.4f, random.range(-0.2f, 0.2f));
    }
    return mottled(vapour(shape.scaled({radius, radius * 0.55f, radius})), 0.012f);
}

Shape cloudSea(int seed) {
    Random random{std::uint64_t(seed)};
    Shape shape = water().painted(shining(lerp(theme().horizon, theme().zenith, 0.15f)));
    for (int i = 0; i < 44; ++i) {
        // Distances run from 50 for the first cloud to 1146.5 for the last, and the size grows
        // with them. Each cloud is moved out before it is turned, which sets them on a spiral
        // round the origin.
        const float distance = 50 + float(i * i) * 0.5f + float(i) * 4;
        const float radius = (50 + distance * 0.16f) * random.range(0.8f, 1.2f);
        shape +=
            cloud(radius, seed + i).scaled({1, 0.6f, 1.3f}).at(0, -radius * 0.04f, distance).yawed(float(i) * 137.5f);
    }
    return shape;
}

Shape skyline(Skyline kind, int seed, float distance, float height) {
    constexpr int peaks = 44;
    Random random{std::uint64_t(seed)};
    Shape shape;
    for (int i = 0; i < peaks; ++i) {
        // Odd peaks are 1.5 times as tall and as far away, so from the origin both ranges look
        // about equally high.
        const float range = i % 2 ? 1.5f : 1, tall = height * range * random.range(0.5f, 1.2f);
        const float away = distance * range * random.range(1, 1.15f);
        const float bearing = 360 * (float(i) + random.range(-0.7f, 0.7f)) / peaks;
        // The seeds of two skylines don't overlap: seed 1 uses 44 to 87, and seed 2 starts at 88.
        shape += peak(kind, tall, seed * peaks + i).at(0, -height * 0.08f, away).yawed(bearing);
    }
    return shape;
}

Vec3 inSky(float bearing, float elevation) {
    return Quat::euler(-elevation, bearing, 0) * Vec3::forward * SkyDistance;
}

Shape moon(float radius, Color color) {
    return heavenlyBody(radius, [&](Vec3 normal) { return color.shaded(blotches(normal, 3) > 0.35f ? 0.9f : 1); });
}

Shape planet(float radius, Color sea, Color land, int seed) {
    return heavenlyBody(radius, [&](Vec3 normal) {
        // The polar test comes first, so land and sea give way to white beyond about 64 degrees
        // from the equator.
        return std::abs(normal.y) > 0.9f ? Color::white : blotches(normal, seed) > 0.2f ? land : sea;
    });
}

Shape ringedPlanet(float radius, Color color) {
    const Quat tilt = Quat::euler(8, 0, 22);
    const Color pale = lerp(color, Color::white, 0.5f);
    const Paint dust{lerp(pale, theme().zenith, 0.25f), Surface::Celestial};
    const Shape rings = ring(1.35f, 1.7f, 0.004f, dust, 48) + ring(1.78f, 1.95f, 0.004f, dust, 48);
    // Only the rings are turned, as the body's light is painted in. Its bands are measured along
    // the tilted axis instead, and so lie parallel to the rings.
    return rings.laidFlat().turned(tilt).scaled(radius) + heavenlyBody(radius, [&](Vec3 normal) {
               return lerp(color, pale, 0.5f + noise({dot(normal, tilt * Vec3::up) * 5, 0}, 1));
           });
}

} // namespace tolvane::landforms
