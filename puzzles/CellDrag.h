#pragma once

#include "puzzles/Grid.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// A `Horizontal` piece moves along the y index of its board, a `Vertical` one along the x index.
enum class SliderState : int { Horizontal, Vertical };

/// A piece that the finger drags from cell to cell.
struct DragObject {
    DragObject(Element* dragElement, int currentX, int currentY)
        : dragElement(dragElement), currentX(currentX), currentY(currentY), targetX(currentX), targetY(currentY) {}

    Cell cell() const { return {currentX, currentY}; }
    /// Its cells and its axis, on a board with these anchors.
    void placeFields(SaveBlock& block, const Grid<Vec3>& positions);

    Element* dragElement;
    int currentX, currentY;
    int targetX, targetY; ///< The cell that a drag is heading for.
    SliderState state = SliderState::Horizontal;
};

/// Plays a piece's `soundCustom` while the piece moves, and pauses it once the piece has stopped.
struct DragSound {
    void update(Element* piece);

    Vec3 lastFramePos;
    float standingStillFor = 0;
};

/// Drags pieces over a board [x][y], along one index at a time: x runs down the screen and y to the right.
/// Pieces and anchors are children of one parent, in which one pointer unit is 0.09 times `dragSpeed`. Neighbouring
/// anchors must lie well over 0.02 apart there.
class CellDrag {
public:
    /// The local axis along which an index runs, and whether the coordinate grows (1) or falls (-1) with it.
    struct Axis {
        int component;
        float sign;

        float of(Vec3 position) const { return position[component] * sign; }
    };

    /// Local units of the board that one pointer unit of a drag moves a piece, at a `dragSpeed` of 1.
    static constexpr float DragFactor = 0.09f;

    CellDrag(const ElementGrid& anchors, Axis alongX, Axis alongY, float dragSpeed);

    /// One drag event of the held piece. `canEnter(cell)` is asked about cells off the board too.
    template <class CanEnter>
    void drag(DragObject& piece, const CanEnter& canEnter) {
        addNewDifference();
        for (SliderState state : {SliderState::Horizontal, SliderState::Vertical}) {
            if (piece.state != state) continue;
            const Cell along = stepAlong(state), across{along.y, along.x};
            if (const std::optional<Cell> next = cellAhead(piece))
                headFor(piece, canEnter(*next) ? *next : piece.cell());

            const Cell cell = piece.cell();
            const bool canTurn = canEnter(cell + across) || canEnter(cell + opposite(across));
            slide(piece, runEnd(cell, opposite(along), canEnter), runEnd(cell, along, canEnter), canTurn);
        }
    }
    /// This frame's step of a released piece towards its anchor.
    void settle(const DragObject& piece) const;
    Vec3 anchorOf(Cell cell) const { return positions[cell.x][cell.y]; }

    /// The finger's recent moves.
    void ringFields(SaveBlock& block);

    Grid<Vec3> positions; ///< The anchors' local positions.
    float dragSpeed;

private:
    static Cell stepAlong(SliderState state) { return state == SliderState::Horizontal ? Cell{0, 1} : Cell{1, 0}; }
    static Cell opposite(Cell step) { return {-step.x, -step.y}; }
    template <class CanEnter>
    static Cell runEnd(Cell cell, Cell step, const CanEnter& canEnter) {
        while (canEnter(cell + step)) cell = cell + step;
        return cell;
    }

    /// The neighbour towards which the finger pushes the piece, if it pushes at all.
    static std::optional<Cell> cellAhead(const DragObject& piece);
    void headFor(DragObject& piece, Cell target) const;
    void slide(DragObject& piece, Cell first, Cell last, bool canTurn) const;
    bool fingerLeaves(SliderState state) const;
    Axis axisOf(SliderState state) const { return state == SliderState::Horizontal ? alongY : alongX; }
    void addNewDifference();

    Axis alongX, alongY;
    std::array<Vec3, 10> last5FrameDifference{};
    int nextDifferenceIndex = 0;
};

} // namespace tolvane
