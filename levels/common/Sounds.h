#pragma once

#include "core/Zoom.h"
#include "levels/common/Elements.h"

namespace tolvane {

/// As a minimum distance: heard from anywhere in the scene.
inline constexpr float Everywhere = 10000;

/// Heard while the elements move.
void setSlideSound(Elements elements, const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE);
/// Heard when the elements are stamped or shown.
void setActivateSound(Elements elements, const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE);

/// A sound heard over and over while it plays, full within `minDistance` and fading out to `maxDistance`.
inline Sound loopingSound(const SoundEffect& effect, float minDistance, float maxDistance, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}
/// A sound heard once each time that it plays.
inline Sound soundOnce(const SoundEffect& effect, float minDistance, float maxDistance, float volume = 1) {
    return Sound(effect, false, minDistance, maxDistance, volume);
}

/// What is heard on the way between two views, either way. The way into the level starts from no view.
///
/// Along one of the level's ways it is named by the way's tap target, and heard between the way's view and each view
/// from which that target can be touched.
struct Footsteps {
    Footsteps(Element* from, Element* to, const SoundEffect& effect) : from(from), to(to), effect(effect) {}
    Footsteps(Element*& zoom, const SoundEffect& effect) : zoom(&zoom), effect(effect) {}

    Element* from = nullptr;
    Element* to = nullptr;
    const Element* const* zoom = nullptr;
    const SoundEffect& effect;
};
void initFootsteps(const Zooms& zooms, std::initializer_list<Footsteps> ways);

/// How the temple islands are heard.
namespace islands {
/// A machine is heard whole within `Near` of it and fades out by `Far`, so that a view hears its own machines and
/// hardly those of the next view.
inline constexpr float Near = 50, Far = 70;
/// Steps on the way between two views, over moss and fallen leaves, or over granite and timber floors.
CameraPairSound leaves(Element* from, Element* to);
CameraPairSound stone(Element* from, Element* to);
} // namespace islands

} // namespace tolvane
