/*
 * These tests cover the level's timed key presses, the layout of its save block and what a restore
 * does to a key that was held. The level keeps its state in statics, so tests that touch elements
 * or the block start or play the level first, while those of pure tables and matching do not.
 * Block builds the bytes by hand and load() passes them through Level::fields, the same function
 * that writes them, so the two descriptions of the format check each other.
 */
#include "levels/episode1/10/Level10.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Time.h"
#include "shell/text/Localization.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tolvane {
namespace {

using Level = Level10;
using Signal = Level::Signal;

TEST(Level10, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(10);
    // With 213 elements the last index is 212, checked below as pot6_4. An element added or moved
    // in between shifts the indices after it, and with them the meaning of existing saves.
    EXPECT_EQ(CameraControls::elementCount, 213);
    EXPECT_EQ(indexOf(Level::camLeftBVia), 0);
    EXPECT_EQ(indexOf(Level::j1), 114);
    EXPECT_EQ(indexOf(Level::b1), 169);
    EXPECT_EQ(indexOf(Level::pot6_4), 212);
    // The lists follow the numbers in the names, not the order of registration.
    EXPECT_EQ(Level::hList.front(), Level::h1);
    EXPECT_EQ(Level::bList.back(), Level::b9);
    EXPECT_EQ(Level::potList.size(), 8u);
}

TEST(Level10, APressFitsASignalByItsLength) {
    const std::array<Signal, 1> shortOne{Signal::Short}, longOne{Signal::Long};
    struct Case {
        float seconds;
        bool isShort, isLong;
    };
    // The rows stand on both sides of the limits: LongPressFrom is itself long, LongestPress
    // already fits neither signal, and -1, the mark of an empty slot, fits neither as well.
    for (const Case& press : {Case{0, true, false},
                              {0.54f, true, false},
                              {Level::LongPressFrom, false, true},
                              {7.9f, false, true},
                              {Level::LongestPress, false, false},
                              {-1, false, false}}) {
        const std::array<float, 1> presses{press.seconds};
        EXPECT_EQ(Level::matches(presses, shortOne), press.isShort) << press.seconds;
        EXPECT_EQ(Level::matches(presses, longOne), press.isLong) << press.seconds;
    }
    // A key remembers only its last presses: of short, long, long, short, long, short, short the last four are the
    // first key's figure.
    EXPECT_TRUE(Level::matches(std::array{0.2f, 1.0f, 0.3f, 0.1f}, Level::signals1Key));
    // Three right presses after an empty slot are not enough, as the -1 cannot stand in for the
    // short press that opens the figure.
    EXPECT_FALSE(Level::matches(std::array{-1.0f, 1.0f, 0.3f, 0.1f}, Level::signals1Key));
}

/// The level's block as the game writes it, from the values given.
struct Block {
    float showLaser = -1;
    // Indexed by key number less one, with -1 for a key that is not held. The block does not store
    // them in this order: bytes() writes 0, 2, 1, 3.
    std::array<float, 4> starts{-1, -1, -1, -1};
    // Vectors, where the level has arrays of fixed length, so that a test can also build a history
    // of the wrong length. The right lengths are 4, 5 for signals2B and 7 for signals4.
    std::vector<float> signals1 = std::vector<float>(4, -1), signals3 = signals1, signals2A = signals1,
                       signals2B = std::vector<float>(5, -1), signals4 = std::vector<float>(7, -1);

    Bytes bytes() const {
        BinaryWriter writer;
        // A count goes before the values, so a history of four takes 4 + 16 = 20 bytes.
        const auto history = [&](const std::vector<float>& presses) {
            writer.writeInt32(int(presses.size()));
            for (float value : presses) writer.writeFloat(value);
        };
        writer.writeFloat(showLaser);
        writer.writeFloat(starts[0]);
        history(signals1);
        writer.writeFloat(starts[2]);
        history(signals3);
        writer.writeFloat(starts[1]);
        history(signals2A);
        history(signals2B);
        writer.writeFloat(starts[3]);
        history(signals4);
        return writer.bytes();
    }
};

// Overwrites the level's static state with the block, or throws DataError when a field is refused.
void load(const Bytes& bytes) {
    BinaryReader reader(bytes);
    SaveBlock block(reader);
    Level::fields(block);
}

TEST(Level10, ItsBlockReadsBackWhatItWrote) {
    const TempDataFolder folder;
    startLevel(10);
    Block block;
    block.showLaser = 3;
    block.signals3 = {0.2f, 0.3f, 1.2f, 0.1f};
    // Long, short, short, short, long: the figure that signals2BKey is expected to hold.
    block.signals2B = {1, 0.1f, 0.1f, 0.1f, 1};
    load(block.bytes());
    EXPECT_EQ(Level::showLaser, 3);
    EXPECT_EQ(Level::signals3, (std::array{0.2f, 0.3f, 1.2f, 0.1f}));
    EXPECT_TRUE(Level::matches(Level::signals2B, Level::signals2BKey));

    BinaryWriter writer;
    SaveBlock written(writer);
    Level::fields(written);
    EXPECT_EQ(writer.bytes(), block.bytes());
}

TEST(Level10, ABlockThatTheGameCannotHaveWrittenIsRefused) {
    const TempDataFolder folder;
    startLevel(10);
    // One flaw to a block, so that no refusal can hide another: three wrong counts (3 for 4, 6 for
    // 5, 1000 for 7), two negatives that are not the -1 for none, and a NaN, which any plain
    // comparison with a limit answers with false.
    std::vector<Block> bad(6);
    bad[0].signals1.pop_back();
    bad[1].signals2B.push_back(0.1f);
    bad[2].signals4.assign(1000, 0.1f);
    bad[3].signals3[1] = -4;
    bad[4].showLaser = -2;
    bad[5].signals2A[0] = NAN;
    for (const Block& block : bad) EXPECT_THROW(load(block.bytes()), DataError);
    Block absent;
    absent.signals1.clear();
    Bytes bytes = absent.bytes();
    const int none = -1;
    // The count of signals1 lies at byte 8, after showLaser and the first start. Block cannot
    // write a negative count itself, so it is patched in over the 0 of the emptied history.
    std::memcpy(bytes.data() + 8, &none, sizeof none);
    EXPECT_THROW(load(bytes), DataError);
}

/// The level's save at the moment when the first key is held down in the walkthrough.
struct HoldTheKey : Player::Observer {
    void afterFrame(Player& player) override {
        // Only the first frame that qualifies is kept. The history is copied in that same frame,
        // before the release can add the press to it.
        if (!save.empty() || Level::signal1 < 0 || !player.isFingerDown()) return;
        BinaryWriter writer;
        CameraControls::writeLevelSave(writer, 10);
        save = writer.bytes();
        history = Level::signals1;
    }
    Bytes save;
    std::array<float, 4> history{};
};

TEST(Level10, AKeyHeldWhenTheGameWasLeftIsLetGoWithIt) {
    const TempDataFolder folder;
    HoldTheKey holder;
    ASSERT_TRUE(playLevel(10, {.observer = &holder}).won);
    // The patch below writes into this buffer, which must not be empty.
    ASSERT_FALSE(holder.save.empty());

    // The press began on the clock of a program that had run far longer than this one will have.
    const float later = Time::now() + 1000;
    // Byte 12 of the whole level save is the first key's start, which stands at byte 4 in the bare
    // block.
    std::memcpy(holder.save.data() + 12, &later, sizeof later);
    resumeLevel(10, holder.save);
    Loop::step();
    for (float start : {Level::signal1, Level::signal2, Level::signal3, Level::signal4}) EXPECT_EQ(start, -1);
    // The interrupted press is dropped and not recorded: the history is what it was while the key
    // was down.
    EXPECT_EQ(Level::signals1, holder.history);

    // The next release of the key is a press that began when it was touched, not one of minus a thousand seconds.
    Level::button->focused = true;
    // The release is called directly, without a finger, so the focus is set by hand around it. The
    // press has next to no length and counts as short, hence the stamp on blinkShort1.
    Level::onDrag(InteractionEventType::DragEnd);
    Level::button->focused = false;
    EXPECT_GE(Level::signals1.back(), 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::blinkShort1));
}

TEST(Level10, EachGridsFigureIsOnTheBoardAtItsPullersStops) {
    // The row expected for each grid's pair of stops, in the order of gridPullers: the first
    // grid's pair must lead to row 2.
    const std::array<int, 3> rows{2, 1, 3};
    for (std::size_t grid = 0; grid < 3; ++grid)
        EXPECT_EQ(Level::boardRow(Level::gridPullers[grid][0], Level::gridPullers[grid][1]), rows[grid]);
}

} // namespace
} // namespace tolvane
