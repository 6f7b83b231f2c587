/*
 * Plays the third level from its start to the portal through a Player, along one fixed route.
 * Order matters: doors, stairs and flap must give way before the steps behind them, and some
 * places are first checked to be out of reach. Clue answers and solving moves draw on the same
 * tables, so they agree.
 */
#include "levels/episode1/3/Level3.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

// Deriving from Level3 lets these static methods name its elements and answers directly; no object
// is made here.
struct Walkthrough3 : Level3 {
    /// A stone turns its left neighbour too, so each row is set from its right end: a tap there puts the last stone
    /// right, and what it does to the next is put right by the tap after.
    static void setPad(Player& player, std::span<const int> lit) {
        for (int row = 0; row < 5; ++row)
            for (int column = PadColumns - 1; column >= 0; --column) {
                // Stones count row by row: with five columns, row 2, column 3 is stone 13. One
                // already right is skipped, since a tap would turn it.
                const int k = row * PadColumns + column;
                if ((d1sList[k]->current > 0.5f) == (lit[k] != 0)) continue;
                player.tap(d1sList[k]);
                // The next pass reads the left neighbour this tap has set turning; read before it
                // rests, `current` could lie on the wrong side of 0.5.
                player.waitUntil([] { return std::ranges::none_of(d1sList, isAnimating); }, "the stones rest");
            }
    }

    // Gives 1 for lit and 0 for dark: {0, 6} leaves 23 lit. Indexes must lie within 0 to 24, as
    // nothing checks them.
    static std::array<int, 25> lights(std::span<const int> dark) {
        std::array<int, 25> lit;
        lit.fill(1);
        for (int k : dark) lit[k] = 0;
        return lit;
    }

    /// Where the two handles of a post rest, as the stones beside the way draw them: each groove's notches counted
    /// from the top.
    static std::string handleAnswer(std::span<const float> stops, int left, int right) {
        // The cast drops the fraction and the 1 starts the count at one: were HandleStops 5, a
        // stop of 0.5 would give int(2.5) + 1 = 3. A stop of 1 would overshoot to HandleStops + 1.
        const auto notch = [&](int handle) { return int(stops[std::size_t(handle)] * HandleStops) + 1; };
        return fmt::format("left handle on notch {} of 5 from the top, right handle on notch {}", notch(left),
                           notch(right));
    }

    static void play(Player& player) {
        player.aside();
        player.expectOutOfReach(inZoom);
        player.tap(leftZoom, noteRock, note2);
        player.back();

        player.quest(Quest::AdjustLevers);
        player.inspect(leftZoom);
        player.clue({.question = "Where must the two handles of this post rest to raise the great door? Count each "
                                 "groove's notches from the top.",
                     .puzzle = camLeftSlider,
                     .shownIn = {camLeft},
                     .answer = handleAnswer(correctMainDoorPositions, 0, 3),
                     .notes = {"t1level2Note2"}});
        player.tap(leftSlider);
        // Stops are indexed across both posts: 0 and 3 left, 1 and 2 right. The first left handle
        // is not slid here, so the run counts on it resting right already.
        player.slide(leftTwoHandle, correctMainDoorPositions[3]);
        player.back();
        player.inspect(rightZoom);
        player.clue({.question = "Where must the two handles of this post rest to raise the great door? Count each "
                                 "groove's notches from the top.",
                     .puzzle = camRightSlider,
                     .shownIn = {camRight},
                     .answer = handleAnswer(correctMainDoorPositions, 1, 2),
                     .notes = {"t1level2Note2"}});
        player.tap(rightSlider);
        player.slide(rightOneHandle, correctMainDoorPositions[1]);
        player.slide(rightTwoHandle, correctMainDoorPositions[2]);
        player.waitUntil([] { return wasStamped(door); }, "the door rises");
        player.settle();
        player.back();

        player.quest(Quest::CrossBridge);
        player.tap(forwardZoom, inZoom, item_Ladders, stairOneZoom);
        // Before the repair this tap must leave the camera at the first flight; the same zoom is
        // tapped again for the climb once it is mended.
        player.tap(stairTwoZoom);
        player.expect(CameraControls::getCurrentCamera() == camStairOne, "the broken flight cannot be climbed");
        player.use(Items::BrokenStair, repairArea);

        player.quest(Quest::SolveKeyPad);
        player.back();
        player.inspect(buttonsZoom);
        player.tap(stairOneZoom, stairTwoZoom, stairThreeZoom);
        player.pauseQuest();

        player.aside();
        player.tap(holeZoom, note1);
        player.back();

        player.quest(Quest::SolveKeyPad);
        player.tap(doorZoom1);
        // These two are tapped only after doorOne has reached its end, and doorZoom3 and item_Key
        // likewise only after doorTwo.
        player.expectOutOfReach(doorZoom2);
        player.expectOutOfReach(item_Cog);
        player.tap(puzzleZoom);
        player.clue({.question =
                         "Which of the pad's twenty-five stones must shine to open the door of the upper court? "
                         "Draw the five rows, X for shining and . for dark.",
                     .puzzle = camPuzzle,
                     .shownIn = {camButtons},
                     .answer = gridAnswer(lights(correctPuzzleIndexesAlt), PadColumns) +
                               "\n(or the same figure the other way round: X and . swapped)"});
        setPad(player, lights(correctPuzzleIndexesAlt));
        player.waitUntil([] { return isAtEnd(doorOne); }, "the upper court is open");
        player.settle();

        player.quest(Quest::GetKey);
        player.back();
        player.tap(doorZoom2);
        player.expectOutOfReach(doorZoom3);
        player.expectOutOfReach(item_Key);
        player.tap(item_Cog);
        player.use(Items::DoorKey, keyPlacement2);
        player.waitUntil([] { return isAtEnd(doorTwo); }, "the second door is open");
        player.tap(doorZoom3, item_Key);

        player.quest(Quest::UseKey);
        player.use(Items::Key, portalPlacement);

        // The case's chart, set on the handles, opens the flap over the third note.
        player.aside();
        player.expectOutOfReach(note3);
        player.backTo(camMain);
        player.clue({.question = "The case in the upper court charts the four handles of the two posts by the great "
                                 "door. Where must each of them rest to open the flap over the third page? Count each "
                                 "groove's notches from the top.",
                     .puzzle = camLeftSlider,
                     .shownIn = {camDoorTwo, camRightSlider},
                     .answer = "left post: " + handleAnswer(flapPositions, 0, 3) +
                               "\nright post: " + handleAnswer(flapPositions, 1, 2),
                     .notes = {"t1level2Note3"}});
        // The flap wants its own setting of the same handles, so all four are slid, after the door
        // has risen.
        player.tap(leftSlider);
        player.slide(leftOneHandle, flapPositions[0]);
        player.slide(leftTwoHandle, flapPositions[3]);
        player.back();
        player.tap(rightSlider);
        player.slide(rightOneHandle, flapPositions[1]);
        player.slide(rightTwoHandle, flapPositions[2]);
        player.waitUntil([] { return isAtEnd(flap); }, "the flap is open");
        player.settle();
        player.back();
        // Going back to camMain gave up the way in, so it is walked again, without the repair or
        // the pad.
        player.tap(forwardZoom, inZoom, stairOneZoom, stairTwoZoom, stairThreeZoom, doorZoom1, doorZoom2, doorZoom3);
        player.tap(note3);
        player.tap(portal);
    }
};

} // namespace

// Walkthrough3 is local to this file; this specialization is the way in from outside.
template <>
void walkThrough<3>(Player& player) {
    Walkthrough3::play(player);
}

} // namespace tolvane
