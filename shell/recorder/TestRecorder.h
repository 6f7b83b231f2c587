#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// The control of the interface that a step presses.
enum class UiElements { None, Back, Note };

/// One tap or drag.
struct RecordedStep {
    /// In the viewport: one point for a tap, and at least three for a drag.
    std::vector<Vec3> stepClickLocations;
    float delay = 10; ///< Seconds from the previous step's press to this one's.
    bool isDragStart = false;
    UiElements uiElement = UiElements::None;

    bool operator==(const RecordedStep&) const = default;
};

/// A developer's tool that writes the taps and drags in a level to a text file, and has them played again. The level
/// controller samples and replays the pointer; this keeps the steps and their files.
class TestRecorder : public Component {
public:
    static inline Ref<TestRecorder> instance;
    static inline bool isPlayback = false, isRecording = false;

    static inline std::vector<RecordedStep> recordedSteps;
    static inline int currentStepNum = 0;
    static inline RecordedStep currentStep;

    /// The touch being recorded, in the viewport.
    static inline Vec3 mouseStartPosition, mouseEndPosition;
    static inline std::vector<Vec3> mouseDragPosition;
    static inline UiElements uiElement = UiElements::None;
    /// The lines that have not been written yet.
    static inline std::string recordedParameters;

    static void RecordStep(float timeSinceLastStep);
    static void PrepareNextStep();
    void SaveStepsToFile();

    void onCreate() override;
    void onStart() override;
    void onImmediatePass() override;
    void onSceneChange(std::string_view sceneName) override;
    void onQuit() override;
    void onDestroy() override;

private:
    void readSteps();

    std::string filename;
    std::string currentScene;
};

} // namespace tolvane
