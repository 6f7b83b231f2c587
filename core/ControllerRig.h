#pragma once

#include "engine/math/Vector.h"
#include "shell/EngineNames.h"

namespace tolvane {

class CameraControls;

/// Builds "SceneCamera", which every level scene needs: the main camera with the level controller and the listener,
/// the screen quad, the item camera and the slot anchors.
CameraControls& buildControllerRig();

/// How many world units one pointer unit of a drag spans at this depth before the camera: what keeps a handle there
/// under the finger.
float worldUnitsPerPointerUnit(float depth);

} // namespace tolvane
