/*
 * Ties the level's machines to the engine's events: init() puts everything in its starting state,
 * onTap() and onDrag() turn input into state, and onUpdate() lets that state move doors, trays and
 * pillars. The handlers are called without regard to progress, and each checks for itself whether
 * its element was touched or its stage reached. They share the level's static members, and
 * fields() describes those that are saved.
 */
#include "levels/episode6/190/Level190.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

void Level190::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camCrossA, camCrossI, camCrossB, camCrossPortal}, CameraType::LookX50);
    setCameraType(camCross, CameraType::LookX100);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level190>();
    portal.init();
    initSounds();

    // These start locked and are released by progress: zoomCross by updateKeyMachine(),
    // note3Target by updateToggleMachine(), note3 by tapNoteLock(), and PortalKeyPickup by
    // updatePillars().
    setUsable({zoomCross, PortalKeyPickup, note1, note2, note3, note3Target}, false);
    initKeys();
    initPanels();
}

void Level190::initSounds() {
    setActivateSound(Note2CliffDoor, AudioLib::rockDragShort);
    setSlideSound({CrystalNote1, I1Frame, note3Door, I2Machine, BigPanelB3, I5ClonerFrame, I6Pillar0},
                  AudioLib::T6_lowLoop02);
    setSlideSound({DoorCross, I3Lock, DoorCrossB, PuzzleDoorB2, PuzzleDoorB3, PuzzleDoorA2, PuzzleDoorA3},
                  AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound(A3Handle, AudioLib::T6_highLoop01);
    // The loop goes over pointers because a braced list cannot hold references and would copy the
    // element lists.
    for (const ElementList* list : {&I1TileList, &B1ButtonList, &B2ButtonList, &B3ButtonList, &B1TileList, &B2TileList,
                                    &B3TileList, &I5TileList, &A1TileList, &A2TileList, &A3TileList})
        setActivateSound(*list, AudioLib::T6_button);

    const SoundEffect& salt = AudioLib::sandW;
    initFootsteps(zooms,
                  {
                      {nullptr, camMain, salt}, {zoomI2, salt}, {zoomI1, salt},     {zoomCross, salt},
                      {zoomCrossI, salt},       {zoomI4, salt}, {zoomI3, salt},     {zoomCrossB, salt},
                      {zoomB1, salt},           {zoomB2, salt}, {zoomB3, salt},     {zoomI5, salt},
                      {zoomCrossA, salt},       {zoomA2, salt}, {zoomA3, salt},     {zoomA1, salt},
                      {zoomCrossPortal, salt},  {zoomI6, salt}, {zoomPortal, salt}, {camPortal, camThroughPortal, salt},
                  });
}

void Level190::onDrag(InteractionEventType type) {
    // The machine turns only with a key in it. The scaler's handle is held still while the tray is
    // under way, so no new size can be chosen before the last one has arrived.
    if (I2Machine->focused && SpecialKey0Placed->visible) dragRotate(type, I2Machine, true, -2);
    if (isScalerReady()) dragHandle(type, A3Handle, {0, 0.4f});
}

void Level190::onUpdate() {
    portal.update();
    updateSwap();
    for (const Counters& panel : counterPanels()) springBack(panel.buttons);
    updateToggleMachine();
    updateKeyMachine();
    updateScaler();
    updateKeyPanel();
    updateCloner();
    updatePillars();
    updateNumberPanels();
    updateCounterPanels();
}

void Level190::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::UseScaler_SolvePuzzleI5_GetPK);
    takeFirstKey();
    portal.placeKey(Quest::PlacePortalKey);
    insertFirstKey();
    tapNoteLock();
    tapTray();
    tapKeyPanel();
    tapClonerSlots();
    tapPillar();
    for (const Counters& panel : counterPanels()) tapCounterPanel(panel);
    toggleButtons(I1TileList);
    swap.tap(I5TileList, I5Current, I5ClonerFrame);
    swap.tap(A1TileList, A1Current, PuzzleDoorA2);
    swap.tap(A2TileList, A2Current, PuzzleDoorA3);
    swap.tap(A3TileList, A3Current, I3Lock);
    uncoverNote(CrystalNote1, note1);
    uncoverNote(Note2CliffDoor, note2);
}

void Level190::fields(SaveBlock& block) {
    block.optionalIndex(I3Current, KeySizes);
    swap.fields(block);
    block.permutation(I5Current);
    block.optionalIndex(I6Current0, KeySizes);
    block.optionalIndex(I6Current1, KeySizes);
    block.permutation(A1Current);
    block.permutation(A2Current);
    block.permutation(A3Current);
    // The panels are views: their spans and references lead to the level's own arrays, so a value
    // loaded through these const objects still reaches the level's state.
    const auto panels = counterPanels();
    for (const Counters& panel : panels) block.permutation(panel.current);
    for (const Counters& panel : panels) block.ranged(panel.currentSum, 0, HighestCount);
    for (const Counters& panel : panels) {
        block.index(panel.selected, int(panel.tiles.size()));
        // The range is stated first, since the next line uses the selection as an index into the
        // panel's values.
        block.require(panel.rules.values[panel.selected] != 0, "a blank tile is selected");
    }
}

} // namespace tolvane
