#pragma once

#include "tools/dev/Play.h"

namespace tolvane {

/// Plays the level's walkthrough and writes a film of each quest into the level's hint archive in `folder`.
/// It is not won unless every quest of the level has its film.
PlayResult recordHints(int levelId, const std::string& folder);

} // namespace tolvane
