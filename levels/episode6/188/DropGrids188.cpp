/*
 * Runs the three token grids of level 188 from one table. A tap changes the numbers in a grid's
 * cells, and each update shows the symbols that match them and tests whether every connection is
 * joined. A solved grid opens the way to the next, and the third raises SatelliteTower1, whose
 * beam the control stand then uses. The cells are the only record of the tokens; the symbols just
 * mirror them.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/188/Level188.h"

#include <algorithm>
#include <bitset>

namespace tolvane {
namespace {

using DropGrid = Level188::DropGrid;
using Connection = DropGrid::Connection;
using Region = std::bitset<25>;

constexpr float PressSpeed = 6;

constexpr Connection A1Connections[] = {{0, 1, 6}, {1, 2, 8}};
constexpr Connection A2Connections[] = {{5, 1, 6}, {0, 2, 2}};
constexpr Connection A3Connections[] = {{0, 1, 19}, {3, 2, 9}, {2, 3, 14}};

void flood(const DropGrid& grid, int column, int row, int colour, Region& region) {
    // Without the column test a step left from the start of a row would land on the end of the row
    // above: in a grid of side 3, row 1 and column -1 give cell 2.
    if (column < 0 || column >= grid.side || row < 0 || row >= grid.side) return;
    const int cell = row * grid.side + column;
    if (region[cell] || grid.cells[cell] != colour) return;
    region[cell] = true;
    flood(grid, column - 1, row, colour, region);
    flood(grid, column + 1, row, colour, region);
    flood(grid, column, row - 1, colour, region);
    flood(grid, column, row + 1, colour, region);
}

// A start cell that is empty or of another colour leaves the region empty, so its connection
// counts as open.
bool isSolved(const DropGrid& grid) {
    return std::ranges::all_of(grid.connections, [&](const Connection& connection) {
        Region region;
        flood(grid, connection.start % grid.side, connection.start / grid.side, connection.colour, region);
        return region.test(connection.end);
    });
}

int chosenColour(const DropGrid& grid) {
    // Button 0 pushes, so a colour's number is also its button's index. Colour 1 is the answer
    // when no higher button is down.
    int colour = grid.colourCount();
    while (colour > 1 && !LevelBase::isAtEnd(grid.buttons[colour])) --colour;
    return colour;
}

/// The tokens in the column make room by moving up, unless it is full.
void pushToken(const DropGrid& grid) {
    const int bottom = grid.side * (grid.side - 1) + LevelBase::pickHotspotIndex(grid.handle, grid.columns);
    int cell = bottom;
    while (cell >= 0 && grid.cells[cell] != 0) cell -= grid.side;
    if (cell < 0) return;
    // Copying runs downwards so that no token is overwritten before it has moved. With side 3,
    // column 1 and cells 7 and 4 taken, cell 1 gets the token of 4, 4 that of 7, and 7 the new
    // one.
    for (; cell < bottom; cell += grid.side) grid.cells[cell] = grid.cells[cell + grid.side];
    grid.cells[bottom] = chosenColour(grid);
}

void tap(const DropGrid& grid) {
    if (pressButton(grid.buttons.front(), PressSpeed)) pushToken(grid);
    if (pressButton(grid.buttons.back(), PressSpeed)) std::ranges::fill(grid.cells, 0);

    chooseButton(Elements(grid.buttons).subspan(1, grid.colourCount()), PressSpeed);
}

void show(const DropGrid& grid) {
    stampOnce(grid.buttons[1]);
    springBack({grid.buttons.front(), grid.buttons.back()});
    const int cellCount = int(grid.cells.size());
    // In a grid of nine cells, symbol 12 stands for cell 3 in colour 2. An empty cell matches no
    // colour and shows nothing.
    for (int symbol = 0; symbol < int(grid.symbols.size()); ++symbol)
        grid.symbols[symbol]->visible = grid.cells[symbol % cellCount] == symbol / cellCount + 1;
    snapReleased(grid.handle, grid.columns);
}

} // namespace

// Handles, stops and lists are held by reference, so the table reads what init() puts there later.
const DropGrid Level188::dropGrids[] = {
    {3, A1Current, A1Connections, A1Handle0, hotspots2, A1ButtonList, A1SymbolList},
    {3, A2Current, A2Connections, A2Handle0, hotspots2, A2ButtonList, A2SymbolList},
    {5, A3Current, A3Connections, A3Handle0, hotspots4, A3ButtonList, A3SymbolList},
};

void Level188::tapDropGrids() {
    for (const DropGrid& grid : dropGrids) tap(grid);
}

void Level188::updateDropGrids() {
    for (const DropGrid& grid : dropGrids) show(grid);

    if (isSolved(dropGrids[0])) openAndShow(PuzzleDoorA2, Quest::SolvePuzzleA1, camA1Cinema);
    zoomA2->usable = isAtEnd(PuzzleDoorA2);

    // The stamp must stay behind the test, or the cliff would move before the grid is solved.
    if (isSolved(dropGrids[1]) && stampOnce(CliffAnimated, 0.5f, 1)) {
        stampNow(BridgeSegment_1, 0.5f, 1);
        solveAndShow(Quest::SolvePuzzleA2, camA2Cinema, 2.5f);
    }
    zoomA3->usable = isAtEnd(CliffAnimated);

    if (isSolved(dropGrids[2]) && stampOnce(SatelliteTower1, 0.5f, 1))
        solveAndShow(Quest::SolvePuzzleA3, camA3Cinema, 2.5f);
    LaserBeam1->visible = isAtEnd(SatelliteTower1);
}

} // namespace tolvane
