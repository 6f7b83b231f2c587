/*
 * Runs the level's puzzles: `init` sets up the scene, `onDrag` and `onTap` take the input, and
 * `onUpdate` moves the parts and compares them with the answers. A tap on the machine does not
 * move a pillar or a ring itself; it stores a target stop, and `movePillars` works towards that
 * stop over the following frames. Doors, lids and locks carry much of the progress, since later
 * steps ask `wasStamped` of them before they let the player on. `init` has to come first, because
 * the other methods index into the stop lists, element lists and boards that it builds.
 */
#include "levels/episode1/13/Level13.h"

#include "core/SaveBlock.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "levels/common/Elements.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

template <ItemId Id>
bool usedOn(Id item, const Element* target) {
    return LevelBase::usingItem(item) && target->hit;
}

// Gives a click to every third glow, by turns with the shorter and the longer delay: in a list of
// 20, indices 0, 6, 12 and 18 get the first and 3, 9 and 15 the second. A null entry is skipped
// but still counts towards the index.
void clicksWhenLit(const ElementList& glows) {
    for (std::size_t i = 0; i < glows.size(); ++i) {
        if (!glows[i]) continue;
        if (i % 6 == 0)
            glows[i]->soundActivate = Sound::delayed(AudioLib::stoneClickShort, 0.1f, 0.2f);
        else if (i % 6 == 3)
            glows[i]->soundActivate = Sound::delayed(AudioLib::stoneClickShort, 0.25f, 0.35f);
    }
}

// An exact comparison is enough here, because the steps in use are 0.25 and 0.5 and dividing by
// them loses nothing: 0.75 / 0.25 is 3, a stop, while 0.4 / 0.25 lies between 1 and 2.
bool onAStop(float value, float step) {
    const float stops = value / step;
    return stops == std::round(stops);
}

/// The stop that a part between stops was making for: the next one in the way that it had set out.
const Hotspot* stopAhead(const Element* part, const Hotspots& stops) {
    // Relies on the stops being in rising order: a rising part takes the first stop at or above
    // it, a falling one the last at or below it. With quarter stops, a part at 0.4 that set out
    // from 0.25 gets 0.5, and one that set out from 0.5 gets 0.25. Equal `current` and `commited`
    // count as falling.
    const Hotspot* ahead = nullptr;
    for (const Hotspot& stop : stops) {
        const bool rising = part->current > part->commited;
        if (rising ? stop.position >= part->current : stop.position <= part->current) {
            if (rising && !ahead) ahead = &stop;
            if (!rising) ahead = &stop;
        }
    }
    return ahead;
}

} // namespace

void Level13::init() {
    CameraControls::cameraDistanceThreshold = 150;
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    frontInZoom->usable = false;
    didTrapdorCameraSwitch = false;
    machineToSettle = false;

    // Three stops for the pillars (0, 0.5, 1) and five for whatever turns by quarters, where the
    // fifth, at 1, is the full turn. The stored targets point into these lists, so they are
    // cleared below whenever the lists are built anew.
    hotspots3 = regularHotspots(2);
    hotspots4 = regularHotspots(4);
    rObjects = {r1, r2, r3};
    r1Objects = {r1o1, r1o2, r1o3};
    r2Objects = {r2o1, r2o2, r2o3};
    r3Objects = {r3o1, r3o2, r3o3};
    rObjectsNextHotspots.fill(nullptr);
    for (auto& pieces : rPieceNextHotspots) pieces.fill(nullptr);

    setAxis(fdList, {0, 1, 0}, RepeatMode::Repeat);
    setAxis(LRotationList, {0, 0, 1}, RepeatMode::Repeat);
    // The lift's wheels start a quarter or a half turn off, never on their answer. The game's own generator draws
    // them, so that a run from one seed builds the same lift.
    for (Element* wheel : LRotationList) {
        const int stop = Random::shared().below(2) + 1;
        currentToHotspot(wheel, hotspots4[std::size_t(stop)]);
    }

    initBoards();

    setCameraType({camChestsDown, camDownMiddle2, camDownMiddle}, CameraType::LookX50);
    setCameraType({camRotPuzzle, camRotPuzzleHint}, CameraType::LookX100);
    camMiddleUp->cameraType = CameraType::LookX200;
    buttonLift->usable = false;

    // `secretFields` holds the addresses of the lever fields, not the levers, so the elements are
    // read here at run time. Clearing first keeps a second `init` from making the sequence twelve
    // long.
    secretSequence.clear();
    for (Element* const* lever : secretFields) secretSequence.push_back(*lever);
    currentSecretIndex = 0;
    note3->usable = false;

    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();
    // Has to follow `initBoards` and the filling of `rObjects`, because it walks the glow lists
    // and the pillars to hand out their sounds.
    initSounds();

    const SceneObject* sand = SceneObject::find("PParticlesSand");
    // The particle system may be absent, so the pointer can stay null and each use of it is
    // guarded.
    pParticlesSand = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesSand) pParticlesSand->stop();
    didParticles = false;

    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandWalk},
                             {camMain, camFrontDoor, AudioLib::sandRun},
                             {camFrontDoor, camMiddleUp, AudioLib::sandRun},
                             {camMiddleUp, camk2, AudioLib::sandWalk},
                             {camMiddleUp, camk1, AudioLib::sandWalk},
                             {camMiddleUp, camOverTheBridge, AudioLib::stoneRun},
                             {camOverTheBridge, camLRotation, AudioLib::sandStoneWalk},
                             {camOverTheBridge, camChestForward, AudioLib::sandStoneWalk},
                             {camChestForward, camDownMiddle, AudioLib::sandStoneWalk},
                             {camDownMiddle, camRotPuzzle, AudioLib::sandWalk},
                             {camDownMiddle, camRotPuzzleHint, AudioLib::sandRun},
                             {camDownMiddle, camDownMiddle2, AudioLib::sandWalk},
                             {camDownMiddle2, camk3, AudioLib::sandStoneRun},
                             {camDownMiddle2, camChestsRoomEnter, AudioLib::sandWalk},
                             {camChestsRoomEnter, camChestsDown, AudioLib::sandRun},
                             {camChestsDown, camChest_2, AudioLib::sandRun},
                             {camChestsDown, camChest_3, AudioLib::sandRun},
                             {camChestsDown, camChest_4, AudioLib::sandRun},
                             {camChestsRoomEnter, camChestsTop, AudioLib::stoneWalk},
                             {camChestsTop, camk4, AudioLib::stoneWalk},
                             {camDownMiddle2, camEnd, AudioLib::stoneRun},
                             {camTrapdorDown, camDownMiddle, AudioLib::stoneWalk},
                         });
    CameraControls::pushCamera(camMain);
}

void Level13::initBoards() {
    knights::lay(plans[0], k1oList, {k1o1Glow,  k1o2Glow,  k1o3Glow,  k1o4Glow,  k1o5Glow,  k1o6Glow,  k1o7Glow,
                                     k1o8Glow,  k1o9Glow,  k1o10Glow, k1o11Glow, k1o12Glow, k1o13Glow, k1o14Glow,
                                     k1o15Glow, k1o16Glow, k1o17Glow, k1o18Glow, k1o19Glow, k1o20Glow},
                 k1Elements, k1GlowElements, k1TargetElements, k1CurrentElement);
    // The hint lists are set by hand beside `lay`. The inactive ones start from the second target,
    // so a board with a single target, like this one, has none.
    k1TargetElementsHints = {k1Target1};
    k1TargetElementsHintsInactive = {};

    knights::lay(plans[1], k2oList, {k2o1Glow,  k2o2Glow,  k2o3Glow,  k2o4Glow,  k2o5Glow,  k2o6Glow,  k2o7Glow,
                                     k2o8Glow,  k2o9Glow,  k2o10Glow, k2o11Glow, k2o12Glow, k2o13Glow, k2o14Glow,
                                     k2o15Glow, k2o16Glow, k2o17Glow, k2o18Glow, k2o19Glow, k2o20Glow},
                 k2Elements, k2GlowElements, k2TargetElements, k2CurrentElement);
    k2TargetElementsHints = {k2Target1, k2Target2};
    k2TargetElementsHintsInactive = {k2Target2Inactive};

    // The glows left out are exactly the holes in this board's plan: 4, 5, 6, 11, 12, 18 and 20. A
    // change to the holes in `plans` needs the same change here; the fourth board likewise leaves
    // out 7.
    knights::lay(plans[2], k3oList,
                 {k3o1Glow, k3o2Glow, k3o3Glow, k3o7Glow, k3o8Glow, k3o9Glow, k3o10Glow, k3o13Glow, k3o14Glow,
                  k3o15Glow, k3o16Glow, k3o17Glow, k3o19Glow},
                 k3Elements, k3GlowElements, k3TargetElements, k3CurrentElement);
    k3TargetElementsHints = {k3Target1};
    k3TargetElementsHintsInactive = {};
    // The third board waits for its knight, which lies elsewhere in the keep.
    k3CurrentElement = nullptr;

    knights::lay(plans[3], k4oList,
                 {k4o1Glow, k4o2Glow, k4o3Glow, k4o4Glow, k4o5Glow, k4o6Glow, k4o8Glow, k4o9Glow, k4o10Glow, k4o11Glow,
                  k4o12Glow, k4o13Glow, k4o14Glow, k4o15Glow, k4o16Glow, k4o17Glow, k4o18Glow, k4o19Glow, k4o20Glow},
                 k4Elements, k4GlowElements, k4TargetElements, k4CurrentElement);
    k4TargetElementsHints = k4TargetList;
    k4TargetElementsHintsInactive = {k4Target2Inactive, k4Target3Inactive, k4Target4Inactive, k4Target5Inactive,
                                     k4Target6Inactive};
    // Comes after all the lists are filled, since `boards` is built from those fields. The third
    // board is started here without a knight, and once more in `onTap` when the knight is set
    // down.
    for (const KnightBoard& board : boards()) board.start();
}

void Level13::initSounds() {
    for (Element* dial : fdList) dial->soundSlide = looping(AudioLib::stoneSlide);
    frontDoor2->soundSlide = looping(AudioLib::hugeStoneSlide, 70, 90);
    puzzleCoverLid->soundSlide = looping(AudioLib::stoneCaseSlide, 90, 150);
    bridge2->soundSlide = looping(AudioLib::hugeStoneSlide, 70, 100);
    for (const ElementList* figures : {&k1oList, &k2oList, &k3oList, &k4oList})
        for (Element* figure : *figures) figure->soundActivate = Sound(AudioLib::stoneClickShort);
    for (const ElementList* glows : {&k1GlowElements, &k2GlowElements, &k3GlowElements, &k4GlowElements})
        clicksWhenLit(*glows);
    for (Element* wheel : LRotationList) wheel->soundSlide = looping(AudioLib::stoneSlide, 5, 30);
    buttonLift->soundSlide = looping(AudioLib::stoneSlide, 50, 100);
    movingMiddleUpFloor->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (Element* lever : {l1Up, l2Up, l3Up, l3Down, l2Down, l1Down})
        lever->soundSlide = looping(AudioLib::lever, 50, 70, 0.6f);
    for (Element* button : bList) button->soundSlide = looping(AudioLib::stoneSlide, 20, 70);
    for (Element* piece : {r1o2, r1o1, r1o3, r2o3, r2o1, r2o2, r3o2, r3o1, r3o3})
        piece->soundSlide = looping(AudioLib::stoneCaseSlide, 100, 200, 0.6f);
    for (Element* pillar : rObjects) pillar->soundSlide = looping(AudioLib::hugeStoneSlide, 30, 170);
    for (Element* lock : {lock1, lock3, lock4}) lock->soundSlide = looping(AudioLib::stoneCaseSlide, 100, 200);
    for (Element* lid : chestLid_List) lid->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.7f);
    door2->soundSlide = looping(AudioLib::hugeStoneSlide, 100, 200);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 200, 0.6f);
}

// Drags

void Level13::onDrag(InteractionEventType type) {
    // A dial follows the finger across: a pull to the right turns it up.
    for (const ElementList* dials : {&fdList, &LRotationList})
        for (Element* dial : *dials) dragHandle(type, dial, {-0.3f, 0});
    const bool commit = type == InteractionEventType::DragEnd;
    const auto lidAbove = [](Element* lid) {
        // Goes by the committed value, not the current one, so a lid that only passes 0.6 in
        // mid-drag is not fixed yet. Let go at 0.5 it can still be dragged; at 0.7 it is stamped
        // and takes no more drags.
        if (lid->commited > LidOpensAbove && stampOnce(lid)) lid->usable = false;
    };
    // The second and the fourth lids lift upwards; the third slides aside to the left.
    if (dragHandle(type, chestLid_2, {0, -1})) lidAbove(chestLid_2);
    if (chestLid_3->focused) {
        // The sign follows the drag difference, which grows to the left: the dials need a negative
        // factor to turn up on a pull to the right, while this lid takes the difference as it is.
        stateOffset(chestLid_3, CameraControls::difference.x, commit);
        lidAbove(chestLid_3);
        // Tested on the current value, so the sand starts while the lid is still being drawn. The
        // flag is saved, which keeps the sand from playing again after a load.
        if (!didParticles && chestLid_3->current > 0.3f) {
            didParticles = true;
            if (pParticlesSand) pParticlesSand->play();
        }
    }
    if (dragHandle(type, chestLid_4, {0, -1})) lidAbove(chestLid_4);
}

// Taps

bool Level13::wayIsOpen() {
    // Just these two zooms are held back here, by the bridge that the second board moves and the
    // door that the four locks open. The way in at the front gate is held back by `usable`
    // instead.
    if (overTheBridgeZoom->focused) return wasStamped(bridge2);
    if (secretDoorZoom->focused) return wasStamped(door1);
    return true;
}

void Level13::onTap() {
    if (wayIsOpen()) followZooms(zooms);

    // The knight and the key close their quests only once they are in hand: with a full bag they stay where they lie.
    pickUp(item_block3, Items::Block, Quest::GetKnightPiece);
    // The test for a missing knight keeps the block from being placed twice.
    if (usedOn(Items::Block, blockPlacement) && !k3CurrentElement) {
        blockPlacement->visible = false;
        // Squares are numbered from 1 and the list from 0, so the start square 16 is index 15. The
        // current element must be set before the board is started again below.
        k3CurrentElement = k3Elements[std::size_t(plans[2].start - 1)];
        k3CurrentElement->visible = true;
        boards()[2].start();
        CameraControls::removeUsedItem();
        solveQuest(Quest::UseKnightPiece);
    }
    pickUp(item_portalKeyPickup, Items::Key, Quest::GetKey);
    portalEnding.enterIfTapped();
    placeTheKey();

    // Pressed once more, the raised button takes the floor down, and there is no way back up.
    if (buttonLift->focused) {
        // `onUpdate` capped the button at 0.5 when the wheels were solved, so the cap has to go
        // before the button can travel the rest of the way. Once the floor has come down to 1,
        // `onUpdate` switches the camera.
        buttonLift->max = 1;
        if (stampNow(buttonLift, 1)) {
            stampNow(movingMiddleUpFloor, 0.25f, 0.75f);
            CameraControls::limitCameraStackFromHere();
        }
    }
    tapMachine();
    tapBoards();
}

void Level13::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

void Level13::tapMachine() {
    const std::array<std::array<Element*, 3>, 3> controls = pillarControls();
    for (int pillar = 0; pillar < 3; ++pillar) {
        // The row is the pillar's index, not the lever's number: row 0 holds `l2Down`, `l2Up` and
        // `b2`, which work the pillar `r1`.
        const auto& [down, up, button] = controls[std::size_t(pillar)];
        Element* tapped = down->focused ? down : up->focused ? up : button->focused ? button : nullptr;
        if (!tapped) continue;
        // Sends the control to its other end, so a lever or button swings over and back on
        // successive taps. It moves even when the pillar has no further stop that way.
        stampNow(tapped, tapped->current < 0.5f ? 1 : -1);
        if (tapped == button)
            setNextRObjectHotspot(pillar);
        else
            setNextRHotspot(pillar, tapped == up);
        break;
    }

    // The levers also listen for the secret. A pull out of turn starts again: from the first lever if it was that one.
    const int member = Elements(secretSequence).focusedIndex();
    // The buttons are not in the sequence, so pressing one between two pulls leaves the count as
    // it is.
    if (member < 0) return;
    // With two pulls right the index is 2: `l3Down` (member 2) makes it 3, `l2Down` (member 0)
    // makes it 1, and any other lever makes it 0. After the sixth right pull it stands at 6, which
    // no member equals, so the next pull starts over.
    currentSecretIndex = member == currentSecretIndex ? member + 1 : member == 0 ? 1 : 0;
    if (currentSecretIndex == int(secretSequence.size()) && stampOnce(flap, 1, 0.5f)) {
        reward({.camera = camActionFlap, .duration = 2, .delay = 0.25f, .opens = {note3}});
    }
}

void Level13::tapBoards() {
    // The board is known by the camera in use, so a tap reaches a board only from that board's own
    // close view.
    const Element* camera = CameraControls::getCurrentCamera();
    const std::array<KnightBoard, 4> all = boards();
    Element* const cameras[] = {camk1, camk2, camk3, camk4};
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (camera != cameras[k]) continue;
        // The second board lies under its lid until the first is solved.
        if (k == 1 && !wasStamped(puzzleCoverLid)) return;
        if (!all[k].tap()) return;
        if (k == 0) {
            reward({.door = puzzleCoverLid,
                    .doorDelay = 0.75f,
                    .camera = camActionk1,
                    .duration = 2,
                    .delay = 0.25f,
                    .quest = Quest::SolveKnight1});
        } else if (k == 1) {
            reward({.door = bridge2,
                    .doorDelay = 2,
                    .camera = camActionk2,
                    .duration = 2,
                    .delay = 0.25f,
                    .quest = Quest::SolveKnight2});
        } else {
            stampNow(k == 2 ? lock3 : lock4, 1, 0.5f);
            // Follows the stamp, so that the lock just won is already counted when `showLocks`
            // chooses how long to linger.
            showLocks();
            solveQuest(k == 2 ? Quest::SolveKnight3 : Quest::SolveKnight4);
        }
        return;
    }
}

/// The cut-away to the locks lingers when the lock that it shows is the last of the four.
void Level13::showLocks() {
    // Asks for the stamp and not for `current == 1`, because the newest lock has been stamped with
    // a delay and has not finished turning.
    const bool all = std::ranges::all_of(lockList, [](const Element* lock) { return wasStamped(lock); });
    reward({.camera = camActionLocks, .duration = all ? 3.0f : 2.0f});
}

void Level13::setNextRHotspot(int elementIndex, bool up) {
    const Element* pillar = rObjects[std::size_t(elementIndex)];
    const Hotspot*& next = rObjectsNextHotspots[std::size_t(elementIndex)];
    // Up runs towards 0: a pillar at 1 goes to 0.5 and then to 0, and down goes the other way. A
    // pillar between stops, or at the end of its travel, matches no line and keeps the target it
    // had.
    if (up) {
        if (pillar->current == 1) next = &hotspots3[1];
        if (pillar->current == 0.5f) next = &hotspots3[0];
    } else {
        if (pillar->current == 0) next = &hotspots3[1];
        if (pillar->current == 0.5f) next = &hotspots3[2];
    }
}

void Level13::setNextRObjectHotspot(int rotationIndex) {
    if (rotationIndex < 0 || rotationIndex > 2) return;
    const float at = rObjects[std::size_t(rotationIndex)]->current;
    // The button turns the ring that the pillar's height brings level with it: the first at 1, the
    // second at 0.5, the third at 0. Between stops the result is -1 and the press turns nothing.
    const int piece = closeEnough(at, 1) ? 0 : closeEnough(at, 0.5f) ? 1 : closeEnough(at, 0) ? 2 : -1;
    if (piece < 0) return;
    const ElementList& pieces = rotationIndex == 0 ? r1Objects : rotationIndex == 1 ? r2Objects : r3Objects;
    if (const Hotspot* next = getHotspot4(pieces[std::size_t(piece)]))
        rPieceNextHotspots[std::size_t(rotationIndex)][std::size_t(piece)] = next;
}

const Hotspot* Level13::getHotspot4(const Element* element) {
    // The last stop is not searched, as it has none after it; a ring at 0.75 gets the stop at 1,
    // and `movePillars` then sets it back to 0. A ring in mid-turn gives null, so the caller
    // leaves its target alone.
    for (std::size_t stop = 0; stop < 4; ++stop)
        if (closeEnough(element->current, hotspots4[stop].position)) return &hotspots4[stop + 1];
    return nullptr;
}

void Level13::checkIfRotationsSolved() {
    for (std::size_t p = 0; p < 3; ++p) {
        // The pillars must stand at their answers as well as the rings. Since a button reaches one
        // ring at a time, `r1` has to visit 1, 0.5 and 0 to set its rings to 0.5, 0.25 and 0.25,
        // and must end at 0.
        if (!closeEnough(rObjects[p]->current, pillarAnswer[p])) return;
        const ElementList& pieces = p == 0 ? r1Objects : p == 1 ? r2Objects : r3Objects;
        for (std::size_t i = 0; i < 3; ++i)
            if (ringAnswer[p][i] >= 0 && !closeEnough(pieces[i]->current, ringAnswer[p][i])) return;
    }
    solveQuest(Quest::SolvePillars);
    // This stamp also ends the checking, because `onUpdate` calls this method only while `lock1`
    // is unstamped.
    stampNow(lock1, 1, 0.5f);
    stampNow(lock2, 1, 0.5f);
    showLocks();
}

// Frames

void Level13::onUpdate() {
    // Snapping comes before the tests below, which compare the dials and wheels with their stops
    // by exact equality.
    snapReleased(fdList, hotspots4, 0.1f);
    snapReleased(LRotationList, hotspots4, 0.1f);

    if (!wasStamped(frontDoor1) && fd1->current == frontDoorAnswer[0] && fd2->current == frontDoorAnswer[1] &&
        fd3->current == frontDoorAnswer[2] && fd4->current == frontDoorAnswer[3]) {
        stampAll({frontDoor1, frontDoor2});
        frontInZoom->usable = true;
        solveQuest(Quest::OpenFirstDoor);
    }
    // `usable` doubles as the latch: the wheels are switched off as soon as they all stand at 0,
    // so the reward is given once.
    if (LRotation1->usable && std::ranges::all_of(LRotationList, [](const Element* w) { return w->current == 0; })) {
        setUsable(LRotationList, false);
        buttonLift->max = 0.5f;
        reward({.door = buttonLift,
                .direction = 0.5f,
                .doorDelay = 0.75f,
                .camera = camActionChestForward,
                .duration = 2,
                .delay = 0.5f,
                .quest = Quest::OpenLiftButton,
                .opens = {buttonLift}});
    }
    if (!wasStamped(lock1)) checkIfRotationsSolved();
    // The flag is saved, so loading a game with the floor already down does not push the camera
    // again.
    if (!didTrapdorCameraSwitch && closeEnough(movingMiddleUpFloor->current, 1, 0.001f)) {
        didTrapdorCameraSwitch = true;
        CameraControls::pushCamera(camTrapdorDown);
        CameraControls::limitCameraStackFromHere();
    }
    // Runs before `movePillars`, so that a restored machine takes up its turn in the same frame.
    settleMachine();
    movePillars();
    // The doors wait until each lock has turned fully to 1, not just until it has been stamped.
    if (std::ranges::all_of(lockList, [](const Element* lock) { return lock->current == 1; })) stampAll({door1, door2});
    portalEnding.update();
}

void Level13::movePillars() {
    const float step = Time::delta();
    for (std::size_t i = 0; i < 3; ++i) {
        const Hotspot*& next = rObjectsNextHotspots[i];
        if (!next) continue;
        moveTowardsHotspot(rObjects[i], next, step);
        // A reached target is cleared, which leaves the pillar at rest until the next pull.
        if (rObjects[i]->current == next->position) next = nullptr;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t p = 0; p < 3; ++p) {
            const Hotspot*& next = rPieceNextHotspots[p][i];
            if (!next) continue;
            Element* piece = (p == 0 ? r1Objects : p == 1 ? r2Objects : r3Objects)[i];
            moveTowardsHotspot(piece, next, step);
            // Compared before the reset below: a ring that arrives at 1 becomes 0, which would no
            // longer match its target.
            if (piece->current != next->position) continue;
            // A whole turn looks like none, and counts as none.
            if (piece->current == 1) piece->current = 0;
            next = nullptr;
        }
    }
}

// The turns in hand are not saved: a machine left in mid-turn finishes the turn that it had begun.
void Level13::settleMachine() {
    // Reads and clears the flag in one step, so the settling runs once after a load, not in each
    // frame.
    if (!std::exchange(machineToSettle, false)) return;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!onAStop(rObjects[i]->current, 0.5f)) rObjectsNextHotspots[i] = stopAhead(rObjects[i], hotspots3);
        const ElementList& pieces = i == 0 ? r1Objects : i == 1 ? r2Objects : r3Objects;
        // A ring saved at 0.4 on its way from 0.25 gets 0.5 as its target again; one saved on a
        // stop is left at rest.
        for (std::size_t j = 0; j < 3; ++j)
            if (!onAStop(pieces[j]->current, 0.25f)) rPieceNextHotspots[i][j] = stopAhead(pieces[j], hotspots4);
    }
}

void Level13::fields(SaveBlock& block) {
    block.field(didParticles);
    block.field(didTrapdorCameraSwitch);
    for (const ElementList* list : {&rObjects, &r1Objects, &r2Objects, &r3Objects}) ownElementList(block, *list);
    // Each board in the order of its fields; the third waits for its knight until it is brought.
    const std::array<KnightBoard, 4> all = boards();
    for (std::size_t k = 0; k < all.size(); ++k) all[k].fields(block, k == 2);
    ownElementList(block, secretSequence);
    // The upper bound is the full length, since the index stays at 6 once the sequence has been
    // completed.
    block.ranged(currentSecretIndex, 0, int(secretSequence.size()));
    // `init` clears this flag, so a load has to come after it. The turn itself is worked out in
    // the next `onUpdate`, from the restored positions.
    if (block.loading()) machineToSettle = true;
}

} // namespace tolvane
