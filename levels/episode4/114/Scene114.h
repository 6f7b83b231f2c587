#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"

// The parts of the magnet grove, each laid out by a file of its own.
namespace tolvane::grove114 {

/// A close, thundery afternoon: a heavy amber sun low under a bank of slate cloud, the shadows warm and the haze thick.
Theme thunderyAfternoon();

/// Where the places of the grove stand, along the way that runs south from the shore.
namespace at {
inline constexpr float StartZ = 60, EntranceZ = 40, StairsFootZ = 24, LandingZ = -24;
/// The landing at the head of the main stairs, from which the left and right flights climb.
inline constexpr float Landing = 8;
/// Each side flight climbs this much to its own landing, `FlightRun` out to the side.
inline constexpr float FlightRise = 6, FlightRun = 14;
/// How far out from the way each flight's foot lies.
inline constexpr float FlightFoot = 7;
/// The landing reaches from the stairs' head this far ahead, and this wide.
inline constexpr float LandingDepth = 56, LandingWidth = 60;
} // namespace at

/// The shore, the hill of the grove and its sky.
void buildLand(Scene& scene);
/// The shore where the level starts, the grove's gateway and the main stairs up to the landing. Returns the view from
/// the landing.
View& buildEntrance(Scene& scene);
/// The three flights on the left, each ending at a wall that carries an arrow grid, and the key on the last wall.
void buildLeftFlights(Scene& scene, View& landing);

} // namespace tolvane::grove114
