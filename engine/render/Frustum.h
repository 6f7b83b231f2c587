#pragma once

#include "engine/math/Geometry.h"

#include <array>

namespace engine {

class Camera;

/// The part of the world that a camera sees.
class Frustum {
public:
    Frustum(const Camera& camera, float aspect);
    /// `spread` is half the width and height of the view at a depth of 1.
    Frustum(Pose eye, Vec2 spread, float nearPlane, float farPlane);

    /// May also be true for a box that just misses a corner.
    bool reaches(const Bounds& bounds) const;

    Pose eye;
    /// Half the width and height of the view, at a depth of 1.
    Vec2 spread;
    float nearPlane, farPlane;

private:
    /// What is inside has `dot(inward, point - eye.position) >= offset`.
    struct Side {
        Vec3 inward;
        float offset = 0;
    };
    std::array<Side, 6> sides;
};

} // namespace engine
