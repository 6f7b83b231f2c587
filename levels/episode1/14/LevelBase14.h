/*
 * Holds the level's scene objects as static pointers that `Level14` inherits and the scene builder
 * also reaches through that class. They start out null, and the lists empty, until `initLevel` has
 * registered the bindings and grouped the results. Being static, they are one set for the whole
 * program, not one for each object of the class.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 14, and their numbered families as lists. The objects "Cube", the stone that carries a
/// miller's carving, and "cube", the knob on the key chest's lid, differ only in case, so their fields are named for
/// what they are: `hintStone` and `lidKnob`.
class LevelBase14 : public LevelBase {
public:
    // Each name needs its own star, since without one it would declare an `Element` and not a
    // pointer. A field added here also needs a row in the table of `bindings`, or registration has
    // no way to reach it. Some names are close: `stairs` is the flight that rises, `steps` the way
    // up to the landing; `chest` is the way to the key chest, whose body is `empPushPuzzle`.
    static inline Element *note3, *flap, *pot24, *pot24_3, *pot24_2, *pot24_1, *note1, *note2, *camLeftMiddleLeverVia,
        *camActionLever, *camActionStairs, *wind1stPuzzleLid, *wind1stPuzzle, *movingStairsParent, *stairs, *Empty,
        *camActionChest, *portalBridge, *spi, *chest, *camThroughPortal, *chestKeyPlaced, *portalEnergy, *portalGate,
        *portal, *portalPlacement, *camChest, *hintStone, *downCrackedWall3, *downCrackedWall1, *downCrackedWall2,
        *camLeftPuzzleVia, *camTopVia, *ball1r1, *empButton, *submitBtn, *empAirMachine, *machine2s3, *machine2s2,
        *machine2s1, *empBrakeBridge, *leverSteps, *downCrackedLever, *empPushPuzzle, *k3b1, *k3b2, *k3b4, *k3b3, *k2b3,
        *k2b4, *k2b2, *k2b1, *k4b1, *k4b2, *k4b4, *k4b3, *k1b3, *k1b4, *k1b2, *keyLid, *item_chestKeyPickUp, *lidKnob,
        *k1b1, *empAirDump, *machine1s1, *machine1s2, *machine1s3, *empAirPar, *machine3s1, *machine3s2, *machine3s3,
        *wrongRotationHint, *floorInner13, *camActionBall, *m4r2, *m4r1, *m3r2, *m3r1, *m2r2, *m2r1, *m1r2, *ball1r2,
        *ball1r3, *wind32, *machine4s1, *machine4s2, *machine4s3, *camMachine4, *machine4Zoom, *camMachine3,
        *machine3Zoom, *camMachine2, *machine2Zoom, *camMachine1, *machine1Zoom, *Icosphere, *crackedPillar,
        *topCrackedWall, *downCrackedWall, *bigBallLaser, *airPuzzle_1, *topZoom, *topDoor, *leftPuzzle, *topLeft,
        *topMiddle, *steps, *middleAfterSteps, *middleLeft, *middle, *downRightPuzzle, *downLeftUp, *downRightSteps,
        *topCrackedWall7, *topCrackedWall4, *topCrackedWall8, *topCrackedWall3, *topCrackedWall2, *topCrackedWall1,
        *topCrackedWall6, *topCrackedWall5, *camTopLeft, *item_pick, *camLeftMiddleLever, *m1r1, *camAirPuzzle_1,
        *aroundPuzzle, *camDownRightPuzzleVia, *camDownRightPuzzle, *camTopMiddle, *camTop, *crackedPillar2,
        *camStepsUp, *camMiddleAfterSteps, *camMiddle, *camDownRightUp, *camDownLeftUp, *camDownMiddle, *crackedPillar3,
        *camLeftPuzzle, *camDoor, *ball, *receiverEyeActive, *receiver, *crackedPillar1, *hintLeft, *pot1, *pot1_1,
        *pot1_2, *pot1_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot5, *pot5_1, *pot5_2,
        *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot8, *pot8_1, *pot8_2,
        *pot8_3, *pot9, *pot9_1, *pot9_2, *pot9_3, *pot9_4, *pot10, *pot10_1, *pot10_2, *pot10_3, *pot11, *pot11_1,
        *pot11_2, *pot11_3, *pot12, *pot12_1, *pot12_2, *pot12_3;

    // These hold the same elements as the single fields, as they were when `initLevel` ran; a
    // field set anew later does not change its list.
    static inline ElementList machine1sList, m4rList, k4bList, pot11_List, pot24_List, topCrackedWallList, pot6_List,
        k3bList, crackedPillarList, camAirPuzzle_List, camMachineList, potList, pot1_List, windList, k2bList, pot3_List,
        airPuzzle_List, m2rList, pot7_List, noteList, downCrackedWallList, pot8_List, machine4sList, machine3sList,
        pot9_List, pot5_List, k1bList, floorInnerList, pot12_List, machine2sList, m1rList, ball1rList, m3rList,
        pot10_List, pot4_List;

    // Defined in the source file, and also passed to the `Scene` of this level.
    static const Bindings bindings;

    // Has to run before code that reads the fields or the lists.
    static void initLevel();
};

} // namespace tolvane
