#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Indexed triangles in the GPU's memory, laid out as the shaders' "vertex.glsl" expects.
class Vertices {
public:
    Vertices() = default;
    Vertices(const Vertices&) = delete;
    Vertices& operator=(const Vertices&) = delete;
    ~Vertices();

    void upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                GLenum usage = GL_STATIC_DRAW);
    bool exists() const { return !pieces.empty() && pieces.front().array.exists(); }
    void draw(Mesh::Part part);

private:
    /// A mesh of more vertices than two bytes can count is cut into runs of whole triangles of which each uses fewer,
    /// and each run reads from a run of vertices of its own, so that every index takes two bytes. A vertex that two
    /// runs share is held once for each.
    struct Piece {
        std::uint32_t firstIndex = 0;
        VertexArray array;
    };

    std::vector<Piece> pieces;
    Buffer vertexBuffer, indexBuffer;
    long long bytes = 0; ///< Counted in what the renderer holds.
};

} // namespace engine::gl
