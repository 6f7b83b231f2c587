#include "levels/episode5/152/Level152.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <algorithm>
#include <string>
#include <vector>

// The tiki beach at the white heat of noon. To the left of the landing, on the sand, three shard panels rise out of the
// beach one after another, and the last frees an eye of the tiki; further on stands the tiki house, where two mirror
// panels of pie pieces open its doors, and on its back terrace three panels of hexagonal tiles, each turned and traded
// until it shows the relief above it, open one another and free the other eye. To the right a spade digs up the halves
// of a map, which, laid on their stand, show which heap hides the portal's key; and ahead the great tiki head, with
// both eyes in, turns round to show the portal on its back.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level152;

/// The sun stands almost overhead on the fifth day: a white, bleached sky, short shadows, and a haze over the reef.
constexpr Theme midday = lagoonAt({.zenith = Color::hex(0x4a86c8),
                                   .horizon = Color::hex(0xeef6f2),
                                   .sun = {1.06f, 1.0f, 0.9f},
                                   .skyLight = {0.5f, 0.58f, 0.66f},
                                   .groundLight = {0.62f, 0.56f, 0.46f},
                                   .sunDirection = {0.12f, 0.97f, -0.2f},
                                   .fogDensity = 0.0024f,
                                   .clouds = 0.25f});
constexpr Color BleachedSand = Color::hex(0xe4d2a4);
constexpr Color TikiWood = Color::hex(0x7a5536);

constexpr float Water = -3, StartZ = 70;

/// The way's points: x to the walker's right, z falling ahead.
Vec3 at(float x, float y, float z) {
    return ahead(x, y, z);
}
/// A thing standing at (x, z) that faces a viewer standing at (vx, vz).
Spot facingFrom(float x, float y, float z, float vx, float vz) {
    return Spot(at(x, y, z)).seenFrom(at(vx, 0, vz));
}

// Hexagons. `polygon(6, r)` has a corner at the top, so a hexagon's sides face the clock's 1, 3, 5, 7, 9 and 11.

/// The way round a hexagon, clockwise from the top, for a share of sixths.
Vec2 clockwise(float sixths, float radius) {
    return polar(radius, 60 * sixths);
}

/// A shard of a hexagon base: the triangle from its centre to side k, clockwise from the upper right.
Outline shardOutline(int k, float radius) {
    return {{0, 0}, clockwise(float(k), radius), clockwise(float(k + 1), radius)};
}

/// A piece of a mirror panel: piece p's triangle, from the centre to the side that its direction crosses.
constexpr float PieceSide[] = {5, 0, 1, 2, 3, 4};

/// The spokes of a tile's picture, each from its centre to one of its sides, turned `turn` sixths clockwise.
struct Glyph {
    std::vector<int> spokes; ///< Sides, clockwise from the upper right; none is a bare disc, all six a star.
    int turn = 0;
};

Shape glyphShape(const Glyph& glyph, float radius, Paint paint) {
    Shape shape = disc(radius * 0.2f, 0.06f, paint, 12);
    if (glyph.spokes.empty()) shape += ring(radius * 0.36f, radius * 0.5f, 0.06f, paint, 16);
    for (const int side : glyph.spokes) {
        const Vec2 end = clockwise(float(side + glyph.turn) + 0.5f, radius * 0.8f);
        shape += stroke({{0, 0}, end}, radius * 0.22f, 0.06f, paint);
        shape += disc(radius * 0.13f, 0.07f, paint, 10).at(end.x, end.y, 0);
    }
    return shape;
}

/// The pictures of the tiles: tile i shows its glyph turned as the layouts of its panel ask, so that every layout in
/// which the same tiles trade places shows the same relief. The tiles that any turn fits are round.
const std::vector<Glyph> A1Glyphs{{{0, 2, 3}}, {{0, 1}}, {{0, 1}, 2}};
const std::vector<Glyph> A2Glyphs{{{0, 2}}, {{0, 1, 3}}, {{0, 2}, 5}, {{0}}, {{0, 1, 2}}, {{0, 1, 2, 3}}};
const std::vector<Glyph> A3Glyphs{
    {{0, 1}}, {{0, 2}}, {{0, 1}}, {{0, 1, 3}}, {{}}, {{0, 1, 2}}, {{0}}, {{0, 1, 2, 3, 4, 5}}, {{0, 1, 2, 3}}};

/// The tiles stand well apart on their slots, and the panel's space is large enough that an exchange dips them deep:
/// the two that trade places, and any that they pass over, are wholly one behind the other before their edges meet.
constexpr float TileRadius = 0.78f, TilePitch = 1.45f;
constexpr float TileProud = 0.7f, PanelUnit = 150;

/// The slots of the tile panels, in the panel's frame: three round a point, six in a ring, nine in three
/// rows.
std::vector<Vec2> slotsOf(int count) {
    const float r = TileRadius * TilePitch, s = 1.7320508f * r;
    std::vector<Vec2> slots;
    if (count == 3) {
        for (const float a : {300.0f, 60.0f, 180.0f}) slots.push_back(polar(r, a) + Vec2{0, 0.4f});
    } else if (count == 6) {
        for (int i = 0; i < 6; ++i) slots.push_back(polar(s, 330 + 60 * float(i)));
    } else {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                slots.push_back(
                    {(float(column) - 1 + (row == 1 ? 0.5f : 0)) * s - 0.25f * s, (1 - float(row)) * 1.5f * r});
    }
    return slots;
}

/// The relief of a panel as its first layout shows it: each tile's picture on its own slot.
Shape relief(const std::vector<Glyph>& glyphs, float scale) {
    const std::vector<Vec2> slots = slotsOf(int(glyphs.size()));
    Shape shape;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Vec2 c = slots[i] * scale;
        shape += plate(polygon(6, TileRadius * scale * 0.96f), 0.1f, Sandstone.shaded(0.85f), 0.03f).at(c.x, c.y, 0);
        shape += glyphShape(glyphs[i], TileRadius * scale, TikiWood).at(c.x, c.y, -0.1f);
    }
    return shape;
}

/// The figure of a shard panel's pattern, base by base: the shards that stand up filled, the others hollow.
Shape shardFigure(std::span<const int> pattern, int bases, int columns, float radius, float pitch) {
    Shape shape;
    for (int b = 0; b < bases; ++b) {
        const float x = (float(b % columns) - float(columns - 1) / 2) * pitch;
        const float y = (float((bases - 1) / columns) / 2 - float(b / columns)) * pitch;
        for (int k = 0; k < L::ShardsPerBase; ++k) {
            const bool up = std::ranges::find(pattern, L::ShardsPerBase * b + k) != pattern.end();
            const Outline shard = inset(shardOutline(k, radius), 0.06f);
            shape += up ? plate(shard, 0.12f, Brass, 0.02f).at(x, y, -0.06f)
                        : rim(shard, 0.05f, 0.06f, theme().ink.shaded(0.6f)).at(x, y, -0.02f);
        }
    }
    return shape;
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, 20}, 150, 13);
    land.pad(at(0, 0, StartZ - 10), 60, 40).pad(at(-52, 0, 40), 70, 120).pad(at(48, 0, 44), 56, 50);
    land.pad(at(20, 0, -6), 50, 40);
    land.chasm({at(-400, Water - 8, -70), at(400, Water - 8, -70)}, 60);
    scene.decorate(episode5::dress(land, 16));
    scene.attach("water", landforms::water(1600, 900), onWay(0, Water, -300));
    episode5::sky(scene, south, Water, 9);
    scene.emit(spray(90), onWay(0, Water + 1, -80));
    ambience::birds(scene, onWay(0, 70, 0), 36, Shell);
    scene.place("Ground", plate(40, 30, 0.1f, BleachedSand, 0.02f).laidFlat(), onWay(0, 0.03f, StartZ - 8))
        .untouchable();
    scene.place("Beach", plate(50, 40, 0.1f, BleachedSand, 0.02f).laidFlat(), onWay(48, 0.03f, 44)).untouchable();
    scene.place("Plane", plate(40, 40, 0.1f, BleachedSand.shaded(0.96f), 0.02f).laidFlat(), onWay(-52, 0.03f, 40))
        .untouchable();
    // The tiki's round terrace, wide enough that the dais on the head's back turns over its paving alone.
    scene.place("Circle", plate(polygon(24, 23), 0.1f, Sandstone.shaded(0.9f), 0.05f).laidFlat(), onWay(22, 0.05f, -14))
        .untouchable();
    for (const auto& [name, x, z, seed] : {std::tuple{"BGCliff1", -170.0f, -120.0f, 3},
                                           {"BGCliff2", 0.0f, -200.0f, 5},
                                           {"BGCliff3", 170.0f, -110.0f, 7}})
        scene.place(name, cliff(150, 46, 40, seed), onWay(x, Water, z).yawed(x * 0.2f)).untouchable();
    for (const auto& [name, x, z] : {std::tuple{"StoneCliff_1", -100.0f, 20.0f}, {"StoneCliff_2", 100.0f, 30.0f}})
        scene.place(name, cliff(60, 30, 30, int(z)), onWay(x, 0, z).yawed(x > 0 ? 80 : -80)).untouchable();
    for (const auto& [name, leaves, x, z] :
         {std::tuple{"palm1_1", "palmleaves1_1", -22.0f, 76.0f}, std::tuple{"palm1_2", "palmleaves1_2", 24.0f, 74.0f},
          std::tuple{"palm1_3", "palmleaves1_3", 60.0f, 20.0f}}) {
        Prop& trunk = scene.place(name, palm(int(z) & 3), onWay(x, 0, z).yawed(x * 5));
        trunk.untouchable();
        trunk.place(leaves, {}, {0, 27, 0}).untouchable();
    }
    for (int i = 1; i <= 5; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (30 + 9 * float(i)), z = 90 - 22 * float(i);
        scene.place(numbered("sandRock", i), seaRock(i, 0.7f), onWay(x, 0, z)).untouchable();
    }
    scene.place("Post", mooring(6), onWay(8, 0, StartZ - 18)).untouchable();
    for (const auto& [name, x, z] : {std::tuple{"barrel11", -10.0f, StartZ + 2},
                                     {"barrel12", -12.5f, StartZ - 1},
                                     {"barrel13", 12.0f, StartZ + 6},
                                     {"barrel14", 14.0f, StartZ + 2},
                                     {"barrel21", 40.0f, 62.0f},
                                     {"barrel22", 42.0f, 59.0f},
                                     {"barrel23", -36.0f, 28.0f},
                                     {"barrel24", -34.5f, 25.0f}})
        props::barrel(scene, name, onWay(x, 0, z)).untouchable();
    // A block of the builders' stone lies in the sand left of the plant's pot, clear of it.
    scene.place("Cube", block({4, 3, 4}, Sandstone), onWay(-9.5f, 0, StartZ - 24).yawed(20)).untouchable();
}

/// The landing: the plant in its pot with the first page under it and the third in its earth, and the spade.
View& buildStart(Scene& scene) {
    View& start = scene.view("camMain", at(0, 0, StartZ + 6), at(0, 6, StartZ - 30));
    const Spot potAt = facingFrom(-3, 0, StartZ - 26, 0, StartZ + 6);
    scene.place("PottedPlant2Pot", lathe(12, {{2, 0}, {3.1f, 2.2f}, {2.9f, 3}}, Coral), potAt).untouchable();
    Prop& earth = scene.place("PottedPlant2Dirt", disc(2.75f, 0.3f, TikiWood.shaded(0.7f), 14).laidFlat(),
                              potAt.moved(0, 3.1f, 0));
    // The spade throws the earth up out of the pot, scattering it, before the page under it comes up.
    earth.moves([](float dug) { return Spot(0, 3 * dug, 0); }).scales([](float dug) { return 1 - 0.98f * dug; });
    earth.from(start).touch();
    accentSpentWhen(earth, [] { return LevelBase::wasStamped(L::PottedPlant2Dirt); });
    // The plant stands in a ball of roots that fills the pot's mouth, over the first page; lifted out over the rim, it
    // is set down on the sand before the pot to the right, clear of the pot, the page and the spade.
    Prop& plant =
        scene.place("PottedPlant2", shrub(7).scaled(0.8f) + disc(2.85f, 0.5f, TikiWood.shaded(0.55f), 14).laidFlat(),
                    potAt.moved(0, 3.45f, 0));
    plant
        .follows({{0, potAt.moved(0, 3.45f, 0)},
                  {0.25f, potAt.moved(0, 4.3f, 0)},
                  {0.65f, potAt.moved(4.2f, 4.3f, -4.5f)},
                  {1, potAt.moved(4.2f, 0.1f, -4.5f)}})
        .from(start)
        .touchShape();
    // The first page was caught in the roots: it drops onto the sand before the pot as the plant is lifted out.
    Prop& page = scene.place("note1", props::note(), potAt.moved(-0.5f, 0.15f, -4.6f).tilted(90).yawed(20));
    page.from(start);
    growWith(page, L::PottedPlant2, 0.3f, 0.6f);
    scene.place("note3", props::note(), potAt.moved(0, 3.02f, 0).tilted(90))
        .follows({{0, potAt.moved(0, 3.02f, 0).tilted(90)}, {1, potAt.moved(0, 3.7f, -0.4f).tilted(60)}})
        .from(start);
    scene.place("PottedPlant1", shrub(2), onWay(-16, 0, StartZ - 4)).untouchable();
    scene.place("PottedPlant3", shrub(5), onWay(17, 0, StartZ - 12)).untouchable();
    // The spade stands in the sand beside the way.
    scene
        .place("SpadePickUp",
               box({0.3f, 5, 0.3f}, TikiWood, 0.05f).at(0, 2.5f) + box({1.6f, 1.8f, 0.2f}, Brass, 0.05f).at(0, -0.4f),
               facingFrom(3.5f, 0.4f, StartZ - 26, 0, StartZ + 6).rolled(10))
        .item(L::itemKinds[L::Items::Spade])
        .from(start)
        .touch(0.3f);
    return start;
}

/// A shard panel on its frame: the bases with their six shards, the highlight of the chosen base round each, the six
/// buttons in a hexagon like a base's shards, and the pattern's figure above.
void buildShardPanel(Scene& scene, int number, const Spot& spot, bool rises) {
    const std::string n = std::to_string(number);
    const L::ShardPanel panel = number == 1 ? L::panelB1() : number == 2 ? L::panelB2() : L::panelB3();
    // The bindings' lists are built as the level starts; the scene counts the bases itself.
    const int bases = 2 * number;
    const int columns = bases == 6 ? 3 : 2;
    const int rows = bases / columns;
    constexpr float BaseRadius = 1.3f, BasePitch = 2.9f, HintPitch = 1.9f;
    // From the top down: the figure, the bases, and the buttons, so that the panel stands upright and fills the view
    // of one who steps up to it.
    constexpr float ButtonsRadius = 2.3f, Gap = 0.5f;
    const float gridWidth = float(columns) * BasePitch, gridHeight = float(rows) * BasePitch;
    const float hintHeight = float(rows) * HintPitch + 0.4f, buttonsHeight = 2 * ButtonsRadius + 0.4f;
    const float width = gridWidth + 1.4f, height = hintHeight + gridHeight + buttonsHeight + 4 * Gap;
    Prop& base = scene.place("BrkoBase" + n, block({width + 2, 1.2f, 3}, Sandstone), spot);
    base.untouchable();
    Prop& frame = base.place("Brko" + n,
                             block({width, height, 1}, Sandstone) +
                                 rim(rectangle(width, height), 0.3f, 0.3f, SeaGreen).at(0, height / 2, -0.55f),
                             Spot(0, 1.2f, 0));
    frame.untouchable();
    // The second and third rise out of the sand as the one before is solved.
    if (rises) frame.follows({{0, base.world(Spot(0, 1 - height, 0))}, {1, base.world(Spot(0, 1.2f, 0))}});
    View& close = frame.closeUp("camB" + n, {width + 1.5f, height + 1.5f}, Spot(0, height / 2, 0));
    Prop& board = frame.place("B" + n + "Panel", plate(width - 0.6f, height - 0.6f, 0.1f, theme().panel, 0.02f),
                              Spot(0, height / 2, -0.55f));
    board.untouchable();
    const float hintY = height / 2 - Gap - hintHeight / 2;
    const Vec2 grid{0, hintY - hintHeight / 2 - Gap - gridHeight / 2};
    for (int b = 0; b < bases; ++b) {
        const float x = grid.x + (float(b % columns) - float(columns - 1) / 2) * BasePitch;
        const float y = grid.y + (float(rows - 1) / 2 - float(b / columns)) * BasePitch;
        Prop& hexBase = board.place("B" + n + "HexBase_" + std::to_string(b),
                                    plate(polygon(6, BaseRadius + 0.15f), 0.25f, Sandstone.shaded(0.8f), 0.04f),
                                    Spot(x, y, -0.15f));
        hexBase.from(close).touchShape();
        board
            .place("B" + n + "HexHighlight" + std::to_string(b),
                   rim(polygon(6, BaseRadius + 0.45f), 0.22f, 0.2f, Shell), Spot(x, y, -0.12f))
            .untouchable();
        for (int k = 0; k < L::ShardsPerBase; ++k) {
            const int shard = L::ShardsPerBase * b + k;
            hexBase
                .place("B" + n + "HexShard_" + numbered("", shard, 2),
                       plate(inset(shardOutline(k, BaseRadius), 0.05f), 0.3f, Ochre.shaded(0.6f), 0.04f),
                       Spot(0, 0, -0.05f))
                .slides({0, 0, -0.45f})
                .untouchable();
        }
    }
    // The buttons, each where its shard lies on a base, in front of the board with room behind them for what the
    // third panel hides there; the third panel's stand off to the right, so that they have room to slide aside.
    const Spot buttonsAt(number == 3 ? 2.0f : 0, -height / 2 + Gap + buttonsHeight / 2, -1.2f);
    Prop& buttons =
        board.place("B" + n + "HexButtonBase", plate(polygon(6, ButtonsRadius), 0.3f, SeaGreen, 0.05f), buttonsAt);
    buttons.untouchable();
    for (int g = 0; g < L::ShardsPerBase; ++g) {
        const Vec2 c = clockwise(float(g) + 0.5f, 1.45f);
        buttons.place("B" + n + "HexButton_" + std::to_string(g), props::button(0.5f), Spot(c.x, c.y, -0.2f))
            .from(close);
    }
    board
        .place("B" + n + "Hint",
               plate(float(columns) * HintPitch + 0.6f, hintHeight, 0.1f, theme().panel.shaded(0.8f), 0.02f) +
                   shardFigure(panel.patterns.front(), bases, columns, 0.82f, HintPitch).at(0, 0, -0.06f),
               Spot(grid.x, hintY, -0.1f))
        .untouchable();
}

/// The shard panels on the sand before the tiki house, the second and third rising out of it as the one before is
/// solved.
void buildShardGround(Scene& scene, View& left) {
    const Vec3 eye = at(-42, 0, 76);
    View& ground = scene.view("camTikiGround", eye, at(-64, 6, 76));
    left.zoom("zoomTikiGround", at(-34, 0.1f, 52));
    const float zs[] = {94, 76, 58};
    for (int number = 1; number <= 3; ++number) {
        const Spot spot = facingFrom(-64, 0, zs[number - 1], -42, 76);
        buildShardPanel(scene, number, spot, number > 1);
        ground.zoom("zoomB" + std::to_string(number), spot.moved(0, 0.1f, -5).position);
    }
    // The eye lies in a niche under the third panel's buttons, which slide aside along the foot of the board once it
    // is solved.
    Prop& buttons = scene["B3HexButtonBase"];
    buttons.slides({-3.6f, 0, 0});
    scene
        .place("EyePickUp2", ball(0.45f, Shell, 2) + disc(0.3f, 0.1f, theme().ink, 10).at(0, 0, -0.5f),
               buttons.world(Spot(0, 0, 0.9f)))
        .item(L::itemKinds[L::Items::Eye2])
        .from(scene.destination("zoomB3"))
        .touch();
    scene.via("camB1Cinema", at(-44, 14, 86), at(-64, 4, 76));
    scene.via("camB2Cinema", at(-44, 14, 66), at(-64, 4, 58));
}

/// A mirror panel: two hexagons of pie pieces, the lower the upper's reflection in the water line between them, and
/// beside them the same two as they must stand.
void buildMirrorPanel(Scene& scene, const View& close, int number, const Spot& spot) {
    const std::string n = std::to_string(number);
    const L::MirrorPanel panel = number == 1 ? L::panelI1() : L::panelI2();
    // The hexagons stand far enough from the water line that a piece drawn out toward it stops short of the line,
    // where its reflection, drawn out as far, would meet it.
    constexpr float Radius = 1.75f, Gap = 2.7f;
    Prop& face = scene.place("I" + n + "Panel", plate(10.5f, 10, 0.2f, theme().panel, 0.02f), spot);
    face.from(close).untouchable();
    face.decorate(box({10.2f, 0.12f, 0.1f}, Shallows, 0), {0, 0, -0.15f});
    const auto hexAt = [&](int hex) { return Spot(hex % 2 == 0 ? -2 : 3.3f, hex < 2 ? Gap : -Gap, -0.15f); };
    for (int hex = 0; hex < 4; ++hex) {
        const bool hint = hex % 2 == 1;
        const float r = hint ? Radius * 0.6f : Radius;
        face.place("HexI" + n + "_" + std::to_string(hex),
                   plate(polygon(6, r + 0.15f), 0.1f, SeaGreen.shaded(0.7f), 0.02f), hexAt(hex))
            .from(close)
            .untouchable();
    }
    for (int p = 0; p < 12; ++p) {
        const int hex = p < 6 ? 0 : 2;
        const std::size_t way = std::size_t(p % 6);
        const Vec3 dir = normalized(Vec3{L::IPuzzleDirX[way], L::IPuzzleDirY[way], 0});
        const float factor = L::PieceDragGain * length(Vec3{L::IPuzzleDirX[way], L::IPuzzleDirY[way], 0});
        Prop& hexProp = scene["HexI" + n + "_" + std::to_string(hex)];
        const float travel = std::min(hexProp.fingerTravel(factor, {}, dir), 1.6f);
        const float side = PieceSide[way];
        const Outline piece = inset(Outline{{0, 0}, clockwise(side, Radius), clockwise(side + 1, Radius)}, 0.06f);
        hexProp.place("I" + n + "Pie_" + numbered("", p, 2), plate(piece, 0.35f, Shell, 0.04f), Spot(0, 0, -0.2f))
            .slides(dir * travel)
            .from(close)
            .touchShape();
        // The figure: the pieces that stand out, drawn out, on the small hexagon beside.
        const bool out = panel.pattern[std::size_t(p)] == 1;
        const Spot small = hexAt(hex + 1);
        const float r = Radius * 0.6f;
        const Outline drawn = inset(Outline{{0, 0}, clockwise(side, r), clockwise(side + 1, r)}, 0.05f);
        const Vec3 shift = out ? dir * 0.45f : Vec3{};
        if (number == 1 && p == 11) {
            face.place("I1PieHint_11", plate(drawn, 0.12f, Brass, 0.02f), small.moved(shift.x, shift.y, -0.08f))
                .untouchable();
            continue;
        }
        face.decorate(out ? plate(drawn, 0.12f, Brass, 0.02f) : plate(drawn, 0.06f, theme().ink.shaded(0.6f), 0.02f),
                      small.moved(shift.x, shift.y, -0.08f));
    }
}

Prop& tileModel(Prop& panel, const std::string& name, const Glyph& glyph, Vec2 slot, Vec3 tilt, const View& close) {
    Model tile = props::tile(polygon(6, TileRadius), glyphShape(glyph, TileRadius, Brass));
    Prop& prop = panel.place(name, std::move(tile), Spot(slot.x, slot.y, -TileProud));
    // The tile's own axes stand turned from the panel's by the tilt, so that its turns about the panel's normal show
    // the picture as it is drawn.
    const Quat turn = Quat::euler(tilt);
    const auto inFrame = [](Vec3 v) { return Vec3{v.x, v.z, -v.y}; };
    prop.orient(Vec3::right, inFrame(turn * Vec3::right), Vec3::up, inFrame(turn * Vec3::up));
    prop.from(close).touchShape();
    return prop;
}

/// A tile panel: its tiles on their slots, the mode button in its base with its two lamps, and the relief above.
void buildTilePanel(Scene& scene, Prop& holder, const View& close, int number, const std::vector<Glyph>& glyphs,
                    Vec3 tilt, const Spot& spot) {
    const std::string n = std::to_string(number);
    Prop& panel = holder.place("A" + n + "Panel", plate(polygon(6, 5.2f), 0.3f, theme().panel, 0.05f), spot);
    panel.orient(Vec3::up, towardsViewer, Vec3::right, Vec3::right).unit(PanelUnit).untouchable();
    const std::vector<Vec2> slots = slotsOf(int(glyphs.size()));
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        tileModel(panel, "A" + n + "Hex_" + std::to_string(i), glyphs[i], slots[i], tilt, close);
    // Below the tiles, out of the way of any two that trade places across the panel.
    const Spot buttonAt(0, -4.2f, -0.3f);
    Prop& base = panel.place("A" + n + "ButtonBase", plate(polygon(12, 1.3f), 0.2f, SeaGreen, 0.04f), buttonAt);
    base.untouchable();
    base.place("A" + n + "Button", props::button(0.6f, glyphs::turnArrow(true, Shell).scaled(0.5f)), Spot(0, 0, -0.2f))
        .from(close);
    // The lamps: the turning arrow lit in rotate mode, the crossed arrows in swap mode.
    base.place("A" + n + "RotateSigl",
               disc(0.3f, 0.15f, Shell, 10) + glyphs::turnArrow(true, Brass).scaled(0.3f).at(0, 0, -0.1f),
               Spot(-1.0f, 1.0f, -0.2f))
        .slides({0, 0, -0.25f})
        .untouchable();
    base.place("A" + n + "SwapSigl", disc(0.3f, 0.15f, Shell, 10) + glyphs::cross(Brass).scaled(0.3f).at(0, 0, -0.1f),
               Spot(1.0f, 1.0f, -0.2f))
        .slides({0, 0, -0.25f})
        .untouchable();
    (void)scene;
}

/// The tiki house: the first mirror panel on its front, the second in the alcove behind its left door, and the way
/// through its right door to the back terrace with the three tile panels. Its front runs along the way, facing it.
void buildTikiHouse(Scene& scene, View& left) {
    View& house = scene.view("camTikiHouse", at(-38, 0, 10), at(-64, 8, 10));
    left.zoom("zoomTikiHouse", at(-30, 0.1f, 42));
    // In the front's frame x runs to the right of one who faces the house, and z into it.
    const Spot front = facingFrom(-62, 0, 10, -38, 10);
    constexpr float DoorWidth = 10, DoorHeight = 12, Door2X = -5, Door3X = 8, Door4X = 19;
    // The front: wall between and beside the doorways, under one roof of thatch.
    scene.place("TikiHouse_2", episode5::wall(16, DoorHeight + 1, 2), front.moved(-18, 0, 0.5f)).untouchable();
    scene.decorate(episode5::wall(3, DoorHeight + 1, 2), front.moved(1.5f, 0, 0.5f));
    scene.decorate(episode5::wall(6, DoorHeight + 1, 2), front.moved(13.5f + 0.5f, 0, 0.5f));
    scene.decorate(episode5::wall(3, DoorHeight + 1, 2), front.moved(24.5f, 0, 0.5f));
    scene.place("TikiHouse_1", thatchRoof(56, 5, 5), front.moved(0, DoorHeight + 1, 1.5f)).untouchable();
    scene.place("TikiHouse_0", episode5::wall(56, DoorHeight + 8, 2), front.moved(0, 0, 44)).untouchable();
    for (const auto& [footing, door, x, width] :
         {std::tuple{"DoorFooter2", "Door2", Door2X, DoorWidth}, std::tuple{"DoorFooter3", "Door3", Door3X, DoorWidth},
          std::tuple{"DoorFooter4", "Door4", Door4X, 6.0f}}) {
        Prop& f = scene.place(footing, gateway(width, DoorHeight), front.moved(x, 0, -0.9f));
        f.untouchable();
        f.place(door, block({width - 0.2f, DoorHeight - 0.2f, 0.6f}, TikiWood))
            .glides({0, DoorHeight + 0.5f, 0})
            .untouchable();
    }
    // The first mirror panel hangs on the front, left of the doors.
    View& close1 = scene.view("camTiki1", front.moved(-18, 0, -15).position, front.moved(-18, 7, 0).position);
    buildMirrorPanel(scene, close1, 1, front.moved(-18, 7, -0.7f));
    house.zoom("zoomTiki1", front.moved(-18, 0.1f, -7).position);
    scene.via("camTiki1Cinema", front.moved(-10, 11, -22).position, front.moved(Door2X, 6, 0).position);
    // The second in the alcove behind the left door.
    const Spot alcove = front.moved(Door2X, 0, 8);
    scene.decorate(episode5::wall(DoorWidth + 4, DoorHeight + 1, 1.6f), alcove);
    scene.decorate(episode5::wall(8, DoorHeight + 1, 1.6f).at(0, 0, 0).yawed(90).at(-DoorWidth / 2 - 1.5f, 0, -4) +
                       episode5::wall(8, DoorHeight + 1, 1.6f).yawed(90).at(DoorWidth / 2 + 1.5f, 0, -4),
                   alcove);
    View& close2 = scene.view("camTiki2", front.moved(Door2X, 0, -5).position, alcove.moved(0, 6.5f, 0).position);
    buildMirrorPanel(scene, close2, 2, alcove.moved(0, 6.5f, -1));
    house.zoom("zoomTiki2", front.moved(Door2X, 0.1f, -3).position);
    scene.via("camTiki2Cinema", front.moved(2, 11, -22).position, front.moved(Door3X, 6, 0).position);
    // Through the right door, the back terrace.
    const Spot terrace = front.moved(Door3X, 0, 5);
    View& back = scene.view("camTiki3", terrace.position, terrace.moved(0, 7, 20).position);
    house.zoom("zoomTiki3", front.moved(Door3X, 0.1f, -3).position);
    scene.via("viaTikiHouse", front.moved(Door3X, View::EyeHeight, -1).position, terrace.moved(0, 7, 20).position);
    const float xs[] = {-13, 0, 13};
    for (int number = 1; number <= 3; ++number) {
        const std::string n = std::to_string(number);
        const Spot stand = terrace.moved(xs[number - 1], 0, 25).yawed(xs[number - 1] * 1.4f);
        Prop& puzzle = scene.place("A" + n + "Puzzle", block({11, 19, 1.2f}, Sandstone), stand);
        puzzle.untouchable();
        View& close = puzzle.closeUp("camA" + n, {11.5f, 19.5f}, Spot(0, 9.5f, 0));
        const std::vector<Glyph>& glyphs = number == 1 ? A1Glyphs : number == 2 ? A2Glyphs : A3Glyphs;
        const Vec3 tilt = number == 1 ? L::A1TileTilt : L::A23TileTilt;
        buildTilePanel(scene, puzzle, close, number, glyphs, tilt, Spot(0, 5.8f, -0.7f));
        puzzle.decorate(plate(10.4f, 6.6f, 0.1f, theme().panel.shaded(0.8f), 0.02f), {0, 15.2f, -0.65f});
        puzzle.decorate(relief(glyphs, 0.78f), {0, 15.2f, -0.75f});
        // Beside the panel's upper sides, the way a tap turns a tile: a small tile inside a clockwise arrow.
        const Shape turnSign = disc(0.95f, 0.1f, Shell, 14) +
                               glyphs::turnArrow(true, TikiWood).scaled(1.1f).at(0, 0, -0.1f) +
                               plate(polygon(6, 0.3f), 0.06f, Brass, 0.01f).at(0, 0, -0.1f);
        for (const float side : {-1.0f, 1.0f}) puzzle.decorate(turnSign, {side * 4.3f, 10.6f, -0.65f});
        back.zoom("zoomA" + n, stand.moved(0, 0.1f, -5).position);
        scene.via("camA" + n + "Cinema", stand.moved(0, 9, -16).position, stand.moved(0, 6, 0).position);
    }
    // The second and third panels are shut behind two leaves, which sink into the terrace once the one before is
    // solved.
    for (const auto& [puzzle, leftLeaf, rightLeaf] : {std::tuple{"A2Puzzle", "A2PuzzleDoorL", "A2PuzzleDoorR"},
                                                      std::tuple{"A3Puzzle", "A3PuzzleDoorL", "A3PuzzleDoorR"}}) {
        Prop& stand = scene[puzzle];
        for (const auto& [leaf, side] : {std::pair{leftLeaf, -1.0f}, std::pair{rightLeaf, 1.0f}})
            stand.place(leaf, block({5.4f, 11.4f, 0.5f}, TikiWood), Spot(side * 2.75f, 0.2f, -1.9f))
                .glides({0, -11.8f, 0})
                .untouchable();
    }
    // The first eye lies in a box at the end of the terrace, left of the first panel, whose three lids open once the
    // third is solved.
    Prop& box3 = scene.place("EyeContainer", block({4, 3, 3}, TikiWood), terrace.moved(-22, 0, 14).yawed(-30));
    box3.untouchable();
    for (int lid = 0; lid < 3; ++lid)
        box3.place("EyePanel_" + std::to_string(lid), box({1.3f, 0.3f, 3}, SeaGreen, 0.05f),
                   Spot(-1.33f + 1.33f * float(lid), 3.15f, 0))
            .swings(100, Vec3::forward, {0.65f, 0, 0})
            .untouchable();
    scene
        .place("EyePickUp1", ball(0.45f, Shell, 2) + disc(0.25f, 0.1f, theme().ink, 10).at(0, 0, -0.45f),
               box3.world(Spot(0, 2.4f, 0)))
        .follows({{0, box3.world(Spot(0, 2.4f, 0))}, {1, box3.world(Spot(0, 4.2f, -0.6f))}})
        .item(L::itemKinds[L::Items::Eye1])
        .from(back)
        .touch(0.3f);
}

/// The beach to the right: six heaps of sand, the table on which the map's halves are laid, and the way on to the tiki
/// head.
void buildDigBeach(Scene& scene, View& right) {
    const Vec3 eye = at(38, 0, 50);
    View& beach = scene.view("camDigBeach", eye, at(66, 4, 46));
    right.zoom("zoomDigBeach", at(40, 0.1f, 44));
    scene.via("viaDig", at(34, 12, 52), at(60, 4, 48));
    const Spot site = facingFrom(64, 0, 38, 38, 50);
    // The dig is seen from well back, so that both rows of heaps and the palm beside them stand in it together.
    View& dig = scene.view("camDigSite", site.moved(0, 0, -21).position, site.moved(1.5f, 0, 1).position);
    beach.zoom("zoomDigSite", site.moved(0, 0.1f, -9).position);
    for (int heap = 0; heap < 6; ++heap) {
        const Spot place = site.moved((float(heap % 3) - 1) * 4.4f, 0, float(heap / 3) * 7 - 3.5f);
        Prop& mound = scene.place("DigHeap_" + std::to_string(heap),
                                  cone(10, 2.2f, 0.6f, 1.8f, BleachedSand.shaded(0.9f)), place);
        mound.glides({0, -1.7f, 0}).from(dig).touchShape();
        // The dark, turned sand of the pit, hidden under the heap until the spade has dug it away.
        scene.decorate(disc(2.1f, 0.04f, BleachedSand.shaded(0.5f), 14).laidFlat(), place.moved(0, 0.16f, 0));
        accentSpentWhen(mound, [heap] { return LevelBase::wasStamped(L::DigHeap_List[std::size_t(heap)]); });
    }
    // A palm stands at the far right of the heaps; the map draws it, so that its plan can be laid on the sand.
    scene.decorate(palm(2, 0.6f), site.moved(9, 0, 4));
    const auto under = [&](int heap) { return scene["DigHeap_" + std::to_string(heap)].world(Spot(0, 0.3f, -0.6f)); };
    scene.place("PortalKeyPickUp", props::portalKey(), under(0).tilted(80))
        .item(L::itemKinds[L::Items::PortalKey])
        .from(dig)
        .touchShape();
    // Each half of the map lies folded small in the sand under its heap, which sinks away round it as it is dug.
    const Shape folded =
        plate(0.8f, 0.6f, 0.1f, Shell, 0.02f) + plate(0.75f, 0.55f, 0.05f, Shell.shaded(0.9f), 0.01f).at(0, 0, -0.1f);
    scene.place("Map2PickUp", folded, under(1).tilted(80)).item(L::itemKinds[L::Items::Map2]).from(dig).touch(0.6f);
    scene.place("Map1PickUp", folded, under(4).tilted(80)).item(L::itemKinds[L::Items::Map1]).from(dig).touch(0.6f);
    // The map's two halves, once laid side by side on their stand, show the heaps and mark the one with the key.
    const Spot table = facingFrom(62, 0, 54, 38, 50);
    Prop& stand = scene.place("Table", block({7, 6, 4}, TikiWood), table);
    stand.untouchable();
    View& map = stand.closeUp("camDigMap", {8, 6}, Spot(0, 7.8f, 0));
    beach.zoom("zoomDigMap", table.moved(0, 0.1f, -5).position);
    // A lectern on the table holds the map up to the one who stands before it.
    stand.decorate(box({6, 1.8f, 1.4f}, TikiWood.shaded(0.8f), 0.1f), {0, 6.9f, 0.2f});
    Prop& top = stand.place("Pedastal", plate(6.4f, 3.6f, 0.3f, Sandstone, 0.05f), Spot(0, 7.8f, -0.6f).tilted(-20));
    top.from(map).touchShape();
    // The heaps as the dig shows them, the near row below, the key's marked with a cross: two columns on the first
    // half, the third and the palm beside it on the second.
    const auto drawn = [](int heap, float centre) {
        const float x = (heap % 3 == 2 ? 0.8f : heap % 3 == 1 ? -0.8f : -2.0f) - centre;
        const float y = -0.5f + float(heap / 3) * 1.0f;
        Shape mark = disc(0.42f, 0.06f, TikiWood, 10).at(x, y, -0.06f);
        if (&L::digFinds[std::size_t(heap)].frees == &L::PortalKeyPickUp)
            mark += glyphs::cross(Coral).scaled(0.75f).at(x, y, -0.14f);
        return mark;
    };
    for (const auto& [name, centre] : {std::pair{"Map1Placed", -1.4f}, std::pair{"Map2Placed", 1.4f}}) {
        Shape half = plate(2.7f, 3, 0.08f, Shell, 0.02f);
        for (int heap = 0; heap < 6; ++heap)
            if ((heap % 3 == 2) == (centre > 0)) half += drawn(heap, centre).at(0, 0, -0.06f);
        if (centre > 0) {
            // The palm's crown as seen from above, right of the far row, where it stands at the dig.
            const Vec2 crown{0.75f, 0.7f};
            Shape palmMark = disc(0.12f, 0.06f, TikiWood, 8).at(crown.x, crown.y, -0.1f);
            for (int frond = 0; frond < 6; ++frond)
                palmMark += stroke({crown, crown + polar(0.42f, 60.0f * float(frond) + 15)}, 0.12f, 0.05f, SeaGreen);
            half += palmMark.at(0, 0, -0.06f);
        }
        top.place(name, std::move(half), Spot(centre, 0, -0.2f)).untouchable();
    }
}

/// The great tiki head on its round terrace: its empty eyes, its nose over the second page, and on its back the
/// portal, which it turns round to show.
void buildTiki(Scene& scene, View& right) {
    const Vec3 eye = at(22, 0, 24);
    View& shock = scene.view("camTikiShock", eye, at(22, 7, -14));
    right.zoom("zoomTikiShock", at(24, 0.1f, 30));
    scene.via("viaShock1", at(30, 12, 40), at(24, 10, 0));
    scene.via("viaShock2", at(24, 12, 26), at(22, 10, -14));
    // It stands just clear of its terrace, so that it turns over the paving without grinding into it.
    const Spot head = facingFrom(22, 0.2f, -14, 22, 14);
    Prop& tiki = scene.place("TikiShock",
                             block({16, 22, 10}, TikiWood) + block({18, 2.4f, 12}, TikiWood.shaded(0.8f)).at(0, 22) +
                                 box({12, 1.4f, 1}, Coral, 0.2f).at(0, 5, -5.2f),
                             head);
    tiki.swings(180, Vec3::up).untouchable();
    for (const auto& [socket, target, placed, x] :
         {std::tuple{"EyeSocket_L", "EyeBallTarget_L", "EyePlaced_L", -3.5f},
          std::tuple{"EyeSocket_R", "EyeBallTarget_R", "EyePlaced_R", 3.5f}}) {
        tiki.place(socket, ring(1.1f, 1.8f, 0.6f, Brass, 16), Spot(x, 15, -5.3f)).untouchable();
        tiki.place(target, props::closeSocket(polygon(16, 1.1f)), Spot(x, 15, -5.1f)).from(shock);
        tiki.place(placed, ball(0.9f, Shell, 2) + disc(0.5f, 0.1f, theme().ink, 12).at(0, 0, -0.85f),
                   Spot(x, 15, -5.2f))
            .untouchable();
    }
    // The nose, whose two shards fall away from the second page.
    Prop& nose = tiki.place("Note2Target", {}, Spot(0, 10.5f, -5.6f));
    nose.from(shock).touch({3.2f, 4, 1.2f});
    // Each falls outwards first, clear of the other, and then to the ground.
    for (const auto& [name, y, side] : {std::tuple{"NoseShard_0", 10.8f, -1.0f}, std::tuple{"NoseShard_1", 8.8f, 1.0f}})
        tiki.place(name, taperedBlock({3, 2, 1}, 0.7f, TikiWood.shaded(0.9f)), Spot(0, y, -5.6f))
            .follows({{0, head.moved(0, y, -5.6f)},
                      {0.3f, head.moved(side * 3.4f, y, -7)},
                      {1, head.moved(side * 3.4f, 0.5f, -8).rolled(side * -40)}})
            .untouchable();
    tiki.place("note2", props::note(), Spot(0, 9.8f, -5.05f)).from(shock);
    accentSpentWhen(nose, [] { return !L::Note2Target->usable; });
    // On its back, the portal, which faces the way once the head has turned.
    View& court = scene.view("camPortal", head.moved(0, 0, -30).position, head.moved(0, 7, -8).position);
    const Spot back = head.moved(0, 0, 6).yawed(180);
    episode5::portal(court, back, {}, &tiki);
    shock.zoom("zoomPortal", back.moved(0, PortalDais + 0.1f, -7).position);
}

} // namespace

template <>
void buildLevelScene<152>() {
    Scene scene(152, Level152::bindings, Level152::zooms, midday);
    buildLand(scene);
    View& start = buildStart(scene);
    View& left = scene.view("camLeft", at(-16, 0, 64), at(-40, 4, 40));
    start.zoom("zoomLeft", at(-5.5f, 0.1f, 58));
    View& right = scene.view("camRight", at(22, 0, 52), at(40, 6, 30));
    start.zoom("zoomRight", at(5.5f, 0.1f, 58));
    scene.via("viaRight1", at(6, 12, 64), at(30, 6, 50));
    scene.via("viaRight2", at(14, 12, 58), at(40, 6, 30));
    scene.via("viaGround1", at(-30, 12, 70), at(-60, 6, 76));
    scene.via("viaHouse1", at(-26, 12, 40), at(-55, 8, 14));
    scene.via("viaHouse2", at(-34, 12, 20), at(-60, 8, 10));
    buildShardGround(scene, left);
    buildTikiHouse(scene, left);
    buildDigBeach(scene, right);
    buildTiki(scene, right);
    scene.finish();
}

} // namespace tolvane
