#pragma once

#include <string>
#include <string_view>

namespace tolvane {

/// Where the game starts, and where a request for a missing scene leads.
inline constexpr char HomeScene[] = "MainMenu";

std::string levelSceneName(int levelId);

/// Defines every scene and template, and fills the level table.
void registerGame();

// The game as the tools and tests run it: without a window, and many times in one process.

/// Forgets all that the program holds in memory, and starts it on this scene. The data folder stays as it is.
void startProgram(std::string_view scene);
/// Starts the program on the level's scene, and runs until its save, if it has one, is restored: also that of a secret
/// level, which the game itself restores only for a developer.
void startLevel(int levelId);

} // namespace tolvane
