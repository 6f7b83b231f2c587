/*
 * Plays two puzzles in which pieces are dragged from cell to cell, past other pieces, a turning
 * bar or a gate. The shared base turns moves given in cells into pointer moves and gives each
 * piece a sound. The fixtures lay out the board in a callback that runs at every entry, so pieces
 * are looked up again after a restore. Many drags aim further than the piece may go, and the test
 * then checks where it was stopped.
 */
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "puzzles/DragMovePuzzle.h"
#include "puzzles/SlidePuzzle.h"
#include "tests/puzzles/BoardTest.h"
#include "tests/support/TestClips.h"

namespace tolvane {
namespace {

/// Drags in cells, of a board [x][y] whose x runs down the screen.
template <class Puzzle>
class DragTest : public BoardTest<Puzzle> {
protected:
    /// The finger's way for one cell, in pointer units.
    static constexpr float Stride = Board::Pitch / 9;
    // These are screen directions, while a cell's x counts rows downwards: Up lowers x by one and
    // Right raises y by one.
    static constexpr Vec2 Up{0, 1}, Down{0, -1}, Left{-1, 0}, Right{1, 0};

    void push(Vec2 cells) { this->player.moveBy(cells * Stride, 2); }
    // The whole way is one press, so a piece can be led round corners without being let go.
    void drag(const DragObject& piece, std::initializer_list<Vec2> way) {
        this->player.press(piece.dragElement);
        for (Vec2 cells : way) push(cells);
        this->player.release();
    }
    Element* piece(Vec3 place) {
        Element* element = this->part(place);
        element->soundCustom = Sound(scraping);
        return element;
    }

    Grid<int> layout;

private:
    // The order of these three matters: the clip is loaded from the folder of clips, and the
    // effect points at the clip.
    TestClips clips;
    const LoadedAudioClip clip{clips.make("scraping", 5), 1};
    const SoundEffect scraping{&clip, 1};
};

class SlidePuzzleTest : public DragTest<SlidePuzzle> {
protected:
    std::vector<DragObject> pieces(std::initializer_list<Cell> cells) {
        std::vector<DragObject> all;
        // A cell's x is its row and its y its column, so they change places here: {2, 0} lies at
        // the left end of the middle row.
        for (auto [x, y] : cells) all.emplace_back(piece(cellPlace(float(y), float(x), 5, 5)), x, y);
        return all;
    }

    void startCorridor() {
        start(axes(Vec3::right, Vec3::back), [this] {
            layout = {{1, 2, 1, 2, 1}, {1, 2, 1, 2, 1}, {6, 6, 6, 6, 14}, {1, 1, 2, 1, 1}, {1, 1, 2, 1, 1}};
            objects = pieces({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
            puzzle.emplace(layout, anchors(5, 5), objects, objects[0].dragElement, 1);
        });
    }

    void startWithBar() {
        start(axes(Vec3::right, Vec3::back), [this] {
            layout = {{6, 5, 21, 5, 14}, {2, 1, 17, 1, 2}, {2, 1, 33, 1, 2}, {2, 2, 17, 2, 2}, {1, 2, 18, 2, 1}};
            objects = pieces({{0, 0}, {4, 1}, {4, 3}});
            bar = anchor({});
            bar->originalLocalRotation = Quat::euler(90, 0, 0);
            // An anchor has no collider, so the bar gets its own. The size is in the parent's
            // units: 0.18 is 18 units for the player, almost the width of five cells.
            bar->gameObject->add<BoxCollider>(Vec3{0.18f, 0.01f, 0.025f});
            CameraControls::setElementAxis(bar, Vec3::up, RepeatMode::Repeat);
            puzzle.emplace(layout, anchors(5, 5), objects, objects[0].dragElement, ElementList{bar}, 1);
        });
    }

    const DragObject& at(int index) { return objects[index]; }

    // The puzzle moves these same pieces, so cell() tells where one is now.
    std::vector<DragObject> objects;
    Element* bar = nullptr;
};

TEST_F(SlidePuzzleTest, TheSliderReachesItsGoalOnceTheOthersHaveMadeWay) {
    startCorridor();
    drag(at(0), {Right * 3});
    EXPECT_TRUE(isNear(placeOf(at(0).dragElement), cellPlace(0, 2, 5, 5))) << "another piece is in the way";

    drag(at(1), {Up * 4});
    EXPECT_TRUE(isNear(placeOf(at(1).dragElement), cellPlace(1, 0, 5, 5))) << "it stops at the end of its run";
    // The piece is let go 0.3 of a cell too far and the level is saved at once, while it is still
    // off its cell.
    drag(at(2), {Down * 1.3f});
    saveAndRestore();
    EXPECT_EQ(at(2).cell(), (Cell{3, 2}));
    EXPECT_TRUE(isNear(placeOf(at(2).dragElement), cellPlace(2, 3, 5, 5))) << "it has glided back onto its cell";

    // This clears the last piece from the middle row; the first two have already left it.
    drag(at(3), {Up});
    drag(at(0), {Right, Up * 2});
    EXPECT_EQ(at(0).cell(), (Cell{2, 1})) << "the side cells are not for the slider";

    player.press(puzzle->slider);
    push(Right * 4);
    EXPECT_FALSE(puzzle->isSolved()) << "it is still held";
    player.release();
    EXPECT_TRUE(puzzle->isSolved());

    // Once solved, the puzzle no longer lets its slider be dragged away.
    drag(at(0), {Left * 2});
    EXPECT_EQ(at(0).cell(), (Cell{2, 4}));
}

TEST_F(SlidePuzzleTest, APieceSoundsWhileItMoves) {
    startCorridor();
    const auto sounds = [this] { return at(1).dragElement->soundCustom->isPlaying(); };
    player.press(at(1).dragElement);
    player.wait(0.3f);
    EXPECT_FALSE(sounds());
    push(Up);
    EXPECT_TRUE(sounds());
    player.wait(0.25f);
    EXPECT_FALSE(sounds());
}

TEST_F(SlidePuzzleTest, TheBarClosesItsCellsAndCannotTurnThroughAPiece) {
    startWithBar();
    drag(at(0), {Right * 5});
    EXPECT_EQ(at(0).cell(), (Cell{0, 1}));
    drag(at(0), {Left * 2});

    for (float way : {0.25f, -0.25f}) {
        player.circle(bar, way);
        // The value wraps, so a bar slightly before zero reads about 0.98; taking the smaller
        // distance accepts both sides.
        EXPECT_NEAR(std::min(bar->current, 1 - bar->current), 0, 0.02f) << "the pieces on both sides hold it";
    }

    // The way leads from {4, 1} up to row 3, left into column 0 and up to row 1. The extra half
    // cell on the first move is cut off by the layout.
    drag(at(1), {Up * 1.5f, Left * 2, Up * 2});
    EXPECT_EQ(at(1).cell(), (Cell{1, 0})) << "round two corners in one drag";
    player.circle(bar, 0.2f);
    EXPECT_EQ(bar->current, 0.25f) << "it settles on the nearest quarter";

    saveAndRestore();
    drag(at(1), {Down * 2});
    EXPECT_EQ(at(1).cell(), (Cell{1, 0})) << "the bar lies across now";
    // With the bar lying across the middle row, the top row is open from end to end.
    drag(at(0), {Right * 5});
    EXPECT_TRUE(puzzle->isSolved());
}

TEST_F(SlidePuzzleTest, ABarThatCannotReachTheNearestStopGoesBack) {
    startWithBar();
    // The piece leaves the bottom row, where it held the bar, and goes to the right end of the
    // middle row. The bar can now swing more than halfway, but the piece keeps it from lying flat.
    drag(at(2), {Up * 1.5f, Right * 2, Up});
    ASSERT_EQ(at(2).cell(), (Cell{2, 4}));
    const Log::Capture log;
    player.circle(bar, -0.25f);
    player.wait(0.5f);
    EXPECT_TRUE(log.contains("Switching to 4")) << "it was let go nearer to the next stop";
    EXPECT_EQ(bar->current, 0);
}

TEST_F(SlidePuzzleTest, SurvivesDamagedSaves) {
    startWithBar();
    expectToSurviveDamage();
}

// The slider starts at the left end of the bottom row. Reaching the right end of that row works
// the gate, which opens the channel in column 1 that leads up to the lamp.
class DragMovePuzzleTest : public DragTest<DragMovePuzzle> {
protected:
    DragMovePuzzleTest() {
        start(axes(Vec3::left, Vec3::up), [this] {
            layout = {{2, 1, 2, 1, 2}, {2, 9, 2, 1, 2}, {1, 1, 1, 1, 1}};
            lamp = anchor({});
            gate = anchor({});
            const std::vector<DragMovePuzzle::DragActivation> activations{{0, 1, {lamp}}, {2, 4, {gate}, {1}, {1}}};
            puzzle.emplace(layout, anchors(5, 3), activations, piece(cellPlace(0, 2, 5, 3)), 2, 0, 1, true);
        });
    }

    Element *lamp, *gate;
};

TEST_F(DragMovePuzzleTest, AnActivationOpensTheWayToTheNext) {
    drag(puzzle->slider, {Right, Up * 3});
    EXPECT_EQ(puzzle->slider.cell(), (Cell{2, 1})) << "the channel is blocked";

    // One cell more than the row has left, so the slider ends in the last column, where the gate
    // is switched.
    drag(puzzle->slider, {Right * 4});
    saveAndRestore();
    EXPECT_EQ(gate->current, 1);
    EXPECT_FALSE(puzzle->isSolved());

    drag(puzzle->slider, {Left * 3});
    player.press(puzzle->slider.dragElement);
    push(Up * 2.5f);
    EXPECT_TRUE(isNear(placeOf(puzzle->slider.dragElement), cellPlace(1, 0, 5, 3)));
    // Arriving is not enough: the lamp has to finish before the puzzle counts as solved, hence the
    // wait below.
    EXPECT_FALSE(puzzle->isSolved()) << "the lamp is still coming on";
    player.release();
    player.wait(0.5f);
    EXPECT_TRUE(puzzle->isSolved());

    puzzle->enablePuzzle(false);
    // A disabled puzzle must leave the slider where it is.
    drag(puzzle->slider, {Down * 2});
    EXPECT_EQ(puzzle->slider.cell(), (Cell{0, 1}));
}

TEST_F(DragMovePuzzleTest, SurvivesDamagedSaves) {
    expectToSurviveDamage();
}

} // namespace
} // namespace tolvane
