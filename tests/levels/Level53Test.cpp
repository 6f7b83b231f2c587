#include "levels/episode3/53/Level53.h"
#include "core/LevelData.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level53;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them, and its three
/// boards built on them as the level's start builds them.
struct BareLevel {
    BareLevel() {
        // The boards draw their lines under the level's root.
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(53);
        for (const Binding& binding : Level::bindings) {
            Element& element = elements.emplace_back();
            element.usable = element.visible = true;
            element.gameObject = &SceneObject::create(std::string(binding.path));
            *binding.field = &element;
        }
        Level::p1bList = {Level::p1b1, Level::p1b2, Level::p1b3, Level::p1b4};
        Level::p2bList = {Level::p2b1, Level::p2b2, Level::p2b3, Level::p2b4,
                          Level::p2b5, Level::p2b6, Level::p2b7, Level::p2b8};
        Level::p3bList = {Level::p3b1, Level::p3b2, Level::p3b3, Level::p3b4,  Level::p3b5, Level::p3b6,
                          Level::p3b7, Level::p3b8, Level::p3b9, Level::p3b10, Level::p3b11};
        Level::columnList = {Level::column1, Level::column2, Level::column3};
        buildBoards();
        LevelBase::initQuests(Level::quests, Level::quests);
        for (Element* locked : {Level::obstacle2Zoom, Level::obstacle3Zoom, Level::templeOutsideZoom, Level::note3})
            locked->usable = false;
        for (Element* bone : {Level::bone21, Level::bone22, Level::bone31, Level::bone32})
            LevelBase::stateSet(bone, 1, true);
        // The core counts nothing stamped at the clock's very start as moving.
        LevelTime::time = 1;
        LevelTime::deltaTime = 1.0f / 60;
    }
    ~BareLevel() { Loop::reset(); }

    static void buildBoards() {
        const auto build = [](std::optional<ButtonConnectPuzzle>& board, const ElementList& studs, int index,
                              Element* reset) {
            ElementGrid pairs;
            for (const auto& [first, second] : Level::RequiredPairs[std::size_t(index)])
                pairs.push_back({studs[std::size_t(first - 1)], studs[std::size_t(second - 1)]});
            board.emplace(studs, pairs, reset);
        };
        build(Level::buttonConnectPuzzle1, Level::p1bList, 0, Level::p1Reset);
        build(Level::buttonConnectPuzzle2, Level::p2bList, 1, Level::p2Reset);
        build(Level::buttonConnectPuzzle3, Level::p3bList, 2, Level::p3Reset);
    }

    /// Runs the level's frames for this long, with every stamped element carried to its end as the core would.
    static void run(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            dispatchEvent<Level>(InteractionEventType::Update);
        }
    }
    static void tap(Element* element) {
        element->focused = element->hit = true;
        dispatchEvent<Level>(InteractionEventType::Up);
        element->focused = element->hit = false;
    }
    /// Joins two studs of a board by tapping one and then the other.
    static void join(const ElementList& studs, int first, int second) {
        tap(studs[std::size_t(first - 1)]);
        tap(studs[std::size_t(second - 1)]);
        settleStuds();
    }
    /// The studs spring back by themselves; here they are put back at once.
    static void settleStuds() {
        for (const ElementList* studs : {&Level::p1bList, &Level::p2bList, &Level::p3bList})
            for (Element* stud : *studs) {
                stud->stamp = -1;
                stud->current = stud->commited = 0;
            }
    }
    /// A drag on `element` from its committed value, as the pointer has travelled `travel` since the touch went down.
    static void drag(Element* element, Vec2 travel, bool release) {
        element->focused = true;
        CameraControls::difference = {travel.x, travel.y, 0};
        dispatchEvent<Level>(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        element->focused = !release;
    }
    /// An element stamped to open, as it stands once its animation has run.
    static void finish(Element* element) {
        element->current = element->commited = element->direction > 0 ? 1.0f : 0.0f;
    }

    std::deque<Element> elements;
};

TEST(Level53, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 166u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "snowRov2"},
        {20, "column2"},
        {30, "empBonesP1"},
        {32, "empBonesP1.empBone12.bone12"},
        {47, "boneWithKey.item_portalKey.explodeBones"},
        {48, "boneWithKey.item_portalKey.keyPickup"},
        {55, "empP1.p1.empP1Buttons.p1b4slot.p1b4"},
        {70, "empP3.p3.empP3Buttons.p3b11slot.p3b11"},
        {92, "empP3.p3.empP3Reset.p3Reset"},
        {113, "empP2.p2.empP2Buttons.p2b5slot.p2b5"},
        {116, "camPortal"},
        {140, "empTempleDoor.templeDoor"},
        {145, "portalGate.portalKeyPlaced"},
        {162, "pot6.pot6_2.note2"},
        {165, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

TEST(Level53, EachBoardWantsExactlyItsRingsAndItsHintDoorStaysOpen) {
    struct Case {
        const char* what;
        int board;
        std::vector<std::array<int, 2>> lines;
        bool solved;
    };
    const Case cases[] = {
        {"the first board's ring", 0, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, true},
        {"the first board's ring with a diagonal", 0, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}}, false},
        {"the second board's ring", 1, {{2, 1}, {3, 2}, {4, 3}, {1, 4}}, true},
        {"the second board's ring and a line to the fifth stud", 1, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {4, 5}}, false},
        {"the third board's first ring alone", 2, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, false},
        {"the third board's two rings", 2, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 9}, {9, 10}, {10, 11}, {11, 1}}, true},
    };
    for (const Case& each : cases) {
        const BareLevel level;
        const ElementList& studs = *std::array{&Level::p1bList, &Level::p2bList, &Level::p3bList}[each.board];
        for (const auto& [first, second] : each.lines) BareLevel::join(studs, first, second);
        BareLevel::run(0.1f);
        Element* door = Level::stretches[std::size_t(each.board)].hintDoor;
        EXPECT_EQ(LevelBase::wasStamped(door), each.solved) << each.what;
        if (!each.solved) continue;
        // A line drawn afterwards unsolves the board, and its door stays open.
        BareLevel::join(studs, 1, 3);
        BareLevel::run(0.1f);
        EXPECT_FALSE(Level::board(each.board).isSolved()) << each.what;
        EXPECT_TRUE(LevelBase::wasStamped(door)) << each.what;
        EXPECT_EQ(door->direction, 1) << each.what;
    }
}

TEST(Level53, AHandleDragsItsBonesOnlyOnceItsDoorIsOpenAndItIsLetGoPastThreeQuarters) {
    const BareLevel level;
    for (std::size_t i = 0; i < Level::stretches.size(); ++i) {
        const Level::Stretch& stretch = Level::stretches[i];
        Element* handle = stretch.handle;
        BareLevel::drag(handle, {-4, 0}, true);
        EXPECT_EQ(handle->commited, 0) << i << ": behind its shut door";
        LevelBase::stampNow(stretch.hintDoor, 1, 0);
        BareLevel::drag(handle, {-4, 0}, true);
        EXPECT_EQ(handle->commited, 0) << i << ": while its door is still opening";
        BareLevel::finish(stretch.hintDoor);

        BareLevel::drag(handle, {-1.5f, 0}, true);
        EXPECT_FLOAT_EQ(handle->commited, 0.75f) << i << ": pulled to the right";
        EXPECT_FALSE(LevelBase::wasStamped(handle)) << i << ": let go at three quarters, it stays";
        BareLevel::drag(handle, {-0.4f, 0}, false);
        EXPECT_FALSE(LevelBase::wasStamped(handle)) << i << ": past three quarters but still held";
        EXPECT_FALSE(stretch.nextZoom->usable) << i;
        BareLevel::drag(handle, {-0.4f, 0}, true);
        EXPECT_TRUE(LevelBase::wasStamped(handle)) << i;
        EXPECT_FALSE(handle->usable) << i;
        EXPECT_TRUE(stretch.nextZoom->usable) << i;
        EXPECT_FALSE(LevelBase::isQuestOpen(stretch.quest)) << i;
        for (const Level::Moved& moved : stretch.moved) {
            EXPECT_TRUE(LevelBase::wasStamped(moved.element)) << i;
            EXPECT_EQ(moved.element->direction, moved.direction) << i;
            EXPECT_EQ(moved.element->delay, moved.delay) << i;
        }
    }
    // The bones across the second and third stretches lie at 1 and go to 0; the first stretch's go to 1.
    EXPECT_EQ(Level::bone21->current, 1);
    EXPECT_EQ(Level::bone11->current, 0);
    EXPECT_EQ(Level::bone11->direction, 1);
    EXPECT_EQ(Level::bone31->direction, -1);
}

TEST(Level53, EveryPairOfTheSecondOrThirdBoardJoinedBaresTheThirdNote) {
    struct Case {
        int board;
        bool opens;
    };
    for (const Case each : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        const BareLevel level;
        const ElementList& studs = *std::array{&Level::p1bList, &Level::p2bList, &Level::p3bList}[each.board];
        const int count = int(studs.size());
        for (int first = 1; first <= count; ++first)
            for (int second = first + 1; second <= count; ++second) {
                BareLevel::run(0.02f);
                EXPECT_FALSE(LevelBase::wasStamped(Level::note3Hider)) << each.board << ": not every pair yet";
                BareLevel::join(studs, first, second);
            }
        EXPECT_EQ(Level::board(each.board).connectedPairCount(), count * (count - 1) / 2);
        BareLevel::run(0.1f);
        EXPECT_EQ(LevelBase::wasStamped(Level::note3Hider), each.opens) << each.board;
        EXPECT_EQ(Level::note3->usable, each.opens) << each.board;
        // Once open it stays so, whatever the boards show later.
        if (each.opens) {
            BareLevel::tap(std::array{Level::p1Reset, Level::p2Reset, Level::p3Reset}[std::size_t(each.board)]);
            BareLevel::run(0.1f);
            EXPECT_EQ(Level::note3Hider->direction, 1);
        }
    }
}

TEST(Level53, TheColumnsOpenTheTempleDoorOnceLetGoOnTheirStops) {
    const BareLevel level;
    // Each column rises as the finger does; the stops are the quarters.
    const float heights[] = {1, 0.5f, 0.75f};
    for (std::size_t i = 0; i < 3; ++i) {
        Element* column = Level::columnList[i];
        const float travel = heights[i] / Level::ColumnGain;
        if (i < 2) {
            BareLevel::drag(column, {0, travel}, true);
            continue;
        }
        // The last one held on its stop does not count until it is let go.
        BareLevel::drag(column, {0, travel}, false);
        BareLevel::run(1);
        EXPECT_FALSE(LevelBase::wasStamped(Level::templeDoor)) << "a column still held";
        BareLevel::drag(column, {0, travel - 0.3f}, true);
    }
    EXPECT_NEAR(Level::column3->commited, 0.84f, 1e-4f);
    BareLevel::run(0.02f);
    // A column is set by its nearest stop, so the door opens as the last one starts to glide onto it.
    EXPECT_TRUE(LevelBase::wasStamped(Level::templeDoor));
    EXPECT_EQ(Level::templeDoor->delay, 0.5f);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenPortalGate));
    const float stamp = Level::templeDoor->stamp;
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::column3->current, 0.75f) << "let go, it glides to its stop";
    EXPECT_EQ(Level::templeDoor->stamp, stamp) << "the door is stamped once";

    // A column let go between stops glides to the nearer one.
    BareLevel::drag(Level::column1, {0, 0.3f / -Level::ColumnGain}, true);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::column1->current, 0.75f);
}

TEST(Level53, WrongColumnsOpenNothing) {
    const BareLevel level;
    for (Element* column : Level::columnList) BareLevel::drag(column, {0, 0.5f / Level::ColumnGain}, true);
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::templeDoor));
    EXPECT_FALSE(Level::columnsSet());
}

TEST(Level53, TheKeyLiesUnderTheHeapUntilItIsScattered) {
    const BareLevel level;
    BareLevel::tap(Level::explodeBones);
    EXPECT_FALSE(Level::explodeBones->visible);
    for (Element* piece : {Level::explode1, Level::explode2, Level::explode3})
        EXPECT_TRUE(LevelBase::wasStamped(piece));
}

/// A tap on an element of the level that is running, as the core hands it over.
void tapInScene(Element* element) {
    element->focused = element->hit = true;
    dispatchEvent<Level>(InteractionEventType::Up);
    element->focused = element->hit = false;
}

TEST(Level53, ARestoredLevelShowsTheSameLinesOnItsBoards) {
    const TempDataFolder folder;
    startLevel(53);
    const auto join = [](Element* first, Element* second) {
        tapInScene(first);
        tapInScene(second);
        for (Element* stud : {first, second}) stud->stamp = -1;
    };
    join(Level::p1b1, Level::p1b2);
    join(Level::p2b3, Level::p2b7);
    join(Level::p2b8, Level::p2b1);
    // A stud held on the third board is still held after the restore: the next one tapped joins it.
    tapInScene(Level::p3b10);
    const auto lines = [] { return SceneObject::findWithTag("Level")->getInChildren<LineRenderer>().size(); };
    ASSERT_EQ(lines(), 3u);
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, 53);

    resumeLevel(53, writer.bytes());
    EXPECT_EQ(Level::board(0).connectedPairCount(), 1);
    EXPECT_EQ(Level::board(1).connectedPairCount(), 2);
    EXPECT_EQ(Level::board(2).connectedPairCount(), 0);
    EXPECT_EQ(lines(), 3u);
    tapInScene(Level::p3b11);
    EXPECT_EQ(Level::board(2).connectedPairCount(), 1);
    EXPECT_EQ(lines(), 4u);
}

} // namespace
} // namespace tolvane
