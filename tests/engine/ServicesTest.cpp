/*
 * Checks system queries, the notification schedule and the local game services against real
 * environment variables and files. State written through the public calls is read back through the
 * same calls, as raw file bytes, or by a second client on the same folder. Game service answers
 * arrive through callbacks during update(), so the fixture's helpers follow each request with one
 * update.
 */
#include "engine/platform/System.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/Notifications.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace engine {
namespace {

TEST(System, NamesTheLanguageInEnglish) {
    unsetenv("LANGUAGE");
    // Region and encoding do not matter, so de_AT.UTF-8 is German; an unknown code and the C
    // locale fall back to English.
    for (const auto& [locale, name] : {std::pair{"de_AT.UTF-8", "German"}, {"xx_XX", "English"}, {"C", "English"}}) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(System::language(), name);
    }
}

TEST(System, CountsLocalTicksFromTheYearOne) {
    using namespace std::chrono;
    // POSIX counts zones westward, so EAST-5 lies five hours ahead of UTC, which is the hours(5)
    // added below.
    setenv("TZ", "EAST-5", 1);
    tzset();
    const auto sinceYearOne = system_clock::now() - sys_days(year(1970) / 1 / 1);
    // Year one lies before the clock's epoch and counts as -719162 days, so subtracting it moves
    // the origin back from 1970.
    const seconds expected = floor<seconds>(sinceYearOne) + hours(5) - sys_days(year(1) / 1 / 1).time_since_epoch();
    EXPECT_NEAR(double(System::localTicks() / System::TicksPerSecond), double(expected.count()), 600);
}

TEST(Notifications, KeepTheirScheduleUntilCancelled) {
    const TempDataFolder folder;
    const std::int64_t before = System::localTicks();
    Notifications::schedule({"First", "Come back", 60});
    Notifications::schedule({"Second", "Please", 120, {0, 0.6f, 1}});
    const auto scheduled = Notifications::scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.message, "Come back");
    EXPECT_EQ(scheduled[1].notification.smallIconTint, (Color{0, 0.6f, 1}));
    // The time was read before scheduling, so it gives a lower bound without any tolerance.
    EXPECT_GE(scheduled[1].dueTicks, before + 120 * System::TicksPerSecond);
    Notifications::cancelAll();
    EXPECT_TRUE(Notifications::scheduled().empty());
}

TEST(Notifications, ADamagedScheduleIsKeptBeforeTheNextOneIsWritten) {
    const TempDataFolder folder;
    Notifications::schedule({"First", "Come back", 60});
    const std::string path = Files::dataPath("notifications");
    Bytes damaged = Files::read(path).value();
    damaged.pop_back();
    Files::replace(path, damaged);

    Notifications::schedule({"Second", "Please", 120});
    EXPECT_EQ(Files::read(path + ".damaged"), damaged);
    ASSERT_EQ(Notifications::scheduled().size(), 1u);
    EXPECT_EQ(Notifications::scheduled()[0].notification.title, "Second");
}

class LocalServices : public testing::Test {
protected:
    LocalServices() { client.initialize({.savedGames = true}); }

    void signIn() {
        client.authenticate([](bool success) { EXPECT_TRUE(success); });
        client.update();
    }

    SavedGameStatus commit(double playedSeconds, std::string_view data) {
        std::optional<SavedGameStatus> result;
        client.commitSavedGame({"game", playedSeconds}, asBytes(data), [&](auto status, auto&) { result = status; });
        // The answer has to wait for update(): a callback run inside the commit fails here. If
        // none has come after one update, result.value() throws.
        EXPECT_FALSE(result);
        client.update();
        return result.value();
    }

    // Declared before the client, so the folder exists when its path is taken and is destroyed
    // after the client.
    TempFolder folder;
    LocalGameServices client{folder.path()};
};

TEST_F(LocalServices, SignInAndAchievementsPersist) {
    client.reportProgress("tooEarly", 100);
    signIn();
    client.reportProgress("half", 50);
    client.reportProgress("whole", 100);

    // This client never calls authenticate, so its state comes from the folder. Progress of 50
    // earns nothing, and progress reported before the sign-in is dropped.
    const LocalGameServices later(folder.path());
    EXPECT_TRUE(later.isAuthenticated());
    EXPECT_TRUE(later.isEarned("whole"));
    EXPECT_FALSE(later.isEarned("half") || later.isEarned("tooEarly"));
    client.signOut();
    EXPECT_FALSE(LocalGameServices(folder.path()).isAuthenticated());
}

TEST_F(LocalServices, TheGamePlayedLongestWins) {
    EXPECT_EQ(commit(99, "signed out"), SavedGameStatus::AuthenticationError);
    signIn();
    // Success does not mean that the data was kept: the commit of 20 seconds succeeds while that
    // of 30 stays.
    for (const auto& [seconds, data] : {std::pair{10, "short"}, {30, "longest"}, {20, "latest"}})
        EXPECT_EQ(commit(seconds, data), SavedGameStatus::Success);

    std::string read;
    client.openSavedGame("game", [&](SavedGameStatus, const SavedGame& game) {
        EXPECT_EQ(game.playedSeconds, 30);
        client.readSavedGame(game, [&](SavedGameStatus, ByteView data) { read = asText(data); });
    });
    // The read is requested inside the answer to the open, so each of the two gets an update.
    client.update();
    client.update();
    EXPECT_EQ(read, "longest");
}

TEST_F(LocalServices, ADamagedSavedGameIsKeptBeforeACommitWritesOverIt) {
    signIn();
    EXPECT_EQ(commit(30, "progress"), SavedGameStatus::Success);
    const std::string path = Files::join(folder.path(), "game.savedGame");
    Bytes damaged = Files::read(path).value();
    damaged.resize(damaged.size() - 3);
    Files::replace(path, damaged);

    EXPECT_EQ(commit(10, "less"), SavedGameStatus::Success);
    EXPECT_EQ(Files::read(path + ".damaged"), damaged);
}

} // namespace
} // namespace engine
