#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// On a lever that swings about an axis, and that its level turns so that the point `arm` out from the axis keeps up
/// with the finger: a drag that takes it nearer the axis, or further out, turns it faster or slower by as much, so
/// that whatever point of it the finger took is the point that keeps up. In the object's own space.
class TurnsUnderTheFinger : public Component {
public:
    TurnsUnderTheFinger(Vec3 pivot, Vec3 axis, float arm) : pivot(pivot), axis(axis), arm(arm) {}

    Vec3 pivot, axis; ///< A point of the axis, and its direction.
    float arm;        ///< From the axis to the point that the level's gain keeps under the finger.
};

} // namespace tolvane
