/*
 * Plays level 10 from start to finish through a Player, quest by quest, and records a clue just
 * before each puzzle is solved. Answers are computed from the level's own tables (the signal keys,
 * gridPullers and hintMap), so clue text and key presses come from the same data. The steps form
 * one fixed chain: a door, gate or item moved by one step is waited for before a later step goes
 * through it or picks it up.
 */
#include "levels/episode1/10/Level10.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Deriving from Level10 lets the static functions here name the level's elements and tables
// unqualified. No instance is created, and the wait conditions capture nothing, so they read the
// elements' current state each time they are called.
struct Walkthrough10 : Level10 {
    /// Holds the key for a short or a long signal, as the drum shows it, and lets the light die down.
    static void signal(Player& player, const Element* key, std::span<const Signal> figure) {
        for (Signal press : figure) {
            player.press(key);
            // Only a long signal adds a hold between press and release. For Long, Short the key is
            // held 0.6, released, then pressed and released at once.
            if (press == Signal::Long) player.wait(0.6f);
            player.release();
        }
    }

    /// Sets the pullers to the stops that the grid's chart shows, and lets the board rise and sink.
    static void setPullers(Player& player, std::array<int, 2> stops) {
        player.slide(puller1, float(stops[0]));
        player.slide(puller2, float(stops[1]));
        player.wait(1.2f);
    }

    /// Sinks the grid's keys where the board's stones are sunk.
    static void setGrid(Player& player, const ElementList& grid, int row) {
        std::array<int, BoardStones> sunk{};
        // hintMap is flat, with BoardStones entries per row, and a negative entry means a sunk
        // stone. With nine stones, row 2 covers entries 18 to 26; a value of -1 at entry 20 sets
        // sunk[2] to 1.
        for (int i = 0; i < BoardStones; ++i) sunk[std::size_t(i)] = hintMap[std::size_t(row * BoardStones + i)] < 0;
        player.setButtons(grid, sunk);
    }

    // Converts a grid's index into its hintMap row, using the same two stops that play() hands to
    // setPullers, so the board on show and the keys pressed stay in step when gridPullers changes.
    static int rowOf(int grid) {
        return boardRow(gridPullers[std::size_t(grid)][0], gridPullers[std::size_t(grid)][1]);
    }

    // Builds the answer from the same figure that signal() plays afterwards. The text in opens
    // completes the question's sentence, so it must read as a verb phrase without a question mark.
    static void songClue(Player& player, Element* view, std::span<const Signal> figure, std::string_view opens,
                         std::vector<const Element*> shownIn,
                         std::vector<std::string_view> notes = {"t1level10Note1"}) {
        std::string answer;
        // The separator is left out while the answer is still empty, so Long, Short, Long gives
        // "long, short, long" and an empty figure gives an empty answer.
        for (const Signal press : figure)
            answer += std::string(answer.empty() ? "" : ", ") + (press == Signal::Long ? "long" : "short");
        const std::string question =
            "The stone key lights a round lamp when held for a breath and a long one when held "
            "for a slow count of three. Which holds, short or long and in which order, " +
            std::string(opens) + "?";
        player.clue({.question = question,
                     .puzzle = view,
                     .shownIn = std::move(shownIn),
                     .answer = answer,
                     .notes = std::move(notes)});
    }

    static void gridClue(Player& player, Element* view, int grid) {
        std::array<int, BoardStones> sunk{};
        // Must keep the same test as setGrid, otherwise the clue would describe a different
        // pattern from the one played.
        for (int i = 0; i < BoardStones; ++i)
            sunk[std::size_t(i)] = hintMap[std::size_t(rowOf(grid) * BoardStones + i)] < 0;
        player.clue({.question = "The grid of nine tiles opens its door when the right tiles are pressed. Which? Draw "
                                 "the three rows, X for pressed and . for not.",
                     .puzzle = view,
                     .shownIn = {view, camHint},
                     .answer = gridAnswer(sunk, 3),
                     .notes = {"t1level10Note2"}});
    }

    static void play(Player& player) {
        player.aside();
        // The key is checked here as unreachable and is picked up only after plankPlaced has been
        // tapped and the key has come to its end.
        player.expectOutOfReach(item_chestKeyFloor);

        player.quest(Quest::OpenRightDoor1);
        player.tap(step1, step2);
        player.expectOutOfReach(stepRight1);
        player.tap(sim1);
        songClue(player, camSimon1, signals1Key, "open the door beside it", {camSimon1});
        signal(player, button, signals1Key);
        // Any position past 0.9 counts as open, so the wait does not depend on the door reaching
        // an exact end value.
        player.waitUntil([] { return doorRight1->current > 0.9f; }, "the first right door is open");
        player.back();

        player.quest(Quest::OpenRightDoor2);
        player.tap(stepRight1, sim3);
        songClue(player, camSimon3, signals3Key, "open the door beside it", {camSimon3});
        signal(player, button3, signals3Key);
        player.waitUntil([] { return doorRight2->current > 0.9f; }, "the second right door is open");
        player.back();

        player.quest(Quest::GetPlank);
        player.tap(stepRight2, zoomHint);
        // The index ties a grid's parts together: 0 goes with camC1, gList and doorStraight, 1
        // with camC2, jList and doorLeft, 2 with camC3, hList and doorLeft4. The pullers are set
        // anew before each grid.
        setPullers(player, gridPullers[0]);
        player.backTo(camStep2);
        player.tap(step3);
        player.tap(zoomC1);
        gridClue(player, camC1, 0);
        setGrid(player, gList, rowOf(0));
        player.waitUntil([] { return doorStraight->current > 0.9f; }, "the straight door is open");
        player.settle();
        player.back();
        player.tap(step4, item_plank);
        player.pauseQuest();

        player.aside();
        player.tap(note1);

        player.quest(Quest::GetScrew);
        player.backTo(camStep2);
        player.tap(stepRight1, stepRight2, zoomHint);
        setPullers(player, gridPullers[1]);
        player.backTo(camStep1);
        player.tap(zoomC2);
        gridClue(player, camC2, 1);
        setGrid(player, jList, rowOf(1));
        player.waitUntil([] { return doorLeft->current > 0.9f; }, "the left door is open");
        player.settle();
        player.back();
        player.tap(stepLeft1);
        player.expectOutOfReach(item_pole);
        player.tap(lookoutZoom, item_conductor);

        player.quest(Quest::UseScrew);
        player.back();
        player.use(Items::Conductor, placeConductor);
        // The short beam is the expected result at this point; the receiver is moved later, in the
        // GetPole quest.
        player.waitUntil([] { return rayBounceBad->visible; }, "the beam falls short of the receiver");
        player.settle();

        player.quest(Quest::OpenPoleAndPlankDoor);
        player.back();
        player.tap(step2, stepRight1, stepRight2, stepRight3, sim2);
        songClue(player, camSimon2, signals2AKey, "open the door to the ramp", {camRight3});
        // button2 serves two figures: signals2AKey opens doorRight3 here, and signals2BKey opens
        // doorRight4 later. Each wait therefore has to test its own door.
        signal(player, button2, signals2AKey);
        player.waitUntil([] { return doorRight3->current > 0.9f; }, "the ramp's door is open");
        player.back();

        player.quest(Quest::GetPole);
        player.backTo(camStep1);
        player.tap(stepLeft1);
        player.slide(receiver, 1);
        // Both conditions are needed before the tap: the pole must be usable and must also have
        // finished falling.
        player.waitUntil([] { return item_pole->usable && isAtEnd(item_pole); }, "the clamps let the pole fall");
        player.settle();
        player.tap(item_pole);

        player.quest(Quest::UsePole);
        player.back();
        player.tap(step2, stepRight1, stepRight2, stepRight3, stepRight4);
        player.use(Items::Pole, placePole);

        player.quest(Quest::UsePlank);
        // The plank is used on the same target as the pole, after it. The later tap on plankPlaced
        // relies on both having been placed.
        player.use(Items::Plank, placePole);

        player.quest(Quest::OpenKeyDoor);
        player.back();
        player.tap(sim2);
        songClue(player, camSimon2, signals2BKey, "open the door of the key's room", {camSimon2});
        signal(player, button2, signals2BKey);
        player.waitUntil([] { return doorRight4->current > 0.9f; }, "the key's door is open");
        player.back();

        player.quest(Quest::GetKey);
        player.tap(stepRight4, plankPlaced);
        player.waitUntil([] { return isAtEnd(item_chestKeyFloor); }, "the key has rolled into its room");
        player.back();
        player.tap(stepRight5, item_chestKeyFloor);
        player.pauseQuest();

        player.aside();
        player.tap(note2);

        player.quest(Quest::UseKey);
        player.backTo(camRight2);
        player.tap(zoomHint);
        setPullers(player, gridPullers[2]);
        player.backTo(camStep1);
        player.tap(stepLeft1);
        // The drag is made on gate2Proxy, while the wait below tests gate2 itself.
        player.slide(gate2Proxy, gate2, 1);
        player.waitUntil([] { return isAtEnd(gate2); }, "the gate is down");
        player.tap(insideTurnAround, zoomLeft3);
        player.tap(zoomC3);
        gridClue(player, camC3, 2);
        setGrid(player, hList, rowOf(2));
        player.waitUntil([] { return doorLeft4->current > 0.9f; }, "the stair's door is open");
        player.settle();
        player.back();
        player.tap(zoomLeft4, zoomLeft5);
        player.use(Items::Key, placeKey);

        // The key turns, and the gate's own key comes up in its place: the case's figure opens the flap.
        player.aside();
        player.expectOutOfReach(note3);
        // button4 becomes visible only some time after the key is used, so the signal must not
        // start before this wait ends.
        player.waitUntil([] { return button4->visible; }, "the gate's key is up");
        songClue(player, camTop, signals4Key, "open the flap over the third page", {camInsideTurn, camLeftB},
                 {"t1level10Note1", "t1level10Note3"});
        signal(player, button4, signals4Key);
        player.waitUntil([] { return isAtEnd(flap); }, "the flap is open");
        player.settle();
        // Reaching the note means leaving the close view, which is why zoomLeft4 and zoomLeft5 are
        // tapped a second time on the way to the portal.
        player.back(2);
        player.tap(note3);
        player.tap(zoomLeft4, zoomLeft5, portal);
    }
};

} // namespace

// Walkthrough10 sits in an unnamed namespace and cannot be named from other translation units, so
// this specialization for level 10 is its entry point.
template <>
void walkThrough<10>(Player& player) {
    Walkthrough10::play(player);
}

} // namespace tolvane
