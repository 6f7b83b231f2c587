#pragma once

#include "app/Game.h"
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

/// Makes drawing possible, out of sight, for the rest of the process.
void openGraphics();
/// Throws when the file cannot be written.
void writePicture(const Picture& picture, const std::string& folder, std::string_view name);

} // namespace tolvane
