#pragma once

#include "puzzles/Grid.h"

namespace tolvane {

class SaveBlock;

/// Cubes that are moved between the cells of a board until they form groups of the wanted sizes. Each cube has a dial
/// that shows how many others share its group.
///
/// The board: grids are [i][j], with at least two columns. Everything is in world units. The anchors lie at least 1
/// apart, the same both ways, and their z axes point into the board; each cube starts exactly on one and has no
/// keyframes. A picked cube comes out by 2. A cell's tap target must lie in front of a cube that rests there, and
/// behind one that has come out. A dial shows the counts 0 to 5 at the values 0 to 5/6.
class AdjacentCubesPuzzle {
public:
    /// What `layout` holds. A cell of any other value never takes a cube.
    static constexpr int Free = 0, Occupied = 1;

    /// The anchors, the cells' tap targets, the cubes and their dials.
    AdjacentCubesPuzzle(ElementGrid grid, ElementGrid selects, ElementList buttons, ElementList rotators,
                        Grid<int> layout);

    /// The sizes of the groups. Each must occur, and no other.
    void registerSolution(std::vector<int> groupSizes) { solutions = std::move(groupSizes); }
    void process(InteractionEventType type);
    void fields(SaveBlock& block);

    Grid<int> layout;
    bool animating = false;
    bool solved = false;

private:
    /// The parts of a picked cube's trip.
    enum class DentedState : int { Outdent, Move, Indent };

    static constexpr int NoCube = -1;
    static constexpr Cell NoCell{-1, -1};

    const SceneObject& anchorOf(Cell cell) const { return *grid[cell.y][cell.x]->gameObject; }
    Vec3 outPoint(Cell cell) const;
    void pickCube();
    void pickTarget();
    void update();
    void turnDials();
    bool glide(Vec3 destination, float speed);
    void travel();
    void countGroups();
    void gather(int cube);
    bool groupsMatch() const;
    void tripFields(SaveBlock& block);
    void adjacencyFields(SaveBlock& block);

    ElementGrid grid, selects;
    ElementList buttons, rotators;
    Grid<int> adjacents;      ///< For each cube, its neighbours.
    std::vector<int> counts;  ///< For each cube, how many others share its group.
    std::vector<int> counted; ///< The group that is being gathered.
    std::optional<std::vector<int>> solutions;
    Hotspots hotspots7;

    int id = NoCube;
    Cell source = NoCell, target = NoCell; ///< With i as y and j as x.
    DentedState state = DentedState::Outdent;
};

} // namespace tolvane
