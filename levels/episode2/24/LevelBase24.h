/*
 * Gives the level's puzzle code and its scene builder one shared set of names for the objects of
 * the temple. The members are static, so both reach the same objects without an instance, and a
 * pointer keeps its last value until it is assigned again. The scene builder places objects under
 * matching string names, and the puzzle code then reads and stamps them through these pointers and
 * lists. It tests few of them for null, so they have to be filled before the first puzzle step
 * runs.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the walled garden temple, in the order of its save, and their numbered families as lists.
class LevelBase24 : public LevelBase {
public:
    // Null until assigned, and not in number order: puzzle3Rotator2 stands before puzzle3Rotator1.
    // Some also record progress: a stamp on Riser lets rebuildTargets restore the snakes' targets,
    // and one on rdoor1 keeps the last puzzle from being solved twice. Level24::numberOf reads
    // just the final digit of an object's name, so rotators and snakes have to stay within 1 to 9;
    // a name ending in 10 would give 0 and be skipped.
    static inline Element *camLeftPieceAction, *camRightPieceAction, *camHidersAction, *hider1, *hider2, *hider3,
        *pot50, *pot51_1, *pot51_2, *pot51_3, *pot81, *pot81_3, *pot81_2, *pot81_1, *pot48, *pot48_3, *pot48_2,
        *pot48_1, *note1, *note2, *pot64, *pot64_3, *pot64_2, *pot64_1, *note3Lid, *camHint2Via, *BezierCurve, *cliff3,
        *rightDoorCube2, *leftDoorCube1, *rightCenterZoom, *leftCenterZoom, *camRightPiece, *camLeftPiece,
        *camPortalDoorAction, *empCamPuzzle3, *camPuzzle3, *camActionLastPuzzle, *empCamPuzzle2, *camPuzzle2,
        *camActionPuzzle2, *empCamPuzzle1, *camPuzzle1, *camActionPuzzle1, *camSnakesAction, *cliff2, *camPortalFinish,
        *portalKeyZoom, *camPortalKey, *fourthPuzzleZoom, *empRiserPuzzle, *Riser, *lock3, *lock2, *lock1, *lock4,
        *Empty, *lastPuzzleButton5, *lastPuzzleButton6, *lastPuzzleButton7, *lastPuzzleButton8, *lastPuzzleButton4,
        *lastPuzzleButton3, *lastPuzzleButton2, *lastPuzzleButton1, *puzzleLastLocker3, *puzzleLastLocker4,
        *puzzleLastLocker2, *puzzleLastLocker1, *rdoor2, *item_PortalKey, *rdoor1, *camActionSnakes, *camFourthPuzzle,
        *item_cube7, *item_cube8, *item_cube6, *thirdPuzzleZoom, *secondPuzzleZoom, *firstPuzzleZoom, *empSnake4,
        *snake4, *empPuzzle3, *puzzle3Rotator2, *puzzle3Rotator1, *puzzle3Rotator3, *puzzle3Rotator4,
        *empPuzzle3Buttons, *puzzle3Button11, *puzzle3Button1, *puzzle3Button6, *puzzle3Button10, *puzzle3Button9,
        *puzzle3Button8, *puzzle3Button7, *puzzle3Button2, *puzzle3Button3, *puzzle3Button5, *puzzle3Button4,
        *receiver3, *glava4, *puzzle3Holder, *empSnake3, *snake3, *receiver2, *laserSnake3, *puzzle2Holder, *empPuzzle2,
        *puzzle2Rotator3, *puzzle2Rotator4, *puzzle2Rotator2, *puzzle2Rotator1, *empPuzzle2Buttons, *puzzle2Button7,
        *puzzle2Button6, *puzzle2Button4, *puzzle2Button5, *puzzle2Button1, *puzzle2Button3, *puzzle2Button2, *glava3,
        *something3, *empSnake2, *snake2, *receiver1, *laserSnake2, *puzzle1Holder, *empPuzzle1Buttons, *puzzle1Button3,
        *puzzle1Button4, *puzzle1Button2, *puzzle1Button1, *puzzle1Button8, *puzzle1Button7, *puzzle1Button6,
        *puzzle1Button5, *empPuzzle1, *puzzle1Rotator3, *puzzle1Rotator4, *puzzle1Rotator2, *puzzle1Rotator1, *glava2,
        *something2, *camActionPortalGate, *item_cube5, *item_cube4, *item_cube2, *item_cube1, *item_cube3,
        *empPortalDoor, *portalDoor, *portalZoom, *camPortal, *camPortalDoor, *portalDoorZoom, *templeInsideZoom,
        *empCamTempleInside, *camTempleInside, *camHint2LeftBack, *camHint2RightBack, *hint2RightBackZoom,
        *hint2LeftBackZoom, *hint2LeftZoom, *hint2RightZoom, *camHint2Left, *camHint2Behind, *camHint2Right,
        *templeZoom, *camTempleFront, *lastPuzzleHolder, *empDoorCubeHolder2, *empDoorCubeHolder1,
        *lastPuzzleExtraSpot1, *lastPuzzleExtraSpot5, *lastPuzzleExtraSpot6, *lastPuzzleExtraSpot4,
        *lastPuzzleExtraSpot3, *lastPuzzleExtraSpot2, *lastPuzzlePlacerHolder9, *lastPuzzlePlacerHolder4,
        *lastPuzzlePlacerHolder7, *lastPuzzlePlacerHolder5, *lastPuzzlePlacerHolder8, *lastPuzzlePlacerHolder2,
        *lastPuzzlePlacerHolder1, *lastPuzzlePlacerHolder3, *lastPuzzlePlacerHolder6, *Cube, *hint2Zoom, *camHint2,
        *empCamHint1, *camHint1, *camHint1Via, *Plane, *Cylinder, *camMain, *hint1Zoom, *empRotSymbPuzzle,
        *rotSymbPuzzle1, *rotSymbPuzzle2, *rotSymbPuzzle3, *rotSymbPuzzle4, *cliff, *empSnake1, *snake1, *glava,
        *something1, *laserSnake1, *camTempleEnter, *item_portalKeyPlaced, *Portal, *prednji, *zadnji, *portalKeyHit,
        *note3, *pot42, *pot42_1, *pot42_2, *pot42_3, *pot67, *pot67_1, *pot67_2, *pot67_3, *pot39, *pot39_1, *pot39_2,
        *pot39_3, *pot54, *pot54_1, *pot54_2, *pot54_3, *pot57, *pot57_1, *pot57_2, *pot57_3, *pot57_4, *pot47,
        *pot47_1, *pot47_2, *pot47_3, *pot58, *pot58_1, *pot58_2, *pot58_3, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot7_4,
        *pot8, *pot8_1, *pot8_2, *pot8_3, *pot36, *pot36_1, *pot36_2, *pot36_3, *pot43, *pot43_1, *pot43_2, *pot43_3,
        *pot63, *pot63_1, *pot63_2, *pot63_3, *pot66, *pot66_1, *pot66_2, *pot66_3, *pot10, *pot10_1, *pot10_2,
        *pot10_3, *pot9, *pot9_1, *pot9_2, *pot9_3, *pot9_4;

    // Index i has to hold number i + 1, because a press finds its target by number while the
    // movement goes by index. A button that turns puzzle3Rotator2 writes target 1, and
    // rotateRotators applies that to puzzle3RotatorList[1]; in declaration order that entry would
    // be puzzle3Rotator1, and the wrong stone would turn. Locks pair with bolts the same way,
    // lockList[i] with puzzleLastLockerList[i]. An empty rotator list matches any answer row in
    // checkRotatorSolution, so the lists must be filled before a solution is checked.
    static inline ElementList lockList, camActionPuzzleList, puzzle2RotatorList, pot8_List, potList, puzzle2ButtonList,
        puzzle1RotatorList, camHintList, pot43_List, empCamHintList, empPuzzleList, leftDoorCubeList, pot9_List,
        pot67_List, lastPuzzleButtonList, rotSymbPuzzleList, pot63_List, pot58_List, laserSnakeList, somethingList,
        pot66_List, empSnakeList, pot42_List, pot51_List, puzzle3ButtonList, empCamPuzzleList, noteList, pot57_List,
        pot7_List, snakeList, hiderList, pot39_List, puzzle3RotatorList, pot48_List, item_cubeList, pot54_List,
        camPuzzleList, empDoorCubeHolderList, lastPuzzleExtraSpotList, cliffList, receiverList, pot64_List,
        rightDoorCubeList, pot10_List, puzzleLastLockerList, puzzle1ButtonList, pot47_List, glavaList, rdoorList,
        lastPuzzlePlacerHolderList, pot81_List, pot36_List;

    // Handed to the Scene when it is constructed, ahead of the first object placed. Unlike the
    // inline members above, it needs exactly one definition in a source file.
    static const Bindings bindings;

    // Static, hence not virtual: a derived class that declares its own initLevel hides this one
    // and must call it by its qualified name if both are to run.
    static void initLevel();
};

} // namespace tolvane
