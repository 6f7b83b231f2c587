#pragma once

#include <span>
#include <string>

namespace engine {

class SceneObject;

struct AchievementRow {
    std::string title, description;
    bool earned = false;
};

/// Covers the screen with a list of achievements. Its button, "Achievements/Page/Close", destroys it.
SceneObject& openAchievementsScreen(const std::string& title, std::span<const AchievementRow> rows,
                                    const std::string& closeLabel);

} // namespace engine
