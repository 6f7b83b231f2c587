/*
 * Turns pointer samples kept in static fields into lines of text, with one file for each scene,
 * and reads such a file back as steps to play. While recording, RecordStep gathers lines in
 * memory, and reaching MainMenu or quitting writes them out. While playing back, entering a level
 * reads its file and PrepareNextStep moves through the list. The panel that picks the mode and the
 * level is drawn in the Testing scene alone.
 */
#include "shell/recorder/TestRecorder.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Immediate.h"
#include "shell/recorder/StepsFile.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

constexpr std::string_view OwnScene = "Testing";
constexpr float ClosingStepDelay = 5;

constexpr int LevelButtons = 18, Columns = 3;
// In the units of the menus' layout, so that a finger meets these controls as it meets the menus' buttons.
constexpr Vec2 LayoutSize{1080, 1920};
constexpr float Margin = 48, CellWidth = 320, CellHeight = 150, Gap = 16, LabelSize = 42;

/// Pixels in a unit: the whole layout fits on the screen, whatever its shape.
float layoutScale() {
    return std::min(Screen::size().x / LayoutSize.x, Screen::size().y / LayoutSize.y);
}

/// In the working directory.
std::string stepsFileOf(std::string_view scene) {
    return "./" + std::string(scene) + "Steps.txt";
}

// At scale 1, cell(1, 0) starts at x = 48 + 320 = 368 and y = 48, and measures 304 by 134; the gap
// is taken off the cell's own size.
Rect cell(int column, int row) {
    const float scale = layoutScale();
    return {scale * (Margin + float(column) * CellWidth), scale * (Margin + float(row) * CellHeight),
            scale * (CellWidth - Gap), scale * (CellHeight - Gap)};
}

std::string label(std::string_view text) {
    return fmt::format("<size={:.0f}>{}</size>", LabelSize * layoutScale(), text);
}

void startLevel(int levelId) {
    const std::string scene = "Level" + std::to_string(levelId);
    // A recording needs no file yet, because it is written after the level; playback without one
    // stays on this screen.
    if (TestRecorder::isRecording || Files::exists(stepsFileOf(scene)))
        Scenes::load(scene);
    else
        Log::warning("Level has not been recorded.");
}

} // namespace

// The samples between press and release decide the kind of step: with none it is a tap at the
// start point, and with two it is a drag of four points.
void TestRecorder::RecordStep(float timeSinceLastStep) {
    RecordedStep step{{mouseStartPosition}, timeSinceLastStep, !mouseDragPosition.empty(), uiElement};
    if (step.isDragStart) {
        std::vector<Vec3>& points = step.stepClickLocations;
        points.insert(points.end(), mouseDragPosition.begin(), mouseDragPosition.end());
        points.push_back(mouseEndPosition);
    }
    recordedParameters += formatStep(step);
    // Left in place, these samples would turn the next tap into a drag.
    mouseDragPosition.clear();
    uiElement = UiElements::None;
}

void TestRecorder::PrepareNextStep() {
    // Past the last step currentStep keeps its old value, and only the warning tells that the list
    // has run out.
    if (++currentStepNum < std::ssize(recordedSteps))
        currentStep = recordedSteps[std::size_t(currentStepNum)];
    else
        Log::warning(
            "Level failed to finish. Recorded steps are either incomplete or there was an error during playback.");
}

void TestRecorder::SaveStepsToFile() {
    // Without this, a visit to the menu with nothing recorded would replace an existing file with
    // an empty one.
    if (recordedParameters.empty()) return;
    if (!Files::replace(filename, recordedParameters)) Log::error("Steps could not be written: " + filename);
    recordedParameters.clear();
}

void TestRecorder::onCreate() {
    if (instance)
        object().destroy();
    else
        instance = this;
}

void TestRecorder::onStart() {
    object().keepAcrossScenes();
    currentScene = Scenes::activeName();
}

void TestRecorder::onImmediatePass() {
    if (currentScene != OwnScene) return;
    // Each toggle is fed the opposite of the other's flag, so the two modes exclude each other
    // from one pass to the next. Both flags start false, which makes playback the first mode.
    isPlayback = Immediate::toggle(cell(0, 0), !isRecording, label("Playback"));
    isRecording = Immediate::toggle(cell(1, 0), !isPlayback, label("Recording"));
    for (int i = 0; i < LevelButtons; i++)
        if (Immediate::button(cell(i % Columns, 1 + i / Columns), label("Level " + std::to_string(i + 1))))
            startLevel(i + 1);
}

void TestRecorder::onSceneChange(std::string_view sceneName) {
    currentScene = sceneName;
    if (sceneName == "MainMenu") {
        // The filename is still that of the level just left, since this branch does not change it.
        SaveStepsToFile();
        Scenes::load(OwnScene);
    } else if (sceneName != OwnScene) {
        filename = stepsFileOf(sceneName);
        if (isPlayback) readSteps();
    }
}

void TestRecorder::onQuit() {
    if (isRecording) SaveStepsToFile();
}

void TestRecorder::onDestroy() {
    // A spare destroyed by onCreate must not reset the modes that the surviving instance is using.
    const bool wasSpare = instance && instance != this;
    if (!wasSpare) isPlayback = isRecording = false;
}

void TestRecorder::readSteps() {
    const std::optional<std::string> text = Files::readText(filename);
    const auto steps = text ? parseSteps(*text) : std::nullopt;
    if (!steps) Log::warning((text ? "Steps file does not parse: " : "Steps file not found: ") + filename);

    recordedSteps = steps.value_or(std::vector<RecordedStep>());
    // A last tap into a corner leaves the level time to end.
    recordedSteps.push_back({{Vec3::zero}, ClosingStepDelay});
    currentStepNum = 0;
    currentStep = recordedSteps.front();
}

} // namespace tolvane
