#pragma once

#include <cstdint>

namespace engine {

/// The engine's clock. It advances in fixed steps, whatever the display does.
class Time {
public:
    static constexpr int StepsPerSecond = 60;
    static constexpr float Step = 1.0f / StepsPerSecond;

    /// Seconds since the program started.
    static float now() { return float(double(steps) / StepsPerSecond); }
    static float sinceSceneLoad() { return float(double(steps - sceneLoadStep) / StepsPerSecond); }
    static constexpr float delta() { return Step; }
    static std::int64_t stepCount() { return steps; }

private:
    friend class Lifecycle;
    friend class Loop;
    friend class Scenes;

    static inline std::int64_t steps = 0;
    static inline std::int64_t sceneLoadStep = 0;
};

} // namespace engine
