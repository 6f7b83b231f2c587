#include "levels/episode4/128/Level128.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {

const Level128::SliderBoard Level128::sliderBoards[3] = {
    {SliderTileA_List, SliderHandleA, PuzzleA1, 3, leftPuzzle1Values, leftPuzzle1Correct, leftPuzzle1Paths,
     leftPuzzle1SliderPaths, leftPuzzle1Current, leftPuzzle1Path, BaseA1, camPuzzleA1},
    {SliderTileB_List, SliderHandleB, PuzzleA2, 3, leftPuzzle2Values, leftPuzzle2Correct, leftPuzzle2Paths,
     leftPuzzle2SliderPaths, leftPuzzle2Current, leftPuzzle2Path, BaseA2, camPuzzleA2},
    {SliderTileC_List, SliderHandleC, PuzzleA3, 4, leftPuzzle3Values, leftPuzzle3Correct, leftPuzzle3Paths,
     leftPuzzle3SliderPaths, leftPuzzle3Current, leftPuzzle3Path, PuzzleA3, camPuzzleA3},
};

bool Level128::isSolved(const SliderBoard& board) {
    for (std::size_t tile = 0; tile < board.values.size(); ++tile) {
        const int asked = board.correct[std::size_t(board.current[tile])];
        if (asked != -1 && board.values[tile] != asked) return false;
    }
    return true;
}

// Depth first along the grooves, and over the handle's join only once its cell's grooves are tried. A cell already on
// this branch is not entered again, though another branch may pass it.
std::optional<std::vector<int>> Level128::FindPath(const Tracks& paths, int extraPath1, int extraPath2, int startPos,
                                                   int endPoss, std::vector<int> path, std::vector<int> used) {
    if (startPos == endPoss) return path;
    if (std::ranges::count(used, startPos) > 0) return std::nullopt;
    used.push_back(startPos);
    const auto through = [&](int next) {
        std::vector<int> longer = path;
        longer.push_back(next);
        return FindPath(paths, extraPath1, extraPath2, next, endPoss, std::move(longer), used);
    };
    for (const int next : paths[std::size_t(startPos)])
        if (auto found = through(next)) return found;
    if (startPos != extraPath1 && startPos != extraPath2) return std::nullopt;
    return through(startPos == extraPath1 ? extraPath2 : extraPath1);
}

void Level128::dragHandles(InteractionEventType type) {
    for (const SliderBoard& board : sliderBoards)
        if (board.handle->focused && !exchanging())
            stateOffset(board.handle, -HandleGain * CameraControls::difference.x,
                        type == InteractionEventType::DragEnd);
}

// A piece picked and then an empty tile tapped: the piece walks there along the grooves, if nothing stands in its way.
void Level128::tapSliderBoard(const SliderBoard& board) {
    const int stop = pickHotspotIndex(board.handle, hotspots2);
    if (!closeEnough(board.handle->current, hotspots2[std::size_t(stop)].position) || wasStamped(board.marker) ||
        exchanging() || !board.path.empty())
        return;
    const int tapped = Elements(board.tiles).focusedIndex();
    if (tapped < 0) return;
    Element* tile = board.tiles[std::size_t(tapped)];
    if (!leftPuzzleSwap) {
        if (board.values[std::size_t(tapped)] == -1) return;
        leftPuzzleSwap = tile;
        stampNow(tile, PickSpeed);
        squareSwapCamera = CameraControls::getCurrentCamera();
        return;
    }
    // A piece of another board is still walking, away from its view.
    const int picked = Elements(board.tiles).indexOf(leftPuzzleSwap);
    if (picked < 0) return;
    if (picked == tapped) {
        stampNow(tile, -PickSpeed);
        leftPuzzleSwap = nullptr;
        return;
    }
    const auto& join = board.sliderPaths[std::size_t(stop)];
    const auto way = FindPath(board.paths, join[0], join[1], board.current[std::size_t(picked)],
                              board.current[std::size_t(tapped)], {}, {});
    if (!way || way->empty()) return;
    const bool blocked = std::ranges::any_of(
        *way, [&](int cell) { return board.values[std::size_t(tileIn(board.current, cell))] != -1; });
    if (blocked) return;
    board.path = *way;
    stampNow(leftPuzzleSwap, -PickSpeed);
}

// Each tile hangs under the handle while it stands in the handle's row, so that it rides along, and under the board
// elsewhere.
void Level128::setUpPuzzleParents() {
    if (!setupPuzzleParents) return;
    setupPuzzleParents = false;
    for (const SliderBoard& board : sliderBoards)
        for (std::size_t tile = 0; tile < board.tiles.size(); ++tile) {
            const bool onHandle = board.current[tile] < board.handleCells;
            board.tiles[tile]->gameObject->setParent((onHandle ? board.handle : board.board)->gameObject);
        }
}

// A picked piece is put down as its view is left. One that walks walks on to the end of its way: its board waits for
// it, and the walk has nothing to go on with without it.
void Level128::dropSliderPick() {
    if (squareSwapCamera == CameraControls::getCurrentCamera() || !leftPuzzleSwap) return;
    const bool walking = std::ranges::any_of(sliderBoards, [](const SliderBoard& board) {
        return !board.path.empty() && Elements(board.tiles).indexOf(leftPuzzleSwap) >= 0;
    });
    if (walking) return;
    stampNow(leftPuzzleSwap, -PickSpeed);
    leftPuzzleSwap = nullptr;
}

void Level128::updateSliderBoard(int number) {
    const SliderBoard& board = sliderBoards[number];
    if (!board.handle->focused)
        moveTowardsHotspot(board.handle, pickHotspot(board.handle, hotspots2), LevelTime::deltaTime);

    // A step of the walk: the walker and the empty tile in the next cell change places, and parents.
    if (!board.path.empty() && !exchanging()) {
        const int walker = Elements(board.tiles).indexOf(leftPuzzleSwap);
        const int empty = tileIn(board.current, board.path.front());
        board.path.erase(board.path.begin());
        Element* partner = board.tiles[std::size_t(empty)];
        squareSwap1 = leftPuzzleSwap;
        squareSwap2 = partner;
        squareSwapDestPos1 = partner->gameObject->position();
        squareSwapDestPos2 = leftPuzzleSwap->gameObject->position();
        SceneObject* walkerParent = leftPuzzleSwap->gameObject->parent();
        leftPuzzleSwap->gameObject->setParent(partner->gameObject->parent());
        partner->gameObject->setParent(walkerParent);
        std::swap(board.current[std::size_t(empty)], board.current[std::size_t(walker)]);
        squareSwapTime = 0;
        if (board.path.empty()) leftPuzzleSwap = nullptr;
    }

    if (!isSolved(board) || wasStamped(board.marker) || exchanging()) return;
    switch (number) {
    case 0:
        stampNow(BaseA1);
        solveQuest(Quest::SolveLeftPuzzle1);
        PuzzleA2Zoom->usable = true;
        PuzzleA1Zoom->usable = false;
        break;
    case 1:
        stampNow(BaseA2);
        solveQuest(Quest::SolveLeftPuzzle2);
        PuzzleA3Zoom->usable = true;
        break;
    default:
        // The board slides half-way aside, and shows the key; taking it closes the quest.
        PuzzleA3->max = 0.5f;
        stampNow(PuzzleA3);
        AKeyPickUp->usable = true;
        break;
    }
}

} // namespace tolvane
