#pragma once

namespace tolvane {

/// Fill the level table with an episode's levels.
void registerEpisode1();
void registerEpisode2();
void registerEpisode3();
void registerEpisode4();
void registerEpisode5();
void registerEpisode6();

} // namespace tolvane
