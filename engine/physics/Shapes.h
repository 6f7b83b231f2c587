#pragma once

#include "engine/math/Geometry.h"

#include <array>
#include <optional>

namespace engine::shapes {

struct Contact {
    float distance = 0;
    Vec3 point;
    Vec3 normal; ///< Of the obstacle.
};

/// A straight way. Distances count in lengths of `direction`, so they stay the same in any object's own space.
struct Path {
    Vec3 origin;
    Vec3 direction;
    float reach = 0;

    Vec3 at(float distance) const { return origin + direction * distance; }
    /// Whether it comes within `margin` of the bounds, axis by axis.
    bool passes(const Bounds& bounds, Vec3 margin) const;
};

/// What a shape covers of an axis.
struct Interval {
    float low, high;
};

struct Ball {
    Vec3 center;
    float radius;

    Bounds bounds() const { return Bounds::around(center, Vec3::one * (2 * radius)); }
    Vec3 closestTo(Vec3 point) const;
};

struct Triangle {
    Vec3 a, b, c;

    std::array<Vec3, 3> edges() const { return {b - a, c - b, a - c}; }
    Interval along(Vec3 axis) const;
    Vec3 closestTo(Vec3 point) const;
};

/// A box under any transform, which may have sheared, mirrored or flattened it.
struct Block {
    Vec3 center;
    std::array<Vec3, 3> halfEdges;

    static Block from(const Bounds& box, const Affine& transform);
    Bounds bounds() const;
    std::array<Vec3, 3> edges() const { return halfEdges; }
    Interval along(Vec3 axis) const;
    Vec3 closestTo(Vec3 point) const;
};

/// Where a path enters a shape from outside, or meets a triangle's front. The normals are not of unit length.
std::optional<Contact> enter(const Path& path, const Bounds& box);
std::optional<Contact> enter(const Path& path, const Ball& ball);
std::optional<Contact> enter(const Path& path, const Triangle& triangle);

/// The first touch of a shape that moves in a unit direction, or in none; at distance zero when it overlaps already.
/// The obstacle is a ball, a triangle or a block.
template <class Obstacle>
std::optional<Contact> sweep(const Ball& ball, Vec3 direction, float reach, const Obstacle& obstacle);
template <class Obstacle>
std::optional<Contact> sweep(const Block& block, Vec3 direction, float reach, const Obstacle& obstacle);
std::optional<Contact> sweep(const Block& block, Vec3 direction, float reach, const Ball& obstacle);

} // namespace engine::shapes
