#include "engine/render/gl/Vertices.h"

#include "engine/render/Drawn.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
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

/// Where a mesh is cut into pieces: which of its vertices each of the renderer's is, in order, and each index counted
/// from the first vertex of its piece.
struct Cut {
    std::vector<std::uint32_t> order, pieceIndices, pieceVertices;
    std::vector<std::uint16_t> indices;
};

constexpr std::size_t ShortIndexVertices = std::numeric_limits<std::uint16_t>::max() + std::size_t(1);

/// Takes the triangles in their order, so that every part and cluster keeps its run of indices and draws as before.
Cut cutIntoPieces(std::size_t vertexCount, std::span<const std::uint32_t> indices) {
    constexpr std::uint32_t Nowhere = std::numeric_limits<std::uint32_t>::max();
    Cut cut;
    cut.indices.reserve(indices.size());
    cut.order.reserve(vertexCount + vertexCount / 16);
    cut.pieceIndices.push_back(0);
    cut.pieceVertices.push_back(0);
    // Where each of the mesh's vertices was last placed among the renderer's; it belongs to the piece under way only
    // if that lies at or after the piece's first vertex.
    std::vector<std::uint32_t> placed(vertexCount, Nowhere);
    const auto inPiece = [&](std::uint32_t vertex) {
        return placed[vertex] != Nowhere && placed[vertex] >= cut.pieceVertices.back();
    };
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto triangle = indices.subspan(first, std::min<std::size_t>(3, indices.size() - first));
        const auto fresh =
            std::size_t(std::ranges::count_if(triangle, [&](std::uint32_t vertex) { return !inPiece(vertex); }));
        if (cut.order.size() - cut.pieceVertices.back() + fresh > ShortIndexVertices) {
            cut.pieceIndices.push_back(std::uint32_t(first));
            cut.pieceVertices.push_back(std::uint32_t(cut.order.size()));
        }
        for (const std::uint32_t vertex : triangle) {
            if (!inPiece(vertex)) {
                placed[vertex] = std::uint32_t(cut.order.size());
                cut.order.push_back(vertex);
            }
            cut.indices.push_back(std::uint16_t(placed[vertex] - cut.pieceVertices.back()));
        }
    }
    return cut;
}

} // namespace

Vertices::~Vertices() {
    hold(bytes, 0);
}

void Vertices::upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    // The renderer keeps its own copy of each, so what it need not hold is left out.
    const bool pictured = usage != GL_STATIC_DRAW ||
                          std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.uv != PackedUv(); });
    const std::size_t stride = pictured ? sizeof(Vertex) : sizeof(Unpictured);
    std::optional<Cut> cut;
    if (vertices.size() > ShortIndexVertices) cut = cutIntoPieces(vertices.size(), indices);
    const std::size_t vertexCount = cut ? cut->order.size() : vertices.size();
    const std::size_t vertexBytes = vertexCount * stride;

    if (pieces.empty()) pieces.emplace_back();
    pieces.resize(cut ? cut->pieceIndices.size() : 1);
    glBindVertexArray(pieces.front().array.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
    if (pictured && !cut) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertices.data(), usage);
    } else {
        // Written straight into the renderer's copy, so that no third one is made on the way.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), nullptr, usage);
        if (vertexCount > 0) {
            void* into = glMapBufferRange(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexBytes),
                                          GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
            const auto source = [&](std::size_t i) -> const Vertex& { return vertices[cut ? cut->order[i] : i]; };
            if (into && pictured) {
                auto* whole = static_cast<Vertex*>(into);
                for (std::size_t i = 0; i < vertexCount; ++i) whole[i] = source(i);
            } else if (into) {
                auto* plain = static_cast<Unpictured*>(into);
                for (std::size_t i = 0; i < vertexCount; ++i) {
                    const Vertex& vertex = source(i);
                    plain[i] = {vertex.position, vertex.normal, vertex.color};
                }
            }
            glUnmapBuffer(GL_ARRAY_BUFFER);
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.name());
    // Most meshes have too few vertices to need four bytes an index, and the rest are cut until they do not.
    if (cut) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(cut->indices.size() * sizeof(std::uint16_t)),
                     cut->indices.data(), usage);
    } else {
        static std::vector<std::uint16_t> narrow; // Kept, so that streamed sprites do not allocate each frame.
        narrow.assign(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * sizeof(std::uint16_t)), narrow.data(), usage);
    }
    hold(bytes, (long long)(vertexBytes + indices.size() * sizeof(std::uint16_t)));
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const std::size_t firstVertex = cut ? cut->pieceVertices[piece] : 0;
        pieces[piece].firstIndex = cut ? cut->pieceIndices[piece] : 0;
        glBindVertexArray(pieces[piece].array.name());
        // Both bindings belong to the piece's own array.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.name());
        const std::size_t base = firstVertex * stride;
        describeAttribute(0, 3, GL_FLOAT, stride, base + offsetof(Vertex, position));
        describeAttribute(1, 4, GL_INT_2_10_10_10_REV, stride, base + offsetof(Vertex, normal));
        describeAttribute(2, 4, GL_UNSIGNED_BYTE, stride, base + offsetof(Vertex, color));
        if (pictured) {
            describeAttribute(3, 2, GL_UNSIGNED_SHORT, stride, base + offsetof(Vertex, uv));
        } else {
            // Read from the context rather than the buffer: that value is never set, and stays at nought.
            glDisableVertexAttribArray(3);
        }
    }
}

void Vertices::draw(Mesh::Part part) {
    if (pieces.empty()) return;
    // A run that goes on past the end of one piece is drawn on from the next.
    auto piece = std::ranges::upper_bound(pieces, part.first, {}, &Piece::firstIndex) - 1;
    do {
        const auto next = piece + 1;
        const std::uint32_t count =
            next == pieces.end() ? part.count : std::min(part.count, next->firstIndex - part.first);
        glBindVertexArray(piece->array.name());
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(std::size_t(part.first) * sizeof(std::uint16_t)));
        ++drawn::draws;
        drawn::triangles += count / 3;
        if (inSoftware) batches.add(count / 3);
        part.first += count;
        part.count -= count;
        piece = next;
    } while (part.count > 0 && piece != pieces.end());
}

} // namespace engine::gl
