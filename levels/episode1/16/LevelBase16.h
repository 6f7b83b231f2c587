/*
 * Gives level 16 one program-wide set of element pointers and element lists, which `Level16`
 * inherits and uses by bare name from its static functions. All of it is static state, so no level
 * object is needed and values stay until something overwrites them. The pointers start out null,
 * and code that follows one has to run after it has been filled.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 16, and their numbered families as lists.
class LevelBase16 : public LevelBase {
public:
    // `Level16` stores the addresses of the tile fields, not their values, in constexpr tables
    // such as `p1Cells`. This works because static fields have fixed addresses, and a pointer
    // filled later is seen through the table. The order here is free; the cell order lives in
    // those tables, where cell 11 of the first stand is index 10, `&sp1b11`. The letters before
    // the "p" can combine: `rsp5b4` is a tile that springs back and also counts as upright either
    // way up. Each new name needs its own asterisk, or it declares an `Element` object instead of
    // a pointer.
    static inline Element *note3, *flap, *pot14, *pot14_3, *pot14_2, *pot14_1, *noteRock, *note2, *camActionPuzzle85,
        *camActionBridgeRight, *item_ballPlacement, *camActionFrontLever, *camFrontLever, *frontLeverZoom,
        *rotPuzzleHintLid, *Empty, *item_rotButton2Pickup, *item_rotButton1Pickup, *Plane, *bridge, *rod4, *rod1,
        *item_puzzle2BridgeKeyPickup, *camStepsUp, *portalZoom, *portalDoor, *stepsUpZoom, *rod3,
        *camActionBridgePortal, *camActionPuzzle87, *puzzle5Zoom, *puzzle8Zoom, *puzzle7Zoom, *right1Zoom,
        *puzzleBridgeRightZoom, *rotButton2Placement, *rotButton1Placement, *stepsHintZoom, *stepsButtonsZoom,
        *frontStepsZoom, *camActionHint, *camActionPuzzleBridgeRight, *camPortal, *camFrontSteps, *camStepsHint,
        *camStepsButtons, *empOpenCase7, *puzzle7Cover, *empOpenCase8, *puzzle8Cover, *puzzle2BridgeKeyPlacement,
        *camPuzzleBridgeRight, *puzzle1BridgeHandle2, *stickPlaced, *ballPlacementPlaced, *ballPlaced, *rod2,
        *camCloseUp, *handle3, *handle2, *rotParent, *p9b2, *p9b1, *handle1, *puzzle2BridgeKeyPlaced, *item_ball,
        *item_stick, *empOpenCase1, *puzzle2BridgeKeyCover, *empOpenCase5, *puzzle5Cover, *camRight1,
        *puzzleBridgeRightCover, *camMain, *puzzle1Bridge, *bridgePortalKey, *puzzle2Bridge, *puzzle8Bridge, *stairs,
        *camPuzzle8, *standPuzzle8, *p8b16, *p8b11, *p8b22, *p8b14, *sp8b23, *np8b15, *p8b20, *p8b6, *np8b8, *rp8b3,
        *rp8b2, *p8b18, *rp8b7, *p8b4, *np8b19, *rp8b9, *p8b10, *rp8b17, *rp8b13, *rp8b12, *p8b1, *rp8b21, *p8b24,
        *rp8b25, *rp8b5, *standPuzzle7, *p7b5, *p7b25, *p7b24, *p7b21, *p7b1, *p7b12, *p7b13, *np7b6, *p7b11, *p7b16,
        *p7b17, *p7b22, *p7b10, *p7b9, *p7b8, *np7b18, *p7b15, *p7b4, *p7b14, *p7b7, *p7b23, *np7b20, *p7b19, *p7b2,
        *p7b3, *camPuzzle7, *standPuzzle5, *np5b8, *sp5b5, *sp5b9, *p5b2, *p5b1, *p5b7, *rsp5b4, *rp5b3, *sp5b6,
        *camPuzzle5, *camPuzzle4, *standPuzzle4, *p4b7, *p4b18, *sp4b2, *p4b25, *np4b20, *p4b24, *p4b23, *sp4b22,
        *p4b21, *sp4b14, *p4b13, *p4b10, *p4b8, *p4b5, *p4b4, *sp4b3, *sp4b16, *np4b12, *np4b9, *sp4b6, *p4b15, *p4b11,
        *p4b17, *p4b19, *np4b1, *standPuzzle2, *p2b1, *p2b22, *sp2b23, *p2b24, *p2b20, *p2b19, *p2b18, *sp2b17, *p2b11,
        *p2b15, *p2b6, *p2b7, *p2b8, *p2b5, *p2b3, *np2b2, *np2b4, *sp2b9, *p2b10, *p2b12, *p2b13, *np2b14, *sp2b16,
        *sp2b21, *np2b25, *camPuzzle2, *Cylinder, *puzzle1BridgeHandle1, *camPuzzle1, *standPuzzle1, *p1b13, *p1b25,
        *p1b20, *p1b23, *p1b24, *p1b19, *p1b18, *p1b22, *p1b17, *sp1b21, *sp1b16, *p1b15, *p1b14, *p1b12, *sp1b11,
        *p1b10, *p1b9, *p1b8, *p1b7, *p1b6, *p1b4, *p1b5, *p1b3, *Cube, *p1b1, *sp1b2, *platform10, *platform8,
        *stairs2, *w4, *w5, *bridgeRight, *portalGate, *camThroughPortal, *chestKeyPlaced, *placeKey, *portal,
        *portalEnergy, *item_chestKeyPickup, *camLeft1, *camLeft2, *camLeftForward, *camLeftLeft, *left1Zoom,
        *left2Zoom, *leftForwardZoom, *leftLeftZoom, *puzzle1Zoom, *puzzle2Zoom, *puzzle4Zoom, *note1, *pot1, *pot1_1,
        *pot1_2, *pot1_3, *pot1_4, *pot1_5, *pot10, *pot10_1, *pot10_2, *pot10_3, *pot11, *pot11_1, *pot11_2, *pot11_3,
        *pot11_4, *pot12, *pot12_1, *pot12_2, *pot12_3, *pot13, *pot13_1, *pot13_2, *pot13_3, *pot2, *pot2_1, *pot2_2,
        *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot3_4, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot5, *pot5_1, *pot5_2,
        *pot5_3, *pot5_4, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot7_4, *pot8, *pot8_1,
        *pot8_2, *pot8_3, *pot8_4, *pot9, *pot9_1, *pot9_2, *pot9_3;

    // These start empty and, being static, keep their contents for the life of the program, so
    // filling one twice without clearing it would leave duplicates. They are separate from the
    // stand lists `p1` to `p9` that `Level16` declares for itself.
    static inline ElementList potList, wList, noteList, sp2bList, rodList, pot4_List, np7bList, pot5_List, pot10_List,
        p7bList, pot9_List, sp8bList, pot13_List, handleList, sp4bList, p2bList, camActionPuzzleList, p1bList,
        stairsList, p5bList, standPuzzleList, p4bList, pot7_List, pot12_List, pot14_List, platformList, p8bList,
        puzzle1BridgeHandleList, camPuzzleList, np2bList, sp1bList, np5bList, empOpenCaseList, rsp5bList, rp8bList,
        pot6_List, pot3_List, pot1_List, camLeftList, pot11_List, rp5bList, camRightList, sp5bList, pot8_List,
        pot2_List, np8bList, p9bList, np4bList;

    // Only declared here, unlike the inline fields above, so exactly one source file must define
    // it.
    static const Bindings bindings;

    // Has no instance to work on, so whatever it sets up has to live in static state.
    // `Level16::init` has a different name and does not hide it.
    static void initLevel();
};

} // namespace tolvane
