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

#include <string>
#include <utility>
#include <vector>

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
    /// The scenes that the loading scene was asked for, in order.
    std::vector<std::string> scenesLoadedThroughAds() const {
        constexpr std::string_view Prefix = "Level to load: ";
        std::vector<std::string> scenes;
        for (const Log::Capture::Line& line : log.lines)
            if (line.text.starts_with(Prefix)) scenes.push_back(line.text.substr(Prefix.size()));
        return scenes;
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

    std::vector<std::string> expected;
    for (int id : Menu::playedLevels()) expected.push_back(levelSceneName(id));
    ASSERT_EQ(expected.size(), 18u);
    expected.push_back(levelSceneName(Menu::TOLVANE_6_ENDING));
    EXPECT_EQ(scenesLoadedThroughAds(), expected);
    EXPECT_EQ(Menu::currentMenu->completed->text, "Completed: 100%");
    // What the run earned, and what it had no cause to: it took neither the secret way nor a picture, nor broke all the
    // pots of a level.
    const std::pair<std::string_view, bool> achievements[] = {
        {GameServices::achievementFirstSteps, true},     {GameServices::achievementJuniorExplorer, true},
        {GameServices::achievementMasterExplorer, true}, {GameServices::achievementSecretNote, true},
        {GameServices::achievementAllNotes, true},       {GameServices::achievementSecretLevel, false},
        {GameServices::achievementClumsy, false},        {GameServices::achievementMasterOfDestruction, false},
        {GameServices::achievementTourist, false},       {GameServices::achievementAnnoyingTourist, false},
    };
    for (const auto& [achievement, earned] : achievements) EXPECT_EQ(isEarned(achievement), earned) << achievement;
    EXPECT_EQ(log.problems(), "");
}

} // namespace
} // namespace tolvane
