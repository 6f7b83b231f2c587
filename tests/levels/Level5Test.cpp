/*
 * Checks Level5's element order, save block, button and screw figures, and a drum resumed in the
 * middle of its turn. levelBlock lays out a save block by hand, which the tests compare with the
 * level's own or feed to Level::fields, and a good block read that way fills the level's static
 * state. Because that state is shared, each test opens a TempDataFolder and then starts or plays
 * the level before it looks at an element. The last test plays the level through, keeps one save
 * taken on the way and resumes from it.
 */
#include "levels/episode1/5/Level5.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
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
#include <optional>

namespace tolvane {
namespace {

using Level = Level5;

TEST(Level5, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(5);
    // A socket in the save block holds an element's index, so a shift in this order would make a
    // stored index name another element. With 173 elements the last index is 172.
    EXPECT_EQ(CameraControls::elementCount, 173);
    EXPECT_EQ(indexOf(Level::aa), 0);
    EXPECT_EQ(indexOf(Level::camMain), 88);
    EXPECT_EQ(indexOf(Level::g1), 100);
    EXPECT_EQ(indexOf(Level::g2), 111);
    EXPECT_EQ(indexOf(Level::pot6_1), 172);
    // Lists are in the order of the numbers, not of the registration.
    EXPECT_EQ(Level::gList[1], Level::g2);
    EXPECT_EQ(Level::noteList.front(), Level::note1);
    EXPECT_EQ(Level::bpPlacementList[4], Level::bpPlacement5);
}

/// The level's block as the file lays it out: four stand figures, the sockets, the two screw figures and the keys.
Bytes levelBlock(std::span<const int> door, std::span<const int> sockets, std::span<const int> bridge,
                 std::span<const int> key) {
    BinaryWriter writer;
    // Each table is its length followed by its values, so a table of 5 takes 4 + 20 = 24 bytes.
    const auto table = [&](std::span<const int> values) {
        writer.writeInt32(int(values.size()));
        for (int value : values) writer.writeInt32(value);
    };
    table(door);
    table(Level::correctMaskFrontBridge);
    table(Level::correctMaskSecret1);
    table(Level::correctMaskSecret2);
    table(sockets);
    table(bridge);
    table(key);
    writer.writeInt32(4);
    for (bool pressed : Level::bsClicked) writer.writeBool(pressed);
    return writer.bytes();
}

// Marks each socket with elementCount, here 173, the first index that belongs to no element. Zero
// would not do, since it is the index of a real element.
std::array<int, 12> emptySockets() {
    std::array<int, 12> sockets;
    sockets.fill(CameraControls::elementCount);
    return sockets;
}

TEST(Level5, ItsBlockIs524BytesWithAnEmptySocketWrittenAsTheElementAfterTheLast) {
    const TempDataFolder folder;
    startLevel(5);
    const Bytes fresh = blockOf<Level>();
    // Four stand figures of 4 + 100 bytes make 416, the sockets 4 + 48, the two screw figures 24
    // each, and the four flags with their count 8: 416 + 52 + 48 + 8 = 524.
    EXPECT_EQ(fresh.size(), 524u);
    EXPECT_EQ(fresh, levelBlock(Level::correctMaskFrontDoor, emptySockets(), Level::weightsCorrectMaskBridge,
                                Level::weightsCorrectMaskKey));

    // Read back, a screw in a socket is that screw, and an empty socket is none.
    std::array<int, 12> sockets = emptySockets();
    sockets[3] = indexOf(Level::item_bp4);
    const Bytes stored =
        levelBlock(Level::correctMaskFrontDoor, sockets, Level::weightsCorrectMaskBridge, Level::weightsCorrectMaskKey);
    BinaryReader reader(stored);
    SaveBlock block(reader);
    Level::fields(block);
    EXPECT_EQ(Level::placedWeightsMeshes[3], Level::item_bp4);
    EXPECT_EQ(Level::placedWeightsMeshes[0], nullptr);
}

TEST(Level5, ABlockWithOtherAnswersOrWhatIsNoScrewInASocketIsRefused) {
    const TempDataFolder folder;
    startLevel(5);
    // As long as the real figure, so it is the values that must be refused here, not the length.
    std::array<int, 25> easyDoor{};
    easyDoor.fill(2);
    const std::array<int, 4> shortFigure{0, 3, 5, 6};
    const std::array<int, 5> otherFigure{0, 1, 2, 3, 4};
    std::array<int, 12> notAScrew = emptySockets(), twice = emptySockets(), outside = emptySockets();
    notAScrew[0] = indexOf(Level::aa);
    twice[0] = twice[1] = indexOf(Level::item_bp1);
    // 174 is one past the mark for an empty socket, so it is neither an element nor empty.
    outside[5] = CameraControls::elementCount + 1;
    const auto& bridge = Level::weightsCorrectMaskBridge;
    const auto& key = Level::weightsCorrectMaskKey;
    // Each block departs from a good one in a single table, so a refusal can only come from that
    // table.
    for (const Bytes& bad : {
             levelBlock(easyDoor, emptySockets(), bridge, key),
             levelBlock(Level::correctMaskFrontDoor, emptySockets(), shortFigure, key),
             levelBlock(Level::correctMaskFrontDoor, emptySockets(), bridge, otherFigure),
             levelBlock(Level::correctMaskFrontDoor, notAScrew, bridge, key),
             levelBlock(Level::correctMaskFrontDoor, twice, bridge, key),
             levelBlock(Level::correctMaskFrontDoor, outside, bridge, key),
         }) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
    }
}

TEST(Level5, OneSettingOfTheStandOpensBothWaysAndNeitherCheckerboardDoes) {
    const TempDataFolder folder;
    startLevel(5);
    const auto set = [](std::span<const int> pressed) {
        for (int i = 0; i < 25; ++i) LevelBase::stateSet(Level::gList[i], float(pressed[i]));
    };
    // Buttons 2, 3, 4, 7, 9, 10, 12, 14 to 21, 23 and 25.
    std::array<int, 25> both{};
    // The buttons are numbered from 1 and the array from 0: button 25 sets both[24].
    for (int button : {2, 3, 4, 7, 9, 10, 12, 14, 15, 16, 17, 18, 19, 20, 21, 23, 25}) both[button - 1] = 1;
    set(both);
    EXPECT_TRUE(Level::matches(Level::correctMaskFrontDoor));
    EXPECT_TRUE(Level::matches(Level::correctMaskFrontBridge));
    for (const auto& checkerboard : {Level::correctMaskSecret1, Level::correctMaskSecret2}) {
        set(checkerboard);
        EXPECT_FALSE(Level::matches(Level::correctMaskFrontDoor));
        EXPECT_FALSE(Level::matches(Level::correctMaskFrontBridge));
        EXPECT_TRUE(Level::matches(checkerboard));
    }
    // A stone on its way matches neither pressed nor released.
    set(Level::correctMaskSecret1);
    // Moves one stone halfway from a setting that has just matched, so this stone alone makes the
    // match fail.
    LevelBase::stateSet(Level::g1, 0.5f);
    EXPECT_FALSE(Level::matches(Level::correctMaskSecret1));
}

TEST(Level5, EachScrewFigureAsksForItsFiveSocketsAndNoOthers) {
    const TempDataFolder folder;
    startLevel(5);
    // Clears the sockets first, so nothing remains of the figure before. The five screws are dealt
    // out in turn, and a sixth socket gets the first screw again (5 % 5 = 0), a doubling that a
    // save block may not hold.
    const auto stand = [](std::span<const int> sockets) {
        Level::placedWeightsMeshes.fill(nullptr);
        for (std::size_t k = 0; k < sockets.size(); ++k)
            Level::placedWeightsMeshes[sockets[k]] = Level::item_bpList[k % 5];
    };
    stand(Level::weightsCorrectMaskBridge);
    EXPECT_TRUE(Level::screwsStandIn(Level::weightsCorrectMaskBridge));
    EXPECT_FALSE(Level::screwsStandIn(Level::weightsCorrectMaskKey));
    // One socket too many, then one too few: the figure needs its five filled and the rest empty.
    stand(std::array{0, 3, 5, 6, 8, 11});
    EXPECT_FALSE(Level::screwsStandIn(Level::weightsCorrectMaskBridge));
    stand(std::array{0, 3, 5, 6});
    EXPECT_FALSE(Level::screwsStandIn(Level::weightsCorrectMaskBridge));
    stand(Level::weightsCorrectMaskKey);
    EXPECT_TRUE(Level::screwsStandIn(Level::weightsCorrectMaskKey));
}

/// Keeps the save of the first frame in which a drum turns between two stops.
struct SaveWhileADrumTurns : Player::Observer {
    void afterFrame(Player&) override {
        // The first save caught is kept, and later frames leave it alone.
        if (!save.empty()) return;
        for (int s = 0; s < 3; ++s) {
            const Element* drum = Level::pillarSegments[s];
            // A negative restingStop means the drum is between stops. One that has barely left
            // zero is passed over too, so the save holds a turn clearly under way.
            if (Level::restingStop(drum) >= 0 || drum->current < 0.05f) continue;
            BinaryWriter writer;
            CameraControls::writeLevelSave(writer, 5);
            save = writer.bytes();
            drumIndex = s;
            return;
        }
    }
    Bytes save;
    int drumIndex = -1;
};

TEST(Level5, ADrumSavedInMidTurnFinishesItsTurnAndItsLeverAnswersAgain) {
    const TempDataFolder folder;
    SaveWhileADrumTurns keeper;
    // The level must be won as well, so the save comes from a playthrough that works to the end.
    ASSERT_TRUE(playLevel(5, {.observer = &keeper}).won);
    ASSERT_FALSE(keeper.save.empty());

    resumeLevel(5, keeper.save);
    Loop::step();
    // The keeper holds an index, not a pointer, so the same number finds both the drum and its
    // lever in the resumed level.
    Element* drum = Level::pillarSegments[keeper.drumIndex];
    ASSERT_LT(Level::restingStop(drum), 0) << "the save holds the drum between two stops";
    // Read after a single frame, while the turn is unfinished, to show afterwards which way the
    // drum went.
    const float before = drum->current;
    runFor(1);
    const int stop = Level::restingStop(drum);
    // Stop 0 would mean that the drum fell back to its start instead of finishing the turn.
    ASSERT_GT(stop, 0);
    EXPECT_GT(drum->current, before) << "it goes on the way it was turning";

    // Its lever turns it on by another quarter.
    Element* lever = Level::pillarLevers[keeper.drumIndex];
    runFor(1.5f);
    // onTap takes no argument, so the focus tells it which lever is meant; it is cleared again
    // right after the tap.
    lever->focused = true;
    Level::onTap();
    lever->focused = false;
    runFor(1);
    // The remainder wraps the count: stop 1 leads to 2, and the last stop leads back to 0.
    EXPECT_EQ(Level::restingStop(drum), (stop + 1) % Level::PillarStops);
}

} // namespace
} // namespace tolvane
