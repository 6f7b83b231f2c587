#include "levels/episode5/157/Level157.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

/// A tile turning end for end stands this far off its board, so that it passes over its neighbours.
constexpr float TurnLift = 0.01f;
constexpr float TurnSpeed = 500, GlideSpeed = 0.2f;

bool selected(const Element* tile) {
    return LevelBase::closeEnough(tile->current, 1);
}

} // namespace

// Three boards of numbered columns: tiles two or three cells long slide along their ranges and turn end for end, and
// each column must add up to the number that it asks for.

const Level157::TileSums Level157::tileSums[] = {
    {B1TileList, B1PosList, PuzzleSlabB1, PuzzleSlabB1Hint, B1Left, B1Right, B1Rotate, B1PuzzleCurrentPos,
     B1PuzzleCurrentRot, B1PuzzleCorrect, B1PuzzleValues, B1PuzzleMinMaxPos, B1PuzzleColumnIndex},
    {B2TileList, B2PosList, PuzzleSlabB2, PuzzleSlabB2Hint, B2Left, B2Right, B2Rotate, B2PuzzleCurrentPos,
     B2PuzzleCurrentRot, B2PuzzleCorrect, B2PuzzleValues, B2PuzzleMinMaxPos, B2PuzzleColumnIndex},
    {B3TileList, B3PosList, PuzzleSlabB3, PuzzleSlabB3Hint, B3Left, B3Right, B3Rotate, B3PuzzleCurrentPos,
     B3PuzzleCurrentRot, B3PuzzleCorrect, B3PuzzleValues, B3PuzzleMinMaxPos, B3PuzzleColumnIndex},
};

std::vector<int> Level157::TileSums::columnSums() const {
    std::vector<int> sums(correct.size(), 0);
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
        const std::vector<int>& covered = columnIndex[std::size_t(position[tile])];
        const std::vector<int>& cells = values[tile];
        const std::size_t length = covered.size();
        for (std::size_t n = 0; n < length; ++n)
            sums[std::size_t(covered[n])] += cells[rotation[tile] == 0 ? n : length - 1 - n];
    }
    return sums;
}

// Judged every frame, so each column is summed in place rather than into a fresh list.
bool Level157::TileSums::solved() const {
    for (std::size_t column = 0; column < correct.size(); ++column) {
        int sum = 0;
        for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
            const std::vector<int>& covered = columnIndex[std::size_t(position[tile])];
            const std::vector<int>& cells = values[tile];
            const std::size_t length = covered.size();
            for (std::size_t n = 0; n < length; ++n)
                if (std::size_t(covered[n]) == column) sum += cells[rotation[tile] == 0 ? n : length - 1 - n];
        }
        if (sum != correct[column]) return false;
    }
    return true;
}

int Level157::TileSums::selectedTile() const {
    const auto found = std::ranges::find_if(tiles, selected);
    return found == tiles.end() ? -1 : int(found - tiles.begin());
}

void Level157::tapTileSums(const TileSums& board) {
    for (Element* tile : board.tiles) {
        if (!tile->focused) continue;
        stampAll(board.tiles, -4, 0);
        stampNow(tile, 4, 0);
    }
    const auto move = [&board](Element* button, auto change) {
        if (!pressButton(button)) return;
        if (const int tile = board.selectedTile(); tile >= 0) change(std::size_t(tile));
    };
    move(board.left, [&board](std::size_t tile) {
        if (board.minMaxPos[tile][0] < board.position[tile]) --board.position[tile];
    });
    move(board.right, [&board](std::size_t tile) {
        if (board.position[tile] < board.minMaxPos[tile][1]) ++board.position[tile];
    });
    move(board.rotate, [&board](std::size_t tile) { board.rotation[tile] = (board.rotation[tile] + 1) % 2; });
}

void Level157::tapBPuzzles() {
    for (const TileSums& board : tileSums) tapTileSums(board);
}

void Level157::updateTileSums(const TileSums& board) {
    springBack({board.left, board.right, board.rotate});
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        SceneObject& tile = *board.tiles[i]->gameObject;
        const Quat target = Quat::euler({0, 0, float(board.rotation[i]) * 180});
        const bool turning = angleBetween(tile.localRotation(), target) > 10;
        tile.setLocalRotation(rotateTowards(tile.localRotation(), target, TurnSpeed * LevelTime::deltaTime));
        const Vec3 place = board.positions[std::size_t(board.position[i])]->gameObject->localPosition() +
                           Vec3{0, 0, turning ? TurnLift : 0};
        tile.setLocalPosition(moveTowards(tile.localPosition(), place, GlideSpeed * LevelTime::deltaTime));
    }
    if (board.solved() && !wasStamped(board.hintSlab)) {
        stampNow(board.hintSlab, 1, 1);
        stampNow(board.slab, -1.5f, 0.5f);
        const std::size_t next = std::size_t(&board - tileSums) + 1;
        if (next < std::size(tileSums)) {
            stampNow(tileSums[next].slab, 1, 2.5f);
            Element* zoom = next == 1 ? zoomB2 : zoomB3;
            zoom->usable = true;
            CameraControls::showActionCamera(next == 1 ? camB1Cinema : camB2Cinema, 1.8f, 2.2f, 0.5f);
        }
    }
    // A solved board goes out of sight once it is down and its hint stands in its place.
    board.slab->visible = !(closeEnough(board.slab->current, 0) && board.hintSlab->current > 0.4f);
}

void Level157::updateBPuzzles() {
    // The first board rises as the level starts; the others wait down until the one before is solved.
    stampOnce(PuzzleSlabB1, 1, 0);
    for (const TileSums& board : tileSums) updateTileSums(board);
}

} // namespace tolvane
