/*
 * Gives level 15 one shared set of handles to its scene objects, singly and gathered into lists.
 * Everything here is static, so there is no per-instance state: whatever writes a handle changes
 * it for all code that reads it. The scene builder places its objects under strings spelled like
 * these members, such as "button1", and passes the bindings to the Scene before it places
 * anything.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 15, and their numbered families as lists.
class LevelBase15 : public LevelBase {
public:
    // Static storage starts each pointer as null, so none may be dereferenced before it has been
    // assigned. The spelling is uneven and must be kept: pot1 goes with pot1_1, but pot4 with
    // pot_4_1.
    static inline Element *note3, *noteRock, *note2, *deviceDCrane, *camDeviceD, *camActionLaserPuzzle,
        *camActionBoard5, *camActionBoard4, *camActionBoard3, *camActionBoard2, *camActionBoard1, *blinkShort4,
        *blinkLong4, *blinkLong2, *blinkShort2, *blinkLong1, *blinkShort1, *down7, *down6, *down5, *down4, *go1,
        *button1, *rotatorHint1, *Cube, *empMachine, *blockerE, *snakeCenter, *keyDoorR, *keyDoorL, *empBoard1, *board1,
        *lblOne, *ss3, *ss2, *ss1, *empBoard2, *lock1, *lblTwo, *board2, *ss6, *ss7, *ss5, *ss4, *empBoard3, *lock2,
        *lblThree, *board3, *ss10, *ss9, *ss8, *empBoard4, *lock3, *lblFour, *board4, *ss14, *ss13, *ss11, *ss12,
        *empBoard5, *lock4, *board5, *ss18, *ss16, *ss17, *ss15, *empGo3, *pillarC, *blockerC, *go3, *button3,
        *rotatorHint3, *item_pie1, *empGo4, *pillarD, *blockerD, *go4, *button4, *rotatorHint4, *item_pie2, *empGo2,
        *pillarB, *flap, *blockerB, *item_pie3, *empGo1, *item_pie4, *camBoard5, *camBoard4, *camBoard3, *camDown3,
        *camBoard1, *camChest, *laserPuzzle, *down8, *down3, *down1, *down2, *camDown8, *camDown7, *camDown6, *camDown5,
        *camDown4, *camBoard2, *camDown2, *camTablePuzzle, *item_pie5, *table, *backRight, *backLeft, *front, *right,
        *left, *camActionDoorOpen, *camDown1, *camDeviceC, *camDeviceB, *camDeviceA, *camFront, *rs9, *b9, *r9, *r8,
        *b8, *rs8, *rs7, *b7, *r7, *r4, *b4, *rs4, *rs5, *b5, *r5, *r6, *b6, *rs6, *rs3, *b3, *r3, *r2, *b2, *rs2,
        *camLaserPuzzle, *rs1, *b1, *r1, *c1, *c4, *c2, *c5, *c3, *closed2, *closed1, *camMain, *camMenu, *chestZoom,
        *portalGate, *camThroughPortal, *chestKey, *placeKey, *portal, *portalEnergy, *item_chestKeyPickup, *go2,
        *rotatorHint2, *button2, *goLongBlinkInactive, *goShortBlinkInactive, *doorOne, *blinkLong3, *blinkShort3,
        *note1, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot12, *pot12_1, *pot12_2, *pot12_3, *pot7, *pot7_1, *pot7_2,
        *pot7_3, *pot7_4, *pot2, *pot2_1, *pot2_2, *pot2_3, *pot4, *pot_4_1, *pot_4_2, *pot_4_3, *pot_4_4, *pot5,
        *pot_5_1, *pot_5_2, *pot_5_3;

    // Positions count from 0 while names count from 1: the scene gives sign 3, the diamond, to
    // "c4". The pointers above are declared out of number order, so take no list order from them.
    static inline ElementList camActionBoardList, goList, pot7_List, ssList, camDownList, empGoList, rotatorHintList,
        empBoardList, cList, pot1_List, pot_5_List, bList, pot12_List, blinkLongList, downList, noteList, potList,
        rsList, blinkShortList, rList, pot_4_List, pot2_List, boardList, lockList, camBoardList, closedList, buttonList,
        item_pieList;

    // Declared without inline, so exactly one source file must define it.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
