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

} // namespace
} // namespace tolvane
