/*
 * Turns the pointer's state into hover, press, drag and click events for the components of
 * interface objects. Each step lays out the canvases, finds the topmost object, updates the hover
 * and then handles the press or the drag, and last the release. The touch in progress and the
 * hovered object are kept between steps as references, because listeners may destroy objects at
 * any point.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/HitTest.h"

namespace engine {
namespace {

/// In pixels: a finger trembles.
constexpr float DragThreshold = 10;

struct Touch {
    Ref<SceneObject> pressed, dragged;
    Vec2 lastPosition; ///< Of the press, and then of the latest drag event.
    bool isDragging = false;
};

Touch touch;
Ref<SceneObject> hovered;

template <class Listener>
Listener* asListener(Component* component) {
    return component->running() ? dynamic_cast<Listener*>(component) : nullptr;
}

template <class Listener>
SceneObject* nearestListening(SceneObject* object) {
    for (; object; object = object->parent())
        for (Component* component : object->components())
            if (asListener<Listener>(component)) return object;
    return nullptr;
}

/// A listener may destroy the object or change its components.
template <class Listener>
void send(Ref<SceneObject> object, void (Listener::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->components().size(); i++)
        if (Listener* listener = asListener<Listener>(object->components()[i])) (listener->*callback)(event);
}

void hover(Ref<SceneObject> object, Vec2 position) {
    if (object == hovered) return;
    send(std::exchange(hovered, object), &PointerListener::onPointerExit, {position});
    send(object, &PointerListener::onPointerEnter, {position});
}

void press(SceneObject* topmost, Vec2 position) {
    // The two are looked up separately: over a button in a scroll view, the button is pressed and
    // the view may be dragged.
    touch = {nearestListening<PointerListener>(topmost), nearestListening<DragListener>(topmost), position};
    send(touch.pressed, &PointerListener::onPointerDown, {position});
}

void drag(Vec2 position) {
    if (!touch.dragged || position == touch.lastPosition) return;
    const PointerEvent event{position, position - touch.lastPosition};
    if (!touch.isDragging) {
        // The last position stays at the press until the threshold is reached, so slow moves add
        // up: 4 pixels and then 7 more make 11, and the first onDrag carries all of them.
        if (length(event.delta) < DragThreshold) return;
        touch.isDragging = true;
        // A button inside a scroll view lets go as soon as the view moves.
        if (touch.pressed != touch.dragged)
            send(std::exchange(touch.pressed, nullptr), &PointerListener::onPointerUp, event);
        send(touch.dragged, &DragListener::onDragStart, event);
    }
    // From here on, each delta covers only the way since the previous event.
    touch.lastPosition = position;
    send(touch.dragged, &DragListener::onDrag, event);
}

void release(Vec2 position) {
    // The touch is emptied before any listener runs, so none of them finds a finished one.
    const Touch ended = std::exchange(touch, {});
    send(ended.pressed, &PointerListener::onPointerUp, {position});
    if (ended.isDragging)
        send(ended.dragged, &DragListener::onDragEnd, {position});
    else if (ended.pressed == hovered)
        send(ended.pressed, &PointerListener::onClick, {position});
}

} // namespace

std::span<SceneObject* const> PointerEvents::rayCast(Vec2 point) {
    return HitTest::objectsAt(point);
}

void PointerEvents::submit(SceneObject& object) {
    // The button still checks that it responds, so one that is not interactable ignores this too.
    if (Button* button = object.get<Button>()) button->onClick({});
}

void PointerEvents::step() {
    Canvas::refreshAll();
    const Vec2 position = Input::pointer();
    const auto hits = rayCast(position);
    const Ref<SceneObject> topmost = hits.empty() ? nullptr : hits.front();
    // The hover must be current before the release, which compares it with the pressed object to
    // decide on a click.
    hover(nearestListening<PointerListener>(topmost), position);
    if (Input::wentDown())
        press(topmost, position);
    else
        drag(position);
    // A press and release within one step are both delivered, and make a click.
    if (Input::wentUp()) release(position);
}

void PointerEvents::reset() {
    // Listeners are not told: no onPointerUp, onDragEnd or onPointerExit follows.
    touch = {};
    hovered = nullptr;
}

} // namespace engine
