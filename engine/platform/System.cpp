#include "engine/platform/System.h"

#include "engine/io/Log.h"

#include <SDL.h>
#include <fmt/chrono.h>

#include <ctime>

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

std::string preferredLanguageCode() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return code;
}

} // namespace

std::string System::language() {
    const std::string code = preferredLanguageCode();
    for (const Language& language : Languages)
        if (language.code == code) return std::string(language.name);
    return "English";
}

std::string System::versionText() {
    return TOLVANE_VERSION;
}

void System::openAddress(std::string_view address) {
    lastOpenedAddress = address;
    if (mayOpenAddresses && SDL_OpenURL(lastOpenedAddress.c_str()) != 0)
        Log::warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
}

std::int64_t System::localTicks() {
    std::timespec now;
    std::timespec_get(&now, TIME_UTC);
    const std::int64_t seconds = SecondsFromYear1To1970 + now.tv_sec + fmt::localtime(now.tv_sec).tm_gmtoff;
    return seconds * TicksPerSecond + now.tv_nsec / NanosecondsPerTick;
}

std::string System::localTimeText() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr)));
}

} // namespace engine
