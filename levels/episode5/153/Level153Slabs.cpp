#include "levels/episode5/153/Level153.h"

#include "levels/common/Mechanics.h"

#include <numeric>

// The two boards of pushing slabs. The pusher (and on the second board the stone) is picked with a tap, and any other
// tile of its board tapped next changes places with it; the pusher, come to its new cell, shoves the tiles between it
// and the farther end of its row, and of its column, a cell toward that end, wherever a filler makes room.
namespace tolvane {
namespace {

/// A picked tile rises in a tenth of a second.
constexpr float PickSpeed = 10;
/// Taps wait this long after two tiles have changed places.
constexpr float SwapPause = 0.6f;
/// Tiles glide to their cells at this many local units a second.
constexpr float GlideSpeed = 0.2f;
/// The resets go down and come up in a fifth of a second.
constexpr float ResetSpeed = 5;

} // namespace

void Level153::tapSlabBoard(const SlabBoard& board) {
    const int i = Elements(board.tiles).focusedIndex();
    if (i < 0 || wasStamped(board.slab) || LevelTime::time <= swapTime + SwapPause) return;
    Element* tapped = board.tiles[std::size_t(i)];
    const int kind = board.kinds[std::size_t(i)];
    if (!swapElem1) {
        if (kind != Pusher && kind != Stone) return;
        swapElem1 = tapped;
        stampNow(tapped, PickSpeed);
        return;
    }
    Element* picked = swapElem1;
    if (picked == tapped) {
        stampNow(tapped, -PickSpeed);
        swapElem1 = nullptr;
        return;
    }
    const int s = Elements(board.tiles).indexOf(picked);
    // A tile of the other board lets the pick go, and nothing changes places.
    if (s < 0) {
        stampNow(picked, -PickSpeed);
        swapElem1 = nullptr;
        return;
    }
    const int pickedKind = board.kinds[std::size_t(s)];
    // The pusher and the stone never change places: a tap on one of them while the other is picked picks it instead.
    if (board.stone >= 0 && ((kind == Pusher && pickedKind == Stone) || (kind == Stone && pickedKind == Pusher))) {
        stampNow(picked, -PickSpeed);
        swapElem1 = tapped;
        stampNow(tapped, PickSpeed);
        return;
    }
    stampNow(picked, -PickSpeed);
    swapElem1 = nullptr;
    std::swap(board.layout[std::size_t(i)], board.layout[std::size_t(s)]);
    swapTime = LevelTime::time;
    if (board.stone < 0 || i == board.pusher || s == board.pusher) board.push = true;
}

// A reset puts every tile of its board back on its own cell and lets any pick go; a shove still waiting is made on
// the board as the reset lays it out.
void Level153::resetSlabBoard(const SlabBoard& board) {
    if (!pressButton(board.reset, ResetSpeed)) return;
    std::iota(board.layout.begin(), board.layout.end(), 0);
    if (swapElem1) {
        stampNow(swapElem1, -PickSpeed);
        swapElem1 = nullptr;
    }
}

void Level153::runSlabBoard(const SlabBoard& board) {
    for (std::size_t m = 0; m < board.tiles.size(); ++m) {
        SceneObject& tile = *board.tiles[m]->gameObject;
        tile.setLocalPosition(moveTowards(tile.localPosition(), board.places[std::size_t(board.layout[m])],
                                          GlideSpeed * LevelTime::deltaTime));
    }
    const Vec3 pusherAt = board.tiles[std::size_t(board.pusher)]->gameObject->localPosition();
    if (board.push && distance(pusherAt, board.places[std::size_t(board.layout[std::size_t(board.pusher)])]) < 0.01f) {
        board.push = false;
        shove(board);
    }
    if (board.solved() && !wasStamped(board.slab)) {
        stampNow(board.slab, 1, 0.5f);
        const bool first = &board.tiles == &A1TileList;
        (first ? zoomA2 : zoomS1)->usable = true;
        solveQuest(first ? Quest::SolvePuzzleA1 : Quest::SolvePuzzleA2);
    }
    if (closeEnough(board.reset->current, 1)) stampNow(board.reset, -ResetSpeed);
}

// Along the row and then along the column, the tiles between the pusher and the farther end each move a cell toward
// that end, the farthest first, into a cell that a filler gives up; the stone is never shoved, and a chain with the
// stone right beside the pusher does not start. A tile the middle of a line of three has no farther end.
void Level153::shove(const SlabBoard& board) {
    const int width = board.width, height = int(board.tiles.size()) / width;
    const int J = board.layout[std::size_t(board.pusher)];
    const auto kindOn = [&board](int cell) { return board.kinds[std::size_t(board.tileOn(cell))]; };
    const auto exchange = [&](int near, int far, bool chainFree) {
        if (kindOn(far) != Filler || !chainFree) return;
        if (board.stone >= 0 && kindOn(near) == Stone) return;
        std::swap(board.layout[std::size_t(board.tileOn(near))], board.layout[std::size_t(board.tileOn(far))]);
    };
    // One line: the pusher at `at` of `length` places, a step of `stride` cells between them.
    const auto alongLine = [&](int at, int length, int stride) {
        const float middle = float(length - 1) / 2;
        if (float(at) == middle) return;
        const int toward = float(at) < middle ? 1 : -1;
        const int beside = J + toward * stride;
        const int farthest = float(at) < middle ? length - 2 : 1;
        const int chain = std::abs(farthest - at);
        // The beside check is made once, on the layout as the shove begins.
        const bool besideFree = board.stone < 0 || kindOn(beside) != Stone;
        for (int q = farthest, n = 0; toward > 0 ? q > at : q < at; q -= toward, ++n) {
            const int near = J + (q - at) * stride;
            const bool firstOfTwo = chain == 2 && n == 0;
            exchange(near, near + toward * stride, !firstOfTwo || besideFree);
        }
    };
    alongLine(J % width, width, 1);
    alongLine(J / width, height, width);
}

} // namespace tolvane
