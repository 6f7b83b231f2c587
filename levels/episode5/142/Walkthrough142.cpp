/*
 * Plays level 142 from the first note to the portal by giving a Player the taps, slides, turns and
 * item uses that solve it, in the one order the level is meant to open up. Each riddle is first
 * put as a clue with its question and answer, then solved on the spot. Waits on the level's own
 * state stand between a solution and the step that relies on what it opens. Targets and most
 * solutions come from Level142's static members.
 */
#include "levels/episode5/142/Level142.h"
#include "tools/player/Player.h"

#include <string>

namespace tolvane {
namespace {

// Inherits only to use the level's elements and tables by their bare names; both methods are
// static, so no object is needed.
struct Walkthrough142 : Level142 {
    /// Each light that is marked in turn, counted from the left of the row, and where the dial's pointer must then
    /// stand.
    static std::string dialAnswer() {
        // Indexed by the dial's stop, clockwise from stop 0 at the top, so stop 2 reads "right".
        // The order must follow the stops, or the answer would describe another turn than the one
        // `play` makes.
        static constexpr const char* ways[] = {"up",   "up and to the right",  "right", "down and to the right",
                                               "down", "down and to the left", "left",  "up and to the left"};
        std::string answer;
        for (int step = 0; step < RightSteps; ++step)
            answer += "light " + std::to_string(buttonsRightCorrect[step] + 1) + " from the left: the pointer " +
                      ways[rotatorRightCorrect[step]] + "\n";
        return answer;
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveHandles_GetKey);
        player.tap(zoomHouseDoor);
        player.clue({.question = "The house door has two handles in slots numbered 0 at the top to 9 at the foot. To "
                                 "which numbers must the left and the right handle be set, and in which order, to open "
                                 "it?",
                     .puzzle = camHouseDoor,
                     .shownIn = {camHouseDoor},
                     .answer = "first both at 9, then the left at 3 and the right at 1"});
        // The end of the slide, 1, is slot 9 of the clue. Both handles must get there and draw the
        // bolts before the second setting is made.
        player.slide(DoorHandle0, 1);
        player.slide(DoorHandle1, 1);
        player.waitUntil([] { return isAtEnd(DoorHousePuzzleL); }, "the bolts are drawn");
        // Entries 2 and 3 hold the second setting, left then right. The cast makes the division a
        // floating one, so a slot between the ends gives a fraction of the slide.
        player.slide(DoorHandle0, float(handlesCorrect[2]) / HandleStops);
        player.slide(DoorHandle1, float(handlesCorrect[3]) / HandleStops);
        player.waitUntil([] { return isAtEnd(DoorHouse); }, "the house door has sunk");
        player.tap(zoomHouse, keyPickup);

        player.aside();
        player.clue({.question = "In the house two potted palms stand either side of the pedestal. In which order must "
                                 "they be touched to open it?",
                     .puzzle = camHouse,
                     .shownIn = {camHouse},
                     .answer = "left, right, left, left, right, right"});
        // The taps follow the table, while the clue spells the order out by hand; a change to one
        // needs the same change in the other.
        for (const int plant : Note3Correct1) player.tap(plant == 0 ? note3PlantL : note3PlantR);
        player.waitUntil([] { return isAtEnd(note3Pedestal); }, "the pedestal has turned");
        player.tap(note3);
        player.back(2);

        player.quest(Quest::PlaceKey_ClimbUp);
        player.tap(zoomCross1, zoomPuzzleB);
        player.use(Items::Key, keyBase);
        player.waitUntil([] { return isAtEnd(Ladder0); }, "the ladder stands against the rock");
        player.back();
        player.tap(zoomLever);

        player.aside();
        player.tap(note2);

        player.quest(Quest::PullHandle_CrossBridge);
        player.slide(Lever, 1);
        player.waitUntil([] { return isAtEnd(dockBridge); }, "the bridge is down");
        player.tap(zoomCross2);

        player.quest(Quest::SolveLeftPuzzle);
        player.tap(zoomPuzzleD1);
        player.clue({.question = "Which of the ten buttons, in their two rows of five, must be pressed in to raise the "
                                 "stones over the panel?",
                     .puzzle = camPuzzleD1,
                     .shownIn = {camPuzzleD1},
                     .answer = gridAnswer(buttonsCorrect1, ButtonsPerRow) + "\n(or exactly the other five)"});
        player.setButtons(D1ButtonList, buttonsCorrect1);
        player.waitUntil([] { return isAtEnd(D1Hint0); }, "the stones are up");
        player.clue({.question = "And which of them must be pressed in to raise the ladder to the portal's terrace?",
                     .puzzle = camPuzzleD1,
                     .shownIn = {camPuzzleD1},
                     .answer = gridAnswer(buttonsCorrect2, ButtonsPerRow) + "\n(or exactly the other four)"});
        // The same ten buttons take a second pattern, so this must wait until the first has raised
        // the stones. The clue's "other four" means that six are pressed in here.
        player.setButtons(D1ButtonList, buttonsCorrect2);
        player.waitUntil([] { return isAtEnd(Ladder1); }, "the second ladder stands");
        player.back();

        player.quest(Quest::SolveRightPuzzle_GetPortalKey);
        player.tap(zoomPuzzleD2);
        player.clue({.question =
                         "One light of the row of eight is marked at a time. To which stop of its eight must the "
                         "dial be turned for each light that is marked, until the little door opens?",
                     .puzzle = camPuzzleD2,
                     .shownIn = {camPuzzleD2},
                     .answer = dialAnswer()});
        for (int step = 0; step < RightSteps; ++step) {
            // With eight stops, stop 2 is 2 / 8 = 0.25, the quarter turn that `dialAnswer` calls
            // right.
            player.turn(D2Rotator, float(rotatorRightCorrect[step]) / RotatorStops);
            // The level's index must pass this step before the dial moves on: after step 0 it has
            // to be at least 1.
            player.waitUntil([step] { return rightPuzzleIndex > step; }, "the dial's stop is taken");
        }
        player.waitUntil([] { return isAtEnd(D2Door); }, "the little door is open");
        player.tap(PortalKeyPickup);
        player.back();

        player.quest(Quest::ClimbUp_PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// Stands outside the unnamed namespace, since a specialization must be declared in a namespace
// that encloses its template.
template <>
void walkThrough<142>(Player& player) {
    Walkthrough142::play(player);
}

} // namespace tolvane
