#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/Vertices.h"

namespace engine {

/// The triangles that are turned to the camera anew in every frame: lines and particles, in world space.
class Sprites {
public:
    Sprites();

    void clear();
    Mesh::Part add(const LineRenderer& line, const Frustum& view);
    Mesh::Part add(const ParticleSystem& system, const Frustum& view);
    void upload();

    /// A round spot that fades to its rim. A line shows its middle column.
    const Texture softSpot;
    gl::Vertices buffer;

private:
    void addQuad(const std::array<Vertex, 4>& corners);
    Mesh::Part partSince(std::size_t firstIndex) const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<ParticleSystem::Speck> specks;
};

} // namespace engine
