#pragma once

#include "engine/math/Quat.h"

namespace engine {

/// A position and a rotation.
struct Pose {
    Vec3 position;
    Quat rotation;

    constexpr Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    /// The pose `inner`, given within this one, as seen from outside.
    constexpr Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    constexpr Pose inverse() const { return {rotation.inverse() * -position, rotation.inverse()}; }
};

/// An affine transform, as the images of the three axes and of the origin.
struct Affine {
    Vec3 x = Vec3::right, y = Vec3::up, z = Vec3::forward, origin;

    static constexpr Affine from(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::one) {
        return {rotation * Vec3::right * scale.x, rotation * Vec3::up * scale.y, rotation * Vec3::forward * scale.z,
                position};
    }
    constexpr Vec3 vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 point(Vec3 p) const { return vector(p) + origin; }
    constexpr Affine operator*(const Affine& m) const {
        return {vector(m.x), vector(m.y), vector(m.z), point(m.origin)};
    }
    constexpr bool operator==(const Affine&) const = default;
    constexpr float determinant() const { return dot(x, cross(y, z)); }
    /// Finite even when an axis has collapsed.
    Affine inverse() const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward; ///< Of unit length.

    constexpr Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes, empty until it includes something.
struct Bounds {
    Vec3 min{Infinity, Infinity, Infinity}, max{-Infinity, -Infinity, -Infinity};

    static constexpr Bounds around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }
    constexpr bool empty() const { return min.x > max.x; }
    constexpr Vec3 center() const { return empty() ? Vec3::zero : (min + max) / 2; }
    constexpr Vec3 size() const { return empty() ? Vec3::zero : max - min; }
    constexpr Vec3 halfExtents() const { return size() / 2; }
    /// One of the eight corners.
    constexpr Vec3 corner(int i) const { return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}; }

    void include(Vec3 point);
    void include(const Bounds& other);
    bool contains(Vec3 point) const;
    Bounds transformed(const Affine& transform) const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

} // namespace engine
