#include "levels/episode4/112/Level112.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

namespace tolvane {
namespace {

using Level = Level112;
using Items = Level112::Items;
using Quest = Level112::Quest;

/// The level's elements as its start leaves them, each on an object of its own. Square k of each panel stands at
/// (k, panel, 0) before the start moves it, so that its cell can be read from where it stands.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        aims.clear();
        standInElements(Level::bindings, elements);
        Level::buildLists();
        for (int panel = 0; panel < 3; ++panel) {
            const ElementList& squares = Level::squarePanels[panel].list;
            for (std::size_t k = 0; k < squares.size(); ++k) squares[k]->gameObject->setPosition(cell(panel, int(k)));
        }
        startRules();
        Level::arrange();
        standIn(Level::camViaEntry);
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        CameraControls::unlockCameraStackLimit();
        clearStandIns();
    }

    static Vec3 cell(int panel, int k) { return {float(k), float(panel), 0}; }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    /// Turns an element by hand to this value and lets it go there, as a drag ends.
    static void release(Element* element, float value) {
        element->focused = true;
        step();
        LevelBase::stateSet(element, value, true);
        element->focused = false;
    }
    /// The dial let go on a number, and left to settle.
    static void enter(float eighths) {
        release(Level::SafeLock, eighths / 8);
        run(1);
    }
    /// Aims a beam at an element, which it hits while both are shown, as the core casts it; then a frame.
    static void aim(Element* beam, Element* at) {
        aims[beam] = at;
        play(0);
    }
    static void play(float seconds) {
        for (int frame = 0; frame <= int(seconds * 60); ++frame) {
            for (auto [beam, at] : aims) beam->laserHit = beam->visible && at && at->visible ? at : nullptr;
            step();
        }
    }
    /// The lever thrown to one end and let go.
    static void lever(float to) {
        Level::Lever->focused = true;
        LevelBase::stateSet(Level::Lever, to, true);
        for (Element* frame : {Level::Frame_2, Level::Frame_4}) LevelBase::stateSet(frame, to, true);
        Level::leverMoved = true;
        play(0);
        Level::Lever->focused = false;
        play(0.2f);
    }

    static inline std::map<Element*, Element*> aims;

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level112, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    const auto all = CameraControls::registeredElements();
    ASSERT_EQ(all.size(), 300u);
    const auto index = [&all](const Element* element) { return int(std::ranges::find(all, element) - all.begin()); };
    EXPECT_EQ(index(Level::note2), 0);
    EXPECT_EQ(index(Level::note3), 59);
    EXPECT_EQ(Level::note3->gameObject->name, "LeverPedestal.note3");
    EXPECT_EQ(index(Level::note1), 298);
    EXPECT_EQ(index(Level::SpadeInventory), 299);
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::NumberSlider_List,
              (ElementList{Level::NumberSlider_1, Level::NumberSlider_3, Level::NumberSlider_5}));
    EXPECT_EQ(Level::camBridgeList, (ElementList{Level::camBridge01, Level::camBridge03}));
    EXPECT_EQ(Level::Gate_bridge_RList, ElementList{Level::Gate_bridge_R01});
    EXPECT_EQ(Level::Gate_bridgeRList, (ElementList{Level::Gate_bridgeR02, Level::Gate_bridgeR03}));
    EXPECT_EQ(Level::keyBaseList, ElementList{Level::keyBase01});
    EXPECT_EQ(Level::NoteTarget_List[7], Level::NoteTarget_07);
    EXPECT_EQ(Level::HexButtonB_List[11], Level::HexButtonB_11);
    EXPECT_EQ(Level::NumberButtonB_List[23], Level::NumberButtonB_23);
}

// The start turns are sixths, and each panel's slider heads for its first half's share: both are ratios of whole
// numbers, which in whole numbers would come to nothing, solving every hexagon panel at once.
TEST(Level112, TheStartStandsAsItsTablesSay) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), std::size(Level::quests));
    EXPECT_FLOAT_EQ(Level::HexButtonF_0->current, 3.0f / 6);
    EXPECT_FLOAT_EQ(Level::HexButtonB_11->commited, 1.0f / 6);
    BareLevel::run(2);
    for (const Level::Hexagons& panel : Level::hexagonPanels) EXPECT_FALSE(Level::hexagonsSolved(panel));
    EXPECT_EQ(LevelBase::openQuests.size(), std::size(Level::quests));

    const float shares[] = {5.0f / 6, 5.0f / 22, 25.0f / 34};
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_NEAR(Level::squarePanels[panel].slider->current, shares[panel], 1e-4f) << panel;
    EXPECT_EQ(Level::squareSums(Level::squarePanels[2]), (std::pair{25, 9}));
}

// Cell k is where square k stood before any square moved: the back panel's squares 0 and 15 trade their places, as do
// 5 and 19, and 10 and 14, which a cell read after the first of each pair had moved would lose.
TEST(Level112, EachSquareStartsOnItsCellAsTheSceneLaidItOut) {
    BareLevel level;
    for (int panel = 0; panel < 3; ++panel) {
        const Level::Squares& squares = Level::squarePanels[panel];
        for (std::size_t i = 0; i < squares.list.size(); ++i)
            EXPECT_EQ(BareLevel::where(squares.list[i]), BareLevel::cell(panel, squares.cells[i])) << panel << " " << i;
    }
    EXPECT_EQ(BareLevel::where(Level::NumberButtonB_15), BareLevel::cell(2, 0));
    EXPECT_EQ(Level::NumberButtonF_0->animateMaterialTo, Level::SquareShade);
    EXPECT_EQ(Level::NumberButtonF_1->animateMaterialTo, 0) << "a blank is never picked, and never darkens";
}

// The clock of an exchange runs at six a second, once a frame, whatever the rate of the frames.
TEST(Level112, SquaresTradePlacesTwoAtATimeInAFifthOfASecond) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        BareLevel level;
        LevelTime::deltaTime = 1 / rate;
        BareLevel::standIn(Level::camBridge_L_01);
        BareLevel::tap(Level::NumberButtonF_1);
        EXPECT_FALSE(Level::swap.isPicked()) << "a blank cannot be picked first";
        BareLevel::tap(Level::NumberButtonF_0);
        EXPECT_EQ(Level::swap.swap1, Level::NumberButtonF_0);
        EXPECT_EQ(Level::NumberButtonF_0->direction, 10);
        BareLevel::tap(Level::NumberButtonF_0);
        EXPECT_FALSE(Level::swap.isPicked()) << "a second tap puts it down";

        BareLevel::tap(Level::NumberButtonF_0);
        BareLevel::tap(Level::NumberButtonM_00);
        EXPECT_FALSE(Level::swap.isExchanging()) << "a square of another panel has no place here";
        BareLevel::tap(Level::NumberButtonF_6);
        ASSERT_TRUE(Level::swap.isExchanging());
        EXPECT_EQ(Level::squaresFrontCurrent[0], 6);
        EXPECT_EQ(Level::squaresFrontCurrent[6], 0);
        BareLevel::tap(Level::NumberButtonF_3);
        EXPECT_EQ(Level::swap.swap2, Level::NumberButtonF_6) << "taps wait while the squares move";
        int frames = 0;
        while (Level::swap.isExchanging() && frames < 1000) {
            BareLevel::step();
            ++frames;
        }
        EXPECT_NEAR(float(frames) / rate, 1.1f / 6, 1.5f / rate);
        EXPECT_EQ(BareLevel::where(Level::NumberButtonF_0), BareLevel::cell(0, 6));
        EXPECT_EQ(BareLevel::where(Level::NumberButtonF_6), BareLevel::cell(0, 0));
    }
}

TEST(Level112, ABalancedPanelOpensItsGateAndTheWayToTheNext) {
    BareLevel level;
    BareLevel::standIn(Level::camBridge_L_01);
    // The front panel holds 5 and 1; a 2 sent to the second half weighs 3 against 3.
    BareLevel::tap(Level::NumberButtonF_0);
    BareLevel::tap(Level::NumberButtonF_6);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzleOne)) << "the cells are exchanged at the second tap";
    EXPECT_TRUE(Level::BridgeL02->usable);
    EXPECT_EQ(Level::Gate_bridge_L01->delay, 0.5f);
    BareLevel::run(2);
    EXPECT_NEAR(Level::NumberSlider_1->current, 0.5f, 1e-4f);
    EXPECT_EQ(Level::Gate_bridge_L01->current, 1);

    // A solved panel takes no more taps; a pick is dropped where the view changes.
    BareLevel::tap(Level::NumberButtonF_3);
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::tap(Level::NumberButtonM_00);
    EXPECT_TRUE(Level::swap.isPicked());
    BareLevel::standIn(Level::camBridge_L_02);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::NumberButtonM_00->direction, -10);
}

TEST(Level112, EachHexagonPanelTakesItsOwnLayouts) {
    BareLevel level;
    const auto setTurns = [](const Level::Hexagons& panel, std::initializer_list<std::pair<int, int>> sixths) {
        for (Element* hexagon : panel.list) LevelBase::stateSet(hexagon, 0, true);
        for (const auto& [which, turn] : sixths)
            LevelBase::stateSet(panel.list[std::size_t(which)], float(turn) / 6, true);
    };
    const Level::Hexagons &front = Level::hexagonPanels[0], &middle = Level::hexagonPanels[1],
                          &back = Level::hexagonPanels[2];
    const struct {
        const Level::Hexagons& panel;
        std::initializer_list<std::pair<int, int>> turns;
        bool solved;
    } layouts[] = {
        {front, {}, true},
        {front, {{2, 1}}, false},
        {middle, {{4, 2}}, true},
        {middle, {{4, 4}}, true},
        {middle, {{4, 3}}, false},
        {middle, {{3, 2}}, false},
        {back, {{3, 3}}, true},
        {back, {{6, 3}}, true},
        {back, {{3, 3}, {6, 3}}, true},
        {back, {{3, 3}, {6, 1}}, false},
        {back, {{5, 3}}, false},
    };
    for (const auto& [panel, turns, solved] : layouts) {
        setTurns(panel, turns);
        EXPECT_EQ(Level::hexagonsSolved(panel), solved) << &panel - Level::hexagonPanels;
    }

    // One let go at 0.97 of a turn counts only once it has settled on the stop at the full turn, which is 0.
    setTurns(front, {});
    BareLevel::release(Level::HexButtonF_2, 0.97f);
    EXPECT_FALSE(Level::hexagonsSolved(front));
    BareLevel::run(0.3f);
    EXPECT_EQ(Level::HexButtonF_2->commited, 0);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzleOne));
    EXPECT_TRUE(Level::BridgeR02->usable);
    EXPECT_EQ(Level::Gate_bridge_R01->delay, 0.2f);

    // Within a tenth of a sixth of its place, a hexagon counts at once.
    setTurns(middle, {});
    BareLevel::release(Level::HexButtonM_4, 2.05f / 6);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzleTwo));
    EXPECT_TRUE(Level::BridgeR03->usable);
}

// The far pair raises the key base with the lever up; the key wakes the near pair, which raises the middle span with
// the lever down.
TEST(Level112, TheLasersRaiseTheKeyBaseAndThenTheMiddleSpan) {
    BareLevel level;
    BareLevel::play(1);
    BareLevel::lever(1);
    EXPECT_TRUE(Level::ReciverTrigger_4->visible);
    EXPECT_FALSE(Level::ReciverTrigger_2->visible);
    EXPECT_EQ(Level::Frame_4->current, 1);
    BareLevel::aim(Level::laserBeamL02, Level::ReciverTrigger_3);
    BareLevel::play(0.5f);
    BareLevel::aim(Level::laserBeamR02, Level::ReciverTrigger_4);
    BareLevel::play(0.3f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::keyBase01)) << "both lenses must be lit";
    BareLevel::play(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::keyBase01));
    EXPECT_TRUE(Level::keyPickUp->usable);
    EXPECT_EQ(Level::BridgeHatchL->direction, 1);

    BareLevel::tap(Level::keyPickUp);
    BareLevel::use(Items::Key, Level::keyBase);
    EXPECT_TRUE(Level::keyPlaced->visible && Level::laserBeamL01->visible && Level::laserBeamR01->visible);
    EXPECT_FALSE(Level::keyBase->usable);

    BareLevel::aim(Level::laserBeamL01, Level::ReciverTrigger_1);
    BareLevel::aim(Level::laserBeamR01, Level::ReciverTrigger_2);
    BareLevel::play(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::BridgeSegment_center)) << "the lever still shows the far receiver";
    BareLevel::lever(0);
    EXPECT_TRUE(Level::ReciverTrigger_2->visible);
    EXPECT_FALSE(Level::ReciverTrigger_4->visible);
    BareLevel::play(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::BridgeSegment_center));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetKey_PlaceKey_RaiseBridge));
    EXPECT_TRUE(Level::Bridge03Zoom->usable);
    EXPECT_EQ(Level::keyBase01->direction, -1);

    // The safe that holds the portal's key stands on the middle span: the way to it stays open once it has risen.
    ASSERT_TRUE(Level::BridgeC02->usable);
    BareLevel::standIn(Level::camBridge_C_01);
    BareLevel::tap(Level::BridgeC02);
    EXPECT_EQ(BareLevel::walkOn(), Level::camBridge_C_02);
}

// A quest closed again in every frame that its beam rests on the receiver would restart the hint's timer forever.
TEST(Level112, EachLeverQuestClosesOnceAndLetsTheHintsTimerRun) {
    BareLevel level;
    BareLevel::aim(Level::laserBeamL02, Level::ReciverTrigger_3);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::LaserActivateLeverLeft));
    const float closedAt = CameraControls::hintHintTimestamp;
    BareLevel::play(2);
    EXPECT_EQ(CameraControls::hintHintTimestamp, closedAt);
    EXPECT_EQ(level.log.count("CLOSED: LaserActivateLeverLeft"), 1);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::LaserActivateLeverRight));
}

TEST(Level112, TheFarBeamsTogetherOnTheTwoTargetsRaiseTheLeversPedestal) {
    BareLevel level;
    BareLevel::aim(Level::laserBeamL02, Level::NoteTarget_07);
    BareLevel::play(0.5f);
    EXPECT_NEAR(Level::NoteTarget_07->current, 1, 1e-4f);
    BareLevel::aim(Level::laserBeamL02, Level::NoteTarget_09);
    BareLevel::play(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::LeverPedestal)) << "one beam on each in turn is not enough";
    EXPECT_NEAR(Level::NoteTarget_07->current, 0, 1e-4f);
    BareLevel::aim(Level::laserBeamR02, Level::NoteTarget_07);
    EXPECT_TRUE(LevelBase::wasStamped(Level::LeverPedestal));
    EXPECT_TRUE(Level::note3->usable);
}

TEST(Level112, TheDialTakesItsCodeOneLetGoAtATime) {
    const struct {
        std::initializer_list<float> entries;
        int matched;
    } tries[] = {
        {{6, 2}, 2}, {{6, 3}, 0}, {{6, 6}, 0},       {{6, 3, 6}, 1},
        {{6.4f}, 1}, {{6.5f}, 0}, {{6, 2, 7.6f}, 0}, {{6, 2, 7}, 3},
    };
    for (const auto& [entries, matched] : tries) {
        BareLevel level;
        for (float entry : entries) BareLevel::enter(entry);
        EXPECT_EQ(Level::safeCurrent, matched) << *entries.begin() << " and " << entries.size() - 1 << " more";
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Level::SafePistons_List[std::size_t(k)]->current, matched > k ? 1 : 0, 1e-4f);
        EXPECT_EQ(LevelBase::wasStamped(Level::Gate_safe), matched == 3);
        EXPECT_EQ(Level::portalKeyFound->usable, matched == 3);
    }
    // Held and let go without a turn, the dial enters the number it stands on; once the safe is open, none counts.
    BareLevel level;
    for (float entry : {6, 2}) BareLevel::enter(entry);
    BareLevel::release(Level::SafeLock, Level::SafeLock->commited);
    BareLevel::run(1);
    EXPECT_EQ(Level::safeCurrent, 0);
    for (float entry : {6, 2, 7}) BareLevel::enter(entry);
    BareLevel::enter(1);
    EXPECT_EQ(Level::safeCurrent, 3);
    BareLevel::tap(Level::portalKeyFound);
    EXPECT_FALSE(Level::portalKeyFound->visible);
}

TEST(Level112, TheWayInTheRubbleAndThePortal) {
    BareLevel level;
    // A second in, the view walks in from the landing, and the way back stops there.
    LevelTime::time = 0.2f;
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::walkOn(), nullptr);
    BareLevel::standIn(Level::camViaEntry);
    BareLevel::run(0.6f);
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camMain);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 2);
    EXPECT_TRUE(Level::startCameraMovementDone);

    BareLevel::tap(Level::note2RubbleTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note2rubble1));
    EXPECT_FALSE(Level::note2->usable);
    BareLevel::tap(Level::note2RubbleTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note2rubble2) && Level::note2->usable);
    EXPECT_FALSE(Level::note2RubbleTarget->usable);

    Level::portalKeyFound->usable = true;
    BareLevel::tap(Level::portalKeyFound);
    BareLevel::use(Items::PortalKey, Level::keyBase);
    EXPECT_FALSE(LevelBase::wasStamped(Level::portalKeyPlaced)) << "the portal's key fits the portal alone";
    EXPECT_TRUE(Level::keyBase->usable);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_TRUE(Level::portalKeyPlaced->visible && Level::portalEnergy->visible && Level::Portal->usable);
    EXPECT_EQ(Level::portalKeyPlaced->direction, 2);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetPortalKey_PlacePortalKey));
}

// A save in the middle of an exchange gives it back, and it runs on to its end.
TEST(Level112, ASaveTakenWhileTwoSquaresPassComesBackAsItWas) {
    BareLevel level;
    BareLevel::standIn(Level::camBridge_L_02);
    BareLevel::tap(Level::NumberButtonM_00);
    BareLevel::tap(Level::NumberButtonM_01);
    BareLevel::run(0.1f);
    Level::safeCurrent = 2;
    CameraControls::cameraStackLockIndex = 2;
    const Bytes saved = BareLevel::writtenBlock();

    Level::initState();
    CameraControls::cameraStackLockIndex = 1;
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_EQ(Level::swap.swap1, Level::NumberButtonM_00);
    EXPECT_EQ(Level::swap.swap2, Level::NumberButtonM_01);
    EXPECT_EQ(Level::squaresMiddleCurrent[0], 1);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 2);
    BareLevel::run(0.2f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::where(Level::NumberButtonM_00), BareLevel::cell(1, 1));
    EXPECT_EQ(BareLevel::where(Level::NumberButtonM_01), BareLevel::cell(1, 0));
}

// Every count and index is read against what the start made, and a block that the game cannot have written is refused.
TEST(Level112, ADamagedBlockIsRefused) {
    BareLevel level;
    BareLevel::standIn(Level::camBridge_L_01);
    BareLevel::tap(Level::NumberButtonF_0);
    const Bytes good = BareLevel::writtenBlock();
    constexpr std::size_t Front = 0, Middle = Front + 4 + 16, Back = Middle + 4 + 32, Picked = Back + 4 + 48,
                          Partner = Picked + 4, Cells = Partner + 4 + 24, CellsBack = Cells + 4 + 32 + 4 + 72,
                          Clock = CellsBack + 4 + 96, Safe = Clock + 8, Lock = Safe + 4 + 3;
    ASSERT_EQ(good.size(), Lock + 4);
    const auto index = [](const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    };
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a longer row of hexagons", Front, 5},
        {"a turn beyond the sixths", Middle + 8, 6},
        {"a picked square that is no square", Picked, index(Level::HexButtonF_0)},
        {"an element beyond the table", Picked, 301},
        {"a partner with a square of another panel", Partner, index(Level::NumberButtonB_03)},
        {"a cell beyond the panel", Cells + 4, 8},
        {"two squares on one cell", CellsBack + 8, 15},
        {"a fourth number of the code", Safe, 4},
        {"a lock below the stack", Lock, -1},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    Bytes flag = good;
    flag[Safe + 4] = 2;
    EXPECT_THROW(BareLevel::readBlock(flag), DataError);

    // A partner with nothing picked.
    Bytes alone = good;
    putInt(alone, Picked, 300); // none
    putInt(alone, Partner, index(Level::NumberButtonF_1));
    EXPECT_THROW(BareLevel::readBlock(alone), DataError);
}

} // namespace
} // namespace tolvane
