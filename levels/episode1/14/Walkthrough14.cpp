/*
 * Plays level 14 from the first note to the tap on the portal, driving a Player through one fixed
 * sequence of taps, slides and item uses. The same stops and button patterns that set the puzzles
 * also build the text of the clues, so answer and action come from one source. Each stretch relies
 * on what the one before it opened: waits hold the route until a mechanism has finished moving,
 * and checks that something is still out of reach stand before the step that frees it.
 */
#include "levels/episode1/14/Level14.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Derives from the level so that its elements, cameras, quests and answer tables can be named here
// without a qualifier. It has no state of its own, since everything in it is static.
struct Walkthrough14 : Level14 {
    // The modulo folds hotspot indices that reach Stops back onto the first stops, so the result
    // stays below Stops and can be compared with a wanted stop.
    static int stopOf(const Element* rotor) { return pickHotspotIndex(rotor, hotspots7) % Stops; }

    /// Taps the rotor round, a sixth at a time, letting it come to rest after each tap, until it stands on the stop.
    static void turnTo(Player& player, Element* rotor, int stop) {
        // The stop is read before the first tap, so a rotor that already stands right is not
        // touched. The wanted stop must lie from 0 to Stops - 1, or the loop has no end.
        while (stopOf(rotor) != stop) {
            player.tap(rotor);
            // Without this wait the next reading would fall in the middle of a turn, and the loop
            // could tap once too often.
            player.waitUntil([rotor] { return rotor->current == rotor->target; }, "the rotor rests");
        }
    }

    // The rotors are set one after the other, and the second is touched only once the first rests
    // on its stop.
    static void setMill(Player& player, Element* first, Element* second, std::array<int, 2> stops) {
        turnTo(player, first, stops[0]);
        turnTo(player, second, stops[1]);
    }

    // Turns the level's fixed array of sixteen into the list that setButtons takes, in the same
    // order, since the patterns are matched to the buttons by position.
    static ElementList buttons() {
        const std::array<Element*, 16> all = chestButtons();
        return {all.begin(), all.end()};
    }

    /// A mill's two rotors by where the blade of each points, as a clock's hand.
    static std::string millAnswer(std::array<int, 2> stops) {
        // Scales a stop to the twelve hours of a dial: with the six stops of a rotor that turns by
        // sixths, stop 1 gives 2 o'clock and stop 5 gives 10. Stop 0 would give hour 0, so it is
        // written as 12.
        const auto hour = [](int stop) {
            const int h = stop * 12 / Stops;
            return std::to_string(h == 0 ? 12 : h) + " o'clock";
        };
        return "left rotor's blade at " + hour(stops[0]) + ", right rotor's at " + hour(stops[1]) +
               " (or the other way round)";
    }

    // Ends in the middle of a sentence on purpose, as each of the two mill clues adds its own
    // ending.
    static constexpr std::string_view millQuestion =
        "Each mill has two rotors that turn a sixth at a tap, each with one blade. Where must each rotor's blade "
        "point, as a clock's hand, to set ";

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        // The mills of the lens stand on the terrace that only the stairs reach, and the first mill's rotors wait
        // under its lid.
        player.tap(middle);
        // These checks must come before the first mill is solved, because the stairs it raises
        // lead to these places.
        player.expectOutOfReach(middleAfterSteps);
        for (const Element* beyond : {machine2Zoom, machine3Zoom, machine4Zoom}) player.expectOutOfReach(beyond);
        player.backTo(camDownMiddle);
        player.tap(middleLeft);
        player.expectOutOfReach(note3);
        player.tap(machine1Zoom);
        player.expectOutOfReach(m1r1);
        player.backTo(camDownMiddle);

        player.quest(Quest::GetPickaxe);
        player.tap(item_pick);

        player.quest(Quest::OpenLid1);
        player.tap(middleLeft);
        // The lever waits behind the cracked stones, and the first mill's rotors under its lid.
        player.expectOutOfReach(leverSteps);
        player.use(Items::PickAxe, downCrackedWall);
        player.slide(leverSteps, downCrackedLever, 0.7f, {0, -1});

        player.quest(Quest::SolveWind1);
        const std::string firstQuestion = std::string(millQuestion) + "this mill going?";
        player.clue({.question = firstQuestion,
                     .puzzle = camMachine1,
                     .shownIn = {camAirPuzzle_1},
                     .answer = millAnswer(firstMillStops),
                     .notes = {"t1level14Note1"}});
        player.tap(machine1Zoom);
        setMill(player, m1r1, m1r2, firstMillStops);
        // The later tap on middleAfterSteps needs the stairs, so the route does not leave the mill
        // until they have stopped moving.
        player.waitUntil([] { return isAtEnd(stairs); }, "the stairs are up");
        player.backTo(camDownMiddle);

        player.aside();
        player.inspect(downLeftUp);

        player.quest(Quest::BreakWall);
        player.tap(middle);
        player.inspect(airPuzzle_1);
        player.tap(middleAfterSteps, steps, topDoor);
        // The pick taken at the start is used here for the second time, and a third time on the
        // pillar, without being fetched again.
        player.use(Items::PickAxe, topCrackedWall);

        player.aside();
        player.tap(topZoom, note2);
        player.tap(topLeft);
        player.inspect(leftPuzzle);

        player.quest(Quest::SolveWind2);
        const std::string lensQuestion =
            std::string(millQuestion) + "each of the three mills of the upper terraces going?";
        // One clue serves three mills: all of them are set to lensMillStops, so it is asked once,
        // before the first of them.
        player.clue({.question = lensQuestion,
                     .puzzle = camMachine2,
                     .shownIn = {camLeftPuzzle, camMachine3, camMachine4},
                     .answer = "on each of the three: " + millAnswer(lensMillStops),
                     .notes = {"t1level14Note1"}});
        player.backTo(camStepsUp);
        player.tap(machine2Zoom);
        setMill(player, m2r1, m2r2, lensMillStops);
        player.backTo(camMiddleAfterSteps);
        player.tap(machine3Zoom);
        setMill(player, m3r1, m3r2, lensMillStops);
        player.back();
        player.tap(machine4Zoom);
        setMill(player, m4r1, m4r2, lensMillStops);

        player.quest(Quest::BreakPillars);
        player.back();
        player.tap(steps, topDoor, topZoom);
        player.use(Items::PickAxe, crackedPillar);
        player.settle();

        player.quest(Quest::SolveRotations);
        player.backTo(camDownMiddle);
        player.inspect(downRightSteps);
        player.expectOutOfReach(chest);
        player.tap(downRightPuzzle);
        player.clue({.question =
                         "The ball sits in a cage of three rings that turn. How must the rings stand before the "
                         "button is pressed?",
                     .puzzle = camDownRightPuzzle,
                     .shownIn = {camDownRightUp},
                     .answer = "every ring on its mark, as the stone on the right at the foot of the quarter shows"});
        // All the rings share one target stop, and the button may be pressed only after the last
        // of them has come to rest.
        for (Element* ring : ball1r) turnTo(player, ring, ringStop);
        player.tap(submitBtn);

        player.quest(Quest::GetKey);
        // The chest was out of reach a moment ago. Waiting for its usable flag keeps the walk back
        // from starting before the way exists.
        player.waitUntil([] { return chest->usable; }, "the bridge is out");
        player.backTo(camDownMiddle);
        player.tap(middle, chest);
        // The key lies in the case under the lid until the figure opens it.
        player.expectOutOfReach(item_chestKeyPickUp);
        player.clue({.question = "Which of the chest's sixteen buttons must be pressed to open its lid? Draw the four "
                                 "rows, X for pressed and . for not.",
                     .puzzle = camChest,
                     .shownIn = {camTop},
                     .answer = gridAnswer(keyPattern, 4)});
        player.setButtons(buttons(), keyPattern);
        player.waitUntil([] { return isAtEnd(keyLid); }, "the lid is open");
        player.tap(item_chestKeyPickUp);

        player.aside();
        std::array<int, 16> secret{};
        // Repeats the one row four times, so every column of the grid is the same throughout:
        // button 5, the second of the second row, takes secretRow[1], as do buttons 1, 9 and 13.
        for (std::size_t i = 0; i < secret.size(); ++i) secret[i] = secretRow[i % 4];
        player.clue({.question = "Which of the chest's sixteen buttons must be pressed to open the flap by the lever, "
                                 "over the third page? Draw the four rows, X for pressed and . for not.",
                     .puzzle = camChest,
                     .shownIn = {camDownLeftUp},
                     .answer = gridAnswer(secret, 4),
                     .notes = {"t1level14Note3"}});
        // The same sixteen buttons now take the second figure. This comes after the key is picked
        // up, so the lid no longer depends on the pattern being left as it was.
        player.setButtons(buttons(), secret);
        player.waitUntil([] { return isAtEnd(flap); }, "the flap is open");
        player.settle();
        player.backTo(camDownMiddle);
        player.tap(middleLeft, note3);

        player.quest(Quest::UseKey);
        player.backTo(camDownMiddle);
        // The walk goes back to the chest because the key's place and the portal are reached from
        // there.
        player.tap(middle, chest);
        player.use(Items::Key, portalPlacement);
        player.tap(portal);
    }
};

} // namespace

// Ties the route to the level's number, so that code asking for walkThrough<14> gets this one.
template <>
void walkThrough<14>(Player& player) {
    Walkthrough14::play(player);
}

} // namespace tolvane
