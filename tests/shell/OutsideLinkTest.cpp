#include "screens/AddressNotice.h"
#include "tests/shell/ButtonsUnder.h"
#include "tests/shell/MenuFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace tolvane {
namespace {

/// The studio's page, from the credits, where the desktop's opener is missing or is a stand-in that ends as told.
class OutsideLink : public MenuFixture {
protected:
    OutsideLink() {
        System::mayOpenAddresses = true;
        open();
        press("CreditsButton");
    }
    ~OutsideLink() override {
        System::mayOpenAddresses = false;
        setenv("PATH", path.c_str(), 1);
    }

    /// With no `code`, there is no opener at all.
    void openerEnds(std::optional<int> code) {
        const std::filesystem::path bin = std::filesystem::path(folder.path()) / "bin";
        std::filesystem::create_directories(bin);
        if (code) {
            std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit " << *code << "\n";
            std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        }
        setenv("PATH", bin.c_str(), 1);
    }

    /// The opener ends in its own time, so the steps go on until it is heard of.
    static bool noticeWithin(std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            Loop::step();
            if (SceneObject::find("AddressRefused")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    const std::string path = std::getenv("PATH");
};

TEST_F(OutsideLink, ThatNothingCanOpenIsSaidBrieflyAndLogged) {
    const std::string address(Publisher::studioSite);
    // No opener at all; one that finds no browser; one whose browser fails.
    int refused = 0;
    for (const std::optional<int> ends : {std::optional<int>(), std::optional<int>(3), std::optional<int>(4)}) {
        openerEnds(ends);
        press("HomepageButton");
        ASSERT_TRUE(noticeWithin(std::chrono::seconds(5))) << ends.value_or(-1);
        EXPECT_EQ(textOf("AddressRefused/Card/Message"), "This link cannot be opened on this device.");
        EXPECT_EQ(textOf("AddressRefused/Card/Address"), address);
        EXPECT_EQ(log.count("Cannot open " + address), ++refused);
        // It goes by itself.
        wait(4.5f);
        EXPECT_EQ(SceneObject::find("AddressRefused"), nullptr);
    }
}

// Whatever screen it is over, the notice keeps inside the screen and off that screen's buttons.
TEST_F(OutsideLink, TheNoticeKeepsOnTheScreenAndOffItsButtons) {
    openerEnds({});
    for (const auto& [width, height] : {std::pair{720, 1280}, {360, 640}, {1280, 720}}) {
        Screen::resize(width, height);
        wait(0.1f);
        press("HomepageButton");
        ASSERT_TRUE(noticeWithin(std::chrono::seconds(5)));
        wait(0.5f);
        const Rect card = shown("AddressRefused/Card").get<UiRect>()->screenRect();
        EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.max().x <= float(width) && card.max().y <= float(height))
            << width << "x" << height;
        const ButtonsUnder found = buttonsUnder(card, "AddressRefused");
        EXPECT_THAT(found.under, testing::IsEmpty()) << width << "x" << height;
        EXPECT_GT(found.looked, 0);
        wait(4.5f);
    }
}

TEST(AddressNotice, ALongAddressIsCutAtItsEndAndNeverInsideACharacter) {
    const std::string site(Publisher::studioSite);
    EXPECT_EQ(shownAddress(site), site);
    const std::string longOne = "https://store.example.com/details?id=com.example.game&referrer=utm_source%3Dmenu";
    const std::string cut = shownAddress(longOne);
    EXPECT_TRUE(cut.ends_with("...") && longOne.starts_with(cut.substr(0, cut.size() - 3))) << cut;
    EXPECT_LE(cut.size(), 50u);
    // A word of two-byte letters: the cut falls between them.
    std::string wide = "https://example.com/";
    while (wide.size() < 80) wide += "\u00e9";
    const std::string kept = shownAddress(wide);
    EXPECT_EQ((kept.size() - 3 - std::string("https://example.com/").size()) % 2, 0u) << kept;
}

TEST_F(OutsideLink, AnOpenerThatTakesTheAddressLeavesTheScreenAlone) {
    openerEnds(0);
    press("HomepageButton");
    EXPECT_FALSE(noticeWithin(std::chrono::seconds(1)));
    EXPECT_EQ(System::lastOpenedAddress, Publisher::studioSite);
    EXPECT_FALSE(log.contains("Cannot open"));
}

} // namespace
} // namespace tolvane
