/*
 * Finds where a straight path enters a box, ball or triangle, and where a moving ball or block
 * first touches an obstacle. Paths through boxes and swept blocks share one method: each axis
 * narrows a `Passage`, the span of distances at which the two overlap, and its entry is the
 * contact. A swept ball instead advances by the gap to the obstacle's closest point until that gap
 * closes. A block swept at a ball is turned round into a ball swept at the block.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <utility>

namespace engine::shapes {
namespace {

/// The stretch of a path that lies within every slab so far.
struct Passage {
    // Starts as the whole line, backwards too, so a path that begins inside ends up with an entry
    // below zero.
    float entry = -Infinity, exit = Infinity;
    Vec3 entryNormal;

    /// The slab is given from the path's origin, and `speed` is the path's along `axis`. False once nothing is left.
    bool narrow(Interval slab, float speed, Vec3 axis) {
        // Without movement along the axis the origin either stays in the slab or never gets there.
        // This also keeps zero out of the divisions below.
        if (speed == 0) return slab.low <= 0 && slab.high >= 0;
        // Against the axis the high side comes first: a slab from -3 to -1 at speed -1 is entered
        // at 1 and left at 3.
        const float near = (speed > 0 ? slab.low : slab.high) / speed;
        const float far = (speed > 0 ? slab.high : slab.low) / speed;
        if (near > entry) {
            entry = near;
            entryNormal = speed > 0 ? -axis : axis;
        }
        exit = std::min(exit, far);
        // An exit below zero means that the slab lies wholly behind the origin.
        return entry <= exit && exit >= 0;
    }
};

std::optional<Passage> passageThrough(const Path& path, Vec3 low, Vec3 high) {
    constexpr Vec3 axes[] = {Vec3::right, Vec3::up, Vec3::forward};
    Passage passage;
    for (int i = 0; i < 3; ++i)
        if (!passage.narrow({low[i] - path.origin[i], high[i] - path.origin[i]}, path.direction[i], axes[i])) return {};
    if (passage.entry > path.reach) return {};
    return passage;
}

Vec3 closestOnEdge(Vec3 start, Vec3 edge, Vec3 point) {
    const float squared = dot(edge, edge);
    return squared > 0 ? start + edge * clamp01(dot(point - start, edge) / squared) : start;
}

Vec3 nearer(Vec3 point, Vec3 a, Vec3 b) {
    return dot(a - point, a - point) <= dot(b - point, b - point) ? a : b;
}

Contact overlapAtStart(Vec3 center, Vec3 direction) {
    return {0, center, -direction};
}

} // namespace

// The bounds grow as a box, which admits a little too much at the corners, so true only means that
// a closer test is worthwhile.
bool Path::passes(const Bounds& bounds, Vec3 margin) const {
    return !bounds.empty() && passageThrough(*this, bounds.min - margin, bounds.max + margin);
}

Vec3 Ball::closestTo(Vec3 point) const {
    return moveTowards(center, point, radius);
}

Interval Triangle::along(Vec3 axis) const {
    // Given a list, `minmax` returns copies; given two arguments it would return references to
    // temporaries.
    const auto [low, high] = std::minmax({dot(a, axis), dot(b, axis), dot(c, axis)});
    return {low, high};
}

Vec3 Triangle::closestTo(Vec3 point) const {
    const Vec3 normal = normalized(cross(b - a, c - a));
    const auto isInside = [&](Vec3 from, Vec3 to) { return dot(cross(to - from, point - from), normal) > 0; };
    // Strictly inside all three edges, the answer is the point's foot on the plane. Otherwise it
    // lies on an edge.
    if (isInside(a, b) && isInside(b, c) && isInside(c, a)) return point - normal * dot(point - a, normal);
    return nearer(point, closestOnEdge(a, b - a, point),
                  nearer(point, closestOnEdge(b, c - b, point), closestOnEdge(c, a - c, point)));
}

Block Block::from(const Bounds& box, const Affine& transform) {
    const Vec3 half = box.halfExtents();
    return {transform.point(box.center()), {transform.x * half.x, transform.y * half.y, transform.z * half.z}};
}

Bounds Block::bounds() const {
    return Bounds{-Vec3::one, Vec3::one}.transformed({halfEdges[0], halfEdges[1], halfEdges[2], center});
}

// Half edges add up by their absolute shares of the axis: with 1, 2 and 3 along x, y and z, the
// radius on y is 2.
Interval Block::along(Vec3 axis) const {
    float radius = 0;
    for (Vec3 half : halfEdges) radius += std::abs(dot(half, axis));
    return {dot(center, axis) - radius, dot(center, axis) + radius};
}

Vec3 Block::closestTo(Vec3 point) const {
    bool inside = true;
    Vec3 closest = center;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 out = halfEdges[i], u = halfEdges[(i + 1) % 3], v = halfEdges[(i + 2) % 3];
        const float height = dot(point - center, cross(u, v)), faceHeight = dot(out, cross(u, v));
        // Both heights carry the length of the same cross product, so they compare without
        // normalizing. A flattened block has face height zero, so no point counts as inside it.
        if (std::abs(height) < std::abs(faceHeight)) continue;
        inside = false;
        // The two signs choose the face on the point's side in a mirrored block too, where the
        // cross product points against `out`.
        const Vec3 face = center + out * (sign(height) * sign(faceHeight));
        for (Vec3 corner : {u - v, v - u})
            closest = nearer(point, closest, Triangle{face - u - v, face + u + v, face + corner}.closestTo(point));
    }
    return inside ? point : closest;
}

std::optional<Contact> enter(const Path& path, const Bounds& box) {
    const auto passage = passageThrough(path, box.min, box.max);
    // An entry of exactly zero, on the surface, still counts as coming from outside.
    if (!passage || passage->entry < 0) return {};
    return Contact{passage->entry, path.at(passage->entry), passage->entryNormal};
}

std::optional<Contact> enter(const Path& path, const Ball& ball) {
    // Needs a direction of unit length. With radius 5 and a center 10 ahead and 3 aside, half the
    // chord is 4 and the entry is at 6.
    const float abreast = dot(ball.center - path.origin, path.direction);
    const Vec3 aside = path.at(abreast) - ball.center;
    const float halfChordSquared = ball.radius * ball.radius - dot(aside, aside);
    if (halfChordSquared <= 0) return {};
    const float distance = abreast - std::sqrt(halfChordSquared);
    if (distance < 0 || distance > path.reach) return {};
    return Contact{distance, path.at(distance), path.at(distance) - ball.center};
}

std::optional<Contact> enter(const Path& path, const Triangle& triangle) {
    // Triangles overlap by this share, so that no ray slips through the seam between two.
    constexpr float seam = 1e-4f;
    const Vec3 ab = triangle.b - triangle.a, ac = triangle.c - triangle.a, normal = cross(ab, ac);
    const float approach = -dot(path.direction, normal);
    // Positive only when the path runs against the normal, so back sides and triangles seen
    // edge-on leave before the divisions.
    if (!(approach > 0)) return {};
    const Vec3 offset = path.origin - triangle.a, swing = cross(offset, path.direction);
    // The weights of corners b and c at the point where the path meets the plane; a has the rest,
    // 1 - u - v.
    const float u = dot(ac, swing) / approach, v = -dot(ab, swing) / approach;
    const float distance = dot(offset, normal) / approach;
    if (u < -seam || v < -seam || u + v > 1 + seam || distance < 0 || distance > path.reach) return {};
    return Contact{distance, path.at(distance), normal};
}

// The obstacle lies wholly behind the plane through its closest point, so the ball may always advance to that plane.
template <class Obstacle>
std::optional<Contact> sweep(const Ball& ball, Vec3 direction, float reach, const Obstacle& obstacle) {
    constexpr int mostAdvances = 32;
    constexpr float touchingGap = 1e-5f;
    Contact contact;
    for (int advance = 0; advance < mostAdvances; ++advance) {
        const Vec3 center = ball.center + direction * contact.distance;
        contact.point = obstacle.closestTo(center);
        const float gap = distance(center, contact.point) - ball.radius;
        if (advance == 0 && gap <= 0) return overlapAtStart(center, direction);
        // Not in the first round, when no normal is set yet and the ball may be moving away. The
        // tolerance grows with the distance, as rounding does.
        if (advance > 0 && gap <= touchingGap * (1 + contact.distance)) break;
        contact.normal = normalized(center - contact.point);
        const float approach = -dot(direction, contact.normal);
        if (!(approach > 0)) return {};
        // Only the part of the movement that heads for the plane closes the gap: a gap of 2 at an
        // approach of 0.5 allows an advance of 4.
        contact.distance += gap / approach;
        if (contact.distance > reach) return {};
    }
    return contact;
}

// Two flat-sided shapes touch while they overlap on every axis that stands square on two of their edges.
template <class Obstacle>
std::optional<Contact> sweep(const Block& block, Vec3 direction, float reach, const Obstacle& obstacle) {
    std::array<Vec3, 6> edges;
    std::ranges::copy(obstacle.edges(), std::ranges::copy(block.edges(), edges.begin()).out);
    Passage passage;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Pairs within one shape give its face normals, and pairs across the two give the
            // edge-against-edge axes.
            const Vec3 axis = normalized(cross(edges[i], edges[j]));
            const Interval moving = block.along(axis), still = obstacle.along(axis);
            // The slab holds the distances at which the two overlap: a block over 0 to 1 and an
            // obstacle over 3 to 4 give 2 to 4.
            if (!passage.narrow({still.low - moving.high, still.high - moving.low}, dot(direction, axis), axis))
                return {};
        }
    }
    if (passage.entry > reach) return {};
    // Without a direction the entry stays at minus infinity, so whatever passed every axis
    // overlaps already.
    if (passage.entry <= 0) return overlapAtStart(block.center, direction);

    // Going back and forth between the two surfaces closes in on where they meet.
    constexpr int rounds = 8;
    const Block arrived{block.center + direction * passage.entry, block.halfEdges};
    Vec3 point = arrived.center;
    for (int round = 0; round < rounds; ++round) point = obstacle.closestTo(arrived.closestTo(point));
    return Contact{passage.entry, point, passage.entryNormal};
}

// The touch point found lies on the block where it started, so it is carried along by the distance
// moved. The normal turns round because it must be the ball's.
std::optional<Contact> sweep(const Block& block, Vec3 direction, float reach, const Ball& obstacle) {
    const auto reverse = sweep(obstacle, -direction, reach, block);
    if (!reverse) return {};
    if (reverse->distance == 0) return overlapAtStart(block.center, direction);
    return Contact{reverse->distance, reverse->point + direction * reverse->distance, -reverse->normal};
}

// The header only declares the templates, so a pair of shapes that is not listed here fails to
// link.
template std::optional<Contact> sweep(const Ball&, Vec3, float, const Ball&);
template std::optional<Contact> sweep(const Ball&, Vec3, float, const Block&);
template std::optional<Contact> sweep(const Ball&, Vec3, float, const Triangle&);
template std::optional<Contact> sweep(const Block&, Vec3, float, const Block&);
template std::optional<Contact> sweep(const Block&, Vec3, float, const Triangle&);

} // namespace engine::shapes
