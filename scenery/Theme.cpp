/*
 * Holds one shared copy of the theme last applied, for props to read, and hands its light and air
 * to the environment.
 */
#include "scenery/Theme.h"

#include "engine/render/Environment.h"
#include "scenery/Themes.h"

namespace tolvane {
namespace {

Theme currentTheme = themes::morning;

} // namespace

// The reference is to the shared copy, so a later `apply` changes what its holders read.
const Theme& Theme::current() {
    return currentTheme;
}

void Theme::apply() const {
    currentTheme = *this;
    Environment& environment = Environment::current();
    environment.sunDirection = normalized(sunDirection);
    environment.sunColor = sun;
    environment.skyLight = skyLight;
    environment.groundLight = groundLight;
    environment.zenithColor = zenith;
    environment.horizonColor = horizon;
    environment.clouds = clouds;
    environment.stars = stars;
    // Fog shares the horizon's colour, so that distant things fade into the sky there.
    environment.fogColor = horizon;
    environment.fogDensity = fogDensity;
}

} // namespace tolvane
