/*
 * Ties the names of the level's scene objects to the static element pointers that the level's code
 * uses, and gathers numbered elements into lists. The table of names is built once, as the program
 * starts; initLevel then registers the elements through it and fills the lists from the pointers.
 * Level158::init calls it before it touches a camera or the portal.
 */
#include "levels/episode5/158/LevelBase158.h"

namespace tolvane {

const Bindings LevelBase158::bindings = [] {
    // A dot steps from a parent to its child, so "SSrock.note7" is the note7 under SSrock. The
    // table is static and so outlives the lambda that hands it to Bindings.
    static constexpr Binding table[] = {
        {"camThroughPortal", &camThroughPortal},
        {"note7Cinema", &note7Cinema},
        {"SSrock", &SSrock},
        {"SSrock.SSFrame", &SSFrame},
        {"SSrock.note7", &note7},
        {"SSrock.note3Hint", &note3Hint},
        {"Circle", &Circle},
        {"viaTrail2", &viaTrail2},
        {"zoomGate", &zoomGate},
        {"zoomJunk", &zoomJunk},
        {"zoomBush", &zoomBush},
        {"zoomBeach", &zoomBeach},
        {"camJunk", &camJunk},
        {"camBeach", &camBeach},
        {"viaTrail1", &viaTrail1},
        {"viaBridge", &viaBridge},
        {"camBush", &camBush},
        {"camBridge", &camBridge},
        {"viaMain1", &viaMain1},
        {"camGate", &camGate},
        {"Portal", &Portal},
        {"water", &water},
        {"Cube", &Cube},
        {"Plane", &Plane},
        {"zoomBridge", &zoomBridge},
        {"camMain", &camMain},
        {"leaves1", &leaves1},
        {"leaves2", &leaves2},
        {"palm1_1", &palm1_1},
        {"palm1_1.palmleaves1_1", &palmleaves1_1},
        {"palm1_2", &palm1_2},
        {"palm1_2.palmleaves1_2", &palmleaves1_2},
        {"palm1_3", &palm1_3},
        {"palm1_3.palmleaves1_3", &palmleaves1_3},
        {"rockLime1", &rockLime1},
        {"rockLime2", &rockLime2},
        {"rockLime3", &rockLime3},
        {"sandRock1", &sandRock1},
        {"sandRock2", &sandRock2},
        {"sandRock3", &sandRock3},
        {"sandRock4", &sandRock4},
        {"sandRock5", &sandRock5},
        {"grass1", &grass1},
        {"grass2", &grass2},
        {"Post", &Post},
        {"BGCliff1", &BGCliff1},
        {"note1", &note1},
        {"note2", &note2},
        {"note3", &note3},
        {"note4", &note4},
        {"note5", &note5},
        {"note6", &note6},
        {"Lever_base", &Lever_base},
        {"Lever_base.Lever", &Lever},
        {"Lever_base.Lever.LeverTarget", &LeverTarget},
        {"Table", &Table},
        {"PortalEnergy", &PortalEnergy},
    };
    return Bindings(table);
}();

void LevelBase158::initLevel() {
    // Registration has to come first: the lists copy the pointers as they stand, and would keep
    // stale ones otherwise.
    registerElements(bindings);
    buildLists();
}

// Assignment replaces the old contents, so another start of the level does not double the entries.
void LevelBase158::buildLists() {
    BGCliffList = {BGCliff1};
    palm1_List = {palm1_1, palm1_2, palm1_3};
    grassList = {grass1, grass2};
    viaMainList = {viaMain1};
    rockLimeList = {rockLime1, rockLime2, rockLime3};
    // Lists count from zero, so note1 is at index 0 and note7, bound under the rock, at 6.
    noteList = {note1, note2, note3, note4, note5, note6, note7};
    leavesList = {leaves1, leaves2};
    viaTrailList = {viaTrail1, viaTrail2};
    sandRockList = {sandRock1, sandRock2, sandRock3, sandRock4, sandRock5};
    palmleaves1_List = {palmleaves1_1, palmleaves1_2, palmleaves1_3};
}

} // namespace tolvane
