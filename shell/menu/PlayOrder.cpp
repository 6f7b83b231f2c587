#include "shell/menu/Menu.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int Episode1[] = {1, 3, 2, 4, 8, 5, 7, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 81, 82};
constexpr int Episode2[] = {21, 36, 31, 35, 26, 37, 33, 38, 25, 29, 27, 34, 24, 22, 30, 32, 23, 28, 71, 72};
constexpr int Episode3[] = {41, 42, 61, 54, 55, 53, 45, 49, 60, 51, 44, 47, 50, 43, 48, 56, 58, 52, 46, 57};
constexpr int Episode4[] = {111, 118, 116, 113, 115, 124, 120, 121, 117, 112, 114, 122, 126, 127, 119, 131, 123, 125};
// This episode's way leads through some of its places more than once.
constexpr int Episode5[] = {141, 142, 143, 144, 146, 148, 145, 148, 147, 149, 150, 151, 152, 154, 153,
                            141, 141, 151, 160, 155, 141, 141, 141, 157, 161, 159, 141, 141, 153, 162};
constexpr int Episode6[] = {171, 173, 172, 174, 178, 176, 177, 175, 180, 182, 179, 188, 181, 184, 185, 183, 187, 189};

template <std::size_t N>
constexpr bool visitedBefore(const int (&row)[N], std::size_t entry) {
    return std::find(row, row + entry, row[entry]) != row + entry;
}

template <std::size_t N>
constexpr std::size_t placeCount(const int (&row)[N]) {
    std::size_t count = 0;
    for (std::size_t entry = 0; entry < N; ++entry) count += visitedBefore(row, entry) ? 0 : 1;
    return count;
}

/// A row's levels as a player meets them in the menu: each at the entry that first leads to it, so that no place is
/// offered twice and every level can be finished.
template <const auto& Row>
constexpr auto placesOf() {
    std::array<int, placeCount(Row)> places{};
    std::size_t next = 0;
    for (std::size_t entry = 0; entry < std::size(Row); ++entry)
        if (!visitedBefore(Row, entry)) places[next++] = Row[entry];
    return places;
}

constexpr auto Places1 = placesOf<Episode1>();
constexpr auto Places2 = placesOf<Episode2>();
constexpr auto Places3 = placesOf<Episode3>();
constexpr auto Places4 = placesOf<Episode4>();
constexpr auto Places5 = placesOf<Episode5>();
constexpr auto Places6 = placesOf<Episode6>();

// Eighteen places to the ending, then the bonus levels that the found notes open.
static_assert(Places5.size() == Menu::BONUS_LEVEL_2 + 1 && Places5[Menu::OUTRO_LEVEL_INDEX] == 161);

} // namespace

constinit const std::array<std::span<const int>, 6> Menu::levelMapping = {Episode1, Episode2, Episode3,
                                                                          Episode4, Episode5, Episode6};
constinit const std::array<std::span<const int>, 6> Menu::levelPlaces = {Places1, Places2, Places3,
                                                                         Places4, Places5, Places6};

int Menu::getLevelIndex(int levelId) {
    const auto levels = playedLevels();
    const auto found = std::ranges::find(levels, levelId);
    return found == levels.end() ? -1 : int(found - levels.begin());
}

} // namespace tolvane
