/*
 * Keeps the level's scene objects as static pointers, with lists that gather numbered families of
 * them. The scene builder constructs its Scene with `bindings` and places objects under strings
 * such as "p1gate" that match pointer names here, while Level55 inherits the pointers and finds
 * maze cells through the lists. The order matters: the pointers must be set before buildLists()
 * can fill the lists, and the lists must be filled before a cell can be turned into its anchor.
 * Since the state is static, the program has one set of it, not one for each level object.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 55, in the order of its save, and their numbered families as lists.
class LevelBase55 : public LevelBase {
public:
    // Each pointer is null until it is assigned. Declaration order is not numeric order:
    // empP1Slot7 follows empP1Slot1, and the empP5Slot names begin at 17, so take a numbered
    // object from its list, not from its place here. What is seen and what is touched are often
    // separate objects: item_key1 is placed untouchable, and key1Pickup is the shapeless touch
    // area in front of it. Button numbers do not mean the same direction everywhere: p1b3 is down
    // and p1b4 right, but secretButton3 is right and secretButton4 down.
    static inline Element *note3, *note3Hider, *item_portalKey, *finishClick, *portal, *secretButton2, *secretButton3,
        *secretButton4, *secretButton1, *camNote3, *empColumnPieces, *columnPiece5, *columnPiece4, *columnPiece3,
        *columnPiece2, *columnPiece1, *keyColumn, *item_key2, *key2Pickup, *note2, *handleTake, *Cube, *camFork3RVia1,
        *camFork3Via2, *camHintGateAction, *camPortal, *camPortalVia1, *puzzle5Zoom, *portalZoom, *camKey2,
        *camKey2Via1, *camKeysGate, *key2Zoom, *puzzle2Zoom, *p5Base, *empP5Base, *camPuzzle5, *portalKeyPickup,
        *empP5Door, *p5Door, *empP5B4, *p5s4b3, *p5s4b2, *p5s4b1, *p5s4b4, *empP5B3, *p5s3b3, *p5s3b2, *p5s3b1, *p5s3b4,
        *empP5B2, *p5s2b3, *p5s2b2, *p5s2b1, *p5s2b4, *empP5Edge13, *empP5Edge14, *empP5Edge15, *empP5Edge16,
        *empP5Edge12, *empP5Edge11, *empP5Edge10, *empP5Edge9, *empP5Edge5, *empP5Edge6, *empP5Edge7, *empP5Edge8,
        *empP5Edge4, *empP5Edge3, *empP5Edge2, *empP5Edge1, *empP5Slot17, *empP5Slot18, *empP5Slot19, *empP5Slot20,
        *empP5Slot24, *empP5Slot23, *empP5Slot22, *empP5Slot21, *empP5Slot25, *empP5Slot26, *empP5Slot27, *empP5Slot28,
        *empP5Slot32, *empP5Slot31, *empP5Slot30, *empP5Slot29, *empP5Slot13, *empP5Slot14, *empP5Slot15, *empP5Slot16,
        *empP5Slot12, *empP5Slot11, *empP5Slot10, *empP5Slot9, *empP5Slot5, *empP5Slot6, *empP5Slot7, *empP5Slot8,
        *empP5Slot4, *empP5Slot3, *empP5Slot2, *empP5Slot1, *empP5Slot49, *empP5Slot50, *empP5Slot51, *empP5Slot52,
        *empP5Slot56, *empP5Slot55, *empP5Slot54, *empP5Slot53, *empP5Slot57, *empP5Slot58, *empP5Slot59, *empP5Slot60,
        *empP5Slot64, *empP5Slot63, *empP5Slot62, *empP5Slot61, *empP5Slot45, *empP5Slot46, *empP5Slot47, *empP5Slot48,
        *empP5Slot44, *empP5Slot43, *empP5Slot42, *empP5Slot41, *empP5Slot37, *empP5Slot38, *empP5Slot39, *empP5Slot40,
        *empP5Slot36, *empP5Slot35, *empP5Slot34, *empP5Slot33, *p5movable, *empP5B1, *p5s1b4, *p5s1b1, *p5s1b2,
        *p5s1b3, *camPuzzle5Action, *keysGateFrame, *keysGate, *key2Base, *key2Placed, *key1Base, *key1Placed, *pick,
        *Icosphere, *ice, *empIce, *ice2_2, *ice1_2, *ice3, *ice2, *ice1, *iceCube, *item_handle, *rotator2,
        *empR2Pentagon, *pentagon, *empR2Triangle, *triangle, *empR2Slot1, *empR2Slot2, *empR2Slot3, *empR2Slot4,
        *empR2Slot5, *empR2Slot6, *empR2Slot7, *empR2Slot8, *camFork3R, *hintGateZoom, *camHintGate, *camPuzzle3Via1,
        *camKeysGateVia1, *camFork3Via1, *camFork3LVia1, *portalGateFrame, *portalGate, *Cylinder, *pentagonHint,
        *triangleHint, *circleHint, *squareHint, *empHSlot1, *empHSlot2, *empHSlot3, *empHSlot4, *empHSlot5, *empHSlot6,
        *empHSlot7, *empHSlot8, *fork3RZoom, *fork3LZoom, *camFork3, *p3gateFrame, *p3gate, *key1Pickup, *item_key1,
        *empP3B, *p3b3, *p3b2, *p3b1, *p3b4, *p3board, *empP3Slot35, *empP3Slot34, *empP3Slot33, *empP3Slot32,
        *empP3Slot31, *empP3Slot30, *empP3Slot29, *empP3Slot28, *empP3Slot27, *empP3Slot26, *empP3Slot25, *empP3Slot24,
        *empP3Slot23, *empP3Slot22, *empP3Slot21, *empP3Slot20, *empP3Slot19, *empP3Slot18, *empP3Slot17, *empP3Slot16,
        *empP3Slot15, *empP3Slot14, *empP3Slot13, *empP3Slot12, *empP3Slot11, *empP3Slot10, *empP3Slot9, *empP3Slot8,
        *empP3Slot7, *empP3Slot6, *empP3Slot5, *empP3Slot4, *empP3Slot3, *empP3Slot2, *empP3Slot1, *p3movable,
        *fork3Zoom, *p2gateFrame, *p2gate, *empP2Door, *p2door, *p2HandleSlot, *item_handlePlaced, *p2board,
        *empP2Slot25, *empP2Slot24, *empP2Slot23, *empP2Slot22, *empP2Slot21, *empP2Slot20, *empP2Slot19, *empP2Slot18,
        *empP2Slot17, *empP2Slot16, *empP2Slot15, *empP2Slot14, *empP2Slot13, *empP2Slot12, *empP2Slot11, *empP2Slot10,
        *empP2Slot9, *empP2Slot8, *empP2Slot7, *empP2Slot6, *empP2Slot5, *empP2Slot4, *empP2Slot3, *empP2Slot2,
        *empP2Slot1, *p2movable, *empP2B, *p2b4, *p2b1, *p2b2, *p2b3, *puzzle3Zoom, *keysGateZoom, *camKeysGateVia2,
        *camPuzzle3Via2, *camPuzzle2, *camPuzzle3, *camFork2Via1, *camFork2, *fork2Zoom, *camFork1LVia1, *camFork1L,
        *camPuzzle1, *fork1LZoom, *fork1Zoom, *camFork1, *puzzle1Zoom, *p1gateFrame, *p1gate, *empP1B, *p1b3, *p1b2,
        *p1b1, *p1b4, *p1board, *empP1Slot9, *empP1Slot8, *empP1Slot6, *empP1Slot5, *empP1Slot4, *empP1Slot3,
        *empP1Slot2, *empP1Slot1, *empP1Slot7, *p1movable, *rotator1, *camFork3L, *empR1Square, *square, *empR1Slot8,
        *empR1Slot7, *empR1Slot6, *empR1Slot5, *empR1Slot4, *empR1Slot3, *empR1Slot2, *empR1Slot1, *empR1Circle,
        *circle, *Cone, *camMain, *item_Pick, *camPortalFinish, *portalKeyPlaced, *empPS25, *empPS24, *empPS23,
        *empPS22, *empPS21, *empPS16, *empPS17, *empPS18, *empPS19, *empPS20, *empPS15, *empPS14, *empPS13, *empPS12,
        *empPS11, *empPS6, *empPS7, *empPS8, *empPS9, *empPS10, *empPS5, *empPS4, *empPS3, *empPS2, *empPS1,
        *pSecretMovable, *placeKey, *zadnji, *pot01, *pot01_1, *pot01_2, *pot01_3, *pot02, *pot02_1, *pot02_2, *pot02_3,
        *pot03, *pot03_1, *pot03_2, *pot03_3, *pot03_4, *note1;

    // Level55's anchor functions index the slot lists with the slot number less one, so these must
    // hold their family in rising number order without gaps. For example, the first maze's stone
    // starts at cell (0, 2), which gives slot 3 * 2 + 0 + 1 = 7 and so index 6, where empP1Slot7
    // must stand. The secret maze counts backwards from 25: its start (4, 4) gives 25 - 20 - 4 =
    // 1, index 0 of empPSList.
    static inline ElementList pot01_List, p5s1bList, empP1SlotList, rotatorList, empP3SlotList, camPuzzleList,
        pot03_List, camFork1LViaList, iceList, empHSlotList, camFork3RViaList, potList, camPuzzle3ViaList,
        empR1SlotList, empP5BList, camKeysGateViaList, ice1_List, p5s2bList, empPSList, camForkList, p2bList, ice2_List,
        p3bList, camFork3ViaList, secretButtonList, camKeyList, pot02_List, p5s4bList, empP5SlotList, item_keyList,
        p5s3bList, camNoteList, noteList, empP2SlotList, empP5EdgeList, camFork3LViaList, camKey2ViaList,
        columnPieceList, empR2SlotList, camFork2ViaList, p1bList, camPortalViaList;

    // Passed to the Scene constructor before anything is placed. The builder names objects by
    // string, which the compiler cannot check against the fields, so a renamed object has to be
    // changed in the builder's strings too.
    static const Bindings bindings;

    // Static and not virtual, so it runs without an object and Level55 cannot override it;
    // Level55's own entry is the separately named init().
    static void initLevel();
    /// Fills the lists from the fields.
    static void buildLists();
};

} // namespace tolvane
