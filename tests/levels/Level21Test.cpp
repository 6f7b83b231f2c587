/*
 * Checks level 21's tutorial hands over whole played runs, its stand of 25 glyphs by setting their
 * values directly, and its saved times by feeding blocks to Level::fields. The restore test joins
 * the two ways: an observer takes a save in the middle of a played run, and the level is then
 * resumed from those bytes. Level state is reached through static members, so a test starts or
 * plays the level before it touches them.
 */
#include "levels/episode2/21/Level21.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Functions.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "shell/ingame/InGameUI.h"
#include "tests/support/OnScreen.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TutorialHands.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <map>

namespace tolvane {
namespace {

using Level = Level21;

/// The gate's hand, the lever's, the key's socket and the first slot.
struct TutorialWatcher : TutorialHands {
    // Each dragging hand is checked with its start, its movement and the direction it should show,
    // down for the gate and right for the lever. The hand at the socket does not travel, so it is
    // checked as a pulse in place.
    void watch() override {
        hand(InGameUI::tutorialDragDown, Level::door->gameObject->position() + Level::DragDownHintFrom,
             Level::DragDownHintMove, "the gate", {0, -1});
        hand(InGameUI::tutorialDragRight, Level::handle->gameObject->position() + Level::DragRightHintFrom,
             Level::DragRightHintMove, "the lever", {1, 0});
        pulse(InGameUI::tutorialPlaceKey, Level::portalKeyHit->gameObject->position(), "the key's socket");
        firstSlot();
    }
};

TEST(Level21, TheTutorialsHandsShowEachGestureOnWhatItMovesOnEveryScreen) {
    for (Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}, Vec2{960, 1280}}) {
        const TempDataFolder folder;
        Screen::resize(int(size.x), int(size.y));
        TutorialWatcher watcher;
        const PlayResult result = playLevel(21, {.observer = &watcher});
        EXPECT_TRUE(result.won) << result.report;
        for (const char* taught : {"the gate", "the lever", "the key's socket", "the first slot"})
            EXPECT_GT(watcher.seen[taught], 0) << taught << " at " << size.x << "x" << size.y;
    }
    // Restores the size shared by the whole program, which the last round left at 960 by 1280.
    Screen::resize(720, 1280);
}

/// Lays the stand's glyphs at rest on a figure, and then one of them somewhere else.
void layStand(std::span<const int> figure, int odd = -1, float oddValue = 0) {
    for (std::size_t k = 0; k < Level::gList.size(); ++k) Level::gList[k]->current = float(figure[k]);
    // An odd of -1 leaves the figure whole. Otherwise this glyph is overwritten last, so its odd
    // value wins over the figure's.
    if (odd >= 0) Level::gList[odd]->current = oddValue;
}

TEST(Level21, TheStandKnowsItsFiguresOnlyAtRest) {
    const TempDataFolder folder;
    startLevel(21);
    struct Case {
        const char* what;
        const Level::Mask& laid;
        int odd;
        float oddValue;
        bool door, lid;
    };
    // The glyphs at 0 and 24 are the ends of the stand, so a check that skipped the first or the
    // last would be caught. A value of 0.1 is already too far from rest, and neither the door nor
    // the lid may answer to it.
    const Case cases[] = {
        {"the door's figure", Level::correctMasks[0], -1, 0, true, false},
        {"its negative", Level::correctMasks[1], -1, 0, true, false},
        {"the lid's figure", Level::correctSecretMasks[0], -1, 0, false, true},
        {"the door's figure with its first glyph still on its way", Level::correctMasks[0], 0, 0.5f, false, false},
        {"the door's figure with its last glyph just short of home", Level::correctMasks[0], 24, 0.1f, false, false},
        {"the lid's figure with one glyph wrong", Level::correctSecretMasks[0], 12, 1, false, false},
    };
    for (const Case& c : cases) {
        layStand(c.laid, c.odd, c.oddValue);
        EXPECT_EQ(Level::CheckButtons(Level::correctMasks), c.door) << c.what;
        EXPECT_EQ(Level::CheckButtons(Level::correctSecretMasks), c.lid) << c.what;
    }
}

TEST(Level21, TheDoorsTwoFiguresAreEachOthersNegative) {
    // One entry is 1 where the other is 0, so each pair adds up to 1.
    for (std::size_t k = 0; k < 25; ++k) EXPECT_EQ(Level::correctMasks[0][k] + Level::correctMasks[1][k], 1) << k;
}

Bytes levelBlock(float inInventory, float selected) {
    return blockFrom(inInventory, selected);
}

TEST(Level21, ALevelBlockWithTimesThatTheGameCannotWriteIsRefused) {
    const TempDataFolder folder;
    startLevel(21);
    for (const Bytes& bad : {levelBlock(-3, 0), levelBlock(0, NAN), levelBlock(INFINITY, 1)}) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
    }
    // A time of -1 is accepted although -3 is refused, and must come back unchanged, as must an
    // ordinary 12.5.
    const Bytes sound = levelBlock(-1, 12.5f);
    BinaryReader reader(sound);
    SaveBlock block(reader);
    Level::fields(block);
    EXPECT_EQ(Level::itemInInventoryTime, -1);
    EXPECT_EQ(Level::itemSelectedTime, 12.5f);
}

// The key was carried long before the save, so once the level is back its slot pulses at once, without fading in again.
TEST(Level21, AfterARestoreWithTheKeyCarriedItsSlotPulsesWithoutFadingInAgain) {
    const TempDataFolder folder;
    struct KeepSave : Player::Observer {
        void afterQuest(Player& player, std::string_view quest) override {
            if (quest != Level::Quest::GetKey) return;
            // Three seconds pass between taking the key and saving, so that after the restore the
            // time of taking it lies more than two seconds back, as the check below demands.
            player.wait(3);
            BinaryWriter writer;
            CameraControls::writeLevelSave(writer, 21);
            save = writer.bytes();
            // Kept beside the bytes to prove later that the restored time is the one that was
            // saved and not one set anew.
            carriedSince = Level::itemInInventoryTime;
        }
        Bytes save;
        float carriedSince = -1;
    } keeper;
    const PlayResult played = playLevel(21, {.observer = &keeper});
    ASSERT_TRUE(played.won) << played.report;
    // Had the quest never been reported, the observer would have saved nothing and there would be
    // nothing to resume.
    ASSERT_FALSE(keeper.save.empty());

    resumeLevel(21, keeper.save);
    Loop::step();
    Loop::step();
    // Asserted because the pulse belongs to a carried item, and the hand is dereferenced below.
    ASSERT_TRUE(CameraControls::inventory[0].has_value());
    ASSERT_TRUE(InGameUI::tutorialItem);
    EXPECT_EQ(Level::itemInInventoryTime, keeper.carriedSince);
    EXPECT_LT(Level::itemInInventoryTime, LevelTime::time - 2);
    // The opacity swings between 0 and 1 about 0.5, once in roughly 1.05 seconds. A hand that
    // faded in again would lie off this curve.
    const float pulse = 0.5f * maths::sin(6 * LevelTime::time) + 0.5f;
    EXPECT_NEAR(InGameUI::tutorialItem->color.a, pulse, 0.02f);
}

} // namespace
} // namespace tolvane
