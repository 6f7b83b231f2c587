/*
 * Gives one level a single shared set of pointers to its scene objects, plus lists that gather the
 * numbered ones into families. Everything is static, so the pointers and lists belong to the
 * program and not to an instance, and code anywhere can reach them through the class name. The
 * scene side takes the bindings table when it is constructed and places its props under strings
 * spelled like the fields here. The lists are derived from the pointers, so the pointers have to
 * be set before the lists are built, and both before level logic walks a family.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the island of the four houses, in the order of its save, and their numbered families as lists.
class LevelBase127 : public LevelBase {
public:
    // Static storage makes every pointer null until something assigns it, so nothing here can be
    // dereferenced during program start-up. The spelling matters beyond C++: layBalance composes
    // names at run time, so for balance 2, right pan, k = 3 it asks for "B2weightPlaced2_3". A
    // field renamed here still compiles while such a string keeps the old name. Counts are tied
    // the same way: balance weights are named from index + 1, so three loads give B1weight1 to
    // B1weight3, and a fourth would ask for a B1weight4 that has no field.
    static inline Element *note3Col, *gearTarget, *viaPortalKey0, *X1Frame, *X1BlockTarget4, *X1BlockTarget3,
        *X1BlockTarget1, *X1BlockTarget5, *X1BlockTarget0, *X1Cube, *X1CubeCol, *X1Rotate, *X1BlockTarget2,
        *buildings1_4Zcontrol, *house1, *lever1hide, *door1A1, *A1Start1, *A1Start0, *A1tile1, *A1Reset, *A1BlobStart2,
        *A1BlobStart1, *A1BlobStart0, *A1Start2, *A1Start3, *A1Blob1, *A1Blob2, *A1tile0, *A1Blob0, *A1tile2, *A1tile3,
        *house1Trapdoor, *viaH1LeverAlt0, *viaH1Roof1, *viaH1Roof0, *zoomH1LeverAlt, *zoomH2Roof, *zoomH1Lever,
        *camH1Lever, *camH1Roof, *camH1A2, *zoomH1Roof, *A2, *A2tile1, *A2tile5, *A2tile3, *A2tile4, *A2Start0,
        *A2Start1, *A2Reset, *A2BlobStart4, *A2BlobStart3, *A2BlobStart2, *A2BlobStart1, *A2BlobStart0, *A2Start5,
        *A2Start4, *A2Start2, *A2Start3, *A2Door, *A2Blob0, *A2tile0, *A2tile2, *A2Blob2, *A2Blob3, *A2Blob4, *A2Blob1,
        *trianglePickup, *zoomH1A2, *camH1Floor, *zoomH1Floor, *camH1Door, *zoomH1Door, *bridge1, *lever1Base,
        *lever1Handle, *handle1Fw, *lever1Stand, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot40, *Pot40_0,
        *Pot40_1, *Pot40_2, *Pot40_3, *note1, *heapNote1, *house4, *viaH4X2, *camB2Cinematic, *B3Door, *zoomH4X2Alt,
        *viaH3Roof0, *zoomH3Roof, *zoomH4X2, *camH4X2, *camH4Roof, *camH4Door, *zoomH4B3, *camH4B3, *zoomH4Door, *X2,
        *X2Frame, *X2BlockTarget5, *X2BlockTarget7, *X2BlockTarget8, *X2BlockTarget3, *X2BlockTarget1, *X2BlockTarget9,
        *X2BlockTarget0, *X2Door, *X2Rotate2, *X2Rotate1, *X2BlockTarget4, *X2Rotate0, *X2BlockTarget2, *X2Cube,
        *X2CubeCol, *X2BlockTarget6, *squarePickup, *door4, *squareTarget, *squarePlaced, *B3, *B3weightPosition3,
        *B3weightPosition2, *B3weightPosition1, *B3weightPosition0, *B3weight4, *B3lever, *B3left, *B3weightPlaced1_3,
        *B3weightPlaced1_2, *B3weightPlaced1_1, *B3weightPlaced1_0, *B3leftCol, *B3right, *B3weightPlaced2_0,
        *B3weightPlaced2_1, *B3weightPlaced2_2, *B3weightPlaced2_3, *B3rightCol, *B3weight3, *B3weight2, *B3weight1,
        *gearPickUp, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *NoteWheelsStone, *NoteWheel2, *NoteWheel1, *NoteWheel3,
        *note3, *leverMasterStand, *gearAxis, *gearPlaced, *gear1, *gear0, *leverMasterBase, *leverMasterHandle,
        *handleMasterFw, *buildings2_3Zcontrol, *house2, *viaH2Roof0, *zoomH2RoofAlt, *A3, *A3Frame, *A3tile00,
        *A3Start02, *A3Start01, *A3Start03, *A3tile01, *A3tile03, *A3tile02, *A3BlobStart6, *A3BlobStart3,
        *A3BlobStart5, *A3BlobStart4, *A3BlobStart2, *A3BlobStart1, *A3BlobStart0, *A3Start08, *A3Start09, *A3Start11,
        *A3Start10, *A3Start04, *A3Start07, *A3Start05, *A3Start06, *A3Blob6, *A3Blob5, *A3tile10, *A3tile11, *A3tile04,
        *A3tile05, *A3tile07, *A3tile06, *A3tile09, *A3Blob1, *A3Blob4, *A3Blob3, *A3Blob2, *A3tile08, *A3Blob0,
        *A3Start00, *A3Reset, *bridge2, *camA3Cinematic, *spearPlantPotNote2, *note2, *pondWater, *camH2Roof,
        *viaH4Roof0, *zoomH4Roof, *camH2Pond, *zoomH2Pond, *camH2A3, *zoomH2A3, *zoomH2Door, *camH2Door, *lever2Base,
        *lever2Stand, *lever2Handle, *handle2Fw, *door2, *trianglePlaced, *triangleTarget, *Pot31, *Pot31_0, *Pot31_1,
        *Pot31_2, *house3, *Pot13, *Pot13_2, *Pot13_1, *Pot13_0, *Pot32, *Pot32_2, *Pot32_1, *Pot32_0, *viaH3Roof0alt,
        *B1Door, *B2, *B2weightPosition3, *B2weightPosition2, *B2weightPosition1, *B2weightPosition0, *B2weight1,
        *B2weight2, *B2weight3, *B2lever, *B2right, *B2rightCol, *B2weightPlaced2_3, *B2weightPlaced2_2,
        *B2weightPlaced2_1, *B2weightPlaced2_0, *B2left, *B2leftCol, *B2weightPlaced1_0, *B2weightPlaced1_1,
        *B2weightPlaced1_2, *B2weightPlaced1_3, *door3, *circlePlaced, *circleTarget, *bridge3, *bridge3Door,
        *viaPortal1, *zoomH3B1Alt, *camH3B1, *zoomPortal, *zoomH3B1, *camH3Roof, *camH3Door, *zoomH3B2, *camH3B2,
        *zoomH3Door, *viaPortal0, *B1, *B1weightPosition3, *B1weightPosition2, *B1weightPosition1, *B1weightPosition0,
        *circlePickup, *B1lever, *B1left, *B1leftCol, *B1weightPlaced1_3, *B1weightPlaced1_2, *B1weightPlaced1_1,
        *B1weightPlaced1_0, *B1right, *B1rightCol, *B1weightPlaced2_0, *B1weightPlaced2_1, *B1weightPlaced2_2,
        *B1weightPlaced2_3, *B1weight3, *B1weight2, *B1weight1, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *zoomPortalKey,
        *camPortalKey, *camPanel, *zoomCross00, *zoomCross01, *zoomPanel, *camCross01, *camCross00, *zoomX1, *camX1,
        *Circle, *rock0, *BigCliff01, *treeWhite04Decimate, *treeWhite10Decimate, *treeWhiteL11Decimate, *treeWhiteL11,
        *treeWhite10, *treeWhite04, *landMass02, *landMass05, *heap0, *camMain, *rockSmall, *PaintGrassLP0,
        *PaintGrass0, *leaves1, *SpearPlant0, *SpearPlantPot0, *portal, *portalKeyPickUp, *camPortal, *camThroughPortal,
        *portalEnergy, *portalKeyPlaced, *portalKeyTarget, *waterLevel, *MainPanelPedastal, *Pot11, *Pot11_0, *Pot11_1,
        *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot30, *Pot3_0,
        *Pot3_1, *Pot3_2, *SpadeInventory, *firstWall;

    // Each list is named after the part its members share before their number, as
    // B2weightPlaced1_List goes with B2weightPlaced1_0 to B2weightPlaced1_3. A member's number is
    // not a dependable index: B1weight starts at 1 but B1weightPosition at 0, treeWhite has only
    // 04 and 10, and the fields above are not declared in numeric order. The lists start out
    // unfilled, and scene code runs before they are ready, which is why layBalance reads its loads
    // from the balances table instead.
    static inline ElementList Pot31_List, viaH1RoofList, PaintGrassList, AList, rockList, zoomXList, zoomH1AList,
        Pot13_List, treeWhiteList, leavesList, X2RotateList, door1AList, B2weightPlaced2_List, B2weightPlaced1_List,
        B1weightList, Pot41_List, treeWhiteLList, A2BlobList, zoomH4XList, noteList, camCrossList, bridgeList,
        B3weightPositionList, heapNoteList, Pot3_List, Pot21_List, zoomCrossList, camH3BList, viaPortalKeyList,
        viaH2RoofList, BigCliffList, camH4BList, camH2AList, A3BlobList, zoomH3BList, SpearPlantPotList, camXList,
        viaH1LeverAltList, viaH4XList, B1weightPlaced2_List, B2weightPositionList, PotList, spearPlantPotNoteList,
        houseList, gearList, zoomH2AList, A2StartList, B3weightList, viaPortalList, Pot40_List, NoteWheelList,
        Pot12_List, PaintGrassLPList, B3weightPlaced1_List, A2tileList, A2BlobStartList, Pot1_List, heapList,
        camH1AList, doorList, B1weightPositionList, landMassList, A1StartList, X2BlockTargetList, zoomH4BList,
        Pot2_List, A3StartList, BList, camH4XList, A3tileList, A1BlobList, A1BlobStartList, Pot11_List, B2weightList,
        X1BlockTargetList, viaH3RoofList, A3BlobStartList, SpearPlantList, viaH4RoofList, A1tileList, XList,
        B1weightPlaced1_List, Pot32_List, B3weightPlaced2_List;

    // Unlike the inline fields above, this is only a declaration, so it needs exactly one
    // definition in a single source file. buildLevelScene<127> hands it to the Scene constructor,
    // before buildPlace places the first prop.
    static const Bindings bindings;

    // Being static, it is chosen by class name at compile time and never dispatched through a
    // LevelBase pointer; a function of the same name in a derived class hides it. It takes and
    // returns nothing, so its results can be seen only in shared state.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
