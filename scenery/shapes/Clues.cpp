/*
 * Builds flat diagrams by adding strokes and scaled glyphs into one shape. Positions come as lists
 * of points, from the grid or circle functions or from the caller, and flags, glyphs or indices
 * are matched to them by their place in the list. The overloads that take a grid size or an order
 * of indices turn it into points first. A plaque comes last, since it measures the finished
 * diagram to size its board.
 */
#include "scenery/shapes/Clues.h"

#include "engine/math/Functions.h"
#include "scenery/shapes/Solids.h"

#include <algorithm>

namespace tolvane::clues {
namespace {

constexpr float ThinLine = 0.04f, BoldLine = 0.08f;

Shape line(const Points& points, float width, Paint paint) {
    return solids::stroke(points, width, glyphs::Depth, paint);
}

// Scales before it moves, so `place` stays in diagram units. Depth is not scaled: a small glyph
// stands out as far as a large one.
Shape put(const Shape& glyph, float size, Vec2 place) {
    return glyph.scaled({size, size, 1}).at(place.x, place.y);
}

// The triangle points up and rolls clockwise, hence x before y in the arctangent: a step to the
// right, (1, 0), gives 90 degrees.
Shape arrowhead(Vec2 from, Vec2 to, Paint paint) {
    return glyphs::triangle(paint).scaled({0.85f, 1, 1}).rolled(degrees(maths::atan2(to.x - from.x, to.y - from.y)));
}

} // namespace

Points gridPoints(int columns, int rows) {
    Points points;
    // With 3 columns and 2 rows, index 4 is column 1 of row 1 and lies at (0, -0.5). `outlines`
    // relies on this order to look up its cells.
    for (int i = 0; i < columns * rows; ++i)
        points.push_back({float(i % columns) - float(columns - 1) / 2, float(rows - 1) / 2 - float(i / columns)});
    return points;
}

Points circlePoints(int count, float radius) {
    return solids::polygon(count, radius);
}

Shape pattern(const Points& places, const Values& on, Paint paint) {
    const Shape full = glyphs::dot(paint), hollow = glyphs::hollowDot(paint);
    Shape shape;
    // `on` needs an entry for each place, or `at` throws; surplus entries are ignored.
    for (std::size_t i = 0; i < places.size(); ++i)
        shape += on.at(i) ? put(full, 0.8f, places[i]) : put(hollow, 0.4f, places[i]);
    return shape;
}

Shape pattern(int columns, int rows, const Values& on, Paint paint) {
    return pattern(gridPoints(columns, rows), on, paint);
}

Shape arranged(const Points& places, const std::vector<Shape>& glyphs) {
    Shape shape;
    // Here the glyphs set the count: spare places stay empty, but a glyph without a place throws.
    for (std::size_t i = 0; i < glyphs.size(); ++i) shape += put(glyphs[i], 0.7f, places.at(i));
    return shape;
}

Shape path(const Points& points, Paint paint) {
    if (points.empty()) return {};
    constexpr float startSize = 0.5f;
    Shape shape = put(glyphs::hollowDot(paint), startSize, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The first leg starts 0.2 from the middle of the ring, about the ring's own radius at
        // this size, so that its hollow stays open.
        const Vec2 to = points[i], from = moveTowards(points[i - 1], to, i == 1 ? startSize * 0.4f : 0);
        const Shape head = arrowhead(from, to, paint);
        shape += line({from, to}, BoldLine, paint);
        if (i + 1 == points.size())
            shape += put(head, 0.45f, to);
        else
            shape += put(head, 0.28f, lerp(from, to, 0.6f)) + put(glyphs::dot(paint), 0.2f, to);
    }
    return shape;
}

Shape path(const Points& places, const Values& order, Paint paint) {
    Points points;
    // Indices count from zero. A negative one becomes a huge unsigned number, so `at` throws for
    // it as well.
    for (int index : order) points.push_back(places.at(std::size_t(index)));
    Shape shape = path(points, paint);
    for (Vec2 place : places) shape += put(glyphs::dot(paint), 0.16f, place);
    return shape;
}

Shape gridLines(int columns, int rows, Paint paint) {
    const float x = float(columns) / 2, y = float(rows) / 2, overhang = ThinLine / 2;
    Shape shape;
    // Three columns give lines at -1.5, -0.5, 0.5 and 1.5. Halves are exact in floating point, so
    // the last line is not lost to rounding. The overhang fills the corners of the frame.
    for (float at = -x; at <= x; ++at) shape += line({{at, -y - overhang}, {at, y + overhang}}, ThinLine, paint);
    for (float at = -y; at <= y; ++at) shape += line({{-x, at}, {x, at}}, ThinLine, paint);
    return shape;
}

Shape outlines(int columns, int rows, const Values& groupOfCell, Paint paint) {
    constexpr float border = 0.44f;
    // Undoes `gridPoints`. Outside the grid the answer is -1, so a group that touches the edge
    // gets a line there too.
    const auto groupAt = [&](Vec2 place) {
        const int column = int(std::floor(place.x + float(columns) / 2)),
                  row = int(std::floor(float(rows) / 2 - place.y));
        const bool inside = column >= 0 && column < columns && row >= 0 && row < rows;
        return inside ? groupOfCell.at(std::size_t(row * columns + column)) : -1;
    };
    Shape shape;
    for (Vec2 cell : gridPoints(columns, rows)) {
        const int group = groupAt(cell);
        for (Vec2 out : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
            // Between two groups both cells draw their own side, each 0.06 short of the shared
            // edge.
            if (group < 0 || groupAt(cell + out) == group) continue;
            // A side ends at an outer corner, runs on into the next cell, or reaches round an inner corner.
            const auto end = [&](Vec2 along) {
                // If the next cell along is of the same group, the line goes on to 0.56, where it
                // meets that cell's own line or, at an inner corner, the side of the diagonal
                // cell. Half a line width more fills the corner.
                const float reach = groupAt(cell + along) != group ? border : 1 - border;
                return cell + out * border + along * (reach + ThinLine / 2);
            };
            shape += line({end({out.y, -out.x}), end({-out.y, out.x})}, ThinLine, paint);
        }
    }
    return shape;
}

Shape ticks(int count, float radius, Paint paint) {
    Shape shape;
    for (Vec2 point : circlePoints(count, radius)) shape += line({point, point * 1.22f}, radius * 0.1f, paint);
    return shape;
}

Shape dial(int count, float position, Paint paint) {
    const Shape hand = solids::plate({{0, 0.38f}, {0.08f, 0}, {-0.08f, 0}}, glyphs::Depth, paint, 0);
    // The ticks run from 0.41 to about 0.5, which makes the dial one unit across, and the hand
    // stops short of them at 0.38. Position 3 of 12 turns it 90 degrees, to the right.
    return ticks(count, 0.41f, paint) + put(glyphs::dot(paint), 0.22f, {}) + hand.rolled(360 * position / float(count));
}

Shape plaque(const Shape& diagram, float margin) {
    constexpr float boardDepth = 0.18f, frameDepth = 0.3f;
    const Bounds box = diagram.bounds();
    // A margin of 0.6 gives a frame 0.24 wide and adds 1.68 to both width and height.
    const float frame = margin * 0.4f, extra = 2 * (margin + frame);
    const solids::Outline edge = solids::rectangle(box.size().x + extra, box.size().y + extra, margin * 0.6f);
    const Shape board = solids::plate(solids::inset(edge, frame), boardDepth, theme().panel, 0) +
                        solids::rim(edge, frame, frameDepth, theme().trim);
    // The board moves to the diagram, which need not be centred, so the diagram keeps its origin.
    // Negative z leads away from the wall, onto the board's face.
    return board.at(box.center().x, box.center().y) + diagram.at(0, 0, -boardDepth);
}

} // namespace tolvane::clues
