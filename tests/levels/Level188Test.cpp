/*
 * Walks the secret way out of level 188 and checks that it ends in the Ads scene with level 193
 * next to load.
 */
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "levels/episode6/188/Walkthrough188.h"
#include "shell/menu/ShowAdAndLoadLevel.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(Level188, TheSecretWayLeadsToLevel193) {
    const TempDataFolder folder;
    // Captures before the level starts, so problems logged while it loads also fail the test.
    const Log::Capture log;
    startLevel(188);
    Player player;
    walkSecretWayOf188(player);

    EXPECT_EQ(Scenes::activeName(), "Ads");
    EXPECT_EQ(ShowAdAndLoadLevel::levelToLoad, 193);
    EXPECT_EQ(log.problems(), "");
}

} // namespace
} // namespace tolvane
