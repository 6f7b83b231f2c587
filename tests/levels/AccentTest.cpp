#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "levels/episode4/125/Level125.h"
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

// On the isles, what takes no touch for the moment says so from the level's own state: a prism held at three, the
// tiles of the window boards for the half second in which two of them change places, and the portal's key until the
// way across the lava is open.
TEST(Accent, GoesGreyWhereTheLevelsStateHoldsAControlBackAndAtOnceWhileABoardIsBusy) {
    using L = Level125;
    const TempDataFolder folder;
    Player player;
    startLevel(125);
    player.wait(1);
    EXPECT_FALSE(allWhite(coloursOf(L::portalKeyPickUp).accent));

    Element* const prism = L::T2P1Prism_List[4];
    ASSERT_TRUE(allWhite(coloursOf(prism).accent));
    L::temple2current1[4] = 3;
    player.wait(0.7f);
    EXPECT_FALSE(allWhite(coloursOf(prism).accent));
    EXPECT_TRUE(allWhite(coloursOf(L::T2P1Prism_List[3]).accent));
    L::temple2current1[4] = 0;
    player.wait(Time::Step);
    EXPECT_TRUE(allWhite(coloursOf(prism).accent));

    Element *const picked = L::T3P1Tile_List[2], *const partner = L::T3P1Tile_List[0],
                   *const other = L::T3P1Tile_List[4];
    ASSERT_TRUE(allWhite(coloursOf(other).accent));
    L::squareSwap1 = picked;
    L::squareSwap2 = partner;
    L::squareSwapDestPos1 = partner->gameObject->position();
    L::squareSwapDestPos2 = picked->gameObject->position();
    L::squareSwapTime = 0;
    player.wait(Time::Step);
    EXPECT_FALSE(allWhite(coloursOf(other).accent)) << "a board that takes no tap says so at once";
    player.wait(0.6f);
    ASSERT_EQ(L::squareSwap2, nullptr);
    player.wait(Time::Step);
    EXPECT_TRUE(allWhite(coloursOf(other).accent));
}

} // namespace
} // namespace tolvane
