#include "levels/episode3/64/Level64.h"
#include "core/LevelTable.h"
#include "engine/io/Log.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Level = Level64;

/// The test place as it starts, with its scene, the board pressed as a finger presses it.
class TestPlace : public testing::Test {
protected:
    TestPlace() {
        startLevel(64);
        player.settle();
    }

    static void tap(Element* element) {
        element->focused = element->hit = true;
        dispatchEvent<Level>(InteractionEventType::Up);
        element->focused = element->hit = false;
    }
    /// A press, and time for the stones to come to rest.
    void press(Element* arrow) {
        tap(arrow);
        player.wait(0.8f);
    }
    static std::vector<Cell> stones() {
        std::vector<Cell> cells;
        for (const MultiMovePuzzle::Shape& shape : Level::multiMovePuzzle1->shapes) cells.push_back(shape.cell);
        return cells;
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(TestPlace, BindsItsNinetyOneObjectsInTheirOrderAndStartsInTheLift) {
    ASSERT_EQ(CameraControls::elementCount, 91);
    EXPECT_EQ(CameraControls::elements[0], Level::flyZoom2);
    EXPECT_EQ(CameraControls::elements[12], Level::doorEntrance);
    EXPECT_EQ(Level::empMoverP2_10->name, "doorEntrance.p2Holder.empMoverP2_10");
    EXPECT_EQ(CameraControls::elements[19], Level::empMoverP2_10);
    EXPECT_EQ(Level::empMoverP2_List[9], Level::empMoverP2_10);
    EXPECT_EQ(Level::leverElevator->name, "holderElevator.elevator.leverElevator");
    EXPECT_EQ(CameraControls::elements[90], Level::upReverse1Zoom);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camInElevator);
    EXPECT_EQ(log.problems(), "");
}

// Up, right and down, and no shorter way: the second stone is held on its dot by the wall below it.
TEST_F(TestPlace, UpRightAndDownSetBothStonesOnTheDotsAndRaiseTheDoor) {
    press(Level::p2Button4);
    EXPECT_EQ(stones(), (std::vector<Cell>{{0, 0}, {2, 0}}));
    press(Level::p2Button2);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorEntrance));
    tap(Level::p2Button3);
    player.frame();
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorEntrance)) << "the first stone is still on its way";
    player.wait(0.8f);
    EXPECT_EQ(stones(), (std::vector<Cell>{{1, 1}, {3, 0}}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorEntrance));
    EXPECT_TRUE(Level::pParticlesSnowDrop->isPlaying());
    player.wait(1.2f);
    EXPECT_EQ(Level::doorEntrance->current, 1);
    EXPECT_FALSE(Level::p2Button1->usable);
}

TEST_F(TestPlace, OneStoneOnADotIsNotEnough) {
    press(Level::p2Button1);
    EXPECT_EQ(stones(), (std::vector<Cell>{{0, 1}, {1, 1}}));
    player.wait(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorEntrance));
}

// The ride up takes about three seconds, and the lever goes over and falls back once the lift is up.
TEST_F(TestPlace, TheLiftRidesUpAndItsLeverFallsBack) {
    tap(Level::startsZoom);
    player.wait(1);
    EXPECT_EQ(Level::leverElevator->current, 1);
    EXPECT_LT(Level::holderElevator->current, 1);
    player.wait(3);
    EXPECT_EQ(Level::holderElevator->current, 1);
    EXPECT_EQ(Level::leverElevator->current, 0);
}

} // namespace
} // namespace tolvane
