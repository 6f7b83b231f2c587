/*
 * Lays temporary effects over the view that the camera stack works out: close-ups with a
 * letterbox, shaking, and a short approach. A close-up is first a request in `actionCameraSignal`,
 * which `stepCloseUp` takes over once there is a current view. While that returns true it has
 * charge of the camera; `poseCamera` is what places it from the stack. All of it lives in
 * `effects`, and the stack's own pose is never altered, so each effect ends without having to be
 * undone.
 */
#include "core/ActionCameraFrame.h"
#include "core/controller/Steps.h"
#include "engine/math/Random.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>

namespace tolvane {

using namespace controller;

namespace {

constexpr float ShortestTransition = 0.05f;
constexpr float CutDistance = 1; ///< The view turns to a nearer close-up, and cuts to a farther one.
constexpr float ShakeRadius = 0.5f;
constexpr float ShowOffTime = 0.75f, ShowOffDistance = 2;

struct Effects {
    std::optional<View> actionCameraSignal;
    std::optional<View> actionCameraTarget; ///< While the close-up runs.
    float shakeTimestamp = -1;              ///< When the shake ends.
    float loadShowOffTime = -1;
} effects;

void showLetterbox(float extent) {
    SceneObject* frame = InGameUI::actionCameraFrame;
    if (!frame) return;
    setShown(frame, true);
    if (CanvasGroup* group = frame->get<CanvasGroup>()) group->alpha = extent;
    if (ActionCameraFrame* bars = frame->get<ActionCameraFrame>()) bars->extent = extent;
}

void lookAtCloseUp(const Element* target, float blend) {
    const View& view = Controls::escapeCamera();
    Pose pose = poseOf(target);
    // The nearness is measured from the current view's element. Within it the camera stays at the
    // stack's place and only turns by `blend`; beyond it the full pose applies at once and `blend`
    // has no effect.
    if (distance(view.reference->gameObject->position(), pose.position) <= CutDistance)
        pose = {stackPose().position, nlerp(lookRotation(view), pose.rotation, blend)};
    Controls::instance->object().setPose(pose);
}

bool isShaking() {
    return effects.shakeTimestamp >= 0 && LevelTime::time <= effects.shakeTimestamp;
}

} // namespace

void controller::resetCameraEffects() {
    effects = {};
    setShown(InGameUI::actionCameraFrame, false);
}

bool controller::stepCloseUp() {
    // A new request replaces a close-up that is still running.
    if (effects.actionCameraSignal && Controls::escapeCamera().reference)
        effects.actionCameraTarget = std::exchange(effects.actionCameraSignal, std::nullopt);
    if (!effects.actionCameraTarget) return false;

    const View& closeUp = *effects.actionCameraTarget;
    // Time counts from the request, so any wait before it is taken up is lost from its delay.
    const float elapsed = LevelTime::time - closeUp.timestamp;
    const float fullyIn = closeUp.delay + closeUp.transition;
    // With a delay of 1, a transition of 0.5 and a duration of 2, the view is fully in at 1.5,
    // starts to leave at 3.5 and ends at 4.
    const float end = fullyIn + closeUp.duration + closeUp.transition;
    if (elapsed >= end) {
        effects.actionCameraTarget.reset();
        setShown(InGameUI::actionCameraFrame, false);
        return true;
    }

    const float leaving = clamp01((end - elapsed) / closeUp.transition);
    if (elapsed >= closeUp.delay)
        lookAtCloseUp(closeUp.reference, std::min((elapsed - closeUp.delay) / closeUp.transition, leaving));
    // The bars close in from the request on, while the view waits for the delay: in that example
    // they stand at two thirds when the turn begins.
    showLetterbox(std::min(elapsed / fullyIn, leaving));
    return true;
}

bool controller::isCloseUpRequested() {
    return effects.actionCameraSignal.has_value();
}

void controller::poseCamera() {
    if (!Controls::escapeCamera().reference) return;
    Pose pose = stackPose();
    if (isShowingOff()) {
        // The root makes the approach fast at first: after a quarter of the time, 0.1875 seconds,
        // half of the distance is already covered.
        const float arrival = std::sqrt((LevelTime::time - effects.loadShowOffTime) / ShowOffTime);
        pose.position = pose * (Vec3::back * ShowOffDistance * (1 - arrival));
    }
    if (isShaking())
        pose.position += Vec3(Random::shared().inUnitBall()) * ShakeRadius;
    else
        stepMovementSound();
    Controls::instance->object().setPose(pose);
}

void controller::startShowOff() {
    effects.loadShowOffTime = LevelTime::time;
}

bool controller::isShowingOff() {
    return effects.loadShowOffTime >= 0 && LevelTime::time - effects.loadShowOffTime < ShowOffTime;
}

void CameraControls::showActionCamera(Element* cameraElement, float duration, float delay, float transition) {
    if (!cameraElement) return;
    View& closeUp = effects.actionCameraSignal.emplace();
    closeUp.reference = cameraElement;
    closeUp.timestamp = LevelTime::time;
    closeUp.duration = duration;
    closeUp.delay = delay;
    // The lower bound keeps `stepCloseUp` from dividing by zero.
    closeUp.transition = std::max(ShortestTransition, transition);
}

bool CameraControls::isActionCameraRunning() {
    return effects.actionCameraTarget.has_value();
}

void CameraControls::shakeCamera(float duration) {
    // Replaces the earlier end, so a later, shorter call can also cut a shake short.
    effects.shakeTimestamp = LevelTime::time + duration;
}

void CameraControls::stopShake() {
    effects.shakeTimestamp = -1;
}

} // namespace tolvane
