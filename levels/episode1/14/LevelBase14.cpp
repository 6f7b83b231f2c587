/*
 * Ties the object paths of level 14's scene to the static fields that the level's code works with,
 * then groups the numbered fields into lists. The table holds the addresses of the fields, not
 * their values, so it can be built before there is a scene. `initLevel` hands it to
 * `registerElements` and only afterwards reads the fields to fill the lists. The scene builder is
 * given the same table, so a path here and the name placed there have to agree.
 */
#include "levels/episode1/14/LevelBase14.h"

namespace tolvane {

// The lambda is called on the spot, once, when the static member is initialized. Dots join an
// object to its parents, but a name may hold a dot of its own: the scene places one object called
// `Cube.917` with `hintLeft` inside it, so `Cube.917.hintLeft` must not be read as a `917` under
// `Cube`.
const Bindings LevelBase14::bindings = [] {
    // Static storage keeps the rows alive after the lambda returns, even if the result only refers
    // to them. They can be constexpr because the address of a static field is a constant, although
    // the pointer kept in that field changes later. The rows do not follow the numbers (`k3b4`
    // stands before `k3b3`), so an order that matters has to come from the lists below.
    static constexpr Binding table[] = {
        {"note3", &note3},
        {"flap", &flap},
        {"pot24", &pot24},
        {"pot24.pot24_3", &pot24_3},
        {"pot24.pot24_2", &pot24_2},
        {"pot24.pot24_1", &pot24_1},
        {"note1", &note1},
        {"note2", &note2},
        {"camLeftMiddleLeverVia", &camLeftMiddleLeverVia},
        {"camActionLever", &camActionLever},
        {"camActionStairs", &camActionStairs},
        {"wind1stPuzzleLid", &wind1stPuzzleLid},
        {"wind1stPuzzle", &wind1stPuzzle},
        {"movingStairsParent", &movingStairsParent},
        {"movingStairsParent.stairs", &stairs},
        {"Empty", &Empty},
        {"Empty.camActionChest", &camActionChest},
        {"Empty.portalBridge", &portalBridge},
        {"Empty.spi", &spi},
        {"Empty.chest", &chest},
        {"Empty.camThroughPortal", &camThroughPortal},
        {"Empty.chestKeyPlaced", &chestKeyPlaced},
        {"Empty.portalEnergy", &portalEnergy},
        {"Empty.portalGate", &portalGate},
        {"Empty.portal", &portal},
        {"Empty.portalPlacement", &portalPlacement},
        {"camChest", &camChest},
        {"Cube", &hintStone},
        {"downCrackedWall3", &downCrackedWall3},
        {"downCrackedWall1", &downCrackedWall1},
        {"downCrackedWall2", &downCrackedWall2},
        {"camLeftPuzzleVia", &camLeftPuzzleVia},
        {"camTopVia", &camTopVia},
        {"ball1r1", &ball1r1},
        {"empButton", &empButton},
        {"empButton.submitBtn", &submitBtn},
        {"empAirMachine", &empAirMachine},
        {"empAirMachine.machine2s3", &machine2s3},
        {"empAirMachine.machine2s2", &machine2s2},
        {"empAirMachine.machine2s1", &machine2s1},
        {"empBrakeBridge", &empBrakeBridge},
        {"empBrakeBridge.leverSteps", &leverSteps},
        {"empBrakeBridge.downCrackedLever", &downCrackedLever},
        {"empPushPuzzle", &empPushPuzzle},
        {"empPushPuzzle.k3b1", &k3b1},
        {"empPushPuzzle.k3b2", &k3b2},
        {"empPushPuzzle.k3b4", &k3b4},
        {"empPushPuzzle.k3b3", &k3b3},
        {"empPushPuzzle.k2b3", &k2b3},
        {"empPushPuzzle.k2b4", &k2b4},
        {"empPushPuzzle.k2b2", &k2b2},
        {"empPushPuzzle.k2b1", &k2b1},
        {"empPushPuzzle.k4b1", &k4b1},
        {"empPushPuzzle.k4b2", &k4b2},
        {"empPushPuzzle.k4b4", &k4b4},
        {"empPushPuzzle.k4b3", &k4b3},
        {"empPushPuzzle.k1b3", &k1b3},
        {"empPushPuzzle.k1b4", &k1b4},
        {"empPushPuzzle.k1b2", &k1b2},
        {"empPushPuzzle.keyLid", &keyLid},
        {"empPushPuzzle.keyLid.item_chestKeyPickUp", &item_chestKeyPickUp},
        {"empPushPuzzle.keyLid.cube", &lidKnob},
        {"empPushPuzzle.k1b1", &k1b1},
        {"empAirDump", &empAirDump},
        {"empAirDump.machine1s1", &machine1s1},
        {"empAirDump.machine1s2", &machine1s2},
        {"empAirDump.machine1s3", &machine1s3},
        {"empAirPar", &empAirPar},
        {"empAirPar.machine3s1", &machine3s1},
        {"empAirPar.machine3s2", &machine3s2},
        {"empAirPar.machine3s3", &machine3s3},
        {"wrongRotationHint", &wrongRotationHint},
        {"floorInner13", &floorInner13},
        {"camActionBall", &camActionBall},
        {"m4r2", &m4r2},
        {"m4r1", &m4r1},
        {"m3r2", &m3r2},
        {"m3r1", &m3r1},
        {"m2r2", &m2r2},
        {"m2r1", &m2r1},
        {"m1r2", &m1r2},
        {"ball1r2", &ball1r2},
        {"ball1r3", &ball1r3},
        {"wind32", &wind32},
        {"wind32.machine4s1", &machine4s1},
        {"wind32.machine4s2", &machine4s2},
        {"wind32.machine4s3", &machine4s3},
        {"camMachine4", &camMachine4},
        {"machine4Zoom", &machine4Zoom},
        {"camMachine3", &camMachine3},
        {"machine3Zoom", &machine3Zoom},
        {"camMachine2", &camMachine2},
        {"machine2Zoom", &machine2Zoom},
        {"camMachine1", &camMachine1},
        {"machine1Zoom", &machine1Zoom},
        {"Icosphere", &Icosphere},
        {"crackedPillar", &crackedPillar},
        {"topCrackedWall", &topCrackedWall},
        {"downCrackedWall", &downCrackedWall},
        {"bigBallLaser", &bigBallLaser},
        {"airPuzzle_1", &airPuzzle_1},
        {"topZoom", &topZoom},
        {"topDoor", &topDoor},
        {"leftPuzzle", &leftPuzzle},
        {"topLeft", &topLeft},
        {"topMiddle", &topMiddle},
        {"steps", &steps},
        {"middleAfterSteps", &middleAfterSteps},
        {"middleLeft", &middleLeft},
        {"middle", &middle},
        {"downRightPuzzle", &downRightPuzzle},
        {"downLeftUp", &downLeftUp},
        {"downRightSteps", &downRightSteps},
        {"topCrackedWall7", &topCrackedWall7},
        {"topCrackedWall4", &topCrackedWall4},
        {"topCrackedWall8", &topCrackedWall8},
        {"topCrackedWall3", &topCrackedWall3},
        {"topCrackedWall2", &topCrackedWall2},
        {"topCrackedWall1", &topCrackedWall1},
        {"topCrackedWall6", &topCrackedWall6},
        {"topCrackedWall5", &topCrackedWall5},
        {"camTopLeft", &camTopLeft},
        {"item_pick", &item_pick},
        {"camLeftMiddleLever", &camLeftMiddleLever},
        {"m1r1", &m1r1},
        {"camAirPuzzle_1", &camAirPuzzle_1},
        {"aroundPuzzle", &aroundPuzzle},
        {"aroundPuzzle.camDownRightPuzzleVia", &camDownRightPuzzleVia},
        {"aroundPuzzle.camDownRightPuzzle", &camDownRightPuzzle},
        {"camTopMiddle", &camTopMiddle},
        {"camTop", &camTop},
        {"crackedPillar2", &crackedPillar2},
        {"camStepsUp", &camStepsUp},
        {"camMiddleAfterSteps", &camMiddleAfterSteps},
        {"camMiddle", &camMiddle},
        {"camDownRightUp", &camDownRightUp},
        {"camDownLeftUp", &camDownLeftUp},
        {"camDownMiddle", &camDownMiddle},
        {"crackedPillar3", &crackedPillar3},
        {"camLeftPuzzle", &camLeftPuzzle},
        {"camDoor", &camDoor},
        {"ball", &ball},
        {"ball.receiverEyeActive", &receiverEyeActive},
        {"ball.receiver", &receiver},
        {"crackedPillar1", &crackedPillar1},
        {"Cube.917.hintLeft", &hintLeft},
        {"pot1", &pot1},
        {"pot1.pot1_1", &pot1_1},
        {"pot1.pot1_2", &pot1_2},
        {"pot1.pot1_3", &pot1_3},
        {"pot3", &pot3},
        {"pot3.pot3_1", &pot3_1},
        {"pot3.pot3_2", &pot3_2},
        {"pot3.pot3_3", &pot3_3},
        {"pot4", &pot4},
        {"pot4.pot4_1", &pot4_1},
        {"pot4.pot4_2", &pot4_2},
        {"pot4.pot4_3", &pot4_3},
        {"pot5", &pot5},
        {"pot5.pot5_1", &pot5_1},
        {"pot5.pot5_2", &pot5_2},
        {"pot5.pot5_3", &pot5_3},
        {"pot6", &pot6},
        {"pot6.pot6_1", &pot6_1},
        {"pot6.pot6_2", &pot6_2},
        {"pot6.pot6_3", &pot6_3},
        {"pot6.pot6_4", &pot6_4},
        {"pot7", &pot7},
        {"pot7.pot7_1", &pot7_1},
        {"pot7.pot7_2", &pot7_2},
        {"pot7.pot7_3", &pot7_3},
        {"pot8", &pot8},
        {"pot8.pot8_1", &pot8_1},
        {"pot8.pot8_2", &pot8_2},
        {"pot8.pot8_3", &pot8_3},
        {"pot9", &pot9},
        {"pot9.pot9_1", &pot9_1},
        {"pot9.pot9_2", &pot9_2},
        {"pot9.pot9_3", &pot9_3},
        {"pot9.pot9_4", &pot9_4},
        {"pot10", &pot10},
        {"pot10.pot10_1", &pot10_1},
        {"pot10.pot10_2", &pot10_2},
        {"pot10.pot10_3", &pot10_3},
        {"pot11", &pot11},
        {"pot11.pot11_1", &pot11_1},
        {"pot11.pot11_2", &pot11_2},
        {"pot11.pot11_3", &pot11_3},
        {"pot12", &pot12},
        {"pot12.pot12_1", &pot12_1},
        {"pot12.pot12_2", &pot12_2},
        {"pot12.pot12_3", &pot12_3},
    };
    return Bindings(table);
}();

// Each list is assigned, not appended to, so a second call replaces the old elements instead of
// doubling them.
void LevelBase14::initLevel() {
    // Must come first: the braces below read the pointers as they stand at that moment, and before
    // registration they would still be null or left from an earlier run.
    registerElements(bindings);
    // The order is the one in which the scene's `mill` places the spinning parts: sails, side
    // wheel, shaft. Each turns about a different axis (forward, right, up), so swapping two
    // entries would matter to code that goes by index. The same holds for the lists of mills 2 to
    // 4.
    machine1sList = {machine1s1, machine1s2, machine1s3};
    m4rList = {m4r1, m4r2};
    // One row of the chest, left to right by button number. `Level14::keyPattern` counts through
    // the four rows in turn, so the button in row r and column b, both from 1, has the index (r -
    // 1) * 4 + (b - 1): `k3b2` is 2 * 4 + 1 = 9, where the pattern holds 1, pressed. A changed
    // order here would no longer match the carving, which the scene draws from the same pattern.
    k4bList = {k4b1, k4b2, k4b3, k4b4};
    pot11_List = {pot11_1, pot11_2, pot11_3};
    pot24_List = {pot24_1, pot24_2, pot24_3};
    // Only the falling pieces. The unnumbered `topCrackedWall` is the whole face that takes the
    // touch, and is left out; `downCrackedWall` and `crackedPillar` are kept apart from their
    // lists in the same way. Odd pieces stand on one side of the gate and even ones on the other,
    // in four layers of two.
    topCrackedWallList = {topCrackedWall1, topCrackedWall2, topCrackedWall3, topCrackedWall4,
                          topCrackedWall5, topCrackedWall6, topCrackedWall7, topCrackedWall8};
    // Four entries, as for `pot9`, where the other pots have three, so a loop should go by the
    // list's size.
    pot6_List = {pot6_1, pot6_2, pot6_3, pot6_4};
    k3bList = {k3b1, k3b2, k3b3, k3b4};
    crackedPillarList = {crackedPillar1, crackedPillar2, crackedPillar3};
    camAirPuzzle_List = {camAirPuzzle_1};
    camMachineList = {camMachine1, camMachine2, camMachine3, camMachine4};
    // The pots themselves, not what is bound beneath them. The numbers have gaps, so an index is
    // not a pot's number: `pot3` is at 1 and `pot24` at 11, the last.
    potList = {pot1, pot3, pot4, pot5, pot6, pot7, pot8, pot9, pot10, pot11, pot12, pot24};
    pot1_List = {pot1_1, pot1_2, pot1_3};
    // A family of one: the housing of mill 4 alone, at index 0 despite its number. The housings of
    // the other mills have names of their own and are in no list.
    windList = {wind32};
    k2bList = {k2b1, k2b2, k2b3, k2b4};
    pot3_List = {pot3_1, pot3_2, pot3_3};
    airPuzzle_List = {airPuzzle_1};
    m2rList = {m2r1, m2r2};
    pot7_List = {pot7_1, pot7_2, pot7_3};
    // Index is number less one, so `note3`, the note kept under `flap`, is at 2.
    noteList = {note1, note2, note3};
    downCrackedWallList = {downCrackedWall1, downCrackedWall2, downCrackedWall3};
    pot8_List = {pot8_1, pot8_2, pot8_3};
    machine4sList = {machine4s1, machine4s2, machine4s3};
    machine3sList = {machine3s1, machine3s2, machine3s3};
    pot9_List = {pot9_1, pot9_2, pot9_3, pot9_4};
    pot5_List = {pot5_1, pot5_2, pot5_3};
    k1bList = {k1b1, k1b2, k1b3, k1b4};
    floorInnerList = {floorInner13};
    pot12_List = {pot12_1, pot12_2, pot12_3};
    machine2sList = {machine2s1, machine2s2, machine2s3};
    // The first mill's pair, set right at the stops 0 and 5 in either order. A stop is 60 degrees,
    // so 5 stands for 300 degrees clockwise from straight up. The pairs of mills 2 to 4 need 0 and
    // 2 instead, upright and 120 degrees.
    m1rList = {m1r1, m1r2};
    // The three rings of the ball cage, in the order in which they sit along the axle. All share
    // one goal, the stop 0, so their order does not affect whether they are right.
    ball1rList = {ball1r1, ball1r2, ball1r3};
    m3rList = {m3r1, m3r2};
    pot10_List = {pot10_1, pot10_2, pot10_3};
    pot4_List = {pot4_1, pot4_2, pot4_3};
}

} // namespace tolvane
