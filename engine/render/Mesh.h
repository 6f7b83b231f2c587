#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Held.h"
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

    /// What reads the triangles besides the renderer.
    enum class Use {
        Everything,
        /// Nothing: no collider, decal or ray reads them, so once the renderer holds its own copy, the program's copy
        /// may go, where `dropDrawnCopies` allows it. Its bounds and parts stay.
        DrawingOnly,
    };
    /// Whether meshes that are only drawn let go of their triangles once uploaded. The game does; development tools,
    /// which look along rays through everything that is drawn, keep them.
    static inline bool dropDrawnCopies = false;

    /// Without parts, all triangles are one part.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Part> parts = {},
         Use use = Use::Everything);
    ~Mesh();

    /// A ball of diameter 1, and a square of side 1 in x and y that faces backwards.
    static std::shared_ptr<const Mesh> sphere();
    static std::shared_ptr<const Mesh> quad();
    static void computeNormals(std::span<Vertex> vertices, std::span<const std::uint32_t> indices);

    /// Empty once a mesh that is only drawn has been uploaded.
    std::span<const Vertex> vertices() const { return vertexData; }
    std::span<const std::uint32_t> indices() const { return indexData; }
    std::span<const Part> parts() const { return partData; }
    const Bounds& bounds() const { return box; }
    /// Whether the program still holds the triangles, which it always does unless the mesh is only drawn.
    bool hasTriangles() const { return !dropped; }
    bool onlyDrawn() const { return use == Use::DrawingOnly; }
    /// Called by the renderer once it holds its own copy.
    void uploaded() const;

    /// What a back end derives from the mesh when it first needs it, and what goes with the mesh.
    struct Derived {
        virtual ~Derived() = default;
    };
    mutable std::unique_ptr<Derived> gpuBuffers, searchTree;

private:
    // Mutable only so that a mesh that is only drawn can let them go.
    mutable std::vector<Vertex> vertexData;
    mutable std::vector<std::uint32_t> indexData;
    std::vector<Part> partData;
    Bounds box;
    Use use;
    mutable bool dropped = false;
    mutable held::Share share{held::meshBytes};
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace engine
