#include "engine/io/Log.h"
#include "levels/episode6/170/Level170.h"
#include "levels/episode6/192/Level192.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

/// The levels that have one view and no logic.
class StillLife : public testing::Test {
protected:
    void expectAtRest(const Element* camera, int elementCount) {
        player.wait(5);
        EXPECT_EQ(CameraControls::elementCount, elementCount);
        EXPECT_EQ(CameraControls::getCurrentCamera(), camera);
        EXPECT_FALSE(CameraControls::hasLevelEnded());
        EXPECT_EQ(log.problems(), "");
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(StillLife, TheYardKeepsItsBrokenPotsAndTakenNotes) {
    startLevel(170);
    player.tap(Level170::note1, Level170::note2);
    for (const Element* pot : Level170::PotList) player.tap(pot);
    ASSERT_TRUE(CameraControls::saveLevel());

    startLevel(170);
    expectAtRest(Level170::camMain, 199);
    for (const Element* note : Level170::noteList) EXPECT_FALSE(note->visible) << note->name;
    for (const Element* shard : Level170::Pot30_List) EXPECT_TRUE(LevelBase::isAtEnd(shard)) << shard->name;
}

TEST_F(StillLife, TheIsletLoadsAndStaysAsItIs) {
    startLevel(192);
    expectAtRest(Level192::camMain, 7);
}

} // namespace
} // namespace tolvane
