#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Asks for the depth that water needs to fade out at its shores, where the hardware can give it.
class WaterEdgeBlend : public Component {
public:
    void onStart() override {
        if (Camera* camera = Camera::main()) camera->wantsDepthTexture = true;
        Graphics::setKeyword("WATER_EDGEBLEND_ON", Graphics::supportsDepthTextures());
    }
};

} // namespace tolvane
