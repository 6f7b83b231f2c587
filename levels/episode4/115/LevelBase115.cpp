/*
 * Ties the level's scene paths to static element members, then groups the numbered members into
 * lists that can be looped over or indexed. Control runs one way: the table is built once, during
 * static initialisation, `initLevel` hands it to `registerElements`, and `buildLists` then reads
 * the members. The members are the shared state between these steps, so the lists are of use only
 * after registration. Table order and list order are independent of each other, and a change to
 * one doesn't carry over to the other.
 */
#include "levels/episode4/115/LevelBase115.h"

namespace tolvane {

// Each row pairs a scene path with the address of a member, not its value, so the table can be
// built before any element exists. Dots in a path step from parent to child:
// "templeBswordStandBase.templeBswordStand.sword" is the sword two levels below its base, and a
// parent's row stands before those of its children. The compiler checks the member but not the
// string, so a mistyped path still builds. A row put in the middle shifts the rank of those after
// it: one added above `note3` moves it from fourth to fifth.
const Bindings LevelBase115::bindings = [] {
    // The first of the ways inside the hall of the rope is bound before everything else and its two partners much
    // later; the save keeps this order, while the lists below run by their numbers.
    static constexpr Binding table[] = {
        {"cam_templeDviaR01", &cam_templeDviaR01},
        {"cam_templeBswordCinema", &cam_templeBswordCinema},
        {"cam_templeBrightCinema", &cam_templeBrightCinema},
        {"note3", &note3},
        {"templeBLock", &templeBLock},
        {"cam_templeCCinema", &cam_templeCCinema},
        {"Pot32", &Pot32},
        {"Pot32.Pot32_2", &Pot32_2},
        {"Pot32.Pot32_1", &Pot32_1},
        {"Pot32.Pot32_0", &Pot32_0},
        {"Cube", &Cube},
        {"rockNote3", &rockNote3},
        {"rockNote3.rockNote3Door1", &rockNote3Door1},
        {"rockNote3.rockNote3Door2", &rockNote3Door2},
        {"rockNote3.note3Target", &note3Target},
        {"rockNote3.note3SwordTarget", &note3SwordTarget},
        {"cam_RockCinema", &cam_RockCinema},
        {"portalRockCrack", &portalRockCrack},
        {"RockMover", &RockMover},
        {"RopeCut_Target", &RopeCut_Target},
        {"templeDrope", &templeDrope},
        {"portalRock", &portalRock},
        {"portalRock.portalRock_shard7", &portalRock_shard7},
        {"portalRock.portalRock_shard5", &portalRock_shard5},
        {"portalRock.portalRock_shard6", &portalRock_shard6},
        {"portalRock.portalRock_shard4", &portalRock_shard4},
        {"portalRock.portalRock_shard3", &portalRock_shard3},
        {"portalRock.portalRock_shard2", &portalRock_shard2},
        {"portalRock.portalRock_shard1", &portalRock_shard1},
        {"portalRock.portalRock_hook", &portalRock_hook},
        {"portalRock.portalKeyPickUp", &portalKeyPickUp},
        {"templeBswordStandBase", &templeBswordStandBase},
        {"templeBswordStandBase.templeBswordStand", &templeBswordStand},
        {"templeBswordStandBase.templeBswordStand.sword", &sword},
        {"swordPlacedNote3", &swordPlacedNote3},
        {"cam_templeBright", &cam_templeBright},
        {"cam_templeBleft", &cam_templeBleft},
        {"zoomTempleBright", &zoomTempleBright},
        {"zoomTempleBleft", &zoomTempleBleft},
        {"templeBhandlesR", &templeBhandlesR},
        {"templeBhandlesR.Traveler", &Traveler},
        {"templeBhandlesR.Wheel2", &Wheel2},
        {"templeBhandlesR.Wheel1", &Wheel1},
        {"templeBhandlesL", &templeBhandlesL},
        {"templeBhandlesL.handle01", &handle01},
        {"templeBhandlesL.handle00", &handle00},
        {"cam_templeBinside", &cam_templeBinside},
        {"zoomTempleBinside", &zoomTempleBinside},
        {"cam_templeCpuzzle", &cam_templeCpuzzle},
        {"zoomTempleCpuzzle", &zoomTempleCpuzzle},
        {"templeCpuzzle", &templeCpuzzle},
        {"templeCpuzzle.templeCpuzzlePillar", &templeCpuzzlePillar},
        {"templeCpuzzle.templeCpuzzlePillar.templeBshieldPickUp", &templeBshieldPickUp},
        {"templeCpuzzle.shieldPuzzle03", &shieldPuzzle03},
        {"templeCpuzzle.shieldPuzzle04", &shieldPuzzle04},
        {"templeCpuzzle.shieldPuzzle05", &shieldPuzzle05},
        {"templeCpuzzle.shieldPuzzle02", &shieldPuzzle02},
        {"templeCpuzzle.shieldPuzzle01", &shieldPuzzle01},
        {"templeCpuzzle.shieldPuzzle00", &shieldPuzzle00},
        {"cam_templeCinside", &cam_templeCinside},
        {"zoomTempleCinside", &zoomTempleCinside},
        {"cam_templeDviaR02", &cam_templeDviaR02},
        {"cam_templeDviaL02", &cam_templeDviaL02},
        {"cam_templeDviaL01", &cam_templeDviaL01},
        {"cam_templeDviaR00", &cam_templeDviaR00},
        {"cam_templeDviaL00", &cam_templeDviaL00},
        {"cam_templeDmid", &cam_templeDmid},
        {"cam_templeDfloorMid", &cam_templeDfloorMid},
        {"zoomTempleDleft", &zoomTempleDleft},
        {"zoomTempleDright", &zoomTempleDright},
        {"zoomTempleDfloor", &zoomTempleDfloor},
        {"cam_templeDvia02", &cam_templeDvia02},
        {"templeDroof", &templeDroof},
        {"templeB", &templeB},
        {"templeC", &templeC},
        {"templeC.templeCdoor", &templeCdoor},
        {"templeC.templeCdoor.templeCshield", &templeCshield},
        {"templeC.templeCdoor.templeCSpearL", &templeCSpearL},
        {"templeC.templeCdoor.templeCSpearL.templeCSpearLTarget", &templeCSpearLTarget},
        {"templeC.templeCdoor.templeCSpearR", &templeCSpearR},
        {"templeC.templeCdoor.templeCSpearR.templeCSpearRTarget", &templeCSpearRTarget},
        {"templeCroof", &templeCroof},
        {"templeBroof", &templeBroof},
        {"cam_templeBvia02", &cam_templeBvia02},
        {"zoomTempleD", &zoomTempleD},
        {"cam_templeDvia01", &cam_templeDvia01},
        {"cam_templeD", &cam_templeD},
        {"cam_templeCvia01", &cam_templeCvia01},
        {"cam_templeC", &cam_templeC},
        {"cam_road02", &cam_road02},
        {"zoomTempleC", &zoomTempleC},
        {"templeD", &templeD},
        {"hillTempleC", &hillTempleC},
        {"cam_templeBvia01", &cam_templeBvia01},
        {"templeBdoor", &templeBdoor},
        {"templeBdoor.templeBdoorLock2", &templeBdoorLock2},
        {"templeBdoor.templeBdoorLock1", &templeBdoorLock1},
        {"templeBdoor.templeBshieldBase", &templeBshieldBase},
        {"templeBdoor.templeBshieldBase.SpearLockMover", &SpearLockMover},
        {"templeBdoor.templeBshieldBase.SpearLockMover.templeBSpearR", &templeBSpearR},
        {"templeBdoor.templeBshieldBase.SpearLockMover.templeBSpearR.templeBSpearRTarget", &templeBSpearRTarget},
        {"templeBdoor.templeBshieldBase.SpearLockMover.templeBSpearL", &templeBSpearL},
        {"templeBdoor.templeBshieldBase.SpearLockMover.templeBSpearL.templeBSpearLTarget", &templeBSpearLTarget},
        {"templeBdoor.templeBshieldBase.templeBshieldPlaced", &templeBshieldPlaced},
        {"hillTempleB", &hillTempleB},
        {"pathwayStone00", &pathwayStone00},
        {"cam_Portal", &cam_Portal},
        {"zoomPortal", &zoomPortal},
        {"zoomRoad03", &zoomRoad03},
        {"cam_road03", &cam_road03},
        {"zoomRoad02", &zoomRoad02},
        {"cam_templeB", &cam_templeB},
        {"zoomTempleB", &zoomTempleB},
        {"zoomRoad01", &zoomRoad01},
        {"cam_road01", &cam_road01},
        {"cam_firstGate", &cam_firstGate},
        {"firstGate", &firstGate},
        {"firstWall", &firstWall},
        {"firstWall.firstDoor", &firstDoor},
        {"firstWall.firstDoor.firstDoorShield", &firstDoorShield},
        {"firstWall.firstDoor.firstDoorShield.firstDoorSpearL", &firstDoorSpearL},
        {"firstWall.firstDoor.firstDoorShield.firstDoorSpearL.firstDoorSpearLTarget", &firstDoorSpearLTarget},
        {"firstWall.firstDoor.firstDoorShield.firstDoorSpearR", &firstDoorSpearR},
        {"firstWall.firstDoor.firstDoorShield.firstDoorSpearR.firstDoorSpearRTarget", &firstDoorSpearRTarget},
        {"camMain", &camMain},
        {"camThroughPortal", &camThroughPortal},
        {"portal", &portal},
        {"portal.portalEnergy", &portalEnergy},
        {"portal.portalKeyPlaced", &portalKeyPlaced},
        {"portal.portalKeyTarget", &portalKeyTarget},
        {"Pillar", &Pillar},
        {"Pot10", &Pot10},
        {"Pot10.Pot1_0", &Pot1_0},
        {"Pot10.Pot1_1", &Pot1_1},
        {"Pot10.Pot1_2", &Pot1_2},
        {"Pot11", &Pot11},
        {"Pot11.Pot11_0", &Pot11_0},
        {"Pot11.Pot11_1", &Pot11_1},
        {"Pot11.Pot11_2", &Pot11_2},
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
        {"note1", &note1},
        {"note2", &note2},
        {"SpadeInventory", &SpadeInventory},
    };
    // The rows have static storage, so they still exist once the lambda has returned; a plain
    // local array would be gone by then.
    return Bindings(table);
}();

// The order of the two calls matters. The table carries the members' addresses, through which they
// can be filled in, while the lists take the members' values as they stand; built first, the lists
// would hold whatever was there before registration.
void LevelBase115::initLevel() {
    registerElements(bindings);
    buildLists();
}

// Every list is assigned whole, not appended to, so a second run replaces the entries and doesn't
// double them. An index isn't always the number in the name: series that start at 00 or 0 have
// index equal to number, those that start at 1 have index one lower. An element added to a
// numbered series needs an entry here as well as its row in the table.
void LevelBase115::buildLists() {
    // Shard 1 is at index 0 and shard 7 at index 6. `portalRock_hook` and `portalKeyPickUp` are
    // children of the same rock but are left out, so a loop over the shards doesn't touch the hook
    // or the key.
    portalRock_shardList = {portalRock_shard1, portalRock_shard2, portalRock_shard3, portalRock_shard4,
                            portalRock_shard5, portalRock_shard6, portalRock_shard7};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2};
    cam_templeCviaList = {cam_templeCvia01};
    // Runs opposite to the table, which binds `handle01` first. In this order index 0 is
    // `handle00`, matching the first entry of `handleStarts` (3), and index 1 is `handle01`,
    // matching the second (2).
    handleList = {handle00, handle01};
    cam_templeDviaList = {cam_templeDvia01, cam_templeDvia02};
    // A list of one: the rock of note 3 sits at index 0, whereas `note3` itself is at index 2 of
    // `noteList`. The same goes for `swordPlacedNoteList`, so an index can't be carried from one
    // of these lists to another.
    rockNoteList = {rockNote3};
    cam_roadList = {cam_road01, cam_road02, cam_road03};
    cam_templeBviaList = {cam_templeBvia01, cam_templeBvia02};
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    // The order must agree with the six-entry arrays of quarters in `Level115`. Index 1 is
    // `shieldPuzzle01`, whose entry in `ringStarts` is 3, and index 3 is `shieldPuzzle03`, whose
    // entry is 1. The table binds 03, 04, 05, 02, 01, 00, and a list in that order would pair
    // shield 03 with the start of shield 00.
    shieldPuzzleList = {shieldPuzzle00, shieldPuzzle01, shieldPuzzle02, shieldPuzzle03, shieldPuzzle04, shieldPuzzle05};
    // Here the number is the index, and the order is that in which `zooms` names the ways to
    // `zoomTempleDright`: 00, 01, 02.
    cam_templeDviaRList = {cam_templeDviaR00, cam_templeDviaR01, cam_templeDviaR02};
    rockNote3DoorList = {rockNote3Door1, rockNote3Door2};
    // Runs parallel to `cam_roadList`: the same index gives a zoom and the camera that `zooms`
    // pairs with it, so index 1 is `zoomRoad02` with `cam_road02`.
    zoomRoadList = {zoomRoad01, zoomRoad02, zoomRoad03};
    swordPlacedNoteList = {swordPlacedNote3};
    pathwayStoneList = {pathwayStone00};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    // Holds the whole pots; their pieces are in separate lists. Those differ in length, four
    // pieces for Pot20, Pot21 and Pot40 and three for the others, so a loop over pieces has to go
    // by the size of the list at hand.
    PotList = {Pot10, Pot11, Pot12, Pot20, Pot21, Pot30, Pot31, Pot32, Pot40, Pot41};
    Pot40_List = {Pot40_0, Pot40_1, Pot40_2, Pot40_3};
    noteList = {note1, note2, note3};
    WheelList = {Wheel1, Wheel2};
    // These are the pieces of `Pot10`, as their paths show, despite the shorter name. `Pot2_List`
    // belongs to `Pot20` and `Pot3_List` to `Pot30` in the same way, while the other piece lists
    // carry their pot's full number.
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
    Pot32_List = {Pot32_0, Pot32_1, Pot32_2};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2};
    cam_templeDviaLList = {cam_templeDviaL00, cam_templeDviaL01, cam_templeDviaL02};
    templeBdoorLockList = {templeBdoorLock1, templeBdoorLock2};
    Pot41_List = {Pot41_0, Pot41_1, Pot41_2};
    Pot3_List = {Pot3_0, Pot3_1, Pot3_2};
}

} // namespace tolvane
