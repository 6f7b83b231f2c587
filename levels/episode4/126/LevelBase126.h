/*
 * Holds the level's scene objects as static pointers and gathers the numbered ones into lists, so
 * that the puzzle code can reach a piece either by name or by index. Level126 derives from the
 * class and uses both forms: its table of ways names single zooms and cameras, while its
 * PathPuzzle and RocketPuzzle records refer to the pointers and lists declared here. Everything is
 * static, so there is one set for the whole program and it outlives a visit to the level. The
 * pointers have to be set before the lists are built from them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 126, in the order of its save, and their numbered families as lists.
class LevelBase126 : public LevelBase {
public:
    // These start out null, as static storage is zeroed before other initialisation runs, so
    // nothing may follow them until the scene is bound. The order here is not the numeric one:
    // DoorSwitch_2 comes first and DoorSwitch_1 last of its eight, so a neighbour in this
    // declaration is not the next index. The numbers match Level126's tables: Pacman1Flake_0 to 8
    // are nine, like the entries of pacmanPuzzleStart1, and Pacman1Loc_0 to 9 are ten, like the
    // nodes of pacmanPuzzlePaths1, whose last is the exit.
    static inline Element *camNote3R, *note3, *HintButtonPanel2Door, *HintButtonPanel1, *HintButton1, *HintButtonPanel2,
        *HintButton2, *note2Target, *note2, *note2PillarDebris0, *note2PillarDebris1, *camPuzzleA2Cinema,
        *camPuzzleA1Cinema, *camPuzzleB2Cinema, *camPuzzleB1Cinema, *PuzzlePanelC, *PuzzlePieceTarget,
        *PuzzlePiecePlaced, *PieceRotate_6, *PieceRotate_5, *PieceRotate_4, *PieceRotate_3, *PieceRotate_2,
        *PieceRotate_1, *PieceRotate_0, *PieceRotate_7, *LibraryLevel_5, *LibraryLevel_3_block, *camViaLevelE6,
        *camViaLevelE3, *LibraryLevel_3, *LibraryLevel_5_block, *camViaLevelD1, *camViaLevelD2, *camViaLevelD3,
        *camViaLevelD6, *camViaLevelD4, *camViaLevelD5, *LibraryPanel, *LibraryPlate_5, *LibraryPlate_Placed2,
        *LibraryPlate_3, *LibraryPlate_Placed1, *LibraryPlate_8, *LibraryPlate_6, *LibraryPlate_7, *LibraryPlate_1,
        *LibraryPlate_0, *LibraryPlate_2, *LibraryPlate_4, *LibraryPlatePickUp, *MainHallZoom, *PuzzleDoor,
        *DoorKeyTarget, *DoorSwitch_2, *DoorSwitch_3, *DoorSwitch_0, *DoorSwitch_5, *DoorSwitch_6, *DoorSwitch_7,
        *DoorSwitch_4, *DoorSwitch_1, *DoorKeyPlaced, *DoorKeyPickUp, *camPuzzleA2, *camPuzzleA1, *camGardenA2,
        *GardenA2Zoom, *PuzzleA1Zoom, *PuzzleBaseA1, *PuzzlePlateA1, *GoButtonA1, *RotateButtonA1, *ResetButtonA1,
        *GoCountA1, *RotCountA1, *FishA1, *FishALoc_2, *FishALoc_1, *FishALoc_0, *FishALoc_3, *FishALoc_4, *FishALoc_5,
        *FishALoc_8, *FishALoc_7, *FishALoc_6, *PuzzleA2Zoom, *PuzzleBaseA3, *LibraryPlate2PickUp, *PuzzlePlateA3,
        *FishA3Loc_6, *FishA3Loc_7, *FishA3Loc_8, *FishA3Loc_5, *FishA3Loc_4, *FishA3Loc_3, *FishA3Loc_0, *FishA3Loc_1,
        *FishA3Loc_2, *FishA3, *RotCountA3, *GoCountA3, *ResetButtonA3, *RotateButtonA3, *GoButtonA3, *PuzzleLockA3,
        *PuzzleA3Zoom, *camPuzzleA3, *GardenB2Zoom, *camGardenB2, *camPuzzleB3, *camPuzzleB2, *camPuzzleB1,
        *PuzzleB3Zoom, *PuzzleB2Zoom, *PuzzleB1Zoom, *PuzzleCZoom, *camViaC2, *camViaC1, *camPuzzleC, *LibraryLevel_0,
        *LibraryLevel_1, *LibraryLevel_4, *LibraryLevel_8, *camViaLevelC5, *camViaLevelC4, *camViaLevelC6,
        *camViaLevelC3, *camViaLevelC2, *camViaLevelC1, *LibraryLevel_6, *camViaLevelB1, *camViaLevelB2, *camViaLevelB3,
        *camViaLevelB6, *camViaLevelB4, *camViaLevelB5, *camNote3L, *Balcony, *Temple4, *Temple3, *camGardenA,
        *camGardenB1, *Temple2, *LibraryLevel_2, *camPiece, *PieceZoom, *PuzzlePiecePickUp, *PiecePedestal,
        *camHiddenRoom, *PathA, *PuzzleBaseA2, *PuzzlePlateA2, *FishA2Loc_6, *FishA2Loc_7, *FishA2Loc_8, *FishA2Loc_5,
        *FishA2Loc_4, *FishA2Loc_3, *FishA2Loc_0, *FishA2Loc_1, *FishA2Loc_2, *FishA2, *RotCountA2, *GoCountA2,
        *ResetButtonA2, *RotateButtonA2, *GoButtonA2, *PuzzleLockA2, *PuzzleBaseB1, *PuzzlePlateB1, *Pacman1Flake_0,
        *Pacman1Flake_7, *Pacman1Flake_8, *Pacman1Flake_6, *Pacman1Flake_3, *Pacman1Flake_5, *Pacman1Flake_4,
        *Pacman1Flake_1, *Pacman1Button_4, *Pacman1Button_3, *Pacman1Button_2, *Pacman1Button_1, *Pacman1Button_0,
        *Pacman1Loc_9, *Pacman1Loc_8, *Pacman1Loc_7, *Pacman1Loc_6, *Pacman1Loc_3, *Pacman1Loc_4, *Pacman1Loc_5,
        *Pacman1Loc_2, *Pacman1Loc_1, *Pacman1Loc_0, *Pacman1, *Pacman1Flake_2, *PuzzleBaseB2, *PuzzleLockB2,
        *PuzzlePlateB2, *Pacman2Flake_01, *Pacman2Flake_12, *Pacman2Flake_13, *Pacman2Flake_14, *Pacman2Flake_15,
        *Pacman2Flake_11, *Pacman2Flake_10, *Pacman2Flake_09, *Pacman2Flake_08, *Pacman2Flake_04, *Pacman2Flake_05,
        *Pacman2Flake_06, *Pacman2Flake_07, *Pacman2Loc_16, *Pacman2Loc_12, *Pacman2Loc_13, *Pacman2Loc_14,
        *Pacman2Loc_15, *Pacman2Loc_11, *Pacman2Loc_10, *Pacman2Loc_09, *Pacman2Loc_08, *Pacman2Loc_04, *Pacman2Loc_05,
        *Pacman2Loc_06, *Pacman2Loc_07, *Pacman2Loc_03, *Pacman2Loc_02, *Pacman2Loc_01, *Pacman2Loc_00,
        *Pacman2Button_0, *Pacman2Button_1, *Pacman2Button_2, *Pacman2Button_3, *Pacman2Button_4, *Pacman2,
        *Pacman2Flake_03, *Pacman2Flake_02, *Pacman2Flake_00, *PathB, *PuzzleBaseB3, *PuzzleLockB3, *PuzzlePlateB3,
        *Pacman3Flake_00, *Pacman3Loc_20, *Pacman3Flake_19, *Pacman3Flake_18, *Pacman3Flake_17, *Pacman3Flake_16,
        *Pacman3Loc_18, *Pacman3Loc_17, *Pacman3Loc_16, *Pacman3Button_4, *Pacman3Button_3, *Pacman3Button_2,
        *Pacman3Button_1, *Pacman3Button_0, *Pacman3Loc_10, *Pacman3Flake_12, *Pacman3Flake_13, *Pacman3Flake_14,
        *Pacman3Flake_11, *Pacman3Flake_10, *Pacman3Flake_06, *Pacman3Flake_07, *Pacman3Loc_12, *Pacman3Loc_13,
        *Pacman3Loc_14, *Pacman3Loc_11, *Pacman3Loc_09, *Pacman3Loc_04, *Pacman3Loc_05, *Pacman3Loc_06, *Pacman3Loc_03,
        *Pacman3Loc_02, *Pacman3Flake_03, *Pacman3Flake_02, *Pacman3Flake_01, *Pacman3, *Pacman3Loc_00, *Pacman3Loc_01,
        *Pacman3Loc_07, *Pacman3Loc_08, *Pacman3Loc_15, *Pacman3Loc_19, *Pacman3Flake_05, *Pacman3Flake_04,
        *Pacman3Flake_08, *Pacman3Flake_09, *Pacman3Flake_15, *note2Pillar, *GroundB, *GardenB, *GardenA, *Facade,
        *PuzzleBaseC, *PathC, *PlatoeC, *camGardenC, *GardenC, *LibraryPanelZoom, *camLibraryPanel, *LibraryLevel_7,
        *camViaLevelA5, *camViaLevelA4, *camViaLevelA6, *camViaLevelA3, *camViaLevelA2, *camViaLevelA1,
        *LibraryLevelsZoom, *LibraryCtrlBase, *camViaMainHall6, *camViaMainHall5, *camViaMainHall4, *camViaMainHall3,
        *camLibrary, *camViaMainHall1, *camViaMainHall2, *LibraryZoom, *PortalZoom, *camPortal, *BookShelf, *Cube,
        *Plane, *MainHallStairs, *camViaGarden1, *camViaGarden2, *camPuzzleDoor, *PuzzleDoorZoom, *StatueZoom,
        *camStatue, *camGarden1, *Statue, *FirstTeleportZoom, *WaterPlane, *camMainHall, *StartFloor, *Garden1Zoom,
        *camMain, *camThroughPortal, *portal, *portalEnergy, *portalKeyPlaced, *portalKeyTarget, *portalKeyPickUp,
        *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2,
        *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot3_0,
        *Pot3_1, *Pot3_2, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_2, *Pot40_3, *Pot41,
        *Pot41_0, *Pot41_1, *Pot41_2, *note1, *SpadeInventory, *LibraryCtrlBaseButton, *plateRotR, *plateRotL;

    // An index into a list need not be the number in the name. There is a PuzzleLockA2 and a
    // PuzzleLockA3 but no PuzzleLockA1, and the camViaLevelE cameras are only E3 and E6, so check
    // buildLists before indexing these. Where a list pairs with a table, its order matters: for
    // entry k to be switch k, DoorSwitch_List must run from 0 to 7, since in declaration order
    // DoorSwitch_2 would meet the code 2 of entry 0 instead of its own 0. Level126's puzzle
    // records hold references to lists, so refilling one in place reaches them too.
    static inline ElementList Pacman1Loc_List, GoCountAList, Pot41_List, PuzzleBaseBList, LibraryLevel_List,
        HintButtonPanelList, camViaLevelAList, camGardenList, PotList, RotCountAList, Pot21_List, Pot3_List,
        LibraryPlate_PlacedList, TempleList, camGardenBList, camViaCList, PuzzlePlateBList, PuzzleLockBList,
        FishA2Loc_List, Pot1_List, Pot12_List, note2PillarDebrisList, Pacman3Flake_List, camPuzzleBList,
        DoorSwitch_List, camViaLevelDList, PuzzlePlateAList, PacmanList, camViaGardenList, LibraryPlate_List,
        Pacman3Button_List, camViaMainHallList, PieceRotate_List, PuzzleBaseAList, RotateButtonAList, Pacman3Loc_List,
        FishAList, Pacman1Button_List, Pot40_List, FishALoc_List, FishA3Loc_List, camPuzzleAList, camViaLevelBList,
        Pot11_List, camViaLevelCList, Pacman1Flake_List, camGardenAList, Pacman2Button_List, GoButtonAList,
        ResetButtonAList, HintButtonList, camViaLevelEList, Pot32_List, Pot2_List, Pacman2Flake_List, noteList,
        Pacman2Loc_List, PuzzleLockAList;

    // Unlike the fields above, this is not inline, so it needs exactly one definition in a source
    // file; defining it in a header that several sources include would break the link. Being
    // const, it stays the same through play, while the pointers and lists change.
    static const Bindings bindings;

    // Neither function takes an instance, so both work on the shared fields above. The order
    // counts: buildLists takes the fields as it finds them, so running it before they are bound
    // would gather null pointers, and a field that is pointed elsewhere later calls for building
    // the lists again. Level126::initState likewise expects a bound scene.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
