/*
 * Plays level 191 from its first tap to its last, and checks on the way what must still be shut or
 * must start over. play runs the stages in an order that matters, since each leans on what the
 * earlier ones left: the laser comes before the ship is called, the keys before the ship is sent
 * to its last stop, and the portal key is fetched from the ship at the end. draw turns an answer
 * into taps by reading the live board, so it also works from one that is partly drawn.
 */
#include "levels/episode6/191/Level191.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough191 : Level191 {
    struct Link {
        int tile, from, to;
    };

    static void play(Player& player) {
        startLaser(player);
        callShip(player);
        takeLastNote(player);
        fetchKeys(player);
        openShip(player);

        player.quest(Quest::PlacePortalKey);
        player.backTo(camCrossShip);
        player.tap(zoomCrossPortal, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void startLaser(Player& player) {
        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomCross, zoomCrossB1);
        player.expectOutOfReach(zoomCrossB2);
        player.tap(zoomB1);
        switchOn(player, B1Correct, B1HandleList, {});

        player.aside();
        player.back();
        player.tap(note3Flower);

        player.quest(Quest::SolvePuzzleB2);
        player.tap(zoomCrossB2);
        player.expectOutOfReach(zoomB3);
        player.tap(zoomB2);
        switchOn(player, B2Correct, B2HandleList, B2HighlightFrameList);

        player.aside();
        player.back();
        player.tap(note1);

        player.quest(Quest::SolvePuzzleB3);
        player.tap(zoomB3);
        switchOn(player, B3Correct, B3HandleList, B3HighlightFrameList);
    }

    // Lights are numbered row by row: the quotient by LightsInRow is the row, the remainder the
    // place in it. The answer needs a light in each row up to its last, because row goes up by one
    // with each tap. rows[0] is never tapped, so an answer that stays in the first row can come
    // with an empty list.
    static void switchOn(Player& player, std::span<const int> answer, const ElementList& handles,
                         const ElementList& rows) {
        int row = 0;
        for (int light = 0; light < std::ssize(answer); ++light) {
            if (!answer[light]) continue;
            if (light / LightsInRow != row) player.tap(rows[++row]);
            // Place 1 is stop 0.5 and place 2 is stop 1. No slide is made where the handle already
            // stands right.
            if (const float stop = float(light % LightsInRow) / 2; !closeEnough(handles[0]->current, stop))
                player.slide(handles[0], stop);
            player.slide(handles[1], 1);
        }
    }

    static void callShip(Player& player) {
        const auto aimAt = [&](int step) {
            player.aim(LaserTargetFrameList[I1Correct[step]]->gameObject->position(), laserBeam);
        };
        player.aside();
        player.backTo(camCross);
        player.tap(note3Volcano);
        player.expect(!note3->usable, "the volcano waits for the crystal");
        player.tap(zoomCrossLaser, note3Crystal, zoomLaser);
        // Three right targets, then the one for step 5 where step 3 is due, so that the count must
        // fall from 3 to 0. The full sequence is then aimed from its start.
        for (int step : {0, 1, 2}) aimAt(step);
        player.expect(I1Current == 3, "three targets count");
        aimAt(5);
        player.expect(I1Current == 0, "a wrong target starts the sequence over");
        player.backTo(camCross);

        player.quest(Quest::SolvePuzzleI1);
        player.tap(zoomCrossLaser);
        player.wait(2);
        player.tap(zoomLaser);
        for (int step = 0; step < TargetCount; ++step) aimAt(step);
        player.wait(1);
    }

    static void takeLastNote(Player& player) {
        player.aside();
        player.backTo(camCross);
        player.tap(note3Volcano, zoomCrossShip, note3, zoomShip);
        player.expectOutOfReach(zoomInterior);
        player.expectOutOfReach(PortalKeyPickup);
        player.back();
    }

    static void fetchKeys(Player& player) {
        player.quest(Quest::SolvePuzzleA1_GetKey0);
        player.tap(zoomCrossPortal, zoomCrossI2, zoomA);
        player.expectOutOfReach(KeyPickup0);
        player.expectOutOfReach(A2Button0);
        draw(player, A1, A1HexList, A1ButtonList, {{0, 5, 1}, {1, 4, 2}});
        player.tap(KeyPickup0);

        player.aside();
        player.back(2);
        player.tap(Note2Door, note2, zoomCrossI2);

        player.quest(Quest::PlaceKey0_SelectPuzzleA2);
        player.tap(zoomI2);
        player.use(Items::Key0, KeyBase0);
        sendShip(player, ControlBlock0, 0.5f);

        player.aside();
        player.wait(2);
        // The handle goes to 0 and straight back to 0.5, with no wait between, to turn the ship
        // round on its way. At handle stop 0.5 the ship's own value is 2/3.
        player.slide(HandleControl, 0);
        player.slide(HandleControl, 0.5f);
        player.wait(3);
        player.expect(closeEnough(spaceship->current, 2.0f / 3), "a ship that is called back under way returns");

        player.back();
        player.tap(zoomA);
        player.settle();
        // Two taps without a pause must leave the second slot of tile 0 empty, instead of filling
        // it with the same edge.
        player.tapAtOnce(A2Button5);
        player.tapAtOnce(A2Button5);
        player.expect(A2.Selected1[0] == LinkPanel191::NoEdge, "a double tap chooses an edge once");
        player.wait(1);
        player.tap(A2Button5);
        player.back();

        player.quest(Quest::SolvePuzzleA2_GetKey1);
        player.tap(zoomA);
        draw(player, A2, A2HexList, A2ButtonList, {{0, 5, 0}, {1, 3, 1}, {3, 4, 2}});
        player.tap(KeyPickup1);

        player.quest(Quest::PlaceKey1_SelectPuzzleA3);
        player.back();
        // Key 0 is taken up again here, because it now goes into KeyBase1, next to key 1 in
        // KeyBase2.
        player.tap(zoomI2, KeyPlaced0);
        player.use(Items::Key0, KeyBase1);
        player.use(Items::Key1, KeyBase2);
        sendShip(player, ControlBlock1, 1);
    }

    static void sendShip(Player& player, const Element* block, float stop) {
        // The block has to reach its end before the handle is moved, so the wait comes first.
        player.waitUntil([&] { return isAtEnd(block); }, "the block has made way");
        player.slide(HandleControl, stop);
    }

    static void openShip(Player& player) {
        const auto roll = [&](std::initializer_list<Link> leg) {
            // Read before the drawing, since the phase moves on once the path is drawn. A leg is
            // two phases long: started at phase 0, the three legs end at 2, 4 and 6.
            const int arrived = A3.BallPhase + 2;
            draw(player, A3, A3HexList, A3ButtonList, leg);
            player.waitUntil([&] { return A3.BallPhase == arrived; }, "the ball is at its stop");
            player.wait(1.5f);
        };
        player.quest(Quest::SolvePuzzleA3_GetPortalKey);
        player.back();
        player.tap(zoomA);
        roll({{0, 4, 2}, {3, 5, 1}});
        roll({{3, 1, 4}, {4, 1, 3}});
        roll({{2, 4, 3}});
        player.backTo(camCrossShip);
        player.tap(zoomShip, zoomInterior, PortalKeyPickup);

        player.aside();
        player.backTo(camCrossShip);
        player.tap(zoomCrossPortal, zoomCrossI2, zoomI2);
        // With the handle away from stop 1 the interior must be out of reach again, although it
        // was entered before.
        player.slide(HandleControl, 0.5f);
        player.backTo(camCrossShip);
        player.tap(zoomShip);
        player.expectOutOfReach(zoomInterior);
    }

    static void draw(Player& player, const LinkPanel191& board, const ElementList& nodes, const ElementList& buttons,
                     std::initializer_list<Link> links) {
        for (const auto& [tile, from, to] : links) {
            // Each tile has LinkCount nodes in a row, and the one that shows is the one to tap. At
            // least one of them must show, or the search runs on into the next tile.
            int shown = tile * LinkPanel191::LinkCount;
            while (!board.shows(shown)) ++shown;
            if (tile != board.SelectedTile) player.tap(nodes[shown]);
            // Surplus edges go first, as a tile has only two slots. With 5 and 1 selected and 1 to
            // 4 wanted, 5 is tapped off and 4 is tapped on, while 1 is left alone. The pair is
            // copied before the first tap, so the taps don't disturb the loop.
            for (int edge : {board.Selected0[tile], board.Selected1[tile]})
                if (edge != LinkPanel191::NoEdge && edge != from && edge != to) player.tap(buttons[edge]);
            for (int edge : {from, to})
                if (edge != board.Selected0[tile] && edge != board.Selected1[tile]) player.tap(buttons[edge]);
        }
    }
};

} // namespace

template <>
void walkThrough<191>(Player& player) {
    Walkthrough191::play(player);
}

} // namespace tolvane
