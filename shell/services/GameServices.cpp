/*
 * Keeps the sign-in state in the player save and synchronizes that save with the cloud through a
 * replaceable client. Called each frame, update first opens the cloud's copy once; the callbacks
 * then either adopt it or keep the local progress, and set canSave. From then on, bytes queued by
 * PlayerSave::flush are uploaded one at a time, with canSave false from the opening of the saved
 * game until its write ends or fails.
 */
#include "shell/services/GameServices.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/platform/System.h"
#include "engine/services/LocalGameServices.h"
#include "shell/text/Localization.h"

#include <fmt/core.h>

#include <utility>

namespace tolvane {
namespace {

constexpr double AchievementEarned = 100;

/// An identifier followed by "Title" or "Description" is the key of that text.
constexpr std::string_view Achievements[] = {
    GameServices::achievementFirstSteps,     GameServices::achievementJuniorExplorer,
    GameServices::achievementMasterExplorer, GameServices::achievementSecretLevel,
    GameServices::achievementSecretNote,     GameServices::achievementAllNotes,
    GameServices::achievementClumsy,         GameServices::achievementMasterOfDestruction,
    GameServices::achievementTourist,        GameServices::achievementAnnoyingTourist,
};

// Null until setClient runs, either from outside or through client(); forget empties it again.
std::unique_ptr<GameServicesClient> activeClient;

GameServicesClient::Configuration configuration() {
    // The lookups below need a loaded dictionary. The texts are taken when a client is
    // initialized; achievementClumsy, for example, uses the keys achievementClumsyTitle and
    // achievementClumsyDescription.
    Localization::init();
    const auto text = Localization::lookupInDictionary;
    GameServicesClient::Configuration result{.savedGames = true, .debugLog = true};
    result.achievementsTitle = text("achievementsTitle");
    result.closeLabel = text("achievementsClose");
    result.earnedLabel = text("achievementEarned");
    for (const std::string_view id : Achievements)
        result.achievements.push_back(
            {std::string(id), text(fmt::format("{}Title", id)), text(fmt::format("{}Description", id))});
    return result;
}

/// Made on first use, because a level can be started without the menu.
GameServicesClient& client() {
    if (!activeClient) GameServices::setClient(std::make_unique<LocalGameServices>(Files::dataPath("gameServices")));
    return *activeClient;
}

GameServicesState state() {
    // Loads the save if need be, so that `current` is never null in the next line.
    PlayerSave::init();
    return PlayerSave::current->useGameServices;
}

std::string stateName() {
    switch (state()) {
    case GameServicesState::GooglePlayNotAskedForLogin: return "GooglePlayNotAskedForLogin";
    case GameServicesState::GoolgePlayHasLoggedIn: return "GoolgePlayHasLoggedIn";
    case GameServicesState::GoolgePlayDeclinedToLogin: return "GoolgePlayDeclinedToLogin";
    }
    // The save reader casts any number to this enum, so a value outside the three names is shown
    // as its digits.
    return std::to_string(std::uint32_t(state()));
}

void storeSignIn(bool signedIn) {
    PlayerSave::init();
    PlayerSave::current->useGameServices =
        signedIn ? GameServicesState::GoolgePlayHasLoggedIn : GameServicesState::GoolgePlayDeclinedToLogin;
    // The flush also queues the save for the cloud, where it waits until canSave is set.
    PlayerSave::flush();
}

/// Logs any other status.
bool succeeded(std::string_view handler, SavedGameStatus status) {
    if (status == SavedGameStatus::Success) return true;
    Log::warning(fmt::format("GameServices.{} Failed: {}", handler, statusName(status)));
    return false;
}

} // namespace

void GameServices::init() {
    if (std::exchange(inited, true)) return;
    Log::info("Current state of GPGS usage: " + stateName());
    // A player who declined is not asked again here; signing in then takes a direct call of
    // LoginGooglePlay.
    if (state() == GameServicesState::GooglePlayNotAskedForLogin || isSignedIn()) {
        Log::info("Trying to autologin to GPGS.");
        LoginGooglePlay();
    }
}

void GameServices::update() {
    if (activeClient) activeClient->update();
    if (!isSignedIn()) return;
    // The save claims a sign-in that the client does not confirm. Storing it as declined also
    // keeps the next init from signing in by itself.
    if (!client().isAuthenticated()) {
        Log::warning("the logout has been triggered from another part of te code.");
        storeSignIn(false);
        return;
    }
    // The signal is cleared before the call, so the copy is requested once; while nobody is signed
    // in it stays set, because update returns earlier.
    if (std::exchange(requestRemoteSaveSignal, false))
        client().openSavedGame(PlayerSave::FileName, OnSavedGameOpenedLoad);
    if (canSave && dataToWriteToCloud) {
        // Cleared before the request, so that no second upload starts in a later frame and a
        // callback that runs at once can still set it again.
        canSave = false;
        client().openSavedGame(PlayerSave::FileName, OnSavedGameOpenedSave);
    }
}

void GameServices::forget() {
    activeClient.reset();
    inited = false;
    // Together with canSave = false this restores the starting order, in which the cloud is read
    // before anything is uploaded.
    requestRemoteSaveSignal = true;
    canSave = false;
    dataToWriteToCloud.reset();
    dataToWriteToCloudPlayTime = 0;
}

void GameServices::setClient(std::unique_ptr<GameServicesClient> client) {
    activeClient = std::move(client);
    // The client is already installed at this point, and the one it replaces has been destroyed.
    activeClient->initialize(configuration());
}

void GameServices::LoginGooglePlay() {
    client().authenticate([](bool success) {
        if (success)
            Log::info("Login successful!");
        else
            Log::warning("Failed to sign in with Google Play Games.");
        // A failed attempt is stored like a refusal, so init does not repeat it in the next run.
        storeSignIn(success);
    });
}

void GameServices::Logout() {
    client().signOut();
    Log::warning("Logged out of GPG");
    storeSignIn(false);
}

bool GameServices::isSignedIn() {
    return state() == GameServicesState::GoolgePlayHasLoggedIn;
}

void GameServices::saveAchievement(std::string_view achievementId) {
    const std::string message = fmt::format("Reporting achievement: {}", achievementId);
    Log::info(message);
    if (!isSignedIn()) return;
    Log::info(message);
    client().reportProgress(achievementId, AchievementEarned);
}

void GameServices::showAchievementsUi() {
    Log::info(stateName());
    client().showAchievements();
}

void GameServices::OnSavedGameOpenedLoad(SavedGameStatus status, const SavedGame& game) {
    if (succeeded("OnSavedGameOpenedLoad", status)) {
        // Played time decides, and a tie keeps the local save: 500 seconds in the cloud beat 450
        // here, but 450 do not.
        if (game.playedSeconds > PlayerSave::current->playTime) {
            Log::info("GameServices.OnSavedGameOpenedLoad attempting to read binary data");
            client().readSavedGame(game, OnSavedGameDataRead);
            // Uploads stay blocked until OnSavedGameDataRead has dealt with the data.
            return;
        }
        Log::info("GameServices.OnSavedGameOpenedLoad rejecting server save, local is newer");
    }
    canSave = true;
}

void GameServices::OnSavedGameDataRead(SavedGameStatus status, ByteView data) {
    // Set before the checks, so that a failed read or a damaged copy does not block uploads for
    // the rest of the run.
    canSave = true;
    if (!succeeded("OnSavedGameDataRead", status)) return;
    if (!PlayerSave::adopt(data)) {
        Log::error("The cloud save is damaged, so the local progress stays.");
        return;
    }
    Log::info("GameServices.OnSavedGameDataRead loading and using cloud save.");
    // Bytes that were flushed before hold the progress that has just lost, and would overwrite the winner.
    dataToWriteToCloud.reset();
}

void GameServices::OnSavedGameOpenedSave(SavedGameStatus status, const SavedGame& game) {
    // Taking the bytes out now lets a flush during the upload queue newer ones without losing
    // them. They can be gone already when forget ran while the game was being opened.
    const std::optional<Bytes> data = std::exchange(dataToWriteToCloud, std::nullopt);
    if (!succeeded("OnSavedGameOpenedSave", status) || !data) {
        canSave = true;
        return;
    }
    Log::info("GameServices.OnSavedGameOpenedSave attempting to write binary data");
    // The played time stored here is what OnSavedGameOpenedLoad compares in a later run.
    const SavedGame updated{game.name, dataToWriteToCloudPlayTime, "Saved game at " + System::localTimeText()};
    client().commitSavedGame(updated, *data, OnSavedGameWritten);
}

void GameServices::OnSavedGameWritten(SavedGameStatus status, const SavedGame&) {
    if (succeeded("OnSavedGameWritten", status)) Log::info("GameServices.OnSavedGameWritten Success!");
    // Set after a failure too. The failed bytes are not queued again; the next flush brings a
    // complete save.
    canSave = true;
}

} // namespace tolvane
