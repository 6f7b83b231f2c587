/*
 * Builds pieces of scenery, from paving, walls and stairs up to houses and temples, by joining
 * primitive solids into one Shape. Helpers in the unnamed namespace turn outlines into stones,
 * stones into courses and courses into masonry, and the public functions place these and call one
 * another: a room is four walls, paving, corner posts and a ceiling. Fronts face -z and y points
 * up, so a part is modelled facing -z, pushed out to its distance and only then turned about y;
 * changing that order moves it elsewhere. Nothing is kept between calls, but colours that are not
 * passed in are read from theme() as the shape is built.
 */
#include "scenery/world/Buildings.h"

#include "engine/math/Functions.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

namespace tolvane::buildings {
namespace {

using namespace solids;

constexpr float SlabSize = 6.5f;
constexpr Vec2 StoneSize{8, 4};
// The joints lie this far behind the face of a stone. The masonry core and the bed under the
// paving are placed just behind that depth, so a change here must be checked against both.
constexpr float JointDepth = 0.14f, JointShade = 0.84f;
constexpr float RailHeight = 6;

// How many pieces of roughly this size fill the length, and never fewer than one: 20 at 6.5 each
// gives 3, which the caller then stretches to 6.67. An infinite size gives 1, which rails relies
// on.
int fitting(float length, float each) {
    return std::max(1, int(std::round(length / each)));
}

Color weathered(Color color, Vec2 place) {
    return color.shaded(0.965f + 0.045f * speckle({place.x, place.y, 0}, 1));
}

/// Floors take the sun full on, so they are laid in a darker stone than walls.
Color trodden(Color color) {
    return lerp(color, theme().path, 0.3f).shaded(0.94f);
}

/// The face of one stone at z = 0, whose edges slope back into the joints. It has no back.
Shape dressedFace(const Outline& outline, Color color) {
    // Corner i of the face is joined to corner i of the outline, so the outline must itself run
    // clockwise, as the inset one does.
    const Outline face = inset(outline, 0.16f);
    Shape shape;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const std::size_t j = (i + 1) % face.size();
        const Vec3 a{face[i].x, face[i].y, 0}, b{face[j].x, face[j].y, 0};
        shape.addQuad({outline[i].x, outline[i].y, JointDepth}, {outline[j].x, outline[j].y, JointDepth}, b, a,
                      color.shaded(JointShade));
        // The face is a fan about corner 0, so the two edges that touch that corner add no
        // triangle; four corners give two triangles. This needs a convex outline.
        if (i > 0 && j > 0) shape.addTriangle({face[0].x, face[0].y, 0}, a, b, color);
    }
    return shape;
}

/// The part within `area` of endless courses of stones, so that the courses of neighbouring areas line up.
Shape courses(Rect area, Vec2 stone, Color color) {
    constexpr float sliver = 0.4f;
    Shape shape;
    const auto nextJoint = [&](float from, float size, float shift, float end) {
        // Joints lie at whole multiples of the size plus the shift, whatever the area's own
        // origin. Looking from a sliver further on skips a joint that is almost reached, and makes
        // every step longer than a sliver, so the loops end.
        const float joint = (std::floor((from + sliver - shift) / size) + 1) * size + shift;
        // A remainder thinner than a sliver is merged into the last stone: with joints every 4 and
        // an end at 8.3, the stone that starts at 4 runs on to 8.3.
        return joint > end - sliver ? end : joint;
    };
    for (float y = area.y, top = 0; y < area.max().y; y = top) {
        top = nextJoint(y, stone.y, 0, area.max().y);
        // Each course is moved half a stone against the one below. With stones of 8 by 4, y = 4
        // gives a shift of 4 and y = 8 a shift of 8, which puts the joints back where the first
        // course has them. The sliver keeps a y just short of a joint from counting as the course
        // below.
        const float shift = std::floor((y + sliver) / stone.y) * stone.x / 2;
        for (float x = area.x, right = 0; x < area.max().x; x = right) {
            right = nextJoint(x, stone.x, shift, area.max().x);
            shape += dressedFace({{x, top}, {right, top}, {right, y}, {x, y}}, weathered(color, {x, y}));
        }
    }
    return shape;
}

Shape masonry(Rect area, Color color) {
    // wall passes strips without regard to whether anything is left of them, such as the one under
    // a door with its sill at 0, and relies on getting an empty shape back.
    if (area.width <= 0 || area.height <= 0) return {};
    const Shape face = courses(area, StoneSize, color).at(0, 0, -WallThickness / 2);
    // Each front of the core lies 1.05 joint depths behind the stone faces, just behind the
    // bottoms of the joints, so the two never share a plane.
    const Shape core = box({area.width, area.height, WallThickness - 2.1f * JointDepth}, color, 0);
    return face + face.scaled({1, 1, -1}) + core.at(area.center().x, area.center().y);
}

// Both arcs are straight chords. The corners run clockwise as long as `to` is greater than `from`,
// which dressedFace needs.
Outline wedge(float inner, float outer, float from, float to) {
    return {polar(outer, from), polar(outer, to), polar(inner, to), polar(inner, from)};
}

/// Its inner faces stand a hair within the opening, where they would otherwise flicker against the wall's.
Shape frame(const Opening& hole) {
    constexpr float width = 1.4f, depth = WallThickness + 0.8f, hair = 0.03f;
    Shape shape = block({width, hole.height, depth}, theme().trim).at((hole.width + width) / 2 - hair, 0).withMirror();
    const Shape beam = box({hole.width + 2 * width + 0.8f, width, depth + 0.3f}, theme().trim);
    shape += beam.at(0, hole.height + width / 2 - hair);
    // Only an opening raised above the floor gets a lower beam; a doorway keeps its threshold
    // clear.
    if (hole.sill > 0) shape += beam.at(0, hair - width / 2);
    return shape.at(hole.x, hole.sill);
}

/// Calls `place` with poses about this far apart along a line, both ends included, each looking along it.
template <class Place>
void along(const std::vector<Vec3>& points, float spacing, Place place) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The spacing is stretched or squeezed to fit each stretch: a length of 20 at a spacing of
        // 7 gives 3 steps of 6.67.
        const int count = fitting(distance(points[i - 1], points[i]), spacing);
        const Quat heading = Quat::lookRotation(points[i] - points[i - 1]);
        // Later stretches leave out their first pose because the stretch before has already placed
        // it. At a bend the single pose therefore looks along the earlier stretch.
        for (int j = i == 1 ? 0 : 1; j <= count; ++j)
            place(Pose{lerp(points[i - 1], points[i], float(j) / float(count)), heading});
    }
}

Shape barrier(const std::vector<Vec3>& points, const Shape& post, float railRadius, Color color) {
    Shape shape;
    // Only the position is used, so posts stand upright and unturned even where the line slopes or
    // bends.
    along(points, 7, [&](const Pose& pose) { shape += post.at(pose.position); });
    const Shape rail = tube(points, railRadius, color, 5);
    return shape + rail.at(0, RailHeight - 0.8f) + rail.at(0, RailHeight * 0.45f);
}

/// An outline in z and y, as thick as `width` about x = 0.
Shape sideProfile(const Outline& outline, float width, Color color) {
    // The plate reaches from z = 0 back to -width, so it is moved by half its width to centre it
    // before the turn lays the outline's x along z.
    return plate(outline, width, color, 0).painted(color).at(0, 0, width / 2).yawed(-90);
}

Shape knob(float height) {
    return lathe(6, {{0.22f, 0}, {0.08f, 0.25f}, {0.2f, 0.45f}, {0, 1}}, theme().metal).scaled(height);
}

Shape ceiling(const Room& plan) {
    constexpr float thickness = 2;
    // The edge reaches 1 beyond the outer faces of the walls on every side.
    const Outline edge = rectangle(plan.width + 2 * WallThickness + 2, plan.depth + 2 * WallThickness + 2);
    const float least = std::min(plan.width, plan.depth);
    const auto border = [&](float width) { return rim(edge, width, thickness, plan.color).laidFlat(); };
    switch (plan.ceiling) {
    case Ceiling::Open: return {};
    // The border is measured from that outer edge, so it covers 1 less of the room than the factor
    // suggests: where the shorter side is 40 it is 8.8 plus the wall, and reaches 7.8 into the
    // room.
    case Ceiling::Skylight: return border(least * 0.22f + WallThickness);
    case Ceiling::Closed: return slab(edge, thickness, plan.color);
    case Ceiling::Beams: break;
    }
    // The outermost beams stay 4 away from the front and back walls.
    const Vec3 last{0, thickness / 2, plan.depth / 2 - 4};
    return border(WallThickness + 2) +
           rowOf(box({plan.width, 1.6f, 1.2f}, theme().wood), fitting(plan.depth, 7), {0, last.y, -last.z}, last);
}

/// A round-headed door or window painted on a wall, with its foot at the origin.
Shape niche(float width, float height, Paint paint) {
    // The foot runs from right to left and the arc then goes from the left over the top to the
    // right, which closes the outline clockwise. The head is a half circle, so its centre lies
    // half a width below the full height.
    Outline outline{{width / 2, 0}, {-width / 2, 0}};
    for (float angle = -90; angle <= 90; angle += 30)
        outline.push_back(polar(width / 2, angle) + Vec2{0, height - width / 2});
    // The trim is the same outline grown by 0.6. After the move the trim stands 0.3 and the pane
    // 0.4 in front of the mounting plane, so the pane shows within its border, and the backs are
    // sunk into the wall.
    return (plate(inset(outline, -0.6f), 0.8f, theme().trim, 0) + plate(outline, 0.9f, paint, 0)).at(0, 0, 0.5f);
}

Paint pane(bool lit) {
    return lit ? shining(Lamplight) : Paint(theme().panel);
}

// A multiple of both 4 and 6, so that rings of four or six windows, at steps of 90 or 60 degrees,
// each land on a flat side.
constexpr int DrumSides = 12;

/// A round wall with a flat side towards -z, and a way to mount things on that side.
Shape drum(float radius, float height, Color color) {
    const Shape band = prism(DrumSides, radius + 0.6f, 1.6f, theme().trim);
    // A prism has a corner towards -z; half a side's turn, 15 degrees, brings a flat side there
    // instead. The upper band ends 0.1 above the wall.
    return (prism(DrumSides, radius, height, color, 0) + band + band.at(0, height - 1.5f)).yawed(180.0f / DrumSides);
}

Shape onDrum(const Shape& shape, float radius, float height) {
    // The middle of a flat side is nearer the axis than the corners: for a radius of 10 it lies at
    // 9.66. This matches the turn made in drum.
    return shape.at(0, height, -radius * maths::cos(Pi / DrumSides));
}

} // namespace

Shape paving(float width, float depth, Color color) {
    // Whole slabs fill both directions: a width of 40 takes 6 slabs of 6.67. The courses start
    // from a corner at 0, where their joints begin, and are centred afterwards.
    const Vec2 size{width / float(fitting(width, SlabSize)), depth / float(fitting(depth, SlabSize))};
    const Shape slabs = courses({0, 0, width, depth}, size, trodden(color)).at(-width / 2, -depth / 2).laidFlat();
    // Flattening brings the joints to 0.084 below the floor, and the bed's top lies at 0.1, so it
    // closes the joints from beneath without touching them.
    return slabs.scaled({1, 0.6f, 1}).at(0, FloorTop) +
           box({width, 1, depth}, color.shaded(0.75f), 0).at(0, FloorTop - 0.6f);
}

Shape roundPaving(float radius, Color color) {
    // A radius of 20 gives 4 rings of 5, counting the twelve-sided stone in the middle as the
    // first.
    const int rings = fitting(radius, SlabSize * 0.75f);
    const float step = radius / float(rings);
    Shape slabs = dressedFace(polygon(12, step), lerp(trodden(color), theme().trim, 0.3f));
    for (int i = 1; i < rings; ++i) {
        // The outer rings have twice the stones, since their circumference would otherwise make
        // the stones too long.
        const int count = i < 3 ? 12 : 24;
        const Color tone = lerp(trodden(color), theme().trim, i == rings - 1 ? 0.16f : 0);
        for (int j = 0; j < count; ++j) {
            const float from = 360 * float(j) / float(count), to = 360 * float(j + 1) / float(count);
            slabs +=
                dressedFace(wedge(step * float(i), step * float(i + 1), from, to), weathered(tone, {from, float(i)}));
        }
    }
    return slabs.laidFlat().scaled({1, 0.6f, 1}).at(0, FloorTop) +
           prism(rings > 3 ? 24 : 12, radius, 1, color.shaded(0.75f), 0).at(0, FloorTop - 1.1f);
}

Shape platform(float width, float depth, float height) {
    // The floor is at the origin and the body hangs below it to -height. The lip is at most half
    // the height, so a low platform of 2 gets a lip of 1. The body ends halfway up inside the lip.
    const float lip = std::min(1.4f, height / 2);
    return paving(width, depth) + block({width + 1.2f, lip, depth + 1.2f}, theme().trim).at(0, 0.05f - lip) +
           block({width - 0.1f, height - lip / 2, depth - 0.1f}, theme().stone).at(0, -height);
}

Shape roundPlatform(float radius, float height) {
    const float lip = std::min(1.4f, height / 2);
    return roundPaving(radius) + prism(24, radius + 0.7f, lip, theme().trim).at(0, 0.05f - lip) +
           prism(24, radius - 0.1f, height - lip / 2, theme().stone).at(0, -height);
}

Shape stairs(float width, float rise, float run) {
    // A falling flight is built as a rising one and turned round, so that its top is at the origin
    // and its foot at z = run, y = rise. The recursion goes one deep, as the rise is then
    // positive.
    if (rise < 0) return stairs(width, -rise, run).yawed(180).at(0, rise, run);
    const int steps = fitting(rise, 1.25f);
    const float tread = run / float(steps);
    Shape shape;
    for (int i = 0; i < steps; ++i) {
        const float top = rise * float(i + 1) / float(steps) + FloorTop, z = tread * (float(i) + 0.5f);
        // The body of a step reaches from 0.9 below the ground to 0.4 below the step's top,
        // overlapping the tread slab by 0.06 so that no gap shows between them.
        shape += box({width, top + 0.5f, tread}, theme().stone.shaded(0.8f), 0).at(0, top / 2 - 0.65f, z + 0.02f);
        shape += box({width, 0.45f, tread + 0.3f}, weathered(trodden(theme().stone), {z, 0}), 0)
                     .at(0, top - 0.235f, z - 0.15f);
    }
    // The slope ends at the front of the last step and then runs level to the landing. The sides
    // stand outside the given width, adding 1.5 to the flight on each side.
    const Outline side{{-1, -1}, {-1, 2}, {run - tread, rise + 1.6f}, {run, rise + 1.6f}, {run, -1}};
    return shape + sideProfile(side, 1.5f, theme().trim).at(width / 2 + 0.75f, 0).withMirror();
}

Shape stairRunner(float width, float rise, float run, Color color) {
    // Steps and treads are worked out exactly as in stairs; if one changes without the other, the
    // cloth no longer lies on the stone.
    const int steps = fitting(rise, 1.25f);
    const float tread = run / float(steps), step = rise / float(steps);
    Shape shape;
    for (int i = 0; i < steps; ++i) {
        const float top = rise * float(i + 1) / float(steps) + FloorTop, z = tread * (float(i) + 0.5f);
        // The tread's stone reaches 0.3 over the riser below it: the cloth lies on it, turns down over its nose, and
        // hangs on the riser under it.
        const float front = z - tread / 2;
        shape += box({width, 0.06f, tread + 0.3f}, color, 0).at(0, top + 0.02f, z - 0.15f);
        shape += box({width, 0.5f, 0.06f}, color, 0).at(0, top - 0.2f, front - 0.33f);
        // This piece fills the height from the underside of the tread slab, at top - 0.46, down to
        // the stone of the step below, at top - step - 0.01.
        shape +=
            box({width, step - 0.45f, 0.06f}, color.shaded(0.8f), 0).at(0, top - (step + 0.47f) / 2, front - 0.015f);
    }
    return shape;
}

Shape bridge(float length, float width) {
    // The bridge runs from z = 0 to z = length. For a length of 40 it is 8 deep, and the arch
    // springs at z = 2.4 and 37.6 and rises to 2 below the deck.
    const float drop = std::max(length / 5, 4.0f);
    Outline span{{length, -drop}, {length, -0.1f}, {0, -0.1f}, {0, -drop}};
    for (float angle = -90; angle <= 90; angle += 15) {
        const Vec2 point = polar(1, angle);
        span.push_back({length * (0.5f + 0.44f * point.x), lerp(-drop, -2, point.y)});
    }
    const float x = width / 2 + 0.5f;
    const Shape post = block({1.7f, 4.6f, 1.7f}, theme().stone);
    const Shape parapet = box({1.2f, 0.8f, length}, theme().trim).at(x, 3.4f, length / 2) +
                          box({1.4f, 1.4f, length}, theme().trim).at(x, 0.1f, length / 2) +
                          rowOf(post, fitting(length, 9) + 1, {x, 0, 0}, {x, 0, length});
    return sideProfile(span, width + 1.6f, theme().stone) + paving(width, length).at(0, 0, length / 2) +
           parapet.withMirror();
}

Shape boardwalk(float length, float width) {
    const int planks = fitting(length, 2);
    const float step = length / float(planks), x = width / 2 - 0.4f;
    Shape shape = (box({0.9f, 1.2f, length}, theme().wood.shaded(0.75f), 0).at(x - 0.6f, -0.9f, length / 2) +
                   fence({{x, 0, 0.5f}, {x, 0, length - 0.5f}}))
                      .withMirror();
    for (int i = 0; i < planks; ++i) {
        // The middle of each plank, which is 0.15 narrower than its share and so leaves a gap to
        // the next.
        const float z = step * (float(i) + 0.5f), shade = 1.15f + 0.09f * speckle({z, 0, 0}, 1);
        shape += box({width, 0.5f, step - 0.15f}, theme().wood.shaded(shade), 0).at(0, FloorTop - 0.25f, z);
    }
    return shape;
}

Shape railing(const std::vector<Vec3>& points, Color color) {
    return barrier(points, lathe(5, {{0.45f, 0}, {0.24f, 0.8f}, {0.24f, 5.3f}, {0.45f, 5.6f}, {0, RailHeight}}, color),
                   0.18f, color);
}

Shape fence(const std::vector<Vec3>& points) {
    // The posts are one longer than the rail height and are lowered by one, so their feet reach
    // below the line of the points.
    return barrier(points, taperedBlock({0.9f, RailHeight + 1, 0.9f}, 0.85f, theme().wood, 0).at(0, -1), 0.3f,
                   theme().wood.shaded(1.15f));
}

Shape rails(const std::vector<Vec3>& points, float gauge) {
    const Shape sleeper = box({gauge + 2.4f, 0.5f, 1.1f}, theme().wood, 0).at(0, 0.1f);
    Shape shape;
    along(points, 3.5f, [&](const Pose& pose) { shape += sleeper.at(pose); });
    for (float x : {-gauge / 2, gauge / 2}) {
        std::vector<Vec3> rail;
        // An infinite spacing gives one step per stretch, so `along` visits just the given points.
        // Each is moved half a gauge sideways in its own heading, which keeps the two rails apart
        // round bends.
        along(points, Infinity, [&](const Pose& pose) { rail.push_back(pose * Vec3{x, 0.5f, 0}); });
        shape += tube(rail, 0.3f, theme().metal, 4);
    }
    return shape;
}

Shape pipe(const std::vector<Vec3>& points, float radius, Color color) {
    const Shape collar = rod({0, 0, -radius * 0.3f}, {0, 0, radius * 0.3f}, radius * 1.3f, color.shaded(0.8f), 8);
    Shape shape;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i];
        shape += rod(from, to, radius, color, 8);
        // A ball covers the joint at inner points only; the two ends stay open to whatever they
        // join.
        if (i > 1) shape += ball(radius * 1.15f, color).at(from);
        // The collars begin 1.5 radii in from each end. A collar is 0.6 radii long, so its near
        // edge lies at 1.2 radii, clear of the joint's ball of 1.15.
        along({moveTowards(from, to, radius * 1.5f), moveTowards(to, from, radius * 1.5f)}, radius * 14,
              [&](const Pose& pose) { shape += collar.at(pose); });
    }
    return shape;
}

Shape wall(float width, float height, const Openings& openings, Color color) {
    constexpr float trimDepth = WallThickness + 0.6f;
    Openings holes = openings;
    std::ranges::sort(holes, {}, &Opening::x);
    Shape shape = box({width + 0.6f, 1, trimDepth}, theme().trim).at(0, height - 0.45f);
    // The wall is built from left to right. `built` is how far the masonry has come and `footed`
    // how far the footing has, which is why the openings are sorted first. They must not overlap
    // and should lie within the wall.
    float built = -width / 2, footed = built - 0.3f;
    const auto footTo = [&](float x) {
        if (x > footed)
            shape += block({x - footed, 2.6f, trimDepth}, lerp(color, theme().trim, 0.5f)).at((x + footed) / 2, -1);
    };
    for (const Opening& hole : holes) {
        const float left = hole.x - hole.width / 2, top = hole.sill + hole.height;
        // The strips to the left, below and above share the wall's coordinates, so their courses
        // line up round the opening.
        shape += masonry({built, 0, left - built, height}, color) + masonry({left, 0, hole.width, hole.sill}, color) +
                 masonry({left, top, hole.width, height - top}, color) + frame(hole);
        built = left + hole.width;
        // The footing runs on beneath a window and is broken only by a door. A door 8 wide in the
        // middle of a wall of 40 gives footings from -20.3 to -4 and from 4 to 20.3.
        if (hole.sill > 0) continue;
        footTo(left);
        footed = built;
    }
    footTo(width / 2 + 0.3f);
    return shape += masonry({built, 0, width / 2 - built, height}, color);
}

Shape curvedWall(float radius, float height, float from, float to, Color color) {
    // Each panel spans an arc of about 16, but no more than 30 degrees. A full circle of radius 40
    // gets 16 panels, and one of radius 20 gets 12.
    const int panels = fitting(std::abs(to - from), std::min(degrees(16 / radius), 30.0f));
    const float step = (to - from) / float(panels), half = radians(std::abs(step) / 2);
    // A panel is a chord with its ends on the circle: at radius 40 and 22.5 degrees it is 15.6
    // long and its middle lies 39.2 from the centre.
    const Shape panel = wall(2 * radius * maths::sin(half), height, {}, color).at(0, 0, radius * maths::cos(half));
    const Shape pier = block({2.4f, height + 1.8f, 3.4f}, color).at(0, -1, radius);
    // Each panel brings the pier at its start, so an open arc needs one more at its end. On a full
    // circle that would double the first pier.
    Shape shape = std::abs(to - from) < 360 ? pier.yawed(to) : Shape();
    for (int i = 0; i < panels; ++i) shape += (pier + panel.yawed(step / 2)).yawed(from + step * float(i));
    return shape;
}

Shape pillar(float height, float radius, Color color) {
    // The limit of an eighth keeps the shaft's profile running upwards on short pillars: 2 * end
    // stays under 0.35 of the height, and the upper points stay above it.
    const float end = std::min(radius * 0.6f, height / 8), r = radius;
    const Shape plinth = block({2.8f * r, end, 2.8f * r}, theme().trim);
    const Shape shaft = lathe(10,
                              {{1.3f * r, end},
                               {r, 2 * end},
                               {r, height * 0.35f},
                               {0.84f * r, height - 2.2f * end},
                               {1.25f * r, height - end}},
                              color);
    return plinth + shaft + plinth.at(0, height - end);
}

Shape arch(float width, float height, float depth) {
    constexpr float pierWidth = 3;
    constexpr int stones = 9;
    // The crown of the opening is at `height` as long as the piers are at least 1 tall. A width of
    // 10 and a height of 12 put the spring at 7.
    const float radius = width / 2, spring = std::max(height - radius, 1.0f);
    const Shape band = block({pierWidth + 0.7f, 1.2f, depth + 0.7f}, theme().trim);
    const Shape pier = block({pierWidth, spring, depth}, theme().stone) + band + band.at(0, spring - 1.1f);
    Shape shape = pier.at(radius + pierWidth / 2, 0).withMirror();
    for (int i = 0; i < stones; ++i) {
        // The count is odd, so one stone, from -10 to 10 degrees, sits across the top.
        const bool isKey = i == stones / 2;
        const float from = 180.0f * float(i) / stones - 90, proud = isKey ? 0.6f : 0;
        const Color color = isKey ? theme().trim : weathered(theme().stone, {from, 0});
        const Shape half = plate(wedge(radius, radius + pierWidth + proud, from, from + 180.0f / stones),
                                 (depth + proud) / 2, color, 0.2f);
        // A plate is bevelled on its front edge only, so each stone is two half-depth plates back
        // to back.
        shape += (half + half.scaled({1, 1, -1})).at(0, spring);
    }
    return shape;
}

Shape gate(float width, float height, Color color) {
    const float x = width / 2 + 1.2f;
    const Shape post = cone(8, 1.2f, 1, height + 5, color) + prism(8, 1.6f, 2, theme().panel);
    // The stroke is 3 deep from z = 0 backwards, so it is later moved by 1.5 to centre it on the
    // posts.
    const Shape beam =
        stroke({{-x - 5.5f, 1.4f}, {-x - 2, 0.4f}, {0, 0}, {x + 2, 0.4f}, {x + 5.5f, 1.4f}}, 1.6f, 3, theme().panel);
    return post.at(x, 0).withMirror() + box({2 * x + 6, 1.4f, 1.2f}, color).at(0, height + 0.7f) +
           block({1.4f, 3.4f, 1}, color).at(0, height + 1.2f) + beam.at(0, height + 5, 1.5f);
}

Shape pylon(float height, float width, Color color) {
    // The bays are about as tall as the pylon is wide at its foot: a height of 40 and a width of
    // 10 give 4.
    const int bays = fitting(height, width);
    const float radius = width * 0.045f;
    const auto leg = [&](int bay, float side) {
        const float t = float(bay) / float(bays), half = width * lerp(0.5f, 0.25f, t);
        return Vec3{side * half, height * t, -half};
    };
    // A face carries one of its two legs; ringOf supplies the other from the neighbouring face.
    Shape face = rod(leg(0, 1), leg(bays, 1), radius * 1.5f, color, 4);
    for (int i = 0; i < bays; ++i) {
        // The side alternates, so each diagonal starts where the last one ended and they form one
        // zigzag.
        const float side = i % 2 ? 1 : -1;
        face += rod(leg(i, side), leg(i + 1, -side), radius * 0.7f, color, 3) +
                rod(leg(i + 1, 1), leg(i + 1, -1), radius, color, 3);
    }
    return ringOf(face, 4);
}

Shape gableRoof(float width, float depth, float height, Color color) {
    constexpr float overhang = 1.5f;
    // The tiles are laid level from the ridge outwards and then rolled down to the slope. For a
    // width of 30 and a height of 12 the slope is 19.2 + 1.5, which gives 5 rows of 4.14.
    const float half = width / 2, slope = maths::hypot(half, height) + overhang;
    const int rows = fitting(slope, 4);
    const float row = slope / float(rows);
    Shape tiles;
    for (int i = 0; i < rows; ++i)
        tiles += box({row + 0.4f, 0.9f, depth + 2 * overhang - 0.1f * float(i % 2)}, color.shaded(i % 2 ? 0.95f : 1), 0)
                     .rolled(-4)
                     .at(row * (float(i) + 0.5f), 0.45f);
    return plate({{-half, 0}, {0, height}, {half, 0}}, depth, theme().stone, 0)
               .painted(theme().stone)
               .at(0, 0, depth / 2) +
           tiles.rolled(degrees(maths::atan2(height, half))).at(0, height).withMirror() +
           box({1.6f, 1.4f, depth + 2 * overhang + 0.6f}, color.shaded(0.85f)).at(0, height + 0.6f);
}

Shape pagodaRoof(float width, float depth, float height, Color color) {
    // With four sides and a radius of 1 the roof is √2 across once turned by 45 degrees, so
    // dividing by √2 below makes its eaves exactly `width` by `depth`. The turn must come before
    // the uneven scaling.
    const Shape slopes = lathe(4, {{0.9f, 0}, {1, 0.06f}, {0.62f, 0.24f}, {0.3f, 0.56f}, {0.03f, 1}}, color).yawed(45);
    return slopes.scaled({width / std::sqrt(2.0f), height, depth / std::sqrt(2.0f)}) +
           knob(height * 0.35f).at(0, height * 0.95f);
}

Shape dome(float radius, Color color) {
    std::vector<Vec2> profile;
    std::vector<Vec3> rib;
    // Starting at 90 degrees gives the rim first and the top last, the bottom-up order that lathe
    // expects. The rib follows the same points in the plane x = 0.
    for (float angle = 90; angle >= 0; angle -= 15) {
        profile.push_back(polar(radius, angle));
        rib.push_back({0, profile.back().y, profile.back().x});
    }
    const Shape ribs = ringOf(tube(rib, radius * 0.03f, lerp(color, theme().stone, 0.6f), 3), 8);
    return lathe(16, profile, color) + ribs + knob(radius * 0.27f).at(0, radius * 0.98f);
}

Shape room(const Room& plan) {
    // The walls are centred half a thickness outside the plan, so `width` and `depth` are the
    // clear space between them.
    const float x = (plan.width + WallThickness) / 2, z = (plan.depth + WallThickness) / 2;
    const auto side = [&](float width, const Openings& openings, float away, float turn) {
        // Each wall is built facing the front and then turned, so the x of an opening is measured
        // along its own wall.
        return wall(width, plan.height, openings, plan.color).at(0, 0, -away).yawed(turn);
    };
    const Shape corners = block({3.4f, plan.height + 1.3f, 3.4f}, plan.color).at(x, -1).withMirror();
    return paving(2 * x + WallThickness, 2 * z + WallThickness, plan.color) + side(plan.width, plan.front, z, 0) +
           side(plan.depth, plan.left, x, 90) + side(plan.width, plan.back, z, 180) +
           side(plan.depth, plan.right, x, 270) + corners.at(0, 0, z) + corners.at(0, 0, -z) +
           ceiling(plan).at(0, plan.height);
}

Shape templeFront(float width, float height) {
    constexpr float depth = 12, innermost = 11.5f, beam = 3;
    const float outermost = std::max(width / 2 - 2.8f, innermost), z = 3 - depth, gable = width / 4 - beam;
    // A stretch under 5 has room for one pillar on each side. A width of 60 leaves 15.7, which
    // takes 3.
    const int count = outermost - innermost < 5 ? 1 : fitting(outermost - innermost, 9) + 1;
    const Shape emblem =
        ring(gable * 0.16f, gable * 0.26f, 0.4f, theme().trim, 12) + disc(gable * 0.09f, 0.4f, theme().trim, 8);
    const Shape top = block({width, beam, depth}, theme().stone) +
                      block({width + 1.2f, 0.8f, depth + 1.2f}, theme().trim).at(0, beam - 0.7f) +
                      (gableRoof(width, depth, gable) + emblem.at(0, gable * 0.42f, -depth / 2)).at(0, beam);
    return (paving(width, depth) + top.at(0, height)).at(0, 0, -depth / 2) +
           rowOf(pillar(height), count, {innermost, 0, z}, {outermost, 0, z}).withMirror();
}

Shape pavilion(float radius, float height) {
    // The mirrored pair at 26 degrees either way, repeated four times, makes eight pillars with
    // wider gaps of 52 degrees on the axes and gaps of 38 between.
    const Shape pillars = ringOf(pillar(height, 1.2f).at(0, 0, radius - 2).yawed(26).withMirror(), 4);
    return roundPaving(radius + 1) + pillars + prism(16, radius + 0.5f, 2, theme().stone).at(0, height) +
           dome(radius - 1).at(0, height + 2);
}

Shape house(float width, float depth, float height, Color color, bool lit) {
    constexpr float storey = 14, doorHeight = 15;
    const Shape light = niche(3.4f, 6, pane(lit));
    const auto facade = [&](float length, float away, bool hasDoor) {
        Shape shape = hasDoor ? niche(7, doorHeight, theme().wood).at(0, 0, -0.2f) : Shape();
        const int bays = fitting(length, 9);
        for (float y = 8; y + 7 < height; y += storey)
            for (int i = 0; i < bays; ++i) {
                const float x = length * ((float(i) + 0.5f) / float(bays) - 0.5f);
                // On the door's side, ground floor windows within 7 of the middle are left out.
                // With a length of 40 the bays are at -15, -5, 5 and 15, so the inner two go; the
                // next storey, at 22, keeps all four.
                if (!hasDoor || y > doorHeight || std::abs(x) > 7) shape += light.at(x, y);
            }
        return shape.at(0, 0, -away);
    };
    const Shape chimney =
        block({3, width * 0.42f, 3}, color) + block({3.8f, 0.9f, 3.8f}, theme().trim).at(0, width * 0.42f);
    return block({width, height, depth}, color) + block({width + 0.5f, 3, depth + 0.5f}, color.shaded(0.8f)).at(0, -1) +
           facade(width, depth / 2, true) + facade(width, depth / 2, false).yawed(180) +
           facade(depth, width / 2, false).yawed(90).withMirror() +
           (gableRoof(width, depth, width * 0.4f) + chimney.at(width / 4, 0, depth / 5)).at(0, height);
}

Shape domedHouse(float radius, float height, Color color, bool lit) {
    const Shape light = onDrum(niche(3, 5.5f, pane(lit)), radius, height * 0.42f);
    Shape shape = drum(radius, height, color) + dome(radius * 0.92f).at(0, height) +
                  onDrum(niche(radius * 0.42f, height * 0.72f, theme().wood), radius + 0.4f, 0);
    // The windows start at 60 because the door has the side at 0.
    for (float angle = 60; angle < 360; angle += 60) shape += light.yawed(angle);
    return shape;
}

Shape tower(float radius, float height, Color color, bool lit) {
    constexpr float gallery = 11;
    const Shape light = niche(radius * 0.28f, 5.5f, pane(lit));
    const float top = radius * 1.2f, neck = height - gallery;
    Shape shape =
        drum(radius, neck, color) + (drum(top, gallery, color) + ringOf(onDrum(light, top, 3), 6)).at(0, neck) +
        lathe(DrumSides, {{top + 2, 0}, {top * 0.55f, radius * 0.7f}, {0, radius * 2}}, theme().trim).at(0, height) +
        onDrum(niche(radius * 0.45f, 13, theme().wood), radius + 0.4f, 0);
    // The rows begin above the door, which is 13 high, and stop short of the gallery. A height of
    // 60 has a neck of 49 and rows at 19 and 33.
    for (float y = 19; y + 9 < neck; y += 14) shape += ringOf(onDrum(light, radius, y), 4);
    return shape;
}

// Modelled 30 high and scaled as a whole, so a taller one is also thicker.
Shape obelisk(float height, Color color) {
    const Shape needle = lathe(4, {{3.2f, 3}, {2.9f, 7}, {2, 27}}, color) + cone(4, 2, 0, 3, theme().trim).at(0, 27);
    return (block({7.5f, 1.4f, 7.5f}, theme().trim) + block({5.8f, 1.8f, 5.8f}, color).at(0, 1.4f) + needle.yawed(45))
        .scaled(height / 30);
}

Shape lantern(Color light) {
    const Color iron = theme().panel;
    const Shape cage = cone(4, 0.6f, 0.95f, 0.4f, iron) + cone(4, 0.85f, 1.15f, 1.9f, shining(light)).at(0, 0.4f) +
                       cone(4, 1.55f, 0.1f, 1.1f, iron).at(0, 2.3f) +
                       ringOf(rod({0, 0.4f, 0.85f}, {0, 2.3f, 1.15f}, 0.09f, iron, 3), 4);
    return cage.yawed(45) + (ball(1.7f, glow(light, 0.05f)) + ball(2.4f, glow(light, 0.03f))).at(0, 1.4f);
}

Shape lamp(float height, Color light) {
    // The lantern is 3.4 tall to the tip of its cap, so the lamp ends at `height`.
    const float top = height - 3.4f;
    return lathe(6, {{1, 0}, {0.8f, 1.4f}, {0.34f, 2.2f}, {0.24f, top}}, theme().panel) + lantern(light).at(0, top);
}

Shape bench() {
    const Shape slat = box({11, 0.5f, 1.1f}, theme().wood.shaded(1.15f));
    const Shape side =
        block({1, 2.9f, 3.2f}, theme().stone) + block({0.6f, 4, 0.5f}, theme().wood).tilted(10).at(0, 2.8f, 1.6f);
    return side.at(4, 0).withMirror() + rowOf(slat, 3, {0, 3.15f, -1.2f}, {0, 3.15f, 1.2f}) +
           rowOf(slat.tilted(-80), 2, {0, 4.9f, 1.5f}, {0, 6.3f, 1.75f});
}

Shape crate(float size) {
    const Color batten = theme().wood.shaded(1.2f);
    const Shape side =
        rim(rectangle(0.94f, 1), 0.12f, 0.04f, batten) + stroke({{-0.38f, -0.4f}, {0.38f, 0.4f}}, 0.11f, 0.03f, batten);
    // Modelled at size 1: the battens stand 0.04 out from a face at 0.46, which makes 0.5 on each
    // side.
    return (block({0.92f, 0.98f, 0.92f}, theme().wood, 0) + ringOf(side.at(0, 0.5f, -0.46f), 4)).scaled(size);
}

Shape barrel() {
    const Shape hoop = prism(10, 2.02f, 0.35f, theme().metal, 0);
    return lathe(10, {{1.6f, 0}, {2, 1.8f}, {2, 3.7f}, {1.6f, 5.5f}, {1.4f, 5.5f}, {1.4f, 5.2f}}, theme().wood) +
           hoop.at(0, 1.3f) + hoop.at(0, 3.85f);
}

Shape banner(float height, Color color) {
    const float drop = height * 0.5f;
    const Shape cloth = plate({{-2, 0}, {2, 0}, {2, -drop}, {0, 1.6f - drop}, {-2, -drop}}, 0.1f, color, 0) +
                        ring(0.7f, 1.1f, 0.16f, theme().ink, 4).at(0, -drop * 0.4f) +
                        rod({-2.5f, 0, 0}, {2.5f, 0, 0}, 0.2f, theme().wood);
    // The cloth hangs at -0.45, just in front of the pole, whose radius is 0.4 at its foot.
    return cone(6, 0.4f, 0.25f, height, theme().wood) + knob(1.6f).at(0, height) + cloth.at(0, height - 1, -0.45f);
}

} // namespace tolvane::buildings
