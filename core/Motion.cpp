/*
 * Moves and turns elements one frame's step at a time towards a goal, tells when they are near
 * enough to it, and turns a finger's circling into a change of an element's state. The stepping
 * functions keep nothing between calls, so a caller repeats them each frame and asks the matching
 * closeness test when to stop. Only the drag has a memory: the arm from the element's centre to
 * the finger in `dragRotateLastVector`, which `DragEnd` clears so that the next drag starts
 * afresh.
 */
#include "core/ControllerRig.h"
#include "core/LevelBase.h"
#include "engine/math/Functions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace tolvane {
namespace {

// A speed of 1 allows 90 degrees a second, so a speed of 2 over a frame of 0.02 seconds turns by
// 3.6 at most.
Quat turnedTowards(Quat current, Vec3 eulerAngle, float speed) {
    return rotateTowards(current, Quat::euler(eulerAngle), speed * 90 * LevelTime::deltaTime);
}

/// How much of the view a pixel spans, in pointer units, on a screen of this shape and width.
float pointerUnitsPerPixel(float fieldOfView, float aspect, float pixelsWide) {
    return 2 * maths::tan(radians(fieldOfView) / 2) * aspect / worldUnitsPerPointerUnit(1) / pixelsWide;
}

/// The length of a way on this screen in pixels of the usual one, 720 by 1280, that show as much of the view.
float inUsualPixels(float pixels) {
    constexpr float UsualWidth = 720, UsualHeight = 1280;
    const float usual = pointerUnitsPerPixel(CameraControls::fieldOfViewFor(UsualWidth / UsualHeight),
                                             UsualWidth / UsualHeight, UsualWidth);
    const float here =
        pointerUnitsPerPixel(CameraControls::mainCamera->fieldOfView, Screen::aspect(), Screen::size().x);
    return pixels * (here / usual);
}

/// The share of a turn by which the finger has gone counter-clockwise around the element since the last call. The
/// dead zone covers the same middle of the element in every window.
float turnAround(const Element& element, float deadZone) {
    const Vec3 centre = CameraControls::mainCamera->worldToScreenPoint(element.gameObject->position());
    const Vec2 arm = (CameraControls::customMouseInput() - centre).xy();
    // The arm is stored before the tests, so it follows the finger through the dead zone too. On
    // the way out only the turn since the last call counts, not all that went by inside.
    const Vec2 last = std::exchange(LevelBase::dragRotateLastVector, arm);
    // A zero `last` marks the first call of a drag, which has nothing to measure from.
    if (last == Vec2{} || inUsualPixels(length(arm)) < deadZone || nearlyEqual(last, arm)) return 0;
    // From (100, 0) to (0, 100) the cross product is 10000 and the dot product 0, a quarter turn,
    // so the result is 0.25. The way back gives -0.25.
    return maths::atan2(cross(last, arm), dot(last, arm)) / (2 * Pi);
}

} // namespace

void LevelBase::moveTowardsPosition(Element* elementMover, const Element* elementTo, float speed) {
    SceneObject& mover = *elementMover->gameObject;
    mover.setPosition(moveTowards(mover.position(), elementTo->gameObject->position(), speed * LevelTime::deltaTime));
}

void LevelBase::moveTowardsLocalPosition(Element* elementMover, const Element* elementTo, float speed, float offX,
                                         float offY, float offZ) {
    SceneObject& mover = *elementMover->gameObject;
    // Each local position is relative to its own parent, so the mover lands on the target only
    // where both parents' spaces agree.
    const Vec3 target = elementTo->gameObject->localPosition() + Vec3{offX, offY, offZ};
    mover.setLocalPosition(moveTowards(mover.localPosition(), target, speed * LevelTime::deltaTime));
}

void LevelBase::moveTowardsRotation(Element* elementMover, Vec3 eulerAngle, float speed) {
    SceneObject& mover = *elementMover->gameObject;
    mover.setRotation(turnedTowards(mover.rotation(), eulerAngle, speed));
}

void LevelBase::moveTowardsLocalRotation(Element* elementMover, Vec3 eulerAngle, float speed) {
    SceneObject& mover = *elementMover->gameObject;
    mover.setLocalRotation(turnedTowards(mover.localRotation(), eulerAngle, speed));
}

// The comparison is strict: a distance of 0 fails even when the two coincide.
bool LevelBase::closeEnoughPosition(const Element* elementMover, const Element* elementTo, float distance) {
    return length(elementMover->gameObject->position() - elementTo->gameObject->position()) < distance;
}

bool LevelBase::closeEnoughLocalPosition(const Element* elementMover, const Element* elementTo, float distance) {
    return length(elementMover->gameObject->localPosition() - elementTo->gameObject->localPosition()) < distance;
}

bool LevelBase::closeEnoughRotation(const Element* elementMover, Vec3 eulerAngle, float distance) {
    return angleBetween(elementMover->gameObject->rotation(), Quat::euler(eulerAngle)) < distance;
}

bool LevelBase::closeEnoughLocalRotation(const Element* elementMover, Vec3 eulerAngle, float distance) {
    return angleBetween(elementMover->gameObject->localRotation(), Quat::euler(eulerAngle)) < distance;
}

float LevelBase::dragRotate(InteractionEventType type, Element* element, bool performRotation, float magnitude,
                            float deadZone) {
    if (type == InteractionEventType::DragEnd) {
        dragRotateLastVector = {};
        // The state is set once more, unchanged, with true where the steps of the drag pass false.
        if (performRotation) stateSet(element, element->current, true);
    }
    if (type != InteractionEventType::Drag) return 0;
    const float change = turnAround(*element, deadZone) * magnitude;
    if (performRotation && change != 0) stateSet(element, element->current + change, false);
    return change;
}

} // namespace tolvane
