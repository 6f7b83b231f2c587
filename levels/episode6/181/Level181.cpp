/*
 * Sets up level 181 and passes taps, drags, frame updates and saving on to its puzzles. Taps and
 * drags change the static puzzle state, and onUpdate then lets the lift, paths, terrariums and
 * drum follow it frame by frame. init has to run first, since it prepares the portal and the
 * puzzles that the other handlers use. The saved state is listed in one place, together with the
 * limits that its values must keep.
 */
#include "levels/episode6/181/Level181.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {

void Level181::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camF1Cross, camF2Cross}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level181>();
    portal.init();
    initSounds();

    setUsable(itemObjects, false);
    setUsable({note2, note3}, false);
    initElevator();
    initTerrariums();
    initPaths();
    initDrum();
}

void Level181::initSounds() {
    setActivateSound(note2PlantDoor, AudioLib::rockDragShort);
    setSlideSound({Door2, terrariumA1, terrarium1, terrarium4, A3Reward, PuzzleSlabI1}, AudioLib::T6_lowLoop02,
                  Everywhere);
    setSlideSound({BigSlab, BigParent, B1Mover, B2Mover, B3Mover, B3Doors}, AudioLib::T6_lowLoop02);
    setSlideSound({Elevator, BRotator}, AudioLib::T6_lowLoop03, Everywhere);
    setSlideSound(BHintRotator, AudioLib::T6_lowLoop03);
    setSlideSound(I1Rotator, AudioLib::T6_highLoop01);
    for (const Terrarium& terrarium : terrariums) setSlideSound(terrarium.handles, AudioLib::T6_highLoop01);
    for (const ElementList* buttons : {&ElevatorBList, &I1ButtonList, &B1ButtonList, &B2ButtonList, &B3ButtonList})
        setActivateSound(*buttons, AudioLib::T6_button);
    // Each entry of zooms has a row here; the first and last rows name cameras instead.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {zoomF0Cross, AudioLib::stoneWalk},
                             {zoomBig, AudioLib::stoneWalk},
                             {zoomF1Cross, AudioLib::stoneWalk},
                             {zoomA1, AudioLib::stoneWalk},
                             {zoomA2, AudioLib::stoneWalk},
                             {zoomA3, AudioLib::stoneWalk},
                             {zoomF2Cross, AudioLib::stoneWalk},
                             {zoomI1, AudioLib::stoneWalk},
                             {zoomI1Hint, AudioLib::stoneWalk},
                             {zoomB, AudioLib::stoneWalk},
                             {zoomI0, AudioLib::stoneWalk},
                             {zoomI0Hint, AudioLib::stoneWalk},
                             {zoomF3Cross, AudioLib::stoneWalk},
                             {zoomPortal, AudioLib::stoneWalk},
                             {camPortal, camThroughPortal, AudioLib::stoneWalk},
                         });
}

void Level181::onDrag(InteractionEventType type) {
    for (const Terrarium& terrarium : terrariums)
        for (Element* handle : terrarium.handles) dragHandle(type, handle, HandleDrag);
    // Only sideways movement counts: 10 pointer units change the slab's value by 0.6.
    dragHandle(type, BigSlab, {0.06f, 0});
    // Summed over the events of a drag, because a crank phase asks for whole turns: the first
    // wants more than 2 clockwise.
    I1Change += dragDial(type, I1Rotator);
}

void Level181::onUpdate() {
    portal.update();
    idleDrum();
    updateElevator();
    updatePaths();
    updateTerrariums();
    evaluateCrank();
    updateDrum();
    // After a wrong button the code can begin again only when all the lift's buttons are back at
    // their start.
    if (note3Current == -1 && allAtStart(ElevatorBList)) note3Current = 0;
}

void Level181::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleBig_GetPortalKey);
    pickUpTile(BigTile0Pickup, Items::BigTile0, BigTile3Pickup, Quest::SolvePuzzleB3_GetTilesB);
    pickUpTile(BigTile1Pickup, Items::BigTile1, BigTile2Pickup, Quest::SolvePuzzleA3_GetTilesA);
    pickUpTile(BigTile2Pickup, Items::BigTile2, BigTile1Pickup, Quest::SolvePuzzleA3_GetTilesA);
    pickUpTile(BigTile3Pickup, Items::BigTile3, BigTile0Pickup, Quest::SolvePuzzleB3_GetTilesB);
    portal.placeKey(Quest::PlacePortalKey);
    // Lifting is tried only when nothing was placed, so one tap cannot set a tile down and take it
    // up again.
    if (!placeTile()) liftTile();
    pressElevatorButton();
    toggleButtons(I1ButtonList);
    for (int panel = 0; panel < std::ssize(pathPanels); ++panel) pressPathButton(panel);
    uncoverNote(note2PlantDoor, note2);
}

// Tiles are won in pairs, and the second to be taken closes the quest.
void Level181::pickUpTile(const Element* pickup, Items tile, const Element* twin, QuestName quest) {
    // The twin is looked at only after a successful pickup. Taking BigTile1Pickup while
    // BigTile2Pickup is visible solves nothing; taking BigTile2Pickup afterwards solves the quest.
    if (pickUp(pickup, tile) && !twin->visible) solveQuest(quest);
}

void Level181::fields(SaveBlock& block) {
    block.fields(elevatorFlag, elevatorTarget);
    // The target matters only during a ride, and must then equal 0.25, 0.5, 0.75 or 1 exactly.
    block.require(!elevatorFlag || std::ranges::count(floors, elevatorTarget, &Floor::elevatorValue) > 0,
                  "a ride to no floor");
    // Both bounds are allowed values: 0 is an empty slot, and 4, for BigTile3, is set by initDrum
    // itself.
    block.ranged(bigPuzzleCurrent, 0, int(Items::BigTile3));
    block.field(I1Change);
    // The upper bound is one past the last index: 3 means that no crank phase is left.
    block.ranged(I1Phase, 0, int(std::size(crankPhases)));
    for (const PathPanel& panel : pathPanels) block.ranged(panel.steps, -1, int(panel.cells.size()) - 1);
    for (const PathPanel& panel : pathPanels) block.field(panel.playing);
    for (const PathPanel& panel : pathPanels) block.index(panel.current, int(panel.cells.size()));
    // Goes from -1, after a wrong symbol, up to the number of symbols, one past the last index.
    for (const PathPanel& panel : pathPanels) block.ranged(panel.currentSymbol, -1, int(panel.symbolCells.size()));
    block.ranged(note3Current, -1, int(note3Order.size()));
    cameraLockField(block);
}

} // namespace tolvane
