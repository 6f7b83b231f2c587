/*
 * Keeps the level's scene state in static storage, so the whole program shares one set of pointers
 * and lists and no object of the class is needed to reach them. Control starts from the fields:
 * once they point at elements, the lists are gathered from them, so a change to a field afterwards
 * calls for a look at the lists too. The scene builder works from the same names, written as
 * strings, and receives the bindings when it creates its scene. A field's spelling therefore has
 * to agree with the string used there.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 112, in the order of its save, and their numbered families as lists.
class LevelBase112 : public LevelBase {
public:
    // Being static, these start out null, and code that runs before they are set must not
    // dereference them. The spelling is uneven and has to stay so: the scene uses Gate_bridge_R01
    // but Gate_bridgeR02 and Gate_bridgeR03. Digits count as well: the F buttons run from
    // NumberButtonF_0 to NumberButtonF_7, while the M buttons are padded, from NumberButtonM_00 to
    // NumberButtonM_17. A field need not stand for something visible: Pot13 and Cube are among the
    // names passed to unseen, and note2RubbleTarget is placed with an empty shape and a touch
    // area.
    static inline Element *note2, *note2rubble1, *note2rubble2, *note2RubbleTarget, *Pot13, *Pot13_2, *Pot13_1,
        *Pot13_0, *Roundcube, *SideStairs, *camBaseViaRight, *camBaseViaLeft, *Pillar_4, *Frame_4, *ReciverLens_4,
        *ReciverTrigger_4, *Pillar_1, *Frame_3, *ReciverLens_3, *ReciverTrigger_3, *BridgePillar_0, *BridgePillar_2,
        *Pillar_3, *Frame_2, *ReciverLens_2, *ReciverTrigger_2, *BridgePillar_3, *Portal, *portalEnergy,
        *portalKeyPlaced, *PortalKeyTarget, *BridgePillar_1, *Circle, *Leaf04, *Leaf05, *Leaf06, *Leaf03, *Leaf02,
        *Leaf01, *camViaStairs, *LaserKeyZoom, *camLaserKey, *camViaEntry, *camThroughPortal, *LaserSphereL02,
        *laserBeamL02, *camLaserL2, *LaserSphereR02, *laserBeamR02, *camLaserR2, *LaserSphereR01, *laserBeamR01,
        *camLaserR1, *LaserSphereL01, *laserBeamL01, *camLaserL1, *camBridgeLever, *LeverPedestal, *Lever, *note3,
        *laserLink, *LaserPlatoeR02, *LaserPlatformR02, *LaserPlatformL02, *LaserPlatoeL02, *LaserPlatformR01,
        *LaserPlatoeR01, *LaserPlatoeL01, *LaserPlatformL01, *Pillar_2, *Frame_1, *ReciverLens_1, *ReciverTrigger_1,
        *LaserR1, *LaserL1, *LaserR2, *LaserL2, *camViaPlatoeR1, *camViaPlatoeR2, *camViaPlatoeR3, *camBridge_R_04,
        *camViaPlatoeL1, *camViaPlatoeL2, *camViaPlatoeL3, *camBridge_L_04, *BridgeR04, *BridgeL04, *BridgeR02,
        *BridgeR03, *BridgeL03, *BridgeL02, *BridgeSegment_static, *BushL, *BaseZoom, *camBase, *Bridge03Zoom,
        *camPortal, *camBridge03, *camViaGround3, *camViaGround4, *camBridge01, *camViaGround2, *MonolithHintZoom,
        *BridgeR01, *BridgeC01, *BridgeL01, *GroundPath, *camViaGround1, *CliffBig_13, *CliffBig_10, *CliffBig_12,
        *Cube, *camBridge_R_03, *camBridge_R_02, *camBridge_R_01, *BridgeSegment_right, *Gate_bridgeR03, *HexPanel03,
        *HexButtonB_07, *HexButtonB_11, *HexButtonB_08, *HexButtonB_04, *HexButtonB_03, *HexButtonB_00, *HexButtonB_10,
        *HexButtonB_05, *HexButtonB_02, *HexButtonB_01, *HexButtonB_09, *HexButtonB_06, *Gate_bridgeR02, *HexPanel02,
        *HexButtonM_1, *HexButtonM_5, *HexButtonM_7, *HexButtonM_2, *HexButtonM_0, *HexButtonM_4, *HexButtonM_6,
        *HexButtonM_3, *Gate_bridge_R01, *HexPanel01, *HexButtonF_1, *HexButtonF_0, *HexButtonF_3, *HexButtonF_2,
        *BridgeSegment_center, *NotePanel, *NoteTarget_14, *NoteTarget_15, *NoteTarget_01, *NoteTarget_02,
        *NoteTarget_03, *NoteTarget_05, *NoteTarget_06, *NoteTarget_07, *NoteTarget_09, *NoteTarget_10, *NoteTarget_11,
        *NoteTarget_08, *NoteTarget_04, *NoteTarget_00, *NoteTarget_12, *NoteTarget_13, *BridgeC02, *keyBase01,
        *keyPickUp, *Gate_safe, *SafeLock, *SafePistons_2, *SafePistons_1, *SafePistons_0, *SafeLockHint, *BridgeHatchL,
        *BridgeHatchR, *portalKeyFound, *camBridge_C_02, *camBridge_C_01, *camBridge_L_03, *camBridge_L_02,
        *camBridge_L_01, *BridgeSegment_left, *Gate_bridge_L03, *SquarePanelB, *NumberButtonB_22, *NumberButtonB_23,
        *NumberButtonB_17, *NumberButtonB_16, *NumberButtonB_18, *NumberButtonB_08, *NumberButtonB_01,
        *NumberButtonB_03, *NumberButtonB_06, *NumberButtonB_10, *NumberButtonB_21, *NumberButtonB_20,
        *NumberButtonB_02, *NumberButtonB_19, *NumberButtonB_07, *NumberButtonB_05, *NumberSlider_5, *NumberButtonB_15,
        *NumberButtonB_14, *NumberButtonB_13, *NumberButtonB_12, *NumberButtonB_00, *NumberButtonB_09,
        *NumberButtonB_04, *NumberButtonB_11, *Gate_bridge_L02, *SquarePanelM, *NumberButtonM_01, *NumberButtonM_03,
        *NumberButtonM_06, *NumberButtonM_08, *NumberButtonM_15, *NumberButtonM_12, *NumberButtonM_13,
        *NumberButtonM_14, *NumberButtonM_04, *NumberButtonM_00, *NumberButtonM_09, *NumberButtonM_10,
        *NumberButtonM_11, *NumberSlider_3, *NumberButtonM_05, *NumberButtonM_07, *NumberButtonM_16, *NumberButtonM_02,
        *NumberButtonM_17, *Gate_bridge_L01, *SquarePanelF, *NumberButtonF_7, *NumberButtonF_6, *NumberButtonF_2,
        *NumberButtonF_1, *NumberButtonF_0, *NumberSlider_1, *NumberButtonF_5, *NumberButtonF_4, *NumberButtonF_3,
        *PortalZoom, *camMain, *Water, *Collumn01, *Wall01, *romanTemple, *Bush00, *Bush01, *Bush02, *Bush03, *Bush04,
        *landMass00, *landMass05, *SpearPlant00, *SpearPlant01, *SpearPlant02, *SpearPlant03, *keyBase, *keyPlaced,
        *treeWhite10, *treeWhiteL11, *treeWhiteL12, *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot11, *Pot11_0, *Pot11_1,
        *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot30, *Pot3_0,
        *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_2, *Pot40_3, *Pot41,
        *Pot41_0, *Pot41_1, *Pot41_2, *Pot41_3, *note1, *SpadeInventory;

    // A position in a list is not the number in a name. The sliders are numbered 1, 3 and 5, so
    // with three entries at positions 0 to 2, NumberSlider_5 cannot sit at position 5. Nor do
    // equal numbers pair up across families: Pillar_1 is declared beside Frame_3 and
    // ReciverLens_3, Pillar_3 beside Frame_2. The right gates have two lists because their names
    // have two spellings, whereas the left gates share one.
    static inline ElementList BushList, SafePistons_List, camLaserLList, Pot13_List, Pot41_List, camBridge_R_List,
        LaserPlatformLList, camViaPlatoeRList, Gate_bridgeRList, camBridgeList, note2rubbleList, camBridge_C_List,
        camViaGroundList, LeafList, ReciverLens_List, Pillar_List, Frame_List, LaserLList, Pot31_List, noteList,
        ReciverTrigger_List, HexButtonM_List, Pot3_List, Pot12_List, LaserPlatoeRList, LaserSphereLList, CliffBig_List,
        Gate_bridge_RList, SpearPlantList, BridgeLList, CollumnList, landMassList, NumberSlider_List,
        NumberButtonB_List, NoteTarget_List, LaserRList, BridgeRList, HexPanelList, camBridge_L_List, BridgeCList,
        BridgePillar_List, LaserPlatformRList, Pot1_List, treeWhiteList, PotList, HexButtonF_List, camLaserRList,
        Pot2_List, LaserPlatoeLList, laserBeamRList, WallList, NumberButtonF_List, LaserSphereRList, NumberButtonM_List,
        HexButtonB_List, Pot11_List, Pot40_List, treeWhiteLList, camViaPlatoeLList, Gate_bridge_LList, laserBeamLList,
        keyBaseList;

    // Not inline, unlike the fields above, so it needs exactly one definition in a source file; a
    // second one, or none, fails at link time. The scene for level 112 is constructed with it,
    // before any element is placed.
    static const Bindings bindings;

    // Static and so not virtual: a derived class that declares the same name hides this one, which
    // is then reached as LevelBase112::initLevel().
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
