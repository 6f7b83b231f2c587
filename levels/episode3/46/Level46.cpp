/*
 * Builds the level's lamp-and-stud boards and its pointer tables from constant plans, and runs the
 * chain of doors, keys and lift between them. Events reach the puzzles and drag handlers first;
 * onUpdate then reads the solved flags, stamps and element states, and opens what they have
 * earned. A stamp on a door or cover doubles as the mark that its step is done, so a reward is not
 * given again and an item behind a door cannot be taken early. Zooms switched off in initState are
 * switched on one by one as the steps are passed. The puzzles must be built before an event or a
 * save reaches them.
 */
#include "levels/episode3/46/Level46.h"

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

/// A stud of a board, by its column and row on the grid.
constexpr Vec2 stud(int column, int row) {
    // Stud (2, 1) lies two pitches to the right of the origin and one up.
    return {float(column) * Level46::StudPitch, float(row) * Level46::StudPitch};
}
/// The middle of the cell whose lower left stud this is.
constexpr Vec2 cell(int column, int row) {
    // Cell (1, 0) has its middle at 1.5 pitches across and 0.5 up, equally far from studs (1, 0),
    // (2, 0), (1, 1) and (2, 1).
    return stud(column, row) + Vec2{Level46::StudPitch / 2, Level46::StudPitch / 2};
}
/// The lamps of a ring about a cell's middle: one in it, two side by side, three in a triangle.
std::vector<Vec2> lamps(Vec2 middle, int count) {
    // The offsets in each layout cancel out, so the lamps' average is the cell's middle, and
    // ringMiddle relies on that. For three lamps the heights are -0.252, -0.252 and 0.504, which
    // add up to zero. Keep this balance when changing a layout.
    constexpr float Apart = 0.42f;
    if (count == 1) return {middle};
    if (count == 2) return {middle - Vec2{Apart, 0}, middle + Vec2{Apart, 0}};
    // Any count other than one or two ends here and gives three lamps.
    return {middle + Vec2{-Apart, -Apart * 0.6f}, middle + Vec2{Apart, -Apart * 0.6f}, middle + Vec2{0, Apart * 1.2f}};
}

Sound once(const SoundEffect& effect) {
    return Sound(effect, false);
}

} // namespace

// The first stud of each board lies on a corner of the first ring's cell, so that a ring reaches the four studs of its
// cell and no other. The tower's board is the first lesson: a stud that two rings share fills both. In the left house
// the lone ring shares two studs with a ring of two that shares two more with another; in its back room a ring of
// three between two lone rings leaves a single way to fill them all, and two studs that no ring reaches.
const std::array<Level46::MineBoard, 3> Level46::mineBoards{
    MineBoard{{stud(0, 0), stud(1, 0), stud(2, 0), stud(3, 0), stud(0, 1), stud(1, 1), stud(2, 1), stud(3, 1),
               stud(0, 2), stud(1, 2), stud(2, 2), stud(3, 2), stud(1, 3), stud(2, 3)},
              {lamps(cell(0, 0), 1), lamps(cell(1, 1), 2)},
              {6, 11}},
    MineBoard{{stud(0, 0), stud(1, 0), stud(2, 0), stud(3, 0), stud(4, 0), stud(0, 1), stud(1, 1), stud(2, 1),
               stud(3, 1), stud(4, 1), stud(1, 2), stud(2, 2), stud(3, 2)},
              {lamps(cell(0, 0), 1), lamps(cell(1, 0), 2), lamps(cell(2, 1), 2)},
              {1, 3, 8, 13}},
    MineBoard{{stud(0, 0), stud(1, 0), stud(2, 0), stud(3, 0), stud(0, 1), stud(1, 1), stud(2, 1), stud(3, 1),
               stud(0, 2), stud(1, 2), stud(2, 2), stud(3, 2)},
              {lamps(cell(0, 0), 1), lamps(cell(1, 0), 3), lamps(cell(2, 0), 2), lamps(cell(1, 1), 1)},
              {2, 3, 7}},
};

// Where two capsules stand in one line from a pointer, that pointer fills both: the third and fourth tables ask for
// more capsules than they have pointers.
const std::array<Level46::AimBoard, 4> Level46::aimBoards{
    AimBoard{{{-3, -1.5f}, {3, -1.5f}}, {0.25f, 0.75f}, {{-1.5f, 3}, {1.5f, 3}}, {1, 1}, {0, 1}, {0, 1}},
    AimBoard{{{-4, -3}, {0, -3}, {4, -3}}, {0, 0.25f, 0.5f}, {{-2.5f, 3}, {2.5f, 3}}, {1, 2}, {0, 1, 1}, {1, 1, 1}},
    AimBoard{{{-4, -4}, {4, -4}}, {0, 0.25f}, {{-2, 0}, {2, 0}, {0, 4}}, {1, 1, 2}, {2, 2}, {2, 2}},
    AimBoard{{{-6, -2}, {6, -2}, {-2, -4}, {2, -4}, {0, -7.5f}, {-7, -5.5f}, {7, -5.5f}},
             {0.75f, 0.75f, 0.75f, 0, 0.5f, 0, 0.5f},
             {{-4.5f, 1}, {4.5f, 1}, {-3, 4}, {3, 4}, {-6, 6}, {0, -1}},
             {1, 1, 2, 2, 1, 2},
             {2, 3, 2, 3, 4, 5, 5},
             {2, 3, 2, 3, 5, 5, 5}},
};

Vec2 Level46::ringMiddle(const MineBoard& board, std::size_t ring) {
    // The plan stores lamps and not middles, so the middle is won back as their average. A ring
    // without lamps would divide by zero.
    Vec2 sum;
    for (Vec2 lamp : board.rings[ring]) sum = sum + lamp;
    return sum * (1.0f / float(board.rings[ring].size()));
}

float Level46::reach(const MineBoard& board) {
    // The first lamp stands for the ring's middle here, which holds because the first ring of
    // every board has a single lamp. A first ring of two or three would measure to a lamp off the
    // centre.
    return length(board.studs.front() - board.rings.front().front()) + 1;
}

float Level46::bearing(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // The angle is counted in whole turns and shifted by half a turn, so zero points left, 0.25
    // down, 0.5 right and 0.75 up.
    const float turns = maths::atan2(way.y, way.x) / (2 * Pi) - 0.5f;
    // Taking off the floor brings the result into the range from 0 up to but not including 1.
    // Pointing right gives -0.5 before this line and 0.5 after it.
    return turns - std::floor(turns);
}

MinePuzzle& Level46::mine(int number) {
    std::optional<MinePuzzle>* puzzles[] = {&minePuzzle1, &minePuzzle2, &minePuzzle3};
    // Numbers run from 1 to 3 and are not checked. The second dereference opens the optional, so
    // buildPuzzles must have filled it before the first call.
    return **puzzles[number - 1];
}

AimPuzzle& Level46::aim(int number) {
    std::optional<AimPuzzle>* puzzles[] = {&aimPuzzle1, &aimPuzzle2, &aimPuzzle3, &aimPuzzle4};
    // The same rules hold as for mine, with numbers from 1 to 4.
    return **puzzles[number - 1];
}

// Needs no built puzzle, unlike aim: buildPuzzles calls it to make the puzzles, and initSounds to
// give the pointers their sound.
const ElementList& Level46::aimPointers(int number) {
    const ElementList* lists[] = {&p1bRList, &p2bRList, &p3bRList, &p4bRList};
    return *lists[number - 1];
}

const ElementList& Level46::aimCapsules(int number) {
    const ElementList* lists[] = {&p1bCList, &p2bCList, &p3bCList, &p4bCList};
    return *lists[number - 1];
}

ElementList Level46::mineLamps(int number, std::size_t ring) {
    // The groups must stand in the order of the rings in mineBoards, with as many lamps as the
    // plan gives them: the third row is one, three, two, one. Rows with fewer than four rings end
    // in empty lists, which are not asked for because buildPuzzles counts the rings by the plan.
    const ElementList groups[3][4] = {
        {mine1LightList, mine1Light2_List},
        {m2SoloList, m2double1_List, m2double2_List},
        {{m3Solo1_1}, m3triple1_List, m3double1_List, {m3Solo1_2}},
    };
    return groups[number - 1][ring];
}

void Level46::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMid, camMiddle2}, CameraType::LookX100);
    setCameraType({camFork0, camFork2, camHouseL, camHouseR}, CameraType::LookX50);
    setCameraType({camP1b, camP2b, camP3b, camP4b}, CameraType::LookCraneHorizontal);
    camP1b->cameraCrane = empP1b;
    camP2b->cameraCrane = empP2b;
    camP3b->cameraCrane = empP3b;
    camP4b->cameraCrane = empP4b;
    initItems(itemKinds);
    // This builds the puzzles, so it has to come before anything that goes through mine or aim.
    initState();
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    closePortalWithItsEffect(portalGate, zadnji, "portalT3Effect");
    CameraControls::pushCamera(camStart);

    initSounds();
    registerPortalSounds(portalGate, portalKeyPlaced, zadnji);
    // Most entries name a zoom and its sound. Those with two cameras cover moves made without a
    // zoom, such as the turn that driveTheLift pushes at the top and the way through the portal
    // that onTap starts.
    initFootsteps(zooms,
                  {
                      {nullptr, camStart, AudioLib::rockWalk}, {p1aZoom, AudioLib::snowWalk},
                      {startLeftZoom, AudioLib::rockWalk},     {goInStartLeftZoom, AudioLib::rockWalk},
                      {startPuzzleZoom, AudioLib::rockWalk},   {topGoDownZoom, AudioLib::rockRun},
                      {startRightOutZoom, AudioLib::snowWalk}, {startMidZoom, AudioLib::snowWalk},
                      {goMiddleZoom, AudioLib::snowRockWalk},  {goLeftZoom, AudioLib::snowWalk},
                      {houseLDoorZoom, AudioLib::snowWalk},    {goInHouseZoom, AudioLib::rockWalk},
                      {roomLItemZoom, AudioLib::rockWalk},     {houseRDoorZoom, AudioLib::snowWalk},
                      {houseLZoom, AudioLib::rockWalk},        {p2aZoom, AudioLib::rockWalk},
                      {houseLItemZoom, AudioLib::rockWalk},    {p3aZoom, AudioLib::rockWalk},
                      {goRightZoom, AudioLib::snowWalk},       {right1Zoom, AudioLib::snowWalk},
                      {right2Zoom, AudioLib::snowWalk},        {goInHouse2Zoom, AudioLib::rockWalk},
                      {roomRItemZoom, AudioLib::rockWalk},     {houseRZoom, AudioLib::rockWalk},
                      {p3bZoom, AudioLib::rockWalk},           {p4bZoom, AudioLib::rockWalk},
                      {houseRItemZoom, AudioLib::rockWalk},    {goElevatorZoom, AudioLib::snowRockWalk},
                      {elevInsideZoom, AudioLib::rockWalk},    {camInElevator, camElevatorTurn, AudioLib::rockWalk},
                      {portalZoom, AudioLib::rockWalk},        {camPortal, camPortalThrough, AudioLib::rockWalk},
                  });
}

void Level46::initState() {
    setVisible({keyPlaced, hexPlaced, trianglePlaced, keyPlacedStart2, portalKeyPlaced, zadnji}, false);
    buildPuzzles();
    hotspots3 = regularHotspots(2);
    hotspots7 = regularHotspots(6);
    doorMech->repeatMode = RepeatMode::Repeat;
    // The wheel starts away from stop 0, so the bolts cannot be drawn until the player has turned
    // it there.
    currentToHotspot(doorMech, hotspots7[2]);
    // Each of these is switched on again by the step that opens its way: the front and house zooms
    // by their doors, the gate by the placed portal key, the note by the drawer. An entry added
    // here needs such a place too, or it stays dead.
    setUsable({goInStartLeftZoom, topGoDownZoom, startRightOutZoom, sRZoom1, goMiddleZoom, goInHouseZoom,
               goInHouse2Zoom, houseLZoom, houseRZoom, elevInsideZoom, portalGate, note3},
              false);
}

void Level46::buildPuzzles() {
    const ElementList* studs[] = {&mine1bList, &mine2bList, &mine3bList};
    std::optional<MinePuzzle>* mines[] = {&minePuzzle1, &minePuzzle2, &minePuzzle3};
    for (int number = 1; number <= 3; ++number) {
        const MineBoard& plan = mineBoards[std::size_t(number - 1)];
        ElementGrid rings;
        for (std::size_t ring = 0; ring < plan.rings.size(); ++ring) rings.push_back(mineLamps(number, ring));
        const ElementList& buttons = *studs[number - 1];
        // The radius is measured in the scene, from the first button to the first lamp of the
        // first ring, and then serves the whole board. The first button must therefore be a corner
        // of that ring, and the ring's single lamp must sit in its middle.
        const float radius =
            distance(buttons.front()->gameObject->position(), rings.front().front()->gameObject->position());
        mines[number - 1]->emplace(buttons, rings, radius);
        std::vector<int> counts;
        // The number of lamps in a ring is the number of its studs to be pressed. The third board
        // gives 1, 3, 2, 1, which studs 2, 3 and 7, counted from one, fulfil: 2 lies in the first
        // two rings, 3 in the second and third, 7 in the last three.
        for (const auto& ring : plan.rings) counts.push_back(int(ring.size()));
        (*mines[number - 1])->registerSolution(counts);
    }
    std::optional<AimPuzzle>* aims[] = {&aimPuzzle1, &aimPuzzle2, &aimPuzzle3, &aimPuzzle4};
    for (int number = 1; number <= 4; ++number) {
        const AimBoard& plan = aimBoards[std::size_t(number - 1)];
        const ElementList& pointers = aimPointers(number);
        // The pointers are put in their starting places before the puzzle is made from them. The
        // plan must have a start for every pointer in the list, as the index is not checked.
        for (std::size_t i = 0; i < pointers.size(); ++i) stateSet(pointers[i], plan.starts[i], true);
        aims[number - 1]->emplace(pointers, aimCapsules(number), plan.heights);
    }
}

void Level46::initSounds() {
    setSlideSound(p4bCover, AudioLib::rockSlide_02_T3);
    setSlideSound({keyPlacedStart2, item_keyPlacedStart, doorMechL, doorMechR}, AudioLib::rockSlide_03_T3);
    for (int number = 1; number <= 4; ++number) setSlideSound(aimCapsules(number), AudioLib::rockSlide_03_T3);
    setSlideSound({noteHider, handle, triangleItemDoor, hexItemDoor, portalKeyItemDoor, triangleDoor},
                  AudioLib::rockSlide_04_T3);
    setSlideSound({doorEntrance, doorTopSmall, roomLDoor, roomRDoor, doorHouseR, empP4bBase, p3aCover},
                  AudioLib::rockSlide_05_T3);
    setSlideSound(doorMech, AudioLib::rockSlide_07_T3);
    for (int number = 1; number <= 4; ++number) setSlideSound(aimPointers(number), AudioLib::rockSlide_07_T3);
    holderElevator->soundSlide = once(AudioLib::weirdMotor);
    setActivateSound({doorFrontMain, doorFrontRight, doorHouse1}, AudioLib::doorLarge_01_T3);
    setActivateSound({keyPlacedStart2, item_keyPlacedStart, keyPlaced, hexPlaced, trianglePlaced},
                     AudioLib::useSmall_01_T3);
    setActivateSound(doorElevatorFront, AudioLib::rockSlide_05_T3);
    for (const ElementList* studs : {&mine1bList, &mine2bList, &mine3bList})
        setActivateSound(*studs, AudioLib::rockDragShort);
}

void Level46::onEveryEvent(InteractionEventType type) {
    // Every puzzle sees every event, whichever camera is in use. The results are picked up later,
    // in rewardSolvedPuzzles and openTheDrawer.
    for (int number = 1; number <= 3; ++number) mine(number).process(type);
    for (int number = 1; number <= 4; ++number) aim(number).process(type);
}

void Level46::onDrag(InteractionEventType type) {
    // All four handlers get every drag. The lock and the lift check for focus themselves, while
    // the door and the handle go by what dragHandle returns.
    pullTheEntranceDoor(type);
    turnTheHandle(type);
    workTheLock(type);
    driveTheLift(type);
}

void Level46::pullTheEntranceDoor(InteractionEventType type) {
    if (!dragHandle(type, doorEntrance, {0, 0.5f}) || type != InteractionEventType::DragEnd) return;
    // The door is judged when the finger lifts, not during the pull. Let go at or below LetGoAt,
    // it opens no way and solves no quest.
    if (doorEntrance->current > LetGoAt && stampNow(doorEntrance, 1)) {
        doorEntrance->usable = false;
        goInStartLeftZoom->usable = true;
        solveQuest(Quest::OpenDoor);
    }
}

void Level46::turnTheHandle(InteractionEventType type) {
    if (!dragHandle(type, handle, {-0.5f, 0}) || type != InteractionEventType::DragEnd) return;
    // This merely fixes the handle in place. The room's door follows in onUpdate, which looks at
    // the handle's position and waits until it is no longer held.
    if (handle->current > LetGoAt) {
        stampNow(handle, 1);
        handle->usable = false;
    }
}

// The bolts draw only while the wheel rests on its first stop; anywhere else, a pull on either turns the wheel.
void Level46::workTheLock(InteractionEventType type) {
    const bool release = type == InteractionEventType::DragEnd;
    const bool onFirstStop = selectedHotspot(doorMech, hotspots7) == 0;
    // A bolt follows the sideways pull at half its length. The two gains have opposite signs, so
    // the bolts are drawn in opposite directions.
    const auto drawBolt = [&](Element* bolt, Element* grip, float gain) {
        stateOffset(bolt, CameraControls::difference.x * gain, release);
        // A bolt is decided on release. Past LetGoAt it is stamped and its grip hidden; onUpdate
        // opens the house once both bolts bear a stamp and have come to rest.
        if (!release || bolt->current <= LetGoAt) return;
        stampNow(bolt, 1);
        bolt->usable = false;
        grip->visible = false;
    };
    if (doorMechLMove->focused && onFirstStop)
        drawBolt(doorMechL, doorMechLMove, 0.5f);
    else if (doorMechRMove->focused && onFirstStop)
        drawBolt(doorMechR, doorMechRMove, -0.5f);
    else if (doorMechLMove->focused || doorMechRMove->focused)
        stateOffset(doorMech, CameraControls::difference.y * 0.5f, release);
}

// Held low, the lever drives the lift up, the faster the further the finger has gone; at the top it lets go, and the
// view turns to the portal's ledge.
void Level46::driveTheLift(InteractionEventType type) {
    if (!leverElevator->focused) return;
    // The first 0.1 of the pull does nothing, and the rate stops growing at a pull of 0.5. A pull
    // of 0.3 gives 0.2 * 0.002 = 0.0004, and one of 0.8 is held to 0.0008.
    const float rate = std::min(std::max((std::abs(CameraControls::difference.y) - 0.1f) * 0.002f, 0.0f), 0.0008f);
    stateOffset(leverElevator, CameraControls::difference.y, type == InteractionEventType::DragEnd);
    // Low values of the lever mean up and high ones down; between the two limits the lift stands
    // still. At the top rate and a deltaTime of 1/60, one call moves it by 0.0008 * 120 / 60 =
    // 0.0016.
    if (leverElevator->current < LeverUp)
        stateOffset(holderElevator, rate * LevelTime::deltaTime * 120, true);
    else if (leverElevator->current > LeverDown)
        stateOffset(holderElevator, rate * LevelTime::deltaTime * -120, true);
    // The exact comparison needs the lift's state to stop at 1 and not run past it. Dropping the
    // lever's focus makes the next drag return at the top of this method, so the camera is not
    // pushed a second time.
    if (holderElevator->current == 1 && leverElevator->current < LeverUp) {
        CameraControls::pushCamera(camElevatorTurn);
        leverElevator->focused = false;
    }
}

void Level46::onTap() {
    followZooms(zooms);
    // The gate becomes usable when the portal key is placed, so the level cannot be finished by a
    // tap before that.
    if (portalGate->focused) CameraControls::finishLevel(camPortalThrough);
    pickUpItems();
    useItems();
}

void Level46::pickUpItems() {
    // The stamp is tested first, so pickUp is not even tried while the door is shut. The same
    // order guards the hex, the triangle and the portal key.
    if (wasStamped(triangleItemDoor) && pickUp(keyPickup, Items::Key)) {
        keyPickup->visible = false;
        solveQuest(Quest::GetBowtie);
    }
    if (wasStamped(hexItemDoor) && pickUp(hexPickup, Items::Hex)) {
        hexPickup->visible = false;
        solveQuest(Quest::GetHex);
    }
    if (wasStamped(triangleDoor) && pickUp(trianglePickup, Items::Triangle)) {
        trianglePickup->visible = false;
        solveQuest(Quest::SolveMine3GetTriangle);
    }
    // Taking the key from inside unbars the side door; the key's hook is then empty.
    if (item_keyPlacedStart->visible && pickUp(keyInsideTake, Items::FrontKey)) {
        stampNow(doorFrontRight, 1);
        setUsable({startRightOutZoom, sRZoom1}, true);
    }
    if (wasStamped(portalKeyItemDoor) && pickUp(portalKeyPickup, Items::PortalKey)) {
        portalKeyPickup->visible = false;
        solveQuest(Quest::SolveAim4GetKey);
    }
}

void Level46::useItems() {
    const auto used = [](Items item, const Element* place) {
        // The item must be the one in use and the place must be focused; otherwise nothing is
        // taken from the player. On a match the item is used up before its door opens.
        if (!usingItem(item) || !place->focused) return false;
        CameraControls::removeUsedItem();
        return true;
    };
    if (used(Items::Key, keyPlace)) {
        stampNow(roomRDoor, 0.9f);
        goInHouse2Zoom->usable = true;
        keyPlaced->visible = true;
    }
    if (used(Items::Hex, hexPlace)) {
        stampNow(doorHouseR, 0.9f);
        houseRZoom->usable = true;
        hexPlaced->visible = true;
    }
    if (used(Items::Triangle, trianglePlace)) {
        stampNow(doorElevatorFront, 1);
        elevInsideZoom->usable = true;
        trianglePlaced->visible = true;
    }
    if (used(Items::FrontKey, keyOutTake)) {
        // The front door does not open yet: onUpdate waits until this key has finished moving,
        // then opens it and the way to the middle.
        stampNow(keyPlacedStart2, 1.2f);
        keyPlacedStart2->visible = true;
        solveQuest(Quest::PlaceDoorKey);
    }
    if (used(Items::PortalKey, portalKeyPlace)) {
        setVisible({portalKeyPlaced, zadnji}, true);
        keepPortalEffectLit(portalKeyPlaced);
        portalGate->usable = true;
        solveQuest(Quest::PlaceTriangleUseKey);
    }
}

void Level46::onUpdate() {
    // Once the lift has left the ground, the way back is down by the lever, not through the door.
    if (CameraControls::getCurrentCamera() == camInElevator && holderElevator->current != 0)
        CameraControls::limitCameraStackFromHere();
    else
        CameraControls::unlockCameraStackLimit();
    // Runs before the checks below, so a door stamped by a reward already counts as stamped for
    // the rest of this frame.
    rewardSolvedPuzzles();
    // The zoom hangs on stampOnce's answer, so it is switched on together with the door.
    if (wasStamped(keyPlacedStart2) && !isAnimating(keyPlacedStart2) && stampOnce(doorFrontMain, 1))
        goMiddleZoom->usable = true;
    settle();
    if (wasStamped(doorMechL) && wasStamped(doorMechR) && !isAnimating(doorMechL) && !isAnimating(doorMechR) &&
        stampNow(doorHouse1, 1)) {
        houseLZoom->usable = true;
        solveQuest(Quest::OpenDoorMechanism);
    }
    // The door waits for the handle to be let go, and its own stamp keeps this from running again.
    if (handle->current > HandleOpensAt && !wasStamped(roomLDoor) && !handle->focused) {
        stampNow(roomLDoor, 1, 0.02f);
        goInHouseZoom->usable = true;
    }
    // Let go, the lever drifts back to its middle stop, at a pace that does not depend on the
    // frame rate.
    if (!leverElevator->focused) moveTowardsHotspot(leverElevator, hotspots3[1], LevelTime::deltaTime * 1.1f);
    openTheDrawer();
    keepPortalEffectLit(portalKeyPlaced);
}

void Level46::rewardSolvedPuzzles() {
    // The guard is what the reward opens, and its stamp tells that the reward has been given. This
    // helper does not set the stamp, so each caller must stamp the same guard at once, or the
    // reward would start anew every frame.
    const auto firstTime = [](bool solved, Element* guard, Element* camera, float duration, float transition = 0.5f) {
        if (!solved || wasStamped(guard)) return false;
        reward({.camera = camera, .duration = duration, .transition = transition});
        return true;
    };
    // No quest is solved here, because this one ends when the key is taken in pickUpItems. The
    // hex, triangle and portal key doors work the same way.
    if (firstTime(aimPuzzle1->solved, triangleItemDoor, camRoomLItem, 2)) stampNow(triangleItemDoor, 0.7f);
    if (firstTime(aimPuzzle2->solved, hexItemDoor, camRoomRItem, 2)) stampNow(hexItemDoor, 0.7f);
    if (firstTime(aimPuzzle3->solved, p4bCover, camP3bAction, 2)) {
        solveQuest(Quest::SolveAim3);
        stampNow(p4bCover, 1);
    }
    // The cover lifts off first, and then the larger table rises from under it.
    if (aimPuzzle3->solved && wasStamped(p4bCover) && !isAnimating(p4bCover)) stampNow(empP4bBase, 1);
    if (firstTime(aimPuzzle4->solved, portalKeyItemDoor, camHouseRItem, 2)) stampNow(portalKeyItemDoor, 0.7f);
    if (firstTime(minePuzzle1->solved, doorTopSmall, camP1Action, 1.7f)) {
        stampNow(doorTopSmall, 0.9f);
        topGoDownZoom->usable = true;
        solveQuest(Quest::SolveMine1);
    }
    if (firstTime(minePuzzle2->solved, p3aCover, camP3a, 2.5f, 1)) {
        stampNow(p3aCover, 0.5f);
        solveQuest(Quest::SolveMine2);
    }
    if (firstTime(minePuzzle3->solved, triangleDoor, camP3aAction, 2)) stampNow(triangleDoor, 0.5f);
}

void Level46::settle() {
    // While a grip is held, the wheel turns freely under the finger. Once both are free it glides
    // to a stop, which is how it comes to rest on the first one, where the bolts can be drawn.
    if (!doorMechLMove->focused && !doorMechRMove->focused)
        moveTowardsHotspot(doorMech, pickHotspot(doorMech, hotspots7), LevelTime::deltaTime * 0.5f);
}

void Level46::openTheDrawer() {
    // The drawer's stamp ends the search for good, so turning the pointers away afterwards does
    // not matter.
    if (wasStamped(noteHider)) return;
    // All four tables must have allPointedAtTwos set at the same moment. This is a separate flag
    // from solved, so solving the tables is not what is tested here.
    for (int number = 1; number <= 4; ++number)
        if (!aim(number).allPointedAtTwos) return;
    reward({.door = noteHider, .camera = camHouseRItem, .duration = 2, .opens = {note3}});
}

void Level46::fields(SaveBlock& block) {
    // The three mine puzzles go first and the four aim puzzles after them, by number. Keep this
    // order, and call this only after initState, since mine and aim need built puzzles.
    for (int number = 1; number <= 3; ++number) mine(number).fields(block);
    for (int number = 1; number <= 4; ++number) aim(number).fields(block);
}

} // namespace tolvane
