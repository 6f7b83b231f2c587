#pragma once

#include "core/Binding.h"

#include <functional>
#include <vector>

namespace tolvane {

/// A way through the level: a tap on `target` carries the view through the waypoints `via` to `camera`. A level keeps
/// its ways in one public table, which its logic follows and its scene lays out, so that the two cannot disagree.
/// The table refers to the level's fields themselves, which the scene's bindings fill in later.
struct Zoom {
    Element*& target;
    Element*& camera;
    std::vector<std::reference_wrapper<Element*>> via = {};
    float speed = 2;
    /// Cuts the stack back to an earlier visit of the same view, for a view that the way may come back to.
    bool removeLoops = false;
};
using Zooms = std::vector<Zoom>;

} // namespace tolvane
