#include "shell/menu/Menu.h"

// The build names the episode here alone, so that choosing another one compiles no more than this file.
#ifndef TOLVANE_EPISODE
#error "The build names the episode that the menu offers, 1 to 6"
#endif
static_assert(TOLVANE_EPISODE >= 1 && TOLVANE_EPISODE <= 6, "There are six episodes");

namespace tolvane {

constinit const int Menu::episodeIndex = TOLVANE_EPISODE - 1;

} // namespace tolvane
