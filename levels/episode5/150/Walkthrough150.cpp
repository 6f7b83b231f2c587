/*
 * Plays level 150 from its first pick-up to the portal, as a player would, through taps, slides
 * and item uses on a Player. One long routine walks the quests in order, and small solvers work
 * out button patterns, stick taps and wheel timing from the level's own puzzle data. Many of the
 * clue answers come from the same solvers, so what is told and what is done agree. The steps build
 * on one another: waits hold the walk until a door, lever or island has moved far enough for the
 * next step, so reordering them breaks the run.
 */
#include "levels/episode5/150/Level150.h"
#include "tools/player/Player.h"

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tolvane {
namespace {

// Deriving from the level lets these static functions name its elements, puzzle makers and
// constants directly. No object of this type is made.
struct Walkthrough150 : Level150 {
    /// The pattern of a slab as its buttons must stand, by the places of its buttons.
    static std::vector<int> buttonsToPress(const PatternSlab& slab) {
        // The result is indexed by button, not by tile, and buttons that no correct tile names
        // stay 0. With four buttons, a single correct tile 2 and buttonOfTile[2] equal to 3, it is
        // {0, 0, 0, 1}. Every correct tile must have a button, since its entry is used as an index
        // unchecked.
        std::vector<int> pattern(slab.buttons.size(), 0);
        for (const int tile : slab.correct) pattern[std::size_t(slab.buttonOfTile[std::size_t(tile)])] = 1;
        return pattern;
    }

    /// Presses the buttons of each face of a slab as its figure shows them, turning the slab to each face in turn, and
    /// takes what its platform raises.
    static void solveSlab(Player& player, PatternSlab (*slab)(), int faces) {
        const std::vector<int> pattern = buttonsToPress(slab());
        // The buttons are listed face after face in equal shares: 18 buttons on 2 faces give 9, so
        // face 1 owns buttons 9 to 17. The division drops a remainder, so the count must be a
        // multiple of `faces`.
        const std::size_t perFace = pattern.size() / std::size_t(faces);
        for (int face = 0; face < faces; ++face) {
            // The slab is taken to start on face 0, so that one needs no turn. Later faces rest at
            // even fractions of a turn: with three faces, 1/3 and then 2/3.
            if (face > 0) {
                player.slide(slab().handles.front(), slab().slab, float(face) / float(faces));
                player.waitUntil(
                    [slab, face, faces] { return closeEnough(slab().slab->current, float(face) / float(faces)); },
                    "the slab rests on its next face");
            }
            const ElementList buttons(slab().buttons.begin() + std::ptrdiff_t(perFace * std::size_t(face)),
                                      slab().buttons.begin() + std::ptrdiff_t(perFace * std::size_t(face + 1)));
            const std::vector<int> part(pattern.begin() + std::ptrdiff_t(perFace * std::size_t(face)),
                                        pattern.begin() + std::ptrdiff_t(perFace * std::size_t(face + 1)));
            // Both lists are cut with the same bounds, so entry i of `part` is the wanted state of
            // entry i of `buttons`.
            player.setButtons(buttons, part);
        }
        player.waitUntil([slab] { return slab().reward->usable; }, "the platform is up", 10);
        player.tap(slab().reward);
    }

    /// The taps on a stick panel's targets that show its pattern from its start: the shortest, found by trying.
    static std::vector<int> stickTaps(const StickPanel& panel) {
        // A breadth-first search over pairs of phase and sticks shown. The phase is shared by the
        // whole panel: a tap on any target moves it on by one and shows that target's stick of the
        // new kind.
        const int size = panel.groupSize, sticks = int(panel.sticks.size());
        int wanted = 0;
        // One bit for each wanted stick, so stick numbers must fit in an int's bits. Sticks 0 and
        // 3 give binary 1001, which is 9.
        for (const int stick : panel.correct) wanted |= 1 << stick;
        using State = std::pair<int, int>; // phase, sticks shown
        // Holds, for each state reached, the state before it and the target tapped. It also serves
        // as the visited set, which keeps the search finite.
        std::map<State, std::pair<State, int>> cameFrom;
        std::deque<State> open{{0, 0}};
        // The tap of -1 marks the start, and the walk back from the goal stops there.
        cameFrom[{0, 0}] = {{-1, -1}, -1};
        while (!open.empty()) {
            const State state = open.front();
            open.pop_front();
            // States leave the queue in order of their number of taps, so the first match is a
            // shortest solution.
            if (state.second == wanted) {
                std::vector<int> taps;
                // The way is followed from the goal to the start, so each tap goes in at the front
                // to come out in playing order.
                for (State at = state; cameFrom[at].second >= 0; at = cameFrom[at].first)
                    taps.insert(taps.begin(), cameFrom[at].second);
                return taps;
            }
            for (int target = 0; target < sticks / size; ++target) {
                // The phase moves on before the stick is chosen. With two kinds and phase 0, a tap
                // on target 1 shows stick 2 * 1 + 1 = 3; a tap on target 0 after it shows stick 0.
                const int stick = size * target + (state.first + 1) % size;
                const State next{(state.first + 1) % size, state.second | (1 << stick)};
                // Shown sticks are never taken away here, so a state with an unwanted stick is a
                // dead end. Tapping a stick that already shows is allowed, as it still moves the
                // phase on.
                if ((next.second & ~wanted) != 0 || cameFrom.contains(next)) continue;
                cameFrom[next] = {state, target};
                open.push_back(next);
            }
        }
        // No order of taps gives the pattern. The callers then tap nothing and tell an empty
        // string.
        return {};
    }

    /// The taps, told by the tiles' places from the left.
    static std::string tapsTold(const std::vector<int>& taps) {
        // Names exist for four targets, so a panel told this way may have no more. The taps {1, 0,
        // 3} become "second, first, fourth".
        static constexpr const char* places[] = {"first", "second", "third", "fourth"};
        std::string told;
        for (const int target : taps) told += (told.empty() ? "" : ", ") + std::string(places[target]);
        return told;
    }

    static void solveSticks(Player& player, StickPanel (*panel)()) {
        // The whole list is worked out once, before the first tap, and counts from phase 0 with no
        // stick shown. The panel must therefore be untouched when this is called.
        for (const int target : stickTaps(panel())) player.tap(panel().targets[std::size_t(target)]);
    }

    /// A mover button pressed, and its press and the mover's move let run out.
    static void mover(Player& player, Element* button) {
        player.tap(button);
        // Waiting for the button to come to rest lets the same button be pressed again straight
        // away, as moveTo may do.
        player.waitUntil([button] { return closeEnough(button->current, 0) && !isAnimating(button); },
                         "the button is back up");
        // `moverCurrent` is where the mover is bound and `GearMover->current` where it is, so the
        // two meet on arrival.
        player.waitUntil([] { return closeEnough(GearMover->current, moverCurrent); }, "the mover has arrived");
    }

    // Presses once, waits, and compares again, so a long way may take several presses. `end` must
    // be a stop the buttons can reach, or the loop would not finish.
    static void moveTo(Player& player, float end) {
        while (!closeEnough(moverCurrent, end)) mover(player, end > moverCurrent ? I3Button_0 : I3Button_2);
    }

    static void turnTheGear(Player& player, int direction) {
        // The button reverses the gear instead of setting a direction, so pressing it when the
        // direction is already right would spoil it.
        if (gearDirection != direction) mover(player, I3Button_1);
    }

    /// Leaves the end at which the wheel follows the gear when the gear stands so that the wheel, stopping, shows its
    /// mark at `mark`; and tries again, watching how far it went on, until it does.
    static void stopTheWheel(Player& player, Element* wheel, Element* away, Element* back, float mark, float reach) {
        // The press and the mover's start take about this long, in which the gear turns on.
        float lead = 0.45f * 0.5f;
        for (int attempt = 0; attempt < 8; ++attempt) {
            // Lets go early by the distance the gear still turns. For a mark at 0.3 and the first
            // lead of 0.225, the aim is 0.075 when the direction is 1 and 0.525 when it is -1.
            const float aimed = mark - float(gearDirection) * lead;
            // The remainder compares places on a circle, within half a turn either way: an aim of
            // 0.99 and a gear at 0.005 are 0.015 apart, which is near enough.
            const auto near = [aimed] { return std::abs(std::remainder(GearPlaced->current - aimed, 1.0f)) < 0.02f; };
            player.waitUntil(near, "the gear stands where the wheel must be let go", 4);
            mover(player, away);
            const float off = std::remainder(wheel->current - mark, 1.0f);
            // Accepts only a stop well inside the mark's reach: with a reach of 0.05, up to 0.03
            // off.
            if (std::abs(off) < reach * 0.6f) return;
            // Corrects the lead by the measured miss. Turning in direction 1 and stopping 0.04 too
            // far raises it from 0.225 to 0.265; in direction -1 a miss of -0.04 does the same.
            lead += off * float(gearDirection);
            // Brings the gear back to the wheel, so that the next attempt starts with the wheel
            // following it again.
            mover(player, back);
        }
        player.expect(false, "the wheel stops at its mark");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(zoomCross, MachettePickUp);

        player.quest(Quest::GetMachette_UseMachette);
        player.tap(zoomWeeds);
        player.use(Items::Machette, GrassCutterTarget);
        player.use(Items::Machette, GrassCutterTarget);

        player.aside();
        player.tap(note1Heap);
        player.tap(note1);

        player.quest(Quest::SolvePuzzleA1_GetKey1);
        player.tap(zoomA1);
        player.clue({.question = "The slab behind the grass has eight buttons, and a figure on a board beside it. "
                                 "Which buttons must be pressed to raise it?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = gridAnswer(buttonsToPress(slabA1()), 4),
                     .notes = {"t5level10Note1"}});
        solveSlab(player, slabA1, 1);

        player.quest(Quest::SolvePuzzleA2_GetKey2);
        player.backTo(camCross);
        player.tap(zoomCross2, zoomBigIsland, zoomA2);
        // The pointers into the temporary patterns stay valid because temporaries live to the end
        // of the whole statement. Entries 0 to 8 are the front face, 9 to 17 the back.
        player.clue({.question = "The slab on the big island has nine buttons on each of its two faces, and a figure "
                                 "of two grids beside it. Which buttons must be pressed on each face?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "Front face " + gridAnswer({buttonsToPress(slabA2()).data(), 9}, 3) + "; back face " +
                               gridAnswer({buttonsToPress(slabA2()).data() + 9, 9}, 3),
                     .notes = {"t5level10Note1"}});
        solveSlab(player, slabA2, 2);

        player.aside();
        player.back();
        player.tap(note2Break0);
        player.tap(note2Break1);
        player.tap(note2);

        player.quest(Quest::PlaceKeys_SolveLeverPuzzle_GetLever);
        player.tap(zoomI2);
        player.use(Items::Key1, keyBase1);
        player.use(Items::Key2, keyBase2);
        player.waitUntil([] { return isAtEnd(PuzzleSlabDoorL) && I2Handle->usable; }, "the doors are open");
        player.clue({.question = "Behind the doors of the keys a handle moves up and down in a groove, with a row of "
                                 "five dots beside it. How must it be moved to open the hatch beside it?",
                     .puzzle = camI2,
                     .shownIn = {camI2},
                     .answer = "All the way up, all the way down, half way up, all the way down, all the way up",
                     .notes = {"t5level10Note2"}});
        // The order of the rests is the puzzle, so the handle must arrive at one before it leaves
        // for the next. The clue's answer is fixed text and has to be kept in step with
        // `handleRests`.
        for (const float rest : handleRests) {
            player.slide(I2Handle, rest);
            player.waitUntil([rest] { return closeEnough(I2Handle->current, rest); }, "the handle rests");
        }
        player.waitUntil([] { return Lever2PickUp->usable && isAtEnd(LeverFrameHatch); }, "the hatch is open");
        player.tap(Lever2PickUp);

        player.quest(Quest::PlaceLever_RaiseLeftIsland);
        player.backTo(camCross);
        player.tap(zoomControl1);
        player.use(Items::Lever, Lever2PlaceTarget);
        player.slide(Lever2Placed, Lever2Holder, 1);
        player.waitUntil([] { return closeEnough(IslandSmall->current, 1); }, "the small island is up");

        player.quest(Quest::SolvePuzzleA3_GetGear);
        player.back();
        player.tap(zoomInsideSmall, zoomA3);
        player.clue({.question = "The slab in the small island's hall has three faces of nine buttons, and a figure of "
                                 "three grids beside it. Which buttons must be pressed on each face?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "First face " + gridAnswer({buttonsToPress(slabA3()).data(), 9}, 3) + "; second face " +
                               gridAnswer({buttonsToPress(slabA3()).data() + 9, 9}, 3) + "; third face " +
                               gridAnswer({buttonsToPress(slabA3()).data() + 18, 9}, 3),
                     .notes = {"t5level10Note1"}});
        solveSlab(player, slabA3, 3);

        player.quest(Quest::PlaceGear_SolveGearPuzzle);
        player.backTo(camCross);
        player.tap(zoomCross2, zoomBigIsland, zoomI3);
        player.use(Items::Gear, GearTarget);
        player.clue({.question = "The gear turns on a mover between two wheels; three buttons send the mover up, turn "
                                 "the gear the other way, and send it down. The plaque over the panel shows three "
                                 "steps. What must be done to lift the lever on the shore?",
                     .puzzle = camI3,
                     .shownIn = {camI3},
                     .answer = "With the gear turning anticlockwise, send it to the top; in the middle turn it "
                               "clockwise and send it to the bottom; then send it to the top again",
                     .notes = {"t5level10Note2"}});
        // A change of direction is made at the middle, 0.5, where the gear is clear of both
        // wheels, and only then does the mover go on to its end.
        for (const GearVisit& visit : gearRoute) {
            if (gearDirection != visit.direction) {
                moveTo(player, 0.5f);
                turnTheGear(player, visit.direction);
            }
            moveTo(player, visit.mover);
        }
        player.waitUntil([] { return isAtEnd(Lever_base); }, "the lever's base is up", 10);

        player.aside();
        player.clue({.question = "Once the lever on the shore is up, a red mark shows on each of the two wheels, and a "
                                 "red notch beside each. How is the small door at the panel's right opened?",
                     .puzzle = camI3,
                     .shownIn = {camI3},
                     .answer = "Let each wheel turn with the gear and move the gear away from it just as its mark "
                               "meets its notch: first the upper wheel, then the lower",
                     .notes = {"t5level10Note2"}});
        player.waitUntil([] { return I3Gear_0note3->visible; }, "the marks show");
        // Aims at the middle of the upper mark's range, with half its width as the reach: a range
        // from 0.2 to 0.3 would give 0.25 and 0.05. The mover must be at the top here, where the
        // route has left it.
        stopTheWheel(player, I3Gear_0, I3Button_2, I3Button_0, (UpperMarkFrom + UpperMarkTo) / 2,
                     (UpperMarkTo - UpperMarkFrom) / 2);
        // The upper wheel was let go by moving down from the top; this further press takes the
        // gear on to the lower wheel.
        mover(player, I3Button_2);
        // The two buttons change roles, since the gear leaves the lower wheel upward. The mark
        // lies at 0, and a wheel at 0.98 counts as 0.02 short of it.
        stopTheWheel(player, I3Gear_1, I3Button_0, I3Button_2, 0, LowerMarkReach);
        player.waitUntil([] { return note3->usable && isAtEnd(I3PanelNote3Door); }, "the little door is open");
        player.tap(note3);

        player.quest(Quest::RaiseRightIsland);
        player.backTo(camCross2);
        player.tap(zoomControl2);
        player.slide(Lever, 1);
        player.waitUntil([] { return closeEnough(IslandBig->current, 1); }, "the big island is up", 10);

        player.quest(Quest::SolvePuzzleB1);
        player.back();
        player.tap(zoomEntranceBig);
        player.clue({.question = "The door of the big island's hall has four tiles, a round button and a figure of "
                                 "sticks over them. How is it opened?",
                     .puzzle = camEntranceBig,
                     .shownIn = {camEntranceBig},
                     .answer = "Tap each tile twice: each tap adds one stick to the tile, the two kinds in turn, "
                               "until every tile shows its cross",
                     .notes = {"t5level10Note3"}});
        solveSticks(player, panelB1);
        player.waitUntil([] { return isAtEnd(Door2); }, "the door is open", 10);

        player.quest(Quest::SolvePuzzleB2);
        player.tap(zoomInsideBig, zoomB2);
        // The order told is searched for in the same way as the taps made below, so the two cannot
        // drift apart if the panel's pattern changes.
        player.clue({.question = "The panel on the hall's left wall has four tiles and a figure of sticks over them. "
                                 "In which order must the tiles be tapped?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = tapsTold(stickTaps(panelB2())) +
                               ": each tap shows the next kind of stick, flat and upright in turn, whichever tile is "
                               "tapped",
                     .notes = {"t5level10Note3"}});
        solveSticks(player, panelB2);
        player.waitUntil([] { return isAtEnd(B3SlabDoorL); }, "the doors of the third panel are open", 10);

        player.quest(Quest::SolvePuzzleB3_GetPortalKey);
        player.back();
        player.tap(zoomB3);
        player.clue({.question = "The panel on the right wall has four tiles, each with three kinds of stick, and a "
                                 "figure over them. In which order must the tiles be tapped?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = tapsTold(stickTaps(panelB3())) +
                               ": each tap shows the next kind of stick, flat, slanting and upright in turn",
                     .notes = {"t5level10Note3"}});
        solveSticks(player, panelB3);
        // The key is taken only once it is usable and its lock has finished opening.
        player.waitUntil([] { return PortalKeyPickUp->usable && isAtEnd(FrameLock); }, "the key is free", 10);
        player.tap(PortalKeyPickUp);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The specialisation stands outside the unnamed namespace because it must belong to the namespace
// of the template it specialises.
template <>
void walkThrough<150>(Player& player) {
    Walkthrough150::play(player);
}

} // namespace tolvane
