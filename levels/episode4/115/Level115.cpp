/*
 * Runs level 115, with its three doors held by pairs of spears, its ring of shields, its coupled
 * handles, its wheel-driven traveller and its hanging rock. Dragging only moves things; the update
 * that follows in each frame lets go pieces settle on their rests, judges whether a puzzle is
 * solved and then stamps the result and makes the next thing usable. Taps pick up and use items,
 * and start two short timers that the update runs out. Stamps keep a solved step from being taken
 * twice, and the start state has to be set before any of this runs.
 */
#include "levels/episode4/115/Level115.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <cmath>
#include <limits>

namespace tolvane {
namespace {

/// The rock over the second page shakes a branch that is heard across the island, and so does the hanging rock as it
/// bursts.
using islands::Far, islands::Near;
constexpr float AcrossTheIsland = 1000;
// Given in place of the two bounds for axes that repeat. NaN is unequal even to itself, so it can
// be recognised with std::isnan but not with ==.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

bool near(float value, int mark) {
    return LevelBase::closeEnough(value, float(mark));
}

} // namespace

// The ending is put together afresh for each call, and init, update, leave and placeKey all get it
// from here. A setting such as keyStamp therefore has to be made in this method; set on a returned
// copy, it would be gone by the next call.
PortalEnding Level115::portalEnding() {
    PortalEnding ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced,
                                                camThroughPortal, Items::PortalKey);
    ending.keyStamp = 2;
    return ending;
}

void Level115::init() {
    initLevel();
    initQuests(quests, quests);
    cam_road01->cameraType = CameraType::LookX100;
    cam_road02->cameraType = CameraType::LookX50;
    cam_road03->cameraType = CameraType::LookX50;
    cam_templeD->cameraType = CameraType::LookX100;
    cam_templeBinside->cameraType = CameraType::LookX100;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark and deaf until the key is in; its light is a template under its energy, which follows the
    // placed key in every frame, so that a restored level with the key in shows it lit.
    portalEnding().init();
    initState();
    initSounds();
}

// Whatever is made unusable here is released by one later step: the shield by the ring, the sword
// by the traveller's last station, the portal's key by the bursting rock, and the zooms into the
// temples by the doors or the cut rope. A new obstacle needs both its line here and its release.
void Level115::initState() {
    templeBshieldPlaced->visible = false;
    portalKeyPlaced->visible = false;
    setUsable({templeBshieldPickUp, sword, portalKeyPickUp}, false);
    portalEnergy->visible = false;
    setUsable({portal, zoomRoad01, zoomTempleBinside, zoomTempleCinside, zoomTempleDfloor}, false);

    // The number is how many steps the range is cut into: spears rest at 0 or 1, the ring's
    // shields and the handles on quarters, and the doors' shields on eighths.
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
    hotspots8 = regularHotspots(8);
    leftPuzzleIndoorCurrent = ringStarts;
    rightPuzzleIndoorCurrent = handleStarts;
    // -1 means that no burst is due, both before the cut and after the rock has burst. Zero cannot
    // serve for this, as it is a valid time.
    ropeCutTime = -1;
    travelerPhase = 0;

    CameraControls::setElementAxis(templeCshield, Vec3::up, RepeatMode::Repeat, NaN, NaN);
    for (std::size_t i = 0; i < shieldPuzzleList.size(); ++i) {
        CameraControls::setElementAxis(shieldPuzzleList[i], Vec3::up, RepeatMode::Repeat, NaN, NaN);
        // Starts are kept as quarters and the elements as fractions of a turn, so a start of 3
        // sets the shield to 0.75.
        stateSet(shieldPuzzleList[i], float(leftPuzzleIndoorCurrent[i]) * 0.25f, true);
    }
    CameraControls::setElementAxis(templeBshieldPlaced, Vec3::up, RepeatMode::Repeat, NaN, NaN);
    for (Element* wheel : {Wheel1, Wheel2})
        CameraControls::setElementAxis(wheel, Vec3::forward, RepeatMode::Repeat, NaN, NaN);
    stateSet(handle00, float(rightPuzzleIndoorCurrent[0]) * 0.25f, true);
    stateSet(handle01, float(rightPuzzleIndoorCurrent[1]) * 0.25f, true);
    setUsable({Wheel1, Wheel2}, false);
    // This must be read before a wheel can move the traveller, since every station is measured
    // from it.
    travelerStartPosition = Traveler->gameObject->position();
    setUsable({note2, note3}, false);
    swordPlacedNote3->visible = false;
}

void Level115::initSounds() {
    portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    portalEnergy->soundActivate = soundOnce(AudioLib::portalOpen, Near, Far);
    RockMover->soundSlide = soundOnce(AudioLib::shakeBranch, Near, AcrossTheIsland);
    templeBLock->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far);
    for (Element* wheel : {Wheel1, Wheel2}) wheel->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, Far);
    for (Element* spear : {firstDoorSpearR, firstDoorSpearL})
        spear->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far);
    templeBshieldPlaced->soundSlide = loopingSound(AudioLib::gear, Near, Far);
    for (Element* spear : {templeBSpearL, templeBSpearR})
        spear->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far);
    templeCshield->soundSlide = loopingSound(AudioLib::gear, Near, Far);
    for (Element* spear : {templeCSpearL, templeCSpearR})
        spear->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far);
    for (Element* heavy : {firstDoor, templeBdoor, templeCdoor, templeBswordStand})
        heavy->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Far, 0.6f);
    for (Element* handle : {handle00, handle01}) handle->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    for (Element* shield : shieldPuzzleList) shield->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far);
    templeCpuzzlePillar->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Far, 0.6f);
    portalRock->soundActivate = soundOnce(AudioLib::cloth, Near, Far);
    // Unlike the sound above, this one is played by hand, from breakTheRock, a second after the
    // rope is cut.
    portalRock->soundCustom = soundOnce(AudioLib::iceExplosion, Near, AcrossTheIsland, 0.5f);
    templeBdoorLock1->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    rockNote3Door1->soundActivate = soundOnce(AudioLib::icePick_T3, Near, Far);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),
        leaves(camMain, cam_firstGate),
        leaves(cam_firstGate, cam_road01),
        stone(cam_road01, cam_templeB),
        leaves(cam_road01, cam_road02),
        stone(cam_road02, cam_templeC),
        stone(cam_templeC, cam_templeCinside),
        leaves(cam_templeCinside, cam_templeCpuzzle),
        stone(cam_templeB, cam_templeBinside),
        stone(cam_templeBinside, cam_templeBleft),
        stone(cam_templeBinside, cam_templeBright),
        leaves(cam_road02, cam_road03),
        stone(cam_road03, cam_templeD),
        stone(cam_templeD, cam_templeDmid),
        leaves(cam_road03, cam_Portal),
        stone(cam_templeD, cam_templeDfloorMid),
        stone(cam_Portal, camThroughPortal),
    });
}

// Even phases are stops and odd ones the stretches between them, so this is to be called with even
// phases, as turnWheels does. Phase 0 is the start, phase 2 takes offset 0, phase 4 offset 1 and
// phase 8 offset 3. Phases beyond the last station are held to it.
Vec3 Level115::station(int phase) {
    if (phase <= 0) return travelerStartPosition;
    return travelerStartPosition + travelerOffsets[std::size_t(std::min(phase, LastStation) / 2 - 1)];
}

// The mark is where the door's shield stands. One mark frees both of temple C's spears and two
// others free one side each; elsewhere a drag on the spear is ignored.
bool Level115::freesLeftSpearOfC(float m) {
    return near(m, leftPuzzleBothCorrect) || near(m, leftPuzzleLeftCorrect);
}
bool Level115::freesRightSpearOfC(float m) {
    return near(m, leftPuzzleBothCorrect) || near(m, leftPuzzleRightCorrect);
}
// Temple B's shield has two marks for each spear, and either will do.
bool Level115::freesLeftSpearOfB(float m) {
    return near(m, rightPuzzleLeftCorrect) || near(m, rightPuzzleLeftCorrectAlt);
}
bool Level115::freesRightSpearOfB(float m) {
    return near(m, rightPuzzleRightCorrect) || near(m, rightPuzzleRightCorrectAlt);
}

void Level115::onDrag(InteractionEventType type) {
    dragSpearsAndShields(type);
    dragHandles();
    turnWheels();
}

// Each spear slides along its slant with the finger; the doors' shields turn with it and free the spears by their
// marks.
void Level115::dragSpearsAndShields(InteractionEventType type) {
    // Spears follow the running difference of the whole drag, so it is committed once, at the end.
    // Handles and wheels work from the frame's own difference and commit it each time; mixing the
    // two would count the same movement more than once.
    const bool commit = type == InteractionEventType::DragEnd;
    const float dx = CameraControls::difference.x, dy = CameraControls::difference.y;
    // The slant comes from joining both directions: with dx = -10 and dy = 10 the left spear moves
    // by 20 * SpearGain, while with dx = 10 and dy = 10 it stays where it is. The right spear
    // mirrors this with the sign of dx turned.
    if (firstDoorSpearLTarget->focused) stateOffset(firstDoorSpearL, SpearGain * dy - SpearGain * dx, commit);
    if (firstDoorSpearRTarget->focused) stateOffset(firstDoorSpearR, SpearGain * dy + SpearGain * dx, commit);
    if (templeCshield->focused) dragRotate(type, templeCshield, true, 1, 20);
    const float m = mark(templeCshield);
    if (templeCSpearLTarget->focused && freesLeftSpearOfC(m))
        stateOffset(templeCSpearL, SpearGain * dy - SpearGain * dx, commit);
    if (templeCSpearRTarget->focused && freesRightSpearOfC(m))
        stateOffset(templeCSpearR, SpearGain * dy + SpearGain * dx, commit);
    for (Element* shield : shieldPuzzleList)
        if (shield->focused) dragRotate(type, shield, true, 1, 20);
    if (templeBshieldPlaced->focused) dragRotate(type, templeBshieldPlaced, true, 1, 20);
    const float n = mark(templeBshieldPlaced);
    // Temple B's spears run the opposite way to those of the other two doors, so both signs are
    // reversed.
    if (templeBSpearLTarget->focused && freesLeftSpearOfB(n))
        stateOffset(templeBSpearL, SpearGain * dx - SpearGain * dy, commit);
    if (templeBSpearRTarget->focused && freesRightSpearOfB(n))
        stateOffset(templeBSpearR, -SpearGain * dy - SpearGain * dx, commit);
}

// The two handles hang on one bar: the one dragged takes the other along by as far as it really went, so that one held
// at an end of its slot lets the other catch up.
void Level115::dragHandles() {
    const float fy = CameraControls::differenceFrame.y;
    for (auto [dragged, partner] : {std::pair{handle00, handle01}, {handle01, handle00}}) {
        if (!dragged->focused) continue;
        // The position is noted first because the partner gets the real movement, not the
        // finger's. Dragged by 0.1 from 0.95 with its end at 1, a handle goes 0.05, and so does
        // its partner. This is how the gap between the two can be changed.
        const float before = dragged->current;
        stateOffset(dragged, fy * HandleGain, true);
        stateOffset(partner, dragged->current - before, true);
    }
}

// Each wheel drives its own stretches of the track: the second the three drops, the first the two crossings between
// them. A wheel turned while the traveller is on the other's stretch does nothing.
void Level115::turnWheels() {
    if (!Wheel1->focused && !Wheel2->focused) return;
    // The target begins as the present place and the goal as the present phase. If the wheel is
    // not turned, or the stretch is the other wheel's, both stay so, and the steps at the end
    // change nothing.
    const Vec3 from = Traveler->gameObject->position();
    Vec3 to = from;
    int goal = travelerPhase;
    float pace = 0;
    const float fx = CameraControls::differenceFrame.x, fy = CameraControls::differenceFrame.y;
    // Both ends count, so a station belongs to the stretches on either side: at phase 2 the second
    // wheel can go back up and the first can go on across.
    const auto between = [](int low, int high) { return travelerPhase >= low && travelerPhase <= high; };
    // While under way the phase is the odd number of the stretch, which shuts out the other wheel.
    // The even number of the station waits in goal until the traveller gets there.
    const auto head = [&](int stretch, int towards) {
        to = station(towards);
        travelerPhase = stretch;
        goal = towards;
    };
    if (Wheel1->focused) {
        stateOffset(Wheel1, fx * WheelGain, true);
        pace = std::abs(fx);
        // The two crossings run opposite ways. Turning left leads forward on the first, from 2 to
        // 4, but back on the second, from 8 to 6; turning right does the reverse.
        if (fx < 0) {
            if (between(2, 4))
                head(3, 4);
            else if (between(6, 8))
                head(7, 6);
        } else if (fx > 0) {
            if (between(2, 4))
                head(3, 2);
            else if (between(6, 8))
                head(7, 8);
        }
    }
    if (Wheel2->focused) {
        stateOffset(Wheel2, fy * WheelGain, true);
        pace = std::abs(fy);
        if (fy > 0) {
            if (between(0, 2))
                head(1, 2);
            else if (between(4, 6))
                head(5, 6);
            else if (between(8, 10))
                head(9, 10);
        } else if (fy < 0) {
            if (between(0, 2))
                head(1, 0);
            else if (between(4, 6))
                head(5, 4);
            else if (between(8, 10))
                head(9, 8);
        }
    }
    const Vec3 way = to - from;
    const float apart = distance(from, to), step = pace * TravelerSpeed * LevelTime::deltaTime;
    // A step that would reach or pass the station lands on it exactly. The same test covers a
    // distance of 0, which would otherwise be divided by. With 2 to go and a step of 0.5, the
    // traveller covers a quarter of the way.
    const Vec3 at = apart <= step ? to : from + way * (step / apart);
    Traveler->gameObject->setPosition(at);
    // Arrival is what hands over to the other wheel. It also counts within StationReach, and the
    // next stretch is then headed for from the place actually reached.
    if (distance(to, at) < StationReach) travelerPhase = goal;
}

void Level115::onUpdate() {
    // The portal leads out while it is touched; its hum stops as the player leaves.
    if (portal->focused) portalEnding().leave();
    portalEnding().update();
    settleSpears(firstDoorSpearLTarget, firstDoorSpearL, firstDoorSpearRTarget, firstDoorSpearR, firstDoor,
                 Quest::SolveFirstPuzzle, zoomRoad01);
    settleShield(templeCshield);
    settleSpears(templeCSpearLTarget, templeCSpearL, templeCSpearRTarget, templeCSpearR, templeCdoor,
                 Quest::SolveLeftPuzzleDoor, zoomTempleCinside);
    settleRing();
    settleShield(templeBshieldPlaced);
    settleSpears(templeBSpearLTarget, templeBSpearL, templeBSpearRTarget, templeBSpearR, templeBdoor,
                 Quest::PlaceShield_SolveRightPuzzleDoor, zoomTempleBinside);
    settleHandles();
    freeTheSword();
    breakTheRock();
    returnTheSword();
}

// A spear let go runs to whichever end it is nearer; the door opens on the ends that both spears are heading for, so a
// spear let go past its middle counts at once, while the one still held counts not at all.
void Level115::settleSpears(Element* leftTarget, Element* left, Element* rightTarget, Element* right, Element* door,
                            QuestName quest, Element* opens) {
    // Stays false while the left spear is held, which keeps the door shut however far out that
    // spear is.
    bool leftOut = false;
    if (!leftTarget->focused) {
        const Hotspot* rest = pickHotspot(left, hotspots1);
        moveTowardsHotspot(left, rest, LevelTime::deltaTime);
        leftOut = closeEnough(rest->position, 1);
    }
    if (rightTarget->focused) return;
    const Hotspot* rest = pickHotspot(right, hotspots1);
    moveTowardsHotspot(right, rest, LevelTime::deltaTime);
    // The rest chosen is tested, not the spear's position: one let go at 0.6 is bound for 1 and
    // counts at once. Both spears have been moved before this line, so they go on settling after
    // the door is open, while its stamp keeps the quest from being solved again.
    if (!closeEnough(rest->position, 1) || !leftOut || wasStamped(door)) return;
    stampNow(door, 1, 0);
    solveQuest(quest);
    opens->usable = true;
}

// Doors' shields settle at a fifth of the speed of the spears and the ring.
void Level115::settleShield(Element* shield) {
    if (!shield->focused) moveTowardsHotspot(shield, pickHotspot(shield, hotspots8), LevelTime::deltaTime * 0.2f);
}

void Level115::settleRing() {
    for (Element* shield : shieldPuzzleList)
        if (!shield->focused) moveTowardsHotspot(shield, pickHotspot(shield, hotspots4), LevelTime::deltaTime);
    if (wasStamped(templeCpuzzlePillar)) return;
    // The positions themselves are compared here, in quarters, and one shield out of place ends
    // the check. A shield still under the finger counts as well if it stands right.
    for (std::size_t i = 0; i < shieldPuzzleList.size(); ++i)
        if (!near(shieldPuzzleList[i]->current * 4, leftPuzzleIndoorCorrect[i])) return;
    CameraControls::showActionCamera(cam_templeCCinema, 1.2f, 0.5f, 0.5f);
    stampNow(templeCpuzzlePillar, 1, 1);
    templeBshieldPickUp->usable = true;
}

void Level115::settleHandles() {
    // Because the handles move together, nothing settles or is judged until both are free; then
    // each goes to its own nearest quarter. That differs from the ring, where a held shield does
    // not stop the others.
    if (handle00->focused || handle01->focused) return;
    for (Element* handle : {handle00, handle01})
        moveTowardsHotspot(handle, pickHotspot(handle, hotspots4), LevelTime::deltaTime);
    if (wasStamped(templeBLock) || !near(handle00->current * 4, rightPuzzleIndoorCorrect[0]) ||
        !near(handle01->current * 4, rightPuzzleIndoorCorrect[1]))
        return;
    CameraControls::showActionCamera(cam_templeBrightCinema, 1, 0, 0.5f);
    stampNow(templeBLock, 1, 0.5f);
    setUsable({Wheel1, Wheel2}, true);
    solveQuest(Quest::SolveRightPuzzleIndoorLeft);
}

void Level115::freeTheSword() {
    // Only arrival at the last station counts, not the stretch before it. Once the stand is
    // stamped, rolling the traveller back does not take the sword away again.
    if (wasStamped(templeBswordStand) || travelerPhase != LastStation) return;
    CameraControls::showActionCamera(cam_templeBswordCinema, 1.2f, 0.5f, 0.5f);
    stampNow(templeBswordStand, 1, 1);
    sword->usable = true;
}

// A second after the cut the rock bursts, and the key that it held can be taken from the floor.
void Level115::breakTheRock() {
    // Without the test for -1 the rock would burst as the level starts, since the time less -1
    // soon passes 1. Setting it back to -1 below makes the burst happen once.
    if (ropeCutTime == -1 || LevelTime::time - ropeCutTime <= 1) return;
    ropeCutTime = -1;
    AudioPlayer::play(portalRock->soundCustom);
    portalKeyPickUp->usable = true;
}

// The planted sword's stamp is its timer: a second after it went into the rock, it comes back to the hand from there.
void Level115::returnTheSword() {
    if (!wasStamped(swordPlacedNote3) || LevelTime::time <= swordPlacedNote3->stamp + 1) return;
    // Clearing the stamp ends the timer; left in place, it would hand the sword over again in the
    // next frame.
    swordPlacedNote3->stamp = -1;
    swordPlacedNote3->visible = false;
    sword->gameObject->setPosition(swordPlacedNote3->gameObject->position());
    sword->gameObject->setRotation(swordPlacedNote3->gameObject->rotation());
    CameraControls::takeItem(Items::Sword);
}

void Level115::onTap() {
    followZooms(zooms);
    // No quest is named for this pick-up, because taking the key and placing it are one quest,
    // which placeKey is given below.
    pickUp(portalKeyPickUp, Items::PortalKey);
    pickUp(templeBshieldPickUp, Items::Shield, Quest::SolveLeftPuzzleIndoor_GetShield);
    pickUp(sword, Items::Sword, Quest::SolveRightPuzzleIndoorRight_GetSword);
    portalEnding().placeKey(Quest::GetPortalKey_PlacePortalKey);
    placeShield();
    cutTheRope();
    if (RockMover->focused && !wasStamped(RockMover)) {
        stampNow(RockMover, 2, 0);
        note2->usable = true;
    }
    openTheNoteRock();
}

// The shield goes onto the right temple's door, whose locks draw back and bring its spears forward.
void Level115::placeShield() {
    // stampNow comes last because it acts as well as answers: the tests before it keep a tap
    // without the shield, or beside the base, from stamping the base.
    if (!usingItem(Items::Shield) || !templeBshieldBase->hit || !stampNow(templeBshieldBase, 2, 0)) return;
    CameraControls::removeUsedItem();
    templeBshieldPlaced->visible = true;
    for (Element* part : {templeBdoorLock1, templeBdoorLock2, SpearLockMover}) stampNow(part, 1, 0);
}

void Level115::cutTheRope() {
    // The sword is not used up here, as it may still be needed for the rock over the third page.
    // The two jobs can be done in either order.
    if (!usingItem(Items::Sword) || !RopeCut_Target->hit || !stampNow(portalRock, 1, 0.5f)) return;
    solveQuest(Quest::CutTheRope);
    ropeCutTime = LevelTime::time;
    CameraControls::showActionCamera(cam_RockCinema, 1.5f, 0, 0.5f);
    // The pieces get the same stamp values as the rock itself, so that they move along with it.
    // The key falls with them but cannot be taken until breakTheRock releases it.
    for (Element* part :
         {portalRockCrack, portalKeyPickUp, portalRock_hook, portalRock_shard1, portalRock_shard2, portalRock_shard3,
          portalRock_shard4, portalRock_shard5, portalRock_shard6, portalRock_shard7})
        stampNow(part, 1, 0.5f);
    zoomTempleDfloor->usable = true;
}

// The sword prises the rock open and stays planted in it for a second.
void Level115::openTheNoteRock() {
    if (!usingItem(Items::Sword) || !note3Target->focused || wasStamped(rockNote3Door1)) return;
    // The sword leaves the hand while it is planted, and returnTheSword gives it back. The stamp
    // set below is what that method waits on, so removing the item without setting it would lose
    // the sword.
    CameraControls::removeUsedItem();
    stampNow(rockNote3Door1, 2, 0);
    stampNow(rockNote3Door2, 2, 0);
    note3->usable = true;
    swordPlacedNote3->visible = true;
    swordPlacedNote3->stamp = LevelTime::time;
    note3Target->usable = false;
}

void Level115::fields(SaveBlock& block) {
    // Quarters, the only rests of the ring's shields and the handles.
    block.ranged(leftPuzzleIndoorCurrent, 0, 3);
    block.ranged(rightPuzzleIndoorCurrent, 0, 3);
    // Saved so that a level left between the cut and the burst still has its burst to come;
    // otherwise the key would stay out of reach.
    block.field(ropeCutTime);
    block.require(ropeCutTime == -1 || ropeCutTime >= 0, "the rope was cut before the level began");
    // Odd phases are valid too, for a traveller left part of the way along a stretch.
    block.ranged(travelerPhase, 0, LastStation);
    // The start goes with the phase, since station() works out the stops from it and the traveller
    // may by then stand elsewhere on the track.
    block.field(travelerStartPosition);
}

} // namespace tolvane
