/*
 * Drives a level in which stands of turning tiles, levers, rods and carried parts open covers,
 * bridges and a portal door. After init has reset the shared state and dealt the tiles, onTap and
 * onDrag change positions and the inventory, while onUpdate turns or settles elements frame by
 * frame and compares them with the answers. The entries of boards() tie this together: taps,
 * frames and the save block walk the same list, whose members refer to the level's own lists.
 * Solving a puzzle stamps an element, and wasStamped on that element keeps the reward from coming
 * twice. The save block only accepts stands that match the scene, so the lists must be filled
 * before it is used.
 */
#include "levels/episode1/16/Level16.h"

#include "core/SaveBlock.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>

namespace tolvane {
namespace {

Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

float squaredDistance(Vec3 a, Vec3 b) {
    return dot(a - b, a - b);
}

float frameTime() {
    return Time::delta();
}

const Element* currentView() {
    return CameraControls::getCurrentCamera();
}

// Leaves a focused element alone, so that the pull toward the nearest stop does not fight the
// player's drag. Once let go it eases by half a unit per second: a frame of 0.02 s passes on a
// step of 0.01.
void settle(Element* element, const Hotspots& stops) {
    if (!element->focused)
        LevelBase::moveTowardsHotspot(element, LevelBase::pickHotspot(element, stops), 0.5f * frameTime());
}

// Answers are written with cells counted from 1, so cell 1 is tiles[0]. Each cell must lie between
// 1 and the number of tiles, and the tile list must already be filled, as nothing is checked here.
template <std::size_t N>
ElementList cellsOf(const ElementList& tiles, const std::array<int, N>& cells) {
    ElementList answer;
    for (int cell : cells) answer.push_back(tiles[std::size_t(cell - 1)]);
    return answer;
}

// The comparison is exact: an element still easing toward its stop does not count until its value
// equals the answer's. The span must hold at least N elements, in the order of the values.
template <std::size_t N>
bool standsAt(std::span<Element* const> elements, const std::array<float, N>& values) {
    for (std::size_t i = 0; i < N; ++i)
        if (elements[i]->current != values[i]) return false;
    return true;
}

/// Which stand the tile belongs to, and its place there; null for anything else.
const Level16::Board* boardOf(const Element* tile, std::size_t& index, const std::array<Level16::Board, 7>& boards) {
    // Tiles are matched by address. The pointer returned leads into the caller's array, so that
    // array has to outlive it.
    for (const Level16::Board& board : boards)
        if (const auto at = std::ranges::find(board.tiles, tile); at != board.tiles.end()) {
            // Set only when the tile is found; otherwise the caller's index keeps its old value.
            index = std::size_t(at - board.tiles.begin());
            return &board;
        }
    return nullptr;
}

} // namespace

// Each call builds a fresh array, but its tiles, rest positions and answers are references to the
// level's lists, so writing through an entry changes the level itself. An entry ends with the view
// its stand is tapped in and the element whose stamp marks it as solved. The entry of p9 has to
// stay last, because runBoards leaves out the last one, and the save block follows this order too.
std::array<Level16::Board, 7> Level16::boards() {
    return {{
        {p1, p1OrigianlPositions, p1ElementsToValidate, camPuzzle1, puzzle2BridgeKeyCover},
        {p2, p2OrigianlPositions, p2ElementsToValidate, camPuzzle2, puzzleBridgeRightCover},
        {p4, p4OrigianlPositions, p4ElementsToValidate, camPuzzle4, rotPuzzleHintLid},
        {p5, p5OrigianlPositions, p5ElementsToValidate, camPuzzle5, puzzle5Cover},
        {p7, p7OrigianlPositions, p7ElementsToValidate, camPuzzle7, puzzle7Cover},
        {p8, p8OrigianlPositions, p8ElementsToValidate, camPuzzle8, puzzle8Cover},
        {p9, p9OrigianlPositions, p9ElementsToValidate, camPuzzleBridgeRight, bridgeRight},
    }};
}

// Reads the kind letters from a name: what follows the last dot, up to the first 'p'. "a.b.srp12"
// is cut to "srp12" and then to "sr". A name without a dot is read from its start, and one without
// a 'p' is taken whole.
std::string_view Level16::kindOf(std::string_view path) {
    if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos) path.remove_prefix(dot + 1);
    return path.substr(0, path.find('p'));
}

std::string_view Level16::kindOf(const Element* tile) {
    return kindOf(tile->name);
}

// A tile may carry several letters at once, so "sr" is of kind 's' and of kind 'r'. Elsewhere 'n'
// marks a fixed tile, 'd' one that goes in late, 'r' one that comes back out and 's' one that is
// also right when half turned.
bool Level16::isKind(const Element* tile, char kind) {
    return kindOf(tile).find(kind) != std::string_view::npos;
}

bool Level16::isPushed(const Element* tile, Vec3 restPosition) {
    // A restored pose comes back through the world and loses the last digits on the way, so an exact comparison
    // would call a tile at rest pressed; it is pressed once it is nearer the bottom of its travel than its rest.
    constexpr float Half = PushDepth / 2;
    // Both sides are squared, which spares a root. If the travel were 2, a tile 0.1 from rest
    // would give 0.01 against 1 and count as out, while one 1.9 away would give 3.61 and count as
    // in. Direction plays no part, so the test also fits the buttons of p9, which move along y.
    return squaredDistance(tile->gameObject->localPosition(), restPosition) > Half * Half;
}

// The value is a share of a full turn, so 0.5 is upside down, and only kind 's' may stand that
// way. The comparison is exact, so a tile on its way to a stop is not upright yet.
bool Level16::isUpright(const Element* tile) {
    return tile->current == 0 || (isKind(tile, 's') && tile->current == 0.5f);
}

void Level16::init() {
    initLevel();
    initItems(itemKinds);
    // The help shows the quests in the order of their list, and every one of them is open from the start.
    initQuests(quests, quests);

    // The state is shared by the whole level and survives an earlier round, so flags, counters and
    // timed moves are reset here by hand. A new piece of such state needs its reset here as well.
    tookOneRotButton = false;
    // These have to be set before initBoards, which draws every tile's starting quarter from
    // hotspot4.
    hotspot3 = regularHotspots(2);
    hotspot4 = regularHotspots(4);
    delayElements.clear();
    returnElements.clear();
    initBoards();

    // handlesStart is indexed from 0 in the order of the handles, so entry 1 belongs to handle2
    // and entry 2 to handle3.
    handle2->current = handle2->commited = handlesStart[1];
    handle3->current = handle3->commited = handlesStart[2];

    camRight1->cameraType = CameraType::LookX100;
    setCameraType({camLeft1, camMain}, CameraType::LookX200);

    // Each of these appears later, when a cover opens over it or when its item is set in place.
    // For p9b1 and p9b2 being visible is also the sign that they are mounted, which onUpdate and
    // tapTiles test.
    setVisible({puzzle2BridgeKeyPlaced, p9b2, p9b1, item_ball, item_ballPlacement, item_stick, ballPlaced,
                ballPlacementPlaced, stickPlaced},
               false);
    // Every one of these is freed later by a solved puzzle or by the key's lever. An element added
    // here without a matching place that opens it stays dead for the whole level.
    setUsable({item_rotButton2Pickup, item_rotButton1Pickup, item_puzzle2BridgeKeyPickup, handle3, handle2, handle1,
               leftLeftZoom, leftForwardZoom, puzzle8Zoom, right1Zoom, puzzle1Zoom},
              false);
    numOfPlacedRod2Items = 0;
    note3->usable = false;

    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKeyPlaced, camThroughPortal, Items::Key);
    portalEnding.init();
    initSounds();
    initFootstepsOfThePass();
    CameraControls::pushCamera(camMain);
}

void Level16::initBoards() {
    for (auto [tiles, cells] : {std::pair{&p1, std::span<Element** const>(p1Cells)},
                                {&p2, p2Cells},
                                {&p4, p4Cells},
                                {&p5, p5Cells},
                                {&p7, p7Cells},
                                {&p8, p8Cells}}) {
        // Emptied first, so that a second init does not append the same tiles again.
        tiles->clear();
        for (Element** cell : cells) tiles->push_back(*cell);
    }
    p9 = {p9b1, p9b2};
    // The answers are picked out of the tile lists by position, so they can only be built once
    // those lists are filled.
    p1ElementsToValidate = cellsOf(p1, p1Answer);
    p2ElementsToValidate = cellsOf(p2, p2Answer);
    p4ElementsToValidate = cellsOf(p4, p4Answer);
    p5ElementsToValidate = cellsOf(p5, p5Answer);
    p7ElementsToValidate = cellsOf(p7, p7Answer);
    p8ElementsToValidate = cellsOf(p8, p8Answer);
    // Both buttons have to be right, so the answer is the whole list.
    p9ElementsToValidate = p9;

    // Every tile but a fixed one starts on a quarter of its own; the turning buttons always do.
    for (const Board& board : boards()) {
        // The entry refers to p9 itself, so comparing addresses tells the buttons from the stands'
        // tiles.
        const bool buttons = &board.tiles == &p9;
        board.rest.assign(board.tiles.size(), Vec3{});
        for (std::size_t i = 0; i < board.tiles.size(); ++i) {
            Element* tile = board.tiles[i];
            CameraControls::setElementAxis(tile, buttons ? Vec3::right : Vec3::forward, RepeatMode::Repeat);
            // Taken while nothing is pushed in: isPushed and every later press or release measure
            // from this position. Reading it after a push would make the pushed place the tile's
            // rest.
            board.rest[i] = tile->gameObject->localPosition();
            // A fixed tile still gets its axis and rest position, so the lists stay in step by
            // index, but it keeps the angle it has in the scene.
            if (!buttons && isKind(tile, 'n')) continue;
            const int stop = Random::shared().below(int(hotspot4.size()));
            tile->current = tile->target = tile->commited = hotspot4[std::size_t(stop)].position;
        }
    }
}

void Level16::initSounds() {
    for (Element* handle : {puzzle1BridgeHandle1, puzzle1BridgeHandle2})
        handle->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.5f);
    puzzle1Bridge->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementList* tiles : {&p1, &p2, &p4, &p5, &p7, &p8})
        for (Element* tile : *tiles) tile->soundCustom = Sound(AudioLib::stoneClick, false, 50.0f, 70.0f);
    puzzle2BridgeKeyCover->soundSlide = looping(AudioLib::stoneCaseSlide);
    puzzle2BridgeKeyPlaced->soundActivate = Sound(AudioLib::smallStoneInsert, 0.7f);
    puzzle2BridgeKeyPlaced->soundSlide = looping(AudioLib::stoneSlide);
    puzzle2Bridge->soundSlide = looping(AudioLib::hugeStoneSlide);
    rotPuzzleHintLid->soundSlide = looping(AudioLib::hugeStoneSlide, 200, 450);
    puzzleBridgeRightCover->soundSlide = looping(AudioLib::stoneCaseSlide, 40, 120);
    for (Element* handle : {handle1, handle2, handle3}) handle->soundSlide = looping(AudioLib::stoneSlide);
    for (Element* button : {p9b1, p9b2}) {
        button->soundActivate = Sound(AudioLib::stoneClick, false, 50.0f, 70.0f);
        button->soundSlide = looping(AudioLib::stoneSlide, 5, 33);
    }
    // Both buttons loop the same slide. The late start, drawn between 0.2 and 0.4, sets this one
    // apart from the other. It can only be set after the loop above has assigned the sound.
    p9b2->soundSlide->randomDelayStart = 0.2f;
    p9b2->soundSlide->randomDelayEnd = 0.4f;
    bridgeRight->soundSlide = looping(AudioLib::hugeStoneSlide, 50, 140);
    for (Element* cover : {puzzle5Cover, puzzle7Cover, puzzle8Cover})
        cover->soundSlide = looping(AudioLib::stoneCaseSlide);
    puzzle8Bridge->soundSlide = looping(AudioLib::hugeStoneSlide, 50, 200);
    bridgePortalKey->soundSlide = looping(AudioLib::hugeStoneSlide);
    stickPlaced->soundActivate = Sound(AudioLib::stoneClickShort, false, 50.0f, 70.0f);
    ballPlacementPlaced->soundActivate = Sound(AudioLib::ballPlacement, 0.8f);
    ballPlaced->soundActivate = Sound(AudioLib::putBall, 0.5f);
    for (Element* rod : {rod1, rod2, stickPlaced, rod4})
        rod->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.5f);
    portalDoor->soundSlide = looping(AudioLib::hugeStoneSlide, 50, 150);
    noteRock->soundActivate = Sound(AudioLib::stoneDrop, 0.7f);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
}

void Level16::initFootstepsOfThePass() {
    const auto walk = [](Element* from, Element* to, const SoundEffect& clip) {
        return CameraPairSound(from, to, looping(clip));
    };
    // Views without a pair here, such as camCloseUp, get no footsteps from this list, so a new
    // view needs its own line.
    initMovementSounds({
        walk(nullptr, camMain, AudioLib::stoneWalk),
        walk(camMain, camLeft1, AudioLib::stoneRun),
        walk(camLeft1, camFrontLever, AudioLib::stoneWalk),
        walk(camLeft1, camLeft2, AudioLib::stoneRun),
        walk(camLeft1, camLeftForward, AudioLib::stoneWalk),
        walk(camLeft1, camLeftLeft, AudioLib::stoneRun),
        walk(camLeftForward, camPuzzle2, AudioLib::stoneWalk),
        walk(camLeftForward, camPuzzle4, AudioLib::stoneWalk),
        walk(camLeft2, camPuzzle1, AudioLib::stoneRun),
        walk(camMain, camPuzzleBridgeRight, AudioLib::sandStoneWalk),
        walk(camMain, camFrontSteps, AudioLib::stoneRun),
        walk(camFrontSteps, camStepsButtons, AudioLib::sandRun),
        walk(camFrontSteps, camStepsHint, AudioLib::sandRun),
        walk(camFrontSteps, camStepsUp, AudioLib::stoneRun),
        walk(camMain, camRight1, AudioLib::stoneRun),
        walk(camRight1, camPuzzle7, AudioLib::stoneRun),
        walk(camRight1, camPuzzle5, AudioLib::stoneRun),
        walk(camRight1, camPuzzle8, AudioLib::stoneRun),
        walk(camStepsUp, camPortal, AudioLib::stoneWalk),
    });
}

// Tiles

bool Level16::rotateButtons(const ElementList& buttons, const ElementList& buttonsToValidate,
                            std::span<const Vec3> originalPositions) {
    // Does two jobs in one pass: it moves every tile for this frame and reports whether the answer
    // stands. The loop therefore runs to its end even when a wrong tile is found, or the tiles
    // behind that one would stop turning.
    bool solved = true;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Element* tile = buttons[i];
        // Fixed tiles are skipped before the answer is looked at, so they neither turn nor count.
        if (isKind(tile, 'n')) continue;
        const bool pushed = isPushed(tile, originalPositions[i]);
        // A tile that is out keeps turning, while one pushed in eases to its nearest quarter and
        // stays there. The moment of the press thus decides where it stops.
        if (!pushed)
            stateOffset(tile, frameTime() * TileSpeed, true);
        else
            moveTowardsHotspot(tile, pickHotspot(tile, hotspot4), frameTime() * TileSpeed);
        // Only tiles in the answer are tested, and each has to be both in and upright. Pushing in
        // further tiles does not spoil the solution.
        if (std::ranges::find(buttonsToValidate, tile) != buttonsToValidate.end() && !(pushed && isUpright(tile)))
            solved = false;
    }
    return solved;
}

void Level16::handleButtonInput(const ElementList& buttons, std::span<const Vec3> originalPositions, bool changeY) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Element* tile = buttons[i];
        // At most one tile is handled for a tap: each path below the focused one returns.
        if (!tile->focused) continue;
        if (isKind(tile, 'n')) return;
        const Vec3 rest = originalPositions[i];
        SceneObject& object = *tile->gameObject;
        // A tap on a pushed tile lets it out at once, without the click. For kind 'r' the pending
        // return is dropped too; left in the list, it would cut short the next press of the same
        // tile.
        if (isPushed(tile, rest)) {
            object.setLocalPosition(rest);
            if (isKind(tile, 'r'))
                if (const auto entry = std::ranges::find(returnElements, tile, &EffectElement::reference);
                    entry != returnElements.end())
                    returnElements.erase(entry);
            return;
        }
        AudioPlayer::play(tile->soundCustom);
        if (isKind(tile, 'd')) {
            // The tile is not in yet while it waits, so a second tap lands here again. The search
            // keeps one entry per tile and lets the first wait run on.
            if (std::ranges::find(delayElements, tile, &EffectElement::reference) == delayElements.end())
                delayElements.push_back({DelayFor, tile, rest});
            return;
        }
        // The buttons of p9 travel along y, the stands' tiles along z, both by PushDepth.
        object.setLocalPosition(changeY ? rest + Vec3{0, PushDepth, 0} : rest - Vec3{0, 0, PushDepth});
        if (isKind(tile, 'r')) returnElements.push_back({ReturnAfter, tile, rest});
        return;
    }
}

// Only the first move that comes due in a frame happens in it; those behind it wait for the next.
void Level16::runTimedMoves(std::vector<EffectElement>& moves, bool pushIn) {
    for (auto move = moves.begin(); move != moves.end(); ++move) {
        // Entries behind one that comes due are not even counted down in that frame. With frames
        // of 0.02 s and two entries at 0.01 s, the first moves now, and the second still has 0.01
        // s left and moves in the next frame.
        move->remainingDelay -= frameTime();
        if (move->remainingDelay > 0) continue;
        // The push always goes along z, the way a stand's tile travels. A release simply restores
        // the stored rest position.
        move->reference->gameObject->setLocalPosition(pushIn ? move->originalPosition - Vec3{0, 0, PushDepth}
                                                             : move->originalPosition);
        // Erasing makes the iterator invalid, so the loop has to end here.
        moves.erase(move);
        return;
    }
}

void Level16::checkIfRightBridgeDone() {
    // rotateButtons has to come first: it also turns the buttons, and with the operands swapped
    // they would stand still until the three handles were right.
    if (!rotateButtons(p9, p9ElementsToValidate, p9OrigianlPositions) ||
        !standsAt(std::span<Element* const>(std::array{handle1, handle2, handle3}), handlesAnswer))
        return;
    reward({.door = bridgeRight,
            .doorDelay = 0.75f,
            .camera = camActionBridgeRight,
            .duration = 2,
            .quest = Quest::SolveBridgePuzzle,
            .opens = {right1Zoom}});
}

// A stand turns only while it is looked at, and gives what it opens once.
void Level16::runBoards(const Element* view) {
    const std::array<Board, 7> all = boards();
    // Stops before the last entry, p9, whose buttons depend on the handles as well and are run by
    // checkIfRightBridgeDone.
    for (std::size_t k = 0; k + 1 < all.size(); ++k) {
        const Board& board = all[k];
        if (board.camera != view) continue;
        // The tiles are moved before the stamp is tested, so a solved stand goes on turning and
        // answering to taps without giving its reward again.
        if (!rotateButtons(board.tiles, board.answer, board.rest) || wasStamped(board.guard)) continue;
        // Each branch stamps its guard directly or names it as the reward's door. A new stand
        // needs a branch of its own; without one its solution would be found in every frame and
        // open nothing.
        if (board.guard == puzzle2BridgeKeyCover) {
            stampNow(puzzle2BridgeKeyCover, 1, 0);
            item_puzzle2BridgeKeyPickup->usable = true;
            solveQuest(Quest::SolveRot1);
        } else if (board.guard == puzzleBridgeRightCover) {
            reward({.door = puzzleBridgeRightCover,
                    .doorDelay = 1.5f,
                    .camera = camActionPuzzleBridgeRight,
                    .duration = 2,
                    .quest = Quest::SolveRot2});
        } else if (board.guard == rotPuzzleHintLid) {
            reward({.door = rotPuzzleHintLid,
                    .doorDelay = 1.5f,
                    .camera = camActionHint,
                    .duration = 2,
                    .quest = Quest::SolveRot4,
                    .opens = {item_rotButton2Pickup, item_rotButton1Pickup, handle3, handle2, handle1}});
        } else if (board.guard == puzzle5Cover) {
            item_ballPlacement->visible = true;
            stampNow(puzzle5Cover, 1, 0);
            solveQuest(Quest::SolveRot5);
        } else if (board.guard == puzzle7Cover) {
            item_ball->visible = true;
            stampNow(puzzle7Cover, 1, 0);
            solveQuest(Quest::SolveRot7);
        } else if (board.guard == puzzle8Cover) {
            // The door of this reward is the bridge, not the guard, so the cover gets its own
            // stamp below. Without it the stand would count as unsolved and reward again in the
            // next frame.
            reward(
                {.door = bridgePortalKey, .doorDelay = 0.5f, .camera = camActionBridgePortal, .opens = {leftLeftZoom}});
            item_stick->visible = true;
            stampNow(puzzle8Cover, 1, 2.5f);
            solveQuest(Quest::SolveRot8);
        }
    }
}

// Frames

void Level16::onUpdate() {
    // The view is read once, so the stands and the bridge to the eighth stand judge the same one,
    // even if a reward moves the camera in between.
    const Element* view = currentView();
    runBoards(view);
    if (p9b1->visible && p9b2->visible && !wasStamped(bridgeRight)) checkIfRightBridgeDone();
    // Runs after the stands, so a tile that goes in now is first judged in the next frame.
    runTimedMoves(delayElements, true);
    extendBridgeTo8(view);
    runTimedMoves(returnElements, false);
    // Comes before the three checks below, so a handle that reaches its stop in this frame counts
    // at once.
    settleHandles();
    openBridge1();
    openPortalDoor();
    openFlap();
    portalEnding.update();
}

void Level16::extendBridgeTo8(const Element* view) {
    // Waits until both covers are past 0.9, so the bridge does not move while the later one is
    // still opening. The two stands can be solved in either order.
    if (puzzle5Cover->current <= 0.9f || puzzle7Cover->current <= 0.9f || wasStamped(puzzle8Bridge)) return;
    reward({.door = puzzle8Bridge,
            .doorDelay = 0.75f,
            .camera = view == camPuzzle7 ? camActionPuzzle87 : camActionPuzzle85,
            .duration = 2,
            .opens = {puzzle8Zoom}});
}

void Level16::settleHandles() {
    settle(puzzle1BridgeHandle1, hotspot4);
    settle(puzzle1BridgeHandle2, hotspot4);
    for (Element* handle : {handle1, handle2, handle3}) settle(handle, hotspot3);
    settle(rod1, hotspot4);
    settle(rod2, hotspot4);
    // The player grabs the socket rod3 while stickPlaced is what moves. The focus is therefore on
    // rod3, and the test inside settle, which looks at stickPlaced, would not notice the drag.
    if (!rod3->focused) settle(stickPlaced, hotspot4);
    settle(rod4, hotspot4);
}

void Level16::openBridge1() {
    if (!standsAt(std::span<Element* const>(std::array{puzzle1BridgeHandle1, puzzle1BridgeHandle2}), bridge1Answer) ||
        wasStamped(puzzle1Bridge))
        return;
    // The reward below names no door, so this stamp both raises the bridge and keeps the branch
    // from running again.
    stampNow(puzzle1Bridge, 1, 0);
    // The bridge swings up beyond the handles' post, out of the post's own view: the west view shows it rise.
    reward({.camera = camLeft1, .duration = 2, .delay = 0.25f, .quest = Quest::OpenBridge1, .opens = {puzzle1Zoom}});
}

void Level16::openPortalDoor() {
    // The third place is stickPlaced, since that is the element rod3 turns.
    if (!standsAt(std::span<Element* const>(std::array{rod1, rod2, stickPlaced, rod4}), rodsAnswer) ||
        wasStamped(portalDoor))
        return;
    reward({.door = portalDoor, .doorDelay = 0.25f, .camera = camStepsUp, .quest = Quest::OpenPortalDoor});
}

void Level16::openFlap() {
    const std::array rods{rod1, rod2, stickPlaced, rod4};
    // One match among the secret settings is enough. The rods are the same as for the portal door,
    // but the settings and the stamp are separate, so flap and door open independently.
    if (std::ranges::none_of(rodsSecrets, [&](const auto& secret) { return standsAt(rods, secret); }) ||
        wasStamped(flap))
        return;
    reward({.door = flap, .doorDelay = 0.5f, .camera = camStepsHint, .duration = 2, .delay = 0.25f, .opens = {note3}});
}

// Drags

void Level16::onDrag(InteractionEventType type) {
    dragHandle(type, puzzle1BridgeHandle1, {0, BridgeHandleFactor});
    dragHandle(type, puzzle1BridgeHandle2, {0, BridgeHandleFactor});
    for (Element* handle : {handle1, handle2, handle3}) dragHandle(type, handle, {0, HandleFactor});
    dragHandle(type, rod1, {0, RodFactor});
    dragHandle(type, rod2, {0, RodFactor});
    // Two elements are passed: the one that is grabbed and the one that turns.
    dragHandle(type, rod3, stickPlaced, {0, RodFactor});
    dragHandle(type, rod4, {0, RodFactor});
    dragHandle(type, puzzle2BridgeKeyPlaced, {0, KeyLeverFactor});
    // Everything past this return belongs to the key's lever alone, so drags of further handles
    // have to be added above it. The stamp test keeps later events of the same drag from giving
    // the reward again.
    if (!puzzle2BridgeKeyPlaced->focused || puzzle2BridgeKeyPlaced->commited <= KeyLeverOpensAt ||
        wasStamped(puzzle2Bridge))
        return;
    // The two zooms change places: once the bridge is there, the way on replaces the look at the
    // lever.
    leftForwardZoom->usable = true;
    frontLeverZoom->usable = false;
    reward({.camera = camActionFrontLever, .duration = 2, .delay = 0.25f});
    stampNow(puzzle2BridgeKeyPlaced, 1, 0.75f);
    stampNow(puzzle2Bridge, 1, 1);
    puzzle2BridgeKeyPlaced->usable = false;
    solveQuest(Quest::UseBridgeKey);
}

// Taps

void Level16::onTap() {
    if (noteRock->focused) stampNow(noteRock, 1, 0);
    // The door bars the way to the portal until the rods have opened it.
    if (!portalZoom->focused || wasStamped(portalDoor)) followZooms(zooms);
    takeItems();
    useItems();
    // The view is asked for anew at each step, because following a zoom or mounting the last part
    // can change it within the same tap.
    if (currentView() == camMain) mountOnRod();
    tapTiles(currentView());
    portalEnding.enterIfTapped();
    placeTheKey();
}

// A pick-up that a full inventory refuses stays where it is, and its quest stays open.
void Level16::takeItems() {
    pickUp(item_chestKeyPickup, Items::Key, Quest::GetKey);
    pickUp(item_puzzle2BridgeKeyPickup, Items::Puzzle2BridgeKey, Quest::GetBridgeKey);
    for (auto [pickup, item] :
         {std::pair{item_rotButton1Pickup, Items::RotButton1}, std::pair{item_rotButton2Pickup, Items::RotButton2}}) {
        // Skipping a failed pick-up matters here, since otherwise every tap would count as a
        // button taken.
        if (!pickUp(pickup, item)) continue;
        // Both buttons share one quest. The first one taken, whichever it is, only sets the flag,
        // and the second solves the quest.
        if (tookOneRotButton)
            solveQuest(Quest::GetRotButtons);
        else
            tookOneRotButton = true;
    }
    pickUp(item_stick, Items::Stick, Quest::GetStick);
    pickUp(item_ballPlacement, Items::BallPlacement, Quest::GetBallPlacement);
    pickUp(item_ball, Items::Ball, Quest::GetBall);
}

void Level16::useItems() {
    // The item has to be in use and its own place tapped; either alone does nothing, and the item
    // stays in the inventory.
    if (usingItem(Items::Puzzle2BridgeKey) && puzzle2BridgeKeyPlacement->focused) {
        puzzle2BridgeKeyPlaced->visible = true;
        CameraControls::removeUsedItem();
        puzzle2BridgeKeyPlacement->usable = false;
    }
    for (auto [placement, item, button] : {std::tuple{rotButton2Placement, Items::RotButton2, p9b2},
                                           std::tuple{rotButton1Placement, Items::RotButton1, p9b1}}) {
        // Each button fits only its own place. With both visible, onUpdate starts to turn them and
        // taps begin to reach them.
        if (!usingItem(item) || !placement->focused) continue;
        CameraControls::removeUsedItem();
        placement->usable = false;
        button->visible = true;
    }
}

// The third rod is an empty socket until a stick is set in it, a cup on the stick and a ball in the cup: each tap
// mounts the next of them, and an item offered out of turn does nothing.
void Level16::mountOnRod() {
    // Tested before anything is mounted, so the tap that sets the ball does not open the close-up
    // here and again below.
    if (numOfPlacedRod2Items == 3 && (rod1->focused || rod2->focused || rod3->focused || rod4->focused))
        CameraControls::pushCamera(camCloseUp);
    if (!rod3->hit) return;
    const std::tuple<Items, int, Element*> parts[] = {
        {Items::Stick, 0, stickPlaced}, {Items::BallPlacement, 1, ballPlacementPlaced}, {Items::Ball, 2, ballPlaced}};
    for (const auto& [item, count, placed] : parts) {
        // The count says which part is next. A ball offered at count 1 fails, as 1 is not 2, and
        // stays with the player; after the cup the count is 2 and the ball goes in.
        if (!usingItem(item) || numOfPlacedRod2Items != count) continue;
        CameraControls::removeUsedItem();
        numOfPlacedRod2Items = count + 1;
        placed->visible = true;
        if (numOfPlacedRod2Items == 3) CameraControls::pushCamera(camCloseUp);
        return;
    }
}

void Level16::tapTiles(const Element* view) {
    for (const Board& board : boards()) {
        if (board.camera != view) continue;
        // Stands go on taking taps after they are solved. The buttons take them only while both
        // are mounted and the bridge is still shut.
        if (&board.tiles != &p9)
            handleButtonInput(board.tiles, board.rest, false);
        else if (!wasStamped(bridgeRight) && p9b1->visible && p9b2->visible)
            handleButtonInput(p9, p9OrigianlPositions, true);
    }
}

void Level16::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

// The save block

namespace {

// Passes a copy through the block and compares it afterwards. The list itself is never resized, so
// a stored length that differs is refused and not adopted.
void sameLength(SaveBlock& block, std::size_t size) {
    int count = int(size);
    block.field(count);
    block.require(count == int(size), "an array has another length than the scene's");
}

/// A stand's tiles, or its answer: always the scene's own, in its order.
void tiles(SaveBlock& block, ElementList& list) {
    sameLength(block, list.size());
    for (Element*& tile : list) {
        // The block works on a copy, so a stored tile is only compared and the scene's list stays
        // as it was.
        Element* stored = tile;
        block.field(stored);
        block.require(stored == tile, "a stand holds another tile");
    }
}

void restPositions(SaveBlock& block, std::vector<Vec3>& positions) {
    sameLength(block, positions.size());
    for (Vec3& position : positions) {
        Vec3 stored = position;
        block.field(stored);
        // The limit applies to the squared distance, so 1e-6 allows about 0.001 of drift. The
        // scene's own position is kept either way.
        block.require(squaredDistance(stored, position) < 1e-6f, "a tile rests elsewhere than in the scene");
    }
}

/// A timed move names a tile of the right kind, no later than its wait, where that tile rests.
void timedMoves(SaveBlock& block, std::vector<Level16::EffectElement>& moves, char kind, float wait) {
    const std::array<Level16::Board, 7> boards = Level16::boards();
    // The upper limit takes every stand to be as large as p1: with 16 tiles there it would be 16 ×
    // 7 = 112 entries. It relies on handleButtonInput keeping one entry per tile.
    block.list(moves, int(Level16::p1.size() * boards.size()), [&](Level16::EffectElement& move) {
        block.field(move.remainingDelay);
        // An entry starts at the full wait and is only ever counted down, so a larger value cannot
        // come from play.
        block.require(move.remainingDelay <= wait, "a tile waits longer than it ever does");
        block.field(move.reference);
        std::size_t index = 0;
        // A null reference gives no board and fails the next check, as does a tile that belongs to
        // no stand.
        const Level16::Board* board = move.reference ? boardOf(move.reference, index, boards) : nullptr;
        block.require(board && Level16::isKind(move.reference, kind), "a timed move names no such tile");
        block.field(move.originalPosition);
        // The board is tested again, so that null is not followed should the code run on after a
        // failed check.
        if (board)
            block.require(squaredDistance(move.originalPosition, board->rest[index]) < 1e-6f,
                          "a timed move puts a tile elsewhere than its place");
    });
}

} // namespace

// The order of these calls is the layout of the block, so moving, adding or dropping one changes
// what an existing block means. The checks compare with the lists that initBoards fills, so that
// has to have run first.
void Level16::fields(SaveBlock& block) {
    block.field(tookOneRotButton);
    for (const Board& board : boards()) {
        tiles(block, board.tiles);
        restPositions(block, board.rest);
        tiles(block, board.answer);
    }
    // The range matches mountOnRod, which counts from an empty socket at 0 to stick, cup and ball
    // at 3.
    block.ranged(numOfPlacedRod2Items, 0, 3);
    timedMoves(block, delayElements, 'd', DelayFor);
    timedMoves(block, returnElements, 'r', ReturnAfter);
}

} // namespace tolvane
