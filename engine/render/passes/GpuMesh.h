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
        /// Where its runs' bounds start among the mesh's.
        std::uint32_t firstRun = 0;
    };

    /// Smaller clusters save fewer vertices than their draw calls cost.
    static constexpr std::size_t MaxClusterTriangles = 400;
    /// A cluster is also cut, in the order in which it is drawn, into runs of this many triangles, each with bounds of
    /// its own: a shadow redrawn in a small patch only needs the runs that reach it, where a cluster of a wide,
    /// sparse piece of decor can be tens of metres across.
    static constexpr std::size_t RunTriangles = 32;

    /// The bounds of each run of the cluster's triangles, in the mesh's own space.
    std::span<const Bounds> runs(const Cluster& cluster) const {
        return std::span(runBounds).subspan(cluster.firstRun,
                                            (cluster.triangles.count / 3 + RunTriangles - 1) / RunTriangles);
    }

    /// Uploads the mesh when it is first needed.
    static GpuMesh& of(const Mesh& mesh);
    explicit GpuMesh(const Mesh& mesh);

    std::span<const Cluster> clusters(std::size_t part) const { return partClusters[part]; }

    /// Unlike its address, never used again for another mesh.
    const std::uint64_t serial;
    gl::Vertices vertices;

private:
    std::vector<std::vector<Cluster>> partClusters;
    std::vector<Bounds> runBounds;
};

} // namespace engine
