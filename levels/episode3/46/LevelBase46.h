/*
 * Gives the level's logic and its scene builder one shared set of static handles to the objects of
 * the scene. `buildLevelScene<46>` passes `bindings` to its `Scene` and places props, views and
 * zooms under names spelled like the pointers here. `Level46` inherits the handles, and its
 * puzzles and conditions reach the objects through them. Since everything is static there is a
 * single set for the program, and the pointers are null until something fills them, so they have
 * to be bound before the lists are built or a condition such as `keyPlaced->visible` is evaluated.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 46, in the order of its save, and their numbered families as lists.
class LevelBase46 : public LevelBase {
public:
    // Numbers within a family follow text order here, so `mine1b10` comes straight after
    // `mine1b1`; position in this declaration is not the stud's number. The scene builder makes
    // many of these names from counters that start at 1: stud index 9 of board 1 becomes
    // `mine1b10`, and pointer index 0 of table 4 becomes `p4bR1` on its pin `empP4bR1`. Searching
    // for the full name may therefore not find where it is placed. Cameras, zooms and bare holders
    // have fields too, and `elevZoom` is one that the builder only declares unseen.
    static inline Element *empP1, *mine1Holder, *mine1b1, *mine1b10, *mine1b11, *mine1b12, *mine1b13, *mine1b14,
        *mine1b2, *mine1b3, *mine1b4, *mine1b5, *mine1b6, *mine1b7, *mine1b8, *mine1b9, *mine1Light1, *mine1Light2_1,
        *mine1Light2_2, *empP2, *mine2Holder, *m2double1_1, *m2double1_2, *m2double2_1, *m2double2_2, *m2Solo1,
        *mine2b1, *mine2b10, *mine2b11, *mine2b12, *mine2b13, *mine2b2, *mine2b3, *mine2b4, *mine2b5, *mine2b6,
        *mine2b7, *mine2b8, *mine2b9, *empP3, *mine3Holder, *m3double1_1, *m3double1_2, *m3Solo1_1, *m3Solo1_2,
        *m3triple1_1, *m3triple1_2, *m3triple1_3, *mine3b1, *mine3b10, *mine3b11, *mine3b12, *mine3b2, *mine3b3,
        *mine3b4, *mine3b5, *mine3b6, *mine3b7, *mine3b8, *mine3b9, *Cube, *Plane, *note3, *note2, *camP1Action,
        *camP2bVia1, *portalKeyPlace, *elevInsideZoom, *bottom1ReverseZoom, *camTower1BottomReverse, *camTowerReverse1,
        *upReverse1Zoom, *camUpReverse2, *camUpReverse, *sRZoom1, *portalZoom, *camMiddle2, *camMiddleVia,
        *goMiddleZoom, *startRightOutZoom, *keyOutTake, *keyInsideTake, *keyHolder2, *keyPlacedStart2, *camBottom2Door,
        *camLadders2Bot, *camLadders2Top, *camLadders2Via, *goInStartLeftZoom, *doorTopSmall, *doorFrontRight,
        *topGoDownZoom, *startPuzzleZoom, *camLaddersTurn, *camLaddersTop, *camLaddersBottom, *camDoorLeft,
        *camTopBridge, *camPuzzleOne, *camDoorRight, *camMiddleDoor, *startRightZoom, *startLeftZoom, *startMidZoom,
        *goInHouse2Zoom, *right1Zoom, *right2Zoom, *goRightZoom, *goLeftZoom, *goElevatorZoom, *goInHouseZoom,
        *camFork0, *doorElevatorFront, *trianglePlaced, *trianglePlace, *empHelper, *p1bZoom, *p1bBoard, *empP1b,
        *camP1b, *empP1bR2, *p1bR2, *empP1bC2, *p1bC2, *empP1bR1, *p1bR1, *empP1bC1, *p1bC1, *camChooseStart, *Empty,
        *camRightDoor, *doorFrontMain, *camMid, *holderElevator, *camElevatorTurn, *camInElevator, *elevator,
        *leverElevator, *empRoomRDoor, *roomRDoor, *keyPlaced, *keyPlace, *empRoomLDoor, *roomLDoor, *handle,
        *roomLItemZoom, *roomRItemZoom, *camRoomLItem, *camRoomRItem, *keyBase, *keyPickup, *triangleItemDoor,
        *item_key, *camRoomRDoor, *houseLDoorZoom, *houseRDoorZoom, *camFork2, *house2, *noteHider, *empP4bBase,
        *p4bBoard, *empP4b, *camP4b, *empP4bR3, *p4bR3, *empP4bR5, *p4bR5, *empP4bR4, *p4bR4, *empP4bR1, *p4bR1,
        *empP4bR2, *p4bR2, *empP4bR7, *p4bR7, *empP4bR6, *p4bR6, *empP4bC5, *p4bC5, *empP4bC2, *p4bC2, *empP4bC1,
        *p4bC1, *empP4bC6, *p4bC6, *empP4bC3, *p4bC3, *empP4bC4, *p4bC4, *camP3bAction, *p4bZoom, *p3bZoom,
        *houseRItemZoom, *houseRZoom, *camHouseRItem, *camHouseR, *camHouseRDoor, *p4bCover, *empDoorHouseR,
        *doorHouseR, *hexPlaced, *hexPlace, *portalKeyBase, *portalKeyPickup, *portalKeyItemDoor, *item_portalKey,
        *p3bBoard, *empP3b, *camP3b, *empP3bR1, *p3bR1, *empP3bR2, *p3bR2, *empP3bC2, *p3bC2, *empP3bC3, *p3bC3,
        *empP3bC1, *p3bC1, *hexBase, *hexPickup, *item_hex, *hexItemDoor, *camDoorElev, *p2bBoard, *p2Bottom, *empP2bR3,
        *p2bR3, *empP2bR2, *p2bR2, *empP2bR1, *p2bR1, *empP2bC1, *p2bC1, *empP2bC2, *p2bC2, *empP2b, *camP2b, *camStart,
        *elevZoom, *p1aZoom, *house1, *camHouseL, *houseLZoom, *camHouseLDoor, *p2aZoom, *p3aZoom, *houseLItemZoom,
        *camHouseLItem, *camP3aAction, *camP3a, *camP2a, *empP2a, *p2aBase, *empDoorHouse1, *doorHouse1, *doorMechBase,
        *doorMech, *doorMechR, *doorMechL, *doorMechRMove, *doorMechLMove, *empP3a, *p3aBase, *p3aCover, *triangleBase,
        *item_triangle, *triangleDoor, *trianglePickup, *doorEntrance, *keyHolder, *item_keyPlacedStart, *camPortal,
        *camPortalThrough, *portalKeyPlaced, *portalGate, *zadnji, *pot47, *pot47_1, *pot47_2, *pot47_3, *pot6, *pot6_1,
        *pot6_2, *pot6_3, *pot6_4, *pot2, *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot5, *pot5_1,
        *pot5_2, *pot5_3, *note1;

    // A family's numbers need not start at 1 or be unbroken: there is a `camFork0` and a
    // `camFork2` but no `camFork1`, so do not take a number less one as a list position. Nor is a
    // family of lamps always one ring: `m3Solo1_1` is the first ring of board 3 and `m3Solo1_2`
    // its fourth. Use `Level46::mineLamps` for the lamps of a ring.
    static inline ElementList empP1bCList, camUpReverseList, doorHouseList, p1bRList, m3double1_List, potList,
        sRZoomList, p2bCList, pot6_List, pot2_List, m3triple1_List, keyPlacedStartList, pot3_List, m2double2_List,
        m2SoloList, empP2bCList, mine3bList, pot5_List, p2bRList, empP4bCList, mine1bList, houseList, p4bCList,
        m3Solo1_List, mine1Light2_List, empP3bRList, noteList, camTowerReverseList, empDoorHouseList, empP3bCList,
        camMiddleList, empP1bRList, p3bRList, camForkList, keyHolderList, mine1LightList, camP2bViaList, p1bCList,
        empP4bRList, empPList, pot47_List, p3bCList, p4bRList, mine2bList, empP2bRList, m2double1_List;

    // Unlike the inline fields above, this is only declared here and needs exactly one definition
    // in a source file.
    static const Bindings bindings;

    // Static, so `Level46::init` does not override it; the two are separate functions, each called
    // by its own name.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
