#include "app/Game.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/services/LocalGameServices.h"
#include "engine/ui/Text.h"
#include "shell/menu/Menu.h"
#include "shell/services/GameServices.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

/// The game as a player meets it: one process, an empty data folder and a finger.
class Episode : public testing::Test {
protected:
    void awaitScene(const std::string& name) {
        player.waitUntil([&] { return Scenes::activeName() == name; }, name + " is loaded", 90);
        player.frame();
    }
    void play(int levelId) {
        awaitScene(levelSceneName(levelId));
        walkthroughOf(levelId)(player);
        player.finish();
    }
    /// From the first launch, through the levels that come before this one.
    void playUpTo(int levelId) {
        startProgram(HomeScene);
        player.wait(1.5f);
        player.pressControl("PlayButton");
        for (int id : Menu::playedLevels()) {
            if (Menu::getLevelIndex(id) == 2) {
                awaitScene("Ads");
                player.pressControl("SkipButton");
            }
            if (id == levelId) return;
            play(id);
        }
    }
    static bool isEarned(std::string_view achievement) {
        return LocalGameServices(Files::dataPath("gameServices")).isEarned(achievement);
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(Episode, IsPlayedFromTheMenuToTheOutroAndBack) {
    playUpTo(Menu::TOLVANE_6_ENDING);
    play(Menu::TOLVANE_6_ENDING);
    awaitScene("Outro");
    player.pressControl("ContinueButton");
    awaitScene(HomeScene);

    EXPECT_EQ(Menu::currentMenu->completed->text, "Completed: 100%");
    for (std::string_view achievement : {GameServices::achievementFirstSteps, GameServices::achievementJuniorExplorer,
                                         GameServices::achievementMasterExplorer, GameServices::achievementSecretNote,
                                         GameServices::achievementAllNotes})
        EXPECT_TRUE(isEarned(achievement)) << achievement;
    EXPECT_FALSE(isEarned(GameServices::achievementSecretLevel));
    EXPECT_EQ(log.problems(), "");
}

} // namespace
} // namespace tolvane
