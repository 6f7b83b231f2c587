/*
 * Sets up level 188 and runs its platform, obstacle track, control stand, route mover and notes.
 * onTap() and onDrag() change the selections and start movements, while onUpdate() snaps released
 * handles, tests for solutions and decides which places can be reached. Solving the track frees
 * the platform, the platform leads to the islands, and the beams won there serve the control
 * stand, which opens the way to the route mover and the portal key. The shared state is static and
 * is set afresh by init().
 */
#include "levels/episode6/188/Level188.h"

#include "levels/common/Crane.h"
#include "levels/common/Mechanics.h"

namespace tolvane {

// initLevel() comes first because the later steps reach through the scene pointers.
// PortalKeyPickup and note1 start out unusable and are released by updateRouteMover() and by
// uncovering the crystal.
void Level188::init() {
    initLevel();
    initQuests(quests, quests);
    initCameras();
    initItems(itemKinds);
    portal = PortalEnding::of<Level188>();
    portal.init();
    initSounds();
    initState();
    initControls();

    setUsable({PortalKeyPickup, note1}, false);
    CliffNote2->dragPriority = true;
    RockToss0->visible = false;
}

void Level188::initCameras() {
    setCameraType({camMain, camB1Cross, camI1Cross, camB2Cross, camTravel0, camSS1}, CameraType::LookX50);
    setCameraType({camPortalCross, camA1Cross}, CameraType::LookX100);
    CameraControls::pushCamera(camMain);

    setAimingCrane(camSSLaser, laserBall, {-27, -15}, {27, 25});
}

void Level188::initSounds() {
    setSlideSound({CrystalNote1, I1Rotator, I2Rotator, ControlRotator, A1Handle0, A2Handle0, A3Handle0},
                  AudioLib::T6_highLoop01);
    setSlideSound(I1ObstacleList, AudioLib::T6_highLoop01);
    setSlideSound({I1Mover, I2Mover, PuzzleSlabI2, RockToss1}, AudioLib::T6_lowLoop02);
    setSlideSound(Travel0, AudioLib::T6_lowLoop03);
    setSlideSound({Travel0Lock, PuzzleDoorA2, CliffAnimated}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound({HangarDoor, BigCliffDoor, SatelliteTower1, SatelliteTower2, B2Lock, B3Lock}, AudioLib::T6_lowLoop03,
                  Everywhere);
    LaserControl0->soundLoop = Sound(AudioLib::laserLoop, true, 5, 25, 0.3f);

    const SoundEffect& sand = AudioLib::sandW;
    initFootsteps(zooms, {
                             {nullptr, camMain, sand},
                             {zoomPortalCross, sand},
                             {zoomPortal, sand},
                             {zoomTravel0, sand},
                             {zoomControl, sand},
                             {zoomI1Cross, sand},
                             {zoomI1, sand},
                             {zoomI2, sand},
                             {zoomA1Cross, sand},
                             {zoomA1, sand},
                             {zoomA2, sand},
                             {zoomA3, sand},
                             {zoomB1Cross, sand},
                             {zoomB1, sand},
                             {zoomB2Cross, sand},
                             {zoomB3, sand},
                             {zoomB2, sand},
                             {camPortal, camThroughPortal, sand},
                         });
}

// These members are static and would otherwise keep the values of an earlier visit to the level.
void Level188::initState() {
    A1Current = A2Current = {};
    A3Current = {};
    I1Selected = ControlSelected = SSCurrent = 0;
    I2Current = I2Start;
    TravelCurrent = Start;
    secretLevelLoadTime = 0;
    // The code counts the stops from 0 up to and including the given number: hotspots2 serves the
    // three columns of A1 and A2, hotspots4 the five of A3.
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots4 = regularHotspots(4);
    hotspots8 = regularHotspots(8);
}

void Level188::initControls() {
    for (const ElementList& buttons : {{I1Button, I2Button},
                                       Travel0ButtonList,
                                       ControlButtonList,
                                       A1ButtonList,
                                       A2ButtonList,
                                       A3ButtonList,
                                       B1ButtonList,
                                       B2ButtonList,
                                       B3ButtonList})
        initButtons(buttons);
    for (const ElementList* shaded :
         {&Travel0BFrameList, &ControlBFrameList, &B1BFrameList, &B2BFrameList, &B3BFrameList, &MonuSymbolList})
        setHighlight(*shaded, TileShade);
    setHighlight(ControlSSHintList, -0.2f);

    // The four starting places all lie between the ends of their tracks, so at first each obstacle
    // is in the slider's way.
    for (int i = 0; i < 4; ++i) stateSet(I1ObstacleMoverList[i], I1Obstacles[i].start);
    setHighlight(I1ObstacleList, -0.8f);
    setAxis({ControlRotator, I1Rotator, I2Rotator}, Vec3::down, RepeatMode::Repeat);
    setAxis(ControlBFrameList, Vec3::down, RepeatMode::Repeat);

    laserBeam->laserMaxLength = 10000;
    for (Element* laser : LaserControlList) laser->laserMaxLength = 20;
}

void Level188::onDrag(InteractionEventType type) {
    for (const DropGrid& grid : dropGrids) dragHandle(type, grid.handle, {-0.7f, 0});
    dragHandle(type, CliffNote2, {0, -0.4f});
    // One dial serves all four frames: its change is passed on to the frame chosen by
    // selectControlFrame(), and the others keep their angles. The obstacle dial below works the
    // same way with I1Selected.
    if (ControlRotator->focused) stateOffset(ControlBFrameList[ControlSelected], dragDial(type, ControlRotator), true);
    dragHandle(type, I1Mover, {0, -0.4f});
    if (I1Rotator->focused) stateOffset(I1ObstacleMoverList[I1Selected], dragDial(type, I1Rotator), true);
    dragDial(type, I2Rotator);
}

// The control stand and the platform are updated before the puzzles that feed them, so a beam or
// lock changed further down reaches them in the next update.
void Level188::onUpdate() {
    portal.update();
    updateControlStand();
    updatePlatform();
    springBack({I1Button, I2Button});
    updateDropGrids();
    updateNeighbourPanels();
    snapReleased(ControlRotator, hotspots8);
    updateObstacleTrack();
    updateRouteMover();
    updateCliffNote();
    followSecretSequence();
    fadeIntoSecretLevel();
    updateSecretHints();
}

void Level188::onTap() {
    followRoutes();
    enterHangar();
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleI2_GetPortalKey);
    pickUp(NoteStonePickUp, Items::NoteRock);
    portal.placeKey(Quest::PlacePortalKey);
    tossStone();
    chooseStation();
    selectControlFrame();
    if (pressButton(I1Button)) I1Selected = (I1Selected + 1) % 4;
    stepRouteMover();
    tapDropGrids();
    tapNeighbourPanels();
    uncoverNote(CrystalNote1, note1);
}

void Level188::followRoutes() {
    followZooms(zooms);
}

// An obstacle is out of the way at either end of its own track.
void Level188::updateObstacleTrack() {
    for (int i = 0; i < 4; ++i) switchTo(I1ObstacleList[i], i == I1Selected);
    snapReleased(I1Rotator, hotspots8);
    if (!isAtEnd(I1Mover)) returnReleased(I1Mover);
    I1Mover->usable = !isAtEnd(I1Mover);
    // While the dial is held it moves the chosen obstacle itself, and snapping then would pull
    // against the hand.
    if (!I1Rotator->focused) snapReleased(I1ObstacleMoverList, hotspots4);

    I1Mover->max = 1;
    // The last obstacle found in the way decides the limit. That is also the lowest limit, because
    // stopsSliderAt falls from 0.55 to 0 along the table, and a changed table must keep that
    // order. At the start the obstacles are at stops 1, 3, 2 and 1, so the limit ends up 0 and the
    // slider cannot leave its place.
    for (int i = 0; i < 4; ++i)
        if (const int stop = pickHotspotIndex(I1ObstacleMoverList[i], hotspots4); stop != 0 && stop != 4)
            I1Mover->max = I1Obstacles[i].stopsSliderAt;

    if (isAtEnd(I1Mover) && stampOnce(Travel0Lock, 0.5f, 1)) {
        stampNow(Travel0, -0.5f, 1);
        solveAndShow(Quest::SolvePuzzleI1, camI1Cinema, 2);
    }
    zoomTravel0->usable = isAtEnd(Travel0Lock);
}

// A trip is a rise, a leap to the top of the chosen station, and a descent. At first the lock holds it at the top.
void Level188::updatePlatform() {
    if (stampOnce(Travel0Button0)) stampNow(Travel0);

    const SceneObject &bottom = *TravelPosStartList[TravelCurrent]->gameObject,
                      &top = *TravelPosEndList[TravelCurrent]->gameObject;
    Travel0->gameObject->setPosition(lerp(bottom.position(), top.position(), Travel0->current));
    Travel0->gameObject->setRotation(nlerp(bottom.rotation(), top.rotation(), Travel0->current));

    // The station changes only here, at the top, where the pressed button tells which one was
    // chosen. The direction test lets this happen once for each rise, and the lock test keeps the
    // platform up until the obstacle track is solved.
    if (allAtEnd({Travel0, Travel0Lock}) && Travel0->direction > 0) {
        stampNow(Travel0, -0.5f, 1);
        for (int station = 0; station < StationCount; ++station)
            if (isAtEnd(Travel0ButtonList[station])) TravelCurrent = station;
    }

    const auto isDockedAt = [](Station station) { return isAtStart(Travel0) && TravelCurrent == station; };
    Travel0Button3->usable = isAtEnd(Travel0SecretButtonLock);
    // A platform just sent up from the start is still docked there for a moment. Without the
    // direction test the limit set by chooseStation() would be lifted again at once.
    if (isDockedAt(Start) && Travel0->direction < 0) CameraControls::unlockCameraStackLimit();
    camTravel0->current = Travel0->current;
    Travel0Lock->visible = !isAtEnd(Travel0Lock);
    zoomA1Cross->usable = isDockedAt(AreaA);
    zoomB1Cross->usable = isDockedAt(AreaB);
    zoomSS1->usable = isDockedAt(SecretArea);
}

// Going back would lead to the start without the platform, so the view is held until it is home again.
void Level188::chooseStation() {
    const int station = Elements(Travel0ButtonList).focusedIndex();
    if (station < 0 || station == TravelCurrent || !isAtStart(Travel0)) return;
    // All buttons are released before the chosen one is pressed; the other way round it would come
    // up with them. The index of a button must match the order of Station. TravelCurrent is left
    // alone, since the rise still belongs to the old station.
    stampAll(Travel0ButtonList, -4);
    stampNow(Travel0ButtonList[station], 4);
    stampNow(Travel0, 0.5f);
    CameraControls::limitCameraStackFromHere();
    if (station == AreaA) solveQuest(Quest::TeleportToA);
    if (station == AreaB) solveQuest(Quest::TeleportToB);
}

/// Whether each beam meets the frame that stands `step` further on in the cycle.
bool Level188::beamsCloseTheCycle(int step) {
    // With step 1 the beams must run from frame 0 to 2, 2 to 1, 1 to 3 and 3 to 0. Step 3 is one
    // step back in a cycle of four and gives the other way round: 0 to 3, 3 to 1, 1 to 2 and 2 to
    // 0. One beam that hits anything else is enough to fail.
    for (int i = 0; i < 4; ++i)
        if (LaserControlList[controlCycle[i]]->laserHit != ControlBFrameList[controlCycle[(i + step) % 4]])
            return false;
    return true;
}

// The numbers cross over here: the stand's laser 0 follows LaserBeam2, while laser 1 follows
// LaserBeam1, which updateDropGrids() shows once its tower is up.
void Level188::updateControlStand() {
    LaserControl0->visible = LaserBeam2->visible;
    LaserControl1->visible = LaserBeam1->visible;
    stampOnce(ControlButton0);
    if (beamsCloseTheCycle(1) || beamsCloseTheCycle(3))
        openAndShow(BigCliffDoor, Quest::TeleportToStart_SolveControlPuzzle, camControlCinema);
    zoomI2->usable = isAtEnd(BigCliffDoor);
}

void Level188::selectControlFrame() {
    const int frame = Elements(ControlButtonList).focusedIndex();
    if (frame < 0 || frame == ControlSelected || !tappedAtRest(ControlButtonList[frame])) return;
    stampAll(ControlButtonList, -4);
    stampNow(ControlButtonList[frame], 4);
    ControlSelected = frame;
}

void Level188::updateRouteMover() {
    // I2Current jumps as soon as the button is pressed, and the mover only catches up with it, so
    // the goal test below does not wait for the movement.
    moveTowardsLocalPosition(I2Mover, I2MoverPosList[I2Current], 0.1f);
    snapReleased(I2Rotator, hotspots4);
    if (I2Current == I2Goal) stampOnce(PuzzleSlabI2, 1, 0.5f);
    PortalKeyPickup->usable = isAtEnd(PuzzleSlabI2);
}

void Level188::stepRouteMover() {
    // The dial's stop 4 is the same direction as stop 0, hence the remainder. A blocked step leads
    // back to its own position. From 12 the goal is reached by up, left, down, right, up, right,
    // down, left, which passes 1, 0, 6, 7, 2, 3 and 5 before 4.
    if (pressButton(I2Button)) I2Current = I2Moves[I2Current][pickHotspotIndex(I2Rotator, hotspots4) % 4];
}

void Level188::updateCliffNote() {
    snapReleased(CliffNote2, hotspots1, 1);
    // This runs once, when the door is first set going; from then on the cliff can no longer be
    // dragged away from its end.
    if (isAtEnd(CliffNote2) && stampOnce(CliffNote2Door)) {
        stampNow(CliffNote2);
        CliffNote2->usable = false;
    }
    note2->usable = isAtEnd(CliffNote2Door);
}

// The rock waits for the stone to reach it.
void Level188::tossStone() {
    // Without the stone in play nothing may move, so both stamps depend on this test.
    if (!placeItem(Items::NoteRock, RockToss1, RockToss0)) return;
    stampNow(RockToss0, 1, 0.1f);
    stampNow(RockToss1, 1, 0.6f);
}

// The limits are the ones the code relies on when it uses these values as indices. A cell may
// equal the number of colours, as zero means empty, and SSCurrent may equal SecretLength, while an
// index stays below its limit.
void Level188::fields(SaveBlock& block) {
    for (const DropGrid& grid : dropGrids) block.ranged(grid.cells, 0, grid.colourCount());
    block.index(I1Selected, 4);
    block.index(I2Current, int(std::size(I2Moves)));
    block.index(TravelCurrent, StationCount);
    block.index(ControlSelected, 4);
    block.ranged(SSCurrent, 0, SecretLength);
    block.field(secretLevelLoadTime);
    cameraLockField(block);
}

} // namespace tolvane
