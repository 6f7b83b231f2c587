#include "engine/scene/SceneObject.h"
#include "levels/episode4/119/Level119.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace tolvane {
namespace {

using L = Level119;

// A piston is drawn up, never pressed: a tap on its cap, which moves nothing, sends its chevrons up from the cap as
// far as the piston rises, and then they are gone; a drag, which moves it, sends none.
TEST(Level119Scene, ATapOnAPistonsCapSendsItsChevronsUpAsFarAsItRises) {
    const TempDataFolder folder;
    Player player;
    startLevel(119);
    player.waitUntil([] { return CameraControls::getCurrentCamera() == L::camMain; }, "the walk in");
    player.tap(L::TempleLowZoom, L::LowSquaresZoom);
    for (const auto& [from, to] : {std::pair{1, 2}, {2, 3}, {6, 7}, {7, 11}}) {
        player.tap(L::SquareLow_List[std::size_t(PieceSwap::pieceOn(L::squarePuzzleCurrent1, from))]);
        player.tap(L::SquareLow_List[std::size_t(PieceSwap::pieceOn(L::squarePuzzleCurrent1, to))]);
        player.waitUntil([] { return !L::swap.isPicked(); }, "the squares have changed places");
    }
    player.waitUntil([] { return LevelBase::isAtEnd(L::TableLowSlab); }, "the slab has slid off the pistons");
    player.back();
    player.tap(L::LowRoom1Zoom);

    SceneObject* const piston = L::PistonLow_1->gameObject;
    SceneObject* const sign = piston->findChild("PistonLow_1Way");
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->activeInHierarchy()) << "no sign before a tap";

    // How far over the piston's foot the sign stands.
    const auto over = [piston, sign] { return sign->position().y - piston->position().y; };
    const float rest = over();
    player.tap(L::PistonLow_1);
    float highest = rest;
    bool shown = false;
    for (int frame = 0; frame < 60; ++frame) {
        player.wait(1.0f / 60);
        if (!sign->activeInHierarchy()) continue;
        shown = true;
        highest = std::max(highest, over());
    }
    EXPECT_TRUE(shown) << "the tap shows the way that the piston is drawn";
    EXPECT_EQ(L::PistonLow_1->current, 0) << "a tap draws nothing";
    // The piston's whole travel is several units; the sign goes most of it, not a beat in place.
    EXPECT_GT(highest - rest, 2) << "the sign rides up from the cap";
    player.wait(2);
    EXPECT_FALSE(sign->activeInHierarchy()) << "the sign is a moment's";

    player.slide(L::PistonLow_1, 0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        player.wait(1.0f / 60);
        EXPECT_FALSE(sign->activeInHierarchy()) << "a drag asks nothing of the way";
    }
}

} // namespace
} // namespace tolvane
