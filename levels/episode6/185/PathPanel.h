#pragma once

#include "levels/common/Elements.h"
#include "levels/episode6/185/Lattice.h"

namespace tolvane {

class SaveBlock;

/// Four buttons lead a line of light through a lattice, from the stub above its first node. The slab opens when exactly
/// the right lights are on.
struct PathPanel {
    struct Plan {
        Lattice lattice;
        std::span<const int> target; ///< The lights that must be on.

        constexpr int startNode() const { return lattice.beside(Entrance, Lattice::Down); }
    };
    static constexpr int Entrance = 0;
    /// By button.
    static constexpr Lattice::Cell Directions[] = {Lattice::Up, Lattice::Left, Lattice::Right, Lattice::Down};

    void init();
    void update() const;
    void tap();
    void currentField(SaveBlock& block);
    void pathField(SaveBlock& block);

    Plan plan;
    std::span<Element*const> highlights, buttons;
    Element* resetButton = nullptr;
    Element* slab = nullptr;
    Element* prize = nullptr;

    int current = -1;            ///< The node at the line's end; -1 once it has left through a stub.
    std::array<int, 100> path{}; ///< The nodes that it has left, in order, and then -1.

private:
    void startOver();
    int pathLength() const;
    bool isLit(int light) const { return highlights[light]->current >= 0.5f; }
    bool isSolved() const;
    void step(int direction);
    void stepBackIn(int direction);
};

} // namespace tolvane
