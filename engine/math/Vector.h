/*
 * Small value types for points and directions in two and three dimensions, with the arithmetic
 * that the geometry code is written in. Operators return new values, and the compound assignments
 * are built on them. Lengths, distances and tolerance tests all reduce to dot, and the vector
 * blends apply the scalar lerp to each component, so they share its clamping. Nothing here guards
 * a division, so dividing by zero yields infinities or NaN.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    /// Exact. `nearlyEqual` is the test for arrival.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
};

/// The world is left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    // Only declared here, because Vec3 is still incomplete inside its own body; the inline
    // constexpr definitions below make them usable in constant expressions.
    static const Vec3 zero, one, right, left, up, down, forward, back;

    /// Exact. `nearlyEqual` is the test for arrival.
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }

    // No range check: 0 is x, 1 is y, and any other index reads z.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vec2 xy() const { return {x, y}; }
};

inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1};
inline constexpr Vec3 Vec3::right{1, 0, 0}, Vec3::up{0, 1, 0}, Vec3::forward{0, 0, 1};
inline constexpr Vec3 Vec3::left{-1, 0, 0}, Vec3::down{0, -1, 0}, Vec3::back{0, 0, -1};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
/// Positive when `b` lies counter-clockwise of `a`.
constexpr float cross(Vec2 a, Vec2 b) {
    // Twice the signed area of the triangle that a and b span: (1, 0) with (0, 1) gives 1, and
    // swapping them gives -1.
    return a.x * b.y - a.y * b.x;
}
inline float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
inline float distance(Vec2 a, Vec2 b) {
    return length(a - b);
}
constexpr bool nearlyEqual(Vec2 a, Vec2 b) {
    // Compares squared lengths to spare the square root: 1e-10 is the square of a distance of
    // 1e-5.
    return dot(a - b, a - b) < 1e-10f;
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
Vec2 normalized(Vec2 v);
Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep);
float angleBetween(Vec2 a, Vec2 b);

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
/// Component by component.
constexpr Vec3 scaled(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    // The order of the arguments sets the sign: right with up gives forward, up with forward gives
    // right, and swapping a pair negates the result. Parallel vectors give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}
inline float distance(Vec3 a, Vec3 b) {
    return length(a - b);
}
/// Closer than 1e-5.
constexpr bool nearlyEqual(Vec3 a, Vec3 b) {
    return dot(a - b, a - b) < 1e-10f;
}
/// Clamped, and exact at both ends.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
/// A zero vector stays zero.
Vec3 normalized(Vec3 v);
/// Lands exactly on the target.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);
/// Unsigned, in degrees; zero when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
bool isFinite(Vec3 v);

} // namespace engine
