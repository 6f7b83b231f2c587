#include "tools/player/Sight.h"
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

} // namespace
} // namespace tolvane
