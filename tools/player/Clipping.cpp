#include "tools/player/Clipping.h"

#include "core/CameraControls.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

/// How many edges of one must pierce the other's faces: a single one is a graze, as where a hinge rubs its frame.
constexpr int Piercings = 3;
/// Parts are looked at every few frames: a moving part is seen often enough on its way.
constexpr int FramesBetweenLooks = 4;
/// What a part sinks into, as a floor or a wall far larger than itself, hides it: it goes in, as a door into its
/// footing, and does not come through.
constexpr float FarLarger = 4;

float extent(const Bounds& bounds) {
    const Vec3 size = bounds.size();
    return std::max({size.x, size.y, size.z});
}

/// Drawn in the place as the player sees it, opaque: no item on its way to a slot, drawn over everything, and no glow.
bool isSolid(const MeshRenderer& renderer) {
    if (!renderer.mesh || renderer.mesh->indices().empty()) return false;
    if (!hasLayer(CameraControls::mainCamera->layers, renderer.object().layer)) return false;
    for (int i = 0; i < renderer.materialCount(); ++i)
        if (renderer.material(i).shader != Shader::Lit) return false;
    return true;
}

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y && a.min.z < b.max.z &&
           b.min.z < a.max.z;
}

/// A part as it stands at one look.
struct Placed {
    const MeshRenderer& renderer;
    Affine place;

    Bounds bounds() const { return renderer.mesh->bounds().transformed(place); }
};

/// The edges of the mesh's triangles that lie in the box and pass through a face of the other mesh.
int piercings(const Placed& edges, const Bounds& within, const Placed& faces, int enough) {
    const std::span<const Vertex> vertices = edges.renderer.mesh->vertices();
    const std::span<const std::uint32_t> indices = edges.renderer.mesh->indices();
    int count = 0;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3 corners[3] = {edges.place.point(vertices[indices[t]].position),
                                 edges.place.point(vertices[indices[t + 1]].position),
                                 edges.place.point(vertices[indices[t + 2]].position)};
        for (int e = 0; e < 3; ++e) {
            const Vec3 a = corners[e], b = corners[(e + 1) % 3];
            if (!within.contains(a) && !within.contains(b)) continue;
            const float length = distance(a, b);
            if (length < 1e-4f) continue;
            // A face is met from its front only, so the edge is followed both ways.
            const Vec3 way = (b - a) / length;
            const Mesh& mesh = *faces.renderer.mesh;
            const bool pierces = Physics::rayCastMesh({a, way}, mesh, faces.place, length) ||
                                 Physics::rayCastMesh({b, -way}, mesh, faces.place, length);
            if (pierces && ++count >= enough) return count;
        }
    }
    return count;
}

bool meet(const Placed& a, const Placed& b) {
    const Bounds ab = a.bounds(), bb = b.bounds();
    if (!overlap(ab, bb)) return false;
    Bounds common;
    common.include(Vec3{std::max(ab.min.x, bb.min.x), std::max(ab.min.y, bb.min.y), std::max(ab.min.z, bb.min.z)});
    common.include(Vec3{std::min(ab.max.x, bb.max.x), std::min(ab.max.y, bb.max.y), std::min(ab.max.z, bb.max.z)});
    const int found = piercings(a, common, b, Piercings);
    return found >= Piercings || found + piercings(b, common, a, Piercings - found) >= Piercings;
}

std::string nameOf(const SceneObject* object) {
    return object->path();
}

} // namespace

void ClippingWatch::afterFrame(Player& player) {
    if (!CameraControls::instance || CameraControls::hasLevelEnded()) return;
    if (++frames % FramesBetweenLooks == 0) look(player.currentStep());
}

void ClippingWatch::look(const std::string& step) {
    std::vector<const MeshRenderer*> solids, moving;
    // Where each part stood at the last look: a pair is first looked at as it comes near, and whether the two met
    // where they first showed is judged where they stood before that move.
    std::map<const MeshRenderer*, Affine> before;
    for (const Renderer* renderer : Renderer::all()) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        if (!mesh || !isSolid(*mesh)) continue;
        solids.push_back(mesh);
        const Affine pose = mesh->object().localToWorld();
        const auto [known, fresh] = poses.try_emplace(mesh, pose);
        before.emplace(mesh, known->second);
        if (!fresh && !(known->second == pose)) moving.push_back(mesh);
        known->second = pose;
    }
    for (const MeshRenderer* part : moving) {
        const SceneObject& mover = part->object();
        const Bounds bounds = part->worldBounds();
        for (const MeshRenderer* other : solids) {
            const SceneObject& still = other->object();
            // What a part carries, or is carried by, moves with it.
            if (other == part || mover.isWithin(still) || still.isWithin(mover)) continue;
            const Bounds otherBounds = other->worldBounds();
            if (!overlap(bounds, otherBounds)) continue;
            const float size = extent(bounds), otherSize = extent(otherBounds);
            if (std::max(size, otherSize) > FarLarger * std::min(size, otherSize)) continue;
            const Pair pair = &mover < &still ? Pair{&mover, &still} : Pair{&still, &mover};
            const auto [first, fresh] = metAtFirst.try_emplace(pair, false);
            if (fresh) first->second = meet({*part, before.at(part)}, {*other, before.at(other)});
            if (first->second || told.contains(pair) ||
                !meet({*part, mover.localToWorld()}, {*other, still.localToWorld()}))
                continue;
            told.insert(pair);
            lines.push_back(fmt::format("{} passes into {} in \"{}\"", nameOf(&mover), nameOf(&still), step));
            if (found) found(lines.back());
        }
    }
}

} // namespace tolvane
