#pragma once

#include "engine/io/Picture.h"
#include "shell/EngineNames.h"

#include <span>
#include <string>
#include <string_view>

// The game as the tools run it: without a window, and many times in one process.
namespace tolvane {

class Player;

using Walkthrough = void (*)(Player&);

std::span<const int> levelsWithScene();
std::span<const int> levelsWithWalkthrough();
/// None for a level that has none.
Walkthrough walkthroughOf(int levelId);

/// Forgets all that the program holds in memory, and starts it on this scene. The data folder stays as it is.
void startProgram(std::string_view scene);
/// Starts the program on the level's scene, and runs until its save, if it has one, is restored: also that of a secret
/// level, which the game itself restores only for a developer.
void startLevel(int levelId);

/// Makes drawing possible, out of sight, for the rest of the process.
void openGraphics();
/// Throws when the file cannot be written.
void writePicture(const Picture& picture, const std::string& folder, std::string_view name);

} // namespace tolvane
