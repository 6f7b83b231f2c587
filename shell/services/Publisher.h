#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tolvane {

/// Every address that the game opens or downloads from.
class Publisher {
public:
    /// The store pages of episodes 1 to 3.
    static constexpr std::array<std::string_view, 3> outroTolvane = {
        "market://details?id=com.example.tolvane1",
        "market://details?id=com.example.tolvane2",
        "market://details?id=com.example.tolvane3",
    };
    static constexpr std::string_view rateUrl = "market://details?id=com.example.tolvane6";
    static constexpr std::string_view moreGamesPublisher = "https://store.example.com/developer?id=Ostrin";
    static constexpr std::string_view gameSite = "https://tolvane.example.com/";
    static constexpr std::string_view studioSite = "https://ostrin.example.com/";

    /// The promotion's server folder, ending in "/". It comes from the environment variable TOLVANE_PROMO_URL; while
    /// it is empty there is no promotion.
    static std::string crossPromoUrl;
    /// The promotion's configuration replaces these two.
    static std::string moreGamesStart, moreGamesEnd;

    /// Whether an address that came from outside is a web or store link, and so may be opened.
    static bool isWebOrStoreLink(std::string_view address);
    /// Whether a picture's name that came from outside stays within the server folder.
    static bool isPlainPictureName(std::string_view name);
    /// As after a restart of the program.
    static void forget();
};

} // namespace tolvane
