/*
 * Holds one static pointer for each named object of the level and gathers the numbered ones into
 * lists, so code can reach an object by field or by family without an instance. The scene code
 * creates its objects under string names spelled like these fields, and the level's bindings are
 * passed to the Scene that it fills. A renamed field therefore has to keep step with the string in
 * the scene code. The fields have to be set before the lists are built, since the lists are made
 * from them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 124, in the order of its save, and their numbered families as lists.
class LevelBase124 : public LevelBase {
public:
    // All of these start as null, being static, and there is one set for the whole program. The
    // order follows the save and not the numbers (A1rotate2 comes before A1rotate0), so add or
    // move a name only with the save in mind. Digits must match what the scene composes: board 1
    // has 3 x 3 tiles, A1rotate0 to A1rotate8, while board 4 has 6 x 4, padded to two digits,
    // A4rotate00 to A4rotate23. A prefix does not tell where an object stands: B2rod0Pickup lies
    // in stand B1. Nor do numbers always pair up: B2rod1Placed belongs to B2target0 and
    // B2rod0Placed to B2target1.
    static inline Element *viaA3_0, *viaHouseLever0, *Pot22, *Pot22_3, *Pot22_2, *Pot22_1, *Pot22_0, *Pot13, *Pot13_2,
        *Pot13_1, *Pot13_0, *HintDoor1, *HintDoor2, *note3, *note2, *B3hint6, *B3hint7, *B3hint5, *B3hint4, *B3hint2,
        *B3hint3, *camPlateau01RockCinematic, *rockBlock, *B3disc3, *camPlateau01Cinematic, *tunnelExit, *B3hint1,
        *B3hint0, *viaHouse00, *RockMover, *B3, *B3doorNote3, *B3slotM3, *B3slotL3, *B3slotR3, *B3door, *B3slotM1,
        *B3slotM0, *B3slotL1, *B3slotL0, *B3disc2, *B3disc1, *B3rod0Placed, *B3slotR0, *B3slotR1, *B3slotR2, *B3slotL2,
        *B3slotM2, *B3target0, *B3target1, *B3target2, *B3disc0, *B2, *B2disc1, *B2target2, *B2target1, *B2target0,
        *B2slotM2, *B2slotL2, *B2slotR2, *B2slotR1, *B2slotR0, *B2rod1Placed, *B2rod0Placed, *B2disc2, *B2disc0,
        *B2slotL0, *B2slotL1, *B2slotM0, *B2slotM1, *B1, *B1target1, *B1target0, *B2rod0Pickup, *B1door, *B1slotR1,
        *B1slotR0, *B1slotL1, *B1slotL0, *B1disc0, *B1disc1, *coinSmall, *viaCross01, *A1, *A1Door, *A1rotate2,
        *A1rotate1, *A1rotate0, *A1rotate3, *A1rotate4, *A1rotate5, *A1rotate8, *A1rotate7, *A1rotate6, *keyPickup00,
        *A2, *A2Door, *B2rod1Pickup, *A2rotate03, *A2rotate02, *A2rotate01, *A2rotate00, *A2rotate04, *A2rotate05,
        *A2rotate06, *A2rotate07, *A2rotate11, *A2rotate10, *A2rotate09, *A2rotate08, *A2rotate12, *A2rotate13,
        *A2rotate14, *A2rotate15, *A3, *B3rod0Pickup, *A3Door, *A3rotate03, *A3rotate02, *A3rotate01, *A3rotate00,
        *A3rotate04, *A3rotate05, *A3rotate06, *A3rotate07, *A3rotate11, *A3rotate10, *A3rotate09, *A3rotate08,
        *A3rotate12, *A3rotate13, *A3rotate14, *A3rotate15, *A3rotate19, *A3rotate18, *A3rotate17, *A3rotate16, *A4,
        *keyPickup01, *A4Door, *A4rotate20, *A4rotate21, *A4rotate22, *A4rotate23, *A4rotate19, *A4rotate18,
        *A4rotate17, *A4rotate16, *A4rotate12, *A4rotate13, *A4rotate14, *A4rotate15, *A4rotate11, *A4rotate10,
        *A4rotate09, *A4rotate08, *A4rotate04, *A4rotate05, *A4rotate06, *A4rotate07, *A4rotate03, *A4rotate02,
        *A4rotate01, *A4rotate00, *viaCross02, *viaCross00, *camCross00, *zoomCross00, *zoomLiftPortal, *zoomA4,
        *zoomHouse, *zoomHouseLever, *zoomA3, *zoomB3, *zoomPlateau01, *zoomStairs01, *zoomPlateau00, *zoomA2, *zoomB2,
        *zoomPortal, *zoomStairs00, *zoomB1, *tunnelLift, *camLiftPortal, *liftPanelPedastal, *liftPanelTarget,
        *handlePlaced, *camHouse, *camA4, *viaPlateau00, *zoomA1, *camHouseLever, *camA3, *camB3, *camPlateau01,
        *camStairs01, *camB2, *camPlateau00, *camA2, *camStairs00, *camB1, *camA1, *rock0, *BigCliff01,
        *treeWhite04Decimate, *treeWhite10Decimate, *treeWhiteL11Decimate, *treeWhiteL11, *treeWhite10, *treeWhite04,
        *landMass02, *landMass05, *heap0, *camMain, *rockSmall, *PaintGrassLP0, *PaintGrass0, *leaves0, *leaves1,
        *SpearPlant0, *SpearPlantPot0, *stairs, *portalKeyPickup, *portal, *camPortal, *camThroughPortal, *portalEnergy,
        *portalKeyPlaced, *portalKeyTarget, *leverBase, *handle, *handleFw, *MainPanelPedastal, *MainPanelLock2,
        *MainPanelLock1, *MainPanel, *handle00, *keyTarget00, *keyPlaced00, *keyTarget01, *keyPlaced01, *keyTarget02,
        *keyPlaced02, *wall, *doorTriM, *handlePickup, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot12, *Pot12_0, *Pot12_1,
        *Pot12_2, *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30,
        *note1, *Pot3_0, *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_2,
        *Pot40_3, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *SpadeInventory;

    // Empty until filled. A list is named after its family without the number, as A4rotateList for
    // A4rotate00 onwards. Some families start at 1, such as MainPanelLock, HintDoor and note, so
    // do not take a position in a list for the number in a name.
    static inline ElementList PaintGrassList, A4rotateList, B1discList, Pot12_List, MainPanelLockList, B2slotLList,
        BList, handleList, Pot3_List, B3targetList, Pot13_List, A2rotateList, zoomPlateauList, PaintGrassLPList,
        Pot2_List, Pot1_List, treeWhiteLList, Pot41_List, noteList, camBList, A3rotateList, camPlateauList, zoomBList,
        camAList, Pot40_List, B1slotLList, zoomStairsList, zoomCrossList, HintDoorList, zoomAList, B3doorNoteList,
        camStairsList, Pot21_List, SpearPlantPotList, treeWhiteList, viaPlateauList, B3slotRList, viaA3_List,
        B2discList, keyPlacedList, B1slotRList, B3slotLList, Pot22_List, AList, Pot31_List, SpearPlantList, B3slotMList,
        viaHouseList, keyTargetList, B3discList, A1rotateList, viaCrossList, B2slotMList, rockList, B3hintList,
        heapList, camCrossList, B2slotRList, BigCliffList, keyPickupList, viaHouseLeverList, PotList, B2targetList,
        landMassList, B1targetList, leavesList;

    // Only declared here, so exactly one source file must define it.
    static const Bindings bindings;

    // Static like the data it works with, so it needs no object. Any list built before its fields
    // are set would be made from null pointers.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
