/*
 * Ties the names of the scene's elements to the level's static element pointers and gathers those
 * pointers into numbered lists. Level120::init calls initLevel before it touches any element; that
 * registers the bindings and then builds the lists from the pointers. The board, hint and symbol
 * code works on these lists, often by position, so the order inside a list is part of the puzzle's
 * rules.
 */
#include "levels/episode4/120/LevelBase120.h"

namespace tolvane {

// The initializer only takes the addresses of the pointers and reads nothing through them, so it
// can run at static initialization, before any scene is there. A dotted name is a path through the
// parents: "portalBase.portal.portalEnergy" lies under portal, which lies under portalBase. Each
// parent stands in the table before its children.
const Bindings LevelBase120::bindings = [] {
    // The lines, buttons and pots are bound out of their numbers' order; the save keeps this order, while the lists
    // below run by their numbers.
    static constexpr Binding table[] = {
        {"camRvia00", &camRvia00},
        {"camLvia0", &camLvia0},
        {"note3Door", &note3Door},
        {"PlateBreak", &PlateBreak},
        {"PlateMover1", &PlateMover1},
        {"PlateMover2", &PlateMover2},
        {"camWallPuzzleCinematicL", &camWallPuzzleCinematicL},
        {"camWallPuzzleCinematicR", &camWallPuzzleCinematicR},
        {"camIntro", &camIntro},
        {"p2FrameDoor", &p2FrameDoor},
        {"camLkeyCinematic", &camLkeyCinematic},
        {"p3Frame", &p3Frame},
        {"p3Frame.p3line3", &p3line3},
        {"p3Frame.p3line4", &p3line4},
        {"p3Frame.p3line6", &p3line6},
        {"p3Frame.p3line2", &p3line2},
        {"p3Frame.p3line5", &p3line5},
        {"p3Frame.p3line1", &p3line1},
        {"p3Frame.p3Button3", &p3Button3},
        {"p3Frame.p3Button4", &p3Button4},
        {"p3Frame.p3Button1", &p3Button1},
        {"p3Frame.p3Button2", &p3Button2},
        {"p3Frame.p3Reset", &p3Reset},
        {"p3Frame.p3Button5", &p3Button5},
        {"note3", &note3},
        {"p2Frame", &p2Frame},
        {"p2Frame.p2line03", &p2line03},
        {"p2Frame.p2line10", &p2line10},
        {"p2Frame.p2line07", &p2line07},
        {"p2Frame.p2line04", &p2line04},
        {"p2Frame.p2line08", &p2line08},
        {"p2Frame.p2line09", &p2line09},
        {"p2Frame.p2line06", &p2line06},
        {"p2Frame.p2line05", &p2line05},
        {"p2Frame.p2line01", &p2line01},
        {"p2Frame.p2line02", &p2line02},
        {"p2Frame.p2Button8", &p2Button8},
        {"p2Frame.p2Button7", &p2Button7},
        {"p2Frame.p2Button1", &p2Button1},
        {"p2Frame.p2Button2", &p2Button2},
        {"p2Frame.p2Button3", &p2Button3},
        {"p2Frame.p2Button4", &p2Button4},
        {"p2Frame.p2Button5", &p2Button5},
        {"p2Frame.p2Button6", &p2Button6},
        {"p2Frame.p2Reset", &p2Reset},
        {"p2Frame.key2PickUp", &key2PickUp},
        {"p1Frame", &p1Frame},
        {"p1Frame.p1line5", &p1line5},
        {"p1Frame.p1line7", &p1line7},
        {"p1Frame.p1line4", &p1line4},
        {"p1Frame.p1line6", &p1line6},
        {"p1Frame.p1line2", &p1line2},
        {"p1Frame.p1line3", &p1line3},
        {"p1Frame.p1line1", &p1line1},
        {"p1Frame.p1FrameDoor", &p1FrameDoor},
        {"p1Frame.key1PickUp", &key1PickUp},
        {"p1Frame.p1Button5", &p1Button5},
        {"p1Frame.p1Button2", &p1Button2},
        {"p1Frame.p1Button3", &p1Button3},
        {"p1Frame.p1Button1", &p1Button1},
        {"p1Frame.p1Button4", &p1Button4},
        {"p1Frame.p1Reset", &p1Reset},
        {"camPanel", &camPanel},
        {"symbol1PickUp", &symbol1PickUp},
        {"symbol3PickUp", &symbol3PickUp},
        {"symbol2PickUp", &symbol2PickUp},
        {"camWallPuzzle", &camWallPuzzle},
        {"zoomWallPuzzle", &zoomWallPuzzle},
        {"zoomLkey", &zoomLkey},
        {"camLkey", &camLkey},
        {"camLPuzzle", &camLPuzzle},
        {"keyFrameStand", &keyFrameStand},
        {"keyFrameStand.keyTarget02", &keyTarget02},
        {"keyFrameStand.keyTarget02.keyPlaced02", &keyPlaced02},
        {"keyFrameStand.keyTarget01", &keyTarget01},
        {"keyFrameStand.keyTarget01.keyPlaced01", &keyPlaced01},
        {"waterLevel", &waterLevel},
        {"portalBase", &portalBase},
        {"portalBase.button4", &button4},
        {"portalBase.button5", &button5},
        {"portalBase.button3", &button3},
        {"portalBase.button2", &button2},
        {"portalBase.button0", &button0},
        {"portalBase.symbol2Placed", &symbol2Placed},
        {"portalBase.symbol3Placed", &symbol3Placed},
        {"portalBase.symbol1Placed", &symbol1Placed},
        {"portalBase.symbolTarget", &symbolTarget},
        {"portalBase.portalHiddenDoor", &portalHiddenDoor},
        {"portalBase.portal", &portal},
        {"portalBase.portal.portalEnergy", &portalEnergy},
        {"portalBase.portal.portalKeyPlaced", &portalKeyPlaced},
        {"portalBase.portal.portalKeyTarget", &portalKeyTarget},
        {"portalBase.button1", &button1},
        {"camFountainVia1", &camFountainVia1},
        {"camRvia01", &camRvia01},
        {"camRvia02", &camRvia02},
        {"camLvia", &camLvia},
        {"Plane", &Plane},
        {"zoomBuildingR", &zoomBuildingR},
        {"zoomBuildingL", &zoomBuildingL},
        {"zoomFountain", &zoomFountain},
        {"zoomRock01", &zoomRock01},
        {"zoomBuilding", &zoomBuilding},
        {"zoomLeft", &zoomLeft},
        {"zoomPortal", &zoomPortal},
        {"zoomWall", &zoomWall},
        {"zoomCenter", &zoomCenter},
        {"camThroughPortal", &camThroughPortal},
        {"camPortal", &camPortal},
        {"camFountainVia2", &camFountainVia2},
        {"camRock01", &camRock01},
        {"camBuildingR", &camBuildingR},
        {"camBuildingL", &camBuildingL},
        {"camBuilding", &camBuilding},
        {"camWall", &camWall},
        {"camCenter", &camCenter},
        {"Circle", &Circle},
        {"wallHints", &wallHints},
        {"wallHints.wallHint2", &wallHint2},
        {"wallHints.wallHint1", &wallHint1},
        {"wallHints.wallHint0", &wallHint0},
        {"camMain", &camMain},
        {"MainPanelPedastal", &MainPanelPedastal},
        {"MainPanelPedastal.portalKeyPickUp", &portalKeyPickUp},
        {"MainPanelPedastal.MainPanel", &MainPanel},
        {"MainPanelPedastal.MainPanel.handle", &handle},
        {"keyPickUp00", &keyPickUp00},
        {"note1", &note1},
        {"note2", &note2},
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
        {"Pot41.Pot41_3", &Pot41_3},
        {"SpadeInventory", &SpadeInventory},
    };
    // The table is static, so it outlives this lambda, and Bindings may go on referring to it.
    return Bindings(table);
}();

void LevelBase120::initLevel() {
    // Must come before buildLists, which copies the pointers' values: a list built first would
    // keep whatever the pointers held before this registration.
    registerElements(bindings);
    buildLists();
}

// Each list is assigned whole, so a second run replaces the entries and adds none twice. Position
// 0 holds the lowest number, whether the numbers themselves start at 0 or at 1.
void LevelBase120::buildLists() {
    keyPlacedList = {keyPlaced01, keyPlaced02};
    camRviaList = {camRvia00, camRvia01, camRvia02};
    PotList = {Pot10, Pot11, Pot12, Pot20, Pot21, Pot30, Pot31, Pot40, Pot41};
    camFountainViaList = {camFountainVia1, camFountainVia2};
    Pot40_List = {Pot40_0, Pot40_1, Pot40_2, Pot40_3};
    PlateMoverList = {PlateMover1, PlateMover2};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2};
    // Holds camLvia0 alone; the zoom to camLPuzzle passes camLvia as well and names both cameras
    // itself.
    camLviaList = {camLvia0};
    // The numbering shifts here: these lie under Pot10 in the scene, as those of Pot2_List lie
    // under Pot20 and those of Pot3_List under Pot30.
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
    // matchArrangements counts the stamped entries: with two moved, the third plays no action
    // camera, and once all three are stamped the portal's base rises.
    wallHintList = {wallHint0, wallHint1, wallHint2};
    // Entry i is drawn for puzzle2LinePairs[i], so p2line01 joins the buttons at 4 and 5,
    // p2Button5 and p2Button6. updateBoard indexes this list up to the number of pairs, ten, so it
    // may not be shorter.
    p2lineList = {p2line01, p2line02, p2line03, p2line04, p2line05, p2line06, p2line07, p2line08, p2line09, p2line10};
    // A board is complete once no line in its list rests at 0, so an empty list would count as
    // solved at the first update.
    p3lineList = {p3line1, p3line2, p3line3, p3line4, p3line5, p3line6};
    // The stroke is kept and saved as positions in this list, so a new order would change what a
    // saved stroke means. The note's door is different: it compares with p1Button5 itself, not
    // with position 4.
    p1ButtonList = {p1Button1, p1Button2, p1Button3, p1Button4, p1Button5};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2};
    keyPickUpList = {keyPickUp00};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2};
    zoomRockList = {zoomRock01};
    // Pressing p1Button1 and then p1Button3 gives last 0 and current 2; that matches pair 3, {0,
    // 2}, and draws p1line4.
    p1lineList = {p1line1, p1line2, p1line3, p1line4, p1line5, p1line6, p1line7};
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    Pot41_List = {Pot41_0, Pot41_1, Pot41_2, Pot41_3};
    // Three lines meet at positions 0 and 1 and two at each of the others, so a full stroke has to
    // start at p3Button1 or p3Button2. One that works is 0, 2, 1, 0, 3, 4, 1.
    p3ButtonList = {p3Button1, p3Button2, p3Button3, p3Button4, p3Button5};
    keyTargetList = {keyTarget01, keyTarget02};
    // Runs parallel to buttonSymbol and buttonStep, which have six entries each: button3, at
    // position 3, turns symbol2Placed one quarter on, and button2 turns it one back. A seventh
    // button here would read past both arrays.
    buttonList = {button0, button1, button2, button3, button4, button5};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    noteList = {note1, note2, note3};
    // The pairs reach position 7, so all eight buttons are needed. The binding table starts with
    // p2Button8 and p2Button7; taking its order here would join the wrong buttons.
    p2ButtonList = {p2Button1, p2Button2, p2Button3, p2Button4, p2Button5, p2Button6, p2Button7, p2Button8};
    camRockList = {camRock01};
    Pot3_List = {Pot3_0, Pot3_1, Pot3_2};
}

} // namespace tolvane
