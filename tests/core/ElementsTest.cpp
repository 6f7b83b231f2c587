/*
 * Checks elements, the objects a level's logic works with: how they are registered, how their
 * values are bounded, animated, shown and heard, and how timers, quests and laser beams build on
 * them. Most tests start a small level, change a value or stamp an element, let simulated time
 * pass and compare with worked-out numbers; a few need just a bare state and no level. The beams
 * have a fixture of their own, since a beam keeps its last hit and the tests have to control when
 * it is cast again.
 */
#include "engine/io/Archive.h"
#include "engine/io/Resources.h"
#include "shell/hints/Recording.h"
#include "shell/hints/WalkthroughSystem.h"
#include "tests/support/LevelTest.h"
#include "tests/support/TestClips.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using Controls = CameraControls;

class Elements : public LevelTest {
protected:
    Elements() { addBox("door", {0, 0, 20}); }

    static Element* door() { return element("door"); }

    // Declared before the variants and the effect, since members are initialised in this order and
    // each is built from the one before.
    TestClips clips;
    const LoadedAudioClip variants[1] = {{clips.make("Noise", 0.5f), 1}};
    const SoundEffect noise = variants;
};

// Four ways to fail: no such object, no such child, a child named without its parent, and an
// object that is in the scene but was not described as an element. The count stays at the two
// boxes and the main camera.
TEST_F(Elements, ABadPathRegistersNothing) {
    addBox("door.handle", {});
    decorate = [](SceneObject& root) { root.addChild("undescribed"); };
    start();
    for (const char* path : {"gate", "door.knob", "handle", "undescribed"}) {
        EXPECT_EQ(Controls::registerElement(path), nullptr) << path;
        EXPECT_TRUE(log.contains(std::string("Trying to register element with bad name: ") + path));
    }
    EXPECT_EQ(Controls::elementCount, 3);
    EXPECT_TRUE(element("door.handle")->gameObject->isWithin(Controls::levelContainer->object()));
}

TEST_F(Elements, AValueShowsAsKeyframesOrAsATurn) {
    // The door is the last part added by the constructor. Its frames have to be there before
    // start() builds the scene.
    for (const float x : {0.0f, 10.0f, 20.0f, 30.0f}) parts.back().frames.push_back({{x, 0, 0}, {}});
    start();
    // The value is multiplied by the number of frames, four: 0.2 gives 0.8 and so x = 8. From 0.75
    // on there is no further frame to blend with, so 0.875 and 1 both show the last one.
    for (const auto& [value, x] : {Vec2{0.2f, 8}, Vec2{0.5f, 20}, Vec2{0.875f, 30}, Vec2{1, 30}}) {
        stateSet(door(), value);
        step();
        EXPECT_NEAR(door()->gameObject->localPosition().x, x, 1e-4f);
    }
    Controls::setElementAxis(door(), Vec3::up, RepeatMode::Repeat);
    // Repeat wraps 1.25 to 0.25, a quarter turn about the vertical, which takes forward to right.
    stateSet(door(), 1.25f);
    step();
    EXPECT_TRUE(isNear(door()->gameObject->forward(), Vec3::right));
}

// If the bounds are equal or swapped, the lower one wins in both modes. In Repeat the upper bound
// itself wraps to the lower, and 5 in 2 to 4 becomes 2 + (3 mod 2) = 3.
TEST_F(Elements, ValuesAreFittedIntoAnyBounds) {
    const struct {
        RepeatMode mode;
        float min, max, value, fitted;
    } cases[] = {
        {RepeatMode::Clamp, 0, 1, 1.3f, 1},        {RepeatMode::Clamp, 0.5f, 0.2f, 0.3f, 0.5f},
        {RepeatMode::Repeat, 0, 1, -0.25f, 0.75f}, {RepeatMode::Repeat, 0, 1, 1, 0},
        {RepeatMode::Repeat, 2, 4, 5, 3},          {RepeatMode::Repeat, 0.5f, 0.5f, 3, 0.5f},
        {RepeatMode::Repeat, 0.5f, 0.2f, 3, 0.5f},
    };
    for (const auto& fit : cases) {
        ConstraintState state{.repeatMode = fit.mode};
        // The bounds come first, because the value is fitted to them when it is set.
        boundsSet(&state, fit.min, fit.max);
        stateSet(&state, fit.value);
        EXPECT_EQ(state.current, fit.fitted) << fit.value << " in " << fit.min << " to " << fit.max;
    }
}

// A speed of 0.5 after a delay of 1 second gives 0.5 at 2 seconds, and the highlight has gone half
// of its way to 4. The 5 paused seconds add nothing, so half a second more gives 0.75.
TEST_F(Elements, AStampRunsAfterItsDelayPausesAndReverses) {
    init = [] { door()->animateMaterialTo = 4; };
    start();
    EXPECT_TRUE(stampNow(door(), 0.5f, 1));
    // A stamp in the direction that is already running is refused, so logic may call this
    // repeatedly without restarting the animation.
    EXPECT_FALSE(stampNow(door(), 0.5f));
    wait(2);
    EXPECT_NEAR(door()->commited, 0.5f, 1e-3f);
    EXPECT_NEAR(door()->gameObject->get<MeshRenderer>()->material().highlight, 2, 0.01f);

    door()->paused = true;
    wait(5);
    door()->paused = false;
    wait(0.5f);
    EXPECT_NEAR(door()->current, 0.75f, 1e-3f);
    EXPECT_TRUE(isAnimating(door()));

    // The opposite direction is accepted in mid-run. From 0.75 at full speed the start is reached
    // within the second.
    EXPECT_TRUE(stampNow(door(), -1));
    wait(1);
    EXPECT_TRUE(isAtStart(door()));
    EXPECT_FALSE(isAnimating(door()));
}

// A negative timer has not been stamped and does not fire, even for a duration of 0.
TEST_F(Elements, ATimerRunsFromItsFirstStampAndFiresOnceWhenAskedTo) {
    start();
    float timer = -1;
    EXPECT_FALSE(waitForTimer(timer, 0, false));
    stampTimer(timer);
    wait(1.9f);
    // Must not restart the timer: 1.9 + 0.2 seconds pass the 2 asked for below, which 0.2 alone
    // would not.
    stampTimer(timer);
    EXPECT_FALSE(waitForTimer(timer, 2, true));
    wait(0.2f);
    EXPECT_TRUE(waitForTimer(timer, 2, false));
    // The last argument resets the timer when it fires, which is why the same question fails on
    // the next line.
    EXPECT_TRUE(waitForTimer(timer, 2, true));
    EXPECT_FALSE(waitForTimer(timer, 2, true));
}

TEST_F(Elements, ObjectsMoveAndTurnInTheWorldOrInTheirParent) {
    addBox("door.handle", {});
    addBox("door.stop", {2, 0, 0});
    start();
    // With the parent ten times as large and turned by 90 degrees, world and local results cannot
    // be mistaken for each other.
    door()->gameObject->setLocalScale(Vec3::one * 10);
    door()->gameObject->setEulerAngles({0, 90, 0});
    Element *handle = element("door.handle"), *stop = element("door.stop");
    // Calls the move as often as it would be called in a second, without letting the level itself
    // run.
    const auto forASecond = [](auto move) {
        for (int i = 0; i < Time::StepsPerSecond; ++i) move();
    };

    // 5 units in the world are 0.5 in the parent. The 1.5 that remain locally are within 2, but in
    // the world they are 15.
    forASecond([&] { moveTowardsPosition(handle, stop, 5); });
    EXPECT_TRUE(isNear(handle->gameObject->localPosition(), {0.5f, 0, 0}));
    EXPECT_TRUE(closeEnoughLocalPosition(handle, stop, 2));
    EXPECT_FALSE(closeEnoughPosition(handle, stop, 2));
    forASecond([&] { moveTowardsLocalPosition(handle, stop, 5, 0, 1, 0); });
    EXPECT_EQ(handle->gameObject->localPosition(), (Vec3{2, 1, 0}));

    // Half a unit of speed is 45 degrees a second. The handle goes from 90 to 45 in the world,
    // which is -45 in its parent, so the local comparison with 45 fails.
    forASecond([&] { moveTowardsRotation(handle, {}, 0.5f); });
    EXPECT_TRUE(closeEnoughRotation(handle, {0, 45, 0}, 0.5f));
    EXPECT_FALSE(closeEnoughLocalRotation(handle, {0, 45, 0}, 0.5f));
    forASecond([&] { moveTowardsLocalRotation(handle, {0, 30, 0}, 1); });
    EXPECT_TRUE(closeEnoughLocalRotation(handle, {0, 30, 0}, 0.5f));
}

// The skip count of 1 silences the first activation but not the slide. The second stamp, in the
// other direction, is then heard.
TEST_F(Elements, SoundsFollowWhatTheElementDoes) {
    init = [this] {
        door()->soundActivate = door()->soundSlide = door()->soundGrab = Sound(noise);
        door()->soundSkipPlays = 1;
    };
    start();
    EXPECT_FALSE(door()->soundSlide->isPlaying());
    stampNow(door());
    wait(0.2f);
    EXPECT_FALSE(door()->soundActivate->isPlaying());
    EXPECT_TRUE(door()->soundSlide->isPlaying());
    wait(2.5f);
    EXPECT_FALSE(door()->soundSlide->isPlaying());

    stampNow(door(), -1);
    tap(door());
    EXPECT_TRUE(door()->soundActivate->isPlaying());
    EXPECT_TRUE(door()->soundGrab->isPlaying());
}

TEST_F(Elements, AHotspotIsPickedByItsOwnRadius) {
    const ConstraintState state{.commited = 0.4f};
    // 0.4 lies within the radius 1 of the first spot but 0.1 away from the second, whose radius is
    // 0.05, so the farther spot is picked. Four regular spots lie at quarters, where 0.5 is the
    // nearest.
    EXPECT_EQ(pickHotspotIndex(&state, Hotspots{{0, 1}, {0.5f, 0.05f}}), 0);
    EXPECT_EQ(pickHotspotIndex(&state, regularHotspots(4)), 2);
    EXPECT_EQ(pickHotspotIndex(&state, Hotspots{}), -1);
}

// Two steps of 0.0625 take 0.875 to exactly 1, which wraps to the stop at 0. The numbers are exact
// in binary, and the three frames left over show that the dial does not set off again.
TEST_F(Elements, ADialThatLandsExactlyOnTheWrapStopsThere) {
    Element dial;
    dial.repeatMode = RepeatMode::Repeat;
    const Hotspots stops = regularHotspots(2);
    stateSet(&dial, 0.875f);
    for (int frame = 0; frame < 5; ++frame) moveTowardsHotspot(&dial, pickHotspot(&dial, stops), 0.0625f);
    EXPECT_EQ(selectedHotspot(&dial, stops), 0);
}

// Solving a quest again is silent unless it names a successor. Then the log complains, but the
// successor still opens, at the end of the list.
TEST_F(Elements, QuestsKeepTheOrderInWhichTheyOpened) {
    static constexpr QuestName A{"A"}, B{"B"}, C{"C"}, D{"D"};
    static constexpr std::string_view quests[] = {A, B, C, D};
    init = [] { initQuests(quests, {A, B}); };
    start();
    solveQuest(A, C);
    solveQuest(A);
    EXPECT_FALSE(log.contains("Quest not open"));
    solveQuest(A, D);
    EXPECT_TRUE(log.contains("Quest not open: 'A'"));
    EXPECT_THAT(openQuests, testing::ElementsAre("B", "C", "D"));

    // The help button starts to glow after a minute on the same open quests, and goes away once
    // none is open.
    wait(59);
    EXPECT_FALSE(InGameUI::hintGlow->active());
    wait(2);
    EXPECT_TRUE(InGameUI::hintGlow->active());
    for (const std::string_view quest : quests) solveQuest(QuestName(quest));
    step();
    EXPECT_FALSE(InGameUI::helpButton->active());
}

// The beam runs along +x from x = -20 and meets the wall's near face at x = 10. The shutter waits
// 10 above the line until a test closes it. A length of 100 is a scale of 1, so those 30 units
// show as 0.3.
class Lasers : public LevelTest {
protected:
    Lasers() {
        addBox("beam", {-20, 0, 20}, {});
        addBox("wall", {11, 0, 20});
        addBox("shutter", {1, 10, 20});
        init = [] {
            element("beam")->laserMaxLength = 200;
            initQuests({}, "Aim");
        };
    }

    static Element& beam() { return *element("beam"); }
    static void closeShutter() { element("shutter")->gameObject->setPosition({1, 0, 20}); }
};

TEST_F(Lasers, ABeamEndsOnWhatItMeetsAndIsCastOnlyWhenItMustBe) {
    start();
    EXPECT_EQ(beam().laserHit, element("wall"));
    EXPECT_TRUE(isNear(beam().gameObject->localScale(), {0.3f, 1, 1}));
    EXPECT_TRUE(isNear(beam().laserHitEffect->position(), {9.85f, 0, 20}));

    closeShutter();
    step();
    // The shutter is in the way now, but the old hit stands: a moved obstacle does not cause a new
    // cast. Marking the element that was hit does.
    EXPECT_EQ(beam().laserHit, element("wall"));
    element("wall")->invalidateLaser = true;
    step();
    EXPECT_EQ(beam().laserHit, element("shutter"));

    // Moving the beam itself is noticed without a mark. It meets nothing at this height, so it
    // shows its full 200 as a scale of 2 and hides its effect.
    beam().gameObject->setPosition({-20, -10, 20});
    step();
    EXPECT_EQ(beam().laserHit, nullptr);
    EXPECT_FALSE(beam().laserHitEffect->active());
    EXPECT_TRUE(isNear(beam().gameObject->localScale(), {2, 1, 1}));
}

TEST_F(Lasers, ABeamOfAnEmitterThatHasGrownStillEndsOnWhatItMeets) {
    addBox("lamp", {-20, 0, 20}, {});
    addBox("lamp.ray", {}, {});
    init = [] {
        element("lamp.ray")->laserMaxLength = 200;
        initQuests({}, "Aim");
    };
    start();
    const SceneObject& ray = *element("lamp.ray")->gameObject;
    EXPECT_NEAR(ray.worldScale().x * 100, 30, 1e-3f);

    // The parent's scale multiplies the beam's own, so the local x has to shrink to 0.24 for the
    // length to stay 30. The thickness does grow with the lamp.
    element("lamp")->gameObject->setLocalScale(Vec3::one * 1.25f);
    element("wall")->invalidateLaser = true;
    step();
    EXPECT_EQ(element("lamp.ray")->laserHit, element("wall"));
    EXPECT_NEAR(ray.worldScale().x * 100, 30, 1e-3f);
    EXPECT_NEAR(ray.worldScale().y, 1.25f, 1e-6f);
}

TEST_F(Lasers, ABeamThatIsSwitchedOnAgainHitsAgain) {
    start();
    // Hiding the beam forgets its hit, and showing it casts again without a mark.
    beam().visible = false;
    step();
    EXPECT_EQ(beam().laserHit, nullptr);
    beam().visible = true;
    step();
    EXPECT_EQ(beam().laserHit, element("wall"));
    EXPECT_TRUE(beam().laserHitEffect->active());
}

TEST_F(Lasers, AHintLeavesTheLevelAsItFoundIt) {
    RecordingCompressed hint;
    // One track for each part of the level, here without any movement.
    hint.data.resize(parts.size());
    hint.camera = {{{100, 0, 0}, {}, 0}};
    hint.duration = 1;
    const Archive::Entry entries[] = {{WalkthroughSystem::recordingName(171, "Aim"), writeRecording(hint)}};
    // The resource folder is shared by the whole program, so it is kept here and set back once the
    // recording is loaded.
    const std::string resources = Resources::folder();
    Resources::setFolder(dataFolder.path());
    Archive::write(Resources::path(WalkthroughSystem::archiveName(171)), entries);

    onEvent = [](InteractionEventType) { EXPECT_EQ(beam().laserHit, element("wall")); };
    start();
    element("wall")->invalidateLaser = true;
    // The hint begins with a cast outstanding and the shutter just starting, two things it could
    // disturb.
    stampNow(element("shutter"));
    ASSERT_TRUE(WalkthroughSystem::init(*Controls::levelContainer, *Controls::hiddenClone));
    Resources::setFolder(resources);

    EXPECT_EQ(Controls::playWalkthrough(), "Aim");
    wait(3);
    const SceneObject& camera = Controls::mainCamera->object();
    EXPECT_TRUE(isNear(camera.position(), {100, 0, 0}));
    EXPECT_FALSE(beam().laserHitEffect->activeInHierarchy());

    Controls::closeWalkthrough();
    Controls::showActionCamera(element("camMain"), 1, 1);
    wait(0.5f);
    EXPECT_TRUE(isNear(camera.position(), {}, 0.05f));
    EXPECT_TRUE(beam().laserHitEffect->activeInHierarchy());
    // Three seconds of hint have passed and half a second of play, and the shutter has moved for
    // the half second: the level stood still meanwhile.
    EXPECT_NEAR(element("shutter")->current, 0.5f, 1e-3f);
}

} // namespace
} // namespace tolvane
