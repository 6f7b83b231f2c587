#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "levels/episode6/189/Level189.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

/// The colours that the object's accent parts, and its other parts, are drawn in now.
struct Colours {
    std::vector<Color> accent, rest;
};

Colours coloursOf(const Element* element) {
    Colours colours;
    const Renderer& renderer = *element->gameObject->get<MeshRenderer>();
    for (int i = 0; i < renderer.materialCount(); ++i)
        (renderer.sharedMaterial(i)->name.ends_with("Accent") ? colours.accent : colours.rest)
            .push_back(renderer.material(i).color);
    return colours;
}

bool allWhite(const std::vector<Color>& colours) {
    return !colours.empty() && std::ranges::all_of(colours, [](Color color) { return color == Color::white; });
}

// The key maker's tray is amber to take the pieces; its wheel waits for them.
TEST(Accent, GoesGreyOnlyWhileAnElementStaysUnusableAndComesBackAtOnce) {
    const TempDataFolder folder;
    Player player;
    startLevel(189);
    player.wait(1);
    EXPECT_FALSE(Level189::PortalHexWheel->usable);
    EXPECT_FALSE(allWhite(coloursOf(Level189::PortalHexWheel).accent));
    ASSERT_TRUE(allWhite(coloursOf(Level189::PortalTray).accent));

    Level189::PortalTray->usable = false;
    player.wait(0.3f);
    EXPECT_TRUE(allWhite(coloursOf(Level189::PortalTray).accent)) << "a moment's pause does not flicker";
    player.wait(0.4f);
    const Colours waiting = coloursOf(Level189::PortalTray);
    EXPECT_FALSE(allWhite(waiting.accent));
    EXPECT_TRUE(allWhite(waiting.rest)) << "only the accent is toned down";

    Level189::PortalTray->usable = true;
    player.wait(Time::Step);
    EXPECT_TRUE(allWhite(coloursOf(Level189::PortalTray).accent));
}

} // namespace
} // namespace tolvane
