/*
 * Ties the level's scene names to its static element members and sorts those members into lists by
 * kind. The table holds the addresses of the members, and initLevel hands it to the registration
 * before it fills the lists from the members' values. Level132::init calls initLevel first, as its
 * next steps already use the elements.
 */
#include "levels/episode4/132/LevelBase132.h"

namespace tolvane {

const Bindings LevelBase132::bindings = [] {
    // Holds addresses of the members, not elements, so it can be built before the scene's elements
    // are known. Being static, it outlives the call of the lambda that returns the bindings.
    static constexpr Binding table[] = {
        {"note6", &note6},
        {"note5", &note5},
        {"note4", &note4},
        {"note3", &note3},
        {"lava2", &lava2},
        {"note2", &note2},
        {"lava1", &lava1},
        {"viaPortal0", &viaPortal0},
        {"stonesFrame", &stonesFrame},
        {"zoomPortal", &zoomPortal},
        {"camPillars", &camPillars},
        {"zoomPillars", &zoomPillars},
        {"camRocks", &camRocks},
        {"zoomRocks", &zoomRocks},
        {"viaPortal1", &viaPortal1},
        {"ground", &ground},
        {"viaCam4_1", &viaCam4_1},
        {"viaCam4_0", &viaCam4_0},
        {"camCam4", &camCam4},
        {"zoomCam4", &zoomCam4},
        {"camCam3", &camCam3},
        {"zoomCam3", &zoomCam3},
        {"viaCam3", &viaCam3},
        {"camCam1", &camCam1},
        {"portalBig", &portalBig},
        {"water1Center", &water1Center},
        {"water0", &water0},
        {"water1", &water1},
        {"water2", &water2},
        {"zoomCam1", &zoomCam1},
        {"rock0", &rock0},
        {"BigCliff01", &BigCliff01},
        {"treeWhite04Decimate", &treeWhite04Decimate},
        {"treeWhite10Decimate", &treeWhite10Decimate},
        {"treeWhiteL11Decimate", &treeWhiteL11Decimate},
        {"treeWhiteL11", &treeWhiteL11},
        {"treeWhite10", &treeWhite10},
        {"treeWhite04", &treeWhite04},
        {"landMass02", &landMass02},
        {"landMass05", &landMass05},
        {"heap0", &heap0},
        {"camMain", &camMain},
        {"rockSmall", &rockSmall},
        {"PaintGrassLP0", &PaintGrassLP0},
        {"PaintGrass0", &PaintGrass0},
        {"leaves1", &leaves1},
        {"SpearPlant0", &SpearPlant0},
        {"SpearPlantPot0", &SpearPlantPot0},
        {"ForestBall1", &ForestBall1},
        {"portal", &portal},
        {"portal.camPortal", &camPortal},
        {"portal.camThroughPortal", &camThroughPortal},
        {"portal.portalEnergy", &portalEnergy},
        {"Vulcano2", &Vulcano2},
        {"FlowingLava", &FlowingLava},
        {"note1", &note1},
        {"SpadeInventory", &SpadeInventory},
    };
    return Bindings(table);
}();

// Each list is assigned as a whole, so a second call replaces the entries instead of doubling
// them.
void LevelBase132::initLevel() {
    // Must come first: the lists below copy what the members hold at that moment and do not follow
    // later changes.
    registerElements(bindings);
    rockList = {rock0};
    ForestBallList = {ForestBall1};
    waterList = {water0, water1, water2};
    PaintGrassLPList = {PaintGrassLP0};
    treeWhiteList = {treeWhite04, treeWhite10};
    landMassList = {landMass02, landMass05};
    // Positions do not follow the numbers in the names: index 1 is camCam3, as there is no
    // camCam2. zoomCamList keeps the same order, so equal indices give a zoom and its camera.
    camCamList = {camCam1, camCam3, camCam4};
    viaCam4_List = {viaCam4_0, viaCam4_1};
    SpearPlantList = {SpearPlant0};
    VulcanoList = {Vulcano2};
    BigCliffList = {BigCliff01};
    lavaList = {lava1, lava2};
    viaPortalList = {viaPortal0, viaPortal1};
    SpearPlantPotList = {SpearPlantPot0};
    // Starts at note1, so note4, the first that onTap takes, stands at index 3.
    noteList = {note1, note2, note3, note4, note5, note6};
    viaCamList = {viaCam3};
    PaintGrassList = {PaintGrass0};
    heapList = {heap0};
    treeWhiteLList = {treeWhiteL11};
    leavesList = {leaves1};
    zoomCamList = {zoomCam1, zoomCam3, zoomCam4};
}

} // namespace tolvane
