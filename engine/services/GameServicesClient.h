#pragma once

#include "engine/io/Bytes.h"

#include <functional>
#include <string>

namespace engine {

enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

std::string_view statusName(SavedGameStatus status);

/// What the service knows of a saved game besides its bytes.
struct SavedGame {
    std::string name;
    double playedSeconds = 0;
    std::string description;
};

struct Achievement {
    std::string id, title, description;
};

/// A platform's sign-in, achievements and cloud saves. A request never completes within its own call: its callback
/// comes from a later `update`.
class GameServicesClient {
public:
    struct Configuration {
        bool savedGames = false;
        bool debugLog = false;
        /// For a service that does not keep these texts itself.
        std::vector<Achievement> achievements;
        std::string achievementsTitle, closeLabel;
        /// Heads the card that tells of an achievement just earned, for a service that shows none itself.
        std::string earnedLabel;
    };

    using SignInCallback = std::function<void(bool success)>;
    using GameCallback = std::function<void(SavedGameStatus, const SavedGame&)>;
    using DataCallback = std::function<void(SavedGameStatus, ByteView)>;

    virtual ~GameServicesClient() = default;

    virtual void initialize(Configuration configuration) = 0;
    /// Call once a frame.
    virtual void update() = 0;

    virtual void authenticate(SignInCallback done) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void signOut() = 0;

    /// An achievement is earned at 100 percent.
    virtual void reportProgress(std::string_view achievementId, double percent) = 0;
    virtual void showAchievements() = 0;

    /// A saved game that does not exist yet opens empty. Of conflicting versions, the one played longest wins.
    virtual void openSavedGame(std::string_view name, GameCallback done) = 0;
    virtual void readSavedGame(const SavedGame& game, DataCallback done) = 0;
    /// Stores the bytes with the played time and the description of `game`.
    virtual void commitSavedGame(const SavedGame& game, ByteView data, GameCallback done) = 0;
};

} // namespace engine
