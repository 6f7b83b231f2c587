#pragma once

#include "engine/math/Geometry.h"

#include <span>

namespace engine {

/// Which way the triangles of a cluster face, bounded: every triangle's normal lies within a cone round one axis, and
/// every triangle's plane passes no further than `lead` behind the middle along its normal. From that alone a whole
/// cluster can be found to face away from an eye, which then shows none of it, since each of its triangles is
/// dropped for facing away as it is drawn.
class Facing {
public:
    Facing() = default;
    /// Over triangles given as corners in threes, clockwise seen from the front.
    static Facing of(std::span<const Vec3> corners);

    /// True only where every triangle faces away from the eye, by a margin wide enough that no rounding on the way to
    /// the screen could turn one of them round; in the same space as the corners.
    bool facesAway(Vec3 eye) const;

private:
    Vec3 middle, axis;
    float cosSpread = 0, sinSpread = 1, lead = 0;
    /// Only a cone narrower than a half turn can face wholly away.
    bool bounded = false;
};

} // namespace engine
