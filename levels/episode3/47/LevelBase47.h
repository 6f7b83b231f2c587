/*
 * Holds the shared state through which level 47's scene and its logic meet: one static pointer for
 * each named scene object, lists that group the numbered ones, and the table of bindings. The
 * scene builder hands that table to the Scene it constructs and places its props under the same
 * names as these pointers. Pointers have to be bound before the lists are gathered from them.
 * Everything is static, so there is one set for the whole program, whatever instances exist.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 47, in the order of its save, and their numbered families as lists.
class LevelBase47 : public LevelBase {
public:
    // Static storage makes each pointer null until it is bound. The scene's accent conditions
    // follow portalKeyPlaced, bellControlerHolder and note3Hider without a null check, so these
    // must be bound before such a condition first runs. Spellings such as belLLeft, LeftTriangleOn
    // and bellControlerHolder recur as strings where the scene places its props, and the compiler
    // does not compare the two: a rename has to be made in both.
    static inline Element *bellPlaced, *iceCrack, *empIceDoor, *iceFall4, *iceFall2, *iceFall3, *iceFall1, *iceCrack2,
        *ice3, *iceCrack1, *ice2, *iceStart, *ice1, *rightTriangleOn, *LeftTriangleOn, *note2, *pot8, *pot8_4, *pot8_3,
        *pot8_2, *pot8_1, *empBellHolder, *bellBody, *bellLevel1, *bellLevel2, *bellLevel3, *bellLevel4, *empRope,
        *ropeBell, *ballsBell, *goThirdGateZoom, *camFirstMid, *camDoorAction2, *camFirstVia, *doorFirst, *hStart4,
        *hStart3, *hStart2, *hStart1, *empBell2, *empBell1, *bell1, *buttonHolderStart, *doorStartRight, *doorStartLeft,
        *Cube, *camPlatform1, *camMain, *bellMoversHolder, *bellLevel4Mover, *bellLevel3Mover, *bellLevel1Mover,
        *bellLevel2Mover, *camThroughPortal, *empBellPuzzle, *bellPassiveInside, *bellRight, *onOffHolder, *circleOn2,
        *squareOn2, *squareOff2, *triOff2, *circleOff2, *triOn2, *portalKeyHolder, *item_portalKeyPickup,
        *bellControlerHolder, *note3, *bellGoRight, *bellGoLeft, *note3Hider, *belLLeft, *portalKeyPlaced,
        *topPlatformZoom, *leftButtonHint, *hintPlacement, *rightButtonHint, *camRightTempleHint, *rightTempleRightZoom,
        *squarePlacedTopHint, *triPlacedTopHint, *circlePlacedTopHint, *rightTempleLeftZoom,
        *camRightTempleInsidePuzzle, *portalKeyPlace, *camBigGatePuzzle, *bigBellGate, *empBigRotator, *chain2Puzzle1,
        *chain2Puzzle10, *chain2Puzzle2, *chain2Puzzle3, *chain2Puzzle4, *chain2Puzzle5, *chain2Puzzle6, *chain2Puzzle7,
        *chain2Puzzle8, *chain2Puzzle9, *goInsideRightTempleZoom, *iceBreak, *rightRotatorHolder, *camRightTempleInside,
        *camRightGateTemple, *camLeftbellRotator, *camLaddersUp, *camLaddersDown, *leftTempleInsideZoom,
        *camLeftGateTemple, *rightTempleZoom, *leftTempleZoom, *portalZoom, *bellRingZoom, *camPortal, *camPortalVia,
        *camRingBell, *snowBell2, *snowBell4, *snowBell1, *snowBell3, *snowBell5, *upPlatformZoom, *camTopPlatform,
        *camBigDoor, *camBigDoorVia1, *door2Zoom, *item_SquarePickup, *item_TriPickup, *item_CirclePickup, *placeKey2,
        *circlePlaced, *trianglePlaced, *doorSecond, *circleHint, *squareHint, *triangleHint, *bellDoor2Off,
        *buttonHolder2, *triangleOn, *circleOn, *circleOff, *triangleOff, *buttonDoor2, *buttonDoor1, *door2Left,
        *door2Right, *camGate1, *camInsideTemple2, *triHintButton, *bells1Zoom, *camBells, *platform1LeftZoom,
        *platform1RightZoom, *bigDoor1, *leverBig1, *bigDoor2, *leverBig2, *doorLeftTemple, *lever1Gate2, *lever2Gate2,
        *pot2, *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot5,
        *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *portalGate, *zadnji, *note1;

    // Don't read an index off the declarations above, which are not in numeric order: iceFall4
    // comes before iceFall2, and chain2Puzzle10 before chain2Puzzle2. The scene numbers its props
    // from 1; a dial gets row * 5 + column + 1, so row 1, column 2 is chain2Puzzle8.
    static inline ElementList lever2GateList, iceFallList, lever1GateList, pot1_List, pot5_List, iceList, pot8_List,
        camDoorActionList, potList, squareOnList, leverBigList, camInsideTempleList, noteList, buttonDoorList,
        triOnList, bellList, camPlatformList, circleOffList, pot2_List, buttonHolderList, snowBellList, bellLevelList,
        bigDoorList, chain2PuzzleList, pot3_List, circleOnList, camBigDoorViaList, hStartList, iceCrackList,
        camGateList, placeKeyList, squareOffList, triOffList, pot6_List, empBellList;

    // Only declared here, so exactly one source file must define it. It has to be initialised
    // before the level's scene is built, as the Scene constructor takes it.
    static const Bindings bindings;

    static void initLevel();
    /// Gathers the numbered families of the bound elements.
    static void makeLists();
};

} // namespace tolvane
