#pragma once

#include "engine/render/Facing.h"
#include "engine/render/gl/Vertices.h"

namespace engine {

/// A mesh as it is drawn. Large parts are cut into clusters of neighbouring triangles, so that a landscape in one
/// mesh is culled and ordered as well as one made of many.
class GpuMesh : public Mesh::Derived {
public:
    struct Cluster {
        Mesh::Part triangles;
        Bounds bounds;
        /// In the mesh's own space.
        Facing facing;
    };

    /// Smaller clusters save fewer vertices than their draw calls cost.
    static constexpr std::size_t MaxClusterTriangles = 400;

    /// Uploads the mesh when it is first needed.
    static GpuMesh& of(const Mesh& mesh);
    explicit GpuMesh(const Mesh& mesh);

    std::span<const Cluster> clusters(std::size_t part) const { return partClusters[part]; }

    /// Unlike its address, never used again for another mesh.
    const std::uint64_t serial;
    gl::Vertices vertices;

private:
    std::vector<std::vector<Cluster>> partClusters;
};

} // namespace engine
