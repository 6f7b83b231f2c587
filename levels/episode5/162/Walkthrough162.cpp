/*
 * Plays level 162 from the walk in to the portal through a Player, with the puzzles' solutions
 * written down as data and waits on the level's own state between the moves. play() is the one
 * route, and its order binds: the rim taken from behind the picture, for example, is used only
 * near the end. The six sliding frames share playSteps(), which reads a list of steps against the
 * live puzzle, while the exchange panels and the console of isle columns have helpers of their
 * own. No progress is stored here; it lives in the level's elements, which the helpers read again
 * as they go.
 */
#include "levels/episode5/162/Level162.h"
#include "tools/player/Player.h"

#include <string>
#include <vector>

namespace tolvane {
namespace {

// Inherits from the level so that its static methods can name the level's elements and state
// directly; play() runs without an object of this type.
struct Walkthrough162 : Level162 {
    /// A step of a frame of columns: a column slid to a stop, or the tile in a cell pulled to a side.
    enum class Side { Right, Left, Up, Down };
    // A step names places and not pieces: a pull gives the cell, and playSteps() finds out which
    // tile stands there when the step's turn comes. A list therefore holds only for the frame's
    // opening layout and for its own order, and dropping or moving one step can spoil those after
    // it.
    struct Step {
        bool column;
        int index; ///< the column, or the cell of the tile
        // Read by the flag in column: a stop counted from 0 for a slide, or a Side cast to int for
        // a pull.
        int stopOrSide;
    };
    static Step slide(int column, int stop) { return {true, column, stop}; }
    static Step pull(int cell, Side side) { return {false, cell, int(side)}; }

    // Ways through the frames found by search over their rules, as a player would make them.
    static inline const std::vector<Step> A1Solution{pull(1, Side::Right), slide(0, 2),       pull(3, Side::Right),
                                                     slide(1, 1),          pull(5, Side::Up), pull(4, Side::Left),
                                                     pull(3, Side::Left)};
    // Slides stand between pulls because they decide which cells face each other. Here column 2
    // goes to stop 1 of four, a value of 1/3, for the pull out of cell 8, and back to stop 0
    // before the tile in cell 4 is pulled right.
    static inline const std::vector<Step> A2Solution{slide(2, 1),          pull(8, Side::Left), slide(2, 0),
                                                     pull(4, Side::Right), pull(7, Side::Down), pull(3, Side::Left),
                                                     slide(1, 2),          pull(0, Side::Right)};
    // The cell of a pull is where the tile stands at that moment, so one tile can appear under
    // several numbers: pull(6, Up) takes it from cell 6 to cell 5, and the next step, pull(5,
    // Left), moves the same tile on.
    static inline const std::vector<Step> A3Solution{
        slide(2, 2),          pull(0, Side::Right), slide(0, 1),          pull(4, Side::Right), slide(1, 2),
        pull(10, Side::Left), pull(6, Side::Up),    pull(5, Side::Left),  pull(8, Side::Left),  slide(1, 0),
        pull(4, Side::Left),  slide(0, 0),          pull(0, Side::Right), pull(4, Side::Right), pull(10, Side::Down)};
    // In the three lists for the B frames every pull goes to the right, away from the stair, so a
    // tile never comes back to a column that it has left.
    static inline const std::vector<Step> B1Solution{pull(5, Side::Right), pull(2, Side::Right), pull(6, Side::Right),
                                                     pull(1, Side::Right), slide(2, 1),          pull(4, Side::Right),
                                                     pull(7, Side::Right), pull(3, Side::Right), slide(1, 1),
                                                     pull(7, Side::Right), pull(0, Side::Right)};
    // Cell 13 is pulled six times, each time with another tile in it, as the tiles pass through on
    // their way right. The slides run over indices 0 to 3 although the clue in play() speaks of a
    // stair and three columns: the stair counts as a sliding column here.
    static inline const std::vector<Step> B2Solution{
        pull(3, Side::Right),  pull(6, Side::Right),  pull(7, Side::Right),  slide(1, 1),
        pull(12, Side::Right), pull(4, Side::Right),  slide(1, 3),           pull(1, Side::Right),
        pull(13, Side::Right), slide(0, 1),           slide(2, 3),           pull(5, Side::Right),
        pull(13, Side::Right), slide(0, 0),           slide(2, 1),           pull(0, Side::Right),
        pull(15, Side::Right), pull(13, Side::Right), slide(1, 1),           pull(8, Side::Right),
        pull(17, Side::Right), pull(13, Side::Right), slide(1, 3),           pull(2, Side::Right),
        slide(1, 2),           pull(13, Side::Right), pull(16, Side::Right), slide(0, 2),
        slide(3, 2),           pull(9, Side::Right),  pull(13, Side::Right), pull(16, Side::Right)};
    // Written for six stops, so slide(1, 4) means 4/5 = 0.8 of the way. The same step in a frame
    // of five stops would mean 1, which is why the count handed to playSteps() has to fit the
    // list.
    static inline const std::vector<Step> B3Solution{
        pull(6, Side::Right),  pull(10, Side::Right), pull(11, Side::Right), slide(1, 4),
        pull(2, Side::Right),  slide(1, 1),           pull(17, Side::Right), pull(8, Side::Right),
        slide(0, 1),           slide(1, 0),           pull(4, Side::Right),  pull(14, Side::Right),
        slide(2, 1),           pull(5, Side::Right),  pull(14, Side::Right), pull(17, Side::Right),
        pull(13, Side::Right), slide(0, 0),           slide(2, 3),           pull(1, Side::Right),
        pull(14, Side::Right), slide(0, 2),           slide(3, 1),           pull(9, Side::Right),
        pull(22, Side::Right), pull(14, Side::Right), slide(0, 0),           slide(3, 3),
        pull(0, Side::Right),  pull(22, Side::Right), slide(3, 2),           pull(14, Side::Right),
        pull(22, Side::Right), slide(3, 0),           pull(3, Side::Right),  pull(14, Side::Right),
        pull(22, Side::Right), slide(0, 1),           slide(3, 4),           pull(7, Side::Right),
        pull(14, Side::Right), pull(22, Side::Right), slide(0, 3),           pull(12, Side::Right),
        pull(14, Side::Right)};

    /// A shortest way to an accepted layout of the turning panel: a tile picked and the tile that it trades places
    /// with, or a turn of the middle (-1).
    static constexpr std::pair<int, int> I1Solution[] = {{7, 4}, {-1, -1}, {1, 6}, {8, 7}, {-1, -1}, {8, 4}};

    /// The finger's way, in pointer units, that pulls a tile one cell to a side: a cell further down is the next of
    /// its column.
    static Vec2 pullFor(int side) {
        // The length of the pull along one axis; the other axis stays 0, so that a pull has a
        // single clear direction.
        constexpr float Far = 0.7f;
        // The order must follow Side, whose value is the index: Right, Left, Up, Down. Y grows
        // downwards, so Up is (0, -0.7) and Down is (0, 0.7).
        const Vec2 ways[] = {{Far, 0}, {-Far, 0}, {0, -Far}, {0, Far}};
        return ways[side];
    }

    // Carries out a list of steps on one frame. The puzzle comes as a function and not as a value,
    // so that its state can be asked for afresh at each step and at each check of a wait. The
    // count of stops must be at least 2, as stops - 1 is a divisor, and the stops in the list must
    // run from 0 to stops - 1.
    template <class Puzzle>
    static void playSteps(Player& player, Puzzle (*puzzle)(), const std::vector<Step>& steps, int stops) {
        for (const Step& step : steps) {
            // Taken anew for each step, since the pull before it has changed which tile stands in
            // which cell.
            const Puzzle now = puzzle();
            if (step.column) {
                // Stops are spread evenly over 0 to 1: stop 2 of four gives 2/3, and stop 2 of
                // five gives 0.5.
                player.slide(now.columns[std::size_t(step.index)], float(step.stopOrSide) / float(stops - 1));
                // The next step may pull a tile across to this column, which needs the cells to
                // face each other, so the column must have settled first. Stops lie at least 0.2
                // apart in the frames played here, so the tolerance of 0.001 can't take a
                // neighbouring stop for the right one.
                player.waitUntil(
                    [puzzle, step, stops] {
                        const Element* column = puzzle().columns[std::size_t(step.index)];
                        return closeEnough(column->commited, float(step.stopOrSide) / float(stops - 1), 0.001f);
                    },
                    "the column rests on its stop");
                continue;
            }
            // Turns the cell of the step into the number of the tile on it. A negative result
            // means that the layout has strayed from the list; it is checked before the cast to
            // std::size_t, which would make a huge index of it.
            const int tile = PieceSwap::pieceOn(now.current, step.index);
            player.expect(tile >= 0, "a tile stands in the cell");
            player.drag(now.tiles[std::size_t(tile)], pullFor(step.stopOrSide));
            // Waits on the tile and not on the cell, because the tile has left the cell that the
            // step named. Going on earlier would look up the next cell while this tile is still on
            // its way.
            player.waitUntil([puzzle, tile] { return closeEnough(puzzle().x[std::size_t(tile)], AtRest, 0.001f); },
                             "the tile rests in its cell");
        }
    }

    /// Brings the isles' columns to their stops, from the console on the terrace, and comes back down.
    static void raise(Player& player, std::initializer_list<float> heights) {
        // The console has to be within reach of a tap from the current view, so play() returns to
        // the main view or steps back from the console before calling this. When already at the
        // console it calls setColumns() directly.
        player.tap(zoomOverlook);
        setColumns(player, heights);
        player.back();
    }
    // Heights are matched to I0ColumnList by position, from the first; columns beyond the last
    // height stay as they are, so {1} touches the first alone. There must be no more heights than
    // columns, as the index isn't checked. Each height must also be a place where the column comes
    // to rest, or the wait below can't be met.
    static void setColumns(Player& player, std::initializer_list<float> heights) {
        std::size_t t = 0;
        for (const float height : heights) {
            Element* column = I0ColumnList[t++];
            // A column that already rests at its height is left alone. After {0, 0}, for example,
            // a call with {0, 2/3} slides only the second one.
            if (closeEnough(column->commited, height, 0.001f)) continue;
            player.slide(column, height);
            player.waitUntil([column, height] { return closeEnough(column->commited, height, 0.001f); },
                             "the isle rests on its stop");
        }
    }

    // Turns the middle row once. The wait asks for two things: that the turn has run out and that
    // the handle is back at 0, from where the next call can slide it to 1 again. Two calls in a
    // row bring back the face that was showing.
    static void turnMiddle(Player& player) {
        player.slide(I1Handle, 1);
        player.waitUntil([] { return I1FlipTime == 0 && closeEnough(I1Handle->current, 0); },
                         "the middle has turned over");
    }

    /// The picture put right: for each slot in turn, a tile of the value authored there is brought to it.
    static void mendPicture(Player& player) {
        // Goes through the slots in order and mends each with at most one exchange. Slots before
        // the current one are already right and aren't touched again, as the search for a partner
        // starts behind it.
        for (int slot = 0; slot < 25; ++slot) {
            const int standing = PieceSwap::pieceOn(I2PuzzleCurrent, slot);
            // I2PuzzleValues serves both tiles and slots: the entry at a slot's number is the
            // value wanted there, the entry at a tile's number the value it shows. Comparing
            // values and not numbers lets tiles that look alike stand in for each other.
            if (I2PuzzleValues[standing] == I2PuzzleValues[slot]) continue;
            for (int other = slot + 1; other < 25; ++other) {
                const int tile = PieceSwap::pieceOn(I2PuzzleCurrent, other);
                // Passes over tiles of another value and also those that are already right where
                // they stand. With values A, A, B and tiles 2, 1, 0 on the slots, slot 0 wants A:
                // tile 1 shows A but is in its place, so tile 0 on slot 2 is taken, and one
                // exchange puts both slots right. Without the second test tile 1 would be moved
                // and a mended slot broken.
                if (I2PuzzleValues[tile] != I2PuzzleValues[slot] || I2PuzzleValues[tile] == I2PuzzleValues[other])
                    continue;
                // An exchange must have ended before the next two taps, so that they are taken as
                // a new pair and not as part of the one still running.
                player.waitUntil([] { return !swap.isPicked(); }, "the last exchange is over");
                player.tap(I2TileList[std::size_t(tile)]);
                player.tap(I2TileList[std::size_t(standing)]);
                break;
            }
        }
        // Covers the final exchange, which no later pass of the loop waits for.
        player.waitUntil([] { return !swap.isPicked(); }, "the last exchange is over");
    }

    // The stages follow each other without a way back: each one begins in the view where the last
    // one ended. A change to the taps or to the steps back in one stage therefore shifts the
    // starting point of the next.
    static void play(Player& player) {
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camMain; }, "the walk in");

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomBeach, zoomA1Cross, zoomA1);
        player.clue({.question = "A frame of three columns that slide up and down, with two tiles, a dot and a "
                                 "diamond, in cells on them; two cells show the same signs, dimmed. What is asked?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = "Bring each tile to the cell that shows its sign: the dot to the bottom cell of the "
                               "right column, the diamond to the bottom cell of the left one, sliding the columns so "
                               "that the cells face each other"});
        playSteps(player, &puzzleA1, A1Solution, 4);
        // The way to the second frame opens only once the first is solved, so this wait also
        // confirms that the steps above did their work.
        player.waitUntil([] { return zoomA2->usable; }, "the second frame comes forward");

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2);
        player.clue({.question = "A second frame of three columns, with a dot and a diamond tile; which cells must "
                                 "they reach?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "The cells that show their signs: the dot to the top of the right column, the diamond "
                               "to the bottom of the middle one"});
        playSteps(player, &puzzleA2, A2Solution, 4);
        player.waitUntil([] { return zoomA3->usable; }, "the third frame comes forward");

        player.quest(Quest::SolvePuzzleA3);
        player.back();
        player.tap(zoomA3Cross, zoomA3);
        player.clue({.question = "A third frame of three columns of four cells, with a dot, a diamond and a triangle "
                                 "tile; which cells must they reach?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "The cells that show their signs: the dot to the bottom of the middle column, the "
                               "diamond to the second cell of the right one, the triangle to the second cell of the "
                               "left one"});
        playSteps(player, &puzzleA3, A3Solution, 5);

        player.quest(Quest::GetPipe1_PlacePipe1);
        player.tap(pipe0Pickup);
        player.back();
        player.tap(zoomIsland0Pipe);
        player.use(Items::Pipe0, pipe0Target);

        player.aside();
        player.back();
        player.tap(zoomB1Cross);
        player.tap(barrel14);
        player.tap(note1);
        player.tap(note2Plank);
        player.tap(note2);
        player.quest(Quest::RaiseIsland2_SolvePuzzleB1);
        player.tap(zoomB1);
        player.clue({.question = "A frame with a stair of cells on the left and two columns beside it; tiles with "
                                 "pips stand on the stair, and the columns' cells show pips too. What is asked?",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = "Move every tile out of the stair into a cell of the columns that shows as many pips "
                               "as the tile, sliding the columns and the stair so that cells face each other"});
        playSteps(player, &puzzleB1, B1Solution, 4);

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.tap(zoomB2Cross, zoomB2);
        player.clue({.question = "A second frame of a stair and three columns; what is asked?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = "Every tile into a cell of the columns that shows its number of pips"});
        playSteps(player, &puzzleB2, B2Solution, 5);

        player.quest(Quest::RaiseIsland3_SolvePuzzleB3);
        player.back();
        player.tap(zoomB3Cross, zoomB3);
        player.clue({.question = "A third frame of a stair and three columns; what is asked?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = "Every tile into a cell of the columns that shows its number of pips"});
        playSteps(player, &puzzleB3, B3Solution, 6);

        player.quest(Quest::GetPipe2_PlacePipe2);
        player.tap(pipe1Pickup);
        player.backTo(camB2Cross);
        player.tap(zoomIsland1Pipe);
        player.use(Items::Pipe1, pipe1Target);

        player.quest(Quest::RaiseIsland1_SolvePuzzleI1);
        player.backTo(camMain);
        raise(player, {1});
        player.tap(zoomBeach, zoomI1);
        player.clue({.question = "A panel of ten tiles with symbols, whose middle row turns over to show four more "
                                 "tiles on its back; a plaque above it shows two rows of symbols. Which tiles must "
                                 "stand where for it to open?",
                     .puzzle = camI1,
                     .shownIn = {camI1},
                     .answer = "Exchange tiles two at a time, and turn the middle over with the handle, until one "
                               "face of the middle shows the plaque's top row in order (diamond, triangle, star, "
                               "square) and the other face its lower row (star, cross, square) in three places side "
                               "by side at one end; the spare tiles fill the places left over",
                     .notes = {"t5level20Note1"}});
        // The back of the middle is looked at before any tile moves.
        turnMiddle(player);
        player.clueAgain(camI1);
        // The second turn restores the opening face, which I1Solution counts on. Its own two turns
        // cancel out as well; by its exchanges alone tiles 1 and 6 trade places, so do 7 and 8,
        // and tile 4 ends where it began.
        turnMiddle(player);
        for (const auto& [picked, partner] : I1Solution) {
            if (picked < 0) {
                turnMiddle(player);
                continue;
            }
            // The numbers are those of tiles, not of places, so a pair stays right wherever the
            // earlier exchanges have carried its two tiles.
            player.tap(I1TileList[std::size_t(picked)]);
            player.tap(I1TileList[std::size_t(partner)]);
            player.waitUntil([] { return !swap.isPicked(); }, "the exchange is over");
        }
        player.waitUntil([] { return wasStamped(I1Frame); }, "the panel is set");

        player.quest(Quest::RaiseIsland1_SolvePuzzleI2_GetRim);
        player.backTo(camMain);
        // Brings the first column down from 1, where the panel before needed it, to 2/3 for the
        // picture.
        raise(player, {2.0f / 3});
        player.tap(zoomBeach, zoomI2);
        player.clue({.question = "A picture of twenty-five tiles, mixed up, and under it a small plaque of the "
                                 "picture whole; behind the big picture lies a brass rim. What must be done with the "
                                 "tiles for the picture to slide aside and free the rim?",
                     .puzzle = camI2,
                     .shownIn = {camI2},
                     .answer = "Exchange tiles two at a time until every tile shows what the plaque shows in its "
                               "place",
                     .notes = {"t5level20Note1"}});
        mendPicture(player);
        player.waitUntil([] { return rimPickup->usable; }, "the picture slides aside");
        player.tap(rimPickup);

        player.aside();
        player.backTo(camMain);
        player.tap(zoomOverlook);
        // The middle column held between two of its stops for a while opens the doors of the third page.
        player.clue({.question = "The second page tells of holding the middle isle between two of its rests. Where "
                                 "and how long?",
                     .puzzle = camOverlook,
                     .shownIn = {camB1Cross},
                     .answer = "Hold the middle column of the console halfway between its third notch and the top, "
                               "for more than four seconds",
                     .notes = {"t5level20Note2"}});
        // Done by hand and not through setColumns(), which lets a column settle on a stop: here
        // the finger has to stay down while the column is between two of them. The wait of 4.5
        // seconds lies above the four that the clue names, and the release comes only after it.
        player.press(I0Column1);
        player.moveBy({0, 0.8f / 0.7f}, 2);
        player.wait(4.5f);
        player.release();
        player.waitUntil([] { return note3->usable; }, "the little doors open");
        player.tap(note3);
        // Let go between two stops, the column settles at 2/3. setColumns() judges by the
        // committed value whether to slide at all, so the column must have come to rest before it
        // is called.
        player.waitUntil([] { return closeEnough(I0Column1->commited, 2.0f / 3, 0.001f); }, "the isle rests");
        setColumns(player, {0, 0});
        player.back();

        player.quest(Quest::RaiseIsland2_SolvePuzzleI3_GetPortalKey);
        raise(player, {0, 2.0f / 3});
        player.tap(zoomBeach, zoomA1Cross, zoomA3Cross, zoomI3);
        player.clue({.question = "Six buttons, three on each side, with pips beside each under two covers that a "
                                 "handle slides. In what order do the buttons go down?",
                     .puzzle = camI3,
                     .shownIn = {camI3},
                     .answer = "In the order of the pips beside them, one pip first: the middle left, the bottom "
                               "right, the middle right, the top right, the top left, the bottom left",
                     .notes = {"t5level20Note3"}});
        // The handle slid down uncovers the right side's pips, and back up the left side's again.
        player.slide(I3Handle, 1);
        player.waitUntil([] { return closeEnough(I3Hide->current, 1); }, "the covers have slid across");
        player.clueAgain(camI3);
        player.slide(I3Handle, 0);
        // The order is read from the level's own answer, while the clue above spells it out in
        // words, so the two have to be kept in step. Each button must be fully down before the
        // next is tapped, as the order is what counts.
        for (const int button : I3PuzzleCorrect1) {
            player.tap(I3ButtonList[std::size_t(button)]);
            player.waitUntil([button] { return closeEnough(I3ButtonList[std::size_t(button)]->current, 1); },
                             "the button is down");
        }
        player.waitUntil([] { return PortalKeyPickup->usable; }, "the little door opens");
        player.tap(PortalKeyPickup);

        player.quest(Quest::PlaceRim_PlacePortalKey);
        player.backTo(camMain);
        // The first call to name three columns. The second still stands at 2/3 from the stage
        // before and is skipped, while the first goes from 0 to 1/3.
        raise(player, {1.0f / 3, 2.0f / 3, 1});
        player.tap(zoomBeach, zoomA1CrossLadder, zoomA3Cross, zoomB1CrossLadder, zoomB2Cross, zoomB3CrossLadder,
                   zoomIsland2Pipe);
        player.use(Items::Rim, I3PipeTarget);
        // Placing the rim is what opens the way to the portal, so the key can't be used until this
        // holds.
        player.waitUntil([] { return zoomPortal->usable; }, "the ladder is up");
        player.back();
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The only way in from outside, as the struct above sits in an unnamed namespace; the level's
// number picks this specialization.
template <>
void walkThrough<162>(Player& player) {
    Walkthrough162::play(player);
}

} // namespace tolvane
