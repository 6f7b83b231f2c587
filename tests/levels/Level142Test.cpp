#include "levels/episode5/142/Level142.h"
#include "core/SaveBlock.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level142;
using Quest = Level142::Quest;

/// The level's elements as its start leaves them, each on an object of its own, standing in the view from which the
/// level begins.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        clearStandIns();
    }
    static void setButtons(std::span<const int> pattern) { LevelLogic::setButtons(Level::D1ButtonList, pattern); }
    /// Drags the handle from where it rests to this stop, and lets it settle.
    static void dragHandleTo(Element* handle, int stop) {
        drag(handle, {0, (float(stop) / 9 - handle->commited) / Level::HandleGain});
        run(1);
    }
    /// Turns the dial so far round, in eighths, and lets it settle.
    static void turnDial(int eighths) {
        Level::D2Rotator->focused = true;
        LevelBase::stateSet(Level::D2Rotator, Level::D2Rotator->commited + float(eighths) / 8, true);
        Level::D2Rotator->focused = false;
        run(0.5f);
    }
    /// Which indicators are lit, once they have had the time to light up or go out.
    static std::vector<int> indicators() {
        run(1.1f);
        std::vector<int> lit;
        for (const Element* button : Level::D2ButtonList) lit.push_back(button->current > 0.5f);
        return lit;
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level142, TheBindingsKeepTheOrderOfTheSaveAndTheButtonsRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 151u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "D1WindowMaster"},
        {7, "note3Pedestal.keyPickup"},
        {11, "KeyBasePedastal.keyBase.keyPlaced"},
        {28, "D2Button2"},
        {35, "D2Button1"},
        {69, "temple1.DoorHouse.DoorHandle0"},
        {74, "PuzzlePanelD1.D1Button9"},
        {83, "PuzzlePanelD1.D1Button0"},
        {88, "PortalKeyPickup"},
        {100, "barrel11.barrel11_9B"},
        {148, "barrel24.barrel24_8A"},
        {150, "leaves2"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Level::D1ButtonList[std::size_t(i)]->gameObject->name, "PuzzlePanelD1.D1Button" + std::to_string(i));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Level::D2ButtonList[std::size_t(i)]->gameObject->name, "D2Button" + std::to_string(i));
    EXPECT_EQ(Level::barrelList.size(), 7u);
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
}

TEST(Level142, TheStartLightsTheFirstIndicatorAndHoldsTheHandlesInTheLowerHalf) {
    BareLevel level;
    for (const Element* handle : Level::DoorHandleList) EXPECT_EQ(handle->current, 0.5f);
    std::vector<int> lit(8, 0);
    lit[3] = 1;
    EXPECT_EQ(BareLevel::indicators(), lit);
    // Half way is no stop: each handle settles on the lowest stop that it can reach.
    for (const Element* handle : Level::DoorHandleList) {
        EXPECT_EQ(handle->min, 0.5f);
        EXPECT_EQ(handle->current, 5.0f / 9);
    }
    EXPECT_FALSE(Level::note3->usable);
    EXPECT_FALSE(Level::zoomHouse->usable);
}

// Until both handles have been down at the bottom, they can't come up past half way, so the second setting can't be
// made; after it their whole travel is free and they stay where they are.
TEST(Level142, TheHandlesOpenTheHouseDoorInTwoSettings) {
    BareLevel level;
    BareLevel::dragHandleTo(Level::DoorHandle0, 3);
    BareLevel::dragHandleTo(Level::DoorHandle1, 1);
    EXPECT_EQ(Level::DoorHandle0->current, 5.0f / 9) << "held in the lower half, it settles on the stop nearest";
    EXPECT_FALSE(LevelBase::wasStamped(Level::DoorHousePuzzleL));

    BareLevel::dragHandleTo(Level::DoorHandle0, 9);
    EXPECT_FALSE(LevelBase::wasStamped(Level::DoorHousePuzzleL)) << "one handle alone";
    BareLevel::dragHandleTo(Level::DoorHandle1, 9);
    EXPECT_TRUE(LevelBase::wasStamped(Level::DoorHousePuzzleL));
    EXPECT_TRUE(LevelBase::wasStamped(Level::DoorHousePuzzleR));
    for (const Element* handle : Level::DoorHandleList) {
        EXPECT_EQ(handle->min, 0);
        EXPECT_EQ(handle->current, 1);
    }

    BareLevel::dragHandleTo(Level::DoorHandle0, 1);
    BareLevel::dragHandleTo(Level::DoorHandle1, 3);
    EXPECT_FALSE(LevelBase::wasStamped(Level::DoorHouse)) << "the settings the other way round";
    BareLevel::dragHandleTo(Level::DoorHandle0, 3);
    BareLevel::dragHandleTo(Level::DoorHandle1, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::DoorHouse));
    EXPECT_TRUE(Level::zoomHouse->usable);
}

// The settings are read every frame, so a handle dragged onto its stop while the other already waits opens the door
// before it is let go.
TEST(Level142, ASettingCountsWhileTheHandleIsStillHeld) {
    BareLevel level;
    BareLevel::dragHandleTo(Level::DoorHandle0, 9);
    Level::DoorHandle1->focused = true;
    CameraControls::difference = {0, 0.5f / Level::HandleGain, 0};
    levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::DoorHousePuzzleL));
    Level::DoorHandle1->focused = false;
    CameraControls::difference = {};
}

// The key on its pedestal sends the ladder up; climbing it and then crossing the bridge close their quests.
TEST(Level142, TheKeyCallsTheLadderAndTheLeverLaysTheBridge) {
    BareLevel level;
    BareLevel::tap(Level::keyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveHandles_GetKey));
    BareLevel::use(Level::Items::Key, Level::keyBase);
    EXPECT_TRUE(LevelBase::wasStamped(Level::keyPlaced));
    EXPECT_TRUE(Level::keyPlaced->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Ladder0));
    EXPECT_TRUE(Level::zoomLever->usable);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());
    BareLevel::standIn(Level::camLever);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKey_ClimbUp));

    // Let go short of half way the lever springs back; past it, it springs on and lays the bridge.
    BareLevel::drag(Level::Lever, {-0.45f / 0.7f, 0});
    BareLevel::run(2);
    EXPECT_EQ(Level::Lever->current, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::dockBridge));
    BareLevel::drag(Level::Lever, {-0.55f / 0.7f, 0});
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::dockBridge));
    EXPECT_TRUE(Level::zoomCross2->usable);
    const float pulled = Level::Lever->commited;
    BareLevel::drag(Level::Lever, {2, 0});
    EXPECT_EQ(Level::Lever->commited, pulled) << "once the bridge is laid the lever takes no drag";
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::PullHandle_CrossBridge));
    BareLevel::standIn(Level::camCross2);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PullHandle_CrossBridge));
}

// Each figure is taken as it is or as its complement: the first raises the stones, the second the ladder.
TEST(Level142, EachLeftFigureRaisesWhatItRaisesAsItIsOrAsItsComplement) {
    for (const bool first : {true, false})
        for (const bool inverse : {false, true}) {
            BareLevel level;
            BareLevel::run(0.2f);
            EXPECT_FALSE(LevelBase::wasStamped(Level::D1Hint0)) << "all released matches neither";
            EXPECT_FALSE(LevelBase::wasStamped(Level::Ladder1));
            const std::span<const int> figure = first ? Level::buttonsCorrect1 : Level::buttonsCorrect2;
            const std::vector<int> other = complementOf(figure);
            BareLevel::setButtons(inverse ? std::span<const int>(other) : figure);
            for (const Element* stone : Level::D1HintList) EXPECT_EQ(LevelBase::wasStamped(stone), first);
            EXPECT_EQ(LevelBase::wasStamped(Level::D1WindowMaster), first);
            EXPECT_EQ(LevelBase::wasStamped(Level::Ladder1), !first);
            EXPECT_EQ(Level::zoomPortal->usable, !first);
            EXPECT_EQ(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle), first);
        }
}

// A button on its way contradicts nothing; once the stones are up the shutter in front of them closes again.
TEST(Level142, AButtonOnItsWayDoesNotSpoilAFigureAndTheShutterClosesOverRisenStones) {
    BareLevel level;
    std::array<int, 10> figure{};
    std::copy(std::begin(Level::buttonsCorrect1), std::end(Level::buttonsCorrect1), figure.begin());
    figure[0] = 0;
    BareLevel::setButtons(figure);
    EXPECT_FALSE(LevelBase::wasStamped(Level::D1Hint0));
    BareLevel::tap(Level::D1Button0);
    BareLevel::run(0.1f);
    ASSERT_LT(Level::D1Button0->commited, 0.9f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::D1Hint0));
    BareLevel::run(2.5f);
    EXPECT_EQ(Level::D1Hint0->current, 1);
    EXPECT_EQ(Level::D1WindowMaster->direction, -1);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::D1WindowMaster->current, 0);
}

// Each lit indicator asks for its stop; the dial takes a step only once let go and at rest on the stop, and a stop of
// a later step takes none and undoes none.
TEST(Level142, TheDialAnswersEachLitIndicatorAndThenFreesThePortalKey) {
    BareLevel level;
    BareLevel::run(1);
    BareLevel::turnDial(4);
    EXPECT_EQ(Level::rightPuzzleIndex, 0) << "stop 4 belongs to the second step";
    Level::D2Rotator->focused = true;
    LevelBase::stateSet(Level::D2Rotator, 7.0f / 8, false);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::rightPuzzleIndex, 0) << "held on its stop";
    Level::D2Rotator->focused = false;
    LevelBase::stateSet(Level::D2Rotator, 7.0f / 8 + 0.03f, true);
    BareLevel::run(1);
    EXPECT_EQ(Level::rightPuzzleIndex, 1) << "let go near stop 7, it settles there";
    std::vector<int> lit(8, 0);
    lit[0] = 1;
    EXPECT_EQ(BareLevel::indicators(), lit);

    for (const int eighths : {-3, -2, 4}) {
        BareLevel::turnDial(eighths);
        BareLevel::run(0.5f);
    }
    EXPECT_EQ(Level::rightPuzzleIndex, 4);
    EXPECT_TRUE(LevelBase::wasStamped(Level::D2Door));
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    EXPECT_EQ(BareLevel::indicators(), std::vector<int>(8, 0));
    BareLevel::turnDial(1);
    EXPECT_EQ(Level::rightPuzzleIndex, 4);
}

// A wrong palm starts its order over, and is not taken as the first tap of a new try; either order opens the
// pedestal, after which taps change nothing.
TEST(Level142, EitherOrderOfThePalmsOpensThePedestal) {
    struct Case {
        std::vector<int> taps;
        bool opens;
    };
    const Case cases[] = {
        {{0, 1, 0, 0, 1, 1}, true},     {{1, 1, 0, 0, 1, 0}, true}, {{1, 0, 1, 0, 0, 1, 1}, true},
        {{0, 0, 1, 0, 0, 1, 1}, false}, {{0, 1, 0, 0, 1}, false},
    };
    for (const Case& test : cases) {
        BareLevel level;
        for (int plant : test.taps) BareLevel::tap(plant == 0 ? Level::note3PlantL : Level::note3PlantR);
        EXPECT_EQ(LevelBase::wasStamped(Level::note3Pedestal), test.opens) << test.taps.size();
        EXPECT_EQ(Level::note3->usable, test.opens);
        if (!test.opens) continue;
        const int phase1 = Level::note3Phase1, phase2 = Level::note3Phase2;
        BareLevel::tap(Level::note3PlantL);
        EXPECT_EQ(Level::note3Phase1, phase1);
        EXPECT_EQ(Level::note3Phase2, phase2);
    }
}

// The three counts come back as they were; a count beyond its table is refused whole.
TEST(Level142, TheBlockKeepsTheCountsAndRefusesOnesBeyondTheirTables) {
    BareLevel level;
    Bytes cut = blockFrom(1, 2, 3);
    cut.pop_back();
    for (const Bytes& bad : {blockFrom(-1, 0, 0), blockFrom(5, 0, 0), blockFrom(0, 7, 0), blockFrom(0, 0, -2), cut})
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    BareLevel::readBlock(blockFrom(2, 6, 3));
    EXPECT_EQ(Level::rightPuzzleIndex, 2);
    EXPECT_EQ(Level::note3Phase1, 6);
    EXPECT_EQ(Level::note3Phase2, 3);
    EXPECT_EQ(BareLevel::writtenBlock(), blockFrom(2, 6, 3));
    // A count that was complete opens the pedestal with the next tap, as the game before the save would have.
    BareLevel::tap(Level::note3PlantR);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Pedestal));
}

} // namespace
} // namespace tolvane
