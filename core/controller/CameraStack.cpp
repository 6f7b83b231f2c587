/*
 * Keeps the views that the player has entered, and moves the camera between them along waypoints.
 * Requests wait in `cameraSignalPush` and `cameraSignalPop` until `stepCameraStack` applies them,
 * which it does only while `cameraInTransition` is clear. Each step then advances the move's
 * progress and turns it into a place on the current view's path, leaving the result in
 * `stack.pose` for others to read. The current view is the top of `cameraStack`, or `looseView`
 * while that is set, so code here reaches it through `escapeCamera`.
 */
#include "core/LevelBase.h"
#include "core/LooksAlongItsWay.h"
#include "core/controller/Steps.h"
#include "engine/io/Log.h"

#include <algorithm>

namespace tolvane {

using namespace controller;

namespace {

constexpr float DefaultDistanceThreshold = 60;
constexpr float MoveDuration = 0.4f, SlowMoveDuration = 0.9f;
constexpr float ArrivalCreep = 0.001f; ///< The smoothing alone would never quite arrive.
constexpr float NextMoveProgress = 0.88f, RestProgress = 0.999f;
constexpr float ShortestLeg = 0.1f, LegLengthPerDegree = 0.1f;

constexpr float FlyInDistance = 30;
constexpr float SpinTime = 1.5f, SpinMovesFor = 0.9f;

constexpr float TurnedLookAngle = 9, TurnedCraneAngle = 3;
/// Walking back past waypoints that look along the way, the view turns round in the first half of each stretch, so
/// that no one walks backwards.
constexpr float HomewardTurnPace = 2;
constexpr float LookRecenterSpeed = 150, CraneRecenterSpeed = 300;

enum class FirstCameraPushState { NotPlayed, Playing, Played };

/// The camera's way from where it stood, along the current record's path.
struct Move {
    Pose origin;
    Pose legStart;
    int currentVia = 0;
    float duration = MoveDuration;
    float currentTime = 0, currentVelocity = 0;
    /// Back along a way in whose waypoints look along it, which whoever walks it passes facing the other way.
    bool homeward = false;

    float progress() const { return currentTime / duration; }
};

struct Stack {
    /// The current view while it is not on the stack: before the first push, and while it waits to be replaced.
    std::optional<View> looseView = View{};
    Move move;
    Pose pose;
    FirstCameraPushState firstCameraPush = FirstCameraPushState::NotPlayed;
    float cameraTransitionStartTimer = -1;
    bool backButtonActiveCurrent = false;
} stack;

float legLength(const Pose& from, const Pose& to) {
    return Controls::calculateCameraKeyframeDistance(from.position, from.rotation, to.position, to.rotation);
}

bool looksAlongItsWay(const Element* stop) {
    return stop->gameObject->get<LooksAlongItsWay>() != nullptr;
}

/// Walking back, a waypoint that looks along its way is passed looking the other way, still upright. The last stop is
/// the view itself, which is always seen as it stands.
Pose stopPose(const ElementList& path, std::size_t stop, bool homeward) {
    Pose pose = poseOf(path[stop]);
    // A waypoint that looks 30 degrees up the stair is passed looking 30 degrees down it.
    if (homeward && stop + 1 < path.size() && looksAlongItsWay(path[stop]))
        pose.rotation = Quat::lookRotation(-(pose.rotation * Vec3::forward), Vec3::up);
    return pose;
}

/// Turns as someone walking turns, about the upright and raising or lowering the eyes, so that the horizon stays level
/// even while the view turns right round.
Quat turnLevel(Quat from, Quat to, float along) {
    if (along <= 0) return from;
    if (along >= 1) return to;
    // The angles are blended one by one, each the shorter way round: from 350 to 10 is 20 degrees
    // onward, so halfway is 360. Blending the quaternions of two opposite views could tip the
    // camera over instead.
    const Vec3 a = from.eulerAngles(), b = to.eulerAngles();
    const auto turned = [along](float start, float end) { return start + deltaAngle(start, end) * along; };
    return Quat::euler(turned(a.x, b.x), turned(a.y, b.y), turned(a.z, b.z));
}

float pathLength(Pose from, const ElementList& path, bool homeward = false) {
    float sum = 0;
    for (std::size_t stop = 0; stop < path.size(); ++stop) {
        const Pose to = stopPose(path, stop, homeward);
        sum += legLength(from, to);
        from = to;
    }
    return sum;
}

// The first view can never be left, whatever the lock index says.
bool canLeaveView() {
    return std::ssize(Controls::cameraStack) > std::max(Controls::cameraStackLockIndex, 1);
}

void cutStackTo(std::size_t depth) {
    // The current view is kept aside before the stack shrinks, because the next move still starts
    // from it. A view already aside is the current one and must not be overwritten by the top of
    // the stack.
    if (!stack.looseView) stack.looseView = Controls::cameraStack.back();
    Controls::cameraStack.resize(depth);
}

bool hasHorizontalCrane(const Element& camera) {
    return camera.cameraType == CameraType::LookCraneHorizontal && camera.cameraCrane;
}

bool isCraneTurned(const Element& camera) {
    return std::abs(deltaAngle(0, camera.cameraCrane->gameObject->eulerAngles().y)) > TurnedCraneAngle;
}

void startMove(const Element* from) {
    // This is already the view to move to, so the stack has to be changed before the call.
    View& view = Controls::escapeCamera();
    view.timestamp = LevelTime::time;
    const bool slow = stack.firstCameraPush == FirstCameraPushState::Playing || Controls::hasLevelEnded();
    // Ways up to the threshold all take the same time. At a threshold of 60, a distance of 120
    // doubles the 0.4 seconds to 0.8.
    const float stretch = std::max(1.0f, view.distance / Controls::cameraDistanceThreshold);
    // The move starts from wherever the camera stands now, so one that sets out before the last
    // has quite arrived does not jump.
    stack.move = {
        .origin = stack.pose, .legStart = stack.pose, .duration = (slow ? SlowMoveDuration : MoveDuration) * stretch};
    hideLookHint();
    Controls::setMovementSound(from, view.reference);
}

void placeBeforeFirstView(const Element* camera) {
    stack.pose = poseOf(camera);
    if (Controls::firstCameraMode == FirstCameraMode::FlyIn) {
        // Backwards in the camera's own space, so that it flies in along its line of sight.
        stack.pose.position = stack.pose * (Vec3::back * FlyInDistance);
    } else {
        // The camera already stands in its place but faces the other way; the move that follows
        // only turns it round.
        stack.pose.rotation = stack.pose.rotation * Quat::angleAxis(180, Vec3::up);
        stack.cameraTransitionStartTimer = SpinTime;
    }
}

void applyPush() {
    // Both elements are read first: the push changes what `escapeCamera` returns, and the reset
    // clears the request.
    const Element* from = Controls::escapeCamera().reference;
    const Element* to = Controls::cameraSignalPush->reference;
    if (stack.firstCameraPush == FirstCameraPushState::NotPlayed) {
        placeBeforeFirstView(to);
        // Set before `startMove`, which gives the slow duration to a move in this state.
        stack.firstCameraPush = FirstCameraPushState::Playing;
    } else {
        // The first push leaves this flag alone, so another request may be applied while the
        // opening move still runs.
        Controls::cameraInTransition = true;
        stack.firstCameraPush = FirstCameraPushState::Played;
    }
    Controls::cameraStack.push_back(std::move(*Controls::cameraSignalPush));
    Controls::cameraSignalPush.reset();
    // From here on the top of the stack is the current view again, as `startMove` needs it.
    stack.looseView.reset();
    startMove(from);
    Log::info("Moving to: " + to->name);
}

void returnAlongTheWayIn() {
    const View left = std::move(Controls::cameraStack.back());
    Controls::cameraStack.pop_back();
    View& view = Controls::cameraStack.back();
    // `distance` is overwritten by each return to a view, so the length of the way in is taken
    // from `distanceOriginal`.
    view.distance = left.distanceOriginal;
    // The last entry of `viaBack` is the view being left, which is skipped. A way in of w1, w2,
    // view becomes w2, w1, and then the view returned to. `pushCamera` ends each path with its
    // view, so there is an entry to skip.
    view.via.assign(left.viaBack.rbegin() + 1, left.viaBack.rend());
    view.via.push_back(view.reference);
    startMove(left.reference);
    // The last stop is left out, since `stopPose` never turns it.
    stack.move.homeward = std::any_of(view.via.begin(), view.via.end() - 1, looksAlongItsWay);
}

void applyPop() {
    // A turned view is first straightened, which uses up the request; leaving it takes another.
    if (Controls::canBeRecentered())
        Controls::escapeCamera().recenter = true;
    else if (canLeaveView())
        returnAlongTheWayIn();
    --Controls::cameraSignalPop;
    Controls::cameraInTransition = true;
}

void advanceMove() {
    Move& move = stack.move;
    const float delta = LevelTime::deltaTime;
    // `currentTime` is not a clock: it is drawn smoothly towards `duration`, which also serves as
    // the smoothing time, so a move lasts longer than `duration` says.
    move.currentTime = smoothDamp(move.currentTime, move.duration, move.currentVelocity, move.duration, delta);
    move.currentTime = moveTowards(move.currentTime, move.duration, delta * ArrivalCreep);
    if (isSpinningIn()) {
        stack.cameraTransitionStartTimer -= delta;
        // From 1.5 down to 0.9 the way is held at its start, so the camera faces backwards for 0.6
        // seconds before it turns.
        if (stack.cameraTransitionStartTimer > SpinMovesFor) move.currentTime = 0;
    }
    // The next request may start shortly before arrival, which makes a chain of moves flow.
    if (move.progress() > NextMoveProgress) Controls::cameraInTransition = false;
}

struct PathPlace {
    int leg;
    float along; ///< From 0 to 1 within the leg.
};

PathPlace placeOnPath(const ElementList& path) {
    const int lastLeg = int(path.size()) - 1;
    // On arrival the answer is exact, free of the rounding in the sums below.
    if (stack.move.progress() >= 1) return {lastLeg, 1};

    const bool homeward = stack.move.homeward;
    Pose from = stack.move.origin;
    // On legs of 10 and 30 a progress of 0.5 is 20 travelled: the first leg takes 10, and the
    // other 10 are a third of the second. The stops are read anew in each step, so the path
    // follows elements that move.
    float travelled = stack.move.progress() * pathLength(from, path, homeward);
    for (int leg = 0;; ++leg) {
        const Pose to = stopPose(path, std::size_t(leg), homeward);
        const float length = legLength(from, to);
        // A leg is never shorter than `ShortestLeg`, so this cannot divide by zero. The test for
        // the last leg ends the loop even if rounding leaves a little over.
        if (travelled <= length || leg == lastLeg) return {leg, travelled / length};
        travelled -= length;
        from = to;
    }
}

/// Returns whether the view is still turned.
bool recenterStep(View& view) {
    if (hasHorizontalCrane(*view.reference)) {
        SceneObject& crane = *view.reference->cameraCrane->gameObject;
        Vec3 angles = crane.eulerAngles();
        // Takes the shorter way to straight: from 350 up to 360, not down through the whole
        // circle.
        angles.y = moveTowards(angles.y, angles.y < 180 ? 0 : 360, CraneRecenterSpeed * LevelTime::deltaTime);
        crane.setEulerAngles(angles);
        // Ends at the same angle at which `canBeRecentered` stops calling the crane turned, so a
        // finished crane is not offered for straightening again.
        return isCraneTurned(*view.reference);
    }
    const float step = LookRecenterSpeed * LevelTime::deltaTime;
    // The committed angles are brought along, so both pairs agree at the end.
    view.commitedAxisX = view.axisX = moveTowards(view.axisX, 0, step);
    view.commitedAxisY = view.axisY = moveTowards(view.axisY, 0, step);
    return !LevelBase::closeEnough(view.axisX, 0) || !LevelBase::closeEnough(view.axisY, 0);
}

void followPath(View& view) {
    Move& move = stack.move;
    const auto [leg, along] = placeOnPath(view.via);
    const bool onLastLeg = leg + 1 == std::ssize(view.via);
    // Holds back further requests until the view is straight, even though the move itself has
    // arrived.
    if (view.recenter && onLastLeg) Controls::cameraInTransition = view.recenter = recenterStep(view);
    // On the first leg `legStart` is still the origin that `startMove` set; later legs start at
    // the stop before them.
    if (leg > 0 && leg != move.currentVia) {
        move.currentVia = leg;
        move.legStart = stopPose(view.via, std::size_t(leg - 1), move.homeward);
    }
    Pose target = stopPose(view.via, std::size_t(leg), move.homeward);
    // The last stop is the view itself, where the player's own turning of it counts too.
    if (onLastLeg) target.rotation = lookRotation(view);
    // On the way home the turn runs at twice the pace of the walk: a quarter along the leg it is
    // half done, and from the middle on `turnLevel` holds it at its end.
    stack.pose = {lerp(move.legStart.position, target.position, along),
                  move.homeward ? turnLevel(move.legStart.rotation, target.rotation, along * HomewardTurnPace)
                                : nlerp(move.legStart.rotation, target.rotation, along)};
}

} // namespace

std::vector<View> CameraControls::cameraStack;
std::optional<View> CameraControls::cameraSignalPush;

void controller::resetCameraStack() {
    stack = {};
    Controls::cameraStack.clear();
    Controls::cameraSignalPush.reset();
    Controls::cameraSignalPop = 0;
    Controls::cameraStackLockIndex = 1;
    Controls::cameraInTransition = false;
    Controls::cameraDistanceThreshold = DefaultDistanceThreshold;
    Controls::firstCameraMode = FirstCameraMode::FlyIn;
    hideLookHint();
}

void controller::standWhereTheSceneStands() {
    if (Controls::cameraStack.empty() && !Controls::cameraSignalPush) stack.pose = Controls::instance->object().pose();
}

void controller::stepCameraStack() {
    if (Controls::cameraSignalPush && !Controls::cameraInTransition) applyPush();
    if (!Controls::escapeCamera().reference) return;
    if (Controls::cameraSignalPop > 0 && !Controls::cameraInTransition) applyPop();
    // The order matters: `advanceMove` may clear `cameraInTransition`, and `followPath` sets it
    // again while the view is still being straightened.
    advanceMove();
    offerLookHint();
    followPath(Controls::escapeCamera());
}

void controller::restoreCameraStack(std::vector<View> views) {
    if (views.empty()) return;
    Controls::cameraStack = std::move(views);
    Controls::cameraSignalPush.reset();
    Controls::cameraSignalPop = 0;
    Controls::cameraInTransition = false;

    // The restored path must not be empty, as its last element gives the camera's place.
    const View& view = Controls::cameraStack.back();
    stack = {};
    // A fresh `Stack` holds an empty loose view, which would hide the restored top from
    // `escapeCamera`.
    stack.looseView.reset();
    stack.firstCameraPush = FirstCameraPushState::Played;
    // Progress starts at 1, so the next step finds the camera arrived instead of playing the way
    // in again.
    stack.move.currentTime = stack.move.duration;
    stack.pose = {view.via.back()->gameObject->position(), lookRotation(view)};
    Controls::instance->object().setPose(stack.pose);
    hideLookHint();
}

const Pose& controller::stackPose() {
    return stack.pose;
}

Pose controller::poseOf(const Element* cameraElement) {
    return {cameraElement->gameObject->position(), Controls::viewRotation(cameraElement)};
}

Quat controller::lookRotation(const View& view) {
    // With both angles at 0 this is the plain view rotation, which is where straightening ends.
    return Quat::angleAxis(view.axisX, Vec3::up) * Quat::angleAxis(view.axisY, Vec3::right) *
           Controls::viewRotation(view.reference);
}

bool controller::isSpinningIn() {
    return stack.cameraTransitionStartTimer >= 0;
}

void controller::updateBackButton(bool onRelease) {
    // With `onRelease` set, a move counts only while a step back is still waiting; otherwise any
    // move hides the button.
    const bool moving = Controls::cameraInTransition && (!onRelease || Controls::cameraSignalPop > 0);
    stack.backButtonActiveCurrent =
        (canLeaveView() || Controls::canBeRecentered()) && !Controls::isActionCameraRunning() && !moving;
}

View& CameraControls::escapeCamera() {
    return stack.looseView ? *stack.looseView : cameraStack.back();
}

Quat CameraControls::viewRotation(const Element* cameraElement) {
    static const Quat towardsView = Quat::euler(0, -90, 0);
    // Multiplied on the right, the quarter turn is made in the element's own space.
    return cameraElement->gameObject->rotation() * towardsView;
}

bool CameraControls::readyToPushCam(const Element* cameraElement) {
    // Requests are not queued: one made while another waits is dropped, as is one for the view
    // already current.
    return cameraElement && cameraElement != escapeCamera().reference && !cameraSignalPush && cameraSignalPop == 0;
}

void CameraControls::pushCamera(Element* cameraElement, Element* via, float speed, bool inheritAxisAngle,
                                bool removeLoops, float axisAngleOverride) {
    if (readyToPushCam(cameraElement))
        pushCamera(cameraElement, ElementList{via}, speed, inheritAxisAngle, removeLoops, axisAngleOverride);
}

void CameraControls::pushCamera(Element* cameraElement, const ElementList& via, float speed, bool inheritAxisAngle,
                                bool removeLoops, float axisAngleOverride) {
    if (!readyToPushCam(cameraElement)) return;
    if (removeLoops) {
        const auto earlierVisit = std::ranges::find(cameraStack, cameraElement, &View::reference);
        // The earlier visit is cut away as well, since the push adds it anew: from A, B, C, D,
        // going to B leaves A on the stack, then A, B.
        if (earlierVisit != cameraStack.end()) cutStackTo(earlierVisit - cameraStack.begin());
    }

    // After a cut this is the view kept aside, so the way is still measured from where the player
    // is.
    const View& from = escapeCamera();
    const auto looksAllRound = [](const Element* camera) {
        return camera && camera->cameraType == CameraType::LookX360;
    };
    View view;
    view.reference = cameraElement;
    if (inheritAxisAngle && looksAllRound(cameraElement) && looksAllRound(from.reference))
        view.axisX = from.axisX;
    else if (!std::isnan(axisAngleOverride))
        view.axisX = axisAngleOverride;
    view.commitedAxisX = view.axisX;

    view.via = via;
    // A missing waypoint arrives as null and is dropped here, so the steps need not check for it.
    std::erase(view.via, nullptr);
    view.via.push_back(cameraElement);
    view.viaBack = view.via;
    // Speed shortens the distance that counts: a path of 90 at speed 1 exceeds the default
    // threshold of 60 and takes longer, while at speed 2 it counts as 45 and does not.
    if (from.reference) view.distance = view.distanceOriginal = pathLength(poseOf(from.reference), view.via) / speed;
    cameraSignalPush = std::move(view);
}

void CameraControls::replaceCamera(Element* cameraElement, Element* via, float speed) {
    if (!readyToPushCam(cameraElement)) return;
    // Only the top goes, so the replacement leads back to the view below it.
    if (!cameraStack.empty()) cutStackTo(cameraStack.size() - 1);
    pushCamera(cameraElement, via, speed);
}

void CameraControls::back() {
    if (!canLeaveView() && !canBeRecentered()) return;
    // A tap during a move or a close-up is dropped, not saved for later.
    if (isActionCameraRunning() || cameraSignalPop > 0 || cameraSignalPush || cameraInTransition) return;
    popCamera();
    recordBackButton();
}

bool CameraControls::canBeRecentered() {
    const View& view = escapeCamera();
    if (!view.reference || view.recenter) return false;
    switch (view.reference->cameraType) {
    case CameraType::Fixed:
    case CameraType::LookX360: return false;
    case CameraType::LookCraneHorizontal: return hasHorizontalCrane(*view.reference) && isCraneTurned(*view.reference);
    // The two angles are added, so 5 and 5 count as turned although neither alone would.
    default: return std::abs(view.axisX) + std::abs(view.axisY) > TurnedLookAngle;
    }
}

bool CameraControls::isBackButtonActive() {
    return stack.backButtonActiveCurrent;
}

void CameraControls::limitCameraStackFromHere(int offset) {
    // A waiting push counts as done: with 3 views, one waiting and an offset of 0 the index is 4,
    // so the view being entered cannot be left.
    cameraStackLockIndex = int(cameraStack.size()) + (cameraSignalPush ? 1 : 0) - offset;
    cameraSignalPop = 0;
}

bool CameraControls::isViewAtRest() {
    // Progress is tested beside the flag, which is cleared before arrival and is not set by the
    // first push.
    const bool arrived = !escapeCamera().reference || stack.move.progress() >= RestProgress;
    return arrived && !cameraSignalPush && cameraSignalPop == 0 && !cameraInTransition && !isSpinningIn() &&
           !isActionCameraRunning() && !isCloseUpRequested() && !isShowingOff();
}

float CameraControls::calculateCameraKeyframeDistance(Vec3 aPosition, Quat aRotation, Vec3 bPosition, Quat bRotation) {
    // Turning counts as way too, so a turn on the spot takes its share of the path: 5 units apart
    // and 90 degrees turned make 14.
    const float turn = angleBetween(aRotation, bRotation) * LegLengthPerDegree;
    return std::max(ShortestLeg, distance(aPosition, bPosition) + turn);
}

} // namespace tolvane
