#include "core/TurnsUnderTheFinger.h"
#include "core/controller/Steps.h"
#include "engine/io/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "shell/hints/WalkthroughSystem.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

using namespace controller;

namespace {

constexpr float PointerUnitsPerQuad = 40;
constexpr float FingerRadius = 0.5f; ///< A touch that misses everything tries again with this width.
constexpr int MaxHits = 100;

struct Touch {
    /// False after a press that came while input was disabled: neither its holds nor its release count.
    bool accepted = false;
    bool dispatchedDragEnd = true;
    std::optional<Vec3> lastDrag; ///< In pixels.
    Vec2 lastPointer;             ///< Where the finger was on the last frame of the touch.
    float gain = 1;               ///< How much further than the finger the drag counts: see `leverGain`.
    int slot = -1;                ///< The slot holding an item that the touch began on.
} touch;

Element* forwarded(Element* touched);

/// A lever taken nearer its axis than the point that its level keeps under the finger turns as much faster, and one
/// taken further out as much slower, so that the point taken stays under the finger: the drag counts for the arm's
/// length over the way from the axis out to where the finger met the lever. One taken nearer its axis than a third of
/// its arm counts as taken at that third, so that the least stir does not send it flying; a touch that met it only
/// by a finger's breadth counts as one at its grip. One taken on the far side of its axis from its grip goes round the
/// other way across the screen, and the drag counts the other way.
float leverGain(const Element* touched, const Ray& ray) {
    constexpr float NearestShare = 1.0f / 3;
    static std::array<RayHit, MaxHits> hits;
    const SceneObject* object = touched ? touched->gameObject.get() : nullptr;
    const TurnsUnderTheFinger* lever = object ? object->get<TurnsUnderTheFinger>() : nullptr;
    if (!lever) return 1;
    std::optional<RayHit> taken;
    // What hands its touches on to the lever, as a glass that it carries, is the lever's to the finger too.
    for (const RayHit& hit : Physics::rayCastAll(ray, hits))
        if (Element* met = ElementReference::of(*hit.object);
            met && (met == touched || forwarded(met) == touched) && (!taken || hit.distance < taken->distance))
            taken = hit;
    if (!taken) return 1;
    const Vec3 axis = normalized(lever->axis), out = object->toLocalPoint(taken->point) - lever->pivot;
    const Vec3 across = out - axis * dot(out, axis);
    const float gain = lever->arm / std::max(length(across), lever->arm * NearestShare);
    return dot(across, lever->reach) < 0 ? -gain : gain;
}

Element* nearestTouchable(std::span<const RayHit> hits, const Element& camera) {
    Element* nearest = nullptr;
    float nearestDistance = Infinity;
    for (const RayHit& hit : hits) {
        Element* element = ElementReference::of(*hit.object);
        if (element && hit.distance < nearestDistance && isTouchableFrom(*element, camera)) {
            nearest = element;
            nearestDistance = hit.distance;
        }
    }
    return nearest;
}

Element* forwarded(Element* touched) {
    if (!touched || touched->forwardId.empty()) return touched;
    for (Element* element : Controls::registeredElements()) {
        const std::string_view ownName = std::string_view(element->name).substr(element->name.rfind('.') + 1);
        if (ownName == touched->forwardId) return element->usable && element->visible ? element : touched;
    }
    return touched;
}

Ray rayThrough(Vec2 screenPoint) {
    return Controls::mainCamera->screenPointToRay(screenPoint);
}

void clearDrag() {
    Controls::difference = Controls::differenceFrame = Vec3::zero;
    Controls::differenceDistance = 0;
}

bool isTap() {
    return Controls::differenceDistance < Controls::TapThreshold;
}

void press(Vec2 pointer) {
    touch = {.accepted = true, .dispatchedDragEnd = false, .lastDrag = {}, .lastPointer = pointer};
    Controls::syncHitObject(rayThrough(pointer));
    Controls::draggingItemIndex = -1;

    const std::span<SceneObject* const> interfaceHits = PointerEvents::rayCast(pointer);
    for (const SceneObject* pressed : interfaceHits)
        if (const int slot = pressSlot(*pressed); slot >= 0) touch.slot = slot;
    if (interfaceHits.empty()) {
        Controls::focusObject = Controls::hitObject;
    } else if (Controls::draggingItemIndex < 0) {
        // The touch is the interface's: what lies behind the slot is not touched, or selecting an item there would
        // use it at once.
        Controls::focusObject = Controls::fakeGuiElement;
        Controls::hitObject = nullptr;
    }
    Controls::syncFocusedState();
    touch.gain = leverGain(Controls::focusObject, rayThrough(pointer));

    Controls::downPosition = Controls::pointerPointAt(pointer);
    clearDrag();
    if (Controls::focusObject) playUnlessPlaying(Controls::focusObject->soundGrab);
}

void hold(Vec2 pointer) {
    touch.dispatchedDragEnd = false;
    touch.lastPointer = pointer;
    const Vec3 travel = (Controls::downPosition - Controls::pointerPointAt(pointer)) * touch.gain;
    Controls::differenceFrame = travel - Controls::difference;
    // Whether the touch is a tap is the finger's own way.
    Controls::differenceDistance += length(Controls::differenceFrame) / std::abs(touch.gain);
    if (const Vec3 pixels = Controls::customMouseInput(); pixels != touch.lastDrag) {
        Controls::difference = travel;
        touch.lastDrag = pixels;
    }
    Controls::processEvent(InteractionEventType::Drag);
}

void letGoOfFocus(bool released) {
    if (!Controls::focusObject) return;
    if (const std::optional<Sound>& slide = Controls::focusObject->soundSlide; slide && slide->isPlaying()) {
        slide->source->stop();
        if (released) slide->source->mute = false;
    }
    playUnlessPlaying(Controls::focusObject->soundRelease);
}

void endTouch() {
    touch.dispatchedDragEnd = true;
    touch.lastDrag.reset();
    Controls::draggingItemIndex = -1;
    Controls::hitObject = Controls::focusObject = nullptr;
    Controls::syncFocusedState();
    forgetViewTurn();
}

/// An item carried out of its slot and let go over the view is held out to what lies under the finger, as a tap
/// there with the item selected would hold it out: a key dragged onto its lock goes in. Whatever does not take it,
/// it flies back to its slot, and stays selected.
void drop(int slot, Vec2 pointer) {
    const SceneObject* carried = Controls::inventory[slot]->gameObject.get();
    if (PointerEvents::rayCast(pointer).empty()) {
        Controls::selectedItemIndex = slot;
        Controls::syncHitObject(rayThrough(pointer));
        Controls::focusObject = Controls::hitObject;
        Controls::syncFocusedState();
        clearDrag();
        if (Controls::focusObject) playUnlessPlaying(Controls::focusObject->soundGrab);
        Controls::processEvent(InteractionEventType::Up);
        Controls::processEvent(InteractionEventType::DragEnd);
        letGoOfFocus(true);
        endTouch();
    }
    if (Controls::inventory[slot] && Controls::inventory[slot]->gameObject.get() == carried) returnToSlot(slot);
}

void release(Vec2 pointer) {
    updateBackButton(true);
    if (Controls::focusObject != Controls::fakeGuiElement) {
        Controls::syncHitObject(rayThrough(pointer));
        Controls::syncFocusedState();
    }
    Controls::difference = (Controls::downPosition - Controls::pointerPointAt(pointer)) * touch.gain;
    Controls::differenceFrame = Vec3::zero;

    if (isTap()) Controls::processEvent(InteractionEventType::Up);
    Controls::processEvent(InteractionEventType::DragEnd);
    letGoOfFocus(true);
    returnDraggedItem();
    const int carried = carriedSlot();
    endTouch();
    if (carried >= 0) drop(carried, pointer);
}

// Also ends a touch that a close-up, a note or a hint has cut short.
void idle() {
    updateBackButton(false);
    if (Controls::focusObject && isTap()) Controls::processEvent(InteractionEventType::Up);
    if (!touch.dispatchedDragEnd) Controls::processEvent(InteractionEventType::DragEnd);
    letGoOfFocus(false);
    clearDrag();
    const int carried = carriedSlot();
    endTouch();
    returnToSlot(carried);
}

void logObjectUnder(Vec2 pointer) {
    Controls::syncHitObject(rayThrough(pointer));
    if (Controls::hitObject) Log::info(Controls::hitObject->gameObject->name);
}

} // namespace

void controller::resetPointer() {
    touch = {};
    Controls::focusObject = Controls::hitObject = nullptr;
    Controls::downPosition = Vec3::zero;
    clearDrag();
    forgetViewTurn();
}

void controller::readPointer(bool inputDisabled) {
    const Vec2 pointer = Controls::customMouseInput().xy();
    if (Input::wentDown(PointerButton::Middle)) logObjectUnder(pointer);
    advanceReplay();
    if (Input::wentDown() || isReplayStepDue()) touch.accepted = false;

    const bool followsTouch = !inputDisabled && touch.accepted;
    if (!inputDisabled && pointerWentDown())
        press(pointer);
    else if (followsTouch && pointerIsHeld())
        hold(pointer);
    else if (followsTouch && pointerWentUp()) {
        // A finger that moves and lifts between two frames has still moved: a crane turns for it as for any other
        // stretch of the drag, and a flick that long is no tap.
        if (pointer != touch.lastPointer) hold(pointer);
        release(pointer);
    } else
        idle();
}

int controller::carriedSlot() {
    const bool carries = Controls::inventoryMode == InventoryMode::Tap && touch.accepted && !touch.dispatchedDragEnd &&
                         touch.slot >= 0 && !isTap();
    return carries && Controls::inventory[touch.slot] ? touch.slot : -1;
}

bool controller::isTouchableFrom(const Element& element, const Element& camera) {
    return element.usable && element.visible && element.gameObject &&
           element.instance->isInAnyOf(camera.instance->groups);
}

// The quad counts as endless, so that a drag goes on in the widest window and beyond its edge.
Vec3 controller::screenQuadPoint(Vec2 screenPoint) {
    const Ray ray = rayThrough(screenPoint);
    const Vec3 normal = Controls::screenQuad->forward();
    return ray.at(dot(Controls::screenQuad->position() - ray.origin, normal) / dot(ray.direction, normal));
}

Vec3 CameraControls::pointerPointAt(Vec2 screenPoint) {
    const Vec3 onQuad = screenQuad->toLocalPoint(screenQuadPoint(screenPoint));
    return Vec3{onQuad.x, onQuad.y, 0} * PointerUnitsPerQuad;
}

Element* CameraControls::elementAlong(const Ray& ray) {
    static const LayerMask touchable = ~layerMask("ItemSlot", "Item");
    static std::array<RayHit, MaxHits> sharedHits;

    const Element* camera = getCurrentCamera();
    if (!camera) return nullptr;
    Element* found = nearestTouchable(Physics::rayCastAll(ray, sharedHits, Infinity, touchable), *camera);
    if (!found)
        found = nearestTouchable(Physics::sphereCastAll(ray, FingerRadius, sharedHits, Infinity, touchable), *camera);
    return forwarded(found);
}

bool CameraControls::isInputDisabled() {
    return isActionCameraRunning() || WalkthroughSystem::isPlaying() || isNoteShown();
}

} // namespace tolvane
