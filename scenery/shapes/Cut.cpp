/*
 * Clips each triangle of the picture against the sides of the outline in turn and splits what is
 * left into triangles again. The origin must lie inside the outline, because each side keeps the
 * half that holds it; the outline may therefore run either way round.
 */
#include "scenery/shapes/Cut.h"

namespace tolvane {
namespace {

/// The part of a polygon on the origin's side of the line through two points.
std::vector<Vec3> keepInside(const std::vector<Vec3>& polygon, Vec2 from, Vec2 to) {
    const auto depth = [&](Vec3 point) { return cross(to - from, point.xy() - from) * sign(cross(to - from, -from)); };
    std::vector<Vec3> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (depth(a) >= 0) kept.push_back(a);
        // Depths of 3 and -1 put the new corner three quarters along. A corner exactly on the line
        // is kept once, above.
        if (depth(a) * depth(b) < 0) kept.push_back(lerp(a, b, depth(a) / (depth(a) - depth(b))));
    }
    return kept;
}

} // namespace

Shape cutOut(const Shape& picture, const solids::Outline& outline, Vec2 centre) {
    const Shape centred = picture.at(-centre.x, -centre.y);
    Shape piece;
    for (const Shape::Triangle& triangle : centred.triangles()) {
        std::vector<Vec3> polygon(std::begin(triangle.corners), std::end(triangle.corners));
        for (std::size_t i = 0; i < outline.size(); ++i)
            polygon = keepInside(polygon, outline[i], outline[(i + 1) % outline.size()]);
        // Fewer than three corners, and the triangle has vanished; five make a fan of three.
        for (std::size_t i = 2; i < polygon.size(); ++i)
            piece.addTriangle(polygon[0], polygon[i - 1], polygon[i], {triangle.colors[0].toColor(), triangle.surface});
    }
    return piece;
}

} // namespace tolvane
