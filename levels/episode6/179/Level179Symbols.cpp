/*
 * Lets a marker walk over three small grids and change the symbol of each cell it enters. A tap
 * works on the cell number and the symbols alone; display brings the scene into line with them,
 * and updateSymbolPuzzles opens the slab or door of a grid that matches its solution.
 */
#include "levels/episode6/179/Level179.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {

const Level179::SymbolPuzzle Level179::symbolPuzzles[] = {
    {2, A1Solution, A1Current, A1CurrentSymbol, A1Mover, A1ButtonList, A1PosList, A1TriangleList, A1SquareList,
     A1PentaList},
    {2, A2Solution, A2Current, A2CurrentSymbol, A2Mover, A2ButtonList, A2PosList, A2TriangleList, A2SquareList,
     A2PentaList},
    {3, A3Solution, A3Current, A3CurrentSymbol, A3Mover, A3ButtonList, A3PosList, A3TriangleList, A3SquareList,
     A3PentaList},
};

void Level179::SymbolPuzzle::reset() const {
    cell = parking();
    std::ranges::fill(symbols, Blank);
}

void Level179::SymbolPuzzle::tap() const {
    const int button = pressAnyButton(buttons);
    if (button < 0) return;
    if (button == Reset) return reset();

    // A move against the edge leaves the cell as it was and must not advance its symbol. The
    // parking place has no symbol, and its index would lie one past the end of symbols.
    const int from = std::exchange(cell, cellAfter(SymbolButton(button)));
    if (cell != from && cell != parking()) symbols[cell] = (symbols[cell] + 1) % SymbolCount;
}

int Level179::SymbolPuzzle::cellAfter(SymbolButton button) const {
    if (cell == parking()) return button == MoveRight ? 0 : cell;
    if (button == MoveLeft && cell == 0) return parking();
    if (button == MoveLeft && cell % width > 0) return cell - 1;
    if (button == MoveRight && cell % width < width - 1) return cell + 1;
    if (button == MoveUp && cell >= width) return cell - width;
    if (button == MoveDown && cell + width < parking()) return cell + width;
    return cell;
}

// On its way to the parking place the marker runs beneath the cells.
void Level179::SymbolPuzzle::display() const {
    constexpr float Speed = 0.2f, Dive = -0.01f, Surfacing = 0.011f;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        triangles[i]->visible = symbols[i] == Triangle;
        squares[i]->visible = symbols[i] == Square;
        pentagons[i]->visible = symbols[i] == Pentagon;
    }
    // At the depth of 0.01 below the parking place the distance is less than 0.011, so the dive
    // ends there and the marker rises. A Surfacing below 0.01 would keep it under the board.
    const bool diving = cell == parking() && !closeEnoughLocalPosition(marker, positions[cell], Surfacing);
    moveTowardsLocalPosition(marker, positions[cell], Speed, 0, diving ? Dive : 0);
}

bool Level179::SymbolPuzzle::isSolved() const {
    return std::ranges::equal(symbols, solution);
}

void Level179::updateSymbolPuzzles() {
    for (const SymbolPuzzle& puzzle : symbolPuzzles) {
        springBack(puzzle.buttons);
        puzzle.display();
    }
    const auto& [A1, A2, A3] = symbolPuzzles;
    if (A1.isSolved()) stampOnce(PSlbA1, 1, 0.5f);
    // The result of stampOnce guards the quest, because the puzzle stays solved over many calls.
    if (A2.isSolved() && stampOnce(DoorA2alt, 1, 0.5f)) solveQuest(Quest::PlaceSquare_SolvePuzzleA2);
    if (A3.isSolved()) stampOnce(PuzzleSlabA3, 1, 0.5f);
    AUnlockPickup->usable = isAtEnd(PSlbA1);
    DoorA2alt->visible = !isAtStart(DoorA2);
    zoomA3Mid->usable = isAtEnd(DoorA2alt);
    Battery1Pickup->usable = isAtEnd(PuzzleSlabA3);
}

} // namespace tolvane
