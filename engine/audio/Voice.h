#pragma once

#include "engine/audio/WaveFile.h"

#include <array>

namespace engine {

class AudioClip;

/// One clip on its way from the disk to the output, a few pieces ahead of what is heard.
class Voice {
public:
    Voice(const AudioClip& clip, float fromSecond);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// `side` runs from -1 on the left to 1 on the right.
    void place(float gain, float side);
    /// Replaces the pieces that have been heard, and starts the voice if it is not running.
    void feed(bool loop);

private:
    bool fill(unsigned buffer, bool loop);

    WaveFile file;
    unsigned source = 0;
    /// Together about two seconds, which carries the music over the loading of a scene.
    std::array<unsigned, 4> buffers{};
    std::size_t buffersUsed = 0;
};

} // namespace engine
