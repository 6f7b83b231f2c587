/*
 * Plays the level from the first pickup to the portal as a scripted player, and checks its locks
 * and rules on the way. play() runs up to the first key and hands over to playGarden() for the
 * rest. Each quest() call names the goal of the moves after it; aside() opens notes, checks and
 * the turns that prepare the third note. The moves depend on the state left by those before them,
 * so a check has to put back what it changed.
 */
#include "levels/episode6/178/Level178.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Deriving from Level178 lets these static methods name its elements, tables and helpers directly.
struct Walkthrough178 : Level178 {
    static void play(Player& player) {
        player.quest(Quest::GetI1Rotator);
        player.tap(zoomI1Cross, I1RotatorPickup);

        player.aside();
        checkLocks(player);

        player.quest(Quest::PlaceI1Rotator_SolvePuzzleI1);
        player.tap(zoomI1);
        player.use(Items::I1Rotator, I1RotatorTarget);
        // The blocker must lie on a place before the rotator gets there. It goes to 6 before the
        // turn past 5, to 4 before the turn past 3, and to 2 before the turn past 0.
        for (int dark : {6, 4, 2}) {
            block(player, I1TileList, I1PuzzleCurrent, I1Blocker, dark);
            turnPast(player, I1RotatorPlaced, dark == 2 ? 0 : dark - 1);
        }

        player.aside();
        player.back();
        player.tap(zoomDoorCross, note1Plant, note1, zoomI2Cross, zoomI2);
        checkReset(player);
        player.back();

        player.quest(Quest::SolvePuzzleI2_GetPortalKey);
        player.tap(zoomI2);
        // The first turn ends past 0 with place 1 blocked; the rotator then goes on, past 3, with
        // place 5 blocked.
        block(player, I2TileList, I2PuzzleCurrent, I2Blocker, 1);
        turnPast(player, I2Rotator, 0);
        block(player, I2TileList, I2PuzzleCurrent, I2Blocker, 5);
        turnPast(player, I2Rotator, 3);
        player.back();
        player.tap(zoomPKeyCross, zoomPKey, PortalKeyPickup);

        player.quest(Quest::SolvePuzzleA1_GetKey);
        player.back();
        player.tap(zoomA1);
        for (float value : {0.25f, 0.75f, 0.0f}) player.turn(A1BigRotator, value);
        player.tap(key0Pickup);

        player.aside();
        // The big ring already rests at 0 after the last turn of the puzzle, so one turn sets this
        // panel upright.
        player.turn(A1SmallRotator, 0);

        playGarden(player);
    }

    static void playGarden(Player& player) {
        player.quest(Quest::PlaceKey_PullLeftHandle);
        player.backTo(camDoorCross);
        player.tap(zoomDoor);
        player.use(Items::Key0, keyBase0);
        player.tap(zoomGardenCross0, zoomGardenL);
        player.expectOutOfReach(zoomA2);
        player.slide(handleL, 1);

        player.aside();
        // Has to come before the puzzle is solved, while a wrong step can still start it over.
        checkWrongStep(player);

        player.quest(Quest::SolvePuzzleA2_GetHandle);
        player.tap(zoomA2);
        player.turn(A2BigRotator, 0.25f);
        for (float value : {0.0f, 0.75f}) player.turn(A2SmallRotator, value);
        player.turn(A2BigRotator, 0.5f);
        player.tap(handleRPickup);

        player.aside();
        setUpright(player, A2BigRotator, A2SmallRotator);
        player.backTo(camGardenCross0);
        player.tap(note2Steam, note2);

        player.quest(Quest::PlaceHandle_PullRightHandle);
        player.tap(zoomGardenCross1);
        player.expectOutOfReach(zoomPortal);
        // Two of the three ring panels are upright by now, which must not be enough. The note is
        // tapped once the third is upright too.
        player.expectOutOfReach(note3);
        player.tap(zoomGardenR);
        player.expectOutOfReach(zoomA3);
        player.use(Items::HandleR, handleRTarget);
        player.slide(handleRPlaced, 1);

        player.quest(Quest::SolvePuzzleA3);
        player.tap(zoomA3);
        player.turn(A3BigRotator, 0.75f);
        // This panel has eight stops, so a ring can rest at odd eighths: 0.875 is stop 7.
        player.turn(A3SmallRotator, 0.875f);
        player.turn(A3BigRotator, 0);
        for (float value : {0.25f, 0.5f}) player.turn(A3SmallRotator, value);
        player.turn(A3BigRotator, 0.25f);

        player.aside();
        setUpright(player, A3BigRotator, A3SmallRotator);
        player.backTo(camGardenCross1);
        player.tap(note3);

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void block(Player& player, const ElementList& tiles, std::span<const int> current, int blocker, int place) {
        // The tile to swap with is looked up by place at the time of the call, since earlier swaps
        // have moved the tiles. The wait gives the two time to change places.
        player.tap(tiles[blocker], tiles[TileSwap::tileOn(current, place)]);
        player.wait(0.3f);
    }

    /// To halfway between this place and the next.
    static void turnPast(Player& player, const Element* rotator, int place) {
        // The rotator refuses to turn backwards, so wrap() makes the way a forward one: from 0.9
        // to 0.2 it is 0.3, not -0.7. The 0.0625 is half an eighth of a turn.
        player.circle(rotator, wrap(placeAngle(place) + 0.0625f - rotator->current, 1));
    }

    static void setUpright(Player& player, const Element* big, const Element* small) {
        player.turn(big, 0);
        player.turn(small, 0);
    }

    static void checkLocks(Player& player) {
        player.tap(zoomDoorCross, zoomDoor);
        player.expectOutOfReach(zoomGardenCross0);
        player.back();
        player.tap(zoomI2Cross);
        player.expectOutOfReach(zoomI2);
        player.expectOutOfReach(I2Rotator);
        player.tap(zoomPKeyCross);
        player.expectOutOfReach(zoomPKey);
        // Returns to the crossing where play() goes on with zoomI1.
        player.backTo(camI1Cross);
    }

    static void checkReset(Player& player) {
        player.circle(I2Rotator, -0.3f);
        player.expect(isAtStart(I2Rotator), "the rotator does not turn backwards");
        turnPast(player, I2Rotator, 2);
        player.expect(allVisible({I2Dot04, I2Dot02}) && !I2Dot03->visible, "only the blocked place stays dark");
        // The reset also clears the way for the real solution, which counts on a rotator at its
        // start and a dark panel.
        player.tap(I2ResetButton);
        player.waitUntil([] { return isAtStart(I2ResetButton); }, "the button is out again");
        player.expect(isAtStart(I2Rotator) && std::ranges::none_of(I2DotList, &Element::visible), "the panel is clear");
    }

    /// Leaves the rings as it found them.
    static void checkWrongStep(Player& player) {
        player.tap(zoomA2);
        player.turn(A2BigRotator, 0);
        // This turn completes the first pair, so the next one has progress to lose.
        player.expect(A2PuzzlePhase == 1, "a pair counts either way round");
        player.turn(A2BigRotator, 0.75f);
        player.expect(A2PuzzlePhase == 0, "a wrong rest starts the steps over");
        player.back();
    }
};

} // namespace

template <>
void walkThrough<178>(Player& player) {
    Walkthrough178::play(player);
}

} // namespace tolvane
