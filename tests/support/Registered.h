#pragma once

#include "core/CameraControls.h"
#include "engine/platform/Loop.h"

#include <algorithm>

namespace tolvane {

/// An element's place in the level's table, which is its place in the level's save.
inline int indexOf(const Element* element) {
    const auto all = CameraControls::registeredElements();
    return int(std::ranges::find(all, element) - all.begin());
}

/// Runs the game for so long at its steady step.
inline void runFor(float seconds) {
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) Loop::step();
}

} // namespace tolvane
