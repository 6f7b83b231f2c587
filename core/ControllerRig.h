#pragma once

#include "engine/math/Vector.h"
#include "shell/EngineNames.h"

namespace tolvane {

class CameraControls;

/// Builds "SceneCamera", which every level scene needs: the main camera with the level controller and the listener,
/// the screen quad, the item camera and the slot anchors.
CameraControls& buildControllerRig();

} // namespace tolvane
