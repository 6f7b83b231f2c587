/*
 * Gives the level one shared, program-wide pointer for each scene object it names, plus lists for
 * its numbered groups, so code can reach an object without holding an instance. The scene builder
 * passes the bindings table to its Scene first, then creates objects under strings such as
 * "camMain" and "doorWithKey" that are spelled like the pointers here. The pointers start out
 * null, so code that runs before they are set has to allow for that, as the drum dials do when
 * they test for a missing element.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 9, and their numbered families as lists.
class LevelBase9 : public LevelBase {
public:
    // Spelling matters, even where it looks odd: the builder uses "boxPuzleHintsZoom" and
    // "camRightSideLevelrs" as they stand here. Numbers carry position too: monolith17 falls in
    // band (17 - 16) / 3 + 5 = 5, column 1, and button17 is the button for that same place. The
    // gaps are deliberate in that arithmetic, since 14 is the fixed drum monolithstatic14 and 13
    // and 15 have no drum.
    static inline Element *camMonolithTopVia, *monolith2fw, *aa, *boxPuzzleZoomInside, *camBoxPuzzleInside,
        *secondDoorLeftWing, *mainDoorRightWing, *firstPuzzleBigRotation, *testCubeRotation, *testCubeRotation5,
        *testCubeRotation4, *testCubeRotation8, *testCubeRotation7, *testCubeRotation3, *testCubeRotation6,
        *testCubeRotation2, *firstPuzzleSmallRotation, *testCubeRotation11, *testCubeRotation16, *testCubeRotation15,
        *testCubeRotation12, *testCubeRotation14, *testCubeRotation10, *testCubeRotation17, *testCubeRotation13,
        *secondPuzzleSmallRotation, *testCubeRotation28, *testCubeRotation24, *testCubeRotation25, *testCubeRotation21,
        *testCubeRotation27, *testCubeRotation22, *testCubeRotation23, *testCubeRotation26, *secondPuzzleBigRotation,
        *testCubeRotation35, *testCubeRotation39, *testCubeRotation36, *testCubeRotation31, *testCubeRotation32,
        *testCubeRotation37, *testCubeRotation38, *testCubeRotation34, *Empty, *item_doorKey, *Plane, *empMonolithRight,
        *monolithRight, *button8, *dummyButton3, *dummyButton1, *dummyButton2, *button21, *button19, *button20,
        *button17, *button16, *button18, *button11, *button10, *button12, *button9, *button7, *button5, *button4,
        *button6, *button3, *button1, *button2, *note2, *note3, *Cylinder, *flap, *empFirstDoor, *rearSteps,
        *empDoorPortal, *mainDoorLock1, *mainDoorLock2, *empRot1, *empRot2, *floorInner3, *camSecondDoorRotHint,
        *secondDoorRotationHintZoom, *blocker, *weirdUncle, *lockSecondDoorThree, *parent, *lockSecondDoorOne,
        *monolith8, *placedStick19, *placedStick18, *placedStick14, *placedStick11, *placedStick7, *placedStick6,
        *camActionMonolithBot, *camActionMonolithTop, *chestZoom, *stepsZoom, *secondRotationPuzzleZoom,
        *firstRotationPuzzleZoom, *camFloor7, *camFloor6, *camFloor5, *camFloor4, *camFloor3, *camFloor2,
        *camMonolithTop, *camChest, *camSteps, *cam2ndRotationPuzzle, *cam1stRotationPuzzle, *leftMonolithZoom,
        *monolith2, *stick1, *camLeftMonolith, *camRightSide, *RightSideZoom, *levelHolder, *leverUp, *leverDown,
        *camRightSideLevelrs, *monolith20, *monolith21, *monolith19, *stick7, *monolith17, *monolithstatic14,
        *monolith18, *stick6, *monolith16, *monolithstatic, *monolith10, *monolith11, *monolith11_stick4, *stick4,
        *monolith7, *stick3, *monolith4, *monolith5, *monolith12, *monolith9, *monolith6, *stick2, *monolith3,
        *monolith1, *camInner, *innerZoom, *camDoorWithKey, *doorWithKeyZoom, *doorWithKey, *key, *keyPlacement1,
        *camBoxPuzzleHints, *boxPuzleHintsZoom, *rotationPuzzleHint, *camBoxPuzzle, *Cube, *boxPuzzleDoor, *das,
        *rotationPuzzleOne, *da, *rotationPuzzleTwo, *da2, *rotationPuzzleSix, *ddd2, *rotationPuzzleFive, *rw2,
        *rotationPuzzleFour, *rw3, *rotationPuzzleThree, *camMain, *camMenu, *boxPuzzleZoom, *water, *steps,
        *item_Sticks, *parenttwo, *lockSecondDoorTwo, *placedStick2, *portalGate, *camThroughPortal, *chestKey,
        *placeKey, *portal, *portalEnergy, *item_chestKeyPickup, *note1, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot3,
        *pot_3_1, *pot_3_2, *pot_3_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot5, *pot5_1, *pot5_2, *pot5_3, *pot5_4,
        *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot8, *pot8_1, *pot8_2, *pot8_3,
        *pot8_4, *pot9, *pot9_1, *pot9_2, *pot9_3;

    // Do not take a number in a name for an index: a list filled densely with monolith1 to 12 and
    // then 16 to 21 would hold monolith16 at index 12. The name pot_3_List keeps the extra
    // underscore of pot_3_1, unlike pot1_List.
    static inline ElementList pot4_List, stickList, placedStickList, noteList, camFloorList, pot6_List, floorInnerList,
        dddList, monolithList, pot1_List, pot9_List, mainDoorLockList, empRotList, pot5_List, keyPlacementList, potList,
        dummyButtonList, pot8_List, buttonList, monolithstaticList, pot7_List, monolith11_stickList, daList,
        testCubeRotationList, rwList, pot_3_List;

    // Declared without inline, so it needs exactly one definition in a source file. It must be
    // initialised before the level's Scene is constructed, because the constructor receives it.
    static const Bindings bindings;

    // Runs without an instance, so whatever level state it touches is shared.
    static void initLevel();
};

} // namespace tolvane
