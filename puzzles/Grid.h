#pragma once

#include "core/Element.h"

namespace tolvane {

/// Rows of cells. Each puzzle says whether x or y is the row. What play changes stays the level's own: a puzzle takes
/// that by reference and changes it in place, and keeps a copy of all the rest.
template <class T>
using Grid = std::vector<std::vector<T>>;
using ElementGrid = Grid<Element*>;

/// A place on a board, or a step from one to another.
struct Cell {
    int x = 0, y = 0;

    constexpr bool operator==(const Cell&) const = default;
    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
};

template <class T>
int rowCount(const Grid<T>& grid) {
    return int(grid.size());
}
template <class T>
int columnCount(const Grid<T>& grid) {
    return grid.empty() ? 0 : int(grid.front().size());
}
template <class T>
bool hasCell(const Grid<T>& grid, int row, int column) {
    return row >= 0 && row < rowCount(grid) && column >= 0 && column < int(grid[row].size());
}

/// A grid of the same shape, with `convert(item)` in each cell.
template <class T, class Convert>
auto mapped(const Grid<T>& grid, Convert convert) {
    Grid<decltype(convert(grid[0][0]))> result(grid.size());
    for (std::size_t row = 0; row < grid.size(); ++row)
        for (const T& item : grid[row]) result[row].push_back(convert(item));
    return result;
}

/// Where the anchors stand now; zero for a missing one.
Grid<Vec3> localPositions(const ElementGrid& anchors);
Grid<Vec3> worldPositions(const ElementGrid& anchors);
/// The column (x) and the row (y) of the element that is being touched.
std::optional<Cell> focusedCell(const ElementGrid& elements);

} // namespace tolvane
