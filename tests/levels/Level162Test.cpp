#include "levels/episode5/162/Level162.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "levels/common/Sounds.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level162;
using Items = Level162::Items;
using Quest = Level162::Quest;

/// The level's elements as its start leaves them, each on an object of its own, the tiles of both panels a unit apart
/// along x where the scene put them, standing in the first view.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        for (std::size_t t = 0; t < Level::I1TileList.size(); ++t)
            Level::I1TileList[t]->gameObject->setPosition({float(t), 0, 0});
        for (std::size_t t = 0; t < Level::I2TileList.size(); ++t)
            Level::I2TileList[t]->gameObject->setPosition({float(t), 10, 0});
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    /// Holds a tile and moves the finger by this much of the pointer in each frame, then lets go.
    static void pull(Element* tile, Vec2 perFrame, int frames) {
        tile->focused = true;
        for (int frame = 0; frame < frames; ++frame) {
            CameraControls::differenceFrame = {perFrame.x, perFrame.y, 0};
            levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
            step();
        }
        CameraControls::differenceFrame = {};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::DragEnd);
        tile->focused = false;
        run(0.3f);
    }
    /// A pull of a tile by one cell to the right (or left, with -1), or up (or down); ten frames of a twentieth of a
    /// cell's worth of pointer each, past the end of the range.
    static void pullSideways(Element* tile, float side) { pull(tile, {-0.06f * side, 0}, 10); }
    static void pullUpDown(Element* tile, float side) { pull(tile, {0, 0.05f * side}, 10); }

    /// Slides a column of a frame from its stop to that stop, and lets it settle.
    static void slideColumn(Element* column, float gain, float from, float to) {
        drag(column, {0, -(to - from) / gain});
        run(1);
    }
    /// Picks a tile of the turning panel and sends it to the slot of another, then lets them trade places.
    static void exchange(int picked, int partner) {
        tap(Level::I1TileList[std::size_t(picked)]);
        tap(Level::I1TileList[std::size_t(partner)]);
        run(0.7f);
    }
    /// Pulls the turning panel's handle home and lets the middle turn over.
    static void turn() {
        drag(Level::I1Handle, {-2, 0});
        run(1.2f);
    }
    /// A piece taken from its pick-up and put in its gap.
    template <class Item>
    static void place(Item item, Element* pickup, Element* target) {
        pickup->usable = true;
        tap(pickup);
        use(item, target);
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

/// Whether water is lost at an outlet: its marker was last sent forward.
bool runs(const Element* outlet) {
    return LevelBase::wasStamped(outlet) && outlet->direction > 0;
}

Quat turnedOver() {
    return Level::I1FlipRotationAtStart * Quat::euler(180, 0, 0);
}

/// A shortest way to an accepted layout of the turning panel, from a search over its exchanges and turns: each entry
/// is a tile picked and the tile it trades places with, or a turn (-1).
constexpr std::array<std::pair<int, int>, 6> I1Solution{{{7, 4}, {-1, -1}, {1, 6}, {8, 7}, {-1, -1}, {8, 4}}};

TEST(Level162, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 405u);
    ASSERT_EQ(CameraControls::elementCount, 405);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "note3Door1"},
        {3, "note3Door2.note3"},
        {42, "island2.B3Frame.B3Lock.B3Col0.B3Col0Master.B3Pos12"},
        {93, "island1"},
        {216, "island0"},
        {227, "island0.A1Frame.A1Tile1"},
        {372, "camMain"},
        {379, "Portal.PortalKeyTarget"},
        {404, "barrel21.barrel21_8A"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(std::string_view(Level::bindings[place].path), path) << place;
    std::set<std::string_view> paths;
    for (const Binding& binding : Level::bindings) EXPECT_TRUE(paths.insert(binding.path).second) << binding.path;
    const auto named = [](const ElementList& list, std::string_view stem, int digits) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string number = std::to_string(i);
            while (int(number.size()) < digits) number.insert(0, "0");
            if (!list[i]->gameObject->name.ends_with(std::string(stem) + number)) return false;
        }
        return true;
    };
    EXPECT_TRUE(named(Level::B3PosList, "B3Pos", 2));
    EXPECT_TRUE(named(Level::B2TileList, "B2Tile", 1));
    EXPECT_TRUE(named(Level::I2TileList, "I2Tile", 2));
    EXPECT_TRUE(named(Level::I1TileList, "I1Tile", 1));
    EXPECT_TRUE(named(Level::A3PosList, "A3Pos", 2));
    EXPECT_EQ(Level::A1TileList[1], Level::A1Tile1);
    EXPECT_EQ(Level::B3PosList.size(), 29u);
    EXPECT_EQ(Level::roomIList.size(), 2u);
    EXPECT_EQ(Level::RoomIList, ElementList{Level::RoomI3});
}

TEST(Level162, TheStartOpensEveryQuestLaysOutThePanelsAndLocksTheWayOn) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    for (Element* locked :
         {Level::zoomI1, Level::zoomI2, Level::zoomI3, Level::zoomA2, Level::zoomA3, Level::zoomPortal,
          Level::zoomA1Cross, Level::zoomA1CrossLadder, Level::zoomB1Cross, Level::zoomB1CrossLadder,
          Level::zoomB3Cross, Level::zoomB3CrossLadder, Level::PortalKeyPickup, Level::pipe0Pickup, Level::pipe1Pickup,
          Level::rimPickup, Level::note2, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->gameObject->name;
    for (const ElementList* locked : {&Level::B2ColList, &Level::B3ColList, &Level::B2TileList, &Level::B3TileList})
        for (const Element* element : *locked) EXPECT_FALSE(element->usable) << element->gameObject->name;
    for (Element* hidden : {Level::PortalKeyPlaced, Level::pipe0Placed, Level::pipe1Placed, Level::rimPlaced})
        EXPECT_FALSE(hidden->visible) << hidden->gameObject->name;
    // Tile 7 goes where tile 0 stood, tile 0 where tile 3 stood; the face turned away offers no tile.
    EXPECT_EQ(Level::I1Tile7->gameObject->position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(Level::I1Tile0->gameObject->position(), (Vec3{3, 0, 0}));
    EXPECT_EQ(Level::I2Tile00->gameObject->position(), (Vec3{20, 10, 0}));
    for (std::size_t t = 0; t < 10; ++t) {
        const bool away = t == 1 || t == 3 || t == 6 || t == 8;
        EXPECT_EQ(Level::I1TileList[t]->usable, !away) << t;
        EXPECT_EQ(Level::I1TileList[t]->animateMaterialTo, Level::I1PuzzleValues[t] == 0 ? 0 : TileShade) << t;
    }
}

// The sounds that the builders meant to carry over the whole place reach as far as they are full, and none is
// louder than a sound can be.
TEST(Level162, TheHeavyPartsAreHeardEverywhere) {
    BareLevel level;
    Level::initSounds();
    for (Element* heavy : {Level::note2Plank, Level::A2Lock, Level::B3Lock, Level::Ladder0, Level::note3Door0}) {
        const Sound& sound = *(heavy == Level::note2Plank ? heavy->soundActivate : heavy->soundSlide);
        EXPECT_GE(sound.maxDistance, sound.minDistance) << heavy->gameObject->name;
        EXPECT_GE(sound.minDistance, Everywhere) << heavy->gameObject->name;
        EXPECT_LE(sound.maxVolume, 1) << heavy->gameObject->name;
    }
}

TEST(Level162, TheBlockIs584BytesInItsOrder) {
    BareLevel level;
    const Bytes block = BareLevel::writtenBlock();
    ASSERT_EQ(block.size(), 584u);
    BinaryReader reader(block);
    const int empty = CameraControls::elementCount;
    EXPECT_EQ(reader.readInt32(), empty);
    EXPECT_EQ(reader.readInt32(), empty);
    for (int i = 0; i < 7; ++i) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), empty);
    const auto ints = [&](std::vector<int> expected) {
        ASSERT_EQ(reader.readInt32(), int(expected.size()));
        for (const int value : expected) EXPECT_EQ(reader.readInt32(), value);
    };
    const auto rests = [&](int count) {
        ASSERT_EQ(reader.readInt32(), count);
        for (int i = 0; i < count; ++i) EXPECT_EQ(reader.readFloat(), 0.5f);
    };
    ints({3, 6, 1, 9, 4, 5, 8, 0, 7, 2});
    EXPECT_EQ(reader.readFloat(), 0);
    ints({20, 10, 22, 19, 4, 24, 9, 15, 8, 6, 1, 11, 23, 17, 14, 7, 16, 13, 18, 3, 0, 21, 2, 12, 5});
    EXPECT_EQ(reader.readInt32(), 0);
    ints({1, 4});
    rests(2);
    rests(2);
    ints({8, 3});
    rests(2);
    rests(2);
    ints({0, 5, 8});
    rests(3);
    rests(3);
    ints({0, 3, 2, 1, 4, 5});
    rests(6);
    ints({0, 4, 7, 2, 1, 5, 8, 6, 3, 9});
    rests(10);
    ints({2, 6, 4, 1, 3, 7, 5, 8, 0, 9, 12, 11, 13, 10});
    rests(14);
    EXPECT_EQ(reader.readFloat(), 0);
}

// A tile of the linked columns leans only where it may go, and moves at the end of the lean.
TEST(Level162, ALinkedTileMovesOnlyIntoAFreeLinkedCellThatFacesIt) {
    BareLevel level;
    BareLevel::pullUpDown(Level::A1Tile0, 1);
    EXPECT_EQ(Level::A1PuzzleCurrent[0], 1) << "no link along its own column";
    EXPECT_EQ(Level::A1PuzzleCurrentY[0], 0.5f);
    BareLevel::pullSideways(Level::A1Tile0, -1);
    EXPECT_EQ(Level::A1PuzzleCurrent[0], 1) << "the first column has none to its left";
    BareLevel::pullSideways(Level::A1Tile0, 1);
    EXPECT_EQ(Level::A1PuzzleCurrent[0], 3);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::A1PuzzleCurrentX[0], 0.5f);

    // With the middle column a stop higher, the hub faces the first column's lowest cell, which is linked.
    BareLevel::slideColumn(Level::A1Col1, 0.5f, 0, 1.0f / 3);
    EXPECT_FLOAT_EQ(Level::A1Col1->current, 1.0f / 3);
    BareLevel::pullSideways(Level::A1Tile0, -1);
    EXPECT_EQ(Level::A1PuzzleCurrent[0], 0);
    // Cell 1 now faces nothing in the middle column.
    BareLevel::pullSideways(Level::A1Tile0, 1);
    EXPECT_EQ(Level::A1PuzzleCurrent[0], 3) << "the lowest cell faces the hub the other way too";
    BareLevel::slideColumn(Level::A1Col1, 0.5f, 1.0f / 3, 0);
    BareLevel::pullSideways(Level::A1Tile0, -1);
    BareLevel::slideColumn(Level::A1Col1, 0.5f, 0, 2.0f / 3);
    BareLevel::pullSideways(Level::A1Tile0, 1);
    EXPECT_EQ(Level::A1PuzzleCurrent[0], 1) << "two stops apart, nothing faces it";
    EXPECT_EQ(Level::A1PuzzleCurrentX[0], 0.5f) << "and it does not even lean";
}

TEST(Level162, ALinkedTileNeverEntersAnOccupiedCell) {
    BareLevel level;
    BareLevel::pullSideways(Level::A1Tile0, 1);
    ASSERT_EQ(Level::A1PuzzleCurrent[0], 3);
    BareLevel::slideColumn(Level::A1Col1, 0.5f, 0, 1.0f / 3);
    // Cell 4 of tile 1 now faces the hub, where tile 0 stands.
    BareLevel::pullSideways(Level::A1Tile1, -1);
    EXPECT_EQ(Level::A1PuzzleCurrent[1], 4);
}

// The first frame of linked columns solved as a player would, by pulls of tiles and slides of columns: the second
// frame's lock comes up and its view opens, and the quest closes once.
TEST(Level162, SolvingTheLinkedFramesBringsUpTheNextAndFreesThePipe) {
    BareLevel level;
    BareLevel::pullSideways(Level::A1Tile1, -1);
    ASSERT_EQ(Level::A1PuzzleCurrent[1], 4) << "cell 4 faces no cell at these stops";
    BareLevel::pullSideways(Level::A1Tile0, 1);
    BareLevel::slideColumn(Level::A1Col0, 0.5f, 0, 2.0f / 3);
    BareLevel::pullSideways(Level::A1Tile0, 1);
    ASSERT_EQ(Level::A1PuzzleCurrent[0], 5);
    BareLevel::slideColumn(Level::A1Col1, 0.5f, 0, 1.0f / 3);
    BareLevel::pullUpDown(Level::A1Tile0, 1);
    BareLevel::pullSideways(Level::A1Tile1, -1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::A2Lock));
    BareLevel::pullSideways(Level::A1Tile1, -1);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::array<int, 2>{6, 2}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::A2Lock));
    EXPECT_TRUE(Level::zoomA2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA1));
    const float stamp = Level::A2Lock->stamp;
    BareLevel::pullSideways(Level::A1Tile1, 1);
    BareLevel::pullSideways(Level::A1Tile1, -1);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::A2Lock->stamp, stamp) << "solved once";

    // The third frame, once solved, frees the pipe and lets its lock and columns down, from wherever they stand.
    BareLevel::slideColumn(Level::A3Col0, 0.4f, 0, 0.5f);
    Level::A3PuzzleCurrent = {7, 9, 1};
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A3Pipe));
    EXPECT_TRUE(Level::pipe0Pickup->usable);
    EXPECT_EQ(Level::A3Lock->direction, -1.5f);
    BareLevel::run(1);
    for (const Element* column : Level::A3ColList) EXPECT_EQ(column->current, 0);
}

// The master's stop decides which of its inner columns a tile enters; a tile in the master cannot lean left.
TEST(Level162, AMasterTileGoesOutAndComesBackIntoTheInnerColumnOfItsStop) {
    BareLevel level;
    // B1 at its start: every tile in the master, which asks for no value.
    EXPECT_FALSE(Level::solved(Level::puzzleB1()));
    BareLevel::pullSideways(Level::B1Tile0, -1);
    EXPECT_EQ(Level::B1PuzzleCurrentX[0], 0.5f);
    // Tile 4 in cell 4, row 1 of the inner column 1, goes out to row 1 of the first movable column.
    BareLevel::pullSideways(Level::B1Tile4, 1);
    EXPECT_EQ(Level::B1PuzzleCurrent[4], 7);
    BareLevel::pullSideways(Level::B1Tile1, 1);
    EXPECT_EQ(Level::B1PuzzleCurrent[1], 3) << "cell 7 is taken";
    BareLevel::pullSideways(Level::B1Tile4, -1);
    EXPECT_EQ(Level::B1PuzzleCurrent[4], 7) << "at stop 0 no inner column takes it back";
    BareLevel::pullSideways(Level::B1Tile0, 1);
    ASSERT_EQ(Level::B1PuzzleCurrent[0], 6);
    // With the master at stop 2 and the first movable column at stop 1, its row 0 faces row 1 of inner column 1.
    BareLevel::slideColumn(Level::B1Col0, 0.5f, 0, 2.0f / 3);
    BareLevel::slideColumn(Level::B1Col1, 0.5f, 0, 1.0f / 3);
    EXPECT_EQ(Level::B1Col0Master->current, Level::B1Col0->current);
    BareLevel::pullSideways(Level::B1Tile0, -1);
    EXPECT_EQ(Level::B1PuzzleCurrent[0], 4);
    // Holding the master raises the movers, and letting go lowers them.
    Level::B1Col0->focused = true;
    BareLevel::step();
    EXPECT_EQ(Level::B1Mover->direction, 8);
    Level::B1Col0->focused = false;
    BareLevel::step();
    EXPECT_EQ(Level::B1Mover->direction, -4);
}

TEST(Level162, AMasterFrameIsSolvedByValuesAndOpensTheNext) {
    BareLevel level;
    // Any tile of the value a cell asks for will do: tiles 0, 1 and 5 are alike.
    Level::B1PuzzleCurrent = {7, 10, 9, 6, 11, 8};
    Level::B1PuzzleCurrentX[5] = 0.6f;
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::B2Lock)) << "a tile still leans";
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::B2Lock));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::RaiseIsland2_SolvePuzzleB1));
    for (const Element* tile : Level::B2TileList) EXPECT_TRUE(tile->usable);
    for (const Element* column : Level::B2ColList) EXPECT_TRUE(column->usable);
    // A tile left in a cell that asks for nothing fails: B3 leaves cell 14 empty.
    Level::B3PuzzleCurrent = {15, 16, 17, 20, 24, 28, 22, 19, 26, 25, 14, 21, 23, 18};
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::B3Pipe));
    Level::B3PuzzleCurrent[10] = 27;
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3Pipe));
    EXPECT_TRUE(Level::pipe1Pickup->usable);
}

// The islands follow their columns to the nearest third, and their heights open the ways.
TEST(Level162, TheIslandsHeightsOpenTheirWays) {
    BareLevel level;
    BareLevel::drag(Level::I0Column0, {0, -0.45f / 0.7f});
    BareLevel::step();
    EXPECT_FLOAT_EQ(Level::island0->current, Level::I0Column0->current);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::island0->current, 1.0f / 3);
    EXPECT_TRUE(Level::zoomA1CrossLadder->usable);
    struct Heights {
        float first, second, third;
        std::vector<Element*> open;
    };
    const Heights cases[] = {
        {1.0f / 3, 2.0f / 3, 2.0f / 3, {Level::zoomA1CrossLadder, Level::zoomB1CrossLadder, Level::zoomB3Cross}},
        {0, 2.0f / 3, 1, {Level::zoomA1Cross, Level::zoomI3, Level::zoomB3CrossLadder}},
        {1, 1, 1, {Level::zoomI1, Level::zoomB1Cross, Level::zoomB3Cross}},
        {2.0f / 3, 0, 0, {Level::zoomI2, Level::zoomB3Cross}},
    };
    const std::vector<Element*> gated{Level::zoomI1,
                                      Level::zoomI2,
                                      Level::zoomI3,
                                      Level::zoomA1Cross,
                                      Level::zoomA1CrossLadder,
                                      Level::zoomB1Cross,
                                      Level::zoomB1CrossLadder,
                                      Level::zoomB3Cross,
                                      Level::zoomB3CrossLadder,
                                      Level::zoomPortal};
    for (const Heights& heights : cases) {
        const float values[] = {heights.first, heights.second, heights.third};
        for (std::size_t t = 0; t < 3; ++t) LevelBase::stateSet(Level::I0ColumnList[t], values[t]);
        BareLevel::step();
        for (Element* zoom : gated)
            EXPECT_EQ(zoom->usable, std::ranges::count(heights.open, zoom) == 1)
                << zoom->gameObject->name << " at " << heights.first << ", " << heights.second;
    }
    EXPECT_FALSE(Level::zoomPortal->usable) << "the ladder is not up";
    LevelBase::stampNow(Level::Ladder0, 1, 0.5f);
    BareLevel::step();
    EXPECT_FALSE(Level::zoomPortal->usable) << "the third island stands too low";
    LevelBase::stateSet(Level::I0Column2, 1);
    BareLevel::step();
    EXPECT_TRUE(Level::zoomPortal->usable);
}

TEST(Level162, ThePanelTurnsOverAndOffersTheOtherFace) {
    BareLevel level;
    BareLevel::standIn(Level::camI1);
    BareLevel::step();
    EXPECT_EQ(Level::I1Tile0->gameObject->parent(), Level::I1FrameRotator->gameObject.get());
    EXPECT_EQ(Level::I1Tile4->gameObject->parent(), Level::I1Frame->gameObject.get());
    BareLevel::tap(Level::I1Tile4);
    EXPECT_FALSE(Level::swap.isPicked()) << "a blank is never picked first";
    BareLevel::exchange(7, 4);
    EXPECT_EQ(Level::I1PuzzleCurrent[7], 4);
    EXPECT_EQ(Level::I1Tile7->gameObject->parent(), Level::I1Frame->gameObject.get()) << "the carriers trade too";
    EXPECT_EQ(Level::I1Tile4->gameObject->parent(), Level::I1FrameRotator->gameObject.get());

    BareLevel::tap(Level::I1Tile0);
    BareLevel::turn();
    EXPECT_FALSE(Level::swap.isPicked()) << "the turn drops the pick";
    EXPECT_NEAR(angleBetween(Level::I1FrameRotator->gameObject->rotation(), turnedOver()), 0, 0.5f);
    for (std::size_t t = 0; t < 10; ++t) {
        const int slot = Level::I1PuzzleCurrent[t];
        EXPECT_EQ(Level::I1TileList[t]->usable, slot >= 4) << t;
    }
    BareLevel::turn();
    EXPECT_NEAR(angleBetween(Level::I1FrameRotator->gameObject->rotation(), Level::I1FlipRotationAtStart), 0, 0.5f);
    for (std::size_t t = 0; t < 10; ++t) {
        const int slot = Level::I1PuzzleCurrent[t];
        EXPECT_EQ(Level::I1TileList[t]->usable, slot < 6) << t;
    }
}

TEST(Level162, TheHandleWaitsForAnExchangeToEndBeforeTheTurn) {
    BareLevel level;
    BareLevel::standIn(Level::camI1);
    BareLevel::tap(Level::I1Tile0);
    BareLevel::tap(Level::I1Tile2);
    BareLevel::drag(Level::I1Handle, {-2, 0});
    BareLevel::step();
    EXPECT_EQ(Level::I1FlipTime, 0);
    BareLevel::run(0.6f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_NE(Level::I1FlipTime, 0);
}

TEST(Level162, TheTurnedPanelSetsTheWaterRunningToItsFirstGap) {
    BareLevel level;
    BareLevel::standIn(Level::camI1);
    for (const auto& [picked, partner] : I1Solution) {
        if (picked < 0) {
            BareLevel::turn();
            BareLevel::run(1.2f);
        } else {
            BareLevel::exchange(picked, partner);
        }
    }
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::I1Frame));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::RaiseIsland1_SolvePuzzleI1));
    EXPECT_TRUE(runs(Level::particleEmpty0));
    EXPECT_FALSE(LevelBase::wasStamped(Level::particleEmpty1));
    // The tiles no longer trade places.
    BareLevel::tap(Level::I1Tile9);
    EXPECT_FALSE(Level::swap.isPicked());

    BareLevel::place(Items::Pipe0, Level::pipe0Pickup, Level::pipe0Target);
    EXPECT_EQ(Level::particleEmpty0->direction, -1);
    EXPECT_TRUE(runs(Level::particleEmpty1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetPipe1_PlacePipe1)) << "placing a pipe closes its hint";
    BareLevel::place(Items::Rim, Level::rimPickup, Level::pipe1Target);
    EXPECT_FALSE(Level::pipe1Placed->visible) << "the rim fits no pipe's gap";
    BareLevel::place(Items::Pipe1, Level::pipe1Pickup, Level::I3PipeTarget);
    EXPECT_FALSE(Level::rimPlaced->visible) << "nor a pipe the rim's";
    BareLevel::use(Items::Pipe1, Level::pipe1Target);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetPipe2_PlacePipe2));
    EXPECT_TRUE(runs(Level::particleEmpty2));
    EXPECT_FALSE(LevelBase::wasStamped(Level::Ladder0));
    BareLevel::use(Items::Rim, Level::I3PipeTarget);
    EXPECT_EQ(Level::particleEmpty2->direction, -1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Ladder0));
    EXPECT_TRUE(Level::zoomPortal->usable);
}

// With every piece in before the panel is turned, the water goes straight through to the ladder.
TEST(Level162, PiecesPlacedFirstLetTheWaterStraightThrough) {
    BareLevel level;
    BareLevel::place(Items::Rim, Level::rimPickup, Level::I3PipeTarget);
    BareLevel::place(Items::Pipe1, Level::pipe1Pickup, Level::pipe1Target);
    BareLevel::place(Items::Pipe0, Level::pipe0Pickup, Level::pipe0Target);
    EXPECT_FALSE(LevelBase::wasStamped(Level::Ladder0)) << "no water runs yet";
    Level::I1PuzzleCurrent = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::Ladder0));
    for (const Element* outlet : Level::particleEmptyList) EXPECT_FALSE(runs(outlet)) << outlet->gameObject->name;
}

// Once the water runs, a piece placed out of order must not open an outlet beyond a gap that is still open: the
// water is lost at the first gap.
TEST(Level162, APiecePlacedOutOfOrderOpensTheOutletOfTheFirstOpenGap) {
    struct Case {
        const char* what;
        std::vector<int> gapsBefore; ///< closed before the panel is turned
        int placedAfter;
        int outletOpen;
    };
    const Case cases[] = {
        {"the first pipe placed after the second", {1}, 0, 2},
        {"the second pipe placed while the first is missing", {}, 1, 0},
        {"the rim placed while the first pipe is missing", {1}, 2, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        const auto placeGap = [](int gap) {
            if (gap == 0) BareLevel::place(Items::Pipe0, Level::pipe0Pickup, Level::pipe0Target);
            if (gap == 1) BareLevel::place(Items::Pipe1, Level::pipe1Pickup, Level::pipe1Target);
            if (gap == 2) BareLevel::place(Items::Rim, Level::rimPickup, Level::I3PipeTarget);
        };
        for (const int gap : test.gapsBefore) placeGap(gap);
        Level::I1PuzzleCurrent = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        BareLevel::step();
        placeGap(test.placedAfter);
        for (int outlet = 0; outlet < 3; ++outlet)
            EXPECT_EQ(runs(Level::particleEmptyList[std::size_t(outlet)]), outlet == test.outletOpen) << outlet;
        EXPECT_FALSE(LevelBase::wasStamped(Level::Ladder0));
    }
}

TEST(Level162, ThePictureIsWholeWhenEverySlotHoldsATileOfItsValue) {
    BareLevel level;
    BareLevel::standIn(Level::camI2);
    // Tiles 0 and 4 show the same part of the picture: their trade does not spoil it.
    Level::I2PuzzleCurrent = {4, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 23};
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::I2Frame));
    const Vec3 home = Level::I2Tile24->gameObject->position();
    BareLevel::tap(Level::I2Tile23);
    BareLevel::tap(Level::I2Tile24);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::I2Frame)) << "whole before the tiles have finished moving";
    EXPECT_TRUE(Level::rimPickup->usable);
    BareLevel::run(0.7f);
    EXPECT_EQ(Level::I2Tile23->gameObject->position(), home);
}

TEST(Level162, TheButtonsGoDownOnlyInTheirOrder) {
    BareLevel level;
    for (const int button : {1, 5, 3}) {
        BareLevel::tap(Level::I3ButtonList[std::size_t(button)]);
        BareLevel::run(0.3f);
    }
    BareLevel::run(0.3f);
    for (const Element* button : Level::I3ButtonList) EXPECT_EQ(button->current, 0) << button->gameObject->name;
    for (const int button : Level::I3PuzzleCorrect1) {
        BareLevel::tap(Level::I3ButtonList[std::size_t(button)]);
        BareLevel::run(0.3f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::I3Door));
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    // The handle slides the covers: the left one widens as the right one narrows.
    BareLevel::drag(Level::I3Handle, {0, 0.6f / 0.7f});
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::I3Handle->current, 0.6f);
    EXPECT_FLOAT_EQ(Level::I3HideL->gameObject->localScale().x, 0.612f);
    EXPECT_NEAR(Level::I3HideR->gameObject->localScale().x, 0.408f, 1e-5f);
}

TEST(Level162, TheMiddleColumnHeldBetweenItsStopsOpensTheThirdPage) {
    BareLevel level;
    BareLevel::step();
    Level::I0Column1->focused = true;
    LevelBase::stateSet(Level::I0Column1, 0.8f);
    BareLevel::run(3.9f);
    Level::I0Column1->focused = false;
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door0)) << "let go, it glides away and the hold starts again";
    Level::I0Column1->focused = true;
    LevelBase::stateSet(Level::I0Column1, 0.8f);
    BareLevel::run(4.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door2));
    EXPECT_TRUE(Level::note3->usable);
    Level::I0Column1->focused = false;
    BareLevel::tap(Level::note2Plank);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::note2Plank->usable);
}

TEST(Level162, TheKeyOpensThePortal) {
    BareLevel level;
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    Level::Portal->usable = false;
    Level::PortalKeyPickup->usable = true;
    BareLevel::tap(Level::PortalKeyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::RaiseIsland2_SolvePuzzleI3_GetPortalKey));
    BareLevel::use(Items::PortalKey, Level::pipe0Target);
    EXPECT_FALSE(Level::PortalKeyPlaced->visible);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    BareLevel::expectThePortalLitByItsKey();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceRim_PlacePortalKey));
}

// A save in the middle of an exchange goes on from there after a restore.
TEST(Level162, ARestoreResumesAnExchange) {
    Bytes saved;
    {
        BareLevel level;
        BareLevel::standIn(Level::camI1);
        BareLevel::pullSideways(Level::A1Tile0, 1);
        BareLevel::tap(Level::I1Tile0);
        BareLevel::tap(Level::I1Tile2);
        BareLevel::run(0.2f);
        Level::note3Time = 3.5f;
        saved = BareLevel::writtenBlock();
    }
    BareLevel level;
    BareLevel::standIn(Level::camI1);
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::swap.swap1, Level::I1Tile0);
    EXPECT_EQ(Level::swap.swap2, Level::I1Tile2);
    EXPECT_EQ(Level::swap.clickCamera, Level::camI1);
    EXPECT_EQ(Level::A1PuzzleCurrent[0], 3);
    EXPECT_EQ(Level::note3Time, 3.5f);
    EXPECT_EQ(Level::I1Tile0->gameObject->parent(), Level::I1Frame->gameObject.get()) << "until the next frame";
    BareLevel::run(0.6f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(Level::I1Tile0->gameObject->position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(Level::I1Tile0->gameObject->parent(), Level::I1FrameRotator->gameObject.get());
}

// The turns are not in the save: restored turned over, the middle must turn back to its start on the next pull
// instead of jumping to the start and turning over again; a turn that was running goes on the way it went.
TEST(Level162, ARestoredPanelTurnsOnFromTheSideItShows) {
    struct Case {
        const char* what;
        int turns;
        float savedAfter; ///< of the last turn, in seconds
        bool endsTurnedOver;
    };
    const Case cases[] = {
        {"turned over", 1, 1.2f, false},
        {"turned back", 2, 1.2f, true},
        {"turning back, a quarter through", 2, 0.25f, false},
        {"turning over, most of the way", 1, 0.8f, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Bytes saved;
        Quat pose;
        float time = 0;
        std::vector<bool> usable;
        {
            BareLevel level;
            for (int turn = 0; turn < test.turns; ++turn) {
                BareLevel::drag(Level::I1Handle, {-2, 0});
                BareLevel::run(turn + 1 < test.turns ? 1.4f : test.savedAfter);
            }
            saved = BareLevel::writtenBlock();
            time = LevelTime::time;
            pose = Level::I1FrameRotator->gameObject->rotation();
            for (const Element* tile : Level::I1TileList) usable.push_back(tile->usable);
            usable.push_back(Level::I1Handle->usable);
        }
        BareLevel level;
        // The core puts the clock, the middle and the tiles back as they were saved.
        LevelTime::time = time;
        Level::I1FrameRotator->gameObject->setRotation(pose);
        for (std::size_t t = 0; t < 10; ++t) Level::I1TileList[t]->usable = usable[t];
        Level::I1Handle->usable = usable[10];
        BareLevel::readBlock(saved);
        BareLevel::step();
        EXPECT_LT(angleBetween(Level::I1FrameRotator->gameObject->rotation(), pose), 5) << "no jump";
        if (Level::I1FlipTime == 0) BareLevel::turn();
        BareLevel::run(1.2f);
        EXPECT_EQ(Level::I1TurnedOverNow(), test.endsTurnedOver);
        EXPECT_EQ(Level::I1Tile7->usable, !test.endsTurnedOver) << "tile 7 stands on the first face";
    }
}

TEST(Level162, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t I1 = 40, I2 = I1 + 44 + 4, A1 = I2 + 104 + 4, B1 = A1 + 36 + 36 + 48;
    const Bytes damaged[] = {
        withValueAt(sound, I1 + 4, 6),  // two tiles on one slot
        withValueAt(sound, I2 + 4, 25), // off the picture
        withValueAt(sound, A1 + 4, 4),  // two tiles in one cell
        withValueAt(sound, A1 + 4, 7),  // off the frame
        withValueAt(sound, B1 + 4, 12), // off the frame
        withValueAt(sound, 0, 372),     // a view picked as a tile
        Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
    // A shorter array keeps the rest as the start made it, and the fields after it are read from their place.
    Level::initState();
    Bytes shorter(sound.begin(), sound.begin() + std::ptrdiff_t(A1));
    BinaryWriter writer;
    writer.writeInt32(1);
    writer.writeInt32(6);
    for (const std::uint8_t byte : writer.bytes()) shorter.push_back(byte);
    shorter.insert(shorter.end(), sound.begin() + std::ptrdiff_t(A1 + 12), sound.end());
    BareLevel::readBlock(shorter);
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::array<int, 2>{6, 4}));
    EXPECT_EQ(Level::B3PuzzleCurrent, Level::B3PuzzleStart);
}

// A count larger than its array is read whole and what lies beyond the array let go, even where it could not be kept
// (two tiles on one slot, a pull past its end); a count below one reads nothing. The fields after each come from their
// own places.
TEST(Level162, CountsLargerThanTheArraysAreReadWhole) {
    BareLevel level;
    std::swap(Level::I1PuzzleCurrent[0], Level::I1PuzzleCurrent[1]);
    Level::I1FlipTime = 3.25f;
    std::swap(Level::I2PuzzleCurrent[3], Level::I2PuzzleCurrent[4]);
    Level::A1PuzzleCurrentX = {0.25f, 0.75f};
    Level::A1PuzzleCurrentY = {0.1f, 0.9f};
    Level::B1PuzzleCurrentX.fill(0.3f);
    Level::B3PuzzleCurrentX[13] = 0.9f;
    Level::note3Time = 2.5f;
    const auto I1 = Level::I1PuzzleCurrent;
    const auto I2 = Level::I2PuzzleCurrent;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t I1At = 40, A1XAt = I1At + 44 + 4 + 104 + 4 + 12, B1XAt = A1XAt + 24 + 36 + 48 + 28;
    const auto part = [&](std::size_t from, std::size_t to) {
        return Bytes(sound.begin() + std::ptrdiff_t(from), sound.begin() + std::ptrdiff_t(to));
    };
    BinaryWriter writer;
    writer.writeBytes(part(0, I1At));
    writer.writeInt32(12);
    writer.writeBytes(part(I1At + 4, I1At + 44));
    writer.writeInt32(0);
    writer.writeInt32(0);
    writer.writeBytes(part(I1At + 44, A1XAt));
    writer.writeInt32(3);
    writer.writeBytes(part(A1XAt + 4, A1XAt + 12));
    writer.writeFloat(7);
    writer.writeBytes(part(A1XAt + 12, B1XAt));
    writer.writeInt32(-2);
    writer.writeBytes(part(B1XAt + 28, sound.size()));

    Level::initState();
    BareLevel::readBlock(writer.bytes());
    EXPECT_EQ(Level::I1PuzzleCurrent, I1);
    EXPECT_EQ(Level::I1FlipTime, 3.25f);
    EXPECT_EQ(Level::I2PuzzleCurrent, I2);
    EXPECT_EQ(Level::A1PuzzleCurrentX, (std::array<float, 2>{0.25f, 0.75f}));
    EXPECT_EQ(Level::A1PuzzleCurrentY, (std::array<float, 2>{0.1f, 0.9f}));
    EXPECT_EQ(Level::B1PuzzleCurrentX, (std::array<float, 6>{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}))
        << "as the start made it";
    EXPECT_EQ(Level::B3PuzzleCurrentX[13], 0.9f);
    EXPECT_EQ(Level::note3Time, 2.5f);
}

} // namespace
} // namespace tolvane
