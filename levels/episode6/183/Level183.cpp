/*
 * Sets the level up, passes taps, drags and frames on to the puzzles, and lists the fields that
 * are saved. A tap can start a movement or change a stored number; the per-frame pass then moves
 * elements and opens what has been solved. The two meet only in static members such as boatPos and
 * the current turns. init must run before the rest, because it fills the hotspot lists whose stops
 * and sizes other methods use.
 */
#include "levels/episode6/183/Level183.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

// initLevel comes first because the calls below work on scene elements, whose pointers are null
// until something sets them.
void Level183::init() {
    initLevel();
    initQuests(quests, quests);
    camMain->cameraType = CameraType::Fixed;
    camBoat->cameraType = CameraType::LookX100;
    setCameraType({camA1Cross, camB1Cross}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level183>();
    portal.init();
    initSounds();
    initState();
    initElements();
}

void Level183::initSounds() {
    setActivateSound(note2RockDoor, AudioLib::rockDragShort);
    setSlideSound(BoatEmpty, AudioLib::waterLoop);
    setSlideSound({note1Crystals, BoatPedestalLock0, BoatBFrame1, PuzzleSlabI1, PuzzleSlabI2}, AudioLib::T6_lowLoop02);
    setSlideSound({HintI4L, HintI4R, DoorA1, DoorB1, LaddersR, LaddersL}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound({PortalDoorL, PortalDoorR, PortalDoor, bridgeL00, bridgeR00}, AudioLib::T6_lowLoop03, Everywhere);
    setSlideSound({leverI3LRotator, leverI3RRotator, A1Handle, A2Handle, A3Handle, I4LHandle, I4RHandle, B1Handle,
                   B2Handle, B3Handle},
                  AudioLib::T6_highLoop01);
    for (const ElementList* list :
         {&A1RotatorList, &A2RotatorList, &A3RotatorList, &I4LRotatorList, &I4RRotatorList, &I2HandleList})
        setSlideSound(*list, AudioLib::T6_highLoop01);
    // Stone steps sound at the two elevators and sand at the other places listed. The first row
    // has no zoom and names camMain instead.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandW}, {zoomBoat, AudioLib::sandW},
                             {zoomI2, AudioLib::sandW},           {zoomB1Cross, AudioLib::sandW},
                             {zoomB1, AudioLib::sandW},           {zoomB2Cross, AudioLib::sandW},
                             {zoomB2, AudioLib::sandW},           {zoomBelevator, AudioLib::stoneWalk},
                             {zoomB3, AudioLib::sandW},           {zoomI4L, AudioLib::sandW},
                             {zoomI1, AudioLib::sandW},           {zoomA1Cross, AudioLib::sandW},
                             {zoomA1, AudioLib::sandW},           {zoomA2Cross, AudioLib::sandW},
                             {zoomA2, AudioLib::sandW},           {zoomAelevator, AudioLib::stoneWalk},
                             {zoomA3, AudioLib::sandW},           {zoomI4R, AudioLib::sandW},
                             {zoomPortal, AudioLib::sandW},       {camPortal, camThroughPortal, AudioLib::sandW},
                         });
}

// Puts the puzzles' progress back to the start. The -1 in I1Pressed lies outside the point indexes
// 0 to 8, so it can stand for no point, whereas 0 would be a real one.
void Level183::initState() {
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);
    hotspots6 = regularHotspots(6);
    hotspots8 = regularHotspots(8);
    boatPos = Dock;
    I1Pressed.fill(-1);
    I3CurrentL = I3CurrentR = 0;
    resetRatchetPanels();
    I4CurrentL = I4CurrentR = {};
    // The four targets must equal the Dock row of boatStops, 0 and three times 0.5. sail skips a
    // pivot whose target already has the wanted value, so a wrong start here would leave it
    // unmoved or give it wrong bounds.
    boatTargetC = 0;
    boatTargetC0 = boatTargetC1 = boatTargetC2 = 0.5f;
}

void Level183::initElements() {
    setVisible({leverI3LPlaced, leverI3RPlaced}, false);
    for (const ElementList* list : {&I1LaserList, &B1SymbolList, &B2SymbolList, &B3SymbolList})
        setVisible(*list, false);
    // The notes can't be taken yet; onTap passes each one to uncoverNote together with what hides
    // it.
    setUsable({PortalKeyPickup, leverI3LPickup, leverI3RPickup, note1, note2}, false);

    const ElementList singleButtons{A1Reset, A2Reset, A3Reset, I4RButton, I4LButton};
    for (Elements buttons : std::initializer_list<Elements>{singleButtons, BoatButtonList, I1ButtonList, B1ButtonList,
                                                            B2ButtonList, B3ButtonList})
        initButtons(buttons);
    setHighlight({PortalDoorL, PortalDoorR}, TileShade);
    for (const ElementList* list : {&I1LaserList, &I1HintList, &I1TriangleList, &I2HintList})
        setHighlight(*list, TileShade);
    setHighlight(MinimapPinList, -0.8f);

    // updateBoat keeps advancing BoatEmpty while the boat is under way, so its state has to start
    // over instead of stopping at the end.
    Boat->repeatMode = BoatEmpty->repeatMode = RepeatMode::Repeat;
    for (const ElementList* list : {&A1RotatorList, &A2RotatorList, &A3RotatorList}) setAxis(*list, Vec3::forward);
    for (const ElementList* list : {&I4LRotatorList, &I4RRotatorList}) setAxis(*list, Vec3::right);
    // 0.5 is the middle, where initState also puts the targets of C0, C1 and C2. With a pivot
    // elsewhere isBoatAtRest would be false, and neither the boat's buttons nor the landings would
    // be usable.
    for (Element* sideways : CList) stateSet(sideways, 0.5f);
}

void Level183::onDrag(InteractionEventType type) {
    for (Element* handle : I2HandleList) dragHandle(type, handle, {0, ProfileDrag});
    dragRatchetHandles();
    for (Element* handle : {B1Handle, B2Handle, B3Handle}) dragHandle(type, handle, {SymbolDrag, 0});
    for (Element* handle : {I4LHandle, I4RHandle}) dragHandle(type, handle, {0, DrumDrag});
    // The placed lever is what the player grabs, but the rotator is what turns.
    dragHandle(type, leverI3LPlaced, leverI3LRotator, {-0.4f, 0});
    dragHandle(type, leverI3RPlaced, leverI3RRotator, {-0.4f, 0});
}

void Level183::onUpdate() {
    portal.update();
    updateBoat();
    updateTrianglePanel();
    updateSymbolPanels();
    springBack({A1Reset, A2Reset, A3Reset, I4LButton, I4RButton});
    updateRotatorPanels();
    updateRatchetPanels();
    snapReleased({B1Handle, B2Handle, B3Handle}, hotspots2);
    updateHandlePanel();
    updateLevers();
    updateThirdNote();
    // Whole arrays are compared, so both sides need all five turns right at once. The test runs
    // every frame, and stampOnce keeps a lasting match from starting the hint again.
    if (I4CurrentL == I4SecretL && I4CurrentR == I4SecretR) stampOnce(SuperSecretHint, 1, 1);
}

// A tap goes through the whole list with no early exit, so each handler has to tell for itself
// whether the tap concerns it.
void Level183::onTap() {
    moveCamera();
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleI1_GetPortalKey);
    takeLevers();
    portal.placeKey(Quest::TravelToPortal_PlacePortalKey);
    placeLever(leverI3LBase, leverI3LPlaced);
    placeLever(leverI3RBase, leverI3RPlaced);
    tapTrianglePanel();
    tapSymbolPanels();
    tapRatchetPanels();
    turnSelectedRotator(I4LButton, I4LHandle, I4CurrentL);
    turnSelectedRotator(I4RButton, I4RHandle, I4CurrentR);
    pressBoatButton();
    uncoverNote(note1Crystals, note1);
    uncoverNote(note2RockDoor, note2);
}

void Level183::moveCamera() {
    followZooms(zooms);
}

// Sends rotator i towards stops[values[i]]: values of 1, 0, 2 give the first rotator the second
// stop. values must be at least as long as rotators, and its entries valid indexes into stops. One
// call makes one step scaled by deltaTime, so it has to be repeated each frame.
void Level183::glideToStops(Elements rotators, std::span<const int> values, HotspotSpan stops) {
    for (std::size_t i = 0; i < rotators.size(); ++i)
        moveTowardsHotspot(rotators[i], stops[values[i]], 2 * LevelTime::deltaTime);
}

// Opens the way once. The stamp on the first part doubles as the record that this has happened, so
// later calls with solved still true don't repeat the quest or the cinema, and solved turning
// false again closes nothing.
void Level183::Way::update(bool solved) const {
    if (solved && !wasStamped(parts.front())) {
        stampAll(parts, speed, 1);
        solveAndShow(quest, cinema, cinemaTime);
    }
    // Set on each call, so the zoom becomes usable when the first part has finished moving, not at
    // the moment of solving.
    zoom->usable = isAtEnd(parts.front());
}

// Limits come from the tables, so changing a table changes what a save may hold. index and indices
// take a count, while ranged takes the last value allowed: a point runs from -1 to 8, and
// I3CurrentL from 0 to 3, the full length of its sequence.
void Level183::fields(SaveBlock& block) {
    block.index(boatPos, StopCount);
    block.ranged(I1Pressed, -1, I1PointCount - 1);
    block.ranged(I3CurrentL, 0, int(I3SequenceL.size()));
    block.ranged(I3CurrentR, 0, int(I3SequenceR.size()));
    block.indices(A1Current, ratchetRules[0].positions);
    block.indices(A2Current, ratchetRules[1].positions);
    block.indices(A3Current, ratchetRules[2].positions);
    block.index(A1CurrentHotspot, int(hotspots6.size()));
    block.index(A2CurrentHotspot, int(hotspots8.size()));
    block.index(A3CurrentHotspot, int(hotspots8.size()));
    block.indices(I4CurrentL, 4);
    block.indices(I4CurrentR, 4);
    // Saved beside boatPos because sail works from the previous targets and isBoatAtRest compares
    // the pivots with them.
    block.fields(boatTargetC, boatTargetC0, boatTargetC1, boatTargetC2);
    cameraLockField(block);
}

} // namespace tolvane
