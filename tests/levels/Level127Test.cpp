#include "levels/episode4/127/Level127.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>

namespace tolvane {
namespace {

using Level = Level127;
using Items = Level127::Items;
using Quest = Level127::Quest;

/// The level's elements as its start leaves them, each on an object of its own at the root, so that a position is the
/// same in the world and in a board's space. Slot k of blob board b lies at (k / 10, b, 0), where its tile and start
/// marker stand; blob j starts off the board at (j / 10, b, 1). The tracks' stops lie a unit apart along x, X1's at
/// a height of 10 and X2's of 20, and every place of a balance at a point of its own.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        for (int b = 0; b < 3; ++b) {
            const Level::BlobBoard& board = Level::blobBoards[b];
            for (std::size_t k = 0; k < board.tiles.size(); ++k) {
                board.tiles[k]->gameObject->setPosition(slot(b, int(k)));
                board.starts[k]->gameObject->setPosition(slot(b, int(k)));
            }
            for (std::size_t j = 0; j < board.blobs.size(); ++j) {
                board.blobs[j]->gameObject->setPosition(offBoard(b, int(j)));
                board.blobStarts[j]->gameObject->setPosition(offBoard(b, int(j)));
            }
        }
        for (std::size_t k = 0; k < Level::X1BlockTargetList.size(); ++k)
            Level::X1BlockTargetList[k]->gameObject->setPosition({float(k), 10, 0});
        for (std::size_t k = 0; k < Level::X2BlockTargetList.size(); ++k)
            Level::X2BlockTargetList[k]->gameObject->setPosition({float(k), 20, 0});
        for (int b = 0; b < 3; ++b) {
            const Level::Balance& balance = Level::balances[b];
            for (int place = 0; place < Level::Places; ++place)
                Level::placeElement(balance, place)->gameObject->setPosition({float(place), 30 + float(b), 0});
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
    }

    static Vec3 slot(int board, int k) { return {float(k) / 10, float(board), 0}; }
    static Vec3 offBoard(int board, int j) { return {float(j) / 10, float(board), 1}; }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& slot) { return slot && slot->itemId == int(item); });
    }
    /// Sends a carrier of a board onto the slot where an empty tile stands, and lets the two trade places.
    static void exchange(int board, int carrier, int empty) {
        const ElementList& tiles = Level::blobBoards[board].tiles;
        tap(tiles[std::size_t(carrier)]);
        tap(tiles[std::size_t(empty)]);
        run(0.7f);
    }
    /// The tile that stands on a slot.
    static int tileOn(int board, int slot) { return PieceSwap::pieceOn(Level::blobBoards[board].current, slot); }
    /// Sends a carrier onto a slot, whichever empty tile stands there.
    static void sendTo(int board, int carrier, int slot) { exchange(board, carrier, tileOn(board, slot)); }
    /// A drag of the element that ends having moved the finger by `difference`.
    static void drag(Element* element, Vec2 difference) {
        element->focused = true;
        CameraControls::difference = {difference.x, difference.y, 0};
        Level::onDrag(InteractionEventType::DragEnd);
        CameraControls::difference = {};
        element->focused = false;
    }
    /// A turntable turned by hand to a stop and let go; the turn itself is the finger's.
    static void turnTo(Element* turntable, int stop) {
        turntable->focused = true;
        LevelBase::stateSet(turntable, float(stop) / 8, true);
        Level::onDrag(InteractionEventType::DragEnd);
        turntable->focused = false;
        run(1);
    }
    /// The cube dragged up the screen by so many stops of its track, and left to settle.
    static void pushCube(Element* cube, int stops, int ofStops) {
        drag(cube, {0, float(stops) / float(ofStops) / 0.5f});
        run(1);
    }
    /// Puts a weight on a place by tapping where it lies and then where it goes.
    static void move(Element* from, Element* to) {
        tap(from);
        tap(to);
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level127, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(CameraControls::registeredElements().size(), 368u);
    EXPECT_EQ(indexOf(Level::note3Col), 0);
    EXPECT_EQ(indexOf(Level::camMain), 333);
    EXPECT_EQ(indexOf(Level::portal), 340);
    EXPECT_EQ(indexOf(Level::firstWall), 367);
    EXPECT_EQ(Level::A1Start1->gameObject->name, "buildings1_4Zcontrol.house1.door1A1.A1Start1");
    EXPECT_EQ(Level::zoomH2Roof->gameObject->name, "buildings1_4Zcontrol.house1.zoomH2Roof");
    EXPECT_EQ(Level::Pot1_0->gameObject->name, "buildings2_3Zcontrol.house3.Pot10.Pot1_0");
    EXPECT_EQ(Level::X2CubeCol->gameObject->name, "buildings1_4Zcontrol.house4.X2.X2Frame.X2Cube.X2CubeCol");
    EXPECT_EQ(Level::A1BlobStartList, (ElementList{Level::A1BlobStart0, Level::A1BlobStart1, Level::A1BlobStart2}));
    EXPECT_EQ(Level::B1weightList.front(), Level::B1weight1);
    EXPECT_EQ(Level::B3weightList.back(), Level::B3weight4);
    EXPECT_EQ(Level::PotList.front(), Level::Pot10);
    EXPECT_EQ(Level::PotList.back(), Level::Pot41);
    EXPECT_EQ(Level::XList, ElementList{Level::X2});
    EXPECT_EQ(Level::AList, (ElementList{Level::A2, Level::A3}));
    EXPECT_EQ(Level::door1AList, ElementList{Level::door1A1});
    EXPECT_EQ(Level::A3tileList[10], Level::A3tile10);
    // The scene's Circle and the item of that name are two things.
    EXPECT_EQ(Level::itemKinds[Items::Circle].pickup, Level::circlePickup);
    EXPECT_NE(Level::Circle, Level::circlePickup);
    EXPECT_EQ(int(Items::Circle), 0);
}

TEST(Level127, TheStartStandsAsItsTablesSay) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), 17u);
    EXPECT_EQ(Level::A1CurrentValues, (std::array{2, 1, -1, -1}));
    EXPECT_EQ(Level::A3PuzzleCurrent[11], 11);
    EXPECT_EQ(Level::A2BlobPositions[4], BareLevel::offBoard(1, 4));
    EXPECT_EQ(Level::B3PuzzleTargets[3], Level::B3weightPosition3);
    EXPECT_EQ(Level::A1tileList[1]->animateMaterialTo, -0.6f);
    EXPECT_EQ(Level::A1tileList[2]->animateMaterialTo, 0);
    EXPECT_EQ(Level::buildings1_4Zcontrol->current, 1);
    EXPECT_EQ(Level::buildings2_3Zcontrol->current, 0);
    EXPECT_TRUE(Level::portalKeyPickUp->usable);
    EXPECT_FALSE(Level::circlePickup->usable || Level::gearPickUp->usable || Level::squarePickup->usable ||
                 Level::trianglePickup->usable);
    EXPECT_TRUE(Level::zoomH1Door->usable && Level::zoomH4Door->usable && Level::zoomH3B1Alt->usable);
    EXPECT_FALSE(Level::zoomPanel->usable || Level::zoomH2Door->usable || Level::zoomH4X2Alt->usable);
    EXPECT_EQ(Level::X2Rotate1->repeatMode, RepeatMode::Repeat);
    EXPECT_EQ(Level::NoteWheel3->axis, Vec3::up);
    EXPECT_TRUE(Level::spearPlantPotNote2->dragPriority);
    BareLevel::run(1);
    EXPECT_EQ(LevelBase::openQuests.size(), 17u) << "nothing closes by itself";
    // Empty pans lean the second beam toward its fixed load, the others not at all.
    EXPECT_NEAR(Level::B1lever->current, 0.5f, 1e-5f);
    EXPECT_NEAR(Level::B2lever->current, 0.375f, 1e-5f);
    EXPECT_EQ(Level::B2right->current, Level::B2lever->current);
}

// The boards' solutions: each carrier onto its slots in turn. The second board wants its carriers in one order alone.
TEST(Level127, EachBlobBoardIsSolvedOnceEveryBlobIsGathered) {
    const struct {
        int board;
        Element* const* camera;
        std::vector<std::pair<int, int>> carrierToSlot;
        bool solved;
    } cases[] = {
        {0, &Level::camH1Door, {{0, 3}, {1, 2}}, true},
        {0, &Level::camH1Door, {{1, 2}, {0, 3}}, true},
        {0, &Level::camH1Door, {{0, 2}, {1, 3}}, false},
        {1, &Level::camH1A2, {{0, 2}, {1, 4}}, true},
        {1, &Level::camH1A2, {{0, 3}, {1, 4}}, true},
        {1, &Level::camH1A2, {{1, 4}, {0, 2}}, false},
        {2, &Level::camH2A3, {{0, 4}, {1, 5}, {2, 7}, {3, 9}}, true},
        {2, &Level::camH2A3, {{3, 10}, {0, 4}, {1, 9}, {2, 8}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "board " << c.board << ", first carrier " << c.carrierToSlot[0].first);
        BareLevel level;
        BareLevel::standIn(*c.camera);
        for (auto [carrier, slot] : c.carrierToSlot) BareLevel::sendTo(c.board, carrier, slot);
        BareLevel::run(12);
        const Level::BlobBoard& board = Level::blobBoards[c.board];
        EXPECT_TRUE(std::ranges::none_of(board.values, [](int value) { return value >= 0; })) << "no carrier is left";
        EXPECT_EQ(Level::isSolved(board), c.solved);
        Element* result = std::array{Level::door1A1, Level::A2Door, Level::pondWater}[std::size_t(c.board)];
        EXPECT_EQ(LevelBase::wasStamped(result), c.solved);
    }
}

TEST(Level127, EachSolvedBlobBoardGivesItsReward) {
    BareLevel level;
    BareLevel::standIn(Level::camH1Door);
    BareLevel::sendTo(0, 0, 3);
    BareLevel::sendTo(0, 1, 2);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::door1A1));
    EXPECT_EQ(Level::door1A1->delay, 0.5f);
    EXPECT_TRUE(Level::zoomH1Floor->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA1));
    // The blobs glide onto their carriers, out of the board.
    BareLevel::run(12);
    const Vec3 onCarrier = BareLevel::slot(0, 3) + Vec3{0, -1, 0} * Level::BlobRise;
    EXPECT_LT(distance(BareLevel::where(Level::A1Blob1), onCarrier), 1e-4f);
    EXPECT_LT(distance(BareLevel::where(Level::A1Blob2), onCarrier), 1e-4f);

    BareLevel::standIn(Level::camH1A2);
    BareLevel::sendTo(1, 0, 2);
    BareLevel::sendTo(1, 1, 4);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::A2Door) && Level::trianglePickup->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2_GetTriangle)) << "closed as the triangle is taken";
    BareLevel::tap(Level::trianglePickup);
    EXPECT_TRUE(BareLevel::holds(Items::Triangle));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2_GetTriangle));

    BareLevel::standIn(Level::camH2A3);
    for (auto [carrier, slot] : {std::pair{0, 4}, {1, 5}, {2, 7}, {3, 9}}) BareLevel::sendTo(2, carrier, slot);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::pondWater) && Level::zoomH2Pond->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3));
}

// Where a carrier lands right on the start of a blob that it takes, a blob taken to the carrier's own place still lay
// at its start: it counted as never taken, another carrier took it again, and the board could not be solved.
TEST(Level127, ABlobTakenWhereItLayIsTaken) {
    BareLevel level;
    const Level::BlobBoard& board = Level::blobBoards[0];
    // Blob 0 lies on slot 2, blobs 1 and 2 on slot 3.
    for (auto [blob, slot] : {std::pair{0, 2}, {1, 3}, {2, 3}})
        board.blobStarts[std::size_t(blob)]->gameObject->setPosition(BareLevel::slot(0, slot));
    Level::arrange();
    BareLevel::standIn(Level::camH1Door);
    BareLevel::sendTo(0, 0, 3);
    EXPECT_FALSE(Level::blobAtStart(board, 1));
    EXPECT_FALSE(Level::blobAtStart(board, 2));
    BareLevel::sendTo(0, 1, 2);
    BareLevel::step();
    EXPECT_TRUE(Level::isSolved(board));
    EXPECT_TRUE(LevelBase::wasStamped(Level::door1A1));
}

TEST(Level127, ACarrierIsPickedAndSentOnlyToAnEmptySlotTile) {
    BareLevel level;
    const ElementList& tiles = Level::A1tileList;
    BareLevel::standIn(Level::camH1Door);
    BareLevel::tap(tiles[2]);
    EXPECT_FALSE(Level::swap.isPicked()) << "an empty slot tile is never picked first";
    BareLevel::tap(tiles[0]);
    EXPECT_EQ(Level::swap.swap1, tiles[0]);
    EXPECT_EQ(tiles[0]->direction, 10);
    BareLevel::tap(tiles[1]);
    EXPECT_FALSE(Level::swap.isExchanging()) << "a carrier is no partner";
    BareLevel::tap(tiles[0]);
    EXPECT_FALSE(Level::swap.isPicked()) << "a second tap puts it down";
    EXPECT_EQ(tiles[0]->direction, -10);

    // The two glide past each other, lifted out of the door along its y, the picked one twice as far.
    BareLevel::tap(tiles[0]);
    BareLevel::tap(tiles[3]);
    ASSERT_TRUE(Level::swap.isExchanging());
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::array{3, 1, 2, 0}));
    BareLevel::tap(tiles[2]);
    BareLevel::tap(Level::A1Reset);
    EXPECT_EQ(Level::swap.swap2, tiles[3]) << "taps wait while the tiles move";
    EXPECT_FALSE(Level::A1ResetPuzzle);
    BareLevel::run(0.275f);
    EXPECT_NEAR(BareLevel::where(tiles[0]).y, -0.02f, 0.002f);
    EXPECT_NEAR(BareLevel::where(tiles[3]).y, -0.01f, 0.001f);
    BareLevel::run(0.35f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::where(tiles[0]), BareLevel::slot(0, 3));
    EXPECT_EQ(BareLevel::where(tiles[3]), BareLevel::slot(0, 0));
    EXPECT_EQ(Level::A1CurrentValues, (std::array{-2, 1, -1, -2}));
    BareLevel::tap(tiles[0]);
    BareLevel::tap(tiles[3]);
    EXPECT_FALSE(Level::swap.isPicked()) << "used tiles take no part";

    // The walls' boards lift along their x; a pick is dropped as the view changes.
    BareLevel::standIn(Level::camH1A2);
    BareLevel::tap(Level::A2tileList[0]);
    BareLevel::tap(Level::A2tileList[2]);
    BareLevel::run(0.275f);
    const float t = clamp01(Level::swap.swapTime - 0.1f), rise = pingPong(Level::swap.swapTime / 1.1f * 2, 1);
    EXPECT_NEAR(BareLevel::where(Level::A2tileList[0]).x, lerp(0.0f, 0.2f, t) - 0.02f * rise, 1e-4f);
    EXPECT_EQ(BareLevel::where(Level::A2tileList[0]).y, 1);
    BareLevel::run(0.5f);
    BareLevel::tap(Level::A2tileList[1]);
    BareLevel::standIn(Level::camCross00);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::A2tileList[1]->direction, -10);
}

TEST(Level127, TheResetSendsTilesAndBlobsHomeOnceItsButtonIsDown) {
    BareLevel level;
    BareLevel::standIn(Level::camH1Door);
    BareLevel::sendTo(0, 0, 2);
    BareLevel::sendTo(0, 1, 3);
    BareLevel::run(12);
    EXPECT_FALSE(Level::isSolved(Level::blobBoards[0])) << "blob 2 is left where it lay";
    BareLevel::tap(Level::A1Reset);
    EXPECT_TRUE(Level::A1ResetPuzzle);
    EXPECT_EQ(Level::A1BlobPositions[0], BareLevel::offBoard(0, 0));
    BareLevel::tap(Level::A1tileList[3]);
    EXPECT_FALSE(Level::swap.isPicked()) << "no tap while it resets";
    BareLevel::step();
    EXPECT_EQ(BareLevel::where(Level::A1tileList[0]), BareLevel::slot(0, 2)) << "not before the button is down";
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::A1ResetPuzzle);
    EXPECT_EQ(BareLevel::where(Level::A1tileList[0]), BareLevel::slot(0, 0));
    EXPECT_EQ(Level::A1CurrentValues, Level::A1StartValues);
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::array{0, 1, 2, 3}));
    EXPECT_EQ(Level::A1Reset->direction, -5);
    BareLevel::run(12);
    EXPECT_EQ(BareLevel::where(Level::A1Blob1), BareLevel::offBoard(0, 1));
    BareLevel::sendTo(0, 0, 3);
    BareLevel::sendTo(0, 1, 2);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::door1A1));
}

TEST(Level127, EachBalanceIsSolvedWithEqualPansAtItsTotal) {
    const struct {
        int balance;
        std::vector<int> left, right;
        bool solved;
    } cases[] = {
        {0, {2}, {0, 1}, true},    {0, {0, 1}, {2}, true},  {0, {0}, {1}, false},
        {1, {0, 2}, {1}, true},    {1, {1}, {0}, false},    {1, {0, 1, 2}, {}, false},
        {2, {0, 3}, {1, 2}, true}, {2, {0, 1}, {2}, false}, {2, {3, 0}, {2, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "balance " << c.balance << " with " << c.left.size() << " weights left");
        BareLevel level;
        const Level::Balance& balance = Level::balances[c.balance];
        for (int weight : c.left) BareLevel::move(balance.storage[std::size_t(weight)], balance.leftCol);
        for (int weight : c.right) BareLevel::move(balance.storage[std::size_t(weight)], balance.rightCol);
        BareLevel::run(1);
        Element* result = std::array{Level::B1Door, Level::bridge3, Level::B3Door}[std::size_t(c.balance)];
        EXPECT_EQ(LevelBase::wasStamped(result), c.solved);
        const int difference = Level::rightLoad(balance) - Level::leftLoad(balance);
        const float lean = float(balance.reversed ? -difference : difference) / float(balance.maxSum);
        EXPECT_NEAR(balance.beam->current, (lean + 1) / 2, 0.01f);
    }
}

TEST(Level127, EachSolvedBalanceGivesItsReward) {
    BareLevel level;
    BareLevel::move(Level::B1weightPosition2, Level::B1leftCol);
    BareLevel::move(Level::B1weightPosition0, Level::B1rightCol);
    BareLevel::move(Level::B1weightPosition1, Level::B1rightCol);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::B1Door) && Level::circlePickup->usable);
    BareLevel::tap(Level::circlePickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1_GetCircle));

    BareLevel::move(Level::B2weightPosition0, Level::B2leftCol);
    BareLevel::move(Level::B2weightPosition2, Level::B2leftCol);
    BareLevel::move(Level::B2weightPosition1, Level::B2rightCol);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::bridge3) && LevelBase::wasStamped(Level::bridge3Door));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB2));

    BareLevel::move(Level::B3weightPosition0, Level::B3leftCol);
    BareLevel::move(Level::B3weightPosition3, Level::B3leftCol);
    BareLevel::move(Level::B3weightPosition1, Level::B3rightCol);
    BareLevel::move(Level::B3weightPosition2, Level::B3rightCol);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3Door) && Level::gearPickUp->usable);
    // The weights follow their places as the beam tilts.
    EXPECT_EQ(BareLevel::where(Level::B3weight4), BareLevel::where(Level::B3weightPlaced1_1));
}

TEST(Level127, AWeightGoesToTheFirstFreePlaceOrTradesPlacesWithAnother) {
    BareLevel level;
    BareLevel::tap(Level::B1leftCol);
    EXPECT_FALSE(Level::swap.isPicked()) << "an empty pan gives nothing";
    BareLevel::move(Level::B1weightPosition0, Level::B1leftCol);
    BareLevel::move(Level::B1weightPosition1, Level::B1leftCol);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array{4, 5, 2}));
    EXPECT_EQ(Level::B1PuzzleTargets[1], Level::B1weightPlaced1_1);
    EXPECT_FALSE(Level::swap.isPicked());
    // The pan gives its last weight; put back on that pan it stays where it was.
    BareLevel::move(Level::B1leftCol, Level::B1leftCol);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array{4, 5, 2}));
    BareLevel::move(Level::B1leftCol, Level::B1rightCol);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array{4, 8, 2}));
    // Sent to a stored weight's position, it trades places with it, pan place and all.
    BareLevel::move(Level::B1rightCol, Level::B1weightPosition2);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array{4, 2, 8}));
    EXPECT_EQ(Level::B1PuzzleTargets[2], Level::B1weightPlaced2_0);
    EXPECT_EQ(Level::B1PuzzleTargets[1], Level::B1weightPosition2);
    BareLevel::move(Level::B1weightPosition2, Level::B1weightPosition3);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array{4, 3, 8}));
    BareLevel::tap(Level::B1weightPosition3);
    EXPECT_EQ(Level::B1weight2->direction, 10);
    BareLevel::tap(Level::B1weightPosition3);
    EXPECT_EQ(Level::B1weight2->direction, -10);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array{4, 3, 8}));

    // A weight picked at one balance finds no place at another, nor among the tiles.
    BareLevel::tap(Level::B1weightPosition3);
    BareLevel::tap(Level::B2weightPosition3);
    BareLevel::tap(Level::B2leftCol);
    EXPECT_EQ(Level::B2PuzzleCurrent, (std::array{0, 1, 2}));
    EXPECT_EQ(Level::swap.swap1, Level::B1weight2);
    BareLevel::tap(Level::A3tileList[5]);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(Level::A3CurrentValues, Level::A3StartValues);
}

// With all four weights on one pan, a tap on that pan had no free place to give the picked weight: it went to a place
// past the pan's four, which no element stands for.
TEST(Level127, AFullPanOnlyPutsTheWeightDown) {
    BareLevel level;
    for (Element* position : Level::B3weightPositionList) BareLevel::move(position, Level::B3leftCol);
    EXPECT_EQ(Level::B3PuzzleCurrent, (std::array{4, 5, 6, 7}));
    BareLevel::tap(Level::B3leftCol);
    EXPECT_EQ(Level::swap.swap1, Level::B3weight4);
    BareLevel::tap(Level::B3leftCol);
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::B3PuzzleCurrent, (std::array{4, 5, 6, 7}));
    EXPECT_EQ(Level::B3PuzzleTargets[3], Level::B3weightPlaced1_3);
    BareLevel::move(Level::B3leftCol, Level::B3rightCol);
    EXPECT_EQ(Level::B3PuzzleCurrent, (std::array{4, 5, 6, 8}));
    BareLevel::run(1);
    EXPECT_EQ(BareLevel::where(Level::B3weight4), BareLevel::where(Level::B3weightPlaced2_0));
}

// The first track: to its turntable, across it with half a turn, and on to its end. A drag that carried the cube from
// the turntable's far stop to the next stop within one frame found it resting there, still on the turntable: it stayed
// behind on the turntable while the track counted it further on, and at the end of the track.
TEST(Level127, TheFirstTracksTurntableCarriesTheCubeAcross) {
    BareLevel level;
    BareLevel::step();
    EXPECT_EQ(Level::X1Cube->gameObject->parent(), Level::X1Frame->gameObject.get());
    BareLevel::pushCube(Level::X1Cube, 4, 5);
    EXPECT_FLOAT_EQ(Level::X1Cube->current, 0.4f) << "no further than the turntable's first stop";
    EXPECT_EQ(Level::X1Cube->gameObject->parent(), Level::X1Rotate->gameObject.get());
    BareLevel::turnTo(Level::X1Rotate, 2);
    BareLevel::pushCube(Level::X1Cube, 1, 5);
    EXPECT_FLOAT_EQ(Level::X1Cube->current, 0.4f) << "turned a quarter, the turntable holds the cube";
    BareLevel::turnTo(Level::X1Rotate, 4);
    EXPECT_FLOAT_EQ(Level::X1Cube->current, 0.6f) << "half a turn carries it to the far stop";
    EXPECT_FALSE(LevelBase::wasStamped(Level::X1Frame));
    BareLevel::pushCube(Level::X1Cube, 1, 5);
    EXPECT_EQ(Level::X1Cube->gameObject->parent(), Level::X1Frame->gameObject.get());
    EXPECT_LT(distance(BareLevel::where(Level::X1Cube), Vec3{4, 10, 0}), 1e-4f);
    BareLevel::pushCube(Level::X1Cube, 2, 5);
    EXPECT_FLOAT_EQ(Level::X1Cube->current, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::X1Frame) && Level::zoomPanel->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleC1));
}

// The second track, by its solution; the note stone's wheels follow its turntables and open at stops 4, 4 and 1.
TEST(Level127, TheSecondTrackAndTheNoteStone) {
    BareLevel level;
    BareLevel::step();
    BareLevel::pushCube(Level::X2Cube, 2, 9);
    EXPECT_NEAR(Level::X2Cube->current, 1.0f / 9, 1e-5f) << "the first turntable faces away";
    BareLevel::turnTo(Level::X2Rotate0, 7);
    BareLevel::pushCube(Level::X2Cube, 1, 9);
    EXPECT_NEAR(Level::X2Cube->current, 2.0f / 9, 1e-5f);
    BareLevel::turnTo(Level::X2Rotate0, 3);
    EXPECT_NEAR(Level::X2Cube->current, 3.0f / 9, 1e-5f);
    BareLevel::turnTo(Level::X2Rotate1, 5);
    BareLevel::pushCube(Level::X2Cube, 1, 9);
    EXPECT_EQ(Level::X2Cube->gameObject->parent(), Level::X2Rotate1->gameObject.get())
        << "from one turntable to the next";
    BareLevel::turnTo(Level::X2Rotate1, 3);
    EXPECT_NEAR(Level::X2Cube->current, 5.0f / 9, 1e-5f);
    BareLevel::turnTo(Level::X2Rotate2, 2);
    BareLevel::pushCube(Level::X2Cube, 1, 9);
    EXPECT_EQ(Level::X2Cube->gameObject->parent(), Level::X2Rotate2->gameObject.get());
    BareLevel::turnTo(Level::X2Rotate2, 4);
    EXPECT_NEAR(Level::X2Cube->current, 7.0f / 9, 1e-5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::X2Door));
    BareLevel::pushCube(Level::X2Cube, 2, 9);
    EXPECT_FLOAT_EQ(Level::X2Cube->current, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::X2Door) && Level::squarePickup->usable);
    BareLevel::tap(Level::squarePickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleC2_GetSquare));

    EXPECT_FALSE(Level::note3->usable);
    BareLevel::turnTo(Level::X2Rotate0, 4);
    BareLevel::turnTo(Level::X2Rotate1, 4);
    Level::X2Rotate2->focused = true;
    LevelBase::stateSet(Level::X2Rotate2, 0.125f, true);
    BareLevel::step();
    EXPECT_EQ(Level::NoteWheel3->current, 0.125f) << "the wheels follow while a turntable is held";
    EXPECT_FALSE(Level::note3->usable) << "and open only once it is let go";
    Level::X2Rotate2->focused = false;
    BareLevel::step();
    EXPECT_TRUE(Level::note3->usable);
}

// Without the gear the switch sends one pair of houses up and the other down; with it, both together. Its quest
// closed again in every frame in which the handle stood over half way, so the hint's reminder never came.
TEST(Level127, TheMainSwitchMovesTheHousesInPairs) {
    BareLevel level;
    BareLevel::standIn(Level::camPanel);
    BareLevel::drag(Level::leverMasterHandle, {-1, 0});
    BareLevel::step();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::MainSwitch));
    EXPECT_EQ(Level::buildings1_4Zcontrol->direction, -0.3f);
    EXPECT_EQ(Level::buildings2_3Zcontrol->direction, 0.3f);
    EXPECT_TRUE(Level::zoomH2Door->usable && Level::zoomH4X2Alt->usable && !Level::zoomH1Door->usable);
    const float closedAt = CameraControls::hintHintTimestamp;
    BareLevel::run(4);
    EXPECT_EQ(CameraControls::hintHintTimestamp, closedAt);
    EXPECT_EQ(Level::buildings1_4Zcontrol->current, 0);
    EXPECT_EQ(Level::buildings2_3Zcontrol->current, 1);
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_FALSE(Level::zoomH2RoofAlt->usable);
    EXPECT_NEAR(Level::gear0->current, 1, 1e-5f) << "the first gear turns with the second pair alone";
    EXPECT_EQ(Level::gear1->current, 0);

    CameraControls::takeItem(Items::Gear);
    BareLevel::use(Items::Gear, Level::gearTarget);
    EXPECT_TRUE(Level::gearPlaced->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceGear));
    BareLevel::step();
    EXPECT_EQ(Level::buildings2_3Zcontrol->direction, 0.3f) << "the handle up keeps both pairs where they go";
    EXPECT_EQ(Level::buildings1_4Zcontrol->direction, 0.3f);
    BareLevel::run(4);
    EXPECT_EQ(Level::buildings1_4Zcontrol->current, 1);
    EXPECT_EQ(Level::gear1->current, 1);
    EXPECT_FALSE(Level::zoomH2Roof->usable) << "the first bridge is not across yet";

    // The first lever moves its bridge once, and is spent; the roofs join while both pairs stand up.
    BareLevel::drag(Level::lever1Handle, {-1, 0});
    BareLevel::step();
    EXPECT_FALSE(Level::lever1Handle->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::MoveBridge1));
    BareLevel::run(1.1f);
    EXPECT_TRUE(Level::zoomH2Roof->usable);
    BareLevel::drag(Level::leverMasterHandle, {1, 0});
    BareLevel::step();
    EXPECT_EQ(Level::buildings1_4Zcontrol->direction, -0.3f);
    EXPECT_EQ(Level::buildings2_3Zcontrol->direction, -0.3f);
    BareLevel::run(0.2f);
    EXPECT_FALSE(Level::zoomH2Roof->usable);
}

// With the first pair of houses down, the switch opens a way from the crossing to the first house's lever, which led
// nowhere.
TEST(Level127, EachWayThatTheSwitchOpensLeadsToItsView) {
    BareLevel level;
    BareLevel::standIn(Level::camCross00);
    for (auto [way, view] : {std::pair{Level::zoomH1LeverAlt, Level::camH1Lever},
                             {Level::zoomH3B1Alt, Level::camH3B1},
                             {Level::zoomH4X2Alt, Level::camH4X2},
                             {Level::zoomH2RoofAlt, Level::camH2Roof}}) {
        BareLevel::standIn(Level::camCross00);
        BareLevel::tap(way);
        EXPECT_EQ(BareLevel::walkOn(), view) << way->gameObject->name;
    }
}

TEST(Level127, TheLeversSettleAndThePondLeverMovesTheSecondBridge) {
    BareLevel level;
    BareLevel::drag(Level::lever2Handle, {0.4f, 0});
    EXPECT_NEAR(Level::lever2Handle->current, 0.56f, 1e-5f);
    BareLevel::run(1);
    EXPECT_EQ(Level::lever2Handle->current, 1) << "let go past half way, it swings on to its end";
    EXPECT_TRUE(LevelBase::wasStamped(Level::bridge2));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::ActivatePondLever));
    BareLevel::drag(Level::lever1Handle, {-0.3f, 0});
    BareLevel::run(1);
    EXPECT_EQ(Level::lever1Handle->current, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::bridge1));
}

TEST(Level127, TheNotesLieUnderTheHeapAndInThePot) {
    BareLevel level;
    BareLevel::tap(Level::heapNote1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::heapNote1) && Level::note1->usable);
    BareLevel::drag(Level::spearPlantPotNote2, {0, -0.3f});
    BareLevel::run(1);
    EXPECT_FALSE(Level::note2->usable) << "let go below half way, the pot sinks back";
    BareLevel::drag(Level::spearPlantPotNote2, {0, -0.7f});
    BareLevel::step();
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::spearPlantPotNote2->usable);
}

TEST(Level127, TheShapesOpenTheHouseDoorsAndTheKeyThePortal) {
    BareLevel level;
    for (Items shape : {Items::Circle, Items::Square, Items::Triangle}) CameraControls::takeItem(shape);
    BareLevel::use(Items::Square, Level::circleTarget);
    EXPECT_FALSE(Level::circlePlaced->visible || Level::squarePlaced->visible) << "each fits its own hollow";
    BareLevel::use(Items::Circle, Level::circleTarget);
    BareLevel::use(Items::Square, Level::squareTarget);
    BareLevel::use(Items::Triangle, Level::triangleTarget);
    for (auto [placed, door, way] : {std::tuple{Level::circlePlaced, Level::door3, Level::zoomH3B2},
                                     {Level::squarePlaced, Level::door4, Level::zoomH4B3},
                                     {Level::trianglePlaced, Level::door2, Level::zoomH2A3}})
        EXPECT_TRUE(placed->visible && LevelBase::wasStamped(door) && way->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceCircle) || LevelBase::isQuestOpen(Quest::PlaceSquare) ||
                 LevelBase::isQuestOpen(Quest::PlaceTriangle));
    EXPECT_FALSE(BareLevel::holds(Items::Circle) || BareLevel::holds(Items::Square));

    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetPortalKey));
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_TRUE(Level::portalKeyPlaced->visible && Level::portalEnergy->visible && Level::portal->usable);
    EXPECT_FALSE(Level::portalKeyTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::WalkToPortal_PlacePortalKey));
}

// A save in the middle of an exchange and with a cube on a turntable: the exchange runs on to its end, and the cube,
// which the save puts back under its track, rides its turntable again from the next frame.
TEST(Level127, ASaveTakenWhileThingsMoveComesBackAsItWas) {
    BareLevel level;
    BareLevel::step();
    BareLevel::pushCube(Level::X1Cube, 2, 5);
    ASSERT_EQ(Level::X1Cube->gameObject->parent(), Level::X1Rotate->gameObject.get());
    BareLevel::move(Level::B3weightPosition1, Level::B3rightCol);
    BareLevel::standIn(Level::camH2A3);
    BareLevel::tap(Level::A3tileList[1]);
    BareLevel::tap(Level::A3tileList[5]);
    BareLevel::run(0.2f);
    const Bytes saved = BareLevel::writtenBlock();
    EXPECT_EQ(saved.size(), 539u);

    Level::initState();
    Level::arrange();
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_EQ(Level::swap.swap1, Level::A3tileList[1]);
    EXPECT_EQ(Level::swap.swap2, Level::A3tileList[5]);
    EXPECT_EQ(Level::B3PuzzleCurrent, (std::array{0, 8, 2, 3}));
    EXPECT_EQ(Level::X1Cube->gameObject->parent(), Level::X1Frame->gameObject.get());
    EXPECT_TRUE(Level::setupPuzzleParents);
    BareLevel::step();
    EXPECT_EQ(Level::X1Cube->gameObject->parent(), Level::X1Rotate->gameObject.get());
    BareLevel::run(1);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::where(Level::A3tileList[1]), BareLevel::slot(2, 5));
    EXPECT_EQ(Level::A3CurrentValues[1], Level::Used);
}

// A block with nothing picked: an element is written as the table's count, 368.
TEST(Level127, AnUnpickedBlockNamesNoElement) {
    BareLevel level;
    const Bytes block = BareLevel::writtenBlock();
    ASSERT_EQ(block.size(), 539u);
    for (std::size_t at : {0u, 4u, 36u}) {
        int stored = 0;
        std::memcpy(&stored, block.data() + at, 4);
        EXPECT_EQ(stored, 368) << at;
    }
}

// Every count and index is read against what the start made, and a block that the game cannot have written is refused.
TEST(Level127, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes good = BareLevel::writtenBlock();
    ASSERT_EQ(good.size(), 539u);
    constexpr std::size_t Picked = 0, Partner = 4, Camera = 36, A1Values = 40, A1Current = 60, A1Reset = 80,
                          A1Blobs = 81, A2Values = 121, A3Current = 294, B1Current = 435, B1Targets = 451,
                          B2Targets = 483, B3Current = 499;
    const int none = 368;
    const struct {
        const char* what;
        std::vector<std::pair<std::size_t, int>> ints;
    } damages[] = {
        {"a picked piece that is neither tile nor weight", {{Picked, indexOf(Level::portal)}}},
        {"a partner with nothing picked", {{Partner, indexOf(Level::A1tile2)}}},
        {"an element beyond the table", {{Camera, 500}}},
        {"a picked empty slot tile", {{Picked, indexOf(Level::A1tile2)}}},
        {"a carrier as the partner", {{Picked, indexOf(Level::A1tile0)}, {Partner, indexOf(Level::A1tile1)}}},
        {"a weight sent to a partner", {{Picked, indexOf(Level::B1weight1)}, {Partner, indexOf(Level::B1weight2)}}},
        {"a longer board", {{A1Values, 5}}},
        {"an empty slot tile turned carrier", {{A1Values + 12, 1}}},
        {"a carrier that takes more than it did", {{A1Values + 4, 3}}},
        {"a value below used", {{A1Values + 4, -3}}},
        {"a slot off the board", {{A1Current + 4, 4}}},
        {"two tiles on one slot", {{A1Current + 8, 0}}},
        {"a longer list of blobs", {{A1Blobs, 4}}},
        {"a longer second board", {{A2Values, 7}}},
        {"two tiles of the third board on one slot", {{A3Current + 4, 5}}},
        {"a place past the pans", {{B1Current + 4, 12}}},
        {"two weights on one place", {{B1Current + 8, 0}}},
        {"a weight that follows another place", {{B1Targets + 4, indexOf(Level::B1weightPosition2)}}},
        {"a weight that follows another balance's place", {{B2Targets + 4, indexOf(Level::B1weightPosition0)}}},
        {"a weight on a pan's second place with its first free",
         {{B3Current + 4, 5}, {B3Current + 20 + 4, indexOf(Level::B3weightPlaced1_1)}}},
        {"an absent target", {{B1Targets + 4, none}}},
    };
    for (const auto& [what, ints] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        for (auto [at, value] : ints) putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    Bytes flag = good;
    flag[A1Reset] = 2;
    EXPECT_THROW(BareLevel::readBlock(flag), DataError);
    Bytes nan = good;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(nan.data() + A1Blobs + 4, &notANumber, 4);
    EXPECT_THROW(BareLevel::readBlock(nan), DataError);
    BareLevel::readBlock(good);
    EXPECT_EQ(BareLevel::writtenBlock(), good);
}

} // namespace
} // namespace tolvane
