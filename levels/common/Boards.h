#pragma once

namespace tolvane {

/// On a board whose cells count along the rows from the upper left, the cell so many columns to the right and rows down
/// from this one. -1 beyond the edge.
constexpr int cellBeside(int cell, int right, int down, int columns, int rows) {
    const int column = cell % columns + right, row = cell / columns + down;
    return column < 0 || column >= columns || row < 0 || row >= rows ? -1 : row * columns + column;
}

} // namespace tolvane
