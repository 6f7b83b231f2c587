#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Makes an object that draws a glowing line, half a unit wide unless told otherwise, between two points of the world.
SceneObject& drawLightLine(std::string name, Vec3 from, Vec3 to, float width = 0.5f);

} // namespace tolvane
