/*
 * Keeps the shared static pointers and lists through which the level's logic and its scenery meet.
 * The scenery places objects under string names, the bindings tie the scene to the level's
 * elements, and Level122 inherits the pointers for its tables of items, ways, boards and channels.
 * The numbered families are gathered into lists once the pointers are set. As all of it is static,
 * no object of the class is needed and there is one set of elements at a time.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 122, in the order of its save, and their numbered families as lists.
class LevelBase122 : public LevelBase {
public:
    // Each pointer starts out null, being static without an initializer, so none may be followed
    // before the scene's elements are bound. Level122's Board, Flip and Channels records hold
    // references to such pointers, as in Element*& pot, so they see an element bound after the
    // record was made. The numbers are spelled unevenly: vines_02 stands beside vines_1 and
    // vines_3, and A1water0 has one digit where A3water00 has two.
    static inline Element *rockNote2, *zoomPool, *SSplantTarget, *SSheap, *SSwater, *SSflower, *NoteHatch, *note3,
        *note2Target, *camWell2handle, *camWell1handle, *garden1water, *S1gardenCol, *vinesCol, *Pot33, *Pot33_2,
        *Pot33_1, *Pot33_0, *Pot13, *Pot13_2, *Pot13_1, *Pot13_0, *Pot22, *Pot22_3, *Pot22_2, *Pot22_1, *Pot22_0,
        *keyLeafPlaced1, *keyLeafTarget1, *keyLeafTarget0, *keyLeafPlaced0, *mainPuzzlePetal, *portalKeyPickup,
        *B1frame, *B1Tile_3, *B1Tile_1, *B1pot, *keyPickup02, *B1Tile_0, *B1flipHorizontal, *B1Tile_2, *B2frame,
        *B2Tile_0, *B2flipVertical, *B2flipHorizontal, *B2Tile_1, *B2Tile_2, *B2Tile_3, *B2pot, *keyPickup03, *B3frame,
        *B3Tile_1, *B3pot, *keyLeafPickup1, *B3Tile_5, *B3Tile_3, *B3Tile_4, *B3Tile_2, *B3Tile_0, *B3flipHorizontal,
        *B3flipVertical, *garden3Plant1, *garden1seedsWater, *garden2, *garden2Plant4, *garden2Plant2, *garden2Plant1,
        *garden2Plant3, *garden1, *garden1Plant3, *garden1Plant1, *garden1Plant2, *wellGardenRope, *wellPoolRope,
        *seedChestFloor, *seedling, *keyTarget03, *keyPlaced03, *keyTarget02, *keyPlaced02, *wellGarden, *bucket2Target,
        *wellGardenAxle, *wellGardenHandle, *bucket2Placed, *bucket2PlacedWater, *vinesWall, *A3frame, *A3water19,
        *A3water29, *A3water28, *A3water27, *A3water26, *A3water25, *A3water24, *A3water23, *A3water22, *A3water21,
        *A3water20, *A3water18, *A3water17, *A3water16, *A3water15, *A3water14, *A3water13, *A3water12, *A3water11,
        *A3water10, *A3water09, *A3water08, *A3water07, *A3water06, *A3water05, *A3water04, *A3water03, *A3water02,
        *A3water01, *A3water00, *A3flower, *keyLeafPickup0, *A3button, *A3puzzle, *A3plug3, *A3plug4, *A3plug7,
        *A3plug6, *A3plug8, *A3plug5, *A3plug0, *A3plug2, *A3plug1, *A2frame, *A2water03, *A2water21, *A2water20,
        *A2water19, *A2water18, *A2water17, *A2water16, *A2water13, *A2water12, *A2water11, *A2water10, *A2water14,
        *A2water15, *A2water07, *A2water06, *A2water05, *A2water04, *A2water09, *A2water08, *A2water02, *A2water01,
        *A2water00, *A2puzzle, *A2plug5, *A2plug4, *A2plug3, *A2plug2, *A2plug0, *A2plug1, *A2button, *A2flower,
        *keyPickup01, *A1frame, *A1water1, *A1water9, *A1water8, *A1water5, *A1water4, *A1water7, *A1water3, *A1water2,
        *A1water6, *A1water0, *A1flower, *sword, *A1button, *A1puzzle, *A1plug1, *A1plug0, *viaWellPool1, *viaHouse1,
        *SpearPlantNote2, *hallWalls, *viaWellPool2, *Plane, *viaPool1, *poolWater, *camPlantRight, *zoomPlantRight,
        *zoomPlantLeft, *camPlantLeft, *camCrossPlants, *viaVines, *viaS1, *viaCrossB1, *viaA1, *viaCross3,
        *zoomWell2handle, *zoomSeeds, *zoomB3, *camB3, *camPlantStairs, *zoomCrossPlants, *zoomCrossWell,
        *zoomPlantStairs, *zoomCrossGarden, *zoomB2, *zoomCrossB2, *zoomB1, *zoomA3, *zoomS1, *zoomA2, *zoomPortal,
        *zoomWell1Handle, *zoomHouse, *zoomCrossPool, *zoomCross3, *zoomVines, *zoomA1, *zoomCrossB1, *zoomCross2,
        *zoomCross1, *zoomBigFlower, *camSeeds, *camCrossWell, *garden2Puzzle, *garden2Rotate, *winchGarden2,
        *seedChest, *seedChestDoor, *viaA3_2, *viaA3_1, *camA3, *camS1, *camA2, *vines, *vines_5, *vines_4, *vines_3,
        *vines_02, *vines_1, *vines_0, *camVines, *camA1, *camCrossGarden, *camB2, *camCrossB2, *camB1, *camCrossB1,
        *camCross3, *wellPool, *bucket1Target, *bucketEmptyPickup, *bucketFullPickup, *bucket1Placed,
        *bucket1PlacedWater, *wellPoolAxle, *wellHandleTarget, *wellHandlePlaced, *wellHandlePickup, *viaHouse2,
        *camHouse, *camCrossPool, *camCross2, *camCross1, *camBigFlower, *Cube, *hall, *ground, *camMain, *portal,
        *camThroughPortal, *camPortal, *portalKeyPlaced, *portalKeyTarget, *portalEnergy, *camPool, *templeB,
        *templeBroof, *leverBase, *handle, *handleFw, *keyTarget01, *keyPlaced01, *B2, *Pot11, *Pot11_0, *Pot11_1,
        *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot3_0,
        *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot41, *Pot41_0, *note1, *Pot41_1, *Pot41_2, *Pot41_3,
        *note2, *SSSymbol_2, *SpadeInventory;

    // Position in a tile list carries meaning, while the pointers above are declared out of
    // numerical order (B1Tile_3, B1Tile_1, B1Tile_0, B1Tile_2). B1PuzzleCorrectPos {0, -1, 2, -1}
    // wants entry 0 in slot 0 and entry 2 in slot 2, and the scenery draws the marks for those
    // slots on B1Tile_0 and B1Tile_2, so entry k has to be tile k. buildLists must run after the
    // pointers are set, or it would gather nulls.
    static inline ElementList zoomSList, camCrossList, zoomCrossBList, A1waterList, PotList, garden1PlantList,
        camCrossBList, Pot33_List, B3Tile_List, zoomCrossList, viaAList, SSSymbol_List, camAList, gardenList,
        B2Tile_List, keyLeafPickupList, Pot31_List, viaSList, viaWellPoolList, camSList, keyLeafPlacedList, vines_List,
        SpearPlantNoteList, keyLeafTargetList, keyPickupList, A2plugList, rockNoteList, viaCrossList, winchGardenList,
        viaCrossBList, Pot22_List, camBList, Pot12_List, garden2PlantList, noteList, Pot21_List, Pot11_List,
        B1Tile_List, Pot41_List, garden3PlantList, Pot13_List, viaHouseList, A2waterList, keyPlacedList, viaA3_List,
        A1plugList, viaPoolList, keyTargetList, A3waterList, zoomBList, BList, zoomAList, A3plugList, Pot3_List;

    // The scenery names objects by strings, some put together at run time: "zoom" plus the first
    // two letters of "B1frame" gives "zoomB1". The compiler cannot check such a string against a
    // field, so a rename has to be carried through on both sides.
    static const Bindings bindings;

    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
