#pragma once

#include "engine/ui/Image.h"

#include <span>

namespace engine {

/// Keeps the running graphics in one flat list, so that finding what lies under the pointer walks no hierarchy.
class HitTest {
public:
    static void add(Graphic& graphic);
    static void remove(Graphic& graphic);
    /// Topmost first; valid until the next call.
    static std::span<SceneObject* const> objectsAt(Vec2 point);
};

} // namespace engine
