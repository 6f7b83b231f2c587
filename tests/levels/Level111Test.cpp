#include "levels/episode4/111/Level111.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Quat.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/PortalAfterRestore.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TutorialHands.h"
#include "tools/dev/Play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level111;

TEST(Level111, TheSaveKeepsTheSceneInItsOrder) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 97u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camBridge3"},
        {6, "Pot41.Pot41_0"},
        {30, "pillarButton.buttonPanel.button06"},
        {41, "pillarButton.buttonPanel.button00"},
        {53, "puzzle1Pillar.leverBase.handle"},
        {67, "firstWall.firstDoor.handleDoor"},
        {75, "portal.portalKeyTarget"},
        {96, "SpadeInventory"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

TEST(Level111, EachButtonFigureHasANegativeThatTheSameButtonsKnow) {
    // The door's figure and its negative press six buttons each; the note's negative presses only the two at the ends
    // of the middle row.
    int doorPressed = 0, notePressed = 0;
    for (std::size_t i = 0; i < 12; ++i)
        doorPressed += Level::buttonsCorrect[i], notePressed += Level::buttonsCorrectNote[i];
    EXPECT_EQ(doorPressed, 6);
    EXPECT_EQ(12 - notePressed, 2);
    EXPECT_EQ(Level::buttonsCorrectNote[4] + Level::buttonsCorrectNote[7], 0);
}

Bytes levelBlock(float inInventory, float selected) {
    return blockFrom(inInventory, selected);
}

// The hints' times are on the program's clock, which starts again with the program: what a save holds is kept in its
// place and the hints start over from the moment of the load.
TEST(Level111, ALoadedBlockStartsTheHintsOverAndRefusesTimesThatAreNoTimes) {
    for (const Bytes& bad : {levelBlock(0, NAN), levelBlock(INFINITY, 1)})
        EXPECT_THROW(LevelLogic<Level>::readBlock(bad), DataError);
    LevelLogic<Level>::readBlock(levelBlock(5000, 12.5f));
    EXPECT_EQ(Level::itemInInventoryTime, Time::now());
    EXPECT_EQ(Level::itemSelectedTime, Time::now());
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), levelBlock(Time::now(), Time::now()));
}

// The effect of the islands' portal is no element: a level restored with its key in lights it again.
TEST(Level111, ThePortalIsLitAfterARestoreWithItsKeyIn) {
    const TempDataFolder folder;
    ASSERT_TRUE(portalSparklesAfterRestore(111, Level::Quest::GetPortalKey_PlacePortalKey));
    // It lies at the middle of the light, turned a quarter about its x axis.
    const SceneObject& effect = *LevelBase::portalParticles;
    EXPECT_EQ(effect.parent(), Level::portalEnergy->gameObject);
    EXPECT_LT(length(effect.localPosition()), 1e-4f);
    EXPECT_LT(angleBetween(effect.localRotation(), Quat::euler(90, 0, 0)), 0.01f);
}

/// The maple isle teaches a drag up on the gate's grip, a drag to the right on the lever and the key carried to its
/// socket.
struct IsleHands : TutorialHands {
    void watch() override {
        hand(InGameUI::tutorialDragDown, Level::handleDoor->gameObject->position() + Level::DragUpHintFrom,
             Level::DragUpHintMove, "the gate", {0, 1});
        hand(InGameUI::tutorialDragRight, Level::handle->gameObject->position() + Level::DragRightHintFrom,
             Level::DragRightHintMove, "the lever", {1, 0});
        pulse(InGameUI::tutorialPlaceKey, Level::portalKeyTarget->gameObject->position(), "the key's socket");
        firstSlot();
    }
};

TEST(Level111, TheTutorialsHandsShowEachGestureOnWhatItMovesOnEveryScreen) {
    for (Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}, Vec2{960, 1280}}) {
        const TempDataFolder folder;
        Screen::resize(int(size.x), int(size.y));
        IsleHands watcher;
        const PlayResult result = playLevel(111, {.observer = &watcher});
        EXPECT_TRUE(result.won) << result.report;
        for (const char* taught : {"the gate", "the lever", "the key's socket", "the first slot"})
            EXPECT_GT(watcher.seen[taught], 0) << taught << " at " << size.x << "x" << size.y;
    }
    Screen::resize(720, 1280);
}

} // namespace
} // namespace tolvane
