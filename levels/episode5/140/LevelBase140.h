/*
 * Holds level 140's scene objects as static pointers and lists, one set for the whole program, so
 * the static Level140::init() reaches camMain without an instance. The scene code places its
 * objects under the same names as these members and hands the bindings to its Scene. The pointers
 * start out null, so none may be dereferenced before it has been filled.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 140, and their numbered families as lists.
class LevelBase140 : public LevelBase {
public:
    // Rings 0 to 7 are each placed with a key and an energy part; ring 8 gets only a key, hence no
    // PortalEnergyV_8.
    static inline Element *leaves2, *Plane, *PortalV_8, *PortalKey_8, *PortalV_7, *PortalEnergyV_7, *PortalKey_7,
        *PortalV_1, *PortalKey_1, *PortalEnergyV_1, *PortalV_0, *PortalEnergyV_0, *PortalKey_0, *PortalV_6,
        *PortalKey_6, *PortalEnergyV_6, *PortalV_5, *PortalKey_5, *PortalEnergyV_5, *PortalV_4, *PortalEnergyV_4,
        *PortalKey_4, *PortalV_3, *PortalKey_3, *PortalEnergyV_3, *PortalV_2, *PortalEnergyV_2, *PortalKey_2, *barrel28,
        *barrel28_8A, *barrel28_0, *barrel28_7, *barrel28_3A, *barrel28_2A, *barrel28_1A, *barrel27, *barrel27_1A,
        *barrel27_2A, *barrel27_3A, *barrel27_7;
    // Casks 21 to 28 take seven names each: the body, _0, _7, _8A and the hoops _1A to _3A.
    static inline Element *barrel27_0, *barrel27_8A, *barrel26, *barrel26_8A, *barrel26_0, *barrel26_7, *barrel26_3A,
        *barrel26_2A, *barrel26_1A, *barrel25, *barrel25_1A, *barrel25_2A, *barrel25_3A, *barrel25_7, *barrel25_0,
        *barrel25_8A, *barrel24, *barrel24_8A, *barrel24_0, *barrel24_7, *barrel24_3A, *barrel24_2A, *barrel24_1A,
        *barrel23, *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_0, *barrel23_8A, *barrel22,
        *barrel22_8A, *barrel22_0, *barrel22_7, *barrel22_3A, *barrel22_2A, *barrel22_1A, *barrel18, *barrel18_7,
        *barrel18_3A;
    // Casks 11 to 18 take ten names, adding _2B, _3B and _9B; the second hoop loop counts from 2,
    // so there is no _1B.
    static inline Element *barrel18_0, *barrel18_9B, *barrel18_8A, *barrel18_2B, *barrel18_3B, *barrel18_2A,
        *barrel18_1A, *barrel17, *barrel17_1A, *barrel17_2A, *barrel17_3B, *barrel17_2B, *barrel17_8A, *barrel17_9B,
        *barrel17_0, *barrel17_3A, *barrel17_7, *barrel16, *barrel16_7, *barrel16_3A, *barrel16_0, *barrel16_9B,
        *barrel16_8A, *barrel16_2B, *barrel16_3B, *barrel16_2A, *barrel16_1A, *barrel15, *barrel15_1A, *barrel15_2A,
        *barrel15_3B, *barrel15_2B, *barrel15_8A, *barrel15_9B, *barrel15_0, *barrel15_3A, *barrel15_7, *barrel14,
        *barrel14_7, *barrel14_3A;
    static inline Element *barrel14_0, *barrel14_9B, *barrel14_8A, *barrel14_2B, *barrel14_3B, *barrel14_2A,
        *barrel14_1A, *barrel13, *barrel13_1A, *barrel13_2A, *barrel13_3B, *barrel13_2B, *barrel13_8A, *barrel13_9B,
        *barrel13_0, *barrel13_3A, *barrel13_7, *barrel12, *barrel12_7, *barrel12_3A, *barrel12_0, *barrel12_9B,
        *barrel12_8A, *barrel12_2B, *barrel12_3B, *barrel12_2A, *barrel12_1A, *barrel21, *barrel21_1A, *barrel21_2A,
        *barrel21_3A, *barrel21_7, *barrel21_0, *barrel21_8A, *barrel11, *barrel11_1A, *barrel11_2A, *barrel11_3B,
        *barrel11_2B, *barrel11_8A;
    // The _backup cliffs are scene objects of their own, placed behind the cliffs they are named
    // after.
    static inline Element *barrel11_9B, *barrel11_0, *barrel11_3A, *barrel11_7, *BGCliff1_backup, *BGCliff2_backup,
        *BGCliff3_backup, *PedastalTall, *PedastalAlt, *PottedPlant3, *PottedPlant2, *PottedPlant1, *Pedastal, *Table,
        *OpenHutSmall, *OpenHutBig, *BGCliff3, *BGCliff2, *BGCliff1, *Post2, *DoorFooter2, *Door2, *DoorFooter, *Door,
        *Ferry, *SpinnerWheel, *SpinnerHandle, *KeyBasePedastal, *keyBase, *keyPlaced, *Dock, *Lever_base, *Lever,
        *chest2, *Portal, *PortalKeyTarget, *PortalKeyPlaced, *PortalEnergy, *Temple1, *PuzzleSlab;
    // PuzzleSlabInside is placed on the scene, not on PuzzleSlab as the two doors are, so moving
    // the slab means moving it too.
    static inline Element *PuzzleSlabDoorL, *PuzzleSlabDoorR, *Post, *StoneCliff_2, *StoneCliff_1, *rockLime3,
        *rockLime2, *chest, *rockLime1, *leaves1, *wallDoor5, *wall3, *sandRock5, *grass1, *starFish3, *sandRock4,
        *sandRock3, *starFish2, *starFish1, *sandRock1, *sandRock2, *grass2, *camMain, *palm1_1, *palmleaves1_1,
        *palm1_2, *palmleaves1_2, *palm1_3, *palmleaves1_3, *keyPickup, *PuzzleSlabInside;

    // Each of the sixteen casks has a list of its own, besides barrelList.
    static inline ElementList TempleList, barrel23_List, PortalV_List, barrel17_List, DoorFooterList, starFishList,
        DoorList, palmleaves1_List, barrel16_List, palm1_List, barrel11_List, barrelList, StoneCliff_List, chestList,
        PortalEnergyV_List, PostList, barrel26_List, barrel22_List, leavesList, barrel28_List, barrel12_List,
        barrel14_List, PortalKey_List, barrel18_List, barrel25_List, barrel21_List, barrel13_List, barrel24_List,
        rockLimeList, BGCliffList, wallDoorList, barrel15_List, grassList, barrel27_List, sandRockList, PottedPlantList,
        wallList;

    // Not inline like the members above, so it needs one definition in a source file.
    static const Bindings bindings;

    // Must leave camMain non-null, since Level140::init() dereferences it straight after this
    // call.
    static void initLevel();
};

} // namespace tolvane
