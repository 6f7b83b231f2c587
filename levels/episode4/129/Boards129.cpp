#include "levels/episode4/129/Level129.h"

#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

using islands::Near, islands::Far;

/// A stone flies and falls this many units a second, and is there once within a hundredth of its place.
constexpr float StoneSpeed = 20, StoneThere = 0.01f;
/// Buttons go down in a fifth of a second and spring back as fast; a slider glides to its column at half a stop a
/// second.
constexpr float ButtonDown = 5, ButtonUp = -5, SliderGlide = 0.5f;
/// A solved board's cinema: a second and a half, half a second after the solution, blending over half a second.
constexpr float CinemaLength = 1.5f, CinemaDelay = 0.5f, CinemaBlend = 0.5f;

bool near(float value, float target) {
    return LevelBase::closeEnough(value, target);
}

} // namespace

const Level129::Board Level129::boards[4] = {
    {A1Slider,
     A1sliderHandle,
     A1Reset,
     A1SpawnPos,
     A1PosList,
     A1ResetPosList,
     A1YellowList,
     A1BlackList,
     A1ButtonList,
     A1PuzzleCurrentWhite,
     A1PuzzleCurrentBlack,
     {},
     A1PuzzlePaths,
     {},
     A1PuzzleResetPaths,
     A1PuzzleCorrect,
     A1Blocker,
     &camA1Cinematic,
     Quest::SolvePuzzle1},
    {A2Slider,
     A2sliderHandle,
     A2Reset,
     A2SpawnPos,
     A2PosList,
     A2ResetPosList,
     A2YellowList,
     A2BlackList,
     A2ButtonList,
     A2PuzzleCurrentWhite,
     A2PuzzleCurrentBlack,
     {},
     A2PuzzlePaths,
     {},
     A2PuzzleResetPaths,
     A2PuzzleCorrect,
     A2Blocker,
     &camA2Cinematic,
     Quest::SolvePuzzle2},
    {A3Slider, A3sliderHandle, A3Reset, A3SpawnPos, A3PosList, A3ResetPosList, A3YellowList, A3BlackList, A3ButtonList,
     A3PuzzleCurrentWhite, A3PuzzleCurrentBlack, A3PuzzleCurrentWhiteMoving, A3PuzzlePaths, A3PuzzleMovingPaths,
     A3PuzzleResetPaths, A3PuzzleCorrect, A3Blocker, &camA3Cinematic, Quest::SolvePuzzle3},
    {A4Slider,
     A4sliderHandle,
     A4Reset,
     A4SpawnPos,
     A4PosList,
     A4ResetPosList,
     A4YellowList,
     A4BlackList,
     A4ButtonList,
     A4PuzzleCurrentWhite,
     A4PuzzleCurrentBlack,
     A4PuzzleCurrentWhiteMoving,
     A4PuzzlePaths,
     A4PuzzleMovingPaths,
     A4PuzzleResetPaths,
     A4PuzzleCorrect,
     A4Frame,
     nullptr,
     {}},
};

void Level129::initBoardSounds() {
    for (Element* blocker : {A1Blocker, A2Blocker, A3Blocker})
        blocker->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Everywhere);
    for (const Board& board : boards) {
        board.slider->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.5f);
        board.reset->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
        for (Element* button : board.buttons) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    }
    A4Frame->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    A4HiddenDoor->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.3f);
}

bool Level129::occupied(const Board& board, int cell) {
    return std::ranges::find(board.yellowValues, cell) != board.yellowValues.end() ||
           std::ranges::find(board.blackValues, cell) != board.blackValues.end();
}

bool Level129::showsPattern(const Board& board) {
    for (std::size_t cell = 0; cell < board.correct.size(); ++cell) {
        const int wanted = board.correct[cell];
        if (wanted == 0 && std::ranges::find(board.yellowValues, int(cell)) == board.yellowValues.end()) return false;
        if (wanted == 1 && std::ranges::find(board.blackValues, int(cell)) == board.blackValues.end()) return false;
    }
    return true;
}

// A drop button at rest drops a stone of its colour into the slider's column, from the board's spawn point, unless
// the column's top cell is taken; nothing drops while the board resets. The reset button sends every stone on the
// board out through the exit under its column.
void Level129::tapBoard(const Board& board) {
    for (std::size_t b = 0; b < board.buttons.size(); ++b) {
        Element* button = board.buttons[b];
        if (!button->focused || !near(button->current, 0) || !near(board.reset->current, 0)) continue;
        stampNow(button, ButtonDown);
        const int column = pickHotspotIndex(board.slider, hotspots2);
        if (occupied(board, column)) continue;
        const bool black = b == DropBlack;
        const std::span<int> values = black ? board.blackValues : board.yellowValues;
        const auto free = std::ranges::find(values, OutOfPlay);
        if (free == values.end()) continue;
        const std::size_t k = std::size_t(free - values.begin());
        *free = column;
        (black ? board.blacks : board.yellows)[k]->gameObject->setPosition(board.spawn->gameObject->position());
        if (b == DropSliding) board.sliding[k] = 0;
    }
    if (!board.reset->focused || !near(board.reset->current, 0)) return;
    stampNow(board.reset, ButtonDown);
    for (const std::span<int> values : {board.blackValues, board.yellowValues})
        for (int& value : values)
            if (value >= 0) value = -board.resetPaths[std::size_t(value)] - 2;
    std::ranges::fill(board.sliding, -1);
}

// A slider is dragged against the finger's sideways travel.
void Level129::dragSliders(InteractionEventType type) {
    for (const Board& board : boards)
        if (board.handle->focused)
            stateOffset(board.slider, -CameraControls::difference.x, type == InteractionEventType::DragEnd);
}

// Let go, each slider glides to its nearest column; a button that is down springs back.
void Level129::updateSliders() {
    for (const Board& board : boards)
        if (!board.handle->focused)
            moveTowardsHotspot(board.slider, pickHotspot(board.slider, hotspots2), LevelTime::deltaTime * SliderGlide);
    for (const Board& board : boards)
        for (Element* button : board.buttons)
            if (near(button->current, 1)) stampNow(button, ButtonUp);
}

// A stone flies toward its cell or its exit. Once there it leaves play, or falls on to the next cell if that is free;
// a sliding yellow stone that cannot fall slides sideways instead.
void Level129::stepStone(const Board& board, int& value, Element* stone, int* sliding) {
    if (value == OutOfPlay) return;
    const Element* place = value < 0 ? board.exits[std::size_t(-value - 2)] : board.anchors[std::size_t(value)];
    SceneObject& object = *stone->gameObject;
    const Vec3 from = object.position(), to = place->gameObject->position();
    object.setPosition(moveTowards(from, to, LevelTime::deltaTime * StoneSpeed));
    if (distance(from, to) >= StoneThere) return;
    if (value < 0) {
        value = OutOfPlay;
        return;
    }
    if (const int next = board.paths[std::size_t(value)]; next != -1 && !occupied(board, next)) {
        value = next;
        return;
    }
    if (!sliding || *sliding != 0) return;
    if (const int aside = board.slidingPaths[std::size_t(value)]; aside != -1 && !occupied(board, aside)) value = aside;
}

void Level129::updateBoard(const Board& board) {
    for (std::size_t k = 0; k < board.yellows.size(); ++k)
        stepStone(board, board.yellowValues[k], board.yellows[k], board.sliding.empty() ? nullptr : &board.sliding[k]);
    for (std::size_t k = 0; k < board.blacks.size(); ++k)
        stepStone(board, board.blackValues[k], board.blacks[k], nullptr);
    const auto outOfPlay = [](int value) { return value == OutOfPlay; };
    if (near(board.reset->current, 1) && std::ranges::all_of(board.yellowValues, outOfPlay) &&
        std::ranges::all_of(board.blackValues, outOfPlay))
        stampNow(board.reset, ButtonUp);

    // The pattern counts as the last stone is sent to its cell, before it has landed there.
    if (!showsPattern(board) || wasStamped(board.opens)) return;
    if (board.camera) {
        stampNow(board.opens, 1, 1);
        CameraControls::showActionCamera(*board.camera, CinemaLength, CinemaDelay, CinemaBlend);
        solveQuest(board.quest);
        return;
    }
    // The top board's frame slides away from its hidden door, which opens on the portal key.
    stampNow(A4Frame, 0.7f);
    stampNow(A4HiddenDoor, 1, 1);
    portalKeyPickUp->usable = true;
}

} // namespace tolvane
