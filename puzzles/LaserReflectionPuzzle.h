#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Mirrors that are moved and exchanged by taps until they lead a beam from its source into the goal. A frozen mirror
/// stops the beam, and thaws when the beam meets it.
///
/// All grids are [x][y] and of one shape: x is the row, from the top, and y the column, from the left. The pieces share
/// a parent, scaled by about 100, to which `gridPositions` are local. A picked piece moves 0.02 along its own -y axis,
/// and a piece rides there, or its partner in an exchange 0.03, while it crosses to another cell.
/// The beam runs through the cells' positions, so these must lie clear of the board's face.
class LaserReflectionPuzzle {
public:
    /// Flags. The goal's cell has `End` alone.
    enum GridMark : int { Wall = 1, Placable = 2, Empty = 4, Start = 8, End = 16, Frozen = 32 };
    /// Flags: a way to travel, or sides of a cell.
    enum Direction : int { Up = 1, Down = 2, Left = 4, Right = 8 };

    /// A mirror, and its two open sides.
    struct SwapElement {
        Element* element = nullptr;
        int direction = 0;

        bool operator==(const SwapElement&) const = default;
    };
    using Pieces = Grid<std::optional<SwapElement>>;

    /// The source and the way in which the beam leaves it, or the goal and the side through which it must enter.
    struct ShooterElement {
        int x = 0, y = 0;
        Direction direction = Up;
    };

    /// `areas` take the taps, and are none where no piece can be put. `frozenPieces` are the covers of the frozen
    /// cells, which vanish in their order; the custom sound of the first is the thaw's.
    LaserReflectionPuzzle(Grid<int> puzzleLayout, Pieces& objects, ElementGrid areas, Grid<Vec3> gridPositions,
                          ShooterElement start, ShooterElement end, bool usable,
                          std::optional<ElementList> frozenPieces = std::nullopt);

    void process(InteractionEventType type);
    /// Pieces may still be gliding.
    bool isSolved() const { return isFinished; }
    /// Leaves a pending exchange alone.
    void resetSelected();
    /// A board that is switched off is not solved, even where its beam stays.
    void enablePuzzle(bool enable, bool deleteLinesOnDisable);
    void deleteLines();
    /// Loading draws the beam again, on a board that is switched off only where it reaches the goal.
    void fields(SaveBlock& block);

    const SwapElement* pieceAt(Cell cell) const;
    /// Writes the pieces' places to the log, for whoever designs a board.
    void printGrid() const;

private:
    static constexpr float MAX_UNTIL_NEXT_FROZEN_REMOVE = 0.15f;
    static constexpr Cell NoCell{-1, -1};

    /// One straight stretch of the beam.
    struct ElementLine {
        Cell start, end;
        Ref<SceneObject> line;
    };

    void updateLines();
    void redrawAfterLoading();
    std::optional<Cell> scanForNextObject(Cell from, int direction) const;
    void addNewLine(Cell from, Cell to);

    void tap(Cell cell);
    void exchangeWithSelected(Cell cell);
    void advanceExchange();
    void glidePieces();
    void clearRides();
    void setPiecesDown();
    void thaw();

    void pieceFields(SaveBlock& block);
    std::vector<SwapElement> allPieces() const;
    bool hasMark(Cell cell, int marks) const { return puzzleLayout[cell.x][cell.y] & marks; }
    bool isExchanging() const { return timeToSwap > 0; }

    Grid<int> puzzleLayout;
    Pieces& objects;
    ElementGrid areas;
    Grid<Vec3> gridPositions;
    std::optional<ElementList> frozenPieces;
    /// How far above the board each cell's mirror rides while it crosses to that cell; 0 once it is down.
    Grid<float> rides;
    ShooterElement start, end;
    Ref<SceneObject> parent;
    std::vector<ElementLine> lines;

    bool usable;
    bool isFinished = false;
    bool removeFrozen = false; ///< The thaw has begun.
    float timeUntilNextFrozenRemove = MAX_UNTIL_NEXT_FROZEN_REMOVE;
    int nextFrozenToRemove = 0;
    Cell current = NoCell, swap = NoCell; ///< The picked piece and its partner; none while x is -1.
    float timeToSwap = 0;
};

} // namespace tolvane
