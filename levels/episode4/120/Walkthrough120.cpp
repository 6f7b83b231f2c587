/*
 * Plays the level from the first walk to the portal as one fixed script of taps, drags, waits and
 * checks on the player. The script is strictly ordered: symbols, keys and notes are collected
 * before the steps that spend or cite them, and a wait follows wherever the level must finish a
 * movement before the next tap can count. The boards go through one helper that presses a whole
 * stroke, the turning symbols through another that waits before each tap. Clue texts describe in
 * words the same solutions that the script then presses, so the two have to be changed together.
 */
#include "levels/episode4/120/Level120.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Deriving from the level lets the script name its elements, cameras, items and quests directly.
// The functions are static, so they work on the level's static members and need no instance.
struct Walkthrough120 : Level120 {
    /// Presses the buttons of a board in this order, each once the one before has gone in.
    static void draw(Player& player, const ElementList& board, std::initializer_list<int> stroke) {
        const ElementList buttons = board;
        for (const int button : stroke) {
            Element* pressed = buttons[std::size_t(button)];
            player.tap(pressed);
            player.waitUntil([pressed] { return isAtEnd(pressed); }, "the button has gone in");
        }
    }

    /// Taps a turning button once the symbols have come to rest.
    static void turn(Player& player, Element* button) {
        // The wait stands before the tap, so a run of turns can be written as a plain list of
        // buttons. A symbol is at rest only when current equals target exactly, and all the
        // symbols must be, not just the one about to turn.
        player.waitUntil(
            [] { return std::ranges::all_of(symbolsPlaced, [](const Element* s) { return s->current == s->target; }); },
            "the symbols are at rest");
        player.tap(button);
    }

    static void play(Player& player) {
        player.aside();
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camMain; }, "the walk up to the court");

        player.quest(Quest::GetSymbol1);
        player.tap(zoomCenter);
        player.tap(symbol1PickUp);

        player.aside();
        // The clues of all three boards cite the note taken here, so this detour has to come
        // before the first board.
        player.tap(PlateBreak);
        player.waitUntil([] { return isAtEnd(PlateMover1); }, "the cracked tile has fallen");
        player.tap(note2);

        // From the court's middle, straight on to the hall.
        player.quest(Quest::GetSymbol3);
        player.tap(zoomBuilding, zoomRock01, symbol3PickUp);
        player.back();

        player.quest(Quest::SolvePuzzle1_GetKey1);
        player.tap(zoomBuildingL);
        // This check only holds while the hatch is shut, so it must stand before the stroke that
        // opens it.
        player.expectOutOfReach(key1PickUp);
        player.clue({.question =
                         "On the board of five buttons, in what order must the buttons be pressed so that every "
                         "gold line between them is drawn (burnt dark), each once, in one stroke?",
                     .puzzle = camBuildingL,
                     .shownIn = {camBuildingL},
                     .answer = "Start at the lower left or the lower right button (the two with three lines); for "
                               "example lower left, upper left, middle, upper right, lower right, lower left, "
                               "middle, lower right.",
                     .notes = {"t4level7Note2"}});
        // The numbers are places in the button list, not an order on the wall: here 3 is lower
        // left, 1 upper left, 0 the middle, 2 upper right and 4 lower right. Eight presses draw
        // seven lines, and the stroke runs from one three-line button (3) to the other (4), as a
        // single stroke over such a figure must.
        draw(player, p1ButtonList, {3, 1, 0, 2, 4, 3, 0, 4});
        player.waitUntil([] { return isAtEnd(p1FrameDoor); }, "the board's hatch is open");
        player.tap(key1PickUp);

        player.aside();
        player.expectOutOfReach(note3);
        player.clue({.question = "The little door under the board shows the board's five buttons with one marked, and "
                                 "five dots. What opens it?",
                     .puzzle = camBuildingL,
                     .shownIn = {camBuildingL},
                     .answer = "Pressing the lower right button five times in a row.",
                     .notes = {"t4level7Note2"}});
        // The count comes from the level, but the clue above says five in words and does not
        // follow it.
        for (int press = 0; press < NoteTaps; ++press) player.tap(p1Button5);
        player.waitUntil([] { return isAtEnd(note3Door); }, "the post's little door is open");
        player.tap(note3);
        player.back();

        player.quest(Quest::SolvePuzzle2_GetKey2);
        player.tap(zoomBuildingR);
        player.clue({.question =
                         "On the board of eight buttons, in what order must the buttons be pressed so that every "
                         "gold line is drawn, each once, in one stroke?",
                     .puzzle = camBuildingR,
                     .shownIn = {camBuildingR},
                     .answer = "Start at the top middle or the centre button (the two with an odd number of lines); "
                               "for example top middle, top left, middle left, centre, top middle, top right, middle "
                               "right, centre, lower right, lower left, centre.",
                     .notes = {"t4level7Note2"}});
        // Eleven presses for ten lines. The stroke starts at 1, the top middle with three lines,
        // and ends at 2, the centre with five; the other buttons have an even number of lines and
        // can only be passed through.
        draw(player, p2ButtonList, {1, 0, 6, 2, 1, 5, 4, 2, 7, 3, 2});
        player.waitUntil([] { return isAtEnd(p2FrameDoor); }, "the board's hatch is open");
        player.tap(key2PickUp);
        // Two steps back, because both the hall and its right-hand board were zoomed into.
        player.back(2);

        // Back in the court's middle, on to the sluice.
        player.quest(Quest::SolvePuzzle3);
        player.tap(zoomLeft);
        player.expectOutOfReach(symbol2PickUp);
        player.clue({.question = "On the sluice's board of five buttons, in what order must the buttons be pressed so "
                                 "that every gold line is drawn, each once, in one stroke?",
                     .puzzle = camLPuzzle,
                     .shownIn = {camLPuzzle},
                     .answer = "Start at the top or the lower right button (the two with three lines); for example "
                               "top, upper right, lower right, lower left, upper left, top, lower right.",
                     .notes = {"t4level7Note2"}});
        // This list has its own numbering: 0 is the top, 2 upper right, 1 lower right, 4 lower
        // left and 3 upper left. Seven presses draw six lines.
        draw(player, p3ButtonList, {0, 2, 1, 4, 3, 0, 1});
        // Unlike the hatches, this gate is open at the start of its movement, not at its end.
        player.waitUntil([] { return isAtStart(p3Frame); }, "the sluice's gate has risen");

        player.quest(Quest::GetSymbol2);
        player.tap(symbol2PickUp);

        player.aside();
        player.tap(note1);

        player.quest(Quest::PlaceKeys);
        player.tap(zoomLkey);
        player.waitUntil([] { return isAtEnd(keyFrameStand); }, "the key stand has risen");
        // The targets are used only after the stand has risen, and each key has its own.
        player.use(Items::Key1, keyTarget01);
        player.use(Items::Key2, keyTarget02);
        player.settle();
        player.back(2);

        player.quest(Quest::PullLever);
        player.tap(zoomFountain);
        player.slide(handle, 1);
        player.waitUntil([] { return isAtEnd(portalHiddenDoor); }, "the socket's door is open");
        player.settle();

        player.quest(Quest::GetPortalKey);
        player.tap(portalKeyPickUp);
        player.back(2);

        player.quest(Quest::SolvePortalPuzzle);
        player.tap(zoomWall);
        player.inspect(zoomWallPuzzle);
        player.tap(zoomWallPuzzle);
        // All three symbols go to the same target, so the item in use tells them apart, not the
        // place tapped.
        player.use(Items::Symbol1, symbolTarget);
        player.use(Items::Symbol2, symbolTarget);
        player.use(Items::Symbol3, symbolTarget);
        player.clue({.question = "The three symbols in the socket turn a quarter at a time, each by the two buttons "
                                 "over it. Which ways must they stand, one after another, to slide out the three "
                                 "slabs of the steles beside the turntable?",
                     .puzzle = camWallPuzzle,
                     .shownIn = {camWall, camWallPuzzleCinematicR, camWallPuzzleCinematicL},
                     .answer = "Arrow, leaf and bar as each slab shows them: arrow and leaf up with the bar upright; "
                               "arrow and leaf down with the bar across; arrow and leaf pointing left with the bar "
                               "across.",
                     .notes = {"t4level7Note1"}});
        // Each run starts from where the last one left the symbols, so the three runs cannot be
        // swapped or played alone.
        for (Element* button : {button0, button2}) turn(player, button);
        player.waitUntil([] { return wasStamped(wallHint0); }, "the first slab slides out");
        player.settle();
        // Arrow and leaf go from up to down, which is two quarters and so two presses each; the
        // bar goes from upright to across with one.
        for (Element* button : {button1, button1, button3, button3, button5}) turn(player, button);
        player.waitUntil([] { return wasStamped(wallHint1); }, "the second slab slides out");
        player.settle();
        // One more quarter takes arrow and leaf from down to left. The bar already lies across and
        // is left alone.
        for (Element* button : {button1, button3}) turn(player, button);
        player.waitUntil([] { return isAtEnd(portalBase); }, "the portal has turned to the court");
        player.settle();

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

// The specialization is chosen by the level's number and must stand in the outer namespace,
// outside the unnamed one that hides the script itself.
template <>
void walkThrough<120>(Player& player) {
    Walkthrough120::play(player);
}

} // namespace tolvane
