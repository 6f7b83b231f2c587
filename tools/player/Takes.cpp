#include "tools/player/Takes.h"

#include "core/LevelBase.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

bool isShown(const Element* element) {
    return element->visible && element->gameObject->activeInHierarchy();
}

/// Where a touch finds the element: its colliders, and those of the elements that pass their touches on to it.
Bounds touchBounds(const Element* element) {
    Bounds bounds;
    for (const Element* other : CameraControls::registeredElements()) {
        const bool receives =
            other == element || (!other->forwardId.empty() && other->forwardId == element->gameObject->name);
        if (!receives) continue;
        for (const Component* component : other->gameObject->components())
            if (const auto* collider = dynamic_cast<const Collider*>(component))
                bounds.include(collider->worldBounds());
    }
    return bounds;
}

Bounds drawnBounds(const Element* element) {
    Bounds bounds;
    for (const MeshRenderer* renderer : element->gameObject->getInChildren<MeshRenderer>())
        bounds.include(renderer->worldBounds());
    return bounds;
}

/// Whether what the element shows stood within the place where the touch found the other, as a block stands in its
/// slot.
bool stoodIn(const Element* element, const Bounds& place) {
    const Bounds drawn = drawnBounds(element);
    return !drawn.empty() && !place.empty() && place.contains(drawn.center());
}

} // namespace

std::vector<Ref<SceneObject>> TakeWatch::slotCopies() {
    std::vector<Ref<SceneObject>> copies;
    for (const auto& slot : CameraControls::inventory) copies.emplace_back(slot ? slot->gameObject : nullptr);
    return copies;
}

TakeWatch::TakeWatch() : before(slotCopies()), touched(CameraControls::focusObject) {
    for (const Ref<SceneObject>& copy : before) heldBefore.push_back(copy.get() != nullptr);
    if (!touched) return;
    touchedObject = touched->gameObject;
    for (const Element* element : CameraControls::registeredElements())
        if (isShown(element)) shown.push_back(element);
}

std::optional<std::string> TakeWatch::fault() const {
    if (!CameraControls::instance || CameraControls::hasLevelEnded() || !touchedObject) return {};
    // A slot that shows another copy than before has taken something in this touch.
    const std::vector<Ref<SceneObject>> after = slotCopies();
    std::size_t slot = 0;
    while (slot < after.size() && (!after[slot] || after[slot].get() == before[slot].get())) ++slot;
    if (slot == after.size()) return {};
    if (!isShown(touched) || !touched->usable) return {};
    // What is given for an item that the touch used up, as a bucket comes back empty from the bed it watered, is that
    // item changed: the place needs another such item before it can give again.
    for (std::size_t held = 0; held < before.size(); ++held) {
        const SceneObject* copy = before[held].get();
        if (heldBefore[held] &&
            std::ranges::none_of(after, [&](const Ref<SceneObject>& now) { return now && now.get() == copy; }))
            return {};
    }
    // A place that holds what is put into it stays for the next one, and what stood in it has gone.
    const Bounds place = touchBounds(touched);
    const auto left = [&](const Element* element) { return !isShown(element) && stoodIn(element, place); };
    if (std::ranges::any_of(shown, left)) return {};
    return fmt::format("{} gave {} and is still there to be taken again", touched->name,
                       LevelBase::items.at(std::size_t(CameraControls::inventory[slot]->itemId)));
}

} // namespace tolvane
