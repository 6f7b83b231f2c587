/*
 * Plays level 112 from the first note to the lit portal as one straight run of player actions. A
 * puzzle is solved by taps, circles or aimed beams, and a wait then holds the run until the
 * level's own state shows the result, such as a gate at its end. Views are entered by tapping
 * zooms and left by counted steps back, so a zoom added or removed changes the counts after it.
 * Beams are expected to stay where they were aimed while the player is elsewhere.
 */
#include "levels/episode4/112/Level112.h"
#include "tools/player/Player.h"

#include <utility>

namespace tolvane {
namespace {

// Deriving from Level112 lets the level's elements and lists be named without a qualifier. The
// methods are static and the waits capture nothing, which works because the level's fields they
// use are static too.
struct Walkthrough112 : Level112 {
    /// Each exchange sends the first square to the place of the second.
    static void exchange(Player& player, const ElementList& squares, std::initializer_list<std::pair<int, int>> pairs) {
        // A pair is played to its end before the next begins. The wait needs both tests: with a
        // square still picked the next tap would count as its partner, and with one still moving
        // the places are not yet settled.
        for (const auto& [picked, partner] : pairs) {
            player.tap(squares[std::size_t(picked)]);
            player.tap(squares[std::size_t(partner)]);
            player.waitUntil([] { return !swap.isPicked() && !swap.isExchanging(); },
                             "the squares have changed places");
        }
    }

    /// Circles each hexagon of a panel clockwise by so many sixths.
    static void turn(Player& player, const ElementList& hexagons, std::initializer_list<std::pair<int, int>> sixths) {
        // The cast comes before the division, so a count of 2 gives a third of a turn;
        // whole-number division would give 0 for a count below 6.
        for (const auto& [hexagon, count] : sixths) player.circle(hexagons[std::size_t(hexagon)], float(count) / 6);
    }

    // The target's position is read once, at the call, so a receiver that rides on a sliding frame
    // must be up before the beam is aimed at it.
    static void aimAt(Player& player, const Element* beam, const Element* target) {
        player.aim(target->gameObject->position(), beam);
    }

    // Expects the level's opening view with nothing solved. The order is bound by the level: the
    // far receivers bring up the key, the key must stand in its base before the near lasers can
    // raise the middle span, and the span is raised before the walk to the safe.
    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveLeftPuzzleOne);
        player.tap(BaseZoom);
        player.tap(note2RubbleTarget);
        player.tap(note2RubbleTarget);
        player.waitUntil([] { return note2->usable; }, "the stones are rolled off the page");
        player.tap(note2);
        player.tap(BridgeL01);
        player.clue({.question = "Which squares of the first gate's panel must change places so that its marker rests "
                                 "on the middle notch?",
                     .puzzle = camBridge_L_01,
                     .shownIn = {camBridge_L_01},
                     .answer = "Any exchanges after which the halves either side of the bronze rule hold as many "
                               "pips, three each: for one, a square of two pips from the left half for a blank of the "
                               "right",
                     .notes = {"t4level10Note1"}});
        // By the clue's sums the halves begin with five pips and one: a two given for a blank
        // leaves 5 - 2 = 3 on the left and 1 + 2 = 3 on the right.
        exchange(player, NumberButtonF_List, {{5, 6}});
        player.waitUntil([] { return isAtEnd(Gate_bridge_L01); }, "the first gate has risen");

        player.quest(Quest::SolveLeftPuzzleTwo);
        player.tap(BridgeL02);
        player.clue({.question = "Which squares of the second gate's panel must change places so that its marker rests "
                                 "on the middle notch?",
                     .puzzle = camBridge_L_02,
                     .shownIn = {camBridge_L_02},
                     .answer = "Any exchanges after which each half holds eleven pips: for one, squares of four and "
                               "three pips from the right half for a blank and a square of one pip of the left",
                     .notes = {"t4level10Note1"}});
        // In the clue's example seven pips go left and one comes back, a gain of six, so the
        // halves begin at 5 and 17 and end at 11 each. Index 4 stands in two pairs, so their order
        // matters.
        exchange(player, NumberButtonM_List, {{2, 5}, {4, 12}, {4, 8}});
        player.waitUntil([] { return isAtEnd(Gate_bridge_L02); }, "the second gate has risen");

        player.quest(Quest::SolveLeftPuzzleThree);
        player.tap(BridgeL03);
        player.clue({.question = "Which squares of the third gate's panel must change places so that its marker rests "
                                 "on the middle notch?",
                     .puzzle = camBridge_L_03,
                     .shownIn = {camBridge_L_03},
                     .answer = "Any exchanges after which each half holds seventeen pips: eight more pips must "
                               "cross from the left half to the right",
                     .notes = {"t4level10Note1"}});
        // Together the three exchanges must carry a net eight pips to the right, from 25 and 9 to
        // 17 each; no single one has to balance the panel.
        exchange(player, NumberButtonB_List, {{0, 2}, {11, 21}, {19, 18}});
        player.waitUntil([] { return isAtEnd(Gate_bridge_L03); }, "the third gate has risen");

        player.quest(Quest::LaserActivateLeverLeft);
        player.tap(BridgeL04, LaserL2);
        // This receiver's frame has a lift of 0, so it can be reached before the lever is touched.
        // The beam is left on it, because the key's base later needs both far receivers lit at
        // once.
        aimAt(player, laserBeamL02, ReciverTrigger_3);

        player.quest(Quest::SolveRightPuzzleOne);
        // Five steps undo BridgeL01 to BridgeL04 and LaserL2, which leaves the player in the view
        // of BaseZoom, where the right side begins.
        player.back(5);
        player.tap(BridgeR01);
        player.clue({.question = "How must each hexagon of the first gate's panel be turned?",
                     .puzzle = camBridge_R_01,
                     .shownIn = {camBridge_R_01},
                     .answer = "Until its arrow points up at the gold notch above it",
                     .notes = {"t4level10Note1"}});
        turn(player, HexButtonF_List, {{0, 3}, {1, 2}, {2, 4}, {3, 1}});
        player.waitUntil([] { return isAtEnd(Gate_bridge_R01); }, "the first gate has risen");

        player.quest(Quest::SolveRightPuzzleTwo);
        player.tap(BridgeR02);
        player.clue({.question = "How must each hexagon of the second gate's panel be turned?",
                     .puzzle = camBridge_R_02,
                     .shownIn = {camBridge_R_02},
                     .answer = "Until its mark points up at the gold notch above it: the arrows straight up, the "
                               "three spokes with one of them up",
                     .notes = {"t4level10Note1"}});
        // An arrow is right in one of six positions, but three spokes look the same after two
        // sixths, so a single sixth is the most that such a mark needs.
        turn(player, HexButtonM_List, {{0, 3}, {1, 2}, {2, 4}, {3, 1}, {4, 1}, {5, 2}, {6, 4}, {7, 1}});
        player.waitUntil([] { return isAtEnd(Gate_bridgeR02); }, "the second gate has risen");

        player.quest(Quest::SolveRightPuzzleThree);
        player.tap(BridgeR03);
        player.clue({.question = "How must each hexagon of the third gate's panel be turned?",
                     .puzzle = camBridge_R_03,
                     .shownIn = {camBridge_R_03},
                     .answer = "Until its mark points up at the gold notch above it: the arrows straight up, the "
                               "two bars upright",
                     .notes = {"t4level10Note1"}});
        turn(player, HexButtonB_List,
             {{0, 3}, {1, 2}, {2, 4}, {3, 1}, {4, 3}, {5, 2}, {6, 1}, {7, 1}, {8, 3}, {9, 2}, {10, 4}, {11, 1}});
        player.waitUntil([] { return isAtEnd(Gate_bridgeR03); }, "the third gate has risen");

        player.quest(Quest::LaserActivateLeverRight);
        // Four steps undo the three right panels and BaseZoom too, since GroundPath is entered
        // from the opening view.
        player.back(4);
        player.tap(GroundPath);
        player.slide(Lever, 1);
        // The fourth receiver's frame has a positive lift: it starts low and comes up with the
        // lever, so its trigger must be visible before a beam is sent to it.
        player.waitUntil([] { return ReciverTrigger_4->visible; }, "the far right receiver has risen");
        player.back();
        player.tap(BaseZoom, BridgeR01, BridgeR02, BridgeR03, BridgeR04, LaserR2);
        player.clue({.question = "How must the lever by the stairs stand, and where must the two far lasers be aimed, "
                                 "to bring the key up out of the middle span?",
                     .puzzle = camLaserR2,
                     .shownIn = {camBridge01, camLaserL2},
                     .answer = "The lever drawn up, which raises the far right glass into sight; then each far laser "
                               "on the glass of the far pillar on its own side, both at once",
                     .notes = {"t4level10Note2"}});
        aimAt(player, laserBeamR02, ReciverTrigger_4);
        // The wait must come before the right beam is moved to the note's board below, since that
        // takes it off the receiver that the key's base depends on.
        player.waitUntil([] { return keyPickUp->usable; }, "the key's base has risen");

        player.aside();
        player.clue({.question = "Which two targets of the board on the middle span must the two far lasers light "
                                 "together to free a page?",
                     .puzzle = camLaserR2,
                     .shownIn = {camBridge_L_04},
                     .answer = "Counted row by row from the top left as the lasers see the board: the last of the "
                               "second row and the second of the third",
                     .notes = {"t4level10Note2"}});
        aimAt(player, laserBeamR02, NoteTarget_09);
        player.back(5);
        player.tap(BridgeL01, BridgeL02, BridgeL03, BridgeL04, LaserL2);
        aimAt(player, laserBeamL02, NoteTarget_07);
        player.waitUntil([] { return isAtEnd(LeverPedestal); }, "the lever's pedestal has risen");
        // One step more than the last time: the five zooms of the left side and BaseZoom itself.
        player.back(6);
        player.tap(GroundPath, note3);

        player.quest(Quest::GetKey_PlaceKey_RaiseBridge);
        player.back();
        player.tap(BaseZoom, BridgeC01, keyPickUp);
        player.back(2);
        player.tap(LaserKeyZoom);
        player.use(Items::Key, keyBase);
        player.back();
        player.tap(GroundPath);
        // The second receiver's frame has a negative lift, so the lowered lever brings it up and
        // takes the fourth one down. The far lasers' work, key included, must therefore be done by
        // now.
        player.slide(Lever, 0);
        player.waitUntil([] { return ReciverTrigger_2->visible; }, "the near right receiver has risen");
        player.back();
        player.tap(LaserL1);
        player.clue({.question = "Once the key stands in its stand between the near lasers, how must the lever stand, "
                                 "and where must the two near lasers be aimed, to raise the middle span?",
                     .puzzle = camLaserL1,
                     .shownIn = {camLaserKey, camBridge01, camLaserR1},
                     .answer = "The lever let down, which raises the near right glass; then each near laser on the "
                               "glass of the near pillar on its own side, both at once",
                     .notes = {"t4level10Note2"}});
        aimAt(player, laserBeamL01, ReciverTrigger_1);
        player.back();
        player.tap(LaserR1);
        aimAt(player, laserBeamR01, ReciverTrigger_2);
        player.waitUntil([] { return isAtEnd(BridgeSegment_center); }, "the middle span has risen");

        player.quest(Quest::SolveSafe);
        player.back();
        player.tap(GroundPath, Bridge03Zoom, BridgeC02);
        player.clue({.question = "Which three numbers must the safe's dial be turned to, one after the other?",
                     .puzzle = camBridge_C_02,
                     .shownIn = {camMain, camLaserKey},
                     .answer = "Six, two and seven, as the stele by the landing shows them from the top: each turned "
                               "to the gold notch and let go",
                     .notes = {"t4level10Note3"}});
        // The dial has eight numbers, and a positive turn is clockwise, bringing lower numbers to
        // the notch. From 0, two eighths on gives 6, four more give 2, and five back give 7. Each
        // number is waited for before the dial moves again.
        player.circle(SafeLock, 2.0f / 8);
        player.waitUntil([] { return safeCurrent == 1; }, "the first piston has risen");
        player.circle(SafeLock, 4.0f / 8);
        player.waitUntil([] { return safeCurrent == 2; }, "the second piston has risen");
        player.circle(SafeLock, -5.0f / 8);
        player.waitUntil([] { return isAtEnd(Gate_safe); }, "the safe is open");

        player.quest(Quest::GetPortalKey_PlacePortalKey);
        player.tap(portalKeyFound);
        player.back();
        player.tap(PortalZoom);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }
};

} // namespace

template <>
void walkThrough<112>(Player& player) {
    Walkthrough112::play(player);
}

} // namespace tolvane
