/*
 * Gives the elements of level 171 static pointers that scene building, the level's rules and the
 * walkthrough share without passing an object around. The pointers start null, as static storage
 * does, so code that follows one has to run after the scene's props are bound.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 171, and their numbered families as lists.
class LevelBase171 : public LevelBase {
public:
    static inline Element *note2, *Pot30, *Pot30_0, *Pot30_1, *Pot30_3, *Pot30_5, *Pot30_6, *Pot30_8, *Pot30_9,
        *Pot30_4, *Pot30_2, *Pot30_7, *Pot20, *Pot20_0, *Pot20_2, *Pot20_3, *Pot20_1, *Pot10, *Pot10_0, *Pot10_3,
        *Pot10_6, *Pot10_1, *Pot10_4, *Pot10_2, *Pot10_5;
    static inline Element *DoorFooter1, *Door1, *DoorFooter, *Door, *DoorHandleCol, *HiddenInteact, *HexBar,
        *HexRotator, *leverBase0, *leverRotator, *lever0, *leverTarget0, *camThroughPortal, *BridgeSegment_7,
        *BridgeSegment_6, *BridgeSegment_8, *BridgeSegment_4, *BridgeSegment_5, *BridgeSegment_3, *camPuzzleCinema,
        *camPortal, *zoomRoom, *zoomPuzzle, *zoomHint, *zoomTemple, *zoomCross, *viaTemple2, *viaTemple1, *camTemple,
        *zoomLever, *zoomDoor, *camPuzzle, *camHint, *camLever, *camCross, *Cube, *BridgeSegment_1, *BridgeSegment_0,
        *BridgeSegment_2, *camDoor, *camMain, *pot31_3, *interiorRoomTall;
    static inline Element *PuzzleStandR, *PuzzleSlabR, *note3, *Panel, *ButtonBase_08, *Button_08, *ButtonBase_05,
        *Button_05, *ButtonBase_02, *Button_02, *ButtonBase_11, *Button_11, *ButtonBase_06, *Button_06, *ButtonBase_03,
        *Button_03, *ButtonBase_00, *Button_00, *ButtonBase_09, *Button_09, *ButtonBase_10, *Button_10, *ButtonBase_01,
        *Button_01, *ButtonBase_04, *Button_04, *ButtonBase_07, *Button_07, *note1;
    static inline Element *Portal, *PortalKeyPickup, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *HintSlab,
        *HintSlabPanel, *pottedPlantAlt1, *pottedPlantAlt2, *Crystal, *CrystalPile, *CrystalPile2;

    // Families for code that treats a set alike. The walkthrough passes Button_List together with
    // a pattern of twelve values, so the order within a list matters as much as its members.
    static inline ElementList Button_List, BridgeSegment_List, PotList, pot31_List, DoorFooterList, pottedPlantAltList,
        leverList, viaTempleList, DoorList, Pot30_List, CrystalPileList, leverBaseList, Pot20_List, Pot10_List,
        ButtonBase_List, leverTargetList, noteList;

    // Scene171.cpp hands this table to the Scene and places its props under strings spelled like
    // these members, HiddenInteact included. Door and Door1 are two separate doors, of the gate
    // and of the temple.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
