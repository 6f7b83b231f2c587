/*
 * Runs a puzzle level through three hooks: onDrag turns wheels and handles, onTap starts moves and
 * handles items, and onUpdate lets released parts settle, checks answers and gives rewards. The
 * four snake boards live in the static contexts, and currentContextIndex, set from the camera in
 * view, picks the one that is steered, moved and restarted. A board's move is decided at once on
 * its integer grid by updateGrid, while the models glide after it over the next frames. Results
 * chain through element state: finished boards and the last snake's run bring up the three pool
 * wheels, which must agree before the portal key can be taken. init has to run before the hooks,
 * since it fills the contexts, the stops and the item state they read.
 */
#include "levels/episode2/23/Level23.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using Items = Level23::Items;
using Quest = Level23::Quest;
using Direction = Level23::Direction;
using Type = InteractionEventType;
using L = Level23;

// Gives null when the scene has no object of that name. play and stop below accept null, so an
// absent effect is skipped and the puzzle logic goes on.
Ref<ParticleSystem> particlesOf(std::string_view name) {
    const SceneObject* object = SceneObject::find(name);
    return object ? object->get<ParticleSystem>() : nullptr;
}

void play(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

void stop(const Ref<ParticleSystem>& particles) {
    if (particles) particles->stop();
}

// soundOnce is called anew for each element, so the elements do not share one result.
void sounds(Elements elements, const SoundEffect& effect, float minDistance = 50, float maxDistance = 70,
            float volume = 1) {
    for (Element* element : elements) element->soundSlide = soundOnce(effect, minDistance, maxDistance, volume);
}

void activateSounds(Elements elements, const SoundEffect& effect) {
    for (Element* element : elements) element->soundActivate = soundOnce(effect, 50, 70);
}

/// The cell one step from `cell` the way a head faces, or -1 off the board.
int stepFrom(int cell, Direction direction) {
    // The cell is split into row and column because cell - 1 by itself would carry a head from the
    // first column to the end of the row above. The tests on row and column give -1 at each edge
    // instead.
    const int row = cell / L::Columns, column = cell % L::Columns;
    switch (direction) {
    case Direction::Down: return row + 1 < L::Rows ? cell + L::Columns : -1;
    case Direction::Left: return column > 0 ? cell - 1 : -1;
    case Direction::Up: return row > 0 ? cell - L::Columns : -1;
    case Direction::Right: return column + 1 < L::Columns ? cell + 1 : -1;
    }
    return -1;
}

// Snake n, counted from 1, has the head id 10 * n, so dividing an id by 10 gives the snake back.
// Its body cells hold 11 * n: snake 2 is 20 at the head and 22 along the body.
bool isHeadId(int value) {
    return value == 10 || value == 20 || value == 30;
}

/// Whether the value is one that a board can hold.
bool isCellCode(int value) {
    // 110, 120 and 130 are the targets of snakes 1 to 3, which updateGrid recognises as head id
    // plus TargetCode. They are multiples of 10 but not head ids, so its count of occupied cells
    // passes over them.
    return value == 0 || value == L::WallCell || isHeadId(value) || value == 11 || value == 22 || value == 33 ||
           value == 110 || value == 120 || value == 130;
}

/// Phase within a notch of the wheels.
float notchPhase(float value) {
    // std::fmod keeps the sign of its first argument, so a negative value is lifted by one notch.
    // Were the notch 0.25, a value of -0.05 would become 0.2.
    const float phase = std::fmod(value, L::WheelNotch);
    return phase < 0 ? phase + L::WheelNotch : phase;
}

/// How hard `follower` is drawn to the notch of `leader` nearest it, in turns a second.
float pull(const Element* leader, const Element* follower) {
    // Phases wrap at a notch, so the plain difference may point the long way round. Bringing it
    // within half a notch either side draws the follower to the nearer notch.
    float difference = notchPhase(leader->current) - notchPhase(follower->current);
    if (difference > 0.5f * L::WheelNotch) difference -= L::WheelNotch;
    if (difference < -0.5f * L::WheelNotch) difference += L::WheelNotch;
    // The draw weakens as the notch comes near, so the follower eases in. A difference of 0.01
    // gives 0.05 turns a second, and from 0.04 upwards the limit of 0.2 holds.
    return std::clamp(5 * difference, -0.2f, 0.2f);
}

/// An array's stored length, which must be what the level's start made it.
void exactLength(SaveBlock& block, std::size_t size, const char* what) {
    // The count goes through the block and is then compared with the size the level already has.
    // The container itself is not resized, so code that indexes parallel lists can go on relying
    // on their lengths.
    int count = int(size);
    block.field(count);
    block.require(count == int(size), what);
}

} // namespace

std::array<Level23::SnakeContext, 4> Level23::contexts;

// The index is a board's place in contexts, which differs from the number in the button's name:
// context 2 starts with BtnStart4 and context 3 with BtnStart5. BtnStart6 belongs to the last
// snake and has no context. The argument must lie from 0 to 3.
Element* Level23::startButton(int context) {
    const std::array<Element*, 4> buttons{BtnStart1, BtnStart2, BtnStart4, BtnStart5};
    return buttons[std::size_t(context)];
}

// Kept in the same order as startButton and contexts. trackTheCamera compares the current camera
// with these to learn which board is in play.
Element* Level23::boardView(int context) {
    const std::array<Element*, 4> views{camDoorFirst, camDoorFour, camTopPuzzleLeft, camTopPuzzleMiddle};
    return views[std::size_t(context)];
}

// Brings the whole level to its starting state. The contexts are static and outlast a visit, so
// they are emptied before initSnakes fills them again.
void Level23::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    hotspot4 = regularHotspots(4);

    contexts = {};
    lastFrameCamera = nullptr;
    // A board or a run of the last snake from an earlier visit means nothing in this one.
    currentContextIndex = 0;
    lastSnakeMax = 0;
    lastMove = 0;
    // The directions tell which way each head faces with no turn on it. getForwardDirection adds
    // the head's quarter turns to them, so they must agree with how the heads stand in the scene.
    initSnakes(0, Snake1HeadList, {Direction::Down, Direction::Down}, {Game1Snake1TailList, Game1Snake2TailList});
    initSnakes(1, Snake2HeadList, {Direction::Down, Direction::Down, Direction::Down},
               {Game2Snake1TailList, Game2Snake2TailList, Game2Snake3TailList});
    initSnakes(2, Snake4HeadList, {Direction::Right, Direction::Right, Direction::Right},
               {Game4Snake1TailList, Game4Snake2TailList, Game4Snake3TailList});
    initSnakes(3, Snake5HeadList, {Direction::Down, Direction::Left, Direction::Up},
               {Game5Snake1TailList, Game5Snake2TailList, Game5Snake3TailList});

    // These ways on stay hidden until their puzzle is solved: caveEnterZoom and topPlatoZoom are
    // shown by rewardFinishedBoards, caveExitZoom by settleTheColumns and doorFourZoom by
    // turnTheLeverWheel.
    setVisible({caveExitZoom, caveEnterZoom, topPlatoZoom, doorFourZoom}, false);
    portal = {.gate = Portal,
              .energy = nullptr,
              .keyTarget = portalKeyHit,
              .keyPlaced = item_portalKeyPlaced,
              .cameraBeyond = camPortalFinish,
              .keyItem = int(Items::Key),
              .keyStamp = 0,
              .ringCloses = false,
              .socketCloses = false,
              .hums = false,
              .socketHides = true};
    portal.init();
    for (Element* whirlpool : whirlpoolList) whirlpool->repeatMode = RepeatMode::Repeat;

    pParticlesFallingSand1 = particlesOf("FallingSand1");
    pParticlesFallingSand2 = particlesOf("FallingSand2");
    pParticlesFallingSand3 = particlesOf("FallingSand3");
    for (const Ref<ParticleSystem>& sand : {pParticlesFallingSand1, pParticlesFallingSand2, pParticlesFallingSand3})
        stop(sand);
    bigCircle = SceneObject::find("ParticlesBigCircle");
    smallCircle = SceneObject::find("ParticlesSmallCircle");

    isPoolRotationDone = false;
    const std::array<Element*, 3> wheels{largeWheelRot, mediumWheelRot, smallWheelRot};
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        CameraControls::setElementAxis(wheels[i], Vec3::forward, RepeatMode::Repeat);
        wheels[i]->current = wheels[i]->commited = WheelStarts[i];
    }

    // Each of these is released by an event elsewhere: note2 by moving the rock, note3 by the
    // gates, the bridge handle once it has dropped, the start buttons by the lids, the portal key
    // by the pool wheels, the jump zooms by the draw bridge and rotator3 by the liana door.
    setUsable({note2, note3, handleBridgeLeft, item_portalKey, BtnStart6, BtnStart5, BtnStart4, jumpZoomEnd,
               jumpToPortalZoom, rotator3},
              false);
    handleBridgeLeftBottom->usable = true;
    // Visibility doubles as the record that an item has been put in place. turnTheLeverWheel asks
    // it of the knife and the liana, and useTheItems asks it of the two gear places.
    setVisible({knifePlaced, item_lianaPlaced, handleLeftPlaced, rotator2Placed, rotator3Placed}, false);
    leverWheel->dragPriority = true;
    for (Element* wheel : {leverWheel, ivyWheelLeft, wheelLiana})
        CameraControls::setElementAxis(wheel, Vec3::forward, RepeatMode::Repeat);
    camTopPlato->cameraType = CameraType::LookX200;

    initialWheelVector = leverWheelPosition = Vec3::zero;
    dEnd = dReset = -1;
    // Half is the neutral position of the two bridge handles: moveTheColumns reads 2 * 0.5 - 1 = 0
    // there, so the columns stand still.
    for (Element* handle : {handleBridgeRight, handleBridgeLeftBottom, columnMove1, columnMove2})
        handle->current = handle->target = handle->commited = 0.5f;
    rotatorDirections = {};
    for (Element* rotator : {rotator1, rotator2Placed, rotator3Placed})
        CameraControls::setElementAxis(rotator, Vec3::right, RepeatMode::Repeat);
    lastSnake = {SnakeLastTail1, SnakeLastTail2, SnakeLastTail3, SnakeLastHead};

    initSounds();
    initMovementSounds({
        CameraPairSound::steps(nullptr, camMain, AudioLib::grassWalk),
        CameraPairSound::steps(camMain, camStepsFirst, AudioLib::grassWalk),
        CameraPairSound::steps(camStepsFirst, camStairsMiddle, AudioLib::stoneWalk),
        CameraPairSound::steps(camStairsMiddle, camHandleTree, AudioLib::grassWalk),
        CameraPairSound::steps(camStairsMiddle, camDoorFirst, AudioLib::stoneGrassRun),
        CameraPairSound::steps(camDoorFirst, camCaveEnter, AudioLib::grassWalk),
        CameraPairSound::steps(camCaveEnter, camCaveInside, AudioLib::grassWalk),
        CameraPairSound::steps(camCaveInside, camHintGatesSquares, AudioLib::grassRun),
        CameraPairSound::steps(camHintGatesSquares, camDoorSecond, AudioLib::grassWalk),
        CameraPairSound::steps(camDoorSecond, camCaveExit, AudioLib::stoneWalk),
        CameraPairSound::steps(camCaveExit, camCave1, AudioLib::stoneWalk),
        CameraPairSound::steps(camCave1, camCave1Puzzle, AudioLib::stoneWalk),
        CameraPairSound::steps(camCave1, camDoorThree, AudioLib::stoneWalk),
        CameraPairSound::steps(camDoorThree, camDoorFour, AudioLib::stoneRun),
        CameraPairSound::steps(camDoorFour, camTopPlato, AudioLib::stoneGrassRun),
        CameraPairSound::steps(camTopPlato, camTopPuzzleLeft, AudioLib::stoneWalk),
        CameraPairSound::steps(camTopPlato, camCircleRotPuzzle, AudioLib::stoneWalk),
        CameraPairSound::steps(camTopPlato, camTopPuzzleMiddle, AudioLib::stoneWalk),
        CameraPairSound::steps(camTopPlato, camTopPuzzleRight, AudioLib::stoneWalk),
        CameraPairSound::steps(camTopPlato, camJumpDoor, AudioLib::stoneWalk),
        CameraPairSound::steps(camJumpDoor, camJumpEnd, AudioLib::stoneWalk),
    });
    CameraControls::pushCamera(camMain);
}

void Level23::initSounds() {
    // The three pool wheels are left out on purpose of order: liftWheel takes a slide sound on
    // either of the other two wheels as the sign that one is already heard, and would then create
    // none.
    sounds(
        {Snake1Head1, Snake1Head2, Snake2Head1, Snake2Head2, Snake2Head3,   Snake4Head1,       Snake4Head2,
         Snake4Head3, Snake5Head1, Snake5Head2, Snake5Head3, SnakeLastHead, handleBridgeRight, handleBridgeLeftBottom,
         leverWheel,  handle1,     handle2,     handle3,     rotator1,      rotator2,          rotator3},
        AudioLib::stoneSlide);
    sounds({door1, lianaDoor, door2, doorFinale, drawBridgeEnd}, AudioLib::hugeStoneSlide);
    sounds(doorAutomatic, AudioLib::hugeStoneSlide, 100, 200);
    sounds(note3Lid, AudioLib::stoneCaseSlide);
    sounds({columnMove1, columnMove2}, AudioLib::stoneCaseSlide, 50, 150, 0.7f);
    sounds({doorHandle1, doorHandle2, doorHandle3}, AudioLib::stoneCaseSlide, 50, 100);
    sounds(empLargeRotSecondAnim, AudioLib::moveLogsWater);
    waterfallGO1->soundLoop = loopingSound(AudioLib::waterfallLoop, 10, 50);
    waterfallGO2->soundLoop = loopingSound(AudioLib::waterfallLoop, 10, 100);
    activateSounds({BtnStart1, BtnStart2, BtnStart4, BtnStart5, BtnStart6}, AudioLib::stoneClick);
    activateSounds(handleBridgeLeft, AudioLib::stoneDropGrass);
    activateSounds(handleLeftPlaced, AudioLib::smallStoneInsert);
    activateSounds(item_lianaPlaced, AudioLib::liana);
    activateSounds(knifePlaced, AudioLib::stoneKnifeInsert);
}

// The snake boards

void Level23::initSnakes(int snakeIndex, const ElementList& headList, std::vector<Direction> offsets,
                         const std::vector<ElementList>& tailList) {
    // The lists of a context run in parallel: entry n - 1 of the heads, tails, directions, travel
    // and grid tails belongs to snake n. Positions are recorded here while the parts still stand
    // where the scene put them, because restartSnakes has nothing else to bring them back to.
    SnakeContext& context = contexts[std::size_t(snakeIndex)];
    context.snakeGridTails.clear();
    // Ids run 10, 20, 30 in the order of the heads, each with no body cells yet.
    for (std::size_t n = 0; n < headList.size(); ++n)
        context.snakeGridTails.emplace_back(10 * int(n + 1), std::vector<int>{});
    context.directionOffset = std::move(offsets);
    context.snakeHeadList = headList;
    context.originalSnakePositions.clear();
    for (const Element* head : headList) context.originalSnakePositions.push_back(head->gameObject->position());
    context.snakeTailList = tailList;
    context.originalTailsPositions.assign(tailList.size(), {});
    context.snakeTailsForwards.assign(tailList.size(), {});
    for (std::size_t i = 0; i < tailList.size(); ++i)
        for (Element* segment : tailList[i]) {
            // Segments are kept by local position and heads by world position. restartSnakes must
            // use the matching setter for each, or the parts would land elsewhere.
            context.originalTailsPositions[i].push_back(segment->gameObject->localPosition());
            context.snakeTailsForwards[i].push_back(segment->gameObject->forward());
            segment->visible = false;
        }
    context.snakeAmountToTravel.assign(headList.size(), 0);
    for (Element* head : headList) CameraControls::setElementAxis(head, Vec3::up, RepeatMode::Repeat);
    context.nextHeadHotspot = {};
    // Passing false lays out just the grid and its count, since heads and segments have not moved
    // yet.
    restartSnakes(snakeIndex, false);
    context.isFinished = false;
}

// Puts a board back to its start. With setSnakeTransforms false the models, the heads' usability
// and the body cells are left as they are, and in either case isFinished is not touched.
void Level23::restartSnakes(int contextIndex, bool setSnakeTransforms) {
    SnakeContext& context = contexts[std::size_t(contextIndex)];
    // The count and the grid must be reset together: updateGrid compares the occupied cells with
    // this number after each move, and a mismatch counts as a failed move.
    context.numOfActiveParts = startingActiveParts[std::size_t(contextIndex)];
    context.grid = startingGrids[std::size_t(contextIndex)];
    if (!setSnakeTransforms) return;
    for (std::size_t i = 0; i < context.snakeHeadList.size(); ++i) {
        Element* head = context.snakeHeadList[i];
        head->gameObject->setPosition(context.originalSnakePositions[i]);
        stateSet(head, 0, true);
        // A head that reached its target was made unusable, and must be freed to take part in the
        // new attempt.
        head->usable = true;
    }
    for (std::size_t i = 0; i < context.snakeTailList.size(); ++i)
        for (std::size_t j = 0; j < context.snakeTailList[i].size(); ++j) {
            Element* segment = context.snakeTailList[i][j];
            segment->gameObject->setLocalPosition(context.originalTailsPositions[i][j]);
            segment->visible = false;
        }
    // The ids stay and just the cells go, because updateGrid finds a snake's entry by its place in
    // the list.
    for (auto& [id, cells] : context.snakeGridTails) cells.clear();
}

Hotspot Level23::getNextHotspot4(const Element* element) {
    // A head resting exactly on a stop gets the one after it, so a tap makes one quarter turn:
    // from 0 to 0.25, say. Between stops, or at the last, there is no such match and pickHotspot
    // decides.
    const float value = element->current;
    for (std::size_t k = 0; k + 1 < hotspot4.size(); ++k)
        if (value == hotspot4[k].position) return hotspot4[k + 1];
    return *pickHotspot(element, hotspot4);
}

Direction Level23::getForwardDirection(int snakeId) {
    const SnakeContext& context = contexts[std::size_t(currentContextIndex)];
    // An id of 20 means snake 2, stored at index 1. The facing is the starting direction plus the
    // number of the head's stop: direction 2 with stop 3 makes 5, which wraps to 1.
    const std::size_t n = std::size_t(snakeId / 10);
    int direction = int(context.directionOffset[n - 1]) + pickHotspotIndex(context.snakeHeadList[n - 1], hotspot4);
    // The stop at a whole turn is the facing of no turn at all.
    while (direction > 3) direction -= 4;
    return Direction(direction);
}

// Notes where a tapped head should turn to; turnAndMoveTheSnakes carries the turn out over the
// following frames. A head whose earlier turn is still pending ignores the tap, so the stop it is
// heading for does not change midway.
void Level23::turnTappedHeads() {
    SnakeContext& context = contexts[std::size_t(currentContextIndex)];
    for (std::size_t k = 0; k < context.snakeHeadList.size(); ++k)
        if (context.snakeHeadList[k]->focused && !context.nextHeadHotspot[k] && context.snakeAmountToTravel[0] <= 0)
            context.nextHeadHotspot[k] = getNextHotspot4(context.snakeHeadList[k]);
}

// Starts one move of a board: every snake not yet home sets off by one step, and one more segment
// of it appears until its tail is full.
void Level23::pressStartButtons() {
    int taken = -1;
    for (int c = 0; c < int(contexts.size()); ++c) {
        const Element* button = startButton(c);
        // A button counts only near either end of its travel, so a tap while it is still moving is
        // ignored, as is one on a finished board.
        if (button->focused && (button->current > 0.9f || button->current < 0.1f) &&
            !contexts[std::size_t(c)].isFinished)
            taken = c;
    }
    if (taken < 0) return;
    SnakeContext& context = contexts[std::size_t(taken)];
    if (context.snakeAmountToTravel[0] > 0) return;
    // A failed move leaves its heads where they ran aground, a wall of the border among them, until the board starts
    // over: no snake sets off from there.
    if (timerActive(dReset)) return;
    Element* button = startButton(taken);
    // The button has no resting side: it runs to the opposite end at each press, down from above
    // the middle and up from below it.
    stampNow(button, button->current > 0.5f ? -2.f : 2.f);

    std::vector<int> grown;
    for (std::size_t k = 0; k < context.snakeHeadList.size(); ++k) {
        const Element* head = context.snakeHeadList[k];
        // A head that is already home stays put, gets no travel and grows no further.
        if (!head->usable) continue;
        context.snakeAmountToTravel[k] = SNAKE_TO_TRAVEL;
        const ElementList& segments = context.snakeTailList[k];
        const std::size_t count = segments.size();
        // Finds the segment after the last visible one, held to the end of the list. With segments
        // 0 and 1 of five showing it is 2; with none showing it is 0; with all five showing it
        // stays 4, which is visible already, so the snake does not grow.
        std::size_t reveal = 0;
        for (std::size_t j = 0; j < count; ++j)
            if (segments[j]->visible && j + 1 < count) reveal = j + 1;
        for (std::size_t j = 0; j < count; ++j) {
            // Directions are fixed before anything moves: each segment heads for where the one
            // ahead stands now, the first for the head. Hidden segments are included, so that they
            // travel along and are in place when their turn to appear comes.
            const Vec3 from = segments[j]->gameObject->position();
            const Vec3 to = j == 0 ? head->gameObject->position() : segments[j - 1]->gameObject->position();
            // A drum that still lies under the one ahead of it stays where it is.
            const Vec3 difference = to - from;
            context.snakeTailsForwards[k][j] = length(difference) > 1e-3f ? normalized(difference) : Vec3::zero;
        }
        if (!segments[reveal]->visible) {
            segments[reveal]->visible = true;
            // Snakes are noted by number from 1, as updateGrid derives them from the head ids.
            grown.push_back(int(k + 1));
        }
    }
    // updateGrid works on currentContextIndex and not on the board found above, so the tapped
    // button must belong to the board in view.
    updateGrid(grown);
}

void Level23::updateGrid(const std::vector<int>& newSnakeTails) {
    // Plays the whole move on the grid in one go and finds collisions by counting. A step into a
    // free cell or the snake's own target occupies one more cell; a step into a wall or a body
    // overwrites an occupied one, so the total falls short. If 20 parts are expected to become 21
    // by growth and the head hits a wall, 20 are found and the move fails.
    SnakeContext& context = contexts[std::size_t(currentContextIndex)];
    Grid& grid = context.grid;
    std::vector<std::pair<int, int>> heads; // cell and id, in cell order
    // The heads are gathered before any is moved. Moving them during the scan would let a head
    // that steps to a higher cell be met and moved a second time.
    for (int cell = 0; cell < Cells; ++cell)
        if (isHeadId(grid[std::size_t(cell)]) && grid[std::size_t(cell)] / 10 <= int(context.snakeHeadList.size()))
            heads.emplace_back(cell, grid[std::size_t(cell)]);
    bool offTheBoard = false;
    for (const auto& [cell, id] : heads) {
        const int n = id / 10;
        if (!context.snakeHeadList[std::size_t(n - 1)]->usable) continue;
        const Direction direction = getForwardDirection(id);
        std::vector<int>& body = context.snakeGridTails[std::size_t(n - 1)].second;
        // A growing snake keeps its whole body and raises the expected count by one. Otherwise it
        // gives up its oldest cell, which is the front of the list since new cells are added at
        // the back.
        if (std::ranges::find(newSnakeTails, n) != newSnakeTails.end()) {
            ++context.numOfActiveParts;
        } else if (!body.empty()) {
            const int first = body.front();
            // Another head may have entered this cell earlier in the same pass. It then holds a
            // head id, a multiple of 10, and must not be wiped; following a tail that moves away
            // is thus a valid move.
            if (grid[std::size_t(first)] % 10 != 0) grid[std::size_t(first)] = 0;
            body.erase(body.begin());
        }
        // The cell the head leaves becomes body. If another head had already stepped into it, that
        // head is overwritten here, which leaves the count one short and fails the move.
        grid[std::size_t(cell)] = 11 * n;
        body.push_back(cell);
        const int next = stepFrom(cell, direction);
        if (next < 0) {
            // Only a damaged board has a head on its rim: such a move runs aground.
            offTheBoard = true;
            continue;
        }
        // What lay in the cell is read before the head overwrites it, because a target can be
        // recognised just at this moment.
        const int was = grid[std::size_t(next)];
        grid[std::size_t(next)] = id;
        if (was > TargetCode) {
            // A snake on its own target is home: id 20 on the cell marked 20 + TargetCode. Since
            // heads overwrite targets, the board is finished when no target code is left on the
            // grid.
            if (was == id + TargetCode) {
                context.snakeHeadList[std::size_t(n - 1)]->usable = false;
                if (std::ranges::none_of(grid, [](int value) { return value > TargetCode; })) context.isFinished = true;
            } else {
                // Entering another snake's target would otherwise count as a step into a free
                // cell. Lowering the expected count this far makes the comparison below fail;
                // restartSnakes restores the number.
                context.numOfActiveParts -= 20;
            }
        }
    }
    int occupied = 0;
    // Head ids above the number of snakes on this board are not counted, just as they were not
    // gathered as heads above.
    for (const int value : grid)
        if (value % 10 != 0 || (isHeadId(value) && value / 10 <= int(context.snakeHeadList.size()))) ++occupied;
    if (offTheBoard || occupied != context.numOfActiveParts) {
        // Half the travel lets the snakes visibly run aground instead of completing the step. The
        // timer then has onUpdate restart the board after ResetDelay.
        for (float& amount : context.snakeAmountToTravel) amount /= 2;
        stampTimer(dReset);
    }
}

void Level23::turnAndMoveTheSnakes() {
    // Three passes over the board in view: turn the heads, point each segment at the one ahead,
    // then advance whatever still has travel left. The grid is not consulted; updateGrid has
    // settled the outcome already.
    SnakeContext& context = contexts[std::size_t(currentContextIndex)];
    const float dt = LevelTime::deltaTime;
    for (std::size_t k = 0; k < context.snakeHeadList.size(); ++k) {
        Element* head = context.snakeHeadList[k];
        auto& stop = context.nextHeadHotspot[k];
        // The turn waits until the head is no longer held.
        if (head->focused || !stop) continue;
        moveTowardsHotspot(head, *stop, 2 * dt);
        // A turn ends on a multiple of a quarter: 0.25 gives 25 and clears the stop, while 0.37
        // gives 37, which leaves 12 over, and the turn goes on. The test must follow the movement,
        // because a head also sets off from such a multiple and would be stopped at once.
        const float hundredths = head->current * 100;
        if (hundredths == std::round(hundredths) && int(std::round(hundredths)) % 25 == 0) stop.reset();
    }
    for (std::size_t i = 0; i < context.snakeTailList.size(); ++i) {
        const ElementList& segments = context.snakeTailList[i];
        for (std::size_t k = 0; k < segments.size(); ++k) {
            const Vec3 ahead =
                k == 0 ? context.snakeHeadList[i]->gameObject->position() : segments[k - 1]->gameObject->position();
            SceneObject& segment = *segments[k]->gameObject;
            const Vec3 towards = ahead - segment.position();
            // A segment lying under the one ahead gives no direction to look in, so it keeps its
            // rotation.
            if (length(towards) > 1e-4f) segment.setRotation(Quat::lookRotation(towards, Vec3{0, 0, 1}));
        }
    }
    for (std::size_t i = 0; i < context.snakeHeadList.size(); ++i) {
        if (context.snakeAmountToTravel[i] <= 0) continue;
        SceneObject& head = *context.snakeHeadList[i]->gameObject;
        // The head goes the way it faces, but the segments follow the directions stored at the
        // press. Aiming them afresh at the moving part ahead would make them cut corners.
        head.setPosition(head.position() + head.forward() * (dt * SNAKE_SPEED));
        context.snakeAmountToTravel[i] -= dt * SNAKE_SPEED;
        for (std::size_t k = 0; k < context.snakeTailList[i].size(); ++k) {
            SceneObject& segment = *context.snakeTailList[i][k]->gameObject;
            segment.setPosition(segment.position() + context.snakeTailsForwards[i][k] * (dt * SNAKE_SPEED));
        }
    }
}

void Level23::rewardFinishedBoards() {
    const struct {
        int context;
        Element* door;
        Element* view;
        const Ref<ParticleSystem>& sand;
        QuestName quest;
        Element* way;
    } doors[] = {{0, door1, camDoorFirst, pParticlesFallingSand3, Quest::SnakePuzzle1, caveEnterZoom},
                 {1, door2, camDoorFour, pParticlesFallingSand2, Quest::SnakePuzzle2, topPlatoZoom}};
    // Runs each frame. stampOnce gives the reward on the first frame after the board is finished;
    // the way on is shown later, when the door no longer moves.
    for (const auto& d : doors) {
        if (!contexts[std::size_t(d.context)].isFinished) continue;
        if (stampOnce(d.door, 1, 1)) {
            reward({.camera = d.view, .duration = 0.4f, .delay = 0.6f});
            play(d.sand);
            solveQuest(d.quest);
        } else if (!isAnimating(d.door)) {
            d.way->visible = true;
        }
    }
    // The two boards of the plateau open no door but raise a pool wheel each. The third wheel
    // comes from the last snake, in runTheRotators.
    if (contexts[2].isFinished && !wasStamped(empLargeWheelRot))
        liftWheel(empLargeWheelRot, largeWheelRot, camTopPuzzleLeftAction, Quest::SnakePuzzle3);
    if (contexts[3].isFinished && !wasStamped(empMediumWheelRot))
        liftWheel(empMediumWheelRot, mediumWheelRot, camTopPuzzleMiddleAction, Quest::SnakePuzzle4);
}

void Level23::liftWheel(Element* lift, Element* wheel, Element* actionCamera, QuestName quest) {
    // The first wheel to come up is heard for all three.
    const bool heard = std::ranges::any_of(std::array{largeWheelRot, mediumWheelRot, smallWheelRot},
                                           [wheel](const Element* w) { return w != wheel && w->soundSlide; });
    // The wheel that comes up first gets the sound and the others none, whichever order the
    // puzzles are solved in. Its source starts at volume 0.
    if (!heard) {
        wheel->soundSlide = soundOnce(AudioLib::moveLogsWater, 10, 40, 0.5f);
        AudioPlayer::create3DSource(*wheel->soundSlide, *wheel->gameObject);
        if (wheel->soundSlide->source) wheel->soundSlide->source->volume = 0;
    }
    reward({.door = lift,
            .direction = 0.4f,
            .doorDelay = 0.25f,
            .camera = actionCamera,
            .duration = 2.5f,
            .delay = 0.5f,
            .quest = quest});
}

// Events

void Level23::onDrag(InteractionEventType type) {
    // Each of these acts just on a part that is held, so they can all be called for every drag.
    turnTheLeverWheel(type);
    for (Element* handle : handleList)
        if (handle->focused) stateOffset(handle, -0.6f * CameraControls::difference.x, type == Type::DragEnd);
    turnThePoolWheels(type);
    moveTheColumns(type);
    // The rotators take drags just while the last snake rests at the bottom, so their speeds
    // cannot be pushed up during a run whose length they have already decided.
    if (SnakeLastHead->current < 0.05f) spinTheRotators(type);
}

void Level23::onTap() {
    followZooms(zooms);
    startTheLastSnake();
    pressStartButtons();
    turnTappedHeads();
    takeTheItems();
    useTheItems();
}

void Level23::onUpdate() {
    const float dt = LevelTime::deltaTime;
    // Comes before the snake code so that a change of view takes effect on the right board in the
    // same frame.
    trackTheCamera();
    rewardFinishedBoards();
    for (Element* whirlpool : whirlpoolList) stateOffset(whirlpool, 0.1f * dt, true);
    turnAndMoveTheSnakes();
    settleTheColumns();
    // The handle drops after useTheItems cuts it loose, and can be picked up once it is past
    // halfway.
    if (handleBridgeLeft->current > 0.5f) handleBridgeLeft->usable = true;
    if (!leverWheel->focused) {
        initialWheelVector = Vec3::zero;
        lastMove = 0;
    }
    settleTheLids();
    poolWheelsInPlay();
    // The level is left 3.2 seconds after the jump, which gives the camera's 2.5 second move time
    // to finish.
    if (waitForTimer(dEnd, 3.2f, true)) portal.leave();
    if (waitForTimer(dReset, ResetDelay, true)) restartSnakes(currentContextIndex, true);
    runTheRotators();
    if (drawBridgeEnd->current > 0.9f) setUsable({jumpZoomEnd, jumpToPortalZoom}, true);
    for (const Ref<SceneObject>& circle : {bigCircle, smallCircle})
        if (circle) circle->setLocalRotation(circle->localRotation() * Quat::angleAxis(6 * dt, Vec3::forward));
}

void Level23::trackTheCamera() {
    Element* camera = CameraControls::getCurrentCamera();
    // The work below is done just when the view changes. A camera that shows no board leaves
    // currentContextIndex at the last board seen.
    if (camera == lastFrameCamera) return;
    lastFrameCamera = camera;
    for (int c = 0; c < int(contexts.size()); ++c)
        if (camera == boardView(c)) currentContextIndex = c;
    // The last snake halts when the player looks away from its track and goes on when the view
    // returns.
    for (Element* part : lastSnake) part->paused = camera != camTopPuzzleRight;
}

// The cave

void Level23::turnTheLeverWheel(InteractionEventType type) {
    // The wheel cannot be turned until the knife is in it as a lever.
    if (!leverWheel->focused || !knifePlaced->visible) return;
    const float change = dragRotate(type, leverWheel, false, 1, 20);
    // The wheel winds one way only.
    if (change >= 0) return;
    stateSet(leverWheel, leverWheel->current + change, false);
    stateOffset(ivyWheelLeft, change, true);
    // Without the liana the two wheels turn but nothing is pulled; the door needs the third wheel
    // that the liana drives.
    if (!item_lianaPlaced->visible) return;
    stateOffset(wheelLiana, change, true);
    // The door advances by time, 0.4 a second while the wheel is being wound, and not by the angle
    // turned. Winding faster does not open it sooner.
    if (lianaDoor->current < 0.6f) stateOffset(lianaDoor, 0.4f * LevelTime::deltaTime, true);
    // Past this point the door finishes by itself. The wheel is then taken out of play, and since
    // stampOnce is asked last, the reward waits for the opening to be reached.
    if (lianaDoor->current >= LianaDoorOpens && stampOnce(lianaDoor, 0.25f, 0.25f)) {
        doorFourZoom->visible = true;
        reward({.camera = camCave1Action, .duration = 2, .quest = Quest::OpenCaveDoor2, .opens = {rotator3}});
        play(pParticlesFallingSand1);
        leverWheel->usable = false;
    }
}

void Level23::moveTheColumns(InteractionEventType type) {
    // The part that is held and the part that moves differ on the left: the player grips the
    // placed handle, but handleBridgeLeftBottom carries the value.
    const std::pair<Element*, std::pair<Element*, Element*>> grips[] = {
        {handleBridgeRight, {handleBridgeRight, columnMove1}},
        {handleLeftPlaced, {handleBridgeLeftBottom, columnMove2}}};
    for (const auto& [grip, moved] : grips) {
        if (!grip->focused) continue;
        const auto [handle, column] = moved;
        stateOffset(handle, CameraControls::difference.y, type == Type::DragEnd);
        // Turns the handle's 0 to 1 into -1 to 1 about its middle. At 0.58 the deflection is 0.16
        // and the column rests; at 0.75 it is 0.5 and the column moves by -0.2 a second. The
        // handle thus sets a speed, not a position.
        const float deflection = 2 * handle->current - 1;
        if (std::abs(deflection) > 0.2f) stateOffset(column, -0.4f * deflection * LevelTime::deltaTime, true);
    }
}

void Level23::settleTheColumns() {
    const std::pair<Element*, std::pair<Element*, Element*>> grips[] = {
        {handleBridgeRight, {handleBridgeRight, columnMove1}},
        {handleLeftPlaced, {handleBridgeLeftBottom, columnMove2}}};
    for (const auto& [grip, moved] : grips) {
        // Once let go, a handle springs back to its middle and its column glides to a stop.
        if (grip->focused) continue;
        const auto [handle, column] = moved;
        stateTowards(handle, 0.5f, 1, true, false);
        moveTowardsHotspot(column, pickHotspot(column, hotspot4), 0.5f * LevelTime::deltaTime);
        // The settled value is made the committed one as well, so that the two do not drift apart
        // while the column moves by itself.
        column->commited = column->current;
    }
    // The two columns are interchangeable: either may stand at either answer.
    const bool answer =
        (closeEnough(columnMove1->current, ColumnAnswer[0]) && closeEnough(columnMove2->current, ColumnAnswer[1])) ||
        (closeEnough(columnMove1->current, ColumnAnswer[1]) && closeEnough(columnMove2->current, ColumnAnswer[0]));
    // stampOnce comes last in the chain, since calling it marks the door as used. Asked earlier,
    // it would open the door before the columns are right and let go.
    if (answer && !handleBridgeRight->focused && !handleLeftPlaced->focused && stampOnce(doorAutomatic, 0.6f, 0.5f)) {
        reward({.camera = camCaveInside, .duration = 2, .delay = 0.25f, .quest = Quest::OpenCaveDoor});
        caveExitZoom->visible = true;
        setUsable({handleBridgeRight, handleLeftPlaced}, false);
    }
}

void Level23::settleTheLids() {
    // The outer two handles may swap their answers, but the middle one has a single right place.
    const auto at = [](float first, float last) {
        return closeEnough(handle1->current, first) && closeEnough(handle2->current, LidAnswer[1]) &&
               closeEnough(handle3->current, last);
    };
    const bool held = std::ranges::any_of(handleList, [](const Element* h) { return h->focused; });
    if ((at(LidAnswer[0], LidAnswer[2]) || at(LidAnswer[2], LidAnswer[0])) && !held && stampOnce(doorHandle1, 1, 0)) {
        stampAll({doorHandle2, doorHandle3}, 1, 0);
        reward({.camera = camActionTopSnakes,
                .duration = 2,
                .quest = Quest::OpenPuzzleLids,
                .opens = {BtnStart6, BtnStart5, BtnStart4}});
    }
    // Released handles glide to a stop, which is what brings a roughly placed one close enough to
    // the answer.
    for (Element* handle : handleList)
        if (!handle->focused) moveTowardsHotspot(handle, pickHotspot(handle, hotspot4), LevelTime::deltaTime);
}

// Items

void Level23::takeTheItems() {
    pickUp(knife, Items::Knife, Quest::GetKnife);
    if (noteRock->focused) {
        // The rock moves aside and the note behind it can be taken.
        stampNow(noteRock, 1);
        note2->usable = true;
    }
    pickUp(lianaUp, Items::Liana, Quest::GetLiana);
    pickUp(handleBridgeLeft, Items::Handle, Quest::GetHandle);
    pickUp(item_portalKey, Items::Key, Quest::GetPortalKey);
    pickUp(rotator2, Items::rotator2, Quest::GetGear2);
    pickUp(rotator3, Items::rotator3, Quest::GetGear1);
}

void Level23::useTheItems() {
    // The key opens the last door and lowers the draw bridge to the ring, which then gives way to the jump through it.
    if (portal.placeKey(Quest::UsePortalKey)) {
        stampNow(doorFinale, 1);
        stampNow(drawBridgeEnd, 0.6f, 0.8f);
        Portal->usable = false;
        reward({.camera = camJumpDoor, .duration = 0.4f, .delay = 0.5f});
    }
    // The jump cannot be undone: the camera stack is cut off here, and the timer lets onUpdate
    // leave through the portal.
    if (jumpToPortalZoom->focused) {
        CameraControls::pushCamera(camEnd, nullptr, 2.5f);
        stampTimer(dEnd);
        CameraControls::limitCameraStackFromHere();
    }
    // The knife is not removed from the items here, because it is needed again as the lever of the
    // wheel below.
    if (itemUsedOn(Items::Knife, knifeLianaArea)) {
        stampNow(handleBridgeLeft, 1);
        knifeLianaArea->visible = false;
    }
    if (itemUsedOn(Items::Liana, lianaPlace)) {
        item_lianaPlaced->visible = true;
        CameraControls::removeUsedItem();
    }
    if (itemUsedOn(Items::Knife, leverWheel)) {
        CameraControls::removeUsedItem();
        knifePlaced->visible = true;
        knifePlaced->usable = false;
    }
    if (itemUsedOn(Items::Handle, handleBridgeLeftBottom)) {
        CameraControls::removeUsedItem();
        handleLeftPlaced->visible = true;
    }
    // Either gear fits either place, and a place that holds one takes no other.
    if (usingItem(Items::rotator2) || usingItem(Items::rotator3)) {
        Element* placed = rotator2Area->focused ? rotator2Placed : rotator3Area->focused ? rotator3Placed : nullptr;
        if (placed && !placed->visible) {
            placed->visible = true;
            CameraControls::removeUsedItem();
        }
    }
    // Either gate opens the pair and both lids, and the stamp on the lid keeps this from running
    // twice.
    if (!wasStamped(note3Lid) && (leftGate->focused || rightGate->focused)) {
        stampAll({leftGate, rightGate, note3Lid, note3Lid2}, 1);
        item_portalKeyPlaced->usable = false;
        note3->usable = true;
    }
}

// The plateau

void Level23::spinTheRotators(InteractionEventType type) {
    // The order must match rotatorDirections, RotatorWays and the same list in runTheRotators. A
    // drag adds eight times its turn to the speed, so several strokes build it up to the limit.
    const std::array<Element*, 3> rotators{rotator1, rotator2Placed, rotator3Placed};
    for (std::size_t i = 0; i < rotators.size(); ++i)
        if (rotators[i]->focused)
            rotatorDirections[i] = std::clamp(rotatorDirections[i] + 8 * dragRotate(type, rotators[i], false, 1, 20),
                                              -RotatorTopSpeed, RotatorTopSpeed);
}

void Level23::startTheLastSnake() {
    if (!BtnStart6->focused || SnakeLastHead->current >= 0.05f) return;
    stampNow(BtnStart6, BtnStart6->current > 0.5f ? -1.f : 1.f);
    // The run is as long as the unbroken row of rotators turning the right way, counted from the
    // first. If the first is right and the second is still or wrong, the snake stops at
    // LastSnakeStops[1], even with the third right; with all three right it reaches
    // LastSnakeStops[3].
    lastSnakeMax = LastSnakeStops[0];
    for (std::size_t i = 0; i < rotatorDirections.size(); ++i) {
        if (float(RotatorWays[i]) * rotatorDirections[i] <= 0) break;
        lastSnakeMax = LastSnakeStops[i + 1];
    }
    for (Element* part : lastSnake) {
        // The bound is set on every part before it starts, so that head and tail stop at the same
        // place on the track.
        boundsSet(part, 0, lastSnakeMax);
        stampNow(part, 0.1f);
    }
}

void Level23::runTheRotators() {
    const float dt = LevelTime::deltaTime;
    // Away from this view the rotators neither turn nor slow down, so their speeds are kept until
    // the player returns.
    if (CameraControls::getCurrentCamera() == camTopPuzzleRight) {
        const std::array<Element*, 3> rotators{rotator1, rotator2Placed, rotator3Placed};
        for (std::size_t i = 0; i < rotators.size(); ++i) {
            float& speed = rotatorDirections[i];
            stateOffset(rotators[i], -speed * dt, true);
            // A rotator spun fast enough keeps its speed; a slower one loses 0.75 a second.
            // Stopping the change at 0 keeps it from starting to turn the other way.
            if (std::abs(speed) < RotatorKeepsSpinning) {
                const float step = 0.75f * dt;
                speed = speed > 0 ? std::max(0.f, speed - step) : std::min(0.f, speed + step);
            }
        }
    }
    // Before the first run both values are 0, so this lets the code through; neither branch then
    // acts, because the limit is low and the head has not been stamped.
    if (!closeEnough(SnakeLastHead->current, lastSnakeMax)) return;
    if (lastSnakeMax > 0.9f) {
        if (!wasStamped(empSmallWheelRot)) {
            liftWheel(empSmallWheelRot, smallWheelRot, camTopPuzzleRightAction, Quest::MovingSnake);
            rotatorDirections = {};
            setUsable({rotator1, rotator2Placed, rotator3Placed}, false);
        }
    } else if (wasStamped(SnakeLastHead) && SnakeLastHead->direction > 0) {
        // A short run comes back down its track, and can be tried again from the bottom.
        stampAll(lastSnake, -0.3f);
    }
}

void Level23::turnThePoolWheels(InteractionEventType type) {
    for (Element* wheel : {largeWheelRot, mediumWheelRot, smallWheelRot})
        if (wheel->focused) dragRotate(type, wheel, true, -1, 20);
}

void Level23::poolWheelsInPlay() {
    const float dt = LevelTime::deltaTime;
    // Both pulls are worked out before any wheel moves, so both are measured against the same
    // position of the large wheel.
    const float smallPull = pull(largeWheelRot, smallWheelRot), mediumPull = pull(largeWheelRot, mediumWheelRot);
    if (!isPoolRotationDone) {
        for (const auto& [wheel, drawn] :
             {std::pair{smallWheelRot, smallPull}, std::pair{mediumWheelRot, mediumPull}}) {
            if (wheel->focused) continue;
            // The smaller wheels are drawn into the large wheel's notches, except while it is
            // held. The drift of 0.1 is the same for all three, so it does not disturb wheels that
            // already agree.
            if (!largeWheelRot->focused) stateOffset(wheel, drawn * dt, true);
            stateOffset(wheel, 0.1f * dt, true);
        }
        if (!largeWheelRot->focused) stateOffset(largeWheelRot, 0.1f * dt, true);
        const bool held = largeWheelRot->focused || mediumWheelRot->focused || smallWheelRot->focused;
        // Being in the same notch phase is not enough. Were the notch 0.1, wheels at 0.15 and 0.35
        // would feel no pull and still be 0.2 apart, so the player must bring them together. All
        // three wheels must also have been raised and let go.
        if (std::abs(largeWheelRot->current - mediumWheelRot->current) < 0.01f &&
            std::abs(mediumWheelRot->current - smallWheelRot->current) < 0.01f && contexts[2].isFinished &&
            contexts[3].isFinished && SnakeLastHead->current > 0.9f && !held) {
            setUsable({largeWheelRot, mediumWheelRot, smallWheelRot}, false);
            isPoolRotationDone = true;
        }
        return;
    }
    // From the frame after the wheels agree they run back to 0, and while one is still on its way
    // the key stays locked. Then the second lifts are stamped once and the key is released.
    bool allAtZero = true;
    for (Element* wheel : {smallWheelRot, mediumWheelRot, largeWheelRot})
        if (wheel->current > 0.01f) {
            allAtZero = false;
            stateTowards(wheel, 0, 0.5f, true, false);
        }
    if (allAtZero) {
        for (Element* lift : {empLargeRotSecondAnim, empMiddleRotSecondAnim, empSmallRotSecondAnim})
            if (!wasStamped(lift)) stampNow(lift, 0.5f);
        item_portalKey->usable = true;
    }
}

// The save

void Level23::SnakeContext::fields(SaveBlock& block) {
    // The order of the fields is the format of the save, so a change here changes what older saves
    // mean. Where the parts first stood is not stored, since initSnakes records it from the scene.
    for (int& cell : grid) {
        block.field(cell);
        block.require(isCellCode(cell), "a snake board holds what no board can");
    }
    exactLength(block, snakeGridTails.size(), "a snake board has another number of snakes");
    int id = 10;
    for (auto& [key, cells] : snakeGridTails) {
        block.field(key);
        // Code elsewhere finds a snake by its place in the list, so the key must agree with that
        // place: 10, 20, 30.
        block.require(key == id, "a snake is known by another number");
        id += 10;
        // updateGrid uses these cells as indexes into the grid without a check of its own, so each
        // must lie on the board.
        block.list(cells, Cells, [&block](int& cell) { block.index(cell, Cells); });
    }
    ownElementList(block, snakeHeadList);
    exactLength(block, snakeTailList.size(), "a snake board has another number of snakes");
    for (const ElementList& segments : snakeTailList) ownElementList(block, segments);
    exactLength(block, snakeTailsForwards.size(), "a snake board has another number of snakes");
    for (std::vector<Vec3>& forwards : snakeTailsForwards) {
        // pressStartButtons writes one direction for each segment by index, which needs these
        // lengths to match the segment lists.
        exactLength(block, forwards.size(), "a snake has another length");
        for (Vec3& forward : forwards) block.field(forward);
    }
    exactLength(block, snakeAmountToTravel.size(), "a snake board has another number of snakes");
    for (float& amount : snakeAmountToTravel) block.field(amount);
    block.field(numOfActiveParts);
    exactLength(block, directionOffset.size(), "a snake board has another number of snakes");
    for (Direction& direction : directionOffset) block.choice(direction, Direction::Right);
    block.field(isFinished);
}

void Level23::fields(SaveBlock& block) {
    ownElementList(block, lastSnake);
    // The index is used on contexts without further checks, so it must name one of the boards.
    block.index(currentContextIndex, int(contexts.size()));
    block.field(isPoolRotationDone);
    block.fields(initialWheelVector, leverWheelPosition, lastMove);
    exactLength(block, rotatorDirections.size(), "the rotators are another number");
    for (float& speed : rotatorDirections) block.field(speed);
    block.fields(lastSnakeMax, dEnd, dReset);
    for (SnakeContext& context : contexts) context.fields(block);
}

} // namespace tolvane
