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
    TurnsUnderTheFinger(Vec3 pivot, Vec3 axis, float arm, Vec3 reach = {})
        : pivot(pivot), axis(axis), arm(arm), reach(reach) {}

    Vec3 pivot, axis; ///< A point of the axis, and its direction.
    float arm;        ///< From the axis to the point that the level's gain keeps under the finger.
    /// The way from the axis out to that point, where the thing also reaches out on the axis's other side: a point
    /// taken over there goes round the other way across the screen, so the drag counts the other way for it. Zero
    /// for a lever that reaches out one way only.
    Vec3 reach;
};

} // namespace tolvane
