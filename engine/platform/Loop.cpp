#include "engine/platform/Loop.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Input.h"
#include "engine/platform/System.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
namespace {

bool quitWanted = false;

} // namespace

void Loop::step() {
    ++Time::steps;
    Input::beginStep();
    Lifecycle::run(Phase::Start);
    PointerEvents::step();
    Lifecycle::run(Phase::Frame);
    Lifecycle::resumeRoutines();
    Lifecycle::run(Phase::LateFrame);
    Immediate::beginPass();
    Lifecycle::run(Phase::ImmediatePass);
    Audio::step();
    System::collectOpeners();
    Lifecycle::freeDestroyed();
    applyLoads();
}

void Loop::applyLoads() {
    const bool loading = Scenes::isLoadPending();
    // The scene that leaves has run its code, which the next may not need, while the next is built at the game's
    // highest reach of memory.
    if (loading) releaseIdleCode();
    Scenes::applyLoads();
    // What the new scene's frames would have the renderer make as they are drawn is made now, with the load.
    if (loading) Graphics::prepareScene();
}

void Loop::pause(bool paused) {
    Lifecycle::forEachRunning([&](Component& component) { component.onPause(paused); });
}

void Loop::requestQuit() {
    quitWanted = true;
}

bool Loop::quitRequested() {
    return quitWanted;
}

void Loop::quit() {
    pause(true);
    Lifecycle::forEachRunning([](Component& component) { component.onQuit(); });
}

void Loop::reset() {
    Scenes::reset();
    PointerEvents::reset();
    Immediate::beginPass();
    Input::reset();
    Time::steps = Time::sceneLoadStep = 0;
    quitWanted = false;
}

} // namespace engine
