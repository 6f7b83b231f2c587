/*
 * Runs level 12 from three sides: drags move handles and levers, taps take and place items, and
 * each frame springs the parts back and carries the lift, the block and the chest along. The parts
 * speak to each other through their positions: a drag raises a value, and a later frame sees it
 * pass a threshold, stamps a one-off movement and gives the reward. init must come first, as it
 * fills the arrays of symbols, slots and spinners that the other methods walk through. The solved
 * flags and the symbols standing in the slots are saved along with them.
 */
#include "levels/episode1/12/Level12.h"

#include "engine/scene/Time.h"
#include "levels/common/Mechanics.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using Type = InteractionEventType;

Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

Sound once(const SoundEffect& effect, float volume = 1) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, volume);
}

float frameTime() {
    return LevelTime::deltaTime;
}

/// Moves the element by the drag, measured from where it rested, and lets it rest where the finger lets go. Returns
/// how far it moved in this event.
float dragBy(Type type, Element* element, float change) {
    return LevelBase::stateOffset(element, change, type == Type::DragEnd);
}

Hotspots handStopsOf() {
    Hotspots stops;
    // Positions and radii are paired by index, so there must be a radius for each stop. The same
    // index is what springHands compares with the answers.
    for (std::size_t k = 0; k < Level12::handStops.size(); ++k)
        stops.push_back(Hotspot{Level12::handStops[k], Level12::handRadii[k]});
    return stops;
}

/// A stored array of a length that `init` makes, with the same elements in it.
template <std::size_t N>
void sameElements(SaveBlock& block, const std::array<Element*, N>& elements, const char* what) {
    // Works on copies: a restore overwrites `count` and `stored`, which are then compared with
    // what init made, so the level's own array stays as it is.
    int count = int(N);
    block.field(count);
    block.require(count == int(N), what);
    for (Element* element : elements) {
        Element* stored = element;
        block.field(stored);
        block.require(stored == element, what);
    }
}

template <std::size_t N>
void flags(SaveBlock& block, std::array<bool, N>& values, const char* what) {
    // Unlike the elements above, the values themselves are restored here; just the length is a
    // copy to compare.
    int count = int(N);
    block.field(count);
    block.require(count == int(N), what);
    for (bool& value : values) block.field(value);
}

} // namespace

bool Level12::isSequenceCorrect() {
    // Compares slot by slot, so the right symbols in another order do not pass.
    return filledSlots == correctSlots;
}

bool Level12::liftIsUp() {
    // The second test keeps the way shut while the lift is still moving at the top.
    return elevator->current >= 1 && !isAnimating(elevator);
}

void Level12::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);

    solvedGetSymbols.fill(false);
    solvedHands.fill(false);
    solvedGetRaiser = solvedLowerChest = false;
    filledSlots.fill(EmptySlot);
    symbols = {item_symbol1, item_symbol2, item_symbol3, item_symbol4, item_symbol5, item_symbol6};
    slots = {slot1, slot2, slot3, slot4, slot5, slot6};
    // Each waits for something to open: the symbol for the hands' cover, the first note and the
    // portal's key for the chest lid, and the third note for the flap.
    setUsable({item_symbol5, note1, note3, item_portalKey}, false);

    handleHotspots = regularHotspots(2);
    leverHotspots = regularHotspots(1);
    handHotspots = handStopsOf();

    spinners = {upS1, upS2, upS3, upS4, upS5, upS6, upS7};
    spinnerHotspots = regularHotspots(6);
    // Each spinner starts at the stop spinnerStarts gives it and stays unusable until the three
    // hands are set; springSpinners later wants them all at stop 0.
    for (std::size_t k = 0; k < spinners.size(); ++k) {
        CameraControls::setElementAxis(spinners[k], {0, 0, 1}, RepeatMode::Repeat, NAN, NAN);
        spinners[k]->usable = false;
        currentToHotspot(spinners[k], spinnerHotspots[std::size_t(spinnerStarts[k])]);
    }

    // These are the placed forms of items from the inventory, shown once the item is put in.
    setVisible({ringScrew, raiserLeft, raiserTop, placedKey}, false);
    setUsable({item_symbol1, item_bp4, rotator}, false);
    camInside->cameraType = CameraType::LookX200;
    camMain->cameraType = CameraType::LookYP40;
    CameraControls::setElementAxis(rotator, {0, 0, 1}, RepeatMode::Repeat, NAN, NAN);
    elevatorLever->dragPriority = true;
    // Both values are set, because a drag is measured from the resting one and the lift reads the
    // live one.
    elevatorLever->current = elevatorLever->commited = 0.5f;

    portalEnding =
        PortalEnding::valley(portal, portalEnergy, portalPlacement, chestKeyPlaced, camThroughPortal, Items::Key);
    portalEnding.init();
    initSounds();

    // The scene may lack the sand, so the pointer can be null and is tested before use. It is
    // stopped here and played at the lift's first rise.
    const SceneObject* sand = SceneObject::find("PParticlesSand");
    pParticlesSand = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesSand) pParticlesSand->stop();
    didParticle = false;

    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandStoneWalk},
                             {groundPuzzleZoom, AudioLib::sandStoneRun},
                             {blockPuzzleZoom, AudioLib::sandStoneRun},
                             {frontDoorZoom, AudioLib::stoneRun},
                             {insideZoom, AudioLib::stoneWalk},
                             {leftMachineZoom, AudioLib::stoneWalk},
                             {hand1Zoom, AudioLib::stoneWalk},
                             {hand2Zoom, AudioLib::stoneWalk},
                             {hand3Zoom, AudioLib::stoneWalk},
                             {topLeftZoom, AudioLib::stoneWalk},
                             {topChestZoom, AudioLib::stoneWalk},
                             {climbPortal, AudioLib::stoneRun},
                         });
    CameraControls::pushCamera(camMain);
}

// Parts that travel get a looping slide sound and parts put in place a sound for that moment. The
// two raisers get both, since they are first placed and then move with their jacks.
void Level12::initSounds() {
    for (Element* pump : {p1, leftRaiserP}) pump->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
    topP->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.5f);
    setActivateSound(item_symbolList, AudioLib::stoneClick);
    ringScrew->soundActivate = Sound(AudioLib::stoneScrew);
    frontDoor->soundSlide = looping(AudioLib::hugeStoneSlide);
    raiserLeft->soundActivate = once(AudioLib::putMetalPart, 0.6f);
    liftActivator->soundSlide = looping(AudioLib::stoneSlide);
    elevatorCover->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.7f);
    elevator->soundSlide = looping(AudioLib::hugeStoneSlide, 500, 500);
    for (Element* hand : handList) hand->soundSlide = looping(AudioLib::stoneSlide);
    puzzleCover->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (Element* spinner : upSList) spinner->soundSlide = looping(AudioLib::stoneSlide, 5, 20);
    chest->soundSlide = looping(AudioLib::hugeStoneSlide, 20, 45);
    raiserTop->soundActivate = once(AudioLib::putMetalPart, 0.5f);
    for (Element* part : {topHolder, puller}) part->soundSlide = looping(AudioLib::stoneCaseSlide);
    placedKey->soundActivate = Sound(AudioLib::stoneScrew);
    chestLid->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
    // Made with the level, so that the core gives it its place in the scene before the block first drops.
    rock->soundCustom = once(AudioLib::stonePillarDrop, 0.7f);
    elevatorLever->soundSlide = looping(AudioLib::lever);
    topLever->soundSlide = looping(AudioLib::lever, 50, 70, 0.6f);
    raiserTop->soundSlide = looping(AudioLib::metalPartSlide, 10, 40, 0.7f);
    raiserLeft->soundSlide = looping(AudioLib::metalPartSlide, 50, 70, 0.5f);
    rotator->soundSlide = looping(AudioLib::windmillWhoosh, 10, 300);
    note2Rock->soundSlide = looping(AudioLib::stoneSlide);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
}

// Drags

void Level12::onDrag(InteractionEventType type) {
    const Vec3 difference = CameraControls::difference;
    // The lift's lever stays dead until the catch is drawn beyond 0.9.
    if (elevatorLever->focused && liftActivator->current > 0.9f) dragBy(type, elevatorLever, difference.y);
    if (p1->focused) {
        // Downward movement comes back negative, so the sign is turned and upward movement cut to
        // 0. A handle going from 0.8 to 0.5 returns -0.3 and gives a fall of 0.3; moving it up
        // again gives 0, so strokes add up.
        const float fall = std::max(0.0f, -dragBy(type, p1, -0.95f * difference.y));
        stateOffset(p4, fall * StoneLift, true);
    }
    // The block must be held up while the catch is drawn: without the raiser under it, onUpdate
    // drops it and this drag stops working.
    if (liftActivator->focused && rock->current > BlockFreesCatch) dragBy(type, liftActivator, -0.5f * difference.x);
    for (Element* hand : handList)
        if (hand->focused) dragBy(type, hand, -0.5f * difference.x);
    // Without its raiser the handle still moves, but lifts nothing.
    pump(type, leftRaiserP, rock, raiserLeft->visible);
    pump(type, topP, raiserTop, raiserTop->visible);
    // The chest rides on the jack in the same step as the stroke, so that the jack's head never rises into it.
    if (topP->focused && (raiserTop->current > ChestHeld || wasStamped(topHolder)))
        stateSet(chest, raiserTop->current, true);
    for (Element* spinner : spinners)
        if (spinner->focused) dragBy(type, spinner, 0.4f * difference.y - 0.4f * difference.x);
    if (topLever->focused) {
        dragBy(type, topLever, 0.5f * difference.y);
        // Once the jack bears the chest, the holder slides at a speed set by the lever: at 0.5,
        // with a frame of 0.02 seconds, one event moves it by 0.01. Until then the lever counts
        // only below 0.1.
        if (raiserTop->current > ChestHeld || topLever->current < 0.1f)
            stateOffset(topHolder, topLever->current * frameTime(), true);
    }
}

// A pump's handle lifts what it drives on each stroke down, by half as much as the ring's stone for each full stroke.
void Level12::pump(InteractionEventType type, Element* handle, Element* driven, bool drives) {
    if (!handle->focused) return;
    const float fall = std::max(0.0f, -dragBy(type, handle, -0.95f * CameraControls::difference.y));
    if (drives) stateOffset(driven, fall * JackLift, true);
}

// Taps

bool Level12::wayIsOpen() {
    // The front door need only have been stamped, but the upper views need the lift fully up and
    // at rest. The hands need it unstamped, which the lever's middle position brings about in
    // driveLift.
    if (insideZoom->focused) return wasStamped(frontDoor);
    if (topChestZoom->focused || topLeftZoom->focused || climbPortal->focused) return liftIsUp();
    if (hand1Zoom->focused || hand2Zoom->focused || hand3Zoom->focused) return !wasStamped(elevator);
    return true;
}

void Level12::onTap() {
    if (note2Rock->focused) stampNow(note2Rock, 1, 0);
    // A shut way stops the zooms alone; the takes and placements below carry their own conditions.
    if (wayIsOpen()) followZooms(zooms);
    portalEnding.enterIfTapped();
    placeTheKey();
    if (item_bp4->focused) CameraControls::takeItem(item_bp4, Items::ChestKey);
    takeSymbols();
    takeAndPlace();
}

void Level12::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

// A symbol is taken from wherever it lies, its slot included, and the one in use goes into an empty slot. Nothing
// changes when the inventory has no room for it.
void Level12::takeSymbols() {
    int inUse = EmptySlot;
    for (int id = FirstSymbol; id < FirstSymbol + SymbolCount; ++id)
        if (usingItem(id)) inUse = id;
    for (int j = 0; j < SymbolCount; ++j) {
        Element* symbol = symbols[std::size_t(j)];
        const int id = FirstSymbol + j;
        if (symbol->focused && CameraControls::takeItem(symbol, id)) {
            // Frees the slot the symbol stood in. For one picked up elsewhere no slot holds the
            // id, and nothing changes.
            std::ranges::replace(filledSlots, id, EmptySlot);
            // A symbol can be taken out of a slot again and again, but its quest is solved at the
            // first take.
            if (!solvedGetSymbols[std::size_t(j)]) {
                solvedGetSymbols[std::size_t(j)] = true;
                solveQuest(symbolQuests[std::size_t(j)]);
            }
            if (symbol == item_symbol3) symbolFw->usable = false;
        }
        // A reference, so the placement below is already in filledSlots when isSequenceCorrect
        // looks at it.
        int& standing = filledSlots[std::size_t(j)];
        if (inUse != EmptySlot && slots[std::size_t(j)]->hit && standing == EmptySlot) {
            standing = inUse;
            CameraControls::removeUsedItem();
            if (isSequenceCorrect() && stampNow(puller, 1, 0)) {
                item_bp4->usable = true;
                solveQuest(Quest::GetChestKey);
            }
        }
    }
    // Every slot is laid out after every take, so that a slot emptied in this tap takes a symbol at the next.
    for (int j = 0; j < SymbolCount; ++j) layOutSlot(j);
}

void Level12::layOutSlot(int j) {
    Element* place = slots[std::size_t(j)];
    const int standing = filledSlots[std::size_t(j)];
    // A filled slot is not usable; to empty it, the symbol standing there is tapped instead.
    place->usable = standing == EmptySlot;
    if (standing == EmptySlot) return;
    // Ids follow the order of `symbols`: FirstSymbol + 3 in slot 0 puts symbols[3] at the pose of
    // slots[0]. The return above keeps EmptySlot from becoming an index.
    Element* symbol = symbols[std::size_t(standing - FirstSymbol)];
    symbol->gameObject->setPose(place->gameObject->pose());
    symbol->visible = true;
}

void Level12::takeAndPlace() {
    if (item_ringKeyPickup->focused && p4->current > StoneFreesRing &&
        CameraControls::takeItem(item_ringKeyPickup, Items::Ring))
        solveQuest(Quest::GetRing);
    if (item_raiserPickup->focused && CameraControls::takeItem(item_raiserPickup, Items::Raiser) && !solvedGetRaiser) {
        solvedGetRaiser = true;
        solveQuest(Quest::GetRaiser);
    }
    if (item_portalKey->focused && CameraControls::takeItem(item_portalKey, Items::Key)) solveQuest(Quest::GetKey);
    // The stamp comes last in the condition, so the lid moves only when the key is in use, the
    // slot was hit and the chest is low enough.
    if (usingItem(Items::ChestKey) && slot->hit && chest->current < ChestOpensBelow && stampNow(chestLid, 1, 0)) {
        // The portal's key lies in the drawer, and rises once the drawer is out.
        stampNow(item_portalKey, 1, KeyRisesAfter);
        setUsable({note1, item_portalKey}, true);
        CameraControls::removeUsedItem();
        placedKey->visible = true;
    }
    // One kind of item serves both jacks, so the raiser has to be taken back from the left one
    // before it can go to the top.
    placeItem(Items::Raiser, placeRaiser, raiserLeft);
    placeItem(Items::Raiser, placeRaiserTop, raiserTop);
    if (raiserLeft->focused && takeBack(Items::Raiser, raiserLeft)) {
        placeRaiser->usable = true;
        // The block loses its support here and onUpdate lets it fall; the drop is heard only if it
        // had been raised.
        if (rock->current > 0) AudioPlayer::play(rock->soundCustom);
    }
    if (usingItem(Items::Ring) && screw->hit && !ringScrew->visible) {
        ringScrew->visible = true;
        CameraControls::removeUsedItem();
        stampNow(frontDoor, 1, 0);
        solveQuest(Quest::OpenDoor);
    }
}

// Frames

void Level12::onUpdate() {
    // Comes before driveLift, which reads the lever's live value. A held lever is left to the
    // finger.
    if (!elevatorLever->focused)
        moveTowardsHotspot(elevatorLever, pickHotspot(elevatorLever, handleHotspots), 0.5f * frameTime());
    driveLift();
    // At 10 a second, a block raised to 1 is down in a tenth of a second.
    if (!raiserLeft->visible) stateOffset(rock, -10 * frameTime(), true);
    if (rotator->usable) stateOffset(rotator, RotatorSpeed * frameTime(), true);
    moveTowardsHotspot(liftActivator, pickHotspot(liftActivator, leverHotspots), 2 * frameTime());
    springHands();
    openElevatorCover();
    // Follows the block's fall in the same frame, so the raiser and the block keep the same
    // height.
    stateSet(raiserLeft, rock->current, true);
    moveChest();
    // Read after moveChest, so the symbol is freed or blocked by where the chest stands in this
    // frame.
    item_symbol1->usable = chest->current < SymbolFreeBelow;
    if (chest->current < LoweredBelow && !solvedLowerChest) {
        solvedLowerChest = true;
        solveQuest(Quest::LowerChest);
    }
    springTopLever();
    springSpinners();
    openFlap();
    portalEnding.update();
}

// The lever's live value drives the lift: up, at rest, or down. Going back from a lift that has left the ground would
// step out into the air, so the view cannot go back below the lift until it is home again.
void Level12::driveLift() {
    holdTheViewOnTheLift();
    const float lever = elevatorLever->current;
    if (lever < LiftRisesBelow) {
        if (stampNow(elevator, LiftSpeed, 0)) {
            CameraControls::limitCameraStackFromHere();
            // The sand runs on the first rise alone. The flag is set even where there is no sand,
            // and is saved.
            if (!didParticle && pParticlesSand) pParticlesSand->play();
            didParticle = true;
        }
    } else if (lever < LiftDescendsFrom) {
        // With the stamp gone, the next push of the lever, up or down, can stamp the lift anew.
        unstamp(elevator);
    } else {
        stampNow(elevator, -LiftSpeed, 0);
    }
    // Position alone is not enough: a lift that has just been stamped may still stand at 0, and
    // the animation test keeps the hold on it.
    if (elevator->current <= 0 && !isAnimating(elevator)) CameraControls::unlockCameraStackLimit();
}

// The hold on the view is not saved: a lift that stands off the ground after a restore takes it again where the ride
// took it, at the cab's view.
void Level12::holdTheViewOnTheLift() {
    // Nothing to do on the ground, or when the ride has already set a limit above 1.
    if (elevator->current <= 0 || CameraControls::cameraStackLockIndex > 1) return;
    const auto& stack = CameraControls::cameraStack;
    const auto cab = std::ranges::find(stack, camInside, &CameraControls::EscapeCamera::reference);
    // The limit is one past the cab's place: a cab at index 2 gives 3. If the cab's view is not on
    // the stack, the hold is tried again next frame.
    if (cab != stack.end()) CameraControls::cameraStackLockIndex = int(cab - stack.begin()) + 1;
}

void Level12::springHands() {
    for (Element* hand : handList) moveTowardsHotspot(hand, pickHotspot(hand, handHotspots), 0.5f * frameTime());
    const int i1 = pickHotspotIndex(hand1, handHotspots), i2 = pickHotspotIndex(hand2, handHotspots),
              i3 = pickHotspotIndex(hand3, handHotspots);
    const QuestName handQuests[] = {Quest::SolveFirstHand, Quest::SolveSecondHand, Quest::SolveThirdHand};
    const int at[] = {i1, i2, i3};
    // Each hand's quest is solved the first time it stands at its answer and stays solved if the
    // hand moves on. The cover below needs all three right at once.
    for (std::size_t k = 0; k < solvedHands.size(); ++k)
        if (at[k] == handAnswers[k] && !solvedHands[k]) {
            solvedHands[k] = true;
            solveQuest(handQuests[k]);
        }
    if (i1 == handAnswers[0] && i2 == handAnswers[1] && i3 == handAnswers[2] && stampNow(puzzleCover, 1, 0)) {
        reward({.camera = camTopLeft, .duration = 1, .opens = {item_symbol5}});
        setUsable(upSList, true);
    }
}

void Level12::openElevatorCover() {
    if (liftActivator->commited <= 0.9f) return;
    liftActivator->usable = false;
    // This runs every frame once the catch is drawn; the result of the stamp keeps the reward from
    // coming again.
    if (!stampNow(elevatorCover, 1, 0)) return;
    reward({.camera = camInside, .duration = 2, .quest = Quest::OpenElevatorCover});
}

// The chest rests on its holder until the jack takes its weight; once the holder is drawn, the jack lets it down.
void Level12::moveChest() {
    const bool sinks = !topP->focused;
    // With the holder drawn, the chest may go down to 0 and takes the jack's height. While the
    // handle is not held the jack sinks by 0.1 a second, so from 0.6 the chest is at 0.5 a second
    // later.
    if (wasStamped(topHolder)) {
        if (sinks) stateOffset(raiserTop, -0.1f * frameTime(), true);
        boundsSet(chest, 0, 1);
        stateSet(chest, raiserTop->current, true);
        return;
    }
    // With the holder still in, the jack sinks no further than about ChestHeld, where the holder
    // takes over the weight.
    if (sinks && raiserTop->current > ChestHeld) stateOffset(raiserTop, -0.1f * frameTime(), true);
    boundsSet(chest, ChestHeld, 1);
    // A jack above the holder carries the chest; otherwise the chest settles by 1 a second until
    // its lower bound, ChestHeld, stops it.
    if (raiserTop->current > ChestHeld)
        stateSet(chest, raiserTop->current, true);
    else
        stateOffset(chest, -frameTime(), true);
}

void Level12::springTopLever() {
    if (!topLever->focused) stateOffset(topLever, -frameTime(), true);
    // Past halfway the holder finishes by itself, and moveChest then treats it as drawn.
    if (topHolder->current > 0.5f) stampNow(topHolder, 1, 0);
}

void Level12::springSpinners() {
    for (Element* spinner : spinners)
        if (!spinner->focused) moveTowardsHotspot(spinner, pickHotspot(spinner, spinnerHotspots), 0.2f * frameTime());
    // The reward makes the rotator usable, so that flag also marks this puzzle as done and ends
    // the check.
    if (!wasStamped(puzzleCover) || rotator->usable) return;
    for (const Element* spinner : spinners)
        if (selectedHotspot(spinner, spinnerHotspots) != 0) return;
    reward({.camera = camShowRotation, .duration = 4, .quest = Quest::SolveRotations, .opens = {rotator}});
}

// The workshop's secret: the three pump handles all up at once.
void Level12::openFlap() {
    // onUpdate does not spring these handles, so they stay where they are let go and can be raised
    // one after another. The stamp on the flap makes this happen once.
    if (p1->current != 1 || leftRaiserP->current != 1 || topP->current != 1 || wasStamped(flap)) return;
    reward({.door = flap, .doorDelay = 0.5f, .camera = camActionFlap, .duration = 2, .delay = 0.25f, .opens = {note3}});
}

void Level12::fields(SaveBlock& block) {
    sameElements(block, symbols, "the symbols are other elements");
    sameElements(block, slots, "the slots are other elements");
    sameElements(block, spinners, "the spinners are other elements");
    int count = SymbolCount;
    block.field(count);
    block.require(count == SymbolCount, "the stand has another number of slots");
    for (int& standing : filledSlots) {
        // The range also admits numbers between EmptySlot and FirstSymbol, which the next check
        // refuses; layOutSlot would turn them into a wrong index.
        block.ranged(standing, EmptySlot, FirstSymbol + SymbolCount - 1);
        block.require(standing == EmptySlot || standing >= FirstSymbol, "a slot holds what is no symbol");
    }
    // Counts the symbols' ids alone, since any number of slots may be empty.
    for (int id = FirstSymbol; id < FirstSymbol + SymbolCount; ++id)
        block.require(std::ranges::count(filledSlots, id) <= 1, "a symbol stands in two slots");
    flags(block, solvedGetSymbols, "another number of symbols was found");
    block.fields(solvedGetRaiser, solvedLowerChest);
    flags(block, solvedHands, "another number of hands was set");
    block.field(didParticle);
}

} // namespace tolvane
