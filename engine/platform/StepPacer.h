#pragma once

#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

/// Says how many fixed steps real time calls for. Times are in seconds.
class StepPacer {
public:
    /// The game keeps its speed down to four frames a second; a longer stall is forgiven.
    static constexpr int MostStepsAtOnce = Time::StepsPerSecond / 4;

    /// Forgets the time that has passed, and makes one step due at once.
    void restart(double now) { nextStep = now; }

    int takeDueSteps(double now) {
        if (now < nextStep) return 0;
        // A display that runs at the steps' own rate jitters around the deadline. Leaving a step that has only just
        // become due to the next frame keeps it at one step a frame, in place of two and then none.
        constexpr double slack = 0.25;
        const double behind = (now - nextStep) / period;
        if (behind >= MostStepsAtOnce) {
            nextStep = now + period;
            return MostStepsAtOnce;
        }
        const int due = std::max(1, int(behind + 1 - slack));
        nextStep += due * period;
        return due;
    }

    double wait(double now) const { return std::max(0.0, nextStep - now); }

private:
    static constexpr double period = 1.0 / Time::StepsPerSecond;

    double nextStep = 0;
};

} // namespace engine
