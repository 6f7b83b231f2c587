#pragma once

#include "levels/common/Elements.h"

namespace tolvane {

/// As a minimum distance: heard from anywhere in the scene.
inline constexpr float Everywhere = 10000;

/// Heard while the elements move.
void setSlideSound(Elements elements, const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE);
/// Heard when the elements are stamped or shown.
void setActivateSound(Elements elements, const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE);

/// What is heard on the way between two views. The way into the level starts from no view.
struct Footsteps {
    Element* from;
    Element* to;
    const SoundEffect& effect;
};
void initFootsteps(std::initializer_list<Footsteps> ways);

} // namespace tolvane
