/*
 * Runs level 175: taps collect and place items, drags move handles and the disc, and each update
 * works out from their positions what is open and what can be touched. The disc chooses one of
 * three doors, and two batteries free two levers that open the capsule with the portal key. Ring
 * locks and stands keep their own state, which onTap changes, onUpdate applies and fields() hands
 * to the save block. init() must come first, as the updates use the hotspots and the portal that
 * it prepares.
 */
#include "levels/episode6/175/Level175.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

void Level175::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    setCameraType(camRoom1, CameraType::LookX50);
    initItems(itemKinds);
    portal = PortalEnding::of<Level175>();
    portal.init();
    initSounds();

    // The placed copies stay hidden until their item is put in. The pickups and the note below
    // start out of reach and are released by their own mechanisms.
    setVisible({DiskPlaced, BatteryPlaced_0, BatteryPlaced_1}, false);
    setUsable({PortalKeyPickup, DiskPickup, note2}, false);
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots3 = regularHotspots(3);
    hotspots5 = regularHotspots(5);
    initRingLocks();
    initStands();
}

void Level175::initSounds() {
    setSlideSound(DiskPlaced, AudioLib::T6_highLoop01);
    for (const ElementList* list : {&BatteryPlaced_List, &SateliteHandle_List, &I1Ring_List, &I2Ring_List})
        setSlideSound(*list, AudioLib::T6_highLoop01);
    setSlideSound(
        {LeftDoor, RightDoor, CenterDoor, I1Door, PuzzleSlabI2, Room2Door, RoofDoor, A3Door, PillarMover, A3Slab},
        AudioLib::T6_lowLoop02);
    setSlideSound(Door2, AudioLib::T6_lowLoop02, Everywhere);
    // updateCapsule() sets off this sound by stamping the zoom once the capsule moves.
    setActivateSound(zoomCapsule, AudioLib::stonePillarsCrashDelayed, Everywhere);
    for (const ElementList* list :
         {&A1Button_List, &A2Button_List, &A3Button_List, &I1Button_List, &I2Button_List, &A2Mover_List, &A3Mover_List})
        setActivateSound(*list, AudioLib::T6_button);
    // Rows name the zoom that is walked to; the first and the last name a pair of cameras instead,
    // for walks that no zoom starts.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandW},
                             {zoomMound, AudioLib::sandW},
                             {zoomEnter, AudioLib::sandW},
                             {zoomCapsule, AudioLib::sandW},
                             {zoomDisk, AudioLib::stoneWalk},
                             {zoomI1, AudioLib::stoneWalk},
                             {zoomI2, AudioLib::sandW},
                             {zoomPortal, AudioLib::stoneWalk},
                             {zoomRoom1, AudioLib::stoneWalk},
                             {zoomA1, AudioLib::stoneWalk},
                             {zoomRoom2, AudioLib::stoneWalk},
                             {zoomA2, AudioLib::stoneWalk},
                             {zoomA3, AudioLib::stoneWalk},
                             {zoomRoof, AudioLib::stoneWalk},
                             {camPortal, camThroughPortal, AudioLib::sandW},
                         });
}

void Level175::onDrag(InteractionEventType type) {
    for (Element* handle : SateliteHandle_List) dragHandle(type, handle, {0, 0.8f});
    // The handle is what gets touched, but the value that changes is Door2's. That is why
    // updateDoors() looks at the handle's focus before it snaps the door.
    dragHandle(type, Door2HandleCol, Door2, {0, DoorDrag});
    if (DiskPlaced->focused) dragRotate(type, DiskPlaced, true, -2);
}

// Runs on each update and derives the usable flags from current positions, so they follow a handle
// or a door in both directions and fields() does not store them.
void Level175::onUpdate() {
    portal.update();
    updateRingLocks();
    for (const Stand& stand : stands) updateStand(stand);
    updateDoors();
    updateCapsule();
    openNoteSlab();
}

void Level175::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::GetPortalKey);
    pickUp(DiskPickup, Items::Disc, Quest::SolvePuzzleI2_GetDisc);
    pickUp(BatteryPickup0, Items::Battery0, Quest::GetBattery0);
    pickUp(BatteryPickup1, Items::Battery1, Quest::PlaceDisc_GetBattery1);
    portal.placeKey(Quest::PlacePortalKey);
    placeItem(Items::Disc, DiskPanel, DiskPlaced);
    placeBattery(Battery0Target, BatteryPlaced_0);
    placeBattery(Battery1Target, BatteryPlaced_1);
    for (const RingLock& lock : ringLocks()) tapRingLock(lock);
    for (const Stand& stand : stands) {
        pressStandButton(stand);
        selectMarker(stand);
    }
    uncoverNote(PillarMover, note2);
}

// Until the disc is placed its value is 0, so the left door stands open from the start.
void Level175::updateDoors() {
    // Snapping waits until the handle is released, otherwise it would pull against the finger. The
    // zoom behind the door opens only when the door has fully arrived.
    if (!Door2HandleCol->focused) snapToHotspot(Door2, hotspots1, 2);
    zoomDisk->usable = isAtEnd(Door2);

    snapReleased(DiskPlaced, hotspots2);
    // The nearest stop is taken even while the disc is being turned, so the doors already change
    // under the drag. The middle stop, index 1, opens the center door.
    const int open = pickHotspotIndex(DiskPlaced, hotspots2);
    Element* const doors[] = {LeftDoor, CenterDoor, RightDoor};
    // This local array hides the level's own zooms, which onTap() follows. Its order must match
    // that of the doors and the stops of the disc.
    Element* const zooms[] = {zoomI1, zoomPortal, zoomRoom1};
    for (int stop = 0; stop < 3; ++stop) {
        // One door runs forwards and the other two run back, so a door left by the disc closes by
        // itself.
        stampNow(doors[stop], stop == open ? 1 : -1);
        zooms[stop]->usable = stop == open;
    }
}

// Either battery fits either bay.
void Level175::placeBattery(Element* target, Element* placed) {
    // The stamp starts only on the tap that really places a battery. updateCapsule() waits for its
    // end before it frees the lever of that bay.
    if (placeAnyItem({Items::Battery0, Items::Battery1}, target, placed)) stampNow(placed, 2, 0.5f);
}

void Level175::updateCapsule() {
    SateliteHandle_0->usable = isAtEnd(BatteryPlaced_0);
    SateliteHandle_1->usable = isAtEnd(BatteryPlaced_1);
    snapReleased(SateliteHandle_List, hotspots1);

    // Both levers stay at their end on later updates, so without the second test the quest and the
    // camera scene would start again each time.
    if (allAtEnd(SateliteHandle_List) && !wasStamped(CapsuleAnim_0)) {
        stampAll(CapsuleAnim_List, 0.3f, 0.5f);
        solveQuest(Quest::PlaceBatteries_PullLevers);
        CameraControls::showActionCamera(capsuleCinema, 2, 1);
    }
    // This stamp moves nothing: it plays the crash.
    if (CapsuleAnim_0->current > 0.2f) stampOnce(zoomCapsule);
    laserBeam->visible = wasStamped(CapsuleAnim_0);
    // The key can be taken only when the capsule has finished opening, while the beam is lit from
    // the moment it starts.
    PortalKeyPickup->usable = isAtEnd(CapsuleAnim_0);
}

// The order of these calls is the order of the values in the block, so moving or inserting one
// shifts all that follow. Each index is given with the size of its list: a marker's cell, for
// example, has to lie within its stand's tiles.
void Level175::fields(SaveBlock& block) {
    for (const RingLock& lock : ringLocks()) block.indices(lock.steps, lock.stepCount);
    for (const RingLock& lock : ringLocks()) block.index(lock.selected, int(lock.rings.size()));
    for (const Stand& stand : stands)
        for (const Marker& marker : stand.markers) block.index(marker.cell, int(stand.tiles.size()));
    for (const Stand& stand : stands)
        for (const Marker& marker : stand.markers) block.ranged(marker.range, 0, 1);
    for (const Stand& stand : stands) block.index(stand.selected, int(stand.markers.size()));
}

} // namespace tolvane
