/*
 * Ties the names in level 41's scene to the static pointers that its rules work with. The table
 * pairs each path with the address of a pointer; initLevel() hands the table to registerElements
 * and then gathers the numbered pointers into lists. The pointers mean nothing to the rules until
 * that call, so Level41::init() makes it before anything else.
 */
#include "levels/episode3/41/LevelBase41.h"

namespace tolvane {

// A dotted path runs from parent to child: pillarRotator.columnRight.note3 is note3 on columnRight
// on pillarRotator. Each parent has its own row ahead of its children's, and the last part of a
// path is the name of the pointer it fills. The rows hold addresses, since the pointers themselves
// are still null when the table is made. Because the save follows this order, a row put in the
// middle shifts the place of all rows after it.
const Bindings LevelBase41::bindings = [] {
    // The keypad's buttons are bound from the eighth to the first, and the pots' shards from the last; the save keeps
    // this order, while the lists below run by their numbers.
    static constexpr Binding table[] = {
        {"camGateAction", &camGateAction},
        {"pillarRotator", &pillarRotator},
        {"pillarRotator.columnRight", &columnRight},
        {"pillarRotator.columnRight.note3", &note3},
        {"pillarRotator.columnRight.holderRight2", &holderRight2},
        {"pillarRotator.columnRight.holderRight2.p1_1", &p1_1},
        {"pillarRotator.columnRight.holderRight2.p1_2", &p1_2},
        {"pillarRotator.columnRight.holderRight2.p1_3", &p1_3},
        {"pillarRotator.columnRight.holderRight2.p1_4", &p1_4},
        {"pillarRotator.columnRight.holderRight2.p1_5", &p1_5},
        {"pillarRotator.columnRight.holderRight2.p1_6", &p1_6},
        {"pillarRotator.columnRight.holderRight2.p1_7", &p1_7},
        {"pillarRotator.columnRight.holderRight2.p1_8", &p1_8},
        {"pillarRotator.columnRight.holderRight", &holderRight},
        {"pillarRotator.columnRight.holderRight.p8", &p8},
        {"pillarRotator.columnRight.holderRight.p7", &p7},
        {"pillarRotator.columnRight.holderRight.p6", &p6},
        {"pillarRotator.columnRight.holderRight.p5", &p5},
        {"pillarRotator.columnRight.holderRight.p4", &p4},
        {"pillarRotator.columnRight.holderRight.p3", &p3},
        {"pillarRotator.columnRight.holderRight.p2", &p2},
        {"pillarRotator.columnRight.holderRight.p1", &p1},
        {"buttonsBlocker", &buttonsBlocker},
        {"note2", &note2},
        {"pot07", &pot07},
        {"pot07.pot07_3", &pot07_3},
        {"pot07.pot07_2", &pot07_2},
        {"pot07.pot07_1", &pot07_1},
        {"pot06", &pot06},
        {"pot06.pot06_3", &pot06_3},
        {"pot06.pot06_2", &pot06_2},
        {"pot06.pot06_1", &pot06_1},
        {"pot05", &pot05},
        {"pot05.pot05_3", &pot05_3},
        {"pot05.pot05_2", &pot05_2},
        {"pot05.pot05_1", &pot05_1},
        {"pot04", &pot04},
        {"pot04.pot04_1", &pot04_1},
        {"pot04.pot04_2", &pot04_2},
        {"pot04.pot04_3", &pot04_3},
        {"pot03", &pot03},
        {"pot03.pot03_4", &pot03_4},
        {"pot03.pot03_3", &pot03_3},
        {"pot03.pot03_2", &pot03_2},
        {"pot03.pot03_1", &pot03_1},
        {"pot02", &pot02},
        {"pot02.pot02_3", &pot02_3},
        {"pot02.pot02_2", &pot02_2},
        {"pot02.pot02_1", &pot02_1},
        {"pot01", &pot01},
        {"pot01.pot01_3", &pot01_3},
        {"pot01.pot01_2", &pot01_2},
        {"pot01.pot01_1", &pot01_1},
        {"portalZoom", &portalZoom},
        {"camPortalThrough", &camPortalThrough},
        {"camPortal", &camPortal},
        {"empPuzzle", &empPuzzle},
        {"empHint", &empHint},
        {"empHint.camTempleLeftZoom", &camTempleLeftZoom},
        {"camTempleRightZoom", &camTempleRightZoom},
        {"Empty12", &Empty12},
        {"Empty12.wheelLid", &wheelLid},
        {"drawer", &drawer},
        {"drawer.item_portalKey", &item_portalKey},
        {"item_portalKeyPlaced", &item_portalKeyPlaced},
        {"wheelLidCenter", &wheelLidCenter},
        {"chestZoom", &chestZoom},
        {"camTempleInsideChest", &camTempleInsideChest},
        {"templeDoorZoom", &templeDoorZoom},
        {"camTempleInside", &camTempleInside},
        {"camFinalDoor", &camFinalDoor},
        {"templeZoom", &templeZoom},
        {"templeLeftZoom", &templeLeftZoom},
        {"templeRightZoom", &templeRightZoom},
        {"camTemple", &camTemple},
        {"templeZoom1", &templeZoom1},
        {"overBridge2Zoom", &overBridge2Zoom},
        {"camIce2", &camIce2},
        {"camIce1", &camIce1},
        {"overBridgeZoom", &overBridgeZoom},
        {"bridgeZoom", &bridgeZoom},
        {"camBeforeBridge", &camBeforeBridge},
        {"camDoor1", &camDoor1},
        {"Empty", &Empty},
        {"Empty.doorEntrance", &doorEntrance},
        {"handleLeft", &handleLeft},
        {"handleLeft.handleLeftZoom", &handleLeftZoom},
        {"iceBlock2", &iceBlock2},
        {"iceBlock1", &iceBlock1},
        {"handleRight", &handleRight},
        {"handleRight.handleRightZoom", &handleRightZoom},
        {"templeDoors", &templeDoors},
        {"p2aB2", &p2aB2},
        {"portalKeyHit", &portalKeyHit},
        {"zadnji", &zadnji},
        {"portalGate", &portalGate},
        {"note1", &note1},
    };
    // The table is static, so it outlives this lambda even if Bindings merely refers to its rows.
    return Bindings(table);
}();

void LevelBase41::initLevel() {
    // Has to come first: the lists below copy the pointers' values, so a list filled earlier would
    // hold nulls, and a pointer bound anew later would not reach its list.
    registerElements(bindings);
    // The lists are assigned, not added to, so a second call replaces their entries and leaves no
    // doubles.
    camDoorList = {camDoor1};
    templeZoomList = {templeZoom1};
    EmptyList = {Empty12};
    // The third pot has four shards where the other six have three.
    pot03_List = {pot03_1, pot03_2, pot03_3, pot03_4};
    camIceList = {camIce1, camIce2};
    // Place in the list is what Level41::checkButtons matches with a mask, so p1_1 must stay at
    // index 0 and p1_8 at index 7.
    p1_List = {p1_1, p1_2, p1_3, p1_4, p1_5, p1_6, p1_7, p1_8};
    pot02_List = {pot02_1, pot02_2, pot02_3};
    pot04_List = {pot04_1, pot04_2, pot04_3};
    pot06_List = {pot06_1, pot06_2, pot06_3};
    p2aBList = {p2aB2};
    // Turned round from the table, which binds p8 first. With p1 at index 0, the figure
    // 1,0,0,1,1,0,0,1 asks for p1, p4, p5 and p8 pressed in; in any other order the masks would
    // judge the wrong buttons.
    pList = {p1, p2, p3, p4, p5, p6, p7, p8};
    potList = {pot01, pot02, pot03, pot04, pot05, pot06, pot07};
    noteList = {note1, note2, note3};
    iceBlockList = {iceBlock1, iceBlock2};
    // Holds the numbered holder alone; holderRight, which carries the keypad, is reached by its
    // own pointer.
    holderRightList = {holderRight2};
    pot01_List = {pot01_1, pot01_2, pot01_3};
    pot07_List = {pot07_1, pot07_2, pot07_3};
    pot05_List = {pot05_1, pot05_2, pot05_3};
}

} // namespace tolvane
