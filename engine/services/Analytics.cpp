/*
 * Turns level events into text such as "level_start 7" and passes them to `customEvent`, the one
 * place that writes them.
 */
#include "engine/services/Analytics.h"

#include "engine/io/Log.h"

#include <fmt/core.h>

namespace engine {

void Analytics::levelStart(int level) {
    customEvent(fmt::format("level_start {}", level));
}

void Analytics::levelComplete(int level) {
    customEvent(fmt::format("level_complete {}", level));
}

void Analytics::levelQuit(int level) {
    customEvent(fmt::format("level_quit {}", level));
}

void Analytics::customEvent(std::string_view name) {
    Log::info(fmt::format("Analytics: {}", name));
}

} // namespace engine
