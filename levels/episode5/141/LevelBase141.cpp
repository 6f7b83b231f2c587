/*
 * Ties the level's scene objects to the static pointers its rules work with, then groups some of
 * those pointers into lists. The table pairs an object's path with the address of its pointer;
 * initLevel hands it to the registration and afterwards has buildLists copy the filled pointers
 * into the lists. Level141::init calls initLevel before all its other steps, since they reach
 * through both pointers and lists. The same table goes to the scene builder, so both sides share
 * one set of names.
 */
#include "levels/episode5/141/LevelBase141.h"

namespace tolvane {

// An entry holds the address of a pointer, not its value, because the pointers are still null when
// this table is made. Dots lead from an outer object to an inner one, and the variable bears the
// last part alone: Ferry.SpinnerWheel.SpinnerHandle fills SpinnerHandle. Outer objects stand
// before their inner ones throughout. A new entry put in the middle shifts the place of all that
// follow it, which matters wherever the order is stored.
const Bindings LevelBase141::bindings = [] {
    // The panel's buttons are bound out of their numbers' order, and the save keeps that order; `Button_List` runs by
    // their numbers, which the figures go by.
    static constexpr Binding table[] = {
        {"PuzzlePanelHint2", &PuzzlePanelHint2},
        {"PuzzlePanelHint1", &PuzzlePanelHint1},
        {"PuzzlePanelHint0", &PuzzlePanelHint0},
        {"note3Door", &note3Door},
        {"note3Door.note3", &note3},
        {"note2", &note2},
        {"camThroughPortal", &camThroughPortal},
        {"camSlabRcinema", &camSlabRcinema},
        {"Sphere", &Sphere},
        {"Plane", &Plane},
        {"DoorFooter2", &DoorFooter2},
        {"DoorFooter2.Door2", &Door2},
        {"PuzzlePanelHintFrame", &PuzzlePanelHintFrame},
        {"PuzzlePanel", &PuzzlePanel},
        {"PuzzlePanel.Button_05", &Button_05},
        {"PuzzlePanel.Button_04", &Button_04},
        {"PuzzlePanel.Button_06", &Button_06},
        {"PuzzlePanel.Button_07", &Button_07},
        {"PuzzlePanel.Button_00", &Button_00},
        {"PuzzlePanel.Button_01", &Button_01},
        {"PuzzlePanel.Button_08", &Button_08},
        {"PuzzlePanel.Button_11", &Button_11},
        {"PuzzlePanel.Button_10", &Button_10},
        {"PuzzlePanel.Button_03", &Button_03},
        {"PuzzlePanel.Button_02", &Button_02},
        {"PuzzlePanel.Button_09", &Button_09},
        {"camTemple", &camTemple},
        {"viaTemple3", &viaTemple3},
        {"viaTemple2", &viaTemple2},
        {"viaTemple1", &viaTemple1},
        {"zoomTemple", &zoomTemple},
        {"zoomSlabR", &zoomSlabR},
        {"zoomSlabL", &zoomSlabL},
        {"zoomCross", &zoomCross},
        {"zoomDock", &zoomDock},
        {"camSlabR", &camSlabR},
        {"camSlabL", &camSlabL},
        {"TemplePlane", &TemplePlane},
        {"zoomFerryEnd", &zoomFerryEnd},
        {"zoomFirstDoor", &zoomFirstDoor},
        {"camCross", &camCross},
        {"camDock", &camDock},
        {"camFirstDoor", &camFirstDoor},
        {"Cube", &Cube},
        {"water", &water},
        {"island2", &island2},
        {"island1", &island1},
        {"camMain", &camMain},
        {"wallDoor5", &wallDoor5},
        {"StoneCliff_1", &StoneCliff_1},
        {"StoneCliff_2", &StoneCliff_2},
        {"leaves2", &leaves2},
        {"wall3", &wall3},
        {"Post", &Post},
        {"PuzzleSlab", &PuzzleSlab},
        {"Temple1", &Temple1},
        {"Lever_base", &Lever_base},
        {"Lever_base.Lever", &Lever},
        {"Lever_base.Lever.LeverTarget", &LeverTarget},
        {"Dock", &Dock},
        {"Ferry", &Ferry},
        {"Ferry.camFerryEnd", &camFerryEnd},
        {"Ferry.SpinnerWheel", &SpinnerWheel},
        {"Ferry.SpinnerWheel.SpinnerHandle", &SpinnerHandle},
        {"DoorFooter", &DoorFooter},
        {"DoorFooter.Door", &Door},
        {"BGCliff1", &BGCliff1},
        {"BGCliff2", &BGCliff2},
        {"BGCliff3", &BGCliff3},
        {"Portal", &Portal},
        {"Portal.PortalKeyPickUp", &PortalKeyPickUp},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"palm1_1", &palm1_1},
        {"palm1_1.palmleaves1_1", &palmleaves1_1},
        {"palm1_2", &palm1_2},
        {"palm1_2.palmleaves1_2", &palmleaves1_2},
        {"palm1_3", &palm1_3},
        {"palm1_3.palmleaves1_3", &palmleaves1_3},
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
    };
    // The table is static, so it outlives this call whether the result refers to it or copies it.
    return Bindings(table);
}();

void LevelBase141::initLevel() {
    // Registration has to come first: the lists take the pointers' values as they are at that
    // moment. Built earlier, they would hold nulls on a first start, and the loop in
    // Level141::initSounds would write through them.
    registerElements(bindings);
    buildLists();
}

// Each assignment replaces the whole list, so running this again leaves no duplicates. The lists
// hold copies of the pointers and do not follow a later change, so they must be rebuilt whenever
// the elements are registered anew.
void LevelBase141::buildLists() {
    viaTempleList = {viaTemple1, viaTemple2, viaTemple3};
    // Index and button number must agree here, as the figures are compared by index. Button_05 is
    // the first button in the bindings; in that order it would be checked against entry 0 of
    // buttonsCorrect, a 1, instead of its own entry 5, a 0. On the slab, index 6 is row 6 / 4 = 1
    // and column 6 % 4 = 2, counted from zero. The list must not outgrow the twelve entries of a
    // figure, because releasedExactlyAs runs to the list's size.
    Button_List = {Button_00, Button_01, Button_02, Button_03, Button_04, Button_05,
                   Button_06, Button_07, Button_08, Button_09, Button_10, Button_11};
    // Like the other lists of barrel parts, this one takes just the parts whose suffix is a bare
    // number, 0 and 7; parts such as barrel24_1A are reached through their own pointers.
    barrel24_List = {barrel24_0, barrel24_7};
    BGCliffList = {BGCliff1, BGCliff2, BGCliff3};
    barrel23_List = {barrel23_0, barrel23_7};
    StoneCliff_List = {StoneCliff_1, StoneCliff_2};
    barrel13_List = {barrel13_0, barrel13_7};
    islandList = {island1, island2};
    TempleList = {Temple1};
    // Numbers start at 1 here, so note n sits at index n - 1: note3 is noteList[2].
    noteList = {note1, note2, note3};
    leavesList = {leaves2};
    palmleaves1_List = {palmleaves1_1, palmleaves1_2, palmleaves1_3};
    // Door, which has no number, is not in this list, so a loop over it reaches the temple's door
    // but not the one in the cliff.
    DoorList = {Door2};
    // Level141::raiseTheHintSlabs stamps the slabs in this list but asks only PuzzlePanelHint0
    // whether that has been done, so slab 0 must stay in it. Index 0 is the lowest cover, since
    // the scene numbers them 2 - row from the top.
    PuzzlePanelHintList = {PuzzlePanelHint0, PuzzlePanelHint1, PuzzlePanelHint2};
    palm1_List = {palm1_1, palm1_2, palm1_3};
    wallDoorList = {wallDoor5};
    barrel12_List = {barrel12_0, barrel12_7};
    barrel14_List = {barrel14_0, barrel14_7};
    wallList = {wall3};
    barrel22_List = {barrel22_0, barrel22_7};
    // These are the whole barrels, not their parts, and the numbers jump: index 3 is barrel22.
    barrelList = {barrel12, barrel13, barrel14, barrel22, barrel23, barrel24};
    DoorFooterList = {DoorFooter2};
}

} // namespace tolvane
