/*
 * Holds what the buttons of the level's own menu do: opening and closing it, switching sound and
 * music, sliding between the main and notes pages, and leaving for the main menu. Settings are
 * changed in the player's save, from which the interface redraws its icons each frame. The note
 * panels are filled each time their page is opened.
 */
#include "core/CameraControls.h"
#include "core/Note.h"
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Analytics.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/hints/WalkthroughSystem.h"
#include "shell/ingame/GameUIObjects.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/Menu.h"
#include "shell/services/GameServices.h"
#include "shell/services/Publisher.h"

namespace tolvane {
namespace {

constexpr float PageSlideSeconds = 0.5f;

// Takes the setting by reference, so it must be a field of the current save for the flush to store
// the change.
void toggleSetting(bool& setting) {
    setting = !setting;
    PlayerSave::flush();
    AudioPlayer::click();
}

} // namespace

void InGameUI::menu() {
    if (isBusy()) return;
    objects->menuScreen->setActive(true);
    AudioPlayer::click();
}

void InGameUI::menuBack() {
    objects->menuScreen->setActive(false);
    AudioPlayer::click();
}

void InGameUI::menuMusic() {
    toggleSetting(PlayerSave::current->musicEnabled);
}

void InGameUI::menuSound() {
    toggleSetting(PlayerSave::current->soundEnabled);
}

void InGameUI::menuAchievements() {
    AudioPlayer::click();
    GameServices::showAchievementsUi();
}

void InGameUI::menuNotes() {
    Menu::animate(*objects->menuPanelMain, *objects->menuOffscreenLeft, PageSlideSeconds);
    Menu::animate(*objects->menuPanelNotes, *objects->menuOnScreen, PageSlideSeconds);
    // One bit for each note of the level, the lowest for the first. A value of 5, binary 101,
    // shows the first and third notes as found and the second as not found. `notesMenu` must hold
    // at least `Note::PerLevel` panels.
    const int collected = Menu::lastLevel >= 1 ? PlayerSave::current->notesCollected[Menu::lastLevel - 1] : 0;
    for (int i = 0; i < Note::PerLevel; i++) setupNote(*notesMenu[i], collected >> i & 1);
    AudioPlayer::click();
}

void InGameUI::menuNotesBack() {
    Menu::animate(*objects->menuPanelMain, *objects->menuOnScreen, PageSlideSeconds);
    Menu::animate(*objects->menuPanelNotes, *objects->menuOffscreenRight, PageSlideSeconds);
    AudioPlayer::click();
}

void InGameUI::menuExitToMenu() {
    // Progress is saved before the other scene is asked for, and only if there is a controller to
    // save.
    if (CameraControls::instance) CameraControls::saveLevel();
    Analytics::levelQuit(CameraControls::levelNumber);
    WalkthroughSystem::destroy();
    Scenes::load("MainMenu");
    AudioPlayer::click();
}

void InGameUI::rateNow() {
    System::openAddress(Publisher::rateUrl);
    AudioPlayer::click();
}

void InGameUI::rateNowBack() {
    objects->rateNowScreen->setActive(false);
    AudioPlayer::click();
}

void InGameUI::moreGamesClick() {
    System::openAddress(Publisher::moreGamesPublisher);
    AudioPlayer::click();
    Analytics::customEvent("CrossPromo_MenuScreen");
}

} // namespace tolvane
