#include "engine/math/Functions.h"
#include "engine/render/Camera.h"
#include "levels/episode2/23/Level23.h"
#include "tools/player/Player.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvane {
namespace {

struct Walkthrough23 : Level23 {
    /// Whether the board rests: no snake crawls, no head turns, the button is back at an end and no failed move waits
    /// to start over.
    static bool atRest(int c) {
        const SnakeContext& board = contexts[std::size_t(c)];
        const Element* button = startButton(c);
        for (std::size_t k = 0; k < board.snakeHeadList.size(); ++k)
            if (board.snakeAmountToTravel[k] > 0 || board.nextHeadHotspot[k]) return false;
        return (button->current > 0.9f || button->current < 0.1f) && !timerActive(dReset);
    }

    /// How far a pool wheel stands behind the large one, the short way round.
    static float offBy(const Element* wheel) {
        const float change = largeWheelRot->current - wheel->current;
        return change - std::round(change);
    }

    /// Catches a turning pool wheel and drags it round, by its rim, until its mark stands by the large wheel's.
    static void alignWheel(Player& player, const Element* wheel) {
        const Vec3 centre = wheel->gameObject->position();
        const float radius = wheel == smallWheelRot ? 3 : 6;
        const auto rim = [&](float degrees) {
            const float a = degrees * Pi / 180;
            return centre + Vec3{radius * maths::cos(a), 0.4f, radius * maths::sin(a)};
        };
        float angle = 90, gain = 0;
        player.pressAtOnce(wheel);
        player.moveTo(rim(angle));
        for (int k = 0; k < 300 && std::abs(offBy(wheel)) > 0.01f; ++k) {
            // Which way round the finger must go is learnt from the first steps.
            const float before = wheel->current;
            const float way = gain == 0 ? 1 : (offBy(wheel) > 0 ? gain : -gain);
            angle += 4 * way;
            player.moveTo(rim(angle), 8);
            float moved = wheel->current - before;
            moved -= std::round(moved);
            if (gain == 0 && moved != 0) gain = moved > 0 ? 1.f : -1.f;
        }
        player.release();
        player.expect(std::abs(offBy(wheel)) < 0.03f, "the wheel's mark stands by the large wheel's");
    }

    static Direction way(char letter) {
        switch (letter) {
        case 'L': return Direction::Left;
        case 'U': return Direction::Up;
        case 'R': return Direction::Right;
        default: return Direction::Down;
        }
    }

    /// Plays a board from its start: each move names the way of every snake in turn, D, L, U or R, and the snakes'
    /// heads are turned there a quarter a tap before the button sends them off.
    static void playBoard(Player& player, int c, std::initializer_list<std::string_view> moves) {
        const SnakeContext& board = contexts[std::size_t(c)];
        for (std::string_view move : moves) {
            for (std::size_t k = 0; k < board.snakeHeadList.size(); ++k) {
                const Element* head = board.snakeHeadList[k];
                if (!head->usable) continue;
                const int wanted = int(way(move[k]));
                while (int(getForwardDirection(10 * int(k + 1))) != wanted) {
                    player.waitUntil([c] { return atRest(c); }, "the board rests");
                    player.tap(head);
                    player.waitUntil([c] { return atRest(c); }, "the head has turned");
                }
            }
            player.waitUntil([c] { return atRest(c); }, "the board rests");
            player.tap(startButton(c));
            player.waitUntil([c] { return atRest(c); }, "the snakes have crawled");
            player.expect(!timerActive(dReset), "no snake runs aground");
        }
        player.expect(board.isFinished, "every snake lies on its own mark");
    }

    /// Pushes a column's handle up to raise its column, or pulls it down to lower it, and holds it there until the
    /// column is near the stop.
    static void driveColumn(Player& player, const Element* grip, const Element* column, float stop) {
        const float way = stop > column->current ? 1.f : -1.f;
        player.press(grip);
        player.moveBy({0, 0.45f * way}, 2);
        player.waitUntil([&] { return std::abs(column->current - stop) < 0.08f; }, "the column reaches its stop");
        player.release();
        player.waitUntil([&] { return std::abs(column->current - stop) < 0.001f; }, "the column settles");
    }

    static const char* quarters(float value) {
        static constexpr const char* words[] = {"none", "one quarter", "half", "three quarters", "all"};
        return words[std::lround(value * 4)];
    }
    /// A share of the way as the words of an answer.
    static std::string share(float value) {
        if (value == 0) return "at the bottom";
        if (value == 1) return "at the top";
        return std::string(quarters(value)) + " of the way up";
    }
    /// Where a lid handle stands along its slot, from the left, in the words of an answer.
    static std::string along(float value) {
        if (value == 0) return "at the left end";
        if (value == 1) return "at the right end";
        return std::string(quarters(value)) + " of the way from the left";
    }
    /// Which way a rotator must spin: a spin that lowers its value turns it clockwise.
    static const char* spin(int way) { return way < 0 ? "clockwise" : "against the clock"; }

    /// Names a board of snakes: where each snake must end, which its board shows.
    static void boardClue(Player& player, const Element* view, int c) {
        const std::size_t snakes = contexts[std::size_t(c)].snakeHeadList.size();
        player.clue(
            {.question = "Each stone snake's head is turned a quarter by a tap, and the button under the board "
                         "sends every snake one square the way it faces. On which mark must each snake's head "
                         "end?",
             .puzzle = view,
             .shownIn = {view},
             .answer = fmt::format("each of the {} snakes on the ring that wears the same dots as its head", snakes),
             .notes = {"t2level17Note1"}});
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::GetKnife);
        player.tap(stepsFirstZoom, knife);

        player.quest(Quest::GetHandle);
        player.tap(doorFirstZoom, handleTreeZoom);
        player.use(Items::Knife, knifeLianaArea);
        player.waitUntil([] { return handleBridgeLeft->usable; }, "the handle has fallen");
        player.tap(handleBridgeLeft);

        player.quest(Quest::GetLiana);
        player.back();
        player.tap(lianaUp);

        player.aside();
        player.tap(noteRock);
        player.waitUntil([] { return note2->usable; }, "the rock is off the letter");
        player.tap(note2);

        // Both straight down to the bottom row, then each turns aside onto its mark.
        player.quest(Quest::SnakePuzzle1);
        player.tap(doorFirst2Zoom);
        boardClue(player, camDoorFirst, 0);
        playBoard(player, 0, {"DD", "DD", "DD", "DD", "DD", "DD", "RL"});
        player.waitUntil([] { return caveEnterZoom->visible; }, "the first door is open");

        // The stele before the cave door: one column three quarters up, the other one quarter.
        player.quest(Quest::OpenCaveDoor);
        player.tap(caveEnterZoom, caveInsideZoom);
        // The lever goes on its stand from by the stele, whose picture is read first.
        player.tap(doorSecondZoom);
        player.settle();
        player.use(Items::Handle, handleBridgeLeftBottom);
        player.back();
        // A player reaches for a lever by its knob, right between the stands and the way to the stele.
        for (const Element* grip : {handleBridgeRight, handleLeftPlaced}) {
            // The knob stands four up the arm, whichever way the arm leans.
            const Vec3 up = normalized(grip->gameObject->localToWorld().vector(Vec3::up));
            const Vec3 knob = grip->gameObject->position() + 4 * up;
            const Vec3 eye = CameraControls::mainCamera->object().position();
            player.tapOn(grip, knob + normalized(eye - knob) * 0.6f);
        }
        player.clue({.question = "Each handle by the cave door raises or lowers the column beside it, and the columns "
                                 "rest at quarters of their height. How high must each column stand to open the door?",
                     .puzzle = camCaveInside,
                     .shownIn = {camHintGatesSquares, camDoorSecond},
                     .answer = "one " + share(ColumnAnswer[0]) + " and the other " + share(ColumnAnswer[1]) +
                               ", either way round",
                     .notes = {"t2level17Note2"}});
        driveColumn(player, handleBridgeRight, columnMove1, ColumnAnswer[0]);
        driveColumn(player, handleLeftPlaced, columnMove2, ColumnAnswer[1]);
        player.waitUntil([] { return caveExitZoom->visible; }, "the cave door opens");
        player.settle();

        player.quest(Quest::OpenCaveDoor2);
        player.tap(caveExitZoom, cave1Zoom);
        player.use(Items::Liana, lianaPlace);
        // A player goes up to the wheel by tapping the wheel itself, beyond the mark before the liana door.
        {
            const Vec3 hub = leverWheel->gameObject->position();
            const Vec3 eye = CameraControls::mainCamera->object().position();
            player.tapOn(puzzleCaveZoom, hub + normalized(eye - hub) * 1.5f);
        }
        player.use(Items::Knife, leverWheel);
        // The wheel winds the liana up clockwise.
        while (!wasStamped(lianaDoor)) player.circle(leverWheel, 1);
        player.settle();

        player.quest(Quest::GetGear1);
        player.back();
        player.tap(doorThreeZoom, rotator3);

        // The second door's board: the snakes change places across it.
        player.quest(Quest::SnakePuzzle2);
        player.tap(doorFourZoom);
        boardClue(player, camDoorFour, 1);
        playBoard(player, 1, {"DDD", "DDD", "DLD", "DUD", "RLD", "RDL", "RDD", "RDL", "DDD", "DDD"});
        player.waitUntil([] { return topPlatoZoom->visible; }, "the second door is open");

        player.quest(Quest::GetGear2);
        player.tap(topPlatoZoom, rotator2);

        // The stele behind the gear, which the view turned to take it sees whole, shows where each lid handle stands.
        player.quest(Quest::OpenPuzzleLids);
        const std::array<std::pair<const Element*, const Element*>, 3> lids{
            {{topPuzzleLeftZoom, handle1}, {topPuzzleMiddleZoom, handle2}, {topPuzzleRightZoom, handle3}}};
        player.clue({.question =
                         "Each of the three boards on the plateau has a handle that slides sideways in a slot and "
                         "rests at its quarters. Where must each handle stand, the left board's first?",
                     .puzzle = camTopPuzzleLeft,
                     .shownIn = {camTopPlato},
                     .answer = "left board's " + along(LidAnswer[0]) + ", middle board's " + along(LidAnswer[1]) +
                               ", right board's " + along(LidAnswer[2]) + " (or the outer two the other way round)",
                     .notes = {"t2level17Note3"}});
        for (std::size_t k = 0; k < lids.size(); ++k) {
            player.tap(lids[k].first);
            player.slide(lids[k].second, LidAnswer[k]);
            player.waitUntil([&] { return lids[k].second->current == LidAnswer[k]; }, "the handle settles");
            if (k + 1 < lids.size()) player.back();
        }
        player.waitUntil([] { return wasStamped(doorHandle1); }, "the lids open");
        player.settle();

        player.quest(Quest::SnakePuzzle3);
        player.backTo(camTopPlato);
        player.tap(topPuzzleLeftZoom);
        boardClue(player, camTopPuzzleLeft, 2);
        playBoard(player, 2,
                  {"URR", "URU", "RUU", "URR", "LDR", "DDU", "DRL", "DDL", "DDD", "DDD", "DDD", "DDD", "DDD", "DDR"});
        player.settle();

        player.quest(Quest::SnakePuzzle4);
        player.back();
        player.tap(topPuzzleMiddleZoom);
        boardClue(player, camTopPuzzleMiddle, 3);
        playBoard(player, 3,
                  {"DDL", "LLU", "UUU", "LLU", "LDU", "DLR", "DUU", "DUU", "DUR", "DUD", "DRR", "DRD", "DDD"});
        player.settle();

        // The track's arrows: the first rotator spun clockwise, the two gears the other way.
        player.quest(Quest::MovingSnake);
        player.back();
        player.tap(topPuzzleRightZoom);
        player.clue({.question =
                         "Beside the last snake's track three gears are set spinning with a finger. Which way must "
                         "each spin, from the bottom gear up, for the snake to climb the whole track?",
                     .puzzle = camTopPuzzleRight,
                     .shownIn = {camTopPuzzleRight},
                     .answer = std::string("bottom ") + spin(RotatorWays[0]) + ", middle " + spin(RotatorWays[1]) +
                               ", top " + spin(RotatorWays[2]) + ", each fast",
                     .notes = {"t2level17Note3"}});
        player.use(Items::rotator2, rotator2Area);
        player.use(Items::rotator3, rotator3Area);
        player.circle(rotator1, 0.2f);
        player.circle(rotator2Placed, -0.2f);
        player.circle(rotator3Placed, -0.2f);
        player.tap(BtnStart6);
        player.waitUntil([] { return !isQuestOpen(Quest::MovingSnake); }, "the last snake reaches the top", 20);
        player.settle();

        // Each wheel's jade mark turned to the large wheel's.
        player.quest(Quest::GetPortalKey);
        player.back();
        player.tap(circleRotPuzzleZoom);
        player.waitUntil([] { return isAtEnd(empSmallWheelRot); }, "the small wheel is up");
        // The wheels never stop turning: each is caught as it goes and dragged round until its mark meets the large
        // wheel's, which draws it into its notch once it is let go.
        player.clue({.question =
                         "Three stone rings turn in the pool, one inside another. Where must the two inner ones "
                         "be dragged to give up the key?",
                     .puzzle = camCircleRotPuzzle,
                     .shownIn = {camCircleRotPuzzle},
                     .answer = "each with its jade mark next to the large outer ring's jade mark",
                     .notes = {"t2level17Note3"}});
        for (const Element* wheel : {mediumWheelRot, smallWheelRot}) alignWheel(player, wheel);
        player.waitUntil([] { return item_portalKey->usable; }, "the wheels unwind");
        player.settle();
        player.tap(item_portalKey);

        player.quest(Quest::UsePortalKey);
        player.back();
        player.tap(jumpZoom);
        player.use(Items::Key, portalKeyHit);
        player.settle();

        player.aside();
        player.tap(leftGate);
        player.waitUntil([] { return note3->usable; }, "the lids over the letter open");
        player.tap(note3);
        player.waitUntil([] { return jumpZoomEnd->usable; }, "the draw bridge is down");
        player.tap(jumpZoomEnd, jumpToPortalZoom);
    }
};

} // namespace

template <>
void walkThrough<23>(Player& player) {
    Walkthrough23::play(player);
}

} // namespace tolvane
