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
