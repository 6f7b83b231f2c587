// The frames of columns: on the first island three whose tiles move between linked cells, on the second and third
// three whose tiles leave a master column for the movable columns beside it.
#include "levels/episode5/162/Level162.h"

#include "levels/common/Gestures.h"
#include "levels/common/Rewards.h"

#include <algorithm>

namespace tolvane {
namespace {

/// A released tile settles into its cell, or on into the next, within a quarter of a second.
constexpr float SettleSpeed = 2;
/// A released column glides to its nearest stop at this speed.
constexpr float ColumnGlide = 2;
/// The finger moves a tile sideways by this much of a cell for a unit of the pointer, and up and down by this.
constexpr float SidewaysGain = -1.1f, UpDownGain = 1.3f;
/// A mover runs up in an eighth of a second while its master is held, and back in a quarter.
constexpr float MoverUp = 8, MoverDown = -4;

/// The entry of a row at a height, or -1 where the row has no such height.
int entryAt(const std::vector<int>& row, int height) {
    return height >= 0 && height < int(row.size()) ? row[std::size_t(height)] : -1;
}

bool occupied(std::span<const int> current, int cell) {
    return std::ranges::find(current, cell) != current.end();
}

bool linked(const Level162::Rows& links, int from, int to) {
    return std::ranges::any_of(links, [&](const std::vector<int>& pair) {
        return (pair[0] == from && pair[1] == to) || (pair[0] == to && pair[1] == from);
    });
}

Vec3 cellPosition(const ElementList& cells, int cell) {
    return cells[std::size_t(cell)]->gameObject->position();
}

/// One frame's step of a drag progress: pulled towards a side where the tile may go, it leans and, past the end of
/// its range, moves into the cell there; towards a side where it may not, it is held at rest and does not even lean.
/// Returns the cell that the tile takes, or -1.
int pull(float& progress, int towardsHigher, bool higherOpen, int towardsLower, bool lowerOpen) {
    if (progress > Level162::AtRest) {
        if (towardsHigher < 0 || !higherOpen) {
            progress = Level162::AtRest;
        } else if (progress >= 1) {
            progress -= 1;
            return towardsHigher;
        }
    } else if (progress < Level162::AtRest) {
        if (towardsLower < 0 || !lowerOpen) {
            progress = Level162::AtRest;
        } else if (progress < 0) {
            progress += 1;
            return towardsLower;
        }
    }
    return -1;
}

void settle(float& progress) {
    progress = moveTowards(progress, Level162::AtRest, SettleSpeed * LevelTime::deltaTime);
}

} // namespace

Level162::LinkedPuzzle Level162::puzzleA1() {
    return {A1ColList,
            A1PosList,
            A1TileList,
            A1PuzzleColumnIndex,
            A1PuzzlePosLinks,
            A1PuzzleCorrect,
            A1PuzzleCurrent,
            A1PuzzleCurrentX,
            A1PuzzleCurrentY,
            hotspots3,
            0.5f};
}

Level162::LinkedPuzzle Level162::puzzleA2() {
    return {A2ColList,
            A2PosList,
            A2TileList,
            A2PuzzleColumnIndex,
            A2PuzzlePosLinks,
            A2PuzzleCorrect,
            A2PuzzleCurrent,
            A2PuzzleCurrentX,
            A2PuzzleCurrentY,
            hotspots3,
            0.5f};
}

Level162::LinkedPuzzle Level162::puzzleA3() {
    return {A3ColList,
            A3PosList,
            A3TileList,
            A3PuzzleColumnIndex,
            A3PuzzlePosLinks,
            A3PuzzleCorrect,
            A3PuzzleCurrent,
            A3PuzzleCurrentX,
            A3PuzzleCurrentY,
            hotspots4,
            0.4f};
}

Level162::MasterPuzzle Level162::puzzleB1() {
    return {B1ColList,
            B1Col0Master,
            B1Mover,
            B1PosList,
            B1TileList,
            B1PuzzleColumnIndex,
            B1PuzzleMasterColumnIndex,
            B1PuzzleValues,
            B1PuzzleCorrect,
            B1PuzzleCurrent,
            B1PuzzleCurrentX,
            hotspots3};
}

Level162::MasterPuzzle Level162::puzzleB2() {
    return {B2ColList,
            B2Col0Master,
            B2Mover,
            B2PosList,
            B2TileList,
            B2PuzzleColumnIndex,
            B2PuzzleMasterColumnIndex,
            B2PuzzleValues,
            B2PuzzleCorrect,
            B2PuzzleCurrent,
            B2PuzzleCurrentX,
            hotspots4};
}

Level162::MasterPuzzle Level162::puzzleB3() {
    return {B3ColList,
            B3Col0Master,
            B3Mover,
            B3PosList,
            B3TileList,
            B3PuzzleColumnIndex,
            B3PuzzleMasterColumnIndex,
            B3PuzzleValues,
            B3PuzzleCorrect,
            B3PuzzleCurrent,
            B3PuzzleCurrentX,
            hotspots5};
}

int Level162::stopOf(const Element* column, const Hotspots& stops) {
    return pickHotspotIndex(column, stops);
}

// The last row that holds the cell wins, as a cell of the master may stand in two of its inner columns.
Level162::Cell Level162::locate(const Rows& rows, int cell) {
    Cell found;
    for (std::size_t c = 0; c < rows.size(); ++c) {
        const auto at = std::ranges::find(rows[c], cell);
        if (at != rows[c].end()) found = {int(c), int(at - rows[c].begin())};
    }
    return found;
}

Level162::Cell Level162::locate(const MasterPuzzle& puzzle, int cell) {
    Cell inner = locate(puzzle.masterIndex, cell);
    if (inner.column >= 0) {
        inner.inMaster = true;
        return inner;
    }
    return locate(puzzle.columnIndex, cell);
}

namespace {

/// The linked puzzle's cell that faces a tile of column `from` at `row` in column `to`: the columns' stops shift
/// their cells against each other.
int facingLinked(const Level162::LinkedPuzzle& puzzle, int from, int row, int to) {
    const int height = row + Level162::stopOf(puzzle.columns[std::size_t(to)], puzzle.stops) -
                       Level162::stopOf(puzzle.columns[std::size_t(from)], puzzle.stops);
    return entryAt(puzzle.columnIndex[std::size_t(to)], height);
}

struct Neighbours {
    int right = -1, left = -1, up = -1, down = -1;
};

Neighbours neighboursLinked(const Level162::LinkedPuzzle& puzzle, Level162::Cell at) {
    const int last = int(puzzle.columnIndex.size()) - 1;
    const std::vector<int>& own = puzzle.columnIndex[std::size_t(at.column)];
    Neighbours next;
    if (at.column < last) next.right = facingLinked(puzzle, at.column, at.row, at.column + 1);
    if (at.column > 0) next.left = facingLinked(puzzle, at.column, at.row, at.column - 1);
    if (at.row < int(own.size()) - 1) next.up = own[std::size_t(at.row + 1)];
    if (at.row > 0) next.down = own[std::size_t(at.row - 1)];
    return next;
}

/// The stop of a master puzzle's movable column m, or of its master for -1.
int masterStop(const Level162::MasterPuzzle& puzzle, int movable) {
    const Element* column = movable < 0 ? puzzle.carrier : puzzle.columns[std::size_t(movable + 1)];
    return Level162::stopOf(column, puzzle.stops);
}

int rightOfMaster(const Level162::MasterPuzzle& puzzle, Level162::Cell at, bool lastFacesItself) {
    if (at.inMaster) return entryAt(puzzle.columnIndex[0], at.row + masterStop(puzzle, 0) - masterStop(puzzle, -1));
    const int last = int(puzzle.columnIndex.size()) - 1;
    const int to = at.column < last ? at.column + 1 : (lastFacesItself ? at.column : -1);
    if (to < 0) return -1;
    return entryAt(puzzle.columnIndex[std::size_t(to)],
                   at.row + masterStop(puzzle, to) - masterStop(puzzle, at.column));
}

// Back into the master a tile enters the inner column numbered one below the master's stop, at no stop none.
int leftOfMaster(const Level162::MasterPuzzle& puzzle, Level162::Cell at) {
    if (at.inMaster) return -1;
    if (at.column > 0)
        return entryAt(puzzle.columnIndex[std::size_t(at.column - 1)],
                       at.row + masterStop(puzzle, at.column - 1) - masterStop(puzzle, at.column));
    const int stop = masterStop(puzzle, -1);
    if (stop < 1) return -1;
    return entryAt(puzzle.masterIndex[std::size_t(stop - 1)], at.row + stop - masterStop(puzzle, 0));
}

} // namespace

void Level162::dragLinked(InteractionEventType type, const LinkedPuzzle& puzzle) {
    const bool commit = type == InteractionEventType::DragEnd;
    for (Element* column : puzzle.columns)
        if (column->focused) stateOffset(column, -puzzle.columnGain * CameraControls::difference.y, commit);
    for (std::size_t t = 0; t < puzzle.tiles.size(); ++t) {
        if (!puzzle.tiles[t]->focused) continue;
        float& x = puzzle.x[t];
        float& y = puzzle.y[t];
        x += SidewaysGain * CameraControls::differenceFrame.x;
        y += UpDownGain * CameraControls::differenceFrame.y;
        int& cell = puzzle.current[t];
        const auto open = [&](int from, int to) {
            return to >= 0 && !occupied(puzzle.current, to) && linked(puzzle.links, from, to);
        };
        // A move sideways is looked up first; the move up or down then starts from wherever it left the tile.
        Neighbours next = neighboursLinked(puzzle, locate(puzzle.columnIndex, cell));
        if (const int moved = pull(x, next.right, open(cell, next.right), next.left, open(cell, next.left));
            moved >= 0) {
            cell = moved;
            next = neighboursLinked(puzzle, locate(puzzle.columnIndex, cell));
        }
        if (const int moved = pull(y, next.up, open(cell, next.up), next.down, open(cell, next.down)); moved >= 0)
            cell = moved;
    }
}

void Level162::runLinked(const LinkedPuzzle& puzzle) {
    snapReleased(puzzle.columns, puzzle.stops, ColumnGlide);
    const int last = int(puzzle.columnIndex.size()) - 1;
    for (std::size_t t = 0; t < puzzle.tiles.size(); ++t) {
        Element* tile = puzzle.tiles[t];
        float& x = puzzle.x[t];
        float& y = puzzle.y[t];
        if (!tile->focused) {
            settle(x);
            settle(y);
        }
        stateSet(tile, std::abs(x + y) * 0.5f);
        // Drawn between its cell and the cell it leans towards, whatever stands there.
        const int cell = puzzle.current[t];
        const Cell at = locate(puzzle.columnIndex, cell);
        const std::vector<int>& own = puzzle.columnIndex[std::size_t(at.column)];
        Vec3 position = cellPosition(puzzle.cells, cell);
        if (x != AtRest) {
            const int to = x > AtRest ? std::min(at.column + 1, last) : std::max(at.column - 1, 0);
            const int towards = facingLinked(puzzle, at.column, at.row, to);
            if (towards >= 0) position = lerp(position, cellPosition(puzzle.cells, towards), std::abs(x - AtRest));
        }
        if (y != AtRest) {
            const int row = y > AtRest ? std::min(at.row + 1, int(own.size()) - 1) : std::max(at.row - 1, 0);
            const int towards = own[std::size_t(row)];
            if (towards >= 0) position = lerp(position, cellPosition(puzzle.cells, towards), std::abs(y - AtRest));
        }
        tile->gameObject->setPosition(position);
    }
}

bool Level162::solved(const LinkedPuzzle& puzzle) {
    for (std::size_t t = 0; t < puzzle.tiles.size(); ++t)
        if (puzzle.correct[t] != puzzle.current[t] || !closeEnough(puzzle.x[t], AtRest) ||
            !closeEnough(puzzle.y[t], AtRest))
            return false;
    return true;
}

void Level162::dragMaster(InteractionEventType type, const MasterPuzzle& puzzle) {
    const bool commit = type == InteractionEventType::DragEnd;
    for (Element* column : puzzle.columns)
        if (column->focused) stateOffset(column, -MasterColumnGain * CameraControls::difference.y, commit);
    for (std::size_t t = 0; t < puzzle.tiles.size(); ++t) {
        if (!puzzle.tiles[t]->focused) continue;
        float& x = puzzle.x[t];
        x += SidewaysGain * CameraControls::differenceFrame.x;
        int& cell = puzzle.current[t];
        const Cell at = locate(puzzle, cell);
        const int right = rightOfMaster(puzzle, at, false);
        const int left = leftOfMaster(puzzle, at);
        const int moved = pull(x, right, right >= 0 && !occupied(puzzle.current, right), left,
                               left >= 0 && !occupied(puzzle.current, left));
        if (moved >= 0) cell = moved;
    }
}

void Level162::runMaster(const MasterPuzzle& puzzle) {
    snapReleased(puzzle.columns, puzzle.stops, ColumnGlide);
    stateSet(puzzle.carrier, puzzle.columns[0]->current);
    for (std::size_t t = 0; t < puzzle.tiles.size(); ++t) {
        Element* tile = puzzle.tiles[t];
        float& x = puzzle.x[t];
        if (!tile->focused) settle(x);
        stateSet(tile, x);
        const int cell = puzzle.current[t];
        const Cell at = locate(puzzle, cell);
        Vec3 position = cellPosition(puzzle.cells, cell);
        const int towards = x > AtRest ? rightOfMaster(puzzle, at, true) : x < AtRest ? leftOfMaster(puzzle, at) : -1;
        if (towards >= 0) position = lerp(position, cellPosition(puzzle.cells, towards), std::abs(x - AtRest));
        tile->gameObject->setPosition(position);
        tile->gameObject->setRotation(puzzle.cells[std::size_t(cell)]->gameObject->rotation());
    }
}

bool Level162::solved(const MasterPuzzle& puzzle) {
    for (std::size_t t = 0; t < puzzle.tiles.size(); ++t)
        if (puzzle.required[std::size_t(puzzle.current[t])] != puzzle.values[t] || !closeEnough(puzzle.x[t], AtRest))
            return false;
    return true;
}

// Each frame brings up the next frame's columns on its lock and opens the view of it; the last of each island frees
// a pipe and lets its lock and columns down again.
void Level162::rewardColumns() {
    if (solved(puzzleA1()) && !wasStamped(A2Lock))
        reward({.door = A2Lock,
                .doorDelay = 1,
                .camera = camA1Cinema,
                .delay = 0.5f,
                .quest = Quest::SolvePuzzleA1,
                .opens = {zoomA2}});
    if (solved(puzzleA2()) && !wasStamped(A3Lock))
        reward({.door = A3Lock,
                .doorDelay = 1,
                .camera = camA2Cinema,
                .delay = 0.5f,
                .quest = Quest::SolvePuzzleA2,
                .opens = {zoomA3}});
    if (solved(puzzleA3()) && !wasStamped(A3Pipe)) {
        stampNow(A3Pipe, 1, 1);
        stampNow(A3Lock, -1.5f, 0.5f);
        reward({.quest = Quest::SolvePuzzleA3, .opens = {pipe0Pickup}});
        stampAll(A3ColList, -1);
    }

    if (solved(puzzleB1()) && !wasStamped(B2Lock)) {
        reward({.door = B2Lock,
                .doorDelay = 1,
                .camera = camB1Cinema,
                .delay = 0.5f,
                .quest = Quest::RaiseIsland2_SolvePuzzleB1});
        setUsable(B2ColList, true);
        setUsable(B2TileList, true);
    }
    if (solved(puzzleB2()) && !wasStamped(B3Lock)) {
        reward({.door = B3Lock, .doorDelay = 1, .camera = camB2Cinema, .delay = 0.5f, .quest = Quest::SolvePuzzleB2});
        setUsable(B3ColList, true);
        setUsable(B3TileList, true);
    }
    if (solved(puzzleB3()) && !wasStamped(B3Pipe)) {
        stampNow(B3Pipe, 1, 1);
        stampNow(B3Lock, -1.5f, 0.5f);
        reward({.quest = Quest::RaiseIsland3_SolvePuzzleB3, .opens = {pipe1Pickup}});
        stampAll(B3ColList, -1);
    }

    // The movers follow the hold of their masters, every frame; only a change of direction sets one moving anew.
    for (const MasterPuzzle& puzzle : {puzzleB1(), puzzleB2(), puzzleB3()})
        stampNow(puzzle.mover, puzzle.columns[0]->focused ? MoverUp : MoverDown);
}

} // namespace tolvane
