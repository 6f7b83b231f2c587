/*
 * Uploads a mesh with its triangles regrouped into clusters that lie close together, each with
 * bounds and a facing, so that parts of a mesh can be left out when it is drawn. `GpuMesh::of`
 * builds this when first asked and again in a new context. The constructor takes each part's
 * triangles, `addClusters` splits them until they are few enough, and `vertices` receives the new
 * index order.
 */
#include "engine/render/passes/GpuMesh.h"

#include "engine/io/Log.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::uint64_t meshesUploaded = 0;

struct Triangle {
    std::array<std::uint32_t, 3> corners;
    Vec3 center;
};

/// Splits across the longest side, keeping the order within each half; gives the size of the first.
std::size_t splitInSpace(std::span<Triangle> triangles) {
    Bounds centers;
    Vec3 sum;
    for (const Triangle& triangle : triangles) {
        centers.include(triangle.center);
        sum += triangle.center;
    }
    const Vec3 size = centers.size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
    // The mean, not the midpoint: centres at 0, 1, 2 and 9 have a mean of 3, so three go first and
    // one goes after.
    const float middle = sum[axis] / float(triangles.size());
    const auto rest = std::stable_partition(triangles.begin(), triangles.end(),
                                            [&](const Triangle& each) { return each.center[axis] < middle; });
    return std::size_t(rest - triangles.begin());
}

/// What a mesh's clusters are gathered into as it is uploaded.
struct Gathered {
    std::vector<std::uint32_t> indices;
    std::vector<Bounds> runs;
    std::vector<Vec3> corners;
};

void addClusters(const Mesh& mesh, std::span<Triangle> triangles, std::vector<GpuMesh::Cluster>& clusters,
                 Gathered& gathered) {
    const std::size_t split = triangles.size() > GpuMesh::MaxClusterTriangles ? splitInSpace(triangles) : 0;
    // Centres that coincide all land on one side. They then stay one cluster, however many, where
    // splitting again would never end.
    if (split > 0 && split < triangles.size()) {
        addClusters(mesh, triangles.first(split), clusters, gathered);
        addClusters(mesh, triangles.subspan(split), clusters, gathered);
        return;
    }
    GpuMesh::Cluster& cluster = clusters.emplace_back();
    cluster.triangles = {std::uint32_t(gathered.indices.size()), std::uint32_t(3 * triangles.size())};
    cluster.firstRun = std::uint32_t(gathered.runs.size());
    std::vector<Vec3>& corners = gathered.corners;
    corners.clear();
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        // Runs start afresh with each cluster, so its last run may be shorter.
        if (i % GpuMesh::RunTriangles == 0) gathered.runs.emplace_back();
        for (const std::uint32_t corner : triangles[i].corners) {
            gathered.indices.push_back(corner);
            corners.push_back(mesh.vertices()[corner].position);
            cluster.bounds.include(corners.back());
            gathered.runs.back().include(corners.back());
        }
    }
    cluster.facing = Facing::of(corners);
}

std::vector<Triangle> trianglesOf(const Mesh& mesh, Mesh::Part part) {
    const auto indices = mesh.indices().subspan(part.first, part.count);
    // Whole triangles only: 7 indices make 2, and the last index is dropped. Index 4 becomes
    // corner 1 of triangle 1.
    std::vector<Triangle> triangles(indices.size() / 3);
    for (std::size_t i = 0; i < 3 * triangles.size(); ++i) {
        triangles[i / 3].corners[i % 3] = indices[i];
        triangles[i / 3].center += mesh.vertices()[indices[i]].position / 3;
    }
    return triangles;
}

} // namespace

GpuMesh& GpuMesh::of(const Mesh& mesh) {
    if (!mesh.gpuBuffers || !static_cast<GpuMesh&>(*mesh.gpuBuffers).vertices.exists()) {
        // Built before `uploaded` is called, as the constructor still reads the mesh's triangles.
        mesh.gpuBuffers = std::make_unique<GpuMesh>(mesh);
        mesh.uploaded();
    }
    return static_cast<GpuMesh&>(*mesh.gpuBuffers);
}

GpuMesh::GpuMesh(const Mesh& mesh) : serial(++meshesUploaded) {
    if (!mesh.hasTriangles()) {
        // Its triangles went with the window that held them; nothing is left to draw it from.
        Log::error("A mesh that was only drawn cannot be drawn again in a new window");
        // Each part gets an empty list of clusters, so nothing is drawn for it.
        partClusters.resize(mesh.parts().size());
        // Even an empty upload makes `vertices` exist, so `of` does not come back here at every
        // draw in this window.
        vertices.upload({}, {});
        return;
    }
    Gathered gathered;
    gathered.indices.reserve(mesh.indices().size());
    gathered.runs.reserve(mesh.indices().size() / 3 / RunTriangles + mesh.parts().size() * 2);
    gathered.corners.reserve(3 * MaxClusterTriangles);
    for (const Mesh::Part part : mesh.parts()) {
        std::vector<Triangle> triangles = trianglesOf(mesh, part);
        addClusters(mesh, triangles, partClusters.emplace_back(), gathered);
    }
    vertices.upload(mesh.vertices(), gathered.indices);
    runBounds.assign(gathered.runs.begin(), gathered.runs.end());
}

} // namespace engine
