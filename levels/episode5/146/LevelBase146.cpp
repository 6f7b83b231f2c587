/*
 * Ties the level's static element pointers to the named objects of the scene and groups them into
 * ordered lists. A constant table pairs each object's dotted path with the address of its pointer;
 * `initLevel` hands that table to the registration and then has `buildLists` fill the lists from
 * the pointers. Two orders therefore live side by side: the table's, which the save depends on,
 * and the lists', by which code arrays such as `stairsUpCorrect` are matched to elements. Changing
 * one does not change the other.
 */
#include "levels/episode5/146/LevelBase146.h"

namespace tolvane {

// Each entry holds the address of a pointer, not its value, so the table can be built while the
// pointers are still null. A dot in a path steps down to a child:
// `stair2Step0.handleFrame.handlePlaced` lies two levels under the step. A parent's entry stands
// before those of its children, and a new entry should keep to that.
const Bindings LevelBase146::bindings = [] {
    // The third page is bound before the first and the lamps of each frame out of their numbers' order, and the save
    // keeps that order; the lists run by number, which the rules go by.
    static constexpr Binding table[] = {
        {"note3", &note3},
        {"note3Door", &note3Door},
        {"note1Target", &note1Target},
        {"I2puzzle", &I2puzzle},
        {"I2puzzle.I2rotator0", &I2rotator0},
        {"I2puzzle.I2rotator1", &I2rotator1},
        {"I2puzzle.I2rotator2", &I2rotator2},
        {"I2puzzle.I2rotator3", &I2rotator3},
        {"I2puzzle.I2puzzleDoor", &I2puzzleDoor},
        {"note1", &note1},
        {"camIntro", &camIntro},
        {"stair3Step0", &stair3Step0},
        {"stair3Step1", &stair3Step1},
        {"stair3Step2", &stair3Step2},
        {"stair3Step3", &stair3Step3},
        {"note2Rock0", &note2Rock0},
        {"note2Rock1", &note2Rock1},
        {"stair2Step0", &stair2Step0},
        {"stair2Step0.handleTarget", &handleTarget},
        {"stair2Step0.handleFrame", &handleFrame},
        {"stair2Step0.handleFrame.handlePlaced", &handlePlaced},
        {"stair2Step1", &stair2Step1},
        {"stair2Step2", &stair2Step2},
        {"stair1Step1", &stair1Step1},
        {"stair1Step0", &stair1Step0},
        {"stair1Step0.stair1StepDoor", &stair1StepDoor},
        {"camThroughPortal", &camThroughPortal},
        {"camStairs1", &camStairs1},
        {"camPortal", &camPortal},
        {"zoomPortal", &zoomPortal},
        {"camP2cinema", &camP2cinema},
        {"P2frame", &P2frame},
        {"P2frame.P2highlight3", &P2highlight3},
        {"P2frame.P2highlight4", &P2highlight4},
        {"P2frame.P2highlight2", &P2highlight2},
        {"P2frame.P2highlight1", &P2highlight1},
        {"P2frame.P2highlight0", &P2highlight0},
        {"P2frame.P2empty7", &P2empty7},
        {"P2frame.P2empty6", &P2empty6},
        {"P2frame.P2empty5", &P2empty5},
        {"P2frame.P2empty4", &P2empty4},
        {"P2frame.P2empty3", &P2empty3},
        {"P2frame.P2empty2", &P2empty2},
        {"P2frame.P2empty1", &P2empty1},
        {"P2frame.P2empty0", &P2empty0},
        {"P2frame.P2knob", &P2knob},
        {"zoomP1", &zoomP1},
        {"camP1", &camP1},
        {"I3frame", &I3frame},
        {"I3frame.I3End", &I3End},
        {"I3frame.I3Hole", &I3Hole},
        {"I3frame.I3Start", &I3Start},
        {"I3frame.I3Rotator", &I3Rotator},
        {"I3frame.I3Ball0", &I3Ball0},
        {"camI1cinema", &camI1cinema},
        {"DoorFooter3", &DoorFooter3},
        {"DoorFooter3.Door2", &Door2},
        {"DoorFooter3.Door2.I4frame", &I4frame},
        {"DoorFooter3.Door2.I4frame.I4End2", &I4End2},
        {"DoorFooter3.Door2.I4frame.I4End1", &I4End1},
        {"DoorFooter3.Door2.I4frame.I4Start1", &I4Start1},
        {"DoorFooter3.Door2.I4frame.I4Start2", &I4Start2},
        {"DoorFooter3.Door2.I4frame.I4Ball2", &I4Ball2},
        {"DoorFooter3.Door2.I4frame.I4Ball1", &I4Ball1},
        {"DoorFooter3.Door2.I4frame.I4Ball0", &I4Ball0},
        {"DoorFooter3.Door2.I4frame.I4Rotator", &I4Rotator},
        {"DoorFooter3.Door2.I4frame.I4End0", &I4End0},
        {"DoorFooter3.Door2.I4frame.I4Hole", &I4Hole},
        {"DoorFooter3.Door2.I4frame.I4Start0", &I4Start0},
        {"P1frame", &P1frame},
        {"P1frame.P1highlight1", &P1highlight1},
        {"P1frame.P1highlight2", &P1highlight2},
        {"P1frame.P1highlight0", &P1highlight0},
        {"P1frame.P1empty4", &P1empty4},
        {"P1frame.P1empty3", &P1empty3},
        {"P1frame.P1empty2", &P1empty2},
        {"P1frame.P1empty1", &P1empty1},
        {"P1frame.P1empty0", &P1empty0},
        {"P1frame.P1knob", &P1knob},
        {"viaP3_0", &viaP3_0},
        {"viaPlateau2_0", &viaPlateau2_0},
        {"zoomI2", &zoomI2},
        {"camI2", &camI2},
        {"stair1Step3", &stair1Step3},
        {"stair1Step3.I2hintSlider", &I2hintSlider},
        {"stair1Step2", &stair1Step2},
        {"viaMain0", &viaMain0},
        {"pool", &pool},
        {"zoomPlateau3", &zoomPlateau3},
        {"zoomP3", &zoomP3},
        {"zoomP2", &zoomP2},
        {"zoomP2hint", &zoomP2hint},
        {"zoomStairs3", &zoomStairs3},
        {"zoomI3", &zoomI3},
        {"zoomI4", &zoomI4},
        {"zoomStairs2", &zoomStairs2},
        {"zoomPlateau2", &zoomPlateau2},
        {"zoomI1", &zoomI1},
        {"zoomStairs1", &zoomStairs1},
        {"camP3", &camP3},
        {"camStairs3", &camStairs3},
        {"camP2hint", &camP2hint},
        {"camP2", &camP2},
        {"camPlateau3", &camPlateau3},
        {"camStairs2", &camStairs2},
        {"camI3", &camI3},
        {"camI4", &camI4},
        {"Temple2", &Temple2},
        {"slabI3", &slabI3},
        {"Temple1", &Temple1},
        {"camPlateau2", &camPlateau2},
        {"camI1", &camI1},
        {"slabP2hint", &slabP2hint},
        {"slabP2", &slabP2},
        {"slabI1", &slabI1},
        {"slabI1.I1frame", &I1frame},
        {"slabI1.I1frame.I1Slider10", &I1Slider10},
        {"slabI1.I1frame.I1Slider11", &I1Slider11},
        {"slabI1.I1frame.I1Slider12", &I1Slider12},
        {"slabI1.I1frame.I1Slider13", &I1Slider13},
        {"Cube", &Cube},
        {"water", &water},
        {"camMain", &camMain},
        {"Portal", &Portal},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"DoorFooter2", &DoorFooter2},
        {"DoorFooter2.Door3", &Door3},
        {"DoorFooter2.Door3.P3frame", &P3frame},
        {"DoorFooter2.Door3.P3frame.P3highlight6", &P3highlight6},
        {"DoorFooter2.Door3.P3frame.P3highlight5", &P3highlight5},
        {"DoorFooter2.Door3.P3frame.P3highlight4", &P3highlight4},
        {"DoorFooter2.Door3.P3frame.P3highlight3", &P3highlight3},
        {"DoorFooter2.Door3.P3frame.P3highlight1", &P3highlight1},
        {"DoorFooter2.Door3.P3frame.P3highlight0", &P3highlight0},
        {"DoorFooter2.Door3.P3frame.P3empty8", &P3empty8},
        {"DoorFooter2.Door3.P3frame.P3knob", &P3knob},
        {"DoorFooter2.Door3.P3frame.P3empty0", &P3empty0},
        {"DoorFooter2.Door3.P3frame.P3empty1", &P3empty1},
        {"DoorFooter2.Door3.P3frame.P3empty2", &P3empty2},
        {"DoorFooter2.Door3.P3frame.P3empty3", &P3empty3},
        {"DoorFooter2.Door3.P3frame.P3empty4", &P3empty4},
        {"DoorFooter2.Door3.P3frame.P3empty5", &P3empty5},
        {"DoorFooter2.Door3.P3frame.P3empty6", &P3empty6},
        {"DoorFooter2.Door3.P3frame.P3empty7", &P3empty7},
        {"PuzzleSlabInside", &PuzzleSlabInside},
        {"PuzzleSlabInside.PuzzleSlabInsideDoor", &PuzzleSlabInsideDoor},
        {"handlePickup", &handlePickup},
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
        {"leaves2", &leaves2},
        {"note2", &note2},
        {"PortalKeyPickup", &PortalKeyPickup},
    };
    // The table has static storage, so its entries outlive this call; an ordinary local array
    // would be gone once the lambda returned.
    return Bindings(table);
}();

// Has to run before any rule reads a pointer or a list, since until then the pointers are null and
// the lists empty.
void LevelBase146::initLevel() {
    registerElements(bindings);
    // Comes second because the lists are filled from what the pointers hold at this moment; built
    // before the registration, they would be filled from null pointers.
    buildLists();
}

// Assigns each list whole instead of appending, so a second call leaves no duplicates. Positions
// count from 0 whatever the names' numbers are, so a family that starts at 1 is off by one, and
// one with gaps has no fixed offset at all.
void LevelBase146::buildLists() {
    zoomPList = {zoomP1, zoomP2, zoomP3};
    // From the lowest step to the highest: the scene lets them rise by 3, 6 and 9. The first also
    // carries the handle's frame and target.
    stair2StepList = {stair2Step0, stair2Step1, stair2Step2};
    P3emptyList = {P3empty0, P3empty1, P3empty2, P3empty3, P3empty4, P3empty5, P3empty6, P3empty7, P3empty8};
    // Holds just the two parts without a letter, so position 1 is part 7. The lists of the other
    // barrels are made the same way.
    barrel21_List = {barrel21_0, barrel21_7};
    P1highlightList = {P1highlight0, P1highlight1, P1highlight2};
    barrel14_List = {barrel14_0, barrel14_7};
    // Position for position the partner of `zoomIList`: index 2 is `camI3` here and `zoomI3`
    // there. `camI1cinema` stays out, as it would shift that pairing.
    camIList = {camI1, camI2, camI3, camI4};
    // A list of one, so number 2 stands at index 0; `slabP2hint` is not part of the family.
    slabPList = {slabP2};
    viaP3_List = {viaP3_0};
    // Starts at plateau 2, so the index is the number less 2, in step with `camPlateauList`.
    zoomPlateauList = {zoomPlateau2, zoomPlateau3};
    // Shares its index with `I4BallList` and `I4StartList`: entry i of each belongs to ball i, as
    // do entries i of `rotatorPuzzlePhase2` and `rotatorPuzzleCurrent2`. Reordering one alone
    // would send a ball to another's end, and the ends lie at different depths, 2.5, 3.3 and 4.1
    // behind the hole.
    I4EndList = {I4End0, I4End1, I4End2};
    I4BallList = {I4Ball0, I4Ball1, I4Ball2};
    viaMainList = {viaMain0};
    viaPlateau2_List = {viaPlateau2_0};
    P1emptyList = {P1empty0, P1empty1, P1empty2, P1empty3, P1empty4};
    P2emptyList = {P2empty0, P2empty1, P2empty2, P2empty3, P2empty4, P2empty5, P2empty6, P2empty7};
    // Index 0 is the rock that lies over the second page and can be pushed; index 1 stands beside
    // it and takes no touch.
    note2RockList = {note2Rock0, note2Rock1};
    // The table binds step 1 before step 0 and step 3 before step 2; here they run upwards.
    // Raised, their tops stand at 2.4, 4.8, 7.2 and 9.6. The first carries the vault's door and
    // the last the hint slider.
    stair1StepList = {stair1Step0, stair1Step1, stair1Step2, stair1Step3};
    P2highlightList = {P2highlight0, P2highlight1, P2highlight2, P2highlight3, P2highlight4};
    TempleList = {Temple1, Temple2};
    barrel24_List = {barrel24_0, barrel24_7};
    // Puts the first page at index 0, although the table binds the third page first.
    noteList = {note1, note2, note3};
    barrel22_List = {barrel22_0, barrel22_7};
    // The numbers jump from 12 to 14 and from 14 to 21, so index 2 is `barrel14` and index 3 is
    // `barrel21`; look a barrel up by its pointer, not by arithmetic on its number.
    barrelList = {barrel11, barrel12, barrel14, barrel21, barrel22, barrel23, barrel24};
    leavesList = {leaves2};
    // Does not pair by index with `DoorFooterList`: `Door2`, at 0 here, hangs under `DoorFooter3`,
    // at 1 there, and `Door3` under `DoorFooter2`.
    DoorList = {Door2, Door3};
    // The order in which `stairsUnderCorrect` is read: 5, 5, 2, 0 are the stops of rotators 0 to
    // 3. The scene sets the drums and the cells of their figure from left to right in the same
    // order.
    I2rotatorList = {I2rotator0, I2rotator1, I2rotator2, I2rotator3};
    camPlateauList = {camPlateau2, camPlateau3};
    barrel23_List = {barrel23_0, barrel23_7};
    zoomStairsList = {zoomStairs1, zoomStairs2, zoomStairs3};
    zoomIList = {zoomI1, zoomI2, zoomI3, zoomI4};
    barrel12_List = {barrel12_0, barrel12_7};
    stair3StepList = {stair3Step0, stair3Step1, stair3Step2, stair3Step3};
    I4StartList = {I4Start0, I4Start1, I4Start2};
    camPList = {camP1, camP2, camP3};
    // The numbers skip 2, so from there on the index is one less than the number: index 2 is
    // `P3highlight3` and index 5 is `P3highlight6`.
    P3highlightList = {P3highlight0, P3highlight1, P3highlight3, P3highlight4, P3highlight5, P3highlight6};
    I3BallList = {I3Ball0};
    // The order decides which way the flight goes. Index 0 is the rightmost slider, and the stops
    // 0, 1, 2, 3 raise the steps while 3, 2, 1, 0 lower them; with this list reversed, the setting
    // drawn for up would match the code for down.
    I1SliderList = {I1Slider10, I1Slider11, I1Slider12, I1Slider13};
    DoorFooterList = {DoorFooter2, DoorFooter3};
    barrel11_List = {barrel11_0, barrel11_7};
    // Holds slabs 1 and 3, so index 1 is `slabI3`.
    slabIList = {slabI1, slabI3};
    // Runs in step with `zoomStairsList`, one view for each flight.
    camStairsList = {camStairs1, camStairs2, camStairs3};
}

} // namespace tolvane
