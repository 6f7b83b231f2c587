/*
 * Moves the menu between the intro, the level selector and a level, hiding each change behind a
 * coloured overlay. Each transition is a time stamp that one method sets and another checks; a
 * negative stamp means it is not running. `play` starts the flight into the portal, whose arrival
 * opens the selector or signals a load. A signalled load fades to white and is then handed to the
 * scene "Ads".
 */
#include "core/CameraControls.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/menu/Menu.h"
#include "shell/menu/PageScroll.h"
#include "shell/menu/ShowAdAndLoadLevel.h"
#include "shell/save/PlayerSave.h"

namespace tolvane {
namespace {

constexpr float StartFadeTime = 1, FadeTime = 0.5f;
constexpr float PortalTime = 1, PortalWhiteTime = 0.7f;
constexpr float PortalDistance = 20, ReturnDistance = 10;
// A point on the clock and not a span. It must not be negative, or the timer would count as unset.
constexpr float LongAgo = 1;

/// From 0 to 1.
float fadeSince(float timestamp) {
    return clamp01((Time::now() - timestamp) / FadeTime);
}

Color white(float alpha) {
    return Color::white.withAlpha(alpha);
}

bool hasPlayedBefore() {
    const int firstLevel = Menu::playedLevels().front();
    return PlayerSave::current->startedLevel1 || CameraControls::levelSaveExists(firstLevel) ||
           Menu::isLevelFinished(firstLevel);
}

} // namespace

void Menu::loadLevel(int level, bool directLevelId) {
    Log::info("Loading level: " + std::to_string(level));
    if (!canLevelBePlayed(level, directLevelId) || loadLevelSignal != NoLoad) return;
    signalLoad(directLevelId ? level : playedLevels()[level - 1]);
}

void Menu::signalLoad(int levelId) {
    loadLevelSignal = levelId;
    loadLevelSignalTimestamp = Time::now();
}

void Menu::handOverLoad() {
    // `HandedOver` has to lie below `NoLoad`: this test then stops a second hand-over, while
    // `loadLevel` still refuses new requests.
    if (loadLevelSignal <= NoLoad || !timerDone(loadLevelSignalTimestamp, FadeTime)) return;
    if (std::exchange(skipFrame, false)) return;
    ShowAdAndLoadLevel::levelToLoad = std::exchange(loadLevelSignal, HandedOver);
    Scenes::load("Ads");
}

void Menu::showOverlay(Color color) {
    screenOverlay->color = color;
    screenOverlay->object().setActive(true);
}

// A load outranks the fade at the start. With neither running the overlay is switched off, so a
// transition that shows it must run after this in the same frame.
void Menu::showStartAndLoadFades() {
    float t = 0;
    if (timerLocalTimeUnclamped(loadLevelSignalTimestamp, t, FadeTime))
        showOverlay(white(t));
    else if (!timerLocalTime(startTimestamp, t, StartFadeTime))
        screenOverlay->object().setActive(false);
    else if (lastLevel != -1 && wasLastLevelFinished)
        showOverlay(screenOverlay->color);
    else
        showOverlay(Color::black.withAlpha(1 - t));
}

void Menu::play() {
    if (portalTimestamp >= 0) return;
    portalTimestamp = Time::now();
    AudioPlayer::play2D(Sound(AudioLib::portalEnterMenu));
}

// The flag also diverts a flight that is already under way, although `play` then does nothing.
void Menu::runSecretLevel() {
    goToSecretLevel = true;
    play();
}

void Menu::pushCameras(float distance) {
    // Starts from the stored originals each time, so the offsets don't add up from frame to frame.
    // There must be an original for each camera.
    for (std::size_t i = 0; i < cameras.size(); ++i)
        cameras[i]->setPosition(portalOriginals[i] + cameras[i]->forward() * distance);
}

void Menu::flyIntoPortal() {
    if (portalTimestamp < 0) return;
    const float elapsed = Time::now() - portalTimestamp;
    if (elapsed >= PortalTime) {
        // Cleared first, so the arrival happens once. The rest still runs for this frame and keeps
        // it white, as full white was reached after 0.7 of the 1 second.
        portalTimestamp = -1;
        arriveThroughPortal();
    }
    cameraOffset = smoothDamp(cameraOffset, 1, cameraVelocityIn, PortalTime, Time::delta());
    pushCameras(cameraOffset * PortalDistance);
    showOverlay(white(clamp01(elapsed / PortalWhiteTime)));
}

void Menu::arriveThroughPortal() {
    if (goToSecretLevel) {
        if (loadLevelSignal == NoLoad) signalLoad(TOLVANE_3_SECRET_LEVEL);
        return;
    }
    // Asked before `startedLevel1` is set, since that flag alone makes a player count as
    // returning.
    const bool returning = hasPlayedBefore();
    if (!std::exchange(PlayerSave::current->startedLevel1, true)) PlayerSave::flush();
    if (returning) {
        menuTimestamp = Time::now();
        currentScreen = Screens::LevelSelector;
    } else {
        loadLevel(1, false);
        // The screen is white already, so the load need not wait for its fade.
        loadLevelSignalTimestamp = LongAgo;
    }
}

// It never ends, so that the cameras settle all the way.
void Menu::flyOutOfPortal() {
    // A flight inwards takes precedence, as both move the same cameras through `cameraOffset`.
    if (portalReturnTimestamp < 0 || portalTimestamp >= 0) return;
    cameraOffset = smoothDamp(cameraOffset, 0, cameraVelocityOut, FadeTime, Time::delta());
    pushCameras(cameraOffset * ReturnDistance);
    const float fade = fadeSince(portalReturnTimestamp);
    screenOverlay->color = white(1 - fade);
    if (fade < 1) screenOverlay->object().setActive(true);
}

void Menu::fadeIntoSelector() {
    if (menuTimestamp < 0) return;
    const float fade = fadeSince(menuTimestamp);
    if (fade >= 1) menuTimestamp = -1;
    showOverlay(white(1 - fade));
}

void Menu::levelSelectorBack() {
    menuReturnTimestamp = Time::now();
    AudioPlayer::click();
}

void Menu::fadeOutOfSelector() {
    if (menuReturnTimestamp < 0) return;
    const float fade = fadeSince(menuReturnTimestamp);
    showOverlay(white(fade));
    // The screen changes under full white. From here `flyOutOfPortal` takes over, with the cameras
    // starting at the whole return distance.
    if (fade < 1) return;

    menuReturnTimestamp = -1;
    portalReturnTimestamp = Time::now();
    currentScreen = Screens::Intro;
    cameraOffset = 1;
    cameraVelocityIn = cameraVelocityOut = 0;
    // Both are reset, or the strip would glide from one to the other.
    pageScroll().unitPosition = pageScroll().endPosition = 0;
    lastLevel = -1;
}

} // namespace tolvane
