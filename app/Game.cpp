#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "shell/EngineNames.h"

namespace tolvane {

void registerGame() {
    Scenes::setFallback(HomeScene);
}

} // namespace tolvane
