/*
 * Holds the level's scene objects as static pointers, so one set exists for the whole program and
 * code without a level instance, such as the captureless lambdas in the scene's builder, can read
 * them. The pointers are filled first and the lists are then gathered from them, so a pointer
 * changed later calls for the lists to be built again.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 120, in the order of its save, and their numbered families as lists.
class LevelBase120 : public LevelBase {
public:
    // Static storage starts these null, so none may be followed before it is bound. The scene's
    // builder makes some of the names by counting: board lines and board buttons count from 1, and
    // board 2 numbers its lines with two digits, so its first pair is p2line01. The socket's
    // buttons count from 0 as 2 * symbol + (1 for the right-hand one), so the middle symbol, index
    // 1, has button2 and button3.
    static inline Element *camRvia00, *camLvia0, *note3Door, *PlateBreak, *PlateMover1, *PlateMover2,
        *camWallPuzzleCinematicL, *camWallPuzzleCinematicR, *camIntro, *p2FrameDoor, *camLkeyCinematic, *p3Frame,
        *p3line3, *p3line4, *p3line6, *p3line2, *p3line5, *p3line1, *p3Button3, *p3Button4, *p3Button1, *p3Button2,
        *p3Reset, *p3Button5, *note3, *p2Frame, *p2line03, *p2line10, *p2line07, *p2line04, *p2line08, *p2line09,
        *p2line06, *p2line05, *p2line01, *p2line02, *p2Button8, *p2Button7, *p2Button1, *p2Button2, *p2Button3,
        *p2Button4, *p2Button5, *p2Button6, *p2Reset, *key2PickUp, *p1Frame, *p1line5, *p1line7, *p1line4, *p1line6,
        *p1line2, *p1line3, *p1line1, *p1FrameDoor, *key1PickUp, *p1Button5, *p1Button2, *p1Button3, *p1Button1,
        *p1Button4, *p1Reset, *camPanel, *symbol1PickUp, *symbol3PickUp, *symbol2PickUp, *camWallPuzzle,
        *zoomWallPuzzle, *zoomLkey, *camLkey, *camLPuzzle, *keyFrameStand, *keyTarget02, *keyPlaced02, *keyTarget01,
        *keyPlaced01, *waterLevel, *portalBase, *button4, *button5, *button3, *button2, *button0, *symbol2Placed,
        *symbol3Placed, *symbol1Placed, *symbolTarget, *portalHiddenDoor, *portal, *portalEnergy, *portalKeyPlaced,
        *portalKeyTarget, *button1, *camFountainVia1, *camRvia01, *camRvia02, *camLvia, *Plane, *zoomBuildingR,
        *zoomBuildingL, *zoomFountain, *zoomRock01, *zoomBuilding, *zoomLeft, *zoomPortal, *zoomWall, *zoomCenter,
        *camThroughPortal, *camPortal, *camFountainVia2, *camRock01, *camBuildingR, *camBuildingL, *camBuilding,
        *camWall, *camCenter, *Circle, *wallHints, *wallHint2, *wallHint1, *wallHint0, *camMain, *MainPanelPedastal,
        *portalKeyPickUp, *MainPanel, *handle, *keyPickUp00, *note1, *note2, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot11,
        *Pot11_0, *Pot11_1, *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3,
        *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot3_0, *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1,
        *Pot31_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_2, *Pot40_3, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *Pot41_3,
        *SpadeInventory;

    // Empty until buildLists runs.
    static inline ElementList keyPlacedList, camRviaList, PotList, camFountainViaList, Pot40_List, PlateMoverList,
        Pot11_List, camLviaList, Pot1_List, wallHintList, p2lineList, p3lineList, p1ButtonList, Pot31_List,
        keyPickUpList, Pot12_List, zoomRockList, p1lineList, Pot2_List, Pot41_List, p3ButtonList, keyTargetList,
        buttonList, Pot21_List, noteList, p2ButtonList, camRockList, Pot3_List;

    // The scene's constructor takes this table before anything is placed.
    static const Bindings bindings;

    static void initLevel();
    /// The lists, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
