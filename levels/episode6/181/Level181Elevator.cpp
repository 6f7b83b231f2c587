#include "levels/episode6/181/Level181.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

constexpr float RideSpeed = 0.25f, RideDelay = 0.5f, DoorSpeed = 4;
/// Seconds after the door has begun to open.
constexpr float StepBackFrom = 0.1f, StepBackUntil = 0.2f;

} // namespace

void Level181::initElevator() {
    elevatorFlag = false;
    elevatorTarget = 0;
    note3Current = 0;
    setHighlight(ElevatorBList, ButtonGlow);
}

void Level181::updateElevator() {
    for (const Floor& floor : floors)
        if (!elevatorFlag && areSetTo(ElevatorBList, floor.code)) startRide(floor);
    if (elevatorFlag) springBack(ElevatorBList);
    if (elevatorFlag && closeEnough(Elevator->current, elevatorTarget)) {
        elevatorFlag = false;
        stampNow(Door2, DoorSpeed);
    }

    for (const Floor& floor : floors)
        floor.exit->usable = isAtEnd(Door2) && closeEnough(Elevator->current, floor.elevatorValue);
    EpanelBar->current = Elevator->current;
    setUsable({zoomI0, zoomI0Hint}, !elevatorFlag);
    holdViewDuringRide();
}

void Level181::startRide(const Floor& floor) {
    elevatorFlag = true;
    elevatorTarget = floor.elevatorValue;
    solveQuest(floor.quest);

    sendToFloor(Elevator, elevatorTarget, RideSpeed, RideDelay);
    stampNow(Door2, -DoorSpeed);
}

// The moment for stepping back from the panel may be missed, but the lock must go however late it is.
void Level181::holdViewDuringRide() {
    if (elevatorFlag) return CameraControls::limitCameraStackFromHere();
    const float sinceArrival = timeElapsedTimer(Door2->stamp);
    if (sinceArrival <= StepBackFrom || CameraControls::hasLevelEnded()) return;
    CameraControls::unlockCameraStackLimit();
    if (sinceArrival >= StepBackUntil) return;
    // The car has carried the view round with it: one steps out facing the landing, wherever one looked before.
    if (auto& stack = CameraControls::cameraStack; stack.size() >= 2) stack[stack.size() - 2].recenter = true;
    CameraControls::back();
}

void Level181::pressElevatorButton() {
    const int button = toggleButtons(ElevatorBList);
    if (button < 0 || note3Current < 0 || note3Current == std::ssize(note3Order)) return;
    note3Current = button == note3Order[note3Current] ? note3Current + 1 : -1;
    if (note3Current == std::ssize(note3Order) && stampOnce(note3)) note3->usable = true;
}

} // namespace tolvane
