/*
 * Holds the level's object pointers, lists and binding table as static members, so that the rules
 * and the scene builder share one set without an instance. The pointers and lists start out empty,
 * and `initLevel` readies them for the rules.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 42, in the order of its save, and their numbered families as lists.
class LevelBase42 : public LevelBase {
public:
    // Null at first, so code that may run early tests them, as the scene does for `stairs1`. A new
    // pointer also needs a row in `bindings`.
    static inline Element *leftPulleyArea, *rightPulleyArea, *Landscape, *canAnimationStart, *note3, *doorSecret,
        *note2, *rockMover, *lever3Help, *lever2Help, *lever1Help, *camThroughPortal, *camViaStairs, *camLaddersVia2,
        *item_Weight, *doorRight1, *doorRight2, *sliderRing4, *sliderRing3, *sliderRing2, *ringMover, *weightPlaced,
        *sliderRing1, *camStairsTop, *portalHolderRiser, *item_Portal, *portalSmallDoor, *camPortal, *camPortalBottom,
        *weightPlace, *camLaddersVia1, *hintZoom, *hintDoorRight, *hintDoorLeft, *camHint, *column4, *column3, *column2,
        *insideRightZoom, *camRightDoor, *rightDoorZoom, *upStairsZoom, *stairsZoom, *leverElevatorRightHolder,
        *leverRightStairs, *leverElevatorMidHolder, *leverMidStairs, *stairs1, *stairs2, *stairs3, *camCourtyard,
        *courtyardZoom, *rightPulley, *leftPulley, *templeZoom, *camTempleVia, *camTemple, *camLanterns, *Roundcube,
        *Cylinder, *Cube, *Plane, *camBridgeAction, *OBJECTS, *bridgeZoom, *camBridge, *camMenu, *lanternZoom,
        *camDoor1, *doorStart, *leverElevatorLeftHolder, *leverLeftStairs, *column1, *portalKeyPlace, *portalKeyPlaced,
        *pumpPlaced, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot1_4, *pot2, *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1,
        *pot3_2, *pot3_3, *zadnji, *portalGate, *note1;

    // Copies of the pointers above, not links to them: a pointer set anew later leaves its list
    // entry as it was.
    static inline ElementList camLaddersViaList, doorRightList, stairsList, pot3_List, columnList, camDoorList,
        sliderRingList, potList, pot1_List, pot2_List, noteList;

    static const Bindings bindings;

    // Assigns the lists whole, so a second call replaces their entries and doubles none.
    static void initLevel();
};

} // namespace tolvane
