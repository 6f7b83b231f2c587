#pragma once

#include "core/Element.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

/// Watches a touch that brings an item into the inventory. What the finger took leaves the scene with it: the element
/// touched is hidden or can no longer be used, or it took an item in exchange, or, where it is a place that holds
/// things and stays for the next one,
/// what stood in it has gone. Anything else could be taken again and again, or leaves a twin behind.
class TakeWatch {
public:
    /// Looks at the scene before the finger is lifted.
    TakeWatch();
    /// Once the finger is up: what the touch took and left standing, or nothing.
    std::optional<std::string> fault() const;

private:
    /// What each slot of the inventory shows: the copy of the thing taken into it, or none.
    static std::vector<Ref<SceneObject>> slotCopies();

    std::vector<Ref<SceneObject>> before;
    /// Which slots held something as the finger went down: a copy that has gone since was used up by the touch.
    std::vector<bool> heldBefore;
    const Element* touched = nullptr;
    Ref<SceneObject> touchedObject;
    std::vector<const Element*> shown;
};

} // namespace tolvane
