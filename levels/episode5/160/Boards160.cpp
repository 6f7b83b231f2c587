#include "levels/episode5/160/Level160.h"

#include "levels/common/Rewards.h"

#include <algorithm>

// The cave's six boards: three worked by a master tile that grips the tiles beside it, three of tiles that link as
// they meet. Their tiles glide after the cells that the rules give them, in their board's frame.
namespace tolvane {
namespace {

using L = Level160;

/// The side facing `side`.
constexpr int opposite(int side) {
    return (side + 2) % 4;
}

bool occupied(std::span<const int> places, int cell) {
    return cell >= 0 && std::ranges::count(places, cell) > 0;
}

int tileOn(std::span<const int> places, int cell) {
    const auto found = std::ranges::find(places, cell);
    return found == places.end() ? -1 : int(found - places.begin());
}

void glide(Element* tile, const Element* cell) {
    LevelBase::moveTowardsLocalPosition(tile, cell, L::TileGlide);
}

/// Whether every tile stands on one of the cells, in any order.
bool covers(std::span<const int> places, std::span<const int> cells) {
    return std::ranges::all_of(places, [cells](int place) { return std::ranges::count(cells, place) > 0; });
}

bool grips(const Element* arm) {
    return arm->current > 0.5f;
}

} // namespace

int Level160::Grid::neighbour(int cell, int side) const {
    const int column = cell % width, row = cell / width;
    switch (side) {
    case 0: return row > 0 ? cell - width : -1;
    case 1: return column < width - 1 ? cell + 1 : -1;
    case 2: return row < height - 1 ? cell + width : -1;
    case 3: return column > 0 ? cell - 1 : -1;
    default: return -1;
    }
}

Level160::MasterBoard Level160::boardA1() {
    return {{3, 3},           A1TileList,   A1PosList, A1PuzzleCurrent, A1PuzzleMasterCurrent, A1MasterTile,
            A1MasterTileList, A1ButtonList, A1ButtonR, A1PuzzleStart,   A1PuzzleMasterStart};
}
Level160::MasterBoard Level160::boardA2() {
    return {{3, 4},           A2TileList,   A2PosList, A2PuzzleCurrent, A2PuzzleMasterCurrent, A2MasterTile,
            A2MasterTileList, A2ButtonList, A2ButtonR, A2PuzzleStart,   A2PuzzleMasterStart};
}
Level160::MasterBoard Level160::boardA3() {
    return {{4, 4},           A3TileList,   A3PosList, A3PuzzleCurrent, A3PuzzleMasterCurrent, A3MasterTile,
            A3MasterTileList, A3ButtonList, A3ButtonR, A3PuzzleStart,   A3PuzzleMasterStart};
}
Level160::LinkedBoard Level160::boardB1() {
    return {{3, 3}, B1TileList, B1PosList, B1PuzzleCurrent, B1PuzzleMasterTiles, B1ButtonList, B1PuzzleStartCurrent};
}
Level160::LinkedBoard Level160::boardB2() {
    return {{3, 4}, B2TileList, B2PosList, B2PuzzleCurrent, B2PuzzleMasterTiles, B2ButtonList, B2PuzzleStartCurrent};
}
Level160::LinkedBoard Level160::boardB3() {
    return {{4, 4}, B3TileList, B3PosList, B3PuzzleCurrent, B3PuzzleMasterTiles, B3ButtonList, B3PuzzleStartCurrent};
}

// The master boards.

// A board takes one press at a time: while any of its five buttons is away from rest, a press does nothing at all.
void Level160::pressMasterButtons(const MasterBoard& board) {
    const int button = Elements(board.buttons).focusedIndex();
    if (button < 0 || !buttonsAtRest(board.buttons)) return;
    stampNow(board.buttons[std::size_t(button)], MasterButtonSpeed);
    if (button < 4)
        moveMaster(board, ButtonSides[button]);
    else
        toggleGrip(board);
}

// The master tile steps one cell; the tiles that its arms grip keep their places around it. A tile ahead blocks the
// step unless the front arm grips it, and then it is pushed on; a gripped tile that would leave the grid or meet
// another tile blocks the whole step.
void Level160::moveMaster(const MasterBoard& board, int side) {
    const Grid& grid = board.grid;
    const int from = board.master, to = grid.neighbour(from, side);
    if (to < 0) return;
    if (occupied(board.places, to) && !grips(board.arms[std::size_t(side)])) return;
    for (int arm = 0; arm < 4; ++arm) {
        if (!grips(board.arms[std::size_t(arm)]) || arm == opposite(side)) continue;
        const int beside = grid.neighbour(from, arm);
        const int onward = beside < 0 ? -1 : grid.neighbour(beside, side);
        if (onward < 0 || occupied(board.places, onward)) return;
    }
    board.master = to;
    for (int arm = 0; arm < 4; ++arm) {
        if (!grips(board.arms[std::size_t(arm)])) continue;
        const int beside = grid.neighbour(from, arm);
        const int tile = beside < 0 ? -1 : tileOn(board.places, beside);
        if (tile >= 0) board.places[std::size_t(tile)] = arm == opposite(side) ? from : grid.neighbour(beside, side);
    }
}

// Raised, the master tile puts out an arm towards each tile beside it; lowered, it lets go of all of them.
void Level160::toggleGrip(const MasterBoard& board) {
    if (board.masterTile->current >= 0.5f) {
        stampNow(board.masterTile, -GripSpeed);
        stampAll(board.arms, -GripSpeed);
        return;
    }
    stampNow(board.masterTile, GripSpeed);
    for (const int side : {3, 0, 1, 2}) {
        const int beside = board.grid.neighbour(board.master, side);
        if (occupied(board.places, beside)) stampNow(board.arms[std::size_t(side)], GripSpeed);
    }
}

void Level160::runMasterBoard(const MasterBoard& board) {
    for (Element* button : board.buttons)
        if (closeEnough(button->current, 1)) stampNow(button, -MasterButtonSpeed);
    for (std::size_t tile = 0; tile < board.tiles.size(); ++tile)
        glide(board.tiles[tile], board.cells[std::size_t(board.places[tile])]);
    glide(board.masterTile, board.cells[std::size_t(board.master)]);
}

// Each board rewards once, on the cells alone, however the tiles came there.
void Level160::rewardMasterBoards() {
    if (covers(A1PuzzleCurrent, A1PuzzleCorrect) && stampOnce(Ladder1, 1, 1))
        reward({.camera = camA1Cinema, .delay = 0.5f, .quest = Quest::SolvePuzzleA1, .opens = {zoomA2Cross}});
    if (covers(A2PuzzleCurrent, A2PuzzleCorrect) && stampOnce(A3PuzzleSlabDoorL, 1, 1)) {
        stampNow(A3PuzzleSlabDoorR, 1, 1);
        reward({.camera = camA2Cinema, .delay = 0.5f, .quest = Quest::SolvePuzzleA2, .opens = {zoomA3}});
    }
    if (std::ranges::equal(A3PuzzleCurrent, A3PuzzleCorrect) && stampOnce(arrowLock0, 1, 0.5f))
        ArrowPickup->usable = true;
}

// Once down, the reset comes back up, lets go of every tile and sends them all to where they started.
void Level160::resetMasterBoard(const MasterBoard& board) {
    if (!closeEnough(board.reset->current, 1)) return;
    stampNow(board.reset, -ResetSpeed);
    stampNow(board.masterTile, -GripSpeed);
    stampAll(board.arms, -GripSpeed);
    std::ranges::copy(board.startPlaces, board.places.begin());
    board.master = board.startMaster;
}

// The linked boards.

int Level160::selectedTile(const LinkedBoard& board) {
    int selected = -1;
    for (std::size_t tile = 0; tile < board.tiles.size(); ++tile) {
        const Element* candidate = board.tiles[tile];
        if (candidate->direction > 0 && candidate->commited > 0.5f) selected = int(tile);
    }
    return selected;
}

// A tap on a tile raises it and lowers the rest of its board; a direction moves the chosen tile and all joined to it,
// and the reset sends every tile home and unlinks them.
void Level160::tapLinkedBoard(const LinkedBoard& board) {
    const int tapped = Elements(board.tiles).focusedIndex();
    if (tapped >= 0) {
        stampAll(board.tiles, -SelectSpeed);
        stampNow(board.tiles[std::size_t(tapped)], SelectSpeed);
    }
    const int button = Elements(board.buttons).focusedIndex();
    if (button < 0 || !buttonsAtRest(board.buttons)) return;
    stampNow(board.buttons[std::size_t(button)], LinkedButtonSpeed);
    if (button < 4) {
        const int selected = selectedTile(board);
        if (selected >= 0) moveBlock(board, selected, ButtonSides[button]);
        return;
    }
    std::ranges::copy(board.startPlaces, board.places.begin());
    for (const ElementList* markers : board.markers) stampAll(*markers, -MarkerSpeed);
}

// The block is every tile joined to the chosen one through tiles side by side. It moves as one, or not at all: not
// past the grid's edge, nor while a marker towards a tile just met has not yet lit.
void Level160::moveBlock(const LinkedBoard& board, int selected, int side) {
    const Grid& grid = board.grid;
    std::vector<int> block{selected};
    for (std::size_t round = 0; round < board.tiles.size(); ++round)
        for (std::size_t member = 0; member < block.size(); ++member)
            for (int beside = 0; beside < 4; ++beside) {
                const int cell = grid.neighbour(board.places[std::size_t(block[member])], beside);
                const int tile = cell < 0 ? -1 : tileOn(board.places, cell);
                if (tile >= 0 && std::ranges::count(block, tile) == 0) block.push_back(tile);
            }
    for (const int tile : block) {
        const int cell = grid.neighbour(board.places[std::size_t(tile)], side);
        if (cell < 0) return;
        if (occupied(board.places, cell) && (*board.markers[std::size_t(tile)])[std::size_t(side)]->current < 0.5f)
            return;
    }
    for (const int tile : block)
        board.places[std::size_t(tile)] = grid.neighbour(board.places[std::size_t(tile)], side);
}

void Level160::runLinkedBoard(const LinkedBoard& board) {
    for (Element* button : board.buttons)
        if (closeEnough(button->current, 1)) stampNow(button, -LinkedButtonSpeed);
    for (std::size_t tile = 0; tile < board.tiles.size(); ++tile)
        glide(board.tiles[tile], board.cells[std::size_t(board.places[tile])]);
    // Tiles that have met light the markers between them, and stay linked until the reset.
    for (std::size_t tile = 0; tile < board.tiles.size(); ++tile)
        for (int side = 0; side < 4; ++side)
            if (occupied(board.places, board.grid.neighbour(board.places[tile], side)))
                stampNow((*board.markers[tile])[std::size_t(side)], MarkerSpeed);
}

// Solving the first board opens the third's slabs, the third the second's, and the second frees the key.
void Level160::rewardLinkedBoards() {
    if (covers(B1PuzzleCurrent, B1PuzzleCorrect) && stampOnce(B3PuzzleSlabDoorL, 1, 1)) {
        stampNow(B3PuzzleSlabDoorR, 1, 1);
        reward({.camera = camB1Cinema, .delay = 0.5f, .quest = Quest::SolvePuzzleB1, .opens = {zoomB3}});
    }
    if (covers(B2PuzzleCurrent, B2PuzzleCorrect) && stampOnce(key0Lock, 1, 0.5f)) key0Pickup->usable = true;
    if (covers(B3PuzzleCurrent, B3PuzzleCorrect) && stampOnce(B2PuzzleSlabDoorL, 1, 1)) {
        stampNow(B2PuzzleSlabDoorR, 1, 1);
        reward({.camera = camB2Cinema, .delay = 0.5f, .quest = Quest::SolvePuzzleB2, .opens = {zoomB2}});
    }
}

} // namespace tolvane
