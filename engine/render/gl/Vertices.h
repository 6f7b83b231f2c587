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
    bool exists() const { return array.exists(); }
    void draw(Mesh::Part part);

private:
    VertexArray array;
    Buffer vertexBuffer, indexBuffer;
    bool shortIndices = false;
    long long bytes = 0; ///< Counted in what the renderer holds.
};

} // namespace engine::gl
