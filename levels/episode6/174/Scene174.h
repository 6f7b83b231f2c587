#pragma once

#include "scenery/Scenery.h"

/// The parts of Ship's Meadow that have files of their own.
namespace tolvane::meadow {

/// The ship's lower floor, and how far its steps reach from its middle.
inline constexpr float ShipFloor = 14, ShipStepsReach = 78;
/// Builds the ship with all that is in it, and leads to its door from `approach`.
void buildShip(Scene& scene, Vec3 ground, View& approach);

// Each puzzle returns its close-up.

View& buildTable(Place& place, const Spot& spot);
View& buildTempleLock(Prop& door);
View& buildFirstSums(Place& place, const Spot& spot);
View& buildSecondSums(Place& place, const Spot& spot);
View& buildShipLock(Prop& door);
View& buildFirstPaths(Place& place, const Spot& spot);
View& buildSecondPaths(Place& place, const Spot& spot);
View& buildLiftLock(Prop& door);

} // namespace tolvane::meadow
