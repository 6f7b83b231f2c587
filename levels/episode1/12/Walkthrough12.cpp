/*
 * Plays level 12 from its first symbol to the final tap on the portal by sending touches through
 * the Player it is given. play runs one fixed sequence, in which each stage leans on what earlier
 * ones left behind: items picked up, which zooms are open, and whether the lift is up or down.
 * Waits on the level's own elements hold the script until a movement has gone far enough for the
 * next touch. The small helpers pump, ride, turnHome and handClue cover the gestures that recur.
 */
#include "levels/episode1/12/Level12.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from Level12 lets the static functions name the level's elements and constants
// unqualified. No instance is made here.
struct Walkthrough12 : Level12 {
    /// Full strokes of a pump in one touch: up to the top and down to the bottom, as a person works a pump.
    static void pump(Player& player, const Element* handle, int strokes) {
        // The two moves of a stroke cancel out, so the finger ends where it pressed, however many
        // strokes are asked for.
        constexpr float Stroke = 1.3f;
        player.press(handle);
        for (int k = 0; k < strokes; ++k) {
            player.moveBy({0, Stroke});
            player.moveBy({0, -Stroke});
        }
        player.release();
    }

    /// Sends the lift up or down with its lever, waits until it is there, and sets the lever back on its middle stop.
    static void ride(Player& player, bool up) {
        // The lever runs opposite to its flag: 0 sends the lift up and 1 sends it down, with 0.5
        // between them.
        player.slide(elevatorLever, up ? 0 : 1);
        player.waitUntil([up] { return up ? liftIsUp() : elevator->current <= 0; },
                         up ? "the lift is up" : "the lift is down", 40);
        player.slide(elevatorLever, 0.5f);
        player.settle();
    }

    /// Turns a spinner home the short way round: a drag to the right turns it clockwise, to the left back.
    static void turnHome(Player& player, const Element* spinner) {
        // The division takes one unit of drag as 0.4 of a turn. At 0.8 the turn left is 0.2, a
        // drag of 0.5 to the right; at 0.3 it is -0.3, a drag of 0.75 to the left. Exactly 0.5
        // goes left.
        const float turn = spinner->current > 0.5f ? 1 - spinner->current : -spinner->current;
        player.drag(spinner, {turn / 0.4f, 0});
        player.waitUntil([spinner] { return selectedHotspot(spinner, spinnerHotspots) == 0; }, "the spinner is home");
    }

    /// The marks under each hand's rail, from the left: the hand must rest over one of them.
    static constexpr std::array<std::string_view, 5> handMarks{"the triangle", "the square", "the diamond", "the ring",
                                                               "the cross of bars"};

    static void handClue(Player& player, int k, Element* view) {
        // The board over the hall's door gives every hand's sign: look up at it from the cab first.
        player.lookAt({0, 18, 61});
        const std::string question = "Each of the three hands slides along a rail over five signs, and carries its "
                                     "number in dots. Over which sign must hand " +
                                     std::to_string(k + 1) + " rest?";
        // The same handAnswers entry picks the name here and the rail position from handStops in
        // play, so handMarks must keep the order of those stops. An entry of 2 reads "over the
        // diamond". k counts from 0, while the question shows k + 1.
        player.clue({.question = question,
                     .puzzle = view,
                     .shownIn = {camInside},
                     .answer = "over " + std::string(handMarks[std::size_t(handAnswers[std::size_t(k)])]),
                     .notes = {"t1level12Note2"}});
    }

    static void play(Player& player) {
        player.quest(Quest::GetSymbol4);
        player.tap(item_symbol4);

        player.quest(Quest::GetRing);
        player.tap(groundPuzzleZoom);
        pump(player, p1, 3);
        // The pump is worked through p1, but progress is read from p4, the part that has to rise
        // past the threshold.
        player.waitUntil([] { return p4->current > StoneFreesRing; }, "the ring's stone is up");
        player.tap(item_ringKeyPickup);

        player.aside();
        player.tap(note2Rock);
        player.waitUntil([] { return isAtEnd(note2Rock); }, "the slab has slid away");
        player.tap(note2);

        player.quest(Quest::OpenDoor);
        player.back();
        // Checked while the door is still shut; the same zoom is tapped once frontDoor has reached
        // its end.
        player.expectOutOfReach(insideZoom);
        player.tap(frontDoorZoom);
        player.use(Items::Ring, screw);
        player.waitUntil([] { return isAtEnd(frontDoor); }, "the door is open");

        player.quest(Quest::GetRaiser);
        player.tap(insideZoom, leftMachineZoom, item_raiserPickup);

        player.quest(Quest::OpenElevatorCover);
        player.use(Items::Raiser, placeRaiser);
        pump(player, leftRaiserP, 7);
        // Steps out of frontDoorZoom, insideZoom and leftMachineZoom, which is why the way back to
        // the machine later taps all three again.
        player.back(3);
        player.tap(blockPuzzleZoom);
        player.slide(liftActivator, 1);
        player.waitUntil([] { return isAtEnd(elevatorCover); }, "the lift's cover is open");
        player.settle();

        player.quest(Quest::GetSymbol6);
        player.tap(item_symbol6);

        player.quest(Quest::GetSymbol3);
        player.back();
        // The last tap takes the raiser back out of the left machine, because the top pump needs
        // it too.
        player.tap(frontDoorZoom, insideZoom, leftMachineZoom, raiserLeft);
        player.back();
        player.expectOutOfReach(topChestZoom);
        ride(player, true);
        player.tap(item_symbol3);

        player.quest(Quest::LowerChest);
        player.tap(topChestZoom);
        player.expectOutOfReach(item_symbol1);
        player.use(Items::Raiser, placeRaiserTop);
        pump(player, topP, 9);
        // Held down while the raiser carries the chest, the lever draws the holder from under it.
        player.press(topLever);
        player.moveBy({0, -2.4f});
        // The lever is released only after this wait, so it stays held until the holder is more
        // than half drawn.
        player.waitUntil([] { return topHolder->current > 0.5f; }, "the holder is drawn", 5);
        player.release();
        player.waitUntil([] { return chest->current < LoweredBelow; }, "the chest is down");

        player.quest(Quest::GetSymbol1);
        // Being below LoweredBelow and the symbol being usable are separate conditions, so each
        // gets its own wait.
        player.waitUntil([] { return item_symbol1->usable; }, "the chest is low enough");
        player.tap(item_symbol1);

        player.quest(Quest::SolveFirstHand);
        player.back();
        ride(player, false);
        handClue(player, 0, camHand1);
        player.tap(hand1Zoom);
        player.slide(hand1, handStops[std::size_t(handAnswers[0])]);
        player.settle();
        player.back();

        player.quest(Quest::SolveSecondHand);
        handClue(player, 1, camHand2);
        player.tap(hand2Zoom);
        player.slide(hand2, handStops[std::size_t(handAnswers[1])]);
        player.settle();
        player.back();

        player.quest(Quest::SolveThirdHand);
        handClue(player, 2, camHand3);
        player.tap(hand3Zoom);
        player.slide(hand3, handStops[std::size_t(handAnswers[2])]);
        player.settle();
        player.back();

        player.quest(Quest::GetSymbol5);
        ride(player, true);
        player.tap(topLeftZoom, item_symbol5);

        player.quest(Quest::SolveRotations);
        player.clue({.question = "Each of the seven spinners in the row turns a sixth at a tap and carries a piece of "
                                 "channel. How must they stand to open what they guard?",
                     .puzzle = camTopLeft,
                     .shownIn = {camTopLeft},
                     .answer = "each with its channel lined up with the fixed channel, so that one channel runs "
                               "through from the left end to the right"});
        // Spinners already at hotspot 0 are left untouched, so the loop works from any starting
        // arrangement.
        for (const Element* spinner : spinners)
            if (selectedHotspot(spinner, spinnerHotspots) != 0) turnHome(player, spinner);
        player.waitUntil([] { return rotator->usable; }, "the stone of symbols turns");
        player.settle();

        player.quest(Quest::GetSymbol2);
        player.back();
        player.tap(climbPortal, item_symbol2);

        player.quest(Quest::GetChestKey);
        player.back();
        player.tap(topChestZoom);
        // All six symbols have been collected by now, in the order 4, 6, 3, 1, 5, 2. The item at
        // index k of correctSlots goes into the slot at the same index, so the two arrays must
        // stay parallel.
        for (int k = 0; k < SymbolCount; ++k) player.use(correctSlots[std::size_t(k)], slots[std::size_t(k)]);
        player.waitUntil([] { return isAtEnd(puller); }, "the puller is out");
        player.tap(item_bp4);

        player.quest(Quest::GetKey);
        // A second height limit, apart from LoweredBelow: the chest key is used only once the
        // chest has sunk under this one.
        player.waitUntil([] { return chest->current < ChestOpensBelow; }, "the chest is down");
        player.use(Items::ChestKey, slot);
        player.waitUntil([] { return isAtEnd(item_portalKey); }, "the key is out");
        player.tap(item_portalKey);

        // The three pump handles up at once open the cupboard in the hall: the top one, the left machine's, and last
        // the ground's.
        player.aside();
        player.tap(note1);
        player.expectOutOfReach(note3);
        player.clue({.question = "The workshop has three pumps, each with a handle that rides up and down its post. "
                                 "How must they stand to open the small cupboard in the hall?",
                     .puzzle = camGroundPuzzle,
                     .shownIn = {camActionFlap},
                     .answer = "all three handles up at the same time",
                     .notes = {"t1level12Note1"}});
        // pump leaves a handle down, so each is now slid to 1 and left there. Starting at the top,
        // where the player already stands, means a single ride down reaches the other two.
        player.slide(topP, 1);
        player.back();
        ride(player, false);
        player.tap(leftMachineZoom);
        player.slide(leftRaiserP, 1);
        player.back(3);
        player.tap(groundPuzzleZoom);
        player.slide(p1, 1);
        player.waitUntil([] { return isAtEnd(flap); }, "the cupboard is open");
        player.settle();
        player.back();
        player.tap(frontDoorZoom, insideZoom, note3);

        player.quest(Quest::UseKey);
        // The taps that led to note3 left the player inside, within reach of the lift's lever.
        ride(player, true);
        player.tap(climbPortal);
        player.use(Items::Key, portalPlacement);
        player.tap(portal);
    }
};

} // namespace

// Explicit specialisation for level 12. It is the way in from outside, since Walkthrough12 sits in
// an unnamed namespace and can't be named from other source files.
template <>
void walkThrough<12>(Player& player) {
    Walkthrough12::play(player);
}

} // namespace tolvane
