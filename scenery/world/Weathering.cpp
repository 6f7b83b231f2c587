/*
 * Reshapes and recolours regular shapes with arithmetic that repeats exactly for the same input.
 * `hash` turns whole numbers into one value; `speckle` and `noise` feed it cells of space, and
 * `roughened`, `mottled` and `layered` draw on it to move corners, shade faces and shift layers.
 * `strewn` uses a `Random` seeded afresh on each call instead. Nothing is remembered between
 * calls.
 */
#include "scenery/world/Weathering.h"

#include "engine/math/Random.h"

#include <algorithm>

namespace tolvane {
namespace {

float hash(int x, int y, int z, int seed) {
    std::uint32_t bits = std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u +
                         std::uint32_t(z) * 0xcb1ab31fu + std::uint32_t(seed) * 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // The top 24 bits fit a float exactly: 0 gives -1, and 2^24 - 1 gives just under 1.
    return float(bits >> 8) / float(1 << 23) - 1;
}

struct PaintedPoint {
    Vec3 position;
    Color color;
};
using Polygon = std::vector<PaintedPoint>;

/// The part of a convex polygon above a height, or with a `side` of -1 the part below.
Polygon clipped(const Polygon& polygon, float height, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PaintedPoint &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float from = (a.position.y - height) * side, to = (b.position.y - height) * side;
        if (from >= 0) kept.push_back(a);
        // A point exactly at the height gives zero, so both sides keep it and nothing is cut. Past
        // this line the two heights differ, as `inverseLerp` needs.
        if (from * to >= 0) continue;
        // Cut from the lower end, so that both faces of an edge get the very same point.
        const auto& [low, high] = a.position.y < b.position.y ? std::pair(a, b) : std::pair(b, a);
        const float t = inverseLerp(low.position.y, high.position.y, height);
        kept.push_back({lerp(low.position, high.position, t), lerp(low.color, high.color, t)});
    }
    return kept;
}

void addPolygon(Shape& shape, const Polygon& polygon, float shade, Surface surface) {
    const auto color = [&](std::size_t i) { return Color32::from(polygon[i].color.shaded(shade)); };
    for (std::size_t i = 2; i < polygon.size(); ++i)
        shape.add({{polygon[0].position, polygon[i - 1].position, polygon[i].position},
                   {color(0), color(i - 1), color(i)},
                   surface});
}

} // namespace

float speckle(Vec3 point, int seed) {
    // Cells are 1/37 unit wide. The 0.41 keeps whole coordinates off a cell's edge: 0 and -0.001
    // give 0.41 and 0.373, both cell 0, so corners that differ by rounding there still move
    // together.
    const auto cell = [](float value) { return int(std::floor(value * 37 + 0.41f)); };
    return hash(cell(point.x), cell(point.y), cell(point.z), seed);
}

float noise(Vec2 point, int seed) {
    const int x = int(std::floor(point.x)), y = int(std::floor(point.y));
    // Neighbouring squares share the values at their corners, so no seam shows between them.
    const auto along = [&](int row) {
        return smoothStep(hash(x, row, 0, seed), hash(x + 1, row, 0, seed), point.x - float(x));
    };
    return smoothStep(along(y), along(y + 1), point.y - float(y));
}

Shape roughened(Shape shape, Vec3 amount, int seed) {
    for (Shape::Triangle& face : shape.triangles())
        for (Vec3& p : face.corners)
            p += scaled(amount, {speckle(p, seed), speckle(p, seed + 101), speckle(p, seed + 202)});
    return shape;
}

Shape mottled(Shape shape, float amount) {
    for (Shape::Triangle& face : shape.triangles()) {
        const float shade = 1 + amount * speckle(face.corners[0] + face.corners[1] + face.corners[2], 0);
        for (Color32& color : face.colors) color = Color32::from(color.toColor().shaded(shade));
    }
    return shape;
}

Shape graded(Shape shape, Color bottom, Color top) {
    const Bounds box = shape.bounds();
    for (Shape::Triangle& face : shape.triangles())
        for (int i = 0; i < 3; ++i)
            face.colors[i] = Color32::from(lerp(bottom, top, inverseLerp(box.min.y, box.max.y, face.corners[i].y)));
    return shape;
}

Shape capped(Shape shape, Color color, float above, float leastUpward) {
    for (Shape::Triangle& face : shape.triangles()) {
        const auto& [a, b, c] = face.corners;
        if ((a.y + b.y + c.y) / 3 > above && normalized(cross(b - a, c - a)).y >= leastUpward)
            std::ranges::fill(face.colors, Color32::from(color));
    }
    return shape;
}

Shape layered(const Shape& shape, float thickness, int seed) {
    // A floor strays by at most 0.3 of the thickness, so neighbouring floors never swap. It
    // depends on layer and seed alone, so the bands of adjoining faces line up.
    const auto floorOf = [&](int layer) { return thickness * (float(layer) + 0.3f * hash(layer, 1, 0, seed)); };
    Shape result;
    for (const Shape::Triangle& face : shape.triangles()) {
        Polygon rest;
        for (int i = 0; i < 3; ++i) rest.push_back({face.corners[i], face.colors[i].toColor()});
        const float lowest = std::min({face.corners[0].y, face.corners[1].y, face.corners[2].y});
        // One layer early, because a floor may be shifted up past the lowest corner: at thickness
        // 2 and height 4.1, layer 2 can start as high as 4.6, so the loop begins with layer 1.
        for (int layer = int(std::floor(lowest / thickness)) - 1; !rest.empty(); ++layer) {
            const float shade = (layer % 2 ? 0.96f : 1.04f) + 0.05f * hash(layer, 0, 0, seed);
            addPolygon(result, clipped(rest, floorOf(layer + 1), -1), shade, face.surface);
            rest = clipped(rest, floorOf(layer + 1), 1);
        }
    }
    return result;
}

Shape strewn(const std::vector<Shape>& kinds, int count, float innerRadius, float outerRadius, int seed) {
    Random random{std::uint64_t(seed)};
    Shape shape;
    for (int i = 0; i < count; ++i) {
        // Drawing the square of the distance spreads copies evenly by area: from 0 to 10, half
        // fall beyond 7.1.
        const float away = std::sqrt(random.range(innerRadius * innerRadius, outerRadius * outerRadius));
        const Shape one = kinds.at(std::size_t(i) % kinds.size()).scaled(random.range(0.7f, 1.3f));
        shape += one.at(0, 0, away).yawed(random.range(0, 360));
    }
    return shape;
}

Shape ringOf(const Shape& shape, int count) {
    Shape ring;
    for (int i = 0; i < count; ++i) ring += shape.yawed(360 * float(i) / float(count));
    return ring;
}

Shape rowOf(const Shape& shape, int count, Vec3 from, Vec3 to) {
    Shape row;
    // Three copies stand at 0, 0.5 and 1 of the way; a single one stands in the middle, without a
    // division by zero.
    for (int i = 0; i < count; ++i) row += shape.at(lerp(from, to, count > 1 ? float(i) / float(count - 1) : 0.5f));
    return row;
}

} // namespace tolvane
