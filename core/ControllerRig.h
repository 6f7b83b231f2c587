#pragma once

#include "engine/math/Vector.h"
#include "shell/EngineNames.h"

#include <string_view>

namespace tolvane {

class CameraControls;

/// The name of the rig, which a level's bindings may name too.
inline constexpr std::string_view ControllerRigName = "SceneCamera";

/// Builds "SceneCamera", which every level scene needs: the main camera with the level controller and the listener,
/// the screen quad, the item camera and the slot anchors.
CameraControls& buildControllerRig();

/// How many world units one pointer unit of a drag spans at this depth before the camera: what keeps a handle there
/// under the finger.
float worldUnitsPerPointerUnit(float depth);

} // namespace tolvane
