/*
 * Ties the level's element pointers to the places of the elements in the scene, and groups those
 * pointers into lists. The binding table pairs a dotted scene path with the address of a static
 * member, and initLevel hands that table to registerElements before makeLists copies the members
 * into lists. Level47::init calls initLevel first, since its rules, sounds and puzzles read both
 * the members and the lists. The members and lists are static, so they are shared state of the
 * level, not of an object.
 */
#include "levels/episode3/47/LevelBase47.h"

namespace tolvane {

// The lambda runs once, when the static member is initialised. An entry holds the address of a
// pointer, not its value, so the table can be constexpr before any element is known. A dot steps
// down to a child: bell1 is reached through doorFirst and empBell1, so moving an element under
// another parent changes its path. Since the save keeps the table's order, an entry put in the
// middle shifts the place of those after it, while one added at the end leaves them where they
// were.
const Bindings LevelBase47::bindings = [] {
    // Some families are bound against their numbers (the first door's lights, the falling ice, the gate's dials in the
    // order of their names as text); the save keeps this order, while the lists below run by the numbers.
    static constexpr Binding table[] = {
        {"bellPlaced", &bellPlaced},
        {"iceCrack", &iceCrack},
        {"empIceDoor", &empIceDoor},
        {"empIceDoor.iceFall4", &iceFall4},
        {"empIceDoor.iceFall2", &iceFall2},
        {"empIceDoor.iceFall3", &iceFall3},
        {"empIceDoor.iceFall1", &iceFall1},
        {"iceCrack2", &iceCrack2},
        {"ice3", &ice3},
        {"iceCrack1", &iceCrack1},
        {"ice2", &ice2},
        {"iceStart", &iceStart},
        {"ice1", &ice1},
        {"rightTriangleOn", &rightTriangleOn},
        {"LeftTriangleOn", &LeftTriangleOn},
        {"note2", &note2},
        {"pot8", &pot8},
        {"pot8.pot8_4", &pot8_4},
        {"pot8.pot8_3", &pot8_3},
        {"pot8.pot8_2", &pot8_2},
        {"pot8.pot8_1", &pot8_1},
        {"empBellHolder", &empBellHolder},
        {"empBellHolder.bellBody", &bellBody},
        {"empBellHolder.bellBody.bellLevel1", &bellLevel1},
        {"empBellHolder.bellBody.bellLevel2", &bellLevel2},
        {"empBellHolder.bellBody.bellLevel3", &bellLevel3},
        {"empBellHolder.bellBody.bellLevel4", &bellLevel4},
        {"empBellHolder.empRope", &empRope},
        {"empBellHolder.empRope.ropeBell", &ropeBell},
        {"empBellHolder.empRope.ropeBell.ballsBell", &ballsBell},
        {"goThirdGateZoom", &goThirdGateZoom},
        {"camFirstMid", &camFirstMid},
        {"camDoorAction2", &camDoorAction2},
        {"camFirstVia", &camFirstVia},
        {"doorFirst", &doorFirst},
        {"doorFirst.hStart4", &hStart4},
        {"doorFirst.hStart3", &hStart3},
        {"doorFirst.hStart2", &hStart2},
        {"doorFirst.hStart1", &hStart1},
        {"doorFirst.empBell2", &empBell2},
        {"doorFirst.empBell1", &empBell1},
        {"doorFirst.empBell1.bell1", &bell1},
        {"doorFirst.buttonHolderStart", &buttonHolderStart},
        {"doorFirst.buttonHolderStart.doorStartRight", &doorStartRight},
        {"doorFirst.buttonHolderStart.doorStartLeft", &doorStartLeft},
        {"Cube", &Cube},
        {"camPlatform1", &camPlatform1},
        {"camMain", &camMain},
        {"bellMoversHolder", &bellMoversHolder},
        {"bellMoversHolder.bellLevel4Mover", &bellLevel4Mover},
        {"bellMoversHolder.bellLevel3Mover", &bellLevel3Mover},
        {"bellMoversHolder.bellLevel1Mover", &bellLevel1Mover},
        {"bellMoversHolder.bellLevel2Mover", &bellLevel2Mover},
        {"camThroughPortal", &camThroughPortal},
        {"empBellPuzzle", &empBellPuzzle},
        {"empBellPuzzle.bellPassiveInside", &bellPassiveInside},
        {"empBellPuzzle.bellRight", &bellRight},
        {"empBellPuzzle.onOffHolder", &onOffHolder},
        {"empBellPuzzle.onOffHolder.circleOn2", &circleOn2},
        {"empBellPuzzle.onOffHolder.squareOn2", &squareOn2},
        {"empBellPuzzle.squareOff2", &squareOff2},
        {"empBellPuzzle.triOff2", &triOff2},
        {"empBellPuzzle.circleOff2", &circleOff2},
        {"empBellPuzzle.triOn2", &triOn2},
        {"empBellPuzzle.portalKeyHolder", &portalKeyHolder},
        {"empBellPuzzle.portalKeyHolder.item_portalKeyPickup", &item_portalKeyPickup},
        {"empBellPuzzle.portalKeyHolder.bellControlerHolder", &bellControlerHolder},
        {"empBellPuzzle.portalKeyHolder.bellControlerHolder.note3", &note3},
        {"empBellPuzzle.portalKeyHolder.bellControlerHolder.bellGoRight", &bellGoRight},
        {"empBellPuzzle.portalKeyHolder.bellControlerHolder.bellGoLeft", &bellGoLeft},
        {"empBellPuzzle.portalKeyHolder.bellControlerHolder.note3Hider", &note3Hider},
        {"empBellPuzzle.belLLeft", &belLLeft},
        {"portalKeyPlaced", &portalKeyPlaced},
        {"topPlatformZoom", &topPlatformZoom},
        {"leftButtonHint", &leftButtonHint},
        {"hintPlacement", &hintPlacement},
        {"rightButtonHint", &rightButtonHint},
        {"camRightTempleHint", &camRightTempleHint},
        {"rightTempleRightZoom", &rightTempleRightZoom},
        {"squarePlacedTopHint", &squarePlacedTopHint},
        {"triPlacedTopHint", &triPlacedTopHint},
        {"circlePlacedTopHint", &circlePlacedTopHint},
        {"rightTempleLeftZoom", &rightTempleLeftZoom},
        {"camRightTempleInsidePuzzle", &camRightTempleInsidePuzzle},
        {"portalKeyPlace", &portalKeyPlace},
        {"camBigGatePuzzle", &camBigGatePuzzle},
        {"bigBellGate", &bigBellGate},
        {"bigBellGate.empBigRotator", &empBigRotator},
        {"bigBellGate.empBigRotator.chain2Puzzle1", &chain2Puzzle1},
        {"bigBellGate.empBigRotator.chain2Puzzle10", &chain2Puzzle10},
        {"bigBellGate.empBigRotator.chain2Puzzle2", &chain2Puzzle2},
        {"bigBellGate.empBigRotator.chain2Puzzle3", &chain2Puzzle3},
        {"bigBellGate.empBigRotator.chain2Puzzle4", &chain2Puzzle4},
        {"bigBellGate.empBigRotator.chain2Puzzle5", &chain2Puzzle5},
        {"bigBellGate.empBigRotator.chain2Puzzle6", &chain2Puzzle6},
        {"bigBellGate.empBigRotator.chain2Puzzle7", &chain2Puzzle7},
        {"bigBellGate.empBigRotator.chain2Puzzle8", &chain2Puzzle8},
        {"bigBellGate.empBigRotator.chain2Puzzle9", &chain2Puzzle9},
        {"goInsideRightTempleZoom", &goInsideRightTempleZoom},
        {"iceBreak", &iceBreak},
        {"rightRotatorHolder", &rightRotatorHolder},
        {"camRightTempleInside", &camRightTempleInside},
        {"camRightGateTemple", &camRightGateTemple},
        {"camLeftbellRotator", &camLeftbellRotator},
        {"camLaddersUp", &camLaddersUp},
        {"camLaddersDown", &camLaddersDown},
        {"leftTempleInsideZoom", &leftTempleInsideZoom},
        {"camLeftGateTemple", &camLeftGateTemple},
        {"rightTempleZoom", &rightTempleZoom},
        {"leftTempleZoom", &leftTempleZoom},
        {"portalZoom", &portalZoom},
        {"bellRingZoom", &bellRingZoom},
        {"camPortal", &camPortal},
        {"camPortalVia", &camPortalVia},
        {"camRingBell", &camRingBell},
        {"snowBell2", &snowBell2},
        {"snowBell4", &snowBell4},
        {"snowBell1", &snowBell1},
        {"snowBell3", &snowBell3},
        {"snowBell5", &snowBell5},
        {"upPlatformZoom", &upPlatformZoom},
        {"camTopPlatform", &camTopPlatform},
        {"camBigDoor", &camBigDoor},
        {"camBigDoorVia1", &camBigDoorVia1},
        {"door2Zoom", &door2Zoom},
        {"item_SquarePickup", &item_SquarePickup},
        {"item_TriPickup", &item_TriPickup},
        {"item_CirclePickup", &item_CirclePickup},
        {"placeKey2", &placeKey2},
        {"circlePlaced", &circlePlaced},
        {"trianglePlaced", &trianglePlaced},
        {"doorSecond", &doorSecond},
        {"doorSecond.circleHint", &circleHint},
        {"doorSecond.squareHint", &squareHint},
        {"doorSecond.triangleHint", &triangleHint},
        {"doorSecond.bellDoor2Off", &bellDoor2Off},
        {"doorSecond.buttonHolder2", &buttonHolder2},
        {"doorSecond.buttonHolder2.triangleOn", &triangleOn},
        {"doorSecond.buttonHolder2.circleOn", &circleOn},
        {"doorSecond.buttonHolder2.circleOff", &circleOff},
        {"doorSecond.buttonHolder2.triangleOff", &triangleOff},
        {"doorSecond.buttonHolder2.buttonDoor2", &buttonDoor2},
        {"doorSecond.buttonHolder2.buttonDoor1", &buttonDoor1},
        {"doorSecond.buttonHolder2.door2Left", &door2Left},
        {"doorSecond.buttonHolder2.door2Right", &door2Right},
        {"camGate1", &camGate1},
        {"camInsideTemple2", &camInsideTemple2},
        {"triHintButton", &triHintButton},
        {"bells1Zoom", &bells1Zoom},
        {"camBells", &camBells},
        {"platform1LeftZoom", &platform1LeftZoom},
        {"platform1RightZoom", &platform1RightZoom},
        {"bigDoor1", &bigDoor1},
        {"bigDoor1.leverBig1", &leverBig1},
        {"bigDoor2", &bigDoor2},
        {"bigDoor2.leverBig2", &leverBig2},
        {"doorLeftTemple", &doorLeftTemple},
        {"doorLeftTemple.lever1Gate2", &lever1Gate2},
        {"doorLeftTemple.lever2Gate2", &lever2Gate2},
        {"pot2", &pot2},
        {"pot2.pot2_1", &pot2_1},
        {"pot2.pot2_2", &pot2_2},
        {"pot2.pot2_3", &pot2_3},
        {"pot3", &pot3},
        {"pot3.pot3_1", &pot3_1},
        {"pot3.pot3_2", &pot3_2},
        {"pot3.pot3_3", &pot3_3},
        {"pot1", &pot1},
        {"pot1.pot1_1", &pot1_1},
        {"pot1.pot1_2", &pot1_2},
        {"pot1.pot1_3", &pot1_3},
        {"pot5", &pot5},
        {"pot5.pot5_1", &pot5_1},
        {"pot5.pot5_2", &pot5_2},
        {"pot5.pot5_3", &pot5_3},
        {"pot6", &pot6},
        {"pot6.pot6_1", &pot6_1},
        {"pot6.pot6_2", &pot6_2},
        {"pot6.pot6_3", &pot6_3},
        {"pot6.pot6_4", &pot6_4},
        {"portalGate", &portalGate},
        {"portalGate.zadnji", &zadnji},
        {"note1", &note1},
    };
    // The table is static, so it outlives this call and Bindings may refer to it as well as copy
    // it.
    return Bindings(table);
}();

// Level47::init runs this ahead of setUpRules and initSounds, which go through the lists and
// dereference the elements at once.
void LevelBase47::initLevel() {
    registerElements(bindings);
    // The lists take the pointers' values as they stand at this moment, so this has to follow the
    // registration: a list made earlier would keep whatever the members held before it.
    makeLists();
}

// Each list is assigned whole, so running this again replaces the old contents instead of adding
// to them. A list does not follow its members: if a pointer changes later, the lists must be made
// again.
void LevelBase47::makeLists() {
    lever2GateList = {lever2Gate2};
    // setUpRules hides these four together and the third blow in breakIce shows them together, but
    // iceFall4 is stamped apart from the rest, at 1.5.
    iceFallList = {iceFall1, iceFall2, iceFall3, iceFall4};
    lever1GateList = {lever1Gate2};
    pot1_List = {pot1_1, pot1_2, pot1_3};
    pot5_List = {pot5_1, pot5_2, pot5_3};
    // In the order in which breakIce shows them: the first blow swaps iceCrack for ice1, the
    // second ice1 for ice2, the third ice2 for ice3.
    iceList = {ice1, ice2, ice3};
    pot8_List = {pot8_1, pot8_2, pot8_3, pot8_4};
    camDoorActionList = {camDoorAction2};
    // There is no pot4 or pot7, so a pot's index is not its number less one: pot5 stands at index
    // 3 and pot8 at index 5.
    potList = {pot1, pot2, pot3, pot5, pot6, pot8};
    squareOnList = {squareOn2};
    // onDrag pulls these two with opposite gains, so they answer to opposite drags, and the big
    // doors open only once both have caught.
    leverBigList = {leverBig1, leverBig2};
    camInsideTempleList = {camInsideTemple2};
    noteList = {note1, note2, note3};
    // These move as a pair: both are stamped 1 when a shape is laid on the second door, and -1
    // while neither shape lies there.
    buttonDoorList = {buttonDoor1, buttonDoor2};
    triOnList = {triOn2};
    bellList = {bell1};
    camPlatformList = {camPlatform1};
    circleOffList = {circleOff2};
    pot2_List = {pot2_1, pot2_2, pot2_3};
    buttonHolderList = {buttonHolder2};
    // setUpRules already stamps snowBell1, so the strokes in ringGreatBell work on the other four:
    // the first stamps snowBell2, the second snowBell3, the third snowBell4, and the fourth
    // snowBell5, which also makes portalZoom usable.
    snowBellList = {snowBell1, snowBell2, snowBell3, snowBell4, snowBell5};
    // The same order as ringPairs and RingStarts, which put these rings on places 1, 3, 5 and 0;
    // alignRings waits until all four share one place.
    bellLevelList = {bellLevel1, bellLevel2, bellLevel3, bellLevel4};
    bigDoorList = {bigDoor1, bigDoor2};
    // By number, unlike the table, where chain2Puzzle10 comes second; here it is last, at index 9.
    // The rotator puzzle is built from this list, so it must be filled before setUpRules runs.
    chain2PuzzleList = {chain2Puzzle1, chain2Puzzle2, chain2Puzzle3, chain2Puzzle4, chain2Puzzle5,
                        chain2Puzzle6, chain2Puzzle7, chain2Puzzle8, chain2Puzzle9, chain2Puzzle10};
    pot3_List = {pot3_1, pot3_2, pot3_3};
    // Only the controller's light is here. The unnumbered circleOn belongs to the second door and
    // is set by name in answerSecondDoor.
    circleOnList = {circleOn2};
    camBigDoorViaList = {camBigDoorVia1};
    // answerFirstDoor uses the index as a count of strokes: with two rung, indices 0 and 1 are
    // stamped 10, and 2 and 3 are stamped -10. It reads indices 0 to 3 without asking for the
    // size, so the list must keep four entries in this order.
    hStartList = {hStart1, hStart2, hStart3, hStart4};
    // The unnumbered iceCrack is left out: it is the one breakIce tests for the first blow, while
    // setUpRules hides these two.
    iceCrackList = {iceCrack1, iceCrack2};
    camGateList = {camGate1};
    placeKeyList = {placeKey2};
    squareOffList = {squareOff2};
    triOffList = {triOff2};
    // Four pieces, as for pot8, where the other pots have three, so a loop over pieces should take
    // its length from the list.
    pot6_List = {pot6_1, pot6_2, pot6_3, pot6_4};
    empBellList = {empBell1, empBell2};
}

} // namespace tolvane
