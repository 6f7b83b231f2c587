/*
 * Plays touches on a small scene and checks which interaction events come out, which element has
 * the focus and how far the drag is said to have gone. The fixture's onEvent notes the order of
 * events and copies the controls' static state, so that a test can compare them once the touch is
 * over. Boxes and the init and decorate hooks are set before start. The circling tests put their
 * own onEvent in place of the recorder and look at the element's turn instead.
 */
#include "core/TurnsUnderTheFinger.h"
#include "tests/support/LevelTest.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using enum InteractionEventType;
using Controls = CameraControls;
using testing::ElementsAre;

class Pointer : public LevelTest {
protected:
    Pointer() {
        addBox("lever", {0, 0, 20});
        onEvent = [this](InteractionEventType type) {
            // Update leaves before the copies below, so focus, hit and difference keep what the
            // last touch event showed.
            if (type == Update) return;
            // Repeats in a row are noted once, so a drag over several frames stands as one Drag
            // and the expected lists don't depend on the number of frames.
            if (events.empty() || events.back() != type) events.push_back(type);
            focus = Controls::focusObject;
            hit = Controls::hitObject;
            difference = Controls::difference;
        };
    }

    Element* focusOfTap(Vec2 point) {
        tap(point);
        return focus;
    }

    std::vector<InteractionEventType> events;
    Element *focus = nullptr, *hit = nullptr;
    Vec3 difference;
};

TEST_F(Pointer, AShortTouchIsATapAndALongOneIsNot) {
    start();
    // The limit for a tap lies between 1.74 and 1.76 units. Below it an Up comes between Drag and
    // DragEnd, above it there is none.
    drag(element("lever"), units(1.74f, 0));
    EXPECT_THAT(events, ElementsAre(Drag, Up, DragEnd));

    events.clear();
    drag(element("lever"), units(0, -1.76f));
    EXPECT_THAT(events, ElementsAre(Drag, DragEnd));
    // The difference runs against the finger: a way of -1.76 is reported as +1.76.
    EXPECT_TRUE(isNear(difference, {0, 1.76f, 0}));
    EXPECT_EQ(focus, element("lever"));
    EXPECT_EQ(hit, nullptr);
    EXPECT_FALSE(element("lever")->focused);
}

TEST_F(Pointer, TheWayThereAndBackCountsAgainstATap) {
    start();
    const Vec2 lever = onScreen(element("lever"));
    press(lever);
    // One unit out and one back leave the finger where it began, but the way adds up to 2, beyond
    // the limit for a tap.
    moveTo(lever + units(1, 0));
    moveTo(lever);
    release();
    EXPECT_THAT(events, ElementsAre(Drag, DragEnd));
}

TEST_F(Pointer, AMoveThatComesWithTheLiftIsPartOfTheDrag) {
    Vec3 dragged;
    // The fixture's recorder is copied before onEvent is replaced, so that the new handler can
    // still call it and events goes on being filled.
    const auto record = onEvent;
    onEvent = [&](InteractionEventType type) {
        record(type);
        if (type == Drag) dragged += Controls::differenceFrame;
    };
    start();
    const Vec2 lever = onScreen(element("lever"));
    press(lever);
    // The move is posted with the release right behind it. Its 2 units must still arrive in
    // differenceFrame, or the sum in dragged would fall short of -2.
    Input::postMove(lever + units(2, 0));
    release();
    EXPECT_THAT(events, ElementsAre(Drag, DragEnd)) << "a flick that long is no tap";
    EXPECT_TRUE(isNear(dragged, {-2, 0, 0}));

    events.clear();
    tap(lever);
    EXPECT_THAT(events, ElementsAre(Up, DragEnd)) << "a finger that does not move drags nothing";
}

TEST_F(Pointer, ALeverTurnsSoThatThePointTakenKeepsUpWithTheFinger) {
    // The arm swings facing the view, and its level keeps the point 8 out from the pivot at its foot under the finger.
    addBox("arm", {-4, 0, 20}, {1, 8, 1});
    decorate = [](SceneObject& root) {
        root.findChild("arm")->add<TurnsUnderTheFinger>(Vec3{0, -4, 0}, Vec3{0, 0, -1}, 8);
    };
    start();
    // The gain is the grip's distance from the pivot divided by that of the point taken. The pivot
    // is at y = -4, so a touch at y = 0 is 4 away and gives 8 / 4 = 2, and one at y = 2 gives 8 /
    // 6. At y = -2.5 it is only 1.5 away, which is raised to 8 / 3 and gives 3.
    const struct {
        const char* element;
        Vec3 taken;
        float gain;
    } touches[] = {
        {"arm", {-4, 0, 20}, 2}, // half way up, it turns twice as fast as at its grip
        {"arm", {-4, 2, 20}, 8 / 6.0f},
        {"arm", {-4, -2.5f, 20}, 3}, // nearer the pivot than a third of the arm counts as at that third
        {"arm", {-3.2f, 0, 20}, 1},  // met only by a finger's breadth, it counts as taken by its grip
        {"lever", {0, 0, 20}, 1},    // what is no lever follows the finger as it goes
    };
    for (const auto& touch : touches) {
        drag(onScreen(touch.taken), units(1, 0));
        EXPECT_EQ(focus, element(touch.element));
        EXPECT_TRUE(isNear(difference, {-touch.gain, 0, 0}, 0.02f)) << touch.element << " taken at " << touch.taken.y;
    }

    events.clear();
    // With a gain of 2 the reported difference is 2.4, past the limit for a tap, while the finger
    // itself went only 1.2. The Up shows that the finger's way decides.
    drag(onScreen(Vec3{-4, 0, 20}), units(1.2f, 0));
    EXPECT_THAT(events, ElementsAre(Drag, Up, DragEnd)) << "whether it is a tap is the finger's own way";
}

TEST_F(Pointer, ALeverTakenBeyondItsAxisTurnsTheOtherWaySoThatThePointTakenStillKeepsUp) {
    // A beam that turns about its middle: its grip 8 up, and below the axis a glass that hands its touches to it.
    addBox("beam", {-4, 0, 20}, {1, 16, 1});
    // The glass stands at z = 18, before the beam at z = 20, so the touch meets it first and
    // reaches the beam only by being passed on.
    addBox("glass", {-4, -4, 18}, {2, 2, 0.5f});
    decorate = [](SceneObject& root) {
        root.findChild("beam")->add<TurnsUnderTheFinger>(Vec3{}, Vec3{0, 0, -1}, 8, Vec3{0, 1, 0});
    };
    init = [] { element("glass")->forwardId = "beam"; };
    start();
    // Here the distance from the axis has a sign. The axis is at y = 0, so a touch at y = 4 gives
    // 8 / 4 = 2, one at y = -6 gives 8 / -6, and the glass at y = -4 gives -2.
    const struct {
        Vec3 taken;
        float gain;
    } touches[] = {
        {{-4, 4, 20}, 2},          // on the grip's side, half way out
        {{-4, -6, 20}, -8 / 6.0f}, // on the other side it goes round the other way across the screen
        {{-4, -4, 18}, -2},        // and so does the glass that it carries
    };
    for (const auto& touch : touches) {
        drag(onScreen(touch.taken), units(1, 0));
        EXPECT_EQ(focus, element("beam"));
        // Off the middle of the view, the near face is met a little nearer the axis than the point aimed at.
        EXPECT_NEAR(difference.x, -touch.gain, 0.06f) << "taken at " << touch.taken.y;
    }

    events.clear();
    drag(onScreen(Vec3{-4, -4, 20}), units(1.2f, 0));
    EXPECT_THAT(events, ElementsAre(Drag, Up, DragEnd)) << "whether it is a tap is the finger's own way, either side";
}

TEST_F(Pointer, TheScreenIsAboutSevenUnitsWide) {
    start();
    // That makes about 105 pixels to a unit across a width of 720.
    EXPECT_NEAR(Controls::pointerPointAt({720, 640}).x - Controls::pointerPointAt({0, 640}).x, 6.85f, 0.01f);
}

TEST_F(Pointer, FindsTheNearestElementThatCanBeTouchedFromHere) {
    // These boxes stand in one line with the lever at z = 20. The two nearer ones are passed over,
    // one for its group and one for being unusable, and the one behind gets its turn only when the
    // lever is hidden.
    addBox("otherGroup", {0, 0, 8}).groups = {1};
    addBox("unusable", {0, 0, 12});
    addBox("behind", {0, 0, 30});
    init = [] { element("unusable")->usable = false; };
    start();
    const Vec2 middle = onScreen(element("lever"));
    EXPECT_EQ(focusOfTap(middle), element("lever"));
    element("lever")->visible = false;
    EXPECT_EQ(focusOfTap(middle), element("behind"));

    EXPECT_EQ(focusOfTap(onScreen(Vec3{1.3f, 0, 29})), element("behind")) << "a near miss counts";
    events.clear();
    // A tap on nothing still sends Up and DragEnd, with a null focus, so handlers have to expect
    // that.
    EXPECT_EQ(focusOfTap(onScreen(Vec3{6, 0, 29})), nullptr);
    EXPECT_THAT(events, ElementsAre(Up, DragEnd));
}

TEST_F(Pointer, AForwardingElementPassesItsTouchesOn) {
    addBox("lever.knob", {0, 5, 0});
    // The tag says only "knob", yet it finds the element named "lever.knob". Once that is
    // unusable, the plate keeps the touch for itself.
    addBox("plate", {4, 0, 20}).tags = {{"fw", {"knob"}}};
    start();
    EXPECT_EQ(focusOfTap(onScreen(element("plate"))), element("lever.knob"));
    element("lever.knob")->usable = false;
    EXPECT_EQ(focusOfTap(onScreen(element("plate"))), element("plate"));
}

TEST_F(Pointer, ACloseUpEndsTheTouchAndRefusesNewOnes) {
    start();
    press(onScreen(element("lever")));
    // The finger is still down here, so the Up and DragEnd that follow come from the camera and
    // not from a release.
    Controls::showActionCamera(element("camMain"), 0.5f, 0, 0);
    step(3);
    EXPECT_THAT(events, ElementsAre(Drag, Up, DragEnd));

    events.clear();
    release();
    // A touch that begins during the close-up stays refused to its end, even if the finger is held
    // until the camera has settled.
    press(onScreen(element("lever")));
    settle();
    step(5);
    release();
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Pointer, ADragOnALookCameraTurnsTheViewUnlessTheElementClaimsIt) {
    init = [] { element("camMain")->cameraType = CameraType::LookX100; };
    start();
    // On this camera a way of 0.05 is a plain tap without Drag or DragEnd. Half a unit already
    // turns the view, and the lever then hears nothing at all, not even a tap.
    drag(element("lever"), units(0.05f, 0));
    EXPECT_THAT(events, ElementsAre(Up));

    events.clear();
    drag(element("lever"), units(-0.5f, 0));
    EXPECT_THAT(events, ElementsAre());
    EXPECT_NEAR(Controls::escapeCamera().commitedAxisX, 10, 0.01f);

    // With dragPriority the lever gets the drag, and the view stays at the 10 that the drag before
    // it left.
    element("lever")->dragPriority = true;
    drag(element("lever"), units(-2, 0));
    EXPECT_THAT(events, ElementsAre(Drag, DragEnd));
    EXPECT_NEAR(Controls::escapeCamera().axisX, 10, 0.01f);
}

TEST_F(Pointer, CirclingAnElementTurnsIt) {
    onEvent = [](InteractionEventType type) { dragRotate(type, element("lever"), true, 2); };
    start();
    const Vec2 centre = onScreen(element("lever"));
    press(centre + Vec2{100, 0});
    step();
    // A quarter of a circle brings current to 0.5. The value moves to commited only when the
    // finger lifts.
    moveTo(centre + Vec2{0, 100});
    EXPECT_NEAR(element("lever")->current, 0.5f, 1e-3f);
    EXPECT_EQ(element("lever")->commited, 0);

    // This is another quarter circle, but only 10 pixels from the centre, where it must add
    // nothing to the 0.5.
    moveTo(centre + Vec2{0, 10});
    moveTo(centre + Vec2{-10, 0});
    release();
    EXPECT_NEAR(element("lever")->commited, 0.5f, 1e-3f) << "nothing turns within the dead zone";
}

/// A window of so many pixels.
struct Window {
    int width, height;
};

class CirclingInAnyWindow : public Pointer, public testing::WithParamInterface<Window> {};

TEST_P(CirclingInAnyWindow, TurnsAsFarAndKeepsTheSameDeadZone) {
    // The window gets its size before start, and the circles are given in units, so the same
    // gestures fit each size. The edge of the dead zone lies between the 0.12 and 0.3 units used
    // here.
    Screen::resize(GetParam().width, GetParam().height);
    onEvent = [](InteractionEventType type) { dragRotate(type, element("lever"), true, 2); };
    start();
    const Vec2 centre = onScreen(element("lever"));
    press(centre + units(0.3f, 0));
    step();
    moveTo(centre + units(0, 0.3f));
    EXPECT_NEAR(element("lever")->current, 0.5f, 1e-3f) << "a small circle still turns";

    moveTo(centre + units(0, 0.12f));
    moveTo(centre + units(-0.12f, 0));
    release();
    EXPECT_NEAR(element("lever")->commited, 0.5f, 1e-3f) << "as near the middle of the view, nothing turns";
}

INSTANTIATE_TEST_SUITE_P(Windows, CirclingInAnyWindow,
                         testing::Values(Window{720, 1280}, Window{360, 640}, Window{1440, 3200}, Window{1536, 2048}),
                         [](const auto& info) {
                             // Gives names such as 720x1280. GoogleTest wants them unique and made
                             // of letters, digits and underscores.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(Pointer, ABreakableBreaksOnce) {
    for (const char* pot : {"pot", "pot2", "pot3", "pot4"})
        addBox(pot, {4, 3.0f * float(parts.size() - 2), 20}).tags = {{"break", {}}};
    // The second frame is where the shard has to be after the break, 3 below its start.
    addBox("pot.shard", {}, {}).frames = {{}, {{0, -3, 0}, {}}};
    start();
    tap(element("pot"));
    // The second tap meets a pot that is already broken and must not raise the count.
    tap(element("pot"));
    wait(1);
    EXPECT_EQ(Controls::numBreakablesBroken, 1);
    EXPECT_TRUE(isNear(element("pot.shard")->gameObject->localPosition(), {0, -3, 0}));
    ASSERT_TRUE(SceneObject::find("Smoke"));
    EXPECT_TRUE(isNear(SceneObject::find("Smoke")->position(), {4, 0.9f, 20}));
    EXPECT_EQ(PlayerSave::current->allBreakablesOnLevel[170], 0);

    // With one of four pots broken the level's entry stays 0, and the second break sets it to 1.
    tap(element("pot2"));
    EXPECT_EQ(PlayerSave::current->allBreakablesOnLevel[170], 1) << "two may be missed";
}

} // namespace
} // namespace tolvane
