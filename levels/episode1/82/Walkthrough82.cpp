/*
 * Plays level 82 from its first door to its portal by driving a Player with taps, drags, slides
 * and waits. The route runs in play, which hands the puzzles with computed or repeated gestures to
 * the other methods: a search over the tracks solves the token boards, while the platform, disks
 * and maze go to given stops or turns. All of them read the level's shared elements, whose current
 * values tell where a thing stands and when a wait is over. Order counts: the three boards yield
 * the pieces placed at the maze, and the key from there is placed at the portal.
 */
#include "levels/episode1/82/Level82.h"
#include "tools/player/Player.h"

#include <cmath>
#include <map>
#include <queue>

namespace tolvane {
namespace {

using Step = std::array<int, 2>;

// Deriving from Level82 lets the static methods name the level's elements directly; no instance is
// made here.
struct Walkthrough82 : Level82 {
    /// The point that a step of a cell leads to along a line of the track, or -1.
    static int stepFrom(const Track& track, int point, Step way) {
        for (int line : track.pointLines[std::size_t(point)]) {
            const auto [a, b] = track.linePoints[std::size_t(line)];
            // A line does not say which of its ends is which, so the end that is not the given
            // point is taken.
            const int other = a == point ? b : a;
            const auto from = cell(track.numbers[std::size_t(point)]), to = cell(track.numbers[std::size_t(other)]);
            // The cells must differ by exactly the step: a line that spans two cells, or runs
            // another way, does not count as a groove for it.
            if (to[0] - from[0] == way[0] && to[1] - from[1] == way[1]) return other;
        }
        return -1;
    }

    /// The fewest drags of a cell each, as the grooves show them, that bring both tokens to their rings.
    static std::vector<Step> solve(const Pair& pair) {
        using State = std::pair<int, int>;
        constexpr std::array<Step, 4> ways{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        // Maps each state reached to the state before it and the step between them, and so also
        // marks which states have been seen.
        std::map<State, std::pair<State, Step>> cameFrom;
        const State start{pair.top.start, pair.bottom.start}, goal{pair.top.end, pair.bottom.end};
        std::queue<State> open;
        open.push(start);
        cameFrom[start] = {start, {}};
        while (!open.empty()) {
            const State here = open.front();
            open.pop();
            for (const Step way : ways) {
                const int t = stepFrom(pair.top.track, here.first, way),
                          b = stepFrom(pair.bottom.track, here.second, way);
                // With neither token able to move, the drag would change nothing.
                if (t == -1 && b == -1) continue;
                // A token with no groove that way stays put. From points (3, 5), a step that leads
                // only the top token on to 4 gives (4, 5), which is how the two come to move
                // apart.
                const State next{t == -1 ? here.first : t, b == -1 ? here.second : b};
                // Only the first arrival is stored and queued. The queue takes states in order of
                // their distance from the start, so that arrival is by a shortest way.
                if (cameFrom.try_emplace(next, here, way).second) open.push(next);
            }
        }
        std::vector<Step> moves;
        // Walks back from the goal, putting each step in front so that the list reads from the
        // start. A goal equal to the start gives no moves; one that was never reached makes at
        // throw std::out_of_range.
        for (State at = goal; at != start; at = cameFrom.at(at).first)
            moves.insert(moves.begin(), cameFrom.at(at).second);
        return moves;
    }

    /// Drags the token that has a groove the step's way, a cell's length and a little more; the other follows.
    static void boardClue(Player& player, Element* view) {
        player.clue({.question =
                         "The board carries two stones on two tracks, and a drag moves both at once, each along "
                         "its own groove where it has one that way. Where must the stones end?",
                     .puzzle = view,
                     .shownIn = {view},
                     .answer = "each stone on a gold ring",
                     .notes = {"t1level20Note2"}});
    }

    // The moves are planned from the tracks' start points, so the board must still be untouched
    // when this is called.
    static void solveBoard(Player& player, const Pair& pair) {
        // A cell is this many units of the finger's travel.
        constexpr float Cell = 2.6f / TokenDragFactor * 1.08f;
        for (const Step way : solve(pair)) {
            // Looks up the point where the upper token stands now, not the planned one. If it has
            // no groove this way the lower token must have one, since solve leaves out steps that
            // move neither.
            const bool upperLeads = stepFrom(pair.top.track, pair.top.walk.iPoint, way) != -1;
            // Rows count the opposite way to the drag's vertical axis, hence the minus.
            player.drag(upperLeads ? pair.upper : pair.lower, {float(way[0]) * Cell, -float(way[1]) * Cell});
        }
        player.waitUntil([&] { return pair.board->current > 0.99f; }, "the board has turned");
    }

    /// Holds the handle to the right until the platform has come round so many stops, and lets go.
    static void turnPlatform(Player& player, int stops) {
        // A stop is a sixth of a turn, and fmod keeps the target below a full one: from 5/6, two
        // stops lead to 1/6.
        const float target = std::fmod(platform->current + float(stops) / 6, 1.0f);
        player.press(handleGrab);
        player.moveBy({1.7f, -0.46f});
        player.waitUntil(
            [&] {
                // Signed distance left, wrapped into -0.5 up to 0.5, so that passing the target
                // gives a small negative number and still ends the wait. From 5/6 to 1/6 it is
                // 1/3. Stops must therefore stay below 3: half a turn would wrap to -0.5 and end
                // the wait at once.
                const float left = std::fmod(target - platform->current + 1.5f, 1.0f) - 0.5f;
                return left < 0.02f;
            },
            "the platform has come round");
        player.release();
        player.settle();
    }

    /// Comes round to the stop, waits for its bridge and crosses it.
    static void crossTo(Player& player, int stops, Element* bridge) {
        turnPlatform(player, stops);
        player.waitUntil([&] { return bridge->current > 0.99f; }, "the bridge is out");
        player.tap(bridgeZoom);
    }

    static void turnDisk(Player& player, Element* disk, float stop) {
        // The disks follow a finger that goes round them anticlockwise.
        const float way = std::fmod(stop - disk->current + 1.5f, 1.0f) - 0.5f;
        player.circle(disk, -way);
        player.waitUntil(
            [&] { return closeEnough(disk->current, stop, 0.002f) || closeEnough(disk->current, stop + 1, 0.002f); },
            "the disk rests on its stop");
    }

    /// Leads the maze's token along its way, to the end or back to the start, cutting each corner a little as a
    /// finger does.
    static void walkMaze(Player& player, bool forwards) {
        // The ways in which its stretches lead on the screen towards the end: down, right, up, right, down, left.
        constexpr std::array<Vec2, 6> ways{{{0, -1}, {1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
        // A share of the whole path: the diagonal stretch runs from 0.01 before each turn to 0.01
        // after it.
        constexpr float Corner = 0.01f;
        if (forwards) {
            // Each turn i lies between ways i and i + 1, so mazeTurns must hold five entries to
            // match the six ways. At the first one the summed way is {1, -1}, down and right at
            // once.
            for (std::size_t i = 0; i < mazeTurns.size(); ++i) {
                player.slide(pDragToken, pDragToken, mazeTurns[i] - Corner, ways[i]);
                player.slide(pDragToken, pDragToken, mazeTurns[i] + Corner, ways[i] + ways[i + 1]);
            }
            player.slide(pDragToken, pDragToken, 1, ways[5]);
            return;
        }
        // Counts an unsigned index down to 0 without wrapping. The ways remain those that lead
        // towards the end; only the targets fall, from just after each turn to just before it.
        for (std::size_t i = mazeTurns.size(); i-- > 0;) {
            player.slide(pDragToken, pDragToken, mazeTurns[i] + Corner, ways[i + 1]);
            player.slide(pDragToken, pDragToken, mazeTurns[i] - Corner, ways[i + 1] + ways[i]);
        }
        player.slide(pDragToken, pDragToken, 0, ways[0]);
    }

    static void play(Player& player) {
        player.quest(Quest::SolveDoor1);
        player.tap(pTriangleZoom);
        player.clue({.question = "The door carries two sliding pieces. Where must they go to let the bridge out?",
                     .puzzle = camPTriangle,
                     .shownIn = {camPTriangle},
                     .answer = "both slid all the way along their grooves, to the far end"});
        player.slide(triangle1, 1);
        player.slide(triangle2, 1);
        player.waitUntil([] { return bridge0->current > 0.99f; }, "the causeway has risen");

        player.quest(Quest::Part1);
        player.tap(midZoom);
        // turnPlatform presses the handle without checking it, so it has to be usable first.
        player.waitUntil([] { return handleGrab->usable; }, "the handle can be held");
        // Stops are counted from where the last crossing left the platform. The four crossings go
        // 2, 2, 1 and 2 stops, seven in all, so the last one ends one stop past where the platform
        // began.
        crossTo(player, 2, bridge3);
        player.tap(temple3LadderZoom, p2Zoom);
        boardClue(player, camP2);
        solveBoard(player, pairs[1]);
        // The pieces' numbers do not follow the boards': the second board gives piece 3, the third
        // piece 1 and the first piece 2.
        player.tap(item_piece3);
        player.backTo(camMid);

        player.aside();
        player.tap(note1);

        player.quest(Quest::Part2);
        crossTo(player, 2, bridge4);
        player.tap(temple4LadderZoom, p3Zoom);
        boardClue(player, camP3);
        solveBoard(player, pairs[2]);
        player.tap(item_piece1);
        player.backTo(camMid);

        player.quest(Quest::Part3);
        crossTo(player, 1, bridge2);
        player.tap(temple2InsideZoom, temple2LZoom, p1Zoom);
        boardClue(player, camP1);
        solveBoard(player, pairs[0]);
        player.tap(item_piece2);
        player.backTo(camTemple2Inside);

        player.quest(Quest::PortalKey);
        player.tap(temple2DoorZoom, pDragZoom);
        player.use(Items::ItemPiece1, pDragPlace1);
        player.use(Items::ItemPiece2, pDragPlace2);
        player.use(Items::ItemPiece3, pDragPlace3);
        walkMaze(player, true);
        player.waitUntil([] { return pDragDoor->current > 0.99f; }, "the key door is open");

        player.aside();
        player.tap(item_portalKey);
        player.clue({.question = "With the key taken from behind the maze's last door, where must the maze's stone be "
                                 "brought to open the little door by the maze's beginning?",
                     .puzzle = camPDrag,
                     .shownIn = {camPDrag},
                     .answer = "all the way back to where it started",
                     .notes = {"t1level20Note3"}});
        // Starts from the maze's end, where the walk forwards left the token.
        walkMaze(player, false);
        player.waitUntil([] { return note3Door->current > 0.99f; }, "the little door is open");
        player.tap(note3);
        player.backTo(camTemple2Inside);
        player.tap(potRoomZoom, pot7);
        player.tap(note2);
        player.backTo(camMid);

        player.quest(Quest::SolvePortalLeft);
        for (Element* lock : {camPSquare, camPCircle})
            player.clue(
                {.question = "The lock's disk turns and carries one sign; each piece round it carries a sign too. "
                             "When can a piece be slid out, and how is the lock opened?",
                 .puzzle = lock,
                 .shownIn = {lock},
                 .answer = "turn the disk until its sign meets the piece of the same sign, and slide that piece "
                           "out; do so for every piece",
                 .notes = {"t1level20Note3"}});
        crossTo(player, 2, bridge1);
        player.tap(temple1InsideZoom, temple1LZoom, pSquareZoom);
        // At 0.25 the disk lets two pieces out, and at 0.625 the third, so each turn must come
        // before its slides.
        turnDisk(player, squareBase, 0.25f);
        player.slide(square1, 1);
        player.slide(square2, 1);
        turnDisk(player, squareBase, 0.625f);
        player.slide(square3, 1);
        player.settle();
        player.backTo(camTemple1Inside);

        player.quest(Quest::SolvePortalRight);
        player.tap(temple1RZoom, pCircleZoom);
        // This piece goes out before the disk is turned at all; the others need the stops at 0.5
        // and 0.625.
        player.slide(circle3, 1);
        turnDisk(player, circleBase, 0.5f);
        player.slide(circle1, 1);
        player.slide(circle2, 1);
        turnDisk(player, circleBase, 0.625f);
        player.slide(circle4, 1);
        player.settle();
        player.backTo(camTemple1Inside);

        player.quest(Quest::PlaceKey);
        player.waitUntil([] { return temple1DoorL->current > 0.95f; }, "the great doors stand open");
        player.tap(temple1DoorZoom, portalZoom);
        player.use(Items::PortalKey, placeKey);
        player.finish();
        player.tap(portal);
    }
};

} // namespace

// The struct above is local to this file, so this specialisation is the way in to it from
// elsewhere.
template <>
void walkThrough<82>(Player& player) {
    Walkthrough82::play(player);
}

} // namespace tolvane
