/*
 * Plays the first level from its opening to the portal as a fixed script of player calls. The
 * entry point walkThrough<1> hands its player to Walkthrough1::play, which takes the quests in the
 * order they are solved. Between moves the script states what must still be out of reach, so it
 * exercises the level's barriers as well as its solution. Such a check belongs before the step
 * that opens the way: bridgeZoom is expected to be barred until the gate has been slid.
 */
#include "levels/episode1/1/Level1.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from Level1 lets the script use the level's own elements and masks by their plain
// names.
struct Walkthrough1 : Level1 {
    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.expectOutOfReach(bridgeZoom);

        player.quest(Quest::LowerTheGate);
        player.slide(gate, 0.7f);

        player.quest(Quest::OpenBridge);
        player.tap(bridgeZoom);
        player.expectOutOfReach(overBridge);
        player.slide(doorLockR, 1);
        player.slide(doorLockL, 1);

        player.aside();
        player.tap(note2);

        player.quest(Quest::SolveKeypad);
        player.tap(overBridge);
        player.expectOutOfReach(climbUp);
        // The key and the portal are on the roof, and only the roof reaches them.
        player.expectOutOfReach(itemKey);
        player.expectOutOfReach(placeKey);
        player.inspect(leftWall);
        player.clue({.question = "Which of the panel's twenty-five glyphs must be pressed to open the door? Draw the "
                                 "five rows, X for pressed and . for not.",
                     .puzzle = camDevice,
                     .shownIn = {camWallLeft, camOverBridge},
                     .answer = gridAnswer(correctMask, 5),
                     .notes = {"t1level1Note2"}});
        player.tap(deviceZoom);
        player.setButtons(gList, correctMask);
        // The script goes on once mainDoor has reached its end, not as soon as the last button is
        // set.
        player.waitUntil([] { return isAtEnd(mainDoor); }, "the door is open");
        player.settle();

        player.aside();
        player.back();
        player.inspect(rightWall);
        player.clue(
            {.question = "Which glyphs of the panel open the small flap beside it? Draw the five rows, X for "
                         "pressed and . for not.",
             .puzzle = camDevice,
             .shownIn = {camWallRight},
             .answer = gridAnswer(secret1Mask, 5) + "\n(the spiral as carved; it opens in any of its four turns)"});
        player.expectOutOfReach(note3);
        player.tap(deviceZoom);
        // The same panel takes a second figure here, so this must follow the wait for mainDoor,
        // which depends on correctMask.
        player.setButtons(gList, secret1Mask);
        player.waitUntil([] { return isAtEnd(flap); }, "the flap is open");
        player.settle();
        player.back();
        player.tap(note3);

        player.quest(Quest::GetKey);
        player.tap(climbUp, itemKey);

        player.quest(Quest::UseKey);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<1>(Player& player) {
    Walkthrough1::play(player);
}

} // namespace tolvane
