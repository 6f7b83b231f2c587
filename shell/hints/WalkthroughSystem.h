#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/EngineNames.h"

namespace tolvane {

class LevelContainer;

/// Plays a level's hints: recordings that move a hidden copy of the level, the camera, an inventory and a finger.
class WalkthroughSystem {
public:
    static constexpr int SAMPLES_PER_SECOND = 30;
    static constexpr float SAMPLE_RATE = 1.0f / SAMPLES_PER_SECOND;

    static inline float replaySpeed = 1;

    /// The file in the read-only data folder that holds a level's hints, and the name of a quest's hint in it.
    static std::string archiveName(int level);
    static std::string recordingName(int level, std::string_view quest);

    /// Opens the level's hints. False, with an error in the log, when it has none.
    static bool init(LevelContainer& container, SceneObject& hiddenCloneObject);
    /// A hint that cannot be read is logged, and then there is nothing to play.
    static void loadWalkthrough(int level, std::string_view quest);
    /// Shows the copy in place of the live level, provided that a hint is loaded.
    static void play();
    static void stop();
    static bool isPlaying();
    /// Moves everything to where the hint has it now.
    static void update(SceneObject& cameraTransform);
    /// Closes the level's hints.
    static void destroy();
};

} // namespace tolvane
