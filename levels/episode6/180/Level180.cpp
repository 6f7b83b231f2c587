/*
 * Runs level 180 through five entry points: init sets it up, onTap and onDrag take input, onUpdate
 * moves the machines on, and fields lists the progress to be saved with its valid ranges. The
 * stands are handled by shared code that loops over matchingStands and slidingStands, whose spans
 * refer to the level's static arrays. A tap is offered to each handler in turn, and a handler such
 * as tapFlower returns at once if its own element was not focused. Much of the work is split
 * between the two: a tap starts a movement or sets a target, and an update follows it up.
 */
#include "levels/episode6/180/Level180.h"

#include "levels/common/Crane.h"
#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

constexpr int TapsToBloom = 3;

} // namespace

void Level180::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    setAimingCrane(camLaser, laserBall, {-20, -10}, {20, 15});
    laserBeam->laserMaxLength = 10000;
    initItems(itemKinds);
    portal = PortalEnding::of<Level180>();
    portal.init();
    initSounds();
    initFootstepSounds();

    initStands();
    initMachines();
    // The counter is static and would otherwise keep its value from an earlier run of the level.
    ssCurrent = 0;
    setUsable({PortalKeyPickup, note1, note2, RockMover}, false);
}

void Level180::initSounds() {
    setActivateSound(RockDebris, AudioLib::rockDragShort);
    setActivateSound(SuperSecretShaker, AudioLib::shakeBranch);
    setSlideSound(SuperSecretFlower, AudioLib::branchesGrow);
    setSlideSound({I1Panel, I2Panel, I3Hint}, AudioLib::T6_lowLoop01);
    setSlideSound({B1Door, Note2Frame, I3Slab}, AudioLib::T6_lowLoop02);
    setSlideSound({DoorRoom1, B3Door, A2Door, A3Door, A3DoorLock, PillarCrys1, PillarCrys2}, AudioLib::T6_lowLoop02,
                  Everywhere);
    setSlideSound({Elevator1, Elevator2, Satellite}, AudioLib::T6_lowLoop03, Everywhere);
    setSlideSound(leverRotator, AudioLib::T6_highLoop01);
    setSlideSound(I1Handle_List, AudioLib::T6_highLoop01);
    setSlideSound(I2handle_List, AudioLib::T6_highLoop01);
    laserBall->soundLoop = Sound(AudioLib::laserLoop, true, 15, 100, 0.3f);
}

void Level180::initFootstepSounds() {
    const SoundEffect &stone = AudioLib::stoneWalk, &snow = AudioLib::sandW;
    // Each entry of zooms has its row here, so a new zoom needs one too. The first and last rows
    // name cameras instead, because no zoom leads to camMain or camThroughPortal.
    initFootsteps(zooms, {
                             {nullptr, camMain, stone},
                             {zoomElevator1, stone},
                             {zoomCross1, snow},
                             {zoomB1, snow},
                             {zoomBuild1, stone},
                             {zoomB3, stone},
                             {zoomB2, stone},
                             {zoomElevator2, stone},
                             {zoomLaser, stone},
                             {zoomCross2, snow},
                             {zoomASet, snow},
                             {zoomA1, snow},
                             {zoomA2, snow},
                             {zoomA3, snow},
                             {zoomPlatoe, stone},
                             {zoomI1, stone},
                             {zoomI2, stone},
                             {zoomDishPath, snow},
                             {zoomDish, snow},
                             {zoomI3, snow},
                             {zoomPortal, snow},
                             {camPortal, camThroughPortal, snow},
                         });
}

void Level180::onDrag(InteractionEventType type) {
    // The lever is grabbed by one element and turns another. The vector gives the change of value
    // for each pointer unit: at -0.4, a drag of 2.5 units to the left adds 1.
    dragHandle(type, leverTarget0, leverRotator, {-0.4f, 0});
    for (Element* handle : I1Handle_List) dragHandle(type, handle, {0, HandleDrag});
    for (Element* handle : I2handle_List) dragHandle(type, handle, {0, HandleDrag});
    for (Element* panel : {I1Panel, I2Panel}) dragHandle(type, panel, {0.2f, 0});
}

void Level180::onUpdate() {
    portal.update();
    swap.update(2);
    // Only the length along x changes, from 66.317 at 0 to 63.5 at 1; halfway it is about 64.91.
    laserBeamI2->gameObject->setLocalScale(lerp(DishBeamScale, TurnedDishBeamScale, laserBeamI2->current));
    updateFirstLift();
    for (const SlidingStand& stand : slidingStands()) update(stand);
    for (const MatchingStand& stand : matchingStands()) update(stand);
    updateKeyPanel();
    updateDish();
    updateSecondLift();
    updatePillars();
    turnHintDrum();
    followNoteSequence();
    restFlower();
}

void Level180::onTap() {
    moveCamera();
    if (zoomElevator1->focused) stampNow(DoorRoom1, 3);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleI3_GetPortalKey);
    portal.placeKey(Quest::PlacePortalKey);
    callFirstLift();
    for (const SlidingStand& stand : slidingStands()) {
        selectTile(stand);
        steerTile(stand);
    }
    for (const MatchingStand& stand : matchingStands()) {
        chooseMode(stand);
        tapTile(stand);
    }
    tapKeyPanel();
    // The target runs from 0 to 4 and then back to 0, which is the range that fields accepts.
    if (pressButton(I2Button)) I2ScrollTarget = (I2ScrollTarget + 1) % 5;
    uncoverNote(RockDebris, note1);
    uncoverNote(Note2Target, Note2Frame, note2);
    tapFlower();
}

void Level180::moveCamera() {
    followZooms(zooms);
}

void Level180::tapFlower() {
    if (!SuperSecretFlower->focused || !isAtStart(SuperSecretShaker)) return;
    // The first two taps raise the count to 1 and 2 and only shake the branch; the third reaches 3
    // and lets the flower grow. Taps during a shake do not count, since the shaker has then left
    // its start.
    if (++ssCurrent < TapsToBloom) {
        stampNow(SuperSecretShaker, 1.5f);
        return;
    }
    SuperSecretFlower->usable = false;
    stampAll({SuperSecretFlower, SuperSecretAnimator});
}

// Rewinds a finished shake. Without this the shaker would never be back at its start, and
// tapFlower would ignore each tap after the first.
void Level180::restFlower() {
    if (!isAtEnd(SuperSecretShaker)) return;
    resetToStart(SuperSecretShaker);
}

void Level180::fields(SaveBlock& block) {
    swap.fields(block);
    // Tiles on these stands trade places, so no two may share one. The sliding stands below need
    // no such rule, as each of their tiles keeps to its own row.
    for (const MatchingStand& stand : matchingStands()) block.permutation(stand.places);
    for (const MatchingStand& stand : matchingStands()) block.indices(stand.turns, 2);
    block.ranged(I3Current, 0, I3Length);
    block.ranged(I2ScrollTarget, 0, 4);
    for (const SlidingStand& stand : slidingStands()) block.index(stand.selected, int(stand.tiles.size()));
    for (const SlidingStand& stand : slidingStands()) {
        block.indices(stand.places, int(stand.markers.size()));
        // Whole division of a place by the row length gives its row. In rows of three, tile 1 may
        // stand on places 3 to 5, and place 6 would be refused because 6 / 3 is 2.
        for (int tile = 0; tile < int(stand.places.size()); ++tile)
            block.require(stand.places[tile] / stand.rowLength() == tile, "a tile outside its row");
    }
    for (const SlidingStand& stand : slidingStands()) block.indices(stand.turns, 2);
    block.ranged(note3Current, 0, int(std::size(note3Order)));
    block.ranged(ssCurrent, 0, TapsToBloom);
    cameraLockField(block);
}

} // namespace tolvane
