/*
 * Builds coloured solids, nearly all by one route: a flat outline is placed several times as
 * sections, along a height, a depth or a path, and `skin` joins each section to the next with
 * bands and caps the two ends. Only `ball`, which splits triangles, and `piercedPlate`, which adds
 * up plates, go their own ways. Points are joined by index, so the sections of one solid need
 * equally many points in the same order. Outlines run clockwise, and both the facing of the
 * triangles and the direction of "inwards" hang on that. Each section carries a shade, which gives
 * the dark feet and light edges.
 */
#include "scenery/shapes/Solids.h"
#include "engine/math/Functions.h"

#include <algorithm>
#include <numeric>

namespace tolvane::solids {
namespace {

// Factors on a matte paint's colour, where 1 leaves it unchanged; above 1 it gets lighter.
constexpr float FootShade = 0.74f, CreaseShade = 0.78f, EdgeShade = 1.05f;
constexpr float FootHeight = 4; ///< How far up the ground's shadow reaches.
constexpr float LongestMitre = 2;

// A negative bevel asks for a fitting one: a smallest size of 2 gets 0.24, and 4 gets the limit of
// 0.35. A given bevel stays under half the size, so that bevels from opposite sides cannot meet.
float chooseBevel(float bevel, float smallestSize) {
    return bevel < 0 ? std::min(smallestSize * 0.12f, 0.35f) : std::min(bevel, smallestSize * 0.49f);
}

float chooseBevel(float bevel, Vec3 size) {
    return chooseBevel(bevel, std::min({size.x, size.y, size.z}));
}

// The sum is twice the signed area, negative for clockwise with y up: (-1, 1), (1, 1), (1, -1),
// (-1, -1) gives -8 and stays, while the opposite order gives 8 and is reversed.
Outline clockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area > 0) std::ranges::reverse(outline);
    return outline;
}

// Starts with the edge that closes the outline, which the loop leaves out. The outline must not be
// empty; `slab` and `plate` turn away fewer than three corners first.
float shortestEdge(const Outline& outline) {
    float shortest = distance(outline.back(), outline.front());
    for (std::size_t i = 1; i < outline.size(); ++i)
        shortest = std::min(shortest, distance(outline[i - 1], outline[i]));
    return shortest;
}

/// How a line's point moves when the line is shifted one unit to its right.
Vec2 mitre(const std::vector<Vec2>& line, std::size_t i, bool closed) {
    const std::size_t count = line.size();
    Vec2 in = normalized(line[i] - line[(i + count - 1) % count]), out = normalized(line[(i + 1) % count] - line[i]);
    // At an open end the wrapped neighbour is the line's far end, so the one real segment counts
    // for both directions.
    if (!closed && i == 0) in = out;
    if (!closed && i == count - 1) out = in;
    const Vec2 along = normalized(in + out);
    // Dividing by the cosine of half the turn lets both segments shift a full unit: the corner of
    // a right angle moves 1.41. Past a turn of 120 degrees the length stays at `LongestMitre`, or
    // sharp corners would shoot far out.
    return Vec2{along.y, -along.x} / std::max(dot(along, in), 1 / LongestMitre);
}

Vec3 onWall(Vec2 point, float depth) {
    return {point.x, point.y, -depth};
}

Section wallSection(const Outline& outline, float depth, float shade = 1) {
    Section section{{}, shade};
    section.points.reserve(outline.size());
    for (Vec2 point : outline) section.points.push_back(onWall(point, depth));
    return section;
}

// The outline's y becomes z, so what is clockwise on a wall is clockwise from above on the floor.
Section floorSection(const Outline& outline, float height, float shade = 1, float scale = 1) {
    Section section{{}, shade};
    section.points.reserve(outline.size());
    for (Vec2 point : outline) section.points.push_back({point.x * scale, height, point.y * scale});
    return section;
}

/// What gives light, or lets it through, has no dark creases.
Paint shadedPaint(Paint paint, float shade) {
    return paint.surface == Surface::Matte ? Paint(paint.color.shaded(shade)) : paint;
}

// Faces outwards when both sections run clockwise as seen from the side of `to`. `Shape::add`
// drops triangles with coinciding corners, so a section may double its points or shrink to a
// single one.
void addBand(Shape& shape, const Section& from, const Section& to, Paint paint) {
    const Color32 low = Color32::from(shadedPaint(paint, from.shade).color);
    const Color32 high = Color32::from(shadedPaint(paint, to.shade).color);
    for (std::size_t i = 0; i < from.points.size(); ++i) {
        const std::size_t j = (i + 1) % from.points.size();
        shape.add({{from.points[i], from.points[j], to.points[j]}, {low, low, high}, paint.surface});
        shape.add({{from.points[i], to.points[j], to.points[i]}, {low, high, high}, paint.surface});
    }
}

using Corners = std::vector<std::size_t>;

/// Whether a corner of a clockwise outline can be cut off.
bool isEar(const Outline& outline, const Corners& left, std::size_t a, std::size_t b, std::size_t c) {
    const Vec2 p = outline[a], q = outline[b], r = outline[c];
    // A straight or inward corner: its triangle would be flat or lie outside the outline.
    if (cross(q - p, r - q) >= 0) return false;
    return std::ranges::none_of(left, [&](std::size_t i) {
        const Vec2 v = outline[i];
        // Corners are told apart by place, not by index, so another point at the same place as one
        // of them does not block the ear. Points on the triangle's border do block it.
        return v != p && v != q && v != r && cross(q - p, v - p) <= 0 && cross(r - q, v - q) <= 0 &&
               cross(p - r, v - r) <= 0;
    });
}

// Cuts off one ear after another, giving two triangles fewer than corners: a square yields 0 1 2,
// then 0 2 3.
Corners triangulate(const Outline& outline) {
    Corners left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        const auto corner = [&](std::size_t i) { return left[i % left.size()]; };
        std::size_t i = 0;
        while (i < left.size() && !isEar(outline, left, corner(i), corner(i + 1), corner(i + 2))) ++i;
        // When no ear was found, `i` wraps round to the first corner, which is cut all the same.
        // Each round thus removes one corner, and the loop ends.
        triangles.insert(triangles.end(), {corner(i), corner(i + 1), corner(i + 2)});
        left.erase(left.begin() + std::ptrdiff_t((i + 1) % left.size()));
    }
    return triangles;
}

// Suits convex outlines only, as all triangles share corner 0; others need `triangulate`.
Corners fan(std::size_t count) {
    Corners triangles;
    for (std::size_t i = 2; i < count; ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    return triangles;
}

// `cap` lists three indices a triangle and serves both ends; when empty it leaves them open. At
// least one section is needed.
Shape skin(const std::vector<Section>& sections, const Corners& cap, Paint paint) {
    Shape shape;
    for (std::size_t i = 1; i < sections.size(); ++i) addBand(shape, sections[i - 1], sections[i], paint);
    const auto &first = sections.front().points, &last = sections.back().points;
    for (std::size_t i = 0; i < cap.size(); i += 3) {
        // Two corners change places, so that this end faces away from the other.
        shape.addTriangle(first[cap[i]], first[cap[i + 2]], first[cap[i + 1]],
                          shadedPaint(paint, sections.front().shade));
        shape.addTriangle(last[cap[i]], last[cap[i + 1]], last[cap[i + 2]], shadedPaint(paint, sections.back().shade));
    }
    return shape;
}

/// The sections of something that stands, from its dark foot to its bevelled top.
std::vector<Section> standing(const Outline& base, const Outline& top, float height, float bevel, float topScale = 1) {
    std::vector<Section> sections{floorSection(base, 0, FootShade)};
    // Scaling by height keeps tapered sides straight: with a `topScale` of 0.5, the scale at 4 of
    // 10 is 0.8.
    const auto scaleAt = [&](float y) { return lerp(1, topScale, y / height); };
    // Keeps the shadow near the ground, where it would otherwise fade over the whole height. A
    // height of 10 with a bevel of 0.35 has sections at 0, 4, 9.65 and 10; a height of 6 has only
    // 0, 5.65 and 6.
    if (height - bevel > 2 * FootHeight) sections.push_back(floorSection(base, FootHeight, 0.96f, scaleAt(FootHeight)));
    if (bevel > 0) sections.push_back(floorSection(base, height - bevel, EdgeShade, scaleAt(height - bevel)));
    sections.push_back(floorSection(top, height, 1, topScale));
    return sections;
}

/// A cut-cornered rectangle's eight corners, drawn in to the four of the face within its bevel.
Outline withinBevel(float width, float depth, float bevel) {
    Outline outline;
    // Doubling matches the points of the cut-cornered rectangle one for one; the bands at the
    // corners narrow to triangles.
    for (Vec2 corner : rectangle(width - 2 * bevel, depth - 2 * bevel))
        outline.insert(outline.end(), bevel > 0 ? 2 : 1, corner);
    return outline;
}

/// A raised band between two lines, of which `right` lies to the right.
Shape ribbon(const Outline& left, const Outline& right, float depth, Paint paint, bool closed) {
    std::vector<Section> sections;
    // Each section is a cut across the band. A closed one goes once more to the first pair, which
    // joins its end to its start, and so needs no caps.
    for (std::size_t i = 0; i < left.size() + closed; ++i) {
        const Vec2 l = left[i % left.size()], r = right[i % left.size()];
        sections.push_back({{onWall(l, 0), onWall(r, 0), onWall(r, depth), onWall(l, depth)}});
    }
    return skin(sections, closed ? Corners{} : fan(4), paint);
}

// The corners must lie on the unit sphere; the edges' middles are pushed out to it. Each level of
// detail makes four triangles of one.
void addSphereFace(Shape& shape, Vec3 a, Vec3 b, Vec3 c, int detail, Paint paint) {
    if (detail <= 0) return shape.addTriangle(a, b, c, paint);
    const Vec3 ab = normalized(a + b), bc = normalized(b + c), ca = normalized(c + a);
    addSphereFace(shape, a, ab, ca, detail - 1, paint);
    addSphereFace(shape, b, bc, ab, detail - 1, paint);
    addSphereFace(shape, c, ca, bc, detail - 1, paint);
    addSphereFace(shape, ab, bc, ca, detail - 1, paint);
}

} // namespace

// Degrees clockwise from the top: 0 is (0, radius) and 90 is (radius, 0).
Vec2 polar(float radius, float angle) {
    return {radius * maths::sin(radians(angle)), radius * maths::cos(radians(angle))};
}

Outline polygon(int sides, float radius) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(polar(radius, 360.0f * float(i) / float(sides)));
    return outline;
}

Outline rectangle(float width, float height, float cutCorners) {
    const float x = width / 2, y = height / 2, c = cutCorners;
    // Both forms start at the top left and run clockwise, an order that `withinBevel` relies on.
    if (c <= 0) return {{-x, y}, {x, y}, {x, -y}, {-x, -y}};
    return {{-x, y - c}, {c - x, y}, {x - c, y}, {x, y - c}, {x, c - y}, {x - c, -y}, {c - x, -y}, {-x, c - y}};
}

// To the right of a clockwise outline is its inside. The result follows the corners of
// `clockwise(outline)`, so join it with that and not with the outline as given. A square of 4
// inset by 0.5 becomes one of 3.
Outline inset(const Outline& outline, float amount) {
    const Outline outer = clockwise(outline);
    Outline inner = outer;
    for (std::size_t i = 0; i < outer.size(); ++i) inner[i] += mitre(outer, i, true) * amount;
    return inner;
}

// The ends are filled as fans, so the first and last sections should be convex.
Shape loft(const std::vector<Section>& sections, Paint paint) {
    return sections.empty() ? Shape() : skin(sections, fan(sections.front().points.size()), paint);
}

// Centred on the origin and bevelled at both ends, while `block` stands on y = 0. A cube of 2 with
// the chosen bevel of 0.24 has sections at -1, -0.76, 0.76 and 1.
Shape box(Vec3 size, Paint paint, float bevel) {
    bevel = chooseBevel(bevel, size);
    const Outline side = rectangle(size.x, size.z, bevel), end = withinBevel(size.x, size.z, bevel);
    const float top = size.y / 2;
    if (bevel <= 0) return loft({floorSection(side, -top), floorSection(side, top)}, paint);
    return loft({floorSection(end, -top), floorSection(side, bevel - top), floorSection(side, top - bevel),
                 floorSection(end, top)},
                paint);
}

Shape ball(float radius, Paint paint, int detail) {
    // An icosahedron: two poles, and a zigzag of ten corners between them.
    const auto corner = [](int i) {
        // Two out for one up or down gives the icosahedron's corners. The remainder puts corner 10
        // exactly where corner 0 is.
        const Vec2 around = polar(2, float(i % 10) * 36);
        return normalized(Vec3{around.x, i % 2 ? -1.0f : 1.0f, around.y});
    };
    Shape shape;
    // Each round adds four of the twenty faces, from pole to pole; a detail of 2 makes 320
    // triangles in all.
    for (int i = 0; i < 10; i += 2) {
        addSphereFace(shape, Vec3::up, corner(i), corner(i + 2), detail, paint);
        addSphereFace(shape, corner(i), corner(i + 1), corner(i + 2), detail, paint);
        addSphereFace(shape, corner(i + 1), corner(i + 3), corner(i + 2), detail, paint);
        addSphereFace(shape, Vec3::down, corner(i + 3), corner(i + 1), detail, paint);
    }
    return shape.scaled(radius);
}

Shape block(Vec3 size, Paint paint, float bevel) {
    return taperedBlock(size, 1, paint, bevel);
}

Shape taperedBlock(Vec3 size, float topScale, Paint paint, float bevel) {
    bevel = chooseBevel(bevel, size);
    return loft(standing(rectangle(size.x, size.z, bevel), withinBevel(size.x, size.z, bevel), size.y, bevel, topScale),
                paint);
}

Shape prism(int sides, float radius, float height, Paint paint, float bevel) {
    bevel = chooseBevel(bevel, std::min(radius, height));
    return loft(standing(polygon(sides, radius), polygon(sides, radius - bevel), height, bevel), paint);
}

// A `topRadius` of 0 makes a point, since the collapsed triangles there are dropped.
Shape cone(int sides, float baseRadius, float topRadius, float height, Paint paint) {
    return lathe(sides, {{baseRadius, 0}, {topRadius, height}}, paint);
}

Shape slab(const Outline& outline, float height, Paint paint, float bevel) {
    if (outline.size() < 3) return {};
    const Outline base = clockwise(outline);
    // A given bevel may take up to 0.98 of the height. A chosen one also heeds the shortest edge:
    // a height of 1 with an edge of 0.3 gets 0.072.
    bevel = chooseBevel(bevel, bevel < 0 ? std::min(height, 2 * shortestEdge(base)) : 2 * height);
    // `inset` keeps the order of the corners, so one triangulation fits foot and top, and the
    // outline need not be convex.
    return skin(standing(base, inset(base, bevel), height, bevel), triangulate(base), paint);
}

Shape lathe(int sides, const std::vector<Vec2>& profile, Paint paint) {
    if (profile.empty()) return {};
    const float foot = profile.front().y;
    // The shadow reaches half way up, but at most `FootHeight`: 1.5 for a height of 3, and 4 for a
    // height of 20. A flat profile has no reach, and the test below avoids dividing by it.
    const float reach = std::min(std::ranges::max(profile, {}, &Vec2::y).y - foot, 2 * FootHeight) / 2;
    const Outline circle = polygon(sides, 1);
    std::vector<Section> sections;
    // Where the profile climbs, its faces look outwards; where it comes down again, they look
    // towards the axis, as inside a bowl.
    for (Vec2 point : profile) {
        const float shade = reach > 0 ? lerp(FootShade, 1, (point.y - foot) / reach) : 1;
        sections.push_back(floorSection(circle, point.y, shade, point.x));
    }
    return loft(sections, paint);
}

Shape plate(const Outline& outline, float depth, Paint paint, float bevel) {
    if (outline.size() < 3) return {};
    const Outline back = clockwise(outline);
    // A depth of 1 with a shortest edge of 0.8 gets 0.2, a quarter of the edge.
    bevel = bevel < 0 ? std::min({depth * 0.4f, shortestEdge(back) * 0.25f, 0.25f}) : bevel;
    std::vector<Section> sections{wallSection(back, 0, CreaseShade)};
    // A bevel as deep as the plate leaves no upright side: the slope then runs from the wall to
    // the front.
    if (bevel > 0 && bevel < depth) sections.push_back(wallSection(back, depth - bevel, EdgeShade));
    sections.push_back(wallSection(inset(back, bevel), depth));
    return skin(sections, triangulate(back), paint);
}

Shape plate(float width, float height, float depth, Paint paint, float bevel) {
    return plate(rectangle(width, height), depth, paint, bevel);
}

Shape piercedPlate(Vec2 size, std::span<const Rect> openings, float depth, Paint paint) {
    // Columns between the openings' sides, each filled but where an opening crosses it.
    std::vector<float> edges{-size.x / 2, size.x / 2};
    for (const Rect& opening : openings) {
        // With every opening's sides among the edges, an opening either spans a column or misses
        // it.
        edges.push_back(opening.min().x);
        edges.push_back(opening.max().x);
    }
    std::ranges::sort(edges);
    Shape shape;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const float left = edges[i], right = edges[i + 1];
        // Openings that share a side leave a column without width.
        if (right - left < 1e-4f) continue;
        std::vector<Vec2> gaps;
        for (const Rect& opening : openings)
            if (opening.min().x <= left && opening.max().x >= right) gaps.push_back({opening.min().y, opening.max().y});
        std::ranges::sort(gaps, {}, &Vec2::x);
        float bottom = -size.y / 2;
        // A last gap at the top edge, added after sorting, makes the loop fill what is left above
        // the openings.
        gaps.push_back({size.y / 2, size.y / 2});
        for (const Vec2 gap : gaps) {
            if (gap.x - bottom > 1e-4f)
                shape +=
                    plate(right - left, gap.x - bottom, depth, paint, 0).at((left + right) / 2, (bottom + gap.x) / 2);
            // The larger of the two, so that an opening within or overlapping another does not
            // bring the filling back down. In a 4 by 4 plate, an opening from -1 to 1 across and
            // -2 to 0 up leaves one 2 by 2 piece at (0, 1).
            bottom = std::max(bottom, gap.y);
        }
    }
    return shape;
}

Shape disc(float radius, float depth, Paint paint, int sides) {
    return plate(polygon(sides, radius), depth, paint);
}

Shape rim(const Outline& outline, float width, float depth, Paint paint) {
    // Both lines are clockwise, so their points pair up and the inset one lies to the right, as
    // `ribbon` needs.
    return ribbon(clockwise(outline), inset(outline, width), depth, paint, true);
}

Shape ring(float innerRadius, float outerRadius, float depth, Paint paint, int sides, float from, float to) {
    // Going backwards would put the inner line on the left and turn the faces inside out.
    if (to < from) std::swap(from, to);
    const bool closed = to - from >= 360;
    // An arc takes its share of the sides, rounded up: 90 degrees of 32 sides is 8 steps. At least
    // one step keeps the division below from being by zero.
    const int steps = closed ? sides : std::max(1, int(std::ceil(float(sides) * (to - from) / 360)));
    Outline outer, inner;
    // An open arc needs a point at both ends, so one more than its steps.
    for (int i = 0; i < steps + !closed; ++i) {
        const float angle = lerp(from, to, float(i) / float(steps));
        outer.push_back(polar(outerRadius, angle));
        inner.push_back(polar(innerRadius, angle));
    }
    return ribbon(outer, inner, depth, paint, closed);
}

Shape stroke(const std::vector<Vec2>& points, float width, float depth, Paint paint, bool closed) {
    if (points.size() < 2) return {};
    Outline left, right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 side = mitre(points, i, closed) * (width / 2);
        left.push_back(points[i] - side);
        right.push_back(points[i] + side);
    }
    return ribbon(left, right, depth, paint, closed);
}

Shape rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides) {
    return tube({from, to}, radius, paint, sides);
}

Shape tube(const std::vector<Vec3>& points, float radius, Paint paint, int sides) {
    if (points.size() < 2) return {};
    const Outline circle = polygon(sides, radius);
    std::vector<Section> sections;
    // The frame is carried from joint to joint, so that the tube never twists.
    Quat frame;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At either end one direction is zero, and the sum is the direction of the only segment.
        const Vec3 in = normalized(points[i] - points[i > 0 ? i - 1 : 0]);
        const Vec3 out = normalized(points[std::min(i + 1, points.size() - 1)] - points[i]);
        // Turns the last frame only as far as the new direction asks. Rings are joined by index,
        // so any spin about the tube's own line would wring the bands between them.
        frame = Quat::fromTo(frame * Vec3::up, normalized(in + out)) * frame;
        sections.push_back(floorSection(circle, 0));
        for (Vec3& point : sections.back().points) point = points[i] + frame * point;
    }
    return loft(sections, paint);
}

} // namespace tolvane::solids
