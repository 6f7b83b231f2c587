#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace engine {

/// Reads a plain WAV file of 16-bit samples, mono or stereo, a piece at a time. Any other file has no frames.
class WaveFile {
public:
    static constexpr const char* Extension = ".wav";

    static bool write(const std::string& path, std::span<const std::int16_t> samples, int channels, int rate);

    explicit WaveFile(const std::string& path);

    int channels() const { return channelCount; }
    int rate() const { return frameRate; }
    std::size_t frames() const { return frameCount; }
    float seconds() const { return float(frameCount) / float(frameRate); }

    void seek(std::size_t frame);
    /// Returns the number of samples read, which falls short at the end.
    std::size_t read(std::span<std::int16_t> samples);

private:
    std::ifstream file;
    int channelCount = 1;
    int frameRate = 1;
    std::size_t frameCount = 0;
    std::size_t samplesLeft = 0;
};

} // namespace engine
