/*
 * Gives level 115 one shared set of pointers to its scene objects, so that game logic and scene
 * building reach the same door or shield without passing it around. Everything here is static, so
 * the class works through its name and needs no instance. The pointers start null and the scene
 * code looks some of them up while the level runs, so they have to be set before that logic is
 * evaluated. The family lists come second, because they are filled from the pointers.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 115, in the order of its save, and their numbered families as lists.
class LevelBase115 : public LevelBase {
public:
    // The scene code gives its objects these same spellings as strings, which the compiler can't
    // check against the fields. Its loop over the ring, for example, runs from 0 to 5 with two
    // digits, giving shieldPuzzle00 to shieldPuzzle05, while the shards run from 1 to 7 with one.
    static inline Element *cam_templeDviaR01, *cam_templeBswordCinema, *cam_templeBrightCinema, *note3, *templeBLock,
        *cam_templeCCinema, *Pot32, *Pot32_2, *Pot32_1, *Pot32_0, *Cube, *rockNote3, *rockNote3Door1, *rockNote3Door2,
        *note3Target, *note3SwordTarget, *cam_RockCinema, *portalRockCrack, *RockMover, *RopeCut_Target, *templeDrope,
        *portalRock, *portalRock_shard7, *portalRock_shard5, *portalRock_shard6, *portalRock_shard4, *portalRock_shard3,
        *portalRock_shard2, *portalRock_shard1, *portalRock_hook, *portalKeyPickUp, *templeBswordStandBase,
        *templeBswordStand, *sword, *swordPlacedNote3, *cam_templeBright, *cam_templeBleft, *zoomTempleBright,
        *zoomTempleBleft, *templeBhandlesR, *Traveler, *Wheel2, *Wheel1, *templeBhandlesL, *handle01, *handle00,
        *cam_templeBinside, *zoomTempleBinside, *cam_templeCpuzzle, *zoomTempleCpuzzle, *templeCpuzzle,
        *templeCpuzzlePillar, *templeBshieldPickUp, *shieldPuzzle03, *shieldPuzzle04, *shieldPuzzle05, *shieldPuzzle02,
        *shieldPuzzle01, *shieldPuzzle00, *cam_templeCinside, *zoomTempleCinside, *cam_templeDviaR02,
        *cam_templeDviaL02, *cam_templeDviaL01, *cam_templeDviaR00, *cam_templeDviaL00, *cam_templeDmid,
        *cam_templeDfloorMid, *zoomTempleDleft, *zoomTempleDright, *zoomTempleDfloor, *cam_templeDvia02, *templeDroof,
        *templeB, *templeC, *templeCdoor, *templeCshield, *templeCSpearL, *templeCSpearLTarget, *templeCSpearR,
        *templeCSpearRTarget, *templeCroof, *templeBroof, *cam_templeBvia02, *zoomTempleD, *cam_templeDvia01,
        *cam_templeD, *cam_templeCvia01, *cam_templeC, *cam_road02, *zoomTempleC, *templeD, *hillTempleC,
        *cam_templeBvia01, *templeBdoor, *templeBdoorLock2, *templeBdoorLock1, *templeBshieldBase, *SpearLockMover,
        *templeBSpearR, *templeBSpearRTarget, *templeBSpearL, *templeBSpearLTarget, *templeBshieldPlaced, *hillTempleB,
        *pathwayStone00, *cam_Portal, *zoomPortal, *zoomRoad03, *cam_road03, *zoomRoad02, *cam_templeB, *zoomTempleB,
        *zoomRoad01, *cam_road01, *cam_firstGate, *firstGate, *firstWall, *firstDoor, *firstDoorShield,
        *firstDoorSpearL, *firstDoorSpearLTarget, *firstDoorSpearR, *firstDoorSpearRTarget, *camMain, *camThroughPortal,
        *portal, *portalEnergy, *portalKeyPlaced, *portalKeyTarget, *Pillar, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot11,
        *Pot11_0, *Pot11_1, *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3,
        *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot3_0, *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1,
        *Pot31_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_2, *Pot40_3, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *note1, *note2,
        *SpadeInventory;

    // A number in a name is not a safe index: shards start at 1, and swordPlacedNote3 is the sole
    // field with its stem.
    static inline ElementList portalRock_shardList, Pot12_List, cam_templeCviaList, handleList, cam_templeDviaList,
        rockNoteList, cam_roadList, cam_templeBviaList, Pot2_List, shieldPuzzleList, cam_templeDviaRList,
        rockNote3DoorList, zoomRoadList, swordPlacedNoteList, pathwayStoneList, Pot21_List, PotList, Pot40_List,
        noteList, WheelList, Pot1_List, Pot32_List, Pot11_List, Pot31_List, cam_templeDviaLList, templeBdoorLockList,
        Pot41_List, Pot3_List;

    // Handed to the Scene constructor before anything is placed. It isn't inline, so exactly one
    // source file must define it.
    static const Bindings bindings;

    // Static, so a derived class that declares its own initLevel hides this one and doesn't
    // override it.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
