/*
 * Ties the names of level 113's scene objects to static element pointers and sorts the numbered
 * objects into lists. A constant table pairs each object's dotted path with the address of its
 * pointer, so the table can be made while the pointers are still null. At level start the table
 * goes to registerElements first, and the lists are filled from the pointers afterwards.
 * Scene113.cpp passes the same table to its Scene, so both sides depend on the same spelling.
 * Place in the table follows the save, while place in a list follows the objects' numbers, and the
 * two often differ.
 */
#include "levels/episode4/113/LevelBase113.h"

namespace tolvane {

// Each path runs from the outermost parent to the object, and a parent's entry stands before those
// of its children. The last part is the bare name under which the scene builder places the object:
// it places amphoraStand00 without naming a parent, and the path here puts it under
// templeMove.TopFloor. Spellings such as MainPanelPedastal and amhporaResetR are used in the same
// form there, so a rename has to be made on both sides. Moving, adding or removing an entry shifts
// the order that the save relies on.
const Bindings LevelBase113::bindings = [] {
    // The order is the save's: the breakable amphorae's pieces are bound out of their order, while the lists below run
    // by their numbers.
    static constexpr Binding table[] = {
        {"note3Area", &note3Area},
        {"note3Area.note3", &note3},
        {"camCinemaTemple", &camCinemaTemple},
        {"Plane", &Plane},
        {"Cube", &Cube},
        {"treeRight", &treeRight},
        {"treeRight.keyTarget03", &keyTarget03},
        {"treeRight.keyTarget03.keyPlaced03", &keyPlaced03},
        {"treeRight.colliderRight", &colliderRight},
        {"treeLeft", &treeLeft},
        {"treeLeft.colliderLeft", &colliderLeft},
        {"treeLeft.keyTarget04", &keyTarget04},
        {"treeLeft.keyTarget04.keyPlaced04", &keyPlaced04},
        {"MainPanelPedastal", &MainPanelPedastal},
        {"MainPanelPedastal.MainPanel", &MainPanel},
        {"MainPanelPedastal.MainPanel.PanelLock2", &PanelLock2},
        {"MainPanelPedastal.MainPanel.PanelLock1", &PanelLock1},
        {"MainPanelPedastal.MainPanel.keyTarget00", &keyTarget00},
        {"MainPanelPedastal.MainPanel.keyTarget00.keyPlaced00", &keyPlaced00},
        {"MainPanelPedastal.MainPanel.keyTarget02", &keyTarget02},
        {"MainPanelPedastal.MainPanel.keyTarget02.keyPlaced02", &keyPlaced02},
        {"MainPanelPedastal.MainPanel.keyTarget01", &keyTarget01},
        {"MainPanelPedastal.MainPanel.keyTarget01.keyPlaced01", &keyPlaced01},
        {"MainPanelPedastal.MainPanel.handle00", &handle00},
        {"templeMove", &templeMove},
        {"templeMove.camFloor2LCinema", &camFloor2LCinema},
        {"templeMove.camFloor2RCinema", &camFloor2RCinema},
        {"templeMove.camThroughPortal", &camThroughPortal},
        {"templeMove.zoomTemple2Door", &zoomTemple2Door},
        {"templeMove.Basement2Floor", &Basement2Floor},
        {"templeMove.Basement2Floor.SupportIn2", &SupportIn2},
        {"templeMove.Basement2Floor.SupportIn1", &SupportIn1},
        {"templeMove.Basement2Floor.SupportIn0", &SupportIn0},
        {"templeMove.Basement2Floor.Support3", &Support3},
        {"templeMove.Basement2Floor.Support2", &Support2},
        {"templeMove.Basement2Floor.Support1", &Support1},
        {"templeMove.Basement2Floor.Support0", &Support0},
        {"templeMove.Basement2Floor.amphoraBreak05_0", &amphoraBreak05_0},
        {"templeMove.Basement2Floor.amphoraBreak05_0.amphoraBreak05_3", &amphoraBreak05_3},
        {"templeMove.Basement2Floor.amphoraBreak05_0.amphoraBreak05_1", &amphoraBreak05_1},
        {"templeMove.Basement2Floor.amphoraBreak05_0.amphoraBreak05_2", &amphoraBreak05_2},
        {"templeMove.Basement2Floor.amphoraBreak05_0.amphoraBreak05_4", &amphoraBreak05_4},
        {"templeMove.Basement2Floor.amphoraBreak01_0", &amphoraBreak01_0},
        {"templeMove.Basement2Floor.amphoraBreak01_0.amphoraBreak01_4", &amphoraBreak01_4},
        {"templeMove.Basement2Floor.amphoraBreak01_0.amphoraBreak01_2", &amphoraBreak01_2},
        {"templeMove.Basement2Floor.amphoraBreak01_0.amphoraBreak01_1", &amphoraBreak01_1},
        {"templeMove.Basement2Floor.amphoraBreak01_0.amphoraBreak01_3", &amphoraBreak01_3},
        {"templeMove.Basement2Floor.amphoraBreak04_0", &amphoraBreak04_0},
        {"templeMove.Basement2Floor.amphoraBreak04_0.amphoraBreak04_3", &amphoraBreak04_3},
        {"templeMove.Basement2Floor.amphoraBreak04_0.amphoraBreak04_1", &amphoraBreak04_1},
        {"templeMove.Basement2Floor.amphoraBreak04_0.amphoraBreak04_2", &amphoraBreak04_2},
        {"templeMove.Basement2Floor.amphoraBreak04_0.amphoraBreak04_4", &amphoraBreak04_4},
        {"templeMove.Basement2Floor.amphoraBreak03_0", &amphoraBreak03_0},
        {"templeMove.Basement2Floor.amphoraBreak03_0.amphoraBreak03_4", &amphoraBreak03_4},
        {"templeMove.Basement2Floor.amphoraBreak03_0.amphoraBreak03_2", &amphoraBreak03_2},
        {"templeMove.Basement2Floor.amphoraBreak03_0.amphoraBreak03_1", &amphoraBreak03_1},
        {"templeMove.Basement2Floor.amphoraBreak03_0.amphoraBreak03_3", &amphoraBreak03_3},
        {"templeMove.Basement2Floor.amphoraBreak06_0", &amphoraBreak06_0},
        {"templeMove.Basement2Floor.amphoraBreak06_0.amphoraBreak06_3", &amphoraBreak06_3},
        {"templeMove.Basement2Floor.amphoraBreak06_0.amphoraBreak06_1", &amphoraBreak06_1},
        {"templeMove.Basement2Floor.amphoraBreak06_0.amphoraBreak06_2", &amphoraBreak06_2},
        {"templeMove.Basement2Floor.amphoraBreak06_0.amphoraBreak06_4", &amphoraBreak06_4},
        {"templeMove.Basement2Floor.temple3Door", &temple3Door},
        {"templeMove.Basement2Floor.temple3Door.temple3DoorHandle", &temple3DoorHandle},
        {"templeMove.Basement2Floor.amphoraPrison01", &amphoraPrison01},
        {"templeMove.Basement2Floor.amhporaResetR", &amhporaResetR},
        {"templeMove.Basement2Floor.amhporaResetL", &amhporaResetL},
        {"templeMove.Basement2Floor.amphoraBreak02_0", &amphoraBreak02_0},
        {"templeMove.Basement2Floor.amphoraBreak02_0.amphoraBreak02_4", &amphoraBreak02_4},
        {"templeMove.Basement2Floor.amphoraBreak02_0.amphoraBreak02_2", &amphoraBreak02_2},
        {"templeMove.Basement2Floor.amphoraBreak02_0.amphoraBreak02_1", &amphoraBreak02_1},
        {"templeMove.Basement2Floor.amphoraBreak02_0.amphoraBreak02_3", &amphoraBreak02_3},
        {"templeMove.Basement2Floor.Column5", &Column5},
        {"templeMove.Basement2Floor.Column2", &Column2},
        {"templeMove.Basement2Floor.Column0", &Column0},
        {"templeMove.Basement2Floor.amphoraPrisonBars01", &amphoraPrisonBars01},
        {"templeMove.Basement2Floor.portal", &portal},
        {"templeMove.Basement2Floor.portal.portalEnergy", &portalEnergy},
        {"templeMove.Basement2Floor.portal.portalKeyPlaced", &portalKeyPlaced},
        {"templeMove.Basement2Floor.portal.portalKeyTarget", &portalKeyTarget},
        {"templeMove.Basement2Floor.Pot31", &Pot31},
        {"templeMove.Basement2Floor.Pot31.Pot31_0", &Pot31_0},
        {"templeMove.Basement2Floor.Pot31.Pot31_1", &Pot31_1},
        {"templeMove.Basement2Floor.Pot31.Pot31_2", &Pot31_2},
        {"templeMove.Basement1Floor", &Basement1Floor},
        {"templeMove.Basement1Floor.note2", &note2},
        {"templeMove.Basement1Floor.Garden1", &Garden1},
        {"templeMove.Basement1Floor.camCinema", &camCinema},
        {"templeMove.Basement1Floor.camCinema.camFloor2Cinema", &camFloor2Cinema},
        {"templeMove.Basement1Floor.Merlon4", &Merlon4},
        {"templeMove.Basement1Floor.amphoraStand02", &amphoraStand02},
        {"templeMove.Basement1Floor.amphoraStand02.temp", &temp},
        {"templeMove.Basement1Floor.amphoraStand02.amphoraR0", &amphoraR0},
        {"templeMove.Basement1Floor.amphoraStand02.amphoraR1", &amphoraR1},
        {"templeMove.Basement1Floor.amphoraStand02.amphoraR2", &amphoraR2},
        {"templeMove.Basement1Floor.amphoraStand02.amphoraDoorR02", &amphoraDoorR02},
        {"templeMove.Basement1Floor.amphoraStand02.amphoraDoorL02", &amphoraDoorL02},
        {"templeMove.Basement1Floor.amphoraStand02.portalKeyPickUp", &portalKeyPickUp},
        {"templeMove.Basement1Floor.amphoraStand01", &amphoraStand01},
        {"templeMove.Basement1Floor.amphoraStand01.keyPickUp01", &keyPickUp01},
        {"templeMove.Basement1Floor.amphoraStand01.amphoraL1", &amphoraL1},
        {"templeMove.Basement1Floor.amphoraStand01.amphoraL0", &amphoraL0},
        {"templeMove.Basement1Floor.amphoraStand01.amphoraL2", &amphoraL2},
        {"templeMove.Basement1Floor.amphoraStand01.amphoraDoorR01", &amphoraDoorR01},
        {"templeMove.Basement1Floor.amphoraStand01.amphoraDoorL01", &amphoraDoorL01},
        {"templeMove.Basement1Floor.amphoraPrison00", &amphoraPrison00},
        {"templeMove.Basement1Floor.amphoraPrison00.amphoraPrisonBars00", &amphoraPrisonBars00},
        {"templeMove.Basement1Floor.Column8", &Column8},
        {"templeMove.Basement1Floor.Column9", &Column9},
        {"templeMove.Basement1Floor.Pot10", &Pot10},
        {"templeMove.Basement1Floor.Pot10.Pot1_0", &Pot1_0},
        {"templeMove.Basement1Floor.Pot10.Pot1_1", &Pot1_1},
        {"templeMove.Basement1Floor.Pot10.Pot1_2", &Pot1_2},
        {"templeMove.Basement1Floor.Pot11", &Pot11},
        {"templeMove.Basement1Floor.Pot11.Pot11_0", &Pot11_0},
        {"templeMove.Basement1Floor.Pot11.Pot11_1", &Pot11_1},
        {"templeMove.Basement1Floor.Pot11.Pot11_2", &Pot11_2},
        {"templeMove.Basement1Floor.Pot20", &Pot20},
        {"templeMove.Basement1Floor.Pot20.Pot2_0", &Pot2_0},
        {"templeMove.Basement1Floor.Pot20.Pot2_1", &Pot2_1},
        {"templeMove.Basement1Floor.Pot20.Pot2_2", &Pot2_2},
        {"templeMove.Basement1Floor.Pot20.Pot2_3", &Pot2_3},
        {"templeMove.Basement1Floor.Pot30", &Pot30},
        {"templeMove.Basement1Floor.Pot30.Pot3_0", &Pot3_0},
        {"templeMove.Basement1Floor.Pot30.Pot3_1", &Pot3_1},
        {"templeMove.Basement1Floor.Pot30.Pot3_2", &Pot3_2},
        {"templeMove.Basement1Floor.gardenNote2", &gardenNote2},
        {"templeMove.TopFloor", &TopFloor},
        {"templeMove.TopFloor.amphoraStand00", &amphoraStand00},
        {"templeMove.TopFloor.amphoraStand00.key00PickUp", &key00PickUp},
        {"templeMove.TopFloor.amphoraStand00.amphora00", &amphora00},
        {"templeMove.TopFloor.amphoraStand00.amphora00.amphoraSlideTop00", &amphoraSlideTop00},
        {"templeMove.TopFloor.amphoraStand00.amphora00.amphoraSlideMid00", &amphoraSlideMid00},
        {"templeMove.TopFloor.amphoraStand00.amphora00.amphoraSlideBot00", &amphoraSlideBot00},
        {"templeMove.TopFloor.amphoraStand00.amphoraDoorR00", &amphoraDoorR00},
        {"templeMove.TopFloor.amphoraStand00.amphoraDoorL00", &amphoraDoorL00},
        {"templeMove.TopFloor.Pot12", &Pot12},
        {"templeMove.TopFloor.Pot12.Pot12_0", &Pot12_0},
        {"templeMove.TopFloor.Pot12.Pot12_1", &Pot12_1},
        {"templeMove.TopFloor.Pot12.Pot12_2", &Pot12_2},
        {"templeMove.TopFloor.Pot12.note1", &note1},
        {"templeMove.TopFloor.Pot21", &Pot21},
        {"templeMove.TopFloor.Pot21.Pot21_0", &Pot21_0},
        {"templeMove.TopFloor.Pot21.Pot21_1", &Pot21_1},
        {"templeMove.TopFloor.Pot21.Pot21_2", &Pot21_2},
        {"templeMove.TopFloor.Pot21.Pot21_3", &Pot21_3},
        {"templeMove.TopFloor.Pot40", &Pot40},
        {"templeMove.TopFloor.Pot40.Pot40_0", &Pot40_0},
        {"templeMove.TopFloor.Pot40.Pot40_1", &Pot40_1},
        {"templeMove.TopFloor.Pot40.Pot40_3", &Pot40_3},
        {"templeMove.TopFloor.Pot41", &Pot41},
        {"templeMove.TopFloor.Pot41.Pot41_0", &Pot41_0},
        {"templeMove.TopFloor.Pot41.Pot41_1", &Pot41_1},
        {"templeMove.TopFloor.Pot41.Pot41_2", &Pot41_2},
        {"templeMove.TopFloor.Pot41.Pot41_3", &Pot41_3},
        {"templeMove.cam_zoomTemple1", &cam_zoomTemple1},
        {"templeMove.zoomTemple1", &zoomTemple1},
        {"templeMove.cam_zoomTemple1Door", &cam_zoomTemple1Door},
        {"templeMove.zoomTemple1Door", &zoomTemple1Door},
        {"templeMove.cam_zoomTemple2amphoraR", &cam_zoomTemple2amphoraR},
        {"templeMove.cam_zoomTemple2amphoraL", &cam_zoomTemple2amphoraL},
        {"templeMove.zoomTemple2amphoraR", &zoomTemple2amphoraR},
        {"templeMove.zoomTemple2amphoraL", &zoomTemple2amphoraL},
        {"templeMove.cam_zoomTemple2", &cam_zoomTemple2},
        {"templeMove.zoomTemple2", &zoomTemple2},
        {"templeMove.cam_zoomTemple2Door", &cam_zoomTemple2Door},
        {"templeMove.cam_zoomPortal", &cam_zoomPortal},
        {"templeMove.zoomPortal", &zoomPortal},
        {"templeMove.camVia_zoomTemple3", &camVia_zoomTemple3},
        {"templeMove.cam_zoomTemple3", &cam_zoomTemple3},
        {"templeMove.zoomTemple3", &zoomTemple3},
        {"templeMove.cam_zoomTemple3Door", &cam_zoomTemple3Door},
        {"templeMove.zoomTemple3Door", &zoomTemple3Door},
        {"cam_zoomPanel", &cam_zoomPanel},
        {"zoomPanel", &zoomPanel},
        {"camMain", &camMain},
        {"BigCliff1", &BigCliff1},
        {"BigCliff2", &BigCliff2},
        {"BigCliff0", &BigCliff0},
        {"SpadeInventory", &SpadeInventory},
    };
    // The table has static storage, so its entries stay valid after this lambda returns. It can be
    // constexpr because it holds the addresses of static pointers, which are fixed, and not the
    // elements they will point to later.
    return Bindings(table);
}();

// Each list is assigned whole, so a second call replaces its content instead of adding to it.
// Lists run by rising number, but an entry's index equals its number only where the numbers start
// at 0 and have no gap. The notes below mark the families where index and number part, and the
// lists that must keep step with each other.
void LevelBase113::buildLists() {
    // Indexes 0 to 2 are the panel's slots, 3 the right maple's and 4 the left's, the same order
    // as Level113's keyPlacedCurrent. Entry i is the key shown in entry i of keyTargetList, so the
    // two lists must stay parallel.
    keyPlacedList = {keyPlaced00, keyPlaced01, keyPlaced02, keyPlaced03, keyPlaced04};
    amphoraSlideMidList = {amphoraSlideMid00};
    amphoraList = {amphora00};
    // The pots' numbers are not indexes: Pot10 is entry 0, Pot20 entry 3 and Pot41 entry 8.
    PotList = {Pot10, Pot11, Pot12, Pot20, Pot21, Pot30, Pot31, Pot40, Pot41};
    // The numbers have gaps, so Column5 is entry 2 and Column9 entry 4.
    ColumnList = {Column0, Column2, Column5, Column8, Column9};
    // Entry 0 is the frame on the middle storey and entry 1 the one before the portal on the
    // bottom storey. amphoraPrisonBarsList holds their bars in the same order.
    amphoraPrisonList = {amphoraPrison00, amphoraPrison01};
    handleList = {handle00};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2};
    MerlonList = {Merlon4};
    amphoraSlideTopList = {amphoraSlideTop00};
    // Entry 0 is the foot and the parent of the other four, which are the rings that crack loose.
    // Looping over the pieces alone therefore starts at 1. The table binds these rings as 4, 2, 1,
    // 3, and the list puts them back in number order. The scene sets amphora 3 at place 5, which
    // gives x = 4.4 * (5 % 3 - 1) = 4.4 on the lower tier.
    amphoraBreak03_List = {amphoraBreak03_0, amphoraBreak03_1, amphoraBreak03_2, amphoraBreak03_3, amphoraBreak03_4};
    // Supports 0 and 1 stand on the left at x = -18.5, 2 and 3 on the right at 18.5. The even ones
    // are at z = -40 + 10 = -30, the odd ones at -40 - 14 = -54.
    SupportList = {Support0, Support1, Support2, Support3};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2};
    // The index is the place in the row from the left, at x = (i - 1) * 3.6 on the stand, and the
    // puzzle's arrays count by the same places. Entry 2 is the amphora whose tap turns the whole
    // row, so swapping entries would change which one does that.
    amphoraRList = {amphoraR0, amphoraR1, amphoraR2};
    // Entry 0 is the top storey's cabinet, entry 1 the middle storey's left row and entry 2 its
    // right row. amphoraDoorLList and amphoraDoorRList use the same order, so one index gives a
    // cabinet and both its doors.
    amphoraStandList = {amphoraStand00, amphoraStand01, amphoraStand02};
    // These numbers start at 1, so zoomTemple1's camera is entry 0. They count from the top storey
    // down, while the scene builder's storey 0 is the bottom one: entry 0 here is its storey 2.
    // zoomTempleList runs in parallel.
    cam_zoomTempleList = {cam_zoomTemple1, cam_zoomTemple2, cam_zoomTemple3};
    amphoraPrisonBarsList = {amphoraPrisonBars00, amphoraPrisonBars01};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2};
    zoomTempleList = {zoomTemple1, zoomTemple2, zoomTemple3};
    GardenList = {Garden1};
    amphoraSlideBotList = {amphoraSlideBot00};
    amphoraDoorRList = {amphoraDoorR00, amphoraDoorR01, amphoraDoorR02};
    gardenNoteList = {gardenNote2};
    // Holds just the second key's pickup, as entry 0. The first key's element is named
    // key00PickUp, falls outside this family and has to be reached by its own pointer.
    keyPickUpList = {keyPickUp01};
    amphoraBreak01_List = {amphoraBreak01_0, amphoraBreak01_1, amphoraBreak01_2, amphoraBreak01_3, amphoraBreak01_4};
    // The pieces of Pot10, whose children are named Pot1_ and not Pot10_. Pot2_List and Pot3_List
    // belong to Pot20 and Pot30 in the same way.
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
    amphoraBreak02_List = {amphoraBreak02_0, amphoraBreak02_1, amphoraBreak02_2, amphoraBreak02_3, amphoraBreak02_4};
    amphoraDoorLList = {amphoraDoorL00, amphoraDoorL01, amphoraDoorL02};
    amphoraBreak04_List = {amphoraBreak04_0, amphoraBreak04_1, amphoraBreak04_2, amphoraBreak04_3, amphoraBreak04_4};
    Pot41_List = {Pot41_0, Pot41_1, Pot41_2, Pot41_3};
    keyTargetList = {keyTarget00, keyTarget01, keyTarget02, keyTarget03, keyTarget04};
    BigCliffList = {BigCliff0, BigCliff1, BigCliff2};
    // There is no Pot40_2 among the bound elements, so entry 2 is Pot40_3.
    Pot40_List = {Pot40_0, Pot40_1, Pot40_3};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    // A page's index is its number less one: note3 is entry 2.
    noteList = {note1, note2, note3};
    amphoraBreak05_List = {amphoraBreak05_0, amphoraBreak05_1, amphoraBreak05_2, amphoraBreak05_3, amphoraBreak05_4};
    amphoraBreak06_List = {amphoraBreak06_0, amphoraBreak06_1, amphoraBreak06_2, amphoraBreak06_3, amphoraBreak06_4};
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    // The bottom storey's is the one via camera in this family, so it is entry 0 here although the
    // matching zoom is entry 2 of zoomTempleList.
    camVia_zoomTempleList = {camVia_zoomTemple3};
    SupportInList = {SupportIn0, SupportIn1, SupportIn2};
    amphoraLList = {amphoraL0, amphoraL1, amphoraL2};
    // Entry 0 is PanelLock1, although the table binds PanelLock2 first. PanelLock1 is the lower
    // bolt, beside keyTarget02, and PanelLock2 the upper one, beside keyTarget00 and keyTarget01,
    // so a lock's index says nothing about the index of its slot.
    PanelLockList = {PanelLock1, PanelLock2};
    Pot3_List = {Pot3_0, Pot3_1, Pot3_2};
}

// Needed before code uses the level's pointers or lists.
void LevelBase113::initLevel() {
    registerElements(bindings);
    // Must follow the registration, because the lists are made from the pointers that it binds.
    buildLists();
}

} // namespace tolvane
