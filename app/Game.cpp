#include "app/Game.h"

#include "core/CameraControls.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Scenes.h"
#include "levels/Episodes.h"
#include "levels/LevelIds.h"
#include "scenery/Effects.h"
#include "scenery/Scene.h"
#include "screens/Screens.h"
#include "shell/menu/Menu.h"
#include "shell/save/PlayerSave.h"
#include "shell/services/GameServices.h"
#include "shell/services/Publisher.h"

namespace tolvane {
namespace {

template <int... Ids>
void defineLevelScenes(std::integer_sequence<int, Ids...>) {
    (Scenes::define(levelSceneName(Ids), buildLevelScene<Ids>), ...);
}

} // namespace

std::string levelSceneName(int levelId) {
    return "Level" + std::to_string(levelId);
}

void registerGame() {
    defineScreens();
    defineEffectTemplates();
    defineLevelScenes(LevelsWithScene{});
    registerEpisode1();
    registerEpisode2();
    registerEpisode3();
    registerEpisode4();
    registerEpisode5();
    registerEpisode6();
    Scenes::setFallback(HomeScene);
}

void startProgram(std::string_view scene) {
    // A fixture of a few boxes defines the screens alone, so the game is registered whenever the scene is missing.
    if (!Scenes::exists(HomeScene) || !Scenes::exists(scene)) registerGame();
    Loop::reset();
    PlayerSave::forget();
    GameServices::forget();
    Publisher::forget();
    Menu::forget();
    Random::shared() = Random();
    Scenes::load(scene);
    Loop::applyLoads();
}

void startLevel(int levelId) {
    startProgram(levelSceneName(levelId));
    Loop::step();
    if (!Menu::isSecretLevel(levelId)) return;
    CameraControls::loadLevel();
    Loop::applyLoads(); // A damaged save asks for the scene afresh.
}

} // namespace tolvane
