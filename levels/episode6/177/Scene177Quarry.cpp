/*
 * Builds the rock, water and falls of a flooded quarry from small shape makers, and sets them into
 * a Scene. The variation comes from seeds, either through Random or through speckle. Walls and
 * cascades share the same tier constants, so the streams meet the steps, and the walls stand at
 * the pool's level, down to which the upper benches also reach. The makers outside the unnamed
 * namespace can serve other parts of the scene, and buildQuarry runs the walls first and then the
 * benches.
 */
#include "engine/math/Random.h"
#include "levels/episode6/177/Scene177.h"

#include <algorithm>

// The rock: three benches in a flooded pit, and the stepped walls round it with their waterfalls.
namespace tolvane::scene177 {
namespace {

using namespace solids;

// The surface of the flood, 7 below the bottom floor. The walls have their foot here and the two
// upper benches take their depth from it, so a change moves them together.
constexpr float PoolY = BottomY - 7;
constexpr int Tiers = 3;
constexpr float TierHeight = 38, TierStep = 15;

// Under one theme the color depends on height and seed alone, so equal beds of equal seed match.
// The two speckle calls differ in their first coordinate, which keeps the choice of rust apart
// from the shade.
Color bedColor(float height, int seed) {
    const float chance = speckle({0, height, 0}, seed);
    const Color color = chance > 0.72f ? lerp(theme().rock, Rust, 0.4f) : theme().rock;
    return color.shaded(1 + 0.14f * speckle({1, height, 0}, seed));
}

/// The outline with its edges broken into short, crooked lengths.
Outline ragged(const Outline& outline, int seed) {
    constexpr float Length = 14, Crookedness = 0.9f;
    Outline broken;
    // The modulo joins the last corner to the first, so the outline closes without repeating a
    // point.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // An edge of 40 gives int(40 / 14) = 2 pieces of 20 each. An edge shorter than 14 would
        // give none and lose its corner, hence the minimum of 1.
        const int pieces = std::max(1, int(distance(from, to) / Length));
        for (int piece = 0; piece < pieces; ++piece) {
            // Just the start of each piece is added, because its end is the start of the next
            // piece or edge. The shift follows from the point and the seed, so another seed breaks
            // the same outline differently.
            const Vec2 at = lerp(from, to, float(piece) / float(pieces));
            broken.push_back(at + Vec2{speckle({at.x, at.y, 0}, seed), speckle({at.x, at.y, 1}, seed)} * Crookedness);
        }
    }
    return broken;
}

/// A floor of the quarry, level at y = 0, on beds of slate that reach `depth` down.
Shape bench(const Outline& outline, float depth) {
    constexpr float Crust = 0.8f, Bed = 6;
    Shape shape = slab(ragged(outline, 0), Crust, theme().ground, 0).at(0, -Crust);
    // Beds are added until they cover the depth, the last one whole: for 12 there are two,
    // reaching 0.8 + 12 = 12.8 down. The bed number is also the seed of the outline, so the edges
    // of the beds do not line up.
    for (int bed = 1; float(bed - 1) * Bed < depth; ++bed)
        shape += slab(ragged(outline, bed), Bed, bedColor(float(bed), 3), 0).at(0, -Crust - Bed * float(bed));
    return shape;
}

/// Flat chips, moss and grass on a rectangle of level ground, and ferns along its two sides.
Shape litter(Vec2 low, Vec2 high, int count, int seed) {
    // The same seed scatters the same litter. An extra draw anywhere in the loop shifts all that
    // follow it.
    Random random{std::uint64_t(seed)};
    Shape shape;
    for (int i = 0; i < count; ++i) {
        // The second coordinate of the corners is z here, and it is drawn before x.
        const auto [z, x, heading] = random.ranges({{low.y, high.y}, {low.x, high.x}, {0, 360}});
        const Spot spot = Spot(x, 0, z).facing(heading);
        const Color tint = i % 8 == 1 ? lerp(theme().ground, theme().foliage, 0.6f)
                                      : theme().ground.shaded(random.range(0.88f, 1.14f));
        const float thickness = random.range(0.03f, 0.16f);
        const Shape flag =
            roughened(slab(polygon(5, random.range(1.2f, 3.2f)), thickness, tint, 0), {0.6f, 0, 0.6f}, i);
        // Out of eight pieces, numbers 0 and 4 are grass, 2 is a pebble and the other five are
        // flat chips, of which number 1 has the mossy tint.
        shape += (i % 4 == 0   ? nature::grass(i, theme().foliage)
                  : i % 8 == 2 ? nature::pebble(i).scaled(0.6f)
                               : flag)
                     .at(spot);
    }
    return shape;
}

/// Three steps of sawn rock along x, with their foot at z = 0 and pines on top.
Shape quarryWall(float width, int seed) {
    constexpr float BlockWidth = 30, BlockDepth = 50;
    Random random{std::uint64_t(seed)};
    Shape shape;
    for (int tier = 0; tier < Tiers; ++tier) {
        // Each tier starts 10 further along than the one below, so the joints between blocks do
        // not run straight up the wall.
        for (float x = -width / 2 + 10 * float(tier); x < width / 2; x += BlockWidth) {
            // A block starts 6 below its tier and ends up to 5 short of the next. The next tier,
            // sunk by 6 as well, still overlaps it by at least 1, so no gap shows between them.
            const float height = TierHeight - random.range(0, 5), y = TierHeight * float(tier) - 6;
            const float z = TierStep * float(tier) + random.range(0, 4);
            // The extra 1 of width laps over the neighbour. The seed goes up with every block, and
            // the pines below use the new value.
            const Shape stone = slateBlock({BlockWidth + 1, height + 6, BlockDepth}, ++seed);
            shape +=
                capped(stone, lerp(theme().foliage, theme().ground, 0.3f), height + 5).at(x, y, z + BlockDepth / 2);
            const Vec3 top{x + random.range(-12, 12), y + height + 6, z + 6};
            if (tier == Tiers - 1) {
                // Drawn ahead of the sum, because C++ leaves open which side of a plus is
                // evaluated first. With both draws inside it, one seed could give different trees
                // under different compilers.
                const float behind = random.range(0.6f, 1);
                shape += nature::pine(seed).scaled(random.range(0.5f, 0.9f)).at(top) +
                         nature::pine(-seed).scaled(behind).at(top + Vec3{13, 0, 16});
            } else if (seed % 3 == 0)
                shape += nature::pine(seed).scaled(0.4f).at(top);
        }
    }
    return shape;
}

/// A stream that leaps down all the steps of a wall.
Shape cascade(float width) {
    Shape shape;
    for (int tier = 0; tier < Tiers; ++tier) {
        // The stream bridges the step between two falls. Boxes are centred, so lowering it by half
        // its height of 5 puts its surface level with the lip, and half a TierStep along z makes
        // it start at the fall.
        const Shape stream = box({width, 5, TierStep}, shining(lerp(theme().water, theme().ink, 0.45f)), 0);
        // The lip of tier 0 is at 38, of tier 1 at 76 and of tier 2 at 114. The 1.5 holds the
        // water in front of the rock face.
        shape += (landforms::waterfall(width, TierHeight) + stream.at(0, -2.5f, TierStep / 2))
                     .at(0, TierHeight * float(tier + 1), TierStep * float(tier) - 1.5f);
    }
    return shape;
}

Shape rainbow(float radius) {
    Shape shape;
    for (unsigned band : {0x8f7fe0, 0x5fb0f0, 0x70d890, 0xf4ec70, 0xf07070}) {
        // Each band starts where the last one ended: from a radius of 58, five bands of 2.2 reach
        // 69. The angles keep half of the ring.
        shape += ring(radius, radius + 2.2f, 0.1f, {Color::hex(band, 0.6f), Surface::Veil}, 32, -90, 90);
        radius += 2.2f;
    }
    return shape;
}

void buildWalls(Scene& scene) {
    const Spot back = Spot(60, PoolY, 372).facing(12), right = Spot(185, PoolY, 190).facing(72),
               left = Spot(-112, PoolY, 170).facing(-84);
    scene.decorate(quarryWall(400, 100), back);
    scene.decorate(quarryWall(400, 200), right);
    scene.decorate(quarryWall(500, 300), left);
    scene.decorate(landforms::water(520), {40, PoolY, 180});
    scene.decorate(prism(12, 520, 1, theme().water.shaded(0.55f)), {40, PoolY - 6, 180});
    scene.decorate(landforms::skyline(landforms::Skyline::Mountains, 177, 760, 330), {40, PoolY, 180});

    // The wall is held by reference, which is sound because the spots above outlive the loop.
    struct Fall {
        int number;
        const Spot& wall;
        float x, width;
    };
    // Number 2 is missing on purpose of the numbering: the hidden fall below carries it under
    // another name. Each x is measured along its own wall, from the middle.
    for (const auto& [number, wall, x, width] : {Fall{0, back, -125, 9},
                                                 {1, back, -52, 13},
                                                 {3, back, 8, 7},
                                                 {4, back, 84, 17},
                                                 {5, back, 128, 8},
                                                 {6, right, -128, 11},
                                                 {7, right, -62, 7},
                                                 {8, left, 135, 12},
                                                 {9, left, 190, 8}}) {
        scene.place(numbered("Waterfall_", number), cascade(width), wall.moved(x, 0)).castsNoShadow();
        scene.emit(effects::spray(width * 1.6f), wall.moved(x, 0, -6));
    }

    // The tenth is dry, and waits inside the rock behind its sluice.
    constexpr float Hidden = 28;
    // The sluice sits at the top lip, 3 * 38 = 114 up, and 6 behind the face of the third tier.
    const Spot dry = right.moved(18, 0);
    scene.decorate(grille(18, 12) + girder({10, -3, 0}, {10, 18, 0}, 2.5f).withMirror(),
                   dry.moved(0, Tiers * TierHeight, 2 * TierStep + 6));
    // It starts 8 too low and 28 deep in the rock, and the glide is the exact opposite, so it ends
    // in line with the sluice. Change both together.
    scene.place("SSWaterfall_2", cascade(18), dry.moved(0, -8, Hidden))
        .glides({0, 8, -Hidden})
        .castsNoShadow()
        .decorate(rainbow(58), {0, 0, -7});
}

void buildBenches(Scene& scene) {
    // The depth of this bench and the next is the drop from its floor to the pool, so neither
    // hangs above the water.
    scene.decorate(bench(
        {{-150, -90}, {-150, 129.5f}, {12, 129.5f}, {13, 100}, {6, 68}, {6, 40}, {9, 26}, {32, 23}, {75, 4}, {90, -90}},
        -PoolY));
    scene.decorate(bench({{-150, 125}, {-150, 300}, {-18, 290}, {-18, 206}, {-33, 188}, {-33, 125}}, MiddleY - PoolY),
                   {0, MiddleY});
    scene.decorate(bench({{-90, -40}, {-80, NearBank}, {62, NearBank}, {74, 50}, {52, -10}, {20, -60}}, 12), Pit);
    scene.decorate(bench({{-24, FarBank}, {-50, 180}, {-40, 260}, {70, 260}, {66, 170}, {46, FarBank}}, 12), Pit);
    scene.decorate(litter({-14, -6}, {3, 62}, 70, 1) + litter({-44, -6}, {-14, 28}, 70, 7) +
                   litter({4, -6}, {36, 19}, 40, 2) + litter({-50, 72}, {4, 126}, 150, 3));
    scene.decorate(litter({-40, 8}, {12, 54}, 150, 4), Ledge);
    // The litter keeps 4 away from both banks, so that chips do not stick out over the gap between
    // the two floors.
    scene.decorate(litter({-30, -24}, {50, NearBank - 4}, 300, 5) + litter({-18, FarBank + 4}, {44, 190}, 130, 6), Pit);
}

} // namespace

Shape slateBlock(Vec3 size, int seed, int mostBeds) {
    // A height of 10 gives int(7.14) = 7 beds, if mostBeds allows it. mostBeds must be at least 2,
    // since std::clamp needs its bounds in order.
    const int beds = std::clamp(int(size.y / 1.4f), 2, mostBeds);
    // The beds slip sideways by a twentieth of the width, capped at 0.9: a block 10 wide has a
    // play of 0.5.
    const float thickness = size.y / float(beds), play = std::min(size.x * 0.05f, 0.9f);
    Shape shape;
    for (int bed = 0; bed < beds; ++bed) {
        const float y = thickness * (float(bed) + 0.5f);
        shape += box({size.x, thickness, size.z}, bedColor(y, seed), 0)
                     .at(play * speckle({y, 0, 0}, seed), y, play * speckle({y, 1, 0}, seed));
    }
    return shape;
}

Shape girder(Vec3 from, Vec3 to, float width, Color color) {
    const float span = distance(from, to), half = width / 2;
    // A span of 21 at a width of 2.5 gives int(6.46) = 6 bays.
    const int bays = std::max(2, int(span / width / 1.3f));
    Shape side = box({width * 0.24f, width * 0.24f, span}, color, 0).at(half, half, span / 2);
    for (int bay = 0; bay < bays; ++bay) {
        // The sides alternate, so each diagonal begins where the one before it ended.
        const float x = bay % 2 ? half : -half;
        side += rod({x, half, span * float(bay) / float(bays)}, {-x, half, span * float(bay + 1) / float(bays)},
                    width * 0.08f, color.shaded(0.85f), 3);
    }
    // One side holds a single corner bar, so four quarter turns give four bars and none twice.
    const Shape shape = side + side.rolled(90) + side.rolled(180) + side.rolled(270);
    // The girder is built along z and only now turned into place. The two ends must differ, or
    // there is no direction to turn to.
    return shape.turned(Quat::fromTo(Vec3::forward, normalized(to - from))).at(from);
}

Shape grille(float width, float height, Color color) {
    const Shape bar = block({0.3f, height, 0.3f}, theme().metal, 0), rail = box({width, 0.7f, 0.6f}, color);
    // Half the width of a post is taken off, so the posts end flush with the rail.
    const float edge = width / 2 - 0.35f;
    return rowOf(bar, int(width / 1.4f), {-edge, 0, 0}, {edge, 0, 0}) + rail.at(0, 0.5f) + rail.at(0, height - 0.3f) +
           block({0.7f, height - 0.1f, 0.7f}, color).at(edge, 0).withMirror() +
           rod({-edge, 0.6f, 0}, {edge, height - 0.4f, 0}, 0.3f, color, 4).withMirror();
}

Shape oreCart(int seed) {
    // The mirror makes a pair of wheels, and two pairs carry the cart. The rims end at 1.9 - 1.1 =
    // 0.8 above the origin.
    const Shape wheel = rod({2.2f, 1.9f, 0}, {2.8f, 1.9f, 0}, 1.1f, Soot, 10).withMirror();
    return taperedBlock({4.4f, 3.6f, 6.4f}, 1.25f, Rust).at(0, 2.2f) + box({5.9f, 0.5f, 8.4f}, Soot).at(0, 5.7f) +
           wheel.at(0, 0, 2) + wheel.at(0, 0, -2) + nature::rubble(seed).scaled({0.36f, 0.5f, 0.5f}).at(0, 5.9f);
}

void buildQuarry(Scene& scene) {
    buildWalls(scene);
    buildBenches(scene);
}

} // namespace tolvane::scene177
