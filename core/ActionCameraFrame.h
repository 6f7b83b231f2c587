#pragma once

#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

namespace engine {
class UiRect;
}

namespace tolvane {

/// The four bars that close in around a close-up. Its object also carries the `CanvasGroup` that fades them.
class ActionCameraFrame : public Component {
public:
    static constexpr float thickness = 0.32f;

    void onFrame() override;

    Ref<UiRect> left, right, top, bottom;
    float extent = 1; ///< From 0, open, to 1, closed.

private:
    int lastWidth = 0, lastHeight = 0;
    float lastExtent = 0;
};

} // namespace tolvane
