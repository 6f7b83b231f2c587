/*
 * Plays level 3 for real: each test makes a temporary data folder, starts the level and only then
 * touches its elements, which are static fields of the level. Handles and stones are moved by
 * setting their state directly. The door follows the handles as frames run, so setHandles() steps
 * the loop, while the check of the stones reads their values at once. The save tests build a block
 * by hand with levelBlock() and either compare it with the one the level writes or give it to the
 * level to read.
 */
#include "levels/episode1/3/Level3.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "shell/ingame/InGameUI.h"
#include "shell/text/Localization.h"
#include "tests/support/Registered.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tolvane {
namespace {

using Level = Level3;

TEST(Level3, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(3);
    EXPECT_EQ(CameraControls::elementCount, 120);
    EXPECT_EQ(indexOf(Level::noteRock), 0);
    EXPECT_EQ(indexOf(Level::camMain), 57);
    // A stone's place cannot be worked out from its number: stone 25 to stone 1 is 24 numbers but
    // only 17 places, 68 to 85, so some stones are registered outside that stretch.
    EXPECT_EQ(indexOf(Level::d1s25), 68);
    EXPECT_EQ(indexOf(Level::d1s1), 85);
    EXPECT_EQ(indexOf(Level::pot6_4), 119);
    // The pad's list is in the order of the stones' numbers, not of their registration.
    EXPECT_EQ(Level::d1sList.front(), Level::d1s1);
    EXPECT_EQ(Level::d1sList.back(), Level::d1s25);
}

/// The level's block: three answer tables, each its length and its values.
Bytes levelBlock(std::span<const float> positions, std::span<const int> first, std::span<const int> second) {
    BinaryWriter writer;
    writer.writeInt32(int(positions.size()));
    for (float value : positions) writer.writeFloat(value);
    for (std::span<const int> table : {first, second}) {
        writer.writeInt32(int(table.size()));
        for (int value : table) writer.writeInt32(value);
    }
    return writer.bytes();
}

/// Sets the handles' stops as a finger would leave them, and lets the frames run.
void setHandles(std::span<const float> stops, float seconds = 2) {
    // Stops pair with handles by index, so there must be no more stops than handles. A shorter
    // span leaves the other handles as they are, and an empty one just lets time pass.
    for (std::size_t i = 0; i < stops.size(); ++i) LevelBase::stateSet(Level::handleList[i], stops[i]);
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) Loop::step();
}

// The 128 bytes are 32 fields of 4 bytes: three lengths, four handle stops and 25 indexes shared
// between the two stone tables. The block holds answers and no progress, so it must come out the
// same after a win as at the start.
TEST(Level3, ItsBlockHoldsItsOwnAnswersAndAlwaysTheSame128Bytes) {
    const TempDataFolder folder;
    startLevel(3);
    const Bytes fresh = blockOf<Level>();
    EXPECT_EQ(fresh.size(), 128u);
    EXPECT_EQ(fresh,
              levelBlock(Level::correctMainDoorPositions, Level::correctPuzzleIndexes, Level::correctPuzzleIndexesAlt));
    ASSERT_TRUE(playLevel(3).won);
    EXPECT_EQ(blockOf<Level>(), fresh);
}

TEST(Level3, ABlockWithOtherAnswersOrOtherLengthsIsRefused) {
    const TempDataFolder folder;
    startLevel(3);
    const std::array<float, 4> easyDoor{0.25f, 0, 0, 0};
    const std::array<float, 3> shortDoor{0.25f, 0.5f, 0.75f};
    const std::array<int, 13> otherPad{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::array<int, 12> outOfPad{1, 2, 3, 6, 7, 8, 16, 17, 18, 21, 22, 99};
    const std::array<int, 14> longPad{0, 4, 5, 9, 10, 11, 12, 13, 14, 15, 19, 20, 24, 24};
    // Each block is wrong in one table only: three stops instead of four, other stones, an index
    // of 99 on a pad that ends at 24, a table that is too long, and a door of the right length
    // with other stops. Lengths and values must both be checked to refuse them all.
    for (const Bytes& bad : {
             levelBlock(shortDoor, Level::correctPuzzleIndexes, Level::correctPuzzleIndexesAlt),
             levelBlock(Level::correctMainDoorPositions, otherPad, Level::correctPuzzleIndexesAlt),
             levelBlock(Level::correctMainDoorPositions, Level::correctPuzzleIndexes, outOfPad),
             levelBlock(Level::correctMainDoorPositions, longPad, Level::correctPuzzleIndexesAlt),
             levelBlock(easyDoor, Level::correctPuzzleIndexes, Level::correctPuzzleIndexesAlt),
         }) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
    }

    // Whatever a save held, the next start answers as the level does: one handle on its stop is not all four.
    startLevel(3);
    setHandles(easyDoor);
    EXPECT_FALSE(LevelBase::wasStamped(Level::door));
    setHandles(Level::correctMainDoorPositions);
    EXPECT_TRUE(LevelBase::wasStamped(Level::door));
}

TEST(Level3, EachHandleOnItsStopLiftsTheDoorALittleAndNoneLetsItSink) {
    const TempDataFolder folder;
    startLevel(3);
    // At the start the first handle already rests on its stop.
    setHandles({}, 1);
    EXPECT_NEAR(Level::door->current, 0.0625f, 0.011f);
    const std::array<float, 4> two{0.25f, 0.5f, 0, 0}, three{0.25f, 0.5f, 0.75f, 0}, none{0, 0, 0, 0};
    // Each handle on its stop is worth 0.0625 of the door, so two give 0.125 and three 0.1875. The
    // tolerance of 0.011 is far below one such share, so a miscounted handle cannot slip through.
    setHandles(two);
    EXPECT_NEAR(Level::door->current, 0.125f, 0.011f);
    setHandles(three);
    EXPECT_NEAR(Level::door->current, 0.1875f, 0.011f);
    // The height follows the handles that are on their stops now, not the highest count reached,
    // so it must fall all the way from 0.1875.
    setHandles(none);
    EXPECT_NEAR(Level::door->current, 0, 0.011f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::door));
}

TEST(Level3, AStoneThatStillMovesCountsForNeitherFigure) {
    const TempDataFolder folder;
    startLevel(3);
    // A figure is made of the stones at 0, and the stones outside it must stand at 1.
    for (int k = 0; k < 25; ++k)
        LevelBase::stateSet(Level::d1sList[k], std::ranges::count(Level::correctPuzzleIndexesAlt, k) ? 0.0f : 1.0f);
    EXPECT_TRUE(Level::checkIfButtonsAreSolved(Level::correctPuzzleIndexesAlt));
    EXPECT_FALSE(Level::checkIfButtonsAreSolved(Level::correctPuzzleIndexes));
    // One stone at 0.97 is enough to spoil the figure: the check must not round a value to the
    // nearer end.
    LevelBase::stateSet(Level::d1sList[0], 0.97f);
    EXPECT_FALSE(Level::checkIfButtonsAreSolved(Level::correctPuzzleIndexesAlt));
}

} // namespace
} // namespace tolvane
