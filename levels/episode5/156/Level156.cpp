/*
 * Runs level 156, where a door is dragged open, a button opens a pedestal, and a handle then
 * chooses which of two planet pillars stands up. Drags and taps change element states, and
 * onUpdate reads those states afresh to decide what may be used and what moves next. The button is
 * the gate between the halves: until it is pressed the handle is not usable.
 */
#include "levels/episode5/156/Level156.h"

#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"

namespace tolvane {
namespace {

constexpr float Near = 50, Far = 70;

CameraPairSound steps(Element* from, Element* to) {
    return {from, to, loopingSound(AudioLib::sandW, Near, Far)};
}

} // namespace

void Level156::init() {
    initLevel();
    CameraControls::pushCamera(camMain);
    camIn->cameraType = CameraType::LookX100;
    hotspots1 = regularHotspots(1);
    Button->animateMaterialTo = 1;
    Handle->usable = false;
    // Their states are set from the running time and grow past one turn, so they have to repeat.
    for (Element* turning : {Earth, TolvanePlanet, moonEmpty}) turning->repeatMode = RepeatMode::Repeat;
    initSounds();
}

void Level156::initSounds() {
    Door->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    PedastalTallDoor->soundSlide = soundOnce(AudioLib::dragS, Near, Far);
    pedastalSlider->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    Handle->soundSlide = soundOnce(AudioLib::dragS, Near, Far);
    EarthPillar->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    TolvanePillar->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    Button->soundActivate = soundOnce(AudioLib::press, Near, Far);
    initMovementSounds({
        steps(nullptr, camMain),
        steps(camMain, camEntrance),
        steps(camEntrance, camIn),
        steps(camIn, camCenter),
    });
}

void Level156::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    if (Door->focused) stateOffset(Door, DoorGain * CameraControls::difference.y, commit);
    if (Handle->focused) stateOffset(Handle, HandleGain * CameraControls::difference.x, commit);
}

void Level156::onUpdate() {
    // A drag owns the door while it is focused; the glide takes over only afterwards, so the two
    // never pull at once. The handle below follows the same rule.
    if (!Door->focused) moveTowardsHotspot(Door, pickHotspot(Door, hotspots1), LevelTime::deltaTime * DoorGlide);
    // Worked out anew on each update, so a door that leaves its open end takes the zoom away
    // again.
    zoomIn->usable = closeEnough(Door->current, 1, 0.01f);
    swapThePillars();
    if (!Handle->focused)
        moveTowardsHotspot(Handle, pickHotspot(Handle, hotspots1), LevelTime::deltaTime * HandleGlide);
    turnThePlanets();
}

// The handle at one end shows one world and sinks the other: the pillar that goes down starts at once, the one that
// comes up waits for it. Between the ends both pillars stay as they are.
void Level156::swapThePillars() {
    // The handle has no say until the tall door is fully open, which starts with the button in
    // openThePedestal.
    if (!closeEnough(PedastalTallDoor->current, 1, 0.01f)) return;
    if (closeEnough(Handle->current, 0, 0.01f)) {
        stampNow(EarthPillar, PillarSpeed, RiseDelay);
        stampNow(TolvanePillar, -PillarSpeed, 0);
    } else if (closeEnough(Handle->current, 1, 0.01f)) {
        stampNow(EarthPillar, -PillarSpeed, 0);
        stampNow(TolvanePillar, PillarSpeed, RiseDelay);
    }
}

void Level156::turnThePlanets() {
    stateSet(Earth, LevelTime::time * PlanetTurn, false);
    stateSet(TolvanePlanet, LevelTime::time * PlanetTurn, false);
    stateSet(moonEmpty, LevelTime::time * OuterMoonsTurn, false);
}

void Level156::onTap() {
    followZooms(zooms);
    openThePedestal();
}

// The one step that stays: the button runs home and never reads as up again.
void Level156::openThePedestal() {
    if (!Button->focused || !closeEnough(Button->current, 0, 0.01f)) return;
    // Once the button has moved more than 0.01 from 0, the check above turns further taps away, so
    // the opening is not started twice.
    stampNow(Button, 4, 0);
    stampNow(PedastalTallDoor, PillarSpeed, 0);
    stampNow(pedastalSlider, PillarSpeed, 0);
    stampNow(EarthPillar, PillarSpeed, RiseDelay);
    Handle->usable = true;
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 2, 0, 0.5f);
}

} // namespace tolvane
