#include "levels/episode5/157/Level157.h"

#include "core/SaveBlock.h"
#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {

// Every machine keeps its whole play in its elements and in the arrays that the start lays out, so nothing more is
// set here.
void Level157::initTemple() {}

void Level157::templeFields(SaveBlock& block) {
    block.ranged(I1PuzzlePhase0, 0, I1PaddleFlips[0]);
    block.ranged(I1PuzzlePhase1, 0, I1PaddleFlips[1]);
    block.ranged(I1PuzzlePhase2, 0, I1PaddleFlips[2]);
    block.indices(I2PuzzleCurrent, int(I2SlotList.size()));
    for (std::size_t tile = 0; tile < I2PuzzleCurrent.size(); ++tile)
        block.require(std::ranges::count(I2PuzzleCurrent, I2PuzzleCurrent[tile]) == 1, "two tiles share a slot");
    block.field(I3ResetTime);
    for (const TileSums& board : tileSums) {
        block.array(board.position);
        for (std::size_t tile = 0; tile < board.position.size(); ++tile)
            block.require(board.minMaxPos[tile][0] <= board.position[tile] &&
                              board.position[tile] <= board.minMaxPos[tile][1],
                          "a slab tile lies outside its range");
    }
    for (const TileSums& board : tileSums) block.ranged(board.rotation, 0, 1);
}

} // namespace tolvane
