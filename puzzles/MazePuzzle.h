#pragma once

#include "puzzles/SaveFields.h"

#include <initializer_list>

namespace tolvane {

/// A shape that direction buttons send sliding through a maze, until a wall, the edge or the end cell stops it.
///
/// The board: grids are [y][x], with row 0 at the top. Everything is in world units; the shape slides at 31 a second
/// and bumps by 0.75. It takes the rotation of each anchor that it reaches, so the anchors have x to the right, y up
/// and z into their face of the board. A maze may run round several faces of a solid. The scene puts the shape on its
/// start cell and gives it no keyframes, and the board must not move before it is solved. A button's press runs from 0
/// to 1.
class MazePuzzle {
public:
    /// A cell that is not zero has a wall on its right, or below it.
    using Walls = Grid<int>;

    struct Shape {
        bool IsMoving() const { return moveDirection != Cell{} || !nearlyEqual(tempOffset, targetTempOffset); }

        Cell cell; ///< During a slide, the last one that it reached.
        Cell moveDirection;
        Vec3 basePosition; ///< Without the bump.
        Vec3 tempOffset, targetTempOffset;
        Ref<SceneObject> transform;
    };

    /// A table of this size with walls at these cells. The walls on the right need one column less than the maze and
    /// the walls below one row less, unless the maze wraps that way.
    static Walls walls(int rows, int columns, std::initializer_list<Cell> cells = {});

    /// Any of a direction's buttons moves the shape.
    MazePuzzle(Walls horizontalBlockers, Walls verticalBlockers, ElementGrid gridTransforms, const Element* shape,
               ElementList topButtons, ElementList botButtons, ElementList leftButtons, ElementList rightButtons,
               Cell start, Cell end, bool canWrapX = false, bool canWrapY = false);
    MazePuzzle(Walls horizontalBlockers, Walls verticalBlockers, ElementGrid gridTransforms, const Element* shape,
               Element* topButton, Element* botButton, Element* leftButton, Element* rightButton, Cell start, Cell end,
               bool canWrapX = false, bool canWrapY = false);

    void RegisterTeleporter(Cell from, Cell to);
    void process(InteractionEventType type);
    bool isSolved() const { return shape.cell == end && !shape.IsMoving(); }
    void fields(SaveBlock& block);

    Shape shape;

private:
    const SceneObject& anchorOf(Cell cell) const { return *gridWorldSpaceTransforms[cell.y][cell.x]->gameObject; }
    Cell nextCell() const;
    bool canShapeMove() const;
    void pressFocused(const ElementList& buttons, Cell direction);
    void move(Cell direction);
    void updateShapePositions(float deltaTime);
    void slide(float deltaTime);
    void turnOverEdge(const SceneObject& anchor, float deltaTime);
    void arrive(Cell cell);

    ElementGrid gridWorldSpaceTransforms;
    std::optional<std::vector<CellPair>> teleporters{std::in_place};
    Walls horizontalBlockers, verticalBlockers;
    ElementList topButtons, botButtons, leftButtons, rightButtons;
    Cell end;
    bool canWrapX, canWrapY;
};

} // namespace tolvane
