/*
 * Runs the sixth level: init sets up the elements, and processEvent then carries each drag, tap
 * and update to them. The four machines move first on every event and give four numbers, which the
 * update compares with the wanted readings to open doors, flaps and the stamper. Timed movements
 * hang on timestamps, where -1 means not started, and one-time openings hang on stamps or flags
 * that keep a quest from being solved twice. From there the chain runs from material to stamped
 * lens, from lens to laser, and from laser to the container with the key. The timestamps and flags
 * go into the save through fields().
 */
#include "levels/episode1/6/Level6.h"

#include "core/SaveBlock.h"
#include "engine/math/Functions.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/EngineUtils.h"

#include <algorithm>

namespace tolvane {
namespace {

// The volume comes first among the options here but last in Sound, so a caller can change the
// loudness and leave the distances alone.
Sound looping(const SoundEffect& effect, float volume = 1, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

Sound once(const SoundEffect& effect, float volume = 1, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
           float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, minDistance, maxDistance, volume);
}

// True only when this item is the one in use and this event hit the target. Callers must still
// remove the item themselves.
template <ItemId Id>
bool usedOn(Id item, const Element* target) {
    return LevelBase::usingItem(item) && target->hit;
}

// Gives null when the object is missing or has no particle system, so callers test the pointer
// before playing. A system that is found is stopped here and stays quiet until the level plays it.
Ref<ParticleSystem> sandNamed(std::string_view name) {
    const SceneObject* object = SceneObject::find(name);
    Ref<ParticleSystem> sand = object ? object->get<ParticleSystem>() : nullptr;
    if (sand) sand->stop();
    return sand;
}

// Meaningful only for a timestamp that is set: with -1 it would give the current time plus one, so
// callers check the sign first.
float elapsed(float timestamp) {
    return LevelTime::time - timestamp;
}

/// An element array as the level writes it: its length and its elements. Only the level's own is read back, since a
/// save can hold no other.
template <std::size_t N>
void elementTable(SaveBlock& block, std::array<Element*, N>& table) {
    // The count travels ahead of the elements, so a table of another length is refused before its
    // elements are looked at.
    int count = int(N);
    block.field(count);
    block.require(count == int(N), "a machine's parts have another count");
    // The block works on a copy that begins equal to the table. When saving, the copy goes out
    // unchanged; when loading, it must come back equal, and the table itself is never overwritten.
    std::array<Element*, N> stored = table;
    for (Element*& element : stored) block.field(element);
    block.require(stored == table, "a machine's part is another element");
}

} // namespace

// A place holding Any accepts every number. If 2 is wanted of the first machine and Any of the
// others, the values 2, 0, 1, 0 match and 1, 0, 1, 0 do not.
bool Level6::reads(const Reading& values, const Reading& wanted) {
    for (int k = 0; k < MachineCount; ++k)
        if (wanted[k] != Any && values[k] != wanted[k]) return false;
    return true;
}

void Level6::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    solvedSetLaserHeight = solvedOpenLeftDoor = false;

    // The order is a contract with handleNewMachine: the lever at 0, the three switches at 1 to 3,
    // the weight at 4.
    mn1 = {newMachine1_l1, newMachine1_r1, newMachine1_r2, newMachine1_r3, newMachine1_weight};
    mn2 = {newMachine2_l1, newMachine2_r1, newMachine2_r2, newMachine2_r3, newMachine2_weight};
    mn3 = {newMachine3_l1, newMachine3_r1, newMachine3_r2, newMachine3_r3, newMachine3_weight};
    mn4 = {newMachine4_l1, newMachine4_r1, newMachine4_r2, newMachine4_r3, newMachine4_weight};
    for (const auto* machine : {&mn1, &mn2, &mn3, &mn4})
        CameraControls::setElementAxis((*machine)[4], Vec3::forward, RepeatMode::Repeat, NaN, NaN);
    doorSpinners = {spinnerTop, spinnerRight, spinnerBottom, spinnerLeft};
    for (Element* spinner : doorSpinners)
        CameraControls::setElementAxis(spinner, Vec3::forward, RepeatMode::Repeat, NaN, NaN);

    // -1 stands for not started. Any value from 0 up is the level time at which the movement
    // began, and the checks elsewhere rely on that sign.
    openLaserTimestamp = rightDoorTimestamp = buttonTimestamp = smashTimestamp = openButtonTimestamp = -1;
    // Each is unlocked by its own event: the way inside by the four spinners, the key by its
    // container, and the note by its flap.
    setUsable({insideZoom, item_chestKeyFloor, note3}, false);

    // The stops must exist before the spinners are placed on them below. snapClamps waits for
    // index 1 of sliderHotspots, so that list needs at least two stops.
    doorSpinnerHotspots = regularHotspots(SpinnerStops);
    lHotspots = regularHotspots(2);
    rHotspots = regularHotspots(1);
    sliderHotspots = regularHotspots(1);
    for (std::size_t k = 0; k < doorSpinners.size(); ++k)
        currentToHotspot(doorSpinners[k], doorSpinnerHotspots[spinnerStartStops[k]]);

    for (std::size_t k = 0; k < elementList.size(); ++k) stateSet(elementList[k], conduitStart[k]);
    stateSet(leftTop, LeftTopStart);
    CameraControls::setElementAxis(leftTop, Vec3::forward, RepeatMode::Repeat, 0, 1);

    // These come into reach later: the towers when their doors open, the weight and the button
    // through a machine reading, and the extender once a lens has been stamped.
    setUsable({bottomLeftTower, bottomRightTower, item_weightPickup, button, lensPickupExtender, climbRightTower},
              false);
    // Hidden until the player earns or places them; useItems and runStamper make them visible.
    setVisible({lensMaterial, newMachine1_r2, lens, item_lensPickup}, false);
    // The third switch of the third machine begins switched on, so its value counts as soon as the
    // lever stands at its stop.
    stateSet(newMachine3_r3, 1);

    camInside->cameraType = CameraType::LookX100;
    // The beams and the mirror stay hidden until the conduit is set and the lens is in place.
    setVisible({laserOrigin, laserBounce, reflect}, false);
    smallMiddle->animateMaterialTo = -1;
    laserBounce->laserMaxLength = laserOrigin->laserMaxLength = 10000;
    leftViewer->invalidateLaser = leftTop->invalidateLaser = true;

    initPortal();
    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {camMain, camMachine3, AudioLib::stoneRun},
                             {camMain, camLeftMachineHint, AudioLib::stoneRun},
                             {camLeftMachineHint, camMachine2, AudioLib::stoneWalk},
                             {camMain, camMachine2, AudioLib::stoneRun},
                             {camMain, camFrontDoor, AudioLib::stoneRun},
                             {camMain, camInside, AudioLib::stoneRun},
                             {camInside, camInsideRight, AudioLib::stoneWalk},
                             {camInside, camInsideLeft, AudioLib::stoneWalk},
                             {camInside, camMachine1, AudioLib::stoneWalk},
                             {camInside, camMachine4, AudioLib::stoneWalk},
                             {camInside, camLeftTowerDoor, AudioLib::stoneRun},
                             {camInside, camRightTowerDoor, AudioLib::stoneRun},
                             {camInside, camTreasure, AudioLib::stoneRun},
                             {camRightTowerDoor, camRightTowerInside, AudioLib::stoneWalk},
                             {camRightTowerInside, camRightTowerTop, AudioLib::stoneRun},
                             {camLeftTowerDoor, camLeftTowerInside, AudioLib::stoneWalk},
                             {camLeftTowerInside, camLeftTowerTop, AudioLib::stoneRun},
                         });

    // Either may be null, which costs only the sand effect. The first plays when the right tower
    // opens, the second when falling5 is dragged.
    pParticlesSand = sandNamed("PParticlesSand");
    pParticlesSand1 = sandNamed("PParticlesSand (1)");
    CameraControls::pushCamera(camMain);
}

// The ending made here is driven from two places: taps and the key reach it through onTap, and
// onUpdate advances it.
void Level6::initPortal() {
    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key,
                                        "PortalParticlesLevel6");
    portalEnding.init();
}

// A sound for sliding mostly loops, because the length of a drag is not known beforehand. The
// smasher and the flap move by themselves in one go, so theirs play once.
void Level6::initSounds() {
    for (Element* stone : {falling1, falling2, falling3, falling4, falling7})
        stone->soundActivate = once(AudioLib::stoneDrop, 0.5f);
    for (Element* stone : {falling5, falling6, falling8}) stone->soundActivate = once(AudioLib::stoneDrop2, 0.5f);
    for (const ElementList* switches : {&newMachine1_rList, &newMachine2_rList, &newMachine3_rList, &newMachine4_rList})
        for (Element* part : *switches) part->soundSlide = looping(AudioLib::stoneSlide);
    for (Element* lever : {newMachine1_l1, newMachine2_l1, newMachine3_l1, newMachine4_l1})
        lever->soundSlide = looping(AudioLib::stoneSlide);
    for (Element* hint : {doorHintRight, doorHintLeft}) hint->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    hintFlap->soundSlide = looping(AudioLib::stoneCaseSlide, 1, 10, 30);
    firstBlock->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (Element* slot : {slot1, slot2}) slot->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    for (Element* spinner : doorSpinners) spinner->soundSlide = looping(AudioLib::stoneSlide);
    frontDoor->soundSlide = looping(AudioLib::hugeStoneSlide);
    em->soundSlide = looping(AudioLib::stoneCaseSlide, 0.8f);
    stampDoorLeft->soundSlide = looping(AudioLib::stoneCaseSlide);
    button->soundSlide = looping(AudioLib::stoneSlide);
    smasher->soundSlide = once(AudioLib::stoneSmasherStamp, 0.6f);
    leftTowerDoors->soundSlide = looping(AudioLib::hugeStoneSlide);
    leftViewer->soundSlide = looping(AudioLib::stoneCaseSlide, 0.7f);
    for (Element* clamp : {clamp1, clamp2}) clamp->soundSlide = looping(AudioLib::stoneSlide);
    rightTowerDoor->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (Element* part : elementList) part->soundSlide = looping(AudioLib::stoneSlide);
    laserOrigin->soundLoop = looping(AudioLib::laserLoop, 1, 50, 60);
    laserOrigin->soundActivate = Sound(AudioLib::laserTurnOn);
    laserPyramid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    lever->soundSlide = looping(AudioLib::stoneCaseSlide);
    leftTop->soundSlide = looping(AudioLib::stoneSlide);
    lensMaterial->soundActivate = Sound(AudioLib::gateStoneInsert);
    smallMiddle->soundActivate = once(AudioLib::laserDetect, 1, 50, 100);
    lens->soundActivate = Sound(AudioLib::smallStoneInsert);
    compartment->soundSlide = looping(AudioLib::stoneCaseSlide);
    flap->soundSlide = once(AudioLib::stoneCaseSlide, 0.5f);
}

// Moves one machine and returns the number it shows. Drags are applied first, then the number is
// worked out, then the weight and any part not held move on. The number is the one being aimed at,
// so callers see it before the weight has turned there.
int Level6::handleNewMachine(const std::array<Element*, 5>& machine, InteractionEventType type) {
    Element* const l1 = machine[0];
    Element* const weight = machine[4];
    const std::span<Element* const> switches(machine.data() + 1, 3);
    if (type == InteractionEventType::Drag || type == InteractionEventType::DragEnd) {
        // While the drag lasts the offset is passed uncommitted; the event that ends it commits
        // the same offset.
        const bool commit = type == InteractionEventType::DragEnd;
        const Vec3 difference = CameraControls::difference;
        if (l1->focused) stateOffset(l1, -0.5f * difference.y, commit);
        for (Element* part : switches)
            if (part->focused) stateOffset(part, 2 * difference.x, commit);
    }

    int value = 0;
    // A switch counts when it is more than half on and the lever is close to that switch's stop.
    // With switches 0 and 1 on and the lever at the second stop, the first pass gives 0 and the
    // second gives switchValues[1]. If several matched, the last would win.
    for (std::size_t k = 0; k < switches.size(); ++k) {
        const bool leverOnStop = closeEnough(l1->current, switchLeverStops[k], LeverNear);
        if (k == 0 && switches[k]->current > 0.5f) value = leverOnStop ? switchValues[k] : 0;
        if (k > 0 && switches[k]->current > 0.5f && leverOnStop) value = switchValues[k];
    }
    // A machine whose weight is hidden reads 0, whatever its lever and switches say.
    if (!weight->visible) value = 0;

    // Each unit is a quarter of the weight's range, so a value of 3 aims at 0.75. The weight
    // approaches by at most 0.75 times the frame time per call.
    const float wanted = float(value) * 0.25f;
    stateOffset(weight, EngineUtils::minMove(wanted - weight->commited, 0.75f * LevelTime::deltaTime), true);
    // Only parts nobody holds drift to a stop; otherwise the snapping would pull against the
    // finger.
    if (!l1->focused) moveTowardsHotspot(l1, pickHotspot(l1, lHotspots), 0.5f * LevelTime::deltaTime);
    for (Element* part : switches)
        if (!part->focused) moveTowardsHotspot(part, pickHotspot(part, rHotspots), 0.5f * LevelTime::deltaTime);
    return value;
}

// Every event moves the machines, so that a dial goes on turning while a finger works elsewhere.
void Level6::processEvent(InteractionEventType type) {
    // The braces guarantee that the machines are handled from first to fourth. Only Update judges
    // the numbers, so a drag or a tap moves the machines but opens nothing by their reading.
    const Reading values{handleNewMachine(mn1, type), handleNewMachine(mn2, type), handleNewMachine(mn3, type),
                         handleNewMachine(mn4, type)};
    const Vec3 difference = CameraControls::difference;
    switch (type) {
    case InteractionEventType::Drag:
    case InteractionEventType::DragEnd: onDrag(type, difference.xy()); break;
    case InteractionEventType::Up: onTap(); break;
    case InteractionEventType::Update: onUpdate(values); break;
    }
}

void Level6::onDrag(InteractionEventType type, Vec2 difference) {
    const bool commit = type == InteractionEventType::DragEnd;
    turnSpinners(type, difference);
    // The puller stays fixed until the hint flap is more than half open.
    if (puller1->focused && hintFlap->current > 0.5f) stateOffset(puller1, 0.5f * difference.y, commit);
    if (leftViewer->focused) stateOffset(leftViewer, -0.2f * difference.x, commit);
    if (leftTop->focused) stateOffset(leftTop, 0.2f * difference.x, commit);
    // A falling stone does not follow the finger: a drag merely sets off its stamp. Only falling5
    // goes on to play the sand, and it is then taken out of use.
    for (Element* stone : fallingList) {
        if (!stone->focused) continue;
        stampNow(stone, 2);
        if (stone != falling5) continue;
        if (pParticlesSand1) pParticlesSand1->play();
        falling5->usable = false;
    }
    // The extender is a second handle for the same lever, so dragging either one moves the lever;
    // raiseLaser treats the two alike.
    if (lever->focused || leverExtender->focused) stateOffset(lever, -0.5f * difference.x, commit);
    setConduit(type, difference);
    openLeftTower(type, difference);
    // The clamps mirror each other: a drag to the right raises the state of clamp1, while clamp2
    // needs a drag to the left. A drag of 0.4 covers the full range from 0 to 1.
    if (clamp1->focused) stateOffset(clamp1, 2.5f * difference.x, commit);
    if (clamp2->focused) stateOffset(clamp2, -2.5f * difference.x, commit);
}

// The signs follow the ring. With x to the right and y upwards, a clockwise pull lowers the state
// on all four sides: right at the top, down on the right, left at the bottom, up on the left.
void Level6::turnSpinners(InteractionEventType type, Vec2 difference) {
    const bool commit = type == InteractionEventType::DragEnd;
    if (spinnerTop->focused) stateOffset(spinnerTop, -0.1f * difference.x, commit);
    if (spinnerRight->focused) stateOffset(spinnerRight, 0.1f * difference.y, commit);
    if (spinnerBottom->focused) stateOffset(spinnerBottom, 0.1f * difference.x, commit);
    if (spinnerLeft->focused) stateOffset(spinnerLeft, -0.1f * difference.y, commit);
}

// The conduit is judged only when a finger lets go.
void Level6::setConduit(InteractionEventType type, Vec2 difference) {
    for (Element* part : elementList)
        if (part->focused) stateOffset(part, 0.5f * difference.y, type == InteractionEventType::DragEnd);
    // The parts were committed just above, so the check sees their final places. Once the
    // timestamp is set the conduit is never judged again, and the quest is solved once.
    if (type != InteractionEventType::DragEnd || openLaserTimestamp >= 0) return;
    for (std::size_t k = 0; k < elementList.size(); ++k)
        if (!closeEnough(elementList[k]->commited, conduitTargets[k], ConduitTolerance)) return;
    // Success leaves the close view and locks its zoom. The timestamp makes runTimers move
    // `blocked`, which in turn lets shineLaser switch the beam on.
    CameraControls::popCamera();
    conduitZoom->usable = false;
    openLaserTimestamp = LevelTime::time;
    solveQuest(Quest::EnableLaser);
}

void Level6::openLeftTower(InteractionEventType type, Vec2 difference) {
    if (!leftTowerDoors->focused) return;
    stateOffset(leftTowerDoors, 0.5f * difference.y, type == InteractionEventType::DragEnd);
    // Worked out anew on every drag of the doors, so pushing them back closes the way again. From
    // shut, a finished drag of 1.4 commits 0.7 and lets the player in.
    bottomLeftTower->usable = leftTowerDoors->commited > 0.6f;
    // exchange hands back the old flag while setting it, so solveQuest is reached only the first
    // time.
    if (std::exchange(solvedOpenLeftDoor, true)) return;
    solveQuest(Quest::OpenLeftDoor);
}

void Level6::onTap() {
    portalEnding.enterIfTapped();
    if (item_chestKeyFloor->focused && CameraControls::takeItem(Items::Key)) solveQuest(Quest::GetKey);
    placeTheKey();
    // The second machine stands behind the block until the block has slid away.
    if (!machine2Zoom->focused || firstBlock->current > 0.9f) followZooms(zooms);
    // The lens can be taken by itself or by its larger handle. The quest is solved only if the
    // item was really taken.
    if ((item_lensPickup->focused || lensPickupExtender->focused) &&
        CameraControls::takeItem(item_lensPickup, Items::Lens)) {
        lensPickupExtender->usable = false;
        solveQuest(Quest::StampLens);
    }
    if (item_weightPickup->focused) CameraControls::takeItem(item_weightPickup, Items::Block2x);
    if (item_lensMaterialPickup->focused && CameraControls::takeItem(item_lensMaterialPickup, Items::LensMaterial))
        solveQuest(Quest::GetLens);
    // The tap only notes the time; runStamper turns that into the press of the button and then the
    // stamp.
    if (button->focused) buttonTimestamp = LevelTime::time;
    useItems();
}

void Level6::placeTheKey() {
    portalEnding.placeKey(Quest::PlaceKey);
}

void Level6::useItems() {
    // The placed part becomes the second switch of the first machine, and its empty place is
    // closed.
    if (usedOn(Items::Block2x, placeMachine1)) {
        newMachine1_r2->visible = true;
        placeMachine1->usable = false;
        CameraControls::removeUsedItem();
    }
    // The material is accepted only once the button is usable, which means a machine reading has
    // already opened the stamper.
    if (usedOn(Items::LensMaterial, placeMaterial) && button->usable) {
        CameraControls::removeUsedItem();
        placeMaterial->usable = false;
        lensMaterial->visible = true;
    }
    // Lens and mirror appear together. The mirror is new in the beam's way, so cached laser
    // results no longer hold and are dropped.
    if (usedOn(Items::Lens, leftTop)) {
        CameraControls::removeUsedItem();
        setVisible({lens, reflect}, true);
        stateOffset(leftViewer, 0.01f, true);
        lensFrameBrokenPiece->visible = false;
        CameraControls::invalidateLaserCache();
        solveQuest(Quest::SetLens);
    }
}

// The order carries results along within one update: the machines may open the slots before the
// door hints look at them, and the timers move `blocked` before the laser checks it.
void Level6::onUpdate(const Reading& values) {
    snapClamps();
    openByMachines(values);
    raiseLaser();
    runStamper();
    runTimers();
    // smallMiddle is driven by shineLaser further down, so this test sees the state left by
    // earlier updates. The container opens once the detector is over three quarters in, and just
    // once.
    if (smallMiddle->current > 0.75f && stampOnce(compartment)) {
        item_chestKeyFloor->usable = true;
        solveQuest(Quest::OpenKeyContainer);
    }
    shineLaser();
    lightDoorHints(values);
    snapSpinners();
    portalEnding.update();
}

void Level6::snapClamps() {
    for (Element* clamp : clampList)
        if (!clamp->focused) moveTowardsHotspot(clamp, pickHotspot(clamp, sliderHotspots), 0.5f * LevelTime::deltaTime);
    // Both clamps must be let go and heading for stop 1. They need not have arrived, so the door
    // can start while they still slide. The timestamp doubles as the mark that this has happened.
    if (clamp1->focused || clamp2->focused || rightDoorTimestamp >= 0) return;
    if (pickHotspotIndex(clamp1, sliderHotspots) != 1 || pickHotspotIndex(clamp2, sliderHotspots) != 1) return;
    rightDoorTimestamp = LevelTime::time;
    setUsable({climbRightTower, bottomRightTower}, true);
    if (pParticlesSand) pParticlesSand->play();
    solveQuest(Quest::OpenRightDoor);
}

void Level6::openByMachines(const Reading& values) {
    bool flapArmed = false;
    // The slots' reading takes precedence: while it holds, the hint flap and the cover are not
    // considered, even after the slots have opened.
    if (reads(values, slotsOpenAt)) {
        if (!wasStamped(slot1)) {
            stampAll(slotList, 1, 0.75f);
            reward({.camera = camFrontDoor, .quest = Quest::OpenRotations});
        }
    } else if (reads(values, hintFlapOpensAt)) {
        flapArmed = true;
        // Nested on purpose: the cover needs both the flap's reading and its own to hold at the
        // same moment.
        if (reads(values, coverOpensAt) && stampOnce(coverRight, 0.75f)) {
            reward({.door = em,
                    .direction = 0.5f,
                    .doorDelay = 0.25f,
                    .camera = camInsideRight,
                    .duration = 2,
                    .quest = Quest::GetMachinePart,
                    .opens = {item_weightPickup}});
        }
    }
    // Judged apart from the readings above. No stamp guards it; the timestamp that starts the
    // stamper's doors in runTimers also keeps the reward from repeating.
    if (reads(values, stamperOpensAt) && openButtonTimestamp < 0) {
        openButtonTimestamp = LevelTime::time;
        reward({.camera = camInsideLeft, .duration = 2, .quest = Quest::OpenStamper, .opens = {button}});
    }
    if (flapArmed) {
        if (stampOnce(hintFlap, 1, 0.75f)) {
            reward({.camera = camActionMachine3, .delay = 0.5f, .quest = Quest::OpenFlap});
        }
        if (reads(values, noteFlapOpensAt) && stampOnce(flap)) {
            reward({.camera = camInsideRight, .duration = 2, .delay = 0.5f, .opens = {note3}});
        }
    }
    // Tests the committed state, so the puller works only after the finger lets go past the
    // middle. The block then slides away, and onTap allows the second machine's zoom once the
    // block is over 0.9.
    if (puller1->commited > 0.5f) {
        puller1->usable = false;
        if (stampOnce(puller1)) {
            leftMachineHintZoom->usable = false;
            stampNow(firstBlock);
            CameraControls::replaceCamera(camMachine2);
            solveQuest(Quest::OpenSecondMachine);
        }
    }
}

// The lever tips the pyramid up or down as long as it is held off its middle, and springs back when let go.
void Level6::raiseLaser() {
    if (lever->focused || leverExtender->focused) {
        const float dt = LevelTime::deltaTime;
        // Of these two lines at most one moves the pyramid, as the other is cut to zero. A lever
        // at 0.25 lowers it at 0.1 a second, and a lever at 1 raises it at 0.2 a second.
        stateOffset(laserPyramid, -0.2f * dt * clamp01(1 - 2 * lever->current), true);
        stateOffset(laserPyramid, 0.2f * dt * clamp01(2 * (lever->current - 0.5f)), true);
        // exchange comes last in the condition, so the flag is set only when the height really
        // lies between the limits. Passing through them with the lever held is enough.
        if (laserPyramid->current > LaserHeightLow && laserPyramid->current < LaserHeightHigh &&
            !std::exchange(solvedSetLaserHeight, true))
            solveQuest(Quest::SetLaserHeight);
    } else {
        // Returns at no more than 1 a second, so a lever let go at either end is back in the
        // middle after half a second.
        stateOffset(lever, EngineUtils::minMove(0.5f - lever->commited, LevelTime::deltaTime), true);
    }
}

void Level6::runStamper() {
    if (buttonTimestamp >= 0) {
        // Doubling the elapsed time makes the press last half a second. Then the button's timer is
        // cleared and the smasher's begins within the same update.
        stateSet(button, 2 * elapsed(buttonTimestamp));
        if (2 * elapsed(buttonTimestamp) > 1) {
            buttonTimestamp = -1;
            smashTimestamp = LevelTime::time;
        }
    }
    if (smashTimestamp < 0) return;
    stateSet(smasher, elapsed(smashTimestamp));
    // The smasher runs for one second. After 0.3 of it, material lying there is swapped for the
    // finished lens; with none there, the stamp comes down and changes nothing.
    if (elapsed(smashTimestamp) > 1) {
        smashTimestamp = -1;
    } else if (elapsed(smashTimestamp) > 0.3f && lensMaterial->visible) {
        lensMaterial->visible = false;
        item_lensPickup->visible = true;
        lensPickupExtender->usable = true;
    }
}

// These timestamps are not cleared when the movement is over, because they also record that the
// thing was opened. Elapsed time therefore keeps growing past 1 and is passed on as it is.
void Level6::runTimers() {
    if (openButtonTimestamp >= 0) {
        stateSet(stampDoorLeft, elapsed(openButtonTimestamp));
        stateSet(stampDoorRight, elapsed(openButtonTimestamp));
    }
    if (rightDoorTimestamp >= 0) stateSet(rightTowerDoor, elapsed(rightDoorTimestamp));
    if (openLaserTimestamp >= 0) stateSet(blocked, elapsed(openLaserTimestamp));
}

void Level6::shineLaser() {
    // The blocker moves by one a second, so the beam appears a little under a second after the
    // conduit is solved.
    if (blocked->commited <= 0.96f) return;
    laserOrigin->visible = true;
    // The second beam needs the first to hit the mirror and the lens to be in its frame. The
    // detector runs forward while it is hit and back otherwise, so a brief touch may not open the
    // container.
    laserBounce->visible = laserOrigin->laserHit == reflect && lens->visible;
    stampNow(smallMiddle, laserBounce->laserHit == smallMiddle ? 1 : -1);
}

// The left hint follows the second machine and the right hint the third, each lit at a reading of
// 1. They slide back when the reading changes, until the slots have opened and keep both out.
void Level6::lightDoorHints(const Reading& values) {
    stampNow(doorHintLeft, values[1] == 1 || wasStamped(slot1) ? 1 : -1);
    stampNow(doorHintRight, values[2] == 1 || wasStamped(slot1) ? 1 : -1);
}

void Level6::snapSpinners() {
    for (Element* spinner : doorSpinners)
        if (!spinner->focused)
            moveTowardsHotspot(spinner, pickHotspot(spinner, doorSpinnerHotspots), 0.1f * LevelTime::deltaTime);
    // A single spinner on another stop ends the check. stampOnce then lets the door's opening and
    // the quest through one time only.
    for (Element* spinner : doorSpinners)
        if (selectedHotspot(spinner, doorSpinnerHotspots) != SpinnerOpenStop) return;
    if (!stampOnce(frontDoor)) return;
    frontDoorZoom->usable = false;
    insideZoom->usable = true;
    solveQuest(Quest::SolveRotations);
}

// The order of these calls is the order of the data in a save. The machine and spinner tables are
// only checked against the level's own, so init must have filled them before a save is read.
void Level6::fields(SaveBlock& block) {
    for (auto* machine : {&mn1, &mn2, &mn3, &mn4}) elementTable(block, *machine);
    elementTable(block, doorSpinners);
    block.fields(openLaserTimestamp, rightDoorTimestamp, buttonTimestamp, smashTimestamp, openButtonTimestamp);
    block.fields(solvedSetLaserHeight, solvedOpenLeftDoor);
}

} // namespace tolvane
