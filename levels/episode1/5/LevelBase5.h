/*
 * Gives one level a single program-wide set of handles to its scene objects. Everything in the
 * class is static, so no instance carries the state, and code that names a member reaches the same
 * pointer or list. The scene builder places its objects under matching text names, such as
 * "doorLeft" or "upBridge", so renaming a member here also concerns those strings.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 5, and their numbered families as lists.
class LevelBase5 : public LevelBase {
public:
    // Static storage starts these pointers at null, so they must be set before use. Declaration
    // order is not numeric (g1, g10, g11), so never step from one to the next by address. Numbers
    // start at one: the stand's loop index 0 gives g1 and 24 gives g25.
    static inline Element *aa, *note3, *note2, *note2coverLid, *pot9, *pot9_1, *pot9_2, *pot9_3, *camUpVia2,
        *camActionBridge, *camActionDoor, *camLeftTunnelZoom, *bridgeZoom, *leverFive, *handle, *camBridge, *Cube,
        *camUpVia1, *camTopVia, *bpPlacement1, *bpPlacement2, *bpPlacement3, *bpPlacement4, *bpPlacement8,
        *bpPlacement7, *bpPlacement6, *bpPlacement5, *bpPlacement9, *bpPlacement10, *bpPlacement11, *bpPlacement12,
        *emp, *rotatingPillar, *pillarMiddle, *pillarDown, *pillarTop, *l3Up, *note2Lever, *doorRight, *doorLeft, *pot3,
        *pot_3_3, *pot_3_2, *pot_3_1, *rightBridge, *rightBridge_DoorL, *rightBridge_DoorR, *downBridge, *hintBridge,
        *camB4Zoom, *camB4, *backgroundCube4, *b4, *backgroundCube3, *b3, *camActionB3, *camActionB2, *backgroundCube2,
        *b2, *camStairs, *camStairsZoom, *camActionRotatingPillar, *camActionUpBridge, *camActionRightBridge,
        *camChestZoom, *camTopZoom, *camRightSideZoom, *camLeftOutMachineZoom, *camLeftOutZoom, *pickupNarrow,
        *camOutRightSideZoom, *camUpZoom, *camPotteryZoom, *camEnterZoom, *camChest, *camPottery, *camLeftOut,
        *camLeftTunnel, *camTop, *camUp, *camEnter, *camOutRightSide, *camLeftOutMachine, *upBridge, *camRightSide,
        *frame, *doorLeftLock, *doorRightLock, *camMain, *bridgeOutside, *flap, *machine3Zoom, *camMachine3, *camTable,
        *tableZoom, *pot1, *pot1_1, *pot1_3, *pot1_2, *frontStand, *g1, *g10, *g11, *g12, *g13, *g14, *g15, *g16, *g17,
        *g18, *g19, *g2, *g20, *g21, *g22, *g23, *g24, *g25, *g3, *g4, *g5, *g6, *g7, *g8, *g9, *pot2, *pot_2_1,
        *pot_2_2, *pot_2_3, *portalGate, *camThroughPortal, *chestKey, *placeKey, *portal, *portalEnergy, *item_bp2,
        *item_bp3, *item_bp4, *item_bp1, *item_bp5, *item_chestKeyPickup, *keyContainer, *keyCoverLid, *backgroundCube,
        *b1, *Cylinder, *leverOne, *leverThree, *leverTwo, *note1, *pot5, *pot5_4, *pot5_2, *pot5_1, *pot5_3, *pot7,
        *pot7_2, *pot7_3, *pot7_1, *pot8, *pot8_2, *pot8_1, *pot8_4, *pot8_3, *pot4, *pot4_3, *pot4_2, *pot4_1, *pot6,
        *pot6_4, *pot6_2, *pot6_3, *pot6_1;

    // List names keep their members' spelling, underscore included: pot_2_List goes with pot_2_1,
    // but pot4_List with pot4_1.
    static inline ElementList pot8_List, pot4_List, pot9_List, noteList, pot7_List, backgroundCubeList, camUpViaList,
        pot1_List, camBList, potList, pot_2_List, camMachineList, item_bpList, bList, pot6_List, gList, pot_3_List,
        bpPlacementList, camActionBList, pot5_List;

    // Not inline, unlike the members above, so it needs exactly one definition in a source file.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
