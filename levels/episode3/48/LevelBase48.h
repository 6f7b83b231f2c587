/*
 * Holds the state of level 48 as one program-wide set of static pointers and lists, so code
 * reaches a scene object by field name and needs no instance. The scene builder works from the
 * same names: it places objects under strings such as "snow1" or "camTop", and for the studs and
 * bricks it gets the string back from the field through the bindings. Control runs in one
 * direction, from bound fields to lists: buildLists reads the pointers, so they have to be set
 * before it runs. Because the storage is static, what one run of the level leaves here stays until
 * something overwrites it.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 48, in the order of its save, and their numbered families as lists.
class LevelBase48 : public LevelBase {
public:
    // Being static, these pointers are null until something assigns them, and being inline, they
    // are one shared set however many sources include the header. Each name needs its own star,
    // since one without it would declare an Element rather than a pointer. The spellings are used
    // as they stand in the scene's strings, which the compiler does not check against the fields,
    // so a rename has to reach both. Near twins are distinct: basemenMiddletZoom leads from the
    // lift to the gallery, badementMiddleZoom from the halls to the lever. A prefix does not
    // settle the board either, as p4show3_1 is a rivet on newP4Holder but p4show3_3 on
    // newP5Holder.
    static inline Element *camActionUp, *note1, *empGearRight, *gearRight, *pot11, *pot11_3, *pot11_2, *pot11_1, *pot16,
        *pot16_4, *pot16_3, *pot16_2, *pot16_1, *pot13, *pot13_3, *pot13_2, *pot13_1, *pot14, *pot14_4, *pot14_3,
        *pot14_2, *pot14_1, *pot15, *pot15_3, *pot15_2, *pot15_1, *pot10, *pot10_3, *pot10_2, *pot10_1, *zoomMain,
        *camPuz5Action, *newP5Holder, *p6show3_Right6, *p6show3_Left6, *p6show3_Left2, *p6show3_Right1, *p6show3_Right2,
        *p6show3_Right5, *p6show3_Right4, *p6show3_Right3, *p6show3_Left3, *p6show3_Left4, *p6show3_Left5,
        *p6show3_Left7, *p6show3_Bot7, *p6show3_Bot6, *p6show3_Bot5, *p6show3_Bot4, *p6show3_Top6, *p6show3_Top5,
        *p6show3_Top4, *p6show3_Bot1, *p6show3_Bot2, *p6show3_Bot3, *p6show3_Top3, *p6show3_Top2, *p6show3_Top1,
        *p6show3_Right7, *p4show3_3, *newP5_20, *newP5_19, *newP5_18, *newP5_17, *newP5_16, *newP5_21, *newP5_22,
        *newP5_23, *newP5_24, *newP5_25, *newP5_15, *newP5_14, *newP5_13, *newP5_12, *newP5_11, *newP5_6, *newP5_7,
        *newP5_8, *newP5_9, *newP5_10, *newP5_5, *newP5_4, *newP5_3, *newP5_2, *p6show3_Top7, *newP5_1, *p6show3_Left1,
        *newP4Holder, *p4show3_Right6, *p4show3_Right5, *p4show3_Left5, *p4show3_Left6, *p4show3_Left4, *p4show3_Left3,
        *p4show3_Left2, *p4show3_Right4, *p4show3_Right3, *p4show3_Right2, *p4show3_Right1, *p4show3_Top6,
        *p4show3_Bot5, *p4show3_Bot4, *p4show3_Bot3, *p4show3_Bot2, *p4show3_Bot1, *p4show3_Top3, *p4show3_Top2,
        *p4show3_Top1, *p4show3_Top5, *p4show3_Top4, *p4show2_1, *p4show3_Left1, *p4show3_2, *p4show3_1, *newP4_21,
        *newP4_22, *newP4_23, *newP4_24, *newP4_25, *newP4_11, *newP4_12, *newP4_13, *newP4_14, *newP4_15, *newP4_20,
        *newP4_19, *newP4_18, *newP4_17, *newP4_16, *newP4_6, *newP4_7, *newP4_8, *newP4_9, *newP4_10, *newP4_5,
        *newP4_4, *newP4_3, *newP4_2, *newP4_1, *p4show3_Bot6, *camViaLever, *doorLift, *leftTopPlacement, *keyPlaced,
        *item_Key, *Cube, *bottomHider, *camRightVia0, *rightHelpZoom, *letHelpZoom, *camTowersAction, *camGateAction,
        *camDoorRightVia12, *camThroughPortal, *rotatorKey1, *rotatorKey2, *rightRiser, *empHelp4, *rotatorKeyHint4,
        *empHelp3, *rotatorKeyHint3, *empHelp2, *rotatorKeyHint2, *empHelp1, *rotatorKeyHint1, *item_PortalKeyPickup,
        *keyLockerRightZoom, *camRightbasement, *keyLockerZoom, *camLeftbasement, *towerUpZoom, *goLiftZoom,
        *camMiddleBasement, *camRightViaUp2, *camRightViaUp1, *camRightViaUp3, *camLeftVia3, *camLeftVia2, *camLeftVia1,
        *doorRight, *doorLeft, *camPortal, *portalZoom, *towerLeftZoom, *towerRightZoom, *basemenMiddletZoom,
        *badementMiddleZoom, *camBasementMid, *basementRightZoom, *basementLeftZoom, *camViaBasement, *basementZoom,
        *towerLeft, *p5HintBasement, *p5TetrisHolder, *p5Line1, *lastBlocker1, *empP5_1, *p5Line2, *lastBlocker2, *p5T1,
        *lastBlockerT1, *lastBlockerT2, *empP5_2, *empP5_3, *empP5_4, *empP5_5, *empP5_10, *empP5_9, *empP5_8, *empP5_7,
        *empP5_6, *empP5_21, *empP5_22, *empP5_23, *empP5_24, *empP5_25, *empP5_20, *empP5_19, *empP5_18, *empP5_17,
        *empP5_16, *empP5_15, *empP5_14, *empP5_13, *empP5_12, *empP5_11, *p5Square1, *p5sqr1Click, *p5Square2,
        *p5sqr2Click, *p5Square3, *p5sqr3Click, *camLeftLever, *camRightlever, *p4TetrisHolder, *p4Square3,
        *p4sqr3Click, *p4Square2, *p4sqr2Click, *p4Square1, *p4sqr1Click, *empP4_11, *empP4_12, *empP4_13, *empP4_14,
        *empP4_15, *empP4_16, *empP4_17, *empP4_18, *empP4_19, *empP4_20, *empP4_25, *empP4_24, *empP4_23, *empP4_22,
        *empP4_21, *empP4_6, *empP4_7, *empP4_8, *empP4_9, *empP4_10, *empP4_5, *empP4_4, *empP4_3, *empP4_2, *p4T2,
        *r8blocker1, *r8blocker2, *p4Line, *r6blocker1, *p4T1, *r7blocker2, *r7blocker1, *empP4_1, *p4HintBasement,
        *leverBottom, *item_GearPickup, *gearPlace, *gearMiddlePlaced, *gearLeft, *camDoorRightVia2, *camDoorRightVia1,
        *camDoorRight, *camRightVia2, *elevator, *camElevator, *leverElevatorHolder, *note3Hider, *note3,
        *leverElevator, *leverLiftZoom, *doorRight1, *p1TetrisHolder, *Cylinder, *empP1_9, *empP1_8, *empP1_7, *empP1_4,
        *empP1_5, *empP1_6, *empP1_3, *empP1_2, *empP1_1, *p1Square, *sliderClick1, *p1L, *r1blocker2, *r1blocker1,
        *upMiddleZoom, *upRightZoom, *upLeftZoom, *camTop, *camIceVia3, *camIceVia2, *camIceVia1, *snowMove, *snow1,
        *snow2, *snow3, *plankZoom, *camPlank, *doorTower2, *newP3Holder, *p3Show1_Bot4, *p3Show1_Top4, *p3Show1_Right4,
        *p3Show1_Right3, *p3Show1_Left4, *p3Show1_Left3, *p3Show1_Right2, *p3Show1_Right1, *p3Show1_Left2,
        *p3Show1_Left1, *p3Show1_Top1, *p3Show1_Top2, *p3Show1_Top3, *p3Show2_2, *p3Show2_1, *p3Show1_Bot1,
        *p3Show1_Bot2, *p3Show1_Bot3, *newP3_13, *newP3_14, *newP3_15, *newP3_16, *newP3_12, *newP3_11, *newP3_10,
        *newP3_9, *newP3_5, *newP3_6, *newP3_7, *newP3_8, *newP3_4, *newP3_3, *newP3_2, *newP3_1, *camPuzzle3,
        *camDoor2InsideVia2, *camDoor2InsideVia1, *item_Plank, *afterPlankZoom, *camStairsBrokenVia, *plankPlace,
        *plankPlaced, *camStairsBroken, *floor1Zoom, *camTowerDoor1Via, *leftTowerDoorZoom, *doorLeft1, *newP1Holder,
        *p1Show1_2, *p1Show1_1, *newP1_9, *newP1_3, *newP1_6, *newP1_5, *newP1_2, *newP1_8, *newP1_7, *newP1_1,
        *newP1_4, *camPuzzle1, *p3TetrisHolder, *camActionBottom2, *p3Line, *r4blocker1, *p3T, *r5blocker1, *r5blocker2,
        *p3Square1, *sliderClick4, *empP3_1, *p3Square2, *sliderClick5, *empP3_2, *empP3_3, *empP3_4, *empP3_8,
        *empP3_7, *empP3_6, *empP3_5, *empP3_13, *empP3_14, *empP3_15, *empP3_16, *empP3_12, *empP3_11, *empP3_10,
        *empP3_9, *camTetris3, *p3TetrisHint, *p2TetrisHolder, *camActionBottom1, *empP2_9, *empP2_10, *empP2_11,
        *empP2_12, *empP2_16, *empP2_15, *empP2_14, *empP2_13, *empP2_5, *empP2_6, *empP2_7, *empP2_8, *empP2_4,
        *empP2_3, *empP2_2, *p2L1, *r2blocker1, *r2blocker2, *p2L2, *r3blocker2, *r3blocker1, *p2Square2, *sliderClick3,
        *empP2_1, *p2Square1, *sliderClick2, *p2TetrisHint, *camTetris2, *leverHolder, *camBasement, *doorPuzzleTop,
        *camPuzzle5, *camGear, *camPuzzle2, *camPuzzle4, *Plane, *camStart, *camStartVia2, *camMain, *camRightVia1,
        *goUpRightZoom, *goUpLeftZoom, *camUp3, *camUp2, *camUp1, *doorTower1, *newP2Holder, *p1Show1_Left1,
        *p1Show1_Right1, *p1Show1_Right2, *p2Show2_Bot2, *p2Show2_Bot1, *p2Show2_Top1, *p2Show2_Top2, *p2Show2_1,
        *newP2_4, *newP2_1, *newP2_7, *newP2_8, *newP2_2, *newP2_5, *newP2_6, *newP2_3, *newP2_9, *p1Show1_Left2,
        *empHandle2Holder, *handle2Base, *handle2door1, *handle2door2, *portalKeyPlace, *pot6, *pot6_1, *pot6_2,
        *pot6_3, *pot6_4, *portalGate, *portalKeyPlaced, *zadnji, *note2;

    // A list is named after its fields with the final digits replaced by List: pot16 belongs with
    // potList, but pot16_4 with pot16_List. The number in a field's name is no sure index, because
    // families need not start at one or run without gaps: camRightVia starts at 0, camTetris at 2,
    // and camDoorRightVia has 1, 2 and 12. Some families have a single member, such as doorLeft1.
    // On the boards the numbers do carry a position, counted from one along the rows from the top
    // left: on a board five wide, newP5_8 is cell 7 from zero, so row 1, column 2.
    static inline ElementList pot16_List, r5blockerList, pot15_List, newP4_List, p4show3_LeftList, camActionBottomList,
        p6show3_RightList, pot10_List, camTetrisList, p3Show1_TopList, lastBlockerTList, camDoorRightViaList,
        p2Show2_BotList, r8blockerList, p5TList, p5SquareList, p3Show1_RightList, empP5_List, empHelpList,
        r1blockerList, r3blockerList, p4show3_BotList, doorTowerList, p6show3_BotList, empP3_List, p1Show1_List,
        p3Show1_BotList, p2Show2_List, camUpList, empP4_List, p6show3_LeftList, newP3_List, p4TList, p4SquareList,
        doorLeftList, p1Show1_RightList, r7blockerList, newP5_List, p4show3_RightList, p2Show2_TopList, empP2_List,
        doorRightList, r2blockerList, r6blockerList, newP1_List, p3SquareList, empP1_List, p5LineList, p2LList,
        lastBlockerList, p4show3_TopList, pot14_List, potList, pot11_List, camPuzzleList, camRightViaUpList,
        p6show3_TopList, p4show3_List, rotatorKeyList, pot6_List, newP2_List, p2SquareList, snowList, camRightViaList,
        camStartViaList, p3Show2_List, p4show2_List, noteList, r4blockerList, pot13_List, p1Show1_LeftList,
        sliderClickList, camIceViaList, camLeftViaList, handle2doorList, camDoor2InsideViaList, p3Show1_LeftList,
        rotatorKeyHintList;

    // Only declared here, so it needs exactly one definition in a source file. The scene is
    // constructed with the level's bindings, and the scene code then asks for the path of a field,
    // passing the field by reference, and keeps what follows the last dot as the object's name. A
    // path "a.b.p3Line" thus gives "p3Line", and a path without a dot is kept whole, because the
    // failed search plus one wraps to 0. The last part of a path therefore has to match the string
    // under which other scene code places or looks up that object.
    static const Bindings bindings;

    // Static like the fields it shares a class with, so it is called without an object and cannot
    // be virtual. The order against buildLists matters: lists gathered before the pointers are set
    // would be made from nulls or from an earlier run's values, and pointers changed afterwards
    // call for the lists to be built again.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
