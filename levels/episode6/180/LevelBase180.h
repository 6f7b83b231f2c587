/*
 * Holds one static pointer for each named object of the level's scene, and lists that gather
 * numbered objects, so that puzzle code can reach them without a lookup. The scene is built from
 * the bindings declared here and places its objects under the same names, written as strings, so a
 * name has to be changed on both sides. Being static, the pointers are null until they are filled,
 * and there is a single set of them for the program.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 180, and their numbered families as lists.
class LevelBase180 : public LevelBase {
public:
    // note2 hangs on the back of Note2Frame and turns with it, while Note2Target is a separate
    // touch area that stays still. laserBeamI2 is stamped together with Satellite when the relayed
    // beam first arrives.
    static inline Element *SuperSecretShaker, *SuperSecretAnimator, *SuperSecretFlower, *RockDebris, *camDishCinema,
        *laserBeamI2, *Note2Target, *Note2Frame, *note2, *viaDish5, *camDishPath, *viaDish3, *viaDish2, *viaDish1,
        *zoomPortal, *zoomI3;
    // The four buttons serve two rounds: the first right sequence stamps I3Hint, the second
    // I3Slab. PortalKeyPickup becomes usable when I3Slab is at its end.
    static inline Element *I3Stand, *I3Slab, *I3Panel, *I3ButtB_2, *I3Button_2, *I3ButtB_1, *I3Button_1, *I3ButtB_3,
        *I3Button_3, *I3ButtB_0, *I3Button_0, *I3Hint, *I3HintHighlight8, *I3HintHighlight7, *I3HintHighlight6,
        *I3HintHighlight5, *I3HintHighlight3, *I3HintHighlight2, *I3HintHighlight1, *I3HintHighlight0,
        *I3HintHighlight9, *I3HintHighlight4, *PortalKeyPickup, *I3Door, *camI3;
    // Satellite is the dish's moving part: zoomPortal stays unusable until it has reached its end.
    static inline Element *viaASet0, *viaASet2, *viaASet1, *camCross2, *zoomElevator1, *carpet, *camDish, *Lattice,
        *zoomDish, *RockMover, *zoomDishPath, *zoomASet, *zoomCross2, *SuperSecretRock, *Satellite, *SatelliteAntenna,
        *SatelliteLaserCollider, *Portal, *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced,
        *PortalKeyTarget, *BigCliff1laserBlock0, *viaCross;
    // A3DoorLock answers to the A2 stand and A3Door to the A3 stand, so the gate takes two solved
    // puzzles to open.
    static inline Element *Platoe, *PillarTop1, *note3Pillar2, *note3Pillar1, *note3Pillar5, *note3Pillar6,
        *note3Pillar4, *note3Pillar0, *note3Pillar3, *note3Pillar7, *zoomA2, *zoomA1, *zoomA3, *zoomI2, *zoomPlatoe,
        *zoomI1, *A3DoorFooter1, *A3DoorLock, *Bridge1, *Pillar1, *I1Panel, *I1Handle_3, *I1Handle_4, *I1Handle_2,
        *I1Handle_1, *I1Handle_0, *PillarCrys1, *Divider2, *Wall2, *Wall1, *Divider, *A3DoorFooter2, *camI1Cinema,
        *camASet, *camPlatoe, *camI1, *A3Door, *A3Panel, *A3Tile_5, *A3Tile_2, *A3Tile_8, *A3Tile_7, *A3Tile_6,
        *A3Tile_1, *A3Tile_0, *A3ButtB_0, *A3Button_0, *A3ButtB_1, *A3Button_1, *A3Tile_3, *A3Tile_4, *camA3;
    // A2Door is opened by solving A1, not A2.
    static inline Element *A2Stand, *camA2Cinema, *A2Slab, *A2Panel, *A2Tile_3, *A2Tile_2, *A2ButtB_1, *A2Button_1,
        *A2ButtB_0, *A2Button_0, *A2Tile_0, *A2Tile_1, *A2Door, *camA2;
    // I2Scroll is the hint drum, and which I2Hint light belongs to a face comes from a table, not
    // from the light's own number. PillarCrys2 rises when the I2 handles stand at their stops.
    static inline Element *Build2, *PillarTop2, *camI2Cinema, *I2Pedestal, *I2ctrl, *I2Hint_4, *I2Hint_3, *I2Hint_2,
        *I2Hint_1, *I2Hint_0, *I2ButtonFrame, *I2Button, *I2Scroll, *camI2, *Pillar2, *PillarCrys2, *I2Panel,
        *I2handle_3, *I2handle_2, *I2handle_1, *I2handle_0;
    // Elevator2 needs both leverRotator at its start and B3Slab stamped before it comes down. The
    // B3 places run from 00 to 23, and the numbers in B3Current are indices into them.
    static inline Element *Build1, *zoomB1, *zoomLaser, *zoomElevator2, *zoomBuild1, *camBuild1, *camB1, *pottedPlantB1,
        *pottedPlantB2, *pottedPlantB4, *pottedPlantB3, *Elevator2, *camElevator2, *leverBase0, *leverRotator, *lever0,
        *leverTarget0, *B3Stand, *camB3Cinema, *B3Slab, *B3Panel, *B3Pos_20, *B3Pos_16, *B3Pos_12, *B3Pos_08, *B3Pos_04,
        *B3Pos_00, *B3Pos_03, *B3Pos_02, *B3Pos_01, *B3Pos_05, *B3Pos_06, *B3Pos_07, *B3Pos_11, *B3Pos_10, *B3Pos_09,
        *B3Tile_2, *B3Tile_1, *B3Tile_0, *B3Tile_3, *B3Tile_4, *B3Tile_5, *B3Pos_13, *B3Pos_14, *B3Pos_15, *B3Pos_19,
        *B3Pos_18, *B3Pos_17, *B3Pos_21, *B3Pos_22, *B3Pos_23, *B3ButtB_2, *B3Button_2, *B3ButtB_0, *B3Button_0,
        *B3ButtB_1, *B3Button_1, *B3Door, *camB3, *zoomB3, *B2Stand, *camB2Cinema, *camB2, *B2Door, *B2Slab, *B2ButtB_1,
        *B2Button_1, *B2ButtB_0, *B2Button_0, *B2ButtB_2, *B2Button_2, *B2Panel, *B2Tile_1, *B2Tile_0, *B2Pos_02,
        *B2Pos_01, *B2Pos_00, *B2Pos_03, *B2Pos_04, *B2Pos_05, *B2Pos_14, *B2Pos_13, *B2Pos_12, *B2Pos_09, *B2Pos_10,
        *B2Pos_11, *B2Pos_08, *B2Pos_07, *B2Pos_06, *B2Tile_4, *B2Tile_3, *B2Tile_2, *zoomB2, *Door1Footer, *B1Door,
        *B1ButtB_1, *B1Button_1, *B1ButtB_0, *B1Button_0, *B1ButtB_2, *B1Button_2, *B1Panel, *B1Pos_8, *B1Pos_7,
        *B1Pos_6, *B1Pos_3, *B1Pos_4, *B1Pos_5, *B1Pos_2, *B1Pos_1, *B1Pos_0, *B1Tile_2, *B1Tile_1, *B1Tile_0,
        *LaserPlatform, *camLaser;
    // laserBeam's laserHit is what the dish and the note sequence both read to learn where the
    // beam ends.
    static inline Element *laserBall, *note3Door, *note3, *laserBeam, *BezierCurve, *Ground, *DarkGrooves, *Elevator1,
        *camElevator1, *pedestalTall0, *Elevator1ButtB, *Elevator1Button, *zoomCross1, *camCross1, *Cube, *camMain;
    // The A1 stand has three tiles, and its second button, like that of A2 and A3, belongs to the
    // choice between exchanging and turning.
    static inline Element *A1Stand, *camA1Cinema, *camA1, *A1Door, *A1Slab, *A1Panel, *A1Tile_2, *A1Tile_0, *A1Tile_1,
        *A1ButtB_0, *A1Button_0, *A1ButtB_1, *A1Button_1;
    // Numbers can have gaps: Pot30 goes from 0 straight to 2, so a pot's number is not to be taken
    // for its index in a list.
    static inline Element *pottedPlant1, *pottedPlant2, *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3, *Pot10_4,
        *Pot10_5, *Pot10_6, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot20,
        *Pot20_0, *Pot20_1, *Pot20_2, *Pot20_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot22, *Pot22_0,
        *Pot22_1, *Pot22_2, *Pot22_3, *Pot30, *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6, *Pot30_7,
        *Pot30_8, *Pot30_9, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7,
        *Pot31_8, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8;
    // The beams in laserBeamIList are hidden at the start and shown while the raised first crystal
    // is hit.
    static inline Element *note1, *DoorRoomFooter1, *DoorRoom1, *laserBeamI1, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2,
        *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6;

    // Order matters where puzzle code uses an index: tile i goes with entry i of its stand's
    // places and turns, a B place is an index into the Pos list, and note3PillarList is read
    // through note3Order. The handle lists are compared with their stops in order. The small h of
    // I2handle_List follows the element names.
    static inline ElementList B1Button_List, zoomAList, camElevatorList, B2Button_List, Pot32_List, BuildList,
        BigCliff1laserBlockList, PillarTopList, A3Button_List, camBList, B3Tile_List, noteList, Pot31_List,
        pottedPlantBList, zoomBuildList, leverTargetList, I3HintHighlightList, DoorRoomList, B1ButtB_List, PillarList,
        PotList, Pot12_List, I3Button_List, B1Pos_List, A2ButtB_List, A3DoorFooterList, zoomBList, I1Handle_List,
        B2Pos_List, zoomIList, Pot21_List, A2Button_List, Pot22_List, A3ButtB_List, pottedPlantList, B2Tile_List,
        Pot20_List, I2Hint_List, Pot11_List, laserBeamIList, B3Button_List, A2Tile_List, Pot30_List, A1ButtB_List,
        B3ButtB_List, PillarCrysList, zoomElevatorList, A3Tile_List, DoorRoomFooterList, WallList, B1Tile_List,
        viaASetList, ElevatorList, leverList, B2ButtB_List, A1Button_List, DividerList, A1Tile_List, Pot10_List,
        camCrossList, pedestalTallList, BridgeList, zoomCrossList, viaDishList, note3PillarList, leverBaseList,
        I2handle_List, camAList, camBuildList, B3Pos_List, I3ButtB_List, camIList;

    // Handed to the Scene when the level is built, which ties the names used there to these
    // members.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
