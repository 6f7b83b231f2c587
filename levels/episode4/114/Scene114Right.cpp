#include "levels/episode4/114/Level114.h"
#include "levels/episode4/114/Scene114.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <algorithm>
#include <array>
#include <map>
#include <queue>

// The three flights on the right of the landing, each closed by a wall with a magnet grid: places joined by grooves,
// each holding an empty tile, a magnet of lacquered timber that slides, a magnet set fast in granite, or a block of
// granite. Every magnet is a bar, crimson at the end it points to; a touch turns it a quarter clockwise. A sliding
// magnet that points along a groove to another magnet is drawn one place towards it when both point the same way and
// pushed one place away when they point against each other, as the plaque over the board shows. The block is moved by
// hand: touched, and then touched on an empty tile. The gold magnet must come to rest in the gold ring; then the wall
// slides aside to bare the next flight, and the last wall frees the portal's key.
namespace tolvane::grove114 {

using namespace solids;
using namespace episode4;
using L = Level114;
using Types = L::MagnetPuzzleTypes;

namespace {

struct BoardNames {
    const char *wall, *panel, *element, *cage, *end, *camera;
};
constexpr std::array<BoardNames, 3> Names{{
    {"PuzzleWallR_1", "MagnetPuzzle1", "Magnet1_", "MagnetCage1", "MagnetEnd1", "camStairsR1"},
    {"PuzzleWallR_2", "MagnetPuzzle2", "Magnet2_", "MagnetCage2", "MagnetEnd2", "camStairsR2"},
    {"PuzzleWallR_3", "MagnetPuzzle3", "Magnet03_", "MagnetCage3", "MagnetEnd3_2", "camStairsR3"},
}};
constexpr std::array<const char*, 3> FlightTargets{"StairsR1", "StairsR2", "StairsR3"};
Element* const* const walls[] = {&L::PuzzleWallR_1, &L::PuzzleWallR_2, &L::PuzzleWallR_3};

// The places stand far enough apart that the way marks between them read from the board's view.
constexpr float Pitch = 2.9f, Depth = 0.35f, Size = 2.1f;
/// Where every board's panel tops out, so that the plaque over it and the view stay put however the places are spaced.
constexpr float PanelTop = BoardMiddle + 4.7f;
/// How far an empty tile lies behind the magnets' places, and the block before them.
constexpr float TileSunk = 0.2f, BlockerProud = 0.6f;

/// A board's tables, as the logic keeps them.
struct Tables {
    std::span<const Types> types;
    std::span<const L::Path> gridPath;
    std::array<int, 2> correct;
    std::span<const int> rotationStart;
};
const std::array<Tables, 3> boards{{
    {L::magnetPuzzleOneTypes, L::magnetPuzzleOneGridPath, L::magnetPuzzleOneCorrect, L::magnetPuzzleOneRotationStart},
    {L::magnetPuzzleTwoTypes, L::magnetPuzzleTwoGridPath, L::magnetPuzzleTwoCorrect, L::magnetPuzzleTwoRotationStart},
    {L::magnetPuzzleThreeTypes, L::magnetPuzzleThreeGridPath, L::magnetPuzzleThreeCorrect,
     L::magnetPuzzleThreeRotationStart},
}};

/// Where each place of a board lies, in pitches from its first place: a step in direction 0 is up, 1 right, 2 down
/// and 3 left, as the logic joins them.
std::vector<Vec2> placesOf(const Tables& record) {
    std::vector<Vec2> at(record.gridPath.size());
    std::vector<bool> known(record.gridPath.size());
    constexpr Vec2 steps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    std::queue<int> next;
    next.push(0);
    known[0] = true;
    while (!next.empty()) {
        const int q = next.front();
        next.pop();
        for (int d = 0; d < 4; ++d) {
            const int to = record.gridPath[std::size_t(q)][std::size_t(d)];
            if (to == q || known[std::size_t(to)]) continue;
            known[std::size_t(to)] = true;
            at[std::size_t(to)] = at[std::size_t(q)] + steps[d];
            next.push(to);
        }
    }
    return at;
}

/// Whether the way from a place in a direction runs that way only, between two places that a sliding magnet can take:
/// a magnet there may slide along it and feel another magnet down it, and one on the far side may do neither back.
/// Ways into a fixed magnet's place are never taken, and are drawn as plain grooves.
bool oneWay(const Tables& record, int from, int direction) {
    const int to = record.gridPath[std::size_t(from)][std::size_t(direction)];
    const auto fixed = [&](int q) { return record.types[std::size_t(q)] == Types::StaticMagnet; };
    return to != from && !fixed(from) && !fixed(to) &&
           record.gridPath[std::size_t(to)][std::size_t((direction + 2) % 4)] != from;
}

/// A bar magnet that points up: crimson at its head, grey at its tail, with a bronze tip, all within its disc, so
/// that two magnets on neighbouring places never touch.
Shape bar(bool chosen) {
    return (box({0.7f, 0.85f, 0.25f}, Crimson, 0.05f).at(0, 0.42f) +
            box({0.7f, 0.85f, 0.25f}, Granite.shaded(0.8f), 0.05f).at(0, -0.42f) +
            glyphs::triangle(chosen ? shining(Gold) : Paint(Accent)).scaled(0.6f).at(0, 1.15f, -0.05f))
        .scaled(0.72f);
}

/// A sliding magnet: a disc of lacquered timber under its bar, ringed in gold if it is the one that must reach the gold
/// ring. On a board with two of them, each carries pale pips on both sides of its bar, one or two, as the plaque
/// shows that the one with one pip is the one that moves when the two would draw or push each other.
Shape slidingMagnet(bool chosen, int pips) {
    Shape shape = disc(Size / 2, 0.3f, Lacquer.shaded(0.8f), 24) + bar(chosen).at(0, 0, -0.3f);
    if (chosen) shape += ring(Size / 2 - 0.15f, Size / 2, 0.35f, shining(Gold), 24);
    for (int pip = 0; pip < pips; ++pip) {
        const float y = pips == 1 ? 0 : 0.3f - 0.6f * float(pip);
        shape += glyphs::dot(theme().ink).scaled(0.32f).at(0.64f, y, -0.32f).withMirror();
    }
    return shape;
}

Model elementModel(Types type, bool chosen, bool cellsTouched, int pips) {
    switch (type) {
    case Types::MovableMagnet: return touchable(slidingMagnet(chosen, pips), 0.1f);
    case Types::StaticMagnet: {
        // A square block, small enough that its corners clear a neighbour as it turns.
        constexpr float Block = 1.8f, Dot = Block / 2 - 0.28f;
        return touchable(plate(Block, Block, 0.4f, theme().stone.shaded(0.7f)) +
                             glyphs::dot(Bronze).scaled(0.25f).at(Dot, Dot, -0.42f).withMirror() +
                             glyphs::dot(Bronze).scaled(0.25f).at(Dot, -Dot, -0.42f).withMirror() +
                             bar(false).at(0, 0, -0.45f),
                         0.1f);
    }
    case Types::Blocker:
        // It stands proud of the magnets, so that it passes in front of them as it is carried over the board.
        return touchable(
            block({Size - 0.2f, Size - 0.2f, 0.8f}, theme().stone).tilted(-90).at(0, 0, -BlockerProud) +
                rim(rectangle(Size - 0.2f, Size - 0.2f), 0.16f, 0.1f, Accent).at(0, 0, -BlockerProud - 0.85f),
            0.1f);
    case Types::Grid: break;
    }
    // Sunk behind the magnets, so that a magnet slides over it.
    Shape tile = plate(Size - 0.3f, Size - 0.3f, 0.12f, theme().stone.shaded(0.9f)).at(0, 0, TileSunk);
    if (cellsTouched) tile += glyphs::dot(Accent).scaled(0.35f).at(0, 0, TileSunk - 0.14f);
    return cellsTouched ? touchable(tile, 0.1f) : Model{tile};
}

/// The plaque over a board that shows how magnets move each other: above, two pointing the same way come together and
/// two pointing against each other part; below, of two sliding magnets the one with one pip moves and the one with two
/// stays.
constexpr float PlaqueWidth = 14, PlaqueHeight = 5.6f;
Shape rulePlaque() {
    constexpr float Grow = 1.3f;
    const auto small = [](float roll) { return bar(false).scaled(0.8f * Grow).rolled(roll); };
    const auto between = [](float roll) { return glyphs::chevron(Gold).rolled(roll).scaled(0.6f * Grow); };
    Shape plaque = plate(PlaqueWidth, PlaqueHeight, 0.2f, theme().panel);
    constexpr float Top = PlaqueHeight / 4, Bottom = -PlaqueHeight / 4;
    // Same way: drawn together.
    plaque +=
        (small(90).at(-5.6f, Top) + between(90).at(-4.0f, Top) + between(-90).at(-3.0f, Top) + small(90).at(-1.4f, Top))
            .at(0, 0, -0.25f);
    // Against each other: pushed apart.
    plaque +=
        (small(90).at(1.4f, Top) + between(-90).at(3.0f, Top) + between(90).at(4.0f, Top) + small(-90).at(5.6f, Top))
            .at(0, 0, -0.25f);
    plaque += box({0.12f, PlaqueHeight / 2 - 0.4f, 0.1f}, theme().trim, 0).at(0, Top, -0.25f);
    plaque += box({PlaqueWidth - 0.8f, 0.12f, 0.1f}, theme().trim, 0).at(0, 0, -0.25f);
    // Two sliding magnets: the one with one pip goes, the one with two waits. They are drawn large, as the row must
    // read from the board's view, where their pips would be too small at the size of the board's own.
    constexpr float Disc = 1.25f;
    plaque += (slidingMagnet(false, 1).rolled(90).scaled(Disc).at(-4.2f, Bottom) + between(90).at(-1.2f, Bottom) +
               between(90).at(0.2f, Bottom) + slidingMagnet(false, 2).rolled(90).scaled(Disc).at(4.2f, Bottom))
                  .at(0, 0, -0.2f);
    return plaque;
}

View& buildBoard(int k, Prop& wall) {
    const BoardNames& name = Names[std::size_t(k)];
    const Tables& record = boards[std::size_t(k)];
    const std::vector<Vec2> places = placesOf(record);
    Vec2 low = places[0], high = places[0];
    for (const Vec2 at : places) {
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    const Vec2 middle = (low + high) * 0.5f;
    const float width = (high.x - low.x + 1) * Pitch + 1.4f, height = (high.y - low.y + 1) * Pitch + 1.4f;
    const auto spotOf = [&](int q) {
        const Vec2 at = (places[std::size_t(q)] - middle) * Pitch;
        return Spot(at.x, at.y, -Depth);
    };
    // The last board stands a little left of the middle, clear of the niche that holds the portal's key.
    const float aside = k == 2 ? -0.7f : 0;
    Prop& panel =
        wall.place(name.panel, props::panel({width, height}), {aside, PanelTop - height / 2, -WallDepth / 2 - 0.05f});
    panel.untouchable();
    const float plaqueMiddle = PanelTop + 0.8f + PlaqueHeight / 2;
    wall.decorate(rulePlaque(), {0, plaqueMiddle, -WallDepth / 2 - 0.05f});
    panel.place(name.cage, rim(rectangle(width + 0.6f, height + 0.6f), 0.4f, 0.5f, Lacquer), {0, 0, -0.05f})
        .untouchable();
    // The grooves along which the places are joined.
    std::vector<Shape> grooves;
    std::vector<std::pair<int, int>> joined;
    Shape wayMarks;
    for (std::size_t q = 0; q < places.size(); ++q)
        for (int d = 0; d < 4; ++d) {
            const int to = record.gridPath[q][std::size_t(d)];
            const std::pair pair{std::min(int(q), to), std::max(int(q), to)};
            if (to == int(q) || std::ranges::find(joined, pair) != joined.end()) continue;
            joined.push_back(pair);
            const Vec2 from = (places[q] - middle) * Pitch, there = (places[std::size_t(to)] - middle) * Pitch;
            grooves.push_back(stroke({from, there}, 0.5f, 0.06f, Bronze).at(0, 0, -0.02f));
            if (!oneWay(record, int(q), d)) continue;
            // A groove that a magnet may take one way only carries two arrowheads in the gap, pointing that way.
            const Vec2 along = (there - from) * (1 / Pitch), gap = (from + there) * 0.5f;
            for (const float step : {-0.25f, 0.25f}) {
                const Vec2 at = gap + along * step;
                wayMarks += glyphs::triangle(theme().ink).scaled(0.5f).rolled(90 * float(d)).at(at.x, at.y, -0.1f);
            }
        }
    // Grooves and other joins of the first board are bound one by one.
    for (std::size_t g = 0; g < grooves.size(); ++g) {
        if (k == 0 && g < 4)
            panel.place(numbered("MagnetGrid1_", int(g)), grooves[g]).untouchable();
        else
            panel.decorate(grooves[g]);
    }
    panel.decorate(wayMarks);
    const auto [chosen, goal] = record.correct;
    panel
        .place(name.end, ring(Size / 2 + 0.05f, Size / 2 + 0.35f, 0.1f, shining(Gold), 24),
               spotOf(goal).moved(0, 0, Depth - 0.1f))
        .untouchable();

    // The view looks at the board from a little over its middle, so that the block lifted before the magnets hides
    // none of them, and reaches up to take in the plaque too.
    const float top = plaqueMiddle + PlaqueHeight / 2 + 1;
    View& view =
        wall.closeUp(name.camera, {WallWidth + 2, std::max(height + 7, 2 * (top - BoardMiddle))}, {0, BoardMiddle, 0});
    const auto solved = [k] { return (*walls[k])->stamp >= 0; };
    const bool cellsTouched = k > 0;
    // Sliding magnets are taken in the board's order, so that where two would move each other, the first moves.
    const bool twoSlide = std::ranges::count(record.types, Types::MovableMagnet) > 1;
    int slidersSeen = 0;
    for (std::size_t i = 0; i < record.types.size(); ++i) {
        const Types type = record.types[i];
        const int pips = type == Types::MovableMagnet && twoSlide ? ++slidersSeen : 0;
        const float turn = 90 * float(record.rotationStart[i]);
        Prop& element =
            panel.place(numbered(name.element, int(i)), elementModel(type, int(i) == chosen, cellsTouched, pips),
                        spotOf(int(i)).rolled(turn));
        // A tile that changes places with the block sinks back into the board as it goes, while the block rises
        // before it.
        element.orient(Vec3::forward, type == Types::Grid ? -towardsViewer : towardsViewer);
        if (type == Types::Grid && !cellsTouched) {
            element.untouchable();
            continue;
        }
        element.from(view);
        accentSpentWhen(element, solved);
    }
    return view;
}

} // namespace

void buildRightFlights(Scene& scene, View& landing) {
    View* from = &landing;
    for (int k = 0; k < 3; ++k) {
        Prop& wall = flight(scene, k, 1, Names[std::size_t(k)].wall);
        View& board = buildBoard(k, wall);
        leadOnto(scene, *from, k, 1, FlightTargets[std::size_t(k)]);
        from = &board;
        if (k < 2) continue;
        keyNiche(wall, "BaseHolder", "KeyPortalBase", "portalKeyPickUp", props::portalKey(),
                 [] { return L::PuzzleWallR_3->stamp < 0; })
            .from(board)
            .item(L::itemKinds[L::Items::PortalKey]);
    }
}

} // namespace tolvane::grove114
