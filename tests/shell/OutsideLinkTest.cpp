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

TEST_F(OutsideLink, AnOpenerThatTakesTheAddressLeavesTheScreenAlone) {
    openerEnds(0);
    press("HomepageButton");
    EXPECT_FALSE(noticeWithin(std::chrono::seconds(1)));
    EXPECT_EQ(System::lastOpenedAddress, Publisher::studioSite);
    EXPECT_FALSE(log.contains("Cannot open"));
}

} // namespace
} // namespace tolvane
