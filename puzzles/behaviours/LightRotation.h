#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Slowly turns its object about its own z axis.
class LightRotation : public Component {
public:
    void onFrame() override { object().setLocalEulerAngles({0, 0, -DegreesPerSecond * Time::now()}); }

private:
    static constexpr float DegreesPerSecond = 20;
};

} // namespace tolvane
