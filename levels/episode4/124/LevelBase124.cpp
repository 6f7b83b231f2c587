/*
 * Ties the level's named scene elements to the static members of LevelBase124, then gathers those
 * members into ordered lists. A constant table pairs a dotted scene path with the address of a
 * member. initLevel hands that table to registerElements and afterwards calls buildLists, which
 * reads the members to fill the lists. The members and lists are static state that Level124
 * inherits, so its item table, zooms, path boards and disc stands rest on the names and on the
 * order kept here. The order within a list is therefore part of the puzzles' data.
 */
#include "levels/episode4/124/LevelBase124.h"

namespace tolvane {

// The lambda is called on the spot, so the member is initialised once, during static
// initialisation. An initialiser in another source file must not read it, since the order between
// files is not fixed. Because this is the definition of a static member, the body can name the
// class's members without qualifying them.
const Bindings LevelBase124::bindings = [] {
    // A dot steps from a parent to its child:
    // "MainPanelPedastal.MainPanel.keyTarget00.keyPlaced00" goes down three levels to keyPlaced00.
    // The second half is the member's address, not its value, so the table can be constant before
    // any element is known. The compiler checks that the member exists but not that the string
    // fits it, so a new element needs its path and its member changed together. A parent does not
    // always share its child's prefix: B2rod0Pickup hangs under B1, B2rod1Pickup under A2 and
    // B3rod0Pickup under A3.
    static constexpr Binding paths[] = {
        {"viaA3_0", &viaA3_0},
        {"viaHouseLever0", &viaHouseLever0},
        {"Pot22", &Pot22},
        {"Pot22.Pot22_3", &Pot22_3},
        {"Pot22.Pot22_2", &Pot22_2},
        {"Pot22.Pot22_1", &Pot22_1},
        {"Pot22.Pot22_0", &Pot22_0},
        {"Pot13", &Pot13},
        {"Pot13.Pot13_2", &Pot13_2},
        {"Pot13.Pot13_1", &Pot13_1},
        {"Pot13.Pot13_0", &Pot13_0},
        {"HintDoor1", &HintDoor1},
        {"HintDoor2", &HintDoor2},
        {"note3", &note3},
        {"note2", &note2},
        {"B3hint6", &B3hint6},
        {"B3hint7", &B3hint7},
        {"B3hint5", &B3hint5},
        {"B3hint4", &B3hint4},
        {"B3hint2", &B3hint2},
        {"B3hint3", &B3hint3},
        {"camPlateau01RockCinematic", &camPlateau01RockCinematic},
        {"rockBlock", &rockBlock},
        {"B3disc3", &B3disc3},
        {"camPlateau01Cinematic", &camPlateau01Cinematic},
        {"tunnelExit", &tunnelExit},
        {"B3hint1", &B3hint1},
        {"B3hint0", &B3hint0},
        {"viaHouse00", &viaHouse00},
        {"RockMover", &RockMover},
        {"B3", &B3},
        {"B3.B3doorNote3", &B3doorNote3},
        {"B3.B3slotM3", &B3slotM3},
        {"B3.B3slotL3", &B3slotL3},
        {"B3.B3slotR3", &B3slotR3},
        {"B3.B3door", &B3door},
        {"B3.B3slotM1", &B3slotM1},
        {"B3.B3slotM0", &B3slotM0},
        {"B3.B3slotL1", &B3slotL1},
        {"B3.B3slotL0", &B3slotL0},
        {"B3.B3disc2", &B3disc2},
        {"B3.B3disc1", &B3disc1},
        {"B3.B3rod0Placed", &B3rod0Placed},
        {"B3.B3slotR0", &B3slotR0},
        {"B3.B3slotR1", &B3slotR1},
        {"B3.B3slotR2", &B3slotR2},
        {"B3.B3slotL2", &B3slotL2},
        {"B3.B3slotM2", &B3slotM2},
        {"B3.B3target0", &B3target0},
        {"B3.B3target1", &B3target1},
        {"B3.B3target2", &B3target2},
        {"B3.B3disc0", &B3disc0},
        {"B2", &B2},
        {"B2.B2disc1", &B2disc1},
        {"B2.B2target2", &B2target2},
        {"B2.B2target1", &B2target1},
        {"B2.B2target0", &B2target0},
        {"B2.B2slotM2", &B2slotM2},
        {"B2.B2slotL2", &B2slotL2},
        {"B2.B2slotR2", &B2slotR2},
        {"B2.B2slotR1", &B2slotR1},
        {"B2.B2slotR0", &B2slotR0},
        {"B2.B2rod1Placed", &B2rod1Placed},
        {"B2.B2rod0Placed", &B2rod0Placed},
        {"B2.B2disc2", &B2disc2},
        {"B2.B2disc0", &B2disc0},
        {"B2.B2slotL0", &B2slotL0},
        {"B2.B2slotL1", &B2slotL1},
        {"B2.B2slotM0", &B2slotM0},
        {"B2.B2slotM1", &B2slotM1},
        {"B1", &B1},
        {"B1.B1target1", &B1target1},
        {"B1.B1target0", &B1target0},
        {"B1.B2rod0Pickup", &B2rod0Pickup},
        {"B1.B1door", &B1door},
        {"B1.B1slotR1", &B1slotR1},
        {"B1.B1slotR0", &B1slotR0},
        {"B1.B1slotL1", &B1slotL1},
        {"B1.B1slotL0", &B1slotL0},
        {"B1.B1disc0", &B1disc0},
        {"B1.B1disc1", &B1disc1},
        {"coinSmall", &coinSmall},
        {"viaCross01", &viaCross01},
        {"A1", &A1},
        {"A1.A1Door", &A1Door},
        {"A1.A1rotate2", &A1rotate2},
        {"A1.A1rotate1", &A1rotate1},
        {"A1.A1rotate0", &A1rotate0},
        {"A1.A1rotate3", &A1rotate3},
        {"A1.A1rotate4", &A1rotate4},
        {"A1.A1rotate5", &A1rotate5},
        {"A1.A1rotate8", &A1rotate8},
        {"A1.A1rotate7", &A1rotate7},
        {"A1.A1rotate6", &A1rotate6},
        {"A1.keyPickup00", &keyPickup00},
        {"A2", &A2},
        {"A2.A2Door", &A2Door},
        {"A2.B2rod1Pickup", &B2rod1Pickup},
        {"A2.A2rotate03", &A2rotate03},
        {"A2.A2rotate02", &A2rotate02},
        {"A2.A2rotate01", &A2rotate01},
        {"A2.A2rotate00", &A2rotate00},
        {"A2.A2rotate04", &A2rotate04},
        {"A2.A2rotate05", &A2rotate05},
        {"A2.A2rotate06", &A2rotate06},
        {"A2.A2rotate07", &A2rotate07},
        {"A2.A2rotate11", &A2rotate11},
        {"A2.A2rotate10", &A2rotate10},
        {"A2.A2rotate09", &A2rotate09},
        {"A2.A2rotate08", &A2rotate08},
        {"A2.A2rotate12", &A2rotate12},
        {"A2.A2rotate13", &A2rotate13},
        {"A2.A2rotate14", &A2rotate14},
        {"A2.A2rotate15", &A2rotate15},
        {"A3", &A3},
        {"A3.B3rod0Pickup", &B3rod0Pickup},
        {"A3.A3Door", &A3Door},
        {"A3.A3rotate03", &A3rotate03},
        {"A3.A3rotate02", &A3rotate02},
        {"A3.A3rotate01", &A3rotate01},
        {"A3.A3rotate00", &A3rotate00},
        {"A3.A3rotate04", &A3rotate04},
        {"A3.A3rotate05", &A3rotate05},
        {"A3.A3rotate06", &A3rotate06},
        {"A3.A3rotate07", &A3rotate07},
        {"A3.A3rotate11", &A3rotate11},
        {"A3.A3rotate10", &A3rotate10},
        {"A3.A3rotate09", &A3rotate09},
        {"A3.A3rotate08", &A3rotate08},
        {"A3.A3rotate12", &A3rotate12},
        {"A3.A3rotate13", &A3rotate13},
        {"A3.A3rotate14", &A3rotate14},
        {"A3.A3rotate15", &A3rotate15},
        {"A3.A3rotate19", &A3rotate19},
        {"A3.A3rotate18", &A3rotate18},
        {"A3.A3rotate17", &A3rotate17},
        {"A3.A3rotate16", &A3rotate16},
        {"A4", &A4},
        {"A4.keyPickup01", &keyPickup01},
        {"A4.A4Door", &A4Door},
        {"A4.A4rotate20", &A4rotate20},
        {"A4.A4rotate21", &A4rotate21},
        {"A4.A4rotate22", &A4rotate22},
        {"A4.A4rotate23", &A4rotate23},
        {"A4.A4rotate19", &A4rotate19},
        {"A4.A4rotate18", &A4rotate18},
        {"A4.A4rotate17", &A4rotate17},
        {"A4.A4rotate16", &A4rotate16},
        {"A4.A4rotate12", &A4rotate12},
        {"A4.A4rotate13", &A4rotate13},
        {"A4.A4rotate14", &A4rotate14},
        {"A4.A4rotate15", &A4rotate15},
        {"A4.A4rotate11", &A4rotate11},
        {"A4.A4rotate10", &A4rotate10},
        {"A4.A4rotate09", &A4rotate09},
        {"A4.A4rotate08", &A4rotate08},
        {"A4.A4rotate04", &A4rotate04},
        {"A4.A4rotate05", &A4rotate05},
        {"A4.A4rotate06", &A4rotate06},
        {"A4.A4rotate07", &A4rotate07},
        {"A4.A4rotate03", &A4rotate03},
        {"A4.A4rotate02", &A4rotate02},
        {"A4.A4rotate01", &A4rotate01},
        {"A4.A4rotate00", &A4rotate00},
        {"viaCross02", &viaCross02},
        {"viaCross00", &viaCross00},
        {"camCross00", &camCross00},
        {"zoomCross00", &zoomCross00},
        {"zoomLiftPortal", &zoomLiftPortal},
        {"zoomA4", &zoomA4},
        {"zoomHouse", &zoomHouse},
        {"zoomHouseLever", &zoomHouseLever},
        {"zoomA3", &zoomA3},
        {"zoomB3", &zoomB3},
        {"zoomPlateau01", &zoomPlateau01},
        {"zoomStairs01", &zoomStairs01},
        {"zoomPlateau00", &zoomPlateau00},
        {"zoomA2", &zoomA2},
        {"zoomB2", &zoomB2},
        {"zoomPortal", &zoomPortal},
        {"zoomStairs00", &zoomStairs00},
        {"zoomB1", &zoomB1},
        {"tunnelLift", &tunnelLift},
        {"tunnelLift.camLiftPortal", &camLiftPortal},
        {"tunnelLift.liftPanelPedastal", &liftPanelPedastal},
        {"tunnelLift.liftPanelPedastal.liftPanelTarget", &liftPanelTarget},
        {"tunnelLift.liftPanelPedastal.liftPanelTarget.handlePlaced", &handlePlaced},
        {"camHouse", &camHouse},
        {"camA4", &camA4},
        {"viaPlateau00", &viaPlateau00},
        {"zoomA1", &zoomA1},
        {"camHouseLever", &camHouseLever},
        {"camA3", &camA3},
        {"camB3", &camB3},
        {"camPlateau01", &camPlateau01},
        {"camStairs01", &camStairs01},
        {"camB2", &camB2},
        {"camPlateau00", &camPlateau00},
        {"camA2", &camA2},
        {"camStairs00", &camStairs00},
        {"camB1", &camB1},
        {"camA1", &camA1},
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
        {"leaves0", &leaves0},
        {"leaves1", &leaves1},
        {"SpearPlant0", &SpearPlant0},
        {"SpearPlantPot0", &SpearPlantPot0},
        {"stairs", &stairs},
        {"stairs.portalKeyPickup", &portalKeyPickup},
        {"portal", &portal},
        {"portal.camPortal", &camPortal},
        {"portal.camThroughPortal", &camThroughPortal},
        {"portal.portalEnergy", &portalEnergy},
        {"portal.portalKeyPlaced", &portalKeyPlaced},
        {"portal.portalKeyTarget", &portalKeyTarget},
        {"leverBase", &leverBase},
        {"leverBase.handle", &handle},
        {"leverBase.handleFw", &handleFw},
        {"MainPanelPedastal", &MainPanelPedastal},
        {"MainPanelPedastal.MainPanelLock2", &MainPanelLock2},
        {"MainPanelPedastal.MainPanelLock1", &MainPanelLock1},
        {"MainPanelPedastal.MainPanel", &MainPanel},
        {"MainPanelPedastal.MainPanel.handle00", &handle00},
        {"MainPanelPedastal.MainPanel.keyTarget00", &keyTarget00},
        {"MainPanelPedastal.MainPanel.keyTarget00.keyPlaced00", &keyPlaced00},
        {"MainPanelPedastal.MainPanel.keyTarget01", &keyTarget01},
        {"MainPanelPedastal.MainPanel.keyTarget01.keyPlaced01", &keyPlaced01},
        {"MainPanelPedastal.MainPanel.keyTarget02", &keyTarget02},
        {"MainPanelPedastal.MainPanel.keyTarget02.keyPlaced02", &keyPlaced02},
        {"wall", &wall},
        {"wall.doorTriM", &doorTriM},
        {"handlePickup", &handlePickup},
        {"Pot10", &Pot10},
        {"Pot10.Pot1_0", &Pot1_0},
        {"Pot10.Pot1_1", &Pot1_1},
        {"Pot10.Pot1_2", &Pot1_2},
        {"Pot12", &Pot12},
        {"Pot12.Pot12_0", &Pot12_0},
        {"Pot12.Pot12_1", &Pot12_1},
        {"Pot12.Pot12_2", &Pot12_2},
        {"Pot20", &Pot20},
        {"Pot20.Pot2_0", &Pot2_0},
        {"Pot20.Pot2_1", &Pot2_1},
        {"Pot20.Pot2_2", &Pot2_2},
        {"Pot20.Pot2_3", &Pot2_3},
        {"Pot21", &Pot21},
        {"Pot21.Pot21_0", &Pot21_0},
        {"Pot21.Pot21_1", &Pot21_1},
        {"Pot21.Pot21_2", &Pot21_2},
        {"Pot21.Pot21_3", &Pot21_3},
        {"Pot30", &Pot30},
        {"Pot30.note1", &note1},
        {"Pot30.Pot3_0", &Pot3_0},
        {"Pot30.Pot3_1", &Pot3_1},
        {"Pot30.Pot3_2", &Pot3_2},
        {"Pot31", &Pot31},
        {"Pot31.Pot31_0", &Pot31_0},
        {"Pot31.Pot31_1", &Pot31_1},
        {"Pot31.Pot31_2", &Pot31_2},
        {"Pot40", &Pot40},
        {"Pot40.Pot40_0", &Pot40_0},
        {"Pot40.Pot40_1", &Pot40_1},
        {"Pot40.Pot40_2", &Pot40_2},
        {"Pot40.Pot40_3", &Pot40_3},
        {"Pot41", &Pot41},
        {"Pot41.Pot41_0", &Pot41_0},
        {"Pot41.Pot41_1", &Pot41_1},
        {"Pot41.Pot41_2", &Pot41_2},
        {"SpadeInventory", &SpadeInventory},
    };
    // The table is static, so it outlives this call, and its rows stay valid even if Bindings only
    // refers to them.
    return Bindings(paths);
}();

// Run this before anything that uses an element or a list of this level. The two steps cannot be
// swapped: buildLists reads the very members whose addresses the bindings carry, so run first it
// would gather whatever they held before registration.
void LevelBase124::initLevel() {
    registerElements(bindings);
    buildLists();
}

// Each list is assigned whole rather than added to, so a second call replaces the contents instead
// of doubling them. An element can be bound and still belong to no list, as handleFw and rockBlock
// are, so a new one has to be added here by hand if code is to reach it by index.
void LevelBase124::buildLists() {
    PaintGrassList = {PaintGrass0};
    // For the tile lists the index equals the number in the tile's name, and pathPuzzleCorrect4
    // counts on it: {1, 2, 3, 11, 7} means A4rotate01, 02, 03, 11 and 07. The bindings begin this
    // board at A4rotate20, so their order must not be copied here. The seven paths together use
    // the indices 1 to 22, which leaves A4rotate00 and A4rotate23, the first and the last, as the
    // tiles no path touches.
    A4rotateList = {A4rotate00, A4rotate01, A4rotate02, A4rotate03, A4rotate04, A4rotate05, A4rotate06, A4rotate07,
                    A4rotate08, A4rotate09, A4rotate10, A4rotate11, A4rotate12, A4rotate13, A4rotate14, A4rotate15,
                    A4rotate16, A4rotate17, A4rotate18, A4rotate19, A4rotate20, A4rotate21, A4rotate22, A4rotate23};
    // Disc numbers in the stacks count from zero in this order. The solved stack {1, 0} thus reads
    // from the bottom as B1disc1 with B1disc0 on top of it.
    B1discList = {B1disc0, B1disc1};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2};
    // These names count from 1 while the index counts from 0, so MainPanelLock1 is entry 0. The
    // same shift holds for the note, HintDoor, A and B lists and their cameras and zooms.
    MainPanelLockList = {MainPanelLock1, MainPanelLock2};
    // A rod has as many slots as its stand has discs, here three, so that the whole solved stack
    // {0, 1, 2} fits on one rod.
    B2slotLList = {B2slotL0, B2slotL1, B2slotL2};
    BList = {B1, B2, B3};
    // This is the handle on the main panel; the one named handle, under leverBase, is a separate
    // member and is not included.
    handleList = {handle00};
    Pot3_List = {Pot3_0, Pot3_1, Pot3_2};
    B3targetList = {B3target0, B3target1, B3target2};
    Pot13_List = {Pot13_0, Pot13_1, Pot13_2};
    // Sixteen tiles, with 14 as the highest index in pathPuzzleCorrect2.
    A2rotateList = {A2rotate00, A2rotate01, A2rotate02, A2rotate03, A2rotate04, A2rotate05, A2rotate06, A2rotate07,
                    A2rotate08, A2rotate09, A2rotate10, A2rotate11, A2rotate12, A2rotate13, A2rotate14, A2rotate15};
    zoomPlateauList = {zoomPlateau00, zoomPlateau01};
    PaintGrassLPList = {PaintGrassLP0};
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
    treeWhiteLList = {treeWhiteL11};
    Pot41_List = {Pot41_0, Pot41_1, Pot41_2};
    // Only note1 lies inside a pot, Pot30; the other two are bound at the top level of the scene.
    noteList = {note1, note2, note3};
    camBList = {camB1, camB2, camB3};
    // The two paths of this board share the tiles 1, 3, 7, 5 and 9, then part at A3rotate08 or
    // A3rotate11. Moving an entry would change both.
    A3rotateList = {A3rotate00, A3rotate01, A3rotate02, A3rotate03, A3rotate04, A3rotate05, A3rotate06,
                    A3rotate07, A3rotate08, A3rotate09, A3rotate10, A3rotate11, A3rotate12, A3rotate13,
                    A3rotate14, A3rotate15, A3rotate16, A3rotate17, A3rotate18, A3rotate19};
    camPlateauList = {camPlateau00, camPlateau01};
    zoomBList = {zoomB1, zoomB2, zoomB3};
    camAList = {camA1, camA2, camA3, camA4};
    Pot40_List = {Pot40_0, Pot40_1, Pot40_2, Pot40_3};
    B1slotLList = {B1slotL0, B1slotL1};
    zoomStairsList = {zoomStairs00, zoomStairs01};
    zoomCrossList = {zoomCross00};
    HintDoorList = {HintDoor1, HintDoor2};
    // Runs parallel to camAList, so one index gives a zoom and the camera that Level124's zooms
    // pair with it: entry 2 is zoomA3 with camA3.
    zoomAList = {zoomA1, zoomA2, zoomA3, zoomA4};
    B3doorNoteList = {B3doorNote3};
    camStairsList = {camStairs00, camStairs01};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    SpearPlantPotList = {SpearPlantPot0};
    treeWhiteList = {treeWhite04, treeWhite10};
    viaPlateauList = {viaPlateau00};
    // Four slots to a rod on this stand, since its solved stack {2, 1, 0, 3} is four discs high.
    B3slotRList = {B3slotR0, B3slotR1, B3slotR2, B3slotR3};
    viaA3_List = {viaA3_0};
    B2discList = {B2disc0, B2disc1, B2disc2};
    // Runs parallel to keyTargetList, where each placed key is the child of the target at the same
    // index. Both have three entries but keyPickupList has two, so an index taken from here can
    // run past the end of that one.
    keyPlacedList = {keyPlaced00, keyPlaced01, keyPlaced02};
    // The first stand has only a left and a right rod, hence no middle list as the other two have.
    B1slotRList = {B1slotR0, B1slotR1};
    B3slotLList = {B3slotL0, B3slotL1, B3slotL2, B3slotL3};
    Pot22_List = {Pot22_0, Pot22_1, Pot22_2, Pot22_3};
    AList = {A1, A2, A3, A4};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2};
    SpearPlantList = {SpearPlant0};
    B3slotMList = {B3slotM0, B3slotM1, B3slotM2, B3slotM3};
    viaHouseList = {viaHouse00};
    keyTargetList = {keyTarget00, keyTarget01, keyTarget02};
    // B3disc3 is bound at the top level while the other three sit under B3, so code that goes
    // through B3's children should not count on meeting it. Its place as entry 3 matters: both {2,
    // 1, 0, 3} and the note stack {0, 3, 1, -1} call it by that number.
    B3discList = {B3disc0, B3disc1, B3disc2, B3disc3};
    // Nine tiles named with a single digit; the path {1, 4, 7, 8} ends on the last of them.
    A1rotateList = {A1rotate0, A1rotate1, A1rotate2, A1rotate3, A1rotate4, A1rotate5, A1rotate6, A1rotate7, A1rotate8};
    // The same order in which Level124 gives these points to zoomCross00, though the bindings list
    // them differently.
    viaCrossList = {viaCross00, viaCross01, viaCross02};
    B2slotMList = {B2slotM0, B2slotM1, B2slotM2};
    rockList = {rock0};
    // Sorted by number here, whereas the bindings start with B3hint6 and B3hint7.
    B3hintList = {B3hint0, B3hint1, B3hint2, B3hint3, B3hint4, B3hint5, B3hint6, B3hint7};
    heapList = {heap0};
    camCrossList = {camCross00};
    B2slotRList = {B2slotR0, B2slotR1, B2slotR2};
    BigCliffList = {BigCliff01};
    keyPickupList = {keyPickup00, keyPickup01};
    viaHouseLeverList = {viaHouseLever0};
    // The index does not follow the names, because there is no Pot11: entry 1 is Pot12 and entry 3
    // is Pot20. The pieces of Pot10, Pot20 and Pot30 are in Pot1_List, Pot2_List and Pot3_List.
    PotList = {Pot10, Pot12, Pot13, Pot20, Pot21, Pot22, Pot30, Pot31, Pot40, Pot41};
    B2targetList = {B2target0, B2target1, B2target2};
    landMassList = {landMass02, landMass05};
    B1targetList = {B1target0, B1target1};
    leavesList = {leaves0, leaves1};
}

} // namespace tolvane
