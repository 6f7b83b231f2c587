#include "levels/episode3/55/Level55.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

Sound once(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
           float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, minDistance, maxDistance);
}

bool keyInUse() {
    return LevelBase::usingItem(Level55::Items::Key1) || LevelBase::usingItem(Level55::Items::Key2);
}

/// A maze with its walls and its anchors laid out by its plan.
MazePuzzle buildMaze(const Level55::MazePlan& plan, Element* (*anchor)(Cell), const Element* shape, ElementList up,
                     ElementList down, ElementList left, ElementList right) {
    ElementGrid cells(std::size_t(plan.rows), ElementList(std::size_t(plan.columns)));
    for (int y = 0; y < plan.rows; ++y)
        for (int x = 0; x < plan.columns; ++x) cells[std::size_t(y)][std::size_t(x)] = anchor({x, y});
    MazePuzzle::Walls right_ = MazePuzzle::walls(plan.rows, plan.wrapsInX ? plan.columns : plan.columns - 1);
    for (Cell wall : plan.wallsRight) right_.at(std::size_t(wall.y)).at(std::size_t(wall.x)) = 1;
    MazePuzzle::Walls below = MazePuzzle::walls(plan.rows - 1, plan.columns);
    for (Cell wall : plan.wallsBelow) below.at(std::size_t(wall.y)).at(std::size_t(wall.x)) = 1;
    return MazePuzzle(std::move(right_), std::move(below), std::move(cells), shape, std::move(up), std::move(down),
                      std::move(left), std::move(right), plan.start, plan.end, plan.wrapsInX);
}

} // namespace

std::array<Element*, 4> Level55::holders() {
    return {empR1Square, empR1Circle, empR2Triangle, empR2Pentagon};
}

std::array<Element*, 4> Level55::shapes() {
    return {square, circle, triangle, pentagon};
}

bool Level55::tooClose(float a, float b) {
    // The short way round, so that two shapes can no more pass each other where the disc's turn begins than anywhere
    // else.
    const float apart = std::abs(a - b) - std::floor(std::abs(a - b));
    return std::min(apart, 1 - apart) < finalPuzzleRotateBuffer;
}

void Level55::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    initState();
    setCameraType({camFork1, camFork2, camFork3}, CameraType::LookX50);
    // The view of the column maze circles the column.
    camPuzzle5->cameraType = CameraType::LookCraneHorizontal;
    camPuzzle5->cameraCrane = empP5Base;

    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    hidePortalEnergyWithItsEffect(zadnji, "portalT3Effect");
    const SceneObject* snow = SceneObject::find("T3SnowDrop");
    pParticlesSnowDrop = snow ? snow->get<ParticleSystem>() : nullptr;
    if (pParticlesSnowDrop) pParticlesSnowDrop->stop();
    CameraControls::pushCamera(camMain);

    initSounds();
    registerPortalSounds(portal, portalKeyPlaced, zadnji);
    for (std::optional<Sound>* sound : {&portal->soundLoop, &portalKeyPlaced->soundActivate, &zadnji->soundActivate})
        if (*sound) (*sound)->minDistance = 100, (*sound)->maxDistance = 200;
    const SoundEffect& steps = AudioLib::snowWalk;
    initMovementSounds({
        CameraPairSound::steps(nullptr, camMain, steps),
        CameraPairSound::steps(camMain, camPuzzle1, steps),
        CameraPairSound::steps(camPuzzle1, camFork1, steps),
        CameraPairSound::steps(camFork1, camFork1L, steps),
        CameraPairSound::steps(camFork1, camPuzzle2, steps),
        CameraPairSound::steps(camPuzzle2, camFork2, steps),
        CameraPairSound::steps(camFork2, camKeysGate, steps),
        CameraPairSound::steps(camFork2, camKey2, steps),
        CameraPairSound::steps(camFork2, camPuzzle3, steps),
        CameraPairSound::steps(camKeysGate, camFork3, steps),
        CameraPairSound::steps(camFork3, camHintGate, steps),
        CameraPairSound::steps(camFork3, camFork3R, steps),
        CameraPairSound::steps(camFork3, camFork3L, steps),
        CameraPairSound::steps(camHintGate, camPuzzle5, steps),
        CameraPairSound::steps(camHintGate, camPortal, steps),
    });
}

void Level55::initState() {
    finalPuzzleDoorDelay = 0;
    finalPuzzleDoorPosition = -1;
    finalPuzzleSolved = squareCircleSolved = pentaTriangleSolved = false;
    initMazes();
    setUsable({fork1Zoom, fork2Zoom, fork3Zoom, portalZoom, puzzle5Zoom, note3, handleTake, p2b1, p2b2, p2b3, p2b4,
               key1Pickup, portalKeyPickup},
              false);
    setVisible({portalKeyPlaced, key1Placed, key2Placed, item_handlePlaced, zadnji}, false);
    initRotators();
}

void Level55::initMazes() {
    mazePuzzle1.emplace(buildMaze(Maze1, maze1Anchor, p1movable, {p1b2}, {p1b3}, {p1b1}, {p1b4}));
    mazePuzzle2.emplace(buildMaze(Maze2, maze2Anchor, p2movable, {p2b2}, {p2b3}, {p2b1}, {p2b4}));
    mazePuzzle6.emplace(buildMaze(Maze6, maze6Anchor, pSecretMovable, {secretButton2}, {secretButton4}, {secretButton1},
                                  {secretButton3}));
    mazePuzzle3.emplace(buildMaze(Maze3, maze3Anchor, p3movable, {p3b2}, {p3b3}, {p3b1}, {p3b4}));
    // Each face of the column has a set of four buttons, and a button of any set moves the stone.
    const auto eachSet = [](int button) {
        ElementList buttons;
        for (const ElementList* set : {&p5s1bList, &p5s2bList, &p5s3bList, &p5s4bList})
            buttons.push_back((*set)[std::size_t(button)]);
        return buttons;
    };
    mazePuzzle5.emplace(buildMaze(Maze5, maze5Anchor, p5movable, eachSet(1), eachSet(2), eachSet(0), eachSet(3)));
}

void Level55::initRotators() {
    const auto held = holders(), shown = shapes();
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (Element* element : {held[i], shown[i]}) {
            element->repeatMode = RepeatMode::Repeat;
            currentToHotspot(element, finalPuzzleHotspots[std::size_t(finalPuzzleStartingPositions[i])]);
        }
    }
}

void Level55::initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_T3);
    setActivateSound(secretButtonList, AudioLib::rockDragShort);
    for (Element* ice : {ice1, ice2}) ice->soundActivate = once(AudioLib::icePick_T3, 100, 200);
    setActivateSound({columnPiece1, columnPiece3, columnPiece4}, AudioLib::icePick_T3);
    setActivateSound({p1gate, p2gate, p3gate, keysGate}, AudioLib::doorLarge_01_T3);
    for (const ElementList* buttons : {&p1bList, &p2bList, &p3bList, &p5s1bList, &p5s2bList, &p5s3bList, &p5s4bList})
        setActivateSound(*buttons, AudioLib::rockDragShort);
    setActivateSound({item_handlePlaced, key1Placed, key2Placed}, AudioLib::useSmall_01_T3);
    setSlideSound({p2door, p5Door}, AudioLib::rockSlide_04_T3);
    setSlideSound({key1Placed, key2Placed}, AudioLib::rockSlide_03_T3);
    portalGate->soundSlide = once(AudioLib::doorLarge_01_T3, Sound::DEFAULT_MIN_DISTANCE, 500);
    setSlideSound({square, circle, pentagon, triangle}, AudioLib::rockSlide_07_T3);
}

void Level55::onEveryEvent(InteractionEventType type) {
    for (std::optional<MazePuzzle>* maze : {&mazePuzzle1, &mazePuzzle2, &mazePuzzle3, &mazePuzzle5})
        (*maze)->process(type);
    // The secret maze lies on the placed key, and its buttons do nothing before the key is in.
    if (portalKeyPlaced->visible) mazePuzzle6->process(type);
}

void Level55::onTap() {
    followZooms(zooms);
    // Once the key is in, the placed key is looked at closely; the tap that sets it in does not look yet.
    if (placeKey->focused && portalKeyPlaced->visible) CameraControls::pushCamera(camNote3, nullptr, 1);

    if (pickUp(pick, Items::Pick)) pick->usable = false;
    if (pickUp(handleTake, Items::Handle, Quest::GetHandle)) handleTake->usable = false;
    if (pickUp(key1Pickup, Items::Key1, Quest::GetKey1)) key1Pickup->usable = false;
    if (pickUp(portalKeyPickup, Items::PortalKey, Quest::GetPortalKey)) portalKeyPickup->usable = false;
    breakTheIce();
    if (usingItem(Items::Handle) && p2HandleSlot->focused) {
        item_handlePlaced->visible = true;
        p2HandleSlot->usable = false;
        CameraControls::removeUsedItem();
    }
    placeTheKeys();
    placeThePortalKey();
    if (finishClick->focused && portalKeyPlaced->visible) CameraControls::finishLevel(camPortalFinish);
    breakTheColumn();
}

// The first blow cracks the ice; the second breaks it away from the handle; more do nothing. The pick is kept.
void Level55::breakTheIce() {
    if (!usingItem(Items::Pick) || !ice->focused) return;
    if (!wasStamped(ice1)) {
        stampNow(ice1, 2.5f);
        stampNow(ice1_2, 2.5f);
    } else if (!wasStamped(ice2)) {
        stampNow(ice2, 2.8f);
        stampNow(ice2_2, 2.8f);
        stampNow(item_handle, 2.5f, 0.3f);
        handleTake->usable = true;
    }
}

// Three blows of the pick clear the column of ice, a piece or two at a time, and a fourth tap takes the key.
void Level55::breakTheColumn() {
    if (!key2Pickup->focused) return;
    if (wasStamped(columnPiece4)) {
        if (CameraControls::takeItem(Items::Key2)) {
            key2Pickup->usable = false;
            solveQuest(Quest::GetKey2);
        }
        return;
    }
    if (!usingItem(Items::Pick)) return;
    if (wasStamped(columnPiece3))
        stampNow(columnPiece4, 1.2f);
    else if (wasStamped(columnPiece2))
        stampNow(columnPiece3, 1.2f);
    else
        stampAll({columnPiece1, columnPiece2}, 1.2f);
}

// Either key fits either slot of the gate.
void Level55::placeTheKeys() {
    for (auto [slot, placed] : {std::pair{key1Base, key1Placed}, {key2Base, key2Placed}}) {
        if (!keyInUse() || !slot->focused || placed->visible) continue;
        placed->visible = true;
        slot->usable = false;
        CameraControls::removeUsedItem();
    }
}

void Level55::placeThePortalKey() {
    if (!usingItem(Items::PortalKey) || !placeKey->focused || portalKeyPlaced->visible) return;
    setVisible({portalKeyPlaced, zadnji}, true);
    keepPortalEffectLit(portalKeyPlaced);
    CameraControls::removeUsedItem();
    solveQuest(Quest::UsePortalKey);
}

void Level55::onUpdate() {
    openTheKeysGate();
    openTheSecret();
    settleTheShapes();
    openTheMazeGates();
    checkTheDiscs();
    moveTheGate();
    keepPortalEffectLit(portalKeyPlaced);
}

// With both keys in, they turn first, and the gate opens once the first of them has turned.
void Level55::openTheKeysGate() {
    if (wasStamped(keysGate) || !key1Placed->visible || !key2Placed->visible) return;
    if (!wasStamped(key1Placed)) {
        stampAll({key1Placed, key2Placed});
    } else if (!isAnimating(key1Placed)) {
        stampNow(keysGate, 1);
        fork3Zoom->usable = true;
        solveQuest(Quest::UseKey1AndKey2);
    }
}

void Level55::openTheSecret() {
    if (!mazePuzzle6->isSolved() || note3->usable) return;
    reward({.door = note3Hider, .camera = camPortal, .duration = 1, .opens = {note3}});
}

void Level55::openTheMazeGates() {
    if (mazePuzzle1->isSolved() && stampOnce(p1gate)) {
        fork1Zoom->usable = true;
        solveQuest(Quest::SolvePuzzle1);
    }
    if (mazePuzzle2->isSolved() && stampOnce(p2gate)) {
        fork2Zoom->usable = true;
        solveQuest(Quest::SolvePuzzle2);
    }
    if (mazePuzzle3->isSolved() && stampOnce(p3gate)) key1Pickup->usable = true;
    if (mazePuzzle5->isSolved() && stampOnce(p5Door)) {
        reward({.camera = camPuzzle5Action, .duration = 1, .opens = {portalKeyPickup}});
    }
}

void Level55::onDrag(InteractionEventType type) {
    drawTheCover(type);
    turnTheShapes(type);
}

// The placed handle draws the cover down off the second maze's buttons. Past three quarters the cover runs open by
// itself and the handle is let go of; the touch goes on, but the spent handle no longer moves the cover.
void Level55::drawTheCover(InteractionEventType type) {
    if (!item_handlePlaced->focused || !item_handlePlaced->usable) return;
    stateOffset(p2door, CameraControls::difference.y * CoverGain, type == InteractionEventType::DragEnd);
    if (p2door->current <= CoverOpensAt) return;
    stampNow(p2door, 1);
    item_handlePlaced->focused = false;
    item_handlePlaced->usable = false;
    setUsable(p2bList, true);
}

// A shape turns with a circle of the finger round its disc's centre.
void Level55::turnTheShapes(InteractionEventType type) {
    const auto shown = shapes();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool solved = i < 2 ? squareCircleSolved : pentaTriangleSolved;
        if (solved || !shown[i]->focused) continue;
        turnShape(FinalPuzzleShapes(i), dragRotate(type, holders()[i], false, -1, 20),
                  type == InteractionEventType::DragEnd);
    }
}

// A step that would bring a shape nearer to its partner than the buffer, or carry it past its partner in one frame,
// is undone.
void Level55::turnShape(FinalPuzzleShapes which, float change, bool commit) {
    const std::size_t i = std::size_t(which);
    Element* holder = holders()[i];
    const float before = holder->current;
    const float partner = holders()[std::size_t(partnerOf(int(i)))]->current;
    const float ahead = change > 0 ? partner - before : before - partner;
    const bool passes = change != 0 && ahead - std::floor(ahead) < std::abs(change);
    stateSet(holder, before + change, commit);
    if (passes || tooClose(holder->current, partner)) stateSet(holder, before, commit);
    Element* shown = shapes()[i];
    stateSet(shown, holder->current, false);
    shown->commited = holder->commited;
}

// A shape let go glides to the mark nearest where it was let go.
void Level55::settleTheShapes() {
    const auto held = holders(), shown = shapes();
    for (std::size_t i = 0; i < held.size(); ++i) {
        Element* holder = held[i];
        if (holder->focused || shown[i]->focused) continue;
        moveTowardsHotspot(holder, pickHotspot(holder, finalPuzzleHotspots),
                           LevelTime::deltaTime * finalPuzzleSnapSpeed);
        stateSet(shown[i], holder->current, false);
        shown[i]->commited = holder->commited;
    }
}

// Each disc is judged on the marks nearest where its shapes were let go.
void Level55::checkTheDiscs() {
    if (finalPuzzleSolved) return;
    const auto held = holders(), shown = shapes();
    for (std::size_t i = 0; i < held.size(); ++i)
        if (held[i]->focused || shown[i]->focused) return;
    const auto onTheirMarks = [&](std::size_t a) {
        return pickHotspotIndex(held[a], finalPuzzleHotspots) % 8 == finalPuzzleSolution[a] &&
               pickHotspotIndex(held[a + 1], finalPuzzleHotspots) % 8 == finalPuzzleSolution[a + 1];
    };
    if (!squareCircleSolved && onTheirMarks(0)) {
        squareCircleSolved = true;
        solveQuest(Quest::SolveRotationLeft);
        if (!pentaTriangleSolved) startTheHintOpening();
    }
    if (!pentaTriangleSolved && onTheirMarks(2)) {
        pentaTriangleSolved = true;
        solveQuest(Quest::SolveRotationRight);
        if (!squareCircleSolved) startTheHintOpening();
    }
    finalPuzzleSolved = squareCircleSolved && pentaTriangleSolved;
    if (!finalPuzzleSolved) return;
    reward({.door = portalGate,
            .doorDelay = 1,
            .camera = camHintGateAction,
            .duration = 2,
            .opens = {portalZoom, puzzle5Zoom}});
}

// The first disc solved lifts the portal's gate a little, after a moment, and shakes the snow from it.
void Level55::startTheHintOpening() {
    finalPuzzleDoorDelay = HintGateDelay;
    finalPuzzleDoorPosition = HintGateOpening;
    if (pParticlesSnowDrop) pParticlesSnowDrop->play();
    reward({.camera = camHintGateAction, .duration = 1});
}

void Level55::moveTheGate() {
    if (finalPuzzleDoorPosition < 0) return;
    if (finalPuzzleDoorDelay > 0) {
        finalPuzzleDoorDelay -= LevelTime::deltaTime;
        return;
    }
    // While the gate also opens all the way, the two act together until it stands once at the hint's height.
    stateTowards(portalGate, finalPuzzleDoorPosition, HintGateSpeed, true, false);
    if (portalGate->current != finalPuzzleDoorPosition) return;
    finalPuzzleDoorPosition = -1;
    finalPuzzleDoorDelay = 0;
}

void Level55::fields(SaveBlock& block) {
    for (std::optional<MazePuzzle>* maze : {&mazePuzzle1, &mazePuzzle2, &mazePuzzle3, &mazePuzzle5, &mazePuzzle6})
        (*maze)->fields(block);
    block.fields(finalPuzzleSolved, squareCircleSolved, pentaTriangleSolved, finalPuzzleDoorDelay,
                 finalPuzzleDoorPosition);
    block.require(finalPuzzleSolved == (squareCircleSolved && pentaTriangleSolved),
                  "the portal's gate is open without both discs");
    block.require(finalPuzzleDoorPosition == -1 || (finalPuzzleDoorPosition >= 0 && finalPuzzleDoorPosition <= 1),
                  "the portal's gate is sent beyond its way");
    block.require(finalPuzzleDoorDelay >= 0 && finalPuzzleDoorDelay <= HintGateDelay,
                  "the portal's gate waits longer than it ever does");
}

} // namespace tolvane
