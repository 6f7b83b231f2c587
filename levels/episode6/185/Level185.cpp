/*
 * Wires the level together and runs the mechanisms on the way up, from the levers through the lift
 * to the turning platform. Taps and drags move elements or start their motion; onUpdate then reads
 * in each frame how far these have come and unlocks the next zoom or pickup from that. Much of the
 * progress therefore lives in the elements' positions and stamps, while the saved fields add the
 * boards' arrangements, the chosen row and a timer. The platform's min and max serve twice: they
 * limit its motion and record that it is held half-way.
 */
#include "levels/episode6/185/Level185.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

constexpr float HalfWay = 0.5f;
// The two must differ, for updateFlipper knows a full turn by its speed. Were they equal, a lever
// pushed to its end after a half-way stop reached from 0 would find the platform's direction
// already right and leave it there.
constexpr float FlipSpeed = 0.5f, HalfFlipSpeed = 0.3f;

} // namespace

void Level185::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camLeverCross, camFlipperCross, camA1Cross, camA2Cross, camB1Cross, camB2Cross},
                  CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level185>();
    portal.init();
    initSounds();

    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots4 = regularHotspots(4);
    flipperNote3Time = 0;
    // Each waits for something to open: the portal key for PuzzleSlabB3, keyPickup1 for
    // PuzzleSlabA3, note3 for its door. The updates of the boards and of the half-way stop then
    // set these three anew in each frame.
    setUsable({PortalKeyPickup, keyPickup1, note2, note3}, false);

    I1 = {I1Plan, I1HighlightList, I1ButtonList, I1ButtonR, PuzzleSlabI1, lever0Pickup};
    I2 = {I2Plan, I2HighlightList, I2ButtonList, I2ButtonR, PuzzleSlabI2, keyPickup0};
    I1.init();
    I2.init();
    initWayUp();
    initBoards();
    initBigPuzzle();
}

void Level185::initSounds() {
    setActivateSound(note2Door, AudioLib::rockDragShort);
    setActivateSound(water0, AudioLib::waterFill, Everywhere);
    setActivateSound(Elevator1Button, AudioLib::T6_button);
    setSlideSound({leverRotator0, leverRotator1, FlipperRotator, BigHandle0, BigHandle1}, AudioLib::T6_highLoop01);
    setSlideSound({PuzzleSlabA3, PuzzleSlabB3, elevatorDoor0, BigDoor, BigPanel}, AudioLib::T6_lowLoop02);
    setSlideSound({note3Door, PuzzleDoorA2, PuzzleDoorA3, PuzzleDoorB2, PuzzleDoorB3}, AudioLib::T6_lowLoop02,
                  Everywhere);
    setSlideSound(elevator, AudioLib::T6_lowLoop03);
    setSlideSound(FlipperPlatform, AudioLib::T6_lowLoop03, Everywhere);
    // Every zoom in `zooms` has a row here. The first row and the one for camPortal name a pair of
    // cameras instead.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {zoomI1, AudioLib::stoneWalk},
                             {zoomLeverPickup, AudioLib::stoneWalk},
                             {zoomLeverCross, AudioLib::stoneWalk},
                             {zoomLeverL, AudioLib::stoneWalk},
                             {zoomLeverR, AudioLib::stoneWalk},
                             {zoomElevator, AudioLib::stoneWalk},
                             {zoomFlipperCross, AudioLib::stoneWalk},
                             {zoomFlipper, AudioLib::stoneWalk},
                             {zoomA1Cross, AudioLib::sandW},
                             {zoomA1, AudioLib::sandW},
                             {zoomA2, AudioLib::sandW},
                             {zoomA2Cross, AudioLib::sandW},
                             {zoomA3, AudioLib::sandW},
                             {zoomBig, AudioLib::sandW},
                             {zoomPortal, AudioLib::sandW},
                             {zoomB1Cross, AudioLib::sandW},
                             {zoomB1, AudioLib::sandW},
                             {zoomB2, AudioLib::sandW},
                             {zoomB2Cross, AudioLib::sandW},
                             {zoomB3, AudioLib::sandW},
                             {zoomI2, AudioLib::sandW},
                             {camPortal, camThroughPortal, AudioLib::sandW},
                             {zoomNote3, AudioLib::stoneWalk},
                         });
}

void Level185::initWayUp() {
    setVisible({lever0Placed, lever1Placed}, false);
    setHighlight(Elevator1Button, ButtonGlow);
    // updateWater pairs these by index with RisingSteamPosList, so their order matters.
    risingStream = {SceneObject::find("RisingSteam0"), SceneObject::find("RisingSteam1"),
                    SceneObject::find("RisingSteam2")};
    for (SceneObject* steam : risingStream) steam->setActive(false);
}

void Level185::onDrag(InteractionEventType type) {
    // The placed lever is what is grabbed, but its rotator is what turns. The signs are opposite,
    // so the same sideways drag raises one lever's value and lowers the other's; at 0.4 a unit,
    // the way from 0 to 1 takes 2.5 pointer units.
    dragHandle(type, lever0Placed, leverRotator0, {LeverDrag, 0});
    dragHandle(type, lever1Placed, leverRotator1, {-LeverDrag, 0});
    dragHandle(type, FlipperRotator, {0, 0.4f});
    dragBigHandles(type);
}

void Level185::onUpdate() {
    portal.update();
    // One swap serves all six boards, so it is advanced here once a frame and not by each board.
    swap.update(4);
    updateLineBoards();
    I1.update();
    I2.update();
    updateCubeBoards();
    updateBigPuzzle();
    updateFlipper();
    updateWater();
    updateElevator();
    updateHalfWayStop();
    closeWalkingQuests();
}

void Level185::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    // The quests count levers and keys in the order in which they are found, and the items the other way round.
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleB3_GetPortalKey);
    pickUp(keyPickup0, Items::Key0, Quest::SolvePuzzleI2_GetKey1);
    pickUp(keyPickup1, Items::Key1, Quest::SolvePuzzleA3_GetKey0);
    pickUp(lever0Pickup, Items::Lever0, Quest::SolvePuzzleI1_GetLever1);
    pickUp(lever1Pickup, Items::Lever1, Quest::GetLever0);
    portal.placeKey(Quest::PlacePortalKey);
    placeLever();
    placeKey();
    driveElevator();
    tapLineBoards();
    I1.tap();
    I2.tap();
    chooseBigRow();
    tapCubeBoards();
    uncoverNote(note2Door, note2);
}

// Either lever fits either rotator.
void Level185::placeLever() {
    placeAnyItem({Items::Lever0, Items::Lever1}, leverRotator0, lever0Placed);
    placeAnyItem({Items::Lever0, Items::Lever1}, leverRotator1, lever1Placed);
}

void Level185::updateWater() {
    if (!lever0Placed->focused) snapToHotspot(leverRotator0, hotspots1, 2);
    if (!lever1Placed->focused) snapToHotspot(leverRotator1, hotspots1, 2);
    const bool released = !lever0Placed->focused && !lever1Placed->focused;
    // Both levers must be let go as well as at their ends: with one at 1 and the other still held
    // at 1, nothing starts yet. The stamp on water0 keeps this from running again in later frames.
    if (released && allAtEnd(leverRotatorList) && !wasStamped(water0)) {
        for (const ElementList* list : {&waterList, &WaterfallList, &RisingSteamPosList}) stampAll(*list, 0.5f, 1);
        solveAndShow(Quest::PlaceLevers_PullLevers, camSeparation, 2.5f);
    }
    zoomElevator->usable = isAtEnd(water0);

    // The steam shows from the moment the water starts, and is moved every frame because the
    // elements it follows were stamped along with the water.
    for (std::size_t i = 0; i < risingStream.size(); ++i) {
        risingStream[i]->setActive(wasStamped(water0));
        risingStream[i]->setPosition(RisingSteamPosList[i]->gameObject->position());
    }
}

// The button stays down while the car is up. Going back would step into the air, so the view is held until it is down.
void Level185::driveElevator() {
    if (!Elevator1Button->focused) return;
    // The button's place decides, not the car's. A tap while the button is travelling does
    // nothing, but once it is down the car can be sent back even before it has reached the top.
    if (closeEnough(Elevator1Button->current, 0)) {
        stampNow(Elevator1Button, 4);
        stampNow(elevator, 0.2f);
        CameraControls::limitCameraStackFromHere();
    } else if (closeEnough(Elevator1Button->current, 1)) {
        stampNow(Elevator1Button, -4);
        stampNow(elevator, -0.5f);
    }
}

void Level185::updateElevator() {
    // The lock set in driveElevator ends only with the car back down and the view at the lift.
    if (CameraControls::getCurrentCamera() == camElevator && hasComeHome(elevator))
        CameraControls::unlockCameraStackLimit();
    stampAll(elevatorDoorList, isAtEnd(elevator) ? 1 : -1);
    zoomFlipperCross->usable = isAtEnd(elevatorDoor0);
}

// Starts a turn that ends at `min` or `max`, whichever lies in its direction. From 0, a call with
// (0.3, 0, 0.5) stops half-way; a full turn passes 0 and 1 and so also lifts an earlier half-way
// limit.
void Level185::turnPlatform(float direction, float min, float max) {
    unstamp(FlipperPlatform);
    FlipperPlatform->min = min;
    FlipperPlatform->max = max;
    stampNow(FlipperPlatform, direction, 1);
    showResult(camFlipperCinema, 2.5f);
}

bool Level185::isHeldHalfWay() {
    // Exact comparison works because turnPlatform is given this very constant as the limit.
    return FlipperPlatform->min == HalfWay || FlipperPlatform->max == HalfWay;
}

void Level185::updateFlipper() {
    // Until the platform has been claimed for the half-way stop, a released lever goes by the
    // stops of hotspots1; from then on by those of hotspots2.
    snapReleased(FlipperRotator, isHeldHalfWay() ? hotspots2 : hotspots1);
    // The test of the direction lets a turn start once. Without it, each frame until the platform
    // arrives would start it afresh and show the cinema camera again.
    if (isAtEnd(FlipperRotator) && !isAtEnd(FlipperPlatform) && FlipperPlatform->direction != FlipSpeed)
        turnPlatform(FlipSpeed, 0, 1);
    if (isAtStart(FlipperRotator) && !isAtStart(FlipperPlatform) && FlipperPlatform->direction != -FlipSpeed)
        turnPlatform(-FlipSpeed, 0, 1);
    zoomA1Cross->usable = isAtStart(FlipperPlatform);
    zoomB1Cross->usable = isAtEnd(FlipperPlatform);
}

void Level185::updateHalfWayStop() {
    // Restarted in every frame in which the lever is outside the band, so the wait counts unbroken
    // time: leaving it after 4 seconds starts again from zero.
    if (FlipperRotator->current < 0.4f || FlipperRotator->current > 0.6f) flipperNote3Time = LevelTime::time;
    if (timeElapsedTimer(flipperNote3Time) > HalfWayWait && !isHeldHalfWay()) {
        // The platform comes to the middle from the side it is on: from 0 it rises to a max of
        // 0.5, from 1 it sinks to a min of 0.5.
        if (FlipperPlatform->current < HalfWay)
            turnPlatform(HalfFlipSpeed, 0, HalfWay);
        else
            turnPlatform(-HalfFlipSpeed, HalfWay, 1);
    }
    zoomNote3->usable = closeEnough(FlipperPlatform->current, HalfWay);
    stampNow(note3Door, zoomNote3->usable ? 1 : -1);
    note3->usable = isAtEnd(note3Door);
}

void Level185::closeWalkingQuests() {
    const auto closeAt = [](const Element* camera, QuestName quest) {
        if (CameraControls::getCurrentCamera() == camera) solveIfOpen(quest);
    };
    closeAt(camB1, Quest::FlipToSideB_WalkToB1);
    // Both keys must have been taken first, so an earlier visit to the big puzzle leaves the quest
    // open.
    if (!keyPickup0->visible && !keyPickup1->visible) closeAt(camBig, Quest::FlipToSideA_WalkToBigPuzzle);
}

void Level185::fields(SaveBlock& block) {
    using Numbers = std::span<int>;
    swap.fields(block);
    // Each slot array holds every slot once, which finding the piece on a given slot depends on.
    for (Numbers slots : {Numbers(A1Current), Numbers(A2Current), Numbers(A3Current)}) block.permutation(slots);
    I1.currentField(block);
    I2.currentField(block);
    block.index(BigCurrentRow, BigRows);
    block.field(BigHandlesMoving);
    for (Numbers slots : {Numbers(B1Current), Numbers(B2Current), Numbers(B3Current)}) block.permutation(slots);
    // Turns are 0 or 1 because the boards flip them with 1 - turn; a 2 would become -1 and match
    // no goal.
    for (Numbers turns : {Numbers(B1CurrentRotX), Numbers(B2CurrentRotX), Numbers(B3CurrentRotX),
                          Numbers(B1CurrentRotY), Numbers(B2CurrentRotY), Numbers(B3CurrentRotY)})
        block.ranged(turns, 0, 1);
    I1.pathField(block);
    I2.pathField(block);
    block.field(flipperNote3Time);
    // The car may be up when the level is saved, and the view is then still held.
    cameraLockField(block);
}

} // namespace tolvane
