#include "engine/render/gl/Vertices.h"

#include "engine/render/Drawn.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <vector>

namespace engine::gl {
namespace {

void describeAttribute(GLuint location, GLint size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

/// A vertex without its place in a picture, for the many meshes that have none: the shaders then read the place that
/// every vertex would have had, the corner at nought.
struct Unpictured {
    Vec3 position;
    PackedNormal normal;
    Color32 color;
};
static_assert(sizeof(Unpictured) == offsetof(Vertex, uv));

/// A software renderer places all triangles on the calling thread before its other threads fill any. Handing them over
/// in batches lets both work at once. It keeps memory for as many batches as were ever under way, so those are few.
struct Batches {
    void add(std::uint32_t triangles) {
        if (context != openContext) *this = {.context = openContext};
        waiting += triangles;
        if (waiting < BatchTriangles) return;
        waiting = 0;
        std::rotate(underWay.begin(), underWay.begin() + 1, underWay.end());
        if (const GLsync oldest = std::exchange(underWay.back(), glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0))) {
            glClientWaitSync(oldest, 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(oldest);
        }
        glFlush();
    }

    static constexpr std::uint32_t BatchTriangles = 12000;

    unsigned context = 0;
    std::uint32_t waiting = 0;
    std::array<GLsync, 2> underWay{};
} batches;

void hold(long long& bytes, long long now) {
    drawn::bytesHeld += now - bytes;
    bytes = now;
}

} // namespace

Vertices::~Vertices() {
    hold(bytes, 0);
}

void Vertices::upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(array.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
    // The renderer keeps its own copy of each, so what it need not hold is left out.
    const bool pictured = usage != GL_STATIC_DRAW ||
                          std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.uv != PackedUv(); });
    std::size_t vertexBytes = vertices.size_bytes();
    if (pictured) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertices.data(), usage);
    } else {
        // Written straight into the renderer's copy, so that no third one is made on the way.
        vertexBytes = vertices.size() * sizeof(Unpictured);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), nullptr, usage);
        if (!vertices.empty()) {
            auto* plain = static_cast<Unpictured*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexBytes),
                                                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
            if (plain)
                for (const Vertex& vertex : vertices) *plain++ = {vertex.position, vertex.normal, vertex.color};
            glUnmapBuffer(GL_ARRAY_BUFFER);
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.name());
    // Most meshes have too few vertices to need four bytes an index.
    shortIndices = vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t(1);
    if (shortIndices) {
        static std::vector<std::uint16_t> narrow; // Kept, so that streamed sprites do not allocate each frame.
        narrow.assign(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * sizeof(std::uint16_t)), narrow.data(), usage);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    }
    hold(bytes, (long long)(vertexBytes + indices.size() * (shortIndices ? 2 : 4)));
    const std::size_t stride = pictured ? sizeof(Vertex) : sizeof(Unpictured);
    describeAttribute(0, 3, GL_FLOAT, stride, offsetof(Vertex, position));
    describeAttribute(1, 4, GL_INT_2_10_10_10_REV, stride, offsetof(Vertex, normal));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, color));
    if (pictured) {
        describeAttribute(3, 2, GL_UNSIGNED_SHORT, stride, offsetof(Vertex, uv));
    } else {
        // Read from the context rather than the buffer: that value is never set, and stays at nought.
        glDisableVertexAttribArray(3);
    }
}

void Vertices::draw(Mesh::Part part) {
    glBindVertexArray(array.name());
    const std::size_t indexSize = shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, GLsizei(part.count), shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(part.first * indexSize));
    ++drawn::draws;
    drawn::triangles += part.count / 3;
    if (inSoftware) batches.add(part.count / 3);
}

} // namespace engine::gl
