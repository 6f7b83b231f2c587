/*
 * Runs a level of turning stone puzzles whose state lives in static tables that `init` fills, so
 * `init` comes before taps, frames and saves. A tap looks up the next stop of a tile, lock, drum,
 * ring or the carriage and stores it as pending. The frame update moves the part there, clears the
 * pending stop and compares the parts with the answers; a match stamps a door or the flap and
 * gives its reward. Saving and loading share one list of fields. Pending stops are not in it, so
 * the first frame after a load settles parts caught in mid-turn.
 */
#include "levels/episode1/9/Level9.h"

#include "core/SaveBlock.h"
#include "engine/math/Random.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// Multiplied by the frame's time, this is the step passed to each move, so the pace does not hang
// on the frame rate. Positions run from 0 to 1, which makes a quarter turn 0.25 long.
constexpr float TurnSpeed = 0.5f;

Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

// Lets two floats that differ in their last digits compare equal: with a scale of 100, both
// 0.83333 and 0.83334 become 83 / 100.
float rounded(float value, float scale) {
    return std::round(value * scale) / scale;
}

/// A part that has come full circle stands at its start again.
void wrapFullTurn(Element* part) {
    // Answers and stop lookups expect 0, not 1, for a part at its start: a tile left at 1 would
    // miss an answer of 0, and the lookups find no next stop after 1.
    if (part->current == 1) LevelBase::stateSet(part, 0);
}

/// Whether the part has reached the stop that it turned to. A part that wraps reaches the last stop at 0.
bool arrived(const Element* part, const Hotspot& stop) {
    // The comparison is exact, so a move has to land on the stop itself. Without the second case,
    // a part going from 0.75 to 1 that already reads 0 would keep its pending stop, and further
    // taps on it would be ignored.
    return part->current == stop.position || (stop.position == 1 && part->current == 0);
}

/// One frame of a turn; true when it has ended.
bool turnTowards(Element* part, std::optional<Hotspot>& stop) {
    // `stop` is the caller's own table entry, taken by reference. An empty one means that the part
    // is at rest.
    if (!stop) return false;
    LevelBase::moveTowardsHotspot(part, *stop, LevelTime::deltaTime * TurnSpeed);
    if (!arrived(part, *stop)) return false;
    wrapFullTurn(part);
    // Clearing the entry is what lets the next tap on this part through.
    stop.reset();
    return true;
}

/// An element table as the level builds it: its length and each element. A save can hold no other, and a table taken
/// from a file would point the level's puzzles at elements that are not theirs.
template <std::size_t N>
void elementTable(SaveBlock& block, const std::array<Element*, N>& table) {
    // A save writes N; a load overwrites `count` with the stored length, which is checked before
    // any element is read.
    int count = int(N);
    block.field(count);
    block.require(count == int(N), "an element table has another length");
    for (Element* element : table) {
        // Reading into a copy leaves the level's table untouched, whatever the save names.
        Element* stored = element;
        block.field(stored);
        block.require(stored == element, "an element table names another element");
    }
}

/// A table of numbers that the level's answers set once; the same holds.
template <class T, std::size_t N>
void answerTable(SaveBlock& block, const std::array<T, N>& table) {
    int count = int(N);
    block.field(count);
    block.require(count == int(N), "an answer table has another length");
    // The answers are constants, so the stored values go into a copy and are compared as a whole,
    // exactly.
    std::array<T, N> stored = table;
    for (T& value : stored) block.field(value);
    block.require(stored == table, "an answer differs from the level's own");
}

// Unlike the two tables above, this one takes over what the save holds and checks its length
// alone. A caller whose values have limits must check them afterwards, as `fields` does for the
// sticks.
template <class T, std::size_t N>
void valueTable(SaveBlock& block, std::array<T, N>& table) {
    int count = int(N);
    block.field(count);
    block.require(count == int(N), "a table has another length");
    for (T& value : table) block.field(value);
}

} // namespace

// Static state outlives one run of the level, so progress and pending stops are set back here. The
// element tables must be filled before `initSounds`, which loops over them.
void Level9::init() {
    initLevel();
    initQuests(quests, quests);
    rotationQuestSolved = {};
    buttonsQuestSolved = {};
    initItems(itemKinds);

    // Each list needs one more stop than its count, since the lookups read up to that index: for
    // 4, the stops 0, 0.25, 0.5, 0.75 and 1.
    rotObjects4Hotspots = regularHotspots(4);
    rotObjects6Hotspots = regularHotspots(6);
    rotObjects8Hotspots = regularHotspots(8);
    // A stop left over from an earlier run would start its part turning on the first frame and
    // block taps on it until it arrived.
    rotationPuzzleNextHotspots = {};
    boxPuzzleNextHotspots = {};
    monolithRotationsNextHotsposts = {};
    monolithButtonsNextHotspot.reset();

    // The order is that of `boxPuzzleCorrectMask`, and a save is checked against it too.
    boxPuzzle = {rotationPuzzleOne,  rotationPuzzleTwo,  rotationPuzzleThree,
                 rotationPuzzleFour, rotationPuzzleFive, rotationPuzzleSix};
    for (Element* tile : boxPuzzle) CameraControls::setElementAxis(tile, Vec3::forward, RepeatMode::Repeat);

    // Entry i is the drum that `monolithButtons[i]` turns. The numbers skip from 12 to 16, so
    // index 12 is the first drum of the upper group.
    monolithRotations = {monolith1,  monolith2,  monolith3,  monolith4,  monolith5,  monolith6,
                         monolith7,  monolith8,  monolith9,  monolith10, monolith11, monolith12,
                         monolith16, monolith17, monolith18, monolith19, monolith20, monolith21};
    // This table, the sticks, the floor cameras, `slotRotations`, `slotMonoliths` and `slotQuests`
    // share one slot index and must be reordered together. The drum of slot 4 is not among
    // `monolithRotations`, so no button turns it.
    monolithRotationsWithSlots = {monolith2,        monolith6,  monolith7, monolith11,
                                  monolithstatic14, monolith18, monolith19};
    allPlacedSticks = {placedStick2,  placedStick6,  placedStick7, placedStick11,
                       placedStick14, placedStick18, placedStick19};
    floorCameras = {camFloor2, camFloor3, camFloor4, camFloor5, camFloor6, camFloor7, camMonolithTop};
    monolithButtons = {button1,  button2,  button3,  button4,  button5,  button6,  button7,  button8,  button9,
                       button10, button11, button12, button16, button17, button18, button19, button20, button21};
    // Entries 0 and 1 form the first pair and entries 2 and 3 the second; the door check relies on
    // that grouping.
    rotationPuzzle = {firstPuzzleSmallRotation, firstPuzzleBigRotation, secondPuzzleSmallRotation,
                      secondPuzzleBigRotation};
    // Positions lie between 0 and 1, so -1 marks a ring that has not been turned yet.
    rotationPuzzleLastFrameCurrent.fill(-1);

    // Each ring starts on an eighth of its own, never on the main door's or the flap's first.
    for (Element* ring : rotationPuzzle) {
        CameraControls::setElementAxis(ring, Vec3::forward, RepeatMode::Repeat);
        // Draws of 0 to 4 give eighths 1 to 5, or 0.125 to 0.625. The main door needs every ring
        // at 0, and the flap needs the third at 0.75, so neither can be met at the start.
        const int eighth = Random::shared().below(5);
        // Current and committed values must agree, or `restsOnStop` would take the ring for one in
        // motion.
        ring->current = ring->commited = float(eighth + 1) / 8;
        ring->target = ring->current;
    }

    // Lock two comes first, to match the order of `secondDoorLockAnswers`.
    secondDoorLocks = {lockSecondDoorTwo, lockSecondDoorOne, lockSecondDoorThree};
    secondDoorLocksLastFrameCurrent.fill(-1);
    secondDoorLocksNextHotspots = {};

    currentRotationsCamera = camFloor2;
    key->visible = false;
    // Slot 0 starts with the stick of drum 2 in place and -1 marks an empty slot. The loop below
    // therefore starts at 1 and leaves the first stick visible.
    monolithRotationsWithPlacedSticks = {2, -1, -1, -1, -1, -1, -1};
    for (int k = 1; k < Slots; ++k) allPlacedSticks[k]->visible = false;
    setCameraType({camFloor2, camFloor3, camFloor4, camFloor5, camFloor6, camFloor7, camInner, camMain},
                  CameraType::LookX100);

    // Each of these is opened by a puzzle: the chest by the rings, the right side by the three
    // locks, the inside of the box by its tiles.
    setUsable({chestZoom, RightSideZoom, boxPuzzleZoomInside}, false);
    // `fields` raises this flag on loading, so a load has to follow `init`, or parts saved in
    // mid-turn would stay between their stops.
    restoredBetweenStops = false;
    initPortal();
    initSounds();
    CameraControls::pushCamera(camMain);
}

void Level9::initPortal() {
    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();
}

void Level9::initSounds() {
    for (Element* tile : boxPuzzle) tile->soundSlide = looping(AudioLib::stoneSlide);
    key->soundActivate = Sound(AudioLib::stoneScrew);
    for (Element* door : {boxPuzzleDoor, doorWithKey, secondDoorLeftWing, mainDoorRightWing})
        door->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (Element* lock : secondDoorLocks) lock->soundSlide = looping(AudioLib::stoneSlide);
    monolithRight->soundSlide = looping(AudioLib::earthquake, 300, 300, 0.8f);
    for (Element* monolith : monolithList) monolith->soundSlide = looping(AudioLib::hugeStoneSlide, 140, 150);
    for (Element* stick : placedStickList) stick->soundActivate = Sound(AudioLib::stickStoneInsert, 0.4f);
    for (Element* ring : rotationPuzzle) ring->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
    for (Element* lever : {leverUp, leverDown}) lever->soundActivate = Sound(AudioLib::lever, 0.6f);
    flap->soundSlide = Sound(AudioLib::stoneCaseSlide, 0.6f);

    // Each entry ties a walking or running loop to a move from one camera to another.
    const auto steps = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, looping(effect));
    };
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandWalk),
        steps(camMain, camDoorWithKey, AudioLib::sandWalk),
        steps(camMain, camBoxPuzzleHints, AudioLib::sandRun),
        steps(camMain, camBoxPuzzle, AudioLib::sandRun),
        steps(camBoxPuzzle, camBoxPuzzleInside, AudioLib::sandWalk),
        steps(camBoxPuzzleHints, camRightSideLevelrs, AudioLib::sandWalk),
        steps(camDoorWithKey, camInner, AudioLib::sandWalk),
        steps(camInner, camSecondDoorRotHint, AudioLib::stoneWalk),
        steps(camInner, camLeftMonolith, AudioLib::stoneWalk),
        steps(camInner, cam1stRotationPuzzle, AudioLib::sandRun),
        steps(camInner, cam2ndRotationPuzzle, AudioLib::sandRun),
        steps(camInner, camSteps, AudioLib::stoneRun),
        steps(camSteps, camChest, AudioLib::stoneRun),
        steps(camInner, camFloor2, AudioLib::stoneRun),
    });
}

// Taps

void Level9::onTap() {
    // The table covers the fixed zooms; the stack is handled apart because its target changes as
    // the player climbs.
    followZooms(zooms);
    if (leftMonolithZoom->focused) {
        const bool top = currentRotationsCamera == camMonolithTop;
        CameraControls::pushCamera(currentRotationsCamera, top ? camMonolithTopVia : nullptr, top ? 1.5f : 1);
    }
    takeItems();
    turnLocks();
    pullLevers();
    // A tap on a tile that is still turning is dropped, not queued: between two stops the lookup
    // would find no match for its position.
    for (std::size_t i = 0; i < boxPuzzle.size(); ++i)
        if (boxPuzzle[i]->focused && !boxPuzzleNextHotspots[i])
            boxPuzzleNextHotspots[i] = getNextRotationHotspot4(boxPuzzle[i], true);
    if (usingItem(Items::DoorKey) && keyPlacement1->hit) {
        key->visible = true;
        CameraControls::removeUsedItem();
        stampNow(doorWithKey, 1, 0.25f);
        solveQuest(Quest::UseScrew);
    }
    pressMonolithButtons();
    placeSticks();
    // Nothing here depends on the main door, so the rings still turn after it has opened and the
    // flap's setting stays within reach.
    for (std::size_t i = 0; i < rotationPuzzle.size(); ++i)
        if (rotationPuzzle[i]->focused && !rotationPuzzleNextHotspots[i])
            rotationPuzzleNextHotspots[i] = getNextRotationHotspot8(rotationPuzzle[i]);
    portalEnding.enterIfTapped();
    placeTheKey();
}

void Level9::takeItems() {
    // The quest closes only when `takeItem` returns true, and `&&` keeps that call from being made
    // for an item out of focus.
    if (item_chestKeyPickup->focused && CameraControls::takeItem(Items::Key)) solveQuest(Quest::GetKey);
    if (item_doorKey->focused && CameraControls::takeItem(Items::DoorKey)) solveQuest(Quest::GetScrew);
    if (item_Sticks->focused && CameraControls::takeItem(Items::Sticks)) solveQuest(Quest::GetSticks);
}

void Level9::turnLocks() {
    // Once the door is open, the locks take no more taps.
    if (wasStamped(secondDoorLeftWing)) return;
    for (std::size_t i = 0; i < secondDoorLocks.size(); ++i)
        if (secondDoorLocks[i]->focused && !secondDoorLocksNextHotspots[i])
            secondDoorLocksNextHotspots[i] = getNextRotationHotspot6(secondDoorLocks[i]);
}

// A lever that swings moves the carriage one stop. While the carriage is on its way, the levers wait for it: a second
// stop asked for on the way would leave it between two.
void Level9::pullLevers() {
    if (monolithButtonsNextHotspot) return;
    const auto pull = [](Element* lever, bool down) {
        // A lever answers only near either end of its swing: one at 0.05 or 0.95 can be pulled,
        // one at 0.5 is still moving and is ignored.
        if (!lever->focused || (lever->current >= 0.1f && lever->current <= 0.9f)) return;
        monolithButtonsNextHotspot = getNextRotationHotspot4(monolithRight, down);
        // At the last stop in the direction pulled, 1 for down or 0 for up, the lever swings but
        // the camera does not shake.
        if (monolithRight->current != (down ? 1.0f : 0.0f)) CameraControls::shakeCamera(0.3f);
        stampNow(lever, lever->current < 0.5f ? 1 : -1);
    };
    pull(leverDown, true);
    pull(leverUp, false);
}

// A button turns its drum a quarter; a drum that holds a stick is pinned, and its button does not move.
void Level9::pressMonolithButtons() {
    for (std::size_t i = 0; i < monolithButtons.size(); ++i) {
        Element* button = monolithButtons[i];
        const int number = monolithNumber(monolithRotations[i]);
        // Slot 0 holds drum 2 from the start, so that drum's button does nothing at any time.
        if (!button->focused || std::ranges::count(monolithRotationsWithPlacedSticks, number) > 0 ||
            monolithRotationsNextHotsposts[i])
            continue;
        stampNow(button, button->current < 0.5f ? 1 : -1);
        // This test comes after the stamp, so the eighth button moves when pressed although no
        // drum answers it.
        if (int(i) == DeadButton) continue;
        monolithRotationsNextHotsposts[i] = getNextRotationHotspot4(monolithRotations[i], true);
        // Indices 0 to 11 are drums 1 to 12, shown from the lower camera; 12 to 17 are drums 16 to
        // 21, shown from the upper one.
        reward({.camera = i < 12 ? camActionMonolithBot : camActionMonolithTop, .duration = 0.1f});
    }
}

// A stick goes into a socket that faces the player, and the player climbs onto it. Only the last one uses up the
// bundle.
void Level9::placeSticks() {
    for (int k = 0; k < Slots; ++k) {
        Element* monolith = monolithRotationsWithSlots[k];
        Element* camera = floorCameras[k];
        Element* via = camera == camMonolithTop ? camMonolithTopVia : nullptr;
        // Tapping a filled socket with the sticks in hand passes this test again and merely writes
        // the same values.
        if (usingItem(Items::Sticks) && monolith->hit && canStickBePlaced(k)) {
            // Recording the number is what pins the drum, since `pressMonolithButtons` searches
            // this table. A pinned drum keeps the turn that fits its stick.
            monolithRotationsWithPlacedSticks[k] = monolithNumber(monolith);
            allPlacedSticks[k]->visible = true;
            currentRotationsCamera = camera;
            CameraControls::replaceCamera(camera, via, 1);
            if (k == Slots - 1 && usingItem(Items::Sticks)) {
                CameraControls::removeUsedItem();
                solveQuest(Quest::UseSticks);
            }
        } else if (monolith->focused && allPlacedSticks[k]->visible) {
            // Moving to a stick already in place leaves `currentRotationsCamera` alone, so
            // visiting a lower landing does not change where the stack's zoom leads.
            CameraControls::pushCamera(camera, via, via ? 1.5f : 1);
        }
    }
}

void Level9::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

// Frames

void Level9::onUpdate() {
    // Settling goes first because the checks below compare positions exactly. Turning comes before
    // checking, so a part counts in the same frame in which it arrives.
    settleAfterRestore();
    rotate();
    turnBoxTiles();
    moveCarriage();
    solveSlots();
    if (!wasStamped(mainDoorRightWing)) checkIfRotationPuzzleIsSolved();
    openFlap();
    portalEnding.update();
}

void Level9::rotate() {
    for (std::size_t i = 0; i < secondDoorLocks.size(); ++i) {
        if (!secondDoorLocksNextHotspots[i]) continue;
        turnTowards(secondDoorLocks[i], secondDoorLocksNextHotspots[i]);
        secondDoorLocksLastFrameCurrent[i] = secondDoorLocks[i]->current;
    }

    // One half is exact in binary, so lock two is compared directly. Five sixths is not, so the
    // other two are compared at two decimals, as 0.83. `stampOnce` stands last and is tried only
    // when all three match.
    if (lockSecondDoorTwo->current == secondDoorLockAnswers[0] &&
        rounded(lockSecondDoorOne->current, 100) == rounded(secondDoorLockAnswers[1], 100) &&
        rounded(lockSecondDoorThree->current, 100) == rounded(secondDoorLockAnswers[2], 100) &&
        stampOnce(secondDoorLeftWing, 1, 0.5f)) {
        reward({.camera = camBoxPuzzleHints,
                .duration = 2.5f,
                .delay = 0.5f,
                .quest = Quest::OpenLeverDoor,
                .opens = {RightSideZoom}});
    }

    for (std::size_t i = 0; i < monolithRotations.size(); ++i)
        turnTowards(monolithRotations[i], monolithRotationsNextHotsposts[i]);
    for (std::size_t i = 0; i < rotationPuzzle.size(); ++i) {
        if (!rotationPuzzleNextHotspots[i]) continue;
        turnTowards(rotationPuzzle[i], rotationPuzzleNextHotspots[i]);
        rotationPuzzleLastFrameCurrent[i] = rotationPuzzle[i]->current;
    }
}

void Level9::turnBoxTiles() {
    // Once the door is open the tiles stay on their answer: a tap may still store a stop, but
    // nothing moves a tile towards it.
    if (wasStamped(boxPuzzleDoor)) return;
    for (std::size_t i = 0; i < boxPuzzle.size(); ++i) turnTowards(boxPuzzle[i], boxPuzzleNextHotspots[i]);
    checkIfBoxPuzzleSolved();
}

void Level9::moveCarriage() {
    if (!monolithButtonsNextHotspot) return;
    // The carriage does not use `turnTowards`, because its 0 and 1 are opposite ends of a track.
    // Wrapping 1 to 0 would throw it from one end to the other.
    moveTowardsHotspot(monolithRight, *monolithButtonsNextHotspot, LevelTime::deltaTime * TurnSpeed);
    if (monolithRight->current == monolithButtonsNextHotspot->position) monolithButtonsNextHotspot.reset();
}

void Level9::solveSlots() {
    for (int k = 0; k < Slots; ++k) {
        // A slot's quest closes when its drum reaches the right turn, before any stick goes in,
        // and stays closed if the drum is turned on. Slots 0 and 4 have no quest.
        if (slotQuests[k].empty() || buttonsQuestSolved[k] || !canStickBePlaced(k)) continue;
        buttonsQuestSolved[k] = true;
        solveQuest(slotQuests[k]);
    }
}

void Level9::checkIfBoxPuzzleSolved() {
    // Quarters are exact in binary, so plain comparison works. The last tile's answer is 0, which
    // it meets after a full turn thanks to `wrapFullTurn`.
    for (std::size_t i = 0; i < boxPuzzle.size(); ++i)
        if (boxPuzzle[i]->current != boxPuzzleCorrectMask[i]) return;
    if (!stampOnce(boxPuzzleDoor)) return;
    boxPuzzleZoomInside->usable = true;
    solveQuest(Quest::OpenBoxDoor);
}

void Level9::checkIfRotationPuzzleIsSolved() {
    const auto atZero = [](int ring) { return rotationPuzzle[ring]->current == 0; };
    // Each pair is noted once and stays noted, even if its rings move on. The door asks for more:
    // all four rings at 0 in the same frame.
    if (atZero(0) && atZero(1)) rotationQuestSolved[0] = true;
    if (atZero(2) && atZero(3)) rotationQuestSolved[1] = true;
    if (!atZero(0) || !atZero(1) || !atZero(2) || !atZero(3) || !stampOnce(mainDoorRightWing, 0.5f, 0.5f)) return;
    reward({.camera = camSteps, .duration = 3, .delay = 0.5f, .quest = Quest::SolveRings, .opens = {chestZoom}});
    stampNow(mainDoorLock1);
    stampNow(mainDoorLock2);
}

void Level9::openFlap() {
    if (wasStamped(flap)) return;
    // The pattern has no 0 in it, so the rings can never satisfy the flap and the main door at
    // once.
    for (std::size_t i = 0; i < rotationPuzzle.size(); ++i)
        if (rotationPuzzle[i]->current != flapRingPattern[i]) return;
    if (!stampOnce(flap, 1, 0.5f)) return;
    reward({.camera = camBoxPuzzleInside, .duration = 2, .delay = 0.25f, .opens = {note3}});
}

// A part restored between two stops was on its way from the stop that it left, which its committed value still holds,
// to the next one on that side: it ends that move, as the game that was saved would have, so that no tap or pull is
// lost. Then every tap finds a part at rest.
void Level9::settleAfterRestore() {
    if (!restoredBetweenStops) return;
    // Lowering the flag makes this a single pass for each load.
    restoredBetweenStops = false;
    const auto reachedStop = [](const Element* part, int count) {
        // At four stops, 0.50001 gives 2.00004, close enough to 2 to settle at 0.5. Without the
        // tolerance, a part committed at 0.5 would be rounded up to 0.75.
        const float stops = part->current * float(count), nearest = std::round(stops);
        // A pose that comes back through the world may miss its stop by the last digits.
        if (std::abs(stops - nearest) < 1e-3f) return nearest / float(count);
        // The committed value tells the direction. At 0.4 with four stops, `stops` is 1.6: a part
        // that left 0.25 goes up to 2, or 0.5, while a carriage that left 0.5 goes down to 1, or
        // 0.25.
        return (part->current > part->commited ? std::ceil(stops) : std::floor(stops)) / float(count);
    };
    const auto settle = [&](Element* part, int count) {
        if (restsOnStop(part, count)) return;
        stateSet(part, reachedStop(part, count));
        // A tile caught at 0.9 on its way from 0.75 settles at 1, which has to become 0.
        wrapFullTurn(part);
    };
    for (Element* tile : boxPuzzle) settle(tile, 4);
    for (Element* lock : secondDoorLocks) settle(lock, 6);
    for (Element* monolith : monolithRotations) settle(monolith, 4);
    for (Element* ring : rotationPuzzle) settle(ring, 8);
    // The carriage is settled without the wrap, since 1 is a stop of its own for it.
    if (!restsOnStop(monolithRight, CarriageStops)) stateSet(monolithRight, reachedStop(monolithRight, CarriageStops));
}

// Questions

bool Level9::restsOnStop(const Element* element, int count) {
    // Being on a stop is not enough: the committed value must agree as well, so a part that has
    // moved without committing does not count as resting.
    const float stops = element->current * float(count);
    return element->current == element->commited && stops == std::round(stops);
}

bool Level9::canStickBePlaced(int rotationIndex) {
    // This tests the drum's turn alone, not whether a stick is already there. The answers are
    // quarters, so exact comparison holds. The index must lie from 0 to `Slots` - 1.
    return monolithRotationsWithSlots[rotationIndex]->current == slotRotations[rotationIndex];
}

int Level9::monolithNumber(const Element* monolith) {
    std::string_view name = monolith->name;
    // The longer prefix must be tried first: "monolithstatic14" also starts with "monolith", and
    // cutting only that would leave letters in front of the digits.
    for (std::string_view prefix : {"monolithstatic", "monolith"})
        if (name.starts_with(prefix)) {
            name.remove_prefix(prefix.size());
            break;
        }
    int number = 0;
    // Only digits may remain here: "12" gives 1, then 1 * 10 + 2 = 12. An empty rest gives 0.
    for (char digit : name) number = number * 10 + (digit - '0');
    return number;
}

Hotspot Level9::getNextRotationHotspot4(const Element* rotObject, bool forward) {
    const float current = rotObject->current;
    for (int k = 0; k <= 4; ++k) {
        if (current != rotObjects4Hotspots[k].position) continue;
        // From 0.25, forward leads to index 2, or 0.5, and back to index 0. Forward from 1 or back
        // from 0 has no neighbour, so the loop runs out and `pickHotspot` chooses.
        const int next = forward ? k + 1 : k - 1;
        if (next >= 0 && next <= 4) return rotObjects4Hotspots[next];
    }
    return *pickHotspot(rotObject, rotObjects4Hotspots);
}

Hotspot Level9::getNextRotationHotspot6(const Element* rotObject) {
    // Sixths have no exact float, so both sides are rounded to two decimals: 1/6 becomes 0.17 on
    // each. From 5/6 the next stop is index 6, a full turn, which then wraps to 0.
    const float current = rounded(rotObject->current, 100);
    for (int k = 0; k < 6; ++k)
        if (closeEnough(current, rounded(float(k) / 6, 100), 1e-5f)) return rotObjects6Hotspots[k + 1];
    return *pickHotspot(rotObject, rotObjects6Hotspots);
}

Hotspot Level9::getNextRotationHotspot8(const Element* rotObject) {
    // Eighths need three decimals: rounded to two, 0.125 would become 0.13 and miss its stop.
    const float current = rounded(rotObject->current, 1000);
    for (int k = 0; k < 8; ++k)
        if (closeEnough(current, float(k) / 8, 1e-5f)) return rotObjects8Hotspots[k + 1];
    return *pickHotspot(rotObject, rotObjects8Hotspots);
}

// The save

void Level9::fields(SaveBlock& block) {
    // Saving and loading run through the same calls, so their order is the layout of the save;
    // moving or inserting one changes how existing saves are read.
    elementTable(block, boxPuzzle);
    answerTable(block, boxPuzzleCorrectMask);
    elementTable(block, secondDoorLocks);
    valueTable(block, secondDoorLocksLastFrameCurrent);
    elementTable(block, monolithButtons);
    elementTable(block, monolithRotations);
    elementTable(block, monolithRotationsWithSlots);
    elementTable(block, allPlacedSticks);
    elementTable(block, floorCameras);
    block.field(currentRotationsCamera);
    // The stack's zoom leads to this camera, so a loaded one must be among the landings.
    block.require(std::ranges::count(floorCameras, currentRotationsCamera) == 1, "the stack's landing is no landing");
    valueTable(block, monolithRotationsWithPlacedSticks);
    for (int k = 0; k < Slots; ++k) {
        // A slot is either empty or holds its own drum's number. A foreign number would pin a drum
        // that has no stick in it.
        const int number = monolithRotationsWithPlacedSticks[k];
        block.require(number == -1 || number == slotMonoliths[k], "a slot holds the stick of another drum");
    }
    block.require(monolithRotationsWithPlacedSticks[0] == slotMonoliths[0], "the first stick is gone");
    valueTable(block, buttonsQuestSolved);
    elementTable(block, rotationPuzzle);
    valueTable(block, rotationPuzzleLastFrameCurrent);
    valueTable(block, rotationQuestSolved);
    // Pending stops are not stored, so this only leaves a note; the settling itself waits for the
    // next `onUpdate`.
    if (block.loading()) restoredBetweenStops = true;
}

} // namespace tolvane
