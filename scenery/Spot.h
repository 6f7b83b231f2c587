#pragma once

#include "engine/math/Functions.h"
#include "engine/math/Geometry.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Headings, clockwise from above. North is +z and east is +x.
inline constexpr float north = 0, east = 90, south = 180, west = 270;

/// Where something is put, and which way round. Its z axis is the direction in which one looks to see the thing's
/// front: a door at `Spot(0, 0, 40).facing(east)` is met by someone walking east.
struct Spot : Pose {
    constexpr Spot() = default;
    constexpr Spot(float x, float y, float z = 0) : Pose{{x, y, z}, {}} {}
    constexpr Spot(Vec3 position) : Pose{position, {}} {}
    constexpr Spot(Vec2 onWall) : Spot(onWall.x, onWall.y) {}
    constexpr Spot(const Pose& pose) : Pose(pose) {}

    /// The same place, turned to a heading.
    Spot facing(float heading) const { return Pose{position, Quat::euler(0, heading, 0)}; }
    /// The same place, turned for a viewer who stands at `viewer`.
    Spot seenFrom(Vec3 viewer) const {
        return facing(degrees(maths::atan2(position.x - viewer.x, position.z - viewer.z)));
    }
    /// The same place, with z pointing at `target`.
    Spot lookingAt(Vec3 target) const { return Pose{position, Quat::lookRotation(target - position)}; }

    /// Turned about its own axes, as shapes are.
    Spot yawed(float angle) const { return turned(Quat::euler(0, angle, 0)); }
    Spot tilted(float angle) const { return turned(Quat::euler(angle, 0, 0)); }
    Spot rolled(float angle) const { return turned(Quat::euler(0, 0, -angle)); }
    Spot turned(Quat turn) const { return Pose{position, rotation * turn}; }

    /// Moved along its own axes.
    constexpr Spot moved(float x, float y, float z = 0) const { return Pose{*this * Vec3{x, y, z}, rotation}; }
};

/// The centre of cell `index` in a grid around the origin, counted in rows from the upper left.
constexpr Vec2 gridCell(int index, int columns, int rows, Vec2 pitch) {
    return {(float(index % columns) - float(columns - 1) / 2) * pitch.x,
            (float(rows - 1) / 2 - float(index / columns)) * pitch.y};
}

/// A point on a circle on the wall, at an angle clockwise from the top.
inline Vec2 onCircle(float radius, float angle) {
    return {radius * maths::sin(radians(angle)), radius * maths::cos(radians(angle))};
}

} // namespace tolvane
