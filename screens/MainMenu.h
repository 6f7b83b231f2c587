#pragma once

namespace tolvane {

/// The game's home: the portal at dusk, the level selector and their dialogs.
void buildMainMenuScene();

} // namespace tolvane
