/*
 * Stores cells as vectors of whole numbers, and lists of cell pairs behind a count, with each
 * value checked against its bounds on the way.
 */
#include "puzzles/SaveFields.h"

namespace tolvane {
namespace {

constexpr int MaxCoordinate = 1000;
constexpr int MaxPairs = 1000;

bool isCoordinate(float value) {
    // A NaN fails the first comparison, and 2.5 fails the second because it rounds to 3.
    return std::abs(value) <= MaxCoordinate && value == std::round(value);
}

} // namespace

void cellAsVector(SaveBlock& block, Cell& cell) {
    Vec2 stored{float(cell.x), float(cell.y)};
    block.field(stored);
    block.require(isCoordinate(stored.x) && isCoordinate(stored.y), "a place lies between the cells");
    cell = {int(stored.x), int(stored.y)};
}

void cellPairs(SaveBlock& block, std::optional<std::vector<CellPair>>& pairs, const ElementGrid& board) {
    constexpr int CellsInPair = 2;
    // A count of -1 stands for an absent list, as 0 already means an empty one.
    int count = pairs ? int(pairs->size()) : -1;
    block.ranged(count, -1, MaxPairs);
    if (count < 0) return pairs.reset();

    if (block.loading()) pairs.emplace(count);
    for (CellPair& pair : *pairs) {
        fixedField(block)(CellsInPair);
        for (Cell* cell : {&pair.from, &pair.to}) {
            cellAsVector(block, *cell);
            // The board's first index is y and its second is x.
            block.require(hasCell(board, cell->y, cell->x), "a cell lies off its board");
        }
    }
}

} // namespace tolvane
