#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Bricks that must cover a set of cells. One of several cells turns in quarters about its first cell; one of a single
/// cell slides from node to node by its handle.
///
/// The grid is [row][column], from the top left; a cell's x is its column. Nodes and bricks share a parent, scaled by
/// 100, whose x axis points at the player, y to the left and z up. A turning brick has its origin on its first cell,
/// its x axis towards the player, and colliders on its own object. Its probes are children, scaled by 100 in the world,
/// each with a `BoxCollider` a little smaller than one of its arms. A handle is put where its brick is, and a brick
/// slides 6 world units for each pointer unit.
class TetrisPuzzle {
public:
    /// One entry a brick. A turning brick has no slider, and a sliding one no colliders.
    TetrisPuzzle(ElementGrid grid, ElementList bricks, ElementList sliders, ElementGrid colliders, Grid<Cell>& points);
    void registerSolution(std::vector<Cell> cells) { solutions = std::move(cells); }

    void process(InteractionEventType type);
    void fields(SaveBlock& block);

    bool animating = false; ///< Never set: the board is only solved at rest.
    bool solved = false;

private:
    bool turns(int brick) const { return points[brick].size() > 1; }
    bool slides(int brick) const { return sliders[brick] && !turns(brick); }

    void turn(InteractionEventType type, int brick);
    bool isBlocked(int brick) const;
    void snap(int brick);
    bool isHotspotIndexValid(int brick, int quarters) const;

    void slide(int brick);
    Vec3 slideDirection(Vec3 position);
    void settle(int brick);
    void moveWithHandle(int brick, Cell node, float step);

    const SceneObject& nodeAt(Cell cell) const { return *grid[cell.y][cell.x]->gameObject; }
    Cell nearestNodeIndex(Vec3 position) const;
    bool isAtNode(Vec3 position) const;
    std::optional<Cell> neighbourIndex(const SceneObject& item, Vec3 direction) const;
    bool isCovered(Cell cell, int exceptBrick = -1) const;

    Hotspots hotspots5;
    ElementGrid grid;
    ElementList bricks, sliders;
    ElementGrid colliders;
    Grid<Cell>& points; ///< The cells of each brick, as it last came to rest.
    std::vector<Cell> solutions;
    Vec3 nodeDir;                 ///< The drag with which a sliding brick last left a node.
    std::vector<int> hotspotLast; ///< For each brick, the quarter turn that `points` describes.
    float timeSliderNotMoving = 0;
};

} // namespace tolvane
