/*
 * Answers whether the pointer's button went down, is held or went up, from the real input or from
 * the test recorder's current step, and notes real gestures while recording. A replayed step is
 * opened by pointerWentDown, walked along its points by pointerIsHeld if it is a drag, and closed
 * by pointerWentUp, which then prepares the next step. These calls change the shared `replay`
 * state, so asking twice in a frame can give another answer.
 */
#include "core/Note.h"
#include "core/controller/Steps.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerEvents.h"
#include "shell/ingame/InGameUI.h"
#include "shell/recorder/TestRecorder.h"

namespace tolvane {

using namespace controller;

namespace {

struct Replay {
    float timeSinceLastStep = 0;
    bool stepDone = true;
    bool isDragStep = false;
    int currentSubstepNum = 0;
} replay;

bool isRecording() {
    return TestRecorder::instance && TestRecorder::isRecording;
}

bool isReplaying() {
    // customMouseInput indexes up to the last point, so a step without points must not count as
    // replaying.
    return TestRecorder::instance && TestRecorder::isPlayback && !TestRecorder::currentStep.stepClickLocations.empty();
}

Vec3 pointerInViewport() {
    const Vec2 point = Controls::mainCamera->screenToViewportPoint(Input::pointer());
    return {point.x, point.y, 0};
}

void submit(SceneObject* button) {
    if (button) PointerEvents::submit(*button);
}

void startStep() {
    // Fields not named here fall back to their defaults, so the delay of the next step counts from
    // this press.
    replay = {.stepDone = false, .isDragStep = TestRecorder::currentStep.isDragStart};
    if (TestRecorder::currentStep.uiElement == UiElements::Back) submit(InGameUI::backButton);
}

void recordPress() {
    // advanceReplay runs this timer while recording too, so it holds the time since the previous
    // press. recordRelease hands it over.
    Controls::timeToRecord = std::exchange(replay.timeSinceLastStep, 0.0f);
    TestRecorder::mouseStartPosition = pointerInViewport();
    TestRecorder::mouseDragPosition.clear();
}

void recordHold() {
    std::vector<Vec3>& points = TestRecorder::mouseDragPosition;
    const Vec3 point = pointerInViewport();
    if (point != (points.empty() ? TestRecorder::mouseStartPosition : points.back())) points.push_back(point);
}

void recordRelease() {
    TestRecorder::mouseEndPosition = pointerInViewport();
    TestRecorder::RecordStep(Controls::timeToRecord);
}

} // namespace

void controller::resetReplay() {
    replay = {};
    Controls::timeToRecord = 0;
}

void controller::advanceReplay() {
    replay.timeSinceLastStep += Time::delta();
    if (!isReplayStepDue() || !InGameUI::note || !InGameUI::note->running()) return;
    replay.timeSinceLastStep = 0;
    submit(InGameUI::noteButton);
    TestRecorder::PrepareNextStep();
}

bool controller::isReplayStepDue() {
    return isReplaying() && replay.stepDone && !replay.isDragStep &&
           replay.timeSinceLastStep >= TestRecorder::currentStep.delay;
}

bool controller::pointerWentDown() {
    if (isReplayStepDue()) {
        startStep();
        return true;
    }
    if (Input::wentDown() && isRecording()) recordPress();
    return Input::wentDown();
}

bool controller::pointerIsHeld() {
    if (replay.isDragStep) {
        // With 5 points the limit is 3: three calls return true, at indices 1, 2 and 3, and the
        // third ends the drag. The size is made signed first, since a single point gives a limit
        // of -1.
        const int lastHeldPoint = int(TestRecorder::currentStep.stepClickLocations.size()) - 2;
        replay.isDragStep = ++replay.currentSubstepNum < lastHeldPoint;
        return true;
    }
    if (Input::isHeld() && isRecording()) recordHold();
    return Input::isHeld();
}

bool controller::pointerWentUp() {
    if (!replay.stepDone) {
        replay.stepDone = true;
        replay.currentSubstepNum = 0;
        TestRecorder::PrepareNextStep();
        return true;
    }
    if (Input::wentUp() && isRecording()) recordRelease();
    return Input::wentUp();
}

void controller::recordBackButton() {
    if (isRecording()) TestRecorder::uiElement = UiElements::Back;
}

Vec3 CameraControls::customMouseInput() {
    Vec2 pixels = Input::pointer();
    if (isReplaying()) {
        const std::vector<Vec3>& points = TestRecorder::currentStep.stepClickLocations;
        // A drag of one point still raises the index to 1; the clamp keeps it on point 0.
        const Vec3 point = points[std::min<std::size_t>(replay.currentSubstepNum, points.size() - 1)];
        pixels = mainCamera->viewportToScreenPoint(point.xy());
    }
    return {pixels.x, pixels.y, 0};
}

} // namespace tolvane
