#include "levels/episode6/183/Level183.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float BoatSpeed = 0.2f;
/// The boat's view lies directly on the first.
constexpr int BoatViewDepth = 2;

/// Sets one of the boat's pivots moving from its last target to the next, where its bounds stop it.
void sail(Element* pivot, float& target, float next) {
    if (next == target) return;
    LevelBase::unstamp(pivot);
    LevelBase::boundsSet(pivot, std::min(target, next), std::max(target, next));
    LevelBase::stampNow(pivot, next > target ? BoatSpeed : -BoatSpeed);
    target = next;
}

bool isSinking(const Element* button) {
    return LevelBase::wasStamped(button) && button->direction > 0;
}

} // namespace

// A second order before the first has taken effect would send the boat across the quays.
void Level183::pressBoatButton() {
    if (std::ranges::none_of(BoatButtonList, isSinking)) pressAnyButton(BoatButtonList);
}

void Level183::updateBoat() {
    const bool atRest = isBoatAtRest();
    if (!atRest) stateOffset(BoatEmpty, LevelTime::deltaTime * BoatSpeed, true);
    steerBoat();
    updateBoatPedestal(atRest);
    if (boatPos == Dock && atRest) CameraControls::unlockCameraStackLimit();
    offerLandings(atRest);
    for (int stop = 0; stop < StopCount; ++stop) stampNow(MinimapPinList[stop], stop == boatPos ? 1 : -1);
}

bool Level183::isBoatAtRest() {
    return closeEnough(BoatC->current, boatTargetC) && closeEnough(C0->current, boatTargetC0) &&
           closeEnough(C1->current, boatTargetC1) && closeEnough(C2->current, boatTargetC2);
}

void Level183::steerBoat() {
    const int before = boatPos;
    for (Heading heading : {Forward, Left, Right, Back}) {
        if (!closeEnough(BoatButtonList[heading]->current, 1)) continue;
        stampNow(BoatButtonList[heading], -4);
        if (heading == Forward) {
            // The player may have stepped ashore while the button sank, and must still get back on board.
            CameraControls::limitCameraStackFromHere();
            CameraControls::cameraStackLockIndex = BoatViewDepth;
        }
        boatPos = boatStops[boatPos].routes[heading];
    }
    if (boatPos != before) castOff();
}

void Level183::castOff() {
    const BoatStop& stop = boatStops[boatPos];
    sail(BoatC, boatTargetC, stop.C);
    sail(C0, boatTargetC0, stop.C0);
    sail(C1, boatTargetC1, stop.C1);
    sail(C2, boatTargetC2, stop.C2);
    solveIfOpen(stop.quest);
}

void Level183::updateBoatPedestal(bool atRest) {
    for (Heading heading : {Forward, Left, Right, Back}) {
        BoatButtonList[heading]->usable = atRest && isAtEnd(BoatBFrameList[heading]);
        stampNow(BoatBFrameList[heading], isAtEnd(BoatPedestalLockList[boatButtonLocks[heading]]) ? 1 : -1);
    }
    stampAll(BoatPedestalLockList);
}

void Level183::offerLandings(bool atRest) {
    const auto restsAt = [&](Stop stop) { return atRest && boatPos == stop; };
    zoomI2->usable = restsAt(StopI2);
    zoomI1->usable = restsAt(StopI1);
    zoomB1Cross->usable = restsAt(StopB);
    zoomA1Cross->usable = restsAt(StopA);
    zoomI3L->usable = restsAt(StopI3L);
    zoomI3R->usable = restsAt(StopI3R);
    zoomPortal->usable = restsAt(StopPortal) && isAtEnd(PortalDoor);
}

} // namespace tolvane
