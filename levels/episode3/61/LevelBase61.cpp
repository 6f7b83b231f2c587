/*
 * Ties the level's static scene pointers to paths in the scene, then gathers those pointers into
 * numbered lists. The table holds the address of each pointer, not its value, so it can be built
 * while the pointers are still null. The scene builder passes this table to its Scene, and
 * initLevel passes it to registerElements before filling the lists, which take the pointers as
 * they stand at that moment. Table order and list order are independent: the save follows the
 * first, and code that indexes by number relies on the second.
 */
#include "levels/episode3/61/LevelBase61.h"

namespace tolvane {

// A dotted name is the path down from the scene's root through the parents, so it has to change
// together with the nesting built in Scene61. The leaves of a dial are each placed inside the one
// before, hence `triangleDoor.m1.m2.m3` for a third leaf, while the four handles of the yard's
// beam sit side by side under `sojenicaBoard`. A row inserted in the middle moves the later ones
// along in the order that the save follows.
const Bindings LevelBase61::bindings = [] {
    // Several families are bound out of their numbers' order (the dominoes from the fourth to the first, the
    // handles of both boards, the portal key's sliders); the save keeps this order, while the lists below run by
    // their numbers. The pot of the last three shards stands alone, its shards bound at the scene's root.
    static constexpr Binding table[] = {
        {"note3Hider", &note3Hider},
        {"note3", &note3},
        {"Sphere", &Sphere},
        {"Empty", &Empty},
        {"breakStone", &breakStone},
        {"rock2", &rock2},
        {"rock3", &rock3},
        {"rock1", &rock1},
        {"camEnd", &camEnd},
        {"camRightBridgeAction", &camRightBridgeAction},
        {"camActionLeftBridge", &camActionLeftBridge},
        {"camPortal", &camPortal},
        {"portalKey", &portalKey},
        {"trianglePlace", &trianglePlace},
        {"camPuzzleLeft", &camPuzzleLeft},
        {"portalDoor1", &portalDoor1},
        {"portalDoor2", &portalDoor2},
        {"item_portalKey", &item_portalKey},
        {"rightInsideZoom", &rightInsideZoom},
        {"portalZoom", &portalZoom},
        {"gravHintZoom", &gravHintZoom},
        {"gravPuzzleZoom", &gravPuzzleZoom},
        {"portalKeyPuzzleZoom", &portalKeyPuzzleZoom},
        {"goLeftZoom", &goLeftZoom},
        {"goRightZoom", &goRightZoom},
        {"goSojenicaZoom", &goSojenicaZoom},
        {"middleGoZoom", &middleGoZoom},
        {"camPkeyPuzzle", &camPkeyPuzzle},
        {"keyPuzzleMover6", &keyPuzzleMover6},
        {"keyPuzzleMover1", &keyPuzzleMover1},
        {"keyPuzzleMover4", &keyPuzzleMover4},
        {"keyPuzzleMover3", &keyPuzzleMover3},
        {"keyPuzzleMover5", &keyPuzzleMover5},
        {"keyPuzzleMover2", &keyPuzzleMover2},
        {"camHintGrav", &camHintGrav},
        {"gravPuz4", &gravPuz4},
        {"gravPuz3", &gravPuz3},
        {"gravPuz2", &gravPuz2},
        {"gravPuz1", &gravPuz1},
        {"camGravPuzzle", &camGravPuzzle},
        {"camChooseGravPuzzle", &camChooseGravPuzzle},
        {"bridgeKeyPortal", &bridgeKeyPortal},
        {"trianglePlaced", &trianglePlaced},
        {"camRightBridge", &camRightBridge},
        {"camSojenica", &camSojenica},
        {"sojenicaBoard", &sojenicaBoard},
        {"sojenicaBoard.sojenicaHandle1", &sojenicaHandle1},
        {"sojenicaBoard.sojenicaHandle3", &sojenicaHandle3},
        {"sojenicaBoard.sojenicaHandle2", &sojenicaHandle2},
        {"sojenicaBoard.sojenicaHandle4", &sojenicaHandle4},
        {"sojenicaBoard.triangle", &triangle},
        {"sojenicaBoard.empSoj1", &empSoj1},
        {"sojenicaBoard.empSoj10", &empSoj10},
        {"sojenicaBoard.empSoj9", &empSoj9},
        {"sojenicaBoard.empSoj8", &empSoj8},
        {"sojenicaBoard.empSoj7", &empSoj7},
        {"sojenicaBoard.empSoj6", &empSoj6},
        {"sojenicaBoard.empSoj5", &empSoj5},
        {"sojenicaBoard.empSoj4", &empSoj4},
        {"sojenicaBoard.empSoj3", &empSoj3},
        {"sojenicaBoard.empSoj2", &empSoj2},
        {"sojenicaBoard.item_triAnimated", &item_triAnimated},
        {"sojenicaHolder", &sojenicaHolder},
        {"camSojenicaVia", &camSojenicaVia},
        {"camMiddleChoose", &camMiddleChoose},
        {"Cylinder", &Cylinder},
        {"middleStartZoom", &middleStartZoom},
        {"rightStartZoom", &rightStartZoom},
        {"camPuzzleRight", &camPuzzleRight},
        {"rightHolder", &rightHolder},
        {"rightHolder.rightHolderBoard", &rightHolderBoard},
        {"rightHolder.rightHolderBoard.rightNagni2", &rightNagni2},
        {"rightHolder.rightHolderBoard.rightNagni4", &rightNagni4},
        {"rightHolder.rightHolderBoard.rightNagni3", &rightNagni3},
        {"rightHolder.rightHolderBoard.rightNagni1", &rightNagni1},
        {"rightHolder.rightHolderBoard.empRight1", &empRight1},
        {"rightHolder.rightHolderBoard.empRight2", &empRight2},
        {"rightHolder.rightHolderBoard.item_keyRight", &item_keyRight},
        {"rightHolder.rightHolderBoard.note1", &note1},
        {"note2", &note2},
        {"Plane", &Plane},
        {"leftStartZoom", &leftStartZoom},
        {"camMain", &camMain},
        {"leftPlacement", &leftPlacement},
        {"leftTopPlaced", &leftTopPlaced},
        {"rightTopPlaced", &rightTopPlaced},
        {"doorMainPart1", &doorMainPart1},
        {"triangleDoor", &triangleDoor},
        {"triangleDoor.m1", &m1},
        {"triangleDoor.m1.m2", &m2},
        {"triangleDoor.m1.m2.m3", &m3},
        {"triangleDoor.m1.m2.m3.m4", &m4},
        {"triangleDoor.m1.m2.m3.m4.m5", &m5},
        {"triangleDoor.m1.m2.m3.m4.m5.m6", &m6},
        {"triangleDoor.m1.m2.m3.m4.m5.m6.m7", &m7},
        {"triangleDoor.m1.m2.m3.m4.m5.m6.m7.m7Zoom", &m7Zoom},
        {"triangleDoor.s1", &s1},
        {"triangleDoor.s1.s2", &s2},
        {"triangleDoor.s1.s2.s3", &s3},
        {"triangleDoor.s1.s2.s3.s4", &s4},
        {"triangleDoor.s1.s2.s3.s4.s5", &s5},
        {"triangleDoor.s1.s2.s3.s4.s5.s6", &s6},
        {"triangleDoor.s1.s2.s3.s4.s5.s6.s7", &s7},
        {"triangleDoor.t1", &t1},
        {"triangleDoor.t1.t2", &t2},
        {"triangleDoor.t1.t2.t3", &t3},
        {"triangleDoor.t1.t2.t3.t4", &t4},
        {"triangleDoor.t1.t2.t3.t4.t5", &t5},
        {"triangleDoor.t1.t2.t3.t4.t5.t6", &t6},
        {"triangleDoor.t1.t2.t3.t4.t5.t6.t7", &t7},
        {"Cube", &Cube},
        {"Cube.leftPuzzleMover1", &leftPuzzleMover1},
        {"Cube.leftPuzzleMover2", &leftPuzzleMover2},
        {"Cube.leftPuzzleMover3", &leftPuzzleMover3},
        {"Cube.leftPuzzleMover4", &leftPuzzleMover4},
        {"Cube.item_keyLeft", &item_keyLeft},
        {"camDoorCenter", &camDoorCenter},
        {"rightPlacement", &rightPlacement},
        {"bridgePortal", &bridgePortal},
        {"portalKeyPlaced", &portalKeyPlaced},
        {"zadnji", &zadnji},
        {"portalGate", &portalGate},
        {"pot03", &pot03},
        {"pot03.pot03_1", &pot03_1},
        {"pot03.pot03_2", &pot03_2},
        {"pot03.pot03_3", &pot03_3},
        {"pot03.pot03_4", &pot03_4},
        {"pot06", &pot06},
        {"pot06.pot06_1", &pot06_1},
        {"pot06.pot06_2", &pot06_2},
        {"pot06.pot06_3", &pot06_3},
        {"pot07_1", &pot07_1},
        {"pot07_2", &pot07_2},
        {"pot07_3", &pot07_3},
        {"pot01", &pot01},
        {"pot01.pot01_1", &pot01_1},
        {"pot01.pot01_2", &pot01_2},
        {"pot01.pot01_3", &pot01_3},
        {"pot02", &pot02},
        {"pot02.pot02_1", &pot02_1},
        {"pot02.pot02_2", &pot02_2},
        {"pot02.pot02_3", &pot02_3},
        {"pot05", &pot05},
        {"pot05.pot05_1", &pot05_1},
        {"pot05.pot05_2", &pot05_2},
        {"pot05.pot05_3", &pot05_3},
    };
    // The table is static and so outlives this lambda, which runs once; the result stays valid
    // whether Bindings copies the rows or refers to them.
    return Bindings(table);
}();

void LevelBase61::initLevel() {
    // Must come first: the lists below take pointer values, not addresses, so a list filled before
    // the binding would hold nulls and would not be corrected by it.
    registerElements(bindings);
    pot06_List = {pot06_1, pot06_2, pot06_3};
    // Neighbours in the row must be neighbours here, because the padlock on a domino looks at the
    // entries before and after its own. Index 0 is `gravPuz1`, matching `SecretDominoes` and
    // `DominoesAtStart`, although the table binds the fourth first.
    gravPuzList = {gravPuz1, gravPuz2, gravPuz3, gravPuz4};
    // Runs from the outermost parent to the innermost child. Only `m1` swings, and it carries the
    // other six round with it. The seven entries match the width of a row in `doorRenderers`;
    // `m7Zoom`, the grip bound under `m7`, is left out.
    mList = {m1, m2, m3, m4, m5, m6, m7};
    tList = {t1, t2, t3, t4, t5, t6, t7};
    // The anchors in the order the triangle passes them, from its start at `empSoj1` to the brass
    // disc at `empSoj10`. Ten anchors make nine legs, one for each handle in
    // `TriangleBoardSolution`: the first handle tips the tray away from the viewer, which is the
    // way from `empSoj1` to `empSoj2`.
    empSojList = {empSoj1, empSoj2, empSoj3, empSoj4, empSoj5, empSoj6, empSoj7, empSoj8, empSoj9, empSoj10};
    pot07_List = {pot07_1, pot07_2, pot07_3};
    pot05_List = {pot05_1, pot05_2, pot05_3};
    leftPuzzleMoverList = {leftPuzzleMover1, leftPuzzleMover2, leftPuzzleMover3, leftPuzzleMover4};
    rightNagniList = {rightNagni1, rightNagni2, rightNagni3, rightNagni4};
    rockList = {rock1, rock2, rock3};
    portalDoorList = {portalDoor1, portalDoor2};
    pot02_List = {pot02_1, pot02_2, pot02_3};
    // Index i holds slider i + 1, in step with `keyPuzzleMoverDirections` and `KeyMoverAlongY`. At
    // index 4, for instance, `keyPuzzleMover5` has direction -1 along y, so the scene lets it
    // slide up.
    keyPuzzleMoverList = {keyPuzzleMover1, keyPuzzleMover2, keyPuzzleMover3,
                          keyPuzzleMover4, keyPuzzleMover5, keyPuzzleMover6};
    // The index is not the pot's number: there is no fourth pot in the table, so `pot05` is at 3
    // and `pot06` at 4. The shards of `pot07_List` have no whole pot to match them here.
    potList = {pot01, pot02, pot03, pot05, pot06};
    sojenicaHandleList = {sojenicaHandle1, sojenicaHandle2, sojenicaHandle3, sojenicaHandle4};
    pot01_List = {pot01_1, pot01_2, pot01_3};
    noteList = {note1, note2, note3};
    // Unlike `m7`, whose grip is a separate object, `s7` and `t7` are themselves the grips of
    // their dials, so the last entry of these two lists is also what the finger holds.
    sList = {s1, s2, s3, s4, s5, s6, s7};
    doorMainPartList = {doorMainPart1};
    // This pot breaks into four shards where the others have three, so loops over shards should
    // take the list's size.
    pot03_List = {pot03_1, pot03_2, pot03_3, pot03_4};
    // Start first, then goal: the key lies at `empRight1` and its groove ends at `empRight2`.
    empRightList = {empRight1, empRight2};
}

} // namespace tolvane
