#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// On the crane of an aiming view, as a laser ball: a sideways drag swings what it aims the way the finger goes, as
/// that view sees it, whichever way the crane's own axes happen to face. `aim` is the way it aims, in its own space.
class AimsWithTheFinger : public Component {
public:
    explicit AimsWithTheFinger(Vec3 aim = Vec3::forward) : aim(aim) {}

    Vec3 aim;
};

} // namespace tolvane
