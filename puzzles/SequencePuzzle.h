#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Buttons whose last presses must be the registered sequence. Several boards may listen to the same buttons.
///
/// Each press plays a button from 0 to 1, so its keyframes must go in and come out again.
class SequencePuzzle {
public:
    /// A wrong attempt is forgotten after `selectedMax` presses; never, for 0 or less.
    SequencePuzzle(ElementList buttons, int selectedMax) : buttons(std::move(buttons)), selectedMax(selectedMax) {}
    void registerSolution(std::vector<int> presses) { solution = std::move(presses); }
    void resetProgress();

    void process(InteractionEventType type);
    void fields(SaveBlock& block);

    std::vector<int> solution;
    std::vector<int> selections; ///< The presses so far, the oldest first.
    int selectedCount = 0;       ///< Presses since the last reset.
    bool animating = false;
    bool solved = false;

private:
    void press(int index);
    void judge();

    ElementList buttons;
    int selectedMax;
};

} // namespace tolvane
