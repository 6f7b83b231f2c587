/*
 * Ties the scene of level 143 to the static element pointers that its rules work with. A table
 * pairs each path in the scene with the address of the pointer that stands for it; `initLevel`
 * registers that table and then gathers the pointers into lists. Level143::init calls `initLevel`
 * before anything else, because its sounds, its starting arrangement and its panels all read these
 * pointers and lists. The order inside some lists is part of a puzzle's rules, as the solution
 * tables are read by list position.
 */
#include "levels/episode5/143/LevelBase143.h"

namespace tolvane {

// The lambda runs once, when the static is initialized. It needs only the addresses of the
// pointers, not their values, so it can run before there is a scene. A path names the parents from
// the root down, parted by dots: "TableColumns.Frame_3.Column_3" is a column inside a frame inside
// the table. An element moved to another parent therefore needs a new path here, and so do its
// children.
const Bindings LevelBase143::bindings = [] {
    // The two signs hang under a root whose own name holds a dot; the scene is built and searched by the same paths,
    // so they are bound as the scene names them. The plates of both panels are bound out of their numbers' order, which
    // the save keeps; their lists run by number, which the panels' tables go by.
    static constexpr Binding table[] = {
        {"keyPickupBase", &keyPickupBase},
        {"keyPickupLock1", &keyPickupLock1},
        {"keyPickupLock0", &keyPickupLock0},
        {"note3", &note3},
        {"note1", &note1},
        {"camShapes", &camShapes},
        {"RopeBaseTarget", &RopeBaseTarget},
        {"zoomChest", &zoomChest},
        {"camChest", &camChest},
        {"viaCross2_0", &viaCross2_0},
        {"RopePickUp", &RopePickUp},
        {"TableColumns", &TableColumns},
        {"TableColumns.Frame_3", &Frame_3},
        {"TableColumns.Frame_3.Column_3", &Column_3},
        {"TableColumns.Frame_2", &Frame_2},
        {"TableColumns.Frame_2.Column_2", &Column_2},
        {"TableColumns.Frame_1", &Frame_1},
        {"TableColumns.Frame_1.Column_1", &Column_1},
        {"TableColumns.Frame_0", &Frame_0},
        {"TableColumns.Frame_0.Column_0", &Column_0},
        {"zoomPortalKey", &zoomPortalKey},
        {"RopePlaced", &RopePlaced},
        {"RopeBase", &RopeBase},
        {"zoomSecretBeach", &zoomSecretBeach},
        {"camPortalKey", &camPortalKey},
        {"camSecretBeach", &camSecretBeach},
        {"viaRope2", &viaRope2},
        {"viaRope1", &viaRope1},
        {"zoomShapes", &zoomShapes},
        {"zoomTempleIn", &zoomTempleIn},
        {"camTempleIn", &camTempleIn},
        {"Circle.001.SignTemple", &SignTemple},
        {"Circle.001.SignPortal", &SignPortal},
        {"zoomTempleDoor", &zoomTempleDoor},
        {"PalmStone", &PalmStone},
        {"PalmStone.PalmStoneLeaf0", &PalmStoneLeaf0},
        {"PalmStone.PalmStoneRope", &PalmStoneRope},
        {"PalmStone.PalmStoneHint", &PalmStoneHint},
        {"PalmStone.PalmStoneLeaf2", &PalmStoneLeaf2},
        {"PalmStone.PalmStoneLeaf1", &PalmStoneLeaf1},
        {"HintStone", &HintStone},
        {"HintStone.TempleDoorHint", &TempleDoorHint},
        {"HiddenBeach", &HiddenBeach},
        {"camTemple", &camTemple},
        {"viaColumns1", &viaColumns1},
        {"camTempleDoor", &camTempleDoor},
        {"zoomPortal", &zoomPortal},
        {"zoomTemple", &zoomTemple},
        {"Chest", &Chest},
        {"Chest.ChestLock1", &ChestLock1},
        {"Chest.ChestLock2", &ChestLock2},
        {"Chest.ChestTop", &ChestTop},
        {"Chest.ChestTop.ChestHandle", &ChestHandle},
        {"zoomCross1", &zoomCross1},
        {"camBeach2", &camBeach2},
        {"camCross2", &camCross2},
        {"zoomCross2", &zoomCross2},
        {"zoomColumns", &zoomColumns},
        {"zoomBeach2", &zoomBeach2},
        {"camColumns", &camColumns},
        {"camCross1", &camCross1},
        {"camBeach1", &camBeach1},
        {"Cube", &Cube},
        {"BeachStart", &BeachStart},
        {"water", &water},
        {"camMain", &camMain},
        {"grass1", &grass1},
        {"grass2", &grass2},
        {"leaves1", &leaves1},
        {"Post", &Post},
        {"rockLime1", &rockLime1},
        {"rockLime2", &rockLime2},
        {"rockLime3", &rockLime3},
        {"sandRock1", &sandRock1},
        {"sandRock2", &sandRock2},
        {"sandRock3", &sandRock3},
        {"sandRock4", &sandRock4},
        {"starFish1", &starFish1},
        {"starFish2", &starFish2},
        {"starFish3", &starFish3},
        {"StoneCliff_1", &StoneCliff_1},
        {"StoneCliff_2", &StoneCliff_2},
        {"BGCliff1", &BGCliff1},
        {"BGCliff2", &BGCliff2},
        {"OpenHutSmall", &OpenHutSmall},
        {"TempleR", &TempleR},
        {"TempleR.TempleHiddenDoor", &TempleHiddenDoor},
        {"TempleR.TempleHiddenDoor.ShapePanel", &ShapePanel},
        {"TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_6", &ShapePlate_6},
        {"TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_1", &ShapePlate_1},
        {"TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_5", &ShapePlate_5},
        {"TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_2", &ShapePlate_2},
        {"TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_4", &ShapePlate_4},
        {"TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_7", &ShapePlate_7},
        {"TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_0", &ShapePlate_0},
        {"TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_3", &ShapePlate_3},
        {"palm1_1", &palm1_1},
        {"palm1_1.palmleaves1_1", &palmleaves1_1},
        {"palm1_2", &palm1_2},
        {"palm1_2.palmleaves1_2", &palmleaves1_2},
        {"palm1_3", &palm1_3},
        {"palm1_3.palmleaves1_3", &palmleaves1_3},
        {"Portal", &Portal},
        {"Portal.camThroughPortal", &camThroughPortal},
        {"Portal.camPortal", &camPortal},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"PortalKeyPickUp", &PortalKeyPickUp},
        {"DoorFooter2", &DoorFooter2},
        {"DoorFooter2.Door2A", &Door2A},
        {"DoorFooter2.Door2A.keyBase", &keyBase},
        {"DoorFooter2.Door2A.keyBase.keyPlaced", &keyPlaced},
        {"DoorFooter2.Door2B", &Door2B},
        {"DoorFooter2.Door2B.PuzzlePanel", &PuzzlePanel},
        {"DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_0", &PuzzlePlate_0},
        {"DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_7", &PuzzlePlate_7},
        {"DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_6", &PuzzlePlate_6},
        {"DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_4", &PuzzlePlate_4},
        {"DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_5", &PuzzlePlate_5},
        {"DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_3", &PuzzlePlate_3},
        {"DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_1", &PuzzlePlate_1},
        {"DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_2", &PuzzlePlate_2},
        {"PottedPlant1", &PottedPlant1},
        {"PottedPlant2", &PottedPlant2},
        {"barrel11", &barrel11},
        {"barrel11.barrel11_0", &barrel11_0},
        {"barrel11.barrel11_1A", &barrel11_1A},
        {"barrel11.barrel11_2A", &barrel11_2A},
        {"barrel11.barrel11_2B", &barrel11_2B},
        {"barrel11.barrel11_3A", &barrel11_3A},
        {"barrel11.barrel11_3B", &barrel11_3B},
        {"barrel11.barrel11_7", &barrel11_7},
        {"barrel11.barrel11_8A", &barrel11_8A},
        {"barrel11.barrel11_9B", &barrel11_9B},
        {"barrel12", &barrel12},
        {"barrel12.barrel12_0", &barrel12_0},
        {"barrel12.barrel12_1A", &barrel12_1A},
        {"barrel12.barrel12_2A", &barrel12_2A},
        {"barrel12.barrel12_2B", &barrel12_2B},
        {"barrel12.barrel12_3A", &barrel12_3A},
        {"barrel12.barrel12_3B", &barrel12_3B},
        {"barrel12.barrel12_7", &barrel12_7},
        {"barrel12.barrel12_8A", &barrel12_8A},
        {"barrel12.barrel12_9B", &barrel12_9B},
        {"barrel13", &barrel13},
        {"barrel13.barrel13_0", &barrel13_0},
        {"barrel13.barrel13_1A", &barrel13_1A},
        {"barrel13.barrel13_2A", &barrel13_2A},
        {"barrel13.barrel13_2B", &barrel13_2B},
        {"barrel13.barrel13_3A", &barrel13_3A},
        {"barrel13.barrel13_3B", &barrel13_3B},
        {"barrel13.barrel13_7", &barrel13_7},
        {"barrel13.barrel13_8A", &barrel13_8A},
        {"barrel13.barrel13_9B", &barrel13_9B},
        {"barrel14", &barrel14},
        {"barrel14.barrel14_0", &barrel14_0},
        {"barrel14.barrel14_1A", &barrel14_1A},
        {"barrel14.barrel14_2A", &barrel14_2A},
        {"barrel14.barrel14_2B", &barrel14_2B},
        {"barrel14.barrel14_3A", &barrel14_3A},
        {"barrel14.barrel14_3B", &barrel14_3B},
        {"barrel14.barrel14_7", &barrel14_7},
        {"barrel14.barrel14_8A", &barrel14_8A},
        {"barrel14.barrel14_9B", &barrel14_9B},
        {"barrel21", &barrel21},
        {"barrel21.barrel21_0", &barrel21_0},
        {"barrel21.barrel21_1A", &barrel21_1A},
        {"barrel21.barrel21_2A", &barrel21_2A},
        {"barrel21.barrel21_3A", &barrel21_3A},
        {"barrel21.barrel21_7", &barrel21_7},
        {"barrel21.barrel21_8A", &barrel21_8A},
        {"barrel22", &barrel22},
        {"barrel22.barrel22_0", &barrel22_0},
        {"barrel22.barrel22_1A", &barrel22_1A},
        {"barrel22.barrel22_2A", &barrel22_2A},
        {"barrel22.barrel22_3A", &barrel22_3A},
        {"barrel22.barrel22_7", &barrel22_7},
        {"barrel22.barrel22_8A", &barrel22_8A},
        {"barrel23", &barrel23},
        {"barrel23.barrel23_0", &barrel23_0},
        {"barrel23.barrel23_1A", &barrel23_1A},
        {"barrel23.barrel23_2A", &barrel23_2A},
        {"barrel23.barrel23_3A", &barrel23_3A},
        {"barrel23.barrel23_7", &barrel23_7},
        {"barrel23.barrel23_8A", &barrel23_8A},
        {"barrel24", &barrel24},
        {"barrel24.barrel24_0", &barrel24_0},
        {"barrel24.barrel24_1A", &barrel24_1A},
        {"barrel24.barrel24_2A", &barrel24_2A},
        {"barrel24.barrel24_3A", &barrel24_3A},
        {"barrel24.barrel24_7", &barrel24_7},
        {"barrel24.barrel24_8A", &barrel24_8A},
        {"note2", &note2},
        {"keyPickup", &keyPickup},
    };
    // The table is static, so its entries outlive the lambda and may still be referred to after
    // the return.
    return Bindings(table);
}();

// The two steps cannot change places: the lists take copies of the pointers, so a list built
// before registration would keep the old values.
void LevelBase143::initLevel() {
    registerElements(bindings);
    buildLists();
}

// A list gathers the elements that share a stem and differ by a closing number, in rising order.
// Its index is the position, not the number: sandRock1 is at index 0. Each list is assigned whole,
// so running this again replaces the members and does not add to them.
void LevelBase143::buildLists() {
    // Level143::columnsShow compares column i with entry i of a code, so the order here decides
    // which column needs which stop. With four steps from bottom to top, the key's code 1, 2, 3, 4
    // wants Column_0 at 0.25, Column_1 at 0.5, Column_2 at 0.75 and Column_3 at 1. A fifth column
    // would read past the end of both codes.
    Column_List = {Column_0, Column_1, Column_2, Column_3};
    viaCross2_List = {viaCross2_0};
    BGCliffList = {BGCliff1, BGCliff2};
    // Runs parallel to `camCrossList`: the zoom at an index leads to the camera at the same index.
    zoomCrossList = {zoomCross1, zoomCross2};
    sandRockList = {sandRock1, sandRock2, sandRock3, sandRock4};
    PottedPlantList = {PottedPlant1, PottedPlant2};
    leavesList = {leaves1};
    palm1_List = {palm1_1, palm1_2, palm1_3};
    rockLimeList = {rockLime1, rockLime2, rockLime3};
    // Plate k must be at index k, as its value and its starting place are looked up by that index.
    // At the start plates 1, 2 and 7, of values 2, 0 and 1, stand on places that want 0, 1 and 2.
    // Swapping 1 with 7 and then 7 with 2 solves the panel.
    ShapePlate_List = {ShapePlate_0, ShapePlate_1, ShapePlate_2, ShapePlate_3,
                       ShapePlate_4, ShapePlate_5, ShapePlate_6, ShapePlate_7};
    // Does not run parallel to `camBeachList`: zoomBeach2 is at index 0 here, its camera camBeach2
    // at index 1 there. The first beach view is reached by the opening move, not by a zoom.
    zoomBeachList = {zoomBeach2};
    noteList = {note1, note2, note3};
    keyPickupLockList = {keyPickupLock0, keyPickupLock1};
    // Frame i is the parent of column i, so an index means the same in this list and in
    // `Column_List`.
    Frame_List = {Frame_0, Frame_1, Frame_2, Frame_3};
    // Follows the same rule as the shapes, with eight plates to match the eight entries of each
    // table and of the current places. At the start plates 1, 5, 6 and 7 stand wrong: swapping 5
    // with 1 and 6 with 7 brings the marked plates 5 and 6 to places 1 and 7, which want a 1, and
    // the blanks to places 5 and 6.
    PuzzlePlate_List = {PuzzlePlate_0, PuzzlePlate_1, PuzzlePlate_2, PuzzlePlate_3,
                        PuzzlePlate_4, PuzzlePlate_5, PuzzlePlate_6, PuzzlePlate_7};
    // Only parts with a plain number are gathered; those with a letter after it, such as
    // barrel11_1A, are bound but stay out. Part 7 is thus at index 1. The other barrels' lists are
    // made the same way.
    barrel11_List = {barrel11_0, barrel11_7};
    camCrossList = {camCross1, camCross2};
    DoorFooterList = {DoorFooter2};
    // Holds the whole barrels, not their parts. The numbers jump from 14 to 21, so barrel21 is at
    // index 4.
    barrelList = {barrel11, barrel12, barrel13, barrel14, barrel21, barrel22, barrel23, barrel24};
    grassList = {grass1, grass2};
    barrel12_List = {barrel12_0, barrel12_7};
    viaRopeList = {viaRope1, viaRope2};
    palmleaves1_List = {palmleaves1_1, palmleaves1_2, palmleaves1_3};
    // Level143::turnAPalmLeaf lets the leaves turn in any order, so only membership counts here. A
    // leaf left out could not be turned, and the stone's rope would move without it.
    PalmStoneLeafList = {PalmStoneLeaf0, PalmStoneLeaf1, PalmStoneLeaf2};
    viaColumnsList = {viaColumns1};
    starFishList = {starFish1, starFish2, starFish3};
    barrel13_List = {barrel13_0, barrel13_7};
    ChestLockList = {ChestLock1, ChestLock2};
    barrel22_List = {barrel22_0, barrel22_7};
    barrel21_List = {barrel21_0, barrel21_7};
    barrel14_List = {barrel14_0, barrel14_7};
    StoneCliff_List = {StoneCliff_1, StoneCliff_2};
    camBeachList = {camBeach1, camBeach2};
    barrel24_List = {barrel24_0, barrel24_7};
    // The order of the assignments is free, since each reads only the bound pointers and no other
    // list.
    barrel23_List = {barrel23_0, barrel23_7};
}

} // namespace tolvane
