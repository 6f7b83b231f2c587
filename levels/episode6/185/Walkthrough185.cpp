/*
 * Plays the level through a Player, from the first lever to the portal, as a scripted run of
 * quests. Each stage starts from the view and the items that the one before it left, so the calls
 * in play cannot change places. Between the steps, expect and expectOutOfReach check that things
 * stay locked until their turn. Puzzles are solved through lead and move, which turn a route or a
 * list of places into taps.
 */
#include "levels/episode6/185/Level185.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// The order is that of the buttons on a path panel: lead uses the value as an index into
// panel.buttons, and pathStand points button i along PathPanel::Directions[i].
enum Direction { Up, Left, Right, Down };

struct Walkthrough185 : Level185 {
    static void play(Player& player) {
        partTheWaters(player);
        solveSideA(player);
        solveSideB(player);
        takeThirdNote(player);
        openThePortal(player);
    }

    static void partTheWaters(Player& player) {
        player.quest(Quest::GetLever0);
        player.tap(zoomLeverPickup, lever1Pickup);

        player.aside();
        player.expectOutOfReach(note2);
        player.tap(note2Door, note2);
        player.back();
        strayFromThePath(player);

        player.quest(Quest::SolvePuzzleI1_GetLever1);
        player.tap(zoomI1);
        lead(player, I1, {Right, Right, Down, Left, Down, Right, Down});
        player.tap(lever0Pickup);

        player.quest(Quest::PlaceLevers_PullLevers);
        player.back();
        player.tap(zoomLeverCross, zoomLeverL);
        // Items and places are numbered crosswise: Lever1 goes into rotator 0 and is then slid as
        // lever0Placed, and Lever0 likewise into rotator 1.
        player.use(Items::Lever1, leverRotator0);
        player.slide(lever0Placed, leverRotator0, 1);
        player.back();
        player.expectOutOfReach(zoomElevator);
        player.tap(zoomLeverR);
        player.use(Items::Lever0, leverRotator1);
        player.slide(lever1Placed, leverRotator1, 1);

        player.aside();
        player.back();
        player.tap(zoomElevator);
        player.expectOutOfReach(zoomFlipperCross);
        player.tap(Elevator1Button, zoomFlipperCross, note1);
        player.back();
        player.expect(CameraControls::cameraStackLockIndex > 1, "the raised car cannot be left backwards");
        player.tap(Elevator1Button);
        // The raised car bars the way back, so the step back has to wait until the car has
        // arrived.
        player.waitUntil([] { return isAtStart(elevator); }, "the car is down");
        player.back();
    }

    // Has to end with the panel reset and the view left, since the real solution begins by tapping
    // zoomI1 again.
    static void strayFromThePath(Player& player) {
        player.tap(zoomI1);
        player.expectOutOfReach(lever0Pickup);
        lead(player, I1, {Left, Down});
        player.expect(I1.current == -1 && isAtEnd(I1Highlight00), "a line that left sideways cannot undo its entrance");
        // No reset comes between the two ways: this one starts from the -1 that the first left
        // behind. Its closing Up and Down leave a node and return to it, so the line ends on light
        // 14 for the second time.
        lead(player, I1, {Right, Right, Down, Left, Up, Down});
        player.expect(I1.current == 14 && isAtEnd(I1Highlight04), "a node that was passed twice stays lit");
        player.tap(I1ButtonR);
        player.back();
    }

    static void solveSideA(Player& player) {
        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomElevator, Elevator1Button, zoomFlipperCross);
        player.expectOutOfReach(zoomB1Cross);
        player.tap(zoomA1Cross);
        player.expectOutOfReach(zoomA2);
        player.tap(zoomA1);
        move(player, A1TileList, A1Current, {{0, 0}, {4, 4}, {8, 8}});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2);
        move(player, A2TileList, A2Current, {{1, 1}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});

        player.quest(Quest::SolvePuzzleA3_GetKey0);
        player.back();
        player.tap(zoomA2Cross, zoomA3);
        move(player, A3TileList, A3Current, {{0, 0}, {2, 2}, {4, 4}, {5, 5}, {7, 7}, {9, 9}, {10, 10}, {14, 14}});
        player.tap(keyPickup1);

        player.aside();
        player.back();
        player.tap(zoomBig);
        player.expectOutOfReach(zoomPortal);
        // The puzzle can be viewed already, but without the keys in the door its handles stay
        // locked.
        player.expectOutOfReach(BigHandle0);
        player.backTo(camFlipperCross);
    }

    static void solveSideB(Player& player) {
        player.quest(Quest::FlipToSideB_WalkToB1);
        flip(player, 1);
        player.expectOutOfReach(zoomA1Cross);
        player.tap(zoomB1Cross, zoomB1);

        player.quest(Quest::SolvePuzzleB1);
        player.tap(B1Button0);
        move(player, B1TileList, B1Current, {{0, 3}, {1, 2}, {5, 4}});

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.tap(zoomB2);
        player.tap(B2Button0);
        // The list is a sequence, not a set of final places: piece 0 stops on slot 3 and goes on
        // to 7 after pieces 1 and 2 have moved.
        move(player, B2TileList, B2Current, {{0, 3}, {1, 4}, {2, 6}, {0, 7}});

        player.quest(Quest::SolvePuzzleB3_GetPortalKey);
        player.back();
        player.tap(zoomB2Cross, zoomB3);
        move(player, B3TileList, B3Current, {{0, 2}, {1, 4}});
        // Moves and buttons alternate, and their order counts: piece 0 stands on slot 2 at this
        // tap and on 5 at the next.
        player.tap(B3Button1);
        move(player, B3TileList, B3Current, {{0, 5}});
        player.tap(B3Button0);
        move(player, B3TileList, B3Current, {{3, 6}});
        player.tap(PortalKeyPickup);

        player.quest(Quest::SolvePuzzleI2_GetKey1);
        player.back();
        player.tap(zoomI2);
        lead(player, I2, {Right, Down, Right, Up, Right, Down, Down, Down, Left, Up, Left, Left, Down, Right, Down});
        player.tap(keyPickup0);
    }

    static void takeThirdNote(Player& player) {
        player.aside();
        player.backTo(camFlipperCross);
        player.expectOutOfReach(zoomNote3);
        player.tap(zoomFlipper);
        player.press(FlipperRotator);
        player.moveBy({0, 1.25f});
        // The rotator is held past HalfWayWait before it is let go; zoomNote3, out of reach until
        // now, opens after that.
        player.wait(HalfWayWait + 1);
        player.release();
        player.back();
        player.tap(zoomNote3, note3);
        player.back();
    }

    static void openThePortal(Player& player) {
        player.quest(Quest::FlipToSideA_WalkToBigPuzzle);
        flip(player, 0);
        player.tap(zoomA1Cross, zoomA2Cross, zoomBig);

        player.quest(Quest::PlaceKeys_SolvePuzzleBig);
        // Keys and sockets are numbered crosswise, like the levers.
        player.use(Items::Key1, keyBase0);
        player.use(Items::Key0, keyBase1);
        for (int row = 0; row < BigRows; ++row) {
            if (row > 0) player.tap(BigButton);
            // One pair of handles serves all rows, hence the BigButton tap before each row but the
            // first. The cast comes before the division, since whole numbers would turn each
            // target below BigMarks into 0. A target of 2 with BigMarks 5 would slide to 0.4.
            for (int side : {0, 1}) player.slide(BigHandleList[side], float(BigTarget[2 * row + side]) / BigMarks);
        }

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void lead(Player& player, const PathPanel& panel, std::initializer_list<Direction> way) {
        for (Direction direction : way) {
            player.tap(panel.buttons[direction]);
            player.wait(0.2f);
        }
    }

    struct Move {
        int piece, slot;
    };
    // Taps a piece and then whichever piece stands on the wanted slot, so that the two swap. The
    // slots are read anew for each move, because an earlier swap may have shifted the piece. One
    // that is already in place is skipped, as it would otherwise be tapped twice.
    static void move(Player& player, const ElementList& pieces, std::span<const int> slots,
                     std::initializer_list<Move> moves) {
        for (const auto [piece, slot] : moves)
            if (slots[piece] != slot) player.tap(pieces[piece], pieces[TileSwap::tileOn(slots, slot)]);
    }

    // Side 0 is A and 1 is B. Starts from the view at the flipper crossing and returns there, so
    // callers must have backed out to it first.
    static void flip(Player& player, float side) {
        player.tap(zoomFlipper);
        player.slide(FlipperRotator, FlipperRotator, side, {0, -1});
        player.back();
    }
};

} // namespace

template <>
void walkThrough<185>(Player& player) {
    Walkthrough185::play(player);
}

} // namespace tolvane
