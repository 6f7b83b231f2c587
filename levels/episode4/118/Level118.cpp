#include "levels/episode4/118/Level118.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <limits>

namespace tolvane {
namespace {

/// The earthquake of the rocks and the rubble's fall are heard across the whole court.
using islands::Far, islands::Near;
constexpr float AcrossTheCourt = 1000;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

PortalEnding Level118::portalEnding() {
    return PortalEnding::islands(Portal, portalEnergy, PortalKeyTarget, portalKeyPlaced, camThroughPortal,
                                 Items::PortalKey);
}

void Level118::init() {
    initLevel();
    initQuests(quests, quests);
    camEntrance->cameraType = CameraType::Fixed;
    camCenter->cameraType = CameraType::LookX50;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark and deaf until its key is in; its light is a template under its energy, which follows the
    // placed key in every frame, so that a restored level with the key in shows it lit.
    portalEnding().init();
    initState();
    initSounds();
}

void Level118::initState() {
    setVisible({keyPlaced, portalKeyPlaced}, false);
    keyPickUp->usable = false;
    setUsable({Portal, PortalZoom, EnterZoom}, false);
    portalEnergy->visible = false;
    keyPickedUp = false;
    hotspots4 = regularHotspots(4);
    hotspots16 = regularHotspots(16);
    std::ranges::fill(circlesDone, false);
    for (std::size_t i = 0; i < CircleList.size(); ++i) {
        CameraControls::setElementAxis(CircleList[i], Vec3::right, RepeatMode::Repeat, NaN, NaN);
        stateSet(CircleList[i], float(circleStarts[i]) / 16, true);
    }
    setUsable({note2, note3, keyPedestal}, false);
}

void Level118::initSounds() {
    Portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    portalEnergy->soundActivate = soundOnce(AudioLib::portalOpen, Near, Far);
    for (Element* sliding : {Ball, Lever0, Lever1, Lever2})
        sliding->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, Far);
    for (Element* door : {Levers_door, Ball_door}) door->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far);
    Spinner_lever->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    for (Element* circle : CircleList) circle->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    Spinner_break->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far, 0.6f);
    for (Element* gear : {Gear0, Gear1}) gear->soundSlide = loopingSound(AudioLib::gear, Near, Far);
    RockPropL->soundSlide = loopingSound(AudioLib::earthquake, Near, AcrossTheCourt, 0.6f);
    note2Rubble->soundActivate = soundOnce(AudioLib::rockDragShort, Near, AcrossTheCourt);
    keyPedestal->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),
        stone(camMain, camEntrance),
        stone(camEntrance, camLeft),
        stone(camEntrance, camRight),
        leaves(camEntrance, camCenter),
        leaves(camCenter, camBall),
        stone(camBall, camRoomLeft),
        stone(camCenter, camPortal),
        stone(camPortal, camThroughPortal),
    });
}

float Level118::ballTarget() {
    float target = BallRest;
    for (std::size_t i = 0; i < std::size(circlesDone) && circlesDone[i]; ++i) target += circlesPuzzleBallOffsets[i];
    return target;
}

float Level118::spinnerLimit() {
    return wasStamped(Spinner_break) ? SpinnerFree : SpinnerHeld;
}

void Level118::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    for (std::size_t i = 0; i < LeverList.size(); ++i) {
        const float sign = i % 2 == 0 ? 1 : -1;
        if (LeverList[i]->focused) stateOffset(LeverList[i], sign * CameraControls::difference.x * LeverGain, commit);
    }
    for (std::size_t i = 0; i < CircleList.size(); ++i)
        if (CircleList[i]->focused && !circlesDone[i]) dragRotate(type, CircleList[i], true, 1, 20);
    // The spinner turns only forward of the finger's way and no further than its stop; its gears go with it.
    if (Spinner_lever->focused) {
        const float change = dragRotate(type, Spinner_lever, false, 1, 20);
        if (Spinner_lever->current - change < spinnerLimit()) stateSet(Spinner_lever, Spinner_lever->current - change);
        for (Element* gear : {Gear0, Gear1, Gea2}) stateSet(gear, Spinner_lever->current);
    }
    if (keyPedestal->focused) dragThePedestal(type);
}

// The pedestal first turns with the finger to its half, then slides up with it, never back below its half, and once at
// the top it stays there.
void Level118::dragThePedestal(InteractionEventType type) {
    // The finger's last bearing round the pedestal is shared by every turned thing: it is forgotten as the finger
    // lifts, whichever way the pedestal was moving, or the next circle turned would jump by where it had been.
    if (type == InteractionEventType::DragEnd) dragRotate(type, keyPedestal, false, 1, 20);
    const float at = keyPedestal->current;
    if (at < PedestalTurned) {
        stateOffset(keyPedestal, dragRotate(type, keyPedestal, false, 1, 20), true);
    } else if (at < 1) {
        boundsSet(keyPedestal, PedestalTurned, NaN);
        stateOffset(keyPedestal, CameraControls::differenceFrame.y * PedestalGain, true);
    } else {
        boundsSet(keyPedestal, 1, NaN);
    }
}

void Level118::onUpdate() {
    // The portal leads out while it is touched; its hum stops as the player leaves.
    if (Portal->focused) portalEnding().leave();
    portalEnding().update();
    springTheLevers();
    openTheLeversDoor();
    settleTheCircles();
    raiseTheBall();
    releaseTheRocks();
    settleThePedestal();
}

void Level118::springTheLevers() {
    for (Element* lever : LeverList)
        if (!lever->focused) moveTowardsHotspot(lever, pickHotspot(lever, hotspots4), LevelTime::deltaTime);
}

// The code is read while a lever is still held, so the door lifts under the finger.
void Level118::openTheLeversDoor() {
    if (wasStamped(Levers_door)) return;
    for (std::size_t i = 0; i < LeverList.size(); ++i)
        if (!closeEnough(LeverList[i]->current * 4, float(rightPuzzleDoorCorrect[i]))) return;
    stampNow(Levers_door, 1, 0);
    keyPickUp->usable = true;
    solveQuest(Quest::SolvePuzzleRightDoor);
}

void Level118::settleTheCircles() {
    for (std::size_t i = 0; i < CircleList.size(); ++i) {
        Element* circle = CircleList[i];
        if (circle->focused) continue;
        moveTowardsHotspot(circle, pickHotspot(circle, hotspots16), LevelTime::deltaTime * CircleSpring);
        if (!circlesDone[i] && closeEnough(circle->current, 0)) circlesDone[i] = true;
    }
}

void Level118::raiseTheBall() {
    if (wasStamped(Ball_door)) return;
    const float target = ballTarget(), step = LevelTime::deltaTime * BallGlide;
    stateSet(Ball, std::clamp(target, Ball->current - step, Ball->current + step));
    if (!closeEnough(Ball->current, 1)) return;
    stampNow(Ball_door, 1, 0);
    EnterZoom->usable = true;
    solveQuest(Quest::SolveLeftPuzzleDoor);
}

void Level118::releaseTheRocks() {
    if (Spinner_lever->focused || Spinner_lever->current <= SpinnerDone || wasStamped(RockPropL)) return;
    Spinner_lever->usable = false;
    CameraControls::showActionCamera(camRockCinema, 1.5f, 0, 0.5f);
    stampNow(RockPropL, 1, 0.5f);
    stampNow(RockPropR, 1, 0.5f);
    PortalZoom->usable = true;
    solveQuest(Quest::PlaceKey_SolveLeftPuzzleIndoor);
}

void Level118::settleThePedestal() {
    if (!keyPedestal->focused)
        moveTowardsHotspot(keyPedestal, pickHotspot(keyPedestal, hotspots4), LevelTime::deltaTime * PedestalSpring);
    const bool risen = closeEnough(keyPedestal->current, 1);
    note3->usable = risen;
    keyPedestal->usable = keyPickedUp && !risen;
}

void Level118::onTap() {
    followZooms(zooms);
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::GetPortalKey);
    if (pickUp(keyPickUp, Items::Key, Quest::SolveRightPuzzleDoor_GetKey)) {
        keyPedestal->usable = true;
        keyPickedUp = true;
    }
    portalEnding().placeKey(Quest::PlacePortalKey);
    placeTheKey();
    if (note2Rubble->focused && stampOnce(note2Rubble, 2)) note2->usable = true;
}

// The key in the spinner's base frees the spinner's stop, so that it can be turned all the way round.
void Level118::placeTheKey() {
    if (!usingItem(Items::Key) || !keyBase->hit || wasStamped(keyPlaced)) return;
    stampNow(keyPlaced, 1, 0);
    CameraControls::removeUsedItem();
    keyPlaced->visible = true;
    stampNow(Spinner_break, 1, 0);
}

void Level118::fields(SaveBlock& block) {
    block.array(circlesDone);
    block.field(keyPickedUp);
}

} // namespace tolvane
