/*
 * Holds the shared state of level 44 as static members, so one set of element pointers and lists
 * serves the whole program and no object is needed. The scene builder in Scene44.cpp places its
 * props under these same names and receives the bindings when it creates the Scene. Its accent
 * conditions keep references to some of the pointers and read them later, so they follow whatever
 * is bound at that moment.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 44, in the order of its save, and their numbered families as lists.
class LevelBase44 : public LevelBase {
public:
    // The prefixes of a board do not agree with each other: p1ButtonsHolder carries the p3b
    // buttons and the empP3 cells, p2ButtonsHolder the p1b buttons and empP2, p3ButtonsHolder the
    // p2b buttons and empP1. A button's charges set its suffixes, so p2b1 with three has _h1 to
    // _h3 and _mover1 to _mover3; the one exception is p1b4, whose light is p1b14h1. Pointers
    // start null, and the accent conditions read bridge1, bridge2, doorTower and note3Hider
    // without a null check, so these must be bound before a condition runs.
    static inline Element *note3Hider, *note3, *note2, *camWindowsPuzzleAction, *camKey2Action, *p1ButtonsHolder,
        *p3b1_mover2, *p3b1_mover1, *p3Reset, *p3b5_mover2, *p3b5_mover1, *p3b4_mover1, *p3b3_mover1, *p3b2_mover1,
        *empP3_14, *empP3_13, *empP3_9, *empP3_1, *empP3_2, *empP3_12, *empP3_11, *empP3_10, *empP3_6, *empP3_7,
        *empP3_8, *empP3_5, *empP3_4, *empP3_3, *p3b1, *p3b1_h1, *p3b1_h2, *p3b5, *p3b5_h2, *p3b5_h1, *p3b4, *p3b4_h1,
        *p3b3, *p3b3_h1, *p3b2, *p3b2_h1, *p2ButtonsHolder, *p1b2, *p1b2_h1, *p1b4_mover1, *p1b2_mover1, *p1b1_mover1,
        *p1b3_mover1, *empP2_7, *empP2_3, *empP2_2, *empP2_1, *empP2_5, *empP2_8, *empP2_6, *empP2_4, *p1b4, *p1b14h1,
        *p1b3, *p1b3_h1, *p1b1, *p1b1_h1, *rings2MoverZoom, *camRingsMover, *rings2Mover, *p2Hider, *p3ButtonsHolder,
        *portalKeyHider, *p2Reset, *empP1_21, *p2b9_mover1, *p2b8_mover1, *p2b7_mover1, *p2b7_mover2, *p2b6_mover1,
        *p2b5_mover1, *p2b4_mover1, *p2b3_mover2, *p2b3_mover1, *p2b2_mover1, *p2b1_mover3, *p2b1_mover2, *p2b1_mover1,
        *empP1_24, *empP1_25, *empP1_19, *empP1_10, *empP1_9, *empP1_4, *empP1_3, *empP1_2, *empP1_1, *empP1_14,
        *empP1_17, *empP1_16, *empP1_23, *empP1_18, *empP1_15, *empP1_22, *empP1_20, *empP1_11, *empP1_12, *empP1_13,
        *empP1_8, *empP1_7, *empP1_6, *empP1_5, *p2b4, *p2b4_h1, *p2b3, *p2b3_h1, *p2b3_h2, *p2b2, *p2b2_h1, *p2b1,
        *p2b1_h1, *p2b1_h3, *p2b1_h2, *p2b8, *p2b8_h1, *p2b9, *p2b9_h1, *p2b5, *p2b5_h1, *p2b7, *p2b7_h1, *p2b7_h2,
        *p2b6, *p2b6_h1, *p1Reset, *note2Rock, *po7, *pot7_3, *pot7_2, *pot7_1, *camPuzzle3Action, *camPuzzle3_3,
        *camPuzzle3_2, *puzzle3_3Zoom, *puzzle3_2Zoom, *camPuzzle3Choose, *p3Holder_2, *p3Ring3, *p3Ring4, *p3Holder_1,
        *empP3Laser4, *empP3Laser5, *empP3Laser3, *empP3Laser1, *p3Ring2, *p3Ring1, *empP3Laser2, *empP3Laser6,
        *empP3Laser8, *empP3Laser7, *p3Holder_3, *p3Ring5, *p3Ring6, *p2GoToZoom, *p2RightZoom, *camPuzzle2Action,
        *camPuzzle2_2, *p2Holder_2, *p2Holder_1, *empP2Laser5, *empP2Laser6, *empP2Laser4, *p2Ring4, *p2Ring3,
        *empP2Laser2, *p2Ring1, *p2Ring2, *empP2Laser1, *empP2Laser3, *empRings2Wall, *RightPanelZoom, *templePanelZoom,
        *camPuzzle1Action, *bridgeCrossZoom, *camPkey, *leverRings2, *camPortal, *portalZoom, *camLaddersTop,
        *camLaddersVia1, *goUpZoom, *camTowerDoor, *towerZoom, *doorTower, *puzzle3_1Zoom, *camPuzzle3_1,
        *camAcrossBridge2, *acrossBridge2Zoom, *camp2Via, *p2LeftZoom, *Plane, *camKey2, *camStartVia,
        *templeDoorInsideZoom, *camTempleInsideDoor, *camPuzzle2_1, *doorTempleIn, *windowsZoom, *camWindowsPuzzle,
        *temple1InsideZoom, *camTempleInside, *camTempleFront, *camAcrossBridge1, *bridge1Zoom, *laser1Zoom, *startZoom,
        *camBridge1, *camMain, *camPuzzle1, *p1Holder, *empLaser1Static2, *empP1Laser4, *empP1Laser1, *p1Ring2,
        *p1Ring1, *empP1Laser2, *Cube, *bridge2, *bridge1, *portalHolder, *camThroughPortal, *portalKeyPlace,
        *item_PortalKey, *camChoose1, *doorLeft, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot3, *pot3_1, *pot3_2, *pot3_3,
        *pot5, *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *portalGate, *portalKeyPlaced,
        *zadnji, *note1;

    // Similar names are separate families: empP1_List belongs to the cells of a board,
    // empP1LaserList to the points of a beam. Being static, the lists outlive a single run of the
    // level, and whatever they hold stays until it is replaced.
    static inline ElementList p2b4_hList, p3b5_hList, p2b9_hList, p2b3_hList, camPuzzleList, p2b8_moverList,
        p1b1_moverList, p2RingList, p2b2_moverList, p2Holder_List, empP1LaserList, p1b4_moverList, empP2LaserList,
        pot1_List, camBridgeList, p1b3_moverList, p1b1_hList, p3b4_moverList, p2b5_hList, p2b8_hList, empP1_List,
        p3b2_moverList, p1RingList, pot6_List, p1b2_hList, p2bList, p2b4_moverList, pot3_List, p3b2_hList,
        p2b1_moverList, p3b1_hList, camPuzzle2_List, camLaddersViaList, p2b2_hList, empLaser1StaticList, empP3_List,
        p3b4_hList, camKeyList, empP2_List, p3b5_moverList, p2b7_hList, empP3LaserList, pot5_List, p2b6_hList,
        p2b1_hList, p1bList, p3Holder_List, p2b7_moverList, noteList, camChooseList, pot7_List, leverRingsList,
        p3b3_moverList, p1b14hList, p2b6_moverList, p3bList, p1b3_hList, bridgeList, poList, p3b1_moverList, p3RingList,
        p2b3_moverList, p2b9_moverList, camPuzzle3_List, p1b2_moverList, p2b5_moverList, potList, p3b3_hList,
        camAcrossBridgeList;

    // A bound name may be a bare name or a path through its holder. The scene's boundAs accepts
    // both, so p1b1 matches a path ending in .p1b1, but not a longer name that merely ends in the
    // same letters.
    static const Bindings bindings;

    // Works without an instance, so a second start meets the same pointers and lists as the first.
    static void initLevel();
    /// The numbered families, from the bound elements.
    static void makeLists();
};

} // namespace tolvane
