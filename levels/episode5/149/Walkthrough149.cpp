/*
 * Plays level 149 from start to finish through a Player, as a fixed script of taps, slides and
 * item uses. Small helpers make one move and wait on the level's own state, so that the next tap
 * meets things at rest; play strings them together, and the walkThrough specialisation hands over
 * to it. The order is bound by the items: the anchor brings up the handle, the handle later works
 * the sluice gate, and two keys open the way to the island. A clue's answer and the taps after it
 * describe the same solution, so they have to change together.
 */
#include "levels/episode5/149/Level149.h"
#include "tools/player/Player.h"

#include <utility>

namespace tolvane {
namespace {

struct Walkthrough149 : Level149 {
    /// Presses the raft's button of a height and waits until the water stands there and the way is open.
    static void raiseWater(Player& player, Element* button, Element* way) {
        // Backing out to the main camera first lets callers start from deep inside a terrace, as
        // after taking a key at a board. The wait looks at the way and not at the water, so the
        // way passed in must be the one this button opens.
        player.backTo(camMain);
        player.tap(button);
        player.waitUntil([way] { return way->usable; }, "the water stands at the terrace", 10);
    }

    /// Drags a door down by its handle past its middle, lets it sink the rest of the way, and goes through.
    static void openDoor(Player& player, Element* handle, Element* door, Element* way) {
        // The slide stops at 0.6, a little past the half from which the door sinks by itself. It
        // is still moving then, so the tap on the way has to come after the wait.
        player.slide(handle, door, 0.6f);
        player.waitUntil([way] { return way->usable; }, "the door is open");
        player.tap(way);
    }

    /// Lifts a turning tile and sets it down on the place of another, and waits until both lie still.
    static void trade(Player& player, Element* lifted, Element* other) {
        player.tap(lifted);
        // The second tap must not come before the lift has finished, which shows as current close
        // to 1. The later wait on swap only tells that the exchange is over, not that the board is
        // solved, so play waits for a door or a pickup after its trades.
        player.waitUntil([lifted] { return closeEnough(lifted->current, 1); }, "the tile is lifted");
        player.tap(other);
        player.waitUntil([] { return !swap.isPicked(); }, "the tiles lie still");
    }

    /// Draws the line between two islands of a slab.
    static void join(Player& player, const ElementList& islands, int a, int b) {
        // Both numbers index the slab's list and are not checked here; the calls in play use 0 to
        // 4. On both slabs 0 is the upper left stone, 1 the top, 2 the right, 3 the lower left and
        // 4 the lower right one.
        player.tap(islands[std::size_t(a)]);
        player.tap(islands[std::size_t(b)]);
        // This holds for a line drawn and for lines put out alike, since it only asks that no
        // stone is still picked. Whether the slab is solved shows in the waits that follow a group
        // of joins.
        player.waitUntil([] { return !islandPuzzleSelected; }, "the pick is let go");
    }

    /// Steps the chosen dial once and waits until both dials rest.
    static void stepDial(Player& player, Element* arrow) {
        player.tap(arrow);
        // Both dials are compared with their target values, and both arrow buttons must be back at
        // 0, so the same wait serves either dial and either arrow. Without it a second tap could
        // fall into the turn of the first.
        player.waitUntil(
            [] {
                return closeEnough(sliderI3aEmpty->current, sliderACurrent) &&
                       closeEnough(sliderI3bEmpty->current, sliderBCurrent) && closeEnough(buttonI3Left->current, 0) &&
                       closeEnough(buttonI3Right->current, 0);
            },
            "the dials rest");
    }

    static void play(Player& player) {
        player.quest(Quest::SolveFloor1PuzzleLeft);
        player.waitUntil([] { return zoomFloor1->usable; }, "the raft lies at the first terrace", 5);
        player.tap(zoomFloor1);
        openDoor(player, floor1DoorHandle, floor1Door, zoomFloor1Inside);
        player.tap(zoomP1);
        player.clue({.question = "A board of tiles lies in the hall's floor, a lamp lit where a path comes in and one "
                                 "tile with an arrow beside it. Which tile must the arrow change places with to lead "
                                 "the light out at the lamp in the board's top right corner?",
                     .puzzle = camP1,
                     .shownIn = {camP1},
                     .answer = "The top left tile of the board, where the light stops: the arrow turns it right, "
                               "along the top row to the way out"});
        // The arrow is the lifted tile and the top left tile the one it replaces. The gate in the
        // next wait is what proves that the light got through.
        trade(player, P1tile6, P1tile0);
        player.waitUntil([] { return isAtEnd(P2DoorL); }, "the gate of the right board is open");

        player.quest(Quest::SolveFloor1PuzzleRight_GetKey1);
        player.back();
        player.tap(zoomP2);
        player.clue({.question = "The second board has two arrow tiles, one pointing right and one down, and one bare "
                                 "place. Where must they lie to lead the light to the lamp in its bottom right corner?",
                     .puzzle = camP2,
                     .shownIn = {camP2},
                     .answer = "The right arrow on the top left tile, where the light now stops, and the down arrow "
                               "on the top right one, past the bare place: the light runs along the top row and down "
                               "the right side to the lamp"});
        // The right arrow, tile 09, goes to the top left place 00, and the down arrow, tile 08, to
        // the top right place 02. The two trades share no tile, so the first does not disturb the
        // second.
        trade(player, P2tile09, P2tile00);
        trade(player, P2tile08, P2tile02);
        player.waitUntil([] { return key1Pickup->usable && isAtEnd(HandleLock); }, "the key's bar is up");
        player.tap(key1Pickup);

        player.quest(Quest::RaiseWaterFloor0_GetAnchor);
        // The button numbers run against the floor numbers in the quest names: button 3 serves
        // floor 0, button 1 floor 2 and button 0 floor 3.
        raiseWater(player, waterButton3, zoomMiddle);
        player.tap(zoomMiddle, anchorPickup);

        player.aside();
        player.tap(note1Rock);
        player.tap(note1);

        player.quest(Quest::RaiseWaterFloor3_PlaceAnchor_GetHandle);
        raiseWater(player, waterButton0, zoomFloor3);
        player.tap(zoomFloor3);
        // The handle can be taken only once the hook has come up with it, so the anchor from the
        // middle has to be in hand before this terrace is visited.
        player.use(Items::Anchor, anchorHook);
        player.waitUntil([] { return isAtEnd(handleHook); }, "the handle is up");
        player.tap(HandlePickup);

        player.quest(Quest::SolveFloor3Puzzle_GetKey2);
        openDoor(player, floor3DoorHandle, floor3Door, zoomI4);
        player.tap(zoomI3);
        player.clue({.question = "The shrine's slab has two dials that point up, a button under each and two arrows "
                                 "that turn the dial whose button is in. How must the dials stand to open the shutters "
                                 "under them?",
                     .puzzle = camI3,
                     .shownIn = {camI3},
                     .answer = "Both pointing right, a quarter turn round, as the carving over them shows: press the "
                               "left button and the right arrow twice, then the right button and the right arrow twice",
                     .notes = {"t5level9Note1"}});
        // The arrows turn the dial whose button is in, so a dial is chosen before its steps. Two
        // steps make the quarter turn from up to right, which is 45 degrees a step.
        player.tap(buttonI3a);
        stepDial(player, buttonI3Right);
        stepDial(player, buttonI3Right);
        player.tap(buttonI3b);
        stepDial(player, buttonI3Right);
        stepDial(player, buttonI3Right);
        // Waits of this form ask for two things: that the pickup or way can be used, and that the
        // part which covers or carries it has come to its end.
        player.waitUntil([] { return key2Pickup->usable && isAtEnd(I3Door0); }, "the shutters are down");
        player.tap(key2Pickup);

        player.quest(Quest::RaiseWaterFloor2_PlaceKeys);
        raiseWater(player, waterButton1, zoomFloor2);
        player.tap(zoomFloor2);
        player.use(Items::Key1, key0Target);
        player.use(Items::Key2, key1Target);

        player.aside();
        player.tap(note2Floor0);
        player.tap(note2Floor1);
        player.tap(note2);

        player.quest(Quest::SolveFloor2Puzzle);
        // The notes are collected between placing the keys and this wait, so the door may already
        // be down when it is reached.
        player.waitUntil([] { return isAtEnd(floor2Door1); }, "the door of the locks is down");
        player.tap(zoomP3);
        player.clue(
            {.question = "The door to the island has a board of twenty tiles: three arrows that point right and "
                         "one that points both up and down, and two bare places. Where must they lie so that "
                         "the light reaches both lamps on the right, passing both bare places?",
             .puzzle = camP3,
             .shownIn = {camP3},
             .answer = "The fork in the middle of the board, over the lower bare place; a right arrow at the left "
                       "end of the middle row, which the light climbs to from where it comes in; one left of "
                       "the top bare place and one in the middle of the bottom row, each leading to a lamp",
             .notes = {"t5level9Note2"}});
        // The four trades name eight different tiles, so none of them moves a tile that another
        // one needs.
        trade(player, P3tile02, P3tile16);
        trade(player, P3tile08, P3tile01);
        trade(player, P3tile10, P3tile03);
        trade(player, P3tile18, P3tile17);
        player.waitUntil([] { return zoomIsland->usable && isAtEnd(floor2Door2); }, "the door to the island is open");

        player.quest(Quest::SolveIslandPuzzleLeft);
        player.tap(zoomIsland, zoomI1);
        player.clue({.question = "The first slab of the island has five stones with dots and grooves between some of "
                                 "them. A tap on one stone and then another draws a line along their groove. Which "
                                 "lines make each stone end as many lines as it has dots?",
                     .puzzle = camI1,
                     .shownIn = {camI1},
                     .answer = "From the top stone to the lower left one, from the lower left one to the lower right "
                               "one, and from the upper left one to the right one",
                     .notes = {"t5level9Note2"}});
        join(player, buttonI1_List, 1, 3);
        join(player, buttonI1_List, 3, 4);
        join(player, buttonI1_List, 0, 2);
        player.waitUntil([] { return zoomI2->usable && isAtEnd(I2DoorL); }, "the second slab's gate is open");

        player.quest(Quest::SolveIslandPuzzleRight_GetChestKey);
        player.back();
        player.tap(zoomI2);
        player.clue({.question = "The second slab has five stones with dots, like the first. Which lines make each "
                                 "stone end as many lines as it has dots?",
                     .puzzle = camI2,
                     .shownIn = {camI2},
                     .answer = "From the top stone to the right one, from the right one to the lower left and to the "
                               "lower right one, and from the upper left one to the top one",
                     .notes = {"t5level9Note2"}});
        // Here the counts are 1, 2, 3, 1 and 1 for stones 0 to 4: stone 2 ends the lines from 1, 3
        // and 4, and stone 1 those from 2 and 0.
        join(player, buttonI2_List, 1, 2);
        join(player, buttonI2_List, 2, 3);
        join(player, buttonI2_List, 2, 4);
        join(player, buttonI2_List, 0, 1);
        player.waitUntil([] { return chestKeyPickup->usable && isAtEnd(Pedastal); }, "the table has risen");
        player.back();
        player.tap(zoomIslandMiddle, chestKeyPickup);

        player.aside();
        player.back();
        player.tap(zoomI1);
        // The puzzle and the place that shows its answer differ here: the carving is seen from the
        // island's view, while the lines are drawn at the slabs. This part comes after the chest
        // key is taken, because it gives up the lines that raised the table.
        player.clue({.question = "A carving on the island shows the two slabs with a few lines drawn on each. What "
                                 "opens the little door in the first slab's foot?",
                     .puzzle = camI1,
                     .shownIn = {camIsland},
                     .answer =
                         "The lines that the carving draws, each slab on the side on which it stands, and no others: "
                         "on the first slab, the right one, upper left to top and lower left to lower right; on "
                         "the second, right to lower left, upper left to top and top to lower right",
                     .notes = {"t5level9Note2"}});
        // The first slab keeps its three lines: a line more to a stone that has its count puts them all out.
        join(player, buttonI1_List, 0, 1);
        join(player, buttonI1_List, 0, 1);
        join(player, buttonI1_List, 3, 4);
        player.back();
        player.tap(zoomI2);
        // This join clears the second slab, which still holds its four lines: stone 0 already has
        // its one. The three joins after it draw the carving's lines, 2-3, 0-1 and 1-4.
        join(player, buttonI2_List, 0, 2);
        join(player, buttonI2_List, 2, 3);
        join(player, buttonI2_List, 0, 1);
        join(player, buttonI2_List, 1, 4);
        player.waitUntil([] { return note3->usable && isAtEnd(note3Door); }, "the little door is open");
        // The little door is in the foot of the first slab, but the last line was drawn at the
        // second, so the script has to go back over to reach the note.
        player.back();
        player.tap(zoomI1, note3);

        player.quest(Quest::RaiseWaterFloor0_PlaceChestKey_GetPK);
        // The water has stood at other terraces since the anchor was taken, so the middle has to
        // be reached again with the same button, now with the chest key in hand.
        raiseWater(player, waterButton3, zoomMiddle);
        player.tap(zoomMiddle, zoomChest);
        player.use(Items::ChestKey, chestKeyTarget);
        player.waitUntil([] { return isAtEnd(ChestTop); }, "the chest is open");
        player.tap(PortalKeyPickup);

        player.quest(Quest::PlaceHandle_PlacePortalKey);
        player.back();
        player.tap(zoomTrapDoor);
        // The handle has to be fitted before the gate can be dragged. The slide then takes the
        // gate itself, with no separate handle element as at the doors.
        player.use(Items::Handle, trapDoor);
        player.slide(trapDoor, 0.6f);
        player.waitUntil([] { return zoomPortal->usable && isAtEnd(trapDoor); }, "the sluice gate is up");
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The specialisation stands outside the unnamed namespace so that other source files can link to
// it, while the struct stays private to this one. It is an ordinary function, not a template, and
// may be defined only once in the program.
template <>
void walkThrough<149>(Player& player) {
    Walkthrough149::play(player);
}

} // namespace tolvane
