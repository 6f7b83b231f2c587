/*
 * Finds the interface objects under a point by testing a flat list of graphics, then sorts the
 * hits from the topmost down. A graphic is listed through add and remove, and the list holds plain
 * pointers, so it must be removed before it is destroyed. The hierarchy is climbed only for
 * graphics whose rectangle holds the point, and again to compare two hits. The result lives in a
 * shared buffer that the next search overwrites.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

struct Target {
    Graphic* graphic;
    Ref<UiRect> rect;
};

std::vector<Target> targets;
std::vector<SceneObject*> hits;

/// Whether the object lies on a running canvas, with no group or clip around it that keeps the pointer away.
bool isReachable(const SceneObject& object, Vec2 point) {
    for (const SceneObject* at = &object;; at = at->parent()) {
        if (const auto* group = at->get<CanvasGroup>(); group && group->running() && !group->blocksPointer)
            return false;
        if (const auto* clip = at->get<ClipRect>(); clip && clip->running())
            if (const auto* rect = at->get<UiRect>(); rect && !rect->containsScreenPoint(point)) return false;
        if (!at->parent()) {
            const Canvas* canvas = at->get<Canvas>();
            return canvas && canvas->running();
        }
    }
}

int depthOf(const SceneObject* object) {
    int depth = 0;
    while ((object = object->parent())) depth++;
    return depth;
}

bool isDrawnOver(const SceneObject* a, const SceneObject* b) {
    const int depthA = depthOf(a), depthB = depthOf(b);
    // The deeper object is lifted to the other's level, so that both can then climb in step.
    for (int depth = depthA; depth > depthB; depth--) a = a->parent();
    for (int depth = depthB; depth > depthA; depth--) b = b->parent();
    // One was an ancestor of the other, and a descendant is drawn over its ancestors.
    if (a == b) return depthA > depthB;

    // This ends at two siblings, or at two roots, whose parents are both null.
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    if (const SceneObject* parent = a->parent())
        return std::ranges::find(parent->children(), a) > std::ranges::find(parent->children(), b);
    const auto canvases = Canvas::all();
    return std::ranges::find(canvases, a->get<Canvas>()) > std::ranges::find(canvases, b->get<Canvas>());
}

} // namespace

void HitTest::add(Graphic& graphic) {
    targets.push_back({&graphic, graphic.object().get<UiRect>()});
    // A graphic adds at most one hit, so with this room objectsAt never has to allocate.
    hits.reserve(targets.capacity());
}

void HitTest::remove(Graphic& graphic) {
    std::erase_if(targets, [&](const Target& target) { return target.graphic == &graphic; });
}

std::span<SceneObject* const> HitTest::objectsAt(Vec2 point) {
    hits.clear();
    for (const auto& [graphic, rect] : targets) {
        if (!graphic->blocksPointer || !rect || !rect->containsScreenPoint(point)) continue;
        SceneObject* object = &graphic->object();
        // An object with several graphics is listed once.
        if (isReachable(*object, point) && std::ranges::find(hits, object) == hits.end()) hits.push_back(object);
    }
    std::ranges::sort(hits, isDrawnOver);
    return hits;
}

} // namespace engine
