#include "levels/episode4/117/Level117.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace tolvane {
namespace {

using Level = Level117;
using Items = Level117::Items;
using Quest = Level117::Quest;
using Floor = Level117::Floor;

/// The level's elements as its start leaves them, each on an object of its own. The boat's tiles lie on a flip panel
/// at the origin, 0 to 3 in a row on its front, 6 to 9 behind them on its back, 4 and 5 beside it on the fixed panel.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        for (int k = 0; k < 10; ++k) Level::BoatTile_List[std::size_t(k)]->gameObject->setPosition(slot(k));
        startRules();
        Level::arrange();
        at(Level::camMain);
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        clearStandIns();
    }

    static Vec3 slot(int k) {
        if (k < 4) return {2.0f * float(k), 0, -1};
        if (k > 5) return {2.0f * float(9 - k), 0, 1};
        return {2.0f * float(k), -4, 0};
    }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    static Element* tileOn(int slot) {
        return Level::BoatTile_List[std::size_t(PieceSwap::pieceOn(Level::squarePuzzleCurrent, slot))];
    }
    /// Stands in this view, as though the player had walked there.
    static void at(Element* camera) {
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStack.assign(1, {});
        CameraControls::cameraStack.back().reference = camera;
    }
    /// The view that the last tap asked for, if any, which the player then stands in.
    static Element* pushed() {
        if (!CameraControls::cameraSignalPush) return nullptr;
        Element* camera = CameraControls::cameraSignalPush->reference;
        at(camera);
        return camera;
    }
    /// Pulls a lever over to its far rest and lets it go.
    static void pull(Element* lever, float to = 1) {
        LevelBase::stateSet(lever, to, true);
        run(0.1f);
    }
    /// Sends the tile on one slot to another, and lets the exchange run out.
    static void exchange(int from, int to) {
        tap(tileOn(from));
        tap(tileOn(to));
        run(0.7f);
    }
    static void flip() {
        pull(Level::BoatFlipLever);
        run(1.5f);
    }
    /// The cabin's gears for a floor on their places, the lever pulled and the ride over.
    static void rideTo(std::initializer_list<Element*> gears) {
        for (Element* gear : {Level::GearBase_Place, Level::Gear1st_Place, Level::Gear2nd_Place, Level::GearTop_Place})
            gear->visible = std::ranges::find(gears, gear) != gears.end();
        pull(Level::ElevatorLever);
        run(11);
        pushed();
    }
    static void press(const ElementList& buttons, std::initializer_list<int> sequence) {
        for (int n : sequence) {
            tap(buttons[std::size_t(n)]);
            run(0.5f);
        }
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level117, TheBoatsTilesStartShuffledAndOnlyThoseOfTheFaceInFrontAnswer) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), std::size(Level::quests));
    EXPECT_EQ(Level::squarePuzzleCurrent, Level::squarePuzzleStart);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(BareLevel::where(Level::BoatTile_List[std::size_t(i)]),
                  BareLevel::slot(Level::squarePuzzleCurrent[std::size_t(i)]));
    // Tiles 3 and 7 stand on the other face than their own, turned about their normal.
    EXPECT_TRUE(nearlyEqual(Level::BoatTile_3->gameObject->rotation(), Quat::angleAxis(180, Vec3::up)));
    EXPECT_TRUE(nearlyEqual(Level::BoatTile_2->gameObject->rotation(), Quat{}));
    const auto answering = [] {
        std::vector<int> slots;
        for (int slot = 0; slot < 10; ++slot)
            if (BareLevel::tileOn(slot)->usable) slots.push_back(slot);
        return slots;
    };
    EXPECT_EQ(answering(), (std::vector{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Level::BoatCtrlLever->current, 1);
    EXPECT_FALSE(Level::BoatCtrlLever->usable);
    EXPECT_EQ(Level::Elevator->current, Level::cabinValueAt(Floor::Ground));

    // The flip panel turns the tiles of both its faces over; those on the fixed panel stay where they are.
    BareLevel::step();
    Element* onFront = BareLevel::tileOn(0);
    Element* onFixed = BareLevel::tileOn(4);
    BareLevel::flip();
    EXPECT_EQ(answering(), (std::vector{4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(nearlyEqual(BareLevel::where(onFront), {0, 0, 1}));
    EXPECT_EQ(BareLevel::where(onFixed), BareLevel::slot(4));
    EXPECT_EQ(Level::BoatFlipLever->current, 0);
    BareLevel::flip();
    EXPECT_EQ(answering(), (std::vector{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(nearlyEqual(BareLevel::where(onFront), BareLevel::slot(0)));
}

// A tile that goes to the fixed panel stays there through a flip, and one that leaves it turns with the panel after.
TEST(Level117, ExchangedTilesTradeTheirPlacesAndTheirPanels) {
    BareLevel level;
    BareLevel::step();
    Element* blank = BareLevel::tileOn(4);
    BareLevel::tap(blank);
    EXPECT_FALSE(Level::swap.isPicked()) << "a blank tile cannot be picked first";

    Element* marked = BareLevel::tileOn(0);
    BareLevel::tap(marked);
    BareLevel::tap(blank);
    BareLevel::tap(BareLevel::tileOn(1)); // while they pass each other
    BareLevel::run(0.7f);
    EXPECT_EQ(BareLevel::where(marked), BareLevel::slot(4));
    EXPECT_EQ(BareLevel::where(blank), BareLevel::slot(0));
    EXPECT_EQ(marked->gameObject->parent(), Level::BoatPanel->gameObject);
    EXPECT_EQ(blank->gameObject->parent(), Level::BoatPuzzleFlipPanel->gameObject);
    EXPECT_FALSE(Level::swap.isPicked());

    BareLevel::flip();
    EXPECT_EQ(BareLevel::where(marked), BareLevel::slot(4));
    EXPECT_TRUE(nearlyEqual(BareLevel::where(blank), {0, 0, 1}));

    // A picked tile is dropped when the view changes, and by the flip lever.
    BareLevel::tap(BareLevel::tileOn(6));
    BareLevel::at(Level::camBoat);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::tap(BareLevel::tileOn(6));
    BareLevel::flip();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(BareLevel::tileOn(6)->direction, -PieceSwap::PickSpeed);
}

TEST(Level117, EitherOrderOfTheMarkedTilesSendsTheBoat) {
    for (const auto* order : {&Level::squarePuzzleCorrect, &Level::squarePuzzleCorrectAlt}) {
        BareLevel level;
        Level::squarePuzzleCurrent = *order;
        std::swap(Level::squarePuzzleCurrent[4], Level::squarePuzzleCurrent[5]); // the blanks anywhere
        EXPECT_TRUE(Level::boatTilesSolved());
        std::swap(Level::squarePuzzleCurrent[0], Level::squarePuzzleCurrent[4]);
        EXPECT_FALSE(Level::boatTilesSolved());
        std::swap(Level::squarePuzzleCurrent[0], Level::squarePuzzleCurrent[4]);

        // The last exchange must end before the panel moves; then the lever, pushed down, sends the boat.
        std::swap(Level::squarePuzzleCurrent[0], Level::squarePuzzleCurrent[5]);
        BareLevel::tap(Level::BoatTile_List[0]);
        BareLevel::tap(Level::BoatTile_List[5]);
        BareLevel::step();
        EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveBoatPuzzle));
        BareLevel::run(1);
        EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBoatPuzzle));
        EXPECT_TRUE(LevelBase::wasStamped(Level::BoatPanel));
        ASSERT_TRUE(Level::BoatCtrlLever->usable);
        BareLevel::pull(Level::BoatCtrlLever, 0.7f);
        EXPECT_FALSE(LevelBase::wasStamped(Level::Empty)) << "a lever let go half way springs back";
        BareLevel::pull(Level::BoatCtrlLever, 0);
        EXPECT_TRUE(LevelBase::wasStamped(Level::Empty) && LevelBase::wasStamped(Level::EmptyCinema));
        EXPECT_EQ(BareLevel::pushed(), Level::camBoatCinema);
    }
}

TEST(Level117, APrismTakesTwoDifferentGlyphsInTheirOrder) {
    // Board A's states: 0 and 1 a first glyph, 2 = glyph 1 then 2, 3 = glyph 2 then 1; board B's: 0 to 2, then 3 to
    // 8 for (1, 2), (1, 3), (2, 1), (2, 3), (3, 1), (3, 2).
    const struct {
        bool boardB;
        int state, selector, after;
    } steps[] = {
        {false, -1, 1, 0}, {false, -1, 2, 1}, {false, 0, 2, 2}, {false, 1, 1, 3}, {false, 0, 1, 0},
        {false, 2, 1, 2},  {true, -1, 3, 2},  {true, 0, 2, 3},  {true, 0, 3, 4},  {true, 1, 1, 5},
        {true, 1, 3, 6},   {true, 2, 1, 7},   {true, 2, 2, 8},  {true, 2, 3, 2},  {true, 5, 3, 5},
    };
    for (const auto& [boardB, state, selector, after] : steps)
        EXPECT_EQ(Level::glyphAfter(boardB, state, selector), after) << boardB << " " << state << " " << selector;
}

TEST(Level117, TheFirstBoardOfPrismsUnlocksTheSecondWhichGivesTheKey) {
    BareLevel level;
    const auto stamp = [](const ElementList& prisms, const ElementList& slots, std::vector<Element*> selectors,
                          std::span<const int> glyphs, int prism) {
        for (int glyph : glyphs) {
            BareLevel::tap(selectors[std::size_t(glyph - 1)]);
            BareLevel::run(0.3f);
            BareLevel::tap(slots[std::size_t(prism)]);
            BareLevel::run(0.4f);
        }
        (void)prisms;
    };
    const ElementList selectorsA{Level::GlyphButton_1, Level::GlyphButton_2};
    // With no glyph chosen a prism takes none.
    BareLevel::tap(Level::SlotA1);
    EXPECT_EQ(Level::basementPuzzleOneCurrent[0], -1);
    const std::vector<std::vector<int>> answerA{{1}, {2}, {2, 1}, {1, 2}};
    for (int k = 0; k < 4; ++k) stamp(Level::PrismAList, Level::SlotAList, selectorsA, answerA[std::size_t(k)], k);
    EXPECT_EQ(Level::basementPuzzleOneCurrent, Level::basementFirstPuzzleCorrect);
    EXPECT_TRUE(Level::A3_hole_List[1]->visible && Level::A3_full_List[1]->visible);
    EXPECT_EQ(Level::PrismA3->current, 0.5f);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBasementPuzzleOne));
    EXPECT_TRUE(Level::SlotB1->usable);

    const ElementList selectorsB{Level::GlyphButtonB_1, Level::GlyphButtonB_2, Level::GlyphButtonB_3};
    // A wrong glyph, then the reset: every prism turns back and the glyphs go once it is home.
    stamp(Level::PrismBList, Level::SlotBList, selectorsB, std::vector{1, 2}, 0);
    EXPECT_EQ(Level::basementPuzzleTwoCurrent[0], 3);
    BareLevel::tap(Level::GlyphButtonB_0);
    BareLevel::tap(Level::SlotB2);
    EXPECT_TRUE(Level::basementPuzzleReset2);
    BareLevel::run(1);
    EXPECT_FALSE(Level::basementPuzzleReset2);
    EXPECT_EQ(Level::basementPuzzleTwoCurrent[0], -1);
    EXPECT_EQ(Level::basementPuzzleTwoCurrent[1], -1);
    EXPECT_FALSE(Level::B1_full_List[0]->visible);
    EXPECT_EQ(Level::PrismB1->current, 0);

    const std::vector<std::vector<int>> answerB{{2}, {3, 1}, {2, 1}, {1}, {2, 3}, {1, 3}, {3}, {1, 2}, {3, 2}};
    for (int k = 0; k < 9; ++k) stamp(Level::PrismBList, Level::SlotBList, selectorsB, answerB[std::size_t(k)], k);
    EXPECT_EQ(Level::basementPuzzleTwoCurrent, Level::basementSecondPuzzleCorrect);
    EXPECT_TRUE(LevelBase::wasStamped(Level::GlyphPuzzleBPanel2));
    BareLevel::tap(Level::keyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBasementPuzzleTwo_GetKey));
}

// The lever plays the sequence on the tiles; the buttons take it.
TEST(Level117, TheMemoryPanelsOpenInTurnAndTheTopOneReadsItsTilesThroughTheMarksOfItsButtons) {
    BareLevel level;
    BareLevel::press(Level::MemoryButtonL_List, {1, 3, 8, 8, 2});
    EXPECT_FALSE(Level::GearPickUp_2->usable) << "the left panel is locked";

    BareLevel::pull(Level::MemoryLeverR);
    EXPECT_FALSE(Level::MemoryLeverR->usable);
    std::vector<int> lit;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        BareLevel::step();
        for (int k = 0; k < 4; ++k)
            if (Level::MemoryTileR_List[std::size_t(k)]->stamp == LevelTime::time &&
                Level::MemoryTileR_List[std::size_t(k)]->direction > 0)
                lit.push_back(k);
    }
    EXPECT_EQ(lit, (std::vector(Level::memoryFirstPuzzleHint.begin(), Level::memoryFirstPuzzleHint.end())));
    EXPECT_TRUE(Level::MemoryLeverR->usable);
    EXPECT_LT(Level::MemoryDoorR_0->direction, 0);

    // A wrong press starts over, and is not the first step itself.
    BareLevel::press(Level::MemoryButtonR_List, {1, 2, 1, 1, 2, 3, 0});
    EXPECT_EQ(Level::memoryPuzzleOneCurrent, 4);
    BareLevel::press(Level::MemoryButtonR_List, {2});
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveMemoryPuzzleOne));
    EXPECT_EQ(Level::memoryPuzzleTwoCurrent, 0);
    BareLevel::press(Level::MemoryButtonL_List, {1, 3, 8, 8, 2});
    EXPECT_TRUE(Level::GearPickUp_2->usable);

    // The top panel plays 1, 3, 0, 0 and takes 3, 2, 1, 1: its buttons carry the tiles' marks in another order.
    std::array<int, 4> marked{};
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const auto button = std::ranges::find(Level::memoryTopButtonMarks, Level::memoryThirdPuzzleHint[i]);
        marked[i] = int(button - Level::memoryTopButtonMarks.begin());
    }
    EXPECT_EQ(marked, Level::memoryThirdPuzzleCorrect);
    BareLevel::press(Level::MemoryButtonTop_List, {3, 2, 1, 1});
    EXPECT_FALSE(Level::GearPickUp_3->usable) << "the top panel waits for the key";
    Level::keyPickUp->usable = true;
    BareLevel::tap(Level::keyPickUp);
    BareLevel::use(Items::Key, Level::keyBase);
    EXPECT_TRUE(Level::keyPlaced->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::AscendElevatorFloor2_PlaceKey));
    BareLevel::press(Level::MemoryButtonTop_List, {1, 3, 0, 0});
    EXPECT_FALSE(Level::GearPickUp_3->usable);
    BareLevel::press(Level::MemoryButtonTop_List, {3, 2, 1, 1});
    EXPECT_TRUE(Level::GearPickUp_3->usable);
}

TEST(Level117, TheGearsOnTheCabinsPanelChooseItsFloor) {
    BareLevel level;
    const struct {
        std::initializer_list<Element*> gears;
        float floor;
    } trains[] = {
        {{}, Floor::Ground},
        {{Level::GearBase_Place}, Floor::Basement},
        {{Level::Gear1st_Place, Level::GearBase_Place}, Floor::First},
        {{Level::Gear2nd_Place}, Floor::Ground},
        {{Level::Gear1st_Place, Level::Gear2nd_Place}, Floor::Second},
        {{Level::Gear1st_Place, Level::GearTop_Place}, Floor::First},
        {{Level::Gear1st_Place, Level::Gear2nd_Place, Level::GearTop_Place}, Floor::Top},
    };
    for (const auto& [gears, floor] : trains) {
        for (Element* gear : {Level::GearBase_Place, Level::Gear1st_Place, Level::Gear2nd_Place, Level::GearTop_Place})
            gear->visible = std::ranges::find(gears, gear) != gears.end();
        EXPECT_EQ(Level::gearTrainFloor(), floor);
    }

    // A gear goes on the first empty place tapped, and comes back from a place that holds one.
    BareLevel::tap(Level::GearPickUp_1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetGearOne));
    for (Element* gear : {Level::GearBase_Place, Level::Gear1st_Place, Level::Gear2nd_Place, Level::GearTop_Place})
        gear->visible = false;
    BareLevel::use(Items::GearOne, Level::GearBase_Target);
    EXPECT_EQ(Level::gearPlacedCurrent, (std::array{1, 0, 0, 0}));
    BareLevel::tap(Level::GearBase_Target);
    EXPECT_EQ(Level::gearPlacedCurrent, (std::array{0, 0, 0, 0}));
    EXPECT_FALSE(Level::GearBase_Place->visible);
    BareLevel::use(Items::GearOne, Level::GearBase_Target);

    // The lever sends the cabin; its quest closes at once, the cabin arrives later, and the ways come back meanwhile.
    BareLevel::at(Level::camGearPanel);
    BareLevel::pull(Level::ElevatorLever);
    EXPECT_EQ(BareLevel::pushed(), Level::camGroundFloor);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::DescendElevatorBasement));
    EXPECT_FALSE(Level::Basement1->usable);
    BareLevel::run(1.5f);
    EXPECT_FALSE(Level::Basement1->usable);
    EXPECT_LT(Level::Elevator->current, Level::cabinValueAt(Floor::Ground));
    EXPECT_GT(Level::Elevator->current, 0);
    BareLevel::run(1);
    EXPECT_TRUE(Level::Basement1->usable);
    BareLevel::run(1);
    EXPECT_EQ(Level::Elevator->current, 0);
    EXPECT_EQ(Level::camGroundFloor->cameraType, CameraType::LookX100);
}

// The cabin is one view on every floor, and every floor's door is seen from it: each must lead out only where the
// cabin stands, and not while it rides past.
TEST(Level117, AFloorsDoorLeadsOutOfTheCabinOnlyOnItsFloor) {
    BareLevel level;
    BareLevel::at(Level::camGroundFloor);
    BareLevel::rideTo({Level::Gear1st_Place});
    ASSERT_TRUE(Level::cabinStandsAt(Floor::First));
    for (Element* elsewhere : {Level::Basement1, Level::Basement2, Level::MemoryTop, Level::PortalKeyZoom}) {
        BareLevel::tap(elsewhere);
        EXPECT_EQ(BareLevel::pushed(), nullptr) << elsewhere->gameObject->name;
    }
    BareLevel::tap(Level::MemoryR);
    EXPECT_EQ(BareLevel::pushed(), Level::camMemoryR);

    BareLevel::at(Level::camGroundFloor);
    BareLevel::rideTo({Level::Gear1st_Place, Level::Gear2nd_Place, Level::GearTop_Place});
    EXPECT_EQ(Level::camGroundFloor->cameraType, CameraType::LookX360);
    // On the way down, past the first floor, its doors are usable again and still lead nowhere.
    for (Element* gear : {Level::Gear1st_Place, Level::Gear2nd_Place, Level::GearTop_Place}) gear->visible = false;
    Level::GearBase_Place->visible = true;
    BareLevel::pull(Level::ElevatorLever);
    BareLevel::pushed();
    BareLevel::run(6);
    ASSERT_TRUE(Level::MemoryR->usable);
    BareLevel::tap(Level::MemoryR);
    EXPECT_EQ(BareLevel::pushed(), nullptr);
    BareLevel::run(6);
    BareLevel::tap(Level::Basement2);
    EXPECT_EQ(BareLevel::pushed(), Level::camB_Puzzle2);
}

TEST(Level117, TheNotesHideUnderTheLeavesAndInTheColumn) {
    BareLevel level;
    BareLevel::tap(Level::LeavesNote);
    EXPECT_FALSE(Level::note2->usable);
    BareLevel::tap(Level::LeavesNote);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::LeavesNote->usable);

    for (Element* button : {Level::NoteButtonR, Level::NoteButtonL, Level::NoteButtonL, Level::NoteButtonR,
                            Level::NoteButtonR, Level::NoteButtonL, Level::NoteButtonR})
        BareLevel::tap(button);
    EXPECT_FALSE(Level::Note3Zoom->usable) << "the run of three on the right was broken";
    for (Element* button :
         {Level::NoteButtonL, Level::NoteButtonL, Level::NoteButtonR, Level::NoteButtonR, Level::NoteButtonR})
        BareLevel::tap(button);
    EXPECT_TRUE(Level::Note3Zoom->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::CollumnNote));
}

// A save in the middle of an exchange, a flip and a playback gives all three back, and they run on to their ends.
TEST(Level117, ASaveTakenWhileThingsMoveComesBackAsItWas) {
    BareLevel level;
    BareLevel::step();
    BareLevel::flip();
    Element* picked = BareLevel::tileOn(6);
    Element* partner = BareLevel::tileOn(4);
    BareLevel::pull(Level::MemoryLeverR);
    BareLevel::run(1.5f);
    BareLevel::tap(picked);
    BareLevel::tap(partner);
    BareLevel::run(0.2f);
    Level::gearPlacedCurrent = {0, 2, 0, 1};
    const Bytes saved = BareLevel::writtenBlock();
    const float savedAt = LevelTime::time;
    const Quat front = Level::boatFlipRotationAtStart;

    Level::initState();
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_EQ(Level::swap.swap1, picked);
    EXPECT_EQ(Level::gearPlacedCurrent, (std::array{0, 2, 0, 1}));
    EXPECT_TRUE(nearlyEqual(Level::boatFlipRotationAtStart, front));
    // The tiles wait on the fixed panel, where they stand, and take their slots' panels in the next frame.
    const Vec3 at = BareLevel::where(picked);
    EXPECT_EQ(picked->gameObject->parent(), Level::BoatPanel->gameObject);
    EXPECT_TRUE(nearlyEqual(BareLevel::where(picked), at));
    LevelTime::time = savedAt;
    BareLevel::run(1);
    EXPECT_TRUE(nearlyEqual(BareLevel::where(partner), {6, 0, -1}));
    EXPECT_EQ(partner->gameObject->parent(), Level::BoatPuzzleFlipPanel->gameObject);
    EXPECT_EQ(picked->gameObject->parent(), Level::BoatPanel->gameObject);
    BareLevel::run(3);
    EXPECT_TRUE(Level::MemoryLeverR->usable) << "the playback ran on to its end";
}

// Every count and index is read against what the start made, and a block that the game cannot have written is refused.
TEST(Level117, ADamagedBlockIsRefused) {
    BareLevel level;
    Level::gearPlacedCurrent = {0, 1, 0, 0};
    const Bytes good = BareLevel::writtenBlock();
    constexpr std::size_t PrismsA = 4 + 16, PrismsB = PrismsA + 4 + 36, Memory = PrismsB, Cabin = Memory + 48,
                          Gears = Cabin + 12, PiecesAFull = Gears + 20 + 1, PiecesBFull = PiecesAFull + 4 + 32,
                          Swap = PiecesBFull + 4 + 108 + 4 + 32 + 4 + 216 + 2, Tiles = Swap + 8 + 24 + 8,
                          Flip = Tiles + 44, Notes = Flip + 4 + 32, Lock = Notes + 10;
    ASSERT_EQ(good.size(), Lock + 4);
    const auto index = [](const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    };
    const auto floatBits = [](float value) {
        int bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    };
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a longer array of glyphs", 0, 5},
        {"a glyph that board A has not", 4, 4},
        {"a glyph that board B has not", PrismsA + 4, 9},
        {"a step beyond the sequence", Memory + 4, 5},
        {"a fourth phase", Memory + 12, 3},
        {"a tile beyond the hint", Memory + 32, 4},
        {"a floor between floors", Cabin, floatBits(0.3f)},
        {"a gear beyond the three", Gears + 8, 4},
        {"one gear on two places", Gears + 4, 1},
        {"another glyph piece", PiecesAFull + 4, index(Level::portal)},
        {"another count of prisms", PiecesBFull, 8},
        {"a picked piece that is no tile", Swap, index(Level::SlotA1)},
        {"an element beyond the table", Swap + 4, 500},
        {"a partner with nothing picked", Swap + 4, index(Level::BoatTile_1)},
        {"two tiles on one slot", Tiles + 8, 2},
        {"a flip to another face", Flip + 4, floatBits(0.5f)},
        {"a negative count of presses", Notes, -1},
        {"a lock below the stack", Lock, -3},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    // A stored piece table never changes the bindings' own.
    EXPECT_EQ(Level::prismAFull[0], Level::A1_full_List);

    // A missing array, as the format allows, reads nothing and keeps the start's.
    Bytes missing(good.begin(), good.begin() + std::ptrdiff_t(Gears));
    const Bytes rest(good.begin() + std::ptrdiff_t(Gears + 20), good.end());
    missing.resize(Gears + 4);
    putInt(missing, Gears, -1);
    missing.insert(missing.end(), rest.begin(), rest.end());
    Level::gearPlacedCurrent = {1, 0, 0, 0};
    BareLevel::readBlock(missing);
    EXPECT_EQ(Level::gearPlacedCurrent, (std::array{1, 0, 0, 0}));
    EXPECT_EQ(Level::basementPuzzleOneCurrent, (std::array{-1, -1, -1, -1}));
}

} // namespace
} // namespace tolvane
