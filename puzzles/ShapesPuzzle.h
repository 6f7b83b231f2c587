#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Cells that are switched by taps, until each row and column has as many on as it has lights beside it.
///
/// The grid is [row][column]. Cells and lights darken as their values rise to 1; a line with too many cells on holds
/// all its lights at 0.5. Nothing depends on where the parts stand.
class ShapesPuzzle {
public:
    /// A line of lights for each row or each column. An empty line asks for nothing, and neither does an absent set.
    using Lights = std::optional<ElementGrid>;

    explicit ShapesPuzzle(ElementGrid cells);
    void registerSolution(Lights top, Lights bottom, Lights left, Lights right);

    void process(InteractionEventType type);
    void fields(SaveBlock& block);

    bool solved = false;

private:
    void countCells();

    ElementGrid grid;
    Lights neededTop, neededBot, neededLeft, neededRight;
    std::vector<int> columnSums, rowSums;
};

} // namespace tolvane
