#pragma once

namespace engine {

/// The fixed step of the game. It needs no window: tests and tools call `step` as fast as they like.
class Loop {
public:
    /// The clock, input, pending starts, interface events, `onFrame`, routines, `onLateFrame`, the immediate-mode
    /// pass and audio; then what was destroyed is freed and requested scenes are loaded.
    static void step();
    /// Loads the requested scenes now, without a step.
    static void applyLoads();

    static void pause(bool paused);
    /// Asks the program to end after this step.
    static void requestQuit();
    static bool quitRequested();
    /// Delivers `onPause` and then `onQuit`.
    static void quit();

    /// Destroys every object, also those that outlive scenes, and turns clock and input back to the program's start.
    /// Scenes and templates stay defined.
    static void reset();
};

} // namespace engine
