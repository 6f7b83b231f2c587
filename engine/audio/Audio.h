#pragma once

#include <span>

namespace engine {

/// The sound output. Sources play and end on the engine's clock, whether or not it is open.
class Audio {
public:
    static constexpr int LoopbackRate = 44100;

    /// Opens the sound card. Without one the game stays silent, and the result is false.
    static bool open();
    /// Opens an output that only `capture` hears.
    static bool openLoopback();
    static void close();

    /// Lets the output follow the sources. Once a step.
    static void step();

    /// Mixes the next samples of the loopback output, left and right in turn.
    static void capture(std::span<float> samples);
};

} // namespace engine
