#pragma once

#include "puzzles/CellDrag.h"

namespace tolvane {

/// One slider in a grid of channels. Where it comes to rest on an activation cell, that cell's elements start moving
/// and blocked cells may open. It goes on after it is solved, until the level switches it off.
///
/// The board: grids are [x][y], with x running down the screen and y to the right. Slider and anchors are children of
/// one parent that is scaled by about 100, with local z up, y to the left and x into the board. Every open or blocked
/// cell needs an anchor, at the slider's own depth. The slider has no keyframes.
class DragMovePuzzle {
public:
    /// Only a cell of exactly `Empty` is open. One that opens later is `Empty + Blocker`.
    enum GridMark : int { Empty = 1, Wall = 2, Blocker = 8 };

    struct DragActivation {
        int x, y;
        ElementList elementsToActivate;
        std::vector<int> xBlockers = {}, yBlockers = {}; ///< The cells that it opens.
    };

    /// The level gives the slider a `soundCustom`.
    DragMovePuzzle(Grid<int>& puzzleLayout, const ElementGrid& positionsElements,
                   std::vector<DragActivation> activations, Element* slider, int sliderX, int sliderY, float dragSpeed,
                   bool usable);

    void process(InteractionEventType type);
    /// The elements of all activations have all but ended their moves.
    bool isSolved() const;
    void enablePuzzle(bool enabled) { usable = enabled; }
    void fields(SaveBlock& block);

    Grid<int>& puzzleLayout;
    DragObject slider;
    bool usable;

private:
    bool isOpen(Cell cell) const;
    void update();
    void activate(const DragActivation& activation);

    CellDrag board;
    std::vector<DragActivation> activations;
    DragSound dragSound;
};

} // namespace tolvane
