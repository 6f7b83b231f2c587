#pragma once

#include "levels/episode5/157/Level157.h"
#include "scenery/Scenery.h"

/// What the parts of level 157's scene share.
namespace tolvane::scene157 {

/// The views from which the temple's machines are reached, made by the shore's part of the scene.
struct TempleSites {
    Scene& scene;
    View& main;       ///< The shore: the door of the paddles stands beside the tiki house, on the walker's left.
    View& interior;   ///< The temple's crossing past the boards: the discs on its left, the valve's pipe on its right.
    View& portalRoom; ///< The room under the shaft: the way to the rotators and the falls opens on its right.
};

/// The temple's machines and the rooms beyond the portal's: the paddles and their door, the discs, the valve's pipe
/// and gauges, the rotators, the slab puzzles, the button doors, the key board, the counterweight and the chests.
void buildTemple157(const TempleSites& sites);

} // namespace tolvane::scene157
