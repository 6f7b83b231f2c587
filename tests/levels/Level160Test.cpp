#include "levels/episode5/160/Level160.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "shell/save/PlayerSave.h"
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

using Level = Level160;
using Items = Level160::Items;
using Quest = Level160::Quest;

std::uint8_t& tileByte() {
    return PlayerSave::current->customEpisodeData[std::size_t(LagoonTiles::T5_CUSTOM_DATA_TILE_3)];
}

/// A press of a board's button and the wait until the board takes the next.
struct Press {
    int button;
};
/// On a linked board: choose a tile, then press a direction.
struct Move {
    int tile, button;
};

/// The level's elements as its start leaves them, each on an object of its own, the slots of the hut's panel a unit
/// apart along x, standing in the first view.
struct BareLevel : LevelLogic<Level> {
    explicit BareLevel(std::uint8_t tileTaken = 0) {
        standIn(elements);
        tileByte() = tileTaken;
        for (std::size_t m = 0; m < Level::I1TileList.size(); ++m)
            Level::I1TileList[m]->gameObject->setLocalPosition({float(m), 0, 0});
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static void press(const ElementList& buttons, int button, float wait = 0.4f) {
        tap(buttons[std::size_t(button)]);
        run(wait);
    }
    static void pressAll(const ElementList& buttons, std::initializer_list<int> presses, float wait = 0.4f) {
        for (const int button : presses) press(buttons, button, wait);
    }
    /// Chooses a tile of a linked board and moves it, waiting for the board to rest between.
    static void moveLinked(const ElementList& tiles, const ElementList& buttons, std::initializer_list<Move> moves) {
        for (const Move& move : moves) {
            tap(tiles[std::size_t(move.tile)]);
            run(0.2f);
            press(buttons, move.button, 0.6f);
        }
    }
    /// Picks a tile of the hut's panel and exchanges it with the tile on a slot.
    static void exchange(int picked, int slot) {
        tap(Level::I1TileList[std::size_t(picked)]);
        tap(Level::I1TileList[std::size_t(PieceSwap::pieceOn(Level::I1PuzzleCurrent, slot))]);
        run(0.7f);
    }
    /// Sets the panel to a figure, an exchange at a time, always picking a tile with a sign.
    static void showFigure(std::span<const int> figure) {
        for (int slot = 0; slot < 9; ++slot) {
            const int standing = PieceSwap::pieceOn(Level::I1PuzzleCurrent, slot);
            if (Level::I1PuzzleValues[standing] == figure[std::size_t(slot)]) continue;
            // A tile of the kind wanted here, on a slot further on that it does not suit.
            for (int other = slot + 1; other < 9; ++other) {
                const int tile = PieceSwap::pieceOn(Level::I1PuzzleCurrent, other);
                if (Level::I1PuzzleValues[tile] != figure[std::size_t(slot)] ||
                    Level::I1PuzzleValues[tile] == figure[std::size_t(other)])
                    continue;
                if (Level::I1PuzzleValues[tile] != 0)
                    exchange(tile, slot);
                else
                    exchange(standing, other);
                break;
            }
        }
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

// Solutions found by search over the boards' rules, as a player would press them.
constexpr std::initializer_list<int> A1Solution = {1, 4, 2, 2, 4, 1, 1, 3, 4, 0, 2};
constexpr std::initializer_list<int> A2Solution = {2, 3, 4, 0, 1, 4, 3, 4, 2, 4, 0, 0, 4, 3,
                                                   4, 0, 1, 4, 2, 3, 4, 0, 1, 1, 1, 4, 3};
constexpr std::initializer_list<int> A3Solution = {1, 3, 4, 0, 4, 1, 1, 4, 2, 2, 3, 2, 4, 1, 1, 1, 3, 4, 0,
                                                   2, 4, 1, 3, 3, 2, 4, 0, 4, 3, 2, 2, 4, 0, 4, 4, 3, 1, 1};
constexpr std::initializer_list<Move> B1Solution = {{1, 0}, {1, 1}, {3, 0}, {0, 2}, {0, 2}};
constexpr std::initializer_list<Move> B2Solution = {{0, 2}, {4, 2}, {0, 3}};
constexpr std::initializer_list<Move> B3Solution = {{0, 2}, {1, 2}, {3, 2}, {1, 2}, {4, 1}, {0, 1}};

TEST(Level160, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 467u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camPortalCliff"},
        {7, "note3Rock2.note3Door.note3"},
        {14, "B3Frame.B3Tile5.B3Tile5_0"},
        {173, "A1Frame.A1Tile0"},
        {221, "barrelPkey.barrelPkey_0.PortalKeyPickup"},
        {302, "camMain"},
        {312, "Portal"},
        {331, "PuzzleSlabI1.I1Frame.I1Tile0"},
        {464, "SSchest.key1Base.key1Placed"},
        {466, "SSchest.SStile2"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(std::string_view(Level::bindings[place].path), path) << place;
    std::set<std::string_view> paths;
    for (const Binding& binding : Level::bindings) EXPECT_TRUE(paths.insert(binding.path).second) << binding.path;
    const auto named = [](const ElementList& list, std::string_view stem, int digits) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string number = std::to_string(i);
            if (int(number.size()) < digits) number.insert(0, "0");
            if (!list[i]->gameObject->name.ends_with("." + std::string(stem) + number)) return false;
        }
        return true;
    };
    EXPECT_TRUE(named(Level::A1PosList, "A1Pos", 1));
    EXPECT_TRUE(named(Level::A3PosList, "A3Pos", 2));
    EXPECT_TRUE(named(Level::B2PosList, "B2Pos", 2));
    EXPECT_TRUE(named(Level::B3Tile5_List, "B3Tile5_", 1));
    EXPECT_TRUE(named(Level::A2MasterTileList, "A2MasterTile", 1));
    EXPECT_TRUE(named(Level::I1TileList, "I1Tile", 1));
    EXPECT_EQ(Level::A3PosList.size(), 16u);
}

TEST(Level160, TheStartOpensEveryQuestAndLocksTheWayOn) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    for (Element* locked :
         {Level::zoomHouseInside, Level::zoomCaveCross, Level::zoomA2Cross, Level::zoomA3, Level::zoomPlank1,
          Level::zoomCrossbow, Level::zoomB2, Level::zoomB3, Level::zoomPortal, Level::PortalKeyPickup,
          Level::ArrowPickup, Level::key0Pickup, Level::note2, Level::note3, Level::SStile2, Level::key1Base})
        EXPECT_FALSE(locked->usable) << locked->gameObject->name;
    for (Element* hidden : {Level::PortalKeyPlaced, Level::ArrowPlaced, Level::key0Placed, Level::Plank0Placed,
                            Level::Plank1Placed, Level::key1Placed})
        EXPECT_FALSE(hidden->visible) << hidden->gameObject->name;
    EXPECT_TRUE(Level::SStile2->visible);
    // Only the tiles with a sign dim as they are picked.
    for (std::size_t m = 0; m < 9; ++m)
        EXPECT_EQ(Level::I1TileList[m]->animateMaterialTo, Level::I1PuzzleValues[m] == 0 ? 0 : TileShade) << m;
    EXPECT_EQ(Level::B1PuzzleMasterTiles[2], &Level::B1Tile2_List);
}

TEST(Level160, ATileTakenInAnEarlierPlayStaysHidden) {
    BareLevel level(1);
    EXPECT_FALSE(Level::SStile2->visible);
}

// The block as the start leaves it: nothing picked, the boards at their starts, the rows of markers, four each.
TEST(Level160, TheBlockIsFiveHundredBytesInItsOrder) {
    BareLevel level;
    const Bytes block = BareLevel::writtenBlock();
    ASSERT_EQ(block.size(), 500u);
    BinaryReader reader(block);
    const int empty = CameraControls::elementCount;
    EXPECT_EQ(reader.readInt32(), empty);
    EXPECT_EQ(reader.readInt32(), empty);
    for (int i = 0; i < 7; ++i) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), empty) << "no view of a pick yet";
    const std::vector<int> expected[] = {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 5}, {1, 3, 5, 6, 8}, {13, 1, 6, 3, 11}};
    for (const std::vector<int>& array : expected) {
        ASSERT_EQ(reader.readInt32(), int(array.size()));
        for (const int value : array) EXPECT_EQ(reader.readInt32(), value);
    }
    EXPECT_EQ(reader.readInt32(), 4);
    EXPECT_EQ(reader.readInt32(), 7);
    EXPECT_EQ(reader.readInt32(), 12);
}

// A save in the middle of an exchange goes on from there, and the boards come back where they stood.
TEST(Level160, ARestoreResumesAnExchangeAndKeepsTheBoards) {
    Bytes saved;
    {
        BareLevel level;
        BareLevel::standIn(Level::camI1);
        BareLevel::pressAll(Level::A1ButtonList, {0});
        BareLevel::moveLinked(Level::B1TileList, Level::B1ButtonList, {{1, 1}});
        BareLevel::tap(Level::I1Tile4);
        BareLevel::tap(Level::I1Tile8);
        BareLevel::run(0.3f);
        Level::note3Phase = 2;
        saved = BareLevel::writtenBlock();
    }
    BareLevel level;
    BareLevel::standIn(Level::camI1);
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::swap.swap1, Level::I1Tile4);
    EXPECT_EQ(Level::swap.swap2, Level::I1Tile8);
    EXPECT_EQ(Level::swap.clickCamera, Level::camI1);
    EXPECT_EQ(Level::I1PuzzleCurrent[4], 8);
    EXPECT_EQ(Level::A1PuzzleMasterCurrent, 3);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array<int, 4>{2, 1, 6, 8}));
    EXPECT_EQ(Level::note3Phase, 2);
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(Level::I1Tile4->gameObject->localPosition(), (Vec3{8, 0, 0}));
    EXPECT_EQ(Level::I1Tile8->gameObject->localPosition(), (Vec3{4, 0, 0}));
}

// Counts, cells and elements that play cannot have written are refused. The rows of side markers are the bindings'
// own lists, so a save naming any other element there would rebind a tile's markers for the rest of the level.
TEST(Level160, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t I1 = 4 + 4 + 12 + 12 + 4 + 4, A1 = I1 + 4 + 9 * 4, A2 = A1 + 4 + 2 * 4;
    constexpr std::size_t A3 = A2 + 4 + 5 * 4, Masters = A3 + 4 + 5 * 4, B1 = Masters + 3 * 4;
    constexpr std::size_t Markers = B1 + (4 + 4 * 4) + (4 + 6 * 4) + (4 + 6 * 4), Phase = 500 - 4;
    constexpr int button = 40; // the third board's second button, no marker
    const Bytes damaged[] = {
        withValueAt(sound, I1 + 4, 1),  // two tiles on one slot
        withValueAt(sound, A1 + 4, 9),  // off the grid
        withValueAt(sound, A1 + 4, 5),  // two tiles on one cell
        withValueAt(sound, A2 + 4, 7),  // under the master tile
        withValueAt(sound, Masters, 9), // the master off the grid
        withValueAt(sound, Masters, 0), // the master on a tile
        withValueAt(sound, B1 + 4, 4),  // two tiles on one cell
        withValueAt(sound, Markers, 3), // a table of markers of another length
        withValueAt(sound, Markers + 4, button),
        withValueAt(sound, Markers + 4, CameraControls::elementCount),
        withValueAt(sound, Phase, 4),
        withValueAt(sound, Phase, -1),
        Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
    EXPECT_EQ(Level::B1PuzzleMasterTiles[0], &Level::B1Tile0_List);
    EXPECT_EQ(Level::B1Tile0_List[0], Level::B1Tile0_0);
}

TEST(Level160, TheHouseDoorSnapsOpenOrShutAndLetsInOnlyWideOpen) {
    BareLevel level;
    BareLevel::drag(Level::doorI1Target, {0, 1.5f});
    EXPECT_FLOAT_EQ(Level::DoorI1->current, 0.6f);
    BareLevel::run(0.05f);
    EXPECT_FALSE(Level::zoomHouseInside->usable);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::DoorI1->current, 1);
    EXPECT_TRUE(Level::zoomHouseInside->usable);
    BareLevel::drag(Level::doorI1Target, {0, -1.25f});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::DoorI1->current, 0) << "a tie shuts it";
    EXPECT_FALSE(Level::zoomHouseInside->usable);
}

TEST(Level160, APlainTileIsNeverPickedFirstAndAPickIsDroppedOnLeaving) {
    BareLevel level;
    BareLevel::standIn(Level::camI1);
    BareLevel::tap(Level::I1Tile3);
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::tap(Level::I1Tile0);
    EXPECT_EQ(Level::swap.swap1, Level::I1Tile0);
    BareLevel::tap(Level::I1Tile0);
    EXPECT_FALSE(Level::swap.isPicked()) << "a second tap puts it back";
    BareLevel::tap(Level::I1Tile0);
    BareLevel::standIn(Level::camHouseInside);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    // A plain tile moves as the partner of one with a sign, and taps wait for the exchange to end.
    BareLevel::standIn(Level::camI1);
    BareLevel::tap(Level::I1Tile4);
    BareLevel::tap(Level::I1Tile3);
    BareLevel::tap(Level::I1Tile5);
    EXPECT_EQ(Level::swap.swap1, Level::I1Tile4);
    EXPECT_EQ(Level::I1PuzzleCurrent[4], 3);
    EXPECT_EQ(Level::I1PuzzleCurrent[3], 4);
}

// Each figure lights its plaque once it has shown, in any order and at any time; the third opens the trapdoor, and the
// panel takes no more taps.
TEST(Level160, TheThreeFiguresMadeInTurnOpenTheTrapdoor) {
    BareLevel level;
    BareLevel::standIn(Level::camI1);
    BareLevel::showFigure(Level::I1PuzzleCorrect2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::I1Highlight1));
    EXPECT_FALSE(LevelBase::wasStamped(Level::I1Highlight0));
    BareLevel::showFigure(Level::I1PuzzleCorrect1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::trapDoor));
    BareLevel::showFigure(Level::I1PuzzleCorrect3);
    EXPECT_TRUE(LevelBase::wasStamped(Level::trapDoor));
    EXPECT_TRUE(Level::zoomCaveCross->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleI1));
    BareLevel::tap(Level::I1Tile0);
    EXPECT_FALSE(Level::swap.isPicked());
}

// The master tile's first steps on the first board, as the board starts.
TEST(Level160, TheMasterTileStepsGripsAndCarries) {
    BareLevel level;
    BareLevel::press(Level::A1ButtonList, 0);
    EXPECT_EQ(Level::A1PuzzleMasterCurrent, 3);
    BareLevel::press(Level::A1ButtonList, 0);
    EXPECT_EQ(Level::A1PuzzleMasterCurrent, 3) << "the edge of the grid";
    EXPECT_TRUE(LevelBase::wasStamped(Level::A1Button0)) << "the button still goes down";
    BareLevel::press(Level::A1ButtonList, 3);
    // Gripping from the middle takes only the tile beside it, on the right.
    BareLevel::press(Level::A1ButtonList, 4);
    EXPECT_GT(Level::A1MasterTile1->current, 0.5f);
    for (Element* arm : {Level::A1MasterTile0, Level::A1MasterTile2, Level::A1MasterTile3})
        EXPECT_FALSE(LevelBase::wasStamped(arm));
    BareLevel::press(Level::A1ButtonList, 1);
    EXPECT_EQ(Level::A1PuzzleMasterCurrent, 1);
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::array<int, 2>{0, 2}));
    // The gripped tile would leave the grid.
    BareLevel::press(Level::A1ButtonList, 1);
    EXPECT_EQ(Level::A1PuzzleMasterCurrent, 1);
    // Let go, the master tile cannot step onto a tile.
    BareLevel::press(Level::A1ButtonList, 4);
    EXPECT_LT(Level::A1MasterTile1->current, 0.5f);
    BareLevel::press(Level::A1ButtonList, 3);
    EXPECT_EQ(Level::A1PuzzleMasterCurrent, 1);
    BareLevel::press(Level::A1ButtonList, 0);
    EXPECT_EQ(Level::A1PuzzleMasterCurrent, 1) << "a tile stands there";
}

TEST(Level160, ABoardTakesOnePressAtATime) {
    BareLevel level;
    BareLevel::tap(Level::A1Button0);
    BareLevel::run(0.1f);
    BareLevel::tap(Level::A1Button3);
    EXPECT_FALSE(LevelBase::wasStamped(Level::A1Button3)) << "not even the button moves";
    EXPECT_EQ(Level::A1PuzzleMasterCurrent, 3);
    BareLevel::tap(Level::A2Button1);
    EXPECT_EQ(Level::A2PuzzleMasterCurrent, 4) << "the other boards stay free";
    // A button counts as at rest within a hundredth of its rest, and no further.
    BareLevel::run(0.5f);
    for (const auto& [value, rests] : {std::pair{0.0099f, true}, std::pair{0.01f, false}}) {
        Level::A1Button2->current = value;
        EXPECT_EQ(Level::buttonsAtRest(Level::A1ButtonList), rests) << value;
    }
}

// Any loose tile ahead pushed by the front arm, and a gripped side tile whose way is blocked, stop the step.
TEST(Level160, AGrippedTileThatCannotFollowBlocksTheStep) {
    BareLevel level;
    // The third board: master on 12, tiles on 13, 1, 6, 3, 11. Up to 8, then grip: 8 has no tile beside it.
    BareLevel::press(Level::A3ButtonList, 1);
    EXPECT_EQ(Level::A3PuzzleMasterCurrent, 8);
    BareLevel::press(Level::A3ButtonList, 3);
    EXPECT_EQ(Level::A3PuzzleMasterCurrent, 9);
    // Now beside 13 (below) and... grip it and the tile on 13 comes along upward.
    BareLevel::press(Level::A3ButtonList, 4);
    EXPECT_GT(Level::A3MasterTile2->current, 0.5f);
    BareLevel::press(Level::A3ButtonList, 1);
    EXPECT_EQ(Level::A3PuzzleMasterCurrent, 5);
    EXPECT_EQ(Level::A3PuzzleCurrent[0], 9);
    // Up again: the tile on 1 lies ahead, and the front arm does not grip it.
    BareLevel::press(Level::A3ButtonList, 1);
    EXPECT_EQ(Level::A3PuzzleMasterCurrent, 5);
    // Right: the gripped tile below would go to 10, free, and the master to 6, where a tile stands.
    BareLevel::press(Level::A3ButtonList, 3);
    EXPECT_EQ(Level::A3PuzzleMasterCurrent, 5);
    // Left: the gripped tile goes to 8, the master to 4.
    BareLevel::press(Level::A3ButtonList, 0);
    EXPECT_EQ(Level::A3PuzzleMasterCurrent, 4);
    EXPECT_EQ(Level::A3PuzzleCurrent[0], 8);
    BareLevel::press(Level::A3ButtonList, 0);
    EXPECT_EQ(Level::A3PuzzleMasterCurrent, 4) << "the edge";
}

// Each board solved through its buttons alone rewards once; the reset brings it back, and solving again gives nothing.
TEST(Level160, TheMasterBoardsSolveInTurnAndRewardOnce) {
    BareLevel level;
    BareLevel::pressAll(Level::A1ButtonList, A1Solution);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Ladder1));
    EXPECT_TRUE(Level::zoomA2Cross->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA1));
    BareLevel::pressAll(Level::A2ButtonList, A2Solution);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A3PuzzleSlabDoorR));
    EXPECT_TRUE(Level::zoomA3->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2));
    BareLevel::pressAll(Level::A3ButtonList, A3Solution);
    EXPECT_EQ(Level::A3PuzzleCurrent, (std::array<int, 5>{12, 6, 9, 5, 3}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::arrowLock0));
    EXPECT_TRUE(Level::ArrowPickup->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3_GetArrow)) << "closed by the arrow";

    // The reset puts the board back and lets go, even gripping, and the latch stays.
    BareLevel::press(Level::A1ButtonList, 4);
    const float ladderStamp = Level::Ladder1->stamp;
    BareLevel::tap(Level::A1ButtonR);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::array<int, 2>{0, 5}));
    EXPECT_EQ(Level::A1PuzzleMasterCurrent, 4);
    EXPECT_LT(Level::A1MasterTile->current, 0.5f);
    BareLevel::pressAll(Level::A1ButtonList, A1Solution);
    EXPECT_EQ(Level::Ladder1->stamp, ladderStamp);
}

// The second board is solved by any tiles on its cells, the third only by each tile on its own.
TEST(Level160, TheFirstBoardsWantTheirCellsCoveredTheThirdEachTileOnItsCell) {
    BareLevel level;
    Level::A2PuzzleCurrent = {11, 8, 7, 4, 2};
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::A3PuzzleSlabDoorL));
    Level::A3PuzzleCurrent = {6, 12, 9, 5, 3};
    Level::A3PuzzleMasterCurrent = 0;
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::arrowLock0));
}

// A tap on a tile chooses it once it has risen half way; a direction moves it, and tiles that meet move as one.
TEST(Level160, LinkedTilesMoveAloneUntilTheyMeet) {
    BareLevel level;
    BareLevel::tap(Level::B1Tile1);
    BareLevel::tap(Level::B1Button1);
    EXPECT_EQ(Level::B1PuzzleCurrent[1], 4) << "not yet chosen";
    EXPECT_TRUE(LevelBase::wasStamped(Level::B1Button1));
    BareLevel::run(0.6f);
    EXPECT_EQ(Level::selectedTile(Level::boardB1()), 1);
    BareLevel::press(Level::B1ButtonList, 1, 0.6f);
    EXPECT_EQ(Level::B1PuzzleCurrent[1], 1);
    BareLevel::tap(Level::B1Tile1);
    EXPECT_EQ(Level::selectedTile(Level::boardB1()), 1) << "tapped again, it stays chosen";
    // On 1, beside the tile on 2: the two link.
    BareLevel::press(Level::B1ButtonList, 0, 0.6f);
    EXPECT_EQ(Level::B1PuzzleCurrent[1], 0);
    BareLevel::press(Level::B1ButtonList, 3, 0.6f);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array<int, 4>{2, 1, 6, 8}));
    EXPECT_GT(Level::B1Tile1_1->current, 0.5f);
    EXPECT_GT(Level::B1Tile0_3->current, 0.5f);
    BareLevel::press(Level::B1ButtonList, 3, 0.6f);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array<int, 4>{2, 1, 6, 8})) << "the pair stops at the edge";
    BareLevel::press(Level::B1ButtonList, 2, 0.6f);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array<int, 4>{5, 4, 6, 8}));
    // The reset sends them home, unlinked, and keeps the choice.
    BareLevel::press(Level::B1ButtonList, 4, 0.6f);
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::array<int, 4>{2, 4, 6, 8}));
    EXPECT_LT(Level::B1Tile1_1->current, 0.5f);
    EXPECT_EQ(Level::selectedTile(Level::boardB1()), 1);
}

// A press just after tiles meet waits for their markers: within a sixth of a second they are not yet linked.
TEST(Level160, ABlockWaitsForTheMarkersOfATileJustMet) {
    BareLevel level;
    Level::B2PuzzleCurrent = {0, 1, 4, 6, 8, 10};
    BareLevel::tap(Level::B2Tile0);
    BareLevel::run(0.15f);
    BareLevel::step();
    BareLevel::tap(Level::B2Button3);
    EXPECT_EQ(Level::B2PuzzleCurrent[0], 0);
}

// A tile glides after the cell that the rules give it at a tenth of a unit a second, and stops on it.
TEST(Level160, TilesGlideToTheirCells) {
    BareLevel level;
    for (std::size_t cell = 0; cell < Level::B1PosList.size(); ++cell)
        Level::B1PosList[cell]->gameObject->setLocalPosition({0.02f * float(cell % 3), -0.02f * float(cell / 3), 0});
    Element* tile = Level::B1Tile1;
    tile->gameObject->setLocalPosition(Level::B1Pos4->gameObject->localPosition());
    BareLevel::tap(tile);
    BareLevel::run(0.2f);
    BareLevel::press(Level::B1ButtonList, 1, 0.1f);
    EXPECT_GT(tile->gameObject->localPosition().y, -0.02f + 0.008f) << "on its way up after a tenth of a second";
    BareLevel::run(0.15f);
    EXPECT_EQ(tile->gameObject->localPosition(), Level::B1Pos1->gameObject->localPosition());
}

// The boards open each other in the order B1, B3, B2, and the last frees the key; each rewards once.
TEST(Level160, TheLinkedBoardsSolveInTheirOrder) {
    BareLevel level;
    BareLevel::moveLinked(Level::B1TileList, Level::B1ButtonList, B1Solution);
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3PuzzleSlabDoorR));
    EXPECT_TRUE(Level::zoomB3->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1));
    BareLevel::moveLinked(Level::B3TileList, Level::B3ButtonList, B3Solution);
    EXPECT_TRUE(LevelBase::wasStamped(Level::B2PuzzleSlabDoorR));
    EXPECT_TRUE(Level::zoomB2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB2));
    BareLevel::moveLinked(Level::B2TileList, Level::B2ButtonList, B2Solution);
    EXPECT_TRUE(LevelBase::wasStamped(Level::key0Lock));
    EXPECT_TRUE(Level::key0Pickup->usable);
    BareLevel::tap(Level::key0Pickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB3_GetKey));

    const float slabStamp = Level::B3PuzzleSlabDoorL->stamp;
    BareLevel::press(Level::B1ButtonList, 4, 0.6f);
    BareLevel::moveLinked(Level::B1TileList, Level::B1ButtonList, B1Solution);
    EXPECT_EQ(Level::B3PuzzleSlabDoorL->stamp, slabStamp);
}

// The planks bridge the way in either order; the arrow bursts the barrel that holds the portal's key.
TEST(Level160, PlanksArrowAndPortal) {
    BareLevel level;
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    Level::Portal->usable = false;
    BareLevel::tap(Level::Plank1Pickup);
    BareLevel::tap(Level::Plank0Pickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetPlank1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetPlank2));
    BareLevel::use(Items::Plank2, Level::plank0Target);
    EXPECT_TRUE(Level::Plank0Placed->visible);
    EXPECT_TRUE(Level::zoomPlank1->usable);
    BareLevel::use(Items::Plank1, Level::plank0Target);
    EXPECT_FALSE(Level::Plank1Placed->visible) << "the first gap is bridged";
    BareLevel::use(Items::Plank1, Level::plank1Target);
    EXPECT_TRUE(Level::Plank1Placed->visible);
    EXPECT_TRUE(Level::zoomCrossbow->usable);

    Level::ArrowPickup->usable = true;
    BareLevel::tap(Level::ArrowPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3_GetArrow));
    BareLevel::use(Items::Arrow, Level::ArrowTarget);
    EXPECT_TRUE(Level::ArrowPlaced->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::barrelPkey_7));
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePlanks_FireCrossbow));
    BareLevel::run(3);
    BareLevel::tap(Level::PortalKeyPickup);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    BareLevel::expectThePortalLitByItsKey();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetPortalKey_PlaceKey_PlacePortalKey));
}

// The key opens the chest first, comes back out of it, and is spent on the portal's door.
TEST(Level160, TheKeyOpensTheChestAndComesBackForThePortalDoor) {
    BareLevel level;
    BareLevel::tap(Level::SSchestDoor);
    EXPECT_TRUE(Level::key1Base->usable);
    Level::key0Pickup->usable = true;
    BareLevel::tap(Level::key0Pickup);
    BareLevel::use(Items::Key, Level::key1Base);
    EXPECT_TRUE(Level::key1Placed->visible);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());
    BareLevel::step();
    EXPECT_FALSE(Level::SStile2->usable);
    BareLevel::run(2);
    EXPECT_TRUE(Level::SStile2->usable) << "the lid stands wide";
    BareLevel::tap(Level::key1Base);
    EXPECT_FALSE(Level::key1Placed->visible);
    ASSERT_TRUE(CameraControls::inventory[0].has_value());
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::SStile2->usable);
    BareLevel::use(Items::Key, Level::key0Target);
    EXPECT_TRUE(Level::key0Placed->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PortalDoor));
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());
}

// The tile is recorded in the player's save on the spot, sits in its slot for half a second and then leaves it.
TEST(Level160, TheSecretTileIsRecordedAtOnceAndPassesThroughTheHand) {
    BareLevel level;
    BareLevel::tap(Level::Plank0Pickup);
    BareLevel::tap(Level::SStile2);
    EXPECT_FALSE(Level::SStile2->visible);
    ASSERT_TRUE(CameraControls::inventory[1].has_value());
    EXPECT_EQ(CameraControls::inventory[1]->itemId, int(Items::SecretTile));
    PlayerSave::forget();
    PlayerSave::init();
    EXPECT_EQ(tileByte(), 1) << "written to the player's file";
    BareLevel::run(0.45f);
    EXPECT_TRUE(CameraControls::inventory[1].has_value());
    BareLevel::run(0.1f);
    EXPECT_FALSE(CameraControls::inventory[1].has_value());
    EXPECT_TRUE(CameraControls::inventory[0].has_value()) << "the plank stays";
}

// The rocks open the third page's door pushed 0, 1, 2; a rock out of turn starts again and does not move.
TEST(Level160, TheRocksInTheirOrderFreeTheThirdPage) {
    BareLevel level;
    BareLevel::tap(Level::note3Rock0);
    BareLevel::tap(Level::note3Rock2);
    EXPECT_EQ(Level::note3Phase, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Rock2));
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::note3Rock0->current, 0) << "it sprang back";
    for (Element* rock : {Level::note3Rock0, Level::note3Rock1, Level::note3Rock2}) BareLevel::tap(rock);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_TRUE(Level::note3->usable);
    BareLevel::tap(Level::note2Debris);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::note2Debris->usable);
}

} // namespace
} // namespace tolvane
