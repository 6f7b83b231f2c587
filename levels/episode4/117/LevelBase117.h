/*
 * Gives the level one shared set of static pointers to its scene elements, and lists that gather
 * the numbered ones. Level117 inherits these names, so its tables and methods reach an element
 * directly, without a lookup and without a level object. The pointers start out null and the lists
 * are built from them, so the order is fixed: first the pointers are bound, then the lists are
 * filled, and after that the play code may run. Since everything here is static, there is a single
 * copy for the whole program, and two instances of the level would share it.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 117, in the order of its save, and their numbered families as lists.
class LevelBase117 : public LevelBase {
public:
    // Static storage makes these null before the scene is bound, so nothing may follow one earlier
    // than that. Level117 keeps references to some of the pointers themselves, not copies of their
    // values: `floorWays`, `memories` and the `Glyphs` boards hold `Element*&` or a reference
    // wrapper. That is why a table such as `memories` can be made at program start, while
    // MemoryLeverR is still null, and yet find the lever later. Changing such a table to hold a
    // plain `Element*` would freeze whatever value the pointer had when the table was made.
    static inline Element *GearPickUp_1Col, *camViaPath4, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2, *Pot23_3, *Pot32,
        *Pot32_2, *Pot32_1, *Pot32_0, *LeavesNote, *LeavesMover2, *LeavesMover1, *camViaNote, *Note3Zoom, *CollumnNote,
        *note3, *NoteButtonR, *NoteButtonL, *CollumnNoteBase, *GlyphPuzzleB, *GlyphPuzzleBPanel2, *GlyphButtonB_3,
        *GlyphButtonB_2, *GlyphButtonB_1, *GlyphButtonB_0, *GlyphPuzzleBPanel1, *SlotB1, *SlotB2, *SlotB3, *SlotB6,
        *SlotB5, *SlotB4, *SlotB7, *SlotB8, *SlotB9, *PrismB9, *B9_hole_5, *B9_hole_6, *B9_full_3, *B9_hole_2,
        *B9_hole_4, *B9_hole_3, *B9_full_2, *B9_hole_1, *B9_full_1, *PrismB8, *B8_full_1, *B8_hole_1, *B8_full_2,
        *B8_hole_3, *B8_hole_4, *B8_hole_2, *B8_full_3, *B8_hole_6, *B8_hole_5, *PrismB7, *B7_hole_5, *B7_hole_6,
        *B7_full_3, *B7_hole_2, *B7_hole_4, *B7_hole_3, *B7_full_2, *B7_hole_1, *B7_full_1, *PrismB4, *B4_full_1,
        *B4_hole_1, *B4_full_2, *B4_hole_3, *B4_hole_4, *B4_hole_2, *B4_full_3, *B4_hole_6, *B4_hole_5, *PrismB5,
        *B5_hole_5, *B5_hole_6, *B5_full_3, *B5_hole_2, *B5_hole_4, *B5_hole_3, *B5_full_2, *B5_hole_1, *B5_full_1,
        *PrismB6, *B6_full_1, *B6_hole_1, *B6_full_2, *B6_hole_3, *B6_hole_4, *B6_hole_2, *B6_full_3, *B6_hole_6,
        *B6_hole_5, *PrismB3, *B3_hole_5, *B3_hole_6, *B3_full_3, *B3_hole_2, *B3_hole_4, *B3_hole_3, *B3_full_2,
        *B3_hole_1, *B3_full_1, *PrismB2, *B2_full_1, *B2_hole_1, *B2_full_2, *B2_hole_3, *B2_hole_4, *B2_hole_2,
        *B2_full_3, *B2_hole_6, *B2_hole_5, *PrismB1, *B1_hole_5, *B1_hole_6, *B1_full_3, *B1_hole_2, *B1_hole_4,
        *B1_hole_3, *B1_full_2, *B1_hole_1, *B1_full_1, *GlyphPuzzleBLock, *keyPickUp, *GlyphPuzzleA, *SlotA3, *SlotA4,
        *SlotA2, *SlotA1, *PrismA4, *A4_full_1, *A4_hole_1, *A4_full_2, *A4_hole_2, *PrismA2, *A2_hole_2, *A2_full_2,
        *A2_hole_1, *A2_full_1, *PrismA1, *A1_full_1, *A1_hole_1, *A1_full_2, *A1_hole_2, *GlyphButton_0,
        *GlyphButton_1, *GlyphButton_2, *PrismA3, *A3_hole_2, *A3_full_3, *A3_hole_1, *A3_full_1, *Pot22, *Pot22_3,
        *Pot22_2, *Pot22_1, *Pot22_0, *Pot13, *Pot13_2, *Pot13_1, *Pot13_0, *Pot42, *Pot42_3, *Pot42_1, *Pot42_2,
        *Pot42_0, *camMemoryAction, *EmptyCinema, *camBoatCinema, *camB_Puzzle2, *camB_Action2, *camB_Puzzle1,
        *camViaPath3, *camViaPath2, *BoatZoom, *camMain, *Plane, *camPortalKey, *PortalKeyZoom, *camMemoryTop,
        *MemoryPuzzleTop_platform, *MemoryPuzzleTopUnlock, *keyBase, *keyPlaced, *MemoryPuzzleTop, *MemoryTileTop_2,
        *MemoryTileTop_1, *MemoryTileTop_3, *MemoryTileTop_0, *MemoryDoorTop_2, *MemoryDoorTop_3, *MemoryDoorTop_1,
        *MemoryDoorTop_0, *MemoryPanelTop, *MemoryButtonTop_2, *MemoryButtonTop_3, *MemoryButtonTop_1,
        *MemoryButtonTop_0, *MemoryLeverPanel3, *MemoryLever3, *GearPickUp_3, *MemoryTop, *Basement2, *MemoryL,
        *MemoryR, *MemoryPuzzlePlatformL, *GearPickUp_2, *MemoryPuzzleLock, *MemoryTileL, *MemoryPuzzleL,
        *MemoryLeverPanelL, *MemoryLeverL, *MemoryTileL_8, *MemoryTileL_2, *MemoryTileL_5, *MemoryTileL_6,
        *MemoryTileL_0, *MemoryTileL_3, *MemoryTileL_7, *MemoryTileL_1, *MemoryTileL_4, *MemoryDoorL_8, *MemoryDoorL_7,
        *MemoryDoorL_6, *MemoryDoorL_3, *MemoryDoorL_4, *MemoryDoorL_5, *MemoryDoorL_2, *MemoryDoorL_1, *MemoryDoorL_0,
        *MemoryPanelL, *MemoryButtonL_8, *MemoryButtonL_7, *MemoryButtonL_6, *MemoryButtonL_3, *MemoryButtonL_4,
        *MemoryButtonL_5, *MemoryButtonL_2, *MemoryButtonL_1, *MemoryButtonL_0, *camMemoryR, *MemoryPuzzleR,
        *MemoryLeverPanelR, *MemoryLeverR, *MemoryTileR_2, *MemoryTileR_1, *MemoryTileR_3, *MemoryTileR_0,
        *MemoryDoorR_3, *MemoryDoorR_1, *MemoryDoorR_0, *MemoryDoorR_2, *MemoryPanelR, *MemoryButtonR_0,
        *MemoryButtonR_1, *MemoryButtonR_3, *MemoryButtonR_2, *camMemoryL, *PortalKeyPedastal, *portalKeyPickUp,
        *GroundFloorZoom, *Elevator, *camThroughPortal, *GearZoom, *camGearPanel, *GearPanel, *GearTop_Target,
        *Gear2nd_Target, *Gear1st_Target, *GearBase_Target, *Gear1st_Rotation, *Gear1st_Place, *GearBase_Rotation,
        *GearBase_Place, *Gear2nd_Rotation, *Gear2nd_Place, *GearTop_Rotation, *GearTop_Place, *SmallGear_05,
        *SmallGear_04, *SmallGear_03, *SmallGear_02, *SmallGear_01, *GearGround, *ElevatorLever, *camGroundFloor,
        *portal, *portalEnergy, *portalKeyPlaced, *portalKeyTarget, *camGroundFloorFixed, *camNote3, *Basement1,
        *GearPickUp_1, *Pedastal, *StairsZoom, *camViaStairs2, *camViaStairs1, *DockZoom, *BoatCinemaTarget,
        *BezierCurve, *Empty, *camInBoat, *Boat, *BoatPanel2, *BoatCtrlLever, *BoatPanel, *BoatTile_5, *BoatTile_4,
        *BoatFlipLever, *BoatPuzzleFlipPanel, *BoatTile_7, *BoatTile_9, *BoatTile_6, *BoatTile_8, *BoatTile_0,
        *BoatTile_1, *BoatTile_3, *BoatTile_2, *BoatEnter, *camEntrance, *camDock, *camBoat, *Cube, *WaterPlane,
        *StairsR1, *smallRocks02, *note1, *note2, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot12, *Pot12_0, *Pot12_1,
        *Pot12_2, *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30,
        *Pot3_0, *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_2, *Pot40_3,
        *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *Pot41_3, *ForestBall2, *SpadeInventory;

    // The play code goes by position in a list, not by the number in an element's name: prisms are
    // named from 1 but indexed from 0. Positions must therefore agree between lists and tables.
    // `tapGlyphs` pairs entry k of SlotBList with entry k of PrismBList and with state k, so
    // SlotBList may not be shorter than PrismBList, and PrismBList may not exceed the nine states.
    // `memorySecondPuzzleCorrect` contains 8, so MemoryButtonL_List needs at least nine entries,
    // or that step could never be answered.
    static inline ElementList Pot21_List, PrismBList, A1_full_List, camViaStairsList, MemoryDoorL_List, Pot3_List,
        Pot2_List, B5_hole_List, A4_hole_List, camB_ActionList, Pot32_List, B2_hole_List, B5_full_List, B8_full_List,
        camB_PuzzleList, ForestBallList, A3_hole_List, Pot41_List, B4_hole_List, B8_hole_List, B2_full_List, PotList,
        B6_hole_List, A1_hole_List, PrismAList, camViaPathList, SlotBList, GearPickUp_List, Pot23_List, SmallGear_List,
        GlyphButton_List, SlotAList, MemoryLeverPanelList, Pot13_List, Pot40_List, BasementList, MemoryDoorTop_List,
        MemoryTileL_List, GlyphPuzzleBPanelList, MemoryDoorR_List, A2_hole_List, B9_hole_List, StairsRList, Pot1_List,
        B1_full_List, B1_hole_List, Pot22_List, A4_full_List, LeavesMoverList, B7_full_List, MemoryButtonR_List,
        B9_full_List, Pot31_List, MemoryLeverList, MemoryTileR_List, noteList, A2_full_List, camNoteList, B3_hole_List,
        B7_hole_List, B4_full_List, BoatPanelList, B6_full_List, A3_full_List, Pot12_List, BoatTile_List,
        GlyphButtonB_List, MemoryButtonL_List, MemoryButtonTop_List, Pot42_List, smallRocksList, MemoryTileTop_List,
        B3_full_List;

    // Unlike the inline fields above, this is a declaration alone and needs exactly one definition
    // in a source file. Static objects in other source files have no guaranteed order against it,
    // so their initialisers must not read it.
    static const Bindings bindings;

    // Being static, it is called without a level object and cannot take part in virtual dispatch;
    // a function of the same name in Level117 would hide it.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
