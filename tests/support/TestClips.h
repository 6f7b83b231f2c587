/*
 * Writes sine tones as wave files into a temporary folder and hands out pointers to clips built on
 * those files, which this object owns.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/WaveFile.h"
#include "engine/io/Files.h"
#include "engine/math/Scalar.h"

#include <deque>
#include <vector>

/// Clips of a steady tone, which last as long as this object.
class TestClips {
public:
    static constexpr int Rate = 4000;
    static constexpr float Frequency = 100;

    const engine::AudioClip* make(const std::string& name, float seconds) {
        // Half a second makes 2000 samples at this rate.
        std::vector<std::int16_t> samples(std::lround(seconds * Rate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t(16000 * std::sin(2 * engine::Pi * Frequency * float(i) / Rate));
        const std::string path = engine::Files::join(folder.path(), name + engine::WaveFile::Extension);
        engine::WaveFile::write(path, samples, 1, Rate);
        return &clips.emplace_back(path);
    }

private:
    engine::TempFolder folder;
    // A deque leaves its elements in place as it grows at the end, so pointers returned earlier
    // stay valid.
    std::deque<engine::AudioClip> clips;
};
