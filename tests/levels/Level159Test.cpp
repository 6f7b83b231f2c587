#include "levels/episode5/159/Level159.h"
#include "core/LevelData.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "levels/common/TeleportFade.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level159;
using Items = Level159::Items;
using Quest = Level159::Quest;

/// The level's elements as its start leaves them, each on an object of its own: house tile t at (0.1t, 0, 0) in its
/// board, so that the cell a tile stands on can be read from where it stands; the player in the first view.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(159);
        for (const ElementList* tiles : {&Level::H1TileList, &Level::H2TileList, &Level::H3TileList})
            for (std::size_t t = 0; t < tiles->size(); ++t) (*tiles)[t]->gameObject->setLocalPosition(place(int(t)));
        for (std::size_t t = 0; t < Level::F2TileList.size(); ++t)
            Level::F2TileList[t]->gameObject->setLocalPosition(place(int(t)));
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static Vec3 place(int cell) { return {0.1f * float(cell), 0, 0}; }
    static Vec3 local(const Element* element) { return element->gameObject->localPosition(); }
    static std::vector<int> lit(const ElementList& lights) {
        std::vector<int> on;
        for (std::size_t i = 0; i < lights.size(); ++i)
            if (lights[i]->current > 0.5f) on.push_back(int(i));
        return on;
    }
    /// Presses the two buttons of a line's row one after the other, and lets them spring back.
    static void switchLine(const ElementList& buttons, const Level::Lines& lines, int row) {
        tap(buttons[std::size_t(lines[std::size_t(row)][0])]);
        step();
        tap(buttons[std::size_t(lines[std::size_t(row)][1])]);
        run(0.7f);
    }
    static void switchLines(const ElementList& buttons, const Level::Lines& lines, std::span<const int> rows) {
        for (const int row : rows) switchLine(buttons, lines, row);
    }
    /// Picks the first tile and sends it to the second's cell.
    static void exchange(Element* picked, Element* partner) {
        tap(picked);
        step();
        tap(partner);
        run(0.6f);
    }
    /// One pull of the pump handle by this much of the pointer, let go, and the handle back at rest.
    static void pull(Element* pump, float down) {
        pump->focused = true;
        CameraControls::difference = {0, down, 0};
        CameraControls::differenceFrame = {0, down, 0};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
        CameraControls::differenceFrame = {};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::DragEnd);
        pump->focused = false;
        CameraControls::difference = {};
        run(1);
    }
    /// Stands in this view with the first view behind it, so that a lock of the way back shows.
    static void standDeepIn(Element* camera) {
        standIn(Level::camMain);
        CameraControls::cameraStack.emplace_back().reference = camera;
    }
    /// Fills every slot of the inventory with the cranks.
    static void fillInventory() {
        for (Items crank :
             {Items::HandleC1, Items::HandleC2, Items::HandleC3, Items::HandleF1, Items::HandleF2, Items::HandleF3})
            ASSERT_TRUE(CameraControls::takeItem(crank));
    }
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [item](const auto& held) { return held && held->itemId == int(item); });
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level159, TheBindingsKeepTheOrderOfTheSaveAndTheListsRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 698u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "key0Lock"},
        {38, "H1Frame.H1Tile5"},
        {45, "H1Frame.H1Tile0"},
        {149, "F2Frame.F2Tile00"},
        {166, "F3Frame.F3Tile16"},
        {209, "A1Frame.A1Button00"},
        {224, "A1Frame.A1Laser17"},
        {436, "Ferry1.SpinnerWheelF1.HandleF1Placed"},
        {515, "camMain"},
        {538, "Portal"},
        {565, "A3Frame"},
        {697, "DoorFooterBig.StoneDoor.StoneDoorHint"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::H1TileList[0], Level::H1Tile0);
    EXPECT_EQ(Level::F3TileList[16], Level::F3Tile16);
    EXPECT_EQ(Level::A1LaserList[17]->gameObject->name, "A1Frame.A1Laser17");
    EXPECT_EQ(Level::zoomFerryIslandList.front(), Level::zoomFerryIsland2);
    EXPECT_EQ(Level::zoomNoteList.size(), 1u);
    EXPECT_EQ(Level::barrel11_List, (ElementList{Level::barrel11_0, Level::barrel11_7}));
}

TEST(Level159, TheStartLocksWhatTheStoryOpens) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    for (Element* locked : {Level::zoomPathway, Level::zoomPortalIsland, Level::zoomFerryIsland, Level::zoomSky,
                            Level::zoomCliffs, Level::zoomFerryIsland2, Level::zoomSky3, Level::zoomCliffLvl3,
                            Level::CrystalRedPickup, Level::HandleC1Pickup, Level::HandleF3Pickup, Level::key0Pickup,
                            Level::key1Pickup, Level::CrystalBluePlaced, Level::note2})
        EXPECT_FALSE(locked->usable) << locked->gameObject->name;
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    EXPECT_TRUE(Level::CrystalBluePickup->usable);
    EXPECT_TRUE(Level::laserBeamW->visible);
    EXPECT_FALSE(Level::laserBeamB->visible);
    EXPECT_FALSE(Level::laserBeamR->visible);
    EXPECT_FLOAT_EQ(Level::laserBeamR->laserMaxLength, 1000);
    for (Element* crank : {Level::HandleF1Placed, Level::HandleF2Placed, Level::HandleF3Placed}) {
        EXPECT_FALSE(crank->visible);
        EXPECT_EQ(crank->axis, Vec3::up);
        EXPECT_EQ(crank->repeatMode, RepeatMode::Clamp);
    }
    EXPECT_EQ(Level::H1PuzzlePositions[4], BareLevel::place(4));
    EXPECT_EQ(Level::HSetKeysPositions, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(Level::hotspots2.size(), 3u);
    EXPECT_EQ(LevelBase::itemTransforms.size(), 11u);
}

// A second play in the same run starts afresh, whatever the first left behind.
TEST(Level159, AStartForgetsTheLastPlay) {
    BareLevel level;
    BareLevel::tap(Level::F2Tile12);
    Level::H1PuzzleCurrent[0] = 3;
    Level::H2PuzzlePhase = 2;
    Level::HSetKeysPositions[1] = 0;
    Level::teleportTime = 5;
    Level::initState();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::H1PuzzleCurrent[0], 0);
    EXPECT_EQ(Level::H2PuzzlePhase, 0);
    EXPECT_EQ(Level::HSetKeysPositions, (std::vector<int>{-1, -1, -1}));
    EXPECT_FLOAT_EQ(Level::teleportTime, 0);
}

TEST(Level159, APairOfButtonsSwitchesTheLineBetweenThem) {
    BareLevel level;
    const ElementList& buttons = Level::A1ButtonList;
    // No line joins 0 and 8: both go down and come up, and nothing lights.
    BareLevel::tap(buttons[0]);
    BareLevel::step();
    BareLevel::tap(buttons[8]);
    BareLevel::step();
    EXPECT_GT(buttons[8]->current, 0);
    BareLevel::run(0.7f);
    EXPECT_TRUE(BareLevel::lit(Level::A1LaserList).empty());
    EXPECT_TRUE(BareLevel::lit(buttons).empty());
    // A second tap on the pressed button lets it up again.
    BareLevel::tap(buttons[4]);
    BareLevel::run(0.4f);
    BareLevel::tap(buttons[4]);
    BareLevel::run(0.4f);
    EXPECT_TRUE(BareLevel::lit(buttons).empty());
    // Twice the same line leaves it dark again.
    BareLevel::switchLine(buttons, Level::A1PuzzleLines, 5);
    EXPECT_EQ(BareLevel::lit(Level::A1LaserList), (std::vector<int>{5}));
    EXPECT_TRUE(Level::A1LaserList[5]->visible);
    BareLevel::switchLine(buttons, Level::A1PuzzleLines, 5);
    EXPECT_TRUE(BareLevel::lit(Level::A1LaserList).empty());
    EXPECT_FALSE(Level::A1LaserList[5]->visible);
    // A tap on a neighbour while the released button is still coming up switches their line.
    BareLevel::tap(buttons[0]);
    BareLevel::run(0.4f);
    BareLevel::tap(buttons[0]);
    BareLevel::run(0.1f);
    BareLevel::tap(buttons[1]);
    BareLevel::run(0.7f);
    EXPECT_EQ(BareLevel::lit(Level::A1LaserList), (std::vector<int>{0}));
}

TEST(Level159, TheThreeLinePanelsOpenTheStoneDoor) {
    BareLevel level;
    // A1's targets are the diagonals that are no targets of the other two.
    BareLevel::switchLines(Level::A1ButtonList, Level::A1PuzzleLines, Level::A1PuzzleCorrect);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A1Highlight));
    BareLevel::switchLines(Level::A2ButtonList, Level::A2PuzzleLines, {{31, 0, 1, 8, 13, 20, 21}});
    EXPECT_FALSE(LevelBase::wasStamped(Level::A2Highlight)) << "one line too many";
    // The extra line fading counts as dark at once.
    BareLevel::tap(Level::A2ButtonList[2]);
    BareLevel::step();
    BareLevel::tap(Level::A2ButtonList[4]);
    BareLevel::run(0.05f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A2Highlight));
    BareLevel::run(0.7f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::StoneDoor));
    // A solved panel takes no more taps.
    BareLevel::switchLine(Level::A1ButtonList, Level::A1PuzzleLines, 0);
    EXPECT_TRUE(BareLevel::lit(Level::A1ButtonList).empty());
    EXPECT_EQ(BareLevel::lit(Level::A1LaserList), (std::vector<int>{23, 24, 25, 26, 27, 28}));
    BareLevel::switchLines(Level::A3ButtonList, Level::A3PuzzleLines, Level::A3PuzzleCorrect);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A3Highlight));
    EXPECT_TRUE(LevelBase::wasStamped(Level::StoneDoor));
    EXPECT_TRUE(Level::zoomPathway->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleSetA));
}

TEST(Level159, AnIslandCellLightsItsNeighbours) {
    BareLevel level;
    const struct {
        const ElementList& cells;
        Element* tapped;
        std::vector<int> lit;
    } cases[] = {
        {Level::F1HighlightList, Level::F1Highlight00, {1, 4, 5}},
        {Level::F1HighlightList, Level::F1Highlight05, {0, 1, 2, 4, 6, 8, 9, 10}},
        {Level::F2HighlightList, Level::F2Highlight13, {8, 9, 10, 14}},
        {Level::F3HighlightList, Level::F3Highlight09, {3, 4, 8, 13, 14}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.tapped->gameObject->name);
        BareLevel::tap(test.tapped);
        BareLevel::run(0.5f);
        EXPECT_EQ(BareLevel::lit(test.cells), test.lit);
        BareLevel::tap(Level::F1Reset);
        BareLevel::tap(Level::F2Reset);
        BareLevel::tap(Level::F3Reset);
        BareLevel::run(0.6f);
        EXPECT_TRUE(BareLevel::lit(test.cells).empty());
    }
}

TEST(Level159, TheBlockerTradesPlacesAndShieldsItsCell) {
    BareLevel level;
    BareLevel::standIn(Level::camF2);
    BareLevel::step();
    EXPECT_FALSE(Level::F2Tile03->usable) << "nothing picked";
    EXPECT_TRUE(Level::F2Tile12->usable);
    BareLevel::tap(Level::F2Tile03);
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::tap(Level::F2Tile12);
    EXPECT_EQ(Level::swap.swap1, Level::F2Tile12);
    BareLevel::step();
    EXPECT_TRUE(Level::F2Tile03->usable);
    BareLevel::tap(Level::F2Tile12);
    EXPECT_FALSE(Level::swap.isPicked()) << "tapped again";
    BareLevel::exchange(Level::F2Tile12, Level::F2Tile03);
    EXPECT_EQ(Level::F2PuzzleCurrent[3], 12);
    EXPECT_EQ(Level::F2PuzzleCurrent[12], 3);
    EXPECT_EQ(BareLevel::local(Level::F2Tile12), BareLevel::place(3));
    EXPECT_EQ(BareLevel::local(Level::F2Tile03), BareLevel::place(12));
    // Cell 3 is shielded now; cell 12 is not.
    BareLevel::tap(Level::F2Highlight07);
    BareLevel::tap(Level::F2Highlight08);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::lit(Level::F2HighlightList), (std::vector<int>{2, 4, 5, 6, 9, 10, 11, 12, 13}));
    // A pick does not outlive the view.
    BareLevel::tap(Level::F2Tile12);
    BareLevel::standIn(Level::camFerry);
    BareLevel::run(0.3f);
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_FLOAT_EQ(Level::F2Tile12->current, 0);
}

// The cranks' grids, each solved the way the walkthrough solves it, free their cranks; a reset darkens a solved grid
// and leaves its crank free.
TEST(Level159, TheIslandGridsFreeTheirCranks) {
    BareLevel level;
    BareLevel::standIn(Level::camF1);
    for (Element* cell : {Level::F1Highlight00, Level::F1Highlight06, Level::F1Highlight12, Level::F1Highlight15})
        BareLevel::tap(cell);
    BareLevel::run(2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::handleF1Lock));
    EXPECT_TRUE(Level::HandleF1Pickup->usable);
    EXPECT_FLOAT_EQ(Level::handleF1Lock->current, 1);
    BareLevel::tap(Level::F1Reset);
    BareLevel::run(0.6f);
    EXPECT_TRUE(BareLevel::lit(Level::F1HighlightList).empty());
    EXPECT_TRUE(Level::HandleF1Pickup->usable);

    BareLevel::standIn(Level::camF2);
    BareLevel::exchange(Level::F2Tile12, Level::F2Tile05);
    BareLevel::tap(Level::F2Highlight00);
    BareLevel::exchange(Level::F2Tile12, Level::F2Tile10);
    BareLevel::tap(Level::F2Highlight07);
    BareLevel::tap(Level::F2Highlight15);
    BareLevel::exchange(Level::F2Tile12, Level::F2Tile08);
    BareLevel::tap(Level::F2Highlight12);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::lit(Level::F2HighlightList), (std::vector<int>{1, 2, 3, 4, 6, 9, 11, 13, 14}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::handleF2Lock));
    // The solved grid's tiles no longer answer.
    BareLevel::tap(Level::F2Tile12);
    EXPECT_FALSE(Level::swap.isPicked());
}

TEST(Level159, ACrankCarriesItsFerryAndTheWayBackWaitsForIt) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::HandleF1));
    ASSERT_TRUE(CameraControls::takeItem(Items::HandleC2));
    BareLevel::use(Items::HandleF1, Level::SpinnerWheelF2);
    EXPECT_FALSE(Level::HandleF2Placed->visible) << "a crank of another island";
    BareLevel::use(Items::HandleC2, Level::SpinnerWheelF2);
    EXPECT_TRUE(Level::HandleF2Placed->visible);
    EXPECT_FALSE(Level::SpinnerWheelF2->usable);
    BareLevel::standDeepIn(Level::camFerry2);
    const struct { float released, rests; } cases[] = {{0.6f, 1}, {0.4f, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.released);
        LevelBase::stateSet(Level::HandleF2Placed, test.released, true);
        BareLevel::step();
        EXPECT_EQ(CameraControls::cameraStackLockIndex, 2) << "no way back while it crosses";
        BareLevel::run(1);
        EXPECT_FLOAT_EQ(Level::Ferry2->current, test.rests);
        EXPECT_EQ(Level::zoomFerryIsland3->usable, test.rests == 1);
    }
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
    LevelBase::stateSet(Level::HandleF2Placed, 1, true);
    BareLevel::step();
    BareLevel::tap(Level::zoomFerryReturn);
    BareLevel::step();
    EXPECT_FLOAT_EQ(Level::Ferry2->current, 0);
}

TEST(Level159, TheCliffGridsCountTheirLitCells) {
    BareLevel level;
    const struct {
        const ElementList& cells;
        Element* lock;
        std::vector<int> lit;
        bool solved;
    } cases[] = {
        {Level::C1HighlightList, Level::handleC1Lock, {0, 1, 2, 3}, false},
        {Level::C2HighlightList, Level::handleC2Lock, {0, 1, 3, 8}, false},
        {Level::C1HighlightList, Level::handleC1Lock, {0, 1, 2}, true},
        {Level::C2HighlightList, Level::handleC2Lock, {1, 2, 3, 8}, true},
        {Level::C3HighlightList, Level::handleC3Lock, {0, 1, 5, 6, 9, 11, 12, 15}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.lit.size());
        for (std::size_t g = 0; g < test.cells.size(); ++g)
            if ((test.cells[g]->current > 0.5f) != (std::ranges::find(test.lit, int(g)) != test.lit.end()))
                BareLevel::tap(test.cells[g]);
        BareLevel::run(0.5f);
        EXPECT_EQ(BareLevel::lit(test.cells), test.lit);
        EXPECT_EQ(LevelBase::wasStamped(test.lock), test.solved);
    }
    // A solved grid keeps its cells.
    BareLevel::tap(Level::C1Highlight0);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::lit(Level::C1HighlightList), (std::vector<int>{0, 1, 2}));
}

TEST(Level159, ThreePullsOfThePumpRaiseTheElevator) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::HandleF3));
    BareLevel::use(Items::HandleF3, Level::elevatorC1Frame);
    EXPECT_TRUE(Level::handleC1Placed->visible);
    BareLevel::standDeepIn(Level::camCliffElevator1);
    BareLevel::pull(Level::handleC1Placed, 1 / 0.7f);
    EXPECT_NEAR(Level::elevatorC1->current, 0.38f, 1e-5f);
    EXPECT_FLOAT_EQ(Level::handleC1Placed->current, 0) << "springs back";
    EXPECT_GT(CameraControls::cameraStackLockIndex, 1) << "the way back waits for the foot";
    BareLevel::pull(Level::handleC1Placed, 1 / 0.7f);
    EXPECT_FALSE(Level::zoomCliffLvl1->usable);
    BareLevel::pull(Level::handleC1Placed, 1 / 0.7f);
    EXPECT_FLOAT_EQ(Level::elevatorC1->current, 1);
    EXPECT_TRUE(Level::zoomCliffLvl1->usable);
    // The reset lets it down at half a unit a second, once it is pressed, and comes up at the foot.
    BareLevel::tap(Level::elevatorC1Reset);
    BareLevel::run(0.5f);
    BareLevel::pull(Level::handleC1Placed, 1 / 0.7f);
    EXPECT_LT(Level::elevatorC1->current, 1) << "no lift while it sinks";
    BareLevel::run(2);
    // It comes to rest within a hundredth of its foot, where the reset lets go.
    EXPECT_NEAR(Level::elevatorC1->current, 0, 0.01f);
    BareLevel::run(0.6f);
    EXPECT_FLOAT_EQ(Level::elevatorC1Reset->current, 0);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
}

// The first push of H1 sends its sliders down the board: 5 and 2 down the right-hand column, 0 one cell down onto 6.
TEST(Level159, APushSendsTheSlidersAsFarAsTheGapsLetThem) {
    BareLevel level;
    BareLevel::tap(Level::H1Button);
    EXPECT_EQ(Level::H1PuzzleCurrent, (std::vector<int>{3, 1, 5, 0, 4, 8, 6, 7, 2}));
    EXPECT_EQ(Level::H1PuzzlePhase, 1);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::H1Highlight1->current, 1);
    EXPECT_FLOAT_EQ(Level::H1Highlight0->current, 0);
    BareLevel::run(3);
    EXPECT_EQ(BareLevel::local(Level::H1Tile5), BareLevel::place(8));
    // A loose tile trades with a gap, never with a slider; the push lets a picked one go.
    BareLevel::exchange(Level::H1Tile4, Level::H1Tile6);
    EXPECT_EQ(Level::H1PuzzleCurrent[4], 4);
    EXPECT_TRUE(Level::swap.isPicked()) << "the slider is no partner";
    BareLevel::tap(Level::H1Button);
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::run(0.6f);
    BareLevel::tap(Level::H1Reset);
    EXPECT_EQ(Level::H1PuzzleCurrent, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(BareLevel::local(Level::H1Tile5), BareLevel::place(5));
    EXPECT_EQ(Level::H1PuzzlePhase, 0);
}

TEST(Level159, TheHouseBoardsGiveTheKeysAndTheRedCrystal) {
    BareLevel level;
    const struct {
        Level::HouseBoard board;
        std::vector<std::vector<int>> loose;
    } cases[] = {
        {Level::boardH1(), {{1}, {4}, {4}, {6}}},
        {Level::boardH2(), {{2, 7}, {5, 8}}},
        {Level::boardH3(),
         {{1, 2, 3, 5},
          {1, 2, 3, 6},
          {1, 2, 3, 4},
          {1, 2, 4, 8},
          {1, 2, 3, 7},
          {0, 1, 2, 15},
          {0, 2, 7, 8},
          {2, 3, 4, 9}}},
    };
    for (const auto& test : cases) {
        const Level::HouseBoard& board = test.board;
        SCOPED_TRACE(board.button->gameObject->name);
        for (const std::vector<int>& cells : test.loose) {
            // Each loose tile that stands where none is wanted goes to a wanted cell that no loose tile holds.
            for (std::size_t t = 0; t < board.tiles.size(); ++t) {
                if (board.kinds[t] != Level::Loose || std::ranges::find(cells, board.current[t]) != cells.end())
                    continue;
                for (const int cell : cells) {
                    const int there = board.tileOn(cell);
                    if (board.kinds[std::size_t(there)] != Level::Gap) continue;
                    BareLevel::exchange(board.tiles[t], board.tiles[std::size_t(there)]);
                    break;
                }
            }
            BareLevel::tap(board.button);
            BareLevel::run(0.6f);
        }
        EXPECT_TRUE(board.solved());
        BareLevel::run(0.6f);
        EXPECT_TRUE(LevelBase::wasStamped(board.lock));
        EXPECT_TRUE(board.reward->usable);
    }
}

TEST(Level159, TheKeysOnTheBasesSetTheHandlesReach) {
    BareLevel level;
    const auto placeKeys = [](std::vector<int> keys) {
        for (std::size_t b = 0; b < 3; ++b) {
            Level::keyPlacedList[b]->visible = keys[b] >= 0;
            Level::HSetKeysPositions[b] = keys[b];
        }
        BareLevel::step();
    };
    const struct {
        std::vector<int> keys;
        float handle, min, max;
    } cases[] = {
        {{-1, -1, -1}, 0, 0, 0},          {{0, -1, 1}, 0, 0, 0},
        {{-1, 0, -1}, 0, 0, 0.5f},        {{-1, 0, -1}, 0.5f, 0, 0.5f},
        {{-1, -1, -1}, 0.5f, 0.5f, 0.5f}, {{0, -1, 1}, 0.5f, 0.5f, 1},
        {{0, -1, 1}, 1, 0.5f, 1},         {{0, 1, -1}, 1, 1, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.handle);
        LevelBase::boundsSet(Level::HandleHouse, 0, 1);
        LevelBase::stateSet(Level::HandleHouse, test.handle, true);
        placeKeys(test.keys);
        EXPECT_FLOAT_EQ(Level::HandleHouse->min, test.min);
        EXPECT_FLOAT_EQ(Level::HandleHouse->max, test.max);
        EXPECT_EQ(Level::zoomSky2->usable, test.handle == 0.5f);
    }
    // A drag holds the bounds of the stop it began on.
    LevelBase::boundsSet(Level::HandleHouse, 0, 1);
    LevelBase::stateSet(Level::HandleHouse, 0, true);
    placeKeys({0, 1, -1});
    BareLevel::drag(Level::HandleHouse, {-2, 0});
    EXPECT_FLOAT_EQ(Level::HandleHouse->current, 0.5f);
    BareLevel::run(1);
    EXPECT_TRUE(Level::zoomSky2->usable);
    EXPECT_FLOAT_EQ(Level::DrawBridgeEnd->current, 0.5f);
    EXPECT_FLOAT_EQ(Level::houseBlocker0->current, 1);
}

TEST(Level159, AKeyGoesOnAFreeBaseAndComesBackUnlessTheSlotsAreFull) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Key0));
    ASSERT_TRUE(CameraControls::takeItem(Items::Key1));
    BareLevel::use(Items::Key1, Level::keyBase1);
    EXPECT_TRUE(Level::keyPlaced1->visible);
    EXPECT_EQ(Level::HSetKeysPositions, (std::vector<int>{-1, 1, -1}));
    // A base that holds a key gives it back, whatever is in hand.
    BareLevel::use(Items::Key0, Level::keyBase1);
    EXPECT_FALSE(Level::keyPlaced1->visible);
    EXPECT_TRUE(BareLevel::holds(Items::Key1));
    EXPECT_TRUE(BareLevel::holds(Items::Key0));
    BareLevel::use(Items::Key0, Level::keyBase2);
    EXPECT_EQ(Level::HSetKeysPositions, (std::vector<int>{-1, -1, 0}));
    BareLevel::use(Items::Key1, Level::keyBase0);
    // With every slot taken the key stays on its base rather than vanish.
    BareLevel::fillInventory();
    BareLevel::tap(Level::keyBase2);
    EXPECT_TRUE(Level::keyPlaced2->visible);
    EXPECT_EQ(Level::HSetKeysPositions, (std::vector<int>{1, -1, 0}));
}

TEST(Level159, TheControlButtonsTurnTheConeAndOpenThePads) {
    BareLevel level;
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::zoomPortalIsland->usable);
    BareLevel::run(0.6f);
    EXPECT_FLOAT_EQ(Level::buttonControl0->current, 1);
    EXPECT_TRUE(Level::zoomPortalIsland->usable);
    BareLevel::run(0.3f);
    EXPECT_GT(Level::highlightPortals0->current, 0);
    BareLevel::tap(Level::buttonControl0);
    BareLevel::tap(Level::buttonControl2);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::buttonControl0->current, 0);
    EXPECT_FLOAT_EQ(Level::buttonControl2->current, 1);
    EXPECT_FALSE(Level::zoomSky->usable) << "its shield is shut";
    BareLevel::run(1.5f);
    EXPECT_FLOAT_EQ(Level::Cone->current, 0.666f);
    EXPECT_FALSE(Level::zoomPortalIsland->usable);
}

// Each shield wants its receivers lit by beams of their colours; receivers stay lit, so they may be lit in turn.
TEST(Level159, TheShieldsOpenWhenTheirReceiversAreLitInTheirColours) {
    BareLevel level;
    Element* beamW = Level::laserBeamW;
    for (Element* receiver : Level::shield0ReceiverList) {
        beamW->laserHit = receiver;
        BareLevel::run(0.6f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::Shield0));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLaserPuzzleForIslands));
    BareLevel::tap(Level::buttonControl3);
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::zoomFerryIsland->usable) << "two seconds after the shield";
    BareLevel::run(1.5f);
    EXPECT_TRUE(Level::zoomFerryIsland->usable);
    EXPECT_FALSE(Level::Shield0->visible);

    beamW->laserHit = Level::shield1Receiver0;
    BareLevel::run(0.6f);
    EXPECT_FLOAT_EQ(Level::shield1Receiver0->current, 0) << "wants blue";
    beamW->laserHit = Level::shield1Receiver1;
    BareLevel::run(0.6f);
    EXPECT_FLOAT_EQ(Level::shield1Receiver1->current, 1);
    // The blue crystal colours the beam a second after it is set.
    beamW->laserHit = nullptr;
    ASSERT_TRUE(CameraControls::takeItem(Items::CrystalBlue));
    BareLevel::use(Items::CrystalBlue, Level::crystalTarget);
    EXPECT_TRUE(Level::CrystalBluePlaced->visible);
    BareLevel::run(0.9f);
    EXPECT_TRUE(beamW->visible);
    BareLevel::run(0.2f);
    EXPECT_FALSE(beamW->visible);
    EXPECT_TRUE(Level::laserBeamB->visible);
    for (Element* receiver : {Level::shield1Receiver0, Level::shield1Receiver2}) {
        Level::laserBeamB->laserHit = receiver;
        BareLevel::run(0.6f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::Shield1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceBlueCrystal_SolveLaserPuzzleForHouse));
    // A tap on the holder gives the crystal back.
    BareLevel::tap(Level::crystalTarget);
    EXPECT_FALSE(Level::CrystalBluePlaced->visible);
    EXPECT_TRUE(BareLevel::holds(Items::CrystalBlue));
}

// A restored level's holder stamp may lie ahead of the clock, where the clock of a longer run left it: the beam
// follows its crystal a second after the restore all the same, and does not stay white until that time comes.
TEST(Level159, ABeamFollowsItsCrystalAfterARestoreFromALongerRun) {
    BareLevel level;
    Level::crystalTarget->stamp = LevelTime::time + 3600;
    Level::CrystalRedPlaced->visible = true;
    BareLevel::step();
    EXPECT_TRUE(Level::laserBeamR->visible);
    EXPECT_FALSE(Level::laserBeamW->visible);
}

// With every slot taken the crystal stays in the holder rather than vanish.
TEST(Level159, AFullInventoryLeavesTheCrystalInItsHolder) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::CrystalRed));
    BareLevel::use(Items::CrystalRed, Level::crystalTarget);
    BareLevel::fillInventory();
    BareLevel::run(1.2f);
    BareLevel::tap(Level::crystalTarget);
    EXPECT_TRUE(Level::CrystalRedPlaced->visible);
    BareLevel::run(1.2f);
    EXPECT_TRUE(Level::laserBeamR->visible);
}

TEST(Level159, TheThirdPagesReceiverTakesAnyBeamAndShutsThePads) {
    BareLevel level;
    BareLevel::run(1.2f);
    EXPECT_TRUE(Level::zoomPortalIsland->usable);
    Level::laserBeamW->laserHit = Level::note3Receiver;
    BareLevel::run(0.6f);
    EXPECT_TRUE(Level::zoomNote3->usable);
    EXPECT_FALSE(Level::zoomPortalIsland->usable);
    Level::laserBeamW->laserHit = nullptr;
    BareLevel::run(0.6f);
    EXPECT_FALSE(Level::zoomNote3->usable);
    EXPECT_TRUE(Level::zoomPortalIsland->usable);
}

TEST(Level159, APadFadesTheScreenAndJumpsBehindIt) {
    BareLevel level;
    BareLevel::run(1.2f);
    BareLevel::standDeepIn(Level::camTeleport);
    BareLevel::tap(Level::zoomPortalIsland);
    const float tapped = LevelTime::time;
    EXPECT_FLOAT_EQ(Level::teleportTime, tapped);
    EXPECT_EQ(Level::teleportTarget, Level::camPortalIsland);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 2);
    BareLevel::tap(Level::zoomPortalIsland);
    EXPECT_FLOAT_EQ(Level::teleportTime, tapped) << "one jump at a time";
    BareLevel::run(0.15f);
    EXPECT_FALSE(CameraControls::cameraSignalPush.has_value());
    BareLevel::run(0.1f);
    EXPECT_EQ(BareLevel::walkOn(), Level::camPortalIsland);
    EXPECT_FALSE(Level::teleportTarget);
    for (const auto& [after, alpha] : {std::pair{0.1f, 0.5f}, {1.5f, 1.0f}, {2.5f, 0.5f}, {3.0f, 0.0f}})
        EXPECT_NEAR(TeleportFade::alpha(after, 2), alpha, 1e-5f) << after;
    BareLevel::run(4);
    EXPECT_FLOAT_EQ(Level::teleportTime, 0);
    EXPECT_TRUE(Level::teleportBacktrack);
    // Back from a destination to the teleport fades again, with no jump.
    BareLevel::standIn(Level::camTeleport);
    BareLevel::step();
    EXPECT_FLOAT_EQ(Level::teleportTime, LevelTime::time);
    EXPECT_FALSE(Level::teleportBacktrack);
    EXPECT_FALSE(Level::teleportTarget);
}

TEST(Level159, TheTeleportToThePortalClosesOnceTheKeyIsTaken) {
    BareLevel level;
    BareLevel::run(1.2f);
    BareLevel::standIn(Level::camTeleport);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::OpenTeleportToPortal));
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    BareLevel::tap(Level::PortalKeyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceHandle3_GetPortalKey));
    BareLevel::step();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::OpenTeleportToPortal));
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    BareLevel::expectThePortalLitByItsKey();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
}

TEST(Level159, TheRockGivesUpTheSecondPage) {
    BareLevel level;
    BareLevel::tap(Level::note2Debris);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note2Debris));
    EXPECT_FALSE(Level::note2Debris->usable);
    EXPECT_TRUE(Level::note2->usable);
}

// The block as the game has always written it: the swap, the five layouts, the cells of the three house boards, the
// three directions, the keys on the bases, the teleport and the lock of the way back.
TEST(Level159, TheBlockKeepsItsLayout) {
    BareLevel level;
    Level::H2PuzzlePhase = 3;
    Level::HSetKeysPositions = {1, -1, 0};
    Level::teleportBacktrack = true;
    Level::teleportTarget = Level::camCliffs;
    CameraControls::cameraStackLockIndex = 4;
    const Bytes block = BareLevel::writtenBlock();
    ASSERT_EQ(block.size(), 393u + 12 * 34);
    BinaryReader reader(block);
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount) << "no pick";
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount);
    for (int f = 0; f < 7; ++f) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount);
    for (const int count : {16, 20, 9, 9, 16}) {
        EXPECT_EQ(reader.readInt32(), count);
        for (int m = 0; m < count; ++m) EXPECT_EQ(reader.readInt32(), m);
    }
    EXPECT_EQ(reader.readInt32(), 9);
    EXPECT_FLOAT_EQ(reader.readFloat(), 0);
    for (int f = 0; f < 2; ++f) reader.readFloat();
    EXPECT_FLOAT_EQ(reader.readFloat(), 0.1f) << "H1 cell 1";
    for (int f = 0; f < 23; ++f) reader.readFloat();
    for (const int count : {9, 16}) {
        EXPECT_EQ(reader.readInt32(), count);
        for (int f = 0; f < 3 * count; ++f) reader.readFloat();
    }
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_EQ(reader.readInt32(), 3);
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_EQ(reader.readInt32(), 3);
    for (const int key : {1, -1, 0}) EXPECT_EQ(reader.readInt32(), key);
    EXPECT_FLOAT_EQ(reader.readFloat(), 0);
    EXPECT_EQ(reader.readByte(), 1);
    EXPECT_EQ(reader.readInt32(), 385) << "camCliffs";
    EXPECT_EQ(reader.readInt32(), 4);
}

// A save taken while two tiles change places, one tile picked or a fade running comes back as it was, and the
// exchange ends on the two cells.
TEST(Level159, ARestoreGoesOnWhereThePlayWas) {
    Bytes saved;
    {
        BareLevel level;
        BareLevel::standIn(Level::camSky1);
        BareLevel::tap(Level::H1Tile4);
        BareLevel::step();
        BareLevel::tap(Level::H1Tile1);
        BareLevel::run(0.2f);
        Level::teleportTime = LevelTime::time - 1;
        Level::teleportTarget = Level::camSkyscraper;
        Level::teleportBacktrack = true;
        saved = BareLevel::writtenBlock();
    }
    BareLevel level;
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::swap.swap1, Level::H1Tile4);
    EXPECT_EQ(Level::swap.swap2, Level::H1Tile1);
    EXPECT_EQ(Level::H1PuzzleCurrent[4], 1);
    EXPECT_EQ(Level::teleportTarget, Level::camSkyscraper);
    EXPECT_TRUE(Level::teleportBacktrack);
    BareLevel::run(0.6f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::local(Level::H1Tile4), BareLevel::place(1));
    EXPECT_EQ(BareLevel::local(Level::H1Tile1), BareLevel::place(4));

    // One tile picked, and no partner yet.
    BareLevel::standIn(Level::camF2);
    BareLevel::tap(Level::F2Tile12);
    const Bytes picked = BareLevel::writtenBlock();
    Level::initState();
    BareLevel::readBlock(picked);
    EXPECT_EQ(Level::swap.swap1, Level::F2Tile12);
    EXPECT_FALSE(Level::swap.isExchanging());
}

// Counts other than the arrays' own are read as the level has always read them: every stored item is read, those
// beyond the array let go, and the fields after them come from their own places.
TEST(Level159, CountsOtherThanTheArraysAreReadWhole) {
    BareLevel level;
    BinaryWriter writer;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t F2 = 4 + 4 + 12 + 12 + 4 + 4;
    // F2's sixteen cells stored with four more, then F3's stored short.
    writer.writeBytes(Bytes(sound.begin(), sound.begin() + F2));
    writer.writeInt32(20);
    for (int m = 0; m < 20; ++m) writer.writeInt32(m);
    writer.writeInt32(3);
    for (int m = 0; m < 3; ++m) writer.writeInt32(m);
    const std::size_t afterF3 = F2 + 4 + 16 * 4 + 4 + 20 * 4;
    writer.writeBytes(Bytes(sound.begin() + afterF3, sound.end() - 4));
    writer.writeInt32(3);
    Level::F3PuzzleCurrent[0] = 1;
    Level::F3PuzzleCurrent[1] = 0;
    Level::F3PuzzleCurrent[3] = 4;
    Level::F3PuzzleCurrent[4] = 3;
    BareLevel::readBlock(writer.bytes());
    EXPECT_EQ(Level::F2PuzzleCurrent[15], 15);
    EXPECT_EQ(Level::F3PuzzleCurrent[3], 4) << "beyond the stored count";
    EXPECT_EQ(Level::F3PuzzleCurrent[0], 0);
    EXPECT_EQ(Level::H1PuzzleCurrent[8], 8);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3);
}

TEST(Level159, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    // Where the fields stand: F2's cells, the phases, the keys, the fade and the view it leads to.
    constexpr std::size_t F2 = 40, Phases = 760, Keys = 772, Fade = 788, Target = 793;
    const Bytes damaged[] = {
        withValueAt(sound, 0, 3),        withValueAt(sound, 4, 149),        withValueAt(sound, F2 + 4, 1),
        withValueAt(sound, F2 + 8, 17),  withValueAt(sound, Phases + 4, 4), withValueAt(sound, Keys + 8, 2),
        withValueAt(sound, Fade, -1.0f), withValueAt(sound, Target, 0),     Bytes(sound.begin(), sound.end() - 1),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
