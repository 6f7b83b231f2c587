/*
 * Holds one shared set of pointers to the level's objects, so that the scene and the rules can
 * name an object directly instead of looking it up. Everything here is static: Level121 inherits
 * the pointers and lists as they are, and no instance carries a copy. The scene builder hands the
 * binding table to its Scene, and the lamps and glows it attaches read the pointers and lists
 * later, while the level runs. The pointers have to be set before the lists are built from them,
 * and both before any rule follows one.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 121, in the order of its save, and their numbered families as lists. The two levers of
/// the fourth winch share a name, and are told apart by the whole of their paths.
class LevelBase121 : public LevelBase {
public:
    // Static storage leaves each pointer null until it is bound, which is why the hall's door
    // lamps keep the address of zoomLroom and its fellows and read the pointer only when asked.
    // Numbering differs between families: weightResetTarget counts from 0 and weightReset from 1,
    // so target 0 covers spot 1. Rotator r has its back button at r and its forward button at r +
    // 5, so rotator 3 has 03 and 08. In weightPlaced2_3 the first number is the pillar and the
    // second the slot, counted from the bottom.
    static inline Element *note3Rock, *note3Col, *note3, *camTriPuzzleCinemaR, *camTriPuzzleCinemaL, *Rock01,
        *LaserSphere, *laserBeam0, *Cube, *Pot32, *Pot31_4, *Pot31_3, *Pot31_5, *Pot13, *Pot11_3, *Pot11_1, *Pot11_4,
        *camPortalKeyCinematic, *weightResetTarget3, *weightResetTarget2, *weightResetTarget1, *weightResetTarget0,
        *wheelFrameR, *winchHandleR, *camLpuzzleCinematicL3L4, *camLpuzzleCinematicL1L2, *camRpuzzleCinematic,
        *puzzleRfrontFlap, *puzzleRbackFlap, *Rock02, *Rock03, *Rock04, *Rock05, *Rock06, *Rock07, *spinnerStand,
        *spinner, *sliderHandle, *spinnerHandle, *Rock08, *Rock09, *Rock10, *Rock11, *Rock12, *Rock13, *zoomLpuzzle,
        *zoomRpuzzle, *zoomRpillar, *zoomLpillar, *PillarGateL, *zoomTriPuzzle, *camTriPuzzle, *viaTriRoom1, *Cliff01,
        *Rock14, *Tree01, *Tree02, *Rock15, *Tree03, *Tree04, *Tree05, *Tree06, *viaLroom1, *viaRroom1, *zoomLroom,
        *zoomRroom, *zoomPortal, *viaPortal1, *viaPortal2, *viaPortal3, *doorTriR, *note1Col, *note1, *doorTriL,
        *doorTriM, *Rock16, *Cliff02, *Cliff03, *Cliff04, *Cliff05, *Cliff06, *Cliff07, *Cliff08, *zoomPortalKey,
        *zoomLaser, *zoomTriRoom, *standR, *pillarFrameR, *pillarR, *CrystalR, *laserBeam2, *pillarCrystalR, *Column1,
        *Tree07, *Cliff09, *camRpuzzle, *camRpillar, *camRroom, *camLroom, *camLpillar, *camLpuzzle, *camPortalKey,
        *camLaser, *camTriRoom, *Tree08, *Rock17, *Rock18, *Rock19, *Cliff10, *pillarL1frame, *pillarL1, *pillarL2frame,
        *pillarL2, *pillarL3frame, *pillarL3, *pillarL4frame, *pillarL4, *doorR, *doorRhint3, *doorRhint2, *doorRhint1,
        *camAportalKeyCinematic, *pillarFrameL, *pillarL, *Note2RubbleTarget, *pillarL_1, *pillarL_2, *CrystalL,
        *laserBeam1, *pillarCrystalL, *note2, *pillarFrameD, *pillarD, *pillarCrystalD, *standD, *frameD, *wheelD,
        *standD_frameD_wheelD_leverWheelD, *standD_frameD_wheelD_leverWheelD_leverWheelD, *zoomBpuzzle, *camBpuzzle,
        *zoomCpuzzle, *camCpuzzle, *Column2, *portalKeyChestFrame, *standL, *wheelFrameL, *winchHandleL, *weightPickUp2,
        *weightPickUp4, *weightPickUp3, *weightPickUp1, *viaDB3, *viaBD3, *viaDC3, *viaCA3, *viaAC3, *viaLaserR3,
        *viaLaserL2, *viaLaserL3, *viaLaserL1, *viaLaserR1, *viaLaserR2, *viaBA4, *viaBA3, *viaAB4, *zoomDwinch,
        *camDwinch, *zoomLaserR, *zoomDisland2, *zoomLaserL, *zoomDisland1, *camDb, *camDc, *zoomAportalKey,
        *camAportalKey, *zoomCwinch, *camCwinch, *puzzleR, *weightPlaced1, *weightPlaced2, *weightPlaced3,
        *weightPlaced4, *puzzleRpillar3, *weightPillarTarget3, *weightPlaced3_4, *weightPlaced3_3, *weightPlaced3_2,
        *weightPlaced3_1, *puzzleRpillar2, *weightPillarTarget2, *weightPlaced2_1, *weightPlaced2_2, *weightPlaced2_3,
        *weightPlaced2_4, *puzzleRpillar1, *weightPillarTarget1, *weightPlaced1_4, *weightPlaced1_3, *weightPlaced1_2,
        *weightPlaced1_1, *weightReset4, *weightReset3, *weightReset2, *weightReset1, *viaAB2, *viaDB1, *viaDB2,
        *viaBD1, *viaBD2, *viaAC2, *viaAC1, *viaCA2, *viaCA1, *viaDC1, *viaDC2, *viaCD1, *viaCD2, *viaAB3, *viaAB1,
        *viaBA2, *viaBA1, *zoomCisland2, *zoomCisland1, *zoomBisland1, *zoomAisland2, *camDisland, *zoomDb, *zoomDc,
        *camBisland, *camCisland, *zoomBisland2, *zoomAisland1, *Plane, *camMain, *Laser, *LaserPlatformL02,
        *LaserPlatoeL02, *doorL, *doorLbutton05, *doorLbutton04, *doorLbutton03, *doorLbutton02, *doorLbutton01,
        *doorLbutton07, *doorLbutton08, *doorLbutton09, *doorLbutton10, *doorLbutton06, *doorLrotate1, *doorLrotate2,
        *doorLrotate3, *doorLrotate4, *doorLrotate5, *portalKeyChest, *portalKeyPickUp, *chestDoor, *ReceiverLens,
        *ReceiverTrigger, *Cliff11, *Cliff12, *Cliff13, *Cliff14, *Cliff15, *Cliff16, *Cliff17, *Cliff18, *Cliff19,
        *Cliff20, *Cliff21, *camHut, *camPuzzle1, *camPuzzle2, *camSlider, *camSliderCinema, *Puzzle1Zoom, *Puzzle2Zoom,
        *SlidderWall, *puzzle3, *puzzle3slider1, *puzzle3slider2, *puzzle3slider3, *puzzle3slider4, *SliderZoom,
        *SupportInHut, *Rock20, *Rock21, *Rock22, *Rock23, *Rock24, *Rock25, *Rock26, *Rock27, *Rock28, *Rock29,
        *Rock30, *Rock31, *Rock_M01, *Tree09, *Tree10, *Tree11, *Tree12, *Tree13, *Tree14, *Tree15, *Tree16, *Tree17,
        *Tree18, *Tree19, *camPortal, *camThroughPortal, *portal, *portalEnergy, *portalKeyPlaced, *portalKeyTarget,
        *Pot30, *Pot3_0, *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2,
        *Pot41_3, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot40, *Pot40_0,
        *Pot40_1, *Pot40_2, *Pot40_3, *SpadeInventory;

    // Indexes start at 0 where names start at 1: the glow of lock pillar i + 1 reads
    // pillarLList[i], so pillarL1 has to come first. The order of the fields above is no guide,
    // since weightPlaced1_4 is declared before weightPlaced1_1, while pillarWeight needs its
    // stacks lowest slot first. Mind the underscore too: pillarL1 to pillarL4 are the lock's
    // pillars, but pillarL_1 and pillarL_2 are the stones on the west crystal's pillar.
    static inline ElementList PotList, viaRroomList, viaLaserLList, doorLrotateList, pillarLList, viaBAList,
        puzzleRpillarList, zoomAislandList, zoomDislandList, weightPlaced3_List, RockList, Rock_MList, doorLbuttonList,
        viaACList, viaLroomList, viaDBList, weightResetList, Pot11_List, camPuzzleList, weightPlacedList,
        puzzle3sliderList, weightPlaced1_List, viaCAList, laserBeamList, doorRhintList, LaserPlatformLList, viaDCList,
        noteList, viaBDList, viaTriRoomList, weightResetTargetList, weightPickUpList, weightPillarTargetList,
        pillarL_List, viaPortalList, camLpuzzleCinematicL1LList, Pot40_List, zoomBislandList, viaLaserRList, Pot1_List,
        viaCDList, Pot31_List, TreeList, Pot2_List, CliffList, puzzleList, ColumnList, Pot3_List, viaABList,
        LaserPlatoeLList, Pot41_List, zoomCislandList, weightPlaced2_List, camLpuzzleCinematicL3LList;

    // Declared without inline, unlike the fields, so it needs exactly one definition in a source
    // file. The scene of level 121 is constructed with it.
    static const Bindings bindings;

    // Static and not virtual, so it works on the shared fields and a call is settled by the class
    // named. Pointers left from an earlier start stay in place until something overwrites them.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
