#include "levels/episode4/117/Level117.h"

#include "engine/math/Scalar.h"
#include "levels/common/Gestures.h"

#include <algorithm>

namespace tolvane {
namespace {

/// The constant by which the small gears outrun the large ones.
constexpr float SmallGearRatio = 1.3333f;

/// The four places of the gear panel, base, first, second and top: the tap target, the holder that turns, the gear
/// shown on it and the small gear that it drives.
struct GearPlace {
    Element*& target;
    Element*& holder;
    Element*& placed;
    Element*& small;
};
const GearPlace gearPlaces[] = {
    {Level117::GearBase_Target, Level117::GearBase_Rotation, Level117::GearBase_Place, Level117::SmallGear_05},
    {Level117::Gear1st_Target, Level117::Gear1st_Rotation, Level117::Gear1st_Place, Level117::SmallGear_02},
    {Level117::Gear2nd_Target, Level117::Gear2nd_Rotation, Level117::Gear2nd_Place, Level117::SmallGear_03},
    {Level117::GearTop_Target, Level117::GearTop_Rotation, Level117::GearTop_Place, Level117::SmallGear_04},
};
constexpr Level117::Items gearItems[] = {Level117::Items::GearOne, Level117::Items::GearTwo,
                                         Level117::Items::GearThree};

} // namespace

bool Level117::cabinStandsAt(float floor) {
    return closeEnough(elevatorCurrent, floor) && closeEnough(Elevator->current, cabinValueAt(floor));
}

float Level117::gearTrainFloor() {
    const auto shown = [](int place) { return gearPlaces[place].placed->visible; };
    if (shown(3) && shown(1) && shown(2)) return Floor::Top;
    if (shown(2) && shown(1)) return Floor::Second;
    if (shown(1)) return Floor::First;
    if (shown(0)) return Floor::Basement;
    return Floor::Ground;
}

// The cabin is one view on every floor, from which the doors of all floors would be in reach: each leads out only
// while the cabin stands at its own floor.
void Level117::followWays() {
    for (const Zoom& zoom : zooms) {
        if (!zoom.target->focused) continue;
        const auto way = std::ranges::find_if(floorWays, [&](const FloorWay& at) { return at.target == zoom.target; });
        if (way != std::end(floorWays) && !cabinStandsAt(way->floor)) continue;
        CameraControls::pushCamera(zoom.camera, ElementList(zoom.via.begin(), zoom.via.end()), zoom.speed);
    }
}

void Level117::takeItems() {
    pickUp(portalKeyPickUp, Items::PortalKey);
    pickUp(keyPickUp, Items::Key, Quest::SolveBasementPuzzleTwo_GetKey);
    pickUp(GearPickUp_1, Items::GearOne, Quest::GetGearOne);
    pickUp(GearPickUp_2, Items::GearTwo, Quest::SolveMemoryPuzzleTwo_GetGearTwo);
    pickUp(GearPickUp_3, Items::GearThree, Quest::SolveMemoryPuzzleThree_GetGearThree);
}

// A gear in hand goes on the first empty place tapped; a tap on a place that holds one, with no gear placed by it,
// takes that gear back into the hand.
void Level117::placeGears() {
    bool placed = false;
    for (Items gear : gearItems) {
        if (placed || !usingItem(gear)) continue;
        for (std::size_t place = 0; place < std::size(gearPlaces); ++place) {
            const GearPlace& at = gearPlaces[place];
            if (!at.target->hit || gearPlacedCurrent[place] != 0) continue;
            CameraControls::removeUsedItem();
            at.placed->visible = true;
            gearPlacedCurrent[place] = int(gear) + 1;
            placed = true;
            break;
        }
    }
    if (std::ranges::any_of(gearPlaces, [](const GearPlace& at) { return at.target->hit; })) RefreshGears();
    if (placed) return;
    for (std::size_t place = 0; place < std::size(gearPlaces); ++place) {
        const GearPlace& at = gearPlaces[place];
        const int gear = gearPlacedCurrent[place];
        if (!at.target->hit || gear == 0) continue;
        // With a full inventory the gear stays where it is.
        if (takeBack(gearItems[gear - 1], at.placed)) gearPlacedCurrent[place] = 0;
    }
}

void Level117::RefreshGears() {
    const auto gear = [](int place) -> const GearPlace& { return gearPlaces[place]; };
    if (GearBase_Place->visible) {
        stateSet(SmallGear_05, GearGround->current * SmallGearRatio, true);
        stateSet(GearBase_Rotation, GearGround->current, true);
    }
    if (Gear1st_Place->visible) {
        stateSet(SmallGear_02, GearGround->current * SmallGearRatio, true);
        stateSet(Gear1st_Rotation, GearGround->current, true);
    }
    if (Gear2nd_Place->visible) {
        stateSet(SmallGear_03, gear(1).holder->current * SmallGearRatio, true);
        stateSet(Gear2nd_Rotation, gear(1).holder->current, true);
    }
    if (GearTop_Place->visible) {
        stateSet(SmallGear_04, gear(2).holder->current * SmallGearRatio, true);
        stateSet(GearTop_Rotation, gear(2).holder->current, true);
    }
}

void Level117::moveTheCabin() {
    if (LevelTime::time <= elevatorDelay) return;
    stateSet(Elevator, moveTowards(Elevator->current, cabinValueAt(elevatorCurrent), LevelTime::deltaTime * 0.1f),
             true);
}

void Level117::setCabinZoomsUsable(bool usable) {
    setUsable({GearZoom, Basement1, Basement2, MemoryL, MemoryR, MemoryTop, PortalKeyZoom, ElevatorLever}, usable);
}

void Level117::giveZoomsBack() {
    if (elevatorGearZoomDelay == 0 || LevelTime::time <= elevatorGearZoomDelay) return;
    elevatorGearZoomDelay = 0;
    setCabinZoomsUsable(true);
}

void Level117::settleElevatorLever() {
    if (ElevatorLever->focused) return;
    if (!ElevatorLever->usable) {
        stateTowards(ElevatorLever, 0, 1, true, false);
        return;
    }
    moveTowardsHotspot(ElevatorLever, pickHotspot(ElevatorLever, hotspots1), LevelTime::deltaTime);
    if (closeEnough(ElevatorLever->current, 1)) moveElevator = true;
}

// The floors' quests close as the lever sets the cabin's target, before it arrives.
void Level117::closeFloorQuests() {
    if (elevatorCurrent < 0.1f && isQuestOpen(Quest::DescendElevatorBasement))
        solveQuest(Quest::DescendElevatorBasement);
    else if (elevatorCurrent > 0.4f && isQuestOpen(Quest::AscendElevatorFloor1))
        solveQuest(Quest::AscendElevatorFloor1);
    else if (elevatorCurrent > 0.9f && isQuestOpen(Quest::AscendElevatorFloor3))
        solveQuest(Quest::AscendElevatorFloor3);
}

// From the cabin at the ground floor the way back leads out of the tower; on any other floor it does not.
void Level117::lockTheGroundFloor() {
    if (elevatorCurrent == Floor::Ground && closeEnough(Elevator->current, Floor::Ground) &&
        CameraControls::getCurrentCamera() == camGroundFloor)
        CameraControls::limitCameraStackFromHere(2);
}

// The ground gear always turns; each placed gear turns with the gear that drives it, and the chain that is whole
// chooses the floor.
float Level117::turnTheGears() {
    const float step = LevelTime::deltaTime * 0.2f, small = step * SmallGearRatio;
    stateOffset(GearGround, step, true);
    stateOffset(SmallGear_01, small, true);
    float floor = Floor::Ground;
    const auto drive = [&](int place, float to) {
        stateSet(gearPlaces[place].holder, GearGround->current, true);
        stateOffset(gearPlaces[place].small, small, true);
        floor = to;
    };
    if (GearBase_Place->visible) drive(0, Floor::Basement);
    if (Gear1st_Place->visible) drive(1, Floor::First);
    if (Gear2nd_Place->visible && Gear1st_Place->visible) drive(2, Floor::Second);
    if (GearTop_Place->visible && Gear1st_Place->visible && Gear2nd_Place->visible) drive(3, Floor::Top);
    return floor;
}

void Level117::startTheCabin(float floor) {
    if (!moveElevator) return;
    moveElevator = false;
    elevatorCurrent = floor;
    elevatorDelay = LevelTime::time + 0.5f;
    elevatorGearZoomDelay = LevelTime::time + 2.5f;
    CameraControls::pushCamera(camGroundFloor, nullptr, 1, false, true);
    CameraControls::limitCameraStackFromHere();
    for (Element* gear : {SmallGear_02, SmallGear_03, SmallGear_04, SmallGear_05})
        stateSet(gear, GearGround->current * SmallGearRatio, true);
    setCabinZoomsUsable(false);
}

void Level117::shakeLeavesNote() {
    if (!LeavesNote->focused) return;
    if (!wasStamped(LeavesMover1)) {
        stampNow(LeavesMover1, 2);
    } else if (!wasStamped(LeavesMover2)) {
        stampNow(LeavesMover2, 2);
        note2->usable = true;
        LeavesNote->usable = false;
    }
}

// Two presses in a row on the left button and three on the right raise the column with the third note.
void Level117::tapNoteButtons() {
    if (NoteButtonL->focused) {
        if (noteCountFlagR) {
            noteCountFlagR = false;
            noteCountL = 0;
        }
        ++noteCountL;
        noteCountFlagL = true;
    }
    if (NoteButtonR->focused) {
        if (noteCountFlagL) {
            noteCountFlagL = false;
            noteCountR = 0;
        }
        ++noteCountR;
        noteCountFlagR = true;
    }
    if (noteCountL > 1 && noteCountR > 2 && !wasStamped(CollumnNote)) {
        stampNow(CollumnNote, 1);
        Note3Zoom->usable = true;
    }
}

} // namespace tolvane
