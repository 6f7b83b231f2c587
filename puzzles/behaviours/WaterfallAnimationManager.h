/*
 * Advances each waterfall's texture offset by its speed and the frame's time, then writes it to
 * the renderer's own material.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Scrolls the textures of falling water.
class WaterfallAnimationManager : public Component {
public:
    struct Waterfall {
        Ref<Renderer> waterfallRenderer;
        Vec2 speed; ///< In textures a second.
        Vec2 offset;
    };

    void onFrame() override {
        for (Waterfall& fall : waterFalls) {
            if (!fall.waterfallRenderer) continue;
            const Vec2 moved = fall.offset + fall.speed * Time::delta();
            // Wrapping keeps the offset small however long the water runs: 0.95 moved by 0.1
            // becomes 0.05.
            fall.offset = {wrap(moved.x, 1), wrap(moved.y, 1)};
            fall.waterfallRenderer->ownMaterial().textureOffset = fall.offset;
        }
    }

    std::vector<Waterfall> waterFalls;
};

} // namespace tolvane
