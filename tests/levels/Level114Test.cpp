#include "levels/episode4/114/Level114.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "scenery/Effects.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace tolvane {
namespace {

using Level = Level114;
using Items = Level114::Items;
using Quest = Level114::Quest;

/// The level's elements as its start leaves them, each on an object of its own: the cells of arrow grid k in rows two
/// apart at height 10 k, each piece on its start cell; the elements of magnet grid k in a row at height 40 + 3 k; the
/// panel's sockets in a row and their pillars in another.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        for (int which = 0; which < 3; ++which) {
            const Level::ArrowGrid grid = Level::arrowGrid(which);
            for (int c = 0; c < grid.cellCount(); ++c) {
                grid.cells[std::size_t(c)]->gameObject->setPosition(cell(which, c));
                if (const int p = grid.start[std::size_t(c)]; p != -1)
                    grid.pieces[std::size_t(p)]->gameObject->setPosition(cell(which, c));
            }
        }
        for (int which = 0; which < 3; ++which) {
            const ElementList& magnets = magnetList(which);
            for (std::size_t i = 0; i < magnets.size(); ++i) magnets[i]->gameObject->setPosition(place(which, int(i)));
        }
        for (std::size_t k = 0; k < 9; ++k) {
            Level::MIconTarget_List[k]->gameObject->setPosition(socket(int(k)));
            Level::MagnetPillar_List[k]->gameObject->setPosition(pillar(int(k)));
        }
        startRules();
        Level::arrange();
        standIn(Level::camMain);
        step();
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        clearStandIns();
    }

    static const ElementList& magnetList(int which) {
        return which == 0 ? Level::Magnet1_List : which == 1 ? Level::Magnet2_List : Level::Magnet03_List;
    }
    static Vec3 cell(int which, int c) {
        const int n = which + 2;
        return {2.0f * float(c % n), 10.0f * float(which), 2.0f * float(c / n)};
    }
    static Vec3 place(int which, int position) { return {2.0f * float(position), 40 + 3.0f * float(which), 0}; }
    static Vec3 socket(int slot) { return {2.0f * float(slot), 60, 0}; }
    static Vec3 pillar(int slot) { return {50.0f * float(slot), 80, 0}; }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }

    /// Taps and lets the level run until it has settled.
    static void press(Element* element, float settle = 2) {
        tap(element);
        run(settle);
    }
    /// A finger on the grove's handle drawn to where it would set it, and let go there or not.
    static void pull(float to, bool release) {
        Element* handle = Level::GroveMagnetHandle;
        handle->focused = true;
        CameraControls::difference = {(to - handle->commited) / -0.3f, 0, 0};
        Level::processEvent(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        handle->focused = !release;
    }
    /// A restore over a fresh start: the game saved as it stands, the elements as they stand then, every table anew,
    /// the level's empty block read and the first frame run.
    static void restart() {
        EXPECT_TRUE(writtenBlock().empty());
        Level::initState();
        readBlock({});
        step();
    }
    static void breakBoulders() {
        for (Element* stage : {Level::Boulder1_0, Level::Boulder1_1, Level::Boulder2_0, Level::Boulder2_1})
            use(Items::Pickaxe, stage);
    }
    static void exchange(int object, int partner) {
        tap(Level::MIconTarget_List[std::size_t(object)]);
        tap(Level::MIconTarget_List[std::size_t(partner)]);
        run(1.3f);
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level114, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    const auto all = CameraControls::registeredElements();
    ASSERT_EQ(all.size(), 441u);
    const auto index = [&all](const Element* element) { return int(std::ranges::find(all, element) - all.begin()); };
    EXPECT_EQ(index(Level::viaStairsR1), 0);
    EXPECT_EQ(index(Level::note2), 9);
    EXPECT_EQ(Level::note2->gameObject->name, "note2RubbleTarget.rockNote2.note2");
    EXPECT_EQ(index(Level::SpadeInventory), 440);
    EXPECT_EQ(Level::note1->gameObject->name, "Pot41.Pot41_0.note1");
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::CubeButtonFrameList, (ElementList{Level::CubeButtonFrame2, Level::CubeButtonFrame3}));
    EXPECT_EQ(Level::MagnetEnd3_List, ElementList{Level::MagnetEnd3_2});
    EXPECT_EQ(Level::MagnetIcon_List.size(), 6u);
    EXPECT_EQ(Level::ResetTile1_List.front(), Level::ResetTile1_01);
    EXPECT_EQ(Level::ArrowGrid3_List[10], Level::ArrowGrid3_10);
    EXPECT_EQ(Level::MIconTarget_List[0], Level::MIconTarget_1);
    EXPECT_EQ(Level::PotList.back(), Level::Pot43);
}

TEST(Level114, TheStartOpensEveryQuestInOrderAndHidesWhatTheStoryLocks) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, std::vector<std::string>(std::begin(Level::quests), std::end(Level::quests)));
    EXPECT_EQ(LevelBase::openQuests.size(), 13u);
    for (Element* locked : {Level::StairsR2, Level::StairsR3, Level::StairsL2, Level::StairsL3, Level::GroveEnter,
                            Level::Underground, Level::PortalZoom, Level::keyPickUp, Level::portalKeyPickUp})
        EXPECT_FALSE(locked->usable) << locked->name;
    EXPECT_FALSE(Level::PortalZoom->visible);
    EXPECT_FALSE(Level::note2->usable);
    EXPECT_EQ(Level::leftPuzzleTwoGridPath[4], (Level::Path{1, 5, 7, 3}));
    EXPECT_EQ(Level::leftPuzzleOneGridPath[1], (Level::Path{1, 1, 3, 0}));
}

// The second stage of each boulder stood shown and breakable from the start, so one blow on it freed its stone before
// the first stage was touched. It now waits inside the first.
TEST(Level114, EachBoulderBreaksInTwoStagesAndTheLaterFreesTheQuest) {
    BareLevel level;
    for (Element* inside : {Level::Boulder1_1, Level::Boulder2_1}) {
        EXPECT_FALSE(inside->usable) << inside->name;
        EXPECT_FALSE(inside->visible) << inside->name;
    }
    BareLevel::tap(Level::PickAxePickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveSmallMagnetPuzzle_GetPickaxe));

    BareLevel::use(Items::Pickaxe, Level::Boulder1_0);
    EXPECT_FALSE(Level::Boulder1_0->visible);
    EXPECT_TRUE(Level::Boulder1_1->visible && Level::Boulder1_1->usable);
    BareLevel::use(Items::Pickaxe, Level::Boulder1_1);
    EXPECT_FALSE(Level::StoneIcon1->visible);
    EXPECT_EQ(Level::bigMagnetsValues[7], Level::Empty);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::BreakBoulders));
    BareLevel::use(Items::Pickaxe, Level::Boulder2_0);
    BareLevel::use(Items::Pickaxe, Level::Boulder2_1);
    EXPECT_EQ(Level::bigMagnetsValues[1], Level::Empty);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::BreakBoulders));
    // The pickaxe stays in hand, for the rubble over the second note: two blows free it, a third does nothing.
    BareLevel::use(Items::Pickaxe, Level::note2RubbleTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::rockNote2alt));
    EXPECT_FALSE(Level::note2->usable);
    BareLevel::use(Items::Pickaxe, Level::note2RubbleTarget);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::note2RubbleTarget->usable);
}

TEST(Level114, TwoTurnsAndASweepSolveTheFirstArrowGrid) {
    BareLevel level;
    BareLevel::press(Level::ArrowSet1_0, 1.1f);
    // A piece that is still turning takes no tap.
    BareLevel::tap(Level::ArrowSet1_0);
    BareLevel::tap(Level::ArrowSet1_0);
    EXPECT_EQ(Level::leftPuzzleOneRotationCurrent[0], 2);
    BareLevel::run(1.1f);
    EXPECT_FLOAT_EQ(Level::ArrowSet1_0->current, 0.5f);
    BareLevel::press(Level::CircleButton1);
    EXPECT_EQ(Level::leftPuzzleOneGridCurrent, (std::array<int, 4>{-1, -1, 0, 1}));
    EXPECT_EQ(BareLevel::where(Level::ArrowSet1_0), BareLevel::cell(0, 2));
    EXPECT_EQ(Level::leftPuzzleOneCurrentMovingIndex, -1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleWallL_1));
    EXPECT_TRUE(Level::StairsL2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzleOne));

    // Solved, the grid takes no turn; its reset still runs, and the wall stays open.
    BareLevel::tap(Level::ArrowSet1_1);
    EXPECT_EQ(Level::leftPuzzleOneRotationCurrent[1], 3);
    BareLevel::press(Level::CubeButton1, 3);
    EXPECT_EQ(Level::leftPuzzleOneGridCurrent, Level::leftPuzzleOneGridStart);
    EXPECT_EQ(BareLevel::where(Level::ArrowSet1_0), BareLevel::cell(0, 0));
    EXPECT_EQ(Level::leftPuzzleOneRestartPhase, 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleWallL_1));
}

// A piece that lands on its stop exactly, as it does whenever the frames divide the quarter (sixty a second do), was
// left turning on the
// stop before: the next tap then aimed at the same quarter, and the piece pointed one way while it showed another.
TEST(Level114, APieceThatLandsExactlyOnItsStopTurnsOnFromThere) {
    BareLevel level;
    LevelTime::deltaTime = 0.125f;
    for (int turn = 1; turn <= 4; ++turn) {
        BareLevel::tap(Level::ArrowSet2_0);
        for (int frame = 0; frame < 8; ++frame) BareLevel::step();
        EXPECT_EQ(Level::leftPuzzleTwoRotationCurrent[0], (2 + turn) % 4);
        EXPECT_EQ(Level::directionOf(Level::ArrowSet2_0, 2), (2 + turn) % 4) << "turn " << turn;
        EXPECT_EQ(Level::ArrowSet2_0->current, Level::ArrowSet2_0->target);
    }
    EXPECT_EQ(Level::ArrowSet2_0->current, 0);
}

TEST(Level114, MagnetsRepelAndAttractAlongTheirLines) {
    BareLevel level;
    const Level::MagnetPuzzle& one = Level::magnetPuzzleOne;
    BareLevel::run(1);
    EXPECT_EQ(one.current[0], 0);
    // Turned about, the movable magnet is pushed from the static one below it, two steps up the line.
    BareLevel::press(Level::Magnet1_0, 1.1f);
    BareLevel::press(Level::Magnet1_0, 3);
    EXPECT_EQ(one.current[0], 2);
    EXPECT_EQ(BareLevel::where(Level::Magnet1_0), BareLevel::place(0, 2));
    BareLevel::press(Level::Magnet1_0, 2);
    EXPECT_EQ(one.current[0], 2);
    EXPECT_FALSE(Level::StairsR2->usable);
    BareLevel::press(Level::Magnet1_4, 2);
    EXPECT_EQ(one.current[0], 3);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleWallR_1));
    EXPECT_TRUE(Level::StairsR2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzleOne));
}

TEST(Level114, TheBlockerGoesWhereItIsSentAndIsDroppedByLeavingTheView) {
    BareLevel level;
    BareLevel::standIn(Level::camStairsR2);
    BareLevel::tap(Level::Magnet2_0);
    EXPECT_EQ(Level::magnetPuzzleTwo.swap1, Level::Magnet2_0);
    BareLevel::standIn(Level::camStairsR3);
    BareLevel::step();
    EXPECT_EQ(Level::magnetPuzzleTwo.swap1, nullptr);
    EXPECT_LT(Level::Magnet2_0->direction, 0);

    // Sent to an empty cell far off, it trades places with it; a tap on a magnet while it is held drops it.
    BareLevel::standIn(Level::camStairsR2);
    BareLevel::tap(Level::Magnet2_0);
    BareLevel::tap(Level::Magnet2_2);
    EXPECT_EQ(Level::magnetPuzzleTwo.current[0], 2);
    BareLevel::run(1);
    EXPECT_EQ(BareLevel::where(Level::Magnet2_0), BareLevel::place(1, 2));
    EXPECT_EQ(BareLevel::where(Level::Magnet2_2), BareLevel::place(1, 0));
    BareLevel::tap(Level::Magnet2_0);
    BareLevel::tap(Level::Magnet2_6);
    EXPECT_EQ(Level::magnetPuzzleTwo.swap1, nullptr);
}

TEST(Level114, TheHandlePullsTheGateOpenOnlyWithTheMagnetOnItsSlider) {
    BareLevel level;
    Element* handle = Level::GroveMagnetHandle;
    // Pulled without the magnet, the slider and gears follow and the gate stays shut; away from its rest the slider
    // takes no magnet.
    BareLevel::pull(1, true);
    BareLevel::run(0.2f);
    EXPECT_EQ(Level::Gear1->current, 1);
    EXPECT_EQ(Level::MagnetSliderBase->current, 1);
    EXPECT_FALSE(Level::smallMagnetPullDoor);
    BareLevel::tap(Level::MagnetPickUp);
    BareLevel::use(Items::SmallMagnet, Level::MagnetSliderTarget);
    EXPECT_FALSE(Level::MagnetPlaced->visible);
    BareLevel::pull(0, true);
    BareLevel::run(1.2f);
    BareLevel::use(Items::SmallMagnet, Level::MagnetSliderTarget);
    EXPECT_TRUE(Level::MagnetPlaced->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceSmallMagnet));

    // A drag that would take the handle past its end leaves it; let go there, it stands at the end.
    BareLevel::pull(1.4f, false);
    EXPECT_EQ(handle->current, 0);
    BareLevel::pull(1.4f, true);
    BareLevel::run(1.2f);
    EXPECT_TRUE(Level::smallMagnetPullDoor);
    BareLevel::pull(0.7f, false);
    BareLevel::step();
    EXPECT_NEAR(Level::GroveGate->current, 0.3f, 1e-5f);
    BareLevel::pull(0.45f, false);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::GroveGate));
    EXPECT_TRUE(Level::GroveEnter->usable);
    BareLevel::pull(0.45f, true);
    BareLevel::run(2);
    EXPECT_EQ(Level::GroveGate->current, 1);
    EXPECT_EQ(handle->current, 0);
    // Once the gate is open the handle goes no further than half way.
    BareLevel::pull(0.9f, true);
    EXPECT_EQ(handle->current, 0.5f);
}

// The panel's quest was never closed, so once every other was its hint played for good. It closes as the panel
// stands right, and the way to the portal opens with it.
TEST(Level114, ThePanelSetRightOpensTheWayToThePortalAndClosesItsQuest) {
    BareLevel level;
    BareLevel::tap(Level::PickAxePickUp);
    // A stone socket is neither picked nor a partner; a magnet is.
    BareLevel::tap(Level::MIconTarget_2);
    EXPECT_EQ(Level::panelFirstMagnet, nullptr);
    BareLevel::tap(Level::MIconTarget_4);
    BareLevel::tap(Level::MIconTarget_2);
    EXPECT_EQ(Level::panelFirstMagnet, Level::MIconTarget_4);
    EXPECT_EQ(Level::panelSecondMagnet, nullptr);
    BareLevel::tap(Level::MIconTarget_4);
    EXPECT_EQ(Level::panelFirstMagnet, nullptr);

    BareLevel::breakBoulders();
    BareLevel::exchange(3, 1);
    EXPECT_EQ(BareLevel::where(Level::MIconTarget_4), BareLevel::socket(1));
    EXPECT_EQ(BareLevel::where(Level::MagnetPillar_4), BareLevel::pillar(1));
    BareLevel::exchange(4, 7);
    BareLevel::exchange(6, 7);
    EXPECT_EQ(Level::bigMagnetsCurrent[6], 4);
    EXPECT_TRUE(Level::PortalZoom->usable && Level::PortalZoom->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveUndergroundMagnetsPuzzle));
    BareLevel::tap(Level::PortalZoom);
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camPortal);

    // Moved away again, the way closes; the quest stays closed.
    BareLevel::exchange(6, 5);
    EXPECT_FALSE(Level::PortalZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveUndergroundMagnetsPuzzle));
}

TEST(Level114, TheKeyStartsTheBigMagnetAndTheShardBurstsOnceLater) {
    BareLevel level;
    Level::keyPickUp->usable = true;
    BareLevel::tap(Level::keyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzleThree_GetKey));
    BareLevel::use(Items::Key, Level::keyPlacedTarget);
    EXPECT_TRUE(Level::keyPlaced->visible);
    EXPECT_TRUE(Level::Underground->usable);
    EXPECT_NEAR(Level::floorShardHitTime, LevelTime::time + 4.5f, 1e-4f);
    BareLevel::run(4.6f);
    EXPECT_EQ(Level::floorShardHitTime, 0);
}

// With nothing in its block, a restore brought the boulders back broken but their stones back on the panel, which
// then could never be set right, and the grids played on from their start tables under pieces that stood elsewhere.
// The grids and the panel are read back from the pieces as they stand.
TEST(Level114, ARestoreReadsTheGridsAndThePanelFromTheirPieces) {
    BareLevel level;
    BareLevel::tap(Level::PickAxePickUp);
    BareLevel::breakBoulders();
    BareLevel::exchange(3, 1);
    BareLevel::exchange(4, 7);
    BareLevel::press(Level::Magnet1_0, 1.1f);
    BareLevel::press(Level::Magnet1_0, 3);
    BareLevel::press(Level::ArrowSet2_2, 1.1f);
    BareLevel::press(Level::CircleButton2, 2);
    const auto arrows = Level::leftPuzzleTwoGridCurrent;
    ASSERT_NE(arrows, Level::leftPuzzleTwoGridStart);
    EXPECT_TRUE(BareLevel::writtenBlock().empty());

    BareLevel::restart();
    EXPECT_EQ(Level::bigMagnetsValues[1], Level::Empty);
    EXPECT_EQ(Level::bigMagnetsValues[7], Level::Empty);
    EXPECT_EQ(Level::bigMagnetsCurrent[3], 1);
    EXPECT_EQ(Level::bigMagnetsCurrent[4], 7);
    EXPECT_EQ(Level::magnetPuzzleOne.current[0], 2);
    EXPECT_EQ(Level::magnetPuzzleOne.rotationCurrent[0], 2);
    EXPECT_EQ(Level::leftPuzzleTwoGridCurrent, arrows);
    EXPECT_EQ(Level::leftPuzzleTwoRotationCurrent[2], 0);
    BareLevel::exchange(6, 7);
    EXPECT_TRUE(Level::PortalZoom->usable);
    BareLevel::press(Level::Magnet1_0, 2);
    EXPECT_EQ(Level::magnetPuzzleOne.current[0], 2);
    BareLevel::press(Level::Magnet1_4, 2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleWallR_1));
}

// Saved in the middle of its work, each part goes on as it would have: a sweep just begun, a blocker and a panel
// magnet held, a shard's burst still to come.
TEST(Level114, ARestoreInMidMoveGoesOnAsThePlayWould) {
    BareLevel level;
    BareLevel::press(Level::ArrowSet1_0, 1.1f);
    BareLevel::press(Level::ArrowSet1_0, 1.1f);
    BareLevel::tap(Level::CircleButton1);
    BareLevel::standIn(Level::camStairsR3);
    BareLevel::tap(Level::Magnet03_0);
    Level::keyPickUp->usable = true;
    BareLevel::tap(Level::keyPickUp);
    BareLevel::use(Items::Key, Level::keyPlacedTarget);
    const float burst = Level::floorShardHitTime;
    BareLevel::tap(Level::MIconTarget_4);
    BareLevel::step();

    BareLevel::restart();
    EXPECT_EQ(Level::magnetPuzzleThree.swap1, Level::Magnet03_0);
    EXPECT_EQ(Level::panelFirstMagnet, Level::MIconTarget_4);
    EXPECT_EQ(Level::firstBigMagnet, Level::MagnetPillar_4);
    EXPECT_NEAR(Level::floorShardHitTime, burst, 1e-4f);
    BareLevel::tap(Level::Magnet03_2);
    EXPECT_EQ(Level::magnetPuzzleThree.current[0], 2);
    BareLevel::run(2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleWallL_1));
    EXPECT_EQ(Level::leftPuzzleOneGridCurrent, (std::array<int, 4>{-1, -1, 0, 1}));
    EXPECT_GT(Level::floorShardHitTime, 0);
    BareLevel::run(3);
    EXPECT_EQ(Level::floorShardHitTime, 0);
}

// A sweep caught halfway came back from the first cell with no piece marked as stepped, so a piece that had already
// stepped stepped again: here the first piece of the third grid went on down a second cell. A save carries each step
// under way to its end, and the restored sweep is done.
TEST(Level114, ASweepSavedHalfwayEndsAsItWouldHave) {
    const auto sweepOfTheThirdGrid = [](bool restartHalfway) {
        BareLevel level;
        for (Element* piece : {Level::ArrowSet3_2, Level::ArrowSet3_3, Level::ArrowSet3_3, Level::ArrowSet3_3})
            BareLevel::press(piece, 0.5f);
        BareLevel::tap(Level::CircleButton3);
        BareLevel::run(0.4f);
        if (restartHalfway) {
            EXPECT_NE(Level::leftPuzzleThreeCurrentMovingIndex, -1);
            BareLevel::restart();
        }
        BareLevel::run(3);
        EXPECT_EQ(Level::leftPuzzleThreeCurrentMovingIndex, -1);
        return Level::leftPuzzleThreeGridCurrent;
    };
    const std::array<int, 16> swept{-1, -1, 1, -1, 0, -1, -1, -1, 3, -1, 2, -1, -1, -1, -1, -1};
    EXPECT_EQ(sweepOfTheThirdGrid(false), swept);
    EXPECT_EQ(sweepOfTheThirdGrid(true), swept);
}

// A magnet's step and the panel's exchange caught halfway end where they were going.
TEST(Level114, AMagnetStepAndAnExchangeSavedHalfwayEndWhereTheyWereGoing) {
    BareLevel level;
    BareLevel::tap(Level::PickAxePickUp);
    BareLevel::breakBoulders();
    BareLevel::standIn(Level::camStairsR2);
    BareLevel::tap(Level::Magnet2_0);
    BareLevel::tap(Level::Magnet2_2);
    BareLevel::tap(Level::MIconTarget_4);
    BareLevel::tap(Level::MIconTarget_2);
    BareLevel::run(0.4f);
    BareLevel::restart();
    EXPECT_EQ(Level::magnetPuzzleTwo.current[0], 2);
    EXPECT_EQ(Level::bigMagnetsCurrent[3], 1);
    EXPECT_EQ(Level::bigMagnetsCurrent[1], 3);
    EXPECT_EQ(BareLevel::where(Level::MagnetPillar_4), BareLevel::pillar(1));
}

// The magnet grids' places were kept where the start found them in the world, so a grid restored after its wall had
// slid aside was put back where the wall used to stand, its magnets hanging in the air. They are kept on the wall.
TEST(Level114, ARestoredMagnetGridStaysOnItsWallOnceTheWallHasSlidAside) {
    BareLevel level;
    for (Element* magnet : {Level::Magnet1_0, Level::Magnet1_0, Level::Magnet1_0, Level::Magnet1_4})
        BareLevel::press(magnet, 3);
    ASSERT_TRUE(LevelBase::wasStamped(Level::PuzzleWallR_1));
    const Vec3 aside{-24, 0, 0};
    Level::PuzzleWallR_1->gameObject->setPosition(BareLevel::where(Level::PuzzleWallR_1) + aside);
    std::vector<Vec3> standing;
    for (Element* element : Level::Magnet1_List) {
        element->gameObject->setPosition(BareLevel::where(element) + aside);
        standing.push_back(BareLevel::where(element));
    }
    BareLevel::restart();
    for (std::size_t i = 0; i < standing.size(); ++i)
        EXPECT_EQ(BareLevel::where(Level::Magnet1_List[i]), standing[i]) << "element " << i;
    EXPECT_EQ(Level::magnetPuzzleOne.current[0], 3);
}

// The block holds nothing, so what a damaged save can bring is a scene that no play leaves: two pieces on one cell,
// two magnets on one place, two sockets in one slot. Such a grid or panel is laid out as it started.
TEST(Level114, ASceneThatNoPlayLeavesIsLaidOutAtItsStart) {
    BareLevel level;
    Level::ArrowSet3_1->gameObject->setPosition(BareLevel::cell(2, 0));
    Level::Magnet2_3->gameObject->setPosition(BareLevel::place(1, 5));
    Level::MIconTarget_5->gameObject->setPosition(BareLevel::socket(3));
    BareLevel::restart();
    EXPECT_EQ(Level::leftPuzzleThreeGridCurrent, Level::leftPuzzleThreeGridStart);
    EXPECT_EQ(BareLevel::where(Level::ArrowSet3_1), BareLevel::cell(2, 1));
    EXPECT_EQ(Level::magnetPuzzleTwo.current, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(BareLevel::where(Level::Magnet2_3), BareLevel::place(1, 3));
    EXPECT_EQ(Level::bigMagnetsCurrent, (std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(BareLevel::where(Level::MIconTarget_5), BareLevel::socket(4));
    // The other grids keep what they hold.
    EXPECT_EQ(Level::leftPuzzleOneGridCurrent, Level::leftPuzzleOneGridStart);
}

// The second arrangement opens the way to the note past the pool, and only while it holds.
TEST(Level114, ThePanelsOtherArrangementLeadsToTheNote) {
    BareLevel level;
    BareLevel::tap(Level::PickAxePickUp);
    BareLevel::breakBoulders();
    BareLevel::exchange(3, 2);
    BareLevel::exchange(4, 7);
    EXPECT_FALSE(Level::PortalNote->usable);
    BareLevel::exchange(6, 5);
    EXPECT_TRUE(Level::PortalNote->usable);
    EXPECT_FALSE(Level::PortalZoom->usable);
    BareLevel::tap(Level::PortalNote);
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camNote);
    BareLevel::standIn(Level::camMain);
    BareLevel::exchange(6, 5);
    EXPECT_FALSE(Level::PortalNote->usable);
}

TEST(Level114, TheLastMagnetGridsKeyOpensThePortal) {
    BareLevel level;
    defineEffectTemplates();
    Level::ending.init();
    SceneObject* sparkle = LevelBase::portalParticles;
    ASSERT_TRUE(sparkle);
    EXPECT_FALSE(Level::portal->usable);
    Level::portalKeyPickUp->usable = true;
    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzleThree_GetPortalKey));
    // Anywhere but in its socket the key stays in hand.
    BareLevel::use(Items::PortalKey, Level::keyPlacedTarget);
    EXPECT_FALSE(Level::portalKeyPlaced->visible);
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    BareLevel::step();
    EXPECT_TRUE(Level::portalKeyPlaced->visible && Level::portalEnergy->visible);
    EXPECT_TRUE(sparkle->active());
    EXPECT_TRUE(Level::portal->usable);
    EXPECT_FALSE(Level::portalKeyTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    // The key's own quest and the portal's closed, and no other.
    EXPECT_EQ(LevelBase::openQuests.size(), 11u);
    LevelBase::portalParticles = nullptr;
}

} // namespace
} // namespace tolvane
