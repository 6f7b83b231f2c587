/*
 * Builds, blends and measures rotations held as unit quaternions. Angles come in and go out in
 * degrees, while the trigonometry runs on half angles in radians. Both blends end in one weighted
 * sum that picks the shorter way round and normalizes. angleBetween snaps to exactly zero through
 * nearlyEqual, and rotateTowards relies on that before it divides.
 */
#include "engine/math/Quat.h"
#include "engine/math/Functions.h"

namespace engine {
namespace {

Quat weighted(Quat a, float weightA, Quat b, float weightB) {
    // q and -q are the same rotation, so a negative dot means that b is written with the opposite
    // sign; flipping its weight keeps the blend on the short way.
    if (dot(a, b) < 0) weightB = -weightB;
    return normalized(Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                           a.w * weightA + b.w * weightB});
}

/// Half the angle between two rotations in radians, accurate also when it is small.
float halfAngle(Quat a, Quat b) {
    const Quat between = a.inverse() * b;
    return maths::atan2(length(Vec3{between.x, between.y, between.z}), std::abs(between.w));
}

/// Rounding noise around zero must not read as almost 360.
float wrappedDegrees(double angle) {
    const float result = float(angle * (180 / 3.14159265358979323846));
    // -90 becomes 270, while -0.00005 becomes 0 instead of 359.99995.
    return result < -1e-4f ? result + 360 : result > 0 ? result : 0;
}

Vec3 anyPerpendicular(Vec3 v) {
    return normalized(cross(std::abs(v.y) < 0.9f ? Vec3::up : Vec3::back, v));
}

Quat fromAxes(Vec3 x, Vec3 y, Vec3 z) {
    // Each branch builds the quaternion scaled by four times one of its components, and normalized
    // divides that out. Choosing a large component keeps rounding noise from being magnified. A
    // half turn about y has trace -1 and takes the y branch: (0, 4, 0, 0), then (0, 1, 0, 0).
    const float trace = x.x + y.y + z.z;
    if (trace > 0) return normalized(Quat{y.z - z.y, z.x - x.z, x.y - y.x, 1 + trace});
    if (x.x >= y.y && x.x >= z.z) return normalized(Quat{1 + x.x - y.y - z.z, x.y + y.x, x.z + z.x, y.z - z.y});
    if (y.y >= z.z) return normalized(Quat{x.y + y.x, 1 + y.y - x.x - z.z, y.z + z.y, z.x - x.z});
    return normalized(Quat{x.z + z.x, y.z + z.y, 1 + z.z - x.x - y.y, x.y - y.x});
}

} // namespace

Quat Quat::euler(float x, float y, float z) {
    return angleAxis(y, Vec3::up) * angleAxis(x, Vec3::right) * angleAxis(z, Vec3::forward);
}

Quat Quat::angleAxis(float angle, Vec3 axis) {
    if (axis == Vec3::zero) return {};
    const float half = radians(angle) / 2;
    const Vec3 v = normalized(axis) * maths::sin(half);
    return {v.x, v.y, v.z, maths::cos(half)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3::zero) return {};
    const Vec3 side = cross(normalized(up), z);
    const Vec3 x = length(side) > 1e-5f ? normalized(side) : anyPerpendicular(z);
    return fromAxes(x, cross(z, x), z);
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from), b = normalized(to);
    // Opposite directions leave both the cross product and 1 + dot near zero, with nothing to
    // normalize, so a half turn about any perpendicular is used.
    if (dot(a, b) < -0.999999f) return angleAxis(180, anyPerpendicular(a));
    const Vec3 axis = cross(a, b);
    return normalized(Quat{axis.x, axis.y, axis.z, 1 + dot(a, b)});
}

Vec3 Quat::eulerAngles() const {
    const double a = x, b = y, c = z, d = w;
    const double sine = 2 * (d * a - b * c);
    const double forwardX = 2 * (a * c + d * b), forwardZ = d * d - a * a - b * b + c * c;
    // The horizontal length of the turned forward axis. It is never negative, which keeps the
    // pitch from atan2 within a quarter turn of zero.
    const double cosine = std::sqrt(forwardX * forwardX + forwardZ * forwardZ);
    if (cosine < 1e-4) {
        // Looking straight up or down, yaw and roll are one turn: yaw takes all of it.
        const double yaw = maths::atan2(2 * (d * b - a * c), d * d + a * a - b * b - c * c);
        return {sine > 0 ? 90.0f : 270.0f, wrappedDegrees(yaw), 0};
    }
    const double roll = maths::atan2(2 * (a * b + d * c), d * d - a * a + b * b - c * c);
    return {wrappedDegrees(maths::atan2(sine, cosine)), wrappedDegrees(maths::atan2(forwardX, forwardZ)),
            wrappedDegrees(roll)};
}

bool nearlyEqual(Quat a, Quat b) {
    return std::abs(dot(a, b)) > 1 - 1e-6f;
}

Quat normalized(Quat q) {
    const float size = std::sqrt(dot(q, q));
    return size > 1e-12f ? Quat{q.x / size, q.y / size, q.z / size, q.w / size} : Quat{};
}

float angleBetween(Quat a, Quat b) {
    return nearlyEqual(a, b) ? 0 : degrees(2 * halfAngle(a, b));
}

Quat nlerp(Quat from, Quat to, float t) {
    return t <= 0 ? from : t >= 1 ? to : weighted(from, 1 - t, to, t);
}

Quat slerp(Quat from, Quat to, float t) {
    const float arc = halfAngle(from, to);
    // The usual division by sin(arc) is left to the normalizing in weighted. For a tiny arc both
    // weights approach zero, so nlerp takes over.
    if (t <= 0 || t >= 1 || arc < 1e-3f) return nlerp(from, to, t);
    return weighted(from, maths::sin((1 - t) * arc), to, maths::sin(t * arc));
}

Quat rotateTowards(Quat current, Quat target, float maxAngle) {
    const float angle = angleBetween(current, target);
    // At 90 degrees apart with a step of 30, t is 1/3. A negative step gives a negative t, which
    // stays at current.
    return angle == 0 || angle <= maxAngle ? target : slerp(current, target, maxAngle / angle);
}

bool isFinite(Quat q) {
    return isFinite(Vec3{q.x, q.y, q.z}) && std::isfinite(q.w);
}

} // namespace engine
