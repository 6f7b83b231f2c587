/*
 * Starts a fade when the 36 toggles match a fixed pattern or the player goes back, and loads the
 * secret level or the main menu once it is over.
 */
#include "puzzles/Tolvane2SecretPuzzle.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "shell/menu/Menu.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float FadeInTime = 1, FadeOutTime = 0.5f;

} // namespace

void Tolvane2SecretPuzzle::ButtonClicked() {
    // Both states are compared, so a toggle that is wrongly on fails the test just like one that
    // is wrongly off.
    if (std::ranges::equal(buttons, buttonPuzzleCorrect, {}, [](const Toggle* toggle) { return toggle->isOn; }))
        leave(true);
}

void Tolvane2SecretPuzzle::Back() {
    leave(false);
}

void Tolvane2SecretPuzzle::leave(bool intoLevel) {
    loadLevel = intoLevel;
    loadLevelTimestamp = Time::now();
}

void Tolvane2SecretPuzzle::onStart() {
    startTimestamp = Time::now();
}

void Tolvane2SecretPuzzle::onFrame() {
    Menu::commonInit();
    showFade();
    if (!Menu::timerDone(loadLevelTimestamp, FadeOutTime)) return;
    screenLoading->setActive(true);
    Scenes::load(loadLevel ? "Level20" : "MainMenu");
}

// Leaving goes before arriving, so it also cuts short a fade in that is still running. When
// neither runs, the overlay is switched off and its alpha does not matter.
void Tolvane2SecretPuzzle::showFade() {
    float t = 0;
    const bool leaving = Menu::timerLocalTimeUnclamped(loadLevelTimestamp, t, FadeOutTime);
    const bool arriving = !leaving && Menu::timerLocalTime(startTimestamp, t, FadeInTime);
    screenOverlay->color = Color::white.withAlpha(leaving ? t : 1 - t);
    screenOverlay->object().setActive(leaving || arriving);
}

} // namespace tolvane
