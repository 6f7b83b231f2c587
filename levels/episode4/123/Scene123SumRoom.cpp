#include "levels/episode4/123/Level123.h"
#include "levels/episode4/123/Scene123.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

// The room behind the left door: three boards of plates, each plate carrying from none to three pips. Beside each
// marked column and row the board shows in pips what that line must add up to, and a marker that turns from a cross
// to a tick once it does. The second board rises when the first is solved, the third when the second is, and then
// the second's panel slides aside from the elevator key behind it.
namespace tolvane::acropolis123 {

using namespace solids;
using namespace episode4;
using L = Level123;

namespace {

constexpr float H = Layout::AcroHeight, DoorX = Layout::DoorX, DoorZ = Layout::DoorZ;
/// The room lies beyond the left door, its three boards on its far wall.
constexpr float RoomX = -(DoorX + 22), BoardsZ = DoorZ, BoardPitch = 13, BoardY = 9;
/// The dais under the boards and their marks: how high it stands, and how far it reaches out from the back wall.
constexpr float Dais = 0.9f, DaisDepth = 11;
/// Plates stand this far apart on their board; a line's marker and target stand a pitch beyond its last plate.
constexpr float Pitch = 2.6f, PlateSize = 2.2f;
/// A board that waits for the one before it stands sunk into its plinth by this much.
constexpr float Sunk = 19;

/// The grid cell of position p on a board of this many columns and rows: x to the right, y up, row 0 at the top.
Vec2 cellOf(int p, int columns, int rows) {
    return {(float(p % columns) - float(columns - 1) / 2) * Pitch, (float(rows - 1) / 2 - float(p / columns)) * Pitch};
}

/// A plate: a granite tile with its value in bronze pips, or an empty tile of plain stone. An exchange pushes its two
/// plates out of the board, the partner half as far as the picked one, and least as they come home: carried three
/// places down the third board, a partner clears the plate beside its new place lifted by less than a tenth. So a plate
/// is a thin slab, its pips flat on its face, that passes before its neighbours where it crosses them.
Model plateModel(int value) {
    constexpr float Slab = 0.04f;
    Shape face = plate(rectangle(PlateSize, PlateSize), Slab, value == 0 ? theme().stone.shaded(0.7f) : Accent, 0.01f);
    if (value > 0) face += glyphs::pips(value, theme().ink).scaled({1.1f, 1.1f, 0.7f}).at(0, 0, -Slab);
    return touchable(face);
}

/// A line's marker: a disc with a cross on its front and a tick on its back, which turns round once its line adds up.
Shape markerShape() {
    return disc(0.8f, 0.2f, theme().trim, 16) + glyphs::cross(Crimson).scaled(0.9f).at(0, 0, -0.3f) +
           glyphs::check(Gold).scaled(0.9f).yawed(180).at(0, 0, 0.3f);
}

/// One board: its base on a plinth, the panel that carries its plates, the target of each marked line in pips and its
/// marker. Returns the base.
Prop& buildBoard(Scene& scene, View& room, int number) {
    const L::SumBoard& board = L::sumBoards[number];
    const int columns = int(board.columnSums.size()), rows = int(board.rowSums.size());
    const std::string n = std::to_string(number + 1);
    const float z = BoardsZ + BoardPitch * float(1 - number);
    const Vec3 at = ahead(RoomX - 8, H, z);
    View& close = scene.view("camSudoku" + n, ahead(RoomX + 13, H, z), at + Vec3{0, BoardY, 0});
    const Spot spot = Spot(at).seenFrom(close.eye());
    room.zoom("Sudoku" + n + "Zoom", ahead(RoomX - 3, H + Dais, z));
    scene.via("camSudoku" + n + "Cinema", ahead(RoomX + 12, H + View::EyeHeight, z + 4), at + Vec3{0, BoardY, 0});
    scene.decorate(block({10, BoardY - 4, 3}, theme().stone.shaded(0.9f)), spot);

    Prop& base = scene.place(
        "Sudoku" + n + "_Base",
        plate(rectangle(Pitch * float(columns) + 4.4f, Pitch * float(rows) + 4.4f), 0.6f, theme().panel, 0.1f),
        spot.moved(0, BoardY - (number == 0 ? 0 : Sunk), -1.8f));
    if (number > 0) base.glides({0, Sunk, 0});
    base.from(close).untouchable();
    // The panel is deep enough for its thin plates to stand as far before the key behind it as thick ones did, so
    // that a tap on a plate beside the bared key is the plate's.
    Prop& panel = base.place(
        "Sudoku" + n + "Panel",
        plate(rectangle(Pitch * float(columns) + 0.6f, Pitch * float(rows) + 0.6f), 0.5f, theme().stone.shaded(0.8f)),
        Spot(-1, 1, -0.9f));
    // The second board's panel slides aside by a column once the third is solved, and bares the elevator key behind
    // its right column.
    if (number == 1) panel.glides({-Pitch, 0, 0});
    panel.from(close).untouchable();
    for (int i = 0; i < int(board.values.size()); ++i) {
        const Vec2 cell = cellOf(i, columns, rows);
        panel
            .place(std::string("SuPlate") + n + "_" + (number == 2 && i < 10 ? "0" : "") + std::to_string(i),
                   plateModel(board.values[std::size_t(i)]), Spot(cell.x, cell.y, -0.6f))
            .from(close)
            .touch(0.1f);
    }
    // Under each marked column and beside each marked row: the sum it wants in pips, then its marker.
    const auto mark = [&](int symbol, int target, Vec2 where, Vec2 markerOffset) {
        if (symbol < 0) return;
        base.decorate(glyphs::pips(target, Gold).scaled(0.9f), Spot(where.x - 1, where.y + 1, -0.6f));
        base.place("Sudoku" + n + "Symbol_" + std::to_string(symbol), markerShape(),
                   Spot(where.x - 1 + markerOffset.x, where.y + 1 + markerOffset.y, -0.5f))
            .swings(180, Vec3::up)
            .from(close)
            .untouchable();
    };
    for (int c = 0; c < columns; ++c)
        mark(board.columnSymbols[std::size_t(c)], board.columnTargets[std::size_t(c)],
             {cellOf(c, columns, rows).x, -(float(rows) / 2 + 0.5f) * Pitch}, {0, -1.6f});
    for (int r = 0; r < rows; ++r)
        mark(board.rowSymbols[std::size_t(r)], board.rowTargets[std::size_t(r)],
             {(float(columns) / 2 + 0.5f) * Pitch, cellOf(r * columns, columns, rows).y}, {1.6f, 0});
    if (number == 1)
        base.place("ElevatorKeyPickUp", props::key(polygon(10, 0.7f), glyphs::square(Gold)), Spot(-1 + Pitch, 1, -0.5f))
            .from(close)
            .touch(0.4f)
            .item(L::itemKinds[L::Items::KeyElevator]);
    return base;
}

} // namespace

void buildSumRoom(Scene& scene) {
    View& room = scene.view("camRoomL", ahead(RoomX + 14, H, BoardsZ), ahead(RoomX - 8, H + 8, BoardsZ));
    // The room's walls of granite on three sides, open to the door, under a tiled roof.
    const Spot middle = Spot(ahead(RoomX, H, BoardsZ)).seenFrom(room.eye());
    scene.decorate(wall(44, 16, 2).at(0, 0, 12) + (wall(26, 16, 2).yawed(90).at(22, 0, 0)).withMirror() +
                       roof(48, 30, 5).at(0, 16, 0),
                   middle);
    // The boards stand on a dais of granite along the back wall, over the rise of the island's ground there, which
    // would otherwise hide the rings of their marks; the pot stands on it between the first two.
    scene.decorate(block({42, Dais, DaisDepth}, theme().stone.shaded(0.85f)),
                   Spot(ahead(RoomX - 12 + DaisDepth / 2 + 1, H, BoardsZ)).seenFrom(room.eye()));
    props::pot(scene, "Pot40", Spot(ahead(RoomX - 2.5f, H + Dais, BoardsZ + BoardPitch / 2)).seenFrom(room.eye()))
        .from(room);
    for (int number = 0; number < 3; ++number) buildBoard(scene, room, number);
}

} // namespace tolvane::acropolis123
