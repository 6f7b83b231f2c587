/*
 * Holds what the menu's other parts share: the start of localization, the reset of its state, and
 * timers made from a time stamp, where a negative stamp means not running.
 */
#include "engine/scene/Time.h"
#include "shell/menu/Menu.h"
#include "shell/menu/ShowAdAndLoadLevel.h"
#include "shell/text/Localization.h"

namespace tolvane {

void Menu::commonInit() {
    Localization::init();
    Localization::translateCurrentScene();
}

// Statics such as `runningAnimations` and `lastLevel` outlive a scene, so they have to be cleared
// by hand.
void Menu::forget() {
    currentScreen = Screens::Intro;
    screenToReturnToId = Screens::None;
    currentLevel = lastLevel = ShowAdAndLoadLevel::levelToLoad = -1;
    goToSecretLevel = finishedLastLevelSignal = false;
    promoAdImage.clear();
    runningAnimations.clear();
}

void Menu::setActiveArray(std::span<const Ref<SceneObject>> objects, bool active) {
    for (SceneObject* object : objects) object->setActive(active);
}

// Despite the name, `localTime` is held between 0 and 1, or is -1 for an unset timer. The result
// stays true during the delay and after the end. With stamp 10, delay 1 and duration 2, the time
// 12 gives 0.5. `duration` must not be 0.
bool Menu::timerLocalTimeUnclamped(float timestamp, float& localTime, float duration, float delay) {
    const bool started = timestamp >= 0;
    localTime = started ? clamp(Time::now() - timestamp - delay, 0, duration) / duration : -1;
    return started;
}

// True just from the end of the delay to the end of the duration, yet `localTime` is written
// either way.
bool Menu::timerLocalTime(float timestamp, float& localTime, float duration, float delay) {
    return timerLocalTimeUnclamped(timestamp, localTime, duration, delay) && Time::now() - timestamp >= delay &&
           !timerDone(timestamp, duration, delay);
}

bool Menu::timerDone(float timestamp, float duration, float delay) {
    return timestamp >= 0 && Time::now() - timestamp > duration + delay;
}

} // namespace tolvane
