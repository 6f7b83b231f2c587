/*
 * Plays level 127 from its first puzzle to the portal, by sending taps, drags, circlings and item
 * uses to the player and handing it a clue with question and answer at the puzzles. One long
 * routine holds the course; four helpers turn a solution, written as small numbers, into gestures
 * for one kind of puzzle each. They pick what to touch from the level's own static boards and
 * elements, then wait on that same state until the game has caught up. The order is binding:
 * shapes won early open later doors, and the main switch decides which houses stand up.
 */
#include "engine/render/Camera.h"
#include "levels/episode4/127/Level127.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// No object of this type is made. Deriving from Level127 brings its static elements, boards and
// quests into scope without a prefix, and gives access to protected ones as well.
struct Walkthrough127 : Level127 {
    /// Sends each carrier of a board onto a slot, in turn: the pick and the slot's tile are one gesture, since the
    /// game keeps a pick only while the view stays.
    static void gather(Player& player, const BlobBoard& board, std::initializer_list<std::pair<int, int>> moves) {
        // The pairs are played in the order given, each finished before the next begins, so a
        // later pair may count on the places that the earlier ones have left.
        for (const auto& move : moves) {
            // Plain locals instead of a structured binding, which a lambda can capture only from
            // C++20 on.
            const int carrier = move.first, slot = move.second;
            player.asOneGesture("exchange", [&] {
                player.tap(board.tiles[std::size_t(carrier)]);
                // An exchange needs a second tile, so the slot is turned into whichever piece
                // stands on it now. For {0, 3} that is tile 0 and then the piece on slot 3.
                // Looking it up here, and not before the loop, keeps it right after earlier
                // exchanges.
                player.tap(board.tiles[std::size_t(PieceSwap::pieceOn(board.current, slot))]);
            });
            // Both conditions count: the pick is gone and the exchange has ended. Going on sooner
            // could look up the next slot's piece while the tiles are still changing places.
            player.waitUntil([] { return !swap.isPicked() && !swap.isExchanging(); }, "the tiles have changed places");
        }
    }

    /// Lays each weight of a balance, as it lies at the start, on the left pan (-1) or the right one (1).
    static void weigh(Player& player, const Balance& balance, std::initializer_list<std::pair<int, int>> weights) {
        for (const auto& laid : weights) {
            const int weight = laid.first, pan = laid.second;
            player.asOneGesture("weigh", [&] {
                // The weight is named by its place in the storage at the start, counted from 0.
                // The clues' dots run one ahead of it: weight 2 is the one with three dots.
                player.tap(balance.storage[std::size_t(weight)]);
                // Just the sign matters: a negative pan is the left one, and zero would count as
                // right.
                player.tap(pan < 0 ? balance.leftCol : balance.rightCol);
            });
            player.waitUntil([] { return !swap.isPicked(); }, "the weight lies on its pan");
        }
    }

    /// Turns a turntable the short way round to a stop. The finger circles it counter-clockwise for a rising value, as
    /// the turntable itself then turns.
    static void turnTo(Player& player, Element* turntable, int stop) {
        const float target = float(stop) / 8;
        float way = target - turntable->current;
        // Brings the way into the range from -0.5 up to, but not including, 0.5 of a turn. From 0
        // to stop 7 the plain difference is 0.875, and taking off 1 leaves -0.125, an eighth back.
        // An exact half turn comes out as -0.5 whichever way it was asked for.
        way -= std::floor(way + 0.5f);
        // The sign is turned over because circle counts the other way round from the turntable's
        // value.
        player.circle(turntable, -way);
        // Resting is asked for as well as the stop, so that a turntable still passing over the
        // stop does not count. The remainder by 8 makes a full turn the same stop as 0.
        player.waitUntil(
            [turntable, stop] { return rests(turntable, hotspots8) && stopOf(turntable, hotspots8) % 8 == stop; },
            "the turntable rests on its stop");
    }

    /// Drags a cube from stop to stop of its track up to stop `to`, the finger along the groove from each stop to the
    /// next as the view shows it: the logic moves the cube, and only the finger's way down the screen moves it.
    static void dragTo(Player& player, Element* cube, const ElementList& stops, int to) {
        const int last = int(stops.size()) - 1;
        // The start is read from the cube itself, since a turntable may have carried it on since
        // the last drag. Rounding matters: on six stops, 0.4 times 5 may fall just under 2, and
        // cutting it off would give stop 1. If the cube is already at `to`, the loop does nothing.
        const int from = int(std::lround(cube->current * float(last))), step = to > from ? 1 : -1;
        for (int stop = from; stop != to; stop += step) {
            const std::size_t low = std::size_t(std::min(stop, stop + step));
            // Always points the way the value rises, even when the cube goes back. From stop 3 to
            // stop 2, low is 2 and the direction is still from 2 to 3, while the value falls.
            const Vec2 rising = seen(stops[low + 1]) - seen(stops[low]);
            // The stops share the range from 0 to 1 evenly: with six of them, stop 2 is 0.4 and
            // stop 5 is 1.
            const float value = float(stop + step) / float(last);
            player.slide(cube, cube, value, rising);
            player.waitUntil([cube, value] { return closeEnough(cube->current, value); }, "the cube rests on its stop");
        }
    }

    // Holds just for the camera as it stands at the call, so the track's view must be open while
    // dragTo measures its stops.
    static Vec2 seen(const Element* element) {
        return CameraControls::mainCamera->worldToScreenPoint(element->gameObject->position()).xy();
    }

    // The lines depend on where the ones before them left the view: zoom taps lead further in,
    // back and backTo lead out again. A step that is moved or dropped therefore needs the way to
    // the following one checked too.
    static void play(Player& player) {
        player.quest(Quest::SolvePuzzleC1);
        player.tap(zoomX1);
        player.clue({.question =
                         "How is the orange cube taken from the gold dot at the top of the stone to the gold leaf "
                         "at its foot?",
                     .puzzle = camX1,
                     .shownIn = {camX1},
                     .answer = "Drag it down into the turntable's pocket; turn the turntable half round, so that the "
                               "pocket faces down the groove below, and drag the cube on down to the leaf",
                     .notes = {"t4level14Note1"}});
        dragTo(player, X1Cube, X1BlockTargetList, 2);
        // Stop 4 of 8 is half a turn. It carries the cube across from the third stop to the
        // fourth, and the next drag goes on from there.
        turnTo(player, X1Rotate, 4);
        dragTo(player, X1Cube, X1BlockTargetList, 5);

        player.quest(Quest::SolvePuzzleA1);
        player.back();
        player.tap(zoomCross00, zoomH1Door);
        player.clue({.question = "Which carrier of the first house's door goes onto which empty slot, so that every "
                                 "gold blob is gathered?",
                     .puzzle = camH1Door,
                     .shownIn = {camH1Door},
                     .answer = "The carrier with two dots onto the slot with two blobs, the one with one dot onto the "
                               "slot with one blob",
                     .notes = {"t4level14Note1"}});
        gather(player, blobBoards[0], {{0, 3}, {1, 2}});
        player.waitUntil([] { return isAtEnd(door1A1); }, "the door has opened");

        player.quest(Quest::SolvePuzzleA2_GetTriangle);
        player.tap(zoomH1Floor);
        // The note lies off the puzzle's path, so the quest is paused for it and taken up again
        // under the same name afterwards.
        player.pauseQuest();
        player.aside();
        player.tap(heapNote1);
        player.tap(note1);
        player.quest(Quest::SolvePuzzleA2_GetTriangle);
        player.tap(zoomH1A2);
        player.clue({.question = "Which carrier of the board in the first house goes onto which slot, and in which "
                                 "order, so that every blob is gathered?",
                     .puzzle = camH1A2,
                     .shownIn = {camH1A2},
                     .answer = "First the carrier with two dots onto one of the two slots that hold the same two "
                               "blobs, then the carrier with three dots onto the slot with four blobs",
                     .notes = {"t4level14Note1"}});
        // The order counts here: carrier 0, with two dots, goes to slot 2 before carrier 1, with
        // three, goes to slot 4.
        gather(player, blobBoards[1], {{0, 2}, {1, 4}});
        player.waitUntil([] { return trianglePickup->usable; }, "the board's little door has opened");
        player.tap(trianglePickup);

        player.quest(Quest::MoveBridge1);
        player.back();
        player.tap(zoomH1Roof);
        player.tap(zoomH1Lever);
        player.slide(lever1Handle, 0.95f);
        player.waitUntil([] { return isAtEnd(bridge1); }, "the bridge has swung down");

        player.quest(Quest::SolvePuzzleB1_GetCircle);
        player.backTo(camCross00);
        player.tap(zoomCross01, zoomH3B1Alt);
        player.clue({.question =
                         "Which weights of the first balance go on which pan, so that each pan carries the load "
                         "that the gold dots under it show?",
                     .puzzle = camH3B1,
                     .shownIn = {camH3B1},
                     .answer = "The weight of three dots on the left pan, those of one and two dots on the right",
                     .notes = {"t4level14Note2"}});
        // Three dots on the left against one and two on the right, so 3 = 1 + 2.
        weigh(player, balances[0], {{2, -1}, {0, 1}, {1, 1}});
        player.waitUntil([] { return circlePickup->usable; }, "the balance's little door has opened");
        player.tap(circlePickup);

        player.quest(Quest::MainSwitch);
        player.backTo(camMain);
        player.tap(zoomPanel);
        // Without the gear the switch raises one pair of houses as the other goes down. At 1 the
        // second pair is up, which the next track needs.
        player.slide(leverMasterHandle, 1);
        player.waitUntil([] { return isAtEnd(buildings2_3Zcontrol); }, "the houses have changed places");

        player.quest(Quest::SolvePuzzleC2_GetSquare);
        player.back();
        player.tap(zoomCross00, zoomCross01, zoomH4X2Alt);
        player.clue({.question = "How is the cube of the last track taken from the gold dot past its three turntables "
                                 "to the little red door?",
                     .puzzle = camH4X2,
                     .shownIn = {camH4X2},
                     .answer = "Turn the first turntable until its pocket faces the cube and drag the cube in; turn it "
                               "half round and drag the cube on into the second turntable's pocket, turned to face it; "
                               "turn that a quarter back, drag on into the third, turned to face it, turn that a "
                               "quarter on, and drag the cube to the end",
                     .notes = {"t4level14Note1"}});
        // The same pattern three times: turn the pocket to the cube, drag it in, turn the pocket
        // to the way on. The cube is dragged to stops 2, 4 and 6 in the three pockets, and last to
        // 9.
        turnTo(player, X2Rotate0, 7);
        dragTo(player, X2Cube, X2BlockTargetList, 2);
        turnTo(player, X2Rotate0, 3);
        turnTo(player, X2Rotate1, 5);
        dragTo(player, X2Cube, X2BlockTargetList, 4);
        turnTo(player, X2Rotate1, 3);
        turnTo(player, X2Rotate2, 2);
        dragTo(player, X2Cube, X2BlockTargetList, 6);
        turnTo(player, X2Rotate2, 4);
        dragTo(player, X2Cube, X2BlockTargetList, 9);
        player.waitUntil([] { return squarePickup->usable; }, "the little red door has slid up");
        player.tap(squarePickup);

        player.aside();
        player.clue({.question = "How must the last track's three turntables stand to open the note stone at the "
                                 "bluff's foot?",
                     .puzzle = camH4X2,
                     .shownIn = {camPortalKey},
                     .answer =
                         "Each so that its pocket faces the gold arrowhead among the marks of its stops, where "
                         "the wheel on the stone with as many pips then points at the gold arrowhead on its rim: "
                         "the one-pip turntable's pocket down to the left, the two-pip one's down to the right and "
                         "the three-pip one's up to the right, an eighth of a turn counter-clockwise from left",
                     .notes = {"t4level14Note2"}});
        // The turntables were left at stops 3, 3 and 4 by the cube's route, and the note stone
        // wants 4, 4 and 1. That is why this comes after the cube has reached its end.
        turnTo(player, X2Rotate0, 4);
        turnTo(player, X2Rotate1, 4);
        turnTo(player, X2Rotate2, 1);
        player.waitUntil([] { return note3->usable; }, "the note stone has opened");
        player.settle();
        player.backTo(camCross01);
        player.tap(zoomPortalKey);
        player.tap(note3);

        player.quest(Quest::PlaceCircle);
        player.back();
        player.tap(zoomH3Door);
        player.use(Items::Circle, circleTarget);
        player.waitUntil([] { return isAtEnd(door3); }, "the third house's door has opened");

        player.quest(Quest::SolvePuzzleB2);
        player.tap(zoomH3B2);
        player.clue({.question = "Which weights of the second balance go on which pan?",
                     .puzzle = camH3B2,
                     .shownIn = {camH3B2},
                     .answer = "The weights of one and three dots on the left pan, that of two dots on the right, "
                               "beside the stone of two dots fixed there",
                     .notes = {"t4level14Note2"}});
        // One and three dots on the left make 4, and so do two on the right with the fixed stone's
        // two.
        weigh(player, balances[1], {{0, -1}, {2, -1}, {1, 1}});
        player.waitUntil([] { return isAtEnd(bridge3); }, "the third bridge has swung down");
        player.settle();

        player.quest(Quest::PlaceTriangle);
        player.backTo(camCross01);
        player.back();
        player.tap(zoomH2Door);
        player.use(Items::Triangle, triangleTarget);
        player.waitUntil([] { return isAtEnd(door2); }, "the second house's door has opened");

        player.quest(Quest::SolvePuzzleA3);
        player.tap(zoomH2A3);
        player.clue({.question = "Which carrier of the board in the second house goes onto which slot, so that every "
                                 "blob is gathered?",
                     .puzzle = camH2A3,
                     .shownIn = {camH2A3},
                     .answer = "For example: the first carrier of one dot onto the upper slot of the left column, the "
                               "carrier of two dots onto the top slot of the middle column, the other carrier of one "
                               "dot onto the middle slot of the right column, and the carrier of three dots onto the "
                               "bottom slot of the middle column",
                     .notes = {"t4level14Note1"}});
        gather(player, blobBoards[2], {{0, 4}, {1, 5}, {2, 7}, {3, 9}});
        player.waitUntil([] { return wasStamped(pondWater); }, "the pond has filled");
        player.settle();

        player.quest(Quest::GetPortalKey);
        player.backTo(camCross00);
        player.tap(zoomCross01, zoomPortalKey, portalKeyPickUp);

        player.quest(Quest::PlaceSquare);
        player.backTo(camMain);
        player.tap(zoomPanel);
        // Back at 0 the first pair is up again, and with it the fourth house, whose door takes the
        // square.
        player.slide(leverMasterHandle, 0);
        player.waitUntil([] { return isAtEnd(buildings1_4Zcontrol); }, "the houses have changed places again");
        player.back();
        player.tap(zoomCross00, zoomCross01, zoomH4Door);
        player.use(Items::Square, squareTarget);
        player.waitUntil([] { return isAtEnd(door4); }, "the fourth house's door has opened");

        player.quest(Quest::SolvePuzzleB3_GetGear);
        player.tap(zoomH4B3);
        player.clue({.question = "Which weights of the third balance go on which pan?",
                     .puzzle = camH4B3,
                     .shownIn = {camH4B3},
                     .answer = "The weights of one and four dots on the left pan, those of two and three on the right",
                     .notes = {"t4level14Note2"}});
        // Both pans carry five dots: 1 + 4 on the left, 2 + 3 on the right.
        weigh(player, balances[2], {{0, -1}, {3, -1}, {1, 1}, {2, 1}});
        player.waitUntil([] { return gearPickUp->usable; }, "the balance's little door has opened");
        player.tap(gearPickUp);

        player.quest(Quest::PlaceGear);
        player.backTo(camMain);
        player.tap(zoomPanel);
        player.use(Items::Gear, gearTarget);
        // The switch still stands at 0, where the second pair is down already. The gear now joins
        // the first pair to it, so just that pair has to be waited for.
        player.waitUntil([] { return closeEnough(buildings1_4Zcontrol->current, 0); }, "both pairs of houses are down");

        player.quest(Quest::ActivatePondLever);
        player.back();
        player.tap(zoomCross00, zoomH2RoofAlt);
        player.pauseQuest();
        player.aside();
        player.slide(spearPlantPotNote2, 0.9f);
        player.tap(note2);
        player.quest(Quest::ActivatePondLever);
        player.tap(zoomH2Pond);
        player.slide(lever2Handle, 0.95f);
        player.waitUntil([] { return isAtEnd(bridge2); }, "the second bridge has swung down");

        player.quest(Quest::WalkToPortal_PlacePortalKey);
        player.backTo(camMain);
        player.tap(zoomPanel);
        player.slide(leverMasterHandle, 1);
        player.waitUntil(
            [] {
                // Before the gear was placed these two could not both be at 1, so both are
                // checked.
                return closeEnough(buildings1_4Zcontrol->current, 1) && closeEnough(buildings2_3Zcontrol->current, 1);
            },
            "both pairs of houses are up");
        player.back();
        // The taps follow the walk itself: up through the first house, then over the roofs of the
        // second, fourth and third to the portal. By now the three bridges are down and all the
        // houses up.
        player.tap(zoomCross00, zoomH1Door, zoomH1Floor, zoomH1Roof, zoomH1Lever);
        player.tap(zoomH2Roof, zoomH4Roof, zoomH3Roof, zoomPortal);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tapMiddle(portal);
    }
};

} // namespace

// The way in from outside the file, since the struct above is local to it. As an explicit
// specialization it must be declared before any use that would otherwise instantiate the general
// template for 127.
template <>
void walkThrough<127>(Player& player) {
    Walkthrough127::play(player);
}

} // namespace tolvane
