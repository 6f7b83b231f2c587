#pragma once

#include "puzzles/Grid.h"

namespace tolvane {

class SaveBlock;

/// Shapes on a grid that all move by one cell with each press of a direction button, until each stands on a dot.
///
/// The board: grids are [y][x], with row 0 at the top. Everything is in world units, and the cells' positions are
/// taken once, so the board must not move before it is solved. A shape glides at 10 a second and bumps by 0.5 along
/// its own axes: it has x to the left, y up and z towards the player, and no keyframes. A button's press runs from 0
/// to 1.
class MultiMovePuzzle {
public:
    enum GridMark : int { Empty, Wall, Dot };

    struct Shape {
        Cell cell;
        Vec3 tempPos;          ///< The bump that it is making.
        bool wasMoved = false; ///< By the latest press.
        bool isMoving = false;
        Ref<SceneObject> transform;
    };

    /// `initialGrid` holds a `GridMark` for each cell, and `gridPositions` its place in the world.
    MultiMovePuzzle(Grid<int> initialGrid, Grid<Vec3> gridPositions, Element* buttonUp, Element* buttonDown,
                    Element* buttonLeft, Element* buttonRight);

    void registerShape(const Element* shape, int x, int y);
    void process(InteractionEventType type);
    bool isSolved() const;
    void fields(SaveBlock& block);

    std::vector<Shape> shapes;

private:
    bool canMoveTo(Cell cell) const;
    void pressFocused();
    void move(Cell step);
    void updateShapePositions(float deltaTime);

    Grid<int> grid;
    Grid<Vec3> gridWorldSpacePositions;
    Element *buttonUp, *buttonDown, *buttonLeft, *buttonRight;
};

} // namespace tolvane
