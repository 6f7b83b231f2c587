/*
 * Plays the level from the first tap to the portal, in five stages that must run in this order,
 * since each starts from the camera, items and bike station that the one before left behind.
 * Between the solving moves it checks that later places are still out of reach and that wrong
 * moves open nothing. The helpers at the end turn whole moves, such as a ride or a run of
 * exchanges, into single taps and slides.
 */
#include "levels/episode6/184/Level184.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough184 : Level184 {
    static void play(Player& player) {
        powerBike(player);
        openTollGates(player);
        enterTower(player);
        lowerDrawbridge(player);
        leave(player);
    }

    static void powerBike(Player& player) {
        player.tap(zoomBike);
        // Checked before anything is solved; later stages tap or slide each of these once it has
        // opened.
        for (const Element* locked : {I2Handle1, zoomA1, zoomB1Cross, zoomPortal}) player.expectOutOfReach(locked);
        player.back();
        player.expectOutOfReach(zoomI2);

        player.quest(Quest::OpenContainer_GetBattery0);
        player.tap(zoomBattery);
        player.expectOutOfReach(BatteryPickup0);
        player.slide(ContainerDoor, 1);
        player.tap(BatteryPickup0);

        player.quest(Quest::SolvePuzzleI1);
        player.back();
        player.tap(zoomI1);
        player.swapTiles(I1TileList, I1Current, std::array{2, 3, 1, 0});

        player.aside();
        player.tap(zoomI2Cross, note1, zoomI2, I2Tile0, I2Tile1);
        player.expect(TileSwap::isInOrder(I2Current), "an empty place cannot be picked up");

        player.quest(Quest::SolvePuzzleI2_GetBattery1);
        // The order of the pairs matters. After these three the slab must still be shut, and only
        // the exchange of 4 and 0 below releases it and the battery.
        exchange(player, I2TileList, {{6, 1}, {7, 3}, {5, 2}});
        player.expect(!wasStamped(PuzzleSlabI2), "an empty place does not count as the lightest");
        exchange(player, I2TileList, {{4, 0}});
        player.tap(BatteryPickup1);

        player.quest(Quest::PlaceBatteries_RideBike1);
        player.backTo(camMain);
        player.tap(zoomBike);
        player.use(Items::Battery1, BatteryTarget);
        player.use(Items::Battery0, BatteryTarget);
        ride(player);
    }

    static void openTollGates(Player& player) {
        player.aside();
        // Runs before the first gate puzzle is solved, while the handle must still have no effect.
        // The ride at the end of this stage makes the same slide succeed.
        expectRoadClosed(player);
        player.expect(CameraControls::cameraStackLockIndex == 2, "there is no going back to the start");
        for (const Element* locked : {zoomA2Cross, zoomA2}) player.expectOutOfReach(locked);

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomA1);
        player.swapTiles(A1TileList, A1Current, std::array{1, 2, 3, 0});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2Cross);
        player.expectOutOfReach(zoomA3);
        player.tap(zoomA2);
        exchange(player, A2TileList, {{2, 4}, {5, 6}});

        player.quest(Quest::SolvePuzzleA3);
        player.back();
        player.tap(zoomA3);
        exchange(player, A3TileList, {{2, 13}});

        player.quest(Quest::RideBike2);
        player.backTo(camBike);
        ride(player);
    }

    static void enterTower(Player& player) {
        player.aside();
        expectRoadClosed(player);
        player.tap(zoomB3Door);
        // The door's view opens early, but the puzzle behind it needs the key, which comes from
        // B2, which in turn needs B1.
        player.expectOutOfReach(zoomB3);
        player.back();
        player.tap(zoomB1Cross);
        for (const Element* locked : {note2, zoomB2}) player.expectOutOfReach(locked);
        player.tap(Note2Door, note2, zoomB1);
        goAstray(player);
        player.backTo(camBike);

        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomB1Cross, zoomB1);
        press(player, B1Path, {0, 1, 4, 5, 8});

        player.quest(Quest::SolvePuzzleB2_GetKey);
        player.back();
        player.tap(zoomB2);
        press(player, B2Path, {0, 1, 4, 3, 6, 7, 8});
        player.tap(key0Pickup);

        player.quest(Quest::PlaceKey_SolvePuzzleB3);
        player.backTo(camBike);
        player.tap(zoomB3Door);
        player.use(Items::Key, key0Base);
        player.tap(zoomB3);
        player.expectOutOfReach(zoomLaser);
        press(player, B3Path, {0, 1, 2, 6, 10, 9, 13, 14, 15});
    }

    // With an empty path only cell 0 can start it, so 4 does not join and rises again. Then 0, 1,
    // 2, 5, 8 reaches the last cell with a sum of 9, which is too much. Tapping 2 cuts off 2, 5
    // and 8 and leaves a sum of 3; tapping 0 empties the path, which the real solution needs as
    // its start.
    static void goAstray(Player& player) {
        press(player, B1Path, {4, 0, 1, 2, 5, 8});
        player.expect(isAtStart(B1Button4), "a button beside the path comes up again");
        player.expect(B1Path.sum == 9 && !wasStamped(PuzzleDoorB2), "too large a sum opens nothing");
        press(player, B1Path, {2});
        player.expect(B1Path.sum == 3 && isAtStart(B1Button8), "a button that is down cuts the path off");
        press(player, B1Path, {0});
    }

    static void lowerDrawbridge(Player& player) {
        player.quest(Quest::SolveLaserPuzzle);
        player.tap(zoomLaser);
        for (const Element* target : LaserTargetList) player.aim(target->gameObject->position(), laserBeam);

        player.aside();
        // A detour that the ride does not wait for: the beam is turned on the hint, and the tree
        // must answer before the stage goes on.
        player.aim(SuperSecretHint->gameObject->position(), laserBeam);
        player.waitUntil([] { return SuperSecretTree->current > 0.5f; }, "the pear tree shakes");

        player.quest(Quest::RideBike3);
        player.backTo(camBike);
        ride(player);
    }

    static void leave(Player& player) {
        player.quest(Quest::SolvePuzzleI3_GetPortalKey);
        player.tap(zoomI3);
        exchange(player, I3TileList, {{0, 2}, {1, 3}});
        player.tap(PortalKeyPickup);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);

        player.aside();
        // The key must have broken open before the last tap on the target and the one on the
        // portal, so the wait stands between them and the counted taps.
        for (int tap = 0; tap < Note3Taps; ++tap) player.tap(Note3Target);
        player.waitUntil([] { return isAtEnd(PortalKeyPlacedBreak); }, "the key has broken open");
        player.tap(Note3Target, Portal);
    }

    // Whatever its name suggests, I2Handle1 is the handle that starts each ride. The condition
    // reads bikeCurrent afresh at every check, so it compares the bike with the station that is
    // current by then.
    static void ride(Player& player) {
        player.slide(I2Handle1, 1);
        player.waitUntil([] { return Bike->current == bikeStations[bikeCurrent]; }, "the bike has arrived");
    }

    static void expectRoadClosed(Player& player) {
        // Copied before the slide, because bikeCurrent is shared state that a successful ride
        // would change.
        const int station = bikeCurrent;
        player.slide(I2Handle1, 1);
        player.expect(bikeCurrent == station, "the bike stays while the road is closed");
    }

    // The numbers are indices into the tile list, not places on the board. The pause follows the
    // last pair too, so a check right after the call sees the board 0.4 later.
    static void exchange(Player& player, const ElementList& tiles, std::initializer_list<std::pair<int, int>> pairs) {
        for (const auto& [first, second] : pairs) {
            player.tap(tiles[first], tiles[second]);
            player.wait(0.4f);
        }
    }

    // Each cell must be a neighbour of the one before, or its button does not join the path. In a
    // grid of width 3, the run 1, 4, 3, 6 goes down, left and down.
    static void press(Player& player, const SumPath& path, std::initializer_list<int> cells) {
        for (int cell : cells) player.tap(path.buttons[cell]);
    }
};

} // namespace

template <>
void walkThrough<184>(Player& player) {
    Walkthrough184::play(player);
}

} // namespace tolvane
