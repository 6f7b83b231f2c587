#pragma once

#include "scenery/Theme.h"
#include "scenery/shapes/Shape.h"

/// What people have built, in the theme's stone, trim, wood and metal. Unless it says otherwise, each is centred on the
/// origin, stands on y = 0 and faces -z. Widths run along x and depths along z.
namespace tolvane::buildings {

/// Floors lie this far above y = 0, so that they cover the ground and paths of a terrain. Lay flat clues on top of it.
inline constexpr float FloorTop = 0.2f;
inline constexpr float WallThickness = 2;
inline constexpr float DoorWidth = 12, DoorHeight = 20;

// Floors and ways

Shape paving(float width, float depth, Color color = theme().stone);
/// Rings of slabs round a middle stone.
Shape roundPaving(float radius, Color color = theme().stone);
/// Paved like a floor at y = 0, on a base that reaches `height` down.
Shape platform(float width, float depth, float height = 4);
Shape roundPlatform(float radius, float height = 4);
/// From the origin up to (0, rise, run), between low side walls that add 1.5 to each side.
Shape stairs(float width, float rise, float run);
/// A cloth laid up the middle of those stairs, over each tread and down each riser, of this width.
Shape stairRunner(float width, float rise, float run, Color color = theme().trim);
/// Stone, from the origin to (0, 0, length), with parapets 4 high and an arch that reaches a fifth of its length down.
Shape bridge(float length, float width = 12);
/// Planks and handrails, from the origin to (0, 0, length).
Shape boardwalk(float length, float width = 10);
/// These follow points on the ground, and are 6 high.
Shape railing(const std::vector<Vec3>& points, Color color = theme().metal);
Shape fence(const std::vector<Vec3>& points);
/// Two rails on sleepers, with their tops 0.8 above the points.
Shape rails(const std::vector<Vec3>& points, float gauge = 5);
Shape pipe(const std::vector<Vec3>& points, float radius = 1, Color color = theme().metal);

// Walls and supports

/// A hole in a wall, whose middle is `x` from the wall's. Its frame is 1.4 wide and stands 0.4 proud.
struct Opening {
    float x = 0, width = DoorWidth, height = DoorHeight, sill = 0;
};
using Openings = std::vector<Opening>;
constexpr Opening doorway(float x = 0) {
    return {x};
}
constexpr Opening window(float x = 0) {
    return {x, 6, 9, 9};
}

/// Masonry whose faces are at z = -1 and 1, with a footing 1.6 high and a coping that both stand 0.3 proud.
Shape wall(float width, float height, const Openings& openings = {}, Color color = theme().stone);
/// A wall round the origin, between two bearings that run clockwise from z.
Shape curvedWall(float radius, float height, float from = 0, float to = 360, Color color = theme().stone);
/// Its square base and capital are 2.8 radii wide.
Shape pillar(float height = 24, float radius = 1.8f, Color color = theme().stone);
/// A round arch whose opening has this size. Its piers are 3 wide, and it stands 3.6 higher than its opening.
Shape arch(float width = 14, float height = 24, float depth = 4);
/// Two posts under a double, upswept beam, round an opening of this size.
Shape gate(float width = 16, float height = 24, Color color = theme().trim);
/// A lattice tower whose top is half as wide as its base.
Shape pylon(float height, float width = 8, Color color = theme().metal);

// Roofs, with their eaves at y = 0

/// Its gable faces -z.
Shape gableRoof(float width, float depth, float height, Color color = theme().trim);
/// Four hollow slopes that rise to a knob.
Shape pagodaRoof(float width, float depth, float height, Color color = theme().trim);
/// Half a ribbed ball, with a knob 0.25 radii high.
Shape dome(float radius, Color color = theme().trim);

// Whole buildings

enum class Ceiling { Open, Skylight, Beams, Closed };
/// The size is that of the inside: the inner faces of the walls are at half the width and depth from the origin, and
/// the outer faces 2 further. An opening's x runs to the right as seen from outside.
struct Room {
    float width = 40, depth = 40, height = 28;
    Openings front = {doorway()}, back, left, right;
    Ceiling ceiling = Ceiling::Skylight; ///< It is 2 thick.
    Color color = theme().stone;
};
/// A paved room that can be entered.
Shape room(const Room& plan = {});
/// A porch to stand before a wall whose face is at z = 0. It reaches to z = -12, leaves 18 free between its middle
/// pillars, and carries a pediment from `height` up to a quarter of its width higher.
Shape templeFront(float width = 44, float height = 28);
/// Pillars on a round floor, under a dome that starts at `height` + 2. The ways along z and x are free.
Shape pavilion(float radius = 16, float height = 24);
/// These are solid, with painted doors and windows. Roofs come on top of the height.
Shape house(float width = 26, float depth = 24, float height = 22, Color color = theme().stone, bool lit = false);
Shape domedHouse(float radius = 16, float height = 20, Color color = theme().stone, bool lit = false);
Shape tower(float radius = 9, float height = 60, Color color = theme().stone, bool lit = false);
/// Its base is a quarter of its height wide.
Shape obelisk(float height = 30, Color color = theme().stone);

// Furniture

inline constexpr Color Lamplight = Color::hex(0xffeab0);
/// A lantern 2 wide and 3.4 high, and the same on a post of this height.
Shape lantern(Color light = Lamplight);
Shape lamp(float height = 16, Color light = Lamplight);
/// 11 wide and 3.6 deep, with its seat at 3.4.
Shape bench();
Shape crate(float size = 5);
/// 4 wide and 5.5 high.
Shape barrel();
/// A cloth 4 wide that hangs from the top of a pole.
Shape banner(float height = 24, Color color = theme().trim);

} // namespace tolvane::buildings
