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

/// A card that tells, for a few seconds at the top of the screen, that an achievement was earned. It takes no touch,
/// outlives the scene and then destroys itself.
SceneObject& openAchievementToast(const std::string& label, const std::string& title);

} // namespace engine
