/*
 * Holds the pointers through which the code of level 119 reaches its scene, and groups them into
 * lists so that puzzle tables can address elements by place instead of by name. The members are
 * static, so there is one set for the whole program, and Level119 uses them by bare name through
 * inheritance without needing an object. The order that matters is fields first, lists second:
 * buildLists works from the pointers as they stand, so code that indexes a list depends on both
 * steps being done.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 119, in the order of its save, and their numbered families as lists.
class LevelBase119 : public LevelBase {
public:
    // With static storage and no initialiser, each pointer is null until something assigns it, so
    // none may be followed before the scene is bound. The order here is not numeric and must not
    // be read as an index: the third Mid square declared is SquareMid_06, while entry 2 of
    // squarePuzzleValues2 means place 2 in the panel's list. Padding varies too: ButtonHigh_7 has
    // no leading zero but ButtonHigh_08 has one, so a single number format cannot produce every
    // name. A new name in this declaration needs its own star, or it declares an Element instead
    // of a pointer.
    static inline Element *MidBoxSegment, *TempleMidStairHint, *camPathMid5, *SquaresPanelMid, *SquareMid_01,
        *SquareMid_05, *SquareMid_06, *SquareMid_08, *SquareMid_12, *SquareMid_03, *PrismMid_12, *PrismMid_13,
        *PrismMid_14, *PrismMid_15, *PrismMid_11, *PrismMid_10, *PrismMid_09, *PrismMid_08, *PrismMid_04, *PrismMid_05,
        *PrismMid_06, *PrismMid_07, *PrismMid_03, *PrismMid_02, *PrismMid_01, *SquareMid_13, *SquareMid_11,
        *SquareMid_07, *SquareMid_00, *SquareMid_14, *SquareRefMid, *SquareMid_04, *PrismMid_00, *SquareMid_02,
        *SquareMid_10, *SquareMid_15, *SquareMid_09, *SquaresPanelLow, *SquareLow_09, *SquareLow_15, *SquareLow_10,
        *SquareLow_05, *SquareLow_01, *PrismLow_00, *SquareLow_04, *SquareRefLow, *SquareLow_06, *SquareLow_00,
        *SquareLow_02, *SquareLow_07, *SquareLow_11, *SquareLow_08, *SquareLow_14, *SquareLow_13, *PrismLow_01,
        *PrismLow_02, *PrismLow_03, *PrismLow_07, *PrismLow_06, *PrismLow_05, *PrismLow_04, *PrismLow_08, *PrismLow_09,
        *PrismLow_10, *PrismLow_11, *PrismLow_15, *PrismLow_14, *PrismLow_13, *PrismLow_12, *SquareLow_03,
        *SquareLow_12, *SSheap, *StairsMidNoteDoor, *note2, *note2RubbleTarget, *rockNote1, *HighEnterZoom,
        *camMidCinema, *LeverZoom, *camLever, *ForestBall2, *ForestBall1, *StairBridge_1, *StairsHigh, *spearPlantNote2,
        *petal0, *petal4, *petal3, *petal2, *petal1, *heap001, *StairsMid, *LeverPlatform, *LeverBase, *LeverHandle,
        *LeverTarget, *KeyPedestalLow, *portalKeyPickUp, *MidDoorStop, *TempleMidDoor, *KeyPedestalMid, *MidKeyPickUp,
        *camMidHidden, *ColumnsMidBase, *ColumnMid_1, *ButtonMidBase_07, *ButtonMid_07, *ButtonMidBase_06,
        *ButtonMid_06, *ButtonMidBase_04, *ButtonMid_04, *ButtonMidBase_05, *ButtonMid_05, *Symbol_1, *CMTarget_1,
        *ColumnMid_3, *CMTarget_3, *ButtonMidBase_13, *ButtonMid_13, *ButtonMidBase_12, *ButtonMid_12,
        *ButtonMidBase_14, *ButtonMid_14, *ButtonMidBase_15, *ButtonMid_15, *Symbol_3, *ColumnMid_2, *CMTarget_2,
        *ButtonMidBase_11, *ButtonMid_11, *ButtonMidBase_10, *ButtonMid_10, *ButtonMidBase_08, *ButtonMid_08,
        *ButtonMidBase_09, *ButtonMid_09, *Symbol_2, *ColumnMid_0, *CMTarget_0, *ButtonMidBase_01, *ButtonMid_01,
        *ButtonMidBase_00, *ButtonMid_00, *ButtonMidBase_02, *ButtonMid_02, *ButtonMidBase_03, *ButtonMid_03, *Symbol_0,
        *MidBox, *MidKeyBase, *MidKeyPlaced, *camMidColumns, *MidSquaresZoom, *camMidSquares, *camPathMid3, *TempleMid,
        *PillarMid_3, *PillarMid_2, *PillarMid_1, *TableMidBase, *TableMidMiddle, *PistonMid_3, *PistonMid_2,
        *PistonMid_1, *PistonMid_0, *TableMidSlab, *PillarMid_0, *MidHiddenZoom, *GardenMid, *CanyonCaveLow,
        *camPathLow3, *camPathLow1, *CanyonPath1, *LowExitZoom, *camPathHigh3, *camPathHigh2, *camPathHigh1,
        *camPathMid2, *camPathMid1, *camPathLow2, *camPathLow4, *TempleLowZoom, *MidExitZoom, *TempleHighZoom,
        *MidColumnsZoom, *MidRoom2Zoom, *camMidExit, *camMidEnter, *camMidStairs, *camMidRoom1, *camMidStairCtrl,
        *camPathMid4, *camMidRoom2, *MidRoom1Zoom, *MidStairsZoom, *TempleLow, *TableLowBase, *TableLowMiddle,
        *TableLowSlab, *PistonLow_3, *PistonLow_2, *PistonLow_1, *PistonLow_0, *LowSquaresZoom, *GardenLow,
        *camLowSquares, *PillarLow_3, *PillarLow_2, *PillarLow_1, *TempleMidZoom, *LowRoom2Zoom, *LowStairsZoom,
        *LowRoom1Zoom, *camLowExit, *camLowRoom2, *camLowStairCtrl, *camLowRoom1, *camLowStairs, *camLowEnter,
        *camPathLow5, *PillarLow_0, *camLowCinema, *Water, *TempleBluff, *TempleHigh, *camHighSquaresCinema,
        *camHighViaRoom, *HighSquaresZoom, *camHighViaStairs2, *camHighViaStairs1, *camHighDoorCinema, *HandleDoor,
        *HighStairCtrlZoom, *TempleHighDoor, *camHighSquares, *PortalZoom, *HighLvl2Zoom, *HighExitZoom,
        *HighColumnsZoom, *HighRoomZoom, *HighStairsZoom, *camHighStairs, *camHighExit, *camHighLvl2, *camHighEnter,
        *StairCtrlHigh, *camHighStairCtrl_crane, *camHighStairCtrl, *PistonHigh_5, *PistonHigh_0, *PistonHigh_6,
        *PistonHigh_3, *PistonHigh_4, *PistonHigh_2, *PistonHigh_1, *HandlePlaced, *PistonTarget, *PillarHigh_0,
        *PillarHigh_3, *PillarHigh_6, *PillarHigh_8, *PillarHigh_5, *PillarHigh_2, *PillarHigh_1, *PillarHigh_4,
        *PillarHigh_7, *camPathHigh4, *camPortal, *camThroughPortal, *portal, *portalEnergy, *portalKeyPlaced,
        *portalKeyTarget, *camHighColumns, *SquaresPanelHigh, *SquareHigh_12, *SquareHigh_03, *PrismHigh_12,
        *PrismHigh_13, *PrismHigh_14, *PrismHigh_15, *PrismHigh_11, *PrismHigh_10, *PrismHigh_09, *PrismHigh_08,
        *PrismHigh_04, *PrismHigh_05, *PrismHigh_06, *PrismHigh_07, *PrismHigh_03, *PrismHigh_02, *PrismHigh_01,
        *SquareHigh_15, *SquareHigh_13, *SquareHigh_14, *SquareHigh_08, *SquareHigh_11, *SquareHigh_07, *SquareHigh_00,
        *SquareHigh_02, *SquareHigh_01, *SquareHigh_05, *SquareHigh_06, *SquareHigh_10, *SquareRefHigh, *note3,
        *SquareHigh_04, *PrismHigh_00, *SquareHigh_09, *HandlePickUp, *ColumnsHighBase, *camHighColumns_crane,
        *ColumnHigh_0, *CHTarget_0, *ButtonBaseHigh_00, *ButtonHigh_0, *ButtonBaseHigh_01, *ButtonHigh_1,
        *ButtonBaseHigh_02, *ButtonHigh_2, *ButtonBaseHigh_03, *ButtonHigh_3, *ButtonBaseHigh_04, *ButtonHigh_4,
        *ButtonBaseHigh_05, *ButtonHigh_5, *ButtonBaseHigh_06, *ButtonHigh_6, *ButtonBaseHigh_07, *ButtonHigh_7,
        *ColumnHigh_2, *CHTarget_2, *ButtonBaseHigh_20, *ButtonHigh_20, *ButtonBaseHigh_23, *ButtonHigh_23,
        *ButtonBaseHigh_19, *ButtonHigh_19, *ButtonBaseHigh_16, *ButtonHigh_16, *ButtonBaseHigh_18, *ButtonHigh_18,
        *ButtonBaseHigh_17, *ButtonHigh_17, *ButtonBaseHigh_21, *ButtonHigh_21, *ButtonBaseHigh_22, *ButtonHigh_22,
        *ColumnHigh_3, *CHTarget_3, *ButtonBaseHigh_24, *ButtonHigh_24, *ButtonBaseHigh_27, *ButtonHigh_27,
        *ButtonBaseHigh_31, *ButtonHigh_31, *ButtonBaseHigh_28, *ButtonHigh_28, *ButtonBaseHigh_30, *ButtonHigh_30,
        *ButtonBaseHigh_29, *ButtonHigh_29, *ButtonBaseHigh_25, *ButtonHigh_25, *ButtonBaseHigh_26, *ButtonHigh_26,
        *ColumnHigh_1, *CHTarget_1, *ButtonBaseHigh_12, *ButtonHigh_12, *ButtonBaseHigh_15, *ButtonHigh_15,
        *ButtonBaseHigh_08, *ButtonHigh_08, *ButtonBaseHigh_09, *ButtonHigh_09, *ButtonBaseHigh_10, *ButtonHigh_10,
        *ButtonBaseHigh_11, *ButtonHigh_11, *ButtonBaseHigh_13, *ButtonHigh_13, *ButtonBaseHigh_14, *ButtonHigh_14,
        *CanyonPath, *camMain, *BigCliff1, *BigCliff2, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot11, *Pot11_0, *Pot11_1,
        *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot21, *Pot21_0,
        *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot3_0, *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot32,
        *Pot32_0, *Pot32_1, *Pot32_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_2, *Pot40_3, *note1, *SSSymbol_3,
        *SpadeInventory;

    // A place in a list is what ties an element to its table entry in Level119, so changing the
    // order of a list pairs elements with the wrong values without any compile error. For example,
    // place 21 among the High buttons falls in column 21 / 8 = 2, and buttonsPuzzleCorrect2[21] is
    // 1, so that button has to be pressed. The High stairs are the exception to matching places:
    // entry 0 of stairsPuzzleCorrect3 is for piston 2, and the last entry is for piston 1. Panel
    // keeps references to its lists, so it sees their new contents when they are refilled.
    static inline ElementList Pot1_List, Pot21_List, spearPlantNoteList, camPathLowList, PistonMid_List, camPathMidList,
        ColumnMid_List, ButtonMid_List, SquareHigh_List, ColumnHigh_List, PillarLow_List, PrismMid_List, Pot40_List,
        ButtonHigh_List, ButtonMidBase_List, Pot11_List, camMidRoomList, SquareLow_List, ButtonBaseHigh_List,
        Symbol_List, PillarHigh_List, PrismHigh_List, heapList, Pot32_List, PrismLow_List, noteList, PillarMid_List,
        PistonHigh_List, SSSymbol_List, CanyonPathList, camHighViaStairsList, camHighLvlList, Pot31_List, CMTarget_List,
        PotList, StairBridge_List, SquareMid_List, Pot2_List, camPathHighList, petalList, camLowRoomList, Pot12_List,
        ForestBallList, BigCliffList, rockNoteList, Pot3_List, CHTarget_List, PistonLow_List;

    // Unlike the inline fields above, this is only a declaration and needs exactly one definition
    // in a source file; defining it in this header without inline would give duplicate symbols.
    // Being const, it holds no play state. A static initialiser in another source file should not
    // read it, since the language does not promise that it has been constructed by then.
    static const Bindings bindings;

    // Returns nothing, so whatever it sets up reaches callers through the shared static members.
    // It is not virtual, and Level119 declares its own init but no initLevel, so a call by this
    // name from Level119 arrives here.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
