/*
 * Plays level 179 from the first note to the portal, and checks on the way that things stay out of
 * reach until their turn. The stages in play have a fixed order, because later ones use up what
 * earlier ones bring: the rust and teal moons each yield a battery and a handle, the gold moon
 * takes these and yields the portal key. The progress checked here is the level's own static
 * state, reached by deriving from Level179. Both lift and roll first go back to the pedestal's
 * view, so a zoom has to follow them before a puzzle can be touched.
 */
#include "levels/episode6/179/Level179.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough179 : Level179 {
    static void play(Player& player) {
        findNoteUnderRock(player);
        player.quest(Quest::GetBattery0);
        // This battery is carried along unused until powerGoldMoon, where it joins the two from
        // the other moons.
        player.tap(zoomI0Cross, zoomI0Battery, Battery0Pickup);
        openFlower(player);

        exploreRustMoon(player);
        exploreTealMoon(player);
        powerGoldMoon(player);

        player.quest(Quest::PlacePortalKey);
        roll(player, {RollLeft, RollLeft});
        player.tap(zoomPortalEntrance, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void findNoteUnderRock(Player& player) {
        player.expectOutOfReach(note1);
        player.tap(note1Rock, note1);
    }

    static void openFlower(Player& player) {
        player.aside();
        // The first circle is not enough: even after the wait the note must still be out of reach,
        // and only the further -0.7 brings it out.
        player.circle(FlowerNote3, -3.5f);
        player.wait(1);
        player.expectOutOfReach(note3);
        player.circle(FlowerNote3, -0.7f);
        player.tap(note3);
    }

    static void exploreRustMoon(Player& player) {
        player.quest(Quest::RotateSphereToA1);
        player.back();
        player.tap(zoomI0);
        player.expectOutOfReach(zoomA2);
        lift(player, SelectA);
        roll(player, {RollUp});
        player.tap(zoomA1);

        player.aside();
        // This walk is a false start. The reset after it must clear the cells, because the solving
        // walk further down counts on blank cells and on a marker back at its starting place.
        walkMarker(player, symbolPuzzles[0], "RDR");
        player.tap(A1Button4);
        player.expect(!A1Triangle0->visible && !A1Triangle3->visible, "the reset blanks the cells");
        player.expectOutOfReach(AUnlockPickup);

        player.quest(Quest::SolvePuzzleA1_GetSquare);
        walkMarker(player, symbolPuzzles[0], "RRDLRUD");
        player.tap(AUnlockPickup);

        player.quest(Quest::RotateSphereToA2);
        roll(player, {RollDown});
        player.tap(zoomA2);

        player.quest(Quest::PlaceSquare_SolvePuzzleA2);
        // The check holds only here, before the square is placed. In the same way the third puzzle
        // is checked just before the walk that opens the way to it.
        player.expectOutOfReach(A2Button2);
        player.use(Items::AUnlock, AUnlockTarget);
        player.expectOutOfReach(zoomA3Mid);
        walkMarker(player, symbolPuzzles[1], "RRLDRLRLDRL");

        player.quest(Quest::SolvePuzzleA3_GetBattery1);
        player.tap(zoomA3Mid, zoomA3);
        walkMarker(player, symbolPuzzles[2], "RRLRRDLLRRLRDLLRR");
        player.tap(Battery1Pickup);

        player.quest(Quest::RotateSphere_GetHandle1);
        roll(player, {RollLeft});
        player.tap(zoomAPickup, Handle1Pickup);

        player.aside();
        roll(player, {RollLeft});
        player.tap(zoomNote2, note2Door, note2);
        player.back();
    }

    static void exploreTealMoon(Player& player) {
        player.quest(Quest::RotateSphereToB1);
        lift(player, SelectB);
        player.expectOutOfReach(zoomB2);
        roll(player, {RollLeft});
        player.tap(zoomB1);

        player.quest(Quest::SolvePuzzleB1_GetCircle);
        // The tile nearest the table has the highest number and must go in first, so the digits
        // fall. Here the row turns twice, tile 1 goes in, row and table turn twice each, and tile
        // 0 follows.
        loadTable(player, turntables[0], "RR1RRTT0");
        player.tap(BUnlockPickup);

        player.quest(Quest::RotateSphereToB2);
        roll(player, {RollLeft});
        player.tap(zoomB2);

        player.quest(Quest::PlaceCircle_SolvePuzzleB2);
        player.expectOutOfReach(B2Tile2);
        player.use(Items::BUnlock, BUnlockTarget);
        player.expectOutOfReach(zoomB3Mid);
        loadTable(player, turntables[1], "R2RTTT1TTT0TTT");

        player.aside();
        player.tap(zoomB3Mid, zoomB3, B3Tile0);
        player.expect(turntables[2].places[0] == 0, "a tile cannot pass its neighbour");
        // The second tap brings the tile back to its place in the row, so the solution played
        // below starts from a full row.
        player.tap(B3Tile3, B3Tile3);
        player.expect(turntables[2].places[3] == 3, "a tile comes back from the table");
        player.backTo(camB2);

        player.quest(Quest::SolvePuzzleB3_GetBattery2);
        player.tap(zoomB3Mid, zoomB3);
        loadTable(player, turntables[2], "3TTT2RTTT1TTT0T");
        player.tap(Battery2Pickup);

        player.quest(Quest::RotateSphere_GetHandle0);
        roll(player, {RollLeft});
        player.tap(zoomBPickup, Handle0Pickup);
    }

    static void powerGoldMoon(Player& player) {
        player.quest(Quest::RotateSphere_PlaceBatteries);
        lift(player, SelectP);
        roll(player, {RollLeft});
        player.tap(zoomPBat0);
        // The batteries go into targets of other numbers than their own, as the two handles do
        // later, so this run also shows that neither has to match.
        player.use(Items::Battery1, Battery0Target);
        roll(player, {RollUp});
        player.tap(zoomPBat2);
        player.use(Items::Battery0, Battery2Target);
        roll(player, {RollRight});
        player.tap(zoomPBat1);
        player.expect(!I1HandleTarget0->usable, "the lock takes no handle before the third battery");
        player.use(Items::Battery2, Battery1Target);

        player.quest(Quest::RotateSphere_PlaceHandles);
        roll(player, {RollRight});
        player.tap(zoomI1);
        player.use(Items::Handle1, I1HandleTarget0);
        player.use(Items::Handle0, I1HandleTarget1);

        player.aside();
        setHandles(player, 0);
        // The first pose has just raised the count to 1; this turn must drop it to 0. Both handles
        // then return to 0, and the real run begins again at step 0.
        player.turn(Handle1Placed, 0);
        player.expect(I1Current == 0, "a wrong pose starts the lock over");
        player.slide(Handle0Placed, 0);
        player.expectOutOfReach(PortalKeyPickup);

        player.quest(Quest::SolvePuzzleI1_GetPortalKey);
        for (int step = 0; step < LockSteps; ++step) setHandles(player, step);
        player.tap(PortalKeyPickup);
    }

    static void lift(Player& player, PedestalButton selector) {
        player.backTo(camI0);
        player.tap(I0buttonList[selector]);
        // The selector's number picks both the button to press and the planetoid to watch, so the
        // two lists must share their order.
        player.waitUntil([&] { return isAtEnd(planetoids[selector].control); }, "the planetoid is lifted");
    }

    static void roll(Player& player, std::initializer_list<PedestalButton> buttons) {
        player.backTo(camI0);
        for (PedestalButton button : buttons) {
            player.tap(I0buttonList[button]);
            // The wait covers each planetoid, not just the lifted one, so the next button is
            // pressed only when none is still moving.
            for (const Planetoid& planetoid : planetoids)
                player.waitUntil([&] { return planetoid.phase == Phase::Idle; }, "the planetoid rests");
        }
    }

    /// Left, up, right and down, by their initials.
    static void walkMarker(Player& player, const SymbolPuzzle& puzzle, std::string_view moves) {
        // The position of the letter in LURD is the number of the button, so U presses button 1. A
        // letter outside these four would give no valid index.
        for (char move : moves) player.tap(puzzle.buttons[std::string_view("LURD").find(move)]);
    }

    /// R turns the row, T turns the table, and a digit taps that tile.
    static void loadTable(Player& player, const Turntable& table, std::string_view moves) {
        for (char move : moves)
            player.tap(move == 'R'   ? table.buttons[TurnRow]
                       : move == 'T' ? table.buttons[TurnTable]
                                     : table.tiles[move - '0']);
    }

    static void setHandles(Player& player, int step) {
        const float slid = float(I1Handle0Steps[step]), turned = float(I1Handle1Steps[step]) / 4;
        // A handle that already stands right is left alone. The slider moves before the dial, so a
        // step that changed both would pass through a pose in between.
        if (!closeEnough(Handle0Placed->current, slid)) player.slide(Handle0Placed, slid);
        if (!closeEnough(Handle1Placed->current, turned)) player.turn(Handle1Placed, turned);
        player.expect(I1Current == step + 1, "the lock takes the step");
    }
};

} // namespace

template <>
void walkThrough<179>(Player& player) {
    Walkthrough179::play(player);
}

} // namespace tolvane
