/*
 * Plays level 119 from the first zoom to the portal as a fixed script of taps, slides and waits,
 * with a clue recorded before the puzzles it solves. `play` holds the script and hands the
 * repeated work to three helpers: `move` swaps squares on a panel, `stairs` sets pistons and
 * `column` works one button column. The helpers read the level's live state, but the swap lists
 * assume the exact layout left by the steps before them. Waits stand between an action and the
 * step that needs its result, so the order of the calls matters.
 */
#include "levels/episode4/119/Level119.h"
#include "tools/player/Player.h"

#include <utility>

namespace tolvane {
namespace {

// Deriving from Level119 puts the level's elements, lists and puzzle state in reach by their bare
// names. The functions are all static, so the walk runs without an instance of this struct.
struct Walkthrough119 : Level119 {
    /// Each move sends the marked square on the first cell to the second, and whatever stood there to the first. The
    /// walk changes neighbours only, so that the partner, which sinks less deep, passes over no other square.
    static void move(Player& player, const ElementList& squares, const Cells& current,
                     std::initializer_list<std::pair<int, int>> moves) {
        // The pairs run in the order given, and `current` is a reference, so a later pair sees the
        // board as the earlier ones left it. In {1, 2}, {2, 3} the second pair therefore picks up
        // the same square again and brings it to cell 3.
        for (const auto& move : moves) {
            const int from = move.first, to = move.second;
            // The game keeps no square picked when it closes, so the pick and its partner are one gesture.
            player.asOneGesture("exchange", [&] {
                // The list is indexed by piece, not by cell, so the piece now standing on the cell
                // has to be looked up first. Once squares have moved, the two numbers can differ.
                player.tap(squares[std::size_t(PieceSwap::pieceOn(current, from))]);
                player.tap(squares[std::size_t(PieceSwap::pieceOn(current, to))]);
            });
            // The next pair looks up its pieces by cell, so the exchange must be over before the
            // loop goes on.
            player.waitUntil([] { return !swap.isPicked(); }, "the squares have changed places");
        }
    }

    /// Draws each piston to its height, in quarters or thirds of its travel.
    static void stairs(Player& player, const ElementList& pistons, std::initializer_list<int> pistonsMoved,
                       std::initializer_list<int> heights, float steps) {
        // The two lists are read side by side, so `heights` needs at least as many entries as
        // `pistonsMoved`. The iterator moves on even for a piston that is skipped below, which
        // keeps the pairs matched. A height of 3 with `steps` at 4 gives 0.75.
        auto height = heights.begin();
        for (int p : pistonsMoved) {
            Element* piston = pistons[std::size_t(p)];
            const float value = float(*height++) / steps;
            // A piston already at its height is left alone, so a list may name pistons that need
            // no change.
            if (!closeEnough(piston->current, value)) player.slide(piston, value);
        }
    }

    /// Turns the table until the column faces the viewer, draws it out half way and presses its buttons to the
    /// pattern.
    static void column(Player& player, Element* table, float facing, Element* column, const ElementList& buttons,
                       std::span<const int> pattern) {
        // `facing` is a fraction of the table's travel: the callers pass 0, 0.25, 0.5 and 0.75 for
        // the four columns. The turn is left out when the table already stands there.
        if (!closeEnough(table->current, facing)) player.slide(table, table, facing, {1, 0});
        // Drawn out no further than half way while held, a column let go short of there glides the rest itself.
        player.slide(column, 0.45f);
        player.waitUntil([column] { return closeEnough(column->current, 0.5f); }, "the column stands half way out");
        // Button k is set from entry k of the pattern, so both slices must start at the same
        // column and have the same length.
        player.setButtons(buttons, pattern);
        // Waiting for the column's end here keeps the caller from turning the table to the next
        // column while this one is still rising.
        player.waitUntil([column] { return isAtEnd(column); }, "the column has risen");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(TempleLowZoom);
        player.tap(rockNote1);
        player.waitUntil([] { return isAtEnd(rockNote1); }, "the rock has rolled off the page");
        player.tapNoteIcon(note1);
        player.use(Items::Shovel, SSheap);
        player.waitUntil([] { return isAtEnd(SSheap); }, "the heap is dug away");
        player.tap(SSSymbol_3);

        player.quest(Quest::SolveSquarePuzzle1);
        player.tap(LowSquaresZoom);
        player.clue({.question = "Which squares of the Low panel must change places so that each prism counts what the "
                                 "small square under the panel asks?",
                     .puzzle = camLowSquares,
                     .shownIn = {camLowSquares},
                     .answer = "The one-pip square of the top row to the top row's right end, and the one-pip square "
                               "of the second row to the third row's right end",
                     .notes = {"t4level15Note1"}});
        // Cells count along the rows from the top left, four to a row. The square of cell 1 goes
        // by way of 2 to cell 3, the top row's right end, and the square of cell 6 by way of 7 to
        // cell 11, the third row's right end.
        move(player, SquareLow_List, squarePuzzleCurrent1, {{1, 2}, {2, 3}, {6, 7}, {7, 11}});
        player.waitUntil([] { return isAtEnd(TableLowSlab); }, "the slab has slid off the pistons");
        player.settle();

        player.quest(Quest::GetPortalKey);
        player.back();
        player.tap(LowRoom1Zoom);
        player.clue({.question =
                         "How high must each of the four pistons stand for the pillars to make stairs up to the "
                         "gallery?",
                     .puzzle = camLowStairCtrl,
                     .shownIn = {camLowEnter},
                     .answer = "A quarter, a half, three quarters and all the way up, from the one marked with one pip",
                     .notes = {"t4level15Note1"}});
        // Heights 1 to 4 over 4 steps give 0.25, 0.5, 0.75 and 1, the same quarters at which the
        // gauges beside the pistons are notched.
        stairs(player, PistonLow_List, {0, 1, 2, 3}, {1, 2, 3, 4}, 4);
        player.back();
        player.tap(LowStairsZoom);
        player.tap(portalKeyPickUp);

        player.quest(Quest::SolveSquarePuzzle2);
        player.back();
        player.tap(LowRoom1Zoom);
        // Draws all four back down to 0, undoing the stairs to the gallery before the walk goes on
        // to the Mid temple.
        stairs(player, PistonLow_List, {0, 1, 2, 3}, {0, 0, 0, 0}, 4);
        player.back();
        player.tap(LowStairsZoom, TempleMidZoom, MidSquaresZoom);
        player.clue({.question = "Which squares of the Mid panel must change places so that each prism counts what the "
                                 "small square under the panel asks?",
                     .puzzle = camMidSquares,
                     .shownIn = {camMidSquares},
                     .answer =
                         "The two-pip square to the top left corner, one one-pip square to the second row's third "
                         "cell and the other to the third row's second cell",
                     .notes = {"t4level15Note1"}});
        // The square of cell 8 climbs the first column to the corner, cell 0. The square of cell 2
        // drops to 6, and that of cell 14 goes by way of 13 to 9.
        move(player, SquareMid_List, squarePuzzleCurrent2, {{8, 4}, {4, 0}, {2, 6}, {14, 13}, {13, 9}});
        player.waitUntil([] { return isAtEnd(TableMidSlab); }, "the slab has slid off the pistons");
        player.settle();

        player.aside();
        player.back();
        for (int petal = 0; petal < 5; ++petal) player.tap(note2RubbleTarget);
        player.waitUntil([] { return isAtEnd(StairsMidNoteDoor); }, "the little door has opened");
        player.tap(note2);

        player.quest(Quest::GetKey);
        player.tap(MidRoom1Zoom);
        player.clue({.question = "How high must the Mid pistons stand to lift the climber to the ledge of the key?",
                     .puzzle = camMidStairCtrl,
                     .shownIn = {camMidStairs},
                     .answer = "All the way up, three quarters, a half and a quarter, from the one marked with one pip",
                     .notes = {"t4level15Note2"}});
        stairs(player, PistonMid_List, {0, 1, 2, 3}, {4, 3, 2, 1}, 4);
        player.back();
        player.tap(MidStairsZoom, MidHiddenZoom, MidKeyPickUp);

        player.quest(Quest::PlaceKey);
        player.backTo(camMidEnter);
        player.tap(MidRoom1Zoom);
        // The same pistons take the opposite order from the one that reached the key: the first
        // goes from 1 to 0.25 and the last from 0.25 to 1, so the pillars now climb the other way.
        stairs(player, PistonMid_List, {0, 1, 2, 3}, {1, 2, 3, 4}, 4);
        player.back();
        player.tap(MidStairsZoom, MidRoom2Zoom, MidColumnsZoom);
        player.use(Items::Key, MidKeyBase);
        // The columns are held until the key has moved the collar, so the table must not be worked
        // before this.
        player.waitUntil([] { return isAtEnd(MidBoxSegment); }, "the collar has let the columns go");

        player.quest(Quest::SolveButtonsPuzzle1_PullLever);
        player.clue({.question = "Which buttons of each column must be pressed in?",
                     .puzzle = camMidColumns,
                     .shownIn = {camMidColumns},
                     .answer = "Those that the stele under the column's sign shows as filled dots, or else exactly "
                               "those it shows as rings",
                     .notes = {"t4level15Note2"}});
        // The clue allows two answers, the filled dots or the rings; the walk enters the one
        // stored in the pattern table. Column c owns four entries from c * 4, so column 2 faces
        // the viewer at 0.5 and takes buttons and entries 8 to 11.
        for (int c = 0; c < 4; ++c)
            column(player, ColumnsMidBase, float(c) * 0.25f, ColumnMid_List[std::size_t(c)],
                   ElementList(ButtonMid_List.begin() + c * 4, ButtonMid_List.begin() + c * 4 + 4),
                   std::span(buttonsPuzzleCorrect1).subspan(std::size_t(c) * 4, 4));
        player.waitUntil([] { return isAtEnd(TempleMidDoor); }, "the door has risen");

        player.aside();
        player.back();
        player.tap(MidExitZoom, LeverZoom);
        player.slide(LeverTarget, LeverHandle, 1);
        player.waitUntil([] { return isAtEnd(StairBridge_1); }, "the bridge has reached the bluff");
        player.tap(TempleHighZoom, HighEnterZoom, HighSquaresZoom);

        player.quest(Quest::SolveSquarePuzzle3);
        player.clue(
            {.question = "Which squares of the High panel must change places so that each prism counts what the "
                         "small square under the panel asks?",
             .puzzle = camHighSquares,
             .shownIn = {camHighSquares},
             .answer = "Two-pip squares on the second row's right end and the bottom row's second cell; one-pip "
                       "squares on the top row's first and third cells, the third row's right end and the "
                       "bottom row's third cell",
             .notes = {"t4level15Note1"}});
        // Order matters here, because some squares are first moved as the partner in a swap. The
        // square of cell 10 is pushed to 9 by {9, 10}, and the later {9, 10}, {10, 14} fetch it
        // from there to cell 14. Likewise {5, 9} pushes the square of cell 9 to 5, from where {5,
        // 1}, {1, 0} take it to cell 0.
        move(player, SquareHigh_List, squarePuzzleCurrent3,
             {{0, 1},
              {1, 2},
              {2, 3},
              {3, 7},
              {15, 14},
              {14, 13},
              {5, 9},
              {9, 10},
              {10, 11},
              {9, 10},
              {10, 14},
              {6, 2},
              {5, 1},
              {1, 0}});
        player.waitUntil([] { return isAtEnd(TempleHighDoor); }, "the door has risen");
        player.settle();

        player.aside();
        player.clue({.question = "How must the High panel's squares stand for the prism of the third row's third cell "
                                 "to turn six faces?",
                     .puzzle = camHighSquares,
                     .shownIn = {camHighSquares},
                     .answer = "The two-pip squares on the top row's third cell and the third row's first; one-pip "
                               "squares on the second row's third cell, the third row's second and fourth, and the "
                               "bottom row's third",
                     .notes = {"t4level15Note1", "t4level15Note3"}});
        // This list starts from the layout that solved the door, with two-pip squares on 7 and 13
        // and one-pip squares on 0, 2, 11 and 14. It ends with two-pip squares on 2 and 8 and
        // one-pip squares on 6, 9, 11 and 14. All six then point at cell 10: 2 and 8 from two
        // away, the others from one away.
        move(player, SquareHigh_List, squarePuzzleCurrent3,
             {{7, 3}, {3, 2}, {3, 7}, {7, 6}, {13, 12}, {12, 8}, {0, 4}, {4, 5}, {5, 9}});
        // The note rides on the reference square, so it must be both usable and at its end before
        // the tap.
        player.waitUntil([] { return note3->usable && isAtEnd(note3); }, "the reference square has slid aside");
        player.tap(note3);

        player.quest(Quest::MakeStairs);
        player.back();
        player.tap(HighRoomZoom);
        player.clue({.question = "How high must the three pistons marked with pips stand?",
                     .puzzle = camHighStairCtrl,
                     .shownIn = {camHighEnter},
                     .answer = "The one under three pips all the way up, the one under two pips two thirds, the one "
                               "under one pip a third",
                     .notes = {"t4level15Note3"}});
        // Here the travel is counted in thirds: pistons 2, 3 and 4 go to 1, 2/3 and 1/3.
        // PistonHigh_1 is left for later, when its handle has been found.
        stairs(player, PistonHigh_List, {2, 3, 4}, {3, 2, 1}, 3);

        player.quest(Quest::SolveButtonsPuzzle2_GetHandle);
        player.back();
        player.tap(HighStairsZoom, HighLvl2Zoom, HighColumnsZoom);
        player.clue({.question = "Which buttons of each of the terrace's columns must be pressed in?",
                     .puzzle = camHighColumns,
                     .shownIn = {camHighColumns},
                     .answer = "Those that the stele under the column's pips shows as filled dots, or else exactly "
                               "those it shows as rings",
                     .notes = {"t4level15Note3"}});
        // These columns have eight buttons, so column c owns the entries from c * 8; the last one
        // takes 24 to 31.
        for (int c = 0; c < 4; ++c)
            column(player, ColumnsHighBase, float(c) * 0.25f, ColumnHigh_List[std::size_t(c)],
                   ElementList(ButtonHigh_List.begin() + c * 8, ButtonHigh_List.begin() + c * 8 + 8),
                   std::span(buttonsPuzzleCorrect2).subspan(std::size_t(c) * 8, 8));
        player.waitUntil([] { return HandlePickUp->usable && isAtEnd(HandleDoor); }, "the chest has opened");
        player.back();
        player.tap(HandlePickUp);

        player.quest(Quest::PlaceHandle_PullHandleUp);
        player.backTo(camHighEnter);
        player.tap(HighRoomZoom);
        // The handle from the chest goes onto PistonHigh_1 before that piston is drawn up.
        player.use(Items::Handle, PistonHigh_1);

        player.quest(Quest::PlacePortalKey);
        player.slide(PistonHigh_1, 1);
        player.back();
        player.tap(HighStairsZoom, HighLvl2Zoom, HighExitZoom, PortalZoom);
        // The portal key was picked up in the Low temple and is carried through the whole walk to
        // this point.
        player.use(Items::PortalKey, portalKeyTarget);
        player.tapMiddle(portal);
    }
};

} // namespace

// The specialization for level number 119, through which code that knows just the number reaches
// this walk.
template <>
void walkThrough<119>(Player& player) {
    Walkthrough119::play(player);
}

} // namespace tolvane
