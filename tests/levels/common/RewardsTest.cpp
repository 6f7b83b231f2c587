#include "levels/common/Rewards.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

constexpr QuestName OpenTheDoor{"OpenTheDoor"};
constexpr std::string_view Quests[] = {OpenTheDoor};

/// A lever whose tap solves the board: the door beyond it opens while a close-up shows it, and the way through wakes.
class RewardTest : public LevelTest {
protected:
    RewardTest() {
        addBox("lever", {0, 0, 20});
        addBox("door", {8, 0, 30});
        addBox("wayThrough", {-8, 0, 30});
        addCamera("camDoor", {8, 0, 10});
        init = [] {
            LevelBase::initQuests(Quests, Quests);
            element("wayThrough")->usable = false;
        };
        onEvent = [this](InteractionEventType type) {
            if (type != InteractionEventType::Up || !element("lever")->focused) return;
            reward(given);
        };
    }

    /// How long the running close-up lasts from now.
    static float secondsOfCloseUp() {
        int steps = 0;
        for (; CameraControls::isActionCameraRunning() && steps < 10 * Time::StepsPerSecond; ++steps) step();
        return float(steps) / float(Time::StepsPerSecond);
    }

    Reward given;
};

TEST_F(RewardTest, TheWholeRewardIsGivenInTheFrameOfTheSolution) {
    start();
    Element* door = element("door");
    given = {.door = door,
             .direction = 0.5f,
             .doorDelay = 0.25f,
             .camera = element("camDoor"),
             .duration = 2,
             .delay = 0.5f,
             .quest = OpenTheDoor,
             .opens = {element("wayThrough")}};
    tap(element("lever"));
    EXPECT_TRUE(wasStamped(door));
    EXPECT_EQ(door->direction, 0.5f);
    EXPECT_EQ(door->delay, 0.25f);
    EXPECT_FALSE(isQuestOpen(OpenTheDoor));
    EXPECT_TRUE(element("wayThrough")->usable);

    // The close-up waits for its delay, then shows the door for as long as it was asked to, blending in and out over
    // half a second.
    EXPECT_TRUE(CameraControls::isActionCameraRunning());
    EXPECT_NEAR(secondsOfCloseUp(), 0.5f + 2 + 2 * 0.5f, 0.05f);
}

TEST_F(RewardTest, WhatIsLeftOutIsLeftAlone) {
    start();
    given = {.camera = element("camDoor")};
    tap(element("lever"));
    EXPECT_FALSE(wasStamped(element("door")));
    EXPECT_TRUE(isQuestOpen(OpenTheDoor));
    EXPECT_FALSE(element("wayThrough")->usable);
    EXPECT_TRUE(CameraControls::isActionCameraRunning());
    EXPECT_NEAR(secondsOfCloseUp(), 1.5f + 2 * 0.5f, 0.05f);
}

} // namespace
} // namespace tolvane
