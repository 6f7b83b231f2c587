/*
 * Keeps the level's scene objects as one static set of pointers and gathers the numbered ones into
 * lists, so that the rules can reach a button or a cell's spot by its index. Level43 derives from
 * this class and uses the names directly in its tables of items, zooms and boards. The order of
 * work matters: the pointers have to be set first, the lists are built from them, and a board of
 * shapes takes its button lists from those. Being static, all of this is shared state and needs no
 * level object.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 43, in the order of its save, and their numbered families as lists.
class LevelBase43 : public LevelBase {
public:
    // Each pointer is null until it is bound, since static storage starts zeroed. Level43's board
    // table stores references to the shape pointers, not their values, so it may be built before
    // they are set, but a piece must be bound by the time it is read. The declaration order does
    // not follow the numbers: the fourth board's spots run 1 to 4, then 8 down to 5, so code that
    // walks a row needs the list.
    static inline Element *note3Hider, *camNote3Action, *note3Zoom, *camNote3, *camt2InsideLeftAction, *t2OpenZoom,
        *t1OpenZoom, *empIceRight, *ice8, *ice7, *ice6, *ice5, *empIceLeft, *ice12, *ice11, *ice10, *ice9,
        *emptyMiddleIce, *ice1, *ice2, *ice3, *ice4, *temple2HZoom, *camHLever, *snowFlyZoom, *snowH2, *snowH3, *snowH1,
        *camStart, *item_portalKey, *portalKeyPlace, *camInsideLeftAction, *lever2Gate3Area, *temple3InsideZoom,
        *camPortalGo, *gateTemple3, *lever2Gate3, *lever2Gate3Place, *lever1Gate3, *lever1Gate3Place, *camTemple3Door,
        *camTemple3AcVia, *camTemple3AcVia2, *camTemple3AcVia1, *acrossTemple3Zoom, *pentaPlaced, *camt2InsideRight,
        *t2InsideRightZoom, *empP4Holder, *p4Base, *p4Fingers, *p4Triangle, *p4Circle, *p4bLeft1, *p4bLeft2, *p4bLeft3,
        *p4bLeft4, *p4bTop1, *p4bTop2, *p4bTop3, *p4bTop4, *p4bRight4, *p4bRight3, *p4bRight2, *p4bRight1, *p4bBot4,
        *p4bBot3, *p4bBot2, *p4bBot1, *p4T, *empP4spot1, *empP4spot2, *empP4spot3, *empP4spot4, *empP4spot8,
        *empP4spot7, *empP4spot6, *empP4spot5, *empP4spot9, *empP4spot10, *empP4spot11, *empP4spot12, *empP4spot16,
        *empP4spot15, *empP4spot14, *empP4spot13, *t3HandleZoom, *camHandle3, *empHandle3Holder, *handle3Base,
        *item_Penta, *handle3door1, *handle3door2, *empP3Holder, *p3Base, *empP3spot13, *empP3spot14, *empP3spot15,
        *empP3spot16, *empP3spot12, *empP3spot11, *empP3spot10, *empP3spot9, *empP3spot5, *empP3spot6, *empP3spot7,
        *empP3spot8, *empP3spot4, *empP3spot3, *empP3spot2, *empP3spot1, *p3T, *p3bBot1, *p3bBot2, *p3bBot3, *p3bBot4,
        *p3bRight1, *p3bRight2, *p3bRight3, *p3bRight4, *p3bTop4, *p3bTop3, *p3bTop2, *p3bTop1, *p3bLeft4, *p3bLeft3,
        *p3bLeft2, *p3bLeft1, *p3Circle, *p3Triangle, *p3Fingers, *camt2InsideLeft, *camTemple2LeftDoor,
        *t2InsideLeftZoom, *camTemple2Inside, *empDoorT2Right, *doorT2Right, *empDoorT2left, *doorT2left,
        *temple2InsideZoom, *empGateTemple2, *gateTemple2, *lever1Gate2, *lever2Gate2, *camTemple2Door,
        *camTemple2DoorVia3, *camTemple2DoorVia2, *camTemple2DoorVia1, *temple2UpZoom, *camTemple2Base,
        *camTemple2AcVia3, *camTemple2AcVia2, *camTemple2AcVia1, *acrossTemple2Zoom, *squareHit, *squarePlaced,
        *t1HandleZoom, *camHandle2, *empDoorT1Right, *doorT1Right, *t1PuzzleLeftZoom, *empDoorT1left, *doorT1left,
        *empHandle2Holder, *handle2Base, *item_Square, *handle2door2, *handle2door1, *empP2Holder, *iceFall7, *iceFall2,
        *iceFall6, *iceFall3, *iceFall4, *iceFall5, *iceFall1, *crack2, *crack3, *crack1, *p2Base, *item_Key2,
        *empP2spot1, *empP2spot7, *empP2spot8, *empP2spot9, *empP2spot6, *empP2spot5, *empP2spot3, *empP2spot2,
        *p2Fingers, *p2bBot2, *p2bBot3, *p2bBot1, *p2bRight3, *p2bRight1, *p2bRight2, *p2bTop2, *p2bTop1, *p2bTop3,
        *p2bLeft1, *p2bLeft3, *p2Circle, *p2Triangle, *p2bLeft2, *empP2spot4, *p2BaseDown, *empP1Holder, *p1Base,
        *empP1spot4, *empP1spot3, *empP1spot2, *empP1spot1, *p1Triangle, *p1Circle, *p1bTop2, *p1bTop1, *p1bRight1,
        *p1bLeft1, *p1bLeft2, *p1bBot1, *p1bBot2, *p1bRight2, *camt1InsideRightVia, *camt1InsideLeftVia,
        *camt1InsideRight, *camt1InsideLeft, *t1InsideRightZoom, *t1InsideLeftZoom, *temple1InsideZoom,
        *camTemple1Inside, *gateTemple1, *lever1Gate1, *lever2Gate1, *camTemple1Door, *camTemple1AcVia3,
        *camTemple1AcVia2, *camTemple1AcVia1, *acrossTemple1Zoom, *item_Triangle, *trianglePlaced, *camLookTemple3,
        *squareBase, *squareDoor, *leverSquare, *triangleHit, *leverTriangle, *pentaBase, *pentaHit, *leverPenta,
        *pentaDoor, *camLookTemple1, *camLookTemple2, *rotator3Zoom, *rotator1Zoom, *rotator2Zoom, *Empty555, *Empty,
        *templeZoom, *camTempleVia, *camTemple, *camLanterns, *Roundcube, *Cylinder, *Cube, *Plane, *camBridgeAction,
        *OBJECTS, *bridgeZoom, *camBridge, *camMenu, *lanternZoom, *camMain, *triangleDoor, *snowPile,
        *camThroughPortal, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot1, *pot1_1,
        *pot1_2, *pot1_3, *pot1_4, *pot4, *pot4_1, *pot4_2, *pot4_3, *note2, *note3, *note1, *pot5, *pot5_1, *pot5_2,
        *pot5_3, *portalGate, *portalKeyPlaced, *zadnji;

    // For the boards, a position in a list carries meaning. Top and bottom buttons are indexed by
    // column, left and right ones by row, and each entry is dereferenced, so a list needs one
    // bound button per line: three in each of the second board's. Spots go row by row, so on that
    // board column 1 of row 2 is index 2 * 3 + 1 = 7.
    static inline ElementList noteList, lever2GateList, p4bTopList, camNoteList, p2bRightList, pot1_List,
        camTemple1AcViaList, pot4_List, p2bBotList, camTemple3AcViaList, p3bRightList, camTemple2DoorViaList,
        p3bLeftList, p2bTopList, p1bLeftList, p3bTopList, pot6_List, item_KeyList, pot3_List, empP1spotList,
        gateTempleList, empP2spotList, p1bTopList, p4bRightList, empP3spotList, p1bRightList, empGateTempleList,
        potList, p4bBotList, iceFallList, iceList, camLookTempleList, p3bBotList, camTemple2AcViaList, crackList,
        p2bLeftList, empP4spotList, snowHList, camHandleList, EmptyList, pot5_List, p1bBotList, lever1GateList,
        p4bLeftList, handle2doorList, handle3doorList;

    // Only declared here; the one definition belongs in a source file, so static initialisers
    // elsewhere cannot count on it being built before them.
    static const Bindings bindings;

    // Not virtual: Level43's init and initState are separate functions and do not override it.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
