/*
 * Ties the dotted paths of this level's parts to members of LevelBase127, then groups many of
 * those members into numbered lists. A static table pairs each path with the address of one
 * member. initLevel hands that table to registerElements and afterwards calls buildLists, which
 * gathers the same members by number. Table and lists are written out separately, so a part added
 * to a numbered family needs both a row in the table and a place in its list. Rows follow the
 * order the save keeps, while list positions follow the numbers in the names.
 */
#include "levels/episode4/127/LevelBase127.h"

namespace tolvane {

// A path spells out the chain of parents joined with dots, and its last segment is the name of the
// member bound to it: "buildings1_4Zcontrol.house1.A2.A2tile1" binds A2tile1, under A2, under
// house1. Each parent has its own row above the rows of its children. Moving a part to another
// parent means changing the prefix in its row and in the rows of everything beneath it, while the
// lists can stay as they are.
const Bindings LevelBase127::bindings = [] {
    // The houses' pieces are bound in the order in which the island was put together, out of their numbers' order;
    // the save keeps this order, while the lists below run by their numbers.
    static constexpr Binding paths[] = {
        {"note3Col", &note3Col},
        {"gearTarget", &gearTarget},
        {"viaPortalKey0", &viaPortalKey0},
        {"X1Frame", &X1Frame},
        {"X1Frame.X1BlockTarget4", &X1BlockTarget4},
        {"X1Frame.X1BlockTarget3", &X1BlockTarget3},
        {"X1Frame.X1BlockTarget1", &X1BlockTarget1},
        {"X1Frame.X1BlockTarget5", &X1BlockTarget5},
        {"X1Frame.X1BlockTarget0", &X1BlockTarget0},
        {"X1Frame.X1Cube", &X1Cube},
        {"X1Frame.X1Cube.X1CubeCol", &X1CubeCol},
        {"X1Frame.X1Rotate", &X1Rotate},
        {"X1Frame.X1BlockTarget2", &X1BlockTarget2},
        {"buildings1_4Zcontrol", &buildings1_4Zcontrol},
        {"buildings1_4Zcontrol.house1", &house1},
        {"buildings1_4Zcontrol.house1.lever1hide", &lever1hide},
        {"buildings1_4Zcontrol.house1.door1A1", &door1A1},
        {"buildings1_4Zcontrol.house1.door1A1.A1Start1", &A1Start1},
        {"buildings1_4Zcontrol.house1.door1A1.A1Start0", &A1Start0},
        {"buildings1_4Zcontrol.house1.door1A1.A1tile1", &A1tile1},
        {"buildings1_4Zcontrol.house1.door1A1.A1Reset", &A1Reset},
        {"buildings1_4Zcontrol.house1.door1A1.A1BlobStart2", &A1BlobStart2},
        {"buildings1_4Zcontrol.house1.door1A1.A1BlobStart1", &A1BlobStart1},
        {"buildings1_4Zcontrol.house1.door1A1.A1BlobStart0", &A1BlobStart0},
        {"buildings1_4Zcontrol.house1.door1A1.A1Start2", &A1Start2},
        {"buildings1_4Zcontrol.house1.door1A1.A1Start3", &A1Start3},
        {"buildings1_4Zcontrol.house1.door1A1.A1Blob1", &A1Blob1},
        {"buildings1_4Zcontrol.house1.door1A1.A1Blob2", &A1Blob2},
        {"buildings1_4Zcontrol.house1.door1A1.A1tile0", &A1tile0},
        {"buildings1_4Zcontrol.house1.door1A1.A1Blob0", &A1Blob0},
        {"buildings1_4Zcontrol.house1.door1A1.A1tile2", &A1tile2},
        {"buildings1_4Zcontrol.house1.door1A1.A1tile3", &A1tile3},
        {"buildings1_4Zcontrol.house1.house1Trapdoor", &house1Trapdoor},
        {"buildings1_4Zcontrol.house1.viaH1LeverAlt0", &viaH1LeverAlt0},
        {"buildings1_4Zcontrol.house1.viaH1Roof1", &viaH1Roof1},
        {"buildings1_4Zcontrol.house1.viaH1Roof0", &viaH1Roof0},
        {"buildings1_4Zcontrol.house1.zoomH1LeverAlt", &zoomH1LeverAlt},
        {"buildings1_4Zcontrol.house1.zoomH2Roof", &zoomH2Roof},
        {"buildings1_4Zcontrol.house1.zoomH1Lever", &zoomH1Lever},
        {"buildings1_4Zcontrol.house1.camH1Lever", &camH1Lever},
        {"buildings1_4Zcontrol.house1.camH1Roof", &camH1Roof},
        {"buildings1_4Zcontrol.house1.camH1A2", &camH1A2},
        {"buildings1_4Zcontrol.house1.zoomH1Roof", &zoomH1Roof},
        {"buildings1_4Zcontrol.house1.A2", &A2},
        {"buildings1_4Zcontrol.house1.A2.A2tile1", &A2tile1},
        {"buildings1_4Zcontrol.house1.A2.A2tile5", &A2tile5},
        {"buildings1_4Zcontrol.house1.A2.A2tile3", &A2tile3},
        {"buildings1_4Zcontrol.house1.A2.A2tile4", &A2tile4},
        {"buildings1_4Zcontrol.house1.A2.A2Start0", &A2Start0},
        {"buildings1_4Zcontrol.house1.A2.A2Start1", &A2Start1},
        {"buildings1_4Zcontrol.house1.A2.A2Reset", &A2Reset},
        {"buildings1_4Zcontrol.house1.A2.A2BlobStart4", &A2BlobStart4},
        {"buildings1_4Zcontrol.house1.A2.A2BlobStart3", &A2BlobStart3},
        {"buildings1_4Zcontrol.house1.A2.A2BlobStart2", &A2BlobStart2},
        {"buildings1_4Zcontrol.house1.A2.A2BlobStart1", &A2BlobStart1},
        {"buildings1_4Zcontrol.house1.A2.A2BlobStart0", &A2BlobStart0},
        {"buildings1_4Zcontrol.house1.A2.A2Start5", &A2Start5},
        {"buildings1_4Zcontrol.house1.A2.A2Start4", &A2Start4},
        {"buildings1_4Zcontrol.house1.A2.A2Start2", &A2Start2},
        {"buildings1_4Zcontrol.house1.A2.A2Start3", &A2Start3},
        {"buildings1_4Zcontrol.house1.A2.A2Door", &A2Door},
        {"buildings1_4Zcontrol.house1.A2.A2Blob0", &A2Blob0},
        {"buildings1_4Zcontrol.house1.A2.A2tile0", &A2tile0},
        {"buildings1_4Zcontrol.house1.A2.A2tile2", &A2tile2},
        {"buildings1_4Zcontrol.house1.A2.A2Blob2", &A2Blob2},
        {"buildings1_4Zcontrol.house1.A2.A2Blob3", &A2Blob3},
        {"buildings1_4Zcontrol.house1.A2.A2Blob4", &A2Blob4},
        {"buildings1_4Zcontrol.house1.A2.A2Blob1", &A2Blob1},
        {"buildings1_4Zcontrol.house1.A2.trianglePickup", &trianglePickup},
        {"buildings1_4Zcontrol.house1.zoomH1A2", &zoomH1A2},
        {"buildings1_4Zcontrol.house1.camH1Floor", &camH1Floor},
        {"buildings1_4Zcontrol.house1.zoomH1Floor", &zoomH1Floor},
        {"buildings1_4Zcontrol.house1.camH1Door", &camH1Door},
        {"buildings1_4Zcontrol.house1.zoomH1Door", &zoomH1Door},
        {"buildings1_4Zcontrol.house1.bridge1", &bridge1},
        {"buildings1_4Zcontrol.house1.lever1Base", &lever1Base},
        {"buildings1_4Zcontrol.house1.lever1Base.lever1Handle", &lever1Handle},
        {"buildings1_4Zcontrol.house1.lever1Base.lever1Handle.handle1Fw", &handle1Fw},
        {"buildings1_4Zcontrol.house1.lever1Base.lever1Stand", &lever1Stand},
        {"buildings1_4Zcontrol.house1.Pot21", &Pot21},
        {"buildings1_4Zcontrol.house1.Pot21.Pot21_0", &Pot21_0},
        {"buildings1_4Zcontrol.house1.Pot21.Pot21_1", &Pot21_1},
        {"buildings1_4Zcontrol.house1.Pot21.Pot21_2", &Pot21_2},
        {"buildings1_4Zcontrol.house1.Pot21.Pot21_3", &Pot21_3},
        {"buildings1_4Zcontrol.house1.Pot40", &Pot40},
        {"buildings1_4Zcontrol.house1.Pot40.Pot40_0", &Pot40_0},
        {"buildings1_4Zcontrol.house1.Pot40.Pot40_1", &Pot40_1},
        {"buildings1_4Zcontrol.house1.Pot40.Pot40_2", &Pot40_2},
        {"buildings1_4Zcontrol.house1.Pot40.Pot40_3", &Pot40_3},
        {"buildings1_4Zcontrol.house1.note1", &note1},
        {"buildings1_4Zcontrol.house1.heapNote1", &heapNote1},
        {"buildings1_4Zcontrol.house4", &house4},
        {"buildings1_4Zcontrol.house4.viaH4X2", &viaH4X2},
        {"buildings1_4Zcontrol.house4.camB2Cinematic", &camB2Cinematic},
        {"buildings1_4Zcontrol.house4.B3Door", &B3Door},
        {"buildings1_4Zcontrol.house4.zoomH4X2Alt", &zoomH4X2Alt},
        {"buildings1_4Zcontrol.house4.viaH3Roof0", &viaH3Roof0},
        {"buildings1_4Zcontrol.house4.zoomH3Roof", &zoomH3Roof},
        {"buildings1_4Zcontrol.house4.zoomH4X2", &zoomH4X2},
        {"buildings1_4Zcontrol.house4.camH4X2", &camH4X2},
        {"buildings1_4Zcontrol.house4.camH4Roof", &camH4Roof},
        {"buildings1_4Zcontrol.house4.camH4Door", &camH4Door},
        {"buildings1_4Zcontrol.house4.zoomH4B3", &zoomH4B3},
        {"buildings1_4Zcontrol.house4.camH4B3", &camH4B3},
        {"buildings1_4Zcontrol.house4.zoomH4Door", &zoomH4Door},
        {"buildings1_4Zcontrol.house4.X2", &X2},
        {"buildings1_4Zcontrol.house4.X2.X2Frame", &X2Frame},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget5", &X2BlockTarget5},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget7", &X2BlockTarget7},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget8", &X2BlockTarget8},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget3", &X2BlockTarget3},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget1", &X2BlockTarget1},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget9", &X2BlockTarget9},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget0", &X2BlockTarget0},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2Door", &X2Door},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2Rotate2", &X2Rotate2},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2Rotate1", &X2Rotate1},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget4", &X2BlockTarget4},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2Rotate0", &X2Rotate0},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget2", &X2BlockTarget2},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2Cube", &X2Cube},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2Cube.X2CubeCol", &X2CubeCol},
        {"buildings1_4Zcontrol.house4.X2.X2Frame.X2BlockTarget6", &X2BlockTarget6},
        {"buildings1_4Zcontrol.house4.X2.squarePickup", &squarePickup},
        {"buildings1_4Zcontrol.house4.door4", &door4},
        {"buildings1_4Zcontrol.house4.door4.squareTarget", &squareTarget},
        {"buildings1_4Zcontrol.house4.door4.squarePlaced", &squarePlaced},
        {"buildings1_4Zcontrol.house4.B3", &B3},
        {"buildings1_4Zcontrol.house4.B3.B3weightPosition3", &B3weightPosition3},
        {"buildings1_4Zcontrol.house4.B3.B3weightPosition2", &B3weightPosition2},
        {"buildings1_4Zcontrol.house4.B3.B3weightPosition1", &B3weightPosition1},
        {"buildings1_4Zcontrol.house4.B3.B3weightPosition0", &B3weightPosition0},
        {"buildings1_4Zcontrol.house4.B3.B3weight4", &B3weight4},
        {"buildings1_4Zcontrol.house4.B3.B3lever", &B3lever},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3left", &B3left},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3left.B3weightPlaced1_3", &B3weightPlaced1_3},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3left.B3weightPlaced1_2", &B3weightPlaced1_2},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3left.B3weightPlaced1_1", &B3weightPlaced1_1},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3left.B3weightPlaced1_0", &B3weightPlaced1_0},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3left.B3leftCol", &B3leftCol},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3right", &B3right},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3right.B3weightPlaced2_0", &B3weightPlaced2_0},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3right.B3weightPlaced2_1", &B3weightPlaced2_1},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3right.B3weightPlaced2_2", &B3weightPlaced2_2},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3right.B3weightPlaced2_3", &B3weightPlaced2_3},
        {"buildings1_4Zcontrol.house4.B3.B3lever.B3right.B3rightCol", &B3rightCol},
        {"buildings1_4Zcontrol.house4.B3.B3weight3", &B3weight3},
        {"buildings1_4Zcontrol.house4.B3.B3weight2", &B3weight2},
        {"buildings1_4Zcontrol.house4.B3.B3weight1", &B3weight1},
        {"buildings1_4Zcontrol.house4.B3.gearPickUp", &gearPickUp},
        {"buildings1_4Zcontrol.house4.Pot41", &Pot41},
        {"buildings1_4Zcontrol.house4.Pot41.Pot41_0", &Pot41_0},
        {"buildings1_4Zcontrol.house4.Pot41.Pot41_1", &Pot41_1},
        {"buildings1_4Zcontrol.house4.Pot41.Pot41_2", &Pot41_2},
        {"NoteWheelsStone", &NoteWheelsStone},
        {"NoteWheelsStone.NoteWheel2", &NoteWheel2},
        {"NoteWheelsStone.NoteWheel1", &NoteWheel1},
        {"NoteWheelsStone.NoteWheel3", &NoteWheel3},
        {"NoteWheelsStone.note3", &note3},
        {"leverMasterStand", &leverMasterStand},
        {"leverMasterStand.gearAxis", &gearAxis},
        {"leverMasterStand.gearPlaced", &gearPlaced},
        {"leverMasterStand.gear1", &gear1},
        {"leverMasterStand.gear0", &gear0},
        {"leverMasterStand.leverMasterBase", &leverMasterBase},
        {"leverMasterStand.leverMasterBase.leverMasterHandle", &leverMasterHandle},
        {"leverMasterStand.leverMasterBase.handleMasterFw", &handleMasterFw},
        {"buildings2_3Zcontrol", &buildings2_3Zcontrol},
        {"buildings2_3Zcontrol.house2", &house2},
        {"buildings2_3Zcontrol.house2.viaH2Roof0", &viaH2Roof0},
        {"buildings2_3Zcontrol.house2.zoomH2RoofAlt", &zoomH2RoofAlt},
        {"buildings2_3Zcontrol.house2.A3", &A3},
        {"buildings2_3Zcontrol.house2.A3.A3Frame", &A3Frame},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile00", &A3tile00},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start02", &A3Start02},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start01", &A3Start01},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start03", &A3Start03},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile01", &A3tile01},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile03", &A3tile03},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile02", &A3tile02},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3BlobStart6", &A3BlobStart6},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3BlobStart3", &A3BlobStart3},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3BlobStart5", &A3BlobStart5},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3BlobStart4", &A3BlobStart4},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3BlobStart2", &A3BlobStart2},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3BlobStart1", &A3BlobStart1},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3BlobStart0", &A3BlobStart0},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start08", &A3Start08},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start09", &A3Start09},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start11", &A3Start11},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start10", &A3Start10},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start04", &A3Start04},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start07", &A3Start07},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start05", &A3Start05},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start06", &A3Start06},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Blob6", &A3Blob6},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Blob5", &A3Blob5},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile10", &A3tile10},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile11", &A3tile11},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile04", &A3tile04},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile05", &A3tile05},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile07", &A3tile07},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile06", &A3tile06},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile09", &A3tile09},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Blob1", &A3Blob1},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Blob4", &A3Blob4},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Blob3", &A3Blob3},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Blob2", &A3Blob2},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3tile08", &A3tile08},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Blob0", &A3Blob0},
        {"buildings2_3Zcontrol.house2.A3.A3Frame.A3Start00", &A3Start00},
        {"buildings2_3Zcontrol.house2.A3.A3Reset", &A3Reset},
        {"buildings2_3Zcontrol.house2.bridge2", &bridge2},
        {"buildings2_3Zcontrol.house2.camA3Cinematic", &camA3Cinematic},
        {"buildings2_3Zcontrol.house2.spearPlantPotNote2", &spearPlantPotNote2},
        {"buildings2_3Zcontrol.house2.spearPlantPotNote2.note2", &note2},
        {"buildings2_3Zcontrol.house2.pondWater", &pondWater},
        {"buildings2_3Zcontrol.house2.camH2Roof", &camH2Roof},
        {"buildings2_3Zcontrol.house2.viaH4Roof0", &viaH4Roof0},
        {"buildings2_3Zcontrol.house2.zoomH4Roof", &zoomH4Roof},
        {"buildings2_3Zcontrol.house2.camH2Pond", &camH2Pond},
        {"buildings2_3Zcontrol.house2.zoomH2Pond", &zoomH2Pond},
        {"buildings2_3Zcontrol.house2.camH2A3", &camH2A3},
        {"buildings2_3Zcontrol.house2.zoomH2A3", &zoomH2A3},
        {"buildings2_3Zcontrol.house2.zoomH2Door", &zoomH2Door},
        {"buildings2_3Zcontrol.house2.camH2Door", &camH2Door},
        {"buildings2_3Zcontrol.house2.lever2Base", &lever2Base},
        {"buildings2_3Zcontrol.house2.lever2Base.lever2Stand", &lever2Stand},
        {"buildings2_3Zcontrol.house2.lever2Base.lever2Handle", &lever2Handle},
        {"buildings2_3Zcontrol.house2.lever2Base.handle2Fw", &handle2Fw},
        {"buildings2_3Zcontrol.house2.door2", &door2},
        {"buildings2_3Zcontrol.house2.door2.trianglePlaced", &trianglePlaced},
        {"buildings2_3Zcontrol.house2.door2.triangleTarget", &triangleTarget},
        {"buildings2_3Zcontrol.house2.Pot31", &Pot31},
        {"buildings2_3Zcontrol.house2.Pot31.Pot31_0", &Pot31_0},
        {"buildings2_3Zcontrol.house2.Pot31.Pot31_1", &Pot31_1},
        {"buildings2_3Zcontrol.house2.Pot31.Pot31_2", &Pot31_2},
        {"buildings2_3Zcontrol.house3", &house3},
        {"buildings2_3Zcontrol.house3.Pot13", &Pot13},
        {"buildings2_3Zcontrol.house3.Pot13.Pot13_2", &Pot13_2},
        {"buildings2_3Zcontrol.house3.Pot13.Pot13_1", &Pot13_1},
        {"buildings2_3Zcontrol.house3.Pot13.Pot13_0", &Pot13_0},
        {"buildings2_3Zcontrol.house3.Pot32", &Pot32},
        {"buildings2_3Zcontrol.house3.Pot32.Pot32_2", &Pot32_2},
        {"buildings2_3Zcontrol.house3.Pot32.Pot32_1", &Pot32_1},
        {"buildings2_3Zcontrol.house3.Pot32.Pot32_0", &Pot32_0},
        {"buildings2_3Zcontrol.house3.viaH3Roof0alt", &viaH3Roof0alt},
        {"buildings2_3Zcontrol.house3.B1Door", &B1Door},
        {"buildings2_3Zcontrol.house3.B2", &B2},
        {"buildings2_3Zcontrol.house3.B2.B2weightPosition3", &B2weightPosition3},
        {"buildings2_3Zcontrol.house3.B2.B2weightPosition2", &B2weightPosition2},
        {"buildings2_3Zcontrol.house3.B2.B2weightPosition1", &B2weightPosition1},
        {"buildings2_3Zcontrol.house3.B2.B2weightPosition0", &B2weightPosition0},
        {"buildings2_3Zcontrol.house3.B2.B2weight1", &B2weight1},
        {"buildings2_3Zcontrol.house3.B2.B2weight2", &B2weight2},
        {"buildings2_3Zcontrol.house3.B2.B2weight3", &B2weight3},
        {"buildings2_3Zcontrol.house3.B2.B2lever", &B2lever},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2right", &B2right},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2right.B2rightCol", &B2rightCol},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2right.B2weightPlaced2_3", &B2weightPlaced2_3},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2right.B2weightPlaced2_2", &B2weightPlaced2_2},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2right.B2weightPlaced2_1", &B2weightPlaced2_1},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2right.B2weightPlaced2_0", &B2weightPlaced2_0},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2left", &B2left},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2left.B2leftCol", &B2leftCol},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2left.B2weightPlaced1_0", &B2weightPlaced1_0},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2left.B2weightPlaced1_1", &B2weightPlaced1_1},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2left.B2weightPlaced1_2", &B2weightPlaced1_2},
        {"buildings2_3Zcontrol.house3.B2.B2lever.B2left.B2weightPlaced1_3", &B2weightPlaced1_3},
        {"buildings2_3Zcontrol.house3.door3", &door3},
        {"buildings2_3Zcontrol.house3.door3.circlePlaced", &circlePlaced},
        {"buildings2_3Zcontrol.house3.door3.circleTarget", &circleTarget},
        {"buildings2_3Zcontrol.house3.bridge3", &bridge3},
        {"buildings2_3Zcontrol.house3.bridge3.bridge3Door", &bridge3Door},
        {"buildings2_3Zcontrol.house3.viaPortal1", &viaPortal1},
        {"buildings2_3Zcontrol.house3.zoomH3B1Alt", &zoomH3B1Alt},
        {"buildings2_3Zcontrol.house3.camH3B1", &camH3B1},
        {"buildings2_3Zcontrol.house3.zoomPortal", &zoomPortal},
        {"buildings2_3Zcontrol.house3.zoomH3B1", &zoomH3B1},
        {"buildings2_3Zcontrol.house3.camH3Roof", &camH3Roof},
        {"buildings2_3Zcontrol.house3.camH3Door", &camH3Door},
        {"buildings2_3Zcontrol.house3.zoomH3B2", &zoomH3B2},
        {"buildings2_3Zcontrol.house3.camH3B2", &camH3B2},
        {"buildings2_3Zcontrol.house3.zoomH3Door", &zoomH3Door},
        {"buildings2_3Zcontrol.house3.viaPortal0", &viaPortal0},
        {"buildings2_3Zcontrol.house3.B1", &B1},
        {"buildings2_3Zcontrol.house3.B1.B1weightPosition3", &B1weightPosition3},
        {"buildings2_3Zcontrol.house3.B1.B1weightPosition2", &B1weightPosition2},
        {"buildings2_3Zcontrol.house3.B1.B1weightPosition1", &B1weightPosition1},
        {"buildings2_3Zcontrol.house3.B1.B1weightPosition0", &B1weightPosition0},
        {"buildings2_3Zcontrol.house3.B1.circlePickup", &circlePickup},
        {"buildings2_3Zcontrol.house3.B1.B1lever", &B1lever},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1left", &B1left},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1left.B1leftCol", &B1leftCol},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1left.B1weightPlaced1_3", &B1weightPlaced1_3},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1left.B1weightPlaced1_2", &B1weightPlaced1_2},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1left.B1weightPlaced1_1", &B1weightPlaced1_1},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1left.B1weightPlaced1_0", &B1weightPlaced1_0},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1right", &B1right},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1right.B1rightCol", &B1rightCol},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1right.B1weightPlaced2_0", &B1weightPlaced2_0},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1right.B1weightPlaced2_1", &B1weightPlaced2_1},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1right.B1weightPlaced2_2", &B1weightPlaced2_2},
        {"buildings2_3Zcontrol.house3.B1.B1lever.B1right.B1weightPlaced2_3", &B1weightPlaced2_3},
        {"buildings2_3Zcontrol.house3.B1.B1weight3", &B1weight3},
        {"buildings2_3Zcontrol.house3.B1.B1weight2", &B1weight2},
        {"buildings2_3Zcontrol.house3.B1.B1weight1", &B1weight1},
        {"buildings2_3Zcontrol.house3.Pot10", &Pot10},
        {"buildings2_3Zcontrol.house3.Pot10.Pot1_0", &Pot1_0},
        {"buildings2_3Zcontrol.house3.Pot10.Pot1_1", &Pot1_1},
        {"buildings2_3Zcontrol.house3.Pot10.Pot1_2", &Pot1_2},
        {"zoomPortalKey", &zoomPortalKey},
        {"camPortalKey", &camPortalKey},
        {"camPanel", &camPanel},
        {"zoomCross00", &zoomCross00},
        {"zoomCross01", &zoomCross01},
        {"zoomPanel", &zoomPanel},
        {"camCross01", &camCross01},
        {"camCross00", &camCross00},
        {"zoomX1", &zoomX1},
        {"camX1", &camX1},
        {"Circle", &Circle},
        {"rock0", &rock0},
        {"BigCliff01", &BigCliff01},
        {"treeWhite04Decimate", &treeWhite04Decimate},
        {"treeWhite10Decimate", &treeWhite10Decimate},
        {"treeWhiteL11Decimate", &treeWhiteL11Decimate},
        {"treeWhiteL11", &treeWhiteL11},
        {"treeWhite10", &treeWhite10},
        {"treeWhite04", &treeWhite04},
        {"landMass02", &landMass02},
        {"landMass05", &landMass05},
        {"heap0", &heap0},
        {"camMain", &camMain},
        {"rockSmall", &rockSmall},
        {"PaintGrassLP0", &PaintGrassLP0},
        {"PaintGrass0", &PaintGrass0},
        {"leaves1", &leaves1},
        {"SpearPlant0", &SpearPlant0},
        {"SpearPlantPot0", &SpearPlantPot0},
        {"portal", &portal},
        {"portal.portalKeyPickUp", &portalKeyPickUp},
        {"portal.camPortal", &camPortal},
        {"portal.camThroughPortal", &camThroughPortal},
        {"portal.portalEnergy", &portalEnergy},
        {"portal.portalKeyPlaced", &portalKeyPlaced},
        {"portal.portalKeyTarget", &portalKeyTarget},
        {"waterLevel", &waterLevel},
        {"MainPanelPedastal", &MainPanelPedastal},
        {"Pot11", &Pot11},
        {"Pot11.Pot11_0", &Pot11_0},
        {"Pot11.Pot11_1", &Pot11_1},
        {"Pot11.Pot11_2", &Pot11_2},
        {"Pot12", &Pot12},
        {"Pot12.Pot12_0", &Pot12_0},
        {"Pot12.Pot12_1", &Pot12_1},
        {"Pot12.Pot12_2", &Pot12_2},
        {"Pot20", &Pot20},
        {"Pot20.Pot2_0", &Pot2_0},
        {"Pot20.Pot2_1", &Pot2_1},
        {"Pot20.Pot2_2", &Pot2_2},
        {"Pot20.Pot2_3", &Pot2_3},
        {"Pot30", &Pot30},
        {"Pot30.Pot3_0", &Pot3_0},
        {"Pot30.Pot3_1", &Pot3_1},
        {"Pot30.Pot3_2", &Pot3_2},
        {"SpadeInventory", &SpadeInventory},
        {"firstWall", &firstWall},
    };
    // The array is static, so it outlives this lambda whether Bindings copies the rows or points
    // into them. The lambda runs once, when the static member is initialised, and every
    // LevelBase127 shares the result. Because the array is constexpr, a row can only hold an
    // address that is already fixed at compile time. A row inserted, removed or sorted in the
    // middle shifts the ones after it, and with them the order kept by the save; a row added at
    // the end leaves the earlier ones in place.
    return Bindings(paths);
}();

// Both steps work on the same members: the first passes the table that names them, the second
// groups them. A derived level that needs the lists has to let this run before it reads them.
void LevelBase127::initLevel() {
    // Registration comes before the lists are built. If a list holds copies of its elements,
    // building it first would capture them as they were before registerElements had seen the
    // table.
    registerElements(bindings);
    buildLists();
}

// Entries stand in rising order of their numbers, whatever the order of their rows. A family
// counted from 0 has index equal to number (A2tile3 is at 3), one counted from 1 is off by one
// (house3 is at 2), and one with gaps follows neither rule (landMass05 is at 1). Each list is
// assigned whole rather than appended to, and no list is built from another, so the order of these
// statements does not matter.
void LevelBase127::buildLists() {
    // Holds the pieces only. Their parent Pot31 stands in PotList, so handling a whole pot takes
    // both lists.
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2};
    // The rows bind viaH1Roof1 ahead of viaH1Roof0; here the order is 0, 1, so code walking the
    // list gets them by number.
    viaH1RoofList = {viaH1Roof0, viaH1Roof1};
    PaintGrassList = {PaintGrass0};
    // Starts at A2, so the index is the number minus 2. The A1 pieces hang from door1A1 and there
    // is no bound member called A1, which is why that group is found through door1AList instead.
    AList = {A2, A3};
    // Only the numbered rock belongs here; rockSmall is bound but has to be used by name.
    rockList = {rock0};
    // Index 0 stands for X1 here and in camXList, but for X2 in XList, so an index must not be
    // carried from these two lists over to that one.
    zoomXList = {zoomX1};
    // The single entry carries the number 2, so it sits at index 0, the same place A2 has in AList
    // and camH1A2 has in camH1AList.
    zoomH1AList = {zoomH1A2};
    Pot13_List = {Pot13_0, Pot13_1, Pot13_2};
    // The numbers 04 and 10 are parts of the names, not positions: treeWhite10 is at index 1. The
    // members ending in Decimate are bound as well but left out, so a loop over this list does not
    // touch them.
    treeWhiteList = {treeWhite04, treeWhite10};
    leavesList = {leaves1};
    // X1Rotate has no counterpart list, being a single member without a number. Code that serves
    // both X1 and X2 has to treat the two cases apart.
    X2RotateList = {X2Rotate0, X2Rotate1, X2Rotate2};
    // door1A1 is kept apart from doorList. It is also the parent of the A1 tiles, starts, blobs
    // and reset, which the other doors are not.
    door1AList = {door1A1};
    // In the weightPlaced names the first digit tells the side and the second the place: 2 hangs
    // under B2right and 1 under B2left. B2weightPlaced2_3 is therefore the entry at index 3 on the
    // right.
    B2weightPlaced2_List = {B2weightPlaced2_0, B2weightPlaced2_1, B2weightPlaced2_2, B2weightPlaced2_3};
    B2weightPlaced1_List = {B2weightPlaced1_0, B2weightPlaced1_1, B2weightPlaced1_2, B2weightPlaced1_3};
    // Weights count from 1 and positions from 0, so B1weight1 at index 0 lines up with
    // B1weightPosition0. There are three weights but four positions and four places on each side,
    // so a loop bounded by one of those longer lists would run past the end of this one.
    B1weightList = {B1weight1, B1weight2, B1weight3};
    Pot41_List = {Pot41_0, Pot41_1, Pot41_2};
    treeWhiteLList = {treeWhiteL11};
    // Five blobs, matched index for index by the five entries of A2BlobStartList; a blob added
    // here needs its start there too.
    A2BlobList = {A2Blob0, A2Blob1, A2Blob2, A2Blob3, A2Blob4};
    // zoomH4X2Alt is not included. Like zoomH3B1Alt and viaH3Roof0alt it is bound but in no list,
    // so it must be reached by name.
    zoomH4XList = {zoomH4X2};
    // The three notes have different parents: note1 is under house1, note2 under
    // spearPlantPotNote2 in house2, and note3 under NoteWheelsStone. The list is what brings them
    // together, with note1 at index 0.
    noteList = {note1, note2, note3};
    // Runs parallel to zoomCrossList, index 0 being 00 and index 1 being 01 in both. The camCross
    // rows are bound in the reverse order, so the pairing holds in the lists and not in the table.
    camCrossList = {camCross00, camCross01};
    // bridge3 is the only bridge with a bound child, bridge3Door, and that child is left out here.
    bridgeList = {bridge1, bridge2, bridge3};
    // B3 has as many weights as positions, four of each, unlike B1 and B2 with three weights. The
    // offset of one remains: index 2 gives B3weightPosition2 but B3weight3.
    B3weightPositionList = {B3weightPosition0, B3weightPosition1, B3weightPosition2, B3weightPosition3};
    heapNoteList = {heapNote1};
    // These pieces belong to Pot30. The first pot of the tens drops its 0 in the names of its
    // pieces, as Pot1_List does for Pot10 and Pot2_List for Pot20, whereas Pot40 keeps it.
    Pot3_List = {Pot3_0, Pot3_1, Pot3_2};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    zoomCrossList = {zoomCross00, zoomCross01};
    // Pairs with zoomH3BList by index: 0 gives camH3B1 and zoomH3B1, 1 gives camH3B2 and zoomH3B2.
    // A change to one list has to be made in the other.
    camH3BList = {camH3B1, camH3B2};
    viaPortalKeyList = {viaPortalKey0};
    viaH2RoofList = {viaH2Roof0};
    BigCliffList = {BigCliff01};
    // B3 sits at index 0 here but at index 2 in BList, since this list covers only the B entries
    // of house4.
    camH4BList = {camH4B3};
    camH2AList = {camH2A3};
    // Seven blobs against twelve tiles. A1 has three against four and A2 five against six, so the
    // number of blobs cannot be worked out from the number of tiles; take it from the list itself.
    A3BlobList = {A3Blob0, A3Blob1, A3Blob2, A3Blob3, A3Blob4, A3Blob5, A3Blob6};
    zoomH3BList = {zoomH3B1, zoomH3B2};
    SpearPlantPotList = {SpearPlantPot0};
    camXList = {camX1};
    viaH1LeverAltList = {viaH1LeverAlt0};
    viaH4XList = {viaH4X2};
    B1weightPlaced2_List = {B1weightPlaced2_0, B1weightPlaced2_1, B1weightPlaced2_2, B1weightPlaced2_3};
    B2weightPositionList = {B2weightPosition0, B2weightPosition1, B2weightPosition2, B2weightPosition3};
    // The numbers skip at the end of each ten, so a pot's index has to be looked up: Pot13 is at
    // 3, Pot20 at 4, Pot30 at 6 and Pot41 at 10. The pots are spread over the houses and the top
    // level, and the first digit does not name the house: Pot40 is under house1 and Pot10 under
    // house3.
    PotList = {Pot10, Pot11, Pot12, Pot13, Pot20, Pot21, Pot30, Pot31, Pot32, Pot40, Pot41};
    // Differs from SpearPlantPotList in the case of its first letter as well as in its ending. The
    // entry is the pot that note2 hangs from, not the note itself.
    spearPlantPotNoteList = {spearPlantPotNote2};
    // Crosses the two groups in the table, where house1 and house4 share one parent and house2 and
    // house3 the other. Index is number minus 1.
    houseList = {house1, house2, house3, house4};
    // Takes only the two numbered gears under leverMasterStand. gearAxis, gearPlaced, gearPickUp
    // and gearTarget are separate members and do not count towards its size.
    gearList = {gear0, gear1};
    zoomH2AList = {zoomH2A3};
    // As long as A2tileList, so index 4 gives A2Start4 here and A2tile4 there. The rows have them
    // in another order, with 5 and 4 ahead of 2 and 3.
    A2StartList = {A2Start0, A2Start1, A2Start2, A2Start3, A2Start4, A2Start5};
    B3weightList = {B3weight1, B3weight2, B3weight3, B3weight4};
    // Bound with viaPortal1 well before viaPortal0; the list puts them back in number order.
    // viaPortalKey0 has its own list and is not part of this one.
    viaPortalList = {viaPortal0, viaPortal1};
    // Four pieces, while Pot41 has three, so pots in the same ten may differ in length and each
    // loop needs the size of its own list.
    Pot40_List = {Pot40_0, Pot40_1, Pot40_2, Pot40_3};
    // The wheels count from 1, so NoteWheel1 is at index 0. Their rows run 2, 1, 3, which makes
    // the table no guide to their numbers.
    NoteWheelList = {NoteWheel1, NoteWheel2, NoteWheel3};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2};
    PaintGrassLPList = {PaintGrassLP0};
    B3weightPlaced1_List = {B3weightPlaced1_0, B3weightPlaced1_1, B3weightPlaced1_2, B3weightPlaced1_3};
    A2tileList = {A2tile0, A2tile1, A2tile2, A2tile3, A2tile4, A2tile5};
    A2BlobStartList = {A2BlobStart0, A2BlobStart1, A2BlobStart2, A2BlobStart3, A2BlobStart4};
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
    heapList = {heap0};
    camH1AList = {camH1A2};
    // Begins with door2, so the index is the number minus 2, one less than the house's place in
    // houseList: house3 is houseList entry 2 and door3 is entry 1 here. Using one index for both
    // would pair a house with the next house's door.
    doorList = {door2, door3, door4};
    B1weightPositionList = {B1weightPosition0, B1weightPosition1, B1weightPosition2, B1weightPosition3};
    landMassList = {landMass02, landMass05};
    A1StartList = {A1Start0, A1Start1, A1Start2, A1Start3};
    // Ten targets for X2 against six for X1, so shared code has to read the length from the list
    // it is given.
    X2BlockTargetList = {X2BlockTarget0, X2BlockTarget1, X2BlockTarget2, X2BlockTarget3, X2BlockTarget4,
                         X2BlockTarget5, X2BlockTarget6, X2BlockTarget7, X2BlockTarget8, X2BlockTarget9};
    zoomH4BList = {zoomH4B3};
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    // The two-digit names keep 10 and 11 after 09 when sorted as text. A3Start00 is the last row
    // under A3Frame yet comes first here.
    A3StartList = {A3Start00, A3Start01, A3Start02, A3Start03, A3Start04, A3Start05,
                   A3Start06, A3Start07, A3Start08, A3Start09, A3Start10, A3Start11};
    // Covers two houses: B1 and B2 are under house3 and B3 under house4, so the number in the name
    // does not give the house.
    BList = {B1, B2, B3};
    camH4XList = {camH4X2};
    // Twelve entries, in step with A3StartList: index 7 gives A3tile07 and A3Start07. Dropping or
    // swapping an entry in just one of the lists would put every pair it touches out of step.
    A3tileList = {A3tile00, A3tile01, A3tile02, A3tile03, A3tile04, A3tile05,
                  A3tile06, A3tile07, A3tile08, A3tile09, A3tile10, A3tile11};
    // Three blobs and three blob starts, while the A1 tiles and starts number four each; only
    // lists of equal length can share an index.
    A1BlobList = {A1Blob0, A1Blob1, A1Blob2};
    A1BlobStartList = {A1BlobStart0, A1BlobStart1, A1BlobStart2};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2};
    B2weightList = {B2weight1, B2weight2, B2weight3};
    X1BlockTargetList = {X1BlockTarget0, X1BlockTarget1, X1BlockTarget2,
                         X1BlockTarget3, X1BlockTarget4, X1BlockTarget5};
    // The number in the name is not that of the parent: viaH3Roof0 is bound under house4, and
    // viaH4Roof0 under house2. Look the path up in the table rather than building it from the
    // name.
    viaH3RoofList = {viaH3Roof0};
    A3BlobStartList = {A3BlobStart0, A3BlobStart1, A3BlobStart2, A3BlobStart3,
                       A3BlobStart4, A3BlobStart5, A3BlobStart6};
    SpearPlantList = {SpearPlant0};
    viaH4RoofList = {viaH4Roof0};
    A1tileList = {A1tile0, A1tile1, A1tile2, A1tile3};
    // X1 has no root member of its own, only X1Frame at the top level, so this list holds X2
    // alone, at index 0.
    XList = {X2};
    B1weightPlaced1_List = {B1weightPlaced1_0, B1weightPlaced1_1, B1weightPlaced1_2, B1weightPlaced1_3};
    Pot32_List = {Pot32_0, Pot32_1, Pot32_2};
    // The right-hand side of B3, under B3right. Its rows happen to run 0 to 3 while those of the
    // left side run 3 to 0; in the lists both sides rise, so equal indexes mean equal places.
    B3weightPlaced2_List = {B3weightPlaced2_0, B3weightPlaced2_1, B3weightPlaced2_2, B3weightPlaced2_3};
}

} // namespace tolvane
