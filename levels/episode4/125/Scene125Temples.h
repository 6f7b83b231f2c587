#pragma once

#include "scenery/Scene.h"

// The temples of plateaus 2, 3 and 4, each with its three puzzles and the lever that fires its laser.
namespace tolvane::volcano125 {

/// Temple N with every object of it that the level binds: the temple and its stairs, its three puzzles with their
/// panels, locks, close-ups and ways, its control room with the laser's lever, the laser and its beam, and the
/// close-ups that show a solved puzzle and a fired laser. It stands at `site` (see `at::templeSite`) on plateau N, and
/// is entered from `plateau`, the plateau's view, on which its way in (`TempleNZoom`) is placed.
void buildTemple2(Scene& scene, View& plateau, const Spot& site);
void buildTemple3(Scene& scene, View& plateau, const Spot& site);
void buildTemple4(Scene& scene, View& plateau, const Spot& site);

} // namespace tolvane::volcano125
