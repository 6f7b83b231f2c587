/*
 * Ties the scene's object names to the static element pointers of level 11 and gathers those
 * pointers into lists. The table pairs a name with the address of a pointer, so it can be built
 * while the pointers are still null. Level11::init calls initLevel before anything else, which
 * registers the table and then fills the lists. The scene builder passes the same table to its
 * Scene, so a name spelled differently in the two places no longer meets its pointer.
 */
#include "levels/episode1/11/LevelBase11.h"

namespace tolvane {

// Built once during static initialisation by a lambda that is called on the spot. It reads no
// element pointer, only takes addresses, so the order in which the pointers get their values does
// not matter here. Code that runs during another file's static initialisation must not count on it
// being ready.
const Bindings LevelBase11::bindings = [] {
    // A dot separates a parent's name from its child's: "p4Door.Cube" is the Cube placed on
    // p4Door, and its pointer is the member Cube. The last part of each name is spelled like its
    // member. The array is static, so it outlives the lambda's call, and constexpr works because
    // the addresses of static members are constants.
    static constexpr Binding table[] = {
        {"note3", &note3},
        {"note2", &note2},
        {"camBuildingFiveTopVia", &camBuildingFiveTopVia},
        {"camBuildingOneTopVia", &camBuildingOneTopVia},
        {"camBuildingFourTopVia", &camBuildingFourTopVia},
        {"camBuildingTwoTopVia1", &camBuildingTwoTopVia1},
        {"camBuildingTwoTopVia2", &camBuildingTwoTopVia2},
        {"camBuildingThreeTopVia", &camBuildingThreeTopVia},
        {"r4", &r4},
        {"r4stand", &r4stand},
        {"r2", &r2},
        {"r3", &r3},
        {"testBend", &testBend},
        {"symHint", &symHint},
        {"Plane", &Plane},
        {"water", &water},
        {"p4c5", &p4c5},
        {"buildingFiveEnterZoom", &buildingFiveEnterZoom},
        {"buildingThreeEnterZoom", &buildingThreeEnterZoom},
        {"buildingTwoEnterZoom", &buildingTwoEnterZoom},
        {"buildingFourEnterZoom", &buildingFourEnterZoom},
        {"buildingOneEnterZoom", &buildingOneEnterZoom},
        {"leftMidZoom", &leftMidZoom},
        {"midRightDownZoom", &midRightDownZoom},
        {"rightMidZoom", &rightMidZoom},
        {"buildingFiveZoom", &buildingFiveZoom},
        {"buildingTwoZoom", &buildingTwoZoom},
        {"buildingFourZoom", &buildingFourZoom},
        {"buildingOneZoom", &buildingOneZoom},
        {"buildingThreeZoom", &buildingThreeZoom},
        {"middleZoom", &middleZoom},
        {"p3c4", &p3c4},
        {"p3c5", &p3c5},
        {"p2c2", &p2c2},
        {"p2c1", &p2c1},
        {"p2c5", &p2c5},
        {"p2c4", &p2c4},
        {"rockSymbol", &rockSymbol},
        {"p4c4", &p4c4},
        {"p4c2", &p4c2},
        {"p4c1", &p4c1},
        {"p1c5", &p1c5},
        {"p1c4", &p1c4},
        {"p1c2", &p1c2},
        {"p1c1", &p1c1},
        {"p3c2", &p3c2},
        {"p3c1", &p3c1},
        {"camRightMid", &camRightMid},
        {"camMidRightDownUnder", &camMidRightDownUnder},
        {"camLeftMid", &camLeftMid},
        {"laser4", &laser4},
        {"laser3", &laser3},
        {"laser2", &laser2},
        {"Cylinder", &Cylinder},
        {"camBuildingThreeTop", &camBuildingThreeTop},
        {"Icosphere", &Icosphere},
        {"camMiddle", &camMiddle},
        {"flap", &flap},
        {"camBuildingThree", &camBuildingThree},
        {"camBuildingTwo", &camBuildingTwo},
        {"camBuildingTwoTop", &camBuildingTwoTop},
        {"camBuildingFourTop", &camBuildingFourTop},
        {"camBuildingFour", &camBuildingFour},
        {"p5Door", &p5Door},
        {"camBuildingFiveTop", &camBuildingFiveTop},
        {"camBuildingFive", &camBuildingFive},
        {"camBuildingOne", &camBuildingOne},
        {"camBuildingOneTop", &camBuildingOneTop},
        {"floorInner10", &floorInner10},
        {"p1Door", &p1Door},
        {"p3Door", &p3Door},
        {"p2Door", &p2Door},
        {"p4Door", &p4Door},
        {"p4Door.Cube", &Cube},
        {"laser1", &laser1},
        {"pot5", &pot5},
        {"pot5.pot_5_3", &pot_5_3},
        {"pot5.pot_5_2", &pot_5_2},
        {"pot5.pot_5_1", &pot_5_1},
        {"pot4", &pot4},
        {"pot4.pot_4_3", &pot_4_3},
        {"pot4.pot_4_2", &pot_4_2},
        {"pot4.pot_4_4", &pot_4_4},
        {"pot4.pot_4_1", &pot_4_1},
        {"pot3", &pot3},
        {"pot3.pot_3_3", &pot_3_3},
        {"pot3.pot_3_1", &pot_3_1},
        {"pot3.pot_3_2", &pot_3_2},
        {"pot3.pot_3_4", &pot_3_4},
        {"portalGate", &portalGate},
        {"portalGate.camThroughPortal", &camThroughPortal},
        {"portalGate.chestKey", &chestKey},
        {"portalGate.placeKey", &placeKey},
        {"portalGate.portal", &portal},
        {"portalGate.portalEnergy", &portalEnergy},
        {"item_chestKeyFloor", &item_chestKeyFloor},
        {"laserOrigin", &laserOrigin},
        {"receiver", &receiver},
        {"pot11", &pot11},
        {"pot11.pot11_1", &pot11_1},
        {"pot11.pot11_2", &pot11_2},
        {"pot11.pot11_3", &pot11_3},
        {"pot9", &pot9},
        {"pot9.pot9_2", &pot9_2},
        {"pot9.pot9_3", &pot9_3},
        {"pot6", &pot6},
        {"pot6.pot6_1", &pot6_1},
        {"pot6.pot6_2", &pot6_2},
        {"pot6.pot6_3", &pot6_3},
        {"pot1", &pot1},
        {"pot1.pot1_1", &pot1_1},
        {"pot1.pot1_2", &pot1_2},
        {"pot1.pot1_3", &pot1_3},
        {"pot2", &pot2},
        {"pot2.pot2_1", &pot2_1},
        {"pot2.pot2_2", &pot2_2},
        {"pot2.pot2_3", &pot2_3},
        {"pot12", &pot12},
        {"pot12.pot12_1", &pot12_1},
        {"pot12.pot12_2", &pot12_2},
        {"pot12.pot12_3", &pot12_3},
        {"pot10", &pot10},
        {"pot10.pot10_1", &pot10_1},
        {"pot10.pot10_2", &pot10_2},
        {"pot10.pot10_3", &pot10_3},
        {"pot8", &pot8},
        {"pot8.pot8_1", &pot8_1},
        {"pot8.pot8_2", &pot8_2},
        {"pot8.pot8_3", &pot8_3},
        {"pot7", &pot7},
        {"pot7.pot7_1", &pot7_1},
        {"pot7.pot7_2", &pot7_2},
        {"pot7.pot7_3", &pot7_3},
        {"pot7.pot7_4", &pot7_4},
        {"note1", &note1},
    };
    return Bindings(table);
}();

// Each list is assigned, not appended to, so a second call replaces the old entries instead of
// doubling them. The order inside a list is written out by hand and does not follow the order of
// the table.
void LevelBase11::initLevel() {
    // Must stay ahead of the lists: they copy the pointers' present values, and a pointer that is
    // set later would leave its old value, null at first, in the list.
    registerElements(bindings);
    pot11_List = {pot11_1, pot11_2, pot11_3};
    pot12_List = {pot12_1, pot12_2, pot12_3};
    // Ordered by number, not by the beam's path, which runs through r3, r4 and then r2. Index 0 is
    // therefore the last mirror that the beam reaches.
    rList = {r2, r3, r4};
    // There is no c3, since the pillar's middle tier is fixed and has no element. Index and number
    // part ways after the second ring: p4cList[2] is p4c4 and p4cList[3] is p4c5.
    p4cList = {p4c1, p4c2, p4c4, p4c5};
    // In the order of the walk up, as the zoom onto the second house's roof names them.
    camBuildingTwoTopViaList = {camBuildingTwoTopVia1, camBuildingTwoTopVia2};
    pot_4_List = {pot_4_1, pot_4_2, pot_4_3, pot_4_4};
    pot2_List = {pot2_1, pot2_2, pot2_3};
    p2cList = {p2c1, p2c2, p2c4, p2c5};
    floorInnerList = {floorInner10};
    p1cList = {p1c1, p1c2, p1c4, p1c5};
    pot8_List = {pot8_1, pot8_2, pot8_3};
    pot_5_List = {pot_5_1, pot_5_2, pot_5_3};
    noteList = {note1, note2, note3};
    pot_3_List = {pot_3_1, pot_3_2, pot_3_3, pot_3_4};
    // Holds two pieces, numbered from 2: pot9_List[0] is pot9_2.
    pot9_List = {pot9_2, pot9_3};
    pot6_List = {pot6_1, pot6_2, pot6_3};
    // The whole pots without their pieces, in order of number, so that pot n stands at index n -
    // 1: pot12 is potList[11].
    potList = {pot1, pot2, pot3, pot4, pot5, pot6, pot7, pot8, pot9, pot10, pot11, pot12};
    p3cList = {p3c1, p3c2, p3c4, p3c5};
    pot7_List = {pot7_1, pot7_2, pot7_3, pot7_4};
    pot1_List = {pot1_1, pot1_2, pot1_3};
    // In the order in which the beam lights up; laser1 comes from the source, and each later one
    // needs the one before it.
    laserList = {laser1, laser2, laser3, laser4};
    pot10_List = {pot10_1, pot10_2, pot10_3};
}

} // namespace tolvane
