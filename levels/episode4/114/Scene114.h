#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"

#include <functional>
#include <string_view>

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
/// The stairwell from the crossroad's terrace down to the underground hall under it.
inline constexpr float UnderWellX = 14, UnderWellZ = -60, UnderWellWidth = 6, UnderWellLength = 10;
/// The landing reaches from the stairs' head this far ahead, and this wide.
inline constexpr float LandingDepth = 56, LandingWidth = 60;
} // namespace at

/// The whole grove, every object that the level binds in its place.
void buildPlace(Scene& scene);

/// The shore, the hill of the grove and its sky.
void buildLand(Scene& scene);
/// The shore where the level starts, the grove's gateway and the main stairs up to the landing. Returns the view from
/// the landing.
View& buildEntrance(Scene& scene);
/// The three flights on the left, each ending at a wall that carries an arrow grid, and the key on the last wall.
void buildLeftFlights(Scene& scene, View& landing);
/// The three flights on the right, each ending at a wall that carries a magnet grid, and the portal's key on the last.
void buildRightFlights(Scene& scene, View& landing);

/// The crossroad beyond the landing, with the pool and its column on which the small magnet lies. Returns its view.
View& buildCrossroad(Scene& scene, View& landing);
/// The grove's gate on the left of the crossroad, with its handle and the slider that carries the small magnet.
void buildGroveGate(Scene& scene, View& crossroad);
/// The grove behind the gate, with the pickaxe under a maple.
void buildGrove(Scene& scene);

/// The big magnet's crane on the right of the crossroad, the socket for its key, and the stairwell that its slab
/// covers.
void buildMachine(Scene& scene, View& crossroad);

/// The underground hall under the terrace: its nine pillars, the boulders and the panel of big magnets.
void buildUnderground(Scene& scene, View& crossroad);

/// The channel beyond the pool, the stepping stones that the magnets lift, the portal's platform and the garden
/// with the rubble over the second page.
void buildPortal(Scene& scene, View& crossroad);

/// The side flights: `side` is -1 on the left and 1 on the right. Lays out flight k, its pier, its steps and the
/// landing at its head, and places the wall that closes it, facing the climber, by its name; the first two walls
/// slide aside once their board is solved.
Prop& flight(Scene& scene, int k, float side, std::string_view wallName);
/// Leads onto flight k from `from`: by a waymark at the foot of the first, or through the place of the wall before.
void leadOnto(Scene& scene, View& from, int k, float side, std::string_view target);
/// The walls' size, and the height on them of the middle of their boards.
inline constexpr float WallWidth = 16, WallHeight = 20, WallDepth = 2, BoardMiddle = 9.5f;
/// A key in a lacquered niche on a wall, right of its board, under a padlock while `locked` says so.
Prop& keyNiche(Prop& wall, std::string_view holder, std::string_view base, std::string_view key, Model model,
               std::function<bool()> locked);

} // namespace tolvane::grove114
