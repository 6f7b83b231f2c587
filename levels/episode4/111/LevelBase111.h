/*
 * Holds one shared set of pointers to the level's objects, the table that binds them and the lists
 * made from them; as all of it is static, code reaches an object by name without an instance.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 111, in the order of its save, and their numbered families as lists.
class LevelBase111 : public LevelBase {
public:
    // Null at program start. The binding table holds the addresses of these pointers, so a pointer
    // renamed or removed here needs its row changed too.
    static inline Element *camBridge3, *camBridge2, *Pot41, *Pot41_3, *Pot41_1, *Pot41_2, *Pot41_0, *Pot21, *Pot21_3,
        *Pot21_2, *Pot21_1, *Pot21_0, *Pot12, *Pot12_2, *Pot12_1, *Pot12_0, *Pot31, *Pot31_2, *Pot31_1, *Pot31_0,
        *Pot11, *Pot11_2, *Pot11_1, *Pot11_0, *camPuzzle2RCinema, *camThroughPortal, *camBridge, *pillarButton,
        *note3Door, *buttonPanel, *button06, *button07, *button08, *button09, *button10, *button11, *button05,
        *button04, *button03, *button02, *button01, *button00, *note3, *Bridge, *camPuzzle2L, *zoomPuzzle2L, *camDoor1,
        *zoomDoor1, *camPuzzle2R, *zoomPuzzle2R, *puzzle1Pillar, *disc, *leverBase, *handle, *handleFw, *puzzleFrame,
        *zoomPortal, *zoomDoor2, *zoomPuzzle2, *zoomPuzzle1, *camPortal, *camDoor2, *Plane, *camPuzzle2, *camPuzzle1,
        *firstWall, *firstDoor, *handleDoor, *camMain, *TopFloor, *portalDoor, *portal, *portalKeyPickUp, *portalEnergy,
        *portalKeyPlaced, *portalKeyTarget, *note1, *note2, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot20, *Pot2_0, *Pot2_1,
        *Pot2_2, *Pot2_3, *Pot30, *Pot3_0, *Pot3_1, *Pot3_2, *Pot40, *Pot40_0, *Pot40_3, *Pot40_1, *Pot40_2,
        *SpadeInventory;

    // Empty until initLevel assigns them from the pointers above; a pointer changed later does not
    // update its list.
    static inline ElementList camPuzzleList, Pot41_List, camBridgeList, Pot31_List, Pot1_List, Pot3_List, camDoorList,
        PotList, buttonList, zoomDoorList, Pot12_List, Pot40_List, Pot2_List, zoomPuzzleList, noteList, Pot21_List,
        Pot11_List;

    static const Bindings bindings;

    // Call this before any of the pointers or lists is read.
    static void initLevel();
};

} // namespace tolvane
