/*
 * Gives the code of level 2 one shared set of handles to the objects in its scene. The scene
 * builder passes `bindings` to its `Scene` before it places anything, then places objects under
 * names spelled as the members here, such as `tableCover`. Everything this class declares is
 * static, so there is one set for the whole program.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 2, and their numbered families as lists.
class LevelBase2 : public LevelBase {
public:
    // Static storage makes each pointer null at the start. Numbers in the names count from one,
    // while the scene builder's indices count from zero: bridge 3 is placed as `a4`, and slot 5 as
    // `cb6`. Case counts too, as in `Empty` and `emptyright`.
    static inline Element *camLeftPanelVia, *camSecret, *secretBridge, *note3, *note1, *note2Rock, *emptyright,
        *coverRight, *Empty, *coverLeft, *Cylinder, *Cube, *platform10, *w5, *platform8, *platform5, *stairs2, *a1, *a2,
        *plat1, *camOverview2, *camOverview1, *w4, *doorBlocker, *leftPanel, *cb16, *cb19, *cb15, *cb12, *cb14, *cb18,
        *cb17, *cb13, *cb11, *item_bp6, *cb10, *camLeftPanel, *cb8, *cb7, *cb9, *cb6, *doorPanel, *item_bp1, *item_bp2,
        *item_bp3, *item_bp4, *item_bp5, *cb5, *cb4, *cb3, *cb2, *camRightPanel, *floorInner6, *tableCover, *latch,
        *goInside, *leftWallZoom, *rightWallZoom, *rightPanel, *camRightWall, *camLeftWall, *camTop, *topZoom,
        *camRightIsland, *rightIslandZoom, *leftIslandZoom, *camLeftIsland, *middleStoneZoom, *camMiddleStone,
        *tableZoom, *camTable, *Plane, *a8, *a7, *a6, *a5, *a4, *a3, *a9, *stand, *door1, *camInside, *w1, *w2,
        *platform, *camMenu, *camMain, *stairs, *keyContainer, *keyDoor, *itemKey, *cb1, *portalGate, *camThroughPortal,
        *chestKey, *placeKey, *portal, *portalEnergy, *note2, *pot10, *pot10_1, *pot10_2, *pot10_3, *pot12, *pot12_1,
        *pot12_2, *pot12_3, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot7_4, *pot8, *pot8_1, *pot8_2, *pot8_3;

    static inline ElementList doorList, floorInnerList, wList, platformList, pot8_List, cbList, item_bpList, pot10_List,
        aList, stairsList, noteList, potList, pot12_List, platList, camOverviewList, pot7_List;

    // Not inline, unlike the members above, so exactly one source file must define it.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
