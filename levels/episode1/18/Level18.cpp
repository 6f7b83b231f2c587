/*
 * Runs a hall of laser boards, swinging light boxes and a lock with two keys and a lever. Input
 * handlers only record what the player did, as swing start times, offsets, placed keys and stamps
 * on elements; `onUpdate` then judges the state once a frame and opens doors, lids and covers. A
 * stamp on an element starts its movement and also serves as the lasting mark that a step is done,
 * which `wasStamped` reads back. `init` must run before the first update, because it builds the
 * board table that `playBoards` reads.
 */
#include "levels/episode1/18/Level18.h"

#include "core/SaveBlock.h"
#include "engine/math/Functions.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

Sound looping(const SoundEffect& effect, float minDistance = 50, float maxDistance = 70, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

Sound once(const SoundEffect& effect, float minDistance = 50, float maxDistance = 70, float volume = 1) {
    return Sound(effect, false, minDistance, maxDistance, volume);
}

// Locks of this kind keep turning by themselves. `handleCutterPuzzleNeo` asks this before it
// stamps a lock, because a new stamp would replace the steady turn with a single move.
bool turnsForGood(const Element* element) {
    return element->repeatMode == RepeatMode::Repeat;
}

/// A box of swinging parts, its lit and dark forms, and when each swing began.
struct LightBox {
    // The lists and the stamps share one index: part i has its lit form, its dark form and its
    // start time at i. The struct owns nothing, and writing through `stamps` changes the level's
    // own arrays.
    const ElementList& parts;
    const ElementList& lit;
    const ElementList& dark;
    std::span<float> stamps;
    float timeScale;
    float soundAbove; ///< A part clicks as it turns back from a swing wider than this.
};

// Building the table anew for each call is cheap, as it holds just references, spans and numbers.
// Box A swings at full speed, and its parts click from a smaller swing than those of the slow
// boxes.
std::array<LightBox, 3> lightBoxes() {
    return {{
        {Level18::alList, Level18::aList, Level18::asList, Level18::alStamps, 1, 0.4f},
        {Level18::blList, Level18::bList, Level18::bsList, Level18::blStamps, Level18::SlowBoxes, 0.8f},
        {Level18::clList, Level18::cList, Level18::csList, Level18::clStamps, Level18::SlowBoxes, 0.8f},
    }};
}

/// The start times of a box's nine parts: they were taken on the application's clock, which begins again with the
/// program, so a restored box is at rest.
void swingStarts(SaveBlock& block, std::array<float, 9>& stamps) {
    int count = int(stamps.size());
    // The count goes through the block as well, so a save made with another number of parts is
    // refused before its stamps are read.
    block.field(count);
    block.require(count == int(stamps.size()), "a light box has another number of parts");
    // The stamps are read even though loading then discards them: this moves the block on to the
    // field that follows.
    for (float& stamp : stamps) block.field(stamp);
    if (block.loading()) stamps.fill(Level18::AtRest);
}

} // namespace

float Level18::swing(float t) {
    // A sine that dies away, with a period of 2π / 4.5, about 1.396. It is 0 at t = 0 and peaks
    // near 0.97 at about t = 0.35. After one, two and three periods the height has shrunk to about
    // 0.70, 0.36 and 0.20. For a very large t it is practically 0, which is what a part at rest
    // shows.
    return maths::sin(4.5f * t) / (0.225f * t * t + 1);
}

// The number of lock lists decides how switches and locks are paired. With one list, switch j
// moves lock j of it; with several, switch j moves the whole of list j. The empty second list of
// the fourth board therefore has a purpose: it selects the second form, so that switch 0 moves all
// of that board's locks and switch 1 moves none.
std::array<Level18::Board, 6> Level18::boards() {
    return {{
        {ballLaserRight,
         smallBallBoardRightPassList,
         &smallBallBoardRightPassLockSwitchList,
         {smallBallBoardRightPassLockList},
         startRightBoardCutter},
        {ballLaserLeft, smallBallBoardLeftPassList, nullptr, {}, startLeftBoardCutter},
        {bigBallLaserRight, bigBallBoardRightPassList, nullptr, {bigBallBoardRightPassLockList}, rightBoardCutter},
        {bigBallLaserLeft,
         bigBallBoardLeftPassList,
         &bigBallBoardLeftPassLockSwitchList,
         {bigBallBoardLeftPassLockList, {}},
         leftBoardCutter},
        {bigBallLaserRight,
         rightFrontBoardPassList,
         &rightFrontBoardPassLockSwitchList,
         {{LeftFrontBoardPassLock1}, {LeftFrontBoardPassLock2}},
         rightFrontBoardCutter},
        {bigBallLaserLeft,
         leftFrontBoardPassList,
         &LeftFrontBoardPassLockSwitchList,
         {{rightFrontBoardPassLock1}, {LeftFrontBoardPassLock3, rightFrontBoardPassLock2}},
         leftFrontBoardCutter},
    }};
}

// Judges one board for one frame from what the beam hits, and returns true while the beam is on
// the last target with the one before it lit. Targets must be lit in list order. The caller runs
// this each frame, so a target fills up while the beam stays on it.
bool Level18::handleCutterPuzzleNeo(Element* laserHit, const ElementList& targets, const ElementList* triggers,
                                    std::span<const ElementList> toTrigger, Element* cutterBoard) {
    // A beam that hits nothing is no miss, and the progress of the board stays as it is.
    if (!laserHit) return false;
    bool complete = false, missed = true;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A target counts only when the one before it is nearly full. At rate 2 an empty target
        // needs a little under half a second to pass 0.95. Moving on sooner, say with the first at
        // 0.8, leaves `missed` set, and the whole board falls back.
        if (targets[i] != laserHit || (i > 0 && targets[i - 1]->current <= 0.95f)) continue;
        stampNow(targets[i], 2);
        missed = false;
        if (i + 1 == targets.size()) complete = true;
    }
    if (triggers) {
        for (std::size_t j = 0; j < triggers->size(); ++j) {
            if ((*triggers)[j] != laserHit) continue;
            stampNow(laserHit, 2);
            // A switch with no lock of its own at index j moves nothing, yet hitting it still does
            // not count as a miss.
            if (toTrigger.size() == 1) {
                if (j < toTrigger[0].size() && !turnsForGood(toTrigger[0][j])) stampNow(toTrigger[0][j], 1);
            } else if (j < toTrigger.size()) {
                for (Element* lock : toTrigger[j])
                    if (!turnsForGood(lock)) stampNow(lock, 1);
            }
            missed = false;
        }
    }
    // Hitting the cutter board is neutral, so the beam may cross it between targets. Hitting
    // anything else sends targets, switches and locks back at rate -1, apart from locks that turn
    // for good.
    if (laserHit != cutterBoard && missed) {
        for (Element* target : targets) stampNow(target, -1);
        if (triggers)
            for (Element* trigger : *triggers) stampNow(trigger, -1);
        for (const ElementList& locks : toTrigger)
            for (Element* lock : locks)
                if (!turnsForGood(lock)) stampNow(lock, -1);
    }
    return complete;
}

void Level18::handleLightPuzzle(const ElementList& elements, std::span<float> stamps, bool commit) {
    const float dx = CameraControls::difference.x;
    // Stopping at the shorter of the two lengths keeps the index valid for both.
    for (std::size_t i = 0; i < elements.size() && i < stamps.size(); ++i) {
        if (!elements[i]->focused) continue;
        // Dragging moves the start time into the past or future, so the part hangs at the matching
        // point of its swing. The limit of 0.3 is reached at a drag of 0.6 and lies just before
        // the first peak; a drag to the other side gives a negative time and the mirrored
        // position.
        stamps[i] = Time::now() - std::clamp(0.5f * dx, -0.3f, 0.3f);
        if (!commit) continue;
        // Let go, the part keeps the phase of its swing; a short drag leaves it as weak as a swing started whole
        // periods earlier.
        const float r = std::abs(dx) * 0.5f / 0.3f;
        if (r < 0.1f)
            stamps[i] -= 4.1887903f;
        else if (r < 0.4f)
            stamps[i] -= 2.792527f;
        else if (r < 0.7f)
            stamps[i] -= 1.3962635f;
    }
}

// The match must be exact: a part that is lit where the mask wants it dark fails as well. `lit`
// must have at least as many elements as the mask.
bool Level18::showsAnswer(const ElementList& lit, const Mask& mask) {
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (lit[i]->visible != mask[i]) return false;
    return true;
}

Element* Level18::getSelectedKey() {
    if (usingItem(Items::Key1)) return item_keyPickup1;
    if (usingItem(Items::Key2)) return item_keyPickup2;
    return nullptr;
}

// Start

void Level18::init() {
    initLevel();
    initItems(itemKinds);
    // The help shows the quests in the order of their list, and all of them are open from the start.
    initQuests(quests, quests);
    // These two are cleared here, while their working twins didLeftLastCutter and
    // didRightLastCutter are cleared in `initBoards`.
    solvedEndLeft = solvedEndRight = false;
    hotspot3 = regularHotspots(2);

    struct BallCamera {
        Element* camera;
        Element* ball;
        float minX, maxX, minY, maxY;
    };
    // The limits of the two small balls mirror each other about 180: 15 to 160 on the left answers
    // to 200 to 345 on the right.
    for (const BallCamera& look : {
             BallCamera{camSmallBallLeft, smallBallLeft, 15, 160, 290, 355},
             BallCamera{camSmallBallRight, smallBallRight, 200, 345, 290, 355},
             BallCamera{camBigBallRight, bigBallRight, 150, 300, 290, 359},
             BallCamera{camBigBallLeft, bigBallLeft, 50, 220, 290, 359},
         }) {
        look.camera->cameraType = CameraType::LookCraneFree;
        look.camera->cameraCrane = look.ball;
        look.camera->cameraMinX = look.minX;
        look.camera->cameraMaxX = look.maxX;
        look.camera->cameraMinY = look.minY;
        look.camera->cameraMaxY = look.maxY;
    }
    for (Element* laser : {ballLaserLeft, ballLaserRight, bigBallLaserRight, bigBallLaserLeft})
        laser->laserMaxLength = 10000;
    // The right beam stays hidden until the small left board is finished. `playBoards` also takes
    // its visibility as the sign that this reward has been given.
    ballLaserRight->visible = false;
    initBoards();

    for (const LightBox& box : lightBoxes()) {
        std::ranges::fill(box.stamps, AtRest);
        setAxis(box.parts, {0, 1, 0}, RepeatMode::Repeat);
    }
    // The parts of the two slow boxes take a drag whatever the view.
    for (const ElementList* parts : {&blList, &clList})
        for (Element* part : *parts) part->dragPriority = true;

    camTempleEnter->cameraType = CameraType::LookX100;
    camSecondRoom->cameraType = CameraType::LookX200;
    setVisible({keyPlaced2, keyPlaced1}, false);

    initMovementSounds({
        {nullptr, camMain, looping(AudioLib::sandRun)},
        {camMain, camTempleEnter, looping(AudioLib::stoneRun)},
        {camTempleEnter, camSmallBallLeft, looping(AudioLib::stoneWalk)},
        {camTempleEnter, camSmallBallRight, looping(AudioLib::stoneWalk)},
        {camTempleEnter, camSecondRoom, looping(AudioLib::stoneRun)},
        {camSecondRoom, camSecondRoomFrontLock, looping(AudioLib::stoneRun)},
        {camSecondRoom, camLaserLeftPuzzleMachine, looping(AudioLib::stoneRun)},
        {camSecondRoom, camLaserLeftPuzzle, looping(AudioLib::stoneRun)},
        {camSecondRoom, camDoubleLaser, looping(AudioLib::stoneWalk)},
        {camSecondRoom, camThirdRoom, looping(AudioLib::stoneRun)},
        {camThirdRoom, camBigBallLeft, looping(AudioLib::stoneRun)},
        {camThirdRoom, camBigBallRight, looping(AudioLib::stoneRun)},
        {camThirdRoom, camPortal, looping(AudioLib::stoneRun)},
    });
    CameraControls::pushCamera(camMain);
    camDoubleLaser->cameraCrane = center;
    camDoubleLaser->cameraType = CameraType::LookCraneHorizontal;

    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKeyPlaced, camThroughPortal, Items::Key,
                                        "PortalParticlesLevel18");
    portalEnding.init();
    initSounds();
}

void Level18::initBoards() {
    // The table is built once here and kept, so `playBoards` need not assemble six boards with
    // their lists in each frame.
    played.emplace(boards());
    setHighlight(smallBallBoardRightPassLockSwitchList, 0.5f);
    setHighlight(smallBallBoardRightPassList, -1);
    setHighlight(smallBallBoardLeftPassList, -1);
    setHighlight(bigBallBoardRightPassList, -1);
    // The big right board's locks turn for good, a full turn every four seconds, whatever the beam does.
    for (Element* lock : bigBallBoardRightPassLockList) {
        // The mode must be set before the boards are played, since it is what keeps a miss from
        // sending these locks back.
        lock->repeatMode = RepeatMode::Repeat;
        stampNow(lock, 0.25f);
    }
    setHighlight(bigBallBoardLeftPassList, -1);
    setHighlight(rightFrontBoardPassList, -1);
    setHighlight(leftFrontBoardPassList, -1);
    setHighlight(bigBallBoardLeftPassLockSwitchList, 0.5f);
    setHighlight({LeftFrontBoardPassLockSwitch1, LeftFrontBoardPassLockSwitch2, rightFrontBoardPassLockSwitch1,
                  rightFrontBoardPassLockSwitch2},
                 1);
    didLeftLastCutter = didRightLastCutter = false;
    // Kept only for the save; a new start of the hall must not carry them over from one played before.
    lastDragFrameTouchPosition = {};
    alTimeSolved = 0;
    setHighlight({laserTargetLeftEye, laserTargetRightEye}, -1);
    // -1 stands for a timer that is not running; `lightEyes` starts it and puts it back to -1.
    dInvalidateLasers = -1;
}

void Level18::initSounds() {
    for (Element* ball : {smallBallLeft, smallBallRight}) ball->soundLoop = looping(AudioLib::laserLoop, 5, 10);
    ballLaserRight->soundActivate = once(AudioLib::laserTurnOn, 50, 70, 0.6f);
    for (Element* ball : {bigBallLeft, bigBallRight}) ball->soundLoop = looping(AudioLib::laserLoop, 5, 15);
    for (Element* door : {doorFrontLeft, door1Left, door2Right}) door->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (Element* key : {keyPlaced1, keyPlaced2}) {
        key->soundActivate = once(AudioLib::smallStoneInsert);
        key->soundSlide = looping(AudioLib::stoneSlide);
    }
    for (Element* lid : {lidMachineOne, lidMachineTwo, lidMachineThree})
        lid->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.5f);
    lever3->soundSlide = looping(AudioLib::stoneSlide);
    // `swingBoxes` plays this sound itself when a part turns back.
    for (const ElementList* parts : {&alList, &blList, &clList})
        for (Element* part : *parts) part->soundCustom = once(AudioLib::smallStoneSwing);
    middleBoardCover->soundSlide = looping(AudioLib::hugeStoneSlide);
    smallBallBoardRightPassLock1->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (Element* box : {laserHitboxPuzzleOne, laserHitboxPuzzleTwo, keyPickUpLid})
        box->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.5f);
    laserHitboxPuzzleThree->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (Element* cover : {leftFrontBoardCover, rightFrontBoardCover})
        cover->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (Element* eye : {laserTargetRightEye, laserTargetLeftEye}) eye->soundActivate = once(AudioLib::laserDetect);
    endPuzzle->soundSlide = looping(AudioLib::hugeStoneSlide, 50, 100);
    noteRock->soundActivate = once(AudioLib::stoneDrop, 50, 70, 0.8f);
}

// Events

void Level18::onDrag(InteractionEventType type) {
    // While the drag goes on, the offsets are provisional; the end of the drag makes them final.
    const bool commit = type == InteractionEventType::DragEnd;
    for (const LightBox& box : lightBoxes()) handleLightPuzzle(box.parts, box.stamps, commit);
    const Vec3 drag = CameraControls::difference;
    for (Element* key : {keyPlaced1, keyPlaced2})
        if (key->focused) stateOffset(key, drag.y * 0.2f, commit);
    // The lever answers to a sideways drag, the keys to an upward or downward one. The lever stays
    // fixed until the third answer of box A has opened lidMachineThree.
    if (lever3->focused && wasStamped(lidMachineThree)) stateOffset(lever3, drag.x * 0.4f, commit);
    if (commit) lastDragFrameTouchPosition.x = -999;
}

// A barred passage counts as open from the moment its door is stamped, even while the door is
// still moving. A tap on another zoom, or on none, is let through.
bool Level18::wayIsOpen() {
    const std::pair<const Element*, const Element*> barred[] = {
        {secondRoomZoom, doorFrontLeft},
        {thirdRoomZoom, door1Left},
        {portalEndZoom, empLaserPuzzleEnd},
    };
    for (const auto& [target, door] : barred)
        if (target->focused) return wasStamped(door);
    return true;
}

void Level18::onTap() {
    if (noteRock->focused) stampNow(noteRock, 1);
    if (wayIsOpen()) followZooms(zooms);
    takeAndPlaceKeys();
    portalEnding.enterIfTapped();
    portalEnding.placeKey(Quest::UseKey);
}

void Level18::takeAndPlaceKeys() {
    // The pick-ups lie in the lock's own view too, where a tap is meant for the lock.
    const Element* camera = CameraControls::getCurrentCamera();
    if (camera != camSecondRoomFrontLock) {
        // Each key can be taken only once its lid has been opened, and `checkAnswers` opens these
        // two lids together.
        if (wasStamped(lidMachineOne)) pickUp(item_keyPickup1, Items::Key1, Quest::GetKey1);
        if (wasStamped(lidMachineTwo)) pickUp(item_keyPickup2, Items::Key2, Quest::GetKey2);
    }
    if (wasStamped(keyPickUpLid)) pickUp(item_chestKeyPickup, Items::Key, Quest::GetKey);
    // Either lock key fits either place, and each place takes one.
    const std::pair<Element*, Element*> places[] = {{key1PlaceArea, keyPlaced1}, {key2PlaceArea, keyPlaced2}};
    for (const auto& [place, placed] : places) {
        // The selection is asked for again at each place, because placing a key uses it up.
        // Clearing `usable` on the place afterwards retires it, so that the second key goes to the
        // other one.
        if (!getSelectedKey() || !place->focused) continue;
        placed->visible = true;
        place->usable = false;
        CameraControls::removeUsedItem();
    }
}

void Level18::onUpdate() {
    // The answers are judged before the boxes swing, so `checkAnswers` sees the lit forms that the
    // previous frame left. Keys and lever snap before the doors are tested, so a handle that
    // arrives in this frame counts at once. The beams are recast after the steps above have
    // started their movements.
    playBoards();
    checkAnswers();
    swingBoxes();
    snapKeysAndLever();
    openDoorsAndChest();
    recastMovedBeams();
    portalEnding.update();
}

// The laser boards

void Level18::playBoards() {
    const std::array<Board, 6>& all = *played;
    bool complete[6];
    // Boards 2 and 4 share one beam, and so do 3 and 5. Work on one of a pair is a miss for the
    // other, whose targets fall back, so rewards must be kept outside the targets. The results are
    // gathered for all six boards before a reward is given.
    for (std::size_t b = 0; b < all.size(); ++b) {
        const Board& board = all[b];
        complete[b] =
            handleCutterPuzzleNeo(board.laser->laserHit, board.targets, board.switches, board.locks, board.cutter);
    }
    // `complete` holds for as long as the beam rests on the last target. The result of stampNow is
    // what keeps the reward from being given again in each of those frames.
    if (complete[0] && stampNow(doorFrontLeft, 1)) {
        reward({.camera = camActionTempleEnterDoor, .quest = Quest::SolveSmallRight});
    }
    if (complete[1] && !ballLaserRight->visible) {
        ballLaserRight->visible = true;
        reward({.camera = camActionRightLaser, .duration = 1, .quest = Quest::SolveSmallLeft});
    }
    if (complete[2] && stampNow(rightFrontBoardCover, 1, 0.5f)) {
        reward({.camera = camActionRightCover, .duration = 2, .delay = 0.25f, .quest = Quest::SolveBigRight});
    }
    if (complete[3] && stampNow(leftFrontBoardCover, 1, 0.5f)) {
        reward({.camera = camActionLeftCover, .quest = Quest::SolveBigLeft});
    }
    // The front boards may be finished in either order and at different times: the second opens the middle cover.
    if (complete[4]) {
        // The flag stays set after the beam has moved on, so the two boards need not be finished
        // at once. If both finish in the same frame, this branch finds didLeftLastCutter still
        // false and the next one opens the cover.
        didRightLastCutter = solvedEndRight = true;
        if (didLeftLastCutter && stampNow(middleBoardCover, 0.5f, 0.5f)) {
            reward({.camera = camActionMiddleCover, .duration = 2, .delay = 0.25f, .quest = Quest::SolveLeftAndRight});
        }
    }
    if (complete[5]) {
        didLeftLastCutter = solvedEndLeft = true;
        if (didRightLastCutter && stampNow(middleBoardCover, 0.5f, 0.5f)) {
            reward({.camera = camActionMiddleCover, .duration = 2, .delay = 0.25f, .quest = Quest::SolveLeftAndRight});
        }
    }
    lightEyes();
}

void Level18::lightEyes() {
    // Either beam may light either eye. An eye without a beam fades at the rate at which it fills,
    // so it drops from full to 0.9 in about a tenth of a second, and in practice both beams must
    // rest on the eyes together.
    const auto litBy = [](const Element* eye) {
        return bigBallLaserLeft->laserHit == eye || bigBallLaserRight->laserHit == eye ? 1.0f : -1.0f;
    };
    stampNow(laserTargetLeftEye, litBy(laserTargetLeftEye));
    stampNow(laserTargetRightEye, litBy(laserTargetRightEye));
    if (laserTargetLeftEye->current > 0.9f && laserTargetRightEye->current > 0.9f &&
        stampNow(empLaserPuzzleEnd, 0.5f, 0.5f)) {
        reward({.camera = camActionMiddleCover, .duration = 2, .delay = 0.25f});
        // The timer starts along with the end box, and the beams are recast one second later.
        stampTimer(dInvalidateLasers);
        solveQuest(Quest::SolveDual);
    }
    // The end box opens between the eyes and the beams: once it has moved, they are cast anew.
    if (waitForTimer(dInvalidateLasers, 1, true)) {
        CameraControls::invalidateLaserCache();
        dInvalidateLasers = -1;
    }
}

// A beam that stands still is not cast again by itself, so a lock that turns or slides into it, or a cover that
// opens before it, would not cut it or clear it: whatever moved in this frame has every beam cast anew.
void Level18::recastMovedBeams() {
    // The times must be equal, which singles out parts whose movement was recorded in this very
    // frame; tested a frame later, the movement would be overlooked. The first such part is
    // enough, because one call clears the cache for every beam.
    const auto hasJustMoved = [](const Element* part) { return part->slideStoppedTime == LevelTime::time; };
    for (const ElementList* locks :
         {&smallBallBoardRightPassLockList, &bigBallBoardLeftPassLockList, &bigBallBoardRightPassLockList,
          &rightFrontBoardPassLockList, &LeftFrontBoardPassLockList})
        if (std::ranges::any_of(*locks, hasJustMoved)) return CameraControls::invalidateLaserCache();
    for (const Element* cover : {rightFrontBoardCover, middleBoardCover, leftFrontBoardCover, empLaserPuzzleEnd})
        if (hasJustMoved(cover)) return CameraControls::invalidateLaserCache();
}

// The light boxes

void Level18::checkAnswers() {
    struct Stage {
        Element* opens;
        const Mask& answer;
        QuestName quest;
    };
    for (const Stage& stage : {Stage{laserHitboxPuzzleOne, a1CorrectMask, Quest::SolveLightA1},
                               Stage{laserHitboxPuzzleTwo, a2CorrectMask, Quest::SolveLightA2},
                               Stage{lidMachineThree, a3CorrectMask, Quest::SolveLightA3}}) {
        // Box A's answers are looked for one after the other.
        if (wasStamped(stage.opens)) continue;
        // Stages already done are skipped, and the loop ends at the first open one. Showing the
        // second answer while the first is still wanted therefore does nothing, and at most one
        // stage is solved per frame.
        if (showsAnswer(aList, stage.answer)) {
            reward({.camera = camActionLaserLeftPuzzle, .duration = 2});
            stampNow(stage.opens, 1, 0.75f);
            solveQuest(stage.quest);
        }
        break;
    }
    // Boxes B and C must show their answers in the same frame, so their swings have to be timed to
    // each other. The stamp on lidMachineOne keeps this from being rewarded twice.
    if (!wasStamped(lidMachineOne) && showsAnswer(bList, bCorrectMask) && showsAnswer(cList, cCorrectMask)) {
        reward({.camera = camActionRightRotLasersMachine, .duration = 2, .quest = Quest::SolveLightBC});
        stampNow(lidMachineOne, 1, 0.75f);
        stampNow(lidMachineTwo, 1, 0.75f);
    }
}

void Level18::swingBoxes() {
    const float now = Time::now();
    for (const LightBox& box : lightBoxes()) {
        for (std::size_t i = 0; i < box.parts.size(); ++i) {
            Element* part = box.parts[i];
            // Each part starts the frame dark and is lit again below if its swing is wide enough,
            // so exactly one of the two forms is visible when the loop moves on.
            box.dark[i]->visible = true;
            box.lit[i]->visible = false;
            // The old position must be read before stateSet replaces it, as the comparison of the
            // two shows that the part is on its way back.
            const float old = part->current;
            const float v = swing(box.timeScale * (now - box.stamps[i]));
            stateSet(part, SwingWidth * v, true);
            // It clicks where a wide swing turns back.
            if ((v > box.soundAbove && part->current < old) || (v < -box.soundAbove && part->current > old))
                if (part->soundCustom && !part->soundCustom->isPlaying()) AudioPlayer::play(part->soundCustom);
            // Both sides of the swing light the part. As the swing dies away its peaks sink below
            // LitAbove, so a weak drag gives fewer flashes or none.
            if (std::abs(v) > LitAbove) {
                box.dark[i]->visible = false;
                box.lit[i]->visible = true;
            }
        }
    }
}

// The lock, the lever and what they open

void Level18::snapKeysAndLever() {
    // A handle that is let go glides to its hotspot at half the full range per second: from 0.7 to
    // 0.5 takes 0.4 seconds. It ends exactly on the hotspot, which is what allows the exact
    // comparisons in `openDoorsAndChest`.
    for (Element* handle : {keyPlaced1, keyPlaced2, lever3})
        if (!handle->focused) moveTowardsHotspot(handle, pickHotspot(handle, hotspot3), Time::delta() * 0.5f);
}

void Level18::openDoorsAndChest() {
    // Both keys turned halfway open the doors. Testing one door is enough, as the four are stamped
    // together, and door1Left among them is the one `wayIsOpen` asks about.
    if (keyPlaced1->current == 0.5f && keyPlaced2->current == 0.5f && !wasStamped(door2Left)) {
        for (Element* door : {door1Right, door2Right, door1Left, door2Left}) stampNow(door, 1, 0.75f);
        reward({.camera = camActionSecondRoomFrontLock, .duration = 2, .quest = Quest::OpenDoor});
    }
    // The same keys turned fully, together with the lever at its end, open the lid over the chest
    // key. The stamp on keyPickUpLid keeps this from running again.
    if (keyPlaced1->current == 1 && keyPlaced2->current == 1 && lever3->current == 1 && !wasStamped(keyPickUpLid)) {
        reward({.door = keyPickUpLid, .doorDelay = 0.75f, .camera = camActionKey, .duration = 2});
    }
}

// The save

void Level18::fields(SaveBlock& block) {
    // Saving and loading both run through these calls, so their order is the layout of the block.
    // Adding, removing or moving a field changes how existing saves are read.
    block.field(lastDragFrameTouchPosition);
    swingStarts(block, alStamps);
    swingStarts(block, blStamps);
    swingStarts(block, clStamps);
    block.field(alTimeSolved);
    block.fields(didLeftLastCutter, didRightLastCutter);
    block.field(dInvalidateLasers);
    // The timer is either off at -1 or holds a level time, which cannot be negative. Any other
    // value marks a damaged save.
    block.require(dInvalidateLasers == -1 || dInvalidateLasers >= 0, "the end receivers lit before the level began");
    block.fields(solvedEndLeft, solvedEndRight);
}

} // namespace tolvane
