/*
 * Gives level 123 one named static pointer for each scene object it works with, and gathers the
 * numbered ones into lists that can be walked by index. Level123 inherits these names and uses
 * them unqualified in its tables of ways, items and boards. All of it is static, so the state
 * belongs to the class and not to an object: two instances would share the same pointers and
 * lists. The pointers have to be set before the lists are built from them, and play logic can rely
 * on either only after that.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 123, in the order of its save, and their numbered families as lists.
class LevelBase123 : public LevelBase {
public:
    // With no initialiser, these static pointers start as null and stay so until they are bound.
    // The board structs of Level123 take such pointers as Element*&, a reference to the field
    // itself, so a board follows a field that is set later. Numbers run out of order here
    // (SuPlate3_10 comes before SuPlate3_00), so a family's order can't be read off the
    // declarations. Some families start at 1, such as DoorLSwitch1 to DoorLSwitch8, and some have
    // gaps: there is no FloatingPillar13 and no FloatingBase08. A new name needs its own asterisk,
    // or it declares an Element object.
    static inline Element *ElevatorPath, *TeleportNoteZoom, *note2Target, *rockNote1, *WaterfallAnimated2,
        *camTeleportCinema, *camMirror2Cinema, *camMirror3, *Mirror3Zoom, *Mirror2Zoom, *camMirror2, *Mirror3_Base,
        *Mirror3_Panel, *MButton3_3, *MButton3_4, *MButton3_5, *MButton3_2, *MButton3_1, *MButton3_0, *MButton3Reset,
        *portalKeyPickUp, *Mirror2_Base, *Mirror2_Panel, *MButton2Reset, *MButton2_2, *MButton2_0, *MButton2_1,
        *MButton2_3, *camBasement, *Room_Basement, *camViaBasement2, *camViaBasement1, *AcroDoorL_Hint,
        *camShapes3Cinema, *camShapes2Cinema, *camShapes1Cinema, *camSudoku3Cinema, *camSudoku2Cinema,
        *camSudoku1Cinema, *Shapes2Base, *Shapes2_Panel, *Prism2_3, *Prism2_2, *Prism2_1, *Prism2_0, *SButton2_1,
        *SButton2_2, *SButton2_3, *SButton2_4, *SButton2_5, *SButton2_0, *SButton2_6, *SButton2_7, *WaterKeyPickUp,
        *Shapes1_Base, *Shapes1_Panel, *SButton1_0, *SButton1_3, *SButton1_2, *SButton1_1, *Prism1_0, *Prism1_1,
        *Prism1_2, *Prism1_3, *Shapes3_Base, *Shapes3_Panel, *SButton3_7, *SButton3_6, *SButton3_0, *SButton3_5,
        *SButton3_4, *SButton3_3, *SButton3_2, *SButton3_1, *Prism3_0, *Prism3_1, *Prism3_2, *Prism3_3, *Prism3_4,
        *Prism3_5, *SquareRefMid, *camShapes2, *camShapes3, *camShapes1, *Shapes2Zoom, *Shapes3Zoom, *Shapes1Zoom,
        *Sudoku1Zoom, *Sudoku3Zoom, *Sudoku2Zoom, *camSudoku1, *camSudoku3, *camSudoku2, *Sudoku3_Base,
        *Sudoku3Symbol_5, *Sudoku3Symbol_4, *Sudoku3Symbol_3, *Sudoku3Symbol_2, *Sudoku3Symbol_1, *Sudoku3Symbol_0,
        *Sudoku3Panel, *SuPlate3_10, *SuPlate3_11, *SuPlate3_09, *SuPlate3_06, *SuPlate3_04, *SuPlate3_02, *SuPlate3_03,
        *SuPlate3_00, *SuPlate3_01, *SuPlate3_05, *SuPlate3_08, *SuPlate3_07, *Sudoku1_Base, *Sudoku1Symbol_1,
        *Sudoku1Symbol_0, *Sudoku1Panel, *SuPlate1_3, *SuPlate1_2, *SuPlate1_0, *SuPlate1_1, *Sudoku2_Base,
        *Sudoku2Panel, *Sudoku2Symbol_2, *Sudoku2Symbol_1, *Sudoku2Symbol_0, *SuPlate2_7, *SuPlate2_8, *SuPlate2_5,
        *SuPlate2_1, *SuPlate2_0, *SuPlate2_3, *SuPlate2_2, *SuPlate2_4, *SuPlate2_6, *ElevatorKeyPickUp, *RoomRZoom,
        *RoomLZoom, *camRoomL, *camRoomR, *AcroDoorR, *AcroDoorRPanel, *DoorRSwitch1, *DoorRSwitch5, *DoorRSwitch7,
        *DoorRSwitch3, *DoorRSwitch4, *DoorRSwitch8, *DoorRSwitch6, *DoorRSwitch2, *AcroDoorR_Hint, *AcroDoorL,
        *AcroDoorLPanel, *DoorLSwitch2, *DoorLSwitch6, *DoorLSwitch8, *DoorLSwitch4, *DoorLSwitch3, *DoorLSwitch7,
        *DoorLSwitch5, *DoorLSwitch1, *FloatingBase13, *FloatingPillar07, *FloatingBase03, *FloatingPillar08,
        *FloatingBase15, *FloatingPillar09, *FloatingBase12, *FloatingPillar10, *FloatingBase14, *FloatingPillar11,
        *FloatingBase10, *FloatingPillar12, *FloatingBase11, *FloatingBase11Debris, *FloatingPillarNote2, *note2,
        *FloatingPillarNote2Debris, *FloatingBase05, *FloatingPillar14, *FloatingBase02, *FloatingPillar15,
        *FloatingBase06, *FloatingPillar16, *FloatingBase01, *FloatingPillar17, *WaterKeyPedestal, *WaterKeyBase,
        *WaterKeyPlaced, *ElevatorKeyPedestal, *ElevatorKeyBase, *ElevatorKeyPlaced, *camViaCrossroad1, *camViaRiver2,
        *camViaRiver1, *RiverKeyZoom, *camRiverKey, *RiverCtrlZoom, *RiverPillar4, *RiverPillar3, *RiverPillar2,
        *RiverPillar1, *camRiverCtrl, *Cylinder, *WaterLvl, *AcroRightZoom, *AcroLeftZoom, *AcroMiddleZoom,
        *AcroCelling, *camAcroMiddle, *camAcroRight, *camAcroLeft, *PortalElevator, *Note3Pedestal, *note3,
        *camTeleportNote, *camPortal, *BasementZoom, *PortalZoom, *portal, *portalEnergy, *portalKeyPlaced,
        *portalKeyTarget, *camThroughPortal, *TeleportNote, *SculptureHint, *AcroInWalls, *FloatingBase04,
        *FloatingPillar18, *FloatingBase07, *FloatingPillar01, *FloatingPillar04, *FloatingBase09, *FloatingPillar06,
        *FloatingPillar03, *AcroPillarsIn, *WaterfallAnimated, *AcroStartZoom, *AcroEnterZoom, *camViaStairs6,
        *camViaStairs5, *camViaStairs4, *camViaStairs3, *camViaStairs2, *camViaStairs1, *camAcroEnter, *AcroStairs,
        *WaterfallAnimated3, *TeleportZoom, *RiverZoom, *TeleportKeyZoom, *CrossroadZoom, *camTeleport, *camRiver,
        *camTeleportKey, *camCrossroad, *BigCliff_1, *BigCliff_3, *BigCliff_2, *BigCliff_0, *StartingGround,
        *TeleportPlatoe, *Teleport1, *Teleport2, *AcropolisWalls, *camAcroStart, *AcroOutWalls, *Cube, *TableMidMiddle,
        *PistonMid_1, *PistonMid_2, *PistonMid_3, *camMain, *TeleportKeyPedestal, *TeleportKeyBase, *TeleportKeyPlaced,
        *TeleportKeyHook, *TeleportKeyPickUp, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2,
        *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot21, *Pot21_0, *Pot21_1,
        *Pot21_2, *Pot21_3, *Pot30, *Pot3_0, *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot32, *Pot32_0,
        *Pot32_1, *Pot32_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_2, *Pot40_3, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2,
        *note1, *SpadeInventory;

    // The order inside a list matters wherever Level123 pairs it with an array by index. The plate
    // families have 4, 9 and 12 members, as many as sudokuPuzzleValues1 to 3 have entries, and a
    // plate's value is found by its index. Likewise entry 2 of prismPuzzleButtonEffect3 is {0, 2,
    // 4}: button 2 turns prisms 0, 2 and 4. Door switches are named from 1 but their patterns are
    // indexed from 0, so name and index differ by one. A reordered list would change a puzzle's
    // solution without any compile error.
    static inline ElementList camShapesList, Pot40_List, Pot11_List, Prism1_List, BigCliff_List, SuPlate2_List,
        WaterfallAnimatedList, camViaCrossroadList, Prism3_List, Pot31_List, FloatingPillarList, PotList, TeleportList,
        camMirrorList, FloatingBaseList, MButton2_List, camViaStairsList, Pot2_List, Pot41_List, Sudoku2Symbol_List,
        SButton1_List, PistonMid_List, Sudoku1Symbol_List, camViaBasementList, Sudoku3Symbol_List, Pot1_List,
        Pot32_List, MButton3_List, SButton3_List, Pot12_List, FloatingPillarNoteList, SuPlate3_List, DoorLSwitchList,
        SuPlate1_List, rockNoteList, camViaRiverList, RiverPillarList, Prism2_List, Pot21_List, noteList, camSudokuList,
        SButton2_List, DoorRSwitchList, Pot3_List;

    // Not inline, unlike the fields above, so it needs exactly one definition in a source file.
    // Static initialisers in other source files should not read it, as their order relative to
    // that definition is not fixed.
    static const Bindings bindings;

    // The lists are filled from what the pointers hold at that moment, so buildLists has to run
    // after the fields are bound; a field still null then would leave its family without a usable
    // element.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
