/*
 * Holds a level's scene objects as static pointers, with lists over them, so that Level31 can
 * inherit them and use them by name without an instance. Both stay empty until initLevel has run,
 * and there is one shared set for the whole program.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 31, in the order of its save, and their numbered families as lists.
class LevelBase31 : public LevelBase {
public:
    // Null until registration. A new object needs both a pointer here and a row in the bindings
    // table, and it is the order of the rows that the table carries, not the order of these
    // declarations.
    static inline Element *camActionRightColumn, *camActionLeftColumn, *l2, *note2, *camBridgeVia, *camActionNote3,
        *note1, *item_portalKeyPlaced, *note3Lid, *camVia, *camBridgeCon1ActionCam, *stairL1, *stairR1, *Empty8,
        *LRotation4, *LRotation6, *LRotation5, *Empty4, *LRotation3, *LRotation1, *LRotation2, *item_portalKey,
        *Empty10, *LeftLift, *camBottomRightVia, *camBottomLeftVia, *empL2, *L2Rotation5, *L2Rotation6, *L2Rotation2,
        *L2Rotation1, *L2Rotation3, *L2Rotation4, *SlidingDoorLeft, *SlidingDoorRight, *item_Key2, *item_Key1,
        *empStairsRight, *empStairsLeft, *keyArea3, *item_keyPlaced3, *item_keyPlaced2, *keyArea2, *keyDoors, *empty17,
        *bridge, *empRightLift, *RightLift, *empFirstLid, *FirstLid, *camGate, *portalZoom, *camGateOutside, *button,
        *l1, *keyArea1, *camBottomRightUp, *gateZoomRightStairs, *gateZoomTempleFront, *gateZoomLeftStairs,
        *gateZoomTempleRight, *gateZoomTempleLeft, *gateZoomBridgeLeftPuzzle, *camBridgeCon1, *gateZoomBridge,
        *gateZoomFirstRight, *gateZoomMain, *door, *empButtons, *g2, *g3, *g0, *g4, *g1, *camBottomLeftUp,
        *camBottomRight, *camBottomLeft, *camBottom, *camBridgeCon2, *camBridge2, *camMain, *waterFall3, *waterFall1,
        *waterFall2, *Cube, *Plane, *doorZoomTemple, *symbolsZoom, *camWallRight, *camWallLeft, *camMenu,
        *camPortalFinish, *item_keyPlaced1, *Portal, *portalKeyHit, *prednji, *zadnji, *note3, *pot88, *pot88_1,
        *pot88_2, *pot88_3, *pot33_1, *pot33_2, *pot33_3, *pot45_1, *pot45_2, *pot45_3, *pot29, *pot29_1, *pot29_2,
        *pot29_3, *pot14, *pot14_1, *pot14_2, *pot14_3, *pot14_4, *pot36, *pot35_4, *pot36_1, *pot36_2, *pot36_3;

    // An index is a position, not the number in the name: camBridgeList[0] is camBridge2 and
    // EmptyList[0] is Empty4. EmptyList and emptyList are two different lists.
    static inline ElementList noteList, waterFallList, EmptyList, item_keyPlacedList, lList, camBridgeList, pot45_List,
        emptyList, camBridgeConList, empLList, item_KeyList, stairRList, pot33_List, camActionNoteList, pot14_List,
        pot36_List, L2RotationList, keyAreaList, pot35_List, pot29_List, potList, LRotationList, gList, stairLList,
        pot88_List;

    // Used by both initLevel and the scene builder, so the names given to placed objects have to
    // match its paths.
    static const Bindings bindings;

    // Assigns each list afresh instead of appending, so a repeated call leaves no duplicates.
    static void initLevel();
};

} // namespace tolvane
