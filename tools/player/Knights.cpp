/*
 * Finds knight's ways by a breadth-first search and walks them by tapping glows. leadKnight asks
 * knightLeaps for one way per target, each starting where the last ended.
 */
#include "tools/player/Knights.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <vector>

namespace tolvane {
namespace {

// Nothing after the first 0 counts: in 3, 0, 7 the 7 is not found.
bool among(std::span<const int> squares, int square) {
    for (int listed : squares) {
        if (listed == 0) return false;
        if (listed == square) return true;
    }
    return false;
}

// Squares 1 and 8 lie one row and two columns apart, a leap; 5 and 8 lie one row and one column
// apart, which is none.
bool leap(int from, int to) {
    const int rows = std::abs((to - 1) / 5 - (from - 1) / 5), columns = std::abs((to - 1) % 5 - (from - 1) % 5);
    return (rows == 1 && columns == 2) || (rows == 2 && columns == 1);
}

} // namespace

std::vector<int> knightLeaps(int squares, int from, int to, std::span<const int> holes, std::span<const int> barred) {
    // Also marks the squares already reached. Since they are queued in order of distance, the
    // first way found to a square is a shortest one.
    std::map<int, int> cameFrom{{from, 0}};
    std::deque<int> open{from};
    while (!open.empty()) {
        const int square = open.front();
        open.pop_front();
        if (square == to) break;
        for (int next = 1; next <= squares; ++next) {
            if (!leap(square, next) || among(holes, next) || cameFrom.contains(next) || among(barred, next)) continue;
            cameFrom[next] = square;
            open.push_back(next);
        }
    }
    if (!cameFrom.contains(to)) return {};
    std::vector<int> way;
    // Runs back from the goal, so the way holds `to` but not `from`, and is empty when the two are
    // the same.
    for (int square = to; square != from; square = cameFrom[square]) way.insert(way.begin(), square);
    return way;
}

void leadKnight(Player& player, std::span<Element* const> glowsNow, int start, std::span<const int> targets,
                std::span<const int> holes) {
    // The level lays its lists again when the program restarts, and its elements keep their places.
    const std::vector<Element*> glows(glowsNow.begin(), glowsNow.end());
    int at = start;
    for (std::size_t j = 0; j < targets.size() && targets[j] > 0; ++j) {
        std::vector<int> barred;
        for (std::size_t later = j + 1; later < targets.size() && targets[later] > 0; ++later)
            if (targets[later] != targets[j]) barred.push_back(targets[later]);
        const std::vector<int> way = knightLeaps(int(glows.size()), at, targets[j], holes, barred);
        player.expect(!way.empty(), "the knight can reach its next target");
        for (int square : way) player.tap(glows[std::size_t(square - 1)]);
        at = targets[j];
    }
}

} // namespace tolvane
