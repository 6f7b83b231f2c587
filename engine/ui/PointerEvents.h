#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

struct PointerEvent {
    Vec2 position; ///< In screen pixels.
    Vec2 delta;    ///< Since the previous event of this drag.
};

/// For components of interface objects. A press goes to the nearest object at or above the topmost hit that has a
/// listener, and there to all of them. A click is a press and a release on the same object without a drag between.
class PointerListener {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

/// A drag finds its listeners as a press does, and starts once the pointer has moved a few pixels.
class DragListener {
public:
    virtual void onDragStart(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

class PointerEvents {
public:
    /// The interface objects under a screen point, topmost first; valid until the next call. It allocates nothing.
    static std::span<SceneObject* const> rayCast(Vec2 point);
    /// Presses the object's button without a pointer.
    static void submit(SceneObject& object);

    /// For the loop: lays out the canvases and delivers this step's events; and forgets a touch in progress.
    static void step();
    static void reset();
};

} // namespace engine
