#pragma once

#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {

/// A reminder that the device shows, with the application's icon, while the game is not running.
struct Notification {
    std::string title, message;
    int delaySeconds = 0;
    Color smallIconTint;
    bool silent = false;
};

/// Local notifications. Here the schedule is kept in the data folder and nothing is shown. Nothing here throws.
class Notifications {
public:
    struct Scheduled {
        Notification notification;
        std::int64_t dueTicks = 0; ///< On the clock of `System::localTicks`.
    };

    static void schedule(const Notification& notification);
    static void cancelAll();
    static std::vector<Scheduled> scheduled();
};

} // namespace engine
