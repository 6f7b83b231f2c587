#pragma once

#include "levels/episode4/125/Level125.h"

namespace tolvane {

class Player;

/// The temples of plateaus 2, 3 and 4 as a player goes through them. Each starts at the plateau's view
/// (`camPlatoe2`, `camPlatoe3`, `camPlatoe4`), walks into the temple, solves its three puzzles and pulls its laser's
/// lever, each under its own quest, and comes back to the plateau's view.
struct Walkthrough125Temples : Level125 {
    static void temple2(Player& player);
    static void temple3(Player& player);
    static void temple4(Player& player);
};

} // namespace tolvane
