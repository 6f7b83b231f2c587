#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Pointers that turn freely, and capsules that fill as pointers aim at them. All capsules must be full at once.
///
/// The scene alone holds the solution. A pointer aims along its own -x axis, and finds every capsule within 9 degrees
/// of that, whatever its depth. Its z axis points into the board. The level or its keyframes must turn it once about z,
/// counter-clockwise as the player sees it, as its value goes from 0 to 1.
class AimPuzzle {
public:
    /// A capsule's height is the number of pointers that it needs.
    AimPuzzle(ElementList rotators, ElementList capsules, std::vector<int> capsulesHeight);

    void process(InteractionEventType type);
    void fields(SaveBlock& block);

    bool solved = false; ///< Stays set, although the pointers go on turning.
    bool animating = false;
    bool allPointedAtTwos = false; ///< Every pointer aims at a capsule of height 2, or there is no such capsule.

private:
    void turnHeldPointers(InteractionEventType type);
    void countAims();
    void fillCapsules();

    ElementList rotators, capsules;
    std::vector<int> capsulesHeight;
    std::vector<int> focusCount; ///< For each capsule, the pointers that aim at it.
};

} // namespace tolvane
