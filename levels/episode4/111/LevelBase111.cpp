/*
 * Ties the level's static element pointers to the paths of the objects in the scene, then sorts
 * those pointers into lists by family. The table takes the address of each pointer and not its
 * value, so it can be built at program start, when the pointers are still null. initLevel hands
 * the table to registerElements and afterwards reads the pointers into the lists. A new object
 * needs its pointer in the class, a row in the table and, if it belongs to a numbered family, a
 * place in that family's list.
 */
#include "levels/episode4/111/LevelBase111.h"

namespace tolvane {

// Dots in a path lead from parent to child: button06 is pillarButton.buttonPanel.button06, just as
// the scene places the panel on the post and the button on the panel. A prop that is renamed or
// hung elsewhere there needs its path changed here. The shards of Pot10, Pot20 and Pot30 go by the
// short names Pot1_n, Pot2_n and Pot3_n, while those of the other pots repeat the pot's full name.
const Bindings LevelBase111::bindings = [] {
    // The buttons of the panel are bound from the seventh to the last and then back from the sixth to the first, and
    // the pots' shards out of their order; the save keeps this order, while the lists below run by their numbers.
    static constexpr Binding table[] = {
        {"camBridge3", &camBridge3},
        {"camBridge2", &camBridge2},
        {"Pot41", &Pot41},
        {"Pot41.Pot41_3", &Pot41_3},
        {"Pot41.Pot41_1", &Pot41_1},
        {"Pot41.Pot41_2", &Pot41_2},
        {"Pot41.Pot41_0", &Pot41_0},
        {"Pot21", &Pot21},
        {"Pot21.Pot21_3", &Pot21_3},
        {"Pot21.Pot21_2", &Pot21_2},
        {"Pot21.Pot21_1", &Pot21_1},
        {"Pot21.Pot21_0", &Pot21_0},
        {"Pot12", &Pot12},
        {"Pot12.Pot12_2", &Pot12_2},
        {"Pot12.Pot12_1", &Pot12_1},
        {"Pot12.Pot12_0", &Pot12_0},
        {"Pot31", &Pot31},
        {"Pot31.Pot31_2", &Pot31_2},
        {"Pot31.Pot31_1", &Pot31_1},
        {"Pot31.Pot31_0", &Pot31_0},
        {"Pot11", &Pot11},
        {"Pot11.Pot11_2", &Pot11_2},
        {"Pot11.Pot11_1", &Pot11_1},
        {"Pot11.Pot11_0", &Pot11_0},
        {"camPuzzle2RCinema", &camPuzzle2RCinema},
        {"camThroughPortal", &camThroughPortal},
        {"camBridge", &camBridge},
        {"pillarButton", &pillarButton},
        {"pillarButton.note3Door", &note3Door},
        {"pillarButton.buttonPanel", &buttonPanel},
        {"pillarButton.buttonPanel.button06", &button06},
        {"pillarButton.buttonPanel.button07", &button07},
        {"pillarButton.buttonPanel.button08", &button08},
        {"pillarButton.buttonPanel.button09", &button09},
        {"pillarButton.buttonPanel.button10", &button10},
        {"pillarButton.buttonPanel.button11", &button11},
        {"pillarButton.buttonPanel.button05", &button05},
        {"pillarButton.buttonPanel.button04", &button04},
        {"pillarButton.buttonPanel.button03", &button03},
        {"pillarButton.buttonPanel.button02", &button02},
        {"pillarButton.buttonPanel.button01", &button01},
        {"pillarButton.buttonPanel.button00", &button00},
        {"pillarButton.note3", &note3},
        {"Bridge", &Bridge},
        {"camPuzzle2L", &camPuzzle2L},
        {"zoomPuzzle2L", &zoomPuzzle2L},
        {"camDoor1", &camDoor1},
        {"zoomDoor1", &zoomDoor1},
        {"camPuzzle2R", &camPuzzle2R},
        {"zoomPuzzle2R", &zoomPuzzle2R},
        {"puzzle1Pillar", &puzzle1Pillar},
        {"puzzle1Pillar.disc", &disc},
        {"puzzle1Pillar.leverBase", &leverBase},
        {"puzzle1Pillar.leverBase.handle", &handle},
        {"puzzle1Pillar.leverBase.handleFw", &handleFw},
        {"puzzleFrame", &puzzleFrame},
        {"zoomPortal", &zoomPortal},
        {"zoomDoor2", &zoomDoor2},
        {"zoomPuzzle2", &zoomPuzzle2},
        {"zoomPuzzle1", &zoomPuzzle1},
        {"camPortal", &camPortal},
        {"camDoor2", &camDoor2},
        {"Plane", &Plane},
        {"camPuzzle2", &camPuzzle2},
        {"camPuzzle1", &camPuzzle1},
        {"firstWall", &firstWall},
        {"firstWall.firstDoor", &firstDoor},
        {"firstWall.firstDoor.handleDoor", &handleDoor},
        {"camMain", &camMain},
        {"TopFloor", &TopFloor},
        {"TopFloor.portalDoor", &portalDoor},
        {"portal", &portal},
        {"portal.portalKeyPickUp", &portalKeyPickUp},
        {"portal.portalEnergy", &portalEnergy},
        {"portal.portalKeyPlaced", &portalKeyPlaced},
        {"portal.portalKeyTarget", &portalKeyTarget},
        {"note1", &note1},
        {"note2", &note2},
        {"Pot10", &Pot10},
        {"Pot10.Pot1_0", &Pot1_0},
        {"Pot10.Pot1_1", &Pot1_1},
        {"Pot10.Pot1_2", &Pot1_2},
        {"Pot20", &Pot20},
        {"Pot20.Pot2_0", &Pot2_0},
        {"Pot20.Pot2_1", &Pot2_1},
        {"Pot20.Pot2_2", &Pot2_2},
        {"Pot20.Pot2_3", &Pot2_3},
        {"Pot30", &Pot30},
        {"Pot30.Pot3_0", &Pot3_0},
        {"Pot30.Pot3_1", &Pot3_1},
        {"Pot30.Pot3_2", &Pot3_2},
        {"Pot40", &Pot40},
        {"Pot40.Pot40_0", &Pot40_0},
        {"Pot40.Pot40_3", &Pot40_3},
        {"Pot40.Pot40_1", &Pot40_1},
        {"Pot40.Pot40_2", &Pot40_2},
        {"SpadeInventory", &SpadeInventory},
    };
    // The table has static storage, so its rows outlive this lambda even if Bindings keeps no copy
    // of them.
    return Bindings(table);
}();

void LevelBase111::initLevel() {
    // Has to stay first: the lists below take the pointers' values at the moment of assignment,
    // and on a first run these are null until the table is registered.
    registerElements(bindings);
    camPuzzleList = {camPuzzle1, camPuzzle2};
    Pot41_List = {Pot41_0, Pot41_1, Pot41_2, Pot41_3};
    // Index 0 is camBridge2 here, as the unnumbered camBridge is left out.
    camBridgeList = {camBridge2, camBridge3};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2};
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
    Pot3_List = {Pot3_0, Pot3_1, Pot3_2};
    camDoorList = {camDoor1, camDoor2};
    // The index in this list is not the pot's number: Pot20 is at 3 and Pot41 at 8.
    PotList = {Pot10, Pot11, Pot12, Pot20, Pot21, Pot30, Pot31, Pot40, Pot41};
    // Here index and number agree: buttonList[5] is button05, though its row in the table comes
    // after that of button11. The walkthrough passes this list along with a figure of the twelve,
    // so the order matters.
    buttonList = {button00, button01, button02, button03, button04, button05,
                  button06, button07, button08, button09, button10, button11};
    zoomDoorList = {zoomDoor1, zoomDoor2};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2};
    Pot40_List = {Pot40_0, Pot40_1, Pot40_2, Pot40_3};
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    zoomPuzzleList = {zoomPuzzle1, zoomPuzzle2};
    noteList = {note1, note2, note3};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2};
}

} // namespace tolvane
