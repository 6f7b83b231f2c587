/*
 * Holds the level's scene objects as static pointers and lists, so that the rules in Level150,
 * which derives from this class, can name them directly. Level150::init calls initLevel first; the
 * arranging, the sounds and the per-frame code after it then dereference the pointers and walk the
 * lists without testing for null. Everything is static, so there is one set of objects for the
 * program, and drags, taps and frame updates meet through the state of these shared elements.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 150, in the order of its save, and their numbered families as lists.
class LevelBase150 : public LevelBase {
public:
    // These start out null, being static, and must be set before Level150 arranges the scene,
    // which writes through I2Handle and others at once. Similar names play different parts: a drag
    // on Lever2Placed moves Lever2Holder, whose travel raises IslandSmall, while Lever raises
    // IslandBig and can be dragged only once Lever_base is fully up. I3Gear_1 is the wheel driven
    // with GearMover low, I3Gear_0 the one driven with it high.
    static inline Element *Lever2PlaceTarget, *Symbol1_12, *Symbol1_11, *Symbol1_10, *Symbol1_09, *Symbol1_08,
        *Symbol1_07, *Symbol1_06, *Symbol1_05, *Symbol1_04, *Symbol1_03, *Symbol1_02, *Symbol1_01, *Symbol1_00,
        *camControl2, *MachettePickUp, *zoomCross2, *zoomControl1, *zoomCross, *camControl1, *viaSea2, *camCross2,
        *viaRoad1, *viaSea1, *IslandSmall, *note1Heap, *note1, *GrassCutterTarget, *CuttinGrass3, *CuttinGrass4,
        *CuttinGrass1, *CuttinGrass2, *A3PlatformFrame, *GearPillar, *GearPickUp, *A3Platform, *A3Slab, *A3Screen_2,
        *A3Tile19, *A3Tile25, *A3Tile21, *A3Tile23, *A3Tile24, *A3Tile26, *A3Tile20, *A3Tile18, *A3Tile22, *A3Button26,
        *A3Button25, *A3Button23, *A3Button22, *A3Button24, *A3Button21, *A3Button20, *A3Button19, *A3Button18,
        *A3Screen_1, *A3Button09, *A3Button10, *A3Button11, *A3Button12, *A3Button15, *A3Button13, *A3Button14,
        *A3Button16, *A3Button17, *A3Tile13, *A3Tile09, *A3Tile11, *A3Tile17, *A3Tile15, *A3Tile14, *A3Tile12,
        *A3Tile16, *A3Tile10, *A3Screen_0, *A3Tile01, *A3Tile07, *A3Tile03, *A3Tile05, *A3Tile06, *A3Tile08, *A3Tile02,
        *A3Tile00, *A3Tile04, *A3Button08, *A3Button07, *A3Button05, *A3Button04, *A3Button06, *A3Button03, *A3Button02,
        *A3Button01, *A3Button00, *A3Rotator0, *zoomA3, *camA3, *zoomInsideSmall, *zoomA1, *zoomWeeds, *camA1, *Step2,
        *Step1, *RoomSmallRoof, *camInsideSmall, *camWeeds, *RoomSmall, *PottedPlant3, *Sand1, *A1Frame, *A1KeyPedestal,
        *keyPickup, *A1Platform, *A1Slab, *A1Rotator_0, *A1Highlight4, *A1Highlight5, *A1Highlight7, *A1Highlight6,
        *A1Highlight2, *A1Highlight3, *A1Highlight1, *A1Highlight0, *A1Screen_1, *A1Screen_0, *A1Button5, *A1Button4,
        *A1Button6, *A1Button7, *A1Button3, *A1Button2, *A1Button0, *A1Button1, *camCross, *LeverPlatform, *Lever2_base,
        *Lever2Holder, *Lever2Placed, *LeverTarget2, *IslandBig, *FrameLock, *camB2Cinema, *camThroughPortal,
        *note2Break0, *note2Break1, *A2Frame, *A2KeyPedestal, *key2Pickup, *A2Platform, *A2Slab, *A2Rotator0,
        *A2Screen_1, *A2Button09, *A2Button10, *A2Button12, *A2Button11, *A2Tile17, *A2Tile09, *A2Tile10, *A2Tile11,
        *A2Tile15, *A2Tile16, *A2Tile14, *A2Tile13, *A2Tile12, *A2Button15, *A2Button14, *A2Button13, *A2Button16,
        *A2Button17, *A2Screen_0, *A2Button08, *A2Button07, *A2Button04, *A2Button05, *A2Button06, *A2Tile03, *A2Tile04,
        *A2Tile05, *A2Tile07, *A2Tile06, *A2Tile02, *A2Tile01, *A2Tile00, *A2Tile08, *A2Button02, *A2Button03,
        *A2Button01, *A2Button00, *camPortal, *zoomPortal, *camB3, *zoomB3, *zoomB2, *camB2, *zoomEntranceBig,
        *zoomBigIsland, *zoomInsideBig, *zoomI3, *zoomI2, *zoomA2, *viaIsland2, *viaIsland1, *camI3, *camI2, *camA2,
        *Steps, *ArhInsideIsland, *B3Puzzle, *B3ButtonBase, *B3Button, *B3Panel, *B3TileStick11, *B3TileStick02,
        *B3TileStick05, *B3TileStick08, *B3TileTarget2, *B3TileTarget3, *B3TileTarget1, *B3TileTarget0, *B3TileStick07,
        *B3TileStick10, *B3TileStick04, *B3TileStick01, *B3TileStick06, *B3TileStick03, *B3TileStick00, *B3TileStick09,
        *PortalKeyPickUp, *B3SlabDoorR, *B3SlabDoorL, *camInsideBig, *B2Puzzle, *B2Panel, *B2TileTarget2,
        *B2TileTarget3, *B2TileTarget1, *B2TileTarget0, *B2TileStick08, *B2TileStick06, *B2TileStick02, *B2TileStick00,
        *B2ButtonBase, *B2Button, *B2TileStick09, *B2TileStick01, *B2TileStick03, *B2TileStick07, *camEntranceBig,
        *wall3, *RoomBig, *DoorFooter2, *Door2, *B1Panel, *B1TileTarget2, *B1TileTarget3, *B1TileTarget1,
        *B1TileTarget0, *B1TileStick08, *B1TileStick06, *B1TileStick02, *B1TileStick00, *B1TileStick07, *B1TileStick03,
        *B1TileStick01, *B1TileStick09, *B1ButtonBase, *B1Button, *camBigIsland, *RoofBig, *PuzzleSlabI3,
        *I3PanelNote3Door, *GearMover, *GearTarget, *GearPlaced, *I3Panel, *I3ButtonBase_2, *I3Button_2,
        *I3ButtonBase_1, *I3Button_1, *I3Gear_1, *I3Gear_1note3, *I3Gear_0, *I3Gear_0note3, *I3ButtonBase_0,
        *I3Button_0, *note3, *PuzzleSlabI2, *Lever2PickUp, *LeverFrame, *LeverFrameHatch, *I2Panel, *I2Handle,
        *PuzzleSlabDoorL, *keyBase1, *key1Placed, *PuzzleSlabDoorR, *keyBase2, *key2Placed, *Plane, *Portal,
        *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *note2, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A,
        *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel23, *barrel23_0,
        *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel13, *barrel13_0, *barrel13_1A,
        *barrel13_2A, *barrel13_2B, *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel24,
        *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *zoomControl2, *HeapGrass,
        *Circle, *Beach, *camMain, *BGCliff1, *BGCliff2, *BGCliff3, *StoneCliff_1, *StoneCliff_2, *palm1_1,
        *palmleaves1_1, *palm1_2, *palmleaves1_2, *palm1_3, *palmleaves1_3, *Post, *starFish1, *starFish2, *starFish3,
        *Lever_base, *Lever, *LeverTarget, *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B,
        *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel14, *barrel14_0, *barrel14_1A,
        *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel21,
        *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22, *barrel22_0,
        *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A;
    // Places in these lists matter, as Level150's tables index by them: place 4 of A1HighlightList
    // shows the button at place 6 of A1ButtonList. The tile lists may not outgrow their button
    // tables of 8, 18 and 27 entries. Stick places run without gaps although the names of B1 and
    // B2 skip 04 and 05: target 3 with groups of two reaches places 6 and 7, and in B3, with
    // groups of three, places 9 to 11.
    static inline ElementList A2ButtonList, A3TileList, A1ButtonList, B3TileStickList, B1TileTargetList, A3RotatorList,
        A1Rotator_List, A2TileList, B2TileStickList, B2TileTargetList, A3ButtonList, A1HighlightList, B1TileStickList,
        A2RotatorList, I3Button_List, B3TileTargetList;

    // Unlike the inline members above, this is only declared here, so exactly one source file must
    // define it.
    static const Bindings bindings;

    // Has to run before any other step of the level's start: arrange and initSounds use the
    // elements and lists straight after it.
    static void initLevel();
    // Level150 does not call this itself, yet it needs the lists filled once initLevel returns. An
    // empty list would not merely do nothing: both solved() checks start from true and loop over
    // the tiles or sticks, so an empty one counts as solved and would raise a platform or open a
    // lock in the first frame.
    static void buildLists();
};

} // namespace tolvane
