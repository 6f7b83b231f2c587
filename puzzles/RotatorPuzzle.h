#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Dials with six stops, which start at half a turn and must all be turned to zero.
///
/// Each dial turns about its own x axis, which must point at the player for it to follow the finger. It is modelled in
/// its solved pose.
class RotatorPuzzle {
public:
    explicit RotatorPuzzle(ElementList dials);

    void process(InteractionEventType type);
    void fields(SaveBlock& block);

    bool solved = false;

private:
    Hotspots hotspots7;
    ElementList rotators;
};

} // namespace tolvane
