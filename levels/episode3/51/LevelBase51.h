/*
 * Holds the class-wide pointers through which the logic of level 51 reaches its scene objects,
 * plus lists that group the numbered ones. Control runs in a fixed order: the binding table ties
 * names to pointers, the lists are gathered from the pointers, and only then can code that walks a
 * list rely on it. Everything here is static, so there is one shared set for the whole program and
 * no object of the class is needed. The scene builder places its objects under these same names,
 * which makes a rename here a change to the builder's strings as well.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 51, in the order of its save, and their numbered families as lists.
class LevelBase51 : public LevelBase {
public:
    // Static pointers start out null and stay so until they are bound, so nothing may follow one
    // before that. The builder computes many of the names, so the numbers must fit its arithmetic.
    // A slab of a turning board is y * size + x + 1: on board 2, of size 3, column 1 of row 1
    // gives 3 + 1 + 1, rotator2_5. A button counts in rows of size - 1: on board 3, of size 4, the
    // last one gives 2 * 3 + 2 + 1, rotator3b9. Keypad keys run on across both leaves, so the
    // second leaf begins at lb10 and rb10.
    static inline Element *camPuzzle1RightAction, *mirrorP2Holder, *mirror2PB3, *mirror2PB6, *mirror2PB2, *mirror2PB5,
        *mirror2PB1, *mirror2PB4, *camBackActionR, *camBackActionL, *camNote3, *topGoZoom, *camClimbVia,
        *climbPick2Zoom, *camClimb2, *camClimb1, *climbPickZoom, *iceTop, *takePick, *leftButtonsHolder1, *lb1, *lb2,
        *lb3, *lb4, *lb5, *lb6, *lb7, *lb8, *lb9, *leftButtonsHolder2, *lb10, *lb11, *lb12, *lb13, *lb14, *lb15, *lb16,
        *lb17, *lb18, *leftButtonsHolder, *mirrorP1Holder, *mirrorPB6, *mirrorPB5, *mirrorPB4, *mirrorPB3, *mirrorPB2,
        *mirrorPB1, *leftIceStart, *rightIceStart, *rightWaterStart, *leftWaterStart, *Cube55675, *cube56767,
        *note2Ice2, *note2Ice3, *note2Ice1, *camNote2Action, *camGearLeftAction, *pot1, *pot1_3, *pot1_2, *pot1_1,
        *hit7, *hit5, *hit33, *hit23, *hit22, *hitter3, *hitter2, *hitter1, *camWaterfallsAction, *camRightLadderVia1,
        *camRightLadderVia2, *camLeftLadderVia2, *camLeftLadderVia1, *frozenBR1, *frozenBR2, *frozenBR3, *frozenBR4,
        *frozenBR5, *frozenBR6, *frozenBR7, *frozenBR8, *frozenBR9, *frozenBR10, *frozenBR11, *frozenBR12, *frozenBR13,
        *frozenBL13, *frozenBL12, *frozenBL11, *frozenBL10, *frozenBL9, *frozenBL8, *frozenBL7, *frozenBL6, *frozenBL5,
        *frozenBL4, *frozenBL3, *frozenBL2, *frozenBL1, *frozen2r13, *frozen2r12, *frozen2r11, *frozen2r10, *frozen2r9,
        *frozen2r8, *frozen2r7, *frozen2r6, *frozen2r5, *frozen2r4, *frozen2r3, *frozen2r2, *frozen2r1, *WaterInTubeR2,
        *WaterInTubeR1, *frozenR1, *frozenR2, *frozenR3, *frozenR4, *frozenR5, *frozenR6, *frozenR7, *frozenR8,
        *frozenR9, *frozenR10, *frozenR11, *frozenR12, *frozenR13, *frozen2l1, *frozen2l2, *frozen2l3, *frozen2l4,
        *frozen2l5, *frozen2l6, *frozen2l7, *frozen2l8, *frozen2l9, *frozen2l10, *frozen2l11, *frozen2l12, *frozen2l13,
        *frozenL13, *frozenL12, *frozenL11, *frozenL10, *frozenL9, *frozenL8, *frozenL7, *frozenL6, *frozenL5,
        *frozenL4, *frozenL3, *frozenL2, *camPortalFinish, *waterBack3, *waterBack1, *waterBack2, *iceBack2, *iceBack1,
        *camGearPickup, *gearPickupZoom, *insideLeftZoom, *insideLeftRightZoom, *camRightWheel, *item_Portalkey, *door3,
        *insideRightZoom, *camRotator3, *r3Holder, *rotator3Circle4, *rotator3b1, *rotator3b2, *rotator3b3, *rotator3b9,
        *rotator3b6, *rotator3_12, *rotator3_16, *rotator3_8, *rotator3_4, *rotator3_3, *rotator3_2, *rotator3_1,
        *rotator3_15, *rotator3_13, *rotator3_6, *rotator3Circle1, *rotator3Circle3, *rotator3Circle2, *rotator3_7,
        *rotator3_11, *rotator3_5, *rotator3_9, *rotator3_14, *rotator3_10, *rotator3b8, *rotator3b7, *rotator3b5,
        *rotator3b4, *camRotatorAction, *camActionKey, *hiderLeft, *r2Holder, *rotator2b1, *rotator2b2, *rotator2b3,
        *rotator2b4, *rotator2_5, *rotator2_8, *rotator2_4, *rotator2_1, *rotator2_6, *rotator2_3, *rotator2Circle2,
        *rotator2Circle3, *rotator2Circle1, *rotator2_2, *rotator2_7, *rotator2_9, *camRightRotator, *insideLeftMidZoom,
        *camKey, *item_Key, *camRightDoor, *portalRightZoom, *insideLeftLeftZoom, *camLeftRotator, *camLeftInside,
        *r1Holder, *rotator1_9, *rotator1_7, *rotator1_2, *rotator1Circle1, *rotator1Circle2, *rotator1_3, *rotator1_6,
        *rotator1_1, *rotator1_4, *rotator1_8, *rotator1_5, *rotator1b4, *rotator1b3, *rotator1b2, *rotator1b1,
        *camLeftDoor, *portalLeftZoom, *camPortal, *camPortalVia, *portalZoom, *iceBack3, *WaterInTubeR3,
        *WaterInTubeL3, *camStart, *afterBridgeForwardZoom, *camOverBridge2, *rightHintBoxZoom, *camRightHint,
        *rightRotatorZoom, *camOverRightChoose, *leftHintBoxZoom, *leftRotatorZoom, *afterBridgeRightZoom,
        *afterBridgeLeftZoom, *rightButtonsHolder, *rightButtonsHolder2, *rb18, *rb17, *rb16, *rb15, *rb14, *rb13,
        *rb12, *rb11, *rb10, *rightButtonsHolder1, *rb9, *rb8, *rb7, *rb6, *rb5, *rb4, *rb3, *rb2, *rb1, *leftIceHint,
        *rightIceHint, *camLeftHint, *damLeft, *iceLeft, *waterLeft, *item_LeverLeft, *iceRight1, *waterRight1,
        *waterLeft1, *iceLeft1, *iceLeft2, *damLeftWheel, *damRightWheel, *camOverLeftChoose, *camLeftWheel, *damRight,
        *iceRight, *waterRight, *Plane, *hit8, *hitHelps, *WaterInTubeL2, *hit3, *rightButtonsZoom, *leftButtonsZoom,
        *overBridge1Zoom, *camPrijepis2, *camPrijepis1, *camOverBridge, *startLeftMechZoom, *startRightMechZoom,
        *camLeftMechaStart, *leftGear, *rightGear, *leftGearPlaced, *leftGearExist, *leftWheelStart,
        *camRightMechaStart, *rightGearExist, *item_gearPickupLeft, *bridgeStart, *frozenL1, *WaterInTubeL1, *hit1,
        *hit6, *hit2, *laserLeftRotator, *pot7, *pot7_3, *pot7_2, *pot7_1, *empLaserLeft, *lLHolder, *placeLeverLaser,
        *rotatorLaserLeftLever, *laserLeftSphere, *laserBeamLeftHot, *laserBeamLeftCold, *lLHotCold, *placeLeftHandle,
        *empLeftCam, *camLeftLaser, *laddersLeftZoom, *puzzle1LeftZoom, *laddersRightZoom, *puzle1RightZoom,
        *startLeftZoom, *startRightZoom, *camPuzzle1LeftAction, *camPuzzle1Left, *camPuzzle1Right, *leftStartHolder,
        *rightStartHolder, *camBottomleft, *camBottomRight, *laddersRiseLeft, *camMain, *Text, *Cube, *keyPosition,
        *rightTempleTopDoorKeyPlacePosition, *laddersRiseRight, *laserRightRotator, *note1, *item_gearRightPickup,
        *empRightCam, *camRightLaser, *empLaserRight, *laseRightHolder, *laseRightHotCold, *laserRightSphere,
        *laserBeamRightCold, *laserBeamRightHot, *rotatorLaserRightLever, *note3, *rightGearPlaced, *rightWheelStart,
        *columnHits, *portalKeyPlace, *Empty87, *doorRight, *doorLeft, *empHandle2Holder, *handle2Base, *handle2door1,
        *handle2door2, *keyBase, *keyPlaced, *leftTopPlacement, *pot2, *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1,
        *pot3_2, *pot3_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot5, *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2,
        *pot6_3, *pot6_4, *portalGate, *item_pickPlaced, *portalKeyPlaced, *zadnji, *note2;

    // Take care with names that differ by one mark: CubeList and cubeList are two lists, as are
    // potList and pot1_List, or frozenLList and frozenBLList. An index is no substitute for the
    // number in a name, because some families have gaps: the hit elements go from hit3 to hit5 and
    // from hit8 to hit22. A new member of a family needs its pointer bound before the lists are
    // made.
    static inline ElementList frozenBRList, pot5_List, mirror2PBList, waterRightList, waterLeftList, camOverBridgeList,
        rotator2bList, rotator2_List, camClimbList, pot2_List, EmptyList, waterBackList, rotator1bList, camNoteList,
        pot1_List, rotator1CircleList, doorList, rotator2CircleList, rbList, camRotatorList, noteList, CubeList,
        rotator3bList, hitterList, WaterInTubeRList, frozenBLList, rightButtonsHolderList, iceLeftList, pot3_List,
        camLeftLadderViaList, pot6_List, mirrorPBList, leftButtonsHolderList, iceBackList, note2IceList, lbList,
        rotator1_List, camPrijepisList, pot4_List, hitList, iceRightList, camRightLadderViaList, rotator3CircleList,
        frozenLList, rotator3_List, frozen2lList, frozenRList, frozen2rList, pot7_List, cubeList, handle2doorList,
        potList, WaterInTubeLList;

    // Handed to the Scene constructor before anything is placed. While the turning boards are
    // built, the scene is asked for the path of each marked panel's pointer, and the panel gets
    // its ring if that path ends in a dot and the slab's name. The dot makes the whole last part
    // of the path count, not just its tail.
    static const Bindings bindings;

    // Being static, this cannot be virtual: a derived class that declares its own initLevel hides
    // this one, and has to call LevelBase51::initLevel() by name if it wants this one to run too.
    static void initLevel();
    /// The numbered families, from the bound elements.
    static void makeLists();
};

} // namespace tolvane
