/*
 * Holds the level's scene objects as static pointers and lists, so that the level's static methods
 * reach them by name without an instance, while the scene builder takes the bindings from here.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 3, and their numbered families as lists.
class LevelBase3 : public LevelBase {
public:
    // These are null until bound, so nothing may copy or follow them before then. The scene
    // builder places its props under the same names, written as strings.
    static inline Element *noteRock, *camLeftVia, *camRightVia, *item_Key, *note3, *note2, *item_LadderInventory,
        *camPuzzleAction, *camRightSlider, *empright, *rightTwoHandle, *leftSlider, *rightSlider, *camLeftSlider,
        *empleft, *leftTwoHandle, *chestKeyPlaced, *camThroughPortal, *holeZoom, *doorZoom3, *doorKeyPlaced, *doorZoom2,
        *puzzleZoom, *camPuzzle, *flap, *keyPlacement2, *doorTwo, *doorOne, *wallDoor, *stairOneZoom, *Cube,
        *leftOneHandle, *repairedStair, *item_Ladders, *Cylinder, *camDoorThree, *camDoorOne, *camDoorTwo, *doorZoom1,
        *camHole, *camButtons, *buttonsZoom, *camStairThree, *stairThreeZoom, *camStairTwo, *stairTwoZoom, *camStairOne,
        *repairArea, *camIn, *inZoom, *camForward, *forwardZoom, *leftZoom, *camLeft, *camRight, *door, *camMenu,
        *camMain, *rightZoom, *BezierCircle, *rightOneHandle, *aaaa, *item_Cog, *keyPlacement1, *portalGate,
        *portalPlacement, *portal, *stand, *d1s25, *d1s4, *d1s23, *d1s18, *d1s13, *d1s8, *d1s3, *d1s22, *d1s17, *d1s12,
        *d1s7, *d1s20, *d1s2, *d1s21, *d1s16, *d1s11, *d1s6, *d1s1, *d1s15, *d1s10, *d1s5, *d1s24, *d1s19, *d1s14,
        *d1s9, *portalEnergy, *note1, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot2, *pot2_2, *pot2_3, *pot2_1, *pot1,
        *pot1_1, *pot1_3, *pot1_2, *pot5, *pot5_2, *pot5_1, *pot5_3, *pot4, *pot4_3, *pot4_2, *pot4_1, *pot6, *pot6_3,
        *pot6_1, *pot6_2, *pot6_4;

    // The order of `d1sList` carries meaning: index k has to be the stone numbered k + 1, so index
    // 7 is `d1s8`. The answer masks and the left-neighbour rule both count on it.
    static inline ElementList pot4_List, d1sList, pot6_List, doorZoomList, pot3_List, potList, noteList, pot2_List,
        keyPlacementList, pot1_List, pot5_List;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
