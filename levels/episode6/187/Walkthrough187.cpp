/*
 * Plays level 187 through from the first puzzle to the portal, and checks on the way that later
 * places stay out of reach until the step that opens them is done. play() runs the stages in a
 * fixed order, and the small helpers turn the level's solution tables into button presses, slides
 * and turns. Nothing is stored here: progress lives in the level's elements and in the view the
 * player has reached. A stage therefore starts where the one before it ended and cannot be moved
 * or run by itself.
 */
#include "levels/episode6/187/Level187.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough187 : Level187 {
    static void play(Player& player) {
        clearMist(player);
        enterTemple(player);
        rideElevator(player);
        playRecorders(player);

        player.quest(Quest::SolveBigPuzzle_GetPortalKey);
        player.back();
        player.wait(3);
        player.back();
        player.tap(zoomPreBig1, zoomBig1);
        player.expectOutOfReach(PortalKeyPickup);
        // Each wheel goes home the short way, and three of them over the full turn.
        constexpr int Steps[] = {-1, 2, -2, -1, 1, 2};
        // The sign gives the direction and the size gives the number of drags: wheel 1 has 2 and
        // gets two drags of -1, wheel 2 has -2 and gets two drags of +1.
        for (int wheel = 0; wheel < 6; ++wheel)
            for (int step = 0; step < std::abs(Steps[wheel]); ++step)
                player.drag(Big1HandleList[wheel], {0, Steps[wheel] > 0 ? -1.0f : 1.0f});
        player.tap(PortalKeyPickup);

        player.quest(Quest::SolvePuzzleI2);
        player.backTo(camArchive);
        player.tap(zoomPortalArea);
        player.expectOutOfReach(zoomPortal);
        player.expectOutOfReach(PortalKeyTarget);
        solveCube(player);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    // The piece is made of the cells left standing, so the buttons to press are its complement: 1,
    // 0, 1 becomes 0, 1, 0. Cells must be 0 or 1. The piece is taken by value, which leaves the
    // solution tables unchanged.
    static void shapePiece(Player& player, const ElementList& buttons, Piece pressed) {
        for (int& cell : pressed) cell = 1 - cell;
        player.setButtons(buttons, pressed);
    }

    // Sets one piece at each of the evenly spaced stops of the handle; four pieces stand at 0,
    // 1/3, 2/3 and 1. There must be at least two pieces, as the spacing divides by their number
    // less one. The slide is left out when the handle is already at its stop.
    static void shapePieces(Player& player, const ElementList& buttons, const Element* handle,
                            std::span<const Piece> pieces) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const float stop = float(i) / float(pieces.size() - 1);
            if (!closeEnough(handle->current, stop)) player.slide(handle, stop);
            shapePiece(player, buttons, pieces[i]);
        }
    }

    static void clearMist(Player& player) {
        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomCross1);
        player.expectOutOfReach(zoomA2);
        player.tap(zoomA1);
        shapePiece(player, A1JigButtonList, A1Correct);

        player.aside();
        shapePiece(player, A1JigButtonList, note3Piece);
        player.back();
        player.expectOutOfReach(zoomA3);
        player.tap(zoomPreTemple);
        player.waitUntil([] { return isAtEnd(Cross1Ctrl); }, "the walk into the mist is over");
        player.expect(CameraControls::getCurrentCamera() == camCross1, "the mist turns the player back");
        player.expectOutOfReach(note3);

        player.quest(Quest::SolvePuzzleA2_GetKey);
        player.tap(zoomA2);
        shapePieces(player, A2JigButtonList, A2Handle, A2Correct);
        player.tap(keyPickup0);

        player.aside();
        // The handle still stands at the last stop from the solution, so this call first slides it
        // back to 0. One such piece in A1 did not bring note3 within reach; here it is set at all
        // four stops.
        shapePieces(player, A2JigButtonList, A2Handle, std::array{note3Piece, note3Piece, note3Piece, note3Piece});
        player.back();
        player.tap(note3);
    }

    static void enterTemple(Player& player) {
        player.quest(Quest::PlaceKey_SolvePuzzleA3);
        player.use(Items::Key, keyBase1);
        player.tap(zoomPreTemple, zoomA3);
        player.expectOutOfReach(zoomEntrance);
        shapePieces(player, A3JigButtonList, A3Handle, A3Correct);

        player.aside();
        player.tap(zoomEntrance, NoteDoorSummon, note2);
        player.expectOutOfReach(zoomElevator);
        // The elevator was just found out of reach, and rideElevator() begins by tapping it, so
        // this slide has to come last.
        player.slide(DoorNote2, 0);
    }

    static void rideElevator(Player& player) {
        player.quest(Quest::SolvePuzzleI1_RideElevator);
        player.tap(zoomElevator);
        player.expectOutOfReach(EButton1);
        player.expectOutOfReach(zoomElevatorExit);
        player.wait(2);
        player.tap(zoomI1);
        for (int ring = 0; ring < RingCount; ++ring) {
            if (ring > 0) {
                player.tap(I1Button);
                player.wait(1);
            }
            // I1Correct holds two numbers for each ring, so ring 1 reads entries 2 and 3. The
            // second spinner turns the opposite way, and the cast keeps the division from dropping
            // the fraction.
            player.circle(SpinnerHandle0, float(I1Correct[2 * ring]) / SpinnerSteps);
            player.circle(SpinnerHandle1, -float(I1Correct[2 * ring + 1]) / SpinnerSteps);
        }
        player.back();
        player.tap(EButton1);

        player.aside();
        player.expect(!CameraControls::isBackButtonActive(), "there is no way back from the moving car");
        player.waitUntil([] { return isAtEnd(DoorElevator); }, "the car is at the top");
        player.tap(EButton0);
        player.waitUntil(CameraControls::isBackButtonActive, "the car is back at the bottom");
        // The car has just come down again, so the ride started in this call is the last one
        // before the exit is tapped.
        callWhileHeadingForLock(player);
        player.tap(zoomElevatorExit, note1Plant, note1);
    }

    // On the way into the car, a tap on the ring lock waits its turn. The ride must not hold the view there.
    static void callWhileHeadingForLock(Player& player) {
        player.back();
        // The taps are made while the view moves, which a restart ends: they are one gesture.
        player.asOneGesture("tap on the way into the car", [&] {
            player.tap(zoomElevator);
            player.tapAtOnce(zoomI1);
            player.tapAtOnce(EButton1);
            player.expect(CameraControls::cameraSignalPush && Elevator->direction > 0,
                          "the ride starts before the move");
        });
        player.wait(2);
        player.backTo(camElevator);
    }

    // Enters a grid row by row. The last two buttons are not cells: the very last is tapped after
    // each full row, the one before it is left alone. With five buttons a row has three cells, so
    // cell 4 is button 1 of the second row.
    static void record(Player& player, const ElementList& buttons, std::span<const int> grid) {
        const std::size_t size = buttons.size() - 2;
        for (std::size_t cell = 0; cell < grid.size(); ++cell) {
            if (grid[cell]) player.tap(buttons[cell % size]);
            if (cell % size == size - 1) player.tap(buttons.back());
        }
    }

    static void playRecorders(Player& player) {
        player.tap(zoomArchive, zoomBSet);
        player.expectOutOfReach(zoomB2);
        player.tap(zoomB1);
        // A row of ones goes in before the real solution, so the loop below meets a stand that has
        // already been used.
        record(player, B1ButtonList, std::array{1, 1, 1});
        player.tap(B1Button3);
        player.back();

        const struct {
            std::string_view quest;
            const Element* zoom;
            const ElementList& buttons;
            std::span<const int> grid;
        } stands[] = {{Quest::SolvePuzzleB1, zoomB1, B1ButtonList, B1Correct},
                      {Quest::SolvePuzzleB2, zoomB2, B2ButtonList, B2Correct},
                      {Quest::SolvePuzzleB3, zoomB3, B3ButtonList, B3Correct}};
        for (const auto& stand : stands) {
            player.quest(stand.quest);
            player.backTo(camBSet);
            player.wait(2);
            player.tap(stand.zoom);
            record(player, stand.buttons, stand.grid);
        }
    }

    static void solveCube(Player& player) {
        player.tap(zoomI2Hint);
        player.wait(2);
        player.slide(I2HintHandle, 1);
        player.wait(2);
        player.back();
        player.tap(zoomI2);
        for (int side = 0; side < CubeSides; ++side) {
            // The same buttons serve all sides, so a side must be brought up before its pattern is
            // set. Side 0 needs no step, and the first back side is reached with the handle
            // instead of a tap.
            if (side == FirstBackSide)
                player.slide(I2Handle, 1);
            else if (side > 0)
                player.tap(I2SideList[side]);
            player.setButtons(I2ButtList, I2Correct[side]);
        }
    }
};

} // namespace

template <>
void walkThrough<187>(Player& player) {
    Walkthrough187::play(player);
}

} // namespace tolvane
