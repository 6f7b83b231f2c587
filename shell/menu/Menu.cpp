/*
 * Starts the main menu and runs its frame. `onCreate` readies the save, the statics and the music,
 * `onStart` shows the progress and turns to the last level, and `onFrame` calls the steps of the
 * frame in a fixed order. `currentScreen` ties them together: it is static and so outlasts the
 * scene, Escape is answered according to it, and `showCurrentScreen` turns it into active and
 * inactive objects.
 */
#include "shell/menu/Menu.h"

#include "engine/io/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Loop.h"
#include "engine/platform/System.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/services/Notifications.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/MusicReferences.h"
#include "shell/services/GameServices.h"
#include "shell/text/Localization.h"

namespace tolvane {
namespace {

constexpr const char *SpeakerOn = "\uf028", *SpeakerOff = "\uf026";

void startMusic(const MusicReferences& music) {
    music.init();
    AudioLib::load();
    AudioPlayer::init();
    Log::info("Menu soundtracks: " + std::to_string(AudioPlayer::menuSoundtracks.size()));
    AudioPlayer::playSoundtracks(AudioPlayer::menuSoundtracks);
    AudioPlayer::update();
}

// Only a player who has not got past the second level is reminded of the game.
void scheduleReminders() {
    constexpr int SecondsPerHour = 3600;
    constexpr Color Tint{0, 0.6f, 1, 1};

    // Cancelling comes first, so that reminders from an earlier start do not pile up, and a player
    // who has since finished the second level gets none.
    Notifications::cancelAll();
    if (Menu::isLevelFinished(Menu::playedLevels()[1])) return;
    for (const int hours : {24, 48}) {
        // For 24 hours the keys are "notification24Title" and "notification24Message", and the
        // delay is 24 * 3600 = 86400 seconds.
        const std::string key = "notification" + std::to_string(hours);
        Notifications::schedule({Localization::lookupInDictionary(key + "Title"),
                                 Localization::lookupInDictionary(key + "Message"), hours * SecondsPerHour, Tint});
    }
}

} // namespace

void Menu::onCreate() {
    // Statics keep their values from the scene before, so those that must not carry over are set
    // back here.
    goToSecretLevel = false;
    PlayerSave::init();
    // A promotion that a level load cut short would come back without its picture, and with no way out.
    if (currentScreen == Screens::PromoAd) currentScreen = Screens::Intro;
    screenToReturnToId = Screens::None;
    currentMenu = this;
    startMusic(*object().get<MusicReferences>());
    Routine::start(*this, loadURLsFromServer());
    addVersionText();
}

void Menu::addVersionText() {
    UiRect& rect = addUiChild(*creditsScreen->findChild("CreditsTitle"), "BuildVersion");
    // The text's box spans the title's whole width and reaches 35 units down from its top edge.
    rect.setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setOffsets({0, -35}, {0, 0});
    Text& text = rect.object().add<Text>(System::versionText(), 30);
    text.alignment = Alignment::UpperRight;
    text.wrap = false;
}

void Menu::onStart() {
    GameServices::init();
    commonInit();
    startTimestamp = Time::now();
    portalOriginals = {cameras[0]->position(), cameras[1]->position()};
    // This decides whether the bonus page is active, which `turnToLastLevel` counts in its
    // positions, so the two must stay in this order.
    showProgress();
    turnToLastLevel();
    // The signal is lowered only after `turnToLastLevel` has read it. Left up, it would turn the
    // page again at the next visit to the menu; the member keeps the value for this one.
    wasLastLevelFinished = std::exchange(finishedLastLevelSignal, false);
    scheduleReminders();
}

// Of the steps that colour the overlay, the later one wins.
void Menu::onFrame() {
    GameServices::update();
    showSignInButtons();
    showWaitingPromotion();
    PlayerSave::current->playTime += Time::delta();
    // Escape is handled ahead of `showCurrentScreen`, so a screen change that it makes is shown in
    // the same frame.
    if (Input::wentDown(Key::Escape)) handleEscape();
    AudioPlayer::update();
    showStartAndLoadFades();
    handOverLoad();
    showCurrentScreen();
    refreshLevelSelector();
    updateAnimations();
    showSettings();
    flyIntoPortal();
    flyOutOfPortal();
    fadeIntoSelector();
    fadeOutOfSelector();
}

void Menu::showSignInButtons() {
    // Signing in swaps the one button for the other two. The state is asked for every frame, so
    // nothing has to report a change.
    const bool signedIn = GameServices::isSignedIn();
    googlePlayButton->setActive(!signedIn);
    setActiveArray(std::array{googlePlayButtonLogout, achievementsButton}, signedIn);
}

// The icons are read from the save every frame, so a switch only has to change the save.
void Menu::showSettings() {
    soundSetting->text = PlayerSave::current->soundEnabled ? SpeakerOn : SpeakerOff;
    musicSetting->text = PlayerSave::current->musicEnabled ? SpeakerOn : SpeakerOff;
}

void Menu::handleEscape() {
    // `None`, `Ad` and `EraseWarning` have no case, so Escape does nothing there.
    switch (currentScreen) {
    case Screens::Intro: return Loop::requestQuit();
    case Screens::LevelSelector: return levelSelectorBack();
    case Screens::Options: return optionsBack();
    case Screens::Credits: return creditsBack();
    case Screens::RateNow: return rateNowBack();
    case Screens::PromoAd: return promoAdBack();
    case Screens::AllNotes: return allNotesBack();
    case Screens::Continue: return continueBack();
    default: return;
    }
}

void Menu::showCurrentScreen() {
    using enum Screens;
    const Screens screen = currentScreen;

    // Credits and a `PromoAd` promotion leave the cameras as they were, which keeps the view
    // behind them. Any other screen switches the first camera off and has the second on only for
    // the intro.
    if (screen != Credits && screen != PromoAd) {
        cameras[0]->setActive(false);
        cameras[1]->setActive(screen == Intro);
    }
    // `None` leaves the screen objects as they stand, but the cameras are already off by now.
    if (screen == None) return;

    // Promotions lie over the screen that they interrupt, and dialogs over the level selector.
    const bool promoting = screen == PromoAd || screen == Ad;
    // With `Options` open the result is `LevelSelector`, so the level screen stays active under
    // the dialog. A promotion over the intro gives `Intro` and keeps the play screen; credits have
    // neither beneath them.
    const Screens beneath = promoting                              ? screenToReturnToId
                            : screen == Intro || screen == Credits ? screen
                                                                   : LevelSelector;
    playScreen->setActive(beneath == Intro);
    levelScreen->setActive(beneath == LevelSelector);
    creditsScreen->setActive(screen == Credits);
    optionsScreen->setActive(screen == Options);
    rateNowScreen->setActive(screen == RateNow);
    promoAdScreen->setActive(screen == PromoAd);
    allNotesScreen->setActive(screen == AllNotes);
    continueScreen->setActive(screen == Continue);
    eraseWarningScreen->setActive(screen == EraseWarning);
    if (promoting) adScreen->setActive(screen == Ad);
}

} // namespace tolvane
