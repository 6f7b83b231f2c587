/*
 * Plays level 161 from its first view to the portal by sending a Player taps, slides and waits.
 * The script is one fixed sequence: a puzzle stage names its quest, goes to the view, states the
 * clue and enters the solution, then waits on the level's own state before moving on. The helpers
 * cover the repeated gestures: a button press, a row sent on an island, a drop on a panel. Several
 * puzzles take their input from the level's arrays of correct values, and their clue answers are
 * printed from the same arrays, so the two agree. The stages can't be reordered freely, since
 * later ones need views, items and openings that earlier ones wait for.
 */
#include "levels/episode5/161/Level161.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tolvane {
namespace {

// Holds static functions only, so it carries no state of its own between steps. Deriving from
// Level161 brings that class's members into scope, and the script can name them without a
// qualifier.
struct Walkthrough161 : Level161 {
    /// Presses a button once it is up again.
    static void press(Player& player, Element* button) {
        // The wait comes before the tap because callers press the same button twice in a row, as
        // with I2Button1; without it the second tap could come while the button is still down from
        // the first.
        player.waitUntil([button] { return closeEnough(button->current, 0); }, "the button is up");
        player.tap(button);
    }

    /// Sets the island's toggles to the row and presses its go button.
    static void setRow(Player& player, const Island& island, std::span<const int> row) {
        const ElementList buttons = island.buttons;
        Element* go = island.go;
        // The toggles must show the whole row before go is pressed, because go sends what they
        // show at that moment.
        player.setButtons(buttons, row);
        press(player, go);
        // Holds the caller until go is back at 0, so that the next call does not change the
        // toggles while this row is still being sent.
        player.waitUntil([go] { return closeEnough(go->current, 0); }, "the row is set");
    }

    /// Raises exactly these pegs of the panel and lets the tiles drop.
    static void dropWith(Player& player, const DropPanel& panel, std::vector<int> raised) {
        const ElementList pegs = panel.pegs, tiles = panel.tiles;
        // Starts with a 0 for each peg, so a peg that the caller leaves out is lowered even if an
        // earlier drop had it raised. To keep a peg up over several drops, list it in each of
        // them.
        std::vector<int> pattern(pegs.size(), 0);
        // An index counts cells row by row from the top left and must be less than the number of
        // pegs, as the subscript does not check it. The order of the list does not matter, and a
        // repeated index changes nothing.
        for (const int cell : raised) pattern[std::size_t(cell)] = 1;
        player.setButtons(pegs, pattern);
        player.waitUntil(
            [pegs] {
                // Accepts a peg at either end, 0 or 1, and does not compare it with the pattern.
                // It only makes sure that no peg is still moving when the drop button is pressed.
                return std::all_of(pegs.begin(), pegs.end(), [](const Element* peg) {
                    return closeEnough(peg->current, 0) || closeEnough(peg->current, 1);
                });
            },
            "the pegs stand");
        press(player, panel.drop);
        player.waitUntil(
            [tiles] {
                // A tile is in flight while its state lies strictly between 0.01 and 0.99. Tiles
                // that did not fall stay near 0 and those that have landed are near 1, so neither
                // kind holds up the wait.
                return std::none_of(tiles.begin(), tiles.end(),
                                    [](const Element* tile) { return tile->current > 0.01f && tile->current < 0.99f; });
            },
            "the tiles have landed");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(sandRockMover);
        player.tap(note1);
        player.tap(zoomCross1, NotePostMover);
        player.tap(note2);

        player.quest(Quest::SolvePuzzleDiscs);
        player.tap(zoomValley, zoomCaveHigh, zoomI2);
        player.clue({.question = "Three discs with a red mark each, an arrow over the first, a button with an arrow "
                                 "and a button with a turning arrow; a stone beside them shows three discs. How are "
                                 "the discs set?",
                     .puzzle = camI2,
                     .shownIn = {camI2},
                     .answer = "The arrow button moves the arrow to the next disc and the turning button turns the "
                               "disc under the arrow a third forward: turn each disc until its mark stands at the "
                               "top, as on the stone: the first twice, the second once",
                     .notes = {"t5level18Note1"}});
        // Two turns for the first disc, one move of the arrow, then one turn for the second disc.
        // The third disc is left as it stands.
        press(player, I2Button1);
        press(player, I2Button1);
        press(player, I2Button0);
        press(player, I2Button1);
        // Waits only until the cliff has been set going. The wait for the end of its move comes
        // later, at the glyph, so the walk there overlaps with the movement.
        player.waitUntil([] { return wasStamped(BigHintCliff); }, "the cliff moves");
        player.wait(3.5f);

        player.quest(Quest::SolvePuzzleCoords);
        player.backTo(camCross1);
        player.tap(zoomCross2);
        player.waitUntil([] { return isAtEnd(BigHintCliff); }, "the glyph is bare");
        player.tap(zoomBig1);
        player.clue({.question = "A board of sixteen tiles, a window of four buttons, two arrows and two buttons; the "
                                 "cliff by the beach has moved off a glyph of sixteen squares. What must the board "
                                 "show?",
                     .puzzle = camBig1,
                     .shownIn = {camCross2, camBig1},
                     .answer = "The glyph's bright squares: " + gridAnswer(CoordsPuzzleCorrect, 4) +
                               ". The two buttons move the window (and the arrows) over the board's four quarters; "
                               "each of the window's buttons turns the tile under it over",
                     .notes = {"t5level18Note1"}});
        for (int t = 0; t < 16; ++t) {
            // Tiles that should stay dark are skipped, and each bright one is tapped once. This
            // counts on the board starting with its tiles unturned, since a second tap would turn
            // a tile back.
            if (CoordsPuzzleCorrect[t] == 0) continue;
            // Finds the quarter of the board that holds tile t. Tile 6 is in column 2 of row 1, so
            // x is 1 and y is 0: the upper right quarter.
            const int x = (t % 4) / 2, y = (t / 4) / 2;
            // One press per axis is enough, as the window has just two places along each. When the
            // next tile lies in the same quarter, neither button is pressed.
            if (CoordsPuzzleCurrentX != x) press(player, Big1Button1);
            if (CoordsPuzzleCurrentY != y) press(player, Big1Button0);
            // Finds the window button over the tile, counted row by row within the quarter. Tile 6
            // has an even column and an odd row, so d is 0 + 2 * 1 = 2, the lower left button.
            const int d = t % 2 + 2 * ((t / 4) % 2);
            player.waitUntil(
                [] {
                    // The vertical arrow runs against the coordinate: it rests at 1 when
                    // CoordsPuzzleCurrentY is 0, and at 0 when it is 1. The tile button is tapped
                    // only after both arrows have arrived.
                    return closeEnough(Big1Arrow_H->current, float(CoordsPuzzleCurrentX)) &&
                           closeEnough(Big1Arrow_V->current, float(1 - CoordsPuzzleCurrentY));
                },
                "the window has moved");
            player.tap(Big1ClickerList[std::size_t(d)]);
            player.waitUntil([t] { return closeEnough(Big1TileList[std::size_t(t)]->current, 1); }, "the tile turns");
        }
        player.waitUntil([] { return zoomShellCave->usable; }, "the clam opens");
        player.wait(2.5f);

        player.quest(Quest::SolvePuzzleA1);
        player.back();
        player.tap(zoomBeach);
        player.waitUntil([] { return isAtEnd(HugeClam); }, "the clam is open");
        player.tap(zoomShellCave, zoomShellUnder, zoomASet);
        player.clue({.question = "Under the slab, an island with a plaque of a picture, a holder of tiles, two toggle "
                                 "buttons, a go button and a reset. How is the picture made?",
                     .puzzle = camASet,
                     .shownIn = {camASet},
                     .answer = "Set the toggles as a row of the plaque and press go: the holder takes the row. Row by "
                               "row from the top: " +
                               gridAnswer(A1PuzzleCorrect, 2),
                     .notes = {"t5level18Note2"}});
        const Island a1 = islandA1(), a2 = islandA2(), a3 = islandA3();
        // Each row is a slice of two entries from the flat array, so row 2 takes entries 4 and 5.
        // Rows go in from the top of the picture down.
        for (int row = 0; row < ARows; ++row) setRow(player, a1, std::span(A1PuzzleCorrect).subspan(2 * row, 2));
        // The shield opens in two steps, to 0.5 after the first island and to 1 after the second.
        // The handle is then turned to the same value, which brings the next island forward.
        player.waitUntil([] { return closeEnough(SpinnerShield->current, 0.5f); }, "the shield is half open");

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomSpinner);
        player.turn(SpinnerHandle, 0.5f);
        player.waitUntil([] { return closeEnough(UnderslabRotator->current, 0.5f, 0.001f); },
                         "the second island is ahead");
        player.back();
        player.tap(zoomASet);
        player.clue({.question = "The second island: a plaque of a picture of four rows of four, four toggles, go and "
                                 "reset. What rows are set?",
                     .puzzle = camASet,
                     .shownIn = {camASet},
                     .answer = "The plaque's rows from the top, each set on the toggles and sent with go: " +
                               gridAnswer(A2PuzzleCorrect, 4),
                     .notes = {"t5level18Note2"}});
        for (int row = 0; row < ARows; ++row) setRow(player, a2, std::span(A2PuzzleCorrect).subspan(4 * row, 4));
        player.waitUntil([] { return closeEnough(SpinnerShield->current, 1); }, "the shield is open");

        player.quest(Quest::SolvePuzzleA3_GetHandle);
        player.back();
        player.tap(zoomSpinner);
        player.turn(SpinnerHandle, 1);
        player.waitUntil([] { return closeEnough(UnderslabRotator->current, 1, 0.001f); }, "the third island is ahead");
        player.back();
        player.tap(zoomASet);
        player.clue({.question = "The third island is as the others, but its go button also turns the row set before "
                                 "over. What rows are set on its toggles?",
                     .puzzle = camASet,
                     .shownIn = {camASet},
                     .answer = "The plaque's top three rows turned over, and its last row as it is: 1 0 1 0, 1 1 1 1, "
                               "0 1 0 1, 0 1 0 1",
                     .notes = {"t5level18Note2"}});
        // Each go turns over the row sent before it, so all but the last are entered inverted. 1 0
        // 1 0 becomes 0 1 0 1 when the second row is sent, 1 1 1 1 becomes 0 0 0 0 with the third,
        // and the third becomes 1 0 1 0 with the fourth. Nothing follows the fourth, so it stays
        // as entered.
        for (const std::vector<int>& row : {std::vector{1, 0, 1, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}})
            setRow(player, a3, row);
        player.waitUntil([] { return ClamHandlePickUp->usable && isAtEnd(A3BoxDoor); }, "the box is open");
        player.tap(ClamHandlePickUp);

        // Quest numbers and panel numbers cross here: SolvePuzzleB1 is played on panelB2, and
        // SolvePuzzleB2 after it on panelB1.
        player.quest(Quest::SolvePuzzleB1);
        player.backTo(camCross1);
        player.tap(zoomValley, zoomCaveLow, zoomB2);
        player.clue({.question = "A panel of nine cells, each with a peg and a column above, a drop button and a "
                                 "reset, and a plaque beside it. How are the tiles brought to rest?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = "Raised pegs hold falling tiles; a drop lets one tile fall down each open column to "
                               "rest on what is below it. Raise the pegs under the plaque's bright cells and drop: "
                               "the pegs of the middle left, middle right and bottom middle cells",
                     .notes = {"t5level18Note3"}});
        // With three cells to a row, 3 is the middle left, 5 the middle right and 7 the bottom
        // middle.
        dropWith(player, panelB2(), {3, 5, 7});
        player.waitUntil([] { return zoomB1->usable; }, "the doors open");
        player.wait(2);

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.tap(zoomB1);
        player.clue({.question = "The second panel's plaque has five bright cells. How are its tiles dropped?",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = "Raise the bottom left peg and drop (tiles rest in the middle left, bottom middle and "
                               "bottom right cells); then raise the top left and centre pegs too and drop again",
                     .notes = {"t5level18Note3"}});
        dropWith(player, panelB1(), {6});
        // Peg 6 is listed again to stay up under the tile resting in cell 3. Peg 4 catches a tile
        // in cell 1, the right column's tile lands in cell 5 on the one in cell 8, and peg 0
        // closes the left column. With cells 3, 7 and 8 from the first drop, that makes the five
        // bright cells.
        dropWith(player, panelB1(), {0, 4, 6});
        player.waitUntil([] { return zoomB3->usable; }, "the doors open");
        player.wait(2);

        player.quest(Quest::SolvePuzzleB3_GetKnife);
        player.back();
        player.tap(zoomB3);
        player.clue({.question = "The third panel, of five rows of four, and its plaque. How are its tiles dropped?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = "From the bottom up, three drops: raise the third column's lowest peg and drop; raise "
                               "the pegs in the third row's first and third cells and the fourth row's second and "
                               "drop; raise the top row's second and third and the second row's last as well and drop",
                     .notes = {"t5level18Note3"}});
        // This panel has four cells to a row, so 18 is 4 * 4 + 2: the fifth row, third column. The
        // later lists only add pegs to the earlier ones, since a raised peg must stay up under the
        // tiles it holds.
        dropWith(player, panelB3(), {18});
        dropWith(player, panelB3(), {8, 10, 13, 18});
        dropWith(player, panelB3(), {1, 2, 7, 8, 10, 13, 18});
        player.waitUntil([] { return ClamKnifePickUp->usable && isAtEnd(B3Hatch); }, "the hatch is open");
        player.tap(ClamKnifePickUp);

        player.quest(Quest::PlaceHandleAndKnife_OpenShell_GetPK);
        player.backTo(camValley);
        player.tap(zoomCaveHigh, zoomClam);
        player.use(Items::Handle, ClamOpener);
        player.use(Items::Knife, ClamKnifeTarget);
        player.slide(ClamHandle, 1);
        player.waitUntil([] { return PortalKeyPickUp->usable; }, "the clam is open");
        player.tap(PortalKeyPickUp);

        player.quest(Quest::SolveFinalPuzzle);
        player.backTo(camValley);
        // Visits the wall plaques before the board, because the clue names camBig2Hint among the
        // views that show its answer.
        player.tap(zoomCaveLow, zoomBig2Hint);
        player.back();
        player.tap(zoomBig2);
        player.clue({.question = "A board of nine buttons with a handle of four numbered stops, and on the wall by "
                                 "the way in four numbered plaques of nine. What must the board show?",
                     .puzzle = camBig2,
                     .shownIn = {camBig2Hint, camBig2},
                     .answer = "At each stop of the handle, the buttons pressed where the plaque of its number is "
                               "bright: " +
                               gridAnswer(FinalPuzzleCorrect, 9),
                     .notes = {"t5level18Note3"}});
        for (int layer = 0; layer < FinalLayers; ++layer) {
            // Spreads the layers evenly over the handle's range: 0, 1/3, 2/3 and 1 for layers 0 to
            // 3.
            const float stop = float(layer) / 3;
            // Skips the slide when the handle already stands at the layer, as it may for the first
            // one.
            if (finalLayer() != layer) player.slide(Big2Handle, stop);
            // Both conditions are needed before the buttons are set: the right layer must be
            // showing and the handle must have come to rest, or the presses could fall during the
            // change.
            player.waitUntil([layer] { return finalLayer() == layer && !isAnimating(Big2Handle); },
                             "the layer is shown");
            player.wait(0.3f);
            const ElementList clickers = Big2ClickerList;
            // The array holds the layers one after another, so with nine cells to a layer, layer 2
            // takes entries 18 to 26.
            player.setButtons(clickers,
                              std::span(FinalPuzzleCorrect).subspan(std::size_t(FinalCells * layer), FinalCells));
        }
        player.waitUntil([] { return zoomPortal->usable; }, "the way to the portal is open");

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);

        player.aside();
        player.tap(PortalKeyTileTarget);
        player.backTo(camValley);
        player.tap(zoomCaveHigh, zoomClam);
        player.use(Items::PKTile, ClamMain);
        // The handle has stood at 1 since it was slid there for the portal key, so this slide runs
        // the other way. The page is tapped only once it has become visible.
        player.slide(ClamHandle, 0);
        player.waitUntil([] { return note3->visible; }, "the lid lifts on the page");
        player.tap(note3);
        player.backTo(camValley);
        // The detour to the clam left the portal's view, so the whole way through the lower cave
        // and the board is walked again.
        player.tap(zoomCaveLow, zoomBig2, zoomPortal);
        player.tap(Portal);
    }
};

} // namespace

// The level number as template argument selects this version. It stands outside the unnamed
// namespace because a specialisation must belong to its template, while the struct it calls stays
// private to this source.
template <>
void walkThrough<161>(Player& player) {
    Walkthrough161::play(player);
}

} // namespace tolvane
