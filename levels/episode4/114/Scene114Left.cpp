#include "levels/episode4/114/Level114.h"
#include "levels/episode4/114/Scene114.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <array>

// The three flights on the left of the landing. Each climbs to a landing closed by a wall of granite with an arrow grid
// on its face: a board of cells with pieces of lacquered timber, each with a bronze arrow. A touch turns a piece a
// quarter clockwise; the round button steps every piece one cell the way it points, where that cell is free; the
// square button closes a shutter of tiles over the board and opens it again on the pieces as they started. The cells
// that want a piece have a gold leaf inlaid, and the board is solved when a piece stands on each leaf and on no other
// cell: then the wall slides aside and bares the next flight, and the last wall brings the key out from behind its
// pillar.
namespace tolvane::grove114 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level114;

namespace {

/// The names of one arrow grid's parts, as its wall binds them.
struct GridNames {
    const char *wall, *reset, *tile, *panel, *cell, *piece, *cubeFrame, *cube, *circleFrame, *circle, *camera;
    int cellDigits;
};
constexpr std::array<GridNames, 3> Names{{
    {"PuzzleWallL_1", "ResetMain", "ResetTile1_", "PanelL1", "ArrowGrid1_", "ArrowSet1_", "CubeButtonFrame",
     "CubeButton1", "CircleButtonFrame", "CircleButton1", "camStairsL1", 1},
    {"PuzzleWallL_2", "ResetMain2", "ResetTile2_", "PanelL2", "ArrowGrid2_", "ArrowSet2_", "CubeButtonFrame2",
     "CubeButton2", "CircleButtonFrame2", "CircleButton2", "camStairsL2", 1},
    {"PuzzleWallL_3", "ResetMain3", "ResetTile3_", "PanelL3", "ArrowGrid3_", "ArrowSet3_", "CubeButtonFrame3",
     "CubeButton3", "CircleButtonFrame3", "CircleButton3", "camStairsL3", 2},
}};
constexpr std::array<const char*, 3> FlightTargets{"StairsL1", "StairsL2", "StairsL3"};

/// The flights run out along this line of the landing, behind its middle.
constexpr float FlightZ = LandingZ + 6;
constexpr float FlightWidth = 10, LandingRun = 12, Segment = FlightRun + LandingRun;
/// The cells' pitch, and the depth before the board's face at which the pieces stand.
constexpr float Pitch = 2.3f, PieceDepth = 0.35f;
/// The shutter's tiles, in rows and columns over the board.
constexpr int ShutterRows = 7;

/// How far out from the way the foot of flight k lies, and its landing's height.
float footOut(int k) {
    return FlightFoot + float(k) * Segment;
}
float landingHeight(int k) {
    return Landing + float(k + 1) * FlightRise;
}
float wallOut(int k) {
    return footOut(k) + Segment - WallDepth / 2;
}
/// A spot out to the left of the way at the flights' line, facing out along them.
Spot outward(float side, float out, float y) {
    return onWay(side * out, y, FlightZ).yawed(side * 90);
}

const std::array<std::span<const int>, 3> corrects{L::leftPuzzleOneGridCorrect, L::leftPuzzleTwoGridCorrect,
                                                   L::leftPuzzleThreeGridCorrect};
const std::array<std::span<const int>, 3> starts{L::leftPuzzleOneGridStart, L::leftPuzzleTwoGridStart,
                                                 L::leftPuzzleThreeGridStart};
const std::array<std::span<const int>, 3> turns{L::leftPuzzleOneRotationStart, L::leftPuzzleTwoRotationStart,
                                                L::leftPuzzleThreeRotationStart};
Element* const* const walls[] = {&L::PuzzleWallL_1, &L::PuzzleWallL_2, &L::PuzzleWallL_3};

/// A piece: a lacquered disc with a bronze arrow that points up the board before it turns.
Model piece() {
    return touchable(disc(0.95f, 0.3f, Lacquer.shaded(0.8f), 24) + glyphs::arrow(Accent).scaled(1.3f).at(0, 0, -0.32f),
                     0.1f);
}

/// Lays out board `k` on its wall, its shutter and its buttons, and returns the view of it.
View& buildBoard(int k, Prop& wall) {
    const GridNames& name = Names[std::size_t(k)];
    const int side = k + 2;
    const float board = float(side) * Pitch;
    const float panelWidth = board + 2.4f, panelHeight = board + 5.2f;
    // The board stands at eye height over the landing; the buttons lie under the cells.
    const float middle = BoardMiddle;
    Prop& panel = wall.place(name.panel, props::panel({panelWidth, panelHeight}), {0, middle, -WallDepth / 2 - 0.05f});
    panel.untouchable();
    const float gridMiddle = 1.3f;
    const auto cellAt = [&](int c) {
        const Vec2 cell = gridCell(c, side, side, {Pitch, Pitch});
        return Spot(cell.x, cell.y + gridMiddle, -PieceDepth);
    };
    const auto solved = [k] { return (*walls[k])->stamp >= 0; };
    for (int c = 0; c < side * side; ++c) {
        // A cell that wants a piece has a gold rim, which still shows round a piece on it, and a gold leaf.
        const bool wanted = corrects[std::size_t(k)][std::size_t(c)] == 1;
        Shape look = rim(rectangle(Pitch - 0.1f, Pitch - 0.1f), wanted ? 0.2f : 0.12f, 0.08f,
                         wanted ? shining(Gold) : Paint(theme().trim))
                         .at(0, 0, PieceDepth);
        if (wanted) look += leafMark(1.3f, shining(Gold)).at(0, 0, PieceDepth - 0.06f);
        panel.place(numbered(name.cell, c, name.cellDigits), look, cellAt(c)).untouchable();
    }
    View& view = wall.closeUp(name.camera, {WallWidth + 2, panelHeight + 4}, {0, middle, 0});
    for (int c = 0; c < side * side; ++c) {
        const int p = starts[std::size_t(k)][std::size_t(c)];
        if (p < 0) continue;
        Prop& arrow = panel.place(numbered(name.piece, p), piece(),
                                  cellAt(c).rolled(90 * float(turns[std::size_t(k)][std::size_t(p)])));
        arrow.orient(Vec3::left, towardsViewer).from(view);
        accentSpentWhen(arrow, solved);
    }

    // The shutter: tiles that lie hidden in the board's body and come out over the cells while the board is reset.
    Prop& reset = panel.place(name.reset, {}, {0, gridMiddle, 0});
    reset.untouchable();
    const float tile = board / ShutterRows;
    for (int t = 0; t < ShutterRows * ShutterRows; ++t) {
        const Vec2 at = gridCell(t, ShutterRows, ShutterRows, {tile, tile});
        reset
            .place(numbered(name.tile, t + 1, 2), plate(tile - 0.05f, tile - 0.05f, 0.12f, theme().stone.shaded(0.9f)),
                   Spot(at.x, at.y, 0.4f))
            .moves([at](float v) { return Spot(at.x, at.y, 0.4f - 1.5f * v); }, 30)
            .untouchable();
    }

    // The round button steps the pieces, and the square one resets the board.
    const float buttonsY = gridMiddle - board / 2 - 1.5f;
    Prop& circleFrame = panel.place(name.circleFrame, props::buttonFrame(0.8f), {-1.6f, buttonsY, 0});
    circleFrame.untouchable();
    Prop& circle = circleFrame.place(
        name.circle, props::button(0.8f, glyphs::chevron(theme().ink).rolled(90).scaled(0.9f)), {0, 0, -0.1f});
    circle.from(view);
    accentSpentWhen(circle, solved);
    // Square, its corners turned from the top to the sides.
    Prop& cubeFrame = panel.place(name.cubeFrame, props::buttonFrame(0.8f, 4), Spot(1.6f, buttonsY, 0).rolled(45));
    cubeFrame.untouchable();
    Prop& cube = cubeFrame.place(
        name.cube, props::button(0.8f, glyphs::arrow(theme().ink).rolled(-135).scaled(0.8f), 4), {0, 0, -0.1f});
    cube.from(view);
    accentSpentWhen(cube, solved);
    return view;
}

} // namespace

Prop& flight(Scene& scene, int k, float side, std::string_view wallName) {
    const float foot = footOut(k), below = landingHeight(k) - FlightRise;
    // The flight and the landing at its head stand on piers of granite over the hillside.
    scene.decorate(block({FlightWidth, below, FlightRun}, theme().stone.shaded(0.8f)).at(0, 0, FlightRun / 2) +
                       steps(FlightWidth, FlightRise, FlightRun).at(0, below, 0),
                   outward(side, foot, 0).yawed(180));
    scene.decorate(capped(block({FlightWidth + 4, landingHeight(k), LandingRun}, theme().stone), Moss, -Infinity, 0.9f),
                   outward(side, foot + FlightRun + LandingRun / 2, 0));
    Prop& wall = scene.place(wallName, episode4::wall(WallWidth, WallHeight, WallDepth),
                             outward(side, wallOut(k), landingHeight(k)));
    // Far enough that the board goes out of the view of the widest screen.
    if (k < 2) wall.glides({-WallWidth - 8, 0, 0});
    return wall.untouchable();
}

void leadOnto(Scene& scene, View& from, int k, float side, std::string_view target) {
    if (k == 0) {
        from.zoom(target, ahead(side * (footOut(0) + 2), Landing, FlightZ));
        scene.via(target, 0,
                  ahead(side * (footOut(0) + FlightRun / 2), Landing + FlightRise / 2 + View::EyeHeight, FlightZ),
                  ahead(side * wallOut(0), landingHeight(0) + 8, FlightZ));
    } else {
        from.zoomArea(target, outward(side, wallOut(k - 1), landingHeight(k - 1) + WallHeight / 2 - 1),
                      {WallWidth - 4, WallHeight - 2, 3});
    }
}

Prop& keyNiche(Prop& wall, std::string_view holder, std::string_view base, std::string_view key, Model model,
               std::function<bool()> locked) {
    const Spot at(WallWidth / 2 - 1.4f, BoardMiddle - 2, -WallDepth / 2);
    Prop& niche = wall.place(
        holder, plate(2.4f, 3.4f, 0.4f, Lacquer.shaded(0.8f)) + rim(rectangle(2.4f, 3.4f), 0.2f, 0.5f, shining(Bronze)),
        at);
    niche.untouchable();
    Prop& seat = niche.place(base, disc(0.5f, 0.3f, Bronze), {0, -1, -0.4f});
    seat.untouchable();
    Prop& taken = seat.place(key, std::move(model), {0, 1.1f, -0.3f});
    showWhile(niche.attach(std::string(holder) + "Lock", glyphs::padlock(Gold).scaled(1.3f), {0, -0.2f, -1.8f}),
              std::move(locked));
    return taken;
}

void buildLeftFlights(Scene& scene, View& landing) {
    View* from = &landing;
    for (int k = 0; k < 3; ++k) {
        Prop& wall = flight(scene, k, -1, Names[std::size_t(k)].wall);
        View& board = buildBoard(k, wall);
        leadOnto(scene, *from, k, -1, FlightTargets[std::size_t(k)]);
        from = &board;
        if (k < 2) continue;
        // The last wall's key, which its board sets free.
        keyNiche(wall, "BaseKeyHolder", "keyBase", "keyPickUp", props::key(polygon(3, 0.8f)),
                 [] { return L::PuzzleWallL_3->stamp < 0; })
            .from(board)
            .item(L::itemKinds[L::Items::Key]);
    }
}

} // namespace tolvane::grove114
