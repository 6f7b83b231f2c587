#pragma once

#include "shell/audio/AudioLib.h"

#include <array>
#include <string>

namespace tolvane {

/// What `AudioLib` is filled from, and what the synthesiser has to make.
struct SoundTable {
    static constexpr int MaxVariants = 4;

    struct Effect {
        SoundEffect* entry;
        float importVolume;
        /// A name that stands twice is picked twice as often.
        std::array<std::string_view, MaxVariants> clipNames;

        std::span<const std::string_view> variants() const;
    };

    struct Track {
        LoadedAudioClip* entry;
        std::string_view clipName;
    };

    static const std::span<const Effect> effects;
    static const std::span<const Track> tracks;

    static std::string resourceName(std::string_view directory, std::string_view clipName);
};

} // namespace tolvane
