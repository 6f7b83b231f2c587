/*
 * Gives level 49's rules their handles on the objects that the scene builder places. The builder
 * passes the binding table to its Scene and places objects by string name, while Level49 derives
 * from this class and uses the same names as members in its zoom and item tables. All of it is
 * static, so there is one shared set and no instance is needed. The pointers have to be bound
 * before the lists are gathered from them and before a rule follows one.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 49, in the order of its save, and their numbered families as lists.
class LevelBase49 : public LevelBase {
public:
    // Null until bound, as statics without an initialiser. The number in a name, not the place in
    // this declaration, tells where a part sits: p0b6 stands before p0b5 here, yet it is row 1,
    // column 2 of its keypad, since 1 * 3 + 2 + 1 = 6. The columnb keys count from the bottom row,
    // so the top left one is columnb13: (3 - 0) * 4 + 0 + 1. An empRP number is a cell plus one,
    // but a moverRP number is the tile plus one, whichever cell that tile starts on.
    static inline Element *camButtonsLeftZoom, *buttonsLeftZoom, *camButtonsRightZoom, *buttonsRightZoom, *note3Hider,
        *note3, *camAnimationStart, *note2, *pot11, *pot11_3, *pot11_2, *pot11_1, *blockerColumn, *emplidPuzzle2,
        *lidPuzzle2, *lid2Lever, *lid2LeverZoom, *portalColumn, *portalDownerPlaced, *pot3, *pot3_1, *pot3_2, *pot3_3,
        *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *portalGate, *portalKeyPlaced, *zadnji, *portalKeyPlace,
        *emplidPuzzle1, *lidPuzzle1, *lid1Lever, *lid1LeverZoom, *item_PortalDowner, *portalDownerPlace, *doorStart,
        *ButtonGrid2, *p0b1, *p0b2, *p0b3, *p0b6, *p0b5, *p0b4, *p0b7, *p0b8, *p0b9, *buttonPuzzle1Holder, *ButtonGrid1,
        *p1b9, *p1b8, *p1b7, *p1b4, *p1b5, *p1b6, *p1b3, *p1b2, *p1b1, *doorStartZoom, *camPortalInside,
        *camPortalClose, *portalZoom, *camLeftLeftAction, *overLeftZoom, *KeyThrone, *doorKeyLeft, *camLeftTop,
        *camLeftInsideVia2, *camLeftInsideVia1, *tLeftTopZoom, *tLeftPuzzleLeftZoom, *tLeftPuzzleRightZoom,
        *tLeftColumnRightZoom, *tLeftColumnLeftZoom, *empCamColumnRight, *camColumnRight, *camColumnRightAction,
        *columnRight, *columnb13, *columnb14, *columnb16, *columnb15, *columnb11, *columnb12, *columnb10, *columnb9,
        *columnb5, *columnb6, *columnb8, *columnb7, *columnb3, *columnb4, *columnb2, *columnb1, *camRightRight,
        *empCamColumnLeft, *camColumnLeft, *camLeftLeft, *buttonPanel3, *pTLb1, *pTLb2, *pTLb3, *pTLb4, *pTLb8, *pTLb7,
        *pTLb6, *pTLb5, *pTLb9, *pTLb10, *pTLb11, *pTLb12, *pTLb16, *pTLb15, *pTLb14, *pTLb13, *cellingLeft,
        *camLeftTopVia1, *camLeftTopVia2, *camLeftInside, *templeLeftUpZoom, *camLeftVia, *camDoorLeft, *camLeft,
        *canCellingAction2, *doorKey1, *camRightInsideVia1, *camRightInsideVia2, *camRightTop, *rotPuzzle3Holder,
        *moverRP3_7, *moverRP3_8, *moverRP3_9, *empRP3_7, *empRP3_8, *empRP3_9, *empRP3_6, *empRP3_5, *empRP3_4,
        *moverRP3_6, *moverRP3_5, *moverRP3_4, *moverRP3_1, *moverRP3_2, *moverRP3_3, *empRP3_1, *empRP3_2, *empRP3_3,
        *rotatorRP3_5, *rotatorRP3_9, *rotatorRP3_4, *rotatorRP3_10, *rotatorRP3_2, *rotatorRP3_1, *rotatorRP3_3,
        *rotatorRP3_8, *rotatorRP3_11, *rotatorRP3_12, *rotatorRP3_7, *rotatorRP3_6, *canCellingAction1,
        *camRightInsideAction, *rightPuzzleHider, *leftPuzzleHider, *tRightInsideUpZoom, *tRightInsideRZoom,
        *tRightInsideLZoom, *camRightInsideP2, *camRightInsideP1, *rotPuzzle2Holder, *empRP2_4, *empRP2_3,
        *rotatorRP2_4, *rotatorRP2_2, *moverRP2_2, *moverRP2_3, *moverRP2_1, *moverRP2_4, *empRP2_1, *empRP2_2,
        *rotatorRP2_1, *rotatorRP2_3, *rotPuzzle1Holder, *moverRP1_2, *empRP1_3, *empRP1_2, *empRP1_1, *moverRP1_3,
        *moverRP1_1, *rotatorRP1_2, *rotatorRP1_1, *camRightInside, *camRightTopVia2, *camRightTopVia1,
        *templeRightUpZoom, *bigDoorLeft1, *leveBigDL1, *bigDoorLeft2, *leveBigDL2, *bigDoorRight2, *leveBigDR2,
        *overRightZoom, *bigDoorRight1, *leveBigDR1, *leverPuzzleLeft, *camRightVia, *camDoorRight, *camRight,
        *buttonPuzzle2Holder, *p2b13, *p2b14, *p2b15, *p2b16, *p2b12, *p2b11, *p2b10, *p2b9, *p2b5, *p2b6, *p2b7, *p2b8,
        *p2b4, *p2b3, *p2b2, *p2b1, *centerRightZoom, *centerLeftZoom, *portalKeysZoom, *camPortal, *camSquare,
        *camStairsVia2, *startTopZoom, *bridgeLeft, *cellingRight, *bridgeRight, *camDoor1, *camStairsVia1, *Plane,
        *Cylinder, *Cube, *Text, *item_PortalKey, *pot05, *pot05_1, *pot05_2, *pot05_3, *pot06, *pot06_1, *pot06_2,
        *pot06_3, *pot07, *pot07_1, *pot07_2, *pot07_3, *pot2, *pot2_1, *pot2_2, *pot2_3, *note1;

    // Families differ in size: p0bList and p1bList belong to keypads of 3 by 3 keys, p2bList,
    // pTLbList and columnbList to ones of 4 by 4. Code that needs a key by row and column has
    // Level49::keypadKeys for it, and boardElements does the same for the boards.
    static inline ElementList pot11_List, rotatorRP3_List, moverRP1_List, pTLbList, pot07_List, leveBigDLList, noteList,
        doorKeyList, empRP3_List, p1bList, bigDoorRightList, potList, bigDoorLeftList, pot6_List, emplidPuzzleList,
        camStairsViaList, empRP2_List, pot2_List, buttonPanelList, empRP1_List, rotatorRP1_List, pot05_List,
        lidPuzzleList, ButtonGridList, canCellingActionList, columnbList, camDoorList, moverRP3_List,
        camLeftInsideViaList, leveBigDRList, camRightInsidePList, camLeftTopViaList, pot06_List, rotatorRP2_List,
        pot3_List, camRightInsideViaList, camRightTopViaList, p2bList, moverRP2_List, p0bList;

    // Scene names are plain strings, some put together at run time, such as "lidPuzzle" + "1", so
    // the compiler does not notice when a renamed member and its scene name part ways.
    static const Bindings bindings;

    // Works on the shared static members, so it is called without an object.
    static void initLevel();
    /// Gathers the numbered families of the bound elements.
    static void makeLists();
};

} // namespace tolvane
