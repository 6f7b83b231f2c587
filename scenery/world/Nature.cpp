/*
 * Grows plants, stones and crystals, with no state beyond the arguments and the theme, so the same
 * seed gives the same shape. Parts are modelled round the y axis or leaning along z, and whorl
 * sets copies of them round the stem. Many forms start in a blank paint, and a finishing step such
 * as leafy or stony then colours them as a whole. Wood is therefore joined to foliage only after
 * the foliage has its colours.
 */
#include "scenery/world/Nature.h"

#include "scenery/shapes/Solids.h"
#include "scenery/world/Weathering.h"

namespace tolvane::nature {
namespace {

using namespace solids;

/// Shoots that are this far apart never line up.
constexpr float GoldenAngle = 137.5f;
constexpr Color Pollen = Color::hex(0xf6e68c);

/// A number in this range that depends only on the seed and on which one is asked for.
float vary(int seed, int which, float low, float high) {
    // The bounds go into the hash as well as the range. Calls that share a seed and an index but
    // not their bounds thus vary independently, and changing a bound also draws a new number.
    return lerp(low, high, 0.5f + 0.5f * speckle({float(which), low, high}, seed));
}

/// Parts made by `make(i)`, each turned on from the one before.
template <class Make>
Shape whorl(int count, int seed, Make make) {
    Shape shape;
    // The turn is about the y axis, so a part shows it only if it stands off that axis or leans.
    // The seed turns the whole whorl: with seed 2 the first part is at 275 degrees.
    for (int i = 0; i < count; ++i) shape += make(i).yawed(float(i + seed) * GoldenAngle);
    return shape;
}

Color sunlit(Color color) {
    return lerp(color, Color{1, 1, 0.72f}, 0.2f).shaded(1.06f);
}

Color inShade(Color color) {
    return color * Color{0.74f, 0.8f, 0.86f};
}

// The grading replaces the paint that the shape came with, which is why callers can pass a blank
// one.
Shape leafy(const Shape& shape, Color color) {
    return mottled(graded(shape, inShade(color), sunlit(color)), 0.03f);
}

Shape stony(const Shape& shape, Color color) {
    return mottled(graded(shape, color.shaded(0.76f), color.shaded(1.12f)));
}

Shape lump(Vec3 radii, int seed, int detail = 1) {
    return roughened(ball(1, {}, detail), Vec3::one * (detail ? 0.11f : 0.2f), seed).scaled(radii);
}

// The foot lies a quarter of the height below y = 0, so a stone 16 high starts at about -4.
Shape boulder(Vec3 radii, int seed) {
    const Shape core = lathe(6, {{0.85f, -0.25f}, {1, 0.3f}, {0.78f, 0.78f}, {0.36f, 1}}, {});
    return roughened(core, {0.17f, 0.1f, 0.17f}, seed).scaled(radii);
}

void addBothSides(Shape& shape, Vec3 a, Vec3 b, Vec3 c, Color color) {
    shape.addTriangle(a, b, c, color);
    shape.addTriangle(a, c, b, color);
}

Shape blade(float height, float width, float lean, Color color = {}) {
    Shape shape;
    addBothSides(shape, {-width / 2, 0, 0}, {0, height, lean}, {width / 2, 0, 0}, color);
    return shape;
}

/// A trunk or branch through these points, which tapers from one radius to another.
Shape limb(const std::vector<Vec3>& points, float thick, float thin, Color color = theme().wood) {
    std::vector<Section> sections;
    for (Vec3 point : points) {
        // This runs from 0 at the first point to 1 at the last, so there must be at least two
        // points. Its root takes off most of the girth near the foot: from 2.55 to 0.9 over four
        // points, the second is already down to about 1.6.
        const float t = float(sections.size()) / float(points.size() - 1);
        sections.push_back({{}, lerp(0.8f, 1.05f, t)});
        // The rings are level however the limb runs, so it has to climb from point to point. A
        // level stretch would have no thickness.
        for (Vec2 corner : polygon(5, lerp(thick, thin, std::sqrt(t))))
            sections.back().points.push_back(point + Vec3{corner.x, 0, corner.y});
    }
    return loft(sections, color);
}

Shape trunk(float height, float radius, int seed) {
    const float bend = vary(seed, 0, -1.2f, 1.2f);
    // The bend is greatest just above half height, and the top comes back to the axis, so a crown
    // centred there meets it. The foot starts 2 below the ground.
    return limb({{0, -2, 0}, {0, 2, 0}, {bend, height * 0.55f, bend / 2}, {0, height, 0}}, radius * 1.7f,
                radius * 0.6f);
}

// Starts on the axis and leans along z, for the caller to turn. The middle point has 0.45 of the
// climb but 0.7 of the reach, so a bough goes out before it goes up: from 10 to (0, 24, 8) it
// passes (0, 16.3, 5.6).
Shape bough(float from, Vec3 tip) {
    return limb({{0, from, 0}, {0, lerp(from, tip.y, 0.45f), tip.z * 0.7f}, tip}, 1, 0.4f);
}

Shape bloom(int petals, float size, float opening, Color color) {
    const Shape crown = ringOf(leaf(size, size * 0.62f, 30).tilted(opening), petals);
    return graded(crown, color.shaded(0.9f), lerp(color, Color::white, 0.3f)) +
           ball(size * 0.2f, Pollen, 0).at(0, size * 0.15f);
}

Shape daisy(float radius, Color petals) {
    Shape shape;
    const Outline edge = polygon(5, radius);
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const Vec2 a = edge[i], b = edge[(i + 1) % edge.size()];
        const Color32 rim = Color32::from(petals);
        // The upper face fades from pollen in the centre to the petals' colour at the rim. That
        // needs a colour for each corner, so the triangle is added whole. The one after it is the
        // underside.
        shape.add(
            {{{}, {a.x, radius / 2, a.y}, {b.x, radius / 2, b.y}}, {Color32::from(Pollen), rim, rim}, Surface::Matte});
        shape.addTriangle({}, {b.x, radius / 2, b.y}, {a.x, radius / 2, a.y}, petals.shaded(1.2f));
    }
    return shape;
}

} // namespace

Shape leaf(float length, float width, float droop, Color color) {
    // The leaf grows up along y, and its outer half is turned at the middle by the droop. Length 6
    // and a droop of 60 put the tip at a height of 3 + 1.5 = 4.5.
    const Vec3 middle{0, length / 2, 0}, tip = middle + Quat::angleAxis(droop, Vec3::right) * middle;
    Shape shape;
    for (float side : {-width / 2, width / 2}) {
        const Vec3 edge = middle + Vec3{side, 0, -width * 0.18f};
        addBothSides(shape, {}, edge, middle, color.shaded(0.92f));
        addBothSides(shape, middle, edge, tip, color);
    }
    return shape;
}

Shape pebble(int seed, Color color) {
    return stony(lump({1.1f, 0.7f, 0.85f}, seed, 0).at(0, 0.25f), lerp(color, theme().path, 0.3f));
}

Shape rock(int seed, Color color) {
    return stony(boulder({4.6f, vary(seed, 0, 4.5f, 6.5f), 3.8f}, seed), color);
}

Shape boulders(int seed, Color color) {
    return rock(seed, color).scaled(1.25f) + whorl(2, seed, [&](int i) {
               return rock(seed + i + 1, color).scaled(vary(seed, i, 0.35f, 0.65f)).at(0, 0, 5.8f);
           });
}

Shape slatedRock(int seed, Color color) {
    Shape shape;
    for (int i = 0; i < 4; ++i) {
        const Vec3 size{2, 11 - 2.2f * std::abs(float(i) - 1.2f) - vary(seed, i, 0, 2), vary(seed, i, 5, 8)};
        shape +=
            roughened(taperedBlock(size, 0.7f, {}, 0), {0.2f, 0.6f, 0.5f}, seed).rolled(18).at(float(i) * 2 - 4, -1.2f);
    }
    return stony(shape, color);
}

Shape standingStone(int seed, Color color) {
    return stony(boulder({2.7f, 16, 1.9f}, seed), color);
}

Shape steppingStone(int seed, Color color) {
    // There is no roughness in y, so the top stays level at 0.6, while the base reaches 3 below.
    return stony(roughened(lathe(7, {{3.9f, -3}, {3.7f, 0.1f}, {3.2f, 0.6f}}, {}), {0.35f, 0, 0.35f}, seed), color);
}

Shape rubble(int seed, Color color) {
    return stony(
        whorl(14, seed,
              [&](int i) {
                  // A distance that grows with the root of the index spreads the stones evenly
                  // over the area. Their centres sink from 3.6 in the middle to about 0.25 at 5.8
                  // out, which makes a heap.
                  const float out = std::sqrt(float(i)) * 1.6f;
                  return lump(Vec3{1, 0.8f, 1} * vary(seed, i, 1.4f, 2.5f), seed + i, 0).at(0, 3.6f - out * 0.58f, out);
              }),
        color);
}

Shape basalt(int seed, Color color) {
    Shape shape = prism(6, 2.2f, 15, color);
    for (int i = 0; i < 6; ++i)
        shape += prism(6, 2.2f, vary(seed, i, 3, 12), color.shaded(vary(seed, i, 0.9f, 1.1f)))
                     .at(3.9f, 0)
                     .yawed(60 * float(i));
    return shape.at(0, -1);
}

Shape tree(int seed, Color leaves) {
    Shape wood = trunk(26, 1.5f, seed), crown = lump({10, 8.5f, 10}, seed).at(0, 30);
    for (int i = 0; i < 3; ++i) {
        const Vec3 tip{0, vary(seed, i, 20, 26), vary(seed, i, 6.5f, 8.5f)};
        const float angle = float(i * 120 + seed * 47), size = vary(seed, i, 5.2f, 7);
        // Bough and clump share one tip and one angle, so they meet. Wood and crown are gathered
        // apart because leafy would paint over the wood.
        wood += bough(10 + 2 * float(i), tip).yawed(angle);
        crown += lump({size, size * 0.8f, size}, seed + i + 1).at(tip).yawed(angle);
    }
    return wood + leafy(crown, leaves.shaded(vary(seed, 9, 0.92f, 1.08f)));
}

Shape pine(int seed, Color leaves) {
    Shape crown;
    for (int i = 0; i < 4; ++i) {
        const float radius = 10 - 2.1f * float(i);
        // A tier is 15 - i tall but starts only 8 above the last, so it covers the tip of the one
        // below. The first profile point lies 1 above the rim and hollows the underside.
        const Shape tier = lathe(7, {{radius * 0.3f, 1}, {radius, 0}, {0, 15 - float(i)}}, {});
        crown += roughened(tier, {0.5f, 0.7f, 0.5f}, seed + i).yawed(float(i) * 25).at(0, 7 + 8 * float(i));
    }
    return trunk(10, 1.2f, seed) + leafy(crown, leaves.shaded(vary(seed, 9, 0.82f, 1)));
}

Shape poplar(int seed, Color leaves) {
    const Shape crown = lathe(7, {{1, 4}, {4, 8}, {4.7f, 16}, {3.8f, 25}, {2.2f, 33}, {0, 40}}, {});
    return trunk(6, 0.9f, seed) + leafy(roughened(crown, {0.6f, 1.4f, 0.6f}, seed), leaves);
}

Shape umbrellaTree(int seed, Color leaves) {
    return trunk(13, 1.4f, seed) + whorl(3, seed, [&](int i) {
               const Vec3 tip{0, 29 - 4.5f * float(i), 4 + 2.6f * float(i)};
               const float size = 11 - 1.8f * float(i);
               // Each pad is graded before it is moved, so each has its own shade and light.
               // Grading the finished crown would darken the lower pads as a whole.
               return bough(11, tip) + leafy(lump({size, 2.8f, size}, seed + i), leaves).at(tip);
           });
}

Shape palm(int seed, Color leaves) {
    const Vec3 top{vary(seed, 0, 3, 6), 27, 0};
    const Shape fronds = whorl(13, seed, [&](int i) { return leaf(15, 4, 55).tilted(20 + 5.5f * float(i)); });
    return limb({{0, -1, 0}, {top.x * 0.15f, 9, 0}, {top.x * 0.5f, 18, 0}, top}, 1.6f, 0.7f) +
           leafy(fronds, leaves).at(top);
}

Shape deadTree(int seed) {
    return trunk(22, 1.2f, seed) + whorl(5, seed, [&](int i) {
               return bough(7 + 3 * float(i), {1, 17 + 2.4f * float(i), vary(seed, i, 5, 9)});
           });
}

Shape pearTree(int seed) {
    const Shape pear = lathe(5, {{0, -1.9f}, {0.75f, -1.5f}, {0.6f, -0.8f}, {0.1f, 0.2f}}, Color::hex(0xe6e070));
    // The fruit is gathered apart, since adding to the tree inside the loop would change the list
    // that is being walked.
    Shape shape = tree(seed), fruit;
    for (const Shape::Triangle& face : shape.triangles()) {
        const auto& [a, b, c] = face.corners;
        const Vec3 middle = (a + b + c) / 3, normal = normalized(cross(b - a, c - a));
        // Pears go on faces above 18 that look sideways or down, half a unit out. They aren't
        // turned to the face, so they hang straight.
        if (middle.y > 18 && normal.y < 0.2f && speckle(middle, seed) > 0.45f) fruit += pear.at(middle + normal * 0.5f);
    }
    return shape += fruit;
}

Shape bamboo(int seed, Color color) {
    return whorl(3, seed, [&](int i) {
        Shape stalk;
        const float joint = vary(seed, i, 6, 8.5f);
        for (int j = 0; j < 5; ++j) {
            stalk += cone(5, 0.42f, 0.54f, joint, sunlit(color)).at(0, joint * float(j));
            // Leaves sit at the top of each segment but the lowest: one for j = 1 and 2, three
            // above that. Passing j as the seed turns them from joint to joint.
            if (j > 0)
                stalk += whorl(j > 2 ? 3 : 1, j, [&](int) {
                             return leaf(6, 1.1f, 35, color).tilted(55);
                         }).at(0, joint * float(j + 1));
        }
        return stalk.tilted(vary(seed, i, 1, 5)).at(0, -1, 1.4f);
    });
}

Shape seedling() {
    constexpr Color green = Color::hex(0x7cc464), ribbon = Color::hex(0xd8383c);
    const Shape leaves = whorl(6, 1, [&](int i) {
        return leaf(1.7f, 0.9f, 30, green).tilted(60 - 7 * float(i)).at(0, 1.4f + 0.45f * float(i));
    });
    const Shape tails = leaf(2.2f, 0.5f, 25, ribbon).rolled(115) + leaf(1.7f, 0.5f, -25, ribbon).rolled(150);
    const Shape stake = block({0.35f, 6, 0.35f}, theme().wood) + (box({0.5f, 0.4f, 0.5f}, ribbon) + tails).at(0, 5.1f);
    return cone(7, 1.7f, 0.7f, 0.45f, theme().wood.shaded(0.8f)) + limb({{}, {0, 3.8f, 0}}, 0.14f, 0.07f) + leaves +
           stake.rolled(4).at(1.1f, 0, 0.4f);
}

Shape bush(int seed, Color leaves) {
    const Shape sides = whorl(2, seed, [&](int i) { return lump({2.4f, 2, 2.4f}, seed + i, 0).at(0, 1, 3); });
    return leafy(lump({3.6f, 3.1f, 3.6f}, seed).at(0, 1.9f) + sides, leaves);
}

Shape grass(int seed, Color color) {
    const Shape blades = whorl(
        5, seed, [&](int i) { return blade(vary(seed, i, 0.9f, 2), 0.5f, vary(seed, i, 0.3f, 1)).at(0, 0, 0.25f); });
    return graded(blades, color, sunlit(color).shaded(1.1f));
}

Shape reeds(int seed, Color color) {
    const Shape blades = whorl(
        9, seed, [&](int i) { return blade(vary(seed, i, 4, 8), 0.5f, vary(seed, i, 0.4f, 1.8f)).at(0, 0, 0.7f); });
    return leafy(blades, sunlit(color)) + whorl(3, seed, [&](int i) {
               const float height = vary(seed, i, 5.5f, 7.5f);
               return (cone(3, 0.1f, 0.06f, height, color) + cone(5, 0.24f, 0.2f, 1.3f, theme().wood).at(0, height))
                   .tilted(7);
           });
}

Shape fern(int seed, Color color) {
    return leafy(
        whorl(8, seed, [&](int i) { return leaf(vary(seed, i, 4, 5.5f), 1.4f, 55).tilted(18 + 4 * float(i)); }),
        sunlit(color));
}

Shape agave(int seed, Color color) {
    return leafy(whorl(13, seed, [&](int i) { return leaf(5 - 0.1f * float(i), 1.1f, -8).tilted(6 + 5 * float(i)); }),
                 sunlit(color));
}

Shape cactus(int seed, Color color) {
    const auto stem = [](float radius, float height) {
        return lathe(6, {{radius, 0}, {radius, height - radius}, {radius / 2, height}}, {});
    };
    const auto arm = [&](int i) {
        // The upright part starts where the tube ends, at (0, 2, 3). An arm begins at 7 at most,
        // so it ends by 7 + 2 + 3 = 12, below the main stem's top at 13.5.
        return (tube({{}, {0, 0.2f, 2.2f}, {0, 1.2f, 3}, {0, 2, 3}}, 0.85f, {}) + stem(0.85f, 3).at(0, 2, 3))
            .at(0, vary(seed, i, 3.5f, 7));
    };
    return leafy(stem(1.3f, 14).at(0, -0.5f) + whorl(2, seed, arm), color);
}

Shape flower(int seed, Color petals) {
    const Vec3 head{0, vary(seed, 0, 3.8f, 4.6f), -0.4f};
    const Shape leaves = whorl(3, seed, [](int) { return leaf(2.6f, 0.9f, 40).tilted(25); });
    return tube({{}, {0, head.y * 0.6f, 0.1f}, head}, 0.1f, theme().foliage, 3) + leaves +
           bloom(6, 1.6f, 48, petals).tilted(-28).at(head);
}

Shape flowers(int seed, Color petals) {
    return whorl(5, seed, [&](int i) {
        const float height = vary(seed, i, 1.3f, 2.5f);
        return (blade(height, 0.22f, 0, sunlit(theme().foliage)) + daisy(0.48f, petals).at(0, height - 0.1f))
            .tilted(14)
            .at(0, 0, 0.3f * float(i));
    });
}

Shape lilyPad(int seed, Color petals) {
    // The ring runs from 15 to 345 degrees, which leaves a notch of 30, and the seed turns it. Odd
    // seeds also bear a flower.
    const Shape pad =
        ring(0, 2.5f, 0.12f, sunlit(theme().foliage), 9, 15, 345).laidFlat().yawed(float(seed) * GoldenAngle);
    return seed % 2 ? pad + bloom(7, 1.5f, 30, petals).at(0, 0.12f) : pad;
}

Shape mushrooms(int seed, Color caps) {
    const Shape one =
        cone(5, 0.4f, 0.28f, 2.2f, theme().ink) + lathe(8, {{1.4f, 2}, {1.3f, 2.4f}, {0.7f, 2.95f}, {0, 3.1f}}, caps);
    return whorl(3, seed, [&](int i) {
        return one.scaled(1 - 0.27f * float(i)).tilted(8 * float(i)).at(0, 0, 0.5f + 0.5f * float(i));
    });
}

Shape lanternPlant(int seed, Color light) {
    const Shape bulb = lathe(5, {{0, -2}, {0.8f, -1.3f}, {0.6f, -0.5f}, {0, 0}}, {});
    return fern(seed).scaled(0.7f) + whorl(3, seed, [&](int i) {
               const Vec3 tip{0, 9.2f, 3.6f};
               const Shape stem =
                   tube({{}, {0, 6, 0.6f}, {0, 9.2f, 1.6f}, {0, 10, 2.8f}, tip}, 0.14f, theme().foliage, 3);
               return (stem + graded(bulb.painted(shining({})), lerp(light, Color::white, 0.6f), light).at(tip))
                   .scaled(1 - 0.2f * float(i));
           });
}

Shape coralPlant(int seed, Color color) {
    return whorl(6, seed, [&](int i) {
        const float height = 8 - float(i) * vary(seed, i, 0.7f, 1);
        // The last point turns back inside, 0.5 below the rim, and makes the horn's mouth a cup.
        const Shape horn = lathe(5, {{0.35f, 0}, {0.5f, height - 1.2f}, {1.05f, height}, {0.3f, height - 0.5f}}, {});
        return graded(horn, theme().foliage, color).tilted(4 * float(i)).at(0, -0.2f, 0.35f * float(i));
    });
}

Shape pottedPlant(int seed, Color pot) {
    const Shape urn =
        lathe(10, {{1, 0}, {1.6f, 1.7f}, {1.45f, 2.5f}, {1.7f, 2.6f}, {1.7f, 3}, {1.35f, 3}, {1.3f, 2.6f}}, pot);
    const Shape plants[] = {limb({{}, {0, 4, 0}}, 0.25f, 0.15f) +
                                leafy(lump({2, 1.9f, 2}, seed), theme().foliage).at(0, 4.6f),
                            fern(seed).scaled({0.7f, 1, 0.7f}), agave(seed).scaled(0.8f), flower(seed).scaled(0.85f)};
    // The mask keeps the index within 0 to 3 for negative seeds too. Seed 6 gives 2, the agave.
    // All four plants are built on each call, though one is used.
    return urn + cone(10, 1.32f, 0.5f, 0.15f, theme().wood.shaded(0.6f)).at(0, 2.62f) + plants[seed & 3].at(0, 2.6f);
}

Shape crystal(float radius, float height, Color color) {
    Shape shard = lathe(6, {{radius * 0.7f, 0}, {radius, height * 0.72f}, {0, height}}, shining({}));
    shard = graded(shard, color * lerp(color, Color::white, 0.3f), lerp(color, Color::white, 0.45f));
    // It shines from within, so its facets are told apart by their paint.
    for (Shape::Triangle& face : shard.triangles()) {
        const auto& [a, b, c] = face.corners;
        // The factor runs from about 0.71 for facets turned away from this direction to 1.05 for
        // those that face it.
        const float shade = 0.88f + 0.17f * dot(normalized(cross(b - a, c - a)), {-0.7f, 0.6f, -0.4f});
        for (Color32& corner : face.colors) corner = Color32::from(corner.toColor().shaded(shade));
    }
    return shard;
}

Shape crystalPile(int seed, Color color) {
    return rock(seed).scaled({0.75f, 0.25f, 0.85f}) + whorl(7, seed, [&](int i) {
               const float size = i == 0 ? 1 : vary(seed, i, 0.4f, 0.72f);
               return crystal(1.25f * size, 8 * size, color)
                   .tilted(i == 0 ? 5 : vary(seed, i, 20, 45))
                   .at(0, 0.3f, i == 0 ? 0 : 1);
           });
}

Shape steamMound(int seed, Color color) {
    // Steep and nearly level stretches alternate to form the terraces, and the last point drops
    // inside to make a basin. At 4.4 the basin is about 1.02 in radius, so the water, at 1.2, runs
    // into the rock and leaves no gap.
    const Shape terraces = lathe(
        9, {{6.2f, -0.5f}, {5.2f, 1.2f}, {4, 1.4f}, {3.3f, 2.9f}, {2.5f, 3.1f}, {1.8f, 5}, {1.2f, 5}, {0.9f, 4}}, {});
    return stony(roughened(terraces, {0.25f, 0.12f, 0.25f}, seed), color) +
           cone(9, 1.2f, 1.2f, 0.1f, shining(theme().water)).at(0, 4.4f);
}

} // namespace tolvane::nature
