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
    return !drawn.empty() && !place.empty() &&
           Bounds::around(place.center(), place.size() * 2).contains(drawn.center());
}

} // namespace

std::vector<TakeWatch::Held> TakeWatch::heldItems() {
    std::vector<Held> held;
    for (const auto& slot : CameraControls::inventory)
        if (slot) held.push_back({slot->itemId, slot->pickupTimestamp});
    return held;
}

TakeWatch::TakeWatch() : before(heldItems()), touched(CameraControls::focusObject) {
    if (!touched) return;
    touchedObject = touched->gameObject;
    for (const Element* element : CameraControls::registeredElements())
        if (isShown(element)) shown.push_back(element);
}

std::optional<std::string> TakeWatch::fault() const {
    if (!CameraControls::instance || CameraControls::hasLevelEnded() || !touchedObject) return {};
    const std::vector<Held> after = heldItems();
    const auto taken = std::ranges::find_if(after, [&](const Held& item) { return !std::ranges::count(before, item); });
    if (taken == after.end()) return {};
    if (!isShown(touched) || !touched->usable) return {};
    // A place that holds what is put into it stays for the next one, and what stood in it has gone.
    const Bounds place = touchBounds(touched);
    const auto left = [&](const Element* element) { return !isShown(element) && stoodIn(element, place); };
    if (std::ranges::any_of(shown, left)) return {};
    return fmt::format("{} gave {} and is still there to be taken again", touched->name,
                       LevelBase::items.at(std::size_t(taken->itemId)));
}

} // namespace tolvane
