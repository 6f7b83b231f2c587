/*
 * Plays the level from its first note to the portal as one fixed script, with the moves made
 * through the player it is handed. Later steps rely on what earlier ones opened, so a wait on the
 * scene's state follows a move whose result the script needs. The two side puzzles set the door
 * puzzle's buttons again, to other figures.
 */
#include "levels/episode5/141/Level141.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from the level lets the script use its names unqualified; play has no object and its
// lambdas capture nothing, so the elements must be static.
struct Walkthrough141 : Level141 {
    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        // Tried while the door is still shut; the same zoom is tapped once the door has sunk.
        player.expectOutOfReach(zoomDock);

        player.quest(Quest::OpenDoor);
        player.tap(zoomFirstDoor);
        player.slide(Door, 0.5f);
        player.waitUntil([] { return isAtEnd(Door); }, "the door has sunk");

        player.quest(Quest::PullHandle);
        player.tap(zoomDock);
        player.slide(Lever, 1);
        // The ferry's value runs from 0 at the quay to 1 at the far landing, which the spinner's
        // turn waits for below.
        player.waitUntil([] { return closeEnough(Ferry->current, 0); }, "the ferry is back at the quay");

        player.aside();
        player.tap(note2);

        player.quest(Quest::RideTheFerry);
        player.tap(zoomFerryEnd);
        player.expectOutOfReach(zoomCross);
        player.circle(SpinnerHandle, 1);
        player.waitUntil([] { return closeEnough(Ferry->current, 1); }, "the ferry is at the far landing");
        player.tap(zoomCross);

        player.quest(Quest::SolveButtonsPuzzle);
        player.inspect(zoomSlabL);
        player.clue({.question =
                         "Which of the twelve buttons on the slab, in its three rows of four, must be pressed in "
                         "to open the temple's door?",
                     .puzzle = camSlabR,
                     .shownIn = {camSlabL},
                     .answer = gridAnswer(buttonsCorrect, ButtonsPerRow) + "\n(or exactly the other six)"});
        player.tap(zoomSlabR);
        player.setButtons(Button_List, buttonsCorrect);
        player.waitUntil([] { return isAtEnd(Door2); }, "the temple's door is open");
        player.settle();

        player.aside();
        player.clue({.question = "Which of the same twelve buttons send aside the three covers on the stone across "
                                 "the shore?",
                     .puzzle = camSlabR,
                     .shownIn = {camMain},
                     .answer = gridAnswer(buttonsCorrectNote1, ButtonsPerRow) + "\n(or exactly the other four)"});
        // The door's figure is still set on these buttons. This one presses eight of the twelve,
        // its complement being four; the drawer's presses five, its complement being seven.
        player.setButtons(Button_List, buttonsCorrectNote1);
        player.waitUntil([] { return isAtEnd(PuzzlePanelHint0); }, "the covers are aside");
        player.back();
        player.inspect(zoomSlabL);
        player.clue({.question = "And which of them open the drawer under the buttons, where a page is kept?",
                     .puzzle = camSlabR,
                     .shownIn = {camSlabL},
                     .answer = gridAnswer(buttonsCorrectNote2, ButtonsPerRow) + "\n(or exactly the other seven)"});
        player.tap(zoomSlabR);
        player.setButtons(Button_List, buttonsCorrectNote2);
        player.waitUntil([] { return isAtEnd(note3Door); }, "the drawer is open");
        player.tap(note3);
        player.back();

        player.quest(Quest::GetPortalKey_PlacePortalKey);
        player.tap(zoomTemple, PortalKeyPickUp);
        // The first slot pulses until the key is taken up from it.
        player.wait(1.5f);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The struct is local to this file, so other code reaches the script through this specialization.
template <>
void walkThrough<141>(Player& player) {
    Walkthrough141::play(player);
}

} // namespace tolvane
