/*
 * Sets up the tower level, hands its input and frames to the puzzle methods, and describes its
 * state to the save. init() first resets the state and then arranges the scene from it, so the
 * boat tiles are dealt by the order that initState() chose. After that processEvent() sends taps,
 * drags and updates to their handlers, which share the level's static state: taps and drags change
 * it, and onUpdate() moves levers, panel, gears and cabin on from there. fields() checks saved
 * values against limits and against what the set-up left in place, so it relies on init() having
 * run.
 */
#include "levels/episode4/117/Level117.h"

#include "core/SaveBlock.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <limits>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
/// The bolts and bars that the boards free are heard from anywhere in the tower.
constexpr float AcrossTheTower = 1000;
/// The longest way back that a camera stack can lock.
constexpr int MaxStackLock = 100'000;

/// A table of a prism's glyph pieces, as the save holds it: its count and the pieces, prism by prism. It holds the
/// bindings' own lists, which play never changes, so a save that names any other piece is damaged.
template <std::size_t Prisms>
void ownPieceTable(SaveBlock& block, std::array<ElementList, Prisms>& table) {
    // The saved pointer is read into a copy, so the level's own binding is never overwritten, even
    // when the check fails. On saving, the copy is simply written and the comparison holds.
    block.jagged(table, [&block](Element*& piece) {
        Element* stored = piece;
        block.field(stored);
        block.require(stored == piece, "a prism's glyph pieces differ from the level's own");
    });
}

} // namespace

// The order matters: initState() assigns `ending` before ending.init() uses it, and fills
// squarePuzzleCurrent before arrange() deals the tiles by it.
void Level117::init() {
    initLevel();
    initQuests(quests, quests);
    camMain->cameraType = CameraType::LookX50;
    camBoat->cameraType = CameraType::Fixed;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    initSounds();
    arrange();
}

void Level117::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    // The lowest value that fields() accepts for these entries is -1, so a fresh level can be
    // saved at once.
    basementPuzzleOneCurrent.fill(-1);
    basementPuzzleTwoCurrent.fill(-1);
    // Entry i is the slot on which tile i stands, not the tile on slot i; PieceSwap::pieceOn()
    // answers the reverse question.
    squarePuzzleCurrent = squarePuzzleStart;
    memoryPuzzleOneCurrent = 0;
    memoryPuzzleTwoCurrent = memoryPuzzleThreeCurrent = -1;
    memoryPuzzleOneCurrentPhase = memoryPuzzleTwoCurrentPhase = memoryPuzzleThreeCurrentPhase = 0;
    memoryPuzzleOneCurrentTile = memoryPuzzleTwoCurrentTile = memoryPuzzleThreeCurrentTile = 0;
    memoryPuzzleOneTileTime = memoryPuzzleTwoTileTime = memoryPuzzleThreeTileTime = 0;
    // This is the floor the cabin is bound for. Where it is now is Elevator->current, and
    // cabinStandsAt() wants both to agree.
    elevatorCurrent = Floor::Ground;
    // Zero in elevatorGearZoomDelay means that no zooms are waiting to be given back, just as zero
    // in boatFlipTime below means that no flip is running.
    elevatorDelay = elevatorGearZoomDelay = 0;
    // Zero marks an empty place; 1 to 3 is the gear's item number plus one, so placeGears() finds
    // the item again at gearItems[gear - 1].
    gearPlacedCurrent = {};
    moveElevator = basementPuzzleReset1 = basementPuzzleReset2 = false;
    swap.reset();
    boatFlipTime = 0;
    noteCountL = noteCountR = 0;
    noteCountFlagL = noteCountFlagR = false;
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
    // The piece tables must be filled before a save is read, because ownPieceTable() compares each
    // saved piece with the one held here.
    prismAFull = {A1_full_List, A2_full_List, A3_full_List, A4_full_List};
    prismAHole = {A1_hole_List, A2_hole_List, A3_hole_List, A4_hole_List};
    prismBFull = {B1_full_List, B2_full_List, B3_full_List, B4_full_List, B5_full_List,
                  B6_full_List, B7_full_List, B8_full_List, B9_full_List};
    prismBHole = {B1_hole_List, B2_hole_List, B3_hole_List, B4_hole_List, B5_hole_List,
                  B6_hole_List, B7_hole_List, B8_hole_List, B9_hole_List};
    // parentTilesBySlot() clears this flag on the first update, by which time arrange() has put
    // the tiles on their slots.
    setupPuzzleParents = true;
}

void Level117::arrange() {
    // A placed gear's visibility is what turnTheGears() reads to choose the floor, so the hidden
    // gears have to match the empty gearPlacedCurrent.
    setVisible({Gear1st_Place, Gear2nd_Place, GearBase_Place, GearTop_Place, keyPlaced, portalKeyPlaced}, false);
    setUsable({GearPickUp_2, GearPickUp_3, keyPickUp}, false);

    // The control lever starts at 1 because departWithTheBoat() takes a lever at 0 as the signal
    // to leave.
    stateSet(BoatCtrlLever, 1, true);
    stateSet(Elevator, cabinValueAt(Floor::Ground), true);
    for (Element* gear : {SmallGear_01, SmallGear_03})
        CameraControls::setElementAxis(gear, Vec3::forward, RepeatMode::Repeat);
    // These gears get the opposite axis to the two above, so the same positive step turns them the
    // other way round.
    for (Element* gear : {SmallGear_02, SmallGear_04, SmallGear_05})
        CameraControls::setElementAxis(gear, Vec3::back, RepeatMode::Repeat);
    for (Element* gear : {GearGround, GearBase_Place, Gear1st_Place, Gear2nd_Place, GearTop_Place})
        CameraControls::setElementAxis(gear, Vec3::right, RepeatMode::Repeat);
    // The ground floor's small gear keeps this lead: turnTheGears() only adds to its state, and
    // startTheCabin() realigns the other four but not this one.
    stateOffset(SmallGear_01, 0.02f, true);

    // Slot k is where tile k stands in the scene; the tiles then take the slots of the start's order.
    std::array<Pose, 10> slots;
    // All poses are read before any tile is moved; otherwise a slot's pose could be taken from a
    // tile that had already left it. A tile whose entry is 4 gets the pose that tile 4 had in the
    // scene.
    for (std::size_t k = 0; k < slots.size(); ++k) slots[k] = BoatTile_List[k]->gameObject->pose();
    for (std::size_t i = 0; i < BoatTile_List.size(); ++i) {
        BoatTile_List[i]->gameObject->setPose(slots[std::size_t(squarePuzzleCurrent[i])]);
        // The shade goes to the tiles with a nonzero value, which are the ones that may be picked
        // first and the ones that boatTilesSolved() checks.
        if (squarePuzzleValues[i] != 0) BoatTile_List[i]->animateMaterialTo = TileShade;
    }
    // The two that start on the other face than their own are turned about their own normal.
    for (Element* turned : {BoatTile_3, BoatTile_7}) {
        SceneObject& tile = *turned->gameObject;
        tile.setRotation(tile.rotation() * Quat::angleAxis(180, Vec3::up));
    }
    BoatCtrlLever->usable = false;
    // flipThePanel() swaps the first two rotations after each flip, so boatFlipRotationAtStart is
    // kept apart as the fixed reference for telling which face looks out. It is not saved but
    // taken from the scene here.
    boatFlipStartRotation = BoatPuzzleFlipPanel->gameObject->rotation();
    boatFlipFinalRotation = boatFlipStartRotation * Quat::euler(180, 0, 0);
    boatFlipRotationAtStart = boatFlipStartRotation;
    // Whichever tiles the start order puts on these slots cannot be tapped until a finished flip
    // sets their use again by slot.
    for (int slot = 6; slot <= 9; ++slot)
        BoatTile_List[std::size_t(PieceSwap::pieceOn(squarePuzzleCurrent, slot))]->usable = false;

    for (const ElementList* tiles : {&MemoryTileR_List, &MemoryTileL_List, &MemoryTileTop_List})
        for (Element* tile : *tiles) tile->animateMaterialTo = -0.8f;
    for (const ElementList* buttons : {&MemoryButtonR_List, &MemoryButtonL_List, &MemoryButtonTop_List})
        for (Element* button : *buttons) button->animateMaterialTo = TileShade;
    setUsable(MemoryButtonTop_List, false);

    for (const ElementList* prisms : {&PrismAList, &PrismBList})
        for (Element* prism : *prisms) CameraControls::setElementAxis(prism, Vec3::forward, RepeatMode::Repeat);
    for (const auto* table : {&prismAFull, &prismAHole})
        for (const ElementList& pieces : *table) setVisible(pieces, false);
    for (const auto* table : {&prismBFull, &prismBHole})
        for (const ElementList& pieces : *table) setVisible(pieces, false);
    for (const ElementList* buttons : {&GlyphButton_List, &GlyphButtonB_List})
        for (Element* button : *buttons) button->animateMaterialTo = 1.2f;
    setUsable(GlyphButtonB_List, false);
    setUsable(SlotBList, false);
    setupPuzzleParents = true;
    // The second shake of the leaves makes note2 usable, and the raised column does the same for
    // Note3Zoom.
    setUsable({note2, Note3Zoom}, false);
}

void Level117::initSounds() {
    for (const ElementList* prisms : {&PrismAList, &PrismBList})
        for (Element* prism : *prisms) prism->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    for (const ElementList* buttons :
         {&GlyphButton_List, &GlyphButtonB_List, &MemoryButtonL_List, &MemoryButtonR_List, &MemoryButtonTop_List})
        for (Element* button : *buttons) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (Element* lever : {MemoryLever3, MemoryLeverR, MemoryLeverL, ElevatorLever})
        lever->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, Far);
    for (Element* sliding : {BoatPanel, MemoryPuzzleL, MemoryPuzzleTop})
        sliding->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far);
    for (Element* lever : {BoatCtrlLever, BoatFlipLever})
        lever->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    Elevator->soundSlide = loopingSound(AudioLib::weirdMotor, Near, Far);
    for (Element* place : {GearBase_Place, Gear1st_Place, Gear2nd_Place, GearTop_Place})
        place->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (Element* lock : {GlyphPuzzleBLock, GlyphPuzzleBPanel2, MemoryPuzzleLock, MemoryPuzzleTopUnlock})
        lock->soundSlide = soundOnce(AudioLib::stoneCaseSlide, Near, AcrossTheTower);
    for (Element* tile : BoatTile_List) tile->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);
    // The boat's sound hangs on Empty because that is the element departWithTheBoat() stamps when
    // the boat leaves.
    Empty->soundSlide = loopingSound(AudioLib::boat, Near, Far);
    for (Element* mover : {LeavesMover1, LeavesMover2})
        mover->soundActivate = soundOnce(AudioLib::shakeBranch, Near, Far);
    CollumnNote->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, Far);

    using islands::leaves, islands::stone;
    // The cabin is one view on every floor, so the ways to the puzzles of all floors start from
    // camGroundFloor.
    initMovementSounds({
        leaves(nullptr, camMain),
        leaves(camMain, camBoat),
        stone(camBoat, camInBoat),
        stone(camBoatCinema, camDock),
        stone(camDock, camEntrance),
        stone(camEntrance, camGroundFloor),
        stone(camGroundFloor, camGearPanel),
        stone(camGroundFloor, camB_Puzzle1),
        stone(camGroundFloor, camMemoryL),
        stone(camGroundFloor, camMemoryR),
        stone(camGroundFloor, camB_Puzzle2),
        stone(camGroundFloor, camMemoryTop),
        stone(camGroundFloor, camPortalKey),
        stone(camGroundFloor, camThroughPortal),
        stone(camGroundFloor, camNote3),
    });
}

void Level117::processEvent(InteractionEventType type) {
    // Drag and DragEnd share a handler but keep their type, since the boat levers treat the last
    // event of a drag differently. Other events are ignored.
    switch (type) {
    case InteractionEventType::Up: onTap(); break;
    case InteractionEventType::Update: onUpdate(); break;
    case InteractionEventType::Drag:
    case InteractionEventType::DragEnd: onDrag(type); break;
    }
}

void Level117::onDrag(InteractionEventType type) {
    dragBoatLevers(type);
    // These levers add each frame's own movement and pass true every time, while dragBoatLevers()
    // passes true only at the end of the drag. A movement of -0.4 adds 0.2.
    if (ElevatorLever->focused) stateOffset(ElevatorLever, CameraControls::differenceFrame.x * -0.5f, true);
    for (const Memory& panel : memories)
        if (panel.lever->focused) stateOffset(panel.lever, CameraControls::differenceFrame.x * -0.5f, true);
}

// Every tap is offered to all handlers in turn, and none of them stops the rest, so each has to
// check for itself that its own elements were tapped.
void Level117::onTap() {
    followWays();
    takeItems();
    ending.placeKey(Quest::GetPortalKey_PlacePortalKey);
    placeKey();
    placeGears();
    tapGlyphs(glyphsA(), false);
    tapGlyphs(glyphsB(), true);
    for (int which : {PanelR, PanelL, PanelTop}) tapMemoryButtons(memories[which], which);
    tapBoatTiles();
    shakeLeavesNote();
    tapNoteButtons();
}

// The order carries results within one frame. Tiles get their parents before the panel turns, or
// they would not turn with it; swap.update() runs before the solution is checked; and the elevator
// lever is settled before startTheCabin() reads moveElevator.
void Level117::onUpdate() {
    ending.update();
    if (portal->focused) ending.leave();
    parentTilesBySlot();
    departWithTheBoat();
    pullTheFlipLever();
    flipThePanel();
    swap.update();
    checkBoatTiles();
    moveTheCabin();
    giveZoomsBack();
    settleElevatorLever();
    // The wider view comes as soon as the cabin is bound for the top floor, before it gets there.
    camGroundFloor->cameraType = closeEnough(elevatorCurrent, Floor::Top) ? CameraType::LookX360 : CameraType::LookX100;
    closeFloorQuests();
    lockTheGroundFloor();
    // turnTheGears() runs every frame for its effect on the gears; the floor it returns counts
    // only when the lever has just set moveElevator. With the first and second gears placed that
    // is Floor::Second, but the second alone leaves Floor::Ground.
    startTheCabin(turnTheGears());
    updateGlyphs(glyphsA(), false);
    updateGlyphs(glyphsB(), true);
    for (const Memory& panel : memories) playMemory(panel);
    for (const Memory& panel : memories) settleMemoryLever(panel);
}

// The same calls write and read the block, so their order is the save's layout and a new field
// changes it.
void Level117::fields(SaveBlock& block) {
    block.ranged(basementPuzzleOneCurrent, -1, 3);
    block.ranged(basementPuzzleTwoCurrent, -1, 8);
    for (const Memory& panel : memories) block.ranged(panel.current, -1, int(panel.correct.size()) - 1);
    for (const Memory& panel : memories) block.ranged(panel.phase, 0, 2);
    for (const Memory& panel : memories) block.index(panel.tile, int(panel.hint.size()));
    for (const Memory& panel : memories) block.field(panel.time);
    block.fields(elevatorCurrent, elevatorDelay, elevatorGearZoomDelay);
    // Exact comparison of floats works here because elevatorCurrent is only ever assigned one of
    // the Floor constants.
    block.require(
        std::ranges::any_of(std::array{Floor::Basement, Floor::Ground, Floor::First, Floor::Second, Floor::Top},
                            [](float floor) { return elevatorCurrent == floor; }),
        "the cabin is bound for no floor");
    block.ranged(gearPlacedCurrent, 0, 3);
    // Empty places may repeat but a gear may not: {1, 0, 2, 0} passes and {1, 0, 1, 0} is refused.
    for (int gear = 1; gear <= 3; ++gear)
        block.require(std::ranges::count(gearPlacedCurrent, gear) <= 1, "a gear stands on two places");
    block.field(moveElevator);
    ownPieceTable(block, prismAFull);
    ownPieceTable(block, prismBFull);
    ownPieceTable(block, prismAHole);
    ownPieceTable(block, prismBHole);
    block.fields(basementPuzzleReset1, basementPuzzleReset2);
    swap.fields(block, {BoatTile_List});
    // Each slot must be taken exactly once, since flipThePanel() looks up a tile for every slot
    // and uses the answer as an index.
    block.permutation(squarePuzzleCurrent);
    block.field(boatFlipTime);
    // The two ends of a flip are the panel's two faces, as the start found them, in either order.
    block.fields(boatFlipStartRotation, boatFlipFinalRotation);
    // Both faces are worked out from the scene's own rotation, never from the save. After one flip
    // the saved pair reads back, front; after two it reads front, back again.
    const Quat front = boatFlipRotationAtStart, back = boatFlipRotationAtStart * Quat::euler(180, 0, 0);
    const auto are = [](Quat a, Quat b, Quat c, Quat d) {
        // The unit check refuses a zero or scaled quaternion, which is no rotation; only the two
        // saved values need it.
        const auto unit = [](Quat q) { return closeEnough(dot(q, q), 1, 1e-4f); };
        return unit(a) && unit(b) && nearlyEqual(a, c) && nearlyEqual(b, d);
    };
    block.require(are(boatFlipStartRotation, boatFlipFinalRotation, front, back) ||
                      are(boatFlipStartRotation, boatFlipFinalRotation, back, front),
                  "the flip panel turns to no face of its own");
    block.ranged(noteCountL, 0, std::numeric_limits<int>::max());
    block.ranged(noteCountR, 0, std::numeric_limits<int>::max());
    block.fields(noteCountFlagL, noteCountFlagR);
    // A lock two views back, taken in a view that is the first but one, lies before the stack's start.
    block.ranged(CameraControls::cameraStackLockIndex, -1, MaxStackLock);
    // Saving ends here; what follows only prepares the scene for the poses that are about to be
    // restored.
    if (!block.loading()) return;
    // The core puts every element back where it was saved once this block is read; the tiles take it under the fixed
    // panel, and the next frame gives each the parent of its slot again.
    setupPuzzleParents = true;
    for (Element* tile : BoatTile_List) tile->gameObject->setParent(BoatPanel->gameObject);
}

} // namespace tolvane
