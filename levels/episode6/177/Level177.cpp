/*
 * Sets up level 177 and passes frames, taps and drags on to its puzzles. init has to come before
 * the handlers, because it fills the hotspots that released parts snap to and resets the static
 * state, which would otherwise carry over from an earlier visit. onDrag only moves handles;
 * onUpdate reads where they stand and runs the mechanisms, and onTap deals with items, buttons and
 * stones. fields describes the saved state once, for saving and loading alike.
 */
#include "levels/episode6/177/Level177.h"

#include "engine/scene/Time.h"
#include "levels/common/Crane.h"
#include "levels/common/Mechanics.h"

namespace tolvane {

void Level177::init() {
    initLevel();
    initQuests(quests, quests);
    initCameras();
    laserBeam->laserMaxLength = 10000;
    for (Element* laser : {A1Laser, A2Laser, A3Laser}) laser->laserMaxLength = 100;
    initItems(itemKinds);
    portal = PortalEnding::of<Level177>();
    portal.init();
    initSounds();
    initState();
    initElements();
}

void Level177::initCameras() {
    setCameraType({camMain, camRoom1, camRoom2, camRoom3}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    camSS->cameraType = CameraType::LookX100;
    setAimingCrane(camLaser, laserBall, {-20, -30}, {20, 0});
}

void Level177::initSounds() {
    setActivateSound(note2RockList, AudioLib::rockDragShort);
    for (Element* crystal : {ATMCrystal0Pickup, ATMCrystal1Pickup, ATMCrystal2Pickup})
        crystal->soundCustom = Sound(AudioLib::crystalBreak, false, Everywhere);
    setSlideSound({HandleControl, A1LaserHandle, A2LaserHandle, A3LaserHandle, BatterySplitA_0, BatterySplitB_0,
                   BatterySplitC_0, ExHandle},
                  AudioLib::T6_highLoop01);
    for (const ElementList* parts :
         {&ContainerHandle_List, &LiftLockList, &BatteryPlaced_List, &ATMHandle_List, &ATMRing_List})
        setSlideSound(*parts, AudioLib::T6_highLoop01);
    // The doors in the next call have the same sound but also take Everywhere, so the two lists
    // cannot be merged.
    setSlideSound({ContainerDoor, SuperSecretDoor, BatteryATMDoor, A1Slab, A2Slab, ElevatorDoor, note3Door},
                  AudioLib::T6_lowLoop02);
    setSlideSound({DoorRoom1, DoorExcavator}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound(Elevator, AudioLib::T6_lowLoop03);
    setSlideSound(Excavator, AudioLib::T6_lowLoop03, Everywhere);
    setActivateSound(ContainerButton, AudioLib::T6_button);
    for (const ElementList* parts : {&A1Switch_List, &A2Switch_List, &A3Switch_List, &buttonList})
        setActivateSound(*parts, AudioLib::T6_button);
    // Only the last lights of the list belong to the desk's timed stops, one for each entry of
    // deskLights. With five entries, the list must hold at least five lights.
    setActivateSound(Elements(DoorCtrlLight_List).last(std::size(deskLights)), AudioLib::laserDetectOn);
    for (Element* emitter : {laserBall, A1LaserHandle, A2LaserHandle, A3LaserHandle})
        emitter->soundLoop = Sound(AudioLib::laserLoop, true, 5, 25, 0.3f);
    // A row names either a zoom or a pair of cameras. The pairs serve the arrival at camMain and
    // the walk through the portal, which no zoom covers.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {zoomContainer, AudioLib::stoneWalk},
                             {zoomDoorCtrl, AudioLib::stoneWalk},
                             {zoomRoom1, AudioLib::stoneWalk},
                             {zoomA1, AudioLib::stoneWalk},
                             {zoomBatteryATM, AudioLib::sandW},
                             {zoomElevator, AudioLib::sandW},
                             {zoomRoom2, AudioLib::sandW},
                             {zoomCrystals, AudioLib::sandW},
                             {zoomA2, AudioLib::stoneWalk},
                             {zoomLaser, AudioLib::stoneWalk},
                             {zoomRoom3, AudioLib::sandW},
                             {zoomA3, AudioLib::sandW},
                             {zoomExcavator, AudioLib::sandW},
                             {zoomBridge, AudioLib::sandW},
                             {zoomPortal, AudioLib::sandW},
                             {camPortal, camThroughPortal, AudioLib::sandW},
                         });
}

// Every value is set here, zeros too, because static members keep what the last visit left in
// them.
void Level177::initState() {
    A1PuzzleCurrent = A2PuzzleCurrent = {0, 2, 4};
    A3PuzzleCurrent = {0, 2, 4, 6};
    // The desk measures how long the lever has rested from these times. Starting from 0 with the
    // clock at 40 would look like 40 seconds of rest, more than the longest wait of 3.
    I1HoverTime1 = I1HoverTime2 = Time::now();
    swapIndex = -1;
    swapCamera = nullptr;
    A1CurrentPhase = A2CurrentPhase = A3CurrentPhase = 0;
    elevatorFlag = false;
    elevatorTarget = 0;
    note3Phase = 0;
    ssCurrent = 0;
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots8 = regularHotspots(8);
}

void Level177::initElements() {
    setVisible(keyPlacedList, false);
    setVisible(BatteryPlaced_List, false);
    // The battery machine takes a visible BatteryPickup as a battery still lying in the tray and
    // refuses to run, so it has to start hidden.
    setVisible({ATMCrystalPlaced, BatteryPickup}, false);
    // These stay out of use until their puzzles release them; uncoverNote2, for one, frees note2.
    setUsable({PortalKeyPickup, keyPickup0, keyPickup1, ATMCrystal0Pickup, ATMCrystal1Pickup, ATMCrystal2Pickup, note2},
              false);
    setHighlight({button0, button1, button2, ContainerButton}, ButtonGlow);
    for (const ElementList* lights : {&ExLight_List, &A1HintList, &A2HintList, &A3HintList})
        setHighlight(*lights, TileShade);
    setAxis(ATMRing_List, Vec3::forward, RepeatMode::Repeat);
    stateSet(DoorRoom2, 1);
    // The first ring's place for the first battery. payOutBattery moves it to 0.25 after the first
    // pair and to 0.75 after the second.
    stateSet(ATMRing_0, 0.5f);
}

// Each vector is the value a handle gains per pointer unit along the two axes, and a 0 ignores
// that axis. With {-0.8, 0}, a move of -0.5 along the first axis adds 0.4.
void Level177::onDrag(InteractionEventType type) {
    for (const ElementList* switches : {&A1Switch_List, &A2Switch_List, &A3Switch_List})
        for (Element* target : *switches) dragHandle(type, target, {-0.8f, 0});
    dragHandle(type, ExHandle, {0, 0.4f});
    dragHandle(type, HandleControl, {0, 0.4f});
    // The two bolts slide along different axes, so one straight drag cannot stand for both.
    dragHandle(type, ContainerHandle_0, {-BoltDrag, 0});
    dragHandle(type, ContainerHandle_1, {0, BoltDrag});
    for (Element* handle : {A1LaserHandle, A2LaserHandle, A3LaserHandle}) dragHandle(type, handle, {-0.6f, 0});
    dragHandle(type, ATMHandle_0, {0, -0.6f});
    for (Element* ring : ATMRing_List) dragHandle(type, ring, {0.6f, 0});
}

void Level177::onUpdate() {
    portal.update();
    updateLift();
    updateCannon();
    updateLaserPanels();
    updateControlDesk();
    updateContainerLock();
    snapReleased({A1LaserHandle, A2LaserHandle, A3LaserHandle}, hotspots1);
    updateBatteryMachine();
    updateExcavator();
    updateNote3();
    updateSecretContainer();
}

// Pickups come before placements. Taking a battery frees the crystal's place again, and this way
// placeCrystal already sees that on the same tap.
void Level177::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    takePickups();
    portal.placeKey(Quest::PlacePortalKey);
    // What this tap has put down, it must not take back.
    if (!placeLiftKey() && !placeSecretBattery()) {
        takeLiftKeyBack();
        takeSecretBatteryBack();
    }
    loadExcavator();
    placeCrystal();
    pressLiftButton();
    pressButton(ContainerButton);
    uncoverNote2();
    knockOnSecretContainer();
}

void Level177::takePickups() {
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleI0_GetPortalKey);
    pickUp(keyPickup0, Items::Key0, Quest::SolvePuzzleA1_GetKey0);
    pickUp(keyPickup1, Items::Key1, Quest::SolvePuzzleA2_GetKey1);
    // The chain stops at the first success, so a tap takes one crystal at most. None of them names
    // a quest, because the quest needs all three.
    const bool tookCrystal = pickUp(ATMCrystal0Pickup, Items::Crystal0) || pickUp(ATMCrystal1Pickup, Items::Crystal1) ||
                             pickUp(ATMCrystal2Pickup, Items::Crystal2);
    // tookCrystal keeps later taps from solving the quest again once all three are gone.
    if (tookCrystal && !ATMCrystal0Pickup->visible && !ATMCrystal1Pickup->visible && !ATMCrystal2Pickup->visible)
        solveQuest(Quest::SolveLaserCutterPuzzle_GetCrystals);
    takeBattery();
}

// Each tap drags one of the two stones aside.
void Level177::uncoverNote2() {
    // The first tap starts the first stone and returns. On the second, that stone has already been
    // stamped, so the second stone starts and the note comes free. Taps elsewhere return before
    // either stone is touched.
    if (!note2Rock->focused || stampOnce(note2Rock0, 2) || !stampOnce(note2Rock1, 2)) return;
    note2Rock->usable = false;
    note2->usable = true;
}

// The order of these calls is the layout of the save. Moving, adding or dropping one changes how
// existing saves are read.
void Level177::fields(SaveBlock& block) {
    block.fields(swapIndex, swapCamera);
    block.array(A1PuzzleCurrent);
    block.array(A2PuzzleCurrent);
    block.array(A3PuzzleCurrent);
    // A phase may not lie beyond its panel's order: A1Order has three entries, so 3 is the upper
    // limit.
    block.ranged(A1CurrentPhase, 0, std::size(A1Order));
    block.ranged(A2CurrentPhase, 0, std::size(A2Order));
    block.ranged(A3CurrentPhase, 0, std::size(A3Order));
    block.fields(I1HoverTime1, I1HoverTime2, elevatorFlag, elevatorTarget);
    // Comparing floats exactly works here because 0, 0.5 and 1 have exact binary forms. A target
    // that was computed rather than assigned could fail the test.
    block.require(elevatorTarget == 0 || elevatorTarget == 0.5f || elevatorTarget == 1,
                  "the lift is bound for no floor");
    block.ranged(note3Phase, 0, std::size(note3Bases));
    // The count stands at SecretKnocks once the container has opened, so the upper limit is itself
    // a valid value.
    block.ranged(ssCurrent, 0, SecretKnocks);
    cameraLockField(block);
    // The application's clock of an earlier run means nothing now.
    if (block.loading()) I1HoverTime1 = I1HoverTime2 = Time::now();
}

} // namespace tolvane
