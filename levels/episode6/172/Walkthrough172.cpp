/*
 * Plays level 172 from start to finish as a fixed script of taps, swaps and slides on the Player
 * it is given. The moves follow the order in which the level opens up: the three cubes are picked
 * up before they are placed, and the portal key before it is used on its target. The tile puzzle
 * that also needs turning has its own helper, which runs between two taps of the main script, once
 * its close-up is open.
 */
#include "levels/episode6/172/Level172.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough172 : Level172 {
    static void play(Player& player) {
        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomCross, zoomA1);
        player.swapTiles(A1Hex_List, A1PuzzleCurrent);

        player.aside();
        player.back();
        player.tap(note1);

        player.quest(Quest::SolvePuzzleA2_GetCube1);
        player.tap(zoomA2);
        solveMotifs(player);
        player.tap(CubeKeyPickup1);

        player.quest(Quest::SolvePortalPuzzle_GetCube2);
        player.back();
        player.tap(zoomPortalDoor);
        player.swapTiles({DoorShape_0, DoorShape_1, DoorShape_2}, PortalPuzzleCurrent, PortalPuzzleCorrect);
        player.tap(CubeKeyPickup2);

        player.quest(Quest::GetCube0_PlaceCubes);
        player.backTo(camMain);
        player.tap(zoomGardenDoorL, CubeKeyPickup0);
        player.use(Items::Cube0, CubeKeyPocket_0);
        player.use(Items::Cube1, CubeKeyPocket_1);
        player.use(Items::Cube2, CubeKeyPocket_2);

        player.aside();
        player.tap(note2);
        // The cast comes before the division, so a stop of 3 slides the cube to 0.75; in whole
        // numbers it would give 0.
        for (int i : {1, 2}) player.slide(CubeKeyPlaced_List[i], float(note3Stops[i]) / 4);
        for (int i : note3Order) player.tap(CubeKeyPlaced_List[i]);
        player.tap(note3);

        player.quest(Quest::SolvePillarPuzzle_GetPortalKey);
        for (Element* cube : CubeKeyPlaced_List) player.slide(cube, 0);
        player.tap(PortalKeyPickup);

        player.aside();
        player.back();
        player.tap(zoomGardenDoorR);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(zoomCross, zoomPortalDoor, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void solveMotifs(Player& player) {
        player.swapTiles(A2Hex_List, A2PuzzleCurrent);
        for (int tile = 0; tile < RotatorPlace; ++tile) {
            // Adding TurnSteps keeps the remainder from going negative. With six steps, a tile at
            // 5 that belongs at 1 gets (1 - 5 + 6) % 6 = 2 turns, and a tile that is already right
            // gets none.
            const int turns = (A2PuzzleCorrectRot[tile] - A2PuzzleCurrentRot[tile] + TurnSteps) % TurnSteps;
            for (int turn = 0; turn < turns; ++turn) {
                player.tap(A2Hex_List[tile], A2Hex_7);
                player.wait(1);
            }
        }
    }
};

} // namespace

template <>
void walkThrough<172>(Player& player) {
    Walkthrough172::play(player);
}

} // namespace tolvane
