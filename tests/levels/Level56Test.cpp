#include "levels/episode3/56/Level56.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LevelLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level56;
using Items = Level56::Items;
using Quest = Level56::Quest;

/// How far apart the cells of the bare boards lie.
constexpr float Pitch = 3;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them, set up as the
/// level's start sets them. The anchors of each board lie on a grid, one pitch apart, and its cubes on the cells that
/// its plan fills, as a scene would place them.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        layBoards();
        // The core counts nothing stamped at the clock's very start as moving.
        startRules();
    }
    ~BareLevel() { clearStandIns(); }

    /// Each board stands in a plane of its own, so that no two boards' cubes touch.
    static Vec3 cellPlace(const Level::BoardPlan& board, int row, int column) {
        return {float(column) * Pitch, -float(row) * Pitch, float(board.number) * 100};
    }
    static Element* named(std::string_view name) {
        for (const Binding& binding : Level::bindings) {
            const std::string_view path = binding.path;
            if (path == name || path.ends_with("." + std::string(name))) return *binding.field;
        }
        return nullptr;
    }
    static Element* anchor(const Level::BoardPlan& board, int row, int column) {
        return named(Level::anchorName(board, row, column));
    }
    static Element* select(const Level::BoardPlan& board, int row, int column) {
        return named(Level::selectName(board, row, column));
    }
    static void layBoards() {
        for (const Level::BoardPlan& board : Level::boards) {
            std::size_t cube = 0;
            for (int i = 0; i < int(board.layout.size()); ++i)
                for (int j = 0; j < int(board.layout[std::size_t(i)].size()); ++j) {
                    anchor(board, i, j)->gameObject->setPosition(cellPlace(board, i, j));
                    if (board.layout[std::size_t(i)][std::size_t(j)] == Level::Cube)
                        Level::cubesOf(board.number)[cube++]->gameObject->setPosition(cellPlace(board, i, j));
                }
        }
    }

    /// Holds the oars for this many frames, as the core sends a drag every frame that the finger is down.
    static void row(int frames) {
        Level::oarsMove->focused = true;
        for (int frame = 0; frame < frames; ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            dispatchEvent<Level>(InteractionEventType::Drag);
            dispatchEvent<Level>(InteractionEventType::Update);
        }
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        Level::oarsMove->focused = false;
    }
    /// Lets go of the helm at this value, and lets it come back to rest.
    static void letGoAt(float bearing) {
        Level::wheel->current = Level::wheel->commited = bearing;
        Level::wheel->focused = true;
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        Level::wheel->focused = false;
        run(2.5f);
    }
    /// The chest's lid, dragged from its committed value by the pointer's travel.
    static void pullLid(float travelY, bool release) {
        Level::chestHandlePull->focused = true;
        CameraControls::difference = {0, travelY, 0};
        dispatchEvent<Level>(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        Level::chestHandlePull->focused = !release;
    }
    /// Moves the cube of one cell to another with two taps, and lets it settle.
    static void move(const Level::BoardPlan& board, Cell from, Cell to) {
        tap(select(board, from.y, from.x));
        run(0.2f);
        tap(select(board, to.y, to.x));
        run(1.5f);
    }
    static bool open(std::string_view quest) { return LevelBase::isQuestOpen(quest); }

    std::deque<Element> elements;
};

TEST(Level56, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    ASSERT_EQ(Level::bindings.size(), 466u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "note1"},
        {20, "empPuzzles2"},
        {84, "empPuzzles2.doorTemple.p4Board.p4MovableBase6.p4Movable6"},
        {157, "camPortalFinish"},
        {176, "empPuzzles"},
        {179, "empPuzzles.wheelHolder.note3"},
        {363, "empPuzzles.wheel"},
        {440, "portalGate"},
        {463, "note2"},
        {465, "portalKeyPlaced"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    const BareLevel level;
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::potList, (ElementList{Level::pot2, Level::pot3, Level::pot5, Level::pot6, Level::pot7,
                                           Level::pot12, Level::pot47}));
    EXPECT_EQ(Level::empP2SList.size(), 9u);
    EXPECT_EQ(Level::empP4SList.size(), 21u);
    EXPECT_EQ(Level::camPList, (ElementList{Level::camP2, Level::camP3, Level::camP4}));
}

TEST(Level56, EachBoardsCellsAreItsOwnAndItsClueShowsEveryCube) {
    const BareLevel level;
    for (const Level::BoardPlan& board : Level::boards) {
        std::set<const Element*> cells;
        int cubes = 0;
        for (int i = 0; i < int(board.layout.size()); ++i)
            for (int j = 0; j < int(board.layout[std::size_t(i)].size()); ++j) {
                ASSERT_NE(BareLevel::anchor(board, i, j), nullptr) << Level::anchorName(board, i, j);
                ASSERT_NE(BareLevel::select(board, i, j), nullptr) << Level::selectName(board, i, j);
                cells.insert(BareLevel::anchor(board, i, j));
                cubes += board.layout[std::size_t(i)][std::size_t(j)] == Level::Cube;
            }
        EXPECT_EQ(cells.size(), board.layout.size() * board.layout.front().size());
        EXPECT_EQ(cubes, int(Level::cubesOf(board.number).size())) << board.number;
        // The clue's figures take up every cube, in groups of exactly the sizes that open the board.
        int shown = 0;
        for (int size : board.figures) shown += size;
        EXPECT_EQ(shown, cubes) << board.number;
        EXPECT_EQ(std::set<int>(board.figures.begin(), board.figures.end()),
                  std::set<int>(board.solution.begin(), board.solution.end()));
    }
    EXPECT_EQ(Level::cellLabel(Level::boards[1], 1, 2), "S7");
    EXPECT_EQ(Level::cellLabel(Level::boards[1], 3, 2), "X7");
    EXPECT_EQ(Level::cellLabel(Level::boards[3], 3, 3), "X4");
}

TEST(Level56, TheOarsPullTheBoatUpToItsSpeedAndItCoastsToAStandstill) {
    const BareLevel level;
    BareLevel::row(120);
    EXPECT_FLOAT_EQ(Level::velocity, Level::SpeedMax);
    const float rowed = Level::empBoat->current;
    EXPECT_GT(rowed, 0.1f);
    EXPECT_LT(rowed, 2 * Level::SpeedMax);
    // The oars turn thirteen times the boat's way.
    EXPECT_NEAR(Level::oar->current, rowed * Level::OarTurns - std::floor(rowed * Level::OarTurns), 1e-3f);
    EXPECT_EQ(Level::acceleration, 0);
    BareLevel::run(1);
    EXPECT_GT(Level::empBoat->current, rowed);
    EXPECT_LT(Level::velocity, Level::SpeedMax);
    BareLevel::run(60);
    EXPECT_EQ(Level::velocity, 0);
    const float stopped = Level::empBoat->current;
    BareLevel::run(1);
    EXPECT_EQ(Level::empBoat->current, stopped);
    EXPECT_FALSE(Level::boardsZoom->usable);
}

TEST(Level56, NearTheShipTheBoatComesAlongsideAndTheOarsAreShipped) {
    const BareLevel level;
    for (int strokes = 0; strokes < 40 && Level::oarsMove->usable; ++strokes) {
        BareLevel::row(30);
        BareLevel::run(0.1f);
    }
    EXPECT_GT(Level::empBoat->current, Level::BoatArrives);
    EXPECT_FALSE(Level::oarsMove->usable);
    EXPECT_TRUE(Level::boardsZoom->usable);
    BareLevel::run(5);
    EXPECT_EQ(Level::empBoat->current, 1);
}

TEST(Level56, TheLidStaysWhereItIsLetGoUnlessItIsPastItsCatch) {
    const BareLevel level;
    BareLevel::pullLid(-0.5f, false);
    EXPECT_FLOAT_EQ(Level::chestTop->current, 0.25f);
    BareLevel::pullLid(-0.6f, true);
    EXPECT_FLOAT_EQ(Level::chestTop->current, 0.3f);
    EXPECT_TRUE(Level::chestHandlePull->usable);
    EXPECT_FALSE(Level::item_key->usable);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::chestTop->current, 0.3f);
    BareLevel::pullLid(-0.2f, true);
    EXPECT_FALSE(Level::chestHandlePull->usable);
    EXPECT_TRUE(Level::item_key->usable);
    BareLevel::run(2);
    EXPECT_EQ(Level::chestTop->current, 1);
    BareLevel::tap(Level::item_key);
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzle2AndGetKey));
}

TEST(Level56, TheHelmLetGoAtItsFourBearingsDropsTheLadders) {
    const BareLevel level;
    struct Case {
        float bearing;
        Element*& mover;
    };
    const Case cases[] = {
        {0.63f, Level::orangeMover}, {0.1f, Level::redMover}, {0.92f, Level::yellowMover}, {0.82f, Level::greenMover}};
    for (std::size_t k = 0; k < 3; ++k) {
        BareLevel::letGoAt(cases[k].bearing);
        EXPECT_TRUE(LevelBase::wasStamped(cases[k].mover)) << k;
        EXPECT_EQ(Level::wheel->current, 0) << "a let-go helm comes back to rest";
    }
    EXPECT_FALSE(LevelBase::wasStamped(Level::laddersDropper));
    BareLevel::letGoAt(cases[3].bearing);
    EXPECT_TRUE(LevelBase::wasStamped(Level::laddersDropper));
    EXPECT_TRUE(Level::mastZoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::SolveKormilo));
    BareLevel::run(2);
    for (const Case& done : cases) EXPECT_EQ(done.mover->current, 0) << "the hands go back once their work is done";
}

TEST(Level56, AWrongBearingSendsEveryHandBack) {
    const BareLevel level;
    BareLevel::letGoAt(Level::YellowBearing);
    BareLevel::letGoAt(Level::RedBearing);
    // A bearing already set counts as wrong, as does one just outside its reach.
    for (float wrong : {Level::YellowBearing, 0.77f, 0.4f}) {
        BareLevel::letGoAt(wrong);
        EXPECT_FALSE(LevelBase::wasStamped(Level::yellowMover)) << wrong;
        EXPECT_FALSE(LevelBase::wasStamped(Level::redMover)) << wrong;
        EXPECT_EQ(Level::yellowMover->current, 0) << wrong;
        EXPECT_FALSE(Level::resetWheelHints) << wrong;
        BareLevel::letGoAt(Level::YellowBearing);
    }
}

TEST(Level56, AfterTheLaddersTheFlagsOrderOfBearingsFreesTheThirdNote) {
    const BareLevel level;
    for (float bearing : Level::secretBearings) BareLevel::letGoAt(bearing);
    ASSERT_TRUE(LevelBase::wasStamped(Level::laddersDropper));
    EXPECT_EQ(Level::secretWheelCount, 0) << "releases before the ladders drop do not count";
    // Wrong releases in between neither count nor undo the count.
    for (float bearing : {Level::GreenBearing, 0.5f, Level::YellowBearing, Level::RedBearing, Level::OrangeBearing})
        BareLevel::letGoAt(bearing);
    EXPECT_EQ(Level::secretWheelCount, 3);
    EXPECT_FALSE(Level::note3->usable);
    BareLevel::letGoAt(Level::RedBearing);
    EXPECT_EQ(Level::secretWheelCount, 4);
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Hider));
}

TEST(Level56, TheFirstBoardOpensTheDoorOnceItsCubesAreInPairsAndTheirDialsAtRest) {
    const BareLevel level;
    const Level::BoardPlan& board = Level::boards[0];
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::door));
    // The four corners become two pairs: the top left one goes next to the top right, the bottom left one beside the
    // bottom right.
    BareLevel::move(board, {0, 0}, {1, 0});
    EXPECT_FALSE(LevelBase::wasStamped(Level::door)) << "a pair and two alone";
    BareLevel::move(board, {0, 2}, {1, 2});
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::door));
    EXPECT_TRUE(Level::shipDeckZoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzle1));
    EXPECT_EQ(Level::board(1).layout, (Grid<int>{{0, 1, 1}, {0, 0, 0}, {0, 1, 1}}));
}

TEST(Level56, TheKeyOpensThePlanksOnceItHasTurnedInItsLock) {
    const BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Key, false, false));
    BareLevel::use(Items::Key, Level::keyPlaceZoom);
    EXPECT_TRUE(Level::keyPlaced->visible);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorPlanks));
    BareLevel::run(2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorPlanks));
    EXPECT_TRUE(Level::dropDownZoom->usable && Level::sunken1Zoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::UseKey));
}

TEST(Level56, TheBlockKeepsTheBoardsTheBoatAndTheHelm) {
    Bytes saved;
    {
        const BareLevel level;
        BareLevel::letGoAt(Level::GreenBearing);
        BareLevel::move(Level::boards[0], {0, 0}, {1, 0});
        BareLevel::tap(BareLevel::select(Level::boards[2], 0, 0));
        BareLevel::row(40);
        Level::secretWheelCount = 2;
        saved = LevelLogic<Level>::writtenBlock();
    }
    const BareLevel level;
    LevelLogic<Level>::readBlock(saved);
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), saved);
    EXPECT_EQ(Level::board(1).layout, (Grid<int>{{0, 1, 1}, {0, 0, 0}, {1, 0, 1}}));
    EXPECT_EQ(Level::secretWheelCount, 2);
    EXPECT_GT(Level::velocity, 0);
    // The block ends in the helm's count, which a damaged save cannot take past the four bearings.
    Bytes damaged = saved;
    putInt(damaged, damaged.size() - 4, 5);
    const BareLevel fresh;
    EXPECT_THROW(LevelLogic<Level>::readBlock(damaged), DataError);
}

} // namespace
} // namespace tolvane
