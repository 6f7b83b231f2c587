#include "scenery/world/Weathering.h"

#include <algorithm>

namespace tolvane {
namespace {

float hash(int x, int y, int z, int seed) {
    std::uint32_t bits = std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u +
                         std::uint32_t(z) * 0xcb1ab31fu + std::uint32_t(seed) * 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return float(bits >> 8) / float(1 << 23) - 1;
}

} // namespace

float speckle(Vec3 point, int seed) {
    const auto cell = [](float value) { return int(std::floor(value * 37 + 0.41f)); };
    return hash(cell(point.x), cell(point.y), cell(point.z), seed);
}

float noise(Vec2 point, int seed) {
    const int x = int(std::floor(point.x)), y = int(std::floor(point.y));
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

Shape ringOf(const Shape& shape, int count) {
    Shape ring;
    for (int i = 0; i < count; ++i) ring += shape.yawed(360 * float(i) / float(count));
    return ring;
}

Shape rowOf(const Shape& shape, int count, Vec3 from, Vec3 to) {
    Shape row;
    for (int i = 0; i < count; ++i) row += shape.at(lerp(from, to, count > 1 ? float(i) / float(count - 1) : 0.5f));
    return row;
}

} // namespace tolvane
