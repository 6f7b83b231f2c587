/*
 * Plays level 114 from its first page to the portal by driving a Player through taps, slides and
 * item uses. Small helpers turn move lists for the arrow grids, the magnet grids and the
 * big-magnet panel into taps, and wait on the level's own state between them. The main routine
 * strings these together in quest order, and its order matters: keys, the small magnet and the
 * pickaxe are fetched before the steps that use them, and the second arrangement on the panel
 * starts from where the first one left the sockets.
 */
#include "levels/episode4/114/Level114.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Deriving from Level114 lets the steps name the level's elements, cameras, quests and grids
// without qualification. The methods are static, so no object of this type is needed to run them.
struct Walkthrough114 : Level114 {
    /// A turn of a piece or a magnet: a tap, and the quarter turned before the next.
    static void turn(Player& player, const Element* piece) {
        // Repeated taps on one piece have to be spaced out: three calls in a row make three
        // separate quarters, because this wait holds the second tap until the first turn has
        // brought current up to target.
        player.waitUntil([piece] { return piece->current == piece->target; }, "the last turn is done");
        player.tap(piece);
        player.waitUntil([piece] { return piece->current == piece->target; }, "the piece has turned");
    }

    /// What an arrow grid's moves are: a piece's number to turn it a quarter, or a sweep of the round button.
    static constexpr int Sweep = -1;

    // Moves are carried out strictly in list order, since a sweep acts on the way the pieces point
    // at that moment. For the first wall {0, 0, Sweep} gives piece 0 two quarters and then presses
    // the button once.
    static void playArrows(Player& player, int which, std::initializer_list<int> moves) {
        for (const int move : moves) {
            const ArrowGrid grid = arrowGrid(which);
            if (move != Sweep) {
                turn(player, grid.pieces[std::size_t(move)]);
                continue;
            }
            player.tap(grid.circleButton);
            player.waitUntil(
                [which] {
                    // The grid is fetched again at each test, so that the answer does not rest on
                    // the value held since before the tap. Both conditions are needed: no piece is
                    // stepping any more, and the button itself has come back to 0, ready for
                    // another press.
                    const ArrowGrid now = arrowGrid(which);
                    return now.currentMovingIndex == -1 && closeEnough(now.circleButton->current, 0);
                },
                "every piece has stepped");
        }
    }

    /// What a magnet grid's moves are: an element's number to turn that magnet, or the blocker sent to a tile.
    struct MagnetMove {
        // With tile left at -1 the move is a turn, so {3} taps element 3 once. With a tile given
        // it is two taps: {0, 2} taps element 0 and then element 2. Both numbers index the same
        // element list, and 0 is a valid tile, which is why the mark for none is negative.
        int element, tile = -1;
    };

    // Rest means that no exchange is pending in swap2 and that each element's current equals its
    // target. One magnet still on its way is enough to make this false.
    static bool magnetsAtRest(int which) {
        const MagnetPuzzle& record = magnetGrid(which).record;
        return !record.swap2 && std::ranges::all_of(record.elements, [](const Element* element) {
            return element->current == element->target;
        });
    }

    // Each move begins and ends with the grid at rest, because a turn can push or draw a magnet
    // along its groove, and the next move in the list counts on where that magnet stopped.
    static void playMagnets(Player& player, int which, std::initializer_list<MagnetMove> moves) {
        for (const MagnetMove& move : moves) {
            player.waitUntil([which] { return magnetsAtRest(which); }, "the magnets are still");
            const ElementList& elements = magnetGrid(which).record.elements;
            if (move.tile < 0) {
                player.tap(elements[std::size_t(move.element)]);
            } else {
                // The blocker is chosen first and its goal second; in the other order the taps
                // would name the wrong element as the one to be sent. No wait stands between them,
                // as the first tap only chooses.
                player.tap(elements[std::size_t(move.element)]);
                player.tap(magnetGrid(which).record.elements[std::size_t(move.tile)]);
            }
            // A step that a turn sets going may draw another after it.
            player.wait(0.3f);
            player.waitUntil([which] { return magnetsAtRest(which); }, "the magnets are still");
        }
    }

    /// An exchange on the big-magnet panel: a magnet's socket, then the socket that it changes places with.
    static void exchange(Player& player, int object, int partner) {
        // Sockets are picked by object number, not by their place on the panel, so a number keeps
        // meaning the same object after it has moved. The waits on panelSecondMagnet keep a new
        // pair from being started while the last one is still changing places.
        player.waitUntil([] { return !panelSecondMagnet; }, "the pillars are still");
        player.tap(MIconTarget_List[std::size_t(object)]);
        player.tap(MIconTarget_List[std::size_t(partner)]);
        player.waitUntil([] { return !panelSecondMagnet; }, "the pillars have changed places");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(Pot41);
        player.tap(note1);

        player.quest(Quest::SolveLeftPuzzleOne);
        player.tap(Entrance, StairsZoom, StairsL1);
        // The answer tells in words the solution that the move list below the clue plays by
        // number. If one of the two is changed, the other has to be changed with it; the same goes
        // for the clues further on.
        player.clue({.question =
                         "On the first wall of the left flights, which pieces must be turned, and when must the "
                         "round button be pressed, so that a piece stands on each cell with a gold leaf and "
                         "on no other?",
                     .puzzle = camStairsL1,
                     .shownIn = {camStairsL1},
                     .answer = "Turn the upper piece twice, so that its arrow points down, and press the round "
                               "button once: it steps down onto the leaf below it",
                     .notes = {"t4level11Note1"}});
        playArrows(player, 0, {0, 0, Sweep});
        // The next flight lies behind this wall, so the walk goes on only when the wall has
        // reached its end, not as soon as the grid is solved.
        player.waitUntil([] { return isAtEnd(PuzzleWallL_1); }, "the first wall has slid aside");

        player.quest(Quest::SolveLeftPuzzleTwo);
        player.tap(StairsL2);
        player.clue({.question = "On the second wall, which pieces must be turned, and when must the round button be "
                                 "pressed, so that the three pieces stand on the three cells with a gold leaf?",
                     .puzzle = camStairsL2,
                     .shownIn = {camStairsL2},
                     .answer = "Press the round button, turn the piece in the bottom right corner once so that it "
                               "points left, and press the round button again",
                     .notes = {"t4level11Note1"}});
        // The turn belongs between the two presses: piece 2 takes its first step the way it points
        // at the start, and only the second step is to go left.
        playArrows(player, 1, {Sweep, 2, Sweep});
        player.waitUntil([] { return isAtEnd(PuzzleWallL_2); }, "the second wall has slid aside");

        player.quest(Quest::SolveLeftPuzzleThree_GetKey);
        player.tap(StairsL3);
        player.clue({.question = "On the third wall, which pieces must be turned, and when must the round button be "
                                 "pressed, so that the four pieces stand on the four cells with a gold leaf in the "
                                 "middle?",
                     .puzzle = camStairsL3,
                     .shownIn = {camStairsL3},
                     .answer = "For one: turn the piece in the second row once, to point down, and the one in the "
                               "bottom row three times, to point up, and press; the pieces then stand in the top "
                               "row's third cell, the second row's first and the third row's first and third. Turn "
                               "the top one once (down), the second row's three times (right), the third row's left "
                               "one once (right) and its right one once (left), and press again",
                     .notes = {"t4level11Note1"}});
        // Three quarters one way equal one the other way, hence the runs of 3 and of 0. Before the
        // first press piece 2 turns once and piece 3 three times; before the second, piece 0 turns
        // three times and the others once. Within one press the order of the turns is free, and it
        // differs here from the order in the answer.
        playArrows(player, 2, {2, 3, 3, 3, Sweep, 0, 0, 0, 1, 2, 3, Sweep});
        player.waitUntil([] { return keyPickUp->usable; }, "the key is free");
        player.tap(keyPickUp);

        player.quest(Quest::SolveRightPuzzleOne);
        player.backTo(camStairs);
        player.tap(StairsR1);
        player.clue({.question =
                         "On the first wall of the right flights, which magnets must be turned, and how far, so "
                         "that the gold magnet comes to rest in the gold ring?",
                     .puzzle = camStairsR1,
                     .shownIn = {camStairsR1},
                     .answer = "Turn the gold magnet twice, to point down: the fixed magnet under it, pointing up, "
                               "pushes it up its groove to the top. Turn it once more, to point left, and the fixed "
                               "magnet at the top left once, to point right: the two point against each other, and the "
                               "gold magnet is pushed right into the ring",
                     .notes = {"t4level11Note1"}});
        // Element 0 is the gold magnet here. Its second turn sends it up the groove, and
        // playMagnets lets it arrive before the third turn points it left; element 4 is the fixed
        // magnet that then pushes it into the ring.
        playMagnets(player, 0, {{0}, {0}, {0}, {4}});
        player.waitUntil([] { return isAtEnd(PuzzleWallR_1); }, "the first wall has slid aside");

        player.quest(Quest::SolveRightPuzzleTwo);
        player.tap(StairsR2);
        player.clue(
            {.question = "On the second wall, which magnets must be turned, and where must the block of granite "
                         "go, so that the gold magnet comes to rest in the gold ring?",
             .puzzle = camStairsR2,
             .shownIn = {camStairsR2},
             .answer = "For one: turn the gold magnet to point right, then the other sliding magnet to point "
                       "right, and it is drawn a place left, towards it. Turn the gold magnet to point down: the "
                       "fixed magnet under it, pointing up, pushes it up a place. Turn it on to point left, the "
                       "sliding magnet to point down and the fixed magnet on the left to point right. Set the "
                       "block on the tile below the gold magnet: the fixed magnet on the left pushes the gold "
                       "one right into the middle. Turn it to point up: the sliding magnet under it, pointing "
                       "down, pushes it up into the ring",
             .notes = {"t4level11Note1"}});
        // The numbers belong to this grid alone: the gold magnet is now 3, the other sliding one
        // 5, the fixed one on the left 7 and the block 0. The gold one is turned four times in
        // all, right, down, left and up, and must come to rest after each turn for the next push
        // to find it in line.
        playMagnets(player, 1, {{3}, {5}, {3}, {3}, {5}, {7}, {0, 2}, {3}});
        player.waitUntil([] { return isAtEnd(PuzzleWallR_2); }, "the second wall has slid aside");

        player.quest(Quest::SolveRightPuzzleThree_GetPortalKey);
        player.tap(StairsR3);
        player.clue({.question = "On the third wall, which magnets must be turned, and where must the block of granite "
                                 "go, so that the gold magnet comes to rest in the gold ring?",
                     .puzzle = camStairsR3,
                     .shownIn = {camStairsR3},
                     .answer =
                         "For one: turn the sliding magnet at the top left twice, to point up: the fixed magnet at "
                         "the foot of its column, pointing up too, draws it down two places. Turn it once more, to "
                         "point right, the gold magnet once, to point right, and the fixed magnet at the bottom "
                         "right twice, to point down. Set the block on the tile at the top left. Turn the sliding "
                         "magnet to point down: the fixed one under it pushes it up a place. Turn it to point "
                         "left: the two now point against each other, and the gold magnet is pushed right. Turn "
                         "the gold magnet to point down: the fixed magnet under it, pointing down too, draws it "
                         "down into the ring",
                     .notes = {"t4level11Note1"}});
        // Here the gold magnet is 5, the sliding one 1 and the fixed one at the bottom right 7.
        // The block, 0, goes to tile 2 only after element 1 has been drawn down out of the top
        // left, since that is the tile it takes.
        playMagnets(player, 2, {{1}, {1}, {1}, {5}, {7}, {7}, {0, 2}, {1}, {1}, {5}});
        player.waitUntil([] { return portalKeyPickUp->usable; }, "the portal's key is free");
        player.tap(portalKeyPickUp);

        player.quest(Quest::GetSmallMagnet);
        player.backTo(camStairs);
        player.tap(Crossroad, MagnetPickUp);

        player.quest(Quest::PlaceSmallMagnet);
        player.tap(GroveLever);
        player.use(Items::SmallMagnet, MagnetSliderTarget);

        player.quest(Quest::SolveSmallMagnetPuzzle_GetPickaxe);
        player.clue({.question = "With the small magnet on the slider, how must the handle beside the grove's gate be "
                                 "worked to open the gate?",
                     .puzzle = camGrove01,
                     .shownIn = {camGrove01},
                     .answer = "Draw it out to the right as far as it goes, which sends the slider with the magnet "
                               "the other way up to the gate's iron edge, and then push it back towards the gate",
                     .notes = {"t4level11Note1"}});
        // The handle stops short of its end while held, and runs on to it once let go.
        player.slide(GroveMagnetHandle, 0.9f);
        // The handle may go back only once the magnet holds the gate, for it is the return stroke
        // that draws the gate open. Pushed back sooner, it would move the slider without the gate.
        player.waitUntil([] { return smallMagnetPullDoor; }, "the magnet holds the gate");
        player.slide(GroveMagnetHandle, 0.3f);
        player.waitUntil([] { return GroveEnter->usable; }, "the gate is open");
        player.tap(GroveEnter, PickAxePickUp);

        player.aside();
        player.tap(note3);

        player.quest(Quest::PlaceKey);
        player.backTo(camCrossroad);
        player.tap(BigMagnet);
        player.use(Items::Key, keyPlacedTarget);

        player.quest(Quest::BreakBoulders);
        player.settle();
        player.back();
        player.tap(Underground, Rock01aZoom);
        // The outer stage has to go first, as the inner one sits at the same spot inside it. These
        // two stages hold object 7, and the pair below holds object 1; the exchanges further down
        // need both of them as partners.
        player.use(Items::Pickaxe, Boulder1_0);
        player.use(Items::Pickaxe, Boulder1_1);
        player.back();
        player.tap(Rock02Zoom);
        player.use(Items::Pickaxe, Boulder2_0);
        player.use(Items::Pickaxe, Boulder2_1);
        player.back();

        player.aside();
        player.tap(UndergroundPanel);
        player.clue({.question = "Which of the panel's sockets must change places so that the stepping stones rise to "
                                 "the garden, where a page is kept?",
                     .puzzle = camUGPanel,
                     .shownIn = {camUGPanel},
                     .answer =
                         "Send the high magnet (three bars) to the top right socket, the low one (one bar) to the "
                         "bottom middle and the middle one (two bars) to the middle right: as the plaque under "
                         "the page shows",
                     .notes = {"t4level11Note3"}});
        // At this point objects still lie in the sockets of their own numbers, so the partner's
        // number is also the goal: the high magnet 3 goes to socket 2, the low one 4 to 7 and the
        // middle one 6 to 5. In return objects 2, 7 and 5 land in sockets 3, 4 and 6.
        exchange(player, 3, 2);
        exchange(player, 4, 7);
        exchange(player, 6, 5);
        player.waitUntil([] { return PortalNote->usable; }, "the stones rise towards the garden");
        player.back();
        player.backTo(camCrossroad);
        player.tap(PortalNote);
        // The rubble takes two strokes on the same target, and the page can be taken only when
        // note2 has become usable after them.
        player.use(Items::Pickaxe, note2RubbleTarget);
        player.use(Items::Pickaxe, note2RubbleTarget);
        player.waitUntil([] { return note2->usable; }, "the rubble is broken off the page");
        player.tap(note2);

        player.quest(Quest::SolveUndergroundMagnetsPuzzle);
        player.backTo(camCrossroad);
        player.tap(Underground, UndergroundPanel);
        player.clue({.question = "Which of the panel's sockets must change places so that the stepping stones rise to "
                                 "the portal?",
                     .puzzle = camUGPanel,
                     .shownIn = {camUGPanel},
                     .answer =
                         "The high magnet (three bars) to the top middle socket, the middle one (two bars) to the "
                         "centre and the low one (one bar) to the bottom middle, in a column: as the plaque under "
                         "the gold ring shows",
                     .notes = {"t4level11Note3"}});
        // Two exchanges are enough, because the low magnet already lies in the bottom middle.
        // Object 1 is still in socket 1, so the high magnet goes there from socket 2. Object 7 has
        // lain in socket 4, the centre, since the low magnet took its place, so naming 7 sends the
        // middle magnet from socket 5 to the centre.
        exchange(player, 3, 1);
        exchange(player, 6, 7);

        player.quest(Quest::PlacePortalKey);
        player.backTo(camCrossroad);
        player.tap(PortalZoom);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

// The struct above is local to this source, so this specialisation for level 114 is the way in to
// it from outside.
template <>
void walkThrough<114>(Player& player) {
    Walkthrough114::play(player);
}

} // namespace tolvane
