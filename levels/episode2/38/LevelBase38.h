/*
 * Holds the shared state of level 38 as static members of one class, so code can reach a scene
 * object without an instance. The scene builder creates objects under string names that match
 * these members, and it also reads some members through Level38. The pointers start out null, and
 * one that is read before the level is bound gives no element. Scene code therefore passes the
 * address of a pointer, or reads it inside a callback that runs later.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 38, in the order of its save, and their numbered families as lists.
class LevelBase38 : public LevelBase {
public:
    // Being inline, each pointer is one variable shared by all the source files that include this
    // header. Some names carry data: buildRing takes a piece's pips from the last digit, so p3_e42
    // shows two and p5_e43 three, and a renamed piece would change the puzzle. Numbers do not
    // always match floors: the slabs of floor 4 are held by w3DominoUnblock and those of floor 5
    // by w4DominoUnblock. Names such as zzzzz, pillar and tree are not placed but handed to
    // scene.unseen.
    static inline Element *portalKey, *vbvvb, *rightKeyCover, *dada, *rock, *noteRock, *note2, *item_portalKey, *pot80,
        *pot80_3, *pot80_2, *pot80_1, *pot45, *pot45_3, *pot45_2, *pot45_1, *note3Lid, *cubeRight, *cubeLeft, *rightKey,
        *zzzzz, *Empty, *camLeftInsideRightAction, *leftKeyCover, *leftInsideRightZoom, *leftInsideLeftZoom,
        *leftInsideMiddleZoom, *camLeftInsideMiddle, *camLeftInsideRight, *camLeftInsideLeft, *p5Parent, *p5_1, *p5_2,
        *p5_3, *p5_4, *p5_5, *p5Static, *p5_e22, *p5_e33, *p5_e43, *p5_e52, *p6_2, *p6_3, *p6_4, *p6_5, *p6_e22,
        *p6_e33, *p6_e43, *p6_e52, *camLeftInside, *camWindow5Action, *camWindow4Action, *camWindow2Action,
        *camWindow1Action, *w4DominoUnblock, *w3DominoUnblock, *w2DominoUnblock, *dominoRightZoom, *camPushRight,
        *camActionRight, *rightDominoes, *dom1, *domr1, *domr6, *domr4, *domr3, *domr2, *domr5,
        *empRightDominoTargetButton, *rightDominoTargetButton, *camPushLeft, *leftDominoes, *dom5, *dom2, *dom3, *dom4,
        *dom6, *dominoLeftZoom, *camActionleft, *w1DominoUnblock, *empLeftDominoTargetButton, *leftDominoTargetButton,
        *empP78ChangeRot, *camTopMiddleAction, *p7Parent, *leverTopDoor, *keyPillarMover, *camW5D1, *w5Dominos, *w5d2,
        *w5d1, *w5dominoCover, *w5dominoPush, *camW4D1, *w4Dominos, *w4d1, *w4dominoCover, *w4dominoPush, *w4d2,
        *p3Parent, *p3_e12, *p3_e22, *p3_e32, *p3_e42, *p3_e81, *p3_e51, *p3_e71, *p3_e61, *p3_8, *p3_7, *p3_6, *p3_5,
        *p3_4, *p3_3, *p3_2, *p3_1, *camW2D1, *w2Dominos, *w2d2, *w2d1, *w2dominoPush, *w2dominoCover, *w1Dominos,
        *w1d1, *w1dominoCover, *w1dominoPush, *w1d2, *camW1D1, *p1Parent, *p1_1, *p1_2, *p1_3, *p1_4, *p1_e1, *p1_e2,
        *p1_e3, *p1_e4, *camMainDoorAction, *camRightDominoAction, *camLeftDominoAction, *camActionRaisedDominos,
        *doorMainOutZoom, *camBetweenDominos, *pillar, *rightInsideMiddleZoom, *camRightInsideMiddle,
        *camTopMiddleDoorVia1, *topMiddleZoom, *camTopMiddle, *empTopBridge, *topDomino2, *topDomino1, *keyTwoPlacement,
        *keyOnePlaced, *keyTwoPlaced, *topDominoCover, *topDominoPush, *dassda, *keyOnePlacement, *topDomino3, *leftKey,
        *camMiddleInside, *topMiddleDoorZoom, *camRightInside, *camTopMiddleDoor, *empDoorRight, *empDoorCenter,
        *empDoorLeft, *topLeftZoom, *topRightZoom, *topMiddleFrontZoom, *topOutsideZoom, *camTopOutside, *camStep6Via1,
        *camStep5Via1, *camStep4Via1, *camStep3Via1, *camStep2Via1, *camTowerDoorInsideTop, *towerDoorInsideTopZoom,
        *camStep6, *camWindow5, *camStep5, *step6Zoom, *window5Zoom, *window4Zoom, *step5Zoom, *camStep4, *camWindow4,
        *camStep3, *step4Zoom, *window2Zoom, *step3Zoom, *camStep2, *window1Zoom, *camStep1, *camWindow2, *step2Zoom,
        *step1Zoom, *camWindow1, *towerEnterZoom, *betweenDominosZoom, *hlupaCube, *Cube, *empDoorInside,
        *towerDoorInsideTop, *camTowerEnter, *camDoorMainOut, *Cylinder, *camMain, *tree, *empDoorBot, *doorMainOut,
        *stepy, *camPortalFinish, *item_portalKeyPlaced, *Portal, *portalKeyHit, *prednji, *templeMiddleEndZoom,
        *zadnji, *p2Parent, *p2_1, *p2_2, *p2_3, *p2_4, *p2_5, *p2_6, *p2_e1, *p2_e2, *p2_e3, *p2_e4, *p2_e5, *p2_e6,
        *note3, *pot29, *pot29_1, *pot29_2, *pot29_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot35, *pot35_1, *pot35_2,
        *pot35_3, *pot35_4, *pot69, *pot69_1, *pot69_2, *pot69_3, *pot12, *pot12_1, *pot12_2, *pot12_3, *pot57,
        *pot57_1, *pot57_2, *pot57_3, *pot57_4, *note1, *empWheelLid, *Circle, *wheelLid;
    // Held by value, so unlike the pointers above the lists themselves exist before the level is
    // bound; nothing in this class fills them.
    static inline ElementList camTopMiddleDoorViaList, topDominoList, camStep4ViaList, w2dList, w5dList, camW4DList,
        pot80_List, camStep5ViaList, p2_List, w1dList, noteList, pot12_List, pot29_List, p2_eList, camStep2ViaList,
        camW1DList, p5_List, p5_eList, pot69_List, pot35_List, camWindowList, pot45_List, camStep3ViaList,
        camStep6ViaList, pot3_List, camW5DList, p3_List, potList, p1_eList, domrList, p6_List, p6_eList, p1_List,
        p3_eList, w4dList, camW2DList, camStepList, domList, pot57_List;

    // Only declared here, so exactly one source file must define it, unlike the inline members
    // above. buildLevelScene<38> hands it to the Scene constructor before placing anything.
    static const Bindings bindings;

    // Static, so it runs without a LevelBase38 object and can reach the pointers and lists
    // directly.
    static void initLevel();
};

} // namespace tolvane
