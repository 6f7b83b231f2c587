/*
 * Gives the level's logic and its scene builder one shared set of names for the objects of the
 * temples. Everything here is static, so the program holds a single copy, and Level34 reaches it
 * by inheritance and adds the puzzle state and rules. The scene builder hands the binding table to
 * its Scene, then places objects under strings spelled like these members. The pointers are null
 * when the program starts, so code that follows them must run after they have been set.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the flooded temple, in the order of its save, and their numbered families as lists. Ten of them
/// are never read and hold their places only so that everything after them keeps its index; `empty` holds the placed
/// portal key and `Empty` the second key, and they are two objects.
class LevelBase34 : public LevelBase {
public:
    static inline Element *pot49, *pot49_3, *pot49_2, *pot49_1, *pot48, *pot48_3, *pot48_2, *pot48_1, *note3Lid,
        *innerKey, *camCenterTempleLeftVia2, *centerTempleLeftZoom, *camCenterTempleLeftVia1, *empColumnMid,
        *centerColumnRotate3, *HitButtonDown2, *HitButton2, *centerColumnRotate2, *HitButtonDown5, *HitButton5,
        *centerColumnRotate1, *HitButtonDown8, *HitButton8, *LaserBlocker6, *LaserBlocker5, *LaserBlocker4,
        *LaserBlocker3, *empColumnRight, *rightColumnRotate3, *HitButtonDown9, *HitButton9, *rightColumnRotate2,
        *HitButtonDown6, *HitButton6, *rightColumnRotate1, *HitButtonDown3, *HitButton3, *empColumnLeft,
        *leftColumnRotate1, *HitButtonDown1, *HitButton1, *leftColumnRotate3, *HitButtonDown7, *HitButton7,
        *leftColumnRotate2, *HitButtonDown4, *HitButton4, *LaserBlocker1, *empty, *item_portalKeyPlaced,
        *item_PortalKey, *LaserBlocker8, *LaserBlocker9, *LaserBlocker2, *empsegment8, *segment8, *empsegment7,
        *segment7, *item_Key3, *item_Key5, *item_placedKey8, *xcvcv, *sadasdas, *item_placedKey9, *item_placedKey5,
        *adasdasd, *sadasd, *item_placedKey2, *item_placedKey10, *asdasdasd, *adasd, *item_placedKey4, *item_placedKey1,
        *dasdas, *asdasvcxcv, *item_placedKey3, *item_placedKey6, *tzjjtzj, *zkuki, *camPortal, *camMainHelp,
        *LaserBlocker7, *pillarsTopStairsLeftBack, *pillarsTopStairsRightBack, *camGoingUpstairsLeftTempleFourAction,
        *ButtonUpFrame, *pillarsTopStairs, *HitButtonUp, *camCenterTempleInsideStairSecond, *pillarsTopFromRToLZoom,
        *pillarsBottomFromRToLZoom, *rightTempleZoomInside, *leftTempleZoomInside, *centerTempleZoomInfrontFromLeft,
        *centerTempleHintRightZoom, *centerTempleHintLeftZoom, *Cylinder, *segmentClicker10, *segmentClicker7,
        *segmentClicker8, *segmentClicker9, *segmentClicker6, *segmentClicker3, *segmentClicker5, *segmentClicker2,
        *segmentClicker4, *segmentClicker1, *camPillarsTopRight, *empSegment, *segment10, *segment9, *segment6,
        *segment5, *segment4, *segment3, *segment2, *segment1, *empRightTempleKeyRiser, *rightTempleKeyRiser,
        *item_Key4, *rightTempleKeyPlace, *camCenterTempleInsideHintLeft, *camCenterTempleInsideHintRight,
        *camCenterTempleFrontAction, *camLeftTempleFrontAction, *camRightTempleFrontAction,
        *camGoingUpstairsRightTempleFourAction, *camCenterTempleInsideMiddleUpstairsAction,
        *camGoingUpstairsLeftTempleFive, *camCenterTempleOutsideStairs, *camCenterTempleInsideMiddleDownstairsLadders,
        *camGoingUpstairsRightTempleThree, *camGoingUpstairsRightTempleTwo, *camGoingUpstairsRightTempleOne,
        *templeTopRightInsideZoom, *camGoingUpstairsRightTempleFour, *templeTopLeftInsideZoom,
        *camGoingUpstairsLeftTempleFour, *camGoingUpstairsLeftTempleThree, *camGoingUpstairsLeftTempleTwo,
        *camGoingUpstairsLeftTempleOne, *camCenterTempleInsideMiddleUpstairsLadders, *empCenterTemplePuzzleTopLeftThree,
        *centerTemplePuzzleTopLeftThree, *empCenterTemplePuzzleTopLeftTwo, *centerTemplePuzzleTopLeftTwo,
        *empCenterTemplePuzzleTopLeftOne, *centerTemplePuzzleTopLeftOne, *camCenterTempleInsideRightPuzzleUpstairs,
        *camCenterTempleInsideLeftPuzzleUpstairs, *centerTempleZoomLadders, *centerTempleZoomRightPuzzleUpstairs,
        *centerTempleZoomLeftPuzzleUpstairs, *centerTempleZoomGoUpstairs, *camCenterTempleInsideMiddleUpstairs,
        *camCenterTempleInsideStairs, *camCenterTempleInsideHint, *centerTempleZoomInFrontPuzzle,
        *centerTempleZoomGoInside, *camCenterTemplePuzzle, *camLeftTempleInside, *leftTempleZoomTo,
        *camRightTempleInside, *rightTempleZoomTo, *camRightTempleFront, *camLeftTempleFront, *camCenterTempleFront,
        *centerTempleZoomInfront, *pillarsTopRightZoom, *pillarsTopLeftZoom, *camPillarsTopLeft, *pillarsBottomLeftZoom,
        *camPillarsBottomLeft, *pillarsBottomRightZoom, *camPillarsBottomRight, *camMain, *empPillarTopRight,
        *pillarTopRight, *note2, *note1, *empPillarMiddleMiddle, *pillarMiddleMiddle, *empPillarMIddleRight,
        *pillarMiddleRight, *empPillarBottomRight, *pillarBottomRight, *key2Pickup, *Empty, *item_Key2,
        *empPillarBottomMiddle, *pillarBottomMiddle, *item_Key1, *empPillarBottomLeft, *pillarBottomLeft,
        *empPillarMiddleLeft, *pillarMiddleLeft, *empPillarTopLeft, *pillarTopLeft, *empPillarTopMiddle,
        *pillarTopMiddle, *empStairs, *Stairs, *empHatch, *Hatch, *empCenterTemplePuzzleTopRightOne,
        *centerTemplePuzzleTopRightOne, *empCenterTemplePuzzleTopRightThree, *centerTemplePuzzleTopRightThree,
        *empCenterTemplePuzzleTopRightTwo, *centerTemplePuzzleTopRightTwo, *empTempleRightPuzzleAll,
        *empTempleRightPuzzleOne, *templeRightPuzzleOne, *empTempleRightPuzzleTwo, *templeRightPuzzleTwo,
        *empTempleRightPuzzleThree, *templeRightPuzzleThree, *empDoorRightTempleUpstairs, *doorRightTempleUpstairs,
        *empDoorLeftTempleUpstairs, *doorLeftTempleUpstairs, *empDoorRightTemple, *doorRightTemple, *empDoorLeftTemple,
        *doorLeftTemple, *empDoorMiddleTemple, *doorMiddleTemple, *Plane, *Cube, *Camera, *camThroughPortal, *ballMain,
        *camBallMain, *ballMainLaser, *item_placedKey7, *PortalGate, *prednji, *zadnji, *portalKeyHit, *note3, *pot3,
        *pot3_1, *pot3_2, *pot3_3, *pot88, *pot88_1, *pot88_2, *pot88_3, *pot29, *pot29_1, *pot29_2, *pot29_3, *pot33,
        *pot33_1, *pot33_2, *pot33_3, *pot35, *pot35_1, *pot35_2, *pot35_3, *pot45, *pot45_1, *pot45_2, *pot45_3,
        *pot80, *pot80_1, *pot80_2, *pot80_3, *pot12, *pot12_1, *pot12_2, *pot12_3, *pot69, *pot69_1, *pot69_2,
        *pot69_3, *pot70, *pot70_1, *pot70_2, *pot70_3, *pot2, *pot2_1, *pot2_2, *pot2_3, *pot31, *pot31_1, *pot31_2,
        *pot31_3;

    // A number in a name is one more than its place in a table counted from 0. Slot 7 is
    // segmentClicker7, item_placedKey7 and segment7, and entry 6 of a SlotMask: false for the
    // middle door, true for the left one. keyQuests pairs with item_KeyList by position, so a
    // change in that list's order would give keys the wrong quests. The empsegment family has only
    // 7 and 8, the holders of those two lamps; the other eight hang on empSegment, so a position
    // in it is no slot number.
    static inline ElementList HitButtonList, HitButtonDownList, segmentClickerList, segmentList, item_placedKeyList,
        item_KeyList, LaserBlockerList, leftColumnRotateList, centerColumnRotateList, rightColumnRotateList,
        camCenterTempleLeftViaList, empsegmentList, noteList, potList, pot2_List, pot3_List, pot12_List, pot29_List,
        pot31_List, pot33_List, pot35_List, pot45_List, pot48_List, pot49_List, pot69_List, pot70_List, pot80_List,
        pot88_List;

    // Only declared here, so it needs exactly one definition in a source file. The scene builder
    // passes it to the Scene constructor before it places anything. If that definition is
    // initialised at run time, its order against statics of other source files is not fixed, so no
    // initialiser elsewhere should read it.
    static const Bindings bindings;

    // Static, so it runs without an object and a repeated call meets whatever the shared members
    // still hold. Level34 declares init under another name, which leaves this one reachable as
    // Level34::initLevel.
    static void initLevel();
};

} // namespace tolvane
