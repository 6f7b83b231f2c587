/*
 * Runs level 174: it sets up the scene, then answers taps and drags and re-derives in each update
 * what may be used from how far doors, slabs and handles have moved. Solving one puzzle stamps a
 * door or slab, and its arrival at the end makes the next zoom or pickup usable. Progress lives in
 * static arrays and counters, which are reset on init and listed for saving in fields. One
 * TileSwap is shared by the three boards of tiles, so the code has to find out which board a
 * moving tile belongs to.
 */
#include "levels/episode6/174/Level174.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

/// Of the lift door's tiles, only the first can be picked up.
constexpr int I3Leads[] = {1, 0, 0};

// The two spans run in parallel, so values needs at least as many entries as there are tiles. A
// tile of value 0 gets no shade, such as the first of A1 and the eighth of A2.
void shadeValuedTiles(Elements tiles, std::span<const int> values) {
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (values[i] != 0) setHighlight(tiles[i], TileShade);
}

} // namespace

void Level174::init() {
    // This has to come first: it binds the elements and fills the lists that the calls below work
    // on.
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camCrossBuilding, camBcross, camInsideCross, camCrossSpaceship}, CameraType::LookX50);
    setCameraType(camGardenPath, CameraType::LookX100);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level174>();
    portal.init();
    initSounds();
    initPuzzles();
}

void Level174::initSounds() {
    for (const ElementList* list : {&A1TileList, &A2TileList, &B1ButtonList, &B2ButtonList, &elevatorButtonList})
        setActivateSound(*list, AudioLib::T6_button);
    setActivateSound({I3Tile0, B1ResetButton, B2ResetButton}, AudioLib::T6_button);
    // elevatorDoorR is left out because updateLift moves it together with elevatorDoorL, so one
    // sound serves both.
    setSlideSound({I1Door0, DoorI3, DoorA1, PuzzleSlabA2, DoorShip, PuzzleSlabB2, elevatorDoorL},
                  AudioLib::T6_lowLoop02);
    // PuzzleDoorA2 slides when the other board, A1, is solved, which is why the place of the
    // player must not matter here.
    setSlideSound({PuzzleDoorA2, PuzzleDoorB2}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound({key0Placed, I1Handle0, I1Handle1, I3Handle0, I3Handle1}, AudioLib::T6_highLoop01);
    setSlideSound(I2RotatorPlaced, AudioLib::T6_midLoop01);
    setSlideSound(elevator, AudioLib::T6_lowLoop03);
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {zoomI1, AudioLib::stoneWalk},
                             {zoomCrossBuilding, AudioLib::stoneWalk},
                             {zoomDoor, AudioLib::sandW},
                             {zoomA1, AudioLib::stoneWalk},
                             {zoomCrossSpaceship, AudioLib::stoneWalk},
                             {zoomGardenPath, AudioLib::stoneWalk},
                             {zoomA2, AudioLib::sandW},
                             {zoomI2, AudioLib::stoneWalk},
                             {zoomInsideCross, AudioLib::stoneWalk},
                             {zoomBcross, AudioLib::stoneWalk},
                             {zoomB1, AudioLib::stoneWalk},
                             {zoomB2, AudioLib::stoneWalk},
                             {zoomI3, AudioLib::stoneWalk},
                             {zoomElevator, AudioLib::stoneWalk},
                             {zoomPortal, AudioLib::stoneWalk},
                             {camPortal, camThroughPortal, AudioLib::stoneWalk},
                         });
}

void Level174::initPuzzles() {
    // All of this state is static and outlives a visit to the level, so each start has to set it
    // again.
    swap = {};
    // Entry i is the place of tile i, not the tile on place i. Here tile 0 starts on place 2 and
    // tile 5 on place 0.
    A1PuzzleCurrent = {2, 3, 4, 5, 1, 0};
    A2PuzzleCurrent = {8, 7, 5, 4, 3, 6, 2, 9, 0, 1};
    I3PuzzleCurrent = {0, 1, 2};
    I2PuzzlePhase = B1PuzzleCurrent = B2PuzzleCurrent1 = B2PuzzleCurrent2 = 0;
    I2PuzzleCurrent = 0;
    hotspots1 = regularHotspots(1);

    setVisible({key0Placed, I2RotatorPlaced, note3}, false);
    setUsable({PortalKeyPickup, key0Pickup, I2RotatorPickup}, false);
    shadeValuedTiles(A1TileList, A1PuzzleValues);
    shadeValuedTiles(A2TileList, A2PuzzleValues);
    for (const ElementList* list : {&B1ButtonList, &B2ButtonList, &elevatorButtonList}) setHighlight(*list, ButtonGlow);
    for (const ElementList* list : {&B1LaserList, &B2LaserList}) setHighlight(*list, TileShade);
    setHighlight({B1ResetButton, B2ResetButton, I3Tile0}, TileShade);
    setHighlight(I2HighlightList, -0.4f);
    // The tiles are laid out from the arrays, so this must follow their assignment above.
    TileSwap::arrange(A1TileList, A1PuzzleCurrent);
    TileSwap::arrange(A2TileList, A2PuzzleCurrent);
    // The dial has to pass its full circle, since the second phase asks for three turns in one
    // direction.
    setAxis(I2RotatorPlaced, Vec3::down, RepeatMode::Repeat);
}

void Level174::onDrag(InteractionEventType type) {
    dragHandle(type, I1Handle0, {-0.5f, 0});
    dragHandle(type, I1Handle1, {0.5f, 0});
    dragHandle(type, I1Door0, {0, -0.5f});
    dragHandle(type, I3Handle0, {0.5f, 0});
    dragHandle(type, I3Handle1, {-0.5f, 0});
    // The change of angle counts as turns only while the dial is held; updateShipDoor clears the
    // count after release.
    if (I2RotatorPlaced->focused) countTurns(dragDial(type, I2RotatorPlaced));
}

void Level174::onUpdate() {
    portal.update();
    moveTiles();
    updateSumBoards();
    springBack({B1ResetButton, B2ResetButton});
    // The key lies on this slab, so it can be taken only once the slab has slid all the way.
    PortalKeyPickup->usable = isAtEnd(PuzzleSlabB2);
    updateLift();
    updateTable();
    updateShipDoor();
    updateLiftDoor();
}

void Level174::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleB2_GetPortalKey);
    pickUp(key0Pickup, Items::Key0, Quest::SolvePuzzleI1_GetKey0);
    pickUp(I2RotatorPickup, Items::I2Rotator, Quest::SolvePuzzleA2_GetI2Rotator);
    portal.placeKey(Quest::PlacePortalKey);
    unlockTempleDoor();
    placeItem(Items::I2Rotator, I2RotatorTarget, I2RotatorPlaced);
    // Each board passes its tiles, their places, the element that its solution opens, and values
    // in which a nonzero entry marks a tile that can be picked up.
    swap.tap(A1TileList, A1PuzzleCurrent, PuzzleDoorA2, A1PuzzleValues);
    swap.tap(A2TileList, A2PuzzleCurrent, PuzzleSlabA2, A2PuzzleValues);
    swap.tap(I3TileList, I3PuzzleCurrent, DoorI3, I3Leads);
    tapPathPanels();
    tapLiftButtons();
}

// Each part frees the next and holds the one before it. Whoever puts them all back finds a note where the key was.
void Level174::updateTable() {
    // While the open door still shows the key or the note, it cannot be closed over them.
    const bool offering = isAtEnd(I1Door0) && (key0Pickup->visible || note3->visible);
    I1Door0->usable = allAtEnd({I1DoorUnlock, I1Handle1}) && !offering;
    I1Handle0->usable = isAtStart(I1Handle1);
    I1Handle1->usable = isAtStart(I1Door0) && isAtEnd(I1Handle0);
    snapReleased({I1Handle0, I1Handle1, I1Door0}, hotspots1);
    if (allAtEnd(I1HandleList)) stampOnce(I1DoorUnlock, 2);
    key0Pickup->usable = note3->usable = isAtEnd(I1Door0);
    // The stamp is asked last, so it is not spent while the key still lies there. Once the note
    // has been taken, the same stamp keeps it from appearing again.
    if (isAtStart(I1Handle0) && !note3->visible && !key0Pickup->visible && stampOnce(note3)) note3->visible = true;
}

// The door waits a second, so that the key is seen turning first.
void Level174::unlockTempleDoor() {
    if (!placeItem(Items::Key0, key0Target, key0Placed)) return;
    stampNow(DoorA1, 1, 1);
    stampNow(key0Placed, 2);
}

// The board is recognised by looking up swapElem1 in the lists. A tile found in neither I3TileList
// nor A1TileList gets the settings for A2: 2 and down.
void Level174::moveTiles() {
    const auto movesOn = [](Elements board) { return board.indexOf(swap.swapElem1) >= 0; };
    swap.update(movesOn(I3TileList) ? 4 : 2, movesOn(A1TileList) ? Vec3::right : Vec3::down);
}

// Adds up the values area by area and stops at the first wrong sum. At the start of A1, area 0
// holds tiles 0 and 5 with values 0 + 1 = 1 instead of 3, so the answer is false. Any arrangement
// with the right sums passes; no single solution is stored.
bool Level174::SumBoard::isSolvedBy(std::span<const int> placeOfTile) const {
    for (int area = 0; area < int(sums.size()); ++area) {
        int sum = 0;
        for (std::size_t tile = 0; tile < values.size(); ++tile)
            if (areaOfPlace[placeOfTile[tile]] == area) sum += values[tile];
        if (sum != sums[area]) return false;
    }
    return true;
}

void Level174::updateSumBoards() {
    zoomA1->usable = isAtEnd(DoorA1);
    if (A1Board.isSolvedBy(A1PuzzleCurrent)) openAndShow(PuzzleDoorA2, Quest::PlaceKey0_SolvePuzzleA1, camA1Cinema);
    zoomA2->usable = isAtEnd(PuzzleDoorA2);
    if (A2Board.isSolvedBy(A2PuzzleCurrent)) stampOnce(PuzzleSlabA2, 1, 0.5f);
    I2RotatorPickup->usable = isAtEnd(PuzzleSlabA2);
}

// Whole turns the wrong way are forgiven: there is never more than one to take back.
void Level174::countTurns(float change) {
    I2PuzzleCurrent += change;
    if (I2PuzzlePhase == I2Phases) return;
    const float wanted = float(I2Turns[I2PuzzlePhase]), way = sign(wanted);
    // With 1 turn wanted, a count of -1.2 becomes -0.2, so little more than one turn completes the
    // phase.
    if (I2PuzzleCurrent * way < -1) I2PuzzleCurrent += way;
    if (I2PuzzleCurrent * way <= wanted * way) return;
    // The overshoot is carried into the next phase: 1.1 turns in phase 0 leave 0.1, which then has
    // to be turned back as well.
    I2PuzzleCurrent -= wanted;
    if (++I2PuzzlePhase < I2Phases) return;
    stampNow(DoorShip);
    solveQuest(Quest::PlaceI2Rotator_SolvePuzzleI2);
}

void Level174::updateShipDoor() {
    snapReleased(I2RotatorPlaced, hotspots1);
    // Letting go drops the turns of an unfinished phase but keeps I2PuzzlePhase, so each phase
    // must be turned in one touch while the finished ones stay lit.
    if (!I2RotatorPlaced->focused) I2PuzzleCurrent = 0;
    lightFirst(I2HighlightList, I2PuzzlePhase);
    zoomInsideCross->usable = isAtEnd(DoorShip);
}

// A handle that the tile does not free is held on its side of the latch.
void Level174::updateLiftDoor() {
    constexpr float BeforeLatch = 0.4f, BehindLatch = 0.6f;
    snapReleased(I3HandleList, hotspots1);
    for (std::size_t i = 0; i < I3HandleList.size(); ++i) {
        Element* handle = I3HandleList[i];
        const bool free = I3PuzzleCurrent[0] == I3HandlePlaces[i] && !swap.swapElem2;
        // With the tile elsewhere, a handle at 0 is limited to 0 to 0.4 and one at 1 to 0.6 to 1.
        // The tile can therefore free the first handle on place 1, then leave for place 2 to free
        // the second, while the first stays pushed in.
        handle->max = free || handle->current > BeforeLatch ? 1 : BeforeLatch;
        handle->min = free || handle->current < BehindLatch ? 0 : BehindLatch;
    }
    if (allAtEnd(I3HandleList) && stampOnce(DoorI3, 1, 0.5f)) solveQuest(Quest::SolvePuzzleI3);
    zoomElevator->usable = isAtEnd(DoorI3);
}

void Level174::tapLiftButtons() {
    if (pressButton(elevatorButton0)) stampNow(elevator, -1);
    if (pressButton(elevatorButton1)) {
        // The limit keeps the player from stepping back out of the lift while it is away;
        // updateLift removes it when the lift has come home.
        CameraControls::limitCameraStackFromHere();
        stampNow(elevator, 1);
    }
}

void Level174::updateLift() {
    springBack(elevatorButtonList);
    zoomPortal->usable = isAtEnd(elevator);
    if (hasComeHome(elevator)) CameraControls::unlockCameraStackLimit();
    stampAll({elevatorDoorL, elevatorDoorR}, isAtEnd(elevator) ? 4 : -4);
}

void Level174::fields(SaveBlock& block) {
    swap.fields(block);
    block.permutation(A1PuzzleCurrent);
    block.permutation(A2PuzzleCurrent);
    block.permutation(I3PuzzleCurrent);
    // The upper bound is a valid state too: phase 3 means that all three turns are done and the
    // door has been opened.
    block.ranged(I2PuzzlePhase, 0, I2Phases);
    block.field(I2PuzzleCurrent);
    block.ranged(B1PuzzleCurrent, 0, std::size(B1PuzzleCorrect));
    block.ranged(B2PuzzleCurrent1, 0, std::size(B2PuzzleCorrect1));
    block.ranged(B2PuzzleCurrent2, 0, std::size(B2PuzzleCorrect2));
    cameraLockField(block);
}

} // namespace tolvane
