#pragma once

#include "scenery/Scene.h"
#include "scenery/shapes/Solids.h"

/// What is pressed, pulled and turned. All of it is mounted on a wall: its back is at z = 0.
namespace tolvane::props {

/// The dark face of a puzzle with a metal edge. Its face is at z = 0 and its body behind that.
Shape panel(Vec2 size);
Shape panel(const solids::Outline& outline);
/// The same panel with openings right through it, where a part passes in and out of the machine behind.
Shape piercedPanel(Vec2 size, std::span<const Rect> openings);

/// Sinks as its value rises, and glows with a highlight. `sign` lies on its face.
Model button(float radius = 0.6f, const Shape& sign = {}, int sides = 16);
Shape buttonFrame(float radius = 0.6f, int sides = 16);

/// A ribbed grip that slides by `travel`. A handle that the logic moves by k for each pointer unit keeps up with the
/// finger when it travels `fingerTravel(k, distance)`.
Model handle(Vec2 travel, Vec2 size = {1, 1});
/// The grey twin that stands in for a handle while it is locked.
Model lockedHandle(Vec2 travel, Vec2 size = {1, 1});
/// The groove from the origin to `travel`, with a notch at each of `stops` even stops.
Shape groove(Vec2 travel, int stops = 2);
float fingerTravel(float factor, float distance = 9);
/// The groove that a lever's grip sweeps round its pivot at the origin, from `from` to `to` degrees clockwise from the
/// top, with a notch at either end.
Shape swingGroove(float radius, float from, float to);

/// A knurled disc that turns clockwise as its value rises about `axis`. Without a face it has a pointer to the top.
Model dial(float radius, Vec3 axis, const Shape& face = {}, int sides = 20);

/// An arm that stands up from its pivot, with a grip at `length`.
Shape leverArm(float length);
Shape leverGrip();

/// A pale tile with an accent edge. `face` lies on it; draw it in `tileInk()`.
Model tile(const solids::Outline& outline, const Shape& face = {});
Model tile(float size, const Shape& face = {});
/// A tile that stays where it is.
Shape fixedTile(const solids::Outline& outline, const Shape& face = {});
/// The hollow in which a tile lies.
Shape tileBed(const solids::Outline& outline);
Color tileInk();
inline constexpr float TileDepth = 0.25f;

/// A dim gem in a collar, which a highlight lights.
Shape light(float radius = 0.35f, Color color = Energy);

/// A hollow with an accent edge, for an item of this outline.
Model socket(const solids::Outline& outline);
/// A socket that stands before a greater thing that is touched as itself, as a portal's key socket before its gate:
/// touched exactly where it is drawn.
Model closeSocket(const solids::Outline& outline);
/// A socket sunk this deep behind its edge, for an item that comes to rest partly inside it.
Model recessedSocket(const solids::Outline& outline, float depth);

} // namespace tolvane::props
