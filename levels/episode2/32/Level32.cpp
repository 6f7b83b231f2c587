/*
 * Runs one level as a chain of puzzles in which each solved part makes the next target usable.
 * Taps pass through onTap and drags through onDrag. These change bricks' places, gear speeds and
 * item states, while onUpdate moves the elements every frame, tests the puzzles and opens doors.
 * The view on top of the camera stack decides which rows and gears answer. A stamped door or lid
 * marks its puzzle as done and stops that puzzle's updates. init must run before all of this,
 * because it fills the puzzle arrays and hotspots, and fields saves and restores the same state.
 */
#include "levels/episode2/32/Level32.h"

#include "core/SaveBlock.h"
#include "engine/io/Log.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace tolvane {
namespace {

using Items = Level32::Items;
using RotDir = Level32::RotDir;
using Type = InteractionEventType;

Sound once(const SoundEffect& effect, float minDistance = 50, float maxDistance = 70) {
    return Sound(effect, false, minDistance, maxDistance, 1);
}

// A null system is allowed: init leaves the pointer null when the scene has no object of that
// name, and the puzzle then opens without sand.
void startParticles(const Ref<ParticleSystem>& sand) {
    if (sand) sand->play();
}

/// An array as the save holds it: its length, which must be the array's own, and its items.
template <class T, class Each>
void whole(SaveBlock& block, std::span<T> items, Each each) {
    // The length goes through the block before the items, so a wrong count is refused before any
    // item is read in its place.
    int count = int(items.size());
    block.field(count);
    block.require(count == int(items.size()), "an array has another length");
    for (T& item : items) each(item);
}

void ints(SaveBlock& block, std::span<int> items, int low, int high) {
    whole(block, items, [&](int& item) { block.ranged(item, low, high); });
}

void speeds(SaveBlock& block, std::span<float> items) {
    whole(block, items, [&](float& item) {
        block.field(item);
        // A NaN is refused too, since every comparison with it is false. Without this bound a
        // restored gear could turn faster than rotateTruckle's clamp ever allows.
        block.require(std::abs(item) <= Level32::truckleMaxSpeed, "a gear turns faster than a drag can set it");
    });
}

/// The rows of a truckle's pillars: never changed in play, so a save must repeat them.
void pillarSets(SaveBlock& block, Level32::PillarSets& sets, const Level32::PillarSets& start) {
    int rows = int(sets.size());
    block.field(rows);
    block.require(rows == int(sets.size()), "a truckle has another number of speeds");
    // Each number is later an index into pillarPositions, so the upper bound is that array's last
    // index.
    for (auto& row : sets) ints(block, row, 0, int(Level32::pillarPositions.size()) - 1);
    block.require(sets == start, "a truckle raises other pillars");
}

/// The places of a row of bricks: each place once.
template <std::size_t N>
void places(SaveBlock& block, std::array<int, N>& current) {
    // Together the two checks make the row a permutation. UpdateBrickPuzzle relies on it: it looks
    // for the one brick whose place is the push destination, and the places also index the
    // hotspots.
    ints(block, current, 0, int(N) - 1);
    for (int place = 0; place < int(N); ++place)
        block.require(std::ranges::count(current, place) == 1, "two bricks share a place");
}

/// The kinds of a row's bricks are cut into them: a save must repeat them.
template <std::size_t N>
void kinds(SaveBlock& block, std::array<int, N>& group, const std::array<int, N>& start) {
    ints(block, group, 0, 1);
    block.require(group == start, "a brick is of another kind");
}

} // namespace

// The order matters in two places: the brick arrays and hotspots are set before the loops that lay
// the bricks out by them, and the sand systems are found and stopped before any puzzle can start
// them.
void Level32::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    // -1 means idle. The trains stamp this timer while a gear is held, and one timer serves the
    // three door trains and the key gears.
    touchedRotatorTimer = -1;

    truckle0Pillars = truckle0PillarsStart;
    truckle2Pillars = truckle2PillarsStart;
    firstBrickPuzzleCurrent = firstBrickCurrentStart;
    firstBrickPuzzleGroup = firstBrickGroupStart;
    secondBrickPuzzleCurrent = secondBrickCurrentStart;
    secondBrickPuzzleGroup = secondBrickGroupStart;
    thirdBrickPuzzleCurrent = thirdBrickCurrentStart;
    thirdBrickPuzzleGroup = thirdBrickGroupStart;
    // With all speeds at zero no train can count as solved, because HandleRotationPuzzle treats a
    // gear at rest as wrong. Each gear must be dragged at least once.
    frontRotSpeeds = {};
    firstRightRotSpeeds = {};
    secondRightRotSpeeds = {};
    secretRotSpeeds = {};
    truckleRotSpeeds = {};
    truckleRotSpeedOrders = {};
    pillarPositions = {};
    rotationSpeedChanged = false;
    hotspot7 = regularHotspots(7);
    hotspot6 = regularHotspots(6);
    truckleRotDirections = {};
    frontRotDirections = {};
    firstRightRotDirections = {};
    secondRightRotDirections = {};
    secretRotDirections = {};

    // Every brick rests on its place, committed, and shows no highlight of its own.
    for (std::size_t i = 0; i < empLeft_AList.size(); ++i) {
        // The array maps brick to place, not place to brick: if firstBrickPuzzleCurrent[2] is 5,
        // brick 2 is laid at the position of hotspot 5.
        stateSet(empLeft_AList[i], hotspot7[std::size_t(firstBrickPuzzleCurrent[i])].position, true);
        left_AList[i]->animateMaterialTo = -1;
    }
    for (std::size_t i = 0; i < empLeft_BList.size(); ++i) {
        stateSet(empLeft_BList[i], hotspot7[std::size_t(secondBrickPuzzleCurrent[i])].position, true);
        // Taps on this row stay off until the third plank of the back side is cut in hitPlanks.
        left_BList[i]->usable = false;
        left_BList[i]->animateMaterialTo = -1;
    }
    for (std::size_t i = 0; i < empLeft_CList.size(); ++i) {
        stateSet(empLeft_CList[i], hotspot6[std::size_t(thirdBrickPuzzleCurrent[i])].position, true);
        left_CList[i]->animateMaterialTo = -1;
    }

    camTempleEnter->cameraType = CameraType::LookX100;
    camLeftBridgePuzzle->cameraType = CameraType::LookX50;
    setCameraType(camStepList, CameraType::LookX360);
    setCameraType({camEnterRightDoorSteps, camEnterLeftStepFoward}, CameraType::LookX50);

    // The pickaxe lies in its chest until the lid is open: a lid alone lets a touch slip past its edge.
    item_pickaxe->usable = false;
    // What is switched off here is switched on by progress: the zooms by their doors, windowLever
    // by the front planks, item_leverPickup by the second brick row, note3 by the key gears. The
    // two bridgeCrossDoor zooms are set anew in every update by the middle truckle.
    setUsable({templeEnterZoom, enterRightZoom, enterRightDoorStepsZoom, enterLeftZoom, windowLever, item_leverPickup,
               stepZoom1, bridgeCrossDoorChestEnterZoom, bridgeCrossDoorGateZoom, Portal, note3},
              false);
    wheelPosition = initialWheelVector = Vec3::zero;
    lastAngleMove = 0;
    plankHits = plankHitsBack = 0;
    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    closePortalWithItsEffect(Portal, prednji);
    // Visibility doubles as state. dragSmallMechanisms turns the wheel only while item_leverPlace
    // is visible, and the key gears answer only while item_portalKeyPlaced is.
    setVisible({prednji, zadnji, item_portalKeyPlaced, item_leverPlace}, false);

    const auto turning = [](Elements gears, Vec3 axis) {
        for (Element* gear : gears) CameraControls::setElementAxis(gear, axis, RepeatMode::Repeat, NaN, NaN);
    };
    turning(frontDoor_rotList, Vec3::up);
    turning(right_AList, Vec3::up);
    turning(right_BList, Vec3::up);
    turning(right_CList, Vec3::forward);
    for (Element* truckle : right_CList) truckle->dragPriority = true;
    turning(keyRotList, Vec3::up);
    turning(wheelLever, Vec3::forward);

    // The sand that the cut sheds: over the planks of the window, the right hall door, the stairway door, and the
    // bridge door.
    for (auto [effect, name] :
         {std::pair{&pParticlesSand1, "FallingSand2"}, std::pair{&pParticlesSand2, "FallingSand2 (1)"},
          std::pair{&pParticlesSand3, "FallingSand2 (2)"}, std::pair{&pParticlesSand5, "FallingSand2 (4)"},
          std::pair{&pParticlesSand6, "FallingSand2 (5)"}}) {
        // A missing object is no error; the pointer becomes null and startParticles skips it.
        const SceneObject* found = SceneObject::find(name);
        *effect = found ? found->get<ParticleSystem>() : nullptr;
        if (*effect) (*effect)->stop();
    }

    initSounds();
    registerPortalSounds(Portal, item_portalKeyPlaced, prednji);
    CameraControls::pushCamera(camMain, nullptr, 1, false, false, NaN);
}

void Level32::initSounds() {
    const auto slide = [](Elements elements, const SoundEffect& effect, float low = 50, float high = 70) {
        for (Element* element : elements) element->soundSlide = once(effect, low, high);
    };
    const auto activate = [](Elements elements, const SoundEffect& effect) {
        for (Element* element : elements) element->soundActivate = once(effect);
    };
    slide(note3Lid, AudioLib::stoneCaseSlide);
    slide({keyRot1, keyRot2}, AudioLib::gear);
    slide(frontDoor_rotList, AudioLib::gear);
    slide(frontDoor, AudioLib::hugeStoneSlide);
    slide(pickaxeLid, AudioLib::stoneCaseSlide);
    slide(hallRightDoor, AudioLib::hugeStoneSlide);
    slide(right_AList, AudioLib::gear);
    for (const ElementList* bricks : {&left_AList, &left_BList, &left_CList}) slide(*bricks, AudioLib::stoneSlide);
    slide(hallLeftDoor, AudioLib::hugeStoneSlide);
    activate(woodList, AudioLib::woodPartDrop);
    slide(windowLever, AudioLib::stoneSlide);
    activate(windowsLid, AudioLib::windowsOpen);
    slide(leftBridgeDoor, AudioLib::hugeStoneSlide);
    slide(right_BList, AudioLib::gear);
    slide(rightStairwayDoor, AudioLib::hugeStoneSlide);
    slide(right_CList, AudioLib::gear);
    // The pillars, like the portal doors below, pass their own distance range instead of the
    // default 50 to 70.
    slide(stepList, AudioLib::stonePillarWaterLoop, 100, 250);
    slide({portalDoor, portalKeyDoor}, AudioLib::hugeStoneSlide, 50, 300);
    activate(item_leverPlace, AudioLib::smallStoneInsert);
    slide(wheelLever, AudioLib::stoneSlide);
    slide(keyBox, AudioLib::stoneCaseSlide);

    std::vector<CameraPairSound> sounds;
    const auto walk = [&](Element* from, Element* to, const SoundEffect& effect) {
        sounds.emplace_back(from, to, Sound(effect, true, 50, 70, 1));
    };
    // Starting j at i + 1 registers each pair of pillar views once and never pairs a view with
    // itself.
    for (std::size_t i = 0; i < camStepList.size(); ++i)
        for (std::size_t j = i + 1; j < camStepList.size(); ++j)
            walk(camStepList[i], camStepList[j], AudioLib::stoneWalk);
    walk(nullptr, camMain, AudioLib::grassWalk);
    walk(camMain, camFrontDoor, AudioLib::grassWalk);
    walk(camFrontDoor, camTempleEnter, AudioLib::grassRun);
    walk(camTempleEnter, camTempleHallwayDoorLeft, AudioLib::grassWalk);
    walk(camTempleEnter, camTempleHallwayHint, AudioLib::grassWalk);
    walk(camTempleEnter, camTempleHallwayDoorRight, AudioLib::grassWalk);
    walk(camTempleHallwayDoorRight, camEnterRightDoors, AudioLib::stoneRun);
    walk(camTempleHallwayDoorLeft, camEnterLeft, AudioLib::grassWalk);
    walk(camEnterLeft, camLeftRocksLever, AudioLib::grassWalk);
    walk(camEnterLeft, camEnterLeftCorner, AudioLib::grassWalk);
    walk(camEnterLeftCorner, camEnterLeftStepFoward, AudioLib::grassRun);
    walk(camEnterLeftStepFoward, camLeftBridgePuzzle, AudioLib::grassWalk);
    walk(camEnterLeftStepFoward, camLeftPuzzleHint, AudioLib::grassWalk);
    walk(camLeftPuzzleHint, camLeftPuzzleFoward, AudioLib::grassWalk);
    walk(camEnterRightDoors, camEnterRightDoorSteps, AudioLib::stoneWalk);
    walk(camLeftBridgePuzzle, camStep1, AudioLib::stoneWalk);
    walk(camStep6, camBridgeCrossDoorChest, AudioLib::grassWalk);
    walk(camBridgeCrossDoorChest, camBridgeCrossDoorChestEnter, AudioLib::grassWalk);
    walk(camStep8, camBridgeCrossDoorGate, AudioLib::grassWalk);
    initMovementSounds(std::move(sounds));
}

// Every handler gets every drag event and sorts out by view or focus whether it is concerned.
// DragEnd is the event that commits; earlier ones only move or preview.
void Level32::onDrag(InteractionEventType type) {
    dragGears(type);
    dragSmallMechanisms(type);
    dragKeyGears(type);
}

void Level32::onUpdate() {
    updateBricks();
    updateGearTrains();
    updateTruckles();
    updateSmallMechanisms();
    updateKeyGears();
    keepPortalEffectLit(item_portalKeyPlaced);
}

// Taps.

void Level32::onTap() {
    followTheWays();
    // The quest is solved only if takeItem reports success, so a tap that does not take the
    // pickaxe leaves the quest open.
    if (item_pickaxe->focused && CameraControls::takeItem(Items::Pickaxe, true, true)) solveQuest(Quest::GetAxe);
    tapBricks();
    hitPlanks();
    takeAndPlaceItems();
}

// Tells whether pillar i can be stepped onto from the given view. The pillar must be set to
// raised, and the view must be either the bridge puzzle, for pillar 0 only, or a pillar directly
// beside it. pillarPositions holds where a pillar is bound for, not how far it has moved yet.
bool Level32::stepReachable(int i, const Element* view) {
    if (i < 0 || i >= int(pillarPositions.size()) || pillarPositions[std::size_t(i)] != 1) return false;
    if (i == 0 && view == camLeftBridgePuzzle) return true;
    const auto from = std::ranges::find(camStepList, view);
    if (from == camStepList.end()) return false;
    const int j = int(from - camStepList.begin());
    // Row and column are compared separately because neighbouring indices need not be neighbouring
    // pillars. With C columns, C - 1 ends row 0 and C starts row 1: the distance is 1 + (C - 1) =
    // C, which is not 1 when there are several columns. Diagonals give 2 and the pillar stood on
    // gives 0, so both are refused.
    const int rowI = i / PillarColumns, columnI = i % PillarColumns, rowJ = j / PillarColumns,
              columnJ = j % PillarColumns;
    return std::abs(rowI - rowJ) + std::abs(columnI - columnJ) == 1;
}

// Adds to the target's own usable flag what depends on the moment: a door must have finished
// moving, or the player must stand at the right pillar. A way not named here is open whenever its
// target is focused.
bool Level32::wayOpen(const Zoom& way, const Element* view) {
    const Element* target = way.target;
    if (target == templeEnterZoom) return !isAnimating(frontDoor);
    if (target == enterRightZoom) return !isAnimating(hallRightDoor);
    if (target == enterRightDoorStepsZoom) return !isAnimating(rightStairwayDoor);
    if (target == enterLeftZoom) return !isAnimating(hallLeftDoor);
    // The chest room and the gate are reached from the pillar beside each, not by a look across the pit.
    if (target == bridgeCrossDoorChestZoom) return view == camStepList[ChestPillar];
    if (target == bridgeCrossDoorGateZoom) return view == camStepList[GatePillar];
    const int step = Elements(stepZoomList).indexOf(target);
    if (step >= 0) return stepReachable(step, view) && !isAnimating(leftBridgeDoor);
    return true;
}

void Level32::followTheWays() {
    // Read once before the loop, so a camera pushed for one way does not change the view from
    // which the remaining ways are judged.
    const Element* view = CameraControls::getCurrentCamera();
    for (const Zoom& way : zooms) {
        if (!way.target->focused || !wayOpen(way, view)) continue;
        // The pillars keep the look from one to the next, and going back cuts the stack to an earlier visit.
        const bool overThePit = way.target == stepZoomBack || Elements(stepZoomList).indexOf(way.target) >= 0;
        CameraControls::pushCamera(way.camera, ElementList(way.via.begin(), way.via.end()), way.speed, overThePit,
                                   overThePit);
    }
}

void Level32::takeAndPlaceItems() {
    if (item_leverPickup->focused && CameraControls::takeItem(Items::Lever, true, true))
        solveQuest(Quest::GetHandleForRotator);
    // Placing the lever only makes item_leverPlace visible; that is what lets dragSmallMechanisms
    // turn the wheel afterwards.
    if (wheelLever->hit && usingItem(Items::Lever)) {
        CameraControls::removeUsedItem();
        item_leverPlace->visible = true;
    }
    // The key can be picked up only after the box is stamped, which happens when the wheel has
    // driven it past KeyBoxThreshold.
    if (item_gateKeyPickup->focused && wasStamped(keyBox) && CameraControls::takeItem(Items::PortalKey, true, true))
        solveQuest(Quest::GetPortalKey);
    if (usingItem(Items::PortalKey) && portalKeyHit->hit) {
        CameraControls::removeUsedItem();
        // Showing these three does several jobs: it lights the portal, gives a tap something to
        // finish the level on, and wakes the two key gears in updateKeyGears.
        setVisible({item_portalKeyPlaced, prednji, zadnji}, true);
        solveQuest(Quest::UsePortalKey);
        portalKeyHit->visible = false;
        keepPortalEffectLit(item_portalKeyPlaced);
    }
    if (prednji->focused || zadnji->focused) CameraControls::finishLevel(camPortalFinish);
}

// The gear trains.

void Level32::rotateTruckle(Element*, float difference, bool commit, float& rotSpeeed, int& rotDirection,
                            std::span<const RotDir> possibleRotatingDirection) {
    static constexpr RotDir upDown[] = {RotDir::Up, RotDir::Down};
    // Fewer than two directions would make the choice below read past the span, so such a call
    // falls back to up and down.
    if (possibleRotatingDirection.size() < 2) possibleRotatingDirection = upDown;
    const float speed = std::clamp(difference, -truckleMaxSpeed, truckleMaxSpeed);
    rotSpeeed = speed;
    if (!commit) return;
    Log::info(fmt::format("{}", speed));
    // A positive speed picks the first direction, anything else the second. Before clamping, a
    // vertical drag with dy = -4 on a front gear gives -0.5 * -4 = 2, hence Up. A zero drag lands
    // on the second direction, but the puzzles reject a gear at rest.
    rotDirection = int(speed > 0 ? possibleRotatingDirection[0] : possibleRotatingDirection[1]);
}

// Compares speeds by size, ignoring sign: level 2 must equal the largest, 0 the smallest, and 1
// must lie strictly between. Speeds {3, -5, 1} meet levels {1, 2, 0}, as the largest is 5 and the
// smallest 1. {5, 5, 1} fail them, because the first equals the largest. Exact float comparison
// works here since max and min are copies of values in the list.
bool Level32::CorrectRotationTruckles(std::span<const float> rotSpeeds, std::span<const int> rotCorrectSpeedLevels) {
    if (rotSpeeds.empty()) return false;
    float max = std::abs(rotSpeeds[0]), min = max;
    for (float speed : rotSpeeds) {
        max = std::max(max, std::abs(speed));
        min = std::min(min, std::abs(speed));
    }
    for (std::size_t i = 0; i < rotCorrectSpeedLevels.size() && i < rotSpeeds.size(); ++i) {
        const float speed = std::abs(rotSpeeds[i]);
        const int level = rotCorrectSpeedLevels[i];
        if (level == 2 && speed != max) return false;
        if (level == 1 && (speed == max || speed == min)) return false;
        if (level == 0 && speed != min) return false;
    }
    return true;
}

// Turns every gear of a train for this frame and reports whether the train is solved: no gear
// held, none at rest, all directions right, the settle time over and the speed levels right. Since
// the turning happens here too, a caller that stops calling it after the door is stamped also
// stops the gears.
bool Level32::HandleRotationPuzzle(const ElementList& rotList, std::span<float> rotSpeeds,
                                   std::span<const int> rotDirections, std::span<const RotDir> rotCorrectDirections,
                                   std::span<const int> rotCorrectSpeedLevels) {
    // A flag, not an early return: every gear must still be advanced in this frame even when the
    // first one is wrong.
    bool ok = true;
    for (std::size_t i = 0; i < rotList.size(); ++i) {
        Element* gear = rotList[i];
        stateOffset(gear, rotSpeeds[i] * LevelTime::deltaTime, true);
        if (gear->focused) {
            // Going back to idle before stamping restarts the wait in every frame the gear is
            // held, so the settle time counts from the release.
            touchedRotatorTimer = -1;
            stampTimer(touchedRotatorTimer);
            ok = false;
        } else if (rotSpeeds[i] == 0) {
            ok = false;
        } else if (rotDirections[i] != int(rotCorrectDirections[i])) {
            ok = false;
        }
    }
    // The timer is consulted only when all gears already pass, and the speed levels only after the
    // wait.
    return ok && waitForTimer(touchedRotatorTimer, GearSettleTime, true) &&
           CorrectRotationTruckles(rotSpeeds, rotCorrectSpeedLevels);
}

// The view chooses the set of gears, and the focused one takes the drag. Which component of the
// drag counts, and with which sign, differs from gear to gear and must match the pair of
// directions passed along.
void Level32::dragGears(InteractionEventType type) {
    const bool commit = type == Type::DragEnd;
    const float dx = CameraControls::difference.x, dy = CameraControls::difference.y;
    const Element* view = CameraControls::getCurrentCamera();
    static constexpr RotDir rightLeft[] = {RotDir::Right, RotDir::Left};
    if (view == camFrontDoor) {
        for (std::size_t i = 0; i < frontDoor_rotList.size(); ++i)
            if (frontDoor_rotList[i]->focused)
                rotateTruckle(frontDoor_rotList[i], -0.5f * dy, commit, frontRotSpeeds[i], frontRotDirections[i]);
    } else if (view == camTempleHallwayDoorRight) {
        for (std::size_t i = 0; i < right_AList.size(); ++i) {
            if (!right_AList[i]->focused) continue;
            // The middle gear of this train is dragged vertically and uses the default up and
            // down; the others take horizontal drags and name their directions right and left.
            if (i == 1)
                rotateTruckle(right_AList[i], -0.5f * dy, commit, firstRightRotSpeeds[i], firstRightRotDirections[i]);
            else
                rotateTruckle(right_AList[i], -0.5f * dx, commit, firstRightRotSpeeds[i], firstRightRotDirections[i],
                              rightLeft);
        }
    } else if (view == camEnterRightDoors) {
        for (std::size_t i = 0; i < right_BList.size(); ++i)
            if (right_BList[i]->focused)
                rotateTruckle(right_BList[i], -0.5f * dy, commit, secondRightRotSpeeds[i], secondRightRotDirections[i]);
    } else if (view == camEnterRightDoorSteps) {
        static constexpr RotDir upDown[] = {RotDir::Up, RotDir::Down}, diagonal[] = {RotDir::DownLeft, RotDir::UpRight},
                                leftRight[] = {RotDir::Left, RotDir::Right};
        const float m = std::sqrt(dx * dx + dy * dy);
        // One entry per truckle: vertical, diagonal, horizontal. The diagonal one comes to 0.5 *
        // (dx + dy): for dx = 3 and dy = 4, m is 5 and the result 5 * 0.5 * (0.8 + 0.6) = 3.5,
        // which means DownLeft. The test for m == 0 avoids 0 / 0, whose NaN would pass through the
        // clamp into the speed. A fourth truckle would need a new entry here and in ways.
        const float differences[] = {-0.5f * dy, m == 0 ? 0 : m * 0.5f * (dy / m + dx / m), 0.5f * dx};
        const std::span<const RotDir> ways[] = {upDown, diagonal, leftRight};
        for (std::size_t i = 0; i < right_CList.size(); ++i) {
            if (!right_CList[i]->focused) continue;
            rotateTruckle(right_CList[i], differences[i], commit, truckleRotSpeeds[i], truckleRotDirections[i],
                          ways[i]);
            // Only a finished drag asks for new pillars. updateTruckles picks the flag up, so the
            // pillars do not jump about while a truckle is still being dragged.
            if (commit) rotationSpeedChanged = true;
        }
    }
}

void Level32::dragKeyGears(InteractionEventType type) {
    if (!item_portalKeyPlaced->visible) return;
    static constexpr RotDir rightLeft[] = {RotDir::Right, RotDir::Left};
    for (std::size_t i = 0; i < keyRotList.size(); ++i)
        if (keyRotList[i]->focused)
            rotateTruckle(keyRotList[i], -0.5f * CameraControls::difference.x, type == Type::DragEnd,
                          secretRotSpeeds[i], secretRotDirections[i], rightLeft);
}

// The door's stamp is tested first in each condition, so a solved train is neither turned nor
// rewarded again. All three trains run whatever the view, which keeps gears turning after the
// player walks on.
void Level32::updateGearTrains() {
    if (!wasStamped(frontDoor) && HandleRotationPuzzle(frontDoor_rotList, frontRotSpeeds, frontRotDirections,
                                                       frontRotCorrectDirections, frontRotCorrectSpeedLevels)) {
        reward({.camera = camFrontDoor, .duration = 0.2f});
        if (stampNow(frontDoor, 1, 0)) solveQuest(Quest::RotationPuzzle1);
        templeEnterZoom->usable = true;
    }
    if (!wasStamped(hallRightDoor) &&
        HandleRotationPuzzle(right_AList, firstRightRotSpeeds, firstRightRotDirections, firstRightRotCorrectDirections,
                             firstRightRotCorrectSpeedLevels)) {
        if (stampNow(hallRightDoor, 1, 0)) solveQuest(Quest::RotationPuzzle2);
        reward({.camera = camTempleHallwayDoorRight, .duration = 0.2f});
        startParticles(pParticlesSand3);
        enterRightZoom->usable = true;
    }
    if (!wasStamped(rightStairwayDoor) &&
        HandleRotationPuzzle(right_BList, secondRightRotSpeeds, secondRightRotDirections,
                             secondRightRotCorrectDirections, secondRightRotCorrectSpeedLevels)) {
        if (stampNow(rightStairwayDoor, 1, 0)) solveQuest(Quest::RotationPuzzle3);
        startParticles(pParticlesSand5);
        reward({.camera = camEnterRightDoors, .duration = 0.2f, .opens = {enterRightDoorStepsZoom}});
    }
}

// The secret: the two gears on the placed key.
void Level32::updateKeyGears() {
    // Until the key is placed the two gears neither turn nor count, and after the lid is stamped
    // they stop for good.
    if (wasStamped(note3Lid) || !item_portalKeyPlaced->visible) return;
    if (!HandleRotationPuzzle(keyRotList, secretRotSpeeds, secretRotDirections, secretCorrectDirections,
                              secretCorrectSpeedLevels))
        return;
    reward({.door = note3Lid, .camera = camBridgeCrossDoorGate, .duration = 0.5f, .opens = {note3}});
}

// The truckles and the pillars.

void Level32::UpdatePillarPositions() {
    std::array<float, 3> speeds{};
    for (std::size_t i = 0; i < speeds.size(); ++i) speeds[i] = std::abs(truckleRotSpeeds[i]);
    // Both searches return the first match, so ties are settled by position: sizes {4, 4, 1} rank
    // as {2, 1, 0}.
    const auto iMax = std::size_t(std::ranges::max_element(speeds) - speeds.begin());
    const auto iMin = std::size_t(std::ranges::min_element(speeds) - speeds.begin());
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        if (truckleRotSpeeds[i] == 0) {
            truckleRotSpeedOrders[i] = -1;
            // One truckle at rest is enough to lower everything, so the later orders may keep
            // their old values; the count of -1 below returns before any of them is used.
            break;
        }
        truckleRotSpeedOrders[i] = i == iMax ? 2 : i == iMin ? 0 : 1;
    }
    Log::info(fmt::format("{} {} {}", truckleRotSpeedOrders[0], truckleRotSpeedOrders[1], truckleRotSpeedOrders[2]));
    pillarPositions.fill(0);
    if (std::ranges::count(truckleRotSpeedOrders, -1) > 0) return;
    // The two truckles add to each other: a pillar named by either row is raised. A truckle
    // turning the other way contributes nothing, whatever its speed.
    if (truckleRotDirections[0] == int(RotDir::Up))
        for (int p : truckle0Pillars[std::size_t(truckleRotSpeedOrders[0])]) pillarPositions[std::size_t(p)] = 1;
    if (truckleRotDirections[2] == int(RotDir::Right))
        for (int p : truckle2Pillars[std::size_t(truckleRotSpeedOrders[2])]) pillarPositions[std::size_t(p)] = 1;
}

void Level32::updateTruckles() {
    const float dt = LevelTime::deltaTime;
    for (std::size_t i = 0; i < right_CList.size(); ++i) stateOffset(right_CList[i], truckleRotSpeeds[i] * dt, true);
    if (rotationSpeedChanged) {
        UpdatePillarPositions();
        rotationSpeedChanged = false;
        // The pillars and doors wait one frame and then move by the new positions.
        return;
    }
    // Each step is driven in every frame, up if its pillar is set and down if not, so a change of
    // the truckles reverses it from wherever it is.
    for (std::size_t i = 0; i < stepList.size(); ++i)
        stateOffset(stepList[i], (pillarPositions[i] == 1 ? PillarSpeed : -PillarSpeed) * dt, true);

    const bool allTurning = std::ranges::count(truckleRotSpeedOrders, -1) == 0;
    // The gate wants the middle truckle fastest and turning DownLeft; the chest door below wants
    // it slowest and turning UpRight. One order cannot be both 2 and 0, so at most one door opens
    // while the other closes. The matching zooms are rewritten each frame, and any value set
    // elsewhere would not last.
    const bool gate = allTurning && truckleRotSpeedOrders[1] == 2 && truckleRotDirections[1] == int(RotDir::DownLeft);
    bridgeCrossDoorGateZoom->usable = gate;
    stateOffset(portalDoor, (gate ? DoorSpeed : -DoorSpeed) * dt, true);
    const bool chest = allTurning && truckleRotSpeedOrders[1] == 0 && truckleRotDirections[1] == int(RotDir::UpRight);
    bridgeCrossDoorChestEnterZoom->usable = chest;
    stateOffset(portalKeyDoor, (chest ? DoorSpeed : -DoorSpeed) * dt, true);
}

// The bricks.

int Level32::CountMovingBricks(const ElementList& empBrickList, const Hotspots& hotspots,
                               std::span<const int> brickCurrent) {
    int moving = 0;
    for (std::size_t i = 0; i < empBrickList.size(); ++i)
        if (selectedHotspot(empBrickList[i], hotspots) != brickCurrent[i]) ++moving;
    return moving;
}

void Level32::pushBrick(int i, int destination, const ElementList& empPushList, const ElementList& brickList,
                        std::span<int> brickCurrent) {
    brickCurrent[std::size_t(i)] = destination;
    // The small start value is what sets the push going: UpdateBrickPuzzle advances a pusher only
    // above 0.0001, so one left at zero would stay idle and the row would never move.
    stateSet(empPushList[std::size_t(i)], 0.001f, true);
    stampNow(brickList[std::size_t(i)], 1, 0);
}

// Moves a row for one frame, in stages led by the pusher of the brick bound for d. The pusher
// first runs from 0.001 to 0.5 at 2 per second, about a quarter of a second. Then all bricks
// slide, and once the pushed one has arrived its pusher runs on and its stamp is reversed. Returns
// the number of bricks that were still moving when the frame began.
int Level32::UpdateBrickPuzzle(const ElementList& empPushBrickList, const ElementList& empBrickList,
                               const ElementList& brickList, const Hotspots& hotspots, int clickedBrickDestIndex,
                               std::span<const int> brickCurrent) {
    const int d = clickedBrickDestIndex;
    const auto last = std::ranges::find(brickCurrent, d);
    // k is the pushed brick, found by its place. If no brick holds d, k equals the size of the row
    // and the bound check below keeps the others still.
    const std::size_t k = std::size_t(last - brickCurrent.begin());
    const int a = CountMovingBricks(empBrickList, hotspots, brickCurrent);
    const float dt = LevelTime::deltaTime;
    const Hotspot& destination = hotspots[std::size_t(d)];
    for (std::size_t i = 0; i < empBrickList.size(); ++i) {
        Element *slide = empBrickList[i], *pusher = empPushBrickList[i];
        if (brickCurrent[i] == d) {
            const int h = pickHotspotIndex(slide, hotspots);
            if (pusher->current > 0.0001f && pusher->current <= 0.5f) stateOffset(pusher, 2 * dt, true);
            if (pusher->current > 0.5f && h == d) {
                stateOffset(pusher, 2 * dt, true);
                stampNow(brickList[i], -1, 0);
            }
            // The pushed brick goes faster by the number of moving bricks, as it has further to
            // go. Pushed from place 3 to 0, it moves along with three others, so a is 4 and its
            // rate 1.2 against their 0.3. As bricks arrive, a falls and so does the rate.
            if (pusher->current > 0.5f) moveTowardsHotspot(slide, destination, float(a) * 0.3f * dt);
        } else if (k < empPushBrickList.size() && empPushBrickList[k]->current > 0.5f) {
            // The other bricks wait until the pusher is past 0.5, so they make room only after the
            // tapped brick has been drawn out of the row.
            moveTowardsHotspot(slide, hotspots[std::size_t(brickCurrent[i])], 0.3f * dt);
        }
    }
    return a;
}

void Level32::tapBricks() {
    const Element* view = CameraControls::getCurrentCamera();
    // The first and third rows push the tapped brick to the front, and those before it move back one place each.
    const auto toTheFront = [&](Element* camera, Element* target, const ElementList& bricks, const ElementList& slides,
                                const ElementList& pushers, const Hotspots& stops, std::span<int> current) {
        // A tap is ignored while the row still moves. Otherwise a second push could change the
        // places while slides are halfway.
        if (view != camera || wasStamped(target) || CountMovingBricks(slides, stops, current) != 0) return;
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            if (!bricks[i]->focused || current[i] == 0) continue;
            // Shown on four places: with {0, 1, 2, 3} a tap on brick 2 gives from = 2, the loop
            // makes {1, 2, 2, 3}, and pushBrick then sets {1, 2, 0, 3}. The push must come after
            // the loop; done first, its new 0 would be raised to 1 and two bricks would share a
            // place.
            const int from = current[i];
            for (int& place : current)
                if (place < from) ++place;
            pushBrick(int(i), 0, pushers, bricks, current);
        }
    };
    toTheFront(camTempleHallwayDoorLeft, hallLeftDoor, left_AList, empLeft_AList, empLeftPush_AList, hotspot7,
               firstBrickPuzzleCurrent);
    // The second row is pushed to the back, and those behind the tapped brick move up.
    if (view == camLeftPuzzleFoward && !wasStamped(leverLid) &&
        CountMovingBricks(empLeft_BList, hotspot7, secondBrickPuzzleCurrent) == 0) {
        const int back = int(left_BList.size()) - 1;
        for (std::size_t i = 0; i < empLeft_BList.size(); ++i) {
            if (!empLeft_BList[i]->focused) continue;
            // The mirror image of the front push: with {0, 1, 2, 3} and a tap on brick 1, the loop
            // gives {0, 1, 1, 2} and the push {0, 3, 1, 2}. Here too the loop has to run before
            // the push.
            const int from = secondBrickPuzzleCurrent[i];
            for (int& place : secondBrickPuzzleCurrent)
                if (place > from) --place;
            pushBrick(int(i), back, empLeftPush_BList, left_BList, secondBrickPuzzleCurrent);
        }
    }
    toTheFront(camLeftBridgePuzzle, leftBridgeDoor, left_CList, empLeft_CList, empLeftPush_CList, hotspot6,
               thirdBrickPuzzleCurrent);
}

// In each condition UpdateBrickPuzzle must stand before the solution test, because it is also what
// moves the bricks. Waiting for its zero matters as well: the arrays take the new order at the
// tap, so without it a door would open before the bricks have slid into place.
void Level32::updateBricks() {
    if (!wasStamped(hallLeftDoor) &&
        UpdateBrickPuzzle(empLeftPush_AList, empLeft_AList, left_AList, hotspot7, 0, firstBrickPuzzleCurrent) == 0 &&
        IsBrickPuzzleSolved(firstBrickPuzzleCurrent, firstBrickPuzzleGroup, firstBrickPuzzleCorrect)) {
        stampNow(hallLeftDoor, 1, 0);
        solveQuest(Quest::BrickPuzzle1);
        startParticles(pParticlesSand2);
        reward({.camera = camTempleHallwayDoorLeft, .duration = 0.2f, .opens = {enterLeftZoom}});
    }
    if (!wasStamped(leverLid) &&
        UpdateBrickPuzzle(empLeftPush_BList, empLeft_BList, left_BList, hotspot7, int(left_BList.size()) - 1,
                          secondBrickPuzzleCurrent) == 0 &&
        IsBrickPuzzleSolved(secondBrickPuzzleCurrent, secondBrickPuzzleGroup, secondBrickPuzzleCorrect)) {
        // This row ends by freeing the lever for the wheel, while the other two open doors and the
        // zooms behind them.
        stampNow(leverLid, 1, 0);
        item_leverPickup->usable = true;
    }
    if (!wasStamped(leftBridgeDoor) &&
        UpdateBrickPuzzle(empLeftPush_CList, empLeft_CList, left_CList, hotspot6, 0, thirdBrickPuzzleCurrent) == 0 &&
        IsBrickPuzzleSolved(thirdBrickPuzzleCurrent, thirdBrickPuzzleGroup, thirdBrickPuzzleCorrect)) {
        stampNow(leftBridgeDoor, 1, 0);
        solveQuest(Quest::BrickPuzzle3);
        startParticles(pParticlesSand6);
        reward({.camera = camLeftBridgePuzzleAction, .duration = 1, .opens = {stepZoom1}});
    }
}

// The lid of the pickaxe, the planks, the window lever and the wheel.

void Level32::dragSmallMechanisms(InteractionEventType type) {
    const bool commit = type == Type::DragEnd;
    const float dy = CameraControls::difference.y;
    if (pickaxeLid->focused) stateOffset(pickaxeLid, 0.5f * dy, commit);
    if (windowLever->focused) stateOffset(windowLever, -0.5f * dy, commit);
    if ((wheelLever->focused || item_leverPlace->focused) && item_leverPlace->visible) {
        const float r = dragRotate(type, wheelLever, false, 1, 20);
        // Only a negative r drives the wheel and the box, and subtracting it turns it into forward
        // travel; turning the other way does nothing. After the box is stamped, the wheel still
        // turns but no longer moves it.
        if (r < 0) {
            if (!wasStamped(keyBox)) stateOffset(keyBox, keyBox->current - r, commit);
            stateOffset(wheelLever, wheelLever->current - r, commit);
        }
        if (double(keyBox->current) >= KeyBoxThreshold) stampNow(keyBox, 1, 0);
    }
}

// Cuts the planks zone by zone. Three front zones share one counter and three back zones the
// other, and the zones of a side can be cut in any order.
void Level32::hitPlanks() {
    struct Row {
        Element* zone;
        int* counter;
        ElementList pieces;
        const Ref<ParticleSystem>* sand;
        bool front;
    };
    const Row rows[] = {
        {rocksHitZone2, &plankHits, {wood4, wood5}, nullptr, true},
        {rocksHitZone1, &plankHits, {wood3}, nullptr, true},
        {rocksHitZone3, &plankHits, {wood1, wood2}, &pParticlesSand1, true},
        {rocksHitZone4, &plankHitsBack, {wood6, wood7}, nullptr, false},
        {rocksHitZone5, &plankHitsBack, {wood10}, nullptr, false},
        {rocksHitZone6, &plankHitsBack, {wood8, wood9, wood11}, nullptr, false},
    };
    for (const Row& row : rows) {
        if (!row.zone->focused || !usingItem(Items::Pickaxe)) continue;
        ++*row.counter;
        // The whole group of pieces behind a zone falls at once, but counts as one hit.
        stampAll(row.pieces, 1, 0);
        if (row.sand) startParticles(*row.sand);
        // Switching the zone off lets it count only once, so a counter reaches 3 exactly when all
        // three zones of its side are cut. fields refuses counters above 3 for the same reason.
        row.zone->usable = false;
        if (*row.counter == 3) {
            if (row.front)
                windowLever->usable = true;
            else
                setUsable(left_BList, true);
        }
        AudioPlayer::play2D(Sound(AudioLib::axeChop, false, 50, 70, 1));
    }
}

void Level32::updateSmallMechanisms() {
    // Judged only after release and on the committed value, so the lid does not snap open under
    // the finger. Once stamped it is made unusable, and the pickaxe becomes the thing to touch.
    if (!pickaxeLid->focused && !wasStamped(pickaxeLid) && pickaxeLid->commited > PickaxeLidThreshold) {
        stampNow(pickaxeLid, 1, 0);
        pickaxeLid->usable = false;
        item_pickaxe->usable = true;
    }
    // In double precision: a lever left on the float nearest 0.8 has passed it.
    if (!windowLever->focused && !wasStamped(windowLever) && double(windowLever->commited) > WindowLeverThreshold) {
        stampNow(windowLever, 1, 0);
        stampNow(windowsLid, 1, 0);
        reward({.door = lightAnim, .camera = camActionWindows, .duration = 1, .quest = Quest::TurnOnLights});
    }
    if (!wheelLever->focused && !item_leverPlace->focused) {
        // Letting go of both the wheel and the placed lever clears these, so the next drag does
        // not start from the vector and angle of the last one.
        initialWheelVector = Vec3::zero;
        lastAngleMove = 0;
    }
}

// The save block. Read into copies first, so that a block refused halfway leaves the level as its start made it.
void Level32::fields(SaveBlock& block) {
    PillarSets sets0 = truckle0Pillars, sets2 = truckle2Pillars;
    auto first = firstBrickPuzzleCurrent, firstGroup = firstBrickPuzzleGroup, second = secondBrickPuzzleCurrent,
         secondGroup = secondBrickPuzzleGroup;
    auto third = thirdBrickPuzzleCurrent, thirdGroup = thirdBrickPuzzleGroup;
    auto front = frontRotSpeeds, firstRight = firstRightRotSpeeds, truckles = truckleRotSpeeds;
    auto secondRight = secondRightRotSpeeds;
    auto secret = secretRotSpeeds;
    auto orders = truckleRotSpeedOrders;
    auto pillars = pillarPositions;
    // Saved as well, so that a truckle drag finished just before the save still gets its pillars
    // worked out after loading.
    bool changed = rotationSpeedChanged;
    Vec3 wheel = wheelPosition, initialWheel = initialWheelVector;
    float angle = lastAngleMove, timer = touchedRotatorTimer;
    int hits = plankHits, hitsBack = plankHitsBack;
    auto truckleWays = truckleRotDirections, frontWays = frontRotDirections, firstRightWays = firstRightRotDirections;
    auto secondRightWays = secondRightRotDirections;
    auto secretWays = secretRotDirections;

    // The highest direction value accepted. A RotDir with a greater value would be refused on
    // loading until this is raised.
    const int lastWay = int(RotDir::DownLeft);
    pillarSets(block, sets0, truckle0PillarsStart);
    pillarSets(block, sets2, truckle2PillarsStart);
    places(block, first);
    kinds(block, firstGroup, firstBrickGroupStart);
    places(block, second);
    kinds(block, secondGroup, secondBrickGroupStart);
    places(block, third);
    kinds(block, thirdGroup, thirdBrickGroupStart);
    speeds(block, front);
    speeds(block, firstRight);
    speeds(block, secondRight);
    speeds(block, secret);
    speeds(block, truckles);
    // -1 marks a truckle at rest and 0 to 2 are its ranks, the same values UpdatePillarPositions
    // writes.
    ints(block, orders, -1, 2);
    ints(block, pillars, 0, 1);
    block.fields(changed, wheel, initialWheel, angle);
    block.ranged(hits, 0, 3);
    block.ranged(hitsBack, 0, 3);
    ints(block, truckleWays, 0, lastWay);
    ints(block, frontWays, 0, lastWay);
    ints(block, firstRightWays, 0, lastWay);
    ints(block, secondRightWays, 0, lastWay);
    ints(block, secretWays, 0, lastWay);
    block.field(timer);
    // Accepts the idle mark and any started time. A NaN fails both halves and is refused.
    block.require(timer == -1 || timer >= 0, "the gears' timer is neither idle nor started");

    // No member is written before this point, and no check follows it. Keep new checks above, or a
    // refused block could leave the level half restored.
    truckle0Pillars = sets0;
    truckle2Pillars = sets2;
    firstBrickPuzzleCurrent = first;
    firstBrickPuzzleGroup = firstGroup;
    secondBrickPuzzleCurrent = second;
    secondBrickPuzzleGroup = secondGroup;
    thirdBrickPuzzleCurrent = third;
    thirdBrickPuzzleGroup = thirdGroup;
    frontRotSpeeds = front;
    firstRightRotSpeeds = firstRight;
    secondRightRotSpeeds = secondRight;
    secretRotSpeeds = secret;
    truckleRotSpeeds = truckles;
    truckleRotSpeedOrders = orders;
    pillarPositions = pillars;
    rotationSpeedChanged = changed;
    wheelPosition = wheel;
    initialWheelVector = initialWheel;
    lastAngleMove = angle;
    plankHits = hits;
    plankHitsBack = hitsBack;
    truckleRotDirections = truckleWays;
    frontRotDirections = frontWays;
    firstRightRotDirections = firstRightWays;
    secondRightRotDirections = secondRightWays;
    secretRotDirections = secretWays;
    touchedRotatorTimer = timer;
}

} // namespace tolvane
