/*
 * Gives the level's code one shared set of pointers to its scene elements, with lists that let
 * numbered families be walked by index. The members are static, so there is one copy for the whole
 * program and the puzzle and scene code reach them without an instance. The scene builder hands
 * the bindings to its Scene and places props under names that match these members, such as
 * frontDoor or pumpSliderA1.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 26, in the order of its save, and their numbered families as lists.
class LevelBase26 : public LevelBase {
public:
    // Static storage starts these out as null, so none may be used before it has been bound. The
    // numbers run in text order (b1, b10, b11 and so on, with b2 after b19), so the place of a
    // name here says nothing about its cell on a board.
    static inline Element *doorHint, *note3Lid, *insideHintLeft, *insideHintRight, *camInsideHintRight,
        *camInsideHintLeft, *pot42, *pot42_3, *pot42_2, *pot42_1, *noteRock, *note2, *note1, *Cube, *floorSym8Fw,
        *floorSym1Fw, *floorSym2Fw, *floorSym3Fw, *floorSym4Fw, *floorSym5Fw, *floorSym6Fw, *hintLeftZoom, *camLeftHint,
        *camTempleLaddersVia0, *camTempleMiddleAction, *camTempleRightPuzzleA2ActionRotatation, *Empty, *Circle,
        *camTempleRightPuzzleA2Action, *camDoorRightAction, *camDoorLeftAction, *empButtonItemCyl2, *item_buttonCyl2,
        *fakeMesh, *camDoorLeft, *camDoorLeftInside, *camDoorLeftInsideItem, *camDoorRight, *camDoorRightInside,
        *camDoorRightInsideVia1, *camFrontDoor, *camMain, *camTempleEnter, *camTempleLadders, *camTempleLaddersVia1,
        *camTempleMiddle, *camTempleRightPuzzleA2, *camTempleUpEnter, *doorLeftInsideItemZoom, *doorLeftInsideZoom,
        *doorLeftZoom, *doorRightInsideZoom, *doorRightZoom, *empButtonItemCyl, *item_buttonCyl, *empButtonItemSq,
        *item_buttonCube, *empCenter, *empDoorCircle, *doorCircle, *empDoorFinal, *doorFinal, *empDoorLeft, *doorLeft,
        *empDoorRight, *doorRight, *empFloorButtons, *floorSym1, *floorSym2, *floorSym3, *floorSym4, *floorSym5,
        *floorSym6, *floorSym7, *floorSym8, *lightAnim5, *lightAnim4, *lightAnim3, *lightAnim2, *lightAnim1,
        *empGateKeyLid, *gateKeyLid, *item_portalKey, *empPumps1, *pumpButtonA1, *pumpButtonA2, *pumpSliderA1,
        *pumpSliderA2, *empPumps2, *pumpButtonB1, *pumpButtonB2, *pumpSliderB1, *pumpSliderB2, *empPumps3,
        *pumpButtonC1, *pumpButtonC2, *pumpButtonC3, *pumpButtonC4, *pumpSliderC1, *pumpSliderC2, *pumpSliderC3,
        *pumpSliderC4, *empPuzzleGrid7x7_Inside, *b1, *b10, *b11, *b12, *b13, *b14, *b15, *b16, *b17, *b18, *b19, *b2,
        *b20, *b21, *b22, *b23, *b24, *b25, *b26, *b27, *b28, *b29, *b3, *b30, *b31, *b32, *b33, *b34, *b35, *b36, *b37,
        *b38, *b39, *b4, *b40, *b41, *b42, *b43, *b44, *b45, *b46, *b47, *b48, *b49, *b5, *b6, *b7, *b8, *b9,
        *empRotRingLight, *rotRingLight, *windowTopLeft, *windowTopRight, *Cylinder, *empTempleMirror, *empFrontDoor,
        *frontDoor, *empPuzzleGrid7x7, *g1, *g10, *g11, *g12, *g13, *g14, *g15, *g16, *g17, *g18, *g19, *g2, *g20, *g21,
        *g22, *g23, *g24, *g25, *g26, *g27, *g28, *g29, *g3, *g30, *g31, *g32, *g33, *g34, *g35, *g36, *g37, *g38, *g39,
        *g4, *g40, *g41, *g42, *g43, *g44, *g45, *g46, *g47, *g48, *g49, *g5, *g6, *g7, *g8, *g9, *stand,
        *frontDoorZoom, *templeEnterZoom, *templeLaddersZoom, *templeMiddleZoom, *templeRightPuzzleA2Zoom,
        *templeUpEnterZoom, *camPortalFinish, *item_portalKeyPlaced, *Portal, *portalKeyHit, *prednji, *zadnji,
        *floorSym7Fw, *note3, *pot24, *pot24_1, *pot24_2, *pot24_3, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot71, *pot71_1,
        *pot71_2, *pot71_3, *pot54, *pot54_1, *pot54_2, *pot54_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot21,
        *pot21_1, *pot21_2, *pot21_3, *pot21_4, *pot26, *pot26_1, *pot26_2, *pot26_3, *pot26_4, *pot11, *pot11_1,
        *pot11_2, *pot11_3, *pot44, *pot44_1, *pot44_2, *pot44_3, *pot49, *pot49_1, *pot49_2, *pot49_3, *pot49_4;

    // The puzzle code pairs these by index, so their order matters: button i must belong to slider
    // i, and entry k of gList or bList must be cell k, the stone numbered k + 1. The boards count
    // seven cells to a row from the top left, so b9 is cell 8, in row 1 and column 1. Likewise
    // lightAnimList must follow the order of the light tables, where the scene hangs lightAnim1 at
    // the first entry.
    static inline ElementList empPumpsList, pumpButtonBList, pumpSliderBList, pumpButtonCList, pot6_List, noteList,
        pot71_List, bList, pot24_List, pumpSliderAList, pot49_List, floorSymList, pot21_List, pumpButtonAList,
        camTempleRightPuzzleAList, pot7_List, lightAnimList, camTempleLaddersViaList, empPuzzleGrid7xList, pot54_List,
        pot26_List, camDoorRightInsideViaList, pot11_List, item_buttonCylList, gList, pot44_List, pumpSliderCList,
        potList, pot42_List, empButtonItemCylList;

    // Only declared here; the scene builder passes it to Scene together with the level number and
    // zooms.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
