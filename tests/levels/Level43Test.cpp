#include "levels/episode3/43/Level43.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LevelLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <queue>
#include <set>

namespace tolvane {
namespace {

using Level = Level43;
using Items = Level43::Items;
using Mark = Level43::GridMark;
using Board = Level43::SokobanPuzzle;
using Logic = LevelLogic<Level43>;

/// Cells of the boards stand this far apart, from the spot of the upper left one.
constexpr float Pitch = 2;

/// Runs the clock: stamped elements run on their own at their speed, as the core would run them.
void animate(Element* element) {
    if (!LevelBase::wasStamped(element)) return;
    // An element stamped at 1 with a delay of 0.4 stands still until the clock has passed 1.4.
    if (LevelTime::time - element->stamp - element->delay <= 0) return;
    LevelBase::stateAnimate01(element);
}

/// The level's elements, each on an object of its own at the scene's root, the boards' spots set out in rows, set up
/// as the level's start sets them, and six empty slots to carry what is taken.
struct BareLevel : LevelLogic<Level> {
    // Spots are numbered along the rows, and rows go downwards: with three columns, spot 4 is in
    // column 1 of row 1 and stands at (2, -2, 0).
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        for (const Level::Board& board : Level::boards)
            for (int i = 0; i < board.rows * board.columns; ++i)
                board.spots[std::size_t(i)]->gameObject->setPosition(
                    {float(i % board.columns) * Pitch, -float(i / board.columns) * Pitch, 0});
        startRules();
        // The walk down to the temples' view is the camera's business, which this bare level has none of.
        Level::startCamWasTriggered = true;
    }
    ~BareLevel() { clearStandIns(); }

    // A failed ASSERT leaves only this helper, so the test that called it still runs on.
    static void give(Items item) { ASSERT_TRUE(CameraControls::takeItem(item, false, false)); }
    /// Lets go of an element at this value, as a drag that ends there would.
    static void letGoAt(Element* element, float value) {
        // Sets the values only. The level acts on the release in the next frame that is run, so a
        // run has to follow before anything is checked.
        element->current = element->commited = value;
        element->focused = false;
    }

    std::deque<Element> elements;
};

/// A board of its own, two columns by three rows of free cells unless marked, its shapes on objects at the root and
/// its buttons elements of their own.
struct SmallBoard {
    // The marks are indexed by row and then column, and need at least one row, since the first one
    // gives the width.
    explicit SmallBoard(Board::Marks marks = Board::Marks(3, std::vector<Mark>(2, Mark::Empty))) {
        LevelTime::time = 1;
        LevelTime::deltaTime = 1.0f / 60;
        Board::Positions positions(marks.size(), std::vector<Vec3>(marks[0].size()));
        for (std::size_t y = 0; y < marks.size(); ++y)
            for (std::size_t x = 0; x < marks[0].size(); ++x)
                positions[y][x] = {float(x) * Pitch, -float(y) * Pitch, 0};
        const auto buttons = [&](std::size_t count) {
            ElementList list;
            for (std::size_t i = 0; i < count; ++i) list.push_back(&elements.emplace_back());
            return list;
        };
        const std::size_t columns = marks[0].size(), rows = marks.size();
        // Two lists hold a button for each column and two a button for each row, so the default
        // board of two by three has ten.
        board.emplace(std::move(marks), std::move(positions), buttons(columns), buttons(columns), buttons(rows),
                      buttons(rows));
    }
    ~SmallBoard() { Loop::reset(); }

    // Takes column and row, while the grid is indexed row first. A shape that the board refuses,
    // such as a wall, still gets its element and is returned, but does not appear in the board's
    // shapes.
    Element* shape(Mark mark, int x, int y) {
        Element& element = elements.emplace_back();
        element.gameObject = &SceneObject::create("shape");
        element.gameObject->setPosition(board->gridWorldSpacePositions[std::size_t(y)][std::size_t(x)]);
        board->registerShape(&element, mark, x, y);
        return &element;
    }
    // No time passes here: a shape's cell changes within the press, while its object travels only
    // as frames are run.
    void press(Element* button) {
        button->focused = true;
        board->process(InteractionEventType::Up);
        button->focused = false;
    }
    // The clock moves first, then the stamped elements, then the board, so the board sees the
    // values of the same frame. Thirty frames make half a second.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            for (Element& element : elements) animate(&element);
            board->process(InteractionEventType::Update);
        }
    }
    Vec3 at(const Element* shape) const { return shape->gameObject->position(); }
    Vec3 cell(int x, int y) const { return board->gridWorldSpacePositions[std::size_t(y)][std::size_t(x)]; }

    // A deque, because the board keeps pointers to its buttons and shapes are added later: growing
    // at the end leaves the earlier elements where they are.
    std::deque<Element> elements;
    // Optional, as it can be built only once positions and buttons exist. Declared after the
    // elements, it is destroyed before the buttons it points to.
    std::optional<Board> board;
};

TEST(Level43, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    ASSERT_EQ(Level::bindings.size(), 303u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "note3Hider"},
        {28, "camStart"},
        {49, "empP4Holder.p4Base"},
        {179, "empP2Holder.p2Base"},
        {205, "empP2Holder.p2BaseDown"},
        {207, "p1Base"},
        {264, "Plane"},
        {293, "pot4.pot4_3.note2"},
        {300, "portalGate"},
        {302, "portalGate.zadnji"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    const BareLevel level;
    // The thirteenth spot is at index 12. Sorted as text, 13 would come straight after 1, 10, 11
    // and 12, at index 4.
    EXPECT_EQ(Level::empP4spotList[12], Level::empP4spot13);
    EXPECT_EQ(Level::iceList.front(), Level::ice1);
    // There is no second pot in the list, and the gap in the numbers leaves no empty place.
    EXPECT_EQ(Level::potList, (ElementList{Level::pot1, Level::pot3, Level::pot4, Level::pot5, Level::pot6}));
    EXPECT_EQ(Level::camTemple3AcViaList, (ElementList{Level::camTemple3AcVia1, Level::camTemple3AcVia2}));
}

TEST(Level43, ShapesOfALineMoveTogetherOrKnockAgainstTheWay) {
    // Two shapes one behind the other in the first column, the one behind registered first.
    SmallBoard small;
    Element* behind = small.shape(Mark::Circle, 0, 2);
    Element* front = small.shape(Mark::Triangle, 0, 1);
    // The rear shape's target is still taken by the front one when the press comes, and the rear
    // one was registered first. Both must move all the same, from rows 2 and 1 to rows 1 and 0.
    small.press(small.board->topButtons[0]);
    EXPECT_EQ(small.board->shapes[0].y, 1);
    EXPECT_EQ(small.board->shapes[1].y, 0);
    small.frames(30);
    EXPECT_EQ(small.at(behind), small.cell(0, 1));
    EXPECT_EQ(small.at(front), small.cell(0, 0));

    // Now the front one stands at the edge: neither moves, and both knock upwards and come back.
    small.frames(30);
    small.press(small.board->topButtons[0]);
    EXPECT_EQ(small.board->shapes[1].y, 0);
    EXPECT_EQ(small.board->shapes[0].y, 1);
    // The knock reaches half a unit, a quarter of the way to the next cell.
    for (const Board::Shape& shape : small.board->shapes) EXPECT_EQ(shape.tempPos, (Vec3{0, 0.5f, 0}));
    small.frames(2);
    EXPECT_GT(small.at(front).y, small.cell(0, 0).y);
    float highest = 0;
    int frames = 0;
    // The limit of 120 frames ends the loop even if the shape never settles, and the checks below
    // then fail instead of the test hanging.
    while (small.board->shapes[1].isMoving && frames++ < 120) {
        small.frames(1);
        highest = std::max(highest, small.at(front).y - small.cell(0, 0).y);
    }
    // The height is sampled once a frame, so the peak of 0.5 may fall between two samples.
    EXPECT_GE(highest, 0.49f);
    EXPECT_EQ(small.at(front), small.cell(0, 0));
    EXPECT_FALSE(small.board->shapes[0].isMoving);

    // A left press that the edge stops knocks along the shape's right axis.
    small.frames(30);
    small.press(small.board->leftButtons[0]);
    EXPECT_EQ(small.board->shapes[1].tempPos, (Vec3{0.5f, 0, 0})) << "a left press knocks along the right axis";
}

TEST(Level43, AShapeEntersOnlyFreeCellsAndItsOwnSign) {
    Board::Marks marks(3, std::vector<Mark>(2, Mark::Empty));
    // Marks go by row and column, shapes and canMoveTo by column and row: the triangle's sign is
    // at column 1, row 0, and the wall at column 1, row 2.
    marks[0][1] = Mark::Triangle;
    marks[2][1] = Mark::Wall;
    SmallBoard small(marks);
    small.shape(Mark::Circle, 0, 0);
    small.shape(Mark::Triangle, 1, 1);
    EXPECT_FALSE(small.board->canMoveTo(small.board->shapes[0], 1, 0)) << "another's sign";
    EXPECT_TRUE(small.board->canMoveTo(small.board->shapes[1], 1, 0)) << "its own sign";
    EXPECT_FALSE(small.board->canMoveTo(small.board->shapes[1], 1, 2)) << "a wall";
    EXPECT_FALSE(small.board->canMoveTo(small.board->shapes[0], 1, 1)) << "another shape";
    EXPECT_FALSE(small.board->canMoveTo(small.board->shapes[0], -1, 0)) << "the edge";
    // The same refusal through a real press: the circle would have to enter the triangle's sign,
    // so it stays in column 0.
    small.press(small.board->rightButtons[0]);
    EXPECT_EQ(small.board->shapes[0].x, 0);
}

TEST(Level43, AButtonTakesNoPressWhileItsOwnRuns) {
    SmallBoard small;
    Element* shape = small.shape(Mark::Circle, 0, 2);
    Element* up = small.board->topButtons[0];
    // A column without a shape still works its button.
    small.press(small.board->topButtons[1]);
    EXPECT_TRUE(LevelBase::wasStamped(small.board->topButtons[1]));
    small.press(up);
    // Ten frames are a sixth of a second, so the first press is still running.
    small.frames(10);
    small.press(up);
    EXPECT_EQ(small.board->shapes[0].y, 1) << "the second press within the first's half second";
    // The wait belongs to the button and not to the board: the shape turns back although its first
    // move has not ended.
    small.press(small.board->botButtons[0]);
    EXPECT_EQ(small.board->shapes[0].y, 2) << "another button of the board at that moment";
    // Together with the ten frames before, 50 have passed since the upper button was pressed, more
    // than its 30.
    small.frames(40);
    small.press(up);
    EXPECT_EQ(small.board->shapes[0].y, 1);
    (void)shape;
}

TEST(Level43, ASolvedBoardSettlesAndAnswersNoMore) {
    Board::Marks marks(3, std::vector<Mark>(2, Mark::Empty));
    marks[0][0] = Mark::Circle;
    SmallBoard small(marks);
    {
        Log::Capture log;
        // A wall is no shape: the board logs it once and registers nothing, so the circle below
        // becomes shape 0.
        small.shape(Mark::Wall, 1, 1);
        EXPECT_EQ(log.count("Can't place shape with target mark == Empty or Wall"), 1);
    }
    EXPECT_TRUE(small.board->shapes.empty());
    Element* shape = small.shape(Mark::Circle, 0, 1);
    small.press(small.board->topButtons[0]);
    // The circle is already in its cell by number, but a board with a moving shape does not count
    // as solved.
    EXPECT_FALSE(small.board->isSolved()) << "still on its way";
    int frames = 0;
    while (!small.board->isSolved() && frames++ < 120) small.frames(1);
    EXPECT_LT(distance(small.at(shape), small.cell(0, 0)), 0.01f) << "solved in the frame in which it settles";
    EXPECT_FALSE(small.board->shapes[0].isMoving);
    small.frames(40);
    // This button has not been pressed before, so it is the solved board that refuses it and not a
    // press still running.
    small.press(small.board->botButtons[0]);
    EXPECT_EQ(small.board->shapes[0].y, 0);
    EXPECT_FALSE(LevelBase::wasStamped(small.board->botButtons[0]));
}

/// Every position that the buttons can reach on a board, by pressing them in the real board, with where each press
/// leads.
std::map<std::vector<int>, std::set<std::vector<int>>> positionsOf(Board& board) {
    const auto cells = [&] {
        std::vector<int> cells;
        for (const Board::Shape& shape : board.shapes) cells.insert(cells.end(), {shape.x, shape.y});
        return cells;
    };
    const auto put = [&](const std::vector<int>& cells) {
        for (std::size_t i = 0; i < board.shapes.size(); ++i) {
            board.shapes[i].x = cells[2 * i];
            board.shapes[i].y = cells[2 * i + 1];
        }
    };
    std::map<std::vector<int>, std::set<std::vector<int>>> next;
    std::queue<std::vector<int>> open;
    open.push(cells());
    while (!open.empty()) {
        const std::vector<int> from = open.front();
        open.pop();
        // One position can be queued by several presses before its turn comes; only the first copy
        // is worked through, which also ends the search.
        if (next.contains(from)) continue;
        std::set<std::vector<int>>& leads = next[from];
        put(from);
        // A solved position keeps an empty set of leads. Any other gets at least one, since even a
        // blocked press leads back to itself, and the caller tells solved positions by this.
        if (board.isSolved()) continue;
        const auto tryPress = [&](auto move, int line, int count) {
            // The press before has changed the board, so each one starts again from the same
            // position.
            put(from);
            (board.*move)(line, count);
            // No frames run here, so the shapes would stay on their way and isSolved would never
            // come true.
            for (Board::Shape& shape : board.shapes) shape.isMoving = false;
            leads.insert(cells());
            open.push(cells());
        };
        for (int line = 0; line < board.width; ++line)
            for (int count : {1, -1}) tryPress(&Board::moveColUp, line, count);
        for (int line = 0; line < board.height; ++line)
            for (int count : {1, -1}) tryPress(&Board::moveRowLeft, line, count);
    }
    return next;
}

TEST(Level43, EveryBoardCanBeSolvedFromWhereverItsButtonsLeadIt) {
    const BareLevel level;
    for (int number = 1; number <= 4; ++number) {
        Board board = Level::board(number);
        const auto next = positionsOf(board);
        // Back from the solved positions, through every press that leads to one.
        std::set<std::vector<int>> solvable;
        for (const auto& [position, leads] : next)
            if (leads.empty()) solvable.insert(position);
        ASSERT_FALSE(solvable.empty()) << "board " << number;
        // Repeats until a pass adds nothing, because the map's order is not the order of play: a
        // position two presses from the end may come before the one it leads to, and then joins
        // only in the next pass.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [position, leads] : next)
                if (!solvable.contains(position) &&
                    std::ranges::any_of(leads, [&](const auto& lead) { return solvable.contains(lead); }))
                    grew = solvable.insert(position).second;
        }
        // Equal sizes mean that every position reached can still be solved; one left over would be
        // a dead end.
        EXPECT_EQ(solvable.size(), next.size()) << "board " << number << " has a dead end";
    }
}

TEST(Level43, TheHoldersFreeTheirLeversAndTheLeversRaiseTheIce) {
    const BareLevel level;
    EXPECT_FALSE(Level::leverTriangle->usable);
    BareLevel::tap(Level::item_Triangle);
    BareLevel::use(Items::Triangle, Level::triangleHit);
    EXPECT_TRUE(Level::trianglePlaced->visible);
    EXPECT_TRUE(Level::leverTriangle->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::PlaceTriangle));

    // Held past its catch, the lever waits for the finger to let go.
    Level::leverTriangle->focused = true;
    Level::leverTriangle->commited = 0.95f;
    BareLevel::run(0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::ice1));
    BareLevel::letGoAt(Level::leverTriangle, 0.95f);
    // One frame after the release is enough to set the delays, which let the four pieces start one
    // after another.
    BareLevel::run(1.0f / 60);
    const Element* ice[] = {Level::ice1, Level::ice2, Level::ice3, Level::ice4};
    const float delays[] = {0.2f, 0.4f, 0.7f, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ice[i]->delay, delays[i]);
    EXPECT_TRUE(Level::acrossTemple1Zoom->usable);
    EXPECT_FALSE(Level::acrossTemple2Zoom->usable);
}

TEST(Level43, TheThirdNoteWantsAllThreeLeversStrictlyHalfWay) {
    struct Case {
        const char* what;
        float triangle, square, penta;
        bool uncovered;
    };
    const Case cases[] = {
        {"all three half way", 0.5f, 0.45f, 0.55f, true},
        {"one at the lower bound", 0.4f, 0.5f, 0.5f, false},
        {"one at the upper bound", 0.5f, 0.6f, 0.5f, false},
        {"one pulled over", 0.5f, 0.5f, 1, false},
    };
    for (const Case& c : cases) {
        // A new level for each case, so that a hider stamped in one cannot pass for the result of
        // the next.
        const BareLevel level;
        BareLevel::letGoAt(Level::leverTriangle, c.triangle);
        BareLevel::letGoAt(Level::leverSquare, c.square);
        BareLevel::letGoAt(Level::leverPenta, c.penta);
        BareLevel::run(0.1f);
        EXPECT_EQ(Level::note3->usable, c.uncovered) << c.what;
        EXPECT_EQ(LevelBase::wasStamped(Level::note3Hider), c.uncovered) << c.what;
    }
}

TEST(Level43, AGateOpensOnceBothItsLeversHaveRunHome) {
    const BareLevel level;
    BareLevel::letGoAt(Level::lever1Gate1, 0.7f);
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::lever1Gate1)) << "let go at its catch, it stays";
    EXPECT_TRUE(Level::lever1Gate1->usable);
    // The catch itself does not count: 0.7 stayed where it was, and 0.75 is past it.
    BareLevel::letGoAt(Level::lever1Gate1, 0.75f);
    BareLevel::letGoAt(Level::lever2Gate1, 0.9f);
    BareLevel::run(1.0f / 60);
    EXPECT_FALSE(Level::lever1Gate1->usable);
    EXPECT_FALSE(LevelBase::wasStamped(Level::gateTemple1)) << "while the levers run";
    // The gate is not stamped along with the levers but only after their run, for which half a
    // second is enough.
    BareLevel::run(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::gateTemple1));
    EXPECT_TRUE(Level::temple1InsideZoom->usable);

    // The third gate's second lever lacks its handle until the key from the ice is set on it.
    EXPECT_FALSE(Level::lever2Gate3->visible);
    BareLevel::give(Items::Key2);
    BareLevel::use(Items::Key2, Level::lever2Gate3Area);
    EXPECT_TRUE(Level::lever2Gate3->visible);
    EXPECT_TRUE(Level::lever2Gate3->usable);
    EXPECT_FALSE(Level::lever2Gate3Place->visible);
}

TEST(Level43, TheIceCracksOnTheThirdTapAndTheSnowGoesOnTheSecond) {
    const BareLevel level;
    // One tap on each of three cracks, while the snow below takes both its taps on the same
    // element.
    BareLevel::tap(Level::crack1);
    BareLevel::tap(Level::crack2);
    EXPECT_FALSE(Level::item_Key2->usable);
    BareLevel::tap(Level::crack3);
    EXPECT_TRUE(Level::item_Key2->usable);
    EXPECT_TRUE(Level::iceFall7->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::iceFall5));
    EXPECT_FALSE(LevelBase::wasStamped(Level::iceFall3));

    BareLevel::tap(Level::snowFlyZoom);
    EXPECT_TRUE(LevelBase::wasStamped(Level::snowH1));
    EXPECT_FALSE(Level::item_portalKey->usable);
    BareLevel::tap(Level::snowFlyZoom);
    EXPECT_TRUE(LevelBase::wasStamped(Level::snowH2));
    EXPECT_TRUE(Level::item_portalKey->usable);
    EXPECT_FALSE(Level::snowFlyZoom->usable);
}

TEST(Level43, TheBoardsComeBackAndADamagedBlockIsRefused) {
    const BareLevel level;
    BareLevel::run(0.5f);
    BareLevel::tap(Level::p2bBotList[1]);
    // Long enough for the move to begin but not to end, so the block is written with a shape still
    // on its way.
    BareLevel::run(0.1f);
    const Bytes saved = Logic::writtenBlock();
    const int movedY = Level::board(2).shapes[1].y;
    ASSERT_EQ(movedY, 2);

    // Starts the level's state afresh, so that what is checked next must have come from the block.
    Level::initState();
    Logic::readBlock(saved);
    EXPECT_TRUE(Level::startCamWasTriggered);
    EXPECT_EQ(Level::board(2).shapes[1].y, movedY);
    EXPECT_TRUE(Level::board(2).shapes[1].isMoving);
    // Writing again must give the same bytes, which also covers the values not checked one by one.
    EXPECT_EQ(Logic::writtenBlock(), saved);

    // After the start flag, the first board's count, then its first shape's column and row.
    const std::pair<const char*, std::pair<std::size_t, int>> damages[] = {
        {"a board with more shapes than it has", {1, 3}},
        {"a shape off its board", {5, 2}},
        {"a row off its board", {9, -1}},
    };
    for (const auto& [what, damage] : damages) {
        // Each damage goes into a new copy, so that only one value is wrong at a time.
        Bytes bytes = saved;
        // The offsets count bytes: the flag takes byte 0, and integers of four bytes follow, the
        // count at 1, the column at 5 and the row at 9.
        putInt(bytes, damage.first, damage.second);
        Level::initState();
        EXPECT_THROW(Logic::readBlock(bytes), DataError) << what;
    }
}

} // namespace
} // namespace tolvane
