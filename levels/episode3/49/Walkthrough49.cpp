/*
 * Plays level 49 from its first note to the lit portal by driving a Player, and words the answers
 * to its clues on the way. The script in play is one straight run: it names a quest, moves to a
 * view, gives a clue, acts, then waits for the level to answer before the next step relies on it.
 * Keypad presses and their written answers are both read from the same codes table, so they agree.
 * The moves on the tile boards are written out twice, once for the answer and once as taps, and
 * the two must be kept in step.
 */
#include "levels/episode3/49/Level49.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvane {
namespace {

// Deriving from Level49 lets the script use the level's names unqualified. The functions are
// static and no instance is made, so what they and their captureless lambdas name must be
// reachable without an object.
struct Walkthrough49 : Level49 {
    /// A keypad's code as the keys of its list want it, each key by its number.
    static std::vector<int> codeFor(int keypad, const ElementList& keys) {
        // The grid gives the row and column of a key, and the code is looked up at that same
        // place. The grid and the code table of a keypad must therefore have the same shape, with
        // keypad a valid index into codes.
        const ElementGrid grid = keypadKeys(keypad);
        std::vector<int> wanted;
        // The outer loop runs over the list, not the grid, so the numbers come out in the list's
        // order. If the list starts with the key at row 1, column 0, the first number is
        // codes[keypad][1][0].
        for (const Element* key : keys)
            for (int row = 0; row < rowCount(grid); ++row)
                for (int column = 0; column < columnCount(grid); ++column)
                    if (grid[row][column] == key) wanted.push_back(codes[std::size_t(keypad)][row][column]);
        // A key that is not in the grid adds no number, which would shift the later ones against
        // their keys. The result pairs with the list only when each listed key stands in the grid
        // exactly once.
        return wanted;
    }

    static void enter(Player& player, int keypad, const ElementList& keys) {
        const std::vector<int> wanted = codeFor(keypad, keys);
        player.setButtons(keys, wanted);
    }

    /// Lifts one tile and then the other, which changes places with it, and waits until both have settled.
    static void exchange(Player& player, int board, const Element* first, const Element* second) {
        // The order of the two taps is the order of the arguments: first is lifted, then second is
        // touched to trade places with it.
        player.tap(first, second);
        // The parameter board hides the level's function of that name, hence the qualified call.
        // The test for an empty list is needed because anyTileMoving returns false when there are
        // no tiles, which would pass for settled.
        player.waitUntil([=] { return !Level49::board(board).swaps.empty() && !anyTileMoving(board); },
                         "the tiles have settled");
    }

    static bool anyTileMoving(int board) {
        // A tile counts as moving while it is animating or while it floats, so a tile that is
        // lifted but still in the air also holds up the wait.
        for (const SwapRotatorPuzzle::Swap& tile : Level49::board(board).swaps)
            if (tile.isAnimating() || tile.isFloating()) return true;
        return false;
    }

    static std::vector<const Element*> flat(const ElementGrid& grid) {
        // Goes row by row, left to right in each row, and skips the null places of the grid, so
        // callers may use the pointers without a check.
        std::vector<const Element*> all;
        for (const auto& row : grid)
            for (const Element* e : row)
                if (e) all.push_back(e);
        return all;
    }

    /// A board of tiles: the exchanges and flips that solve it, in words.
    static std::string tilesAnswer(int board, std::initializer_list<std::pair<const Element*, const Element*>> swaps,
                                   std::initializer_list<const Element*> flips) {
        // Must run before the exchanges it describes, because it reads where the tiles stand at
        // the time of the call. After an exchange the two tiles would be named by each other's
        // places.
        const BoardElements parts = boardElements(board);
        std::vector<const Element*> turners = flat(parts.horizontal);
        // Horizontal turners come first and vertical ones after, in one list, so that a flip is
        // placed among all the turners of the board and not just those of its own kind.
        for (const Element* e : flat(parts.vertical)) turners.push_back(e);
        const std::vector<const Element*> cells = flat(parts.cells);
        std::string text = "Every edge of a tile meeting its own colour, on the next tile or on the turner between, "
                           "mustard with its boss to mustard and burgundy with its bar to burgundy; such as:";
        // Needs at least one cell, since front is taken without a check. On equal distances the
        // strict comparison keeps the earlier cell.
        const auto cellOf = [&](const Element* tile) {
            // A tile stands on the cell nearest it.
            const Element* best = cells.front();
            for (const Element* cell : cells)
                if (distance(cell->gameObject->position(), tile->gameObject->position()) <
                    distance(best->gameObject->position(), tile->gameObject->position()))
                    best = cell;
            return best;
        };
        // Shared by both loops, so the semicolon is left out only before the very first step. One
        // exchange and one flip give "such as: exchange the tile at A with the one at B; flip the
        // turner at C of the turners".
        bool first = true;
        for (auto [a, b] : swaps) {
            text += fmt::format("{} exchange the tile at {} with the one at {}", first ? "" : ";",
                                placeAsSeen(cellOf(a), cells), placeAsSeen(cellOf(b), cells));
            first = false;
        }
        for (const Element* turner : flips) {
            text +=
                fmt::format("{} flip the turner at {} of the turners", first ? "" : ";", placeAsSeen(turner, turners));
            first = false;
        }
        return text;
    }

    // The grip is what is taken hold of and the lever is what moves; where a lever is its own
    // grip, callers pass it twice. The slide does not let go by itself, so the release has to
    // follow.
    static void pull(Player& player, const Element* grip, const Element* lever) {
        player.slide(grip, lever, 0.85f);
        player.release();
    }

    /// A keypad's code as rows of keys, X pressed in and . not, the top row first.
    static std::string rowsOf(int keypad) {
        std::string rows;
        // A row of 1, 0, 1 becomes "X.X"; any number but zero counts as pressed. The line break
        // goes in before a row, and only once there is text, so the answer does not open with an
        // empty line.
        for (const auto& row : codes[std::size_t(keypad)]) {
            if (!rows.empty()) rows += '\n';
            for (int key : row) rows += key ? 'X' : '.';
        }
        return rows + "\n(or the exact negative)";
    }

    // The view with the keypad and the view that shows its code are passed apart because they
    // often differ; the left post, for one, passes camLeft for both.
    static void clueOf(Player& player, int keypad, std::string_view question, const Element* puzzle,
                       const Element* shownIn) {
        player.clue({.question = question,
                     .puzzle = puzzle,
                     .shownIn = {shownIn},
                     .answer = rowsOf(keypad),
                     .notes = {"t3level8Note1"}});
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.expectOutOfReach(startTopZoom);

        // The mast beside the landing shows the door's code.
        player.quest(Quest::OpenFirstDoor);
        clueOf(player, 0,
               "Which of the nine keys in the door must be pressed in? Draw the three rows, X for pressed and . for "
               "not.",
               camDoor1, camAnimationStart);
        player.tap(doorStartZoom);
        enter(player, 0, p0bList);
        player.waitUntil([] { return isAtEnd(doorStart); }, "the landing's door is up");

        // On the left of the yard: the lid's lever, the keypad under it with the mast's code, the causeway, and the
        // two levers of the house's door.
        player.aside();
        player.tap(startTopZoom, portalKeysZoom);
        player.tap(note2);
        player.back();
        player.quest(Quest::LeftTempleDoor);
        player.tap(centerLeftZoom);
        player.expectOutOfReach(overLeftZoom);
        pull(player, lid2LeverZoom, lid2Lever);
        // The keypad rises only after the lever is pulled, so its keys are not set until the
        // holder has come to its end.
        player.waitUntil([] { return isAtEnd(buttonPuzzle2Holder); }, "the left keypad is up");
        clueOf(player, 2,
               "Which keys of the keypad that rose from the left post must be pressed in? Draw its rows, X for pressed "
               "and . for not.",
               camLeft, camLeft);
        enter(player, 2, p2bList);
        player.waitUntil([] { return isAtEnd(bridgeLeft); }, "the left causeway is up");
        player.back();
        player.tap(overLeftZoom);
        pull(player, leveBigDL1, leveBigDL1);
        pull(player, leveBigDL2, leveBigDL2);
        // Both levers are pulled before this one wait, which watches bigDoorLeft2 alone.
        player.waitUntil([] { return isAtEnd(bigDoorLeft2); }, "the left house is open");

        // The back wall carries the code of the panel on it.
        player.quest(Quest::KeypadLeft);
        player.tap(templeLeftUpZoom);
        player.inspect(tLeftPuzzleRightZoom);
        clueOf(player, 3,
               "Which keys of the panel in the left house must be pressed in? Draw its rows, X for pressed and . for "
               "not.",
               camLeftLeft, camRightRight);
        player.tap(tLeftPuzzleLeftZoom);
        enter(player, 3, pTLbList);
        // Waits for the quest to close and not for a moving part, as the first tile board does
        // further on.
        player.waitUntil([] { return !isQuestOpen(Quest::KeypadLeft); }, "the panel is solved");
        player.settle();

        // The second column carries the code of the column of keys.
        player.quest(Quest::KeypadRight);
        player.back();
        player.inspect(tLeftColumnLeftZoom);
        clueOf(player, 4,
               "Which keys of the column in the left house must be pressed in? Draw its rows from the highest keys "
               "down, X for pressed and . for not.",
               camColumnRight, camColumnLeft);
        player.tap(tLeftColumnRightZoom);
        enter(player, 4, columnbList);
        player.waitUntil([] { return isAtEnd(cellingLeft); }, "the left ceiling is down");
        player.settle();

        player.quest(Quest::TakeKey);
        player.back();
        player.tap(tLeftTopZoom);
        // Has to stand before the clasp is slid, because the same key is tapped as soon as the
        // clasp is open.
        player.expectOutOfReach(item_PortalKey);
        player.slide(doorKeyLeft, 0.85f);
        player.release();
        player.waitUntil([] { return isAtEnd(doorKeyLeft); }, "the seat's clasp is open");
        player.tap(item_PortalKey);

        player.quest(Quest::RightTempleDoor);
        player.backTo(camSquare);
        player.tap(centerRightZoom);
        pull(player, lid1LeverZoom, lid1Lever);
        player.waitUntil([] { return isAtEnd(buttonPuzzle1Holder); }, "the right keypad is up");
        clueOf(
            player, 1,
            "Which keys of the keypad that rose from the right post must be pressed in? Draw its rows, X for pressed "
            "and . for not.",
            camRight, camRight);
        enter(player, 1, p1bList);
        player.waitUntil([] { return isAtEnd(bridgeRight); }, "the right causeway is up");
        player.back();
        player.tap(overRightZoom);
        pull(player, leveBigDR1, leveBigDR1);
        pull(player, leveBigDR2, leveBigDR2);
        player.waitUntil([] { return isAtEnd(bigDoorRight2); }, "the right house is open");

        // The first board: the middle tile to the left, and the right turner flipped.
        player.quest(Quest::SolvePuzzle1);
        player.tap(templeRightUpZoom, tRightInsideLZoom);
        player.slide(leverPuzzleLeft, 0.85f);
        player.release();
        player.waitUntil([] { return isAtEnd(leftPuzzleHider); }, "the first board is uncovered");
        player.settle();
        player.clue({.question =
                         "The first board in the right house has slate tiles edged in mustard and burgundy, with "
                         "little turners between them. How must it be set?",
                     .puzzle = camRightInsideP1,
                     .shownIn = {camRightInsideP1},
                     .answer = tilesAnswer(0, {{moverRP1_2, moverRP1_1}}, {rotatorRP1_2}),
                     .notes = {"t3level8Note3"}});
        exchange(player, 0, moverRP1_2, moverRP1_1);
        player.tap(rotatorRP1_2);
        player.waitUntil([] { return !isQuestOpen(Quest::SolvePuzzle1); }, "the first board is solved");
        player.settle();

        player.quest(Quest::SolvePuzzle2);
        player.back();
        player.waitUntil([] { return isAtEnd(rightPuzzleHider); }, "the second board is uncovered");
        player.tap(tRightInsideRZoom);
        player.settle();
        player.clue({.question = "The second board of tiles and turners in the right house: how must it be set?",
                     .puzzle = camRightInsideP2,
                     .shownIn = {camRightInsideP2},
                     .answer = tilesAnswer(1, {{moverRP2_4, moverRP2_2}}, {rotatorRP2_2, rotatorRP2_1}),
                     .notes = {"t3level8Note3"}});
        exchange(player, 1, moverRP2_4, moverRP2_2);
        player.tap(rotatorRP2_2);
        player.tap(rotatorRP2_1);
        player.waitUntil([] { return isAtEnd(cellingRight); }, "the right ceiling is down");
        player.settle();

        player.quest(Quest::TakePortalDowner);
        player.back();
        player.tap(tRightInsideUpZoom);
        player.expectOutOfReach(item_PortalDowner);
        player.settle();
        // The three pairs share no tile: 5 with 2, 6 with 3, 8 with 4. Places read once, before
        // the first exchange, therefore stay true for all three steps of the answer.
        player.clue(
            {.question = "The board of tiles and turners up in the right house: how must it be set?",
             .puzzle = camRightTop,
             .shownIn = {camRightTop},
             .answer = tilesAnswer(2, {{moverRP3_5, moverRP3_2}, {moverRP3_6, moverRP3_3}, {moverRP3_8, moverRP3_4}},
                                   {rotatorRP3_10}),
             .notes = {"t3level8Note3"}});
        exchange(player, 2, moverRP3_5, moverRP3_2);
        exchange(player, 2, moverRP3_6, moverRP3_3);
        exchange(player, 2, moverRP3_8, moverRP3_4);
        player.tap(rotatorRP3_10);
        player.waitUntil([] { return isAtEnd(doorKey1); }, "the niche is open");
        player.tap(item_PortalDowner);

        // The turner carved on the slab is held on edge: turned back each time before it comes to rest, the bottom
        // row's left turner stays balanced until the slab slides away.
        player.aside();
        player.expectOutOfReach(note3);
        // Even swings wait for current to reach 0.32 and odd ones for it to fall to 0.18, so swing
        // 0 goes up, swing 1 comes down, and so on around 0.25. Both waits also end once note3 is
        // usable, or a swing under way at that moment might never reach its mark. The bound of 40
        // keeps the loop finite; if it runs out, the wait on note3Hider is what decides.
        for (int swing = 0; swing < 40 && !note3->usable; ++swing) {
            player.tap(rotatorRP3_11);
            if (swing % 2 == 0)
                player.waitUntil([] { return rotatorRP3_11->current >= 0.32f || note3->usable; }, "it swings over");
            else
                player.waitUntil([] { return rotatorRP3_11->current <= 0.18f || note3->usable; }, "it swings back");
        }
        player.waitUntil([] { return isAtEnd(note3Hider); }, "the slab has slid away");
        player.tap(note3);

        player.quest(Quest::UseKey);
        player.backTo(camSquare);
        player.tap(portalKeysZoom);
        player.use(Items::PortalDowner, portalDownerPlace);
        // The portal comes in two stages: its zoom becomes usable first, and only after that view
        // is entered and the column is at its end is the key put in.
        player.waitUntil([] { return portalZoom->usable; }, "the portal comes down");
        player.tap(portalZoom);
        player.waitUntil([] { return isAtEnd(portalColumn); }, "the portal is down");
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

// An explicit specialization has to stand in a namespace enclosing its template, so it sits
// outside the unnamed one, which keeps Walkthrough49 local to this source. As a full
// specialization it is an ordinary function and may be defined only once in the program.
template <>
void walkThrough<49>(Player& player) {
    Walkthrough49::play(player);
}

} // namespace tolvane
