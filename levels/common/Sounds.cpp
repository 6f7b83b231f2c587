#include "levels/common/Sounds.h"

namespace tolvane {

void setSlideSound(Elements elements, const SoundEffect& effect, float minDistance) {
    for (Element* element : elements) element->soundSlide = Sound(effect, false, minDistance);
}

void setActivateSound(Elements elements, const SoundEffect& effect, float minDistance) {
    for (Element* element : elements) element->soundActivate = Sound(effect, false, minDistance);
}

void initFootsteps(std::initializer_list<Footsteps> ways) {
    std::vector<CameraPairSound> sounds;
    for (const Footsteps& way : ways) sounds.emplace_back(way.from, way.to, Sound(way.effect, true));
    LevelBase::initMovementSounds(std::move(sounds));
}

} // namespace tolvane
