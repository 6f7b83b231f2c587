/*
 * Plays level 157 from the first page to the portal by driving a Player through taps, slides,
 * circles and item uses, quest by quest. The small helpers turn one puzzle move into input plus a
 * wait, and play strings them together in the order in which the level opens up. The waits read
 * the level's own shared state, such as an element's current value or usable flag, so a step
 * starts once the one before has had its effect. The clues put each puzzle into words beside the
 * moves that solve it, and the specialisation at the end is the way in.
 */
#include "levels/episode5/157/Level157.h"
#include "tools/player/Player.h"

#include <string>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

// Deriving from the level brings its static elements, tables and constants into scope by their
// bare names. No object is made: the helpers and play are static as well.
struct Walkthrough157 : Level157 {
    /// The cells lit on a drop panel, as one string of rows for the clue's answer.
    static std::string pattern(const int* correct) { return gridAnswer(std::span<const int>(correct, Cells), Columns); }

    /// Drops a light into each column in turn, each once the last has settled and the button is up again.
    static void drop(Player& player, const ElementList& buttons, const ElementList& cells,
                     std::initializer_list<int> columns) {
        // Columns count from zero and may repeat: {0, 0, 1} presses the first button twice and the
        // second once. The wait comes before the tap, so the last light may still be falling when
        // the call returns.
        for (const int column : columns) {
            Element* button = buttons[std::size_t(column)];
            player.waitUntil(
                [button, &cells] {
                    // The button must be back at 0 before it can take a new press, also when the
                    // same column comes twice in a row.
                    if (!closeEnough(button->current, 0)) return false;
                    // A cell at 0 is dark and at 1 is lit; a value in between means that a light
                    // is still on its way, and the next one has to stack on a settled column.
                    for (const Element* cell : cells)
                        if (!closeEnough(cell->current, 0) && !closeEnough(cell->current, 1)) return false;
                    return true;
                },
                "the panel is still");
            player.tap(button);
        }
    }

    /// Puts a stopper on a cell: the stopper, then the tile standing there, once no exchange runs.
    static void moveStopper(Player& player, const ElementList& tiles, std::vector<int>& current, int stopper,
                            int cell) {
        // With the stopper already there, pieceOn would find the stopper itself and the second tap
        // would land on the same tile.
        if (current[std::size_t(stopper)] == cell) return;
        // Two moves may follow each other directly, as on the third panel, so an exchange begun by
        // the first has to end before new tiles are picked.
        player.waitUntil([] { return !swap.isExchanging(); }, "the last exchange is over");
        player.tap(tiles[std::size_t(stopper)]);
        // The list gives the cell of each tile, so the tile to swap with is looked up by its cell
        // at the time of the move; earlier exchanges have shuffled the tiles.
        player.tap(tiles[std::size_t(PieceSwap::pieceOn(current, cell))]);
        // The caller drops lights next, and where they stop depends on the stopper standing in its
        // new cell.
        player.waitUntil([] { return !swap.isExchanging(); }, "the tiles have changed places");
    }

    /// Flips a paddle out and back as often as it asks, ending out.
    static void flip(Player& player, Element* paddle, int flips) {
        for (int flip = 0; flip < flips; ++flip) {
            // Even turns of the loop go out to 1 and odd ones back to 0. Three flips run 1, 0, 1;
            // an even count would leave the paddle in, and a count of zero does not touch it.
            const float to = flip % 2 == 0 ? 1.0f : 0.0f;
            player.slide(paddle, to);
            // Waiting at both stops makes the strokes count one by one; a slide begun halfway
            // could merge two of them.
            player.waitUntil([paddle, to] { return closeEnough(paddle->current, to); }, "the paddle is at its stop");
        }
    }

    /// A quarter turn of a disc, anticlockwise for a positive count, settled.
    static void quarter(Player& player, Element* disc, int quarters) {
        // A positive turn of circle runs clockwise, hence the minus sign: one quarter becomes
        // -0.25 and a quarter back, -1, becomes 0.25.
        player.circle(disc, -0.25f * float(quarters));
        player.waitUntil(
            [disc] {
                // A disc at rest stands at its stop's share of a full turn, so with four stops the
                // first past zero is 0.25. The cast keeps the division from being cut to a whole
                // number. A disc that comes to rest at 1 has gone full circle and is accepted too.
                return closeEnough(disc->current, float(I2StopOf(disc)) / I2Stops) || closeEnough(disc->current, 1);
            },
            "the disc has settled");
    }

    /// Presses a push button once it is at rest.
    static void press(Player& player, Element* button) {
        // Callers press the same button several times running, so the wait for 0 keeps the presses
        // apart.
        player.waitUntil([button] { return closeEnough(button->current, 0); }, "the button is up");
        player.tap(button);
    }

    /// Moves a slab's tile to its place and turns it as asked, with the slab's buttons.
    static void lay(Player& player, const TileSums& board, int tile, int place, int turned) {
        player.tap(board.tiles[std::size_t(tile)]);
        // The slab's buttons work on the selected tile, so pressing before the selection has
        // changed could move another one.
        player.waitUntil([&board, tile] { return board.selectedTile() == tile; }, "the tile is raised");
        // The position is read again after each press, and right is taken to raise it and left to
        // lower it. A place that the tile cannot reach would keep this loop running.
        while (board.position[std::size_t(tile)] != place)
            press(player, board.position[std::size_t(tile)] < place ? board.right : board.left);
        // One press at most, so the turn asked for has to be a single press away from the present
        // one. It comes after the move, when the tile already stands in its place.
        if (board.rotation[std::size_t(tile)] != turned) press(player, board.rotate);
    }

    // The end must match the button: 1 for boatForward and 0 for boatBackward. A mismatched pair
    // would wait for an end the boat is not heading to.
    static void rideTo(Player& player, Element* button, float end) {
        press(player, button);
        player.waitUntil([end] { return closeEnough(Boat->current, end); }, "the boat has come in", 10);
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolvePuzzleI1);
        player.tap(zoomI1Door);
        // Pulled past the most of its way, the door sinks the rest by itself.
        player.slide(doorI1Target, DoorI1, 0.7f);
        // The zoom behind the door cannot be used until the door has gone down, so a tap straight
        // after the slide would come too early.
        player.waitUntil([] { return zoomI1->usable; }, "the shrine's door is open");
        player.tap(zoomI1);
        // The answer is written out by hand while the moves below take their counts from the
        // level's table, so a change to the puzzle has to be made in both.
        player.clue({.question = "Three paddles, each with strokes beside it, three lamps and a handle under a cover. "
                                 "How is the handle freed?",
                     .puzzle = camI1,
                     .shownIn = {camI1},
                     .answer = "Flip each paddle out and back as often as its strokes count, the first three times, "
                               "the second once and the third five times, so that all three end out; then pull the "
                               "handle",
                     .notes = {"t5level17Note1"}});
        // The counts are 3, 1 and 5 by the clue. All are odd, which is what leaves the three
        // paddles out at 1 together.
        flip(player, I1Paddle0, I1PaddleFlips[0]);
        flip(player, I1Paddle1, I1PaddleFlips[1]);
        flip(player, I1Paddle2, I1PaddleFlips[2]);
        player.waitUntil([] { return isAtEnd(I1Slider); }, "the cover is open");
        player.slide(I1Handle, 1);
        // This waits for the house to start, not to arrive. The hammer is fetched while it rolls,
        // and the wait for its end comes just before the zoom behind it is tapped.
        player.waitUntil([] { return wasStamped(TikiHouse_0); }, "the house sets off");

        player.quest(Quest::GetHammer_BreakPlanks1_BreakRampLogs);
        player.backTo(camMain);
        player.tap(zoomHammer, HammerPickup);
        player.back();
        player.waitUntil([] { return isAtEnd(TikiHouse_0); }, "the house has rolled aside");
        player.tap(zoomTikkiHouse);
        // The first planks take three blows and the ramp's logs two; the ramp comes down after the
        // last of them.
        for (int blow = 0; blow < 3; ++blow) player.use(Items::Hammer, plank0Target);
        player.tap(zoomRamp);
        player.use(Items::Hammer, targetRampBreak);
        player.use(Items::Hammer, targetRampBreak);
        player.waitUntil([] { return isAtEnd(ramp); }, "the ramp is down");

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomAcross, zoomA1);
        player.clue({.question = "A panel of sixteen cells in four columns, a button over each column and a plaque of "
                                 "dots over it all. Which cells must be lit, and how?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = "The cells of the plaque's dots, row by row from the top: " + pattern(A1PuzzleCorrect) +
                               "; a press drops a light to the foot of its column or onto the lights there, so press "
                               "the columns three, two, four and one times",
                     .notes = {"t5level17Note1"}});
        // Three, two, four and one presses, ten lights in all. Lights stack within their own
        // column, so the order of the columns does not matter here, just the counts.
        drop(player, A1ButtonList, A1HighlightList, {0, 0, 0, 1, 1, 2, 2, 2, 2, 3});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.waitUntil([] { return isAtEnd(PuzzleSlabDoorLA2); }, "the second panel's doors are open");
        player.tap(zoomA2);
        player.clue({.question = "The second panel has rings over its cells, one of them barred, and a plaque of dots. "
                                 "Which cells must be lit, and how?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "The cells of the plaque's dots: " + pattern(A2PuzzleCorrect) +
                               "; a light that would come to rest on the barred ring stops a cell higher, so move the "
                               "barred ring under each cell that must stay dark below a lit one: to the third row for "
                               "the first column, to the foot and then the second row for the second, and to the "
                               "foot for the third and the fourth",
                     .notes = {"t5level17Note1"}});
        // The stopper's index among the tiles, not its cell. It stays the same while the cell
        // changes with each move.
        const int a2 = A2Stoppers[0];
        // Cells run row by row with four to a row, so 8 is the third row of the first column. The
        // first light falls to the foot, the second would rest on 8 and stops above it at 4, and
        // the third lands on 0, leaving 8 dark.
        moveStopper(player, A2TileList, A2PuzzleCurrent, a2, 8);
        drop(player, A2ButtonList, A2HighlightList, {0, 0, 0});
        // The second column needs the bar in two places, so its lights are dropped one at a time.
        // With the bar on 13, at the foot, the first stops at 9; with the bar on 5, the next stops
        // at 1.
        moveStopper(player, A2TileList, A2PuzzleCurrent, a2, 13);
        drop(player, A2ButtonList, A2HighlightList, {1});
        moveStopper(player, A2TileList, A2PuzzleCurrent, a2, 5);
        drop(player, A2ButtonList, A2HighlightList, {1});
        // On 14 and then on 15 the bar stands at the foot of its column, so the two lights there
        // come to rest in the third and second rows.
        moveStopper(player, A2TileList, A2PuzzleCurrent, a2, 14);
        drop(player, A2ButtonList, A2HighlightList, {2, 2});
        moveStopper(player, A2TileList, A2PuzzleCurrent, a2, 15);
        drop(player, A2ButtonList, A2HighlightList, {3, 3});

        player.quest(Quest::SolvePuzzleA3_GetKey0);
        player.back();
        player.waitUntil([] { return isAtEnd(PuzzleSlabDoorLA3); }, "the third panel's doors are open");
        player.tap(zoomA3);
        player.clue({.question = "The third panel has two barred rings and a plaque of dots. Which cells must be lit, "
                                 "and how?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "The cells of the plaque's dots: " + pattern(A3PuzzleCorrect) +
                               "; the bars hold the second and third columns' upper lights where they start, then "
                               "go to the second and third rows of the first column for its top light, and to the "
                               "third row and the foot of the last column for its two",
                     .notes = {"t5level17Note1"}});
        // These columns rely on where the bars stand at the start, so they have to be filled
        // before either bar is moved.
        drop(player, A3ButtonList, A3HighlightList, {1, 1, 2, 2, 2});
        // Bars on 4 and 8 block the second and third rows of the first column. The first light
        // goes to the foot at 12; the second would rest on 8, then on 4, and so ends at the top on
        // 0.
        moveStopper(player, A3TileList, A3PuzzleCurrent, A3Stoppers[0], 4);
        moveStopper(player, A3TileList, A3PuzzleCurrent, A3Stoppers[1], 8);
        drop(player, A3ButtonList, A3HighlightList, {0, 0});
        // Bars on 11 and 15 take up the two lower rows of the last column, so its lights rest at 7
        // and then at 3.
        moveStopper(player, A3TileList, A3PuzzleCurrent, A3Stoppers[0], 11);
        moveStopper(player, A3TileList, A3PuzzleCurrent, A3Stoppers[1], 15);
        drop(player, A3ButtonList, A3HighlightList, {3, 3});
        // The key may be usable before its door has finished opening, so both are asked for.
        player.waitUntil([] { return key0PickUp->usable && isAtEnd(Key0Lock); }, "the key's door is open");
        player.tap(key0PickUp);

        player.quest(Quest::PlaceKey0_RideBoat_BreakPlanks2);
        player.back();
        player.tap(zoomCannonCross, zoomBoat);
        player.use(Items::Key0, key0Base);
        player.waitUntil([] { return isAtEnd(boatPanel); }, "the boat's panel is up");
        // The boat is left at its far end, 1, until the cannonball has to be brought back.
        rideTo(player, boatForward, 1);
        player.tap(zoomPlanks);
        for (int blow = 0; blow < 3; ++blow) player.use(Items::Hammer, plank1Target);

        player.quest(Quest::SolvePuzzleI2_GetValve);
        player.tap(zoomIcross, zoomI2);
        player.clue({.question = "Three turning discs, each with four slots and a sign at its hub, six tiles with "
                                 "signs, and a button. How are the tiles brought home?",
                     .puzzle = camI2,
                     .shownIn = {camI2},
                     .answer = "Each tile belongs on the disc of its sign; the button passes a tile across each "
                               "place where two discs meet and one side is empty. Turn the middle disc two quarters "
                               "and press, turn the first side disc back a quarter and the second on a quarter and "
                               "press, turn the middle and the second on a quarter each and press, turn the middle on "
                               "a quarter and press"});
        // No disc has the index -1, so it can stand for the button among the moves; the second
        // number of such a pair is not read.
        constexpr int Press = -1;
        // Disc 0 is the middle one of the clue, 1 and 2 the side ones. The order is fixed, since a
        // press passes tiles between the places that the turns before it have brought together:
        // {1, -1}, {2, 1} and a press are the clue's second step.
        const std::pair<int, int> moves[] = {{0, 1}, {0, 1}, {Press, 0}, {1, -1}, {2, 1},    {Press, 0},
                                             {0, 1}, {2, 1}, {Press, 0}, {0, 1},  {Press, 0}};
        for (const auto& [disc, quarters] : moves) {
            if (disc == Press)
                press(player, I2Button);
            else
                quarter(player, I2DiscList[std::size_t(disc)], quarters);
        }
        // The valve is freed by the solved discs, so this wait also shows that the moves above did
        // their work.
        player.waitUntil([] { return valvePickup->usable; }, "the valve is free");
        player.tap(valvePickup);

        player.quest(Quest::PlaceValve_SolvePuzzleI3_GetCannonBall);
        player.back();
        player.tap(zoomI3);
        player.use(Items::Valve, I3ValveTarget);
        player.clue({.question = "A valve on a pipe, three gauges with dots under them, three lamps and a button that "
                                 "moves the light. In which order are the gauges filled?",
                     .puzzle = camI3,
                     .shownIn = {camI3},
                     .answer = "From the last to the first, as their dots count: light the third gauge and turn the "
                               "valve clockwise until it is full, then the second, then the first",
                     .notes = {"t5level17Note2"}});
        // Until a lamp is fully lit I3FedChannel gives -1, and a tap on the button does nothing
        // then.
        player.waitUntil([] { return I3FedChannel() == 0; }, "the first lamp is lit");
        // Last to first, because updateI3 drains all three gauges when the second is full before
        // the third, or the first before the other two.
        for (const int gauge : {2, 1, 0}) {
            // The light moves on by one and wraps round, so each gauge takes two presses: from 0
            // by 1 to 2, from 2 by 0 to 1, and from 1 by 2 to 0.
            while (I3FedChannel() != gauge) {
                press(player, I3Button);
                // Between two lamps none is fully lit. Waiting for the next one keeps the loop
                // from comparing -1 with the gauge and pressing again too soon.
                player.waitUntil([] { return I3FedChannel() >= 0; }, "the light has moved");
            }
            // Clockwise, and far enough to bring a gauge from empty to full in one go. The gauge
            // is not checked before the light moves on, so a smaller I3FillPerTurn would call for
            // more turns here.
            player.circle(valvePlaced, 2.6f);
        }
        player.waitUntil([] { return CannonballPickup->usable; }, "the ball has come out");
        player.tap(CannonballPickup);

        player.quest(Quest::PlaceCannonBall_UseCannon);
        player.backTo(camBoat);
        // The first ride left the boat at 1, so it has to come back to 0 before the way to the
        // cannon is taken.
        rideTo(player, boatBackward, 0);
        player.back();
        player.tap(zoomCannon);
        player.use(Items::CannonBall, Cannon);
        // Ball and hatch finish separately, and the lever is pulled once both are at their end.
        player.waitUntil([] { return isAtEnd(CannonballPlaced) && isAtEnd(CannonHatch); }, "the cannon is loaded");
        player.slide(CannonLeverPlaced, 1);
        // The view must have come to rest as well, since the next step leaves it with back.
        player.waitUntil([] { return isAtEnd(TikiHouseDoor0) && CameraControls::isViewAtRest(); },
                         "the doors are down");

        player.quest(Quest::BreakPlanks3_ClimbDown);
        player.back();
        player.tap(zoomBoat);
        // The boat was brought back for the cannon, so the far side needs a second ride.
        rideTo(player, boatForward, 1);
        player.tap(zoomPlanks, zoomIcross, zoomShaft);
        player.use(Items::Hammer, plank2Target);
        player.use(Items::Hammer, plank2Target);
        player.tap(zoomPortalRoom);

        player.quest(Quest::SolvePuzzleI4);
        player.tap(zoomI4crossR, zoomI4);
        player.clue({.question = "Five rotators with arrows beside a track, and a tile at the track's foot. How does "
                                 "the tile reach the top?",
                     .puzzle = camI4,
                     .shownIn = {camI4},
                     .answer = "Turn every rotator until its arrow points at the track, as the mark beside it does, "
                               "then slide the tile up",
                     .notes = {"t5level17Note2"}});
        // Each rotator goes the short way round to its zero: a drag to the right turns it back.
        for (Element* rotator : ElementList(I4RotatorList)) {
            // 0 and 1 are the same direction, so the nearer one is the goal: 0.3 goes down to 0,
            // 0.8 up to 1.
            const float home = rotator->commited < 0.5f ? 0.0f : 1.0f;
            // The value falls by 0.4 for each unit dragged to the right. From 0.3 the drag is 0.75
            // to the right, and from 0.8 it is 0.5 to the left.
            player.drag(rotator, {(rotator->commited - home) / 0.4f, 0});
            player.waitUntil([rotator] { return closeEnough(rotator->current, 0) || closeEnough(rotator->current, 1); },
                             "the rotator has settled", 5);
        }
        player.slide(I4Tile, 1);
        // The door has begun to open; its end is awaited after stepping back, before the way
        // through it is taken.
        player.waitUntil([] { return wasStamped(waterfallDoor); }, "the falls' door opens");

        player.quest(Quest::SolvePuzzleB1_SolveKeyPuzzleB1_GetKey1);
        player.back();
        player.waitUntil([] { return isAtEnd(waterfallDoor); }, "the falls' door is open");
        player.tap(zoomBcross, zoomB1Door, zoomB1);
        // A reference, not a copy, so that lay sees the selection and the positions change as it
        // presses.
        const TileSums& b1 = tileSums[0];
        player.clue({.question = "A slab of three columns with a number at the head of each, and three tiles of two "
                                 "numbered cells with left, right and turn buttons. Where do the tiles go?",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = "So that each column's numbers add to its head: the first and second tiles one "
                               "place right, the third where it is",
                     .notes = {"t5level17Note2"}});
        // Tile 0 goes to place 1 and tile 1 to place 3, both unturned. The third tile already lies
        // right and is left alone.
        lay(player, b1, 0, 1, 0);
        lay(player, b1, 1, 3, 0);
        player.waitUntil([] { return isAtEnd(PuzzleSlabB1Hint); }, "the hint has risen");
        player.back();
        player.clue({.question = "Nine buttons by the door, and a slab of nine dots risen in the room. Which buttons "
                                 "open the door?",
                     .puzzle = camB1Door,
                     .shownIn = {camB1Door},
                     .answer = gridAnswer(B1PuzzleButtonsCorrect, 3) + ", or every other one",
                     .notes = {"t5level17Note2"}});
        // The hint slab has risen by now, so the pattern set here is one that could be read in the
        // room.
        player.setButtons(buttonB1_List, B1PuzzleButtonsCorrect);
        player.waitUntil([] { return key1Pickup->usable && isAtEnd(DoorB1); }, "the door is open");
        player.tap(key1Pickup);

        player.quest(Quest::SolvePuzzleB2_SolveKeyPuzzleB2_GetKey2);
        player.back();
        player.tap(zoomB2Door, zoomB2);
        const TileSums& b2 = tileSums[1];
        player.clue({.question = "A slab of four columns with their sums at their heads and four tiles. Where do the "
                                 "tiles go?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = "The first tile one place right, the second where it is, the third two places right "
                               "and the fourth one",
                     .notes = {"t5level17Note2"}});
        lay(player, b2, 0, 1, 0);
        lay(player, b2, 2, 8, 0);
        lay(player, b2, 3, 10, 0);
        // The third slab's zoom becomes usable after this one is solved, which is why the second
        // door is left for later.
        player.waitUntil([] { return isAtEnd(PuzzleSlabB2Hint) && zoomB3->usable; }, "the third slab is up");
        // Two views back, one for each zoom tapped on the way in.
        player.back(2);
        player.tap(zoomB3Door, zoomB3);
        const TileSums& b3 = tileSums[2];
        player.clue({.question = "A slab of five columns with their sums at their heads and four tiles, two of them "
                                 "three cells long. Where do the tiles go?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = "The first tile one place right and turned end for end, the second and third two "
                               "places right, the fourth where it is",
                     .notes = {"t5level17Note2"}});
        // The single tile on the three slabs that must be turned: it moves to place 1 first and is
        // then rotated once.
        lay(player, b3, 0, 1, 1);
        lay(player, b3, 1, 6, 0);
        lay(player, b3, 2, 9, 0);
        player.waitUntil([] { return isAtEnd(PuzzleSlabB3Hint); }, "the hint has risen");
        player.back();
        player.clue({.question = "Nine buttons by the third door, and the third room's slab of dots. Which buttons "
                                 "open the door?",
                     .puzzle = camB3Door,
                     .shownIn = {camB3Door},
                     .answer = gridAnswer(B3PuzzleButtonsCorrect, 3) + ", or every other one",
                     .notes = {"t5level17Note2"}});
        player.setButtons(buttonB3_List, B3PuzzleButtonsCorrect);
        // Keys do not follow the doors' numbers: the third door gives the second key, and the
        // second door below gives the third.
        player.waitUntil([] { return key2Pickup->usable && isAtEnd(DoorB3); }, "the door is open");
        player.tap(key2Pickup);

        player.quest(Quest::SolvePuzzleB3_SolveKeyPuzzleB3_GetKey3);
        player.back();
        player.tap(zoomB2Door);
        player.clue({.question = "Nine buttons by the second door, and the second room's slab of dots. Which buttons "
                                 "open the door?",
                     .puzzle = camB2Door,
                     .shownIn = {camB2Door},
                     .answer = gridAnswer(B2PuzzleButtonsCorrect, 3) + ", or every other one",
                     .notes = {"t5level17Note2"}});
        player.setButtons(buttonB2_List, B2PuzzleButtonsCorrect);
        player.waitUntil([] { return key3Pickup->usable && isAtEnd(DoorB2); }, "the door is open");
        player.tap(key3Pickup);

        player.quest(Quest::PlaceKeys_RaiseChest_GetPortalKey);
        player.back();
        player.tap(zoomChestsCross, zoomLeverage);
        // Each key has a target of its own, and the lever is awaited after all three are in.
        player.use(Items::Key1, key1Target);
        player.use(Items::Key2, key2Target);
        player.use(Items::Key3, key3Target);
        player.waitUntil([] { return Lever->usable && isAtEnd(LeverBaseAnimated); }, "the lever is free");
        player.slide(Lever, 1);
        player.waitUntil([] { return isAtEnd(platformL) && CameraControls::isViewAtRest(); }, "the chests are up");
        player.back();
        player.tap(zoomChests);
        // The handle is what gets pulled, while the chest's top is the element that has to reach
        // 1, as with the shrine's door.
        player.slide(ChestHandle, PkeyChestTop, 1);
        player.waitUntil([] { return PortalKeyPickup->usable; }, "the chest is open");
        player.tap(PortalKeyPickup);

        player.aside();
        player.use(Items::Hammer, SSchest0);
        player.waitUntil([] { return SStile1->usable && isAtEnd(SSchest0); }, "the secret chest is broken");
        // The tile is tapped just when it shows; the pickup awaited next is a separate element.
        if (SStile1->visible) player.tap(SStile1);
        player.waitUntil([] { return isAtEnd(PortalKeyTilePickup); }, "the tile has risen");
        player.tap(PortalKeyTilePickup);
        player.backTo(camIcross);
        // Behind the fourth of the doors that the ball broke, a stone over the second page.
        player.tap(note2Target);
        player.waitUntil([] { return isAtEnd(note2Rock); }, "the stone is moved");
        player.tap(note2);
        player.use(Items::PKTile, PortalKeyTileTarget);
        player.tap(zoomI3);
        // The ball is out, so the lamp button no longer answers, but the valve can still be
        // turned. A quarter turn is made here before the wait for the door of the third page.
        player.circle(valvePlaced, 0.25f);
        player.back();
        player.waitUntil([] { return isAtEnd(note3Door); }, "the page's door is open");
        player.tap(note3);

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomShaft, zoomPortalRoom, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The specialisation for level number 157; it hands the player on, since the struct itself is
// hidden in the unnamed namespace.
template <>
void walkThrough<157>(Player& player) {
    Walkthrough157::play(player);
}

} // namespace tolvane
