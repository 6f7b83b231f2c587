/*
 * Plays level 123 from start to end through a Player, gesture by gesture, from the note under the
 * rock to the tap on the portal. The walk is one long sequence: it goes to a view, states the
 * puzzle there as a clue, solves it, and waits until the level shows the result before it moves
 * on. Helper methods turn a solution into taps or slides for each kind of board. The waits read
 * the level's own elements, and several solutions are the level's own tables. The order is
 * binding, since keys won in one place are used in a later one.
 */
#include "levels/episode4/123/Level123.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <array>
#include <span>

namespace tolvane {
namespace {

// Deriving from the level puts its elements, quests and solution tables within reach by their bare
// names. Every method is static, so no instance of the walk or of the level is made here.
struct Walkthrough123 : Level123 {
    /// The pedestal's arrow up at the pagoda sends the ring to the acropolis, down at the ring to the lift: half a
    /// turn clockwise goes from the first to the second.
    static constexpr float ToTheLift = 0.5f, ToTheAcropolis = -0.5f;

    /// The exchanges of a sum board: each sends the first plate, which carries pips, to the place of the second.
    struct Exchange {
        // Indexes into the list of plates handed to exchange, counted from 0 and not checked
        // against its size there.
        int picked, partner;
    };

    // Carries out the exchanges in the order given, each as two taps. In the lists that play
    // passes, no plate appears twice: {0, 3}, {1, 9}, {10, 8} touch six different plates. An index
    // therefore means the same plate whether or not an earlier exchange has moved others.
    static void exchange(Player& player, const ElementList& plates, std::initializer_list<Exchange> exchanges) {
        for (const Exchange& move : exchanges) {
            // The game keeps no plate picked when it closes, so the pick and its partner are one gesture.
            player.asOneGesture("exchange", [&player, &plates, &move] {
                player.tap(plates[std::size_t(move.picked)]);
                player.tap(plates[std::size_t(move.partner)]);
            });
            // The next pair waits until nothing is picked and nothing is on its way. After the
            // last pair the same wait leaves the board at rest for the caller.
            player.waitUntil([] { return !swap.isPicked() && !swap.isExchanging(); }, "the plates have changed places");
        }
    }

    // Presses the buttons of a prism board in the given order, which may name a button several
    // times. Indexes count from 0 through the board's whole list. There is no wait after the last
    // tap; the caller waits for what the solved board sets off.
    static void press(Player& player, const ElementList& buttons, std::span<const int> order) {
        for (const int b : order) {
            player.waitUntil(
                [&buttons] {
                    // All the buttons must be up before each tap, not just the next one. In {1, 1,
                    // 3, 3, 0} the second tap on button 1 waits until the first press has sprung
                    // back to 0.
                    return std::ranges::all_of(buttons,
                                               [](const Element* button) { return closeEnough(button->current, 0); });
                },
                "the board's buttons are up");
            player.tap(buttons[std::size_t(b)]);
        }
    }

    /// A basement panel's buttons stay down once pressed right, until the panel is solved or springs back.
    static void pressInOrder(Player& player, const ElementList& buttons, std::span<const int> order) {
        // Only the button about to be pressed is looked at. The wait that press uses, for the
        // whole board, could not end here after the first right press, as that button stays down.
        for (const int b : order) {
            player.waitUntil([&buttons, b] { return closeEnough(buttons[std::size_t(b)]->current, 0); },
                             "the button is up");
            player.tap(buttons[std::size_t(b)]);
        }
    }

    // Pushes in the switches whose pattern entry is 1 and leaves the rest untouched, so the result
    // is right only if those still stand out. The pattern needs at least as many entries as there
    // are switches, because it is read at each switch's index.
    static void setSwitches(Player& player, const ElementList& switches, std::span<const int> pattern) {
        for (std::size_t i = 0; i < switches.size(); ++i)
            if (pattern[i] == 1) player.slide(switches[i], 1);
    }

    // Runs the level once: river pistons for the teleport key, the ring to the lift for a note and
    // then to the acropolis, the left room for the elevator key, the right room for the water key,
    // the basement for the portal key, and the portal. Each section starts from the view in which
    // the one before it ended, so moving or dropping a back or backTo sends the following taps to
    // the wrong view.
    static void play(Player& player) {
        player.aside();
        player.tap(CrossroadZoom, rockNote1);
        player.waitUntil([] { return note1->usable && isAtEnd(rockNote1); }, "the rock has rolled aside");
        player.tap(note1);

        player.quest(Quest::GetKeyTeleport);
        player.tap(RiverZoom, RiverCtrlZoom);
        player.clue({.question = "How high must each of the table's three pistons stand, in quarters of their grooves' "
                                 "four stops, so that the river pillars make stairs up to the far bank's ledge?",
                     .puzzle = camRiverCtrl,
                     .shownIn = {camRiver},
                     .answer = "The piston with one pip at its first stop up, the one with two pips at its second, "
                               "the one with three at the top: each pillar then stands a step higher than the one "
                               "nearer the bank, the third level with the fourth by the ledge",
                     .notes = {"t4level17Note1"}});
        // The table holds each piston's stop as a number, and the slide wants a fraction of the
        // groove: stop 1 becomes 0.33, stop 2 becomes 0.67 and stop 3 becomes 1. The cast comes
        // first so that the division stays fractional; in whole numbers 1 / 3 would be 0.
        for (std::size_t i = 0; i < PistonMid_List.size(); ++i)
            player.slide(PistonMid_List[i], float(pistonStairsCorrect[i]) / 3);
        player.back();
        player.tap(RiverKeyZoom, TeleportKeyPickUp);
        player.backTo(camCrossroad);

        player.quest(Quest::Teleport);
        player.tap(TeleportKeyZoom);
        player.use(Items::KeyTeleport, TeleportKeyBase);
        // The quest is paused for the detour by the lift and taken up again once the ring leads to
        // the acropolis.
        player.pauseQuest();

        player.aside();
        player.clue({.question = "Where must the arrow of the key's dial point for the ring to lead to the lift, and "
                                 "where for the acropolis?",
                     .puzzle = camTeleportKey,
                     .shownIn = {camTeleportKey},
                     .answer = "Down, at the little ring under the dial, for the lift; up, at the pagoda over it, for "
                               "the acropolis",
                     .notes = {"t4level17Note1"}});
        // The dial is turned twice, half a turn on for the lift here and half a turn back for the
        // acropolis below. The constants are turns, not positions, so the second is right only
        // after the first.
        player.circle(TeleportKeyBase, ToTheLift);
        player.waitUntil([] { return TeleportNoteZoom->usable; }, "the ring leads to the lift");
        player.back();
        player.tap(TeleportZoom, TeleportNoteZoom);
        player.tap(note3);
        player.back();
        player.backTo(camCrossroad);
        player.tap(TeleportKeyZoom);
        player.circle(TeleportKeyBase, ToTheAcropolis);
        player.waitUntil([] { return AcroStartZoom->usable; }, "the ring leads to the acropolis");
        player.back();

        player.quest(Quest::Teleport);
        player.tap(TeleportZoom, AcroStartZoom);

        player.aside();
        player.tap(note2Target);
        player.waitUntil([] { return note2->usable; }, "the pillar has fallen");
        player.tap(note2);

        player.quest(Quest::SolveLeftPuzzleDoor);
        player.tap(AcroEnterZoom, AcroLeftZoom);
        player.clue({.question = "Which of the left door's eight switches must be pushed in from the rim of its "
                                 "compass to the middle, and which left out?",
                     .puzzle = camAcroLeft,
                     .shownIn = {camAcroLeft},
                     .answer = "As the slab beside the door shows them: the four slanting ones pushed in, the upright "
                               "and the level ones left out",
                     .notes = {"t4level17Note2"}});
        // The pattern is the level's own solution, so the walk keeps no second copy of it.
        setSwitches(player, DoorLSwitchList, doorSwitchLCorrect);
        player.waitUntil([] { return RoomLZoom->usable; }, "the left door has risen");

        player.quest(Quest::SolveLeftPuzzle1);
        player.tap(RoomLZoom, Sudoku1Zoom);
        player.clue({.question = "Which plates must change places so that the marked column and row add up to the gold "
                                 "pips at their ends?",
                     .puzzle = camSudoku1,
                     .shownIn = {camSudoku1},
                     .answer = "The plate of one pip and the empty plate: the top row then reads empty, one; the "
                               "bottom row two, two",
                     .notes = {"t4level17Note2"}});
        exchange(player, SuPlate1_List, {{0, 1}});
        player.waitUntil([] { return isAtEnd(Sudoku2_Base); }, "the second board has risen");
        player.back();

        player.quest(Quest::SolveLeftPuzzle2);
        player.tap(Sudoku2Zoom);
        player.clue({.question = "How must the plates lie so that each marked column and row adds up to the gold pips "
                                 "at its end?",
                     .puzzle = camSudoku2,
                     .shownIn = {camSudoku2},
                     .answer = "For example, row by row from the top: three, one, empty; two, one, empty; empty, one, "
                               "one",
                     .notes = {"t4level17Note2"}});
        // Plate 0 trades places with 6 and plate 1 with 2, which gives the layout that the clue
        // describes.
        exchange(player, SuPlate2_List, {{0, 6}, {1, 2}});
        player.waitUntil([] { return isAtEnd(Sudoku3_Base); }, "the third board has risen");
        player.back();

        player.quest(Quest::SolveLeftPuzzle3_GetKeyElevator);
        player.tap(Sudoku3Zoom);
        player.clue({.question =
                         "How must the plates of the third board lie so that each marked column and row adds up "
                         "to the gold pips at its end?",
                     .puzzle = camSudoku3,
                     .shownIn = {camSudoku3},
                     .answer = "For example, row by row from the top: two, one, two; one, empty, two; empty, one, "
                               "empty; empty, two, one",
                     .notes = {"t4level17Note2"}});
        exchange(player, SuPlate3_List, {{0, 3}, {1, 9}, {10, 8}});
        // Solving the third board opens a panel on the second one, so the walk waits for that
        // panel and then returns to the second board for the elevator key.
        player.waitUntil([] { return isAtEnd(Sudoku2Panel); }, "the second board's panel has slid aside");
        player.back();
        player.tap(Sudoku2Zoom, ElevatorKeyPickUp);
        player.backTo(camAcroEnter);

        player.quest(Quest::SolveRightPuzzleDoor);
        player.tap(AcroRightZoom);
        player.clue({.question = "Which of the right door's eight switches must be pushed in from the rim of its "
                                 "compass to the middle, and which left out?",
                     .puzzle = camAcroRight,
                     .shownIn = {camAcroRight},
                     .answer = "As the slab beside the door shows them: all pushed in but the one up and to the "
                               "right and the one down and to the left",
                     .notes = {"t4level17Note2"}});
        setSwitches(player, DoorRSwitchList, doorSwitchRCorrect);
        player.waitUntil([] { return RoomRZoom->usable; }, "the right door has risen");

        player.quest(Quest::SolveRightPuzzle1);
        player.tap(RoomRZoom, Shapes1Zoom);
        player.clue({.question = "Which buttons must be pressed so that each prism shows at its top the face with as "
                                 "many pips as the gold pips over it?",
                     .puzzle = camShapes1,
                     .shownIn = {camShapes1},
                     .answer = "The second button twice, the fourth twice, then the first once",
                     .notes = {"t4level17Note3"}});
        // Counted from 0, button 1 is the second, 3 the fourth and 0 the first, so the array
        // spells out the answer above tap by tap.
        press(player, SButton1_List, std::array{1, 1, 3, 3, 0});
        player.waitUntil([] { return isAtEnd(Shapes2Base); }, "the second board has risen");
        player.back();

        player.quest(Quest::SolveRightPuzzle2);
        player.tap(Shapes2Zoom);
        player.clue({.question = "Which buttons must be pressed so that each prism shows at its top the face with as "
                                 "many pips as the gold pips over it?",
                     .puzzle = camShapes2,
                     .shownIn = {camShapes2},
                     .answer = "In the lower row of buttons: the second, the fourth twice, then the first",
                     .notes = {"t4level17Note3"}});
        // The list runs through the upper row first, so the lower row starts at 4: 5 is its second
        // button, 7 its fourth and 4 its first.
        press(player, SButton2_List, std::array{5, 7, 7, 4});
        player.waitUntil([] { return isAtEnd(Shapes3_Base); }, "the third board has risen");
        player.back();

        player.quest(Quest::SolveRightPuzzle3_GetKeyWater);
        player.tap(Shapes3Zoom);
        player.clue({.question = "Which buttons must be pressed so that each of the six prisms shows at its top the "
                                 "face with as many pips as the gold pips over it?",
                     .puzzle = camShapes3,
                     .shownIn = {camShapes3},
                     .answer = "The fourth of the upper row twice, the first of the upper row, then the fourth of the "
                               "lower row",
                     .notes = {"t4level17Note3"}});
        // Both rows are used here: 3 and 0 are the fourth and first of the upper row, and 7 is the
        // fourth of the lower.
        press(player, SButton3_List, std::array{3, 3, 0, 7});
        player.waitUntil([] { return isAtEnd(Shapes2_Panel); }, "the second board's panel has slid aside");
        player.back();
        player.tap(Shapes2Zoom, WaterKeyPickUp);
        player.backTo(camAcroEnter);

        player.quest(Quest::SolveFinalPuzzle1);
        player.tap(AcroMiddleZoom);
        player.use(Items::KeyElevator, ElevatorKeyBase);
        player.waitUntil([] { return BasementZoom->usable && isAtEnd(ElevatorPath); }, "the path down has risen");
        player.tap(BasementZoom, Mirror2Zoom);
        player.clue({.question = "In which order must the four signs of the first panel be pressed?",
                     .puzzle = camMirror2,
                     .shownIn = {camBasement},
                     .answer = "As the carving's upper row, under two pips, gives them, from the left",
                     .notes = {"t4level17Note3"}});
        // No wait follows the last press, because the next section begins with one for
        // Mirror3_Base.
        pressInOrder(player, MButton2_List, finalPuzzleCorrect2);
        player.back();

        player.quest(Quest::SolveFinalPuzzle2_GetPortalKey);
        player.waitUntil([] { return isAtEnd(Mirror3_Base); }, "the second panel has risen");
        player.tap(Mirror3Zoom);
        player.clue({.question = "In which order must the six signs of the second panel be pressed?",
                     .puzzle = camMirror3,
                     .shownIn = {camBasement},
                     .answer = "As the carving's lower row, under three pips, gives them, from the left",
                     .notes = {"t4level17Note3"}});
        pressInOrder(player, MButton3_List, finalPuzzleCorrect3);
        player.waitUntil([] { return portalKeyPickUp->usable && isAtEnd(Mirror3_Panel); }, "the panel has slid aside");
        player.tap(portalKeyPickUp);
        player.backTo(camAcroMiddle);

        player.quest(Quest::PlacePortalKey);
        // The water key from the right room raises the lift to the portal; the portal key is used
        // only after that.
        player.use(Items::KeyWater, WaterKeyBase);
        player.waitUntil([] { return PortalZoom->usable && isAtEnd(PortalElevator); }, "the lift has risen");
        player.tap(PortalZoom);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tapMiddle(portal);
    }
};

} // namespace

// Ties the number 123 to this walk. Other code can reach the walk only through walkThrough, as the
// struct itself is local to this file.
template <>
void walkThrough<123>(Player& player) {
    Walkthrough123::play(player);
}

} // namespace tolvane
