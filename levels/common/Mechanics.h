#pragma once

// What the logic of nearly every level is written with.

#include "core/SaveBlock.h"
#include "levels/common/Boards.h"
#include "levels/common/Gestures.h"
#include "levels/common/Lights.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/PushButtons.h"
#include "levels/common/Rewards.h"
#include "levels/common/Rides.h"
#include "levels/common/Sounds.h"

namespace tolvane {

/// For a level that locks the camera stack: the controller's own part of the save does not keep the lock.
inline void cameraLockField(SaveBlock& block) {
    constexpr int DeepestStack = 100;
    block.ranged(CameraControls::cameraStackLockIndex, 0, DeepestStack);
}

} // namespace tolvane
