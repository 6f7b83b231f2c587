#pragma once

namespace tolvane {

/// Fills the level table with an episode's levels.
void registerEpisode6();

} // namespace tolvane
