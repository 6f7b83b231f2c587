/*
 * Checks how a player's save is loaded, written back and replaced from bytes, by comparing whole
 * PlayerSave values and whole files. sampleSave returns a file together with the save it must read
 * as, so a test can alter the bytes and still know the answer. PlayerSave keeps its state in
 * static members, so the fixture forgets it before a test and startWith forgets it again before
 * loading another file. The tests then look at the save, the .damaged copy beside it, the log and
 * what is queued for the cloud.
 */
#include "shell/save/PlayerSave.h"

#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "shell/services/GameServices.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

/// A file as that version of the game wrote it, with no field at its default, and what it must read as.
std::pair<Bytes, PlayerSave> sampleSave(int version) {
    BinaryWriter file;
    PlayerSave save;
    // Fills the array in the expected save and writes the same bytes to the file, so the two
    // cannot drift apart. The scalar fields get this by being assigned inside the write call.
    const auto writeFilled = [&](auto& array, std::uint8_t value) {
        array.fill(value);
        file.writeBytes(array);
    };
    file.writeInt32(version);
    file.writeUInt32(save.reserved1 = 77);
    for (bool* flag : {&save.musicEnabled, &save.soundEnabled, &save.reserved2}) file.writeBool(*flag = false);
    writeFilled(save.levelFinished, 1);
    writeFilled(save.notesCollected, 2);
    writeFilled(save.reserved3, 3);
    // A later version only appends, so the order of these steps is the file layout: a version 3
    // file holds the version 1 fields, then the play time, then four strings.
    if (version >= 2) file.writeDouble(save.playTime = 12.5);
    if (version >= 3) {
        file.writeString(save.lastFrontImageURL = "front");
        file.writeString(save.lastEndImageURL = "end");
        file.writeString(save.lastPromoImageURL = std::string(200, 'p'));
        file.writeString(save.lastAdImageURL = "ad");
    }
    if (version >= 4) file.writeUInt32(std::uint32_t(save.useGameServices = GameServicesState(2)));
    if (version >= 5) {
        for (bool* flag : {&save.reserved4, &save.startedLevel1, &save.promoWasClicked}) file.writeBool(*flag = true);
        // The final 1 shows that the value stays an integer: doubles of this size are 128 apart,
        // so a detour through one would lose it.
        file.writeInt64(save.promoShownTimestamp = 638'000'000'000'000'001);
        writeFilled(save.allBreakablesOnLevel, 4);
        writeFilled(save.photoTakenOnLevel, 5);
    }
    if (version >= 6) file.writeBool(save.reserved5 = true);
    if (version >= 7) writeFilled(save.customEpisodeData, 6);
    return {file.bytes(), save};
}

class PlayerSaveFile : public testing::Test {
protected:
    // The static save outlives a test, so one loaded by an earlier test would otherwise still be
    // there.
    PlayerSaveFile() { PlayerSave::forget(); }

    // Loads the bytes as a fresh start would. Without forget, init would keep the save already in
    // memory.
    const PlayerSave& startWith(ByteView file) {
        Files::replace(path, file);
        PlayerSave::forget();
        PlayerSave::init();
        return *PlayerSave::current;
    }

    // Members are built in this order, so the temporary folder is in place before dataPath is
    // asked for the path.
    TempDataFolder folder;
    Log::Capture log;
    std::string path = Files::dataPath("Tolvane.save");
};

TEST_F(PlayerSaveFile, EveryVersionReadsItsOwnFieldsAndNoMore) {
    // The version and reserved1 take 4 bytes each and the flags 3, which makes 11; the three
    // arrays take the other 576.
    EXPECT_EQ(sampleSave(1).first.size(), 587u);
    for (const int version : {1, 2, 3, 4, 5, 6, 7, 9}) {
        auto [file, expected] = sampleSave(version);
        // The tail stands where later fields would be. A version 1 file read too far would get its
        // playTime from these bytes instead of keeping the default.
        file.resize(file.size() + 1000, 0xEE);
        EXPECT_TRUE(startWith(file) == expected) << version;
    }
    // Versions 1 to 7 leave no problem in the log, even with the tail. Version 9 is laid out as
    // version 7 and reads in full, but is reported and kept.
    EXPECT_EQ(log.problems(), "Save file version mismatch disk: v9 engine v7\nSave file is damaged: " + path +
                                  ". No build writes version 9. It is kept as " + path + ".damaged\n");
}

// The version is read as the Parts' rules say, and the file is kept before the next flush writes version 7 over it.
TEST_F(PlayerSaveFile, AVersionThatNoBuildWroteIsKeptBeforeTheFlush) {
    const auto [good, saved] = sampleSave(7);
    // What a version below 1 must give: the version 1 fields from the file and defaults for
    // everything after them.
    PlayerSave firstFieldsOnly;
    firstFieldsOnly.reserved1 = saved.reserved1;
    firstFieldsOnly.musicEnabled = firstFieldsOnly.soundEnabled = firstFieldsOnly.reserved2 = false;
    firstFieldsOnly.levelFinished = saved.levelFinished;
    firstFieldsOnly.notesCollected = saved.notesCollected;
    firstFieldsOnly.reserved3 = saved.reserved3;
    const auto withVersionByte = [&good = good](int at, std::uint8_t value) {
        Bytes file = good;
        file[at] = value;
        return file;
    };
    // The version is little-endian. 0xf8 in byte 0 makes it 248, above 7, so every field is read;
    // 0x80 in byte 3 sets the sign bit and makes it negative; the last case makes it 0.
    const struct {
        Bytes file;
        PlayerSave readAs;
    } cases[] = {
        {withVersionByte(0, 0xf8), saved},
        {withVersionByte(3, 0x80), firstFieldsOnly},
        {withVersionByte(0, 0), firstFieldsOnly},
    };
    for (const auto& [file, readAs] : cases) {
        SCOPED_TRACE(BinaryReader(file).readInt32());
        // Otherwise the copy kept for the previous case could pass for this one's.
        Files::remove(path + ".damaged");
        EXPECT_TRUE(startWith(file) == readAs);
        PlayerSave::flush();
        EXPECT_EQ(Files::read(path + ".damaged"), file);
        const Bytes flushed = Files::read(path).value();
        EXPECT_EQ(BinaryReader(flushed).readInt32(), 7);
    }
    EXPECT_EQ(log.count("Save file version mismatch disk: v248 engine v7"), 1);
}

TEST_F(PlayerSaveFile, FlushWritesBackEveryFieldAndQueuesItForTheCloud) {
    const Bytes file = sampleSave(7).first;
    startWith(file);
    Files::remove(path);
    // The file is gone, so this second init must leave the loaded save alone; reading again would
    // give defaults, and the flush would write those.
    PlayerSave::init();
    PlayerSave::flush();
    EXPECT_EQ(Files::read(path), file);
    EXPECT_EQ(GameServices::dataToWriteToCloud, file);
    EXPECT_EQ(GameServices::dataToWriteToCloudPlayTime, 12.5);
}

TEST_F(PlayerSaveFile, AFailedFlushIsLoggedAndQueuesNothing) {
    PlayerSave::init();
    EXPECT_TRUE(log.contains("Save file not found: " + path));
    PlayerSave::flush();
    const Bytes first = Files::read(path).value();
    EXPECT_EQ(first.size(), 1191u);

    Files::remove(path);
    // A folder now stands where the file belongs, so the write has to fail.
    Files::makeFolders(path);
    PlayerSave::current->startedLevel1 = true;
    PlayerSave::flush();
    EXPECT_TRUE(log.contains("Saving file failed: " + path));
    // The queue still holds the bytes of the last flush that succeeded, without the startedLevel1
    // set since.
    EXPECT_EQ(GameServices::dataToWriteToCloud, first);
}

TEST_F(PlayerSaveFile, ADamagedFileIsKeptAndGivesWhatItCan) {
    Bytes file = sampleSave(7).first;
    // Cuts the file after the 11 leading bytes, all 256 of levelFinished and ten of
    // notesCollected, so index 9 is the last one read and index 10 keeps its default.
    file.resize(11 + 256 + 10);
    const PlayerSave& save = startWith(file);
    EXPECT_EQ(save.levelFinished[255], 1);
    EXPECT_EQ(save.notesCollected[9], 2);
    EXPECT_EQ(save.notesCollected[10], 0);
    EXPECT_TRUE(log.contains("damaged"));
    PlayerSave::flush();
    EXPECT_EQ(Files::read(path + ".damaged"), file);
}

TEST_F(PlayerSaveFile, OnlyWholeBytesAreAdopted) {
    PlayerSave::init();
    const Bytes file = sampleSave(7).first;
    // Every proper prefix is tried, down to no bytes at all. A refusal must leave no field half
    // taken, so the current save still equals a new one.
    for (std::size_t length = 0; length < file.size(); ++length) {
        ASSERT_FALSE(PlayerSave::adopt(ByteView(file).first(length))) << length;
        ASSERT_TRUE(*PlayerSave::current == PlayerSave()) << length;
    }
    // Version 2 bytes carry playTime but not startedLevel1, which came with version 5, so adopting
    // them must not reset the flag.
    PlayerSave::current->startedLevel1 = true;
    EXPECT_TRUE(PlayerSave::adopt(sampleSave(2).first));
    EXPECT_EQ(PlayerSave::current->playTime, 12.5);
    EXPECT_TRUE(PlayerSave::current->startedLevel1);
}

} // namespace
} // namespace tolvane
