#include "core/controller/Steps.h"
#include "engine/scene/Time.h"
#include "shell/hints/WalkthroughSystem.h"

namespace tolvane::controller {
namespace {

// Whole steps are counted, so that a level reads the same times however long the program has run.
std::int64_t startStep = 0;
std::int64_t countedFromStep = 0;
float levelElapsedTime = 0;

float secondsSince(std::int64_t step) {
    return float(double(Time::stepCount() - step) / Time::StepsPerSecond);
}

} // namespace

void startClock() {
    startStep = Time::stepCount();
    LevelTime::deltaTime = Time::delta();
    setClock(0);
}

void advanceClock() {
    if (WalkthroughSystem::isPlaying()) ++countedFromStep;
    LevelTime::time = secondsSince(countedFromStep) + levelElapsedTime;
    LevelTime::deltaTime = Time::delta();
}

void setClock(float time) {
    countedFromStep = Time::stepCount();
    levelElapsedTime = time;
    LevelTime::time = time;
}

float secondsSinceStart() {
    return secondsSince(startStep);
}

} // namespace tolvane::controller
