#pragma once

#include "engine/render/Material.h"

namespace engine {

/// The light and the air of the active scene. Loading a scene resets it.
struct Environment {
    static Environment& current();

    Vec3 sunDirection{-0.45f, 0.75f, -0.5f}; ///< Towards the sun.
    Color sunColor{0.68f, 0.6f, 0.44f};
    /// The fill on faces that look up, and on those that look down.
    Color skyLight{0.55f, 0.6f, 0.73f}, groundLight{0.47f, 0.43f, 0.43f};
    float shadowStrength = 1; ///< How much of the sun a shadow takes away.

    Color zenithColor{0.33f, 0.56f, 0.82f}, horizonColor{0.9f, 0.87f, 0.8f};
    float clouds = 0.4f, stars = 0; ///< How much of each the sky shows, from 0 to 1.
    /// The scene's own sky material: its `rotation` turns clouds and stars, and its `tint` colours all of the sky.
    Material sky{.name = "Sky", .shader = Shader::Sky};

    Color fogColor = horizonColor;
    float fogDensity = 0.002f; ///< A surface at distance d keeps exp(-density * d) of its colour.
};

} // namespace engine
