/*
 * Holds the state that level 143 shares with its scene: one program-wide set of element pointers,
 * lists that group the numbered ones, and a table of bindings. The scene is built with that table,
 * places its props under the same names as the pointers, and reads pointers and lists back in its
 * checks while the level runs. Everything is static, so no object is needed to reach it.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 143, in the order of its save, and their numbered families as lists.
class LevelBase143 : public LevelBase {
public:
    // Static storage starts these out null, and the scene's checks follow them without a null
    // test, such as RopePickUp->visible, so they must be set before a check first runs. The chest
    // locks' checks capture a reference to the pointer itself, so they may be registered earlier
    // and still see the element it is given later.
    static inline Element *keyPickupBase, *keyPickupLock1, *keyPickupLock0, *note3, *note1, *camShapes, *RopeBaseTarget,
        *zoomChest, *camChest, *viaCross2_0, *RopePickUp, *TableColumns, *Frame_3, *Column_3, *Frame_2, *Column_2,
        *Frame_1, *Column_1, *Frame_0, *Column_0, *zoomPortalKey, *RopePlaced, *RopeBase, *zoomSecretBeach,
        *camPortalKey, *camSecretBeach, *viaRope2, *viaRope1, *zoomShapes, *zoomTempleIn, *camTempleIn, *SignTemple,
        *SignPortal, *zoomTempleDoor, *PalmStone, *PalmStoneLeaf0, *PalmStoneRope, *PalmStoneHint, *PalmStoneLeaf2,
        *PalmStoneLeaf1, *HintStone, *TempleDoorHint, *HiddenBeach, *camTemple, *viaColumns1, *camTempleDoor,
        *zoomPortal, *zoomTemple, *Chest, *ChestLock1, *ChestLock2, *ChestTop, *ChestHandle, *zoomCross1, *camBeach2,
        *camCross2, *zoomCross2, *zoomColumns, *zoomBeach2, *camColumns, *camCross1, *camBeach1, *Cube, *BeachStart,
        *water, *camMain, *grass1, *grass2, *leaves1, *Post, *rockLime1, *rockLime2, *rockLime3, *sandRock1, *sandRock2,
        *sandRock3, *sandRock4, *starFish1, *starFish2, *starFish3, *StoneCliff_1, *StoneCliff_2, *BGCliff1, *BGCliff2,
        *OpenHutSmall, *TempleR, *TempleHiddenDoor, *ShapePanel, *ShapePlate_6, *ShapePlate_1, *ShapePlate_5,
        *ShapePlate_2, *ShapePlate_4, *ShapePlate_7, *ShapePlate_0, *ShapePlate_3, *palm1_1, *palmleaves1_1, *palm1_2,
        *palmleaves1_2, *palm1_3, *palmleaves1_3, *Portal, *camThroughPortal, *camPortal, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyTarget, *PortalKeyPickUp, *DoorFooter2, *Door2A, *keyBase, *keyPlaced, *Door2B,
        *PuzzlePanel, *PuzzlePlate_0, *PuzzlePlate_7, *PuzzlePlate_6, *PuzzlePlate_4, *PuzzlePlate_5, *PuzzlePlate_3,
        *PuzzlePlate_1, *PuzzlePlate_2, *PottedPlant1, *PottedPlant2, *barrel11, *barrel11_0, *barrel11_1A,
        *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel12,
        *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7, *barrel12_8A,
        *barrel12_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A, *barrel13_3B,
        *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0, *barrel14_1A, *barrel14_2A, *barrel14_2B,
        *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel21, *barrel21_0, *barrel21_1A,
        *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A,
        *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A,
        *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7,
        *barrel24_8A, *note2, *keyPickup;

    // Position in a list matters where the scene indexes it: the reading under Column_2 looks up
    // Column_List[2], so that list must run from Column_0 to Column_3, the reverse of the
    // declarations above.
    static inline ElementList Column_List, viaCross2_List, BGCliffList, zoomCrossList, sandRockList, PottedPlantList,
        leavesList, palm1_List, rockLimeList, ShapePlate_List, zoomBeachList, noteList, keyPickupLockList, Frame_List,
        PuzzlePlate_List, barrel11_List, camCrossList, DoorFooterList, barrelList, grassList, barrel12_List,
        viaRopeList, palmleaves1_List, PalmStoneLeafList, viaColumnsList, starFishList, barrel13_List, ChestLockList,
        barrel22_List, barrel21_List, barrel14_List, StoneCliff_List, camBeachList, barrel24_List, barrel23_List;

    // Not inline, unlike the members above, so it needs exactly one definition in a source file.
    static const Bindings bindings;

    static void initLevel();
    // The scene's column readings index Column_List from 0 to 3 with no check of its size, so the
    // lists must be filled before those readings are evaluated.
    static void buildLists();
};

} // namespace tolvane
