#include "levels/episode4/122/Level122.h"
#include "core/Note.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "shell/menu/MainMenuT4.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

namespace tolvane {
namespace {

using Level = Level122;
using Items = Level122::Items;
using Quest = Level122::Quest;

/// The level's elements as its start leaves them, each on an object of its own, with a fresh player's save. Tile k of
/// board b stands at (k, b, 0) before the start moves it, so that its slot can be read from where it stands; every
/// channel piece is one long.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        for (int board = 0; board < 3; ++board) {
            const ElementList& tiles = Level::boards[board].tiles;
            for (std::size_t k = 0; k < tiles.size(); ++k) tiles[k]->gameObject->setPosition(slot(board, int(k)));
        }
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        clearStandIns();
        PlayerSave::forget();
        Note::clickedIconId.clear();
    }

    static Vec3 slot(int board, int k) { return {float(k), float(board), 0}; }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& slot) { return slot && slot->itemId == int(item); });
    }
    /// Six things in hand that nothing here asks for.
    static void fillHand() {
        for (Items item : {Items::Handle, Items::Key2, Items::Key3, Items::Leaf1, Items::Leaf2, Items::Sword})
            ASSERT_TRUE(CameraControls::takeItem(item));
    }
    static void emptyHand() { CameraControls::inventory = {}; }
    /// Taps two pieces of a board, the first picked, and lets them trade places.
    static void exchange(const ElementList& pieces, int picked, int partner) {
        tap(pieces[std::size_t(picked)]);
        tap(pieces[std::size_t(partner)]);
        run(0.7f);
    }
    /// Presses a flip button and lets it come back up.
    static void flip(Element* button) {
        tap(button);
        run(1);
    }
    /// A drag of a crank or the winch that leaves its axle at this value.
    static void crank(Element* grip, Element* axle, float value) {
        grip->focused = true;
        LevelBase::stateSet(axle, value, true);
        Level::onDrag(InteractionEventType::DragEnd);
        grip->focused = false;
    }
    /// The winch turned by hand through these values in small steps, one drag event at each, and let go.
    static void turnWinch(float from, float to) {
        Level::winchGarden2->focused = true;
        const int steps = int(std::abs(to - from) * 100) + 1;
        for (int i = 0; i <= steps; ++i) {
            float value = from + (to - from) * float(i) / float(steps);
            value -= std::floor(value);
            LevelBase::stateSet(Level::garden2Rotate, value, true);
            // The turn itself is the finger's; the count follows each event of the drag, the last as the others.
            Level::onDrag(InteractionEventType::DragEnd);
        }
        Level::winchGarden2->focused = false;
    }
    /// Presses a channel's button and lets its water run until it rests: solved, or drained back.
    static void runWater(const Level::Channels& channel) {
        tap(channel.button);
        for (int frame = 0; frame < 60 * 30 && channel.waterInProgress; ++frame) step();
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level122, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(CameraControls::registeredElements().size(), 317u);
    EXPECT_EQ(indexOf(Level::rockNote2), 0);
    EXPECT_EQ(indexOf(Level::note3), 7);
    EXPECT_EQ(Level::note3->gameObject->name, "NoteHatch.note3");
    EXPECT_EQ(indexOf(Level::portal), 272);
    EXPECT_EQ(indexOf(Level::camThroughPortal), 273);
    EXPECT_EQ(Level::camThroughPortal->gameObject->name, "portal.camThroughPortal");
    EXPECT_EQ(indexOf(Level::SpadeInventory), 316);
    EXPECT_EQ(Level::keyPickup02->gameObject->name, "B1frame.B1pot.keyPickup02");
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::BList, ElementList{Level::B2});
    EXPECT_NE(Level::B2, Level::B2frame);
    EXPECT_EQ(Level::keyPickupList, (ElementList{Level::keyPickup01, Level::keyPickup02, Level::keyPickup03}));
    EXPECT_EQ(Level::vines_List[2], Level::vines_02);
    EXPECT_EQ(Level::Pot3_List, (ElementList{Level::Pot3_0, Level::Pot3_1, Level::Pot3_2}));
    ASSERT_EQ(Level::A3plugList.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k)
        EXPECT_EQ(Level::A3plugList[k]->gameObject->name, "A3frame.A3puzzle.A3plug" + std::to_string(k));
    EXPECT_EQ(Level::A3waterList[29]->gameObject->name, "A3frame.A3water29");
    EXPECT_EQ(Level::A2waterList.size(), 22u);
}

TEST(Level122, TheStartStandsAsItsTablesSay) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), 16u);
    for (int board = 0; board < 3; ++board) {
        const Level::Board& b = Level::boards[board];
        for (std::size_t i = 0; i < b.tiles.size(); ++i) {
            EXPECT_EQ(BareLevel::where(b.tiles[i]), BareLevel::slot(board, b.pos[i])) << board << " " << i;
            EXPECT_EQ(b.tiles[i]->animateMaterialTo, b.values[i] == -1 ? 0 : -0.6f);
        }
        EXPECT_FALSE(Level::isSolved(board));
    }
    EXPECT_EQ(Level::A2PuzzleLengths[21], 1);
    EXPECT_EQ(Level::A3PuzzleCurrent[8], 8);
    EXPECT_EQ(Level::garden2Rotate->current, 0.5f);
    EXPECT_EQ(Level::garden2Rotate->repeatMode, RepeatMode::Repeat);
    // The pool well's bucket hangs there full from the start; the garden well's is not there yet.
    EXPECT_TRUE(Level::bucket1Placed->visible && Level::bucket1PlacedWater->visible);
    EXPECT_FALSE(Level::bucket2Placed->visible);
    EXPECT_FALSE(Level::zoomA2->usable || Level::zoomA3->usable || Level::zoomS1->usable || Level::zoomB3->usable);
    EXPECT_FALSE(Level::note2->usable || Level::note3->usable);
    BareLevel::run(1);
    EXPECT_EQ(LevelBase::openQuests.size(), 16u);
    EXPECT_EQ(Level::wellPoolRope->gameObject->localScale(), (Vec3{100, 100, 233.45f}));
}

// A count left by an earlier visit in the same run would open the hatch after fewer turns than the note asks.
TEST(Level122, AVisitWithoutASaveCountsTheWinchAfresh) {
    BareLevel level;
    Level::note3Phase = 9;
    Level::initState();
    EXPECT_EQ(Level::note3Phase, 0);
}

// Each board from its start, by the fewest taps: its pot opens in the frame that its last tap is made, and its reward
// then goes into the hand and closes its quest.
TEST(Level122, EachBoardOpensItsPotOnceItsTilesStandAsItWants) {
    BareLevel level;
    const ElementList &b1 = Level::B1Tile_List, &b2 = Level::B2Tile_List, &b3 = Level::B3Tile_List;
    BareLevel::standIn(Level::camB1);
    BareLevel::exchange(b1, 0, 2);
    BareLevel::flip(Level::B1flipHorizontal);
    EXPECT_FALSE(LevelBase::wasStamped(Level::B1pot));
    BareLevel::tap(b1[0]);
    BareLevel::tap(b1[1]);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::B1pot)) << "solved as the tiles start to move";
    EXPECT_TRUE(Level::keyPickup02->usable);
    BareLevel::tap(Level::keyPickup02);
    EXPECT_TRUE(BareLevel::holds(Items::Key2));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1_GetKey2));

    BareLevel::standIn(Level::camB2);
    BareLevel::flip(Level::B2flipHorizontal);
    BareLevel::exchange(b2, 1, 2);
    BareLevel::exchange(b2, 3, 0);
    BareLevel::flip(Level::B2flipHorizontal);
    EXPECT_TRUE(LevelBase::wasStamped(Level::B2pot));
    EXPECT_TRUE(Level::keyPickup03->usable);

    BareLevel::standIn(Level::camB3);
    BareLevel::exchange(b3, 3, 4);
    BareLevel::exchange(b3, 4, 5);
    BareLevel::flip(Level::B3flipHorizontal);
    BareLevel::exchange(b3, 0, 4);
    BareLevel::flip(Level::B3flipVertical);
    EXPECT_FALSE(LevelBase::wasStamped(Level::B3pot));
    BareLevel::exchange(b3, 3, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3pot));
    EXPECT_TRUE(Level::keyLeafPickup1->usable);
    // The tiles have turned to their turns, the third board's all but its first a quarter about their height.
    BareLevel::run(1);
    for (std::size_t tile = 0; tile < b3.size(); ++tile) {
        const Quat wanted = Quat::euler(float(Level::B3PuzzleCurrentRotX[tile]), tile == 0 ? 0 : 90,
                                        float(Level::B3PuzzleCurrentRotZ[tile]));
        EXPECT_TRUE(nearlyEqual(b3[tile]->gameObject->localRotation(), wanted)) << tile;
    }
}

TEST(Level122, TwoTilesTradePlacesAndTheirTurnsGoWithThem) {
    BareLevel level;
    const ElementList& tiles = Level::B1Tile_List;
    BareLevel::standIn(Level::camB1);
    BareLevel::tap(tiles[1]);
    EXPECT_FALSE(Level::swap.isPicked()) << "a tile of -1 is never picked first";
    BareLevel::tap(tiles[0]);
    EXPECT_EQ(tiles[0]->direction, 10);
    BareLevel::tap(tiles[0]);
    EXPECT_FALSE(Level::swap.isPicked()) << "a second tap puts it down";
    BareLevel::tap(tiles[0]);
    BareLevel::tap(Level::B2Tile_List[1]);
    EXPECT_FALSE(Level::swap.isExchanging()) << "a tile of another board has no slot here";

    // The tile of -1 may be the partner; the two dip into the board on the way, the picked one twice as deep.
    const Vec3 from = BareLevel::where(tiles[0]), to = BareLevel::where(tiles[1]);
    BareLevel::tap(tiles[1]);
    ASSERT_TRUE(Level::swap.isExchanging());
    EXPECT_EQ(Level::B1PuzzleCurrentPos, (std::array{0, 2, 1, 3}));
    BareLevel::tap(tiles[2]);
    EXPECT_EQ(Level::swap.swap2, tiles[1]) << "taps wait while the tiles move";
    BareLevel::run(0.275f);
    EXPECT_NEAR(BareLevel::where(tiles[0]).y - lerp(from, to, 0.45f).y, -0.04f, 0.005f);
    int frames = 16;
    while (Level::swap.isExchanging() && frames < 100) {
        BareLevel::step();
        ++frames;
    }
    EXPECT_NEAR(float(frames) / 60, 0.55f, 2.0f / 60);
    EXPECT_EQ(BareLevel::where(tiles[0]), to);
    EXPECT_EQ(BareLevel::where(tiles[1]), from);
    EXPECT_EQ(Level::B1PuzzleCurrentRotX, Level::B1StartRotX);

    // A pick is dropped when the view changes.
    BareLevel::tap(tiles[2]);
    BareLevel::standIn(Level::camCrossB1);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(tiles[2]->direction, -10);
}

TEST(Level122, AFlipButtonTurnsTheTilesOnItsSlotsOnceItHasComeBackUp) {
    BareLevel level;
    BareLevel::standIn(Level::camB3);
    // Slots 2 and 3 hold tiles 1 and 0; the first tile stands across the others and turns about its other axis.
    BareLevel::tap(Level::B3flipHorizontal);
    EXPECT_EQ(Level::B3PuzzleCurrentRotZ[1], 180);
    EXPECT_EQ(Level::B3PuzzleCurrentRotX[0], 0);
    EXPECT_EQ(Level::B3PuzzleCurrentRotZ[0], 0);
    BareLevel::run(0.1f);
    BareLevel::tap(Level::B3flipHorizontal);
    EXPECT_EQ(Level::B3PuzzleCurrentRotZ[1], 180) << "not until it is back up";
    BareLevel::run(1);
    EXPECT_NEAR(Level::B3flipHorizontal->current, 0, 0.01f);
    BareLevel::tap(Level::B3flipHorizontal);
    EXPECT_EQ(Level::B3PuzzleCurrentRotZ[1], 0);
    EXPECT_EQ(Level::B3PuzzleCurrentRotX[0], 180);
}

// The start's plugs let the water everywhere, and the spring runs dry before it reaches the outlet; stoppers put in
// the right slots keep it on one way, whatever the length of each piece.
TEST(Level122, EachChannelReachesItsOutletWithItsStoppersInTheRightSlots) {
    BareLevel level;
    const Level::Channels &a1 = Level::channels[0], &a2 = Level::channels[1], &a3 = Level::channels[2];
    BareLevel::standIn(Level::camA1);
    BareLevel::runWater(a1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::A1flower));
    EXPECT_TRUE(std::ranges::all_of(Level::A1waterList, [](const Element* piece) { return piece->current == 0; }))
        << "the water has run back";
    EXPECT_EQ(Level::A1CurrentSum, 0);
    EXPECT_EQ(Level::A1button->direction, -5);

    BareLevel::exchange(Level::A1plugList, 0, 1);
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::array{1, 0}));
    BareLevel::runWater(a1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A1flower));
    EXPECT_TRUE(Level::sword->usable);
    EXPECT_EQ(Level::A1waterList[2]->current, 0) << "the stopper keeps the water out of the first way";
    EXPECT_EQ(Level::A1waterList[9]->current, 1);
    BareLevel::tap(Level::A1plugList[1]);
    EXPECT_FALSE(Level::swap.isPicked()) << "a solved channel takes no more plugs";

    // Longer pieces fill more slowly, but within the same spring.
    for (const ElementList* pieces : {&Level::A2waterList, &Level::A3waterList})
        for (std::size_t k = 0; k < pieces->size(); ++k)
            (*pieces)[k]->gameObject->setLocalScale({1, 1, 0.5f + float(k % 5) * 0.6f});
    Level::arrange();
    BareLevel::standIn(Level::camA2);
    BareLevel::exchange(Level::A2plugList, 0, 4);
    BareLevel::exchange(Level::A2plugList, 1, 5);
    BareLevel::runWater(a2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A2flower));
    EXPECT_LE(Level::A2CurrentSum, Level::A2PuzzleMaxLength);
    BareLevel::standIn(Level::camA3);
    BareLevel::runWater(a3);
    EXPECT_FALSE(LevelBase::wasStamped(Level::A3flower));
    BareLevel::exchange(Level::A3plugList, 0, 3);
    BareLevel::exchange(Level::A3plugList, 1, 6);
    BareLevel::exchange(Level::A3plugList, 2, 7);
    BareLevel::runWater(a3);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A3flower));
    EXPECT_TRUE(Level::keyLeafPickup0->usable);
}

TEST(Level122, AChannelTakesNoPressNorPlugWhileItsWaterRuns) {
    BareLevel level;
    const Level::Channels& a1 = Level::channels[0];
    BareLevel::standIn(Level::camA1);
    BareLevel::tap(Level::A1plugList[0]);
    BareLevel::tap(Level::A1button);
    EXPECT_FALSE(Level::swap.isPicked()) << "the press drops the pick";
    EXPECT_EQ(Level::A1CurrentWaterList, std::vector{0});
    BareLevel::run(0.1f);
    BareLevel::tap(Level::A1button);
    BareLevel::tap(Level::A1plugList[0]);
    EXPECT_EQ(Level::A1CurrentWaterList.size(), 1u);
    EXPECT_FALSE(Level::swap.isPicked());
    // The first piece fills at the spring's fastest, then the water runs into both ways after it; the pieces that it
    // reaches in a frame start to fill in the next.
    while (Level::A1waterList[0]->current < 1) BareLevel::step();
    EXPECT_EQ(Level::A1CurrentWaterList, std::vector{0});
    BareLevel::step();
    EXPECT_EQ(Level::A1CurrentWaterList, (std::vector{1, 6}));
    EXPECT_EQ(Level::A1waterList[1]->current + Level::A1waterList[6]->current, 0);
    // Piece 8 waits for piece 4 while no stopper stands in slot 1, and the spring runs dry before the outlet.
    for (int frame = 0; frame < 600 && a1.waterOn; ++frame) BareLevel::step();
    EXPECT_EQ(Level::A1waterList[9]->current, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::A1flower));
    EXPECT_GT(Level::A1CurrentSum, Level::A1PuzzleMaxLength);
    const float stoppedAt = Level::A1WaterOffTime;
    while (LevelTime::time < stoppedAt + 1) BareLevel::step();
    EXPECT_TRUE(Level::A1WaterInProgress);
    EXPECT_GT(Level::A1waterList[0]->current, 0) << "it drains from the far ends, not yet from the spring";
}

TEST(Level122, TheLeverDrainsThePoolAndOpensTheWayDown) {
    BareLevel level;
    Level::handle->focused = true;
    CameraControls::difference = {-0.3f, 0, 0};
    Level::onDrag(InteractionEventType::DragEnd);
    Level::handle->focused = false;
    CameraControls::difference = {};
    EXPECT_NEAR(Level::handle->current, 0.42f, 1e-4f);
    BareLevel::run(1);
    EXPECT_EQ(Level::handle->current, 0) << "let go below half way, it swings back";
    Level::handle->focused = true;
    CameraControls::difference = {-0.5f, 0, 0};
    Level::onDrag(InteractionEventType::DragEnd);
    Level::handle->focused = false;
    CameraControls::difference = {};
    BareLevel::run(4.5f);
    EXPECT_FALSE(Level::zoomPool->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::DrainPool));
    BareLevel::run(1);
    EXPECT_TRUE(Level::zoomPool->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::DrainPool));
    LevelBase::stateSet(Level::handle, 0, true);
    BareLevel::run(0.2f);
    EXPECT_FALSE(Level::zoomPool->usable) << "the pool fills again with the lever back";
}

// With the hand full the bucket went out of the well into no slot, and there was no other.
TEST(Level122, ABucketStaysInItsWellUntilTheHandHasRoom) {
    BareLevel level;
    BareLevel::tap(Level::wellHandlePickup);
    BareLevel::use(Items::Handle, Level::wellHandleTarget);
    EXPECT_TRUE(Level::wellHandlePlaced->visible);
    EXPECT_FALSE(Level::wellHandleTarget->usable);
    BareLevel::tap(Level::bucket1Target);
    EXPECT_TRUE(Level::bucket1Placed->visible) << "the bucket comes up only with the rope wound up";
    BareLevel::crank(Level::wellHandlePlaced, Level::wellPoolAxle, 0.9f);
    EXPECT_EQ(Level::bucket1Placed->current, 0.9f);
    EXPECT_EQ(Level::wellPoolRope->current, 0.9f);

    BareLevel::fillHand();
    const Vec3 home = BareLevel::where(Level::bucketFullPickup);
    BareLevel::tap(Level::bucket1Target);
    EXPECT_TRUE(Level::bucket1Placed->visible);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::GetHandle_PlaceHandle_GetBucket));
    EXPECT_EQ(BareLevel::where(Level::bucketFullPickup), home);
    BareLevel::emptyHand();
    BareLevel::tap(Level::bucket1Target);
    EXPECT_FALSE(Level::bucket1Placed->visible);
    EXPECT_TRUE(BareLevel::holds(Items::BucketFull));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetHandle_PlaceHandle_GetBucket));
}

// The full bucket from the pool well makes the vines wall grow and comes back empty; hung in the garden well and let
// down into the water it fills, and waters the first garden.
TEST(Level122, TheBucketWatersTheVinesAndTheGarden) {
    BareLevel level;
    CameraControls::takeItem(Items::BucketFull);
    BareLevel::use(Items::BucketFull, Level::S1gardenCol);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::UseBucketA));
    EXPECT_TRUE(LevelBase::wasStamped(Level::vinesWall));
    EXPECT_TRUE(Level::zoomA3->usable);
    ASSERT_TRUE(BareLevel::holds(Items::BucketEmpty));
    EXPECT_FALSE(BareLevel::holds(Items::BucketFull));

    BareLevel::use(Items::BucketEmpty, Level::bucket2Target);
    EXPECT_TRUE(Level::bucket2Placed->visible);
    EXPECT_FALSE(Level::bucket2PlacedWater->visible);
    BareLevel::crank(Level::wellGardenHandle, Level::wellGardenAxle, 0.5f);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::FillBucket));
    BareLevel::crank(Level::wellGardenHandle, Level::wellGardenAxle, 0.8f);
    EXPECT_TRUE(Level::bucket2PlacedWater->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::FillBucket));
    BareLevel::tap(Level::bucket2Target);
    EXPECT_TRUE(Level::bucket2Placed->visible) << "it comes up only with the rope wound up";
    BareLevel::crank(Level::wellGardenHandle, Level::wellGardenAxle, 0.1f);
    BareLevel::tap(Level::bucket2Target);
    ASSERT_TRUE(BareLevel::holds(Items::BucketFull));

    // Watered first and sown after, the garden grows as it is sown.
    BareLevel::use(Items::BucketFull, Level::garden1seedsWater);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::UseBucketB));
    EXPECT_TRUE(BareLevel::holds(Items::BucketEmpty));
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::garden1Plant1));
    CameraControls::takeItem(Items::LeafSeed);
    BareLevel::use(Items::LeafSeed, Level::garden1seedsWater);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceSeedling));
    BareLevel::run(1.2f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::garden1Plant3));
    EXPECT_EQ(Level::garden1Plant2->gameObject->localScale(), (Vec3{1, 1, 1}));
}

TEST(Level122, TheSwordCutsTheVinesAndTheKeysOpenTheSeedChest) {
    BareLevel level;
    CameraControls::takeItem(Items::Sword);
    BareLevel::use(Items::Sword, Level::vinesCol);
    EXPECT_FALSE(Level::vinesCol->usable);
    EXPECT_TRUE(Level::zoomA2->usable);
    EXPECT_TRUE(
        std::ranges::all_of(Level::vines_List, [](const Element* vine) { return LevelBase::wasStamped(vine); }));

    Level::keyPickup01->usable = true;
    BareLevel::tap(Level::keyPickup01);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2_GetKey1));
    EXPECT_TRUE(LevelBase::wasStamped(Level::A2frame) && Level::zoomS1->usable);
    for (Items key : {Items::Key2, Items::Key3}) CameraControls::takeItem(key);
    // Any key fits any lock.
    BareLevel::use(Items::Key3, Level::keyTarget01);
    BareLevel::use(Items::Key1, Level::keyTarget01);
    EXPECT_TRUE(BareLevel::holds(Items::Key1)) << "a lock takes one key";
    BareLevel::use(Items::Key1, Level::keyTarget03);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::seedChestDoor));
    BareLevel::use(Items::Key2, Level::keyTarget02);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::seedChestDoor) && Level::seedling->usable);
    BareLevel::tap(Level::seedling);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKeys_GetSeedling));
}

// A pick-up that finds no room keeps its place and its quest, so that the hint still leads there.
TEST(Level122, APickupThatFindsNoRoomKeepsItsQuest) {
    BareLevel level;
    BareLevel::fillHand();
    Level::keyPickup01->usable = true;
    BareLevel::tap(Level::keyPickup01);
    EXPECT_TRUE(Level::keyPickup01->visible && Level::keyPickup01->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2_GetKey1));
    EXPECT_FALSE(Level::zoomS1->usable);
}

TEST(Level122, TheWinchRaisesTheStairsAndTurnedOnAndOnOpensTheHatch) {
    BareLevel level;
    BareLevel::turnWinch(0.5f, 0.01f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::garden2Plant1)) << "nothing while it is held";
    BareLevel::run(0.2f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::garden2Plant4));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveSecondStairPuzzle));
    EXPECT_FALSE(Level::zoomB3->usable) << "the third board waits for the first garden too";
    LevelBase::stampNow(Level::garden1Plant1);
    BareLevel::step();
    EXPECT_TRUE(Level::zoomB3->usable);

    // Back past a mark undoes the count; three turns and a little on one way open the hatch.
    BareLevel::turnWinch(0, -0.25f);
    EXPECT_EQ(Level::note3Phase, 2);
    BareLevel::turnWinch(0.75f, 0.95f);
    EXPECT_EQ(Level::note3Phase, 0);
    BareLevel::turnWinch(0.5f, -2.6f);
    EXPECT_EQ(Level::note3Phase, 9);
    EXPECT_FALSE(Level::note3->usable);
    BareLevel::turnWinch(0.4f, 0.15f);
    EXPECT_EQ(Level::note3Phase, 10);
    EXPECT_TRUE(LevelBase::wasStamped(Level::NoteHatch) && Level::note3->usable);
}

TEST(Level122, TheSecondNoteLiesUnderAPlantAndARock) {
    BareLevel level;
    BareLevel::tap(Level::note2Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SpearPlantNote2));
    EXPECT_FALSE(LevelBase::wasStamped(Level::rockNote2));
    BareLevel::tap(Level::note2Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::rockNote2) && Level::note2->usable);
    EXPECT_FALSE(Level::note2Target->usable);
}

TEST(Level122, TheTwoLeafKeysRaiseThePortalsKey) {
    BareLevel level;
    for (Items leaf : {Items::Leaf1, Items::Leaf2}) CameraControls::takeItem(leaf);
    BareLevel::use(Items::Leaf2, Level::keyLeafTarget0);
    EXPECT_TRUE(Level::keyLeafPlaced0->visible);
    EXPECT_FALSE(Level::portalKeyPickup->usable || LevelBase::wasStamped(Level::mainPuzzlePetal));
    BareLevel::use(Items::Leaf1, Level::keyLeafTarget0);
    EXPECT_TRUE(BareLevel::holds(Items::Leaf1));
    BareLevel::use(Items::Leaf1, Level::keyLeafTarget1);
    EXPECT_TRUE(Level::portalKeyPickup->usable && LevelBase::wasStamped(Level::mainPuzzlePetal));
    BareLevel::tap(Level::portalKeyPickup);
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_TRUE(Level::portalKeyPlaced->visible && Level::portalEnergy->visible && Level::portal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceLeafs_GetPortalKey_PlacePortalKey));
}

// With the hand full, the note's shovel was counted as taken and the note gave it no more.
TEST(Level122, TheShovelFromTheNoteDigsUpTheSecondLeaf) {
    BareLevel level;
    BareLevel::fillHand();
    Note::clickedIconId = "icon_shovel";
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::SpadeInventory));
    BareLevel::emptyHand();
    Note::clickedIconId = "icon_shovel";
    BareLevel::step();
    ASSERT_TRUE(BareLevel::holds(Items::Shovel));
    Note::clickedIconId = "icon_shovel";
    BareLevel::step();
    EXPECT_EQ(std::ranges::count_if(CameraControls::inventory, [](const auto& slot) { return bool(slot); }), 1);

    // One miss is forgiven; the next puts the shovel back in its note, which gives it again.
    BareLevel::use(Items::Shovel, Level::rockNote2);
    EXPECT_TRUE(BareLevel::holds(Items::Shovel));
    BareLevel::use(Items::Shovel, Level::rockNote2);
    EXPECT_FALSE(BareLevel::holds(Items::Shovel));
    Note::clickedIconId = "icon_shovel";
    BareLevel::step();
    ASSERT_TRUE(BareLevel::holds(Items::Shovel));

    BareLevel::tap(Level::SSplantTarget);
    EXPECT_FALSE(BareLevel::holds(Items::LeafSymbol)) << "nothing to take before the heap is dug";
    BareLevel::use(Items::Shovel, Level::SSplantTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SSheap));
    EXPECT_FALSE(BareLevel::holds(Items::LeafSymbol)) << "the tap that digs takes nothing";
    EXPECT_FALSE(BareLevel::holds(Items::Shovel));

    BareLevel::fillHand();
    BareLevel::tap(Level::SSplantTarget);
    EXPECT_EQ(PlayerSave::current->customEpisodeData[MainMenuT4::CUSTOM_DATA_LEAF_2], 0);
    EXPECT_TRUE(Level::SSplantTarget->usable);
    BareLevel::emptyHand();
    BareLevel::tap(Level::SSplantTarget);
    EXPECT_TRUE(BareLevel::holds(Items::LeafSymbol));
    EXPECT_FALSE(Level::SSplantTarget->usable);
    PlayerSave::forget();
    PlayerSave::init();
    EXPECT_EQ(PlayerSave::current->customEpisodeData[MainMenuT4::CUSTOM_DATA_LEAF_2], 1);
    EXPECT_EQ(PlayerSave::current->customEpisodeData[MainMenuT4::CUSTOM_DATA_LEAF_1], 0);
    BareLevel::run(0.6f);
    EXPECT_FALSE(BareLevel::holds(Items::LeafSymbol));
    Level::arrange();
    EXPECT_FALSE(Level::SSSymbol_2->visible) << "found in any play, it stays found";
}

// A save in the middle of an exchange and of a channel's run gives both back, and both run on to their ends.
TEST(Level122, ASaveTakenWhileThingsMoveComesBackAsItWas) {
    BareLevel level;
    BareLevel::standIn(Level::camA2);
    BareLevel::exchange(Level::A2plugList, 0, 4);
    BareLevel::exchange(Level::A2plugList, 1, 5);
    BareLevel::tap(Level::A2button);
    BareLevel::run(0.8f);
    BareLevel::standIn(Level::camB2);
    BareLevel::tap(Level::B2Tile_List[1]);
    BareLevel::tap(Level::B2Tile_List[3]);
    BareLevel::run(0.2f);
    Level::note3Phase = 4;
    const Bytes saved = BareLevel::writtenBlock();
    // The array counts are those of the start: 4 a board's array for the first two, 6 for the third; 2 plugs and 10
    // pieces, 6 and 22, 9 and 30.
    std::size_t size = 4 + 4 + 12 + 12 + 4 + 4 + 8 * (4 + 16) + 4 * (4 + 24) + 4;
    for (const Level::Channels& channel : Level::channels)
        size += 4 + 4 * channel.current.size() + 4 + 4 * channel.lengths.size() + 4 + 4 +
                4 * channel.currentWaterList.size() + 4 + 4 * channel.backtrackWaterList.size() + 2 + 4;
    EXPECT_EQ(saved.size(), size);
    const std::vector<int> filling = Level::A2CurrentWaterList;
    ASSERT_FALSE(filling.empty());

    Level::initState();
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_EQ(Level::swap.swap1, Level::B2Tile_List[1]);
    EXPECT_EQ(Level::swap.swap2, Level::B2Tile_List[3]);
    EXPECT_EQ(Level::A2CurrentWaterList, filling);
    EXPECT_EQ(Level::note3Phase, 4);
    const Vec3 to = BareLevel::slot(1, 0);
    BareLevel::run(1);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::where(Level::B2Tile_List[1]), to);
    for (int frame = 0; frame < 600 && Level::A2WaterInProgress; ++frame) BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::A2flower));
}

// Every count and index is read against what the start made, and a block that the game cannot have written is refused.
TEST(Level122, ADamagedBlockIsRefused) {
    BareLevel level;
    BareLevel::standIn(Level::camA1);
    BareLevel::tap(Level::A1plugList[0]);
    BareLevel::tap(Level::A1button);
    BareLevel::run(0.3f);
    const Bytes good = BareLevel::writtenBlock();
    constexpr std::size_t Picked = 0, Partner = 4, Camera = 4 + 4 + 12 + 12 + 4, Boards = Camera + 4,
                          B1Pos = Boards + 20, B1RotX = B1Pos + 20, B3Values = Boards + 8 * 20, A1 = B3Values + 4 * 28,
                          A1Lengths = A1 + 12, A1Sum = A1Lengths + 44, A1Filling = A1Sum + 4;
    ASSERT_GT(good.size(), A1Filling + 8);
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a picked piece that is no tile nor plug", Picked, indexOf(Level::portal)},
        {"a partner with nothing picked", Partner, indexOf(Level::B1Tile_List[2])},
        {"an element beyond the table", Camera, 500},
        {"a longer board", Boards, 5},
        {"a tile marked otherwise", Boards + 4, 1},
        {"a slot off the board", B1Pos + 4, 4},
        {"two tiles on one slot", B1Pos + 8, 2},
        {"a tile at a quarter turn", B1RotX + 4, 90},
        {"a longer third board", B3Values, 7},
        {"a plug in no slot", A1 + 4, 2},
        {"a longer channel", A1Lengths, 11},
        {"a channel piece of no length", A1Lengths + 4, 0},
        {"a piece that is not in the channel", A1Filling + 4, 10},
        {"a negative count of pieces", A1Filling, -2},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    Bytes negative = good;
    const float less = -1;
    std::memcpy(negative.data() + A1Sum, &less, 4);
    EXPECT_THROW(BareLevel::readBlock(negative), DataError);
    Bytes phase = good;
    putInt(phase, good.size() - 4, -1);
    EXPECT_THROW(BareLevel::readBlock(phase), DataError);
    BareLevel::readBlock(good);
}

} // namespace
} // namespace tolvane
