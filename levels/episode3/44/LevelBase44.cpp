/*
 * Ties the named elements of the scene to the level's static fields and gathers the numbered ones
 * into lists. A constant table pairs the dotted path of an element with the address of its field.
 * Starting the level hands that table over for registration, then builds the lists from the same
 * fields, so a field has to be bound before a list can make use of it. The table and the lists
 * keep separate orders: the first matters to the save, the second to code that picks an element by
 * its index.
 */
#include "levels/episode3/44/LevelBase44.h"

namespace tolvane {

// A path names the parents from the outside in, and its last part is the field's own name:
// "p1ButtonsHolder.p3b1.p3b1_h1" is p3b1_h1 under p3b1 under p1ButtonsHolder. The row of a parent
// stands above those of its children. The number in a holder's name is not that of its contents:
// p1ButtonsHolder carries the p3b buttons and the empP3 places, p2ButtonsHolder the p1b buttons
// and empP2, p3ButtonsHolder the p2b buttons and empP1. A path made up from the prefix of a button
// would therefore name the wrong parent.
const Bindings LevelBase44::bindings = [] {
    // Families are often bound from their last member or in scattered places; the save keeps this order, while the
    // lists below run by their numbers.
    static constexpr Binding table[] = {
        {"note3Hider", &note3Hider},
        {"note3", &note3},
        {"note2", &note2},
        {"camWindowsPuzzleAction", &camWindowsPuzzleAction},
        {"camKey2Action", &camKey2Action},
        {"p1ButtonsHolder", &p1ButtonsHolder},
        {"p1ButtonsHolder.p3b1_mover2", &p3b1_mover2},
        {"p1ButtonsHolder.p3b1_mover1", &p3b1_mover1},
        {"p1ButtonsHolder.p3Reset", &p3Reset},
        {"p1ButtonsHolder.p3b5_mover2", &p3b5_mover2},
        {"p1ButtonsHolder.p3b5_mover1", &p3b5_mover1},
        {"p1ButtonsHolder.p3b4_mover1", &p3b4_mover1},
        {"p1ButtonsHolder.p3b3_mover1", &p3b3_mover1},
        {"p1ButtonsHolder.p3b2_mover1", &p3b2_mover1},
        {"p1ButtonsHolder.empP3_14", &empP3_14},
        {"p1ButtonsHolder.empP3_13", &empP3_13},
        {"p1ButtonsHolder.empP3_9", &empP3_9},
        {"p1ButtonsHolder.empP3_1", &empP3_1},
        {"p1ButtonsHolder.empP3_2", &empP3_2},
        {"p1ButtonsHolder.empP3_12", &empP3_12},
        {"p1ButtonsHolder.empP3_11", &empP3_11},
        {"p1ButtonsHolder.empP3_10", &empP3_10},
        {"p1ButtonsHolder.empP3_6", &empP3_6},
        {"p1ButtonsHolder.empP3_7", &empP3_7},
        {"p1ButtonsHolder.empP3_8", &empP3_8},
        {"p1ButtonsHolder.empP3_5", &empP3_5},
        {"p1ButtonsHolder.empP3_4", &empP3_4},
        {"p1ButtonsHolder.empP3_3", &empP3_3},
        {"p1ButtonsHolder.p3b1", &p3b1},
        {"p1ButtonsHolder.p3b1.p3b1_h1", &p3b1_h1},
        {"p1ButtonsHolder.p3b1.p3b1_h2", &p3b1_h2},
        {"p1ButtonsHolder.p3b5", &p3b5},
        {"p1ButtonsHolder.p3b5.p3b5_h2", &p3b5_h2},
        {"p1ButtonsHolder.p3b5.p3b5_h1", &p3b5_h1},
        {"p1ButtonsHolder.p3b4", &p3b4},
        {"p1ButtonsHolder.p3b4.p3b4_h1", &p3b4_h1},
        {"p1ButtonsHolder.p3b3", &p3b3},
        {"p1ButtonsHolder.p3b3.p3b3_h1", &p3b3_h1},
        {"p1ButtonsHolder.p3b2", &p3b2},
        {"p1ButtonsHolder.p3b2.p3b2_h1", &p3b2_h1},
        {"p2ButtonsHolder", &p2ButtonsHolder},
        {"p2ButtonsHolder.p1b2", &p1b2},
        {"p2ButtonsHolder.p1b2.p1b2_h1", &p1b2_h1},
        {"p2ButtonsHolder.p1b4_mover1", &p1b4_mover1},
        {"p2ButtonsHolder.p1b2_mover1", &p1b2_mover1},
        {"p2ButtonsHolder.p1b1_mover1", &p1b1_mover1},
        {"p2ButtonsHolder.p1b3_mover1", &p1b3_mover1},
        {"p2ButtonsHolder.empP2_7", &empP2_7},
        {"p2ButtonsHolder.empP2_3", &empP2_3},
        {"p2ButtonsHolder.empP2_2", &empP2_2},
        {"p2ButtonsHolder.empP2_1", &empP2_1},
        {"p2ButtonsHolder.empP2_5", &empP2_5},
        {"p2ButtonsHolder.empP2_8", &empP2_8},
        {"p2ButtonsHolder.empP2_6", &empP2_6},
        {"p2ButtonsHolder.empP2_4", &empP2_4},
        {"p2ButtonsHolder.p1b4", &p1b4},
        {"p2ButtonsHolder.p1b4.p1b14h1", &p1b14h1},
        {"p2ButtonsHolder.p1b3", &p1b3},
        {"p2ButtonsHolder.p1b3.p1b3_h1", &p1b3_h1},
        {"p2ButtonsHolder.p1b1", &p1b1},
        {"p2ButtonsHolder.p1b1.p1b1_h1", &p1b1_h1},
        {"rings2MoverZoom", &rings2MoverZoom},
        {"camRingsMover", &camRingsMover},
        {"rings2Mover", &rings2Mover},
        {"p2Hider", &p2Hider},
        {"p3ButtonsHolder", &p3ButtonsHolder},
        {"p3ButtonsHolder.portalKeyHider", &portalKeyHider},
        {"p3ButtonsHolder.p2Reset", &p2Reset},
        {"p3ButtonsHolder.empP1_21", &empP1_21},
        {"p3ButtonsHolder.p2b9_mover1", &p2b9_mover1},
        {"p3ButtonsHolder.p2b8_mover1", &p2b8_mover1},
        {"p3ButtonsHolder.p2b7_mover1", &p2b7_mover1},
        {"p3ButtonsHolder.p2b7_mover2", &p2b7_mover2},
        {"p3ButtonsHolder.p2b6_mover1", &p2b6_mover1},
        {"p3ButtonsHolder.p2b5_mover1", &p2b5_mover1},
        {"p3ButtonsHolder.p2b4_mover1", &p2b4_mover1},
        {"p3ButtonsHolder.p2b3_mover2", &p2b3_mover2},
        {"p3ButtonsHolder.p2b3_mover1", &p2b3_mover1},
        {"p3ButtonsHolder.p2b2_mover1", &p2b2_mover1},
        {"p3ButtonsHolder.p2b1_mover3", &p2b1_mover3},
        {"p3ButtonsHolder.p2b1_mover2", &p2b1_mover2},
        {"p3ButtonsHolder.p2b1_mover1", &p2b1_mover1},
        {"p3ButtonsHolder.empP1_24", &empP1_24},
        {"p3ButtonsHolder.empP1_25", &empP1_25},
        {"p3ButtonsHolder.empP1_19", &empP1_19},
        {"p3ButtonsHolder.empP1_10", &empP1_10},
        {"p3ButtonsHolder.empP1_9", &empP1_9},
        {"p3ButtonsHolder.empP1_4", &empP1_4},
        {"p3ButtonsHolder.empP1_3", &empP1_3},
        {"p3ButtonsHolder.empP1_2", &empP1_2},
        {"p3ButtonsHolder.empP1_1", &empP1_1},
        {"p3ButtonsHolder.empP1_14", &empP1_14},
        {"p3ButtonsHolder.empP1_17", &empP1_17},
        {"p3ButtonsHolder.empP1_16", &empP1_16},
        {"p3ButtonsHolder.empP1_23", &empP1_23},
        {"p3ButtonsHolder.empP1_18", &empP1_18},
        {"p3ButtonsHolder.empP1_15", &empP1_15},
        {"p3ButtonsHolder.empP1_22", &empP1_22},
        {"p3ButtonsHolder.empP1_20", &empP1_20},
        {"p3ButtonsHolder.empP1_11", &empP1_11},
        {"p3ButtonsHolder.empP1_12", &empP1_12},
        {"p3ButtonsHolder.empP1_13", &empP1_13},
        {"p3ButtonsHolder.empP1_8", &empP1_8},
        {"p3ButtonsHolder.empP1_7", &empP1_7},
        {"p3ButtonsHolder.empP1_6", &empP1_6},
        {"p3ButtonsHolder.empP1_5", &empP1_5},
        {"p3ButtonsHolder.p2b4", &p2b4},
        {"p3ButtonsHolder.p2b4.p2b4_h1", &p2b4_h1},
        {"p3ButtonsHolder.p2b3", &p2b3},
        {"p3ButtonsHolder.p2b3.p2b3_h1", &p2b3_h1},
        {"p3ButtonsHolder.p2b3.p2b3_h2", &p2b3_h2},
        {"p3ButtonsHolder.p2b2", &p2b2},
        {"p3ButtonsHolder.p2b2.p2b2_h1", &p2b2_h1},
        {"p3ButtonsHolder.p2b1", &p2b1},
        {"p3ButtonsHolder.p2b1.p2b1_h1", &p2b1_h1},
        {"p3ButtonsHolder.p2b1.p2b1_h3", &p2b1_h3},
        {"p3ButtonsHolder.p2b1.p2b1_h2", &p2b1_h2},
        {"p3ButtonsHolder.p2b8", &p2b8},
        {"p3ButtonsHolder.p2b8.p2b8_h1", &p2b8_h1},
        {"p3ButtonsHolder.p2b9", &p2b9},
        {"p3ButtonsHolder.p2b9.p2b9_h1", &p2b9_h1},
        {"p3ButtonsHolder.p2b5", &p2b5},
        {"p3ButtonsHolder.p2b5.p2b5_h1", &p2b5_h1},
        {"p3ButtonsHolder.p2b7", &p2b7},
        {"p3ButtonsHolder.p2b7.p2b7_h1", &p2b7_h1},
        {"p3ButtonsHolder.p2b7.p2b7_h2", &p2b7_h2},
        {"p3ButtonsHolder.p2b6", &p2b6},
        {"p3ButtonsHolder.p2b6.p2b6_h1", &p2b6_h1},
        {"p1Reset", &p1Reset},
        {"note2Rock", &note2Rock},
        {"po7", &po7},
        {"po7.pot7_3", &pot7_3},
        {"po7.pot7_2", &pot7_2},
        {"po7.pot7_1", &pot7_1},
        {"camPuzzle3Action", &camPuzzle3Action},
        {"camPuzzle3_3", &camPuzzle3_3},
        {"camPuzzle3_2", &camPuzzle3_2},
        {"puzzle3_3Zoom", &puzzle3_3Zoom},
        {"puzzle3_2Zoom", &puzzle3_2Zoom},
        {"camPuzzle3Choose", &camPuzzle3Choose},
        {"p3Holder_2", &p3Holder_2},
        {"p3Holder_2.p3Ring3", &p3Ring3},
        {"p3Holder_2.p3Ring4", &p3Ring4},
        {"p3Holder_1", &p3Holder_1},
        {"p3Holder_1.empP3Laser4", &empP3Laser4},
        {"p3Holder_1.empP3Laser5", &empP3Laser5},
        {"p3Holder_1.empP3Laser3", &empP3Laser3},
        {"p3Holder_1.empP3Laser1", &empP3Laser1},
        {"p3Holder_1.p3Ring2", &p3Ring2},
        {"p3Holder_1.p3Ring1", &p3Ring1},
        {"p3Holder_1.empP3Laser2", &empP3Laser2},
        {"p3Holder_1.empP3Laser6", &empP3Laser6},
        {"p3Holder_1.empP3Laser8", &empP3Laser8},
        {"p3Holder_1.empP3Laser7", &empP3Laser7},
        {"p3Holder_3", &p3Holder_3},
        {"p3Holder_3.p3Ring5", &p3Ring5},
        {"p3Holder_3.p3Ring6", &p3Ring6},
        {"p2GoToZoom", &p2GoToZoom},
        {"p2RightZoom", &p2RightZoom},
        {"camPuzzle2Action", &camPuzzle2Action},
        {"camPuzzle2_2", &camPuzzle2_2},
        {"p2Holder_2", &p2Holder_2},
        {"p2Holder_1", &p2Holder_1},
        {"p2Holder_1.empP2Laser5", &empP2Laser5},
        {"p2Holder_1.empP2Laser6", &empP2Laser6},
        {"p2Holder_1.empP2Laser4", &empP2Laser4},
        {"p2Holder_1.p2Ring4", &p2Ring4},
        {"p2Holder_1.p2Ring3", &p2Ring3},
        {"p2Holder_1.empP2Laser2", &empP2Laser2},
        {"p2Holder_1.p2Ring1", &p2Ring1},
        {"p2Holder_1.p2Ring2", &p2Ring2},
        {"p2Holder_1.empP2Laser1", &empP2Laser1},
        {"p2Holder_1.empP2Laser3", &empP2Laser3},
        {"p2Holder_1.empRings2Wall", &empRings2Wall},
        {"RightPanelZoom", &RightPanelZoom},
        {"templePanelZoom", &templePanelZoom},
        {"camPuzzle1Action", &camPuzzle1Action},
        {"bridgeCrossZoom", &bridgeCrossZoom},
        {"camPkey", &camPkey},
        {"leverRings2", &leverRings2},
        {"camPortal", &camPortal},
        {"portalZoom", &portalZoom},
        {"camLaddersTop", &camLaddersTop},
        {"camLaddersVia1", &camLaddersVia1},
        {"goUpZoom", &goUpZoom},
        {"camTowerDoor", &camTowerDoor},
        {"towerZoom", &towerZoom},
        {"doorTower", &doorTower},
        {"puzzle3_1Zoom", &puzzle3_1Zoom},
        {"camPuzzle3_1", &camPuzzle3_1},
        {"camAcrossBridge2", &camAcrossBridge2},
        {"acrossBridge2Zoom", &acrossBridge2Zoom},
        {"camp2Via", &camp2Via},
        {"p2LeftZoom", &p2LeftZoom},
        {"Plane", &Plane},
        {"camKey2", &camKey2},
        {"camStartVia", &camStartVia},
        {"templeDoorInsideZoom", &templeDoorInsideZoom},
        {"camTempleInsideDoor", &camTempleInsideDoor},
        {"camPuzzle2_1", &camPuzzle2_1},
        {"doorTempleIn", &doorTempleIn},
        {"windowsZoom", &windowsZoom},
        {"camWindowsPuzzle", &camWindowsPuzzle},
        {"temple1InsideZoom", &temple1InsideZoom},
        {"camTempleInside", &camTempleInside},
        {"camTempleFront", &camTempleFront},
        {"camAcrossBridge1", &camAcrossBridge1},
        {"bridge1Zoom", &bridge1Zoom},
        {"laser1Zoom", &laser1Zoom},
        {"startZoom", &startZoom},
        {"camBridge1", &camBridge1},
        {"camMain", &camMain},
        {"camPuzzle1", &camPuzzle1},
        {"p1Holder", &p1Holder},
        {"p1Holder.empLaser1Static2", &empLaser1Static2},
        {"p1Holder.empP1Laser4", &empP1Laser4},
        {"p1Holder.empP1Laser1", &empP1Laser1},
        {"p1Holder.p1Ring2", &p1Ring2},
        {"p1Holder.p1Ring1", &p1Ring1},
        {"p1Holder.empP1Laser2", &empP1Laser2},
        {"Cube", &Cube},
        {"bridge2", &bridge2},
        {"bridge1", &bridge1},
        {"portalHolder", &portalHolder},
        {"camThroughPortal", &camThroughPortal},
        {"portalKeyPlace", &portalKeyPlace},
        {"item_PortalKey", &item_PortalKey},
        {"camChoose1", &camChoose1},
        {"doorLeft", &doorLeft},
        {"pot1", &pot1},
        {"pot1.pot1_1", &pot1_1},
        {"pot1.pot1_2", &pot1_2},
        {"pot1.pot1_3", &pot1_3},
        {"pot3", &pot3},
        {"pot3.pot3_1", &pot3_1},
        {"pot3.pot3_2", &pot3_2},
        {"pot3.pot3_3", &pot3_3},
        {"pot5", &pot5},
        {"pot5.pot5_1", &pot5_1},
        {"pot5.pot5_2", &pot5_2},
        {"pot5.pot5_3", &pot5_3},
        {"pot6", &pot6},
        {"pot6.pot6_1", &pot6_1},
        {"pot6.pot6_2", &pot6_2},
        {"pot6.pot6_3", &pot6_3},
        {"pot6.pot6_4", &pot6_4},
        {"portalGate", &portalGate},
        {"portalGate.portalKeyPlaced", &portalKeyPlaced},
        {"portalGate.zadnji", &zadnji},
        {"note1", &note1},
    };
    // The table is static, so its rows outlive this lambda, which runs once, when the bindings are
    // initialised. It holds addresses of fields and not their contents, which is why it can be a
    // compile-time constant although the elements are only found later.
    return Bindings(table);
}();

// Registration comes first because makeLists reads the very fields whose addresses the table
// gives. With the two calls swapped, the lists would be put together from fields that have not
// been registered yet.
void LevelBase44::initLevel() {
    registerElements(bindings);
    makeLists();
}

// Every list is assigned whole, never appended to, so a second call replaces the contents instead
// of doubling them. No list is built from another, so the order of these statements does not
// matter; the order inside the braces does, since it fixes the index of each element. A new member
// of a numbered family needs both a row in the table and a place here.
void LevelBase44::makeLists() {
    // A family of one still gets a list, so it can go wherever an ElementList is asked for, as for
    // the charges and lights of a push button, just like a family of three.
    p2b4_hList = {p2b4_h1};
    // The table binds p3b5_h2 before p3b5_h1; here they are back in number order, so index 0 is
    // p3b5_h1.
    p3b5_hList = {p3b5_h1, p3b5_h2};
    p2b9_hList = {p2b9_h1};
    p2b3_hList = {p2b3_h1, p2b3_h2};
    // Only camPuzzle1 belongs here. The cameras with a second number, such as camPuzzle2_1 and
    // camPuzzle3_1, are kept in lists of their own.
    camPuzzleList = {camPuzzle1};
    p2b8_moverList = {p2b8_mover1};
    p1b1_moverList = {p1b1_mover1};
    // All four rings hang under p2Holder_1; p2Holder_2 has no bound children.
    p2RingList = {p2Ring1, p2Ring2, p2Ring3, p2Ring4};
    p2b2_moverList = {p2b2_mover1};
    p2Holder_List = {p2Holder_1, p2Holder_2};
    // The numbers skip 3, so index and number part ways: index 2 is empP1Laser4. Code that works
    // out an index as the number less one would run past the end for this last element.
    empP1LaserList = {empP1Laser1, empP1Laser2, empP1Laser4};
    p1b4_moverList = {p1b4_mover1};
    // empRings2Wall hangs under the same holder as these six but is kept out, so neither the size
    // nor the indices of the list take it into account.
    empP2LaserList = {empP2Laser1, empP2Laser2, empP2Laser3, empP2Laser4, empP2Laser5, empP2Laser6};
    pot1_List = {pot1_1, pot1_2, pot1_3};
    camBridgeList = {camBridge1};
    p1b3_moverList = {p1b3_mover1};
    p1b1_hList = {p1b1_h1};
    p3b4_moverList = {p3b4_mover1};
    p2b5_hList = {p2b5_h1};
    p2b8_hList = {p2b8_h1};
    // The numbers run without a gap, so empP1_n sits at index n - 1. The table binds empP1_21
    // first of them all, yet here it is at index 20. A swap in this list would give two places
    // each other's index without any error to show for it.
    empP1_List = {empP1_1,  empP1_2,  empP1_3,  empP1_4,  empP1_5,  empP1_6,  empP1_7,  empP1_8,  empP1_9,
                  empP1_10, empP1_11, empP1_12, empP1_13, empP1_14, empP1_15, empP1_16, empP1_17, empP1_18,
                  empP1_19, empP1_20, empP1_21, empP1_22, empP1_23, empP1_24, empP1_25};
    p3b2_moverList = {p3b2_mover1};
    // The rings are split over three lists: two here, four in p2RingList and six in p3RingList,
    // which together make the twelve of the secret. Taken in the order p1, p2, p3, the first ring
    // of p2RingList is the third of the twelve.
    p1RingList = {p1Ring1, p1Ring2};
    // This pot has four parts, while the other pots have three, so a loop over parts should go by
    // the size of the list.
    pot6_List = {pot6_1, pot6_2, pot6_3, pot6_4};
    p1b2_hList = {p1b2_h1};
    // The table binds these buttons in the order 4, 3, 2, 1, 8, 9, 5, 7, 6; the list puts p2b1 at
    // index 0 and p2b9 at index 8.
    p2bList = {p2b1, p2b2, p2b3, p2b4, p2b5, p2b6, p2b7, p2b8, p2b9};
    p2b4_moverList = {p2b4_mover1};
    pot3_List = {pot3_1, pot3_2, pot3_3};
    p3b2_hList = {p3b2_h1};
    // Each button has as many movers as it has _h elements, and their numbers agree: p2b1 has
    // three of both, so index 2 here and index 2 in p2b1_hList both belong to number 3. The movers
    // hang under the holder of the board, the _h elements under the button itself.
    p2b1_moverList = {p2b1_mover1, p2b1_mover2, p2b1_mover3};
    p3b1_hList = {p3b1_h1, p3b1_h2};
    camPuzzle2_List = {camPuzzle2_1, camPuzzle2_2};
    camLaddersViaList = {camLaddersVia1};
    p2b2_hList = {p2b2_h1};
    // The one element is numbered 2 but sits at index 0.
    empLaser1StaticList = {empLaser1Static2};
    // Fourteen places, for a board whose five buttons have seven movers between them.
    empP3_List = {empP3_1, empP3_2, empP3_3,  empP3_4,  empP3_5,  empP3_6,  empP3_7,
                  empP3_8, empP3_9, empP3_10, empP3_11, empP3_12, empP3_13, empP3_14};
    p3b4_hList = {p3b4_h1};
    camKeyList = {camKey2};
    // Eight places, for a board whose four buttons have one mover each.
    empP2_List = {empP2_1, empP2_2, empP2_3, empP2_4, empP2_5, empP2_6, empP2_7, empP2_8};
    p3b5_moverList = {p3b5_mover1, p3b5_mover2};
    p2b7_hList = {p2b7_h1, p2b7_h2};
    // These eight all hang under p3Holder_1, even though the rings of the same family are spread
    // over three holders.
    empP3LaserList = {empP3Laser1, empP3Laser2, empP3Laser3, empP3Laser4,
                      empP3Laser5, empP3Laser6, empP3Laser7, empP3Laser8};
    pot5_List = {pot5_1, pot5_2, pot5_3};
    p2b6_hList = {p2b6_h1};
    p2b1_hList = {p2b1_h1, p2b1_h2, p2b1_h3};
    p1bList = {p1b1, p1b2, p1b3, p1b4};
    // Bound in the order 2, 1, 3, listed by number.
    p3Holder_List = {p3Holder_1, p3Holder_2, p3Holder_3};
    p2b7_moverList = {p2b7_mover1, p2b7_mover2};
    // The notes lie far apart in the table, with note1 in its very last row; here it comes first,
    // so note3 is at index 2.
    noteList = {note1, note2, note3};
    camChooseList = {camChoose1};
    pot7_List = {pot7_1, pot7_2, pot7_3};
    leverRingsList = {leverRings2};
    p3b3_moverList = {p3b3_mover1};
    // This is the _h list of the button p1b4, in spite of its name: the path of p1b14h1 runs
    // through p1b4. It pairs with p1b4_moverList.
    p1b14hList = {p1b14h1};
    p2b6_moverList = {p2b6_mover1};
    p3bList = {p3b1, p3b2, p3b3, p3b4, p3b5};
    p1b3_hList = {p1b3_h1};
    bridgeList = {bridge1, bridge2};
    // The parts of pot7_List hang under po7, so their parent is found here and not in potList.
    poList = {po7};
    p3b1_moverList = {p3b1_mover1, p3b1_mover2};
    // The list crosses parents: rings 1 and 2 hang under p3Holder_1, 3 and 4 under p3Holder_2, 5
    // and 6 under p3Holder_3. The holder of the ring at index i is thus at index i / 2 of
    // p3Holder_List; for ring 5, index 4 gives 2, which is p3Holder_3.
    p3RingList = {p3Ring1, p3Ring2, p3Ring3, p3Ring4, p3Ring5, p3Ring6};
    p2b3_moverList = {p2b3_mover1, p2b3_mover2};
    p2b9_moverList = {p2b9_mover1};
    camPuzzle3_List = {camPuzzle3_1, camPuzzle3_2, camPuzzle3_3};
    p1b2_moverList = {p1b2_mover1};
    p2b5_moverList = {p2b5_mover1};
    // The numbers have gaps, so the index says nothing about the number: index 1 is pot3, index 2
    // is pot5 and index 3 is pot6.
    potList = {pot1, pot3, pot5, pot6};
    p3b3_hList = {p3b3_h1};
    camAcrossBridgeList = {camAcrossBridge1, camAcrossBridge2};
}

} // namespace tolvane
