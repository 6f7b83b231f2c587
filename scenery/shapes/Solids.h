#pragma once

#include "scenery/shapes/Shape.h"

/// The solids of which everything is built. A bevel below zero is chosen to suit the size.
namespace tolvane::solids {

inline constexpr float AutoBevel = -1;

/// A closed polygon in x and y, convex or not, in either direction.
using Outline = std::vector<Vec2>;

/// The point at this distance and angle, clockwise from the top.
Vec2 polar(float radius, float angle);
/// A regular polygon with a corner at the top.
Outline polygon(int sides, float radius);
Outline rectangle(float width, float height, float cutCorners = 0);
/// The outline moved inwards by this much, running clockwise.
Outline inset(const Outline& outline, float amount);

/// Around the origin.
Shape box(Vec3 size, Paint paint, float bevel = AutoBevel);
Shape ball(float radius, Paint paint, int detail = 1);

/// Standing on y = 0, and darker towards their feet.
Shape block(Vec3 size, Paint paint, float bevel = AutoBevel);
/// A block whose top is `topScale` times its base.
Shape taperedBlock(Vec3 size, float topScale, Paint paint, float bevel = AutoBevel);
Shape prism(int sides, float radius, float height, Paint paint, float bevel = AutoBevel);
Shape cone(int sides, float baseRadius, float topRadius, float height, Paint paint);
/// An outline in x and z, raised to this height.
Shape slab(const Outline& outline, float height, Paint paint, float bevel = AutoBevel);
/// A profile of (radius, height) points from the bottom up, turned about y.
Shape lathe(int sides, const std::vector<Vec2>& profile, Paint paint);

/// Mounted on a wall: from z = 0 to z = -depth, with the front edge bevelled.
Shape plate(const Outline& outline, float depth, Paint paint, float bevel = AutoBevel);
Shape plate(float width, float height, float depth, Paint paint, float bevel = AutoBevel);
Shape disc(float radius, float depth, Paint paint, int sides = 20);
/// A plate of this size round the origin, unbevelled, with openings right through it where something passes. The
/// openings lie within it and apart from each other.
Shape piercedPlate(Vec2 size, std::span<const Rect> openings, float depth, Paint paint);
/// A band of this width inside a convex outline.
Shape rim(const Outline& outline, float width, float depth, Paint paint);
/// Angles run clockwise from the top.
Shape ring(float innerRadius, float outerRadius, float depth, Paint paint, int sides = 20, float from = 0,
           float to = 360);
/// A line with mitred joints through points on the wall.
Shape stroke(const std::vector<Vec2>& points, float width, float depth, Paint paint, bool closed = false);

/// From point to point.
Shape rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 6);
Shape tube(const std::vector<Vec3>& points, float radius, Paint paint, int sides = 6);

/// One cross-section of a loft, and how bright the paint is there.
struct Section {
    std::vector<Vec3> points;
    float shade = 1;
};
/// A closed skin over convex sections of equally many points, each clockwise as seen from the next.
Shape loft(const std::vector<Section>& sections, Paint paint);

} // namespace tolvane::solids
