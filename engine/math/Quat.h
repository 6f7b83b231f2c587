#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// A rotation. Angles are in degrees; a quarter turn about y takes forward to right.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    /// Turns about z, then x, then y.
    static Quat euler(float x, float y, float z);
    static Quat euler(Vec3 angles) { return euler(angles.x, angles.y, angles.z); }
    static Quat angleAxis(float angle, Vec3 axis);
    /// Takes z to `forward`, with y as near to `up` as it can be.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up);
    static Quat fromTo(Vec3 from, Vec3 to);

    /// Each angle lies in [0, 360), and x within a quarter turn of zero. At x = 90 or 270, z is zero.
    Vec3 eulerAngles() const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }

    /// Exact. `nearlyEqual` compares the rotations.
    constexpr bool operator==(const Quat&) const = default;
    /// The right factor is applied first.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = cross(axis, v) * 2;
        return v + twice * w + cross(axis, twice);
    }
};

constexpr float dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// Within about a sixth of a degree, whichever sign the quaternions have.
bool nearlyEqual(Quat a, Quat b);
/// A zero quaternion becomes no rotation.
Quat normalized(Quat q);
/// In degrees, and exactly zero for rotations that are nearly equal.
float angleBetween(Quat a, Quat b);
/// Both blends take the short way, clamp, and are exact at their ends.
Quat nlerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
/// Lands exactly on the target.
Quat rotateTowards(Quat current, Quat target, float maxAngle);
bool isFinite(Quat q);

} // namespace engine
