#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/services/GameServicesClient.h"

namespace engine {

/// Game services for a machine that has none: the account, its achievements and its saved games lie in a folder.
class LocalGameServices final : public GameServicesClient {
public:
    explicit LocalGameServices(std::string folder);

    void initialize(Configuration newConfiguration) override;
    void update() override;

    void authenticate(SignInCallback done) override;
    bool isAuthenticated() const override { return signedIn; }
    void signOut() override;

    void reportProgress(std::string_view achievementId, double percent) override;
    void showAchievements() override;
    bool isEarned(std::string_view achievementId) const;

    void openSavedGame(std::string_view name, GameCallback done) override;
    void readSavedGame(const SavedGame& game, DataCallback done) override;
    /// A version that was played for less time than the stored one loses against it, which is no failure.
    void commitSavedGame(const SavedGame& game, ByteView data, GameCallback done) override;

private:
    struct Stored {
        SavedGameStatus status = SavedGameStatus::Success;
        SavedGame game;
        Bytes data;
    };

    Stored load(const std::string& name) const;
    SavedGameStatus store(const SavedGame& game, ByteView data) const;
    std::string pathOf(std::string_view name, std::string_view extension) const;
    void trace(std::string_view action, std::string_view subject = {}) const;
    void showNextToast();

    std::string folder;
    Configuration configuration;
    bool signedIn;
    Ref<SceneObject> achievementsScreen;
    /// The card of the achievement last earned, and the titles of those that wait their turn.
    Ref<SceneObject> toast;
    std::vector<std::string> toastsWaiting;
    std::vector<std::function<void()>> requests;
};

} // namespace engine
