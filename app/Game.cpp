#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "levels/Episodes.h"
#include "levels/LevelIds.h"
#include "scenery/Effects.h"
#include "scenery/Scene.h"
#include "screens/Screens.h"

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
    registerEpisode6();
    Scenes::setFallback(HomeScene);
}

} // namespace tolvane
