/*
 * Connects the names of level 171's scene objects with the static pointers that its code uses. The
 * table pairs each name with the address of a pointer, and initLevel registers that table before
 * it gathers the numbered objects into lists. The lists copy the pointers' values, so they are
 * right only for the objects registered at that moment. Some lists are read by position, which
 * makes the order within them part of the puzzle's rules.
 */
#include "levels/episode6/171/LevelBase171.h"

namespace tolvane {

// The lambda is called on the spot, once, when this constant is initialized. It needs only the
// addresses of the pointers, so it doesn't matter that they are still null at that time.
const Bindings LevelBase171::bindings = [] {
    // A dot leads from parent to child, so HiddenInteact.leverBase0.leverRotator is the rotator on
    // the base within the mechanism, and moves along with both. A parent's row stands before those
    // of its children. If an object is renamed or hung under another parent in the scene, its row
    // and the rows of all its descendants must change too.
    static constexpr Binding table[] = {
        {"note2", &note2},
        {"Pot30", &Pot30},
        {"Pot30.Pot30_0", &Pot30_0},
        {"Pot30.Pot30_0.Pot30_1", &Pot30_1},
        {"Pot30.Pot30_3", &Pot30_3},
        {"Pot30.Pot30_5", &Pot30_5},
        {"Pot30.Pot30_6", &Pot30_6},
        {"Pot30.Pot30_8", &Pot30_8},
        {"Pot30.Pot30_9", &Pot30_9},
        {"Pot30.Pot30_4", &Pot30_4},
        {"Pot30.Pot30_2", &Pot30_2},
        {"Pot30.Pot30_7", &Pot30_7},
        {"Pot20", &Pot20},
        {"Pot20.Pot20_0", &Pot20_0},
        {"Pot20.Pot20_2", &Pot20_2},
        {"Pot20.Pot20_3", &Pot20_3},
        {"Pot20.Pot20_1", &Pot20_1},
        {"Pot10", &Pot10},
        {"Pot10.Pot10_0", &Pot10_0},
        {"Pot10.Pot10_3", &Pot10_3},
        {"Pot10.Pot10_6", &Pot10_6},
        {"Pot10.Pot10_1", &Pot10_1},
        {"Pot10.Pot10_4", &Pot10_4},
        {"Pot10.Pot10_2", &Pot10_2},
        {"Pot10.Pot10_5", &Pot10_5},
        {"DoorFooter1", &DoorFooter1},
        {"DoorFooter1.Door1", &Door1},
        {"DoorFooter", &DoorFooter},
        {"Door", &Door},
        {"Door.DoorHandleCol", &DoorHandleCol},
        {"HiddenInteact", &HiddenInteact},
        {"HiddenInteact.HexBar", &HexBar},
        {"HiddenInteact.HexRotator", &HexRotator},
        {"HiddenInteact.leverBase0", &leverBase0},
        {"HiddenInteact.leverBase0.leverRotator", &leverRotator},
        {"HiddenInteact.leverBase0.leverRotator.lever0", &lever0},
        {"HiddenInteact.leverBase0.leverRotator.leverTarget0", &leverTarget0},
        {"camThroughPortal", &camThroughPortal},
        {"BridgeSegment_7", &BridgeSegment_7},
        {"BridgeSegment_7.BridgeSegment_6", &BridgeSegment_6},
        {"BridgeSegment_7.BridgeSegment_8", &BridgeSegment_8},
        {"BridgeSegment_4", &BridgeSegment_4},
        {"BridgeSegment_4.BridgeSegment_5", &BridgeSegment_5},
        {"BridgeSegment_4.BridgeSegment_3", &BridgeSegment_3},
        {"camPuzzleCinema", &camPuzzleCinema},
        {"camPortal", &camPortal},
        {"zoomRoom", &zoomRoom},
        {"zoomPuzzle", &zoomPuzzle},
        {"zoomHint", &zoomHint},
        {"zoomTemple", &zoomTemple},
        {"zoomCross", &zoomCross},
        {"viaTemple2", &viaTemple2},
        {"viaTemple1", &viaTemple1},
        {"camTemple", &camTemple},
        {"zoomLever", &zoomLever},
        {"zoomDoor", &zoomDoor},
        {"camPuzzle", &camPuzzle},
        {"camHint", &camHint},
        {"camLever", &camLever},
        {"camCross", &camCross},
        {"Cube", &Cube},
        {"BridgeSegment_1", &BridgeSegment_1},
        {"BridgeSegment_1.BridgeSegment_0", &BridgeSegment_0},
        {"BridgeSegment_1.BridgeSegment_2", &BridgeSegment_2},
        {"camDoor", &camDoor},
        {"camMain", &camMain},
        {"pot31_3", &pot31_3},
        {"interiorRoomTall", &interiorRoomTall},
        {"PuzzleStandR", &PuzzleStandR},
        {"PuzzleStandR.PuzzleSlabR", &PuzzleSlabR},
        {"PuzzleStandR.PuzzleSlabR.note3", &note3},
        {"PuzzleStandR.PuzzleSlabR.Panel", &Panel},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_08", &ButtonBase_08},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_08.Button_08", &Button_08},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_05", &ButtonBase_05},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_05.Button_05", &Button_05},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_02", &ButtonBase_02},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_02.Button_02", &Button_02},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_11", &ButtonBase_11},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_11.Button_11", &Button_11},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_06", &ButtonBase_06},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_06.Button_06", &Button_06},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_03", &ButtonBase_03},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_03.Button_03", &Button_03},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_00", &ButtonBase_00},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_00.Button_00", &Button_00},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_09", &ButtonBase_09},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_09.Button_09", &Button_09},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_10", &ButtonBase_10},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_10.Button_10", &Button_10},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_01", &ButtonBase_01},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_01.Button_01", &Button_01},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_04", &ButtonBase_04},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_04.Button_04", &Button_04},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_07", &ButtonBase_07},
        {"PuzzleStandR.PuzzleSlabR.Panel.ButtonBase_07.Button_07", &Button_07},
        {"PuzzleStandR.PuzzleSlabR.note1", &note1},
        {"Portal", &Portal},
        {"Portal.PortalKeyPickup", &PortalKeyPickup},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"HintSlab", &HintSlab},
        {"HintSlab.HintSlabPanel", &HintSlabPanel},
        {"pottedPlantAlt1", &pottedPlantAlt1},
        {"pottedPlantAlt2", &pottedPlantAlt2},
        {"Crystal", &Crystal},
        {"CrystalPile", &CrystalPile},
        {"CrystalPile2", &CrystalPile2},
    };
    // The table is static and outlives this call, so the result stays valid even if it refers to
    // the rows.
    return Bindings(table);
}();

void LevelBase171::initLevel() {
    // The lists below would be filled with stale or null pointers if this came after them. Since
    // they are assigned and not appended to, running the method again leaves no duplicates.
    registerElements(bindings);
    // Sorted by number, unlike the table, which starts with 08 and 05. The level compares this
    // list with its patterns by position: entry 3 of buttonsCorrect is 1 and belongs to Button_03.
    // Another order would change the solution.
    Button_List = {Button_00, Button_01, Button_02, Button_03, Button_04, Button_05,
                   Button_06, Button_07, Button_08, Button_09, Button_10, Button_11};
    // The list is flat, though the segments are nested in threes: 1 carries 0 and 2, 4 carries 3
    // and 5, and 7 carries 6 and 8. The level stamps the whole list and then checks
    // BridgeSegment_0 alone, which therefore must stay in it.
    BridgeSegment_List = {BridgeSegment_0, BridgeSegment_1, BridgeSegment_2, BridgeSegment_3, BridgeSegment_4,
                          BridgeSegment_5, BridgeSegment_6, BridgeSegment_7, BridgeSegment_8};
    // Whole pots only. Their pieces are in the lists named after each pot.
    PotList = {Pot10, Pot20, Pot30};
    // Spelled with a small p, this piece belongs to no pot in PotList and has a list of its own.
    pot31_List = {pot31_3};
    // Only names with a number are gathered, so the plain DoorFooter is not in here.
    DoorFooterList = {DoorFooter1};
    // The numbers start at 1, so position 0 holds pottedPlantAlt1.
    pottedPlantAltList = {pottedPlantAlt1, pottedPlantAlt2};
    leverList = {lever0};
    viaTempleList = {viaTemple1, viaTemple2};
    // This is the temple's door, which the buttons open. The Door that the player pulls has no
    // number and must be used by its own pointer.
    DoorList = {Door1};
    // Pot30_1 hangs on Pot30_0, while the other pieces hang on the pot itself. Moving every piece
    // in this list would thus move Pot30_1 twice.
    Pot30_List = {Pot30_0, Pot30_1, Pot30_2, Pot30_3, Pot30_4, Pot30_5, Pot30_6, Pot30_7, Pot30_8, Pot30_9};
    // CrystalPile without a number is left out, as with the doors.
    CrystalPileList = {CrystalPile2};
    leverBaseList = {leverBase0};
    Pot20_List = {Pot20_0, Pot20_1, Pot20_2, Pot20_3};
    Pot10_List = {Pot10_0, Pot10_1, Pot10_2, Pot10_3, Pot10_4, Pot10_5, Pot10_6};
    // In the same order as Button_List, so the same position in both gives a button and the base
    // that carries it.
    ButtonBase_List = {ButtonBase_00, ButtonBase_01, ButtonBase_02, ButtonBase_03, ButtonBase_04, ButtonBase_05,
                       ButtonBase_06, ButtonBase_07, ButtonBase_08, ButtonBase_09, ButtonBase_10, ButtonBase_11};
    // The knob that is dragged, not the part that turns: leverRotator has no number and is in no
    // list.
    leverTargetList = {leverTarget0};
    // All three notes, though they hang in different places: note1 and note3 on the puzzle slab,
    // note2 directly in the scene.
    noteList = {note1, note2, note3};
}

} // namespace tolvane
