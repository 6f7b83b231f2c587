/*
 * Plays the puzzles of three temples through a `Player` and states for each puzzle a clue with its
 * question and answer. The prism boards are solved by search: `prismTaps` works out the taps from
 * the board's target and `solveBoard` makes them. The tile exchanges and switch presses are
 * written out as numbers in the temple methods and played by `exchangeOn` and `pressOn`, which
 * watch the level's static state to know when the next move can be made. In each temple the first
 * two puzzles end with `back`, while the third goes straight on to the lever.
 */
#include "levels/episode4/125/Walkthrough125Temples.h"
#include "tools/player/Player.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tolvane {
namespace {

using W = Walkthrough125Temples;

/// The fewest taps that bring a prism board from all fields at 0 to its target, by the board's own rule.
std::vector<int> prismTaps(const Level125::Code& target) {
    // Packs the nine values into one number in base 4, the first value highest: a board of zeros
    // that ends in 1 and 2 gives 1 * 4 + 2 = 6. Boards stay distinct only while each value lies in
    // 0 to 3; the largest key is then 4^9 - 1 = 262143.
    const auto key = [](const Level125::Code& values) {
        int k = 0;
        for (int v : values) k = k * 4 + v;
        return k;
    };
    std::map<int, std::pair<int, int>> cameFrom; // state -> (previous state, prism tapped)
    std::deque<Level125::Code> open{Level125::Code{}};
    // The start has no board before it. Its -1 is what ends the walk back below.
    cameFrom[0] = {-1, -1};
    while (!open.empty()) {
        const Level125::Code at = open.front();
        open.pop_front();
        // Boards leave the queue in order of their number of taps, so no shorter way to the target
        // is left to find.
        if (at == target) break;
        for (int prism = 0; prism < 9; ++prism) {
            Level125::Code next = at;
            Level125::raisePrism(next, prism);
            // A board is recorded when it is queued, not when it is taken out, so it keeps its
            // first and shortest way and is queued once.
            if (cameFrom.contains(key(next))) continue;
            cameFrom[key(next)] = {key(at), prism};
            open.push_back(next);
        }
    }
    std::vector<int> taps;
    // Goes back from the target to the start and puts each tap before the later ones. A target of
    // zeros gives an empty list; for a target that the search did not reach, `at` throws.
    for (int k = key(target); cameFrom.at(k).first >= 0; k = cameFrom.at(k).first)
        taps.insert(taps.begin(), cameFrom.at(k).second);
    return taps;
}

/// The pips that a board wants at its prisms' tops, row by row from the top.
std::string rowsOf(const Level125::Code& target) {
    std::string rows;
    for (int i = 0; i < 9; ++i) {
        rows += std::to_string(target[std::size_t(i)]);
        // The values 1 2 3 0 1 2 3 0 1 become "1 2 3; 0 1 2; 3 0 1", with nothing after the last.
        rows += i == 8 ? "" : i % 3 == 2 ? "; " : " ";
    }
    return rows;
}

// The board must be untouched when this is called, because `prismTaps` counts from all fields at
// 0.
void solveBoard(Player& player, int board) {
    const Level125::PrismGrid& grid = Level125::prismGrids[board];
    // A copy: the level makes its lists anew as it starts again.
    for (const int prism : prismTaps(grid.target)) {
        const ElementList prisms = grid.prisms;
        player.tap(prisms[std::size_t(prism)]);
    }
}

/// Each exchange sends the picked tile, one with marks, to the place of its partner.
struct Exchange {
    int picked, partner;
};

// The numbers are indexes into the board's tile list. The exchanges are played one after the
// other, in the order given.
void exchangeOn(Player& player, int board, std::initializer_list<Exchange> exchanges) {
    for (const Exchange& move : exchanges) {
        const ElementList tiles = Level125::tileBoards[board].tiles;
        // The game keeps no tile picked when it closes, so the pick and its partner are one gesture.
        player.asOneGesture("exchange", [&player, &tiles, &move] {
            player.tap(tiles[std::size_t(move.picked)]);
            player.tap(tiles[std::size_t(move.partner)]);
        });
        // The level holds the two tiles in these fields while they move. Both must be null again
        // before the next pick, or it would fall into a running exchange.
        player.waitUntil([] { return !W::squareSwap1 && !W::squareSwap2; }, "the tiles have changed places");
    }
}

void pressOn(Player& player, int board, std::initializer_list<int> presses) {
    for (const int s : presses) {
        // One press can turn over several switches, so the wait covers the whole board: a single
        // switch at 0.4 holds the next press back. Nothing waits after the last press.
        player.waitUntil(
            [board] {
                for (const Element* button : Level125::switchPanels[board].switches)
                    if (!Level125::closeEnough(button->current, 0) && !Level125::closeEnough(button->current, 1))
                        return false;
                return true;
            },
            "the board's switches are at rest");
        player.tap(Level125::switchPanels[board].switches[std::size_t(s)]);
    }
}

} // namespace

// The text of each answer is built from `temple2Correct1` to `temple2Correct3`, but the taps come
// from the target held in `prismGrids`, so a changed board must agree in both.
void Walkthrough125Temples::temple2(Player& player) {
    player.quest(Quest::SolveTemple2Puzzle1);
    player.tap(Temple2Zoom, T2Puzzle1Zoom);
    player.clue({.question = "How many pips must each of the first board's nine prisms show at its top, row by row "
                             "from the top?",
                 .puzzle = camT2Puzzle1,
                 .shownIn = {camT2Puzzle1},
                 .answer = rowsOf(temple2Correct1) + ": the gold pips over each prism"});
    solveBoard(player, 0);
    player.back();

    player.quest(Quest::SolveTemple2Puzzle2);
    player.tap(T2Puzzle2Zoom);
    player.clue({.question = "How many pips must each of the second board's nine prisms show at its top, row by row "
                             "from the top?",
                 .puzzle = camT2Puzzle2,
                 .shownIn = {camT2Puzzle2},
                 .answer = rowsOf(temple2Correct2) + ": the gold pips over each prism"});
    solveBoard(player, 1);
    player.back();

    player.quest(Quest::SolveTemple2Puzzle3);
    player.tap(T2Puzzle3Zoom);
    player.clue({.question = "How many pips must each of the third board's nine prisms show at its top, row by row "
                             "from the top?",
                 .puzzle = camT2Puzzle3,
                 .shownIn = {camT2Puzzle3},
                 .answer = rowsOf(temple2Correct3) + ": the gold pips over each prism"});
    solveBoard(player, 2);

    player.quest(Quest::PullLever1);
    player.tap(T2CtrlZoom);
    player.slide(Laser1Lever, 1);
    player.backTo(camPlatoe2);
}

void Walkthrough125Temples::temple3(Player& player) {
    player.quest(Quest::SolveTemple3Puzzle1);
    player.tap(Temple3Zoom, T3Puzzle1Zoom);
    player.clue({.question = "Which two tiles must stand in the two gold windows, so that the figure over them shows "
                             "all its grooves lit?",
                 .puzzle = camT3Puzzle1,
                 .shownIn = {camT3Puzzle1},
                 .answer = "The first two tiles of the lower row, in either order: one lights the square's left side "
                           "with its top, its bottom and two half diagonals, the other the rest"});
    // Tiles 0 and 1 stand in the two windows, so tiles 2 and 3, the first two of the lower row,
    // take their places.
    exchangeOn(player, 0, {{2, 0}, {3, 1}});
    player.back();

    player.quest(Quest::SolveTemple3Puzzle2);
    player.tap(T3Puzzle2Zoom);
    player.clue({.question = "Which tile must stand in each of the three gold windows (disc, triangle, square), so "
                             "that every pale groove of the figure is lit and none of those with a cross? A tile in a "
                             "window lights the grooves drawn bold on its face beside that window's sign; a groove "
                             "that two tiles light stays lit.",
                 .puzzle = camT3Puzzle2,
                 .shownIn = {camT3Puzzle2},
                 .answer = "Disc: the lower row's second tile; triangle: its third; square: its fourth. Or else disc: "
                           "the lower row's second, triangle: its fourth, square: the tile now in the disc's window "
                           "(both light the groove along the top right)"});
    exchangeOn(player, 1, {{4, 0}, {5, 1}, {6, 2}});
    player.back();

    player.quest(Quest::SolveTemple3Puzzle3);
    player.tap(T3Puzzle3Zoom);
    player.clue({.question = "Which tile must stand in each of the three windows (gold disc, gold triangle, crimson "
                             "square that puts out what its tile shows), so that every pale groove is lit and the one "
                             "with a cross is dark?",
                 .puzzle = camT3Puzzle3,
                 .shownIn = {camT3Puzzle3},
                 .answer = "Disc: the tile that stands there already; triangle: the lower row's third tile; square: "
                           "the lower row's second"});
    // Tile 0 stays in the disc's window. The lower row starts at tile 3, so its third tile is 5
    // and its second is 4.
    exchangeOn(player, 2, {{5, 1}, {4, 2}});

    player.quest(Quest::PullLever2);
    player.tap(T3CtrlZoom);
    player.slide(Laser2Lever, 1);
    player.backTo(camPlatoe3);
}

void Walkthrough125Temples::temple4(Player& player) {
    player.quest(Quest::SolveTemple4Puzzle1);
    player.tap(Temple4Zoom, T4Puzzle1Zoom);
    player.clue({.question = "Which of the first board's three switches must be pressed, so that all three glow?",
                 .puzzle = camT4Puzzle1,
                 .shownIn = {camT4Puzzle1},
                 .answer = "Each of the three once: the gold dots under each switch are the switches that it turns "
                           "over"});
    pressOn(player, 0, {0, 1, 2});
    player.back();

    player.quest(Quest::SolveTemple4Puzzle2);
    player.tap(T4Puzzle2Zoom);
    player.clue({.question = "Which of the second board's three switches must be pressed, so that all three glow?",
                 .puzzle = camT4Puzzle2,
                 .shownIn = {camT4Puzzle2},
                 .answer = "The middle one and the right one, once each"});
    pressOn(player, 1, {1, 2});
    player.back();

    player.quest(Quest::SolveTemple4Puzzle3);
    player.tap(T4Puzzle3Zoom);
    player.clue({.question = "Which of the third board's four switches must be pressed, so that all four glow?",
                 .puzzle = camT4Puzzle3,
                 .shownIn = {camT4Puzzle3},
                 .answer = "The second from the left, once: it turns over the first and the fourth"});
    // Switches are counted from 0 at the left, so 1 is the second one.
    pressOn(player, 2, {1});

    player.quest(Quest::PullLever3);
    player.tap(T4CtrlZoom);
    player.slide(Laser3Lever, 1);
    player.backTo(camPlatoe4);
}

} // namespace tolvane
