#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// What the game asks of the device that it runs on.
class System {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    /// The English name of the user's language, such as "German"; "English" when it is not known.
    static std::string language();
    static std::string versionText();

    /// Hands the address to the browser or the store. Where nothing takes it, as on a machine without a browser, it
    /// is logged and `onAddressRefused` hears of it: at once, or a few steps later where the device only tells once it
    /// has tried.
    static void openAddress(std::string_view address);
    /// Only the real game sets this. Elsewhere `openAddress` does no more than set `lastOpenedAddress`.
    static inline bool mayOpenAddresses = false;
    static inline std::string lastOpenedAddress;
    static inline std::function<void(std::string_view address)> onAddressRefused;
    /// Hears how the openers that were started have ended. The loop calls it at every step.
    static void collectOpeners();

    /// The local date and time in ticks since 1 January of the year 1.
    static std::int64_t localTicks();
    /// As "2024-03-09 17:05:00".
    static std::string localTimeText();
};

} // namespace engine
