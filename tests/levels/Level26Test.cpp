/*
 * Checks Level26 from its pure rules up to play in a running level. The first tests work out which
 * cells each piece raises and compare their union with the carved figures. Others start the level
 * in a temporary data folder, put pieces in the inventory, tap or drag them on the boards, and
 * read the slots and the inventory back. The pump test sets slider values and runs frames to see
 * them move and the door open. The level's state is static, so a test that plays it calls
 * startLevel first, and the block test calls it again before reading its block back.
 */
#include "levels/episode2/26/Level26.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Time.h"
#include "tests/support/Registered.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <set>

namespace tolvane {
namespace {

using Level = Level26;
using Items = Level26::Items;

// A cell counts as raised at exactly 1; another value in the area is passed over.
std::set<int> raised(const Level::Area& area) {
    std::set<int> cells;
    for (int k = 0; k < Level::BoardCells; ++k)
        if (area[k] == 1) cells.insert(k);
    return cells;
}

/// The cells that the pieces standing on a board raise together.
std::set<int> raisedBy(std::initializer_list<std::pair<int, Items>> pieces) {
    // Merging into a set makes overlapping pieces raise a shared cell once, so the result is a
    // union and not a sum.
    std::set<int> cells;
    for (const auto& [cell, piece] : pieces)
        cells.merge(raised(Level::CalculateChangeIndexes(cell, Level::BoardCells, int(piece), Level::EnhanceRadius)));
    return cells;
}

// A set drops the order in which a figure lists its cells, so just the membership is compared.
std::set<int> cellsOf(std::span<const int> layout) {
    return {layout.begin(), layout.end()};
}

TEST(Level26, APieceRaisesASquareOrADiamondCutOffAtTheBoardsEdges) {
    struct Case {
        int cell;
        int piece;
        std::set<int> cells;
    };
    // The board has seven cells to a row. On cell 0 the cube's five by five square keeps its lower
    // right three by three. On the centre, cell 24, a cylinder covers the 13 cells at most two
    // steps away along rows and columns, and in the corner at 48 six of them remain. No piece, or
    // an item that is not one, raises nothing.
    const Case cases[] = {
        {0, int(Items::Cube), {0, 1, 2, 7, 8, 9, 14, 15, 16}},
        {24, int(Items::Cylinder), {10, 16, 17, 18, 22, 23, 24, 25, 26, 30, 31, 32, 38}},
        {48, int(Items::Cylinder2), {34, 40, 41, 46, 47, 48}},
        {24, Level::NoPiece, {}},
        {24, int(Items::Key), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(raised(Level::CalculateChangeIndexes(c.cell, Level::BoardCells, c.piece, Level::EnhanceRadius)),
                  c.cells)
            << "piece " << c.piece << " on cell " << c.cell;
    EXPECT_EQ(raisedBy({{24, Items::Cube}}).size(), 25u);
}

// Every figure carved in the temple can be cast by the three pieces, so the clues are enough to solve each board.
TEST(Level26, EachFigureIsCastByThePiecesStandingWhereTheBuildersMeantThem) {
    EXPECT_EQ(raisedBy({{16, Items::Cube}, {32, Items::Cylinder}}), cellsOf(Level::correctIndexesA1));
    // The third piece adds nothing here: of the 13 cells round 24, cells 26 and 38 lie in the
    // diamond round 32 and the other eleven in the cube's square. A player may thus use two pieces
    // or three.
    EXPECT_EQ(raisedBy({{16, Items::Cube}, {32, Items::Cylinder2}, {24, Items::Cylinder}}),
              cellsOf(Level::correctIndexesA1));
    // The cylinder on 31 adds one cell to the cube's square, number 45.
    EXPECT_EQ(raisedBy({{24, Items::Cube}, {31, Items::Cylinder}}), cellsOf(Level::correctIndexesA2));
    // Either cell of a corner gives the same figure. Beyond the cube's square, a diamond on 0 and
    // one on 8 both add 0, 1, 2, 7 and 14, and 40 and 48 agree in the same way at the opposite
    // corner.
    for (int corner : {0, 8})
        for (int other : {40, 48})
            EXPECT_EQ(raisedBy({{24, Items::Cube}, {corner, Items::Cylinder}, {other, Items::Cylinder2}}),
                      cellsOf(Level::correctIndexesA3));
    EXPECT_EQ(raisedBy({{23, Items::Cylinder}, {25, Items::Cylinder2}}), cellsOf(Level::correctIndicesSecret1));
    EXPECT_EQ(raisedBy({{17, Items::Cylinder}, {31, Items::Cylinder2}}), cellsOf(Level::correctIndicesSecret2));
}

int countInInventory(Items item) {
    // Slots can be empty, so each is tested before its item is read.
    return int(std::ranges::count_if(CameraControls::inventory,
                                     [&](const auto& slot) { return slot && slot->itemId == int(item); }));
}

// If the item is not held, the selection stays as it was. A caller that needs no item in use then
// has to clear it first.
void select(Items item) {
    for (std::size_t i = 0; i < CameraControls::inventory.size(); ++i)
        if (CameraControls::inventory[i] && CameraControls::inventory[i]->itemId == int(item))
            CameraControls::selectedItemIndex = int(i);
}

/// A tap on a stone of a board, with this piece in use or none.
void tapStone(const ElementList& board, Level::Slots& slots, const Level::Positions& positions, int cell,
              std::optional<Items> inUse) {
    // Clearing first means that a piece missing from the inventory leaves nothing in use, instead
    // of the one from the tap before.
    CameraControls::selectedItemIndex = -1;
    if (inUse) select(*inUse);
    // The board's input is read from the focus flags. The flag is dropped again afterwards so that
    // the next tap finds one stone focused and not two.
    board[cell]->focused = true;
    Level::ProcessBoardPuzzleInput(board, slots, positions);
    board[cell]->focused = false;
}

void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) Loop::step();
}

TEST(Level26, TheFrontDoorGivesBackThePiecesThatStoodOnItWhicheverTheyWere) {
    const TempDataFolder folder;
    startLevel(26);
    for (Items piece : {Items::Cube, Items::Cylinder2}) CameraControls::takeItem(piece);
    // Cells 16 and 32 cast the door's figure. The second cylinder stands where the figure test has
    // the first, and since both cast the same diamond the door has to open for either; what comes
    // back must then follow the slots and not a fixed pair.
    tapStone(Level::gList, Level::buttonSlotsA1, Level::buttonsA1OriginalPositions, 16, Items::Cube);
    tapStone(Level::gList, Level::buttonSlotsA1, Level::buttonsA1OriginalPositions, 32, Items::Cylinder2);
    // Placing a piece takes it out of the inventory, so the counts of 1 after the door opens can
    // come only from its being given back.
    EXPECT_EQ(countInInventory(Items::Cube) + countInInventory(Items::Cylinder2), 0);
    // The figure counts once its stones have come to rest, which takes frames; two seconds leave
    // time for that and for the door.
    runFrames(2 * Time::StepsPerSecond);

    ASSERT_TRUE(LevelBase::wasStamped(Level::frontDoor));
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenTempleDoor));
    EXPECT_EQ(countInInventory(Items::Cube), 1);
    EXPECT_EQ(countInInventory(Items::Cylinder2), 1);
    EXPECT_EQ(countInInventory(Items::Cylinder), 0) << "the first cylinder was never on the door";
    EXPECT_TRUE(std::ranges::all_of(Level::buttonSlotsA1, [](int content) { return content == Level::NoPiece; }));
}

TEST(Level26, ATapOnAPlacedPieceTakesItBackOnceAndASwapKeepsOneOfEach) {
    const TempDataFolder folder;
    startLevel(26);
    for (Items piece : {Items::Cube, Items::Cylinder}) CameraControls::takeItem(piece);
    tapStone(Level::bList, Level::buttonSlotsA2, Level::buttonsA2OriginalPositions, 24, Items::Cube);
    ASSERT_EQ(Level::buttonSlotsA2[24], int(Items::Cube));

    // The piece itself is tapped, as a finger on it would be: it answers as its stone.
    CameraControls::selectedItemIndex = -1;
    // The piece is focused and stone 24 is not, so the level has to find the stone from the piece.
    // A count of exactly 1 afterwards shows that one tap did not give it back twice.
    Level::item_buttonCube->focused = true;
    Level::onTap();
    Level::item_buttonCube->focused = false;
    EXPECT_EQ(countInInventory(Items::Cube), 1);
    EXPECT_EQ(Level::buttonSlotsA2[24], Level::NoPiece);

    // With the cylinder in use, a tap on the cube's stone swaps them.
    tapStone(Level::bList, Level::buttonSlotsA2, Level::buttonsA2OriginalPositions, 24, Items::Cube);
    // The slot must change hands in one step: the cube returns to the inventory as the cylinder
    // leaves it, so neither piece is lost or doubled.
    tapStone(Level::bList, Level::buttonSlotsA2, Level::buttonsA2OriginalPositions, 24, Items::Cylinder);
    EXPECT_EQ(Level::buttonSlotsA2[24], int(Items::Cylinder));
    EXPECT_EQ(countInInventory(Items::Cube), 1);
    EXPECT_EQ(countInInventory(Items::Cylinder), 0);

    // An empty stone tapped with nothing in use stays empty.
    tapStone(Level::bList, Level::buttonSlotsA2, Level::buttonsA2OriginalPositions, 3, std::nullopt);
    EXPECT_EQ(Level::buttonSlotsA2[3], Level::NoPiece);
}

// A piece stood on a board hides its stone, so a finger comes down on the piece: carried to another stone, it stays
// there when the finger lifts, and only a touch that lifts where it began takes it back.
TEST(Level26, APieceCarriedByAFingerOnItStaysWhereItWasCarried) {
    // The drag goes through the player's press, move and release instead of set focus flags,
    // because the rule depends on where the finger came down and where it lifted.
    const TempDataFolder folder;
    startLevel(26);
    Player player;
    CameraControls::takeItem(Items::Cylinder);
    CameraControls::pushCamera(Level::camTempleRightPuzzleA2);
    player.settle();
    tapStone(Level::bList, Level::buttonSlotsA2, Level::buttonsA2OriginalPositions, 17, Items::Cylinder);
    CameraControls::selectedItemIndex = -1;
    player.settle();

    player.press(Level::item_buttonCyl);
    // The finger goes to the position of stone 9 while the piece was stood on 17. After the
    // release the slots must show the move at both ends, and the inventory stays without the
    // cylinder.
    player.moveTo(Level::bList[9]->gameObject->position());
    player.release();
    player.settle();
    EXPECT_EQ(Level::buttonSlotsA2[9], int(Items::Cylinder));
    EXPECT_EQ(Level::buttonSlotsA2[17], Level::NoPiece);
    EXPECT_EQ(countInInventory(Items::Cylinder), 0);

    // The same piece is now pressed and let go in one place, which takes it back and clears its
    // new stone.
    player.tap(Level::item_buttonCyl);
    EXPECT_EQ(Level::buttonSlotsA2[9], Level::NoPiece);
    EXPECT_EQ(countInInventory(Items::Cylinder), 1);
}

TEST(Level26, AFigureCountsOnlyWithEveryStoneAtRestAndNoPieceHeld) {
    const TempDataFolder folder;
    startLevel(26);
    // Sets each stone straight to its end, 1 for a cell of the layout and 0 for the rest. No frame
    // runs in this test, so the values stay as laid when the check reads them.
    const auto lay = [](std::span<const int> layout) {
        for (int k = 0; k < Level::BoardCells; ++k)
            Level::bList[k]->current = std::ranges::find(layout, k) != layout.end() ? 1.0f : 0.0f;
    };
    lay(Level::correctIndexesA2);
    EXPECT_TRUE(Level::CheckIfButtonsAreSolved(Level::bList, Level::correctIndexesA2));
    EXPECT_FALSE(Level::CheckIfButtonsAreSolved(Level::bList, Level::correctIndexesA3));
    // Stone 45 is the one that the cylinder adds to this figure. At 0.99 it is nearly up, and that
    // must not be enough.
    Level::bList[45]->current = 0.99f;
    EXPECT_FALSE(Level::CheckIfButtonsAreSolved(Level::bList, Level::correctIndexesA2)) << "a stone on its way";
    lay(Level::correctIndexesA2);
    Level::draggingIndex = 3;
    EXPECT_FALSE(Level::CheckIfButtonsAreSolved(Level::bList, Level::correctIndexesA2)) << "a piece held";
    // The held piece is cleared first, or the checks on the flat board would fail for that reason
    // and prove nothing about the layouts.
    Level::draggingIndex = -1;
    lay({});
    for (std::span<const int> layout :
         {std::span<const int>(Level::correctIndexesA1), std::span<const int>(Level::correctIndexesA2),
          std::span<const int>(Level::correctIndexesA3), std::span<const int>(Level::correctIndicesSecret1),
          std::span<const int>(Level::correctIndicesSecret2)})
        EXPECT_FALSE(Level::CheckIfButtonsAreSolved(Level::bList, layout));
}

// A press lifts a slider to where it stood and a quarter more; once there it sinks at a tenth a second, and the bank
// opens its door in the first frame that finds every slider in its window, ends included.
TEST(Level26, APumpRisesToItsLiftSinksSlowlyAndOpensItsDoorInItsWindow) {
    const TempDataFolder folder;
    startLevel(26);
    Element* slider = Level::pumpSliderA1;
    slider->current = 0.5f;
    // From 0.5 a press aims at 0.75, and the unreached flag makes the slider rise towards it.
    Level::slidersACurrentTarget[0] = 0.75f;
    Level::slidersATargetReached[0] = false;
    runFrames(Time::StepsPerSecond / 2);
    EXPECT_TRUE(Level::slidersATargetReached[0]);
    // The rise of 0.25 takes about a quarter of a second, which leaves a quarter of the half
    // second for sinking: 0.75 - 0.025 = 0.725. A second later it has sunk for 1.25 s in all and
    // stands near 0.625.
    EXPECT_NEAR(slider->current, 0.75f - 0.1f * 0.25f, 0.02f);
    runFrames(Time::StepsPerSecond);
    EXPECT_NEAR(slider->current, 0.75f - 0.1f * 1.25f, 0.02f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorLeft)) << "the second slider still stands at the bottom";

    struct Case {
        float first, second;
        bool opens;
    };
    // The case that must stay shut runs first, because both look at the same door. At 0.59 the
    // first slider is just too low though the second is well placed; 0.6 and 0.97 both count.
    for (const Case& c : {Case{0.59f, 0.8f, false}, Case{0.6f, 0.97f, true}}) {
        const float sink = 0.1f / float(Time::StepsPerSecond);
        Level::pumpSliderA1->current = c.first;
        Level::pumpSliderA2->current = c.second;
        // Both sliders are marked as having reached their lift, so the frame lets them sink and
        // does not raise them towards an old target.
        Level::slidersATargetReached = {true, true};
        runFrames(1);
        EXPECT_EQ(LevelBase::wasStamped(Level::doorLeft), c.opens) << c.first << ", " << c.second;
        if (!c.opens) {
            // With the door still shut the pump goes on working, so the slider has lost one
            // frame's sink.
            EXPECT_NEAR(Level::pumpSliderA1->current, c.first - sink, 0.001f);
        }
    }
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::LeftPumpPuzzle));
    EXPECT_TRUE(Level::doorLeftInsideZoom->usable);
}

TEST(Level26, TheRingsFirstLightWrapsPastAFullTurn) {
    struct Case {
        float ring;
        int light;
    };
    // The first light shows at 0.93 and 0.99 and again at 0.04, so its window crosses the point
    // where the turn starts over, and it ends before 0.05. A light of -1 stands for a gap where
    // none shows.
    for (const Case& c : {Case{0.04f, 0}, Case{0.93f, 0}, Case{0.99f, 0}, Case{0.05f, -1}, Case{0.12f, 1},
                          Case{0.4f, 2}, Case{0.44f, 3}, Case{0.76f, 4}, Case{0.6f, -1}})
        for (int light = 0; light < 5; ++light)
            EXPECT_EQ(Level::lightShows(light, c.ring), light == c.light) << c.ring << " light " << light;
}

void putInt(Bytes& bytes, std::size_t at, std::int32_t value) {
    // The offsets 1853 and 1889 are no multiples of four, so the value is copied as bytes.
    std::memcpy(bytes.data() + at, &value, sizeof value);
}
void putFloat(Bytes& bytes, std::size_t at, float value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST(Level26, ItsBlockReadsBackAsWrittenAndADamagedOneIsRefused) {
    const TempDataFolder folder;
    startLevel(26);
    const Bytes fresh = blockOf<Level>();
    ASSERT_EQ(fresh.size(), 1893u);

    Level::buttonSlotsA2[24] = int(Items::Cube);
    Level::slidersCCurrentTarget[3] = 1;
    Level::currentButtonSequence = 3;
    Level::rotateEnabled = true;
    const Bytes played = blockOf<Level>();
    // Starting the level again clears the changed fields, so the values checked below must come
    // from the block.
    startLevel(26);
    {
        BinaryReader reader(played);
        SaveBlock block(reader);
        Level::fields(block);
    }
    EXPECT_EQ(Level::buttonSlotsA2[24], int(Items::Cube));
    EXPECT_EQ(Level::slidersCCurrentTarget[3], 1);
    EXPECT_EQ(Level::currentButtonSequence, 3);
    EXPECT_TRUE(Level::rotateEnabled);
    // Writing the state once more must give the same bytes, which covers the fields that are not
    // compared one by one above.
    EXPECT_EQ(blockOf<Level>(), played);

    // Offsets in the block: the outer board's length and first cell, the inner board's first cell, the first pump's
    // target, the first symbol of the sequence, and the count of symbols pressed.
    constexpr std::size_t OuterLength = 64, OuterFirst = 68, InnerFirst = 268, FirstTarget = 4, FirstSymbol = 1853,
                          Pressed = 1889;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // Some of these values would pass alone and fail by their setting: the cube is a valid piece
    // for either board but cannot stand on both, and a symbol that belongs to the floor may not
    // appear a second time.
    const Case cases[] = {
        {"a board of another size", [](Bytes& b) { putInt(b, OuterLength, 50); }},
        {"a board that is absent", [](Bytes& b) { putInt(b, OuterLength, -1); }},
        {"a piece that the level has not", [](Bytes& b) { putInt(b, OuterFirst, 3); }},
        {"the cube on both boards",
         [](Bytes& b) {
             putInt(b, OuterFirst, 0);
             putInt(b, InnerFirst, 0);
         }},
        {"a pump lifted past its gauge", [](Bytes& b) { putFloat(b, FirstTarget, 1.5f); }},
        {"more symbols pressed than there are", [](Bytes& b) { putInt(b, Pressed, 6); }},
        {"a door among the floor's symbols", [](Bytes& b) { putInt(b, FirstSymbol, indexOf(Level::doorLeft)); }},
        {"a symbol listed twice", [](Bytes& b) { putInt(b, FirstSymbol, indexOf(Level::floorSym6)); }},
        {"a block cut short", [](Bytes& b) { b.pop_back(); }},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, so what is thrown answers to that one change.
        Bytes damaged = fresh;
        c.damage(damaged);
        BinaryReader reader(damaged);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError) << c.what;
    }
}

} // namespace
} // namespace tolvane
