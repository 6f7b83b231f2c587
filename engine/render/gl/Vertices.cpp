#include "engine/render/gl/Vertices.h"

#include <cstddef>

namespace engine::gl {
namespace {

void describeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

} // namespace

void Vertices::upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(array.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void Vertices::draw(Mesh::Part part) {
    glBindVertexArray(array.name());
    glDrawElements(GL_TRIANGLES, GLsizei(part.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(part.first * sizeof(std::uint32_t)));
}

} // namespace engine::gl
