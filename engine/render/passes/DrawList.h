#pragma once

#include "engine/render/passes/Sprites.h"
#include "engine/scene/Layers.h"

namespace engine {

constexpr bool isOpaque(Shader shader) {
    return shader == Shader::Lit || shader == Shader::Unlit;
}

/// One draw call.
struct Draw {
    gl::Vertices* vertices = nullptr;
    Mesh::Part triangles;
    const Affine* toWorld = nullptr;
    /// What it is a cluster of; none for bands and particles.
    const MeshRenderer* renderer = nullptr;
    const Material* material = nullptr;
    /// The material's, unless the renderer knows better.
    Shader shader = Shader::Lit;
    const Texture* texture = nullptr;
    bool isSprite = false;
    /// Draws are made from the lowest rank up, and those of one rank as they were found.
    float rank = 0;
    std::size_t sequence = 0;
};

/// What one camera sees, in the order in which it is drawn.
class DrawList {
public:
    void collect(const Frustum& view, LayerMask layers);
    bool empty() const { return opaque.empty() && blended.empty(); }

    std::vector<Draw> opaque;  ///< Near before far, so that what is hidden is never shaded.
    std::vector<Draw> blended; ///< Far before near.
    /// Of clusters left out because every one of their triangles faced away from the eye.
    long facingAwayTriangles = 0;

private:
    void addMesh(const MeshRenderer& renderer, const Frustum& view);
    void addLine(const LineRenderer& line, const Frustum& view);
    void addParticles(const ParticleSystem& system, const Frustum& view);
    void add(Draw draw, const Bounds& bounds, const Frustum& view);

    Sprites sprites;
};

} // namespace engine
