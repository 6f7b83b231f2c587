/*
 * Hands the tools the level numbers, the walkthrough of a level, an offscreen window and a way to
 * write pictures. The level numbers are fixed at compile time as integer sequences, unpacked here
 * into arrays and into a lookup by a number known only at run time.
 */
#include "tools/dev/Run.h"

#include "app/Game.h"
#include "engine/io/Files.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "levels/LevelIds.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

template <int... Ids>
std::span<const int> listed(std::integer_sequence<int, Ids...>) {
    // Static, so that the span returned stays valid after the call.
    static constexpr int ids[] = {Ids...};
    return ids;
}

template <int... Ids>
Walkthrough findWalkthrough(int levelId, std::integer_sequence<int, Ids...>) {
    Walkthrough found = nullptr;
    ((found = Ids == levelId ? walkThrough<Ids> : found), ...);
    return found;
}

} // namespace

std::span<const int> levelsWithScene() {
    return listed(LevelsWithScene{});
}

std::span<const int> levelsWithWalkthrough() {
    return listed(LevelsWithWalkthrough{});
}

Walkthrough walkthroughOf(int levelId) {
    return findWalkthrough(levelId, LevelsWithWalkthrough{});
}

void openGraphics() {
    if (Graphics::isOpen()) return;
    const int width = Screen::width(), height = Screen::height();
    // Static, so that the window outlives this call.
    static const Window window("Tolvane", width, height, Window::Kind::Offscreen);
    // Sets the size read before the window was made.
    Screen::resize(width, height);
    Graphics::setQuality(int(Graphics::qualityNames().size()) - 1);
}

void writePicture(const Picture& picture, const std::string& folder, std::string_view name) {
    const std::string path = Files::join(folder, fmt::format("{}.png", name));
    if (!Files::replace(path, picture.encodePng())) throw std::runtime_error("cannot write " + path);
}

} // namespace tolvane
