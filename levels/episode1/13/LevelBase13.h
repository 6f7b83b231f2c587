/*
 * Holds the state of level 13 as static members, so the level's code and the scene builder reach
 * the same objects without passing an instance around. The scene builder takes the addresses of
 * the pointers, not their values, and hands them on with the binding table when it builds the
 * Scene. Conditions made there, such as which lever marks show, read the pointers later, each time
 * they are tested. There is one set for the whole program, so two copies of the level cannot be
 * kept apart.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 13, and their numbered families as lists.
class LevelBase13 : public LevelBase {
public:
    // Every pointer starts out null, as statics do, and must be set before code follows it: the
    // lever marks read r1, r2 and r3 with no null test, while the bridge's condition tests bridge2
    // first. At r1->current == 0 only the mark for lowering shows, at 1 only the one for raising,
    // and between them both. The order of declaration means nothing, and the numbers are not
    // dense: k1o and k2o run from 1 to 20, k4o has no 7, and k3o has only 13 squares, so a
    // square's number is not its place in a list. Renaming a field means checking the names that
    // the scene builder puts together from strings, such as "fd" and a number.
    static inline Element *camActionFlap, *note3, *note2, *k4Target3Inactive, *k4Target4Inactive, *k4Target5Inactive,
        *k4Target6Inactive, *k4Target2Inactive, *k2Target2Inactive, *overTheBridgeZoom, *camActionk2, *camActionk1,
        *camEndVia, *camChestsTopVia, *flap, *camOverTheBridge, *aa, *rotPuzzleHintZoomVia, *rotPuzzleZoomVia,
        *EmptyDoor2, *frontDoor2, *fd3, *fd4, *EmptyDoor1, *pot9, *pot9_3, *pot9_2, *pot9_1, *pot10, *pot10_3, *pot10_2,
        *pot10_1, *pot11, *pot11_3, *pot11_2, *pot11_1, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot6, *pot6_3, *pot6_2,
        *pot6_1, *pot8, *pot8_3, *pot8_2, *pot8_1, *k4, *k2, *k1, *plate, *bridge2, *frontDoor1, *Cylinder, *fd1, *fd2,
        *camDownMiddle2, *downMiddle2Zoom, *camLRotation, *chestForwardZoom, *LRotationZoom, *LRotation5, *LRotation6,
        *LRotation4, *LRotation3, *LRotation2, *LRotation1, *k4Target1, *k4Target2, *k4Target3, *k4Target4, *k4Target5,
        *k2Target2, *k4Zoom, *k4o16, *k4o17, *k4o19, *k4o18, *k4o20, *k4o15, *k4o13, *k4o14, *k4o12, *k4o11, *k4o6,
        *k4o9, *k4o8, *k4o10, *k4o5, *k4o3, *k4o4, *k4o2, *k4o1, *k4o1Glow, *k4o10Glow, *k4o11Glow, *k4o12Glow,
        *k4o13Glow, *k4o14Glow, *k4o15Glow, *k4o16Glow, *k4o17Glow, *k4o18Glow, *k4o19Glow, *k4o2Glow, *k4o20Glow,
        *k4o3Glow, *k4o4Glow, *k4o5Glow, *k4o6Glow, *k4o8Glow, *k4o9Glow, *camk4, *k4Target6, *camEnd, *blockPlacement,
        *k3o16, *k3o17, *k3o19, *k3o15, *k3o13, *k3o14, *k3o7, *k3o9, *k3o8, *k3o10, *k3o3, *k3o2, *k3o1, *k3o1Glow,
        *k3o10Glow, *k3o13Glow, *k3o14Glow, *k3o15Glow, *k3o16Glow, *k3o17Glow, *k3o19Glow, *k3o2Glow, *k3o3Glow,
        *k3o7Glow, *k3o8Glow, *k3o9Glow, *k3, *k3Target1, *k2Target1, *k2Zoom, *camk2, *k2o9Glow, *k2o8Glow, *k2o7Glow,
        *k2o6Glow, *k2o5Glow, *k2o4Glow, *k2o3Glow, *k2o20Glow, *k2o2Glow, *k2o19Glow, *k2o18Glow, *k2o17Glow,
        *k2o16Glow, *k2o15Glow, *k2o14Glow, *k2o13Glow, *k2o12Glow, *k2o11Glow, *k2o10Glow, *k2o1Glow, *k2o1, *k2o2,
        *k2o4, *k2o3, *k2o5, *k2o10, *k2o8, *k2o9, *k2o7, *k2o6, *k2o11, *k2o12, *k2o14, *k2o13, *k2o15, *k2o20, *k2o18,
        *k2o19, *k2o17, *k2o16, *camk1, *k1Zoom, *camActionLocks, *r3, *r3o2, *r3o1, *r3o3, *r1, *r1o2, *r1o1, *r1o3,
        *r2, *r2o3, *r2o1, *r2o2, *chestsStepsLeftZoom, *chests_4_Zoom, *chests_3_Zoom, *chests_2_Zoom, *chestsDownZoom,
        *secretDoorZoom, *cubesPuzzleEnterZoom, *chestRoomEnterZoom, *rotPuzzleHintZoom, *rotPuzzleZoom,
        *downMiddleZoom, *item_block3, *camk3, *camChestsTop, *camChest_4, *camChest_2, *camChest_3, *camChestsDown,
        *chestLid_3, *lock3, *lock2, *chestLid_2, *chestLid_4, *camChestsRoomEnter, *machine, *b3, *b2, *l1Up, *l2Up,
        *l3Up, *l3Down, *l2Down, *l1Down, *b1, *camRotPuzzle, *camRotPuzzleHint, *movingMiddleUpFloor, *camChestForward,
        *buttonLiftStand, *backgroundCube2, *buttonLift, *camActionChestForward, *camTrapdorDown, *camDownMiddle,
        *camMiddleUp, *Cube, *frontInZoom, *camFrontDoor, *camMain, *camMenu, *floorInner12, *frontDoorZoom, *lock4,
        *door1, *lock1, *door2, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *Plane, *k1Target1,
        *k1o16, *k1o17, *k1o19, *k1o18, *k1o20, *k1o15, *k1o13, *k1o14, *k1o12, *k1o11, *k1o6, *k1o7, *k1o9, *k1o8,
        *k1o10, *k1o5, *k1o3, *k1o4, *k1o2, *k1o1, *k1o1Glow, *k1o10Glow, *k1o11Glow, *k1o12Glow, *k1o13Glow,
        *k1o14Glow, *k1o15Glow, *k1o16Glow, *k1o17Glow, *k1o18Glow, *k1o19Glow, *k1o2Glow, *k1o20Glow, *k1o3Glow,
        *k1o4Glow, *k1o5Glow, *k1o6Glow, *k1o7Glow, *k1o8Glow, *k1o9Glow, *portalGate, *camThroughPortal, *chestKey,
        *placeKey, *portal, *portalEnergy, *item_portalKeyPickup, *puzzleCoverLid, *pot21, *pot21_1, *pot21_2, *pot21_3,
        *pot21_4, *pot21_5, *pot20, *pot20_1, *pot20_2, *pot20_3, *pot25, *pot25_1, *pot25_2, *pot25_3, *pot25_4,
        *pot12, *pot12_1, *pot12_2, *pot12_3, *pot13, *pot13_1, *pot13_2, *pot13_3, *pot2, *pot2_1, *pot2_2, *pot2_3,
        *pot23, *pot23_1, *pot23_2, *pot23_3, *pot23_4, *pot24, *pot24_1, *pot24_2, *pot24_3, *pot5, *pot5_1, *pot5_2,
        *pot5_3, *pot5_4, *pot26, *pot26_1, *pot26_2, *pot26_3, *pot27, *pot27_1, *pot27_2, *pot27_3, *pot27_4, *pot28,
        *pot28_1, *pot28_2, *po28_3, *pot28_4, *pot29, *pot29_1, *pot29_2, *pot29_3, *note1;

    // These are separate objects from the single pointers above, so setting a pointer does not by
    // itself change a list.
    static inline ElementList pot28_List, k3TargetList, EmptyDoorList, frontDoorList, pot26_List, k1oList, pot25_List,
        pot13_List, pot3_List, bridgeList, LRotationList, pot24_List, pot8_List, item_blockList, r1oList, pot21_List,
        pot9_List, chestLid_List, k2oList, pot11_List, pot20_List, camDownMiddleList, pot27_List, bList, potList,
        camChest_List, k2TargetList, pot10_List, r2oList, backgroundCubeList, pot6_List, pot12_List, pot2_List,
        noteList, r3oList, pot29_List, camActionkList, floorInnerList, k3oList, k4oList, k4TargetList, k1TargetList,
        pot5_List, pot23_List, fdList, lockList, po28_List, pot4_List, doorList, kList, camkList, pot7_List, rList;

    // Only declared here and not inline, so exactly one source file must define it; a definition
    // in this header would clash as soon as two files include it. buildLevelScene<13> passes it to
    // the Scene's constructor, before anything is placed.
    static const Bindings bindings;

    // Static, so it has no object to work on, and a call is bound by the class named and not by
    // virtual dispatch.
    static void initLevel();
};

} // namespace tolvane
