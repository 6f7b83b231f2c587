/*
 * Connects the names of the scene's objects with the static pointers through which the level's
 * code reaches them, and then groups those pointers into lists. The table pairs each dotted path,
 * from parent to child, with the address of a pointer. initLevel first registers the table and
 * then builds the lists from the pointers, so that order must be kept. Other code picks elements
 * by their index in a list, which makes the order inside the puzzle lists part of the puzzles'
 * rules.
 */
#include "levels/episode6/176/LevelBase176.h"

namespace tolvane {

// Built by a lambda that is called on the spot. The table holds the addresses of the pointers and
// not their values, so it can be set up before a single element of the scene exists.
const Bindings LevelBase176::bindings = [] {
    // Static, so that the table outlives the lambda, and constexpr, as the addresses of static
    // members are known at compile time. A renamed or moved object needs its whole path changed
    // here, and so do the paths of its children: DoorA2, for example, is part of the path of every
    // tile of the second gate.
    static constexpr Binding table[] = {
        {"note3fF", &note3fF},
        {"note3cC", &note3cC},
        {"note3", &note3},
        {"note3h", &note3h},
        {"note3g", &note3g},
        {"note3f", &note3f},
        {"note3e", &note3e},
        {"note3d", &note3d},
        {"note3c", &note3c},
        {"note3b", &note3b},
        {"note3a", &note3a},
        {"note2Door", &note2Door},
        {"camA2Cinema", &camA2Cinema},
        {"camA1Cinema", &camA1Cinema},
        {"camW1Cinema", &camW1Cinema},
        {"Icosphere", &Icosphere},
        {"camW2Cinema", &camW2Cinema},
        {"water4", &water4},
        {"water5", &water5},
        {"water3", &water3},
        {"WI2Frame", &WI2Frame},
        {"WI2Frame.WI2Pole", &WI2Pole},
        {"WI2Frame.WI2Pole.WI2Cube0", &WI2Cube0},
        {"WI2Frame.WI2Pole.WI2Cube1", &WI2Cube1},
        {"WI2Frame.WI2Pole.WI2Cube2", &WI2Cube2},
        {"WI2Frame.WI2Pole.WI2Plug", &WI2Plug},
        {"BigPuzzleDoor", &BigPuzzleDoor},
        {"water2", &water2},
        {"WI1Frame", &WI1Frame},
        {"WI1Frame.WI1Pole", &WI1Pole},
        {"WI1Frame.WI1Pole.WI1Plug", &WI1Plug},
        {"WI1Frame.WI1Pole.WI1Cube2", &WI1Cube2},
        {"WI1Frame.WI1Pole.WI1Cube1", &WI1Cube1},
        {"WI1Frame.WI1Pole.WI1Cube0", &WI1Cube0},
        {"water1", &water1},
        {"water0", &water0},
        {"BigPuzzleProgress0", &BigPuzzleProgress0},
        {"BigPuzzleProgress2", &BigPuzzleProgress2},
        {"BigPuzzleProgress1", &BigPuzzleProgress1},
        {"BigPuzzleHighlight2", &BigPuzzleHighlight2},
        {"BigPuzzleHighlight1", &BigPuzzleHighlight1},
        {"BigPuzzleHighlight0", &BigPuzzleHighlight0},
        {"BigDisc1Placed", &BigDisc1Placed},
        {"BigDisc0Placed", &BigDisc0Placed},
        {"camBigCinema", &camBigCinema},
        {"note2", &note2},
        {"water6", &water6},
        {"camHab3", &camHab3},
        {"zoomHab3", &zoomHab3},
        {"viaW1Cross0", &viaW1Cross0},
        {"zoomHab2", &zoomHab2},
        {"camPedestal", &camPedestal},
        {"viaPedestal1", &viaPedestal1},
        {"viaPedestal0", &viaPedestal0},
        {"camA3", &camA3},
        {"camW2", &camW2},
        {"zoomA3", &zoomA3},
        {"zoomW2", &zoomW2},
        {"camW2Cross", &camW2Cross},
        {"zoomW2Cross", &zoomW2Cross},
        {"zoomPedestal", &zoomPedestal},
        {"DoorFooterHab3", &DoorFooterHab3},
        {"DoorFooterHab3.DoorHab3", &DoorHab3},
        {"DoorFooterA3", &DoorFooterA3},
        {"DoorFooterA3.Door1A3", &Door1A3},
        {"DoorFooterA3.Door1A3.A3Frame", &A3Frame},
        {"DoorFooterA3.Door1A3.A3Frame.A3Hint1", &A3Hint1},
        {"DoorFooterA3.Door1A3.A3Frame.A3Hint0", &A3Hint0},
        {"DoorFooterA3.Door1A3.A3Frame.A3FrameHighlight8", &A3FrameHighlight8},
        {"DoorFooterA3.Door1A3.A3Frame.A3FrameHighlight7", &A3FrameHighlight7},
        {"DoorFooterA3.Door1A3.A3Frame.A3FrameHighlight6", &A3FrameHighlight6},
        {"DoorFooterA3.Door1A3.A3Frame.A3FrameHighlight3", &A3FrameHighlight3},
        {"DoorFooterA3.Door1A3.A3Frame.A3FrameHighlight4", &A3FrameHighlight4},
        {"DoorFooterA3.Door1A3.A3Frame.A3FrameHighlight5", &A3FrameHighlight5},
        {"DoorFooterA3.Door1A3.A3Frame.A3FrameHighlight2", &A3FrameHighlight2},
        {"DoorFooterA3.Door1A3.A3Frame.A3FrameHighlight1", &A3FrameHighlight1},
        {"DoorFooterA3.Door1A3.A3Frame.A3FrameHighlight0", &A3FrameHighlight0},
        {"DoorFooterA3.Door1A3.A3Frame.A3Tile6", &A3Tile6},
        {"DoorFooterA3.Door1A3.A3Frame.A3Tile7", &A3Tile7},
        {"DoorFooterA3.Door1A3.A3Frame.A3Tile8", &A3Tile8},
        {"DoorFooterA3.Door1A3.A3Frame.A3Tile5", &A3Tile5},
        {"DoorFooterA3.Door1A3.A3Frame.A3Tile4", &A3Tile4},
        {"DoorFooterA3.Door1A3.A3Frame.A3Tile1", &A3Tile1},
        {"DoorFooterA3.Door1A3.A3Frame.A3Tile3", &A3Tile3},
        {"DoorFooterA3.Door1A3.A3Frame.A3Tile2", &A3Tile2},
        {"DoorFooterA3.Door1A3.A3Frame.A3Tile0", &A3Tile0},
        {"camHab2", &camHab2},
        {"slatedRock", &slatedRock},
        {"viaI2_1", &viaI2_1},
        {"viaI2_0", &viaI2_0},
        {"PuzzleStandI2", &PuzzleStandI2},
        {"PuzzleStandI2.PuzzleSlabI2", &PuzzleSlabI2},
        {"PuzzleStandI2.PuzzleSlabI2.BigDisc1Pickup", &BigDisc1Pickup},
        {"PuzzleStandI2.PuzzleSlabI2.I2Highlight1", &I2Highlight1},
        {"PuzzleStandI2.PuzzleSlabI2.I2Highlight0", &I2Highlight0},
        {"PuzzleStandI2.PuzzleSlabI2.panelI2", &panelI2},
        {"PuzzleStandI2.PuzzleSlabI2.panelI2.I2Rotator2", &I2Rotator2},
        {"PuzzleStandI2.PuzzleSlabI2.panelI2.I2Rotator1", &I2Rotator1},
        {"PuzzleStandI2.PuzzleSlabI2.panelI2.I2Rotator3", &I2Rotator3},
        {"PuzzleStandI2.PuzzleSlabI2.panelI2.I2Rotator0", &I2Rotator0},
        {"PuzzleStandI2.PuzzleDoorI2", &PuzzleDoorI2},
        {"PuzzleStandI2.camI2", &camI2},
        {"DoorFooterHab2", &DoorFooterHab2},
        {"DoorFooterHab2.Door1Hab2", &Door1Hab2},
        {"camA2", &camA2},
        {"camW1", &camW1},
        {"BigPuzzle", &BigPuzzle},
        {"BigPuzzle.BigDisc1Target", &BigDisc1Target},
        {"BigPuzzle.BigDisc0Target", &BigDisc0Target},
        {"Cube", &Cube},
        {"zoomA2", &zoomA2},
        {"zoomW1", &zoomW1},
        {"DoorFooterA2", &DoorFooterA2},
        {"DoorFooterA2.DoorA2", &DoorA2},
        {"DoorFooterA2.DoorA2.A2Frame", &A2Frame},
        {"DoorFooterA2.DoorA2.A2Frame.A2Hint1", &A2Hint1},
        {"DoorFooterA2.DoorA2.A2Frame.A2Hint0", &A2Hint0},
        {"DoorFooterA2.DoorA2.A2Frame.A2Tile0", &A2Tile0},
        {"DoorFooterA2.DoorA2.A2Frame.A2Tile2", &A2Tile2},
        {"DoorFooterA2.DoorA2.A2Frame.A2Tile3", &A2Tile3},
        {"DoorFooterA2.DoorA2.A2Frame.A2Tile1", &A2Tile1},
        {"DoorFooterA2.DoorA2.A2Frame.A2Tile4", &A2Tile4},
        {"DoorFooterA2.DoorA2.A2Frame.A2Tile5", &A2Tile5},
        {"DoorFooterA2.DoorA2.A2Frame.A2Tile8", &A2Tile8},
        {"DoorFooterA2.DoorA2.A2Frame.A2Tile7", &A2Tile7},
        {"DoorFooterA2.DoorA2.A2Frame.A2Tile6", &A2Tile6},
        {"DoorFooterA2.DoorA2.A2Frame.A2FrameHighlight0", &A2FrameHighlight0},
        {"DoorFooterA2.DoorA2.A2Frame.A2FrameHighlight1", &A2FrameHighlight1},
        {"DoorFooterA2.DoorA2.A2Frame.A2FrameHighlight2", &A2FrameHighlight2},
        {"DoorFooterA2.DoorA2.A2Frame.A2FrameHighlight5", &A2FrameHighlight5},
        {"DoorFooterA2.DoorA2.A2Frame.A2FrameHighlight4", &A2FrameHighlight4},
        {"DoorFooterA2.DoorA2.A2Frame.A2FrameHighlight3", &A2FrameHighlight3},
        {"DoorFooterA2.DoorA2.A2Frame.A2FrameHighlight6", &A2FrameHighlight6},
        {"DoorFooterA2.DoorA2.A2Frame.A2FrameHighlight7", &A2FrameHighlight7},
        {"DoorFooterA2.DoorA2.A2Frame.A2FrameHighlight8", &A2FrameHighlight8},
        {"camW1Cross", &camW1Cross},
        {"zoomW1Cross", &zoomW1Cross},
        {"zoomI2", &zoomI2},
        {"camHab1", &camHab1},
        {"zoomHab1", &zoomHab1},
        {"DoorFooterHab1", &DoorFooterHab1},
        {"DoorFooterHab1.DoorHab1", &DoorHab1},
        {"camBig", &camBig},
        {"camA1", &camA1},
        {"viaI1_1", &viaI1_1},
        {"viaI1_0", &viaI1_0},
        {"zoomI1", &zoomI1},
        {"zoomBig", &zoomBig},
        {"zoomA1", &zoomA1},
        {"zoomPortal", &zoomPortal},
        {"Portal", &Portal},
        {"Portal.pondRock1", &pondRock1},
        {"Portal.pondRock0", &pondRock0},
        {"Portal.camPortal", &camPortal},
        {"Portal.camThroughPortal", &camThroughPortal},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"PortalKeyPickup", &PortalKeyPickup},
        {"camMain", &camMain},
        {"BigCliff2", &BigCliff2},
        {"Tree2", &Tree2},
        {"DoorFooterA1", &DoorFooterA1},
        {"DoorFooterA1.DoorA1", &DoorA1},
        {"DoorFooterA1.DoorA1.A1Hint0", &A1Hint0},
        {"DoorFooterA1.DoorA1.A1Frame", &A1Frame},
        {"DoorFooterA1.DoorA1.A1Frame.A1FrameHighlight5", &A1FrameHighlight5},
        {"DoorFooterA1.DoorA1.A1Frame.A1FrameHighlight4", &A1FrameHighlight4},
        {"DoorFooterA1.DoorA1.A1Frame.A1FrameHighlight2", &A1FrameHighlight2},
        {"DoorFooterA1.DoorA1.A1Frame.A1FrameHighlight3", &A1FrameHighlight3},
        {"DoorFooterA1.DoorA1.A1Frame.A1FrameHighlight1", &A1FrameHighlight1},
        {"DoorFooterA1.DoorA1.A1Frame.A1FrameHighlight0", &A1FrameHighlight0},
        {"DoorFooterA1.DoorA1.A1Frame.A1Tile4", &A1Tile4},
        {"DoorFooterA1.DoorA1.A1Frame.A1Tile5", &A1Tile5},
        {"DoorFooterA1.DoorA1.A1Frame.A1Tile3", &A1Tile3},
        {"DoorFooterA1.DoorA1.A1Frame.A1Tile1", &A1Tile1},
        {"DoorFooterA1.DoorA1.A1Frame.A1Tile2", &A1Tile2},
        {"DoorFooterA1.DoorA1.A1Frame.A1Tile0", &A1Tile0},
        {"PuzzleStandI1", &PuzzleStandI1},
        {"PuzzleStandI1.camI1", &camI1},
        {"PuzzleStandI1.PuzzleDoorI1", &PuzzleDoorI1},
        {"PuzzleStandI1.PuzzleSlabI1", &PuzzleSlabI1},
        {"PuzzleStandI1.PuzzleSlabI1.BigDisc0Pickup", &BigDisc0Pickup},
        {"PuzzleStandI1.PuzzleSlabI1.I1Highlight0", &I1Highlight0},
        {"PuzzleStandI1.PuzzleSlabI1.I1Highlight1", &I1Highlight1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1", &panelI1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Rotator2", &I1Rotator2},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Rotator1", &I1Rotator1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Rotator0", &I1Rotator0},
        {"interiorRoomTall", &interiorRoomTall},
        {"Door2", &Door2},
        {"pedestalTall0", &pedestalTall0},
        {"note1", &note1},
        {"buttonBigFrame", &buttonBigFrame},
        {"buttonBigFrame.buttonBig", &buttonBig},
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
        {"Pot21", &Pot21},
        {"Pot21.Pot21_0", &Pot21_0},
        {"Pot21.Pot21_1", &Pot21_1},
        {"Pot21.Pot21_2", &Pot21_2},
        {"Pot21.Pot21_3", &Pot21_3},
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
    };
    // Hands over the static table, whose entries stay in place for the whole run of the program.
    return Bindings(table);
}();

// Each list is assigned and not appended to, so calling this again at a restart replaces the old
// entries and does not double them.
void LevelBase176::initLevel() {
    // Must stay ahead of the lists: the braces below read the pointers at that moment, and a list
    // built earlier would hold whatever they pointed to before.
    registerElements(bindings);
    Pot20_List = {Pot20_0, Pot20_1, Pot20_2, Pot20_3};
    // All three houses in order, so index 0 is house 1. The doors of the houses have no such
    // complete list.
    zoomHabList = {zoomHab1, zoomHab2, zoomHab3};
    TreeList = {Tree2};
    // The third gate stands apart because its door is named Door1A3. A loop over DoorAList covers
    // the first two gates and misses this one.
    Door1AList = {Door1A3};
    // The order follows the paths in tapSecondGate: lamp 0 shows A2Path1 complete, and lamp 1
    // shows A2Path2.
    A2HintList = {A2Hint0, A2Hint1};
    // Index 1 is house 3 and not house 2, whose door is in Door1HabList. Do not use a house number
    // as an index here.
    DoorHabList = {DoorHab1, DoorHab3};
    PuzzleStandIList = {PuzzleStandI1, PuzzleStandI2};
    viaW1CrossList = {viaW1Cross0};
    // Unlike DoorAList, this one has all three gates, so its index is the gate number less one.
    DoorFooterAList = {DoorFooterA1, DoorFooterA2, DoorFooterA3};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    DoorFooterHabList = {DoorFooterHab1, DoorFooterHab2, DoorFooterHab3};
    // The same way points, in the same order, as the route to camI2 in the table of zooms.
    viaI2_List = {viaI2_0, viaI2_1};
    panelIList = {panelI1, panelI2};
    viaPedestalList = {viaPedestal0, viaPedestal1};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2, Pot31_3, Pot31_4, Pot31_5, Pot31_6, Pot31_7, Pot31_8};
    // Holds two of the three gates; see Door1AList for the third.
    DoorAList = {DoorA1, DoorA2};
    // The slabs carry the discs: a disc can be picked up once its slab has reached the end of its
    // movement.
    PuzzleSlabIList = {PuzzleSlabI1, PuzzleSlabI2};
    Pot32_List = {Pot32_0, Pot32_1, Pot32_2, Pot32_3, Pot32_4, Pot32_5, Pot32_6, Pot32_7, Pot32_8};
    camAList = {camA1, camA2, camA3};
    // Dragged one by one in onDrag. Cubes 0 and 1 are given starting positions in initWaterworks,
    // so the index must match the number in the name.
    WI2CubeList = {WI2Cube0, WI2Cube1, WI2Cube2};
    viaI1_List = {viaI1_0, viaI1_1};
    Door1HabList = {Door1Hab2};
    // Sorted by number, while the table above lists these elements in another order. The order of
    // the table has no bearing on the lists.
    A3FrameHighlightList = {A3FrameHighlight0, A3FrameHighlight1, A3FrameHighlight2,
                            A3FrameHighlight3, A3FrameHighlight4, A3FrameHighlight5,
                            A3FrameHighlight6, A3FrameHighlight7, A3FrameHighlight8};
    // The index of a tile here is its number in A3PuzzleCurrent. tapThirdGate looks up the two
    // swapped tiles with indexOf and compares the results with A3Walker1 = 2 and A3Walker2 = 0, so
    // A3Tile2 has to be at index 2 and A3Tile0 at index 0. Another order would make the wrong
    // tiles walk the paths.
    A3TileList = {A3Tile0, A3Tile1, A3Tile2, A3Tile3, A3Tile4, A3Tile5, A3Tile6, A3Tile7, A3Tile8};
    PuzzleDoorIList = {PuzzleDoorI1, PuzzleDoorI2};
    // The whole pots only; the pieces of each are in a list of their own, such as Pot10_List.
    // Indexes do not follow the names: Pot20 is at 3 and Pot32 at 6.
    PotList = {Pot10, Pot11, Pot12, Pot20, Pot21, Pot31, Pot32};
    // Three entries, as many as DiscStages.
    BigPuzzleProgressList = {BigPuzzleProgress0, BigPuzzleProgress1, BigPuzzleProgress2};
    zoomIList = {zoomI1, zoomI2};
    pedestalTallList = {pedestalTall0};
    // Lines up with the stage targets: {5, 1, AnyStop} asks for stop 5 from rotator 0 and stop 1
    // from rotator 1, and leaves rotator 2 free. The number of rotators and of targets has to
    // agree.
    I1RotatorList = {I1Rotator0, I1Rotator1, I1Rotator2};
    A2FrameHighlightList = {A2FrameHighlight0, A2FrameHighlight1, A2FrameHighlight2,
                            A2FrameHighlight3, A2FrameHighlight4, A2FrameHighlight5,
                            A2FrameHighlight6, A2FrameHighlight7, A2FrameHighlight8};
    A1FrameHighlightList = {A1FrameHighlight0, A1FrameHighlight1, A1FrameHighlight2,
                            A1FrameHighlight3, A1FrameHighlight4, A1FrameHighlight5};
    // Three lamps for the three stages of the spring, dimmed together in initWaterworks.
    BigPuzzleHighlightList = {BigPuzzleHighlight0, BigPuzzleHighlight1, BigPuzzleHighlight2};
    zoomWList = {zoomW1, zoomW2};
    // Four rotators for four targets in each stage: {4, 4, 0, 0} first, then {2, 6, 2, 6}. Since
    // neither stage uses AnyStop, every rotator counts in both.
    I2RotatorList = {I2Rotator0, I2Rotator1, I2Rotator2, I2Rotator3};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2, Pot11_3, Pot11_4, Pot11_5, Pot11_6};
    A1HintList = {A1Hint0};
    // Cubes 0 and 2 start turned here, where the other lock has 0 and 1.
    WI1CubeList = {WI1Cube0, WI1Cube1, WI1Cube2};
    camHabList = {camHab1, camHab2, camHab3};
    Pot10_List = {Pot10_0, Pot10_1, Pot10_2, Pot10_3, Pot10_4, Pot10_5, Pot10_6};
    zoomAList = {zoomA1, zoomA2, zoomA3};
    camIList = {camI1, camI2};
    // Two lamps, in line with StandStages = 2.
    I2HighlightList = {I2Highlight0, I2Highlight1};
    pondRockList = {pondRock0, pondRock1};
    // Every stretch of water in the level, in the order of the numbers. initSounds gives them all
    // the sound of filling through this list.
    waterList = {water0, water1, water2, water3, water4, water5, water6};
    // Three notes, of which the third is only the whole one. Its pieces note3a to note3h, and
    // note3cC and note3fF, are in no list, so init and initSounds have to name them singly.
    noteList = {note1, note2, note3};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2, Pot12_3, Pot12_4, Pot12_5, Pot12_6};
    // The number in a name is not always the index: the single cliff, BigCliff2, is at 0, as Tree2
    // is in TreeList and Door2 in DoorList.
    BigCliffList = {BigCliff2};
    // Nine tiles for the nine entries of A2PuzzleCurrent. The walker is tile 2, and its place is
    // read as A2PuzzleCurrent[2], so the list must stay in numerical order.
    A2TileList = {A2Tile0, A2Tile1, A2Tile2, A2Tile3, A2Tile4, A2Tile5, A2Tile6, A2Tile7, A2Tile8};
    I1HighlightList = {I1Highlight0, I1Highlight1};
    // Six tiles, as A1PuzzleCurrent has six entries, where the other gates have nine. The places
    // in A1Path accordingly run from 0 to 5.
    A1TileList = {A1Tile0, A1Tile1, A1Tile2, A1Tile3, A1Tile4, A1Tile5};
    DoorList = {Door2};
    // The two lock cameras only; camW1Cross and camW2Cross are not among them.
    camWList = {camW1, camW2};
    // Lamp 0 belongs to A3Path1, walked by tile 2, and lamp 1 to A3Path2, walked by tile 0. The
    // numbers of lamps and tiles therefore do not match.
    A3HintList = {A3Hint0, A3Hint1};
}

} // namespace tolvane
