/*
 * Keeps a single static set of pointers to the level's objects, so that the puzzle logic and the
 * scene builder can speak of the same things by name. Level22 inherits it publicly; the builder
 * takes `bindings` through Level22, hands it to the Scene it fills, and then places many objects
 * under string names that match the members here. Single pointers serve parts that are addressed
 * one by one, lists serve puzzles that walk a family by index. As all of it is static, no instance
 * is needed and every user sees the same values.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the river temple in the gorge, in the order of its save, and their families as lists. Most
/// moving parts hang from a pivot named after them with "emp" in front, which the logic never moves; a few objects are
/// bound only to keep the places of those after them.
class LevelBase22 : public LevelBase {
public:
    // Each pointer is null until something assigns it, and `Level22::Way` refers to the pointer
    // itself, so a way can be set up early and still follow a later assignment. The scene spells
    // these names as strings, some of them put together from a prefix and a number, so the
    // compiler won't report a member renamed here alone. Families are uneven: `pot6` has four
    // pieces and `pot8` three, while `pot55_1` to `pot55_3` are shards with no whole pot. Sliders
    // skip 7, 8, 15 and 16, whose pivots carry only end caps.
    static inline Element *pot55_3, *pot55_2, *pot55_1, *note1, *note2, *portalKeyLid2, *portalKeyLid, *rightUpHelpZoom,
        *camTopTempleHelp, *placeholderForDoorBlockerLeft, *blockerTop, *camPortalFinish, *doorHideWaterfall,
        *camRightDoorAction, *Plane, *topLeverSaveArea, *camPortalDoorAction, *rightTempleLeverZoom, *camTopTempleVia1,
        *camTopTempleDoorInside, *topTempleColumnZoom, *empCameraTopRotate, *camRightTempleUpstairsMiddle,
        *empRightTempleTopPuzzleRotator4, *rightTempleTopPuzzleRotator4, *empRightTempleTopPuzzlePart4,
        *rightTempleTopPuzzlePart4, *empRightTempleTopPuzzlePart2, *rightTempleTopPuzzlePart2,
        *empRightTempleTopPuzzleRotator2, *rightTempleTopPuzzleRotator2, *empRightTempleTopPuzzleRotator3,
        *rightTempleTopPuzzleRotator3, *empRightTempleTopPuzzlePart3, *rightTempleTopPuzzlePart3,
        *empRightTempleTopPuzzlePart1, *rightTempleTopPuzzlePart1, *empRightTempleTopPuzzleRotator1,
        *rightTempleTopPuzzleRotator1, *camActionLeftTemple1, *camLeftTemple180, *camLeftTempleVia1,
        *camRightTempleDownstairsPuzzleRoomHintVia, *empRightFrontCover, *rightFrontCover, *empRightFrontButton,
        *rightFrontButton, *camRightTempleDownstairsPuzzle1Via1, *camLeftTempleVia, *empRightCover, *rightCover,
        *empRightButton, *rightButton, *empRightTemplePuzzle1RotatorPart3, *rightTemplePuzzle1RotatorPart3,
        *empRightTemplePuzzle1Part3, *rightTemplePuzzle1Part3, *empRightTemplePuzzle1RotatorPart2,
        *rightTemplePuzzle1RotatorPart2, *empRightTemplePuzzle1Part2, *rightTemplePuzzle1Part2,
        *empRightTemplePuzzle1Part1, *rightTemplePuzzle1Part1, *empRightTemplePuzzle1RotatorPart1,
        *rightTemplePuzzle1RotatorPart1, *Cylinder, *empLeftTemplePuzzle1Piece3, *leftTemplePuzzle1Piece3,
        *empLeftTemplePuzzle1Piece2, *leftTemplePuzzle1Piece2, *empLeftTemplePuzzle1Piece1, *leftTemplePuzzle1Piece1,
        *keyPosition, *empLeftTempleKeyRisingElement, *leftTempleKeyRisingElement, *key1, *pot43, *pot43_1, *pot43_2,
        *pot43_3, *camRightStairsMiddle1, *empLeftCover, *leftCover, *empLeftButton, *leftButton, *camPortalVia,
        *camLeftStairsMiddle2, *camLeftStairsMiddle1, *rightTempleBottomPuzzleRoomPuzzleZoom,
        *rightTempleBottomPuzzleRoomHintZoom, *camShowUnlockPortal, *camRightTempleDownstairsPuzzleRoomHint,
        *empRightTemplePuzzle2Rotating, *rightTemplePuzzle2Rotating, *camRightTempleDownstairsPuzzleRoomRotating,
        *camRightTempleDownstairsPuzzleRoomBorder, *empRightTemplePuzzleRoomPuzzle5, *rightTemplePuzzleRoomPuzzle5,
        *empWaterWheelUnblockRight, *waterWheelUnblockRight, *empWaterWheelUnblockLeft, *waterWheelUnblockLeft,
        *camUnblockWheel, *Cube, *empLeftTemplePuzzle2RotatorPart1, *leftTemplePuzzle2RotatorPart1,
        *empLeftTemplePuzzle2RotatorPart2, *leftTemplePuzzle2RotatorPart2, *empLeftTemplePuzzle2Part2,
        *leftTemplePuzzle2Part2, *Empty, *empWaterfallBarrier, *empRightTempleButtonCoverUpstairs,
        *empWaterfallStartLever, *rightTempleHandleWaterfall, *waterfallStartLever, *rightTempleUpstairsDoorInsideZoom,
        *camRightTempleUpstairsInsideWaterfallRoom, *camRightTempleUpstairsEntrance, *rightTempleBottomPuzzleOneZoom,
        *camRightTempleDownstairsPuzzle1, *empLeftFrontCover, *leftFrontCover, *empFrontLeftButton, *frontLeftButton,
        *empLeftTemplePuzzle2Part1, *leftTemplePuzzle2Part1, *camLeftTempleInsideBackRoom,
        *empRightTemplePuzzleRoomPuzzle3, *rightTemplePuzzleRoomPuzzle3, *empRightTemplePuzzleRoomPuzzle2,
        *rightTemplePuzzleRoomPuzzle2, *empRightTemplePuzzleRoomPuzzle1, *rightTemplePuzzleRoomPuzzle1,
        *empRightTemplePuzzleRoomPuzzle6, *rightTemplePuzzleRoomPuzzle6, *empRightTemplePuzzleRoomPuzzle4,
        *rightTemplePuzzleRoomPuzzle4, *rightTempleBottomPuzzleRoomZoom, *rightTempleBottomDoorGoInsideZoom,
        *camRightTempleDownstairsInsideMainRoom, *waterWheelPuzzleColumnZoom, *empWaterWheelPuzzle16,
        *empWaterWheelPuzzle8, *empWaterWheelPuzzle7, *empWaterWheelPuzzle15, *empWaterWheelPuzzle14,
        *waterWheelPuzzle14, *empWaterWheelPuzzle6, *waterWheelPuzzle6, *empWaterWheelPuzzle5, *waterWheelPuzzle5,
        *empWaterWheelPuzzle13, *waterWheelPuzzle13, *empWaterWheelPuzzle12, *waterWheelPuzzle12, *empWaterWheelPuzzle4,
        *waterWheelPuzzle4, *empWaterWheelPuzzle3, *waterWheelPuzzle3, *empWaterWheelPuzzle11, *waterWheelPuzzle11,
        *empWaterWheelPuzzle10, *waterWheelPuzzle10, *empWaterWheelPuzzle2, *waterWheelPuzzle2, *empWaterWheelPuzzle1,
        *waterWheelPuzzle1, *empWaterWheelPuzzle9, *waterWheelPuzzle9, *camWaterWheelPuzzle,
        *camRightTempleDownstairsDoor, *rightTempleOutsideTopDoorZoom, *rightTempleOutsideStairsZoom,
        *leftTempleInsideBoxKeyZoom, *leftTempleInsidePuzzleTwoZoom, *leftTempleInsidePuzzleOneZoom,
        *leftTempleInsideWaterWheelZoom, *leftTempleGoInsideZoom, *camLeftTempleInsideWheelButton,
        *camLeftTempleInsideKeyBox, *camLeftTempleInsideFisrtPuzzle, *camLeftTempleInsideEntranceDownstairs,
        *camLeftTempleDownstairsDoor, *rightTempleBottomDoorOutsideZoom, *camRightTempleUpstairsCliff,
        *camRightStairsMiddle, *portalZoom, *camPortal, *camLeftTempleUpstairsCliff, *camLeftStairsMiddle,
        *leftTempleOutsideStairsZoom, *leftTempleBottomDoorOutsideZoom, *camLeftOutsideCrossing,
        *camRightOutsideCrossing, *startleftZoom, *camMain, *empPlankFalling, *empWaterWheel, *waterWheel,
        *empRightTempleUpstairsWaterfallDoor, *rightTempleUpstairsWaterfallDoor, *empRightTempleUpDoor,
        *rightTempleUpDoor, *empLeftTempleUpDoor, *leftTempleUpDoor, *empLeftTempleBottomDoor, *leftTempleBottomDoor,
        *waterNorth, *waterSouth, *empRightTempleBottomDoor, *rightTempleBottomDoor, *startrightZoom, *Portal,
        *portalKeyHit, *prednji, *zadnji, *pot10, *pot10_1, *pot10_2, *pot10_3, *pot9, *pot9_1, *pot9_2, *pot9_3,
        *pot9_4, *pot39, *pot39_1, *pot39_2, *pot39_3, *pot54, *pot54_1, *pot54_2, *pot54_3, *pot45, *pot45_1, *pot45_2,
        *pot45_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot57, *pot57_1, *pot57_2, *pot57_3, *pot57_4, *pot7,
        *pot7_1, *pot7_2, *pot7_3, *pot7_4, *pot8, *pot8_1, *pot8_2, *pot8_3, *pot36, *pot36_1, *pot36_2, *pot36_3,
        *item_portalKey, *item_portalKeyPlaced, *note3, *note3Lid, *rightTempleTopDoorKeyPlacePosition;

    // Order matters wherever a list is matched with an answer array. The scene pairs
    // `spinPuzzle1Correct` with `leftTemplePuzzle2Part`, `spinPuzzle2Correct` with
    // `rightTemplePuzzle1Part` and `spinPuzzle3Correct` with `rightTempleTopPuzzlePart`, so the
    // numbers in the names don't agree; answer k belongs to part k + 1. A slider's number is no
    // index either: track p holds sliders p + 1 and p + 9, but their answers stand at p and p + 6.
    // For p = 2 these are sliders 3 and 11, with answers 1 at index 2 and 0 at index 8.
    static inline ElementList empRightTemplePuzzleRoomPuzzleList, pot54_List, portalKeyLidList,
        rightTemplePuzzle1PartList, pot9_List, pot8_List, camLeftStairsMiddleList, rightTemplePuzzleRoomPuzzleList,
        empLeftTemplePuzzle2PartList, empLeftTemplePuzzle1PieceList, camTopTempleViaList,
        rightTempleTopPuzzleRotatorList, empWaterWheelPuzzleList, pot36_List, pot10_List, pot57_List, pot43_List,
        leftTemplePuzzle2RotatorPartList, camLeftTempleViaList, camRightTempleDownstairsPuzzle1ViaList,
        rightTemplePuzzle1RotatorPartList, rightTempleTopPuzzlePartList, empRightTempleTopPuzzleRotatorList, potList,
        waterWheelPuzzleList, empRightTemplePuzzle1RotatorPartList, noteList, empRightTempleTopPuzzlePartList,
        pot7_List, leftTemplePuzzle1PieceList, pot6_List, camRightTempleDownstairsPuzzleList, camLeftTempleList,
        empRightTemplePuzzle1PartList, leftTemplePuzzle2PartList, empLeftTemplePuzzle2RotatorPartList, pot55_List,
        pot45_List, keyList, camActionLeftTempleList, pot39_List, camRightStairsMiddleList;

    // Unlike the inline members above, this one needs a definition in exactly one source file. The
    // order in which statics of different source files are initialized is not fixed, so another
    // file's static initializer must not read it; `buildLevelScene<22>` reads it inside its body,
    // when called.
    static const Bindings bindings;

    // Takes and returns nothing, so its effect can show only through shared state. Being static it
    // is not virtual: `Level22::init` is a separate function that does not override it, and
    // calling one does not by itself run the other.
    static void initLevel();
};

} // namespace tolvane
