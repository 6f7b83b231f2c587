#pragma once

#include "core/Element.h"
#include "shell/audio/AudioPlayer.h"

namespace tolvane {

/// Starts the element's custom sound, or lets it go on after a pause. False when it plays already or there is none.
inline bool playMotionSound(Element& element) {
    if (!element.soundCustom || element.soundCustom->isPlaying()) return false;
    AudioPlayer::play(*element.soundCustom);
    return true;
}

inline void pauseMotionSound(const Element& element) {
    if (element.soundCustom && element.soundCustom->isPlaying()) element.soundCustom->source->pause();
}

} // namespace tolvane
