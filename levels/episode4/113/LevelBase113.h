/*
 * Declares the static element pointers, lists and binding table that level 113's logic and scene
 * builder share. The pointers start null and are bound through the table, after which the lists
 * are built from them. Since the members are static, there is one set for the whole program, and
 * Level113 reaches it by inheritance.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 113, in the order of its save, and their numbered families as lists.
class LevelBase113 : public LevelBase {
public:
    // Static storage makes these null until initLevel has run, so code that runs earlier may keep
    // a pointer's address, as the binding table does, but must not follow the pointer. They are
    // declared in the table's order; a new object needs a pointer here and an entry there, and a
    // list entry if it belongs to a numbered family.
    static inline Element *note3Area, *note3, *camCinemaTemple, *Plane, *Cube, *treeRight, *keyTarget03, *keyPlaced03,
        *colliderRight, *treeLeft, *colliderLeft, *keyTarget04, *keyPlaced04, *MainPanelPedastal, *MainPanel,
        *PanelLock2, *PanelLock1, *keyTarget00, *keyPlaced00, *keyTarget02, *keyPlaced02, *keyTarget01, *keyPlaced01,
        *handle00, *templeMove, *camFloor2LCinema, *camFloor2RCinema, *camThroughPortal, *zoomTemple2Door,
        *Basement2Floor, *SupportIn2, *SupportIn1, *SupportIn0, *Support3, *Support2, *Support1, *Support0,
        *amphoraBreak05_0, *amphoraBreak05_3, *amphoraBreak05_1, *amphoraBreak05_2, *amphoraBreak05_4,
        *amphoraBreak01_0, *amphoraBreak01_4, *amphoraBreak01_2, *amphoraBreak01_1, *amphoraBreak01_3,
        *amphoraBreak04_0, *amphoraBreak04_3, *amphoraBreak04_1, *amphoraBreak04_2, *amphoraBreak04_4,
        *amphoraBreak03_0, *amphoraBreak03_4, *amphoraBreak03_2, *amphoraBreak03_1, *amphoraBreak03_3,
        *amphoraBreak06_0, *amphoraBreak06_3, *amphoraBreak06_1, *amphoraBreak06_2, *amphoraBreak06_4, *temple3Door,
        *temple3DoorHandle, *amphoraPrison01, *amhporaResetR, *amhporaResetL, *amphoraBreak02_0, *amphoraBreak02_4,
        *amphoraBreak02_2, *amphoraBreak02_1, *amphoraBreak02_3, *Column5, *Column2, *Column0, *amphoraPrisonBars01,
        *portal, *portalEnergy, *portalKeyPlaced, *portalKeyTarget, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2,
        *Basement1Floor, *note2, *Garden1, *camCinema, *camFloor2Cinema, *Merlon4, *amphoraStand02, *temp, *amphoraR0,
        *amphoraR1, *amphoraR2, *amphoraDoorR02, *amphoraDoorL02, *portalKeyPickUp, *amphoraStand01, *keyPickUp01,
        *amphoraL1, *amphoraL0, *amphoraL2, *amphoraDoorR01, *amphoraDoorL01, *amphoraPrison00, *amphoraPrisonBars00,
        *Column8, *Column9, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot20, *Pot2_0,
        *Pot2_1, *Pot2_2, *Pot2_3, *Pot30, *Pot3_0, *Pot3_1, *Pot3_2, *gardenNote2, *TopFloor, *amphoraStand00,
        *key00PickUp, *amphora00, *amphoraSlideTop00, *amphoraSlideMid00, *amphoraSlideBot00, *amphoraDoorR00,
        *amphoraDoorL00, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *note1, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3,
        *Pot40, *Pot40_0, *Pot40_1, *Pot40_3, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *Pot41_3, *cam_zoomTemple1,
        *zoomTemple1, *cam_zoomTemple1Door, *zoomTemple1Door, *cam_zoomTemple2amphoraR, *cam_zoomTemple2amphoraL,
        *zoomTemple2amphoraR, *zoomTemple2amphoraL, *cam_zoomTemple2, *zoomTemple2, *cam_zoomTemple2Door,
        *cam_zoomPortal, *zoomPortal, *camVia_zoomTemple3, *cam_zoomTemple3, *zoomTemple3, *cam_zoomTemple3Door,
        *zoomTemple3Door, *cam_zoomPanel, *zoomPanel, *camMain, *BigCliff1, *BigCliff2, *BigCliff0, *SpadeInventory;

    // Empty until buildLists runs. An index is a place in the list, not always the object's
    // number: ColumnList's entry 3 is Column8.
    static inline ElementList keyPlacedList, amphoraSlideMidList, amphoraList, PotList, ColumnList, amphoraPrisonList,
        handleList, Pot11_List, MerlonList, amphoraSlideTopList, amphoraBreak03_List, SupportList, Pot31_List,
        amphoraRList, amphoraStandList, cam_zoomTempleList, amphoraPrisonBarsList, Pot12_List, zoomTempleList,
        GardenList, amphoraSlideBotList, amphoraDoorRList, gardenNoteList, keyPickUpList, amphoraBreak01_List,
        Pot1_List, amphoraBreak02_List, amphoraDoorLList, amphoraBreak04_List, Pot41_List, keyTargetList, BigCliffList,
        Pot40_List, Pot21_List, noteList, amphoraBreak05_List, amphoraBreak06_List, Pot2_List, camVia_zoomTempleList,
        SupportInList, amphoraLList, PanelLockList, Pot3_List;

    // Holds the addresses of the pointers above, not their values, so it does not go stale when
    // they are set.
    static const Bindings bindings;

    // Binds the pointers and then builds the lists. Call it before reading either.
    static void initLevel();
    /// The lists, from the bound elements.
    static void buildLists();
};

} // namespace tolvane
