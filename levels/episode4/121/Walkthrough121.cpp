/*
 * Plays level 121 from the first weight to the final tap on the portal, driving a Player through
 * taps, slides, circles and aims. The run is one straight sequence: each quest is announced, its
 * steps are performed, and a wait on the level's own state holds the script until a door, pillar
 * or chest has responded. Later steps lean on what earlier ones left behind, such as the four
 * collected weights, the position of the spinner and the height of the crystals, so sections
 * cannot be reordered freely.
 */
#include "levels/episode4/121/Level121.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Inherits from Level121 so that its elements and tables can be named directly. Both functions are
// static, so no instance is ever made.
struct Walkthrough121 : Level121 {
    /// How far the winch raises the west crystal.
    static constexpr float CrystalRise = 14;

    /// Lifts the weight on spot k and sets it on pillar i.
    static void spotToPillar(Player& player, std::size_t k, std::size_t i) {
        // Both lists are indexed from zero, so k is 0 to 3 for the four weights and i is 0 to 2
        // for the three pillars.
        const ElementList spots = weightResetTargetList, pillars = weightPillarTargetList;
        player.tap(spots[k]);
        player.tap(pillars[i]);
    }

    static void play(Player& player) {
        player.quest(Quest::GetWeight1_GetWeight2);
        player.tap(weightPickUp1, weightPickUp2);

        player.aside();
        player.tap(zoomTriRoom, note1);

        player.quest(Quest::DoorControlLeft);
        player.tap(zoomTriPuzzle);
        player.slide(sliderHandle, 1);
        // The room can only be entered once its zoom is usable, so the script waits here before
        // backing out and tapping it.
        player.waitUntil([] { return zoomLroom->usable; }, "the west door has opened");

        player.quest(Quest::GetWeight3);
        player.back();
        player.tap(zoomLroom, weightPickUp3);

        player.tap(zoomLpuzzle);
        // Script-side record of where each dial stands, counted from 0. It is kept across the four
        // figures, so each figure starts from the position the previous one left; resetting it
        // inside the loop would lose track of the dials.
        int steps[5] = {0, 0, 0, 0, 0};
        const ElementList buttons = doorLbuttonList;
        for (std::size_t figure = 0; figure < 4; ++figure) {
            player.quest(leftPuzzleQuests[figure]);
            if (figure == 0)
                player.clue({.question = "The west room's door carries five stone dials, each with a button that "
                                         "turns it on above it and one that turns it back below it. Four pillars "
                                         "stand before the door, numbered by their pips, and a tablet over the dials "
                                         "shows four figures of the five dials. How must the dials stand to raise "
                                         "each pillar?",
                             .puzzle = camLpuzzle,
                             .shownIn = {camLroom},
                             .answer = "Each pillar rises when the five dials point as in the figure with its "
                                       "number of pips; all four raised, the door opens"});
            // Dials are turned in one direction only and wrap round. A dial of four steps standing
            // at 3 and wanted at 1 takes two taps: 3 to 0, then 0 to 1. A wanted value outside the
            // dial's range would loop forever.
            for (std::size_t r = 0; r < 5; ++r)
                while (steps[r] != leftPuzzleCorrect[figure][r]) {
                    player.tap(buttons[r + 5]);
                    steps[r] = (steps[r] + 1) % RotatorSteps[r];
                    // The next tap waits until the button's travel is back near 0, so that
                    // steps[r] and the real dial advance together.
                    player.waitUntil([r] { return closeEnough(doorLbuttonList[r + 5]->current, 0); },
                                     "the button has come back out");
                }
            // The next figure moves the dials away from this one, so the pillar must have
            // registered first.
            player.waitUntil([figure] { return wasStamped(pillarLList[figure]); }, "the pillar rises");
        }

        player.aside();
        player.back();
        player.clue(
            {.question = "A rock on a stone in the west room bears a row of four groups of pips. What moves it?",
             .puzzle = camLroom,
             .shownIn = {camLroom},
             .answer = "Tapping the raised pillars in the order of the pips: the second, the fourth, the "
                       "first, the third"});
        const ElementList pillars = pillarLList;
        // The order holds pillar numbers starting at one, while the list starts at zero: second,
        // fourth, first, third become indexes 1, 3, 0, 2.
        for (int pillar : note3Order) player.tap(pillars[std::size_t(pillar - 1)]);
        player.waitUntil([] { return note3->usable; }, "the rock has moved off the page");
        player.tap(note3);
        player.tap(zoomLpuzzle, zoomLpillar);
        player.tap(Note2RubbleTarget);
        player.tap(Note2RubbleTarget);
        player.waitUntil([] { return note2->usable; }, "the rubble has fallen away");
        player.tap(note2);
        player.backTo(camTriRoom);

        player.quest(Quest::DoorControlRight);
        player.tap(zoomTriPuzzle);
        // This handle selects the door by position: 1 opens the east one here, and later 0 opens
        // the west and 0.5 the north.
        player.slide(spinnerHandle, 1);
        player.waitUntil([] { return zoomRroom->usable; }, "the east door has opened");

        player.quest(Quest::GetWeight4);
        player.back();
        player.tap(zoomRroom, weightPickUp4);

        player.quest(Quest::SolveRightPuzzle1);
        player.tap(zoomRpuzzle);
        const Items weights[] = {Items::Weight1, Items::Weight2, Items::Weight3, Items::Weight4};
        const ElementList spots = weightResetTargetList;
        for (std::size_t k = 0; k < 4; ++k) {
            // A weight set on its spot is lifted by the same tap, and put down by the next.
            player.use(weights[k], spots[k]);
            player.tap(spots[k]);
        }
        // heights[p][k] is the pillar that takes weight k in puzzle p. In the first row weight 0
        // goes to pillar 0, weight 1 to pillar 1, and weights 2 and 3 to pillar 2; the middle row
        // leaves pillar 2 empty.
        const std::size_t heights[3][4] = {{0, 1, 2, 2}, {0, 0, 1, 1}, {0, 1, 2, 2}};
        for (std::size_t p = 0; p < 3; ++p) {
            // The first puzzle's quest was already announced before the table was opened.
            if (p > 0) player.quest(rightPuzzleQuests[p]);
            // Given afresh for each puzzle because the answer changes with p.
            player.clue({.question =
                             "The east room's table has four weights on its front and three stone pillars, "
                             "each beside a scale of ten, with a tablet at the table's foot of three "
                             "rows of numbers marked by pips, and three dials over the door. Where must the four "
                             "weights stand?",
                         .puzzle = camRpuzzle,
                         .shownIn = {camRroom},
                         .answer = p == 1 ? "Two weights on each of the first two pillars"
                                          : "One weight on the first pillar, one on the second, two on the third",
                         .notes = {"t4level8Note3"}});
            for (std::size_t k = 0; k < 4; ++k) spotToPillar(player, k, heights[p][k]);
            player.waitUntil([p] { return !isQuestOpen(rightPuzzleQuests[p]); }, "the puzzle is solved");
            // spotToPillar lifts each weight from its spot, so the next round cannot begin until
            // all four have returned.
            player.waitUntil([] { return rightPuzzleHintTime == -1; }, "the weights are back on their spots");
        }
        player.waitUntil([] { return isAtEnd(doorR); }, "the east door has opened");

        player.quest(Quest::RaiseRecievers_LaserHit_GetPortalKey);
        // The laser cannot look down far enough to reach the west crystal while its pillar is sunk: aimed where the
        // crystal will stand, or as far below that as it can look, it passes over.
        player.backTo(camMain);
        player.tap(zoomLaser);
        // Read before the winch is turned, so it is the low position; the raised one is worked out
        // by adding CrystalRise.
        const Vec3 sunk = CrystalL->gameObject->position();
        // Tries two heights, 12.5 and then 14 above the sunk crystal.
        for (const float below : {1.5f, 0.0f}) {
            player.aim(sunk + Vec3{0, CrystalRise - below, 0}, laserBeam0);
            player.expect(laserBeam0->laserHit != CrystalL, "the beam passes over the sunk crystal");
        }
        // Left over the crystal's top, so that the beam finds nothing while the pillars are wound up.
        player.aim(sunk + Vec3{0, CrystalRise + 5, 0}, laserBeam0);
        player.backTo(camMain);
        player.tap(zoomTriRoom, zoomRroom, zoomRpillar);
        // The east pillar comes first because the spinner still stands at 1 from opening that
        // door; the west one needs it moved to 0.
        player.circle(winchHandleR, 1);
        player.backTo(camTriRoom);
        player.tap(zoomTriPuzzle);
        player.slide(spinnerHandle, 0);
        player.waitUntil([] { return zoomLroom->usable; }, "the west door has opened again");
        player.back();
        player.tap(zoomLroom, zoomLpuzzle, zoomLpillar);
        player.circle(winchHandleL, 1);
        player.backTo(camMain);
        player.tap(zoomLaser);
        player.clue({.question = "A laser stands on the tower by the landing, and two crystals on pillars beyond the "
                                 "west and east rooms, which winches raise. How is the chest of the key opened?",
                     .puzzle = camLaser,
                     .shownIn = {camLpillar, camRpillar, camPortalKey},
                     .answer = "Both pillars wound up, the laser aimed at the west crystal: it passes the beam to the "
                               "east one, and that one to the lens on the chest",
                     .notes = {"t4level8Note2"}});
        // The position is read again because the winch has moved the crystal since sunk was taken.
        player.aim(CrystalL->gameObject->position(), laserBeam0);
        player.waitUntil([] { return portalKeyPickUp->usable; }, "the chest has opened");
        player.back();
        player.tap(zoomPortalKey, portalKeyPickUp);

        player.quest(Quest::DoorControlMiddle);
        player.back();
        player.tap(zoomTriRoom, zoomTriPuzzle);
        player.slide(spinnerHandle, 0.5f);
        player.waitUntil([] { return zoomPortal->usable; }, "the north door has opened");

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

// The struct above is local to this file, so this specialization is how other code reaches the
// level's walkthrough.
template <>
void walkThrough<121>(Player& player) {
    Walkthrough121::play(player);
}

} // namespace tolvane
