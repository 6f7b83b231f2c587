/*
 * Holds the addresses that can change while the game runs, and checks addresses and picture names
 * that come from outside. The initial values and forget use the same helpers, so a reset gives
 * what a fresh start would.
 */
#include "shell/services/Publisher.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tolvane {
namespace {

constexpr std::string_view LinkSchemes[] = {"https://", "http://", "market://"};

std::string promoFolderFromEnvironment() {
    const char* value = std::getenv("TOLVANE_PROMO_URL");
    std::string folder = value ? value : "";
    // The slash lets a picture's name be appended directly; an empty folder must stay empty, since
    // that means no promotion.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

std::string promotedGame(std::string_view medium) {
    return std::string("https://store.example.com/details?id=com.example.tolvane5"
                       "&referrer=utm_source%3Dtolvane6%26utm_medium%3D")
        .append(medium);
}

} // namespace

std::string Publisher::crossPromoUrl = promoFolderFromEnvironment();
std::string Publisher::moreGamesStart = promotedGame("startscreen");
std::string Publisher::moreGamesEnd = promotedGame("moregames");

bool Publisher::isWebOrStoreLink(std::string_view address) {
    // A bare scheme is refused, and the comparison is case-sensitive.
    const auto hasScheme = [&](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
    return std::ranges::any_of(LinkSchemes, hasScheme) &&
           std::ranges::all_of(address, [](unsigned char c) { return std::isgraph(c); });
}

bool Publisher::isPlainPictureName(std::string_view name) {
    // The characters ':' and '%' are not in the set, so neither a full address nor a percent
    // escape passes; "a/b.png" does.
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '/';
    };
    return !name.empty() && !name.starts_with('/') && name.find("..") == name.npos &&
           std::ranges::all_of(name, isPlain);
}

void Publisher::forget() {
    crossPromoUrl = promoFolderFromEnvironment();
    moreGamesStart = promotedGame("startscreen");
    moreGamesEnd = promotedGame("moregames");
}

} // namespace tolvane
