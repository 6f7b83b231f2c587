/*
 * Gathers what one camera sees into two sorted lists of draws. `collect` tests each renderer
 * against the layers and the view, a method for its type turns it into draws, and `add` ranks
 * these and files them under `opaque` or `blended`. Draws hold pointers to vertices, transforms,
 * materials and the shared sprite buffer, so the lists are good only while those stay in place.
 */
#include "engine/render/passes/DrawList.h"

#include "engine/render/Sight.h"
#include "engine/render/passes/GpuMesh.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Affine WorldSpace;

// Lower ranks are drawn first. A crate 10 away with a half diagonal of 1 gets 11, while ground 5
// away with one of 50 gets 55 and comes later. Blended things 20 and 5 away get -20 and -5, the
// far one first.
float rankOf(Shader shader, const Bounds& bounds, Vec3 eye) {
    const float centerDistance = distance(bounds.center(), eye);
    // Going by its far side puts the ground after what stands on it.
    if (isOpaque(shader)) return centerDistance + length(bounds.halfExtents());
    // Water reaches behind whatever floats or shines above it, wherever its middle is.
    return shader == Shader::Water ? -Infinity : -centerDistance;
}

void sortByRank(std::vector<Draw>& draws) {
    // This sort is not stable, so `sequence` settles equal ranks, such as those of several waters.
    std::ranges::sort(draws, {}, [](const Draw& draw) { return std::pair(draw.rank, draw.sequence); });
}

} // namespace

void DrawList::collect(const Frustum& view, LayerMask layers) {
    opaque.clear();
    blended.clear();
    facingAwayTriangles = 0;
    sprites.clear();
    for (const Renderer* renderer : Renderer::all()) {
        if (!hasLayer(layers, renderer->object().layer) || !view.reaches(renderer->worldBounds())) continue;
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer))
            addMesh(*mesh, view);
        else if (const auto* line = dynamic_cast<const LineRenderer*>(renderer))
            addLine(*line, view);
        else if (const auto* system = dynamic_cast<const ParticleSystem*>(renderer))
            addParticles(*system, view);
    }
    // Lines and particles have all been added by now; their draws refer to ranges of this one
    // buffer.
    sprites.upload();
    sortByRank(opaque);
    sortByRank(blended);
}

void DrawList::addMesh(const MeshRenderer& renderer, const Frustum& view) {
    GpuMesh& mesh = GpuMesh::of(*renderer.mesh);
    const Affine& toWorld = renderer.object().localToWorld();
    // Whether a triangle faces the eye is the same in the mesh's own space, a mirror aside, which the surfaces undo
    // by turning the winding that counts as the front. A flattened mesh is drawn whole.
    const bool judgesFacing = sight::enabled && std::isnormal(toWorld.determinant());
    // Moving the eye once saves moving each cluster's facing. With the mesh shifted by 10 along x,
    // an eye at x = 12 is judged from x = 2.
    const Vec3 eye = judgesFacing ? toWorld.inverse().point(view.eye.position) : Vec3::zero;
    for (int part = 0; part < renderer.partCount(); ++part) {
        const Material& material = renderer.material(part);
        // Light added is drawn from both sides.
        const bool culled = judgesFacing && material.shader != Shader::Additive;
        for (const GpuMesh::Cluster& cluster : mesh.clusters(part)) {
            const Bounds bounds = cluster.bounds.transformed(toWorld);
            if (!view.reaches(bounds)) continue;
            if (culled && cluster.facing.facesAway(eye)) {
                // Counted after the view test, so clusters out of view are not in it.
                facingAwayTriangles += cluster.triangles.count / 3;
                continue;
            }
            add({&mesh.vertices, cluster.triangles, &toWorld, &renderer, &material, material.shader,
                 material.texture.get()},
                bounds, view);
        }
    }
}

void DrawList::addLine(const LineRenderer& line, const Frustum& view) {
    const Material& material = line.material();
    const bool isBeam = material.shader == Shader::Additive && !material.texture;
    const Texture* texture = isBeam ? &sprites.softSpot : material.texture.get();
    add({&sprites.buffer, sprites.add(line, view), &WorldSpace, nullptr, &material, material.shader, texture, true},
        line.worldBounds(), view);
}

void DrawList::addParticles(const ParticleSystem& system, const Frustum& view) {
    const Shader shader = system.settings.additive ? Shader::Additive : Shader::Blended;
    add({&sprites.buffer, sprites.add(system, view), &WorldSpace, nullptr, &system.material(), shader,
         &sprites.softSpot, true},
        system.worldBounds(), view);
}

void DrawList::add(Draw draw, const Bounds& bounds, const Frustum& view) {
    const bool fadedOut = !isOpaque(draw.shader) && draw.material->color.a * draw.material->tint.a <= 0;
    draw.rank = rankOf(draw.shader, bounds, view.eye.position);
    // A rank that is not a number would break the order the sort relies on.
    if (draw.triangles.count == 0 || fadedOut || std::isnan(draw.rank)) return;
    std::vector<Draw>& list = isOpaque(draw.shader) ? opaque : blended;
    draw.sequence = list.size();
    list.push_back(draw);
}

} // namespace engine
