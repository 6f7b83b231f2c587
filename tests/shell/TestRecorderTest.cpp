/*
 * Records a run of a small level, plays it back and compares the two; it also checks the layout of
 * the recorder's controls and the text format of the steps. The fixture puts its own parts in
 * level 1 and opens the Testing scene, where choose() taps a control that control() finds by
 * label. Level1Steps.txt in the working directory carries the steps from recording to playback.
 * The StepsFile tests need no scene.
 */
#include "shell/recorder/TestRecorder.h"

#include "engine/ui/ImmediateList.h"
#include "shell/recorder/StepsFile.h"
#include "tests/shell/InLevelFixture.h"
#include "tests/support/Damage.h"

#include <filesystem>

namespace tolvane {
namespace {

/// Works in the data folder, since the steps are kept in the working directory.
class TestRecorderTest : public InLevelFixture {
protected:
    static constexpr std::string_view Playback = "Playback", Recording = "Recording", FirstLevel = "Level 1";

    TestRecorderTest() {
        std::filesystem::current_path(dataFolder.path());
        // Loading level 1 puts this fixture's parts behind that scene, so that choosing it from
        // the list later plays them. The last step draws the list, which control() reads.
        load(1);
        enter("Testing");
        step();
    }
    // Runs before the base destroys dataFolder, so the working directory is no longer inside it by
    // then.
    ~TestRecorderTest() override { std::filesystem::current_path(home); }

    /// The scene's control of that label, as the last drawing pass laid it out.
    static const ImmediateItem& control(std::string_view label) {
        // The label stands between tags in the item's text; matching their brackets too keeps
        // "Level 1" from finding "Level 10".
        const std::string tagged = '>' + std::string(label) + '<';
        for (const ImmediateItem& item : immediateItems())
            if (item.text.find(tagged) != std::string::npos) return item;
        throw std::runtime_error("no control " + std::string(label));
    }
    static void choose(std::string_view label) {
        const Vec2 middle = control(label).rect.center();
        // Item rects count y from the top, the pointer from the bottom: at a height of 1280, y 100
        // is tapped at 1180.
        tap(Vec2{middle.x, Screen::size().y - middle.y});
    }

    // Initialised before the constructor's body changes the directory, so it holds the one to
    // return to.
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
        // The size check admits this only after the tap, and once, since adding "back" makes the
        // size 2.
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
    // The playback must start from an empty story, or "back", which needs exactly one entry, would
    // not be noted again.
    const std::vector<std::string> recorded = std::exchange(story, {});
    ASSERT_THAT(recorded, testing::ElementsAre("tap", "back", "drag -3"));
    EXPECT_THAT(Files::readText("Level1Steps.txt").value(), testing::ContainsRegex("^0.5,0.5,.*,Back\n.*,Note\n"));

    CameraControls::eraseLevelSave(1);
    choose(Playback);
    EXPECT_FALSE(TestRecorder::isRecording);
    choose(FirstLevel);
    wait(30);
    EXPECT_EQ(story, recorded);
    // The story has no entry for the note, so whether the playback took and closed it is checked
    // here.
    EXPECT_FALSE(element("note2")->visible || shows("NoteButton"));
    EXPECT_TRUE(log.contains("Level failed to finish."));
}

TEST_F(TestRecorderTest, TheControlsAreFingerSizedAndFitEveryScreen) {
    for (const auto& [width, height] : {std::pair{720, 1280}, {720, 1600}, {960, 1280}, {1280, 720}}) {
        Screen::resize(width, height);
        step();
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // As tall as the menus' buttons, which are 132 units of a 1080 by 1920 layout that fits the screen.
        const float finger = 132 * std::min(float(width) / 1080, float(height) / 1920);
        std::vector<Rect> placed;
        for (const ImmediateItem& item : immediateItems()) {
            const Rect& rect = item.rect;
            // At 1280 by 720 the height decides: 720 / 1920 is 0.375, so an item needs at least
            // 49.5 pixels.
            EXPECT_GE(rect.height, finger) << item.text;
            EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.max().x <= width && rect.max().y <= height) << item.text;
            // The comparisons are strict, so items that share only an edge do not count as
            // overlapping.
            for (const Rect& other : placed)
                EXPECT_FALSE(rect.x < other.max().x && other.x < rect.max().x && rect.y < other.max().y &&
                             other.y < rect.max().y)
                    << item.text;
            placed.push_back(rect);
        }
        EXPECT_EQ(placed.size(), 20u) << "two toggles and eighteen levels";
    }
    choose(Recording);
    EXPECT_TRUE(TestRecorder::isRecording);
}

TEST_F(TestRecorderTest, AFaultyOrMissingStepsFileGetsAWarningAndOnlyTheClosingTap) {
    // The first line is well formed, yet one bad line discards the whole file.
    Files::replace("./Level1Steps.txt", "0.5,0.5,1,None\nnonsense\n");
    choose(FirstLevel);
    wait(6);
    EXPECT_TRUE(log.contains("Steps file does not parse"));
    EXPECT_EQ(TestRecorder::recordedSteps, (std::vector<RecordedStep>{{{Vec3::zero}, 5}}));

    // Started directly, because the list answers a choice without a steps file with another
    // message and stays open.
    start(2);
    EXPECT_TRUE(log.contains("Steps file not found"));
}

TEST(StepsFile, ReadsWhatItWritesAndRefusesTheRest) {
    const RecordedStep tap{{{0.5f, 0.25f, 0}}, 1.2f};
    // A tap has one point, a drag at least three. No z is written, so only points with z 0 come
    // back equal.
    const RecordedStep drag{{{0, 0, 0}, {0.1f, 1e-7f, 0}, {1, 1, 0}}, 0.3f, true, UiElements::Back};
    EXPECT_EQ(formatStep(tap), "0.5,0.25,1.2,None\n");
    EXPECT_EQ(parseSteps(formatStep(drag) + "\n0.5,0.25,1.2,None\r\n"), (std::vector{drag, tap}));
    // Refused in turn: no point, an unknown name, a stray coordinate, two points, a letter for a
    // number, and nan.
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
