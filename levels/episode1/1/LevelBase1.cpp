/*
 * Ties the names of the scene's objects to the level's static pointers, then builds the numbered
 * lists from those pointers. The table is made once, at program start, and `initLevel` uses it to
 * register the elements before it fills a list.
 */
#include "levels/episode1/1/LevelBase1.h"

namespace tolvane {

const Bindings LevelBase1::bindings = [] {
    // A dot leads from an object to one placed on it: "ground.gate.handle" is the handle on the
    // gate in the ground slot. The names have to match those that the scene is built with. The
    // entries hold the addresses of the pointers, so the table can be made while the pointers are
    // still null.
    static constexpr Binding table[] = {
        {"note3", &note3},
        {"camActionFlap", &camActionFlap},
        {"flap", &flap},
        {"note2", &note2},
        {"hintRight", &hintRight},
        {"hintLeft", &hintLeft},
        {"itemKey", &itemKey},
        {"camLookDoor", &camLookDoor},
        {"camTopVia1", &camTopVia1},
        {"portalGate", &portalGate},
        {"portalGate.placeKey", &placeKey},
        {"portalGate.portal", &portal},
        {"portalGate.portalEnergy", &portalEnergy},
        {"portalGate.camThroughPortal", &camThroughPortal},
        {"portalGate.chestKey", &chestKey},
        {"Cube", &Cube},
        {"b", &b},
        {"a", &a},
        {"doorLockR", &doorLockR},
        {"doorLockL", &doorLockL},
        {"rightWall", &rightWall},
        {"leftWall", &leftWall},
        {"bridge", &bridge},
        {"bridge.b1", &b1},
        {"fwL", &fwL},
        {"camWallRight", &camWallRight},
        {"camWallLeft", &camWallLeft},
        {"camTop", &camTop},
        {"climbUp", &climbUp},
        {"deviceZoom", &deviceZoom},
        {"camDevice", &camDevice},
        {"overBridge", &overBridge},
        {"camOverBridge", &camOverBridge},
        {"fwR", &fwR},
        {"bridgeZoom", &bridgeZoom},
        {"camBridge", &camBridge},
        {"camMain", &camMain},
        {"stand", &stand},
        {"stand.g2", &g2},
        {"stand.g3", &g3},
        {"stand.g4", &g4},
        {"stand.g5", &g5},
        {"stand.g6", &g6},
        {"stand.g7", &g7},
        {"stand.g8", &g8},
        {"stand.g9", &g9},
        {"stand.g10", &g10},
        {"stand.g24", &g24},
        {"stand.g23", &g23},
        {"stand.g22", &g22},
        {"stand.g21", &g21},
        {"stand.g20", &g20},
        {"stand.g19", &g19},
        {"stand.g18", &g18},
        {"stand.g17", &g17},
        {"stand.g16", &g16},
        {"stand.g15", &g15},
        {"stand.g14", &g14},
        {"stand.g13", &g13},
        {"stand.g12", &g12},
        {"stand.g11", &g11},
        {"stand.g1", &g1},
        {"stand.g25", &g25},
        {"mainDoor", &mainDoor},
        {"ground", &ground},
        {"ground.gate", &gate},
        {"ground.gate.handle", &handle},
        {"camMenu", &camMenu},
        {"Plane", &Plane},
        {"note1", &note1},
        {"pot1", &pot1},
        {"pot1.pot1_4", &pot1_4},
        {"pot1.pot1_1", &pot1_1},
        {"pot1.pot1_2", &pot1_2},
        {"pot1.pot1_3", &pot1_3},
        {"pot2", &pot2},
        {"pot2.pot2_2", &pot2_2},
        {"pot2.pot2_3", &pot2_3},
        {"pot2.pot2_1", &pot2_1},
        {"pot3", &pot3},
        {"pot3.pot3_3", &pot3_3},
        {"pot3.pot3_1", &pot3_1},
        {"pot3.pot3_2", &pot3_2},
    };
    return Bindings(table);
}();

void LevelBase1::initLevel() {
    // Must come first: the lists below copy the pointers as they are at that moment.
    registerElements(bindings);
    // Numbered order, unlike the table, which has the fourth piece first.
    pot1_List = {pot1_1, pot1_2, pot1_3, pot1_4};
    pot3_List = {pot3_1, pot3_2, pot3_3};
    camTopViaList = {camTopVia1};
    bList = {b1};
    pot2_List = {pot2_1, pot2_2, pot2_3};
    // The masks of `Level1` are read by this order, row by row: index 0 is g1, index 5 starts the
    // second row with g6, and a 1 at index 2 asks for g3 to be pressed. Moving an entry would
    // change each figure.
    gList = {g1,  g2,  g3,  g4,  g5,  g6,  g7,  g8,  g9,  g10, g11, g12, g13,
             g14, g15, g16, g17, g18, g19, g20, g21, g22, g23, g24, g25};
    noteList = {note1, note2, note3};
    potList = {pot1, pot2, pot3};
}

} // namespace tolvane
