#include "levels/common/TileSwap.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Board = std::array<int, 2>;

/// Two boards of two tiles, side by side in one view, so that a second tap can fall on the other board.
class TileSwapTest : public LevelTest {
protected:
    TileSwapTest() {
        for (const char* name : {"a0", "a1", "b0", "b1"}) addBox(name, {-6 + 4 * float(parts.size()), 0, 20});
        init = [this] { swap = {}; };
        onEvent = [this](InteractionEventType type) {
            if (type == InteractionEventType::Update) swap.update(3);
            if (type != InteractionEventType::Up) return;
            swap.tap({element("a0"), element("a1")}, boardA, nullptr);
            swap.tap({element("b0"), element("b1")}, boardB, nullptr);
        };
    }

    TileSwap swap;
    Board boardA{0, 1}, boardB{0, 1};
};

TEST_F(TileSwapTest, ASecondTileFromAnotherBoardIsIgnored) {
    start();
    tap(element("a0"));
    tap(element("b1"));
    wait(1);
    EXPECT_EQ(boardA, (Board{0, 1}));
    EXPECT_EQ(boardB, (Board{0, 1}));
    EXPECT_EQ(swap.swapElem1, element("a0"));
    EXPECT_FALSE(swap.isExchanging());

    tap(element("a1"));
    EXPECT_EQ(boardA, (Board{1, 0}));
    wait(1);
    EXPECT_FALSE(swap.swapElem1);
    EXPECT_EQ(boardB, (Board{0, 1}));
}

// Tiles lie side by side on a board, as close as its cells: they leave it by their own depth to pass each other and
// whatever lies between them, and sink into each other's places.
TEST_F(TileSwapTest, TilesPassEachOtherClearOfTheBoard) {
    start();
    SceneObject& first = *element("a0")->gameObject;
    SceneObject& second = *element("a1")->gameObject;
    const Vec3 from = first.position(), to = second.position();
    tap(element("a0"));
    tap(element("a1"));
    float highest = 0;
    for (int frame = 0; swap.isExchanging() && frame < 200; ++frame) {
        wait(0.01f);
        const Vec3 apart = first.position() - second.position();
        EXPECT_FALSE(std::abs(apart.x) < 2 && std::abs(apart.y) < 2) << "the tiles meet at frame " << frame;
        // Off its cells, a tile is clear of the board's face and of the tiles on it.
        for (const SceneObject* tile : {&first, &second}) {
            const float x = tile->position().x;
            if (std::min(std::abs(x - from.x), std::abs(x - to.x)) > 0.05f) {
                EXPECT_GE(tile->position().y, 2) << "a tile crosses the board's face at frame " << frame;
            }
        }
        highest = std::max(highest, first.position().y);
    }
    EXPECT_FALSE(swap.isExchanging());
    EXPECT_GT(highest, 4);
    EXPECT_EQ(first.position(), to);
    EXPECT_EQ(second.position(), from);
}

} // namespace
} // namespace tolvane
