#pragma once

namespace tolvane {

class Player;

/// From the first view of a fresh level 188 through the hangar, until the loading scene is asked for level 193.
void walkSecretWayOf188(Player& player);

} // namespace tolvane
