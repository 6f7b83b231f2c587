/*
 * Ties the level's element pointers to their places in the scene and gathers them into lists. The
 * bindings pair a scene path with the address of the pointer that stands for the element there;
 * initLevel passes them to registerElements and then has buildLists copy the pointers into the
 * lists. That order matters, because a list keeps the values its pointers had when it was built
 * and does not follow later changes. Lists are packed without gaps, so an index need not match the
 * number in an element's name.
 */
#include "levels/episode3/45/LevelBase45.h"

namespace tolvane {

// The lambda runs once, when this static member is initialised, and keeps the table out of the
// namespace.
const Bindings LevelBase45::bindings = [] {
    // A path names the parents from the outermost down, parted by dots, and ends in the element's
    // own name. Moving an element under another parent therefore means changing its path and the
    // paths of everything below it: p3Slot21 hangs under p3Stick2, which hangs under p3Stick3. The
    // table can be constexpr because it holds addresses of static pointers, which are constants
    // even before there is an element to point to.
    static constexpr Binding table[] = {
        {"pot1", &pot1},
        {"pot1.pot1_3", &pot1_3},
        {"pot1.pot1_2", &pot1_2},
        {"pot1.pot1_1", &pot1_1},
        {"empKeyDoor", &empKeyDoor},
        {"empKeyDoor.keyDoor", &keyDoor},
        {"empKeyDoor.keyDoor.keyBase", &keyBase},
        {"empKeyDoor.keyDoor.keyBase.keyPlaced", &keyPlaced},
        {"camP4Via1", &camP4Via1},
        {"portalZoom", &portalZoom},
        {"camGroundVia1", &camGroundVia1},
        {"groundZoom", &groundZoom},
        {"p4Zoom", &p4Zoom},
        {"Plane", &Plane},
        {"empP2a", &empP2a},
        {"empP2a.p2aBoard", &p2aBoard},
        {"empP2a.p2aBoard.p2aCover", &p2aCover},
        {"empP2a.p2aBoard.p2aDoor", &p2aDoor},
        {"empP2a.p2aBoard.empP2aB1", &empP2aB1},
        {"empP2a.p2aBoard.empP2aB1.p2aB1", &p2aB1},
        {"empP2a.p2aBoard.empP2aB2", &empP2aB2},
        {"empP2a.p2aBoard.empP2aB2.p2aB2", &p2aB2},
        {"empP2a.p2aBoard.empP2aR", &empP2aR},
        {"empP2a.p2aBoard.empP2aR.p2aR", &p2aR},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken7", &p2aToken7},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken7.p2aToken7Test", &p2aToken7Test},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken6", &p2aToken6},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken6.p2aToken6Test", &p2aToken6Test},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken5", &p2aToken5},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken5.p2aToken5Test", &p2aToken5Test},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken4", &p2aToken4},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken4.p2aToken4Test", &p2aToken4Test},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken3", &p2aToken3},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken3.p2aToken3Test", &p2aToken3Test},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken2", &p2aToken2},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken2.p2aToken2Test", &p2aToken2Test},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken1", &p2aToken1},
        {"empP2a.p2aBoard.empP2aR.p2aR.p2aToken1.p2aToken1Test", &p2aToken1Test},
        {"camBalconyVia3", &camBalconyVia3},
        {"camBalconyVia4", &camBalconyVia4},
        {"jump1Zoom", &jump1Zoom},
        {"camFork5", &camFork5},
        {"p1Zoom", &p1Zoom},
        {"camPortal", &camPortal},
        {"empW1", &empW1},
        {"empW1.item_w1", &item_w1},
        {"pick2Spot", &pick2Spot},
        {"pick1Spot", &pick1Spot},
        {"camP4", &camP4},
        {"p5Zoom", &p5Zoom},
        {"camP3Via1", &camP3Via1},
        {"p3Zoom", &p3Zoom},
        {"camP5", &camP5},
        {"p5Base", &p5Base},
        {"p5Base.empW1n2", &empW1n2},
        {"p5Base.empP5Door", &empP5Door},
        {"p5Base.empP5Door.p5Door1", &p5Door1},
        {"p5Base.empP5Door.p5Door3", &p5Door3},
        {"p5Base.empP5Door.p5Door2", &p5Door2},
        {"p5Base.empP5Door.p5Door4", &p5Door4},
        {"p5Base.empP5Stick2", &empP5Stick2},
        {"p5Base.empP5Stick2.p5Stick2", &p5Stick2},
        {"p5Base.empP5Stick2.p5Stick2.p5Pull2", &p5Pull2},
        {"p5Base.empP5Stick3", &empP5Stick3},
        {"p5Base.empP5Stick3.p5Stick3", &p5Stick3},
        {"p5Base.empP5Stick3.p5Stick3.p5Pull3", &p5Pull3},
        {"p5Base.empP5Stick1", &empP5Stick1},
        {"p5Base.empP5Stick1.p5Stick1", &p5Stick1},
        {"p5Base.empP5Stick1.p5Stick1.p5Pull1", &p5Pull1},
        {"p5Base.empP5Stick4", &empP5Stick4},
        {"p5Base.empP5Stick4.p5Stick4", &p5Stick4},
        {"p5Base.empP5Stick4.p5Stick4.p5Pull4", &p5Pull4},
        {"item_w1n2", &item_w1n2},
        {"camFork5Via1", &camFork5Via1},
        {"camFork5Via2", &camFork5Via2},
        {"camGround", &camGround},
        {"p2aZoom", &p2aZoom},
        {"camP2a", &camP2a},
        {"fork5Zoom", &fork5Zoom},
        {"camFork3", &camFork3},
        {"camPick2Spot", &camPick2Spot},
        {"pick2SpotZoom", &pick2SpotZoom},
        {"camPick1Spot", &camPick1Spot},
        {"pick1SpotZoom", &pick1SpotZoom},
        {"camWallDescent", &camWallDescent},
        {"wallDescentZoom", &wallDescentZoom},
        {"fork2Zoom", &fork2Zoom},
        {"pick2Placed", &pick2Placed},
        {"p2Zoom", &p2Zoom},
        {"camFork2", &camFork2},
        {"camBalcony", &camBalcony},
        {"camBalconyVia1", &camBalconyVia1},
        {"rockInteract", &rockInteract},
        {"balconyZoom", &balconyZoom},
        {"camFork1", &camFork1},
        {"rocksZoom", &rocksZoom},
        {"fork1Zoom", &fork1Zoom},
        {"empP1a", &empP1a},
        {"empP1a.p1aBoard", &p1aBoard},
        {"empP1a.p1aBoard.empP1aToken3", &empP1aToken3},
        {"empP1a.p1aBoard.empP1aToken3.p1aToken3", &p1aToken3},
        {"empP1a.p1aBoard.empP1aToken2", &empP1aToken2},
        {"empP1a.p1aBoard.empP1aToken2.p1aToken2", &p1aToken2},
        {"empP1a.p1aBoard.empP1aToken1", &empP1aToken1},
        {"empP1a.p1aBoard.empP1aToken1.p1aToken1", &p1aToken1},
        {"p3Frame", &p3Frame},
        {"p3Frame.empP3", &empP3},
        {"p3Frame.empP3.empP3Stick1", &empP3Stick1},
        {"p3Frame.empP3.empP3Stick1.p3Stick1", &p3Stick1},
        {"p3Frame.empP3.empP3Stick1.p3Stick1.p3Pull1", &p3Pull1},
        {"p3Frame.empP3.empP3Stick3", &empP3Stick3},
        {"p3Frame.empP3.empP3Stick2", &empP3Stick2},
        {"p3Frame.empP3.p3Stick4", &p3Stick4},
        {"p3Frame.empP3.p3Stick3", &p3Stick3},
        {"p3Frame.empP3.p3Stick3.p3Slot31", &p3Slot31},
        {"p3Frame.empP3.p3Stick3.p3Slot32", &p3Slot32},
        {"p3Frame.empP3.p3Stick3.p3s31w1", &p3s31w1},
        {"p3Frame.empP3.p3Stick3.p3s32w1", &p3s32w1},
        {"p3Frame.empP3.p3Stick3.p3s32w3", &p3s32w3},
        {"p3Frame.empP3.p3Stick3.p3s31w3", &p3s31w3},
        {"p3Frame.empP3.p3Stick3.p3Stick2", &p3Stick2},
        {"p3Frame.empP3.p3Stick3.p3Stick2.p3Slot21", &p3Slot21},
        {"p3Frame.empP3.p3Stick3.p3Stick2.p3s22w1", &p3s22w1},
        {"p3Frame.empP3.p3Stick3.p3Stick2.p3s21w1", &p3s21w1},
        {"p3Frame.empP3.p3Stick3.p3Stick2.p3s21w3", &p3s21w3},
        {"p3Frame.empP3.p3Stick3.p3Stick2.p3s22w3", &p3s22w3},
        {"p3Frame.empP3.p3Stick3.p3Stick2.p3Slot22", &p3Slot22},
        {"p3Frame.empP3.p3Board", &p3Board},
        {"p2aRewardPickup", &p2aRewardPickup},
        {"item_key", &item_key},
        {"camP2", &camP2},
        {"p2Frame", &p2Frame},
        {"p2Frame.empP2", &empP2},
        {"p2Frame.empP2.p2Stick3", &p2Stick3},
        {"p2Frame.empP2.p2Stick3.p2Slot31", &p2Slot31},
        {"p2Frame.empP2.p2Stick3.p2Slot32", &p2Slot32},
        {"p2Frame.empP2.p2Stick3.p2s31w1", &p2s31w1},
        {"p2Frame.empP2.p2Stick3.p2s32w1", &p2s32w1},
        {"p2Frame.empP2.p2Stick3.p2s32w3", &p2s32w3},
        {"p2Frame.empP2.p2Stick3.p2s31w3", &p2s31w3},
        {"p2Frame.empP2.p2Stick2", &p2Stick2},
        {"p2Frame.empP2.p2Stick2.p2Pull2", &p2Pull2},
        {"p2Frame.empP2.p2Stick1", &p2Stick1},
        {"p2Frame.empP2.p2Stick1.p2s11w3", &p2s11w3},
        {"p2Frame.empP2.p2Stick1.p2s12w3", &p2s12w3},
        {"p2Frame.empP2.p2Stick1.p2s12w1", &p2s12w1},
        {"p2Frame.empP2.p2Stick1.p2s11w1", &p2s11w1},
        {"p2Frame.empP2.p2Stick1.p2Slot12", &p2Slot12},
        {"p2Frame.empP2.p2Stick1.p2Slot11", &p2Slot11},
        {"p2Frame.empP2.p2Board", &p2Board},
        {"p2Frame.empP2.p2Board.item_pick2", &item_pick2},
        {"p2Frame.empP2.p2Board.p2RewardPickup", &p2RewardPickup},
        {"p2Frame.empP2.p2Board.item_pick1", &item_pick1},
        {"pick1Placed", &pick1Placed},
        {"item_w3", &item_w3},
        {"camRocks", &camRocks},
        {"empRocks", &empRocks},
        {"empRocks.stickPlaced", &stickPlaced},
        {"empRocks.rock", &rock},
        {"camP3", &camP3},
        {"camP1a", &camP1a},
        {"p1Frame", &p1Frame},
        {"p1Frame.empP1", &empP1},
        {"p1Frame.empP1.p1Stick4", &p1Stick4},
        {"p1Frame.empP1.p1Stick4.p1Pull4", &p1Pull4},
        {"p1Frame.empP1.p1Stick3", &p1Stick3},
        {"p1Frame.empP1.p1Stick3.p1Pull3", &p1Pull3},
        {"p1Frame.empP1.p1Stick2", &p1Stick2},
        {"p1Frame.empP1.p1Stick2.p1Pull2", &p1Pull2},
        {"p1Frame.empP1.p1Stick1", &p1Stick1},
        {"p1Frame.empP1.p1Stick1.p1Pull1", &p1Pull1},
        {"p1Frame.empP1.p1Board", &p1Board},
        {"p1Frame.empP1.p1Board.noteHider", &noteHider},
        {"p1Frame.empP1.p1Board.item_stick", &item_stick},
        {"p1Frame.empP1.p1Board.p1RewardPickup", &p1RewardPickup},
        {"p1Frame.empP1.p1Board.note3", &note3},
        {"camP1", &camP1},
        {"p4Frame", &p4Frame},
        {"p4Frame.empP4", &empP4},
        {"p4Frame.empP4.empP4Stick4", &empP4Stick4},
        {"p4Frame.empP4.empP4Stick3", &empP4Stick3},
        {"p4Frame.empP4.empP4Stick3.p4Stick3", &p4Stick3},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick4", &p4Stick4},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick4.p4Slot41", &p4Slot41},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick4.p4s41w3", &p4s41w3},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick4.p4s42w3", &p4s42w3},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick4.p4s42w1", &p4s42w1},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick4.p4s41w1", &p4s41w1},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick4.p4Slot42", &p4Slot42},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Slot32", &p4Slot32},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Slot31", &p4Slot31},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4s32w3", &p4s32w3},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4s31w3", &p4s31w3},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4s31w1", &p4s31w1},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4s32w1", &p4s32w1},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick2", &p4Stick2},
        {"p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick2.p4Pull2", &p4Pull2},
        {"p4Frame.empP4.empP4Stick2", &empP4Stick2},
        {"p4Frame.empP4.p4Stick1", &p4Stick1},
        {"p4Frame.empP4.p4Board", &p4Board},
        {"p4Frame.empP4.p4Board.item_portalKey", &item_portalKey},
        {"p4Frame.empP4.p4Board.p4RewardPickup", &p4RewardPickup},
        {"hookSecret", &hookSecret},
        {"hookSecret.secret3_1", &secret3_1},
        {"hookSecret.secret3_2", &secret3_2},
        {"hookSecret.secret2_2", &secret2_2},
        {"hookSecret.secret2_1", &secret2_1},
        {"hookSecret.secret1_1", &secret1_1},
        {"hookSecret.secret1_2", &secret1_2},
        {"hookSecret.secretSlot", &secretSlot},
        {"camMain", &camMain},
        {"empP1a.p1aBoard.p1aZoom", &p1aZoom},
        {"portalGate", &portalGate},
        {"portalGate.camPortalFinish", &camPortalFinish},
        {"portalGate.portalKeyPlace", &portalKeyPlace},
        {"portalGate.portalKeyPlaced", &portalKeyPlaced},
        {"portalGate.zadnji", &zadnji},
        {"pot3", &pot3},
        {"pot3.pot3_2", &pot3_2},
        {"pot3.pot3_3", &pot3_3},
        {"pot6", &pot6},
        {"pot6.pot6_1", &pot6_1},
        {"pot6.pot6_2", &pot6_2},
        {"pot6.pot6_3", &pot6_3},
        {"pot6.pot6_4", &pot6_4},
        {"note1", &note1},
        {"note2", &note2},
    };
    // The table has static storage, so it outlives the lambda even if the result only refers to
    // it.
    return Bindings(table);
}();

void LevelBase45::initLevel() {
    // Registration works through the addresses in the table, so it has to come before anything
    // that reads the pointers themselves.
    registerElements(bindings);
    // Run before the registration, this would fill the lists with whatever the pointers held until
    // then.
    buildLists();
}

// Each list is assigned as a whole, so a second call replaces the entries instead of adding to
// them. Entries follow the numbers in the names and not the order of the bindings, where
// p2aToken7, for one, comes before p2aToken1.
void LevelBase45::buildLists() {
    empW1nList = {empW1n2};
    // There is no second via, so index 1 is camBalconyVia3. The zooms use the first entry as a
    // view of its own and only the other two as stops on the way of jump1Zoom, so the list as a
    // whole is not one route.
    camBalconyViaList = {camBalconyVia1, camBalconyVia3, camBalconyVia4};
    // Numbering starts at 2 here: index 0 is empP4Stick2.
    empP4StickList = {empP4Stick2, empP4Stick3, empP4Stick4};
    p3PullList = {p3Pull1};
    // Packed pull lists like this one do not fit the handles of a WeightsPuzzle, which looks up a
    // handle for every row and expects null where there is none. With one entry, row 1 would
    // already read past the end.
    p3s31wList = {p3s31w1, p3s31w3};
    // The paths put p3Stick2 under p3Stick3, so the list order is not the order of the hierarchy.
    // There are four entries here but three starting positions in frameRules[2], and the frame's
    // constructor reads one position per stick, so only three sticks can go with those rules.
    p3StickList = {p3Stick1, p3Stick2, p3Stick3, p3Stick4};
    // In the pairs of this kind the w1 picture comes before the w3 one. WeightsPuzzle::shown
    // counts on the same order, taking index 0 for a small weight and 1 for the large one, so a
    // swapped pair would show the wrong size.
    p4s42wList = {p4s42w1, p4s42w3};
    p2aBList = {p2aB1, p2aB2};
    // A flat list of two slots a stick, beginning at stick 3: p4Slot41 is at (4 - 3) * 2 + 0 = 2.
    p4SlotList = {p4Slot31, p4Slot32, p4Slot41, p4Slot42};
    item_pickList = {item_pick1, item_pick2};
    noteList = {note1, note2, note3};
    p4s31wList = {p4s31w1, p4s31w3};
    // The single entry belongs to the second stick, so index 0 here stands for row 1 of the frame.
    p2PullList = {p2Pull2};
    p2StickList = {p2Stick1, p2Stick2, p2Stick3};
    // The numbering skips 4, so index 3 is camFork5.
    camForkList = {camFork1, camFork2, camFork3, camFork5};
    item_w1nList = {item_w1n2};
    // Seven entries in the order of their numbers, as many as discCode has stops. Matched by
    // index, p2aToken6 at index 5 goes with stop 4. The Test elements below the tokens are left
    // out.
    p2aTokenList = {p2aToken1, p2aToken2, p2aToken3, p2aToken4, p2aToken5, p2aToken6, p2aToken7};
    secret1_List = {secret1_1, secret1_2};
    secret3_List = {secret3_1, secret3_2};
    empP5StickList = {empP5Stick1, empP5Stick2, empP5Stick3, empP5Stick4};
    p3s22wList = {p3s22w1, p3s22w3};
    pot1_List = {pot1_1, pot1_2, pot1_3};
    // The list holds the parents alone, with pot3 at index 1 and pot6 at index 2; their parts are
    // in lists of their own.
    potList = {pot1, pot3, pot6};
    // The bindings name these from 3 down to 1, while the list runs upwards. Taken by index with
    // firstBoardCode, the three go with stops 2, 1 and 4.
    p1aTokenList = {p1aToken1, p1aToken2, p1aToken3};
    // The first stick has a pull and no slots, so the list begins at stick 2: p3Slot32 is at (3 -
    // 2) * 2 + 1 = 3.
    p3SlotList = {p3Slot21, p3Slot22, p3Slot31, p3Slot32};
    p4s41wList = {p4s41w1, p4s41w3};
    empP3StickList = {empP3Stick1, empP3Stick2, empP3Stick3};
    // Sorted by number here, whereas the bindings have p5Door3 before p5Door2.
    p5DoorList = {p5Door1, p5Door2, p5Door3, p5Door4};
    // The first part is pot3_2, so a part's index is its number less two, not less one as in
    // pot1_List.
    pot3_List = {pot3_2, pot3_3};
    empPList = {empP1, empP2, empP3, empP4};
    camP4ViaList = {camP4Via1};
    empWList = {empW1};
    p2s31wList = {p2s31w1, p2s31w3};
    camFork5ViaList = {camFork5Via1, camFork5Via2};
    // Weight1n2 has its picture in item_w1nList, so this list cannot be indexed by the order of
    // the weights in Items: index 1 is item_w3.
    item_wList = {item_w1, item_w3};
    p2s11wList = {p2s11w1, p2s11w3};
    empP1aTokenList = {empP1aToken1, empP1aToken2, empP1aToken3};
    p5StickList = {p5Stick1, p5Stick2, p5Stick3, p5Stick4};
    // Stick 2 has a pull and no slots, so p2Slot31 follows p2Slot12 directly, at index 2. A
    // SlotGrid is indexed by the stick's row and needs a row for stick 2 as well, even an empty
    // one.
    p2SlotList = {p2Slot11, p2Slot12, p2Slot31, p2Slot32};
    // By the paths p4Stick2 and p4Stick4 both hang under p4Stick3. The table gives p4Stick1
    // neither pull nor slot; a row without handle and weights stays on its starting level.
    p4StickList = {p4Stick1, p4Stick2, p4Stick3, p4Stick4};
    p2s12wList = {p2s12w1, p2s12w3};
    p5PullList = {p5Pull1, p5Pull2, p5Pull3, p5Pull4};
    p3s32wList = {p3s32w1, p3s32w3};
    p3s21wList = {p3s21w1, p3s21w3};
    p4PullList = {p4Pull2};
    camGroundViaList = {camGroundVia1};
    p2s32wList = {p2s32w1, p2s32w3};
    secret2_List = {secret2_1, secret2_2};
    p4s32wList = {p4s32w1, p4s32w3};
    pot6_List = {pot6_1, pot6_2, pot6_3, pot6_4};
    camP3ViaList = {camP3Via1};
    // Here every stick has its pull, so index and row agree, unlike in the shorter pull lists.
    p1PullList = {p1Pull1, p1Pull2, p1Pull3, p1Pull4};
    camPList = {camP1, camP2, camP3, camP4, camP5};
    empP2aBList = {empP2aB1, empP2aB2};
    // The order carries meaning wherever rules are matched by index: entries 1 and 2, p1Stick2 and
    // p1Stick3, meet the two true values of hookPattern, and frameRules[0] would start the four on
    // levels 2, 3, 4 and 1.
    p1StickList = {p1Stick1, p1Stick2, p1Stick3, p1Stick4};
}

} // namespace tolvane
