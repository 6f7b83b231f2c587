/*
 * Ties the objects of level 116 to static pointers, so that level code can name a door or a slider
 * directly instead of looking up its path. A constant table pairs dotted scene paths with the
 * addresses of those pointers. initLevel hands the table to registerElements and then calls
 * buildLists, which gathers numbered pointers into lists. That order matters, because the lists
 * are made from the values the pointers have at that moment. Pointers and lists are static, so one
 * set of them serves the whole program.
 */
#include "levels/episode4/116/LevelBase116.h"

namespace tolvane {

// A static member's initialiser is in the scope of its class, so the lambda can write &door1
// without a qualifier. The address of a static member is an ordinary Element**, not a pointer to
// member, which lets one row type serve every field.
const Bindings LevelBase116::bindings = [] {
    // Dots lead from parent to child: "door1.puzzle1.TriangleFlip1_3" is a piece in puzzle1, which
    // is in door1, and the last part is the name of the field. The scene builder nests and names
    // its objects the same way, with spellings such as SlidderWall and KeyFountainPedastal, so a
    // renamed or moved object has to change in both places. Rows follow the order of the fields in
    // the header, not their numbers: TriangleFlip2_6 comes before TriangleFlip2_1.
    static constexpr Binding paths[] = {
        {"SpadeInventory", &SpadeInventory},
        {"SSHeap", &SSHeap},
        {"DockKeyholeBase", &DockKeyholeBase},
        {"DockKeyholeBase.DockKeyPlate1", &DockKeyPlate1},
        {"DockKeyholeBase.DockKeyPlate2", &DockKeyPlate2},
        {"DockKeyholeBase.DockKeyholePedestal", &DockKeyholePedestal},
        {"DockKeyholeBase.DockKeyholePedestal.DockKeyBase", &DockKeyBase},
        {"DockKeyholeBase.DockKeyholePedestal.DockKeyBase.DockKeyPlaced", &DockKeyPlaced},
        {"note3", &note3},
        {"camTriangleCinema", &camTriangleCinema},
        {"Icosphere", &Icosphere},
        {"Rock_M01", &Rock_M01},
        {"Plane", &Plane},
        {"KeyFountainPedastal", &KeyFountainPedastal},
        {"KeyFountainPedastal.DockKeyPickUp", &DockKeyPickUp},
        {"BridgeKeyPickUp", &BridgeKeyPickUp},
        {"treeWhiteL11", &treeWhiteL11},
        {"rockNote2a", &rockNote2a},
        {"Column_02", &Column_02},
        {"SpearPlant03", &SpearPlant03},
        {"DockAnchor_10", &DockAnchor_10},
        {"DockAnchor_09", &DockAnchor_09},
        {"DockAnchor_02", &DockAnchor_02},
        {"DockAnchor_01", &DockAnchor_01},
        {"treeWhite04", &treeWhite04},
        {"treeWhite10", &treeWhite10},
        {"PaintGrass1", &PaintGrass1},
        {"Roundcube", &Roundcube},
        {"Hut", &Hut},
        {"Hut.camSliderCinema", &camSliderCinema},
        {"Hut.SlidderWall", &SlidderWall},
        {"Hut.SlidderWall.puzzle3", &puzzle3},
        {"Hut.SlidderWall.puzzle3.puzzle3slider4", &puzzle3slider4},
        {"Hut.SlidderWall.puzzle3.puzzle3slider3", &puzzle3slider3},
        {"Hut.SlidderWall.puzzle3.puzzle3slider2", &puzzle3slider2},
        {"Hut.SlidderWall.puzzle3.puzzle3slider1", &puzzle3slider1},
        {"Hut.Puzzle1Zoom", &Puzzle1Zoom},
        {"Hut.Puzzle2Zoom", &Puzzle2Zoom},
        {"Hut.HutZoom", &HutZoom},
        {"Hut.camPuzzle2", &camPuzzle2},
        {"Hut.camPuzzle1", &camPuzzle1},
        {"Hut.camHut", &camHut},
        {"Hut.camViaHut1", &camViaHut1},
        {"Hut.camSlider", &camSlider},
        {"Hut.SliderZoom", &SliderZoom},
        {"Hut.SupportInHut", &SupportInHut},
        {"DockMovable", &DockMovable},
        {"DockMovable.DockAnchor_03", &DockAnchor_03},
        {"DockMovable.DockAnchor_04", &DockAnchor_04},
        {"Plank", &Plank},
        {"houseB00", &houseB00},
        {"BigCliff01", &BigCliff01},
        {"houseD00", &houseD00},
        {"camViaHouse1", &camViaHouse1},
        {"TableZoom", &TableZoom},
        {"PortalZoom", &PortalZoom},
        {"DockKeyZoom", &DockKeyZoom},
        {"DockZoom", &DockZoom},
        {"BeachZoom", &BeachZoom},
        {"BridgeKeyZoom", &BridgeKeyZoom},
        {"Triangle1Zoom", &Triangle1Zoom},
        {"Triangle2Zoom", &Triangle2Zoom},
        {"BridgeZoom", &BridgeZoom},
        {"PontoonZoom", &PontoonZoom},
        {"PlankHouseZoom", &PlankHouseZoom},
        {"camDockKey", &camDockKey},
        {"camViaBeach3", &camViaBeach3},
        {"camBeach", &camBeach},
        {"camViaBeach2", &camViaBeach2},
        {"camViaBeach1", &camViaBeach1},
        {"camBridgeKey", &camBridgeKey},
        {"camTriangle2", &camTriangle2},
        {"camTriangle1", &camTriangle1},
        {"camViaBridge1", &camViaBridge1},
        {"camViaPontoon0", &camViaPontoon0},
        {"camViaPontoon1", &camViaPontoon1},
        {"camViaPontoon2", &camViaPontoon2},
        {"camTrianglePath", &camTrianglePath},
        {"camPlankHouse", &camPlankHouse},
        {"camViaBridge2", &camViaBridge2},
        {"camBridge", &camBridge},
        {"cam_02", &cam_02},
        {"BridgeKeyholeBase", &BridgeKeyholeBase},
        {"BridgeKeyholeBase.BridgeKeyPedestal", &BridgeKeyPedestal},
        {"BridgeKeyholeBase.BridgeKeyPedestal.keyBase", &keyBase},
        {"BridgeKeyholeBase.BridgeKeyPedestal.keyBase.keyPlaced", &keyPlaced},
        {"Bridge_movable", &Bridge_movable},
        {"door2", &door2},
        {"door2.puzzle2ref", &puzzle2ref},
        {"door2.puzzle2", &puzzle2},
        {"door2.puzzle2.TriangleFlip2_6", &TriangleFlip2_6},
        {"door2.puzzle2.TriangleFlip2_1", &TriangleFlip2_1},
        {"door2.puzzle2.TriangleFlip2_5", &TriangleFlip2_5},
        {"door2.puzzle2.TriangleFlip2_4", &TriangleFlip2_4},
        {"door2.puzzle2.TriangleFlip2_8", &TriangleFlip2_8},
        {"door2.puzzle2.TriangleFlip2_2", &TriangleFlip2_2},
        {"door2.puzzle2.TriangleFlip2_3", &TriangleFlip2_3},
        {"door2.puzzle2.TriangleFlip2_7", &TriangleFlip2_7},
        {"door1", &door1},
        {"door1.puzzle1", &puzzle1},
        {"door1.puzzle1.TriangleFlip1_1", &TriangleFlip1_1},
        {"door1.puzzle1.TriangleFlip1_3", &TriangleFlip1_3},
        {"door1.puzzle1.TriangleFlip1_8", &TriangleFlip1_8},
        {"door1.puzzle1.TriangleFlip1_6", &TriangleFlip1_6},
        {"door1.puzzle1.TriangleFlip1_4", &TriangleFlip1_4},
        {"door1.puzzle1.TriangleFlip1_5", &TriangleFlip1_5},
        {"door1.puzzle1.TriangleFlip1_2", &TriangleFlip1_2},
        {"door1.puzzle1.TriangleFlip1_7", &TriangleFlip1_7},
        {"door1.puzzle1ref", &puzzle1ref},
        {"plankTarget", &plankTarget},
        {"plankPickUp", &plankPickUp},
        {"House", &House},
        {"House.plankPlaced", &plankPlaced},
        {"House.table", &table},
        {"House.table.tableTopSpinner", &tableTopSpinner},
        {"House.table.portalKeyPickUp", &portalKeyPickUp},
        {"cam_Table", &cam_Table},
        {"cam_01", &cam_01},
        {"zoom01", &zoom01},
        {"camMain", &camMain},
        {"Water", &Water},
        {"Water2", &Water2},
        {"camPortal", &camPortal},
        {"camThroughPortal", &camThroughPortal},
        {"portal", &portal},
        {"portal.portalEnergy", &portalEnergy},
        {"portal.portalKeyPlaced", &portalKeyPlaced},
        {"portal.portalKeyTarget", &portalKeyTarget},
        {"SupportInHouse", &SupportInHouse},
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
        {"note1", &note1},
        {"note2", &note2},
        {"SSSymbol_1", &SSSymbol_1},
    };
    // The rows have static storage and outlive the lambda, so the result stays valid even if it
    // refers to them instead of holding its own.
    return Bindings(paths);
}();

void LevelBase116::initLevel() {
    registerElements(bindings);
    // Has to come last: a list made before the pointers are set would take their old values, which
    // on a first run are null, as statics start zeroed.
    buildLists();
}

// Each list is assigned whole, so calling this again replaces the contents instead of adding to
// them. Entries stand in rising order of their numbers, whatever order the table has. A position
// is not the number in the name: note1 is at position 0 of noteList.
void LevelBase116::buildLists() {
    treeWhiteLList = {treeWhiteL11};
    // This family counts from 0, so here position and number agree; camViaBeachList and
    // camViaBridgeList count from 1 and are one off.
    camViaPontoonList = {camViaPontoon0, camViaPontoon1, camViaPontoon2};
    Pot3_List = {Pot3_0, Pot3_1, Pot3_2};
    SpearPlantList = {SpearPlant03};
    Rock_MList = {Rock_M01};
    // These are the parts of Pot20, though their names say Pot2; the parts of Pot21 have
    // Pot21_List to themselves.
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    PaintGrassList = {PaintGrass1};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    camViaHutList = {camViaHut1};
    DockKeyPlateList = {DockKeyPlate1, DockKeyPlate2};
    // The scene builder sets TriangleFlip1_(i+1) on trianglePlaces[i] and colours it by
    // trianglePuzzleValues1[i]. Position i here is therefore the piece that starts on place i:
    // TriangleFlip1_1 on place 0, the outer left one. Reordering the entries would break that
    // match.
    TriangleFlip1_List = {TriangleFlip1_1, TriangleFlip1_2, TriangleFlip1_3, TriangleFlip1_4,
                          TriangleFlip1_5, TriangleFlip1_6, TriangleFlip1_7, TriangleFlip1_8};
    // Holds just the two close views of the boards; camTrianglePath and camTriangleCinema stay
    // outside it.
    camTriangleList = {camTriangle1, camTriangle2};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2};
    // Water has no number and is left out, so code that walks this list reaches Water2 alone.
    WaterList = {Water2};
    camViaHouseList = {camViaHouse1};
    SSSymbol_List = {SSSymbol_1};
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
    houseDList = {houseD00};
    Column_List = {Column_02};
    camViaBeachList = {camViaBeach1, camViaBeach2, camViaBeach3};
    treeWhiteList = {treeWhite04, treeWhite10};
    // Whole pots only. Their parts hang under them in the scene and have lists of their own, such
    // as Pot40_List for Pot40.
    PotList = {Pot10, Pot11, Pot12, Pot20, Pot21, Pot30, Pot31, Pot40};
    camViaBridgeList = {camViaBridge1, camViaBridge2};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2};
    BigCliffList = {BigCliff01};
    noteList = {note1, note2, note3};
    camPuzzleList = {camPuzzle1, camPuzzle2};
    doorList = {door1, door2};
    Pot40_List = {Pot40_0, Pot40_1, Pot40_2, Pot40_3};
    // The three have different parents: puzzle1 is under door1, puzzle2 under door2 and puzzle3
    // under Hut.SlidderWall.
    puzzleList = {puzzle1, puzzle2, puzzle3};
    // Runs from the top slider to the bottom one: the scene puts slider j+1 at height 2.4 - 1.6 *
    // j, so the first is at 2.4 and the fourth at -2.4.
    puzzle3sliderList = {puzzle3slider1, puzzle3slider2, puzzle3slider3, puzzle3slider4};
    cam_List = {cam_01, cam_02};
    houseBList = {houseB00};
    // The numbers jump from 04 to 09, so DockAnchor_09 is at position 4. DockAnchor_03 and
    // DockAnchor_04 are children of DockMovable and turn with it, while the other four stand on
    // the shores.
    DockAnchor_List = {DockAnchor_01, DockAnchor_02, DockAnchor_03, DockAnchor_04, DockAnchor_09, DockAnchor_10};
    zoomList = {zoom01};
    // Matches places as TriangleFlip1_List does, with trianglePuzzleValues2 giving the colours.
    TriangleFlip2_List = {TriangleFlip2_1, TriangleFlip2_2, TriangleFlip2_3, TriangleFlip2_4,
                          TriangleFlip2_5, TriangleFlip2_6, TriangleFlip2_7, TriangleFlip2_8};
}

} // namespace tolvane
