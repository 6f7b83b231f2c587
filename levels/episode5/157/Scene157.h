#pragma once

#include "levels/episode5/157/Level157.h"
#include "scenery/Scenery.h"

/// What the parts of level 157's scene share.
namespace tolvane::scene157 {

/// The views from which the temple's machines are reached, made by the shore's part of the scene, and the spots at
/// which the shore leaves them room. Each spot stands on the floor, facing the view that it is reached from.
struct TempleSites {
    Scene& scene;
    View& main;       ///< The shore.
    View& interior;   ///< The temple's crossing past the second boards.
    View& portalRoom; ///< The room under the shaft.
    Spot paddles;     ///< On the shore, left of the tiki house: the door of the paddles, and their slab behind it.
    Spot discs;       ///< In the crossing, on its left: the slab of turning discs, with the valve.
    Spot gauges;      ///< In the crossing, on its right: the valve's pipe, its seat, gauges, lamps and cannonball.
    Spot beyond;      ///< In the portal room, on its right: the way to the rotators, the falls and all past them.
};

/// The temple's machines and the rooms past the portal's: the paddles and their door (`DoorFooterI1`,
/// `PuzzleSlabI1`, `zoomI1Door`, `zoomI1` and their views), the discs (`PuzzleSlabI2`, `zoomI2`), the valve's pipe and
/// gauges (`I3Pipe`, `I3Frame`, the lamps `I3Highlight0` to 2, `zoomI3`), the rotators (`PuzzleSlabI4`,
/// `zoomI4crossR`, `zoomI4`), the falls and their door (`Waterfall00` to 15, `waterfallDoor`), the slab puzzles and
/// their hint slabs, the button doors with their keys, the temples `TempleB1` to 3, the key board, the lever, the
/// counterweight with both platforms, and on the left platform the chests, the secret chest and its tile among them;
/// with the close-ups of their rewards (`camI4Cinema`, `camB1Cinema`, `camB2Cinema`, `camLeverageCinema`).
void buildTemple157(const TempleSites& sites);

} // namespace tolvane::scene157
