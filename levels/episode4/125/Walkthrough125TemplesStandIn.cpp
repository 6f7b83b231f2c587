#include "levels/episode4/125/Walkthrough125Temples.h"
#include "tools/player/Player.h"

// The plain temples are walked into and out of again: their puzzles wait for the temples' own rooms.
namespace tolvane {

void Walkthrough125Temples::temple2(Player& player) {
    player.tap(Temple2Zoom);
    player.backTo(camPlatoe2);
}

void Walkthrough125Temples::temple3(Player& player) {
    player.tap(Temple3Zoom);
    player.backTo(camPlatoe3);
}

void Walkthrough125Temples::temple4(Player& player) {
    player.tap(Temple4Zoom);
    player.backTo(camPlatoe4);
}

} // namespace tolvane
