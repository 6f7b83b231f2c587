#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

/// Sources whose loudness is set together.
struct AudioMixerGroup {
    std::string_view name;
    /// The name under which the mixer exposes the group's volume.
    std::string_view volumeParameter;
    float gain = 1;
};

/// A fixed set of groups.
class AudioMixer {
public:
    static constexpr float FullDecibels = 0;
    static constexpr float SilentDecibels = -144;

    AudioMixer(std::initializer_list<AudioMixerGroup> groups) : groups(groups) {}

    /// Null when no group has that name.
    const AudioMixerGroup* findGroup(std::string_view name) const;
    void setVolume(std::string_view parameter, float decibels);

private:
    std::vector<AudioMixerGroup> groups;
};

} // namespace engine
