/*
 * Plays the level from the landing to the portal: each quest is named, its gestures are made, and
 * the script then waits for the gate, pillar or bridge that they set moving. The order matters,
 * since each step opens the way to the next. Steps under aside() collect the notes, and the checks
 * for things out of reach make sure that nothing can be had too early.
 */
#include "levels/episode4/111/Level111.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Derives from Level111 so that the level's elements, quests and figures can be named without a
// prefix.
struct Walkthrough111 : Level111 {
    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        // The way to the pillar leads through the gateway, which is still shut here.
        player.expectOutOfReach(zoomPuzzle1);

        player.quest(Quest::OpenDoor);
        player.tap(zoomDoor1);
        // The grip is slid to 0.5 and not to 1, so the wait below ends only if the gate runs the
        // rest of its way by itself.
        player.slide(handleDoor, firstDoor, 0.5f);
        player.waitUntil([] { return isAtEnd(firstDoor); }, "the gate has risen");

        player.quest(Quest::PullHandle);
        player.tap(zoomPuzzle1);
        // Until the lever has lifted the pillar, the disc on its top must not answer.
        player.expectOutOfReach(disc);
        player.slide(handle, 1);
        player.waitUntil([] { return isAtEnd(puzzle1Pillar); }, "the pillar has risen");

        player.aside();
        player.tap(note2);

        player.quest(Quest::RaiseBridge);
        player.clue({.question =
                         "How far must the disc on the pillar be turned, and which way, so that its groove runs "
                         "with the two grooves of the stone round it?",
                     .puzzle = camPuzzle1,
                     .shownIn = {camPuzzle1},
                     .answer = "An eighth of a turn clockwise (or three eighths the other way): its groove then runs "
                               "up the slope, in one line with the two grooves of the stone"});
        // 0.125 of a turn is 45 degrees. The groove is a straight line and looks the same after
        // half a turn, so 0.125 - 0.5 = -0.375, three eighths the other way, fits the clue as
        // well.
        player.circle(disc, 0.125f);
        player.waitUntil([] { return isAtEnd(Bridge); }, "the bridge has risen");
        player.settle();

        player.quest(Quest::SolveButtonsPuzzle);
        player.tap(zoomPuzzle2);
        player.inspect(zoomPuzzle2L);
        player.clue({.question = "Which of the twelve buttons on the post, in its three rows of four, must be pressed "
                                 "in to open the gate of the upper terrace?",
                     .puzzle = camPuzzle2R,
                     .shownIn = {camPuzzle2L},
                     .answer = gridAnswer(buttonsCorrect, ButtonsPerRow) + "\n(or exactly the other six)"});
        player.tap(zoomPuzzle2R);
        player.setButtons(buttonList, buttonsCorrect);
        player.waitUntil([] { return isAtEnd(portalDoor); }, "the terrace's gate is open");
        player.settle();

        player.aside();
        player.expectOutOfReach(note3);
        player.clue({.question = "And which of the same twelve buttons open the post's little hatch, where a page is "
                                 "kept?",
                     .puzzle = camPuzzle2R,
                     .shownIn = {camMain},
                     .answer = gridAnswer(buttonsCorrectNote, ButtonsPerRow) + "\n(or only the two at the ends of "
                                                                               "the middle row)"});
        // The buttons still stand in the first figure here. The terrace's gate must stay open
        // while they change, as the script goes through it next.
        player.setButtons(buttonList, buttonsCorrectNote);
        player.waitUntil([] { return isAtEnd(note3Door); }, "the hatch is open");
        player.tap(note3);
        player.back();

        player.quest(Quest::GetPortalKey_PlacePortalKey);
        player.tap(zoomDoor2, zoomPortal, portalKeyPickUp);
        // The first slot pulses until the key is taken up from it.
        player.wait(1.5f);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<111>(Player& player) {
    Walkthrough111::play(player);
}

} // namespace tolvane
