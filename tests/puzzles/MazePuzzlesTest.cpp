/*
 * Plays three puzzles that are steered with four direction buttons: a shape that slides until a
 * wall stops it, two shapes that step together, and a mover that passes between turned rotators. A
 * shared base makes the buttons and presses them by letter, with a pause that lets each move end.
 * Where a test needs to look into a running move, it taps without that pause. Restores are placed
 * in the middle of moves as well, to check that a move goes on or is completed afterwards.
 */
#include "puzzles/MazePuzzle.h"
#include "puzzles/MultiMovePuzzle.h"
#include "puzzles/RotatorMazePuzzle.h"
#include "tests/puzzles/BoardTest.h"

namespace tolvane {
namespace {

/// A board with four direction buttons in a column beside it.
template <class Puzzle>
class DirectionTest : public BoardTest<Puzzle> {
protected:
    // The list is cleared because this runs at each entry of the level. The buttons stand from top
    // to bottom in the order of the letters in button(), 6 units nearer to the player than the
    // board.
    void addButtons() {
        buttons.clear();
        for (const ElementList& row : this->parts(1, 4, Board::PartSize, {11, 0, -6})) buttons.push_back(row[0]);
    }
    // A letter that is not among the four is not found, and at() then throws.
    Element* button(char direction) { return buttons.at(std::string_view("urdl").find(direction)); }
    /// Each letter is a direction. Every move is given time to end.
    void press(std::string_view directions) {
        for (char direction : directions) {
            this->player.tap(button(direction));
            this->player.wait(2);
        }
    }

    ElementList buttons;
};

class MazePuzzleTest : public DirectionTest<MazePuzzle> {
protected:
    void build(MazePuzzle::Walls right, MazePuzzle::Walls below, const ElementGrid& cells, Cell from, Cell to,
               bool wraps) {
        // The buttons are kept as up, right, down, left but handed over as up, down, left, right,
        // so they are fetched by letter.
        addButtons();
        shape = anchor(placeOf(cells[from.y][from.x]));
        puzzle.emplace(right, below, cells, shape, button('u'), button('d'), button('l'), button('r'), from, to, wraps);
    }

    // Cells are {column, row}. The first list puts walls to the right of its cells and the second
    // below them: {4, 2} in the second stops a shape that comes up column 4 at {4, 3}.
    void startFlat(bool withTeleporter = false) {
        // Copies the argument, since the callback runs again on a restore, when this call is long
        // over.
        start({}, [=, this] {
            build(MazePuzzle::walls(5, 4, {{2, 1}, {0, 3}}), MazePuzzle::walls(4, 5, {{4, 0}, {0, 1}, {4, 2}}),
                  anchors(5, 5), {0, 4}, {2, 1}, false);
            if (withTeleporter) puzzle->RegisterTeleporter({2, 4}, {0, 1});
        });
    }

    Element* shape = nullptr;
};

TEST_F(MazePuzzleTest, TheShapeSlidesFromWallToWall) {
    startFlat();
    player.tapAtOnce(button('l'));
    player.wait(0.06f);
    EXPECT_TRUE(isNear(placeOf(shape), cellPlace(0, 4, 5, 5) + Vec3::left * 0.75f)) << "it bumps into the edge";
    player.wait(0.5f);
    EXPECT_TRUE(isNear(placeOf(shape), cellPlace(0, 4, 5, 5)));

    player.tapAtOnce(button('r'));
    player.tapAtOnce(button('u'));
    player.wait(1);
    EXPECT_EQ(puzzle->shape.cell, (Cell{4, 4})) << "a tap during a slide is lost";

    press("u");
    EXPECT_EQ(puzzle->shape.cell, (Cell{4, 3}));
    // The level is saved while the shape is sliding left, towards the wall on the right of {0, 3}.
    player.tapAtOnce(button('l'));
    saveAndRestore();
    EXPECT_EQ(puzzle->shape.cell, (Cell{1, 3})) << "the slide has gone on";

    // The shape goes to {1, 0}, {0, 0} and {0, 1}. The next move right ends at the goal, and the
    // left after it must not take the shape away again.
    press("uld");
    EXPECT_FALSE(puzzle->isSolved());
    press("rl");
    EXPECT_TRUE(puzzle->isSolved());
    EXPECT_TRUE(isNear(placeOf(shape), cellPlace(2, 1, 5, 5)));
}

TEST_F(MazePuzzleTest, ASlideGoesOnBeyondATeleporter) {
    startFlat(true);
    saveAndRestore();
    // The slide from {0, 4} meets the teleporter at {2, 4}, comes out at {0, 1} and runs on to the
    // wall beside the goal {2, 1}.
    press("r");
    EXPECT_TRUE(puzzle->isSolved());
    expectToSurviveDamage();
}

TEST_F(MazePuzzleTest, TheShapeTurnsRoundTheFacesOfAColumn) {
    Element* last = nullptr;
    start({}, [&] {
        ElementList band;
        for (int x = 0; x < 8; ++x) {
            // Integer division puts two cells on each of the four faces: cells 2 and 3 are both
            // turned by -90 degrees.
            const Quat face = Quat::euler(0, float(x / 2) * -90, 0);
            band.push_back(anchor(face * Vec3{x % 2 ? 2.0f : -2.0f, 0, -4}));
            band.back()->gameObject->setLocalRotation(face);
        }
        last = band[5];
        // A band that wraps has a gap after its last cell too, hence 8 places for walls and not 7.
        build(MazePuzzle::walls(1, 8, {{2, 0}}), {}, {band}, {0, 0}, {5, 0}, true);
    });
    press("r");
    EXPECT_EQ(puzzle->shape.cell, (Cell{2, 0}));
    // From cell 2 the way is 1, 0, 7, 6 and 5, with no wall on it.
    press("l");
    player.wait(1);
    EXPECT_TRUE(puzzle->isSolved()) << "past the first column, and stopped by the end cell alone";
    EXPECT_TRUE(isNear(shape->gameObject->forward(), last->gameObject->forward()));
}

class MultiMovePuzzleTest : public DirectionTest<MultiMovePuzzle> {
protected:
    MultiMovePuzzleTest() {
        start(axes(Vec3::up, Vec3::back), [this] {
            addButtons();
            puzzle.emplace(Grid<int>{{0, 0, 0, 2}, {0, 2, 0, 1}, {0, 1, 0, 0}, {0, 0, 0, 0}},
                           worldPositions(anchors(4, 4)), button('u'), button('d'), button('l'), button('r'));
            first = anchor(cellPlace(0, 3, 4, 4));
            puzzle->registerShape(first, 0, 3);
            puzzle->registerShape(anchor(cellPlace(3, 3, 4, 4)), 3, 3);
        });
    }

    std::vector<Cell> cells() { return {puzzle->shapes[0].cell, puzzle->shapes[1].cell}; }

    Element* first;
};

// One press moves each shape by a single cell unless an edge, a blocked cell or the other shape
// holds it. The first goes up from {0, 3} to {0, 0}, while the second takes {3, 2}, {2, 2} and {2,
// 1}.
TEST_F(MultiMovePuzzleTest, AllShapesMoveAsFarAsEachCan) {
    press("uulu");
    EXPECT_EQ(cells(), (std::vector<Cell>{{0, 0}, {2, 1}}));

    // The first shape is at the edge and can only bump, but the second does step left, to {1, 1}.
    player.tapAtOnce(button('l'));
    player.wait(0.03f);
    EXPECT_TRUE(isNear(placeOf(first), cellPlace(0, 0, 4, 4) + Vec3::left * 0.5f)) << "it bumps into the edge";
    player.tapAtOnce(button('d'));
    EXPECT_EQ(cells(), (std::vector<Cell>{{0, 0}, {1, 1}})) << "a button is still moving";

    saveAndRestore();
    press("dl");
    EXPECT_EQ(cells(), (std::vector<Cell>{{0, 1}, {1, 1}})) << "the second is held up by the first";
    press("r");
    EXPECT_EQ(cells(), (std::vector<Cell>{{1, 1}, {2, 1}})) << "the first follows the second";

    // The shapes come to {0, 1} and {2, 0}, one step left of their goals. In the end both have a
    // blocked cell below them, so the last press down cannot move them.
    press("ldru");
    player.tapAtOnce(button('r'));
    EXPECT_FALSE(puzzle->isSolved()) << "the shapes are still on their way";
    player.wait(1);
    press("d");
    EXPECT_TRUE(puzzle->isSolved());
}

TEST_F(MultiMovePuzzleTest, SurvivesDamagedSaves) {
    expectToSurviveDamage();
}

class RotatorMazePuzzleTest : public DirectionTest<RotatorMazePuzzle> {
protected:
    void startMaze(RotatorMazePuzzle::Path path = {}, bool withPanel = false) {
        // The path and the flag are captured by value because a restore runs this again after
        // startMaze has returned.
        start(axes(Vec3::up, Vec3::back), [=, this] {
            addButtons();
            rotators = parts(2, 2);
            if (withPanel) panel = {{0, 0}, part({-9, 6, 0}), anchor({}), anchor({}), {{0, 1, 0, 0, 0, 0, 0, 1}}};
            mover = anchor(cellPlace(-1, 0, 2, 2));
            Element* entrance = anchor(cellPlace(-1, 0, 2, 2));
            Element* exit = anchor(cellPlace(2, 1, 2, 2));
            puzzle.emplace(mover, entrance, exit, anchors(2, 2), rotators, buttons, path, panel);
        });
    }
    // Each tap is a clockwise quarter. Rotators start out pointing up, so three taps make one
    // point left.
    void turn(Cell cell, int quarters) {
        for (int i = 0; i < quarters; ++i) player.tap(rotators[cell.y][cell.x]);
    }

    ElementGrid rotators;
    Element* mover = nullptr;
    RotatorMazePuzzle::Panel panel;
};

TEST_F(RotatorMazePuzzleTest, TheMoverPassesBetweenRotatorsThatFaceEachOther) {
    startMaze();
    // The first rotator points up and not at the entrance, so no direction lets the mover in.
    press("urdl");
    EXPECT_EQ(puzzle->moverCurrentPos, RotatorMazePuzzle::moverStartPos);

    turn({0, 0}, 3);
    EXPECT_TRUE(isNear(inWorld(Vec3::left) - inWorld({}), rotators[0][0]->gameObject->up())) << "it points left";
    press("rld");
    EXPECT_EQ(puzzle->moverCurrentPos, (Cell{0, 0})) << "no way leads back, and the way down is not pointed at";

    // Three more quarters take the pointer from left to down, where the rotator below still points
    // up at it.
    turn({0, 0}, 3);
    saveAndRestore();
    press("d");
    turn({0, 1}, 1);
    press("r");
    EXPECT_EQ(puzzle->moverCurrentPos, (Cell{0, 1})) << "the next rotator looks away";
    turn({1, 1}, 3);
    press("rr");
    EXPECT_FALSE(puzzle->IsSolved());
    // To leave the board the last rotator must point at the exit, to the right.
    turn({1, 1}, 2);
    press("r");
    EXPECT_TRUE(puzzle->IsSolved());
    EXPECT_TRUE(isNear(placeOf(mover), cellPlace(2, 1, 2, 2)));
}

TEST_F(RotatorMazePuzzleTest, ThePanelTurnsItsPassagesAndOpenings) {
    startMaze(std::vector<CellPair>{{{1, 0}, {0, 0}}}, true);
    const auto turnPanel = [this](int quarters) {
        for (int i = 0; i < quarters; ++i) {
            player.tap(panel.button);
            player.wait(1.5f);
        }
    };
    turn({0, 0}, 3);
    turnPanel(1);
    press("r");
    EXPECT_EQ(puzzle->moverCurrentPos, RotatorMazePuzzle::moverStartPos) << "no opening faces the start";
    // Together with the first quarter this is a full turn, which brings the opening back to the
    // entrance.
    turnPanel(3);
    EXPECT_EQ(panel.rotator->current, 0);
    press("r");

    turn({0, 0}, 2);
    turn({1, 0}, 3);
    press("r");
    turn({1, 0}, 3);
    press("d");
    EXPECT_EQ(puzzle->moverCurrentPos, (Cell{1, 0})) << "the only passage is the upper one";

    // A quarter turn takes the upper passage to the right side, where it joins {1, 0} and {1, 1}.
    // Saving in the middle of that turn checks that it is completed after the restore.
    player.tapAtOnce(panel.button);
    saveAndRestore();
    player.wait(1.5f);
    press("d");
    turn({1, 1}, 1);
    press("r");
    EXPECT_TRUE(puzzle->IsSolved());
}

TEST_F(RotatorMazePuzzleTest, SurvivesDamagedSaves) {
    startMaze(std::vector<CellPair>{{{1, 0}, {0, 0}}});
    expectToSurviveDamage();
}

} // namespace
} // namespace tolvane
