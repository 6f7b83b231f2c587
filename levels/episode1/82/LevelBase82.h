/*
 * Gives the temple level one program-wide set of named handles to its scene objects, which the
 * level rules and the scene builder both use. `Level82` inherits the names and wires them into its
 * tables of views, boards and bridges, while the scene is built with `bindings` and places its
 * objects under the same names as strings. All the state is static, so there is one temple at a
 * time and no instance to carry it. The pointers start null and must be set before a rule follows
 * one.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the waterfall temple, and their numbered families as lists.
class LevelBase82 : public LevelBase {
public:
    // `Level82` keeps references to or addresses of some of these variables, as in its `pairs` and
    // `bridgeAtStop`, so those tables can be built while the pointers are still null and see later
    // assignments. Numbers in the names need not agree across families: `bridge3` and `camTemple3`
    // belong to platform stop 2, at heading 60 * 2 = 120 degrees, and board `p1Base` carries
    // `item_piece2`. The scene joins some names from a prefix and a number, such as "empP1UpS" and
    // 4, so a search for the full name misses where the object is placed.
    static inline Element *ladderLeftTower, *p2Zoom, *camTemple3LadderVia1, *temple3LadderZoom, *camTemple3Ladder,
        *camP2, *camP3, *camTemple4Ladder, *temple4LadderZoom, *camTemple4LadderVia1, *pot24, *pot24_3, *pot24_2,
        *pot24_1, *pot21, *pot21_4, *pot21_3, *pot21_2, *pot21_1, *pot20, *pot20_4, *pot20_3, *pot20_2, *pot20_1,
        *p3Zoom, *camMidVia1, *camBackDoor, *Torus, *camTemple3, *camTemple4, *empP3, *p3Base2, *p3Base, *empP3DownS14,
        *empP3DownS13, *empP3DownS12, *empP3DownS11, *empP3DownS10, *empP3DownS9, *empP3DownS8, *empP3DownS4,
        *empP3DownS3, *empP3DownS2, *empP3DownS1, *empP3UpS16, *empP3UpS15, *empP3UpS14, *empP3UpS13, *empP3UpS10,
        *empP3UpS9, *empP3UpS8, *empP3UpS7, *empP3UpS5, *empP3UpS4, *empP3UpS3, *empP3UpS2, *empP3UpS1, *p3TokenUp,
        *p3TokenDown, *item_piece1, *empP2, *p2Base2, *p2Base, *item_piece3, *empP2DownS16, *empP2DownS15,
        *empP2DownS14, *empP2DownS13, *empP2DownS12, *empP2DownS11, *empP2DownS9, *empP2DownS8, *empP2DownS7,
        *empP2DownS6, *empP2DownS5, *empP2DownS4, *empP2DownS3, *empP2DownS1, *empP2UpS15, *empP2UpS14, *empP2UpS13,
        *empP2UpS12, *empP2UpS11, *empP2UpS9, *empP2UpS7, *empP2UpS6, *empP2UpS5, *empP2UpS4, *empP2UpS3, *empP2UpS2,
        *empP2UpS1, *p2TokenDown, *p2TokenUp, *temple4, *temple3, *p1Base2, *p1Base, *item_piece2, *empP1DownS8,
        *empP1DownS7, *empP1DownS6, *empP1DownS5, *empP1DownS4, *empP1DownS2, *empP1DownS1, *empP1UpS8, *empP1UpS7,
        *empP1UpS6, *empP1UpS5, *empP1UpS4, *empP1UpS1, *p1TokenDown, *p1TokenUp, *pDragBase, *note3Door, *empPDragDoor,
        *pDragDoor, *pDragPlace3, *pDragPlace2, *empPDragS5, *empPDragS2, *empPDragS9, *empPDragS10, *empPDragS8,
        *empPDragS7, *empPDragS6, *empPDragS4, *empPDragS3, *empPDragS1, *pDragPiece1, *pDragPiece2, *pDragPiece3,
        *pDragPlace1, *pDragToken, *item_portalKey, *empBridge3, *bridge3, *empBridge4, *bridge4, *empBridge2, *bridge2,
        *midZoom, *camMain, *doorColumns, *pTriangleDoor, *triangle2, *triangle1, *empBridge0, *bridge0, *camTemple2,
        *temple2, *temple2InsideZoom, *camTemple2Inside, *pDragZoom, *temple2DoorZoom, *potRoomZoom, *temple2LZoom,
        *p1Zoom, *camTemple2Door, *camPotRoomVia1, *camTemple2L, *camPotRoom, *camP1, *camPDrag, *pCircleBase,
        *circleBase, *circlePlaced3, *circlePlaced4, *circlePlaced1, *circlePlaced2, *circle3, *circle1, *circle2,
        *circle4, *pSquareBase, *squareBase, *squarePlaced3, *squarePlaced1, *squarePlaced2, *square1, *square3,
        *square2, *empBridge1, *bridge1, *temple1, *temple1InsideZoom, *camTemple1Inside, *camTemple1DoorAction,
        *camPSquare, *camPCircle, *camTemple1L, *camTemple1R, *camTemple1Door, *pCircleZoom, *pSquareZoom,
        *temple1LZoom, *temple1RZoom, *temple1DoorZoom, *portalZoom, *empTemple1Door, *temple1DoorR, *temple1DoorL,
        *portalGate, *camPortal, *camThroughPortal, *portalKeyPlaced, *placeKey, *portal, *portalEnergy, *pTriangleZoom,
        *platform, *pot23, *pot23_4, *pot23_3, *pot23_2, *pot23_1, *pot22, *pot_22_3, *pot_22_2, *pot_22_1, *bridgeZoom,
        *Cylinder, *note1, *camMid, *empHandle, *handle, *handleGrab, *camPTriangle, *camTemple1, *water, *pot10,
        *pot10_1, *pot10_2, *pot10_3, *pot2, *pot_2_1, *pot_2_2, *pot_2_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot5,
        *pot5_1, *pot5_2, *pot5_3, *pot5_4, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot7, *pot7_1, *pot7_2, *note2,
        *pot7_3, *note3, *pot8, *pot8_1, *pot8_2, *pot8_3, *pot8_4, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot1_4, *pot9,
        *pot9_1, *pot9_2, *pot9_3, *ladderRightTower;

    // The six track lists, such as `empP1UpSList`, are each paired with a `Track` that counts
    // points from 0 and skips the gaps in their numbering. The first upper track has points 1, 4,
    // 5, 6, 7 and 8, so its start index 1 means `empP1UpS4`, not `empP1UpS1`. Adding or removing a
    // point therefore shifts the later indices in the track's lines, start and end.
    static inline ElementList pot7_List, empP2DownSList, camPList, pot20_List, circlePlacedList, noteList,
        camMidViaList, empPList, empP1DownSList, camTemple4LadderViaList, empBridgeList, triangleList, empP2UpSList,
        p1BaseList, pot5_List, empP1UpSList, pot21_List, empPDragSList, empP3UpSList, camPotRoomViaList, circleList,
        item_pieceList, potList, pot_2_List, p2BaseList, pot23_List, pot10_List, pot6_List, empP3DownSList,
        camTempleList, camTemple3LadderViaList, squareList, pot24_List, pDragPieceList, bridgeList, pot9_List,
        p3BaseList, templeList, pot_22_List, pot4_List, pot1_List, squarePlacedList, pDragPlaceList, pot8_List;

    // Only declared here, so exactly one source file must define it. `Level82::bindings` names
    // this same object.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
