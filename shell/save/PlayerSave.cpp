/*
 * Loads, stores and replaces the player's save through a single field list that serves both
 * reading and writing, so the two cannot drift apart in order. At first use init fills `current`
 * from the file, and flush writes it back and hands the same bytes to GameServices for upload.
 * Bytes from the cloud come in through adopt, which works on a copy and swaps it in only when all
 * of it could be read.
 */
#include "shell/save/PlayerSave.h"

#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "shell/services/GameServices.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

/// The file's fields after its version, for both directions. Each version has added to the end.
template <class Field>
void forEachField(PlayerSave& save, int version, Field& field) {
    // The comma fold visits the values from left to right, so the order of the arguments is the
    // order of the bytes. A version 3 file is read up to the four image addresses, and everything
    // from useGameServices on keeps its value. A new field therefore goes into a new group at the
    // end, with GAME_SAVE_VERSION raised to match.
    const auto since = [&](int firstVersion, auto&... values) {
        if (version >= firstVersion) (field(values), ...);
    };
    // Comparing the version with itself holds for any number, so this group is read even from a
    // file that claims version 0.
    since(version, save.reserved1, save.musicEnabled, save.soundEnabled, save.reserved2, save.levelFinished,
          save.notesCollected, save.reserved3);
    since(2, save.playTime);
    since(3, save.lastFrontImageURL, save.lastEndImageURL, save.lastPromoImageURL, save.lastAdImageURL);
    since(4, save.useGameServices);
    since(5, save.reserved4, save.startedLevel1, save.promoWasClicked, save.promoShownTimestamp,
          save.allBreakablesOnLevel, save.photoTakenOnLevel);
    since(6, save.reserved5);
    since(7, save.customEpisodeData);
}

struct FieldReader {
    BinaryReader& reader;
    bool arraysAreWhole = true;

    void operator()(bool& value) { value = reader.readBool(); }
    void operator()(std::uint32_t& value) { value = reader.readUInt32(); }
    void operator()(std::int64_t& value) { value = reader.readInt64(); }
    void operator()(double& value) { value = reader.readDouble(); }
    void operator()(std::string& value) { value = reader.readString(); }
    void operator()(GameServicesState& value) { value = GameServicesState(reader.readUInt32()); }
    /// Saves what it can of an array that is cut short.
    void operator()(std::span<std::uint8_t> array) {
        // With 100 bytes left for an array of 256, the first 100 are copied, the rest of the array
        // keeps its values and the flag drops.
        if (reader.remaining() < array.size()) arraysAreWhole = false;
        std::ranges::copy(reader.readBytes(std::min(array.size(), reader.remaining())), array.begin());
    }
};

struct FieldWriter {
    BinaryWriter& writer;

    void operator()(bool value) { writer.writeBool(value); }
    void operator()(std::uint32_t value) { writer.writeUInt32(value); }
    void operator()(std::int64_t value) { writer.writeInt64(value); }
    void operator()(double value) { writer.writeDouble(value); }
    void operator()(const std::string& value) { writer.writeString(value); }
    void operator()(GameServicesState value) { writer.writeUInt32(std::uint32_t(value)); }
    void operator()(ByteView array) { writer.writeBytes(array); }
};

/// False when the data ends within the last arrays; anywhere else that throws.
bool readInto(PlayerSave& save, BinaryReader& reader) {
    const int version = reader.readInt32();
    // A newer file is still read through the fields known here, and whatever follows them stays
    // unread.
    if (version > PlayerSave::GAME_SAVE_VERSION)
        Log::warning(
            fmt::format("Save file version mismatch disk: v{} engine v{}", version, PlayerSave::GAME_SAVE_VERSION));
    FieldReader field{reader};
    forEachField(save, version, field);
    return field.arraysAreWhole;
}

void keepDamagedFile(const std::string& path, std::string_view reason) {
    const std::string copyPath = path + ".damaged";
    // A file that cannot even be read can still be moved out of the next flush's way.
    const bool kept = Files::copy(path, copyPath) || Files::rename(path, copyPath);
    Log::error(fmt::format("Save file is damaged: {}. {}. {} {}", path, reason,
                           kept ? "It is kept as" : "It cannot be kept as", copyPath));
}

} // namespace

std::unique_ptr<PlayerSave> PlayerSave::current;

void PlayerSave::init() {
    if (current) return;
    // The defaults are in place before anything can fail, so a missing or broken file still leaves
    // a usable `current`.
    current = std::make_unique<PlayerSave>();
    const std::string path = Files::dataPath(FileName);
    if (!Files::exists(path)) {
        Log::info("Save file not found: " + path);
        return;
    }
    Log::info("Loading save file: " + path);
    // A file that cannot be read becomes empty bytes; reading the version from them throws, which
    // leads to the damaged-file path below.
    const Bytes file = Files::read(path).value_or(Bytes());
    try {
        BinaryReader reader(file);
        readSave(reader);
        // Read as the oldest or the newest that this build knows, it may lose what it held at the next flush.
        const int version = BinaryReader(file).readInt32();
        if (version < 1 || version > GAME_SAVE_VERSION)
            keepDamagedFile(path, fmt::format("No build writes version {}", version));
    } catch (const DataError& error) {
        keepDamagedFile(path, error.what());
    }
}

void PlayerSave::flush() {
    // Without this, a flush before the first load would have no `current` to write.
    init();
    BinaryWriter writer;
    writeSave(writer);
    const std::string path = Files::dataPath(FileName);
    if (!Files::replace(path, writer.bytes())) {
        Log::error("Saving file failed: " + path);
        return;
    }
    // Queued only after the file was written. A later flush replaces bytes still waiting, so the
    // newest save is the one uploaded.
    GameServices::dataToWriteToCloud = writer.bytes();
    GameServices::dataToWriteToCloudPlayTime = current->playTime;
}

void PlayerSave::readSave(BinaryReader& reader) {
    // If this throws midway, the fields read before that point stay in `current`.
    readInto(*current, reader);
}

bool PlayerSave::adopt(ByteView bytes) {
    // Starting from the present save lets an older cloud save leave the fields it lacks at their
    // local values. `current` must exist already.
    PlayerSave candidate = *current;
    try {
        BinaryReader reader(bytes);
        if (!readInto(candidate, reader)) return false;
    } catch (const DataError&) {
        return false;
    }
    *current = std::move(candidate);
    return true;
}

void PlayerSave::writeSave(BinaryWriter& writer) {
    writer.writeInt32(GAME_SAVE_VERSION);
    FieldWriter field{writer};
    forEachField(*current, GAME_SAVE_VERSION, field);
}

} // namespace tolvane
