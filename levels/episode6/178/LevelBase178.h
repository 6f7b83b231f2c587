/*
 * Declares, as static data, the pointers to the level's scene objects and the lists of its
 * numbered families, so that code can reach them without an instance. The pointers begin as null
 * and are tied to names by the bindings table; initLevel registers that table and then fills the
 * lists. Until it has run, the lists hold nothing of the level.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 178, and their numbered families as lists.
class LevelBase178 : public LevelBase {
public:
    // Being inline, these need no separate definition in a .cpp file, and the files that include
    // this header share one copy of each. The star belongs to the name and not to the type, so a
    // name added without its own star would declare an Element instead of a pointer.
    static inline Element *note3Cinema, *note3, *Waterfall_0, *PuzzleStandA2, *camA2, *PuzzleDoorA2, *PuzzleSlabA2,
        *panelA2, *A2Highlight1, *A2Highlight0, *A2Highlight2, *A2SmallRotator, *A2BigRotator, *handleRPickup;
    static inline Element *PuzzleStandA3, *camA3Cinema, *PuzzleSlabA3, *panelA3, *A3BigRotator, *A3SmallRotator,
        *A3Highlight3, *A3Highlight1, *A3Highlight2, *A3Highlight4, *A3Highlight0, *PuzzleDoorA3, *camA3;
    static inline Element *viaPKeyCross0, *viaI2Cross0, *note2, *viaDoorCross1, *note1Plant, *viaI1Cross0, *zoomPKey,
        *camPKey, *laser1, *laser2, *PKeyPedestal, *PKeyDoor, *PortalKeyPickup, *PuzzleStandA1, *camA1, *PuzzleDoorA1,
        *PuzzleSlabA1, *panelA1, *A1Highlight2, *A1Highlight0, *A1Highlight1, *A1SmallRotator, *A1BigRotator,
        *key0Pickup, *PuzzleStandI2, *camI2Cinema, *PuzzleSlabI2, *PuzzleDoorI2, *camI2, *zoomI2, *zoomI1,
        *viaDoorCross0, *zoomA1, *zoomPKeyCross, *zoomDoorCross, *zoomDoor, *zoomI2Cross, *zoomI1Cross, *camPKeyCross,
        *camI2Cross, *camDoorCross, *camI1Cross, *BezierCircle, *laserBKP, *ringDecoBKP, *ringmainBKP, *laser0,
        *ringDeco, *ringmain, *ringGarden, *handleRTarget, *pedestalR, *handleRPlaced, *pedestalL, *handleL,
        *note2Steam, *note2SteamBreak, *note3Rock, *zoomA2, *zoomA3, *camGardenR, *camGardenL, *zoomGardenCross0,
        *gardenRrock0, *gardenRrock1, *gardenRrock2, *gardenLrock2, *gardenLrock1, *gardenLrock0, *zoomGardenL,
        *zoomGardenCross1, *zoomGardenR, *camDoor, *portalCliff, *Portal, *camPortal, *camThroughPortal, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyTarget, *camGardenCross1, *camGardenCross0, *water, *zoomPortal, *camMain,
        *DoorFooter1, *Door1, *Plane, *keyBase0, *key0Placed, *SteamMound2;
    static inline Element *PuzzleStandI1, *camI1Cinema, *camI1, *PuzzleDoorI1, *PuzzleSlabI1, *panelI1,
        *I1RotatorTarget, *I1Dot6, *I1Dot5, *I1Dot4, *I1Dot3, *I1Dot2, *I1Dot1, *I1Dot0, *I1RotatorPlaced, *I1Tile6,
        *I1Tile5, *I1Tile4, *I1Tile3, *I1Tile2, *I1Tile1, *I1Tile0, *I1ResetFrame, *I1ResetButton;
    static inline Element *I1RotatorPickup, *panelI2, *I2Dot05, *I2Dot04, *I2Dot03, *I2Dot02, *I2Dot01, *I2Dot00,
        *I2Dot06, *I2Tile0, *I2Tile1, *I2Tile2, *I2Tile3, *I2Tile4, *I2Tile5, *I2Tile6, *I2Rotator, *I2Dot07, *I2Dot08,
        *I2Dot09, *I2Dot10, *I2Dot11, *I2Dot12, *I2Dot13, *I2ResetFrame, *I2ResetButton;
    static inline Element *pottedPlant1, *pottedPlant2, *note1, *interiorRoomTall, *Pot10, *Pot10_0, *Pot10_1, *Pot10_2,
        *Pot10_3, *Pot10_4, *Pot10_5, *Pot10_6, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5,
        *Pot11_6, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot20, *Pot20_0,
        *Pot20_1, *Pot20_2, *Pot20_3, *Pot22, *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot30, *Pot30_0, *Pot30_2,
        *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6, *Pot30_7, *Pot30_8, *Pot30_9, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2,
        *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7, *Pot31_8, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3,
        *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8;
    static inline Element* Waterfall_1;

    // initLevel assigns these in the same order as they are declared, so the two places can be
    // compared name by name. A list added here without a line there would stay as it was
    // constructed.
    static inline ElementList zoomAList, Pot12_List, Pot32_List, PuzzleSlabAList, Pot10_List, Waterfall_List,
        gardenLrockList, viaPKeyCrossList, PotList, DoorFooterList, I2DotList, DoorList, Pot31_List, SteamMoundList,
        zoomIList, A1HighlightList, gardenRrockList, Pot22_List, panelAList, pottedPlantList, I1DotList, Pot11_List,
        viaDoorCrossList, laserList, viaI1CrossList, viaI2CrossList, I2TileList, keyBaseList, A2HighlightList,
        Pot20_List, PuzzleStandAList, PuzzleDoorAList, PuzzleSlabIList, Pot30_List, noteList, panelIList,
        PuzzleDoorIList, A3HighlightList, I1TileList, zoomGardenCrossList, PuzzleStandIList, camAList,
        camGardenCrossList, camIList;

    // Not inline like the data above, but defined in the .cpp file beside its table. It may not be
    // built yet while globals of other files are being initialised, so it is meant for code that
    // runs after that.
    static const Bindings bindings;

    // There is no instance to work on: a call changes the pointers and lists of the whole program,
    // so they describe one set-up of the level at a time.
    static void initLevel();
};

} // namespace tolvane
