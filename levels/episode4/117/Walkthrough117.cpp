/*
 * Plays level 117 from its opening view to the tap on the portal, by driving a Player through
 * taps, slides and item uses. The run is one straight sequence in play, split by quest calls, with
 * helpers for the moves that recur: exchanging tiles, stamping glyphs, answering a panel, riding
 * the cabin. Nearly every action that sets something moving is followed by a wait on the level's
 * own state, so the next tap meets a level that is ready for it. The order is strict, since gears
 * and keys won in one leg are spent in a later one.
 */
#include "levels/episode4/117/Level117.h"
#include "tools/player/Player.h"

#include <utility>

namespace tolvane {
namespace {

// The helpers are static and no object is ever made, so the level's elements, lists and state they
// name without a qualifier must themselves have static storage. That is also why many of the wait
// conditions can be lambdas with an empty capture list.
struct Walkthrough117 : Level117 {
    /// Each exchange sends the first tile to the place of the second.
    static void exchange(Player& player, std::initializer_list<std::pair<int, int>> pairs) {
        for (const auto& [picked, partner] : pairs) {
            player.tap(BoatTile_List[std::size_t(picked)]);
            player.tap(BoatTile_List[std::size_t(partner)]);
            // Both flags have to be clear before the next pair: a tile may occur in two pairs
            // running, as tile 1 does in {0, 1}, {1, 2}, and must have finished its first move
            // before it is picked for the second.
            player.waitUntil([] { return !swap.isPicked() && !swap.isExchanging(); }, "the tiles have changed places");
        }
    }

    static void flip(Player& player) {
        player.slide(BoatFlipLever, 1);
        // The slide leaves the lever at 1, so asking for it near 0 again holds the run until it
        // has swung back, and the timer at 0 confirms that the turn itself is over. The next
        // exchange or flip can then start at once.
        player.waitUntil([] { return boatFlipTime == 0 && closeEnough(BoatFlipLever->current, 0); },
                         "the panel has turned over");
    }

    /// Presses a selector, then stamps its glyph on the prisms, each once it has come to rest.
    static void stamp(Player& player, const Element* selector, std::initializer_list<const Element*> slots,
                      const ElementList& prisms, const ElementList& allSlots) {
        player.tap(selector);
        player.waitUntil([selector] { return closeEnough(selector->current, 1); }, "the selector is in");
        for (const Element* slot : slots) {
            // The slot's position in allSlots picks the prism, so the two lists passed in must run
            // in the same order: SlotA4 has to stand at the index in SlotAList that its prism has
            // in PrismAList.
            const Element* prism = prisms[std::size_t(Elements(allSlots).indexOf(slot))];
            // The comparison is exact, unlike the closeEnough used for levers and buttons, so a
            // prism still creeping towards its target does not count as resting.
            player.waitUntil([prism] { return prism->current == prism->target; }, "the prism rests");
            player.tap(slot);
        }
    }

    /// Pulls a panel's lever, watches its tiles light behind the opened doors, and answers on its buttons.
    static void answer(Player& player, const Memory& panel, std::span<const int> buttons) {
        player.slide(panel.lever, 1);
        // The timer also reads 0 before the sequence starts. Without this wait for a nonzero
        // value, the next one could pass immediately and the buttons would be pressed before the
        // tiles had played.
        player.waitUntil([&panel] { return panel.time != 0; }, "the doors open");
        player.waitUntil([&panel] { return panel.time == 0; }, "the lit tiles have played", 20);
        for (int n : buttons) {
            const Element* button = panel.buttons[std::size_t(n)];
            // An answer may name the same button twice in a row, as the hourglass on the long
            // panel and the disc on the top one, so each press waits until the button has come
            // back out.
            player.waitUntil([button] { return closeEnough(button->current, 0); }, "the button is out");
            player.tap(button);
        }
    }

    // The gears for the wanted floor must already be set when this is called; the floor passed in
    // only tells the wait where the cabin should end up.
    static void ride(Player& player, float floor) {
        player.slide(ElevatorLever, 1);
        player.waitUntil([floor] { return cabinStandsAt(floor) && GearZoom->usable; }, "the cabin has arrived", 40);
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.tap(LeavesNote);
        player.tap(LeavesNote);
        player.waitUntil([] { return isAtEnd(LeavesMover2); }, "the boughs are shaken aside");
        player.tap(note2);

        player.quest(Quest::SolveBoatPuzzle);
        player.tap(BoatZoom, BoatEnter);
        player.clue({.question = "In which order must the leaf tiles stand on the boat's panel, on either face of its "
                                 "turning board?",
                     .puzzle = camInBoat,
                     .shownIn = {camMain},
                     .answer = "Front face, from the left: the tiles of one, two, three and four bronze leaves; the "
                               "back face, once turned over, from the left: one, two, three and four crimson leaves; "
                               "the two blank tiles on the fixed board below",
                     .notes = {"t4level9Note1"}});
        // The three rounds of exchanges depend on each other and on the face that is turned up.
        // Tile 3 is moved in the second round and again in the third, so neither the pairs nor the
        // flips can be reordered on their own.
        exchange(player, {{0, 1}, {1, 2}, {7, 4}});
        flip(player);
        exchange(player, {{3, 7}, {6, 9}});
        flip(player);
        exchange(player, {{3, 4}});
        player.waitUntil([] { return isAtEnd(BoatPanel); }, "the panel has sunk");

        player.quest(Quest::GetGearOne);
        player.slide(BoatCtrlLever, 0);
        // The arrival of the boat is read from the element named Empty, which reaches its end when
        // the boat is at the dock; the dock is tapped only after that.
        player.waitUntil([] { return isAtEnd(Empty); }, "the boat is at the dock", 30);
        player.tap(DockZoom, StairsZoom);
        player.tap(GearPickUp_1);

        player.quest(Quest::DescendElevatorBasement);
        player.tap(GroundFloorZoom, GearZoom);
        player.clue({.question = "On which place of the cabin's gear panel must a gear be set to take the cabin down "
                                 "to the basement, and on which to take it up?",
                     .puzzle = camGearPanel,
                     .shownIn = {camGearPanel, camGroundFloor},
                     .answer = "Down: on the place marked with waves, at the ground gear's left. Up one floor: on the "
                               "place at its right (two pips); two floors: that and the one above it (three pips); "
                               "to the top, all three places on the right",
                     .notes = {"t4level9Note2"}});
        player.use(Items::GearOne, GearBase_Target);
        ride(player, Floor::Basement);

        player.quest(Quest::SolveBasementPuzzleOne);
        player.tap(Basement1);
        player.clue({.question = "Which glyphs must be stamped on each of the four prisms, and in which order?",
                     .puzzle = camB_Puzzle1,
                     .shownIn = {camB_Puzzle1},
                     .answer = "From the left: a drop; a sun; a sun, then a drop; a drop, then a sun (the first glyph "
                               "large, the second small in its corner)"});
        // The order of the passes sets the order of the glyphs on a prism. The fourth slot gets
        // button 1 here and button 2 in the next pass, a drop and then a sun; the third gets
        // button 2 first and button 1 in the last pass, a sun and then a drop.
        stamp(player, GlyphButton_1, {SlotA1, SlotA4}, PrismAList, SlotAList);
        stamp(player, GlyphButton_2, {SlotA2, SlotA3, SlotA4}, PrismAList, SlotAList);
        stamp(player, GlyphButton_1, {SlotA3}, PrismAList, SlotAList);
        player.waitUntil([] { return isAtEnd(GlyphPuzzleBLock); }, "the bar over the second board has lifted");
        player.settle();

        player.quest(Quest::SolveBasementPuzzleTwo_GetKey);
        player.back();
        player.tap(Basement2);
        player.clue({.question = "Which glyphs must be stamped on each of the nine prisms of the second board?",
                     .puzzle = camB_Puzzle2,
                     .shownIn = {camB_Puzzle2},
                     .answer = "Top row: a sun; a fish, then a drop; a sun, then a drop. Middle row: a drop; a sun, "
                               "then a fish; a drop, then a fish. Bottom row: a fish; a drop, then a sun; a fish, then "
                               "a sun"});
        // Five passes cover nine prisms because slots sharing a glyph are grouped under one press
        // of the selector. Slots with two glyphs appear in two passes, first glyph first: SlotB5
        // takes its sun here and its fish in the next pass, while SlotB6 takes its drop in the
        // third and its fish in the last.
        stamp(player, GlyphButtonB_2, {SlotB1, SlotB3, SlotB5}, PrismBList, SlotBList);
        stamp(player, GlyphButtonB_3, {SlotB7, SlotB2, SlotB9, SlotB5}, PrismBList, SlotBList);
        stamp(player, GlyphButtonB_1, {SlotB4, SlotB6, SlotB8, SlotB2, SlotB3}, PrismBList, SlotBList);
        stamp(player, GlyphButtonB_2, {SlotB8, SlotB9}, PrismBList, SlotBList);
        stamp(player, GlyphButtonB_3, {SlotB6}, PrismBList, SlotBList);
        player.waitUntil([] { return keyPickUp->usable && isAtEnd(GlyphPuzzleBPanel2); }, "the key is bared");
        player.tap(keyPickUp);

        player.quest(Quest::AscendElevatorFloor1);
        player.back();
        // The gear is still on the place that took the cabin down, so it is tapped there first and
        // then set on the place for going up.
        player.tap(GearZoom, GearBase_Target);
        player.use(Items::GearOne, Gear1st_Target);
        ride(player, Floor::First);

        player.quest(Quest::SolveMemoryPuzzleOne);
        player.tap(MemoryR);
        player.clue({.question = "Which buttons of the right-hand panel must be pressed, in which order?",
                     .puzzle = camMemoryR,
                     .shownIn = {camMemoryR},
                     .answer = "Those of the tiles as the lever lights them, as the score over the tiles shows: the "
                               "triangle, the square, the star, the disc, the square"});
        // The presses come from the level's own answer list, while the clue above spells them out
        // in words; a change to that list needs the same change in the text.
        answer(player, memories[PanelR], memoryFirstPuzzleCorrect);
        player.waitUntil([] { return isAtEnd(MemoryPuzzleLock); }, "the bar of the left panel has lifted");
        player.settle();

        player.quest(Quest::SolveMemoryPuzzleTwo_GetGearTwo);
        player.back();
        player.tap(MemoryL);
        player.clue({.question = "Which buttons of the long panel must be pressed, in which order?",
                     .puzzle = camMemoryL,
                     .shownIn = {camMemoryL},
                     .answer = "Those of the tiles as the lever lights them, as the score over the tiles shows: the "
                               "triangle, the star, the hourglass, the hourglass again and the square"});
        answer(player, memories[PanelL], memorySecondPuzzleCorrect);
        player.waitUntil([] { return GearPickUp_2->usable && isAtEnd(MemoryPuzzleL); }, "the panel has slid aside");
        player.tap(GearPickUp_2);

        player.quest(Quest::AscendElevatorFloor2_PlaceKey);
        player.back();
        player.tap(GearZoom);
        // The first gear stays where it was set for the previous ride. Two floors up needs both
        // places filled, so this gear is added and not exchanged for it; the third joins them for
        // the top.
        player.use(Items::GearTwo, Gear2nd_Target);
        ride(player, Floor::Second);
        player.tap(MemoryTop);
        // The key won at the second glyph board is spent here, before the panel's lever is pulled.
        player.use(Items::Key, keyBase);

        player.quest(Quest::SolveMemoryPuzzleThree_GetGearThree);
        player.clue({.question = "The top panel lights its tiles in turn. Which of its buttons must be pressed, in "
                                 "which order?",
                     .puzzle = camMemoryTop,
                     .shownIn = {camMemoryTop},
                     .answer = "The buttons that carry the signs of the score over the tiles, wherever they stand: "
                               "the triangle, fourth from the left; the star, third; the disc, second, twice",
                     .notes = {"t4level9Note3"}});
        answer(player, memories[PanelTop], memoryThirdPuzzleCorrect);
        player.waitUntil([] { return GearPickUp_3->usable && isAtEnd(MemoryPuzzleTop); }, "the panel has slid aside");
        player.tap(GearPickUp_3);

        player.quest(Quest::AscendElevatorFloor3);
        player.back();
        player.tap(GearZoom);
        player.use(Items::GearThree, GearTop_Target);
        ride(player, Floor::Top);

        player.aside();
        player.lookAt(PortalKeyZoom->gameObject->position());
        player.tap(PortalKeyZoom);
        // Two presses on the left button and three on the right raise the column. As presses
        // repeat, each waits for its button to be out.
        for (const Element* button : {NoteButtonL, NoteButtonL, NoteButtonR, NoteButtonR, NoteButtonR}) {
            player.waitUntil([button] { return closeEnough(button->current, 0); }, "the button is out");
            player.tap(button);
        }
        player.waitUntil([] { return isAtEnd(CollumnNote); }, "the column has risen");
        player.back();
        player.lookAt(Note3Zoom->gameObject->position());
        player.tap(Note3Zoom, note3);
        player.back();

        player.quest(Quest::GetPortalKey_PlacePortalKey);
        // This is the second visit to the same view: the first worked the buttons that raise the
        // column, and the portal key is taken only now, after the third note has been read.
        player.lookAt(PortalKeyZoom->gameObject->position());
        player.tap(PortalKeyZoom, portalKeyPickUp);
        player.back();
        // The portal stands at the cabin's back: the cabin's view is turned round to it.
        player.lookAt(portal->gameObject->position());
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

// The struct above is local to this source file, so this specialisation for level number 117 is
// the way in from outside.
template <>
void walkThrough<117>(Player& player) {
    Walkthrough117::play(player);
}

} // namespace tolvane
