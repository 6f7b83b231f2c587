/*
 * Holds the level's shared state as static pointers and lists, so there is one set per program and
 * no instance is needed to reach it. The scene code places props under the same names and passes
 * the bindings to its Scene. Its display conditions then read these members through Level142, for
 * instance testing whether a door's stamp is at least 0.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 142, in the order of its save, and their numbered families as lists.
class LevelBase142 : public LevelBase {
public:
    // Each pointer starts out null, as static storage is zeroed. The scene's conditions
    // dereference DoorHouse, Ladder1, D1Hint0 and others without a check, so these must be set
    // before a condition runs.
    static inline Element *D1WindowMaster, *D1Window, *note2, *camPuzzleBcinema, *note3PlantR, *note3Pedestal, *note3,
        *keyPickup, *note3PlantL, *KeyBasePedastal, *keyBase, *keyPlaced, *camThroughPortal, *viaLever1, *viaCross1,
        *viaHouseDoor0, *viaLever0, *viaPortal1, *viaPortal0, *D1Hint4, *D1Hint3, *D1Hint2, *D1Hint1, *D1Hint0,
        *D1HintFrame, *camPuzzleD1Cinematic, *Ladder1, *D2Door, *D2Button2, *D2Button3, *D2Button4, *D2Button5,
        *D2Button6, *D2Button7, *D2Button0, *D2Button1, *D2Rotator, *D2Frame, *Ladder0, *zoomHouse, *camHouse,
        *BridgeFrame, *camPuzzleD2, *camPuzzleD1, *zoomPuzzleD2, *zoomPuzzleD1, *camHouseDoor, *camPortal, *zoomPortal,
        *zoomCross2, *zoomPuzzleB, *zoomLever, *camPuzzleB, *camCross1, *zoomCross1, *zoomHouseDoor, *camCross2,
        *PuzzleSlabD2, *dockBridge, *camLever, *Plane, *temple1, *DoorFooter, *DoorHouse, *DoorHousePuzzleL,
        *DoorHousePuzzleR, *DoorHousePuzzleRbase, *DoorHousePuzzleLbase, *DoorHandle1, *DoorHandle0, *water, *island1,
        *camMain, *PuzzlePanelD1, *D1Button9, *D1Button7, *D1Button5, *D1Button3, *D1Button8, *D1Button6, *D1Button4,
        *D1Button2, *D1Button1, *D1Button0, *Portal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget,
        *PortalKeyPickup, *Lever_base, *Lever, *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B,
        *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel12, *barrel12_0, *barrel12_1A,
        *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel13,
        *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A,
        *barrel13_9B, *barrel21, *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A,
        *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23,
        *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0,
        *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *note1, *leaves2;

    // Position in a list matters: the mark over light i reads D2ButtonList[i], so entry 0 must be
    // D2Button0, although D2Button2 is declared first above.
    static inline ElementList viaPortalList, viaHouseDoorList, zoomPuzzleDList, PuzzleSlabDList, D1ButtonList,
        barrel11_List, viaLeverList, camPuzzleDList, barrel23_List, D1HintList, barrel13_List, islandList,
        DoorHandleList, barrel21_List, noteList, leavesList, zoomCrossList, D2ButtonList, LadderList, camCrossList,
        barrel12_List, PuzzlePanelDList, barrel24_List, templeList, barrel22_List, barrelList, viaCrossList;

    // Not inline, unlike the members above, so it needs exactly one definition in a source file.
    static const Bindings bindings;

    static void initLevel();
    // D2ButtonList needs its eight entries before the marks' conditions index it from 0 to 7.
    static void buildLists();
};

} // namespace tolvane
