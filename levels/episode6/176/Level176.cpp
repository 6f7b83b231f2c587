/*
 * Sets the level up and connects it to the game's events. Taps and drags change the state of the
 * puzzles and start animations; the update then reads how far those animations have come and makes
 * the next things usable. The gates, stands and locks share static state, which init resets and
 * fields hands over for saving. init has to run before the other handlers, because it fills the
 * element pointers and lists they work on.
 */
#include "levels/episode6/176/Level176.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

void Level176::init() {
    // Has to come first: it binds the element pointers and fills the lists that the lines below
    // and the three init helpers use.
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camHab2}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level176>();
    portal.init();
    initSounds();
    initGates();
    initWaterworks();

    setUsable({note2, note3a, note3b, note3c, note3d, note3e, note3f, note3g, note3h, note3}, false);
    note3->visible = false;
    // Static members keep their values when the level is started again, so the note's progress is
    // reset by hand, like the puzzle state in initGates and initWaterworks.
    note3Current = 0;
}

void Level176::initSounds() {
    setActivateSound(note3a, AudioLib::paper, Everywhere);
    for (Element* snagged : {note3cC, note3fF}) snagged->soundGrab = Sound(AudioLib::paper, false, Everywhere);
    setSlideSound(BigDisc0Placed, AudioLib::T6_highLoop01);
    setSlideSound({DoorA1, DoorA2, Door1A3, PuzzleSlabI1, PuzzleSlabI2, note2Door}, AudioLib::T6_lowLoop02);
    setSlideSound({DoorHab1, Door1Hab2, DoorHab3}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound({WI1Pole, WI2Pole}, AudioLib::T6_lowLoop01);
    setSlideSound(Portal, AudioLib::T6_lowLoop03);
    setSlideSound(buttonBigFrame, AudioLib::T6_midLoop01);
    setActivateSound(buttonBig, AudioLib::T6_button);
    for (const ElementList* list : {&I1RotatorList, &I2RotatorList, &WI1CubeList, &WI2CubeList})
        setSlideSound(*list, AudioLib::T6_highLoop01);
    setActivateSound(waterList, AudioLib::waterFill, Everywhere);
    for (const ElementList* list : {&A1TileList, &A2TileList, &A3TileList})
        setActivateSound(*list, AudioLib::T6_button);
    // The first entry has no zoom and stands for the walk back to camMain; the last is the walk
    // from camPortal through the portal. The houses sound of stone, everything else of sand.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandW},
                             {zoomI1, AudioLib::sandW},
                             {zoomBig, AudioLib::sandW},
                             {zoomA1, AudioLib::sandW},
                             {zoomHab1, AudioLib::stoneWalk},
                             {zoomI2, AudioLib::sandW},
                             {zoomW1Cross, AudioLib::sandW},
                             {zoomA2, AudioLib::sandW},
                             {zoomW1, AudioLib::sandW},
                             {zoomHab2, AudioLib::stoneWalk},
                             {zoomPedestal, AudioLib::sandW},
                             {zoomW2Cross, AudioLib::sandW},
                             {zoomA3, AudioLib::sandW},
                             {zoomW2, AudioLib::sandW},
                             {zoomHab3, AudioLib::stoneWalk},
                             {zoomPortal, AudioLib::sandW},
                             {camPortal, camThroughPortal, AudioLib::sandW},
                         });
}

void Level176::initGates() {
    swap = {};
    // The index is the tile and the value its place, so each tile starts on the place of its own
    // number. The gates look up a walker this way, as in A1PuzzleCurrent[A1Walker].
    A1PuzzleCurrent = {0, 1, 2, 3, 4, 5};
    A2PuzzleCurrent = A3PuzzleCurrent = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Every path but the second gate's second begins where its tile stands.
    A1PuzzlePhase = A2PuzzlePhase1 = A3PuzzlePhase1 = A3PuzzlePhase2 = 1;
    // A2Path2 begins at place 5, but tile 2 stands on place 2, so nothing of it is walked yet.
    // A2Path1 begins at 2, hence its phase of 1 above.
    A2PuzzlePhase2 = 0;
    // The tiles shaded here are the walkers, tile 1, tile 2, and tiles 0 and 2, so this list must
    // change together with A1Walker and its fellows.
    setHighlight({A1Tile1, A2Tile2, A3Tile0, A3Tile2, A1Hint0, A2Hint0, A2Hint1, A3Hint0, A3Hint1}, TileShade);
}

void Level176::initWaterworks() {
    constexpr float LampShade = -0.8f;
    bigPuzzlePhase = I1PuzzleCurrent = I2PuzzleCurrent = 0;
    bigPuzzleInput = OppositeSenses;
    // The argument is the number of stops in a turn. The stage targets count the eight stops of a
    // rotator from 0 to 7.
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(CubeStops);
    hotspots8 = regularHotspots(RotatorStops);
    setVisible({BigDisc0Placed, BigDisc1Placed}, false);
    setUsable({BigDisc0Pickup, BigDisc1Pickup}, false);

    for (const ElementList* lamps : {&BigPuzzleHighlightList, &I1HighlightList, &I2HighlightList})
        setHighlight(*lamps, LampShade);
    setHighlight(buttonBig, ButtonGlow);
    setAxis(I1RotatorList, Vec3::down, RepeatMode::Repeat);
    setAxis(I2RotatorList, Vec3::down, RepeatMode::Repeat);
    setAxis(WI1CubeList, Vec3::forward, RepeatMode::Repeat);
    setAxis(WI2CubeList, Vec3::forward, RepeatMode::Repeat);
    setAxis({BigDisc0Placed, BigDisc1Placed}, Vec3::down, RepeatMode::Repeat);
    // With CubeStops at four to a turn, 0.25 is stop 1 and 0.75 is stop 3. WI1Cube1 and WI2Cube2
    // are not set here.
    stateSet(WI1Cube0, 0.25f);
    stateSet(WI1Cube2, 0.75f);
    stateSet(WI2Cube0, 0.75f);
    stateSet(WI2Cube1, 0.25f);
}

// Offers the event to every movable part in turn; nothing here picks out the one being dragged.
// The plugs are the handles by which the poles are moved.
void Level176::onDrag(InteractionEventType type) {
    constexpr Vec2 Upwards{0, -0.3f}, Leftwards{0.2f, 0};
    dragHandle(type, WI1Plug, WI1Pole, Upwards);
    for (Element* cube : WI1CubeList) dragHandle(type, cube, Leftwards);
    dragHandle(type, WI2Plug, WI2Pole, Upwards);
    for (Element* cube : WI2CubeList) dragHandle(type, cube, Leftwards);
    for (Element* rotator : I1RotatorList) dragDial(type, rotator);
    for (Element* rotator : I2RotatorList) dragDial(type, rotator);
    turnDisc(type, 0);
    turnDisc(type, 1);
}

void Level176::onUpdate() {
    portal.update();
    unlockWhatHasOpened();
    runWater();
    swap.update(4);
    updateSpring();
    updateStand(I1RotatorList, I1HighlightList, PuzzleSlabI1, I1PuzzleCurrent, I1Stage0Targets, I1Stage1Targets);
    updateStand(I2RotatorList, I2HighlightList, PuzzleSlabI2, I2PuzzleCurrent, I2Stage0Targets, I2Stage1Targets);
    updateLocks();
    driftNote();
}

void Level176::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::GetPortalKey);
    pickUp(BigDisc0Pickup, Items::BigDisc0, Quest::SolvePuzzleI1_GetDisc0);
    pickUp(BigDisc1Pickup, Items::BigDisc1, Quest::SolvePuzzleI2_GetDisc1);
    portal.placeKey(Quest::PlacePortalKey);
    placeDisc(BigDisc0Target, BigDisc0Placed);
    placeDisc(BigDisc1Target, BigDisc1Placed);
    // The gates share one swap, and each handler returns at once unless the swap reports a move
    // among its own tiles.
    tapFirstGate();
    tapSecondGate();
    tapThirdGate();
    openHouses();
    if (pressButton(buttonBig)) bigPuzzleInput = bigPuzzleInput == SameSense ? OppositeSenses : SameSense;
    uncoverNote(note2Door, note2);
}

// Worked out afresh at each update from the position of the animations, so these locks need no
// saved flags, and a value set elsewhere lasts only until the next update.
void Level176::unlockWhatHasOpened() {
    zoomHab1->usable = isAtEnd(DoorA1);
    zoomHab2->usable = isAtEnd(DoorA2);
    zoomHab3->usable = isAtEnd(Door1A3);
    zoomPortal->usable = isAtEnd(Portal);
    BigDisc0Pickup->usable = isAtEnd(PuzzleSlabI1);
    BigDisc1Pickup->usable = isAtEnd(PuzzleSlabI2);
    setUsable({buttonBig, BigDisc0Placed, BigDisc1Placed}, isAtEnd(buttonBigFrame));
    // The plug must have finished its own movement before it can serve as the handle of its pole.
    WI1Plug->usable = isAtEnd(WI1Plug);
    WI2Plug->usable = isAtEnd(WI2Plug);
}

// A house's door opens as one walks up to it.
void Level176::openHouses() {
    if (zoomHab1->focused) stampNow(DoorHab1, 3);
    if (zoomHab2->focused) stampNow(Door1Hab2, 3);
    if (zoomHab3->focused) stampNow(DoorHab3, 3);
}

// Upper bounds are inclusive. A complete path has a phase equal to its length, so A1PuzzlePhase
// runs from 0 to 6, and the stages likewise reach StandStages and DiscStages once solved.
void Level176::fields(SaveBlock& block) {
    swap.fields(block);
    block.permutation(A1PuzzleCurrent);
    block.permutation(A2PuzzleCurrent);
    block.permutation(A3PuzzleCurrent);
    block.ranged(bigPuzzlePhase, 0, DiscStages);
    block.ranged(bigPuzzleInput, OppositeSenses, SameSense);
    block.ranged(I1PuzzleCurrent, 0, StandStages);
    block.ranged(I2PuzzleCurrent, 0, StandStages);
    block.ranged(A1PuzzlePhase, 0, std::size(A1Path));
    block.ranged(A2PuzzlePhase1, 0, std::size(A2Path1));
    block.ranged(A2PuzzlePhase2, 0, std::size(A2Path2));
    block.ranged(A3PuzzlePhase1, 0, std::size(A3Path1));
    block.ranged(A3PuzzlePhase2, 0, std::size(A3Path2));
    block.field(note3Current);
}

} // namespace tolvane
