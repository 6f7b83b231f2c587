#include "levels/common/Mechanics.h"
#include "levels/episode6/187/Level187.h"

namespace tolvane {
namespace {

constexpr float RideSpeed = 0.1f;
/// The handles keep this share of a turn between them.
constexpr float HandleGap = 0.15f;
/// So long after a change of ring the handles travel to where they were left on it.
constexpr float RecallTime = 0.75f;

} // namespace

void Level187::initElevator() {
    I1Current = {};
    I1Phase = 0;
    hotspots13 = regularHotspots(SpinnerSteps);
    setHighlight(I1RingList, TileShade);
    setHighlight(I1HighlightList, TileShade);
    setAxis(SpinnerHandle0, Vec3::up);
    setAxis(SpinnerHandle1, Vec3::down);
}

void Level187::selectNextRing() {
    if (!pressButton(I1Button)) return;
    selectNext(I1RingList, I1Phase);
}

void Level187::callElevator() {

    const bool up = tappedAtRest(EButton1) && isAtStart(Elevator), down = tappedAtRest(EButton0) && isAtEnd(Elevator);
    if (!up && !down) return;
    stampNow(Elevator, up ? RideSpeed : -RideSpeed);
    switchTo(EButton0, down);
    switchTo(EButton1, up);
    if (down) return;
    // A move to the ring lock may be waiting its turn, and the way back from there must stay open.
    CameraControls::limitCameraStackFromHere(CameraControls::cameraSignalPush ? 1 : 0);
    solveIfOpen(Quest::SolvePuzzleI1_RideElevator);
}

void Level187::updateElevator() {
    ElevatorMark->current = Elevator->current;
    if (hasComeHome(Elevator)) CameraControls::unlockCameraStackLimit();
    zoomElevatorExit->usable = isAtEnd(DoorElevator);
    stampNow(DoorElevator, isAtEnd(Elevator) ? 1 : -1);
}

void Level187::updateRingLock() {
    stampOnce(I1Ring0);
    settleSpinners();
    if (CameraControls::getCurrentCamera() == camElevator) stampOnce(I1Door);
    springBack(I1Button);
    if (I1Current == I1Correct && stampOnce(ElevatorTrap1, 1, 1)) {
        stampNow(ElevatorTrap2, 1, 1);
        stampNow(ElevatorPanel, 1, 1.5f);
        showResult(camI1Cinema);
    }
    setUsable(EButtonList, isAtEnd(ElevatorTrap1));
    // The button of the floor at which the elevator stands is the pressed one.
    stampOnce(EButton0, 0.2f);
    lightArc();
}

void Level187::settleSpinners() {
    SpinnerHandle0->max = 1 - (SpinnerHandle1->current + HandleGap);
    SpinnerHandle1->max = 1 - (SpinnerHandle0->current + HandleGap);
    for (int slot = 0; slot < 2; ++slot) {
        Element* handle = SpinnerHandleList[slot];
        if (handle->focused) continue;
        int& stop = I1Current[2 * I1Phase + slot];
        if (timeElapsedTimer(I1Button->stamp) > RecallTime) {
            snapToHotspot(handle, hotspots13, 2);
            stop = pickHotspotIndex(handle, hotspots13);
        } else {
            moveTowardsHotspot(handle, hotspots13[stop], 2 * LevelTime::deltaTime);
        }
    }
}

void Level187::lightArc() {
    const float from = ArcStretch * SpinnerHandle0->current, to = 1 - ArcStretch * SpinnerHandle1->current;
    for (std::size_t i = 0; i < I1HighlightList.size(); ++i) {
        const float place = float(i) / float(I1HighlightList.size());
        stampNow(I1HighlightList[i], place > from && place < to ? 100 : -100);
    }
}

} // namespace tolvane
