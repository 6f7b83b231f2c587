#pragma once

#include <string>

namespace tolvane {

/// Where the game starts, and where a request for a missing scene leads.
inline constexpr char HomeScene[] = "MainMenu";

std::string levelSceneName(int levelId);

/// Defines every scene and template, and fills the level table.
void registerGame();

} // namespace tolvane
