/*
 * Plays level 147 through, from its first note to the tap on the portal, by giving a Player taps,
 * drags, turns and item uses in a fixed order. The steps lean on one another: what one puzzle
 * frees is used on the next obstacle, and views are left by as many steps as they were entered.
 * Between actions the walk waits on the level's own state, such as a pickup becoming usable or a
 * dial's phase, so it keeps pace with the animations. Small helpers wrap the repeated gestures on
 * panels and buttons, and the dials, panels, risers and page box each get a question with its
 * answer first.
 */
#include "levels/episode5/147/Level147.h"
#include "tools/player/Player.h"

#include <functional>
#include <string>

namespace tolvane {
namespace {

// Derives from the level so that the static functions here can name its static elements, cameras
// and puzzle state directly. No instance is needed.
struct Walkthrough147 : Level147 {
    // Takes a function and not a Panel, so that every check of a wait asks for the panel anew. The
    // same helper serves all three panels.
    static void split(Player& player, Panel (*panel)(), int splitter) {
        // A split that follows a move has to let more than half a second pass after the last swap,
        // besides finding the buttons at rest.
        player.waitUntil([panel] { return panel().buttonsAtRest() && LevelTime::time > lastSwapTime + 0.5f; },
                         "the panel takes a press");
        player.tap(panel().splitters[std::size_t(splitter)].button);
        // Without this second wait the next step could begin while the button is still moving.
        player.waitUntil([panel] { return panel().buttonsAtRest(); }, "the button is up again");
    }
    /// Picks a marked piece with its group and taps the piece where it is to go; the pieces glide home.
    static void move(Player& player, Panel (*panel)(), int picked, int tapped) {
        // Both numbers name pieces, not cells, so a piece keeps its number wherever earlier moves
        // have taken it.
        player.tap(panel().pieces[std::size_t(picked)]);
        player.tap(panel().pieces[std::size_t(tapped)]);
        // This shows that the pieces have come to rest where the panel's record puts them, not
        // that the move was accepted. A refused move would come to light only at a later wait.
        player.waitUntil(
            [panel] {
                const Panel now = panel();
                // The first number of a cell's entry is the piece standing there. One piece still
                // away from its cell is enough to keep the wait going.
                for (std::size_t cell = 0; cell < now.current.size(); ++cell)
                    if (now.pieces[std::size_t(now.current[cell][0])]->gameObject->localPosition() != now.cells[cell])
                        return false;
                return true;
            },
            "the pieces are on their cells");
    }
    // Presses one at a time, each fully up before the next, so that every press counts.
    static void pressTimes(Player& player, Element* const& button, int times) {
        for (int i = 0; i < times; ++i) {
            player.tap(button);
            // Being near 0 is also true of a button that has not yet started down; the negative
            // direction tells that it has been pressed and is on its way back.
            player.waitUntil([&button] { return closeEnough(button->current, 0) && button->direction < 0; },
                             "the button is up again");
        }
    }

    static void play(Player& player) {
        // The stretches opened this way belong to no quest: the first note, the second note on the
        // beach and the box with the third.
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveDialPuzzle1_GetKey);
        player.tap(zoomLeft, zoomSlabI1);
        // The clue comes once the puzzle's view is reached and before the first touch. Its answer
        // says in words what the calls after it do, so the two must change together.
        player.clue({.question = "The stone on the left has a dial, two lights over it and a plaque. How is the key "
                                 "behind its grille freed?",
                     .puzzle = camSlabI1,
                     .shownIn = {camSlabI1},
                     .answer = "Turn the dial a quarter turn round to its end and let it rest there, then turn it "
                               "back to its start",
                     .notes = {"t5level8Note1"}});
        // A quarter circle of the finger turns the dial from one end to the other.
        player.circle(DialI1, -0.25f);
        // The dial has to rest at its end until the phase counts, so the turn back may not start
        // earlier. The two turns, -0.25 and 0.25, cancel out and leave it at its start.
        player.waitUntil([] { return dialPhase1 == 1; }, "the first light is on");
        player.circle(DialI1, 0.25f);
        player.waitUntil([] { return key1PickUp->usable; }, "the grille is up");
        player.tap(key1PickUp);

        player.quest(Quest::SolveSlasherPuzzle1_GetKey);
        player.back();
        player.tap(zoomSlabP1);
        player.clue({.question = "The panel beside it holds nine pieces, four with shells joined by brass arms, with a "
                                 "button on its left edge, one on its top edge and a round arrow. How is the key "
                                 "under it freed?",
                     .puzzle = camSlabP1,
                     .shownIn = {camSlabP1},
                     .answer = "Press the two edge buttons, which cut the arms across their seams, then move each "
                               "shell to a corner, as the figure over the panel shows: tap a shell, then the "
                               "piece where it is to go",
                     .notes = {"t5level8Note1"}});
        // A piece moves together with its group, so both seams are cut first; a shell still joined
        // would drag its neighbours along.
        split(player, panel1, 0);
        split(player, panel1, 1);
        move(player, panel1, 3, 0);
        move(player, panel1, 4, 2);
        move(player, panel1, 7, 8);
        player.waitUntil([] { return key2PickUp->usable; }, "the key's plate is aside");
        player.tap(key2PickUp);

        player.quest(Quest::PlaceKeys_GetAxe);
        // Two steps back: out of the panel's view, then out of the left one, since the chest is
        // reached from the right.
        player.back(2);
        player.tap(zoomRight, zoomChest);
        player.use(Items::Key1, ChestKey1Target);
        player.use(Items::Key2, ChestKey2Target);
        player.slide(ChestHandleTarget, ChestTop, 1);
        player.waitUntil([] { return Axe->usable; }, "the lid is up");
        player.tap(Axe);

        player.quest(Quest::UseAxe);
        player.back();
        player.tap(zoomAxeBridge);
        // The palm takes two strokes, so the axe has to stay in hand after the first.
        player.use(Items::Axe, AxeTreeTarget);
        player.use(Items::Axe, AxeTreeTarget);
        player.waitUntil([] { return zoomSawBeach->usable; }, "the palm lies across the channel");

        player.aside();
        player.tap(zoomSawBeach);
        player.tap(note2PostBreak);
        player.tap(note2);
        player.quest(Quest::SolveDialPuzzle2);
        player.tap(zoomSawTemple);
        player.clue({.question = "The temple's door has a dial, three lights over it and a plaque. How is it opened?",
                     .puzzle = camSawTemple,
                     .shownIn = {camSawTemple},
                     .answer = "Turn the dial half a turn round to its end, then back to its middle, then to its "
                               "start, letting it rest at each",
                     .notes = {"t5level8Note2"}});
        // Half a circle of the finger turns the dial from one end to the other.
        for (const auto& [turns, phase] : {std::pair{-0.5f, 1}, std::pair{0.25f, 2}, std::pair{0.25f, 3}}) {
            // The turns add up to -0.5, -0.25 and 0: the end, the middle and the start, matching
            // phases 1, 2 and 3.
            player.circle(DialI2, turns);
            // The wait's lambda keeps its own copy of the phase.
            const int lit = phase;
            player.waitUntil([lit] { return dialPhase2 == lit; }, "its light is on");
        }
        // The way in can become usable while the door still moves, so the door's end is awaited
        // too.
        player.waitUntil([] { return zoomSlabP2->usable && isAtEnd(Door2); }, "the door is open");

        player.quest(Quest::SolveSlasherPuzzle2_GetSaw);
        player.tap(zoomSlabP2);
        player.clue({.question =
                         "Inside the temple stands a second panel of pieces, six with shells all joined, with a "
                         "figure over it. How is the saw's chest opened?",
                     .puzzle = camSlabP2,
                     .shownIn = {camSlabP2},
                     .answer = "Cut the arms with the edge buttons, cutting the top seam again once the right pair "
                               "has moved up over it, until only the arm between the top left and the left middle "
                               "shells is left; then move the shells to the cells of the figure",
                     .notes = {"t5level8Note1"}});
        split(player, panel2, 0);
        split(player, panel2, 1);
        // Piece 2 is tapped in this move and the next, but it no longer stands on the same cell
        // the second time, because piece 1 has taken its place.
        move(player, panel2, 1, 2);
        move(player, panel2, 4, 2);
        // The top seam is cut again here because the moves before have brought a joined pair over
        // it. Moved earlier, this cut would miss that pair.
        split(player, panel2, 0);
        move(player, panel2, 0, 5);
        move(player, panel2, 3, 5);
        move(player, panel2, 4, 2);
        move(player, panel2, 1, 8);
        // The following steps change the view themselves, so the action camera must have finished
        // first.
        player.waitUntil([] { return SawPickUp->usable && !CameraControls::isActionCameraRunning(); },
                         "the chest is open");
        player.back();
        player.tap(zoomSaw, SawPickUp);

        player.aside();
        // No note is listed, as the dots on the buttons themselves give the counts.
        player.clue({.question = "The post beside the saw's chest has two buttons with dots and a box marked with a "
                                 "page. How is the box opened?",
                     .puzzle = camSaw,
                     .shownIn = {camSaw},
                     .answer = "Press the upper button three times and the lower one twice, as many times as their "
                               "dots",
                     .notes = {}});
        for (int press = 0; press < 3; ++press) player.tap(note3Button0);
        for (int press = 0; press < 2; ++press) player.tap(note3Button1);
        player.waitUntil([] { return note3->usable && isAtEnd(note3Door); }, "the box is open");
        player.tap(note3);

        player.quest(Quest::UseSaw);
        // From the saw's view through the temple's back to the beach, where the palm to be sawn is
        // entered.
        player.back(2);
        player.tap(zoomSawTree);
        player.use(Items::Saw, sawTarget);
        // Strokes alternate, -1.5 first and then 1.5, until the tree is stamped as cut. The limit
        // of 80 keeps the loop finite; if it runs out, the wait below is what does not come true.
        for (int stroke = 0; stroke < 80 && !wasStamped(SawTree_1); ++stroke)
            player.drag(SawPlaced, {stroke % 2 == 0 ? -1.5f : 1.5f, 0});
        player.waitUntil([] { return zoomWaterfallRoad->usable; }, "the palm lies over the stream");

        player.quest(Quest::GetPlank_UsePlank);
        player.tap(zoomWaterfallRoad, PlankPickUp);
        player.tap(zoomBrokenBridge);
        player.use(Items::Plank, PlankTarget);

        player.quest(Quest::SolveSlasherPuzzle3_GetScissors);
        player.tap(zoomOasis, zoomSlabP3);
        player.clue({.question = "At the oasis stands a third panel, of twelve pieces, eight with shells all joined, "
                                 "with a figure over it. How are the scissors behind it freed?",
                     .puzzle = camSlabP3,
                     .shownIn = {camSlabP3},
                     .answer = "Cut the arms with the edge buttons, moving the groups over the seams and cutting "
                               "again, until only the arm of the figure is left; then move the shells to its cells",
                     .notes = {"t5level8Note1"}});
        // Cuts and moves alternate, and their order is the solution: each cut parts only what lies
        // over its seam at that moment. Splitter 0 is pressed three times and splitter 1 twice,
        // while pieces 6 and 9 serve as the tapped pieces throughout, on changing cells.
        split(player, panel3, 1);
        move(player, panel3, 0, 6);
        split(player, panel3, 0);
        move(player, panel3, 1, 6);
        move(player, panel3, 4, 9);
        split(player, panel3, 1);
        move(player, panel3, 5, 6);
        split(player, panel3, 0);
        move(player, panel3, 2, 9);
        move(player, panel3, 0, 9);
        split(player, panel3, 0);
        move(player, panel3, 3, 6);
        player.waitUntil([] { return ScissorsPickUp->usable && isAtEnd(ScissorLock1); }, "the panel is up");
        player.tap(ScissorsPickUp);

        player.quest(Quest::SolveRiserPuzzle1);
        player.back();
        player.tap(zoomDrawBridge, zoomSlabI3);
        player.clue({.question = "By the drawbridge a stone has three risers in notched slots, a button under each, a "
                                 "round arrow, two lights and a plaque. How is the bridge lowered?",
                     .puzzle = camSlabI3,
                     .shownIn = {camSlabI3},
                     .answer = "Raise the risers to the heights of the first figure, four, one and three notches, "
                               "one notch a press; once they sink and the first light is on, raise them to the "
                               "second, one, three and four notches",
                     .notes = {"t5level8Note2"}});
        for (const auto& [button, presses] : {std::pair{0, 4}, std::pair{1, 1}, std::pair{2, 3}})
            pressTimes(player, I3Button_List[std::size_t(button)], presses);
        // The second figure is counted in presses from the bottom, so the risers must be down
        // before it starts; the phase alone does not tell that. The riser watched is the one
        // raised highest, by four notches.
        player.waitUntil([] { return riser1Phase == 1 && closeEnough(I3Riser_0->current, 0); }, "the risers sank");
        for (const auto& [button, presses] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{2, 4}})
            pressTimes(player, I3Button_List[std::size_t(button)], presses);
        player.waitUntil([] { return zoomIsland->usable && !CameraControls::isActionCameraRunning(); },
                         "the bridge is down");

        player.quest(Quest::SolveRiserPuzzle2_GetPortalKey);
        player.back();
        player.tap(zoomIsland, zoomSlabI4);
        player.clue({.question = "On the island a stone has four risers with signs, a button under each, a round "
                                 "arrow, and three pins, each beside a plaque of the four signs. How is the portal's "
                                 "key raised?",
                     .puzzle = camSlabI4,
                     .shownIn = {camSlabI4},
                     .answer = "Fill the risers, three presses each, in the order of a pin's plaque, and press the "
                               "round arrow; do so for each of the three plaques",
                     .notes = {"t5level8Note3"}});
        // The orders come from the level's own solution arrays, so a change there is followed
        // here, unlike the drawbridge's press counts, which are written out above.
        for (const std::array<int, 4>& order : {I4PuzzleCorrect1, I4PuzzleCorrect2, I4PuzzleCorrect3}) {
            // Each plaque takes twelve presses, three on each of four risers, filling one riser
            // before the next is begun.
            for (const int riser : order) pressTimes(player, I4Button_List[std::size_t(riser)], 3);
            // The round arrow is part of the solution here: it closes each order, the last one
            // included.
            pressTimes(player, I4ButtonReset, 1);
        }
        player.waitUntil([] { return PortalKeyPickUp->usable && !CameraControls::isActionCameraRunning(); },
                         "the key has risen");
        player.back();
        player.tap(zoomPortalKey);
        // The key is already usable, but its pedestal may still be rising; the tap waits until it
        // stands still.
        player.waitUntil([] { return isAtEnd(PedastalTall); }, "the pedestal is up");
        player.tap(PortalKeyPickUp);

        player.quest(Quest::UseScissors_PlacePortalKey);
        player.back();
        player.tap(zoomScissorTree);
        // Here the scissors go into the machine. This walk leaves the secret tree alone; a detour
        // to cut it would have to come before this step, while they are still in hand.
        player.use(Items::Scissors, ScissorsGear);
        player.tap(ScissorsButton);
        player.waitUntil([] { return zoomPortal->usable; }, "the palm lies before the portal");
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The way in from outside: the struct sits in an unnamed namespace, and this specialization picks
// the walk by level number.
template <>
void walkThrough<147>(Player& player) {
    Walkthrough147::play(player);
}

} // namespace tolvane
