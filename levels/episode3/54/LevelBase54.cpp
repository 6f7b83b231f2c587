/*
 * Ties the names of the scene's objects to static pointers, then gathers the numbered ones into
 * lists. The table pairs a name with the address of a pointer, so it can be made at start-up while
 * the pointers are still null. initLevel hands that table to registerElements and only then builds
 * the lists, which take whatever the pointers hold at that moment. An element therefore has two
 * separate positions, its row in the table and its index in a list, and neither may be worked out
 * from the other.
 */
#include "levels/episode3/54/LevelBase54.h"

namespace tolvane {

// A lambda run once at start-up makes the table, so a static initialiser in another file can't
// count on it being ready. A dotted name spells out the holders above an element, and its last
// part matches the variable's name. Moving or inserting a row shifts the rows after it: swapper5
// stands at row 23, counted from 0, after five swappers, nine swapper2_ pieces and nine empP2_
// places, yet its index in swapperList is 4.
const Bindings LevelBase54::bindings = [] {
    // Several families are bound against their numbers (the second board's pieces run 2, 4, 6, 9 down to 1, the
    // hidden compartment's blocks in five runs); the save keeps this order, while the lists below run by the numbers.
    // The first holder also holds the second family's second member.
    static constexpr Binding table[] = {
        {"swapper2", &swapper2},
        {"swapper4", &swapper4},
        {"swapper6", &swapper6},
        {"swapper3", &swapper3},
        {"swapper1", &swapper1},
        {"swapper2_2", &swapper2_2},
        {"swapper2_4", &swapper2_4},
        {"swapper2_6", &swapper2_6},
        {"swapper2_9", &swapper2_9},
        {"swapper2_8", &swapper2_8},
        {"swapper2_7", &swapper2_7},
        {"swapper2_5", &swapper2_5},
        {"swapper2_3", &swapper2_3},
        {"swapper2_1", &swapper2_1},
        {"empP2_9", &empP2_9},
        {"empP2_8", &empP2_8},
        {"empP2_7", &empP2_7},
        {"empP2_6", &empP2_6},
        {"empP2_5", &empP2_5},
        {"empP2_4", &empP2_4},
        {"empP2_3", &empP2_3},
        {"empP2_2", &empP2_2},
        {"empP2_1", &empP2_1},
        {"swapper5", &swapper5},
        {"swapper9", &swapper9},
        {"swapper8", &swapper8},
        {"swapper7", &swapper7},
        {"empS3", &empS3},
        {"empS2", &empS2},
        {"empS1", &empS1},
        {"empS4", &empS4},
        {"empS5", &empS5},
        {"empS6", &empS6},
        {"empS9", &empS9},
        {"empS8", &empS8},
        {"empS7", &empS7},
        {"camActions2", &camActions2},
        {"camActionUp", &camActionUp},
        {"empP1", &empP1},
        {"empP1.p1Holds", &p1Holds},
        {"empP1.p1Holds.empP1_10", &empP1_10},
        {"empP1.p1Holds.empP1_11", &empP1_11},
        {"empP1.p1Holds.empP1_2", &empP1_2},
        {"empP1.p1Holds.empP1_3", &empP1_3},
        {"empP1.p1Holds.empP1_4", &empP1_4},
        {"empP1.p1Holds.empP1_5", &empP1_5},
        {"empP1.p1Holds.empP1_6", &empP1_6},
        {"empP1.p1Holds.empP1_7", &empP1_7},
        {"empP1.p1Holds.empP1_8", &empP1_8},
        {"empP1.p1Holds.empP1_9", &empP1_9},
        {"empP1.p1Holds.empP1_end", &empP1_end},
        {"empP1.p1Holds.empP1_start", &empP1_start},
        {"empP1.p1Holds.p1B1", &p1B1},
        {"empP1.p1Holds.p1B2", &p1B2},
        {"empP1.p1Holds.p1B3", &p1B3},
        {"empP1.p1Holds.p1B4", &p1B4},
        {"empP1.p1Holds.p1Mover", &p1Mover},
        {"empP1.p1Holds.p1Roto1", &p1Roto1},
        {"empP1.p1Holds.p1Roto2", &p1Roto2},
        {"empP1.p1Holds.p1Roto3", &p1Roto3},
        {"empP1.p1Holds.p1Roto4", &p1Roto4},
        {"iceImplode2", &iceImplode2},
        {"iceImplode1", &iceImplode1},
        {"iceImplode3", &iceImplode3},
        {"ice3", &ice3},
        {"iceCrack1", &iceCrack1},
        {"ice2", &ice2},
        {"gateSecret", &gateSecret},
        {"doorSecret", &doorSecret},
        {"secretZoom", &secretZoom},
        {"camSecretClose", &camSecretClose},
        {"secretPlace3", &secretPlace3},
        {"secretPlace4", &secretPlace4},
        {"secretPlace2", &secretPlace2},
        {"keySecretPlaced4", &keySecretPlaced4},
        {"keySecretPlaced2", &keySecretPlaced2},
        {"keySecretPlaced3", &keySecretPlaced3},
        {"note2", &note2},
        {"pot1", &pot1},
        {"pot1.pot1_3", &pot1_3},
        {"pot1.pot2_2", &pot2_2},
        {"pot1.pot1_1", &pot1_1},
        {"camStart", &camStart},
        {"camPortalInside", &camPortalInside},
        {"camLeftVia", &camLeftVia},
        {"camStairs", &camStairs},
        {"camRightVia", &camRightVia},
        {"bottomRightZoom", &bottomRightZoom},
        {"bottomLeftZoom", &bottomLeftZoom},
        {"topRightHider", &topRightHider},
        {"camTopPortalKey", &camTopPortalKey},
        {"wheel2Holder", &wheel2Holder},
        {"wheel2Holder.wheel2", &wheel2},
        {"topRightZoom", &topRightZoom},
        {"topRightMidZoom", &topRightMidZoom},
        {"topRightPortZoom", &topRightPortZoom},
        {"camP5", &camP5},
        {"camTopRightIn", &camTopRightIn},
        {"camWheel2", &camWheel2},
        {"item_key2", &item_key2},
        {"camP3", &camP3},
        {"doorKeyBottom2", &doorKeyBottom2},
        {"camTopLever", &camTopLever},
        {"mine2Zoom", &mine2Zoom},
        {"camMine2", &camMine2},
        {"item_DoorBottom", &item_DoorBottom},
        {"camTopWheel", &camTopWheel},
        {"wheel1Holder", &wheel1Holder},
        {"wheel1Holder.leftWheelStart", &leftWheelStart},
        {"camTopLeftIn", &camTopLeftIn},
        {"mine2Holder_2", &mine2Holder_2},
        {"mine2Holder_2.mine2Hider", &mine2Hider},
        {"mine2Holder_2.doorKey2", &doorKey2},
        {"rightcolumnUp", &rightcolumnUp},
        {"leftcolumnUp", &leftcolumnUp},
        {"columnCoverRight", &columnCoverRight},
        {"columnCoverLeft", &columnCoverLeft},
        {"keyLeftPlaced", &keyLeftPlaced},
        {"rigthKeyPlace", &rigthKeyPlace},
        {"camDoorRightBottom", &camDoorRightBottom},
        {"rightDoorZoom", &rightDoorZoom},
        {"leftDoorInZoom", &leftDoorInZoom},
        {"destroyIce", &destroyIce},
        {"ice1", &ice1},
        {"middleZoom", &middleZoom},
        {"dLefth2", &dLefth2},
        {"camDoorLeftBottom", &camDoorLeftBottom},
        {"Cylinder", &Cylinder},
        {"topLeftDoor", &topLeftDoor},
        {"topRightDoor", &topRightDoor},
        {"Cube", &Cube},
        {"doorRightBottom", &doorRightBottom},
        {"camMain", &camMain},
        {"camP1", &camP1},
        {"base_hand_o", &base_hand_o},
        {"Sphere", &Sphere},
        {"holderKeys", &holderKeys},
        {"holderKeys.squarePlace1", &squarePlace1},
        {"holderKeys.squarePlace2", &squarePlace2},
        {"holderKeys.circlePlace3", &circlePlace3},
        {"holderKeys.circlePlace2", &circlePlace2},
        {"holderKeys.circlePlace1", &circlePlace1},
        {"holderKeys.triPlace", &triPlace},
        {"holderKeys.circledPlaced3", &circledPlaced3},
        {"holderKeys.squarePlaced2", &squarePlaced2},
        {"holderKeys.squarePlaced1", &squarePlaced1},
        {"holderKeys.circledPlaced2", &circledPlaced2},
        {"holderKeys.circledPlaced1", &circledPlaced1},
        {"holderKeys.triPlaced", &triPlaced},
        {"secretPlace1", &secretPlace1},
        {"keySecretPlaced1", &keySecretPlaced1},
        {"Plane", &Plane},
        {"rotatingStairs", &rotatingStairs},
        {"rotatingStairs.topInsideZoom", &topInsideZoom},
        {"rotatingStairs.camTopStairs", &camTopStairs},
        {"rotatingStairs.stairsUpZoom", &stairsUpZoom},
        {"rotatingStairs.camStairsVia", &camStairsVia},
        {"topLeftZoom", &topLeftZoom},
        {"mine5Holder", &mine5Holder},
        {"mine5Holder.item_portalKey", &item_portalKey},
        {"mine5Holder.doorPkey", &doorPkey},
        {"item_key3", &item_key3},
        {"mine4Holder", &mine4Holder},
        {"mine4Holder.doorKey3", &doorKey3},
        {"mine4Holder.m4double1_1", &m4double1_1},
        {"mine4Holder.m4Solo1_1", &m4Solo1_1},
        {"mine4Holder.m4triple1_2", &m4triple1_2},
        {"mine4Holder.m4triple1_3", &m4triple1_3},
        {"mine4Holder.m4triple1_1", &m4triple1_1},
        {"mine4Holder.m4double2_2", &m4double2_2},
        {"mine4Holder.m4double2_1", &m4double2_1},
        {"mine4Holder.m4double1_2", &m4double1_2},
        {"mine4Holder.mine4b21", &mine4b21},
        {"mine4Holder.mine4b20", &mine4b20},
        {"mine4Holder.mine4b19", &mine4b19},
        {"mine4Holder.mine4b18", &mine4b18},
        {"mine4Holder.mine4b14", &mine4b14},
        {"mine4Holder.mine4b15", &mine4b15},
        {"mine4Holder.mine4b16", &mine4b16},
        {"mine4Holder.mine4b17", &mine4b17},
        {"mine4Holder.mine4b13", &mine4b13},
        {"mine4Holder.mine4b12", &mine4b12},
        {"mine4Holder.mine4b11", &mine4b11},
        {"mine4Holder.mine4b10", &mine4b10},
        {"mine4Holder.mine4b9", &mine4b9},
        {"mine4Holder.mine4b5", &mine4b5},
        {"mine4Holder.mine4b6", &mine4b6},
        {"mine4Holder.mine4b7", &mine4b7},
        {"mine4Holder.mine4b8", &mine4b8},
        {"mine4Holder.mine4b4", &mine4b4},
        {"mine4Holder.mine4b3", &mine4b3},
        {"mine4Holder.mine4b2", &mine4b2},
        {"mine4Holder.mine4b1", &mine4b1},
        {"doorLeftBottom", &doorLeftBottom},
        {"dLefth1", &dLefth1},
        {"portalKeyPlace", &portalKeyPlace},
        {"portalKeyPlaced", &portalKeyPlaced},
        {"empHandle2Holder", &empHandle2Holder},
        {"empHandle2Holder.handle2Base", &handle2Base},
        {"empHandle2Holder.handle2Base.leverPortal", &leverPortal},
        {"empHandle2Holder.handle2Base.handle2door1", &handle2door1},
        {"empHandle2Holder.handle2Base.handle2door2", &handle2door2},
        {"zadnji", &zadnji},
        {"portalGate", &portalGate},
        {"pot2", &pot2},
        {"pot2.pot2_1", &pot2_1},
        {"pot2.pot2_3", &pot2_3},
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
        {"note1", &note1},
        {"note3", &note3},
        {"p2Bottom", &p2Bottom},
        {"p2Bottom.item_key1", &item_key1},
    };
    // The table is static, so it outlives the lambda; with a plain local array, a Bindings that
    // merely refers to its rows would be left dangling.
    return Bindings(table);
}();

// Lists are assigned whole rather than appended to. For a family numbered from 1 without gaps, the
// index is the number less one; the families that start later or skip a number are pointed out
// below.
void LevelBase54::initLevel() {
    // Stays ahead of the lists: they are built from pointer values, so a pointer that is still
    // null when its list is built leaves a null in that list, even if the pointer is set
    // afterwards.
    registerElements(bindings);
    // Index 0 is wheel number 2. The left gallery's wheel is bound as leftWheelStart and isn't in
    // this list, so a loop over it misses that wheel.
    wheelList = {wheel2};
    empPList = {empP1};
    camActionsList = {camActions2};
    mine2Holder_List = {mine2Holder_2};
    // The scene hangs the first door on side -1 and the second on side 1, and swings them by 100
    // and -100 degrees, so the index also tells which way a door turns.
    handle2doorList = {handle2door1, handle2door2};
    pot3_List = {pot3_1, pot3_2, pot3_3};
    // Runs in step with keySecretPlacedList: the scene puts slot i and its key at the same x, -3.9
    // + 2.6 * i, and reads SecretPattern[i] for them. Reordering one list alone would pair a slot
    // with another slot's key.
    secretPlaceList = {secretPlace1, secretPlace2, secretPlace3, secretPlace4};
    // Piece i belongs on the place at index i of empP2_List, though it starts on the cell that
    // StartOrder[i] gives. The two lists must keep the same order.
    swapper2_List = {swapper2_1, swapper2_2, swapper2_3, swapper2_4, swapper2_5,
                     swapper2_6, swapper2_7, swapper2_8, swapper2_9};
    pot4_List = {pot4_1, pot4_2, pot4_3};
    empP2_List = {empP2_1, empP2_2, empP2_3, empP2_4, empP2_5, empP2_6, empP2_7, empP2_8, empP2_9};
    // Starts at number 2, so index 0 is doorKey2, the compartment's inner door. doorKeyBottom2 has
    // a list of its own below.
    doorKeyList = {doorKey2, doorKey3};
    // Holds the pots themselves; their pieces are in the lists whose names carry the pot's number,
    // such as pot3_List.
    potList = {pot1, pot2, pot3, pot4, pot5, pot6};
    squarePlacedList = {squarePlaced1, squarePlaced2};
    // Matches circlePlaceList index for index, as squarePlacedList matches squarePlaceList. The
    // triangle's slot and key are single and go by their own names.
    circledPlacedList = {circledPlaced1, circledPlaced2, circledPlaced3};
    m4triple1_List = {m4triple1_1, m4triple1_2, m4triple1_3};
    // Numbers run from 2 to 11, so the index is the number less two. The scene sets the maze's
    // four cells on empP1_3, empP1_5, empP1_7 and empP1_9, which are indices 1, 3, 5 and 7.
    // empP1_start and empP1_end are left out and must be reached by name.
    empP1_List = {empP1_2, empP1_3, empP1_4, empP1_5, empP1_6, empP1_7, empP1_8, empP1_9, empP1_10, empP1_11};
    noteList = {note1, note2, note3};
    m4double2_List = {m4double2_1, m4double2_2};
    // Only the stair's three keys; item_portalKey and item_DoorBottom are separate pointers.
    item_keyList = {item_key1, item_key2, item_key3};
    keySecretPlacedList = {keySecretPlaced1, keySecretPlaced2, keySecretPlaced3, keySecretPlaced4};
    camWheelList = {camWheel2};
    camMineList = {camMine2};
    // Shares its index with empSList in the same way as the second board's pieces and places.
    swapperList = {swapper1, swapper2, swapper3, swapper4, swapper5, swapper6, swapper7, swapper8, swapper9};
    // The block's states in the order of the blows: whole, split, then chipped. iceCrack1, the
    // mark of the first blow, is an overlay with its own list and not a state here.
    iceList = {ice1, ice2, ice3};
    pot5_List = {pot5_1, pot5_2, pot5_3};
    doorKeyBottomList = {doorKeyBottom2};
    iceCrackList = {iceCrack1};
    // The scene turns the buttons' arrows by 0, 90, 180 and -90 degrees, so the indices 0 to 3
    // mean up, right, down and left.
    p1BList = {p1B1, p1B2, p1B3, p1B4};
    m4Solo1_List = {m4Solo1_1};
    dLefthList = {dLefth1, dLefth2};
    m4double1_List = {m4double1_1, m4double1_2};
    // The table binds these in broken runs starting at mine4b21, while here mine4b1 is index 0 and
    // mine4b21 index 20. The scene lists them as unseen.
    mine4bList = {mine4b1,  mine4b2,  mine4b3,  mine4b4,  mine4b5,  mine4b6,  mine4b7,
                  mine4b8,  mine4b9,  mine4b10, mine4b11, mine4b12, mine4b13, mine4b14,
                  mine4b15, mine4b16, mine4b17, mine4b18, mine4b19, mine4b20, mine4b21};
    empSList = {empS1, empS2, empS3, empS4, empS5, empS6, empS7, empS8, empS9};
    iceImplodeList = {iceImplode1, iceImplode2, iceImplode3};
    // Only odd numbers exist, so the number is 2 * index + 1: index 1 is camP3, the first board's
    // view, and index 2 is camP5, the second's.
    camPList = {camP1, camP3, camP5};
    circlePlaceList = {circlePlace1, circlePlace2, circlePlace3};
    squarePlaceList = {squarePlace1, squarePlace2};
    // Goes row by row over the two by two maze: indices 0 and 1 are the upper arrows, 2 and 3 the
    // lower, so cell x, y is index 2 * y + x.
    p1RotoList = {p1Roto1, p1Roto2, p1Roto3, p1Roto4};
    // The one pot with four pieces, so a loop over a pot's pieces must take its length from the
    // list.
    pot6_List = {pot6_1, pot6_2, pot6_3, pot6_4};
    // There is no pot1_2: index 1 is pot1_3.
    pot1_List = {pot1_1, pot1_3};
    // pot2_2 is bound under pot1 but belongs here by its number, so this list spans two holders.
    pot2_List = {pot2_1, pot2_2, pot2_3};
}

} // namespace tolvane
