#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// On the camera of a close-up: the face that it shows, straight ahead, which its scene made to fit every screen
/// between the rows of the interface. What stands on that face is the close-up's subject.
class CloseUpSubject : public Component {
public:
    CloseUpSubject(Vec2 size, float distance, float rise) : size(size), distance(distance), rise(rise) {}

    Vec2 size;      ///< Across and up, in world units.
    float distance; ///< From the camera.
    float rise;     ///< The room at the top of it for a subject that rises, or at its foot for one that sinks below 0.
};

} // namespace tolvane
