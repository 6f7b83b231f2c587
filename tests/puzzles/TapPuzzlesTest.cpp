/*
 * Plays seven kinds of tap puzzle, from a laser with movable mirrors to bells rung in sequence,
 * and checks their lights, lines and solved state. A test builds its board in the function given
 * to `start` or `startLevel`, taps its way through wrong and right positions, and saves part of
 * the way so that the rest depends on what was restored. Most tests go on to damage the save of
 * the position they have reached. Tests on lines count the renderers in the scene, not a figure
 * kept by the puzzle.
 */
#include "engine/io/Log.h"
#include "engine/render/Renderer.h"
#include "puzzles/ButtonAdjacencyPuzzle.h"
#include "puzzles/ButtonConnectPuzzle.h"
#include "puzzles/GridInputPuzzle.h"
#include "puzzles/LaserReflectionPuzzle.h"
#include "puzzles/MinePuzzle.h"
#include "puzzles/SequencePuzzle.h"
#include "puzzles/ShapesPuzzle.h"
#include "tests/puzzles/BoardTest.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

const Quat Upright = Quat::euler(0, 0, 90);

// Searches the scene at each call, so the result is also right after a restore or a reset has
// changed the lines.
std::vector<LineRenderer*> drawnLines() {
    return SceneObject::findWithTag("Level")->getInChildren<LineRenderer>();
}

std::vector<float> valuesOf(const ElementList& elements) {
    std::vector<float> values;
    for (const Element* element : elements) values.push_back(element->current);
    return values;
}

class LaserBoard : public BoardTest<LaserReflectionPuzzle> {
protected:
    LaserBoard() {
        start(axes(Vec3::forward, Vec3::up), [this] {
            using enum LaserReflectionPuzzle::GridMark;
            using enum LaserReflectionPuzzle::Direction;
            constexpr int W = Wall, P = Placable;
            // The first index is the row and the second the column. The beam enters at row 3,
            // column 0 and runs right until the wall at column 3, unless a mirror stands in its
            // way.
            const Grid<int> marks = {{W, W, W, W, W, W},         {W, P | Frozen, P, P, P, W}, {W, P, P, P, P, W},
                                     {Start, Empty, P, W, P, W}, {W, P, P, P, End, W},        {W, W, W, W, W, W}};
            cells = parts(6, 6);
            ElementGrid areas = cells;
            for (int x = 0; x < 6; ++x)
                for (int y = 0; y < 6; ++y)
                    if (!(marks[x][y] & Placable)) areas[x][y] = nullptr;

            pieces = LaserReflectionPuzzle::Pieces(6, {6, std::nullopt});
            // The two directions are the open sides of a mirror: a beam that comes in by one
            // leaves by the other. Up | Left therefore sends a beam travelling right upwards.
            pieces[1][4] = {anchor(placeOf(cells[1][4])), Up | Left};
            pieces[4][2] = {anchor(placeOf(cells[4][2])), Down | Left};
            pieces[1][1] = {icedMirror = anchor(placeOf(cells[1][1])), Down | Right};
            ice = {anchor({}), anchor({})};
            puzzle.emplace(LaserReflectionPuzzle(marks, pieces, areas, localPositions(cells), {3, 0, Right}, {4, 4, Up},
                                                 true, ice));
        });
    }

    // Leaves mirrors on (3, 2), (1, 2) and (1, 4), which lead the beam up, right and down into the
    // goal. The first wait is needed because the mirror on (1, 1) cannot be picked until the beam
    // has thawed it.
    void solve() {
        player.tap(cells[1][4], cells[3][2], cells[4][2], cells[1][2]);
        player.wait(0.5f);
        player.tap(cells[1][1], cells[1][4], cells[1][2], cells[1][4]);
        player.wait(1);
    }

    ElementGrid cells;
    LaserReflectionPuzzle::Pieces pieces;
    ElementList ice;
    Element* icedMirror = nullptr;
};

TEST_F(LaserBoard, TheBeamThawsTheFrozenMirrorAndThenReachesTheGoal) {
    ASSERT_EQ(drawnLines().size(), 1u);
    EXPECT_TRUE(isNear(drawnLines()[0]->points[1], cells[3][3]->gameObject->position()));
    player.tap(cells[1][1], cells[2][2]);
    EXPECT_FALSE(puzzle->pieceAt({2, 2})) << "a frozen mirror was picked";

    // The mirror on (3, 2) turns the beam up column 2. A second mirror is picked before the save
    // and set on (1, 2) after it, where it sends the beam left onto the ice.
    player.tap(cells[1][4], cells[3][2], cells[4][2]);
    saveAndRestore();
    EXPECT_EQ(drawnLines().size(), 2u);
    EXPECT_TRUE(ice[0]->visible);
    player.tap(cells[1][2]);
    player.wait(0.5f);
    EXPECT_FALSE(ice[0]->visible || ice[1]->visible);

    saveAndRestore();
    // Exchanging the two mirrors turns the beam right along row 1, but nothing stands on (1, 4)
    // yet to send it down to the goal.
    player.tap(cells[1][1], cells[1][2]);
    player.wait(0.5f);
    EXPECT_FALSE(puzzle->isSolved());
    player.tap(cells[1][1], cells[1][4]);
    EXPECT_TRUE(puzzle->isSolved());
    // One line for each straight run: to (3, 2), (1, 2), (1, 4) and the goal at (4, 4).
    EXPECT_EQ(drawnLines().size(), 4u);
    EXPECT_TRUE(isNear(placeOf(icedMirror), placeOf(cells[1][2])));

    const Log::Capture log;
    puzzle->printGrid();
    EXPECT_TRUE(log.contains("_||_||" + icedMirror->name + "||_||"));
}

TEST_F(LaserBoard, SwitchedOffItTakesNoTapsAndIsNotSolved) {
    solve();
    ASSERT_TRUE(puzzle->isSolved());
    // With false as the second argument the beam stays drawn while the board is off. Only the call
    // with true, at the end of the test, removes the lines.
    puzzle->enablePuzzle(false, false);
    player.tap(cells[3][2], cells[2][2]);
    EXPECT_FALSE(puzzle->isSolved());
    EXPECT_EQ(drawnLines().size(), 4u);

    puzzle->enablePuzzle(true, false);
    EXPECT_TRUE(puzzle->isSolved());
    player.tap(cells[3][2]);
    // Without this the next tap would move the mirror from (3, 2) to (2, 2) and break the path of
    // the beam.
    puzzle->resetSelected();
    player.tap(cells[2][2]);
    EXPECT_TRUE(puzzle->isSolved());
    puzzle->enablePuzzle(false, true);
    EXPECT_TRUE(drawnLines().empty());
}

// Mirrors that change places cross over the board, the picked one above every mirror that stands and its partner above
// that, so that neither passes through another.
TEST_F(LaserBoard, MirrorsCrossAboveTheBoardApartAndComeDownOnTheirCells) {
    Element* const picked = pieces[1][4]->element;
    Element* const partner = pieces[4][2]->element;
    const Vec3 from = placeOf(picked), to = placeOf(partner);
    const auto across = [](Vec3 a, Vec3 b) { return distance(Vec2{a.x, a.y}, Vec2{b.x, b.y}); };
    // Nearer to the player is less z.
    const auto height = [&](const Element* mirror) { return from.z - placeOf(mirror).z; };
    float pickedLowest = 100, gapLeast = 100;
    player.tap(cells[1][4], cells[4][2]);
    player.waitUntil(
        [&] {
            const Vec3 a = placeOf(picked), b = placeOf(partner);
            // Frames near either end are left out, since there the mirror is still rising or
            // already coming down and its height says nothing about the crossing.
            const bool crossing = across(a, from) > 0.5f && across(a, to) > 0.5f;
            if (crossing) {
                pickedLowest = std::min(pickedLowest, height(picked));
                gapLeast = std::min(gapLeast, height(partner) - height(picked));
            }
            return isNear(a, to) && isNear(b, from);
        },
        "the two mirrors stand on each other's cells", 5);
    EXPECT_GT(pickedLowest, 1.9f) << "a mirror crossed the board low enough to meet those that stand on it";
    EXPECT_GT(gapLeast, 0.9f) << "the two mirrors passed each other at one height";
}

TEST_F(LaserBoard, SurvivesADamagedSave) {
    player.tap(cells[1][4]);
    expectToSurviveDamage();
}

using ConnectBoard = BoardTest<ButtonConnectPuzzle>;

TEST_F(ConnectBoard, WantsExactlyItsPairs) {
    ElementList b;
    Element* reset = nullptr;
    start(Upright, [&] {
        b = parts(4, 1)[0];
        reset = part({0, -6, 0});
        puzzle = ButtonConnectPuzzle(b, {{b[0], b[1]}, {b[1], b[2]}, {b[2], b[3]}, {b[3], b[0]}}, reset);
    });
    const auto join = [&](int first, int second) {
        player.tap(b[first], b[second]);
        player.wait(0.6f);
    };
    // A stud tapped twice is picked and let go, and makes no pair.
    join(0, 0);
    EXPECT_EQ(puzzle->connectedPairCount(), 0);
    join(1, 3);
    player.tap(reset);
    EXPECT_TRUE(drawnLines().empty());

    join(0, 2);
    join(1, 0);
    // Stud 1 is picked before the save and stud 2 tapped after it, so the line between them shows
    // that the pick was kept.
    player.tap(b[1]);
    saveAndRestore();
    EXPECT_EQ(drawnLines().size(), 2u);
    player.tap(b[2]);
    player.wait(0.6f);
    join(2, 3);
    join(3, 0);
    // All four wanted pairs are there, but so is 0-2, and one line too many keeps the board
    // unsolved. Joining the same two studs again, in either order, takes the line away.
    EXPECT_EQ(puzzle->connectedPairCount(), 5);
    EXPECT_FALSE(puzzle->isSolved());
    join(2, 0);
    EXPECT_TRUE(puzzle->isSolved());
    EXPECT_THAT(valuesOf(b), testing::Each(0));
    expectToSurviveDamage();
}

// A save names each line by its two studs. A line from a stud to itself, or a second line between two studs already
// joined, is no line that play can draw, and would let the count of lines reach that of every pair without them all.
TEST_F(ConnectBoard, RefusesASavedLineThatPlayCannotDraw) {
    ElementList b;
    start(Upright, [&] {
        b = parts(4, 1)[0];
        puzzle = ButtonConnectPuzzle(b, {{b[0], b[1]}}, part({0, -6, 0}));
    });
    player.tap(b[0], b[1]);
    player.wait(0.6f);
    player.tap(b[2], b[3]);
    player.wait(0.6f);
    const Bytes sound = savedBlock();
    // The untouched block has to load first, or the refusals below could have a cause other than
    // the changed line.
    ASSERT_TRUE(loads(sound));
    // The block ends with the two lines, each as the element places of its two studs.
    constexpr std::size_t Place = 4, Line = 2 * Place;
    const auto lineAt = [&](auto& bytes, std::size_t line) {
        return bytes.begin() + std::ptrdiff_t(bytes.size() - (2 - line) * Line);
    };
    Bytes repeated = sound;
    std::copy(lineAt(sound, 0), lineAt(sound, 0) + Line, lineAt(repeated, 1));
    EXPECT_FALSE(loads(repeated)) << "the first line twice";
    Bytes reversed = sound;
    std::copy(lineAt(sound, 0), lineAt(sound, 0) + Place, lineAt(reversed, 1) + Place);
    std::copy(lineAt(sound, 0) + Place, lineAt(sound, 0) + Line, lineAt(reversed, 1));
    EXPECT_FALSE(loads(reversed)) << "the first line twice, from its other end";
    Bytes looped = sound;
    std::copy(lineAt(sound, 1), lineAt(sound, 1) + Place, lineAt(looped, 1) + Place);
    EXPECT_FALSE(loads(looped)) << "a line from a stud to itself";
}

using ShapesBoard = BoardTest<ShapesPuzzle>;

TEST_F(ShapesBoard, CountsTheCellsOfEachLine) {
    ElementGrid cells;
    ElementList column;
    start(Upright, [&] {
        cells = parts(3, 3);
        column = anchors(2, 1)[0];
        puzzle.emplace(cells);
        // The number of anchors in a list is the count wanted for that line: two cells in the
        // middle column, and one in each of the first two rows.
        puzzle->registerSolution(ElementGrid{{}, column, {}}, std::nullopt, ElementGrid{{anchor({})}, {anchor({})}, {}},
                                 std::nullopt);
    });
    player.tap(cells[2][1]);
    player.wait(0.5f);
    EXPECT_THAT(valuesOf(column), ElementsAre(1, 0));
    // Three cells are now lit where two are wanted, and both anchors go to 0.5 to show the excess.
    // One lit cell gave 1 and 0.
    player.tap(cells[0][1], cells[1][1]);
    player.wait(0.5f);
    EXPECT_THAT(valuesOf(column), ElementsAre(0.5f, 0.5f));
    EXPECT_FALSE(puzzle->solved);

    saveAndRestore();
    player.tap(cells[2][1]);
    player.wait(0.5f);
    EXPECT_TRUE(puzzle->solved);
    player.tap(cells[0][1]);
    player.wait(0.5f);
    EXPECT_EQ(cells[0][1]->current, 1);
    expectToSurviveDamage();
}

using MineBoard = BoardTest<MinePuzzle>;

TEST_F(MineBoard, LightsCountTheMarksNearThem) {
    ElementList cells, lights;
    start(Upright, [&] {
        cells = parts(5, 1)[0];
        // The first light reaches cells 0 and 1, the pair cells 2 to 4.
        lights = {anchor({-6, 2, 0}), anchor({3, 2, 0}), anchor({5, 2, 0})};
        puzzle = MinePuzzle(cells, {{lights[0]}, {lights[1], lights[2]}}, 4);
        // These are counts for the two groups of lights, not cells: one mark near the first light
        // and two near the pair.
        puzzle->registerSolution({1, 2});
    });
    player.tap(cells[0], cells[1], cells[4]);
    player.wait(1);
    // Two marks near the first light are more than its one, so it stays dark. The pair has one of
    // its two marks and lights one lamp.
    EXPECT_THAT(valuesOf(lights), ElementsAre(0, 1, 0));

    saveAndRestore();
    player.tap(cells[2]);
    player.wait(1);
    EXPECT_FALSE(puzzle->solved);
    player.tap(cells[0]);
    player.wait(1);
    EXPECT_TRUE(puzzle->solved);
    EXPECT_THAT(valuesOf(lights), ElementsAre(1, 1, 1));
    expectToSurviveDamage();
}

using Keypad = BoardTest<GridInputPuzzle>;

TEST_F(Keypad, TakesAnyOfItsPatterns) {
    ElementGrid keys;
    start(Upright, [&] {
        keys = parts(3, 3);
        LevelBase::stateSet(keys[0][0], 1);
        puzzle.emplace(keys);
        puzzle->RegisterSolution({{0, 1, 0}, {1, 1, 0}, {0, 1, 1}});
        // The second pattern is the exact opposite of the first. Key [0][0] starts switched on and
        // is never tapped, so the taps below lead to this pattern.
        puzzle->RegisterSolution({{1, 0, 1}, {0, 0, 1}, {1, 0, 0}});
    });
    puzzle->usable = false;
    player.tap(keys[2][2]);
    player.wait(0.5f);
    EXPECT_EQ(keys[2][2]->current, 0);
    puzzle->usable = true;

    player.tap(keys[0][2], keys[1][1], keys[1][2]);
    saveAndRestore();
    player.tap(keys[2][0]);
    player.wait(0.5f);
    EXPECT_FALSE(puzzle->IsSolved());
    // The centre key is the only one lit that the pattern does not want, and switching it off
    // solves the board. The next tap on it no longer counts.
    player.tap(keys[1][1]);
    player.wait(0.5f);
    EXPECT_TRUE(puzzle->IsSolved());
    player.tap(keys[1][1]);
    EXPECT_TRUE(puzzle->IsSolved());
    expectToSurviveDamage();
}

class Bells : public Board {
protected:
    void ring(std::initializer_list<int> presses) {
        for (const int bell : presses) {
            player.tap(bells[bell]);
            player.wait(0.6f);
        }
    }

    ElementList bells;
    std::vector<SequencePuzzle> boards;
};

TEST_F(Bells, BoardsThatShareThemEachKeepTheirOwnHistory) {
    const auto build = [this] {
        bells = parts(2, 1)[0];
        // The first board drops its history after four wrong presses. The one given -1 keeps going
        // and looks at the latest presses.
        boards = {{bells, 4}, {bells, -1}};
        boards[0].registerSolution({1, 1, 0, 1});
        boards[1].registerSolution({0, 1, 1, 0});
    };
    // Goes through the member `boards` at each call, so it reaches the puzzles of the latest
    // build.
    const auto process = [this](InteractionEventType type) {
        for (SequencePuzzle& board : boards) board.process(type);
    };
    const auto fields = [this](SaveBlock& block) {
        for (SequencePuzzle& board : boards) board.fields(block);
    };
    startLevel(Upright, {build, process, fields});

    player.tapAtOnce(bells[0]);
    player.tapAtOnce(bells[0]);
    EXPECT_THAT(boards[1].selections, ElementsAre(0)) << "a bell was rung while it swung";
    player.wait(0.6f);
    ring({0, 0, 0});
    EXPECT_EQ(boards[0].selectedCount, 0);
    EXPECT_EQ(boards[1].selectedCount, 4);

    // With the 0 after the restore, the second board has 0, 0, 0, 0, 1, 1, 0, which ends in its
    // solution. The first began afresh and holds 1, 1, 0, so it needs one more 1.
    ring({1, 1});
    saveAndRestore();
    ring({0});
    EXPECT_FALSE(boards[0].solved);
    EXPECT_TRUE(boards[1].solved);
    ring({1});
    EXPECT_TRUE(boards[0].solved);
    expectToSurviveDamage();
}

using AdjacencyBoard = BoardTest<ButtonAdjacencyPuzzle>;

TEST_F(AdjacencyBoard, AButtonSwitchesItsNeighboursToo) {
    ElementList b;
    Element* reset = nullptr;
    start(Upright, [&] {
        b = parts(8, 1, {2, 2, 1}, {}, 3)[0];
        reset = part({0, -6, 0});
        puzzle.emplace(b, reset);
        puzzle->registerSolution({{1}, {0, 2}, {1, 3}, {2, 4, 5}, {3, 5}, {3, 4, 6}, {5, 7}, {6}});
    });
    // Button 2 lights 1, 2 and 3. Button 3 then switches 2, 3, 4 and 5, which puts out 2 and 3 and
    // lights 4 and 5.
    player.tap(b[2], b[3]);
    player.wait(1.1f);
    EXPECT_THAT(valuesOf(b), ElementsAre(0, 1, 0, 0, 1, 1, 0, 0));
    // Buttons 0, 3 and 7 with their neighbours cover {0, 1}, {2, 3, 4, 5} and {6, 7}, so each
    // button is switched exactly once and all end lit.
    player.tap(reset, b[0], b[3]);
    saveAndRestore();
    EXPECT_FALSE(puzzle->solved);
    player.tap(b[7]);
    player.wait(1.1f);
    EXPECT_TRUE(puzzle->solved);
    // Once the board is solved, the reset button no longer clears it.
    player.tap(reset);
    EXPECT_THAT(valuesOf(b), testing::Each(1));
    // Pins the size of the saved block, so a change to what is saved does not go unnoticed.
    EXPECT_EQ(savedBlock().size(), 122u);
    expectToSurviveDamage();
}

} // namespace
} // namespace tolvane
