#include "levels/episode5/141/Level141.h"

#include "core/SaveBlock.h"
#include "engine/math/Functions.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/ingame/InGameUI.h"

#include <cmath>
#include <limits>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the second door and the ferry carry over the lagoon.
constexpr float Near = 50, Far = 70;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

bool keyInUse() {
    return LevelBase::usingItem(Level141::Items::PortalKey);
}

CameraPairSound steps(Element* from, Element* to, const SoundEffect& ground) {
    return {from, to, loopingSound(ground, Near, Far)};
}

} // namespace

PortalEnding Level141::portalEnding() {
    return PortalEnding::lagoon(Portal, PortalEnergy, PortalKeyTarget, PortalKeyPlaced, camThroughPortal,
                                Items::PortalKey);
}

void Level141::init() {
    initLevel();
    initQuests(quests, quests);
    camCross->cameraType = CameraType::LookX50;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level141::arrange() {
    setUsable({zoomDock, zoomFerryEnd, zoomCross, zoomTemple}, false);
    setHighlight(Button_List, 1);
    // The wheel on the ferry's deck starts turned to the far shore, so the ferry leaves the quay as the level opens.
    CameraControls::setElementAxis(SpinnerHandle, Vec3::up, RepeatMode::Clamp, NaN, NaN);
    stateSet(SpinnerHandle, 1, true);
    for (Image* hint :
         {InGameUI::tutorialDragDown, InGameUI::tutorialDragRight, InGameUI::tutorialItem, InGameUI::tutorialPlaceKey})
        hint->object().setActive(true);
    note3->usable = false;
}

void Level141::initState() {
    itemInInventoryTime = itemSelectedTime = 0;
    hotspots1 = regularHotspots(1);
}

void Level141::initSounds() {
    Door->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    Door2->soundSlide = soundOnce(AudioLib::dragL, Near, Everywhere);
    Lever->soundSlide = soundOnce(AudioLib::lev, Near, Far);
    Ferry->soundSlide = soundOnce(AudioLib::waterLoop, Near, Everywhere);
    for (Element* button : Button_List) button->soundActivate = soundOnce(AudioLib::press, Near, Far);
    note3Door->soundSlide = soundOnce(AudioLib::dragM, Near, Far);

    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camFirstDoor, AudioLib::sandW),
        steps(camFirstDoor, camDock, AudioLib::sandW),
        steps(camDock, camFerryEnd, AudioLib::woodW),
        steps(camFerryEnd, camCross, AudioLib::woodW),
        steps(camCross, camSlabR, AudioLib::sandW),
        steps(camCross, camSlabL, AudioLib::sandW),
        steps(camCross, camTemple, AudioLib::woodW),
        steps(camTemple, camThroughPortal, AudioLib::woodW),
    });
}

void Level141::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    // Dragged down, the door sinks; let go past its catch, it sinks on into its footing.
    if (Door->focused) stateOffset(Door, CameraControls::difference.y * DoorGain, commit);
    if (Door->commited > DoorOpensAt && stampNow(Door, 1, 0)) {
        Door->usable = false;
        zoomDock->usable = true;
        solveQuest(Quest::OpenDoor);
        InGameUI::tutorialDragDown->object().setActive(false);
    }
    // Once it has called the ferry, the lever is left to spring back.
    if (Lever->focused && !wasStamped(SpinnerWheel))
        stateOffset(Lever, CameraControls::difference.x * LeverGain, commit);
    if (SpinnerHandle->focused) dragRotate(type, SpinnerHandle, true, -1, 20);
}

void Level141::onUpdate() {
    portalEnding().update();
    springTheLever();
    callTheFerry();
    steerTheFerry();
    if (CameraControls::getCurrentCamera() == camCross && isQuestOpen(Quest::RideTheFerry))
        solveQuest(Quest::RideTheFerry);
    openTheTempleDoor();
    raiseTheHintSlabs();
    openTheNoteDoor();
    showHints();
}

void Level141::springTheLever() {
    if (!Lever->focused) moveTowardsHotspot(Lever, pickHotspot(Lever, hotspots1), LevelTime::deltaTime * 0.5f);
}

// The lever turns the wheel on the ferry's deck back to the quay, and the ferry comes home.
void Level141::callTheFerry() {
    if (Lever->current <= LeverPulledAt || wasStamped(SpinnerWheel)) return;
    stampNow(SpinnerWheel, 1, 0.5f);
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 2, 0, 0.5f);
    solveQuest(Quest::PullHandle);
    stateSet(SpinnerHandle, 0, true);
    InGameUI::tutorialDragRight->object().setActive(false);
}

// The ferry follows its wheel; while it is away from the quay, the way back from it ends on its deck.
void Level141::steerTheFerry() {
    stateTowards(Ferry, SpinnerHandle->current, FerrySpeed, true, false);
    const bool atQuay = closeEnough(Ferry->current, 0), across = closeEnough(Ferry->current, 1);
    zoomFerryEnd->usable = atQuay;
    zoomCross->usable = across;
    if (CameraControls::getCurrentCamera() != camFerryEnd) return;
    if (atQuay)
        CameraControls::unlockCameraStackLimit();
    else
        CameraControls::limitCameraStackFromHere();
}

void Level141::openTheTempleDoor() {
    if (wasStamped(Door2) || !showsPatternOrInverse(Button_List, buttonsCorrect)) return;
    stampNow(Door2, 1, 1);
    reward({.camera = camSlabRcinema,
            .duration = 1.5f,
            .delay = 0.5f,
            .quest = Quest::SolveButtonsPuzzle,
            .opens = {zoomTemple}});
}

bool Level141::releasedExactlyAs(std::span<const int> pattern) {
    bool asZeros = true, asOnes = true;
    for (std::size_t i = 0; i < Button_List.size(); ++i) {
        const bool released = closeEnough(Button_List[i]->commited, 0);
        asZeros = asZeros && released == (pattern[i] == 0);
        asOnes = asOnes && released == (pattern[i] == 1);
    }
    return asZeros || asOnes;
}

void Level141::raiseTheHintSlabs() {
    if (wasStamped(PuzzlePanelHint0) || !releasedExactlyAs(buttonsCorrectNote1)) return;
    for (Element* slab : PuzzlePanelHintList) stampNow(slab, 1, 0);
}

void Level141::openTheNoteDoor() {
    if (wasStamped(note3Door) || !releasedExactlyAs(buttonsCorrectNote2)) return;
    stampNow(note3Door, 1, 0);
    note3->usable = true;
}

void Level141::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickUp, Items::PortalKey);
    portalEnding().placeKey(Quest::GetPortalKey_PlacePortalKey);
    toggleButtons(Button_List, 4);
}

void Level141::showHints() {
    const CameraControls::EscapeCamera& view = CameraControls::cameraStack.back();
    const Element* camera = view.reference;
    animateTutorialObject(InGameUI::tutorialDragDown, Door->gameObject->position() + DragDownHintFrom, DragDownHintMove,
                          camera == camFirstDoor ? clamp01(1 - 1.4f * Door->current) : 0);

    const bool atLever = camera == camDock && selectedHotspot(Lever, hotspots1) != 1;
    const float leverAlpha = clamp01((LevelTime::time - view.timestamp) * 2 - 0.5f) * clamp01(1 - Lever->current);
    animateTutorialObject(InGameUI::tutorialDragRight, Lever->gameObject->position() + DragRightHintFrom,
                          DragRightHintMove, atLever ? leverAlpha : 0);

    const float now = Time::now();
    const bool carried = CameraControls::inventory[0].has_value(), selected = keyInUse();
    animateTutorialObjectScale(InGameUI::tutorialPlaceKey, PortalKeyTarget->gameObject->position() + PlaceKeyHintAt,
                               camera == camTemple && selected ? clamp01((now - itemSelectedTime) * 5) : 0);
    if (!carried) itemInInventoryTime = now;
    if (!selected) itemSelectedTime = now;
    const float blink = clamp01(lerp(0, 0.5f * maths::sin(6 * now) + 0.5f, now - itemInInventoryTime));
    InGameUI::tutorialItem->color = Color::white.withAlpha(carried && !selected ? blink : 0);
}

void Level141::fields(SaveBlock& block) {
    block.fields(itemInInventoryTime, itemSelectedTime);
    for (float timer : {itemInInventoryTime, itemSelectedTime})
        block.require(std::isfinite(timer), "a hint's time is no time");
    cameraLockField(block);
    // The program's clock starts anew with the program, so the stored times mean nothing now: the hints fade in
    // again from this moment.
    if (block.loading()) itemInInventoryTime = itemSelectedTime = Time::now();
}

} // namespace tolvane
