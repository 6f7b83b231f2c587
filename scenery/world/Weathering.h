#pragma once

#include "scenery/shapes/Shape.h"

/// What makes a regular shape look grown or worn. The same seed always gives the same result.
namespace tolvane {

/// From -1 to 1, with no likeness between neighbouring points.
float speckle(Vec3 point, int seed);
/// From -1 to 1, changing smoothly over about one unit.
float noise(Vec2 point, int seed);

/// Moves each corner by up to this much along each axis. Faces that met still meet.
Shape roughened(Shape shape, Vec3 amount, int seed);
/// Makes each face a little lighter or darker.
Shape mottled(Shape shape, float amount = 0.04f);
/// Repaints it from one colour at its bottom to another at its top.
Shape graded(Shape shape, Color bottom, Color top);
/// Repaints the faces that look up and lie above this height, as moss or snow would.
Shape capped(Shape shape, Color color, float above = -Infinity, float leastUpward = 0.7f);

/// Cuts it into level layers of this thickness, each a little lighter or darker, as in bedded rock.
Shape layered(const Shape& shape, float thickness, int seed = 1);

/// Copies of these shapes, turned and sized at random, on y = 0 between two distances from the origin.
Shape strewn(const std::vector<Shape>& kinds, int count, float innerRadius, float outerRadius, int seed = 1);
/// Copies turned evenly about y.
Shape ringOf(const Shape& shape, int count);
/// Copies spread evenly from one point to another, both included.
Shape rowOf(const Shape& shape, int count, Vec3 from, Vec3 to);

} // namespace tolvane
