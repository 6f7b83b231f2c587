#pragma once

#include "levels/episode6/183/Level183.h"
#include "scenery/Scenery.h"

/// A canal town in the blue hour. The main canal runs north from the dock to the portal building, the quays lie at
/// y = 0, and the two halves of the town mirror each other.
namespace tolvane::canals {

inline constexpr float WaterLevel = -3;
/// From stop to stop along the main canal, and from there to the ends of the three side canals.
inline constexpr float Reach = 64, SideReach[] = {50, 120, 44};
/// The bridges run from the terraces' edge to the portal building's, at this height and this far north.
inline constexpr float Deck = 29, BridgeZ = 304, TerraceEdge = 100, HallEdge = 28;
inline constexpr float HallFront = 284, HallDepth = 52;
/// The walls that part the first court of each way from the second, and the second from the terrace.
inline constexpr float GateZ = 196, TerraceFront = 282;

inline constexpr Color Brick = Color::hex(0xa85f52);

/// One half of the town.
struct Side {
    float sign;       ///< Of its x.
    std::string name; ///< "L" or "R".
    std::string way;  ///< "B" or "A".
    int emblem;       ///< The symbol that ties its clues to its half of the portal's door.
    Level183::Stops leverSequence;
    Level183::QuarterTurns solution, secret;
};

// The town

/// Where the boat rests, at the height of the quays.
Vec3 mooring(int stop);
void buildTown(Scene& scene);
/// Masonry that stands on y = 0, with a pale band under its top.
Shape brickwork(Vec3 size, Color color = Brick);
/// A lit, round-headed window on a wall.
Shape window(float width = 2.6f, float height = 5, bool lit = true);
Shape paperLantern(int seed = 0);
Shape garland(Vec3 from, Vec3 to, float sag = 3);
/// A garland between two tall lamps.
Shape festoon(float width);
Shape planter(int seed);

/// Returns the view from on board.
View& buildBoat(Scene& scene);

// The puzzles. Each returns its close-up.

View& buildTriangleStand(Scene& scene, const Spot& spot);
View& buildHandleStand(Scene& scene, const Spot& spot);
View& buildLeverBase(Scene& scene, const Side& side, const Spot& spot);
View& buildRatchetStand(Scene& scene, int number, const Spot& spot);
View& buildSymbolStand(Scene& scene, int number, const Spot& spot);
View& buildRotatorPanel(Scene& scene, const Side& side, const Spot& spot);
/// A setting of a rotator panel, under the emblem of its side.
Shape rotatorClue(const Side& side, const Level183::QuarterTurns& turns);

} // namespace tolvane::canals
