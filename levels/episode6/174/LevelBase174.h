/*
 * Gives the level's logic and its scene one shared set of static pointers, so that both reach an
 * object by the same name. They start out null, and are of use only once the bindings that Scene
 * receives have tied them to the objects built. Code such as Level174::tapPathPanels then reads
 * and stamps objects through them, singly or through the lists, where the place in a list can
 * carry meaning.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 174, and their numbered families as lists.
class LevelBase174 : public LevelBase {
public:
    // The pointers stand here in no order, but a laser's number counts: pathStand draws laser i
    // along link i of B2Paths, and Panel::join lights lasers[i] for that link.
    static inline Element *camA1Cinema, *note2, *PuzzleStandB2, *camB2, *PuzzleDoorB2, *PuzzleSlabB2, *B2Laser21,
        *B2Laser25, *B2Laser22, *B2Laser26, *B2Laser23, *B2Laser20, *B2Laser28, *B2Laser27, *B2Laser24,
        *PortalKeyPickup, *panelB2, *B2ResetFrame, *B2ResetButton, *B2Button00, *B2Button01, *B2Button02, *B2Button03,
        *B2Button06, *B2Button09, *B2Button04, *B2Button05, *B2Button07, *B2Button08, *B2Button10, *B2Button11,
        *B2Laser15, *B2Laser00, *B2Laser01, *B2Laser09, *B2Laser10, *B2Laser18, *B2Laser19, *B2Laser11, *B2Laser14,
        *B2Laser17, *B2Laser02, *B2Laser05, *B2Laser08, *B2Laser04, *B2Laser07, *B2Laser13, *B2Laser16, *B2Laser03,
        *B2Laser06, *B2Laser12;
    // Lasers 00 to 19 are as many as the neighbouring pairs on a board of 3 by 3 buttons: 6
    // across, 6 down and 8 diagonal.
    static inline Element *PuzzleStandB1, *camB1Cinema, *PuzzleSlabB1, *B1Laser12, *B1Laser06, *B1Laser03, *B1Laser16,
        *B1Laser13, *B1Laser07, *B1Laser04, *B1Laser08, *B1Laser05, *B1Laser02, *B1Laser17, *B1Laser14, *B1Laser11,
        *B1Laser19, *B1Laser18, *B1Laser10, *B1Laser09, *B1Laser01, *B1Laser00, *B1Laser15, *panelB1, *B1Button8,
        *B1Button7, *B1Button5, *B1Button4, *B1Button6, *B1Button3, *B1Button2, *B1Button1, *B1Button0, *B1ResetFrame,
        *B1ResetButton, *PuzzleDoorB1, *camB1;
    // A stem that ends in a digit takes an underscore before the number: viaA2_0, but
    // viaGardenPath0.
    static inline Element *PuzzleStandA1, *PuzzleSlabA1, *A1Tile0, *A1Tile1, *A1Tile2, *A1Tile5, *A1Tile3, *A1Tile4,
        *panelA1, *PuzzleDoorA1, *camA1, *zoomA1, *zoomA2, *viaA2_0, *viaGardenPath1, *camDoor, *camGardenPath,
        *viaGardenPath0, *viaI2_0, *camI2, *zoomI2, *zoomGardenPath, *camCrossSpaceship, *zoomDoor, *zoomCrossSpaceship,
        *viaCrossBuilding0, *viaI1_0, *camI1, *zoomI1, *zoomCrossBuilding, *camCrossBuilding, *BezierCurve;
    static inline Element *spaceship, *zoomPortal, *elevator, *elevatorDoorR, *elevatorDoorL, *camElevator,
        *elevatorButtonFrame1, *elevatorButton1, *elevatorButtonFrame0, *elevatorButton0, *zoomElevator, *zoomB2,
        *zoomB1, *viaBcross0, *zoomBcross, *zoomI3, *camBcross, *zoomInsideCross, *camInsideCross, *spaceshipInterior,
        *DoorFooterI3, *DoorI3, *I3Panel, *I3Handle1, *I3Tile0, *I3Tile2, *I3Tile1, *I3Handle0, *DoorFooterShip,
        *DoorShip, *I2Frame, *I2RotatorTarget, *I2RotatorPlaced, *I2Highlight2, *I2Highlight1, *I2Highlight0, *camI3,
        *Portal, *viaPortal0, *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget;
    // One key takes three elements: key0Pickup in the table's tray, key0Target as the socket in
    // the door, and key0Placed, which hangs under that socket.
    static inline Element *Ground, *Plane, *camMain, *footerA1, *DoorA1, *key0Target, *key0Placed;
    static inline Element *PuzzleStandA2, *camA2, *PuzzleDoorA2, *PuzzleSlabA2, *I2RotatorPickup, *panelA2, *A2Tile2,
        *A2Tile5, *A2Tile1, *A2Tile0, *A2Tile3, *A2Tile4, *A2Tile8, *A2Tile6, *A2Tile9, *A2Tile7;
    static inline Element *pottedPlant1, *note1, *tableI1, *I1DoorUnlock, *I1Door0, *note3, *key0Pickup, *I1Handle1,
        *I1Handle0, *TempleEntrance, *TempleRoof1;
    // Pot30 has no piece 1: its numbers go from 0 to 2 and end at 9, so it has nine pieces, as
    // Pot31 has with 0 to 8.
    static inline Element *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3, *Pot10_4, *Pot10_5, *Pot10_6, *Pot11,
        *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2,
        *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot20, *Pot20_0, *Pot20_1, *Pot20_2, *Pot20_3, *Pot21, *Pot21_0,
        *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6, *Pot30_7,
        *Pot30_8, *Pot30_9, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7,
        *Pot31_8;
    static inline Element *Wall, *TempleWall, *BigCliff1, *BigCliff2, *Pot13, *Pot13_0, *Pot13_1, *Pot13_2, *Pot13_3,
        *Pot13_4, *Pot13_5, *Pot13_6;
    static inline Element *pottedPlantAlt0, *pottedPlantAlt1, *pottedPlantAlt2;

    // Button and laser lists must run by number, not in the order declared above: pressAnyButton's
    // result is compared with the button numbers of a path.
    static inline ElementList camBList, camIList, Pot30_List, camAList, viaI1_List, Pot13_List, PuzzleSlabBList,
        B1LaserList, PuzzleStandAList, panelBList, pottedPlantList, PuzzleStandBList, viaPortalList, viaA2_List,
        A1TileList, DoorAList, tableIList, TempleRoofList, B2ButtonList, panelAList, zoomIList, A2TileList,
        viaGardenPathList, elevatorButtonFrameList, viaCrossBuildingList, I3HandleList, pottedPlantAltList, viaI2_List,
        Pot21_List, PuzzleDoorBList, Pot20_List, I2HighlightList, Pot31_List, footerAList, elevatorButtonList,
        DoorFooterIList, I1DoorList, B1ButtonList, I3TileList, zoomAList, Pot11_List, I1HandleList, noteList, PotList,
        viaBcrossList, B2LaserList, Pot10_List, PuzzleSlabAList, zoomBList, DoorIList, PuzzleDoorAList, BigCliffList,
        Pot12_List;

    // The names that Scene174.cpp gives to its objects are spelled like the pointers above, so
    // rename both together.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
