/*
 * Ties names of scene objects to the static Element pointers that the level's logic works with,
 * then gathers the numbered ones into lists. The table holds the addresses of those pointers, not
 * their values, so it can be built before an element exists. initLevel hands it to
 * registerElements and fills the lists afterwards. Level64::init calls initLevel before its other
 * work, because it reads the board's cell positions through empMoverP2_List. The scene builder
 * receives the same table, so a name changed here has to change there too.
 */
#include "levels/episode3/64/LevelBase64.h"

namespace tolvane {

// A dotted name spells out the chain of parents: "doorEntrance.p2Holder.p2Button1" is p2Button1
// inside p2Holder on doorEntrance. The scene nests its props the same way, which is why the board
// rides up with its door.
const Bindings LevelBase64::bindings = [] {
    // The board's anchors are bound in the order of their names, 1, 10, 11 and so on; its list runs by their numbers.
    static constexpr Binding table[] = {
        {"flyZoom2", &flyZoom2},
        {"camMiddleGo", &camMiddleGo},
        {"continueZoom", &continueZoom},
        {"flyZoom", &flyZoom},
        {"startsZoom", &startsZoom},
        {"startZoom2", &startZoom2},
        {"camMain2", &camMain2},
        {"camPortalInside", &camPortalInside},
        {"NurbsPath", &NurbsPath},
        {"camMain", &camMain},
        {"camPortal", &camPortal},
        {"gateCrossZoom", &gateCrossZoom},
        {"doorEntrance", &doorEntrance},
        {"doorEntrance.p2Holder", &p2Holder},
        {"doorEntrance.p2Holder.p2Button1", &p2Button1},
        {"doorEntrance.p2Holder.p2Button2", &p2Button2},
        {"doorEntrance.p2Holder.p2Button3", &p2Button3},
        {"doorEntrance.p2Holder.p2Button4", &p2Button4},
        {"doorEntrance.p2Holder.empMoverP2_1", &empMoverP2_1},
        {"doorEntrance.p2Holder.empMoverP2_10", &empMoverP2_10},
        {"doorEntrance.p2Holder.empMoverP2_11", &empMoverP2_11},
        {"doorEntrance.p2Holder.empMoverP2_12", &empMoverP2_12},
        {"doorEntrance.p2Holder.empMoverP2_13", &empMoverP2_13},
        {"doorEntrance.p2Holder.empMoverP2_14", &empMoverP2_14},
        {"doorEntrance.p2Holder.empMoverP2_15", &empMoverP2_15},
        {"doorEntrance.p2Holder.empMoverP2_16", &empMoverP2_16},
        {"doorEntrance.p2Holder.empMoverP2_2", &empMoverP2_2},
        {"doorEntrance.p2Holder.empMoverP2_3", &empMoverP2_3},
        {"doorEntrance.p2Holder.empMoverP2_4", &empMoverP2_4},
        {"doorEntrance.p2Holder.empMoverP2_5", &empMoverP2_5},
        {"doorEntrance.p2Holder.empMoverP2_6", &empMoverP2_6},
        {"doorEntrance.p2Holder.empMoverP2_7", &empMoverP2_7},
        {"doorEntrance.p2Holder.empMoverP2_8", &empMoverP2_8},
        {"doorEntrance.p2Holder.empMoverP2_9", &empMoverP2_9},
        {"doorEntrance.p2Holder.p2Mover1", &p2Mover1},
        {"doorEntrance.p2Holder.p2Mover2", &p2Mover2},
        {"Cube", &Cube},
        {"note2Rock", &note2Rock},
        {"startZoom", &startZoom},
        {"portalGate", &portalGate},
        {"portalGate.zadnji", &zadnji},
        {"bottom1ReverseZoom", &bottom1ReverseZoom},
        {"camDoorRight", &camDoorRight},
        {"camLadders2Bot", &camLadders2Bot},
        {"camLadders2Top", &camLadders2Top},
        {"camLadders2Via", &camLadders2Via},
        {"camLaddersBottom", &camLaddersBottom},
        {"camLaddersTop", &camLaddersTop},
        {"camLaddersTurn", &camLaddersTurn},
        {"camMiddleVia", &camMiddleVia},
        {"camP1Action", &camP1Action},
        {"camPuzzleOne", &camPuzzleOne},
        {"camTopBridge", &camTopBridge},
        {"camTower1BottomReverse", &camTower1BottomReverse},
        {"camTowerReverse1", &camTowerReverse1},
        {"camUpReverse", &camUpReverse},
        {"camUpReverse2", &camUpReverse2},
        {"doorFrontRight", &doorFrontRight},
        {"empRoomLDoor", &empRoomLDoor},
        {"empRoomLDoor.roomLDoor", &roomLDoor},
        {"empRoomLDoor.roomLDoor.handle", &handle},
        {"empRoomRDoor", &empRoomRDoor},
        {"empRoomRDoor.roomRDoor", &roomRDoor},
        {"Empty", &Empty},
        {"goInHouseZoom", &goInHouseZoom},
        {"goInStartLeftZoom", &goInStartLeftZoom},
        {"holderElevator", &holderElevator},
        {"holderElevator.camInElevator", &camInElevator},
        {"holderElevator.elevator", &elevator},
        {"holderElevator.elevator.leverElevator", &leverElevator},
        {"house1", &house1},
        {"doorMech", &doorMech},
        {"doorMech.doorMechL", &doorMechL},
        {"doorMech.doorMechR", &doorMechR},
        {"doorMechLMove", &doorMechLMove},
        {"doorMechRMove", &doorMechRMove},
        {"house2", &house2},
        {"doorHouseR", &doorHouseR},
        {"keyHolder", &keyHolder},
        {"keyHolder2", &keyHolder2},
        {"keyOutTake", &keyOutTake},
        {"note2", &note2},
        {"pot6", &pot6},
        {"pot6.pot6_1", &pot6_1},
        {"pot6.pot6_2", &pot6_2},
        {"pot6.pot6_3", &pot6_3},
        {"pot6.pot6_4", &pot6_4},
        {"sRZoom1", &sRZoom1},
        {"startRightOutZoom", &startRightOutZoom},
        {"topGoDownZoom", &topGoDownZoom},
        {"upReverse1Zoom", &upReverse1Zoom},
    };
    // The table is static, so it outlives this lambda even if the result refers to it.
    return Bindings(table);
}();

void LevelBase64::initLevel() {
    // Has to come first: the pointers start out null, and the lists below take whatever values
    // they hold at that moment.
    registerElements(bindings);
    // Level64::init reads this list as row * 4 + column, so the order here decides where each cell
    // lies. Row 1, column 1 gives index 5, which is empMoverP2_6, a dot on the board; in the
    // table's order index 5 would be empMoverP2_14.
    empMoverP2_List = {empMoverP2_1,  empMoverP2_2,  empMoverP2_3,  empMoverP2_4,  empMoverP2_5,  empMoverP2_6,
                       empMoverP2_7,  empMoverP2_8,  empMoverP2_9,  empMoverP2_10, empMoverP2_11, empMoverP2_12,
                       empMoverP2_13, empMoverP2_14, empMoverP2_15, empMoverP2_16};
    // Holds just the numbered name, so index 0 is keyHolder2, and keyHolder has to be reached by
    // its own pointer.
    keyHolderList = {keyHolder2};
    camTowerReverseList = {camTowerReverse1};
    // Level64::onUpdate shuts off the four arrows through this list once the board is solved. The
    // puzzle itself takes them one by one, in another order.
    p2ButtonList = {p2Button1, p2Button2, p2Button3, p2Button4};
    p2MoverList = {p2Mover1, p2Mover2};
    houseList = {house1, house2};
    sRZoomList = {sRZoom1};
    // The four children of pot6; the parent goes into potList instead.
    pot6_List = {pot6_1, pot6_2, pot6_3, pot6_4};
    startZoomList = {startZoom2};
    flyZoomList = {flyZoom2};
    noteList = {note2};
    camMainList = {camMain2};
    potList = {pot6};
    camUpReverseList = {camUpReverse2};
}

} // namespace tolvane
