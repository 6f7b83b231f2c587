/*
 * Checks how input, time and signals from outside reach the steps of the loop. Posted input waits
 * for Loop::step, which hands it out so that a press and its release are seen in separate steps.
 * The pacer turns clock times into a number of due steps, and a window's run ends by itself after
 * a signal.
 */
#include "engine/platform/Input.h"
#include "engine/platform/StepPacer.h"
#include "engine/platform/Window.h"
#include "tests/support/EngineTest.h"

#include <csignal>
#include <cstdlib>

namespace engine {
namespace {

using LoopTest = EngineTest;

// The release is held back for a step, and the move posted after the press waits with it. The
// first step therefore shows the pointer at {10, 20}, where the click began.
TEST_F(LoopTest, TheQuickestClickTakesTwoSteps) {
    Input::postMove({1, 1});
    Input::postMove({10, 20});
    Input::postButton(true);
    Input::postMove({30, 40});
    Input::postButton(false);
    EXPECT_FALSE(Input::isHeld());
    Loop::step();
    EXPECT_TRUE(Input::wentDown() && Input::isHeld() && !Input::wentUp());
    EXPECT_FALSE(Input::wentDown(PointerButton::Secondary));
    EXPECT_EQ(Input::pointer(), (Vec2{10, 20}));
    Loop::step();
    EXPECT_TRUE(!Input::wentDown() && !Input::isHeld() && Input::wentUp());
    EXPECT_EQ(Input::pointer(), (Vec2{30, 40}));
    Loop::step();
    EXPECT_FALSE(Input::wentUp());
}

TEST_F(LoopTest, AKeyThatRepeatsGoesDownOnce) {
    Input::postKey(Key::Escape, true);
    Input::postKey(Key::Escape, true);
    Loop::step();
    EXPECT_TRUE(Input::wentDown(Key::Escape));
    Loop::step();
    EXPECT_TRUE(Input::isHeld(Key::Escape) && !Input::wentDown(Key::Escape));
}

// Ten seconds give 600 steps at any rate; at 5 frames a second that is 12 for each frame. After
// the jump to 100 seconds the steps beyond the limit are dropped, not owed.
TEST(StepPacerTest, KeepsTheSpeedOnAnyDisplayAndForgivesAStall) {
    for (int framesPerSecond : {5, 24, 60, 144}) {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame)
            steps += pacer.takeDueSteps(double(frame + 1) / framesPerSecond);
        EXPECT_NEAR(steps, 600, 1) << framesPerSecond;
        EXPECT_EQ(pacer.takeDueSteps(100), StepPacer::MostStepsAtOnce);
        EXPECT_EQ(pacer.takeDueSteps(100), 0);
        EXPECT_GT(pacer.wait(100), 0);
    }
}

TEST_F(LoopTest, SignalsDeliverPauseAndThenQuit) {
    struct Interrupted : Component {
        int signal = 0;
        std::string heard;

        // Raised from within the first step, so the signal arrives while run is busy.
        void onStart() override { std::raise(signal); }
        void onPause(bool paused) override { heard += paused ? "pause " : "resume "; }
        void onQuit() override { heard += "quit"; }
    };
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (int signal : {SIGINT, SIGTERM}) {
        // A test that runs in the background inherits an order to ignore interrupts.
        std::signal(signal, SIG_DFL);
        Window window("Test", 200, 300);
        auto& component = SceneObject::create().add<Interrupted>();
        component.signal = signal;
        window.run();
        EXPECT_EQ(component.heard, "pause quit");
        // Removes the component, so the next signal meets a fresh one.
        Loop::reset();
    }
}

} // namespace
} // namespace engine
