/*
 * Plays four boards whose pieces are moved, exchanged or turned, and checks where the pieces
 * stand, what the dials show and when a board counts as solved. Each fixture passes `start` a
 * function that builds the elements and the puzzle, and keeps the elements in members for the
 * tests to tap. Element grids are indexed row first while a Cell is written x first, so cell (2,
 * 0) is element [0][2]. Several tests save in the middle of a pick or a move, since a restore has
 * to carry that state over.
 */
#include "puzzles/AdjacentCubesPuzzle.h"
#include "puzzles/JoinedRotationPuzzle.h"
#include "puzzles/RotatingSwapPuzzle.h"
#include "puzzles/SwapRotatorPuzzle.h"
#include "tests/puzzles/BoardTest.h"

namespace tolvane {
namespace {

class AdjacentCubesPuzzleTest : public BoardTest<AdjacentCubesPuzzle> {
protected:
    AdjacentCubesPuzzleTest() {
        start({}, [this] {
            selects = parts(3, 3, {3.8f, 3.8f, 0.2f}, {0, 0, -1});
            // The loops below append, so if the board is built a second time, cubes[0] must not be
            // a cube left from the first build.
            cubes.clear();
            dials.clear();
            for (const ElementList& row : parts(2, 2, PartSize, {}, 2 * Pitch))
                for (Element* cube : row) {
                    cubes.push_back(cube);
                    dials.push_back(anchor({}));
                }
            // A 1 is a cell with a cube and the 2 is the closed centre. The four cubes begin in
            // the corners and have to end as two groups of two.
            puzzle.emplace(anchors(3, 3), selects, cubes, dials, Grid<int>{{1, 0, 1}, {0, 2, 0}, {1, 0, 1}});
            puzzle->registerSolution({2, 2});
        });
    }

    void move(Cell from, Cell to) {
        player.tap(selects[from.y][from.x], selects[to.y][to.x]);
        player.wait(1.5f);
    }

    ElementGrid selects;
    ElementList cubes, dials;
};

TEST_F(AdjacentCubesPuzzleTest, CubesAreMovedIntoGroupsOfTheWantedSizes) {
    const Grid<int> atFirst = puzzle->layout;
    // Cube 0 stays picked through both calls: the centre is closed, and cells (2, 0) and (2, 2)
    // hold cubes, so three taps fail to place it.
    move({0, 0}, {1, 1});
    move({2, 0}, {2, 2});
    EXPECT_TRUE(isNear(placeOf(cubes[0]), cellPlace(0, 0, 3, 3) + Vec3::back * 2))
        << "closed and taken cells are refused";
    player.tap(cubes[0]);
    player.wait(0.5f);
    EXPECT_TRUE(isNear(placeOf(cubes[0]), cellPlace(0, 0, 3, 3), 0.1f));
    EXPECT_EQ(puzzle->layout, atFirst);

    // Cube 0 joins the two right-hand corners into a group of three. A dial shows (size - 1) / 6,
    // which is 2/6 for cube 1 and 0 for cube 2, still alone.
    move({0, 0}, {2, 1});
    EXPECT_FLOAT_EQ(dials[1]->current, 2.0f / 6) << "the corners are joined through the middle";
    EXPECT_EQ(dials[2]->current, 0);
    move({2, 1}, {1, 0});
    EXPECT_FALSE(puzzle->solved) << "two cubes are still alone";

    // The cube is picked before the save and placed after it, so the last pair forms only if the
    // pick was restored.
    player.tap(selects[2][0]);
    saveAndRestore();
    player.tapAtOnce(selects[2][1]);
    player.waitUntil([this] { return puzzle->solved; }, "it is solved");
    for (const Element* dial : dials) EXPECT_FLOAT_EQ(dial->current, 1.0f / 6);
    EXPECT_FALSE(puzzle->animating);
}

TEST_F(AdjacentCubesPuzzleTest, SurvivesDamagedSaves) {
    player.tap(selects[0][0]);
    player.tapAtOnce(selects[0][1]);
    expectToSurviveDamage();
}

class SwapRotatorPuzzleTest : public BoardTest<SwapRotatorPuzzle> {
protected:
    SwapRotatorPuzzleTest() {
        start(axes(Vec3::up, Vec3::back), [this] {
            constexpr float Spacing = 2 * Pitch;
            constexpr auto M = SwapColors::Mustard, B = SwapColors::Burgundy;
            constexpr SwapRotatorPuzzle::TileColors mustard{M, M, M, M}, burgundy{B, B, B, B};
            constexpr SwapRotatorPuzzle::RotatorColors mb{M, B}, bm{B, M};
            const ElementGrid tiles = parts(2, 2, PartSize, {}, Spacing);
            across = parts(1, 2, PartSize, {}, Spacing);
            down = parts(2, 1, PartSize, {}, Spacing);
            puzzle = SwapRotatorPuzzle(tiles, worldPositions(tiles), across, down,
                                       {{mustard, burgundy}, {burgundy, mustard}}, {{mb}, {bm}}, {{mb, bm}},
                                       LevelBase::regularHotspots(2));
            // Tiles 1 and 3 stand in each other's places, and the rotators given a 1, across[1][0]
            // and down[0][0], are the wrong way round. The rest already matches.
            puzzle->setState({{0, 3}, {2, 1}}, {{0}, {1}}, {{1, 0}});
        });
    }

    Element* tile(int index) { return puzzle->swaps[index].element; }
    /// With the tiles 1 and 3 exchanged, two rotators are left to flip.
    void expectToFinish() {
        player.wait(2);
        EXPECT_TRUE(isNear(placeOf(tile(1)), {4, 4, 0}));
        EXPECT_TRUE(isNear(placeOf(tile(3)), {4, -4, 0}));
        player.tap(across[1][0]);
        player.wait(0.5f);
        EXPECT_FALSE(puzzle->isSolved());
        player.tap(down[0][0]);
        EXPECT_FALSE(puzzle->isSolved()) << "the rotator is still turning";
        player.wait(0.2f);
        EXPECT_TRUE(puzzle->isSolved());
    }

    ElementGrid across, down;
};

TEST_F(SwapRotatorPuzzleTest, TilesAreExchangedAndRotatorsFlipped) {
    puzzle->usable = false;
    player.tap(tile(0), across[0][0]);
    EXPECT_TRUE(isNear(placeOf(tile(0)), {-4, 4, 0}));
    puzzle->usable = true;

    player.tap(tile(0));
    EXPECT_TRUE(isNear(placeOf(tile(0)), {-4, 4, -1}));
    // The first tap puts tile 0 back. Left lifted, it would be exchanged with tile 1.
    player.tap(tile(0), tile(1), tile(3));
    expectToFinish();

    // A solved board still takes taps here, and a lifted tile makes it unsolved again.
    player.tap(tile(0));
    EXPECT_FALSE(puzzle->isSolved());
}

TEST_F(SwapRotatorPuzzleTest, ALiftedTileStillWaitsAfterARestore) {
    player.tap(tile(1));
    saveAndRestore();
    player.tap(tile(3));
    expectToFinish();
}

TEST_F(SwapRotatorPuzzleTest, APairThatIsRisingIsStillExchangedAfterARestore) {
    player.tap(tile(1));
    player.tapAtOnce(tile(3));
    // Entry 3 holds the index of its partner, which proves that the save falls before the exchange
    // is over.
    ASSERT_EQ(puzzle->swaps[3].swapSwap, 1);
    saveAndRestore();
    expectToFinish();
}

TEST_F(SwapRotatorPuzzleTest, SurvivesDamagedSaves) {
    player.tap(tile(1));
    player.tapAtOnce(tile(3));
    expectToSurviveDamage();
}

class RotatingSwapPuzzleTest : public BoardTest<RotatingSwapPuzzle> {
protected:
    RotatingSwapPuzzleTest() {
        start(axes(Vec3::up, Vec3::left), [this] {
            // `panels` keeps the starting order, so panels[y][x] names a panel by its first cell
            // wherever it has since gone.
            standing = panels = anchors(3, 3);
            buttons = parts(2, 2, {3, 3, 3});
            for (const ElementList& row : buttons)
                for (Element* button : row) button->gameObject->setLocalEulerAngles({0, -90, 0});
            // Panels and cells are not paired by their place in the lists: the board is solved
            // below with the second panel on the first cell.
            puzzle.emplace(standing, buttons, ElementList{panels[2][0], panels[2][2]},
                           std::vector<Cell>{{2, 0}, {1, 1}});
        });
    }

    void turn(int x, int y) {
        player.tap(buttons[y][x]);
        player.wait(1);
    }

    ElementGrid panels, standing, buttons;
};

TEST_F(RotatingSwapPuzzleTest, ABlockSwingsSmoothlyRoundItsButton) {
    const Element* panel = panels[0][0];
    player.tapAtOnce(buttons[0][0]);
    player.tapAtOnce(buttons[1][1]);
    float nearest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const Vec3 before = placeOf(panel);
        player.frame();
        ASSERT_LT(distance(before, placeOf(panel)), 0.4f) << "in frame " << frame;
        nearest = std::min(nearest, placeOf(panel).z);
    }
    EXPECT_NEAR(nearest, -1, 1e-3f);
    EXPECT_TRUE(isNear(placeOf(panel), cellPlace(1, 0, 3, 3)));
    EXPECT_EQ(standing[2][2], panels[2][2]) << "a tap during a turn is lost";
}

TEST_F(RotatingSwapPuzzleTest, TheMarkedPanelsReachTheirCells) {
    puzzle->usable = false;
    turn(0, 1);
    EXPECT_EQ(standing, panels);
    puzzle->usable = true;

    // A turn moves a block of four clockwise. Two turns take panel [2][2] from (2, 2) to (1, 1),
    // and two of the upper block take it on through (1, 0) to (2, 0). The last two bring panel
    // [2][0] from (0, 2) through (0, 1) to (1, 1).
    turn(1, 1);
    turn(1, 1);
    turn(1, 0);
    player.tap(buttons[0][1]);
    saveAndRestore();
    turn(0, 1);
    EXPECT_FALSE(puzzle->IsSolved());
    turn(0, 1);
    EXPECT_TRUE(puzzle->IsSolved());

    // Both marked panels lie in this block, so a solved board that still turned would move them
    // off their cells.
    turn(1, 0);
    EXPECT_TRUE(isNear(placeOf(panels[2][2]), cellPlace(2, 0, 3, 3)));
    EXPECT_TRUE(isNear(placeOf(panels[2][0]), cellPlace(1, 1, 3, 3)));
}

TEST_F(RotatingSwapPuzzleTest, SurvivesDamagedSaves) {
    player.tap(buttons[0][0]);
    expectToSurviveDamage();
}

class JoinedRotationPuzzleTest : public BoardTest<JoinedRotationPuzzle> {
protected:
    using enum JoinedRotationPuzzle::RotationGrid;
    // The order is that of the four rows of `buttons`: column buttons above and below, with the
    // two buttons of each dial row between.
    enum ButtonRow { Top, FirstRow, SecondRow, Bottom };

    void startDials(Grid<JoinedRotationPuzzle::RotationGrid> kinds) {
        // `kinds` is captured by value because the builder can run again after this function has
        // returned, when a reference to the parameter would dangle.
        start(axes(Vec3::up, Vec3::back), [=, this] {
            dials = anchors(2, 2);
            for (const ElementList& row : dials)
                for (Element* dial : row) CameraControls::setElementAxis(dial, Vec3::forward, RepeatMode::Repeat);
            buttons = parts(2, 4);
            puzzle = JoinedRotationPuzzle(kinds, dials, buttons, {{0.75f, 0.25f}, {0.75f, 0.25f}});
        });
    }
    Grid<float> valuesAtRest() {
        player.wait(1.1f);
        return mapped(dials, [](const Element* dial) { return dial->current; });
    }

    ElementGrid dials, buttons;
};

TEST_F(JoinedRotationPuzzleTest, ButtonsTurnRowsAndColumns) {
    startDials({{Inverse, Normal}, {Normal, Inverse}});
    // A step is a quarter turn, and an Inverse dial goes against a Normal one. From 0, the Inverse
    // dial wraps to 0.75 while the Normal one below it reaches 0.25. The Bottom button of the same
    // column undoes this.
    player.tap(buttons[Top][0]);
    EXPECT_EQ(valuesAtRest(), (Grid<float>{{0.75f, 0}, {0.25f, 0}}));
    player.tap(buttons[Bottom][0], buttons[FirstRow][1]);
    saveAndRestore();
    EXPECT_EQ(valuesAtRest(), (Grid<float>{{0.75f, 0.25f}, {0, 0}}));
    EXPECT_FALSE(puzzle->isSolved());

    player.tap(buttons[SecondRow][0]);
    const Grid<float> solution = valuesAtRest();
    EXPECT_TRUE(puzzle->isSolved());
    player.tap(buttons[Top][1]);
    EXPECT_EQ(valuesAtRest(), solution);
}

TEST_F(JoinedRotationPuzzleTest, ADialTakesTheShorterWayAndAFixedOneDoesNotCount) {
    startDials({{Normal, None}, {Normal, None}});
    // Three quarter steps make 0.75, but the dial gets there backwards from 1, so midway it reads
    // more than 0.75. The None dials stay at 0 although the solution lists 0.25 for them, and the
    // board is solved all the same.
    for (int i = 0; i < 3; ++i) player.tapAtOnce(buttons[Top][0]);
    player.tapAtOnce(buttons[Top][1]);
    player.wait(0.35f);
    EXPECT_GT(dials[0][0]->current, 0.75f);
    EXPECT_EQ(valuesAtRest(), (Grid<float>{{0.75f, 0}, {0.75f, 0}}));
    EXPECT_TRUE(puzzle->isSolved());
}

TEST_F(JoinedRotationPuzzleTest, SurvivesDamagedSaves) {
    startDials({{Inverse, Normal}, {Normal, Inverse}});
    expectToSurviveDamage();
}

} // namespace
} // namespace tolvane
