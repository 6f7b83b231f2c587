/*
 * Connects the scene of level 174 with the code: a table pairs the path of each scene object with
 * the static pointer that stands for it, and initLevel fills those pointers and then groups them
 * into lists. The lists are built from the pointers, so registration has to come before them.
 * Level code reaches objects through either the single pointers or the lists, and several lists
 * run in parallel with puzzle arrays of the level, which makes their order part of the puzzle
 * rules.
 */
#include "levels/episode6/174/LevelBase174.h"

namespace tolvane {

// The lambda runs once, when this static member is initialised. It takes only the addresses of the
// pointers, so it does not matter that they have not been filled with elements yet.
const Bindings LevelBase174::bindings = [] {
    // A path names the parents from the outside in, separated by dots, and ends in the name of the
    // pointer. The key to the temple, for example, lies under I1Door0, which lies under
    // I1DoorUnlock and tableI1. Renaming or moving an object in the scene means changing its path
    // here, and the paths of everything below it. The rows follow no numbering, B2Laser21 standing
    // before B2Laser00, so the order of a list cannot be taken from here. Being static, the table
    // also outlives the lambda.
    static constexpr Binding table[] = {
        {"camA1Cinema", &camA1Cinema},
        {"note2", &note2},
        {"PuzzleStandB2", &PuzzleStandB2},
        {"PuzzleStandB2.camB2", &camB2},
        {"PuzzleStandB2.PuzzleDoorB2", &PuzzleDoorB2},
        {"PuzzleStandB2.PuzzleSlabB2", &PuzzleSlabB2},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser21", &B2Laser21},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser25", &B2Laser25},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser22", &B2Laser22},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser26", &B2Laser26},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser23", &B2Laser23},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser20", &B2Laser20},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser28", &B2Laser28},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser27", &B2Laser27},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser24", &B2Laser24},
        {"PuzzleStandB2.PuzzleSlabB2.PortalKeyPickup", &PortalKeyPickup},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2", &panelB2},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2ResetFrame", &B2ResetFrame},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2ResetFrame.B2ResetButton", &B2ResetButton},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button00", &B2Button00},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button01", &B2Button01},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button02", &B2Button02},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button03", &B2Button03},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button06", &B2Button06},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button09", &B2Button09},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button04", &B2Button04},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button05", &B2Button05},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button07", &B2Button07},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button08", &B2Button08},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button10", &B2Button10},
        {"PuzzleStandB2.PuzzleSlabB2.panelB2.B2Button11", &B2Button11},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser15", &B2Laser15},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser00", &B2Laser00},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser01", &B2Laser01},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser09", &B2Laser09},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser10", &B2Laser10},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser18", &B2Laser18},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser19", &B2Laser19},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser11", &B2Laser11},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser14", &B2Laser14},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser17", &B2Laser17},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser02", &B2Laser02},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser05", &B2Laser05},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser08", &B2Laser08},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser04", &B2Laser04},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser07", &B2Laser07},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser13", &B2Laser13},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser16", &B2Laser16},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser03", &B2Laser03},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser06", &B2Laser06},
        {"PuzzleStandB2.PuzzleSlabB2.B2Laser12", &B2Laser12},
        {"PuzzleStandB1", &PuzzleStandB1},
        {"PuzzleStandB1.camB1Cinema", &camB1Cinema},
        {"PuzzleStandB1.PuzzleSlabB1", &PuzzleSlabB1},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser12", &B1Laser12},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser06", &B1Laser06},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser03", &B1Laser03},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser16", &B1Laser16},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser13", &B1Laser13},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser07", &B1Laser07},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser04", &B1Laser04},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser08", &B1Laser08},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser05", &B1Laser05},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser02", &B1Laser02},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser17", &B1Laser17},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser14", &B1Laser14},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser11", &B1Laser11},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser19", &B1Laser19},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser18", &B1Laser18},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser10", &B1Laser10},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser09", &B1Laser09},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser01", &B1Laser01},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser00", &B1Laser00},
        {"PuzzleStandB1.PuzzleSlabB1.B1Laser15", &B1Laser15},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1", &panelB1},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1Button8", &B1Button8},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1Button7", &B1Button7},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1Button5", &B1Button5},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1Button4", &B1Button4},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1Button6", &B1Button6},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1Button3", &B1Button3},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1Button2", &B1Button2},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1Button1", &B1Button1},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1Button0", &B1Button0},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1ResetFrame", &B1ResetFrame},
        {"PuzzleStandB1.PuzzleSlabB1.panelB1.B1ResetFrame.B1ResetButton", &B1ResetButton},
        {"PuzzleStandB1.PuzzleDoorB1", &PuzzleDoorB1},
        {"PuzzleStandB1.camB1", &camB1},
        {"PuzzleStandA1", &PuzzleStandA1},
        {"PuzzleStandA1.PuzzleSlabA1", &PuzzleSlabA1},
        {"PuzzleStandA1.PuzzleSlabA1.A1Tile0", &A1Tile0},
        {"PuzzleStandA1.PuzzleSlabA1.A1Tile1", &A1Tile1},
        {"PuzzleStandA1.PuzzleSlabA1.A1Tile2", &A1Tile2},
        {"PuzzleStandA1.PuzzleSlabA1.A1Tile5", &A1Tile5},
        {"PuzzleStandA1.PuzzleSlabA1.A1Tile3", &A1Tile3},
        {"PuzzleStandA1.PuzzleSlabA1.A1Tile4", &A1Tile4},
        {"PuzzleStandA1.PuzzleSlabA1.panelA1", &panelA1},
        {"PuzzleStandA1.PuzzleDoorA1", &PuzzleDoorA1},
        {"PuzzleStandA1.camA1", &camA1},
        {"zoomA1", &zoomA1},
        {"zoomA2", &zoomA2},
        {"viaA2_0", &viaA2_0},
        {"viaGardenPath1", &viaGardenPath1},
        {"camDoor", &camDoor},
        {"camGardenPath", &camGardenPath},
        {"viaGardenPath0", &viaGardenPath0},
        {"viaI2_0", &viaI2_0},
        {"camI2", &camI2},
        {"zoomI2", &zoomI2},
        {"zoomGardenPath", &zoomGardenPath},
        {"camCrossSpaceship", &camCrossSpaceship},
        {"zoomDoor", &zoomDoor},
        {"zoomCrossSpaceship", &zoomCrossSpaceship},
        {"viaCrossBuilding0", &viaCrossBuilding0},
        {"viaI1_0", &viaI1_0},
        {"camI1", &camI1},
        {"zoomI1", &zoomI1},
        {"zoomCrossBuilding", &zoomCrossBuilding},
        {"camCrossBuilding", &camCrossBuilding},
        {"BezierCurve", &BezierCurve},
        {"spaceship", &spaceship},
        {"spaceship.zoomPortal", &zoomPortal},
        {"spaceship.elevator", &elevator},
        {"spaceship.elevator.elevatorDoorR", &elevatorDoorR},
        {"spaceship.elevator.elevatorDoorL", &elevatorDoorL},
        {"spaceship.elevator.camElevator", &camElevator},
        {"spaceship.elevator.elevatorButtonFrame1", &elevatorButtonFrame1},
        {"spaceship.elevator.elevatorButtonFrame1.elevatorButton1", &elevatorButton1},
        {"spaceship.elevator.elevatorButtonFrame0", &elevatorButtonFrame0},
        {"spaceship.elevator.elevatorButtonFrame0.elevatorButton0", &elevatorButton0},
        {"spaceship.zoomElevator", &zoomElevator},
        {"spaceship.zoomB2", &zoomB2},
        {"spaceship.zoomB1", &zoomB1},
        {"spaceship.viaBcross0", &viaBcross0},
        {"spaceship.zoomBcross", &zoomBcross},
        {"spaceship.zoomI3", &zoomI3},
        {"spaceship.camBcross", &camBcross},
        {"spaceship.zoomInsideCross", &zoomInsideCross},
        {"spaceship.camInsideCross", &camInsideCross},
        {"spaceship.spaceshipInterior", &spaceshipInterior},
        {"spaceship.DoorFooterI3", &DoorFooterI3},
        {"spaceship.DoorFooterI3.DoorI3", &DoorI3},
        {"spaceship.DoorFooterI3.DoorI3.I3Panel", &I3Panel},
        {"spaceship.DoorFooterI3.DoorI3.I3Panel.I3Handle1", &I3Handle1},
        {"spaceship.DoorFooterI3.DoorI3.I3Panel.I3Tile0", &I3Tile0},
        {"spaceship.DoorFooterI3.DoorI3.I3Panel.I3Tile2", &I3Tile2},
        {"spaceship.DoorFooterI3.DoorI3.I3Panel.I3Tile1", &I3Tile1},
        {"spaceship.DoorFooterI3.DoorI3.I3Panel.I3Handle0", &I3Handle0},
        {"spaceship.DoorFooterShip", &DoorFooterShip},
        {"spaceship.DoorFooterShip.DoorShip", &DoorShip},
        {"spaceship.DoorFooterShip.DoorShip.I2Frame", &I2Frame},
        {"spaceship.DoorFooterShip.DoorShip.I2Frame.I2RotatorTarget", &I2RotatorTarget},
        {"spaceship.DoorFooterShip.DoorShip.I2Frame.I2RotatorPlaced", &I2RotatorPlaced},
        {"spaceship.DoorFooterShip.DoorShip.I2Frame.I2Highlight2", &I2Highlight2},
        {"spaceship.DoorFooterShip.DoorShip.I2Frame.I2Highlight1", &I2Highlight1},
        {"spaceship.DoorFooterShip.DoorShip.I2Frame.I2Highlight0", &I2Highlight0},
        {"spaceship.camI3", &camI3},
        {"spaceship.Portal", &Portal},
        {"spaceship.Portal.viaPortal0", &viaPortal0},
        {"spaceship.Portal.camPortal", &camPortal},
        {"spaceship.Portal.camThroughPortal", &camThroughPortal},
        {"spaceship.Portal.PortalEnergy", &PortalEnergy},
        {"spaceship.Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"spaceship.Portal.PortalKeyTarget", &PortalKeyTarget},
        {"Ground", &Ground},
        {"Plane", &Plane},
        {"camMain", &camMain},
        {"footerA1", &footerA1},
        {"footerA1.DoorA1", &DoorA1},
        {"footerA1.DoorA1.key0Target", &key0Target},
        {"footerA1.DoorA1.key0Target.key0Placed", &key0Placed},
        {"PuzzleStandA2", &PuzzleStandA2},
        {"PuzzleStandA2.camA2", &camA2},
        {"PuzzleStandA2.PuzzleDoorA2", &PuzzleDoorA2},
        {"PuzzleStandA2.PuzzleSlabA2", &PuzzleSlabA2},
        {"PuzzleStandA2.PuzzleSlabA2.I2RotatorPickup", &I2RotatorPickup},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2", &panelA2},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile2", &A2Tile2},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile5", &A2Tile5},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile1", &A2Tile1},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile0", &A2Tile0},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile3", &A2Tile3},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile4", &A2Tile4},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile8", &A2Tile8},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile6", &A2Tile6},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile9", &A2Tile9},
        {"PuzzleStandA2.PuzzleSlabA2.panelA2.A2Tile7", &A2Tile7},
        {"pottedPlant1", &pottedPlant1},
        {"note1", &note1},
        {"tableI1", &tableI1},
        {"tableI1.I1DoorUnlock", &I1DoorUnlock},
        {"tableI1.I1DoorUnlock.I1Door0", &I1Door0},
        {"tableI1.I1DoorUnlock.I1Door0.note3", &note3},
        {"tableI1.I1DoorUnlock.I1Door0.key0Pickup", &key0Pickup},
        {"tableI1.I1Handle1", &I1Handle1},
        {"tableI1.I1Handle0", &I1Handle0},
        {"TempleEntrance", &TempleEntrance},
        {"TempleRoof1", &TempleRoof1},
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
        {"Wall", &Wall},
        {"TempleWall", &TempleWall},
        {"BigCliff1", &BigCliff1},
        {"BigCliff2", &BigCliff2},
        {"Pot13", &Pot13},
        {"Pot13.Pot13_0", &Pot13_0},
        {"Pot13.Pot13_1", &Pot13_1},
        {"Pot13.Pot13_2", &Pot13_2},
        {"Pot13.Pot13_3", &Pot13_3},
        {"Pot13.Pot13_4", &Pot13_4},
        {"Pot13.Pot13_5", &Pot13_5},
        {"Pot13.Pot13_6", &Pot13_6},
        {"pottedPlantAlt0", &pottedPlantAlt0},
        {"pottedPlantAlt1", &pottedPlantAlt1},
        {"pottedPlantAlt2", &pottedPlantAlt2},
    };
    // The whole array is handed over, so a new row needs no count to be changed.
    return Bindings(table);
}();

// Level174::init calls this before anything else that touches an element. The lists are assigned
// rather than appended to, so running it again replaces their contents instead of doubling them.
void LevelBase174::initLevel() {
    // Fills the pointers named in the table. Every list below takes its entries from them, so a
    // list built before this call would hold whatever the pointers held earlier.
    registerElements(bindings);
    camBList = {camB1, camB2};
    // The numbers of the cameras start at 1 and the indices at 0, so camIList[0] is camI1. The
    // tile, button and laser lists start at 0 in both.
    camIList = {camI1, camI2, camI3};
    // There is no Pot30_1, neither here nor in the table. From the second entry on, the index is
    // therefore one less than the number: Pot30_List[1] is Pot30_2 and Pot30_List[8] is Pot30_9.
    Pot30_List = {Pot30_0, Pot30_2, Pot30_3, Pot30_4, Pot30_5, Pot30_6, Pot30_7, Pot30_8, Pot30_9};
    camAList = {camA1, camA2};
    viaI1_List = {viaI1_0};
    Pot13_List = {Pot13_0, Pot13_1, Pot13_2, Pot13_3, Pot13_4, Pot13_5, Pot13_6};
    // The second slab, at index 1, is the one that matters for the portal's key: the key lies
    // under it in the scene and becomes usable when the slab reaches its end.
    PuzzleSlabBList = {PuzzleSlabB1, PuzzleSlabB2};
    // The 20 lasers match the 20 links of B1Paths by index. B1Laser12, for instance, belongs to
    // the link {3, 7}, the first step of the path 7, 3, 1, 5, 2. Swapping two entries would light
    // the wrong connection.
    B1LaserList = {B1Laser00, B1Laser01, B1Laser02, B1Laser03, B1Laser04, B1Laser05, B1Laser06,
                   B1Laser07, B1Laser08, B1Laser09, B1Laser10, B1Laser11, B1Laser12, B1Laser13,
                   B1Laser14, B1Laser15, B1Laser16, B1Laser17, B1Laser18, B1Laser19};
    PuzzleStandAList = {PuzzleStandA1, PuzzleStandA2};
    panelBList = {panelB1, panelB2};
    pottedPlantList = {pottedPlant1};
    PuzzleStandBList = {PuzzleStandB1, PuzzleStandB2};
    viaPortalList = {viaPortal0};
    viaA2_List = {viaA2_0};
    // The index of a tile is also its index in A1PuzzleValues and A1PuzzleCurrent. A1Tile2 is
    // worth 3 and starts on place 4, while A1Tile0 is worth 0 and stays unshaded. The list has to
    // keep this order and its length of six.
    A1TileList = {A1Tile0, A1Tile1, A1Tile2, A1Tile3, A1Tile4, A1Tile5};
    // A list with a single entry keeps the same form as the longer ones. DoorA1 is the door that
    // the first key opens, and its arrival at the end makes zoomA1 usable.
    DoorAList = {DoorA1};
    tableIList = {tableI1};
    TempleRoofList = {TempleRoof1};
    // The twelve buttons stand in four rows of three, so button 9 begins the last row. The paths
    // B2PuzzleCorrect1 and B2PuzzleCorrect2 name buttons by these numbers, starting with 9 and 2,
    // so index and number have to agree.
    B2ButtonList = {B2Button00, B2Button01, B2Button02, B2Button03, B2Button04, B2Button05,
                    B2Button06, B2Button07, B2Button08, B2Button09, B2Button10, B2Button11};
    panelAList = {panelA1, panelA2};
    // Zooms and cameras share the order I1, I2, I3, but the level's zoom table pairs them by name
    // and does not rely on these indices.
    zoomIList = {zoomI1, zoomI2, zoomI3};
    // Runs in parallel with A2PuzzleValues and A2PuzzleCurrent. A2Tile7 is the one with value 0;
    // it starts on place 9, which belongs to area 3 with the wanted sum 4.
    A2TileList = {A2Tile0, A2Tile1, A2Tile2, A2Tile3, A2Tile4, A2Tile5, A2Tile6, A2Tile7, A2Tile8, A2Tile9};
    // The same order as in the zoom table, where the way to camGardenPath names viaGardenPath0
    // before viaGardenPath1.
    viaGardenPathList = {viaGardenPath0, viaGardenPath1};
    elevatorButtonFrameList = {elevatorButtonFrame0, elevatorButtonFrame1};
    viaCrossBuildingList = {viaCrossBuilding0};
    // The index also selects the entry of I3HandlePlaces: I3Handle0 is freed while the first tile
    // is on place 1, I3Handle1 while it is on place 2. Reversing the list would exchange these
    // places.
    I3HandleList = {I3Handle0, I3Handle1};
    pottedPlantAltList = {pottedPlantAlt0, pottedPlantAlt1, pottedPlantAlt2};
    viaI2_List = {viaI2_0};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    PuzzleDoorBList = {PuzzleDoorB1, PuzzleDoorB2};
    Pot20_List = {Pot20_0, Pot20_1, Pot20_2, Pot20_3};
    // One highlight for each phase of the dial. The level lights as many from the front as there
    // are finished phases, so after two phases I2Highlight0 and I2Highlight1 are lit. The table
    // lists them the other way round, which makes the order here the one that counts.
    I2HighlightList = {I2Highlight0, I2Highlight1, I2Highlight2};
    // Nine pieces numbered without a gap. Pot30_List has nine entries as well, but its numbers
    // skip 1, so equal indices in the two lists do not mean equal piece numbers.
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2, Pot31_3, Pot31_4, Pot31_5, Pot31_6, Pot31_7, Pot31_8};
    footerAList = {footerA1};
    // Used as a whole for the sound, the glow and the springing back. Presses are read from the
    // two pointers themselves: elevatorButton0 sends the lift back to its start, elevatorButton1
    // to its end.
    elevatorButtonList = {elevatorButton0, elevatorButton1};
    // The only footer in this group is number 3, so index 0 stands for DoorFooterI3. The same
    // holds for DoorI3 in DoorIList.
    DoorFooterIList = {DoorFooterI3};
    I1DoorList = {I1Door0};
    // Nine buttons in three rows of three. B1PuzzleCorrect refers to them by index, and the links
    // in B1Paths use the numbers 0 to 8 as well.
    B1ButtonList = {B1Button0, B1Button1, B1Button2, B1Button3, B1Button4, B1Button5, B1Button6, B1Button7, B1Button8};
    // I3Tile0 must stay first: I3Leads lets just the first tile be picked up, and updateLiftDoor
    // reads the place of that tile to decide which handle is free.
    I3TileList = {I3Tile0, I3Tile1, I3Tile2};
    // The zooms become usable one after the other: zoomA1 when DoorA1 is open, zoomA2 when
    // PuzzleDoorA2 is, and that door opens through the solved first board.
    zoomAList = {zoomA1, zoomA2};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2, Pot11_3, Pot11_4, Pot11_5, Pot11_6};
    // Both handles have to be at their end before I1DoorUnlock is stamped. Adding a handle to this
    // list would make it a condition for the table's door.
    I1HandleList = {I1Handle0, I1Handle1};
    // note3, at index 2, starts hidden. It lies under the table's door beside the key and appears
    // after the key has been taken and the table put back.
    noteList = {note1, note2, note3};
    // Holds the pots as parents; their pieces are in lists of their own, such as Pot10_List. The
    // numbers leave gaps between the groups, so index 4 is Pot20.
    PotList = {Pot10, Pot11, Pot12, Pot13, Pot20, Pot21, Pot30, Pot31};
    viaBcrossList = {viaBcross0};
    // The 29 lasers match B2Paths by index. The first 20 links are shared with the smaller panel;
    // from 20 on they lead to the last row, as B2Laser27 does with {9, 10}, the first step of the
    // path 9, 10, 11, 8, 5, 4. A new link needs a laser at the same index.
    B2LaserList = {B2Laser00, B2Laser01, B2Laser02, B2Laser03, B2Laser04, B2Laser05, B2Laser06, B2Laser07,
                   B2Laser08, B2Laser09, B2Laser10, B2Laser11, B2Laser12, B2Laser13, B2Laser14, B2Laser15,
                   B2Laser16, B2Laser17, B2Laser18, B2Laser19, B2Laser20, B2Laser21, B2Laser22, B2Laser23,
                   B2Laser24, B2Laser25, B2Laser26, B2Laser27, B2Laser28};
    Pot10_List = {Pot10_0, Pot10_1, Pot10_2, Pot10_3, Pot10_4, Pot10_5, Pot10_6};
    // PuzzleSlabA2, at index 1, slides when the second board is solved and has the dial under it
    // in the scene, so the pickup waits for the end of that movement.
    PuzzleSlabAList = {PuzzleSlabA1, PuzzleSlabA2};
    zoomBList = {zoomB1, zoomB2};
    DoorIList = {DoorI3};
    // The doors are numbered after the stand they belong to, not after the board that opens them:
    // PuzzleDoorA2 is opened by solving A1.
    PuzzleDoorAList = {PuzzleDoorA1, PuzzleDoorA2};
    BigCliffList = {BigCliff1, BigCliff2};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2, Pot12_3, Pot12_4, Pot12_5, Pot12_6};
}

} // namespace tolvane
