#include "engine/render/passes/Sightlines.h"

#include "engine/render/Frustum.h"
#include "engine/render/Sight.h"
#include "engine/render/passes/GpuMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// A thing that has moved stands still again once it has not changed for this many frames, so that one gliding
/// to a stop does not make every view work out its set again at each pause.
constexpr int FramesToRest = 2;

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
    // The lists keep their room for the next level.
    for (Seen& each : seen) {
        each.used = each.found = false;
        each.hidden.clear();
    }
    current = nullptr;
    things.clear();
    listed.clear();
    running.clear();
}

void Sightlines::makeRoom(std::size_t renderers, std::size_t clusters) {
    forget();
    level = Time::now() - Time::sinceSceneLoad();
    // Each view's room is that of its level, made anew rather than kept from a larger one.
    for (Seen& each : seen) {
        std::vector<std::uint64_t>().swap(each.hidden);
        each.hidden.reserve(clusters);
    }
    const auto fit = [](auto& list, std::size_t size) {
        std::remove_reference_t<decltype(list)>().swap(list);
        list.reserve(size);
    };
    fit(standingDraws, clusters);
    fit(queries, clusters);
    fit(things, renderers);
    fit(nextThings, renderers);
    fit(listed, renderers);
    fit(running, renderers);
}

bool Sightlines::needsFinding(const View& view) {
    // A level's views are let go as the next one loads.
    const float loaded = Time::now() - Time::sinceSceneLoad();
    if (level != loaded) {
        forget();
        level = loaded;
    }
    noteChanges();
    ++frames;
    const auto match = std::ranges::find_if(seen, [&](const Seen& each) { return each.used && each.view == view; });
    if (match == seen.end()) {
        current = &*std::ranges::min_element(seen, {}, [](const Seen& each) { return each.used ? each.lastUsed : 0; });
        current->view = view;
        current->used = true;
        current->found = current->stale = false;
        current->framesStill = 0;
        current->hidden.clear();
    } else {
        current = &*match;
    }
    current->lastUsed = frames;
    // A view is only worked out once it has stood still for a frame, so that a glide or a turn costs nothing more.
    if (current->framesStill++ < 1) return false;
    // Something that has come to rest in sight since may hide more, and something that has moved may show what was
    // hidden.
    return !current->found || current->stale;
}

void Sightlines::touch(const Bounds& bounds) {
    for (Seen& each : seen) {
        if (!each.used || !each.found || each.stale) continue;
        // What lies wholly out of a view's sight covers none of its pixels, and none of its clusters is drawn there.
        const View& view = each.view;
        each.stale = Frustum(view.eye, view.spread, view.nearPlane, view.farPlane).reaches(bounds);
    }
}

void Sightlines::note(Thing& thing, const Stamp& stamp) {
    if (thing.stamp == stamp) {
        if (thing.moving && ++thing.framesStill >= FramesToRest) {
            thing.moving = false;
            touch(thing.stamp.bounds);
        }
        return;
    }
    // Whatever it hid where it stood may show now.
    if (!thing.moving && (thing.stamp.opaqueParts != 0 || stamp.opaqueParts != 0)) touch(thing.stamp.bounds);
    thing.stamp = stamp;
    thing.moving = true;
    thing.framesStill = 0;
}

void Sightlines::noteChanges() {
    const std::span<Renderer* const> all = Renderer::all();
    if (!std::ranges::equal(all, listed)) {
        listed.assign(all.begin(), all.end());
        running.assign(all.begin(), all.end());
        std::ranges::sort(running);
    }
    // Walks the things as they were beside the renderers that run now, both in the order of their addresses.
    nextThings.clear();
    auto thing = things.begin();
    for (const Renderer* renderer : running) {
        for (; thing != things.end() && thing->renderer < renderer; ++thing) {
            // What has gone may have hidden something.
            if (!thing->moving) touch(thing->stamp.bounds);
        }
        if (thing != things.end() && thing->renderer == renderer) {
            note(*thing, stampOf(*renderer));
            nextThings.push_back(*thing++);
        } else {
            // What has come since shows what it shows in any case, and may hide more.
            nextThings.push_back({renderer, stampOf(*renderer)});
            if (nextThings.back().stamp.opaqueParts != 0) touch(nextThings.back().stamp.bounds);
        }
    }
    for (; thing != things.end(); ++thing)
        if (!thing->moving) touch(thing->stamp.bounds);
    things.swap(nextThings);
}

const Sightlines::Thing* Sightlines::standing(const Renderer* renderer) const {
    const auto at = std::ranges::lower_bound(things, renderer, {}, &Thing::renderer);
    return at != things.end() && at->renderer == renderer && !at->moving ? &*at : nullptr;
}

bool Sightlines::find(DrawList& list, Surfaces& surfaces, Vec3 eye, bool withShadows) {
    Seen& view = *current;
    ++sight::findings;
    view.found = true;
    view.stale = false;
    view.hidden.clear();
    // What moves hides nothing.
    standingDraws.clear();
    for (const Draw& draw : list.opaque)
        if (draw.renderer && standing(draw.renderer)) standingDraws.push_back(draw);
    if (standingDraws.empty()) return false;

    // The same programs draw here as later, in the same state, so that a surface meets its own depth exactly and the
    // renderer has no other programs to make for it than those that count the samples. Counting writes nothing, so
    // that the renderer need not shade what it counts.
    surfaces.draw(standingDraws, eye, withShadows);
    queries.resize(standingDraws.size());
    glGenQueries(GLsizei(queries.size()), queries.data());
    Surfaces::beginCounting();
    for (std::size_t i = 0; i < standingDraws.size(); ++i) {
        glBeginQuery(GL_ANY_SAMPLES_PASSED, queries[i]);
        surfaces.draw(std::span(&standingDraws[i], 1), eye, withShadows);
        glEndQuery(GL_ANY_SAMPLES_PASSED);
    }
    Surfaces::endCounting();
    for (std::size_t i = 0; i < standingDraws.size(); ++i) {
        GLuint passed = 1;
        glGetQueryObjectuiv(queries[i], GL_QUERY_RESULT, &passed);
        if (passed == 0) view.hidden.push_back(keyOf(standingDraws[i]));
    }
    glDeleteQueries(GLsizei(queries.size()), queries.data());
    std::ranges::sort(view.hidden);
    // Each pixel holds what the last drawn of the list's surfaces at its frontmost depth gives, as the frame would draw
    // it: the same surface, with the same program and at the same depth, since a surface left out reaches no pixel
    // at that depth. Something that moves or has no renderer would have to be drawn in among them.
    return standingDraws.size() == list.opaque.size();
}

void Sightlines::apply(DrawList& list) {
    sight::lastDropped = {};
    if (!current || !current->found) {
        if (sight::showDropped) list.opaque.clear();
        return;
    }
    const Seen& view = *current;
    std::erase_if(list.opaque, [&](const Draw& draw) {
        sight::lastDropped.opaqueTriangles += draw.triangles.count / 3;
        const bool moved = !draw.renderer || !standing(draw.renderer);
        if (moved) sight::lastDropped.movingTriangles += draw.triangles.count / 3;
        const bool hidden = !moved && std::ranges::binary_search(view.hidden, keyOf(draw));
        if (hidden) {
            ++sight::lastDropped.clusters;
            sight::lastDropped.triangles += draw.triangles.count / 3;
        }
        return hidden != sight::showDropped;
    });
    if (sight::showDropped) list.blended.clear();
}

} // namespace engine
