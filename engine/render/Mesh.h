#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Vertex.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Triangles in one or more parts, each drawn with a material of its own. A mesh never changes: make another.
/// Seen from the front, a triangle's corners run clockwise, and its normal is `cross(b - a, c - a)`.
class Mesh {
public:
    /// A run of indices.
    struct Part {
        std::uint32_t first = 0, count = 0;
    };

    /// Without parts, all triangles are one part.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Part> parts = {});
    ~Mesh();

    /// A ball of diameter 1, and a square of side 1 in x and y that faces backwards.
    static std::shared_ptr<const Mesh> sphere();
    static std::shared_ptr<const Mesh> quad();
    static void computeNormals(std::span<Vertex> vertices, std::span<const std::uint32_t> indices);

    std::span<const Vertex> vertices() const { return vertexData; }
    std::span<const std::uint32_t> indices() const { return indexData; }
    std::span<const Part> parts() const { return partData; }
    const Bounds& bounds() const { return box; }

    /// What a back end derives from the mesh when it first needs it, and what goes with the mesh.
    struct Derived {
        virtual ~Derived() = default;
    };
    mutable std::unique_ptr<Derived> gpuBuffers, searchTree;

private:
    std::vector<Vertex> vertexData;
    std::vector<std::uint32_t> indexData;
    std::vector<Part> partData;
    Bounds box;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace engine
