#pragma once

#include "scenery/shapes/Glyphs.h"

#include <iterator>

/// Diagrams that tell a puzzle's answer. They are mounted on a wall like glyphs and drawn for places one unit apart:
/// scale them to size. A grid is centred on the origin, and its cells count along the rows from the top left.
namespace tolvane::clues {

using Points = std::vector<Vec2>;

/// A copy of any list of numbers or flags, so that a level's own tables can be passed as they are.
struct Values : std::vector<int> {
    Values(std::initializer_list<int> values) : vector(values) {}
    template <class List>
    Values(const List& list) : vector(std::begin(list), std::end(list)) {}
};

/// The middles of a grid's cells.
Points gridPoints(int columns, int rows);
/// Places on a circle, clockwise from the top.
Points circlePoints(int count, float radius);

/// A large full dot for each place that is on, and a small hollow one for each that is off.
Shape pattern(const Points& places, const Values& on, Paint paint = theme().ink);
Shape pattern(int columns, int rows, const Values& on, Paint paint = theme().ink);
/// One glyph on each place, shrunk to leave a margin.
Shape arranged(const Points& places, const std::vector<Shape>& glyphs);

/// A line from a ring at its start to an arrowhead at its end, with small arrowheads on the way.
Shape path(const Points& points, Paint paint = theme().ink);
/// The same through the places with these indices, with a small dot on every place.
Shape path(const Points& places, const Values& order, Paint paint = theme().ink);

Shape gridLines(int columns, int rows, Paint paint = theme().ink);
/// A line just inside each group of cells that have the same number. Cells below zero belong to no group.
Shape outlines(int columns, int rows, const Values& groupOfCell, Paint paint = theme().ink);

/// Marks from the radius outwards, clockwise from the top.
Shape ticks(int count, float radius, Paint paint = theme().ink);
/// A dial one unit across with this many ticks, whose hand points at one of them.
Shape dial(int count, float position, Paint paint = theme().ink);

/// A dark board with a frame, made to fit round a diagram of any size, and the diagram on it. It is 0.3 deep.
Shape plaque(const Shape& diagram, float margin = 0.6f);

} // namespace tolvane::clues
