/*
 * Holds the handles through which level 147 reaches its scene: one static pointer for each named
 * object, lists for some numbered families, and the binding table. Nothing here belongs to an
 * instance, so whatever uses the class shares one set of pointers, and a second scene of this
 * level could not keep its own beside the first. The scene is put together by name, and its Scene
 * object receives the table at construction, before the first object is placed. The pointers begin
 * as null, so they mean nothing until they have been assigned.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 147, in the order of its save, and their numbered families as lists.
class LevelBase147 : public LevelBase {
public:
    // Every name needs its own star, or it would declare an Element instead of a pointer; inline
    // lets the header define them all without a second definition elsewhere. The scene code spells
    // the same names as strings, some composed from a prefix and a number, so a rename must be
    // made in both places: cell 4 is P1Slasher4 on the first panel but P3Slasher04 on the third,
    // which uses two digits. Numbers do not always pair up across families: rotatorFrame2 is seen
    // through camSecret3, while camSecret2 shows the lever. A piece such as P1Slasher8 has no
    // Kiddy, and slasherPanel skips a side whose arm entry is null.
    static inline Element *KeyLockP1, *KeyLockI1, *ScissorLock2, *secretLocker2, *secretLocker1, *secretLocker3,
        *secretLocker4, *zoomSecret0, *zoomSecret1, *zoomSecret4, *zoomSecret3, *zoomSecret2, *camSecret3, *camSecret4,
        *camSecret0, *camSecret1, *secretRotator8, *secretRotator7, *secretRotator6, *secretRotator5, *secretRotator0,
        *secretRotator1, *secretRotator2, *rotatorFrame1, *rotatorFrame0, *rotatorFrame3, *rotatorFrame2, *camSecret2,
        *doorBigNote3, *secretRotator4, *secretRotator3, *PortalSecret, *PortalEnergySecret, *secretLocker0,
        *zoomSecretCross, *camSecretCross, *viaSecretDoor0, *viaSecretDoor1, *camSecretDoor, *zoomSecretDoor,
        *secretTreeStump, *secretTree, *secretTree3, *secretTree2, *secretTree1, *secretTree0, *secretTree5,
        *secretTree4, *note3, *note3Door, *note3Button0, *note3Button1, *sawTarget, *note2PostBreak, *note2, *SawPusher,
        *SawPlaced, *camThroughPortal, *viaWaterRoad3, *viaWaterRoad2, *Hatch, *PedastalTall, *PortalKeyPickUp,
        *HatchDoor, *camSlabI4, *zoomPortalKey, *zoomSlabI4, *camIsland, *PuzzleSlabI4, *I4Panel, *I4Pin1, *I4Pin0,
        *I4Pin2, *I4ButtonRBase, *I4ButtonReset, *I4Riser_0, *I4Riser_2, *I4Riser_3, *I4Riser_1, *I4ButtonBase_0,
        *I4Button_0, *I4ButtonBase_3, *I4Button_3, *I4ButtonBase_1, *I4Button_1, *I4ButtonBase_2, *I4Button_2,
        *camSlabP2Cinema, *camSaw, *zoomSaw, *SawRewardSlab, *SawPickUp, *SawDoor, *P2Slab, *P2SlashPanel, *P2Hint,
        *P2Slasher0, *P2Kiddy0_0, *P2Kiddy0_1, *P2Slasher1, *P2Kiddy1_0, *P2Kiddy1_1, *P2Slasher4, *P2Kiddy4_1,
        *P2Kiddy4_2, *P2Kiddy4_0, *P2Slasher3, *P2Kiddy3_1, *P2Kiddy3_2, *P2Kiddy3_0, *P2Slasher6, *P2Kiddy6_1,
        *P2Kiddy6_0, *P2Slasher7, *P2Kiddy7_1, *P2Kiddy7_0, *P2Slasher2, *P2Slasher5, *P2Slasher8, *P2SplitterBase1,
        *P2Splitter1, *P2ResetBase, *P2Reset, *P2SplitterBase0, *P2Splitter0, *zoomSlabP2, *camSlabP2, *AxeTreeTarget,
        *AxeHead, *AxeHaft, *camRight, *zoomRight, *zoomLeft, *viaOasis2, *zoomOasis, *zoomSlabI3, *zoomIsland,
        *zoomDrawBridge, *zoomSlabP3, *camPortalKey, *viaOasis1, *Cave, *DrawBridgeBase, *DrawBridgeEnd, *DrawBridge,
        *camSlabI3, *PuzzleSlabI3, *I3Highlight1, *I3Highlight0, *I3Panel, *I3Riser_1, *I3Riser_2, *I3Riser_0,
        *I3ButtonBase_0, *I3Button_0, *I3ButtonBase_1, *I3Button_3, *I3Button_1, *I3ButtonBase_2, *I3Button_2,
        *camDrawBridge, *camSlabP3, *PuzzleSlabP3, *ScissorLock1, *P3Slasher04, *P3Kiddy04_2, *P3Kiddy04_0,
        *P3Kiddy04_1, *P3Slasher02, *P3Kiddy02_1, *P3Kiddy02_0, *P3Slasher09, *P3Slasher10, *P3SplitterBase0,
        *P3Splitter0, *P3ResetBase, *P3Reset, *P3SplitterBase1, *P3Splitter1, *P3Slasher11, *P3Kiddy11_0, *P3Slasher08,
        *P3Kiddy08_2, *P3Kiddy08_0, *P3Slasher07, *P3Slasher06, *P3Slasher03, *P3Kiddy03_1, *P3Kiddy03_0, *P3Slasher05,
        *P3Kiddy05_1, *P3Kiddy05_2, *P3Kiddy05_0, *P3Slasher01, *P3Kiddy01_2, *P3Kiddy01_0, *P3Kiddy01_1, *P3Slasher00,
        *P3Kiddy00_0, *P3Kiddy00_1, *P3Hint, *ScissorsPickUp, *note2Post, *camOasis, *viaCliffRoad1, *Waterfall3,
        *Waterfall2, *NaturalStep, *viaPortal2, *viaPortal1, *ScissorTree_0, *ScissorTree_1, *ScissorTree_6,
        *ScissorTree_5, *ScissorTree_4, *ScissorTree_3, *ScissorTree_2, *ScissorTree_7, *PlankTarget, *PlankPlaced,
        *BrokenBridge, *ScissorMachine, *ScissorsGear, *ScissorsPlaced, *ScissorsBottom, *ScissorsButton,
        *zoomScissorTree, *camBrokenBridge, *camScissorTree, *PlankPickUp, *TreeStump_3, *TreeStump_4, *TreeStump_2,
        *TreeStump_5, *TreeStump_0, *zoomSawBeach, *viaAxeBridge2, *zoomWaterfallRoad, *viaWaterRoad1, *WaterfallBig,
        *viaWaterRoad0, *SawTree_0, *SawTree_1, *SawTree_4, *SawTree_5, *SawTree_6, *SawTree_7, *SawTree_2, *SawTree_3,
        *camSawTemple, *viaSaw1, *viaAxeBridge1, *AxeBridge_0, *AxeBridge_3, *AxeBridge_2, *AxeBridge_1, *AxeLeaf_2,
        *AxeLeaf_0, *AxeLeaf_3, *AxeLeaf_4, *AxeLeaf_5, *AxeLeaf_1, *camLeft, *zoomChest, *zoomSlabP1, *camChest,
        *camSlabP1, *camSlabI1, *PuzzleSlabI1, *PanelI1dial1, *PanelI1dial0, *PanelI1, *DialI1, *key1PickUp, *camPortal,
        *zoomPortal, *zoomBrokenBridge, *camWaterfallRoad, *zoomSawTree, *zoomSawTemple, *camSawTree, *camSawBeach,
        *zoomAxeBridge, *Plane, *StoneCliff_2, *StoneCliff_1, *zoomSlabI1, *camAxeBridge, *BeachStart, *camMain,
        *BGCliff2, *BGCliff3, *PuzzleSlabP1, *P1Hint, *P1SlashPanel, *P1SplitterBase0, *P1Splitter0, *P1ResetBase,
        *P1Reset, *P1SplitterBase1, *P1Splitter1, *P1Slasher8, *P1Slasher5, *P1Slasher2, *P1Slasher1, *P1Slasher0,
        *P1Slasher7, *P1Kiddy7_0, *P1Kiddy7_1, *P1Slasher6, *P1Kiddy6_0, *P1Kiddy6_1, *P1Slasher3, *P1Kiddy3_0,
        *P1Kiddy3_1, *P1Slasher4, *P1Kiddy4_0, *P1Kiddy4_1, *key2PickUp, *palm1_1, *palmleaves1_1, *palm1_2,
        *palmleaves1_2, *palm1_3, *palmleaves1_3, *Temple1, *DoorFooter2, *Door2, *PanelI2dial2, *PanelI2dial1,
        *PanelI2dial0, *PanelI2, *DialI2, *Post, *Chest, *ChestKey2Target, *ChestKey1Target, *key2Placed, *key1Placed,
        *ChestTop, *ChestHandleTarget, *HandleSegment_0, *HandleSegment_2, *HandleSegment_1, *Portal, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyTarget, *Axe, *PottedPlant1, *PottedPlant2, *leaves2, *barrel11, *barrel11_0,
        *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B,
        *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7,
        *barrel12_8A, *barrel12_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A,
        *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0, *barrel14_1A, *barrel14_2A,
        *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel21, *barrel21_0,
        *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22, *barrel22_0, *barrel22_1A,
        *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A,
        *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A,
        *barrel24_7, *barrel24_8A, *note1, *DoorFooter, *SSdoor, *SSdoorHandle, *SStile2, *SStile1, *SStile0,
        *wallDoor5, *LeverFrame, *Lever_base, *Lever;
    // The number in a member's name is its place in the puzzle, and the declarations above do not
    // follow it: P1Slasher8 comes before P1Slasher0, and secretLocker0 after secretLocker4. The
    // scene counts by that number. Rotator 4 takes entry 4 of the code, drawn at column 4 % 3 = 1
    // and row 4 / 3 = 1, the middle dial; locker 2 stands at -5 + 2.5 * 2 = 0, straight behind the
    // lever. I3Button_3 is the odd one in its family, the turn-back arrow beside the three riser
    // buttons.
    static inline ElementList secretLockerList, I3Button_List, I4Riser_List, I3Riser_List, P2SlasherList, I4Button_List,
        P1SlasherList, P3SlasherList, secretRotatorList;

    // Only declared here, since it is not inline: exactly one source file must define it. Unless
    // that definition is a constant expression, the table is filled during static initialisation,
    // so no other file's static initialiser may build the scene or read the table.
    static const Bindings bindings;

    // Being static, it has no object to work on and cannot override a virtual function; a call
    // reaches the version of the class it is named through.
    static void initLevel();
    // Order matters here: a list that copies the pointers before they are assigned would hold
    // nulls, and assigning the members later would not change those copies.
    static void buildLists();
};

} // namespace tolvane
