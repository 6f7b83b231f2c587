/*
 * Ties the names of level 10's scene objects to static `Element*` members, then gathers numbered
 * ones into lists. A row of the table pairs a name with the address of a pointer, so the table can
 * be built before any element exists. `initLevel` hands it to `registerElements` and only then
 * reads the pointers into the lists. The scene builder is given the same table, so a new object
 * needs its pointer in the header, its row here and its place in the scene, under one name.
 */
#include "levels/episode1/10/LevelBase10.h"

namespace tolvane {

// A name with a dot gives the holder first: `gate2.gate2Proxy` is the grip that the scene places
// on `gate2`, and the member is called by the part after the dot. The nine stones and the pullers
// stand on `hintBoard`, which has no row, and go by their bare names.
const Bindings LevelBase10::bindings = [] {
    // Static, so that the rows outlive the lambda's call whether `Bindings` copies them or only
    // points at them. They hold the addresses of the pointers and not their values, which lets
    // them be constant while the pointers are still null.
    static constexpr Binding table[] = {
        {"camLeftBVia", &camLeftBVia},
        {"camBackVia1", &camBackVia1},
        {"goShortBlinkInactive4", &goShortBlinkInactive4},
        {"containerblink4", &containerblink4},
        {"blinkLong4", &blinkLong4},
        {"blinkShort4", &blinkShort4},
        {"Plane", &Plane},
        {"note3", &note3},
        {"note1", &note1},
        {"pot9", &pot9},
        {"pot9.pot9_4", &pot9_4},
        {"pot9.pot9_3", &pot9_3},
        {"pot9.pot9_2", &pot9_2},
        {"pot9.pot9_1", &pot9_1},
        {"pot8", &pot8},
        {"pot8.pot8_1", &pot8_1},
        {"pot8.pot8_2", &pot8_2},
        {"pot8.pot8_3", &pot8_3},
        {"pot7", &pot7},
        {"pot7.pot7_3", &pot7_3},
        {"pot7.pot7_2", &pot7_2},
        {"pot7.pot7_1", &pot7_1},
        {"camOverview", &camOverview},
        {"polefw", &polefw},
        {"matica", &matica},
        {"blinkLong3", &blinkLong3},
        {"blinkShort3", &blinkShort3},
        {"blinkShort2", &blinkShort2},
        {"blinkLong2", &blinkLong2},
        {"blinkShort1", &blinkShort1},
        {"blinkLong1", &blinkLong1},
        {"bbbLongBlinkInactive", &bbbLongBlinkInactive},
        {"bbbShortBlinkInactive", &bbbShortBlinkInactive},
        {"gggShortBlinkInactive", &gggShortBlinkInactive},
        {"gggLongBlinkInactive", &gggLongBlinkInactive},
        {"containerblink", &containerblink},
        {"goShortBlinkInactive", &goShortBlinkInactive},
        {"Empty", &Empty},
        {"Empty.item_chestKeyFloor", &item_chestKeyFloor},
        {"Empty.pp2", &pp2},
        {"Empty.pp1", &pp1},
        {"Empty.plankPlaced", &plankPlaced},
        {"flap", &flap},
        {"floorInner4", &floorInner4},
        {"bbb", &bbb},
        {"bbb.rotatorHint2", &rotatorHint2},
        {"bbb.button2", &button2},
        {"ggg", &ggg},
        {"ggg.button3", &button3},
        {"ggg.rotatorHint3", &rotatorHint3},
        {"lookoutZoom", &lookoutZoom},
        {"camLookout", &camLookout},
        {"camLookC1", &camLookC1},
        {"camLookC3", &camLookC3},
        {"camLookC2", &camLookC2},
        {"camLookLaserActivated", &camLookLaserActivated},
        {"camLeft6", &camLeft6},
        {"Cube", &Cube},
        {"holder", &holder},
        {"holder.clamp2", &clamp2},
        {"holder.clamp1", &clamp1},
        {"holder.item_pole", &item_pole},
        {"stepLeft2", &stepLeft2},
        {"rayBounceBad", &rayBounceBad},
        {"placeConductor", &placeConductor},
        {"rayBounce", &rayBounce},
        {"rayPass", &rayPass},
        {"camLeft4", &camLeft4},
        {"zoomLeft5", &zoomLeft5},
        {"zoomLeft4", &zoomLeft4},
        {"zoomLeft3", &zoomLeft3},
        {"camLeftB", &camLeftB},
        {"camBack2", &camBack2},
        {"camBackVia2", &camBackVia2},
        {"item_plank", &item_plank},
        {"placePole", &placePole},
        {"camRamp", &camRamp},
        {"stepRight6", &stepRight6},
        {"stepRight5", &stepRight5},
        {"stepRight4", &stepRight4},
        {"camRight3", &camRight3},
        {"step4", &step4},
        {"zoomC3", &zoomC3},
        {"camC3", &camC3},
        {"stepRight3", &stepRight3},
        {"zoomHint", &zoomHint},
        {"camRight2", &camRight2},
        {"stepRight2", &stepRight2},
        {"sim2", &sim2},
        {"camSimon3", &camSimon3},
        {"sim3", &sim3},
        {"camRight1", &camRight1},
        {"stepRight1", &stepRight1},
        {"camC1", &camC1},
        {"zoomC1", &zoomC1},
        {"sim1", &sim1},
        {"camStep3", &camStep3},
        {"step3", &step3},
        {"camC2", &camC2},
        {"zoomC2", &zoomC2},
        {"stepLeft1", &stepLeft1},
        {"step2", &step2},
        {"step1", &step1},
        {"c3", &c3},
        {"c3.h9", &h9},
        {"c3.h8", &h8},
        {"c3.h7", &h7},
        {"c3.h4", &h4},
        {"c3.h5", &h5},
        {"c3.h6", &h6},
        {"c3.h3", &h3},
        {"c3.h2", &h2},
        {"c3.h1", &h1},
        {"c2", &c2},
        {"c2.j1", &j1},
        {"c2.j2", &j2},
        {"c2.j3", &j3},
        {"c2.j6", &j6},
        {"c2.j5", &j5},
        {"c2.j4", &j4},
        {"c2.j7", &j7},
        {"c2.j8", &j8},
        {"c2.j9", &j9},
        {"doorStraight", &doorStraight},
        {"c1", &c1},
        {"c1.g9", &g9},
        {"c1.g8", &g8},
        {"c1.g7", &g7},
        {"c1.g4", &g4},
        {"c1.g5", &g5},
        {"c1.g6", &g6},
        {"c1.g3", &g3},
        {"c1.g2", &g2},
        {"c1.g1", &g1},
        {"b9", &b9},
        {"b8", &b8},
        {"b7", &b7},
        {"b4", &b4},
        {"b5", &b5},
        {"b6", &b6},
        {"b3", &b3},
        {"b2", &b2},
        {"camHint", &camHint},
        {"puller2", &puller2},
        {"camSimon2", &camSimon2},
        {"camSimon1", &camSimon1},
        {"go", &go},
        {"go.rotatorHint", &rotatorHint},
        {"go.button", &button},
        {"camInsideTurn", &camInsideTurn},
        {"insideTurnAround", &insideTurnAround},
        {"gate3", &gate3},
        {"camLeft2", &camLeft2},
        {"camLeft1", &camLeft1},
        {"camStep2", &camStep2},
        {"camStep1", &camStep1},
        {"camStep4", &camStep4},
        {"camMain", &camMain},
        {"doorLeft4", &doorLeft4},
        {"doorRight4", &doorRight4},
        {"doorRight3", &doorRight3},
        {"doorRight2", &doorRight2},
        {"doorRight1", &doorRight1},
        {"doorLeft", &doorLeft},
        {"camTop", &camTop},
        {"camMenu", &camMenu},
        {"gate2", &gate2},
        {"gate2.gate2Proxy", &gate2Proxy},
        {"puller1", &puller1},
        {"b1", &b1},
        {"receiver", &receiver},
        {"polePlaced", &polePlaced},
        {"artifact", &artifact},
        {"portalGate", &portalGate},
        {"portalGate.button4", &button4},
        {"portalGate.chestKey", &chestKey},
        {"portalGate.camThroughPortal", &camThroughPortal},
        {"portalGate.placeKey", &placeKey},
        {"portalGate.portal", &portal},
        {"portalGate.portalEnergy", &portalEnergy},
        {"item_conductor", &item_conductor},
        {"conductorPlaced", &conductorPlaced},
        {"powerFrame", &powerFrame},
        {"conductorPowerActive", &conductorPowerActive},
        {"conductorPowerInactive", &conductorPowerInactive},
        {"rayOrigin", &rayOrigin},
        {"item_plankInventory", &item_plankInventory},
        {"item_poleInventory", &item_poleInventory},
        {"note2", &note2},
        {"pot1", &pot1},
        {"pot1.pot1_1", &pot1_1},
        {"pot1.pot1_2", &pot1_2},
        {"pot1.pot1_3", &pot1_3},
        {"pot2_1", &pot2_1},
        {"pot2_2", &pot2_2},
        {"pot2_3", &pot2_3},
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
    };
    return Bindings(table);
}();

void LevelBase10::initLevel() {
    // Must come first: the lists below take the pointers' values as they are at that moment.
    registerElements(bindings);
    pot3_List = {pot3_1, pot3_2, pot3_3};
    // Position k holds stone k + 1, which the scene sets in cell k of a three by three grid. The
    // keys of the grids are laid out by the same count, so a stone and a key of one number share a
    // cell.
    bList = {b1, b2, b3, b4, b5, b6, b7, b8, b9};
    pot2_List = {pot2_1, pot2_2, pot2_3};
    pot5_List = {pot5_1, pot5_2, pot5_3};
    goShortBlinkInactiveList = {goShortBlinkInactive4};
    // Its figure is row 1 of `hintMap`, from the pullers' stops {0, 1}: 2 x 0 + 1. Only position 4
    // is +1 there, so j5 stays out and the other eight must be sunk.
    jList = {j1, j2, j3, j4, j5, j6, j7, j8, j9};
    simList = {sim1, sim2, sim3};
    // Position does not follow number: position 2 is `camLeft4`. The kinds are mixed too:
    // `camLeft1` and `camLeft6` are points passed on the way, `camLeft2` and `camLeft4` are where
    // a walk ends.
    camLeftList = {camLeft1, camLeft2, camLeft4, camLeft6};
    // Not parallel to `camRightList`, which has three views: `stepRight4` leads to `camRamp` and
    // `stepRight5` to `camBack2`.
    stepRightList = {stepRight1, stepRight2, stepRight3, stepRight4, stepRight5, stepRight6};
    containerblinkList = {containerblink4};
    // The two move against each other: `gate2` sinks, while `gate3` rises by 0.4 of that travel.
    gateList = {gate2, gate3};
    stepLeftList = {stepLeft1, stepLeft2};
    pot1_List = {pot1_1, pot1_2, pot1_3};
    camRightList = {camRight1, camRight2, camRight3};
    // The first key's `rotatorHint` is left out, so position 0 belongs to `button2`, as it does in
    // `buttonList`.
    rotatorHintList = {rotatorHint2, rotatorHint3};
    camBackList = {camBack2};
    camSimonList = {camSimon1, camSimon2, camSimon3};
    // `c1` carries the g keys, `c2` the j keys and `c3` the h keys. That is the order of
    // `Level10::grids`, and `zoomCList`, `camCList` and `camLookCList` keep it, so one index
    // serves them together.
    cList = {c1, c2, c3};
    pot7_List = {pot7_1, pot7_2, pot7_3};
    // Its figure is row 2 of `hintMap`, from the stops {1, 0}: g2, g4, g5, g6 and g8 are sunk.
    gList = {g1, g2, g3, g4, g5, g6, g7, g8, g9};
    // These numbers do not follow the keys': the scene puts `blinkShort2` on the post of `button3`
    // and `blinkShort3` on that of `button2`.
    blinkShortList = {blinkShort1, blinkShort2, blinkShort3, blinkShort4};
    pullerList = {puller1, puller2};
    zoomCList = {zoomC1, zoomC2, zoomC3};
    stepList = {step1, step2, step3, step4};
    zoomLeftList = {zoomLeft3, zoomLeft4, zoomLeft5};
    // `doorLeft` is not in here, so a loop over this list does not reach the door that the j grid
    // opens.
    doorLeftList = {doorLeft4};
    buttonList = {button2, button3, button4};
    // The scene swings `pp1` by 80 and `pp2` by -80, so the same setting makes them fall apart.
    // The clamps are built likewise.
    ppList = {pp1, pp2};
    // Its figure is row 3 of `hintMap`, from the stops {1, 1}: the even keys are sunk and the odd
    // ones stay out.
    hList = {h1, h2, h3, h4, h5, h6, h7, h8, h9};
    // Four pieces, as for `pot9`, where the other pots have three.
    pot6_List = {pot6_1, pot6_2, pot6_3, pot6_4};
    floorInnerList = {floorInner4};
    camLookCList = {camLookC1, camLookC2, camLookC3};
    pot4_List = {pot4_1, pot4_2, pot4_3};
    // In the order in which the walk of `stepRight5` passes them on its way to `camBack2`.
    camBackViaList = {camBackVia1, camBackVia2};
    doorRightList = {doorRight1, doorRight2, doorRight3, doorRight4};
    camCList = {camC1, camC2, camC3};
    noteList = {note1, note2, note3};
    pot8_List = {pot8_1, pot8_2, pot8_3};
    // There is no whole `pot2`, only its loose shards, so from position 1 on the number is two
    // more than the position: position 1 is `pot3`.
    potList = {pot1, pot3, pot4, pot5, pot6, pot7, pot8, pot9};
    pot9_List = {pot9_1, pot9_2, pot9_3, pot9_4};
    camStepList = {camStep1, camStep2, camStep3, camStep4};
    clampList = {clamp1, clamp2};
    // Pairs with `blinkShortList` by position: the same index gives the two shutters of one key.
    blinkLongList = {blinkLong1, blinkLong2, blinkLong3, blinkLong4};
}

} // namespace tolvane
