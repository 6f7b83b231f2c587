#pragma once

#include "tools/player/Player.h"

#include <span>

namespace tolvane {

/// The shortest run of knight's leaps from one square to another over a board of squares, five to a row, numbered
/// from 1, leaving out the squares that the board lacks and those that the knight may not land on yet. Empty when
/// there is none. Both lists end at their first 0.
std::vector<int> knightLeaps(int squares, int from, int to, std::span<const int> holes, std::span<const int> barred);

/// Leads a board's knight from `start` through its targets in their order (the list ends at its first 0), by taps on
/// the glows of the squares that it leaps to, square n's glow at index n - 1. A later target is never landed on before
/// its turn, since its square stays dark until then.
void leadKnight(Player& player, std::span<Element* const> glows, int start, std::span<const int> targets,
                std::span<const int> holes);

} // namespace tolvane
