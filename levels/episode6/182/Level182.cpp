/*
 * Sets up level 182, passes its taps and frames on to its puzzles, saves its state and runs the
 * laser puzzle. The laser keeps one counter for each target in `LaserCurrent`; `countLaserHits`
 * steps it as the beam arrives and leaves, and `updateLaser` opens the hangar when all the target
 * bases have reached their ends together. Launchers, dot panels and cube shells have their own
 * functions for setup, taps and updates, which are called from here.
 */
#include "levels/episode6/182/Level182.h"

#include "levels/common/Crane.h"
#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

/// The counter of the target that had one hit too many, until the beam leaves it.
constexpr int Overshot = -1;

} // namespace

void Level182::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    setCameraType({camPlatoe, camHangar, camA2Cross}, CameraType::LookX50);
    setAimingCrane(camLaser, LaserBall, {-11, -22}, {11, 15});
    laserBeam->laserMaxLength = 10000;
    initItems(itemKinds);
    portal = PortalEnding::of<Level182>();
    portal.init();
    initSounds();

    initLaunchers();
    initDotPanels();
    initShells();
    // The counters are static and outlive a run of the level, so without this a second `init`
    // would start from old hits.
    LaserCurrent = {};
    setHighlight(LaserTarget_List, -1.1f);
    setHighlight(LaserTargetBase_List, -0.7f);
    // `updateShells` makes the key usable once it has come all the way out.
    setUsable({PortalKeyPickup, note2}, false);
}

void Level182::initSounds() {
    setActivateSound(note2Door, AudioLib::rockDragShort);
    setSlideSound({J1Handle, J2Handle, J3Handle, J4Handle, J1Safety, J2Safety, J3Safety, J4Safety, PortalKeyPickup},
                  AudioLib::T6_highLoop01);
    setSlideSound({J2Door, HangarDoor, ShipDoorB2, ShipDoorB3}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound(Ladder0, AudioLib::T6_lowLoop03, Everywhere);
    setActivateSound({B1Reset, B2Reset, B3Reset, J1Button, J2Button, J3Button, J4Button}, AudioLib::T6_button);
    for (const ElementList* buttons : {&A1Button_List, &A2Button_List, &A3Button_List})
        setSlideSound(*buttons, AudioLib::T6_highLoop01);
    for (const ElementList* pieces : {&A2TileList, &A3TileList, &B1Cube_List, &B2Cube_List, &B3Cube_List})
        setActivateSound(*pieces, AudioLib::T6_button);
    laserBeam->soundLoop = Sound(AudioLib::laserLoop, true, 70, 100, 0.3f);
    // Only stored here; `countLaserHits` plays it when the beam arrives on a target.
    for (Element* target : LaserTarget_List) target->soundCustom = Sound(AudioLib::laserDetect, false, Everywhere);
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandW},
                             {zoomJump1, AudioLib::sandW},
                             {camJumpLand1, camA1, AudioLib::sandW},
                             {camJumpLand1, camJump2, AudioLib::sandW},
                             {zoomA2, AudioLib::sandW},
                             {zoomPlatoe, AudioLib::sandW},
                             {zoomA3, AudioLib::sandW},
                             {zoomLaser, AudioLib::sandW},
                             {zoomJump3, AudioLib::sandW},
                             {camJumpLand3, camJump4, AudioLib::stoneWalk},
                             {camJumpLand4, camPortal, AudioLib::sandW},
                             {camJumpLand3, camHangar, AudioLib::sandW},
                             {zoomB1, AudioLib::sandW},
                             {zoomB2, AudioLib::sandW},
                             {zoomB3, AudioLib::sandW},
                             {camPortal, camThroughPortal, AudioLib::sandW},
                             {camJumpLand2, camA2Cross, AudioLib::sandW},
                         });
}

void Level182::onUpdate() {
    portal.update();
    showPressure();
    updateDotPanels();
    updateShells();
    springBack({J1Button, J2Button, J3Button, J4Button});
    updateLaser();
    updateLaunchers();
    rideToNote();
}

void Level182::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleB3_GetPortalKey);
    portal.placeKey(Quest::Jump4_PlacePortalKey);
    tapDotPanels();
    // A tap gives the cubes their new slots and turns at once; `updateShells` then moves them
    // there over the following frames.
    tapShells();
    tapLaunchers();
    uncoverNote(note2Door, note2);
}

// One hit too many on any target starts all three counts over.
void Level182::countLaserHits(int index) {
    Element* target = LaserTarget_List[index];
    int& counter = LaserCurrent[index];
    if (laserBeam->laserHit != target) {
        if (wasStamped(target)) stampNow(target, -20);
        // An odd counter means that the beam was on the target until now, so leaving makes it
        // even: 1 becomes 2. `Overshot` is odd as well and becomes 0, a fresh start. The test is
        // against 0 because -1 % 2 is -1 in C++, not 1.
        if (counter % 2 != 0) ++counter;
        return;
    }

    stampNow(target, 20);
    // Only the step from even to odd is a new hit, so a beam that rests on the target counts and
    // sounds once.
    if (counter % 2 == 0) {
        ++counter;
        AudioPlayer::play(target->soundCustom);
    }
    // With 2 required hits this is 3: the counter goes 0, 1 on the first hit, 2 as the beam
    // leaves, and 3 on the second hit. A third hit makes it 5, which is too many.
    const int lastHit = 2 * requiredHits[index] - 1;
    if (counter == lastHit) {
        stampNow(LaserTargetBase_List[index], 4);
    } else if (counter > lastHit) {
        stampAll(LaserTargetBase_List, -4);
        // Clear first and mark afterwards, since `counter` refers into this array. Left at 0, the
        // counter would take the beam still resting on the target for a first hit in the next
        // frame.
        LaserCurrent = {};
        counter = Overshot;
    }
}

void Level182::updateLaser() {
    for (int target = 0; target < std::ssize(LaserTarget_List); ++target) countLaserHits(target);
    // The bases have to be at their ends at the same time, and one hit too many sends them all
    // back.
    if (allAtEnd(LaserTargetBase_List) && stampOnce(HangarDoor, 1, 0.5f))
        solveAndShow(Quest::SolveLaserPuzzle, camLaserCinema);
    zoomHangar->visible = isAtEnd(HangarDoor);
}

void Level182::fields(SaveBlock& block) {
    dotPanelFields(block);
    // The most hits required are 4, so a counter reaches 7 on the last hit and 8 when the beam
    // leaves. A 9 is replaced by `Overshot` within the same call and so is never there to be
    // saved.
    block.ranged(LaserCurrent, Overshot, 2 * std::ranges::max(requiredHits));
    block.index(A1Selected, A1CurrentPos.size());
    block.index(A2Selected, A2CurrentPos.size());
    block.index(A3Selected, A3CurrentPos.size());
    shellFields(block);
    for (bool& landed : jumpLanded) block.field(landed);
    for (float& time : jumpLandTime) block.field(time);
    block.field(jumpLand4Note3Current);
    cameraLockField(block);
}

} // namespace tolvane
