/*
 * Sets up the level and passes each frame, tap and drag on to its puzzles. init() puts the
 * elements in their starting state; after that onTap() and onDrag() take the player's input, and
 * onUpdate() carries on what moves or follows by itself. Puzzles of one kind are kept in the
 * tables symbolPuzzles and turntables, and the same loops reset, tap and save them. fields() lists
 * the state that a save holds.
 */
#include "levels/episode6/179/Level179.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

void Level179::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType(camI0Cross, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initPortal();
    initSounds();
    initWays();

    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
    // The placed copies stay hidden until unlockDoors() puts the items in.
    setVisible({AUnlockPlaced, BUnlockPlaced}, false);
    // These start out of use. Battery0Pickup and the two handle pickups are not in the list, so
    // they are not locked here.
    setUsable({PortalKeyPickup, Battery1Pickup, Battery2Pickup, AUnlockPickup, BUnlockPickup, note1, note2}, false);
    for (const ElementList* buttons :
         {&I0buttonList, &A1ButtonList, &A2ButtonList, &A3ButtonList, &B1ButtonList, &B2ButtonList, &B3ButtonList})
        initButtons(*buttons);
    setAxis({B1Rotator, B2Rotator, B3Rotator}, Vec3::down, RepeatMode::Repeat);
    setUsable({B1Rotator, B2Rotator, B3Rotator}, false);

    initPlanetoids();
    for (const SymbolPuzzle& puzzle : symbolPuzzles) puzzle.reset();
    for (const Turntable& turntable : turntables) turntable.reset();
    initLock();
}

// The effect is made smaller, to stay inside its planetoid.
void Level179::initPortal() {
    constexpr float EffectScale = 0.75f;
    portal = PortalEnding::of<Level179>();
    portal.effectScale = EffectScale;
    portal.init();
    if (!portalParticles) return;
    // The factor multiplies the scale a layer already has, so this must run once for a loaded
    // scene: a second run would leave 0.75 * 0.75 = 0.5625.
    for (SceneObject* layer : portalParticles->children()) layer->setLocalScale(layer->localScale() * EffectScale);
}

void Level179::initSounds() {
    setActivateSound(note1Rock, AudioLib::rockDragShort);
    setSlideSound({ACntrl, BControl, planetoidPControl, planetA, planetoidB, planetoidP}, AudioLib::T6_lowLoop03,
                  Everywhere);
    setSlideSound({note2Door, DoorA2, DoorA2alt, PuzzleSlabA3, PSlbA1, PSlabB1, DoorB2, panelB2, PSlabB3, PuzzleDoorI1,
                   PuzzleSlabI1},
                  AudioLib::T6_lowLoop02);
    setSlideSound({Battery0Placed, Battery1Placed, Battery2Placed, Handle0Placed, Handle1Placed},
                  AudioLib::T6_highLoop01);
}

void Level179::initWays() {
    const Sound sand(AudioLib::sandW, true), stone(AudioLib::stoneWalk, true);
    std::vector<CameraPairSound> ways{{nullptr, camMain, sand}, {camMain, camI0Cross, sand}};
    // Makes a star of ways: one from the first camera to each of the others.
    const auto branch = [&](Element* from, Elements destinations) {
        for (Element* to : destinations) ways.emplace_back(from, to, sand);
    };
    // A tunnel is walked in two parts, from mouth to middle and from middle to end, both on stone.
    const auto tunnel = [&](Element* mouth, Element* middle, Element* end) {
        ways.emplace_back(mouth, middle, stone);
        ways.emplace_back(middle, end, stone);
    };
    branch(camI0Cross, {camI0Battery, camI0, camA1, camAPickup, camA2, camNote2});
    tunnel(camA2, camA3Mid, camA3);
    branch(camI0Cross, {camB1, camB2});
    tunnel(camB2, camB3Mid, camB3);
    branch(camI0Cross, {camBPickup, camI1, camPBat0, camPBat1, camPBat2, camPortalEntrance});
    // The same destinations as from camI0Cross, less camI0 itself. A camera added to the crossing
    // belongs in this list too.
    branch(camI0, {camI0Battery, camA1, camAPickup, camA2, camNote2, camB1, camB2, camBPickup, camI1, camPBat0,
                   camPBat1, camPBat2, camPortalEntrance});
    tunnel(camPortalEntrance, camPortal, camThroughPortal);
    initMovementSounds(std::move(ways));
}

void Level179::onDrag(InteractionEventType type) {
    // Until this hint is stamped, a drag moves neither handle.
    if (wasStamped(I1Hint0)) {
        dragHandle(type, Handle0Placed, {0, -0.4f});
        dragDial(type, Handle1Placed);
    }
    if (FlowerNote3->focused) dragRotate(type, FlowerNote3, true, FlowerPerTurn);
}

void Level179::onUpdate() {
    portal.update();
    updatePlanetoids();
    updateSymbolPuzzles();
    updateLock();
    updateTurntables();
    updateFlower();
}

void Level179::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    takePickups();
    portal.placeKey(Quest::PlacePortalKey);
    unlockDoors();
    placeBattery();
    placeHandle();
    for (const SymbolPuzzle& puzzle : symbolPuzzles) puzzle.tap();
    for (const Turntable& turntable : turntables) turntable.tap();
    tapPedestal();
    uncoverNote(note1Rock, note1);
    uncoverNote(note2Door, note2);
}

void Level179::takePickups() {
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleI1_GetPortalKey);
    pickUp(Battery0Pickup, Items::Battery0, Quest::GetBattery0);
    pickUp(Battery1Pickup, Items::Battery1, Quest::SolvePuzzleA3_GetBattery1);
    pickUp(Battery2Pickup, Items::Battery2, Quest::SolvePuzzleB3_GetBattery2);
    pickUp(AUnlockPickup, Items::AUnlock, Quest::SolvePuzzleA1_GetSquare);
    pickUp(BUnlockPickup, Items::BUnlock, Quest::SolvePuzzleB1_GetCircle);
    pickUp(Handle0Pickup, Items::Handle0, Quest::RotateSphere_GetHandle0);
    pickUp(Handle1Pickup, Items::Handle1, Quest::RotateSphere_GetHandle1);
}

void Level179::unlockDoors() {
    // placeItem() tells whether the item went in with this tap, so the door is stamped then and
    // not on later taps.
    if (placeItem(Items::AUnlock, AUnlockTarget, AUnlockPlaced)) stampNow(DoorA2, 1, 0.5f);
    if (placeItem(Items::BUnlock, BUnlockTarget, BUnlockPlaced)) stampNow(DoorB2, 1, 0.5f);
}

void Level179::updateFlower() {
    // Let go beyond FlowerLetsGo, the flower turns on to its end by itself, a little each frame.
    // Let go earlier, it stays where it is.
    if (!FlowerNote3->focused && FlowerNote3->current > FlowerLetsGo)
        moveTowardsHotspot(FlowerNote3, hotspots1[1], LevelTime::deltaTime);
    // The note and the flower are never usable together: at its end the flower gives way to the
    // note and can't be turned back.
    note3->usable = isAtEnd(FlowerNote3);
    FlowerNote3->usable = !isAtEnd(FlowerNote3);
}

// The calls give no names, so values are told apart by their order. A field moved or put in
// between would shift those after it in existing saves. The loops save one kind of value for the
// whole table before the next kind, and the order of the tables counts as well.
void Level179::fields(SaveBlock& block) {
    for (int* face : {&APlanetCurrentRot, &BPlanetCurrentRot, &PPlanetCurrentRot}) block.index(*face, FaceCount);
    for (Phase* phase : {&APlanetRotPhase, &BPlanetRotPhase, &PPlanetRotPhase}) block.choice(*phase, Phase::Settling);
    block.fields(APlanetTargetRot, BPlanetTargetRot, PPlanetTargetRot);
    // ranged() is given the last value allowed, and index() a count, one more than the last. The
    // bound here differs from puzzle to puzzle, as each has its own parking().
    for (const SymbolPuzzle& puzzle : symbolPuzzles) block.ranged(puzzle.cell, 0, puzzle.parking());
    for (const SymbolPuzzle& puzzle : symbolPuzzles) block.ranged(puzzle.symbols, Blank, Pentagon);
    block.ranged(I1Current, 0, LockSteps);
    // Row and slots are numbered as one run of places: with a row of four and two slots the count
    // is 6, and the places are 0 to 5.
    for (const Turntable& table : turntables) block.indices(table.places, int(table.row.size() + table.slots.size()));
    for (const Turntable& table : turntables) block.indices(table.turns, Quarters);
    for (const Turntable& table : turntables) block.index(table.orientation, Quarters);
}

} // namespace tolvane
