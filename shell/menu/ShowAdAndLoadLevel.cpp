#include "shell/menu/ShowAdAndLoadLevel.h"

#include "engine/io/Log.h"
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/menu/Menu.h"
#include "shell/save/PlayerSave.h"
#include "shell/services/Publisher.h"

#include <fmt/format.h>

namespace tolvane {
namespace {

constexpr int PlaceOfRatingRequest = 2;
/// Lets the store come to the front before the load stalls the game.
constexpr int FramesForStore = 5;

} // namespace

void ShowAdAndLoadLevel::onCreate() {
    rateNowScreen->setActive(false);
    levelPlace = Menu::getLevelIndex(levelToLoad);
}

void ShowAdAndLoadLevel::onStart() {
    Menu::commonInit();
    PlayerSave::init();
    if (levelPlace == PlaceOfRatingRequest)
        rateNowScreen->setActive(true);
    else
        loadLevel();
}

void ShowAdAndLoadLevel::onFrame() {
    if (rateNowWaitFrames < 1 || --rateNowWaitFrames > 0) return;
    rateNowWaitFrames = -1;
    loadLevel();
}

void ShowAdAndLoadLevel::rateNow() {
    rateNowScreen->setActive(false);
    System::openAddress(Publisher::rateUrl);
    AudioPlayer::click();
    rateNowWaitFrames = FramesForStore;
}

void ShowAdAndLoadLevel::skip() {
    rateNowScreen->setActive(false);
    loadLevel();
}

void ShowAdAndLoadLevel::loadLevel() {
    const std::string scene =
        levelToLoad == Menu::TOLVANE_2_SECRET_LEVEL ? "Tolvane2SecretPuzzle" : "Level" + std::to_string(levelToLoad);
    Log::info("Level to load: " + scene);
    if (Scenes::exists(scene)) return Scenes::load(scene);

    // An episode's levels arrive one by one, and its menu offers them all from the start. The menu then opens on the
    // page of the level that was chosen, unless a finished level has its own page to show.
    Log::warning(fmt::format("Level {} is not there yet, so the menu comes back", levelToLoad));
    if (!Menu::finishedLastLevelSignal) Menu::lastLevel = levelToLoad;
    Scenes::load("MainMenu");
}

} // namespace tolvane
