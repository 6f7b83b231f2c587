/*
 * Checks level 1 from three sides: its figures as plain data, its tutorial hands during whole
 * played runs and in the single views, and its saved block by passing handmade bytes through
 * Level::fields. A block made from a reader loads the level's two times, and one made from a
 * writer stores them, so the same function serves both directions. The tests that start or play
 * the level create their own TempDataFolder first, so that they share no saves.
 */
#include "levels/episode1/1/Level1.h"
#include "core/Note.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "shell/ingame/InGameUI.h"
#include "shell/text/Localization.h"
#include "tests/support/Damage.h"
#include "tests/support/OnScreen.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TutorialHands.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace tolvane {
namespace {

using Level = Level1;

/// Entry (row, column) of a figure turned a quarter clockwise comes from (4 - column, row) of the figure before it.
std::array<int, 25> turnedClockwise(std::span<const int> figure) {
    // Traced for the first row: entry 0 comes from index 20, the lower left corner, entry 1 from
    // 15, and entry 4 from 0, the upper left corner, which thus ends at the upper right.
    std::array<int, 25> turned{};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) turned[row * 5 + column] = figure[(4 - column) * 5 + row];
    return turned;
}

TEST(Level1, TheFourSecretFiguresAreOneSpiralTurnedAQuarterAtATime) {
    for (std::size_t i = 0; i < 4; ++i) {
        // The index wraps round, so the fourth figure turned once more must give the first again,
        // which closes the circle.
        const std::span<const int> next = Level::secretMasks[(i + 1) % 4];
        EXPECT_TRUE(std::ranges::equal(turnedClockwise(Level::secretMasks[i]), next)) << "figure " << i + 1;
        EXPECT_FALSE(std::ranges::equal(Level::secretMasks[i], std::span<const int>(Level::correctMask)));
    }
}

/// The gate's handle, the two bolts, the key's socket and the first slot: each hand near what it teaches.
struct TutorialWatcher : TutorialHands {
    void watch() override {
        over(InGameUI::tutorialDragDown, Level::handle->gameObject->position(), "the gate's handle");
        over(InGameUI::tutorialDragLeft, Level::doorLockL->gameObject->position(), "the left bolt");
        over(InGameUI::tutorialDragRight, Level::doorLockR->gameObject->position(), "the right bolt");
        over(InGameUI::tutorialPlaceKey, Level::placeKey->gameObject->position(), "the key's socket");
        firstSlot();
    }
};

TEST(Level1, TheTutorialsHandsPointAtWhatTheyTeachOnEveryScreen) {
    for (Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}, Vec2{960, 1280}}) {
        const TempDataFolder folder;
        Screen::resize(int(size.x), int(size.y));
        TutorialWatcher watcher;
        const PlayResult result = playLevel(1, {.observer = &watcher});
        EXPECT_TRUE(result.won) << result.report;
        // Demands that every hand was met at least once in the run, since a hand that never
        // appeared could not be found in the wrong place either.
        for (const char* taught :
             {"the gate's handle", "the left bolt", "the right bolt", "the key's socket", "the first slot"})
            EXPECT_GT(watcher.seen[taught], 0) << taught << " at " << size.x << "x" << size.y;
    }
    // The screen's size outlives the test, so it is set back for those that run after it.
    Screen::resize(720, 1280);
}

TEST(Level1, NoHandPointsAtWhatIsBehindTheView) {
    const TempDataFolder folder;
    int behind = 0;
    forEachView(1, [&](const std::string& view) {
        const Vec3 handle = CameraControls::mainCamera->worldToViewportPoint(Level::handle->gameObject->position());
        // A viewport depth of zero or less means the handle is not in front of the camera; such a
        // point can still project to plausible x and y, so only the depth tells.
        if (handle.z > 0) return;
        ++behind;
        EXPECT_LT(InGameUI::tutorialDragDown->color.a, 0.01f) << view;
    });
    // Without at least one view that has the handle behind it, the check above would never have
    // run and the test would pass empty.
    EXPECT_GT(behind, 0);
}

// The two floats stand in the order in which they are read back below: the inventory time first,
// then the selection time.
Bytes levelBlock(float inInventory, float selected) {
    return blockFrom(inInventory, selected);
}

TEST(Level1, TheItemHintsTimersStartAnewAfterARestore) {
    const TempDataFolder folder;
    startLevel(1);
    // Times far in the future of a program that has just started, as a long session leaves them.
    const Bytes stored = levelBlock(5000, 5000);
    BinaryReader reader(stored);
    SaveBlock block(reader);
    Level::fields(block);

    // Writes the level out again right after loading, so the times it now holds can be read from
    // the bytes; a kept 5000 would lie ahead of the clock.
    BinaryWriter writer;
    SaveBlock written(writer);
    Level::fields(written);
    BinaryReader back(writer.bytes());
    const float inInventory = back.readFloat(), selected = back.readFloat();
    EXPECT_LE(inInventory, Time::now());
    EXPECT_LE(selected, Time::now());
}

TEST(Level1, ALevelBlockWithTimesThatTheGameCannotWriteIsRefused) {
    const TempDataFolder folder;
    startLevel(1);
    // Each block has one bad number beside a good one, so both fields are tested: a time of -3,
    // one that is not a number and one that is infinite.
    for (const Bytes& bad : {levelBlock(-3, 0), levelBlock(0, NAN), levelBlock(INFINITY, 1)}) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
    }
}

TEST(Level1, ItsNotesAreEpisodeOnesOwn) {
    const TempDataFolder folder;
    Player player;
    startLevel(1);
    player.tap(Level::note1);
    ASSERT_TRUE(InGameUI::note);
    EXPECT_EQ(InGameUI::note->text->text, Localization::lookupInDictionary("t1level1Note1"));
    EXPECT_NE(InGameUI::note->text->text, Localization::lookupInDictionary("t6level1Note1"));
    EXPECT_NE(InGameUI::note->date->text, "%%");
}

} // namespace
} // namespace tolvane
