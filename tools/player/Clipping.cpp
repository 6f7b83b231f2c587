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

/// The edges of the mesh's triangles that lie in the box and pass through a face of the other mesh.
int piercings(const MeshRenderer& edges, const Bounds& within, const MeshRenderer& faces, int enough) {
    const Affine& place = edges.object().localToWorld();
    const Affine& other = faces.object().localToWorld();
    const std::span<const Vertex> vertices = edges.mesh->vertices();
    const std::span<const std::uint32_t> indices = edges.mesh->indices();
    int count = 0;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3 corners[3] = {place.point(vertices[indices[t]].position),
                                 place.point(vertices[indices[t + 1]].position),
                                 place.point(vertices[indices[t + 2]].position)};
        for (int e = 0; e < 3; ++e) {
            const Vec3 a = corners[e], b = corners[(e + 1) % 3];
            if (!within.contains(a) && !within.contains(b)) continue;
            const float length = distance(a, b);
            if (length < 1e-4f) continue;
            // A face is met from its front only, so the edge is followed both ways.
            const Vec3 way = (b - a) / length;
            const bool pierces = Physics::rayCastMesh({a, way}, *faces.mesh, other, length) ||
                                 Physics::rayCastMesh({b, -way}, *faces.mesh, other, length);
            if (pierces && ++count >= enough) return count;
        }
    }
    return count;
}

bool meet(const MeshRenderer& a, const MeshRenderer& b) {
    const Bounds ab = a.worldBounds(), bb = b.worldBounds();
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
    for (const Renderer* renderer : Renderer::all()) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        if (!mesh || !isSolid(*mesh)) continue;
        solids.push_back(mesh);
        const Affine pose = mesh->object().localToWorld();
        const auto [known, fresh] = poses.try_emplace(mesh, pose);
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
            const bool meeting = meet(*part, *other);
            const auto [first, fresh] = metAtFirst.try_emplace(pair, meeting);
            if (fresh || first->second || !meeting || !told.insert(pair).second) continue;
            lines.push_back(fmt::format("{} passes into {} in \"{}\"", nameOf(&mover), nameOf(&still), step));
            if (found) found(lines.back());
        }
    }
}

} // namespace tolvane
