/*
 * Runs level 172: three boards whose tiles change places in pairs, and three cubes whose turns
 * drive a totem. Taps start exchanges and place items, drags turn the cubes, and onUpdate carries
 * the motion on and tests for solved puzzles, stamping an element when one is. The boards share a
 * single swap, so code that handles a finished exchange has to find out whose tiles they were. In
 * the boards' arrays the index is the tile and the value its place.
 */
#include "levels/episode6/172/Level172.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

void Level172::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camCross}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level172>();
    portal.init();
    initSounds();

    // The update methods switch on zoomA2, zoomPortal, PortalKeyPickup and CubeKeyPickup1 as the
    // puzzles are solved.
    setUsable({zoomA2, zoomPortal, PortalKeyPickup, CubeKeyPickup1, keyPickup2}, false);
    initBoards();
    initCubes();
}

void Level172::initSounds() {
    for (const ElementList* list : {&A1Hex_List, &A2Hex_List, &DoorShape_List, &CubeKeyPlaced_List})
        setActivateSound(*list, AudioLib::T6_button);
    setSlideSound(DoorPortal, AudioLib::T6_lowLoop01);
    setSlideSound(PuzzleDoor, AudioLib::T6_lowLoop01, Everywhere);
    setSlideSound({PuzzleSlab, CubeKeyPocket_1, CubeKeyPocket_2, PuzzleStand}, AudioLib::T6_lowLoop02);
    setSlideSound(CubeKeyPlaced_List, AudioLib::T6_lowLoop02);
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {zoomGardenDoorL, AudioLib::stoneWalk},
                             {zoomCross, AudioLib::stoneWalk},
                             {zoomA1, AudioLib::stoneWalk},
                             {zoomA2, AudioLib::stoneWalk},
                             {zoomPortalDoor, AudioLib::stoneWalk},
                             {zoomPortal, AudioLib::stoneWalk},
                             {camPortal, camThroughPortal, AudioLib::stoneWalk},
                         });
}

void Level172::initBoards() {
    swap = {};
    // Tile 0 starts on place 3, tile 1 on place 6, and so on.
    A1PuzzleCurrent = {3, 6, 0, 2, 5, 1, 4};
    A2PuzzleCurrent = {1, 2, 5, 6, 4, 0, 3, 7};
    // Counted in sixths of a turn. Tile 1 starts at 5 and needs one visit to the rotator to come
    // to 0; tile 5 gets from 2 to 4 in two.
    A2PuzzleCurrentRot = {0, 5, 4, 0, 0, 2, 0, 0};
    PortalPuzzleCurrent = {0, 1, 2};
    setHighlight(A1Hex_List, TileShade);
    // Stops short of tile 7, the blank, which rests in the rotator.
    setHighlight(Elements(A2Hex_List).first(RotatorPlace), TileShade);
    setHighlight({DoorShape_0, DoorShape_1, DoorShape_2}, TileShade);
    TileSwap::arrange(A1Hex_List, A1PuzzleCurrent);
    TileSwap::arrange(A2Hex_List, A2PuzzleCurrent);
}

void Level172::initCubes() {
    hotspots4 = regularHotspots(4);
    note3Current = 0;
    setVisible(CubeKeyPlaced_List, false);
    setAxis(CubeKeyPlaced_List, Vec3::forward, RepeatMode::Repeat);
    setAxis({Totem_1, Totem_2, Totem_3}, Vec3::forward, RepeatMode::Repeat);
    // No cube starts at 0, the turn that allAtStart asks for in updateCubes.
    stateSet(CubeKeyPlaced_0, 0.5f);
    stateSet(CubeKeyPlaced_1, 0.75f);
    stateSet(CubeKeyPlaced_2, 0.5f);
}

void Level172::onDrag(InteractionEventType type) {
    for (Element* cube : CubeKeyPlaced_List) dragHandle(type, cube, {0.4f, 0});
}

void Level172::onUpdate() {
    portal.update();
    // When an exchange has run its course the rotator is asked first. If it sends the tile back,
    // the swap is busy again and must not be finished yet.
    if (swap.advance(3) && !turnInRotator()) swap.finish();
    openSecondStand();
    updateSecondStand();
    updatePortalDoor();
    updateCubes();
    followNoteSequence();
}

void Level172::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePillarPuzzle_GetPortalKey);
    pickUp(CubeKeyPickup0, Items::Cube0);
    pickUp(CubeKeyPickup1, Items::Cube1, Quest::SolvePuzzleA2_GetCube1);
    pickUp(CubeKeyPickup2, Items::Cube2, Quest::SolvePortalPuzzle_GetCube2);
    portal.placeKey(Quest::PlacePortalKey);
    placeCube();
    swap.tap(A1Hex_List, A1PuzzleCurrent, PuzzleDoor);
    swap.tap(A2Hex_List, A2PuzzleCurrent, PuzzleSlab, A2PuzzleValues);
    swap.tap({DoorShape_0, DoorShape_1, DoorShape_2}, PortalPuzzleCurrent, DoorPortal);
}

// A tile that has arrived in the rotator turns one step there, and the same exchange then runs backwards.
bool Level172::turnInRotator() {
    // Tiles of the other boards are not in this list and give a negative index.
    const int tile = Elements(A2Hex_List).indexOf(swap.swapElem1), blank = Elements(A2Hex_List).indexOf(swap.swapElem2);
    if (tile < 0 || blank < 0 || A2PuzzleCurrent[tile] != RotatorPlace) return false;
    A2PuzzleCurrentRot[tile] = (A2PuzzleCurrentRot[tile] + 1) % TurnSteps;
    // The targets are crossed: the two head for where the other now lies. The array is exchanged
    // at once, ahead of the motion, so when the tile is back it no longer counts as on
    // RotatorPlace, this method returns false and the swap is finished. Otherwise the tile would
    // go on turning.
    swap.swapElemDestPos1 = swap.swapElem2->gameObject->localPosition();
    swap.swapElemDestPos2 = swap.swapElem1->gameObject->localPosition();
    std::swap(A2PuzzleCurrent[tile], A2PuzzleCurrent[blank]);
    swap.swapTime = -1;
    // The old stamp is cleared first, so that the stand's motion starts afresh with each turn.
    unstamp(PuzzleStand);
    PuzzleStand->current = 0;
    stampNow(PuzzleStand, 2);
    return true;
}

void Level172::openSecondStand() {
    // stampOnce is true just when it sets the stamp, which keeps the quest and the camera from
    // being started again on later updates.
    if (!TileSwap::isInOrder(A1PuzzleCurrent) || !stampOnce(PuzzleDoor, 1, 1)) return;
    zoomA2->usable = true;
    solveAndShow(Quest::SolvePuzzleA1, camA1Cinema);
}

bool Level172::isA2Solved() {
    // Compares motifs, not tile numbers: tiles 0 and 1 both carry motif 1 and may fill places 0
    // and 1 either way round. The turn belongs to the place: motif 3 needs 0 steps on place 3 but
    // 4 on place 5. The rotator's own place is not tested.
    for (int place = 0; place < RotatorPlace; ++place) {
        const int tile = TileSwap::tileOn(A2PuzzleCurrent, place);
        if (A2PuzzleValues[tile] != A2PuzzleCorrect[place] || A2PuzzleCurrentRot[tile] != A2PuzzleCorrectRot[place])
            return false;
    }
    return true;
}

void Level172::updateSecondStand() {
    if (isA2Solved() && stampOnce(PuzzleSlab, 1, 0.5f)) zoomA2->usable = true;
    CubeKeyPickup1->usable = isAtEnd(PuzzleSlab);
    // The tiles follow their array over several updates. Going from step 5 to 0 changes the target
    // from -300 to 0, which is the same turn as -360.
    for (std::size_t i = 0; i < A2Hex_List.size(); ++i)
        moveTowardsLocalRotation(A2Hex_List[i], {0, float(A2PuzzleCurrentRot[i]) * TurnStep, 0}, 2);
}

void Level172::updatePortalDoor() {
    if (PortalPuzzleCurrent == PortalPuzzleCorrect) stampOnce(DoorPortal, 1, 0.5f);
    const bool open = isAtEnd(DoorPortal);
    setUsable({zoomPortal, CubeKeyPickup2}, open);
    Pot23->usable = open && isAtStart(Pot23_0);
    Pot10->usable = open && isAtStart(Pot10_0);
}

// A cube that is not yet placed keeps its starting turn, so the totem cannot line up without all three.
void Level172::updateCubes() {
    if (allVisible(CubeKeyPlaced_List)) solveIfOpen(Quest::GetCube0_PlaceCubes);
    // The order is crossed: cube 2 turns Totem_1 and cube 0 turns Totem_3.
    Totem_1->current = CubeKeyPlaced_2->current;
    Totem_2->current = CubeKeyPlaced_1->current;
    Totem_3->current = CubeKeyPlaced_0->current;
    snapReleased(CubeKeyPlaced_List, hotspots4);

    const bool released = Elements(CubeKeyPlaced_List).focusedIndex() < 0;
    // A cube that passes 0 while it is held does not count; it has to be let go there.
    if (allAtStart(CubeKeyPlaced_List) && released && stampOnce(CubeKeyPocket_1, 1, 0.5f))
        PortalKeyPickup->usable = true;
}

// The cube that was touched last may stay held; any other but the next starts the sequence over.
void Level172::followNoteSequence() {
    bool combination = true;
    for (int i = 0; i < 3; ++i) combination &= pickHotspotIndex(CubeKeyPlaced_List[i], hotspots4) == note3Stops[i];
    const int touched = Elements(CubeKeyPlaced_List).focusedIndex();

    // The cubes must rest on stops 2, 1 and 3 while they are touched in the order 1, 0, 2.
    // Touching 1 makes the count 1, and holding it changes nothing; 0 makes it 2. Going back to 1
    // then clears the count, and the next update takes that same touch as a new beginning.
    if (!combination) {
        note3Current = 0;
    } else if (touched >= 0 && note3Current < 3) {
        if (touched == note3Order[note3Current])
            ++note3Current;
        else if (note3Current > 0 && touched != note3Order[note3Current - 1])
            note3Current = 0;
    }
    // The stamp outlasts the count: turning a cube away later clears note3Current, but the pocket
    // stays open.
    if (note3Current == 3) stampOnce(CubeKeyPocket_2);
    note3->usable = isAtEnd(CubeKeyPocket_2);
}

// Any cube fits any pocket.
void Level172::placeCube() {
    // CubeKeyPlaced i is the cube in pocket i, whichever item was put there, so the totem and the
    // note go by pocket.
    for (int i = 0; i < 3; ++i)
        placeAnyItem({Items::Cube0, Items::Cube1, Items::Cube2}, CubeKeyPocket_List[i], CubeKeyPlaced_List[i]);
}

void Level172::fields(SaveBlock& block) {
    // The limits follow the use: tileOn looks for a tile on a given place, so a place may occur
    // just once, turns run from 0 to 5, and the count may rest at 3 when the sequence is complete.
    swap.fields(block);
    block.permutation(A1PuzzleCurrent);
    block.permutation(A2PuzzleCurrent);
    block.indices(A2PuzzleCurrentRot, TurnSteps);
    block.permutation(PortalPuzzleCurrent);
    block.ranged(note3Current, 0, 3);
}

} // namespace tolvane
