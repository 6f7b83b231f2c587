#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/passes/ShadowMap.h"

namespace engine {

/// Turns the world so that the sun's light travels along z.
Affine worldToSun(const Environment& environment);
/// The seconds that the shaders' slow motions, as the clouds' drift, go by; they come round every twenty minutes.
float animationTime();

/// What all shaders know of the camera, the light and the air: the block of "view.glsl".
class ViewUniforms {
public:
    /// Lets a new program read the block.
    static void attach(gl::Program& program);

    /// `upright` is the world's rotation as the fill light takes it. Without `shadows` the sun reaches everything.
    void set(const Frustum& view, const Environment& environment, Quat upright, const ShadowMap* shadows);

private:
    gl::Buffer buffer;
};

} // namespace engine
