/*
 * Plays the level it derives from, start to finish, by tapping, sliding and steering as a player
 * would, and checks on the way that locked things stay out of reach until their turn. The stages
 * run in a fixed order, since each one relies on the items, open doors and camera position left by
 * those before it. The helpers at the end turn short strings and target numbers into button
 * presses, and wait for the machinery to settle before the next move.
 */
#include "levels/episode6/175/Level175.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Derives from the level so that its elements, items and quest names can be used here without
// qualification; it holds no data of its own.
struct Walkthrough175 : Level175 {
    static void play(Player& player) {
        fetchDisc(player);
        fetchSecondBattery(player);
        climbToRoof(player);
        callCapsule(player);
        fetchThirdNote(player);

        player.quest(Quest::GetPortalKey);
        player.backTo(camMound);
        player.tap(zoomCapsule, PortalKeyPickup);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(zoomEnter, zoomDisk);
        // Back from 1, where climbToRoof left the disc, to the value at which fetchSecondBattery
        // reached zoomPortal.
        turnDisc(player, 0.5f);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void fetchDisc(Player& player) {
        player.expectOutOfReach(zoomCapsule);
        player.quest(Quest::GetBattery0);
        player.tap(zoomMound, BatteryPickup0);

        player.aside();
        player.expectOutOfReach(zoomCapsule);

        player.quest(Quest::SolvePuzzleI1);
        player.tap(zoomEnter);
        player.expectOutOfReach(zoomDisk);
        player.slide(Door2HandleCol, Door2, 0.7f);
        player.tap(zoomDisk);
        for (const Element* locked : {BatteryPickup1, zoomPortal, zoomRoom1}) player.expectOutOfReach(locked);
        player.tap(zoomI1);
        for (const Element* locked : {zoomI2, note1, Pot32}) player.expectOutOfReach(locked);
        alignRings(player, I1Button_List, I1Current);
        // note1 and zoomI2 were out of reach a moment ago, so the gate has to be fully open before
        // either is tapped.
        player.waitUntil([] { return isAtEnd(I1Door); }, "the garden gate is open");

        player.aside();
        player.tap(note1);

        player.quest(Quest::SolvePuzzleI2_GetDisc);
        player.tap(zoomI2);
        alignRings(player, I2Button_List, I2Current);
        player.tap(DiskPickup);
    }

    static void fetchSecondBattery(Player& player) {
        player.quest(Quest::PlaceDisc_GetBattery1);
        player.backTo(camDisk);
        player.use(Items::Disc, DiskPanel);
        turnDisc(player, 0.5f);
        // Checked without waiting, which works because turnDisc already pauses after the turn.
        player.expect(isAtStart(LeftDoor), "the left door has closed");
        player.tap(zoomPortal, BatteryPickup1);
    }

    static void climbToRoof(Player& player) {
        player.quest(Quest::TurnDisc_SolvePuzzleA1);
        player.back();
        turnDisc(player, 1);
        player.tap(zoomRoom1);
        player.expectOutOfReach(zoomRoom2);
        player.tap(zoomA1);
        steer(player, A1Button_List, "<<v*");
        player.waitUntil([] { return isAtEnd(Room2Door); }, "the stair is open");

        player.aside();
        // Both moves push against the edge, so the marker must still be at 12 afterwards.
        steer(player, A1Button_List, "<v");
        player.expect(A1CurrentPos0 == 12, "the marker stays in its corner");
        player.back();
        player.tap(PillarMover, note2);

        player.quest(Quest::SolvePuzzleA2);
        player.tap(zoomRoom2);
        for (const Element* locked : {zoomA3, A3Button_0, zoomRoof}) player.expectOutOfReach(locked);
        player.tap(zoomA2);
        steer(player, A2Button_List, ">>");
        steer(player, A2Button_List, "^^*", A2Mover_1);
        player.waitUntil([] { return isAtEnd(A3Door); }, "the third stand is open");

        player.quest(Quest::SolvePuzzleA3);
        player.back();
        player.tap(zoomA3);
        steer(player, A3Button_List, "^^^^>*");
        steer(player, A3Button_List, "^^^<", A3Mover_2);
        player.waitUntil([] { return isAtEnd(RoofDoor); }, "the roof is open");
    }

    static void callCapsule(Player& player) {
        player.quest(Quest::PlaceBatteries_PullLevers);
        player.back();
        player.tap(zoomRoof);
        player.expectOutOfReach(SateliteHandle_0);
        // The batteries go in crosswise, so the run also shows that either one fits either socket.
        player.use(Items::Battery1, Battery0Target);
        player.use(Items::Battery0, Battery1Target);
        player.slide(SateliteHandle_0, 1);
        player.expect(!laserBeam->visible, "one handle is not enough");
        player.slide(SateliteHandle_1, 1);
        player.waitUntil([] { return isAtEnd(CapsuleAnim_0); }, "the capsule has landed");
    }

    static void fetchThirdNote(Player& player) {
        player.aside();
        player.back();
        player.tap(zoomA3);
        // No marker is named, so this moves A3Mover_2, the last one selected in climbToRoof. Its
        // way is barred, and it has to stay at 7.
        steer(player, A3Button_List, "^");
        player.expect(A3CurrentPos2 == 7, "a marker does not move onto another");
        steer(player, A3Button_List, ">>^*");
        steer(player, A3Button_List, "<<", A3Mover_0);
        steer(player, A3Button_List, "*", A3Mover_1);
        player.back();
        player.tap(zoomA2);
        steer(player, A2Button_List, "<<vv*", A2Mover_0);
        player.expect(!wasStamped(A3Slab), "two patterns are not enough");
        player.backTo(camRoom1);
        player.tap(zoomA1);
        steer(player, A1Button_List, ">>^^");
        player.waitUntil([] { return isAtEnd(A3Slab); }, "the slab has risen");
        player.back();
        player.tap(zoomRoom2, zoomA3, note3);
        // Whoever finds the note first has yet to solve this stand, so its top row must stay within reach.
        steer(player, A3Button_List, ">", A3Mover_0);
        player.expect(A3CurrentPos0 == 1, "the risen stand can still be played");
    }

    // Waits for the button to come back up, so that a following press of the same button does not
    // fall into its movement.
    static void push(Player& player, const Element* button) {
        player.tap(button);
        player.waitUntil([&] { return isAtStart(button); }, "the button is up again");
    }

    /// A ring has as many positions as its lock has rings.
    static void alignRings(Player& player, const ElementList& buttons, std::span<const int> steps) {
        const int count = int(steps.size());
        for (int ring = 0; ring < count; ++ring) {
            if (ring > 0) push(player, buttons[NextRing]);
            // Turns on by what is missing to a full round: with three rings, a step of 1 needs 2
            // turns, and a step of 0 needs (3 - 0) % 3 = 0. Steps must lie between 0 and count.
            for (int turns = (count - steps[ring]) % count; turns > 0; --turns) push(player, buttons[TurnRing]);
        }
    }

    /// Selects the marker, if one is given, and presses the arrows; a star switches the range.
    static void steer(Player& player, const ElementList& buttons, std::string_view moves,
                      const Element* marker = nullptr) {
        // The place of a sign in this string is the index of its button: star 0, left 1, up 2,
        // down 3, right 4. Moves may hold no other signs, as find would then give no valid index.
        constexpr std::string_view ButtonSigns = "*<^v>";
        if (marker) player.tap(marker);
        for (char move : moves) push(player, buttons[ButtonSigns.find(move)]);
    }

    static void turnDisc(Player& player, float value) {
        // The value is absolute, the circle relative: half the difference, with its sign. From 0.5
        // to 1 that is 0.25, and from 1 back to 0.5 it is -0.25.
        player.circle(DiskPlaced, (value - DiskPlaced->current) / 2);
        player.wait(1);
    }
};

} // namespace

template <>
void walkThrough<175>(Player& player) {
    Walkthrough175::play(player);
}

} // namespace tolvane
