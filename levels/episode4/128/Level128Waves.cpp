#include "levels/episode4/128/Level128.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {

const Level128::WaveBoard Level128::waveBoards[3] = {
    {WaveTileA_List,
     WaveButtonA_List,
     rightPuzzle1RowsCount,
     rightPuzzle1ColumnsCount,
     rightPuzzle1BlockersCount,
     rightPuzzle1Values,
     rightPuzzle1Correct,
     {rightPuzzle1MoveIndex[0], rightPuzzle1MoveIndex[1], rightPuzzle1MoveIndex[2], rightPuzzle1MoveIndex[3]},
     rightPuzzle1Current,
     rightPuzzle1StartPositions,
     PlatformB1,
     camPuzzleB1},
    {WaveTileB_List,
     WaveButtonB_List,
     rightPuzzle2RowsCount,
     rightPuzzle2ColumnsCount,
     rightPuzzle2BlockersCount,
     rightPuzzle2Values,
     rightPuzzle2Correct,
     {rightPuzzle2MoveIndex[0], rightPuzzle2MoveIndex[1], rightPuzzle2MoveIndex[2], rightPuzzle2MoveIndex[3]},
     rightPuzzle2Current,
     rightPuzzle2StartPositions,
     PlatformB2,
     camPuzzleB2},
    {WaveTileC_List,
     WaveButtonC_List,
     rightPuzzle3RowsCount,
     rightPuzzle3ColumnsCount,
     rightPuzzle3BlockersCount,
     rightPuzzle3Values,
     rightPuzzle3Correct,
     {rightPuzzle3MoveIndex[0], rightPuzzle3MoveIndex[1], rightPuzzle3MoveIndex[2], rightPuzzle3MoveIndex[3]},
     rightPuzzle3Current,
     rightPuzzle3StartPositions,
     PuzzleB3,
     camPuzzleB3},
};

int Level128::tileIn(std::span<const int> current, int cell) {
    const auto found = std::ranges::find(current, cell);
    return found == current.end() ? -1 : int(found - current.begin());
}

bool Level128::isSolved(const WaveBoard& board) {
    for (std::size_t tile = 0; tile < board.values.size(); ++tile) {
        const int asked = board.correct[std::size_t(board.current[tile])];
        if (asked != -1 && board.values[tile] != asked) return false;
    }
    return true;
}

// The two tiles of an exchange rest for a moment, then glide to each other's places; wave tiles pass each other out of
// their board, the one that was picked twice as far, and slider tiles go twice as fast.
void Level128::updateExchange() {
    if (!squareSwap1 || !squareSwap2) {
        // A picked wave tile never outlives the view in which it was picked.
        if (squareSwapCamera != CameraControls::getCurrentCamera() && squareSwap1) {
            stampNow(squareSwap1, -PickSpeed);
            squareSwap1 = nullptr;
        }
        return;
    }
    const bool slider = Elements(SliderTileA_List).indexOf(squareSwap1) >= 0 ||
                        Elements(SliderTileB_List).indexOf(squareSwap1) >= 0 ||
                        Elements(SliderTileC_List).indexOf(squareSwap1) >= 0;
    squareSwapTime += 2 * LevelTime::deltaTime;
    if (slider) squareSwapTime += 2 * LevelTime::deltaTime;
    const float u = squareSwapTime, glided = clamp01(u - SwapRest);
    SceneObject& moving = *squareSwap1->gameObject;
    SceneObject& partner = *squareSwap2->gameObject;
    moving.setPosition(lerp(squareSwapDestPos2, squareSwapDestPos1, glided));
    partner.setPosition(lerp(squareSwapDestPos1, squareSwapDestPos2, glided));
    if (squareSwapTime > SwapEnd) {
        squareSwap2 = nullptr;
        squareSwap1 = nullptr;
        return;
    }
    if (slider) return;
    const float lift = pingPong(2 * u / SwapEnd, 1);
    moving.setPosition(moving.position() + moving.right() * (2 * lift));
    partner.setPosition(partner.position() + partner.right() * lift);
}

// A press pushes every loose tile one cell towards the button's side, into a blank's cell; a blocker stays, and stops
// what lies behind it. A blocker is moved by hand: picked, then exchanged with a blank or another blocker.
void Level128::tapWaveBoard(const WaveBoard& board) {
    const bool buttonsUp =
        std::ranges::all_of(board.buttons, [](const Element* b) { return closeEnough(b->current, 0); });
    if (!buttonsUp || wasStamped(board.marker) || exchanging()) return;

    if (const int button = Elements(board.buttons).focusedIndex(); button >= 0) {
        stampNow(board.buttons[std::size_t(button)], ButtonSpeed);
        for (const int source : board.moveIndex[std::size_t(button)]) {
            const int x = (source - board.blockers) % board.columns + rightPuzzleButtonOffsetX[std::size_t(button)];
            const int y = (source - board.blockers) / board.columns + rightPuzzleButtonOffsetY[std::size_t(button)];
            if (x < 0 || y < 0 || x == board.columns || y == board.rows) continue;
            const int target = board.columns * y + x + board.blockers;
            const int blank = tileIn(board.current, target), moved = tileIn(board.current, source);
            if (board.values[std::size_t(blank)] != 0 || board.values[std::size_t(moved)] == -1) continue;
            board.current[std::size_t(blank)] = source;
            board.current[std::size_t(moved)] = target;
        }
    }

    const int tapped = Elements(board.tiles).focusedIndex();
    if (tapped < 0) return;
    Element* tile = board.tiles[std::size_t(tapped)];
    if (!squareSwap1) {
        if (board.values[std::size_t(tapped)] != -1) return;
        squareSwap1 = tile;
        squareSwapDestPos2 = tile->gameObject->position();
        stampNow(tile, PickSpeed);
        squareSwapCamera = CameraControls::getCurrentCamera();
        return;
    }
    // A tile picked on another board waits to be dropped as its view is left.
    const int picked = Elements(board.tiles).indexOf(squareSwap1);
    if (picked < 0) return;
    if (picked == tapped) {
        stampNow(tile, -PickSpeed);
        squareSwap1 = nullptr;
        return;
    }
    if (board.values[std::size_t(tapped)] > 0) return;
    squareSwap2 = tile;
    squareSwapDestPos1 = tile->gameObject->position();
    stampNow(squareSwap1, -PickSpeed);
    std::swap(board.current[std::size_t(tapped)], board.current[std::size_t(picked)]);
    squareSwapTime = 0;
}

void Level128::updateWaveBoard(int number) {
    const WaveBoard& board = waveBoards[number];
    for (std::size_t tile = 0; tile < board.tiles.size(); ++tile) {
        SceneObject& object = *board.tiles[tile]->gameObject;
        const Vec3 home = board.startPositions[std::size_t(board.current[tile])];
        object.setLocalPosition(moveTowards(object.localPosition(), home, WaveGlide * LevelTime::deltaTime));
    }
    for (Element* button : board.buttons)
        if (closeEnough(button->current, 1)) stampNow(button, -ButtonSpeed);

    // The cells change as an exchange begins, so the board is solved while its tiles still glide home.
    if (!isSolved(board) || wasStamped(board.marker)) return;
    switch (number) {
    case 0:
        stampNow(PlatformB1, 1, 0.5f);
        solveQuest(Quest::SolveRightPuzzle1);
        PuzzleB1Zoom->usable = false;
        PuzzleB2Zoom->usable = true;
        CameraControls::limitCameraStackFromHere();
        break;
    case 1:
        stampNow(PlatformB2, 1, 0.5f);
        solveQuest(Quest::SolveRightPuzzle2);
        PuzzleB3Zoom->usable = true;
        CameraControls::limitCameraStackFromHere();
        break;
    default:
        // The board slides half-way aside, and shows the key; taking it closes the quest.
        PuzzleB3->max = 0.5f;
        stampNow(PuzzleB3, 1, 0.5f);
        BKeyPickUp->usable = true;
        break;
    }
}

} // namespace tolvane
