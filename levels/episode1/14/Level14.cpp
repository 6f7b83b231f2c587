/*
 * Runs the level's puzzles: taps and drags set things in motion, and a check on each frame sees
 * what has been solved. A tap picks a rotor's next stop, presses a button or breaks a wall;
 * onUpdate then moves the rotors and compares them with the answers. A stamp on an element is the
 * lasting mark that something has happened, and the checks look at it first so that a reward is
 * given once. Two chains run side by side: the first mill raises the stairs, while the ball and
 * the other three mills together bring out the bridge to the chest. init has to come first, as it
 * fills the lists and stops that the rest relies on.
 */
#include "levels/episode1/14/Level14.h"

#include "core/SaveBlock.h"
#include "engine/math/Random.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "levels/common/TurnSteps.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

/// Every rotor starts on a stop of its own other than the answer's 0, drawn by the game's generator, so that one seed
/// builds one puzzle.
void startAtRandom(const ElementList& rotors, Vec3 axis) {
    for (Element* rotor : rotors) {
        CameraControls::setElementAxis(rotor, axis, RepeatMode::Repeat, NaN, NaN);
        // The 1 taken off the range and added to the draw keeps stop 0 out and the last stop in.
        const int stop = Random::shared().below(Level14::Stops - 1) + 1;
        // Position, target and committed position are set alike, so the rotor starts at rest
        // instead of turning towards an older target.
        rotor->current = rotor->target = rotor->commited = Level14::hotspots7[std::size_t(stop)].position;
    }
}

/// The same rotors in the same order that `init` made: a save can hold no others.
void rotorList(SaveBlock& block, ElementList& rotors) {
    // The list as init made it is the yardstick. Both the count and the pointers go through local
    // variables, so a wrong value from a save meets the checks below before it can reach the
    // level.
    const ElementList made = rotors;
    int count = int(rotors.size());
    block.field(count);
    block.require(count == int(made.size()), "a rotor list has another length");
    for (Element* rotor : made) {
        Element* stored = rotor;
        block.field(stored);
        block.require(stored == rotor, "a rotor list holds another element");
    }
    rotors = made;
}

bool stopIs(const Element* rotor, int stop) {
    return Level14::twoDecimals(rotor->current) == Level14::twoDecimals(float(stop) / Level14::Stops);
}

} // namespace

// A value of 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 becomes 37.5, then 38, and
// gives 0.38. Comparisons here round both sides, so the same rule applies to each.
float Level14::twoDecimals(float value) {
    // The default rounding of the floating point unit takes halves to the even neighbour.
    return float(std::nearbyint(double(value) * 100) / 100);
}

// Lays the four rows end to end, so the third button of the second row has index 4 * 1 + 2 = 6.
// keyPattern is written in this order, and changing it would change the solution.
std::array<Element*, 16> Level14::chestButtons() {
    std::array<Element*, 16> buttons{};
    const ElementList* rows[] = {&k1bList, &k2bList, &k3bList, &k4bList};
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < 4; ++column) buttons[4 * row + column] = (*rows[row])[column];
    return buttons;
}

void Level14::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    solvedWind2 = false;

    setCameraType({camTopLeft, camMiddle}, CameraType::LookX50);
    camDownLeftUp->cameraType = CameraType::LookX100;
    camDownMiddle->cameraType = CameraType::LookX200;
    // topZoom is shown again when the pickaxe breaks the upper wall.
    setVisible({chestKeyPlaced, topZoom}, false);
    // The ways that the stairs and the bridge open are grey until they are in place.
    setUsable({middleAfterSteps, chest}, false);

    // The stops have to exist before startAtRandom, which takes the starting positions from them.
    // Rings and mills share this one list.
    hotspots7 = regularHotspots(Stops);
    ball1r = {ball1r1, ball1r2, ball1r3};
    // The rotors stand in pairs, mill by mill: entries 2 and 3 belong to the second mill. The
    // check for the lens finds its pairs by index, and saves hold the rotors in this order.
    laserr = {m1r1, m1r2, m2r1, m2r2, m3r1, m3r2, m4r1, m4r2};
    // The rings draw before the mills. Swapping the two calls would build another puzzle from the
    // same seed.
    startAtRandom(ball1r, Vec3::right);
    startAtRandom(laserr, Vec3::forward);
    // -1 marks the timer as idle. It is started once both the ball and the beam are done.
    dShowKeyCamera = -1;

    for (const ElementList* parts : {&machine1sList, &machine2sList, &machine3sList, &machine4sList})
        for (Element* part : *parts) part->repeatMode = RepeatMode::Repeat;
    // The note becomes usable through the reward that opens the flap.
    note3->usable = false;
    portalEnding = PortalEnding::valley(portal, portalEnergy, portalPlacement, chestKeyPlaced, camThroughPortal,
                                        Items::Key, "PortalParticlesLevel14");
    portalEnding.init();

    for (Element* button : chestButtons()) button->animateMaterialTo = 1;
    receiverEyeActive->animateMaterialTo = -1;
    // The beam is not there, nor heard, until the three mills light the lens.
    bigBallLaser->visible = bigBallLaser->usable = false;
    initSounds();
    CameraControls::pushCamera(camDownMiddle);
}

// Has to run after init has filled laserr, since the mills get their sound by way of that list.
void Level14::initSounds() {
    for (Element* ring : ball1rList) ring->soundSlide = loopingSound(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
    submitBtn->soundSlide = loopingSound(AudioLib::stoneClickLong, 50, 70);
    for (Element* button : chestButtons()) button->soundSlide = loopingSound(AudioLib::stoneSlide, 1, 12);
    keyLid->soundSlide = loopingSound(AudioLib::stoneCaseSlide, 50, 70, 0.7f);
    for (Element* mover : {stairs, portalBridge}) mover->soundSlide = loopingSound(AudioLib::hugeStoneSlide, 50, 70);
    for (Element* rotor : laserr) rotor->soundSlide = loopingSound(AudioLib::stoneSlide, 50, 70);
    downCrackedWall1->soundActivate = soundOnce(AudioLib::hitStonesDrop, 50, 70, 0.6f);
    downCrackedLever->soundSlide = loopingSound(AudioLib::stoneSlide, 50, 70);
    topCrackedWall6->soundActivate = soundOnce(AudioLib::stonePillarsHitCrash, 50, 70, 0.5f);
    crackedPillar1->soundActivate = soundOnce(AudioLib::stonePillarsHitCrash2, 50, 70, 0.5f);
    bigBallLaser->soundLoop = loopingSound(AudioLib::laserLoop, 30, 50);
    receiverEyeActive->soundActivate = soundOnce(AudioLib::laserTurnOn, 200, 600, 0.7f);
    wind1stPuzzleLid->soundSlide = loopingSound(AudioLib::stoneCaseSlide, 20, 70);
    flap->soundSlide = loopingSound(AudioLib::stoneCaseSlide, 50, 70, 0.6f);

    initFootsteps(zooms, {
                             {nullptr, camDownMiddle, AudioLib::stoneWalk},
                             {downRightSteps, AudioLib::stoneRun},
                             {machine3Zoom, AudioLib::stoneRun},
                             {downLeftUp, AudioLib::stoneRun},
                             {downRightPuzzle, AudioLib::stoneRun},
                             {middleLeft, AudioLib::stoneRun},
                             {middle, AudioLib::stoneRun},
                             {airPuzzle_1, AudioLib::stoneRun},
                             {middleAfterSteps, AudioLib::stoneRun},
                             {steps, AudioLib::stoneRun},
                             {machine4Zoom, AudioLib::sandWalk},
                             {machine2Zoom, AudioLib::sandWalk},
                             {topDoor, AudioLib::sandWalk},
                             {topZoom, AudioLib::sandStoneWalk},
                             {topMiddle, AudioLib::sandRun},
                             {topLeft, AudioLib::sandStoneRun},
                             {machine1Zoom, AudioLib::sandWalk},
                             {leftPuzzle, AudioLib::sandStoneRun},
                             {chest, AudioLib::stoneWalk},
                         });
}

// Drags

void Level14::onDrag(InteractionEventType type) {
    orbitTheCage();
    pullLever(type);
}

// At the ball cage the view goes round the cage as far as the finger is held from where it went down.
void Level14::orbitTheCage() {
    // The view on top of the stack decides: at another view a drag leaves this camera where it is.
    if (CameraControls::cameraStack.empty() || CameraControls::cameraStack.back().reference != camDownRightPuzzle)
        return;
    SceneObject& eye = *camDownRightPuzzle->gameObject;
    const Vec3 pivot = aroundPuzzle->gameObject->position();
    const Quat turn = Quat::euler(0, CameraControls::difference.x * LevelTime::deltaTime * OrbitSpeed, 0);
    // The offset from the pivot and the camera's own rotation get the same turn, so the distance
    // stays the same and the cage keeps its place in the picture. The turn is about the vertical
    // axis alone, so the height does not change either.
    eye.setPosition(pivot + turn * (eye.position() - pivot));
    eye.setRotation(turn * eye.rotation());
}

// The lever behind the lower wall answers only once the wall lies broken, and only until it has opened the lid.
void Level14::pullLever(InteractionEventType type) {
    if (!wasStamped(downCrackedWall1) || wasStamped(leverSteps)) return;
    if (!dragHandle(type, leverSteps, downCrackedLever, {0, LeverFactor})) return;
    // The order of the tests matters: the lever is stamped only when it has been pulled past
    // LeverOpensAt, and the lid follows only if that stamp took.
    if (downCrackedLever->current <= LeverOpensAt || !stampNow(downCrackedLever, 1)) return;
    stampNow(wind1stPuzzleLid, 1, 0.7f);
    // This stamp ends the lever's work, as the first line of the method returns once it is set.
    // The lid's stamp above is what raiseStairs waits for.
    stampNow(leverSteps, 1);
    reward({.camera = camActionLever, .duration = 2, .delay = 0.25f, .quest = Quest::OpenLid1});
}

// Taps

bool Level14::wayIsOpen() {
    // Both ways are in view before they can be walked, so a tap on one counts only after its
    // bridge or stairs have been stamped. A tap elsewhere is let through.
    if (chest->focused) return wasStamped(portalBridge);
    if (middleAfterSteps->focused) return wasStamped(stairs);
    return true;
}

void Level14::onTap() {
    if (wayIsOpen()) followZooms(zooms);
    pickUp(item_pick, Items::PickAxe, Quest::GetPickaxe);
    if (wasStamped(keyLid)) pickUp(item_chestKeyPickUp, Items::Key, Quest::GetKey);
    // A finger that has drifted sideways by ButtonDrift or more was dragging the view, so it
    // presses no button.
    if (std::abs(CameraControls::difference.x) < ButtonDrift)
        for (Element* button : chestButtons())
            if (button->focused) stampNow(button, button->current > 0.9f ? -1 : 1);
    portalEnding.enterIfTapped();
    portalEnding.placeKey(Quest::UseKey);
    breakWithThePickaxe();
    // Comes before the early return below, because the rings must still answer when the beam is
    // lit but the ball is not yet solved.
    turnTheBall();
    // Once the lens burns every mill stands still.
    if (wasStamped(bigBallLaser)) return;
    for (Element* rotor : laserr) turnSteps::tap(rotor, hotspots7);
}

// The pickaxe stays in hand: it breaks three things.
void Level14::breakWithThePickaxe() {
    if (itemUsedOn(Items::PickAxe, downCrackedWall)) {
        stampAll(downCrackedWallList);
        downCrackedWall->visible = false;
    }
    if (itemUsedOn(Items::PickAxe, topCrackedWall)) {
        stampAll(topCrackedWallList);
        topCrackedWall->visible = false;
        // init hid this way on, and breaking the wall is what brings it back.
        topZoom->visible = true;
        solveQuest(Quest::BreakWall);
    }
    if (itemUsedOn(Items::PickAxe, crackedPillar)) {
        stampAll(crackedPillarList);
        crackedPillar->visible = false;
        solveQuest(Quest::BreakPillars);
    }
}

// The rings are read only when the button is pressed at rest: rings set after a press wait for the next one.
void Level14::turnTheBall() {
    if (wasStamped(ball)) return;
    for (Element* ring : ball1r) turnSteps::tap(ring, hotspots7);
    // Between 0.1 and 0.9 the button is still travelling and the press is ignored. At 0.95 it
    // counts as pressed in and goes back out; at 0.05 it goes in.
    if (!submitBtn->focused || (submitBtn->current <= 0.9f && submitBtn->current >= 0.1f)) return;
    stampNow(submitBtn, submitBtn->current > 0.9f ? -1 : 1);
    // The button has moved by now, so a wrong setting still gives the player an answer to the
    // press.
    if (!checkIfRotationCorrect(ball1r) || wasStamped(ball)) return;
    stampNow(ball, 0.5f, 0.5f);
    submitBtn->usable = false;
    reward({.camera = camTopMiddle, .duration = 3, .delay = 0.25f});
    // The bridge needs both the ball and the beam. Whichever comes second starts the timer: here
    // if the beam was first, in lightTheLens if the ball was.
    if (wasStamped(bigBallLaser)) stampTimer(dShowKeyCamera);
}

void Level14::setNextHotspot7(Element* element) {
    turnSteps::setNext(element, hotspots7);
}

// The comparison is exact, so a ring still on its way counts as wrong. A correct setting also
// solves the quest, which makes this more than a question: call it for a real attempt.
bool Level14::checkIfRotationCorrect(const ElementList& elements) {
    if (!std::ranges::all_of(elements, [](const Element* ring) { return ring->current == float(ringStop); }))
        return false;
    solveIfOpen(Quest::SolveRotations);
    return true;
}

// The two rotors must cover both answer stops in either order. With stops a and b, the pairs a, b
// and b, a pass, while a, a fails the last test.
bool Level14::checkIfMachine1Correct() {
    const auto onAnswer = [](const Element* rotor) {
        return stopIs(rotor, firstMillStops[0]) || stopIs(rotor, firstMillStops[1]);
    };
    return onAnswer(m1r1) && onAnswer(m1r2) && twoDecimals(m1r1->current) != twoDecimals(m1r2->current);
}

bool Level14::checkIfLaserRotationCorrect() {
    const auto onAnswer = [](const Element* rotor) {
        return rotor->current == float(lensMillStops[0]) || stopIs(rotor, lensMillStops[1]);
    };
    // Starts at 1 because the first mill belongs to the stairs. For mill 3 the rotors are entries
    // 6 and 7.
    for (std::size_t mill = 1; mill < 4; ++mill) {
        const Element* first = laserr[2 * mill];
        const Element* second = laserr[2 * mill + 1];
        if (!onAnswer(first) || !onAnswer(second) || twoDecimals(first->current) == twoDecimals(second->current))
            return false;
    }
    // The flag lets the quest be solved once, however often this check is asked, and it is saved
    // along with the rotors.
    if (!solvedWind2) {
        solvedWind2 = true;
        solveQuest(Quest::SolveWind2);
    }
    return true;
}

// Stops at the first button that differs. A button in motion does not equal its whole number in
// the pattern, so the lid waits until the last one has settled.
void Level14::stampKeyIfKeyChestSolved() {
    const std::array<Element*, 16> buttons = chestButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->current != float(keyPattern[i])) return;
    stampNow(keyLid, 1);
    stampNow(item_chestKeyPickUp, 1);
}

void Level14::stampKeyIfSecretSolved() {
    const std::array<Element*, 16> buttons = chestButtons();
    // One row of four is repeated down the chest: button 9 is compared with entry 9 % 4 = 1. The
    // same buttons serve the key's pattern, and either puzzle can be solved first.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->current != float(secretRow[i % 4])) return;
    reward({.door = flap,
            .doorDelay = 0.5f,
            .camera = camLeftMiddleLever,
            .duration = 2,
            .delay = 0.25f,
            .opens = {note3}});
}

// Frames

void Level14::onUpdate() {
    if (!wasStamped(keyLid)) stampKeyIfKeyChestSolved();
    if (!wasStamped(flap)) stampKeyIfSecretSolved();
    // The rotors move before the two checks below, so a mill that reaches its stop is noticed on
    // the same frame.
    turnRotors();
    raiseStairs();
    lightTheLens();
    // Waits for both movements to end, not just for their stamps, so the eye lights up after the
    // beam and the ball have arrived.
    if (isAtEnd(bigBallLaser) && isAtEnd(ball) && !wasStamped(receiverEyeActive)) stampNow(receiverEyeActive, 1);
    revealTheChest();
    // These parts turn throughout, whether or not their mill is solved. Scaling by the frame's
    // time keeps the speed the same at different frame rates.
    for (const ElementList* parts : {&machine1sList, &machine2sList, &machine3sList, &machine4sList})
        for (Element* part : *parts) stateOffset(part, LevelTime::deltaTime * 0.2f, true);
    portalEnding.update();
}

void Level14::turnRotors() {
    for (const ElementList* rotors : {&ball1r, &laserr})
        for (Element* rotor : *rotors) turnSteps::move(rotor, LevelTime::deltaTime);
}

void Level14::raiseStairs() {
    // The lid has to be open as well. If the mill already stands right when the lid is stamped,
    // the stairs rise on the next check without another tap.
    if (wasStamped(stairs) || !wasStamped(wind1stPuzzleLid) || !checkIfMachine1Correct()) return;
    reward({.door = stairs,
            .direction = 0.5f,
            .doorDelay = 0.5f,
            .camera = camActionStairs,
            .duration = 2,
            .delay = 0.25f,
            .quest = Quest::SolveWind1,
            .opens = {middleAfterSteps}});
}

void Level14::lightTheLens() {
    if (wasStamped(bigBallLaser) || !checkIfLaserRotationCorrect()) return;
    reward({.door = bigBallLaser, .camera = camActionBall, .duration = 3});
    // init hid the beam, so it has to be shown here as its reward begins.
    bigBallLaser->visible = bigBallLaser->usable = true;
    if (wasStamped(ball)) stampTimer(dShowKeyCamera);
}

void Level14::revealTheChest() {
    // While the timer is idle or has not yet run for BridgeWait, nothing happens. The wait puts
    // the view of the chest after that of the ball or the beam.
    if (!waitForTimer(dShowKeyCamera, BridgeWait, true)) return;
    reward({.door = portalBridge, .doorDelay = 0.75f, .camera = camActionChest, .duration = 2.5f, .opens = {chest}});
}

void Level14::fields(SaveBlock& block) {
    rotorList(block, ball1r);
    rotorList(block, laserr);
    block.field(dShowKeyCamera);
    // A value such as -0.5 is refused, and so is NaN, which fails both comparisons.
    block.require(dShowKeyCamera == -1 || dShowKeyCamera >= 0, "the bridge's timer is neither idle nor running");
    block.field(solvedWind2);
}

} // namespace tolvane
