#include "core/controller/Steps.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Analytics.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/hints/WalkthroughSystem.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/Menu.h"
#include "shell/menu/ShowAdAndLoadLevel.h"
#include "shell/services/GameServices.h"

#include <algorithm>

namespace tolvane {

using namespace controller;

namespace {

constexpr float StartFadeSpeed = 0.75f, EndFadeSpeed = 1.2f;
constexpr Color EndFadeColor{0.85f, 1, 1};
constexpr float LoadingDotsDelay = 1.2f, LeaveDelay = 2;

constexpr int LevelsOfJuniorExplorer = 9;
constexpr int NoLevel = -1;
constexpr int Endings[] = {Menu::TOLVANE_3_ENDING, Menu::TOLVANE_4_ENDING, Menu::TOLVANE_5_ENDING,
                           Menu::TOLVANE_6_ENDING};

bool isEnding(int id) {
    return std::ranges::count(Endings, id) > 0;
}

/// The level that follows the episode's last regular one. The first two episodes have none, and go to the outro.
int playedEnding() {
    constexpr int FirstEpisodeWithEnding = 2;
    return Menu::episodeIndex < FirstEpisodeWithEnding ? NoLevel : Endings[Menu::episodeIndex - FirstEpisodeWithEnding];
}

/// Where a finished level leads: to a level through the loading scene, or else to a scene.
struct Route {
    int next = NoLevel;
    const char* scene = "MainMenu";
};

/// A level from outside the episode leads to its first level, and a bonus level back to the menu.
Route routeOf(int id) {
    const int position = Menu::getLevelIndex(id);
    if (position == Menu::OUTRO_LEVEL_INDEX)
        return playedEnding() == NoLevel ? Route{.scene = "Outro"} : Route{.next = playedEnding()};
    if (isEnding(id)) return {.scene = "Outro"};
    if (Controls::levelAlreadyCompleted || position + 1 > Menu::OUTRO_LEVEL_INDEX) return {};
    return {.next = Menu::playedLevels()[position + 1]};
}

void leaveLevel() {
    Controls::eraseLevelSave(levelId());
    // A level that was begun earlier is continued from the menu, where it can be started over too. The ending has
    // no choice to offer.
    const Route route = routeOf(levelId());
    if (route.next != NoLevel && (isEnding(route.next) || !Controls::levelSaveExists(route.next))) {
        ShowAdAndLoadLevel::levelToLoad = route.next;
        Scenes::load("Ads");
    } else {
        Scenes::load(route.scene);
    }
}

void showFade(Image* image, Color color, float alpha) {
    if (!image) return;
    setShown(image, alpha > 0);
    if (alpha > 0) image->color = color.withAlpha(clamp01(alpha));
}

void showOverlay(Color color, float alpha, bool blocksPointer) {
    showFade(InGameUI::screenOverlay, color, alpha);
    if (InGameUI::screenOverlay) InGameUI::screenOverlay->blocksPointer = blocksPointer;
}

void reportAchievements() {
    if (Controls::levelNumber == 1) GameServices::saveAchievement(GameServices::achievementFirstSteps);
    const auto finished = std::ranges::count_if(
        Menu::playedLevels(), [](int id) { return entryOfLevel(PlayerSave::current->levelFinished, id) == 1; });
    if (finished == LevelsOfJuniorExplorer) GameServices::saveAchievement(GameServices::achievementJuniorExplorer);
    if (finished == std::ssize(Menu::playedLevels()))
        GameServices::saveAchievement(GameServices::achievementMasterExplorer);
}

} // namespace

void CameraControls::finishLevel(Element* portalCamera) {
    if (hasLevelEnded()) return;
    Menu::finishedLastLevelSignal = true;
    pushCamera(portalCamera);
    limitCameraStackFromHere();
    emptyInventory();
    levelEndTimestamp = LevelTime::time;

    levelAlreadyCompleted = std::exchange(entryOfLevel(PlayerSave::current->levelFinished), 1) != 0;
    PlayerSave::flush();
    AudioPlayer::stopSoundtrack();
    AudioPlayer::play2D(Sound(AudioLib::portalEnter));
    Analytics::levelComplete(levelNumber);
    reportAchievements();
    WalkthroughSystem::destroy();
}

void controller::routeLevelEnd() {
    const float sinceEnd = Controls::hasLevelEnded() ? LevelTime::time - Controls::levelEndTimestamp : 0;
    if (const float startFade = 1 - secondsSinceStart() * StartFadeSpeed; startFade > 0)
        showOverlay(Color::white, startFade, false);
    else
        showOverlay(EndFadeColor, sinceEnd * EndFadeSpeed, sinceEnd > 0);

    if (sinceEnd > LoadingDotsDelay && routeOf(levelId()).next != NoLevel)
        showFade(InGameUI::loadingEllipses, Color::white, (sinceEnd - LoadingDotsDelay) * EndFadeSpeed);
    if (sinceEnd > LeaveDelay) leaveLevel();
}

} // namespace tolvane
