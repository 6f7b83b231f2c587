/*
 * Turns drags into turns of the view, or of the crane that its camera names, and fades the hints
 * for views that can be turned. `turnView` picks among three ways by camera type and crane: two
 * add one frame's stretch of the drag to the crane, while `lookAround` can also measure the view's
 * axes from their committed angles. The hints share one time: turning and `offerLookHint` set it,
 * `hideLookHint` clears it, and `showLookHints` reads its age.
 */
#include "core/AimsWithTheFinger.h"
#include "core/controller/Steps.h"
#include "shell/hints/WalkthroughSystem.h"
#include "shell/ingame/InGameUI.h"

namespace tolvane::controller {
namespace {

using enum CameraType;

constexpr float LookDegreesPerUnit = 20, CraneDegreesPerUnit = 15;
constexpr float CraneSpeedPerUnit = 60; ///< Degrees a second, for each unit that the finger is held off.
constexpr float DeadZone = 0.1f;
constexpr float HighestLook = 40;

// A negative time means no hint; its age is then at least 100 seconds, which the fades clamp to
// nothing.
constexpr float HintNeverShown = -100;
constexpr float HintDelay = 0.5f;

float rotationHintTimestamp = HintNeverShown;

/// How far the view may be turned to either side; zero where that is not how it turns.
float sidewaysLimit(CameraType type) {
    // The number in the type is the whole arc, so LookX50 allows 25 degrees to either side.
    // LookX360 gives zero here because `lookAround` wraps it rather than stopping it.
    switch (type) {
    case LookX50: return 25;
    case LookX100: return 50;
    case LookX150: return 75;
    case LookX200: return 100;
    case LookX250: return 125;
    default: return 0;
    }
}

bool canBeTurned(const Element& camera) {
    return camera.cameraType != Fixed || camera.cameraCrane;
}

// Euler angles read back from 0 to 360, whereas the limits may lie on both sides of zero.
float turnedWithin(float angle, float change, float low, float high) {
    // Brings the angle to within half a turn of the middle of the limits first: with limits of -30
    // and 30, a read 350 becomes -10, and a change of 5 gives -5 instead of jumping to 30.
    // Infinite limits have no finite middle, so the angle stays as read.
    if (const float middle = (low + high) / 2; std::isfinite(middle)) angle = middle + deltaAngle(middle, angle);
    return clamp(angle + change, low, high);
}

void turnCrane(const Element& camera, float yaw, std::optional<float> pitch = {}) {
    SceneObject& crane = *camera.cameraCrane->gameObject;
    Vec3 angles = crane.eulerAngles();
    angles.y = turnedWithin(angles.y, yaw, camera.cameraMinX, camera.cameraMaxX);
    if (pitch) angles.x = turnedWithin(angles.x, *pitch, camera.cameraMinY, camera.cameraMaxY);
    crane.setEulerAngles(angles);
}

/// Which way a sideways drag turns a crane: its own way, or, on a crane that aims with the finger, the way that takes
/// its aim across the view with the finger. A finger that goes right makes the drag's x fall.
float sidewaysSense(const SceneObject& crane) {
    const AimsWithTheFinger* aims = crane.get<AimsWithTheFinger>();
    if (!aims) return 1;
    const Vec3 up = crane.parent() ? crane.parent()->up() : Vec3::up;
    const Vec3 aim = crane.rotation() * aims->aim;
    // The cross product is the way the aim moves as the yaw grows. Where that is the view's right,
    // a finger going right, with a negative x, needs a positive yaw, hence the -1.
    return dot(cross(up, aim), Controls::mainCamera->object().right()) > 0 ? -1.0f : 1.0f;
}

void aimCrane(const Element& camera, Vec3 turn) {
    Element& crane = *camera.cameraCrane;
    const float pitch = camera.cameraType == LookCraneFree2InvertY ? turn.y : -turn.y;
    const float yaw = turn.x * sidewaysSense(*crane.gameObject);
    // The angles are kept on the crane and its rotation is built afresh from them, so no Euler
    // angles have to be read back.
    crane.craneX = clamp(crane.craneX + yaw, camera.cameraMinX, camera.cameraMaxX);
    crane.craneY = clamp(crane.craneY + pitch, camera.cameraMinY, camera.cameraMaxY);
    crane.gameObject->setLocalRotation(Quat::angleAxis(crane.craneX, Vec3::up) *
                                       Quat::angleAxis(crane.craneY, Vec3::right) * crane.originalLocalRotation);
}

void lookAround(View& view, bool commit) {
    const Element& camera = *view.reference;
    const Vec3 turn = Controls::difference * LookDegreesPerUnit;

    if (camera.cameraCrane) {
        if (Controls::focusObject == camera.cameraCrane || camera.cameraType != Fixed)
            turnCrane(camera, Controls::difference.x * LevelTime::deltaTime * CraneSpeedPerUnit);
    } else if (const float limit = sidewaysLimit(camera.cameraType); limit > 0) {
        const bool upsideDown = dot(camera.gameObject->up(), Vec3::down) > 0;
        // Starts from the committed angle because `difference` spans the whole drag: from 10
        // degrees, a drag of 0.5 adds 0.5 * 20 and gives 20, however many frames it took.
        view.axisX = clamp(view.commitedAxisX + (upsideDown ? -turn.x : turn.x), -limit, limit);
    }
    if (camera.cameraType == LookYP40) view.axisY = clamp(view.commitedAxisY + turn.y, 0, HighestLook);
    if (camera.cameraType == LookX360) view.axisX = wrap(view.commitedAxisX + turn.x, 360);

    if (commit) {
        view.commitedAxisX = view.axisX;
        view.commitedAxisY = view.axisY;
    }
}

void setAlpha(Image& hint, float alpha) {
    hint.color = Color::white.withAlpha(alpha);
}

} // namespace

bool dragReachesLevel() {
    return !canBeTurned(*Controls::escapeCamera().reference) ||
           (Controls::focusObject && Controls::focusObject->dragPriority);
}

bool turnView(InteractionEventType type, bool alreadyTurning) {
    View& view = Controls::escapeCamera();
    view.recenter = false;

    const Element& camera = *view.reference;
    const Element* crane = camera.cameraCrane;
    const CameraType kind = camera.cameraType;
    const bool craneGrabbed = crane && Controls::focusObject == crane;
    const bool leftDeadZone = length(Controls::difference) > DeadZone;
    // Cranes add to the angle they already have, so they take one frame's stretch; the whole drag
    // would be counted again on each frame.
    const Vec3 craneTurn = Controls::differenceFrame * CraneDegreesPerUnit;

    if ((craneGrabbed && kind == Fixed) || (crane && kind == LookCraneFree)) {
        turnCrane(camera, craneTurn.x, -craneTurn.y);
    } else if (crane && (kind == LookCraneFree2 || kind == LookCraneFree2InvertY)) {
        if (!leftDeadZone) return false;
        aimCrane(camera, craneTurn);
    } else {
        // A touch on an element must leave the dead zone before it turns the view, but once
        // turning it may come back near its start without being held up.
        if (Controls::focusObject && !leftDeadZone && !alreadyTurning) return false;
        lookAround(view, type == InteractionEventType::DragEnd);
        if (kind == Fixed) return true;
    }
    if (type != InteractionEventType::DragEnd) rotationHintTimestamp = LevelTime::time;
    return true;
}

void hideLookHint() {
    rotationHintTimestamp = HintNeverShown;
}

void offerLookHint() {
    const View& view = Controls::escapeCamera();
    if (rotationHintTimestamp < 0 && LevelTime::time - view.timestamp >= HintDelay && canBeTurned(*view.reference) &&
        !isSpinningIn())
        rotationHintTimestamp = LevelTime::time;
}

void showLookHints() {
    if (!InGameUI::rotationHintXImage || !InGameUI::rotationHintYImage) return;
    Image &sideways = *InGameUI::rotationHintXImage, &upwards = *InGameUI::rotationHintYImage;
    const Element* camera = Controls::escapeCamera().reference;
    const bool closeUp = Controls::isActionCameraRunning();
    const float age = LevelTime::time - rotationHintTimestamp;

    if (!camera || WalkthroughSystem::isPlaying()) {
        setAlpha(sideways, 0);
        setAlpha(upwards, 0);
    } else if (camera->cameraType == LookYP40 && !closeUp) {
        setAlpha(sideways, 0);
        setAlpha(upwards, clamp01(1 - age / 2) * 0.5f);
    } else if (closeUp || dragReachesLevel()) {
        for (Image* hint : {&sideways, &upwards})
            setAlpha(*hint, moveTowards(hint->color.a, 0, InterfaceFadeSpeed * LevelTime::deltaTime));
    } else {
        // Falls from 0.6 to 0.2 within a second of the last turn, then stays at 0.2 while the time
        // is set.
        setAlpha(sideways, clamp01(1 - age) * 0.4f + (rotationHintTimestamp >= 0 ? 0.2f : 0));
        setAlpha(upwards, 0);
    }
}

} // namespace tolvane::controller
