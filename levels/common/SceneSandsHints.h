#pragma once

#include "levels/common/SandsHints.h"
#include "scenery/Scenery.h"

namespace tolvane::sands {

/// The symbol of each hint of the control stand.
inline constexpr int HintSigns[] = {17, 16, 10, 19, 8};
/// The corner of each frame of the control stand.
inline constexpr Vec2 FrameCorners[] = {{-1, 1}, {1, -1}, {1, 1}, {-1, -1}};

/// A half-buried stone that shows one of `hintPoses`: the hint's symbol over the turn of each frame.
Shape poseStone(int pose);

} // namespace tolvane::sands
