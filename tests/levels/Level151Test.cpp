#include "levels/episode5/151/Level151.h"
#include "core/LevelData.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level151;
using Items = Level151::Items;
using Quest = Level151::Quest;

/// The level's elements as its start leaves them, each on an object of its own: tile t of every slider and board at
/// (t, 0, 0) in its parent, so that the cell or place a tile stands on can be read from where it stands; the player in
/// the first view.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(151);
        for (const ElementList* tiles : {&Level::A1TileList, &Level::A2TileList, &Level::A3TIleList, &Level::B1TileList,
                                         &Level::B2TileList, &Level::B3TileList})
            for (std::size_t t = 0; t < tiles->size(); ++t) (*tiles)[t]->gameObject->setLocalPosition({float(t), 0, 0});
        Level::note3->name = "note3";
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static Vec3 local(const Element* element) { return element->gameObject->localPosition(); }
    static void send(InteractionEventType type) { levelRow<Level>(0).delegates.processEvent(type); }

    /// Drags a dotted tile by a little each frame, as a finger would, until it stands at the cell, and lets it go.
    static void slideTile(const Level::Slider& slider, int tile, int cell) {
        Element* moved = slider.tiles[std::size_t(tile)];
        const float target = float(cell) / float(slider.n), perFrame = 0.02f;
        moved->focused = true;
        for (int frame = 0; frame < 600 && !LevelBase::closeEnough(moved->current, target, perFrame); ++frame) {
            const float step = moved->current < target ? perFrame : -perFrame;
            CameraControls::differenceFrame = {0, step / slider.dotFactor, 0};
            send(InteractionEventType::Drag);
            CameraControls::differenceFrame = {};
            BareLevel::step();
        }
        send(InteractionEventType::DragEnd);
        moved->focused = false;
        run(0.6f);
    }
    /// Drags a plus or minus tile straight to a cell and lets it settle there.
    static void moveMarker(const Level::Slider& slider, int tile, int cell) {
        Element* moved = slider.tiles[std::size_t(tile)];
        const float by = float(cell) / float(slider.n) - moved->commited;
        drag(moved, {0, by / slider.moveFactor});
        run(0.6f);
    }
    static int sumOf(const Level::Slider& slider, int tile) { return slider.currentSum[std::size_t(tile)]; }
    static int shownDots(const ElementList& dots) {
        int shown = 0;
        for (const Element* dot : dots) shown += dot->visible ? 1 : 0;
        return shown;
    }

    /// Selects a dotted tile, taps the blank tile on a place, and lets the jump run out.
    static void jump(const Level::Board& board, int tile, int place) {
        tap(board.tiles[std::size_t(tile)]);
        run(0.2f);
        tap(board.tiles[std::size_t(PieceSwap::pieceOn(board.places, place))]);
        run(0.7f);
    }

    /// Pulls a handle (or a door) by this much of its travel along a pointer axis, holding it a frame at the end.
    static void pull(Element* handle, Vec2 difference) {
        handle->focused = true;
        CameraControls::difference = {difference.x, difference.y, 0};
        send(InteractionEventType::Drag);
        step();
        send(InteractionEventType::DragEnd);
        handle->focused = false;
        CameraControls::difference = {};
    }
    /// Turns the handle puzzle's disc to a mark, pulls the handle home and lets it spring back.
    static void pullAt(float mark) {
        LevelBase::stateSet(Level::I2disc, mark);
        pull(Level::I2handle, {-2.5f, 0});
        run(1);
    }

    /// Rides the ferry one station on (or back) and waits until it is there.
    static void ride(Element* button) {
        tap(button);
        run(3);
    }
    static void standInTheCar() {
        standIn(Level::camMain);
        CameraControls::cameraStack.resize(3);
        CameraControls::cameraStack[1].reference = Level::camIsland0;
        CameraControls::cameraStack[2].reference = Level::camCableCar;
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level151, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 423u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "B3lock0"},
        {13, "portalBaseFrame.portalBase.Portal"},
        {114, "I1frame.PortalKeyPickup"},
        {182, "slabB3.B3Tile8"},
        {183, "slabB3.B3Tile8.B3Tile8Dot4"},
        {210, "slabB3.B3Tile0"},
        {298, "camMain"},
        {329, "slabA1"},
        {413, "note1"},
        {418, "Lever_base.Lever.leverCol"},
        {422, "Stairs_L"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::B3TileList.front(), Level::B3Tile0);
    EXPECT_EQ(Level::B3TileList.back(), Level::B3Tile8);
    EXPECT_EQ(Level::B3Tile8DotList.front(), Level::B3Tile8Dot0);
    EXPECT_EQ(Level::A3TIleList[5]->gameObject->name, "slabA3.A3frame.A3TIle5");
    EXPECT_EQ(Level::A2TIle3DotList[8]->gameObject->name, "DoorFooterA2.DoorA2.A2frame.A2Tile3.A2TIle3Dot8");
    EXPECT_EQ(Level::I3button2_List[7]->gameObject->name, "I3slab.I3triangle.I3button2_7");
    EXPECT_EQ(Level::I1doorList, (ElementList{Level::I1door0, Level::I1door1, Level::I1door2, Level::I1door3}));
}

TEST(Level151, TheStartLocksWhatTheStoryOpens) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    EXPECT_FLOAT_EQ(Level::ferryCurrent, 0);
    for (Element* locked :
         {Level::zoomIsland1, Level::zoomIsland2,  Level::zoomIsland3,     Level::zoomIsland4, Level::zoomA2,
          Level::zoomA3cross, Level::zoomAspinner, Level::zoomI2,          Level::zoomBcross0, Level::zoomB2,
          Level::zoomB3,      Level::zoomPortal,   Level::PortalKeyPickup, Level::keyPickup,   Level::leverPickup,
          Level::Lever,       Level::leverCol,     Level::note1,           Level::note2,       Level::note3,
          Level::A1Tile1,     Level::A1Tile0,      Level::A3TIle2})
        EXPECT_FALSE(locked->usable) << locked->gameObject->name;
    for (Element* open : {Level::I3Disc0Pickup, Level::I3Disc1Pickup, Level::I3Disc2Pickup, Level::zoomA1,
                          Level::A2Tile1, Level::A3TIle4, Level::A1Tile2})
        EXPECT_TRUE(open->usable) << open->gameObject->name;
    for (Element* hidden : {Level::PortalKeyPlaced, Level::I3Disc0Placed, Level::I3Disc1Placed, Level::I3Disc2Placed,
                            Level::keyPlaced, Level::leverPlaced})
        EXPECT_FALSE(hidden->visible) << hidden->gameObject->name;
    // A sum s shows s + 1 dots: one on the first slider's tile and the second's two, three, two and three on the
    // third's.
    EXPECT_EQ(BareLevel::shownDots(Level::A1TIle2DotList), 1);
    EXPECT_TRUE(Level::A1TIle2Dot4->visible);
    EXPECT_EQ(BareLevel::shownDots(Level::A2TIle3DotList), 1);
    EXPECT_EQ(BareLevel::shownDots(Level::A3TIle5DotList), 3);
    EXPECT_EQ(BareLevel::shownDots(Level::A3TIle6DotList), 2);
    EXPECT_EQ(BareLevel::shownDots(Level::A3TIle7DotList), 3);
    // The previous cells are counted in single precision, and the save has room for as many as each board has tiles.
    EXPECT_EQ(Level::A1PuzzlePreviousIndex, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Level::A2PuzzlePreviousIndex, (std::vector<int>{0, 0, 1, 3, 0, 0}));
    EXPECT_EQ(Level::A3PuzzlePreviousIndex, (std::vector<int>{0, 0, 0, 3, 4, 0, 2, 7, 0}));
    EXPECT_EQ(Level::SpinnerHandle->repeatMode, RepeatMode::Clamp);
    EXPECT_EQ(Level::I2disc->repeatMode, RepeatMode::Repeat);
    EXPECT_EQ(Level::I3Disc1Placed->axis, Vec3::right);
}

// The third slider's markers and its first dotted tile all stand at the first cell once the first frame lays them out.
TEST(Level151, TheFirstFrameLaysTheSlidersOutByTheirValues) {
    BareLevel level;
    BareLevel::step();
    for (const auto& [tile, cell] : {std::pair{1, 0}, {2, 0}, {5, 0}, {6, 2}, {3, 3}, {7, 7}})
        EXPECT_NEAR(BareLevel::local(Level::A3TIleList[std::size_t(tile)]).x, float(cell), 1e-4f) << tile;
    EXPECT_NEAR(BareLevel::local(Level::A2Tile2).x, 2, 1e-3f);
}

// The ferry goes one station at a time; onward from the first island only through the open wooden gate, and from the
// third only through the big door. Its buttons answer only while it stands still and they are up.
TEST(Level151, TheFerryRidesFromStationToStation) {
    struct Case {
        const char* what;
        int from;
        bool forward, gateOpen, doorOpen;
        int to;
    };
    const Case cases[] = {
        {"off the landing", 0, true, false, false, 1},      {"the gate shut", 1, true, false, false, 1},
        {"the gate open", 1, true, true, false, 2},         {"on to the third", 2, true, false, false, 3},
        {"the big door shut", 3, true, false, false, 3},    {"the big door open", 3, true, false, true, 4},
        {"past the fourth", 4, true, true, true, 4},        {"back from the fourth", 4, false, true, true, 3},
        {"back to the landing", 1, false, false, false, 0}, {"back from the landing", 0, false, false, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        BareLevel::standInTheCar();
        Level::ferryCurrent = Level::ferryStations[test.from];
        LevelBase::stateSet(Level::cableCar, Level::ferryCurrent);
        if (test.gateOpen) LevelBase::stampNow(Level::woodenGate);
        if (test.doorOpen) LevelBase::stampNow(Level::DoorBig);
        BareLevel::step();
        Element* button = test.forward ? Level::cableCarForward : Level::cableCarBackward;
        BareLevel::tap(button);
        EXPECT_FLOAT_EQ(Level::ferryCurrent, Level::ferryStations[test.to]);
        EXPECT_EQ(button->direction, 4) << "the button goes down in any case";
        BareLevel::run(0.3f);
        BareLevel::tap(button);
        EXPECT_FLOAT_EQ(Level::ferryCurrent, Level::ferryStations[test.to]) << "a tap on the way does nothing";
        BareLevel::run(3);
        EXPECT_FLOAT_EQ(Level::cableCar->current, Level::ferryStations[test.to]);
        EXPECT_FLOAT_EQ(button->current, 0) << "it has sprung back";
    }
}

// Leaving the landing, the way back stops at the car until the ride home is asked for; the doors and the island's way
// out follow the car.
TEST(Level151, TheCarHoldsTheWayBackAndOpensOnItsIsland) {
    BareLevel level;
    BareLevel::standInTheCar();
    LevelBase::stampNow(Level::woodenGate);
    BareLevel::tap(Level::cableCarForward);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3);
    BareLevel::run(1);
    EXPECT_FALSE(Level::zoomIsland1->usable);
    BareLevel::run(2);
    EXPECT_TRUE(Level::zoomIsland1->usable);
    EXPECT_EQ(Level::cableCarDoorR1->direction, 1);
    EXPECT_EQ(Level::cableCarDoorL1->direction, -1);
    BareLevel::ride(Level::cableCarForward);
    EXPECT_TRUE(Level::zoomIsland2->usable);
    EXPECT_FALSE(Level::zoomIsland1->usable);
    EXPECT_EQ(Level::cableCarDoorL2->direction, 1);
    EXPECT_EQ(Level::cableCarDoorR2->direction, -1);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3);
    BareLevel::ride(Level::cableCarBackward);
    BareLevel::tap(Level::cableCarBackward);
    BareLevel::step();
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1) << "free again once the ride home is asked for";
    EXPECT_GT(Level::cableCar->current, 0.2f);
}

// The first slider as a player solves it: the dotted tile gains a dot each time it leaves the plus tile's cell onward.
TEST(Level151, TheFirstSliderCountsOnwardPassesOverThePlusTile) {
    BareLevel level;
    const Level::Slider a1 = Level::sliderA1();
    BareLevel::step();
    BareLevel::slideTile(a1, 2, 0);
    EXPECT_EQ(BareLevel::sumOf(a1, 2), 1);
    BareLevel::slideTile(a1, 2, 1);
    BareLevel::slideTile(a1, 2, 0);
    EXPECT_EQ(BareLevel::sumOf(a1, 2), 1) << "backing out the way it came changes nothing";
    BareLevel::slideTile(a1, 2, 2);
    EXPECT_EQ(BareLevel::sumOf(a1, 2), 2);
    EXPECT_EQ(BareLevel::shownDots(Level::A1TIle2DotList), 3);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A1Tile2Bg)) << "it flashed";
    EXPECT_FALSE(Level::zoomA2->usable);
    BareLevel::slideTile(a1, 2, 0);
    EXPECT_EQ(BareLevel::sumOf(a1, 2), 3);
    EXPECT_TRUE(LevelBase::wasStamped(Level::slabA2L));
    EXPECT_TRUE(Level::zoomA2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA1));

    // A reset puts the tiles and sums back, and leaves the reward.
    BareLevel::tap(Level::A1Reset);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::sumOf(a1, 2), 0);
    EXPECT_FLOAT_EQ(Level::A1Tile2->current, 1);
    EXPECT_EQ(BareLevel::shownDots(Level::A1TIle2DotList), 1);
    EXPECT_FLOAT_EQ(Level::A1Reset->current, 0) << "it has sprung back";
    EXPECT_TRUE(Level::zoomA2->usable);
}

// A drag so fast that the nearest cell jumps past the plus tile's in one frame adds nothing; a tile with all nine dots
// gains no more.
TEST(Level151, AJumpPastThePlusTileAndAFullTileAddNothing) {
    BareLevel level;
    const Level::Slider a1 = Level::sliderA1();
    Level::A1Tile2->focused = true;
    CameraControls::differenceFrame = {0, -1 / 0.8f, 0};
    BareLevel::send(InteractionEventType::Drag);
    BareLevel::send(InteractionEventType::DragEnd);
    Level::A1Tile2->focused = false;
    CameraControls::differenceFrame = {};
    EXPECT_FLOAT_EQ(Level::A1Tile2->current, 0);
    EXPECT_EQ(BareLevel::sumOf(a1, 2), 0);

    BareLevel::run(0.5f);
    Level::A1PuzzleCurrentSum[2] = Level::ASumMost;
    BareLevel::slideTile(a1, 2, 2);
    EXPECT_EQ(BareLevel::sumOf(a1, 2), Level::ASumMost);
}

// The second and third sliders as a player solves them; the minus tile takes a dot away, and standing at the end with
// no dots it meets the third slider's last requirement by itself.
TEST(Level151, TheSecondAndThirdSlidersAreSolvedByTheirPlusAndMinusTiles) {
    BareLevel level;
    BareLevel::step();
    const Level::Slider a2 = Level::sliderA2();
    struct Move {
        bool dotted;
        int tile, cell;
    };
    const Move a2Moves[] = {{true, 2, 1}, {true, 2, 0}, {true, 3, 2},  {false, 1, 2}, {true, 3, 1}, {true, 3, 2},
                            {true, 2, 1}, {true, 3, 3}, {false, 1, 1}, {true, 2, 2},  {true, 2, 1}};
    for (const Move& move : a2Moves) {
        ASSERT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2));
        if (move.dotted)
            BareLevel::slideTile(a2, move.tile, move.cell);
        else
            BareLevel::moveMarker(a2, move.tile, move.cell);
    }
    EXPECT_EQ(BareLevel::sumOf(a2, 2), 2);
    EXPECT_EQ(BareLevel::sumOf(a2, 3), 2);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2));
    EXPECT_TRUE(Level::zoomA3cross->usable);

    const Level::Slider a3 = Level::sliderA3();
    BareLevel::slideTile(a3, 6, 3);
    BareLevel::slideTile(a3, 6, 4);
    EXPECT_EQ(BareLevel::sumOf(a3, 6), 2);
    BareLevel::moveMarker(a3, 4, 7);
    BareLevel::slideTile(a3, 6, 5);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3));
    BareLevel::slideTile(a3, 7, 6);
    EXPECT_EQ(BareLevel::sumOf(a3, 7), 1) << "it left the minus tile's cell";
    EXPECT_EQ(BareLevel::shownDots(Level::A3TIle7DotList), 2);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3));
    EXPECT_TRUE(Level::zoomAspinner->usable);
}

// The dotted tiles of the second slider keep a cell apart.
TEST(Level151, TheSecondSlidersTilesKeepTheirOrder) {
    BareLevel level;
    BareLevel::step();
    BareLevel::slideTile(Level::sliderA2(), 3, 0);
    EXPECT_NEAR(Level::A2Tile3->current, 1, 0.01f) << "its neighbour stands on the cell below";
}

// The first board as a player solves it: a tile that jumps over another takes one of its dots.
TEST(Level151, AJumpOverATileTakesOneOfItsDots) {
    BareLevel level;
    BareLevel::standIn(Level::camB1);
    const Level::Board b1 = Level::boardB1();
    BareLevel::jump(b1, 2, 0);
    EXPECT_EQ(Level::B1PuzzleCurrentSum, (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(BareLevel::local(Level::B1Tile2), (Vec3{0, 0, 0}));
    EXPECT_EQ(BareLevel::local(Level::B1Tile0), (Vec3{2, 0, 0}));
    EXPECT_EQ(BareLevel::shownDots(Level::B1Tile2DotList), 4);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1));
    BareLevel::jump(b1, 1, 2);
    EXPECT_EQ(Level::B1PuzzleCurrentSum, (std::vector<int>{0, 0, 3})) << "no line joins places 1 and 2";
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1));
    EXPECT_TRUE(Level::zoomB2->usable);
    BareLevel::tap(Level::B1Tile2);
    EXPECT_FALSE(Level::swap.isPicked()) << "a solved board takes no taps";
}

TEST(Level151, WhatATapOnABoardSelects) {
    BareLevel level;
    BareLevel::standIn(Level::camB2);
    BareLevel::tap(Level::B2Tile1);
    EXPECT_FALSE(Level::swap.isPicked()) << "a blank tile first";
    BareLevel::tap(Level::B2Tile0);
    BareLevel::tap(Level::B2Tile2);
    EXPECT_EQ(Level::swap.swap1, Level::B2Tile0) << "a second dotted tile keeps the first selection";
    BareLevel::tap(Level::B2Tile0);
    EXPECT_FALSE(Level::swap.isPicked()) << "a second tap lets it go";
    BareLevel::tap(Level::B2Tile0);
    BareLevel::tap(Level::B2Tile5);
    ASSERT_TRUE(Level::swap.isExchanging());
    BareLevel::tap(Level::B2Tile2);
    EXPECT_EQ(Level::swap.swap1, Level::B2Tile0) << "taps during a jump do nothing";
    // The second board's tiles rise out of their board on the way, the others sink.
    BareLevel::run(0.25f);
    EXPECT_GT(BareLevel::local(Level::B2Tile0).y, 0);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::B2PuzzleCurrentSum, (std::vector<int>{2, 0, 2, 0, 1, 0})) << "0 and 5 are on no line";
    // Leaving the view drops a selection.
    BareLevel::tap(Level::B2Tile2);
    BareLevel::standIn(Level::camBcross1);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::B2Tile2->direction, -Level::swap.PickSpeed);
}

// A tile of sum 4 gains nothing, and one jumped over with no dot to give loses nothing.
TEST(Level151, AJumpMovesNoDotToAFullTileOrFromAnEmptyOne) {
    BareLevel level;
    BareLevel::standIn(Level::camB3);
    const Level::Board b3 = Level::boardB3();
    Level::B3PuzzleCurrentSum[0] = 4;
    BareLevel::jump(b3, 0, 1);
    BareLevel::jump(b3, 0, 7);
    EXPECT_EQ(Level::B3PuzzleCurrentSum[0], 4);
    EXPECT_EQ(Level::B3PuzzleCurrentSum[4], 4);
    BareLevel::jump(b3, 2, 5);
    BareLevel::jump(b3, 2, 3);
    EXPECT_EQ(Level::B3PuzzleCurrentSum[2], 2) << "over the centre";
    Level::B3PuzzleCurrentSum[4] = 0;
    BareLevel::jump(b3, 2, 5);
    EXPECT_EQ(Level::B3PuzzleCurrentSum[2], 2);
    EXPECT_EQ(Level::B3PuzzleCurrentSum[4], 0);
}

// A reset tapped while two tiles cross is not taken, and one that comes down as a jump starts waits for the jump: the
// board's places and the tiles' positions stay in step.
TEST(Level151, AResetNeverPutsTheBoardOutOfStep) {
    BareLevel level;
    BareLevel::standIn(Level::camB1);
    const Level::Board b1 = Level::boardB1();
    BareLevel::tap(Level::B1Tile2);
    BareLevel::tap(Level::B1Tile0);
    BareLevel::tap(Level::B1Reset);
    EXPECT_FALSE(LevelBase::wasStamped(Level::B1Reset)) << "not taken during the jump";
    BareLevel::run(0.7f);

    BareLevel::tap(Level::B1Tile1);
    BareLevel::run(0.2f);
    BareLevel::tap(Level::B1Reset);
    BareLevel::run(0.1f);
    BareLevel::tap(Level::B1Tile2); // the blank tile, now on place 2
    BareLevel::run(1.5f);
    for (std::size_t t = 0; t < b1.tiles.size(); ++t)
        EXPECT_EQ(BareLevel::local(b1.tiles[t]), b1.startPositions[std::size_t(b1.places[t])]) << t;
    EXPECT_FLOAT_EQ(Level::B1Reset->current, 0);
}

// A reset while a tile is selected lets the selection go, since the tile was picked where it no longer stands.
TEST(Level151, AResetLetsTheSelectionGo) {
    BareLevel level;
    BareLevel::standIn(Level::camB1);
    const Level::Board b1 = Level::boardB1();
    BareLevel::jump(b1, 2, 0);
    BareLevel::tap(Level::B1Tile1);
    BareLevel::run(0.2f);
    BareLevel::tap(Level::B1Reset);
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::B1PuzzleCurrent, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Level::B1PuzzleCurrentSum, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(BareLevel::local(Level::B1Tile2), (Vec3{2, 0, 0}));
}

// The second and third boards as a player solves them; the third frees the lever.
TEST(Level151, TheSecondAndThirdBoardsAreSolvedByJumps) {
    BareLevel level;
    BareLevel::standIn(Level::camB2);
    const Level::Board b2 = Level::boardB2();
    for (const auto& [tile, place] : {std::pair{0, 1}, {3, 0}, {4, 3}, {3, 4}}) BareLevel::jump(b2, tile, place);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB2));
    EXPECT_TRUE(Level::zoomB3->usable);

    BareLevel::standIn(Level::camB3);
    const Level::Board b3 = Level::boardB3();
    for (const auto& [tile, place] :
         {std::pair{0, 1}, {0, 7}, {0, 0}, {2, 1}, {2, 7}, {2, 2}, {6, 3}, {6, 5}, {6, 6}, {8, 3}, {8, 5}, {8, 8}}) {
        ASSERT_FALSE(Level::leverPickup->usable);
        BareLevel::jump(b3, tile, place);
    }
    EXPECT_EQ(Level::B3PuzzleCurrentSum, (std::vector<int>{2, 0, 2, 0, 0, 0, 2, 0, 2}));
    EXPECT_TRUE(Level::leverPickup->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3lock0));
    BareLevel::tap(Level::leverPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB3_GetLever));
}

// The lever set on its base and pulled home opens the big door while it is still held: the settling waits for the
// finger to let go instead of pulling the lever back under it.
TEST(Level151, ThePlacedLeverOpensTheBigDoorUnderTheFinger) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Lever));
    BareLevel::pull(Level::Lever, {-2.5f, 0});
    EXPECT_FLOAT_EQ(Level::Lever->current, 0) << "not yet on its base";
    BareLevel::use(Items::Lever, Level::Lever_base);
    EXPECT_TRUE(Level::leverPlaced->visible);
    EXPECT_TRUE(Level::Lever->usable);
    // Let go a third of the way, it settles back; taken again before it is home, it must follow the finger alone.
    BareLevel::pull(Level::Lever, {-0.75f, 0});
    Level::Lever->focused = true;
    CameraControls::difference = {-1.75f, 0, 0};
    for (int frame = 0; frame < 10; ++frame) {
        BareLevel::send(InteractionEventType::Drag);
        BareLevel::step();
    }
    EXPECT_FLOAT_EQ(Level::Lever->current, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::DoorBig));
    BareLevel::send(InteractionEventType::DragEnd);
    Level::Lever->focused = false;
    CameraControls::difference = {};
    BareLevel::pull(Level::Lever, {2.5f, 0});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::Lever->current, 0);
    EXPECT_EQ(Level::DoorBig->direction, 1) << "the door stays open";
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceLever_OpenBigDoor2));
}

TEST(Level151, TheSpinnerTurnedHomeOpensTheWoodenGate) {
    BareLevel level;
    LevelBase::stateSet(Level::SpinnerHandle, 0.4f);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::SpinnerHandle->current, 0) << "short of half a turn it settles back";
    LevelBase::stateSet(Level::SpinnerHandle, 0.6f);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::woodenGate));
    EXPECT_TRUE(LevelBase::wasStamped(Level::woodenGateL));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::OpenBigDoor1));
}

// Opening the third little door first pulls the first one shut once; the key is there to take only while all four
// stand open.
TEST(Level151, TheFirstDoorPuzzlesTrapShutsTheFirstDoorOnce) {
    BareLevel level;
    const Vec2 opens[] = {{-1.25f, -1.25f}, {1.25f, -1.25f}, {1.25f, 1.25f}, {-1.25f, 1.25f}};
    BareLevel::pull(Level::I1door0, opens[0]);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::I1door0->current, 1);
    BareLevel::pull(Level::I1door2, opens[2]);
    BareLevel::run(1);
    EXPECT_EQ(Level::I1PuzzleFlag, 2);
    EXPECT_FLOAT_EQ(Level::I1door0->current, 0) << "pulled shut";
    for (int door : {0, 1, 3}) BareLevel::pull(Level::I1doorList[std::size_t(door)], opens[door]);
    BareLevel::run(1);
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    BareLevel::pull(Level::I1door1, {-1.25f, 1.25f});
    BareLevel::run(1);
    EXPECT_FALSE(Level::PortalKeyPickup->usable) << "a door shut again";
    BareLevel::pull(Level::I1door1, opens[1]);
    BareLevel::run(1);
    BareLevel::tap(Level::PortalKeyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleI1_GetPortalKey));
    EXPECT_TRUE(Level::zoomI2->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::slabI2L));
}

// The handle opens the doors in their order by the disc's marks, once for each pull; three pulls on the page's mark,
// each let go again, open the third page's door, whatever is pulled between them.
TEST(Level151, TheHandleOpensTheDoorsInOrderAndCountsThePagesPulls) {
    BareLevel level;
    BareLevel::pullAt(Level::I2Door1Mark);
    EXPECT_FLOAT_EQ(Level::I2door1->current, 0) << "not before the first";
    BareLevel::pullAt(Level::I2Door0Mark);
    BareLevel::pullAt(Level::I2Door1Mark);
    BareLevel::pullAt(Level::I2Door2Mark);
    EXPECT_TRUE(Level::keyPickup->usable);
    EXPECT_EQ(Level::note3Counter, 0);
    // Held at the end, the handle acts once.
    Level::I2handle->focused = true;
    CameraControls::difference = {-2.5f, 0, 0};
    LevelBase::stateSet(Level::I2disc, Level::I2Door0Mark);
    for (int frame = 0; frame < 30; ++frame) {
        BareLevel::send(InteractionEventType::Drag);
        BareLevel::step();
    }
    BareLevel::send(InteractionEventType::DragEnd);
    Level::I2handle->focused = false;
    CameraControls::difference = {};
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::I2door0->current, 0);
    EXPECT_FALSE(Level::keyPickup->usable);

    BareLevel::pullAt(Level::Note3Mark);
    BareLevel::pullAt(Level::Note3Mark);
    BareLevel::pullAt(Level::I2Door0Mark);
    EXPECT_EQ(Level::note3Counter, 4);
    EXPECT_FALSE(Level::note3->usable);
    BareLevel::pullAt(Level::Note3Mark);
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
}

// Any disc fills the first empty slot; the third closes the slots, and only then do the discs turn.
TEST(Level151, TheDiscsFillTheSlotsInOrderAndTurnOnceAllAreIn) {
    BareLevel level;
    for (Element* pickup : {Level::I3Disc2Pickup, Level::I3Disc0Pickup, Level::I3Disc1Pickup}) BareLevel::tap(pickup);
    BareLevel::use(Items::Disc3, Level::I3slots);
    EXPECT_TRUE(Level::I3Disc0Placed->visible);
    EXPECT_FALSE(Level::I3Disc2Placed->visible);
    BareLevel::pull(Level::I3Disc0Placed, {0, 1});
    EXPECT_FLOAT_EQ(Level::I3Disc0Placed->current, 0) << "not before the slots close";
    BareLevel::use(Items::Disc1, Level::I3slotsTarget);
    EXPECT_FALSE(Level::I3Disc1Placed->visible) << "the slots themselves take the disc";
    BareLevel::use(Items::Disc1, Level::I3slots);
    BareLevel::use(Items::Disc2, Level::I3slots);
    EXPECT_TRUE(LevelBase::wasStamped(Level::I3slots));
    EXPECT_FALSE(Level::I3slotsTarget->usable);
    BareLevel::pull(Level::I3Disc1Placed, {0, 0.3125f});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::I3Disc1Placed->current, 0.125f) << "it settles on an eighth";
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::PlaceDiscs_SolveFinalPuzzle)) << "the discs carry nothing to the check";
}

// The handle chooses the row that takes taps: the first at its start, the second at its end, the third half way, and
// none while it moves. The buttons set as the tables say raise the portal.
TEST(Level151, TheHandleChoosesTheRowAndTheButtonsRaiseThePortal) {
    BareLevel level;
    BareLevel::pull(Level::I3handle, {-0.6f, 0});
    for (Element* button : {Level::I3button0_1, Level::I3button2_3}) {
        BareLevel::tap(button);
        EXPECT_FALSE(LevelBase::wasStamped(button)) << "while it moves";
    }
    BareLevel::run(1);
    ASSERT_FLOAT_EQ(Level::I3handle->current, 0);
    BareLevel::pull(Level::I3handle, {-1.25f, 0});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::I3triangle->current, 0.5f);
    BareLevel::tap(Level::I3button0_1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::I3button0_1)) << "only the third row at half way";
    BareLevel::setButtons(Level::I3button2_List, Level::FinalPuzzleCorrect3);
    BareLevel::pull(Level::I3handle, {-1.25f, 0});
    BareLevel::run(1);
    BareLevel::setButtons(Level::I3button1_List, Level::FinalPuzzleCorrect2);
    BareLevel::pull(Level::I3handle, {2.5f, 0});
    BareLevel::run(1.5f);
    ASSERT_FLOAT_EQ(Level::I3handle->current, 0);
    BareLevel::tap(Level::I3button0_1);
    BareLevel::run(0.1f);
    BareLevel::tap(Level::I3button0_1);
    EXPECT_EQ(Level::I3button0_1->direction, 4) << "still going in";
    BareLevel::run(0.5f);
    BareLevel::setButtons(Level::I3button0_List, Level::FinalPuzzleCorrect1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalBase));
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceDiscs_SolveFinalPuzzle));
}

TEST(Level151, TheRockAndThePalmGiveUpTheirPages) {
    BareLevel level;
    BareLevel::tap(Level::note1Rock);
    EXPECT_TRUE(Level::note1->usable);
    EXPECT_FALSE(Level::note1Rock->usable);
    BareLevel::tap(Level::palmNote2);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_EQ(Level::note2->direction, 0.5f);
}

TEST(Level151, TheKeysGoIntoTheirDoorAndThePortal) {
    BareLevel level;
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    Level::Portal->usable = false;
    ASSERT_TRUE(CameraControls::takeItem(Items::Key));
    BareLevel::use(Items::Key, Level::keyBase);
    EXPECT_TRUE(Level::keyPlaced->visible);
    EXPECT_TRUE(Level::zoomBcross0->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::island3door));
    ASSERT_TRUE(CameraControls::takeItem(Items::PortalKey));
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    BareLevel::expectThePortalLitByItsKey();
}

// Played through its rules, the level closes each of its quests in the order of their hints, and none is left open.
TEST(Level151, TheQuestsCloseInTheOrderOfTheirHints) {
    BareLevel level;
    std::size_t next = 0;
    const auto closed = [&next](std::string_view quest) {
        ASSERT_EQ(Level::quests[next], quest);
        EXPECT_FALSE(LevelBase::isQuestOpen(quest));
        ++next;
    };
    BareLevel::step();
    BareLevel::tap(Level::I3Disc0Pickup);
    closed(Quest::GetDisc1);
    for (const Level::Slider& slider : {Level::sliderA1(), Level::sliderA2(), Level::sliderA3()}) {
        for (std::size_t t = 0; t < slider.tiles.size(); ++t) {
            slider.currentSum[t] = slider.correctSum[t] == -1 ? 0 : slider.correctSum[t];
            LevelBase::boundsSet(slider.tiles[t], 0, 1);
            if (slider.correctSum[t] != -1) LevelBase::stateSet(slider.tiles[t], slider.correctOffset[t]);
        }
        BareLevel::step();
    }
    closed(Quest::SolvePuzzleA1);
    closed(Quest::SolvePuzzleA2);
    closed(Quest::SolvePuzzleA3);
    LevelBase::stateSet(Level::SpinnerHandle, 1);
    BareLevel::step();
    closed(Quest::OpenBigDoor1);
    BareLevel::tap(Level::I3Disc1Pickup);
    closed(Quest::RideFerry2_GetDisc2);
    for (Element* door : Level::I1doorList) LevelBase::stateSet(door, 1);
    BareLevel::step();
    BareLevel::tap(Level::PortalKeyPickup);
    closed(Quest::SolvePuzzleI1_GetPortalKey);
    for (Element* door : Level::I2doorList) LevelBase::stateSet(door, 1);
    BareLevel::step();
    BareLevel::tap(Level::keyPickup);
    closed(Quest::SolvePuzzleI2_GetKey);
    BareLevel::use(Items::Key, Level::keyBase);
    closed(Quest::RideFerry3_PlaceKey);
    BareLevel::standIn(Level::camB1);
    for (const auto& [tile, place] : {std::pair{2, 0}, {1, 2}}) BareLevel::jump(Level::boardB1(), tile, place);
    BareLevel::standIn(Level::camB2);
    for (const auto& [tile, place] : {std::pair{0, 1}, {3, 0}, {4, 3}, {3, 4}})
        BareLevel::jump(Level::boardB2(), tile, place);
    BareLevel::standIn(Level::camB3);
    for (const auto& [tile, place] :
         {std::pair{0, 1}, {0, 7}, {0, 0}, {2, 1}, {2, 7}, {2, 2}, {6, 3}, {6, 5}, {6, 6}, {8, 3}, {8, 5}, {8, 8}})
        BareLevel::jump(Level::boardB3(), tile, place);
    closed(Quest::SolvePuzzleB1);
    closed(Quest::SolvePuzzleB2);
    BareLevel::tap(Level::leverPickup);
    closed(Quest::SolvePuzzleB3_GetLever);
    BareLevel::use(Items::Lever, Level::Lever_base);
    LevelBase::stateSet(Level::Lever, 1);
    BareLevel::step();
    closed(Quest::PlaceLever_OpenBigDoor2);
    BareLevel::tap(Level::I3Disc2Pickup);
    closed(Quest::RideFerry4_GetDisc3);
    const std::span<const int> rows[] = {Level::FinalPuzzleCorrect1, Level::FinalPuzzleCorrect2,
                                         Level::FinalPuzzleCorrect3};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t i = 0; i < 8; ++i)
            LevelBase::stateSet(
                std::array{&Level::I3button0_List, &Level::I3button1_List, &Level::I3button2_List}[row]->at(i),
                float(rows[row][i]));
    BareLevel::step();
    closed(Quest::PlaceDiscs_SolveFinalPuzzle);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    closed(Quest::PlacePortalKey);
    EXPECT_TRUE(LevelBase::openQuests.empty());
}

// The block has the layout that the game has always written: the swap, the ferry, the sliders, the door puzzles' flags,
// the boards' dot lists without their own counts, the boards, the previous cells and the lock of the way back.
TEST(Level151, TheBlockKeepsItsLayout) {
    BareLevel level;
    const Bytes block = BareLevel::writtenBlock();
    ASSERT_EQ(block.size(), 1036u);
    BinaryReader reader(block);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(reader.readInt32(), CameraControls::elementCount) << "none";
    for (int i = 0; i < 7; ++i) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount);
    EXPECT_FLOAT_EQ(reader.readFloat(), 0);
    EXPECT_EQ(reader.readInt32(), 3) << "the first slider's cells";
    constexpr std::size_t Dots =
        4 + 4 + 12 + 12 + 4 + 4 + 4 + (4 + 36) + (4 + 12) + (4 + 48) + (4 + 16) + (4 + 96) + (4 + 32) + 4 + 4;
    const Bytes fromDots(block.begin() + Dots, block.end());
    BinaryReader dots(fromDots);
    EXPECT_EQ(dots.readInt32(), 3);
    EXPECT_EQ(dots.readInt32(), 265) << "the first dot of the second tile, the first tile being blank";
    const Bytes fromPrevious(block.end() - 8 - (4 + 36) - (4 + 24), block.end());
    BinaryReader previous(fromPrevious);
    EXPECT_EQ(previous.readInt32(), 6) << "as many as the second board has tiles";
}

// A save during a jump and a ride goes on after the restore: the tiles land where the board says, the car goes on to
// its station, and the way back stays held.
TEST(Level151, ARestoreGoesOnWhereThePlayWas) {
    Bytes start;
    {
        BareLevel level;
        start = BareLevel::writtenBlock();
    }
    Bytes saved;
    float carAt = 0;
    {
        BareLevel level;
        BareLevel::standInTheCar();
        BareLevel::tap(Level::cableCarForward);
        BareLevel::standIn(Level::camB1);
        BareLevel::tap(Level::B1Tile2);
        BareLevel::run(0.2f);
        BareLevel::tap(Level::B1Tile0);
        BareLevel::run(0.3f);
        carAt = Level::cableCar->current;
        saved = BareLevel::writtenBlock();
        EXPECT_EQ(BareLevel::writtenBlock().size(), start.size());
    }
    {
        BareLevel level;
        Level::B1PuzzleCurrentSum = {4, 4, 4};
        BareLevel::readBlock(start);
        EXPECT_EQ(Level::B1PuzzleCurrentSum, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(BareLevel::writtenBlock(), start);
    }
    BareLevel level;
    LevelBase::stateSet(Level::cableCar, carAt);
    BareLevel::standIn(Level::camB1);
    BareLevel::readBlock(saved);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3);
    EXPECT_FLOAT_EQ(Level::ferryCurrent, 0.25f);
    EXPECT_EQ(Level::swap.swap1, Level::B1Tile2);
    EXPECT_EQ(Level::swap.swap2, Level::B1Tile0);
    BareLevel::run(3);
    EXPECT_EQ(Level::B1PuzzleCurrentSum, (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(BareLevel::local(Level::B1Tile2), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(Level::cableCar->current, 0.25f);
    EXPECT_TRUE(Level::zoomIsland1->usable);
}

// Counts, places and values that play cannot have written are refused.
TEST(Level151, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t Ferry = 40, A1Sums = Ferry + 4 + 40, Flags = 308, Dots = Flags + 8, B1Sums = 548;
    constexpr std::size_t Previous = 944, Note3 = 1028, Lock = 1032;
    const Bytes damaged[] = {
        withValueAt(sound, 0, 5),
        withValueAt(sound, Ferry, 0.3f),
        withValueAt(sound, A1Sums, 4),
        withValueAt(sound, A1Sums + 4, 9),
        withValueAt(sound, Flags, 3),
        withValueAt(sound, Flags + 4, 2),
        withValueAt(sound, Dots + 4, 0),
        withValueAt(sound, B1Sums + 4, 5),
        withValueAt(sound, B1Sums + 16 + 4, 1),
        withValueAt(sound, Previous + 4, 3),
        withValueAt(sound, Note3, -1),
        withValueAt(sound, Lock, 101),
        Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
