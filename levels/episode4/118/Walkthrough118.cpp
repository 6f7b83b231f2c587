/*
 * Plays the level through from first tap to exit by sending taps, slides, circles and item uses to
 * the `Player` it is given. Each step relies on the state the earlier ones left, so the order is
 * the solution itself: a key is picked up before it is used, and a door is open before what lies
 * behind it is tapped. Where the level needs time to move, a wait on its own state holds back the
 * next step.
 */
#include "levels/episode4/118/Level118.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from the level lets the static `play` name its elements and puzzle tables unqualified;
// no instance is made here.
struct Walkthrough118 : Level118 {
    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::GetPortalKey);
        // The portal key taken here is not spent until the last quest.
        player.tap(EntryZoom, CenterZoom, portalKeyPickUp);

        player.aside();
        player.tap(note2Rubble);
        player.waitUntil([] { return isAtEnd(note2Rubble); }, "the rubble is cleared");
        player.tap(note2);
        player.back();

        player.quest(Quest::SolveRightPuzzleDoor_GetKey);
        player.tap(RightZoom);
        // Checked before the levers move, so the run also proves that the closed door guards the
        // key.
        player.expectOutOfReach(keyPickUp);
        player.clue({.question = "The door in the right wall carries three levers, each in a groove with five rests. "
                                 "At which rest must each lever stand to lift the door?",
                     .puzzle = camRight,
                     .shownIn = {camMain},
                     .answer = "The top lever at the fourth rest from the left, the middle one at the middle rest, the "
                               "bottom one at the second rest from the left"});
        const ElementList levers = LeverList;
        // Five rests leave four gaps, so a rest counted from 0 becomes a share of the groove: 3
        // gives 0.75. The cast matters, as whole-number division would turn 1, 2 and 3 into 0.
        // Levers and table must share one order.
        for (std::size_t i = 0; i < levers.size(); ++i) player.slide(levers[i], float(rightPuzzleDoorCorrect[i]) / 4);
        player.waitUntil([] { return isAtEnd(Levers_door); }, "the levers' door has risen");
        player.tap(keyPickUp);

        player.aside();
        player.expectOutOfReach(note3);
        // A circle of the finger against the clock turns the pedestal, a clockwise one turns it back.
        player.circle(keyPedestal, -PedestalTurned);
        player.slide(keyPedestal, 1);
        // Waits for the note's own flag, the opposite of the check made before the pedestal was
        // turned.
        player.waitUntil([] { return note3->usable; }, "the pedestal has risen");
        player.tap(note3);
        player.back();

        player.quest(Quest::SolveLeftPuzzleDoor);
        player.tap(LeftZoom);
        player.clue({.question =
                         "The shrine's door carries three stone circles, each with a gold line on it and a gold "
                         "notch above it. How must each circle be turned to open the door?",
                     .puzzle = camLeft,
                     .shownIn = {camLeft, camBall},
                     .answer = "Each circle turned by a finger going round it until its gold line stands straight up "
                               "under its notch: the top one a sixteenth of a turn clockwise, the middle one three "
                               "eighths against the clock, the bottom one a quarter clockwise; the ball then climbs to "
                               "the top of its slot",
                     .notes = {"t4level2Note2"}});
        const ElementList circles = CircleList;
        for (std::size_t i = 0; i < circles.size(); ++i) {
            // The circles turn as the finger goes round them, each the short way to its mark.
            const float at = float(circleStarts[i]) / 16;
            // Positive is clockwise. A start of 4 gives 0.25 and stays; 10 gives 0.625, over half
            // a turn, and becomes -0.375, three eighths against the clock. Exactly half stays
            // clockwise.
            player.circle(circles[i], at <= 0.5f ? at : at - 1);
            // The index is captured by value, so the condition tests this circle, and the next is
            // not touched until it holds.
            player.waitUntil([i] { return circlesDone[i]; }, "the circle rests on its mark");
        }
        player.waitUntil([] { return isAtEnd(Ball_door); }, "the shrine's door has opened");
        player.back();

        player.quest(Quest::PlaceKey_SolveLeftPuzzleIndoor);
        player.tap(CenterZoom, BallZoom, EnterZoom);
        player.clue({.question = "In the shrine, the crank on the wheel stops at a stone peg half way round. What lets "
                                 "it go all the way round, and what comes of it?",
                     .puzzle = camRoomLeft,
                     .shownIn = {camRight, camCenter},
                     .answer =
                         "The key from the pedestal behind the levers' door, put into the diamond-shaped slot under "
                         "the wheel, draws the peg in; the crank can then be turned clockwise all the way round, and "
                         "the rocks roll out of the passage at the end of the court",
                     .notes = {"t4level2Note3"}});
        player.use(Items::Key, keyBase);
        player.waitUntil([] { return isAtEnd(Spinner_break); }, "the peg has gone in");
        // Only after the peg is in can the crank pass half way.
        player.circle(Spinner_lever, 0.95f);
        player.waitUntil([] { return isAtEnd(RockPropL); }, "the rocks have rolled aside");
        player.back(2);

        player.quest(Quest::PlacePortalKey);
        player.tap(PortalZoom);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }
};

} // namespace

// Stands outside the unnamed namespace so that other sources can link to it, while the struct
// stays private to this one.
template <>
void walkThrough<118>(Player& player) {
    Walkthrough118::play(player);
}

} // namespace tolvane
