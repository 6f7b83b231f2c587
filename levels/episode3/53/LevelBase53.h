/*
 * The level's elements are kept as static pointers and lists that its static methods share without
 * an instance. They start out null or empty, and initLevel() fills them through the bindings,
 * pointers first and lists after. Until then no element may be reached through them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 53, in the order of its save, and their numbered families as lists.
class LevelBase53 : public LevelBase {
public:
    // Being static, these are null from program start until registration. The tables in the
    // derived level keep references to some of them, so a pointer set later is seen there without
    // rebuilding the table.
    static inline Element *snowRov2, *snowRov1, *explode2, *explode3, *explode1, *note3Hider, *note3,
        *camTempleDoorAction, *camTempleDoor, *column3MoveZoom, *column3MidZoom, *camMover3, *camMover2,
        *column2MidZoom, *column2MoveZoom, *camMover1, *column1MoveZoom, *camBone2, *camBone1, *column1, *column2,
        *column3, *Cube, *portalZoom, *camTempleInside, *templeInsideZoom, *bonePuzzleZoom, *camP1Via1, *camMawVia1,
        *camP3Action, *empBonesP1, *empBone12, *bone12, *empBone11, *bone11, *empBonesP2, *empBone22, *bone22,
        *empBone21, *bone21, *empBones3, *empBone32, *bone32, *empBone31, *bone31, *boneWithKey, *item_portalKey,
        *explodeBones, *keyPickup, *empP1, *p1, *empP1Reset, *p1Reset, *empP1Buttons, *p1b4slot, *p1b4, *p1b3slot,
        *p1b3, *p1b2slot, *p1b2, *p1b1slot, *p1b1, *p1hintDoor, *p1handle, *empP3, *p3, *p3handle, *p3hintDoor,
        *empP3Buttons, *p3b11slot, *p3b11, *p3b10slot, *p3b10, *p3b9slot, *p3b9, *p3b1slot, *p3b1, *p3b2slot, *p3b2,
        *p3b3slot, *p3b3, *p3b4slot, *p3b4, *p3b6slot, *p3b6, *p3b7slot, *p3b7, *p3b8slot, *p3b8, *p3b5slot, *p3b5,
        *empP3Reset, *p3Reset, *empP2, *p2, *p2handle, *p2hintDoor, *empP2Buttons, *p2b1slot, *p2b1, *p2b2slot, *p2b2,
        *p2b3slot, *p2b3, *p2b4slot, *p2b4, *p2b6slot, *p2b6, *p2b7slot, *p2b7, *p2b8slot, *p2b8, *p2b5slot, *p2b5,
        *empP2Reset, *p2Reset, *camPortal, *column1MidZoom, *camP2Action, *camP1Action, *camTempleOutsideVia1,
        *camTempleOutside, *camObstacle2Via1, *camObstacle2Via2, *camP1, *p1Zoom, *camP2, *p2Zoom, *p3Zoom, *camP3,
        *templeOutsideZoom, *obstacle3Zoom, *obstacle2Zoom, *camBonePuzzle, *camObstacle3, *camObstacle2, *camMaw,
        *mawZoom, *camMain, *empTempleDoor, *templeDoor, *placeKey, *camPortalFinish, *gate, *portalGate,
        *portalKeyPlaced, *zadnji, *pot2, *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot5, *pot5_1,
        *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *note2, *pot6_3, *pot6_4, *note1;

    // Most lists start at number 1, but some start higher or skip numbers, so check the assignment
    // in initLevel() before turning a number into an index.
    static inline ElementList camBoneList, pot2_List, camMoverList, p1bList, noteList, camP1ViaList, camMawViaList,
        camTempleOutsideViaList, pot5_List, empBonesList, empBoneList, camObstacle2ViaList, potList, pList, pot3_List,
        snowRovList, empBonesPList, columnList, pot6_List, p2bList, camObstacleList, boneList, empPList, explodeList,
        p3bList, camPList;

    // It stores where each pointer lives, so registration can write through it although the table
    // itself is const.
    static const Bindings bindings;

    // Call this before anything else in a level's start; running it again assigns the lists
    // afresh.
    static void initLevel();
};

} // namespace tolvane
