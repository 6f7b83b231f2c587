/*
 * Builds the houses' architecture as plain shapes and places none of it in the scene: each
 * function hands its result back to the caller. archOutline gives the one pointed curve behind the
 * walls, the porch and the vents; archedWall cuts it out of a wall face, and houseWalls turns
 * eight such walls into an octagonal drum with the porch in front. Depths within a house run from
 * the gate at z = 0 to the drum's centre at DomeZ.
 */
#include "levels/episode6/176/Scene176.h"

// Whitewash, pointed arches and glazed tiles.
namespace tolvane::scene176 {
namespace {

using namespace solids;

constexpr Color Lapis = Color::hex(0x2f6f9a), Glaze = Color::hex(0x45bdb8);
constexpr float Apothem = DomeZ - DoorZ, Side = 22.4f, WallHeight = 26;

Shape bothSides(const Shape& front) {
    return front + front.yawed(180);
}

/// Fills the lower part of an arch, and makes a window of the rest.
Shape lattice(Vec2 opening) {
    constexpr float Sill = 8;
    Shape shape = block({opening.x + 0.2f, Sill, 1.2f}, Ochre, 0) + block({opening.x, 0.6f, 2.6f}, Glaze).at(0, Sill);
    for (float x : {-0.25f, 0.0f, 0.25f})
        shape += block({0.35f, opening.y - Sill, 0.35f}, theme().wood, 0).at(x * opening.x, Sill);
    // For a window 20 high the cross-bars fall at 11, 13.6 and 16.2; the next, 18.8, passes the
    // limit of 18, which keeps them out of the arch's tip.
    for (float y = Sill + 3; y < opening.y - 2; y += 2.6f)
        shape += box({opening.x, 0.3f, 0.3f}, theme().wood, 0).at(0, y);
    return shape;
}

Shape porch() {
    constexpr float Width = 26, Height = 33;
    const Shape turret = prism(8, 2.3f, Height + 3, theme().stone) + prism(8, 2.6f, 4, Ochre) +
                         prism(8, 2.8f, 1, Lapis).at(0, Height + 2.5f) +
                         lathe(8, {{2, 0}, {2.6f, 1.6f}, {1.8f, 3.4f}, {0, 5.6f}}, Glaze).at(0, Height + 3.5f);
    // Set at DoorZ / 2 + 0.4 below, the cheeks reach from z = 0.9 to 0.1 short of DoorZ, closing
    // the passage between gate and drum whatever its depth.
    const Shape cheek = block({2, 22, DoorZ - 1}, theme().stone, 0) + block({2.4f, 4, DoorZ - 1.2f}, Glaze, 0);
    Shape shape = archedWall(Width, Height, {16, 28}).at(0, 0, -2) + turret.at(Width / 2 + 1, 0, -2).withMirror();
    shape += frieze(Width - 3).at(0, Height - 1.9f, -3) + merlons(Width - 2).at(0, Height, -2);
    // The gate sinks in a square frame, under a tiled tympanum.
    shape += block({3.5f, GateHeight, 2}, Ochre, 0).at(GateWidth / 2 + 1.75f, 0).withMirror();
    shape += block({19, 9, 2}, Lapis, 0).at(0, GateHeight) + glyphs::symbol(9).scaled(4).at(0, GateHeight + 3.3f, -1);
    return shape + cheek.at(8.4f, 0, DoorZ / 2 + 0.4f).withMirror() +
           rowOf(box({19, 0.8f, 0.8f}, theme().wood, 0), 5, {0, 22.4f, 2.5f}, {0, 22.4f, 12});
}

// The column rules repeat every 2 or 4 columns, so they close round the dome only while its column
// count is a multiple of 4, as 32 is. In pattern 1, course 1 has Lapis at columns 3, 7 and so on
// to 31.
Color domeTile(int pattern, int course, int column) {
    switch (pattern) {
    case 0: return course % 4 == 1 && column % 2 == 0 ? theme().ink : course == 0 ? Lapis : Glaze;
    case 1: return (course + column) % 4 == 0 ? Lapis : (course + column) % 4 == 2 ? Glaze : theme().ink;
    default: return column % 4 == 0 ? theme().ink : course % 3 == 0 ? Glaze : Lapis;
    }
}

} // namespace

Shape frieze(float width, float height) {
    // The end lozenges are centred 0.6 of the height from the edge; with a radius of 0.36 they
    // leave a margin of 0.24.
    const float reach = width / 2 - height * 0.6f;
    const Shape lozenge = plate(polygon(4, height * 0.36f), 0.3f, theme().ink, 0);
    return plate(width, height, 0.2f, Lapis, 0) + rowOf(lozenge, int(width / height), {-reach, 0, 0}, {reach, 0, 0});
}

Shape merlons(float width) {
    const Shape merlon =
        bothSides(plate({{-1.1f, 0}, {1.1f, 0}, {1.1f, 1}, {0, 2.4f}, {-1.1f, 1}}, 0.6f, theme().stone, 0));
    // A width of 22.4 gives int(6.59) = 6 merlons, 3.84 apart; below 3.4 the count is zero.
    return rowOf(merlon, int(width / 3.4f), {1.6f - width / 2, 0, 0}, {width / 2 - 1.6f, 0, 0});
}

// Runs from the left foot over the tip to the right foot and leaves the base open, so that callers
// can append corners. The curve starts 0.62 of the width below the tip, so the height must exceed
// that: an opening of 16 by 28 has straight sides up to 18.08.
Outline archOutline(float width, float height) {
    constexpr Vec2 Curve[] = {{0.5f, 0.62f}, {0.46f, 0.44f}, {0.35f, 0.27f}, {0.18f, 0.12f}};
    Outline outline{{-width / 2, 0}};
    for (Vec2 point : Curve) outline.push_back({-point.x * width, height - point.y * width});
    outline.push_back({0, height});
    // Starts below the tip, so that the tip is not doubled, and fixes its start before the outline
    // grows.
    for (int i = int(outline.size()) - 2; i >= 0; --i) outline.push_back({-outline[i].x, outline[i].y});
    return outline;
}

Shape archedWall(float width, float height, Vec2 opening, Color color) {
    const Outline arch = archOutline(opening.x, opening.y);
    Outline face = arch;
    // From the arch's right foot the outline goes out, up, across and down to the left, so the
    // opening is a notch in the wall's base and not a hole.
    face.insert(face.end(), {{width / 2, 0}, {width / 2, height}, {-width / 2, height}, {-width / 2, 0}});
    const float pier = (width - opening.x) / 2;
    return bothSides(plate(face, 1, color, 0) + stroke(arch, 1.1f, 1.25f, Glaze) +
                     plate(pier - 0.2f, 4, 1.15f, Ochre, 0).at((width - pier) / 2 + 0.1f, 2).withMirror());
}

Shape houseWalls(float backOpening) {
    constexpr Vec2 Window{9, 20};
    const Shape crown = bothSides(frieze(Side - 2).at(0, WallHeight - 1.4f, -1)) +
                        block({Side + 0.6f, 1, 3.4f}, Ochre, 0).at(0, WallHeight) +
                        merlons(Side).at(0, WallHeight + 1, -1) +
                        block({Side - 1.6f, DomeHeight - WallHeight, 3}, theme().stone, 0).at(0, WallHeight, 1.7f) +
                        prism(6, 1.8f, WallHeight, theme().stone, 0).at(Side / 2 - 0.4f, 0);
    Shape drum;
    for (int side = 0; side < 8; ++side) {
        const Shape wall = side == 0   ? archedWall(Side, WallHeight, {GateWidth, GateHeight})
                           : side == 4 ? archedWall(Side, WallHeight, {backOpening, 23})
                                       : archedWall(Side, WallHeight, Window) + lattice(Window);
        // Moved out first and turned afterwards, so that each wall swings round the drum's centre;
        // side 0 faces the porch and side 4 lies opposite. The crown has a pillar at one end only,
        // since the next wall brings the other.
        drum += (wall + crown).at(0, 0, -Apothem).yawed(45.0f * float(side));
    }
    drum += buildings::roundPaving(Apothem + 2, theme().path) + ring(11, 12, 0.24f, Glaze, 32).laidFlat() +
            ring(20, 21.5f, 0.24f, Lapis, 32).laidFlat();
    return drum.at(0, 0, DomeZ) + porch();
}

Shape tiledDome(int pattern) {
    constexpr int Columns = 32;
    constexpr Vec2 Profile[] = {{24.6f, -0.5f}, {24.6f, 2.5f},  {25, 5.5f},    {24.6f, 8.5f},
                                {23.4f, 11.5f}, {21.6f, 14.5f}, {19, 17.5f},   {16, 20},
                                {12.6f, 22.4f}, {9, 24.4f},     {5.4f, 26.4f}, {2, 29}};
    const auto corner = [&](int course, int column) {
        const Vec2 around = polar(Profile[course].x, 360.0f * float(column) / Columns);
        return Vec3{around.x, Profile[course].y, around.y};
    };
    Shape dome;
    for (int course = 0; course + 1 < std::ssize(Profile); ++course)
        for (int column = 0; column < Columns; ++column) {
            const Vec3 a = corner(course, column), b = corner(course, column + 1), c = corner(course + 1, column + 1),
                       d = corner(course + 1, column);
            const Color tile = domeTile(pattern, course, column);
            dome.addQuad(a, b, c, d, tile);
            // The same tile with its corners reversed, so that the dome also shows from inside.
            dome.addQuad(d, c, b, a, tile);
        }
    return mottled(dome) +
           lathe(8, {{2.4f, 0}, {0.6f, 2}, {1.6f, 3.6f}, {0.4f, 5}, {0, 9}}, theme().stone).at(0, 28.6f);
}

Shape windTower(float height) {
    const Shape vent = plate(archOutline(1.5f, 9), 0.1f, theme().panel, 0);
    const Shape face = rowOf(vent, 3, {-2.4f, height + 1.5f, -4.5f}, {2.4f, height + 1.5f, -4.5f}) +
                       merlons(10.4f).at(0, height + 13, -4.2f) +
                       rod({-6.5f, height - 3, -2}, {6.5f, height - 3, -2}, 0.3f, theme().wood, 4);
    return taperedBlock({11, height, 11}, 0.72f, Ochre) + block({9, 12, 9}, theme().stone).at(0, height) +
           block({10, 1, 10}, Glaze).at(0, height + 12) + ringOf(face, 4);
}

Shape terrace(const Outline& outline, float height) {
    // The ground's top is at y = 0. With a height of 10 the body fills -10 to -1 and the rim -1.35
    // to -0.15, overlapping so that no gap shows.
    return layered(slab(inset(outline, 0.5f), height - 1, Ochre, 0), 3).at(0, -height) +
           slab(outline, 1.2f, theme().stone, 0).at(0, -1.35f) +
           slab(inset(outline, 1.6f), 0.5f, theme().ground, 0).at(0, -0.5f);
}

} // namespace tolvane::scene176
