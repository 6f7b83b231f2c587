#include "levels/episode5/153/Level153.h"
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

using Level = Level153;
using Items = Level153::Items;
using Quest = Level153::Quest;

/// The level's elements as its start leaves them, each on an object of its own: slab tile t at (0.02t, 0, 0) in its
/// board, so that the cell a tile stands on can be read from where it stands, and final cell 3r + c at (0.04c, 0.04r,
/// 0); the player in the first view.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(153);
        for (const ElementList* tiles : {&Level::A1TileList, &Level::A2TileList})
            for (std::size_t t = 0; t < tiles->size(); ++t)
                (*tiles)[t]->gameObject->setLocalPosition(slabPlace(int(t)));
        for (std::size_t cell = 0; cell < Level::finalTileList.size(); ++cell)
            Level::finalTileList[cell]->gameObject->setLocalPosition(finalPlace(int(cell)));
        Level::note3->name = "note3";
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static Vec3 slabPlace(int cell) { return {0.02f * float(cell), 0, 0}; }
    static Vec3 finalPlace(int cell) { return {0.04f * float(cell % 3), 0.04f * float(cell / 3), 0}; }
    static Vec3 local(const Element* element) { return element->gameObject->localPosition(); }
    static std::vector<int> lit(const ElementList& lights) {
        std::vector<int> on;
        for (const Element* light : lights) on.push_back(light->current > 0.5f ? 1 : 0);
        return on;
    }
    static std::vector<int> mask(std::size_t size, std::span<const int> named) {
        std::vector<int> on(size, 0);
        for (const int i : named) on[std::size_t(i)] = 1;
        return on;
    }
    static std::vector<int> inverse(std::vector<int> on) {
        for (int& light : on) light = 1 - light;
        return on;
    }
    /// Lets a handle go at this value and lets it settle on its stop.
    static void setHandle(Element* handle, float value) {
        LevelBase::stateSet(handle, value, true);
        run(0.2f);
    }
    /// Fills I1's columns to these heights, lights counted from the foot, as the two handles set them.
    static void fillI1(std::span<const int> heights) {
        for (std::size_t c = 0; c < heights.size(); ++c) {
            setHandle(Level::I1HandleX, float(c) / 3);
            setHandle(Level::I1HandleY, float(5 - heights[c]) / 4);
            run(0.3f);
        }
    }
    /// Switches the I2 light at column c of row r with the button.
    static void switchI2(int c, int r) {
        setHandle(Level::I2HandleX, float(c) / 3);
        setHandle(Level::I2HandleY, float(r) / 3);
        tap(Level::I2Button);
        run(0.6f);
    }
    /// The beam rests on this element for a moment, as the core casts it.
    static void beamOn(Element* beam, Element* hit, float seconds = 0.3f) {
        beam->laserHit = hit;
        run(seconds);
    }
    /// Picks the slab tile, taps the other one, and lets the pusher arrive and shove.
    static void exchange(Element* picked, Element* other) {
        tap(picked);
        run(0.2f);
        tap(other);
        run(1);
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level153, TheBindingsKeepTheOrderOfTheSaveAndTheListsRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 329u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "viaPortalCross0"},
        {4, "note3Door.note3"},
        {25, "slabFinal.finalFrameHint1.PortalKeyPickup"},
        {126, "LaserBallStand2.LaserBall2"},
        {127, "LaserBallStand2.LaserBall2.laserBeam2"},
        {218, "camMain"},
        {241, "LaserBall1"},
        {242, "LaserBall1.laserBeam1"},
        {325, "note1"},
        {326, "note2"},
        {328, "PedastalTall"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::A2TileList.front()->gameObject->name, "A2slab.A2Frame.A2Tile00");
    EXPECT_EQ(Level::A2TileList[3], Level::A2Tile03);
    EXPECT_EQ(Level::I1highlightList[19]->gameObject->name, "I1panel.I1highlight19");
    EXPECT_EQ(Level::finalTileList[3], Level::finalTile3);
    EXPECT_EQ(Level::RpuzzleButtonList[9]->gameObject->name, "RpuzzleFrame.RpuzzleButton9");
    EXPECT_EQ(Level::B2ButtonList.size(), 9u);
    EXPECT_EQ(Level::A1TileList[10], Level::A1Tile10);
}

TEST(Level153, TheStartLocksWhatTheStoryOpens) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    for (Element* locked : {Level::zoomTemple, Level::zoomB2, Level::zoomS2laser, Level::zoomA2, Level::zoomS1,
                            Level::PortalKeyPickup, Level::finalRotatorLPickup, Level::finalRotatorRPickup,
                            Level::key0Pickup, Level::key1Pickup, Level::note2, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->gameObject->name;
    for (Element* hidden : {Level::PortalKeyPlaced, Level::finalRotatorLPlaced, Level::finalRotatorRPlaced,
                            Level::key0Placed, Level::key1Placed})
        EXPECT_FALSE(hidden->visible) << hidden->gameObject->name;
    EXPECT_FLOAT_EQ(Level::I1HandleY->current, 1);
    EXPECT_FLOAT_EQ(Level::laserBeam1->laserMaxLength, 100);
    EXPECT_FLOAT_EQ(Level::laserBeam2->laserMaxLength, 100);
    EXPECT_EQ(Level::finalRotatorLPlaced->repeatMode, RepeatMode::Repeat);
    EXPECT_EQ(Level::finalRotatorRPlaced->axis, Vec3::up);
    EXPECT_EQ(Level::FinalPuzzleCurrent, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Level::hotspots4.size(), 5u);
    EXPECT_FLOAT_EQ(Level::swapTime, 1);
}

// The column handle chooses a column and the height handle how many of its lights are lit from the foot; only the
// column under the resting handles is written. The pattern, or its reverse, frees the first key.
TEST(Level153, TheFirstPanelsHandlesFillItsColumns) {
    {
        BareLevel level;
        BareLevel::run(0.3f);
        EXPECT_EQ(BareLevel::lit(Level::I1highlightList), BareLevel::mask(20, std::vector{0}));
        BareLevel::setHandle(Level::I1HandleY, 0);
        BareLevel::run(0.3f);
        BareLevel::setHandle(Level::I1HandleX, 1);
        BareLevel::setHandle(Level::I1HandleY, 0.75f);
        BareLevel::run(0.3f);
        EXPECT_EQ(BareLevel::lit(Level::I1highlightList), BareLevel::mask(20, std::vector{0, 1, 2, 3, 4, 15, 16}))
            << "the first column keeps its five lights";
        // Let go between stops, a handle settles on the nearest.
        LevelBase::stateSet(Level::I1HandleX, 0.3f, true);
        BareLevel::run(0.5f);
        EXPECT_FLOAT_EQ(Level::I1HandleX->current, 1.0f / 3);
    }

    // The lights fill from the foot of each column, so only the pattern itself can be shown.
    const struct {
        const char* what;
        std::vector<int> heights;
        bool opens;
    } cases[] = {
        {"the pattern", {1, 3, 2, 5}, true},
        {"one light short", {1, 3, 2, 4}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel fresh;
        BareLevel::fillI1(test.heights);
        EXPECT_EQ(LevelBase::wasStamped(Level::key0Lock), test.opens);
        EXPECT_EQ(Level::key0Pickup->usable, test.opens);
    }
}

// The button switches the light where the two handles cross, a quarter of a second after the tap; the reset puts all
// out. The pattern, or its reverse, frees the second key.
TEST(Level153, TheSecondPanelsButtonSwitchesOneLight) {
    {
        BareLevel level;
        BareLevel::switchI2(2, 1);
        EXPECT_EQ(BareLevel::lit(Level::I2highlightList), BareLevel::mask(16, std::vector{6}));
        BareLevel::switchI2(2, 1);
        EXPECT_EQ(BareLevel::lit(Level::I2highlightList), BareLevel::mask(16, std::vector<int>{}));
        BareLevel::switchI2(0, 3);
        BareLevel::tap(Level::I2Reset);
        BareLevel::run(0.6f);
        EXPECT_EQ(BareLevel::lit(Level::I2highlightList), BareLevel::mask(16, std::vector<int>{}));
    }

    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "reverse" : "pattern");
        BareLevel fresh;
        const std::vector<int> wanted = BareLevel::mask(16, Level::I2PuzzleCorrect);
        for (int light = 0; light < 16; ++light)
            if ((wanted[std::size_t(light)] == 1) != reverse) BareLevel::switchI2(light % 4, light / 4);
        EXPECT_TRUE(LevelBase::wasStamped(Level::key1Lock));
        EXPECT_TRUE(Level::key1Pickup->usable);
    }
}

// Every second press turns the whole panel over once its buttons have rested; a tap while any button moves is not
// taken. Pressing the first panel's middle buttons gives its answer, which then turns over into its reverse: solved.
TEST(Level153, TheButtonPanelsTurnOverAfterEverySecondPress) {
    BareLevel level;
    BareLevel::tap(Level::B1Button1);
    BareLevel::step();
    BareLevel::tap(Level::B1Button2);
    EXPECT_EQ(Level::B1PuzzlePhase, 1) << "a button still moving";
    EXPECT_FALSE(LevelBase::wasStamped(Level::B1Button2));
    BareLevel::run(0.25f);
    BareLevel::tap(Level::B1Button2);
    EXPECT_EQ(Level::B1PuzzlePhase, 2);
    BareLevel::run(0.25f);
    EXPECT_EQ(BareLevel::lit(Level::B1ButtonList), (std::vector<int>{0, 1, 1, 0}));
    EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzleSlabDoorL)) << "no check between the second press and turning over";
    BareLevel::tap(Level::B1Button0);
    EXPECT_EQ(Level::B1PuzzlePhase, 2) << "no press before turning over";
    BareLevel::run(0.35f);
    EXPECT_EQ(Level::B1PuzzlePhase, 0);
    EXPECT_EQ(BareLevel::lit(Level::B1ButtonList), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleSlabDoorL));
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleSlabDoorR));
    EXPECT_TRUE(Level::zoomB2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1));
    EXPECT_EQ(Level::B2PuzzlePhase, 0) << "each panel counts its own presses";
}

TEST(Level153, TheButtonsRestAtEitherEndAndSettleAfterTheirPress) {
    BareLevel level;
    Element* button = Level::B2Button4;
    EXPECT_TRUE(Level::isSettledAtHotspot(button)) << "never pressed";
    LevelBase::stateSet(button, 0.5f, true);
    EXPECT_FALSE(Level::isAtHotspot(button)) << "half way is measured against the stop at 0";
    LevelBase::stateSet(button, 0.995f, true);
    EXPECT_TRUE(Level::isAtHotspot(button));
    button->stamp = LevelTime::time - 0.3f;
    EXPECT_FALSE(Level::isSettledAtHotspot(button)) << "exactly 0.3 s ago";
    button->stamp = LevelTime::time - 0.31f;
    EXPECT_TRUE(Level::isSettledAtHotspot(button));
}

// A button that the beam sweeps lights and stays lit; only the dark target puts the panel out, and holds it so.
TEST(Level153, TheBeamsLightWhatTheyTouch) {
    BareLevel level;
    const ElementList& right = Level::RpuzzleButtonList;
    for (int b : {1, 2, 3}) BareLevel::beamOn(Level::laserBeam1, right[std::size_t(b)], 0.05f);
    BareLevel::beamOn(Level::laserBeam1, nullptr);
    EXPECT_EQ(BareLevel::lit(right), BareLevel::mask(10, std::vector{1, 2, 3}));
    BareLevel::beamOn(Level::laserBeam1, Level::RpuzzleReset);
    EXPECT_EQ(BareLevel::lit(right), BareLevel::mask(10, std::vector<int>{}));
    EXPECT_TRUE(LevelBase::closeEnough(Level::RpuzzleReset->current, 1));
    for (int b : {1, 3, 6, 8}) BareLevel::beamOn(Level::laserBeam1, right[std::size_t(b)]);
    EXPECT_TRUE(LevelBase::wasStamped(Level::pedestalS1));
    EXPECT_TRUE(Level::finalRotatorRPickup->usable);
    EXPECT_FALSE(LevelBase::wasStamped(Level::pedestalS2));

    // The left panel, by the reverse of its table.
    for (int b : {0, 1, 3, 4, 6, 7, 8}) BareLevel::beamOn(Level::laserBeam2, Level::LpuzzleButtonList[std::size_t(b)]);
    EXPECT_TRUE(LevelBase::wasStamped(Level::pedestalS2));
    EXPECT_TRUE(LevelBase::wasStamped(Level::S2hiddenDoorItem));
    EXPECT_TRUE(Level::finalRotatorLPickup->usable);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
}

TEST(Level153, BothBeamsOnTheirDarkTargetsOpenTheThirdPagesDoor) {
    BareLevel level;
    BareLevel::beamOn(Level::laserBeam1, Level::RpuzzleReset);
    BareLevel::beamOn(Level::laserBeam1, nullptr);
    BareLevel::beamOn(Level::laserBeam2, Level::LpuzzleReset);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door)) << "one after the other";
    BareLevel::beamOn(Level::laserBeam1, Level::RpuzzleReset);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_TRUE(Level::note3->usable);
}

// The first board's pusher, sent to cell 11, shoves the tile beside it along its row and two tiles up its column.
TEST(Level153, ThePusherShovesTowardTheFartherEnds) {
    BareLevel level;
    BareLevel::run(0.7f);
    BareLevel::exchange(Level::A1Tile10, Level::A1Tile11);
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::vector<int>{0, 1, 8, 3, 4, 2, 6, 7, 5, 10, 11, 9}));
    EXPECT_FALSE(Level::A1PuzzlePush);
    EXPECT_EQ(BareLevel::local(Level::A1Tile10), BareLevel::slabPlace(11)) << "its place, reached";
}

TEST(Level153, SlabTapsWaitAndThePickIsKeptApart) {
    BareLevel level;
    BareLevel::run(0.7f);
    BareLevel::tap(Level::A1Tile03);
    EXPECT_EQ(Level::swapElem1, nullptr) << "a block is not picked";
    BareLevel::tap(Level::A1Tile10);
    EXPECT_EQ(Level::swapElem1, Level::A1Tile10);
    BareLevel::tap(Level::A2Tile05);
    EXPECT_EQ(Level::swapElem1, nullptr) << "a tile of the other board lets the pick go";
    EXPECT_EQ(Level::A1PuzzleCurrent[10], 10);
    BareLevel::tap(Level::A1Tile10);
    BareLevel::tap(Level::A1Tile04);
    EXPECT_EQ(Level::A1PuzzleCurrent[10], 4);
    BareLevel::tap(Level::A1Tile10);
    EXPECT_EQ(Level::swapElem1, nullptr) << "within 0.6 s of the exchange, as of the start";
    BareLevel::run(0.7f);
    BareLevel::tap(Level::A1Tile10);
    EXPECT_EQ(Level::swapElem1, Level::A1Tile10);
}

// On the second board the pusher and the stone hand the pick to each other, the stone changes places without a shove,
// and a shove never moves the stone.
TEST(Level153, TheStoneIsPickedButNeverShoved) {
    {
        BareLevel level;
        BareLevel::run(0.7f);
        BareLevel::tap(Level::A2Tile03);
        BareLevel::tap(Level::A2Tile00);
        EXPECT_EQ(Level::swapElem1, Level::A2Tile00);
        EXPECT_EQ(Level::A2PuzzleCurrent[0], 0);
        BareLevel::tap(Level::A2Tile13);
        EXPECT_EQ(Level::A2PuzzleCurrent[0], 13);
        EXPECT_EQ(Level::A2PuzzleCurrent[13], 0);
        EXPECT_FALSE(Level::A2PuzzlePush);
        BareLevel::run(1);
    }

    // Sent to cell 1, the pusher shoves along its row the tile at 2 onto the filler at 3, and down its column the
    // block at 9 onto 13 and then the block at 5 onto 9: unless the stone stands beside it at 5.
    for (const bool stoneBeside : {false, true}) {
        SCOPED_TRACE(stoneBeside ? "the stone beside the pusher" : "no stone in the way");
        BareLevel fresh;
        BareLevel::run(0.7f);
        if (stoneBeside) BareLevel::exchange(Level::A2Tile00, Level::A2Tile05);
        BareLevel::exchange(Level::A2Tile03, Level::A2Tile01);
        EXPECT_EQ(Level::A2PuzzleCurrent[3], 1);
        EXPECT_EQ(Level::A2PuzzleCurrent[2], 3);
        EXPECT_EQ(Level::A2PuzzleCurrent[9], stoneBeside ? 9 : 13);
        EXPECT_EQ(Level::A2PuzzleCurrent[5], stoneBeside ? 0 : 9);
        EXPECT_EQ(Level::A2PuzzleCurrent[0], stoneBeside ? 5 : 0);
    }
}

TEST(Level153, AResetKeepsAWaitingShove) {
    BareLevel level;
    BareLevel::run(0.7f);
    BareLevel::tap(Level::A1Tile10);
    BareLevel::tap(Level::A1Tile00);
    BareLevel::tap(Level::A1Reset);
    EXPECT_TRUE(Level::A1PuzzlePush);
    BareLevel::run(2);
    EXPECT_EQ(Level::A1PuzzleCurrent[7], 4) << "made on the reset layout";
    EXPECT_EQ(Level::A1PuzzleCurrent[4], 7);
    EXPECT_FLOAT_EQ(Level::A1Reset->current, 0);
}

// The boards' answers: the blocks on the marked cells open their slabs, once.
TEST(Level153, TheSlabBoardsAreSolvedByTheirShoves) {
    BareLevel level;
    BareLevel::run(0.7f);
    for (Element* tile : {Level::A1Tile04, Level::A1Tile09, Level::A1Tile03})
        BareLevel::exchange(Level::A1Tile10, tile);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A1slab));
    EXPECT_TRUE(Level::zoomA2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA1));
    BareLevel::tap(Level::A1Tile10);
    EXPECT_EQ(Level::swapElem1, nullptr) << "a solved board takes no taps";

    for (Element* tile : {Level::A2Tile06, Level::A2Tile12, Level::A2Tile05})
        BareLevel::exchange(Level::A2Tile03, tile);
    BareLevel::exchange(Level::A2Tile00, Level::A2Tile10);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A2slab));
    EXPECT_TRUE(Level::zoomS1->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2));
}

// The button passes the choice on from tile to tile; the tiles in the marked cells bring up the portal's key.
TEST(Level153, TheFinalButtonPassesTheChoiceAndTheMarkedCellsFreeTheKey) {
    BareLevel level;
    BareLevel::run(1.1f);
    EXPECT_EQ(Level::selectedFinalTile(), 0);
    BareLevel::tap(Level::finalButton);
    BareLevel::step();
    EXPECT_EQ(Level::selectedFinalTile(), -1);
    BareLevel::tap(Level::finalButton);
    BareLevel::run(0.3f);
    EXPECT_EQ(Level::selectedFinalTile(), 1) << "a tap while the choice passes changes nothing";
    BareLevel::tap(Level::finalButton);
    BareLevel::run(0.3f);
    BareLevel::tap(Level::finalButton);
    BareLevel::run(0.3f);
    EXPECT_EQ(Level::selectedFinalTile(), 0);

    Level::FinalPuzzleCurrent = {6, 0, 2};
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::local(Level::finalTile3), BareLevel::finalPlace(6)) << "glided there";
    EXPECT_TRUE(LevelBase::wasStamped(Level::finalFrameHint0));
    EXPECT_FALSE(Level::PortalKeyPickup->usable);
    BareLevel::run(2.5f);
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    BareLevel::tap(Level::PortalKeyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceRotators_SolvePuzzlePK_GetPK));
}

TEST(Level153, EitherKeyAndEitherRotatorFitsEitherPlace) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Key2));
    ASSERT_TRUE(CameraControls::takeItem(Items::Key1));
    BareLevel::use(Items::Key2, Level::key0Target);
    EXPECT_TRUE(Level::key0Placed->visible);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorTemple));
    BareLevel::use(Items::Key1, Level::key1Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorTemple));
    EXPECT_TRUE(Level::zoomTemple->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKeys));

    ASSERT_TRUE(CameraControls::takeItem(Items::Rotator1));
    BareLevel::use(Items::Rotator1, Level::rotatorRtarget);
    EXPECT_TRUE(Level::finalRotatorRPlaced->visible);
    EXPECT_FALSE(Level::rotatorRtarget->usable);
}

TEST(Level153, TheRockGivesUpTheSecondPage) {
    BareLevel level;
    BareLevel::tap(Level::note2Rock);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note2Rock));
    EXPECT_FALSE(Level::note2Rock->usable);
    EXPECT_TRUE(Level::note2->usable);
}

// The block as the game has always written it: the phases, the three layouts, the places of the 37 cells, the pick,
// the time of the last exchange and the two waiting shoves.
TEST(Level153, TheBlockKeepsItsLayout) {
    BareLevel level;
    const Bytes block = BareLevel::writtenBlock();
    ASSERT_EQ(block.size(), 610u);
    BinaryReader reader(block);
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_EQ(reader.readInt32(), 12);
    for (int m = 0; m < 12; ++m) EXPECT_EQ(reader.readInt32(), m);
    EXPECT_EQ(reader.readInt32(), 16);
    for (int m = 0; m < 16; ++m) reader.readInt32();
    EXPECT_EQ(reader.readInt32(), 3);
    EXPECT_EQ(reader.readInt32(), 3);
    EXPECT_EQ(reader.readInt32(), 4);
    EXPECT_EQ(reader.readInt32(), 5);
    EXPECT_EQ(reader.readInt32(), 12);
    EXPECT_FLOAT_EQ(reader.readFloat(), 0);
    EXPECT_FLOAT_EQ(reader.readFloat(), 0);
    EXPECT_FLOAT_EQ(reader.readFloat(), 0);
    EXPECT_FLOAT_EQ(reader.readFloat(), 0.02f) << "A1 cell 1";
    for (int f = 0; f < 32; ++f) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), 16);
    for (int f = 0; f < 48; ++f) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), 9);
    for (int f = 0; f < 27; ++f) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount) << "no pick";
    EXPECT_FLOAT_EQ(reader.readFloat(), 1);
    const Bytes flags(block.end() - 2, block.end());
    EXPECT_EQ(flags, (Bytes{0, 0}));
}

// A save in the middle of play comes back as it was: a panel about to turn over turns over, a pick stays picked and a
// waiting shove is made once the pusher arrives.
TEST(Level153, ARestoreGoesOnWhereThePlayWas) {
    Bytes saved;
    {
        BareLevel level;
        BareLevel::run(0.7f);
        // The pusher has ten cells to go, a second's glide.
        BareLevel::tap(Level::A1Tile10);
        BareLevel::tap(Level::A1Tile00);
        BareLevel::run(0.7f);
        BareLevel::tap(Level::A2Tile03);
        BareLevel::tap(Level::B1Button1);
        BareLevel::run(0.25f);
        BareLevel::tap(Level::B1Button2);
        saved = BareLevel::writtenBlock();
    }
    BareLevel level;
    BareLevel::run(0.7f);
    LevelBase::stateSet(Level::B1Button1, 1, true);
    LevelBase::stateSet(Level::B1Button2, 1, true);
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::B1PuzzlePhase, 2);
    EXPECT_TRUE(Level::A1PuzzlePush);
    EXPECT_EQ(Level::swapElem1, Level::A2Tile03);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::B1PuzzlePhase, 0);
    EXPECT_EQ(BareLevel::lit(Level::B1ButtonList), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_FALSE(Level::A1PuzzlePush);
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::vector<int>{10, 2, 1, 6, 4, 5, 9, 7, 8, 3, 0, 11}));
    EXPECT_EQ(BareLevel::writtenBlock().size(), 610u);
}

TEST(Level153, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t A1 = 8, Final = A1 + 52 + 68, Pick = 600;
    const Bytes damaged[] = {
        withValueAt(sound, 0, 3),         withValueAt(sound, 4, -1),
        withValueAt(sound, A1 + 4, 1),    withValueAt(sound, A1, 13),
        withValueAt(sound, Final + 4, 9), withValueAt(sound, Final + 8, 3),
        withValueAt(sound, Pick, 0),      Bytes(sound.begin(), sound.end() - 1),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
