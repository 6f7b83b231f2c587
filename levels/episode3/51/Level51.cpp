/*
 * Builds one level and runs it from tap, drag and update events: six falls that two lasers freeze
 * and thaw, with keypads, turning boards, geared wheels and dams around them. build() has to come
 * first, because the boards, keypads and falls are optionals that the other methods dereference
 * unchecked. Taps and drags mostly move elements or place items; onUpdate() then polls the results
 * and hands out what they open. The falls are the shared state: climbing, the dams, the basin and
 * the way to the portal all ask whether one is frozen or running. Stamps on elements and a few
 * saved flags keep one-time events from repeating.
 */
#include "levels/episode3/51/Level51.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "puzzles/SaveFields.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using Waterfall = Level51::Waterfall;
using WaterfallState = Waterfall::WaterfallState;

Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

// Builds a separate Sound for each element, so no two elements of the list share one.
void setActivate(Elements elements, const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    for (Element* element : elements) element->soundActivate = once(effect, maxDistance);
}

/// Every particle system of the object of that name and of all below it.
std::vector<Ref<ParticleSystem>> waterOf(SceneObject* fall) {
    std::vector<Ref<ParticleSystem>> systems;
    // A null object gives an empty list. A fall built from that still freezes and thaws by its
    // state and ice pieces, since its loops over the water simply have nothing to do.
    if (fall)
        for (ParticleSystem* system : fall->getInChildren<ParticleSystem>()) systems.emplace_back(system);
    return systems;
}

// There is no check for an empty optional, so this may be called only after build() has emplaced
// the falls.
Waterfall& fall(std::optional<Waterfall>& waterfall) {
    return *waterfall;
}

} // namespace

// The falls

Waterfall::Waterfall(ElementList iceElements, std::vector<Ref<ParticleSystem>> waterfall, Element* waterSoundSource,
                     bool startsWithWaterOn, bool startsFrozen)
    : waterfall(std::move(waterfall)), iceElements(std::move(iceElements)), waterSoundSource(waterSoundSource),
      waterOn(startsWithWaterOn) {
    waterSoundSource->soundLoop = Sound(AudioLib::waterfall_T3, false, Sound::DEFAULT_MIN_DISTANCE, 250, 0.5f);
    if (startsWithWaterOn)
        TurnOn();
    else
        TurnOff();
    // The ice state is set apart from the water. A fall that starts dry is Liquid all the same,
    // and Freeze() turns it down until TurnOn() has set waterOn.
    state = startsFrozen ? WaterfallState::Frozen : WaterfallState::Liquid;
    // The parameter of the same name was moved from in the initializer list, so the member has to
    // be named through this; the bare name would give the emptied list.
    setVisible(this->iceElements, startsFrozen);
}

// Without prewarm the water starts from nothing and builds up, as from a sluice just opened;
// Melt() sets prewarm for the opposite effect. The ice state is left as it is.
void Waterfall::TurnOn() {
    for (ParticleSystem* system : waterfall) {
        if (!system) continue;
        system->settings.prewarm = false;
        system->play();
    }
    waterOn = true;
}

void Waterfall::TurnOff() {
    for (ParticleSystem* system : waterfall)
        if (system) system->stop();
    waterOn = false;
}

// The lasers call this on every update they act, so a call in the wrong state changes nothing and
// returns false. The particles stop at once, while Process() brings in the ice over
// stateChangeTime. waterOn stays true throughout: it tells that the fall has been turned on, not
// that water is moving.
bool Waterfall::Freeze() {
    if (!waterOn || state != WaterfallState::Liquid) return false;
    state = WaterfallState::Freezing;
    for (ParticleSystem* system : waterfall)
        if (system) system->stop();
    stateChangeTimer = 0;
    return true;
}

// Accepts a fully Frozen fall only. A call during Freezing is refused, so a change once begun runs
// to its end before it can be reversed.
bool Waterfall::Melt() {
    if (!waterOn || state != WaterfallState::Frozen) return false;
    state = WaterfallState::Melting;
    // The thawed fall runs whole at once, as the ice gives way.
    for (ParticleSystem* system : waterfall) {
        if (!system) continue;
        system->settings.prewarm = true;
        system->play();
    }
    stateChangeTimer = 0;
    return true;
}

// Sets the volume of the source itself, leaving the Sound's own settings alone, and does nothing
// while the sound has no source.
void Waterfall::setVolume(float share) const {
    const std::optional<Sound>& noise = waterSoundSource->soundLoop;
    if (noise && noise->source) noise->source->volume = share;
}

// Moves a running change on by one update. The volume is worked out from playedVolume each time,
// not from the last volume set, so the fade does not compound.
void Waterfall::Process(InteractionEventType type) {
    if (type != InteractionEventType::Update) return;
    const float played = waterSoundSource->soundLoop ? waterSoundSource->soundLoop->playedVolume : 0;
    // Piece i has its turn at i / size. With four pieces the marks are 0, 0.25, 0.5 and 0.75, so
    // at a share of 0.6 the first three have changed and the fourth has not. An empty list never
    // gets here, so nothing is divided by zero.
    const auto iceShare = [this](std::size_t i) { return float(i) / float(iceElements.size()); };
    if (state == WaterfallState::Freezing) {
        const float share = stateChangeTimer / stateChangeTime;
        for (std::size_t i = 0; i < iceElements.size(); ++i) iceElements[i]->visible = iceShare(i) < share;
        setVolume(played * (1 - share));
        stateChangeTimer += LevelTime::deltaTime;
        if (stateChangeTimer >= stateChangeTime) {
            state = WaterfallState::Frozen;
            setVolume(0);
        }
    }
    if (state == WaterfallState::Melting) {
        const float share = stateChangeTimer / stateChangeTime;
        // The same marks as in freezing, with the test turned round: the pieces vanish in the
        // order in which they came, first to last.
        for (std::size_t i = 0; i < iceElements.size(); ++i) iceElements[i]->visible = !(iceShare(i) < share);
        setVolume(share * played);
        stateChangeTimer += LevelTime::deltaTime;
        if (stateChangeTimer >= stateChangeTime) {
            state = WaterfallState::Liquid;
            setVolume(played);
        }
    }
    // The two states of rest set their volume on every update, so a source that appears later,
    // which setVolume() had to skip before, still gets the right one.
    if (state == WaterfallState::Frozen) setVolume(0);
    if (state == WaterfallState::Liquid) setVolume(played);
}

// A restored fall would keep the water that its start gave it, a frozen fall still pouring or an opened sluice dry:
// its water follows the sluice and the ice as they were saved.
void Waterfall::showTheWater() {
    // Freezing counts as stopped and Melting as running, because Freeze() stops the particles and
    // Melt() starts them at the very beginning of the change.
    const bool runs = waterOn && (state == WaterfallState::Liquid || state == WaterfallState::Melting);
    for (ParticleSystem* system : waterfall) {
        if (!system) continue;
        if (runs) {
            system->settings.prewarm = true;
            system->play();
        } else {
            system->stop();
        }
    }
}

void Waterfall::fields(SaveBlock& block) {
    block.field(stateChangeTimer);
    // Process() divides this timer by stateChangeTime to get the share of ice, so a negative one
    // would give a share below zero and a volume out of range.
    block.require(stateChangeTimer >= 0, "a fall's thaw runs backwards");
    block.choice(state, WaterfallState::Melting);
    // The ice pieces and the water's noise are the fall's own, which its start has bound; another list is damage.
    ownElementList(block, iceElements);
    fixedField(block)(waterSoundSource);
    block.field(waterOn);
    // This comes last because showTheWater() decides from both state and waterOn, which must have
    // been read by then. Saving leaves the particles alone.
    if (block.loading()) showTheWater();
}

// The left falls come first, then the right, each side from its first to its third. fields() walks
// the falls in this order, so it is also their order in the save.
std::array<Waterfall*, 6> Level51::waterfalls() {
    return {&fall(waterfallL1), &fall(waterfallL2), &fall(waterfallL3),
            &fall(waterfallR1), &fall(waterfallR2), &fall(waterfallR3)};
}

// Set-up

GridInputPuzzle::Pattern Level51::inverse(const GridInputPuzzle::Pattern& pattern) {
    // Turns each 1 into 0 and each 0 into 1, so the row 1 0 1 becomes 0 1 0. This holds for
    // patterns made of those two values.
    return mapped(pattern, [](int pressed) { return 1 - pressed; });
}

// Panels holds addresses of element pointers, so the result is whatever those pointers hold at the
// moment of the call.
ElementList Level51::elementsOf(const Panels& panels) {
    ElementList elements;
    for (Element** panel : panels) elements.push_back(*panel);
    return elements;
}

void Level51::init() {
    initLevel();
    build();
}

// Puts the level in its starting state. The panels must be filled before the boards are made from
// them, and the falls must exist before an event arrives.
void Level51::build() {
    initQuests(quests, quests);
    // These two hold only until the first update, when showStartIce() sets both from the first
    // left fall.
    leftWaterStart->visible = false;
    leftIceStart->visible = true;
    initItems(itemKinds);
    for (Element* beam : {laserBeamRightCold, laserBeamLeftCold, laserBeamRightHot, laserBeamLeftHot})
        beam->laserMaxLength = 500;

    panels1 = {{rotator1_1, rotator1_2, rotator1_3},
               {rotator1_4, rotator1_5, rotator1_6},
               {rotator1_7, rotator1_8, rotator1_9}};
    panels2 = {{rotator2_1, rotator2_2, rotator2_3},
               {rotator2_4, rotator2_5, rotator2_6},
               {rotator2_7, rotator2_8, rotator2_9}};
    panels3 = {{rotator3_1, rotator3_2, rotator3_3, rotator3_4},
               {rotator3_5, rotator3_6, rotator3_7, rotator3_8},
               {rotator3_9, rotator3_10, rotator3_11, rotator3_12},
               {rotator3_13, rotator3_14, rotator3_15, rotator3_16}};
    // The buttons form a grid one smaller each way than the panels: two by two for three by three
    // panels here, and three by three for the four by four panels of the third board.
    rotatingSwap1.emplace(panels1, ElementGrid{{rotator1b1, rotator1b2}, {rotator1b3, rotator1b4}},
                          elementsOf(SolutionPanels1), Solution1);
    rotatingSwap2.emplace(panels2, ElementGrid{{rotator2b1, rotator2b2}, {rotator2b3, rotator2b4}},
                          elementsOf(SolutionPanels2), Solution2);
    // Stays locked until onUpdate() finds the first board solved.
    rotatingSwap2->usable = false;
    rotatingSwap3.emplace(panels3,
                          ElementGrid{{rotator3b1, rotator3b2, rotator3b3},
                                      {rotator3b4, rotator3b5, rotator3b6},
                                      {rotator3b7, rotator3b8, rotator3b9}},
                          elementsOf(SolutionPanels3), Solution3);
    // Cuts a flat list into rows: nine keys at three columns give the places 0 to 2, 3 to 5 and 6
    // to 8. The size must be a multiple of columns, or the last row would reach past the end of
    // the list.
    const auto rows = [](const ElementList& keys, std::size_t columns) {
        ElementGrid grid;
        for (std::size_t i = 0; i < keys.size(); i += columns)
            grid.emplace_back(keys.begin() + std::ptrdiff_t(i), keys.begin() + std::ptrdiff_t(i + columns));
        return grid;
    };
    // A keypad takes its pattern or the exact inverse, so a player who reads pressed and unpressed
    // the other way round solves it too.
    const auto keypad = [](std::optional<GridInputPuzzle>& puzzle, ElementGrid keys,
                           const GridInputPuzzle::Pattern& pattern) {
        puzzle.emplace(std::move(keys));
        puzzle->RegisterSolution(pattern);
        puzzle->RegisterSolution(inverse(pattern));
    };
    // The numbers do not follow the path through the level: the first two keypads turn on the
    // third falls, left and right, while the third and fourth raise the ladders.
    keypad(gridInputPuzzle1, rows(lbList, 3), KeypadLeft2);
    keypad(gridInputPuzzle2, rows(rbList, 3), KeypadRight2);
    keypad(gridInputPuzzle3, rows(mirrorPBList, 3), KeypadLeft);
    keypad(gridInputPuzzle4, rows(mirror2PBList, 3), KeypadRight);

    // All six are looked up before the first is built, since building one may start or stop its water.
    std::array<SceneObject*, 6> falls{};
    const char* names[] = {"T2WaterfallBigL1", "T2WaterfallBigL2", "T2WaterfallBigL3",
                           "T2WaterfallBigR1", "T2WaterfallBigR2", "T2WaterfallBigR3"};
    for (std::size_t i = 0; i < falls.size(); ++i) falls[i] = SceneObject::find(names[i]);
    // The two flags are water on and frozen. The first and second fall of each side run from the
    // start; the third ones are dry until their keypads are solved.
    waterfallL1.emplace(frozenLList, waterOf(falls[0]), WaterInTubeL1, true, false);
    waterfallL2.emplace(frozen2lList, waterOf(falls[1]), WaterInTubeL2, true, false);
    waterfallL3.emplace(frozenBLList, waterOf(falls[2]), WaterInTubeL3, false, false);
    waterfallR1.emplace(frozenRList, waterOf(falls[3]), WaterInTubeR1, true, false);
    waterfallR2.emplace(frozen2rList, waterOf(falls[4]), WaterInTubeR2, true, false);
    waterfallR3.emplace(frozenBRList, waterOf(falls[5]), WaterInTubeR3, false, false);

    laserTimeOnWaterfall.fill(0);
    startCamWasTriggered = false;
    portalWaterHeight = 0;
    setCameraType({camMain, camLeftInside}, CameraType::LookX50);
    camOverBridge->cameraType = CameraType::LookX100;
    camOverBridge2->cameraType = CameraType::LookX150;
    // Each of these opens by its own step: the ladders by keypads, the left inside by dragging its
    // door, the right inside by the placed key, the gear by the thaw of the first left fall.
    // portalZoom is set afresh on every update from the ice on the third falls.
    setUsable({laddersLeftZoom, laddersRightZoom, insideLeftZoom, insideRightZoom, gearPickupZoom, portalZoom}, false);
    setVisible({takePick, zadnji}, false);
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    hidePortalEnergyWithItsEffect(zadnji, "portalT3Effect");
    portalEffect = LevelBase::portalParticles;
    // The third board frees the portal's key, the left dam the lever, the second board the door's
    // key, and the hot left beam the note.
    setUsable({item_Portalkey, item_LeverLeft, item_Key, note2}, false);
    // Hidden parts stand for items not yet placed. Their visibility is the record that later code
    // reads, for instance whether a wheel has its gear.
    setVisible({rotatorLaserLeftLever, leftGearPlaced, rightGearPlaced, keyPlaced, portalKeyPlaced, item_pickPlaced},
               false);
    // The left turntable starts at 1 because onDrag() sets it to one minus its lever, and a lever
    // at 0 gives 1.
    for (Element* start : {laserLeftRotator, lLHotCold}) start->current = start->commited = 1;
    // The right laser rests turned off, aimed between its middle fall and its first.
    laserRightRotator->current = laserRightRotator->commited = RightLaserStart;
    rotatorLaserRightLever->current = rotatorLaserRightLever->commited = RightLaserStart;
    laseRightHotCold->current = laseRightHotCold->commited = RightHotColdStart;
    setVisible({leftIceHint, rightIceHint, iceLeft, iceLeft1}, false);
    setVisible({waterLeft, waterLeft1}, true);
    setVisible({iceRight, iceRight1}, false);
    setVisible({waterRight, waterRight1}, true);
    L3ActionCameraFreezeShown = R3ActionCameraFreezeShown = false;
    CameraControls::pushCamera(camStart);

    initSounds();
    registerPortalSounds(portalGate, portalKeyPlaced, zadnji);
    initMovement();
}

// Sounds in soundCustom are started by this level's own code: that of waterBack2 when the basin
// rises, that of frozenL1 at each pitch of the climb. The other slots are only filled here.
void Level51::initSounds() {
    note2Ice1->soundActivate = once(AudioLib::iceCracks, 500);
    waterBack2->soundCustom = once(AudioLib::waterFill, 500);
    frozenL1->soundCustom = once(AudioLib::icePick_T3);
    laddersRiseLeft->soundSlide = once(AudioLib::rockSlide_02_T3);
    laserLeftRotator->soundSlide = once(AudioLib::rockSlide_05_T3);
    rotatorLaserLeftLever->soundActivate = once(AudioLib::useSmall_01_T3);
    laserLeftSphere->soundLoop = Sound(AudioLib::laserLoop, 0.2f);
    lLHotCold->soundSlide = once(AudioLib::lever_01_T3);
    frozenL1->soundActivate = once(AudioLib::waterfallIce, 220);
    setActivate({leftGearPlaced, rightGearPlaced}, AudioLib::useSmall_01_T3);
    leftWheelStart->soundSlide = once(AudioLib::weirdMotor);
    setActivate(mirror2PBList, AudioLib::rockDragShort);
    laddersRiseRight->soundSlide = once(AudioLib::rockSlide_02_T3);
    laserRightRotator->soundSlide = once(AudioLib::rockSlide_05_T3);
    laseRightHotCold->soundSlide = once(AudioLib::lever_01_T3);
    laserRightSphere->soundLoop = Sound(AudioLib::laserLoop, 0.2f);
    rotatorLaserRightLever->soundSlide = once(AudioLib::rockSlide_02_T3);
    frozenR1->soundActivate = once(AudioLib::waterfallIce, 220);
    rightWheelStart->soundSlide = once(AudioLib::weirdMotor);
    setActivate(mirrorPBList, AudioLib::rockDragShort);
    setActivate(lbList, AudioLib::rockDragShort);
    damLeftWheel->soundSlide = once(AudioLib::weirdMotor);
    frozen2l1->soundActivate = once(AudioLib::waterfallIce2, 1000);
    setActivate(rbList, AudioLib::rockDragShort);
    damRightWheel->soundSlide = once(AudioLib::weirdMotor);
    frozen2r1->soundActivate = once(AudioLib::waterfallIce2, 1000);
    doorLeft->soundSlide = once(AudioLib::rockSlide_05_T3);
    hiderLeft->soundSlide = once(AudioLib::rockSlide_02_T3);
    handle2door2->soundSlide = once(AudioLib::rockSlide_04_T3);
    setActivate(rotator1bList, AudioLib::rotator);
    setActivate(rotator2bList, AudioLib::rotator);
    keyPlaced->soundActivate = once(AudioLib::useSmall_01_T3);
    keyPlaced->soundSlide = once(AudioLib::rockSlide_03_T3);
    doorRight->soundActivate = once(AudioLib::doorLarge_01_T3);
    door3->soundSlide = once(AudioLib::rockSlide_04_T3);
    setActivate(rotator3bList, AudioLib::rotator);
    setActivate({frozenBL1, frozenBR1}, AudioLib::waterfallIce2, 1000);
}

void Level51::initMovement() {
    using Pair = std::pair<Element*, Element*>;
    std::vector<CameraPairSound> sounds{CameraPairSound::steps(camStart, nullptr, AudioLib::rockWalk)};
    for (const auto& [from, to] : {
             Pair{camStart, camMain},
             Pair{camMain, camBottomleft},
             Pair{camBottomleft, camPuzzle1Left},
             Pair{camBottomleft, camLeftLaser},
             Pair{camBottomleft, camGearPickup},
             Pair{camMain, camLeftMechaStart},
             Pair{camMain, camRightMechaStart},
             Pair{camMain, camBottomRight},
             Pair{camBottomRight, camPuzzle1Right},
             Pair{camBottomRight, camRightLaser},
             Pair{camMain, camOverBridge},
             Pair{camOverBridge, camOverLeftChoose},
             Pair{camOverLeftChoose, camLeftWheel},
             Pair{camOverBridge, camPrijepis1},
             Pair{camOverLeftChoose, camLeftHint},
             Pair{camOverBridge, camPrijepis2},
             Pair{camOverBridge, camOverRightChoose},
             Pair{camOverRightChoose, camRightHint},
             Pair{camOverRightChoose, camRightWheel},
             Pair{camOverBridge, camOverBridge2},
             Pair{camOverBridge2, camLeftDoor},
             Pair{camLeftDoor, camLeftInside},
             Pair{camLeftInside, camLeftRotator},
             Pair{camLeftInside, camRightRotator},
             Pair{camLeftInside, camKey},
             Pair{camOverBridge2, camRightDoor},
             Pair{camRightDoor, camRotator3},
             Pair{camOverBridge2, camPortal},
             Pair{camGearPickup, camClimb1},
         })
        sounds.push_back(CameraPairSound::steps(from, to, AudioLib::rockWalk));
    // The upper parts of the climb are walked on ice. The first step, from the gear to camClimb1,
    // still belongs to the rock list above.
    for (const auto& [from, to] : {Pair{camClimb1, camClimb2}, Pair{camClimb2, camNote3}, Pair{camClimb2, camPortal}})
        sounds.push_back(CameraPairSound::steps(from, to, AudioLib::iceFootsteps));
    initMovementSounds(std::move(sounds));
}

// Events

void Level51::onEveryEvent(InteractionEventType type) {
    // Boards and keypads get every kind of event, while the falls drop all but updates.
    for (std::optional<RotatingSwapPuzzle>* board : {&rotatingSwap1, &rotatingSwap2, &rotatingSwap3})
        (*board)->Process(type);
    for (std::optional<GridInputPuzzle>* keypad :
         {&gridInputPuzzle1, &gridInputPuzzle2, &gridInputPuzzle3, &gridInputPuzzle4})
        (*keypad)->Process(type);
    for (Waterfall* waterfall : waterfalls()) waterfall->Process(type);
}

void Level51::onTap() {
    pickUp(item_gearPickupLeft, Items::GearLeft, Quest::TakeGearLeft);
    pickUp(item_gearRightPickup, Items::GearRight, Quest::TakeGearRight);
    pickUp(item_Key, Items::Key, Quest::TakeDoorKey);
    pickUp(item_Portalkey, Items::PortalKey, Quest::TakeKey);
    pickUp(item_LeverLeft, Items::Lever, Quest::TakeHandle);
    useItems();
    followZooms(zooms);
    // This way has a condition of its own: the bridge must have risen past its mark before the tap
    // leads over it.
    if (overBridge1Zoom->focused && bridgeStart->current > BridgeUpAbove)
        CameraControls::pushCamera(camOverBridge, nullptr, 2);
    // The visible key in its place is the proof that the portal is lit; without it a tap on the
    // gate does nothing here.
    if (portalGate->focused && portalKeyPlaced->visible) CameraControls::finishLevel(camPortalFinish);
    climb();
}

void Level51::useItems() {
    if (usingItem(Items::GearLeft) || usingItem(Items::GearRight)) {
        // Either gear fits either mount.
        if (!rightGearPlaced->visible && rightGear->focused) {
            // From here on the visible gear marks the mount as taken. turnWheel() and
            // raiseTheBridge() read the same flag, so a wheel counts only once its gear is in.
            rightGearPlaced->visible = true;
            CameraControls::removeUsedItem();
        }
        if (!leftGearPlaced->visible && leftGear->focused) {
            leftGearPlaced->visible = true;
            CameraControls::removeUsedItem();
        }
    }
    if (usingItem(Items::Key) && leftTopPlacement->focused) {
        keyPlaced->visible = true;
        // Only starts the key's own movement. The right door waits in onUpdate() until that has
        // ended.
        stampNow(keyPlaced, 1);
        CameraControls::removeUsedItem();
    }
    if (usingItem(Items::Lever) && placeLeverLaser->focused) {
        rotatorLaserLeftLever->visible = true;
        // Closes the empty socket, so that later drags reach the lever that now stands there.
        placeLeverLaser->usable = false;
        placeLeftHandle->visible = false;
        CameraControls::removeUsedItem();
    }
    if (usingItem(Items::PortalKey) && portalKeyPlace->focused) {
        setVisible({portalKeyPlaced, item_pickPlaced}, true);
        CameraControls::removeUsedItem();
        setVisible({takePick, zadnji}, true);
        // The light is lit at once with the key; onUpdate() repeats the call, which keeps it lit
        // afterwards.
        keepPortalEffectLit(portalKeyPlaced);
        solveQuest(Quest::UseKey);
    }
    // The order matters: takeItem() comes last, so it is tried only for a pick that was tapped and
    // is still there. The pick vanishes only if the taking succeeds.
    if (takePick->focused && item_pickPlaced->visible && CameraControls::takeItem(Items::PickPlaced))
        item_pickPlaced->visible = false;
}

// The pick bites into a frozen first fall only; the sound is the player's own, heard wherever they are.
void Level51::climb() {
    if (!usingItem(Items::PickPlaced) || !fall(waterfallL1).IsFrozen()) return;
    for (const Zoom& pitch : climbs) {
        if (!pitch.target->focused) continue;
        CameraControls::pushCamera(pitch.camera, ElementList(pitch.via.begin(), pitch.via.end()), pitch.speed);
        AudioPlayer::play2D(frozenL1->soundCustom);
    }
}

// The offset is applied for as long as the drag lasts, and committed only when it ends.
void Level51::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 travel = CameraControls::difference;
    for (Element* lever : {lLHotCold, laseRightHotCold})
        if (lever->focused) stateOffset(lever, travel.y * HotColdGain, commit);
    if (rotatorLaserLeftLever->focused) {
        stateOffset(rotatorLaserLeftLever, travel.x * TurnGain, commit);
        // The left turntable runs against its lever and the right one with it: a lever at 0.3 puts
        // the left at 0.7 and the right at 0.3.
        laserLeftRotator->current = 1 - rotatorLaserLeftLever->current;
    }
    if (rotatorLaserRightLever->focused) {
        stateOffset(rotatorLaserRightLever, travel.x * TurnGain, commit);
        laserRightRotator->current = rotatorLaserRightLever->current;
    }
    turnGearWithWheel(type, leftWheelStart, leftGearPlaced, leftGearExist);
    turnGearWithWheel(type, rightWheelStart, rightGearPlaced, rightGearExist);
    // Frozen water jams the left dam.
    if (damLeftWheel->focused && !fall(waterfallL2).IsFrozen()) {
        turnDam(type, damLeftWheel, damLeft);
        // The lever item rides along with the wheel, and can be taken once the wheel passes the
        // mark at which turnDam() locks the dam open.
        item_LeverLeft->current = damLeftWheel->current;
        if (damLeftWheel->current > DamOpensAt) item_LeverLeft->usable = true;
    }
    if (damRightWheel->focused) {
        turnDam(type, damRightWheel, damRight);
        if (damRightWheel->current > DamOpensAt) rightRotatorZoom->usable = false;
    }
    // Once past DoorOpensAt the stamp carries the door the rest of the way, and the guard keeps
    // further dragging from pulling it back.
    if (doorLeft->focused && !wasStamped(doorLeft)) {
        stateOffset(doorLeft, travel.y * DoorGain, commit);
        if (doorLeft->current > DoorOpensAt) {
            stampNow(doorLeft, 1);
            insideLeftZoom->usable = true;
        }
    }
}

// The wheel can be turned without its gear, but then the gear stays still, and turnWheel() brings
// the wheel back after it is let go.
void Level51::turnGearWithWheel(InteractionEventType type, Element* wheel, Element* gearPlaced, Element* gearExist) {
    if (!wheel->focused) return;
    dragRotate(type, wheel, true, WheelGain, 20);
    if (gearPlaced->visible) gearPlaced->current = gearExist->current = wheel->current;
}

// Short of the mark, wheel and dam stay where they were left, since no update springs them back as
// it does the gear wheels. Past it both are stamped open and the wheel is shut off. The wheel's
// stamp is what the ice hints and showDamWater() look for.
void Level51::turnDam(InteractionEventType type, Element* wheel, Element* dam) {
    dragRotate(type, wheel, true, WheelGain, 20);
    dam->current = wheel->current;
    if (wheel->current <= DamOpensAt) return;
    stampNow(wheel, 1);
    stampNow(dam, 1);
    wheel->usable = false;
}

void Level51::onUpdate() {
    // The stamp alone would open the door while the key is still moving, so the end of its
    // animation is awaited too.
    if (wasStamped(keyPlaced) && !isAnimating(keyPlaced)) {
        stampNow(doorRight, 1);
        insideRightZoom->usable = true;
    }
    if (wasStamped(damLeftWheel)) leftIceHint->visible = true;
    if (wasStamped(damRightWheel)) rightIceHint->visible = true;
    // The flag is saved, so a restored game does not walk in from the start again. The limit is
    // set after the push, when camMain is already on the stack.
    if (!startCamWasTriggered) {
        startCamWasTriggered = true;
        CameraControls::pushCamera(camMain, camStart, 1);
        CameraControls::limitCameraStackFromHere();
    }
    // The raised ladder is also the record that its reward was given: the solved keypad stays
    // solved, and only this guard stops the reward from coming on each update. The other rewards
    // that name a door work the same way.
    if (!wasStamped(laddersRiseLeft) && gridInputPuzzle3->IsSolved()) {
        reward({.door = laddersRiseLeft,
                .doorDelay = 0.5f,
                .camera = camPuzzle1LeftAction,
                .quest = Quest::SolveKeypadLeft,
                .opens = {laddersLeftZoom}});
    }
    if (!wasStamped(laddersRiseRight) && gridInputPuzzle4->IsSolved()) {
        reward({.door = laddersRiseRight,
                .doorDelay = 0.5f,
                .camera = camPuzzle1RightAction,
                .quest = Quest::SolveKeypadRight,
                .opens = {laddersRightZoom}});
    }
    turnWheel(leftWheelStart, leftGearPlaced, leftGearExist, rightWheelStart);
    turnWheel(rightWheelStart, rightGearPlaced, rightGearExist, leftWheelStart);
    showStartIce();
    raiseTheBridge();
    if (!wasStamped(hiderLeft) && rotatingSwap1->IsSolved()) {
        reward({.door = hiderLeft,
                .doorDelay = 1,
                .camera = camRotatorAction,
                .duration = 2,
                .quest = Quest::SolvePuzzle1});
        rotatingSwap2->usable = true;
    }
    // This reward names no door, so the two doors are stamped by hand, and the first of them
    // serves as the guard.
    if (!wasStamped(handle2door1) && rotatingSwap2->IsSolved()) {
        stampAll({handle2door1, handle2door2}, 1, 1);
        reward({.camera = camActionKey, .duration = 2, .opens = {item_Key}});
    }
    if (!wasStamped(door3) && rotatingSwap3->IsSolved()) {
        stampNow(door3, 1);
        item_Portalkey->usable = true;
    }
    showBeams(lLHotCold, laserBeamLeftHot, laserBeamLeftCold);
    showBeams(laseRightHotCold, laserBeamRightHot, laserBeamRightCold);
    // The water itself is the guard here. waterOn is saved, so the reward does not come again
    // after a restore. Turned on before aimLasers() runs, the fall can be frozen from this update
    // on.
    if (!fall(waterfallL3).IsOn() && gridInputPuzzle1->IsSolved()) {
        fall(waterfallL3).TurnOn();
        reward({.camera = camWaterfallsAction, .duration = 0.7f, .quest = Quest::SolveKeypadLeft2});
    }
    if (!fall(waterfallR3).IsOn() && gridInputPuzzle2->IsSolved()) {
        fall(waterfallR3).TurnOn();
        reward({.camera = camWaterfallsAction, .duration = 0.7f, .quest = Quest::SolveKeypadRight2});
    }
    showDamWater();
    aimLasers();
    fillThePortalBasin();
    keepPortalEffectLit(portalKeyPlaced);
}

// A wheel let go past its lock stays there and counts for the bridge; short of it, or without its gear, it springs
// back.
void Level51::turnWheel(Element* wheel, Element* gearPlaced, Element* gearExist, const Element* otherWheel) {
    if (wasStamped(wheel) || wheel->focused) return;
    if (gearPlaced->visible && wheel->current > WheelLocksAt) {
        // The wheel that locks second solves the quest. If the left locks first, the right has no
        // stamp yet and nothing happens; when the right follows, it finds the left one stamped.
        if (stampNow(wheel, 1) && wasStamped(otherWheel)) solveQuest(Quest::OpenBridge);
        stampAll({gearPlaced, gearExist}, 1);
        wheel->usable = false;
        if (gearPlaced->soundActivate && gearPlaced->soundActivate->isPlaying())
            AudioPlayer::stop(gearPlaced->soundActivate);
        return;
    }
    // All three go back at the same rate, so the gears keep in step with the wheel.
    for (Element* part : {wheel, gearPlaced, gearExist}) stateTowards(part, 0, 1);
}

void Level51::raiseTheBridge() {
    // Each wheel with its gear gives half of the height: one at 1 and the other at 0.4 aim for
    // 0.7. A wheel without a gear adds nothing, and the bridge sinks again when a wheel springs
    // back.
    const float turned = (rightGearPlaced->visible ? rightWheelStart->current : 0) +
                         (leftGearPlaced->visible ? leftWheelStart->current : 0);
    stateTowards(bridgeStart, 0.5f * turned, 1);
}

void Level51::showBeams(Element* hotCold, Element* hot, Element* cold) {
    // The lever has three zones: hot below HotBelow, cold above ColdAbove, and between them no
    // beam at all. Once let go, it glides to a hotspot at a speed that does not hang on the frame
    // rate.
    const float value = hotCold->current;
    hot->visible = value < HotBelow;
    cold->visible = !hot->visible && value > ColdAbove;
    if (!hotCold->focused) moveTowardsHotspot(hotCold, pickHotspot(hotCold, hotspot3), 2 * LevelTime::deltaTime);
}

// Tells what the beam has done to a target: -1 for heat, 1 for cold, 0 for nothing yet. Once the
// time is up it gives the same answer on each update while the beam stays, so callers must bear
// repeats.
int Level51::laserOn(const Target& target, float head, const Element* hotCold) {
    // A beam aimed elsewhere leaves the timer as it stands; only a beam switched off while aimed
    // here sets it back to 0.
    if (!(head > target.from && head < target.to)) return 0;
    float& timer = laserTimeOnWaterfall[std::size_t(target.timer)];
    const float value = hotCold->current;
    // Both bounds count as off, just as in showBeams(), so no time is gathered while no beam is
    // seen.
    if (value >= HotBelow && value <= ColdAbove) {
        timer = 0;
        return 0;
    }
    timer += LevelTime::deltaTime;
    if (timer <= TIME_NEEDED_TO_ACTIVATE) return 0;
    return value < HotBelow ? -1 : 1;
}

void Level51::aimLasers() {
    const float left = laserLeftRotator->current, right = laserRightRotator->current;
    // Passes the beam's result on whether or not the fall changed. A value above 0 therefore means
    // that the cold has lasted long enough, not that the fall has just begun to freeze.
    const auto act = [](int acted, Waterfall& waterfall) {
        if (acted < 0) waterfall.Melt();
        if (acted > 0) waterfall.Freeze();
        return acted;
    };
    const int onL1 = act(laserOn(LeftL1, left, lLHotCold), fall(waterfallL1));
    if (onL1 > 0) iceTop->visible = true;
    if (onL1 < 0) {
        iceTop->visible = false;
        // The thaw lays the gear bare under the first fall, once.
        if (!wasStamped(item_gearPickupLeft)) {
            reward({.door = item_gearPickupLeft,
                    .doorDelay = 0.25f,
                    .camera = camGearLeftAction,
                    .opens = {item_gearPickupLeft, gearPickupZoom}});
        }
    }
    act(laserOn(LeftL2, left, lLHotCold), fall(waterfallL2));
    // act() has to stand first in this condition, since it does the freezing. Behind the flag it
    // would be skipped once the camera had been shown, and the fall could not be frozen a second
    // time.
    if (act(laserOn(LeftL3, left, lLHotCold), fall(waterfallL3)) > 0 && !L3ActionCameraFreezeShown &&
        fall(waterfallL3).IsOn()) {
        reward({.camera = camBackActionL, .duration = 2});
        L3ActionCameraFreezeShown = true;
    }
    // Only the hot beam cracks the ice over the second note; cold or off, the time on it starts again.
    if (!wasStamped(note2) && left > LeftNote2.from && left < LeftNote2.to) {
        // The note has its own place among the timers and does not go through laserOn(), because
        // there the cold beam would gather time as well.
        float& timer = laserTimeOnWaterfall[std::size_t(LeftNote2.timer)];
        if (lLHotCold->current < HotBelow) {
            timer += LevelTime::deltaTime;
            if (timer > TIME_NEEDED_TO_ACTIVATE) {
                stampAll(note2IceList, 1);
                reward({.door = note2,
                        .direction = 0.3f,
                        .doorDelay = 0.6f,
                        .camera = camNote2Action,
                        .duration = 3.5f,
                        .opens = {note2}});
            }
        } else {
            timer = 0;
        }
    }
    act(laserOn(RightR1, right, laseRightHotCold), fall(waterfallR1));
    act(laserOn(RightR2, right, laseRightHotCold), fall(waterfallR2));
    if (act(laserOn(RightR3, right, laseRightHotCold), fall(waterfallR3)) > 0 && !R3ActionCameraFreezeShown &&
        fall(waterfallR3).IsOn()) {
        reward({.camera = camBackActionR, .duration = 2});
        R3ActionCameraFreezeShown = true;
    }
}

// Both pairs are derived from the falls on every update, so they need no record of their own.
void Level51::showStartIce() {
    const bool left = fall(waterfallL1).IsFrozen(), right = fall(waterfallR1).IsFrozen();
    leftWaterStart->visible = !left;
    leftIceStart->visible = left;
    rightWaterStart->visible = !right;
    rightIceStart->visible = right;
}

void Level51::showDamWater() {
    const auto show = [](const Waterfall& waterfall, Element* ice, Element* water, Element* damWheel, Element* damIce,
                         Element* damWater) {
        // The surface by the fall follows the ice at once. Below the dam, water and ice keep their
        // starting look until the wheel is stamped, and follow the fall from then on.
        const bool frozen = waterfall.IsOn() && waterfall.IsFrozen();
        ice->visible = frozen;
        water->visible = !frozen;
        if (!wasStamped(damWheel)) return;
        damIce->visible = frozen;
        damWater->visible = !frozen;
    };
    show(fall(waterfallL2), iceLeft1, waterLeft1, damLeftWheel, iceLeft, waterLeft);
    show(fall(waterfallR2), iceRight1, waterRight1, damRightWheel, iceRight, waterRight);
}

// The basin before the portal fills by half for each back fall that runs, and only ever rises.
void Level51::fillThePortalBasin() {
    const bool left = fall(waterfallL3).IsOn(), right = fall(waterfallR3).IsOn();
    // Exact comparison works because the height is only ever set to 0, 0.5 or 1, which a float
    // holds exactly. If both falls ran at once from an empty basin, this update would give 0.5 and
    // the next 1, each with its sound.
    if (portalWaterHeight == 0.5f && left && right) {
        portalWaterHeight = 1;
        AudioPlayer::play(waterBack2->soundCustom);
    } else if (portalWaterHeight == 0 && (right || left)) {
        portalWaterHeight = 0.5f;
        AudioPlayer::play(waterBack2->soundCustom);
    }
    // The hidden surfaces move too, so that water and ice trade places at the same height.
    for (Element* level : {waterBack1, waterBack2, waterBack3, iceBack1, iceBack2, iceBack3})
        stateTowards(level, portalWaterHeight, 1);
    const bool leftFrozen = fall(waterfallL3).IsFrozen(), rightFrozen = fall(waterfallR3).IsFrozen();
    waterBack1->visible = !leftFrozen;
    iceBack1->visible = leftFrozen;
    waterBack3->visible = !rightFrozen;
    iceBack3->visible = rightFrozen;
    // The sides freeze each with their own fall, but the middle needs both. The way to the portal
    // is set from that on each update, so thawing either fall closes it again.
    const bool bothFrozen = leftFrozen && rightFrozen;
    waterBack2->visible = !bothFrozen;
    iceBack2->visible = bothFrozen;
    portalZoom->usable = bothFrozen;
}

void Level51::fields(SaveBlock& block) {
    block.field(startCamWasTriggered);
    for (std::optional<RotatingSwapPuzzle>* board : {&rotatingSwap1, &rotatingSwap2, &rotatingSwap3})
        (*board)->fields(block);
    for (std::optional<GridInputPuzzle>* keypad :
         {&gridInputPuzzle1, &gridInputPuzzle2, &gridInputPuzzle3, &gridInputPuzzle4})
        (*keypad)->fields(block);
    for (Waterfall* waterfall : waterfalls()) waterfall->fields(block);
    block.field(portalWaterHeight);
    // The basin rises by halves; any other height would never be reached again.
    block.require(portalWaterHeight == 0 || portalWaterHeight == 0.5f || portalWaterHeight == 1,
                  "the basin's water stands between its marks");
    block.array(laserTimeOnWaterfall);
    // laserOn() adds to these times until they pass the limit; a negative one would make the beam
    // take longer than it should.
    for (float timer : laserTimeOnWaterfall) block.require(timer >= 0, "a laser's time runs backwards");
    // Without these two flags a restored game would show the camera's look at the frozen third
    // falls a second time.
    block.fields(L3ActionCameraFreezeShown, R3ActionCameraFreezeShown);
}

} // namespace tolvane
