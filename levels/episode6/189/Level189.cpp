/*
 * Sets the level up, hands taps, drags and updates on to its puzzles, and checks its saved state.
 * The puzzles share the static members of Level189: a tap or drag changes them, and the following
 * update shows the result and unlocks what comes next. Cubes open the way to the rest, the sides
 * of the planet yield the key pieces, and the key opens the portal. init has to come first,
 * because the other entry points use the hotspots it fills.
 */
#include "levels/episode6/189/Level189.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

void Level189::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camCross0, camMines, camCrossB2, camACross, camCCross}, CameraType::LookX50);
    setCameraType({camPortalCross, camSelectorCross}, CameraType::LookX100);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level189>();
    portal.init();
    initSounds();

    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    // The last index equals the argument: with three steps, a number pillar can show 0 to 3, which
    // is why SmallFaces has four entries.
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);
    hotspots5 = regularHotspots(5);
    hotspots8 = regularHotspots(8);
    initStacks();
    initTelescope();
    initLinePanels();
    initDotTables();
    initDialGrids();
    initKeyMaker();
    // Both notes stay out of reach until uncoverNote deals with their covers in onTap.
    setUsable({note1, note2}, false);
}

void Level189::initSounds() {
    setActivateSound(note2Door, AudioLib::rockDragShort, Everywhere);
    setActivateSound(CrystalNote1, AudioLib::crystalBreak);
    ShortTeleSound->soundLoop = Sound(AudioLib::portalAmbience, true, 200, 300);
    setSlideSound({Door0, PuzzleDoorA2, PuzzleDoorA3, B2Lock, B3Lock, BRotator}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound({PortalMakerDoor, TelescopeSphere, PuzzleSlabA3, B2Hint, B3Hint, FrameB3Reward, C1Rotator, C2Rotator,
                   C3Rotator, PuzzleSlabC1},
                  AudioLib::T6_lowLoop02);
    setSlideSound({CSelectRotator, PortalHexWheel}, AudioLib::T6_highLoop01);
    for (const ElementList* list : {&A1TileList, &A2TileList, &A3TileList, &B1PillarList, &B2PillarList, &B3PillarList})
        setSlideSound(*list, AudioLib::T6_highLoop01);
    setActivateSound({C1Button, C2Button, C3Button, PortalMakerButton}, AudioLib::T6_button);
    for (const ElementList* list : {&A1ButtonList, &A2ButtonList, &A3ButtonList, &I1CubeList})
        setActivateSound(*list, AudioLib::T6_button);
    // An entry names either a zoom or a pair of cameras. The pairs cover changes of view that no
    // zoom in the table makes, such as from the selector to a side of the planet.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {zoomI1L, AudioLib::stoneWalk},
                             {zoomI1R, AudioLib::stoneWalk},
                             {zoomCross0, AudioLib::stoneWalk},
                             {zoomPortalCross, AudioLib::stoneWalk},
                             {zoomMachine, AudioLib::stoneWalk},
                             {zoomPortal, AudioLib::stoneWalk},
                             {zoomSelectorCross, AudioLib::stoneWalk},
                             {zoomSelector, AudioLib::stoneWalk},
                             {camSelectorCross, camACross, AudioLib::stoneWalk},
                             {zoomA2, AudioLib::sandW},
                             {zoomA3, AudioLib::sandW},
                             {zoomA1, AudioLib::sandW},
                             {camSelectorCross, camMines, AudioLib::stoneWalk},
                             {zoomB1, AudioLib::sandW},
                             {zoomCrossB2, AudioLib::sandW},
                             {zoomB2, AudioLib::sandW},
                             {zoomB3, AudioLib::sandW},
                             {camSelectorCross, camCCross, AudioLib::stoneWalk},
                             {zoomCSelector, AudioLib::stoneWalk},
                             {zoomC, AudioLib::stoneWalk},
                             {camPortal, camThroughPortal, AudioLib::sandW},
                         });
}

void Level189::onDrag(InteractionEventType type) {
    dragSphere();
    dragPillars(type);
    dragDial(type, PortalHexWheel);
    dragGridDials(type);
}

void Level189::onUpdate() {
    updateLinePanels();
    // The dials were already read in onDrag when they were let go, so returning them loses no
    // choice; updateSideC works from the stored rows and columns.
    returnGridControls();
    updateKeyMaker();
    // Pillars are handled after the drag has entered their numbers, and checkDotTables needs only
    // the dots drawn from them, not the positions.
    updatePillars();
    checkDotTables();
    updateTelescope();
    updateTeleport();
    updateStacks();
    updateSideC();
    updateNote3();
    // The light shows for the right key and flashes for the note's, and its effect follows it.
    portal.update();
}

void Level189::onTap() {
    followRoutes();
    // The portal is tested before the key is handled, so a key placed by this tap makes the portal
    // usable only after that test.
    portal.enterIfTapped();
    tapKeyAndPieces();
    tapStacks();
    for (const LinePanel& panel : linePanels) tapLinePanel(panel);
    for (const DialGrid& grid : dialGrids) tapResetButton(grid);
    tapKeyMaker();
    tapTeleport();
    uncoverNote(CrystalNote1, note1);
    uncoverNote(note2Door, note2);
}

void Level189::followRoutes() {
    followZooms(zooms);
}

void Level189::fields(SaveBlock& block) {
    block.fields(teleportTime, teleportBacktrack, teleportTarget);
    // The target may be null, for no pending jump, or one of the three arrival cameras; the null
    // at the front of the list is what lets the first case pass.
    block.require(Elements({nullptr, camACross, camMines, camCCross}).indexOf(teleportTarget) >= 0,
                  "the teleport leads nowhere");
    block.ranged(I1Current, NoCube, TriangleCube);
    for (const LinePanel& panel : linePanels) block.index(panel.selected, int(panel.tiles.size()));
    // Operands may be unset. The bound comes from hotspots that init fills, so a set operand can
    // be accepted only after init: 0 to 4 for the second table, 0 to 5 for the third.
    for (int* operand : {&B2Selected0, &B2Selected1}) block.optionalIndex(*operand, int(hotspots4.size()));
    for (int* operand : {&B3Selected0, &B3Selected1}) block.optionalIndex(*operand, int(hotspots5.size()));
    // updateDialGrid uses the pair as a cell index without another test, so each line is held to
    // its own grid's size: 0 to 2 for the second grid.
    for (const DialGrid& grid : dialGrids)
        for (int* line : {&grid.row, &grid.column}) block.optionalIndex(*line, int(grid.readings.size()));
    block.field(CTarget);
    // The flags are checked one by one, not for one per tile; symbolOn settles for the first flag
    // it finds, or for symbol 0.
    block.ranged(pkCurrent, 0, 1);
    block.index(pkSelectedTile, KeyTiles);
}

} // namespace tolvane
