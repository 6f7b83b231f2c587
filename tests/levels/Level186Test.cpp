/*
 * Plays level 186 to its win while an observer takes one save in each of two sequences, then
 * resumes from each save and checks that the interrupted sequence reaches its end.
 */
#include "levels/episode6/186/Level186.h"

#include "engine/io/Binary.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

/// The level has no quests after which to restart it, so it is saved in the middle of its two long sequences.
struct Interrupter : Player::Observer, Level186 {
    void afterFrame(Player&) override {
        saveOnce(crystalRising, BigCrystalPillar->current > 0.5f);
        saveOnce(frameSpinning, Laser4->visible);
    }
    static void saveOnce(Bytes& save, bool due) {
        // An empty buffer means not yet saved, so the first due frame is kept and later ones
        // cannot overwrite it with a more finished state.
        if (!due || !save.empty()) return;
        BinaryWriter writer;
        CameraControls::writeLevelSave(writer, 186);
        save = writer.bytes();
    }

    Bytes crystalRising, frameSpinning;
};

TEST(Level186, ItsSequencesGoOnAfterARestart) {
    const TempDataFolder folder;
    Interrupter saves;
    const PlayResult result = playLevel(186, {.observer = &saves});
    // Stops here if the run failed, since a save may then never have been taken.
    ASSERT_TRUE(result.won) << result.report;
    Player player;

    resumeLevel(186, saves.crystalRising);
    player.wait(6);
    EXPECT_TRUE(LevelBase::isAtEnd(Level186::PuzzleStandI3));

    // Starts again from the other save, so nothing from the first resume is relied on.
    resumeLevel(186, saves.frameSpinning);
    player.wait(Level186::SettledTime);
    EXPECT_TRUE(Level186::LaserPortal->visible);
    EXPECT_EQ(Level186::PillarRotator->current, Level186::I2Rotator->current);
    player.tap(Level186::zoomPortal);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
}

} // namespace
} // namespace tolvane
