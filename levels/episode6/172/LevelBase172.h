/*
 * Declares one static pointer for each bound element of the level, static lists over the numbered
 * families, and the table that links paths to pointers. As everything is static, there is one set
 * for the whole program, used without an object. The pointers are null at first, and the lists get
 * their entries in initLevel().
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 172, and their numbered families as lists.
class LevelBase172 : public LevelBase {
public:
    static inline Element *CubeTotem, *Totem_0, *Totem_1, *Totem_2, *Totem_3, *Totem_4;
    static inline Element *A1Stand, *camA1Cinema, *A1PuzzleSlab, *A1Panel, *A1Frame, *A1Hex_5, *A1Hex_0, *A1Hex_2,
        *A1Hex_1, *A1Hex_3, *A1Hex_6, *A1Hex_4, *keyPickup2, *camA1;
    static inline Element *zoomPortal, *zoomPortalDoor, *zoomA2, *zoomA1, *zoomGardenDoorR, *zoomGardenDoorL,
        *camPortalDoor, *DoorPortalFrame, *DoorPortal, *DoorShape_5, *DoorShape_4, *DoorShape_3, *DoorShape_1,
        *DoorShape_2, *DoorShape_0, *viaRight4, *viaRight1, *viaRight2, *viaRight3, *viaLeft4, *viaLeft3, *viaLeft2,
        *viaLeft1, *camCross, *camGardenDoor, *Cube, *Sphere, *BezierCurve, *Circle, *Plane, *zoomCross, *camMain,
        *Tree, *Tree2, *Tree3, *SlatedRock, *SlatedRock2, *Rock, *Crystal, *CrystalPile, *CrystalPile2, *Flower,
        *Flower2, *Flower3, *SteamMound1, *SteamMound2, *SteamMound3, *Portal, *camPortal, *camThroughPortal,
        *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *interiorRoomTall;
    // Grouped by place in the scene tree, not by family, which is why CubeKeyPickup1 stands here
    // and its two fellows below. retireSolvedTiles() keeps references to some of these pointers
    // and reads them later, so they must remain plain Element* variables.
    static inline Element *PuzzleStand, *camA2, *PuzzleDoor, *PuzzleSlab, *CubeKeyPickup1, *A2Panel, *A2FrameRotator,
        *A2Frame, *A2Hex_7, *A2Rotator, *A2Hex_4, *A2Hex_6, *A2Hex_3, *A2Hex_1, *A2Hex_2, *A2Hex_0, *A2Hex_5;
    static inline Element *CubeKeyPickup2, *pottedPlant1, *pottedPlant2, *BigCliff1, *BigCliff2, *CubeTable,
        *CubeKeyPocket_0, *CubeKeyPickup0, *CubeKeyPlaced_0, *CubeKeyPocket_1, *CubeKeyPlaced_1, *PortalKeyPickup,
        *CubeKeyPocket_2, *note3, *CubeKeyPlaced_2, *note1, *note2;
    // The numbering skips Pot22 and Pot30_1.
    static inline Element *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3, *Pot10_4, *Pot10_5, *Pot10_6, *Pot11,
        *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot20, *Pot20_0, *Pot20_1, *Pot20_2,
        *Pot20_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4,
        *Pot30_5, *Pot30_6, *Pot30_7, *Pot30_8, *Pot30_9, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2, *Pot23_3;

    // These hold entries of their own: pointing a member at another element later leaves its list
    // as it was until initLevel() runs again.
    static inline ElementList SteamMoundList, Pot11_List, Totem_List, Pot30_List, CubeKeyPocket_List, FlowerList,
        Pot10_List, A2Hex_List, viaRightList, SlatedRockList, noteList, CubeKeyPickupList, Pot21_List, BigCliffList,
        CrystalPileList, zoomAList, Pot20_List, PotList, pottedPlantList, viaLeftList, keyPickupList, Pot23_List,
        camAList, A1Hex_List, TreeList, DoorShape_List, CubeKeyPlaced_List;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
