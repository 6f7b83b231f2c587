/*
 * Plays place 151 from its first page to the tap on its portal, giving a Player the same taps,
 * slides and turns a person would make, with a clue before each puzzle's moves. walkThrough<151>
 * hands the player to play(), which runs one fixed script; four small helpers carry the repeated
 * gestures for the cable car, the sliders, the boards and the disc. Nothing is remembered between
 * steps: waits read the live state of the level's elements. The order matters throughout, since a
 * step counts on the view, the items and the positions that earlier steps left.
 */
#include "levels/episode5/151/Level151.h"
#include "tools/player/Player.h"

#include <utility>
#include <vector>

namespace tolvane {
namespace {

// Deriving from Level151 lets the script name the level's elements, views and quests without
// qualification. No object is made of it: every method is static and works on the level's shared
// state.
struct Walkthrough151 : Level151 {
    /// Rides the car one station on and waits until it stands at its isle with its doors open.
    static void ride(Player& player, Element* button, int station) {
        // Both must hold before the tap: the car has stopped, and the button has come back to 0
        // from any earlier press.
        player.waitUntil([button] { return ferryAtRest() && closeEnough(button->current, 0); }, "the car is ready");
        player.tap(button);
        // The station is checked along with the rest, because the car was already at rest just
        // before the tap; rest alone could pass at once, before the car has set off.
        player.waitUntil([station] { return ferryStation() == station && ferryAtRest(); }, "the car is at its isle",
                         10);
        // A fixed pause, not a condition: nothing here asks whether the doors are open, so slower
        // doors would need a longer wait.
        player.wait(0.6f);
    }

    /// Slides a slider's tile through these cells in turn, each once the tile has settled on the one before.
    static void slideThrough(Player& player, const Slider& slider, int tile, std::initializer_list<int> cells) {
        for (const int cell : cells) {
            Element* moved = slider.tiles[std::size_t(tile)];
            // A cell's value is its share of the slider's n cells: with n = 4, cell 3 would give
            // 0.75. The casts matter, as whole-number division would give 0 for every cell below
            // n.
            const float value = float(cell) / float(slider.n);
            // The logic lays a tile out by its value itself: it goes down the slider as its value grows.
            player.slide(moved, moved, value, {0, -1});
            // Waiting inside the loop makes each cell a real stop. In {0, 2, 0} the way down must
            // be finished before the way up begins, or the passes over the plus tile would not all
            // take place.
            player.waitUntil([moved, value] { return closeEnough(moved->current, value); }, "the tile is on its cell");
        }
    }

    /// Jumps on a board: the dotted tile, then the blank tile on the place, each tap once the last jump is over.
    static void jump(Player& player, Board (*board)(), int tile, int place) {
        // The wait stands before the taps, not after them, so jump() returns with its own exchange
        // possibly still running. A caller that needs the result must wait for it, as the third
        // board does for the lever.
        player.waitUntil([] { return !swap.isExchanging(); }, "the last jump is over");
        player.tap(board().tiles[std::size_t(tile)]);
        // The tile argument names a piece, while place names a spot, so the piece now standing
        // there has to be looked up. If each piece starts on its own number, moving piece 2 to
        // place 0 leaves piece 0 on place 2, and a next jump to place 2 must tap piece 0.
        player.tap(board().tiles[std::size_t(PieceSwap::pieceOn(board().places, place))]);
    }

    /// Pulls the disc's handle home with the disc on a mark, and lets it spring back.
    static void pullAt(Player& player, float mark) {
        player.turn(I2disc, mark);
        player.waitUntil([mark] { return closeEnough(I2disc->current, mark, 0.001f); }, "the disc is on its mark");
        player.slide(I2handle, 1);
        // The next pull has to start from a returned handle to be a pull of its own; the hatch
        // needs three of them on one mark.
        player.waitUntil([] { return I2handle->current < 0.05f; }, "the handle is back");
    }

    static void play(Player& player) {
        // Steps after an aside take a page. Each page is in hand before the first clue that lists
        // it in its notes: the first for the sliders, the second for the isle of the doors and
        // disc, the third for the boards and the final rows.
        player.aside();
        player.tap(note1Rock);
        player.tap(note1);

        player.quest(Quest::GetDisc1);
        player.tap(zoomDisc0Pickup, I3Disc0Pickup);
        player.back();

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomIsland0, zoomCableCar);
        ride(player, cableCarForward, Island1);
        player.tap(zoomIsland1, zoomA1);
        player.clue({.question = "The first isle's slider has a dice tile, a tile with plus signs and a face beside "
                                 "one cell. How is it solved?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = "Each time the dice tile leaves the plus tile's cell for the side it did not come "
                               "from, it gains a dot: slide it up, down and up again, to stand at the top with four "
                               "dots, as the face beside the top cell shows",
                     .notes = {"t5level11Note1"}});
        // Three passes over the plus tile, up, down and up, give three dots, which takes the tile
        // from one dot to four.
        slideThrough(player, sliderA1(), 2, {0, 2, 0});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2);
        player.clue({.question = "The second slider has two dice tiles and a plus tile that can be moved, and two "
                                 "faces beside its cells. How is it solved?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "Bring each dice tile past the plus tile twice, away from where it came, until both "
                               "show three dots, the upper one on the second cell and the lower one on the last",
                     .notes = {"t5level11Note1"}});
        // One Slider serves all eight calls; its tiles are elements whose current values are read
        // live, so it doesn't go stale as they move.
        const Slider a2 = sliderA2();
        // Tile 2 crosses the plus tile, tile 1, on cell 1 and gains its first dot. It then waits
        // on cell 0, leaving cell 1 free for tile 3.
        slideThrough(player, a2, 2, {1, 0});
        slideThrough(player, a2, 3, {2});
        // The plus tile goes under tile 3 on cell 2. Tile 3 came from below, so leaving for cell 1
        // earns a dot; it comes back to cell 2 from above, and leaving for cell 3 later earns the
        // other.
        slideThrough(player, a2, 1, {2});
        slideThrough(player, a2, 3, {1, 2});
        slideThrough(player, a2, 2, {1});
        slideThrough(player, a2, 3, {3});
        // Now the plus tile goes under tile 2, which entered cell 1 from cell 0. Its step to cell
        // 2 earns the second dot, and the step back only puts it on its final cell. Tile 3 must
        // have left cell 2 by then.
        slideThrough(player, a2, 1, {1});
        slideThrough(player, a2, 2, {2, 1});
        player.waitUntil([] { return isAtEnd(DoorA2); }, "the door is open");

        player.quest(Quest::SolvePuzzleA3);
        player.tap(zoomA3cross, zoomA3);
        player.clue({.question = "The third slider has three dice tiles, a plus tile and a minus tile, and three "
                                 "faces by its lowest cells. How is it solved?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "Slide the middle dice tile down past the plus tile for a third dot, move the minus "
                               "tile to the bottom, slide the middle tile one more cell down and the lowest tile one "
                               "cell up off the minus tile, which takes a dot from it",
                     .notes = {"t5level11Note1"}});
        const Slider a3 = sliderA3();
        slideThrough(player, a3, 6, {3, 4});
        // The minus tile has to be on cell 7 before tile 7 moves up to cell 6, since it is leaving
        // the minus tile that costs the dot.
        slideThrough(player, a3, 4, {7});
        slideThrough(player, a3, 6, {5});
        slideThrough(player, a3, 7, {6});

        player.quest(Quest::OpenBigDoor1);
        player.back();
        player.tap(zoomAspinner);
        player.circle(SpinnerHandle, 1);
        player.waitUntil([] { return isAtEnd(woodenGate); }, "the gate is open");

        player.quest(Quest::RideFerry2_GetDisc2);
        player.backTo(camCableCar);
        ride(player, cableCarForward, Island2);
        player.tap(zoomIsland2, I3Disc1Pickup);

        player.aside();
        player.tap(palmNote2);
        // The first tap only shakes the page loose; it is taken once its fall has ended.
        player.waitUntil([] { return isAtEnd(note2); }, "the page has fallen");
        player.tap(note2);

        player.quest(Quest::SolvePuzzleI1_GetPortalKey);
        player.tap(zoomI1);
        player.clue({.question = "Four little doors with arrows stand before the portal's key, each drawn away to its "
                                 "own corner. In what order are they opened so that all four stay open?",
                     .puzzle = camI1,
                     .shownIn = {camI1},
                     .answer = "The lower left door first, since its first opening pulls the upper right one shut; "
                               "then the other three, in any order",
                     .notes = {"t5level11Note2"}});
        // Door 2 leads because its first opening shuts another door. Opened last, it would close
        // one already open, and that door would need opening again.
        for (Element* door : {I1door2, I1door0, I1door1, I1door3}) player.slide(door, 1);
        player.waitUntil([] { return PortalKeyPickup->usable; }, "all four doors are open");
        player.tap(PortalKeyPickup);

        player.quest(Quest::SolvePuzzleI2_GetKey);
        player.back();
        player.tap(zoomI2);
        player.clue({.question = "A disc with a pointer, marks of one, two and three dots round it, three doors with "
                                 "one, two and three dots, and a handle. How are the doors opened?",
                     .puzzle = camI2,
                     .shownIn = {camI2},
                     .answer = "Point the disc at a door's mark and pull the handle: the one-dot door first, then "
                               "the two-dot door, then the three-dot door",
                     .notes = {"t5level11Note2"}});
        for (const float mark : {I2Door0Mark, I2Door1Mark, I2Door2Mark}) pullAt(player, mark);
        player.waitUntil([] { return keyPickup->usable; }, "the three doors are open");
        player.tap(keyPickup);

        player.aside();
        player.clue({.question = "Under the doors a hatch bears a page, and a mark of a page stands by the disc. How "
                                 "is the hatch opened?",
                     .puzzle = camI2,
                     .shownIn = {camI2},
                     .answer = "Point the disc at the page's mark and pull the handle three times",
                     .notes = {"t5level11Note2"}});
        for (int pull = 0; pull < 3; ++pull) pullAt(player, Note3Mark);
        player.waitUntil([] { return note3->usable && isAtEnd(note3Door); }, "the hatch is open");
        player.tap(note3);

        player.quest(Quest::RideFerry3_PlaceKey);
        player.backTo(camCableCar);
        ride(player, cableCarForward, Island3);
        player.tap(zoomIsland3, zoomIsland3door);
        player.use(Items::Key, keyBase);

        player.quest(Quest::SolvePuzzleB1);
        player.waitUntil([] { return isAtEnd(island3door); }, "the door is open");
        player.tap(zoomBcross0, zoomB1);
        player.clue({.question = "A board of three tiles, two with dots, and a plaque of faces beside it. How is it "
                                 "solved?",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = "Tap a dotted tile and then a blank one to change their places; a tile that jumps "
                               "over another takes one of its dots. Jump the right tile over the middle one, then "
                               "move the middle one to the right end",
                     .notes = {"t5level11Note3"}});
        // Only the first pair is spelled out: the list's type is deduced from it, and the bare
        // braces after it convert to the same pair.
        for (const auto& [tile, place] : {std::pair{2, 0}, {1, 2}}) jump(player, boardB1, tile, place);

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.tap(zoomBcross1, zoomB2);
        player.clue({.question = "The second board has six places, four dotted tiles and a plaque of faces. How is "
                                 "it solved?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = "As the first: move the upper left tile right, the middle right tile to the upper "
                               "left, the lower left tile to the middle right, and jump the upper left tile down over "
                               "the middle to the lower left",
                     .notes = {"t5level11Note3"}});
        // Each move empties the place the next one needs: tile 0 leaves place 0 for tile 3, tile 3
        // leaves place 3 for tile 4, and tile 4 leaves place 4 for tile 3 to land on.
        for (const auto& [tile, place] : {std::pair{0, 1}, {3, 0}, {4, 3}, {3, 4}}) jump(player, boardB2, tile, place);

        player.quest(Quest::SolvePuzzleB3_GetLever);
        player.back();
        player.tap(zoomB3);
        player.clue({.question = "The third board has nine places, five dotted tiles and a plaque of faces. How is it "
                                 "solved?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = "Each corner tile in turn goes to a blank edge place beside it and jumps over the "
                               "centre to the opposite edge, taking one of the centre's dots, and comes back to its "
                               "corner; the centre ends with one dot and each corner with three",
                     .notes = {"t5level11Note3"}});
        // Every corner tile makes three moves, the middle one across the centre, 1 to 7 or 3 to 5.
        // Four crossings bring the centre from five dots to one. Coming home before the next tile
        // starts leaves the edge places blank again, though the blank pieces on them have changed
        // places.
        for (const auto& [tile, place] :
             {std::pair{0, 1}, {0, 7}, {0, 0}, {2, 1}, {2, 7}, {2, 2}, {6, 3}, {6, 5}, {6, 6}, {8, 3}, {8, 5}, {8, 8}})
            jump(player, boardB3, tile, place);
        player.waitUntil([] { return leverPickup->usable; }, "the lever is free");
        player.tap(leverPickup);

        player.quest(Quest::PlaceLever_OpenBigDoor2);
        player.backTo(camIsland3);
        player.tap(zoomIsland3lever);
        player.use(Items::Lever, Lever_base);
        player.slide(Lever, 1);
        player.waitUntil([] { return isAtEnd(DoorBig); }, "the big door is open");

        player.quest(Quest::RideFerry4_GetDisc3);
        player.backTo(camCableCar);
        ride(player, cableCarForward, Island4);
        player.tap(zoomIsland4, I3Disc2Pickup);

        player.quest(Quest::PlaceDiscs_SolveFinalPuzzle);
        player.tap(zoomI3);
        for (const Items disc : {Items::Disc1, Items::Disc2, Items::Disc3}) player.use(disc, I3slots);
        player.waitUntil([] { return isAtEnd(I3slots); }, "the slots have sunk");
        player.clue({.question = "Three rows of eight buttons, a handle under them that moves the rows past an arrow, "
                                 "and a plaque bared by the slots. Which buttons must be pressed?",
                     .puzzle = camI3,
                     .shownIn = {camI3},
                     .answer = "In each row the buttons that the plaque shows large and bright: in the top row the "
                               "second, third and eighth; in the middle row the fourth, fifth and seventh; in the "
                               "bottom row the first, fifth and sixth. Only the row at the arrow takes presses",
                     .notes = {"t5level11Note3"}});
        // This table and the patterns below are read with the same index, so they must be
        // reordered together. The numbering doesn't follow the handle: at 0.5 stands list 2 with
        // pattern 3, and at 1 list 1 with pattern 2.
        const std::pair<float, const ElementList*> rows[] = {
            {0, &I3button0_List}, {0.5f, &I3button2_List}, {1, &I3button1_List}};
        const std::span<const int> patterns[] = {FinalPuzzleCorrect1, FinalPuzzleCorrect3, FinalPuzzleCorrect2};
        for (std::size_t row = 0; row < 3; ++row) {
            const float at = rows[row].first;
            // The slide is skipped when the handle already stands at the row, as it may for the
            // first one at 0.
            if (!closeEnough(I3handle->current, at)) player.slide(I3handle, at);
            // An exact comparison works here because 0, 0.5 and 1 are all held exactly by a float.
            // Buttons are pressed only after it, since presses count only in the row at the arrow.
            player.waitUntil([at] { return I3handle->current == at; }, "the row is at the arrow");
            const ElementList buttons = *rows[row].second;
            player.setButtons(buttons, patterns[row]);
        }
        player.waitUntil([] { return zoomPortal->usable && isAtEnd(portalBase); }, "the portal has risen");

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(zoomIsland4door, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The way in from outside, as Walkthrough151 itself is in an unnamed namespace and can't be named
// from other sources.
template <>
void walkThrough<151>(Player& player) {
    Walkthrough151::play(player);
}

} // namespace tolvane
