/*
 * Plays level 160 from its opening view through to the portal, sending taps, a drag and item uses
 * through a Player and stating each puzzle's question and answer just before solving it. One long
 * script sets the order, and small helpers work the three sorts of board: exchanged tiles, a
 * master tile driven by buttons, and linked tiles that are chosen and then moved. The hut's panel
 * is solved from its live state, whereas the other boards get fixed lists of moves that fit only
 * the arrangement they start from. Between steps the script waits on the level's own state, such
 * as a zoom becoming usable, so it keeps no timing of its own.
 */
#include "levels/episode5/160/Level160.h"
#include "tools/player/Player.h"

#include <string>
#include <vector>

namespace tolvane {
namespace {

// Deriving from Level160 lets the script use the level's elements, cameras and puzzle state by
// their bare names. The functions are all static, so no object of this type is needed and the
// state they read is the level's own.
struct Walkthrough160 : Level160 {
    /// The names of the kinds of tile of the hut's panel, as its plaques show them.
    static constexpr const char* KindNames[] = {"plain", "shell", "star"};

    /// A plaque's figure in words, row by row from the top.
    static std::string figureInWords(std::span<const int> figure) {
        // Separators go in front of every entry but the first, so none trails at the end. The
        // figure {0, 1, 2, 2, 0, 0, 1, 1, 0} becomes "plain, shell, star; star, plain, plain;
        // shell, shell, plain".
        std::string words;
        for (int row = 0; row < 3; ++row) {
            if (row > 0) words += "; ";
            for (int column = 0; column < 3; ++column) {
                if (column > 0) words += ", ";
                // The cell in row 1, column 2 is entry 1 * 3 + 2 = 5. Its value indexes KindNames
                // directly, so a figure may hold only 0, 1 and 2, and a new kind of tile needs a
                // name there first.
                words += KindNames[figure[std::size_t(row * 3 + column)]];
            }
        }
        return words;
    }

    /// Sets the hut's panel to a figure, an exchange at a time, always picking a tile with a sign first.
    static void showFigure(Player& player, std::span<const int> figure) {
        // Slots are settled from first to last, and a partner is looked for only further on, so a
        // slot once right is never disturbed. Nine slots thus take at most eight exchanges, from
        // whatever order the tiles stand in.
        for (int slot = 0; slot < 9; ++slot) {
            const int standing = PieceSwap::pieceOn(I1PuzzleCurrent, slot);
            // Tiles of one kind are interchangeable: the values are compared, not the tiles, so a
            // slot that already shows the right kind costs no exchange.
            if (I1PuzzleValues[standing] == figure[std::size_t(slot)]) continue;
            for (int other = slot + 1; other < 9; ++other) {
                const int tile = PieceSwap::pieceOn(I1PuzzleCurrent, other);
                // The partner must show the wanted kind and not already be right where it lies.
                // Say slot 0 wants a shell: a shell on slot 4 is passed over if slot 4 wants one
                // too, and a shell on slot 6, where a plain tile belongs, is taken. As long as
                // panel and figure hold equal numbers of each kind, such a partner exists;
                // otherwise the slot is left as it is.
                if (I1PuzzleValues[tile] != figure[std::size_t(slot)] ||
                    I1PuzzleValues[tile] == figure[std::size_t(other)])
                    continue;
                // At least one of the two tiles is marked, because their values differ and only
                // plain is 0. If the wanted tile is plain, the one standing in the slot must be a
                // shell or a star, and it is tapped first.
                const bool signed_ = I1PuzzleValues[tile] != 0;
                player.waitUntil([] { return !swap.isPicked(); }, "the last exchange is over");
                player.tap(I1TileList[std::size_t(signed_ ? tile : standing)]);
                player.tap(I1TileList[std::size_t(signed_ ? standing : tile)]);
                break;
            }
        }
        // The loop waits only before an exchange, so the last one is waited for here; the caller
        // can then start the next figure on a panel at rest.
        player.waitUntil([] { return !swap.isPicked(); }, "the last exchange is over");
    }

    /// Presses a master board's buttons in turn, each once the board rests again.
    static void press(Player& player, const ElementList& buttons, std::initializer_list<int> presses) {
        // The numbers are positions in the button list. Nothing here looks at where the tiles are,
        // so a list of presses holds only for the start it was worked out from, and leaving out
        // one press shifts the meaning of those after it.
        for (const int button : presses) {
            player.waitUntil([&buttons] { return buttonsAtRest(buttons); }, "the board rests");
            player.tap(buttons[std::size_t(button)]);
        }
        // The last press also has to run its course before the caller checks what the board has
        // opened.
        player.waitUntil([&buttons] { return buttonsAtRest(buttons); }, "the board rests");
    }

    // One step on a linked board, given as positions in that board's own lists of tiles and
    // buttons.
    struct Move {
        int tile, button;
    };
    /// Chooses a tile of a linked board and presses a direction, each once the board rests again.
    static void move(Player& player, LinkedBoard (*board)(), std::initializer_list<Move> moves) {
        for (const Move& step : moves) {
            const LinkedBoard now = board();
            // A tile that is still chosen is not tapped again. The steps {1, 0}, {1, 1} need one
            // tap on tile 1 at most, followed by two presses.
            if (selectedTile(now) != step.tile) {
                player.tap(now.tiles[std::size_t(step.tile)]);
                // The direction applies to the chosen tile, so pressing before the choice has gone
                // through could move the wrong one.
                player.waitUntil([board, step] { return selectedTile(board()) == step.tile; }, "the tile is chosen");
            }
            player.waitUntil([board] { return buttonsAtRest(board().buttons); }, "the board rests");
            player.tap(board().buttons[std::size_t(step.button)]);
        }
        player.waitUntil([board] { return buttonsAtRest(board().buttons); }, "the board rests");
    }

    // The order of the stages matters: each opens the way to the next or yields an item used
    // later, and each back() or backTo() counts on the view where the stage before it ended.
    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::GetPlank1);
        player.tap(Plank0Pickup);

        player.aside();
        player.tap(zoomCross, zoomBarrels, note2Debris);
        // The page can be taken only once the debris has cleared it, so the script waits for it to
        // become usable before tapping.
        player.waitUntil([] { return note2->usable; }, "the rubble is pushed aside");
        player.tap(note2);
        player.back();

        player.quest(Quest::SolvePuzzleI1);
        player.tap(zoomHouseDoor);
        player.slide(doorI1Target, DoorI1, 1, {0, -1});
        player.waitUntil([] { return zoomHouseInside->usable; }, "the door stands open");
        player.tap(zoomHouseInside, zoomI1);
        // This answer is put together from the level's own figures and follows them if they
        // change. The other boards' answers and move lists are written out by hand and have to be
        // changed along with their boards.
        player.clue({.question = "The hut's panel has nine tiles, plain or marked with a shell or a star, and three "
                                 "plaques above it, each showing nine squares. What opens the trapdoor?",
                     .puzzle = camI1,
                     .shownIn = {camI1},
                     .answer = "Make each plaque's figure once, in any order, by picking a marked tile and then "
                               "any other to exchange them. Row by row from the top, the left plaque: " +
                               figureInWords(I1PuzzleCorrect1) +
                               ". The middle plaque: " + figureInWords(I1PuzzleCorrect2) +
                               ". The right plaque: " + figureInWords(I1PuzzleCorrect3),
                     .notes = {"t5level15Note1"}});
        // No reset is needed between figures, since showFigure() starts from the order the
        // previous one left.
        for (const std::span<const int> figure : I1Figures) showFigure(player, figure);
        player.waitUntil([] { return zoomCaveCross->usable; }, "the trapdoor opens");

        player.quest(Quest::SolvePuzzleA1);
        player.back();
        player.tap(zoomCaveCross, zoomA1Cross, zoomA1);
        player.clue({.question =
                         "A stone with a board of nine cells, two tiles, a brass master tile and five "
                         "buttons: four arrows and one in their middle. Two cells are marked with shells, and a "
                         "plaque left of the buttons draws the board with them. How is it solved?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = "The arrows step the master tile; the middle button makes it grip the tiles beside "
                               "it, which then travel with it, and lets them go. Bring the two tiles onto the two "
                               "shells, the left and middle cells of the bottom row",
                     .notes = {"t5level15Note2"}});
        // Buttons 0 to 4 are the five the question describes. The next board's zoom becoming
        // usable is the proof that these presses solved this one.
        press(player, A1ButtonList, {1, 4, 2, 2, 4, 1, 1, 3, 4, 0, 2});
        player.waitUntil([] { return zoomA2Cross->usable; }, "the ladder is down");

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2Cross, zoomA2);
        player.clue(
            {.question =
                 "The second board has twelve cells, five tiles and the master tile, and five cells "
                 "marked with shells; a plaque left of the buttons draws the board with them. How is it solved?",
             .puzzle = camA2,
             .shownIn = {camA2},
             .answer = "As the first: the master tile steps and grips; bring the five tiles onto the five "
                       "shells, in any order",
             .notes = {"t5level15Note2"}});
        press(player, A2ButtonList, {2, 3, 4, 0, 1, 4, 3, 4, 2, 4, 0, 0, 4, 3, 4, 0, 1, 4, 2, 3, 4, 0, 1, 1, 1, 4, 3});
        player.waitUntil([] { return zoomA3->usable; }, "the slabs part");

        player.quest(Quest::SolvePuzzleA3_GetArrow);
        player.back();
        player.tap(zoomA3);
        player.clue({.question = "The third board has sixteen cells and five tiles showing one to five dots; five "
                                 "brass cells show the same dots, and a plaque left of the buttons draws the board "
                                 "with them. How is it solved?",
                     .puzzle = camA3,
                     .shownIn = {camA2Cross},
                     .answer = "Bring each tile onto the cell that shows its own number of dots, with the master "
                               "tile stepping and gripping as on the other boards",
                     .notes = {"t5level15Note2"}});
        // The two 4s in a row near the end are separate presses, because press() waits for the
        // board to rest between them.
        press(player, A3ButtonList, {1, 3, 4, 0, 4, 1, 1, 4, 2, 2, 3, 2, 4, 1, 1, 1, 3, 4, 0,
                                     2, 4, 1, 3, 3, 2, 4, 0, 4, 3, 2, 2, 4, 0, 4, 4, 3, 1, 1});
        player.waitUntil([] { return ArrowPickup->usable; }, "the arrow is free");
        player.tap(ArrowPickup);

        player.aside();
        player.backTo(camCaveCross);
        player.clue({.question = "Three rocks in the cove's wall show one, two and three dots. In what order are "
                                 "they pushed to free the third page?",
                     .puzzle = camCaveCross,
                     .shownIn = {camCaveCross},
                     .answer = "One dot, two dots, three dots",
                     .notes = {"t5level15Note3"}});
        // The list gives the order of the answer, one dot to three. Each rock must lose its stamp
        // before the next is pushed.
        for (Element* rock : {note3Rock0, note3Rock1, note3Rock2}) {
            player.tap(rock);
            player.waitUntil([rock] { return !wasStamped(rock); }, "the rock springs back");
        }
        player.waitUntil([] { return note3->usable; }, "the little door swings round");
        player.tap(note3);

        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomB1Cross, zoomB1);
        player.clue({.question = "A board of nine cells with four tiles and five buttons; four cells are brass. "
                                 "Tiles that come side by side stay joined. How is it solved?",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = "Tap a tile to choose it and move it with the arrows, with every tile joined to it; "
                               "cover the four brass cells: the left cells of the top two rows, and the middle and "
                               "right cells of the bottom row, as two pairs",
                     .notes = {"t5level15Note2"}});
        // Five moves with at most three choices: tile 1 for the first two, tile 3 for the third
        // and tile 0 for the last two.
        move(player, boardB1, {{1, 0}, {1, 1}, {3, 0}, {0, 2}, {0, 2}});
        player.waitUntil([] { return zoomB3->usable; }, "the far board's slabs part");

        // Quest numbers and board names cross over here: the quest SolvePuzzleB2 is played on
        // boardB3, and SolvePuzzleB3_GetKey on boardB2. The slabs set this order, as boardB1 opens
        // zoomB3 and boardB3 opens zoomB2.
        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.tap(zoomB2Cross, zoomB3Cross, zoomB3);
        player.clue({.question = "The far board has sixteen cells and six tiles; six cells are brass. How is it "
                                 "solved?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = "As the first: choose a tile, move it with those joined to it, and cover the six "
                               "brass cells: the first two of the top row with the first of the second, the last of "
                               "the third row with the last two of the bottom row",
                     .notes = {"t5level15Note2"}});
        move(player, boardB3, {{0, 2}, {1, 2}, {3, 2}, {1, 2}, {4, 1}, {0, 1}});
        player.waitUntil([] { return zoomB2->usable; }, "the middle board's slabs part");

        player.quest(Quest::SolvePuzzleB3_GetKey);
        player.backTo(camB2Cross);
        player.tap(zoomB2);
        player.clue({.question = "The middle board has twelve cells and six tiles; six cells are brass. How is it "
                                 "solved?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = "Choose a tile and move it with those joined to it, to cover the six brass cells",
                     .notes = {"t5level15Note2"}});
        // Tile 0 has to be chosen afresh for the third step, because the second step chose tile 4.
        move(player, boardB2, {{0, 2}, {4, 2}, {0, 3}});
        player.waitUntil([] { return key0Pickup->usable; }, "the key is free");
        player.tap(key0Pickup);

        player.aside();
        player.back();
        player.tap(zoomB3Cross, zoomPortalCliff, SSchestDoor);
        player.use(Items::Key, key1Base);
        player.waitUntil([] { return SStile2->usable; }, "the chest's lid stands open");
        player.tap(SStile2);
        // The same Items::Key is used here on key1Base and at the end on key0Target, so key1Base
        // is tapped again before leaving the chest.
        player.tap(key1Base);

        player.quest(Quest::GetPlank2);
        player.backTo(camB2Cross);
        player.tap(zoomPlankPickup, Plank1Pickup);

        player.quest(Quest::PlacePlanks_FireCrossbow);
        player.backTo(camCaveCross);
        player.tap(zoomPlank0);
        // Items count the planks from one and their targets from nought, so Plank1 goes to
        // plank0Target and Plank2 to plank1Target.
        player.use(Items::Plank1, plank0Target);
        player.tap(zoomPlank1);
        player.use(Items::Plank2, plank1Target);
        player.tap(zoomCrossbow);
        // The arrow was won on the third master board, which therefore has to be solved before
        // this stage.
        player.use(Items::Arrow, ArrowTarget);

        player.quest(Quest::GetPortalKey_PlaceKey_PlacePortalKey);
        player.backTo(camCaveCross);
        player.tap(zoomB1Cross, zoomB2Cross, zoomB3Cross, zoomPortalCliff, PortalKeyPickup);
        player.use(Items::Key, key0Target);
        // The portal is approached only when its door has run to its end; the portal key then goes
        // in before the portal itself is tapped.
        player.waitUntil([] { return isAtEnd(PortalDoor); }, "the portal's door is open");
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

template <>
void walkThrough<160>(Player& player) {
    // The specialisation has to stand in the template's own namespace, outside the unnamed one,
    // while the struct it calls stays local to this source.
    Walkthrough160::play(player);
}

} // namespace tolvane
