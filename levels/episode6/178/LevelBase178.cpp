/*
 * Ties the objects of level 178's scene, by path name, to the static pointers that the level's
 * code reads, then gathers the numbered ones into lists. The table maps a path to the address of a
 * pointer, not to its value, so it can be complete before a single element exists. initLevel hands
 * the table to registerElements and then builds the lists from the pointers, so the order of those
 * two steps matters. The pointers and lists are static members declared in the header, one copy
 * for the whole program.
 */
#include "levels/episode6/178/LevelBase178.h"

namespace tolvane {

// The lambda is called on the spot, so the table can be a local of its own and stay out of the
// class. Dots in a path lead from an outer element to the ones beneath it, as in PuzzleStandA2,
// then PuzzleSlabA2, then panelA2, and the last part is the pointer's own name. Renaming an
// element therefore means changing its row, its pointer in the header and the name under which the
// scene code places it.
const Bindings LevelBase178::bindings = [] {
    // Static, so that the rows outlive the lambda whether Bindings copies them or keeps a view of
    // them. It can be constexpr because the address of a static member is a constant even while
    // the pointer stored there is null. A parent's row stands before those of its children. Paths
    // can't be inferred from a sister puzzle: panelI1 lies under its stand and slab, while panelI2
    // is a root.
    static constexpr Binding table[] = {
        {"note3Cinema", &note3Cinema},
        {"note3", &note3},
        {"Waterfall_0", &Waterfall_0},
        {"PuzzleStandA2", &PuzzleStandA2},
        {"PuzzleStandA2.camA2", &camA2},
        {"PuzzleStandA2.PuzzleDoorA2", &PuzzleDoorA2},
        {"PuzzleStandA2.PuzzleSlabA2", &PuzzleSlabA2},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2", &panelA2},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Highlight1", &A2Highlight1},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Highlight0", &A2Highlight0},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Highlight2", &A2Highlight2},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2SmallRotator", &A2SmallRotator},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2BigRotator", &A2BigRotator},
        {"PuzzleStandA2.PuzzleSlabA2.handleRPickup", &handleRPickup},
        {"PuzzleStandA3", &PuzzleStandA3},
        {"PuzzleStandA3.camA3Cinema", &camA3Cinema},
        {"PuzzleStandA3.PuzzleSlabA3", &PuzzleSlabA3},
        {"PuzzleStandA3.PuzzleSlabA3.panelA3", &panelA3},
        {"PuzzleStandA3.PuzzleSlabA3.panelA3.A3BigRotator", &A3BigRotator},
        {"PuzzleStandA3.PuzzleSlabA3.panelA3.A3SmallRotator", &A3SmallRotator},
        {"PuzzleStandA3.PuzzleSlabA3.panelA3.A3Highlight3", &A3Highlight3},
        {"PuzzleStandA3.PuzzleSlabA3.panelA3.A3Highlight1", &A3Highlight1},
        {"PuzzleStandA3.PuzzleSlabA3.panelA3.A3Highlight2", &A3Highlight2},
        {"PuzzleStandA3.PuzzleSlabA3.panelA3.A3Highlight4", &A3Highlight4},
        {"PuzzleStandA3.PuzzleSlabA3.panelA3.A3Highlight0", &A3Highlight0},
        {"PuzzleStandA3.PuzzleDoorA3", &PuzzleDoorA3},
        {"PuzzleStandA3.camA3", &camA3},
        {"viaPKeyCross0", &viaPKeyCross0},
        {"viaI2Cross0", &viaI2Cross0},
        {"note2", &note2},
        {"viaDoorCross1", &viaDoorCross1},
        {"note1Plant", &note1Plant},
        {"viaI1Cross0", &viaI1Cross0},
        {"zoomPKey", &zoomPKey},
        {"camPKey", &camPKey},
        {"laser1", &laser1},
        {"laser2", &laser2},
        {"PKeyPedestal", &PKeyPedestal},
        {"PKeyPedestal.PKeyDoor", &PKeyDoor},
        {"PKeyPedestal.PortalKeyPickup", &PortalKeyPickup},
        {"PuzzleStandA1", &PuzzleStandA1},
        {"PuzzleStandA1.camA1", &camA1},
        {"PuzzleStandA1.PuzzleDoorA1", &PuzzleDoorA1},
        {"PuzzleStandA1.PuzzleSlabA1", &PuzzleSlabA1},
        {"PuzzleStandA1.PuzzleSlabA1.panelA1", &panelA1},
        {"PuzzleStandA1.PuzzleSlabA1.panelA1.A1Highlight2", &A1Highlight2},
        {"PuzzleStandA1.PuzzleSlabA1.panelA1.A1Highlight0", &A1Highlight0},
        {"PuzzleStandA1.PuzzleSlabA1.panelA1.A1Highlight1", &A1Highlight1},
        {"PuzzleStandA1.PuzzleSlabA1.panelA1.A1SmallRotator", &A1SmallRotator},
        {"PuzzleStandA1.PuzzleSlabA1.panelA1.A1BigRotator", &A1BigRotator},
        {"PuzzleStandA1.PuzzleSlabA1.key0Pickup", &key0Pickup},
        {"PuzzleStandI2", &PuzzleStandI2},
        {"PuzzleStandI2.camI2Cinema", &camI2Cinema},
        {"PuzzleStandI2.PuzzleSlabI2", &PuzzleSlabI2},
        {"PuzzleStandI2.PuzzleDoorI2", &PuzzleDoorI2},
        {"PuzzleStandI2.camI2", &camI2},
        {"zoomI2", &zoomI2},
        {"zoomI1", &zoomI1},
        {"viaDoorCross0", &viaDoorCross0},
        {"zoomA1", &zoomA1},
        {"zoomPKeyCross", &zoomPKeyCross},
        {"zoomDoorCross", &zoomDoorCross},
        {"zoomDoor", &zoomDoor},
        {"zoomI2Cross", &zoomI2Cross},
        {"zoomI1Cross", &zoomI1Cross},
        {"camPKeyCross", &camPKeyCross},
        {"camI2Cross", &camI2Cross},
        {"camDoorCross", &camDoorCross},
        {"camI1Cross", &camI1Cross},
        {"BezierCircle", &BezierCircle},
        {"laserBKP", &laserBKP},
        {"ringDecoBKP", &ringDecoBKP},
        {"ringmainBKP", &ringmainBKP},
        {"laser0", &laser0},
        {"ringDeco", &ringDeco},
        {"ringmain", &ringmain},
        {"ringGarden", &ringGarden},
        {"handleRTarget", &handleRTarget},
        {"pedestalR", &pedestalR},
        {"pedestalR.handleRPlaced", &handleRPlaced},
        {"pedestalL", &pedestalL},
        {"pedestalL.handleL", &handleL},
        {"note2Steam", &note2Steam},
        {"note2Steam.note2SteamBreak", &note2SteamBreak},
        {"note3Rock", &note3Rock},
        {"zoomA2", &zoomA2},
        {"zoomA3", &zoomA3},
        {"camGardenR", &camGardenR},
        {"camGardenL", &camGardenL},
        {"zoomGardenCross0", &zoomGardenCross0},
        {"gardenRrock0", &gardenRrock0},
        {"gardenRrock1", &gardenRrock1},
        {"gardenRrock2", &gardenRrock2},
        {"gardenLrock2", &gardenLrock2},
        {"gardenLrock1", &gardenLrock1},
        {"gardenLrock0", &gardenLrock0},
        {"zoomGardenL", &zoomGardenL},
        {"zoomGardenCross1", &zoomGardenCross1},
        {"zoomGardenR", &zoomGardenR},
        {"camDoor", &camDoor},
        {"portalCliff", &portalCliff},
        {"portalCliff.Portal", &Portal},
        {"portalCliff.Portal.camPortal", &camPortal},
        {"portalCliff.Portal.camThroughPortal", &camThroughPortal},
        {"portalCliff.Portal.PortalEnergy", &PortalEnergy},
        {"portalCliff.Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"portalCliff.Portal.PortalKeyTarget", &PortalKeyTarget},
        {"camGardenCross1", &camGardenCross1},
        {"camGardenCross0", &camGardenCross0},
        {"water", &water},
        {"zoomPortal", &zoomPortal},
        {"camMain", &camMain},
        {"DoorFooter1", &DoorFooter1},
        {"DoorFooter1.Door1", &Door1},
        {"DoorFooter1.Door1.Plane", &Plane},
        {"DoorFooter1.Door1.keyBase0", &keyBase0},
        {"DoorFooter1.Door1.keyBase0.key0Placed", &key0Placed},
        {"SteamMound2", &SteamMound2},
        {"PuzzleStandI1", &PuzzleStandI1},
        {"PuzzleStandI1.camI1Cinema", &camI1Cinema},
        {"PuzzleStandI1.camI1", &camI1},
        {"PuzzleStandI1.PuzzleDoorI1", &PuzzleDoorI1},
        {"PuzzleStandI1.PuzzleSlabI1", &PuzzleSlabI1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1", &panelI1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1RotatorTarget", &I1RotatorTarget},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Dot6", &I1Dot6},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Dot5", &I1Dot5},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Dot4", &I1Dot4},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Dot3", &I1Dot3},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Dot2", &I1Dot2},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Dot1", &I1Dot1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Dot0", &I1Dot0},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1RotatorPlaced", &I1RotatorPlaced},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Tile6", &I1Tile6},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Tile5", &I1Tile5},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Tile4", &I1Tile4},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Tile3", &I1Tile3},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Tile2", &I1Tile2},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Tile1", &I1Tile1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Tile0", &I1Tile0},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1ResetFrame", &I1ResetFrame},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1ResetFrame.I1ResetButton", &I1ResetButton},
        {"I1RotatorPickup", &I1RotatorPickup},
        {"panelI2", &panelI2},
        {"panelI2.I2Dot05", &I2Dot05},
        {"panelI2.I2Dot04", &I2Dot04},
        {"panelI2.I2Dot03", &I2Dot03},
        {"panelI2.I2Dot02", &I2Dot02},
        {"panelI2.I2Dot01", &I2Dot01},
        {"panelI2.I2Dot00", &I2Dot00},
        {"panelI2.I2Dot06", &I2Dot06},
        {"panelI2.I2Tile0", &I2Tile0},
        {"panelI2.I2Tile1", &I2Tile1},
        {"panelI2.I2Tile2", &I2Tile2},
        {"panelI2.I2Tile3", &I2Tile3},
        {"panelI2.I2Tile4", &I2Tile4},
        {"panelI2.I2Tile5", &I2Tile5},
        {"panelI2.I2Tile6", &I2Tile6},
        {"panelI2.I2Rotator", &I2Rotator},
        {"panelI2.I2Dot07", &I2Dot07},
        {"panelI2.I2Dot08", &I2Dot08},
        {"panelI2.I2Dot09", &I2Dot09},
        {"panelI2.I2Dot10", &I2Dot10},
        {"panelI2.I2Dot11", &I2Dot11},
        {"panelI2.I2Dot12", &I2Dot12},
        {"panelI2.I2Dot13", &I2Dot13},
        {"panelI2.I2ResetFrame", &I2ResetFrame},
        {"panelI2.I2ResetFrame.I2ResetButton", &I2ResetButton},
        {"pottedPlant1", &pottedPlant1},
        {"pottedPlant2", &pottedPlant2},
        {"note1", &note1},
        {"interiorRoomTall", &interiorRoomTall},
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
        {"Pot12", &Pot12},
        {"Pot12.Pot12_0", &Pot12_0},
        {"Pot12.Pot12_1", &Pot12_1},
        {"Pot12.Pot12_2", &Pot12_2},
        {"Pot12.Pot12_3", &Pot12_3},
        {"Pot12.Pot12_4", &Pot12_4},
        {"Pot12.Pot12_5", &Pot12_5},
        {"Pot12.Pot12_6", &Pot12_6},
        {"Pot20", &Pot20},
        {"Pot20.Pot20_0", &Pot20_0},
        {"Pot20.Pot20_1", &Pot20_1},
        {"Pot20.Pot20_2", &Pot20_2},
        {"Pot20.Pot20_3", &Pot20_3},
        {"Pot22", &Pot22},
        {"Pot22.Pot22_0", &Pot22_0},
        {"Pot22.Pot22_1", &Pot22_1},
        {"Pot22.Pot22_2", &Pot22_2},
        {"Pot22.Pot22_3", &Pot22_3},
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
        {"Pot31", &Pot31},
        {"Pot31.Pot31_0", &Pot31_0},
        {"Pot31.Pot31_1", &Pot31_1},
        {"Pot31.Pot31_2", &Pot31_2},
        {"Pot31.Pot31_3", &Pot31_3},
        {"Pot31.Pot31_4", &Pot31_4},
        {"Pot31.Pot31_5", &Pot31_5},
        {"Pot31.Pot31_6", &Pot31_6},
        {"Pot31.Pot31_7", &Pot31_7},
        {"Pot31.Pot31_8", &Pot31_8},
        {"Pot32", &Pot32},
        {"Pot32.Pot32_0", &Pot32_0},
        {"Pot32.Pot32_1", &Pot32_1},
        {"Pot32.Pot32_2", &Pot32_2},
        {"Pot32.Pot32_3", &Pot32_3},
        {"Pot32.Pot32_4", &Pot32_4},
        {"Pot32.Pot32_5", &Pot32_5},
        {"Pot32.Pot32_6", &Pot32_6},
        {"Pot32.Pot32_7", &Pot32_7},
        {"Pot32.Pot32_8", &Pot32_8},
        {"Waterfall_1", &Waterfall_1},
    };
    // The array is the one argument, so its length travels in its type and a new row needs no
    // count to be updated.
    return Bindings(table);
}();

// Each list is assigned whole and not appended to, so a second call replaces the earlier contents
// instead of doubling them.
void LevelBase178::initLevel() {
    // Has to come first: it receives the addresses of the pointers, and the lines below read what
    // the pointers hold. They start as null, so lists built before this call would be lists of
    // nulls.
    registerElements(bindings);
    // Entries follow the numbers in the names, but these names start at 1 and the index at 0:
    // zoomA1 is at index 0 and zoomA3 at index 2. The slab, panel, stand, door and camera lists of
    // the A puzzles keep the same order, so one index picks the matching parts of one puzzle.
    zoomAList = {zoomA1, zoomA2, zoomA3};
    // Holds the pieces of one pot, while PotList holds the pots themselves. The number of pieces
    // varies, with seven for Pot12, nine for Pot32 and four for Pot20, so a loop has to take its
    // bound from the list.
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2, Pot12_3, Pot12_4, Pot12_5, Pot12_6};
    Pot32_List = {Pot32_0, Pot32_1, Pot32_2, Pot32_3, Pot32_4, Pot32_5, Pot32_6, Pot32_7, Pot32_8};
    PuzzleSlabAList = {PuzzleSlabA1, PuzzleSlabA2, PuzzleSlabA3};
    Pot10_List = {Pot10_0, Pot10_1, Pot10_2, Pot10_3, Pot10_4, Pot10_5, Pot10_6};
    Waterfall_List = {Waterfall_0, Waterfall_1};
    // The table names these rocks in reverse, but here they run from 0 up. The scene code sets a
    // higher number farther from the lever, so the first entry is the nearest rock.
    gardenLrockList = {gardenLrock0, gardenLrock1, gardenLrock2};
    viaPKeyCrossList = {viaPKeyCross0};
    // There is no Pot21, so an index can't be worked out from a pot's number alone: Pot20 is at
    // index 3, Pot22 at index 4 and Pot30 at index 5.
    PotList = {Pot10, Pot11, Pot12, Pot20, Pot22, Pot30, Pot31, Pot32};
    // A single entry still sits at index 0, whatever its name ends in. The same goes for Door1,
    // and for SteamMound2, which is alone in its list.
    DoorFooterList = {DoorFooter1};
    // Number and index agree here: I2Dot10 is at index 10. This panel has fourteen dots for its
    // seven tiles, whereas the I1 panel has seven of each, so code shared by both can't count on
    // one dot per tile.
    I2DotList = {I2Dot00, I2Dot01, I2Dot02, I2Dot03, I2Dot04, I2Dot05, I2Dot06,
                 I2Dot07, I2Dot08, I2Dot09, I2Dot10, I2Dot11, I2Dot12, I2Dot13};
    DoorList = {Door1};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2, Pot31_3, Pot31_4, Pot31_5, Pot31_6, Pot31_7, Pot31_8};
    SteamMoundList = {SteamMound2};
    zoomIList = {zoomI1, zoomI2};
    A1HighlightList = {A1Highlight0, A1Highlight1, A1Highlight2};
    gardenRrockList = {gardenRrock0, gardenRrock1, gardenRrock2};
    Pot22_List = {Pot22_0, Pot22_1, Pot22_2, Pot22_3};
    panelAList = {panelA1, panelA2, panelA3};
    pottedPlantList = {pottedPlant1, pottedPlant2};
    I1DotList = {I1Dot0, I1Dot1, I1Dot2, I1Dot3, I1Dot4, I1Dot5, I1Dot6};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2, Pot11_3, Pot11_4, Pot11_5, Pot11_6};
    // This route has two waypoints where the I1, I2 and PKey crossings have one. Those are lists
    // as well, so one loop can serve a route of either length.
    viaDoorCrossList = {viaDoorCross0, viaDoorCross1};
    // laserBKP is bound in the table but is no member of this list, so a loop over it reaches just
    // the three beams that the scene code joins end to end.
    laserList = {laser0, laser1, laser2};
    viaI1CrossList = {viaI1Cross0};
    viaI2CrossList = {viaI2Cross0};
    I2TileList = {I2Tile0, I2Tile1, I2Tile2, I2Tile3, I2Tile4, I2Tile5, I2Tile6};
    keyBaseList = {keyBase0};
    A2HighlightList = {A2Highlight0, A2Highlight1, A2Highlight2};
    Pot20_List = {Pot20_0, Pot20_1, Pot20_2, Pot20_3};
    PuzzleStandAList = {PuzzleStandA1, PuzzleStandA2, PuzzleStandA3};
    PuzzleDoorAList = {PuzzleDoorA1, PuzzleDoorA2, PuzzleDoorA3};
    PuzzleSlabIList = {PuzzleSlabI1, PuzzleSlabI2};
    // There is no Pot30_1, so after the first entry the index is one less than the number: Pot30_2
    // is at index 1 and Pot30_9 at index 8. The length is nine all the same, as for Pot31_List and
    // Pot32_List.
    Pot30_List = {Pot30_0, Pot30_2, Pot30_3, Pot30_4, Pot30_5, Pot30_6, Pot30_7, Pot30_8, Pot30_9};
    // Holds the notes, not what covers them. note1Plant, note2SteamBreak and note3Rock are bound
    // singly, as each uncovers its note by a different motion.
    noteList = {note1, note2, note3};
    panelIList = {panelI1, panelI2};
    PuzzleDoorIList = {PuzzleDoorI1, PuzzleDoorI2};
    // Five highlights, against three for A1 and A2, so a loop over the A puzzles has to ask each
    // list for its length.
    A3HighlightList = {A3Highlight0, A3Highlight1, A3Highlight2, A3Highlight3, A3Highlight4};
    // The scene code spells these seven names again through namesNumbered, as it does for the I2
    // tiles, so a change in the number of tiles has to be made in both places.
    I1TileList = {I1Tile0, I1Tile1, I1Tile2, I1Tile3, I1Tile4, I1Tile5, I1Tile6};
    zoomGardenCrossList = {zoomGardenCross0, zoomGardenCross1};
    PuzzleStandIList = {PuzzleStandI1, PuzzleStandI2};
    // These are the cameras without the Cinema suffix. camA3Cinema, camI1Cinema and camI2Cinema
    // are bound singly and stand in neither this list nor camIList.
    camAList = {camA1, camA2, camA3};
    camGardenCrossList = {camGardenCross0, camGardenCross1};
    camIList = {camI1, camI2};
}

} // namespace tolvane
