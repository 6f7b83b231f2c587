#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Buttons that switch their neighbours along with themselves, and must all be on.
///
/// A button glows at a value of 1. The registered table alone says who is a neighbour, so the scene should draw the
/// connections from it.
class ButtonAdjacencyPuzzle {
public:
    ButtonAdjacencyPuzzle(ElementList buttons, Element* resetBtn);
    /// For each button, the others that it switches.
    void registerSolution(Grid<int> neighbours) { adjacents = std::move(neighbours); }

    void process(InteractionEventType type);
    void fields(SaveBlock& block);

    bool animating = false;
    bool solved = false;

private:
    void tap();
    void switchButton(int index, bool on);
    void toggleButton(int index) { switchButton(index, !selections[index]); }

    ElementList buttons;
    Element* resetBtn;
    Grid<int> adjacents;
    std::vector<bool> selections;
};

} // namespace tolvane
