/*
 * Gives the third-hall level one program-wide set of handles to its scene objects, shared by the
 * game logic in `Level18` and by the scene builder. The builder places parts under text names, and
 * the `bindings` table ties those names to the static pointers here. `Level18` then reads the
 * pointers unqualified through inheritance, in its item and zoom tables and its boards. Since
 * everything is static, there is one hall at a time, and the pointers must be filled before
 * anything follows them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the hall under the mountain, and their numbered families as lists.
class LevelBase18 : public LevelBase {
public:
    // These start out null, as statics do, and are filled as the level starts. `Level18::Board`
    // and the scene's callbacks hold references to the pointers themselves, not copies of their
    // values, so they can be set up early and see whatever is stored later. Spelling and case
    // matter: the builder looks parts up by exact text, so `LeftFrontBoardPassLock1`,
    // `leftFrontBoardPass1` and `rightBoardCutterVisua` have to stay in step with the strings it
    // uses. The order of declaration carries no meaning.
    static inline Element *fbl3, *fbl2, *fbl1, *fbl4, *fbl5, *fbl6, *fbl9, *fbl8, *fbl7, *fcl9, *fcl8, *fcl7, *fcl4,
        *fcl5, *fcl6, *fcl3, *fcl2, *fcl1, *Cube94, *Plane09, *camActionSecondRoomFrontLock, *camActionKey,
        *camActionMiddleCover, *camActionRightLaser, *center, *camDoubleLaser, *note3, *note2, *empBigBallRightBoard,
        *rightBoardCutter, *bigBallBoardRightPassLock1, *bigBallBoardRightPassLock2, *bigBallBoardRightPassLock3,
        *bigBallBoardRightPass4, *bigBallBoardRightPass3, *bigBallBoardRightPass2, *bigBallBoardRightPass1,
        *rightBoardCutterVisua, *bigBallLeft, *bigBallLaserLeft, *camBigBallLeft, *bigBallRight, *bigBallLaserRight,
        *camActionBigBallRight, *camBigBallRight, *smallBallRight, *ballLaserRight, *camSmallBallRight,
        *camActionLeftCover, *camActionRightCover, *camActionRightRotLasersMachine, *camActionLaserLeftPuzzle,
        *camThirdRoomVia, *keyPlacedParent, *key2PlaceArea, *key1PlaceArea, *keyPlaced2, *keyPlaced1,
        *empBigBallLeftBoard, *leftBoardCutter, *bigBallBoardLeftPass4, *bigBallBoardLeftPassLock3,
        *bigBallBoardLeftPass3, *bigBallBoardLeftPass2, *bigBallBoardLeftPass1, *bigBallBoardLeftPassLockSwitch1,
        *bigBallBoardLeftPassLock1, *bigBallBoardLeftPassLock2, *leftBoardCutterVisual, *bigBallRightBoard,
        *bigBallLeftBoard, *empSmallBallBoardLeft, *smallBallBoardLeftPass1, *smallBallBoardLeftPass4,
        *smallBallBoardLeftPass3, *smallBallBoardLeftPass2, *startLeftBoardCutter, *smallBallBoardLeft,
        *empSmallBallBoardRight, *startRightBoardCutter, *startRightBoardCutterVisual, *smallBallBoardRight,
        *rightSmallBackground, *smallBallBoardRightPass3, *smallBallBoardRightPass1, *smallBallBoardRightPassLock1,
        *smallBallBoardRightPassLockSwitch1, *smallBallBoardRightPass2, *camActionThirdRoomCenterCover,
        *camActionTempleEnterDoor, *camActionSecondRoomDoor, *empRightFrontBoardCover, *rightFrontBoardCover,
        *empMiddleBoardCover, *middleBoardCover, *empLeftFrontBoardCover, *leftFrontBoardCover, *Roundcube,
        *bigBallRightZoom, *bigBallLeftZoom, *smallBallLeftZoom, *smallBallRightZoom, *portalEndZoom, *thirdRoomZoom,
        *secondRoomFrontLockZoom, *laserLeftPuzzleZoom, *laserLeftPuzzleMachineZoom, *rightRotLasersMachineZoom,
        *secondRoomZoom, *templeEnterZoom, *empRightFrontBoard, *rightFrontBoardCutter, *rightFrontBoardPassLockSwitch1,
        *rightFrontBoardPassLock1, *rightFrontBoardPass1, *rightFrontBoardPass2, *rightFrontBoardPassLock2,
        *rightFrontBoardPassLockSwitch2, *rightFrontBoardCutterVisual, *rightFrontBoard, *empLeftFrontBoard,
        *leftFrontBoardCutter, *leftFrontBoardCutterVisual, *LeftFrontBoardPassLock1, *LeftFrontBoardPassLock2,
        *leftFrontBoardPass1, *LeftFrontBoardPassLockSwitch2, *LeftFrontBoardPassStartActive, *leftFrontBoardPass2,
        *LeftFrontBoardPassStart, *LeftFrontBoardPassLockSwitch1, *LeftFrontBoardPassLock3, *leftFrontBoard,
        *empLaserPuzzleEnd, *empLaserReciverRight, *laserThingRight, *laserTargetRight, *laserTargetRightEye,
        *laserThingRightSup, *endPuzzle, *centerFrontBoard, *empLaserReciverLeft, *laserTargetLeftEye, *laserTargetLeft,
        *laserThingLeftSup, *lever3, *item_keyPickup2, *item_keyPickup1, *camSecondRoomFrontLock, *lidMachineTwo,
        *keyPickUpLid, *lidMachineThree, *camLaserLeftPuzzle, *lidMachineOne, *Plane, *camThirdRoom, *empLaserBoxA,
        *al1, *al2, *al3, *al4, *al5, *al6, *al7, *al8, *al9, *a1, *a2, *a3, *a4, *a5, *a6, *a7, *a8, *a9, *as1, *as2,
        *as3, *as4, *as5, *as6, *as7, *as8, *as9, *empLaserBoxB, *bs9, *bs8, *bs7, *bs6, *bs5, *bs4, *bs3, *bs2, *bs1,
        *b9, *b8, *b7, *b6, *b5, *b4, *b3, *b2, *b1, *rbb, *bl9, *bl8, *bl7, *bl6, *bl5, *bl4, *bl3, *bl2, *bl1,
        *empLaserBoxC, *cl1, *cl2, *cl3, *cl4, *cl5, *cl6, *cl7, *cl8, *cl9, *lbb, *c1, *c2, *c3, *c4, *c5, *c6, *c7,
        *c8, *c9, *cs1, *cs2, *cs3, *cs4, *cs5, *cs6, *cs7, *cs8, *cs9, *empDoorFirst, *doorFrontLeft, *camSecondRoom,
        *laserHitboxPuzzleOne, *laserHitboxPuzzleTwo, *empDoorRight, *door2Right, *door2Left, *camTempleEnter, *Cube,
        *camMain, *camLaserLeftPuzzleMachine, *laserHitboxPuzzleThree, *empDoorLeft, *door1Left, *door1Right,
        *camPortal, *portalGate, *camThroughPortal, *chestKeyPlaced, *placeKey, *portal, *portalEnergy,
        *item_chestKeyPickup, *smallBallLeft, *ballLaserLeft, *camSmallBallLeft, *noteRock, *pot5, *pot5_1, *pot5_2,
        *pot5_3, *pot5_4, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot8, *pot8_1,
        *pot8_2, *pot8_3, *pot8_4, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot27, *pot27_1, *pot27_2, *pot27_3, *note1;

    // Member order matters where `Level18` pairs lists by index: a beam visits a board's targets
    // in list order, and with a single list of locks switch j opens member j. The light masks
    // count from member 1 too: `a1CorrectMask` is true at indexes 0, 2, 3, 4 and 8, so it asks for
    // parts 1, 3, 4, 5 and 9.
    static inline ElementList blList, fclList, bigBallBoardLeftPassLockList, alList, keyPlacedList, bsList,
        rightFrontBoardPassLockList, smallBallBoardRightPassList, LeftFrontBoardPassLockList, pot4_List, bList, cList,
        CubeList, smallBallBoardRightPassLockList, pot6_List, leverList, pot27_List, asList, clList, fblList, csList,
        PlaneList, rightFrontBoardPassList, leftFrontBoardPassList, item_keyPickupList, bigBallBoardLeftPassList,
        bigBallBoardLeftPassLockSwitchList, pot7_List, LeftFrontBoardPassLockSwitchList, bigBallBoardRightPassLockList,
        rightFrontBoardPassLockSwitchList, smallBallBoardLeftPassList, noteList, smallBallBoardRightPassLockSwitchList,
        aList, potList, pot5_List, bigBallBoardRightPassList, pot8_List;

    // The scene's `boundAs` searches this table for a whole path or its last dotted part, takes
    // the first match and throws if there is none. For "al1" in "empLaserBoxA.al1", 16 - 3 - 1 =
    // 12 is the index of the dot, so it matches. Two paths with the same last part would both
    // resolve to the earlier entry.
    static const Bindings bindings;

    // Static, so it can't be virtual: a function of the same name in a derived class would hide
    // it, not override it.
    static void initLevel();
};

} // namespace tolvane
