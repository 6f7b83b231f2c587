/*
 * Builds the ground of a landscape as a mesh of facets, together with what lies on it. The
 * constructor lays out the corners on the map once; the calls that add pads, paths, hills and the
 * like merely append to one list of features. Heights are worked out afresh from that list
 * whenever asked for: wildHeight gives the open land, formedHeight adds the landforms, and
 * levelledHeight flattens pads and paths and then cuts the pits. So features must be added before
 * shape, heightAt or any planting is called, since a Shape already made does not follow later
 * ones. Colours and planting draw on the same features through distanceTo, and their randomness on
 * seeds, so equal input gives equal land.
 */
#include "scenery/world/Terrain.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

namespace tolvane {
namespace {

using solids::polar;

constexpr float Horizon = 2600;
// Sets the facet size from the land's radius: a radius of 380 gives facets about 10 across.
constexpr float FineCircles = 38;
constexpr float Shoulder = 16; ///< Over which level ground meets the wild.
constexpr float CliffWidth = 14;
constexpr float CliffSlope = 0.6f; ///< The upward part of a normal, below which rock shows its layers.
constexpr float TrackLift = 0.07f;
// Rise per unit of distance.
constexpr float SteepestFooting = 0.6f;

Vec2 onMap(Vec3 point) {
    return {point.x, point.z};
}

// Runs from 0 at `from` to 1 at `to`, and `from` may be the larger: ease(7, 0, d) is 0 at a
// distance of 7, a half at 3.5 and 1 at 0. Many callers here use it that way round.
float ease(float from, float to, float value) {
    return smoothStep(0, 1, inverseLerp(from, to, value));
}

// The square root spreads points evenly over the area: a quarter of the draws must fall within
// half the radius, which holds a quarter of the circle. Without it they would crowd the middle.
Vec2 inCircle(Random& random, float radius) {
    const float reach = radius * std::sqrt(random.range(0, 1));
    return polar(reach, random.range(0, 360));
}

} // namespace

// Gives the distance outside the feature's edge, negative within a rounded one, and the feature's
// height at the nearest place on its line. The box of halfSize is taken off first and the radius
// after it, which rounds the corners. A box without a radius gives 0 throughout its inside. The
// test for an empty line spares features whose ends coincide a division by zero.
Terrain::Feature::Nearest Terrain::Feature::nearest(Vec2 point) const {
    const Vec2 line = onMap(to - from);
    const float t = line == Vec2{} ? 0 : dot(point - onMap(from), line) / dot(line, line);
    const Vec3 foot = lerp(from, to, t);
    const Vec2 away{std::max(std::abs(point.x - foot.x) - halfSize.x, 0.0f),
                    std::max(std::abs(point.y - foot.z) - halfSize.y, 0.0f)};
    return {length(away) - radius, foot.y};
}

Terrain::Terrain(const Landscape& landscape) : land(landscape), facetSize(landscape.radius / FineCircles) {
    layOutFacets();
}

// Corners lie on circles that draw apart beyond the level, so that facets look alike in size from within it.
void Terrain::layOutFacets() {
    Random random(std::uint64_t(land.seed));
    corners.push_back(land.center);
    std::size_t inner = 0;
    for (float radius = 0; radius < Horizon;) {
        // Within the land's radius the step stays near facetSize. Beyond it the first rule widens
        // the step until, at about 2.2 radii, the second becomes the smaller and takes over. The
        // loop ends because the step is above zero, which needs a positive land.radius.
        const float step =
            std::min(facetSize + std::max(radius - land.radius, 0.0f) * 0.2f, facetSize + radius * 0.11f);
        radius += step;
        const std::size_t outer = corners.size();
        // The count makes corners on a circle about as far apart as the circles themselves. Each
        // corner strays by at most 0.26 of a step, so neighbouring circles keep their order and
        // facets do not fold over.
        for (Vec2 point : solids::polygon(int(2 * Pi * radius / step), radius))
            corners.push_back(land.center + point + inCircle(random, step * 0.26f));
        joinCircles(inner, outer, radius);
        inner = outer;
    }
}

void Terrain::joinCircles(std::size_t inner, std::size_t outer, float outerRadius) {
    const std::size_t innerCount = outer - inner, outerCount = corners.size() - outer, first = facets.size();
    // The first circle has a lone centre inside it, with no edges to walk, so its facets form a
    // plain fan.
    const std::size_t innerSteps = innerCount > 1 ? innerCount : 0;
    for (std::size_t i = 0, o = 0; i < innerSteps || o < outerCount;) {
        const std::size_t a = inner + i % innerCount, b = outer + o % outerCount;
        // Walks both circles at once and steps along the one whose next edge has its middle at the
        // smaller turn, compared by cross-multiplying to stay in whole numbers. With 6 corners
        // inside and 12 outside, the first test is 6 < 12, a step outside, and the next 18 < 12, a
        // step inside. Both kinds of facet wind the same way, which heightAt and the normals rely
        // on.
        const bool outerIsBehind = i == innerSteps || (2 * o + 1) * innerCount < (2 * i + 1) * outerCount;
        facets.push_back({{a, b, outerIsBehind ? outer + ++o % outerCount : inner + ++i % innerCount}});
    }
    // Bands are added from the centre outwards, and heightAt's binary search needs that order.
    bands.push_back({outerRadius, first, facets.size() - first});
}

// Each leg between two points becomes a feature of its own, so a single point adds nothing. That
// is why the round pad and the plateau pass their centre twice.
Terrain& Terrain::addLine(Form form, const std::vector<Vec3>& points, float radius) {
    for (std::size_t i = 1; i < points.size(); ++i) features.push_back({form, points[i - 1], points[i], radius});
    return *this;
}

Terrain& Terrain::pad(Vec3 center, float radius) {
    return addLine(Form::Pad, {center, center}, radius);
}

Terrain& Terrain::pad(Vec3 center, float width, float depth) {
    features.push_back({Form::Pad, center, center, 0, 0, {width / 2, depth / 2}});
    return *this;
}

Terrain& Terrain::path(const std::vector<Vec3>& points, float width) {
    return addLine(Form::Path, points, width / 2);
}

// The zero heights are not read: such a feature only keeps plants away, through distanceTo in
// hasRoom. This holds as long as Clear stands between Path and Hill in Form, for the height
// methods choose by that order.
Terrain& Terrain::keepClear(Vec2 from, Vec2 to, float radius) {
    return addLine(Form::Clear, {{from.x, 0, from.y}, {to.x, 0, to.y}}, radius);
}

// A hill is added to the ground beneath it, so its foot needs no height of its own.
Terrain& Terrain::hill(Vec2 center, float radius, float height) {
    const Vec3 foot{center.x, 0, center.y};
    features.push_back({Form::Hill, foot, foot, radius, height});
    return *this;
}

Terrain& Terrain::plateau(Vec3 top, float radius) {
    return addLine(Form::Plateau, {top, top}, radius);
}

Terrain& Terrain::basin(Vec3 surface, float radius, float depth) {
    features.push_back({Form::Basin, surface, surface, radius, depth});
    return *this;
}

Terrain& Terrain::chasm(const std::vector<Vec3>& floor, float width) {
    return addLine(Form::Chasm, floor, width / 2);
}

// The walls lie within the given size. A pit 40 wide with walls of 5 gets a half size of 15 and a
// radius of 5, so a point 18 from the centre is 2 inside the edge, on the slope. Keep walls below
// half of both width and depth.
Terrain& Terrain::pit(Vec3 center, float width, float depth, float walls) {
    features.push_back({Form::Pit, center, center, walls, 0, {width / 2 - walls, depth / 2 - walls}});
    return *this;
}

// Within 0.7 of the radius the land lies at its own height, and the rolling hills reach full
// strength at 2.2 radii, with half of it at 1.45.
float Terrain::wildHeight(Vec2 point) const {
    const float far = ease(land.radius * 0.7f, land.radius * 2.2f, distance(point, land.center));
    const float rolling = 0.45f + 0.6f * noise(point / 210, land.seed + 2) + 0.25f * noise(point / 80, land.seed + 3);
    return land.height + far * land.hills * rolling;
}

// Landforms work in the order they were added, each on the height left by those before: a hill
// added after a plateau rises from its top, while one added before is levelled by it. Pits wait
// for levelledHeight.
float Terrain::formedHeight(Vec2 point) const {
    const float swell =
        land.roughness * (0.8f * noise(point / 45, land.seed) + 0.25f * noise(point / 11, land.seed + 1));
    const float ragged = 1 + noise(point / 17, land.seed + 4);
    float height = wildHeight(point) + swell;
    for (const Feature& feature : features) {
        if (feature.form < Form::Hill || feature.form == Form::Pit) continue;
        const auto [outside, level] = feature.nearest(point);
        if (feature.form == Form::Hill) {
            height += feature.amount * ease(0, -feature.radius, outside) * (0.92f + 0.08f * ragged);
        } else if (feature.form == Form::Plateau) {
            // The edge wanders with the noise. Where ragged is 1, a plateau of radius 50 is level
            // out to 55 and has come down to the land at 69.
            height = lerp(level + swell, height, ease(0, CliffWidth, outside - 5 * ragged));
        } else if (feature.form == Form::Basin) {
            const float shore = outside + ragged * feature.radius * 0.06f;
            // The bed is deepest from half the radius inwards. The last term raises a bank to 1
            // above the surface just outside the shore, before the next line blends it into the
            // land.
            const float bed = level - feature.amount * ease(2, -feature.radius / 2, shore) + ease(-3, 5, shore);
            height = lerp(bed, height, ease(5, 5 + Shoulder, shore));
        } else {
            // Limiting the wall to 0.6 of the radius leaves a floor in narrow chasms: a width of
            // 40 gives a radius of 20 and walls of 12. Taking the lesser height below means a
            // chasm can cut the land but not raise it.
            const float wall = std::min(CliffWidth, feature.radius * 0.6f);
            height = std::min(height, lerp(level, height, ease(-wall, 0, outside + ragged * wall * 0.15f)));
        }
    }
    return height;
}

// The pull of level ground grows without bound towards its edge, so neighbours at other heights cannot tilt it.
float Terrain::levelledHeight(Vec2 point) const {
    double sum = formedHeight(point), weights = 1;
    for (const Feature& feature : features) {
        if (feature.form > Form::Path) continue;
        const bool isPad = feature.form == Form::Pad;
        const auto [outside, level] = feature.nearest(point);
        // The level part reaches past the edge by 1.5 facets for a pad and 0.4 for a path, because
        // heights are taken at corners alone: a facet straddling a pad's edge must have all its
        // corners level.
        const double wild = ease(0, Shoulder, outside - facetSize * (isPad ? 1.5f : 0.4f));
        // A weighted mean with the land at weight 1. Halfway down the shoulder a feature also
        // weighs 1 and gets an equal say. On level ground a pad weighs 1e9 and a path 1000, so a
        // pad wins where they overlap, and two overlapping pads meet at their mean. Such weights
        // need doubles.
        const double weight = (1 - wild) / (wild + (isPad ? 1e-9 : 1e-3));
        sum += weight * level;
        weights += weight;
    }
    float height = float(sum / weights);
    // Pits come last so that they can be cut into a pad, which would otherwise level them again.
    for (const Feature& feature : features) {
        if (feature.form != Form::Pit) continue;
        const auto [outside, level] = feature.nearest(point);
        height = std::min(height, lerp(level, height, ease(-feature.radius, 0, outside)));
    }
    return height;
}

Vec3 Terrain::corner(std::size_t index) const {
    return {corners[index].x, levelledHeight(corners[index]), corners[index].y};
}

// Gives the height of the flat facet over this place, as drawn, which may differ from
// levelledHeight between corners. Things set down by the smooth height would float or sink.
float Terrain::heightAt(float x, float z) const {
    constexpr std::size_t searched = 8;
    const Vec2 point{x, z}, offset = point - land.center;
    const float turn = wrap(maths::atan2(offset.x, offset.y) / (2 * Pi), 1);
    const auto own =
        std::size_t(std::ranges::lower_bound(bands, length(offset), {}, &Band::outerRadius) - bands.begin());
    // Straying corners can carry a place into the band next to its own. For the innermost band
    // `own - 1` wraps round to a huge number, which the check below drops.
    for (std::size_t band : {own, own - 1, own + 1}) {
        if (band >= bands.size()) continue;
        const auto [outerRadius, first, count] = bands[band];
        // Facets follow the turn only roughly, so nine around the guess are tried: a turn of 0.25
        // in a band of 100 guesses 25 and tries 21 to 29. Adding count keeps the unsigned sum from
        // falling below zero.
        const std::size_t start = std::size_t(turn * float(count)) + count - searched / 2;
        for (std::size_t i = start; i <= start + searched; ++i) {
            const auto [a, b, c] = facets[first + i % count].corners;
            const Vec2 p = corners[a] - point, q = corners[b] - point, r = corners[c] - point;
            // Each share is twice the area of the triangle opposite a corner. All are non-negative
            // when the place is inside, and they then weigh the corners' heights.
            const Vec3 shares{cross(r, q), cross(p, r), cross(q, p)};
            if (shares.x < 0 || shares.y < 0 || shares.z < 0) continue;
            return dot(shares, {corner(a).y, corner(b).y, corner(c).y}) / dot(shares, Vec3::one);
        }
    }
    // Reached where no facet was found, as beyond the outermost circle.
    return levelledHeight(point);
}

// Infinity when the land has no such feature, which passes any finite clearance in hasRoom.
float Terrain::distanceTo(Form form, Vec2 point) const {
    float least = Infinity;
    for (const Feature& feature : features)
        if (feature.form == form) least = std::min(least, feature.nearest(point).outside);
    return least;
}

Color Terrain::groundColor(Vec3 point) const {
    const Vec2 place = onMap(point);
    const float patch = 0.7f * noise(place / 60, land.seed + 5) + 0.4f * noise(place / 19, land.seed + 6);
    const Color deep = theme().ground * lerp(Color::white, theme().ground, 0.45f);
    const Color grown =
        patch < 0 ? lerp(theme().ground, deep, -patch) : lerp(theme().ground, theme().path, patch * 0.3f);
    // Beside a path the ground takes just a quarter of the path's colour, fading out over 7, while
    // a basin's bed and shore take it in full.
    const float bare =
        std::max(0.25f * ease(7, 0, distanceTo(Form::Path, place)), ease(6, 0, distanceTo(Form::Basin, place)));
    return lerp(grown, theme().path, bare);
}

Color Terrain::facetColor(Vec3 a, Vec3 b, Vec3 c) const {
    const Vec3 middle = (a + b + c) / 3;
    // Rock begins to show where the normal's upward part falls below 0.84 and is complete at 0.72,
    // so the cliffs that shape cuts off at 0.6 are already all rock.
    const float steep = ease(0.84f, 0.72f, normalized(cross(b - a, c - a)).y);
    return lerp(groundColor(middle), theme().rock, steep).shaded(1 + 0.018f * speckle(middle, land.seed));
}

// A track's colour depends on the place alone, so that tracks may overlap without flickering.
Shape Terrain::track(const Feature& path) const {
    constexpr float stride = 3;
    constexpr int endSteps = 8;
    const Vec2 from = onMap(path.from), to = onMap(path.to);
    const float heading = degrees(maths::atan2(to.x - from.x, to.y - from.y));
    const int strides = int(std::ceil(distance(from, to) / stride)), lanes = int(std::ceil(path.radius / stride));

    struct Spoke {
        Vec2 root;
        float angle;
    };
    std::vector<Spoke> spokes;
    // Goes along one side and then half round the end, so that the two halves close a ring of
    // spokes. A path 40 long and 8 wide has 14 strides and 2 lanes: 46 spokes of 3 points each.
    const auto addHalf = [&](Vec2 start, Vec2 end, float side) {
        for (int i = 0; i < strides; ++i) spokes.push_back({lerp(start, end, float(i) / float(strides)), side});
        for (int i = 0; i <= endSteps; ++i) spokes.push_back({end, side + 180.0f * float(i) / endSteps});
    };
    addHalf(from, to, heading - 90);
    addHalf(to, from, heading + 90);

    std::vector<Vec3> points;
    for (const auto& [root, angle] : spokes) {
        // The noise is read at the spoke's place on the map, which makes the edge uneven in the
        // same way each time.
        const float reach = path.radius + 0.9f * noise((root + polar(path.radius, angle)) / 5, land.seed);
        for (int lane = 0; lane <= lanes; ++lane) {
            const Vec2 point = root + polar(reach * float(lane) / float(lanes), angle);
            points.push_back(at(point.x, point.y) + Vec3::up * TrackLift);
        }
    }
    Shape shape;
    const auto perSpoke = std::size_t(lanes + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last spoke joins up with the first. The outermost point of a spoke starts no quad,
        // as nothing lies beyond it.
        const std::size_t next = (i + perSpoke) % points.size();
        if ((i + 1) % perSpoke != 0)
            shape.addQuad(points[i], points[i + 1], points[next + 1], points[next], theme().path);
    }
    return shape;
}

Shape Terrain::flagstones(const Feature& path) const {
    constexpr float areaEach = 13, lift = TrackLift + 0.05f;
    const float span = distance(path.from, path.to);
    // The leg's length enters the seed so that legs of different lengths get different stones.
    Random random(std::uint64_t(land.seed) + std::uint64_t(span * 100));
    std::vector<Vec2> laid;
    Shape shape;
    // Each try uses up its area whether or not a stone is laid, which bounds the loop: a leg 40
    // long with a radius of 4 has an area of 336 and gets 26 tries.
    for (float area = path.radius * (2 * span + path.radius); area > 0; area -= areaEach) {
        const Vec2 along = onMap(lerp(path.from, path.to, random.range(0, 1)));
        const Vec2 place = along + inCircle(random, path.radius * 0.75f);
        // No stone reaches further than 1.1 from its middle, so at 2.2 apart two stones of one leg
        // cannot overlap.
        if (std::ranges::any_of(laid, [&](Vec2 other) { return distance(place, other) < 2.2f; })) continue;
        laid.push_back(place);
        const float size = random.range(0.35f, 1.1f), turn = random.range(0, 360);
        const float wear = random.range(0.12f, 0.3f);
        const Color color = lerp(theme().path, random.chance(0.5f) ? theme().rock : theme().ink, wear);
        Vec3 edge[6];
        for (int i = 0; i < 6; ++i) {
            const Vec2 point = place + polar(size * random.range(0.7f, 1), turn + 60 * float(i));
            edge[i] = at(point.x, point.y) + Vec3::up * lift;
        }
        shape.addQuad(edge[0], edge[1], edge[2], edge[3], color);
        shape.addQuad(edge[3], edge[4], edge[5], edge[0], color);
    }
    return shape;
}

Shape Terrain::shape() const {
    std::vector<Vec3> points;
    // Heights are worked out once per corner, since several facets share each and levelledHeight
    // goes through all features.
    for (std::size_t i = 0; i < corners.size(); ++i) points.push_back(corner(i));
    Shape shape, cliffs;
    for (const Facet& facet : facets) {
        const Vec3 a = points[facet.corners[0]], b = points[facet.corners[1]], c = points[facet.corners[2]];
        const bool isCliff = normalized(cross(b - a, c - a)).y < CliffSlope;
        (isCliff ? cliffs : shape).addTriangle(a, b, c, facetColor(a, b, c));
    }
    for (const Feature& feature : features)
        if (feature.form == Form::Path) shape += track(feature) + flagstones(feature);
    // Deep cliffs get thick layers, which bounds the number of their triangles.
    return shape += layered(cliffs, std::max(6.0f, cliffs.bounds().size().y / 9), land.seed);
}

// Looks at the land alone, not at what has already been strewn, and tests the distances before the
// costlier heights.
bool Terrain::hasRoom(Vec2 point, const Scatter& how) const {
    for (Form form : {Form::Pad, Form::Path, Form::Clear, Form::Basin})
        if (distanceTo(form, point) <= how.clearance) return false;
    const float height = levelledHeight(point);
    if (height < how.lowest || height > how.highest) return false;
    // Three steps about 3 long, in different directions, catch a slope whichever way it faces: a
    // difference of 1.8 or more is too steep.
    return std::ranges::all_of(std::initializer_list<Vec2>{{3, 0}, {-2, 2}, {-2, -2}}, [&](Vec2 step) {
        return std::abs(levelledHeight(point + step) - height) < 3 * SteepestFooting;
    });
}

Shape Terrain::strew(const std::vector<Shape>& kinds, const Scatter& how, bool alongWays) const {
    constexpr int triesEach = 12;
    constexpr float verge = 22;
    Random random(std::uint64_t(land.seed * 977 + how.seed) + kinds.size() * 31 + std::uint64_t(how.count) * 7919);
    std::vector<Feature> ways;
    if (alongWays)
        std::ranges::copy_if(features, std::back_inserter(ways), [](const Feature& f) { return f.form <= Form::Path; });
    const auto pickPlace = [&] {
        // With more ways, more things gather along them: 5 ways give a chance of 0.6, and from 10
        // on it stays at 0.85. The rest, and everything when ways is empty, falls in the given
        // circle, or over the whole land if that has no radius.
        if (ways.empty() || !random.chance(std::min(0.85f, 0.3f + 0.06f * float(ways.size()))))
            return how.radius > 0 ? how.center + inCircle(random, how.radius)
                                  : land.center + inCircle(random, land.radius);
        const Feature& way = ways[std::size_t(random.below(int(ways.size())))];
        const Vec2 middle = onMap(lerp(way.from, way.to, random.range(0, 1)));
        // The circle must reach beyond the way and its clearance, or hasRoom would refuse every
        // place in it. A path 8 wide with a clearance of 1.5 gives 4 + 1.5 + 22 = 27.5.
        return middle + inCircle(random, way.radius + length(way.halfSize) + how.clearance + verge);
    };

    Shape shape;
    int left = kinds.empty() ? 0 : how.count;
    // Refused places use up tries as well, so crowded or steep land may get fewer than how.count
    // but cannot hang the loop.
    for (int tries = left * triesEach; left > 0 && tries > 0; --tries) {
        const Vec2 place = pickPlace();
        // Noise makes clumps, about 12 across along ways and 50 elsewhere, and the random
        // threshold blurs their edges.
        const bool inGroup = noise(place / (alongWays ? 12 : 50), how.seed) > random.range(-0.5f, 0.4f);
        if (!inGroup || !hasRoom(place, how)) continue;
        const float size = random.range(how.smallest, how.largest);
        const Quat turn = Quat::angleAxis(random.range(0, 360), Vec3::up);
        // Sunk slightly, so that no gap shows under the foot on a slope.
        const Vec3 foot = at(place.x, place.y) + Vec3::down * 0.1f;
        // Counting down takes the kinds in turn, which gives them nearly equal numbers.
        shape += kinds[std::size_t(--left) % kinds.size()].transformed(Affine::from(foot, turn, Vec3::one * size));
    }
    return shape;
}

Shape Terrain::scatter(const std::vector<Shape>& kinds, const Scatter& how) const {
    return strew(kinds, how, false);
}

// A density of 1 asks for 520 tufts, 54 flowers and 22 bushes, and brings its own stones at 0.4 of
// the density. Counts are cut to whole numbers, so a very low density drops the rarer kinds. Each
// planting has its own seed, or their clumps would coincide.
Shape Terrain::meadow(float density) const {
    using namespace nature;
    const auto some = [&](float count) { return int(count * density); };
    return strew({grass(1), grass(2), grass(3)}, {.count = some(520), .clearance = 0.2f, .seed = 11}, true) +
           strew({flowers(1), flowers(2), flowers(3, theme().ink)}, {.count = some(54), .clearance = 1.5f, .seed = 12},
                 true) +
           strew({bush(1), bush(2)}, {.count = some(22), .clearance = 8, .seed = 13}, true) + stones(density * 0.4f);
}

// Pebbles gather along the ways, while rocks keep 12 away from them and spread over the land.
Shape Terrain::stones(float density) const {
    using namespace nature;
    const Scatter small{.count = int(130 * density), .clearance = 0.5f, .smallest = 0.4f, .seed = 14};
    const Scatter large{.count = int(30 * density), .clearance = 12, .smallest = 0.5f, .largest = 1.5f, .seed = 15};
    return strew({pebble(1), pebble(2), pebble(3)}, small, true) + strew({rock(1), rock(2), boulders(3)}, large, false);
}

// Two thirds stand nearer the ways, and a third in a circle of 1.9 radii but at least 70 from any
// pad or path, as a backdrop. Both shares round down: 100 asks for 66 and 33.
Shape Terrain::woods(const std::vector<Shape>& kinds, int count) const {
    return scatter(kinds, {.count = count * 2 / 3, .clearance = 17, .seed = 16}) +
           scatter(
               kinds,
               {.count = count / 3, .center = land.center, .radius = land.radius * 1.9f, .clearance = 70, .seed = 17});
}

} // namespace tolvane
