/*
 * Builds a board of twenty squares in a test level and plays it by tapping glows, checking which
 * squares light up, what a move shows or hides, and when the board reports its end. The fixture's
 * init binds the scene's elements to its lists and starts the board, so a test calls start()
 * before it touches any element. The tests then compare the visible glows with the squares worked
 * out by hand. Squares count from 1 while the lists count from 0, hence the n - 1 throughout.
 */
#include "levels/common/KnightBoard.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

constexpr int Squares = 20;

/// A board of four rows of five glows in view, with its figures and markers out of sight behind the camera. Its
/// targets are the figures of squares 8, 12 and 2, and square 14 is a hole.
class KnightBoardTest : public LevelTest {
protected:
    // The hole still gets a figure box, but no glow box, and its entry in glows stays null; code
    // that walks the glows has to check for that.
    static constexpr int Hole = 14;

    KnightBoardTest() {
        for (int n = 1; n <= Squares; ++n) {
            // The whole-number division gives the row: square 8 has column 3 and row 1, so it lies
            // at x 0, y 1.1. Steps of 2.2 between boxes 1.6 wide keep neighbours apart, so a tap
            // meets one glow only.
            const float x = 2.2f * float(knights::getColNumber(n) - 3), y = 3.3f - 2.2f * float((n - 1) / 5);
            if (n != Hole) addBox("glow" + std::to_string(n), {x, y, 20}, {1.6f, 1.6f, 0.2f});
            addBox("figure" + std::to_string(n), {x, y, -20});
        }
        for (const char* marker : {"marker0", "marker1", "marker2", "bar0", "bar1"}) addBox(marker, {0, 0, -30});
        init = [this] {
            for (int n = 1; n <= Squares; ++n) {
                figures[n - 1] = element("figure" + std::to_string(n));
                glows[n - 1] = n == Hole ? nullptr : element("glow" + std::to_string(n));
            }
            current = figures[0];
            targets = {figures[7], figures[11], figures[1]};
            markers = {element("marker0"), element("marker1"), element("marker2")};
            barring = {element("bar0"), element("bar1")};
            board().start();
        };
        onEvent = [this](InteractionEventType type) {
            // A tap is judged on Up alone, and finished counts the taps for which the board
            // reports its end.
            if (type == InteractionEventType::Up && board().tap()) ++finished;
        };
    }

    // Each call makes a new board from the fixture's members, so what must last from one tap to
    // the next cannot live in a local board.
    KnightBoard board() { return {current, figures, glows, targets, markers, barring}; }
    std::vector<int> lit() const {
        std::vector<int> squares;
        for (int n = 1; n <= Squares; ++n)
            if (glows[n - 1] && glows[n - 1]->visible) squares.push_back(n);
        return squares;
    }
    // The last list is left empty, and the order of the targets plays no part: from square 1 both
    // 8 and 12 glow, whereas the started board lights only 8.
    void light(int square) { knights::setGlowingPiecesknightBoard(square, glows, figures, barring, {}); }
    // The square must not be the hole, whose glow is null.
    void moveTo(int square) { tap(glows[square - 1]); }

    ElementList figures = ElementList(Squares), glows = ElementList(Squares), targets, markers, barring;
    Element* current = nullptr;
    int finished = 0;
};

TEST_F(KnightBoardTest, ColumnsRunOneToFiveAlongEveryRow) {
    // Multiples of five belong to column 5, not to a column 0, which is why 0 itself also gives 5.
    for (const auto& [square, column] : std::vector<std::pair<int, int>>{{1, 1}, {5, 5}, {6, 1}, {20, 5}, {0, 5}})
        EXPECT_EQ(knights::getColNumber(square), column) << square;
}

// A board laid from its plan puts the scene's members on the squares that it has, in their order, and leaves a hole's
// place empty; its targets are the figures of their squares, its lists end at their first 0, and the knight stands
// on its first square.
TEST_F(KnightBoardTest, ABoardLaidFromItsPlanLeavesItsHolesEmpty) {
    start();
    const knights::Plan plan{4, {8, 3}, {2, 14}};
    EXPECT_EQ(plan.targetCount(), 2);
    EXPECT_FALSE(plan.lacks(0));
    // Two holes leave eighteen members for twenty squares. With 2 and 14 skipped, square 3 takes
    // member 1, square 13 member 11 and square 15 member 12.
    const ElementList present(figures.begin(), figures.begin() + Squares - 2);
    ElementList onSquares, glowsOnSquares, targetFigures;
    Element* knight = nullptr;
    knights::lay(plan, present, present, onSquares, glowsOnSquares, targetFigures, knight);
    ASSERT_EQ(onSquares.size(), std::size_t(Squares));
    EXPECT_EQ(glowsOnSquares, onSquares);
    const std::vector<std::pair<int, Element*>> squares{{1, figures[0]},   {2, nullptr},  {3, figures[1]},
                                                        {13, figures[11]}, {14, nullptr}, {15, figures[12]},
                                                        {20, figures[17]}};
    for (const auto& [square, member] : squares) EXPECT_EQ(onSquares[std::size_t(square - 1)], member) << square;
    EXPECT_EQ(targetFigures, (ElementList{figures[6], figures[1]}));
    // The plan starts the knight on square 4, which holds member 2 because one hole comes before
    // it.
    EXPECT_EQ(knight, figures[2]);
}

TEST_F(KnightBoardTest, TheSquaresAKnightsMoveAwayGlowAndAHoleNever) {
    start();
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {19, {8, 10, 12}}, {8, {1, 5, 11, 15, 17, 19}}, {1, {8, 12}}, {3, {6, 10, 12}}, {5, {8}}};
    // With both bars hidden, only the knight's move and the hole decide what glows. From 3 the
    // moves are 6, 10, 12 and 14, and 14 drops out as the hole.
    element("bar0")->visible = element("bar1")->visible = false;
    for (const auto& [from, squares] : cases) {
        light(from);
        EXPECT_EQ(lit(), squares) << "from " << from;
    }
}

TEST_F(KnightBoardTest, TargetsAreReachedInTheirOrderAndTheLastEndsTheBoard) {
    start();
    EXPECT_EQ(lit(), (std::vector{8})) << "square 12 is a target only after square 8";
    moveTo(8);
    EXPECT_TRUE(figures[7]->visible);
    EXPECT_FALSE(figures[0]->visible);
    EXPECT_FALSE(element("marker0")->visible);
    EXPECT_TRUE(element("marker1")->visible);
    EXPECT_FALSE(element("bar0")->visible);

    // Going back to 1 and again to 8 must not advance the markers a second time.
    moveTo(1);
    moveTo(8);
    EXPECT_TRUE(element("marker1")->visible) << "a target already reached is an ordinary square";
    moveTo(11);
    EXPECT_EQ(lit(), (std::vector{8, 18})) << "square 2 is a target only after square 12";
    moveTo(18);
    moveTo(9);
    moveTo(12);
    EXPECT_FALSE(element("marker1")->visible);
    EXPECT_TRUE(element("marker2")->visible);
    EXPECT_EQ(lit(), (std::vector{1, 3, 9, 19}));

    // From 9 square 2 glows at last, since 8 and 12 have both been reached; 12 glows again as an
    // ordinary square.
    moveTo(9);
    EXPECT_EQ(lit(), (std::vector{2, 12, 18, 20}));
    EXPECT_EQ(finished, 0);
    moveTo(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(figures[1]->visible);
    EXPECT_FALSE(figures[8]->visible);
    EXPECT_TRUE(lit().empty()) << "a finished board is dead";
}

TEST_F(KnightBoardTest, NoFocusedGlowIsNoMove) {
    start();
    // Any square other than -1 would do here: the call must overwrite it, not merely return -1.
    int square = 7;
    EXPECT_EQ(knights::handleKnightPuzzle(glows, figures, square, targets, markers), -1);
    EXPECT_EQ(square, -1);
}

} // namespace
} // namespace tolvane
