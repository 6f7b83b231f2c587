/*
 * Keeps one static set of pointers to the level's scene objects, with lists for the numbered ones,
 * so that level code reaches them by plain name without an instance. Level81 inherits the set, and
 * the scene builder passes its bindings to the Scene before placing objects under the same names,
 * written as strings. The compiler does not compare those strings with the members, so a rename
 * has to be made in both places.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the salt mine's workshop, and their numbered families as lists.
class LevelBase81 : public LevelBase {
public:
    // Each pointer is null at program start, which is why the scene's accent conditions test
    // empTNTLine and hexPlaced1 before reading them. Waypoints of one cube can have different
    // parents: empP2S0 to empP2S18 sit on p2CubeAnim2, but the goal empP2S19 sits on p2CubeAnim1,
    // so their local positions stop being comparable once the halves part. empP3S9b is waypoint 21
    // in the third track.
    static inline Element *ico, *camSecret, *secretZoom, *note3, *TNTLine, *rock20, *rock17, *rock16, *rock18, *rock19,
        *rock13, *rock14, *rock12, *rock1, *rock11, *rock5, *rock6, *rock8, *rock10, *rock7, *rock3, *rock2, *rock4,
        *rock9, *rock15, *ignite, *bezier, *empTNTLine, *BezierCurve, *CubeUVTest1, *camTemple3DoorVia2,
        *camTemple3DoorVia1, *camHop1Via2, *camTemple2Via1, *camHop3Via1, *camHop2Via1, *camHop1Via1, *empSandPiles,
        *sand2, *sand1, *dynamite, *hexPlace, *p3Door2, *hexPlaced2, *p3Door1, *hexPlaced1, *p3Rim, *camTemple3,
        *p3Zoom, *temple3Zoom, *portalZoom, *temple3DoorZoom, *fork3Zoom, *fork2Zoom, *p2Zoom, *camTemple2,
        *temple2Zoom, *item_penta, *pentaPickup, *p3Base, *empP3, *p3Cube, *p3CubeAnim1, *empP3S9b, *p3CubeAnim2,
        *empP3S20, *empP3S19, *empP3S18, *empP3S17, *empP3S16, *empP3S15, *empP3S14, *empP3S13, *empP3S12, *empP3S11,
        *empP3S10, *empP3S9, *empP3S8, *empP3S7, *empP3S6, *empP3S5, *empP3S4, *empP3S3, *empP3S2, *p3b2, *empP3S1,
        *empP3S0, *p3Token, *p3b1, *item_portalKey, *empP3Center, *camP3, *camHexPlace, *p2Base, *item_hex, *empP2,
        *p2CubeAnim1, *p2Token, *empP2S19, *p2CubeAnim2, *empP2S18, *empP2S17, *empP2S16, *empP2S15, *empP2S14,
        *empP2S13, *empP2S12, *empP2S11, *empP2S10, *empP2S9, *empP2S8, *empP2S7, *empP2S6, *empP2S5, *empP2S4,
        *empP2S3, *empP2S2, *p2b2, *p2b1, *empP2S0, *empP2S1, *empP2Center, *camP2, *camP2Action, *pentaPlace,
        *camTemple3Door, *camFork3, *camFork2, *hop3Zoom, *hop2Zoom, *camHop3, *camHop2, *camHop1, *camRocks, *hop1Zoom,
        *rocksZoom, *camFork1, *p1Zoom, *fork1Zoom, *camTemple1, *temple1Zoom, *p1Base, *empP1, *empP1Part8, *p1Part8,
        *empP1Part7, *p1Part7, *empP1Part5, *p1Part5, *empP1Part6, *p1Part6, *empP1Part4, *p1Part4, *pentaHold4,
        *pentaPlaced4, *p1Token, *empP1Part3, *p1Part3, *pentaPlaced1, *pentaHold1, *empP1S1, *empP1S16, *empP1S17,
        *empP1S15, *empP1S14, *empP1S13, *empP1S12, *empP1S11, *empP1S10, *empP1S9, *empP1S8, *empP1S7, *empP1S6,
        *empP1S5, *empP1S4, *empP1S3, *empP1S2, *empP1S0, *empP1Part1, *p1Part1, *pentaHold2, *pentaPlaced2, *p1b1,
        *empP1Part2, *p1Part2, *pentaHold3, *pentaPlaced3, *p1b2, *paths, *empP1Center, *camP1, *camP1Action,
        *camTemple1Door, *temple1DoorZoom, *camRight, *camLRVia1, *rightZoom, *temple3, *temple3DoorInBase,
        *temple3DoorIn, *temple2, *temple2DoorOut, *camMain, *portalGate, *camPortal, *camThroughPortal,
        *portalKeyPlaced, *portalKeyHit, *portal, *portalEnergy, *temple1, *temp1DoorOutBase, *temp1DoorOut,
        *temple1DoorInBase, *temple1DoorIn, *pot9, *pot9_1, *pot9_2, *note2, *pot9_3, *note1, *pot7, *pot7_1, *pot7_2,
        *pot7_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4;

    // Button names count from 1 but solution entries from 0: p1b1 carries the sign for entry 0 and
    // p1b2 the sign for entry 1, so order matters in a button list.
    static inline ElementList pot9_List, camHopList, empP1PartList, camHop3ViaList, empP2SList, sandList, empP3SList,
        empP1SList, empPList, p2CubeAnimList, hexPlacedList, pot7_List, templeList, camPList, p1bList,
        camTemple3DoorViaList, camLRViaList, CubeUVTestList, camTempleList, p3bList, p3CubeAnimList, camHop1ViaList,
        camForkList, pot6_List, noteList, camTemple2ViaList, potList, p1PartList, pentaPlacedList, camHop2ViaList,
        p2bList, rockList, pentaHoldList, p3DoorList;

    // Not inline, unlike the members above, so it needs exactly one definition in a source file.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
