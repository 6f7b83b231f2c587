#include "levels/episode1/4/Level4.h"

#include "core/SaveBlock.h"
#include "engine/scene/Templates.h"
#include "levels/common/Crane.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

Sound once(const SoundEffect& effect, float minDistance, float maxDistance) {
    return Sound(effect, false, minDistance, maxDistance);
}

Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, true, minDistance, maxDistance);
}

template <ItemId Id>
bool usedOn(Id item, const Element* target) {
    return LevelBase::usingItem(item) && target->hit;
}

} // namespace

void Level4::init() {
    CameraControls::cameraDistanceThreshold = 110;
    initLevel();
    initItems(itemKinds);
    initQuests(quests, openOrder);

    placedPuzzlePieces = 0;
    note3->usable = false;
    hotspots1 = regularHotspots(1);
    leversZoom->usable = false;
    levers = {leverOne, leverTwo, leverThree, leverFour, leverFive};
    puzzlePlacements = {puzzlePieceOnePlacement, puzzlePieceTwoPlacement, puzzlePieceThreePlacement,
                        puzzlePieceFourPlacement};
    setUsable(levers, false);
    initPortal();
    setUsable({item_puzzlePieceThree, item_chestKeyWall}, false);
    initBalls();
    initSounds();
    CameraControls::pushCamera(camMain);
}

void Level4::initPortal() {
    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();
}

// Each ball carries its beam and the view along it, so that the view turns with the ball.
void Level4::initBalls() {
    for (Element* beam : {smallBallLaser, bigBallLaser}) beam->laserMaxLength = LaserLength;
    setHighlight({smallMiddle, bigMiddle, noteMiddle}, -1);
    // The receiver moves under the beam, so a beam that rests on it is cast again in every frame.
    for (Element* moving : {empNoteReciver, noteMiddle}) moving->invalidateLaser = true;
    setAimingCrane(camBigBall, bigBall, {-Infinity, BigPitchLeast}, {Infinity, BigPitchMost},
                   CameraType::LookCraneFree);
    setAimingCrane(camSmallBall, smallBall, {SmallYawLeast, SmallPitchLeast}, {SmallYawMost, SmallPitchMost},
                   CameraType::LookCraneFree);
}

void Level4::initSounds() {
    smallBall->soundLoop = looping(AudioLib::laserLoop, 35, 36);
    bigBall->soundLoop = looping(AudioLib::laserLoop, 70, 71);
    for (Element* piece : {item_puzzlePieceOne, item_puzzlePieceTwo, item_puzzlePieceThree, item_puzzlePieceFour})
        piece->soundActivate = once(AudioLib::stoneScrew, 50, 70);
    for (Element* lever : levers) lever->soundSlide = looping(AudioLib::stoneSlide, 50, 70);
    bridgeLevers->soundSlide = looping(AudioLib::hugeStoneSlide, 140, 200);
    bridge->soundSlide = looping(AudioLib::hugeStoneSlide, 230, 400);
    leversCover->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70);
    box->soundSlide = looping(AudioLib::stoneCaseSlide, 70, 140);
    movingWall->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70);
    smallMiddle->soundActivate = once(AudioLib::laserDetect, 50, 250);
    bigMiddle->soundActivate = once(AudioLib::laserDetect, 100, 300);
    noteMiddle->soundActivate = once(AudioLib::laserDetect, 100, 250);
    flap->soundSlide = once(AudioLib::stoneSlide, 50, 100);

    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {bigBallSelectZoom, AudioLib::stoneWalk},
                             {smallBallSelectZoom, AudioLib::stoneWalk},
                             {leftZoom, AudioLib::stoneRun},
                             {stairsZoom, AudioLib::stoneRun},
                             {boxZoom, AudioLib::stoneRun},
                             {leversZoom, AudioLib::stoneWalk},
                             {ladders, AudioLib::stoneRun},
                             {overBridgeZoom, AudioLib::stoneWalk},
                             {puzzleZoom, AudioLib::stoneRun},
                             {chestZoom, AudioLib::stoneRun},
                         });
}

void Level4::onDrag(InteractionEventType type) {
    slideCover(type);
    for (Element* lever : levers) dragHandle(type, lever, {0, LeverDrag});
}

// Let go past the middle, the cover slides down by itself and frees the levers; before that it stays where it was let
// go.
void Level4::slideCover(InteractionEventType type) {
    if (wasStamped(leversCover) || !dragHandle(type, leversCover, {0, CoverDrag})) return;
    if (leversCover->commited > CoverOpensAt && stampNow(leversCover, 1)) setUsable(levers, true);
}

void Level4::onTap() {
    // The bridge carries no one until it has come more than half way out.
    if (!overBridgeZoom->focused || bridge->current > BridgeCrossableAt) followZooms(zooms);
    pickUp(item_puzzlePieceOne, Items::PuzzlePieceOne, Quest::TakeScrew1);
    pickUp(item_puzzlePieceTwo, Items::PuzzlePieceTwo, Quest::TakeScrew2);
    pickUp(item_puzzlePieceThree, Items::PuzzlePieceThree, Quest::SolveLevers);
    pickUp(item_puzzlePieceFour, Items::PuzzlePieceFour, Quest::TakeScrew4);
    pickUp(item_chestKeyWall, Items::Key, Quest::GetKey);
    portalEnding.enterIfTapped();
    placeTheKey();
    placePieces();
}

void Level4::placeTheKey() {
    portalEnding.placeKey(Quest::PlaceKey);
}

Element* Level4::getUsedItem() {
    for (std::size_t i = 0; i < pieceItems.size(); ++i)
        if (usingItem(pieceItems[i])) return itemObjects[int(pieceItems[i])];
    return nullptr;
}

// Any plug fits any socket, and a socket that holds one is gone.
void Level4::placePieces() {
    for (Element* placement : puzzlePlacements) {
        Element* piece = getUsedItem();
        if (!piece || !placement->hit || !placement->visible) continue;
        ++placedPuzzlePieces;
        CameraControls::removeUsedItem();
        seat(piece, placement);
        piece->usable = false;
        piece->visible = true;
        placement->visible = false;
        checkIfPuzzleIsCompleted();
    }
}

// The plug takes the socket's place in the world, whatever objects either hangs from.
void Level4::seat(Element* piece, const Element* placement) {
    SceneObject& object = *piece->gameObject;
    const SceneObject& socket = *placement->gameObject;
    object.setPosition(socket.position());
    object.setRotation(socket.rotation());
    const Vec3 size = socket.worldScale();
    const SceneObject* parent = object.parent();
    const Vec3 carried = parent ? parent->worldScale() : Vec3::one;
    object.setLocalScale({size.x / carried.x, size.y / carried.y, size.z / carried.z});
}

void Level4::checkIfPuzzleIsCompleted() {
    if (placedPuzzlePieces != PieceCount || !stampOnce(movingWall)) return;
    solveQuest(Quest::TakeKey);
    item_chestKeyWall->usable = true;
}

void Level4::onUpdate() {
    snapLevers();
    followBigBeam();
    catchNoteBeam();
    followSmallBeam();
    portalEnding.update();
}

void Level4::snapLevers() {
    if (!leverOne->visible || !leverOne->usable) return;
    for (Element* lever : levers)
        if (!lever->focused) moveTowardsHotspot(lever, pickHotspot(lever, hotspots1), LevelTime::deltaTime);
    checkLevers();
}

bool Level4::leversShowAnswer() {
    for (std::size_t i = 0; i < levers.size(); ++i)
        if (levers[i]->current != leverAnswer[i]) return false;
    return true;
}

// Once the box is open the levers are locked, so they no longer snap and the answer is not tested again.
void Level4::checkLevers() {
    if (!leversShowAnswer()) return;
    reward({.door = box, .doorDelay = 1, .camera = camActionBox, .duration = 2});
    setUsable(levers, false);
    item_puzzlePieceThree->usable = true;
}

// The bridge and the receiver follow the big beam: out and up while it lies on its target, back and down after.
void Level4::followBigBeam() {
    if (bigBallLaser->laserHit == bigTarget) {
        if (stampNow(bridge, 1, 0.25f)) {
            stampNow(bigMiddle, 3);
            solveQuest(Quest::OpenUpBridge);
        }
        stateTowards(empNoteReciver, 1, ReceiverRise);
    } else {
        if (stampNow(bridge, -1, 0.25f)) stampNow(bigMiddle, -3);
        stateTowards(empNoteReciver, 0, ReceiverSink);
    }
}

void Level4::catchNoteBeam() {
    if (bigBallLaser->laserHit != noteMiddle) {
        stampNow(noteMiddle, -3);
        return;
    }
    if (stampOnce(flap, 1, 1)) {
        reward({.camera = camActionFlap, .duration = 2, .delay = 1, .opens = {note3}});
    }
    stampNow(noteMiddle, 3);
}

// The stair to the levers stands only while the small beam lies on its target.
void Level4::followSmallBeam() {
    if (smallBallLaser->laserHit == smallTarget) {
        if (!stampNow(bridgeLevers, 1, 0.25f)) return;
        leversZoom->usable = true;
        stampNow(smallMiddle, 3);
        solveQuest(Quest::OpenBridge);
    } else if (stampNow(bridgeLevers, -1, 0.25f)) {
        leversZoom->usable = false;
        stampNow(smallMiddle, -3);
    }
}

void Level4::fields(SaveBlock& block) {
    block.ranged(placedPuzzlePieces, 0, PieceCount);
}

} // namespace tolvane
