#pragma once

#include "scenery/Theme.h"
#include "scenery/shapes/Shape.h"

/// Signs for tiles, buttons and clues. Each is mounted on a wall, centred on the origin, `Depth` thick, and about one
/// unit across: scale it to size.
namespace tolvane::glyphs {

inline constexpr float Depth = 0.04f;
inline constexpr float LineWidth = 0.13f;

/// Signs that nobody would confuse, the plainest first:
///  0 disc, 1 triangle, 2 square, 3 star, 4 plus, 5 crescent, 6 ring, 7 diamond, 8 hourglass, 9 drop, 10 bolt,
/// 11 heart, 12 waves, 13 sun, 14 arch, 15 trident, 16 spiral, 17 eye, 18 crown, 19 key, 20 tree, 21 flag,
/// 22 chevrons, 23 clover, 24 ladder, 25 fish, 26 house, 27 anchor. Further indices start again.
Shape symbol(int index, Paint paint = theme().ink);
inline constexpr int SymbolCount = 28;

/// As on dice up to nine, and in rows beyond.
Shape pips(int count, Paint paint = theme().ink);
/// One unit high; numbers of several digits shrink to stay one unit wide.
Shape numeral(int number, Paint paint = theme().ink);
/// Upright strokes, with every fifth struck through the four before it.
Shape tally(int count, Paint paint = theme().ink);
/// One of + - = < > x / ? !; nothing for any other character.
Shape sign(char character, Paint paint = theme().ink);

/// These point up; roll them clockwise for other directions.
Shape arrow(Paint paint = theme().ink);
Shape chevron(Paint paint = theme().ink);
Shape triangle(Paint paint = theme().ink);
Shape turnArrow(bool clockwise = true, Paint paint = theme().ink);

Shape dot(Paint paint = theme().ink);
Shape hollowDot(Paint paint = theme().ink);
Shape square(Paint paint = theme().ink);
Shape hollowSquare(Paint paint = theme().ink);
Shape diamond(Paint paint = theme().ink);
/// A regular polygon with a corner at the top.
Shape polygon(int sides, Paint paint = theme().ink);
/// Diagonal.
Shape cross(Paint paint = theme().ink);
Shape check(Paint paint = theme().ink);
Shape star(Paint paint = theme().ink);
Shape padlock(Paint paint = theme().ink);

/// Glyphs side by side, centred, with this distance between their middles.
Shape row(const std::vector<Shape>& glyphs, float spacing = 1.2f);

} // namespace tolvane::glyphs
