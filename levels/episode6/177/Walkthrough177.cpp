/*
 * Plays the level from its first tap to the portal, as a script of moves and checks given to a
 * Player. The four parts must run in order, because each one starts from the place, the items and
 * the open ways that the last one left. Between the moves the script also checks that things stay
 * out of reach until their step is done, and it makes detours for notes and for states that the
 * shortest way would miss.
 */
#include "levels/episode6/177/Level177.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough177 : Level177 {
    static void play(Player& player) {
        openTheMine(player);
        workTheMiddleFloor(player);
        makeBatteries(player);
        workTheBottomFloor(player);
    }

    static void openTheMine(Player& player) {
        // Both are checked before the first move, since later steps do enter them.
        player.expectOutOfReach(zoomRoom1);
        player.expectOutOfReach(zoomSS);

        player.quest(Quest::SolvePuzzleI0_GetPortalKey);
        player.tap(zoomContainer);
        player.slide(ContainerHandle_0, 1);
        // One handle alone must not free the button, so this check stands between the two slides.
        player.expectOutOfReach(ContainerButton);
        player.slide(ContainerHandle_1, 1);
        player.tap(ContainerButton, PortalKeyPickup);
        player.back();

        player.quest(Quest::SolvePuzzleI1);
        player.tap(zoomDoorCtrl);
        // The handle rests halfway until the upper lights are on, and only then goes to the end.
        player.slide(HandleControl, 0.5f);
        player.waitUntil([] { return DoorCtrlLight_6->visible; }, "the upper lights are on");
        player.slide(HandleControl, 1);

        player.quest(Quest::SolvePuzzleA1_GetKey0);
        player.back();
        player.tap(zoomRoom1, zoomA1);
        player.slide(A1Switch_1, 1);
        player.slide(A1Switch_2, 1);
        player.slide(A1LaserHandle, 1);
        player.tap(keyPickup0);
        player.back();

        player.quest(Quest::PlaceKey0_GoToMiddleFloor);
        player.tap(zoomElevator);
        // Without a key in its base the lift must offer no other floor.
        for (const Element* locked : {button1, button2, zoomRoom2, zoomRoom3, note3}) player.expectOutOfReach(locked);
        player.use(Items::Key0, keyBase0);
        player.tap(button1);
    }

    static void workTheMiddleFloor(Player& player) {
        player.aside();
        player.tap(zoomRoom2, zoomA2);
        // The beam is sent out before any switch is set, to see the order fall back to 0. The
        // handle then returns, so that the real attempt starts from rest.
        player.slide(A2LaserHandle, 1);
        player.expect(A2CurrentPhase == 0, "a beam that comes to rest on nothing starts the order again");
        player.slide(A2LaserHandle, 0);
        player.back();

        player.quest(Quest::SolvePuzzleA2_GetKey1);
        player.tap(zoomA2);
        player.slide(A2Switch_2, 1);
        player.slide(A2Switch_1, 1);
        player.slide(A2LaserHandle, 1);
        // This switch comes last, with the beam already out. In the first puzzle the handle closes
        // the sequence instead.
        player.slide(A2Switch_0, 1);
        player.tap(keyPickup1);
        player.back();

        player.quest(Quest::SolveLaserCutterPuzzle_GetCrystals);
        player.tap(zoomLaser);
        for (const Element* seam : CrystalHit_List) player.aim(seam->gameObject->position(), laserBeam);
        player.wait(1);
        player.back();
        player.tap(zoomCrystals, ATMCrystal0Pickup, ATMCrystal1Pickup, ATMCrystal2Pickup);

        player.aside();
        player.tap(note2Rock);
        // The first tap on the rock is not enough, and the second one bares the note.
        player.expectOutOfReach(note2);
        player.tap(note2Rock, note2);
        player.backTo(camElevator);
        // With the lock at the size of the stack, no camera is left above it to go back to.
        player.expect(CameraControls::cameraStackLockIndex == std::ssize(CameraControls::cameraStack),
                      "the lift cannot be left backwards below the top floor");
    }

    static void makeBatteries(Player& player) {
        player.quest(Quest::SolveBigPuzzle_GetBatteries);
        player.tap(button0);
        player.waitUntil([] { return isAtStart(Elevator); }, "the lift is at the top");
        player.back();
        player.tap(zoomBatteryATM);
        // The battery of one round is taken at the start of the next. After three crystals two are
        // in hand and the third still lies in the machine, which the check after the secret
        // container relies on.
        for (Items crystal : {Items::Crystal0, Items::Crystal1, Items::Crystal2}) {
            if (BatteryPickup->visible) player.tap(BatteryPickup);
            player.use(crystal, CrystalPlaceTarget);
            // The target is read from the other ring at that moment, so no fixed answer is written
            // here.
            player.slide(ATMRing_0, ATMRing_1->current);
            player.slide(ATMHandle_0, 1);
            player.waitUntil([] { return BatteryPickup->visible; }, "a battery is paid out");
        }
        player.pauseQuest();

        openTheSecretContainer(player);
        player.use(Items::Battery, SSBatterySlot);
        // The battery is taken back at once, as the full set is needed later.
        player.tap(BatteryPlaced_3);
        player.expect(BatteryPickup->visible, "the battery at the machine is still there");
        player.back();
        player.tap(zoomRoom1, zoomBatteryATM);

        player.quest(Quest::SolveBigPuzzle_GetBatteries);
        player.tap(BatteryPickup);

        player.aside();
        player.backTo(camMain);
        player.tap(zoomSS);
        for (int i = 0; i < BatteryCount; ++i) player.use(Items::Battery, SSBatterySlot);
        player.waitUntil([] { return isAtEnd(SSWaterfall_2); }, "the dry waterfall runs");
        // The batteries come out again after the waterfall has run, because the excavator needs
        // them too.
        player.tap(BatteryPlaced_3, BatteryPlaced_4, BatteryPlaced_5);
        player.back();
        player.tap(zoomRoom1);
    }

    // Starts from the main camera and ends zoomed in on the opened place, so the caller can use
    // the battery slot directly.
    static void openTheSecretContainer(Player& player) {
        player.backTo(camMain);
        for (int knock = 0; knock < SecretKnocks; ++knock) {
            player.tap(SuperSecretContainer);
            player.waitUntil([] { return !wasStamped(SuperSecretContainer); }, "the container is still");
        }
        player.tap(zoomSS);
    }

    static void workTheBottomFloor(Player& player) {
        player.quest(Quest::PlaceKey1_GoToBottomFloor);
        player.tap(zoomElevator);
        player.use(Items::Key1, keyBase1);
        // The first key is lifted from base 0 to serve base 2, which leaves bases 1 and 2 filled
        // for the ride down.
        player.tap(keyPlaced0);
        player.use(Items::Key0, keyBase2);
        player.tap(button2);

        // The detour moves one key at a time through the pairs of bases: from 1 and 2 to 0 and 1,
        // then 0 and 2, then 0 and 1 again. Whichever key was lifted is used as Key0.
        player.aside();
        player.tap(keyPlaced2);
        player.use(Items::Key0, keyBase0);
        player.tap(keyPlaced1);
        player.use(Items::Key0, keyBase2);
        player.tap(keyPlaced2);
        player.use(Items::Key0, keyBase1);
        player.tap(note3);

        player.quest(Quest::SolvePuzzleA3);
        player.tap(zoomRoom3);
        player.expectOutOfReach(zoomExcavator);
        player.expectOutOfReach(zoomBridge);
        player.tap(zoomA3);
        player.slide(A3Switch_0, 1);
        player.slide(A3Switch_2, 1);
        // The beam goes out, back and out again, so it passes the setup twice.
        for (float side : {1, 0, 1}) player.slide(A3LaserHandle, side);

        player.quest(Quest::PlaceBatteries_StartDrilling);
        player.back();
        player.tap(zoomExcavator);
        for (int i = 0; i < BatteryCount; ++i) {
            // Checked before each battery, so the handle must stay locked until the last one is
            // in.
            player.expectOutOfReach(ExHandle);
            player.use(Items::Battery, BatterTarget);
        }
        player.slide(ExHandle, 1);

        player.aside();
        player.back();
        player.tap(zoomBridge, note1);
        player.back();

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomBridge, zoomPortal);
        // This key was picked up in the very first puzzle and has been carried through the whole
        // level.
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

template <>
void walkThrough<177>(Player& player) {
    Walkthrough177::play(player);
}

} // namespace tolvane
