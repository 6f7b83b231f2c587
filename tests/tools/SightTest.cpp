#include "tools/player/Sight.h"
#include "levels/episode1/4/Level4.h"
#include "levels/episode6/172/Level172.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// The portal key waits in a pocket sunk in the table, and the room that its collider leaves for a finger reaches out
// past the table's edge. A person sees only the table there, so the key is out of reach until the pocket rises.
TEST(Sight, ATargetOfWhichOnlyTheColliderShowsCannotBeTouched) {
    const TempDataFolder folder;
    startLevel(172);
    Player player;
    player.wait(3);
    CameraControls::pushCamera(Level172::camGardenDoor, nullptr, 1000);
    player.wait(2);
    Level172::PortalKeyPickup->usable = true;

    const Sighting shut = sight(Level172::PortalKeyPickup);
    EXPECT_FALSE(shut.point) << "touched at " << shut.point->x << ", " << shut.point->y;

    LevelBase::stampNow(Level172::CubeKeyPocket_1);
    player.wait(2);
    const Sighting open = sight(Level172::PortalKeyPickup);
    EXPECT_TRUE(open.point) << open.obstacle;
}

// The portal key lies within the thickness of the stone door that slides away from it. While the door is shut, every
// look at the key meets the door's face a finger's breadth in front of it: the key is inside the stone, not lying on
// it, and cannot be seen.
TEST(Sight, AThingInsideAnotherIsNotSeen) {
    const TempDataFolder folder;
    startLevel(4);
    Player player;
    player.wait(3);
    CameraControls::pushCamera(Level4::camPuzzle, nullptr, 1000);
    player.wait(2);
    Level4::item_chestKeyWall->usable = true;

    const Sighting shut = sight(Level4::item_chestKeyWall);
    EXPECT_FALSE(shut.point) << "touched at " << shut.point->x << ", " << shut.point->y;

    LevelBase::stampNow(Level4::movingWall);
    player.wait(3);
    const Sighting open = sight(Level4::item_chestKeyWall);
    EXPECT_TRUE(open.point) << open.obstacle;
}

} // namespace
} // namespace tolvane
