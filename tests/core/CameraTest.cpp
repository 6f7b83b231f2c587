/*
 * Drives the camera controls by touches, direct calls and simulated steps, then reads where the
 * main camera's object stands and looks. The fixture lays out the scene in its constructor; a test
 * sets `init` and `onEvent` before it loads or starts the level, so that the level comes up with
 * them. A move begins with a push or a tap, runs while steps pass, and is checked either at a
 * fixed time within it or after settle(). The controls, their stack and the user interface are
 * static, so the tests read them without an instance.
 */
#include "core/ActionCameraFrame.h"
#include "core/AimsWithTheFinger.h"
#include "core/LooksAlongItsWay.h"
#include "tests/support/LevelTest.h"
#include "tests/support/TestClips.h"

namespace tolvane {
namespace {

using Controls = CameraControls;

// The main view lies at the origin and looks along +z, towards the box that tests tap to set off a
// move. Two waypoints lie 30 to the right, so a way through them is a clear detour from the
// straight line to the far camera. The side camera is half a unit away, near enough to count as
// the same place, and the crane is far below, out of sight.
class Views : public LevelTest {
protected:
    Views() {
        addBox("zoom", {0, 0, 20});
        addCamera("via1", {30, 0, 0});
        addCamera("via2", {30, 0, 30});
        addCamera("camFar", {0, 0, 30});
        addCamera("camSide", {0, 0, 0.5f}, 90);
        addBox("crane", {0, -50, 0});
    }

    static Vec3 eye() { return Controls::mainCamera->object().position(); }
    static Vec3 gaze() { return Controls::mainCamera->object().forward(); }
    // Signed, so that a turn to the left reads as -40 and not as 320.
    static float yaw() { return deltaAngle(0, Controls::mainCamera->object().eulerAngles().y); }
    // Starts above the middle of the 720 by 1280 screen. The tests below show 20 degrees of turn
    // for a unit of drag, against the finger: -2 units give +40.
    static void dragSky(float x, float y) { drag(Vec2{360, 900}, units(x, y)); }

    /// The steps until the move is far enough for the next, and how near to each via it came in which step.
    struct Journey {
        // Steps taken while the transition flag was up; the settling afterwards is not counted.
        int steps = 0;
        // The last step at which the eye was within 2 units of the waypoint, as later steps
        // overwrite earlier ones. It stays -1 if the eye never came that near.
        int nearVia1 = -1, nearVia2 = -1;
    };
    // The move must be under way already: if the flag is down on entry, the journey has no steps.
    // The eye is looked at before the step is made, so a recorded number is the count of steps
    // that led to that position.
    static Journey travel() {
        Journey journey;
        for (; Controls::cameraInTransition; ++journey.steps) {
            if (distance(eye(), {30, 0, 0}) < 2) journey.nearVia1 = journey.steps;
            if (distance(eye(), {30, 0, 30}) < 2) journey.nearVia2 = journey.steps;
            step();
        }
        // The next move may begin before this one has wholly come to rest, so the rest is waited
        // for here and callers can check the final position.
        settle();
        return journey;
    }

    static void goTo(std::string_view camera) {
        Controls::pushCamera(element(camera));
        settle();
    }
};

// The two ways into a level's first view, told apart by what is still wrong shortly after loading:
// the place of the eye in one, its direction in the other.
TEST_F(Views, TheFirstViewIsEnteredFromBehindOrByASpin) {
    load();
    step();
    // The approach starts 30 units behind the view on its own axis.
    EXPECT_TRUE(isNear(eye(), {0, 0, -30}, 0.1f));
    settle();
    EXPECT_TRUE(isNear(eye(), {}, 0.05f));

    // Has to be set before load(), because the mode decides how the loading itself ends.
    init = [] { Controls::firstCameraMode = FirstCameraMode::Spin180; };
    load();
    wait(0.55f);
    // The spin happens on the spot: the eye is in place already while the gaze still points
    // backwards.
    EXPECT_TRUE(isNear(eye(), {}));
    EXPECT_TRUE(isNear(gaze(), Vec3::back));
    settle();
    EXPECT_TRUE(isNear(gaze(), Vec3::forward, 0.01f));
}

// The way back passes the same waypoints in reverse order and takes the same number of steps.
TEST_F(Views, BackReturnsAlongTheWayIn) {
    // Plays the part of a level's logic: letting go of the box asks for the far camera by way of
    // both waypoints.
    onEvent = [](InteractionEventType type) {
        if (type == InteractionEventType::Up && element("zoom")->focused)
            Controls::pushCamera(element("camFar"), {element("via1"), element("via2")});
    };
    start();
    EXPECT_FALSE(Controls::isBackButtonActive());
    tap(element("zoom"));
    const Journey in = travel();
    // Above zero also rules out the -1 of a waypoint that was never passed; the next line then
    // needs just the order.
    EXPECT_GT(in.nearVia1, 0);
    EXPECT_GT(in.nearVia2, in.nearVia1);
    EXPECT_TRUE(isNear(eye(), {0, 0, 30}, 0.1f));
    EXPECT_TRUE(Controls::isBackButtonActive());

    tapBack();
    const Journey out = travel();
    EXPECT_GT(out.nearVia2, 0);
    EXPECT_GT(out.nearVia1, out.nearVia2);
    EXPECT_EQ(out.steps, in.steps);
    EXPECT_EQ(Controls::getCurrentCamera(), element("camMain"));
    EXPECT_TRUE(isNear(eye(), {}, 0.1f));
}

// Runs the same way back twice, with and without the component on the landing's waypoint, and
// compares the gaze at the moment the eye passes it.
TEST_F(Views, AWayBackPastWaypointsThatLookAlongItFacesWhereItLeads) {
    // Up a stair to a landing and on to a roof that looks out across the level: the landing's waypoint looks up the
    // stair, as whoever climbs it does.
    const Vec3 upTheStair = normalized(Vec3{0, 0.36f, 1});
    // A waypoint's view looks along its element's left side, hence the further quarter turn: it
    // brings that side round to point up the stair, the gaze expected below when the component is
    // absent.
    addCamera("landing", {0, 10, 25}).rotation = Quat::lookRotation(upTheStair) * Quat::euler(0, 90, 0);
    addCamera("camRoof", {25, 20, 40}, -90);
    onEvent = [](InteractionEventType type) {
        if (type == InteractionEventType::Up && element("zoom")->focused)
            Controls::pushCamera(element("camRoof"), element("landing"));
    };
    // A waypoint that does not say so is passed as it looks, as it always was.
    for (const bool looksAlong : {true, false}) {
        // Starting afresh also drops the component of the first round, so the second sees a plain
        // waypoint.
        start();
        // The object exists only once the level has started, so this cannot be done in the
        // constructor or before start().
        if (looksAlong) element("landing")->gameObject->add<LooksAlongItsWay>();
        tap(element("zoom"));
        settle();

        tapBack();
        std::optional<Vec3> gazeOnTheLanding;
        float worstTilt = 0;
        // Goes on until the move is over and the view has come to rest, as the turn may outlast
        // the move. The cap of 600 steps ends the loop if that never happens.
        for (int steps = 0; steps < 600 && (Controls::cameraInTransition || !Controls::isViewAtRest());
             ++steps, step()) {
            // Keeps the first gaze within 1 unit of the landing; later ones would show a view that
            // has turned further.
            if (!gazeOnTheLanding && distance(eye(), {0, 10, 25}) < 1) gazeOnTheLanding = gaze();
            // The right-hand axis has no vertical part while the horizon is level, so its height
            // measures the roll, to whichever side it goes.
            worstTilt = std::max(worstTilt, std::abs(Controls::mainCamera->object().right().y));
        }
        // Stops here if the landing was never passed, since the optional is read below.
        ASSERT_TRUE(gazeOnTheLanding);
        if (looksAlong) {
            EXPECT_TRUE(isNear(*gazeOnTheLanding, -upTheStair, 0.05f)) << "down the stair, not up at the sky";
            EXPECT_LT(worstTilt, 1e-3f) << "the horizon stays level while the view turns round";
        } else {
            EXPECT_TRUE(isNear(*gazeOnTheLanding, upTheStair, 0.05f));
        }
        EXPECT_EQ(Controls::getCurrentCamera(), element("camMain"));
        EXPECT_TRUE(isNear(gaze(), Vec3::forward, 1e-3f));
    }
}

// Four times the distance, 120 against 30, takes twice the time, so the duration grows more slowly
// than the way. Twice the speed halves it again, back to the usual count.
TEST_F(Views, LongWaysTakeLongerUnlessTheSpeedMakesUpForThem) {
    addCamera("camDistant", {0, 0, 120});
    const auto stepsTo = [this](const char* camera, float speed) {
        start();
        Controls::pushCamera(element(camera), nullptr, speed);
        // travel() needs a move that has begun, and a direct push, unlike a tap, has not let a
        // step pass yet.
        step();
        return travel().steps;
    };
    const int usual = stepsTo("camFar", 1);
    // The tolerance of 2 steps allows for rounding to whole steps, which doubling `usual` also
    // doubles.
    EXPECT_NEAR(stepsTo("camDistant", 1), 2 * usual, 2);
    EXPECT_NEAR(stepsTo("camDistant", 2), usual, 1);
}

// Follows one stack through its changes; the later parts rely on the depth that the earlier ones
// leave.
TEST_F(Views, TheStackIsReplacedCutAndLocked) {
    start();
    Controls::pushCamera(element("via1"));
    // Comes while the first move is still under way, which is why it is dropped and not queued.
    Controls::pushCamera(element("via2"));
    settle();
    EXPECT_EQ(Controls::getCurrentCamera(), element("via1")) << "a second request is dropped";

    // The second round replaces a camera by itself. The depth must stay at two, the main view and
    // its successor, both times.
    for (int twice = 0; twice < 2; ++twice) {
        Controls::replaceCamera(element("via2"));
        settle();
        ASSERT_EQ(Controls::cameraStack.size(), 2u);
        EXPECT_EQ(Controls::getCurrentCamera(), element("via2"));
    }

    Controls::pushCamera(element("camFar"));
    // Called before the move has settled, yet the lock holds for the camera just pushed: the tap
    // on back changes nothing.
    Controls::limitCameraStackFromHere();
    settle();
    tapBack();
    settle();
    EXPECT_EQ(Controls::getCurrentCamera(), element("camFar"));

    // The stack is three deep here. A push that merely added would make four, and one pop would
    // leave three; the single view found below shows that the stack was cut.
    Controls::pushCamera(element("camMain"), nullptr, 1, false, true);
    Controls::limitCameraStackFromHere(3);
    settle();
    // Asks to remove the last view, which has to be refused, as the camera would have nowhere to
    // be.
    Controls::popCamera();
    settle();
    ASSERT_EQ(Controls::cameraStack.size(), 1u) << "no lock lets the last view go";
    EXPECT_TRUE(isNear(eye(), {}, 0.1f));
}

// At 20 degrees a unit, a drag of 3 units asks for 60. LookX50 stops at 25 to a side and LookX100
// at 50, while LookX250 lets 60 through. LookYP40 ignores the sideways part and goes from 0 up to
// 40 but not below.
TEST_F(Views, EachLookCameraTurnsWithinItsOwnLimits) {
    const struct {
        CameraType type;
        Vec2 drag, angles;
    } cases[] = {
        {CameraType::Fixed, {-3, 0}, {0, 0}},     {CameraType::LookX50, {3, 1}, {-25, 0}},
        {CameraType::LookX100, {-3, 0}, {50, 0}}, {CameraType::LookX250, {-3, 0}, {60, 0}},
        {CameraType::LookYP40, {1, -3}, {0, 40}}, {CameraType::LookYP40, {0, 1}, {0, 0}},
        {CameraType::LookX360, {1, 0}, {340, 0}},
    };
    for (const auto& look : cases) {
        SCOPED_TRACE(int(look.type));
        // Captures the loop's variable by reference, which is fine because start() runs within the
        // same round.
        init = [&] { element("camMain")->cameraType = look.type; };
        start();
        dragSky(look.drag.x, look.drag.y);
        // Pitch comes first in the Euler angles, so the pair is passed in reverse. Comparing
        // directions makes 340 degrees the same as -20.
        EXPECT_TRUE(isNear(gaze(), Quat::euler(look.angles.y, look.angles.x, 0) * Vec3::forward, 0.01f));
    }
}

// Back has two meanings: in a turned view it turns the view back and keeps the stack, in a centred
// one it leaves. The button's sprite has to announce which it will be, and to which side.
TEST_F(Views, BackRecentresATurnedViewBeforeItLeavesIt) {
    init = [] { element("camFar")->cameraType = CameraType::LookX100; };
    start();
    goTo("camFar");
    EXPECT_GE(InGameUI::rotationHintXImage->color.a, 0.2f);
    const Image& back = *InGameUI::backButton->get<Image>();
    EXPECT_EQ(back.overrideSprite, nullptr);
    dragSky(-2, 0);
    EXPECT_NEAR(yaw(), 40, 0.1f);
    // The sprite follows the turn in a step, so one has to pass before it is looked at.
    step();
    EXPECT_NE(back.shownSprite(), back.sprite) << "the button shows that it turns the view back";
    EXPECT_EQ(back.shownSprite(), InGameUI::backRecentres) << "turned right, the view turns back to the left";

    tapBack();
    settle();
    EXPECT_EQ(Controls::getCurrentCamera(), element("camFar"));
    EXPECT_NEAR(yaw(), 0, 0.1f);
    EXPECT_EQ(back.shownSprite(), back.sprite) << "the button shows that it leaves the view";

    dragSky(2, 0);
    EXPECT_NEAR(yaw(), -40, 0.1f);
    step();
    // If both sprites were one and the same, the next expectation could not tell the sides apart.
    ASSERT_NE(InGameUI::backRecentresRightwards, InGameUI::backRecentres);
    EXPECT_EQ(back.shownSprite(), InGameUI::backRecentresRightwards) << "turned left, it turns back to the right";
    tapBack();
    settle();
    EXPECT_NEAR(yaw(), 0, 0.1f);
    // The view is centred now, so this second tap leaves it.
    tapBack();
    settle();
    EXPECT_EQ(Controls::getCurrentCamera(), element("camMain"));
    EXPECT_EQ(InGameUI::rotationHintXImage->color.a, 0);
}

// The drag of 3 units sideways runs into the limit of 20 degrees, while 1 unit upwards gives 15.
// The kinds differ in the vertical part alone: kept, inverted or left out.
TEST_F(Views, ACraneFollowsTheDragWithinLimitsOnBothSidesOfZero) {
    const struct {
        CameraType type;
        Vec2 angles;
    } cases[] = {
        {CameraType::LookCraneFree, {-20, 15}},
        {CameraType::LookCraneFree2, {-20, 15}},
        {CameraType::LookCraneFree2InvertY, {-20, -15}},
        {CameraType::LookCraneHorizontal, {-20, 0}},
    };
    for (const auto& crane : cases) {
        SCOPED_TRACE(int(crane.type));
        init = [&] {
            Element& camera = *element("camMain");
            camera.cameraType = crane.type;
            camera.cameraCrane = element("crane");
            camera.cameraMinX = -20;
            camera.cameraMaxX = 20;
        };
        start();
        drag(Vec2{100, 800}, units(3, 1), 20);
        // The crane's own direction is checked, not the camera's, because the drag turns the
        // crane.
        EXPECT_TRUE(isNear(element("crane")->gameObject->forward(),
                           Quat::euler(crane.angles.y, crane.angles.x, 0) * Vec3::forward, 0.01f));
    }
    // Goes on from the last kind of the loop; back brings a turned crane to its middle, here to
    // within 3 degrees.
    tapBack();
    settle();
    EXPECT_NEAR(deltaAngle(0, element("crane")->gameObject->eulerAngles().y), 0, 3);
}

// A crane that aims with the finger swings the way the finger goes, as its view sees it, with the same gains.
TEST_F(Views, ACraneThatAimsWithTheFingerSwingsTheWayTheFingerGoes) {
    // Both directions are tried, as a wrong sign could pass for one of them.
    for (const float finger : {3.0f, -3.0f}) {
        SCOPED_TRACE(finger);
        init = [] {
            Element& camera = *element("camMain");
            camera.cameraType = CameraType::LookCraneFree2InvertY;
            camera.cameraCrane = element("crane");
            camera.cameraMinX = -20;
            camera.cameraMaxX = 20;
            if (!element("crane")->gameObject->get<AimsWithTheFinger>())
                element("crane")->gameObject->add<AimsWithTheFinger>();
        };
        start();
        drag(Vec2{640, 800}, units(finger, 1), 20);
        const Vec3 aim = element("crane")->gameObject->forward();
        // The product is the sine of the swing to the view's right. Multiplied by the finger's way
        // it is positive when both agree: 20 degrees give about 0.34, times 3 about 1.03, and the
        // same for -0.34 times -3.
        EXPECT_GT(dot(aim, Controls::mainCamera->object().right()) * finger, 0.3f);
        EXPECT_NEAR(std::abs(element("crane")->craneX), 20, 0.01f) << "as far as a crane of its own way";
        EXPECT_NEAR(element("crane")->craneY, -15, 0.01f) << "up and down as before";
    }
}

// Sampled at 0.4, 2.0 and 3.05 seconds: the bars still growing with the view unchanged, the
// close-up in place, and the close-up over with the held move begun.
TEST_F(Views, AFarCloseUpIsACutWithinALetterbox) {
    start();
    Controls::showActionCamera(element("camFar"), 1.5f, 0.5f, 0.5f);
    // Unlike a push during a move, one made during a close-up is kept and carried out afterwards.
    Controls::pushCamera(element("via1"));
    wait(0.4f);
    const ActionCameraFrame& bars = *InGameUI::actionCameraFrame->get<ActionCameraFrame>();
    EXPECT_NEAR(bars.extent, 0.4f, 0.01f);
    EXPECT_TRUE(isNear(eye(), {}, 0.05f));

    wait(1.6f);
    EXPECT_TRUE(isNear(eye(), {0, 0, 30}));
    EXPECT_NEAR(bars.left->screenRect().width, 0.016f * 1280, 0.1f);
    // Both thicknesses are taken from 1280, the longer side, about 20.5 pixels each, so the frame
    // is even on a tall screen.
    EXPECT_NEAR(bars.top->screenRect().height, 0.016f * 1280, 0.1f);
    EXPECT_EQ(Controls::getCurrentCamera(), element("camMain")) << "the move waits";

    wait(1.05f);
    EXPECT_FALSE(InGameUI::actionCameraFrame->active());
    EXPECT_EQ(Controls::getCurrentCamera(), element("via1"));
    // The line from the main view to the new one lies at z = 0. A move that set out from the
    // close-up would still have some of its 30 here.
    EXPECT_NEAR(eye().z, 0, 0.05f) << "and starts from the view, not from the close-up";
}

// The yaw fits a turn of 0.5 seconds, a stay of 1 and a turn back of 0.5: half way at 0.25, there
// at 1.0, half way back at 1.75. The eye does not cover the half unit to the camera.
TEST_F(Views, ANearCloseUpIsATurn) {
    start();
    Controls::showActionCamera(element("camSide"), 1, 0, 0.5f);
    wait(0.25f);
    EXPECT_NEAR(yaw(), 45, 0.5f);
    wait(0.75f);
    EXPECT_NEAR(yaw(), 90, 0.1f);
    EXPECT_TRUE(isNear(eye(), {}, 0.05f));
    wait(0.75f);
    EXPECT_NEAR(yaw(), 45, 0.5f);
}

TEST_F(Views, AShakeEndsByItself) {
    start();
    // Lets the entry into the level die away, as the position is compared exactly at the end.
    wait(2);
    Controls::shakeCamera(0.5f);
    wait(0.4f);
    EXPECT_GT(length(eye()), 0);
    EXPECT_LE(length(eye()), 0.5f);
    wait(0.2f);
    // Exactly zero: a shake must leave no remainder, or repeated shakes would shift the view.
    EXPECT_EQ(eye(), Vec3::zero);
}

// The sound belongs to a pair of views. It is heard on the move between those two, fades by a
// second after arrival, and stays silent on a move from one of them to a third.
TEST_F(Views, FootstepsAreHeardOnlyOnTheWayBetweenTheirViews) {
    TestClips clips;
    const LoadedAudioClip variants[] = {{clips.make("Steps", 1), 1}};
    const SoundEffect footsteps = variants;
    init = [&] { initMovementSounds({{element("camFar"), element("camMain"), Sound(footsteps, true)}}); };
    start();
    // Taken after start(), because `init` fills the list while the level starts.
    const Sound& sound = movementSounds[0].sound;
    EXPECT_FALSE(sound.isPlaying());

    Controls::pushCamera(element("camFar"));
    wait(0.3f);
    EXPECT_TRUE(sound.isPlaying());
    settle();
    wait(1);
    EXPECT_FALSE(sound.isPlaying());

    Controls::pushCamera(element("via1"));
    wait(0.3f);
    EXPECT_FALSE(sound.isPlaying());
}

// The middle values lie on a straight line from 90 degrees at 0.5 to 82 at 0.5625: 1080 / 2040 is
// about 0.529, so 90 - 128 * 0.0294 = 86.24. Narrower screens stay at 90, and an aspect that is
// not a number gets the angle of a 9 by 16 screen.
TEST(FieldOfView, WidensOnNarrowScreens) {
    const Vec2 cases[] = {{0.4f, 90}, {1080.0f / 2040, 86.24f}, {0.5625f, 82}, {0.625f, 80}, {1.8f, 76}, {NaN, 82}};
    for (const auto& [aspect, angle] : cases) EXPECT_NEAR(Controls::fieldOfViewFor(aspect), angle, 0.01f) << aspect;
}

} // namespace
} // namespace tolvane
