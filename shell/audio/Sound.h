#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "shell/EngineNames.h"
#include "shell/audio/AudioLib.h"

#include <concepts>

namespace tolvane {

/// An entry of the sound table with the way to play it. A small value: copies share their source.
///
///     Sound(AudioLib::lever)                           once, at full volume
///     Sound(AudioLib::lever, 0.4f)                     once, quieter
///     Sound(AudioLib::laserLoop, true)                 looping
///     Sound(AudioLib::laserLoop, true, 20, 90, 0.5f)   looping, with distances and volume
///     Sound::delayed(AudioLib::gear, 0.1f, 0.3f)       once, after a random delay
class Sound {
public:
    static constexpr bool DEFAULT_LOOP = false;
    static constexpr float DEFAULT_MIN_DISTANCE = 50;
    static constexpr float DEFAULT_MAX_DISTANCE = 70;
    static constexpr float DEFAULT_MAX_VOLUME = 1;
    static constexpr float DEFAULT_DELAY_START = -1;
    static constexpr float DEFAULT_DELAY_END = -1;

    /// Never plays.
    Sound() = default;
    explicit Sound(const SoundEffect& effect, float maxVolume = DEFAULT_MAX_VOLUME)
        : loaded(&effect), maxVolume(maxVolume) {}
    /// Only a real bool is taken for `loop`, so that a volume is never mistaken for it.
    Sound(const SoundEffect& effect, std::same_as<bool> auto loop, float minDistance = DEFAULT_MIN_DISTANCE,
          float maxDistance = DEFAULT_MAX_DISTANCE, float maxVolume = DEFAULT_MAX_VOLUME)
        : loaded(&effect), loop(loop), minDistance(minDistance), maxDistance(maxDistance), maxVolume(maxVolume) {}

    static Sound delayed(const SoundEffect& effect, float randomDelayStart, float randomDelayEnd) {
        Sound sound(effect);
        sound.randomDelayStart = randomDelayStart;
        sound.randomDelayEnd = randomDelayEnd;
        return sound;
    }

    bool isPlaying() const { return source && source->isPlaying(); }

    const SoundEffect* loaded = nullptr;
    /// Null until the audio player gives it one, and again once its object is gone.
    Ref<AudioSource> source;
    bool loop = DEFAULT_LOOP;
    float minDistance = DEFAULT_MIN_DISTANCE;
    float maxDistance = DEFAULT_MAX_DISTANCE;
    float maxVolume = DEFAULT_MAX_VOLUME;
    float randomDelayStart = DEFAULT_DELAY_START;
    float randomDelayEnd = DEFAULT_DELAY_END;
    /// The volume and the variant chosen at the last play.
    float playedVolume = 0;
    int clipIndex = -1;
};

} // namespace tolvane
