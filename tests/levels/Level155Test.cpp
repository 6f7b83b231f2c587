#include "levels/episode5/155/Level155.h"
#include "core/LevelData.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level155;
using Items = Level155::Items;
using Quest = Level155::Quest;

/// The level's elements as its start leaves them, each on an object of its own: tile t of every board at (t, 0, 0) in
/// its parent, so that where a tile stands tells the place it came from; the player on the beach.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(155);
        for (const ElementList* tiles : {&Level::I2tileList, &Level::A1TileList, &Level::A2TileList, &Level::A3TileList,
                                         &Level::B1TileList, &Level::B2TileList, &Level::B3TileList})
            for (std::size_t t = 0; t < tiles->size(); ++t) (*tiles)[t]->gameObject->setLocalPosition({float(t), 0, 0});
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static Vec3 local(const Element* element) { return element->gameObject->localPosition(); }
    static void send(InteractionEventType type) { levelRow<Level>(0).delegates.processEvent(type); }

    /// Picks a tile, taps the tile that stands on a place, and lets the exchange run out.
    static void exchange(const ElementList& tiles, std::vector<int>& places, int tile, int place) {
        tap(tiles[std::size_t(tile)]);
        run(0.2f);
        tap(tiles[std::size_t(PieceSwap::pieceOn(places, place))]);
        run(0.7f);
    }
    static void moves(const Level::Grid& grid, std::initializer_list<std::pair<int, int>> tileToPlace) {
        for (const auto& [tile, place] : tileToPlace) exchange(grid.tiles, grid.current, tile, place);
    }
    static int shownDots(const ElementList& dots) {
        int shown = 0;
        for (const Element* dot : dots) shown += dot->visible ? 1 : 0;
        return shown;
    }
    /// Drags an element by a pointer difference over a few frames, as a finger would, and lets it go.
    static void pull(Element* handle, Vec2 difference, int frames = 6) {
        handle->focused = true;
        for (int frame = 1; frame <= frames; ++frame) {
            const Vec3 before = CameraControls::difference;
            CameraControls::difference = {difference.x * float(frame) / float(frames),
                                          difference.y * float(frame) / float(frames), 0};
            CameraControls::differenceFrame = CameraControls::difference - before;
            send(InteractionEventType::Drag);
            step();
        }
        send(InteractionEventType::DragEnd);
        handle->focused = false;
        CameraControls::difference = CameraControls::differenceFrame = {};
    }
    /// A full stroke of a placed pump handle, and its spring back.
    static void stroke(Element* handle) {
        pull(handle, {0, 1.5f});
        run(0.6f);
    }
    static void turnHome(const ElementList& rings) {
        for (Element* ring : rings) {
            const float left = ring->current > 0.5f ? 1 - ring->current : -ring->current;
            pull(ring, {left / 0.4f, 0}, 1);
        }
        run(0.5f);
    }
    static void standDeep(std::initializer_list<Element*> views) {
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStack.clear();
        for (Element* view : views) CameraControls::cameraStack.emplace_back().reference = view;
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level155, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 557u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "handle1Lock"},
        {18, "I3frame.I3heightControl.I3Rotator03"},
        {49, "PuzzleSlabInsideB1.B1Frame.B1Tile5.B1Tile5Dot4"},
        {223, "PuzzleSlabInsideB3.B3Frame.PortalKeyPickup"},
        {419, "elevator.Lever_base.Lever.LeverPlaced"},
        {427, "camMain"},
        {556, "keyBase.keyPlaced"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::B3TileList.size(), 25u);
    EXPECT_EQ(Level::B3TileList.front(), Level::B3Tile00);
    EXPECT_EQ(Level::B3TileList.back(), Level::B3Tile24);
    EXPECT_EQ(Level::B1Tile5DotList.front(), Level::B1Tile5Dot0);
    EXPECT_EQ(Level::I3RotatorList[3], Level::I3Rotator03);
    EXPECT_EQ(Level::I2tile0DotList.size(), 5u);
}

TEST(Level155, TheStartShowsItsCountsAndLocksWhatTheStoryOpens) {
    BareLevel level;
    BareLevel::step();
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    EXPECT_EQ(Level::I2PuzzleCurrent, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(BareLevel::shownDots(Level::I2tile0DotList), 3);
    for (const ElementList* one : {&Level::A1Tile0DotList, &Level::A2Tile8DotList, &Level::A3Tile15DotList,
                                   &Level::B1Tile3DotList, &Level::B1Tile5DotList, &Level::B2Tile01DotList})
        EXPECT_EQ(BareLevel::shownDots(*one), 1);
    EXPECT_EQ(BareLevel::shownDots(Level::B2Tile13DotList), 2);
    EXPECT_EQ(BareLevel::shownDots(Level::B3Tile24DotList), 0);
    int offZero = 0;
    for (Element* ring : Level::I3RotatorList) offZero += LevelBase::closeEnough(ring->current, 0) ? 0 : 1;
    EXPECT_EQ(offZero, 7);
    for (Element* locked : {Level::zoomUnderground, Level::zoomPortal, Level::zoomA1cross, Level::zoomB3cross,
                            Level::PortalKeyPickup, Level::LeverPickupTarget, Level::handle0Pickup, Level::keyPickup,
                            Level::treeTrunkTarget, Level::note2, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->gameObject->name;
    for (Element* hidden : {Level::PortalKeyPlaced, Level::LeverPlaced, Level::handle0Placed, Level::keyPlaced})
        EXPECT_FALSE(hidden->visible) << hidden->gameObject->name;
    EXPECT_EQ(Level::B3PuzzleOffsets.size(), 16u);
    EXPECT_EQ(Level::B1PuzzleOffsets[5].dc, -2);
}

// The beach's rings set home raise the lever; on the lift it is a switch that sends the lift down, and back up once
// it has arrived; the way back stays held from the pull until the lift is home again.
TEST(Level155, TheRingsGiveTheLeverAndTheLeverRidesTheLift) {
    BareLevel level;
    // One let go past three quarters turns on to the full turn, which counts as home.
    BareLevel::pull(Level::I1frameRotator0, {0.4f / 0.4f, 0}, 1);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::I1frameRotator0->current, 0);
    BareLevel::turnHome(Level::I1frameRotatorList);
    BareLevel::run(1.1f);
    EXPECT_TRUE(Level::LeverPickupTarget->usable);
    const float held = Level::I1frameRotator1->current;
    BareLevel::pull(Level::I1frameRotator1, {1, 0}, 1);
    EXPECT_FLOAT_EQ(Level::I1frameRotator1->current, held) << "the rings are held once the lever has risen";
    BareLevel::tap(Level::LeverPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleI1_GetLever));
    BareLevel::standDeep({Level::camMain, Level::camElevator});
    BareLevel::use(Items::Lever, Level::LeverTarget);
    ASSERT_TRUE(Level::LeverPlaced->visible);
    BareLevel::pull(Level::LeverPlaced, {-2.5f, 0});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::Lever->current, 1);
    EXPECT_FLOAT_EQ(Level::elevator->direction, 0.2f);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 2);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceLever_PullLever));
    // Pushed back during the ride, the lever waits for the lift to arrive and then sends it home.
    BareLevel::pull(Level::LeverPlaced, {2.5f, 0});
    BareLevel::run(1);
    EXPECT_FALSE(Level::zoomUnderground->usable);
    BareLevel::run(3.2f);
    EXPECT_FLOAT_EQ(Level::elevator->direction, Level::ElevatorReturn);
    BareLevel::run(5.1f);
    EXPECT_FLOAT_EQ(Level::elevator->current, 0);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
}

TEST(Level155, TheCountingTileCountsWhereItGoes) {
    struct Case {
        int count, place, after;
    };
    const Case cases[] = {{4, 1, 4}, {3, 1, 4}, {1, 2, 0}, {0, 2, 0}, {2, 2, 0}, {3, 2, 1}, {2, 0, 2}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.count << " onto " << test.place);
        BareLevel level;
        Level::I2PuzzleCurrentSum = test.count;
        Level::I2PuzzleCurrent[0] = test.place;
        Level::countI2();
        EXPECT_EQ(Level::I2PuzzleCurrentSum, test.after);
        EXPECT_EQ(LevelBase::wasStamped(Level::handle0Lock), test.after == 1);
    }
    BareLevel level;
    BareLevel::tap(Level::I2tile1);
    EXPECT_FALSE(Level::swap.isPicked()) << "only the counting tile is picked";
    BareLevel::exchange(Level::I2tileList, Level::I2PuzzleCurrent, 0, 2);
    BareLevel::exchange(Level::I2tileList, Level::I2PuzzleCurrent, 0, 1);
    EXPECT_EQ(Level::I2PuzzleCurrentSum, 1);
    BareLevel::step();
    EXPECT_EQ(BareLevel::shownDots(Level::I2tile0DotList), 2);
    EXPECT_TRUE(Level::handle0Pickup->usable);
    BareLevel::tap(Level::I2Reset);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::I2PuzzleCurrentSum, 1) << "the counting board answers no more once the handles are free";
}

// The counting board's reset, as the left boards' do, waits for a running exchange and drops a pick: pressed during
// an exchange, it used to put the tiles home while the count and the places went on as though the exchange ended.
TEST(Level155, TheCountingResetKeepsTheTilesInStep) {
    BareLevel level;
    BareLevel::tap(Level::I2tile0);
    BareLevel::run(0.2f);
    BareLevel::tap(Level::I2tile1);
    BareLevel::run(0.1f);
    BareLevel::tap(Level::I2Reset);
    BareLevel::run(1);
    EXPECT_EQ(Level::I2PuzzleCurrentSum, 3);
    EXPECT_EQ(Level::I2PuzzleCurrent, (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(BareLevel::local(Level::I2tile0), (Vec3{1, 0, 0}));
    EXPECT_EQ(BareLevel::local(Level::I2tile1), (Vec3{0, 0, 0}));
    // Pressed with the tile picked, it lets the pick go and puts everything home.
    BareLevel::tap(Level::I2tile0);
    BareLevel::run(0.2f);
    BareLevel::tap(Level::I2Reset);
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::I2PuzzleCurrent, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Level::I2PuzzleCurrentSum, 2);
    BareLevel::tap(Level::I2tile2);
    EXPECT_FALSE(Level::swap.isExchanging());
}

// Either handle fits either frame, and a frame that has one takes no second: the player keeps it rather than lose it
// into a frame that shows only one.
TEST(Level155, TheHandlesFitEitherFrameAndAFullFrameTakesNoMore) {
    for (const bool leftFirst : {true, false}) {
        BareLevel level;
        setUsable({Level::handle0Pickup, Level::handle1Pickup}, true);
        BareLevel::tap(leftFirst ? Level::handle1Pickup : Level::handle0Pickup);
        EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleI2_GetHandles));
        BareLevel::tap(leftFirst ? Level::handle0Pickup : Level::handle1Pickup);
        EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleI2_GetHandles));
        BareLevel::use(Items::Handle1, Level::elevatorLframe);
        EXPECT_TRUE(Level::handle1Placed->visible);
        BareLevel::use(Items::Handle2, Level::elevatorLframe);
        EXPECT_TRUE(std::ranges::any_of(CameraControls::inventory, [](const auto& held) {
            return held && held->itemId == int(Items::Handle2);
        })) << "the second handle is kept";
        BareLevel::use(Items::Handle2, Level::elevatorRframe);
        EXPECT_TRUE(Level::handle0Placed->visible);
        for (const auto& held : CameraControls::inventory) EXPECT_FALSE(held) << "both handles are in their frames";
    }
}

// Four strokes of a handle raise its lift to the gallery; while its reset is pressed the handle pumps nothing, and the
// reset lets the lift down and rises as it lands. Standing on the lift, the way back ends there while it is up.
TEST(Level155, TheHandlesPumpTheSideLiftsAndTheResetLetsThemDown) {
    BareLevel level;
    setVisible({Level::handle0Placed, Level::handle1Placed}, true);
    BareLevel::standDeep(
        {Level::camMain, Level::camElevator, Level::camUnderground, Level::camCross, Level::camElevatorR});
    BareLevel::stroke(Level::handle0Placed);
    EXPECT_NEAR(Level::elevatorR->current, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(Level::handle0Placed->current, 0) << "the handle springs back";
    EXPECT_EQ(CameraControls::cameraStackLockIndex, Level::RightRaisedLock);
    for (int stroke = 0; stroke < 3; ++stroke) BareLevel::stroke(Level::handle0Placed);
    EXPECT_FLOAT_EQ(Level::elevatorR->current, 1);
    EXPECT_TRUE(Level::zoomB1cross->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceRightHandle_RiseRightElevator));
    BareLevel::tap(Level::elevatorRreset);
    BareLevel::run(0.6f);
    BareLevel::stroke(Level::handle0Placed);
    EXPECT_LT(Level::elevatorR->current, 0.65f) << "a pressed reset pumps nothing";
    BareLevel::run(2);
    EXPECT_NEAR(Level::elevatorR->current, 0, 0.01f);
    EXPECT_FLOAT_EQ(Level::elevatorRreset->current, 0);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, Level::HallLock);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::PlaceLeftHandle_RiseLeftElevator));
}

TEST(Level155, ALeftTileCountsTheGroupItJoins) {
    BareLevel level;
    BareLevel::standIn(Level::camA1);
    BareLevel::exchange(Level::A1TileList, Level::A1PuzzleCurrent, 4, 1);
    EXPECT_EQ(Level::A1PuzzleCurrentSum, (std::vector<int>{3, 0, 0, 3, 3, 0}));
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleA1));
    BareLevel::exchange(Level::A1TileList, Level::A1PuzzleCurrent, 4, 4);
    EXPECT_EQ(Level::A1PuzzleCurrentSum, (std::vector<int>{3, 0, 0, 3, 3, 0})) << "a tile left alone keeps its count";
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA1));
    EXPECT_TRUE(Level::zoomA2cross->usable);
    EXPECT_EQ(BareLevel::shownDots(Level::A1Tile4DotList), 3);
    // Solved, its tiles answer no more; a reset puts them home but keeps the ladder down.
    BareLevel::tap(Level::A1Tile0);
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::tap(Level::A1Reset);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Level::A1PuzzleCurrentSum, (std::vector<int>{1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(Level::A1Ladder->direction, 1);
    // Next to one other tile, both count two, whatever they counted before.
    BareLevel::standIn(Level::camA2);
    Level::A2PuzzleCurrentSum[0] = 4;
    BareLevel::exchange(Level::A2TileList, Level::A2PuzzleCurrent, 2, 1);
    EXPECT_EQ(Level::A2PuzzleCurrentSum[0], 2);
    EXPECT_EQ(Level::A2PuzzleCurrentSum[2], 2);
    EXPECT_EQ(Level::A2PuzzleCurrentSum[6], 1);
    // A dotted tile takes no dotted partner, and a blank one is never picked.
    BareLevel::tap(Level::A2Tile3);
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::tap(Level::A2Tile6);
    BareLevel::tap(Level::A2Tile8);
    EXPECT_FALSE(Level::swap.isExchanging());
}

// The right boards count the distances to the suns in a tile's lines, less the moon's, never below nought; a dotted
// tile on a place that asks for nothing leaves the board unsolved even though it shows nought.
TEST(Level155, ARightTileCountsItsStepsFromTheSuns) {
    BareLevel level;
    // A sun two above the dotted tile on place 10 and the moon three to its right: 2 - 3 shows nought, not -1.
    std::ranges::swap(Level::B3PuzzleCurrent[0], Level::B3PuzzleCurrent[7]);
    std::ranges::swap(Level::B3PuzzleCurrent[12], Level::B3PuzzleCurrent[13]);
    Level::countDistances(Level::gridB3());
    EXPECT_EQ(Level::B3PuzzleCurrentSum[10], 0);
    EXPECT_EQ(Level::B3PuzzleCurrentSum[0], 2) << "on place 7, two above the sun on 17";
    EXPECT_EQ(Level::B3PuzzleCurrentSum[7], 0) << "a sun counts nothing for itself";
    BareLevel::standIn(Level::camB1);
    BareLevel::moves(Level::gridB1(), {{3, 2}, {4, 8}});
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1))
        << "the tile on place 5 shows nought where none may stand";
    BareLevel::moves(Level::gridB1(), {{5, 7}});
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1));
    EXPECT_TRUE(Level::zoomB2cross->usable);
}

TEST(Level155, TheBoardsAreSolvedAndOpenTheirWays) {
    BareLevel level;
    BareLevel::standIn(Level::camA2);
    BareLevel::moves(Level::gridA2(), {{0, 4}, {2, 7}, {2, 5}, {2, 1}, {2, 2}, {6, 0}, {0, 6}});
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2));
    BareLevel::standIn(Level::camA3);
    BareLevel::moves(Level::gridA3(), {{0, 7},
                                       {5, 11},
                                       {12, 14},
                                       {3, 0},
                                       {0, 6},
                                       {0, 8},
                                       {5, 6},
                                       {5, 5},
                                       {15, 11},
                                       {12, 13},
                                       {10, 7},
                                       {10, 2},
                                       {15, 10}});
    EXPECT_EQ(Level::A3PuzzleCurrentSum, (std::vector<int>{5, 0, 0, 6, 0, 4, 0, 0, 0, 0, 2, 0, 3, 0, 0, 2}));
    BareLevel::run(0.6f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A3DoorL));
    EXPECT_TRUE(Level::keyPickup->usable);
    BareLevel::tap(Level::keyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3_GetKey));
    BareLevel::standIn(Level::camB2);
    BareLevel::moves(Level::gridB2(), {{1, 0}, {2, 15}, {5, 7}, {6, 12}, {14, 5}});
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB2));
    BareLevel::standIn(Level::camB3);
    BareLevel::moves(Level::gridB3(), {{0, 2}, {7, 0}, {12, 23}, {14, 12}, {17, 14}});
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3DoorL));
    BareLevel::tap(Level::PortalKeyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB3_GetPortalKey));
}

// The key raises the palm panel; the handle, pulled, lowers it to half height, and let back raises it again. Kept on
// the move for four seconds, never resting, it opens the page's door, across a save too. The rings set home drop the
// panel and bend the palm; three blows break the trunk and open the way to the portal.
TEST(Level155, ThePalmPanelTheTrunkAndThePortal) {
    BareLevel level;
    BareLevel::standIn(Level::camPedestal);
    BareLevel::pull(Level::I3Handle, {0, 2});
    BareLevel::run(0.1f);
    EXPECT_FLOAT_EQ(Level::I3Handle->current, 0) << "the handle is held until the key is in";
    ASSERT_TRUE(CameraControls::takeItem(Items::Key));
    BareLevel::use(Items::Key, Level::keyBase);
    EXPECT_TRUE(Level::keyPlaced->visible);
    BareLevel::run(1.6f);
    EXPECT_FLOAT_EQ(Level::I3heightControl->current, 1);
    // The handle stays where it is let go: pulled, the panel sinks to half height and stays there.
    BareLevel::pull(Level::I3Handle, {0, 2});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::I3Handle->current, 1);
    EXPECT_FLOAT_EQ(Level::I3heightControl->current, 0.5f);
    BareLevel::pull(Level::I3Handle, {0, -2});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::I3heightControl->current, 1);
    // Turned back and forth before it settles, the panel never rests; the count goes on across a save.
    const auto turn = [](int swing) { LevelBase::stateSet(Level::I3Handle, swing % 2 == 0 ? 1.0f : 0.0f); };
    turn(0);
    BareLevel::run(0.45f);
    for (int swing = 1; swing <= 14; ++swing) {
        turn(swing);
        BareLevel::run(0.3f);
        if (swing != 7) continue;
        EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
        const Bytes saved = BareLevel::writtenBlock();
        const Element panel = *Level::I3heightControl;
        Level::initState();
        BareLevel::readBlock(saved);
        *Level::I3heightControl = panel;
        BareLevel::step();
        EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door)) << "the count does not start over from the level's start";
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_TRUE(Level::note3->usable);
    BareLevel::turnHome(Level::I3RotatorList);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKey_SolvePuzzleI3));
    EXPECT_TRUE(LevelBase::wasStamped(Level::bigPalm));
    EXPECT_FALSE(Level::I3Handle->usable);
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::I3heightControl->current, 0);
    for (Element* chunk : {Level::bigPalmChunk0, Level::bigPalmChunk1, Level::bigPalmChunk2}) {
        EXPECT_FALSE(LevelBase::wasStamped(chunk));
        BareLevel::tap(Level::treeTrunkTarget);
        EXPECT_TRUE(LevelBase::wasStamped(chunk));
    }
    EXPECT_FALSE(Level::treeTrunkTarget->usable);
    EXPECT_TRUE(Level::zoomPortal->usable);
    BareLevel::tap(Level::note2Plank);
    EXPECT_TRUE(Level::note2->usable);
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    Level::Portal->usable = false;
    ASSERT_TRUE(CameraControls::takeItem(Items::PortalKey));
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    BareLevel::expectThePortalLitByItsKey();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
}

TEST(Level155, TheBlockKeepsItsLayout) {
    BareLevel level;
    const Bytes block = BareLevel::writtenBlock();
    ASSERT_EQ(block.size(), 2116u);
    BinaryReader reader(block);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(reader.readInt32(), CameraControls::elementCount) << "none";
    for (int i = 0; i < 7; ++i) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount);
    EXPECT_EQ(reader.readInt32(), 4) << "four places for three counting tiles";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(reader.readInt32(), i);
    EXPECT_EQ(reader.readInt32(), 2);
    EXPECT_EQ(reader.readInt32(), 3);
    for (int i = 0; i < 9; ++i) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), 6) << "the first left board's places";
    const Bytes fromDots(block.begin() + 104 + 28 + 28 + 76, block.end());
    BinaryReader dots(fromDots);
    EXPECT_EQ(dots.readInt32(), 6);
    EXPECT_EQ(dots.readInt32(), 477) << "the first dot of the first tile, by number, bound last of its nine";
    const Bytes last(block.end() - 8, block.end());
    BinaryReader end(last);
    EXPECT_FLOAT_EQ(end.readFloat(), 0);
    EXPECT_EQ(end.readInt32(), 1);
}

// A save during an exchange goes on after the restore, and the board counts once as it ends.
TEST(Level155, ARestoreGoesOnWhereThePlayWas) {
    Bytes saved;
    {
        BareLevel level;
        BareLevel::standIn(Level::camA1);
        BareLevel::tap(Level::A1Tile4);
        BareLevel::run(0.2f);
        BareLevel::tap(Level::A1Tile1);
        BareLevel::run(0.3f);
        saved = BareLevel::writtenBlock();
    }
    BareLevel level;
    BareLevel::standIn(Level::camA1);
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::swap.swap1, Level::A1Tile4);
    BareLevel::run(1);
    EXPECT_EQ(Level::A1PuzzleCurrentSum, (std::vector<int>{3, 0, 0, 3, 3, 0}));
    EXPECT_EQ(BareLevel::local(Level::A1Tile4), (Vec3{1, 0, 0}));
    EXPECT_EQ(BareLevel::writtenBlock().size(), saved.size());
}

TEST(Level155, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t I2Places = 40, A1Sums = 104 + 28, A1Dots = A1Sums + 28 + 76;
    const Bytes damaged[] = {
        withValueAt(sound, 0, 5),
        withValueAt(sound, I2Places + 4, 1),
        withValueAt(sound, I2Places + 20, 5),
        withValueAt(sound, A1Sums + 4, 10),
        withValueAt(sound, A1Dots + 4, 0),
        withValueAt(sound, sound.size() - 4, 101),
        Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

// Having ridden a side lift up and down, the player can still go back from the hall to the main lift and ride it
// home to the beach.
TEST(Level155, ASideLiftKeepsTheWayBackToTheMainLift) {
    const TempDataFolder folder;
    Player player;
    startLevel(155);
    player.tap(Level::zoomI1);
    for (Element* ring : Level::I1frameRotatorList) {
        player.slide(ring, ring, ring->current > 0.5f ? 0.96f : 0.04f, {-1, 0});
        player.waitUntil([ring] { return LevelBase::closeEnough(ring->current, 0); }, "the ring is home");
    }
    player.waitUntil([] { return LevelBase::closeEnough(Level::LeverPickup->current, 1); }, "the lever has risen");
    player.tap(Level::LeverPickup);
    player.back();
    player.tap(Level::zoomElevator);
    player.use(Items::Lever, Level::LeverTarget);
    player.slide(Level::LeverPlaced, Level::Lever, 1, {1, 0});
    player.waitUntil([] { return LevelBase::closeEnough(Level::elevator->current, 1); }, "the lift is down", 10);
    player.tap(Level::zoomUnderground, Level::zoomCross, Level::zoomI2);
    player.tap(Level::I2tile0, Level::I2tile2);
    player.waitUntil([] { return !Level::swap.isPicked(); }, "the exchange is over");
    player.tap(Level::I2tile0, Level::I2tile1);
    player.waitUntil([] { return LevelBase::closeEnough(Level::handle0Lock->current, 1); }, "the handles are free");
    player.tap(Level::handle0Pickup);
    player.back();
    player.tap(Level::zoomElevatorR);
    player.use(Items::Handle1, Level::elevatorRframe);
    player.slide(Level::handle0Placed, 1);
    player.waitUntil([] { return Level::handle0Placed->current < 0.02f; }, "the handle is back");
    ASSERT_GT(Level::elevatorR->current, 0.2f);
    player.tap(Level::elevatorRreset);
    player.waitUntil([] { return LevelBase::closeEnough(Level::elevatorRreset->current, 0); }, "the lift is down", 10);

    player.backTo(Level::camUnderground);
    player.back();
    ASSERT_EQ(CameraControls::getCurrentCamera(), Level::camElevator) << "the hall lets the player back to the lift";
    player.slide(Level::LeverPlaced, Level::Lever, 0, {1, 0});
    player.waitUntil([] { return LevelBase::closeEnough(Level::elevator->current, 0); }, "the lift is home", 10);
    player.back();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camMain);
}

} // namespace
} // namespace tolvane
