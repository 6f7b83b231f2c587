/*
 * Answers what the game asks of the system it runs on: the player's language, the version, the
 * local time, and the opening of web addresses. An address goes from `openAddress` to `handOver`,
 * and a failure ends in `refuse`, which logs it and tells the game. With the game's own opener a
 * failure may show only later, so `collectOpeners` must be called regularly to hear of it.
 */
#include "engine/platform/System.h"

#include "engine/io/Log.h"

#include <SDL.h>
#include <fmt/chrono.h>

#include <cstring>
#include <ctime>
#include <vector>

#if defined(__linux__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
// Android is left out by the condition above and uses the library's opener, like every other
// system.
#define TOLVANE_OWN_OPENER 1
extern char** environ;
#endif

namespace engine {
namespace {

constexpr std::int64_t SecondsFromYear1To1970 = 62'135'596'800;
constexpr std::int64_t NanosecondsPerTick = 100;

struct Language {
    std::string_view code, name;
};

constexpr Language Languages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},  {"eu", "Basque"},     {"fi", "Finnish"},   {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},     {"hr", "Croatian"},   {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"nn", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},    {"sl", "Slovenian"},
    {"sr", "Serbian"},    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// SDL lists the locales by preference, so the first one counts. The code is copied before the list
// is freed.
std::string preferredLanguageCode() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return code;
}

void refuse(std::string_view address, std::string_view reason) {
    Log::warning(fmt::format("Cannot open {}: {}", address, reason));
    if (System::onAddressRefused) System::onAddressRefused(address);
}

#ifdef TOLVANE_OWN_OPENER
// Here the library's own opener says that all went well whether or not anything could take the address, so the game
// starts the desktop's opener itself and hears how it ends. It may stay for as long as the browser that it starts.
constexpr const char* Opener = "xdg-open";

struct Started {
    pid_t process;
    std::string address;
};
// Openers that have been started and whose end has not been collected yet.
std::vector<Started> started;

void handOver(const std::string& address) {
    char* arguments[] = {const_cast<char*>(Opener), const_cast<char*>(address.c_str()), nullptr};
    pid_t process = 0;
    // `posix_spawnp` returns its error rather than setting `errno`, and looks for the opener along
    // the `PATH`.
    if (const int error = posix_spawnp(&process, Opener, nullptr, nullptr, arguments, environ))
        return refuse(address, fmt::format("{} cannot be started: {}", Opener, std::strerror(error)));
    started.push_back({process, address});
}
#else
void handOver(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) refuse(address, SDL_GetError());
}
#endif

} // namespace

void System::collectOpeners() {
#ifdef TOLVANE_OWN_OPENER
    std::erase_if(started, [](const Started& opener) {
        int status = 0;
        // Does not wait: zero means that the opener still runs, and it stays in the list.
        // Collecting an ended one also keeps it from lingering as a zombie process.
        const pid_t ended = waitpid(opener.process, &status, WNOHANG);
        if (ended == 0) return false;
        // An opener that was ended by a signal counts as refused too. If `waitpid` itself fails,
        // the entry is dropped without a word.
        if (ended == opener.process && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            refuse(opener.address, fmt::format("{} found nothing to take it", Opener));
        return true;
    });
#endif
}

std::string System::language() {
    const std::string code = preferredLanguageCode();
    for (const Language& language : Languages)
        if (language.code == code) return std::string(language.name);
    // Also the answer when the system names no locale or one that the table lacks.
    return "English";
}

std::string System::versionText() {
    return TOLVANE_VERSION;
}

void System::openAddress(std::string_view address) {
    // Kept even when addresses may not be opened, so it shows what was asked for, not what was
    // opened.
    lastOpenedAddress = address;
    if (mayOpenAddresses) handOver(lastOpenedAddress);
}

std::int64_t System::localTicks() {
    std::timespec now;
    std::timespec_get(&now, TIME_UTC);
    // Adding the offset from UTC turns the count into local time: at one hour east, 3600 seconds
    // are added.
    const std::int64_t seconds = SecondsFromYear1To1970 + now.tv_sec + fmt::localtime(now.tv_sec).tm_gmtoff;
    // Whatever is less than a tick is cut off: 250 nanoseconds count as 2 ticks.
    return seconds * TicksPerSecond + now.tv_nsec / NanosecondsPerTick;
}

std::string System::localTimeText() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr)));
}

} // namespace engine
