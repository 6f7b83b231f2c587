/*
 * Plays level 181 through a simulated player and checks the lift's arrival, a full inventory and
 * the crank's turn count. The lift tests enter a floor's code on the buttons and wait until
 * elevatorFlag drops. The crank test hangs an observer on the player, which compares panel and
 * crank after each frame and adds up the mismatches for the test to read.
 */
#include "levels/episode6/181/Level181.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <cmath>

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
    // Shows that the view really is locked during the ride; otherwise the step back at the end
    // would prove nothing.
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 2);
    player.waitUntil([] { return !Level::elevatorFlag; }, "the lift arrives");
    // Puts the door's stamp one further into the past, so that the moment of arrival is already
    // over when the player steps back.
    Level::Door2->stamp -= 1;

    player.back();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camMain);
}

TEST(Level181, TheLiftArrivesFacingTheLandingWhereverOneLookedBefore) {
    const TempDataFolder folder;
    Player player;
    startLevel(181);
    // Ten to the right and four ahead is a view turned about 68 degrees aside.
    player.lookAt(Level::camMain->gameObject->position() + Level::camMain->gameObject->right() * 10 +
                  Level::camMain->gameObject->forward() * 4);
    // Without a view clearly turned away, the zeros expected at the end could hold with no reset
    // at all.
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
    // Fills every slot, so neither the tile nor the key below has anywhere to go.
    for (int i = 0; i < CameraControls::InventorySize; ++i) CameraControls::takeItem(Level::Items::BigTile0);

    player.tap(Level::BigTilePlaced0);
    EXPECT_TRUE(Level::BigTilePlaced0->visible);
    // The puzzle's own record must keep the tile too, not only the picture of it.
    EXPECT_EQ(Level::bigPuzzleCurrent[0], 3);

    Level::stampNow(Level::BigParent);
    player.tap(Level::PortalKeyPickup);
    EXPECT_TRUE(Level::PortalKeyPickup->visible);
    EXPECT_TRUE(Level::isQuestOpen(Level181::Quest::SolvePuzzleBig_GetPortalKey));
}

/// Each frame: the whole turns of the drag and the count that the crank's panel shows, -1 for none.
struct TurnCountWatch : Player::Observer {
    static int shownCount() {
        for (int turns = 0; turns <= 5; ++turns)
            if (SceneObject::find("I1TurnCount" + std::to_string(turns))) return turns;
        return -1;
    }
    void afterFrame(Player&) override {
        const float turn = Level::crankTurnInDrag();
        const bool held = Level::I1Rotator->focused;
        if (held) heldFrames++;
        // Whole turns count alike in both senses and stop at 5: 2.5 turns show 2, and -1.5 show 1.
        const int expected = held ? std::min(int(std::abs(turn)), 5) : -1;
        if (shownCount() != expected) wrong++;
        // At exactly zero turn there is no sense yet, so neither sign is demanded.
        if (held && turn != 0 && !SceneObject::find(turn > 0 ? "I1TurnClockwise" : "I1TurnAnticlockwise")) wrong++;
        if (!held && (SceneObject::find("I1TurnClockwise") || SceneObject::find("I1TurnAnticlockwise"))) wrong++;
    }
    int heldFrames = 0, wrong = 0;
};

TEST(Level181, TheCrankCountsItsWholeTurnsWhileItIsHeld) {
    const TempDataFolder folder;
    TurnCountWatch watch;
    Player player({&watch});
    startLevel(181);
    player.tap(Level::zoomI0);
    player.setButtons(Level::ElevatorBList, Level::floors[2].code);
    player.tap(Level::floors[2].exit, Level::zoomI1);
    // Drops mismatches gathered on the way to the crank; only the two drags are judged.
    watch.wrong = 0;
    for (const float turns : {2.5f, -1.5f}) player.circle(Level::I1Rotator, turns);
    // With no held frames the crank's count would never be compared, and zero mismatches would
    // mean little.
    EXPECT_GT(watch.heldFrames, 60);
    EXPECT_EQ(watch.wrong, 0) << "frames whose count or sense disagreed with the turn so far";
}

} // namespace
} // namespace tolvane
