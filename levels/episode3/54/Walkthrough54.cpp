#include "levels/episode3/54/Level54.h"
#include "tools/player/Player.h"

#include <string>

namespace tolvane {
namespace {

struct Walkthrough54 : Level54 {
    static void stairsTo(Player& player, int stop) {
        player.waitUntil([=] { return stairsOn(stop); }, "the stair stands on its stop");
    }

    /// Climbs facing the stair, as whoever stands at its foot sees it, so that the hints show the amber steps where
    /// such a player finds them.
    static void climb(Player& player) {
        player.lookAt(rotatingStairs->gameObject->position());
        player.tap(stairsUpZoom);
    }

    static void tapTimes(Player& player, const Element* element, int times) {
        for (int i = 0; i < times; ++i) player.tap(element);
    }

    /// Turns the maze's rotators and presses its buttons: the token goes in at the upper left, down, across and out.
    static void solveMaze(Player& player) {
        const auto press = [&](const Element* button) {
            player.tap(button);
            player.waitUntil([] { return !isAnimating(p1Mover); }, "the token has stopped");
            player.wait(1);
        };
        tapTimes(player, p1Roto1, 3);
        player.wait(1);
        press(p1B2);
        tapTimes(player, p1Roto1, 3);
        player.wait(1);
        press(p1B3);
        tapTimes(player, p1Roto3, 1);
        tapTimes(player, p1Roto4, 3);
        player.wait(1);
        press(p1B2);
        tapTimes(player, p1Roto4, 2);
        player.wait(1);
        press(p1B2);
        player.waitUntil([] { return rotatorMazePuzzle1->IsSolved(); }, "the token is out of the maze");
    }

    /// Which of the hidden slots, counted from the left, hold a key.
    static std::string secretSlots() {
        std::string full, empty;
        for (std::size_t i = 0; i < SecretPattern.size(); ++i) {
            std::string& list = SecretPattern[i] ? full : empty;
            list += (list.empty() ? "" : " and ") + std::to_string(i + 1);
        }
        return "A key in holes " + full + " (counted from the left); holes " + empty + " stay empty";
    }

    static void play(Player& player) {
        player.aside();
        player.waitUntil([] { return CameraControls::cameraStack.back().reference == camMain; }, "the flight is over");
        player.settle();
        player.tap(note1);

        // The first key is frozen in a block of ice at the stair's foot.
        player.quest(Quest::GetKey1);
        player.tap(middleZoom);
        player.expectOutOfReach(item_key1);
        tapTimes(player, destroyIce, 3);
        player.tap(item_key1);

        // A key in the triangle turns the stair to the left gallery, whose door is pushed down.
        player.quest(Quest::OpenPuzzle1Hider);
        player.clue({.question =
                         "At the stair's foot are six holes: a triangle, three circles and two squares. The stair "
                         "stands in the middle. Into which hole or holes does the one key go to turn the stair "
                         "to the left gallery?",
                     .puzzle = camStairs,
                     .shownIn = {camStairs},
                     .answer = "The triangle",
                     .notes = {"t3level4Note1"}});
        player.use(Items::Key1, triPlace);
        stairsTo(player, StopLeft);
        climb(player);
        player.slide(topLeftDoor, 0.72f);
        player.waitUntil([] { return topInsideZoom->usable; }, "the way in is open");
        player.tap(topInsideZoom, topLeftZoom);
        player.circle(leftWheelStart, 0.8f);
        player.waitUntil([] { return isAtEnd(mine2Hider); }, "the compartment's cover is aside");
        player.settle();
        player.aside();
        player.back();
        player.tap(note2);

        // Two levers raised open the lower left door; the maze behind it opens the compartment's inner door.
        player.quest(Quest::GetKeyDoorBottom);
        player.back(2);
        player.tap(bottomLeftZoom);
        player.slide(dLefth1, 1);
        player.slide(dLefth2, 1);
        player.waitUntil([] { return leftDoorInZoom->usable; }, "the left door is open");
        player.tap(leftDoorInZoom);
        player.clue({.question = "A brass token waits on the green disc at the left of a board of four copper "
                                 "arrows, which turn a quarter at a tap; four buttons at the right move it up, right, "
                                 "down and left. How does it reach the brass ring at the lower right?",
                     .puzzle = camP1,
                     .shownIn = {camP1},
                     .answer = "Turn the upper left arrow to point left at the token and press right; turn it to "
                               "point down, with the lower left arrow pointing up at it, and press down; turn the "
                               "lower left arrow right and the lower right arrow left, and press right; turn the "
                               "lower right arrow right, at the ring, and press right"});
        solveMaze(player);
        player.back(2);
        climb(player);
        player.tap(topInsideZoom, mine2Zoom);
        player.waitUntil([] { return isAtEnd(doorKey2); }, "the inner door is open");
        player.tap(item_DoorBottom);

        // The door's key uncovers two columns; each raised into its window opens the door half way.
        player.quest(Quest::OpenSwapper1Door);
        player.back(3);
        player.tap(bottomRightZoom);
        player.use(Items::KeyDoorBottom, rigthKeyPlace);
        player.waitUntil([] { return isAtEnd(columnCoverLeft) && isAtEnd(columnCoverRight); }, "the covers are off");
        player.clue(
            {.question = "Two copper columns stand behind the lower right door. How far down must each go?",
             .puzzle = camDoorRightBottom,
             .shownIn = {camDoorRightBottom},
             .answer = "Each until its amber arm stands in its window framed in ice: the left one about a third of its "
                       "way down, so that it still stands high, the right one about two thirds of its way "
                       "down, so that it stands low"});
        player.slide(leftcolumnUp, (LeftWindowFrom + LeftWindowTo) / 2);
        player.slide(rightcolumnUp, (RightWindowFrom + RightWindowTo) / 2);
        player.waitUntil([] { return rightDoorZoom->usable; }, "the right door is open");

        player.quest(Quest::SolveSwapper1AndGetKey2);
        player.tap(rightDoorZoom);
        player.swapTiles(swapperList, s1Order);
        player.waitUntil([] { return isAtEnd(doorKeyBottom2); }, "the niche is open");
        player.tap(item_key2);

        // Keys in both squares, and none in the triangle, turn the stair to the right gallery.
        player.quest(Quest::OpenSwapper2Hider);
        player.back(2);
        player.clue({.question =
                         "Now two keys are in hand. Which holes at the stair's foot send the stair to the right "
                         "gallery?",
                     .puzzle = camStairs,
                     .shownIn = {camStairs},
                     .answer = "Both squares, with the triangle empty",
                     .notes = {"t3level4Note1"}});
        player.tap(triPlace);
        player.use(Items::Key1, squarePlace1);
        player.use(Items::Key2, squarePlace2);
        stairsTo(player, StopRight);
        climb(player);
        player.slide(topRightDoor, 0.72f);
        player.waitUntil([] { return topInsideZoom->usable; }, "the way in is open");
        player.tap(topInsideZoom, topRightZoom);
        player.circle(wheel2, 0.8f);
        player.waitUntil([] { return isAtEnd(topRightHider); }, "the board is uncovered");
        player.settle();

        player.quest(Quest::SolveSwapper2AndGetPortalKey);
        player.back();
        player.tap(topRightPortZoom);
        player.swapTiles(swapper2_List, s2Order);
        player.back();
        player.tap(topRightMidZoom);
        player.waitUntil([] { return isAtEnd(doorPkey); }, "the portal key's niche is open");
        player.tap(item_portalKey);

        player.quest(Quest::GetKey3);
        player.slide(leverPortal, 0.8f);
        player.waitUntil([] { return isAtEnd(handle2door1); }, "the lever's doors are open");
        player.tap(item_key3);

        // Three keys in the circles send the stair back to the middle; one taken out as it passes the crack in the
        // ice stops it before the hidden gate.
        player.aside();
        player.back(3);
        player.tap(squarePlace1);
        player.use(Items::Key1, circlePlace1);
        player.use(Items::Key3, circlePlace2);
        player.tap(squarePlace2);
        player.use(Items::Key2, circlePlace3);
        player.waitUntil([] { return rotatingStairs->current < (GateFrom * 0.3f + GateTo * 0.7f); },
                         "the stair nears the gate");
        player.tapAtOnce(circlePlace3);
        player.expect(rotatingStairs->current > GateFrom && rotatingStairs->current < GateTo,
                      "the stair stops at the gate");
        player.tap(circlePlace1);
        climb(player);
        player.tap(gateSecret);
        player.waitUntil([] { return isAtEnd(gateSecret); }, "the gate is up");
        player.tap(secretZoom);
        player.clue(
            {.question = "Behind the hidden gate are four holes in a row and a little door. Which holes get a key?",
             .puzzle = camSecretClose,
             .shownIn = {camSecretClose},
             .answer = secretSlots()});
        player.use(Items::Key1, secretPlace1);
        player.use(Items::Key2, secretPlace4);
        player.waitUntil([] { return isAtEnd(doorSecret); }, "the little door is open");
        player.tap(note3);
        player.tap(secretPlace1);
        player.tap(secretPlace4);
        player.back(2);

        // With every circle filled the stair faces the portal again.
        player.quest(Quest::UsePortalKey);
        player.use(Items::Key1, circlePlace1);
        player.use(Items::Key2, circlePlace3);
        stairsTo(player, StopMiddle);
        climb(player);
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<54>(Player& player) {
    Walkthrough54::play(player);
}

} // namespace tolvane
