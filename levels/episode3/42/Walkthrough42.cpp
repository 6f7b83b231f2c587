#include "levels/episode3/42/Level42.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <string>

namespace tolvane {
namespace {

struct Walkthrough42 : Level42 {
    /// Holds a lever over until its stair has risen past `past`, and lets go for the stair to settle on its step.
    static void raise(Player& player, const Element* zone, const Element* stair, float past) {
        player.press(zone);
        player.moveBy({0.35f, 0}, 2);
        player.waitUntil([=] { return stair->current >= past; }, "the stair has risen");
        player.release();
        player.waitUntil([=] { return stair->current == stair->commited && !stair->focused; }, "the stair has settled");
    }

    /// The columns from the lowest step to the highest, by their pips, and the step of each.
    static std::string columnOrder() {
        std::array<int, 4> order{0, 1, 2, 3};
        std::ranges::sort(order, {}, [](int i) { return ColumnSteps[std::size_t(i)]; });
        std::string lowest, steps;
        for (int i : order) lowest += (lowest.empty() ? "" : ", ") + std::to_string(i + 1);
        for (int i = 0; i < 4; ++i)
            steps += (steps.empty() ? "" : ", ") + std::string("column ") + std::to_string(i + 1) + " on step " +
                     std::to_string(ColumnSteps[std::size_t(i)]);
        return "From the lowest to the highest: columns " + lowest + " (" + steps +
               ", of steps 0 at the bottom to 4 at the top)";
    }

    static void play(Player& player) {
        player.aside();
        player.waitUntil([] { return CameraControls::cameraStack.back().reference == camDoor1; }, "the flight is over");
        player.settle();
        player.tap(note1);
        player.expectOutOfReach(courtyardZoom);

        // Each pulley let go past half its way runs home by itself; with both home the gate rises.
        player.quest(Quest::OpenDoor);
        player.slide(leftPulley, 0.7f);
        player.expectOutOfReach(courtyardZoom);
        player.slide(rightPulley, 0.7f);
        player.waitUntil([] { return isAtEnd(doorStart); }, "the gate is up");

        // A boulder by the hauling house rolls aside from the second note.
        player.aside();
        player.tap(courtyardZoom);
        player.expectOutOfReach(note2);
        player.tap(rockMover);
        player.waitUntil([] { return isAtEnd(rockMover); }, "the boulder has rolled aside");
        player.tap(note2);

        player.quest(Quest::PlaceDisc);
        player.tap(upStairsZoom);
        player.tap(item_Weight);
        player.back();
        player.tap(rightDoorZoom);
        player.use(Items::Weight, weightPlace);
        player.waitUntil([] { return isAtEnd(doorRight1); }, "the first door is open");

        // The disc waits on the first ring; each ring pulled out lets it down to the next one still in.
        player.quest(Quest::DiscPuzzle);
        player.slide(sliderRing1, 1);
        player.waitUntil([] { return ringMover->current == sliderMins[2]; }, "the disc rests on the third ring");
        player.slide(sliderRing3, 1);
        player.waitUntil([] { return ringMover->current == sliderMins[3]; }, "the disc rests on the fourth ring");
        player.slide(sliderRing4, 1);
        player.waitUntil([] { return isAtEnd(doorRight2); }, "the second door is open");

        // The third column is the pump's handle: worked up and down for long enough it lifts the small door at the
        // cliff's foot.
        player.aside();
        player.back();
        player.expectOutOfReach(note3);
        player.press(column3);
        for (int stroke = 0; stroke < 12 && !wasStamped(doorSecret); ++stroke) {
            player.moveBy({0, 2.5f}, 8);
            player.moveBy({0, -2.5f}, 8);
        }
        player.release();
        player.waitUntil([] { return isAtEnd(doorSecret); }, "the small door is up");
        player.tap(note3);

        // The carving in the house shows the columns' steps; the holder waits under its hatches.
        player.quest(Quest::ColumnPuzzle);
        player.tap(rightDoorZoom, insideRightZoom);
        player.expectOutOfReach(portalSmallDoor);
        player.wait(1);
        player.back(2);
        player.clue({.question = "The four columns of the court, numbered by their pips, each slide up and down to one "
                                 "of five steps. How high must each stand, from the lowest to the highest?",
                     .puzzle = camCourtyard,
                     .shownIn = {camHint},
                     .answer = columnOrder(),
                     .notes = {"t3level2Note3"}});
        const Element* columns[] = {column1, column2, column3, column4};
        for (std::size_t i = 0; i < 4; ++i) {
            const float step = hotspots5[std::size_t(ColumnSteps[i])].position;
            player.slide(columns[i], step);
            player.waitUntil([=] { return columns[i]->current == step; }, "the column is on its step");
        }
        player.waitUntil([] { return isAtEnd(portalHolderRiser); }, "the holder is up");
        player.tap(rightDoorZoom, insideRightZoom);
        player.slide(portalSmallDoor, 0.9f);
        player.waitUntil([] { return item_Portal->usable; }, "the key is free");

        player.quest(Quest::RaiseStepsAndUseKey);
        player.tap(item_Portal);
        player.back(2);
        player.tap(upStairsZoom);
        player.clue({.question =
                         "Each of the three blocks below the portal's shelf rises in its shaft by the lever "
                         "that wears its pips, to one of four heights, 0 at the bottom to 3 at the top. How high "
                         "must each block stand to make a stair up to the shelf?",
                     .puzzle = camStairsTop,
                     .shownIn = {camStairsTop},
                     .answer = "Block 1 (one pip) at " + std::to_string(StairSteps[0]) + ", block 2 at " +
                               std::to_string(StairSteps[1]) + ", block 3 at " + std::to_string(StairSteps[2]),
                     .notes = {"t3level2Note3"}});
        raise(player, lever3Help, stairs1, 0.3f);
        raise(player, lever2Help, stairs2, 0.64f);
        raise(player, lever1Help, stairs3, 0.97f);
        player.back();
        player.tap(stairsZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<42>(Player& player) {
    Walkthrough42::play(player);
}

} // namespace tolvane
