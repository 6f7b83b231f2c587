#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// What can be touched has this colour in every level, and nothing else has.
inline constexpr Color Accent = Color::hex(0xf2a03d);
/// The light of portals, keys and whatever is powered.
inline constexpr Color Energy = Color::hex(0x7ff0ea);

/// A level's small palette, and its light and air.
struct Theme {
    /// The theme of the scene that is being built; props take their colours from it.
    static const Theme& current();
    /// Makes it current, and sets the scene's environment from it.
    void apply() const;

    Color ground, path, rock;
    Color stone; ///< Buildings and stands.
    Color trim;  ///< Their darker parts.
    Color panel; ///< The dark face of a puzzle.
    Color ink;   ///< Pale signs on panels.
    Color metal, wood, foliage, blossom, crystal, water;

    Color zenith, horizon;
    Color sun, skyLight, groundLight;
    Vec3 sunDirection;
    float fogDensity;
    float clouds, stars;
};

/// A place's hour and weather: the colours of its sky at the top and at the horizon, the sun's colour, the light that
/// the sky and the ground give back, where the sun stands, the haze and the cloud.
struct Daylight {
    Color zenith, horizon, sun, skyLight, groundLight;
    Vec3 sunDirection;
    float fogDensity, clouds;
};
/// A world's palette and buildings, lit as one of its places is lit.
constexpr Theme litBy(Theme colors, const Daylight& light) {
    colors.zenith = light.zenith;
    colors.horizon = light.horizon;
    colors.sun = light.sun;
    colors.skyLight = light.skyLight;
    colors.groundLight = light.groundLight;
    colors.sunDirection = light.sunDirection;
    colors.fogDensity = light.fogDensity;
    colors.clouds = light.clouds;
    return colors;
}

inline const Theme& theme() {
    return Theme::current();
}

} // namespace tolvane
