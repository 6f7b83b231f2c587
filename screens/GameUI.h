#pragma once

namespace tolvane {

/// The scene "GameUI", which lies over every level. While the player plays, it keeps to the top and bottom edges.
void buildGameUIScene();

} // namespace tolvane
