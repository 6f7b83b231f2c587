#include "shell/recorder/TestRecorder.h"

#include "shell/recorder/StepsFile.h"
#include "tests/shell/InLevelFixture.h"
#include "tests/support/Damage.h"

#include <filesystem>

namespace tolvane {
namespace {

/// Works in the data folder, since the steps are kept in the working directory.
class TestRecorderTest : public InLevelFixture {
protected:
    // The scene's controls, from the upper left corner.
    static constexpr Vec2 Playback{40, 40}, Recording{170, 40}, FirstLevel{40, 100};

    TestRecorderTest() {
        std::filesystem::current_path(dataFolder.path());
        load(1);
        enter("Testing");
        step();
    }
    ~TestRecorderTest() override { std::filesystem::current_path(home); }

    static void choose(Vec2 control) { tap(Vec2{control.x, Screen::size().y - control.y}); }

    const std::filesystem::path home = std::filesystem::current_path();
};

TEST_F(TestRecorderTest, ARecordedRunPlaysAgain) {
    std::vector<std::string> story;
    onEvent = [&](InteractionEventType type) {
        if (type == InteractionEventType::Up && element("lever")->focused) {
            story.push_back("tap");
            CameraControls::pushCamera(element("camNear"));
        }
        if (type == InteractionEventType::DragEnd && element("key")->focused)
            story.push_back("drag " + std::to_string(std::lround(CameraControls::difference.y)));
        if (type == InteractionEventType::Update && CameraControls::cameraSignalPop == 0 && story.size() == 1 &&
            CameraControls::isViewAtRest() && CameraControls::getCurrentCamera() == element("camMain"))
            story.push_back("back");
    };
    choose(FirstLevel);
    EXPECT_TRUE(log.contains("Level has not been recorded."));
    choose(Recording);
    EXPECT_FALSE(TestRecorder::isPlayback);

    choose(FirstLevel);
    settle();
    tap(element("lever"));
    settle();
    tapBack();
    settle();
    wait(0.5f);
    tap(element("note2"));
    wait(1.2f);
    push("NoteButton");
    wait(1);
    drag(element("key"), units(0, 3));
    hitKey(Key::Escape);
    push("ExitButton");
    step(2);
    ASSERT_EQ(Scenes::activeName(), "Testing");
    const std::vector<std::string> recorded = std::exchange(story, {});
    ASSERT_THAT(recorded, testing::ElementsAre("tap", "back", "drag -3"));
    EXPECT_THAT(Files::readText("Level1Steps.txt").value(), testing::ContainsRegex("^0.5,0.5,.*,Back\n.*,Note\n"));

    CameraControls::eraseLevelSave(1);
    choose(Playback);
    EXPECT_FALSE(TestRecorder::isRecording);
    choose(FirstLevel);
    wait(30);
    EXPECT_EQ(story, recorded);
    EXPECT_FALSE(element("note2")->visible || shows("NoteButton"));
    EXPECT_TRUE(log.contains("Level failed to finish."));
}

TEST_F(TestRecorderTest, AFaultyOrMissingStepsFileGetsAWarningAndOnlyTheClosingTap) {
    Files::replace("./Level1Steps.txt", "0.5,0.5,1,None\nnonsense\n");
    choose(FirstLevel);
    wait(6);
    EXPECT_TRUE(log.contains("Steps file does not parse"));
    EXPECT_EQ(TestRecorder::recordedSteps, (std::vector<RecordedStep>{{{Vec3::zero}, 5}}));

    start(2);
    EXPECT_TRUE(log.contains("Steps file not found"));
}

TEST(StepsFile, ReadsWhatItWritesAndRefusesTheRest) {
    const RecordedStep tap{{{0.5f, 0.25f, 0}}, 1.2f};
    const RecordedStep drag{{{0, 0, 0}, {0.1f, 1e-7f, 0}, {1, 1, 0}}, 0.3f, true, UiElements::Back};
    EXPECT_EQ(formatStep(tap), "0.5,0.25,1.2,None\n");
    EXPECT_EQ(parseSteps(formatStep(drag) + "\n0.5,0.25,1.2,None\r\n"), (std::vector{drag, tap}));
    for (const char* line : {"1,None", "0,0,1,Menu", "0,0,0,1,None", "0,0,1,1,1,None", "0,x,1,None", "0,nan,1,None"})
        EXPECT_FALSE(parseSteps(line)) << line;
}

TEST(StepsFile, DamageIsRefusedOrLeavesStepsThatCanBePlayed) {
    const ByteView whole = asBytes("0.5,0.25,1.2,None\n0,0,0.1,0.2,0.4,0.4,1,1,0.3,Back\n0.1,0.9,2,Note\n");
    Random random;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const Bytes bytes = damaged({whole.begin(), whole.end()}, random);
        for (const RecordedStep& step :
             parseSteps(std::string(bytes.begin(), bytes.end())).value_or(std::vector<RecordedStep>{}))
            EXPECT_GE(step.stepClickLocations.size(), step.isDragStart ? 3u : 1u);
    }
}

} // namespace
} // namespace tolvane
