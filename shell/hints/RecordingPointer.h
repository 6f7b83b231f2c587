#pragma once

#include "engine/render/Camera.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Makes its image show one recorded touch: it fades in, follows a point of the world, fades out and is gone.
class RecordingPointer : public Component {
public:
    void onFrame() override;

    float startTime = -1, endTime = -1; ///< On the engine's clock; negative while unset.
    Vec3 worldPosition, worldPositionLast;
    Ref<Camera> mainCamera;

private:
    void follow();
};

} // namespace tolvane
