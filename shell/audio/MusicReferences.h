#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

#include <vector>

namespace tolvane {

/// The music clips, which the menu's scene brings. A run that starts in a level therefore has no music.
class MusicReferences : public Component {
public:
    /// Starts out with every track of the sound table.
    MusicReferences();

    /// Publishes `music` for `AudioLib::load`.
    void init() const { musicRefs = music; }

    std::vector<const AudioClip*> music;
    static inline std::vector<const AudioClip*> musicRefs;
};

} // namespace tolvane
