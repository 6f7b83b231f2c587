/*
 * Runs level 191 through callbacks: init sets the starting state, onDrag moves handles, onTap
 * deals with keys, notes and panel taps, and onUpdate derives what is open or lit from the current
 * state. Progress passes through spaceshipTarget: followLaser sets it to 1 when the laser sequence
 * is complete, steerShip then changes it with the console, and the shutters A2Door and A3Door
 * follow it. Keys won on the ship go through moveKeys to the blocks that limit the console. fields
 * names the state to be saved, with its limits.
 */
#include "levels/episode6/191/Level191.h"

#include "levels/common/Crane.h"
#include "levels/common/Mechanics.h"

namespace tolvane {

void Level191::init() {
    // Comes first, because the calls below pass the scene pointers and lists of LevelBase191,
    // which are null or empty until they are bound.
    initLevel();
    initQuests(quests, quests);
    setCameraType({camCross, camCrossShip}, CameraType::LookX100);
    setCameraType({camCrossB1, camCrossPortal, camCrossI2}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    setAimingCrane(camLaser, LaserBall, {-20, -7}, {20, 20});
    laserBeam->laserMaxLength = 10000;
    initItems(itemKinds);
    portal = PortalEnding::of<Level191>();
    portal.init();
    initSounds();

    // These are static and outlive a visit to the level, so they are set anew. While
    // spaceshipTarget is 0, steerShip ignores the console's position.
    B1Selected = B2Selected = B3Selected = I1Current = spaceshipTarget = 0;
    A1.init(A1HexList, A1ButtonList);
    A2.init(A2HexList, A2ButtonList);
    A3.init(A3HexList, A3ButtonList);
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots3 = regularHotspots(3);

    setVisible(KeyPlacedList, false);
    setUsable({KeyPickup0, KeyPickup1, note2, note3}, false);
    setHighlight(B1HighlightFrame, TileShade);
    for (const ElementList* frames : {&B2HighlightFrameList, &B3HighlightFrameList, &LaserTargetFrameList})
        setHighlight(*frames, TileShade);
    // Starting dark leaves the panels unsolved, since each of the three answers holds at least one
    // 1.
    for (const LightPanel* panel : {&B1, &B2, &B3}) setVisible(panel->lights, false);
    setAxis(A3HexStart0, Vec3::forward);
}

void Level191::initSounds() {
    setSlideSound({Note2Door, PuzzleDoorB3, ControlBlock0, ControlBlock1, A1Ball, A2Ball, A3Ball, panelA1, panelA2,
                   spaceshipDoor},
                  AudioLib::T6_lowLoop02);
    setSlideSound({note3Door, LaddersR}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound(spaceship, AudioLib::T6_lowLoop03, Everywhere);
    setSlideSound(HandleControl, AudioLib::T6_highLoop01);
    for (const LightPanel* panel : {&B1, &B2, &B3}) setSlideSound(panel->handles, AudioLib::T6_highLoop01);
    for (const ElementList* buttons : {&A1ButtonList, &A2ButtonList, &A3ButtonList})
        setActivateSound(*buttons, AudioLib::T6_button);
    LaserBall->soundLoop = Sound(AudioLib::laserLoop, true, 5, 25, 0.3f);
    setActivateSound(LaserTargetFrameList, AudioLib::laserDetect, Everywhere);
    // The first update stamps them all dark.
    for (Element* target : LaserTargetFrameList) target->soundSkipPlays = 1;

    const SoundEffect& steps = AudioLib::stoneWalk;
    initFootsteps(zooms, {
                             {nullptr, camMain, steps},
                             {zoomCross, steps},
                             {zoomCrossB1, steps},
                             {zoomB1, steps},
                             {zoomCrossB2, steps},
                             {zoomB2, steps},
                             {zoomB3, steps},
                             {zoomCrossLaser, steps},
                             {zoomLaser, steps},
                             {zoomCrossShip, steps},
                             {zoomCrossPortal, steps},
                             {zoomPortal, steps},
                             {zoomShip, steps},
                             {zoomInterior, steps},
                             {zoomCrossI2, steps},
                             {zoomI2, steps},
                             {zoomA, steps},
                             {camPortal, camThroughPortal, steps},
                         });
}

void Level191::onDrag(InteractionEventType type) {
    dragHandle(type, HandleControl, {0, ControlDrag});
    for (const LightPanel* panel : {&B1, &B2, &B3}) panel->drag(type);
}

void Level191::onUpdate() {
    portal.update();
    // A shutter shrinks along z as it opens: a current of 0.25 gives a scale of 0.75, and 1 makes
    // it flat. The value is the one from the previous update, as it is moved on further below.
    for (Element* shutter : {A2Door, A3Door}) shutter->gameObject->setLocalScale({1, 1, 1 - shutter->current});
    updateLightPanels();
    snapReleased(HandleControl, hotspots2);
    for (const LightPanel* panel : {&B1, &B2, &B3}) panel->snapHandles();
    // Runs before steerShip, so that the update which completes the sequence also sets the ship
    // moving.
    followLaser();
    steerShip();
    zoomInterior->usable = isAtEnd(spaceshipDoor);
    PortalEnergyBig->visible = spaceshipTarget != 0;
    // The shutter opens as soon as its berth is chosen, not when the ship arrives, and closes
    // again when another is chosen. The full way takes one unit of level time.
    A2Door->current = moveTowards(A2Door->current, spaceshipTarget == 2 ? 1.0f : 0.0f, LevelTime::deltaTime);
    A3Door->current = moveTowards(A3Door->current, spaceshipTarget == 3 ? 1.0f : 0.0f, LevelTime::deltaTime);
    updateKeyPanels();
    updateDoorPanel();
}

void Level191::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleA3_GetPortalKey);
    pickUp(KeyPickup0, Items::Key0, Quest::SolvePuzzleA1_GetKey0);
    pickUp(KeyPickup1, Items::Key1, Quest::SolvePuzzleA2_GetKey1);
    portal.placeKey(Quest::PlacePortalKey);
    moveKeys();
    B2.tapRows(B2HighlightFrameList);
    B3.tapRows(B3HighlightFrameList);
    tapLinkPanels();
    tapNoteSecrets();
}

// The beam may rest on the last target, on the ring or on nothing. Anything else starts the sequence over.
void Level191::followLaser() {
    const Element* hit = laserBeam->laserHit;
    // I1Current counts the targets hit in order. With 2 done, index 3 is due next, index 4 may
    // stay lit, and a hit on index 5 sets the count to 0. If the wrong target is index 0, the next
    // update counts it as a new first hit. The test of step is needed because the previous step is
    // -1 at the start.
    const auto isTarget = [&](int step) { return step >= 0 && hit == LaserTargetFrameList[I1Correct[step]]; };
    if (I1Current < TargetCount) {
        if (isTarget(I1Current))
            ++I1Current;
        else if (hit && hit != PortalColliderLaser && !isTarget(I1Current - 1))
            I1Current = 0;
    }
    // The test for 0 lets this happen once. The count then stays at TargetCount, so wherever the
    // beam goes later, the sequence is not lost.
    if (I1Current == TargetCount && spaceshipTarget == 0) {
        spaceshipTarget = 1;
        solveQuest(Quest::SolvePuzzleI1);
    }
    for (Element* target : LaserTargetFrameList) switchTo(target, hit == target);
}

void Level191::steerShip() {
    // The console reaches 0.2 at first, 0.7 once ControlBlock0 is at its end and 1 once
    // ControlBlock1 is. The second block is tested first because it overrules the other.
    HandleControl->max = isAtEnd(ControlBlock1) ? 1 : BlockedAt[isAtEnd(ControlBlock0) ? 1 : 0];
    // It commits every step, so that it can be called back to the berth that it has just left.
    stateTowards(spaceship, hotspots3[spaceshipTarget].position, spaceshipTarget == 1 ? 0.1f : 0.2f);

    // Spots on the console count from 0 and berths from 1, so spot 1 means berth 2.
    const int berth = pickHotspotIndex(HandleControl, hotspots2) + 1;
    if (spaceshipTarget == 0 || berth == spaceshipTarget) return;
    spaceshipTarget = berth;
    const QuestName quest = berth == 2 ? Quest::PlaceKey0_SelectPuzzleA2 : Quest::PlaceKey1_SelectPuzzleA3;
    // Berth 1 has no quest. Without this test a return to it would solve the quest of berth 3,
    // which the choice above falls back to.
    if (berth > 1) solveIfOpen(quest);
}

// Either key fits every base. The blocks never return, so the first key is free to help with the second block.
void Level191::moveKeys() {
    for (int base = 0; base < std::ssize(KeyBaseList); ++base) {
        // One key on base 0 moves the first block, while bases 1 and 2 must both be filled for the
        // second. Key0 therefore serves on base 0, is taken back, and later lies beside Key1 on
        // the other two.
        if (placeAnyItem({Items::Key0, Items::Key1}, KeyBaseList[base], KeyPlacedList[base])) {
            if (base == 0)
                stampNow(ControlBlock0, 1, 0.5f);
            else if (allVisible({KeyPlaced1, KeyPlaced2}))
                stampNow(ControlBlock1, 1, 0.5f);
        } else if (KeyPlacedList[base]->hit && takeBack(Items::Key0, KeyPlacedList[base])) {
            // Opens the emptied base, so that a key can be laid on it again.
            KeyBaseList[base]->usable = true;
        }
    }
}

void Level191::tapNoteSecrets() {
    uncoverNote(Note2Door, note2);
    // Flower, crystal and volcano must be tapped in this order: each one responds only after the
    // one before it has left its start. The volcano then opens the door and frees the note.
    if (note3Flower->focused && isAtStart(note3Flower)) stampNow(note3Flower);
    if (note3Crystal->focused && !isAtStart(note3Flower)) stampNow(note3Crystal);
    if (note3Volcano->focused && !isAtStart(note3Crystal)) {
        stampAll({note3Volcano, note3Door});
        note3->usable = true;
    }
}

void Level191::fields(SaveBlock& block) {
    block.index(B1Selected, 1);
    block.index(B2Selected, int(B2HighlightFrameList.size()));
    block.index(B3Selected, int(B3HighlightFrameList.size()));
    // TargetCount itself is a legal value here, as it marks the finished sequence.
    block.ranged(I1Current, 0, TargetCount);
    block.ranged(spaceshipTarget, 0, BerthCount);

    const auto boards = {&A1, &A2, &A3};
    for (LinkPanel191* board : boards) board->edgeFields(block);
    for (LinkPanel191* board : boards) block.index(board->SelectedTile, int(board->Selected0.size()));
    // The third panel has three legs of two phases each, so 6 means done. The others end at phase
    // 2.
    for (LinkPanel191* board : boards) block.ranged(board->BallPhase, 0, board == &A3 ? 6 : 2);
    // A route on the first two boards may hold Exit besides indices. The third board has no exit,
    // so its lowest entry is 0.
    A1.routeField(block, LinkPanel191::Exit, int(A1.Selected0.size()) - 1);
    A2.routeField(block, LinkPanel191::Exit, int(A2HexList.size()) - 1);
    A3.routeField(block, 0, int(A3HexList.size()) - 1);
    for (LinkPanel191* board : boards) board->routeIndexField(block);
}

} // namespace tolvane
