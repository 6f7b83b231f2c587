#pragma once

#include "puzzles/Grid.h"
#include "scenery/Scene.h"

#include <string>
#include <vector>

/// The coast's board of stones that move together: slate cells under brass dots and walls of snowy slate, copper
/// stones, and an arrow on each side of it that moves every stone one cell that way. It is laid on a holder in three
/// parts, its cells, its stones and its arrows, each on the place that the level's bindings give it.
namespace tolvane::episode3 {

struct StoneBoard {
    const Grid<int>& cells; ///< Of the board's marks: 0 open, 1 a wall, 2 a dot.
    float pitch;

    /// A cell's middle in the holder's frame, on the face of the board.
    Spot cell(int column, int row) const;
    float span() const { return pitch * float(cells.size()); }
};

/// The board's face and its cells on `holder`, and an anchor on each cell named `anchorPrefix` and its number from 1,
/// row by row.
void stoneBoardCells(Prop& holder, const StoneBoard& board, const std::string& anchorPrefix);
/// A stone of each name on its starting cell, {column, row}, placed on `place` in the holder's frame.
void stoneBoardStones(Place& place, const StoneBoard& board, const std::vector<std::string>& names,
                      const std::vector<Cell>& starts);
/// The four arrows on `place`, named `buttonPrefix` and 1 to 4 for left, right, down and up, touched from `view`.
void stoneBoardArrows(Place& place, const StoneBoard& board, const std::string& buttonPrefix, const View& view);

} // namespace tolvane::episode3
