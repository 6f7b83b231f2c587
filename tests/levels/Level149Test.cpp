#include "levels/episode5/149/Level149.h"
#include "core/LevelData.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <limits>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level149;
using Items = Level149::Items;
using Quest = Level149::Quest;

/// The level's elements as its start leaves them, each on an object of its own: tile t of every board at (t, 0, 0), so
/// that the slot a tile stands on can be read from where it stands; the player on the raft.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(149);
        for (const ElementList* tiles : {&Level::P1tileList, &Level::P2tileList, &Level::P3tileList})
            for (std::size_t t = 0; t < tiles->size(); ++t) (*tiles)[t]->gameObject->setLocalPosition(slot(int(t)));
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static Vec3 slot(int s) { return {float(s), 0, 0}; }
    static Vec3 local(const Element* element) { return element->gameObject->localPosition(); }
    static void send(InteractionEventType type) { levelRow<Level>(0).delegates.processEvent(type); }

    /// Presses a water button and waits until the water stands at its height.
    static void pressWater(int button) {
        tap(Level::waterButtonList[std::size_t(button)]);
        run(4);
    }
    /// Trades two tiles of a board: lifts the first, taps the second, and lets the exchange run out.
    static void trade(const ElementList& tiles, int lifted, int other) {
        tap(tiles[std::size_t(lifted)]);
        run(0.2f);
        tap(tiles[std::size_t(other)]);
        run(0.7f);
    }
    /// Draws a line between two islands of a puzzle.
    static void join(const ElementList& islands, int a, int b) {
        tap(islands[std::size_t(a)]);
        tap(islands[std::size_t(b)]);
        run(0.3f);
    }
    static void chooseDial(Element* selector) {
        tap(selector);
        run(0.3f);
    }
    /// Steps the chosen dial and waits until it rests.
    static void stepDial(Element* arrow) {
        tap(arrow);
        run(0.5f);
    }
    /// Drags a door by its handle by this much of its travel, and lets it go.
    static void dragDoor(Element* handle, float by, float gain) { drag(handle, {0, by / gain}); }

    static int inventoryCount() {
        int count = 0;
        for (const auto& slot : CameraControls::inventory) count += slot.has_value() ? 1 : 0;
        return count;
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

/// The lit direction of every cell of a board, as the path now runs.
std::vector<int> litCells(const Level::Board& board) {
    return {board.highlights.begin(), board.highlights.end()};
}

TEST(Level149, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 324u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "HandleLockUp"},
        {6, "sliderI3aEmpty.sliderI3a"},
        {31, "Table2.Pedastal.chestKeyPickup"},
        {102, "floor3DoorFooter.floor3Door.floor3DoorHandle"},
        {140, "floor2DoorFooter2.floor2Door2.P3frame.P3tile19"},
        {154, "floor2DoorFooter2.floor2Door2.P3frame.P3tile00"},
        {170, "Empty"},
        {171, "Empty.camMain"},
        {178, "Empty.raft0.panelPedestal.PuzzlePanelD1.waterButton0"},
        {200, "Temple0"},
        {213, "Temple0.Temple2.floor2DoorFooter1.floor2Door1.key0Base.key0Placed"},
        {234, "Portal"},
        {239, "Portal.PortalKeyTarget"},
        {323, "HandleLock"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::P3tileList.front(), Level::P3tile00);
    EXPECT_EQ(Level::P3tileList.back(), Level::P3tile19);
    EXPECT_EQ(CameraControls::elements[154], Level::P3tile00);
    // The second island puzzle has no line 2.
    EXPECT_EQ(Level::I2lineList.size(), 8u);
    EXPECT_EQ(Level::I2lineList[2], Level::I2line3);
    EXPECT_EQ(Level::waterButtonList[3], Level::waterButton3);
}

TEST(Level149, TheStartScramblesTheSecondFloorAndOpensOnlyTheFirstFloor) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    for (const Element* way : {Level::zoomMiddle, Level::zoomFloor1, Level::zoomFloor2, Level::zoomFloor3,
                               Level::zoomPortal, Level::zoomP2, Level::zoomP3, Level::zoomIsland, Level::zoomI2})
        EXPECT_FALSE(way->usable);
    EXPECT_TRUE(Level::anchorPickup->usable);
    EXPECT_FALSE(Level::key1Pickup->usable);
    // Each floor tile takes the place of the tile whose slot the start names; the first floor's boards are as built.
    EXPECT_EQ(BareLevel::local(Level::P3tile01), BareLevel::slot(8));
    EXPECT_EQ(BareLevel::local(Level::P3tile02), BareLevel::slot(16));
    EXPECT_EQ(BareLevel::local(Level::P3tile13), BareLevel::slot(13));
    EXPECT_EQ(BareLevel::local(Level::P1tile6), BareLevel::slot(6));
    EXPECT_FLOAT_EQ(Level::Empty->current, 0.33f);

    // The first frame presses the first floor's button in; its way opens once the button is fully in.
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::zoomFloor1->usable);
    BareLevel::run(0.6f);
    EXPECT_TRUE(Level::zoomFloor1->usable);
    EXPECT_FALSE(Level::zoomFloor2->usable);
    EXPECT_FLOAT_EQ(Level::water->current, 0);
}

TEST(Level149, TheWaterGoesToTheHeightOfItsButtonAndOpensThatWayOnArrival) {
    BareLevel level;
    BareLevel::run(1.1f);
    BareLevel::tap(Level::waterButton0);
    // While neither button is in the water holds still, and no floor's way is open.
    BareLevel::run(0.15f);
    EXPECT_FLOAT_EQ(Level::Empty->current, 0.33f);
    EXPECT_FALSE(Level::zoomFloor1->usable);
    BareLevel::run(1.2f);
    EXPECT_GT(Level::Empty->current, 0.33f);
    EXPECT_LT(Level::Empty->current, 1);
    EXPECT_FALSE(Level::zoomFloor3->usable);
    BareLevel::run(1.5f);
    EXPECT_FLOAT_EQ(Level::Empty->current, 1);
    EXPECT_TRUE(Level::zoomFloor3->usable);
    EXPECT_FALSE(LevelBase::closeEnough(Level::waterButton2->current, 1));

    // The water reads as bared only once it stands exactly at the bottom.
    BareLevel::tap(Level::waterButton3);
    for (int frame = 0; frame < 60 * 5 && Level::Empty->current != 0; ++frame) {
        EXPECT_FLOAT_EQ(Level::water->current, 0);
        BareLevel::step();
    }
    BareLevel::step();
    EXPECT_FLOAT_EQ(Level::water->current, 1);
    EXPECT_TRUE(Level::zoomMiddle->usable);
    EXPECT_FALSE(Level::zoomFloor3->usable);
}

TEST(Level149, TheHingedDoorsSettleAndOpenForGoodPastMostOfTheirTravel) {
    BareLevel level;
    // No handle on the trap door yet: it does not move.
    BareLevel::dragDoor(Level::trapDoor, 0.8f, -0.3f);
    EXPECT_FLOAT_EQ(Level::trapDoor->current, 0);
    ASSERT_TRUE(CameraControls::takeItem(Items::Handle));
    BareLevel::use(Items::Handle, Level::trapDoor);
    EXPECT_TRUE(Level::HandlePlaced->visible);
    BareLevel::dragDoor(Level::trapDoor, 0.4f, -0.3f);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::trapDoor->current, 0);
    BareLevel::dragDoor(Level::trapDoor, 0.6f, -0.3f);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::trapDoor->current, 1);
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_FALSE(Level::trapDoor->usable);

    struct Case {
        Element *handle, *door, *opens;
    };
    for (const Case& floor : {Case{Level::floor1DoorHandle, Level::floor1Door, Level::zoomFloor1Inside},
                              Case{Level::floor3DoorHandle, Level::floor3Door, Level::zoomI4}}) {
        BareLevel::dragDoor(floor.handle, 0.4f, 0.3f);
        BareLevel::run(1);
        EXPECT_FALSE(floor.opens->usable);
        EXPECT_FALSE(LevelBase::wasStamped(floor.door));
        BareLevel::dragDoor(floor.handle, 0.95f, 0.3f);
        BareLevel::step();
        EXPECT_TRUE(floor.opens->usable);
        EXPECT_FALSE(floor.handle->usable);
        BareLevel::run(1);
        EXPECT_FLOAT_EQ(floor.door->current, 1);
    }
}

TEST(Level149, AFreshStartLightsThePathsAsTheTilesLie) {
    BareLevel level;
    BareLevel::step();
    constexpr int U = 0, Sp = 4, N = -1;
    EXPECT_EQ(litCells(Level::leftBoard()), (std::vector<int>{U, N, U, N, N, N}));
    EXPECT_EQ(litCells(Level::rightBoard()), (std::vector<int>{U, N, N, N, U, N, N, N, U, N, N, N, N, N}));
    EXPECT_EQ(litCells(Level::floor2Board()),
              (std::vector<int>{Sp, N, N, N, Sp, N, N, N, N, Sp, N, N, N, N, Sp, N, N, N, N, N, N, N}));
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::P1highlight2->current, 1);
    EXPECT_FLOAT_EQ(Level::P1highlight1->current, 0);
    EXPECT_FLOAT_EQ(Level::P1highlightEnd->current, 0);
}

// Each board is solved by the layout that leads its path through the cells it wants to every exit, and gives its
// reward once, though its path stays lit.
TEST(Level149, EachBoardOpensWhatItOpensOnceItsPathReachesItsExits) {
    BareLevel level;
    BareLevel::standIn(Level::camP1);
    BareLevel::trade(Level::P1tileList, 6, 1); // a turning tile off the path leads nowhere
    EXPECT_FALSE(LevelBase::wasStamped(Level::P2DoorL));
    BareLevel::trade(Level::P1tileList, 6, 0);
    EXPECT_EQ(Level::floor1LeftPuzzleCurrent[6], 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::P2DoorL));
    EXPECT_TRUE(Level::zoomP2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveFloor1PuzzleLeft));
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::P1highlightEnd->current, 1);
    // Solved, the board takes no more taps.
    BareLevel::tap(Level::P1tile6);
    EXPECT_FALSE(Level::swap.isPicked());

    BareLevel::standIn(Level::camP2);
    BareLevel::trade(Level::P2tileList, 9, 0);
    EXPECT_FALSE(Level::key1Pickup->usable);
    BareLevel::trade(Level::P2tileList, 8, 2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::HandleLock));
    EXPECT_TRUE(Level::key1Pickup->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveFloor1PuzzleRight_GetKey1));
    BareLevel::tap(Level::key1Pickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveFloor1PuzzleRight_GetKey1));

    // The floor's four turning tiles back on their own slots lead the path to both exits.
    BareLevel::standIn(Level::camP3);
    for (const auto& [turning, onItsSlot] : {std::pair{2, 16}, {8, 1}, {10, 3}}) {
        BareLevel::trade(Level::P3tileList, turning, onItsSlot);
        EXPECT_FALSE(LevelBase::wasStamped(Level::floor2Door2));
    }
    BareLevel::trade(Level::P3tileList, 18, 17);
    EXPECT_TRUE(LevelBase::wasStamped(Level::floor2Door2));
    EXPECT_TRUE(Level::zoomIsland->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveFloor2Puzzle));
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::P3highlightEnd0->current, 1);
    EXPECT_FLOAT_EQ(Level::P3highlightEnd1->current, 1);
    const float opened = Level::floor2Door2->stamp;
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::floor2Door2->stamp, opened);
}

TEST(Level149, OnlyATurningTileIsLiftedAndNoTileAnswersWhileTwoTradePlaces) {
    BareLevel level;
    BareLevel::standIn(Level::camP2);
    BareLevel::tap(Level::P2tile03);
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::tap(Level::P2tile08);
    EXPECT_EQ(Level::swap.swap1, Level::P2tile08);
    BareLevel::tap(Level::P2tile08);
    EXPECT_FALSE(Level::swap.isPicked());

    // Two turning tiles trade places; while they glide no tap is taken and the path stays as it was.
    BareLevel::step();
    const std::vector<int> before = litCells(Level::rightBoard());
    BareLevel::tap(Level::P2tile08);
    BareLevel::tap(Level::P2tile09);
    BareLevel::run(0.3f);
    EXPECT_TRUE(Level::swap.isExchanging());
    BareLevel::tap(Level::P2tile09);
    BareLevel::tap(Level::P2tile00);
    EXPECT_EQ(Level::swap.swap2, Level::P2tile09);
    EXPECT_EQ(litCells(Level::rightBoard()), before);
    EXPECT_LT(BareLevel::local(Level::P2tile08).y, 0);
    BareLevel::run(0.4f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::local(Level::P2tile08), BareLevel::slot(9));
    EXPECT_EQ(BareLevel::local(Level::P2tile09), BareLevel::slot(8));
    EXPECT_EQ(Level::floor1RightPuzzleCurrent[8], 9);

    // Leaving the board's view puts a lifted tile down.
    BareLevel::tap(Level::P2tile08);
    BareLevel::standIn(Level::camFloor1Inside);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::run(0.2f);
    EXPECT_FLOAT_EQ(Level::P2tile08->current, 0);
}

TEST(Level149, TheDialsStepByEighthsWrapRoundAndNeverStandHalfATurnApart) {
    BareLevel level;
    BareLevel::standIn(Level::camI3);
    // With no dial chosen an arrow only goes in.
    BareLevel::stepDial(Level::buttonI3Right);
    EXPECT_FLOAT_EQ(Level::sliderACurrent, 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::buttonI3Right));

    BareLevel::chooseDial(Level::buttonI3a);
    BareLevel::stepDial(Level::buttonI3Left);
    EXPECT_FLOAT_EQ(Level::sliderACurrent, 0.875f);
    EXPECT_FLOAT_EQ(Level::sliderI3aEmpty->current, 0.875f);
    // A step while a dial still turns does nothing, not even press the arrow.
    BareLevel::tap(Level::buttonI3Right);
    BareLevel::step();
    BareLevel::tap(Level::buttonI3Right);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::sliderACurrent, 0);
    EXPECT_FLOAT_EQ(Level::sliderI3aEmpty->current, 0);

    // Dial A at a quarter turn, B may not step onto three quarters; going round the other way, B opens the doors.
    BareLevel::stepDial(Level::buttonI3Right);
    BareLevel::stepDial(Level::buttonI3Right);
    BareLevel::chooseDial(Level::buttonI3b);
    BareLevel::stepDial(Level::buttonI3Left);
    BareLevel::stepDial(Level::buttonI3Left);
    EXPECT_FLOAT_EQ(Level::sliderBCurrent, 0.875f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::buttonI3Left));
    for (int step = 0; step < 2; ++step) BareLevel::stepDial(Level::buttonI3Right);
    EXPECT_FLOAT_EQ(Level::sliderBCurrent, 0.125f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::I3Door0));
    BareLevel::stepDial(Level::buttonI3Right);
    EXPECT_FLOAT_EQ(Level::sliderBCurrent, 0.25f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::I3Door0));
    EXPECT_TRUE(Level::key2Pickup->usable);
    BareLevel::run(1.1f);
    EXPECT_EQ(Level::I3Door1->gameObject->localScale(), (Vec3{100, 0, 100}));
}

TEST(Level149, BothDialsOpenTheDoorsOnlyAtAQuarterOrThreeQuarters) {
    struct Case {
        float at;
        bool opens;
    };
    for (const Case test : {Case{0, false}, Case{0.25f, true}, Case{0.5f, false}, Case{0.75f, true}}) {
        BareLevel level;
        Level::sliderACurrent = Level::sliderBCurrent = test.at;
        LevelBase::stateSet(Level::sliderI3aEmpty, test.at);
        LevelBase::stateSet(Level::sliderI3bEmpty, test.at);
        BareLevel::step();
        EXPECT_EQ(LevelBase::wasStamped(Level::I3Door0), test.opens) << test.at;
    }
}

// The first puzzle wants lines 0, 1 and 3; the second 2, 3, 1 and 5.
TEST(Level149, TheIslandLinesCountTowardsEachIslandsNumber) {
    BareLevel level;
    BareLevel::standIn(Level::camI1);
    const ElementList& islands = Level::buttonI1_List;
    // No line joins islands 0 and 3: the tap drops the pick.
    BareLevel::join(islands, 0, 3);
    EXPECT_EQ(Level::islandPuzzleSelected, nullptr);
    EXPECT_EQ(Level::islandPuzzleLineCount1, (std::array<int, 5>{}));
    // A line to an island that has its number already puts out the whole puzzle.
    BareLevel::join(islands, 1, 3);
    BareLevel::join(islands, 1, 2);
    EXPECT_EQ(Level::islandPuzzleLineCount1, (std::array<int, 5>{}));
    BareLevel::run(0.3f);
    EXPECT_FLOAT_EQ(Level::I1line0->current, 0);
    for (const auto& [a, b] : {std::pair{1, 3}, {4, 3}}) BareLevel::join(islands, a, b);
    EXPECT_FALSE(LevelBase::wasStamped(Level::I2DoorL));
    BareLevel::join(islands, 2, 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::I2DoorL));
    EXPECT_TRUE(Level::zoomI2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveIslandPuzzleLeft));
    // Still open to change, and the door stays open.
    BareLevel::join(islands, 0, 1);
    EXPECT_EQ(Level::islandPuzzleLineCount1, (std::array<int, 5>{}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::I2DoorL));

    BareLevel::standIn(Level::camI2);
    const ElementList& second = Level::buttonI2_List;
    // The same pair again counts once more.
    BareLevel::join(second, 1, 2);
    BareLevel::join(second, 2, 1);
    EXPECT_EQ(Level::islandPuzzleLineCount2, (std::array<int, 5>{0, 2, 2, 0, 0}));
    BareLevel::join(second, 1, 2);
    EXPECT_EQ(Level::islandPuzzleLineCount2, (std::array<int, 5>{}));
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {2, 4}}) BareLevel::join(second, a, b);
    EXPECT_FALSE(Level::chestKeyPickup->usable);
    BareLevel::join(second, 0, 1);
    EXPECT_TRUE(Level::chestKeyPickup->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Table2));

    // A pick is let go as the player leaves the islands.
    BareLevel::tap(second[0]);
    BareLevel::standIn(Level::camIsland);
    BareLevel::step();
    EXPECT_EQ(Level::islandPuzzleSelected, nullptr);
}

TEST(Level149, TheThirdPageOpensForItsPatternOfLinesAcrossBothPuzzles) {
    BareLevel level;
    BareLevel::standIn(Level::camI1);
    BareLevel::join(Level::buttonI1_List, 0, 1);
    BareLevel::join(Level::buttonI1_List, 3, 4);
    BareLevel::standIn(Level::camI2);
    BareLevel::join(Level::buttonI2_List, 2, 3);
    BareLevel::join(Level::buttonI2_List, 0, 1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
    BareLevel::join(Level::buttonI2_List, 1, 4);
    BareLevel::run(0.3f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_TRUE(Level::note3->usable);
    // Seen from the second puzzle, the door waits for the view to turn to it.
    EXPECT_FLOAT_EQ(Level::note3Door->delay, 0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::I2DoorL));
    EXPECT_FALSE(LevelBase::wasStamped(Level::Table2));
}

TEST(Level149, TheRockAndPlanksGiveWayAtATouch) {
    BareLevel level;
    Level::note1Rock->focused = true;
    BareLevel::step();
    Level::note1Rock->focused = false;
    EXPECT_TRUE(Level::note1->usable);
    EXPECT_FALSE(Level::note1Rock->usable);
    Level::note2Floor1->focused = true;
    BareLevel::step();
    Level::note2Floor1->focused = false;
    EXPECT_FALSE(Level::note2->usable);
    Level::note2Floor0->focused = true;
    BareLevel::step();
    EXPECT_TRUE(Level::note2->usable);
}

TEST(Level149, TheItemsOpenTheirWays) {
    BareLevel level;
    // Either key in either lock; the second opens the door to the floor's board.
    for (Items key : {Items::Key2, Items::Key1}) ASSERT_TRUE(CameraControls::takeItem(key));
    BareLevel::use(Items::Key2, Level::key1Target);
    EXPECT_FALSE(LevelBase::wasStamped(Level::floor2Door1));
    BareLevel::use(Items::Key1, Level::key0Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::floor2Door1));
    EXPECT_TRUE(Level::zoomP3->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::RaiseWaterFloor2_PlaceKeys));

    BareLevel::tap(Level::anchorPickup);
    BareLevel::use(Items::Anchor, Level::anchorHook);
    EXPECT_TRUE(Level::HandlePickup->usable);
    EXPECT_TRUE(Level::anchorPlaced->visible);
    BareLevel::run(1.1f);
    EXPECT_EQ(Level::ropeAnchor->gameObject->localScale(), (Vec3{1, 1, 11.5f}));
    EXPECT_EQ(Level::ropeHandle->gameObject->localScale(), Vec3::one);

    ASSERT_TRUE(CameraControls::takeItem(Items::ChestKey));
    BareLevel::use(Items::ChestKey, Level::chestKeyTarget);
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    EXPECT_TRUE(Level::chestKeyPlaced->visible);
    BareLevel::tap(Level::PortalKeyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::RaiseWaterFloor0_PlaceChestKey_GetPK));
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceHandle_PlacePortalKey));
    BareLevel::expectThePortalLitByItsKey();
    EXPECT_EQ(BareLevel::inventoryCount(), 0);
}

// A full hand takes nothing, and the quest of what it leaves lying stays open, so that its hint still plays.
TEST(Level149, AFullHandLeavesThePickUpAndItsQuestOpen) {
    BareLevel level;
    for (Items item : {Items::PortalKey, Items::Key2, Items::Anchor, Items::ChestKey, Items::Handle, Items::Anchor})
        ASSERT_TRUE(CameraControls::takeItem(item));
    Level::key1Pickup->usable = true;
    BareLevel::tap(Level::key1Pickup);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveFloor1PuzzleRight_GetKey1));
    EXPECT_TRUE(Level::key1Pickup->usable);
}

// A save right after the start restores the start; a swap under way, the dials, the pick and the counts come back.
TEST(Level149, ARestoreGoesOnWhereThePlayWas) {
    Bytes start;
    {
        BareLevel level;
        start = BareLevel::writtenBlock();
    }
    EXPECT_EQ(start.size(), 452u);
    Bytes saved;
    {
        BareLevel level;
        BareLevel::standIn(Level::camP3);
        BareLevel::tap(Level::P3tile10);
        BareLevel::tap(Level::P3tile03);
        BareLevel::run(0.25f);
        Level::sliderACurrent = 0.375f;
        Level::islandPuzzleLineCount2 = {0, 1, 1, 0, 0};
        Level::islandPuzzleSelected = Level::buttonI2_3;
        saved = BareLevel::writtenBlock();
    }
    {
        BareLevel level;
        BareLevel::readBlock(start);
        EXPECT_EQ(BareLevel::writtenBlock(), start);
    }
    BareLevel level;
    BareLevel::standIn(Level::camP3);
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::swap.swap1, Level::P3tile10);
    EXPECT_EQ(Level::swap.swap2, Level::P3tile03);
    EXPECT_EQ(Level::floor2PuzzleCurrent[10], 10);
    EXPECT_FLOAT_EQ(Level::sliderACurrent, 0.375f);
    EXPECT_EQ(Level::islandPuzzleSelected, Level::buttonI2_3);
    EXPECT_EQ(Level::islandPuzzleLineCount2[2], 1);
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::local(Level::P3tile10), BareLevel::slot(10));
    EXPECT_EQ(BareLevel::local(Level::P3tile03), BareLevel::slot(3));
}

// Counts, places and values that play cannot have written are refused.
TEST(Level149, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t View = 36, Left = 40, LeftLit = Left + 4 + 7 * 4, Floor2 = LeftLit + 28 + 56 + 60;
    constexpr std::size_t Floor2Lit = Floor2 + 4 + 20 * 4, Dials = Floor2Lit + 4 + 22 * 4, Picked = Dials + 8;
    constexpr std::size_t Counts = Picked + 4;
    ASSERT_EQ(sound.size(), Counts + 2 * (4 + 5 * 4));
    EXPECT_EQ(withValueAt(sound, View, CameraControls::elementCount), sound);
    const Bytes damaged[] = {
        withValueAt(sound, 0, 323), // no tile
        withValueAt(sound, Left, 8),
        withValueAt(sound, Left + 4, 1), // two tiles on one slot
        withValueAt(sound, LeftLit + 4, 4),
        withValueAt(sound, Floor2 + 4, 20),
        withValueAt(sound, Floor2Lit + 4, 5),
        withValueAt(sound, Dials, 0.3f),
        withValueAt(sound, Dials + 4, std::numeric_limits<float>::quiet_NaN()),
        withValueAt(sound, Picked, 0),
        withValueAt(sound, Counts + 4, 4),
        Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

// Played through its rules, the level closes its quests in the order of their hints, and none is left open.
TEST(Level149, TheQuestsCloseInTheOrderOfTheirHints) {
    BareLevel level;
    std::size_t next = 0;
    const auto closed = [&next](QuestName quest) {
        ASSERT_EQ(Level::quests[next], quest);
        ++next;
        if (next < std::size(Level::quests)) {
            EXPECT_EQ(LevelBase::openQuests.front(), Level::quests[next]);
        }
    };
    BareLevel::run(1.1f);
    BareLevel::standIn(Level::camP1);
    BareLevel::trade(Level::P1tileList, 6, 0);
    closed(Quest::SolveFloor1PuzzleLeft);
    BareLevel::standIn(Level::camP2);
    BareLevel::trade(Level::P2tileList, 9, 0);
    BareLevel::trade(Level::P2tileList, 8, 2);
    BareLevel::tap(Level::key1Pickup);
    closed(Quest::SolveFloor1PuzzleRight_GetKey1);
    BareLevel::tap(Level::anchorPickup);
    closed(Quest::RaiseWaterFloor0_GetAnchor);
    BareLevel::use(Items::Anchor, Level::anchorHook);
    BareLevel::tap(Level::HandlePickup);
    closed(Quest::RaiseWaterFloor3_PlaceAnchor_GetHandle);
    BareLevel::standIn(Level::camI3);
    BareLevel::chooseDial(Level::buttonI3a);
    for (int step = 0; step < 2; ++step) BareLevel::stepDial(Level::buttonI3Right);
    BareLevel::chooseDial(Level::buttonI3b);
    for (int step = 0; step < 2; ++step) BareLevel::stepDial(Level::buttonI3Right);
    BareLevel::tap(Level::key2Pickup);
    closed(Quest::SolveFloor3Puzzle_GetKey2);
    BareLevel::use(Items::Key1, Level::key0Target);
    BareLevel::use(Items::Key2, Level::key1Target);
    closed(Quest::RaiseWaterFloor2_PlaceKeys);
    BareLevel::standIn(Level::camP3);
    for (const auto& [turning, onItsSlot] : {std::pair{2, 16}, {8, 1}, {10, 3}, {18, 17}})
        BareLevel::trade(Level::P3tileList, turning, onItsSlot);
    closed(Quest::SolveFloor2Puzzle);
    BareLevel::standIn(Level::camI1);
    for (const auto& [a, b] : {std::pair{1, 3}, {3, 4}, {0, 2}}) BareLevel::join(Level::buttonI1_List, a, b);
    closed(Quest::SolveIslandPuzzleLeft);
    BareLevel::standIn(Level::camI2);
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {2, 4}, {0, 1}}) BareLevel::join(Level::buttonI2_List, a, b);
    BareLevel::run(2);
    BareLevel::tap(Level::chestKeyPickup);
    closed(Quest::SolveIslandPuzzleRight_GetChestKey);
    BareLevel::use(Items::ChestKey, Level::chestKeyTarget);
    BareLevel::tap(Level::PortalKeyPickup);
    closed(Quest::RaiseWaterFloor0_PlaceChestKey_GetPK);
    BareLevel::use(Items::Handle, Level::trapDoor);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    closed(Quest::PlaceHandle_PlacePortalKey);
    EXPECT_TRUE(LevelBase::openQuests.empty());
}

} // namespace
} // namespace tolvane
