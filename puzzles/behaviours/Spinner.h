#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Turns its object while something loads.
class Spinner : public Component {
public:
    void onFrame() override { object().setEulerAngles({0, 0, -DegreesPerSecond * Time::now()}); }

private:
    static constexpr float DegreesPerSecond = 200;
};

} // namespace tolvane
