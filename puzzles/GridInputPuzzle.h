#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// A keypad whose pressed keys must form one of the registered patterns.
///
/// Keys and patterns are [row][column]. A key is in at a value of 1, and may start so. Nothing depends on where the
/// keys stand.
class GridInputPuzzle {
public:
    /// 1 for a key that is in, 0 for one that is out.
    using Pattern = Grid<int>;

    explicit GridInputPuzzle(ElementGrid keys);
    void RegisterSolution(Pattern newSolution) { solutions.push_back(std::move(newSolution)); }

    void Process(InteractionEventType type);
    bool IsSolved() const;
    void fields(SaveBlock& block);

    bool usable = true;

private:
    static constexpr float buttonAnimationSpeed = 5;

    std::vector<Pattern> solutions;
    ElementGrid buttons;
    Pattern buttonPressed;
    bool solved = false;
};

} // namespace tolvane
