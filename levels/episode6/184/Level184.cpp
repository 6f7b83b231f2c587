/*
 * Runs level 184 tap by tap and frame by frame: taps change boards, paths and items, and each
 * update turns what is solved into moving doors and usable zooms. Progress is mostly read back
 * from how far an element has moved, so a way opens when its door has arrived and not at the
 * moment of solving. The bike links the stations: its handle needs both batteries, and each later
 * ride needs the gate ahead to be open. init must run first, as it sets the static state that the
 * handlers share.
 */
#include "levels/episode6/184/Level184.h"

#include "engine/scene/Time.h"
#include "levels/common/Crane.h"
#include "levels/common/Mechanics.h"

namespace tolvane {

void Level184::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camBike}, CameraType::LookX100);
    camB1Cross->cameraType = CameraType::LookX50;
    CameraControls::pushCamera(camMain);
    initLaser();
    initItems(itemKinds);
    portal = PortalEnding::of<Level184>();
    portal.init();
    initSounds();
    initWalks();

    // Static state outlives a single run of the level, so the bike, the boards and the paths are
    // set back here explicitly.
    bikeCurrent = 0;
    hotspots1 = regularHotspots(1);
    initBoards();
    B1Path.init(B1Rules, B1ButtonList, B1BFrameList, panelB1HintList);
    B2Path.init(B2Rules, B2ButtonList, B2BFrameList, panelB2HintList);
    B3Path.init(B3Rules, B3ButtonList, B3BFrameList, panelB3HintList);

    setVisible({BatteryPlaced0, BatteryPlaced1, key0Placed, note3}, false);
    setUsable({PortalKeyPickup, BatteryPickup0, BatteryPickup1, key0Pickup, note2, Note3Target}, false);
    I2Handle1->dragPriority = true;
}

void Level184::initLaser() {
    setAimingCrane(camLaser, LaserBall, {-30, -30}, {30, 35});
    laserBeam->laserMaxLength = 100000;
    setHighlight(LaserTargetList, -1.1f);
    LaserBall->soundLoop = Sound(AudioLib::laserLoop, true, 5, 25, 0.3f);
    for (Element* target : LaserTargetList) target->soundActivate = Sound(AudioLib::laserDetect, false, 500, 600, 1);
}

void Level184::initSounds() {
    setActivateSound(PortalKeyPlacedBreak, AudioLib::rockDragShort);
    setActivateSound(SuperSecretTree, AudioLib::shakeBranch, Everywhere);
    setSlideSound({Note2Door, ContainerDoor, DoorI1, PuzzleSlabI2, PuzzleDoorB2, PuzzleSlabB2, DoorTower, DoorB3,
                   PuzzleSlabI3, BikePanel},
                  AudioLib::T6_lowLoop02);
    setSlideSound(BatteryPlacedList, AudioLib::T6_highLoop01);
    setSlideSound(Bike, AudioLib::rocketIdle, Everywhere);
    setSlideSound({B1Lock0, TollGate0, PuzzleDoorA3}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound(RoadDrawbridge, AudioLib::T6_lowLoop03, Everywhere);
}

void Level184::initWalks() {
    // The table names the same zooms as the zooms member, so a zoom added there needs a row here
    // to get its footsteps.
    const SoundEffect& steps = AudioLib::stoneWalk;
    initFootsteps(zooms, {
                             {nullptr, camMain, steps},
                             {zoomBike, steps},
                             {zoomBattery, steps},
                             {zoomI1, steps},
                             {zoomI2Cross, steps},
                             {zoomI2, steps},
                             {zoomA1, steps},
                             {zoomA2Cross, steps},
                             {zoomA2, steps},
                             {zoomA3, steps},
                             {zoomB1Cross, steps},
                             {zoomB1, steps},
                             {zoomB2, steps},
                             {zoomB3Door, steps},
                             {zoomB3, steps},
                             {zoomLaser, steps},
                             {zoomI3, steps},
                             {zoomPortal, steps},
                             {camPortal, camThroughPortal, steps},
                         });
}

void Level184::onDrag(InteractionEventType type) {
    dragHandle(type, ContainerDoor, {ContainerDoorFactor, 0});
    dragHandle(type, I2Handle1, {0, RideHandleFactor});
}

void Level184::onUpdate() {
    portal.update();
    // One swap object serves all six boards, so its first tile tells which board is moving: I3
    // takes Vec3::right, the other five Vec3::down.
    swap.update(2, Elements(I3TileList).indexOf(swap.swapElem1) >= 0 ? Vec3::right : Vec3::down);
    updateLaserTargets();
    updateBoards();
    updatePaths();
    updateRideHandle();
    offerStations();
    snapReleased(ContainerDoor, hotspots1);
    BatteryPickup0->usable = isAtEnd(ContainerDoor);
    updateSecretTree();
}

void Level184::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleI3_GetPortalKey);
    pickUp(key0Pickup, Items::Key, Quest::SolvePuzzleB2_GetKey);
    pickUp(BatteryPickup0, Items::Battery0, Quest::OpenContainer_GetBattery0);
    pickUp(BatteryPickup1, Items::Battery1, Quest::SolvePuzzleI2_GetBattery1);
    if (portal.placeKey(Quest::PlacePortalKey)) Note3Target->usable = true;
    placeBattery();
    if (placeItem(Items::Key, key0Base, key0Placed)) stampNow(DoorTower, 1, 0.5f);
    for (SumPath* path : {&B1Path, &B2Path, &B3Path}) path->tap();
    tapBoards();
    tapNoteCovers();
}

// Either battery goes into the first free bay.
void Level184::placeBattery() {
    Element* bay = BatteryPlaced0->visible ? BatteryPlaced1 : BatteryPlaced0;
    if (!placeAnyItem({Items::Battery0, Items::Battery1}, BatteryTarget, bay)) return;
    stampNow(bay, 1, 0.5f);
    // After the first battery the second bay is still hidden, so the target stays usable. The
    // second battery closes it and starts BikePanel, whose arrival frees the handle in
    // updateRideHandle.
    BatteryTarget->usable = !allVisible(BatteryPlacedList);
    if (!BatteryTarget->usable) stampNow(BikePanel, 1, 1);
}

// Station 1 waits for the gate of board A3, station 2 for the drawbridge of the laser. At station
// 3 no case holds, which keeps ++bikeCurrent inside the four entries of bikeStations.
bool Level184::isRoadOpen() {
    return bikeCurrent == 0 || (bikeCurrent == 1 && isAtEnd(TollGate0)) ||
           (bikeCurrent == 2 && isAtEnd(RoadDrawbridge));
}

// The bike runs on until its raised bound holds it at the next station. There is no way back.
void Level184::updateRideHandle() {
    constexpr QuestName RideQuests[] = {Quest::PlaceBatteries_RideBike1, Quest::RideBike2, Quest::RideBike3};
    constexpr float RideSpeed = 0.05f;
    I2Handle1->usable = isAtEnd(BikePanel);
    returnReleased(I2Handle1);
    // While the next gate is shut, a handle still held at its end orders no second ride.
    if (!isAtEnd(I2Handle1) || !isRoadOpen()) return;

    // From station 0 this sets the bound to 0.33 and then solves RideQuests[0]. The stamp of an
    // earlier ride is taken off so that the bike can be stamped again.
    Bike->max = bikeStations[++bikeCurrent];
    unstamp(Bike);
    stampNow(Bike, RideSpeed);
    CameraControls::limitCameraStackFromHere();
    solveQuest(RideQuests[bikeCurrent - 1]);
}

void Level184::offerStations() {
    // The bike's real position decides, not bikeCurrent, which already names the next station
    // while the bike is on its way. Zooms therefore open on arrival and close again when it
    // leaves.
    zoomA1->usable = closeEnough(Bike->current, bikeStations[1]);
    setUsable({zoomB3Door, zoomB1Cross}, closeEnough(Bike->current, bikeStations[2]));
    setUsable({zoomPortal, zoomI3}, closeEnough(Bike->current, bikeStations[3]));
}

void Level184::updatePaths() {
    for (SumPath* path : {&B1Path, &B2Path, &B3Path}) path->update();

    if (B1Path.isSolved()) openAndShow(PuzzleDoorB2, Quest::SolvePuzzleB1, camB1Cinema);
    zoomB2->usable = isAtEnd(PuzzleDoorB2);

    if (B2Path.isSolved()) stampOnce(PuzzleSlabB2, 1, 0.5f);
    key0Pickup->usable = isAtEnd(PuzzleSlabB2);

    // stampOnce stands last so that the door moves only after the path is solved, and its result
    // keeps the quest from being solved again on later frames.
    if (B3Path.isSolved() && stampOnce(DoorB3, 1, 0.5f)) solveQuest(Quest::PlaceKey_SolvePuzzleB3);
    zoomLaser->usable = isAtEnd(DoorB3);
    zoomB3->usable = isAtEnd(DoorTower);
}

// A target that the beam has touched once lights fully, and stays lit.
void Level184::updateLaserTargets() {
    for (Element* target : LaserTargetList)
        if (laserBeam->laserHit == target) stampNow(target);
    // The order of the tests matters: the drawbridge is stamped only when all targets are fully
    // lit, and the cinema below follows only on that first stamp.
    if (!allAtEnd(LaserTargetList) || !stampOnce(RoadDrawbridge, 0.5f, 1)) return;
    solveAndShow(Quest::SolveLaserPuzzle, camLaserCinema, 2.5f);
}

// Two seconds of the beam on its trunk, all told, shake the tree.
void Level184::updateSecretTree() {
    SuperSecretHint->visible = CameraControls::getCurrentCamera() == camLaser;
    if (laserBeam->laserHit != SuperSecretTrunk || wasStamped(SuperSecretTree)) return;
    // Scaling by the frame time makes the count independent of the frame rate. Nothing here lowers
    // it when the beam moves away.
    SuperSecretTrunk->current += 0.5f * Time::delta();
    if (isAtEnd(SuperSecretTrunk)) stampNow(SuperSecretTree, 0.1f);
}

// Taps on the placed portal key break it open, and one more takes the note from inside it.
void Level184::tapNoteCovers() {
    uncoverNote(Note2Door, note2);
    if (!Note3Target->focused) return;
    // With Note3Taps at 4 each tap adds 0.25, so the fourth reaches 1 and breaks the key. On the
    // fifth, stampOnce fails and the note, visible by now, is taken. The limit of 0.99 leaves room
    // for rounding when the fractions are added up.
    Note3Target->current += 1.0f / Note3Taps;
    if (Note3Target->current <= 0.99f) return;
    if (stampOnce(PortalKeyPlacedBreak, 0.5f)) {
        note3->visible = true;
    } else if (note3->visible) {
        Note3Target->usable = false;
        CameraControls::takeNote(note3);
    }
}

void Level184::fields(SaveBlock& block) {
    swap.fields(block);
    block.permutation(I1Current);
    block.permutation(I2Current);
    block.permutation(I3Current);
    // The bound is the number of stations, 4, because bikeCurrent is used as an index from 0 to 3.
    block.index(bikeCurrent, std::size(bikeStations));
    block.permutation(A1Current);
    block.permutation(A2Current);
    block.permutation(A3Current);
    for (SumPath* path : {&B1Path, &B2Path, &B3Path}) path->fields(block);
    cameraLockField(block);
}

} // namespace tolvane
