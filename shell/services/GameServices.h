#pragma once

#include "engine/io/Bytes.h"
#include "shell/save/PlayerSave.h"

#include <optional>

namespace engine {
class GameServicesClient;
struct SavedGame;
enum class SavedGameStatus;
} // namespace engine

namespace tolvane {

/// Sign-in, achievements and the cloud's copy of the player save. The copy is read once a run and wins when it was
/// played longer; after that every flush is uploaded.
class GameServices {
public:
    static constexpr std::string_view achievementFirstSteps = "achievementFirstSteps";
    static constexpr std::string_view achievementJuniorExplorer = "achievementJuniorExplorer";
    static constexpr std::string_view achievementMasterExplorer = "achievementMasterExplorer";
    static constexpr std::string_view achievementSecretLevel = "achievementSecretLevel";
    static constexpr std::string_view achievementSecretNote = "achievementSecretNote";
    static constexpr std::string_view achievementAllNotes = "achievementAllNotes";
    static constexpr std::string_view achievementClumsy = "achievementClumsy";
    static constexpr std::string_view achievementMasterOfDestruction = "achievementMasterOfDestruction";
    static constexpr std::string_view achievementTourist = "achievementTourist";
    static constexpr std::string_view achievementAnnoyingTourist = "achievementAnnoyingTourist";

    static inline bool inited = false;
    /// The cloud's copy is still to be read in this run.
    static inline bool requestRemoteSaveSignal = true;
    /// The read has ended and no upload is under way.
    static inline bool canSave = false;
    static inline std::optional<Bytes> dataToWriteToCloud;
    static inline double dataToWriteToCloudPlayTime = 0;

    /// Signs in, unless the player has declined.
    static void init();
    /// Call once a frame.
    static void update();
    /// As after a restart of the program.
    static void forget();
    /// Puts a platform's own client in place of the local one.
    static void setClient(std::unique_ptr<GameServicesClient> client);

    static void LoginGooglePlay();
    static void Logout();
    /// By the player save.
    static bool isSignedIn();

    /// Lost unless the player is signed in.
    static void saveAchievement(std::string_view achievementId);
    static void showAchievementsUi();
    /// The service lets no game take an achievement back.
    static void resetAllAchievements() {}

private:
    static void OnSavedGameOpenedLoad(SavedGameStatus status, const SavedGame& game);
    static void OnSavedGameDataRead(SavedGameStatus status, ByteView data);
    static void OnSavedGameOpenedSave(SavedGameStatus status, const SavedGame& game);
    static void OnSavedGameWritten(SavedGameStatus status, const SavedGame& game);
};

} // namespace tolvane
