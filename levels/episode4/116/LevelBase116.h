/*
 * Declares the shared state through which the code of level 116 reaches its scene: one pointer for
 * each bound object, and lists over the numbered ones. The pointers mean nothing until initLevel
 * has run, and the lists are a second view of the same objects, made from the pointers. Everything
 * is static, so no instance is needed and loading the level again reuses the same variables.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 116, in the order of its save, and their numbered families as lists.
class LevelBase116 : public LevelBase {
public:
    // Null until set, as statics are zeroed at start. A new object needs a field here, a row at
    // the same position in the table of bindings and, if it belongs to a numbered family, an entry
    // in buildLists. Without its row, a field is not reached through the bindings.
    static inline Element *SpadeInventory, *SSHeap, *DockKeyholeBase, *DockKeyPlate1, *DockKeyPlate2,
        *DockKeyholePedestal, *DockKeyBase, *DockKeyPlaced, *note3, *camTriangleCinema, *Icosphere, *Rock_M01, *Plane,
        *KeyFountainPedastal, *DockKeyPickUp, *BridgeKeyPickUp, *treeWhiteL11, *rockNote2a, *Column_02, *SpearPlant03,
        *DockAnchor_10, *DockAnchor_09, *DockAnchor_02, *DockAnchor_01, *treeWhite04, *treeWhite10, *PaintGrass1,
        *Roundcube, *Hut, *camSliderCinema, *SlidderWall, *puzzle3, *puzzle3slider4, *puzzle3slider3, *puzzle3slider2,
        *puzzle3slider1, *Puzzle1Zoom, *Puzzle2Zoom, *HutZoom, *camPuzzle2, *camPuzzle1, *camHut, *camViaHut1,
        *camSlider, *SliderZoom, *SupportInHut, *DockMovable, *DockAnchor_03, *DockAnchor_04, *Plank, *houseB00,
        *BigCliff01, *houseD00, *camViaHouse1, *TableZoom, *PortalZoom, *DockKeyZoom, *DockZoom, *BeachZoom,
        *BridgeKeyZoom, *Triangle1Zoom, *Triangle2Zoom, *BridgeZoom, *PontoonZoom, *PlankHouseZoom, *camDockKey,
        *camViaBeach3, *camBeach, *camViaBeach2, *camViaBeach1, *camBridgeKey, *camTriangle2, *camTriangle1,
        *camViaBridge1, *camViaPontoon0, *camViaPontoon1, *camViaPontoon2, *camTrianglePath, *camPlankHouse,
        *camViaBridge2, *camBridge, *cam_02, *BridgeKeyholeBase, *BridgeKeyPedestal, *keyBase, *keyPlaced,
        *Bridge_movable, *door2, *puzzle2ref, *puzzle2, *TriangleFlip2_6, *TriangleFlip2_1, *TriangleFlip2_5,
        *TriangleFlip2_4, *TriangleFlip2_8, *TriangleFlip2_2, *TriangleFlip2_3, *TriangleFlip2_7, *door1, *puzzle1,
        *TriangleFlip1_1, *TriangleFlip1_3, *TriangleFlip1_8, *TriangleFlip1_6, *TriangleFlip1_4, *TriangleFlip1_5,
        *TriangleFlip1_2, *TriangleFlip1_7, *puzzle1ref, *plankTarget, *plankPickUp, *House, *plankPlaced, *table,
        *tableTopSpinner, *portalKeyPickUp, *cam_Table, *cam_01, *zoom01, *camMain, *Water, *Water2, *camPortal,
        *camThroughPortal, *portal, *portalEnergy, *portalKeyPlaced, *portalKeyTarget, *SupportInHouse, *Pot10, *Pot1_0,
        *Pot1_1, *Pot1_2, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot20, *Pot2_0,
        *Pot2_1, *Pot2_2, *Pot2_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot3_0, *Pot3_1, *Pot3_2,
        *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_2, *Pot40_3, *note1, *note2,
        *SSSymbol_1;

    // Filled by buildLists alone. They do not follow the fields: after a pointer changes, its list
    // keeps the old value until buildLists runs again.
    static inline ElementList treeWhiteLList, camViaPontoonList, Pot3_List, SpearPlantList, Rock_MList, Pot2_List,
        PaintGrassList, Pot21_List, camViaHutList, DockKeyPlateList, TriangleFlip1_List, camTriangleList, Pot31_List,
        Pot11_List, WaterList, camViaHouseList, SSSymbol_List, Pot1_List, houseDList, Column_List, camViaBeachList,
        treeWhiteList, PotList, camViaBridgeList, Pot12_List, BigCliffList, noteList, camPuzzleList, doorList,
        Pot40_List, puzzleList, puzzle3sliderList, cam_List, houseBList, DockAnchor_List, zoomList, TriangleFlip2_List;

    // Unlike the fields it is not inline, so its one definition, with the table, is in
    // LevelBase116.cpp.
    static const Bindings bindings;

    // Call before using any field or list; it registers the bindings and then builds the lists.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
