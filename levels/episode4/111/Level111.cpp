#include "levels/episode4/111/Level111.h"

#include "core/SaveBlock.h"
#include "engine/math/Functions.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "levels/common/Gestures.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/ingame/InGameUI.h"

#include <cmath>
#include <limits>

namespace tolvane {
namespace {

/// The bridge and the portal's door are heard from anywhere on the island.
using islands::Far, islands::Near;
constexpr float AcrossTheIsland = 1000;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

bool keyInUse() {
    return LevelBase::usingItem(Level111::Items::PortalKey);
}

} // namespace

PortalEnding Level111::portalEnding() {
    return PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                 Items::PortalKey);
}

void Level111::init() {
    initLevel();
    initQuests(quests, quests);
    camPuzzle2->cameraType = CameraType::LookX100;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark and deaf until the key is in; its light is a template under its energy, which follows the
    // placed key in every frame, so that a restored level with the key in shows it lit.
    portalEnding().init();
    setUsable({zoomPuzzle1, zoomPuzzle2, zoomDoor2}, false);
    initSounds();

    itemInInventoryTime = itemSelectedTime = 0;
    hotspots1 = regularHotspots(1);
    hotspots8 = regularHotspots(8);

    disc->usable = false;
    stateSet(disc, DiscStart, true);
    setHighlight(buttonList, 1);
    CameraControls::setElementAxis(disc, Vec3::up, RepeatMode::Repeat, NaN, NaN);
    // The picture of the gate's hand is the one that pulls down, turned over to pull up.
    InGameUI::tutorialDragDown->object().setLocalEulerAngles({180, 0, 0});
    for (Image* hint :
         {InGameUI::tutorialDragDown, InGameUI::tutorialDragRight, InGameUI::tutorialItem, InGameUI::tutorialPlaceKey})
        hint->object().setActive(true);
    note3->usable = false;
}

void Level111::initSounds() {
    portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    portalEnergy->soundActivate = soundOnce(AudioLib::portalOpen, Near, Far);
    firstDoor->soundSlide = soundOnce(AudioLib::rockSlide_05_T3, Near, Far);
    note3Door->soundSlide = soundOnce(AudioLib::rockSlide_04_T3, Near, Far);
    handle->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.6f);
    disc->soundSlide = loopingSound(AudioLib::gear, Near, Far, 0.6f);
    Bridge->soundSlide = loopingSound(AudioLib::hugeStoneSlide, AcrossTheIsland, AcrossTheIsland, 0.6f);
    portalDoor->soundSlide = soundOnce(AudioLib::rockSlide_05_T3, AcrossTheIsland, AcrossTheIsland);
    puzzle1Pillar->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    for (Element* button : buttonList) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),
        leaves(camMain, camDoor1),
        leaves(camDoor1, camPuzzle1),
        stone(camPuzzle1, camPuzzle2),
        stone(camPuzzle2, camPuzzle2L),
        stone(camPuzzle2, camPuzzle2R),
        stone(camPuzzle2, camDoor2),
        stone(camDoor2, camPortal),
        stone(camPortal, camThroughPortal),
    });
}

void Level111::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    // Dragged up, the gate rises; let go past its catch, it runs on to the top.
    if (handleDoor->focused) {
        stateOffset(firstDoor, CameraControls::difference.y * DoorGain, commit);
        if (firstDoor->commited > DoorOpensAt && stampNow(firstDoor, 1, 0)) {
            handleDoor->usable = false;
            zoomPuzzle1->usable = true;
            solveQuest(Quest::OpenDoor);
            InGameUI::tutorialDragDown->object().setActive(false);
        }
    }
    if (handle->focused && !wasStamped(puzzle1Pillar))
        stateOffset(handle, CameraControls::difference.x * LeverGain, commit);
    if (disc->focused && !wasStamped(Bridge)) dragRotate(type, disc, true, 1, 20);
}

void Level111::onUpdate() {
    // The portal leads out while it is touched; the level is finished once, however long the touch lasts.
    if (portal->focused) portalEnding().leave();
    portalEnding().update();
    springTheLever();
    raiseThePillar();
    turnTheDisc();
    openThePortalDoor();
    openTheNoteDoor();
    showHints();
}

void Level111::springTheLever() {
    if (!handle->focused) moveTowardsHotspot(handle, pickHotspot(handle, hotspots1), LevelTime::deltaTime * 0.5f);
}

void Level111::raiseThePillar() {
    if (handle->current <= 0.9f || wasStamped(puzzle1Pillar)) return;
    stampNow(puzzle1Pillar, 1, 0.5f);
    disc->usable = true;
    reward({.camera = CameraControls::getCurrentCamera(), .duration = 1, .quest = Quest::PullHandle});
    InGameUI::tutorialDragRight->object().setActive(false);
}

// The disc's groove runs with the causeway at either of its half turns; a stop at the full turn wraps to the start.
void Level111::turnTheDisc() {
    if (disc->focused || wasStamped(Bridge)) return;
    moveTowardsHotspot(disc, pickHotspot(disc, hotspots8), LevelTime::deltaTime * 0.5f);
    if (!closeEnough(disc->commited, 0) && !closeEnough(disc->commited, 0.5f) && !closeEnough(disc->commited, 1))
        return;
    stampNow(puzzle1Pillar, -1, 0.5f);
    stampNow(Bridge, 0.5f, 0.5f);
    disc->usable = false;
    reward({.camera = CameraControls::getCurrentCamera(),
            .duration = 2,
            .quest = Quest::RaiseBridge,
            .opens = {zoomPuzzle2}});
}

void Level111::openThePortalDoor() {
    if (wasStamped(portalDoor) || !showsPatternOrInverse(buttonList, buttonsCorrect)) return;
    stampNow(portalDoor, 1, 1);
    reward({.camera = camPuzzle2RCinema,
            .duration = 1.5f,
            .delay = 0.5f,
            .quest = Quest::SolveButtonsPuzzle,
            .opens = {zoomDoor2}});
}

void Level111::openTheNoteDoor() {
    if (wasStamped(note3Door) || !showsPatternOrInverse(buttonList, buttonsCorrectNote)) return;
    stampNow(note3Door, 1, 0.5f);
    note3->usable = true;
}

void Level111::onTap() {
    followZooms(zooms);
    pickUp(portalKeyPickUp, Items::PortalKey);
    portalEnding().placeKey(Quest::GetPortalKey_PlacePortalKey);
    toggleButtons(buttonList, 4);
}

void Level111::showHints() {
    const CameraControls::EscapeCamera& view = CameraControls::cameraStack.back();
    animateTutorialObject(InGameUI::tutorialDragDown, handleDoor->gameObject->position() + DragUpHintFrom,
                          DragUpHintMove, view.reference == camDoor1 ? clamp01(1 - 1.4f * firstDoor->current) : 0);

    const bool atLever = view.reference == camPuzzle1 && selectedHotspot(handle, hotspots1) != 1;
    const float leverAlpha = clamp01((LevelTime::time - view.timestamp) * 2 - 0.5f) * clamp01(1 - handle->current);
    animateTutorialObject(InGameUI::tutorialDragRight, handle->gameObject->position() + DragRightHintFrom,
                          DragRightHintMove, atLever ? leverAlpha : 0);

    const float now = Time::now();
    const bool carried = CameraControls::inventory[0].has_value(), selected = keyInUse();
    animateTutorialObjectScale(InGameUI::tutorialPlaceKey, portalKeyTarget->gameObject->position() + PlaceKeyHintAt,
                               view.reference == camPortal && selected ? clamp01((now - itemSelectedTime) * 5) : 0);
    if (!carried) itemInInventoryTime = now;
    if (!selected) itemSelectedTime = now;
    const float blink = clamp01(lerp(0, 0.5f * maths::sin(6 * now) + 0.5f, now - itemInInventoryTime));
    InGameUI::tutorialItem->color = Color::white.withAlpha(carried && !selected ? blink : 0);
}

void Level111::fields(SaveBlock& block) {
    block.fields(itemInInventoryTime, itemSelectedTime);
    for (float timer : {itemInInventoryTime, itemSelectedTime})
        block.require(std::isfinite(timer), "a hint's time is no time");
    // The program's clock starts anew with the program, so the stored times mean nothing now: the hints fade in
    // again from this moment.
    if (block.loading()) itemInInventoryTime = itemSelectedTime = Time::now();
}

} // namespace tolvane
