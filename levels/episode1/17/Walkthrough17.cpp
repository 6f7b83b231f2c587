/*
 * Plays the hall from its first note to the portal as a scripted player who taps, waits and gives
 * clues. `play` holds the route, while `solveBoard`, `runBoard` and `turnTo` work the knight
 * boards, the timed boards and the mirrors. The script sets no element itself: it acts through
 * `Player` and watches the live state of Level17. The order matters, since several steps wait for
 * a lid, a door or the floor stones to finish moving before they tap what comes next.
 */
#include "levels/episode1/17/Level17.h"
#include "tools/player/Knights.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// Deriving from Level17 brings its elements and tables into scope by their bare names. The methods
// are static and no object is made, so even a lambda that captures nothing can read an element
// such as k3Lid.
struct Walkthrough17 : Level17 {
    /// Leads the knight through the board's targets in their order, by taps on the glowing squares.
    static void solveBoard(Player& player, std::size_t board) {
        player.clue({.question = "A stone horseman stands on this board of twenty squares. Where must he be led, and "
                                 "how, to solve the board?",
                     .puzzle = boardCameras()[board],
                     .shownIn = {boardCameras()[board]},
                     .answer = "with a horseman's jumps (two squares along and one aside) over the lit squares: first "
                               "onto the blue frame with his shadow in it, then onto each dim frame in the order that "
                               "its count gives",
                     .notes = {"t1level17Note1"}});
        // The same index picks the camera, the plan and the glows, so boardCameras(), boardPlans
        // and boards() must keep one order.
        const BoardPlan& plan = boardPlans[board];
        leadKnight(player, boards()[board].glows, plan.start, plan.targets, plan.holes);
    }

    /// Pulls the board's lever down and presses the right button of each row as the row lights.
    static void runBoard(Player& player, std::size_t board) {
        const TimedBoard timed = timedBoards()[board];
        std::string answer;
        // The table counts rows and buttons from 0 and the clue from 1: an entry of 2 in row 0
        // reads "row 1: button 3 from the left".
        for (std::size_t row = 0; row < timed.rows.size(); ++row)
            answer += "row " + std::to_string(row + 1) + ": button " + std::to_string(rightButtons[board][row] + 1) +
                      " from the left\n";
        player.clue({.question = "Once the lever is pulled, the board lights its rows of buttons one after another, "
                                 "each for a breath. Which button must be pressed in each row, the top row first?",
                     .puzzle = timed.camera,
                     .shownIn = {timed.camera},
                     .answer = answer,
                     .notes = {"t1level17Note2"}});
        player.slide(timed.lever, 0.9f);
        // A negative `time` means that no run is on. The script waits for it to reach 0 after the
        // lever, and for it to drop below 0 again after the last row.
        player.waitUntil([&timed] { return timed.time >= 0; }, "the board has started");
        for (std::size_t row = 0; row < timed.rows.size(); ++row) {
            // Each tap waits for its own row's light, so the loop follows the pace of the board
            // and needs no fixed delays.
            Element* light = timed.active[row];
            player.waitUntil([light] { return light->visible; }, "the row is lit");
            player.tap(timed.correct[row]);
        }
        player.waitUntil([&timed] { return timed.time < 0; }, "the run is over");
    }

    /// Turns a mirror a quarter at a time until it stands at `stop`.
    static void turnTo(Player& player, Element* mirror, float stop) {
        // The comparison is exact, so `stop` must be a value at which the mirror really comes to
        // rest; with another one the loop would not end. A mirror that already stands there gets
        // no tap.
        while (mirror->current != stop) {
            player.tap(mirror);
            // Without this wait the loop would read `current` in the middle of a turn, find it
            // unequal to `stop` and tap once too often.
            player.waitUntil([mirror] { return mirror->current == mirror->target; }, "the mirror has come to rest");
        }
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveKnight1);
        player.tap(chessPuzzle1Zoom);
        solveBoard(player, 0);
        player.settle();
        player.back();

        // A knight quest's number is one above its board index, so SolveKnight4 goes with index 3.
        // The boards are played in the order 0, 3, 2, 1, and the last two first wait for their
        // shutters.
        player.quest(Quest::SolveKnight4);
        player.tap(chessPuzzle2Zoom);
        solveBoard(player, 3);
        player.settle();
        player.back();

        player.quest(Quest::SolveKnight3);
        player.tap(frontStepsZoom, chessPuzzle3Zoom);
        player.waitUntil([] { return isAtEnd(k3Lid); }, "the shutter of the third board is up");
        solveBoard(player, 2);
        player.settle();
        player.back();

        player.quest(Quest::SolveKnight2);
        player.tap(chessPuzzle4Zoom);
        player.waitUntil([] { return isAtEnd(k2Lid); }, "the shutter of the second board is up");
        solveBoard(player, 1);
        player.settle();
        player.back();
        player.waitUntil([] { return templeEnterZoom->usable; }, "the great door is down");

        player.quest(Quest::SolveTimer1);
        player.tap(templeEnterZoom, puzzle1Zoom);
        runBoard(player, 0);
        player.back();

        player.quest(Quest::SolveTimer2);
        player.tap(puzzle2Zoom);
        runBoard(player, 1);
        player.settle();
        player.back();

        player.quest(Quest::SolveTime3);
        player.waitUntil([] { return isAtEnd(p3Lid); }, "the third board's cover is down");
        player.tap(puzzle3Zoom);
        runBoard(player, 2);
        player.settle();
        player.back();

        // Here number and index part: the quest, zoom and lid numbered 5 belong to index 3 of the
        // timed boards.
        player.quest(Quest::SolveTimer5);
        player.waitUntil([] { return isAtEnd(p5Lid); }, "the fifth board's cover is down");
        player.tap(puzzle5Zoom);
        runBoard(player, 3);
        player.settle();
        player.back();

        player.quest(Quest::SolveSequence);
        player.tap(buttonsZoom);
        player.waitUntil([] { return seqb1->usable; }, "the floor stones have risen");
        // The quest is paused while the script reads note2, and taken up again before the stones
        // are pressed.
        player.pauseQuest();
        player.aside();
        player.tap(note2);
        player.quest(Quest::SolveSequence);
        player.clue({.question = "Four stones have risen out of the hall's floor. In which order must they be pressed?",
                     .puzzle = camButtonsPuzzle,
                     .shownIn = {camButtonsPuzzle},
                     .answer = "in the order of the way drawn on the sign by the inner door",
                     .notes = {"t1level17Note2"}});
        for (Element* stone : sequenceButtons) player.tap(stone);
        player.settle();

        player.quest(Quest::GetKey);
        player.waitUntil([] { return isAtEnd(door2Left); }, "the inner door is open");
        player.tap(templeMidStartZoom, step1r1Area, step2r2Area, item_chestKeyPickup);

        player.quest(Quest::CrossTheBridge);
        player.tap(step3r1Area, step4r3Area, templeEnter2Zoom);

        player.quest(Quest::SolveRLasers);
        player.tap(laserRightZoom);
        // Both laser puzzles are solved with their mirrors at 0, so the loop can bring them there
        // one by one.
        for (Element* mirror : rLaserRotations) turnTo(player, mirror, 0);
        player.settle();
        player.back();

        player.quest(Quest::SolveBLasers);
        player.tap(laserLeftZoom);
        for (Element* mirror : bLaserRotations) turnTo(player, mirror, 0);
        player.settle();

        // The second mirror a quarter on throws the beam onto the eye by the door, which opens the flap on the shore.
        player.aside();
        player.clue({.question = "Where must the blue beam be turned to open the flap under the fourth board on the "
                                 "shore?",
                     .puzzle = camLaserLeft,
                     .shownIn = {camLaserLeft},
                     .answer = "onto the carved eye by the door, and left there for a count of ten",
                     .notes = {"t1level17Note3"}});
        // A quarter turn is 0.25 of `current`. This must follow the blue puzzle, whose solution
        // needs b2 at 0.
        turnTo(player, b2, 0.25f);
        player.waitUntil([] { return isAtEnd(flap); }, "the flap on the shore is open", 20);
        player.settle();
        player.backTo(camMain);
        player.tap(chessPuzzle2Zoom, note3);
        player.back();
        // The trip to the shore for note3 left the temple, so the whole way in is walked again,
        // this time on to the last room.
        player.tap(frontStepsZoom, templeEnterZoom, buttonsZoom, templeMidStartZoom, step1r1Area, step2r2Area,
                   step3r1Area, step4r3Area, templeEnter2Zoom, laserMidZoom, endLastRoomZoom);

        player.quest(Quest::UseKey);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

// Walkthrough17 lies in an unnamed namespace, so other source files reach `play` through this
// specialisation.
template <>
void walkThrough<17>(Player& player) {
    Walkthrough17::play(player);
}

} // namespace tolvane
