/*
 * Binds the level's scene objects to named pointers and then gathers those pointers into indexed
 * lists. The table pairs each scene path with the address of a pointer, initLevel passes it to
 * registerElements, and the lists are filled from the pointers afterwards. Level31 calls initLevel
 * first in its own init, and its puzzle code then finds discs, buttons, keys and slots by their
 * position in these lists.
 */
#include "levels/episode2/31/LevelBase31.h"

namespace tolvane {

// A row holds the address of a pointer, not its value, because the pointers are still null when
// the table is built. A dot in a path steps from a holder to its child, as in door.empButtons.g2,
// so moving an object under another holder in the scene means changing its path here too.
const Bindings LevelBase31::bindings = [] {
    // The discs and the door's buttons are bound out of their numeric order; the save keeps it, and the lists put
    // them back in order.
    static constexpr Binding table[] = {
        {"camActionRightColumn", &camActionRightColumn},
        {"camActionLeftColumn", &camActionLeftColumn},
        {"l2", &l2},
        {"note2", &note2},
        {"camBridgeVia", &camBridgeVia},
        {"camActionNote3", &camActionNote3},
        {"note1", &note1},
        {"item_portalKeyPlaced", &item_portalKeyPlaced},
        {"note3Lid", &note3Lid},
        {"camVia", &camVia},
        {"camBridgeCon1ActionCam", &camBridgeCon1ActionCam},
        {"stairL1", &stairL1},
        {"stairR1", &stairR1},
        {"Empty8", &Empty8},
        {"Empty8.LRotation4", &LRotation4},
        {"Empty8.LRotation6", &LRotation6},
        {"Empty8.LRotation5", &LRotation5},
        {"Empty4", &Empty4},
        {"Empty4.LRotation3", &LRotation3},
        {"Empty4.LRotation1", &LRotation1},
        {"Empty4.LRotation2", &LRotation2},
        {"item_portalKey", &item_portalKey},
        {"Empty10", &Empty10},
        {"Empty10.LeftLift", &LeftLift},
        {"camBottomRightVia", &camBottomRightVia},
        {"camBottomLeftVia", &camBottomLeftVia},
        {"empL2", &empL2},
        {"empL2.L2Rotation5", &L2Rotation5},
        {"empL2.L2Rotation6", &L2Rotation6},
        {"empL2.L2Rotation2", &L2Rotation2},
        {"empL2.L2Rotation1", &L2Rotation1},
        {"empL2.L2Rotation3", &L2Rotation3},
        {"empL2.L2Rotation4", &L2Rotation4},
        {"SlidingDoorLeft", &SlidingDoorLeft},
        {"SlidingDoorRight", &SlidingDoorRight},
        {"item_Key2", &item_Key2},
        {"item_Key1", &item_Key1},
        {"empStairsRight", &empStairsRight},
        {"empStairsLeft", &empStairsLeft},
        {"keyArea3", &keyArea3},
        {"item_keyPlaced3", &item_keyPlaced3},
        {"item_keyPlaced2", &item_keyPlaced2},
        {"keyArea2", &keyArea2},
        {"keyDoors", &keyDoors},
        {"empty17", &empty17},
        {"bridge", &bridge},
        {"empRightLift", &empRightLift},
        {"empRightLift.RightLift", &RightLift},
        {"empFirstLid", &empFirstLid},
        {"empFirstLid.FirstLid", &FirstLid},
        {"camGate", &camGate},
        {"portalZoom", &portalZoom},
        {"camGateOutside", &camGateOutside},
        {"button", &button},
        {"l1", &l1},
        {"keyArea1", &keyArea1},
        {"camBottomRightUp", &camBottomRightUp},
        {"gateZoomRightStairs", &gateZoomRightStairs},
        {"gateZoomTempleFront", &gateZoomTempleFront},
        {"gateZoomLeftStairs", &gateZoomLeftStairs},
        {"gateZoomTempleRight", &gateZoomTempleRight},
        {"gateZoomTempleLeft", &gateZoomTempleLeft},
        {"gateZoomBridgeLeftPuzzle", &gateZoomBridgeLeftPuzzle},
        {"camBridgeCon1", &camBridgeCon1},
        {"gateZoomBridge", &gateZoomBridge},
        {"gateZoomFirstRight", &gateZoomFirstRight},
        {"gateZoomMain", &gateZoomMain},
        {"door", &door},
        {"door.empButtons", &empButtons},
        {"door.empButtons.g2", &g2},
        {"door.empButtons.g3", &g3},
        {"door.empButtons.g0", &g0},
        {"door.empButtons.g4", &g4},
        {"door.empButtons.g1", &g1},
        {"camBottomLeftUp", &camBottomLeftUp},
        {"camBottomRight", &camBottomRight},
        {"camBottomLeft", &camBottomLeft},
        {"camBottom", &camBottom},
        {"camBridgeCon2", &camBridgeCon2},
        {"camBridge2", &camBridge2},
        {"camMain", &camMain},
        {"waterFall3", &waterFall3},
        {"waterFall1", &waterFall1},
        {"waterFall2", &waterFall2},
        {"Cube", &Cube},
        {"Plane", &Plane},
        {"doorZoomTemple", &doorZoomTemple},
        {"symbolsZoom", &symbolsZoom},
        {"camWallRight", &camWallRight},
        {"camWallLeft", &camWallLeft},
        {"camMenu", &camMenu},
        {"camPortalFinish", &camPortalFinish},
        {"item_keyPlaced1", &item_keyPlaced1},
        {"Portal", &Portal},
        {"portalKeyHit", &portalKeyHit},
        {"prednji", &prednji},
        {"zadnji", &zadnji},
        {"note3", &note3},
        {"pot88", &pot88},
        {"pot88.pot88_1", &pot88_1},
        {"pot88.pot88_2", &pot88_2},
        {"pot88.pot88_3", &pot88_3},
        {"pot33_1", &pot33_1},
        {"pot33_2", &pot33_2},
        {"pot33_3", &pot33_3},
        {"pot45_1", &pot45_1},
        {"pot45_2", &pot45_2},
        {"pot45_3", &pot45_3},
        {"pot29", &pot29},
        {"pot29.pot29_1", &pot29_1},
        {"pot29.pot29_2", &pot29_2},
        {"pot29.pot29_3", &pot29_3},
        {"pot14", &pot14},
        {"pot14.pot14_1", &pot14_1},
        {"pot14.pot14_2", &pot14_2},
        {"pot14.pot14_3", &pot14_3},
        {"pot14.pot14_4", &pot14_4},
        {"pot36", &pot36},
        {"pot36.pot35_4", &pot35_4},
        {"pot36.pot36_1", &pot36_1},
        {"pot36.pot36_2", &pot36_2},
        {"pot36.pot36_3", &pot36_3},
    };
    // The table is static, so its rows outlive the lambda even if the result only refers to them.
    return Bindings(table);
}();

void LevelBase31::initLevel() {
    // Must come before the lists: they take the pointers' values as they stand, and would be
    // filled with nulls if built first.
    registerElements(bindings);
    noteList = {note1, note2, note3};
    waterFallList = {waterFall1, waterFall2, waterFall3};
    EmptyList = {Empty4, Empty8, Empty10};
    // Shares its index with keyAreaList and stairsSlot. Position 0 is the left stairs' key;
    // positions 1 and 2 are the two that the right stairs need together.
    item_keyPlacedList = {item_keyPlaced1, item_keyPlaced2, item_keyPlaced3};
    lList = {l1, l2};
    camBridgeList = {camBridge2};
    pot45_List = {pot45_1, pot45_2, pot45_3};
    emptyList = {empty17};
    camBridgeConList = {camBridgeCon1, camBridgeCon2};
    empLList = {empL2};
    // takeStairKeys walks exactly two entries and chooses the quest to solve by position, so the
    // order matters here.
    item_KeyList = {item_Key1, item_Key2};
    // closeStairs sends flights back from the last entry to the first, half a second apart; with
    // this single flight the delay is 0.
    stairRList = {stairR1};
    pot33_List = {pot33_1, pot33_2, pot33_3};
    camActionNoteList = {camActionNote3};
    pot14_List = {pot14_1, pot14_2, pot14_3, pot14_4};
    pot36_List = {pot36_1, pot36_2, pot36_3};
    // Position k is checked against entry k of a figure: for secondSetOpens, L2Rotation1 at
    // position 0 must rest at 0.75 and L2Rotation3 at position 2 at 0.25. In the table's order
    // L2Rotation5 would come first and be held to the wrong turn.
    L2RotationList = {L2Rotation1, L2Rotation2, L2Rotation3, L2Rotation4, L2Rotation5, L2Rotation6};
    keyAreaList = {keyArea1, keyArea2, keyArea3};
    // Lists follow the number in the name, not the holder: pot35_4 sits under pot36 in the scene
    // but is kept out of pot36_List.
    pot35_List = {pot35_4};
    pot29_List = {pot29_1, pot29_2, pot29_3};
    potList = {pot14, pot29, pot36, pot88};
    // Runs across two holders, Empty4 with discs 1 to 3 and Empty8 with 4 to 6. showsTurns and
    // init index six entries without checking the length, so the list may not be shorter.
    LRotationList = {LRotation1, LRotation2, LRotation3, LRotation4, LRotation5, LRotation6};
    // Numbered from zero, so position and name agree: the figure {0, 2} wants g0 and g2 at 0, and
    // g1, g3 and g4 at 1.
    gList = {g0, g1, g2, g3, g4};
    stairLList = {stairL1};
    pot88_List = {pot88_1, pot88_2, pot88_3};
}

} // namespace tolvane
