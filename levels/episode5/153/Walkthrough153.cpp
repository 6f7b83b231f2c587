/*
 * Plays level 153 from start to end through a Player, giving each puzzle's clue and then its
 * solution. The helpers each perform one repeated gesture and synchronise with the level by
 * polling its own state through waitUntil, so no step relies on a fixed delay. The play routine
 * strings them together in an order that the puzzles force: two keys open the temple door, the
 * boards and panels inside lead to two rotators, and the rotators work the last grid, which yields
 * the portal key. Some state has to outlive its own step, above all the first beam, which stays on
 * its dark square until the second one joins it.
 */
#include "levels/episode5/153/Level153.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <vector>

namespace tolvane {
namespace {

// Deriving from Level153 lets the static helpers name the level's elements and state without
// qualification. Everything here is static, so no object of this type is needed and the
// walkthrough keeps no state of its own between steps.
struct Walkthrough153 : Level153 {
    /// Sets I1's column handle, then its height handle, and lets the column fill.
    static void fillColumn(Player& player, int column, int lights) {
        // The handle's travel runs from 0 to 1, so four columns lie at 0, 1/3, 2/3 and 1. The cast
        // comes before the division, as integer division would send columns 0 to 2 all to 0.
        player.slide(I1HandleX, float(column) / 3);
        // The scale is inverted: with five rows, five lights put the handle at 0 and one light
        // puts it at 1. Three lights give (5 - 3) / 4 = 0.5.
        player.slide(I1HandleY, float(I1Rows - lights) / 4);
        // Lights are stored column by column, so with five rows column 2 with two lights waits on
        // index 5 * 2 + 2 - 1 = 11. The count must be at least 1; a count of 0 would point into
        // the previous column, or before the list for column 0.
        Element* top = I1highlightList[std::size_t(I1Rows * column + lights - 1)];
        player.waitUntil([top] { return closeEnough(top->current, 1); }, "the column is lit");
    }

    /// Sets I2's handles on a light and presses the button, which switches it.
    static void switchLight(Player& player, int light) {
        // Lights are numbered row by row: with rows of four, light 6 is column 6 % 4 = 2 and row 6
        // / 4 = 1, giving handle positions 2/3 and 1/3. The integer division in the next line is
        // intended, since it drops the column before the result is scaled.
        player.slide(I2HandleX, float(light % I2Size) / 3);
        player.slide(I2HandleY, float(light / I2Size) / 3);
        // The button may still be travelling back from the previous light's press, so the tap
        // waits until it is up again.
        player.waitUntil([] { return closeEnough(I2Button->current, 0); }, "the button is up");
        player.tap(I2Button);
        Element* lit = I2highlightList[std::size_t(light)];
        // The wait is for a lit light, so this helper is meant for lights that are still dark.
        // Waiting here also keeps the handles from moving on to the next light before this one has
        // responded.
        player.waitUntil([lit] { return closeEnough(lit->current, 1); }, "the light is on");
    }

    /// Presses a button of a B panel once the whole panel has come to rest and turned over if it was to.
    static void press(Player& player, Element* button, const int& phase) {
        // The panel is chosen by the address of the phase variable, not by its value. Callers must
        // therefore pass B1PuzzlePhase or B2PuzzlePhase itself; a copy of B1PuzzlePhase would
        // silently select the second panel.
        const ElementList panel = &phase == &B1PuzzlePhase ? B1ButtonList : B2ButtonList;
        player.waitUntil(
            [&phase, panel] {
                // The phase is captured by reference and so is read afresh at each poll. Both
                // tests are needed: buttons that are all at their hotspots do not count as rest
                // while the phase is still 2.
                return phase != 2 && std::ranges::all_of(panel, [](const Element* b) { return isAtHotspot(b); });
            },
            "the panel rests");
        player.tap(button);
    }

    /// Picks the pusher (or the stone) and taps the tile that it changes places with, once the last shove is made.
    static void exchange(Player& player, Element* picked, Element* other) {
        // Checks the push flags of both boards, so the same helper serves either one. The time
        // since the last swap must also exceed 0.6, which covers the exchange itself even when no
        // push is under way.
        player.waitUntil([] { return !A1PuzzlePush && !A2PuzzlePush && LevelTime::time > swapTime + 0.6f; },
                         "the last exchange is over");
        // The moving piece goes first and its partner second. Both are pointers to tiles rather
        // than cells, so a tile is still found after earlier shoves have moved it.
        player.tap(picked);
        player.tap(other);
    }

    /// Lights the panel's buttons one by one, the beam coming down onto each from above the row and going back up,
    /// so that it sweeps over no other.
    static void lightButtons(Player& player, const Element* beam, const ElementList& buttons,
                             std::span<const int> table) {
        // Height above the row at which the beam travels sideways. Going straight from one button
        // to another would cross those between them and light them too.
        const Vec3 up{0, 2.6f, 0};
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            // The table runs parallel to the buttons, with 1 marking those to light. It must have
            // at least as many entries as there are buttons, because the span is indexed without a
            // bounds check.
            if (table[b] != 1) continue;
            const Vec3 at = buttons[b]->gameObject->position();
            player.aim(at + up, beam);
            player.aim(at, beam);
            Element* button = buttons[b];
            // Half lit is enough to go on, but the beam must not lift before that, or the button
            // might not have registered it.
            player.waitUntil([button] { return button->current >= 0.5f; }, "the button is lit");
            player.aim(at + up, beam);
        }
    }

    /// Rests the beam on its panel's dark target, coming down onto it from above.
    static void restOnTarget(Player& player, const Element* beam, const Element* target) {
        const Vec3 at = target->gameObject->position();
        // Same approach from above as for the buttons, but without the final lift, so the beam
        // stays on the target after the call.
        player.aim(at + Vec3{0, 2.6f, 0}, beam);
        player.aim(at, beam);
    }

    /// Turns a placed rotator while its tile moves a cell on, and lets it go.
    static void steer(Player& player, Element* rotator, float turns, int tile, int cell) {
        // After a tap on the choosing button the selection may take a moment to arrive. Turning
        // the dial earlier could move another tile or none.
        player.waitUntil([tile] { return selectedFinalTile() == tile; }, "the tile is chosen");
        player.circle(rotator, turns);
        // Checks the result of the turn at once, so a wrong turn shows up at the step that caused
        // it and not at the end of the grid.
        player.expect(FinalPuzzleCurrent[std::size_t(tile)] == cell, "the tile is on its cell");
    }

    // Passes the choice on. A negative selection means that no tile is chosen at the moment, so
    // the tap waits until there is one; the steer that follows then waits for the particular tile
    // it needs.
    static void chooseNext(Player& player) {
        player.waitUntil([] { return selectedFinalTile() >= 0; }, "a tile is chosen");
        player.tap(finalButton);
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.tap(zoomI1cross);
        player.tap(note2Rock);
        player.tap(note2);
        player.quest(Quest::SolvePuzzleI1_GetKey1);
        player.tap(zoomI1);
        player.clue({.question = "A slab has four columns of five lights, a handle under them with four notches and a "
                                 "handle beside them with five. Which lights must be lit to free the key?",
                     .puzzle = camI1,
                     .shownIn = {camI1cross},
                     .answer = "As the stone across the boardwalk shows them: in the first column the lowest light, "
                               "in the second the lowest three, in the third the lowest two, in the fourth all five",
                     .notes = {"t5level14Note1"}});
        // The clue's answer as numbers, one per column from the first. The answer text and this
        // array must be changed together.
        const int heights[] = {1, 3, 2, 5};
        // The array has four entries, so I1Columns must not exceed that. For column 1 with three
        // lights, the handles go to 1/3 and 0.5 and the wait is on light 5 + 3 - 1 = 7.
        for (int column = 0; column < I1Columns; ++column) fillColumn(player, column, heights[column]);
        player.waitUntil([] { return key0Pickup->usable; }, "the key's door is open");
        player.tap(key0Pickup);

        player.quest(Quest::SolvePuzzleI2_GetKey2);
        player.back();
        player.tap(zoomI2cross, zoomI2);
        player.clue({.question =
                         "A slab has sixteen lights in four rows of four, a handle for the column, a handle for "
                         "the row and a button that switches a light. Which lights must be lit?",
                     .puzzle = camI2,
                     .shownIn = {camI2cross},
                     .answer = "As the stone across the boardwalk shows them: the first, second and fourth of the top "
                               "row, the third of the second, the second and fourth of the third, and the first and "
                               "fourth of the bottom row",
                     .notes = {"t5level14Note1"}});
        for (const int light : I2PuzzleCorrect) switchLight(player, light);
        player.waitUntil([] { return key1Pickup->usable; }, "the key's door is open");
        player.tap(key1Pickup);

        player.quest(Quest::PlaceKeys);
        player.back();
        player.tap(zoomTempleDoor);
        // Items count from 1 and their targets from 0, so Key1 belongs in key0Target and Key2 in
        // key1Target.
        player.use(Items::Key1, key0Target);
        player.use(Items::Key2, key1Target);
        player.waitUntil([] { return isAtEnd(doorTemple); }, "the door is open");

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomTemple, zoomCross, zoomA1hint, zoomA1);
        player.clue({.question =
                         "A board of twelve tiles: brass blocks, plain tiles and one tile with arrows that can be "
                         "picked and changed with any other. Where it lands it shoves the tiles toward the "
                         "far ends of its row and column. How are the blocks brought onto the marked cells?",
                     .puzzle = camA1,
                     .shownIn = {camA1hint},
                     .answer = "Change the arrow tile with the plain tile in the second row's middle, then with the "
                               "plain tile on the bottom row's left, then with the block in the second row's left",
                     .notes = {"t5level14Note2"}});
        // The order is part of the solution, since each landing of the arrow tile shoves others
        // and changes the board for the next exchange. Tile numbers follow the starting layout row
        // by row, three to a row: 04 is the second row's middle, 09 the bottom left and 03 the
        // second row's left.
        for (Element* tile : {A1Tile04, A1Tile09, A1Tile03}) exchange(player, A1Tile10, tile);
        player.waitUntil([] { return wasStamped(A1slab); }, "the board slides aside");

        player.quest(Quest::SolvePuzzleA2);
        player.tap(zoomA2);
        player.clue({.question = "A second board, of sixteen tiles, has a stone as well, which changes places with any "
                                 "tile without a shove and is never shoved. How are its blocks brought onto the marked "
                                 "cells?",
                     .puzzle = camA2,
                     .shownIn = {camA1hint},
                     .answer = "Change the arrow tile with the block in the second row's third cell, then with the "
                               "plain tile at the bottom left, then with the block in the second row's second cell; "
                               "then the stone with the block in the third row's third cell",
                     .notes = {"t5level14Note2"}});
        // Here the numbering has four tiles to a row, so 06 is the second row's third cell, 12 the
        // bottom left and 05 the second row's second cell.
        for (Element* tile : {A2Tile06, A2Tile12, A2Tile05}) exchange(player, A2Tile03, tile);
        // The stone goes last, as it swaps without shoving and so corrects one block while leaving
        // the rest alone. The wait inside exchange lets the arrow tile's final shove finish first.
        exchange(player, A2Tile00, A2Tile10);
        player.waitUntil([] { return wasStamped(A2slab); }, "the board slides aside");

        player.quest(Quest::SolveLaserA_GetRotatorR);
        player.tap(zoomS1, zoomS1laser);
        player.clue(
            {.question = "A ball throws a red beam over a row of ten dark buttons and a dark square. Which "
                         "buttons must the beam light?",
             .puzzle = camS1laser,
             .shownIn = {camTemple},
             .answer =
                 "As the lower figure on the temple's stele, whose arrow points right, shows: the second, fourth, "
                 "seventh and ninth, "
                 "each reached from above, since every button that the beam crosses lights",
             .notes = {"t5level14Note3"}});
        lightButtons(player, laserBeam1, RpuzzleButtonList, LaserRPuzzleCorrect);
        player.back();
        // Waits for the pedestal to stop as well as for the pickup to become usable, so that the
        // tap does not go to a rotator still on the move.
        player.waitUntil([] { return finalRotatorRPickup->usable && isAtEnd(pedestalS1); }, "the pedestal is up");
        player.tap(finalRotatorRPickup);
        // The beam is left on the dark square, for the third page.
        player.aside();
        player.tap(zoomS1laser);
        // This beam must not be aimed again before the hatch opens, since the hatch needs both
        // beams resting at once. The steps up to then aim only the second beam.
        restOnTarget(player, laserBeam1, RpuzzleReset);

        player.quest(Quest::SolvePuzzleB1);
        player.backTo(camCross);
        player.tap(zoomPortal, zoomMiddle, zoomLeft, zoomB1);
        player.clue({.question = "Four buttons in a row; after every second press the whole row turns over. How is the "
                                 "row set as the figure under it shows?",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = "Press the second and the third: the row turns over to the stone's figure reversed, "
                               "which the panel takes as well",
                     .notes = {"t5level14Note2"}});
        // Buttons count from 0, so Button1 and Button2 are the second and third of the answer. The
        // second press completes a pair and turns the row over.
        press(player, B1Button1, B1PuzzlePhase);
        press(player, B1Button2, B1PuzzlePhase);
        player.waitUntil([] { return wasStamped(PuzzleSlabDoorL); }, "the doors part");

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.tap(zoomB2);
        player.clue({.question =
                         "Nine buttons in three rows; after every second press they all turn over. How are they "
                         "set as the figure beside them shows?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = "Press the top middle, then the middle right, and once they have turned over the bottom "
                               "middle: the figure reversed",
                     .notes = {"t5level14Note2"}});
        press(player, B2Button1, B2PuzzlePhase);
        press(player, B2Button5, B2PuzzlePhase);
        // Third press, made after the first two have turned the panel over; the wait at the start
        // of press holds it back until that turn has ended. Numbered from 0 in rows of three, 1, 5
        // and 7 are top middle, middle right and bottom middle.
        press(player, B2Button7, B2PuzzlePhase);
        player.waitUntil([] { return isAtEnd(LaserBallStand2); }, "the ball has risen");

        player.quest(Quest::SolveLaserB_GetRotatorL);
        player.back();
        player.tap(zoomS2, zoomS2laser);
        player.clue({.question = "The second ball throws its beam over another row of ten buttons and a dark square. "
                                 "Which buttons must it light?",
                     .puzzle = camS2laser,
                     .shownIn = {camTemple},
                     .answer =
                         "As the upper figure on the temple's stele, whose arrow points left, shows: the third, sixth "
                         "and tenth",
                     .notes = {"t5level14Note3"}});
        lightButtons(player, laserBeam2, LpuzzleButtonList, LaserLPuzzleCorrect);
        player.back();
        player.waitUntil([] { return finalRotatorLPickup->usable && isAtEnd(pedestalS2); }, "the pedestal is up");
        player.tap(finalRotatorLPickup);

        player.aside();
        player.tap(zoomS2laser);
        player.clue({.question = "How is the hatch with the page's sign in the temple opened?",
                     .puzzle = camS2laser,
                     .shownIn = {camTemple},
                     .answer = "Rest both beams on their panels' dark squares at once",
                     .notes = {"t5level14Note3"}});
        // The first beam has been on its square since the first laser puzzle, so resting this one
        // completes the pair and opens the hatch to the third page.
        restOnTarget(player, laserBeam2, LpuzzleReset);
        player.waitUntil([] { return isAtEnd(note3Door); }, "the hatch is open");
        player.backTo(camTemple);
        player.tap(note3);

        player.quest(Quest::PlaceRotators_SolvePuzzlePK_GetPK);
        player.tap(zoomCross, zoomPortal, zoomPortalCross);
        player.use(Items::Rotator1, rotatorLtarget);
        player.use(Items::Rotator2, rotatorRtarget);
        player.clue({.question = "Three tiles on a grid of nine; the button passes the choice from tile to tile, the "
                                 "left dial moves the chosen one up and down, the right one along its row. Where must "
                                 "they stand?",
                     .puzzle = camPortalCross,
                     .shownIn = {camPortalCross},
                     .answer = "On the three cells ringed in brass: the top corners and the bottom left",
                     .notes = {}});
        // Cells count from 0 row by row, three to a row, so the goals are 0, 2 and 6. A negative
        // turn of the left dial moves a tile up. Tile 0 goes first because tile 1 then passes
        // through cell 3, which lies just below cell 0.
        steer(player, finalRotatorLPlaced, -0.35f, 0, 0);
        chooseNext(player);
        // Tile 1 needs both dials: the right one brings it along the middle row to cell 3, then
        // the left one, turned the other way, takes it down to cell 6. The choice is not passed on
        // between the two turns, as the same tile must stay selected.
        steer(player, finalRotatorRPlaced, -0.35f, 1, 3);
        steer(player, finalRotatorLPlaced, 0.35f, 1, 6);
        chooseNext(player);
        steer(player, finalRotatorLPlaced, -0.35f, 2, 2);
        player.waitUntil([] { return PortalKeyPickup->usable; }, "the key is out");
        player.tap(PortalKeyPickup);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.use(Items::PortalKey, PortalKeyTarget);
        player.finish();
        player.tap(Portal);
    }
};

} // namespace

// The struct above has internal linkage, so this specialization is how other code reaches the
// walkthrough, selected by level number.
template <>
void walkThrough<153>(Player& player) {
    Walkthrough153::play(player);
}

} // namespace tolvane
