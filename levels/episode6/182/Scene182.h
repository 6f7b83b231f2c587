#pragma once

#include "levels/episode6/182/Level182.h"
#include "scenery/Scenery.h"

/// What the files of the harbour's scene share.
namespace tolvane::harbour {

inline constexpr Color Coral = Color::hex(0xe8645c), Cream = Color::hex(0xfbeedd), Navy = Color::hex(0x35477a);

/// A body of revolution in upright stripes of two colours.
Shape striped(int stripes, const std::vector<Vec2>& profile, Color first, Color second = Cream);
/// It is tied at the origin, and 3.4 radii high.
Shape balloon(float radius, Color color);

/// Launcher `number` on the ground at `pad`, with its flight to the view `landing`.
void buildLauncher(Scene& scene, int number, Vec3 pad, View& landing);
/// The lid that locks the second launcher's controls.
void buildLid(Scene& scene);
/// The ride straight up from the last launcher, and the note that hangs there.
void buildHighNote(Scene& scene);

/// The dot panel with this index, from 0, and the way to it.
props::Stand buildDotPanel(View& from, int index, const Spot& spot);
Shape laserTarget();
/// The cannon fires north, at a board that stands `BoardDistance` from it.
void buildLaser(View& from, Vec3 spot);
inline constexpr float BoardDistance = 44;
/// The ship with this index, from 0, with its stacks of cubes and the way to them.
void buildShip(View& from, int index, const Spot& spot);

} // namespace tolvane::harbour
