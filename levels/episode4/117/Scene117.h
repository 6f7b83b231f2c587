#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"

// The parts of the tower on the lake, each laid out by a file of its own.
namespace tolvane::tower117 {

/// A still evening: the sun low behind the tower, rose on the water and the haze violet over the far islands.
Theme lakeEvening();

/// The shore, the lake and its sky.
void buildLake(Scene& scene);
/// The landing where the level starts, the path down to the pontoon, and the boat with its panel of tiles and its
/// two levers. Returns the view from the landing.
View& buildBoat(Scene& scene);

} // namespace tolvane::tower117

namespace tolvane::tower117 {

/// The three memory panels: R and L facing each other across the first floor's landing at `firstFloor`, Top on the
/// second floor's at `secondFloor`. Each shows its sequence on a row of tiles behind doors, and takes it on buttons
/// that carry the tiles' marks: R's and L's in the tiles' order, Top's in the order of the logic's table of marks,
/// which is why the top panel's lit tiles are answered on other buttons than their places.
void buildMemoryPanels(Scene& scene, const Spot& firstFloor, const Spot& secondFloor);

} // namespace tolvane::tower117
