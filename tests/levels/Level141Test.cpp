#include "levels/episode5/141/Level141.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Quat.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "shell/ingame/InGameUI.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/PortalAfterRestore.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TutorialHands.h"
#include "tools/dev/Play.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level141;
using Quest = Level141::Quest;

/// The level's elements as its start leaves them, each on an object of its own, with the four pictures of the
/// interface that the tutorial moves, standing in the view from which the level begins.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        for (Ref<Image>* hint : {&InGameUI::tutorialDragDown, &InGameUI::tutorialDragRight, &InGameUI::tutorialItem,
                                 &InGameUI::tutorialPlaceKey})
            *hint = &SceneObject::create("hint").add<Image>();
        // The pictures are laid over the view, on the interface's canvas.
        CameraControls::mainCamera = &SceneObject::create("eye").add<Camera>();
        InGameUI::canvas = &SceneObject::create("canvas");
        InGameUI::canvas->add<UiRect>();
        standInSlots();
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        CameraControls::unlockCameraStackLimit();
        clearStandIns();
    }
    static void setButtons(std::span<const int> pattern) { LevelLogic::setButtons(Level::Button_List, pattern); }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level141, TheBindingsKeepTheOrderOfTheSaveAndTheButtonsRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 132u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "PuzzlePanelHint2"},        {4, "note3Door.note3"},
        {14, "PuzzlePanel.Button_05"},  {25, "PuzzlePanel.Button_09"},
        {42, "camFirstDoor"},           {63, "Ferry.SpinnerWheel.SpinnerHandle"},
        {73, "Portal.PortalKeyTarget"}, {89, "barrel12.barrel12_9B"},
        {123, "barrel23.barrel23_8A"},  {131, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    ASSERT_EQ(Level::Button_List.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Level::Button_List[std::size_t(i)]->gameObject->name,
                  std::string("PuzzlePanel.Button_") + (i < 10 ? "0" : "") + std::to_string(i));
    EXPECT_EQ(Level::barrelList.size(), 6u);
    EXPECT_EQ(Level::barrel22_List, (ElementList{Level::barrel22_0, Level::barrel22_7}));
}

// The door opens only where a drag that carried it past its catch is let go; then it sinks on and can't be held.
TEST(Level141, TheFirstDoorOpensOnlyWhenLetGoPastItsCatch) {
    BareLevel level;
    BareLevel::drag(Level::Door, {0, 1});
    EXPECT_NEAR(Level::Door->commited, 0.4f, 1e-6f);
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::Door));
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::OpenDoor));
    EXPECT_FALSE(Level::zoomDock->usable);

    BareLevel::drag(Level::Door, {0, 1.25f});
    EXPECT_TRUE(LevelBase::wasStamped(Level::Door));
    EXPECT_FALSE(Level::Door->usable);
    EXPECT_TRUE(Level::zoomDock->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::OpenDoor));
    EXPECT_FALSE(InGameUI::tutorialDragDown->object().active());
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::isAtEnd(Level::Door));
}

// Let go past half way the lever springs on to its end and calls the ferry; short of it, it springs back and calls
// nothing. After the call it takes no drag.
TEST(Level141, ALeverLetGoPastHalfWayCallsTheFerryHome) {
    BareLevel level;
    BareLevel::run(2.5f);
    EXPECT_FLOAT_EQ(Level::Ferry->current, 1) << "the ferry leaves the quay as the level opens";
    EXPECT_TRUE(Level::zoomCross->usable);
    EXPECT_FALSE(Level::zoomFerryEnd->usable);

    BareLevel::drag(Level::Lever, {-0.4f / 0.7f, 0});
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::Lever->current, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::SpinnerWheel));

    BareLevel::drag(Level::Lever, {-0.6f / 0.7f, 0});
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SpinnerWheel));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PullHandle));
    EXPECT_FLOAT_EQ(Level::SpinnerHandle->current, 0);
    EXPECT_FALSE(InGameUI::tutorialDragRight->object().active());
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::Ferry->current, 0);
    EXPECT_TRUE(Level::zoomFerryEnd->usable);
    EXPECT_FALSE(Level::zoomCross->usable);

    const float pulled = Level::Lever->current;
    BareLevel::drag(Level::Lever, {2, 0});
    EXPECT_FLOAT_EQ(Level::Lever->commited, pulled);
}

// On the ferry's deck away from the quay, going back ends on the deck; only the ferry at the quay frees the way.
TEST(Level141, TheWayBackFromTheFerryIsLockedWhileItIsAwayAndTheLockIsSaved) {
    BareLevel level;
    BareLevel::run(2.5f);
    BareLevel::standIn(Level::camFerryEnd);
    CameraControls::cameraStack.insert(CameraControls::cameraStack.begin(), CameraControls::EscapeCamera{});
    BareLevel::step();
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 2) << "locked at the deck's record";
    const int locked = CameraControls::cameraStackLockIndex;

    const Bytes saved = BareLevel::writtenBlock();
    CameraControls::unlockCameraStackLimit();
    BareLevel::readBlock(saved);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, locked);

    LevelBase::stateSet(Level::SpinnerHandle, 0, true);
    BareLevel::run(2.5f);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
}

// Each figure is taken as it is or as its complement. For the temple's door a button still on its way contradicts
// nothing; for the two bonus figures it counts as pressed.
TEST(Level141, EachFigureOpensWhatItOpensAsItIsOrAsItsComplement) {
    struct Case {
        std::span<const int> figure;
        bool complement;
    };
    for (const Case& test : {Case{Level::buttonsCorrect, false}, Case{Level::buttonsCorrect, true},
                             Case{Level::buttonsCorrectNote1, false}, Case{Level::buttonsCorrectNote1, true},
                             Case{Level::buttonsCorrectNote2, false}, Case{Level::buttonsCorrectNote2, true}}) {
        BareLevel level;
        BareLevel::run(0.2f);
        EXPECT_FALSE(LevelBase::wasStamped(Level::Door2));
        EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzlePanelHint0));
        EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
        const std::vector<int> other = complementOf(test.figure);
        BareLevel::setButtons(test.complement ? std::span<const int>(other) : test.figure);
        BareLevel::run(0.1f);
        const bool door = test.figure.data() == Level::buttonsCorrect,
                   hints = test.figure.data() == Level::buttonsCorrectNote1;
        EXPECT_EQ(LevelBase::wasStamped(Level::Door2), door);
        EXPECT_EQ(Level::zoomTemple->usable, door);
        EXPECT_EQ(LevelBase::isQuestOpen(Quest::SolveButtonsPuzzle), !door);
        for (Element* slab : Level::PuzzlePanelHintList) EXPECT_EQ(LevelBase::wasStamped(slab), hints);
        EXPECT_EQ(LevelBase::wasStamped(Level::note3Door), !door && !hints);
        EXPECT_EQ(Level::note3->usable, !door && !hints);
    }
}

/// The figure with its first button the other way up.
std::array<int, 12> butTheFirst(std::span<const int> pattern) {
    std::array<int, 12> figure{};
    std::copy(pattern.begin(), pattern.end(), figure.begin());
    figure[0] = 1 - figure[0];
    return figure;
}

TEST(Level141, AButtonOnItsWayContradictsTheDoorsFigureButCountsAsPressedForTheOthers) {
    {
        BareLevel level;
        BareLevel::setButtons(butTheFirst(Level::buttonsCorrect));
        EXPECT_FALSE(LevelBase::wasStamped(Level::Door2));
        BareLevel::tap(Level::Button_00);
        BareLevel::run(0.1f);
        EXPECT_GT(Level::Button_00->commited, 0.1f);
        EXPECT_LT(Level::Button_00->commited, 0.9f);
        EXPECT_TRUE(LevelBase::wasStamped(Level::Door2)) << "a button on its way down";
    }
    BareLevel level;
    BareLevel::setButtons(butTheFirst(Level::buttonsCorrectNote2));
    BareLevel::tap(Level::Button_00);
    BareLevel::run(0.2f);
    EXPECT_GT(Level::Button_00->commited, 0.01f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door)) << "a button on its way up";
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
}

Bytes levelBlock(float inInventory, float selected, int lock) {
    return blockFrom(inInventory, selected, lock);
}

// The hints' times are on the program's clock, which starts again with the program: they start over from the load.
// A damaged block is refused whole.
TEST(Level141, ALoadedBlockStartsTheHintsOverAndRefusesWhatIsNoTimeOrNoPlaceInTheStack) {
    BareLevel level;
    Bytes cut = levelBlock(0, 0, 1);
    cut.pop_back();
    for (const Bytes& bad :
         {levelBlock(0, NAN, 1), levelBlock(INFINITY, 1, 1), levelBlock(0, 0, -3), levelBlock(0, 0, 100000), cut})
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    BareLevel::readBlock(levelBlock(5000, 12.5f, 3));
    EXPECT_EQ(Level::itemInInventoryTime, Time::now());
    EXPECT_EQ(Level::itemSelectedTime, Time::now());
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3);
    EXPECT_EQ(BareLevel::writtenBlock(), levelBlock(Time::now(), Time::now(), 3));
}

// The effect of the lagoon's portal is no element: a level restored with its key in lights it again, at the middle of
// the light, turned a quarter about its x axis.
TEST(Level141, ThePortalIsLitAfterARestoreWithItsKeyIn) {
    const TempDataFolder folder;
    ASSERT_TRUE(portalSparklesAfterRestore(141, Level::Quest::GetPortalKey_PlacePortalKey));
    const SceneObject& effect = *LevelBase::portalParticles;
    EXPECT_EQ(effect.parent(), Level::PortalEnergy->gameObject);
    EXPECT_LT(length(effect.localPosition()), 1e-4f);
    EXPECT_LT(angleBetween(effect.localRotation(), Quat::euler(90, 0, 0)), 0.01f);
}

/// The cove teaches a drag down on the door, a drag to the right on the lever and the key carried to its socket.
struct CoveHands : TutorialHands {
    void watch() override {
        hand(InGameUI::tutorialDragDown, Level::Door->gameObject->position() + Level::DragDownHintFrom,
             Level::DragDownHintMove, "the door", {0, -1});
        hand(InGameUI::tutorialDragRight, Level::Lever->gameObject->position() + Level::DragRightHintFrom,
             Level::DragRightHintMove, "the lever", {1, 0});
        pulse(InGameUI::tutorialPlaceKey, Level::PortalKeyTarget->gameObject->position(), "the key's socket");
        firstSlot();
    }
};

TEST(Level141, TheTutorialsHandsShowEachGestureOnWhatItMovesOnEveryScreen) {
    for (Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}, Vec2{960, 1280}}) {
        const TempDataFolder folder;
        Screen::resize(int(size.x), int(size.y));
        CoveHands watcher;
        const PlayResult result = playLevel(141, {.observer = &watcher});
        EXPECT_TRUE(result.won) << result.report;
        for (const char* taught : {"the door", "the lever", "the key's socket", "the first slot"})
            EXPECT_GT(watcher.seen[taught], 0) << taught << " at " << size.x << "x" << size.y;
    }
    Screen::resize(720, 1280);
}

} // namespace
} // namespace tolvane
