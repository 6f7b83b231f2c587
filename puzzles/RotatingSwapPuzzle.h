#pragma once

#include "puzzles/Grid.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// A grid of panels with a button in the middle of every block of four, which moves the block's panels on by one cell,
/// clockwise. Certain panels have to reach certain cells, in any order.
///
/// The board: grids are [y][x], with row 0 at the top. The panels are children of one parent that is scaled by about
/// 100, with local x into the board; they lift by 0.01 there, and have no keyframes. A panel springs back to its old
/// rotation after each turn, so it should look the same from all four sides. A button stands exactly in the middle of
/// its block, with its own z axis towards the player; its value runs to 1 for the turn and back afterwards.
class RotatingSwapPuzzle {
public:
    /// Button [y][x] turns the block whose upper left cell is (x, y).
    RotatingSwapPuzzle(ElementGrid& panels, ElementGrid buttons, ElementList solutionPanels,
                       const std::vector<Cell>& solutions);

    void Process(InteractionEventType type);
    bool IsSolved() const { return state == State::Solved; }
    void fields(SaveBlock& block);

    bool usable = true;  ///< While it is not, taps are ignored but a turn is finished.
    ElementGrid& panels; ///< As they stand now.

private:
    enum class State : int { Waiting, Lifting, Rotating, Lowering, Solved };

    Element*& panelAt(Cell cell) { return panels[cell.y][cell.x]; }
    Element* turningButton() const { return buttons[rotY][rotX]; }
    /// Clockwise.
    std::array<Cell, 4> turningCells() const;
    void startTurn();
    void lift();
    void rotate();
    void lower();
    void SetLiftPos(float height);
    void SetRotation(float rotation);
    bool CheckIsSolved() const;
    void panelFields(SaveBlock& block);

    ElementGrid buttons;
    ElementList solutionPanels;
    std::vector<std::array<int, 2>> solutions; ///< Each an x and a y.
    Grid<Vec3> initialPositions;
    Grid<Quat> initialRotations;
    float liftTimer = 0, rotateTimer = 0;
    int rotX = 0, rotY = 0;
    State state = State::Waiting;
};

} // namespace tolvane
