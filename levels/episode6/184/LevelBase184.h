/*
 * Declares the scene elements of level 184 as static pointers, with lists for families that share
 * a name and differ by number. Level184 inherits them and uses them by their bare names in its
 * tables and handlers. The pointers start out null and the lists empty, so initLevel has to come
 * before any use of them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 184, and their numbered families as lists.
class LevelBase184 : public LevelBase {
public:
    // TollGate0 and B1Lock0 are the halves whose position the level reads. TollGate1 and B1Lock1
    // are only moved along with them.
    static inline Element *FenceCollider, *note3, *SuperSecretHint, *note2, *Note2Door, *LaserTarget1, *camA3Cinema,
        *TollGate1, *TollGate0, *B1Lock1, *B1Lock0, *viaPortal1, *viaPortal0, *viaI2Cross1, *LaserTargetFrame1,
        *LasterTargetFrame0, *RoadDrawbridge, *DivierCollider2, *viaA2Cross0, *viaA2Cross1, *viaA2Cross2, *viaB3_0,
        *viaB3_1;
    // Sixteen buttons, one for each of B3Weights, and eighteen hints, the same as the last number
    // in B3Rules. The declarations are not in numerical order, so go by the number in the name.
    static inline Element *DoorFooterB3, *DoorB3, *panelB3Hint04, *panelB3Hint03, *panelB3Hint02, *panelB3Hint01,
        *panelB3Hint00, *panelB3Hint11, *panelB3Hint10, *panelB3Hint17, *panelB3Hint15, *panelB3Hint14, *panelB3Hint09,
        *panelB3Hint08, *panelB3Hint07, *panelB3Hint06, *panelB3Hint13, *panelB3Hint12, *panelB3Hint16, *panelB3Hint05,
        *panelB3, *B3BFrame11, *B3Button11, *B3BFrame02, *B3Button02, *B3BFrame01, *B3Button01, *B3BFrame03,
        *B3Button03, *B3BFrame00, *B3Button00, *B3BFrame12, *B3Button12, *B3BFrame04, *B3Button04, *B3BFrame08,
        *B3Button08, *B3BFrame09, *B3Button09, *B3BFrame10, *B3Button10, *B3BFrame07, *B3Button07, *B3BFrame05,
        *B3Button05, *B3BFrame06, *B3Button06, *B3BFrame14, *B3Button14, *B3BFrame13, *B3Button13, *B3BFrame15,
        *B3Button15;
    // key0Placed stays hidden until the key is used on key0Base. That moves DoorTower, which in
    // turn opens zoomB3.
    static inline Element *DoorFooterTower, *DoorTower, *key0Base, *key0Placed, *SuperSecretTrunk, *SuperSecretTree,
        *TreeCollider, *camBattery, *zoomBattery, *viaI2Cross0, *viaI2Cross2, *zoomI2, *zoomB2, *camB1Cross, *zoomB1,
        *zoomI3, *PuzzleStandI3, *PuzzleSlabI3, *I3Tile2, *I3Tile3, *I3Tile1, *I3Tile0, *panelI3, *PortalKeyPickup,
        *PuzzleDoorI3, *camI3, *zoomLaser, *zoomB3, *camB3, *camB3Door, *zoomB3Door;
    // PuzzleSlabB2 holds back key0Pickup until B2 is solved, while PuzzleDoorB2 is opened by B1
    // and leads to this puzzle.
    static inline Element *PuzzleStandB2, *PuzzleSlabB2, *key0Pickup, *panelB2, *panelB2Hint07, *panelB2Hint02,
        *panelB2Hint11, *panelB2Hint06, *panelB2Hint05, *panelB2Hint10, *panelB2Hint09, *panelB2Hint04, *panelB2Hint01,
        *panelB2Hint08, *panelB2Hint00, *panelB2Hint03, *B2BFrame4, *B2Button4, *B2BFrame3, *B2Button3, *B2BFrame5,
        *B2Button5, *B2BFrame2, *B2Button2, *B2BFrame0, *B2Button0, *B2BFrame1, *B2Button1, *B2BFrame7, *B2Button7,
        *B2BFrame6, *B2Button6, *B2BFrame8, *B2Button8, *PuzzleDoorB2, *camB2;
    // Nine buttons and seven hints, matching the nine B1Weights and the last number in B1Rules.
    static inline Element *PuzzleStandB1, *camB1Cinema, *camB1, *PuzzleDoorB1, *PuzzleSlabB1, *panelB1, *panelB1Hint6,
        *panelB1Hint5, *panelB1Hint1, *panelB1Hint0, *panelB1Hint4, *panelB1Hint3, *panelB1Hint2, *B1BFrame8,
        *B1Button8, *B1BFrame6, *B1Button6, *B1BFrame7, *B1Button7, *B1BFrame1, *B1Button1, *B1BFrame0, *B1Button0,
        *B1BFrame2, *B1Button2, *B1BFrame5, *B1Button5, *B1BFrame3, *B1Button3, *B1BFrame4, *B1Button4;
    // zoomA1 and zoomB1Cross depend on where the bike stands, zoomA2Cross, zoomA3 and zoomI2Cross
    // on a lock or door that has reached its end.
    static inline Element *zoomB1Cross, *zoomA2, *zoomA3, *zoomA2Cross, *zoomA1, *zoomI2Cross, *zoomI1, *zoomBike;
    // PuzzleDoorA3 is opened by solving board A2, not A3, which raises the toll gates instead.
    static inline Element *PuzzleStandA3, *PuzzleSlabA3, *panelA3, *A3Tile07, *A3Tile06, *A3Tile00, *A3Tile05,
        *A3Tile09, *A3Tile13, *A3Tile15, *A3Tile12, *A3Tile14, *A3Tile11, *A3Tile03, *A3Tile04, *A3Tile02, *A3Tile10,
        *A3Tile01, *A3Tile08, *PuzzleDoorA3, *camA3;
    // The tile numbers are indices into the weights of A2Board. Tiles 0 and 4 start in each
    // other's slots.
    static inline Element *PuzzleStandA2, *camA2Cinema, *camA2, *PuzzleDoorA2, *PuzzleSlabA2, *panelA2, *A2Tile4,
        *A2Tile1, *A2Tile7, *A2Tile6, *A2Tile2, *A2Tile0, *A2Tile3, *A2Tile5;
    // Tiles 0 to 3 weigh nothing and tiles 4 to 7 weigh 3 to 6, so renumbering them would change
    // the puzzle.
    static inline Element *camA2Cross, *PuzzleStandI2, *camI2, *PuzzleDoorI2, *PuzzleSlabI2, *BatteryPickup1, *panelI2,
        *I2Tile3, *I2Tile2, *I2Tile1, *I2Tile0, *I2Tile4, *I2Tile5, *I2Tile6, *I2Tile7;
    // I2Handle1 is the handle that starts the bike and has no part in board I2. The two placed
    // batteries are hidden at first, and their visibility records which bays are filled.
    static inline Element *camI2Cross, *camI1, *PillarBigR, *PillarBigL, *DivierCollider1, *DivierCollider0,
        *PuzzleStandA1, *PuzzleSlabA1, *panelA1, *A1Tile1, *A1Tile0, *A1Tile2, *A1Tile3, *PuzzleDoorA1, *camA1,
        *camA1Cinema, *BezierCurve, *Bike, *BatteryTarget, *BikePanel, *I2SliderFrame1, *I2Handle1, *camBike,
        *BatteryPlaced1, *BatteryPlaced0, *Plane, *Portal, *Note3Target, *camPortal, *camThroughPortal, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyPlacedBreak, *PortalKeyTarget, *viaPortal2, *camMain, *zoomPortal, *pottedPlant0,
        *pottedPlant1, *pottedPlant2, *pottedPlantAlt0, *pottedPlantAlt1, *pottedPlantAlt2, *BigCliff1, *BigCliff2,
        *DoorFooter, *DoorI1, *panelI1, *I1Tile1, *I1Tile0, *I1Tile2, *I1Tile3, *Container, *ContainerDoor,
        *HandleContainer, *Circle, *ApproachGate, *DoorPortal, *LaddersR, *BatteryPickup0, *LaserPlatform, *camLaser,
        *LaserBall, *laserBeam, *camLaserCinema, *Excavator;
    // Pot12 and Pot13 have seven numbered parts each, Pot21 to Pot23 four, and Pot31 to Pot33
    // nine.
    static inline Element *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot13,
        *Pot13_0, *Pot13_1, *Pot13_2, *Pot13_3, *Pot13_4, *Pot13_5, *Pot13_6, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2,
        *Pot21_3, *Pot22, *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2, *Pot23_3,
        *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7, *Pot31_8, *Pot32,
        *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8, *Pot33, *Pot33_0,
        *Pot33_1, *Pot33_2, *Pot33_3, *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7, *Pot33_8;
    static inline Element *LaserTarget0, *water, *note1;

    // For tiles and buttons the place in the list counts as the number: entry 2 of A1TileList must
    // be the tile whose slot is A1Current[2] and whose weight is the third in A1Board.
    static inline ElementList noteList, viaB3_List, PuzzleDoorAList, B1LockList, camIList, B1ButtonList, A2TileList,
        I2TileList, TollGateList, PuzzleDoorIList, panelIList, DoorIList, B1BFrameList, pottedPlantList,
        BatteryPlacedList, PuzzleSlabBList, I1TileList, I3TileList, DivierColliderList, PuzzleSlabIList,
        DoorFooterBList, DoorBList, zoomIList, panelB2HintList, camAList, panelB3HintList, Pot31_List, PuzzleStandAList,
        BatteryPickupList, viaA2CrossList, PuzzleSlabAList, viaI2CrossList, zoomAList, camBList, I2HandleList,
        A3TileList, BigCliffList, LaserTargetFrameList, Pot23_List, panelB1HintList, PuzzleDoorBList, zoomBList,
        Pot13_List, viaPortalList, Pot12_List, PuzzleStandIList, B2BFrameList, I2SliderFrameList, LasterTargetFrameList,
        Pot21_List, B2ButtonList, Pot22_List, panelAList, A1TileList, Pot32_List, LaserTargetList, panelBList,
        pottedPlantAltList, B3BFrameList, PotList, PuzzleStandBList, B3ButtonList, Pot33_List;

    static const Bindings bindings;

    // Level184::init calls this first, because its next steps already reach through pointers such
    // as camB1Cross.
    static void initLevel();
};

} // namespace tolvane
