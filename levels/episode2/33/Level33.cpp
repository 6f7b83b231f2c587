/*
 * Runs a level of tile boards, movable key pieces and beams that open caskets. Taps and drags are
 * handled as they come in, while onUpdate works from the resulting state each frame: it finishes
 * tile exchanges, opens doors, switches beams and moves lids. The handlers share static arrays and
 * pointers, and stamps on doors and lids mark what has already happened, so a reward isn't given
 * again. The key pieces lying in the slots decide which beams shine, the beams decide which
 * targets light, and the targets move the lids that free further pieces and keys. The same state
 * passes through fields when a game is saved or restored.
 */
#include "levels/episode2/33/Level33.h"

#include "core/SaveBlock.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <array>

namespace tolvane {
namespace {

using L = Level33;

Sound sound(const SoundEffect& effect, bool loop = false, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
            float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, loop, minDistance, maxDistance, volume);
}

// Gives null both when the object is absent and when it has no particle system, so callers go
// through play, which accepts null.
Ref<ParticleSystem> findDust(const char* name) {
    // A scene that lost its dust loses only the sight of it.
    const SceneObject* object = SceneObject::find(name);
    Ref<ParticleSystem> dust = object ? object->get<ParticleSystem>() : nullptr;
    // Stopped here so that the dust falls only when the matching door or gate opens and calls
    // play.
    if (dust) dust->stop();
    return dust;
}

void play(const Ref<ParticleSystem>& dust) {
    if (dust) dust->play();
}

// The views from which tiles are chosen. checkBoards drops a lone chosen tile as soon as the
// current camera is none of these.
bool isBoardCamera(const Element* camera) {
    return camera == L::camTempleFront || camera == L::camTempleDoorLeft || camera == L::camTempleDoorRight;
}

/// The beam, if it shines, and what it meets.
bool meets(const Element* laser, const Element* target) {
    return laser->laserHit == target;
}

} // namespace

// The level's state is static and outlives a visit, so what a player can change has to be put back
// here. The arrangements must be copied before initBoards, which lays the tiles out from them.
void Level33::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    setCameraType({camMain, camTempleEnter}, CameraType::LookX360);
    for (const Crane& crane : cranes) {
        crane.camera->cameraType = CameraType::LookCraneFree;
        crane.camera->cameraCrane = crane.ball;
        // Giving both vertical limits the same value leaves the crane camera no tilt to choose, so
        // it can only swing sideways between least and most.
        crane.camera->cameraMinY = crane.camera->cameraMaxY = CraneTilt;
        crane.camera->cameraMaxX = crane.most;
        crane.camera->cameraMinX = crane.least;
        crane.laser->laserMaxLength = LaserReach;
    }

    laserKeySlots = {KeySlotEmpty, KeySlotEmpty, KeySlotEmpty, KeySlotEmpty};
    // Entry i of such an array holds the place where tile i lies, not the tile that lies at place
    // i. The solution tables and the fixed flags are also indexed by tile.
    std::ranges::copy(midPuzzleStart, midPuzzleCurrent.begin());
    std::ranges::copy(leftPuzzleStart, leftPuzzleCurrent.begin());
    std::ranges::copy(rightPuzzleStart, rightPuzzleCurrent.begin());
    // Cleared first because the loops below only ever set flags to true. Without this a flag from
    // an earlier visit or a restored game would remain.
    leftPuzzleStatic = {};
    rightPuzzleStatic = {};
    for (int i : leftPuzzleFixed) leftPuzzleStatic[std::size_t(i)] = true;
    for (int i : rightPuzzleFixed) rightPuzzleStatic[std::size_t(i)] = true;
    // A selection or an exchange of an earlier visit means nothing in this one.
    firstTriangle = secondTriangle = nullptr;
    firstTriangleDestPosition = secondTriangleDestPosition = {};
    firstTriangleDestRotation = secondTriangleDestRotation = {};
    swapTrianglesTime = 0;
    square = triangle = startTransitionDone = false;
    dStartTransition = 0;

    gateZoom->visible = false;
    setUsable({templeDoorLeftInsideZoom, templeDoorRightInsideZoom, templeEnterZoom}, false);
    item_laserKey1->visible = false;
    setUsable({item_gateKeyPickup, item_laserKey2, item_laserKey3, item_laserKey4}, false);
    setVisible(item_laserKeyPlacedList, false);
    item_laserKeyPlaced2->visible = true;
    // The second slot starts with its piece in it. The slot value and the visibility of the placed
    // piece have to agree: the beams go by the slot, the player by the piece.
    laserKeySlots[1] = KeySlotFilled;
    setUsable({item_keyPickup, item_wheelSquarePickup, item_wheelTriPickup}, false);
    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    portalEnding = PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish,
                                        Items::Item_Portal_Key);
    portalEnding.init();
    setVisible({prednji, zadnji, item_portalKeyPlaced}, false);
    setUsable({note3, hitter1, hitter2}, false);
    setVisible({item_wheelSquarePlace, item_wheelTriPlace, item_keyPlaced}, false);

    initBoards();
    setHighlight({ballAHit, ballBHitLeft, ballBHitRight, ballCHitLeft, ballCHitRight, ballDHitLeft, ballDHitRight,
                  ballMiddleHit1, ballMiddleHit2, ballMiddleHit3, ballMiddleHit4},
                 -0.6f);
    for (Element* front : {ballAFrontZoom, ballBFrontZoom, ballCFrontZoom, ballDFrontZoom, ballMiddleFrontZoom})
        front->dragPriority = true;

    initSounds();
    pParticlesSandLeft = findDust("FallingSand2");
    pParticlesSandRight = findDust("FallingSand2 (1)");
    pParticlesSandUpstairs = findDust("FallingSand2 (2)");
    pParticlesSandMid = findDust("FallingSand2 (3)");

    CameraControls::firstCameraMode = FirstCameraMode::Spin180;
    CameraControls::pushCamera(camMain);
}

// Needs the three current arrangements already filled, and the tiles still standing where the
// scene put them, because initTriangles takes the board's places from those poses.
void Level33::initBoards() {
    const std::pair<const ElementList*, std::span<const int>> boards[] = {{&midPuzzleList, midPuzzleCurrent},
                                                                          {&LeftPuzzleList, leftPuzzleCurrent},
                                                                          {&RightPuzzleList, rightPuzzleCurrent}};
    for (auto [tiles, arrangement] : boards) {
        for (Element* tile : *tiles) {
            tile->gameObject->setLocalScale({0.95f, 0.95f, 0.95f});
            tile->animateMaterialTo = -0.4f;
        }
        initTriangles(*tiles, arrangement);
    }
}

// Where distances are given, the nearer comes first: a beam's sound has 300 and 1000 and plays at
// half volume, while a target's has 100 and 200 at full volume. The remaining sounds take the
// engine's default distances.
void Level33::initSounds() {
    waterfallGO1->soundLoop = sound(AudioLib::waterfallLoop, false, 30, 120);
    for (Element* pickup :
         {item_wheelSquarePickup, item_wheelTriPickup, item_laserKey1, item_laserKey2, item_laserKey3, item_laserKey4})
        pickup->soundActivate = sound(AudioLib::stoneClickShort);
    for (Element* laser : {ballALaser, ballBLaser, ballCLaser, ballDLaser})
        laser->soundActivate = sound(AudioLib::laserTurnOn, false, 300, 1000, 0.5f);
    for (Element* lid : {ballCLid, ballDLid, ballMiddleLid, ballBLid, ballALid})
        lid->soundSlide = sound(AudioLib::stoneCaseSlide, false, 100, 200);
    for (Element* gate : {CenterGate, LeftGate, RightGate}) gate->soundSlide = sound(AudioLib::hugeStoneSlide);
    for (Element* lid : {note3Lid, leftInsideBoxLid, rightInsideBoxLid})
        lid->soundSlide = sound(AudioLib::stoneCaseSlide);
    for (Element* target : {ballAHit, ballBHitLeft, ballBHitRight, ballCHitLeft, ballCHitRight, ballDHitLeft,
                            ballDHitRight, ballMiddleHit1, ballMiddleHit2, ballMiddleHit3, ballMiddleHit4})
        target->soundActivate = sound(AudioLib::laserDetect, false, 100, 200);
    for (const ElementList* board : {&LeftPuzzleList, &RightPuzzleList})
        for (Element* tile : *board) tile->soundGrab = sound(AudioLib::stoneClickShort);
    item_keyPickup->soundSlide = sound(AudioLib::stoneSlide, true);
    item_keyPickup->soundActivate = sound(AudioLib::stoneClick);
    for (Element* wheel : {item_wheelSquarePlace, item_wheelTriPlace})
        wheel->soundActivate = sound(AudioLib::stoneClick);
    doorYard->soundSlide = sound(AudioLib::hugeStoneSlide);
    for (Element* tile : midPuzzleList) tile->soundGrab = sound(AudioLib::stoneClickShort);

    // Each pair is directed, from one camera to the other, and its sound is made with the loop
    // flag set.
    const auto steps = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, sound(effect, true));
    };
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::stoneGrassWalk),
        steps(camMain, camBallD, AudioLib::stoneWalk),
        steps(camMain, camBallC, AudioLib::stoneWalk),
        steps(camMain, camBallB, AudioLib::stoneWalk),
        steps(camMain, camBallA, AudioLib::stoneWalk),
        steps(camMain, camTempleFront, AudioLib::stoneGrassRun),
        steps(camBallD, camBallDFront, AudioLib::grassRun),
        steps(camBallC, camBallCFront, AudioLib::grassWalk),
        steps(camBallC, camBallMiddleFront, AudioLib::grassWalk),
        steps(camBallB, camBallMiddleFront, AudioLib::grassWalk),
        steps(camBallC, camBallBFront, AudioLib::grassWalk),
        steps(camBallB, camBallCFront, AudioLib::grassWalk),
        steps(camBallB, camBallBFront, AudioLib::grassWalk),
        steps(camBallB, camBallAFront, AudioLib::grassWalk),
        steps(camBallA, camBallAFront, AudioLib::grassWalk),
        steps(camBallA, camBallBFront, AudioLib::grassWalk),
        steps(camBallA, camBallMiddleFront, AudioLib::grassWalk),
        steps(camTempleFront, camTempleEnter, AudioLib::stoneWalk),
        steps(camTempleEnter, camTempleDoorMiddle, AudioLib::stoneWalk),
        steps(camTempleEnter, camTempleDoorLeft, AudioLib::stoneWalk),
        steps(camTempleEnter, camTempleDoorRight, AudioLib::stoneWalk),
        steps(camTempleDoorLeft, camTempleDoorLeftInside, AudioLib::stoneWalk),
        steps(camTempleDoorRight, camTempleDoorRightInside, AudioLib::stoneWalk),
    });
}

// The centre gate follows the finger up; the key in the left box turns with it.
void Level33::onDrag(InteractionEventType type) {
    // Commit is true only for the event that ends the drag. openCentreGate and turnKeyBox later
    // compare the commited value with their thresholds.
    const bool commit = type == InteractionEventType::DragEnd;
    if (CenterGate->focused) stateOffset(CenterGate, CameraControls::difference.y * 0.5f, commit);
    // Positive y and negative x both turn the key forward, so movements along the two axes add up:
    // y 0.3 with x -0.3 asks for 0.6, while y 0.3 with x 0.3 cancels to 0.
    if (item_keyPlaced->focused)
        stateOffset(item_keyPlaced, CameraControls::difference.y - CameraControls::difference.x, commit);
}

// One tap passes through all the handlers. Each looks at the focus or hit of its own elements and
// does nothing when the tap wasn't for them.
void Level33::onTap() {
    followWays();
    tapTiles();
    portalEnding.enterIfTapped();
    takeNamedItems();
    tapKeySlots();
}

// The loop doesn't stop at the first match, so a target entered in two rows of the table can push
// two cameras for one tap.
void Level33::followWays() {
    for (const Zoom& way : zooms) {
        if (!way.target->focused) continue;
        if (way.target == goBackStartZoom)
            CameraControls::pushCamera(way.camera, nullptr, way.speed, true, true);
        else if (way.target == templeEnterZoom)
            CameraControls::pushCamera(way.camera, nullptr, way.speed, true, false, 180);
        else
            CameraControls::pushCamera(way.camera, ElementList(way.via.begin(), way.via.end()), way.speed);
    }
}

// A null flag array means that no tile of the board is fixed, as on the middle board. Once a
// board's door is stamped its tiles are no longer passed on, so a solved arrangement can't be
// disturbed.
void Level33::tapTiles() {
    const auto tapBoard = [](const ElementList& tiles, std::span<int> current, const bool* fixed) {
        for (int i = 0; i < int(tiles.size()); ++i)
            if ((!fixed || !fixed[i]) && tiles[std::size_t(i)]->focused) SetTriangleForSwitch(tiles, current, i);
    };
    if (!wasStamped(doorYard)) tapBoard(midPuzzleList, midPuzzleCurrent, nullptr);
    if (!wasStamped(LeftGate)) tapBoard(LeftPuzzleList, leftPuzzleCurrent, leftPuzzleStatic.data());
    if (!wasStamped(RightGate)) tapBoard(RightPuzzleList, rightPuzzleCurrent, rightPuzzleStatic.data());
}

// A pick-up that the full inventory refuses stays where it lies, and its quest stays open.
void Level33::takeNamedItems() {
    pickUp(item_gateKeyPickup, Items::Item_Portal_Key, Quest::GetPortalKey);
    portalEnding.placeKey(Quest::UsePortalKey);
    pickUp(item_keyPickup, Items::Item_Key, Quest::GetLeftRoomKey);
    // The two names differ by one letter: item_keyPlace is the spot that receives the key, and
    // item_keyPlaced is the key standing in it, which onDrag then turns.
    if (usingItem(Items::Item_Key) && item_keyPlace->hit) {
        item_keyPlaced->visible = true;
        item_keyPlace->visible = false;
        CameraControls::removeUsedItem();
    }
    pickUp(item_wheelTriPickup, Items::Item_PuzzleKey2, Quest::GetRightRoomKey2);
    placeWheel(hitter1, item_wheelSquarePlace);
    pickUp(item_wheelSquarePickup, Items::Item_PuzzleKey1, Quest::GetRightRoomKey1);
    placeWheel(hitter2, item_wheelTriPlace);
}

// Either wheel turns either spindle; each spindle shows the wheel that belongs on it.
void Level33::placeWheel(Element* place, Element* wheel) {
    if (!(usingItem(Items::Item_PuzzleKey1) || usingItem(Items::Item_PuzzleKey2)) || !place->hit) return;
    CameraControls::removeUsedItem();
    // Must come before checkWheelBox, which recognises a placed wheel by its visibility.
    wheel->visible = true;
    stampNow(wheel, 1);
    // A filled spindle takes no more hits, so the second wheel can't be spent on it and has to go
    // to the other one.
    place->usable = false;
    checkWheelBox();
}

void Level33::checkWheelBox() {
    // Visibility doubles as the record of placement. init hides both wheels, so the box opens only
    // after both spindles have been filled, in either order.
    if (!item_wheelTriPlace->visible || !item_wheelSquarePlace->visible) return;
    reward(
        {.door = rightInsideBoxLid, .camera = camTempleDoorRightInside, .duration = 0.2f, .opens = {item_laserKey3}});
}

// Works in two passes: the first collects loose pieces, the second moves pieces in and out of the
// slots. All four pieces are the same kind of item, so any of them fits any slot.
void Level33::tapKeySlots() {
    // The first quarter closes no quest of its own; taking it is progress for the hint timer all the same.
    const QuestName quarters[] = {{}, Quest::GetQuarter2, Quest::GetQuarter3, Quest::GetQuarter4};
    for (int k = 0; k < 4; ++k) {
        Element* key = item_laserKeyList[std::size_t(k)];
        // The focus test comes first so that takeItem is tried only for the tapped piece. If it
        // refuses, the piece's quest is left unsolved.
        if (!key->focused || !CameraControls::takeItem(key, Items::Laser_Key, true, true)) continue;
        if (quarters[k].empty())
            CameraControls::hintHintTimestamp = LevelTime::time;
        else
            solveQuest(quarters[k]);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        Element* placed = item_laserKeyPlacedList[k];
        Element* slot = laserKeySlotList[k];
        // Taking out needs a filled slot and no piece in use; putting in needs an empty slot and a
        // piece in use. Being branches of one if, they can't both happen to a slot in the same
        // tap.
        if ((placed->focused || slot->focused) && !usingItem(Items::Laser_Key) && laserKeySlots[k] != KeySlotEmpty) {
            // The slot is emptied only if the piece was really taken. With a refused piece the
            // slot stays filled and its beams keep shining.
            if (CameraControls::takeItem(placed, Items::Laser_Key, true, true)) laserKeySlots[k] = KeySlotEmpty;
        } else if (slot->hit && usingItem(Items::Laser_Key) && laserKeySlots[k] == KeySlotEmpty) {
            placed->visible = true;
            laserKeySlots[k] = KeySlotFilled;
            CameraControls::removeUsedItem();
        }
    }
}

// Boards come before lids, and powerLasers before the target checks, so a beam switched on this
// frame has its cached result discarded before lightTargets asks what it met. The crossed beams
// are no longer examined once the note's lid is stamped.
void Level33::onUpdate() {
    if (wasStamped(CenterGate)) CenterGate->usable = false;
    openCentreGate();
    turnKeyBox();
    checkBoards();
    openLids();
    powerLasers();
    lightTargets();
    if (!wasStamped(note3Lid)) crossBeams();
    portalEnding.update();
}

// Let go past 0.4, the gate runs the rest of the way up by itself.
void Level33::openCentreGate() {
    // stampNow must stay last in this condition, because it acts as well as answers: called
    // earlier, it would stamp the gate while the finger still holds it. The limit is strict, so
    // exactly 0.4 keeps waiting and 0.41 goes on.
    if (CenterGate->focused || CenterGate->commited <= 0.4f || !stampNow(CenterGate, 1)) return;
    reward({.camera = camTempleDoorMiddleAction, .duration = 1, .quest = Quest::OpenPortalDoor});
    play(pParticlesSandUpstairs);
    gateZoom->visible = true;
}

void Level33::turnKeyBox() {
    // The same pattern as the centre gate, but with no test for focus: a commited value above 0.51
    // is enough to finish the turn and release the piece in the box.
    if (item_keyPlaced->commited <= 0.51f || !stampNow(item_keyPlaced, 2)) return;
    if (stampNow(leftInsideBoxLid, 1)) item_laserKey2->usable = true;
    item_keyPlaced->usable = false;
}

void Level33::checkBoards() {
    // A solved board's tiles rise with its door and answer no more; they say so by losing their colour.
    const std::pair<Element*, const ElementList*> solved[] = {
        {doorYard, &midPuzzleList}, {LeftGate, &LeftPuzzleList}, {RightGate, &RightPuzzleList}};
    // While an exchange is running the tiles are left usable, and they are switched off on a later
    // frame when neither tile is in motion.
    for (auto [door, tiles] : solved)
        if (wasStamped(door) && !(firstTriangle && secondTriangle)) setUsable(*tiles, false);
    // SetTriangleForSwitch changes the arrangement at the second tap, before the tiles have moved.
    // Returning here holds back the solution checks until both have arrived; otherwise the door
    // would open during the exchange.
    if (firstTriangle && secondTriangle) return UpdateTrianglePuzzle();
    // Walking away from the boards with one tile chosen drops the choice, and the negative stamp
    // undoes the positive one that marked it.
    if (!isBoardCamera(CameraControls::getCurrentCamera()) && firstTriangle) {
        stampNow(firstTriangle, -10);
        firstTriangle = nullptr;
    }
    if (!wasStamped(doorYard) && CheckTrianglePuzzle(midPuzzleCurrent, midPuzzleCorrect)) {
        reward({.door = doorYard, .camera = camTempleFront, .duration = 0.2f});
        play(pParticlesSandMid);
        templeFrontZoom->usable = false;
        templeEnterZoom->usable = true;
        solveQuest(Quest::SolveTrianglesFront);
    }
    if (!wasStamped(LeftGate) && CheckTrianglePuzzle(leftPuzzleCurrent, leftPuzzleCorrect)) {
        // The rewards for the side gates name no door, so the gate is stamped here. That stamp is
        // also what keeps the next frame from rewarding the same board again.
        stampNow(LeftGate, 1);
        play(pParticlesSandLeft);
        reward({.camera = camTempleDoorLeft,
                .duration = 0.2f,
                .quest = Quest::SolveTrianglesLeft,
                .opens = {templeDoorLeftInsideZoom}});
    }
    if (!wasStamped(RightGate) && CheckTrianglePuzzle(rightPuzzleCurrent, rightPuzzleCorrect)) {
        stampNow(RightGate, 1);
        play(pParticlesSandRight);
        reward({.camera = camTempleDoorRight,
                .duration = 0.2f,
                .quest = Quest::SolveTrianglesRight,
                .opens = {templeDoorRightInsideZoom, hitter1, hitter2}});
    }
}

// Meant to run once per scene, on untouched tiles: a second run would take the shuffled poses for
// the board's own places. Each entry has to be a valid index into the list, as none is checked.
void Level33::initTriangles(const ElementList& triangles, std::span<const int> triangleCurrent) {
    std::vector<Pose> places;
    // All poses are copied before any tile moves. With {2, 0, 1}, tile 0 goes to the pose of tile
    // 2 and tile 1 to that of tile 0; read in place, tile 1 would find tile 0 already moved and
    // land on the wrong spot.
    for (const Element* tile : triangles) places.push_back(tile->gameObject->pose());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Pose& place = places[std::size_t(triangleCurrent[i])];
        triangles[i]->gameObject->setPosition(place.position);
        triangles[i]->gameObject->setRotation(place.rotation);
    }
}

// The first tap only chooses a tile, the second starts the exchange. The destinations are crossed:
// the pose of the first tile becomes the goal of the second, and the other way round.
void Level33::SetTriangleForSwitch(const ElementList& triangles, std::span<int> current, int i) {
    Element* tapped = triangles[std::size_t(i)];
    if (!firstTriangle) {
        firstTriangle = tapped;
        secondTriangleDestPosition = tapped->gameObject->position();
        secondTriangleDestRotation = tapped->gameObject->rotation();
        stampNow(firstTriangle, 10);
        return;
    }
    // Taps during a running exchange are ignored, and tapping the chosen tile again leaves it
    // chosen.
    if (secondTriangle || tapped == firstTriangle) return;
    const auto chosen = std::ranges::find(triangles, firstTriangle);
    // A tile chosen on another board cannot change places with this one.
    if (chosen == triangles.end()) return;
    const std::size_t j = std::size_t(chosen - triangles.begin());
    secondTriangle = tapped;
    firstTriangleDestPosition = tapped->gameObject->position();
    firstTriangleDestRotation = tapped->gameObject->rotation();
    // With tile 4 at place 7 and tile 2 at place 0, this leaves tile 4 at 0 and tile 2 at 7.
    // Swapping two entries keeps each place used exactly once.
    std::swap(current[std::size_t(i)], current[j]);
    // Without the reset, the time left over from the previous exchange would end this one on its
    // first frame.
    swapTrianglesTime = 0;
    stampNow(firstTriangle, -10);
}

// Both tiles rise out of the board as they pass, the first half as high as the second, and turn as they go.
void Level33::UpdateTrianglePuzzle() {
    // Time runs doubled, so t reaches 1 after half a second.
    swapTrianglesTime += 2 * LevelTime::deltaTime;
    const float t = swapTrianglesTime;
    SceneObject& first = *firstTriangle->gameObject;
    SceneObject& second = *secondTriangle->gameObject;
    first.setRotation(nlerp(secondTriangleDestRotation, firstTriangleDestRotation, clamp01(t)));
    second.setRotation(nlerp(firstTriangleDestRotation, secondTriangleDestRotation, clamp01(t)));
    // Movement trails the turning by 0.1: at t = 0.6 the tiles have turned 0.6 of the way and
    // moved 0.5. They arrive at t = 1.1, so a SwapEnd below that would leave them short of their
    // places.
    Vec3 firstAt = lerp(secondTriangleDestPosition, firstTriangleDestPosition, clamp01(t - 0.1f));
    Vec3 secondAt = lerp(firstTriangleDestPosition, secondTriangleDestPosition, clamp01(t - 0.1f));
    // The last frame sets the positions without any lift. Clearing both pointers is what lets
    // checkBoards go on to compare the arrangement with the solutions.
    if (t > SwapEnd) {
        first.setPosition(firstAt);
        second.setPosition(secondAt);
        secondTriangle = nullptr;
        firstTriangle = nullptr;
        return;
    }
    // Goes from 0 up to 1 at half of SwapEnd and back to 0 at the end; a quarter of the way
    // through it is 0.5.
    const float lift = pingPong(2 * t / SwapEnd, 1);
    // The lift follows the tile's own forward axis, which is read after this frame's rotation has
    // been set.
    first.setPosition(firstAt + first.forward() * (0.5f * lift));
    second.setPosition(secondAt + second.forward() * (1.0f * lift));
}

// Each row is one complete accepted arrangement, in the same tile-to-place form as the current
// one. A row of another length never matches, and an empty table is never solved.
bool Level33::CheckTrianglePuzzle(std::span<const int> puzzleCurrent,
                                  const std::vector<std::vector<int>>& puzzleCorrect) {
    return std::ranges::any_of(puzzleCorrect, [&](const std::vector<int>& row) {
        return row.size() == puzzleCurrent.size() && std::ranges::equal(row, puzzleCurrent);
    });
}

// lidStep moves a lid; this stamps it once it is fully open. After the stamp lidStep leaves the
// lid alone, so it stays open even if the beams are turned away.
void Level33::openLids() {
    if (ballMiddleLid->current == 1 && stampNow(ballMiddleLid, 1)) item_gateKeyPickup->usable = true;
    if (ballALid->current == 1 && stampNow(ballALid, 1)) item_laserKey4->usable = true;
    const std::pair<Element*, Element*> lids[] = {
        {ballBLid, item_keyPickup}, {ballCLid, item_wheelTriPickup}, {ballDLid, item_wheelSquarePickup}};
    for (auto [lid, freed] : lids) {
        if (lid->current != 1) continue;
        stampNow(lid, 1);
        freed->usable = true;
    }
}

// A beam shines only while every slot listed for it is filled, so taking one piece out can darken
// several beams that share it. An entry that lists no slots would always shine.
void Level33::powerLasers() {
    for (const Power& power : laserPower) {
        const bool on = std::ranges::all_of(power.slots, [](int k) { return laserKeySlots[std::size_t(k)] != -1; });
        // Has to precede the assignment below, since it compares the new state with the old one to
        // discard cached hits just when a beam comes on.
        if (on && !power.laser->visible) CameraControls::invalidateLaserCache();
        power.laser->visible = on;
    }
}

// Lets callers write the beams in braces. The span refers to the list's storage, which lives until
// this call returns.
void Level33::LaserHit(std::initializer_list<Element*> lasers, Element* target) {
    LaserHit(std::span<Element* const>(lasers.begin(), lasers.size()), target);
}

// One meeting beam is enough. Called every frame, it drives the target towards lit or dark with
// the sign of the stamp, and with no beams at all the target goes dark.
void Level33::LaserHit(std::span<Element* const> lasers, Element* target) {
    const bool lit = std::ranges::any_of(lasers, [&](const Element* laser) { return meets(laser, target); });
    stampNow(target, lit ? 3 : -3);
}

// An unstamped lid opens at 0.8 but falls back at 0.5, so losing the beam for a moment costs less
// than it gained. Progress is lost only until the lid is stamped.
void Level33::lidStep(Element* lid, bool lit) {
    if (wasStamped(lid)) return;
    stateTowards(lid, lit ? 1 : 0, lit ? 0.8f : 0.5f, true, false);
}

// litBy and counts are separate lists: a ball may light a target without counting towards the lid.
// A target with no counting ball would keep its casket shut.
bool Level33::isMetByCountingBeam(const Target& target) {
    return std::ranges::any_of(target.counts, [&](int ball) { return meets(laserOf(ball), target.target); });
}

// Casket by casket: its targets light up or dim, and then its lid moves.
void Level33::lightTargets() {
    for (const Casket& casket : caskets) {
        for (const Target& target : casket.targets) {
            // A target is lit by at most the four balls' beams; gathered on the stack, since this runs every frame.
            std::array<Element*, 4> lasers{};
            std::size_t count = 0;
            // The index isn't checked, so litBy may name at most four balls. Only the filled part
            // of the array is passed on, because the rest holds null pointers that meets would
            // dereference.
            for (int ball : target.litBy) lasers[count++] = laserOf(ball);
            LaserHit(std::span<Element* const>(lasers.data(), count), target.target);
        }
        // Asks what the beams meet now rather than how bright the targets are, so the lid starts
        // to move without waiting for them to light up fully.
        lidStep(casket.lid, std::ranges::all_of(casket.targets, isMetByCountingBeam));
    }
}

// Beams that cross from ball to ball, A with B and C with D, open the lid over the third letter.
void Level33::crossBeams() {
    LaserHit({ballCLaser}, ballDcollider);
    LaserHit({ballDLaser}, ballCcollider);
    LaserHit({ballBLaser}, ballAcollider);
    LaserHit({ballALaser}, ballBcollider);
    // One collider of a pair is fully lit and its partner fully dark. While that lasts, the cached
    // hits are discarded each frame so that the partner's beam is looked up afresh.
    const auto oneSided = [](const Element* x, const Element* y) { return x->current == 1 && y->current == 0; };
    if (oneSided(ballAcollider, ballBcollider) || oneSided(ballBcollider, ballAcollider) ||
        oneSided(ballCcollider, ballDcollider) || oneSided(ballDcollider, ballCcollider))
        CameraControls::invalidateLaserCache();
    // Each collider must have reached full light, so all four beams have to hold their aim until
    // the slowest has finished.
    if (std::ranges::all_of(
            std::initializer_list<const Element*>{ballAcollider, ballBcollider, ballCcollider, ballDcollider},
            [](const Element* collider) { return collider->current == 1; })) {
        reward({.door = note3Lid, .camera = camTempleDoorLeftInside, .opens = {note3}});
    }
}

// What is read goes into copies, which the level takes only once the whole block has proved sound.
void Level33::fields(SaveBlock& block) {
    auto slots = laserKeySlots;
    Element *first = firstTriangle, *second = secondTriangle;
    Vec3 firstPosition = firstTriangleDestPosition, secondPosition = secondTriangleDestPosition;
    Quat firstRotation = firstTriangleDestRotation, secondRotation = secondTriangleDestRotation;
    auto mid = midPuzzleCurrent;
    auto left = leftPuzzleCurrent, right = rightPuzzleCurrent;
    auto leftFixed = leftPuzzleStatic, rightFixed = rightPuzzleStatic;
    bool squareRead = square, triangleRead = triangle, doneRead = startTransitionDone;
    float transition = dStartTransition, swapTime = swapTrianglesTime;

    const auto exactLength = [&block](std::size_t size) {
        // Saving writes the real length; loading replaces count with the stored one, which must
        // equal the length of the array in memory.
        int count = int(size);
        block.field(count);
        block.require(count == int(size), "an array has the wrong length");
    };
    exactLength(slots.size());
    for (int& slot : slots) {
        block.field(slot);
        block.require(slot == KeySlotEmpty || slot == KeySlotFilled, "a key slot is neither empty nor filled");
    }
    block.fields(first, second, firstPosition, secondPosition, firstRotation, secondRotation);
    const auto boardOf = [](const Element* tile) -> const ElementList* {
        for (const ElementList* board : {&midPuzzleList, &LeftPuzzleList, &RightPuzzleList})
            if (std::ranges::find(*board, tile) != board->end()) return board;
        return nullptr;
    };
    // An exchange is two tiles of one board, the first of which was chosen before the second.
    block.require(!first || boardOf(first), "the chosen tile is no tile");
    // A chosen tile alone is accepted, but a second without a first, or the same tile twice, is
    // not. The check above guarantees that the first has a board, so two nulls from boardOf can't
    // pass as equal.
    block.require(!second || (first && second != first && boardOf(second) == boardOf(first)),
                  "the exchanged tiles are no pair");
    const auto arrangement = [&](std::span<int> current) {
        exactLength(current.size());
        for (int& place : current) block.field(place);
        if (!block.loading()) return;
        // Counting each place once proves a full permutation: {0, 2, 2} fails at place 1, which is
        // missing, and a value out of range leaves some place uncounted in the same way.
        for (int place = 0; place < int(current.size()); ++place)
            block.require(std::ranges::count(current, place) == 1, "two tiles share a place");
    };
    const auto fixed = [&](std::array<bool, 9>& flags) {
        exactLength(flags.size());
        for (bool& flag : flags) block.field(flag);
    };
    arrangement(mid);
    arrangement(left);
    fixed(leftFixed);
    arrangement(right);
    fixed(rightFixed);
    block.fields(squareRead, triangleRead, transition, doneRead, swapTime);
    // Saving ends here, as the copies have only been written out and the level's own values are
    // unchanged.
    if (!block.loading()) return;

    laserKeySlots = slots;
    firstTriangle = first;
    secondTriangle = second;
    firstTriangleDestPosition = firstPosition;
    secondTriangleDestPosition = secondPosition;
    firstTriangleDestRotation = firstRotation;
    secondTriangleDestRotation = secondRotation;
    midPuzzleCurrent = mid;
    leftPuzzleCurrent = left;
    rightPuzzleCurrent = right;
    leftPuzzleStatic = leftFixed;
    rightPuzzleStatic = rightFixed;
    square = squareRead;
    triangle = triangleRead;
    startTransitionDone = doneRead;
    dStartTransition = transition;
    swapTrianglesTime = swapTime;
}

} // namespace tolvane
