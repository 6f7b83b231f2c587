/*
 * Plays a small level from its start to its end and on into the next scene. The fixture places a
 * portal and the camera behind it, and letting go of the focused portal ends the level. Tests set
 * the init and decorate hooks before start or load, since those calls build the level. Much of the
 * checked state is static, so it outlives a level and must be cleared when the next one loads.
 */
#include "shell/menu/ShowAdAndLoadLevel.h"
#include "tests/support/LevelTest.h"
#include "tools/bench/Allocations.h"

namespace tolvane {
namespace {

using Controls = CameraControls;

class LevelLife : public LevelTest {
protected:
    LevelLife() {
        addBox("Portal", {0, 0, 20});
        addCamera("camThroughPortal", {0, 0, 30});
        onEvent = [](InteractionEventType type) {
            if (type == InteractionEventType::Up && element("Portal")->focused)
                Controls::finishLevel(element("camThroughPortal"));
        };
    }
};

TEST_F(LevelLife, ThePortalEndsTheLevelOnce) {
    start();
    EXPECT_EQ(InGameUI::levelName->text, "1.");
    EXPECT_FALSE(InGameUI::screenOverlay->object().active());
    Controls::takeItem(element("Portal"), 0, false);
    tap(element("Portal"));
    tap(element("Portal"));
    // The second tap must not count as another finish. Index 170 is level 171, which start loads
    // when given no number.
    EXPECT_EQ(PlayerSave::current->levelFinished[170], 1);
    EXPECT_FALSE(Controls::levelAlreadyCompleted);
    EXPECT_FALSE(Controls::inventory[0]);
    EXPECT_TRUE(log.contains(GameServices::achievementFirstSteps));

    wait(1.8f);
    // Going back after the end must not pull the view away from the portal camera.
    Controls::back();
    step();
    EXPECT_EQ(Controls::getCurrentCamera(), element("camThroughPortal"));
    EXPECT_EQ(InGameUI::screenOverlay->color, (Color{0.85f, 1, 1, 1}));
    EXPECT_TRUE(InGameUI::loadingEllipses->object().active());
}

TEST_F(LevelLife, AFinishedLevelLeadsOn) {
    for (const char* scene : {"Ads", "MainMenu", "Outro"}) Scenes::define(scene, [] {});
    const struct {
        int level;
        bool finishedBefore;
        int begun;
        std::string scene;
        int next;
    } cases[] = {
        {171, false, 0, "Ads", 173},  {171, false, 173, "MainMenu", -1}, {171, true, 0, "MainMenu", -1},
        {189, true, 186, "Ads", 186}, {186, false, 0, "Outro", -1},      {63, true, 0, "Outro", -1},
        {193, false, 0, "Ads", 171},
    };
    for (const auto& route : cases) {
        SCOPED_TRACE(route.level);
        start(route.level);
        // The pause writes the level's save, which must still be there 1.9 seconds after the tap
        // and be gone at 2.1.
        Loop::pause(true);
        PlayerSave::current->levelFinished[route.level - 1] = route.finishedBefore;
        // A save file is what marks a level as begun. With 173 begun, level 171 leads to the menu
        // instead of to 173.
        Files::replace(Controls::levelSavePath(route.begun), "begun");
        // Reset so that a number left by the case before cannot pass for this one's.
        ShowAdAndLoadLevel::levelToLoad = -1;

        tap(element("Portal"));
        wait(1.9f);
        EXPECT_TRUE(Controls::levelSaveExists(route.level));
        wait(0.2f);
        EXPECT_FALSE(Controls::levelSaveExists(route.level));
        EXPECT_EQ(Scenes::activeName(), route.scene);
        EXPECT_EQ(ShowAdAndLoadLevel::levelToLoad, route.next);
        // A later case may start that very level: 186 is begun in the fourth case and played in
        // the fifth, which would find this text as its save.
        Controls::eraseLevelSave(route.begun);
    }
}

TEST_F(LevelLife, AnEndWithoutAPortalCameraLeavesTheViewWhereItIs) {
    start();
    Controls::pushCamera(element("camThroughPortal"));
    settle();
    Controls::finishLevel();
    step(2);
    EXPECT_TRUE(isNear(Controls::mainCamera->object().position(), {0, 0, 30}, 0.05f));
}

TEST_F(LevelLife, NothingReachesIntoTheNextLevel) {
    init = [] {
        initQuests({}, "Quest");
        initItems({"Key"}, {}, {element("Portal")});
        initMovementSounds({{nullptr, element("camMain"), Sound(AudioLib::sandW, true)}});
        portalParticles = element("Portal")->gameObject;
    };
    start();
    Controls::takeItem(0, false);
    dragRotateLastVector = {1, 1};
    press(onScreen(element("Portal")));
    // A hundred seconds keep the close-up running until the next level loads.
    Controls::showActionCamera(element("camThroughPortal"), 100);
    Controls::pushCamera(element("camThroughPortal"));
    step();

    // With the old init the new level would fill the lists again and hide whether they had been
    // cleared.
    init = {};
    load(173);
    step();
    EXPECT_TRUE(openQuests.empty() && itemObjects.empty() && movementSounds.empty());
    EXPECT_FALSE(portalParticles || Controls::inventory[0] || Controls::isActionCameraRunning());
    EXPECT_EQ(dragRotateLastVector, Vec2{});
    EXPECT_EQ(LevelTime::time, 0);
    // The press began in the level before, so letting go now must not end this one.
    release();
    EXPECT_FALSE(Controls::hasLevelEnded());
    EXPECT_EQ(Controls::getCurrentCamera(), element("camMain"));
}

TEST_F(LevelLife, TheFirstEpisodeTintsItsWater) {
    Material water;
    water.name = "PWater";
    decorate = [&](SceneObject& root) {
        // Each load copies water anew, so the tint of level 7 cannot show up in level 19.
        root.addChild("Sea").add<MeshRenderer>(Mesh::quad(), std::make_shared<const Material>(water));
    };
    for (const auto& [level, tint] : {std::pair{7, Color32{0, 234, 255, 120}}, {19, {}}, {171, {}}}) {
        load(level);
        EXPECT_EQ(Color32::from(SceneObject::find("Sea")->get<MeshRenderer>()->material().tint), tint) << level;
    }
}

TEST_F(LevelLife, AFrameInWhichNothingHappensAllocatesNothing) {
    addBox("beam", {-20, 0, 20}, {});
    addBox("wheel", {0, 5, 20});
    init = [] {
        initQuests({}, "Quest");
        element("camMain")->cameraType = CameraType::LookX50;
        element("beam")->laserMaxLength = 100;
        element("Portal")->invalidateLaser = true;
        stampNow(Controls::setElementAxis(element("wheel"), Vec3::forward, RepeatMode::Repeat));
    };
    onEvent = {};
    start();
    Controls::takeItem(element("wheel"), 0, false);
    tapSlot(0);
    // Lets one-time allocations happen before the count is taken.
    wait(1);

    const long before = allocationCount();
    wait(5);
    EXPECT_EQ(allocationCount(), before);
}

} // namespace
} // namespace tolvane
