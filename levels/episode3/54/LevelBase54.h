/*
 * Keeps the level's elements as static members, so there is one set for the whole program and no
 * object is needed to reach it. The scene's builder and the level's own code meet in these
 * pointers: the table lends out their addresses, and the lists are later built from their values.
 * A new element needs a pointer here and a row in the table, and a numbered one also needs its
 * place in a list in initLevel.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 54, in the order of its save, and their numbered families as lists.
class LevelBase54 : public LevelBase {
public:
    // These start as null, being static. A name needs its own asterisk, since without one it would
    // declare an Element and not a pointer. A pointer that has no row in the table still compiles,
    // but registerElements is never handed it.
    static inline Element *swapper2, *swapper4, *swapper6, *swapper3, *swapper1, *swapper2_2, *swapper2_4, *swapper2_6,
        *swapper2_9, *swapper2_8, *swapper2_7, *swapper2_5, *swapper2_3, *swapper2_1, *empP2_9, *empP2_8, *empP2_7,
        *empP2_6, *empP2_5, *empP2_4, *empP2_3, *empP2_2, *empP2_1, *swapper5, *swapper9, *swapper8, *swapper7, *empS3,
        *empS2, *empS1, *empS4, *empS5, *empS6, *empS9, *empS8, *empS7, *camActions2, *camActionUp, *empP1, *p1Holds,
        *empP1_10, *empP1_11, *empP1_2, *empP1_3, *empP1_4, *empP1_5, *empP1_6, *empP1_7, *empP1_8, *empP1_9,
        *empP1_end, *empP1_start, *p1B1, *p1B2, *p1B3, *p1B4, *p1Mover, *p1Roto1, *p1Roto2, *p1Roto3, *p1Roto4,
        *iceImplode2, *iceImplode1, *iceImplode3, *ice3, *iceCrack1, *ice2, *gateSecret, *doorSecret, *secretZoom,
        *camSecretClose, *secretPlace3, *secretPlace4, *secretPlace2, *keySecretPlaced4, *keySecretPlaced2,
        *keySecretPlaced3, *note2, *pot1, *pot1_3, *pot2_2, *pot1_1, *camStart, *camPortalInside, *camLeftVia,
        *camStairs, *camRightVia, *bottomRightZoom, *bottomLeftZoom, *topRightHider, *camTopPortalKey, *wheel2Holder,
        *wheel2, *topRightZoom, *topRightMidZoom, *topRightPortZoom, *camP5, *camTopRightIn, *camWheel2, *item_key2,
        *camP3, *doorKeyBottom2, *camTopLever, *mine2Zoom, *camMine2, *item_DoorBottom, *camTopWheel, *wheel1Holder,
        *leftWheelStart, *camTopLeftIn, *mine2Holder_2, *mine2Hider, *doorKey2, *rightcolumnUp, *leftcolumnUp,
        *columnCoverRight, *columnCoverLeft, *keyLeftPlaced, *rigthKeyPlace, *camDoorRightBottom, *rightDoorZoom,
        *leftDoorInZoom, *destroyIce, *ice1, *middleZoom, *dLefth2, *camDoorLeftBottom, *Cylinder, *topLeftDoor,
        *topRightDoor, *Cube, *doorRightBottom, *camMain, *camP1, *base_hand_o, *Sphere, *holderKeys, *squarePlace1,
        *squarePlace2, *circlePlace3, *circlePlace2, *circlePlace1, *triPlace, *circledPlaced3, *squarePlaced2,
        *squarePlaced1, *circledPlaced2, *circledPlaced1, *triPlaced, *secretPlace1, *keySecretPlaced1, *Plane,
        *rotatingStairs, *topInsideZoom, *camTopStairs, *stairsUpZoom, *camStairsVia, *topLeftZoom, *mine5Holder,
        *item_portalKey, *doorPkey, *item_key3, *mine4Holder, *doorKey3, *m4double1_1, *m4Solo1_1, *m4triple1_2,
        *m4triple1_3, *m4triple1_1, *m4double2_2, *m4double2_1, *m4double1_2, *mine4b21, *mine4b20, *mine4b19,
        *mine4b18, *mine4b14, *mine4b15, *mine4b16, *mine4b17, *mine4b13, *mine4b12, *mine4b11, *mine4b10, *mine4b9,
        *mine4b5, *mine4b6, *mine4b7, *mine4b8, *mine4b4, *mine4b3, *mine4b2, *mine4b1, *doorLeftBottom, *dLefth1,
        *portalKeyPlace, *portalKeyPlaced, *empHandle2Holder, *handle2Base, *leverPortal, *handle2door1, *handle2door2,
        *zadnji, *portalGate, *pot2, *pot2_1, *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot4, *pot4_1, *pot4_2,
        *pot4_3, *pot5, *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *note1, *note3, *p2Bottom,
        *item_key1;

    // A list is named after its family without the final number, and an underscore before that
    // number stays: pot1 goes into potList, pot3_1 into pot3_List. Their contents are assigned in
    // initLevel, so don't index them before it has run.
    static inline ElementList wheelList, empPList, camActionsList, mine2Holder_List, handle2doorList, pot3_List,
        secretPlaceList, swapper2_List, pot4_List, empP2_List, doorKeyList, potList, squarePlacedList,
        circledPlacedList, m4triple1_List, empP1_List, noteList, m4double2_List, item_keyList, keySecretPlacedList,
        camWheelList, camMineList, swapperList, iceList, pot5_List, doorKeyBottomList, iceCrackList, p1BList,
        m4Solo1_List, dLefthList, m4double1_List, mine4bList, empSList, iceImplodeList, camPList, circlePlaceList,
        squarePlaceList, p1RotoList, pot6_List, pot1_List, pot2_List;

    // Defined in the source file, unlike the inline members above. The scene is constructed from
    // this table too, so a renamed row must be matched by the name that the scene places.
    static const Bindings bindings;

    // Static, so it is called by class name and isn't chosen through a virtual call.
    static void initLevel();
};

} // namespace tolvane
