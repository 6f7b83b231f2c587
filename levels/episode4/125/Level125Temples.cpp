#include "levels/episode4/125/Level125.h"

#include "levels/common/Mechanics.h"

#include <algorithm>
#include <utility>

// The three temples of the plateaus, three puzzles each: grids of prisms, tiles under windows, linked switches.
namespace tolvane {

const Level125::PrismGrid Level125::prismGrids[3] = {
    {T2P1Prism_List,
     temple2current1,
     temple2Correct1,
     T2P1ResetButton,
     {&T2Puzzle2Lock, &camT2Puzzle1Cinema, nullptr, T2Puzzle2Zoom, Quest::SolveTemple2Puzzle1}},
    {T2P2Prism_List,
     temple2current2,
     temple2Correct2,
     T2P2ResetButton,
     {&T2Puzzle3Lock, &camT2Puzzle2Cinema, nullptr, T2Puzzle3Zoom, Quest::SolveTemple2Puzzle2}},
    {T2P3Prism_List,
     temple2current3,
     temple2Correct3,
     T2P3ResetButton,
     {nullptr, nullptr, &Temple2Stairs_List, T2CtrlZoom, Quest::SolveTemple2Puzzle3}},
};

const Level125::TileBoard Level125::tileBoards[3] = {
    {T3P1Tile_List,
     temple3current1,
     temple3Values1,
     T3P1Solution1_List,
     temple3Correct1,
     {{temple3Segments1}, {temple3Segments1}},
     {&T3Puzzle2Lock, &camT3Puzzle1Cinema, nullptr, T3Puzzle2Zoom, Quest::SolveTemple3Puzzle1}},
    {T3P2Tile_List,
     temple3current2,
     temple3Values2,
     T3P2Solution1_List,
     temple3Correct2,
     {{temple3Segments2MirX}, {temple3Segments2MirY}, {temple3Segments2}},
     {&T3Puzzle3Lock, &camT3Puzzle2Cinema, nullptr, T3Puzzle3Zoom, Quest::SolveTemple3Puzzle2}},
    {T3P3Tile_List,
     temple3current3,
     temple3Values3,
     T3P3Solution1_List,
     temple3Correct3,
     {{temple3Segments3Rot}, {temple3Segments3MirX}, {temple3Segments3, true}},
     {nullptr, nullptr, &Temple3Stairs_List, T3CtrlZoom, Quest::SolveTemple3Puzzle3}},
};

const Level125::SwitchPanel Level125::switchPanels[3] = {
    {T4P1Button_List,
     temple4Dependency1,
     {&T4Puzzle2Lock, &camT4Puzzle1Cinema, nullptr, T4Puzzle2Zoom, Quest::SolveTemple4Puzzle1}},
    {T4P2Button_List,
     temple4Dependency2,
     {&T4Puzzle3Lock, &camT4Puzzle2Cinema, nullptr, T4Puzzle3Zoom, Quest::SolveTemple4Puzzle2}},
    {T4P3Button_List,
     temple4Dependency3,
     {nullptr, nullptr, &Temple4Stairs_List, T4CtrlZoom, Quest::SolveTemple4Puzzle3}},
};

// A temple's first two puzzles each unlock the next, which a close-up shows; the third raises the stairs to the lever.
void Level125::open(const Opening& opening) {
    Element* mark = opening.lock ? *opening.lock : opening.stairs->front();
    if (wasStamped(mark)) return;
    solveQuest(opening.quest);
    if (opening.lock) {
        stampNow(*opening.lock, 1, 1);
        CameraControls::showActionCamera(*opening.closeUp, 1.5f, 0.5f, 0.5f);
    } else {
        stampAll(*opening.stairs, 1, 0.5f);
    }
    opening.zoom->usable = true;
}

// Temple 2

// A prism showing 1 or 2 also pushes on those as far from it as it showed, in its row and its column.
void Level125::raisePrism(Code& values, int prism) {
    const int v = values[std::size_t(prism)];
    if (v == 3) return;
    ++values[std::size_t(prism)];
    if (v == 0) return;
    const int row = prism / 3, column = prism % 3;
    const auto push = [&](int r, int c) {
        if (r < 0 || r > 2 || c < 0 || c > 2) return;
        int& value = values[std::size_t(r * 3 + c)];
        if (value <= 2) ++value;
    };
    push(row - v, column);
    push(row + v, column);
    push(row, column - v);
    push(row, column + v);
}

bool Level125::isSolved(const PrismGrid& grid) {
    for (std::size_t i = 0; i < grid.values.size(); ++i)
        if (!closeEnough(float(grid.values[i]), float(grid.target[i]))) return false;
    return true;
}

void Level125::tapPrisms() {
    for (const PrismGrid& grid : prismGrids) {
        for (std::size_t i = 0; i < grid.prisms.size(); ++i)
            if (grid.prisms[i]->focused) raisePrism(grid.values, int(i));
        if (grid.reset->focused && closeEnough(grid.reset->current, 0)) {
            stampNow(grid.reset, 5);
            grid.values = {};
        }
    }
}

// Each prism turns a quarter for each step of its value, a whole turn a second; the reset button springs back.
void Level125::updatePrismGrids() {
    for (const PrismGrid& grid : prismGrids) {
        for (std::size_t i = 0; i < grid.prisms.size(); ++i)
            stateTowards(grid.prisms[i], float(grid.values[i]) * 0.25f, 1, true, false);
        if (isSolved(grid)) open(grid.opening);
        if (closeEnough(grid.reset->current, 1)) stampNow(grid.reset, -5);
    }
}

// Temple 3

// A tile rises as it is picked and sinks as it is let go or sent on its way.
void Level125::tapTiles() {
    const auto letGo = [] {
        stampNow(squareSwap1, -10);
        squareSwap1 = nullptr;
    };
    for (const TileBoard& board : tileBoards) {
        const int t = Elements(board.tiles).focusedIndex();
        if (t < 0) continue;
        Element* tile = board.tiles[std::size_t(t)];
        if ((squareSwap1 && squareSwap2) || tile == squareSwap1) {
            if (tile == squareSwap1 && !squareSwap2) letGo();
            continue;
        }
        if (squareSwap1) {
            const int i = Elements(board.tiles).indexOf(squareSwap1);
            const int a = board.classes[std::size_t(t)], b = i < 0 ? 0 : board.classes[std::size_t(i)];
            if (i < 0 || (a != b && a + b != 0)) {
                letGo();
                continue;
            }
            squareSwap2 = tile;
            squareSwapDestPos1 = tile->gameObject->position();
            stampNow(squareSwap1, -10);
            std::swap(board.slots[std::size_t(t)], board.slots[std::size_t(i)]);
            squareSwapTime = 0;
            continue;
        }
        if (board.classes[std::size_t(t)] < 0) continue;
        squareSwap1 = tile;
        squareSwapDestPos2 = tile->gameObject->position();
        stampNow(tile, 10);
        squareSwapCamera = CameraControls::getCurrentCamera();
    }
}

// The two tiles glide past each other, the picked one stepping further aside, for a little over half a second. A pick
// left behind by walking away is let go.
void Level125::animateTileSwap() {
    if (squareSwap1 && squareSwap2) {
        squareSwapTime += 2 * LevelTime::deltaTime;
        SceneObject& first = *squareSwap1->gameObject;
        SceneObject& second = *squareSwap2->gameObject;
        first.setPosition(lerp(squareSwapDestPos2, squareSwapDestPos1, squareSwapTime - 0.1f));
        second.setPosition(lerp(squareSwapDestPos1, squareSwapDestPos2, squareSwapTime - 0.1f));
        if (squareSwapTime > 1.1f) {
            squareSwap1 = squareSwap2 = nullptr;
            return;
        }
        const float h = pingPong(2 * squareSwapTime / 1.1f, 1);
        first.setLocalPosition(first.localPosition() + Vec3{-0.2f * h, 0, 0});
        second.setLocalPosition(second.localPosition() + Vec3{-0.1f * h, 0, 0});
    } else if (squareSwap1 && CameraControls::getCurrentCamera() != squareSwapCamera) {
        stampNow(squareSwap1, -10);
        squareSwap1 = nullptr;
    }
}

// Each window lights the segments that its tile gives there; in a darkening window the tile puts them out again.
bool Level125::lightFigure(const TileBoard& board) {
    setVisible(board.figure, false);
    for (bool darkening : {false, true})
        for (std::size_t w = 0; w < board.windows.size(); ++w) {
            if (board.windows[w].darkens != darkening) continue;
            for (std::size_t t = 0; t < board.tiles.size(); ++t) {
                if (board.slots[t] != int(w)) continue;
                for (int segment : board.windows[w].segments[t])
                    board.figure[std::size_t(segment)]->visible = !darkening;
            }
        }
    for (std::size_t s = 0; s < board.figure.size(); ++s)
        if (board.figure[s]->visible != (board.target[s] == 1)) return false;
    return true;
}

void Level125::checkTileBoards() {
    if (squareSwap2) return;
    for (const TileBoard& board : tileBoards)
        if (lightFigure(board)) open(board.opening);
}

// Temple 4

// A switch at rest flips those that it is linked to, each towards the other end from the half in which it stands.
void Level125::pressSwitches() {
    for (const SwitchPanel& panel : switchPanels)
        for (std::size_t i = 0; i < panel.switches.size(); ++i) {
            const Element* pressed = panel.switches[i];
            if (!pressed->focused || !(closeEnough(pressed->current, 0) || closeEnough(pressed->current, 1))) continue;
            for (int j : panel.flips[i]) {
                Element* flipped = panel.switches[std::size_t(j)];
                stampNow(flipped, flipped->current < 0.5f ? 5 : -5);
            }
        }
}

void Level125::checkSwitchPanels() {
    for (const SwitchPanel& panel : switchPanels)
        if (std::ranges::all_of(panel.switches, [](const Element* s) { return closeEnough(s->current, 1); }))
            open(panel.opening);
}

// A second into the level the panels take their first states, once.
void Level125::setTemple4StartStates() {
    if (std::exchange(temple4StartFromClock, false) && LevelTime::time - setupTemple4PuzzlesTime > 1)
        setupTemple4PuzzlesTime = -1;
    if (setupTemple4PuzzlesTime == -1 || LevelTime::time - setupTemple4PuzzlesTime <= 1) return;
    setupTemple4PuzzlesTime = -1;
    stampAll({T4P1Button_1, T4P2Button_0, T4P2Button_1, T4P3Button_1, T4P3Button_2}, 1);
}

} // namespace tolvane
