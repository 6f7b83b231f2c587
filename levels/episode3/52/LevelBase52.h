/*
 * Gives level 52 one program-wide set of named element pointers, so that game logic can reach a
 * scene object by a field and not by a search. The scene builder places objects under strings
 * spelt like these fields and hands its Scene the binding table, which is the meeting point of the
 * two. From the single pointers the numbered families are then gathered into lists, so the
 * pointers have to be set before the lists are built. Everything is static: the state belongs to
 * the class, no instance is needed, and a second run of the level meets the same variables.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 52, in the order of its save, and their numbered families as lists.
class LevelBase52 : public LevelBase {
public:
    // Static storage makes every pointer null until something assigns it, so code that runs before
    // that must not follow one. The one type covers props, views, zooms and vias alike, and a name
    // is no sure guide: camt1InsideLeftVia is built with scene.view, camt1InsideRightVia with
    // scene.via. Declaration order is not numeric order either, as riserP1_8 comes before
    // riserP1_7. The number is what carries meaning: riserP1_5 is built at k = 4, where 4 % 3 and
    // 4 / 3 are both 1, so both offsets are 0 and it stands in the middle of its board.
    static inline Element *camLaserTower, *portal2Zoom, *camPrePortal, *note1, *camInsideLeftAction, *portalKeyHit,
        *camPortalThrough, *portalZoom, *camPortal, *note2Hider, *pot22, *pot22_3, *pot2_2, *pot22_1, *pot11, *pot11_1,
        *pot11_2, *pot11_3, *pot44, *pot44_3, *pot44_2, *pot44_1, *pot33, *pot33_3, *pot33_2, *pot33_1,
        *laserDoorHolder, *laserSecondDoorSphere, *laserDoorBig, *camOutVia0, *camPuzzle3Action, *reset5Hider,
        *reset4Hider, *reset3Hider, *reset2Hider, *reset1Hider, *empBoxes, *column4, *column3, *column2, *column1,
        *goTopDoorZoom, *camBigDoor, *doorEnd, *camRightVia0, *item_keyBell, *placeKeyBell, *keyBellDoorPlaced,
        *doorBell, *bellBell, *hint2TopGoZoom, *canHintBack2, *hint1TopGoZoom, *goRotators2Zoom, *riserp2Holder,
        *riserP2_5, *riserP2_4, *riserP2_6, *riserP2_3, *riserP2_1, *riserP2_2, *riserP2_9, *riserP2_7, *riserP2_8,
        *empRiser2CamCrane, *camRisers2, *camViaInsideTop, *camTopKey, *goRotatorsZoom, *goRotators1Zoom,
        *keyMidTopZoom, *camTopIn, *camInsideTop, *goInTopZoom, *empRiserCamCrane, *camRisers1, *camActionRot,
        *canHintBack, *riserp1Holder, *riserP1_8, *riserP1_7, *riserP1_9, *riserP1_2, *riserP1_1, *riserP1_3,
        *riserP1_6, *riserP1_4, *riserP1_5, *empHandle3Holder, *handle3Base, *handle3door2, *handle3door1,
        *empDoorTempleInRight, *doorTempleInRight, *empDoorTempleLeft, *doorTempleLeft, *goTempleYardZoom,
        *camTempleInsideVia, *camTempleInside, *doorOutTemple, *p5Holder, *p5Dropper34, *p5Dropper29, *p5Dropper30,
        *p5Dropper27, *p5Dropper25, *p5Dropper24, *p5Dropper23, *p5Dropper21, *p5Dropper20, *p5Dropper15, *p5Dropper5,
        *p5Dropper18, *p5Dropper17, *p5Dropper16, *p5Dropper11, *p5Dropper6, *p5Dropper1, *p5Solution15, *p5Solution4,
        *p5Solution6, *p5Solution13, *p5Solution2, *empP5_30, *empP5_36, *empP5_24, *empP5_6, *empP5_18, *empP5_12,
        *empP5_42, *empP5_54, *empP5_48, *empP5_43, *empP5_49, *empP5_37, *empP5_7, *empP5_13, *empP5_1, *empP5_19,
        *empP5_31, *empP5_25, *p5Dropper31, *p5Dropper12, *p5Dropper19, *p5Solution7, *p5Dropper26, *p5Solution12,
        *p5Solution14, *p5Solution9, *p5Dropper3, *p5Dropper8, *empP5_9, *empP5_15, *empP5_3, *empP5_21, *empP5_34,
        *empP5_35, *empP5_33, *empP5_27, *p5Solution10, *p5Dropper4, *p5Dropper10, *empP5_11, *empP5_10, *empP5_4,
        *empP5_5, *empP5_17, *empP5_16, *empP5_22, *empP5_23, *p5eset, *empP5_29, *empP5_28, *empP5_26, *empP5_32,
        *empP5_20, *empP5_2, *empP5_14, *empP5_8, *empP5_38, *empP5_50, *empP5_44, *empP5_46, *empP5_47, *empP5_41,
        *empP5_40, *empP5_45, *empP5_51, *empP5_53, *empP5_52, *empP5_39, *p5Solution8, *p5Solution11, *p5Solution1,
        *p5Solution5, *p5Solution3, *p5Dropper13, *p5Dropper9, *p5Dropper7, *p5Dropper2, *p5Dropper14, *p5Dropper33,
        *p5Dropper28, *p5Dropper32, *p5Dropper22, *secretZoom, *leftPuzzleRot2, *startLefttRotator2, *leftPuzzleRot3,
        *startLefttRotator3, *leftPuzzleRot1, *startLefttRotator1, *rightPuzzleRot2, *startRightRotator2,
        *rightPuzzleRot3, *startRightRotator3, *rightPuzzleRot1, *startRightRotator1, *camGates, *camBridge2,
        *startClick3Zoom, *camBridge3, *camBridge1, *startClick2Zoom, *startClick1Zoom, *camBridge, *camStartVia1,
        *Empty, *camBellDoor, *camLaddersVia2, *camLaddersVia1, *bellInZoom, *camBellVia2, *camBellVia1, *Plane,
        *goBellZoom, *camBell, *towerRotoZoom, *note2Button, *camGrabbers, *empR1, *r1, *rG11, *rG1, *empR2, *r2, *rG22,
        *rG2, *empR3, *r3, *rG33, *rG3, *r4, *towerInLaserZoom, *towerInZoom, *camTowerOutVia, *camTowerInterior,
        *camTowerVia, *towerZoom, *walkway0Zoom, *doorOutside, *p4Holder, *p4Dropper8, *p4Dropper10, *p4Dropper6,
        *p4Dropper3, *p4Dropper1, *p4Dropper5, *p4Dropper2, *p4Dropper4, *p4Dropper7, *p4Dropper11, *p4Dropper12,
        *p4Dropper22, *p4Dropper18, *p4Dropper16, *p4Dropper13, *p4Dropper19, *p4Solution10, *p4Solution8, *p4Solution9,
        *p4Solution6, *p4Solution7, *p4Solution5, *empP4_11, *empP4_2, *empP4_1, *empP4_3, *empP4_7, *empP4_10,
        *empP4_9, *empP4_5, *empP4_6, *empP4_8, *empP4_4, *empP4_12, *empP4_32, *empP4_28, *empP4_36, *empP4_24,
        *empP4_16, *empP4_20, *empP4_18, *empP4_17, *p4reset, *empP4_21, *empP4_22, *empP4_26, *empP4_25, *empP4_33,
        *empP4_34, *empP4_30, *empP4_29, *p4Dropper14, *p4Dropper15, *p4Dropper20, *p4Solution3, *empP4_19, *empP4_15,
        *empP4_13, *empP4_14, *empP4_23, *empP4_35, *empP4_27, *empP4_31, *p4Dropper9, *p4Dropper17, *p4Dropper21,
        *p4Solution4, *p4Solution2, *p4Solution1, *camOutVia4, *camOutVia1, *camOutVia2, *camPuzzle4, *camOutVia3,
        *camTowerOut, *walkway2Zoom, *walkway1Zoom, *upStairs2Zoom, *upStairsStartZoom, *camUp2, *camUpVia2, *camUpVia1,
        *camUp1, *camSmallLeftInside, *puzzle3Zoom, *camPuzzle3, *p3Holder, *p3Solution1, *p3Solution2, *p3Solution3,
        *p3Solution5, *p3Dropper10, *p3Dropper8, *p3Dropper6, *p3Dropper4, *p3Dropper2, *p3Dropper1, *empP3_15,
        *empP3_12, *empP3_18, *empP3_9, *empP3_2, *empP3_1, *empP3_3, *empP3_6, *p3Solution4, *p3Dropper9, *p3Dropper7,
        *p3Dropper3, *p3Dropper5, *empP3_13, *empP3_14, *empP3_17, *empP3_16, *empP3_10, *empP3_11, *empP3_8, *empP3_7,
        *p3reset, *empP3_4, *empP3_5, *templeSideWindowsZoom, *templeSideInZoom, *camWindowsInside,
        *doorTempleSideInterior, *camTempleInsideSmall, *item_tri, *triPlace, *triPlaced, *camTempleSideFront,
        *camTempleSideVia2, *camTempleSideVia1, *templeSideZoom, *doorTempleSide1, *p2Holder, *p2Solution1,
        *p2Solution3, *p2Solution2, *p2Dropper2, *empP2_2, *empP2_1, *p2reset, *empP2_3, *empP2_4, *empP2_6, *empP2_5,
        *empP2_9, *empP2_10, *empP2_8, *empP2_7, *p2Dropper3, *p2Dropper1, *p2Dropper4, *p2Dropper5, *p2Solution4,
        *p1Holder, *p1Solution1, *p1Solution2, *p1Solution3, *p1Solution4, *p1Dropper4, *p1Dropper3, *p1Dropper1,
        *p1Dropper2, *empP1_5, *empP1_6, *empP1_8, *empP1_7, *empP1_3, *empP1_4, *empP1_2, *empP1_1, *p1Reset,
        *t1InsideGoZoom, *empCamCenter, *camColumn, *columnCenterZoom, *Cylinder, *doorReciver2, *templeFrontZoom,
        *doorTempleFront, *portalRiser, *item_portalKey, *item_portalKeyPlaced, *camPortalKey, *portalHolder,
        *portalKeyLever, *doorSecretStatic, *doorSecret4, *doorSecret3, *doorSecret2, *doorSecret1, *camDoorSecret,
        *topBridgeZoom, *camLaddersUp2, *insideLaddersZoom, *camLaddersUp1, *startUpZoom, *camRightDoor, *camRightVia,
        *courtRightZoom, *camStartMidVia, *startLeftHolder, *camPuzzleStartLeft, *startLeftInsideZoom,
        *startRightInsideZoom, *camPuzzleStartRight, *startRightHolder, *camFrontLeft, *camFrontRight, *camStart,
        *startMidZoom, *startRightZoom, *startLeftZoom, *camFrontal, *largeGateMid, *gateStartRight, *gateFront,
        *blocker, *Cube, *blocker3, *camCentral, *b, *a, *centerZoom, *camCourt, *camMain, *Sage_Statue, *camHandle2,
        *camt1InsideLeft, *camt1InsideLeftVia, *camt1InsideRight, *camt1InsideRightVia, *camTemple1Door,
        *camTemple1Inside, *empDoorT1left, *doorT1left, *empDoorT1Right, *doorT1Right, *empHandle2Holder, *handle2Base,
        *handle2door1, *handle2door2, *t1HandleZoom, *t1InsideLeftZoom, *t1InsideRightZoom, *t1PuzzleLeftZoom,
        *frontDoorRight, *empShaker1_2, *shaker1_2, *empShaker1_1, *shaker1_1, *doorSecond, *bell, *gateStartLeft,
        *doorReciver, *laserLeftHolder, *laserLeftSphere, *laserBeamLeft, *blocker5, *blocker2, *laserBigHolder,
        *leverLaserLeft, *towerOutDoors, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot1_4, *pot2, *pot2_1, *pot2_3, *pot3,
        *pot3_1, *pot3_2, *pot3_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot5, *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1,
        *pot6_2, *note2, *pot6_3, *pot6_4, *pot8, *pot8_1, *pot8_2, *pot8_3, *pot9, *pot9_1, *pot9_2, *pot9_3, *pot9_4,
        *note3, *portalGate, *zadnji;

    // A list's name is that of its family without the closing number: column1 to column4 give
    // columnList, and riserP1_1 to riserP1_9 give riserP1_List. A position in a list is not the
    // number in a name, since the numbers have gaps: there is no pot7 and no blocker4. Nor does a
    // shared family name promise objects of one kind: r1 to r3 are built as rings, while r4 is the
    // ball at the centre of the innermost one. Nothing in these declarations ties a list to its
    // fields, so setting a pointer does not by itself change a list.
    static inline ElementList p2SolutionList, empRList, camPuzzleList, p4SolutionList, p1DropperList, pot5_List, rGList,
        startRightRotatorList, empP1_List, pot4_List, columnList, p4DropperList, p3DropperList, rList, blockerList,
        pot11_List, camLaddersViaList, empP5_List, camRisersList, pot1_List, empP3_List, pot9_List, empP4_List,
        startLefttRotatorList, handle3doorList, leftPuzzleRotList, riserP2_List, p1SolutionList, camUpViaList,
        camBridgeList, canHintBackList, pot2_List, pot6_List, doorTempleSideList, camOutViaList, p2DropperList,
        camUpList, pot8_List, empShaker1_List, camBellViaList, pot22_List, potList, p5DropperList, doorSecretList,
        camHandleList, empP2_List, rightPuzzleRotList, camRightViaList, camStartViaList, camTempleSideViaList,
        camLaddersUpList, noteList, pot44_List, pot33_List, shaker1_List, riserP1_List, p3SolutionList, doorReciverList,
        handle2doorList, p5SolutionList, pot3_List;

    // Unlike the inline fields above, this is only a declaration and needs exactly one definition
    // in a source file. The scene passes it to the Scene constructor before the first object is
    // placed. Many of the scene's names are put together at run time, such as "column" +
    // std::to_string(k + 1), which gives column1 for k = 0, or "rG" + n + n, which gives rG11 for
    // n = "1". The compiler cannot compare such strings with the fields, so check them by hand
    // when renaming, odd spellings such as startLefttRotator1 included.
    static const Bindings bindings;

    // Being static, this is not dispatched through a LevelBase pointer: the class named in the
    // call decides which version runs. A derived class that declares its own initLevel hides this
    // one, and has to call LevelBase52::initLevel() by its full name if it wants this work done as
    // well. The same holds for buildLists. Order matters between pointers and lists: a list
    // gathered while its fields are still null can only gather nulls, and a pointer replaced
    // afterwards calls for the lists to be built again.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
