#pragma once

#include "core/Element.h"

#include <span>

namespace tolvane {

class SaveBlock;

/// A square of buttons over which a path is laid from the first cell to the last, one step at a time and over no cell
/// twice. The weights of its cells must add up to the target.
struct SumPath {
    static constexpr int NoCell = -1;

    struct Rules {
        int width;
        std::span<const int> weights;
        int target;
    };

    void init(const Rules& panelRules, const ElementList& panelButtons, const ElementList& panelFrames,
              const ElementList& panelLights);
    /// A tapped button goes down, and joins the path if its frame is lit; one that is down cuts the path off there.
    void tap();
    /// Lights the frames of the possible steps and one light for each unit of the sum, and raises stray buttons.
    void update();
    bool isSolved() const { return sum == rules.target && reachesEnd(); }
    void fields(SaveBlock& block);

    bool contains(int cell) const;
    bool reachesEnd() const { return contains(int(cells.size()) - 1); }
    bool canStepTo(int cell) const;

    Rules rules;
    std::span<Element*const> buttons, frames, lights;
    /// In the order in which they were pressed, and then `NoCell` up to the size of the grid.
    std::vector<int> cells;
    int sum;
};

} // namespace tolvane
