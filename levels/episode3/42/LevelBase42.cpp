/*
 * Pairs the names of the level's scene objects with the static pointers that the rules use, and
 * gathers the numbered objects into lists. The table holds addresses of pointers, not their
 * values, so it can be made while the pointers are still null. `initLevel` passes it to
 * `registerElements` first and only then copies the pointers into the lists. The scene builder is
 * given the same table, so a name placed there and its row here have to agree.
 */
#include "levels/episode3/42/LevelBase42.h"

namespace tolvane {

// A dot in a name steps from a holder to what is placed in it: `doorRight2.ringMover.weightPlaced`
// is the disc placed in the mover, itself placed in the second door. An object moved to another
// holder in the scene therefore needs its path changed here too. Since the save follows the rows,
// inserting or swapping one shifts the order that it relies on.
const Bindings LevelBase42::bindings = [] {
    // The slider rings are bound from the fourth to the second and then the first, the columns from the fourth to
    // the second with the first much later; the save keeps this order, while the lists below run by their numbers.
    static constexpr Binding table[] = {
        {"leftPulleyArea", &leftPulleyArea},
        {"rightPulleyArea", &rightPulleyArea},
        {"Landscape", &Landscape},
        {"canAnimationStart", &canAnimationStart},
        {"note3", &note3},
        {"doorSecret", &doorSecret},
        {"note2", &note2},
        {"rockMover", &rockMover},
        {"lever3Help", &lever3Help},
        {"lever2Help", &lever2Help},
        {"lever1Help", &lever1Help},
        {"camThroughPortal", &camThroughPortal},
        {"camViaStairs", &camViaStairs},
        {"camLaddersVia2", &camLaddersVia2},
        {"item_Weight", &item_Weight},
        {"doorRight1", &doorRight1},
        {"doorRight2", &doorRight2},
        {"doorRight2.sliderRing4", &sliderRing4},
        {"doorRight2.sliderRing3", &sliderRing3},
        {"doorRight2.sliderRing2", &sliderRing2},
        {"doorRight2.ringMover", &ringMover},
        {"doorRight2.ringMover.weightPlaced", &weightPlaced},
        {"doorRight2.sliderRing1", &sliderRing1},
        {"camStairsTop", &camStairsTop},
        {"portalHolderRiser", &portalHolderRiser},
        {"portalHolderRiser.item_Portal", &item_Portal},
        {"portalHolderRiser.portalSmallDoor", &portalSmallDoor},
        {"camPortal", &camPortal},
        {"camPortalBottom", &camPortalBottom},
        {"weightPlace", &weightPlace},
        {"camLaddersVia1", &camLaddersVia1},
        {"hintZoom", &hintZoom},
        {"hintDoorRight", &hintDoorRight},
        {"hintDoorLeft", &hintDoorLeft},
        {"camHint", &camHint},
        {"column4", &column4},
        {"column3", &column3},
        {"column2", &column2},
        {"insideRightZoom", &insideRightZoom},
        {"camRightDoor", &camRightDoor},
        {"rightDoorZoom", &rightDoorZoom},
        {"upStairsZoom", &upStairsZoom},
        {"stairsZoom", &stairsZoom},
        {"leverElevatorRightHolder", &leverElevatorRightHolder},
        {"leverElevatorRightHolder.leverRightStairs", &leverRightStairs},
        {"leverElevatorMidHolder", &leverElevatorMidHolder},
        {"leverElevatorMidHolder.leverMidStairs", &leverMidStairs},
        {"stairs1", &stairs1},
        {"stairs2", &stairs2},
        {"stairs3", &stairs3},
        {"camCourtyard", &camCourtyard},
        {"courtyardZoom", &courtyardZoom},
        {"rightPulley", &rightPulley},
        {"leftPulley", &leftPulley},
        {"templeZoom", &templeZoom},
        {"camTempleVia", &camTempleVia},
        {"camTemple", &camTemple},
        {"camLanterns", &camLanterns},
        {"Roundcube", &Roundcube},
        {"Cylinder", &Cylinder},
        {"Cube", &Cube},
        {"Plane", &Plane},
        {"camBridgeAction", &camBridgeAction},
        {"OBJECTS", &OBJECTS},
        {"bridgeZoom", &bridgeZoom},
        {"camBridge", &camBridge},
        {"camMenu", &camMenu},
        {"lanternZoom", &lanternZoom},
        {"camDoor1", &camDoor1},
        {"doorStart", &doorStart},
        {"leverElevatorLeftHolder", &leverElevatorLeftHolder},
        {"leverElevatorLeftHolder.leverLeftStairs", &leverLeftStairs},
        {"column1", &column1},
        {"portalKeyPlace", &portalKeyPlace},
        {"portalKeyPlaced", &portalKeyPlaced},
        {"portalKeyPlaced.pumpPlaced", &pumpPlaced},
        {"pot1", &pot1},
        {"pot1.pot1_1", &pot1_1},
        {"pot1.pot1_2", &pot1_2},
        {"pot1.pot1_3", &pot1_3},
        {"pot1.pot1_4", &pot1_4},
        {"pot2", &pot2},
        {"pot2.pot2_1", &pot2_1},
        {"pot2.pot2_2", &pot2_2},
        {"pot2.pot2_3", &pot2_3},
        {"pot3", &pot3},
        {"pot3.pot3_1", &pot3_1},
        {"pot3.pot3_2", &pot3_2},
        {"pot3.pot3_3", &pot3_3},
        {"zadnji", &zadnji},
        {"portalGate", &portalGate},
        {"note1", &note1},
    };
    // The table is static, so its rows outlive this lambda, even if `Bindings` were to refer to
    // them.
    return Bindings(table);
}();

// Fills the lists by number, counted from 0, so that an index fits the constants of `Level42` that
// run by number.
void LevelBase42::initLevel() {
    // Comes before the lists, which take the pointers' values as they stand; a list filled earlier
    // would keep the old ones.
    registerElements(bindings);
    camLaddersViaList = {camLaddersVia1, camLaddersVia2};
    // Index 0 is the outer door, opened by the disc; index 1 is the inner one behind it, which
    // carries the track and the rings.
    doorRightList = {doorRight1, doorRight2};
    stairsList = {stairs1, stairs2, stairs3};
    pot3_List = {pot3_1, pot3_2, pot3_3};
    // Index 2 is `column3`, the pump's handle, and `ColumnSteps[2]` asks it to stand on step 1.
    columnList = {column1, column2, column3, column4};
    camDoorList = {camDoor1};
    // Numbered from the top of the track: index 1 is `sliderRing2`, with its stop at 0.18 and a
    // gain of -0.75. In the table's order the stops and gains would go to the wrong rings.
    sliderRingList = {sliderRing1, sliderRing2, sliderRing3, sliderRing4};
    potList = {pot1, pot2, pot3};
    // The first pot has four parts and the other two have three, so a loop over parts needs the
    // size of its own list.
    pot1_List = {pot1_1, pot1_2, pot1_3, pot1_4};
    pot2_List = {pot2_1, pot2_2, pot2_3};
    noteList = {note1, note2, note3};
}

} // namespace tolvane
