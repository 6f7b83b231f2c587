#include "levels/episode6/177/Level177.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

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

int batteriesCarried() {
    return int(std::ranges::count_if(CameraControls::inventory, [](const auto& item) {
        return item && item->itemId == int(Level177::Items::Battery);
    }));
}

// A battery in the hidden container is taken back only into a free slot, and only as itself: the one that waits at
// the machine stays there.
TEST(Level177, ABatteryTakenBackFromTheHiddenContainerIsNeverLost) {
    const TempDataFolder folder;
    startLevel(177);
    Player player;
    player.wait(1);
    for (int knock = 0; knock < Level177::SecretKnocks; ++knock) {
        player.tap(Level177::SuperSecretContainer);
        player.waitUntil([] { return !LevelBase::wasStamped(Level177::SuperSecretContainer); }, "it is still");
    }
    player.tap(Level177::zoomSS);
    // As though the machine had paid out a battery that waits in its tray, and the player carried six more.
    Level177::BatteryPickup->visible = true;
    for (int slot = 0; slot < CameraControls::InventorySize; ++slot)
        CameraControls::takeItem(Level177::Items::Battery, false, false);
    player.use(Level177::Items::Battery, Level177::SSBatterySlot);
    Element* const placed = Level177::BatteryPlaced_3;
    ASSERT_TRUE(placed->visible);

    CameraControls::takeItem(Level177::Items::Battery, false, false);
    player.tap(placed);
    EXPECT_TRUE(placed->visible) << "with every slot taken, the battery stays in the container";
    EXPECT_EQ(batteriesCarried(), CameraControls::InventorySize);

    player.select(int(Level177::Items::Battery));
    CameraControls::removeUsedItem();
    player.tap(placed);
    EXPECT_FALSE(placed->visible);
    EXPECT_EQ(batteriesCarried(), CameraControls::InventorySize);
    EXPECT_TRUE(Level177::BatteryPickup->visible) << "the battery at the machine is not taken with it";
}

} // namespace
} // namespace tolvane
