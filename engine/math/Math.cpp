/*
 * Holds the geometry that is too long for the headers: damped and stepped motion, unit vectors,
 * angles, affine inverses and boxes. The Vec2 and Vec3 forms share templates, or lift to Vec3 with
 * z zero. Both branches of the affine inverse end in one helper that takes matrix rows.
 */
#include "engine/math/Functions.h"
#include "engine/math/Geometry.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float shortestVector = 1e-12f;

template <class Vector>
Vector unitOrZero(Vector v) {
    const float size = length(v);
    // A NaN length fails this test too, so it also gives the default vector.
    return size > shortestVector ? v / size : Vector{};
}

template <class Vector>
Vector stepTowards(Vector current, Vector target, float maxStep) {
    const float way = distance(current, target);
    // The test for zero keeps a negative step, which moves away from the target, from dividing by
    // zero.
    return way == 0 || way <= maxStep ? target : current + (target - current) / way * maxStep;
}

Vec3 lowest(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vec3 highest(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

/// The transform that subtracts `origin` and then applies the matrix with these rows.
Affine fromRows(Vec3 a, Vec3 b, Vec3 c, Vec3 origin) {
    // Affine stores columns, so the rows are transposed here.
    Affine result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    result.origin = -result.vector(origin);
    return result;
}

} // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Solves a critically damped spring exactly over the step. From 0 to 10 at rest, with
    // smoothTime 1 and deltaTime 0.5, stiffness is 2, decay 0.368 and remaining -7.36, giving 2.64
    // and velocity 7.36.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = maths::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float remaining = (offset + drift) * decay;
    // Opposite signs mean the step passed the target, so it stops there.
    if (offset * remaining < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + remaining;
}

Vec2 normalized(Vec2 v) {
    return unitOrZero(v);
}
Vec3 normalized(Vec3 v) {
    return unitOrZero(v);
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep) {
    return stepTowards(current, target, maxStep);
}
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    return stepTowards(current, target, maxStep);
}

float angleBetween(Vec2 a, Vec2 b) {
    return angleBetween(Vec3{a.x, a.y, 0}, Vec3{b.x, b.y, 0});
}

float angleBetween(Vec3 a, Vec3 b) {
    if (a == Vec3::zero || b == Vec3::zero) return 0;
    // The arc tangent needs no unit vectors and stays precise near 0 and 180 degrees, where an arc
    // cosine would not.
    return degrees(maths::atan2(length(cross(a, b)), dot(a, b)));
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Affine Affine::inverse() const {
    const float volume = determinant();
    if (!std::isnormal(volume)) {
        // What is left of a flattened transform is undone axis by axis, and the lost axes map to zero.
        constexpr auto reciprocal = [](Vec3 axis) {
            // Dividing by the squared length inverts the scale: an axis of length 2 gives a row of
            // length 1/2.
            return std::isnormal(dot(axis, axis)) ? axis / dot(axis, axis) : Vec3::zero;
        };
        return fromRows(reciprocal(x), reciprocal(y), reciprocal(z), origin);
    }
    // Each row gives 1 with its own axis and 0 with the other two.
    return fromRows(cross(y, z) / volume, cross(z, x) / volume, cross(x, y) / volume, origin);
}

void Bounds::include(Vec3 point) {
    min = lowest(min, point);
    max = highest(max, point);
}

void Bounds::include(const Bounds& other) {
    min = lowest(min, other.min);
    max = highest(max, other.max);
}

bool Bounds::contains(Vec3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

Bounds Bounds::transformed(const Affine& transform) const {
    // Without this, an empty box would become a point, since its centre and size read as zero.
    if (empty()) return {};
    constexpr auto absolute = [](Vec3 v) { return Vec3{std::abs(v.x), std::abs(v.y), std::abs(v.z)}; };
    // Absolute axes add up the reach of every side: a 2 by 1 box turned 45 degrees becomes about
    // 2.12 wide.
    const Affine spread{absolute(transform.x), absolute(transform.y), absolute(transform.z)};
    return around(transform.point(center()), spread.vector(size()));
}

} // namespace engine
