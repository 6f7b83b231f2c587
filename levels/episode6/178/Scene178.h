#pragma once

#include "levels/episode6/178/Level178.h"
#include "scenery/Scenery.h"

/// What the files of Ring Lake's scene share.
namespace tolvane::ringLake {

/// An open flower on y = 0, about two units across.
Shape lotus(Color color = theme().blossom);

/// The rotator of the dot panels, round its origin.
Shape dotRotator();
/// Puts up dot panel 1 or 2.
props::Stand dotStand(View& from, int number, const Spot& spot);
/// Puts up ring panel 1, 2 or 3.
props::Stand ringStand(View& from, int number, const Spot& spot);
/// The clue to the third note: the three ring panels, each with both its marks at the top.
Shape uprightRings();

} // namespace tolvane::ringLake
