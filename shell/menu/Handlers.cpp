/*
 * Holds what the main menu's buttons and sliders do. Most handlers just change
 * `Menu::currentScreen` and click; the rest flip a saved setting, open an address, call the game
 * services or load a level. Choosing a level leaves its number in `currentLevel` for the continue
 * screen, and the erase warning leaves the screen it came from in `screenToReturnToId`, so those
 * handlers depend on what ran before them.
 */
#include "core/CameraControls.h"
#include "engine/platform/System.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Controls.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/menu/Menu.h"
#include "shell/menu/Widgets.h"
#include "shell/services/GameServices.h"
#include "shell/services/Publisher.h"

namespace tolvane {
namespace {

void turnTo(Menu::Screens screen) {
    Menu::currentScreen = screen;
    AudioPlayer::click();
}

void visit(std::string_view address) {
    System::openAddress(address);
    AudioPlayer::click();
}

void visitPromoted(std::string_view address, std::string_view event) {
    visit(address);
    Analytics::customEvent(event);
}

// The setting must be a field of the current save, since the flush is what stores it.
void flip(bool& setting) {
    setting = !setting;
    PlayerSave::flush();
    AudioPlayer::click();
}

// Both sliders must be past 0.9: values of 0.95 and 0.92 meet, 0.95 and 0.9 do not.
bool meet(const Slider& left, const Slider& right) {
    constexpr float NearEnd = 0.9f;
    return left.value() > NearEnd && right.value() > NearEnd;
}

} // namespace

// Options and credits

void Menu::levelSelectorSettings() {
    turnTo(Screens::Options);
}

void Menu::optionsBack() {
    turnTo(Screens::LevelSelector);
}

void Menu::optionsMusic() {
    flip(PlayerSave::current->musicEnabled);
}

void Menu::optionsSound() {
    flip(PlayerSave::current->soundEnabled);
}

void Menu::credits() {
    turnTo(Screens::Credits);
}

void Menu::creditsBack() {
    turnTo(Screens::Intro);
}

void Menu::sliderMove() {
    // Either pair is enough, but a slider of one pair does not count with one of the other.
    if (meet(*leftSliderFull, *rightSliderFull) || meet(*leftSlider, *rightSlider)) signalLoad(TOLVANE_2_SECRET_LEVEL);
}

// Choosing a level

void Menu::openLevel(int level) {
    // Must come before `playedLevels()` is indexed below. `level` counts from 1, so level 1 is
    // entry 0.
    if (!canLevelBePlayed(level, false)) return;
    AudioPlayer::click();
    // A level with a saved state is not loaded yet: the player first chooses between continuing
    // and starting over. Without one it loads at once.
    if (CameraControls::levelSaveExists(playedLevels()[level - 1])) {
        currentScreen = Screens::Continue;
        currentLevel = level;
    } else {
        loadLevel(level, false);
    }
}

void Menu::continueLevel() {
    turnTo(Screens::LevelSelector);
    loadLevel(currentLevel, false);
}

void Menu::startOver() {
    // The saved state has to be gone before `continueLevel` loads the level, or starting over
    // would be the same as continuing.
    CameraControls::eraseLevelSave(playedLevels()[currentLevel - 1]);
    continueLevel();
}

void Menu::continueBack() {
    turnTo(Screens::LevelSelector);
}

void Menu::allNotes() {
    turnTo(Screens::AllNotes);
    allNotesSelectLevel(0);
}

void Menu::allNotesBack() {
    turnTo(Screens::LevelSelector);
}

// Erasing the progress

void Menu::eraseWarning() {
    // Remembered before the turn, which overwrites `currentScreen`.
    screenToReturnToId = currentScreen;
    turnTo(Screens::EraseWarning);
}

void Menu::eraseWarningBack() {
    // Set before the turn, as it is meant for the transition that the turn brings about.
    FadeInBackground::overrideDisableNextTransition = true;
    turnTo(screenToReturnToId);
}

void Menu::eraseWarningConfirm() {
    // Leaves the warning first, by the same way as a refusal, and then erases.
    eraseWarningBack();
    resetSave();
}

// Links

void Menu::rateNow() {
    visit(Publisher::rateUrl);
}

void Menu::rateNowRate() {
    rateNow();
    // Assigned directly, not through `turnTo`, because `rateNow` has already clicked.
    currentScreen = Screens::LevelSelector;
}

void Menu::rateNowBack() {
    turnTo(Screens::LevelSelector);
}

void Menu::sendFeedback() {
    visit(Publisher::gameSite);
}

void Menu::openOstrinHomepage() {
    visit(Publisher::studioSite);
}

void Menu::moreGamesStart() {
    visitPromoted(Publisher::moreGamesStart, "CrossPromo_StartScreen");
}

void Menu::moreGamesMenu() {
    visitPromoted(Publisher::moreGamesPublisher, "CrossPromo_MenuScreen");
}

void Menu::moreGamesCredits() {
    visitPromoted(Publisher::moreGamesPublisher, "CrossPromo_CreditsScreen");
}

void Menu::moreGamesEnd() {
    visitPromoted(Publisher::moreGamesEnd, "CrossPromo_EndScreen");
}

void Menu::promoAdClicked() {
    // The click is stored before the address is opened, which may take the player out of the game.
    PlayerSave::current->promoWasClicked = true;
    PlayerSave::flush();
    // Returns without `turnTo`, since `visitPromoted` makes the click.
    currentScreen = screenToReturnToId;
    visitPromoted(Publisher::moreGamesStart, "CrossPromo_FullscreenPromoClick");
}

void Menu::promoAdBack() {
    turnTo(screenToReturnToId);
}

// Game services

void Menu::showAchievements() {
    AudioPlayer::click();
    GameServices::showAchievementsUi();
}

void Menu::googlePlayLogin() {
    AudioPlayer::click();
    GameServices::LoginGooglePlay();
}

void Menu::googlePlayLogout() {
    AudioPlayer::click();
    GameServices::Logout();
}

void Menu::resetAchievements() {
    GameServices::resetAllAchievements();
}

} // namespace tolvane
