/*
 * Finds mixer groups by name and sets the gain of those that share a volume parameter.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/math/Functions.h"

#include <cmath>

namespace engine {

const AudioMixerGroup* AudioMixer::findGroup(std::string_view name) const {
    for (const AudioMixerGroup& group : groups)
        if (group.name == name) return &group;
    return nullptr;
}

// Twenty decibels are a factor of ten: -20 gives a gain of 0.1, and 0 gives 1.
void AudioMixer::setVolume(std::string_view parameter, float decibels) {
    for (AudioMixerGroup& group : groups)
        if (group.volumeParameter == parameter)
            group.gain = decibels <= SilentDecibels ? 0 : maths::pow(10.0f, decibels / 20);
}

} // namespace engine
