/*
 * Runs the ring building's puzzles as a chain in which visible beams and stamped timers mark the
 * progress. Taps set pieces turning and use the keys; updates follow what the two ball lasers hit
 * and turn the first ring; a last step on every event turns the wall and the balls' rings and acts
 * on timers that have run out. A solved puzzle stamps its timer and gives its reward at once,
 * while the beams change only when that timer has run. All of this state is static, so init resets
 * it, and fields passes the pieces, hits and timers through a save.
 */
#include "levels/episode1/8/Level8.h"

#include "core/SaveBlock.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "levels/common/Crane.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "levels/common/TurnSteps.h"

#include <algorithm>

namespace tolvane {
namespace {

// Sets current, target and commited together, so that a piece rests at its start instead of
// turning towards another value. `starts` must have at least as many entries as there are pieces.
void startAt(const ElementList& pieces, std::span<const float> starts) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i]->current = pieces[i]->target = pieces[i]->commited = starts[i];
}

/// The same pieces in the same order that `init` made: a save can hold no others.
void pieceList(SaveBlock& block, const ElementList& pieces) {
    int count = int(pieces.size());
    // The count stands ahead of the pieces, so a list of another length shows up before any piece
    // is compared.
    block.field(count);
    block.require(count == int(pieces.size()), "a ring has another number of pieces");
    for (Element* piece : pieces) {
        Element* stored = piece;
        // The block works on a local copy, so the list itself is not written; the copy serves only
        // for the comparison.
        block.field(stored);
        block.require(stored == piece, "a ring holds another piece");
    }
}

/// A level time, or -1 while the timer is idle.
void timer(SaveBlock& block, float& value) {
    block.field(value);
    // Idle is exactly -1: a value such as -0.5 fails the check as well.
    block.require(value == -1 || value >= 0, "a timer holds neither a time nor idle");
}

} // namespace

void Level8::init() {
    CameraControls::cameraDistanceThreshold = 80;
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);

    camMain->cameraType = CameraType::LookX50;
    setCameraType({camSecondRingPuzzle, camStepsSecondRing, camFinalRing}, CameraType::LookX100);

    // Each of these is freed later: screwIn frees the portal key and the portal zoom, and the
    // keyhole waits until the pillar's block is told to rise.
    setUsable({portalCoverKeyhole, item_chestKeyFloor, portalZoom}, false);
    // laserSecond is not in this list, as it burns from the start; the key pillar therefore waits
    // for the other three.
    setVisible({smallBallLaserRight, smallBallLaserLeft, laserFourth, laserThird, laserFirst}, false);
    // The rewards of the two gates open these zooms, the stair's with the first and the great
    // ring's with the second.
    setUsable({finalRingZoom, stepsSecondRingZoom}, false);

    hotspots6 = regularHotspots(Stops);
    firstRot = gateFirstRot_List;
    setAxis(firstRot, Vec3::up, RepeatMode::Repeat);
    // The values are fractions of a turn: the first stone starts at 0.5, half a turn from the 0 at
    // which it is solved.
    startAt(firstRot, firstStart);

    setHighlight(lList, -1);
    setHighlight(rList, -1);
    for (Element* laser : {smallBallLaserLeft, smallBallLaserRight}) laser->laserMaxLength = 10000;
    // The scene rests both balls at pitch 330, with yaw 195 on the left and 182 on the right.
    // These numbers lie within the ranges given here, which matters when either side is changed.
    setAimingCrane(camLeftBall, smallBallLeft, {140, 290}, {250, 355}, CameraType::LookCraneFree);
    setAimingCrane(camRightBall, smallBallRight, {140, 290}, {225, 355}, CameraType::LookCraneFree);

    secondRot = gateSecondRot_List;
    setAxis(secondRot, Vec3::right, RepeatMode::Repeat);
    startAt(secondRot, secondStart);
    p1 = p1cList;
    p2 = p2cList;
    setAxis(p1, Vec3::forward, RepeatMode::Repeat);
    setAxis(p2, Vec3::forward, RepeatMode::Repeat);
    // Both balls share one table. Its 0.33 and 0.5 lie far outside the 0.01 tolerance of turnBall,
    // so neither ball starts solved.
    startAt(p1, ballStart);
    startAt(p2, ballStart);

    // Static values outlive a run of the level. A timer left stamped would keep its puzzle from
    // being rewarded again, and an old hit would hide the first change of a laser.
    dFirstGate = dSecondGate = dLeftLaser = dRightLaser = dFrontLasers = dPortalKeyholeCover = -1;
    leftHit = rightHit = None;

    initPortal();
    initSounds();
    CameraControls::pushCamera(camMain);
}

void Level8::initPortal() {
    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();
}

void Level8::initSounds() {
    for (const ElementList* ring : {&gateFirstRot_List, &gateSecondRot_List})
        for (Element* piece : *ring) piece->soundSlide = loopingSound(AudioLib::stoneClickLong, 50, 70);
    // One beam hums for its whole gate. The same beam, r1l1 here and r2l1 below, is the one whose
    // visibility tells the logic that the gate is still shut.
    r1l1->soundLoop = loopingSound(AudioLib::laserLoop, 70, 80, 0.8f);
    r2l1->soundLoop = loopingSound(AudioLib::laserLoop, 90, 100, 0.8f);
    laserSecond->soundLoop = loopingSound(AudioLib::laserLoop, 100, 110, 0.7f);
    for (Element* laser : {laserFirst, laserThird, laserFourth})
        laser->soundActivate = soundOnce(AudioLib::laserTurnOn, 50, 150);
    for (Element* laser : {smallBallLaserLeft, smallBallLaserRight}) {
        laser->soundActivate = Sound(AudioLib::laserTurnOn, 0.7f);
        laser->soundLoop = loopingSound(AudioLib::laserLoop, 70, 80, 0.8f);
    }
    for (const ElementList* rings : {&p1cList, &p2cList})
        for (Element* ring : *rings) ring->soundSlide = loopingSound(AudioLib::stoneCaseSlide, 50, 70, 0.8f);
    for (Element* cover : {shelfCover, portalCover, portalKeyholeCoverCover})
        cover->soundSlide = loopingSound(AudioLib::stoneCaseSlide, 50, 70);
    item_shelfKey->soundActivate = soundOnce(AudioLib::stoneScrew, 50, 70);
    for (const ElementList* receivers : {&lList, &rList})
        for (Element* receiver : *receivers) receiver->soundActivate = soundOnce(AudioLib::laserDetect, 50, 250);
    noteRock->soundActivate = soundOnce(AudioLib::stoneDrop, 50, 70);
    flap->soundSlide = Sound(AudioLib::stoneCaseSlide, 0.6f);

    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandStoneWalk},
                             {firstRingPuzzleZoom, AudioLib::sandStoneRun},
                             {shelfZoom, AudioLib::sandStoneRun},
                             {stepsSecondRingZoom, AudioLib::sandStoneRun},
                             {secondRingPuzzleZoom, AudioLib::stoneWalk},
                             {finalRingZoom, AudioLib::stoneRun},
                             {finalRingPuzzleRightZoom, AudioLib::stoneWalk},
                             {finalRingPuzzleLeftZoom, AudioLib::stoneWalk},
                             {rightBallZoom, AudioLib::stoneRun},
                             {leftBallZoom, AudioLib::stoneRun},
                             {diamondZoom, AudioLib::stoneWalk},
                             {portalZoom, AudioLib::stoneWalk},
                         });
}

// `always` comes last, so it sees what a tap or a laser has changed in the same event. It also
// runs for event types other than Update and Up.
void Level8::processEvent(InteractionEventType type) {
    if (type == InteractionEventType::Update) onUpdate();
    if (type == InteractionEventType::Up) onTap();
    always();
}

// Frames

void Level8::onUpdate() {
    // Both hits must be fresh before matchLasers compares them.
    followLeftLaser();
    followRightLaser();
    matchLasers();
    turnFirstRing();
    portalEnding.update();
}

// The left laser lights the shared receiver and never dims it; the right one dims it unless the left still burns on it.
void Level8::followLeftLaser() {
    if (!smallBallLaserLeft->visible) return;
    const Element* hit = smallBallLaserLeft->laserHit;
    // r2 is no left receiver in `signs`, so the left laser lights it here while `found` stays
    // None.
    if (hit == noteReceiver()) stampNow(r2, 2);
    int found = None;
    for (const Sign& sign : signs)
        if (hit == sign.left) found = sign.value;
    if (found != None) {
        // Stamps only on the change from None, so a laser resting on a receiver does not restart
        // it with each update. Sign values start at 1: l3 has the value 3 and stands at index 2.
        if (leftHit == None) stampNow(signs[found - 1].left, 2);
    } else if (leftHit != None) {
        stampNow(signs[leftHit - 1].left, -2);
    }
    leftHit = found;
}

void Level8::followRightLaser() {
    if (!smallBallLaserRight->visible) return;
    const Element* hit = smallBallLaserRight->laserHit;
    int found = None;
    for (const Sign& sign : signs)
        if (hit == sign.right) found = sign.value;
    if (found != None) {
        if (rightHit == None) stampNow(signs[found - 1].right, 2);
    } else if (rightHit != None) {
        Element* old = signs[rightHit - 1].right;
        // Only the third sign can meet the shared receiver here: a rightHit of 3 leads to
        // signs[2].right, which is r2.
        if (old != noteReceiver() || smallBallLaserLeft->laserHit != noteReceiver()) stampNow(old, -2);
    }
    rightHit = found;
}

void Level8::matchLasers() {
    // Two lasers that both hit nothing are equal too, hence the test for None. A front laser that
    // already burns needs no timer.
    if (leftHit != rightHit || leftHit == None || signs[leftHit - 1].frontLaser->visible) return;
    stampTimer(dFrontLasers);
    reward({.camera = camFinalRing, .duration = 2});
}

void Level8::turnFirstRing() {
    if (!r1l1->visible) return;
    for (Element* piece : firstRot) turnSteps::move(piece, LevelTime::deltaTime);
    // The comparison is exact, so a piece at 0.01 does not count yet. The beams stay visible until
    // the timer has run, and dFirstGate keeps the reward from being given again meanwhile.
    if (!std::ranges::all_of(firstRot, [](const Element* piece) { return piece->current == 0; }) || dFirstGate != -1)
        return;
    stampTimer(dFirstGate);
    reward({.camera = camActionFirstRing, .duration = 2, .quest = Quest::SolvePipes1, .opens = {stepsSecondRingZoom}});
}

// Taps

void Level8::onTap() {
    // In the scene the rock follows two poses, 0 where it lies and 1 rolled aside, so this stamp
    // uncovers the note under it.
    if (noteRock->focused) stampNow(noteRock, 1);
    followZooms(zooms);
    takeShelfKey();
    if (item_chestKeyFloor->focused && CameraControls::takeItem(Items::Key)) solveQuest(Quest::GetKey);
    screwIn(shelfKeyhole, shelfCover, item_chestKeyFloor);
    // The key turns in the pillar's keyhole only once that stands out of the pillar: the key, posed in it while it
    // rose, would be left inside.
    if (isAtEnd(portalKeyPlacementCover)) screwIn(portalCoverKeyhole, portalCover, portalZoom);
    portalEnding.enterIfTapped();
    placeTheKey();
    for (const ElementList* pieces : {&firstRot, &secondRot, &p1, &p2})
        for (Element* piece : *pieces) turnSteps::tap(piece, hotspots6);
}

// Drawn out of a keyhole, the key lets the cover that it holds open close again.
void Level8::takeShelfKey() {
    if (!item_shelfKey->focused) return;
    // A cover past 0.9 counts as open and so tells which keyhole holds the key. When both covers
    // are still shut, as at the first pickup from the floor, nothing closes here.
    if (shelfCover->current > 0.9f) {
        stampNow(shelfCover, -1);
        shelfKeyhole->usable = true;
        item_chestKeyFloor->usable = false;
    }
    if (portalCover->current > 0.9f) {
        stampNow(portalCover, -1);
        portalCoverKeyhole->usable = true;
        portalZoom->usable = false;
    }
    if (CameraControls::takeItem(Items::Shelfkey)) solveQuest(Quest::GetScrew);
}

// Spends the carried key and poses its scene object in the keyhole, where it can be seen and
// focused again. The keyhole stays off while it is filled; takeShelfKey turns it on again and
// shuts off what the cover hides.
void Level8::screwIn(Element* keyhole, Element* cover, Element* opened) {
    if (!itemUsedOn(Items::Shelfkey, keyhole)) return;
    CameraControls::removeUsedItem();
    stampNow(cover, 1);
    SceneObject& key = *item_shelfKey->gameObject;
    const SceneObject& hole = *keyhole->gameObject;
    key.setPosition(hole.position());
    key.setRotation(hole.rotation());
    // The keyholes hang in the hierarchy at different depths, so the key takes the size of the keyhole as seen.
    const Vec3 parentScale = key.parent() ? key.parent()->worldScale() : Vec3::one;
    const Vec3 seen = hole.worldScale();
    // Dividing by the parent's scale cancels it: a keyhole seen at size 1 needs a local scale of
    // 0.5 under a parent of scale 2. No axis of the parent's scale may be 0.
    key.setLocalScale({seen.x / parentScale.x, seen.y / parentScale.y, seen.z / parentScale.z});
    opened->usable = true;
    item_shelfKey->usable = item_shelfKey->visible = true;
    keyhole->usable = false;
}

void Level8::placeTheKey() {
    portalEnding.placeKey(Quest::PlaceKey);
}

// Every event

void Level8::always() {
    turnSecondRing();
    // Once its laser burns, a ball's rings are no longer moved.
    if (!smallBallLaserLeft->visible) turnBall(p1, dLeftLaser, camLeftBall, Quest::LeftRotationLaser);
    if (!smallBallLaserRight->visible) turnBall(p2, dRightLaser, camRightBall, Quest::RightRotationLaser);

    // Hiding r1l1 ends turnFirstRing and lets turnSecondRing begin.
    if (waitForTimer(dFirstGate, 1, true)) {
        setVisible(r1lList, false);
        AudioPlayer::play2D(Sound(AudioLib::laserTurnOff, 0.7f));
    }
    // With r2l1 hidden, turnSecondRing returns at once and the wall stands still.
    if (waitForTimer(dSecondGate, 1, true)) {
        setVisible(r2lList, false);
        AudioPlayer::play2D(Sound(AudioLib::laserTurnOff, 0.7f));
    }
    if (waitForTimer(dRightLaser, 1, true)) smallBallLaserRight->visible = true;
    if (waitForTimer(dLeftLaser, 1, true)) smallBallLaserLeft->visible = true;
    if (waitForTimer(dFrontLasers, 1, true)) lightFrontLaser();
    openFlap();
    // The lid was stamped when this timer started, so the delay gives it a head start on the block
    // that rises beneath it.
    if (waitForTimer(dPortalKeyholeCover, 0.5f, true)) {
        stampNow(portalKeyPlacementCover, 1);
        portalCoverKeyhole->usable = true;
    }
}

// Piece 8 is right at 0 and at 0.5, piece 2 only at 0. The number is the position in secondRot
// plus one, so the list must keep the order of the numbers.
bool Level8::checkIfSecondRotElementInGoodPlace(const Element* piece) {
    const int number = int(std::ranges::find(secondRot, piece) - secondRot.begin()) + 1;
    if (std::ranges::count(halfTurnPieces, number) > 0) return piece->current == 0 || piece->current == 0.5f;
    return piece->current == 0;
}

// The wall turns only once the first gate's beams are out.
void Level8::turnSecondRing() {
    if (r1l1->visible || !r2l1->visible) return;
    bool allRight = true;
    for (Element* piece : secondRot) {
        turnSteps::move(piece, LevelTime::deltaTime);
        // The move stands before the check, so every piece keeps turning even after one was found
        // wrong.
        allRight = allRight && checkIfSecondRotElementInGoodPlace(piece);
    }
    if (!allRight || dSecondGate != -1) return;
    stampTimer(dSecondGate);
    reward({.camera = camActionSecondRing, .duration = 2, .quest = Quest::SolvePipes2, .opens = {finalRingZoom}});
}

// The rings need only agree with the first one, at whatever angle, within 0.01: 0.5, 0.5, 0.5 and
// 0.5 solve it, 0.5 and 0.33 do not. The stamped timer, passed by reference, bars a second reward
// until the laser is lit.
void Level8::turnBall(const ElementList& rings, float& timer, Element* camera, QuestName quest) {
    for (Element* ring : rings) turnSteps::move(ring, LevelTime::deltaTime);
    const float first = rings.front()->current;
    if (!std::ranges::all_of(rings,
                             [first](const Element* ring) { return closeEnough(ring->current, first, 0.01f); }) ||
        timer != -1)
        return;
    stampTimer(timer);
    setUsable(rings, false);
    reward({.camera = camera, .duration = 2});
    solveQuest(quest);
}

void Level8::lightFrontLaser() {
    // The laser may have left its receiver while the timer ran, and None would give the index -1.
    if (rightHit == None) return;
    const Sign& sign = signs[rightHit - 1];
    if (sign.frontLaser->visible) return;
    sign.frontLaser->visible = true;
    openKeyPillarIfCorrect();
    // The second sign has no quest of its own.
    if (!sign.quest.empty()) solveQuest(sign.quest);
}

void Level8::openKeyPillarIfCorrect() {
    // The stamp on the rising block marks the pillar as already opened.
    if (!allVisible({laserFirst, laserSecond, laserThird, laserFourth}) || wasStamped(portalKeyPlacementCover)) return;
    stampNow(portalKeyholeCoverCover, 1);
    stampTimer(dPortalKeyholeCover);
}

void Level8::openFlap() {
    if (smallBallLaserLeft->laserHit != noteReceiver() || smallBallLaserRight->laserHit != noteReceiver()) return;
    // The lasers may rest on r2 for many events; the result of stampOnce lets the reward through
    // only when the flap is newly stamped.
    if (!stampOnce(flap, 1, 0.75f)) return;
    reward({.camera = camFirstRingPuzzle, .duration = 2, .delay = 0.5f, .opens = {note3}});
}

void Level8::fields(SaveBlock& block) {
    for (const ElementList* pieces : {&firstRot, &secondRot, &p1, &p2}) pieceList(block, *pieces);
    // A hit is used as signs[hit - 1], so the range from None to Fourth, 0 to 4, keeps the index
    // within the four signs once None is ruled out.
    block.ranged(leftHit, None, Fourth);
    block.ranged(rightHit, None, Fourth);
    for (float* value : {&dFirstGate, &dSecondGate, &dLeftLaser, &dRightLaser, &dFrontLasers, &dPortalKeyholeCover})
        timer(block, *value);
}

} // namespace tolvane
