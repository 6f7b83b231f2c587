/*
 * Builds the ground of the harbour: plateaus of six-sided columns, the lake of lava round them and
 * the volcano behind. buildLand hands the finished shapes to the scene. For the plateaus, a
 * honeycomb of cells is walked, groundAt derives a height for each cell from the lines in Ridges,
 * and a column is added to the shape of the plateau that the winning ridge names. The lake's floes
 * lie on the same kind of honeycomb with larger cells. Irregularity comes from speckle and noise
 * sampled at positions.
 */
#include "levels/episode6/191/Scene191.h"

// Plateaus of basalt columns in a lake of lava, and the volcano that feeds it.
namespace tolvane::scene191 {
namespace {

using namespace solids;

constexpr float ColumnRadius = 3.8f, Fringe = 6.5f;
constexpr Vec3 Volcano{-150, LavaLevel, 500};
constexpr float VolcanoHeight = 370;

/// All within `radius` of a line has the line's height. Lower columns stand round it.
struct Ridge {
    // An index into the four shapes of buildPlateaus, so it must stay between 0 and 3.
    int plateau;
    Vec3 from, to;
    float radius;

    // Projects the point onto the line as seen from above and clamps it to the ends, so the height
    // changes along a ridge but not across it. The minimum of 1 for the squared length keeps a
    // ridge whose ends coincide, like the one at the tower's foot, from dividing 0 by 0.
    Vec3 nearest(Vec2 point) const {
        const Vec2 start{from.x, from.z}, way = Vec2{to.x, to.z} - start;
        return lerp(from, to, clamp01(dot(point - start, way) / std::max(dot(way, way), 1.0f)));
    }
    // Negative within the radius, 0 on the rim and positive beyond it.
    float outside(Vec2 point) const {
        const Vec3 middle = nearest(point);
        return distance(point, Vec2{middle.x, middle.z}) - radius;
    }
};

// Ridges may overlap, as the highest column wins, which lets a slope run into level ground. The
// second entry falls from 16 at z = -220 to 0 at z = -199 and is at 8 halfway.
constexpr Ridge Ridges[] = {
    {0, {0, 16, -250}, {0, 16, -220}, 11},    {0, {0, 16, -220}, {0, 0, -199}, 7},
    {1, {0, 0, -152}, {0, 0, -130}, 17},      {1, {0, 0, -130}, {-2, 0, -70}, 9},
    {1, {-20, 0, -126}, {-46, 0, -96}, 19},   {1, {-62, 0, -74}, {-62, 0, -74}, 29},
    {1, {-4, 0, -62}, {-8, 0, -22}, 19},      {1, {14, 0, -36}, {72, 0, -28}, 24},
    {2, {22, 1, -126}, {50, 18, -118}, 8},    {2, {62, 18, -112}, {56, 18, -88}, 15},
    {3, {-34, -6, 102}, {34, -6, 122}, 13},   {3, {-66, 16, 93}, {-46, -2, 99}, 9},
    {3, {66, 16, 131}, {46, -2, 125}, 9},     {3, {112, 34, 62}, {134, 12, 48}, 6},
    {3, {-120, 30, -10}, {-132, 10, -44}, 6},
};
/// The trodden columns are paler.
constexpr Ridge Ways[] = {
    {0, {0, 0, -240}, {-2, 0, -10}, 5},     {0, {0, 0, -145}, {-42, 0, -98}, 4.5f},
    {0, {0, 0, -140}, {22, 0, -126}, 4.5f}, {0, {22, 0, -126}, {62, 0, -114}, 4.5f},
    {0, {62, 0, -114}, {56, 0, -86}, 4.5f}, {0, {-2, 0, -72}, {22, 0, -36}, 4.5f},
    {0, {22, 0, -36}, {15, 0, -10}, 4.5f},  {0, {14, 0, -52}, {66, 0, -28}, 4.5f},
};

/// The middle of a cell in a honeycomb of this radius.
Vec2 combCell(int column, int row, float radius) {
    // Odd rows are shifted by half a cell. For a negative odd row the remainder is -1, which also
    // counts as true.
    return Vec2{(float(column) + (row % 2 ? 0.5f : 0)) * std::sqrt(3.0f), float(row) * 1.5f} * radius;
}

/// The bridge, the quay wall and the ship need these clear.
bool isOpenLava(Vec2 point) {
    return (point.y > -189 && point.y < -174 && std::abs(point.x) < 26) ||
           (point.y > -7 && point.y < 40 && std::abs(point.x) < 100);
}

Shape column(float top, Color color, bool seenFromSide) {
    constexpr float Bevel = 0.22f;
    // The glow ends 8 above the lava, at -5, unless the column is too low for that. With its top
    // at -11 the shoulder is at -11.22 and the glow ends at -11.72, so the plain side keeps a
    // height of 0.5.
    const float shoulder = top - Bevel, glowLine = std::min(LavaLevel + 8, shoulder - 0.5f);
    Shape cap = lathe(6, {{ColumnRadius, shoulder}, {ColumnRadius - Bevel, top}, {0, top}}, color);
    if (!seenFromSide) return cap;
    const Color side = lerp(theme().rock, color, 0.25f);
    return std::move(cap) + lathe(6, {{ColumnRadius, glowLine}, {ColumnRadius, shoulder}}, side) +
           graded(lathe(6, {{ColumnRadius, LavaLevel}, {ColumnRadius, glowLine}}, side), Lava, side);
}

/// What takes root on the rim of a plateau, if anything.
Shape rimGrowth(Vec3 spot) {
    // Seeds above 8 leave the spot bare. A speckle of -0.6 gives 0.4 * 13 = 5.2 and so seed 5,
    // grass with flowers.
    const int seed = int((speckle(spot, 5) + 1) * 13);
    switch (seed) {
    case 0: return nature::crystalPile(seed).scaled(0.6f);
    case 1:
    case 2: return nature::agave(seed).scaled(0.8f);
    case 3: return nature::lanternPlant(seed).scaled(0.7f);
    case 4:
    case 5:
    case 6: return nature::grass(seed, theme().foliage).scaled(1.4f) + nature::flowers(seed).at(1.2f, 0, 0.8f);
    case 7:
    case 8: return nature::pebble(seed) + nature::grass(seed, theme().foliage).at(-1.4f, 0, 0.6f);
    default: return {};
    }
}

struct Ground {
    // These defaults stand for no ridge at all: any height beats -Infinity, and a cell that keeps
    // it is skipped by buildPlateaus as lower than the lava.
    float height = -Infinity, outside = Infinity;
    int plateau = 0;
};

Ground groundAt(Vec2 point) {
    Ground ground;
    for (const Ridge& ridge : Ridges) {
        const float outside = ridge.outside(point), chance = speckle({point.x, 0, point.y}, 1);
        if (outside > Fringe * (0.75f + 0.25f * chance)) continue;
        const float top = std::round(ridge.nearest(point).y);
        // Within the radius the top is level; beyond it the columns drop towards 2 above the lava.
        // With a top of 16, an outside of 3.25 and a chance of 0 this is lerp(15, -11, 0.35) =
        // 5.9.
        const float height =
            outside <= 0 ? top : lerp(top - 1, LavaLevel + 2, outside / Fringe * (0.7f + 0.3f * chance));
        // At equal heights the ridge in which the cell lies deeper wins. Otherwise a cell in the
        // middle of one ridge could pass for the rim of another and get sides and growth.
        if (height > ground.height || (height == ground.height && outside < ground.outside))
            ground = {height, outside, ridge.plateau};
    }
    return ground;
}

void buildPlateaus(Scene& scene) {
    Shape plateaus[4];
    // The cells cover about -158 to 155 in x and -274 to 154 in z. A ridge that reaches beyond
    // this is cut off there.
    for (int row = -48; row < 28; ++row) {
        for (int i = -24; i < 24; ++i) {
            const Vec2 point = combCell(i, row, ColumnRadius);
            const Ground ground = groundAt(point);
            if (ground.height < LavaLevel || isOpenLava(point)) continue;
            const Vec3 top{point.x, ground.height, point.y};
            bool trodden = false;
            // The ways are asked for nothing but outside(), so their plateau and heights have no
            // effect.
            for (const Ridge& way : Ways) trodden |= way.outside(point) < 0;
            const Color color = (trodden ? theme().path : theme().ground).shaded(1 + 0.08f * speckle(top, 2));
            // Cells more than two column radii inside the rim get a cap without sides, which saves
            // triangles. Plateau 2 climbs from 1 to 18, and its steps bare the sides further in as
            // well, so it keeps them all.
            const bool seenFromSide = ground.outside > -2 * ColumnRadius || ground.plateau == 2;
            plateaus[ground.plateau] += column(ground.height, color, seenFromSide).at(point.x, 0, point.y);
            if (!trodden && std::abs(ground.outside) < 5 && point.y < -16) scene.decorate(rimGrowth(top), top);
        }
    }
    for (int i = 0; i < 4; ++i) scene.place(numbered("PlateauPillars", i + 1), plateaus[i]);
}

/// Floes of crust, which close up away from the plateaus and from the volcano's streams.
Shape lavaLake() {
    constexpr float FloeRadius = 17, Reach = 620;
    Shape lake =
        disc(2600, 0.1f, theme().rock, 24).laidFlat().at(0, -1) + disc(Reach, 0.1f, shining(Lava), 24).laidFlat();
    for (int row = -25; row <= 25; ++row) {
        for (int i = -22; i <= 22; ++i) {
            const Vec2 middle = combCell(i, row, FloeRadius);
            // Heat decides both whether there is a floe and how far it shrinks: above 0.62 the
            // lava stays open, at 0.5 the corners move in by 29 percent, and at 0 or less by 9
            // percent.
            const float heat = noise(middle / 110, 3) + 0.35f * speckle({middle.x, 0, middle.y}, 4);
            if (length(middle) > Reach + FloeRadius || heat > 0.62f) continue;
            Vec3 corners[6];
            for (int corner = 0; corner < 6; ++corner) {
                const Vec2 exact = middle + onCircle(FloeRadius, 60 * float(corner));
                // The bend depends on the corner's position and not on the floe, so neighbours
                // bend their common corners alike and the channel between them stays even.
                const Vec2 bent = exact + Vec2{noise(exact / 13, 5), noise(exact / 13, 6)} * 7;
                const Vec2 shrunk = lerp(bent, middle, 0.09f + 0.4f * std::max(heat, 0.0f));
                corners[corner] = {shrunk.x, 0.7f, shrunk.y};
            }
            const Color crust = lerp(Obsidian, theme().trim, 0.3f + 0.3f * heat);
            for (int corner = 0; corner < 6; ++corner)
                lake.addTriangle({middle.x, 1.6f, middle.y}, corners[corner], corners[(corner + 1) % 6], crust);
        }
    }
    return lake;
}

/// Every few sectors of its slope are a stream of lava.
Shape volcano() {
    constexpr Vec2 Profile[] = {{350, 0},   {280, 38}, {222, 84}, {174, 136},         {134, 192},
                                {102, 246}, {76, 296}, {58, 338}, {47, VolcanoHeight}};
    constexpr int Sectors = 40, Levels = std::size(Profile);
    const auto corner = [&](int level, int sector) {
        // Sector 40 becomes sector 0, so the last quad of a ring meets the first without a seam.
        sector %= Sectors;
        const bool bank = sector % 4 == 1;
        // A bank is drawn back to the line of the sector before it and shares that line's speckle,
        // so both sides of a stream sway together and cannot cross. The stream widens from 0.14 of
        // a sector at the foot to 0.46 at the crater.
        const float line = float(bank ? sector - 1 : sector), width = bank ? 0.14f + 0.04f * float(level) : 0;
        const float bearing = (line + width + 0.45f * speckle({line, float(level), 0}, 7)) * 360 / Sectors;
        const float rib = sector % 4 > 1 ? 1.06f + 0.06f * speckle({line, float(level), 0}, 8) : 1;
        const Vec2 point = onCircle(Profile[level].x * rib, bearing);
        return Vec3{point.x, Profile[level].y + (rib - 1) * 90, point.y};
    };
    Shape shape;
    for (int level = 0; level + 1 < Levels; ++level) {
        for (int sector = 0; sector < Sectors; ++sector) {
            // Streams come down from the crater in every fourth sector and end at different
            // levels: sector 0 reaches the foot, sector 4 stops at level 2 and sector 8 at level
            // 4.
            const bool stream = sector % 4 == 0 && level >= sector % 3 * 2;
            const Paint paint = stream ? Paint{Lava, Surface::Celestial} : Obsidian;
            shape.addQuad(corner(level, sector), corner(level, sector + 1), corner(level + 1, sector + 1),
                          corner(level + 1, sector), paint);
        }
    }
    return mottled(shape);
}

} // namespace

void buildLand(Scene& scene) {
    buildPlateaus(scene);
    scene.place("Plane", lavaLake(), {0, LavaLevel, 0}).castsNoShadow();
    scene.decorate(landforms::skyline(landforms::Skyline::Spires, 191, 720, 130), {0, LavaLevel, 0});
    scene.decorate(landforms::moon(120), landforms::inSky(21, 29));

    scene.decorate(volcano(), Volcano);
    const Vec3 crater = Volcano + Vec3{0, VolcanoHeight, 0};
    const Shape fire = roughened(ball(44, Paint{Lava, Surface::Celestial}), {5, 5, 5}, 1);
    // The ball of radius 44 fits the crater's rim of 47. Sunk by 16, it stands 28 above the rim
    // before it glides up by another 24.
    scene.place("note3Volcano", mottled(graded(fire, Lava, Color::hex(0xffb070))), crater - Vec3{0, 16, 0})
        .touch({150, 170, 100}, {0, -30, 0})
        .glides({0, 24, 0});
    ParticleSettings smoke = effects::steam(70, Color::hex(0x8a6a70));
    smoke.lifetime = 14;
    smoke.velocity = {0, 18, 0};
    smoke.scatter = 4;
    smoke.gravity = {2.2f, -0.5f, 0};
    smoke.endSize = 190;
    scene.emit(smoke, crater + Vec3{0, 20, 0});
    for (float z : {-170, -100, -30}) scene.emit(effects::motes({60, 20, 40}, Ember), {0, 10, z});
}

} // namespace tolvane::scene191
