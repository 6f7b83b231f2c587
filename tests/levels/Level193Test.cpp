/*
 * Plays level 193 with a simulated player along two roads: entered through level 188's secret way
 * it must begin from nothing although a save from its ending exists, and started directly it must
 * go on from that save. The temporary folder carries the save from one start to the next within a
 * test, and the captured log must hold no problems at the end.
 */
#include "levels/episode6/193/Level193.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "levels/episode6/188/Walkthrough188.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class SecretLevel : public testing::Test {
protected:
    void awaitScene(const std::string& name) {
        player.waitUntil([&] { return Scenes::activeName() == name; }, name + " is loaded", 90);
        player.frame();
    }
    // A failed ASSERT_TRUE here leaves only this helper: the test is marked failed, yet its body
    // still runs on.
    void saveDuringTheEnding() {
        startLevel(193);
        player.tap(Level193::zoomHalfway, Level193::zoomStars, Level193::Button0);
        player.wait(5);
        ASSERT_TRUE(CameraControls::saveLevel());
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(SecretLevel, StartsAfreshFromLevel188DespiteItsSaveAndLeadsToTheFirstLevel) {
    saveDuringTheEnding();
    startLevel(188);
    walkSecretWayOf188(player);
    awaitScene("Level193");
    player.wait(2);
    EXPECT_EQ(Level193::endTime, 0);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level193::camMain);
    // The whole star field is bound, the one star outside the galaxy first.
    EXPECT_EQ(CameraControls::elementCount, 841);
    // Stars000 to Stars816 make 817 names. The size is asserted first because front() and back()
    // need a list that is not empty.
    ASSERT_EQ(Level193::StarsList.size(), 817u);
    EXPECT_EQ(Level193::StarsList.front()->name, "Stars000");
    EXPECT_EQ(Level193::StarsList.back()->name, "StarCtrl.Stars816");

    walkthroughOf(193)(player);
    awaitScene("Level171");
    EXPECT_EQ(log.problems(), "");
}

TEST_F(SecretLevel, GoesOnWithItsEndingWhenADeveloperRestoresIt) {
    saveDuringTheEnding();
    startLevel(193);
    player.wait(2);
    EXPECT_FALSE(CameraControls::isBackButtonActive());
    EXPECT_FALSE(CameraControls::hasLevelEnded());
    player.waitUntil(CameraControls::hasLevelEnded, "the rest of the ending has played", 9);
    EXPECT_EQ(log.problems(), "");
}

} // namespace
} // namespace tolvane
