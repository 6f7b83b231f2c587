/*
 * Reads positions out of grids of elements and finds the focused one.
 */
#include "puzzles/Grid.h"

namespace tolvane {

Grid<Vec3> localPositions(const ElementGrid& anchors) {
    // An empty place gives a zero vector, so the result keeps the shape and indices of the grid.
    return mapped(anchors, [](const Element* anchor) { return anchor ? anchor->gameObject->localPosition() : Vec3{}; });
}

Grid<Vec3> worldPositions(const ElementGrid& anchors) {
    return mapped(anchors, [](const Element* anchor) { return anchor ? anchor->gameObject->position() : Vec3{}; });
}

std::optional<Cell> focusedCell(const ElementGrid& elements) {
    // Rows are y here, and their lengths may differ. The first match in reading order wins.
    for (int y = 0; y < rowCount(elements); ++y)
        for (int x = 0; x < int(elements[y].size()); ++x)
            if (elements[y][x] && elements[y][x]->focused) return Cell{x, y};
    return {};
}

} // namespace tolvane
