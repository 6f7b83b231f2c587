/*
 * Holds the handles through which level 35 reaches its scene: one static pointer per object, and
 * lists that group the numbered ones. Level35 derives from this class and uses the names
 * unqualified in its static methods and in tables such as `zooms`, `itemKinds` and the puzzle
 * boards. Since all of it is static, the program has a single set that any caller shares, whether
 * or not a level object exists. The pointers have no initializer and static storage starts zeroed,
 * so they are null until assigned and must be set before anything dereferences them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 35, in the order of its save, and their numbered families as lists.
class LevelBase35 : public LevelBase {
public:
    // C++ offers no way to walk these members, so their order here has no effect on the numbered
    // lists: buttonsLeft2 comes long before buttonsLeft1. Each name is a plain pointer that owns
    // nothing and frees nothing. Spellings such as cossRightFowardZoom recur in the tables of
    // Level35, so a rename has to be made in both classes.
    static inline Element *noteRock, *note1, *note2, *note3Lid, *aa, *wheelCloseZoom, *camWheel, *item_macheteFw,
        *item_GateKeyPickup, *templeMiddleZoom2, *ivyCut3_6, *ivyCut3_5, *ivyCut3_4, *ivyCut3_3, *ivyCut3_2, *ivyCut2_7,
        *ivyCut2_6, *ivyCut2_8, *ivyCut1_9, *ivyCut1_10, *ivyCut1_7, *ivyCut1_8, *ivyCut1_6, *ivyCut1_5,
        *templeLeft_LaserSmall, *Cylinder, *templeRight_LaserSmall, *camTempleRightAction, *camActionLeftTemple,
        *camTempleMiddleAction, *templeRight_LaserRear2, *templeLeft_LaserRear2, *empCircleRight, *CircleRight,
        *sensorRight, *camCrossRightVia, *camCrossLeftVia, *empButtonsLeft_UpRight, *buttonsLeft2,
        *templeRight_LaserRear, *templeLeft_LaserRear, *ivyCut3_1, *ivyCut2_5, *ivyCut2_3, *ivyCut2_4, *ivyCut2_1,
        *ivyCut1_3, *ivyCut1_4, *ivyCut1_2, *ivyCut1_1, *ivy, *camActionBigRightPipe, *camActionBigLeftPipe,
        *CircleLeft, *sensorLeft, *camPortalFinish, *da, *camActionBigRight, *camActionBigLeft, *camTempleRightAction2,
        *camTempleLeftAction2, *Plane, *ivyCutFw, *empTempleRightMiddlePuzzle, *empTempleRightLeftPuzzle,
        *templeRightLeftPuzzleLid, *empTempleRightRightPuzzle, *templeRightRightPuzzleLid, *empTempleLeftMiddlePuzzle,
        *templeLeftMiddlePuzzleLid, *empTempleLeftLeftPuzzle, *empTempleLeftRightPuzzle, *templeLeftRightPuzzleLid,
        *empButtonsMiddle_UpMiddle, *buttonsMiddle4, *empWater, *water, *emppuzzleJigMiddle, *puzzleJigMiddle4,
        *puzzleJigMiddle3, *puzzleJigMiddle2, *puzzleJigMiddle1, *empPuzzleJigLeft, *puzzleJigLeft2, *puzzleJigLeft1,
        *empPuzzleJigRight, *puzzleJigRight4, *puzzleJigRight3, *puzzleJigRight1, *puzzleJigRight2, *templeLeft_Laser,
        *empButtonsRight_MiddleRight, *buttonsRight4, *empButtonsRight_UpRight, *buttonsRight2,
        *empButtonsRight_DownLeft, *buttonsRight5, *empButtonsMiddle_MiddleLeft, *buttonsMiddle6,
        *empButtonsMiddle_MiddleMiddle, *buttonsMiddle7, *empButtonsMiddle_BottomMiddle, *buttonsMiddle10,
        *buttonsLeft3, *empButtonsMiddle_TopLeft, *buttonsMiddle1, *empButtonsMiddle_DownMiddle, *buttonsMiddle9,
        *empButtonsMiddle_UpRight, *buttonsMiddle5, *empButtonsMiddle_MiddleRight, *buttonsMiddle8,
        *empButtonsMiddle_UpLeft, *buttonsMiddle3, *empButtonsMiddle_TopMiddle, *buttonsMiddle2,
        *empButtonsLeft_DownRight, *buttonsLeft4, *empButtonsLeft_DownLeft, *empButtonsLeft_UpLeft, *buttonsLeft1,
        *empButtonsRight_UpLeft, *buttonsRight1, *empButtonsRight_DownRight, *buttonsRight6,
        *empButtonsRight_MiddleLeft, *buttonsRight3, *ivyCut2_2, *gateKeyLid, *item_machete, *empValveRight,
        *valveRight, *empValveLeft, *valveLeft, *Cube, *camCrossVia, *templeRightZoom, *templeMiddleEndZoom,
        *templeMiddleCrossZoom, *templeMiddleRightPuzzleZoom, *templeMiddleLeftPuzzleZoom, *templeMiddleEnterZoom,
        *templeMiddleZoom, *crossRightFowardRightPuzzleZoom, *cossLeftFowardLeftPuzzleZoom, *cossRightFowardZoom,
        *templeRightEnter, *templeRightLeftPuzzleZoom, *templeRightRightPuzzleZoom, *templeRightMiddlePuzzleZoom,
        *templeLeftMiddlePuzzleZoom, *templeLeftRightPuzzleZoom, *templeLeftLeftPuzzleZoom, *templeLeftEnterZoom,
        *crossLeftFowardZoom, *templeLeftZoom, *crossLeftZoom, *crossRightZoom, *crossPathZoom, *camTempleMiddleEnd,
        *camTempleMiddleCross, *camTempleMiddleLeftPuzzle, *camTempleMiddleRightPuzzle, *camCrossRightFowardRightPuzzle,
        *camCrossLeftFowardLeftPuzzle, *templeRight_Laser, *empTempleLeft_Ring, *templeLeft_Ring, *empTempleRight_Ring,
        *templeRight_Ring, *templeRightMiddlePuzzleLid, *camTempleLeftLeftPuzzle, *camTempleLeftRightPuzzle,
        *camTempleLeftMiddlePuzzle, *camTempleRightMiddlePuzzle, *camTempleRightRightPuzzle, *camTempleRightLeftPuzzle,
        *empCrystal_Right, *camCrossRightFoward, *camCrossLeftFoward, *camTempleRight, *camCrossRight, *camCrossLeft,
        *empTempleDoor_Right, *templeDoor_Right, *rightDoorFw, *templeDoor_RightHandle, *camTempleRightEnter,
        *camTempleMiddle, *camTempleMiddleEnter, *empTempleDoor_Middle, *templeDoor_Middle, *empWaterfallLeft,
        *empWaterfallRight, *camMain, *camTempleLeft, *camTempleLeftEnter, *camCrossPath, *empWheelLid, *wheelLid,
        *Circle, *empLakeSmall, *empTempleDoor_Left, *templeDoor_Left, *leftDoorFw, *templeDoor_LeftHandle,
        *empCrystal_Left, *portalKeyHit, *item_portalKeyPlaced, *Portal, *prednji, *zadnji, *note3, *pot3_1, *pot45,
        *pot45_1, *pot45_2, *pot45_3, *pot80, *pot80_1, *pot80_2, *pot80_3, *pot12, *pot12_1, *pot12_2, *pot12_3,
        *pot88, *pot88_1, *pot88_2, *pot88_3, *pot33, *pot33_1, *pot33_2, *pot33_3, *pot29, *pot29_1, *pot29_2,
        *pot29_3, *pot35, *pot35_1, *pot35_2, *pot35_3, *pot18, *pot18_1, *pot18_2, *pot18_3;

    // Level35 matches its board tables to these lists by index, so a list must keep its elements
    // in number order, counted from zero. For example, buttonsMiddle7 belongs at index 6: its cell
    // is {1, 2}, the middle column of the third row, and its kind is 1. Likewise the blocked pair
    // {3, 8} means buttonsMiddle4 and buttonsMiddle9. A list in another order would give buttons
    // the wrong kinds and put the wall between the wrong pairs.
    static inline ElementList buttonsRightList, templeLeft_LaserRearList, pot88_List, ivyCut1_List, puzzleJigRightList,
        pot33_List, buttonsMiddleList, pot12_List, noteList, templeMiddleZoomList, pot80_List, puzzleJigLeftList,
        pot35_List, pot3_List, pot29_List, camTempleRightActionList, templeRight_LaserRearList, camTempleLeftActionList,
        pot18_List, buttonsLeftList, ivyCut2_List, ivyCut3_List, pot45_List, potList, puzzleJigMiddleList;

    // Unlike the inline members above, this one needs exactly one definition, in a source file;
    // defining it in the header would clash at link time. Static initializers in other source
    // files should not read it, since their order relative to it is not fixed.
    static const Bindings bindings;

    // Being static, it runs without a level object and is not dispatched virtually: a function of
    // the same name in Level35 would hide it, not override it.
    static void initLevel();
};

} // namespace tolvane
