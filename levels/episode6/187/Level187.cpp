/*
 * Sets the level up and spreads each event over its puzzles, which are further methods of the same
 * class. After init has prepared elements, sounds and puzzle state, onTap and onDrag pass on the
 * player's input, and onUpdate works out every frame what follows from where things now stand:
 * what is solved, which door moves, which zoom or key can be used. Selections and entries sit in
 * static members, which fields hands to the save block. The mist, the way to the temple and the
 * door with the second note are handled here directly.
 */
#include "levels/episode6/187/Level187.h"

#include "engine/render/Environment.h"
#include "levels/common/Mechanics.h"

namespace tolvane {

void Level187::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    setCameraType({camCross1, camElevator, camElevatorExit, camArchive, camBSet, camPortalArea, camPreBig1},
                  CameraType::LookX50);
    initItems(itemKinds);
    portal = PortalEnding::of<Level187>();
    portal.init();
    initSounds();
    initWays();

    hotspots1 = regularHotspots(1);
    // approachTemple tells by this flag whether the key has been placed, so it must be off at the
    // start.
    keyPlaced1->visible = false;
    // The two keys stay out of reach until updateWheels finds BigTrap0 at its end and
    // updateJigsaws finds A2Slab there.
    setUsable({PortalKeyPickup, keyPickup0, note1}, false);
    for (Elements buttons :
         std::initializer_list<Elements>{A1JigButtonList, A2JigButtonList, A3JigButtonList, EButtonList, B1ButtonList,
                                         B2ButtonList, B3ButtonList, I2ButtList, I1Button})
        initButtons(buttons);
    initJigsaws();
    initElevator();
    initRecorders();
    initWheels();
    initCube();
}

void Level187::initSounds() {
    setSlideSound({note1Plant, DoorNote2, A2Slab, DoorA3, DoorElevator, ElevatorTrap2, B1Tile, B2Tile, B3Tile, BigTrap0,
                   NoteDoorSummon},
                  AudioLib::T6_lowLoop02);
    setSlideSound({A2Door, I1Door, B2Door, B3Door, PortalFlip}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound({A2Handle, A3Handle, SpinnerHandle0, SpinnerHandle1, I2Handle, I2HintHandle},
                  AudioLib::T6_highLoop01);
    setSlideSound(Big1HandleList, AudioLib::T6_highLoop01);
    setSlideSound(ElevatorPanel, AudioLib::T6_lowLoop01);
    setSlideSound(Elevator, AudioLib::T6_lowLoop03);
    setSlideSound(Cross1Ctrl, AudioLib::sandW);
}

void Level187::initWays() {
    // Moves that approachTemple starts itself, such as camCross1 to camA3, do not come from the
    // zoom table, so they are named by their two cameras.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandW},
                             {zoomCross1, AudioLib::sandW},
                             {zoomA1, AudioLib::sandW},
                             {zoomA2, AudioLib::sandW},
                             {camCross1, camPreTemple, AudioLib::sandW},
                             {zoomA3, AudioLib::sandW},
                             {camCross1, camA3, AudioLib::sandW},
                             {zoomEntrance, AudioLib::stoneWalk},
                             {zoomElevator, AudioLib::stoneWalk},
                             {zoomI1, AudioLib::stoneWalk},
                             {zoomElevatorExit, AudioLib::stoneWalk},
                             {zoomArchive, AudioLib::stoneWalk},
                             {zoomBSet, AudioLib::stoneWalk},
                             {zoomB1, AudioLib::stoneWalk},
                             {zoomB2, AudioLib::stoneWalk},
                             {zoomB3, AudioLib::stoneWalk},
                             {zoomPortalArea, AudioLib::stoneWalk},
                             {zoomPortal, AudioLib::stoneWalk},
                             {zoomI2, AudioLib::stoneWalk},
                             {zoomI2Hint, AudioLib::stoneWalk},
                             {zoomPreBig1, AudioLib::stoneWalk},
                             {zoomBig1, AudioLib::stoneWalk},
                             {camPortal, camThroughPortal, AudioLib::stoneWalk},
                         });
}

void Level187::onDrag(InteractionEventType type) {
    // The door may still be travelling on the stamp from summonNoteDoor, so that is dropped before
    // the hand moves it.
    if (DoorNote2->focused) unstamp(DoorNote2);
    dragHandle(type, DoorNote2, {0, -0.4f});
    for (Element* handle : {A2Handle, A3Handle, I2Handle, I2HintHandle}) dragHandle(type, handle, {-0.4f, 0});
    dragLevers(type);
    dragDial(type, SpinnerHandle0);
    if (SpinnerHandle1->focused) dragRotate(type, SpinnerHandle1);
}

void Level187::onUpdate() {
    portal.update();
    // The fog follows the turning key: at 0 it is 0.02, at 0.5 it is 0.0105, at 1 it is 0.001.
    Environment::current().fogDensity = lerp(ThickFog, ThinFog, keyPlaced1->current);
    updateJigsaws();
    updateRecorders();
    updateElevator();
    updateRingLock();
    updateCube();
    // Comes before updateWheels, so a step taken in this frame already sets the wheel's new
    // target.
    updateLevers();
    driftHintGlyphs();
    updateWheels();
    stampAll(MatrixList, 0.1f);
    updateNoteDoor();
    // Needs the cells as updateJigsaws has set them earlier in this frame.
    updateThirdNote();
}

void Level187::onTap() {
    followRoutes();
    approachTemple();
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolveBigPuzzle_GetPortalKey);
    pickUp(keyPickup0, Items::Key, Quest::SolvePuzzleA2_GetKey);
    portal.placeKey(Quest::PlacePortalKey);
    placeTempleKey();
    summonNoteDoor();
    // A tap only flips the buttons here; updateJigsaws reads the cells off their positions.
    for (const ElementList* buttons : {&A1JigButtonList, &A2JigButtonList, &A3JigButtonList})
        toggleButtons(*buttons, 8);
    tapRecorders();
    selectNextRing();
    callElevator();
    tapCube();
    uncoverNote(note1Plant, note1);
}

void Level187::followRoutes() {
    followZooms(zooms);
}

// Whoever walks into the mist ends up where they started: the crossing's camera rides on `Cross1Ctrl`.
void Level187::approachTemple() {
    if (!zoomPreTemple->focused) return;
    if (keyPlaced1->visible) {
        CameraControls::pushCamera(isAtEnd(DoorA3) ? camA3 : camPreTemple, nullptr, 5);
        return;
    }
    // The ride has to begin at the start again, or a second walk into the mist would find it
    // already finished.
    resetToStart(Cross1Ctrl);
    stampNow(Cross1Ctrl, 0.5f);
}

// The view holds still while the key turns and the mist lifts.
void Level187::placeTempleKey() {
    if (!placeItem(Items::Key, keyBase1, keyPlaced1)) return;
    // This movement also drives the fog in onUpdate, so a different speed changes how fast the
    // mist lifts.
    stampNow(keyPlaced1, 0.3f);
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 3.5f);
}

void Level187::summonNoteDoor() {
    if (!pressButton(NoteDoorSummon)) return;
    stampNow(DoorNote2);
}

// The door that brings the note stands in the way to the elevator until it is pushed back.
void Level187::updateNoteDoor() {
    // Each step waits for the one before. With the door halfway, at 0.5, neither the note nor the
    // elevator can be reached; once released, it snaps to one of its ends and frees one of them.
    DoorNote2->usable = isAtEnd(NoteDoorSummon);
    note2->usable = isAtEnd(DoorNote2);
    zoomElevator->usable = isAtStart(DoorNote2);
    snapReleased(DoorNote2, hotspots1);
}

void Level187::fields(SaveBlock& block) {
    block.index(A2Current, std::size(A2Correct));
    block.index(A3Current, std::size(A3Correct));
    block.ranged(I1Current, 0, SpinnerSteps);
    // Selections serve as array indices, so they are limited by the number of entries rather than
    // by a highest value.
    block.index(I1Phase, RingCount);
    block.ranged(B1Current, 0, 1);
    block.ranged(B2Current, 0, 1);
    block.ranged(B3Current, 0, 1);
    // The count may equal the number of lamps: the grid is then full and the tile is still
    // sweeping.
    block.ranged(B1Phase, 0, int(B1LampList.size()));
    block.ranged(B2Phase, 0, int(B2LampList.size()));
    block.ranged(B3Phase, 0, int(B3LampList.size()));
    block.index(I2Selected, CubeSides);
    // A wheel can be saved while it rolls over, so 5 is allowed besides the glyphs 0 to 4.
    block.ranged(BigCurrent, 0, WheelGlyphs);
    cameraLockField(block);
}

} // namespace tolvane
