/*
 * Plays level 176 from start to finish with a player's gestures, and checks on the way what must
 * and must not be possible yet. The four stages run in a fixed order, since later ones use discs,
 * water and doors that earlier ones set going. The steps that follow aside try wrong moves, locked
 * places and the notes; the next quest call returns to the main route. solveStand and walk turn
 * the level's own solution tables into gestures, so the route follows when a table changes.
 */
#include "levels/episode6/176/Level176.h"
#include "shell/ingame/InGameUI.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

namespace tolvane {
namespace {

// Deriving from Level176 brings its elements, tables and state into scope by their bare names,
// protected ones included.
struct Walkthrough176 : Level176 {
    static void play(Player& player) {
        fetchDiscs(player);
        startSpring(player);
        passSecondHouse(player);
        reachPond(player);
    }

    static void fetchDiscs(Player& player) {
        player.quest(Quest::SolvePuzzleI1_GetDisc0);
        player.tap(zoomI1);
        solveStand(player, I1RotatorList, {I1Stage0Targets, I1Stage1Targets});
        player.tap(BigDisc0Pickup);

        player.aside();
        player.expect(I1PuzzleCurrent == StandStages, "a solved stand stops counting");
        player.back();
        // The route uses all of these only after the A1 puzzle, so reaching one here would let a
        // player skip it.
        for (const Element* locked : {zoomHab1, zoomI2, zoomW1Cross, zoomPedestal, PortalKeyPickup, note1})
            player.expectOutOfReach(locked);
        player.tap(Pot10, zoomA1);
        walk(player, A1TileList, A1PuzzleCurrent, A1Walker, {{3, 4, 2}});
        player.expect(A1PuzzlePhase == 0, "a wrong step loses the way");
        walk(player, A1TileList, A1PuzzleCurrent, A1Walker, {{1}});
        player.expectOutOfReach(zoomHab1);
        player.back();

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomA1);
        // The path's first place is left out because the tile already stands there: the aside
        // ended by moving it to place 1.
        walk(player, A1TileList, A1PuzzleCurrent, A1Walker, std::span(A1Path).subspan(1));

        player.quest(Quest::SolvePuzzleI2_GetDisc1);
        player.tap(zoomHab1, zoomI2);
        solveStand(player, I2RotatorList, {I2Stage0Targets, I2Stage1Targets});
        player.tap(BigDisc1Pickup);

        player.aside();
        player.back();
        player.tap(note1, zoomW1Cross, zoomW1);
        // The plug waits for water1, which cannot run before the spring does, and the cubes are
        // unusable until the pole is at its end.
        player.expectOutOfReach(WI1Plug);
        player.expectOutOfReach(WI1Cube0);
        player.backTo(camMain);
    }

    static void startSpring(Player& player) {
        player.quest(Quest::PlaceDiscs_SolveBigPuzzle);
        player.tap(zoomBig);
        // The discs go on crossed over, to show that placeDisc takes either one on either axle.
        player.use(Items::BigDisc1, BigDisc0Target);
        player.use(Items::BigDisc0, BigDisc1Target);
        for (const auto& [left, right] : discSenses) {
            player.tap(buttonBig);
            // Only one disc is circled, as turnDisc moves the other along with it. The gesture's
            // sign is opposite to the table's: a left sense of 1 gives -(TurnsPerStage + 0.1). The
            // extra 0.1 carries the stage's bar to its end.
            player.circle(BigDisc0Placed, -float(left) * (TurnsPerStage + 0.1f));
        }

        player.aside();
        // driftNote clears the count when no disc is held. Two touches of 3 turns would make 6, so
        // the check proves something only while Note3Turns is at least 3 and below 6.
        for (int touch = 0; touch < 2; ++touch) player.circle(BigDisc1Placed, 3);
        player.expect(!wasStamped(note3a), "turns of two touches do not add up");
        player.circle(BigDisc1Placed, Note3Turns + 0.5f);
        player.back();
    }

    static void passSecondHouse(Player& player) {
        player.quest(Quest::SolvePuzzleWI1);
        player.tap(zoomA1, zoomHab1, zoomW1Cross, zoomW1);
        openLock(player, WI1Plug, WI1Pole, WI1CubeList);

        player.aside();
        player.back();
        // This piece moves on only when it is tapped. Without the tap the relay stops here, and
        // catchDriftingNote would wait for a note that never comes.
        player.tap(note3cC);
        player.expectOutOfReach(PortalKeyPickup);
        player.expect(!wasStamped(water3), "the water waits for the second house");

        player.quest(Quest::SolvePuzzleA2);
        player.tap(zoomA2);
        walk(player, A2TileList, A2PuzzleCurrent, A2Walker, std::span(A2Path1).subspan(1));
        // The same tile carries on from where the first path left it, so these two walks cannot
        // change places.
        walk(player, A2TileList, A2PuzzleCurrent, A2Walker, std::span(A2Path2).subspan(1));

        player.quest(Quest::GetPortalKey);
        player.tap(zoomHab2, zoomPedestal, PortalKeyPickup);

        player.aside();
        player.tap(note2Door, note2);
        player.back();
    }

    static void reachPond(Player& player) {
        player.quest(Quest::SolvePuzzleWI2);
        player.tap(zoomW2Cross, zoomW2);
        openLock(player, WI2Plug, WI2Pole, WI2CubeList);

        player.aside();
        player.back();
        player.tap(note3fF, zoomA3);
        walk(player, A3TileList, A3PuzzleCurrent, A3Walker1, std::span(A3Path1).subspan(1));
        player.expect(A3PuzzlePhase1 == std::ssize(A3Path1), "the first path is complete");
        // Swaps the second tile with the one on place 1, where the first path has just ended.
        walk(player, A3TileList, A3PuzzleCurrent, A3Walker2, {{1}});
        player.expect(A3PuzzlePhase1 == 0, "a tile that is pushed off the end of its path must start again");
        // Both tiles go back to where the paths start, because the walks below skip each path's
        // first place.
        walk(player, A3TileList, A3PuzzleCurrent, A3Walker1, {{2}});
        walk(player, A3TileList, A3PuzzleCurrent, A3Walker2, {{0}});
        player.back();

        // The first tile takes its last step only when the second has passed that place.
        player.quest(Quest::SolvePuzzleA3);
        player.tap(zoomA3);
        // Takes the places at indexes 1 to 5. In a path of seven places that leaves index 6 for
        // the walk with last(1).
        walk(player, A3TileList, A3PuzzleCurrent, A3Walker1, std::span(A3Path1).subspan(1, 5));
        walk(player, A3TileList, A3PuzzleCurrent, A3Walker2, std::span(A3Path2).subspan(1));
        walk(player, A3TileList, A3PuzzleCurrent, A3Walker1, std::span(A3Path1).last(1));

        player.aside();
        player.tap(zoomHab3);
        player.expectOutOfReach(zoomPortal);
        catchDriftingNote(player);
        player.back();

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomHab3, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    // The note becomes usable when it starts to drift, so it can be tapped before it arrives. It
    // starts only after the whole relay has passed and water6 has run, which needs DoorHab3 open.
    static void catchDriftingNote(Player& player) {
        // It floats in below the arch, and is caught as soon as it can be seen there.
        player.waitUntil([] { return note3->current > 0.6f && sight(note3).point; }, "the note drifts into sight");
        // A note open for reading closes with the program: catching it and closing it is one gesture.
        player.asOneGesture("catch the note", [&] {
            player.tapAtOnce(note3);
            player.wait(0.8f);
            player.expect(distance(note3->gameObject->position(), CameraControls::screenQuad->position()) < 1,
                          "a note that is taken in motion flies to the reader");
            player.wait(1);
            player.pressControl(*InGameUI::noteButton);
        });
    }

    static void solveStand(Player& player, const ElementList& rotators,
                           std::initializer_list<std::span<const int>> stages) {
        for (std::span<const int> stops : stages)
            for (std::size_t i = 0; i < stops.size(); ++i) {
                const float value = float(stops[i]) / RotatorStops;
                // A stop becomes a fraction of the full turn: with eight stops, stop 2 is 0.25.
                // AnyStop leaves its rotator alone, and one that is already right is not turned.
                if (stops[i] != AnyStop && rotators[i]->current != value) player.turn(rotators[i], value);
            }
    }

    // Moves one tile by swaps: a tap on the walker, then a tap on whichever tile lies on the next
    // place. That tile is looked up anew for each step, because the swap before it has changed the
    // arrangement that current views.
    static void walk(Player& player, const ElementList& tiles, std::span<const int> current, int walker,
                     std::span<const int> places) {
        for (int place : places) player.tap(tiles[walker], tiles[TileSwap::tileOn(current, place)]);
    }

    // The plug goes first, since the cubes cannot be used until the pole is at its end. Any common
    // stop would open the lock; this takes the start, so cubes already there need no gesture.
    static void openLock(Player& player, const Element* plug, const Element* pole, const ElementList& cubes) {
        player.slide(plug, pole, 1);
        for (const Element* cube : cubes)
            if (!isAtStart(cube)) player.slide(cube, 0);
    }
};

} // namespace

// Walkthrough176 sits in an unnamed namespace, so other files can reach it only through this
// specialization.
template <>
void walkThrough<176>(Player& player) {
    Walkthrough176::play(player);
}

} // namespace tolvane
