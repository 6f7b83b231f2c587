/*
 * Sorts a mesh's triangles into a binary tree, stored as a flat list in which each node comes
 * before its descendants. `of` builds it once and keeps it in the mesh, so later changes to the
 * mesh's vertices do not reach a tree that exists.
 */
#include "engine/physics/TriangleTree.h"

#include "engine/io/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t leafSize = 6;

/// A little larger than the triangles, so that rounding never hides one that lies in a side of the bounds.
Bounds looseBounds(std::span<const shapes::Triangle> group) {
    Bounds bounds;
    for (const auto& [a, b, c] : group)
        for (Vec3 corner : {a, b, c}) bounds.include(corner);
    const Vec3 slack = Vec3::one * (1e-4f * length(bounds.size()));
    return {bounds.min - slack, bounds.max + slack};
}

int longestAxis(Vec3 size) {
    return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

} // namespace

const TriangleTree& TriangleTree::of(const Mesh& mesh) {
    if (!mesh.searchTree) mesh.searchTree = std::make_unique<TriangleTree>(mesh);
    return static_cast<const TriangleTree&>(*mesh.searchTree);
}

TriangleTree::TriangleTree(const Mesh& mesh) {
    if (!mesh.hasTriangles()) Log::error("A mesh that is only drawn has no triangles for rays to meet");
    const auto corner = [&](std::size_t i) { return mesh.vertices()[mesh.indices()[i]].position; };
    triangles.reserve(mesh.indices().size() / 3);
    for (std::size_t i = 0; i + 2 < mesh.indices().size(); i += 3)
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    if (!triangles.empty()) addNode(triangles);
}

void TriangleTree::addNode(std::span<shapes::Triangle> group) {
    const std::size_t index = nodes.size();
    // Valid because `group` is always a part of `triangles`, which must not grow while nodes are
    // added. Nodes are reached by index, since the recursion may move them.
    nodes.push_back({.bounds = looseBounds(group), .first = std::uint32_t(group.data() - triangles.data())});
    if (group.size() <= leafSize) {
        nodes[index].count = std::uint32_t(group.size());
    } else {
        const int axis = longestAxis(nodes[index].bounds.size());
        const std::size_t half = group.size() / 2;
        // Reorders in place, so each half stays one unbroken run. The sum of the corners orders
        // triangles as their centers would. Thirteen triangles split into 6 and 7, and the 7 into
        // 3 and 4.
        std::ranges::nth_element(group, group.begin() + std::ptrdiff_t(half), {},
                                 [&](const shapes::Triangle& t) { return (t.a + t.b + t.c)[axis]; });
        addNode(group.first(half));
        addNode(group.subspan(half));
    }
    nodes[index].next = std::uint32_t(nodes.size());
}

} // namespace engine
