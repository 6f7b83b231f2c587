#pragma once

#include "shell/EngineNames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {
class BinaryReader;
class BinaryWriter;
} // namespace engine

namespace tolvane {

enum class GameServicesState : std::uint32_t {
    GooglePlayNotAskedForLogin,
    GoolgePlayHasLoggedIn,
    GoolgePlayDeclinedToLogin,
};

/// The player's progress and settings. Its file and the cloud's saved game hold the same bytes.
class PlayerSave {
public:
    static constexpr int GAME_SAVE_VERSION = 7;
    static constexpr const char* FileName = "Tolvane.save";

    /// A byte for each level, at its id minus 1.
    using LevelBytes = std::array<std::uint8_t, 256>;

    /// None until `init`.
    static std::unique_ptr<PlayerSave> current;

    /// Reads the file, once a run. Of a damaged file it keeps a copy and whatever could be read.
    static void init();
    /// Writes the file and queues the same bytes for the cloud.
    static void flush();
    /// Reads into `current`; what an older version lacks keeps its value. Throws DataError when the data ends early.
    static void readSave(BinaryReader& reader);
    /// Reads into `current` only when the bytes are a whole save, and tells whether they were.
    static bool adopt(std::span<const std::uint8_t> bytes);
    static void writeSave(BinaryWriter& writer);
    /// As after a restart of the program: the next `init` reads the file again.
    static void forget() { current.reset(); }

    std::uint32_t reserved1 = 1;
    bool musicEnabled = true;
    bool soundEnabled = true;
    bool reserved2 = true;
    LevelBytes levelFinished{};
    LevelBytes notesCollected{}; ///< Bit n - 1 for note n.
    std::array<std::uint8_t, 64> reserved3{};
    double playTime = 0; ///< In seconds.
    std::string lastFrontImageURL, lastEndImageURL, lastPromoImageURL, lastAdImageURL;
    GameServicesState useGameServices = GameServicesState::GooglePlayNotAskedForLogin;
    bool reserved4 = false;
    bool startedLevel1 = false;
    bool promoWasClicked = false;
    std::int64_t promoShownTimestamp = 0; ///< On the clock of `System::localTicks`; 0 for never.
    LevelBytes allBreakablesOnLevel{};
    LevelBytes photoTakenOnLevel{};
    bool reserved5 = false;
    std::array<std::uint8_t, 64> customEpisodeData{}; ///< Secrets that span levels.

    bool operator==(const PlayerSave&) const = default;
};

} // namespace tolvane
