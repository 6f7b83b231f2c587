#pragma once

#include "puzzles/SaveFields.h"

#include <array>

namespace tolvane {

/// A token that direction buttons move through a grid, from a place left of its first cell to one right of its last.
/// It passes between two cells only when their rotators point at each other.
///
/// The board: grids are [y][x], with row 0 at the top, and hold at most 12 cells. The mover glides between the anchors
/// in the world at 10 units a second, and has no keyframes. A rotator has its z axis towards the player, and at the
/// value 0 it points up; each tap turns it a quarter clockwise. A button's press runs from 0 to 1.
class RotatorMazePuzzle {
public:
    static constexpr int MaxRotators = 12;
    static constexpr Cell moverStartPos{-1, 0};
    /// No real place: it only stands for the exit.
    static constexpr Cell moverEndPos{0, -1};

    /// The pairs of cells that are joined. Without a list all neighbours are.
    using Path = std::optional<std::vector<CellPair>>;

    /// A block of 2 x 2 cells that its button lifts and turns a quarter clockwise, passages and all.
    struct Panel {
        Cell position; ///< Its upper left cell.
        Element* button = nullptr;
        Element* lifter = nullptr;
        Element* rotator = nullptr;
        /// Which ways out of it are open, clockwise from the left one of its upper edge.
        std::optional<std::array<bool, 8>> outerPaths;
    };

    /// The `buttons` are up, right, down and left.
    RotatorMazePuzzle(Element* mover, Element* startEmpty, Element* endEmpty, ElementGrid empties, ElementGrid rotators,
                      ElementList buttons, Path path = {});
    RotatorMazePuzzle(Element* mover, Element* startEmpty, Element* endEmpty, ElementGrid empties, ElementGrid rotators,
                      ElementList buttons, Path path, const Panel& panel);

    void Process(InteractionEventType type);
    bool IsSolved() const { return solved; }
    /// Whether the mover is on its way between two anchors, when the buttons take no step.
    bool IsMoving() const { return animating; }
    void fields(SaveBlock& block);

    Cell moverCurrentPos = moverStartPos;

private:
    enum class PanelState : int { Idle, Lifting, Rotating, Returning };

    Element* anchorOf(Cell place) const;
    void tap();
    void pressButtons();
    std::optional<Cell> placeTowards(int direction) const;
    bool isRotatorInDirection(Cell position, int direction) const;
    bool pathExists(Cell from, Cell to) const;
    bool isOnPanelOutherPath(Cell from, Cell to) const;
    bool isPanelOpen(int opening) const;
    void rotatePathAroundPanel();
    void update();
    void updatePanel();

    Element *mover, *startEmpty, *endEmpty;
    Element* moverTarget; ///< The anchor to which the mover glides.
    ElementGrid empties, rotators;
    ElementList buttons;
    Path path;
    Hotspots hotspots4;
    /// In turns, row by row. They grow without wrapping, so a rotator never turns back.
    std::array<float, MaxRotators> rotatorCurrent{}, rotatorTarget{};
    Panel panel;
    float panelTargetRotation = 0;
    PanelState panelState = PanelState::Idle;
    bool solved = false;
    bool animating = false;
};

} // namespace tolvane
