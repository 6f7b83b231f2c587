/*
 * Connects the scene of level 21 to the static pointers that the level's logic works with. One
 * table pairs scene names with those pointers, and the scene builder takes the same table, so a
 * renamed object must change in both places. initLevel registers the table and then gathers the
 * pointers into lists, and Level21::init calls it before it touches an element or a list.
 */
#include "levels/episode2/21/LevelBase21.h"

namespace tolvane {

// The entries hold the addresses of the pointers, not their values, so the table can be built
// while the pointers are still null. A dotted name reaches a child through its parent: stand.g1 is
// the glyph g1 placed on the stand.
const Bindings LevelBase21::bindings = [] {
    // The glyphs are bound in the order in which their names sort, g1, g10 to g19, g2 and so on; the save keeps it.
    static constexpr Binding table[] = {
        {"pot234", &pot234},
        {"pot234.pot234_3", &pot234_3},
        {"pot234.pot234_2", &pot234_2},
        {"pot234.pot234_1", &pot234_1},
        {"note3", &note3},
        {"note3Lid", &note3Lid},
        {"note2", &note2},
        {"item_portalKey", &item_portalKey},
        {"camBridgeAction", &camBridgeAction},
        {"camPortalFinish", &camPortalFinish},
        {"portalKeyHit", &portalKeyHit},
        {"camGateAction", &camGateAction},
        {"OBJECTS", &OBJECTS},
        {"handleFw", &handleFw},
        {"handle", &handle},
        {"doorZoom", &doorZoom},
        {"symbolsZoom", &symbolsZoom},
        {"islandZoom", &islandZoom},
        {"bridgeZoom", &bridgeZoom},
        {"camIsland", &camIsland},
        {"camBridge", &camBridge},
        {"Cube", &Cube},
        {"bridge", &bridge},
        {"finalDoor", &finalDoor},
        {"finalDoor.nis", &nis},
        {"door", &door},
        {"camWallRight", &camWallRight},
        {"camWallLeft", &camWallLeft},
        {"camTop", &camTop},
        {"deviceZoom", &deviceZoom},
        {"camMain", &camMain},
        {"camMenu", &camMenu},
        {"Empty", &Empty},
        {"stand", &stand},
        {"stand.g1", &g1},
        {"stand.g10", &g10},
        {"stand.g11", &g11},
        {"stand.g12", &g12},
        {"stand.g13", &g13},
        {"stand.g14", &g14},
        {"stand.g15", &g15},
        {"stand.g16", &g16},
        {"stand.g17", &g17},
        {"stand.g18", &g18},
        {"stand.g19", &g19},
        {"stand.g2", &g2},
        {"stand.g20", &g20},
        {"stand.g21", &g21},
        {"stand.g22", &g22},
        {"stand.g23", &g23},
        {"stand.g24", &g24},
        {"stand.g25", &g25},
        {"stand.g3", &g3},
        {"stand.g4", &g4},
        {"stand.g5", &g5},
        {"stand.g6", &g6},
        {"stand.g7", &g7},
        {"stand.g8", &g8},
        {"stand.g9", &g9},
        {"Camera", &Camera},
        {"Portal", &Portal},
        {"item_portalKeyPlaced", &item_portalKeyPlaced},
        {"prednji", &prednji},
        {"zadnji", &zadnji},
        {"note1", &note1},
        {"pot23", &pot23},
        {"pot23.pot23_1", &pot23_1},
        {"pot23.pot23_2", &pot23_2},
        {"pot23.pot23_3", &pot23_3},
        {"pot23.pot23_4", &pot23_4},
        {"pot26", &pot26},
        {"pot26.pot26_1", &pot26_1},
        {"pot26.pot26_2", &pot26_2},
        {"pot26.pot26_3", &pot26_3},
        {"pot28", &pot28},
        {"pot28.po28_3", &po28_3},
        {"pot28.pot28_1", &pot28_1},
        {"pot28.pot28_2", &pot28_2},
        {"pot28.pot28_4", &pot28_4},
        {"pot5", &pot5},
        {"pot5.pot5_1", &pot5_1},
        {"pot5.pot5_2", &pot5_2},
        {"pot5.pot5_3", &pot5_3},
        {"pot5.pot5_4", &pot5_4},
        {"pot9", &pot9},
        {"pot9.pot9_1", &pot9_1},
        {"pot9.pot9_2", &pot9_2},
        {"pot9.pot9_3", &pot9_3},
        {"pot55", &pot55},
        {"pot55.pot55_1", &pot55_1},
        {"pot55.pot55_2", &pot55_2},
        {"pot55.pot55_3", &pot55_3},
    };
    return Bindings(table);
}();

void LevelBase21::initLevel() {
    // Has to come before the lists: they take the pointers' values as they are at that moment and
    // do not follow later changes.
    registerElements(bindings);
    pot26_List = {pot26_1, pot26_2, pot26_3};
    pot23_List = {pot23_1, pot23_2, pot23_3, pot23_4};
    // Goes 1, 2, 4: po28_3 is also a child of pot28 but sits in a list of its own, so a walk over
    // pot28_List alone does not meet it.
    pot28_List = {pot28_1, pot28_2, pot28_4};
    po28_List = {po28_3};
    pot234_List = {pot234_1, pot234_2, pot234_3};
    pot5_List = {pot5_1, pot5_2, pot5_3, pot5_4};
    pot55_List = {pot55_1, pot55_2, pot55_3};
    noteList = {note1, note2, note3};
    pot9_List = {pot9_1, pot9_2, pot9_3};
    // The whole pots only; their numbered children are in the lists above.
    potList = {pot5, pot9, pot23, pot26, pot28, pot55, pot234};
    // Counted by number, unlike the table, where g10 follows g1. CheckButtons compares gList[k]
    // with mask[k], so g(k + 1) must sit at index k: the 1 at index 2 of the door's first figure
    // asks for g3 pressed. The list must not outgrow the mask's 25 entries, since its size bounds
    // that loop.
    gList = {g1,  g2,  g3,  g4,  g5,  g6,  g7,  g8,  g9,  g10, g11, g12, g13,
             g14, g15, g16, g17, g18, g19, g20, g21, g22, g23, g24, g25};
}

} // namespace tolvane
