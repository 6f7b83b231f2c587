#include "levels/episode6/177/Level177.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(Level177, ALeverLeftOnItsStopIsTimedAfreshAfterARestart) {
    const TempDataFolder folder;
    startLevel(177);
    Player player;
    player.wait(20);
    player.tap(Level177::zoomDoorCtrl);
    player.slide(Level177::HandleControl, 1);
    ASSERT_TRUE(CameraControls::saveLevel());

    startLevel(177);
    player.wait(2);
    EXPECT_FALSE(Level177::DoorCtrlLight_9->visible);
    player.wait(2);
    EXPECT_TRUE(Level177::DoorCtrlLight_9->visible);
}

} // namespace
} // namespace tolvane
