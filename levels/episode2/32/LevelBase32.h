/*
 * Gives the level's logic and its scene builder one shared set of handles to the same objects.
 * Level32 inherits them and uses them by name, as in its zoom table, which pairs a touch area with
 * the camera it leads to. The scene builder hands the bindings to its Scene first and then places
 * the objects by their names as strings. What is declared here is static, so an instance carries
 * none of it, and a pointer is null until it is assigned.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the quarry in the cliff, in the order of its save, and their numbered families as lists.
class LevelBase32 : public LevelBase {
public:
    // A brick is three objects: empLeftPush_A1 holds empLeft_A1, which slides along the groove,
    // and left_A1 is the brick that is seen and tapped. Numbers run one ahead of the indices in
    // Level32's arrays: left_B2 is brick 1, and secondBrickCurrentStart[1] = 6 gives it the
    // seventh place from the front. Likewise ChestPillar = 5 is step6. Row C slides over seven
    // places only, 6 * 2.2 = 13.2 long; left_C8Immovable stands fixed in the eighth. The scene
    // builder repeats these spellings in strings, "enterLeftStepFowardZoom" among them, which the
    // compiler does not check against this list.
    static inline Element *note1, *note2, *note3Lid, *stepZoomBack, *empLeftPush_B6, *empLeft_B6, *left_B6,
        *empLeftPush_B3, *empLeft_B3, *left_B3, *empLeftPush_B7, *empLeft_B7, *left_B7, *empLeftPush_B1, *empLeft_B1,
        *left_B1, *empLeftPush_B5, *empLeft_B5, *left_B5, *empLeftPush_B4, *empLeft_B4, *left_B4, *empLeftPush_B2,
        *empLeft_B2, *left_B2, *empLeftPush_B8, *empLeft_B8, *left_B8, *empLeftPush_C1, *empLeft_C1, *left_C1,
        *empLeftPush_C4, *empLeft_C4, *left_C4, *empLeftPush_C6, *empLeft_C6, *left_C6, *empLeftPush_C2, *empLeft_C2,
        *left_C2, *empLeftPush_C5, *empLeft_C5, *left_C5, *empLeftPush_C7, *empLeft_C7, *left_C7, *empLeftPush_C3,
        *empLeft_C3, *left_C3, *da, *doorFrame2, *wood11, *wood9, *wood8, *wood10, *wood6, *wood7, *empi, *doorFrame1,
        *wood5, *wood4, *wood3, *wood1, *wood2, *camLeftBridgePuzzleAction, *camEnterRightDoors, *Plane,
        *camPortalFinish, *rocksHitZone3, *rocksHitZone1, *rocksHitZone4, *rocksHitZone5, *rocksHitZone6, *empPlanks2,
        *empPlanks, *rocksHitZone2, *empLogs1, *camActionWindows, *empDoorWindowLever, *windowsLidClosed,
        *empWindowsLid, *windowsLid, *empLeftBridgeDoor, *leftBridgeDoor, *light, *lightAnim, *camEnterRightDoorVia1,
        *empWindowLever, *windowLever, *stepZoom9, *stepZoom8, *stepZoom7, *stepZoom4, *stepZoom5, *stepZoom6,
        *stepZoom3, *stepZoom2, *stepZoom1, *camStep9, *camStep6, *camStep3, *camStep2, *camStep5, *camStep8, *camStep7,
        *camStep4, *camStep1, *step9, *step6, *step3, *step8, *step5, *step2, *step7, *step4, *empRight_C, *right_C2,
        *right_C3, *right_C1, *empPortalDoor, *portalDoor, *leftPuzzleHintZoom, *enterLeftStepFowardZoom,
        *camLeftPuzzleFoward, *camEnterLeftStepFoward, *camLeftPuzzleHint, *leftPuzzleFowardZoom, *empLeft_C,
        *left_C8Immovable, *empSlideMaxPoint3, *empLeft_B, *empSlideMaxPoint2, *item_pickaxe, *empPickaxeLid,
        *pickaxeLid, *camLeftRocksLever, *bridgeCrossDoorGateZoom, *bridgeCrossDoorChestEnterZoom,
        *bridgeCrossDoorChestZoom, *leftRocksLeverZoom, *leftBridgePuzzleZoom, *enterLeftCornerZoom,
        *enterRightDoorStepsZoom, *enterLeftZoom, *enterRightZoom, *templeHallwayDoorLeftZoom,
        *templeHallwayDoorRightZoom, *camTempleHallwayHint, *templeHallwayHintZoom, *templeEnterZoom, *empLeverLid,
        *leverLid, *empKeyBox, *keyBox, *Empty, *item_gateKeyPickup, *wheelLever, *item_leverPlace, *item_leverPickup,
        *camBridgeCrossDoorGate, *camBridgeCrossDoorChestEnter, *empPortalKeyDoor, *portalKeyDoor,
        *camBridgeCrossDoorChest, *camLeftBridgePuzzle, *camTempleHallwayDoorLeft, *water, *camTempleHallwayDoorRight,
        *camFrontDoor, *step1, *camEnterLeftCorner, *camEnterLeft, *empRightStairwayDoor, *rightStairwayDoor,
        *empRight_B, *right_B4, *right_B3, *right_B2, *right_B1, *empHallRightDoor, *hallRightDoor, *empRight_A,
        *right_A3, *right_A1, *right_A2, *empHallLeftDoor, *hallLeftDoor, *empLeft_A_2, *empLeft_A, *empLeftPush_A5,
        *empLeft_A5, *left_A5, *empLeftPush_A7, *empLeft_A7, *left_A7, *empLeftPush_A8, *empLeft_A8, *left_A8,
        *empLeftPush_A1, *empLeft_A1, *left_A1, *empLeftPush_A4, *empLeft_A4, *left_A4, *empLeftPush_A2, *empLeft_A2,
        *left_A2, *empLeftPush_A3, *empLeft_A3, *left_A3, *empLeftPush_A6, *empLeft_A6, *left_A6, *empSlideMaxPoint,
        *frontDoorZoom, *camTempleEnter, *camMain, *camEnterRightDoorSteps, *empFrontDoor, *frontDoor,
        *empFrontDoorPuzzle, *parent, *Cube, *frontDoor_rot3, *frontDoor_rot2, *frontDoor_rot1, *parent2,
        *empLeftTempleUpDoor, *Portal, *portalKeyHit, *prednji, *zadnji, *item_portalKeyPlaced, *keyRot2, *keyRot1,
        *note3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot88, *pot88_1, *pot88_2, *pot88_3, *pot29, *pot29_1, *pot29_2,
        *pot29_3, *pot33, *pot33_1, *pot33_2, *pot33_3, *pot45, *pot45_1, *pot45_2, *pot45_3, *pot55, *pot55_1,
        *pot55_2, *pot55_3;

    // Near-identical names are separate lists of one type: empLeft_AList and empLeft_A_List differ
    // by an underscore, so taking one for the other still compiles. The pointers above are not
    // declared in the order of their numbers (B6, B3, B7), so their position there tells nothing
    // of a brick's index.
    static inline ElementList camStepList, empSlideMaxPointList, right_AList, pot29_List, keyRotList, pot33_List,
        empLeft_BList, potList, noteList, frontDoor_rotList, empLeftPush_CList, stepZoomList, left_CList,
        empLeft_A_List, empLeftPush_BList, left_BList, empLogsList, pot88_List, empLeft_AList, empPlanksList, woodList,
        right_BList, left_AList, pot3_List, right_CList, empLeftPush_AList, empLeft_CList, camEnterRightDoorViaList,
        rocksHitZoneList, stepList, doorFrameList, parentList, pot45_List, pot55_List;

    // Level32::bindings in the scene builder is this same object, since Level32 declares none of
    // its own. Being const and not inline, it needs exactly one definition outside the class.
    static const Bindings bindings;

    // Level32 names its own start-up function init, which does not hide this one, so both can be
    // called through Level32.
    static void initLevel();
};

} // namespace tolvane
