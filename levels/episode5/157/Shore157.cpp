#include "levels/episode5/157/Level157.h"

#include "levels/common/Gestures.h"
#include "levels/common/PushButtons.h"
#include "levels/common/Rides.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/save/PlayerSave.h"

namespace tolvane {
namespace {

using L = Level157;

/// Boards and logs break in half a second.
constexpr float BreakSpeed = 2;
/// The boat crosses in two seconds.
constexpr float BoatSpeed = 0.5f;
/// A fired lever is spent past this.
constexpr float LeverFires = 0.9f;

bool broken(const Element* part) {
    return LevelBase::wasStamped(part);
}

void blow() {
    AudioPlayer::play(L::ramp->soundCustom);
}

/// One blow breaks the next board of a set that is still whole. True when it broke the last.
bool breakNextBoard(Element* target, std::initializer_list<Element*> boards) {
    if (!target->hit) return false;
    for (Element* board : boards) {
        if (broken(board)) continue;
        blow();
        LevelBase::stampNow(board, BreakSpeed);
        if (board != *(boards.end() - 1)) return false;
        target->usable = false;
        return true;
    }
    return false;
}

} // namespace

// Pick-ups and the items in hand, in the order in which a tap tries them.

void Level157::takeItems() {
    if (takePortalKey()) {
        // The portal's key lay on the tile that now rises to be taken.
        PortalKeyTilePickup->usable = true;
        stampNow(PortalKeyTilePickup, 4, 0.2f);
    }
    if (takeCannonball()) PortalKeyTileTarget->usable = true;
    pickUp(HammerPickup, Items::Hammer);
    takeValve();
    pickUp(key0PickUp, Items::Key0, Quest::SolvePuzzleA3_GetKey0);
    takeKeys();
    pickUp(PortalKeyTilePickup, Items::PKTile);
}

void Level157::useItems() {
    portalEnding().placeKey(Quest::PlacePortalKey);
    loadCannon();
    useHammer();
    placeValve();
    placeKey0();
    placeKeys();
    placeItem(Items::PKTile, PortalKeyTileTarget, PortalKeyTilePlaced);
}

// The hammer: three sets of boards, the logs under the ramp, and the secret chest.

void Level157::useHammer() {
    if (!usingItem(Items::Hammer)) return;
    if (breakNextBoard(plank0Target, {plank0_0debris, plank0_2debris, plank0_1debris})) zoomRamp->usable = true;
    if (breakNextBoard(plank1Target, {plank1_2debris, plank1_0debris, plank1_1debris})) {
        zoomIcross->usable = true;
        solveQuest(Quest::PlaceKey0_RideBoat_BreakPlanks2);
    }
    if (breakNextBoard(plank2Target, {plank2_0debris, plank2_1debris})) zoomPortalRoom->usable = true;
    // Either pair of logs gives way to one blow; the ramp comes down once both have.
    if ((rampLog0->hit || rampLog1->hit || targetRampBreak->hit) && !broken(rampLog0)) {
        blow();
        stampAll({rampLog0, rampLog1}, BreakSpeed);
    } else if ((rampLog2->hit || rampLog3->hit || targetRampBreak->hit) && !broken(rampLog2)) {
        blow();
        stampAll({rampLog2, rampLog3}, BreakSpeed);
    }
    if (broken(rampLog0) && broken(rampLog2) && !broken(ramp)) {
        stampNow(ramp, BreakSpeed);
        solveQuest(Quest::GetHammer_BreakPlanks1_BreakRampLogs);
        zoomAcross->usable = true;
        targetRampBreak->usable = false;
    }
    breakSecretChest();
}

void Level157::updateClimbDown() {
    if (CameraControls::getCurrentCamera() == camPortalRoom && isQuestOpen(Quest::BreakPlanks3_ClimbDown))
        solveQuest(Quest::BreakPlanks3_ClimbDown);
}

// The boat: its key opens the panel, and while it is away from the dock the way back ends on it.

void Level157::placeKey0() {
    if (!placeItem(Items::Key0, key0Base, key0Placed)) return;
    stampNow(boatPanel, 1, 0.5f);
    setUsable({boatForward, boatBackward}, true);
}

void Level157::tapBoat() {
    if (pressButton(boatForward)) {
        stampNow(Boat, BoatSpeed);
        CameraControls::limitCameraStackFromHere();
    }
    if (pressButton(boatBackward)) stampNow(Boat, -BoatSpeed);
}

void Level157::updateBoat() {
    springBack({boatForward, boatBackward});
    if (hasComeHome(Boat)) CameraControls::unlockCameraStackLimit();
    zoomPlanks->usable = closeEnough(Boat->current, 1) && Boat->direction > 0;
}

// The cannon: loaded with the ball from the temple's pipe, fired by its lever at the temple's inner doors.

void Level157::loadCannon() {
    if (!usingItem(Items::CannonBall) || !Cannon->hit) return;
    CameraControls::removeUsedItem();
    CannonballPlaced->visible = true;
    stampAll({CannonballPlaced, CannonHatch}, 1, 0.5f);
}

void Level157::dragCannonLever(InteractionEventType type) {
    dragHandle(type, CannonLeverPlaced, {-0.6f, 0});
}

void Level157::updateCannon() {
    Element* lever = CannonLeverPlaced;
    if (!lever->focused) {
        moveTowardsHotspot(lever, hotspots1.front(), 2 * LevelTime::deltaTime);
        lever->commited = lever->current;
    }
    if (lever->current > LeverFires && !wasStamped(CannonProjectile) && wasStamped(CannonballPlaced)) {
        lever->usable = false;
        stampNow(CannonProjectile, 0.7f, 0.2f);
        CameraControls::pushCamera(camProjectile);
        zoomShaft->usable = true;
        solveQuest(Quest::PlaceCannonBall_UseCannon);
    }
    if (CannonProjectile->current > 0.9f && !wasStamped(TikiHouseDoor0)) {
        stampAll(TikiHouseDoorList, 1.5f, 0.2f);
        CameraControls::showActionCamera(camIcross, 1.5f, 0, 0.5f);
        // Under the look at the blasted doors the view is back at the cannon, the ball's flight gone from the way.
        CameraControls::pushCamera(camCannon, nullptr, 1000, false, true);
    }
    if (closeEnough(CannonProjectile->current, 1)) CannonProjectile->visible = false;
}

// The pages.

void Level157::tapNote2() {
    if (!note2Target->focused || !wasStamped(TikiHouseDoor3)) return;
    stampNow(note2Rock, 2);
    note2Target->usable = false;
    note2->usable = true;
}

void Level157::note3OnValveTurn(float turned) {
    if (turned == 0 || wasStamped(note3Door) || !PortalKeyTilePlaced->visible) return;
    stampNow(PortalKeyTilePlaced, 2, 0.5f);
    stampNow(note3Door, 1, 1);
    note3->usable = true;
}

// The secret tile: the hammer breaks its chest, and the tile only passes through the hand on its way to the board
// that keeps the lagoon's three.

void Level157::breakSecretChest() {
    if (!SSchest0->hit && !SSchest1->hit) return;
    setUsable({SSchest0, SSchest1}, false);
    stampNow(SSchest0, 1);
    stampNow(SSchest1, 1);
    SStile1->usable = true;
}

// The tile is recorded in the player's save at once, so that it counts however the level is left.
void Level157::takeSecretTile() {
    if (!SStile1->focused) return;
    SStile1->stamp = LevelTime::time;
    CameraControls::takeItem(Items::SecretTile);
    secretTileByte() = 1;
    PlayerSave::flush();
}

void Level157::updateSecretTile() {
    if (!wasStamped(SStile1) || LevelTime::time <= SStile1->stamp + SecretTileShownFor) return;
    SStile1->stamp = -1;
    putAway(Items::SecretTile);
}

} // namespace tolvane
