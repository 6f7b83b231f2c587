/*
 * Runs the rules of level 173: init locks what must be earned, drags and taps move the controls,
 * and each update compares their positions with the solutions and opens what comes next. The scene
 * objects themselves carry most of the state, so a drag has its effect when the following update
 * reads where the handle stands. The update methods only start movements and unlock things, while
 * snapControls comes after them and settles what the player has let go. The turns for the hidden
 * note are counted while dragging and cleared there.
 */
#include "levels/episode6/173/Level173.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

/// While a handle is locked, a twin that takes no drag shows it.
void mirrorWhileHidden(const Element* handle, Element* twin) {
    // Exactly one of the pair is visible at a time, and the twin copies the position, so the
    // handle seems to stay where it was left when it locks.
    twin->visible = !handle->visible;
    twin->current = handle->current;
}

} // namespace

void Level173::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camCross0, camCross1, camI2Cross, camI3Cross, camRail, camOverlook}, CameraType::LookX50);
    camMonorail->cameraType = CameraType::LookX100;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level173>();
    portal.init();
    initSounds();

    note3Current = 0;
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);

    // These come back one by one: zoomI2Cross with the first door, zoomI2R and key0Pickup with the
    // button panels, PortalKeyPickup with the rotator puzzle, and zoomI3Cross with the ride.
    setUsable({zoomI2Cross, zoomI2R, zoomI3Cross, PortalKeyPickup, key0Pickup}, false);
    key0Placed->visible = false;
    for (const ElementList* buttons : {&I2ButtonList, &I2RButtonList, &monorailButtonList}) initButtons(*buttons);
    stateSet(monorailDoor0, 1);
    setAxis(I3Rotator, Vec3::down, RepeatMode::Repeat);
}

void Level173::initSounds() {
    setSlideSound(I1HandleList, AudioLib::T6_highLoop01);
    setSlideSound(I3HandleList, AudioLib::T6_highLoop01);
    setSlideSound({I2RDoor, DoorI1, monorailDoor1, I2RSlab, I3Slab}, AudioLib::T6_lowLoop02);
    setSlideSound(monorail, AudioLib::T6_lowLoop03);
    setSlideSound({I3Rotator, monorailPedestal, monorailControls, note3Door}, AudioLib::T6_midLoop02);
    setActivateSound(key0Placed, AudioLib::T6_button);
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandW},
                             {zoomCross0, AudioLib::sandW},
                             {zoomOverlook, AudioLib::stoneWalk},
                             {zoomCross1, AudioLib::sandW},
                             {zoomI1, AudioLib::sandW},
                             {zoomI2Cross, AudioLib::stoneWalk},
                             {zoomI2, AudioLib::stoneWalk},
                             {zoomI2R, AudioLib::stoneWalk},
                             {zoomRail, AudioLib::stoneWalk},
                             {zoomMonorail, AudioLib::stoneWalk},
                             {zoomI3Cross, AudioLib::stoneWalk},
                             {zoomI3, AudioLib::sandW},
                             {zoomPortal, AudioLib::sandW},
                             {camPortal, camThroughPortal, AudioLib::sandW},
                         });
}

void Level173::onDrag(InteractionEventType type) {
    dragHandle(type, I1Handle0, {0, 0.5f});
    dragHandle(type, I1Handle1, {0, 0.5f});
    // The sizes 0.5 and 0.7 are repeated in buildCourtDoor, which cuts the grooves to match, so
    // change them in both places. The I3 handles share one table with the scene instead.
    dragHandle(type, I1Handle2, {-0.7f, 0});
    for (int i = 0; i < 4; ++i) dragHandle(type, I3HandleList[i], {I3Handles[i].factor, 0});

    note3Current += dragDial(type, I3Rotator);
    // The test is strict: exactly six turns backwards, -6, leave the door shut, and -6.1 opens it.
    // Turning forwards again in the same drag takes turns off the count.
    if (note3Current < -6) stampOnce(note3Door);
}

void Level173::onUpdate() {
    portal.update();
    updateDoorPuzzle();
    updateRotatorPuzzle();
    updateButtonPanels();
    updateMonorail();
    snapControls();
    note3->usable = isAtEnd(note3Door);
}

void Level173::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleI3_GetPortalKey);
    pickUp(key0Pickup, Items::key0, Quest::SolvePuzzleI2_GetKey);
    portal.placeKey(Quest::PlacePortalKey);
    powerMonorail();
    toggleButtons(I2ButtonList);
    toggleButtons(I2RButtonList);
    driveMonorail();
}

// The switch frees one of the two handles at each of its ends.
void Level173::updateDoorPuzzle() {
    // Part way along the switch neither handle is free. A handle that was pulled to its end keeps
    // that value while hidden, which is how both can be at the end together although they are
    // never free together.
    I1Handle0->visible = isAtStart(I1Handle2);
    I1Handle1->visible = isAtEnd(I1Handle2);
    mirrorWhileHidden(I1Handle0, I1Handle3);
    mirrorWhileHidden(I1Handle1, I1Handle4);
    if (!allAtEnd({I1Handle0, I1Handle1}) || !stampOnce(DoorI1)) return;
    zoomI2Cross->usable = true;
    solveQuest(Quest::SolvePuzzleI1);
}

void Level173::updateRotatorPuzzle() {
    for (int i = 0; i < 4; ++i) {
        // Nothing is freed or locked while the rotator has the focus, so handles don't flash past
        // during a turn. Once it is let go at 0.25, for example, only I3Handle3 is shown.
        if (!I3Rotator->focused) I3HandleList[i]->visible = closeEnough(I3Rotator->current, I3Handles[i].freedAt);
        mirrorWhileHidden(I3HandleList[i], I3HandleList[i + 4]);
    }
    if (allAtEnd({I3Handle0, I3Handle1, I3Handle2, I3Handle3}) && stampOnce(I3Slab, 1, 0.5f))
        PortalKeyPickup->usable = true;
}

void Level173::updateButtonPanels() {
    // The left panel opens the right one for 1001011001 and just as well for its inverse,
    // 0110100110.
    if (showsPatternOrInverse(I2ButtonList, buttonsCorrectL) && stampOnce(I2RDoor, 1, 1)) {
        zoomI2R->usable = true;
        showResult(camI2Cinema);
    }
    if (showsPatternOrInverse(I2RButtonList, buttonsCorrectR) && stampOnce(I2RSlab, 1, 0.5f)) key0Pickup->usable = true;
}

void Level173::updateMonorail() {
    setUsable(monorailButtonList, isAtEnd(monorailControls));
    springBack(monorailButtonList);
    // The direction test closes the way out as soon as the car is sent back, even while it still
    // stands at the far station. The door must also have finished opening.
    zoomI3Cross->usable = isAtEnd(monorailDoor1) && monorail->direction > 0 && isAtEnd(monorail);
    stampNow(monorailDoor1, isAtEnd(monorail) ? 1 : -1);
    // This releases the limit that driveMonorail puts on the camera stack.
    if (hasComeHome(monorail)) CameraControls::unlockCameraStackLimit();
}

void Level173::snapControls() {
    snapReleased(I1HandleList, hotspots1);
    snapReleased(I3Rotator, hotspots4);
    // Letting go of the rotator throws the count away, so the turns for the note have to be made
    // in one drag.
    if (!I3Rotator->focused) note3Current = 0;
    snapReleased(I3HandleList, hotspots1);
}

// The pedestal waits half a second, so that the key is seen in it before the controls take its place.
void Level173::powerMonorail() {
    if (!placeItem(Items::key0, key0Target, key0Placed)) return;
    stampNow(monorailPedestal, 1, 0.5f);
    stampNow(monorailControls, 1, 1);
    solveQuest(Quest::PlaceKey);
}

// Going back would step out into the air, so the view is held until the car is home again.
void Level173::driveMonorail() {
    const int pressed = pressAnyButton(monorailButtonList);
    if (pressed < 0) return;
    // Button 0 drives towards the near station and button 1 towards the far one; their arrows in
    // buildMonorail are drawn to match.
    stampNow(monorail, pressed == 0 ? -0.3f : 0.3f, 0.5f);
    CameraControls::limitCameraStackFromHere();
}

void Level173::fields(SaveBlock& block) {
    block.field(note3Current);
    cameraLockField(block);
}

} // namespace tolvane
