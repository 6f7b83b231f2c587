/*
 * Connects the yard's scene objects to static pointers and sorts the numbered ones into lists. The
 * table pairs a scene path with the address of a pointer, so one registration call can reach them
 * all without naming them again. initLevel runs that registration and then builds the lists from
 * the filled pointers. An object without a number at the end of its name is reached through its
 * own pointer alone, while a numbered one can be reached through its pointer or its list. Level
 * code should touch neither before initLevel has returned.
 */
#include "levels/episode6/170/LevelBase170.h"

namespace tolvane {

// Built by a lambda that is called on the spot, so the table stays local to the initialiser and
// the finished Bindings can be const. Only addresses are taken here; the pointers themselves need
// not hold anything yet.
const Bindings LevelBase170::bindings = [] {
    // A path names the parents first, joined by dots, and its last part is normally the pointer's
    // name: Pot33.Pot33_0 goes to Pot33_0. keyPickUp1 is the exception. It occurs under six puzzle
    // stands, so the last part alone would clash, and its pointers spell out the whole path with
    // underscores for dots, as in PuzzleStand_005_PuzzleSlab_005_keyPickUp1. The text must match
    // the name the scene gives the object, so a rename there needs the same change here. The rows
    // are static so that they outlive the lambda.
    static constexpr Binding table[] = {
        {"pottedPlantBackup3", &pottedPlantBackup3},
        {"pottedPlantBackup2", &pottedPlantBackup2},
        {"pottedPlantBackup1", &pottedPlantBackup1},
        {"pottedPlantBackup0", &pottedPlantBackup0},
        {"PortalOld", &PortalOld},
        {"Portal222", &Portal222},
        {"TempleRoof2Emission", &TempleRoof2Emission},
        {"TempleEntranceEmission", &TempleEntranceEmission},
        {"TempleRoof1Emission", &TempleRoof1Emission},
        {"HouseEntranceEmission", &HouseEntranceEmission},
        {"Portal2", &Portal2},
        {"PuzzleStand.005.PuzzleSlab.005.keyPickUp1", &PuzzleStand_005_PuzzleSlab_005_keyPickUp1},
        {"PuzzleStand.004.PuzzleSlab.004.keyPickUp1", &PuzzleStand_004_PuzzleSlab_004_keyPickUp1},
        {"PuzzleStand.002.PuzzleSlab.002.keyPickUp1", &PuzzleStand_002_PuzzleSlab_002_keyPickUp1},
        {"PuzzleStand.003.PuzzleSlab.003.keyPickUp1", &PuzzleStand_003_PuzzleSlab_003_keyPickUp1},
        {"PuzzleStand.001.PuzzleSlab.001.keyPickUp1", &PuzzleStand_001_PuzzleSlab_001_keyPickUp1},
        {"TempleWall", &TempleWall},
        {"Pot33", &Pot33},
        {"Pot33.Pot33_0", &Pot33_0},
        {"Pot33.Pot33_1", &Pot33_1},
        {"Pot33.Pot33_2", &Pot33_2},
        {"Pot33.Pot33_3", &Pot33_3},
        {"Pot33.Pot33_4", &Pot33_4},
        {"Pot33.Pot33_5", &Pot33_5},
        {"Pot33.Pot33_6", &Pot33_6},
        {"Pot33.Pot33_7", &Pot33_7},
        {"Pot33.Pot33_8", &Pot33_8},
        {"Pot23", &Pot23},
        {"Pot23.Pot23_0", &Pot23_0},
        {"Pot23.Pot23_1", &Pot23_1},
        {"Pot23.Pot23_2", &Pot23_2},
        {"Pot23.Pot23_3", &Pot23_3},
        {"Pot13", &Pot13},
        {"Pot13.Pot13_0", &Pot13_0},
        {"Pot13.Pot13_1", &Pot13_1},
        {"Pot13.Pot13_2", &Pot13_2},
        {"Pot13.Pot13_3", &Pot13_3},
        {"Pot13.Pot13_4", &Pot13_4},
        {"Pot13.Pot13_5", &Pot13_5},
        {"Pot13.Pot13_6", &Pot13_6},
        {"Pot12", &Pot12},
        {"Pot12.Pot12_0", &Pot12_0},
        {"Pot12.Pot12_1", &Pot12_1},
        {"Pot12.Pot12_2", &Pot12_2},
        {"Pot12.Pot12_3", &Pot12_3},
        {"Pot12.Pot12_4", &Pot12_4},
        {"Pot12.Pot12_5", &Pot12_5},
        {"Pot12.Pot12_6", &Pot12_6},
        {"Pot22", &Pot22},
        {"Pot22.Pot22_0", &Pot22_0},
        {"Pot22.Pot22_1", &Pot22_1},
        {"Pot22.Pot22_2", &Pot22_2},
        {"Pot22.Pot22_3", &Pot22_3},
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
        {"Pot21", &Pot21},
        {"Pot21.Pot21_0", &Pot21_0},
        {"Pot21.Pot21_1", &Pot21_1},
        {"Pot21.Pot21_2", &Pot21_2},
        {"Pot21.Pot21_3", &Pot21_3},
        {"Pot11", &Pot11},
        {"Pot11.Pot11_0", &Pot11_0},
        {"Pot11.Pot11_1", &Pot11_1},
        {"Pot11.Pot11_2", &Pot11_2},
        {"Pot11.Pot11_3", &Pot11_3},
        {"Pot11.Pot11_4", &Pot11_4},
        {"Pot11.Pot11_5", &Pot11_5},
        {"Pot11.Pot11_6", &Pot11_6},
        {"pottedPlantAlt2", &pottedPlantAlt2},
        {"pottedPlantAlt1", &pottedPlantAlt1},
        {"pottedPlantAlt0", &pottedPlantAlt0},
        {"Flower3", &Flower3},
        {"Flower2", &Flower2},
        {"CrystalPile2", &CrystalPile2},
        {"SlatedRock2", &SlatedRock2},
        {"pedestalShort0", &pedestalShort0},
        {"pottedPlant0", &pottedPlant0},
        {"pottedPlant1", &pottedPlant1},
        {"pottedPlant2", &pottedPlant2},
        {"keyBaseStand0", &keyBaseStand0},
        {"keyBaseStand0.keyBase0", &keyBase0},
        {"keyBaseStand0.keyBase0.keyPlaced0", &keyPlaced0},
        {"table0", &table0},
        {"pedestal0", &pedestal0},
        {"pedestalTall0", &pedestalTall0},
        {"interiorWall", &interiorWall},
        {"camMain", &camMain},
        {"leverBase0", &leverBase0},
        {"leverBase0.leverRotator", &leverRotator},
        {"leverBase0.leverRotator.leverTarget0", &leverTarget0},
        {"leverBase0.leverRotator.lever0", &lever0},
        {"SpinnerWheel0", &SpinnerWheel0},
        {"SpinnerWheel0.SpinnerHandle0", &SpinnerHandle0},
        {"HandlePickUp0", &HandlePickUp0},
        {"BigCliff2", &BigCliff2},
        {"BigCliff1", &BigCliff1},
        {"Crystal", &Crystal},
        {"CrystalPile", &CrystalPile},
        {"Portal", &Portal},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.camThroughPortal", &camThroughPortal},
        {"Portal.camPortal", &camPortal},
        {"HintSlab", &HintSlab},
        {"PuzzleStand", &PuzzleStand},
        {"PuzzleStand.camPuzzle", &camPuzzle},
        {"PuzzleStand.PuzzleDoor", &PuzzleDoor},
        {"PuzzleStand.PuzzleDoor.keyBase1", &keyBase1},
        {"PuzzleStand.PuzzleDoor.keyBase1.keyPlaced1", &keyPlaced1},
        {"PuzzleStand.PuzzleSlab", &PuzzleSlab},
        {"PuzzleStand.PuzzleSlab.keyPickUp1", &PuzzleStand_PuzzleSlab_keyPickUp1},
        {"PuzzleStand.PuzzleSlab.panel", &panel},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame4", &buttonFrame4},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame4.button4", &button4},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame2", &buttonFrame2},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame2.button2", &button2},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame0", &buttonFrame0},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame0.button0", &button0},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame6", &buttonFrame6},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame6.button6", &button6},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame8", &buttonFrame8},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame8.button8", &button8},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame9", &buttonFrame9},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame9.button9", &button9},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame7", &buttonFrame7},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame7.button7", &button7},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame1", &buttonFrame1},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame1.button1", &button1},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame3", &buttonFrame3},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame3.button3", &button3},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame5", &buttonFrame5},
        {"PuzzleStand.PuzzleSlab.panel.buttonFrame5.button5", &button5},
        {"Rock", &Rock},
        {"SlatedRock", &SlatedRock},
        {"Flower", &Flower},
        {"SteamMound2", &SteamMound2},
        {"SteamMound3", &SteamMound3},
        {"SteamMound1", &SteamMound1},
        {"Divider", &Divider},
        {"Temple", &Temple},
        {"interiorRoomTall", &interiorRoomTall},
        {"PillarL", &PillarL},
        {"PillarM", &PillarM},
        {"PillarS", &PillarS},
        {"Tree", &Tree},
        {"Tree2", &Tree2},
        {"Tree3", &Tree3},
        {"DoorFooter", &DoorFooter},
        {"DoorFooter.Door2", &Door2},
        {"DoorFooter.Door1", &Door1},
        {"HouseEntrance", &HouseEntrance},
        {"TempleRoof1", &TempleRoof1},
        {"TempleEntrance", &TempleEntrance},
        {"TempleRoof2", &TempleRoof2},
        {"Pot10", &Pot10},
        {"Pot10.Pot10_0", &Pot10_0},
        {"Pot10.Pot10_1", &Pot10_1},
        {"Pot10.Pot10_2", &Pot10_2},
        {"Pot10.Pot10_3", &Pot10_3},
        {"Pot10.Pot10_4", &Pot10_4},
        {"Pot10.Pot10_5", &Pot10_5},
        {"Pot10.Pot10_6", &Pot10_6},
        {"Pot20", &Pot20},
        {"Pot20.Pot20_0", &Pot20_0},
        {"Pot20.Pot20_1", &Pot20_1},
        {"Pot20.Pot20_2", &Pot20_2},
        {"Pot20.Pot20_3", &Pot20_3},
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
        {"Wall", &Wall},
        {"note1", &note1},
        {"note2", &note2},
    };
    // The table's length comes from its rows, so a new object needs a row and a pointer but no
    // count to keep in step.
    return Bindings(table);
}();

// Each list is assigned whole rather than added to, so a repeated call sets it anew instead of
// lengthening it. The assignments do not depend on one another and may stand in any order, as long
// as they all follow the registration. Within a list the order does matter, since it decides which
// index an object gets: the members run by rising number, whatever their order in the table.
void LevelBase170::initLevel() {
    // The lists below take the pointers' present values. Built before this call, they would hold
    // whatever the pointers held earlier, which is null on a first run, and filling the pointers
    // afterwards would not mend them.
    registerElements(bindings);
    // The six keyPickUp1 objects do not share a list. Each stand's path counts as a family of its
    // own, so there are six lists of one, and index 0 holds the object numbered 1.
    PuzzleStand_003_PuzzleSlab_003_keyPickUpList = {PuzzleStand_003_PuzzleSlab_003_keyPickUp1};
    // The plain SlatedRock has no number and stays out, so index 0 is SlatedRock2. Flower,
    // CrystalPile and Tree are treated the same way: their lists begin at number 2, and a loop
    // over one misses the unnumbered object.
    SlatedRockList = {SlatedRock2};
    FlowerList = {Flower2, Flower3};
    pedestalShortList = {pedestalShort0};
    CrystalPileList = {CrystalPile2};
    // The underscore before List belongs to the family name: Pot23_List holds the parts Pot23_0 to
    // Pot23_3, while the pot Pot23 itself is in PotList.
    Pot23_List = {Pot23_0, Pot23_1, Pot23_2, Pot23_3};
    PuzzleStand_002_PuzzleSlab_002_keyPickUpList = {PuzzleStand_002_PuzzleSlab_002_keyPickUp1};
    // Numbered from 1, so the index is one less than the number: Door2 is at index 1. DoorFooter,
    // their parent, is in no list.
    DoorList = {Door1, Door2};
    Pot32_List = {Pot32_0, Pot32_1, Pot32_2, Pot32_3, Pot32_4, Pot32_5, Pot32_6, Pot32_7, Pot32_8};
    SpinnerHandleList = {SpinnerHandle0};
    // There is no Pot30_1, and the list closes the gap instead of leaving a null in it. Index 0 is
    // still Pot30_0, but from there the index lags the number by one: index 1 is Pot30_2 and index
    // 8 is Pot30_9. The other pots' part lists have no gap, so there index and number agree.
    Pot30_List = {Pot30_0, Pot30_2, Pot30_3, Pot30_4, Pot30_5, Pot30_6, Pot30_7, Pot30_8, Pot30_9};
    tableList = {table0};
    PuzzleStand_PuzzleSlab_keyPickUpList = {PuzzleStand_PuzzleSlab_keyPickUp1};
    PuzzleStand_004_PuzzleSlab_004_keyPickUpList = {PuzzleStand_004_PuzzleSlab_004_keyPickUp1};
    // Index and number agree from 0 to 9, though the table has the frames in another order.
    // buttonList below runs the same way, and the paths put button4 inside buttonFrame4, so one
    // index serves for a frame and its button.
    buttonFrameList = {buttonFrame0, buttonFrame1, buttonFrame2, buttonFrame3, buttonFrame4,
                       buttonFrame5, buttonFrame6, buttonFrame7, buttonFrame8, buttonFrame9};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2, Pot31_3, Pot31_4, Pot31_5, Pot31_6, Pot31_7, Pot31_8};
    Pot33_List = {Pot33_0, Pot33_1, Pot33_2, Pot33_3, Pot33_4, Pot33_5, Pot33_6, Pot33_7, Pot33_8};
    // The two bases have different parents: keyBase0 sits on keyBaseStand0, keyBase1 on the
    // PuzzleDoor of PuzzleStand. keyPlacedList follows the same order, so index 1 in both means
    // the door's base and the key within it.
    keyBaseList = {keyBase0, keyBase1};
    SpinnerWheelList = {SpinnerWheel0};
    // The numbers are not consecutive, so Portal222 is at index 1. Portal and PortalOld do not end
    // in a number and are reached only by their own pointers.
    PortalList = {Portal2, Portal222};
    // leverList and leverTargetList match this list by index. The leverRotator between base and
    // lever has no number, and so no list.
    leverBaseList = {leverBase0};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2, Pot11_3, Pot11_4, Pot11_5, Pot11_6};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2, Pot12_3, Pot12_4, Pot12_5, Pot12_6};
    leverList = {lever0};
    pottedPlantAltList = {pottedPlantAlt0, pottedPlantAlt1, pottedPlantAlt2};
    keyPlacedList = {keyPlaced0, keyPlaced1};
    keyBaseStandList = {keyBaseStand0};
    Pot22_List = {Pot22_0, Pot22_1, Pot22_2, Pot22_3};
    PuzzleStand_005_PuzzleSlab_005_keyPickUpList = {PuzzleStand_005_PuzzleSlab_005_keyPickUp1};
    pedestalTallList = {pedestalTall0};
    noteList = {note1, note2};
    // The two roofs' Emission objects are left out, because their names do not end in the number.
    // They are separate top-level objects in the table, not children of the roofs, so a change
    // made by looping over this list must be made to them separately.
    TempleRoofList = {TempleRoof1, TempleRoof2};
    pedestalList = {pedestal0};
    Pot20_List = {Pot20_0, Pot20_1, Pot20_2, Pot20_3};
    SteamMoundList = {SteamMound1, SteamMound2, SteamMound3};
    Pot13_List = {Pot13_0, Pot13_1, Pot13_2, Pot13_3, Pot13_4, Pot13_5, Pot13_6};
    pottedPlantList = {pottedPlant0, pottedPlant1, pottedPlant2};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    TreeList = {Tree2, Tree3};
    HandlePickUpList = {HandlePickUp0};
    // Whole pots only, in three rows of four, so a pot's index is (first digit - 1) * 4 + second
    // digit: Pot22 is at 1 * 4 + 2 = 6. The first digit also tells the number of parts: seven for
    // Pot10 to Pot13, four for Pot20 to Pot23, nine for Pot30 to Pot33. Adding or dropping a pot
    // in the middle shifts the index of those after it.
    PotList = {Pot10, Pot11, Pot12, Pot13, Pot20, Pot21, Pot22, Pot23, Pot30, Pot31, Pot32, Pot33};
    PuzzleStand_001_PuzzleSlab_001_keyPickUpList = {PuzzleStand_001_PuzzleSlab_001_keyPickUp1};
    BigCliffList = {BigCliff1, BigCliff2};
    // Numbered from 0, so index and number agree. The Backup, Alt and plain potted plants are
    // three separate families, and a loop over one list does not reach the others.
    pottedPlantBackupList = {pottedPlantBackup0, pottedPlantBackup1, pottedPlantBackup2, pottedPlantBackup3};
    Pot10_List = {Pot10_0, Pot10_1, Pot10_2, Pot10_3, Pot10_4, Pot10_5, Pot10_6};
    leverTargetList = {leverTarget0};
    // Must stay in step with buttonFrameList: a button put in or left out here alone would pair
    // the later ones with the wrong frames.
    buttonList = {button0, button1, button2, button3, button4, button5, button6, button7, button8, button9};
}

} // namespace tolvane
