/*
 * Holds level 41's scene objects as static members, so that its rules and its scene share one set
 * without an instance. The pointers begin as null and the lists empty; initLevel() fills both,
 * pointers first, and has to run before either is used.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 41, in the order of its save, and their numbered families as lists.
class LevelBase41 : public LevelBase {
public:
    // Being static storage, these start as null, and their addresses are fixed, which lets the
    // binding table be a constant.
    static inline Element *camGateAction, *pillarRotator, *columnRight, *note3, *holderRight2, *p1_1, *p1_2, *p1_3,
        *p1_4, *p1_5, *p1_6, *p1_7, *p1_8, *holderRight, *p8, *p7, *p6, *p5, *p4, *p3, *p2, *p1, *buttonsBlocker,
        *note2, *pot07, *pot07_3, *pot07_2, *pot07_1, *pot06, *pot06_3, *pot06_2, *pot06_1, *pot05, *pot05_3, *pot05_2,
        *pot05_1, *pot04, *pot04_1, *pot04_2, *pot04_3, *pot03, *pot03_4, *pot03_3, *pot03_2, *pot03_1, *pot02,
        *pot02_3, *pot02_2, *pot02_1, *pot01, *pot01_3, *pot01_2, *pot01_1, *portalZoom, *camPortalThrough, *camPortal,
        *empPuzzle, *empHint, *camTempleLeftZoom, *camTempleRightZoom, *Empty12, *wheelLid, *drawer, *item_portalKey,
        *item_portalKeyPlaced, *wheelLidCenter, *chestZoom, *camTempleInsideChest, *templeDoorZoom, *camTempleInside,
        *camFinalDoor, *templeZoom, *templeLeftZoom, *templeRightZoom, *camTemple, *templeZoom1, *overBridge2Zoom,
        *camIce2, *camIce1, *overBridgeZoom, *bridgeZoom, *camBeforeBridge, *camDoor1, *Empty, *doorEntrance,
        *handleLeft, *handleLeftZoom, *iceBlock2, *iceBlock1, *handleRight, *handleRightZoom, *templeDoors, *p2aB2,
        *portalKeyHit, *zadnji, *portalGate, *note1;

    // Copies of the pointers above, in the order of their numbers and not of the save.
    static inline ElementList camDoorList, templeZoomList, EmptyList, pot03_List, camIceList, p1_List, pot02_List,
        pot04_List, pot06_List, p2aBList, pList, potList, noteList, iceBlockList, holderRightList, pot01_List,
        pot07_List, pot05_List;

    // Defined in the source file; the scene's builder reads the same table.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
