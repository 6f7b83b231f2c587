#include "levels/episode2/36/Level36.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

Sound slide(const SoundEffect& effect, bool loop, float volume = 1, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
            float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, loop, minDistance, maxDistance, volume);
}

/// Each handle of the row and the pillar that rises and sinks with it.
std::array<std::pair<Element*, Element*>, 3> handlesAndPillars() {
    using L = Level36;
    return {{{L::handleOne, L::handleOnePillar},
             {L::handleTwo, L::handleTwoPillar},
             {L::handleThree, L::handleThreePillar}}};
}

bool rowAt(const std::array<float, 3>& setting) {
    const auto pairs = handlesAndPillars();
    for (std::size_t k = 0; k < pairs.size(); ++k)
        if (pairs[k].first->commited != setting[k]) return false;
    return true;
}

} // namespace

void Level36::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    initialWheelVector = leverwheelPosition = {};
    lastAngleMove = 0;
    handleHotspots = regularHotspots(4);
    setHighlight(gList, 2);

    leverWheel->usable = false;
    camMiddle->cameraType = CameraType::LookX100;
    leverWheel->dragPriority = true;

    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    portalZoom->usable = false;
    portalEnding =
        PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish, Items::Key);
    portalEnding.init();
    setVisible({zadnji, prednji, item_portalKeyPlaced}, false);
    setUsable({Portal, item_portalKey, puzzlePieceOnePickup, note3}, false);
    // The board's view is open only while the mask is off and the board unsolved; `onUpdate` keeps it so.
    boardZoom->usable = false;

    handleList = {handleOne, handleTwo, handleThree};
    CameraControls::setElementAxis(leverWheel, {0, 0, 1}, RepeatMode::Repeat);

    initSounds();

    // The sand waits in the beams until the board turns; a scene that lost it loses only the sight.
    const SceneObject* sand = SceneObject::find("FallingSand2");
    pParticlesSand1 = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesSand1) pParticlesSand1->stop();

    CameraControls::pushCamera(camMain);
}

void Level36::initSounds() {
    note3Lid->soundSlide = slide(AudioLib::stoneCaseSlide, false);
    for (auto [grip, pillar] : handlesAndPillars()) {
        grip->soundSlide = slide(AudioLib::stoneSlide, false);
        pillar->soundSlide = slide(AudioLib::hugeStoneSlide, false, 0.65f);
    }
    gateKeyLid->soundSlide = slide(AudioLib::stoneSlide, false, 1, 120, 150);
    puzzleLid->soundSlide = slide(AudioLib::stoneSlide, false);
    empButtonsWheel->soundSlide = slide(AudioLib::stoneSlide, true);
    handle->soundSlide = slide(AudioLib::lever, true, 0.6f);
    empHint->soundSlide = slide(AudioLib::hugeStoneSlide, false, 0.65f);
    item_puzzlePieceOne->soundActivate = slide(AudioLib::stoneScrew, false);
    leverWheel->soundSlide = slide(AudioLib::hugeStoneSlide, true);
    setActivateSound(gList, AudioLib::stoneClick);

    initMovementSounds({
        CameraPairSound(nullptr, camMain, Sound(AudioLib::grassWalk, true)),
        CameraPairSound(camMain, camMiddle, Sound(AudioLib::grassWalk, true)),
        CameraPairSound(camMiddle, camLeftCircle, Sound(AudioLib::stoneGrassWalk, true)),
        CameraPairSound(camMiddle, camRightCircle, Sound(AudioLib::stoneGrassWalk, true)),
        CameraPairSound(camMiddleCircle, camBoard, Sound(AudioLib::grassWalk, true)),
    });
}

void Level36::onDrag(InteractionEventType type) {
    dragHandle(type, handle, {-LeverGain, 0});
    // Dragging down sends a handle and its pillar towards 1 together.
    for (auto [grip, pillar] : handlesAndPillars()) {
        dragHandle(type, grip, grip, {0, HandleGain});
        dragHandle(type, grip, pillar, {0, HandleGain});
    }
    if (!leverWheel->focused) return;
    const float change = dragRotate(type, leverWheel, true, 1, 20);
    if (!wasStamped(empCircleCover)) stateOffset(empCircleCover, -change * CoverPerTurn, true);
}

void Level36::onTap() {
    followZooms(zooms);
    if (pickUp(item_portalKey, Items::Key, Quest::GetKey)) item_portalKey->usable = false;
    placeTheKey();
    portalEnding.enterIfTapped();
    if (pickUp(puzzlePieceOnePickup, Items::PuzzlePieceOne, Quest::GetScrew)) puzzlePieceOnePickup->usable = false;
    if (wasStamped(puzzleLid)) toggleButtons(gList, 2);
}

void Level36::onUpdate() {
    pullLever();
    snapHandles();
    freeTheKey();
    placeThePiece();
    checkBoard();
    checkCover();
    if (!leverWheel->focused) {
        initialWheelVector = {};
        lastAngleMove = 0;
    }
    checkSecret();
    boardZoom->usable = wasStamped(puzzleLid) && !wasStamped(empButtonsWheel);
    portalEnding.update();
}

// Let go past its catch, or held over all the way, the lever slides the block off the mask's piece; let go short of
// the catch, it springs back, never slower than a fifth of its travel a second.
void Level36::pullLever() {
    const float c = handle->current;
    float direction = 0;
    if (!handle->focused) {
        if (c > LeverCatch)
            direction = 1;
        else if (!wasStamped(handle))
            stateOffset(handle, -2 * std::max(0.1f, c) * LevelTime::deltaTime, true);
    } else if (c > LeverHeldHome) {
        direction = 0.5f;
    }
    if (direction == 0 || !stampNow(empHint, 1)) return;
    stampNow(handle, direction);
    handle->usable = false;
    puzzlePieceOnePickup->usable = true;
    solveQuest(Quest::PullLever);
}

// A handle let go glides at half its travel a second to the stop nearest where it was let go, and its pillar with it.
void Level36::snapHandles() {
    for (auto [grip, pillar] : handlesAndPillars()) {
        if (grip->focused) continue;
        for (Element* moved : {grip, pillar})
            moveTowardsHotspot(moved, pickHotspot(moved, handleHotspots), LevelTime::deltaTime * 0.5f);
    }
}

void Level36::freeTheKey() {
    if (!rowAt(correctHandlePositions) && !rowAt(correctHandlePositionsAlt)) return;
    if (!stampNow(gateKeyLid, 1, 1.1f)) return;
    reward({.camera = camLeftCircleAction,
            .duration = 2,
            .delay = 0.25f,
            .transition = 0.7f,
            .quest = Quest::UnlockKey,
            .opens = {item_portalKey}});
}

// The piece goes into the mask's brow, and the mask's jaw drops away from the board behind it.
void Level36::placeThePiece() {
    if (!puzzlePieceOnePlacement->hit || !puzzlePieceOnePlacement->usable || !usingItem(Items::PuzzlePieceOne)) return;
    CameraControls::removeUsedItem();
    stampNow(puzzleLid, 1);
    SceneObject& piece = *item_puzzlePieceOne->gameObject;
    const SceneObject& seat = *puzzlePieceOnePlacement->gameObject;
    piece.setPosition(seat.position());
    piece.setRotation(seat.rotation());
    piece.setLocalScale({1, 1, 1});
    item_puzzlePieceOne->visible = true;
    puzzlePieceOnePlacement->usable = false;
    solveQuest(Quest::OpenPuzzle);
}

void Level36::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

bool Level36::CheckStones(std::span<Element* const> stones, std::span<const std::array<int, 3>> correctPositions) {
    return std::ranges::any_of(correctPositions, [&](const std::array<int, 3>& row) {
        if (stones.size() != row.size()) return false;
        for (std::size_t j = 0; j < stones.size(); ++j)
            if (selectedHotspot(stones[j], handleHotspots) != row[j]) return false;
        return true;
    });
}

bool Level36::CheckIfButtonsAreSolved(std::span<const int> mask) {
    bool solved = true;
    for (int i = 0; i < int(gList.size()); ++i) {
        const float c = gList[i]->current;
        const bool inMask = std::ranges::find(mask, i) != mask.end();
        if ((inMask && c == 1) || (!inMask && c == 0) || (c != 0 && c != 1)) solved = false;
    }
    return solved;
}

void Level36::checkBoard() {
    if (wasStamped(empButtonsWheel)) return;
    if (!CheckIfButtonsAreSolved(correctPuzzleIndexes) && !CheckIfButtonsAreSolved(correctPuzzleIndexesAlt)) return;
    if (!stampNow(empButtonsWheel, 1)) return;
    if (pParticlesSand1) pParticlesSand1->play();
    boardZoom->usable = false;
    CameraControls::popCamera();
    leverWheel->usable = true;
    solveQuest(Quest::SolvePuzzle);
}

// Wound three quarters of the way, the cover catches and runs off the portal's way by itself.
void Level36::checkCover() {
    if (wasStamped(empCircleCover) || empCircleCover->current < CoverOpenAt) return;
    reward({.door = empCircleCover,
            .direction = 0.3f,
            .camera = camMiddleCircleAction,
            .delay = 0.25f,
            .quest = Quest::LowerWall,
            .opens = {portalZoom}});
}

void Level36::checkSecret() {
    if (wasStamped(note3Lid) || !CheckStones(handleList, secretCorrect)) return;
    reward({.door = note3Lid, .camera = camActionNote3, .opens = {note3}});
}

void Level36::fields(SaveBlock& block) {
    block.fields(initialWheelVector, lastAngleMove, leverwheelPosition);
    // The secret is read off the very handles that the level's start listed, so only that list is taken back.
    ownElementList(block, handleList);
}

} // namespace tolvane
