/*
 * Plays boards whose elements are turned, tilted, slid or tapped, with the same gestures a player
 * would make. Each board is set up by a callback that runs again whenever the level is entered, so
 * it assigns the test's element variables anew and they stay valid after saveAndRestore. The tests
 * restore halfway through, finish the puzzle from the restored state, and several end by damaging
 * the saved block.
 */
#include "puzzles/AimPuzzle.h"
#include "puzzles/BalancePuzzle.h"
#include "puzzles/RotatorPuzzle.h"
#include "puzzles/SliderInputPuzzle.h"
#include "puzzles/SlotPuzzle.h"
#include "puzzles/TetrisPuzzle.h"
#include "tests/puzzles/BoardTest.h"

namespace tolvane {
namespace {

constexpr Vec3 DialSize{7, 7, 1};

using RotatorBoard = BoardTest<RotatorPuzzle>;

TEST_F(RotatorBoard, DialsSnapToSixthsAndMustAllStandAtZero) {
    ElementList dials;
    // Two dials with a pitch of 10 stand at x = -5 and x = 5, which leaves room between their 7
    // unit faces.
    start(axes(Vec3::left, Vec3::up), [&] { puzzle.emplace(dials = parts(2, 1, DialSize, {}, 10)[0]); });
    player.circle(dials[0], -0.3f);
    EXPECT_FLOAT_EQ(dials[0]->current, 1 / 6.0f);
    player.circle(dials[1], 0.45f);
    EXPECT_EQ(dials[1]->current, 0) << "just short of a full turn, it goes on and wraps";
    // The second dial is back at zero, but the first still stands a sixth away from it.
    EXPECT_FALSE(puzzle->solved);

    saveAndRestore();
    player.circle(dials[0], -0.15f);
    EXPECT_TRUE(puzzle->solved);
    player.circle(dials[1], 0.3f);
    EXPECT_EQ(dials[1]->current, 0);
    expectToSurviveDamage();
}

using AimBoard = BoardTest<AimPuzzle>;

// The capsule in the middle wants two pointers and the one in the lower right corner wants one.
// All three pointers can reach the middle, so the test first crowds them there and then turns one
// away to the corner.
TEST_F(AimBoard, CapsulesFillWithThePointersThatAimAtThem) {
    ElementList pointers, capsules;
    start(Quat{}, [&] {
        pointers = {part({-9, 0, 0}, DialSize), part({9, 0, 0}, DialSize), part({0, -8, 0}, DialSize)};
        // The middle capsule lies 3 units deeper than the pointers. Seen from 9 units away that is
        // about 18 degrees, more than the 14 that miss below, so a hit shows that depth does not
        // count.
        capsules = {anchor({9, -8, 0}), anchor({0, 0, 3})};
        for (Element* pointer : pointers) CameraControls::setElementAxis(pointer, Vec3::forward);
        puzzle = AimPuzzle(pointers, capsules, {1, 2});
    });
    // Each starts out pointing left.
    const auto turnAnticlockwise = [&](int pointer, float turns) {
        // A pointer turns nine tenths as far as the finger circles, so a quarter turn takes a
        // circle of about 0.28.
        player.circle(pointers[pointer], -turns / 0.9f);
        player.wait(1);
    };
    player.wait(1);
    // The pointer on the right aims at the middle from the start, which is one of the two wanted
    // there.
    EXPECT_EQ(capsules[1]->current, 0.5f);
    turnAnticlockwise(0, 0.46f);
    EXPECT_EQ(capsules[1]->current, 0.5f) << "14 degrees off is a miss";
    // The two turns add up to half a turn, so the left pointer now looks right, at the middle.
    turnAnticlockwise(0, 0.04f);
    EXPECT_FALSE(puzzle->allPointedAtTwos);
    // A clockwise quarter takes the bottom pointer from left to up. All three now aim at the
    // middle, and the corner still has none.
    turnAnticlockwise(2, -0.25f);
    EXPECT_TRUE(puzzle->allPointedAtTwos);
    EXPECT_FALSE(puzzle->solved);

    saveAndRestore();
    // The right pointer turns from left to down, onto the corner capsule, and leaves exactly two
    // for the middle.
    turnAnticlockwise(1, 0.25f);
    EXPECT_TRUE(puzzle->solved);
    expectToSurviveDamage();
}

using BalanceBoard = BoardTest<BalancePuzzle>;

// The track runs from the lower left corner up, across the top and down to the goal in the lower
// right. Lowering an edge moves the ball only where a stretch of track leads that way.
TEST_F(BalanceBoard, TheBallRollsDownhillAndKeepsToItsTrack) {
    // The order must be that of the handles, which are looked up by these values.
    enum Edge { Right, Left, Upper, Lower };
    ElementList handles, nodes;
    Element *board = nullptr, *ball = nullptr;
    start(axes(Vec3::up, Vec3::back), [&] {
        handles = {part({10, 0, 0}), part({-10, 0, 0}), part({0, 10, 0}), part({0, -10, 0})};
        nodes = {anchor({-8, -8, 0}), anchor({-8, 8, 0}), anchor({8, 8, 0}), anchor({8, -8, 0})};
        board = anchor({});
        ball = anchor({-8, -8, 0});
        puzzle =
            BalancePuzzle(board, handles, ball,
                          {Crossing(nodes[0]).addUp(nodes[1]), Crossing(nodes[1]).addDown(nodes[0]).addRight(nodes[2]),
                           Crossing(nodes[2]).addLeft(nodes[1]).addDown(nodes[3])},
                          0, nodes[3]);
    });
    const auto lower = [&](Edge edge, float seconds) {
        player.press(handles[edge]);
        player.wait(seconds);
        // Board and handles share a parent and the board sits at its origin, so a handle's local
        // position put through the board's transform gives the rim as it is tilted now.
        const Vec3 rim = board->gameObject->toWorldPoint(handles[edge]->gameObject->localPosition());
        EXPECT_GT(dot(rim - inWorld({}), inWorld(Vec3::forward) - inWorld({})), 0) << "the held edge sinks";
        player.release();
    };
    // No track leads right from the first corner, so the ball stays.
    lower(Right, 1);
    EXPECT_TRUE(isNear(placeOf(ball), placeOf(nodes[0])));
    lower(Upper, 2);
    lower(Right, 0.2f);
    const Vec3 halfway = placeOf(ball);
    EXPECT_LT(std::abs(halfway.x), 6);

    saveAndRestore();
    // The ball is on the level stretch along the top, where a tilt downwards has nothing to
    // follow.
    lower(Lower, 1);
    EXPECT_TRUE(isNear(placeOf(ball), halfway));
    lower(Right, 2);
    EXPECT_FALSE(puzzle->isSolved());
    lower(Lower, 2);
    EXPECT_TRUE(puzzle->isSolved());
    puzzle->togglePuzzle(false);
    lower(Upper, 1);
    EXPECT_TRUE(puzzle->isSolved());
    expectToSurviveDamage();
}

// The corner brick covers the middle cell, the one below it and the one to the right of that; it
// only turns. The square covers one cell and only slides, by its handle.
class BrickBoard : public BoardTest<TetrisPuzzle> {
protected:
    BrickBoard() {
        start(axes(Vec3::left, Vec3::up), [this] {
            nodes = anchors(3, 3);
            corner = part({});
            const ElementList probes = {part(placeOf(nodes[2][1])), part(placeOf(nodes[2][2]))};
            for (Element* probe : probes) probe->gameObject->setParent(corner->gameObject);
            square = part(placeOf(nodes[1][2]));
            // The handle's box is larger than the square's on every side, so a press there meets
            // the handle first.
            handle = part(placeOf(square), {3.2f, 3.2f, 2});
            points = {{{1, 1}, {1, 2}, {2, 2}}, {{2, 1}}};
            puzzle.emplace(TetrisPuzzle(nodes, {corner, square}, {nullptr, handle}, {probes, {}}, points));
            puzzle->registerSolution({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        });
    }

    ElementGrid nodes;
    // The puzzle writes a turned brick's new cells back into this grid, where the tests read them.
    Grid<Cell> points;
    Element *corner = nullptr, *square = nullptr, *handle = nullptr;
};

TEST_F(BrickBoard, BricksAreTurnedAndSlidOntoTheSolution) {
    // A circle of 0.3 settles on a clockwise quarter: the cell below the middle becomes the one to
    // its left. That also frees the lower right cell for the square.
    player.circle(corner, 0.3f);
    EXPECT_EQ(points[0], (std::vector<Cell>{{1, 1}, {0, 1}, {0, 2}}));
    player.drag(handle, {0, -0.5f});
    EXPECT_TRUE(isNear(placeOf(square), placeOf(nodes[2][2])));

    saveAndRestore();
    // Another quarter brings the corner to {1, 1}, {1, 0} and {0, 0}, so only {0, 1} of the
    // solution is left for the square.
    player.circle(corner, 0.25f);
    player.press(handle);
    player.moveBy({-2, 0});
    player.moveBy({0, 2});
    EXPECT_TRUE(isNear(placeOf(square), placeOf(nodes[1][0])));
    EXPECT_FALSE(puzzle->solved) << "a brick in the hand covers nothing";
    player.release();
    EXPECT_TRUE(puzzle->solved);
}

TEST_F(BrickBoard, BricksDoNotPassThroughEachOther) {
    // Half a turn would end on free cells, but the square is in the way.
    player.circle(corner, -0.5f);
    EXPECT_EQ(corner->current, 0);
    // The corner brick holds both the cell to the left of the square and the one below it.
    player.drag(handle, {-2, 0});
    player.drag(handle, {0, -2});
    EXPECT_TRUE(isNear(placeOf(square), placeOf(nodes[1][2])));
    expectToSurviveDamage();
}

using SliderBoard = BoardTest<SliderInputPuzzle>;

TEST_F(SliderBoard, ASliderPullsThoseCoupledToIt) {
    ElementList sliders;
    start(Quat{}, [&] {
        sliders = parts(2, 1)[0];
        puzzle = SliderInputPuzzle(sliders, 4, {0, 4}, 0, -0.5f, {{0, -1}}, 2);
        puzzle->RegisterSolution({2, 3});
    });
    player.drag(sliders[0], {0, 0.9f});
    EXPECT_EQ(sliders[0]->current, 0.5f);
    EXPECT_EQ(sliders[1]->current, 0.5f);
    puzzle->usable = false;
    // The same drag solves the puzzle after the restore, so here it is the cleared flag that stops
    // it.
    player.drag(sliders[1], {0, 0.5f});
    EXPECT_FALSE(puzzle->isSolved());

    saveAndRestore();
    player.drag(sliders[1], {0, 0.5f});
    EXPECT_TRUE(puzzle->isSolved());
}

using SlotMachine = BoardTest<SlotPuzzle>;

TEST_F(SlotMachine, RunsItsStonesInTheirOrderEvenThroughAFullTurn) {
    ElementList slots, stones, dials;
    Element* lever = nullptr;
    start(axes(Vec3::up, Vec3::back), [&] {
        slots = anchors(3, 1)[0];
        stones = parts(3, 1)[0];
        dials = anchors(2, 1)[0];
        lever = part({10, 5, 0});
        puzzle = SlotPuzzle(slots, stones, dials, anchor({}), lever, lever, {{0}, {1}, {1, 1, 1, 0, 1, 0, 1, 0, 1, 0}});
        puzzle->registerSolution({6, 1});
    });
    player.drag(lever, {0, -0.8f});
    player.tap(stones[0]);
    player.wait(1);
    EXPECT_TRUE(isNear(placeOf(stones[0]), placeOf(slots[0]))) << "a stone was picked during a run";
    player.waitUntil([&] { return dials[1]->current > 0.3f; }, "the second dial has advanced twice");
    player.waitUntil([&] { return !puzzle->animating; }, "the dials are back");
    EXPECT_FALSE(puzzle->solved);

    // A first tap lifts the stone 4 units towards the player, and a second puts it back.
    player.tap(stones[2]);
    player.wait(1);
    EXPECT_TRUE(isNear(placeOf(stones[2]), placeOf(slots[2]) + Vec3::back * 4));
    player.tap(stones[2]);
    player.wait(1);
    // Tapping two stones swaps them. The first run failed with the same stones, so it is their
    // order that makes the second succeed.
    player.tap(stones[0], stones[1]);
    player.wait(2);
    EXPECT_TRUE(isNear(placeOf(stones[0]), placeOf(slots[1]), 0.1f));

    saveAndRestore();
    player.drag(lever, {0, -0.8f});
    player.waitUntil([&] { return puzzle->solved; }, "the run is over");
}

} // namespace
} // namespace tolvane
