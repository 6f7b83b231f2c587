#pragma once

#include "scenery/Scenery.h"

// A steaming garden under two cliffs: the totem in its round wall to the left, the portal's court to the right.
namespace tolvane::scene172 {

inline constexpr Vec3 Garden{-24, 0, 80}, Court{42, 0, 74}, PortalDoor{42, 0, 140};
inline constexpr float HouseDepth = 56;

inline Vec3 roundGarden(float bearing, float radius) {
    const Vec2 offset = onCircle(radius, bearing);
    return Garden + Vec3{offset.x, 0, offset.y};
}

/// The land and the sky, and all that grows and stands there without being part of a puzzle.
void buildGrounds(Scene& scene);

} // namespace tolvane::scene172
