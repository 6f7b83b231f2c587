#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Cells that are marked by taps, until each group of lights has its required number of marks nearby.
///
/// The scene alone decides what is near: a cell counts for a group when it lies within `distAdjMin` + 1 world units of
/// the middle of the group's lights. The board must stay where it is.
class MinePuzzle {
public:
    MinePuzzle(ElementList buttons, ElementGrid lights, float distAdjMin);
    /// A count for each group.
    void registerSolution(std::vector<int> counts) { solutions = std::move(counts); }

    void process(InteractionEventType type);
    void fields(SaveBlock& block);

    bool solved = false;
    bool animating = false;

private:
    void markFocusedCell();
    void countAndShow(std::size_t group);
    void adjacentsFields(SaveBlock& block);

    ElementList buttons;
    ElementGrid lights;
    std::vector<Vec3> lightsMid;
    std::vector<bool> selections;
    std::vector<int> solutions;
    Grid<int> adjacents; ///< For each group, the marked cells near it.
    float distAdjMin;
};

} // namespace tolvane
