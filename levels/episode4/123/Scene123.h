#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"

// The parts of the acropolis over the lake, each laid out by a file of its own.
namespace tolvane::acropolis123 {

/// A blue evening after rain: the cloud breaking up in the west, a low red sun under it, and mist rising off the
/// river and the lake.
Theme eveningAfterRain();

/// Where the way stands: the starting ground in the north, the crossroad, the river to its right and the teleport's
/// plateau ahead; the acropolis lies far beyond the water and is reached only by the teleport.
struct Layout {
    static constexpr float Water = -3;
    static constexpr float StartZ = 80, CrossZ = 50, TeleportZ = 14;
    /// The teleport key's pedestal, left of the crossroad.
    static constexpr float PedestalX = -30;
    /// The river right of the crossroad: its near bank, its far bank, and the height of the far bank's ledge that the
    /// river pillars climb to as stairs.
    static constexpr float RiverNearX = 40, RiverFarX = 76, LedgeHeight = 12;
    /// The piston table on the near bank, up the river from the crossing.
    static constexpr float TableZ = CrossZ + 22;
    /// The acropolis on its plateau: its court's middle, the plateau's height and radius, the foot of its stairs, where
    /// the teleport sets the player down, and its two doors to either side of the court.
    static constexpr float AcroZ = -150, AcroHeight = 16, AcroRadius = 66, StairsFootZ = -94, StairsTopZ = -118;
    static constexpr float DoorX = 22, DoorZ = AcroZ + 8;
    /// The shaft in the court's middle, down to the basement where the lift waits: wide enough for the portal's ring
    /// to rise in it clear of its rim, and far enough back for the basement beside it to stay clear of the doors as
    /// they sink.
    static constexpr float ShaftZ = AcroZ - 15, ShaftSize = 24, ShaftDepth = 17;
    /// The basement reaches this far to the left of the shaft's middle, under the court.
    static constexpr float BasementReach = 33;
    /// The basement's pit reaches this much further, behind its far wall.
    static constexpr float BasementBehind = 8;
    /// Round the shaft the ground is dug out this far from its middle, under a paving that lies level with the court,
    /// so that the pit's sloping sides lie under the paving and nowhere in the lift's way.
    static constexpr float PavingReach = 24;
};

/// The glitter that rises in a teleport's ring while it is awake.
ParticleSettings shimmer();
/// The land round the crossroad, the lake and its sky.
void buildLand(Scene& scene);
/// The starting ground, the crossroad and the teleport key's pedestal beside it. Returns the crossroad's view.
View& buildCrossroad(Scene& scene);
/// The river right of the crossroad: the three pistons on their table, the river pillars that they raise into stairs,
/// and on the ledge of the far bank the hook that holds the teleport key.
void buildRiver(Scene& scene, View& crossroad);
/// The teleport's plateau ahead of the crossroad: the ring that the key in its pedestal wakes.
void buildTeleport(Scene& scene, View& crossroad);
/// The acropolis: the teleport's ring at the foot of its stairs, the stairs up to its court, and the court's left and
/// right doors, each with its panel of eight switches and the slab that shows them set. Returns the court's view.
View& buildAcropolis(Scene& scene);
/// The rocks that float round the island with their pillars, and the one at the stairs' foot, seen from where the
/// teleport sets the player down, whose pillar falls with the second note.
void buildFloating(Scene& scene, View& start);
/// The court's middle: the shaft, the lift with the portal, the teleport's second ring and the third note on it, and
/// the two pedestals of the rooms' keys. Returns the view over the shaft.
View& buildLift(Scene& scene, View& court);
/// The room behind the left door, with its three boards of plates that add up, and the elevator key.
void buildSumRoom(Scene& scene);
/// The room behind the right door, with its three boards of prisms and buttons, and the water key.
void buildPrismRoom(Scene& scene);
/// The basement beside the lift's shaft, with its two panels of buttons, the carving of their orders and the portal
/// key.
void buildBasement(Scene& scene);

} // namespace tolvane::acropolis123
