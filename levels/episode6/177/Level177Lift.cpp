/*
 * Runs a lift between three floors, with two locks, three key bases and a door over a note.
 * pressLiftButton sets a target and raises elevatorFlag; updateLift waits until the lift's
 * position meets that target, then lowers the flag and ends the ride. placeLiftKey stamps the
 * locks that updateLift reads for the two lower buttons, while updateNote3 follows the order in
 * which placed keys become visible.
 */
#include "engine/scene/SceneObject.h"
#include "levels/common/Mechanics.h"
#include "levels/episode6/177/Level177.h"

// The lift, its two keys and the note that they hide.
namespace tolvane {
namespace {

// Heights are values of Elevator->current, so they grow downwards: 0 is the top and 1 the bottom.
constexpr float TopFloor = 0, MiddleFloor = 0.5f, BottomFloor = 1;
constexpr float LiftSpeed = 0.5f;

struct Floor {
    float height;
    QuestName quest;
};
/// By button.
constexpr Floor Floors[] = {{TopFloor, {}},
                            {MiddleFloor, Level177::Quest::PlaceKey0_GoToMiddleFloor},
                            {BottomFloor, Level177::Quest::PlaceKey1_GoToBottomFloor}};

bool isLiftAt(float height) {
    return LevelBase::closeEnough(Level177::Elevator->current, height);
}

} // namespace

// The top floor is behind the player, and the door ahead opens on the other two.
void Level177::updateLift() {
    const bool standing = isLiftAt(elevatorTarget);
    // The flag limits the arrival to one pass per ride; without it the door would be stamped again
    // on every update while the lift stands.
    if (elevatorFlag && standing) {
        elevatorFlag = false;
        if (isLiftAt(TopFloor))
            CameraControls::unlockCameraStackLimit();
        else
            stampNow(ElevatorDoor, 4);
    }
    zoomRoom2->usable = isAtEnd(ElevatorDoor) && isLiftAt(MiddleFloor);
    zoomRoom3->usable = isAtEnd(ElevatorDoor) && isLiftAt(BottomFloor);
    stampOnce(button0, 4);
    button0->usable = standing;
    button1->usable = standing && isAtEnd(LiftLock1);
    button2->usable = standing && isAtEnd(LiftLock2);
}

void Level177::pressLiftButton() {
    const int pressed = chooseButton(buttonList);
    if (pressed < 0) return;
    const auto [height, quest] = Floors[pressed];
    elevatorFlag = true;

    sendToFloor(Elevator, height, LiftSpeed, 0.5f);
    stampNow(ElevatorDoor, -4);
    elevatorTarget = height;
    if (!quest.empty()) solveQuest(quest);
    CameraControls::limitCameraStackFromHere();
}

// Either key fits every base.
bool Level177::placeLiftKey() {
    const Items key = usingItem(Items::Key1) ? Items::Key1 : Items::Key0;
    if (placeItem(key, keyBase0, keyPlaced0)) {
        stampNow(LiftLock1, 1, 0.5f);
        return true;
    }
    if (!placeItem(key, keyBase1, keyPlaced1) && !placeItem(key, keyBase2, keyPlaced2)) return false;
    if (allVisible({keyPlaced1, keyPlaced2})) stampNow(LiftLock2, 1, 0.5f);
    return true;
}

// The first lock stays open, which frees its key for the second.
void Level177::takeLiftKeyBack() {
    for (std::size_t base = 0; base < keyPlacedList.size(); ++base) {
        Element* placed = keyPlacedList[base];
        if (!placed->hit || !placed->visible) continue;
        if (!takeBack(Items::Key0, placed)) return;
        keyBaseList[base]->usable = true;
        if (base > 0) stampNow(LiftLock2, -1);
    }
}

void Level177::updateNote3() {
    constexpr int LastPhase = std::size(note3Bases);
    if (!keyPlaced0->visible) note3Phase = 0;
    // A call advances by one step at most. The range test has to come first, since at LastPhase
    // the index would lie past the end of note3Bases.
    if (note3Phase < LastPhase && keyPlacedList[note3Bases[note3Phase]]->visible) ++note3Phase;
    if (note3Phase == LastPhase) stampOnce(note3Door);
    note3->usable = isAtEnd(note3Door);
}

} // namespace tolvane
