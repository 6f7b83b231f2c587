/*
 * Builds meshes, among them two stock shapes made on first use and then shared, and works out
 * smooth normals. The constructor takes over the vectors and derives parts, bounds and the count
 * of bytes held, all of which it needs the triangles for. After that, uploaded() may free them.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

MeshPtr makeSphere() {
    constexpr std::uint32_t Rings = 12, Sectors = 20;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
        for (std::uint32_t sector = 0; sector <= Sectors; ++sector) {
            const Vec2 uv{float(sector) / Sectors, float(ring) / Rings};
            const Vec3 normal = Quat::euler(90 - 180 * uv.y, -360 * uv.x, 0) * Vec3::forward;
            vertices.push_back({normal / 2, normal, {}, uv});
            if (ring == Rings || sector == Sectors) continue;
            // A row has 21 vertices, the last at the first's position but with u at 1, so that the
            // texture closes. Ring 1, sector 2 gives low 23 and high 44.
            const std::uint32_t low = ring * (Sectors + 1) + sector, high = low + Sectors + 1;
            // At a pole the row's vertices coincide, so one triangle of each square would have no
            // area: the last ring leaves out this one, ring 0 the next.
            if (ring + 1 < Rings) indices.insert(indices.end(), {low, high, high + 1});
            if (ring > 0) indices.insert(indices.end(), {low, high + 1, low + 1});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

MeshPtr makeQuad() {
    std::vector<Vertex> vertices;
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        vertices.push_back({{uv.x - 0.5f, uv.y - 0.5f, 0}, Vec3::back, {}, uv});
    return std::make_shared<Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Part> parts, Use use)
    : vertexData(std::move(vertices)), indexData(std::move(indices)), partData(std::move(parts)), use(use) {
    if (partData.empty()) partData.push_back({0, std::uint32_t(indexData.size())});
    for (const Vertex& vertex : vertexData) box.include(vertex.position);
    // Capacity rather than size, since that is the memory held.
    share.set((long long)(vertexData.capacity() * sizeof(Vertex) + indexData.capacity() * sizeof(std::uint32_t)));
}

Mesh::~Mesh() = default;

// Spans taken from vertices() or indices() before this dangle once the triangles are dropped.
void Mesh::uploaded() const {
    if (use != Use::DrawingOnly || !dropDrawnCopies) return;
    dropped = true;
    // Assigning empty braces would keep the memory.
    vertexData = std::vector<Vertex>();
    indexData = std::vector<std::uint32_t>();
    share.set(0);
}

MeshPtr Mesh::sphere() {
    static const MeshPtr mesh = makeSphere();
    return mesh;
}

MeshPtr Mesh::quad() {
    static const MeshPtr mesh = makeQuad();
    return mesh;
}

void Mesh::computeNormals(std::span<Vertex> vertices, std::span<const std::uint32_t> indices) {
    std::vector<Vec3> sums(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](std::size_t which) { return vertices[indices[i + which]].position; };
        // The product's length is twice the triangle's area, so larger triangles weigh more: legs
        // of 2 and 1 add a vector of length 2. Vertices at one place with different indices are
        // not smoothed together.
        const Vec3 areaNormal = cross(corner(1) - corner(0), corner(2) - corner(0));
        for (const std::uint32_t index : indices.subspan(i, 3)) sums[index] += areaNormal;
    }
    // Props are modelled a hundredth of their size, so these sums can be far smaller than what counts as zero.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float size = length(sums[i]);
        vertices[i].normal = size > 0 ? sums[i] / size : Vec3::zero;
    }
}

} // namespace engine
