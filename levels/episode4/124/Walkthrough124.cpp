/*
 * Plays level 124 through to the portal by driving a Player over the level's own elements, quest
 * by quest. At a puzzle it zooms in, states the clue, enters the solution through walk or carry,
 * and waits for the door or gate to finish moving before it goes on. The order is binding: keys,
 * rods and the handle gained in one quest are used in later ones, and discs and stairs are left
 * standing as the next steps expect them.
 */
#include "levels/episode4/124/Level124.h"
#include "tools/player/Player.h"

#include <utility>

namespace tolvane {
namespace {

// Derives from the level so that its static steps can name the level's elements unqualified; no
// object of it is made here.
struct Walkthrough124 : Level124 {
    /// Taps the board's tiles in this order, each once it answers.
    static void walk(Player& player, const ElementList& tiles, std::initializer_list<int> order) {
        const ElementList board = tiles;
        // The numbers are zero-based places in the list, not the numbers painted on the stones,
        // and nothing checks their range. On the first board, read row by row in threes, 1, 4, 7,
        // 8 are the top middle, middle, bottom middle and bottom right.
        for (int k : order) player.tap(board[std::size_t(k)]);
    }
    /// Carries the top disc of one rod onto another, and lets it land.
    static void carry(Player& player, const std::vector<Element*>& rods,
                      std::initializer_list<std::pair<int, int>> moves) {
        // Each pair is (from, to) as indices into rods. Both swap pointers must be null again
        // before the next pair starts, or its first tap would fall into a move still under way.
        for (const auto& [from, to] : moves) {
            player.tap(rods[std::size_t(from)]);
            player.tap(rods[std::size_t(to)]);
            player.waitUntil([] { return !discSwap && !discToSwap; }, "the disc has landed");
        }
    }

    static void play(Player& player) {
        player.aside();
        player.tap(RockMover);
        player.waitUntil([] { return note2->usable; }, "the rock has rolled off the page");
        player.tap(note2);
        player.tap(note1);

        player.quest(Quest::SolvePathPuzzle1_GetKey1);
        player.tap(zoomA1);
        player.clue({.question = "In which order must the board's stones be tapped, and which not at all?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = "The stones numbered on the stele, 1 to 4: the top middle, the middle, the bottom "
                               "middle, the bottom right; no other"});
        // These stones match the clue's answer one for one, so a change to either needs the same
        // change in the other.
        walk(player, A1rotateList, {1, 4, 7, 8});
        player.waitUntil([] { return isAtEnd(A1Door); }, "the chest's door is down");
        player.tap(keyPickup00);

        player.quest(Quest::SolveHanoiPuzzle1_GetRod1);
        player.back();
        player.tap(zoomB1);
        player.clue({.question = "How must the two discs lie on one rod, from the bottom up?",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = "The red square at the bottom, the gold round one on top"});
        const std::vector<Element*> rods1{B1target0, B1target1};
        // Two rods can only reverse a stack: red, on top at first, goes over and becomes the
        // bottom, then gold lands on it.
        carry(player, rods1, {{0, 1}, {0, 1}});
        player.waitUntil([] { return isAtEnd(B1door); }, "the stand's door is down");
        player.tap(B2rod0Pickup);

        player.quest(Quest::ActivateStairs);
        player.back();
        player.tap(zoomStairs00);
        player.clue({.question = "Which slots of the panel let the stairs rise to the terrace, and which all the way?",
                     .puzzle = camStairs00,
                     .shownIn = {camStairs00},
                     .answer = "One key in the slot marked 1 for the terrace; keys in both slots marked 2 for all the "
                               "way",
                     .notes = {"t4level6Note2"}});
        // Only the first key is in hand yet, so it goes into the slot marked 1, which gives the
        // half rise to the terrace.
        player.use(Items::Key1, keyTarget02);
        player.slide(handle00, 0.45f);
        // The handle's 0.45 is not the stairs' own position: they come to rest at 0.5. The
        // terrace's zoom must be usable as well, since it is tapped next.
        player.waitUntil([] { return isAtEnd(stairs, 0.5f) && zoomPlateau00->usable; }, "the stairs reach the terrace");

        player.quest(Quest::SolvePathPuzzle2_GetRod2);
        player.tap(zoomPlateau00, zoomCross00, zoomA2);
        player.clue({.question = "In which order must the second board's stones be tapped?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "In the order of the numbers 1 to 8 on the chest's picture; the unnumbered stones not "
                               "at all",
                     .notes = {"t4level6Note1"}});
        walk(player, A2rotateList, {1, 9, 11, 7, 4, 8, 12, 14});
        player.waitUntil([] { return isAtEnd(A2Door); }, "the chest's door is down");
        player.tap(B2rod1Pickup);

        player.quest(Quest::SolveHanoiPuzzle2);
        player.back();
        player.tap(zoomB2);
        // Both rods must stand before any disc is carried, because the discs start on the third
        // rod and the moves below need the other two.
        player.use(Items::Rod1, B2target1);
        player.use(Items::Rod2, B2target0);
        player.clue({.question = "How must the three discs lie on one rod, from the bottom up?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = "Gold round at the bottom, then the red square, then the green triangle"});
        const std::vector<Element*> rods2{B2target0, B2target1, B2target2};
        // From the top, rod 2 holds gold, green, red. Gold goes to 0, green waits on 1, red lands
        // on gold, and green follows: gold, red, green from the bottom.
        carry(player, rods2, {{2, 0}, {2, 1}, {2, 0}, {1, 0}});
        player.waitUntil([] { return isAtEnd(doorTriM); }, "the gate has risen");

        player.quest(Quest::SolvePathPuzzle3_GetRod3);
        player.back();
        player.tap(zoomStairs01, zoomPlateau01);
        player.waitUntil([] { return !rockBlock->usable; }, "the boulder has come down");
        player.settle();
        player.tap(zoomA3);
        player.clue({.question = "In which order must the third board's stones be tapped?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "1 to 5, then on from 5 along each branch of numbers: 6, 7, 8 and 6 to 10",
                     .notes = {"t4level6Note1"}});
        // Thirteen taps: five for the numbers 1 to 5, three for the branch 6 to 8 and five for the
        // branch 6 to 10.
        walk(player, A3rotateList, {1, 3, 7, 5, 9, 8, 16, 17, 11, 10, 2, 14, 15});
        player.waitUntil([] { return isAtEnd(A3Door); }, "the chest's door is down");
        player.tap(B3rod0Pickup);

        player.quest(Quest::ActivateHanoiHint_SolveHanoiPuzzle3_GetHandle);
        player.back();
        player.tap(zoomHouseLever);
        player.slide(handle, 1);
        player.waitUntil([] { return isAtEnd(HintDoor1); }, "the shrine's shutters are open");
        // The answer is seen from the shrine, not from the stand it belongs to, so the clue is
        // given between the shutters' opening and their closing.
        player.clue({.question = "How must the last stand's four discs lie on one rod, from the bottom up?",
                     .puzzle = camB3,
                     .shownIn = {camHouseLever},
                     .answer = "Green triangle, red square, gold round, blue hexagon"});
        player.waitUntil([] { return !b3hintOn; }, "the shutters have closed");
        player.back();
        player.tap(zoomB3);
        player.use(Items::Rod3, B3target1);
        const std::vector<Element*> rods3{B3target0, B3target1, B3target2};
        // From the top, rod 2 holds green, gold, blue, red. Green goes to 0, gold and blue to 1,
        // red onto green; blue then steps aside to 2 so that gold can go to 0 before it. Rod 0
        // ends as green, red, gold, blue.
        carry(player, rods3, {{2, 0}, {2, 1}, {2, 1}, {2, 0}, {1, 2}, {1, 0}, {2, 0}});
        player.waitUntil([] { return isAtEnd(B3door); }, "the stand's door is down");

        // Taken before the detour below, which pulls the solved stack apart.
        player.tap(handlePickup);

        player.aside();
        player.clue({.question = "What must be done on the last stand to open the little door in its side?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = "Gold, blue and red on the middle rod from the bottom, then the green triangle carried "
                               "four times between the outer rods",
                     .notes = {"t4level6Note3"}});
        // Starts from the solved stack on rod 0. Blue steps aside to 2, gold goes to 1, blue and
        // red follow, leaving green alone on 0; it then crosses 0 to 2 and back twice, which makes
        // the four carries.
        carry(player, rods3, {{0, 2}, {0, 1}, {2, 1}, {0, 1}, {0, 2}, {2, 0}, {0, 2}, {2, 0}});
        player.waitUntil([] { return note3->usable && isAtEnd(B3doorNote3); }, "the little door is down");
        player.tap(note3);

        player.quest(Quest::PlaceHandle);
        player.back();
        player.tap(zoomHouseLever, zoomHouse, zoomLiftPortal);
        // The handle is set in the panel now but slid only after the second key is won; from here
        // on it is handlePlaced.
        player.use(Items::Handle, liftPanelTarget);

        player.quest(Quest::SolvePathPuzzle4_GetKey2);
        player.back();
        player.tap(zoomA4);
        player.clue({.question = "In which order must the last board's stones be tapped?",
                     .puzzle = camA4,
                     .shownIn = {camA4},
                     .answer = "The gold numbers from 1 up and the red numbers from 1 up, each colour in its own "
                               "order, every numbered stone once",
                     .notes = {"t4level6Note1"}});
        // Uses each index from 1 to 22 once and never 0, so the list must hold at least 23
        // entries.
        walk(player, A4rotateList, {1, 22, 2, 5, 20, 3, 13, 16, 21, 11, 9, 17, 18, 8, 15, 7, 10, 6, 12, 14, 19, 4});
        player.waitUntil([] { return isAtEnd(A4Door); }, "the chest's door is down");
        player.tap(keyPickup01);

        player.quest(Quest::UseElevator);
        player.back();
        player.tap(zoomLiftPortal);
        player.slide(handlePlaced, 1);
        player.waitUntil([] { return isAtEnd(tunnelLift); }, "the lift is down", 30);

        player.quest(Quest::GetPortalKey_PlacePortalKey);
        player.tap(zoomStairs00);
        // The first key still sits in the slot marked 1. This tap takes it back so that it can
        // join the second key in the slots marked 2, which let the stairs rise all the way.
        player.tap(keyTarget02);
        player.use(Items::Key1, keyTarget00);
        player.use(Items::Key2, keyTarget01);
        player.slide(handle00, 0.9f);
        player.waitUntil([] { return portalKeyPickup->usable && isAtEnd(stairs); }, "the key has come up");
        player.tap(portalKeyPickup);
        // Fully raised stairs do not meet the terrace, so they come back down to 0.5 once the
        // portal key is in hand.
        player.slide(handle00, 0.55f);
        player.waitUntil([] { return zoomPlateau00->usable && isAtEnd(stairs, 0.5f); }, "the stairs meet the terrace");
        player.tap(zoomPlateau00, zoomPortal);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

// The walkthrough's struct is local to this file, so this specialization is the way in from
// outside.
template <>
void walkThrough<124>(Player& player) {
    Walkthrough124::play(player);
}

} // namespace tolvane
