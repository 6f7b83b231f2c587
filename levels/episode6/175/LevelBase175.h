/*
 * Holds pointers to the level's scene objects and gathers numbered ones into lists, all as static
 * members, so there is one shared set. The level's code reads and changes elements through them,
 * while the scene is built by name and is handed the bindings. The pointers are null until they
 * are bound, so code that follows them has to wait for that.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 175, and their numbered families as lists.
class LevelBase175 : public LevelBase {
public:
    // Some of the walk marks here are gated: zoomRoom2 is usable only while Room2Door is at its
    // end, zoomA3 while A3Door is, zoomRoof while RoofDoor is, and zoomI2 while I1Door is.
    static inline Element *Pot22, *Pot22_3, *Pot22_2, *Pot22_1, *Pot22_0, *capsuleCinema, *PillarMover, *note2,
        *PillarMBase, *DoorFooter2, *Door2, *Door2HandleCol, *SateliteCtrl0, *Battery1Target, *Battery0Target,
        *SateliteCtrl2, *SateliteHandle_1, *SateliteCtrl1, *SateliteHandle_0, *BatteryPlaced_0, *BatteryPlaced_1,
        *camCapsule, *CapsuleAnim_0, *CapsuleAnim_1, *CapsuleAnim_2, *CapsuleAnim_3, *PortalKeyPickup, *zoomCapsule,
        *BatteryPickup1, *viaEnter2, *viaEnter1, *zoomRoof, *zoomA3, *zoomA2, *viaRight8, *viaRight7, *zoomRoom2,
        *zoomA1, *viaRight6, *viaRight5, *viaRight4, *viaRight3, *camRoom1, *viaRight2, *zoomI2, *zoomRoom1,
        *zoomPortal, *zoomI1, *zoomDisk, *zoomEnter, *viaMound1, *viaRight1;
    // Turning acts on a rotator, while the highlight and the selection act on its ring, so ring
    // and rotator lists must agree index by index with I1Current.
    static inline Element *I1Door, *I1DoorHint, *I1RingRotator_2, *I1Ring_2, *I1RingRotator_1, *I1Ring_1,
        *I1RingRotator_0, *I1Ring_0, *I1ButtonBase_1, *I1Button_1, *I1ButtonBase_0, *I1Button_0;
    // Level175::zooms sends zoomI1 through viaLeft1 to viaLeft4 in that order. RoofDoor is the
    // door of the third stand.
    static inline Element *viaLeft4, *viaLeft3, *viaLeft2, *viaLeft1, *camEnter, *camMound, *CapsuleAnim_4, *camRoof,
        *RoofDoorFooter, *RoofDoor;
    // The second stand has two markers. Each has a mover and two looks, of which updateStand shows
    // one: A2Mover0_0 at range 0, A2Mover0_1 at range 1.
    static inline Element *A2Stand, *camA2Cinema, *A2Slab, *A2Panel, *A2Mover_0, *A2Mover0_1, *A2Mover0_0, *A2Tile_10,
        *A2Tile_15, *A2Tile_20, *A2Tile_09, *A2Tile_14, *A2Tile_19, *A2Tile_24, *A2Tile_08, *A2Tile_13, *A2Tile_18,
        *A2Tile_23, *A2Tile_07, *A2Tile_12, *A2Tile_17, *A2Tile_22, *A2Tile_06, *A2Tile_11, *A2Tile_16, *A2Tile_21,
        *A2Tile_01, *A2Tile_02, *A2Tile_03, *A2Tile_04, *A2Tile_00, *A2Tile_05, *A2Mover_1, *A2Mover1_0, *A2Mover1_1,
        *A2Hint, *A2ButtonBase_0, *A2Button_0, *A2ButtonBase_3, *A2Button_3, *A2ButtonBase_2, *A2Button_2,
        *A2ButtonBase_1, *A2Button_1, *A2ButtonBase_4, *A2Button_4, *A2Door, *camA2;
    // A3Door belongs to the second stand's solution, not the third's. note3 becomes usable when
    // A3Slab has reached its end.
    static inline Element *A3Stand, *camA3Cinema, *camA3, *A3Door, *A3Slab, *note3, *A3Hint, *A3Panel, *A3Mover_2,
        *A3Mover2_0, *A3Mover2_1, *A3Mover_1, *A3Mover1_1, *A3Mover1_0, *A3Tile_05, *A3Tile_00, *A3Tile_04, *A3Tile_03,
        *A3Tile_02, *A3Tile_01, *A3Tile_21, *A3Tile_16, *A3Tile_11, *A3Tile_06, *A3Tile_22, *A3Tile_17, *A3Tile_12,
        *A3Tile_07, *A3Tile_23, *A3Tile_18, *A3Tile_13, *A3Tile_08, *A3Tile_24, *A3Tile_19, *A3Tile_14, *A3Tile_09,
        *A3Tile_20, *A3Tile_15, *A3Tile_10, *A3Mover_0, *A3Mover0_1, *A3Mover0_0, *A3ButtonBase_4, *A3Button_4,
        *A3ButtonBase_1, *A3Button_1, *A3ButtonBase_2, *A3Button_2, *A3ButtonBase_3, *A3Button_3, *A3ButtonBase_0,
        *A3Button_0;
    // The single marker shows A1MoverI at range 0 and A1MoverII at range 1. Solving this stand
    // opens Room2Door; A1Door is already at its end after initStands.
    static inline Element *A1Stand, *camA1Cinema, *A1Slab, *A1ButtonBase_4, *A1Button_4, *A1ButtonBase_1, *A1Button_1,
        *A1ButtonBase_2, *A1Button_2, *A1ButtonBase_3, *A1Button_3, *A1ButtonBase_0, *A1Button_0, *A1Hint, *A1Tile,
        *A1Mover, *A1MoverII, *A1MoverI, *A1Tile_08, *A1Tile_12, *A1Tile_07, *A1Tile_11, *A1Tile_15, *A1Tile_06,
        *A1Tile_10, *A1Tile_14, *A1Tile_05, *A1Tile_09, *A1Tile_13, *A1Tile_01, *A1Tile_02, *A1Tile_03, *A1Tile_00,
        *A1Tile_04, *A1Door, *camA1;
    // LeftDoor, CenterDoor and RightDoor stand at bearings -36, 0 and 36, in front of the marks
    // zoomI1, zoomPortal and zoomRoom1.
    static inline Element *camRoom2, *Room2DoorFooter, *Room2Door, *camI1, *Circle, *Cube, *RightDoorFooter, *RightDoor,
        *LeftDoorFooter, *LeftDoor, *CenterDoorFooter, *CenterDoor, *camDisk, *Sphere, *Plane, *zoomMound, *camMain,
        *BigCliff1, *BigCliff2, *PillarL, *PillarM, *PillarS, *Tree, *Tree2, *Tree3, *interiorRoomTall, *Portal,
        *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget;
    // Five rings guard PuzzleSlabI2, and DiskPickup can be used only once that slab is at its end.
    static inline Element *PuzzleStandI2, *PuzzleSlabI2, *I2RingRotator_4, *I2Ring_4, *I2RingRotator_3, *I2Ring_3,
        *I2RingRotator_2, *I2Ring_2, *I2RingRotator_1, *I2Ring_1, *I2RingRotator_0, *I2Ring_0, *I2ButtonBase_0,
        *I2Button_0, *I2ButtonBase_1, *I2Button_1, *DiskPickup, *camI2, *PuzzleDoorI2;
    // The rocks, mounds, crystals and flowers are placed from the table in buildMoor, under these
    // same names.
    static inline Element *pottedPlant0, *pedestal0, *pedestalShort0, *DiskPedestal, *DiskPanel, *DiskPlaced, *Rock,
        *SlatedRock, *SlatedRock2, *SteamMound1, *SteamMound2, *SteamMound3, *Crystal, *CrystalPile, *CrystalPile2,
        *Flower, *Flower2, *Flower3, *pottedPlantAlt0, *pottedPlantAlt1, *pottedPlantAlt2, *BatteryPickup0,
        *HouseEntrance, *TempleEntrance, *TempleRoof1, *TempleRoof2;
    // Pot30's numbers skip 1, so the number in a name need not be the index in a list.
    static inline Element *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3, *Pot10_4, *Pot10_5, *Pot10_6, *Pot11,
        *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot20, *Pot20_0, *Pot20_1, *Pot20_2,
        *Pot20_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4,
        *Pot30_5, *Pot30_6, *Pot30_7, *Pot30_8, *Pot30_9, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4,
        *Pot31_5, *Pot31_6, *Pot31_7, *Pot31_8;
    static inline Element *note1, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6,
        *Pot32_7, *Pot32_8;
    static inline Element* laserBeam;

    // The stands use a tile's index as its cell, so A1Tile_List has to hold 16 tiles, and
    // A2Tile_List and A3Tile_List 25 each, row by row from the top. Any other order would light
    // the wrong tiles.
    static inline ElementList I1ButtonBase_List, SteamMoundList, I1RingRotator_List, zoomRoomList, A3ButtonBase_List,
        Pot21_List, camRoomList, BatteryPlaced_List, viaMoundList, Pot22_List, A3Mover1_List, viaRightList, A3Tile_List,
        CapsuleAnim_List, camIList, A2Mover0_List, pedestalList, BigCliffList, Pot31_List, SlatedRockList,
        pedestalShortList, zoomAList, DoorList, PotList, SateliteHandle_List, Pot10_List, Pot20_List, SateliteCtrlList,
        PuzzleSlabIList, TempleRoofList, pottedPlantAltList, DoorFooterList, I2Button_List, PuzzleStandIList,
        A1Tile_List, A2Mover_List, Pot11_List, A2Mover1_List, FlowerList, A2Button_List, A3Button_List, I1Ring_List,
        A2Tile_List, BatteryPickupList, zoomIList, noteList, Pot32_List, A1Button_List, viaEnterList, A3Mover0_List,
        A1ButtonBase_List, I2RingRotator_List, CrystalPileList, I2ButtonBase_List, I2Ring_List, pottedPlantList,
        viaLeftList, A3Mover_List, PuzzleDoorIList, A3Mover2_List, camAList, I1Button_List, Pot30_List, TreeList,
        A2ButtonBase_List;

    // Not inline, unlike the members above, so it needs exactly one definition in a source file.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
