/*
 * Holds one shared set of static pointers to a level's scene objects, through which the puzzle
 * logic and the scene builder reach the same things. The derived Level33 builds its tables of
 * beams, caskets and views from references to these pointers, and the scene builder passes the
 * bindings to its Scene before it places objects under matching names. As all of it is static,
 * there is one set for the whole program, not one for each level object.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 33, in the order of its save, and their numbered families as lists, each in the order
/// of its numbers.
class LevelBase33 : public LevelBase {
public:
    // Null until something assigns them, since statics without an initialiser start at zero.
    // Level33's tables keep references to these pointers, not copies, so they see whatever is
    // assigned later. The scene code even finds a target's rule by comparing the address of the
    // pointer itself, so each must stay a distinct variable. The order here is not numeric:
    // RightPuzzle7 comes before RightPuzzle1.
    static inline Element *item_wheelTriPlace, *hitter2, *item_laserKey2, *item_laserKeyPlaced4, *item_laserKeyPlaced3,
        *item_laserKeyPlaced1, *item_laserKeyPlaced2, *note2, *note1, *pot15, *pot15_3, *pot15_2, *pot15_1, *ballAHit,
        *note3Lid, *waterfallGO1, *laserZoom, *camMain, *item_wheelTriPickup, *item_wheelSquarePickup, *goBackStartZoom,
        *empDoorYard, *doorYard, *empTriTutorial, *midPuzzle2, *midPuzzle4, *midPuzzle3, *midPuzzle1, *Circle,
        *camPortalFinish, *camTempleDoorMiddleAction, *camLeftLaserVia, *camBallCVia, *Cube, *Plane,
        *camTempleDoorRightAction, *camTempleDoorLeftAction, *ballDHitframe2, *ballDHitframe1, *ballCHitframe2,
        *ballCHitframe1, *ballMiddleframe4, *ballMiddleframe3, *ballMiddleframe2, *ballMiddleframe1, *ballbhitframe1,
        *ballBHitframe, *empballMiddleLid, *ballMiddleLid, *empballBLid, *ballBLid, *empballCLid, *ballCLid,
        *empballDLid, *ballDLid, *empballALid, *ballALid, *laserKeySlot2, *laserKeySlot1, *laserKeySlot3,
        *laserKeySlot4, *empRightInsideBox, *rightInsideBoxLid, *item_laserKey3, *empLeftInsideBox, *item_keyPlaced,
        *item_keyPlace, *leftInsideBoxLid, *ballD, *ballDCenter, *camBallD, *ballDLaser, *ballDcollider,
        *ballMiddleFrontZoom, *ballDFrontZoom, *ballCFrontZoom, *ballBFrontZoom, *ballAFrontZoom, *camBallMiddleFront,
        *ballMiddleHit4, *ballMiddleHit3, *ballMiddleHit2, *ballMiddleHit1, *camBallDFront, *camBallCFront,
        *camBallBFront, *ballDHitRight, *ballDHitLeft, *ballCHitLeft, *ballCHitRight, *ballBHitRight, *ballBHitLeft,
        *ballaframe, *camBallAFront, *item_gateKeyPickup, *templeDoorLeftInsideZoom, *templeDoorRightInsideZoom,
        *item_keyPickup, *item_laserKey4, *item_laserKey1, *camTempleDoorRightInside, *camTempleDoorLeftInside,
        *camGate, *gateZoom, *camTempleDoorMiddle, *camTempleDoorRight, *camTempleDoorLeft, *templeDoorMiddleZoom,
        *templeDoorRightZoom, *templeDoorLeftZoom, *camTempleEnter, *templeEnterZoom, *camTempleFront, *templeFrontZoom,
        *ballBZoom, *ballAZoom, *ballCZoom, *ballDZoom, *ballA, *ballAcollider, *ballACenter, *ballALaser, *camBallA,
        *ballC, *ballCCenter, *ballCLaser, *camBallC, *ballCcollider, *Puzzle, *empCenterGate, *CenterGate,
        *empTempleMirror, *empRightGate, *RightGate, *empTriPuzzleHard, *RightPuzzle7, *RightPuzzle4, *RightPuzzle2,
        *RightPuzzle8, *RightPuzzle9, *RightPuzzle6, *RightPuzzle5, *RightPuzzle3, *RightPuzzle1, *empLeftGate,
        *LeftGate, *empTriPuzzleEasy, *LeftPuzzle1, *LeftPuzzle3, *LeftPuzzle5, *LeftPuzzle6, *LeftPuzzle9,
        *LeftPuzzle8, *LeftPuzzle2, *LeftPuzzle4, *LeftPuzzle7, *waterfallLeft, *ballB, *ballBcollider, *ballBCenter,
        *ballBLaser, *camBallB, *item_portalKeyPlaced, *Portal, *portalKeyHit, *prednji, *zadnji,
        *item_wheelSquarePlace, *note3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot88, *pot88_1, *pot88_2, *pot88_3, *pot29,
        *pot29_1, *pot29_2, *pot29_3, *pot33, *pot33_1, *pot33_2, *pot33_3, *pot35, *pot35_1, *pot35_2, *pot35_3,
        *pot45, *pot45_1, *pot45_2, *pot45_3, *pot12, *pot12_1, *pot12_2, *pot12_3, *pot48, *pot48_1, *pot48_2,
        *pot48_3, *pot14, *pot14_1, *pot14_2, *pot14_3, *pot14_4, *pot36, *pot36_1, *pot36_2, *pot36_3, *pot35_4,
        *hitter1;

    // Indices count from 0 but names from 1. Slot index 1, which ball A's beam needs, is therefore
    // laserKeySlot2, and the fixed tile 1 of the left board is LeftPuzzle2.
    static inline ElementList ballMiddleframeList, waterfallGOList, midPuzzleList, ballMiddleHitList, hitterList,
        ballDHitframeList, pot48_List, item_laserKeyList, pot14_List, pot12_List, LeftPuzzleList,
        item_laserKeyPlacedList, pot36_List, pot3_List, pot88_List, ballCHitframeList, RightPuzzleList,
        laserKeySlotList, pot29_List, pot45_List, pot15_List, noteList, potList, pot33_List, pot35_List,
        ballbhitframeList;

    // Spelling and case matter: the builder places "ballBHitframe" and "ballbhitframe1" as two
    // different posts. Rename a field together with its string there.
    static const Bindings bindings;

    // Static, so it is not overridden by Level33, whose own init has a different name and does not
    // hide it.
    static void initLevel();
};

} // namespace tolvane
