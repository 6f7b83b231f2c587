/*
 * Stands in for an online service with files in one folder: markers for the sign-in and for earned
 * achievements, and a binary file for each saved game. Signing in and the saved-game calls queue a
 * lambda in `requests`, which `update` runs in the order of the calls. Signing out, reporting
 * progress and showing the list act at once. Saved games pass through `load`, which checks the
 * sign-in, the configuration and the name before it reads, and `store`, which writes the same
 * layout.
 */
#include "engine/services/LocalGameServices.h"

#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/platform/Input.h"
#include "engine/services/AchievementsScreen.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// An account that is signed in and an achievement that is earned are empty files.
constexpr std::string_view Account = "account", SignedIn = "signedIn", Earned = "earned", Saved = "savedGame";
constexpr double Complete = 100;

// Names become file names, so one with a slash, which would point into another folder, is refused.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == name.npos;
}

} // namespace

// `pathOf` reads the member `folder`, which must therefore stay declared before `signedIn`. An
// account left signed in is still so at the next start.
LocalGameServices::LocalGameServices(std::string folder)
    : folder(std::move(folder)), signedIn(Files::exists(pathOf(Account, SignedIn))) {}

void LocalGameServices::initialize(Configuration newConfiguration) {
    configuration = std::move(newConfiguration);
}

void LocalGameServices::update() {
    // The key is asked for only while the list is open, so otherwise the press is left to the
    // game.
    if (achievementsScreen && Input::takePress(Key::Escape)) achievementsScreen->destroy();
    showNextToast();
    // What a callback asks for waits until the next frame.
    for (const auto& request : std::exchange(requests, {})) request();
}

void LocalGameServices::authenticate(SignInCallback done) {
    trace("sign in");
    requests.push_back([=, this] {
        // An account that is already signed in writes nothing. If the marker cannot be written,
        // the sign-in fails and the callback gets false.
        signedIn = signedIn || Files::replace(pathOf(Account, SignedIn), ByteView());
        done(signedIn);
    });
}

// Only the marker goes; achievements and saved games stay in the folder for the next sign-in.
void LocalGameServices::signOut() {
    trace("sign out");
    signedIn = false;
    Files::remove(pathOf(Account, SignedIn));
}

void LocalGameServices::reportProgress(std::string_view achievementId, double percent) {
    // Partial progress is not kept: 99 percent leaves no trace. The check for an earned one keeps
    // a repeated report from showing a second toast.
    if (!signedIn || percent < Complete || !isPlainName(achievementId) || isEarned(achievementId)) return;
    if (Files::replace(pathOf(achievementId, Earned), ByteView())) {
        trace("earned", achievementId);
        // An id that the configuration does not list is earned all the same, and its toast shows
        // the id.
        const auto known = std::ranges::find(configuration.achievements, achievementId, &Achievement::id);
        toastsWaiting.push_back(known != configuration.achievements.end() ? known->title : std::string(achievementId));
        showNextToast();
    } else
        Log::warning(fmt::format("Cannot keep the achievement {}", achievementId));
}

bool LocalGameServices::isEarned(std::string_view achievementId) const {
    return Files::exists(pathOf(achievementId, Earned));
}

// As a phone's services do, one at a time.
void LocalGameServices::showNextToast() {
    // Called every frame as well, since the next title can only follow once the previous card has
    // destroyed itself and `toast` is empty.
    if (toast || toastsWaiting.empty()) return;
    toast = &openAchievementToast(configuration.earnedLabel, toastsWaiting.front());
    // Erased only now, because the call above takes the title by reference.
    toastsWaiting.erase(toastsWaiting.begin());
}

void LocalGameServices::showAchievements() {
    if (!signedIn || achievementsScreen) return;
    std::vector<AchievementRow> rows;
    for (const Achievement& achievement : configuration.achievements)
        rows.push_back({achievement.title, achievement.description, isEarned(achievement.id)});
    achievementsScreen = &openAchievementsScreen(configuration.achievementsTitle, rows, configuration.closeLabel);
}

void LocalGameServices::openSavedGame(std::string_view name, GameCallback done) {
    trace("open", name);
    // The name is copied, as the caller's text may be gone when the request runs.
    requests.push_back([=, this, name = std::string(name)] {
        const Stored stored = load(name);
        done(stored.status, stored.game);
    });
}

void LocalGameServices::readSavedGame(const SavedGame& game, DataCallback done) {
    trace("read", game.name);
    requests.push_back([=, this] {
        const Stored stored = load(game.name);
        // The view points into `stored`, so a receiver that needs the bytes after its callback
        // must copy them.
        done(stored.status, stored.data);
    });
}

void LocalGameServices::commitSavedGame(const SavedGame& game, ByteView data, GameCallback done) {
    trace("commit", game.name);
    requests.push_back([=, this, data = Bytes(data.begin(), data.end())] {
        // The stored version is looked up when the request runs, so it includes commits queued
        // earlier.
        const Stored stored = load(game.name);
        // With 120 seconds stored, a commit of 90 changes nothing and gets the stored game back
        // with `Success`. Equal times overwrite.
        if (stored.status != SavedGameStatus::Success || stored.game.playedSeconds > game.playedSeconds)
            done(stored.status, stored.game);
        else
            done(store(game, data), game);
    });
}

LocalGameServices::Stored LocalGameServices::load(const std::string& name) const {
    if (!signedIn) return {SavedGameStatus::AuthenticationError};
    if (!configuration.savedGames || !isPlainName(name)) return {SavedGameStatus::BadInputError};
    if (const std::optional<Bytes> file = Files::read(pathOf(name, Saved))) {
        try {
            BinaryReader reader(*file);
            // Braces evaluate from left to right, so the time is read before the description, as
            // `store` wrote them.
            const SavedGame game{name, reader.readDouble(), reader.readString()};
            const ByteView data = reader.readBytes(std::size_t(reader.readCount()));
            return {.game = game, .data = Bytes(data.begin(), data.end())};
        } catch (const DataError&) {
            // The next commit writes over it.
            const std::string path = pathOf(name, Saved), kept = path + ".damaged";
            Log::warning(fmt::format("A damaged saved game counts as empty: {}. {} {}", path,
                                     Files::copy(path, kept) ? "It is kept as" : "It cannot be kept as", kept));
        }
    }
    // A game without a file is a success with no bytes and 0 seconds played, so a first commit
    // finds nothing longer to lose against.
    return {.game = {name}};
}

// Writes time, description, length and bytes. The file carries no version, so a change of this
// order must be made in `load` too and makes existing files unreadable.
SavedGameStatus LocalGameServices::store(const SavedGame& game, ByteView data) const {
    BinaryWriter writer;
    writer.writeDouble(game.playedSeconds);
    writer.writeString(game.description);
    writer.writeInt32(int(data.size()));
    writer.writeBytes(data);
    const bool written = Files::replace(pathOf(game.name, Saved), writer.bytes());
    return written ? SavedGameStatus::Success : SavedGameStatus::InternalError;
}

std::string LocalGameServices::pathOf(std::string_view name, std::string_view extension) const {
    return Files::join(folder, fmt::format("{}.{}", name, extension));
}

void LocalGameServices::trace(std::string_view action, std::string_view subject) const {
    if (configuration.debugLog) Log::info(fmt::format("Local game services: {} {}", action, subject));
}

} // namespace engine
