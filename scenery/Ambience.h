#pragma once

#include "scenery/Prop.h"

/// Unbound things that move by themselves, on the level's clock. They cast no shadows.
namespace tolvane::ambience {

/// Turns about an axis of its spot, clockwise as seen from the axis's tip.
void turning(Place& place, const Shape& shape, const Spot& spot, Vec3 axis, float degreesPerSecond);
/// Rises and sinks by `height`, once in `seconds`.
void floating(Place& place, const Shape& shape, const Spot& spot, float height, float seconds);

/// A flock that circles the spot.
void birds(Place& place, const Spot& centre, float radius, Color color);
void butterflies(Place& place, const Spot& centre, float radius, Color color);

/// Rain that falls for ever through a box of half size `reach` about the spot, `drops` streaks at a time, slanting
/// with `wind` (units a second, across the fall).
void rain(Place& place, const Spot& centre, Vec3 reach, int drops, Color color, Vec3 wind = {});

} // namespace tolvane::ambience
