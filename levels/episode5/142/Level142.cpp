#include "levels/episode5/142/Level142.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Mechanics.h"

#include <cmath>
#include <limits>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the ladders and the bridge carry over the water.
constexpr float Near = 50, Far = 70, OverTheWater = 1000;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

CameraPairSound steps(Element* from, Element* to, const SoundEffect& ground) {
    return {from, to, loopingSound(ground, Near, Far)};
}

/// Whether the value rests on stop `stop` of `count` even intervals.
bool showsStop(const Element* element, int stop, int count) {
    return LevelBase::closeEnough(element->current * float(count), float(stop));
}

/// The stop nearest the value among those that it can reach: a handle held in the lower half of its slot settles on
/// the lowest stop of that half, not towards one above its bound that it would never reach.
const Hotspot* reachableStop(const Element* element, LevelBase::HotspotSpan stops) {
    const Hotspot* nearest = nullptr;
    for (const Hotspot& stop : stops)
        if (stop.position >= element->min && stop.position <= element->max &&
            (!nearest || std::abs(element->commited - stop.position) < std::abs(element->commited - nearest->position)))
            nearest = &stop;
    return nearest;
}

} // namespace

PortalEnding Level142::portalEnding() {
    return PortalEnding::lagoon(Portal, PortalEnergy, PortalKeyTarget, PortalKeyPlaced, camThroughPortal,
                                Items::PortalKey);
}

void Level142::init() {
    initLevel();
    initQuests(quests, quests);
    camCross2->cameraType = CameraType::LookX50;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level142::initState() {
    rightPuzzleIndex = note3Phase1 = note3Phase2 = 0;
    hotspots1 = regularHotspots(1);
    hotspots8 = regularHotspots(RotatorStops);
    hotspots9 = regularHotspots(HandleStops);
}

void Level142::arrange() {
    setUsable({zoomHouse, zoomLever, zoomCross2, zoomPortal, PortalKeyPickup}, false);
    setVisible({PortalKeyPlaced, keyPlaced}, false);
    setHighlight(D1ButtonList, 1);
    // An indicator darkens as it is lit, so that the lit one stands out of the row.
    setHighlight(D2ButtonList, -0.8f);
    CameraControls::setElementAxis(D2Rotator, Vec3::forward, RepeatMode::Repeat, NaN, NaN);
    // Until the first setting the handles rest in the lower half of their slots and can't be raised above it.
    for (Element* handle : DoorHandleList) {
        handle->min = HandlesLockedBelow;
        stateSet(handle, HandlesLockedBelow, true);
    }
    stampNow(D2ButtonList[buttonsRightCorrect[0]], 1, 0);
    D1Window->repeatMode = RepeatMode::Repeat;
    note3->usable = false;
}

void Level142::initSounds() {
    DoorHouse->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    DoorHousePuzzleL->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    DoorHousePuzzleR->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    Lever->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.6f);
    keyPlaced->soundActivate = soundOnce(AudioLib::woodPlace, Near, Far);
    for (Element* ladder : LadderList) ladder->soundSlide = soundOnce(AudioLib::dragXL, Near, OverTheWater);
    // The five stones rise together, so one of them is heard for all.
    D1Hint0->soundSlide = soundOnce(AudioLib::stoneSlide, Near, OverTheWater, 0.4f);
    dockBridge->soundSlide = soundOnce(AudioLib::dragXL, Near, Everywhere);
    for (Element* handle : DoorHandleList) handle->soundSlide = soundOnce(AudioLib::dragS, Near, Far);
    D2Rotator->soundSlide = soundOnce(AudioLib::rotL, Near, Far);
    D2Door->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    D1WindowMaster->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    for (Element* button : D1ButtonList) button->soundActivate = soundOnce(AudioLib::press, Near, Far);
    note3Pedestal->soundSlide = soundOnce(AudioLib::dragM, Near, Far);

    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camHouseDoor, AudioLib::sandW),
        steps(camHouseDoor, camHouse, AudioLib::woodW),
        steps(camMain, camCross1, AudioLib::sandW),
        steps(camCross1, camPuzzleB, AudioLib::sandW),
        steps(camCross1, camLever, AudioLib::woodW),
        steps(camLever, camCross2, AudioLib::sandW),
        steps(camCross2, camPuzzleD1, AudioLib::sandW),
        steps(camCross2, camPuzzleD2, AudioLib::sandW),
        steps(camCross2, camPortal, AudioLib::woodW),
        steps(camPortal, camThroughPortal, AudioLib::sandW),
    });
}

void Level142::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    // Dragged to the right the lever rises; once it has laid the bridge it takes no drag.
    if (Lever->focused && !wasStamped(dockBridge)) stateOffset(Lever, CameraControls::difference.x * LeverGain, commit);
    // Dragged down a handle goes down its slot; its whole travel is a drag of four.
    for (Element* handle : DoorHandleList)
        if (handle->focused) stateOffset(handle, CameraControls::difference.y * HandleGain, commit);
    if (D2Rotator->focused) dragRotate(type, D2Rotator, true, -1, 20);
}

void Level142::onUpdate() {
    portalEnding().update();
    springTheLever();
    layTheBridge();
    noteWhereThePlayerStands();
    settleTheHandles();
    unlockTheHouseDoor();
    openTheHouseDoor();
    raiseTheHintStones();
    closeTheWindowMaster();
    raiseTheSecondLadder();
    answerTheIndicators();
    // The window in the house's gable turns for ever.
    stateOffset(D1Window, LevelTime::deltaTime * WindowTurn, true);
}

void Level142::springTheLever() {
    if (!Lever->focused) moveTowardsHotspot(Lever, pickHotspot(Lever, hotspots1), LevelTime::deltaTime * LeverReturn);
}

void Level142::layTheBridge() {
    if (Lever->current <= LeverPulledAt || wasStamped(dockBridge)) return;
    stampNow(dockBridge, 1, 1);
    zoomCross2->usable = true;
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 2, 0, 0.5f);
}

// Standing on the second isle the player has crossed the bridge, and on the rocks has climbed the ladder.
void Level142::noteWhereThePlayerStands() {
    const Element* camera = CameraControls::getCurrentCamera();
    if (camera == camCross2 && isQuestOpen(Quest::PullHandle_CrossBridge)) solveQuest(Quest::PullHandle_CrossBridge);
    if (camera == camLever && isQuestOpen(Quest::PlaceKey_ClimbUp)) solveQuest(Quest::PlaceKey_ClimbUp);
}

void Level142::settleTheHandles() {
    for (Element* handle : DoorHandleList)
        if (!handle->focused)
            moveTowardsHotspot(handle, reachableStop(handle, hotspots9), LevelTime::deltaTime * HandleReturn);
}

bool Level142::handlesAt(int handle0, int handle1) {
    return showsStop(DoorHandle0, handle0, HandleStops) && showsStop(DoorHandle1, handle1, HandleStops);
}

// Both handles at the bottom slide the door's two bolts aside, and free the handles' whole travel.
void Level142::unlockTheHouseDoor() {
    if (wasStamped(DoorHousePuzzleL) || !handlesAt(handlesCorrect[0], handlesCorrect[1])) return;
    stampNow(DoorHousePuzzleL, 1, 0);
    stampNow(DoorHousePuzzleR, 1, 0);
    for (Element* handle : DoorHandleList) handle->min = 0;
}

void Level142::openTheHouseDoor() {
    if (wasStamped(DoorHouse) || !handlesAt(handlesCorrect[2], handlesCorrect[3])) return;
    stampNow(DoorHouse, 1, 0);
    zoomHouse->usable = true;
}

void Level142::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolveRightPuzzle_GetPortalKey);
    pickUp(keyPickup, Items::Key, Quest::SolveHandles_GetKey);
    portalEnding().placeKey(Quest::ClimbUp_PlacePortalKey);
    placeTheKey();
    toggleButtons(D1ButtonList, 4);
    tapThePalms();
}

// The key in its pedestal by the shore sends the first ladder up against the rocks, and the player sees it go.
void Level142::placeTheKey() {
    if (!usingItem(Items::Key) || !keyBase->hit || wasStamped(keyPlaced)) return;
    stampNow(keyPlaced, 1, 0);
    CameraControls::removeUsedItem();
    CameraControls::showActionCamera(camPuzzleBcinema, 1.5f, 0.5f, 0.5f);
    keyPlaced->visible = true;
    zoomLever->usable = true;
    stampNow(Ladder0, 1, 1);
}

void Level142::raiseTheHintStones() {
    if (wasStamped(D1Hint0) || !showsPatternOrInverse(D1ButtonList, buttonsCorrect1)) return;
    for (Element* stone : D1HintList) stampNow(stone, 1, 1);
    stampNow(D1WindowMaster, 1, 0.5f);
    CameraControls::showActionCamera(camPuzzleD1Cinematic, 1.5f, 0.5f, 0.5f);
}

// The shutter over the stones opens while they rise, and closes again once they are up.
void Level142::closeTheWindowMaster() {
    if (closeEnough(D1WindowMaster->current, 1) && closeEnough(D1Hint0->current, 1)) stampNow(D1WindowMaster, -1, 0);
}

void Level142::raiseTheSecondLadder() {
    if (wasStamped(Ladder1) || !showsPatternOrInverse(D1ButtonList, buttonsCorrect2)) return;
    reward({.door = Ladder1,
            .doorDelay = 1,
            .camera = camPuzzleD1Cinematic,
            .delay = 0.5f,
            .quest = Quest::SolveLeftPuzzle,
            .opens = {zoomPortal}});
}

// Let go on the stop that the lit indicator asks for, the dial puts it out and lights the next; after the fourth the
// little door over the portal's key opens.
void Level142::answerTheIndicators() {
    if (D2Rotator->focused) return;
    moveTowardsHotspot(D2Rotator, pickHotspot(D2Rotator, hotspots8), LevelTime::deltaTime * RotatorReturn);
    if (rightPuzzleIndex >= RightSteps || !showsStop(D2Rotator, rotatorRightCorrect[rightPuzzleIndex], RotatorStops))
        return;
    stampNow(D2ButtonList[buttonsRightCorrect[rightPuzzleIndex]], -1, 0);
    ++rightPuzzleIndex;
    if (rightPuzzleIndex == RightSteps) {
        stampNow(D2Door, 1, 0);
        PortalKeyPickup->usable = true;
    } else {
        stampNow(D2ButtonList[buttonsRightCorrect[rightPuzzleIndex]], 1, 0);
    }
}

// A wrong palm starts its order over; the tap that broke it does not begin it again.
void Level142::tapThePalms() {
    const int plant = note3PlantL->focused ? 0 : note3PlantR->focused ? 1 : -1;
    if (plant >= 0 && note3Phase1 < PlantTaps && note3Phase2 < PlantTaps) {
        note3Phase1 = Note3Correct1[note3Phase1] == plant ? note3Phase1 + 1 : 0;
        note3Phase2 = Note3Correct2[note3Phase2] == plant ? note3Phase2 + 1 : 0;
    }
    if ((note3Phase1 == PlantTaps || note3Phase2 == PlantTaps) && !wasStamped(note3Pedestal)) {
        stampNow(note3Pedestal, 1, 0);
        note3->usable = true;
    }
}

void Level142::fields(SaveBlock& block) {
    // Each count is later an index into its table, so a stored count beyond its table is refused.
    block.ranged(rightPuzzleIndex, 0, RightSteps);
    block.ranged(note3Phase1, 0, PlantTaps);
    block.ranged(note3Phase2, 0, PlantTaps);
}

} // namespace tolvane
