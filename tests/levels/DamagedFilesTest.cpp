/*
 * Harms the files that the game reads and writes, and checks that it carries on. Saved files and a
 * language file get random damage, a process is killed while it saves, and a limit on file size
 * stands in for a full disk. The captured log shows whether a problem was reported where one is
 * due, and none where the file should be whole.
 */
#include "app/Game.h"
#include "core/LevelData.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/platform/Loop.h"
#include "shell/save/PlayerSave.h"
#include "shell/text/Localization.h"
#include "tests/support/Damage.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvane {
namespace {

constexpr int FirstLevel = 171;

class DamagedFiles : public testing::Test {
protected:
    // Starts the program afresh on each call, so the files are met as they lie on the disk at that
    // moment.
    static void playInMenu(float seconds) {
        startProgram(HomeScene);
        Player().wait(seconds);
    }

    TempDataFolder folder;
    Log::Capture log;
    Random random;
};

TEST_F(DamagedFiles, ThePlayerSaveAndItsCloudCopyNeverKeepTheGameFromStarting) {
    // A won level comes first, so that there is progress in the files to damage.
    ASSERT_TRUE(playLevel(FirstLevel).won);
    playInMenu(1);
    PlayerSave::flush();
    Player().wait(1);

    std::vector<Files::Entry> files = Files::list(Files::dataPath("gameServices"));
    ASSERT_FALSE(files.empty());
    // The player save lies outside the listed folder and is added by hand; the loop uses nothing
    // but the path.
    files.push_back({.path = Files::dataPath(PlayerSave::FileName)});
    for (const Files::Entry& file : files) {
        // Every attempt damages this first copy, so damage does not pile up from one attempt to
        // the next.
        const Bytes whole = Files::read(file.path).value();
        for (int attempt = 0; attempt < 20 && !whole.empty(); ++attempt) {
            Files::replace(file.path, damaged(whole, random, 16));
            playInMenu(0.2f);
            ASSERT_TRUE(SceneObject::find("PlayButton")) << file.path;
        }
    }
    Player player;
    player.pressControl("PlayButton");
    // Either a running level or the menu's settings button will do, since the damage decides how
    // much progress is left.
    player.waitUntil([] { return CameraControls::instance || SceneObject::find("SettingsButton"); },
                     "the game goes on");
}

TEST_F(DamagedFiles, ALanguageFileIsReadOrRejected) {
    const Bytes whole = Files::read(Resources::path("Languages/English.yaml")).value();
    for (int attempt = 0; attempt < 200; ++attempt) {
        const Bytes bytes = damaged(whole, random);
        const int errors = log.count("New line not expected");
        const bool read = Localization::parseYaml(std::string(bytes.begin(), bytes.end()), "English").has_value();
        // A refusal must log exactly one error and a successful read none: with 3 errors before, a
        // refused file makes 4 and an accepted one leaves 3.
        EXPECT_EQ(log.count("New line not expected"), errors + !read);
    }
}

TEST_F(DamagedFiles, AKillWhileSavingLeavesAWholeFile) {
    startLevel(FirstLevel);
    // A complete save exists before the first kill, even if the child dies before it writes
    // anything.
    ASSERT_TRUE(CameraControls::saveLevel());
    for (int attempt = 0; attempt < 15; ++attempt) {
        const pid_t saver = fork();
        // Only the child enters this loop, and it never leaves it, so it cannot run on into the
        // rest of the test.
        while (saver == 0) {
            Loop::step();
            CameraControls::saveLevel();
        }
        // The varying pause lets the kill fall at different points of a save.
        usleep(2000 + random.below(8000));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes to the file while the level reads
        // it.
        waitpid(saver, nullptr, 0);
        startLevel(FirstLevel);
        ASSERT_EQ(log.problems(), "");
    }
}

TEST_F(DamagedFiles, WithAFullDiskTheGameSaysSoAndPlaysOn) {
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to 100 bytes; the hard one stays, so the old limit can be set
    // again afterwards.
    const rlimit full{100, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);

    startLevel(FirstLevel);
    const bool saved = CameraControls::saveLevel();
    Player player;
    walkthroughOf(FirstLevel)(player);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
    EXPECT_TRUE(log.contains("File write failed: "));
    EXPECT_TRUE(log.contains("Saving file failed: "));
    // A failed write must not leave a partial file behind either.
    EXPECT_TRUE(Files::list(folder.path()).empty());
}

} // namespace
} // namespace tolvane
