/*
 * Plays level 126 through from its first note to the lit portal by feeding taps, slides, turns and
 * item uses to a Player. One script runs strictly in order, names the quest that comes next, and
 * leaves the repeated work to helpers: laying the library's map, walking the way it makes, and
 * pressing the buttons of the ball and fish boards. After a move that sets something going it
 * waits on the level's own state, so it keeps pace with the animations. The map is never put back
 * between visits, so a later list of exchanges starts from the layout that the earlier ones left.
 */
#include "levels/episode4/126/Level126.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Deriving from Level126 lets these static functions name the level's elements, cameras and checks
// without a prefix. The lambdas test swap and the buttons without capturing them, which the
// language allows only for things with static storage.
struct Walkthrough126 : Level126 {
    /// Each exchange sends the first plate to the cell of the second; a turn is a press of the button that turns the
    /// centre's plate clockwise (1) or the other way (-1).
    struct Move {
        // Only an exchange reads partner. {Right} leaves it at -1, and arrange goes on to the next
        // move before it could index the list.
        int picked, partner = -1;
    };
    // Negative, so neither can be taken for an index into LibraryPlate_List, and different from
    // the -1 that partner starts with.
    static constexpr int Right = -2, Left = -3;

    // Numbers name plates, not cells: a plate keeps its number wherever it is sent. Since only the
    // centre turns, a plate from elsewhere is swapped in, turned and swapped back. With plate 4 in
    // the centre, {8, 4}, {Right}, {Right}, {8, 4} leaves both plates where they were and plate 8
    // turned half round. Changing one list shifts the starting layout of the lists after it.
    static void arrange(Player& player, std::initializer_list<Move> moves) {
        for (const Move& move : moves) {
            if (move.picked == Right || move.picked == Left) {
                const Element* button = move.picked == Right ? plateRotR : plateRotL;
                // Both buttons must be out, whichever is wanted, since either may still be on its
                // way back from an earlier turn.
                player.waitUntil(
                    [] { return closeEnough(plateRotL->current, 0) && closeEnough(plateRotR->current, 0); },
                    "the turning buttons are out");
                player.tap(button);
                // The same test after the press keeps the next exchange from starting while the
                // button is still moving.
                player.waitUntil(
                    [] { return closeEnough(plateRotL->current, 0) && closeEnough(plateRotR->current, 0); },
                    "the centre has turned");
                continue;
            }
            // The game keeps no plate picked when it closes, so the pick and its partner are one gesture.
            player.asOneGesture("exchange", [&player, &move] {
                player.tap(LibraryPlate_List[std::size_t(move.picked)]);
                player.tap(LibraryPlate_List[std::size_t(move.partner)]);
            });
            // No pick may be left over either, or the first tap of the next pair would count as
            // the second of this one.
            player.waitUntil([] { return !swap.isPicked() && !swap.isExchanging(); }, "the plates have changed places");
        }
    }

    /// From the balcony's close-up of the panel: down to the gate at the foot of the stair, and along the way that
    /// the plates make.
    static void walk(Player& player, const Element* to) {
        player.back();
        player.tap(LibraryLevelsZoom);
        // Arriving at this camera also shows that the plates were laid right: a way that leads
        // elsewhere would never meet the wait.
        player.waitUntil([to] { return CameraControls::getCurrentCamera() == to; }, "the way has been walked", 40);
    }

    // Directions index the board's button list: 0 up, 1 left, 2 down, 3 right, so {3, 3, 1, 2}
    // presses right, right, left, down. The wait stands before each press and none follows the
    // last, so the caller has to wait for whatever the solved board sets going.
    static void steps(Player& player, const ElementList& buttons, std::initializer_list<int> directions) {
        for (int d : directions) {
            player.waitUntil(
                [&buttons] {
                    return std::ranges::all_of(buttons, [](const Element* b) { return closeEnough(b->current, 0); });
                },
                "the board's buttons are out");
            player.tap(buttons[std::size_t(d)]);
        }
    }

    // The boards are counted from 0. G presses go and any other letter presses turn, so a mistyped
    // letter turns the fish instead of failing. As in steps, nothing is waited for after the last
    // press.
    static void fly(Player& player, int which, std::string_view moves) {
        const RocketPuzzle puzzle = rocketPuzzle(which);
        for (char move : moves) {
            player.waitUntil(
                [&puzzle] {
                    // The reset button is tested as well, though the script never presses it, so a
                    // move is made only with all three at rest.
                    return closeEnough(puzzle.go->current, 0) && closeEnough(puzzle.turn->current, 0) &&
                           closeEnough(puzzle.reset->current, 0);
                },
                "the board's buttons are out");
            player.tap(move == 'G' ? puzzle.go : puzzle.turn);
        }
    }

    // The stretches that begin with aside() fetch the three notes. The rest follows the quests, in
    // an order the finds impose: the plate from the right garden is needed for the way to the left
    // one, the plate from there for the way to the hidden room, and the piece found in that room
    // for the last panel.
    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::GetDoorKey);
        player.tap(Garden1Zoom, StatueZoom, DoorKeyPickUp);
        player.back();

        player.aside();
        player.tap(note2Target);
        // The pillar takes two taps, and the second waits until the debris of the first has come
        // to its end.
        player.waitUntil([] { return isAtEnd(note2PillarDebris0); }, "the pillar has cracked");
        player.tap(note2Target);
        player.waitUntil([] { return isAtEnd(note2PillarDebris1); }, "the pillar has fallen apart");
        player.tap(note2);

        player.quest(Quest::PlaceDoorKey_SolveFirstPuzzle);
        player.tap(PuzzleDoorZoom);
        player.clue({.question = "How far must each of the door's eight switches be drawn, in quarters of its groove?",
                     .puzzle = camPuzzleDoor,
                     .shownIn = {camStatue},
                     .answer = "As many quarters as the gold dots in its column on the statue's plinth: the upper row, "
                               "from the left, two, three, none and one down; the lower row one, none, three and two "
                               "up. With the key in its slot, each stops there when drawn as far as it goes",
                     .notes = {"t4level13Note1"}});
        // The key goes in before any switch is drawn, because with it in the slot a switch stops
        // by itself at its mark.
        player.use(Items::DoorKey, DoorKeyTarget);
        // The table counts quarters of the groove, so a 3 becomes a slide to 0.75. Switches with a
        // 0 stay where they are.
        for (std::size_t j = 0; j < DoorSwitch_List.size(); ++j)
            if (firstPuzzleCorrect[j] > 0) player.slide(DoorSwitch_List[j], float(firstPuzzleCorrect[j]) * 0.25f);
        player.waitUntil([] { return isAtEnd(PuzzleDoor); }, "the door has risen");
        player.back();
        player.tap(MainHallZoom);

        player.quest(Quest::SolveRightPath);
        player.tap(LibraryZoom, LibraryPanelZoom);
        player.clue({.question = "The map's plates are the rooms of the labyrinth below. How must its bends be laid so "
                                 "that the way from the arrow at its foot leads out by the three dots on its right?",
                     .puzzle = camLibraryPanel,
                     .shownIn = {camLibraryPanel},
                     .answer = "Bottom row, middle: a bend as it first lies, from below to the right. Bottom row, "
                               "right: a bend turned half round in the middle, from the left up. Middle row, right: a "
                               "bend as it first lies, from below out to the right, past the three dots",
                     .notes = {"t4level13Note2"}});
        // Plate 6 goes to the middle right, which leaves plate 5 in the bottom left cell. Plate 8
        // is then turned half round by way of the centre. Plate 7 is the bend that stays as it
        // first lies, so it has no move here.
        arrange(player, {{6, 5}, {8, 4}, {Right}, {Right}, {8, 4}});
        walk(player, camGardenB1);

        player.quest(Quest::SolveRightPuzzle1);
        player.tap(PuzzleB1Zoom);
        player.clue({.question = "Which arrows, pressed in turn, walk the red ball so that every ring on the board is "
                                 "filled with gold and it leaves by the little gate?",
                     .puzzle = camPuzzleB1,
                     .shownIn = {camPuzzleB1},
                     .answer = "Right, right, left, down, left, down, right, left, up, right, right, down, down (each "
                               "ring takes two steps to fill, and a full ring takes the ball no more)",
                     .notes = {"t4level13Note2"}});
        steps(player, Pacman1Button_List, {3, 3, 1, 2, 1, 2, 3, 1, 0, 3, 3, 2, 2});
        player.waitUntil([] { return isAtEnd(PuzzleLockB2); }, "the second board's cover has sunk");
        player.settle();
        player.back();

        player.quest(Quest::SolveRightPuzzle2);
        player.tap(GardenB2Zoom, PuzzleB2Zoom);
        player.clue({.question = "On the second board, which arrows fill every ring and take the ball out by the gate?",
                     .puzzle = camPuzzleB2,
                     .shownIn = {camPuzzleB2},
                     .answer = "Down three times, right, left, right, up three times, down, up, right, down, left, "
                               "down, right, down, right, up three times, down four times (three steps fill a ring)",
                     .notes = {"t4level13Note2"}});
        // One press for each direction in the clue above, so text and list must change together:
        // "Down three times" is the 2, 2, 2 at the front.
        steps(player, Pacman2Button_List, {2, 2, 2, 3, 1, 3, 0, 0, 0, 2, 0, 3, 2, 1, 2, 3, 2, 3, 0, 0, 0, 2, 2, 2, 2});
        player.waitUntil([] { return isAtEnd(PuzzleLockB3); }, "the third board's cover has sunk");
        player.settle();
        player.back();

        player.quest(Quest::SolveRightPuzzle3_GetLibraryPlate1);
        player.tap(PuzzleB3Zoom);
        player.clue({.question = "On the third board, which arrows fill every ring and take the ball out by the gate?",
                     .puzzle = camPuzzleB3,
                     .shownIn = {camPuzzleB3},
                     .answer = "Down, down, right, up, up, right, right, down, left, down, right, down, up, down, up "
                               "three times, left, left, down, down, left, down, down, right, right, up, left, right, "
                               "down, right, left, right, down",
                     .notes = {"t4level13Note2"}});
        steps(player, Pacman3Button_List,
              {2, 2, 3, 0, 0, 3, 3, 2, 1, 2, 3, 2, 0, 2, 0, 0, 0, 1, 1, 2, 2, 1, 2, 2, 3, 3, 0, 1, 3, 2, 3, 1, 3, 2});
        player.waitUntil([] { return isAtEnd(PuzzlePlateB3); }, "the third board has risen");
        player.tap(LibraryPlatePickUp);
        player.backTo(camLibrary);

        player.quest(Quest::SolveLeftPath);
        player.tap(LibraryPanelZoom);
        // The bronze plate has to be on the map before the moves below, which begin by sending
        // plate 3 to the centre.
        player.use(Items::LibraryPlate1, LibraryPlate_3);
        player.clue({.question =
                         "With the bronze bend from the right garden on the map, how must the bends lie so that "
                         "the way leads out by the fish on the map's left?",
                     .puzzle = camLibraryPanel,
                     .shownIn = {camLibraryPanel},
                     .answer = "Bottom row, middle: a bend turned a quarter clockwise, from below to the left. Bottom "
                               "row, left: a bend turned three quarters, from the right up. Middle row, left: the "
                               "bronze bend turned a quarter, from below out to the left, past the fish",
                     .notes = {"t4level13Note2"}});
        // Starts with plate 6 at the middle right and plate 5 at the bottom left. Plates 3 and 7
        // each get a quarter turn through the centre. Plate 6 then trades places with plate 4, is
        // turned the other way, and {6, 5} sends it to the bottom left, which leaves plate 5 in
        // the centre.
        arrange(player, {{3, 4}, {Right}, {3, 4}, {7, 4}, {Right}, {7, 4}, {6, 4}, {Left}, {6, 5}});
        walk(player, camGardenA);

        player.quest(Quest::SolveLeftPuzzle1);
        player.tap(GardenA2Zoom, PuzzleA1Zoom);
        player.clue({.question =
                         "Which presses of the straight arrow (a step ahead) and the curved one (a quarter turn "
                         "to the left) take the red fish to the gold ring, within the ticks of its two dials?",
                     .puzzle = camPuzzleA1,
                     .shownIn = {camPuzzleA1},
                     .answer = "Ahead, ahead, turn, ahead, ahead, turn, ahead, ahead",
                     .notes = {"t4level13Note2"}});
        fly(player, 0, "GGTGGTGG");
        player.waitUntil([] { return isAtEnd(PuzzleLockA2); }, "the second board's cover has sunk");
        player.settle();
        player.back();

        player.quest(Quest::SolveLeftPuzzle2);
        player.tap(PuzzleA2Zoom);
        player.clue({.question = "On the second fish board, which presses take the fish to the gold ring in time?",
                     .puzzle = camPuzzleA2,
                     .shownIn = {camPuzzleA2},
                     .answer = "Turn three times, ahead, turn, ahead, ahead, turn, ahead",
                     .notes = {"t4level13Note2"}});
        // The curved arrow turns only to the left, so the three turns at the front make one
        // quarter turn to the right.
        fly(player, 1, "TTTGTGGTG");
        player.waitUntil([] { return isAtEnd(PuzzleLockA3); }, "the third board's cover has sunk");
        player.settle();
        player.back();

        player.quest(Quest::SolveLeftPuzzle3_GetLibraryPlate2);
        player.tap(PuzzleA3Zoom);
        player.clue({.question = "On the third fish board, which presses take the fish to the gold ring in time?",
                     .puzzle = camPuzzleA3,
                     .shownIn = {camPuzzleA3},
                     .answer = "Turn three times, ahead, ahead, turn, ahead",
                     .notes = {"t4level13Note2"}});
        fly(player, 2, "TTTGGTG");
        player.waitUntil([] { return isAtEnd(PuzzlePlateA3); }, "the third board has risen");
        player.tap(LibraryPlate2PickUp);
        player.backTo(camLibrary);

        player.quest(Quest::PlaceLibraryPlates_SolvePuzzlePiecePath_GetPuzzlePiece);
        player.tap(LibraryPanelZoom);
        player.use(Items::LibraryPlate2, LibraryPlate_5);
        player.clue({.question = "With both bronze plates on the map, how must its pieces lie so that the way leads "
                                 "into the corner room under the star?",
                     .puzzle = camLibraryPanel,
                     .shownIn = {camLibraryPanel},
                     .answer = "Bottom row, middle: a bend as it first lies, from below to the right. Bottom row, "
                               "right: a bend turned half round, from the left up. Middle row, right: the bronze "
                               "straight standing upright, on into the top right room under the star",
                     .notes = {"t4level13Note2"}});
        // Plate 5 is still in the centre and plate 4 at the middle right, so {5, 4} puts both back
        // home. {Left} then undoes the quarter turn of plate 7, while plate 8 keeps the half turn
        // it got for the right garden.
        arrange(player, {{5, 4}, {7, 4}, {Left}, {7, 4}});
        walk(player, camHiddenRoom);
        player.tap(PieceZoom, PuzzlePiecePickUp);
        player.backTo(camLibrary);

        player.aside();
        player.tap(LibraryPanelZoom);
        // Plate 5 is laid flat in the centre and sent to the bottom left. That brings plate 6 to
        // the centre, so it is now the partner when plate 7 is swapped in and out for its turn.
        arrange(player, {{5, 4}, {Right}, {5, 6}, {7, 6}, {Right}, {7, 6}});
        walk(player, camNote3L);
        player.clue({.question = "Which buttons of the labyrinth's two near corners open the little door of the page?",
                     .puzzle = camNote3R,
                     .shownIn = {camNote3L, camNote3R},
                     .answer = "First the button under one dot, in the left corner (reached by a way out past the "
                               "page sign on the map's lower left), then the one under two dots, in the right corner"});
        player.tap(HintButton1);
        player.backTo(camLibrary);
        player.tap(LibraryPanelZoom);
        // The two bottom corners trade plates, 5 to the right and 8 to the left, and plate 7 loses
        // the quarter turn it has just been given.
        arrange(player, {{5, 8}, {7, 6}, {Left}, {7, 6}});
        walk(player, camNote3R);
        player.tap(HintButton2);
        player.waitUntil([] { return isAtEnd(HintButtonPanel2Door); }, "the little door has opened");
        player.tap(note3);
        player.backTo(camLibrary);

        player.quest(Quest::SolveUpPath);
        player.tap(LibraryPanelZoom);
        player.clue({.question = "How must the map's pieces lie so that the way leads out at the top, by the leaf?",
                     .puzzle = camLibraryPanel,
                     .shownIn = {camLibraryPanel},
                     .answer = "Bottom row: the middle bend from below to the right, the right bend from the left up. "
                               "Middle row: on the right the bronze bend from below to the left, in the middle a bend "
                               "from the right up. Top row, middle: the bronze straight upright, out by the leaf",
                     .notes = {"t4level13Note2"}});
        // Plate 8 returns to the bottom right and plate 3 goes to the middle right. Plate 5 comes
        // to the centre, is stood upright again and goes to the top middle. That brings plate 1 to
        // the centre, where {6, 1} puts plate 6 in its stead.
        arrange(player, {{8, 5}, {3, 4}, {5, 6}, {Left}, {5, 1}, {6, 1}});
        walk(player, camGardenC);

        player.quest(Quest::PlacePuzzlePiece_SolveFinalPuzzle_GetPortalKey);
        player.tap(PuzzleCZoom);
        player.clue({.question = "How must the eight discs of the last panel stand, and when does the piece go on?",
                     .puzzle = camPuzzleC,
                     .shownIn = {camPuzzleC},
                     .answer = "Turn the four discs inside the piece's frames to point down and lay the piece over "
                               "them; then turn the other two discs that the plaque carves with a down arrow, the "
                               "second and the fourth of the lower row, down as well. The two left uncarved may stay",
                     .notes = {"t4level13Note3"}});
        // Counted from 0 through two rows of four. These four lie under the piece, so they are
        // turned before it covers them; 5 and 7 stay free and can follow, and 0 and 2 are not
        // touched.
        for (std::size_t j : {1, 3, 4, 6}) player.turn(PieceRotate_List[j], 0);
        player.use(Items::PuzzlePiece, PuzzlePieceTarget);
        for (std::size_t j : {5, 7}) player.turn(PieceRotate_List[j], 0);
        player.waitUntil([] { return portalKeyPickUp->usable && isAtEnd(PuzzlePanelC); }, "the panel has risen");
        player.tap(portalKeyPickUp);
        player.backTo(camMainHall);

        player.quest(Quest::PlacePortalKey);
        player.tap(PortalZoom);
        player.use(Items::PortalKey, portalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portal);
    }
};

} // namespace

// Ties the script to its level number, so it is started as walkThrough<126>.
template <>
void walkThrough<126>(Player& player) {
    Walkthrough126::play(player);
}

} // namespace tolvane
