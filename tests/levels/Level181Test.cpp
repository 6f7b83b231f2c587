#include "levels/episode6/181/Level181.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Level = Level181;

void sendLiftToTheDrum(Player& player) {
    startLevel(181);
    player.tap(Level::zoomI0);
    player.setButtons(Level::ElevatorBList, Level::floors[0].code);
}

TEST(Level181, TheViewIsFreedEvenWhenTheMomentOfArrivalIsMissed) {
    const TempDataFolder folder;
    Player player;
    sendLiftToTheDrum(player);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 2);
    player.waitUntil([] { return !Level::elevatorFlag; }, "the lift arrives");
    Level::Door2->stamp -= 1;

    player.back();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camMain);
}

TEST(Level181, TheLiftArrivesFacingTheLandingWhereverOneLookedBefore) {
    const TempDataFolder folder;
    Player player;
    startLevel(181);
    player.lookAt(Level::camMain->gameObject->position() + Level::camMain->gameObject->right() * 10 +
                  Level::camMain->gameObject->forward() * 4);
    ASSERT_GT(std::abs(CameraControls::escapeCamera().axisX), 5);
    player.tap(Level::zoomI0);
    player.setButtons(Level::ElevatorBList, Level::floors[0].code);
    player.waitUntil([] { return !Level::elevatorFlag && CameraControls::getCurrentCamera() == Level::camMain; },
                     "the lift arrives and the view steps back");
    player.settle();
    EXPECT_EQ(CameraControls::escapeCamera().axisX, 0);
    EXPECT_EQ(CameraControls::escapeCamera().axisY, 0);
}

TEST(Level181, AFullInventoryLosesNeitherATileNorTheKeysQuest) {
    const TempDataFolder folder;
    Player player;
    sendLiftToTheDrum(player);
    player.tap(Level::zoomF0Cross, Level::zoomBig);
    for (int i = 0; i < CameraControls::InventorySize; ++i) CameraControls::takeItem(Level::Items::BigTile0);

    player.tap(Level::BigTilePlaced0);
    EXPECT_TRUE(Level::BigTilePlaced0->visible);
    EXPECT_EQ(Level::bigPuzzleCurrent[0], 3);

    Level::stampNow(Level::BigParent);
    player.tap(Level::PortalKeyPickup);
    EXPECT_TRUE(Level::PortalKeyPickup->visible);
    EXPECT_TRUE(Level::isQuestOpen("SolvePuzzleBig-GetPortalKey"));
}

} // namespace
} // namespace tolvane
