#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "screens/Screens.h"
#include "shell/EngineNames.h"

namespace tolvane {

void registerGame() {
    defineScreens();
    Scenes::setFallback(HomeScene);
}

} // namespace tolvane
