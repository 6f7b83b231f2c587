#include "engine/render/passes/Sightlines.h"

#include "engine/render/Sight.h"
#include "engine/render/passes/GpuMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// Views that the player looks around in make a new one at each rest; the oldest are let go.
constexpr std::size_t MostViews = 48;

bool sameBounds(const Bounds& a, const Bounds& b) {
    return a.min == b.min && a.max == b.max;
}

} // namespace

bool Sightlines::View::operator==(const View& other) const {
    return eye.position == other.eye.position && eye.rotation == other.eye.rotation && spread == other.spread &&
           nearPlane == other.nearPlane && farPlane == other.farPlane && width == other.width &&
           height == other.height && samples == other.samples && layers == other.layers;
}

bool Sightlines::Stamp::operator==(const Stamp& other) const {
    return toWorld == other.toWorld && sameBounds(bounds, other.bounds) && mesh == other.mesh &&
           opaqueParts == other.opaqueParts;
}

Sightlines::Stamp Sightlines::stampOf(const Renderer& renderer) {
    Stamp stamp{renderer.object().localToWorld(), renderer.worldBounds()};
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) {
        stamp.mesh = mesh->mesh ? GpuMesh::of(*mesh->mesh).serial : 0;
        for (int part = 0; part < mesh->partCount() && part < 32; ++part)
            if (isOpaque(mesh->material(part).shader)) stamp.opaqueParts |= 1u << part;
        // A part past the 32nd counts as always changing its opacity, so that it hides nothing.
        if (mesh->partCount() > 32) stamp.opaqueParts = ~0u;
    }
    return stamp;
}

std::uint64_t Sightlines::keyOf(const Draw& draw) {
    const auto mix = [](std::uint64_t hash, std::uint64_t value) {
        return (hash ^ value) * 0x100000001b3ull + (hash >> 29);
    };
    std::uint64_t hash = 0xcbf29ce484222325ull;
    hash = mix(hash, reinterpret_cast<std::uintptr_t>(draw.renderer));
    hash = mix(hash, reinterpret_cast<std::uintptr_t>(draw.vertices));
    hash = mix(hash, draw.triangles.first);
    return mix(hash, draw.triangles.count);
}

void Sightlines::forget() {
    seen.clear();
    current = nullptr;
    stamps.clear();
    changes.clear();
    moving.clear();
}

bool Sightlines::needsFinding(const View& view) {
    // A level's views are let go as the next one loads.
    const float loaded = Time::now() - Time::sinceSceneLoad();
    if (level != loaded) {
        forget();
        level = loaded;
    }
    noteChanges();
    const auto match = std::ranges::find_if(seen, [&](const Seen& each) { return each.view == view; });
    if (match == seen.end()) {
        if (seen.size() >= MostViews) seen.erase(seen.begin());
        seen.push_back({.view = view});
        current = &seen.back();
    } else {
        current = &*match;
    }
    // A view is only worked out once it has stood still for a frame, so that a glide or a turn costs nothing more.
    if (current->framesStill++ < 1) return false;
    return !current->foundAt || !stillHolds(*current);
}

void Sightlines::noteChanges() {
    std::size_t stillFound = 0, added = 0;
    for (const Renderer* renderer : Renderer::all()) {
        if (moving.contains(renderer)) continue;
        const Stamp stamp = stampOf(*renderer);
        const auto [at, isNew] = stamps.try_emplace(renderer, stamp);
        // What has come since only hides more.
        if (isNew) {
            ++added;
            continue;
        }
        if (at->second == stamp) {
            ++stillFound;
            continue;
        }
        // Whatever it hid may show now.
        changes.emplace_back(renderer, at->second.opaqueParts != 0 || stamp.opaqueParts != 0);
        moving.insert(renderer);
        stamps.erase(at);
    }
    if (stamps.size() > stillFound + added) {
        // What has gone may have hidden something; what is not among the running is forgotten.
        const auto running = Renderer::all();
        const std::unordered_set<const Renderer*> now(running.begin(), running.end());
        std::erase_if(stamps, [&](const auto& entry) {
            if (now.contains(entry.first)) return false;
            changes.emplace_back(entry.first, true);
            return true;
        });
    }
}

bool Sightlines::stillHolds(const Seen& view) const {
    for (std::size_t i = *view.foundAt; i < changes.size(); ++i)
        if (changes[i].second) return false;
    return true;
}

void Sightlines::find(DrawList& list, Surfaces& surfaces, Vec3 eye, bool withShadows) {
    Seen& view = *current;
    view.foundAt = changes.size();
    view.hidden.clear();
    // What has moved hides nothing.
    std::vector<Draw> standing;
    for (const Draw& draw : list.opaque)
        if (draw.renderer && stamps.contains(draw.renderer)) standing.push_back(draw);
    if (standing.empty()) return;

    // The same programs draw the depth here as later, so that a surface meets its own depth exactly.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    surfaces.draw(standing, eye, withShadows);
    glDepthMask(GL_FALSE);
    std::vector<GLuint> queries(standing.size());
    glGenQueries(GLsizei(queries.size()), queries.data());
    for (std::size_t i = 0; i < standing.size(); ++i) {
        glBeginQuery(GL_ANY_SAMPLES_PASSED, queries[i]);
        surfaces.draw(std::span(&standing[i], 1), eye, withShadows);
        glEndQuery(GL_ANY_SAMPLES_PASSED);
    }
    for (std::size_t i = 0; i < standing.size(); ++i) {
        GLuint passed = 1;
        glGetQueryObjectuiv(queries[i], GL_QUERY_RESULT, &passed);
        if (passed == 0) view.hidden.insert(keyOf(standing[i]));
    }
    glDeleteQueries(GLsizei(queries.size()), queries.data());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
}

void Sightlines::apply(DrawList& list) {
    sight::lastDropped = {};
    if (!current || !current->foundAt) {
        if (sight::showDropped) list.opaque.clear();
        return;
    }
    const Seen& view = *current;
    std::erase_if(list.opaque, [&](const Draw& draw) {
        sight::lastDropped.opaqueTriangles += draw.triangles.count / 3;
        const bool moved = !draw.renderer || moving.contains(draw.renderer);
        if (moved) sight::lastDropped.movingTriangles += draw.triangles.count / 3;
        const bool hidden = !moved && view.hidden.contains(keyOf(draw));
        if (hidden) {
            ++sight::lastDropped.clusters;
            sight::lastDropped.triangles += draw.triangles.count / 3;
        }
        return hidden != sight::showDropped;
    });
    if (sight::showDropped) list.blended.clear();
}

} // namespace engine
