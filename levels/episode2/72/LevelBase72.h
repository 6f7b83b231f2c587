/*
 * Gives the level's code direct access to its scene objects through one program-wide set of static
 * pointers. The scene builder receives the bindings when it constructs the scene, and the stroke
 * and lever methods use the pointers by name. Those methods dereference them straight away, so the
 * pointers must be filled before any of them runs.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the lamp temple, in the order of its save, and their numbered families as lists.
class LevelBase72 : public LevelBase {
public:
    // Static storage starts these as null. The names follow those the scene places; a C++ name
    // cannot hold a dot, so `lHold1_handleFw` is the counterpart of `lHold1.handleFw`. Board
    // layouts fix how far the numbers run: the second board has 30 cells, 7 of them blocks, which
    // gives `p2Light1` to `p2Light23` and `p2Block1` to `p2Block7`. Changing a cell there shifts
    // these counts.
    static inline Element *note2, *alignmentEmpty, *camViaMid, *yardEntranceZoom, *goUpStairsZoom, *stairs3, *camSecret,
        *goSZoom, *note3, *sRight, *sLeft, *camStairs2, *stairs2, *lHold3, *lev3, *lHold3_handleFw, *lHold1,
        *lHold1_handleFw, *lev1, *item_pKey, *goWheelZoom, *doorMid, *dontLeave3_3, *dontLeave3_2, *dontLeave3_1,
        *dontLeave3_8, *int3_1, *int3_2, *int3_8, *int3_5, *int3_6, *int3_7, *int3_4, *int3_3, *dontLeave3_7,
        *dontLeave3_6, *dontLeave3_5, *dontLeave3_4, *camWheel, *camWheelVia, *portalHolder, *camPortalVia, *camPortal,
        *camPortalFinish, *Portal, *portalKeyHit, *prednji, *zadnji, *item_portalKeyPlaced, *p3Hider, *camViaRight,
        *camViaLeft, *dontLeave2, *dontLeave3, *dontLeave4, *dontLeave1, *camPuzzle3, *p3Holder, *p3Background,
        *p3Light17, *p3Light22, *p3Light24, *p3Block6, *p3Light23, *p3Block5, *p3Light2, *p3Block1, *p3Light10,
        *p3Block3, *p3Light18, *p3Light3, *p3Light7, *p3Light11, *p3Light15, *p3Light19, *p3Light4, *p3Block2,
        *p3Light12, *p3Block4, *p3Light20, *p3Light5, *p3Light8, *p3Light13, *p3Light16, *p3Light21, *p3Light1,
        *p3Light6, *p3Light9, *p3Light14, *camActionStairsRight, *camKey3, *camStairsBottomRight, *downRightUpZoom,
        *stairsHider2, *downLeftUpZoom, *placeKey3Zoom, *p2Zoom, *goDownZoom, *camRightVia2, *camRightVia1,
        *camDoorRightYard, *goP1Zoom, *camYardLeft, *yardMidZoom, *yardRightZoom, *yardLeftZoom, *item_pickup3,
        *item3Placed, *camItem3, *camStairsBottomLeft, *camActionStairs1, *camPuzzle2, *p2Holder, *p2Background,
        *p2Light12, *p2Light9, *p2Light6, *p2Light1, *p2Light18, *p2Light14, *p2Light11, *p2Light8, *p2Light5,
        *p2Light17, *p2Block6, *p2Block4, *p2Block2, *p2Light4, *p2Block7, *p2Light13, *p2Light10, *p2Light7, *p2Light3,
        *p2Light16, *p2Block5, *p2Block3, *p2Block1, *p2Light2, *p2Light20, *p2Light21, *p2Light22, *p2Light23,
        *p2Light19, *p2Light15, *stairsHider1, *stairsRight, *stairsLeft, *camMiddleDown, *Cube, *doorYardRight,
        *item2Placed, *placeKeyDoor2, *placeKey3, *camPuzzle1, *p1Holder, *p1Background, *p1Light8, *p1Light5,
        *p1Light6, *p1Light7, *p1Light4, *p1Light3, *p1Light2, *p1Light1, *p1Light9, *p1Light10, *p1Light11, *p1Light12,
        *p1Light16, *p1Light15, *p1Light14, *p1Light13, *item_2, *p1Hider, *camInt2_3, *camInt2_2, *Cylinder,
        *goEntranceZoom, *bottomInt1Zoom, *camDoorBig, *camInt2, *doorBig2, *dontLeave2_4, *dontLeave2_3, *dontLeave2_2,
        *dontLeave2_1, *int2_5, *int2_4, *int2_1, *int2_2, *int2_3, *i1Hider, *item_1, *doorBig1, *placeKeyDoor,
        *item1Placed, *int1_3, *int1_4, *int1_1, *int1_2, *camInt1, *rightHintBottomZoom, *camMain, *dooryLeft, *lHold2,
        *lev2, *lHold2_handleFw, *stairs1, *camStairs1, *note1, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot39, *pot39_1,
        *pot39_2, *pot39_3, *pot42, *pot42_1, *pot42_2, *pot42_3, *pot43, *pot43_1, *pot43_2, *pot43_3, *pot47,
        *pot47_1, *pot47_2, *pot47_3, *pot49, *pot49_1, *pot49_2, *pot49_3, *pot54, *pot54_1, *pot54_2, *pot54_3,
        *pot64, *pot64_1, *pot64_2, *pot64_3, *pot67, *pot67_1, *pot67_2, *pot67_3, *pot8, *pot8_1, *pot8_2, *pot8_3;

    // Each name is a family's shared prefix followed by `List`, which tells `dontLeaveList` from
    // `dontLeave2_List`. The pointers above are not declared in numeric order (`p1Light8` comes
    // before `p1Light1`), so that order must not be used to pair lamps with `lit` entries by
    // index.
    static inline ElementList placeKeyDoorList, pot39_List, p3LightList, camKeyList, dontLeave2_List, p2BlockList,
        pot1_List, camStairsList, levList, pot54_List, camActionStairsList, camRightViaList, p1LightList, camItemList,
        dontLeave3_List, potList, int3_List, p2LightList, camPuzzleList, pot8_List, pot64_List, int2_List, pot49_List,
        placeKeyList, int1_List, pot43_List, p3BlockList, item_List, camIntList, pot67_List, noteList, pot47_List,
        lHoldList, dontLeaveList, stairsList, item_pickupList, doorBigList, pot42_List, camInt2_List, stairsHiderList;

    // Only declared here, so it needs exactly one definition in a source file. The scene is
    // constructed with it.
    static const Bindings bindings;

    // Being static, it cannot override a virtual method; a derived class that declares the same
    // name hides this one and has to call it by its qualified name.
    static void initLevel();
};

} // namespace tolvane
