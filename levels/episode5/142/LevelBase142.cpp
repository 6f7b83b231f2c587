/*
 * Ties the names of the scene's elements to the static pointers that the level's rules work with,
 * and groups those pointers into numbered lists. The table holds the address of each pointer, so
 * it can be built before there are elements to point at. At the level's start the table is
 * registered first, and the lists are then filled from the pointers. The rules index some lists by
 * button number, so the order within a list matters as much as its contents.
 */
#include "levels/episode5/142/LevelBase142.h"

namespace tolvane {

// Runs once, when the static member is initialized. A dotted path leads through the parents to an
// element, and a parent has its own row ahead of its children: KeyBasePedastal, then keyBase under
// it, then keyPlaced under that. The last part of a path is also the pointer's name, so renaming
// an element touches both columns.
const Bindings LevelBase142::bindings = [] {
    // Both panels' buttons are bound out of their numbers' order, and the save keeps that order; their lists run by
    // number, which the figures and the indicators go by.
    static constexpr Binding table[] = {
        {"D1WindowMaster", &D1WindowMaster},
        {"D1Window", &D1Window},
        {"note2", &note2},
        {"camPuzzleBcinema", &camPuzzleBcinema},
        {"note3PlantR", &note3PlantR},
        {"note3Pedestal", &note3Pedestal},
        {"note3Pedestal.note3", &note3},
        {"note3Pedestal.keyPickup", &keyPickup},
        {"note3PlantL", &note3PlantL},
        {"KeyBasePedastal", &KeyBasePedastal},
        {"KeyBasePedastal.keyBase", &keyBase},
        {"KeyBasePedastal.keyBase.keyPlaced", &keyPlaced},
        {"camThroughPortal", &camThroughPortal},
        {"viaLever1", &viaLever1},
        {"viaCross1", &viaCross1},
        {"viaHouseDoor0", &viaHouseDoor0},
        {"viaLever0", &viaLever0},
        {"viaPortal1", &viaPortal1},
        {"viaPortal0", &viaPortal0},
        {"D1Hint4", &D1Hint4},
        {"D1Hint3", &D1Hint3},
        {"D1Hint2", &D1Hint2},
        {"D1Hint1", &D1Hint1},
        {"D1Hint0", &D1Hint0},
        {"D1HintFrame", &D1HintFrame},
        {"camPuzzleD1Cinematic", &camPuzzleD1Cinematic},
        {"Ladder1", &Ladder1},
        {"D2Door", &D2Door},
        {"D2Button2", &D2Button2},
        {"D2Button3", &D2Button3},
        {"D2Button4", &D2Button4},
        {"D2Button5", &D2Button5},
        {"D2Button6", &D2Button6},
        {"D2Button7", &D2Button7},
        {"D2Button0", &D2Button0},
        {"D2Button1", &D2Button1},
        {"D2Rotator", &D2Rotator},
        {"D2Frame", &D2Frame},
        {"Ladder0", &Ladder0},
        {"zoomHouse", &zoomHouse},
        {"camHouse", &camHouse},
        {"BridgeFrame", &BridgeFrame},
        {"camPuzzleD2", &camPuzzleD2},
        {"camPuzzleD1", &camPuzzleD1},
        {"zoomPuzzleD2", &zoomPuzzleD2},
        {"zoomPuzzleD1", &zoomPuzzleD1},
        {"camHouseDoor", &camHouseDoor},
        {"camPortal", &camPortal},
        {"zoomPortal", &zoomPortal},
        {"zoomCross2", &zoomCross2},
        {"zoomPuzzleB", &zoomPuzzleB},
        {"zoomLever", &zoomLever},
        {"camPuzzleB", &camPuzzleB},
        {"camCross1", &camCross1},
        {"zoomCross1", &zoomCross1},
        {"zoomHouseDoor", &zoomHouseDoor},
        {"camCross2", &camCross2},
        {"PuzzleSlabD2", &PuzzleSlabD2},
        {"dockBridge", &dockBridge},
        {"camLever", &camLever},
        {"Plane", &Plane},
        {"temple1", &temple1},
        {"temple1.DoorFooter", &DoorFooter},
        {"temple1.DoorHouse", &DoorHouse},
        {"temple1.DoorHouse.DoorHousePuzzleL", &DoorHousePuzzleL},
        {"temple1.DoorHouse.DoorHousePuzzleR", &DoorHousePuzzleR},
        {"temple1.DoorHouse.DoorHousePuzzleRbase", &DoorHousePuzzleRbase},
        {"temple1.DoorHouse.DoorHousePuzzleLbase", &DoorHousePuzzleLbase},
        {"temple1.DoorHouse.DoorHandle1", &DoorHandle1},
        {"temple1.DoorHouse.DoorHandle0", &DoorHandle0},
        {"water", &water},
        {"island1", &island1},
        {"camMain", &camMain},
        {"PuzzlePanelD1", &PuzzlePanelD1},
        {"PuzzlePanelD1.D1Button9", &D1Button9},
        {"PuzzlePanelD1.D1Button7", &D1Button7},
        {"PuzzlePanelD1.D1Button5", &D1Button5},
        {"PuzzlePanelD1.D1Button3", &D1Button3},
        {"PuzzlePanelD1.D1Button8", &D1Button8},
        {"PuzzlePanelD1.D1Button6", &D1Button6},
        {"PuzzlePanelD1.D1Button4", &D1Button4},
        {"PuzzlePanelD1.D1Button2", &D1Button2},
        {"PuzzlePanelD1.D1Button1", &D1Button1},
        {"PuzzlePanelD1.D1Button0", &D1Button0},
        {"Portal", &Portal},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"PortalKeyPickup", &PortalKeyPickup},
        {"Lever_base", &Lever_base},
        {"Lever_base.Lever", &Lever},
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
        {"note1", &note1},
        {"leaves2", &leaves2},
    };
    // The table is static, so it outlives this call, and its rows stay valid even if they are
    // referred to rather than copied.
    return Bindings(table);
}();

// Must come before any use of an element or a list; Level142::init calls it first and goes
// straight on to set the type of camCross2.
void LevelBase142::initLevel() {
    // Registration has to precede the lists, which are made from the pointers' values: filled
    // earlier, they would hold what the pointers held before this level was registered.
    registerElements(bindings);
    buildLists();
}

// Each list is assigned whole, not appended to, so a repeated start replaces the entries instead
// of doubling them. An index counts places in the braces and need not match the number in an
// element's name.
void LevelBase142::buildLists() {
    viaPortalList = {viaPortal0, viaPortal1};
    viaHouseDoorList = {viaHouseDoor0};
    zoomPuzzleDList = {zoomPuzzleD1, zoomPuzzleD2};
    // The only entry stands at index 0 although its name ends in 2; leavesList below is the same.
    PuzzleSlabDList = {PuzzleSlabD2};
    // Entry i answers to entry i of the level's button figures. The first figure, 1 0 0 1 1 0 0 1
    // 1 0, thus means buttons 0, 3, 4, 7 and 8 pressed, or as its complement 1, 2, 5, 6 and 9. The
    // table binds the same buttons from 9 down in another order, so its rows can't be copied here.
    D1ButtonList = {D1Button0, D1Button1, D1Button2, D1Button3, D1Button4,
                    D1Button5, D1Button6, D1Button7, D1Button8, D1Button9};
    // Takes just the parts numbered 0 and 7; those with a letter after the number are bound but
    // belong to no list. The other barrels' lists follow the same pattern.
    barrel11_List = {barrel11_0, barrel11_7};
    viaLeverList = {viaLever0, viaLever1};
    // The cinematic camera of the first panel is left out, as the level names it directly when it
    // shows a reward.
    camPuzzleDList = {camPuzzleD1, camPuzzleD2};
    barrel23_List = {barrel23_0, barrel23_7};
    // The level stamps all five stones together but asks only D1Hint0 whether they have risen, so
    // a stone missing here would stay down without holding anything up.
    D1HintList = {D1Hint0, D1Hint1, D1Hint2, D1Hint3, D1Hint4};
    barrel13_List = {barrel13_0, barrel13_7};
    islandList = {island1};
    // Serves what is done alike to both handles, such as their lock and their return to a stop.
    // Which handle must stand where is checked by name, since the second setting wants handle 0 at
    // 3 and handle 1 at 1.
    DoorHandleList = {DoorHandle0, DoorHandle1};
    barrel21_List = {barrel21_0, barrel21_7};
    noteList = {note1, note2, note3};
    leavesList = {leaves2};
    zoomCrossList = {zoomCross1, zoomCross2};
    // Indexed by the numbers in buttonsRightCorrect: 3, 0, 6, 2 light D2Button3, D2Button0,
    // D2Button6 and D2Button2 in turn. The table starts at D2Button2 and ends with 0 and 1, so in
    // its order index 3 would light D2Button5.
    D2ButtonList = {D2Button0, D2Button1, D2Button2, D2Button3, D2Button4, D2Button5, D2Button6, D2Button7};
    // Used to give both ladders the same sound; they are raised separately, the first by the
    // placed key and the second by the buttons' second figure.
    LadderList = {Ladder0, Ladder1};
    camCrossList = {camCross1, camCross2};
    barrel12_List = {barrel12_0, barrel12_7};
    PuzzlePanelDList = {PuzzlePanelD1};
    barrel24_List = {barrel24_0, barrel24_7};
    templeList = {temple1};
    barrel22_List = {barrel22_0, barrel22_7};
    // Holds the seven barrels themselves, not their parts. The names skip from 13 to 21, so index
    // 3 is barrel21.
    barrelList = {barrel11, barrel12, barrel13, barrel21, barrel22, barrel23, barrel24};
    viaCrossList = {viaCross1};
}

} // namespace tolvane
