/*
 * Drives a Player through level 155, from the first note to the portal, as one long script of
 * taps, slides and item uses. walkThrough<155> hands over to play, which uses small helpers for
 * the gestures that recur. Between steps the script polls the level's own elements and goes on
 * when a condition holds, so its order follows what each step frees: the lever brings the lift,
 * the handles raise the side lifts, and the boards reached by them yield the keys.
 */
#include "levels/episode5/155/Level155.h"
#include "tools/player/Player.h"

#include <utility>

namespace tolvane {
namespace {

// Deriving from Level155 brings the level's elements, cameras and grids into scope by their bare
// names. Each method is static, so no object is needed.
struct Walkthrough155 : Level155 {
    /// Turns each ring that is not home until its arrow points up, where it settles.
    static void turnHome(Player& player, const ElementList& rings) {
        const ElementList own = rings;
        for (Element* ring : own) {
            if (closeEnough(ring->current, 0)) continue;
            // The short way round: a ring past half a turn goes on to the full turn.
            player.slide(ring, ring, ring->current > 0.5f ? 0.96f : 0.04f, {-1, 0});
            // The slide stops 0.04 short of home on either side: a ring at 0.75 is taken to 0.96,
            // one at 0.3 or exactly 0.5 to 0.04. The level finishes the turn, and the next ring
            // waits for that.
            player.waitUntil([ring] { return closeEnough(ring->current, 0); }, "the ring is home");
        }
    }

    /// Sends a tile to a place: the tile, then the tile that stands there, once the last exchange is over.
    static void move(Player& player, Grid (*grid)(), int tile, int place) {
        player.waitUntil([] { return !swap.isPicked(); }, "the last exchange is over");
        player.tap(grid().tiles[std::size_t(tile)]);
        // The place is looked up at the moment of the move, since earlier exchanges may have put
        // another tile there. Both numbers count from 0.
        player.tap(grid().tiles[std::size_t(grid().tileOn(place))]);
    }
    // Runs the pairs in the order given. As move waits before its taps and not after them, the
    // closing wait covers the last pair; without it the caller would go on while that exchange
    // still runs.
    static void moves(Player& player, Grid (*grid)(), std::initializer_list<std::pair<int, int>> tileToPlace) {
        for (const auto& [tile, place] : tileToPlace) move(player, grid, tile, place);
        player.waitUntil([] { return !swap.isPicked(); }, "the last exchange is over");
    }

    /// Four strokes of a placed pump handle raise its lift to the first board.
    static void pump(Player& player, Element* handle, Element* lift) {
        // The lift's own state ends the loop, not a count of strokes, so a lift that is already up
        // gets none.
        while (!closeEnough(lift->current, 1)) {
            player.slide(handle, 1);
            player.waitUntil([handle] { return handle->current < 0.02f; }, "the handle is back");
        }
    }
    /// The lift let down again by its reset, so that the way back reaches the court.
    static void letDown(Player& player, Element* reset, Element* lift) {
        player.tap(reset);
        player.waitUntil([reset, lift] { return closeEnough(lift->current, 0) && closeEnough(reset->current, 0); },
                         "the lift is down", 10);
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolvePuzzleI1_GetLever);
        player.tap(zoomI1);
        player.clue({.question =
                         "A stele with three brass rings, each with an arrow, and a notch above each. How is it "
                         "opened?",
                     .puzzle = camI1,
                     .shownIn = {camI1},
                     .answer = "Turn each ring until its arrow points up at its notch",
                     .notes = {"t5level16Note1"}});
        turnHome(player, I1frameRotatorList);
        player.waitUntil([] { return closeEnough(LeverPickup->current, 1); }, "the lever has risen");
        player.tap(LeverPickup);

        player.quest(Quest::PlaceLever_PullLever);
        player.back();
        player.tap(zoomElevator);
        player.use(Items::Lever, LeverTarget);
        player.slide(LeverPlaced, Lever, 1, {1, 0});
        player.waitUntil([] { return closeEnough(elevator->current, 1); }, "the lift is down", 10);

        player.aside();
        player.tap(zoomUnderground, zoomPalm);
        player.tap(note2Plank);
        player.tap(note2);
        player.back();

        player.quest(Quest::SolvePuzzleI2_GetHandles);
        player.tap(zoomCross, zoomI2);
        player.clue({.question = "A board of three places, the second marked plus and the third with two minuses, and "
                                 "a tile of three dots; two dots are drawn above. Where must the tile go?",
                     .puzzle = camI2,
                     .shownIn = {camI2},
                     .answer = "To the third place, which takes two dots away, then to the second, which adds one: "
                               "two dots",
                     .notes = {"t5level16Note1"}});
        // The dots run 3 - 2 = 1 on the third place, then 1 + 1 = 2 on the second. The first
        // exchange leaves I2tile1 where it was, so tapping it later still means the second place.
        player.tap(I2tile0);
        player.tap(I2tile2);
        player.waitUntil([] { return !swap.isPicked(); }, "the exchange is over");
        player.tap(I2tile0);
        player.tap(I2tile1);
        player.waitUntil([] { return handle0Pickup->usable && closeEnough(handle0Lock->current, 1); },
                         "the handles are free");
        player.tap(handle0Pickup);
        player.tap(handle1Pickup);

        player.quest(Quest::PlaceRightHandle_RiseRightElevator);
        player.back();
        player.tap(zoomElevatorR);
        // Items count the handles from 1, the elements from 0: Handle1 is pumped as handle0Placed,
        // and later Handle2 as handle1Placed.
        player.use(Items::Handle1, elevatorRframe);
        pump(player, handle0Placed, elevatorR);

        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomB1cross, zoomB1);
        // Shared by the three B clues. It is a plain char pointer, so each use wraps it in
        // std::string before + can join a literal to it.
        const char* sunRule = "A dotted tile shows the steps from each sun in its row or column added up, less the "
                              "steps from the moon in its row or column";
        player.clue({.question = "A board with a sun tile and two dotted tiles, and beside it a plaque of the counts "
                                 "that its places ask for. Where must the tiles go?",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = std::string(sunRule) +
                               ": the sun to the bottom right corner, a dotted tile two above it at the top right, "
                               "the other beside it in the bottom row's middle",
                     .notes = {"t5level16Note2"}});
        // Places run row by row from the top left, three to a row here: 2 is the top right corner,
        // 7 the bottom middle, 8 the bottom right. Tile 4 is thus the sun.
        moves(player, gridB1, {{3, 2}, {4, 8}, {5, 7}});

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.tap(zoomB2cross, zoomB2);
        player.clue({.question = "A board of sixteen places with two suns and four dotted tiles, and a plaque of "
                                 "counts. Where must the tiles go?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = std::string(sunRule) +
                               ": the suns to the right end of the second row and the left end of the last; dotted "
                               "tiles on the top left corner, the second place of the second row, the second of "
                               "the last row and its right corner",
                     .notes = {"t5level16Note2"}});
        // Five moves serve six tiles: with four places to a row, the second place of the last row
        // is 13, which no pair names, so the dotted tile there is left standing. Tiles 5 and 6 are
        // the suns.
        moves(player, gridB2, {{1, 0}, {2, 15}, {5, 7}, {6, 12}, {14, 5}});

        player.quest(Quest::SolvePuzzleB3_GetPortalKey);
        player.back();
        player.tap(zoomB3cross, zoomB3);
        player.clue({.question = "A board of twenty-five places with two suns, a moon and six dotted tiles, and a "
                                 "plaque of counts. Where must the tiles go?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = std::string(sunRule) +
                               ": the suns on the top left corner and the right end of the middle row, the moon in "
                               "the bottom row's fourth place; dotted tiles on the top row's middle and right end, "
                               "the middle row's left end and middle, and the bottom corners",
                     .notes = {"t5level16Note2"}});
        // Nine tiles, five moves: places 4, 10, 20 and 24 hold dotted tiles in the answer yet
        // appear in no pair. Tiles 7 and 17 are the suns, 12 the moon.
        moves(player, gridB3, {{0, 2}, {7, 0}, {12, 23}, {14, 12}, {17, 14}});
        player.waitUntil([] { return PortalKeyPickup->usable && closeEnough(B3DoorL->current, 1); },
                         "the shutters are open");
        player.tap(PortalKeyPickup);

        player.quest(Quest::PlaceLeftHandle_RiseLeftElevator);
        player.backTo(camElevatorR);
        letDown(player, elevatorRreset, elevatorR);
        player.backTo(camUnderground);
        player.tap(zoomElevatorL);
        player.use(Items::Handle2, elevatorLframe);
        pump(player, handle1Placed, elevatorL);

        const char* groupRule = "A dotted tile that is moved next to others counts the tiles of its group, and all of "
                                "them take that count; a tile moved away alone keeps the count it had";
        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomA1cross, zoomA1);
        player.clue({.question = "A board of six places with three dotted tiles of one dot each, and a plaque that "
                                 "asks for three dots on each of their places. How is it solved?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = std::string(groupRule) +
                               ": move the lower right tile up beside the other two, so all three count three, and "
                               "back again",
                     .notes = {"t5level16Note2"}});
        // The second pair is no empty step: tile 4 stands on place 1 by then, so the tile found on
        // place 4 is the one it changed with. It goes home with its count of 3, and the two left
        // behind keep theirs.
        moves(player, gridA1, {{4, 1}, {4, 4}});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2cross, zoomA2);
        player.clue({.question = "A board of nine places with four dotted tiles in its corners, and a plaque asking "
                                 "four, two, two and three in the corners. How is it solved?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = std::string(groupRule) +
                               ": gather all four to count four, then break them off so that the groups of three "
                               "and two leave each tile with its count, ending in the corners",
                     .notes = {"t5level16Note2"}});
        // Take tile n to start on place n, with neighbours sharing a side. The first two moves
        // join all four, count 4. Moving 2 to place 5 drops tile 6 with its 4 and recounts three;
        // moving it to place 1 drops tile 8 with 3 and recounts two. The last three moves part
        // that pair and fill the corners: 4 on place 0, 2 on places 2 and 6, 3 on place 8.
        moves(player, gridA2, {{0, 4}, {2, 7}, {2, 5}, {2, 1}, {2, 2}, {6, 0}, {0, 6}});

        player.quest(Quest::SolvePuzzleA3_GetKey);
        player.back();
        player.tap(zoomA3cross, zoomA3);
        player.clue({.question = "A board of sixteen places with six dotted tiles, and a plaque asking six, two, four, "
                                 "five, two and three on six places apart. How is it solved?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = std::string(groupRule) +
                               ": gather all six in one group, then set one tile apart on each asked place in turn, "
                               "regrouping the rest each time so that their count falls by one",
                     .notes = {"t5level16Note2"}});
        // Reckoned the same way, four to a row: three moves join all six, then tile 3 takes its 6
        // to place 0. Tile 0 recounts five on place 6 and takes 5 to place 8; tile 5 takes 4 to
        // place 5, tile 12 takes 3 to place 13, and tiles 10 and 15 end with 2 on places 2 and 10.
        // In another order the tiles could leave with other counts.
        moves(player, gridA3,
              {{0, 7},
               {5, 11},
               {12, 14},
               {3, 0},
               {0, 6},
               {0, 8},
               {5, 6},
               {5, 5},
               {15, 11},
               {12, 13},
               {10, 7},
               {10, 2},
               {15, 10}});
        player.waitUntil([] { return keyPickup->usable && closeEnough(A3DoorL->current, 1); }, "the shutters are open");
        player.tap(keyPickup);

        player.quest(Quest::PlaceKey_SolvePuzzleI3);
        player.backTo(camElevatorL);
        letDown(player, elevatorLreset, elevatorL);
        player.backTo(camUnderground);
        player.tap(zoomPedestal);
        player.use(Items::Key, keyBase);
        player.waitUntil([] { return closeEnough(I3heightControl->current, 1); }, "the panel has risen");

        // The page's hatch opens only while the panel is kept moving: the handle goes down and up again and again,
        // each time before the panel comes to rest. Once the rings are home the handle is spent, so the page comes
        // first.
        player.asOneGesture("keep the panel moving", [&player] {
            // Each stroke takes a fifth of a second; the handle passes its middle a little later going up than
            // going down, which the pauses make up for, so that the panel swings evenly between its rests.
            constexpr Vec2 down{0, -1.2f}, up{0, 1.2f};
            constexpr float StrokeSpeed = 6;
            player.press(I3Handle);
            player.moveBy(down, StrokeSpeed);
            player.wait(0.26f);
            // One swing lasts 0.2 + 0.133 + 0.2 + 0.1 = 0.633 seconds, so eight take about 5.1.
            // Each starts and ends with the handle down; the stroke after the loop brings it back
            // to where it was pressed.
            for (int swing = 0; swing < 8; ++swing) {
                player.moveBy(up, StrokeSpeed);
                player.wait(0.133f);
                player.moveBy(down, StrokeSpeed);
                player.wait(0.1f);
            }
            player.moveBy(up, StrokeSpeed);
            player.release();
        });
        player.waitUntil([] { return note3->usable; }, "the hatch is open");
        player.tap(note3);
        player.clue({.question = "A panel of twelve rings with arrows, a notch above each. How is it solved?",
                     .puzzle = camPedestal,
                     .shownIn = {camPedestal},
                     .answer = "Turn every ring until its arrow points up at its notch",
                     .notes = {"t5level16Note1"}});
        turnHome(player, I3RotatorList);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(zoomPalm);
        for (int blow = 0; blow < 3; ++blow) player.tap(treeTrunkTarget);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The way in from outside, as the struct above sits in an unnamed namespace and cannot be named
// elsewhere.
template <>
void walkThrough<155>(Player& player) {
    Walkthrough155::play(player);
}

} // namespace tolvane
