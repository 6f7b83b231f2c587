/*
 * Plays level 159 from its opening view to the portal by giving a scripted Player the taps, drags
 * and waits that solve it. walkThrough<159> hands the player to one long routine, which works
 * through the quests in order and leaves repeated moves to small helpers. The helpers poll the
 * level's own state, such as the running exchange, the teleport's clock and the current camera, so
 * that the next move starts from a settled state. The order is binding: cranks, keys and crystals
 * won in one stage are used in a later one, and the steps back must match the depth of the views
 * entered.
 */
#include "levels/episode5/159/Level159.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <vector>

namespace tolvane {
namespace {

// Deriving from Level159 lets the level's elements, tables and state be named without a prefix.
// All functions are static and no instance is made, so whatever they name must be reachable
// without an object.
struct Walkthrough159 : Level159 {
    // A camera that is already current but whose view is still moving does not count as reached.
    static bool standsIn(const Element* camera) {
        return CameraControls::getCurrentCamera() == camera && CameraControls::isViewAtRest();
    }

    /// Presses the two buttons of a line, and waits for both to spring back up.
    static void switchLine(Player& player, const ElementList& buttons, const Lines& lines, int row) {
        // A row of `lines` holds two indices into `buttons`. The pointers are copied out here so
        // that the wait below can capture them by value.
        Element* first = buttons[std::size_t(lines[std::size_t(row)][0])];
        Element* second = buttons[std::size_t(lines[std::size_t(row)][1])];
        player.tap(first);
        player.tap(second);
        // Two lines of a figure can meet at one button, so the next call may press one of these
        // two again; it has to be up by then.
        player.waitUntil([first, second] { return isAtStart(first) && isAtStart(second) && !isAnimating(first); },
                         "the pair is up again");
    }

    /// Picks the tile and sends it to the partner's cell, once no exchange runs.
    static void exchange(Player& player, Element* picked, Element* partner) {
        // The wait before the taps covers an exchange that something else began; the one after
        // them lets callers read the tiles' new cells at once, as pushWithLooseOn does between two
        // trades.
        player.waitUntil([] { return !swap.isExchanging(); }, "the last exchange is over");
        player.tap(picked);
        player.tap(partner);
        player.waitUntil([] { return !swap.isExchanging(); }, "the tiles have traded places");
    }

    /// Rests the beam on the receiver until it is lit.
    static void lightReceiver(Player& player, const Element* beam, Element* receiver) {
        // The beam passed in has to be the one that the crystal holder gives at that moment, so
        // callers change the crystal and wait for the new beam before they come here.
        player.aim(receiver->gameObject->position(), beam);
        player.waitUntil([receiver] { return isAtEnd(receiver, 0.01f); }, "the receiver is lit");
    }

    /// Presses a button of the control panel and waits for the cone to turn.
    static void choose(Player& player, int button) {
        Element* pressed = buttonControlList[std::size_t(button)];
        // A button that is already down is not tapped again, but the wait still runs, so the call
        // returns only with the cone at that button's stop. `button` indexes both
        // buttonControlList and ConeStops, so the two must keep the same order.
        if (!isAtEnd(pressed)) player.tap(pressed);
        player.waitUntil([button] { return closeEnough(Cone->current, ConeStops[button]); }, "the cone has turned");
    }

    /// Sends the loose tiles of a house board onto these cells, and pushes.
    static void pushWithLooseOn(Player& player, const HouseBoard& board, std::vector<int> cells) {
        // Tiles are taken in index order and each goes to the first listed cell that still holds a
        // gap. Going from {1, 2, 3, 4} to {1, 2, 4, 8}, the tiles on 1, 2 and 4 stay; the one on 3
        // passes over 1, 2 and 4, which hold loose tiles, and trades with the gap on 8.
        for (std::size_t t = 0; t < board.kinds.size(); ++t) {
            // A loose tile that already stands on a wanted cell stays there, so asking for the
            // same cells twice costs no exchange and only pushes again.
            if (board.kinds[t] != Loose || std::ranges::find(cells, board.current[t]) != cells.end()) continue;
            for (const int cell : cells) {
                // Looked up afresh for each cell, because an earlier trade in this same call may
                // have filled it. A gap is itself a tile of the board, which is why it can be the
                // partner in an exchange.
                const int there = board.tileOn(cell);
                if (board.kinds[std::size_t(there)] != Gap) continue;
                exchange(player, board.tiles[t], board.tiles[std::size_t(there)]);
                // One trade settles this tile; without the break it would travel on to the next
                // gap in the list. If no listed cell holds a gap, the tile stays where it is and
                // the push still follows.
                break;
            }
        }
        // The board may be a temporary made in the call's argument. It lives until the call ends,
        // so the reference held by this wait stays valid.
        player.waitUntil([&board] { return !swap.isExchanging() && isAtStart(board.button); }, "the button is up");
        player.tap(board.button);
    }

    /// Pulls the pump until its elevator is at the top.
    static void pump(Player& player, Element* handle, Element* elevator) {
        // The number of strokes is not fixed: the elevator's own position ends the loop, and an
        // elevator already at the top leaves the handle untouched.
        while (!closeEnough(elevator->current, 1)) {
            // Each stroke runs from the top to the bottom, so the handle must have risen again
            // before the next pull; 0.01 is the slack allowed.
            player.waitUntil([handle] { return isAtStart(handle, 0.01f); }, "the pump is up");
            player.slide(handle, 1);
        }
    }

    /// Turns a crank a whole turn, and waits for its ferry to land.
    static void cross(Player& player, Element* crank, Element* ferry) {
        player.circle(crank, 1);
        // The next tap in play goes to a view on the far shore, so the crossing has to be over
        // first.
        player.waitUntil([ferry] { return isAtEnd(ferry, 0.01f); }, "the ferry has landed");
    }

    /// Taps a pad of the teleport and waits for the jump to its far side.
    static void jump(Player& player, Element* pad, const Element* to) {
        // A pad can be usable while a jump is still running, so the clock must be at zero as well.
        // The same clock is read after the tap, because reaching the far camera alone does not end
        // the jump.
        player.waitUntil([pad] { return pad->usable && teleportTime == 0; }, "the pad is open");
        player.tap(pad);
        player.waitUntil([to] { return standsIn(to) && teleportTime == 0; }, "the jump is over");
    }

    // For arriving from outside the control's view. After a single step back from the laser, that
    // view is still open and play taps zoomControlPanel alone.
    static void toControlPanel(Player& player) { player.tap(zoomControl, zoomControlPanel); }

    // Each tap on a zoom goes one view deeper and back() comes out again, so back(2) undoes a pair
    // such as zoomControl and zoomLaser. Adding or removing a zoom means adjusting the steps back
    // that follow it.
    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolvePuzzleSetA);
        player.tap(zoomFirst, zoomA1);
        // The answer is prose for the reader, while the moves come from A1PuzzleCorrect; a change
        // to that table has to be made in the text too.
        player.clue({.question = "Fifteen buttons in five rows of three: two neighbours pressed one after the other "
                                 "switch the line between them. Which lines must shine?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = "As the figure beside the buttons shows them: six slanting lines in a zigzag down the "
                               "middle",
                     .notes = {"t5level19Note1"}});
        // The entries are rows of A1PuzzleLines, not button numbers; switchLine turns each into
        // its two buttons. The other two panels work the same way with their own tables.
        for (const int row : A1PuzzleCorrect) switchLine(player, A1ButtonList, A1PuzzleLines, row);
        player.back();
        player.tap(zoomSecond, zoomA2);
        player.clue({.question = "The second panel of lines: which lines must shine?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "As its figure shows them: the top row and the bottom row across, and the middle column "
                               "down from the second row to the fourth",
                     .notes = {"t5level19Note1"}});
        for (const int row : A2PuzzleCorrect) switchLine(player, A2ButtonList, A2PuzzleLines, row);
        player.back();
        player.tap(zoomA3);
        player.clue({.question = "The third panel of lines: which lines must shine?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "As its figure shows them: the outline of the whole panel with the middle row across",
                     .notes = {"t5level19Note1"}});
        for (const int row : A3PuzzleCorrect) switchLine(player, A3ButtonList, A3PuzzleLines, row);
        // The pathway becomes usable while the door is still on its way, hence the second wait,
        // for StoneDoor itself, before going through.
        player.waitUntil([] { return zoomPathway->usable; }, "the door is opening");

        player.aside();
        player.back();
        player.tap(zoomStoneDoor);
        player.waitUntil([] { return isAtEnd(StoneDoor); }, "the door is open");
        player.tap(zoomPathway);
        player.tap(note2Debris);
        player.tap(note2);
        player.quest(Quest::SolveLaserPuzzleForIslands);
        player.tap(zoomControl, zoomLaser);
        player.clue({.question = "The laser's beam is white. The shield that faces it has three receivers, each "
                                 "ringed in the colour of the beam it wants. What must the beam light?",
                     .puzzle = camLaser,
                     .shownIn = {camLaser},
                     .answer = "All three receivers of the first shield, each ringed in white, with the white beam",
                     .notes = {"t5level19Note2"}});
        for (Element* receiver : shield0ReceiverList) lightReceiver(player, laserBeamW, receiver);
        // Waits for the shield to be set off, not for it to finish opening.
        player.waitUntil([] { return wasStamped(Shield0); }, "the shield opens");

        player.aside();
        player.back();
        player.tap(zoomControlPanel);
        // The cone is turned before the laser is aimed, since note3Receiver is lit with the cone
        // at stop 3.
        choose(player, 3);
        player.back();
        player.tap(zoomLaser);
        lightReceiver(player, laserBeamW, note3Receiver);
        player.back(2);
        player.tap(zoomTeleport);
        jump(player, zoomNote3, camNote3);
        player.tap(note3);
        player.back();
        // No pad is tapped for the way home: stepping back from the page starts the jump, so the
        // wait that ends jump() is repeated here.
        player.waitUntil([] { return standsIn(camTeleport) && teleportTime == 0; }, "back at the teleport");

        player.quest(Quest::SolvePuzzleIsland1_GetHandle1);
        player.back();
        player.tap(zoomControl, zoomLaser);
        // The beam turned aside from the page's receiver lets the pads open again.
        player.aim(Shield0->gameObject->position() + Vec3{0, 8, 0}, laserBeamW);
        player.back(2);
        player.tap(zoomTeleport);
        jump(player, zoomFerryIsland, camFerry);
        player.tap(zoomF1);
        player.clue({.question = "A tap on a cell lights the eight cells round it, never the cell itself, and only the "
                                 "reset darkens them. Which cells must be lit, and which tapped?",
                     .puzzle = camF1,
                     .shownIn = {camF1},
                     .answer = "Those that the figure on the slab marks full; tapping the four corners lights exactly "
                               "them",
                     .notes = {"t5level19Note2"}});
        for (Element* cell : {F1Highlight00, F1Highlight06, F1Highlight12, F1Highlight15}) player.tap(cell);
        // Both conditions count: the crank accepts a tap and its lock has run to the end. The
        // later cranks, keys and the red crystal are awaited in the same way.
        player.waitUntil([] { return HandleF1Pickup->usable && isAtEnd(handleF1Lock); }, "the crank is free");
        player.tap(HandleF1Pickup);

        player.quest(Quest::PlaceHandle1_SolvePuzzleIsland2_GetHandle2);
        player.back();
        player.tap(zoomFerry1);
        // The crank picked up and the crank that turns are different elements: the item goes onto
        // the wheel, and HandleF1Placed is then the one to circle. The later ferries and the
        // elevators follow the same pattern.
        player.use(Items::HandleF1, SpinnerWheelF1);
        cross(player, HandleF1Placed, Ferry1);
        player.tap(zoomFerryIsland2, zoomF2);
        player.clue({.question = "The same rule, but the solid tile shields the cell under it from lighting, and it "
                                 "trades places with any tile it is sent to. Which cells must be lit?",
                     .puzzle = camF2,
                     .shownIn = {camF2},
                     .answer = "Those that the figure on the slab marks full: tap the top left corner with the tile on "
                               "the cell right below its neighbour, the fourth of the second row and the last corner "
                               "with it on the third of the third row, and the bottom left corner with it above that "
                               "corner",
                     .notes = {"t5level19Note2"}});
        // The shield must be in place before each tap, since a lit cell stays lit until the reset.
        // Counting cells row by row, four to a row, a tap on 0 would light 1, 4 and 5; with the
        // solid tile on 5 it lights only 1 and 4.
        exchange(player, F2Tile12, F2Tile05);
        player.tap(F2Highlight00);
        // The second argument names a tile, not a cell. F2Tile10 has not moved yet, so the shield
        // lands on cell 10 and serves two taps: 7 lights 2, 3, 6 and 11, and 15 lights 11 and 14.
        exchange(player, F2Tile12, F2Tile10);
        player.tap(F2Highlight07);
        player.tap(F2Highlight15);
        // On cell 8 the shield leaves 9 and 13 to the tap on 12.
        exchange(player, F2Tile12, F2Tile08);
        player.tap(F2Highlight12);
        player.waitUntil([] { return HandleF2Pickup->usable && isAtEnd(handleF2Lock); }, "the crank is free");
        player.tap(HandleF2Pickup);

        player.quest(Quest::PlaceHandle2_SolvePuzzleIsland3_GetHandle3);
        player.back();
        player.tap(zoomFerry2);
        player.use(Items::HandleF2, SpinnerWheelF2);
        cross(player, HandleF2Placed, Ferry2);
        player.tap(zoomFerryIsland3, zoomF3);
        player.clue({.question = "Five by four cells and two shielding tiles: which cells must be lit?",
                     .puzzle = camF3,
                     .shownIn = {camF3},
                     .answer = "Those that the figure on the rock marks full",
                     .notes = {"t5level19Note2"}});
        // Both shields are set before the first tap. F3Tile16 then keeps its place for all three
        // taps, while F3Tile15 serves the first two and moves before the last.
        exchange(player, F3Tile15, F3Tile01);
        exchange(player, F3Tile16, F3Tile08);
        player.tap(F3Highlight07);
        player.tap(F3Highlight03);
        exchange(player, F3Tile15, F3Tile17);
        player.tap(F3Highlight18);
        player.waitUntil([] { return HandleF3Pickup->usable && isAtEnd(handleF3Lock); }, "the crank is free");
        player.tap(HandleF3Pickup);

        player.quest(Quest::PlaceHandle3_GetBlueCrystal);
        player.back();
        player.tap(zoomFerry3);
        player.use(Items::HandleF3, SpinnerWheelF3);
        cross(player, HandleF3Placed, Ferry3);
        player.tap(zoomFerryIsland4, zoomCrystalBlue);
        player.tap(CrystalBluePickup);

        player.quest(Quest::PlaceBlueCrystal_SolveLaserPuzzleForHouse);
        player.back();
        // The last island has its own pad for the return, so the three ferries need not be ridden
        // back.
        jump(player, zoomFerryReturn, camTeleport);
        player.back();
        toControlPanel(player);
        choose(player, 1);
        player.back();
        player.tap(zoomLaser);
        player.clue({.question = "The second shield's receivers are ringed blue, white and blue. How are they lit?",
                     .puzzle = camLaser,
                     .shownIn = {camLaser, camLaserCrystal},
                     .answer = "The middle one with the white beam, then, with the blue crystal set in the holder, "
                               "the outer two with the blue beam",
                     .notes = {"t5level19Note2"}});
        // The white receiver comes first, while the holder is still empty; once the blue crystal
        // is in, the beam is blue.
        lightReceiver(player, laserBeamW, shield1Receiver1);
        player.back();
        player.tap(zoomLaserCrystal);
        player.use(Items::CrystalBlue, crystalTarget);
        player.waitUntil([] { return laserBeamB->visible; }, "the beam is blue");
        player.back();
        player.tap(zoomLaser);
        lightReceiver(player, laserBeamB, shield1Receiver0);
        lightReceiver(player, laserBeamB, shield1Receiver2);
        player.waitUntil([] { return wasStamped(Shield1); }, "the shield opens");

        player.quest(Quest::SolvePuzzleHouse1_GetKey1);
        player.back();
        player.tap(zoomControlPanel);
        choose(player, 2);
        player.back(2);
        player.tap(zoomTeleport);
        jump(player, zoomSky, camSkyscraper);
        player.tap(zoomSkyCross, zoomSky1);
        player.clue({.question = "The button pushes every numbered tile as far as the dark cells let it, in the "
                                 "direction that the lit arrow shows, and the arrow then turns a quarter; the orange "
                                 "tile is moved by hand onto any dark cell. Where must the numbered tiles end?",
                     .puzzle = camSky1,
                     .shownIn = {camSky1},
                     .answer = "On the cells where the plaque beside the board shows their numbers",
                     .notes = {"t5level19Note3"}});
        // The spelled-out first element gives the list its type, and {4} then means a vector
        // holding cell 4, not four zeros. The repeated {4} pushes twice with the loose tile at
        // rest, the second time in the arrow's next direction.
        for (const std::vector<int>& loose : {std::vector<int>{1}, {4}, {4}, {6}})
            pushWithLooseOn(player, boardH1(), loose);
        player.waitUntil([] { return key0Pickup->usable && isAtEnd(key0Lock); }, "the key is free");
        player.tap(key0Pickup);

        player.quest(Quest::PlaceKey1_SolvePuzzleHouse2_GetKey2);
        player.back();
        player.tap(zoomSkyPanel);
        player.use(Items::Key0, keyBase1);
        // One key in the middle base and the handle drawn halfway bring the bridge to the second
        // house; the third needs the handle drawn to its end.
        player.slide(HandleHouse, 0.5f);
        player.back();
        player.waitUntil([] { return zoomSky2->usable; }, "the bridge reaches the second house");
        player.tap(zoomSky2);
        player.clue({.question = "The second board: where must the numbered tiles end?",
                     .puzzle = camSky2,
                     .shownIn = {camSky2},
                     .answer = "On the cells where the plaque beside the board shows their numbers",
                     .notes = {"t5level19Note3"}});
        for (const std::vector<int>& loose : {std::vector<int>{2, 7}, {5, 8}})
            pushWithLooseOn(player, boardH2(), loose);
        player.waitUntil([] { return key1Pickup->usable && isAtEnd(key1Lock); }, "the key is free");
        player.tap(key1Pickup);

        player.quest(Quest::PlaceKey2_SolvePuzzleHouse3_GetRedCrystal);
        player.back();
        player.tap(zoomSkyPanel);
        // The first key is still in keyBase1 from the second house. It is taken out before it can
        // go into keyBase0, and the second key fills keyBase2.
        player.tap(keyBase1);
        player.use(Items::Key0, keyBase0);
        player.use(Items::Key1, keyBase2);
        player.slide(HandleHouse, 1);
        player.back();
        player.waitUntil([] { return zoomSky3->usable; }, "the bridge reaches the third house");
        player.tap(zoomSky3);
        player.clue({.question = "The third board: where must the numbered tiles end?",
                     .puzzle = camSky3,
                     .shownIn = {camSky3},
                     .answer = "On the cells where the plaque beside the board shows their numbers",
                     .notes = {"t5level19Note3"}});
        // Eight pushes with four loose tiles. Neighbouring lists share cells, so few tiles travel
        // between pushes: from the first list to the second only the tile on 5 has to move, to 6.
        // The order cannot change, as each push starts from where the last one left the numbered
        // tiles.
        for (const std::vector<int>& loose : {std::vector<int>{1, 2, 3, 5},
                                              {1, 2, 3, 6},
                                              {1, 2, 3, 4},
                                              {1, 2, 4, 8},
                                              {1, 2, 3, 7},
                                              {0, 1, 2, 15},
                                              {0, 2, 7, 8},
                                              {2, 3, 4, 9}})
            pushWithLooseOn(player, boardH3(), loose);
        player.waitUntil([] { return CrystalRedPickup->usable && isAtEnd(H3Door); }, "the crystal is free");
        player.tap(CrystalRedPickup);

        player.quest(Quest::PlaceRedCrystal_SolveLaserPuzzleForCliffs);
        // Climbs to the platform's view from whatever depth the third house was left at. One more
        // step back then starts the jump home, as it did from the page.
        player.backTo(camSkyscraper);
        player.back();
        player.waitUntil([] { return standsIn(camTeleport) && teleportTime == 0; }, "back at the teleport");
        player.back();
        // No button of the control panel is pressed first: the cone still stands at stop 2 from
        // the trip to the houses.
        player.tap(zoomControl, zoomLaser);
        player.clue({.question = "The third shield's receivers are ringed white, red and blue. How are they lit?",
                     .puzzle = camLaser,
                     .shownIn = {camLaser, camLaserCrystal},
                     .answer = "The right one with the blue crystal in the holder, the middle one with the red, and "
                               "the left one with the holder empty",
                     .notes = {"t5level19Note2"}});
        // Blue goes first because the blue crystal is still in the holder from the second shield.
        lightReceiver(player, laserBeamB, shield2Receiver2);
        player.back();
        player.tap(zoomLaserCrystal);
        // The holder still has the blue crystal here, and the red one is used on it twice, where
        // the empty holder took the blue one in a single use.
        player.use(Items::CrystalRed, crystalTarget);
        player.use(Items::CrystalRed, crystalTarget);
        player.waitUntil([] { return laserBeamR->visible; }, "the beam is red");
        player.back();
        player.tap(zoomLaser);
        lightReceiver(player, laserBeamR, shield2Receiver1);
        player.back();
        player.tap(zoomLaserCrystal);
        // A tap without an item empties the holder, which brings the white beam back for the last
        // receiver.
        player.tap(crystalTarget);
        player.waitUntil([] { return laserBeamW->visible; }, "the beam is white");
        player.back();
        player.tap(zoomLaser);
        lightReceiver(player, laserBeamW, shield2Receiver0);
        player.waitUntil([] { return wasStamped(Shield2); }, "the shield opens");

        player.quest(Quest::SolvePuzzleCliffs1_GetHandle1);
        player.back();
        player.tap(zoomControlPanel);
        // The cone has to leave stop 2 for the cliffs, which share stop 1 with the second shield.
        choose(player, 1);
        player.back(2);
        player.tap(zoomTeleport);
        jump(player, zoomCliffs, camCliffs);
        player.tap(zoomC1);
        player.clue({.question = "Each column and each row of the grid must hold as many lit cells as the dots beside "
                                 "it. Which cells?",
                     .puzzle = camC1,
                     .shownIn = {camC1},
                     .answer = "Any that fit the counts: here all but the bottom right one",
                     .notes = {"t5level19Note3"}});
        // With two cells to a row this gives 2 and 1 across and 2 and 1 down.
        for (Element* cell : {C1Highlight0, C1Highlight1, C1Highlight2}) player.tap(cell);
        player.waitUntil([] { return HandleC1Pickup->usable && isAtEnd(handleC1Lock); }, "the crank is free");
        player.tap(HandleC1Pickup);

        player.quest(Quest::PlaceHandle1_SolvePuzzleCliffs2_GetHandle2);
        player.back();
        player.tap(zoomCliffElevator1);
        player.use(Items::HandleC1, elevatorC1Frame);
        // Returns only with the elevator at the top, so the view of the next level can be tapped
        // straight after.
        pump(player, handleC1Placed, elevatorC1);
        player.tap(zoomCliffLvl1, zoomC2);
        player.clue({.question = "The second grid of counts: which cells?",
                     .puzzle = camC2,
                     .shownIn = {camC2},
                     .answer = "Any that fit the counts, such as the second and third of the top row, the first of "
                               "the middle row and the last of the bottom row",
                     .notes = {"t5level19Note3"}});
        // Counting three cells to a row, the rows hold 2, 1 and 1 and the columns 1, 1 and 2.
        // Other choices with the same counts exist, such as 0, 2, 4 and 8.
        for (Element* cell : {C2Highlight1, C2Highlight2, C2Highlight3, C2Highlight8}) player.tap(cell);
        player.waitUntil([] { return HandleC2Pickup->usable && isAtEnd(handleC2Lock); }, "the crank is free");
        player.tap(HandleC2Pickup);

        player.quest(Quest::PlaceHandle2_SolvePuzzleCliffs3_GetHandle3);
        player.back();
        player.tap(zoomCliffElevator2);
        player.use(Items::HandleC2, elevatorC2Frame);
        pump(player, handleC2Placed, elevatorC2);
        player.tap(zoomCliffLvl2, zoomC3);
        player.clue({.question = "The third grid of counts: which cells?",
                     .puzzle = camC3,
                     .shownIn = {camC3},
                     .answer = "Any that fit the counts, such as the first two of the top row, the second and third "
                               "of the next, the second and fourth of the third and the first and fourth of the last",
                     .notes = {"t5level19Note3"}});
        // Each row of four holds two lit cells, and the columns hold 2, 3, 1 and 2, eight cells
        // both ways.
        for (Element* cell : {C3Highlight00, C3Highlight01, C3Highlight05, C3Highlight06, C3Highlight09, C3Highlight11,
                              C3Highlight12, C3Highlight15})
            player.tap(cell);
        player.waitUntil([] { return HandleC3Pickup->usable && isAtEnd(handleC3Lock); }, "the crank is free");
        player.tap(HandleC3Pickup);

        player.quest(Quest::PlaceHandle3_GetPortalKey);
        player.back();
        player.tap(zoomCliffElevator3);
        player.use(Items::HandleC3, elevatorC3Frame);
        pump(player, handleC3Placed, elevatorC3);
        player.tap(zoomCliffLvl3, zoomCliffsEnd);
        player.tap(PortalKeyPickup);

        player.quest(Quest::OpenTeleportToPortal);
        player.back();
        jump(player, zoomCliffReturn, camTeleport);
        player.back();
        toControlPanel(player);
        // Stop 0 is the one for the portal's island; the cone is still at stop 1 from the cliffs.
        choose(player, 0);
        player.back(2);
        player.tap(zoomTeleport);

        player.quest(Quest::PlacePortalKey);
        jump(player, zoomPortalIsland, camPortalIsland);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // Comes before the tap on the portal, which is the last act of the run and has no wait
        // after it.
        player.finish();
        player.tap(Portal);
    }
};

} // namespace

// Stands outside the unnamed namespace so that other files can link to it, while the struct behind
// it stays private to this one.
template <>
void walkThrough<159>(Player& player) {
    Walkthrough159::play(player);
}

} // namespace tolvane
