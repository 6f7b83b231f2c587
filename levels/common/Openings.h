#pragma once

#include "core/CameraControls.h"

#include <iterator>

// Levels that open on a look from afar, from which no way leads on: a moment in, the view walks on by itself and the
// way back is held above the opening with `CameraControls::limitCameraStackFromHere`.
namespace tolvane {

/// The save keeps the views but not the hold on them, so a restored level would let the back button climb to the
/// opening again. Once the walk has taken place, a stack that begins at the opening and then at the view walked to is
/// held there again; a player who left the opening some other way keeps the way they took.
inline void holdTheWayBackAboveTheOpening(bool walked, const Element* opening, const Element* walkedTo) {
    constexpr int AboveTheOpening = 2;
    const auto& stack = CameraControls::cameraStack;
    if (!walked || std::ssize(stack) < AboveTheOpening || CameraControls::cameraStackLockIndex >= AboveTheOpening)
        return;
    if (stack[0].reference == opening && stack[AboveTheOpening - 1].reference == walkedTo)
        CameraControls::cameraStackLockIndex = AboveTheOpening;
}

} // namespace tolvane
