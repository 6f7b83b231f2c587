/*
 * Gives level 12 one shared set of static handles to its scene objects, so the code that builds
 * the scene and the rules in `Level12`, which inherits them, can speak of the same objects.
 * `buildLevelScene<12>` hands `bindings` to the `Scene` before it places anything, then places
 * props, views and zooms under names spelled like these members. Since the handles are static,
 * there is one set for the whole program, not one per level object.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 12, and their numbered families as lists.
class LevelBase12 : public LevelBase {
public:
    // Each pointer is null until assigned. A `sym` number follows the symbol, not its place on the
    // turning stone: the first place after the sun takes `correctSlots[0]` = 6, less `FirstSymbol`
    // = 3, so index 3, which is `sym4`. `symbolFw` and `raiserFw` are placed without a shape and
    // pass their touches on to `item_symbol3` and `item_raiserPickup`.
    static inline Element *camActionFlap, *note3, *Empty, *liftActivator, *note2, *insideZoom, *symbolFw, *raiserFw,
        *rotator, *sym6, *sym5, *sym4, *sym3, *sym2, *sym1, *frontDoor, *screw, *ringScrew, *ringslot, *Cylinder,
        *empChest, *chest, *item_symbol1, *chestLid, *item_portalKey, *note1, *slot, *placedKey, *empTopLever, *hole2,
        *topLever, *empRaiserTop, *raiserTop, *empTopHolder, *topHolder, *empTopP, *topP, *empHand1, *hand1, *empHand3,
        *hand3, *empHand2, *hand2, *puzzleCover, *flap, *note2Rock, *floorInner11, *camPortalTop, *climbPortal,
        *camShowRotation, *camHand3, *camHand2, *hand3Zoom, *hand2Zoom, *topLeftZoom, *camTopLeft, *camHand1,
        *hand1Zoom, *topChestZoom, *leftMachineZoom, *blockPuzzleZoom, *item_symbol3, *item_symbol5, *item_symbol2,
        *camTopChest, *camBlockPuzzle, *upS3, *upS5, *upS6, *upS2, *upS1, *upS4, *upS7, *placeRaiserTop, *item_symbol4,
        *stand, *slot3, *slot4, *slot5, *slot6, *slot1, *slot2, *puller, *item_bp4, *item_raiserPickup, *placeRaiser,
        *camLeftMachine, *raiserLeft, *leftRaiserP, *elevator, *elevatorCover, *camInside, *Cube, *elevatorLever,
        *camFrontDoor, *frontDoorZoom, *groundPuzzleZoom, *holes, *p4, *item_ringKeyPickup, *p1, *camGroundPuzzle,
        *camMain, *camMenu, *portalGate, *camThroughPortal, *chestKeyPlaced, *portalPlacement, *portal, *portalEnergy,
        *frame, *rock, *item_symbol6, *hintRight, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot2, *pot_2_1, *pot_2_2, *pot_2_3,
        *pot3, *pot_3_1, *pot_3_2, *pot_3_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot5, *pot5_1, *pot5_2, *pot5_3,
        *pot5_4, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot8, *pot8_1, *pot8_2,
        *pot8_3, *pot8_4, *pot9, *pot9_1, *pot9_2, *pot9_3, *pot10, *pot10_1, *pot10_2, *pot10_3, *pot10_4, *pot13,
        *pot13_1, *pot13_2, *pot13_3;

    static inline ElementList pot9_List, camHandList, empHandList, pot7_List, pot_3_List, pot1_List, pot8_List,
        item_bpList, potList, pot4_List, pot13_List, pot6_List, pot10_List, symList, handList, pot5_List, pot_2_List,
        upSList, pList, floorInnerList, holeList, slotList, noteList, item_symbolList;

    // Not inline, unlike the handles above, so it needs exactly one definition in a source file.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
