#pragma once

#include "engine/physics/Shapes.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A mesh's triangles in nested bounds, so that a query looks at few of them.
class TriangleTree final : public Mesh::Derived {
public:
    /// Built when first asked for, and kept with the mesh.
    static const TriangleTree& of(const Mesh& mesh);

    explicit TriangleTree(const Mesh& mesh);

    /// The nearest contact that `test(triangle, reach)` finds among the triangles within `margin` of the path.
    template <class Test>
    std::optional<shapes::Contact> nearest(shapes::Path path, Vec3 margin, Test test) const {
        std::optional<shapes::Contact> best;
        for (std::size_t at = 0; at < nodes.size();) {
            const Node& node = nodes[at];
            if (!path.passes(node.bounds, margin)) {
                at = node.next;
                continue;
            }
            for (const shapes::Triangle& triangle : std::span(triangles).subspan(node.first, node.count)) {
                const std::optional<shapes::Contact> contact = test(triangle, path.reach);
                if (!contact) continue;
                if (contact->distance == 0) return contact;
                best = contact;
                path.reach = contact->distance;
            }
            ++at;
        }
        return best;
    }

private:
    /// A node's descendants follow it directly. Only leaves have triangles of their own.
    struct Node {
        Bounds bounds;
        std::uint32_t first = 0, count = 0;
        std::uint32_t next = 0; ///< The first node that is not below this one.
    };

    void addNode(std::span<shapes::Triangle> group);

    std::vector<shapes::Triangle> triangles;
    std::vector<Node> nodes;
};

} // namespace engine
