/*
 * Holds the shared state of level 45 as static members: one pointer for each scene object, lists
 * that group the numbered ones, and a table of bindings. The pointers start out null and have to
 * be set before the lists are built from them. The scene code spells the same names as strings
 * when it places its objects, so the two sides have to agree letter for letter. Being static, all
 * of this exists once per program and not once per level object.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 45, in the order of its save, and their numbered families as lists.
class LevelBase45 : public LevelBase {
public:
    // Static storage makes each pointer null until it is assigned. Every name needs its own star,
    // since one without it would declare an Element instead of a pointer. Before renaming a field,
    // look for names that the scene joins at run time: "p1Stick" + n gives p1Stick1 to p1Stick4,
    // which a search for p1Stick3 does not find.
    static inline Element *pot1, *pot1_3, *pot1_2, *pot1_1, *empKeyDoor, *keyDoor, *keyBase, *keyPlaced, *camP4Via1,
        *portalZoom, *camGroundVia1, *groundZoom, *p4Zoom, *Plane, *empP2a, *p2aBoard, *p2aCover, *p2aDoor, *empP2aB1,
        *p2aB1, *empP2aB2, *p2aB2, *empP2aR, *p2aR, *p2aToken7, *p2aToken7Test, *p2aToken6, *p2aToken6Test, *p2aToken5,
        *p2aToken5Test, *p2aToken4, *p2aToken4Test, *p2aToken3, *p2aToken3Test, *p2aToken2, *p2aToken2Test, *p2aToken1,
        *p2aToken1Test, *camBalconyVia3, *camBalconyVia4, *jump1Zoom, *camFork5, *p1Zoom, *camPortal, *empW1, *item_w1,
        *pick2Spot, *pick1Spot, *camP4, *p5Zoom, *camP3Via1, *p3Zoom, *camP5, *p5Base, *empW1n2, *empP5Door, *p5Door1,
        *p5Door3, *p5Door2, *p5Door4, *empP5Stick2, *p5Stick2, *p5Pull2, *empP5Stick3, *p5Stick3, *p5Pull3,
        *empP5Stick1, *p5Stick1, *p5Pull1, *empP5Stick4, *p5Stick4, *p5Pull4, *item_w1n2, *camFork5Via1, *camFork5Via2,
        *camGround, *p2aZoom, *camP2a, *fork5Zoom, *camFork3, *camPick2Spot, *pick2SpotZoom, *camPick1Spot,
        *pick1SpotZoom, *camWallDescent, *wallDescentZoom, *fork2Zoom, *pick2Placed, *p2Zoom, *camFork2, *camBalcony,
        *camBalconyVia1, *rockInteract, *balconyZoom, *camFork1, *rocksZoom, *fork1Zoom, *empP1a, *p1aBoard,
        *empP1aToken3, *p1aToken3, *empP1aToken2, *p1aToken2, *empP1aToken1, *p1aToken1, *p3Frame, *empP3, *empP3Stick1,
        *p3Stick1, *p3Pull1, *empP3Stick3, *empP3Stick2, *p3Stick4, *p3Stick3, *p3Slot31, *p3Slot32, *p3s31w1, *p3s32w1,
        *p3s32w3, *p3s31w3, *p3Stick2, *p3Slot21, *p3s22w1, *p3s21w1, *p3s21w3, *p3s22w3, *p3Slot22, *p3Board,
        *p2aRewardPickup, *item_key, *camP2, *p2Frame, *empP2, *p2Stick3, *p2Slot31, *p2Slot32, *p2s31w1, *p2s32w1,
        *p2s32w3, *p2s31w3, *p2Stick2, *p2Pull2, *p2Stick1, *p2s11w3, *p2s12w3, *p2s12w1, *p2s11w1, *p2Slot12,
        *p2Slot11, *p2Board, *item_pick2, *p2RewardPickup, *item_pick1, *pick1Placed, *item_w3, *camRocks, *empRocks,
        *stickPlaced, *rock, *camP3, *camP1a, *p1Frame, *empP1, *p1Stick4, *p1Pull4, *p1Stick3, *p1Pull3, *p1Stick2,
        *p1Pull2, *p1Stick1, *p1Pull1, *p1Board, *noteHider, *item_stick, *p1RewardPickup, *note3, *camP1, *p4Frame,
        *empP4, *empP4Stick4, *empP4Stick3, *p4Stick3, *p4Stick4, *p4Slot41, *p4s41w3, *p4s42w3, *p4s42w1, *p4s41w1,
        *p4Slot42, *p4Slot32, *p4Slot31, *p4s32w3, *p4s31w3, *p4s31w1, *p4s32w1, *p4Stick2, *p4Pull2, *empP4Stick2,
        *p4Stick1, *p4Board, *item_portalKey, *p4RewardPickup, *hookSecret, *secret3_1, *secret3_2, *secret2_2,
        *secret2_1, *secret1_1, *secret1_2, *secretSlot, *camMain, *p1aZoom, *portalGate, *camPortalFinish,
        *portalKeyPlace, *portalKeyPlaced, *zadnji, *pot3, *pot3_2, *pot3_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4,
        *note1, *note2;

    // The numbers in a family can have gaps, so an index is not simply the number less one:
    // p3s31w1 and p3s31w3 have no 2 between them, camBalconyVia goes 1, 3, 4, and the only pull of
    // the second frame is p2Pull2.
    static inline ElementList empW1nList, camBalconyViaList, empP4StickList, p3PullList, p3s31wList, p3StickList,
        p4s42wList, p2aBList, p4SlotList, item_pickList, noteList, p4s31wList, p2PullList, p2StickList, camForkList,
        item_w1nList, p2aTokenList, secret1_List, secret3_List, empP5StickList, p3s22wList, pot1_List, potList,
        p1aTokenList, p3SlotList, p4s41wList, empP3StickList, p5DoorList, pot3_List, empPList, camP4ViaList, empWList,
        p2s31wList, camFork5ViaList, item_wList, p2s11wList, empP1aTokenList, p5StickList, p2SlotList, p4StickList,
        p2s12wList, p5PullList, p3s32wList, p3s21wList, p4PullList, camGroundViaList, p2s32wList, secret2_List,
        p4s32wList, pot6_List, camP3ViaList, p1PullList, camPList, empP2aBList, p1StickList;

    // Only declared here, so exactly one source file has to define it.
    static const Bindings bindings;

    // Needs no level object. The pointers have to be set before buildLists() runs, as it would
    // otherwise read nulls.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
