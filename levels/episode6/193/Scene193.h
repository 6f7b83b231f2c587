#pragma once

#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

namespace tolvane::scene193 {

/// The heart of the galaxy while it is small, in the round chamber whose floor lies round the origin.
inline constexpr Vec3 GalaxyHeart{0, 19, 5};

/// A round light on the wall that fades towards its edge.
Shape halo(float radius, Color color, float strength = 1, int sides = 16);
/// A light on the wall with pointed rays.
Shape sparkle(float radius, Color color, int rays = 4);

/// Places the stars, the planets and the explosion. Returns where the galaxy's heart lies once it has grown.
Vec3 buildGalaxy(Scene& scene);

} // namespace tolvane::scene193
