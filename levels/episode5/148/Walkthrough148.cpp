/*
 * Plays level 148 from its first view to the portal, steering a Player through taps, slides and
 * item uses in the order the puzzles need. One long routine holds the route; the helpers before it
 * make a move and wait on the level's live state, so that the next step meets a game at rest.
 * Steps can't be reordered freely, because the boat's direction, the crane's column and the items
 * in hand carry over from one to the next. Clues put into words what the steps after them do.
 */
#include "levels/episode5/148/Level148.h"
#include "shell/ingame/InGameUI.h"
#include "tools/player/Player.h"

#include <string>

namespace tolvane {
namespace {

// Deriving from the level lets the steps use its members by their bare names. Every function is
// static, so no object is ever made.
struct Walkthrough148 : Level148 {
    // Index and position must both agree, so neither a boat still short of the dock nor one with
    // another index counts as docked.
    static bool docked(int dock) {
        return boatCurrentIndex == dock && closeEnough(Boat->current, boatDockCurrents[dock]);
    }

    /// Pulls the boat's lever home and waits for the boat to lie at the dock it sails to.
    static void sailTo(Player& player, int dock) {
        // The dock isn't passed to the pull: it only says where to wait for the boat. The caller
        // must name the dock that the chosen direction leads to next.
        player.slide(boatSliderHandle, 1);
        player.waitUntil([dock] { return docked(dock); }, "the boat lies at its dock", 20);
    }

    static void chooseWay(Player& player, bool forward) {
        Element* button = forward ? boatForward : boatBackward;
        // A button already more than half in counts as chosen, so there is neither a tap nor a
        // wait.
        if (button->current > 0.5f) return;
        player.tap(button);
        player.waitUntil([button] { return closeEnough(button->current, 1); }, "the button is down");
    }

    /// Moves the selected marker of a house door by the arrows given, each once the panel is ready again.
    static void moveMarker(Player& player, HouseDoor (*house)(), std::initializer_list<int> buttons) {
        for (const int button : buttons) {
            // The house is asked for anew at each check, so the wait sees its present state and
            // not a copy taken before the move.
            player.waitUntil([house] { return house().ready(); }, "the panel is ready");
            player.tap(house().buttons[std::size_t(button)]);
        }
        // The move that solves the board stamps the door, so the wait accepts that as well as a
        // ready panel.
        player.waitUntil([house] { return house().ready() || wasStamped(house().door); }, "the last move is made");
    }

    static void openDoor(Player& player, HouseDoor (*house)()) {
        player.waitUntil([house] { return wasStamped(house().door) && isAtEnd(house().door); }, "the door is open");
    }

    /// Holds an aiming button until the float has come to the value on that axis, as a player watches it go.
    static void aim(Player& player, Element* less, Element* more, const float& aimed, float to) {
        // Starting further off than 0.03 while stopping 0.02 short means the stopping point still
        // lies ahead when the button goes down.
        if (closeEnough(aimed, to, 0.03f)) return;
        Element* button = to > aimed ? more : less;
        // The direction is fixed before the press, as the float moves during the hold. Going from
        // 0.2 to 0.5, the button is let go at 0.48 or beyond, so a float that jumps past the mark
        // in one frame still ends the wait.
        const bool rising = to > aimed;
        player.asOneGesture("hold the button", [&] {
            player.pressAtOnce(button);
            player.waitUntil([&] { return rising ? aimed >= to - 0.02f : aimed <= to + 0.02f; }, "the float is there");
            player.letGo();
        });
    }

    static void castAt(Player& player, float x, float y) {
        aim(player, fishingLeft, fishingRight, fishingRodXCurrent, x);
        aim(player, fishingDown, fishingUp, fishingRodYCurrent, y);
        player.waitUntil([] { return fishingHandle->usable; }, "the handle is back");
        player.slide(fishingHandle, 1);
        // The handle must be home and usable again, or the next cast would start aiming during
        // this one.
        player.waitUntil([] { return closeEnough(fishingHandle->current, 0) && fishingHandle->usable; },
                         "the handle is back");
    }

    static bool craneIdle() {
        // A grabber just sent down still reads 0, so its direction is checked too. Its other part,
        // P5GrabberL, may rest at either end but not in between.
        return closeEnough(P5Grabber->current, 0) && !(wasStamped(P5Grabber) && P5Grabber->direction > 0) &&
               (closeEnough(P5GrabberL->current, 0) || closeEnough(P5GrabberL->current, 1)) &&
               closeEnough(P5Top->current, grabberXCurrent) && closeEnough(P5Left->current, 0) &&
               closeEnough(P5Right->current, 0) && closeEnough(P5Grab->current, 0);
    }

    static void crane(Player& player, Element* button) {
        player.waitUntil(craneIdle, "the crane is idle");
        player.tap(button);
        // Waiting for the way up first keeps the idle check below from passing before the grabber
        // has gone down.
        if (button == P5Grab) player.waitUntil([] { return P5Grabber->direction < 0; }, "the grabber comes up");
        // The pause gives the tap time to show; an idle reading taken at once could be the one
        // from before it.
        player.wait(0.4f);
        player.waitUntil(craneIdle, "the crane is idle", 10);
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::GetBoatPaddle_PlaceBoatPaddle);
        player.tap(zoomCave, zoomPaddles, BoatPaddlePickup);
        player.back();
        player.tap(zoomDock, zoomBoat);
        player.use(Items::BoatPaddle, PaddleTarget);

        player.quest(Quest::SailToDock2);
        sailTo(player, IslandDock);
        sailTo(player, HousesDock);

        player.quest(Quest::SolveHousePuzzle1_GetFishingRod);
        player.tap(zoomP1Dock, zoomP1);
        player.clue({.question = "The first house's door has a board of nine tiles, one with an arrow, four arrow "
                                 "buttons and a round one, and a sign over it. How is it opened?",
                     .puzzle = camP1,
                     .shownIn = {camP1},
                     .answer = "Tap the arrow tile, then press up, up, right, right: each move lights the cell that "
                               "the arrow points to, and the cells lit are those of the sign",
                     .notes = {"t5level6Note1"}});
        player.tap(P1Tile6);
        // Indices into the house's buttons: 1 is up, 2 left, 3 right and 4 down, as the clues'
        // wording bears out.
        moveMarker(player, houseDoor1, {1, 1, 3, 3});
        openDoor(player, houseDoor1);
        player.tap(zoomP2Room, fishingRodPickup);

        player.quest(Quest::SolveHousePuzzle2);
        player.tap(zoomP2);
        player.clue({.question = "The second door's board is like the first, with another sign. How is it opened?",
                     .puzzle = camP2,
                     .shownIn = {camP2},
                     .answer = "Tap the arrow tile, then press up, right, right, up, left, left",
                     .notes = {"t5level6Note1"}});
        player.tap(P2Tile6);
        moveMarker(player, houseDoor2, {1, 3, 3, 1, 2, 2});
        openDoor(player, houseDoor2);

        player.quest(Quest::SolveHousePuzzle3_RaiseBridge);
        player.tap(zoomP3);
        player.clue({.question = "The third door's board has sixteen tiles and two arrow tiles, one pointing up and "
                                 "one down. How is it opened?",
                     .puzzle = camP3,
                     .shownIn = {camP3},
                     .answer = "Tap the upper arrow tile and press down, left, left, left; then tap the lower one and "
                               "press up, right, right, right, left, up, left",
                     .notes = {"t5level6Note1"}});
        player.tap(P3Tile03);
        moveMarker(player, houseDoor3, {4, 2, 2, 2});
        // The first marker's run ends with the panel ready, so the second is picked only after the
        // first has stopped.
        player.tap(P3Tile12);
        moveMarker(player, houseDoor3, {1, 3, 3, 3, 2, 1, 2});
        openDoor(player, houseDoor3);
        player.tap(zoomSpinner);
        player.circle(SpinnerHandle, 1);
        player.waitUntil([] { return closeEnough(drawbridge->current, 1); }, "the bridge is up");

        player.aside();
        player.backTo(camP2Room);
        player.tap(zoomP2Fishing, note2Plank);
        player.tap(note2);

        player.quest(Quest::SailToDock1_PlaceFishingRod);
        player.backTo(camBoat);
        // The island lies one dock back from the houses, so the boat is turned here and turned
        // forward again before the crane and portal docks.
        chooseWay(player, false);
        sailTo(player, IslandDock);
        player.tap(zoomI1Dock, zoomI1);
        player.use(Items::Rod, fishingRodTarget);

        player.quest(Quest::GetAllFishParts);
        player.clue({.question = "The rod on the fishing isle casts its float where its four buttons aim it. Where "
                                 "must it be cast to catch the three parts of the fish?",
                     .puzzle = camI1,
                     .shownIn = {camI1},
                     .answer = "Onto each of the three rings of foam where a fin breaks the water: aim the float onto "
                               "a ring and pull the handle down",
                     .notes = {"t5level6Note2"}});
        // The values lie flat as x and y pairs: fish 1 takes entries 2 and 3.
        for (int fish = 0; fish < 3; ++fish)
            castAt(player, fishCorrectValues[2 * fish], fishCorrectValues[2 * fish + 1]);

        player.aside();
        castAt(player, note3CorrectValues[0], note3CorrectValues[1]);
        // The page comes up out of the water onto the screen, to be read and put away; a game started again since
        // keeps it without showing it.
        player.wait(1);
        // With no page open the steps go straight on, and the null test comes first, so a missing
        // overlay is never asked.
        if (InGameUI::noteOverlay && InGameUI::noteOverlay->active()) {
            player.wait(1.5f);
            player.pressControl(*InGameUI::noteButton);
            player.waitUntil([] { return !InGameUI::noteOverlay->active(); }, "the page is put away");
        }

        player.quest(Quest::SailToDock3_PlaceFishParts);
        player.backTo(camBoat);
        chooseWay(player, true);
        sailTo(player, HousesDock);
        sailTo(player, CraneDock);
        player.tap(zoomP4Dock, zoomP4);
        player.use(Items::Fish0, P4Frame);
        player.use(Items::Fish1, P4Frame);
        player.use(Items::Fish2, P4Frame);
        player.waitUntil([] { return isAtEnd(DoorP4); }, "the fourth door is open");

        player.quest(Quest::SolveBoxesPuzzle_GetPortalKey);
        player.tap(zoomP5);
        player.clue({.question = "The crane stands over three columns of cubes, each cube with its sign. What must "
                                 "it stack to open the cupboard on its desk?",
                     .puzzle = camP5,
                     .shownIn = {camP5},
                     .answer = "All four cubes in one column in the order of the board on the post, from the bottom: "
                               "circle, square, star, triangle",
                     .notes = {"t5level6Note3"}});
        // Counting the starting column as 0 and pairing each lift with its drop, the cubes go 1 to
        // 2, 0 to 1, 2 to 1, 2 to 1 and 0 to 1, so the stack rises in column 1. The list holds
        // only for that start and layout.
        for (Element* button :
             {P5Right, P5Grab, P5Right, P5Grab, P5Left, P5Left, P5Grab, P5Right, P5Grab,  P5Right, P5Grab,
              P5Left,  P5Grab, P5Right, P5Grab, P5Left, P5Grab, P5Left, P5Grab,  P5Right, P5Grab})
            crane(player, button);
        player.waitUntil([] { return isAtEnd(P5Door); }, "the cupboard is open");
        player.tap(PortalKeyPickup);

        player.quest(Quest::SailToDock4_SolvePortalPuzzle);
        player.backTo(camBoat);
        sailTo(player, PortalDock);
        player.tap(zoomI2Dock);
        player.clue({.question = "Four poles on the last isle each have four slots, and four coins lie on the first. "
                                 "Where must the coins go?",
                     .puzzle = camI2Left,
                     .shownIn = {camI2Dock},
                     .answer = "One on each pole, as the sign on the dock shows: the first pole's lowest slot, the "
                               "second's second from the top, the third's third, the fourth's top one",
                     .notes = {"t5level6Note3"}});
        player.tap(zoomI2Left);
        player.slide(I2Pole0Handle, I2Pole0, 1);
        player.slide(I2Pole1Handle, I2Pole1, 1);
        // Three coins are taken and the fourth stays in the first pole's lowest slot. Slots count
        // four to a pole from the top: 5 is the second pole's second, 10 the third's third, 12 the
        // fourth's top.
        player.tap(I2Slot00, I2Slot01, I2Slot02);
        player.use(Items::Coin, I2Slot05);
        player.back();
        player.tap(zoomI2Right);
        player.slide(I2Pole2Handle, I2Pole2, 1);
        player.slide(I2Pole3Handle, I2Pole3, 1);
        player.use(Items::Coin, I2Slot10);
        player.use(Items::Coin, I2Slot12);
        // The way to the portal must be usable and the platform at its end before the view moves
        // there.
        player.waitUntil([] { return zoomPortal->usable && isAtEnd(portalPlatform); }, "the raft is in");

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The struct above is local to this file, so other code reaches the route through this
// specialisation for level 148.
template <>
void walkThrough<148>(Player& player) {
    Walkthrough148::play(player);
}

} // namespace tolvane
