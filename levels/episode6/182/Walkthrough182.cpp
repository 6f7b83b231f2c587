/*
 * Plays the level from the first launcher to the portal with taps, drags and aims, and checks on
 * the way that what is still locked stays out of reach. The steps form one chain: each stage
 * starts from the view and the puzzle state that the stage before it left, so their order matters.
 * The helpers at the end turn pressures, moves, hits and stacks into single inputs, and take
 * amounts and button orders from the level's own rules.
 */
#include "levels/episode6/182/Level182.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough182 : Level182 {
    using enum Move;

    static void play(Player& player) {
        player.quest(Quest::Jump1);
        player.tap(zoomJump1);
        // The button is covered until a bar is pumped, which `launch` does before it taps.
        player.expectOutOfReach(J1Button);
        launch(player, J1Handle, J1Button, camJumpLand1);

        player.aside();
        player.tap(zoomJump2);
        player.expectOutOfReach(J2Handle);
        player.back();

        // Only the limit of nine dots can make the count odd.
        player.quest(Quest::SolvePuzzleA1_Jump2);
        player.tap(zoomA1);
        steer(player, 0, {Up, Down, Up, Down, Up, Down, Down, Up, Up, Down, Down, Up});
        player.back();
        player.tap(zoomJump2);
        launch(player, J2Handle, J2Button, camJumpLand2);

        solveSecondPanel(player);
        solveThirdPanel(player);
        openHangar(player);

        player.quest(Quest::Jump3);
        player.backTo(camA2Cross);
        player.tap(zoomJump3);
        launch(player, J3Handle, J3Button, camJumpLand3);

        visitShips(player);
        fetchHighNote(player);

        player.quest(Quest::Jump4_PlacePortalKey);
        player.tap(zoomJump4);
        launch(player, J4Handle, J4Button, camJumpLand4);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void solveSecondPanel(Player& player) {
        player.aside();
        player.tap(zoomA2Cross);
        player.expectOutOfReach(zoomPlatoe);
        player.expectOutOfReach(zoomJump3);
        player.tap(zoomA2);
        // The trial ends with Reset, so that the solution below can start from the panel's first
        // layout.
        steer(player, 1, {Right, Left, Up, Reset});
        player.back(2);

        player.quest(Quest::SolvePuzzleA2);
        player.tap(zoomA2Cross, zoomA2);
        steer(player, 1, {Down, Right});
        player.tap(A2Tile3);
        steer(player, 1, {Left});
        player.tap(A2Tile2);
        steer(player, 1, {Up});
    }

    static void solveThirdPanel(Player& player) {
        player.quest(Quest::SolvePuzzleA3);
        player.back();
        player.tap(zoomPlatoe, zoomA3);
        steer(player, 2, {Up, Down, Up, Down, Up, Down, Up, Down, Down, Up, Up});
        // A tap on a tile chooses what the next moves steer. The order across tiles counts: tile 2
        // goes left before tile 3 moves, and comes back after it.
        player.tap(A3Tile2);
        steer(player, 2, {Left});
        player.tap(A3Tile3);
        steer(player, 2, {Down, Up, Down, Up, Down, Down, Up, Down});
        player.tap(A3Tile2);
        steer(player, 2, {Right});

        player.aside();
        player.back();
        player.tap(note1);
    }

    static void openHangar(Player& player) {
        player.expect(!zoomHangar->visible, "the hangar is shut");
        player.tap(zoomLaser);
        player.expect(laserBeam->laserHit == LaserPanel, "the resting beam is on no target");
        strike(player, LaserTarget_2, 1);
        strike(player, LaserTarget_0, requiredHits[0]);
        player.expect(isAtEnd(LaserTargetBase_0), "two hits satisfy the first target");
        strike(player, LaserTarget_0, 1);
        player.expect(allAtStart(LaserTargetBase_List), "a third starts the count over");
        // `strike` leaves the beam on its target, so it is brought back to the middle before the
        // panel is left.
        player.aim(LaserPanel->gameObject->position(), laserBeam);
        player.back();

        player.quest(Quest::SolveLaserPuzzle);
        player.tap(zoomLaser);
        // Exactly the required hits, since one more would start the count over, as checked above.
        for (int target = 0; target < 3; ++target) strike(player, LaserTarget_List[target], requiredHits[target]);
    }

    static void visitShips(Player& player) {
        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomHangar);
        player.expectOutOfReach(zoomB2);
        player.tap(zoomB1);
        restack(player, B1Col_List, {{1, 0}, {1, 0}, {0, 1}, {0, 1}});

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.expectOutOfReach(zoomB3);
        player.tap(zoomB2);
        restack(player, B2Col_List, {{0, 1}, {0, 2}, {1, 2}, {1, 0}});

        player.aside();
        player.expectOutOfReach(note2);
        player.tap(note2Door, note2);
        player.back();
        player.tap(zoomB3);
        player.expectOutOfReach(PortalKeyPickup);
        // The first pair lifts a cube and sets it back on its own stack. The others fill the third
        // column until it refuses a cube, which leaves cube 0 lifted; the Reset that follows lets
        // the solution start from the first layout.
        restack(player, B3Col_List, {{1, 1}, {0, 2}, {0, 2}, {0, 2}});
        player.expect(isAtEnd(B3Cube_0), "a full column takes no cube");
        player.tap(B3Reset);
        player.back();

        player.quest(Quest::SolvePuzzleB3_GetPortalKey);
        player.tap(zoomB3);
        restack(player, B3Col_List, {{0, 1}, {1, 3}, {3, 2}, {2, 3}, {2, 0}});
        player.tap(PortalKeyPickup);
    }

    /// Then flies over and back, which leaves the launcher as it was found.
    static void fetchHighNote(Player& player) {
        player.aside();
        player.backTo(camJumpLand3);
        player.tap(zoomJump4);
        player.expectOutOfReach(note3);
        // No button is tapped for the ride up. The note has to be tapped during the ride, before
        // it ends back at camJump4.
        pumpUp(player, J4Handle, Note3Pressure);
        player.tap(note3);
        arriveAt(player, camJump4);
        player.tap(J4Button);
        arriveAt(player, camJumpLand4);
        player.back();
        // The last quest uses this launcher again, so the sled must be back on its pad first.
        player.waitUntil([] { return isAtStart(J4Anim_0); }, "the sled is home");
        player.back();
    }

    static void pumpUp(Player& player, const Element* handle, float bars) {
        // Rounded up, as a part of a stroke still takes a whole drag: with a gain of 0.4, one bar
        // would take 3 strokes.
        const int strokes = int(std::ceil(bars / PumpGain));
        for (int stroke = 0; stroke < strokes; ++stroke) player.drag(handle, {0, -1 / PumpDrag});
    }

    static void arriveAt(Player& player, const Element* camera) {
        player.waitUntil([&] { return CameraControls::getCurrentCamera() == camera; }, "the ride ends");
        player.settle();
    }

    static void launch(Player& player, const Element* handle, const Element* button, const Element* landing) {
        pumpUp(player, handle, 1);
        player.tap(button);
        arriveAt(player, landing);
    }

    static void steer(Player& player, int panel, std::initializer_list<Move> moves) {
        const ElementList* buttons[] = {&A1Button_List, &A2Button_List, &A3Button_List};
        // Button i has the meaning at index i of the panel's rules, so a move is looked up there
        // and not by a fixed number. Pass only moves that the panel has a button for: any other
        // gives an index past the last button.
        const std::vector<Move>& meanings = dotRules[panel].buttons;
        for (Move move : moves) player.tap((*buttons[panel])[std::ranges::find(meanings, move) - meanings.begin()]);
    }

    /// Each time from the middle of the board, from where no target lies behind another.
    static void strike(Player& player, Element* target, int times) {
        // A hit counts when the beam comes onto the target, so the beam has to leave it between
        // two hits.
        for (int hit = 0; hit < times; ++hit) {
            player.aim(LaserPanel->gameObject->position(), laserBeam);
            player.aim(target->gameObject->position(), laserBeam);
        }
    }

    static void restack(Player& player, const ElementList& columns, std::initializer_list<std::pair<int, int>> moves) {
        // The first tap lifts a cube and the second sets it down: {1, 0} goes from the second
        // column to the first.
        for (const auto& [from, to] : moves) player.tap(columns[from], columns[to]);
    }
};

} // namespace

template <>
void walkThrough<182>(Player& player) {
    Walkthrough182::play(player);
}

} // namespace tolvane
