/*
 * Holds the one program-wide set of pointers through which level 132's code reaches its scene
 * objects. Scene132.cpp passes `bindings` to its Scene and names what it builds with these same
 * spellings, while the walkthrough uses the fields by bare name through its base class.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 132, and their numbered families as lists.
class LevelBase132 : public LevelBase {
public:
    static inline Element *note6, *note5, *note4, *note3, *lava2, *note2, *lava1;
    static inline Element *viaPortal0, *stonesFrame, *zoomPortal, *camPillars, *zoomPillars, *camRocks, *zoomRocks,
        *viaPortal1, *ground;
    // Declaration order is not number order: viaCam4_1 stands before viaCam4_0, while the scene
    // gives zoomCam4 its via points as 0, then 1.
    static inline Element *viaCam4_1, *viaCam4_0, *camCam4, *zoomCam4, *camCam3, *zoomCam3, *viaCam3, *camCam1,
        *portalBig, *water1Center, *water0, *water1, *water2, *zoomCam1;
    static inline Element *rock0, *BigCliff01, *treeWhite04Decimate, *treeWhite10Decimate, *treeWhiteL11Decimate,
        *treeWhiteL11, *treeWhite10, *treeWhite04, *landMass02, *landMass05, *heap0;
    static inline Element *camMain, *rockSmall, *PaintGrassLP0, *PaintGrass0, *leaves1, *SpearPlant0, *SpearPlantPot0,
        *ForestBall1;
    static inline Element *portal, *camPortal, *camThroughPortal, *portalEnergy;
    static inline Element *Vulcano2, *FlowingLava, *note1, *SpadeInventory;

    static inline ElementList rockList, ForestBallList, waterList, PaintGrassLPList, treeWhiteList, landMassList,
        camCamList, viaCam4_List, SpearPlantList, VulcanoList, BigCliffList, lavaList, viaPortalList, SpearPlantPotList,
        noteList, viaCamList, PaintGrassList, heapList, treeWhiteLList, leavesList, zoomCamList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
