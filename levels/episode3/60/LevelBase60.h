/*
 * Keeps one level's objects in static storage, so the whole program shares a single set and needs
 * no instance to reach it. The element pointers are the base state, and the family lists are
 * gathered from them by makeLists(), so a list is right only once its pointers are set. The scene
 * builder works with the same names as strings, such as "cart" or "elevator". Its puzzle boards go
 * through tables of pointers to element fields instead, and ask scene.pathOf() where each piece is
 * to be placed.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 60, in the order of its save, and their numbered families as lists.
class LevelBase60 : public LevelBase {
public:
    // Static storage starts these pointers as null, and they hold what was last assigned until
    // something assigns them again; being raw pointers, they release nothing by themselves. Each
    // name needs its own asterisk, since one without it would declare an Element object. The order
    // here is not numeric (wp0 stands between wp3 and wp2), so go by the name and not by the
    // position. A rename must be carried into the scene builder's strings too, as the compiler
    // cannot tie "doorBig1" there to the field here. Numbers can pair objects across families:
    // platforms2rotator3 is the handle set in line with ro2Platform3, the turning track on branch
    // B.
    static inline Element *platformDownSecret, *secretHint, *leftRotatorsTopZoom, *noteBlocker, *wpa5, *startBack3Zoom,
        *startBack1Zoom, *startBack2Zoom, *pot18, *pot18_3, *pot18_2, *pot18_1, *note2, *note3, *pot17, *pot17_3,
        *pot17_2, *pot17_1, *pot15, *pot15_2, *pot15_1, *pot13, *pot13_3, *pot13_2, *pot13_1, *pot8, *pot8_4, *pot8_3,
        *pot8_2, *pot8_1, *pot7, *pot7_3, *pot7_2, *pot7_1, *pot9, *pot9_3, *pot9_2, *pot9_1, *backToCartZoom,
        *camPlatforms2Via2, *camPlatforms2Via1, *camTopPlatformViaUp, *startRoParent, *roPlatformStart, *cart, *note1,
        *wheels2, *wheels1, *camCart, *cartControl, *cartEnterZoom, *Plane, *camCartRight, *cartRightZoom,
        *startHolder1, *leverStartRotator, *cartLeftZoom, *startHolder2, *leverStartRotator2, *camCartLeft,
        *camCartLook, *camPuzzle2Action, *camPuzzle1Action, *doorBig0, *camMain, *Cube, *camElevatorVia1, *camFinish,
        *wp66, *wp65, *wp64, *wp63, *wp62, *wp61, *wp60, *wp59, *wp58, *wp57, *wp56, *wp55, *wp54, *wp53, *wp52, *wp51,
        *wp50, *wp49, *wp48, *wpb13, *wpb12, *wpb11, *wpb10, *wpb9, *wpb8, *wpb7, *wpb6, *wpb5, *wpb4, *wpb3, *wpb2,
        *wpb1, *wp47, *wp46, *wp45, *wp44, *wp43, *wp42, *wp41, *wp40, *temple2InZoom, *wp39, *wp38, *wp37, *wp36,
        *wp35, *wp34, *wp33, *wp32, *wp31, *wp30, *wp29, *wp28, *wp27, *wp26, *wp25, *wp24, *wp23, *wp22, *wp21, *wp20,
        *wp19, *wp18, *wp17, *wp16, *wp15, *wp14, *wp13, *wp12, *wp11, *wp10, *wp9, *wp8, *wp7, *wp6, *wp5, *wp4, *wp3,
        *wp0, *wp2, *wp1, *portalKeyPlace, *camPortal, *camPortVia2, *camPortVia1, *goPortZoom, *beforePortZoom,
        *elevatorZoom, *elevator, *empCamLift, *camElevator, *leverElevatorHolder, *leverElevator, *camElevatorOut,
        *camBigGateInsideVia, *empKeyHolder, *portalBase, *handlePort2, *handlePort1, *portalOpenHandle, *bigGateInZoom,
        *bigGateOutZoom, *camBigGateInside, *doorBig2, *bigGate2Holder, *p4bBot3, *p4bTop3, *p4rotRight3, *p4bTop2,
        *p4bTop1, *p4bRight2, *p4bRight1, *p4bLeft2, *p4bLeft1, *p4bBot2, *p4bBot1, *p4rotRight1, *p4rotRight2,
        *p4rotLeft, *p4bLeft3, *p4bRight3, *p4rotRight4, *camBigGate2, *camRisingTrack2, *platform2Holder2,
        *riserTrackHandle2, *secondRiserZoom, *handlePlace, *platforms2Holder, *goBackUpLever, *platforms2rotator5,
        *platforms2rotator4, *platforms2rotator2, *platforms2rotator1, *handlePiecePlaceTo, *platforms2rotator3,
        *rightThing, *camLaddersVia2, *camLaddersVia1, *ladderDoor2, *ladderDoor1, *temple2LaddersZoom,
        *temple2PuzzleZoom, *camTemple2Action, *camTemple2Puzzle, *puzzle3SquareHolder, *empPuzzle3_12, *empPuzzle3_11,
        *empPuzzle3_9, *empPuzzle3_5, *empPuzzle3_6, *puzzle3RotatingPlaster, *empPuzzle3_15, *empPuzzle3_16,
        *empPuzzle3_18, *empPuzzle3_1, *empPuzzle3_13, *empPuzzle3_14, *empPuzzle3_2, *empPuzzle3_3, *empPuzzle3_4,
        *empPuzzle3_8, *empPuzzle3_7, *empPuzzle3_17, *empPuzzle3_10, *puzzle3Mover1, *puzzle3Mover2, *puzzle3GoalMover,
        *camTemple2In, *camActionItem, *camTemple1IItem, *temple1InsideMidZoom, *templePuzzleHolder2, *temple1p2Blocker,
        *p3rotLeft3, *p3rotRight3, *p3bRight3, *p3bLeft3, *p3rotLeft2, *p3rotRight2, *p3rotRight1, *p3rotLeft1,
        *p3bBot1, *p3bBot2, *p3bLeft1, *p3bLeft2, *p3bRight1, *p3bRight2, *p3bTop1, *p3bTop2, *camRightTemple1,
        *temple1InsideRightZoom, *temple1InsideLeftZoom, *camTemple1Inside, *camTemplePuzzle1, *camTemple2Door,
        *temple2OutZoom, *platform2Holder, *riserTrackHandle1, *camRisingTrack1, *firstRiserZoom, *templeZoomInside,
        *platform1Holder, *rotatorPlatform2, *rotatorPlatform1, *camTemple1, *camTopPlatformVia2, *camTopPlatformVia1,
        *firstPlatformZoom, *puzzleDoor1, *pDoorBase, *p1rot4, *p1rot3, *p1rot2, *p1rot1, *p1bBot1, *p1bBot2, *p1bLeft1,
        *p1bLeft2, *p1bRight1, *p1bRight2, *p1bTop1, *p1bTop2, *templePuzzleHolder1, *p2bTop2, *p2bTop1, *p2bRight2,
        *p2bRight1, *p2bLeft2, *p2bLeft1, *p2bBot2, *p2bBot1, *p2rotLeft1, *p2rotRight1, *p2rotLeft2, *p2rotRight2,
        *camPuzzleDoor1, *bigDoor1Zoom, *plankBridge4, *plankBridge3, *plankBridge1, *Cylinder, *risingPlatform2,
        *ro2Platform3, *ro2Platform4, *ro2Platform5, *ro2Platform2, *risingPlatform1, *camPlatforms2, *ro2Platform1,
        *camFirstRotators, *roPlatform2, *roPlatform1, *wpa4, *wpa3, *wpa2, *wpa1, *plankBridge2, *tracksDrop,
        *tracksDrop2, *doorBig1, *puzzle2Zoom, *camPuzzle2, *puzzle2Holder, *empPuzzle2_hole, *puzzle2Hider,
        *puzzle2Mover1, *puzzle2Mover2, *empPuzzle2_1, *empPuzzle2_2, *empPuzzle2_3, *empPuzzle2_4, *empPuzzle2_5,
        *empPuzzle2_6, *empPuzzle2_7, *puzzle2Mover3, *puzzle2Mover4, *puzzle2GoalMover, *puzzle1Zoom, *camPuzzle1,
        *puzzle1Holder, *puzzle1GoalMover, *puzzle1Mover3, *puzzle1Mover2, *puzzle1Mover1, *empPuzzle1_11,
        *empPuzzle1_10, *empPuzzle1_9, *empPuzzle1_7, *empPuzzle1_8, *empPuzzle1_6, *empPuzzle1_5, *empPuzzle1_3,
        *empPuzzle1_4, *empPuzzle1_2, *empPuzzle1_1, *firstRoomZoom, *house, *empDoor1, *doorTemple, *gatePortOut,
        *puzzle4Holder, *empPuzzle4_s3, *empPuzzle4_s2, *empPuzzle4_s1, *puzzle4RotatingPlaster2, *empPuzzle4_15,
        *empPuzzle4_10, *empPuzzle4_5, *empPuzzle4_2, *puzzle4GoalMover, *puzzle4Mover1, *puzzle4Mover2, *empPuzzle4_9,
        *empPuzzle1_s4, *empPuzzle4_11, *empPuzzle4_8, *empPuzzle4_4, *empPuzzle4_7, *empPuzzle4_3, *empPuzzle4_13,
        *empPuzzle4_16, *empPuzzle4_1, *empPuzzle4_14, *empPuzzle4_6, *empPuzzle4_12, *puzzle4RotatingPlaster1,
        *templeZoom, *laddersRise, *gateTemple2, *lever1Gate1, *lever2Gate1, *empHandleHolder, *handleBase,
        *handleDoor1, *handleDoor2, *item_handle, *portalKeyPickup, *portalGate, *portalKeyPlaced, *zadnji, *pot2,
        *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot47, *pot47_1, *pot47_2, *pot47_3, *pot5,
        *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4;

    // A list is named after its family's prefix, and an underscore before the number stays in the
    // name: pot2_List goes with pot2_1 to pot2_3, while potList goes with pot2, pot3 and so on.
    // Near names are separate routes: wp runs from 0 to 66, wpa from 1 to 5 and wpb from 1 to 13.
    // The branches start on the main line, so wpa1 is placed at the same point as wp15, and wpb1
    // at that of wp43. With a pitch of 26, wpa5 lies 4 * 26 = 104 along its branch.
    static inline ElementList p2bBotList, p3bBotList, p3bLeftList, platform2HolderList, pot2_List, empPuzzle3_List,
        roPlatformList, pot5_List, p2rotLeftList, p3rotLeftList, lever1GateList, puzzle4RotatingPlasterList, pot3_List,
        p1rotList, gateTempleList, empPuzzle1_List, puzzle2MoverList, pot8_List, ro2PlatformList, riserTrackHandleList,
        empPuzzle2_List, puzzleDoorList, p2bLeftList, pot47_List, leverStartRotatorList, camPuzzleList,
        puzzle1MoverList, pot9_List, handleDoorList, p1bTopList, camLaddersViaList, p4rotRightList,
        camTopPlatformViaList, p2bTopList, puzzle3MoverList, p2rotRightList, wpList, pot18_List, camPlatformsList,
        empPuzzle1_sList, noteList, doorBigList, risingPlatformList, p3rotRightList, camPuzzleDoorList, p4bBotList,
        puzzle4MoverList, tracksDropList, templePuzzleHolderList, camPlatforms2ViaList, camRisingTrackList,
        camTemplePuzzleList, camElevatorViaList, rotatorPlatformList, lever2GateList, empPuzzle4_sList, p1bLeftList,
        startHolderList, p1bBotList, handlePortList, pot6_List, p2bRightList, empPuzzle4_List, wpbList,
        platforms2rotatorList, pot17_List, p4bLeftList, empDoorList, p3bTopList, p3bRightList, plankBridgeList,
        camPortViaList, camBigGateList, p4bTopList, pot13_List, pot15_List, camTempleList, ladderDoorList, pot7_List,
        wheelsList, p4bRightList, wpaList, potList, camRightTempleList, p1bRightList;

    // Only declared here, so it needs exactly one definition in a source file; a definition in
    // this header without inline would be repeated in every source file that includes it.
    // buildLevelScene<60>() passes L::bindings to the Scene constructor before it builds any part
    // of the level, so the table must be complete by then.
    static const Bindings bindings;

    // Static, and so not virtual: a function of the same name in a derived class hides this one
    // rather than overriding it, and has to call LevelBase60::initLevel() by its full name to run
    // it. The order matters around makeLists(), which takes the fields as they stand: fields
    // assigned after it call for another run before the lists are used.
    static void initLevel();
    /// The numbered families, from the element fields as they stand.
    static void makeLists();
};

} // namespace tolvane
