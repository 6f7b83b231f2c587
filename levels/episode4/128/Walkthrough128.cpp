/*
 * Plays level 128 from its first zoom to its portal as a fixed run of taps, slides and waits. The
 * route in play() hands a board number and the move list of the same index to playSliders() on
 * island A or playWaves() on island B. Those two turn table entries into gestures on the level's
 * own elements and wait after each move, because the next move counts on the arrangement the last
 * one left. The order of the route matters too: both islands yield a key, and the two keys are
 * placed before the portal key is taken. The specialisation of walkThrough at the end is the way
 * in.
 */
#include "levels/episode4/128/Level128.h"
#include "levels/episode4/128/Solutions128.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace tolvane {
namespace {

// Inherits only to bring the level's elements and the move tables into scope unqualified; its own
// members are all static, so no object is needed.
struct Walkthrough128 : Level128, Solutions128 {

    // Both conditions must hold: no exchange is under way and no button is still off its zero
    // position.
    static bool atRest(const WaveBoard& board) {
        return !exchanging() && std::ranges::all_of(board.buttons, [](const Element* b) { return b->current == 0; });
    }

    // The indices in the moves belong to this one board, so number and moves must be passed as a
    // pair.
    static void playWaves(Player& player, int number, const std::vector<WaveMove>& moves) {
        const WaveBoard& board = waveBoards[number];
        for (const WaveMove& move : moves) {
            if (const Press* press = std::get_if<Press>(&move)) {
                player.tap(board.buttons[std::size_t(press->button)]);
            } else {
                // With two kinds of move, whatever is not a Press must be a Swap; a third kind
                // added to the variant would make this get throw.
                const Swap swap = std::get<Swap>(move);
                // The game keeps the pick, but the two taps are one move of the hand.
                player.asOneGesture("exchange", [&] {
                    player.tap(board.tiles[std::size_t(swap.blocker)]);
                    player.tap(board.tiles[std::size_t(swap.with)]);
                });
            }
            player.waitUntil([&] { return atRest(board); }, "the board is at rest");
        }
    }

    // The first two moves of sliders[0], Stop{1} and Walk{5, 0}, slide the handle to 0.5, wait for
    // it, then tap tile 5 and tile 0.
    static void playSliders(Player& player, int number, const std::vector<SliderMove>& moves) {
        const SliderBoard& board = sliderBoards[number];
        for (const SliderMove& move : moves) {
            if (const Stop* stop = std::get_if<Stop>(&move)) {
                // Stops 0, 1 and 2 become 0, 0.5 and 1. The cast comes before the division, since
                // in whole numbers stop 1 would give 0.
                player.slide(board.handle, float(stop->stop) / 2);
                // The handle is compared within 0.001 rather than exactly, and the next move is
                // held back until it has arrived.
                player.waitUntil([&] { return closeEnough(board.handle->current, float(stop->stop) / 2, 0.001f); },
                                 "the handle rests on its stop");
                continue;
            }
            const Walk walk = std::get<Walk>(move);
            player.asOneGesture("walk", [&] {
                player.tap(board.tiles[std::size_t(walk.piece)]);
                player.tap(board.tiles[std::size_t(walk.emptyTile)]);
            });
            // An empty path alone is not enough; the exchange must have ended as well before the
            // next slide or walk.
            player.waitUntil([&] { return board.path.empty() && !exchanging(); }, "the piece has walked its way");
        }
    }

    static void play(Player& player) {
        player.quest(Quest::MoveIslandA);
        player.tap(BridgeZoom, IslandCrossZoom);
        player.tap(Pot40);
        player.tap(note1);
        player.tap(IslandCtrlZoom);
        player.slide(ACtrlLever, 1);
        // The lever only starts the island moving, so the route waits for its end position before
        // zooming in on it.
        player.waitUntil([] { return isAtEnd(IslandA); }, "island A has come in");

        player.quest(Quest::SolveLeftPuzzle1);
        player.back();
        player.tap(IslandAZoom, PuzzleA1Zoom);
        // The clue is prose only and does not steer the moves, which come from the table; a change
        // to the board's solution has to be made in both.
        player.clue({.question =
                         "On the first board of the island with the terraces, which numbered piece must stand in "
                         "each of the three cells of the sliding rail over the board?",
                     .puzzle = camPuzzleA1,
                     .shownIn = {camPuzzleA1},
                     .answer = "From the left: three pips, one pip, two pips"});
        playSliders(player, 0, sliders[0]);

        player.quest(Quest::SolveLeftPuzzle2);
        // The first board's way is shut once it is solved; the second board is reached from the island as well.
        player.back();
        player.tap(PuzzleA2Zoom);
        player.clue({.question = "On the second board, which numbered piece must stand in each cell of the rail?",
                     .puzzle = camPuzzleA2,
                     .shownIn = {camPuzzleA2},
                     .answer = "From the left: two pips, one pip, three pips"});
        playSliders(player, 1, sliders[1]);

        player.quest(Quest::SolveLeftPuzzle3_GetKeyA);
        // The third board is tapped straight from the second, without the step back that was
        // needed after the first.
        player.tap(PuzzleA3Zoom);
        player.clue({.question = "On the third board, which numbered piece must stand in each of the four cells of the "
                                 "rail?",
                     .puzzle = camPuzzleA3,
                     .shownIn = {camPuzzleA3},
                     .answer = "From the left: four pips, one pip, two pips, three pips"});
        playSliders(player, 2, sliders[2]);
        // Half of the board's travel is enough to go on to the key; the wait does not last until
        // the end.
        player.waitUntil([] { return PuzzleA3->current >= 0.5f; }, "the board has slid aside from the key");
        player.tap(AKeyPickUp);

        player.aside();
        player.tap(ZipAZoom);
        // The ride changes the view, so the next taps wait until island A's camera is the current
        // one.
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camIslandA; }, "the rope has come home");
        player.tap(note2cubeButton);
        player.tap(note2);

        player.quest(Quest::MoveIslandB);
        player.back();
        player.tap(IslandCtrlZoom);
        player.slide(BCtrlLever, 1);
        player.waitUntil([] { return isAtEnd(IslandB); }, "island B has come in");

        player.quest(Quest::SolveRightPuzzle1);
        player.back();
        player.tap(IslandBZoom, PuzzleB1Zoom);
        player.clue({.question = "On the first board of the island with the platforms, where must each numbered tile "
                                 "end, and how do the buttons and the dark tile get it there?",
                     .puzzle = camPuzzleB1,
                     .shownIn = {camPuzzleB1},
                     .answer = "One pip top left, two pips top right; move the dark tile into the lower left cell, "
                               "then push left and up"});
        // The table's Swap{0, 3}, Press{0}, Press{1} is the clue's answer in the same order: the
        // dark tile first, then left, then up.
        playWaves(player, 0, waves[0]);

        player.quest(Quest::SolveRightPuzzle2);
        player.tap(PuzzleB2Zoom);
        player.clue({.question = "On the second board of the island with the platforms, in which cells of the grid "
                                 "must the numbered tiles end?",
                     .puzzle = camPuzzleB2,
                     .shownIn = {camPuzzleB2},
                     .answer = "Bottom row: one pip on the left, three pips in the middle, two pips on the right"});
        playWaves(player, 1, waves[1]);

        player.quest(Quest::SolveRightPuzzle3_GetKeyB);
        player.tap(PuzzleB3Zoom);
        player.clue({.question = "On the third board, in which cells of the four-by-four grid must the numbered tiles "
                                 "end?",
                     .puzzle = camPuzzleB3,
                     .shownIn = {camPuzzleB3},
                     .answer = "Along the diagonal from the top right: three pips, then two pips, then four pips, then "
                               "one pip at the bottom left"});
        playWaves(player, 2, waves[2]);
        player.waitUntil([] { return PuzzleB3->current >= 0.5f; }, "the board has slid aside from the key");
        player.tap(BKeyPickUp);

        player.aside();
        player.tap(ZipBZoom);
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camIslandB; }, "the rope has come home");
        // Five taps go to the same element with no wait between them, and the note is tapped only
        // after the fifth.
        for (int turn = 0; turn < 5; ++turn) player.tap(StatueCircle);
        player.tap(note3);

        player.quest(Quest::PlaceKeys_GetPortalKey);
        player.back(2);
        player.tap(RoomZoom);
        // Both keys were picked up on the islands earlier in the route, and both are placed before
        // the portal key is tapped.
        player.use(Items::KeyA, AKeyBase);
        player.use(Items::KeyB, BKeyBase);
        player.tap(portalKeyPickUp);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(PortalZoom);
        player.use(Items::PortalKey, portalKeyTarget);
        player.aside();
        player.tap(portal);
    }
};

} // namespace

// Stands outside the unnamed namespace because a specialisation must belong to the namespace of
// its template, while the struct it calls stays private to this source.
template <>
void walkThrough<128>(Player& player) {
    Walkthrough128::play(player);
}

} // namespace tolvane
