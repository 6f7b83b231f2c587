#pragma once

#include <string_view>

namespace engine {

/// Play statistics. Here they go to the log, as "Analytics: " and the event, and never leave the machine.
class Analytics {
public:
    static void levelStart(int level);
    static void levelComplete(int level);
    static void levelQuit(int level);
    static void customEvent(std::string_view name);
};

} // namespace engine
