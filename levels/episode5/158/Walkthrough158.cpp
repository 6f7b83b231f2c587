#include "levels/episode5/158/Level158.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough158 : Level158 {
    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.tap(zoomBridge, note4);
        player.back();
        player.tap(zoomBeach, note2, note5);
        player.back();
        player.tap(zoomBush, note6);
        player.back();
        player.tap(zoomJunk, note3);
        player.tap(zoomGate);

        player.clue({.question = "Before the portal stands a lever on a stone, and beside it a rock with a brass frame "
                                 "on its face. How is the rock made to give up what it hides?",
                     .puzzle = camGate,
                     .shownIn = {camGate},
                     .answer = "Throw the lever over to the right and back three times: on the third throw over the "
                               "rock rolls back and shows a page",
                     .notes = {"t5level0Note6"}});
        // The first throw over wakes the portal; each throw counts, over and back by turns. The game keeps no count
        // of them, which start again with the program: the throws are one gesture.
        player.asOneGesture("throw the lever over and back three times", [&] {
            for (int swing = 0; swing < SwingsToShiftTheRock; ++swing) {
                const float to = swing % 2 == 0 ? 1.0f : 0.0f;
                player.slide(Lever, to);
                player.waitUntil([to] { return Lever->current == to; }, "the lever rests at its end");
            }
        });
        player.expect(Portal->usable, "the portal is awake");
        player.waitUntil([] { return isAtEnd(SSrock) && !CameraControls::isActionCameraRunning(); },
                         "the rock has rolled back");
        player.tap(note7);
        player.tap(Portal);
    }
};

} // namespace

template <>
void walkThrough<158>(Player& player) {
    Walkthrough158::play(player);
}

} // namespace tolvane
