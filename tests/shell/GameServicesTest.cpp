/*
 * Runs the game services against a client that keeps its cloud in a local folder, and checks how
 * progress travels between the device's save file and that folder. The fixture owns both folders,
 * so a restart or a new device is played by dropping the state in memory, or the local save as
 * well, while the cloud stays. Requests move on as GameServices::update() is called, which is why
 * the tests go through settle() before they look at a result. The Publisher test at the end stands
 * apart and checks which links and picture names are accepted.
 */
#include "shell/services/GameServices.h"

#include "engine/io/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Loop.h"
#include "engine/services/LocalGameServices.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "shell/services/Publisher.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class Cloud : public testing::Test {
protected:
    Cloud() { restart(); }

    /// A new run of the program, up to the menu's start.
    void restart() {
        // The old state goes first and the client is set before init(), so that every start signs
        // in through the client of this run.
        PlayerSave::forget();
        GameServices::forget();
        auto local = std::make_unique<LocalGameServices>(cloudFolder.path());
        // The pointer is taken before the move gives the client away. GameServices owns it from
        // then on, and each restart() puts a new one here.
        client = local.get();
        GameServices::setClient(std::move(local));
        GameServices::init();
    }

    void moveToNewDevice() {
        // Just the local file goes. The cloud folder keeps the earlier upload, so the next start
        // has fresh progress here and older progress there.
        Files::remove(Files::dataPath(PlayerSave::FileName));
        restart();
    }

    static void settle() {
        // Ten updates cover the whole chain of signing in, opening and then reading or writing
        // that these tests set off.
        for (int frame = 0; frame < 10; ++frame) GameServices::update();
    }

    static void finishFirstLevelAt(double playTime) {
        // The play time decides which of two saves wins, and levelFinished[0] is the mark by which
        // a test tells them apart.
        PlayerSave::current->playTime = playTime;
        PlayerSave::current->levelFinished[0] = 1;
        PlayerSave::flush();
        settle();
    }

    Bytes cloudBytes() {
        Bytes bytes;
        // The callback fills a local variable by reference, so it has to run before the return.
        // The update() that follows is there to deliver the answer.
        client->readSavedGame({PlayerSave::FileName},
                              [&](auto, ByteView data) { bytes.assign(data.begin(), data.end()); });
        client->update();
        return bytes;
    }

    TempDataFolder folder;
    TempFolder cloudFolder;
    Log::Capture log;
    LocalGameServices* client = nullptr;
};

TEST_F(Cloud, TheFirstStartSignsInAndUploadsOnlyTheLastFlush) {
    EXPECT_FALSE(GameServices::isSignedIn());
    PlayerSave::flush();
    finishFirstLevelAt(10);
    EXPECT_TRUE(GameServices::isSignedIn());
    EXPECT_EQ(cloudBytes(), Files::read(Files::dataPath(PlayerSave::FileName)));
    // Two flushes came before the first update, and just the state of the second one is written.
    EXPECT_EQ(log.count("OnSavedGameWritten Success!"), 1);
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Cloud, OnlyALongerGameReplacesTheLocalOne) {
    // The cloud holds 3600.6 against 3600.5 on the new device, so the cloud wins and the finished
    // level comes back. The gap is a fraction of a second, so a comparison in whole seconds would
    // miss it. In the second half both stand at 3600.6, and a tie keeps the local game.
    finishFirstLevelAt(3600.6);
    moveToNewDevice();
    PlayerSave::current->playTime = 3600.5;
    // The first device's upload has been logged already and would otherwise fail the check below.
    log.lines.clear();
    settle();
    EXPECT_EQ(PlayerSave::current->levelFinished[0], 1);
    EXPECT_FALSE(log.contains("attempting to write")) << "the progress that lost must not be uploaded";

    moveToNewDevice();
    PlayerSave::current->playTime = 3600.6;
    settle();
    EXPECT_EQ(PlayerSave::current->levelFinished[0], 0);
    EXPECT_TRUE(log.contains("local is newer"));
}

TEST_F(Cloud, DamagedBytesLeaveTheProgressAlone) {
    finishFirstLevelAt(10);
    Bytes damaged(400);
    damaged[0] = 7;
    client->commitSavedGame({PlayerSave::FileName, 20}, damaged, [](auto, auto&) {});
    settle();
    restart();
    settle();
    EXPECT_EQ(PlayerSave::current->levelFinished[0], 1);
    EXPECT_TRUE(log.contains("cloud save is damaged"));
    // The damaged save must not block the slot: later progress has to overwrite it.
    finishFirstLevelAt(30);
    EXPECT_EQ(cloudBytes(), Files::read(Files::dataPath(PlayerSave::FileName)));
}

TEST_F(Cloud, SigningOutEndsAnUploadAndLasts) {
    settle();
    PlayerSave::flush();
    // A single update leaves the upload under way, with canSave false. Signing out at that moment
    // has to set it back to true, or no later save could start.
    GameServices::update();
    ASSERT_FALSE(GameServices::canSave);
    GameServices::Logout();
    settle();
    EXPECT_TRUE(GameServices::canSave);
    EXPECT_TRUE(log.contains("OnSavedGameOpenedSave Failed: AuthenticationError"));

    restart();
    settle();
    EXPECT_FALSE(GameServices::isSignedIn());
    // Saved while signed out, this achievement is dropped and not kept for later: it is still
    // unearned after the sign-in below.
    GameServices::saveAchievement(GameServices::achievementTourist);
    GameServices::LoginGooglePlay();
    settle();
    GameServices::saveAchievement(GameServices::achievementClumsy);
    EXPECT_FALSE(client->isEarned(GameServices::achievementTourist));
    EXPECT_TRUE(client->isEarned(GameServices::achievementClumsy));
}

TEST_F(Cloud, ALostOrFailedSignInCountsAsDeclined) {
    settle();
    // The client signs out without GameServices being told. The next update notices it and records
    // the player as having declined.
    client->signOut();
    GameServices::update();
    EXPECT_EQ(PlayerSave::current->useGameServices, GameServicesState::GoolgePlayDeclinedToLogin);

    // A folder that is not empty takes the name account.signedIn, so the client cannot create a
    // file there and the sign-in fails.
    Files::makeFolders(Files::join(cloudFolder.path(), "account.signedIn/inTheWay"));
    GameServices::LoginGooglePlay();
    settle();
    EXPECT_TRUE(log.contains("Failed to sign in"));
    EXPECT_FALSE(GameServices::isSignedIn());
}

TEST_F(Cloud, TheAchievementsScreenCountsAndClosesOnATapOrEscape) {
    settle();
    GameServices::saveAchievement(GameServices::achievementTourist);
    GameServices::showAchievementsUi();
    Loop::step();
    SceneObject* page = SceneObject::find("Achievements/Page");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->findChild("Count")->get<Text>()->text, "1 / 10");
    // A key without a text is translated to "%%".
    for (const Text* text : page->getInChildren<Text>()) EXPECT_NE(text->text, "%%");

    Input::postMove(page->findChild("Close")->get<UiRect>()->screenRect().center());
    // Press and release are posted together, and the steps that follow give the page time to take
    // the tap and close.
    Input::postButton(true);
    Input::postButton(false);
    for (int frame = 0; frame < 3; ++frame) Loop::step();
    EXPECT_FALSE(SceneObject::find("Achievements"));

    GameServices::showAchievementsUi();
    ASSERT_TRUE(SceneObject::find("Achievements"));
    Input::postKey(Key::Escape, true);
    Loop::step();
    GameServices::update();
    EXPECT_FALSE(SceneObject::find("Achievements"));
    EXPECT_FALSE(Input::wentDown(Key::Escape)) << "the menu beneath must not go back as well";
}

TEST(Publisher, TrustsOnlyLinksAndPlainNames) {
    for (const char* link : {"https://example.com/a?b=c", "market://details?id=com.example.game"})
        EXPECT_TRUE(Publisher::isWebOrStoreLink(link)) << link;
    // In turn: nothing, a scheme without a host, another scheme, a command-line option, a space
    // inside the address and a bare path.
    for (const char* link : {"", "https://", "file:///etc/passwd", "--help", "https://example.com/ a", "/bin/sh"})
        EXPECT_FALSE(Publisher::isWebOrStoreLink(link)) << link;
    EXPECT_TRUE(Publisher::isPlainPictureName("spring/front_2.png"));
    // A name has to stay a relative path below the picture folder, so parent steps, plain or
    // percent-encoded, a leading slash, backslashes and full addresses are refused.
    for (const char* name : {"", "../a.png", "/a.png", "%2e%2e/a.png", "a\\b.png", "https://example.com/a.png"})
        EXPECT_FALSE(Publisher::isPlainPictureName(name)) << name;
}

} // namespace
} // namespace tolvane
