/*
 * Describes a view as six planes and tests boxes against them. The planes are turned into world
 * space once, on construction, so `reaches` only has to shift a box to the eye.
 */
#include "engine/render/Frustum.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Camera& camera, float aspect)
    : Frustum(camera.object().pose(), camera.spread(aspect), camera.nearPlane, camera.farPlane) {}

// In eye space the first side keeps x >= -spread.x * z, and the last keeps z <= farPlane by
// negating both. The slanted normals need no unit length, as their planes pass through the eye
// with offset 0.
Frustum::Frustum(Pose eye, Vec2 spread, float nearPlane, float farPlane)
    : eye(eye), spread(spread), nearPlane(nearPlane), farPlane(farPlane), sides{{{{1, 0, spread.x}},
                                                                                 {{-1, 0, spread.x}},
                                                                                 {{0, 1, spread.y}},
                                                                                 {{0, -1, spread.y}},
                                                                                 {Vec3::forward, nearPlane},
                                                                                 {Vec3::back, -farPlane}}} {
    for (Side& side : sides) side.inward = eye.rotation * side.inward;
}

bool Frustum::reaches(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    const Vec3 low = bounds.min - eye.position, high = bounds.max - eye.position;
    return std::ranges::all_of(sides, [&](const Side& side) {
        const Vec3 n = side.inward;
        // The corner furthest along the normal decides: if even that one is outside, so is the
        // whole box.
        const Vec3 innermost{n.x > 0 ? high.x : low.x, n.y > 0 ? high.y : low.y, n.z > 0 ? high.z : low.z};
        return dot(n, innermost) >= side.offset;
    });
}

} // namespace engine
