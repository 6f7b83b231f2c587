/*
 * Plays Level157's rules on bare scene objects: each test builds a BareLevel, drives it with taps,
 * drags, item uses and stretches of time, then checks what changed. The elements, puzzle arrays,
 * quests, inventory and camera stack are static members of Level, LevelBase and CameraControls, so
 * a test works on one living BareLevel and a clean start needs a new one. Some results show as
 * soon as a tap returns, others need a step or a run of seconds, and several tests look at both
 * moments. The last tests write the level's block, read it back and feed it damaged bytes.
 */
#include "levels/episode5/157/Level157.h"
#include "core/LevelData.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level157;
using Items = Level157::Items;
using Quest = Level157::Quest;

/// The level's elements as its start leaves them, each on an object of its own: tile t of a drop panel at (t, 0, 0) in
/// its parent, so that where a tile stands tells the cell it came from; the player on the shore.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        // The loops below follow the Level lists to their game objects, so the elements have to be
        // in place first.
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(157);
        // The tiles of both panels get their positions before startRules and arrange, so the rules
        // start with them already standing apart. Tile 9 starts at (9, 0, 0); found later at (3,
        // 0, 0), it has moved to cell 3.
        for (const ElementList* tiles : {&Level::A2TileList, &Level::A3TileList})
            for (std::size_t t = 0; t < tiles->size(); ++t) (*tiles)[t]->gameObject->setLocalPosition({float(t), 0, 0});
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    // The body runs before the members are destroyed, so the static Level pointers still lead to
    // living elements while the level is left.
    ~BareLevel() { leaveBareLevel(); }

    static Vec3 local(const Element* element) { return element->gameObject->localPosition(); }
    // Rebuilds the camera stack from the outermost view to the one the player stands in, which
    // comes last. A push still pending is dropped first, so a cameraSignalPush seen later comes
    // from what the test did.
    static void standDeep(std::initializer_list<Element*> views) {
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStack.clear();
        for (Element* view : views) CameraControls::cameraStack.emplace_back().reference = view;
    }
    static bool holds(Items item) {
        // An inventory slot can be null, so it is tested before its id is read.
        return std::ranges::any_of(CameraControls::inventory,
                                   [item](const auto& held) { return held && held->itemId == int(item); });
    }
    /// Drops a light into each column in turn, letting each settle and its button come up before the next.
    static void dropInto(const ElementList& buttons, std::initializer_list<int> columns) {
        // Naming a column again stacks lights in it: {0, 0, 0} on an empty first panel lights
        // cells 12, 8 and 4.
        for (int column : columns) {
            tap(buttons[std::size_t(column)]);
            run(0.55f);
        }
    }
    // Returns the cell numbers in rising order, so they compare with a sorted list whatever order
    // the lights came in. Cells count row by row from the top, four to a row: column c holds c, c
    // + 4, c + 8 and c + 12. A cell still on its way to 1 is left out.
    static std::vector<int> litCells(const ElementList& cells) {
        std::vector<int> lit;
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (LevelBase::closeEnough(cells[k]->current, 1)) lit.push_back(int(k));
        return lit;
    }
    /// Puts tile `tile` of a panel on `cell`, and the tile that stood there on the first one's cell.
    static void moveTile(std::vector<int>& current, int tile, int cell) {
        // The array maps a tile to its cell, so the tile on the wanted cell has to be searched
        // for. Exchanging the two entries keeps one tile on each cell: from the start, moving tile
        // 6 to cell 12 gives current[6] = 12 and current[12] = 6. A tile already on the cell swaps
        // with itself. Only the array changes; the tile's object stays where it stands.
        const int other = PieceSwap::pieceOn(current, cell);
        std::swap(current[std::size_t(tile)], current[std::size_t(other)]);
    }

    const TempDataFolder folder;
    // A deque keeps the addresses of its elements when it grows at the end, which the pointers
    // into it rely on. Declared after the folder, it is also destroyed before it.
    std::deque<Element> elements;
};

// A save refers to elements by their place in the bindings, so a shifted place would make a stored
// block point at another element. The places checked include both ends of the table, 0 and 541.
TEST(Level157, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 542u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "I2Lock1"},   {6, "note3Door.note3"}, {128, "platformL.SStile1"},  {401, "Portal"},
        {407, "camMain"}, {425, "buttonB1_0"},    {541, "InteriorExtraWalls"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(std::string_view(Level::bindings[120].path), "platformL.PkeyChest.PortalKeyTilePos.PortalKeyTilePickup");
    EXPECT_EQ(Level::buttonB1_List.front(), Level::buttonB1_0);
    EXPECT_EQ(Level::buttonB1_List[1], Level::buttonB1_1);
    // Sorted as text, number 10 would come straight after 1; finding it at index 10 shows the
    // family runs by number.
    EXPECT_EQ(Level::WaterfallList[10], Level::Waterfall10);
    EXPECT_EQ(Level::A2TileList.front(), Level::A2Tile00);
    EXPECT_EQ(Level::B2PosList.back(), Level::B2Pos11);
    // A family can have gaps, so an index is not always the number in the name: PuzzleSlabI4 sits
    // at index 2, barrel13_7 at index 1.
    EXPECT_EQ(Level::PuzzleSlabIList, (ElementList{Level::PuzzleSlabI1, Level::PuzzleSlabI2, Level::PuzzleSlabI4}));
    EXPECT_EQ(Level::barrel13_List, (ElementList{Level::barrel13_0, Level::barrel13_7}));
    EXPECT_EQ(Level::viaI4cross_List, ElementList{Level::viaI4cross_1});
}

TEST(Level157, EveryQuestIsOpenAtTheStartAndTheStoryLocksItsWays) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    EXPECT_EQ(LevelBase::openQuests.front(), Quest::SolvePuzzleI1);
    // Several of these are opened in the tests below: zoomRamp by the third blow on plank0Target,
    // zoomShaft by the cannon's shot, key0PickUp by the third panel.
    for (Element* locked : {Level::zoomRamp, Level::zoomAcross, Level::zoomA2, Level::zoomA3, Level::zoomPlanks,
                            Level::zoomIcross, Level::zoomShaft, Level::zoomPortalRoom, Level::key0PickUp,
                            Level::boatForward, Level::note2, Level::note3, Level::PortalKeyTileTarget, Level::SStile1})
        EXPECT_FALSE(locked->usable) << locked->gameObject->name;
    EXPECT_EQ(Level::A3PuzzleCurrent[9], 9);
    EXPECT_EQ(Level::I2PuzzleCurrent, (std::vector<int>{6, 10, 3, 9, 0, 2}));
    EXPECT_FLOAT_EQ(Level::I4Rotator1->current, 0.8f);
}

TEST(Level157, TheSecretTileLiesInItsChestOnlyUntilSomePlayHasTakenIt) {
    for (const std::uint8_t taken : {0, 1}) {
        BareLevel level;
        // The constructor has already arranged the level with the byte as it found it, so arrange
        // has to run again before the new value reaches the tile.
        Level::secretTileByte() = taken;
        Level::arrange();
        EXPECT_EQ(Level::SStile1->visible, taken == 0) << int(taken);
    }
}

TEST(Level157, TheHammerBreaksEachSetOfBoardsInItsOrderAndOpensTheNextStretch) {
    BareLevel level;
    BareLevel::tap(Level::plank0Target);
    EXPECT_FALSE(LevelBase::wasStamped(Level::plank0_0debris)) << "without the hammer in hand, nothing breaks";
    BareLevel::tap(Level::HammerPickup);
    ASSERT_TRUE(BareLevel::holds(Items::Hammer));
    // The boards break in a fixed order that is not the order of their numbers: 0, 2, 1.
    const Element* order[] = {Level::plank0_0debris, Level::plank0_2debris, Level::plank0_1debris};
    for (int blow = 0; blow < 3; ++blow) {
        EXPECT_FALSE(Level::zoomRamp->usable);
        BareLevel::use(Items::Hammer, Level::plank0Target);
        // After the first blow only order[0] is broken, after the second order[0] and order[1],
        // after the third all of them. A blow that broke two boards or none would fail here.
        for (int piece = 0; piece < 3; ++piece) EXPECT_EQ(LevelBase::wasStamped(order[piece]), piece <= blow);
    }
    EXPECT_TRUE(Level::zoomRamp->usable);
    EXPECT_FALSE(Level::plank0Target->usable);
    EXPECT_TRUE(BareLevel::holds(Items::Hammer)) << "the hammer is kept for the next boards";

    // Two blows clear plank2Target's boards and three clear plank1Target's. The plank2 set goes
    // first here, so it does not wait for the plank1 set.
    BareLevel::use(Items::Hammer, Level::plank2Target);
    BareLevel::use(Items::Hammer, Level::plank2Target);
    EXPECT_TRUE(Level::zoomPortalRoom->usable);
    for (int blow = 0; blow < 3; ++blow) BareLevel::use(Items::Hammer, Level::plank1Target);
    EXPECT_TRUE(Level::zoomIcross->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKey0_RideBoat_BreakPlanks2));
}

TEST(Level157, TheRampComesDownOnceBothPairsOfLogsAreBroken) {
    struct Case {
        const char* what;
        // Holds the addresses of the Level pointers, not the elements: the table is built before a
        // BareLevel exists and each case gets new elements, so the pointers must be read inside
        // the loop.
        std::vector<Element**> blows;
        bool firstPair, secondPair;
    };
    // Logs break in pairs: a blow on rampLog2 also marks rampLog3. Blows on the ramp's middle take
    // the first pair, then the second, while a blow on a pair already broken does not pass on to
    // the other.
    const Case cases[] = {
        {"the ramp's middle, once", {&Level::targetRampBreak}, true, false},
        {"the ramp's middle, twice", {&Level::targetRampBreak, &Level::targetRampBreak}, true, true},
        {"the second pair first", {&Level::rampLog2}, false, true},
        {"the second pair, then the first", {&Level::rampLog3, &Level::rampLog1}, true, true},
        {"the first pair twice", {&Level::rampLog0, &Level::rampLog1}, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        CameraControls::takeItem(Items::Hammer);
        for (Element** log : test.blows) BareLevel::use(Items::Hammer, *log);
        EXPECT_EQ(LevelBase::wasStamped(Level::rampLog1), test.firstPair);
        EXPECT_EQ(LevelBase::wasStamped(Level::rampLog3), test.secondPair);
        const bool down = test.firstPair && test.secondPair;
        EXPECT_EQ(LevelBase::wasStamped(Level::ramp), down);
        EXPECT_EQ(Level::zoomAcross->usable, down);
        EXPECT_EQ(LevelBase::isQuestOpen(Quest::GetHammer_BreakPlanks1_BreakRampLogs), !down);
    }
}

TEST(Level157, TheFirstPanelsLightsSettleOnTheLightsBelowThem) {
    BareLevel level;
    // Lights stack from the foot: column 0 fills 12, 8, 4, column 1 fills 13, 9, and column 2
    // fills 14, 10, 6, 2, which makes nine.
    BareLevel::dropInto(Level::A1ButtonList, {0, 0, 0, 1, 1, 2, 2, 2, 2});
    EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzleSlabDoorLA2));
    ASSERT_EQ(BareLevel::litCells(Level::A1HighlightList).size(), 9u);
    BareLevel::tap(Level::A1Button2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A1Button2));
    BareLevel::run(0.55f);
    EXPECT_EQ(BareLevel::litCells(Level::A1HighlightList).size(), 9u) << "a full column only presses its button";
    // The light on cell 15 is the tenth and completes the pattern.
    BareLevel::dropInto(Level::A1ButtonList, {3});
    EXPECT_EQ(BareLevel::litCells(Level::A1HighlightList), (std::vector<int>{2, 4, 6, 8, 9, 10, 12, 13, 14, 15}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleSlabDoorLA2));
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleSlabDoorRA2));
    EXPECT_TRUE(Level::zoomA2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA1));
    // Solved, the panel takes no more lights and keeps its pattern.
    BareLevel::tap(Level::A1Reset);
    // Column 3 still has three empty cells, so a panel that took this light would show eleven, and
    // one that obeyed the reset would show fewer than ten.
    BareLevel::dropInto(Level::A1ButtonList, {3});
    EXPECT_FLOAT_EQ(Level::A1Button3->current, 0);
    EXPECT_EQ(BareLevel::litCells(Level::A1HighlightList).size(), 10u);
}

// A light aims for the cell just above the column's topmost light, or for the foot of a dark
// column. A stopper on that cell sends it one row up, and a second stopper one row more; pushed
// past the top, it lights nothing. A stopper higher than the aimed cell has no effect: with tile 3
// on cell 4 over an empty column, the light still lands on 12.
TEST(Level157, StoppersHoldAFallingLightOneRowUpAndNeverCatchOne) {
    struct Case {
        const char* what;
        int panel;
        std::vector<std::pair<int, int>> stoppers; ///< Tile and the cell it is put on.
        std::vector<int> lit;                      ///< Column 0's cells lit beforehand.
        std::vector<int> after;                    ///< Column 0's cells lit after one drop.
    };
    // The second panel has one stopper, tile 3; the third has two, tiles 6 and 9.
    const Case cases[] = {
        {"a stopper on the floor", 2, {{3, 12}}, {}, {8}},
        {"a stopper on cell 8", 2, {{3, 8}}, {12}, {4, 12}},
        {"a stopper at cell 4 over an empty column", 2, {{3, 4}}, {}, {12}},
        {"a stopper at the top over a light", 2, {{3, 0}}, {4, 8, 12}, {4, 8, 12}},
        {"two stoppers at the foot", 3, {{6, 12}, {9, 8}}, {}, {4}},
        {"two stoppers over a light", 3, {{6, 8}, {9, 4}}, {12}, {0, 12}},
        {"two stoppers at the top over a light", 3, {{6, 4}, {9, 0}}, {8, 12}, {8, 12}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        std::vector<int>& current = test.panel == 2 ? Level::A2PuzzleCurrent : Level::A3PuzzleCurrent;
        const ElementList& cells = test.panel == 2 ? Level::A2HighlightList : Level::A3HighlightList;
        const ElementList& buttons = test.panel == 2 ? Level::A2ButtonList : Level::A3ButtonList;
        for (const auto& [tile, cell] : test.stoppers) BareLevel::moveTile(current, tile, cell);
        // Lights the cells without pressing a button, so the stamp checked below can come only
        // from the one drop.
        for (int cell : test.lit) LevelBase::stateSet(cells[std::size_t(cell)], 1);
        BareLevel::dropInto(buttons, {0});
        EXPECT_EQ(BareLevel::litCells(cells), test.after);
        EXPECT_TRUE(LevelBase::wasStamped(buttons[0])) << "the button presses either way";
    }
}

TEST(Level157, OnlyAStopperIsPickedAndItTradesPlacesWithAnyTileOfItsPanel) {
    BareLevel level;
    BareLevel::standIn(Level::camA2);
    BareLevel::tap(Level::A2Tile05);
    EXPECT_FALSE(Level::swap.isPicked()) << "a plain tile is not picked";
    BareLevel::tap(Level::A2Tile03);
    EXPECT_TRUE(Level::swap.isPicked());
    BareLevel::tap(Level::A2Tile03);
    EXPECT_FALSE(Level::swap.isPicked()) << "a second tap drops it";
    BareLevel::tap(Level::A2Tile03);
    BareLevel::standIn(Level::camAcross);
    // One step lets the rules see that the player now stands in another view.
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked()) << "leaving the panel drops it";

    BareLevel::standIn(Level::camA2);
    BareLevel::tap(Level::A2Tile03);
    BareLevel::run(0.2f);
    BareLevel::tap(Level::A2Tile09);
    // The array changes at the second tap, while the tiles themselves still have to travel; their
    // positions are checked after the run below.
    EXPECT_EQ(Level::A2PuzzleCurrent[3], 9);
    EXPECT_EQ(Level::A2PuzzleCurrent[9], 3);
    BareLevel::tap(Level::A2Tile05);
    EXPECT_EQ(Level::A2PuzzleCurrent[5], 5) << "no tile answers while two change places";
    BareLevel::run(0.6f);
    EXPECT_EQ(BareLevel::local(Level::A2Tile03), (Vec3{9, 0, 0}));
    EXPECT_EQ(BareLevel::local(Level::A2Tile09), (Vec3{3, 0, 0}));
    EXPECT_FALSE(Level::swap.isExchanging());
}

TEST(Level157, AResetDarkensThePanelAndLeavesItsStoppers) {
    BareLevel level;
    BareLevel::moveTile(Level::A3PuzzleCurrent, 6, 12);
    // The stopper on cell 12 sends column 0's light up to 8, while the other two reach the foot at
    // 13 and 14.
    BareLevel::dropInto(Level::A3ButtonList, {0, 1, 2});
    EXPECT_EQ(BareLevel::litCells(Level::A3HighlightList), (std::vector<int>{8, 13, 14}));
    BareLevel::tap(Level::A3Reset);
    BareLevel::run(0.5f);
    EXPECT_TRUE(BareLevel::litCells(Level::A3HighlightList).empty());
    EXPECT_EQ(Level::A3PuzzleCurrent[6], 12);
}

TEST(Level157, TheThirdPanelFreesTheBoatsKey) {
    BareLevel level;
    // Its stoppers start on cells 6 and 9, which hold the second and third columns' upper lights; moved to 4 and 8
    // they hold the first column's top light over an empty middle, and on 11 and 15 the last column's two over its
    // empty foot.
    BareLevel::dropInto(Level::A3ButtonList, {1, 1, 2, 2, 2});
    BareLevel::moveTile(Level::A3PuzzleCurrent, 6, 4);
    BareLevel::moveTile(Level::A3PuzzleCurrent, 9, 8);
    BareLevel::dropInto(Level::A3ButtonList, {0, 0});
    // Seven of the nine lights are lit here, so the lock must still hold.
    EXPECT_FALSE(LevelBase::wasStamped(Level::Key0Lock));
    // Lights already lit stay where they are when their stopper is moved away, which is what lets
    // two stoppers serve several columns in turn.
    BareLevel::moveTile(Level::A3PuzzleCurrent, 6, 11);
    BareLevel::moveTile(Level::A3PuzzleCurrent, 9, 15);
    // The first light aims for 15, is sent past the stoppers on 15 and 11 and rests on 7; the
    // second rests above it on 3.
    BareLevel::dropInto(Level::A3ButtonList, {3, 3});
    ASSERT_EQ(BareLevel::litCells(Level::A3HighlightList), (std::vector<int>{0, 2, 3, 5, 7, 10, 12, 13, 14}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::Key0Lock));
    EXPECT_TRUE(Level::key0PickUp->usable);
    BareLevel::tap(Level::key0PickUp);
    EXPECT_TRUE(BareLevel::holds(Items::Key0));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3_GetKey0));
}

TEST(Level157, TheBoatSailsOnItsKeyAndHoldsTheWayBackWhileItIsAway) {
    BareLevel level;
    CameraControls::takeItem(Items::Key0);
    BareLevel::use(Items::Key0, Level::boatPanel);
    EXPECT_TRUE(BareLevel::holds(Items::Key0)) << "the key goes only into its slot";
    BareLevel::use(Items::Key0, Level::key0Base);
    EXPECT_FALSE(BareLevel::holds(Items::Key0));
    EXPECT_TRUE(Level::key0Placed->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::boatPanel));
    ASSERT_TRUE(Level::boatForward->usable);

    BareLevel::standDeep({Level::camMain, Level::camAcross, Level::camCannonCross, Level::camBoat});
    BareLevel::tap(Level::boatForward);
    // The lock index limits how far back down the camera stack the player may go: above 1 while
    // the boat is away, 1 again once it is home.
    const int locked = CameraControls::cameraStackLockIndex;
    EXPECT_GT(locked, 1);
    // The two runs place the landing between 1 and 2.1 seconds after the tap; the way ashore opens
    // only then.
    BareLevel::run(1);
    EXPECT_FALSE(Level::zoomPlanks->usable);
    BareLevel::run(1.1f);
    EXPECT_TRUE(Level::zoomPlanks->usable);
    // A save at the far shore keeps the player on the boat.
    const Bytes saved = BareLevel::writtenBlock();
    // Clears the state and the lock before reading, so the index checked afterwards comes from the
    // block and is not left over from the trip.
    Level::initState();
    CameraControls::unlockCameraStackLimit();
    BareLevel::readBlock(saved);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, locked);

    BareLevel::tap(Level::boatBackward);
    BareLevel::step();
    EXPECT_FALSE(Level::zoomPlanks->usable) << "the way ashore closes as the boat turns back";
    EXPECT_EQ(CameraControls::cameraStackLockIndex, locked);
    // The lock outlasts the turn and is let go only when the boat's state is back at 0.
    BareLevel::run(2.1f);
    EXPECT_FLOAT_EQ(Level::Boat->current, 0);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
}

TEST(Level157, TheCannonFiresOnlyLoadedAndBlastsTheTemplesDoorsOnce) {
    BareLevel level;
    BareLevel::standDeep({Level::camMain, Level::camAcross, Level::camCannonCross, Level::camCannon});
    BareLevel::drag(Level::CannonLeverPlaced, {-2, 0});
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::CannonProjectile)) << "an empty cannon does not fire";
    // Pulled without effect, the lever returns to 0 and can be pulled again.
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::CannonLeverPlaced->current, 0);

    // The same tap is tried again at the end, after the doors are broken, and then frees the page.
    BareLevel::tap(Level::note2Target);
    EXPECT_FALSE(Level::note2->usable) << "the page lies behind a door still shut";
    CameraControls::takeItem(Items::CannonBall);
    BareLevel::use(Items::CannonBall, Level::Cannon);
    EXPECT_TRUE(Level::CannonballPlaced->visible);
    // The ball shows in the cannon at once, but loading is given time to end before the lever is
    // pulled.
    BareLevel::run(1.6f);
    BareLevel::drag(Level::CannonLeverPlaced, {-2, 0});
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::CannonProjectile));
    EXPECT_FALSE(Level::CannonLeverPlaced->usable);
    // The way on opens and the quest closes with the shot itself, before the projectile has
    // reached the doors.
    EXPECT_TRUE(Level::zoomShaft->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceCannonBall_UseCannon));
    ASSERT_TRUE(CameraControls::cameraSignalPush.has_value());
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camProjectile);
    BareLevel::walkOn();
    BareLevel::run(1.5f);
    for (Element* door : Level::TikiHouseDoorList) EXPECT_TRUE(LevelBase::wasStamped(door));
    ASSERT_TRUE(CameraControls::cameraSignalPush.has_value());
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camCannon) << "back at the cannon under the look";
    BareLevel::run(0.3f);
    EXPECT_FALSE(Level::CannonProjectile->visible);

    BareLevel::tap(Level::note2Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note2Rock));
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::note2Target->usable);
}

TEST(Level157, ReachingThePortalRoomClosesTheClimbOnce) {
    BareLevel level;
    // A step taken elsewhere must leave the quest open, so that closing it below is due to the
    // view and not to time passing.
    BareLevel::step();
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::BreakPlanks3_ClimbDown));
    BareLevel::standIn(Level::camPortalRoom);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::BreakPlanks3_ClimbDown));
}

TEST(Level157, TheSecretTilePassesThroughTheHandAndIsRememberedAtOnce) {
    BareLevel level;
    CameraControls::takeItem(Items::Hammer);
    // One blow on either part named here opens the whole chest: both SSchest elements are stamped
    // and the tile becomes usable.
    BareLevel::use(Items::Hammer, Level::SSchest1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SSchest0));
    EXPECT_TRUE(LevelBase::wasStamped(Level::SSchest1));
    EXPECT_FALSE(Level::SSchest0->usable);
    ASSERT_TRUE(Level::SStile1->usable);
    BareLevel::tap(Level::SStile1);
    EXPECT_TRUE(BareLevel::holds(Items::SecretTile));
    EXPECT_EQ(Level::secretTileByte(), 1);
    // Forgetting the player's save and loading it again makes the byte come from what was written,
    // not from memory.
    PlayerSave::forget();
    PlayerSave::init();
    EXPECT_EQ(Level::secretTileByte(), 1) << "the player's save was written at once";
    // The two runs place the moment the tile leaves the hand between 0.45 and 0.55 seconds after
    // the tap.
    BareLevel::run(0.45f);
    EXPECT_TRUE(BareLevel::holds(Items::SecretTile));
    BareLevel::run(0.1f);
    EXPECT_FALSE(BareLevel::holds(Items::SecretTile));
    EXPECT_TRUE(BareLevel::holds(Items::Hammer));
    // The secret tile belongs to no quest, so finding it closes none.
    for (const std::string& quest : BareLevel::allQuests()) EXPECT_TRUE(LevelBase::isQuestOpen(quest));
}

TEST(Level157, WithAFullHandTheSecretTileWaitsInItsChest) {
    BareLevel level;
    // Six items fill the hand, with the valve in the last slot.
    for (Items item : {Items::Hammer, Items::Key0, Items::Key1, Items::Key2, Items::Key3, Items::Valve})
        CameraControls::takeItem(item);
    // Made usable directly, because breaking the chest is not what is tested here.
    Level::SStile1->usable = true;
    BareLevel::tap(Level::SStile1);
    EXPECT_TRUE(Level::SStile1->visible);
    EXPECT_TRUE(Level::SStile1->usable);
    // The find is remembered even though the tile could not be taken, and the byte does not stop a
    // later tap from taking it in the same play.
    EXPECT_EQ(Level::secretTileByte(), 1);
    BareLevel::run(1);
    EXPECT_TRUE(BareLevel::holds(Items::Valve)) << "the timer takes nothing else from the hand";
    // Slots count from 0, so index 5 is the sixth; emptying it makes room for the tile.
    CameraControls::selectedItemIndex = 5;
    CameraControls::removeUsedItem();
    BareLevel::tap(Level::SStile1);
    EXPECT_TRUE(BareLevel::holds(Items::SecretTile));
}

TEST(Level157, AnExchangeSavedOnItsWayEndsAfterTheRestore) {
    BareLevel level;
    BareLevel::standIn(Level::camA3);
    BareLevel::tap(Level::A3Tile09);
    BareLevel::run(0.2f);
    BareLevel::tap(Level::A3Tile00);
    BareLevel::run(0.2f);
    const Bytes saved = BareLevel::writtenBlock();
    // The exchange is under way here, and its clock must go on from this value after the restore
    // instead of starting at 0.
    const float halfway = Level::swap.swapTime;
    BareLevel::restoreWithStack(saved, {&Level::camMain, &Level::camAcross, &Level::camA3});
    EXPECT_EQ(Level::swap.swap1, Level::A3Tile09);
    EXPECT_EQ(Level::swap.swap2, Level::A3Tile00);
    EXPECT_GE(Level::swap.swapTime, halfway);
    // The array was already exchanged at the second tap, so the block holds the final cells while
    // the tiles are still between them.
    EXPECT_EQ(Level::A3PuzzleCurrent[9], 0);
    BareLevel::run(0.6f);
    EXPECT_EQ(BareLevel::local(Level::A3Tile09), (Vec3{0, 0, 0}));
    EXPECT_EQ(BareLevel::local(Level::A3Tile00), (Vec3{9, 0, 0}));

    // With nothing picked both tiles are saved as none.
    const Bytes idle = BareLevel::writtenBlock();
    BareLevel::restoreWithStack(idle, {&Level::camMain});
    EXPECT_EQ(Level::swap.swap1, nullptr);
    EXPECT_EQ(Level::swap.swap2, nullptr);
}

TEST(Level157, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes good = BareLevel::writtenBlock();
    // The undamaged block must be accepted first; otherwise the throws below would prove nothing
    // about the damage.
    BareLevel::readBlock(good);
    // The first tile cell of the second panel follows the two elements, the two places, the clock and the view.
    constexpr std::size_t A2Cells = 4 + 4 + 12 + 12 + 4 + 4 + 4;
    // The values sit just where a check must catch them: 700 lies beyond the 542 bindings, cell 3
    // is already held by tile 3, and 16 is the first number past cells 0 to 15. Cutting two bytes
    // leaves the last value half there.
    const Bytes damaged[] = {
        withValueAt(good, 0, 700),             // the picked tile is no element of the level
        withValueAt(good, 0, 5),               // nor one of the panels' tiles
        withValueAt(good, A2Cells, 3),         // a cell held by two tiles
        withValueAt(good, A2Cells + 8, 16),    // a cell off the panel
        Bytes(good.begin(), good.end() - 2),   // cut short
        withValueAt(good, good.size() - 4, -3) // the way back locked below its floor
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
