/*
 * Runs the lock in three stages: three batteries free the handle places, two handles uncover the
 * steps, and six poses in the right order open the slab with the portal key. Each stage enables
 * the next, and I1Current carries the progress through the last one.
 */
#include "levels/common/Gestures.h"
#include "levels/episode6/179/Level179.h"

namespace tolvane {

void Level179::initLock() {
    I1Current = 0;
    setVisible({Battery0Placed, Battery1Placed, Battery2Placed, Handle0Placed, Handle1Placed}, false);
    setUsable(I1HandleTargetList, false);
    setHighlight(I1HighlightList, TileShade);
    setAxis(Handle1Placed, Vec3::down, RepeatMode::Repeat);
}

// Any battery fits any socket, and the third opens the lock's shutter.
void Level179::placeBattery() {
    const auto fill = [](Element* target, Element* placed) {
        if (!placeAnyItem({Items::Battery0, Items::Battery1, Items::Battery2}, target, placed)) return false;
        stampNow(placed, 1, 0.5f);
        return true;
    };
    // The || stops at the first socket that takes a battery, so one call fills at most one.
    const bool filled = fill(Battery0Target, Battery0Placed) || fill(Battery1Target, Battery1Placed) ||
                        fill(Battery2Target, Battery2Placed);
    if (!filled || !allVisible({Battery0Placed, Battery1Placed, Battery2Placed})) return;
    setUsable(I1HandleTargetList, true);
    stampNow(PuzzleDoorI1, 1, 2);
    solveQuest(Quest::RotateSphere_PlaceBatteries);
    CameraControls::showActionCamera(camI1UnlockCinema, 1.5f, 1.5f);
}

// Either handle fits either place, and the second uncovers the steps.
void Level179::placeHandle() {
    const auto fit = [](Element* target, Element* placed) {
        return placeAnyItem({Items::Handle0, Items::Handle1}, target, placed);
    };
    const bool fitted = fit(I1HandleTarget0, Handle0Placed) || fit(I1HandleTarget1, Handle1Placed);
    if (!fitted || !allVisible({Handle0Placed, Handle1Placed})) return;
    stampAll(I1HintList, 1, 0.5f);
    stampNow(I1Highlight0, 4, 0.5f);
    solveQuest(Quest::RotateSphere_PlaceHandles);
}

bool Level179::handlesShow(int step) {
    const int turned = pickHotspotIndex(Handle1Placed, hotspots4);
    return pickHotspotIndex(Handle0Placed, hotspots1) == I1Handle0Steps[step] &&
           (turned == I1Handle1Steps[step] || turned == I1Handle1AltSteps[step]);
}

// The handles may rest on the last step that was accepted; any other pose but the next starts the lock over.
void Level179::followLockSteps() {
    const bool advances = handlesShow(I1Current);
    // With I1Current at 2, the pose (0,1) of step 1 is tolerated, as the handles still stand
    // there. A pose such as (1,1) matches neither step and sends I1Current back to 0.
    if (!advances && I1Current > 0 && handlesShow(I1Current - 1)) return;
    stampNow(I1HighlightList[I1Current], -4);
    I1Current = advances ? I1Current + 1 : 0;
    if (I1Current == LockSteps)
        stampNow(PuzzleSlabI1, 1, 0.5f);
    else
        stampNow(I1HighlightList[I1Current], 4);
}

void Level179::updateLock() {
    snapReleased(Handle0Placed, hotspots1);
    snapReleased(Handle1Placed, hotspots4);
    // Poses that a handle passes while it is held don't count, or each would start the lock over.
    // The bound keeps I1Current a valid index for handlesShow.
    if (!Handle0Placed->focused && !Handle1Placed->focused && I1Current < LockSteps) followLockSteps();
    PortalKeyPickup->usable = isAtEnd(PuzzleSlabI1);
}

} // namespace tolvane
