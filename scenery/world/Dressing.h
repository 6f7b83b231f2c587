#pragma once

#include "scenery/Theme.h"
#include "scenery/shapes/Shape.h"

/// What makes a building look lived in.
namespace tolvane::dressing {

/// A sagging line of pennants.
Shape bunting(Vec3 from, Vec3 to, Color third = theme().blossom);
/// A creeper in bloom that hangs down a wall from a line along x through the origin.
Shape creeper(float width, float drop, int seed = 1, Color blossom = theme().blossom);
/// A striped cloth that slopes out from a wall at the origin.
Shape awning(float width, float reach, Color color = theme().trim);
/// A lantern on a bracket, mounted on a wall.
Shape sconce();
/// A band of diamonds along x, 1.6 high, mounted on a wall.
Shape frieze(float width, Color color = theme().trim);
/// A round window of coloured panes, mounted on a wall.
Shape roseWindow(float radius);
/// A kerb round leaves and flowers, about 3 high.
Shape flowerBed(float width, float depth, int seed = 1, Color blossom = theme().blossom);
/// A carpet on a floor, from the origin to (0, 0, length).
Shape runner(float width, float length, Color color = theme().trim);
/// A bell in an arch under a small roof, 13 wide and 17 high.
Shape bellGable();

} // namespace tolvane::dressing
