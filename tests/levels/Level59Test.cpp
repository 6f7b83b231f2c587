#include "levels/episode3/59/Level59.h"
#include "engine/io/Log.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tolvane {
namespace {

using Level = Level59;

/// The launch site as it starts, with its scene; the ship's controls are set as a finger would leave them, and the
/// frames run as the game runs them.
class LaunchSite : public testing::Test {
protected:
    LaunchSite() {
        startLevel(59);
        player.settle();
    }

    static void tap(Element* element) {
        element->focused = element->hit = true;
        Level::processEvent(InteractionEventType::Up);
        element->focused = element->hit = false;
    }
    /// Leaves the keys at these places on, and the others off.
    static void setKeys(const ElementList& keys, std::initializer_list<int> on) {
        for (int i = 0; i < int(keys.size()); ++i)
            LevelBase::stateSet(keys[std::size_t(i)], std::find(on.begin(), on.end(), i) != on.end() ? 1.0f : 0.0f);
    }
    static void setTo(Element* element, float value) { LevelBase::stateSet(element, value); }
    /// The hatch shut, the engines awake and the cover gone, as the walk leaves them before the launch.
    void makeReady() {
        setKeys(Level::btnList, {0, 7});
        player.wait(1.5f);
        setTo(Level::engineHandle1, 0.2f);
        setTo(Level::engineHandle2, 0.8f);
        player.wait(2.5f);
    }
    void launch() {
        makeReady();
        setKeys(Level::startBList, {0, 1, 3, 5});
        tap(Level::buttonFly);
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(LaunchSite, BindsItsEightyTwoObjectsInTheirOrderAndListsThemByTheirNumbers) {
    ASSERT_EQ(CameraControls::elementCount, 82);
    EXPECT_EQ(CameraControls::elements[0], Level::outZoom2);
    EXPECT_EQ(CameraControls::elements[9], Level::camAnim1);
    EXPECT_EQ(Level::camAnim1->name, "empShaker3.empShaker2.empShaker1.empAnim2.empAnim1.camAnim1");
    EXPECT_EQ(Level::camShip->name, "empShaker3.empShaker2.empShaker1.camShip");
    EXPECT_EQ(CameraControls::elements[81], Level::camMain);
    EXPECT_EQ(Level::buttonPath->name, "world.buttonPath");
    // The keys were fitted out of their order: the lists count by their numbers, which the patterns use.
    EXPECT_EQ(Level::btnList[0], Level::btn1);
    EXPECT_EQ(Level::btnList[7], Level::btn8);
    EXPECT_EQ(Level::startBList[2], Level::startB3);
    EXPECT_EQ(Level::btn6, CameraControls::elements[44]);
    EXPECT_EQ(Level::startB4, CameraControls::elements[32]);
    EXPECT_EQ(Level::camMoonList, ElementList{Level::camMoon2});
    EXPECT_EQ(Level::pathList, (ElementList{Level::path1, Level::path2, Level::path3, Level::path4}));

    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camMain);
    EXPECT_EQ(Level::camShip->cameraType, CameraType::LookX360);
    EXPECT_EQ(Level::camInside->cameraType, CameraType::LookX50);
    for (const Element* hidden : {Level::path1, Level::path4, Level::outZoom, Level::moonFloor})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    EXPECT_EQ(log.problems(), "");
}

// The way aboard waits for the stairway, which the console runs out in well under a second.
TEST_F(LaunchSite, TheWayAboardOpensOnceTheStairwayReachesTheHatch) {
    tap(Level::goShipZoom);
    player.wait(1);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camMain);

    tap(Level::buttonPath);
    player.frame();
    EXPECT_TRUE(Level::path1->visible && Level::path4->visible);
    player.waitUntil([] { return Level::stairsPassable(); }, "the stairway is most of the way out", 1);
    player.wait(0.5f);
    EXPECT_EQ(Level::path4->gameObject->localScale(), Vec3::one * Level::StairScale);
    tap(Level::goShipZoom);
    player.settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camShip);
}

// Only the two keys of the plate shut the hatch, with none of the others; then the way back is shut too, and the keys
// spring back.
TEST_F(LaunchSite, TheHatchShutsToItsTwoKeysAloneAndLocksTheWayBack) {
    for (const std::initializer_list<int> wrong : {std::initializer_list<int>{0}, {7}, {0, 7, 1}, {3, 6}}) {
        setKeys(Level::btnList, wrong);
        player.wait(0.2f);
        EXPECT_FALSE(LevelBase::wasStamped(Level::door1));
    }
    setKeys(Level::btnList, {0, 7});
    player.wait(2);
    EXPECT_EQ(Level::door1->current, 1);
    EXPECT_EQ(Level::door2->current, 1);
    EXPECT_EQ(Level::btn1->current, 0);
    EXPECT_EQ(Level::btn8->current, 0);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, int(CameraControls::cameraStack.size()));
    // The keys that open it do nothing before the launch.
    setKeys(Level::btnList, {3, 6});
    player.wait(1.5f);
    EXPECT_EQ(Level::door1->current, 1);
    EXPECT_FALSE(Level::outZoom->visible);
}

// The engines wake with one handle on the second mark and the other on the fifth, either way round; a handle let go
// between two marks drifts to the nearer.
TEST_F(LaunchSite, TheEnginesWakeWithTheHandlesOnTheirTwoMarks) {
    struct Case {
        float first, second;
        bool wakes;
    };
    for (const Case c : {Case{0.2f, 0.2f, false}, Case{0.8f, 0.8f, false}, Case{0.4f, 0.8f, false},
                         Case{0.6f, 0.2f, false}, Case{0.22f, 0.77f, true}}) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        setTo(Level::engineHandle1, c.first);
        setTo(Level::engineHandle2, c.second);
        player.wait(0.3f);
        EXPECT_EQ(LevelBase::wasStamped(Level::engineRiser1), c.wakes);
    }
    EXPECT_EQ(Level::engineHandle1->current, 0.2f);
    EXPECT_EQ(Level::engineHandle2->current, 0.8f);
    EXPECT_FALSE(Level::engineHandle1->usable || Level::engineHandle2->usable);
    player.wait(1.5f);
    EXPECT_EQ(Level::engineRiser2->current, 1);
}

TEST_F(LaunchSite, TheStartPanelIsUncoveredOnceTheHatchIsShutAndTheEnginesAwake) {
    setTo(Level::engineHandle1, 0.8f);
    setTo(Level::engineHandle2, 0.2f);
    player.wait(2);
    EXPECT_FALSE(LevelBase::wasStamped(Level::hiderBtn)) << "the hatch is open";
    makeReady();
    EXPECT_EQ(Level::hiderBtn->current, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::empShaker1));
}

TEST_F(LaunchSite, TheShipLiftsOffToItsFigureAndTheLaunchSiteFallsAway) {
    makeReady();
    setKeys(Level::startBList, {0, 1, 2, 3, 5});
    tap(Level::buttonFly);
    EXPECT_FALSE(LevelBase::wasStamped(Level::empAnim1)) << "the third key is on";
    EXPECT_EQ(Level::buttonFly->direction, 1) << "the great key goes down all the same";

    setKeys(Level::startBList, {0, 1, 3, 5});
    tap(Level::buttonFly);
    EXPECT_TRUE(LevelBase::wasStamped(Level::empAnim1));
    player.frame();
    EXPECT_TRUE(CameraControls::isActionCameraRunning());
    EXPECT_EQ(Environment::current().fogColor, Level::LaunchFog);
    player.wait(24);
    EXPECT_FALSE(LevelBase::wasStamped(Level::empShaker2)) << "the climb has steadied";
    EXPECT_GT(Level::world->current, 0.5f);
    player.wait(14);
    EXPECT_FALSE(Level::world->visible);
    EXPECT_EQ(Environment::current().fogColor, Level::Space);
    EXPECT_EQ(Environment::current().sky.tint, Level::Space);
    EXPECT_EQ(log.problems(), "");
}

// The course dials must stand on the chart's two marks, one on each, and the landing wants all six start keys on.
TEST_F(LaunchSite, TheShipTurnsDownOnlyOnItsCourseWithAllTheStartKeysOn) {
    launch();
    player.wait(27);
    struct Case {
        int roto1, roto2;
        std::initializer_list<int> keys;
        bool lands;
    };
    for (const Case c : {Case{7, 7, {0, 1, 2, 3, 4, 5}, false}, Case{7, 6, {0, 1, 2, 3, 4, 5}, false},
                         Case{7, 5, {0, 1, 2, 3, 5}, false}, Case{5, 7, {0, 1, 2, 3, 4, 5}, true}}) {
        SCOPED_TRACE(testing::Message() << c.roto1 << ", " << c.roto2);
        setTo(Level::roto1, float(c.roto1) / 8);
        setTo(Level::roto2, float(c.roto2) / 8);
        setKeys(Level::startBList, c.keys);
        tap(Level::buttonFly);
        EXPECT_EQ(LevelBase::wasStamped(Level::empAnim2), c.lands);
    }
    player.wait(42);
    EXPECT_TRUE(Level::moonFloor->visible);
    player.wait(10);
    EXPECT_TRUE(Level::hasArrived());
    EXPECT_FALSE(Level::path1->visible);
    EXPECT_FALSE(LevelBase::wasStamped(Level::empShaker1) || LevelBase::wasStamped(Level::empShaker3));

    setKeys(Level::btnList, {3, 6});
    player.wait(1.5f);
    EXPECT_EQ(Level::door1->current, 0);
    EXPECT_TRUE(Level::outZoom->visible);
    EXPECT_EQ(log.problems(), "");
}

// Nothing is saved, and the hatch shuts once on each visit: opened in flight, it leaves the ship unable to land.
TEST_F(LaunchSite, TheHatchOpenedInFlightLeavesTheShipUnableToLand) {
    launch();
    player.wait(27);
    setKeys(Level::btnList, {3, 6});
    player.wait(1.5f);
    EXPECT_TRUE(Level::outZoom->visible);
    setKeys(Level::btnList, {0, 7});
    player.wait(1.5f);
    EXPECT_EQ(Level::door1->current, 0) << "the hatch shuts only once";

    setTo(Level::roto1, 7.0f / 8);
    setTo(Level::roto2, 5.0f / 8);
    setKeys(Level::startBList, {0, 1, 2, 3, 4, 5});
    tap(Level::buttonFly);
    EXPECT_FALSE(LevelBase::wasStamped(Level::empAnim2));
}

} // namespace
} // namespace tolvane
