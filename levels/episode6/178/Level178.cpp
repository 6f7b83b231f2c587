/*
 * Runs the level's setup, input and frame loop, and leaves the panels to their own functions. Taps
 * and drags change tiles, rings and handles; each frame the panels compare these with their
 * solutions and set doors, slabs or the cliff moving. updateGates then turns those positions into
 * what can be reached or seen, so the doors themselves carry the progress. The state is static and
 * outlives a single run, which is why init has to put it back.
 */
#include "levels/episode6/178/Level178.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

void Level178::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camGardenCross0, camGardenCross1, camDoorCross, camI2Cross, camI1Cross, camPKeyCross},
                  CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level178>();
    portal.init();
    initSounds();

    // The placed copies stay hidden until placeItems puts the real items there.
    setVisible({key0Placed, I1RotatorPlaced, handleRPlaced}, false);
    setUsable({PortalKeyPickup, key0Pickup, handleRPickup, note1, note2}, false);
    // These stops serve the handles in updateHandles. The ring panels set up their own.
    hotspots1 = regularHotspots(1);
    initDotPanels();
    initRingPanels();
}

void Level178::initSounds() {
    setActivateSound(note2SteamBreak, AudioLib::rockDragShort);
    setSlideSound({I1RotatorPlaced, I2Rotator, A1BigRotator, A2BigRotator, A3BigRotator, handleL, handleRPlaced},
                  AudioLib::T6_midLoop02);
    setSlideSound({A1SmallRotator, A2SmallRotator, A3SmallRotator}, AudioLib::T6_highLoop01);
    setSlideSound({note1Plant, PuzzleDoorI2, PKeyDoor}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound({PuzzleSlabA1, Door1, PuzzleSlabA2}, AudioLib::T6_lowLoop02);
    setSlideSound({gardenRrock0, gardenLrock0}, AudioLib::T6_lowLoop03);
    setSlideSound(portalCliff, AudioLib::T6_lowLoop03, Everywhere);
    setActivateSound({I1ResetButton, I2ResetButton}, AudioLib::T6_button);
    setActivateSound(I1TileList, AudioLib::T6_button);
    setActivateSound(I2TileList, AudioLib::T6_button);
    // The last row names two cameras, because no entry in the zoom table leads through the portal.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {zoomI1Cross, AudioLib::stoneWalk},
                             {zoomI1, AudioLib::stoneWalk},
                             {zoomDoorCross, AudioLib::stoneWalk},
                             {zoomI2Cross, AudioLib::stoneWalk},
                             {zoomI2, AudioLib::stoneWalk},
                             {zoomPKeyCross, AudioLib::stoneWalk},
                             {zoomA1, AudioLib::stoneWalk},
                             {zoomPKey, AudioLib::stoneWalk},
                             {zoomDoor, AudioLib::stoneWalk},
                             {zoomGardenCross0, AudioLib::sandW},
                             {zoomGardenL, AudioLib::sandW},
                             {zoomA2, AudioLib::sandW},
                             {zoomGardenCross1, AudioLib::sandW},
                             {zoomGardenR, AudioLib::sandW},
                             {zoomA3, AudioLib::sandW},
                             {zoomPortal, AudioLib::sandW},
                             {camPortal, camThroughPortal, AudioLib::sandW},
                         });
}

// Every drag goes to all of them. The rotators and the rings check for focus themselves, so what
// is not held stays where it is.
void Level178::onDrag(InteractionEventType type) {
    dragHandle(type, handleL, {0, HandleFactor});
    dragHandle(type, handleRPlaced, {0, HandleFactor});
    turnForward(type, I1RotatorPlaced);
    turnForward(type, I2Rotator);
    turnRings(type);
}

// The gates come first and so see the rocks as the last frame left them: a rock that arrives now
// opens its way one frame later. The resets run before the dots are judged, so a cleared panel is
// not compared with its old dots.
void Level178::onUpdate() {
    portal.update();
    updateGates();
    swap.update(2);
    runReset(I1ResetButton, I1RotatorPlaced, I1DotList);
    runReset(I2ResetButton, I2Rotator, I2DotList);
    updateFirstDots();
    updateSecondDots();
    followHandle(gardenLrockList, handleL);
    followHandle(gardenRrockList, handleRPlaced);
    updateRingPanels();
    updateHandles();
    updateNoteRock();
}

void Level178::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleI2_GetPortalKey);
    pickUp(I1RotatorPickup, Items::I1Rotator, Quest::GetI1Rotator);
    pickUp(key0Pickup, Items::Key0, Quest::SolvePuzzleA1_GetKey);
    pickUp(handleRPickup, Items::HandleR, Quest::SolvePuzzleA2_GetHandle);
    placeItems();
    tapDotPanels();
    uncoverNote(note1Plant, note1);
    uncoverNote(note2Steam, note2SteamBreak, note2);
}

// Worked out anew each frame from positions, so no flag for an open way has to be kept. A value
// set elsewhere for one of these elements lasts only until the next call.
void Level178::updateGates() {
    zoomI2->usable = isAtEnd(PuzzleDoorI2);
    setUsable({zoomPKey, PortalKeyPickup}, isAtEnd(PKeyDoor));
    zoomGardenCross0->usable = isAtEnd(Door1);
    zoomA2->usable = isAtEnd(gardenLrock0);
    zoomA3->usable = isAtEnd(gardenRrock0);
    zoomPortal->usable = isAtEnd(portalCliff);
    key0Pickup->usable = isAtEnd(PuzzleSlabA1);
    handleRPickup->usable = isAtEnd(PuzzleSlabA2);
    // Shown as soon as the door has left its start, and still shown when it is fully open.
    laser1->visible = !isAtStart(PuzzleDoorI2);
    laser2->visible = !isAtStart(PKeyDoor);
}

// The rocks are heavy: they take a second to rise, however fast the handle is pulled.
void Level178::followHandle(const ElementList& rocks, const Element* handle) {
    // The step is limited by the time passed, and works in both directions. A handle left at 0.4
    // stops the rocks at 0.4, short of the end that updateGates asks for.
    for (Element* rock : rocks) rock->current = moveTowards(rock->current, handle->current, LevelTime::deltaTime);
}

void Level178::updateHandles() {
    // Snapping comes before the tests, so a handle released near its end can settle there first.
    snapReleased({handleL, handleRPlaced}, hotspots1);
    if (isAtEnd(handleL)) solveIfOpen(Quest::PlaceKey_PullLeftHandle);
    if (isAtEnd(handleRPlaced)) solveIfOpen(Quest::PlaceHandle_PullRightHandle);
}

void Level178::placeItems() {
    portal.placeKey(Quest::PlacePortalKey);
    placeItem(Items::I1Rotator, I1RotatorTarget, I1RotatorPlaced);
    // Only the key sets something moving by being placed. The rotator and the handle still have to
    // be turned or pulled.
    if (placeItem(Items::Key0, keyBase0, key0Placed)) stampNow(Door1, 1, 0.5f);
    placeItem(Items::HandleR, handleRTarget, handleRPlaced);
}

void Level178::fields(SaveBlock& block) {
    swap.fields(block);
    block.permutation(I1PuzzleCurrent);
    block.permutation(I2PuzzleCurrent);
    // Saved so that a game loaded with the rotator beside a place does not count the same pass
    // again and turn one dot into the other.
    block.field(I2PuzzleIsNear);
    // The upper limit is the number of steps itself, since that is the phase of a solved panel: 3
    // here, and 5 for the third panel.
    block.ranged(A1PuzzlePhase, 0, std::size(A1Steps));
    block.ranged(A2PuzzlePhase, 0, std::size(A2Steps));
    block.ranged(A3PuzzlePhase, 0, std::size(A3Steps));
}

} // namespace tolvane
