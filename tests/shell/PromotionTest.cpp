/*
 * Runs the menu's cross-promotion against a local HTTP server and checks what is fetched, cached,
 * shown and opened. The server builds config.yaml from the config map and serves pictures from the
 * files map, so a test changes either one and calls visit to see the effect. Each picture has a
 * width of its own, which tells the tests which one a menu image ended up with. The handler runs
 * on the server's threads while the test steps the game loop, and the names it records show what
 * the menu asked for.
 */
#include "engine/io/Picture.h"
#include "tests/shell/MenuFixture.h"
#include "tests/support/Damage.h"
#include "tests/support/Serving.h"

#include <gmock/gmock.h>

#include <future>

namespace tolvane {
namespace {

using testing::ElementsAre;

// The width survives PNG encoding, so it serves as the picture's identity; widthOf reads it back.
std::string pictureOfWidth(int width) {
    return std::string(asText(Picture::filled(width, 2).encodePng()));
}

// Gives 0 while the image has no sprite, which no served picture can be mistaken for.
int widthOf(const Image* image) {
    return image->sprite ? image->sprite->texture->width() : 0;
}

/// The menu against a real server, whose files a test may change between two visits.
class Promotion : public MenuFixture {
protected:
    Promotion() {
        server.Get("/promo/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            // Waits before taking the lock, so a held-back request does not block the others. A
            // test that sets slowFile must set released first, since waiting on an empty future is
            // undefined.
            if (name == slowFile) released.wait();
            const std::scoped_lock lock(mutex);
            // Recorded before the lookup, so a request answered with 404 is listed too.
            requests.push_back(name);
            if (name == "config.yaml")
                response.set_content(configText(), "text/plain");
            else if (files.contains(name))
                response.set_content(files.at(name), "image/png");
            else
                response.status = 404;
        });
        serving.emplace(server);
        Publisher::crossPromoUrl = serving->address("/promo/");
    }

    std::string configText() const {
        std::string text;
        for (const auto& [key, value] : config) text += key + ": \"" + value + "\"\n";
        return text;
    }

    /// Downloads run in real time, so this gives them some; the limit only keeps a failure from hanging.
    template <class Condition>
    static bool eventually(Condition condition) {
        // At least 20 seconds in all. The condition is tried once more after the loop, so success
        // on the last step counts.
        for (int i = 0; i < 20000 && !condition(); ++i) {
            Loop::step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    static std::string cached(std::string_view name) { return Files::join(Files::dataPath("crossPromo"), name); }

    /// Opens the menu and waits until it has worked through the configuration and cached it.
    void visit() {
        requests.clear();
        enter("MainMenu");
        // Removed after entering, not before, so that the menu still meets the old copy, damaged
        // or not. The file's return then marks the new configuration as saved.
        Files::remove(cached("yaml.yaml"));
        ASSERT_TRUE(eventually([] { return Files::exists(cached("yaml.yaml")); }));
        wait(1.1f);
    }

    std::map<std::string, std::string> config = {
        {"image-frontscreen", "f.png"},
        {"image-endscreen", "e.png"},
        {"image-promo", "p.png"},
        {"image-ad", "a.png"},
        {"url-start-googleplay", "https://example.com/start"},
        {"url-end-googleplay", "market://details?id=end"},
    };
    std::map<std::string, std::string> files = {{"f.png", pictureOfWidth(11)},
                                                {"e.png", pictureOfWidth(12)},
                                                {"p.png", pictureOfWidth(13)},
                                                {"a.png", pictureOfWidth(14)}};
    std::vector<std::string> requests;
    std::string slowFile;
    std::mutex mutex;
    std::shared_future<void> released;
    httplib::Server server;
    // Declared last and so destroyed first, while the server and everything its handler reads
    // still exist.
    std::optional<Serving> serving;
};

TEST_F(Promotion, WithoutAnAddressNothingIsFetchedAndNoBannerShows) {
    // The server is running, so only the cleared address keeps the menu from fetching.
    Publisher::crossPromoUrl.clear();
    open();
    EXPECT_FALSE(log.contains("Fetching yaml"));
    EXPECT_FALSE(SceneObject::find("MoreGameFront"));
}

TEST_F(Promotion, BannersAreFetchedOnceAndOutliveTheServer) {
    visit();
    // The poster p.png is not asked for here; the tests that expect it get past the first level's
    // start beforehand.
    EXPECT_THAT(requests, ElementsAre("config.yaml", "f.png", "e.png", "a.png"));
    press("MoreGameFront");
    EXPECT_EQ(System::lastOpenedAddress, "https://example.com/start");

    // Only the end banner names a new file, so f.png and a.png must come from the cache and p.png
    // alone is fetched.
    config["image-endscreen"] = "p.png";
    visit();
    EXPECT_THAT(requests, ElementsAre("config.yaml", "p.png"));

    serving.reset();
    restart();
    // With this cleared and the server stopped, the link can only come back from the cached
    // configuration.
    Publisher::moreGamesEnd.clear();
    open();
    EXPECT_EQ(widthOf(menu().moreGameFront), 11);
    EXPECT_EQ(widthOf(menu().moreGameEnd), 13);
    EXPECT_EQ(Publisher::moreGamesEnd, "market://details?id=end");
    EXPECT_EQ(Menu::currentScreen, Screens::Intro);
}

TEST_F(Promotion, ThePosterRestsHalfAnHourAndForEverOnceTapped) {
    save().startedLevel1 = true;
    visit();
    EXPECT_EQ(widthOf(menu().promoImage), 13);
    press("CloseButton");
    visit();
    EXPECT_EQ(Menu::currentScreen, Screens::Intro);

    // 31 * 60 is 1860 seconds, just past the 1800 the poster rests, so it may show again.
    save().promoShownTimestamp -= 31 * 60 * System::TicksPerSecond;
    visit();
    press("PromoAdScreen/Panel/Picture");
    EXPECT_EQ(System::lastOpenedAddress, "https://example.com/start");

    restart();
    // Zero stands for a poster never shown, which rules out the rest period: only the remembered
    // tap can hold it back now.
    save().promoShownTimestamp = 0;
    visit();
    EXPECT_EQ(Menu::currentScreen, Screens::Intro);
}

TEST_F(Promotion, ASlowServerHoldsNothingUpAndItsPosterWaitsForTheIntro) {
    // Set up before the menu opens, so that the request for the configuration is already held when
    // the player moves on to the level selector.
    std::promise<void> release;
    released = release.get_future();
    slowFile = "config.yaml";
    openSelector();
    release.set_value();
    ASSERT_TRUE(eventually([] { return Files::exists(cached("yaml.yaml")); }));
    EXPECT_EQ(Menu::currentScreen, Screens::LevelSelector);
    // The poster was not shown over the selector, so its rest period must not have started.
    EXPECT_EQ(save().promoShownTimestamp, 0);

    press("BackButton");
    wait(1);
    EXPECT_EQ(Menu::currentScreen, Screens::PromoAd);
    EXPECT_EQ(save().lastPromoImageURL, Publisher::crossPromoUrl + "p.png");
}

TEST_F(Promotion, ALyingServerGetsNothingShownCachedOrOpened) {
    save().startedLevel1 = true;
    // The file: address must not replace this link.
    const std::string ownLink = Publisher::moreGamesStart = "https://example.com/own";
    config["url-start-googleplay"] = "file:///etc/passwd";
    config["image-ad"] = "../promo/a.png";
    files["f.png"] = "<html>Not a picture</html>";
    files["e.png"] = pictureOfWidth(3000);
    files.erase("p.png");
    visit();

    EXPECT_THAT(requests, ElementsAre("config.yaml", "p.png", "f.png", "e.png"));
    EXPECT_EQ(log.count("cant load image: "), 4);
    EXPECT_EQ(Publisher::moreGamesStart, ownLink);
    EXPECT_TRUE(Files::list(Files::dataPath("crossPromo"), ".png").empty());
    EXPECT_FALSE(SceneObject::find("MoreGameFront"));
    EXPECT_EQ(Menu::currentScreen, Screens::Intro);
    EXPECT_EQ(save().promoShownTimestamp, 0);
}

TEST_F(Promotion, AnIncompleteConfigurationIsNotCachedAndADamagedCacheIsReplaced) {
    config.erase("image-ad");
    // Not visit, which waits for yaml.yaml to be cached; here that must not happen, although the
    // pictures the configuration does name are still used.
    enter("MainMenu");
    ASSERT_TRUE(eventually([this] { return log.contains("lacks image-ad"); }));
    EXPECT_EQ(widthOf(menu().moreGameFront), 11);
    EXPECT_FALSE(Files::exists(cached("yaml.yaml")));

    config["image-ad"] = "a.png";
    Files::replace(cached("yaml.yaml"), "no colon\n");
    visit();
    EXPECT_EQ(widthOf(menu().adImage), 14);
}

TEST_F(Promotion, DamageToAnyCachedFileLeavesTheMenuWorking) {
    visit();
    Random random;
    for (const char* name : {"yaml.yaml", "front.png", "end.png", "ad.png"}) {
        const Bytes whole = Files::read(cached(name)).value();
        for (int attempt = 0; attempt < 10; ++attempt) {
            // Damage starts from the whole file each time, so it does not pile up over the ten
            // attempts.
            Files::replace(cached(name), damaged(whole, random));
            visit();
            ASSERT_TRUE(SceneObject::find("PlayButton")) << name;
        }
    }
}

} // namespace
} // namespace tolvane
