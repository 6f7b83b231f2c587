/*
 * Runs the ending scene on two timestamps: `sceneStart` drives the fade in, and `sceneEnd`,
 * negative until `continueToMenu` sets it, drives the fade out and then the load of the menu. The
 * episodes on offer depend on the one being played.
 */
#include "shell/menu/Outro.h"

#include "engine/io/Log.h"
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/menu/Menu.h"
#include "shell/services/Publisher.h"

namespace tolvane {
namespace {

constexpr float FadeInTime = 0.5f, FadeOutTime = 1;

} // namespace

std::span<const int> Outro::offeredEpisodes() {
    // There must be a row for each value of `Menu::episodeIndex`. The table is static, so the
    // returned span stays valid after the call.
    static const std::vector<int> episodeCrossPromo[] = {{1, 2}, {0, 2}, {0, 1}, {0, 1}, {0, 1, 2}, {0, 1, 2}};
    return episodeCrossPromo[Menu::episodeIndex];
}

void Outro::onStart() {
    Menu::commonInit();
    sceneStart = Time::now();
    Notifications::cancelAll();
}

void Outro::onFrame() {
    float t = 0;
    const bool arriving = Menu::timerLocalTime(sceneStart, t, FadeInTime);
    // The unclamped timer keeps the overlay at full strength after the fade, until the menu
    // replaces the scene.
    const bool leaving = !arriving && Menu::timerLocalTimeUnclamped(sceneEnd, t, FadeOutTime);
    screenOverlay->object().setActive(arriving || leaving);
    // A quarter of the way in, the overlay's alpha is 0.75; on the way out it is 0.25.
    screenOverlay->color.a = arriving ? 1 - t : clamp01(t);
    if (Menu::timerDone(sceneEnd, FadeOutTime)) Scenes::load("MainMenu");
}

void Outro::continueToMenu() {
    sceneEnd = Time::now();
    AudioPlayer::click();
}

void Outro::moreGames(int index) {
    // The button's index goes through the row on offer: at `episodeIndex` 1 the row is {0, 2}, so
    // index 1 opens entry 2.
    const std::string_view address = Publisher::outroTolvane[offeredEpisodes()[index]];
    Log::info(address);
    System::openAddress(address);
    AudioPlayer::click();
    Analytics::customEvent("CrossPromo_OutroScreen");
}

} // namespace tolvane
