/*
 * Ties the names in the level's scene tree to static pointers, and gathers those pointers into
 * lists by family. Each row of the table pairs a dotted path with the address of a pointer, not
 * with its value, so the table can be built before any element exists. initLevel() passes the
 * table to registerElements() and then reads the pointers to fill the lists. Scene172.cpp reaches
 * the table as well, through Level172::bindings, when it creates its Scene.
 */
#include "levels/episode6/172/LevelBase172.h"

namespace tolvane {

// The lambda runs once, when this member is initialised. Static initialisers in other source files
// can't count on that having happened before them.
const Bindings LevelBase172::bindings = [] {
    // A path spells out an element's parents, and its last part is also the name of the member:
    // "A1Stand.A1PuzzleSlab.keyPickup2" goes with &keyPickup2. The scene builders pass that same
    // last part, as in place("keyPickup2", ...), so a rename has to reach the builders too, and
    // the path of every element below the renamed one. Static storage keeps the rows alive after
    // the lambda returns.
    static constexpr Binding table[] = {
        {"CubeTotem", &CubeTotem},
        {"CubeTotem.Totem_0", &Totem_0},
        {"CubeTotem.Totem_1", &Totem_1},
        {"CubeTotem.Totem_2", &Totem_2},
        {"CubeTotem.Totem_3", &Totem_3},
        {"CubeTotem.Totem_4", &Totem_4},
        {"A1Stand", &A1Stand},
        {"A1Stand.camA1Cinema", &camA1Cinema},
        {"A1Stand.A1PuzzleSlab", &A1PuzzleSlab},
        {"A1Stand.A1PuzzleSlab.A1Panel", &A1Panel},
        {"A1Stand.A1PuzzleSlab.A1Panel.A1Frame", &A1Frame},
        {"A1Stand.A1PuzzleSlab.A1Panel.A1Hex_5", &A1Hex_5},
        {"A1Stand.A1PuzzleSlab.A1Panel.A1Hex_0", &A1Hex_0},
        {"A1Stand.A1PuzzleSlab.A1Panel.A1Hex_2", &A1Hex_2},
        {"A1Stand.A1PuzzleSlab.A1Panel.A1Hex_1", &A1Hex_1},
        {"A1Stand.A1PuzzleSlab.A1Panel.A1Hex_3", &A1Hex_3},
        {"A1Stand.A1PuzzleSlab.A1Panel.A1Hex_6", &A1Hex_6},
        {"A1Stand.A1PuzzleSlab.A1Panel.A1Hex_4", &A1Hex_4},
        {"A1Stand.A1PuzzleSlab.keyPickup2", &keyPickup2},
        {"A1Stand.camA1", &camA1},
        {"zoomPortal", &zoomPortal},
        {"zoomPortalDoor", &zoomPortalDoor},
        {"zoomA2", &zoomA2},
        {"zoomA1", &zoomA1},
        {"zoomGardenDoorR", &zoomGardenDoorR},
        {"zoomGardenDoorL", &zoomGardenDoorL},
        {"camPortalDoor", &camPortalDoor},
        {"DoorPortalFrame", &DoorPortalFrame},
        {"DoorPortalFrame.DoorPortal", &DoorPortal},
        {"DoorPortalFrame.DoorPortal.DoorShape_5", &DoorShape_5},
        {"DoorPortalFrame.DoorPortal.DoorShape_4", &DoorShape_4},
        {"DoorPortalFrame.DoorPortal.DoorShape_3", &DoorShape_3},
        {"DoorPortalFrame.DoorPortal.DoorShape_1", &DoorShape_1},
        {"DoorPortalFrame.DoorPortal.DoorShape_2", &DoorShape_2},
        {"DoorPortalFrame.DoorPortal.DoorShape_0", &DoorShape_0},
        {"viaRight4", &viaRight4},
        {"viaRight1", &viaRight1},
        {"viaRight2", &viaRight2},
        {"viaRight3", &viaRight3},
        {"viaLeft4", &viaLeft4},
        {"viaLeft3", &viaLeft3},
        {"viaLeft2", &viaLeft2},
        {"viaLeft1", &viaLeft1},
        {"camCross", &camCross},
        {"camGardenDoor", &camGardenDoor},
        {"Cube", &Cube},
        {"Sphere", &Sphere},
        {"BezierCurve", &BezierCurve},
        {"Circle", &Circle},
        {"Plane", &Plane},
        {"zoomCross", &zoomCross},
        {"camMain", &camMain},
        {"Tree", &Tree},
        {"Tree2", &Tree2},
        {"Tree3", &Tree3},
        {"SlatedRock", &SlatedRock},
        {"SlatedRock2", &SlatedRock2},
        {"Rock", &Rock},
        {"Crystal", &Crystal},
        {"CrystalPile", &CrystalPile},
        {"CrystalPile2", &CrystalPile2},
        {"Flower", &Flower},
        {"Flower2", &Flower2},
        {"Flower3", &Flower3},
        {"SteamMound1", &SteamMound1},
        {"SteamMound2", &SteamMound2},
        {"SteamMound3", &SteamMound3},
        {"Portal", &Portal},
        {"Portal.camPortal", &camPortal},
        {"Portal.camThroughPortal", &camThroughPortal},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"interiorRoomTall", &interiorRoomTall},
        {"PuzzleStand", &PuzzleStand},
        {"PuzzleStand.camA2", &camA2},
        {"PuzzleStand.PuzzleDoor", &PuzzleDoor},
        {"PuzzleStand.PuzzleSlab", &PuzzleSlab},
        {"PuzzleStand.PuzzleSlab.CubeKeyPickup1", &CubeKeyPickup1},
        {"PuzzleStand.PuzzleSlab.A2Panel", &A2Panel},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2FrameRotator", &A2FrameRotator},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Frame", &A2Frame},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Hex_7", &A2Hex_7},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Rotator", &A2Rotator},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Hex_4", &A2Hex_4},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Hex_6", &A2Hex_6},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Hex_3", &A2Hex_3},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Hex_1", &A2Hex_1},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Hex_2", &A2Hex_2},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Hex_0", &A2Hex_0},
        {"PuzzleStand.PuzzleSlab.A2Panel.A2Hex_5", &A2Hex_5},
        {"CubeKeyPickup2", &CubeKeyPickup2},
        {"pottedPlant1", &pottedPlant1},
        {"pottedPlant2", &pottedPlant2},
        {"BigCliff1", &BigCliff1},
        {"BigCliff2", &BigCliff2},
        {"CubeTable", &CubeTable},
        {"CubeTable.CubeKeyPocket_0", &CubeKeyPocket_0},
        {"CubeTable.CubeKeyPocket_0.CubeKeyPickup0", &CubeKeyPickup0},
        {"CubeTable.CubeKeyPocket_0.CubeKeyPlaced_0", &CubeKeyPlaced_0},
        {"CubeTable.CubeKeyPocket_1", &CubeKeyPocket_1},
        {"CubeTable.CubeKeyPocket_1.CubeKeyPlaced_1", &CubeKeyPlaced_1},
        {"CubeTable.CubeKeyPocket_1.PortalKeyPickup", &PortalKeyPickup},
        {"CubeTable.CubeKeyPocket_2", &CubeKeyPocket_2},
        {"CubeTable.CubeKeyPocket_2.note3", &note3},
        {"CubeTable.CubeKeyPocket_2.CubeKeyPlaced_2", &CubeKeyPlaced_2},
        {"note1", &note1},
        {"note2", &note2},
        {"Pot10", &Pot10},
        {"Pot10.Pot10_0", &Pot10_0},
        {"Pot10.Pot10_1", &Pot10_1},
        {"Pot10.Pot10_2", &Pot10_2},
        {"Pot10.Pot10_3", &Pot10_3},
        {"Pot10.Pot10_4", &Pot10_4},
        {"Pot10.Pot10_5", &Pot10_5},
        {"Pot10.Pot10_6", &Pot10_6},
        {"Pot11", &Pot11},
        {"Pot11.Pot11_0", &Pot11_0},
        {"Pot11.Pot11_1", &Pot11_1},
        {"Pot11.Pot11_2", &Pot11_2},
        {"Pot11.Pot11_3", &Pot11_3},
        {"Pot11.Pot11_4", &Pot11_4},
        {"Pot11.Pot11_5", &Pot11_5},
        {"Pot11.Pot11_6", &Pot11_6},
        {"Pot20", &Pot20},
        {"Pot20.Pot20_0", &Pot20_0},
        {"Pot20.Pot20_1", &Pot20_1},
        {"Pot20.Pot20_2", &Pot20_2},
        {"Pot20.Pot20_3", &Pot20_3},
        {"Pot21", &Pot21},
        {"Pot21.Pot21_0", &Pot21_0},
        {"Pot21.Pot21_1", &Pot21_1},
        {"Pot21.Pot21_2", &Pot21_2},
        {"Pot21.Pot21_3", &Pot21_3},
        {"Pot30", &Pot30},
        {"Pot30.Pot30_0", &Pot30_0},
        {"Pot30.Pot30_2", &Pot30_2},
        {"Pot30.Pot30_3", &Pot30_3},
        {"Pot30.Pot30_4", &Pot30_4},
        {"Pot30.Pot30_5", &Pot30_5},
        {"Pot30.Pot30_6", &Pot30_6},
        {"Pot30.Pot30_7", &Pot30_7},
        {"Pot30.Pot30_8", &Pot30_8},
        {"Pot30.Pot30_9", &Pot30_9},
        {"Pot23", &Pot23},
        {"Pot23.Pot23_0", &Pot23_0},
        {"Pot23.Pot23_1", &Pot23_1},
        {"Pot23.Pot23_2", &Pot23_2},
        {"Pot23.Pot23_3", &Pot23_3},
    };
    return Bindings(table);
}();

// Each list is assigned whole rather than added to, so a second call replaces the entries and does
// not double them. The order is written out by number because the rows of the table are not
// sorted: those of A1Hex run 5, 0, 2, 1, 3, 6, 4. A new member of a family therefore needs a
// declaration, a row and a place in its list.
void LevelBase172::initLevel() {
    // Has to stay ahead of the lists. The pointers start out null, and a list filled from them at
    // that stage would hold nulls.
    registerElements(bindings);
    SteamMoundList = {SteamMound1, SteamMound2, SteamMound3};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2, Pot11_3, Pot11_4, Pot11_5, Pot11_6};
    // From the bottom stone up: buildTotem() centres stone i at a height of 4 + 7.5 * (i + 0.5),
    // which is 7.75 for entry 0 and 37.75 for entry 4.
    Totem_List = {Totem_0, Totem_1, Totem_2, Totem_3, Totem_4};
    // There is no Pot30_1, so from the second entry on the index is one less than the number in
    // the name: entry 1 is Pot30_2 and entry 8 is Pot30_9.
    Pot30_List = {Pot30_0, Pot30_2, Pot30_3, Pot30_4, Pot30_5, Pot30_6, Pot30_7, Pot30_8, Pot30_9};
    // Shares its index with CubeKeyPlaced_List: the table puts CubeKeyPlaced_1 inside
    // CubeKeyPocket_1, and likewise for 0 and 2.
    CubeKeyPocket_List = {CubeKeyPocket_0, CubeKeyPocket_1, CubeKeyPocket_2};
    // Flower, which has no number, is left out, so entry 0 is Flower2. TreeList, SlatedRockList
    // and CrystalPileList follow the same rule.
    FlowerList = {Flower2, Flower3};
    Pot10_List = {Pot10_0, Pot10_1, Pot10_2, Pot10_3, Pot10_4, Pot10_5, Pot10_6};
    // Entry 7 differs from the rest: buildSecondStand() sets it on the rotator, with an arrow on
    // its face, while the others lie in the flower of beds.
    A2Hex_List = {A2Hex_0, A2Hex_1, A2Hex_2, A2Hex_3, A2Hex_4, A2Hex_5, A2Hex_6, A2Hex_7};
    // Names that count from 1 are shifted by one against the index: viaRight1 is entry 0. The same
    // goes for viaLeftList, noteList, camAList and zoomAList.
    viaRightList = {viaRight1, viaRight2, viaRight3, viaRight4};
    SlatedRockList = {SlatedRock2};
    noteList = {note1, note2, note3};
    // These three have different parents in the table: a pocket of the CubeTable, the PuzzleSlab,
    // and none at all.
    CubeKeyPickupList = {CubeKeyPickup0, CubeKeyPickup1, CubeKeyPickup2};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    BigCliffList = {BigCliff1, BigCliff2};
    CrystalPileList = {CrystalPile2};
    zoomAList = {zoomA1, zoomA2};
    Pot20_List = {Pot20_0, Pot20_1, Pot20_2, Pot20_3};
    // Whole pots, as against the lists of their pieces. The numbers have gaps, so an index can't
    // be worked out from a name: Pot23 is entry 4 and Pot30 entry 5.
    PotList = {Pot10, Pot11, Pot20, Pot21, Pot23, Pot30};
    pottedPlantList = {pottedPlant1, pottedPlant2};
    viaLeftList = {viaLeft1, viaLeft2, viaLeft3, viaLeft4};
    keyPickupList = {keyPickup2};
    Pot23_List = {Pot23_0, Pot23_1, Pot23_2, Pot23_3};
    camAList = {camA1, camA2};
    A1Hex_List = {A1Hex_0, A1Hex_1, A1Hex_2, A1Hex_3, A1Hex_4, A1Hex_5, A1Hex_6};
    TreeList = {Tree2, Tree3};
    // Two kinds in one list: buildPortalHouse() makes entries 0 to 2 the shaped tiles, and 3 to 5
    // the dots above the places, where entry i + 3 counts the corners of tile i.
    DoorShape_List = {DoorShape_0, DoorShape_1, DoorShape_2, DoorShape_3, DoorShape_4, DoorShape_5};
    CubeKeyPlaced_List = {CubeKeyPlaced_0, CubeKeyPlaced_1, CubeKeyPlaced_2};
}

} // namespace tolvane
