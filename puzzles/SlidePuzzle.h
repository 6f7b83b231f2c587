#pragma once

#include "puzzles/CellDrag.h"

namespace tolvane {

/// Sliding blocks: pieces are dragged out of the way until the slider can reach a goal. Up to two bars, which are
/// turned by a circling drag, close the cells that they cover.
///
/// The board: grids are [x][y], with x running down the screen and y to the right. Pieces and anchors are children of
/// one parent that is scaled by about 100, with local x up, y to the right and z towards the player. A cell of 4 to 9
/// world units suits the drag. Every cell that a piece can enter needs an anchor, and pieces have no keyframes.
/// A bar has the scale 100 in the world, a box collider, and its local y axis towards the player; at the value 0 its
/// arms lie along the x index. It stops at the colliders of pieces, so it must stand level with them or behind them.
class SlidePuzzle {
public:
    /// A cell holds a sum of these.
    enum GridMark : int {
        Wall = 1,
        Empty = 2,      ///< Open to ordinary pieces.
        SliderPath = 4, ///< Open to the slider.
        Goal = 8,
        BlockerA = 16,
        BlockerAPivot = 32,
        BlockerB = 64,
        BlockerBPivot = 128,
    };
    using DragObject = tolvane::DragObject;

    /// A bar. Its element's value is its angle in turns; the level gives it the up axis and lets it repeat.
    struct RotBlocker {
        static constexpr float HIT_MAX_MOVE = 0.01f;

        std::vector<int> x, y; ///< The cells that it may have marked.
        int xPivot = -1, yPivot = -1;
        int size = 0; ///< Cells in each arm.
        Element* element = nullptr;
        GridMark blockerType = BlockerA;
        float lastFrameCurrent = -1;
        int lastHotspot = 0; ///< Where it last rested.
        bool returnToLastHotspot = false;
    };

    /// `slider` is the element of one of the `objects`. The level gives each of those a `soundCustom`.
    SlidePuzzle(Grid<int>& puzzleLayout, const ElementGrid& positionsElements, std::vector<DragObject>& objects,
                Element* slider, float dragSpeed);
    /// With one element for each bar of the layout.
    SlidePuzzle(Grid<int>& puzzleLayout, const ElementGrid& positionsElements, std::vector<DragObject>& objects,
                Element* slider, const ElementList& rotationBlockers, float dragSpeed);

    void process(InteractionEventType type);
    /// Once this has found the released slider on a goal, the board stands still for good.
    bool isSolved();
    void fields(SaveBlock& block);

    Grid<int>& puzzleLayout;
    std::vector<DragObject>& objects;
    Element* slider;

private:
    RotBlocker findBar(GridMark arm, GridMark pivot) const;
    std::span<RotBlocker> bars();
    bool canMoveToPlace(const DragObject& piece, Cell cell) const;
    void drag(InteractionEventType type);
    void update();
    bool hitSomething(const RotBlocker& bar, float move);
    bool isObstacle(const SceneObject* object, const RotBlocker& bar);
    void updateBlockers(RotBlocker& bar);
    void settleBar(RotBlocker& bar);
    void printGrid() const;
    void barFields(SaveBlock& block, RotBlocker& bar) const;

    CellDrag board;
    std::vector<DragSound> dragSounds; ///< One for each piece.
    std::optional<std::vector<RotBlocker>> rotBlockers;
    Hotspots hotspot4;
    bool alreadySolved = false;
};

} // namespace tolvane
