/*
 * Links the scene's objects to static element pointers by name, and gathers some of them into
 * ordered lists. The table holds the addresses of the pointers, not the elements; initLevel
 * registers it and then copies the pointers into the lists. Level2 works through cbList and
 * item_bpList by index, so their order is part of the puzzle's rules.
 */
#include "levels/episode1/2/LevelBase2.h"

namespace tolvane {

const Bindings LevelBase2::bindings = [] {
    // A dotted name leads through the parents, as keyContainer.keyDoor.itemKey does through two,
    // so an object that moves to another parent needs a new name here. The addresses of static
    // members are constant, so the table can be constexpr although the pointers themselves change
    // at run time.
    static constexpr Binding table[] = {
        {"camLeftPanelVia", &camLeftPanelVia},
        {"camSecret", &camSecret},
        {"secretBridge", &secretBridge},
        {"secretBridge.note3", &note3},
        {"note1", &note1},
        {"note2Rock", &note2Rock},
        {"emptyright", &emptyright},
        {"emptyright.coverRight", &coverRight},
        {"Empty", &Empty},
        {"Empty.coverLeft", &coverLeft},
        {"Cylinder", &Cylinder},
        {"Cube", &Cube},
        {"platform10", &platform10},
        {"w5", &w5},
        {"platform8", &platform8},
        {"platform5", &platform5},
        {"stairs2", &stairs2},
        {"a1", &a1},
        {"a2", &a2},
        {"plat1", &plat1},
        {"camOverview2", &camOverview2},
        {"camOverview1", &camOverview1},
        {"w4", &w4},
        {"doorBlocker", &doorBlocker},
        {"leftPanel", &leftPanel},
        {"cb16", &cb16},
        {"cb19", &cb19},
        {"cb15", &cb15},
        {"cb12", &cb12},
        {"cb14", &cb14},
        {"cb18", &cb18},
        {"cb17", &cb17},
        {"cb13", &cb13},
        {"cb11", &cb11},
        {"item_bp6", &item_bp6},
        {"cb10", &cb10},
        {"camLeftPanel", &camLeftPanel},
        {"cb8", &cb8},
        {"cb7", &cb7},
        {"cb9", &cb9},
        {"cb6", &cb6},
        {"doorPanel", &doorPanel},
        {"item_bp1", &item_bp1},
        {"item_bp2", &item_bp2},
        {"item_bp3", &item_bp3},
        {"item_bp4", &item_bp4},
        {"item_bp5", &item_bp5},
        {"cb5", &cb5},
        {"cb4", &cb4},
        {"cb3", &cb3},
        {"cb2", &cb2},
        {"camRightPanel", &camRightPanel},
        {"floorInner6", &floorInner6},
        {"tableCover", &tableCover},
        {"tableCover.latch", &latch},
        {"goInside", &goInside},
        {"leftWallZoom", &leftWallZoom},
        {"rightWallZoom", &rightWallZoom},
        {"rightPanel", &rightPanel},
        {"camRightWall", &camRightWall},
        {"camLeftWall", &camLeftWall},
        {"camTop", &camTop},
        {"topZoom", &topZoom},
        {"camRightIsland", &camRightIsland},
        {"rightIslandZoom", &rightIslandZoom},
        {"leftIslandZoom", &leftIslandZoom},
        {"camLeftIsland", &camLeftIsland},
        {"middleStoneZoom", &middleStoneZoom},
        {"camMiddleStone", &camMiddleStone},
        {"tableZoom", &tableZoom},
        {"camTable", &camTable},
        {"Plane", &Plane},
        {"a8", &a8},
        {"a7", &a7},
        {"a6", &a6},
        {"a5", &a5},
        {"a4", &a4},
        {"a3", &a3},
        {"a9", &a9},
        {"stand", &stand},
        {"door1", &door1},
        {"camInside", &camInside},
        {"w1", &w1},
        {"w2", &w2},
        {"platform", &platform},
        {"camMenu", &camMenu},
        {"camMain", &camMain},
        {"stairs", &stairs},
        {"keyContainer", &keyContainer},
        {"keyContainer.keyDoor", &keyDoor},
        {"keyContainer.keyDoor.itemKey", &itemKey},
        {"cb1", &cb1},
        {"portalGate", &portalGate},
        {"portalGate.camThroughPortal", &camThroughPortal},
        {"portalGate.chestKey", &chestKey},
        {"portalGate.placeKey", &placeKey},
        {"portalGate.portal", &portal},
        {"portalGate.portalEnergy", &portalEnergy},
        {"note2", &note2},
        {"pot10", &pot10},
        {"pot10.pot10_1", &pot10_1},
        {"pot10.pot10_2", &pot10_2},
        {"pot10.pot10_3", &pot10_3},
        {"pot12", &pot12},
        {"pot12.pot12_1", &pot12_1},
        {"pot12.pot12_2", &pot12_2},
        {"pot12.pot12_3", &pot12_3},
        {"pot7", &pot7},
        {"pot7.pot7_1", &pot7_1},
        {"pot7.pot7_2", &pot7_2},
        {"pot7.pot7_3", &pot7_3},
        {"pot7.pot7_4", &pot7_4},
        {"pot8", &pot8},
        {"pot8.pot8_1", &pot8_1},
        {"pot8.pot8_2", &pot8_2},
        {"pot8.pot8_3", &pot8_3},
    };
    return Bindings(table);
}();

void LevelBase2::initLevel() {
    // Must stay first: the lists below copy pointer values, so a list built earlier would keep the
    // old ones.
    registerElements(bindings);
    doorList = {door1};
    floorInnerList = {floorInner6};
    // The numbers skip 3, so positions do not follow them: index 2 is w4.
    wList = {w1, w2, w4, w5};
    platformList = {platform5, platform8, platform10};
    pot8_List = {pot8_1, pot8_2, pot8_3};
    // Each socket sits at its number less one, which is what the slot constants of Level2 count
    // by: cb1 is socket 0, and cb11 to cb19 are sockets 10 to 18 for the bridges. Saves store the
    // sockets by position, so a new order here would also shift the weights in them.
    cbList = {cb1, cb2, cb3, cb4, cb5, cb6, cb7, cb8, cb9, cb10, cb11, cb12, cb13, cb14, cb15, cb16, cb17, cb18, cb19};
    // The index here is the weight number kept in blockSlots, from 0 for item_bp1 to 5 for
    // item_bp6.
    item_bpList = {item_bp1, item_bp2, item_bp3, item_bp4, item_bp5, item_bp6};
    pot10_List = {pot10_1, pot10_2, pot10_3};
    // Holds the same elements in the same order as Level2::bridges, which is filled separately, so
    // a change to one does not reach the other.
    aList = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    stairsList = {stairs2};
    noteList = {note1, note2, note3};
    potList = {pot7, pot8, pot10, pot12};
    pot12_List = {pot12_1, pot12_2, pot12_3};
    platList = {plat1};
    camOverviewList = {camOverview1, camOverview2};
    // pot7 has four pieces where pot8, pot10 and pot12 have three, so a loop over pieces has to go
    // by the length of its list.
    pot7_List = {pot7_1, pot7_2, pot7_3, pot7_4};
}

} // namespace tolvane
