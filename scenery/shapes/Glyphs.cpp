/*
 * Draws signs about one unit across from outlines given in tenths of a unit. Points pass through
 * `fill` or `line`, which convert them to units and make a plate or a stroke; the resulting shapes
 * are then turned, mirrored or added together. Symbols and digits are tables of drawing functions
 * that run when asked for. Paint comes at the end, in the public functions, so the drawings inside
 * need not carry one.
 */
#include "scenery/shapes/Glyphs.h"

#include "engine/math/Functions.h"
#include "scenery/shapes/Solids.h"

#include <algorithm>
#include <string>

namespace tolvane::glyphs {
namespace {

using solids::polar;
/// Figures are drawn on a grid of tenths, from -5 to 5.
using Points = std::vector<Vec2>;
constexpr float Grid = 0.1f;

// Applied once, inside `fill` and `line`. Whatever moves a finished shape with `at` must already
// be in units: the 0.2 between the chevrons in the table is two tenths.
Points fromGrid(Points points) {
    for (Vec2& point : points) point = point * Grid;
    return points;
}

Points operator+(Points a, const Points& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Angles run clockwise from the top, and `to` may lie before `from`.
Points arc(Vec2 center, float radius, float from, float to) {
    // No step turns more than 26 degrees: a sweep of 240 takes 10 steps and gives 11 points, both
    // ends included, so that arcs can be joined to further points. The two angles must differ, or
    // there is no step to divide by.
    const int steps = int(std::ceil(std::abs(to - from) / 26));
    Points points;
    for (int i = 0; i <= steps; ++i) points.push_back(center + polar(radius, lerp(from, to, float(i) / float(steps))));
    return points;
}

Shape fill(const Points& outline) {
    return solids::plate(fromGrid(outline), Depth, {}, 0);
}

Shape line(const Points& points, bool closed = false) {
    return solids::stroke(fromGrid(points), LineWidth, Depth, {}, closed);
}

Shape spot(Vec2 center, float radius) {
    return fill(solids::polygon(radius > 2 ? 20 : 12, radius)).at(center.x * Grid, center.y * Grid);
}

Shape circle(Vec2 center, float radius) {
    return line(solids::polygon(18, radius), true).at(center.x * Grid, center.y * Grid);
}

// The copies turn about the origin, so the part has to be drawn where the first copy belongs, away
// from the middle.
Shape around(const Shape& part, int count) {
    Shape shape;
    for (int i = 0; i < count; ++i) shape += part.rolled(360.0f * float(i) / float(count));
    return shape;
}

// Height shrinks along with width, which keeps the proportions, while depth stays. Narrow shapes
// are not enlarged.
Shape fitted(const Shape& shape) {
    const float width = shape.bounds().size().x;
    return width > 1 ? shape.scaled({1 / width, 1 / width, 1}) : shape;
}

Shape spiral() {
    Points points;
    // One and three quarter turns, with the radius growing from 0.8 to 5, the edge of the grid.
    for (float angle = 0; angle <= 630; angle += 30) points.push_back(polar(0.8f + angle / 150, angle));
    return line(points);
}

Shape wave(float y) {
    Points points;
    // The angle spans about 9.4 radians from end to end, one and a half waves.
    for (float x = -5; x <= 5; ++x) points.push_back({x, y + maths::sin(x * 0.94f)});
    return line(points);
}

using Drawing = Shape (*)();
// The position in this table is the index that `symbol` takes, so reordering it changes the signs
// that callers get. It needs SymbolCount entries: a missing one would be a null function.
constexpr Drawing Symbols[SymbolCount] = {
    [] { return dot(); },
    [] { return triangle(); },
    [] { return square(); },
    [] { return star(); },
    [] { return around(fill(solids::rectangle(10, 3)), 4); },
    [] {
        // A crescent: the outer arc runs from the top round the left to the bottom, and the inner
        // one returns to the top. Were both to run the same way, the outline would cross itself.
        return fill(arc({0.8f, 0}, 5, 30, -210) + arc({3.2f, 0}, 3.9f, -158, -22));
    },
    [] { return hollowDot(); },
    [] { return diamond(); },
    [] {
        return around(fill({{-4, 4.6f}, {4, 4.6f}, {0, -0.7f}}), 2);
    },
    [] {
        return fill(arc({0, -1.6f}, 3.4f, 60, 300) + Points{{0, 5.2f}});
    },
    [] {
        return fill({{2, 5.4f}, {0.8f, 1}, {3.8f, 1}, {-2, -5.4f}, {-0.8f, -1}, {-3.8f, -1}});
    },
    [] {
        // Right half of a heart. The arc starts at -62 degrees because it meets the middle line
        // there, so that the mirrored half joins without a gap.
        return fill(arc({2.3f, 1.9f}, 2.6f, -62, 125) + Points{{0, -4.8f}, {0, 0}}).withMirror();
    },
    [] { return wave(1.9f) + wave(-1.9f); },
    [] {
        return spot({}, 2.4f) + around(line({{0, 3.3f}, {0, 5.2f}}), 8);
    },
    [] {
        return line(Points{{-3.4f, -4.8f}} + arc({0, 0.8f}, 3.4f, -90, 90) + Points{{3.4f, -4.8f}});
    },
    [] {
        // From 270 back to 90 the arc passes through the bottom; from -90 to 90 it would bulge
        // upwards.
        return line(Points{{-3.6f, 5}} + arc({0, 2}, 3.6f, 270, 90) + Points{{3.6f, 5}}) + line({{0, 5}, {0, -5}});
    },
    spiral,
    [] {
        return around(line(arc({0, -2.6f}, 5.6f, -66, 66)), 2) + spot({}, 1.5f);
    },
    [] {
        return fill({{-4, -3.6f}, {-5, 3.4f}, {-2.2f, 0.4f}, {0, 4.4f}, {2.2f, 0.4f}, {5, 3.4f}, {4, -3.6f}});
    },
    [] {
        return circle({0, 2.6f}, 2) + line({{0, 0.6f}, {0, -4.5f}, {2.8f, -4.5f}}) + line({{0, -2.2f}, {2.4f, -2.2f}});
    },
    [] {
        return fill({{0, 5.2f}, {3, 1}, {1.5f, 1}, {4.2f, -3}, {0.8f, -3}, {0.8f, -5}, {0, -5}}).withMirror();
    },
    [] {
        return line({{-3, -5}, {-3, 5}}) + fill({{-3, 5}, {4.6f, 2.2f}, {-3, -0.6f}});
    },
    [] { return chevron().at(0, 0.2f) + chevron().at(0, -0.2f); },
    [] {
        return around(spot({0, 2.6f}, 2.3f), 3).at(0, -0.06f);
    },
    [] {
        // Half a ladder: one post, the right half of the top rung, the left half of the bottom one
        // and half of the middle one. The mirror completes all three.
        return (line({{2.6f, -5}, {2.6f, 5}}) + around(line({{0, 3}, {2.6f, 3}}), 2) + line({{}, {2.6f, 0}}))
            .withMirror();
    },
    [] {
        return fill({{5.2f, 0},
                     {3, -2.4f},
                     {0.4f, -2.7f},
                     {-2.4f, -0.7f},
                     {-5, -2.8f},
                     {-5, 2.8f},
                     {-2.4f, 0.7f},
                     {0.4f, 2.7f},
                     {3, 2.4f}});
    },
    [] {
        return fill({{0, 5}, {5, 0.4f}, {3.5f, 0.4f}, {3.5f, -4.6f}, {1.1f, -4.6f}, {1.1f, -1}, {0, -1}}).withMirror();
    },
    [] {
        return line(arc({0, -0.4f}, 4, 95, 265)) + line({{0, 5}, {0, -4.4f}}) + line({{-2.4f, 2.6f}, {2.4f, 2.6f}});
    },
};

// The stroke ends on the ring, 2.7 from its middle. The nine is this figure turned upside down, so
// a change here alters both.
Shape six() {
    return circle({0, -1.7f}, 2.7f) + line({{-2.3f, -0.3f}, {1.2f, 4.8f}});
}

constexpr Drawing Digits[10] = {
    [] {
        // Two half circles; closing the line draws the straight left side, as the step from one
        // arc to the other draws the right.
        return line(arc({0, 1.8f}, 2.6f, -90, 90) + arc({0, -1.8f}, 2.6f, 90, 270), true);
    },
    [] {
        return line({{-2.1f, 2.4f}, {0.6f, 4.6f}}) + line({{0.6f, 5}, {0.6f, -5}});
    },
    [] {
        return line(arc({0, 1.9f}, 2.5f, -80, 128) + Points{{-2.2f, -4.2f}}) + line({{-2.8f, -4.35f}, {3, -4.35f}});
    },
    [] {
        return line(arc({0, 2.3f}, 2.1f, -75, 190)) + line(arc({0, -2.1f}, 2.35f, -10, 260));
    },
    [] {
        return line({{0.4f, 4.8f}, {-2.6f, -1.8f}, {3.4f, -1.8f}}) + line({{1.6f, 1}, {1.6f, -5}});
    },
    [] {
        return line({{2.6f, 4.35f}, {-1.6f, 4.35f}, {-2.1f, 0}}) + line(arc({-0.1f, -1.7f}, 2.7f, -50, 245));
    },
    six,
    [] {
        return line({{-3, 4.35f}, {2.4f, 4.35f}, {-1.2f, -4.9f}});
    },
    [] {
        return circle({0, 2.4f}, 2) + circle({0, -2}, 2.4f);
    },
    [] { return six().rolled(180); },
};

Shape figure(char character) {
    switch (character) {
    case '+': return around(line({{}, {0, 3.6f}}), 4);
    case '-': return line({{-2.8f, 0}, {2.8f, 0}});
    case '=': return around(line({{-3.6f, 1.5f}, {3.6f, 1.5f}}), 2);
    case '<': return chevron().rolled(-90);
    case '>': return chevron().rolled(90);
    case 'x': return figure('+').rolled(45);
    case '/': return line({{-2, -4.6f}, {2, 4.6f}});
    case '?': return line(arc({0, 2.2f}, 2.2f, -85, 150) + Points{{0, -0.6f}, {0, -2.2f}}) + spot({0, -4.1f}, 0.9f);
    case '!': return line({{0, 5}, {0, -2.2f}}) + spot({0, -4.1f}, 0.9f);
    // Other characters give an empty shape, which still takes up its step in a row.
    default: return character >= '0' && character <= '9' ? Digits[character - '0']() : Shape();
    }
}

Shape rowsOfPips(int count) {
    // Ten pips make 4 columns and 3 rows, the last with 2 pips, which `row` centres. The step is
    // in units and the radius in tenths, so a pip's radius is 0.36 of a step and neighbours do not
    // touch.
    const int columns = int(std::ceil(std::sqrt(float(count)))), rows = (count + columns - 1) / columns;
    const float step = 1.05f / float(columns);
    Shape shape;
    for (int i = 0; i < rows; ++i) {
        const std::vector<Shape> spots(std::size_t(std::min(columns, count - i * columns)), spot({}, step * 3.6f));
        shape += row(spots, step).at(0, (float(rows - 1) / 2 - float(i)) * step);
    }
    return shape;
}

} // namespace

Shape symbol(int index, Paint paint) {
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: index -1 gives the last symbol.
    return Symbols[(index % SymbolCount + SymbolCount) % SymbolCount]().painted(paint);
}

Shape pips(int count, Paint paint) {
    if (count > 9) return rowsOfPips(count).painted(paint);
    // Dice add their pips in opposite pairs.
    constexpr Vec2 pairs[] = {{3.4f, 3.4f}, {-3.4f, 3.4f}, {3.4f, 0}, {0, 3.4f}};
    constexpr float radius = 1.35f;
    // An odd count puts one pip in the middle. Five is that pip and the first two pairs, the
    // diagonals; nine uses all four pairs. More would run past the table, so larger counts go to
    // `rowsOfPips`.
    Shape shape = count % 2 == 1 ? spot({}, radius) : Shape();
    for (int i = 0; i < count / 2; ++i) shape += around(spot(pairs[i], radius), 2);
    return shape.painted(paint);
}

Shape numeral(int number, Paint paint) {
    std::vector<Shape> figures;
    for (char character : std::to_string(number)) figures.push_back(figure(character));
    // Figures stand 0.76 apart, so 12 has its middles at -0.38 and 0.38. The minus of a negative
    // number is a figure too and is shrunk with the rest.
    return fitted(row(figures, 0.76f)).painted(paint);
}

Shape tally(int count, Paint paint) {
    constexpr float step = 2.4f;
    Shape shape;
    for (int i = 0; i < count; ++i) {
        // Each full five adds a gap of 1, which puts the sixth stroke at 13 instead of 12.
        const float x = float(i) * step + float(i / 5);
        // The fifth stroke crosses the four before it: at x = 9.6 it runs from -1.44 to 8.64, past
        // strokes that stand at 0 to 7.2.
        shape += i % 5 == 4 ? line({{x - 4.6f * step, -2.6f}, {x - 0.4f * step, 2.6f}}) : line({{x, -4.5f}, {x, 4.5f}});
    }
    // Strokes are laid out rightwards from zero, so they are centred before they are fitted.
    return fitted(shape.at(-shape.bounds().center().x, 0)).painted(paint);
}

Shape sign(char character, Paint paint) {
    return figure(character).painted(paint);
}

Shape arrow(Paint paint) {
    return fill({{0, 5}, {3.8f, 0.2f}, {1.2f, 0.2f}, {1.2f, -5}, {-1.2f, -5}, {-1.2f, 0.2f}, {-3.8f, 0.2f}})
        .painted(paint);
}

Shape chevron(Paint paint) {
    return line({{-3.8f, -2}, {0, 1.8f}, {3.8f, -2}}).painted(paint);
}

Shape triangle(Paint paint) {
    return fill({{0, 4.8f}, {4.9f, -3.8f}, {-4.9f, -3.8f}}).painted(paint);
}

Shape turnArrow(bool clockwise, Paint paint) {
    // The arc goes clockwise from the right, by the bottom and left, to the top, where the head
    // points on to the right. The other direction is its mirror image.
    const Shape head = fill({{-0.2f, 5.9f}, {3.2f, 3.3f}, {-0.2f, 1.3f}});
    return (line(arc({}, 3.6f, 90, 360)) + head).scaled({clockwise ? 1.0f : -1.0f, 1, 1}).painted(paint);
}

Shape dot(Paint paint) {
    return spot({}, 4.5f).painted(paint);
}

Shape hollowDot(Paint paint) {
    return circle({}, 3.85f).painted(paint);
}

Shape square(Paint paint) {
    return fill(solids::rectangle(8, 8)).painted(paint);
}

Shape hollowSquare(Paint paint) {
    return line(solids::rectangle(6.7f, 6.7f), true).painted(paint);
}

Shape diamond(Paint paint) {
    return fill({{0, 5.2f}, {3.3f, 0}, {0, -5.2f}, {-3.3f, 0}}).painted(paint);
}

Shape polygon(int sides, Paint paint) {
    return fill(solids::polygon(sides, 5)).painted(paint);
}

Shape cross(Paint paint) {
    return around(line({{}, {3.8f, 3.8f}}), 4).painted(paint);
}

Shape check(Paint paint) {
    return line({{-4.2f, 0}, {-1.4f, -3}, {4.2f, 3.6f}}).painted(paint);
}

Shape star(Paint paint) {
    Points outline;
    // The tips reach 5.4 at the top but only about 4.4 at the bottom, so the star is lowered by
    // 0.4 to sit in the middle.
    for (int i = 0; i < 10; ++i) outline.push_back(polar(i % 2 ? 2.3f : 5.4f, float(i) * 36) - Vec2{0, 0.4f});
    return fill(outline).painted(paint);
}

Shape padlock(Paint paint) {
    const Shape shackle = line(Points{{-2.2f, 0}} + arc({0, 2.2f}, 2.2f, -90, 90) + Points{{2.2f, 0}});
    // The body is moved in units and its top comes to 0.06, just over the feet of the shackle at
    // 0.
    return (shackle + fill(solids::rectangle(7.6f, 5.6f, 0.6f)).at(0, -0.22f)).painted(paint);
}

Shape row(const std::vector<Shape>& glyphs, float spacing) {
    Shape shape;
    // Starts one step before the first glyph, since the loop adds the spacing before it places:
    // three glyphs 0.76 apart start from -1.52 and land at -0.76, 0 and 0.76.
    float x = -spacing * (float(glyphs.size()) + 1) / 2;
    for (const Shape& glyph : glyphs) shape += glyph.at(x += spacing, 0);
    return shape;
}

} // namespace tolvane::glyphs
