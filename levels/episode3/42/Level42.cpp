/*
 * Runs the level by polling: taps and drags move elements or put things in place, and onUpdate
 * then reads those positions and flags to decide what opens next. Two pulleys open the gate to the
 * court, where a placed weight lets a disc fall past sliding rings, columns set to their steps
 * bring up the portal's holder, and levers set the stairs that lead to it. Steps hand over to one
 * another through stamps, usable flags and visibility, so a new step needs its unlocking written
 * beside the condition that ends the one before. Only the flight flag, the disc's speed and the
 * pumped total are saved by this class's own fields().
 */
#include "levels/episode3/42/Level42.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// A caller who wants another volume must spell out the distance as well, as the rock's sound does;
// the stairs pass only 500 and keep volume 1.
Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance, volume);
}

bool focusedAny(std::initializer_list<const Element*> elements) {
    return std::ranges::any_of(elements, [](const Element* element) { return element->focused; });
}

} // namespace

// Returned by value and built anew on each call, so nothing kept inside the object itself carries
// over from one call to the next.
PortalEnding Level42::portalEnding() {
    return PortalEnding::coast(portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camThroughPortal, Items::PortalKey);
}

void Level42::init() {
    initLevel();
    initQuests(quests, quests);
    startCamWasTriggered = false;
    initItems(itemKinds);
    // These lists are read with one shared index, so their order is the wiring: dragging
    // lever1Help tilts leverRightStairs, which moves stairs3. Reordering one list alone would
    // cross the levers.
    leverStairsList = {leverRightStairs, leverMidStairs, leverLeftStairs};
    leverZoomList = {lever1Help, lever2Help, lever3Help};
    leverMoveStair = {stairs3, stairs2, stairs1};
    camCourtyard->cameraType = CameraType::LookX100;
    ringMoverVelocity = 0;
    totalPumped = 0;
    // The placed weight's visibility is also state: fallTheRingMover leaves the disc alone until
    // onTap shows it.
    setVisible({weightPlaced, portalKeyPlaced}, false);
    // Each of these is unlocked elsewhere: the court by openTheGate, the right-hand inside by
    // openTheRingDoor, the portal item by openTheSmallDoor, note2 by moving the rock and note3 by
    // the pump.
    setUsable({courtyardZoom, insideRightZoom, item_Portal, note2, note3}, false);
    // The court's view turns, so what is dragged there must take its drags before the view does.
    for (Element* handle : {leftPulley, rightPulley, column1, column2, column3, column4}) handle->dragPriority = true;
    // The second ring starts pulled out, to show how a ring that lets the disc by stands.
    stateSet(sliderRing2, 1, true);
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();
    // The snow may be absent from the scene, so the pointer can stay null and is tested before
    // each use. It is stopped here and plays when the weight is placed.
    const SceneObject* snow = SceneObject::find("T3SnowDrop");
    pParticlesSnowDrop = snow ? snow->get<ParticleSystem>() : nullptr;
    if (pParticlesSnowDrop) pParticlesSnowDrop->stop();
    CameraControls::pushCamera(canAnimationStart);

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, canAnimationStart, AudioLib::snowWalkDeep},
                             {canAnimationStart, camDoor1, AudioLib::snowRunDeep},
                             {camDoor1, camCourtyard, AudioLib::snowWalkDeep},
                             {camCourtyard, camStairsTop, AudioLib::snowRockWalk},
                             {camCourtyard, camRightDoor, AudioLib::snowWalkDeep},
                             {camRightDoor, camHint, AudioLib::rockWalk},
                             {camCourtyard, camPortal, AudioLib::rockRun},
                             {camPortal, camThroughPortal, AudioLib::rockWalk},
                         });
}

void Level42::initSounds() {
    doorStart->soundActivate = once(AudioLib::doorLarge_01_T3);
    setSlideSound({doorRight1, doorRight2, column1, column2, column3, column4, portalHolderRiser},
                  AudioLib::rockSlide_05_T3);
    setSlideSound({leftPulley, rightPulley, sliderRing1, sliderRing2, sliderRing3, sliderRing4, ringMover, hintDoorLeft,
                   doorSecret},
                  AudioLib::rockSlide_04_T3);
    portalSmallDoor->soundSlide = once(AudioLib::rockSlide_03_T3);
    setSlideSound(leverStairsList, AudioLib::lever_01_T3);
    // The stairs get soundCustom instead of a slide sound because workTheStairs starts and stops
    // it by hand.
    for (Element* stair : stairsList) stair->soundCustom = once(AudioLib::rockSlide_05_T3, 500);
    rockMover->soundSlide = once(AudioLib::rockSlide_04_T3, Sound::DEFAULT_MAX_DISTANCE, 0.5f);
}

// Each focused element is offset by the drag's difference times its own gain, and the offset is
// committed only when the drag ends.
void Level42::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    pullPulley(leftPulley, leftPulleyArea, PulleyGain, commit, type == InteractionEventType::DragEnd);
    // The negated gain mirrors the left pulley: a drag of -0.2 across gives this one +0.2 times
    // PulleyGain, and the left one the same amount backwards.
    pullPulley(rightPulley, rightPulleyArea, -PulleyGain, commit, type == InteractionEventType::DragEnd);
    for (std::size_t i = 0; i < leverZoomList.size(); ++i)
        if (leverZoomList[i]->focused) stateOffset(leverStairsList[i], -CameraControls::difference.x, commit);
    for (Element* column : columnList) {
        if (!column->focused) continue;
        stateOffset(column, CameraControls::difference.y * ColumnGain, commit);
        if (column == column3) pump(commit);
    }
    if (portalSmallDoor->focused) stateOffset(portalSmallDoor, CameraControls::difference.x * SmallDoorGain, commit);
    for (std::size_t i = 0; i < sliderRingList.size(); ++i)
        if (sliderRingList[i]->focused)
            stateOffset(sliderRingList[i], CameraControls::difference.x * RingGains[i], commit);
}

// A pulley let go past half its way runs to its end by itself and is done with; before that it stays where it was let
// go.
void Level42::pullPulley(Element* pulley, Element* area, float gain, bool commit, bool released) {
    if (!focusedAny({pulley, area})) return;
    stateOffset(pulley, CameraControls::difference.x * gain, commit);
    if (!released || pulley->current <= PulleyCatchesAt) return;
    stampNow(pulley, 1);
    pulley->usable = area->usable = false;
}

// Working the third column up and down drives the hidden pump: after some slack the hidden door rises with the
// pumping, and once well up it opens the rest of the way by itself.
void Level42::pump(bool commit) {
    if (wasStamped(doorSecret)) return;
    // Sums the size of each frame's movement, so 0.1 up and 0.1 down add 0.2; the drag's whole
    // difference would cancel out to nothing.
    totalPumped += std::abs(CameraControls::differenceFrame.y);
    // The height is worked out from the total each time, not added to. Up to PumpSlack the max
    // keeps the door at 0; one unit beyond it gives PumpGain.
    stateSet(doorSecret, std::max(0.0f, (totalPumped - PumpSlack) * PumpGain), commit);
    if (doorSecret->commited <= SecretDoorOpensAt) return;
    stampNow(doorSecret, 1);
    note3->usable = true;
}

void Level42::onTap() {
    followZooms(zooms);
    // The stairs carry the player to the portal only while every stair stands on its step;
    // otherwise the tap does nothing here.
    if (stairsZoom->focused && stairsSet())
        CameraControls::pushCamera(camPortal, {camViaStairs, camPortalBottom}, StairsSpeed);
    portalEnding().enterIfTapped();
    pickUp(item_Weight, Items::Weight);
    if (rockMover->focused) {
        stampNow(rockMover, 1);
        note2->usable = true;
    }
    pickUp(item_Portal, Items::PortalKey);
    if (weightPlace->focused && usingItem(Items::Weight)) {
        CameraControls::removeUsedItem();
        if (pParticlesSnowDrop) pParticlesSnowDrop->play();
        stampNow(doorRight1, 0.6f, 0.3f);
        weightPlaced->visible = true;
        solveQuest(Quest::PlaceDisc);
    }
    portalEnding().placeKey(Quest::RaiseStepsAndUseKey);
}

// The disc falls before its door is tested, so the door sees this frame's position.
void Level42::onUpdate() {
    startFlight();
    fallTheRingMover();
    openTheRingDoor();
    openTheGate();
    swingTheVane();
    workTheStairs();
    settleTheColumns();
    openTheSmallDoor();
    portalEnding().update();
}

// The level opens high over the fall and flies down to the gate; the way back never returns up there.
void Level42::startFlight() {
    // The flag is saved with the level, so a restored game does not repeat the flight.
    if (startCamWasTriggered) return;
    startCamWasTriggered = true;
    CameraControls::pushCamera(camDoor1, canAnimationStart, 0.3f);
    CameraControls::limitCameraStackFromHere();
}

// Finds where the disc comes to rest: at the stop of a ring that still holds it, or at 1 when none
// does. A ring that the disc has already passed no longer counts, even if pushed back in.
float Level42::ringMoverTarget() {
    float target = 1;
    // Counting down lets the lowest index have the last word: with rings 0 and 2 both holding, the
    // target is first sliderMins[2], then sliderMins[0]. The 0.005 keeps a disc lying exactly on
    // its stop held there, where a bare comparison would let it through.
    for (int i = int(sliderMins.size()) - 1; i >= 0; --i)
        if (ringMover->current < sliderMins[i] + 0.005f && sliderRingList[i]->current < RingHoldsBelow)
            target = sliderMins[i];
    return target;
}

void Level42::fallTheRingMover() {
    if (!weightPlaced->visible) return;
    const float target = ringMoverTarget();
    ringMoverVelocity += LevelTime::deltaTime * RingFallAcceleration;
    // The speed goes back to zero when this returns true, so a disc freed by the next ring starts
    // from rest.
    if (stateTowards(ringMover, target, ringMoverVelocity, true, true)) ringMoverVelocity = 0;
}

void Level42::openTheRingDoor() {
    // The stamp stands last in the test, so it is tried only when the disc is at the bottom and
    // still.
    if (ringMover->current <= RingAtBottom || isAnimating(ringMover) || !stampNow(doorRight2, 1)) return;
    insideRightZoom->usable = true;
    solveQuest(Quest::DiscPuzzle);
}

// A pulley past its catch runs home; with both home the gate opens.
void Level42::openTheGate() {
    if (rightPulley->commited > PulleyOpensAt) {
        stampNow(rightPulley, 1);
        rightPulley->usable = false;
    }
    if (leftPulley->commited > PulleyOpensAt) {
        stampNow(leftPulley, 1);
        leftPulley->usable = false;
    }
    const auto open = [](Element* stamped, Element* other) {
        if (!wasStamped(stamped) || other->commited <= PulleyOpensAt) return;
        stampNow(other, 1);
        other->usable = false;
        if (stampNow(doorStart, 1)) solveQuest(Quest::OpenDoor);
        courtyardZoom->usable = true;
    };
    // Tried both ways round because either pulley may be the first one home.
    open(rightPulley, leftPulley);
    open(leftPulley, rightPulley);
}

// The placed key's vane swings to and fro while the portal is open.
void Level42::swingTheVane() {
    if (!portalKeyPlaced->visible || isAnimating(pumpPlaced)) return;
    // The sign turns the vane round: from 0 it runs forwards, from anywhere else back. Waiting for
    // the running animation to end keeps it from being restarted every frame.
    stampNow(pumpPlaced, pumpPlaced->current != 0 ? -VaneSpeed : VaneSpeed);
}

// A lever held over raises or lowers its stair; let go, it springs back upright and the stair settles on its nearest
// step.
void Level42::workTheStairs() {
    const float dt = LevelTime::deltaTime;
    for (std::size_t i = 0; i < leverZoomList.size(); ++i) {
        Element* lever = leverStairsList[i];
        Element* stair = leverMoveStair[i];
        // A reference, so that play and stop act on the stair's own sound and not on a copy.
        std::optional<Sound>& sound = stair->soundCustom;
        const bool playing = sound && sound->isPlaying();
        if (!leverZoomList[i]->focused) {
            const float before = stair->current;
            moveTowardsHotspot(lever, hotspots3[1], dt);
            moveTowardsHotspot(stair, pickHotspot(stair, hotspots4), dt * StairGlide);
            // A stair that moved less than 0.001 this frame counts as settled, and its sound ends.
            if (closeEnough(stair->current, before, 0.001f) && playing) AudioPlayer::stop(sound);
            continue;
        }
        float change = 0;
        if (lever->current > LeverRaisesAbove)
            change = stateOffset(stair, dt * StairSpeed, true);
        else if (lever->current < LeverLowersBelow)
            change = stateOffset(stair, -dt * StairSpeed, true);
        else {
            // Between the two thresholds the lever is neutral: the stair stays where it is,
            // silent.
            if (playing) AudioPlayer::stop(sound);
            continue;
        }
        if (change != 0 && !playing) AudioPlayer::play(sound);
        // No change means that the stair can go no further, so the grinding stops though the lever
        // is still held over.
        if (change == 0 && playing) AudioPlayer::stop(sound);
    }
}

bool Level42::columnsSet() {
    for (std::size_t i = 0; i < columnList.size(); ++i)
        if (selectedHotspot(columnList[i], hotspots5) != ColumnSteps[i]) return false;
    return true;
}

bool Level42::stairsSet() {
    for (std::size_t i = 0; i < stairsList.size(); ++i)
        if (selectedHotspot(stairsList[i], hotspots4) != StairSteps[i]) return false;
    return true;
}

void Level42::settleTheColumns() {
    // A column under the finger is left out, or the glide would pull against the drag. The loop
    // runs before the return, so columns go on settling after the puzzle is done.
    for (Element* column : columnList)
        if (!column->focused)
            moveTowardsHotspot(column, pickHotspot(column, hotspots5), LevelTime::deltaTime * ColumnGlide);
    if (!columnsSet() || wasStamped(portalHolderRiser)) return;
    stampNow(hintDoorLeft, 1);
    stampNow(hintDoorRight, 1);
    stampNow(portalHolderRiser, 1, 1);
}

void Level42::openTheSmallDoor() {
    if (portalSmallDoor->commited <= SmallDoorOpensAt || !stampNow(portalSmallDoor, 1)) return;
    item_Portal->usable = true;
    portalSmallDoor->usable = false;
    // The column quest ends here, with the small door open, and not when the columns are set.
    solveQuest(Quest::ColumnPuzzle);
}

void Level42::fields(SaveBlock& block) {
    // The pumped total has to be saved: the hidden door's height is computed from it, so starting
    // again from 0 would drop a half-raised door at the next stroke.
    block.fields(startCamWasTriggered, ringMoverVelocity, totalPumped);
    block.require(ringMoverVelocity >= 0, "the disc falls upwards");
    block.require(totalPumped >= 0, "the pump has gathered less than nothing");
}

} // namespace tolvane
