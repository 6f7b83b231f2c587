/*
 * Plays the level's rules through simulated taps, pulls and frames, and checks which quests close,
 * what comes usable or visible, and what the save block holds. The level keeps its elements and
 * puzzle state in static members, so a test builds a BareLevel before touching them, and its
 * destructor leaves the level again. From there a test stands in a view, presses or pulls, lets
 * time run so that moving parts arrive, and then reads the state. The last two tests go through
 * the block instead: one writes and reads it back, the other damages it at fixed byte offsets.
 */
#include "levels/episode5/161/Level161.h"
#include "core/LevelData.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level161;
using Items = Level161::Items;
using Quest = Level161::Quest;

/// The level's elements as its start leaves them, each on an object of its own; the player in the first view.
struct BareLevel : LevelLogic<Level> {
    // The order matters: the elements must stand before note3 can be named, and the rules start
    // and arrange the level before the player is put in the first view.
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(161);
        Level::note3->name = "note3";
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    // Hands an event straight to the level's own delegates. The event carries no target or
    // distance, so the caller sets the focused element and CameraControls::difference beforehand,
    // as pull does.
    static void send(InteractionEventType type) { levelRow<Level>(0).delegates.processEvent(type); }
    static bool open(QuestName quest) { return LevelBase::isQuestOpen(quest); }

    /// Presses a button and waits until it is up again.
    static void press(Element* button) {
        // The wait is part of the press: a button still moving takes no tap, so two presses in
        // quick succession would count as one.
        tap(button);
        run(0.6f);
    }
    /// Pulls a handle by this much of the pointer's height, holding it a frame at the end, and lets it go.
    static void pull(Element* handle, float dy) {
        // Focus and distance are set before the drag is sent, and one frame runs while the handle
        // is still held, so the rules see it under the pointer. Both are cleared afterwards, or
        // they would leak into whatever the test does next. A negative dy pulls the clam's handle
        // towards open, a positive one towards shut.
        handle->focused = true;
        CameraControls::difference = {0, dy, 0};
        send(InteractionEventType::Drag);
        step();
        send(InteractionEventType::DragEnd);
        handle->focused = false;
        CameraControls::difference = {};
    }
    /// Sets one island's next row from the pattern and presses go.
    static void setRow(const Level::Island& island, std::vector<int> row) {
        setButtons(island.buttons, row);
        press(island.go);
    }
    /// Raises exactly these pegs of a panel and drops.
    static void dropWith(const Level::DropPanel& panel, std::vector<int> raised) {
        // The pattern names every peg, with 0 for those not listed, so each call states the whole
        // panel and not a change to the last drop. The cells must lie within the panel, as they
        // index the pattern directly. The second after the press lets the tiles land before a test
        // reads them.
        std::vector<int> pattern(panel.pegs.size(), 0);
        for (const int cell : raised) pattern[std::size_t(cell)] = 1;
        setButtons(panel.pegs, pattern);
        press(panel.drop);
        run(1);
    }
    // Gives the numbers of the tiles that have arrived at 1, in ascending order, so tests compare
    // against sorted lists. A tile still on its way is left out, so let time run first.
    static std::vector<int> tilesIn(const ElementList& tiles) {
        std::vector<int> set;
        for (std::size_t t = 0; t < tiles.size(); ++t)
            if (LevelBase::closeEnough(tiles[t]->current, 1)) set.push_back(int(t));
        return set;
    }

    // Members are built before the constructor's body, so the temporary folder is there when the
    // rules start, and being declared first it outlives the elements.
    const TempDataFolder folder;
    // A deque does not move its elements as it grows at the end, so pointers to them stay good.
    // They are destroyed after the destructor's body, so leaving the level still finds them.
    std::deque<Element> elements;
};

TEST(Level161, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 402u);
    // Spot checks of a path at its index. The last one, 401, is the end of the 402 bindings.
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camBig2Hint"},
        {4, "note3"},
        {19, "ClamOpener.ClamOpenerHand.ClamKnifePlaced"},
        {60, "UnderslabRotator.RotatingIsland2.A3Puzzle.A3Box.ClamHandlePickUp"},
        {176, "Big2Puzzle.Big2Panel.Big2HandleSlide.Big2Handle"},
        {281, "camMain"},
        {308, "Portal"},
        {332, "note1"},
        {333, "note2"},
        {401, "barrel24.barrel24_8A"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    ASSERT_EQ(Level::A3TileList.size(), 16u);
    // Numbers under ten are padded to two digits: tile 7 ends in A3Tile07, tile 12 in A3Tile12.
    for (std::size_t t = 0; t < 16; ++t)
        EXPECT_EQ(Level::A3TileList[t]->gameObject->name,
                  "UnderslabRotator.RotatingIsland2.A3Puzzle.A3TileExtractor.A3Tile" + std::string(t < 10 ? "0" : "") +
                      std::to_string(t));
    EXPECT_EQ(Level::B3ClickerList[19]->gameObject->name, "B3Puzzle.B3Clicker19");
    EXPECT_EQ(Level::zoomBList.front(), Level::zoomB1);
}

TEST(Level161, TheStartOpensEveryQuestAndLocksWhatTheStoryOpens) {
    BareLevel level;
    for (const std::string_view quest : Level::quests) EXPECT_TRUE(LevelBase::isQuestOpen(quest)) << quest;
    EXPECT_EQ(Level::quests[0], Quest::SolvePuzzleDiscs);
    // The tests below unlock these in play: the window's board opens zoomShellCave, the panel of
    // B2 opens zoomB1, that of B1 opens zoomB3, and the last panel opens zoomPortal.
    for (Element* locked : {Level::zoomShellCave, Level::zoomB1, Level::zoomB3, Level::zoomPortal,
                            Level::PortalKeyPickUp, Level::ClamHandlePickUp, Level::ClamKnifePickUp, Level::note1,
                            Level::note2, Level::ClamMain, Level::PortalKeyTileTarget})
        EXPECT_FALSE(locked->usable) << locked->name;
    for (Element* hidden : {Level::PortalKeyPlaced, Level::ClamKnifePlaced, Level::ClamHandle,
                            Level::PortalKeyTilePickup, Level::PortalKeyTilePlaced, Level::note3})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    EXPECT_EQ(Level::itemKinds[Items::PortalKey].pose.scale, Level::itemKinds[Items::PKTile].pose.scale);
}

// Left at nought, the discs would show the first arrangement, and a frame shorter than a hundredth of a second would
// shift the cliff before the player had touched them.
TEST(Level161, TheDiscsStartAtTheirTurnsSoThatNoShortFrameSolvesThem) {
    BareLevel level;
    // Five thousandths of a second, under the hundredth named above. The usual sixtieth is put
    // back before the two seconds that follow.
    LevelTime::deltaTime = 1.0f / 200;
    BareLevel::step();
    LevelTime::deltaTime = 1.0f / 60;
    BareLevel::run(2);
    EXPECT_TRUE(BareLevel::open(Quest::SolvePuzzleDiscs));
    EXPECT_FALSE(LevelBase::wasStamped(Level::BigHintCliff));
    EXPECT_FLOAT_EQ(Level::I2Cylinder0->current, 0.333f);
    EXPECT_FLOAT_EQ(Level::I2Cylinder1->current, 0.666f);
}

// A disc turns forward only; the second arrangement takes one step on each disc, the second disc's a whole turn.
TEST(Level161, EachDiscTurnsForwardAndTheSecondArrangementShiftsTheCliff) {
    BareLevel level;
    BareLevel::standIn(Level::camI2);
    BareLevel::press(Level::I2Button1);
    BareLevel::run(1);
    // The discs start at 0.333, 0.666 and 0. One button steps the chosen disc by a third, the
    // other moves on to the next disc, and the arrangement sought is 0.666, 0 and 0.333.
    EXPECT_FLOAT_EQ(Level::DiscsPuzzleCurrent[0], 0.666f);
    BareLevel::press(Level::I2Button0);
    float lowest = 1;
    BareLevel::tap(Level::I2Button1);
    for (int frame = 0; frame < 60; ++frame) {
        BareLevel::step();
        // The disc runs from 0.666 up to 1 and then rests at 0. Readings below a half belong to
        // that rest and are left out, while a disc turning backwards would show a value between
        // 0.5 and 0.666.
        if (Level::I2Cylinder1->current > 0.5f) lowest = std::min(lowest, Level::I2Cylinder1->current);
    }
    EXPECT_GE(lowest, 0.666f) << "the second disc turned back";
    EXPECT_FLOAT_EQ(Level::DiscsPuzzleCurrent[1], 0);
    EXPECT_FLOAT_EQ(Level::I2Cylinder1->current, 0);
    EXPECT_TRUE(BareLevel::open(Quest::SolvePuzzleDiscs));
    BareLevel::press(Level::I2Button0);
    BareLevel::tap(Level::I2Button1);
    BareLevel::run(0.1f);
    // This tap comes a tenth of a second after the last and must be lost: were it taken, the third
    // disc would go on to 0.666 and miss the arrangement.
    BareLevel::tap(Level::I2Button1);
    EXPECT_FLOAT_EQ(Level::DiscsPuzzleCurrent[2], 0.333f) << "a button still moving takes no tap";
    BareLevel::run(1);
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzleDiscs));
    EXPECT_TRUE(LevelBase::wasStamped(Level::BigHintCliff));
}

// The window works the quadrant its buttons choose; the inverse pattern solves the board as well as the pattern.
TEST(Level161, TheWindowTurnsTheTilesOfItsQuadrantAndTheInverseOpensTheClam) {
    BareLevel level;
    BareLevel::standIn(Level::camBig1);
    BareLevel::press(Level::Big1Button1);
    EXPECT_EQ(Level::coordsTile(0), 2);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::Big1Arrow_H->current, 1);
    // Only x has changed and y is still 0, yet this arrow stands at 1 too.
    EXPECT_FLOAT_EQ(Level::Big1Arrow_V->current, 1);
    BareLevel::press(Level::Big1Button1);
    // Taps just the tiles that the pattern leaves at 0, which makes its inverse. The board is four
    // by four, cut into quadrants of two by two: tile 4 lies in quadrant 0, 0 as its clicker 2,
    // and tile 15 in quadrant 1, 1 as its clicker 3. One press is enough to change x or y, since
    // each has two values.
    for (int t = 0; t < 16; ++t) {
        if (Level::CoordsPuzzleCorrect[t] == 1) continue;
        const int x = (t % 4) / 2, y = (t / 4) / 2;
        if (Level::CoordsPuzzleCurrentX != x) BareLevel::press(Level::Big1Button1);
        if (Level::CoordsPuzzleCurrentY != y) BareLevel::press(Level::Big1Button0);
        const int d = (t % 2) + 2 * ((t / 4) % 2);
        ASSERT_EQ(Level::coordsTile(d), t);
        BareLevel::tap(Level::Big1ClickerList[std::size_t(d)]);
        BareLevel::run(0.4f);
        EXPECT_GT(Level::Big1ClickerList[std::size_t(d)]->current, 0.5f) << "the clicker mirrors tile " << t;
    }
    EXPECT_EQ(BareLevel::tilesIn(Level::Big1TileList), (std::vector<int>{0, 2, 3, 4, 10, 12, 15}));
    BareLevel::run(0.1f);
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzleCoords));
    EXPECT_TRUE(Level::zoomShellCave->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::HugeClam));
}

// The second island gives nothing before the first has opened the shield halfway; the spinner turns no further than
// the shield is open.
TEST(Level161, TheIslandsOpenTheShieldInTurnAndTheThirdTurnsItsRowsOver) {
    BareLevel level;
    BareLevel::standIn(Level::camASet);
    const Level::Island a1 = Level::islandA1(), a2 = Level::islandA2(), a3 = Level::islandA3();
    // The two pointers make a vector of the four cells between them, so row 1 takes cells 4 to 7
    // of the pattern.
    for (int row = 0; row < 4; ++row)
        BareLevel::setRow(a2, {Level::A2PuzzleCorrect + 4 * row, Level::A2PuzzleCorrect + 4 * row + 4});
    BareLevel::run(3);
    EXPECT_TRUE(BareLevel::open(Quest::SolvePuzzleA2));
    EXPECT_FLOAT_EQ(Level::SpinnerShield->current, 0);
    LevelBase::stateSet(Level::SpinnerHandle, 1);
    BareLevel::step();
    EXPECT_FLOAT_EQ(Level::SpinnerHandle->current, 0) << "the spinner turned past its shield";

    for (const std::vector<int>& row : {std::vector{0, 0}, {1, 0}, {0, 0}, {1, 0}}) BareLevel::setRow(a1, row);
    BareLevel::run(0.2f);
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzleA1));
    // No button of the second island was touched since its rows were set; closing the first quest
    // is enough for the rules to accept them.
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzleA2)) << "the second island, already right, follows at once";
    BareLevel::run(4);
    EXPECT_FLOAT_EQ(Level::SpinnerShield->current, 1);
    EXPECT_FLOAT_EQ(Level::SpinnerHandle->max, 1);

    // A row sent and then reset must leave no trace: the count returns to 0 and the holder slides
    // back in, or the four rows below would start one too far.
    BareLevel::press(a3.go);
    BareLevel::press(a3.reset);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::A3PuzzleCurrent, 0);
    EXPECT_FLOAT_EQ(Level::A3TileExtractor->current, 0);
    for (const std::vector<int>& row : {std::vector{1, 0, 1, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}})
        BareLevel::setRow(a3, row);
    // The four rows are already in, so a fifth go leaves the count at 4.
    BareLevel::press(a3.go);
    BareLevel::run(1);
    EXPECT_EQ(Level::A3PuzzleCurrent, 4);
    EXPECT_TRUE(Level::ClamHandlePickUp->usable);
    BareLevel::tap(Level::ClamHandlePickUp);
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzleA3_GetHandle));
}

TEST(Level161, TilesDropOntoWhatStandsBelowThemInEveryOpenColumn) {
    BareLevel level;
    BareLevel::standIn(Level::camB2);
    // The panel is three cells wide, numbered from the top left. A falling tile stops in the cell
    // above a raised peg: 3, 5 and 7 hold tiles on 0, 2 and 4.
    BareLevel::dropWith(Level::panelB2(), {3, 5, 7});
    EXPECT_EQ(BareLevel::tilesIn(Level::B2TileList), (std::vector<int>{0, 2, 4}));
    // The panel of B2 comes first in play and closes the quest named SolvePuzzleB1; the panel of
    // B1 then closes SolvePuzzleB2.
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzleB1));
    EXPECT_TRUE(Level::zoomB1->usable);

    BareLevel::standIn(Level::camB1);
    BareLevel::dropWith(Level::panelB1(), {6});
    EXPECT_EQ(BareLevel::tilesIn(Level::B1TileList), (std::vector<int>{3, 7, 8}));
    // Peg 0 shuts the left column, peg 4 holds a tile on 1, and in the right column a tile lands
    // on the one at 8 and stays on 5.
    BareLevel::dropWith(Level::panelB1(), {0, 4, 6});
    EXPECT_EQ(BareLevel::tilesIn(Level::B1TileList), (std::vector<int>{1, 3, 5, 7, 8}));
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzleB2));
    EXPECT_TRUE(Level::zoomB3->usable);

    const Level::DropPanel b3 = Level::panelB3();
    // Two drops with no peg raised put tiles into the panel, so that the reset has something to
    // clear.
    BareLevel::dropWith(b3, {});
    BareLevel::dropWith(b3, {});
    BareLevel::press(b3.reset);
    BareLevel::run(0.6f);
    EXPECT_TRUE(BareLevel::tilesIn(Level::B3TileList).empty());
    // Three drops, from the bottom up: raised pegs hold each tile over the gaps the picture keeps, and close the
    // columns that are full.
    BareLevel::dropWith(b3, {18});
    // Four columns wide here. The first drop filled 14, 16, 17 and 19; this one adds 4, 6, 9 and
    // 15, and the last adds 0 and 3, with pegs 1 and 2 shutting the middle columns.
    BareLevel::dropWith(b3, {8, 10, 13, 18});
    BareLevel::dropWith(b3, {1, 2, 7, 8, 10, 13, 18});
    EXPECT_EQ(BareLevel::tilesIn(Level::B3TileList), (std::vector<int>{0, 3, 4, 6, 9, 14, 15, 16, 17, 19}));
    EXPECT_TRUE(Level::ClamKnifePickUp->usable);
}

// With the handle alone the shell stays shut and the handle sinks back; with the knife too the shell follows it and it
// runs on to the nearer end.
TEST(Level161, TheClamOpensWithHandleAndKnifeAndShutsOnThePortalTile) {
    BareLevel level;
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    Level::Portal->usable = false;
    BareLevel::standIn(Level::camClam);
    // Put straight into the inventory, so the puzzles that yield them need not be played here.
    for (Items item : {Items::Handle, Items::Knife}) ASSERT_TRUE(CameraControls::takeItem(item));
    BareLevel::use(Items::Handle, Level::ClamOpener);
    EXPECT_TRUE(Level::ClamHandle->visible);
    BareLevel::pull(Level::ClamHandle, -2.5f);
    EXPECT_FLOAT_EQ(Level::ClamOpenerHand->current, 1);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::ClamHandle->current, 0);
    EXPECT_FLOAT_EQ(Level::ClamTop->current, 0);

    BareLevel::use(Items::Knife, Level::ClamKnifeTarget);
    EXPECT_TRUE(Level::ClamKnifePlaced->visible);
    BareLevel::pull(Level::ClamHandle, -1.5f);
    // Checked before any more time runs: the pull has passed the middle, but the key waits until
    // the shell has followed the handle open.
    EXPECT_FALSE(Level::PortalKeyPickUp->usable);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::ClamTop->current, 1);
    EXPECT_TRUE(Level::PortalKeyPickUp->usable);
    BareLevel::tap(Level::PortalKeyPickUp);
    EXPECT_FALSE(BareLevel::open(Quest::PlaceHandleAndKnife_OpenShell_GetPK));

    BareLevel::standIn(Level::camPortal);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_FALSE(BareLevel::open(Quest::PlacePortalKey));
    BareLevel::expectThePortalLitByItsKey();
    BareLevel::tap(Level::PortalKeyTileTarget);
    EXPECT_FALSE(Level::PortalKeyTilePickup->visible);

    BareLevel::standIn(Level::camClam);
    BareLevel::pull(Level::ClamHandle, 1.5f);
    BareLevel::run(1);
    // The tile came into the hand with the tap at the portal. It is refused while the clam is shut
    // and kept, so the same tile can be used again once the clam stands open.
    BareLevel::use(Items::PKTile, Level::ClamMain);
    EXPECT_FALSE(Level::PortalKeyTilePlaced->visible) << "a shut clam takes no tile";
    BareLevel::pull(Level::ClamHandle, -2.5f);
    BareLevel::run(1);
    BareLevel::use(Items::PKTile, Level::ClamMain);
    EXPECT_TRUE(Level::PortalKeyTilePlaced->visible);
    EXPECT_FALSE(Level::note3->visible);
    BareLevel::pull(Level::ClamHandle, 2.5f);
    BareLevel::run(1);
    EXPECT_TRUE(Level::note3->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PortalKeyTilePlacedTop));
}

// Each stop of the handle shows one layer of nine; the inverse of all four opens the panel as well.
TEST(Level161, TheHandleChoosesTheLayerAndTheInverseOpensTheWayToThePortal) {
    BareLevel level;
    BareLevel::standIn(Level::camBig2);
    for (int layer = 0; layer < Level::FinalLayers; ++layer) {
        // The four layers lie at 0, a third, two thirds and 1 of the handle's way. The step lets
        // the rules read the new stop before any clicker is tapped, or the taps would go to the
        // layer before. Cell i of a layer is 9 * layer + i in the pattern: cell 4 of layer 2 is
        // 22.
        LevelBase::stateSet(Level::Big2Handle, float(layer) / 3);
        BareLevel::step();
        ASSERT_EQ(Level::finalLayer(), layer);
        for (int i = 0; i < Level::FinalCells; ++i)
            if (Level::FinalPuzzleCorrect[Level::FinalCells * layer + i] == 0)
                BareLevel::tap(Level::Big2ClickerList[std::size_t(i)]);
        BareLevel::run(0.4f);
        for (int i = 0; i < Level::FinalCells; ++i)
            EXPECT_EQ(Level::Big2ClickerList[std::size_t(i)]->current > 0.5f,
                      Level::FinalPuzzleCorrect[Level::FinalCells * layer + i] == 0);
    }
    // The quest closes as soon as the cells are right, but the way to the portal opens only after
    // the panel has had time to move.
    EXPECT_FALSE(BareLevel::open(Quest::SolveFinalPuzzle));
    EXPECT_FALSE(Level::zoomPortal->usable);
    BareLevel::run(2);
    EXPECT_TRUE(Level::zoomPortal->usable);
    BareLevel::tap(Level::Big2ClickerList[0]);
    BareLevel::run(0.5f);
    EXPECT_TRUE(Level::zoomPortal->usable) << "an open panel stays open";
}

TEST(Level161, TheRockAndThePostGiveUpTheirPagesOnce) {
    BareLevel level;
    BareLevel::tap(Level::sandRockMover);
    BareLevel::tap(Level::NotePostMover);
    EXPECT_TRUE(Level::note1->usable);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::sandRockMover->usable);
    EXPECT_FALSE(Level::NotePostMover->usable);
}

TEST(Level161, TheBlockKeepsItsLayoutAndComesBackInPlace) {
    Bytes start, saved;
    {
        BareLevel level;
        start = BareLevel::writtenBlock();
        // One float, a count and three floats, two quadrant numbers, a count and 36 cells, then
        // three row counts: 4 + 16 + 8 + 148 + 12 = 188 bytes.
        ASSERT_EQ(start.size(), 188u);
        BinaryReader reader(start);
        EXPECT_FLOAT_EQ(reader.readFloat(), 0);
        EXPECT_EQ(reader.readInt32(), 3);
        for (const float turn : {0.333f, 0.666f, 0.0f}) EXPECT_FLOAT_EQ(reader.readFloat(), turn);
        EXPECT_EQ(reader.readInt32(), 0);
        EXPECT_EQ(reader.readInt32(), 0);
        EXPECT_EQ(reader.readInt32(), 36);
        Level::DiscsPuzzleArrowCurrent = 1;
        Level::DiscsPuzzleCurrent[2] = 1;
        Level::CoordsPuzzleCurrentY = 1;
        Level::FinalPuzzleCurrent[35] = 1;
        Level::A3PuzzleCurrent = 3;
        saved = BareLevel::writtenBlock();
    }
    // Built after the first level has gone out of scope, since both use the same static state;
    // what comes back can only come from the block.
    BareLevel level;
    BareLevel::readBlock(start);
    EXPECT_EQ(BareLevel::writtenBlock(), start);
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    // A disc saved at the moment of its whole turn makes it and rests at nought; the holder slides out to its rows.
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::DiscsPuzzleCurrent[2], 0);
    EXPECT_FLOAT_EQ(Level::I2Cylinder2->current, 0);
    // Three rows of four put the holder three quarters of the way out.
    EXPECT_FLOAT_EQ(Level::A3TileExtractor->current, 0.75f);
}

// A quadrant or a row count that no board has room for, and cells that are no cells, are refused.
TEST(Level161, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    // Byte offsets into the block. X follows the float and the three discs with their count, 4 + 4
    // + 12 = 20. Cells marks the count, so the first cell is four bytes on, and the 36 cells end
    // at 176, where the row counts begin.
    constexpr std::size_t X = 20, Y = 24, Cells = 28, A1 = 176, A3 = 184;
    // Each case spoils one value in a copy of a sound block, just past its range: a quadrant is 0
    // or 1, a cell 0 or 1, a row count 0 to 4. The last case cuts the block short within its final
    // number.
    const Bytes damaged[] = {
        withValueAt(sound, X, 2),  withValueAt(sound, Y, -1),  withValueAt(sound, Cells + 4, 2),
        withValueAt(sound, A1, 5), withValueAt(sound, A3, -1), Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
